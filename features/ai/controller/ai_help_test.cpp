// The help taps of the AI and team screens: the article opens in the web view at the address asked
// for, untitled unless a title is named, and an explanation shows its title and text with one
// button, "I know" unless another is named.
#include "features/ai/controller/ai_help.h"

#include "common/service/routing_fixture_test.h"
#include "common/widgets/alert.h"
#include "common/widgets/alert_on_top_test.h"
#include "l10n/lt_text.h"

#include <QTest>

namespace {

QCoro::Task<QString> helpAddress()
{
    co_return QStringLiteral("https://help.test/hc/articles/1?x=<b>");
}

using AiHelpTest = RoutingTest;

} // namespace

TEST_F(AiHelpTest, TheArticleOpensAtTheAddressAskedForUnderItsTitle)
{
    for (const QString& title : {QString(), QStringLiteral("Level rules")}) {
        Router::instance().offAllNamed(QStringLiteral("/"));
        ai_help::openArticle(&helpAddress, title);
        ASSERT_TRUE(QTest::qWaitFor([this] { return top() == "/webView"; }, 5000)) << title.toStdString();
        const QVariantMap args = Router::instance().arguments().toMap();
        EXPECT_EQ(args.value("url").toString(), "https://help.test/hc/articles/1?x=<b>");
        ASSERT_TRUE(args.contains("title"));
        EXPECT_EQ(args.value("title").toString(), title);
        EXPECT_EQ(stackNames(), (QStringList{"/", "/webView"})) << "once";
    }
}

TEST_F(AiHelpTest, AnExplanationShowsItsTextsWithOneButton)
{
    struct Case
    {
        QString button;
        QString shown;
    };
    const Case cases[] = {{QString(), lt("i_know")}, {QStringLiteral("Fine"), QStringLiteral("Fine")}};
    for (const Case& c : cases) {
        ai_help::explain(QStringLiteral("Auto reinvest"), QStringLiteral("<i>Renews</i> at maturity"), c.button);
        ASSERT_TRUE(QTest::qWaitFor([] { return alertOnTop() != nullptr; }, 5000)) << c.shown.toStdString();
        AlertBasicController* alert = alertOnTop();
        EXPECT_EQ(alert->title(), "Auto reinvest");
        EXPECT_EQ(alert->content(), "<i>Renews</i> at maturity");
        EXPECT_EQ(alert->positiveText(), c.shown);
        EXPECT_FALSE(alert->hasNegative());
        alert->pressPositive();
        ASSERT_TRUE(QTest::qWaitFor([] { return !Router::instance().isDialogOpen(); }, 5000));
    }
}

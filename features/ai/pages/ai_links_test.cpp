// Links to the AI order screens (a Runner's command line, a push, a web page) open their routes;
// the detail takes the order from the link's query.
#include "common/service/routing_fixture_test.h"

#include <gtest/gtest.h>

namespace {

class AiLinksTest : public RoutingTest
{
protected:
    void open(const QString& url)
    {
        [](QString url) -> QCoro::Task<> { (void)co_await URLRouterService::find()->handle(url); }(url);
        pumpEvents();
    }
};

} // namespace

TEST_F(AiLinksTest, EachOrderScreenOpensFromItsLink)
{
    signIn();
    struct Case
    {
        const char* link;
        const char* route;
        QVariantMap arguments;
    };
    const QList<Case> cases{
        {"ravuex://app.com/ravu/ai/commissionDetails?orderId=900101&productId=1", "/ravu/ai/commissionDetails",
         {{"orderId", "900101"}, {"productId", "1"}}},
        {"ravuex://app.com/ravu/ai/end/delegation", "/ravu/ai/end/delegation", {}},
        {"ravuex://app.com/ravu/ai/aiStrategyBoostPage", "/ravu/ai/aiStrategyBoostPage", {}},
    };
    for (const Case& c : cases) {
        open(QString::fromLatin1(c.link));
        EXPECT_EQ(top(), QString::fromLatin1(c.route)) << c.link;
        if (!c.arguments.isEmpty()) {
            EXPECT_EQ(Router::instance().top()->arguments.toMap(), c.arguments) << c.link;
        }
        Router::instance().popUntil(QStringLiteral("/"));
    }
}

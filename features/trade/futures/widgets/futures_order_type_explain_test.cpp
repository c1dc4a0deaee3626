/*
 * Checks the bold-span splitter on plain strings, then drives the real sheet through its tabs and
 * sides in a page harness. The screen test reads the state object behind the page as well as the
 * drawn items, so it covers both the derived values and their binding in QML.
 */
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/widgets/futures_order_type_explain.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace {
using order_type_explain::_buildTextSpansWithBold;
using order_type_explain::Span;

TEST(OrderTypeExplain, EachPhraseIsBoldOnceWhereALongerOneLeftItFree)
{
    using L = QList<Span>;
    // Without phrases the whole text comes back as one plain span.
    EXPECT_EQ(_buildTextSpansWithBold(QStringLiteral("plain"), {}), (L{{QStringLiteral("plain"), false}}));
    // The second 3,000(B) stays inside the plain tail, because a phrase is marked once.
    EXPECT_EQ(_buildTextSpansWithBold(QStringLiteral("at 3,000(B) until 3,000(B) or above"), {QStringLiteral("3,000(B)")}),
              (L{{QStringLiteral("at "), false}, {QStringLiteral("3,000(B)"), true},
                 {QStringLiteral(" until 3,000(B) or above"), false}}));
    // Overlapping phrases: the longer wins; the shorter only where it stands apart.
    EXPECT_EQ(_buildTextSpansWithBold(QStringLiteral("1,500(C)or below, 1,500(C)"),
                                      {QStringLiteral("1,500(C)"), QStringLiteral("1,500(C)or below")}),
              (L{{QStringLiteral("1,500(C)or below"), true}, {QStringLiteral(", "), false}, {QStringLiteral("1,500(C)"), true}}));
    // A phrase that isn't found leaves the text whole.
    EXPECT_EQ(_buildTextSpansWithBold(QStringLiteral("ab"), {QStringLiteral("zz")}), (L{{QStringLiteral("ab"), false}}));
}

class OrderTypeExplainScreen : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the harness opens, and both come before a test loads a
        // page.
        TradeScreensTest::SetUp();
        openHarness();
    }
};

TEST_P(OrderTypeExplainScreen, OpensOnLimitBuyAndKeepsTheSideAcrossTabs)
{
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesOrderTypeExplainDialog.qml"),
                            {{QStringLiteral("width"), 375}}));
    // The page exposes its state as the explain property; the assertion below stops the test
    // before a null pointer is used.
    auto* s = page().root()->property("explain").value<FuturesOrderTypeExplainState*>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->image(), QStringLiteral("icon_contract_new_shi_buy"));
    // The diagram is the theme's picture of that name, 319 wide and as high as it is drawn.
    QQuickItem* diagram = page().item("explainImage");
    EXPECT_TRUE(diagram->property("valid").toBool()) << diagram->property("path").toString().toStdString();
    EXPECT_TRUE(diagram->property("path").toString().endsWith(QStringLiteral("/icon_contract_new_shi_buy.svg")));
    EXPECT_EQ(diagram->width(), 319);
    EXPECT_EQ(diagram->height(), 143);
    EXPECT_TRUE(page().exists("explainBuy"));
    page().screenshot(shot("futures_order_type_limit"));
    // The side must be tapped first, since the side buttons are gone once the market tab shows.
    page().tap("explainSell");
    page().tap("explainTab_1");
    EXPECT_FALSE(page().exists("explainBuy")) << "no side on the market tab";
    EXPECT_EQ(s->image(), QStringLiteral("icon_contract_new_xian"));
    page().screenshot(shot("futures_order_type_market"));
    // Returning to the limit tab must bring back the sell picture, which shows that the tab switch
    // left the side alone.
    page().tap("explainTab_0");
    EXPECT_EQ(s->image(), QStringLiteral("icon_contract_new_shi_sell"));
    // Index 2 is the first worked example, after the description and the example heading.
    const QString sellExample = s->paragraphs().at(2);
    EXPECT_EQ(sellExample.count(QStringLiteral("font-weight:600")), 1) << "only the first 3,000(B) is semi-bold";
    EXPECT_FALSE(sellExample.contains(QStringLiteral("<b>"))) << "semi-bold, not bold";
    EXPECT_EQ(page().item("explainParagraph_2")->property("textFormat").toInt(), int(Qt::RichText))
        << "only rich text draws a weight of 600";
}

// A TEST_P body runs only when its suite is instantiated.
INSTANTIATE_PAGE_THEMES(OrderTypeExplainScreen);
} // namespace

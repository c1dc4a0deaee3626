// The latest-trades tab before and after its trades are read: shimmer while nothing is known yet,
// 30 rows of "--" for a market without recent trades, the trades themselves otherwise.
#include "common/theme/screen_util.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/kline/pages/k_line_main_page_state.h"
#include "tests/support/page_harness.h"

#include <QDateTime>
#include <QFont>
#include <QQuickItem>

namespace {

// Adds nothing to ThemedPageTest; the separate type gives these page tests a suite name and an
// instantiation of their own.
class TradeRecordPageTest : public ThemedPageTest
{
};

// Only the symbol varies, so a caller can name the same market in the trade and in the call that
// delivers it.
TradeModel oneTrade(const char* symbol)
{
    return TradeModel{1000, "65000.5", "1", symbol, false};
}

} // namespace

// Works on the state alone, without a page: whether trades count as read depends on whose answer
// came, not on whether it held any rows.
TEST(KLinePageTrades, AnEmptySnapshotIsReadAndANewSymbolIsNotYet)
{
    SpotMarketConfigRepository::resetForTest();
    KLineMainPageState s;
    s.setSymbol("eth_usdt");
    s.setBookTabIndex(1);
    // The steps run in order on one state and build on each other. The empty btc_usdt snapshot
    // must leave eth_usdt unread, so the next step proves that its own empty snapshot is what
    // flips the flag, still with 0 rows.
    const struct
    {
        const char* what;
        QList<TradeModel> trades;
        bool snapshot;
        const char* symbol;
        bool loaded;
        int rows;
    } steps[] = {
        {"nothing received", {}, false, "eth_usdt", false, 0},
        {"another symbol's empty snapshot", {}, true, "btc_usdt", false, 0},
        {"its own empty snapshot", {}, true, "eth_usdt", true, 0},
        {"a trade", {oneTrade("eth_usdt")}, false, "eth_usdt", true, 1},
    };
    for (const auto& step : steps) {
        // The first step delivers nothing, as it has neither trades nor the snapshot flag; it
        // checks the state as it was set up.
        if (!step.trades.isEmpty() || step.snapshot)
            s.didReceiveTradeRecentDatas(step.trades, step.snapshot, step.symbol);
        EXPECT_EQ(s.tradesLoaded(), step.loaded) << step.what;
        EXPECT_EQ(s.tradeRowModel()->count(), step.rows) << step.what;
    }
    // The last step left the flag true, so a false here can only come from the change of symbol.
    s.changeSymbol("btc_usdt", false);
    EXPECT_FALSE(s.tradesLoaded()) << "a new symbol's trades are not read yet";
}

TEST_P(TradeRecordPageTest, ShimmerUntilReadThenDashesForAMarketWithoutTrades)
{
    SpotMarketConfigRepository::resetForTest();
    KLineMainPageState s;
    s.setSymbol("eth_usdt");
    s.setBookTabIndex(1);
    // The page gets the row model but no "loaded" value, so it opens as a page whose trades are
    // not read yet.
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/kline/widgets/TradeRecordPage.qml"),
                            {{"records", QVariant::fromValue<QObject*>(s.tradeRowModel())}, {"quoteCoin", "usdt"}, {"width", 375}}));
    QObject* root = page().root();
    ASSERT_TRUE(root);
    page().settle();
    EXPECT_TRUE(page().item("klineTradePlaceholder")->isVisible()) << "nothing read yet";
    EXPECT_FALSE(page().exists("klineTradeEmptyRow_0"));

    s.didReceiveTradeRecentDatas({}, true, "eth_usdt");
    // Nothing binds the page to the state in this test, so the flag has to be handed over by hand
    // after the snapshot.
    root->setProperty("loaded", s.tradesLoaded());
    page().settle();
    EXPECT_FALSE(page().item("klineTradePlaceholder")->isVisible()) << "an empty list does not shimmer";
    // One match each for the first and the last index makes 2; with no row 30 below, the dashes
    // end at row 29, which makes 30 rows counted from 0.
    EXPECT_EQ(page().findAll("klineTradeEmptyRow_0").size() + page().findAll("klineTradeEmptyRow_29").size(), 2);
    EXPECT_FALSE(page().exists("klineTradeEmptyRow_30"));
    // A child without a text property would add an empty string, so the comparison also proves
    // that the row has exactly three children.
    QStringList texts;
    for (QQuickItem* child : page().item("klineTradeEmptyRow_0")->childItems())
        texts << child->property("text").toString();
    EXPECT_EQ(texts, (QStringList{"--", "--", "--"}));
    page().screenshot(shotName("kline_trades_empty"));

    // No flag is pushed this time: the trade reaches the page through the row model it already
    // holds.
    s.didReceiveTradeRecentDatas({oneTrade("eth_usdt")}, false, "eth_usdt");
    page().settle();
    EXPECT_FALSE(page().exists("klineTradeEmptyRow_0")) << "the trade replaces the dashes";
    QQuickItem* row = page().item("klineTradeRow_0");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->height(), 22);
    // On a wider phone the tab's texts keep their logical sizes: 12 in the rows, 10 in the header.
    ScreenUtil::instance().configure(430, 932);
    page().settle();
    // The width changed while the row was on screen, so this checks texts that already exist. Each
    // direct child is expected to be a text of this size and weight.
    for (QQuickItem* text : row->childItems()) {
        const QFont f = text->property("font").value<QFont>();
        EXPECT_DOUBLE_EQ(ScreenUtil::instance().fontPixels(f), 12) << text->property("text").toString().toStdString();
        EXPECT_EQ(f.weight(), QFont::Normal);
    }
    const QFont header = page().item("klineTradeHeaderTime")->property("font").value<QFont>();
    EXPECT_DOUBLE_EQ(ScreenUtil::instance().fontPixels(header), 10);
    // ScreenUtil is one shared instance; without the reset the 430 width would carry over into
    // later tests.
    ScreenUtil::instance().resetForTest();
}

// Sizes the K-line widgets give as plain numbers are logical pixels: a wider phone does not grow them.
TEST_P(TradeRecordPageTest, KlineWidgetTextsKeepTheirLogicalSizesOnAWidePhone)
{
    // Set before loading, unlike in the test above, so the widgets are built at the wide size from
    // the start.
    ScreenUtil::instance().configure(430, 932);
    const QString dir = QStringLiteral("qrc:/App/features/trade/kline/widgets/");
    // The opening time lies 90,000,000 ms, or 25 hours, ahead, so the countdown cannot run out
    // while its text is measured.
    const struct
    {
        const char* qml;
        QVariantMap props;
        const char* text;
        double pixels;
    } cases[] = {
        {"OpenQuotationCountdownWidget.qml", {{"openTime", QDateTime::currentMSecsSinceEpoch() + 90'000'000}}, "countdownOpenTime", 11},
        {"KlineMoreIntervalWidget.qml", {{"intervals", QStringList{"1m", "5m"}}, {"selectedIndex", 0}, {"width", 375}}, "klineOverflowText_0", 12},
        {"MarketCurrentHeaderWidget.qml", {{"width", 375}}, "klineMarkPriceCaption", 10},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(page().load(dir + c.qml, c.props)) << c.qml;
        page().settle();
        QQuickItem* text = page().item(c.text);
        // Stops the test on a missing text, which the next line would otherwise dereference.
        ASSERT_TRUE(text) << c.text;
        EXPECT_DOUBLE_EQ(ScreenUtil::instance().fontPixels(text->property("font").value<QFont>()), c.pixels) << c.text;
    }
    ScreenUtil::instance().resetForTest();
}

// TEST_P bodies run only for the parameters an instantiation supplies; the plain TEST above does
// not depend on this line.
INSTANTIATE_PAGE_THEMES(TradeRecordPageTest);

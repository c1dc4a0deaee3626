// The two history pages on screen, in both themes, against the sandbox: the transaction history
// reached from the positions' history icon (filled, a new account's empty one, failed loads), and
// the index history reached from the header's index price, with its date-time and symbol sheets
// (filled, failed).
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/controller/event_contract_history_pages.h"
#include "features/event_contract/pages/event_contract_page_fixture_test.h"
#include "common/theme/app_theme_data.h"

#include <QColor>
#include <QQuickItem>

namespace {

class EventContractHistoryPagesTest : public EventContractPageTest
{
protected:
    // Waits for the navigator to come to rest, so that lookups made afterwards find the new page.
    // A failed ASSERT returns from this helper only, and the calling test runs on until one of its
    // own asserts stops it.
    void openRoute(const QString& route, const QVariantMap& args = {})
    {
        Router::instance().toNamed(route, args);
        ASSERT_TRUE(page->waitForStackIdle(8000));
    }
};

TEST_P(EventContractHistoryPagesTest, TransactionHistoryFromThePositionsIcon)
{
    signInDemo();
    openRoute(QStringLiteral("/trade/event-contract"), {{"source", "test"}});
    auto* trade = EventContractController::findActive();
    ASSERT_NE(trade, nullptr);
    // pump moves the app clock between tries, so start-up work that waits on a timer can finish as
    // well.
    ASSERT_TRUE(pump([&] { return trade->bootstrapped(); }));
    ASSERT_TRUE(appears("ecPositionsHistoryIcon"));
    tapShown("ecPositionsHistoryIcon");
    ASSERT_TRUE(appears("eventContractTransactionHistoryPage"));
    // The history must open for the symbol being traded, which it learns only through the route
    // arguments.
    EXPECT_EQ(Router::instance().arguments().toMap().value("symbol"), trade->apiSymbol());
    ASSERT_TRUE(appears("ecClosedCell0"));
    ASSERT_TRUE(page->waitForStackIdle(8000));
    EXPECT_EQ(textOf("ecTxStat0"), "26");
    EXPECT_TRUE(textOf("ecTxTotalPnl").endsWith(" USDT"));
    // Either sign passes: the check is that the amount carries one, not whether the order won.
    EXPECT_TRUE(textOf("ecClosedPnl0").startsWith('+') || textOf("ecClosedPnl0").startsWith('-'));
    EXPECT_EQ(shown("ecTxEmpty"), nullptr);
    EXPECT_EQ(shown("ecTxNoMore"), nullptr) << "more pages wait";
    // Here the rows are parted by thin border lines.
    QQuickItem* line = shown("ecClosedCellDivider1");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->height(), 0.5);
    // Read from the theme in force, so the light and the dark run each compare with their own
    // colour.
    EXPECT_EQ(line->property("color").value<QColor>(), AppThemeData::instance().currentColors()->borderDefault());
    page->screenshot(shot("ec_tx_history_filled"));
}

TEST_P(EventContractHistoryPagesTest, IndexHistoryFromTheHeadersIndexPrice)
{
    signInDemo();
    openRoute(QStringLiteral("/trade/event-contract"), {{"source", "test"}});
    auto* trade = EventContractController::findActive();
    ASSERT_NE(trade, nullptr);
    // The symbol has to be known before the tap, since the route argument is compared with it
    // further down.
    ASSERT_TRUE(pump([&] { return trade->bootstrapped() && !trade->apiSymbol().isEmpty(); }));
    ASSERT_TRUE(appears("ecIndexHistoryEntry"));
    page->screenshot(shot("ec_page_index_entry"));
    tapShown("ecIndexHistoryEntry");
    ASSERT_TRUE(appears("eventContractIndexHistoryPage"));
    ASSERT_TRUE(page->waitForStackIdle(8000));
    EXPECT_EQ(Router::instance().currentRoute(), QStringLiteral("/trade/event-contract/index-history"));
    EXPECT_EQ(Router::instance().arguments().toMap().value("symbol"), trade->apiSymbol());
    // Searched inside the index page's own item, so the title of a page beneath it in the stack
    // cannot match.
    const QObject* title = shown("eventContractIndexHistoryPage")->findChild<QObject*>("commonAppBarTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), "Index historical data");
    EXPECT_EQ(textOf("ecIndexSymbolChipLabel"), "BTC/USDT") << "the pair on screen, not the page's default";
}

TEST_P(EventContractHistoryPagesTest, TransactionHistoryEmptyAndFailed)
{
    signInFresh();
    openRoute(QStringLiteral("/trade/event-contract/transaction-history"), {{"symbol", "btc_usdt"}});
    ASSERT_TRUE(appears("ecTxEmpty"));
    EXPECT_EQ(textOf("ecTxTotalPnl"), "0.00 USDT");
    EXPECT_EQ(textOf("ecTxStat1"), "0.00%");
    EXPECT_NE(shown("ecTxClosedHeading"), nullptr);
    EXPECT_EQ(shown("ecTxNoMore"), nullptr) << "no footer under the empty view";
    page->screenshot(shot("ec_tx_history_empty"));
    // The first history page has to be gone before the next is opened; otherwise its empty view
    // could satisfy the lookups meant for the failed load.
    Router::instance().back();
    ASSERT_TRUE(page->waitForStackIdle(8000));

    // Statistics and history fail: zeros and the empty view, never a stuck loading cover.
    signInDemo();
    // Both faults are set before the page opens, because opening it is what sends the requests.
    sandbox().injectHttpFault("/v1/event-contract/event-contract/order/history", SandboxHttpFault::withStatus(500));
    sandbox().injectHttpFault("/v1/event-contract/event-contract/order/stats", SandboxHttpFault::withStatus(500));
    openRoute(QStringLiteral("/trade/event-contract/transaction-history"));
    ASSERT_TRUE(appears("ecTxEmpty"));
    EXPECT_EQ(shown("ecTxLoading"), nullptr);
    // textOf gives an empty string for an item that is not shown, so matching "0" also proves that
    // the statistic is on screen.
    EXPECT_EQ(textOf("ecTxStat0"), "0");
    page->screenshot(shot("ec_tx_history_failed"));
}

TEST_P(EventContractHistoryPagesTest, IndexHistoryWithItsSheets)
{
    signInDemo();
    openRoute(QStringLiteral("/trade/event-contract/index-history"), {{"symbol", "BTC-USDT"}});
    ASSERT_TRUE(appears("ecIndexRow0"));
    // The list covers one minute, so a price for each second makes 60 rows.
    EXPECT_EQ(shown("ecIndexList")->property("count").toInt(), 60) << "one price a second";
    EXPECT_EQ(textOf("ecIndexSymbolChipLabel"), "BTC/USDT");
    // The expected minute comes from the controller's own function and the app clock. This checks
    // that the page shows that minute, not how the function rounds.
    const QDateTime minute = EventContractIndexHistoryController::_previousMinuteStart(clock().now().toLocalTime());
    EXPECT_EQ(textOf("ecIndexTimeChipLabel"), minute.toString("yyyy-MM-dd HH:mm"));
    // Row 0 must carry the very start of the minute; with the newest price first it would show a
    // later second.
    EXPECT_EQ(textOf("ecIndexRowTime0"), minute.toString("yyyy-MM-dd HH:mm:ss")) << "oldest first";
    EXPECT_TRUE(textOf("ecIndexRowPrice0").endsWith(" USDT"));
    page->screenshot(shot("ec_index_history_filled"));

    // The minute: the sheet opens on now; the time wheels; confirm reloads that minute.
    tapShown("ecIndexTimeChip");
    ASSERT_TRUE(appears("ecDateTimePickerPanel"));
    ASSERT_TRUE(page->waitForStackIdle(8000));
    page->screenshot(shot("ec_index_datetime_sheet"));
    tapShown("ecPickerTimeChip");
    ASSERT_TRUE(appears("ecHourWheel"));
    clock().runFrame();
    page->screenshot(shot("ec_index_datetime_sheet_time"));
    // Counted just before confirming, so the wait below sees only what confirm sends. The match is
    // exact: two requests sent at once would overshoot before + 1 and fail.
    const int before = sent("/v1/event-contract/public/index/history").size();
    tapShown("ecPickerConfirm");
    ASSERT_TRUE(pump([&] { return sent("/v1/event-contract/public/index/history").size() == before + 1; }));
    // The picker was left untouched, so the chip should move from the earlier minute to the
    // present one: confirmed at 10:05:42, it reads 10:05. The value is taken once, as pump moves
    // the clock while it waits.
    const QDateTime now = clock().now().toLocalTime();
    ASSERT_TRUE(pump([&] { return textOf("ecIndexTimeChipLabel") == now.toString("yyyy-MM-dd HH:mm"); }));

    // The symbol: three fixed symbols, the current one checked; a choice reloads.
    tapShown("ecIndexSymbolChip");
    ASSERT_TRUE(appears("ecIndexSymbolRow_xag_usdt"));
    // The page was opened with "BTC-USDT", yet the sheet's rows are named in the btc_usdt form, so
    // the check mark also shows that the two spellings are matched.
    EXPECT_NE(shown("ecIndexSymbolCheck_btc_usdt"), nullptr);
    EXPECT_EQ(shown("ecIndexSymbolCheck_xau_usdt"), nullptr);
    ASSERT_TRUE(page->waitForStackIdle(8000));
    page->screenshot(shot("ec_index_symbol_sheet"));
    tapShown("ecIndexSymbolRow_xag_usdt");
    ASSERT_TRUE(pump([&] { return textOf("ecIndexSymbolChipLabel") == "XAG/USDT"; }));
    // Pumped on its own because the chip may change before the request is recorded. Calling last()
    // needs a non-empty list, which the confirmed reload above guarantees.
    EXPECT_TRUE(pump([&] { return sent("/v1/event-contract/public/index/history").last().query.queryItemValue("symbol") == "xag_usdt"; }));

    // A failed request: "No Data Available".
    sandbox().injectHttpFault("/v1/event-contract/public/index/history", SandboxHttpFault::withStatus(500));
    tapShown("ecIndexSymbolChip");
    ASSERT_TRUE(appears("ecIndexSymbolRow_xau_usdt"));
    tapShown("ecIndexSymbolRow_xau_usdt");
    // The page already had rows from the first load, so this also checks that a failure ends in
    // the empty view instead of leaving old prices under a new symbol.
    ASSERT_TRUE(appears("ecIndexEmpty"));
    ASSERT_TRUE(page->waitForStackIdle(8000));
    page->screenshot(shot("ec_index_history_failed"));
}

// Supplies the themes as test parameters; without it the TEST_P bodies above would have no cases
// to run. The suffix added by shot keeps the screenshots of the two themes apart.
INSTANTIATE_PAGE_THEMES(EventContractHistoryPagesTest);

} // namespace

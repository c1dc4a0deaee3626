/*
 * Checks the spot order screens from small helpers up to whole lists. The first tests work on
 * plain values: pair names, status labels, the merging of pushed orders and the filter sheets. The
 * later ones drive list states against a sandbox server whose account book and request log the
 * tests read directly, so a check can cover both what a list shows and what it sent. Loads and
 * socket events arrive asynchronously, so a test waits with waitFor for an observable change
 * before it asserts. Preferences, the loading overlay, the snack bar and the dialog presenter are
 * shared by the whole process, which is why some tests reset them or compare counters with a
 * baseline.
 */
#include "common/widgets/alert.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/navigator_fixture_test.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/spot/widgets/orders/spot_order_lists.h"
#include "platform/router/router.h"

#include "common/service/user_service.h"
#include "common/widgets/loading.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/common/widgets/date_filter_view.h"
#include "features/trade/spot/apis/spot_trade_ws_repository.h"
#include "features/trade/spot/pages/dialogs/spot_order_dialogs.h"
#include "features/trade/spot/utils/spot_order_symbol_display.h"
#include "features/trade/spot/widgets/orders/spot_order_rows.h"
#include "platform/core/clock.h"
#include "platform/preferences/preferences.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include "common/widgets/alert_on_top_test.h"
#include "l10n/lt.h"

#include <QAbstractItemModelTester>
#include <algorithm>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <functional>

namespace {

// Builds a configuration through the JSON parser, as a server answer would. An empty base or quote
// leaves its key out instead of sending an empty string, so the parser sees it as absent, while
// the symbol is still written: "btc" and "usdt" give "btc_usdt".
SpotMarketConfig config(const char* base, const char* quote, const char* display = nullptr)
{
    QJsonObject o{{"symbol", QString("%1_%2").arg(base, quote)}};
    if (*base)
        o.insert("baseCurrency", base);
    if (*quote)
        o.insert("quoteCurrency", quote);
    if (display)
        o.insert("displayName", display);
    return SpotMarketConfig::fromJson(o);
}

TEST(SpotOrderSymbolDisplayTest, ResolvesThroughTheFallbackChain)
{
    // An absent config or raw symbol is nullopt, so a row can show which of the two sources the
    // names came from.
    struct Case
    {
        std::optional<SpotMarketConfig> config;
        std::optional<QString> raw;
        QString base, quote, label;
    };
    // Names come out trimmed and in upper case, so "btc " reads BTC. A raw symbol splits with a
    // separator ("eth-usdt") or without one ("ethusdt"). When no full pair can be found, base and
    // quote both stay empty and just the label carries text: "usdt" gives "USDT", "_eth" gives
    // "/ETH", and nothing at all gives "--".
    const QList<Case> cases{
        {SpotMarketConfig::fromJson({{"baseCurrency", "btc "}, {"quoteCurrency", "usdt"}}), std::nullopt, "BTC", "USDT", "BTC/USDT"},
        {std::nullopt, QString("eth-usdt"), "ETH", "USDT", "ETH/USDT"},
        {std::nullopt, QString("ethusdt"), "ETH", "USDT", "ETH/USDT"},
        {std::nullopt, QString("usdt"), "", "", "USDT"},
        {std::nullopt, QString("_eth"), "", "", "/ETH"},
        {std::nullopt, std::nullopt, "", "", "--"},
        // an incomplete configuration borrows from its display name first
        {SpotMarketConfig::fromJson({{"baseCurrency", "sol"}, {"displayName", "SOL_USDC"}}), QString("sol_usdt"), "SOL", "USDC", "SOL/USDC"},
    };
    for (const auto& c : cases) {
        const auto d = SpotOrderSymbolDisplay::resolve(c.config, c.raw);
        EXPECT_EQ(d.base, c.base) << c.raw.value_or("-").toStdString();
        EXPECT_EQ(d.quote, c.quote) << c.raw.value_or("-").toStdString();
        EXPECT_EQ(d.label, c.label) << c.raw.value_or("-").toStdString();
    }
    // An empty unit must not leave an empty pair of brackets behind the label.
    EXPECT_EQ(SpotOrderSymbolDisplay::labelWithUnit("Filled", ""), "Filled");
    EXPECT_EQ(SpotOrderSymbolDisplay::labelWithUnit("Filled", "BTC"), "Filled(BTC)");
}

TEST(SpotOrderRowsTest, StatusLabelsFollowStateAndFills)
{
    struct Case
    {
        const char* state;
        const char* executed;
        QString label;
    };
    // The executed quantity decides the label of an ended order: CANCELED with 0.5 executed reads
    // as partially filled, with 0 as cancelled. PARTIALLY_FILLED keeps its label even at 0, a
    // missing quantity on REJECTED counts as nothing filled, and NEW has no label.
    const QList<Case> cases{{"PARTIALLY_FILLED", "0", "Partially Filled"}, {"FILLED", "1", "Fully Filled"},
                            {"CANCELED", "0.5", "Partially Filled"},       {"CANCELED", "0", "Cancelled"},
                            {"REJECTED", nullptr, "Cancelled"},            {"EXPIRED", "0.1", "Partially Filled"},
                            {"EXPIRED", "0", "Cancelled"},                 {"NEW", "0", ""}};
    for (const auto& c : cases) {
        // A null pointer becomes an absent quantity, which is a different input from the text "0".
        const auto exec = c.executed ? std::optional<QString>(c.executed) : std::nullopt;
        EXPECT_EQ(spot_orders::statusLabel(QString(c.state), exec), c.label) << c.state;
    }
    // the two "Cancelled" labels come from different keys
    EXPECT_EQ(spot_orders::statusLabel(QString("EXPIRED"), QString("0")), Lt::of().cancelled());
    EXPECT_EQ(spot_orders::statusLabel(QString("CANCELED"), QString("0")), Lt::of().revoked());
}

// Sets just the fields the merge test needs. A nullopt time stays absent rather than becoming 0.
SpotOrderInfo order(const char* id, const char* state, std::optional<qint64> time)
{
    SpotOrderInfo o;
    o.orderId = QString(id);
    o.state = QString(state);
    o.time = time;
    return o;
}

// Reduces a list to its ids so that one comparison checks both membership and order; "?" marks an
// order without an id.
QStringList ids(const QList<SpotOrderInfo>& list)
{
    QStringList out;
    for (const auto& o : list)
        out << o.orderId.value_or("?");
    return out;
}

TEST(SpotOrderMergeTest, NewSortsPartialKeepsItsPlaceOthersLeave)
{
    // "c" has no time and sits last. It must stay there when "d", with the newest time of 400, is
    // merged in at the front.
    QList<SpotOrderInfo> list{order("a", "NEW", 300), order("b", "NEW", 200), order("c", "NEW", std::nullopt)};
    list = SpotTradeWsRepository::mergeOrder(list, order("d", "NEW", 400));
    EXPECT_EQ(ids(list), QStringList({"d", "a", "b", "c"}));
    // a partial fill with a newer time stays where it was
    list = SpotTradeWsRepository::mergeOrder(list, order("b", "PARTIALLY_FILLED", 100));
    EXPECT_EQ(ids(list), QStringList({"d", "a", "b", "c"}));
    // "e" is not in the list yet, so a partial fill is inserted by its time: 250 goes behind "a"
    // with 300 and ahead of "b".
    list = SpotTradeWsRepository::mergeOrder(list, order("e", "PARTIALLY_FILLED", 250));
    EXPECT_EQ(ids(list), QStringList({"d", "a", "e", "b", "c"}));
    // A finished order is removed by its id. The time of 1 plays no part, and the remaining orders
    // keep their places.
    list = SpotTradeWsRepository::mergeOrder(list, order("a", "FILLED", 1));
    list = SpotTradeWsRepository::mergeOrder(list, order("c", "CANCELED", 1));
    EXPECT_EQ(ids(list), QStringList({"d", "e", "b"}));
}

TEST(ScreenControllerTest, OnlyTheTabThatAskedOpensItsSheet)
{
    // Both lists listen to the same controller, so a request has to be told apart by tab. The
    // spies count how often each list was asked to open its own sheet.
    ScreenController screen;
    HistoryOrderWidgetState history;
    HistoryDealWidgetState deals;
    history.setScreenController(&screen);
    deals.setScreenController(&screen);
    QSignalSpy h(&history, &SpotHistoryListState::filterRequested), d(&deals, &SpotHistoryListState::filterRequested);
    history.openFilter();
    EXPECT_EQ(h.count(), 1);
    EXPECT_EQ(d.count(), 0);
    // Two more requests are made, yet just one signal follows, and it comes from the deals list.
    // The history list stays at 1, and the index is back at -1 afterwards, so no request is left
    // standing.
    screen.openScreen(2);
    screen.openScreen(5);
    EXPECT_EQ(h.count(), 1);
    EXPECT_EQ(d.count(), 1);
    EXPECT_EQ(screen.index(), -1);
}

TEST(SpotScreenDialogTest, PresetsResetAndCustomRanges)
{
    SpotScreenDialogState sheet;
    // The bounds are start and end in milliseconds. They are kept for the end of the test, where
    // reset() has to give the same pair again.
    const auto [s30, e30] = getSubtractDayMsecs(30);
    sheet.setValues({{"screenType", "all"}, {"symbol", "btc_usdt"}, {"side", 1}, {"orderType", 0},
                     {"orderStatus", "FILLED"}, {"startTime", s30}, {"endTime", e30}});
    EXPECT_TRUE(sheet.isLast30());
    EXPECT_FALSE(sheet.isLast7());
    const auto [s7, e7] = getSubtractDayMsecs(7);
    sheet.setRange(s7, e7);
    EXPECT_TRUE(sheet.isLast7());
    // One millisecond is enough to turn a preset into a custom range: a preset matches on its
    // exact bounds, not on the approximate length.
    sheet.setRange(s7 - 1, e7);
    EXPECT_FALSE(sheet.isLast7() || sheet.isLast30() || sheet.isLast90());
    // a stored range from yesterday no longer matches
    sheet.setRange(s30 - 86400000, e30 - 86400000);
    EXPECT_FALSE(sheet.isLast30());

    // Reset does not mean an empty range: the dates return to the last 30 days. Side and order
    // type become -1, because 0 is itself a value the sheet accepts, as the orderType passed in
    // above shows.
    sheet.reset();
    const QVariantMap r = sheet.result();
    EXPECT_EQ(r.value("symbol").toString(), "");
    EXPECT_EQ(r.value("side").toInt(), -1);
    EXPECT_EQ(r.value("orderType").toInt(), -1);
    EXPECT_EQ(r.value("orderStatus").toString(), "");
    EXPECT_EQ(r.value("startTime").toLongLong(), s30);
    EXPECT_EQ(r.value("endTime").toLongLong(), e30);
    EXPECT_TRUE(sheet.isLast30());
}

TEST(SpotSymbolSelectTest, SearchesCaseInsensitivelyAndMarksTheChoice)
{
    SpotSymbolSelectDialogState picker;
    // In Fatal mode the tester aborts on the first inconsistent row notification, so each later
    // change of the list also checks the signals the model sends to its views.
    QAbstractItemModelTester tester(picker.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    picker.setConfigs({config("btc", "usdt", "BTC_USDT"), config("eth", "usdt", "ETH_USDT"), config("eth", "btc", "ETH_BTC")});
    // "btc" is found in BTC_USDT and in ETH_BTC, so a match may be on either side of the pair and
    // in either case.
    picker.setSearch("btc");
    ASSERT_EQ(picker.count(), 2);
    EXPECT_EQ(picker.shown().first().symbol, "btc_usdt");
    // The separator is part of the searched text, so "_usdt" finds the two pairs quoted in USDT
    // and leaves ETH_BTC out.
    picker.setSearch("_usdt");
    EXPECT_EQ(picker.count(), 2);
    EXPECT_FALSE(picker.isSearchEmpty());
    picker.setSearch("");
    EXPECT_EQ(picker.count(), 3);
    picker.setSelectedSymbol("eth_btc");
    // With the search cleared the rows are back in the order given to setConfigs, which puts
    // eth_btc at index 2.
    EXPECT_TRUE(picker.model()->get(2).toMap().value("selected").toBool());
    picker.setSelectedSymbol("doge_usdt"); // not on offer: "All Pairs"
    EXPECT_EQ(picker.selectedSymbol(), "");
}

TEST(SpotCoinTipsTest, OnlyTheTwoKnownCodesRememberTheDay)
{
    // The check below that no key was written needs a store that starts empty, whatever ran before
    // this test.
    Preferences::resetForTest();
    Preferences::instance()->clear();
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_EQ(SpotCoinTips::supplyTime("auscm"), "9:50 ~ 10:30");
    EXPECT_EQ(SpotCoinTips::pauseTime("doge"), "17:00 ~ 18:50"); // other codes take the "xfr" times
    // "doge" is given times to show but is not remembered: the call has to leave the store without
    // a single key.
    SpotCoinTips::doNotShowToday("doge");
    EXPECT_TRUE(Preferences::instance()->keys().isEmpty());
    SpotCoinTips::doNotShowToday("auscm");
    SpotCoinTips::doNotShowToday("xfr");
    EXPECT_TRUE(Preferences::instance()->getBool("auscmNotShow", false));
    EXPECT_EQ(Preferences::instance()->getString("auscmShowTime").value_or(""), today);
    EXPECT_TRUE(Preferences::instance()->getBool("xfrNotShow", false));
    EXPECT_EQ(Preferences::instance()->getString("xfrShowTime").value_or(""), today);
    // The typed getters must read the same keys that doNotShowToday() wrote, otherwise the tip
    // would return on the same day.
    EXPECT_TRUE(SpotTradePrefs::getAuscmTodayNotShow());
    EXPECT_EQ(SpotTradePrefs::getXfrShowTime(), today);
}

// ---- against the sandbox -------------------------------------------------------------------------

// Orders are stamped on the app's clock, the one the lists' day ranges are computed on.
class SpotOrderListsTest : public TradeSandboxTest
{
protected:
    // Signing in comes before the requests that need an account. The market configuration is
    // awaited here because tests later read it from the repository without waiting, as the modify
    // dialog test does.
    void SetUp() override
    {
        TradeSandboxTest::SetUp();
        signIn();
        await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
    }
    SandboxSpotTrading& book() { return SandboxSpotTrading::of(sandbox()); }
    // The book is looked up by access token, so this has to be the token signIn() gives the app;
    // otherwise the orders placed would be in another account than the one checked.
    SandboxSpotTrading::Account& account() { return book().account("tok-access-123"); }
    // The simulator holds the price as a scaled number, and formatting it with its own scale gives
    // the exact decimal text. The symbol must be one the simulator lists, because the result of
    // find() is dereferenced directly.
    QString last(const QString& symbol = "btc_usdt")
    {
        const auto* inst = sandbox().simulator().find(symbol);
        return MarketSimulator::formatScaled(inst->price, inst->priceScale);
    }
    // Places an order and waits for the answer, so consecutive calls reach the book one after
    // another. Side 0 buys and 1 sells; type 0 is a limit order and takes a price, type 1 is a
    // market order and passes nullopt.
    bool place(int side, int type, std::optional<QString> price, QString qty, QString symbol = "btc_usdt")
    {
        SpotTradeRepository repo;
        return await(repo.doOrder(symbol, QString(), type, price, qty, std::nullopt, side)).ok();
    }
    // Gives half the last price, rounded down to two decimals, for a buy that has to rest instead
    // of filling. A last price of 65000.01 halves to 32500.005 and is cut to 32500.
    QString farBelow(const QString& symbol = "btc_usdt")
    {
        return Decimal::fromString(last(symbol)).divide(Decimal(2), 2, Decimal::Rounding::Floor).toPlainString(true);
    }
    // Keeps just the GET requests, in the order they are logged, so last() is the newest load. The
    // method matters because the same path can also serve another one: open orders are read and
    // cancelled under a single path.
    QList<SandboxRecord> gets(const QString& path)
    {
        QList<SandboxRecord> out;
        for (const auto& r : sandbox().requests(path)) {
            if (r.method == "GET")
                out << r;
        }
        return out;
    }
};

TEST_F(SpotOrderListsTest, HistoryPagesByCursorAndFilters)
{
    // The sells are i = 0, 3, 6 and so on up to 21, which makes 8 of the 23 orders. The page size
    // of 20 leaves 3 for the second page.
    for (int i = 0; i < 23; ++i)
        ASSERT_TRUE(place(i % 3 == 0 ? 1 : 0, 1, std::nullopt, "0.001"));
    HistoryOrderWidgetState history;
    QAbstractItemModelTester tester(history.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    history.onVisible();
    ASSERT_TRUE(waitFor([&] { return history.count() == 20; }));
    EXPECT_FALSE(history.isLoading());
    // "idle" means that another page can still be pulled up. The first request carries an empty
    // fromId, since there is no row to continue from.
    EXPECT_EQ(history.refreshController()->footerStateName(), "idle");
    EXPECT_EQ(gets("/v1/spot/order/history-order").last().query.queryItemValue("fromId"), "");

    // Taken before loading more, because afterwards the last row is a different one. The next
    // request must continue from exactly this cursor.
    const QString lastId = history.rows().last().value("cursor").toString();
    history.loadMore();
    ASSERT_TRUE(waitFor([&] { return history.count() == 23; }));
    EXPECT_EQ(gets("/v1/spot/order/history-order").last().query.queryItemValue("fromId"), lastId);
    EXPECT_EQ(history.refreshController()->footerStateName(), "noMore");

    // filters go out as the server's keys and the first page replaces the list
    history.applyFilter({{"side", 1}, {"orderType", 1}, {"orderStatus", "FILLED"}, {"symbol", "btc_usdt"}});
    // Eight is the number of sells placed above. A filtered page that was appended instead of
    // replacing the list would give 31 rows.
    ASSERT_TRUE(waitFor([&] { return history.count() == 8; }));
    const QUrlQuery q = gets("/v1/spot/order/history-order").last().query;
    EXPECT_EQ(q.queryItemValue("side"), "SELL");
    EXPECT_EQ(q.queryItemValue("type"), "MARKET");
    EXPECT_EQ(q.queryItemValue("state"), "FILLED");
    EXPECT_EQ(q.queryItemValue("symbol"), "btc_usdt");
    EXPECT_EQ(q.queryItemValue("hiddenCanceled"), "true");
    // The filter named no dates, so the list's own day range must still go out with the request.
    EXPECT_EQ(q.queryItemValue("startTime").toLongLong(), history.startTime());
    EXPECT_EQ(q.queryItemValue("endTime").toLongLong(), history.endTime());
    for (const auto& row : history.rows())
        EXPECT_EQ(row.value("sideTag").toString(), "Sell");

    // the hide flag persists and is sent
    history.setHideCancelled(false);
    // No order was cancelled here, so the row count cannot show whether the flag took effect. The
    // wait therefore looks at the request that was sent.
    ASSERT_TRUE(waitFor([&] { return gets("/v1/spot/order/history-order").last().query.queryItemValue("hiddenCanceled") == "false"; }));
    EXPECT_FALSE(SpotTradePrefs::getTradeHistorySelectCancelBtn());
}

TEST_F(SpotOrderListsTest, FeesKeepEveryDigitOnEveryOrderScreen)
{
    // USDT is configured with 6 decimals and BTC with 8: neither precision cuts or rounds a fee. The
    // fills list and the detail head write it in the shared decimal form (every digit kept, grouped);
    // the detail's fills show it as received.
    await(CurrencyConfigRepository::instance().getCurrencyConfigFromApi());
    // The head text is expected both on the fills row and on the detail's head. The detail's fills
    // are compared with the fee as given, so "1234.5000" must read "1,234.5" in the first two and
    // "1234.5000 USDT" in the last.
    struct Case
    {
        const char* fee;
        const char* coin;
        const char* head;
    };
    const Case cases[] = {
        {"0.6335612", "usdt", "0.6335612"}, // more digits than the coin's precision
        {"0.00001235", "btc", "0.00001235"},
        {"1234.5000", "usdt", "1,234.5"},
        {"0.00000000", "usdt", "0"},
        {"0.1234567", "zzz", "0.1234567"}, // a coin not configured
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fee);
        SpotDealHistoryItemModel deal;
        deal.symbol = "btc_usdt";
        deal.fee = QString(c.fee);
        deal.feeCurrency = QString(c.coin);
        // The same fee goes in once as a fill and once as an order parsed from JSON, because the
        // two take different routes to the screen.
        SpotOrderInfo order = SpotOrderInfo::fromJson({{"symbol", "btc_usdt"}, {"fee", c.fee}, {"feeCurrency", c.coin}});
        const QString unit = spot_orders::currencyName(QString(c.coin));
        EXPECT_EQ(spot_orders::dealRow(deal).value("feeValue").toString(), c.head) << "the fills row writes the fee as every figure";
        EXPECT_EQ(spot_orders::detailDealRow(deal).value("fee").toString(), QString(c.fee) + ' ' + unit);
        EXPECT_EQ(spot_orders::detailHead(order).fee, QString(c.head) + ' ' + unit);
    }
    // Only the coin is set here, so the fee itself is absent, which is not the same as a fee of
    // zero: that one shows "0" in the table above.
    SpotDealHistoryItemModel none;
    none.feeCurrency = QString("usdt");
    EXPECT_EQ(spot_orders::dealRow(none).value("feeValue").toString(), "--");
    EXPECT_EQ(spot_orders::detailDealRow(none).value("fee").toString(), " USDT") << "an absent fee is empty on the detail's fills";
    EXPECT_EQ(spot_orders::detailHead(SpotOrderInfo::fromJson({{"symbol", "btc_usdt"}})).fee, "--");
}

TEST_F(SpotOrderListsTest, DealsPageTwentyAtATimeAndReloadOnOrderEvents)
{
    // One fill more than a page holds, so that the second page has exactly one row.
    for (int i = 0; i < 21; ++i)
        ASSERT_TRUE(place(0, 1, std::nullopt, "0.001"));
    HistoryDealWidgetState deals;
    QAbstractItemModelTester tester(deals.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    deals.onVisible();
    ASSERT_TRUE(waitFor([&] { return deals.count() == 20; }));
    const QVariantMap first = deals.rows().first();
    EXPECT_EQ(first.value("pair").toString(), "BTC/USDT");
    // A market order takes liquidity from the book, so its fill is shown with the taker's role.
    EXPECT_EQ(first.value("roleValue").toString(), "Take the order");
    EXPECT_EQ(gets("/v1/spot/order/trade").last().query.queryItemValue("limit"), "20");
    deals.loadMore();
    ASSERT_TRUE(waitFor([&] { return deals.count() == 21; }));
    // Row 19 is the last row of the first page, the one the second page had to continue from.
    EXPECT_EQ(gets("/v1/spot/order/trade").last().query.queryItemValue("fromId"), deals.rows()[19].value("cursor").toString());

    // a private order event reloads from the first page
    ASSERT_TRUE(waitFor([&] { return sandbox().subscriptions(SandboxSocketKind::SpotPrivate).contains("order"); }));
    const int before = int(gets("/v1/spot/order/trade").size());
    ASSERT_TRUE(place(0, 1, std::nullopt, "0.001"));
    // There are 22 fills by now, but a reload replaces the list with the first page alone, so the
    // count drops from 21 to 20. The request count is checked too, so that the new rows are known
    // to come from a new load.
    ASSERT_TRUE(waitFor([&] { return int(gets("/v1/spot/order/trade").size()) > before && deals.count() == 20; }));
    EXPECT_EQ(gets("/v1/spot/order/trade").last().query.queryItemValue("fromId"), "");

    deals.applyFilter({{"side", 1}});
    // Every fill so far is a buy, so filtering on sells empties the list. The fills endpoint names
    // this key "orderSide", while the order history uses "side".
    ASSERT_TRUE(waitFor([&] { return deals.count() == 0 && gets("/v1/spot/order/trade").last().query.queryItemValue("orderSide") == "SELL"; }));
    deals.onInvisible();
}

TEST_F(SpotOrderListsTest, MalformedAnswersKeepTheListAndEndTheLoading)
{
    // One real fill is the starting list; each case below has to leave that row in place.
    ASSERT_TRUE(place(0, 1, std::nullopt, "0.001"));
    HistoryDealWidgetState deals;
    deals.refresh();
    ASSERT_TRUE(waitFor([&] { return deals.count() == 1; }));

    struct Case
    {
        const char* name;
        QByteArray data;
        int count;
        QString footer;
    };
    // A following page extends the list, so empty items add nothing and the one row remains. The
    // two cases with hasPrev false would stand for a first page, but they fail while being read
    // and so replace nothing.
    const QList<Case> cases{
        // a fill with a number where text belongs fails the whole page
        {"wrong type", R"({"hasPrev":false,"hasNext":false,"items":[{"tradeId":"1","price":12.5}]})", 1, "idle"},
        {"items not a list", R"({"hasPrev":false,"items":"x"})", 1, "idle"},
        // no paging keys: a following page with nothing in it, the footer left able to load
        {"empty data", R"({})", 1, "idle"},
        {"hasNext false ends paging", R"({"hasPrev":true,"hasNext":false,"items":[]})", 1, "noMore"},
        {"data null", R"(null)", 1, "idle"},
    };
    for (const auto& c : cases) {
        // The footer state outlives a load. Without the reset, the "noMore" of the fourth case
        // would carry over into the fifth, which expects "idle".
        deals.refreshController()->resetNoData();
        // The handler takes its own copy of the bytes, because it stays registered after the loop
        // has moved on.
        sandbox().addRoute("GET", "/v1/spot/order/trade", [data = c.data](const SandboxRequest&) -> SandboxReply {
            // Wrapping the text in an array lets one parser call read any value, since
            // QJsonDocument takes only an object or an array at the top level and would refuse a
            // bare null.
            return SandboxReply::ok(QJsonDocument::fromJson("[" + data + "]").array().first());
        });
        const int sent = int(gets("/v1/spot/order/trade").size());
        // A load reports its end (failed or not) once, through changed(); a fixed pause after the
        // request raced the answer under load.
        QSignalSpy ended(&deals, &SpotHistoryListState::changed);
        // The spy is already connected when the load starts, so the end of the load cannot slip by
        // unseen.
        deals.refresh();
        ASSERT_TRUE(waitFor([&] { return !ended.isEmpty(); })) << c.name;
        // Shows that the load really went to the server; an unchanged list would otherwise also
        // pass if nothing had been asked.
        EXPECT_GT(int(gets("/v1/spot/order/trade").size()), sent) << c.name;
        EXPECT_EQ(deals.count(), c.count) << c.name;
        EXPECT_FALSE(deals.isLoading()) << c.name;
        EXPECT_FALSE(LoadingState::instance().visible()) << c.name;
        EXPECT_EQ(deals.refreshController()->footerStateName(), c.footer) << c.name;
    }
}

// The overlay is the whole app's: a list left while its load runs must not leave it over the next
// screen, blocking every tap.
TEST_F(SpotOrderListsTest, AListLeftWhileLoadingTakesItsOverlayWithIt)
{
    // The factory returns a new object that the caller owns, which lets the test destroy the list
    // at a chosen moment.
    struct Case
    {
        const char* name;
        QString path;
        std::function<SpotHistoryListState*()> make;
    };
    const QList<Case> cases{
        {"order history", "/v1/spot/order/history-order", [] { return new HistoryOrderWidgetState(); }},
        {"fills", "/v1/spot/order/trade", [] { return new HistoryDealWidgetState(); }},
    };
    const LoadingState& overlay = LoadingState::instance();
    for (const Case& c : cases) {
        const int asked = int(gets(c.path).size());
        // The next request on this path stays unanswered until it is released, so the load is
        // certain to be running when the list goes away.
        holdNext(sandbox(), {c.path});
        std::unique_ptr<SpotHistoryListState> list(c.make());
        list->refresh();
        // The request has to be at the server before the list is destroyed, otherwise the case
        // would cover a load that never began.
        ASSERT_TRUE(waitFor([&] { return int(gets(c.path).size()) == asked + 1; })) << c.name;
        ASSERT_TRUE(overlay.visible()) << c.name;
        // The counter proves that a dismissal took place. Looking at visibility alone could not
        // tell when it happened.
        const int dismissed = overlay.dismissCount();
        list.reset();
        // Released after the list is gone, so the answer arrives with no list left to receive it.
        // The overlay still has to close and the late answer must do no harm.
        sandbox().releaseHeld(c.path);
        EXPECT_TRUE(waitFor([&] { return overlay.dismissCount() > dismissed; })) << c.name << ": the overlay stayed";
        EXPECT_FALSE(overlay.visible()) << c.name;
    }
}

// A second pull-up while the next page is on its way asks nothing and leaves the footer to that page.
TEST_F(SpotOrderListsTest, ANextHistoryPageIsAskedForOnce)
{
    const QString path = "/v1/spot/order/trade";
    // 23 fills make a first page of 20 and a next page of 3.
    for (int i = 0; i < 23; ++i)
        ASSERT_TRUE(place(0, 1, std::nullopt, "0.001"));
    HistoryDealWidgetState deals;
    deals.refresh();
    ASSERT_TRUE(waitFor([&] { return deals.count() == 20; }));
    const int asked = int(gets(path).size());
    holdNext(sandbox(), {path});
    deals.refreshController()->beginLoading(); // the user lets go of a pull-up
    ASSERT_TRUE(waitFor([&] { return int(gets(path).size()) == asked + 1; }));
    // The first pull-up is still held at the server. This second request for a page must neither
    // send anything nor end the footer's loading state.
    deals.loadMore();
    EXPECT_EQ(deals.refreshController()->footerStateName(), "loading") << "the page on its way keeps the footer";
    // The result is the number of held requests let go; 1 means that the second call left none
    // waiting.
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    ASSERT_TRUE(waitFor([&] { return deals.count() == 23; }));
    // Checked again after the page has landed, in case the second call had only been put off until
    // then.
    EXPECT_EQ(int(gets(path).size()), asked + 1);
    EXPECT_EQ(deals.refreshController()->footerStateName(), "noMore");
}

// An answer asked for before a reload (a next page, or an older first page) belongs to the old
// list: it must not land in the list the reload shows.
TEST_F(SpotOrderListsTest, AnAnswerAskedForBeforeAReloadNeverLandsInTheNewList)
{
    const QString path = "/v1/spot/order/trade";
    for (int i = 0; i < 23; ++i)
        ASSERT_TRUE(place(0, 1, std::nullopt, "0.001"));
    struct Case
    {
        const char* name;
        bool heldIsNextPage;
        // What happens while the held answer waits.
        std::function<void(HistoryDealWidgetState&)> meanwhile;
        // The row count expected after the reload, and again after the held answer has come in.
        int rows;
    };
    // The fills are all buys, so a filter on side 1 has none to show, and a single row from the
    // held answer would stand out at once. The case that adds fills comes last, so the first two
    // run on the original 23.
    const std::vector<Case> cases{
        {"next page, then a filter with no fills", true, [](auto& d) { d.applyFilter({{"side", 1}}); }, 0},
        {"older first page, then a filter with no fills", false, [](auto& d) { d.applyFilter({{"side", 1}}); }, 0},
        // Three newer fills push three rows of the old first page down: the late page would skip them.
        {"next page, then new fills and a pull-down", true,
         [this](auto& d) {
             // A failed ASSERT returns from this lambda alone, not from the test around it; the
             // waits that follow then show the failure.
             for (int i = 0; i < 3; ++i)
                 ASSERT_TRUE(place(0, 1, std::nullopt, "0.001"));
             d.refresh();
         },
         20},
    };
    for (const Case& c : cases) {
        HistoryDealWidgetState deals;
        QAbstractItemModelTester tester(deals.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        deals.refresh();
        ASSERT_TRUE(waitFor([&] { return deals.count() == 20; })) << c.name;
        const LoadingState& overlay = LoadingState::instance();
        // From here each finished load adds one dismissal, so the reload and the held answer can
        // be told apart by counting.
        const int dismissed = overlay.dismissCount();
        const int asked = int(gets(path).size());
        // Just the next request is held. The reload that follows on the same path is answered at
        // once and so overtakes it.
        holdNext(sandbox(), {path});
        if (c.heldIsNextPage)
            deals.refreshController()->beginLoading(); // the user lets go of a pull-up
        else
            deals.refresh();
        // The held request must have reached the server before the reload starts, otherwise the
        // reload's own request could be the one that is held.
        ASSERT_TRUE(waitFor([&] { return int(gets(path).size()) == asked + 1; })) << c.name;
        c.meanwhile(deals);
        ASSERT_TRUE(waitFor([&] { return overlay.dismissCount() == dismissed + 1; })) << c.name << ": the reload landed";
        EXPECT_EQ(deals.count(), c.rows) << c.name;
        sandbox().releaseHeld(path);
        // A dropped answer changes no row, so the counter is the only sign that it has arrived.
        // Without this wait the check below would run too early and pass for the wrong reason.
        ASSERT_TRUE(waitFor([&] { return overlay.dismissCount() == dismissed + 2; })) << c.name << ": the held answer came";
        EXPECT_EQ(deals.count(), c.rows) << c.name;
        // The page that was dropped must not leave the footer spinning, which would block the next
        // pull-up.
        EXPECT_NE(deals.refreshController()->footerStateName(), "loading") << c.name;
        if (c.rows == 20) {
            // The next page follows the new first page: every fill once.
            deals.loadMore();
            // With fills numbered 1 to 26 from the oldest, the new first page holds 26 to 7 and
            // its next page 6 to 1. The held page continued from 4 and carried only 3 to 1, so
            // adding it would have lost 6, 5 and 4.
            ASSERT_TRUE(waitFor([&] { return deals.count() == 26; })) << c.name;
            // A set drops repeats, so 26 different cursors in 26 rows mean that no fill appears
            // twice.
            QSet<QString> ids;
            for (const auto& row : deals.rows())
                ids.insert(row.value("cursor").toString());
            EXPECT_EQ(ids.size(), 26) << c.name;
        }
    }
}

TEST_F(SpotOrderListsTest, AllOrdersTabMergesPushedSpotOrdersOnly)
{
    // Hides the helper of the same name above within this test. It goes through the JSON parser,
    // and adds a pair and a side, as a pushed order would have.
    const auto order = [](const char* id, const char* state, qint64 time) {
        return SpotOrderInfo::fromJson({{"orderId", id}, {"symbol", "btc_usdt"}, {"side", "BUY"}, {"state", state},
                                        {"time", time}});
    };
    CurrentOrderWidgetState tab;
    // The first argument brings a whole list and the second, used in the loop below, a single
    // changed order.
    tab.didReceiveTradeOrderChanged(QList<SpotOrderInfo>{order("1", "NEW", 100)}, std::nullopt, SpotBizType::SPOT);
    ASSERT_EQ(tab.shownCount(), 1);
    struct Case
    {
        const char* name;
        std::optional<SpotBizType> bt;
        const char* id;
        const char* state;
        QStringList ids; // the open list afterwards, in order
    };
    // The cases share one tab, so each starts from the list the previous one left. Order "2" is
    // turned away twice, for another business and for none, before the spot event lets it in.
    const QList<Case> cases{
        {"another business", SpotBizType::LEVER, "2", "NEW", {"1"}},
        {"no business named", std::nullopt, "2", "NEW", {"1"}},
        {"a newer spot order goes first", SpotBizType::SPOT, "2", "NEW", {"2", "1"}},
        {"a filled one leaves", SpotBizType::SPOT, "1", "FILLED", {"2"}},
    };
    // The time rises with each event, so an accepted new order is newer than "1" with its time of
    // 100 and belongs in front.
    qint64 time = 200;
    for (const auto& c : cases) {
        tab.didReceiveTradeOrderChanged(std::nullopt, order(c.id, c.state, time++), c.bt);
        QStringList ids;
        for (const auto& o : tab.allOrders())
            ids << o.orderId.value_or(QString());
        EXPECT_EQ(ids, c.ids) << c.name;
    }
}

TEST_F(SpotOrderListsTest, AllOrdersTabFiltersCancelsAndCancelsAll)
{
    ASSERT_TRUE(place(0, 0, farBelow(), "0.001"));
    ASSERT_TRUE(place(0, 0, farBelow(), "0.002"));
    // Each order has to stay open: the buys ask half the market price, and this sell asks far more
    // than the market pays.
    ASSERT_TRUE(place(1, 0, QString("999999"), "0.001"));
    ASSERT_TRUE(place(0, 0, farBelow("eth_usdt"), "0.01", "eth_usdt"));
    CurrentOrderWidgetState tab;
    QAbstractItemModelTester tester(tab.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The tab counts as loading from its creation, before any request, so it does not look like an
    // empty list at first.
    EXPECT_TRUE(tab.isLoading());
    tab.onVisible();
    ASSERT_TRUE(waitFor([&] { return tab.shownCount() == 4; }));
    EXPECT_FALSE(tab.isLoading());

    tab.setSymbol("btc_usdt");
    tab.setSide(1);
    // One order passes both filters, the sell on btc_usdt. The filters narrow only what is shown;
    // allOrders() still has all four.
    ASSERT_EQ(tab.shownCount(), 1);
    EXPECT_EQ(tab.shownOrders().first().side, "SELL");
    EXPECT_EQ(tab.sideText(), "Sell");

    // cancel one: the list changes when the order event arrives
    ASSERT_TRUE(waitFor([&] { return sandbox().subscriptions(SandboxSocketKind::SpotPrivate).contains("order"); }));
    tab.cancelOrder(tab.shownOrders().first().orderId.value());
    ASSERT_TRUE(waitFor([&] { return tab.allOrders().size() == 3; }));
    // Three orders are left, but the side filter is still on sells and the only sell has just
    // gone.
    EXPECT_EQ(tab.shownCount(), 0);

    // cancel all with a pair chosen cancels that pair's orders of both sides, not the others
    EXPECT_TRUE(await(tab.doCancelAll()));
    // Both btc_usdt buys go although the side filter hides them, which leaves the eth_usdt order.
    ASSERT_TRUE(waitFor([&] { return tab.allOrders().size() == 1; }));
    EXPECT_EQ(tab.allOrders().first().symbol, "eth_usdt");
    const QJsonObject body = QJsonDocument::fromJson(sandbox().requests("/v1/spot/order/open-order").last().body).object();
    EXPECT_EQ(body.value("symbol").toString(), "btc_usdt");
    EXPECT_EQ(body.value("bizType").toString(), "SPOT");

    // "All Pairs" sends a null symbol and cancels every pair
    tab.setSymbol("");
    tab.setSide(0);
    EXPECT_TRUE(await(tab.doCancelAll()));
    ASSERT_TRUE(waitFor([&] { return tab.allOrders().isEmpty(); }));
    // QJsonObject returns an undefined value for a missing key, and isNull() is false for that.
    // The check therefore passes only if the key was sent with an explicit null.
    EXPECT_TRUE(QJsonDocument::fromJson(sandbox().requests("/v1/spot/order/open-order").last().body).object().value("symbol").isNull());
    // With no order open, the whole amount held for the buys must have been given back.
    EXPECT_EQ(account().coins["usdt"].frozen, Decimal());
    tab.onInvisible();
}

// A failed fetch of the open orders ends the skeletons and a running refresh, shows the failure
// (the server's words, else the network failure) and follows nothing.
TEST_F(SpotOrderListsTest, AFailedOpenOrderFetchEndsTheLoadingShowsItAndFollowsNothing)
{
    const QString path = QStringLiteral("/v1/spot/order/open-order");
    const QString network = QStringLiteral("Network Failure, please try again later");
    // addRoute replaces the handler of a path, so the real one is kept to be put back after each
    // case.
    const SandboxHandler real = sandbox().route("GET", path);
    ASSERT_TRUE(real);
    struct Case
    {
        const char* kind;
        std::function<void()> fault;
        // The texts expected in the snack bar. It stays empty for the malformed answer, which ends
        // the load without a message.
        QStringList shown;
    };
    const QList<Case> cases{
        {"malformed answer",
         [&] {
             sandbox().addRoute("GET", path, [](const SandboxRequest&) -> SandboxReply {
                 return SandboxReply::ok(QJsonValue(QJsonValue::Null));
             });
         },
         {}},
        {"HTTP 500", [&] { sandbox().injectHttpFault(path, SandboxHttpFault::withStatus(500)); }, {network}},
        {"dropped connection", [&] { sandbox().injectHttpFault(path, SandboxHttpFault::dropped()); }, {network}},
        {"business error",
         [&] { sandbox().injectHttpFault(path, SandboxHttpFault::refused(3004, QStringLiteral("order not found"))); },
         {QStringLiteral("order not found")}},
    };
    for (const Case& c : cases) {
        // Errors from the previous case would otherwise be counted with this one's.
        SnackBarState::instance().resetForTest();
        sandbox().clearHttpFaults();
        c.fault();
        CurrentOrderWidgetState tab;
        // The history list loads from another path that has no fault, so the errors found below
        // have to come from the open orders alone.
        HistoryOrderWidgetState history;
        tab.onVisible();
        history.onVisible();
        ASSERT_TRUE(waitFor([&] { return !tab.isLoading() && !history.isLoading(); })) << c.kind;
        EXPECT_TRUE(tab.loadFailed()) << c.kind;
        EXPECT_EQ(shownErrors(), c.shown) << c.kind;
        // a pull to refresh that fails the same way ends its spinner
        tab.refreshController()->beginRefresh();
        // Waits for the refresh to end in any way, so that a wrong ending is reported by the check
        // below instead of as a timeout.
        ASSERT_TRUE(waitFor([&] { return tab.refreshController()->headerStateName() != "refreshing"; })) << c.kind;
        EXPECT_EQ(tab.refreshController()->headerStateName(), "failed") << c.kind;
        EXPECT_FALSE(sandbox().subscriptions(SandboxSocketKind::SpotPrivate).contains("order")) << c.kind;
        drainRequests();
        // Puts the working handler back after the malformed case. The HTTP faults are a separate
        // mechanism and are cleared at the start of each round.
        sandbox().addRoute("GET", path, real);
    }
    // once the orders come, the failure is gone
    sandbox().clearHttpFaults();
    CurrentOrderWidgetState tab;
    tab.onVisible();
    tab.refreshController()->beginRefresh();
    ASSERT_TRUE(waitFor([&] { return !tab.isLoading() && tab.refreshController()->headerStateName() == "completed"; }));
    EXPECT_FALSE(tab.loadFailed());
}

TEST_F(SpotOrderListsTest, OrderIdsTravelAsOneOpaqueSegment)
{
    ASSERT_TRUE(place(0, 0, farBelow(), "0.001"));
    SpotTradeRepository repo;
    // an id that reads like more query keys cancels nothing else
    EXPECT_FALSE(await(repo.cancelOrder("7&orderId=" + QString::number(account().open.first().id))).has_value());
    EXPECT_EQ(account().open.size(), 1);
    // Full decoding is needed for the comparison, because by default QUrlQuery leaves an encoded
    // "&" as it is.
    EXPECT_EQ(sandbox().requests("/v1/spot/order/order").last().query.queryItemValue("orderId", QUrl::FullyDecoded),
              "7&orderId=" + QString::number(account().open.first().id));
    // an id that reads like a path does not leave the order's path
    EXPECT_ANY_THROW(await(repo.modifyOrder(QJsonObject{{"orderId", "../open-order"}, {"price", "1"}, {"quantity", "1"}})));
    for (const auto& r : sandbox().requests("/v1/spot/order/open-order"))
        EXPECT_NE(r.method, "PUT");
}

TEST_F(SpotOrderListsTest, ModifyChangesTheRestingOrderOrLeavesItOnARefusal)
{
    const QString price = farBelow();
    ASSERT_TRUE(place(0, 0, price, "0.01"));
    const QString id = QString::number(account().open.first().id);
    SpotTradeCurrentOrderingState list;
    // Half of the resting price, so about a quarter of the market: the changed order stays open as
    // well.
    const QString newPrice = Decimal::fromString(price).divide(Decimal(2), 2, Decimal::Rounding::Floor).toPlainString(true);
    EXPECT_TRUE(await(list.doModify({{"orderId", id}, {"price", newPrice}, {"quantity", "0.02"}})));
    EXPECT_EQ(account().open.first().price, Decimal::fromString(newPrice));
    EXPECT_EQ(account().open.first().origQty, Decimal::fromString("0.02"));
    // The hold must be computed anew from the new price and quantity, not added to what the old
    // order had frozen.
    EXPECT_EQ(account().coins["usdt"].frozen, Decimal::fromString(newPrice) * Decimal::fromString("0.02"));
    const auto put = sandbox().requests("/v1/spot/order/order/" + id).last();
    EXPECT_EQ(put.method, "PUT");

    // sent as typed; the back end refuses what it cannot take
    EXPECT_FALSE(await(list.doModify({{"orderId", id}, {"price", ""}, {"quantity", "0.02"}})));
    EXPECT_FALSE(await(list.doModify({{"orderId", id}, {"price", newPrice}, {"quantity", "0"}})));
    // Still the quantity of the one accepted change: neither refused request altered the order.
    EXPECT_EQ(account().open.first().origQty, Decimal::fromString("0.02"));
}

TEST_F(SpotOrderListsTest, ModifyDialogOpensAtTheSymbolsPrecisions)
{
    ModifyOrderDialogState dialog;
    const auto cfg = SpotMarketConfigRepository::instance().getSpotMarketConfig("btc_usdt");
    // The precisions are optional, so they are checked before being dereferenced below.
    ASSERT_TRUE(cfg && cfg->pricePrecision && cfg->quantityPrecision);
    const int pp = int(*cfg->pricePrecision);
    dialog.setOrder({{"orderId", "7"}, {"symbol", "btc_usdt"}, {"side", "BUY"}, {"price", "0.123456789"}, {"origQty", "2.5000"}});
    // The expected text is worked out from the configured precision instead of being written down.
    // With a precision of 2, 0.123456789 rounds to 0.12. The pattern then drops trailing zeros,
    // along with a decimal point left bare.
    EXPECT_EQ(dialog.initialPrice(), Decimal::fromString("0.123456789").setScale(pp, Decimal::Rounding::HalfUp).toPlainString(true).remove(QRegularExpression("\\.?0+$")));
    EXPECT_EQ(dialog.initialQuantity(), "2.5");
    EXPECT_TRUE(dialog.isBuy());
    EXPECT_EQ(dialog.latestPriceText(), "USDT"); // no price yet: the unit alone
    dialog.setCurrentMarketPrice("1234.5");
    // The latest price keeps its trailing zeros, unlike the inputs. "1,234.5" already has one
    // decimal, so pp - 1 zeros fill it up; with a precision of 2 that reads 1,234.50 USDT.
    EXPECT_EQ(dialog.latestPriceText(), QStringLiteral("1,234.5") + QString(pp - 1, '0') + " USDT");

    // another symbol follows its own ticker
    dialog.open();
    ASSERT_TRUE(waitFor([&] { return dialog.currentMarketPrice() != "1234.5"; }));
    dialog.close();

    // unknown symbol: 8 decimals for the inputs, 18 for the latest price, empty names
    ModifyOrderDialogState unknown;
    unknown.setOrder({{"orderId", "8"}, {"symbol", "zzz_qqq"}, {"side", "SELL"}, {"price", "0.123456789"}, {"origQty", "x"}});
    EXPECT_EQ(unknown.pricePrecision(), 8);
    // The ninth decimal is 9, so the eighth is rounded up from 8 to 9.
    EXPECT_EQ(unknown.initialPrice(), "0.12345679");
    // A quantity that is not a number gives an empty input.
    EXPECT_EQ(unknown.initialQuantity(), "");
    EXPECT_EQ(unknown.displayName(), "");
    unknown.setCurrentMarketPrice("2.5");
    // One given decimal and 17 zeros make the 18 digits.
    EXPECT_EQ(unknown.latestPriceText(), "2.5" + QString(17, '0')) << "no configuration: 18 digits, no unit";
    const QVariantMap map = unknown.confirmation("1.5", "");
    // The typed text is handed on unchanged, an empty quantity included. Refusing it is left to
    // the server, as the modify test above shows.
    EXPECT_EQ(map, (QVariantMap{{"orderId", "8"}, {"price", "1.5"}, {"quantity", ""}}));
}

TEST_F(SpotOrderListsTest, ModifyDialogFollowsThePagesTickerOnlyForItsSymbolAndUntilClosed)
{
    TickersChangeController page;
    ModifyOrderDialogState current;
    current.setOrder({{"orderId", "7"}, {"symbol", "btc_usdt"}, {"side", "BUY"}, {"price", "1"}, {"origQty", "1"}});
    // This flag is what lets the sheet take the page's price. The second dialog below has the same
    // controller but not the flag, so its price stays empty.
    current.setIsCurrentSymbol(true);
    current.setTickersChangeController(&page);
    ModifyOrderDialogState other; // an order of another pair listens, but keeps its own price
    other.setOrder({{"orderId", "8"}, {"symbol", "eth_usdt"}, {"side", "SELL"}, {"price", "1"}, {"origQty", "1"}});
    other.setTickersChangeController(&page);
    page.announce("65001.5");
    EXPECT_EQ(current.currentMarketPrice(), "65001.5");
    EXPECT_EQ(other.currentMarketPrice(), "");
    current.close();
    page.announce("65002");
    EXPECT_EQ(current.currentMarketPrice(), "65001.5") << "a closed sheet hears no more prices";

    // The opener's price and quantity are what the inputs start from.
    ModifyOrderDialogState handed;
    handed.setOrder({{"orderId", "9"}, {"symbol", "zzz_qqq"}, {"side", "BUY"}, {"price", "9"}, {"origQty", "9"}});
    handed.setPrice("2.5000");
    handed.setQuantity("0.123456789");
    // The order says 9 for both fields, so 2.5 can only come from the value that was handed over.
    // It is still rounded and stripped of zeros like the order's own.
    EXPECT_EQ(handed.initialPrice(), "2.5");
    EXPECT_EQ(handed.initialQuantity(), "0.12345679");
}

TEST_F(SpotOrderListsTest, OrderDetailLoadsTheOrdersFills)
{
    ASSERT_TRUE(place(0, 1, std::nullopt, "0.001"));
    // A second order gives the account a fill that does not belong to the one being opened, so a
    // detail that ignored the order id would show two rows.
    ASSERT_TRUE(place(0, 1, std::nullopt, "0.002"));
    const auto& filled = account().history.first();
    HistoryOrderDetailState detail;
    QAbstractItemModelTester tester(detail.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    SpotOrderInfo info;
    info.orderId = QString::number(filled.id);
    info.symbol = QString("btc_usdt");
    info.type = QString("MARKET");
    info.side = QString("BUY");
    // A market order with an average price of 0 reads "--/Market". That text serves as a mark of
    // the old record, and the test later waits for it to disappear.
    info.avgPrice = QString("0");
    info.state = QString("FILLED");
    detail.setOrder(info.toVariantMap());
    EXPECT_EQ(detail.head().avgPrice, "--/Market");
    detail.onVisible();
    ASSERT_TRUE(waitFor([&] { return detail.count() == 1; }));
    const QUrlQuery q = gets("/v1/spot/order/trade").last().query;
    EXPECT_EQ(q.queryItemValue("orderId"), info.orderId.value());
    // An orderSide may be sent, but only empty: the fills are selected by order id and must not be
    // narrowed by side.
    EXPECT_FALSE(q.hasQueryItem("orderSide") && !q.queryItemValue("orderSide").isEmpty());
    // the fresher record from the server replaces the one the list had
    ASSERT_TRUE(waitFor([&] { return detail.head().avgPrice != "--/Market"; }));
    EXPECT_EQ(detail.head().status, "Fully Filled");
}

TEST_F(SpotOrderListsTest, TradePageListHidesOtherPairsAndCounts)
{
    ASSERT_TRUE(place(0, 0, farBelow(), "0.001"));
    ASSERT_TRUE(place(0, 0, farBelow("eth_usdt"), "0.01", "eth_usdt"));
    SpotTradePageState page;
    page.start("btc_usdt");
    SpotTradeCurrentOrderingState list;
    QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.setPageState(&page);
    ASSERT_TRUE(waitFor([&] { return list.shownCount() == 2; }));
    EXPECT_EQ(list.ordersCount(), 2);
    // The flag acts on the orders already loaded, and the count follows what is shown rather than
    // what is open.
    list.setHideOtherPairs(true);
    EXPECT_EQ(list.shownCount(), 1);
    EXPECT_EQ(list.ordersCount(), 1);
    EXPECT_TRUE(SpotTradePrefs::getTradeSelectOrders());
    // the flag is read back by the next list
    SpotTradeCurrentOrderingState again;
    EXPECT_TRUE(again.hideOtherPairs());

    // the trade page asks with the shared confirmation dialog and its tip picture; cancelling the
    // question sends nothing
    // Stands in for the dialog: keeps what was asked and answers nothing (the user backs out).
    struct AskedCancelAllDialogs : OkDialogPresenter
    {
        std::vector<OkDialogOptions> asked;
        AskedCancelAllDialogs() { setOkDialogPresenter(this); }
        ~AskedCancelAllDialogs() override { setOkDialogPresenter(nullptr); }
        QCoro::Task<> present(const QObject*, OkDialogOptions o) override
        {
            // The options, including the confirm callback, are kept by value and so can still be
            // used after the coroutine has ended.
            asked.push_back(std::move(o));
            co_return;
        }
    } dialogs;
    list.cancelAll();
    ASSERT_TRUE(waitFor([&] { return dialogs.asked.size() == 1; }));
    const OkDialogOptions asked = dialogs.asked.front();
    EXPECT_EQ(asked.title, "All Cancelled");
    EXPECT_EQ(asked.content, Lt::of().spot_cancel_all_ordering_tip());
    EXPECT_EQ(asked.okText, std::optional<QString>("Confirm"));
    EXPECT_EQ(asked.cancelText, std::optional<QString>(Lt::of().cancel()));
    EXPECT_TRUE(asked.hasTipImg);
    EXPECT_EQ(asked.contentTextAlign, Qt::AlignLeft);
    // Counts the DELETE requests alone, because loading the open orders uses the same path with
    // GET.
    const auto cancelsSent = [&] {
        const auto all = sandbox().requests("/v1/spot/order/open-order");
        return std::count_if(all.begin(), all.end(), [](const SandboxRecord& r) { return r.method == "DELETE"; });
    };
    const auto cancelsBefore = cancelsSent();
    // Gives a cancel request that was wrongly queued the chance to go out before the counts are
    // compared.
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(account().open.size(), 2);
    EXPECT_EQ(cancelsSent(), cancelsBefore) << "the cancelled question sent nothing";

    // confirmed with the flag on, it cancels only the current pair
    ASSERT_TRUE(asked.onTapOk);
    // Calling the kept callback plays the part of the user's tap on Confirm, without opening a
    // second question.
    asked.onTapOk();
    ASSERT_TRUE(waitFor([&] { return list.shownCount() == 0; }));
    EXPECT_EQ(account().open.size(), 1);
    EXPECT_EQ(cancelsSent(), cancelsBefore + 1);
    list.setHideOtherPairs(false);
    // The eth_usdt order was hidden, not cancelled, and returns as soon as the flag is off.
    EXPECT_EQ(list.shownCount(), 1);
    page.stop();
}

} // namespace

namespace {

// The trade page's cancel-all question as it opens over a route: the tip picture, its title and a
// left-aligned text over Cancel / Confirm.
class SpotCancelAllDialogScreens : public NavigatorPageTest
{
protected:
    void SetUp() override
    {
        NavigatorPageTest::SetUp();
        RouterOkDialogPresenter::install();
    }
    void TearDown() override
    {
        // The presenter is global: it is taken away before the base class tears down, so later
        // tests do not inherit it.
        setOkDialogPresenter(nullptr);
        NavigatorPageTest::TearDown();
    }
};

TEST_P(SpotCancelAllDialogScreens, AsksUnderTheTipPictureAndCancelClosesIt)
{
    // No page state or order is needed here, because the question is asked before anything is
    // sent.
    SpotTradeCurrentOrderingState list;
    list.cancelAll();
    ASSERT_TRUE(page().waitFor([&] { return page().shown("okDialogOk") != nullptr; }));
    // The opening animation has to finish first, otherwise the screenshot would differ from run to
    // run.
    ASSERT_TRUE(page().waitForRest());
    EXPECT_TRUE(page().item("okDialogTipImage")->property("valid").toBool()) << "the tip picture ships";
    EXPECT_EQ(page().text("okDialogTipTitle"), "All Cancelled");
    EXPECT_EQ(page().item("okDialogContent")->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
    page().screenshot(shotName("spot_cancel_all_dialog"));
    page().tap("okDialogCancel");
    EXPECT_TRUE(page().waitFor([&] { return !router().isDialogOpen(); }));
}

// A TEST_P runs only for the parameters it is instantiated with; here that is once per page theme.
INSTANTIATE_PAGE_THEMES(SpotCancelAllDialogScreens);

} // namespace

// The mini chart's notifier and state: pulses, following only while shown, symbol and period changes,
// the page's prices and open orders, and a tap on the chart becoming a price text.
#include "features/trade/common/widgets/mini_k_line_widget.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_engine.h"

#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/kline_chart_fixture_test.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/trade/common/apis/spot_trade_repository.h"
#include "features/trade/common/kline_settings/k_line_data_prefs.h"
#include "features/trade/common/kline_settings/kline_params_state.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "l10n/localization_host.h"
#include "platform/preferences/preferences.h"
#include "sandbox/src/sandbox_server.h"

#include <QSignalSpy>

namespace {

// A null price or qty leaves that field unset, which is not the same as an empty string; the open
// order test relies on this to build orders that can't be drawn.
SpotOrderInfo order(const char* symbol, const char* side, const char* price, const char* qty, std::optional<qint64> time)
{
    SpotOrderInfo o;
    o.symbol = QString(symbol);
    o.side = QString(side);
    if (price)
        o.price = QString(price);
    if (qty)
        o.origQty = QString(qty);
    o.time = time;
    return o;
}

// The flags say what changed only for the length of one notification, so they are sampled inside
// the listener. The values themselves stay readable afterwards.
TEST(MiniKlineMarketController, EachPushStoresItsValuesAndRaisesOnlyItsFlagWhileListenersRun)
{
    MiniKlineMarketController c;
    QStringList seen;
    QObject::connect(&c, &MiniKlineMarketController::notified, [&] {
        QStringList on;
        if (c.isUpdateSymbol())
            on << "symbol";
        if (c.isUpdateNewPrice())
            on << "price";
        if (c.isUpdateMarkPrice())
            on << "mark";
        if (c.isUpdateFirstAskBid())
            on << "askbid";
        if (c.isUpdateSpotOpenOrders())
            on << "orders";
        // The three futures flags share one word, so this entry proves that a futures flag was up
        // but not which one.
        if (c.isUpdateFuturesPositions() || c.isUpdateFuturesOpenOrders() || c.isUpdateFuturesHistoryOrders())
            on << "futures";
        // Joining with a plus sign exposes a push that raises two flags: "price+mark" would not
        // match the expected "price".
        seen << on.join('+');
    });
    c.changeMiniKChartSymbol("1", "eth_usdt");
    c.updateNewPrice(3012.5);
    c.updateMarkPrice(3011);
    // The missing bid has to arrive as no value; a zero would read as a real price further on.
    c.updateFistAskBid(3013, std::nullopt);
    c.updateSpotOpenOrders(QList<SpotOrderInfo>{order("eth_usdt", "BUY", "3000", "1", 1)});
    c.updateFuturesOpenOrders();
    // Six pushes and six entries: each push notifies exactly once, in call order.
    EXPECT_EQ(seen, (QStringList{"symbol", "price", "mark", "askbid", "orders", "futures"}));
    EXPECT_FALSE(c.isUpdateSymbol() || c.isUpdateNewPrice() || c.isUpdateFirstAskBid() || c.isUpdateSpotOpenOrders());
    EXPECT_EQ(c.symbol(), "eth_usdt");
    EXPECT_EQ(c.marketType(), "1");
    EXPECT_EQ(c.newPrice(), 3012.5);
    EXPECT_EQ(c.firstAsk(), 3013);
    EXPECT_FALSE(c.firstBid().has_value());
    ASSERT_TRUE(c.spotOpenOrders().has_value());
    EXPECT_EQ(c.spotOpenOrders()->size(), 1);
}

// The symbol filter comes first, then the cut to five, then the dropping of orders that can't be
// drawn. Here the pair's newest five have the times 99, 98, 6, 5 and 4; the first two lack a price
// or a quantity, which leaves 60006, 60005 and 60004.
TEST(MiniKlineOpenOrderLines, NewestFiveOfTheChartSymbolWithTheirQuantityAtThePrecision)
{
    QList<SpotOrderInfo> orders;
    // Times run from 0 to 6 with the price rising alongside, and even numbers buy while odd ones
    // sell, so price and direction both identify the order in a line.
    for (int i = 0; i < 7; ++i)
        orders << order("btc_usdt", i % 2 ? "SELL" : "BUY", QByteArray::number(60000 + i).constData(), "0.5", i);
    // It has the newest time of all, so if it took one of the five places only two lines would be
    // left.
    orders << order("eth_usdt", "BUY", "3000", "1", 100); // another pair: not on this chart
    // The upper-case symbol still counts as the chart's pair: if it did not match, the order at
    // 60003 would move into the five and make a fourth line.
    orders << order("BTC_USDT", "BUY", nullptr, "1", 99);  // no price
    orders << order("btc_usdt", "BUY", "59000", nullptr, 98); // no quantity
    const auto lines = MiniKlineWidgetState::openOrderLines(orders, "btc_usdt", 4, "Limit Order");
    // The two newest of the pair are skipped within the five: older orders do not move up.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].price, 60006);
    EXPECT_EQ(lines[0].direction, OrderDirection::buy);
    EXPECT_EQ(lines[1].price, 60005);
    EXPECT_EQ(lines[1].direction, OrderDirection::sell);
    EXPECT_EQ(lines[2].price, 60004);
    EXPECT_EQ(lines[0].quantityText, "0.5000");
    EXPECT_EQ(lines[0].typeText, "Limit Order");
    // Without a precision the quantity keeps its own decimals; an order without time sorts last.
    const auto plain = MiniKlineWidgetState::openOrderLines(
        {order("btc_usdt", "BUY", "1", "1234.5", std::nullopt), order("btc_usdt", "SELL", "2", "0.25", 5)}, "btc_usdt",
        std::nullopt, "L");
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].quantityText, "0.25");
    // The thousands separator is added even when no precision is given.
    EXPECT_EQ(plain[1].quantityText, "1,234.5");
}

class MiniKlineFollow : public KlineChartSocketTest
{
protected:
    // Lists the spot candle channels the sandbox sees as subscribed. Comparing it with a
    // one-element list checks two things at once: the new channel is followed and the previous one
    // has been left.
    QStringList klineChannels()
    {
        QStringList out;
        for (const QString& k : sandbox().subscriptions(SandboxSocketKind::SpotPublic))
            if (k.startsWith("kline@"))
                out << k;
        return out;
    }
};

TEST_F(MiniKlineFollow, FollowsOnlyWhileShownAndSwitchesWithTheSymbol)
{
    MiniKlineMarketController controller;
    MiniKlineWidgetState state;
    // The state is connected before the symbol is pushed, because it learns the symbol from that
    // notification.
    state.setController(&controller);
    controller.changeMiniKChartSymbol("1", "btc_usdt");
    EXPECT_EQ(state.symbol(), "btc_usdt");
    state.setSymbol(""); // a page without a symbol yet changes nothing
    EXPECT_EQ(state.symbol(), "btc_usdt");

    state.setActive(true);
    // History and subscription travel separately, so both are waited for.
    ASSERT_TRUE(waitFor([&] { return state.candleCount() > 100 && klineChannels() == QStringList{"kline@btc_usdt,15m"}; }));
    EXPECT_FALSE(state.loading());
    // The symbol was set before the chart was shown, so a second request here would mean that the
    // hidden chart had loaded too.
    EXPECT_EQ(sandbox().requests("/v1/spot/market/public/kline").size(), 1) << "hidden: nothing loaded";

    controller.updateFistAskBid(65010.5, 65009.5);
    EXPECT_EQ(state.firstAsk(), 65010.5);
    EXPECT_EQ(state.firstBid(), 65009.5);
    // The latest price moves the position lines only; the candles follow their own channel.
    const double close = state.candles().back().close;
    // The pushed price lies above the last candle's high, so merging it into the candle would have
    // to change the close.
    controller.updateNewPrice(state.candles().back().high + 100);
    EXPECT_EQ(state.candles().back().close, close);

    controller.changeMiniKChartSymbol("1", "eth_usdt");
    // Checked without waiting: the old pair's candles and best prices must go in the same call, or
    // they would be seen under the new symbol.
    EXPECT_EQ(state.candleCount(), 0);
    EXPECT_FALSE(state.firstAsk().has_value());
    EXPECT_TRUE(state.loading());
    ASSERT_TRUE(waitFor([&] { return state.candleCount() > 0 && klineChannels() == QStringList{"kline@eth_usdt,15m"}; }));
    // Late candles of the old symbol are dropped.
    const int n = state.candleCount();
    // The period is the one being shown, so only the symbol can cause the rejection. No events run
    // between the two counts, so a live push can't blur the result.
    state.didReceiveKlineDatas({KLineEntityData{1, 2, 3, 0.5, 10, std::nullopt, 1}}, "15m", "btc_usdt");
    EXPECT_EQ(state.candleCount(), n);

    state.setActive(false);
    // The unsubscribe reaches the sandbox over the socket, so it is waited for instead of read at
    // once.
    ASSERT_TRUE(waitFor([&] { return klineChannels().isEmpty(); }));
    // Hidden, a symbol change is only recorded; shown again it follows that symbol.
    const qsizetype loads = sandbox().requests("/v1/spot/market/public/kline").size();
    controller.changeMiniKChartSymbol("1", "btc_usdt");
    EXPECT_TRUE(klineChannels().isEmpty());
    state.setActive(true);
    ASSERT_TRUE(waitFor([&] { return klineChannels() == QStringList{"kline@btc_usdt,15m"}; }));
    // Two loads would mean one for the hidden change and another on showing.
    EXPECT_EQ(sandbox().requests("/v1/spot/market/public/kline").size(), loads + 1) << "the hidden change loaded nothing";
}

// The loading view at start is the page's choice (on unless it says otherwise); a later symbol
// change loads with it whatever the page chose.
TEST_F(MiniKlineFollow, TheLoadingViewAtStartFollowsThePagesFlag)
{
    // No symbol is set and the chart is not shown, so this loading view comes from the flag alone.
    MiniKlineWidgetState byDefault;
    EXPECT_TRUE(byDefault.initialLoading());
    EXPECT_TRUE(byDefault.loading());

    MiniKlineMarketController controller;
    MiniKlineWidgetState quiet;
    // Takes effect at once, which is why it is set before the chart is shown.
    quiet.setInitialLoading(false);
    EXPECT_FALSE(quiet.loading());
    quiet.setController(&controller);
    controller.changeMiniKChartSymbol("1", "btc_usdt");
    quiet.setActive(true);
    ASSERT_TRUE(waitFor([&] { return quiet.candleCount() > 0; }));
    controller.changeMiniKChartSymbol("1", "eth_usdt");
    // The symbol change raises the loading view inside the call, although this page switched it
    // off for the start.
    EXPECT_TRUE(quiet.loading());
    ASSERT_TRUE(waitFor([&] { return !quiet.loading() && quiet.candleCount() > 0; }));
}

// A hidden chart that changes still makes the window draw: the page's best prices wait for the chart
// to be shown, and then it has the newest.
TEST_F(MiniKlineFollow, AHiddenChartTakesThePagesBestPricesOnlyOnceShown)
{
    // This setting is shared by the whole process, so the test switches it back at its end.
    klineParamsProvider()->updateDepthPrice(true); // the chart draws the best prices
    MiniKlineMarketController controller;
    MiniKlineWidgetState state;
    KChartWidget chart;
    state.attach(&chart);
    state.setController(&controller);
    controller.changeMiniKChartSymbol("1", "btc_usdt");
    // The asks are 65010.5, 65011.5 and 65012.5, each with a bid one lower. Three different pairs
    // show that the newest is kept and not the first.
    for (int i = 0; i < 3; ++i)
        controller.updateFistAskBid(65010.5 + i, 65009.5 + i);
    EXPECT_EQ(chart.askPrice(), std::nullopt) << "hidden: the chart is left alone";
    // The state records the prices while hidden; only handing them to the chart is put off.
    EXPECT_EQ(state.firstAsk(), 65012.5);

    state.setActive(true);
    // There is no wait before this check, so the prices are handed over inside setActive and do
    // not depend on the candles having loaded.
    EXPECT_EQ(chart.askPrice(), 65012.5) << "shown: it takes what waited at once";
    EXPECT_EQ(chart.bidPrice(), 65011.5);
    ASSERT_TRUE(waitFor([&] { return state.candleCount() > 0; }));
    controller.updateFistAskBid(65020.5, 65019.5);
    EXPECT_EQ(chart.askPrice(), 65020.5);
    state.setActive(false);
    klineParamsProvider()->updateDepthPrice(false);
}

TEST_F(MiniKlineFollow, PickingAnotherPeriodStoresItAndFollowsItTheSameOneDoesNothing)
{
    MiniKlineWidgetState state;
    state.setSymbol("btc_usdt");
    state.setActive(true);
    ASSERT_TRUE(waitFor([&] { return state.candleCount() > 0; }));
    const int fifteen = state.selectedIndex();
    // The default period must be 15 minutes, or picking the same index below would not test what
    // it claims.
    ASSERT_EQ(state.periods().at(fifteen), KlineInterval::minute15);
    const qsizetype requests = sandbox().requests("/v1/spot/market/public/kline").size();
    state.selectPeriod(fifteen);
    // An index beyond the tabs must be ignored, not used to read the list.
    state.selectPeriod(99);
    // A real change raises the loading view within the call, as the hour does below, so false here
    // means that neither pick started anything.
    EXPECT_FALSE(state.loading());

    const int hour = int(state.periods().indexOf(KlineInterval::hour1));
    state.selectPeriod(hour);
    EXPECT_TRUE(state.loading());
    EXPECT_EQ(state.selectedIndex(), hour);
    // The choice is stored as soon as the tab is picked, before any candle of the new period has
    // arrived.
    EXPECT_EQ(KlineDataPrefs::getSpotSelectedInterval(), KlineInterval::hour1);
    ASSERT_TRUE(waitFor([&] { return !state.loading() && klineChannels() == QStringList{"kline@btc_usdt,1h"}; }));
    EXPECT_EQ(sandbox().requests("/v1/spot/market/public/kline").size(), requests + 1) << "the same period and one out of range load nothing";
    // The time line asks for the one-minute candles.
    state.selectPeriod(int(state.periods().indexOf(KlineInterval::minute1k)));
    // The loading view went up inside selectPeriod, so seeing it down again means that the new
    // period was answered and these are not the hour's candles.
    ASSERT_TRUE(waitFor([&] { return !state.loading() && state.candleCount() > 0; }));
}

// Fills belong to an account, so the user signs in and trades before the chart is shown.
TEST_F(MiniKlineFollow, ASignedInUserSeesTheFillsOfTheChartSymbolAsMarks)
{
    signIn();
    // The app's day is the sandbox's, so its fills fall in the last 30 days.
    clock().setNow(QDateTime::fromMSecsSinceEpoch(sandbox().nowMs()));
    SpotTradeRepository repo;
    ASSERT_TRUE(await(repo.doOrder("btc_usdt", QString(), 1, std::nullopt, "0.002", std::nullopt, 0)).ok());
    // A fill in another pair, so that asking for the right symbol makes a difference.
    ASSERT_TRUE(await(repo.doOrder("eth_usdt", QString(), 1, std::nullopt, "0.05", std::nullopt, 0)).ok());
    MiniKlineWidgetState state;
    KChartWidget chart;
    state.attach(&chart);
    state.setSymbol("btc_usdt");
    state.setActive(true);
    ASSERT_TRUE(waitFor([&] { return state.fillMarkCount() > 0; }));
    // The symbol was set while the chart was hidden; one request in total shows that the fills
    // were asked for only on showing.
    EXPECT_EQ(sandbox().requests("/v1/spot/order/trade").size(), 1) << "hidden: nothing asked";
    // The wait above guarantees a list with at least one mark, so the optional can be read and the
    // loop can't pass by being empty.
    for (const auto& m : *state.historyOrders())
        EXPECT_EQ(m.direction, OrderDirection::buy);
    const QUrlQuery query = sandbox().requests("/v1/spot/order/trade").last().query;
    EXPECT_EQ(query.queryItemValue("symbol"), "btc_usdt");
    EXPECT_EQ(query.queryItemValue("bizType"), "SPOT");
    state.setActive(false);
}

TEST_F(MiniKlineFollow, ASignedInUserSeesTheFuturesPositionWithItsProfitAtThePagePrice)
{
    signIn();
    // The contract table lives in a process-wide instance. It is emptied and then loaded to the
    // end, so the profit is worked out from this test's table.
    FuturesMarketConfigRepository::resetForTest();
    await(FuturesMarketConfigRepository::instance().getFuturesMarketConfigFromApi());
    auto& engine = sandboxFuturesEngine();
    engine.setWallet(SandboxFuturesEngine::Account::Ordinary, "usdt", Decimal(10000));
    ASSERT_TRUE(engine.open(SandboxFuturesEngine::Account::Ordinary, "btc_usdt", SandboxFuturesEngine::Side::Long,
                            Decimal(100), Decimal(65000), true));
    MiniKlineMarketController controller;
    MiniKlineWidgetState state;
    KChartWidget chart;
    state.attach(&chart);
    state.setController(&controller);
    controller.changeMiniKChartSymbol(klineMarketTypeWire(KlineMarketType::uType), "btc_usdt");
    state.setActive(true);
    ASSERT_TRUE(waitFor([&] { return state.positionCount() == 1; }));
    // Nothing stored means the mark price; without one the profit is zero.
    EXPECT_TRUE(state.positions()->front().pnlText.startsWith("+0"));
    // The two prices lie on either side of the entry at 65000. A long position gains at the mark
    // price of 66000 and loses at the last price of 64000, so the sign tells which one was used.
    controller.updateNewPrice(64000);
    controller.updateMarkPrice(66000);
    ASSERT_TRUE(waitFor([&] { return state.positions()->front().pnlSign == 1; }));
    const PositionEntity p = state.positions()->front();
    EXPECT_EQ(p.direction, OrderDirection::buy);
    EXPECT_EQ(p.labelText, "Unrealized PnL");
    EXPECT_DOUBLE_EQ(p.price, 65000);
    // Now the mark price is below the entry too, so the same position has to show a loss without
    // being loaded again.
    controller.updateMarkPrice(64000);
    ASSERT_TRUE(waitFor([&] { return state.positions()->front().pnlSign == -1; }));
    EXPECT_TRUE(state.positions()->front().pnlText.startsWith('-'));
    // A reload answered without data: the position's line goes.
    sandbox().addRoute("GET", QStringLiteral("/v1/future-u/trade/position/list"),
                       [](const SandboxRequest&) { return SandboxReply::okJson(nullptr); });
    // The changed answer is seen only after a reload, and this pulse is what asks for one.
    controller.updateFuturesPositions();
    ASSERT_TRUE(waitFor([&] { return state.positionCount() == 0; }));
    // Another symbol drops the line at once.
    controller.changeMiniKChartSymbol(klineMarketTypeWire(KlineMarketType::uType), "eth_usdt");
    // Read without waiting, so the line can't have been left for the next answer to remove.
    EXPECT_EQ(state.positionCount(), 0);
    state.setActive(false);
    FuturesMarketConfigRepository::resetForTest();
}

TEST_F(MiniKlineFollow, AFuturesUserSeesTheContractsOpenOrdersAndFillsAndTheirReloadsOnThePagesPulses)
{
    signIn();
    clock().setNow(QDateTime::fromMSecsSinceEpoch(sandbox().nowMs()));
    FuturesMarketConfigRepository::resetForTest();
    await(FuturesMarketConfigRepository::instance().getFuturesMarketConfigFromApi());
    sandboxFuturesEngine().setWallet(SandboxFuturesEngine::Account::Ordinary, "usdt", Decimal(100000));
    // The simulator moves first and the engine then copies its prices; the mark price is read
    // after both steps, since the order prices are derived from it.
    sandbox().tick();
    sandboxFuturesEngine().syncFromSimulator(sandbox().simulator());
    const Decimal mark = sandboxFuturesEngine().markPrice("btc_usdt");
    FuturesRepository repo(KlineMarketType::uType);
    // Places a limit order that opens a position: BUY goes with LONG and anything else with SHORT.
    // The price is cut to one decimal, so a multiplied mark price does not carry extra digits into
    // the order.
    auto rest = [&](const char* symbol, const char* side, const char* qty, const Decimal& price) {
        FuturesRepository::CreateOrderOptions o;
        o.price = price.setScale(1, Decimal::Rounding::Down).toPlainString();
        return await(repo.createOrder(side, "LIMIT", qty, side == QString("BUY") ? "LONG" : "SHORT", symbol, "GTC", o));
    };
    // A buy at half the mark price is far from the market, so it stays open instead of filling.
    ASSERT_TRUE(rest("btc_usdt", "BUY", "20", mark * Decimal::fromString("0.5")));
    // The same account also has an order in another contract, which must not appear on this chart.
    ASSERT_TRUE(rest("eth_usdt", "BUY", "20", sandboxFuturesEngine().markPrice("eth_usdt") * Decimal::fromString("0.5")));
    LocalizationHost texts(nullptr);
    // The language is fixed because the label texts are compared below.
    texts.setLocale(AppLocale::fromName(QStringLiteral("en")));
    MiniKlineMarketController controller;
    MiniKlineWidgetState state;
    KChartWidget chart;
    state.attach(&chart);
    state.setController(&controller);
    // The unit is shared state and is chosen before the chart loads, so the first lines already
    // use it.
    futuresStateProvider(KlineMarketType::uType).updateUnitType(UnitType::amount);
    controller.changeMiniKChartSymbol(klineMarketTypeWire(KlineMarketType::uType), "btc_usdt");
    state.setActive(true);
    // Only the chart's contract, in the user's unit (BTC here: 20 contracts of 0.001).
    ASSERT_TRUE(waitFor([&] { return state.currentOrders().size() == 1; }));
    EXPECT_EQ(state.currentOrders().front().direction, OrderDirection::buy);
    EXPECT_EQ(state.currentOrders().front().quantityText, "0.020");
    EXPECT_EQ(state.currentOrders().front().typeText, "Limit Order");
    EXPECT_EQ(state.currentOrders().front().price, (mark * Decimal::fromString("0.5")).setScale(1, Decimal::Rounding::Down).toDouble());

    // A second order and a market fill come in; the page's pulses reload the lines and the marks.
    ASSERT_TRUE(rest("btc_usdt", "SELL", "10", mark * Decimal(2)));
    ASSERT_TRUE(await(repo.createOrder("BUY", "MARKET", "5", "LONG", "btc_usdt", "IOC")));
    EXPECT_EQ(state.currentOrders().size(), 1u) << "nothing reloads by itself";
    controller.updateFuturesOpenOrders();
    ASSERT_TRUE(waitFor([&] { return state.currentOrders().size() == 2; }));
    // Fills have their own pulse; the one for open orders above is not relied on to bring the
    // marks.
    controller.updateFuturesHistoryOrders();
    ASSERT_TRUE(waitFor([&] { return state.fillMarkCount() > 0; }));
    EXPECT_EQ(state.historyOrders()->front().direction, OrderDirection::buy);
    const QUrlQuery fills = sandbox().requests("/v1/future-u/trade/order-entrust/list").last().query;
    // Open orders and fills are asked for on the same path, so the state in the query is what
    // tells them apart.
    EXPECT_EQ(fills.queryItemValue("state"), "HISTORY");
    EXPECT_EQ(fills.queryItemValue("symbol"), "btc_usdt");

    // Another language: the tabs are read again and the lines and positions are loaded again with
    // their labels in it.
    const auto asked = [&](const char* path) { return sandbox().requests(path).size(); };
    const auto orderLoads = asked("/v1/future-u/trade/order-entrust/list");
    const auto positionLoads = asked("/v1/future-u/trade/position/list");
    // The spy has to exist before the language changes, because the signal is counted right after
    // that call.
    QSignalSpy tabs(&state, &MiniKlineWidgetState::periodChanged);
    texts.setLocale(AppLocale::fromName(QStringLiteral("ar")));
    EXPECT_GE(tabs.count(), 1);
    // More than before, not exactly one more: open orders and fills share the first path, so one
    // reload may add several requests to it.
    ASSERT_TRUE(waitFor([&] {
        return asked("/v1/future-u/trade/order-entrust/list") > orderLoads
               && asked("/v1/future-u/trade/position/list") > positionLoads;
    }));
    ASSERT_TRUE(waitFor([&] { return state.currentOrders().size() == 2; }));
    state.setActive(false);
    FuturesMarketConfigRepository::resetForTest();
    // The amount unit chosen above would otherwise carry over into the next test.
    resetFuturesStateForTest();
}

// A coin-margined chart shown before its contract table has landed draws its lines in plain
// contracts without a profit; when the table lands it reads the contract again: the order and the
// position in the chosen unit (100 USD a contract) and the profit at the page's price. A table of
// the other margin, or one landing while the chart is hidden, asks for nothing.
TEST_F(MiniKlineFollow, ACoinMarginedChartReadsItsContractAgainWhenItsTableLands)
{
    signIn();
    FuturesMarketConfigRepository::resetForTest();
    resetFuturesStateForTest();
    const QString symbol = "btc_usd";
    auto& engine = sandboxFuturesEngine();
    engine.setWallet(SandboxFuturesEngine::Account::Ordinary, "btc", Decimal(100));
    sandbox().tick();
    engine.syncFromSimulator(sandbox().simulator());
    ASSERT_TRUE(engine.open(SandboxFuturesEngine::Account::Ordinary, symbol, SandboxFuturesEngine::Side::Long, Decimal(100),
                            Decimal(65000), true));
    FuturesRepository::CreateOrderOptions o;
    // Half the mark price keeps the buy order resting, so there is an open order to draw.
    o.price = (engine.markPrice(symbol) * Decimal::fromString("0.5")).setScale(1, Decimal::Rounding::Down).toPlainString();
    ASSERT_TRUE(await(FuturesRepository(KlineMarketType::cType).createOrder("BUY", "LIMIT", "20", "LONG", symbol, "GTC", o)));
    futuresStateProvider(KlineMarketType::cType).updateUnitType(UnitType::amount);
    ASSERT_TRUE(FuturesMarketConfigRepository::instance().getAllMarketConfig(true).isEmpty()) << "the table is not there yet";
    const QString table = "/v1/future-c/market/v2/public/symbol/list", orderList = "/dapi/trade/order-entrust/list";
    // Holds back the table's answer until it is released below. This must be set up before the
    // chart is shown, since showing it leads to the request.
    holdNext(sandbox(), {table});

    MiniKlineMarketController controller;
    MiniKlineWidgetState state;
    KChartWidget chart;
    state.attach(&chart);
    state.setController(&controller);
    controller.changeMiniKChartSymbol(klineMarketTypeWire(KlineMarketType::cType), symbol);
    state.setActive(true);
    controller.updateNewPrice(64000);
    controller.updateMarkPrice(66000);
    // The table request must have reached the sandbox as well, or there would be nothing to
    // release.
    ASSERT_TRUE(waitFor([&] {
        return state.currentOrders().size() == 1 && state.positionCount() == 1 && sandbox().requests(table).size() == 1;
    }));
    EXPECT_EQ(state.currentOrders().front().quantityText, "20");
    EXPECT_EQ(state.positions()->front().amountText, "100");
    // Both prices have been pushed already, so the missing table is what keeps the profit at zero.
    EXPECT_EQ(state.positions()->front().pnlSign, 0);

    EXPECT_EQ(sandbox().releaseHeld(table), 1);
    // The order goes from 20 contracts to 20 x 100 = 2,000 and the position from 100 to 100 x 100
    // = 10,000. The long from 65000 gains at the mark price of 66000.
    ASSERT_TRUE(waitFor([&] {
        return state.currentOrders().size() == 1 && state.currentOrders().front().quantityText == "2,000"
               && state.positions()->front().pnlSign == 1;
    })) << state.currentOrders().front().quantityText.toStdString();
    EXPECT_EQ(state.positions()->front().amountText, "10,000");

    // Lets requests still under way finish, so the count taken next is a settled base.
    drainRequests();
    const auto loads = sandbox().requests(orderList).size();
    const QList<FuturesSymbolModel> coins = FuturesMarketConfigRepository::instance().getAllMarketConfig(true);
    // The other margin's table lands while the chart is shown, and its own table lands after it is
    // hidden. The single count at the end covers both cases.
    futuresStateProvider(KlineMarketType::uType).updateAllSymbolList(FuturesMarketConfigRepository::instance().getAllMarketConfig(false));
    state.setActive(false);
    futuresStateProvider(KlineMarketType::cType).updateAllSymbolList(coins);
    drainRequests();
    EXPECT_EQ(sandbox().requests(orderList).size(), loads);
    FuturesMarketConfigRepository::resetForTest();
    resetFuturesStateForTest();
}

// A page with its own book hands the best prices over; a page without one (options) lets the chart
// follow the book itself, only while shown.
TEST_F(MiniKlineFollow, WithoutABookOnItsPageTheChartFollowsTheBookForTheBestPricesWhileShown)
{
    const auto depthFollowed = [&] {
        return sandbox().subscriptions(SandboxSocketKind::SpotPublic).contains(QStringLiteral("depth_update@btc_usdt"));
    };
    MiniKlineWidgetState fed;
    fed.setSymbol("btc_usdt");
    fed.setActive(true);
    // Waiting for candles gives a wrongly started book subscription time to show up before the
    // check.
    ASSERT_TRUE(waitFor([&] { return fed.candleCount() > 0; }));
    EXPECT_FALSE(depthFollowed()) << "a page with a book of its own hands the prices over";

    MiniKlineWidgetState own;
    // Set before the chart is shown, because showing it starts the follows.
    own.setFollowDepth(true);
    own.setSymbol("btc_usdt");
    EXPECT_FALSE(depthFollowed()) << "hidden, nothing is followed";
    own.setActive(true);
    ASSERT_TRUE(waitFor([&] { return depthFollowed() && own.firstAsk() && own.firstBid() && own.candleCount() > 0; }));
    EXPECT_GT(*own.firstAsk(), *own.firstBid());
    const double close = own.candles().back().close;
    // One per cent of the close, about 650 at a price of 65000, allows for the spread but not for
    // another pair's book.
    EXPECT_NEAR(*own.firstAsk(), close, close * 0.01);
    EXPECT_NEAR(*own.firstBid(), close, close * 0.01);
    // Both charts show the same pair, yet the book followed by one must not feed the other.
    EXPECT_FALSE(fed.firstAsk().has_value());

    own.setActive(false);
    fed.setActive(false);
    ASSERT_TRUE(waitFor([&] { return !depthFollowed(); }));
}

TEST_F(MiniKlineFollow, ATapOnTheChartHandsThePriceAtThePointAtTheSymbolPrecision)
{
    MiniKlineWidgetState state;
    KChartWidget chart;
    // No window lays the chart out here, so its size is given by hand, with the main chart taking
    // the full height.
    chart.setSize(QSizeF(375, 200));
    chart.setMainChartHeight(200);
    state.attach(&chart);
    state.setSymbol("btc_usdt");
    state.setActive(true);
    ASSERT_TRUE(waitFor([&] { return state.candleCount() > 0; }));
    // Draws the chart once at the same size, so the tap near its middle meets a chart that has
    // been painted with its candles.
    chart.renderToImage(QSize(375, 200));
    QSignalSpy taps(&state, &MiniKlineWidgetState::priceTapped);
    chart.onTapUp(QPointF(180, 100));
    ASSERT_EQ(taps.size(), 1);
    const QString price = taps.at(0).at(0).toString();
    const auto config = SpotMarketConfigRepository::instance().getSpotMarketConfig("btc_usdt");
    ASSERT_TRUE(config && config->pricePrecision);
    // The part after the point is counted: "65010.50" gives "50", two digits. A precision of zero
    // gives an empty part.
    EXPECT_EQ(price.section('.', 1).size(), *config->pricePrecision) << price.toStdString();
    EXPECT_FALSE(price.contains(','));
    // The start values are chosen so that the first candle replaces both.
    double lo = 1e18, hi = 0;
    for (const auto& k : state.candles()) {
        lo = std::min(lo, k.low);
        hi = std::max(hi, k.high);
    }
    // The price scale can reach past the candles, so the tapped price gets ten per cent of room on
    // each side.
    EXPECT_GT(price.toDouble(), lo * 0.9);
    EXPECT_LT(price.toDouble(), hi * 1.1);
    state.setActive(false);
}

} // namespace

/*
 * Drives the futures trade screen end to end: prices are moved by hand in the sandbox engine, and
 * the checks read what reaches the client's state and the cards on screen. The sandbox engine is
 * the source of truth, and its pushes and replies update the notifier state, from which the
 * helpers read positions and balances. Because that path is asynchronous, most checks wait on a
 * condition rather than read at once. Each test must call openBody first, since it sets the
 * wallet, margin mode and price before the page loads. Engine, notifier and price type are reached
 * through global accessors, so a value set in one step stays for the next.
 */
#include "features/trade/futures/widgets/futures_order_entry_fixture_test.h"

#include "common/market/decimal_ext.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/pages/home/futures_page_list_state.h"
#include "features/trade/futures/widgets/dialogs/futures_adjust_margin_state.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_position_dialog_state.h"
#include "features/trade/futures/widgets/futures_buy_sell_button_state.h"
#include "features/trade/futures/widgets/futures_order_form_state.h"
#include "l10n/lt_runtime.h"

#include <QJsonObject>
#include <QQuickItem>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;
// Reads a displayed figure as a number by dropping thousands commas and plus signs, so "+1,250.5"
// becomes 1250.5. A minus sign is kept. A unit after the number is not removed, so callers cut it
// off first.
Decimal dec(const QString& t) { return StringDecimal::decimal(QString(t).remove(QLatin1Char(',')).remove(QLatin1Char('+'))); }
using Engine = SandboxFuturesEngine;

// The trade body on screen against the sandbox, one theme: what the user sees of resting orders,
// fills, margin, TP/SL and liquidation while prices are moved by hand.
class FuturesBodyFlowTest : public FuturesOrderEntryTest
{
protected:
    void TearDown() override
    {
        // The price type lives in a provider outside the fixture, so it goes back to MARK before
        // the base teardown and one test's choice cannot reach the next.
        priceTypeProvider().set(CoinSelectedPrice::MARK);
        FuturesOrderEntryTest::TearDown();
    }
    static FuturesSateNotifier& n() { return futuresStateProvider(KlineMarketType::uType); }
    static Engine& engine() { return sandboxFuturesEngine(); }
    static FuturesRepository repo() { return FuturesRepository(KlineMarketType::uType); }
    // The last price and the mark together, or the mark alone; pushed, then both books react.
    void priceTo(const Decimal& p)
    {
        // The price must be set before pushMark, because the matching there works on the sandbox's
        // current price.
        setSandboxFuturesPrice(q("btc_usdt"), p);
        pushMark(p);
    }
    void markTo(const Decimal& p)
    {
        // Only the mark changes here; a last price set earlier by priceTo stays. That lets a test
        // tell a trigger on the mark from one on the last price.
        engine().setMarkPrice(q("btc_usdt"), p);
        pushMark(p);
    }
    // Runs one price change through the sandbox in a fixed order: resting orders are matched, the
    // mark frame goes out on the public socket, then the trading step runs. Engine state can be
    // read straight after it returns, but client state needs a wait because it follows through the
    // sockets.
    void pushMark(const Decimal& p)
    {
        matchSandboxFuturesOrders(sandbox());
        sandbox().push(SandboxSocketKind::FuturesPublic, q("mark_price@btc_usdt"),
                       nlohmann::ordered_json{{"s", "btc_usdt"}, {"p", p.toString().toStdString()}, {"t", sandbox().nowMs()}});
        stepSandboxFuturesTrading(sandbox());
    }
    // Signed in with funds, btc_usdt isolated at 60000, the body on screen with its loads landed; null when it did not load.
    HomeFuturesPageListState* openBody()
    {
        signIn();
        // The fixture's token is no sandbox account: the bonus summary answers for it here.
        sandbox().addRoute("GET", q("/v1/future-u/user/grant/display"),
                           [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"currentAvailableGrant", 0}}); });
        engine().setWallet(Engine::Account::Ordinary, q("usdt"), Decimal(100000));
        // The mode is set while nothing is held, since the sandbox refuses to change it once a
        // position is open.
        engine().setIsolatedMode(q("btc_usdt"), true);
        priceTypeProvider().set(CoinSelectedPrice::MARK);
        priceTo(Decimal(60000));
        if (!page().load(q("qrc:/App/features/trade/futures/pages/home/HomeFuturesPageList.qml"), {{q("width"), 375}, {q("height"), 1600}}))
            return nullptr;
        auto* body = qobject_cast<HomeFuturesPageListState*>(page().root()->property("body").value<QObject*>());
        if (!body)
            return nullptr;
        // The tests take balances as baselines right after this, so the wait also covers the
        // balance, the leverage lists and the private socket's first frame. Without them a
        // baseline could be an empty value, or an early push could be missed.
        const bool loaded = waitFor([&] {
            return n().state().symbolM.symbol == q("btc_usdt") && body->userRepository().isFollowing()
                   && frames(SandboxSocketKind::FuturesPrivate).size() > 0 && n().state().allMarkPriceMap.contains(q("btc_usdt"))
                   && !n().state().allLeverList.isEmpty() && !n().state().symbolLeverList.isEmpty()
                   && n().state().allSymbolList.size() > 1 && !n().state().balanceM.coin.isEmpty();
        }, 8000);
        return loaded ? body : nullptr;
    }
    // Finds the btc_usdt long with a size above zero; a row of size zero counts as no position,
    // and shorts are ignored. The pointer leads into the notifier's list, so call this again after
    // every push instead of keeping the result.
    const FuturesPositionModel* held()
    {
        for (const auto& p : n().state().allPositionList) {
            if (p.symbol == q("btc_usdt") && p.positionSide == q("LONG") && dec(p.positionSize).isPositive())
                return &p;
        }
        return nullptr;
    }
    QString figure(const QString& name) { return page().find<QObject>(name)->property("value").toString(); }
    // With no card on screen this gives 999999, a figure no test expects, so a wait on a profit
    // goes on until the card exists.
    Decimal cardPnl() { return page().exists(q("positionPnl_0")) ? dec(figure(q("positionPnl_0"))) : Decimal(999999); }
    // Available falls as soon as an order holds margin, while the wallet balance moves only when
    // money is really gained or lost, such as a fee or a realised result.
    Decimal available() { return dec(n().state().balanceM.availableBalance); }
    Decimal wallet() { return dec(n().state().balanceM.walletBalance); }
    // The quantity is in contracts of 0.001, so "100" buys 0.1 btc, worth 6000 at a price of
    // 60000.
    bool marketLong(const char* qty)
    {
        return bool(await(repo().createOrder(q("BUY"), q("MARKET"), q(qty), q("LONG"), q("btc_usdt"), q("IOC"))));
    }
};

TEST_P(FuturesBodyFlowTest, ALimitLongRestsInOrdersFillsAsThePriceCrossesAndTheCardFollowsTheMark)
{
    auto* loaded = openBody();
    ASSERT_TRUE(loaded);
    auto& body = *loaded;
    const Decimal free = available(), funds = wallet();

    // 100 contracts of 0.001 at 59000, 20x: 295 of margin and 2.95 of fee held while it rests.
    FuturesRepository::CreateOrderOptions at;
    // The limit is below the opening price of 60000, so the buy rests instead of filling at once.
    at.price = q("59000");
    ASSERT_TRUE(await(repo().createOrder(q("BUY"), q("LIMIT"), q("100"), q("LONG"), q("btc_usdt"), q("GTC"), at)));
    // The order is worth 0.1 × 59000 = 5900. A twentieth is 295, and a fee of 0.05% is 2.95, which
    // together make the 297.95 held.
    ASSERT_TRUE(page().waitFor([&] { return body.orderCount() == 1 && available() == free - Decimal::fromString(q("297.95")); }))
        << available().toString().toStdString();
    ASSERT_TRUE(page().tapShown(q("futuresTradeTab_1")));
    ASSERT_TRUE(page().waitFor([&] { return page().shown(q("orderCell_0")) != nullptr; }));
    page().screenshot(shot(q("futures_flow_resting_long")));

    // The price crosses it: it leaves Orders and fills as a maker (fee 1.18); its margin leaves the balance.
    priceTo(Decimal(58900));
    ASSERT_TRUE(page().waitFor([&] { return body.orderCount() == 0 && body.positionCount() == 1 && held() != nullptr; }));
    // The fill is at the order's own limit, not at the 58900 that crossed it.
    EXPECT_EQ(dec(held()->entryPrice), Decimal(59000));
    ASSERT_TRUE(page().waitFor([&] { return wallet() == funds - Decimal::fromString(q("1.18")); })) << wallet().toString().toStdString();
    // The maker fee is 5900 × 0.02% = 1.18, so 295 + 1.18 = 296.18 stays out of the available
    // balance and 1.77 of the held fee comes back. The open loss of 10 at a mark of 58900 is not
    // taken from it. No wait is needed, as both figures come from the same balance model.
    EXPECT_EQ(available(), free - Decimal::fromString(q("296.18")));
    ASSERT_TRUE(page().tapShown(q("futuresTradeTab_0")));
    ASSERT_TRUE(page().waitFor([&] { return page().shown(q("positionCard_0")) != nullptr; }));

    // The card's profit follows the mark.
    markTo(Decimal(59500));
    // 0.1 × (59500 − 59000) = 50, and at 58800 the same sum gives −20.
    EXPECT_TRUE(page().waitFor([&] { return cardPnl() == Decimal(50); })) << figure(q("positionPnl_0")).toStdString();
    markTo(Decimal(58800));
    EXPECT_TRUE(page().waitFor([&] { return cardPnl() == Decimal(-20); })) << figure(q("positionPnl_0")).toStdString();
    page().screenshot(shot(q("futures_flow_filled_long")));

    // The margin mode cannot change while the position is held: said, and nothing moves.
    SwitchMarginModeSheetController::setCloseHook([] {});
    SwitchMarginModeSheetController sheet(KlineMarketType::uType, LongShortDirection::LONG, *held(), n().state().symbolM);
    EXPECT_FALSE(await(sheet.fetchUpdate(LeverageType::CROSS)));
    EXPECT_TRUE(warned(LtRuntime::textByKey(q("futures_cannot_modify_ptype"))));
    EXPECT_TRUE(sandbox().requests(q("/v1/future-u/trade/position/change-type")).isEmpty());
    // Starts as true so that only a real refusal clears it; an empty answer and a thrown error
    // both count as refused.
    bool switched = true;
    try {
        switched = await(repo().updatePositionType(q("LONG"), q("CROSSED"), q("btc_usdt"))).has_value();
    } catch (const std::exception&) {
        switched = false;
    }
    EXPECT_FALSE(switched) << "the sandbox refuses it too";
    EXPECT_TRUE(engine().isolatedMode(q("btc_usdt")));
    EXPECT_EQ(held()->positionType, q("ISOLATED"));

    // A mark past the liquidation price the card shows liquidates it: the card goes, the margin leaves the wallet.
    const Decimal liq = dec(figure(q("positionLiq_0")));
    // Margin and wallet are read before the mark moves, because the position is gone from the list
    // afterwards.
    const Decimal margin = dec(held()->isolatedMargin), before = wallet();
    // A long is liquidated by a falling mark, so 50 above the limit must leave it open and 10
    // below must close it. The engine is asked directly, since a position that stays gives no
    // change to wait for.
    markTo(liq + Decimal(50));
    EXPECT_TRUE(engine().position(Engine::Account::Ordinary, q("btc_usdt"), Engine::Side::Long)) << "short of the liquidation price it stands";
    markTo(liq - Decimal(10));
    ASSERT_TRUE(page().waitFor([&] { return !held() && body.positionCount() == 0 && !page().exists(q("positionCard_0")); }));
    // The loss stops at the isolated margin: the wallet falls by exactly that amount, and the rest
    // of the funds are untouched.
    EXPECT_TRUE(page().waitFor([&] { return wallet() == before - margin; })) << wallet().toString().toStdString();
}

TEST_P(FuturesBodyFlowTest, MarginLeavesUpToTheRemovableMaximumAndNoMore)
{
    ASSERT_TRUE(openBody());
    ASSERT_TRUE(marketLong("100"));
    ASSERT_TRUE(page().waitFor([&] { return held() != nullptr; }));
    const Decimal start = dec(held()->isolatedMargin);

    FuturesAdjustMarginDialogState add;
    // No tab is selected, so the sheet works on its starting side, which adds margin.
    add.setup(KlineMarketType::uType, *held());
    await(add.loadBalance());
    add.editAmount(q("30"));
    ASSERT_TRUE(await(add.fetchModifyMargin()));
    // The push must land before the next sheet is set up, as that sheet takes the position from
    // the client's state and would otherwise offer too little.
    ASSERT_TRUE(page().waitFor([&] { return dec(held()->isolatedMargin) == start + Decimal(30); }));

    // The whole of what the sheet offers may leave; the sandbox then refuses any more.
    FuturesAdjustMarginDialogState reduce;
    reduce.setup(KlineMarketType::uType, *held());
    // Tab 1 is the reducing side, and the slider at 100 fills in the largest amount the sheet
    // offers.
    reduce.selectTab(1);
    reduce.sliderMoved(100);
    const Decimal most = dec(reduce.amount());
    ASSERT_TRUE(most.isPositive());
    ASSERT_TRUE(await(reduce.fetchModifyMargin()));
    ASSERT_TRUE(page().waitFor([&] { return dec(held()->isolatedMargin) == start + Decimal(30) - most; }));
    const Engine::Position* p = engine().position(Engine::Account::Ordinary, q("btc_usdt"), Engine::Side::Long);
    ASSERT_TRUE(p);
    // One hundredth above the engine's own limit, later rounded up to two decimals so that
    // rounding cannot bring it back within the limit: 0.004 removable gives 0.014, sent as 0.02.
    const Decimal over = engine().removableMargin(*p) + Decimal::fromString(q("0.01"));
    // Stays empty if the request throws, so an error and a negative answer both read as refused.
    std::optional<bool> answer;
    try {
        answer = await(repo().modifyMargin(over.setScale(2, Decimal::Rounding::Up).toPlainString(), q("LONG"), q("btc_usdt"), q("SUB")));
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(answer.value_or(false));
    EXPECT_EQ(dec(held()->isolatedMargin), start + Decimal(30) - most);

    // The sheet itself never asks for more than it offers.
    FuturesAdjustMarginDialogState again;
    again.setup(KlineMarketType::uType, *held());
    again.selectTab(1);
    // Far more than is left after the maximum was taken out; the amount the sheet keeps must come
    // down to what the engine still allows.
    again.editAmount(q("50"));
    EXPECT_FALSE(dec(again.amount()) > engine().removableMargin(*p)) << again.amount().toStdString();
}

TEST_P(FuturesBodyFlowTest, APositionTakeProfitAtTheLastPriceWaitsForTheLastPrice)
{
    auto* loaded = openBody();
    ASSERT_TRUE(loaded);
    auto& body = *loaded;
    ASSERT_TRUE(marketLong("100"));
    ASSERT_TRUE(page().waitFor([&] { return held() && body.positionCount() == 1; }));
    // The opening fee's balance push may land after the position's.
    ASSERT_TRUE(page().waitFor([&] { return wallet() == engine().wallet(Engine::Account::Ordinary, q("usdt")); }));
    const Decimal funds = wallet();
    // The fill's own price (under load the book may have moved from 60000 when it filled).
    const Decimal entry = dec(held()->entryPrice);

    // The dialog is not handed the trigger price: it takes the 61000 and the price type from this
    // shared slot, so the slot must be filled before fetchCreate.
    auto& slot = stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::all);
    slot.set(FuturesStopPLState{}.copyWith({.priceType = CoinSelectedPrice::NEW, .pTriggerPrice = q("61000")}));
    FuturesStopPLSettingsPositionDialogState tpsl;
    tpsl.setup(KlineMarketType::uType, *held());
    ASSERT_TRUE(await(tpsl.fetchCreate()));
    ASSERT_TRUE(page().waitFor([&] { return n().state().allStopPLEntrustList.size() == 1 && !held()->profitId.isEmpty(); }));
    EXPECT_EQ(held()->triggerPriceType, q("LATEST_PRICE"));

    // The mark passes the 61000 trigger while the last price stays where it was, so a take profit
    // tied to the last price must not fire.
    markTo(Decimal(61500));
    EXPECT_TRUE(engine().position(Engine::Account::Ordinary, q("btc_usdt"), Engine::Side::Long)) << "the mark does not fire it";
    priceTo(Decimal(61200));
    ASSERT_TRUE(page().waitFor([&] { return !held() && body.positionCount() == 0 && n().state().allStopPLEntrustList.isEmpty(); }));
    // Closed at the last price: 0.1 × (61200 − entry), 120 from 60000.
    const Decimal profit = (Decimal(61200) - entry) * Decimal::fromString(q("0.1"));
    // The baseline already has the opening fee taken out, and the close is expected to add the
    // profit alone, with no closing fee.
    EXPECT_TRUE(page().waitFor([&] { return wallet() == funds + profit; }))
        << wallet().toString().toStdString() << " from " << funds.toString().toStdString() << " entered at "
        << entry.toString().toStdString();
}

// A fill while the user socket is down is never pushed: once it is back, the body reads its orders,
// positions and balance again instead of showing the order still resting.
TEST_P(FuturesBodyFlowTest, AFillWhileTheUserSocketIsDownShowsOnceItIsBack)
{
    auto* loaded = openBody();
    ASSERT_TRUE(loaded);
    auto& body = *loaded;
    FuturesRepository::CreateOrderOptions at;
    at.price = q("59000");
    ASSERT_TRUE(await(repo().createOrder(q("BUY"), q("LIMIT"), q("100"), q("LONG"), q("btc_usdt"), q("GTC"), at)));
    ASSERT_TRUE(page().waitFor([&] { return body.orderCount() == 1 && body.positionCount() == 0; }));

    auto& user = web_socket::FuturesWsManager::userManager();
    sandbox().closeSockets(SandboxSocketKind::FuturesPrivate);
    // The client must have noticed the drop before the price moves, or the fill could happen while
    // it still counts as connected.
    ASSERT_TRUE(waitFor([&] { return !connected(user); }));
    priceTo(Decimal(58900));
    ASSERT_TRUE(engine().position(Engine::Account::Ordinary, q("btc_usdt"), Engine::Side::Long)) << "filled meanwhile";
    // Taken from the engine, because the client's balance is out of date while its socket is down.
    const Decimal funds = engine().wallet(Engine::Account::Ordinary, q("usdt"));

    // Moves time on by the reconnect interval, so that the client's next attempt becomes due.
    advance(web_socket::AppWebSocket::reconnectIntervalMs);
    EXPECT_TRUE(page().waitFor([&] { return body.orderCount() == 0 && body.positionCount() == 1 && held() != nullptr; }))
        << body.orderCount() << " orders, " << body.positionCount() << " positions";
    EXPECT_TRUE(page().waitFor([&] { return wallet() == funds; })) << wallet().toString().toStdString();
    EXPECT_EQ(user.count(q("sravu_user")), 1) << "read again, not subscribed again";
}

// A new leverage shows at once in the form's header and in the next sheet, with no other page visited.
TEST_P(FuturesBodyFlowTest, ANewLeverageShowsInTheHeaderAndTheNextSheetAtOnce)
{
    ASSERT_TRUE(openBody());
    FuturesTradeFormStackWidgetState form;
    const auto label = [&] { return form.texts().value(q("leverLong")).toString(); };
    const qint64 before = FuturesSateNotifierEx::getLeverage(n().state(), LongShortDirection::LONG);
    // Picks a value that differs from the current leverage, so 20 leads to 7 and 7 leads to 8.
    // Otherwise the label check could pass without any change.
    const int wanted = before == 7 ? 8 : 7;
    ASSERT_FALSE(label().startsWith(QString::number(wanted) + u'X')) << label().toStdString();
    SwitchLeverSheetController sheet(KlineMarketType::uType, LongShortDirection::LONG, std::nullopt, n().state().symbolM);
    // The brackets load asynchronously, and the new value is entered only once the sheet has its
    // own.
    ASSERT_TRUE(page().waitFor([&] { return sheet.hasOwnBrackets(); }));
    sheet.updateLeverValue(wanted);
    ASSERT_TRUE(await(sheet.fetchUpdate()));
    EXPECT_TRUE(page().waitFor([&] { return label().startsWith(QString::number(wanted) + u'X'); })) << label().toStdString();
    SwitchLeverSheetController next(KlineMarketType::uType, LongShortDirection::LONG, std::nullopt, n().state().symbolM);
    EXPECT_EQ(next.leverage(), wanted);
}

// The estimate before a 20x isolated short: about a twentieth above the price, less the maintenance share.
TEST_P(FuturesBodyFlowTest, AnIsolatedShortsEstimatedLiquidationSitsAboutOneTwentiethAboveThePrice)
{
    auto* body = openBody();
    ASSERT_TRUE(body);
    for (const auto side : {Engine::Side::Long, Engine::Side::Short})
        engine().setLeverage(Engine::Account::Ordinary, q("btc_usdt"), side, 20);
    // The leverage was changed in the engine behind the client's back, so a refresh is needed to
    // bring it into the state the estimate uses.
    body->onRefresh();
    ASSERT_TRUE(page().waitFor([&] { return FuturesSateNotifierEx::getLeverage(n().state(), LongShortDirection::SHORT) == 20; }));
    const Decimal last = dec(n().state().tickerM.c);
    ASSERT_TRUE(last.isPositive());
    for (const UnitType unit : {UnitType::nominalValue, UnitType::costValue, UnitType::cont}) {
        await(chooseFuturesUnit(KlineMarketType::uType, unit));
        // The three inputs describe orders of similar size: 1000 of value, 50 of cost at 20x for
        // 1000, and 15 contracts for 0.015 btc, or 900 at 60000.
        const QString typed = unit == UnitType::cont ? q("15") : unit == UnitType::costValue ? q("50") : q("1000");
        for (const auto type : {FuturesOrderType::MARKET, FuturesOrderType::LIMIT}) {
            n().apply({.orderType = type, .priceInputValue = n().state().tickerM.c, .countInputValue = typed});
            const QString liq = FuturesBuySellButtonWidgetState::rowsOf(n().state(), KlineMarketType::uType, true).value(q("liqShort")).toString();
            // The row holds the number followed by a space and more text, so only the part before
            // the first space is parsed.
            const Decimal l = dec(liq.section(u' ', 0, 0));
            // At 60000 a twentieth above is 63000, and the maintenance share pulls the estimate
            // below that. The accepted band runs from 61200 to 63600, both ends excluded.
            EXPECT_TRUE(l > last * Decimal::fromString(q("1.02")) && l < last * Decimal::fromString(q("1.06")))
                << int(unit) << ' ' << int(type) << ' ' << liq.toStdString() << " at " << last.toString().toStdString();
        }
    }
}

// Each test runs once, under the light theme, with the theme's name as the suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(Light, FuturesBodyFlowTest, ::testing::Values(PageTheme::Light),
                         [](const auto& info) { return pageThemeName(info.param).toStdString(); });
} // namespace

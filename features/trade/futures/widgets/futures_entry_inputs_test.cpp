/*
 * Checks the entry inputs at two levels. Plain tests call the static text, row and summary
 * functions directly, while the parameterised ones sign in against the sandbox back end, drive
 * state objects or loaded QML widgets, and then compare the futures state, the shown items and the
 * request bodies received. The screen tests share one fixture, whose helpers give prices relative
 * to the last price, collect sent requests and load a widget at its own size. State, local store
 * and shared hint carry over from step to step within a test, so the order of its steps matters.
 */
#include "common/market/decimal_ext.h"
#include "common/utils/local_data_store.h"
#include "common/widgets/common_snack_bar.h"
#include "common/theme/screen_util.h"
#include "common/widgets/tag_debouncer.h"
#include "common/service/event_bus.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_home_loader.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/widgets/dialogs/switch_margin_mode_sheet_controller.h"
#include "features/trade/futures/widgets/futures_entry_inputs.h"
#include "features/trade/futures/widgets/futures_order_confirm_answer_test.h"
#include "features/trade/futures/widgets/futures_order_entry_fixture_test.h"
#include "features/trade/futures/widgets/futures_order_events.h"
#include "features/trade/futures/widgets/futures_order_form_state.h"
#include "features/trade/futures/widgets/futures_request_fields_test.h"
#include "features/trade/futures/widgets/futures_stop_profit_loss_state.h"
#include "features/trade/futures/widgets/futures_unit_sheet.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_orders.h"

#include <QFont>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QUrlQuery>

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Runs each text through the same chain as the field: clamped while typing, bounded on leaving,
// then put into stored form. The empty text shows the difference between the steps: typing leaves
// it empty, leaving turns it into "0.1", and storing adds nothing because a decimal is already
// there.
TEST(FuturesEntryInputRules, ActivationPriceBoundsAndStoredForm)
{
    const struct { const char* typed; const char* shown; const char* blurred; const char* stored; } cases[] = {
        {"", "", "0.1", "0.1"},
        {"0.05", "0.05", "0.1", "0.1"},
        {"2000000", "1000000", "1000000", "1000000.0"},
        {"999999.5", "999999.5", "999999.5", "999999.5"},
        {"65000", "65000", "65000", "65000.0"},
    };
    for (const auto& c : cases) {
        const QString shown = FuturesActivatePriceViewState::clampTyped(QString::fromLatin1(c.typed));
        EXPECT_EQ(shown, QLatin1String(c.shown)) << c.typed;
        const QString blurred = FuturesActivatePriceViewState::boundedOnBlur(shown);
        EXPECT_EQ(blurred, QLatin1String(c.blurred)) << c.typed;
        EXPECT_EQ(FuturesActivatePriceViewState::stateValueOf(blurred), QLatin1String(c.stored)) << c.typed;
    }
    // Storing does no bounding of its own: text without a number becomes zero, written "0.0". In
    // the view, boundedOnBlur() runs before it and turns such text into "0.1".
    EXPECT_EQ(FuturesActivatePriceViewState::stateValueOf(QStringLiteral("abc")), QStringLiteral("0.0"));
}

// Covers three pure functions that need no screen: the rows of the strategy sheet, the local-store
// key of the TP/SL box, and the summary lines of advanced TP/SL settings.
TEST(FuturesEntryInputRules, SheetRowsBoxKeysAndTheAdvancedSummary)
{
    const QStringList names{"GTC", "IOC", "FOK"};
    // Counts the marked rows instead of looking at one, so a second marked row would fail the test
    // as well.
    auto marked = [&](int selected) {
        int count = 0;
        for (const QVariant& r : strategyRows(names, selected, {"a", "b", "c"}))
            count += r.toMap().value("selected").toBool();
        return count;
    };
    EXPECT_EQ(marked(1), 1);
    EXPECT_EQ(marked(7), 0) << "a position outside the list marks no row";

    // The box choice has a key per market kind. The kinds in the loop have none, and the function
    // says so with an empty optional instead of a shared fallback key.
    EXPECT_EQ(futuresTpSlBoxKey(KlineMarketType::uType), QStringLiteral("kFuturesTpSlBoxChooseUType"));
    EXPECT_EQ(futuresTpSlBoxKey(KlineMarketType::simCType), QStringLiteral("kFuturesTpSlBoxChooseSimCType"));
    for (auto k : {KlineMarketType::deUType, KlineMarketType::forceType, KlineMarketType::deCType})
        EXPECT_FALSE(futuresTpSlBoxKey(k).has_value()) << int(k);

    // One decimal of price precision shapes both figures: the trigger 70000 gains a decimal and
    // reads "70,000.0", and the order price 69990.25 is rounded to "69,990.3".
    FuturesSymbolModel btc;
    btc.pricePrecision = 1;
    FuturesStopPLState slot;
    slot.isHighSettings = true;
    slot.priceType = CoinSelectedPrice::NEW;
    slot.pTriggerPrice = QStringLiteral("70000");
    slot.isProfitDelegateMarket = false;
    slot.pDelegatePrice = QStringLiteral("69990.25");
    QVariantList lines = FuturesStopProfitLossWidgetState::summaryOf(slot, btc);
    ASSERT_EQ(lines.size(), 2) << "a TP trigger alone gives the two TP lines";
    EXPECT_EQ(lines[0].toMap().value("value").toString(), QStringLiteral("Latest 70,000.0"));
    EXPECT_EQ(lines[1].toMap().value("value").toString(), QStringLiteral("69,990.3"));
    // A stop-loss trigger adds two more lines. No stop-loss order price was set in the slot, and
    // its execution line reads "Market".
    slot.lTriggerPrice = QStringLiteral("60000");
    lines = FuturesStopProfitLossWidgetState::summaryOf(slot, btc);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3].toMap().value("value").toString(), QStringLiteral("Market"));
}

// The dormant order types and the entry inputs against the sandbox: signed in with 10000 USDT on btc_usdt.
class FuturesEntryInputsScreen : public FuturesOrderEntryTest
{
protected:
    // A price at a whole-number distance from the last one, cut down to one decimal: with a last
    // price of 64000.57, near(-400) is "63600.5". The tests use offsets because trigger kinds and
    // take-profit checks depend on which side of the last price a figure lies.
    QString near(int offset) { return (last() + Decimal(offset)).setScale(1, Decimal::Rounding::Down).toString(); }
    // Gives the parsed fields of all requests to one trade path so far. Callers that take last()
    // must first make sure an order went through, since last() needs a list that is not empty.
    QList<QUrlQuery> sent(const char* path)
    {
        QList<QUrlQuery> out;
        for (const auto& r : sandbox().requests(QStringLiteral("/v1/future-u/trade") + QLatin1String(path)))
            out << requestFieldsForTest(r.body);
        return out;
    }

    /// A widget of the trade body at its own size, on the body's background.
    QObject* loadWidget(const QString& qml, const QVariantMap& properties)
    {
        PageLoadOptions o;
        o.fillWindow = false;
        QObject* root = page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/") + qml, properties, o);
        // The window is tested for null because a failed load may leave none; callers then fail on
        // the returned root. The colour gives the screenshots the backdrop the widget has inside
        // the trade body.
        if (page().window())
            page().window()->setColor(AppThemeData::instance().currentColors()->bgCommonPrimary());
        return root;
    }
};

// Places trigger, trailing and post-only orders one after another through a form state without
// QML, and reads each request body as the sandbox received it. TP/SL is switched on for the first
// two types to prove that it stays out of their bodies.
TEST_P(FuturesEntryInputsScreen, DormantTypesSendTheirOwnBodiesPerSide)
{
    auto& n = ready();
    int refreshes = 0;
    // The hook counts how often the form asks for the body to be reloaded: the count must still be
    // 0 after all trigger and trailing orders, and 1 after the post-only one.
    FuturesTradeFormStackWidgetState::setHooks({.refresh = [&](KlineMarketType) { ++refreshes; }});
    // Each order is tapped, confirmed on its sheet and taken by the back end.
    FuturesOrderConfirmAnswer sheets;
    int placed = 0;
    // Declared after the counter it captures, so the subscription is destroyed first and cannot
    // call into a dead variable.
    const Subscription placedEvents = eventBus().on<FuturesOrderNotification>([&](const FuturesOrderNotification&) { ++placed; });
    // True when exactly one more confirmation sheet was shown and exactly one more placed event
    // arrived. Both counts are taken before the tap, because the order may be through by the time
    // the awaited call returns.
    const auto place = [&](FuturesTradeFormStackWidgetState& on, bool buy) {
        const int before = placed, asked = sheets.shown();
        await(on.onTapAddOrder(buy));
        // The placed event is delivered after the answer.
        return sheets.shown() == asked + 1 && waitFor([&] { return placed == before + 1; });
    };
    // Placing keeps the quantity, so one typed quantity serves every request below.
    await(LocalDataStore::setBool(QStringLiteral("kContinuouslyPlacingOrdersIsOn"), true));
    FuturesTradeFormStackWidgetState form;
    form.editCount(QStringLiteral("0.01"));
    // TP/SL stays off these requests even when switched on.
    n.updateIsEnabledProfitLoss(true);
    // A reference to the provider itself: calling it reads the current slot and assigning to it
    // writes the slot. A copy would leave the form with the old take-profit.
    auto& slot = stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::order);
    slot = slot().copyWith({.pTriggerNormalPrice = near(3000)});

    // Trigger orders: the kind from side, execution and trigger against the last price.
    n.updateOrderType(FuturesOrderType::TRIGGER);
    n.updatePriceType(CoinSelectedPrice::MARK);
    // A buy triggered below the last price is a take-profit kind and above it a stop kind; for a
    // sell it is the other way round. So the buy at -400 gives TAKE_PROFIT and the sell at -400
    // gives STOP. Market execution adds _MARKET to the kind and goes out as IOC, a limit as GTC.
    const struct { bool buy, market; int offset; const char* kind; const char* tif; } plans[] = {
        {true, true, -400, "TAKE_PROFIT_MARKET", "IOC"}, {true, true, 400, "STOP_MARKET", "IOC"},
        {false, true, 400, "TAKE_PROFIT_MARKET", "IOC"}, {true, false, -400, "TAKE_PROFIT", "GTC"},
        {false, false, -400, "STOP", "GTC"},
    };
    // Worked out once and kept, since the check after the loop expects this very string back from
    // the form.
    const QString limitPrice = near(-450);
    for (const auto& c : plans) {
        // togglePlanMarket() flips the current choice, so it is called only when the state differs
        // from what the case needs.
        if (n.state().isPlanMarketPrice != c.market)
            form.togglePlanMarket();
        if (!c.market)
            form.editPrice(limitPrice);
        // The same string is typed and expected, so a move of the last price between the two
        // cannot disturb the comparison.
        const QString trigger = near(c.offset);
        form.editTrigger(trigger);
        ASSERT_TRUE(place(form, c.buy)) << c.kind;
        const QUrlQuery b = sent("/entrust/create-plan").last();
        EXPECT_EQ(b.queryItemValue("entrustType"), QLatin1String(c.kind));
        EXPECT_EQ(b.queryItemValue("timeInForce"), QLatin1String(c.tif));
        EXPECT_EQ(b.queryItemValue("orderSide"), c.buy ? "BUY" : "SELL");
        EXPECT_EQ(b.queryItemValue("positionSide"), c.buy ? "LONG" : "SHORT");
        EXPECT_EQ(b.queryItemValue("stopPrice"), trigger);
        EXPECT_EQ(b.queryItemValue("triggerPriceType"), "MARK_PRICE");
        // The back end takes contracts, not coins: the typed 0.01 BTC at 0.001 BTC per contract
        // makes 10.
        EXPECT_EQ(b.queryItemValue("origQty"), "10");
        EXPECT_EQ(b.hasQueryItem("price"), !c.market) << c.kind;
        if (!c.market) {
            EXPECT_EQ(b.queryItemValue("price"), limitPrice);
        }
        // The take-profit in the slot is set and TP/SL is enabled, yet the field must be absent
        // here.
        EXPECT_FALSE(b.hasQueryItem("triggerProfitPrice"));
    }
    // Market execution hides the limit price without forgetting it.
    form.togglePlanMarket();
    // The last case ran with limit execution, so one flip leads to market and the next one back to
    // the limit price.
    EXPECT_TRUE(n.state().isPlanMarketPrice);
    EXPECT_EQ(form.priceText(), QString());
    form.togglePlanMarket();
    EXPECT_EQ(form.priceText(), limitPrice);

    // Trailing orders: callback kind and value, margin mode, activation price only when set.
    n.updateOrderType(FuturesOrderType::TRACKING);
    n.updateActivationPriceType(CoinSelectedPrice::INDEX);
    // Typed figures go out as plain decimals without trailing fraction zeros.
    const struct { FuturesTrackType type; const char* value; const char* activation; bool buy; const char* callback;
                   const char* sentValue; const char* sentActivation; } tracks[] = {
        {FuturesTrackType::ratio, "0.015", "", true, "PROPORTION", "0.015", ""},
        {FuturesTrackType::distance, "50", "0", false, "FIXED", "50", ""},
        {FuturesTrackType::distance, "25.5", "61000.5", true, "FIXED", "25.5", "61000.5"},
        {FuturesTrackType::distance, "25.50", "65000.10", true, "FIXED", "25.5", "65000.1"},
        {FuturesTrackType::ratio, "0.0150", "61000.000", false, "PROPORTION", "0.015", "61000"},
        {FuturesTrackType::distance, "30", "0.00", true, "FIXED", "30", ""},
    };
    // The state is filled directly for each row, without the activation-price view, so the stored
    // text reaches the request without the view's bounds: "61000.000" is sent as "61000", which
    // the view would not have stored in that form.
    for (const auto& c : tracks) {
        // A take-profit the form lets through for the side: beyond the price the way the side gains.
        slot = slot().copyWith({.pTriggerNormalPrice = near(c.buy ? 3000 : -3000)});
        n.rx().update([&](FuturesState& s) { s.trackType = c.type; });
        n.updateCallbackVal(QString::fromLatin1(c.value));
        n.updateActivationPrice(QString::fromLatin1(c.activation));
        ASSERT_TRUE(place(form, c.buy)) << c.value;
        const QUrlQuery b = sent("/entrust/create-track").last();
        EXPECT_EQ(b.queryItemValue("callback"), QLatin1String(c.callback));
        EXPECT_EQ(b.queryItemValue("callbackVal"), QLatin1String(c.sentValue)) << c.value;
        EXPECT_EQ(b.queryItemValue("positionType"), "CROSSED");
        // Trailing orders take their price kind from the activation price type. The trigger kind
        // set to MARK further up still stands in the state and must not show here.
        EXPECT_EQ(b.queryItemValue("triggerPriceType"), "INDEX_PRICE");
        EXPECT_EQ(b.queryItemValue("orderSide"), c.buy ? "BUY" : "SELL");
        // An empty text, "0" and "0.00" all read as zero and mean that no activation price is set,
        // so the field must be left out, not sent as zero.
        const bool withActivation = !Decimal::fromString(c.activation).isZero();
        EXPECT_EQ(b.hasQueryItem("activationPrice"), withActivation) << c.activation;
        if (withActivation) {
            EXPECT_EQ(b.queryItemValue("activationPrice"), QLatin1String(c.sentActivation)) << c.activation;
        }
        EXPECT_FALSE(b.hasQueryItem("triggerProfitPrice"));
    }
    EXPECT_EQ(refreshes, 0) << "trigger and trailing orders do not refresh the body";

    // Post-only goes out as a limit order that must rest.
    n.updateOrderType(FuturesOrderType::POST_ONLY);
    // TP/SL is switched off because a limit order, unlike the two types before, can carry it.
    n.updateIsEnabledProfitLoss(false);
    // A buy 600 below the last price can rest in the book. Post-only demands that, as an order
    // that would fill at once is refused.
    form.editPrice(near(-600));
    ASSERT_TRUE(place(form, true));
    const QUrlQuery p = sent("/order/create").last();
    EXPECT_EQ(p.queryItemValue("orderType"), "LIMIT");
    EXPECT_EQ(p.queryItemValue("timeInForce"), "GTX");
    EXPECT_EQ(p.queryItemValue("price"), near(-600));
    EXPECT_EQ(refreshes, 1);

    // The checks of a trailing order: its callback first.
    n.updateOrderType(FuturesOrderType::TRACKING);
    n.updateCallbackVal(QString());
    n.rx().update([](FuturesState& s) { s.trackType = FuturesTrackType::ratio; });
    // The count is compared instead of the list being empty, because the trailing orders above
    // have already filled it.
    const int before = sent("/entrust/create-track").size();
    // Called directly and not through place(), which waits for a sheet and a placed event that a
    // refused order does not bring.
    await(form.onTapAddOrder(true));
    EXPECT_TRUE(warned(QStringLiteral("Enter the percentage retracement to trigger the trailing stop.")));
    EXPECT_EQ(sent("/entrust/create-track").size(), before);
}

// Follows one loaded form through changes of order type made in the state, and checks which inputs
// come and go. The second half drives the activation-price view that the QML itself created, so
// its subscriptions are tested along with its methods.
TEST_P(FuturesEntryInputsScreen, TheFormShowsTheTriggerAndTrailingInputsWhenTheStateHoldsThem)
{
    auto& n = ready();
    n.updateOrderType(FuturesOrderType::TRIGGER);
    n.updateTriggerPriceInputValue(near(-200));
    ASSERT_TRUE(loadWidget(QStringLiteral("FuturesTradeFormStackWidget.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("width"), 220}}));
    // The QML root owns this object. The test asserts it before use, because a property of another
    // type would give a null pointer.
    auto* form = page().root()->property("form").value<FuturesTradeFormStackWidgetState*>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(page().shown("futuresTriggerPrice"));
    EXPECT_TRUE(page().shown("futuresPlanMarketField")) << "market execution at first";
    EXPECT_FALSE(page().shown("futuresPrice"));
    EXPECT_FALSE(page().shown("futuresTpSl")) << "TP/SL rides on limit and market orders only";
    EXPECT_EQ(page().text("futuresCountInputLabel"), QStringLiteral("Quantity"));
    // A real tap on the button, so the path from QML through the form to the state is covered too.
    page().tap("futuresPlanMarketButton");
    EXPECT_TRUE(page().waitFor([&] { return page().shown("futuresPlanPrice"); }));
    EXPECT_FALSE(n.state().isPlanMarketPrice);
    page().screenshot(shot("futures_form_trigger"));

    // Trailing: no price area, the activation box below the order block.
    n.updateOrderType(FuturesOrderType::TRACKING);
    // The box appears some time after the state change, so its visibility is waited for before the
    // view is looked up through it.
    ASSERT_TRUE(page().waitFor([&] { return page().shown("futuresActivatePrice"); }));
    EXPECT_FALSE(page().shown("futuresTriggerArea"));
    auto* view = page().find<QObject>("futuresActivatePrice")->property("view").value<FuturesActivatePriceViewState*>();
    ASSERT_TRUE(view);
    // Switching on through the view writes the selection to the state at once, while the input
    // that depends on it is built later and has to be waited for.
    view->toggle();
    EXPECT_TRUE(n.state().isSelectedActivatePrice);
    ASSERT_TRUE(page().waitFor([&] { return page().shown("futuresActivatePriceInput"); }));
    view->edit(QStringLiteral("2000000"));
    EXPECT_EQ(view->text(), QStringLiteral("1000000")) << "a million or more at once";
    // Until this call the state does not have the typed price; leaving the field writes it with
    // its added decimal.
    view->focusChanged(false);
    EXPECT_EQ(n.state().activationPrice, QStringLiteral("1000000.0"));
    view->pickKind(0);
    EXPECT_EQ(n.state().activationPriceType, CoinSelectedPrice::NEW) << "the first row reads Latest and sets it";
    EXPECT_EQ(view->kindIndex(), 0);
    page().screenshot(shot("futures_form_tracking"));

    // Another contract empties the text but keeps the box; another order type clears the box.
    FuturesSymbolModel eth = n.state().symbolM;
    // Changing only the symbol in a copy of the current contract is enough, because the view
    // compares symbols to recognise another contract.
    eth.symbol = QStringLiteral("eth_usdt");
    n.updateSymbol(eth);
    EXPECT_EQ(view->text(), QString());
    EXPECT_TRUE(n.state().isSelectedActivatePrice);
    n.updateOrderType(FuturesOrderType::LIMIT);
    EXPECT_FALSE(n.state().isSelectedActivatePrice);
    // The change to a limit order has left the box unselected, so the first call switches it on
    // and the second one off.
    view->toggle();
    view->toggle();
    EXPECT_EQ(n.state().activationPrice, QString()) << "switching the box off writes an empty price";
}

// Walks the TP/SL area through its life on one limit order: box on, plain inputs, one price kind,
// advanced summary, box off and on, and another contract. Each stage starts from what the stage
// before left in the shared slot.
TEST_P(FuturesEntryInputsScreen, TakeProfitAndStopLossOnEntryKeepTheirSlotKindsAndBox)
{
    auto& n = ready();
    n.updateOrderType(FuturesOrderType::LIMIT);
    ASSERT_TRUE(loadWidget(QStringLiteral("FuturesStopProfitLossWidget.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("width"), 220}}));
    auto* tpSl = page().root()->property("tpSl").value<FuturesStopProfitLossWidgetState*>();
    ASSERT_TRUE(tpSl);
    EXPECT_FALSE(page().shown("futuresTp"));
    tpSl->toggle();
    EXPECT_TRUE(n.state().isEnabledProfitLoss);
    EXPECT_TRUE(page().waitFor([&] { return page().shown("futuresTp") && page().shown("futuresSl"); }));
    // The choice is written to the local store asynchronously, so the test polls until it arrives.
    // It is stored under the key that futuresTpSlBoxKey() gives for this market.
    EXPECT_TRUE(waitFor([&] { return await(LocalDataStore::getBool(QStringLiteral("kFuturesTpSlBoxChooseUType"))) == true; }));

    // Leaving an input raises it to the tick (0.01 for btc_usdt).
    tpSl->editTp(QStringLiteral("65000.123"));
    tpSl->tpFocusChanged(false);
    const auto& slot = stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::order);
    // Rounded up to the next multiple of the tick: 65000.123 becomes 65000.13, where rounding to
    // the nearest would give 65000.12.
    EXPECT_EQ(slot().pTriggerNormalPrice, QStringLiteral("65000.13"));
    tpSl->editSl(QStringLiteral("60000"));

    // One kind for both inputs.
    QList<int> chosen;
    // Serves as the connection's context. It is declared after the list and so destroyed before
    // it, which cuts the connection while the list is still alive.
    QObject scope;
    QObject::connect(tpSl, &FuturesStopProfitLossWidgetState::priceKindsChosen, &scope, [&](int tp, int sl) { chosen << tp << sl; });
    tpSl->applyKind(1);
    EXPECT_EQ(chosen, (QList<int>{1, 1}));
    EXPECT_EQ(slot().priceType, CoinSelectedPrice::NEW);
    EXPECT_EQ(tpSl->tpKindTitle(), QStringLiteral("Latest Price"));
    EXPECT_EQ(tpSl->slKindTitle(), QStringLiteral("Latest Price"));
    page().screenshot(shot("futures_tpsl_on_entry"));

    // Advanced settings confirmed for the order: the summary instead of the inputs.
    stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::order) =
        slot().copyWith({.isHighSettings = true, .pTriggerPrice = QStringLiteral("70000")});
    ASSERT_TRUE(page().waitFor([&] { return page().shown("futuresTpSlSummary_short_tp_order"); }));
    EXPECT_FALSE(page().shown("futuresTp"));
    // The advanced settings hold a take-profit trigger alone. The 60000 typed into the plain
    // stop-loss input above adds no line to the summary.
    EXPECT_FALSE(page().exists("futuresTpSlSummary_short_sl_trigger"));
    page().screenshot(shot("futures_tpsl_summary"));

    // Off empties both; on again shows them empty.
    tpSl->toggle();
    EXPECT_FALSE(n.state().isEnabledProfitLoss);
    tpSl->toggle();
    EXPECT_EQ(tpSl->tpText(), QString());
    EXPECT_EQ(tpSl->slText(), QString());
    // Switching off also drops the advanced mode, so the area comes back with its plain inputs and
    // not with the summary.
    EXPECT_FALSE(tpSl->advanced());

    // A switch of contract empties the inputs.
    tpSl->editTp(QStringLiteral("1"));
    FuturesSymbolModel eth = n.state().symbolM;
    eth.symbol = QStringLiteral("eth_usdt");
    n.updateSymbol(eth);
    EXPECT_EQ(tpSl->tpText(), QString());
}

// Follows the hint from unit to unit, then answers the trigger-price and strategy sheets through
// the router, and ends by loading the small widgets for a look and a screenshot. The hint object
// is the shared one, so what one step notes is what the next step and the loaded bar see.
TEST_P(FuturesEntryInputsScreen, TheQuantityBarAndTheSmallSheets)
{
    auto& n = ready();
    auto& hint = FutruesContractInputHintModel::instance();
    // Contracts: the label names the contract size, the hint counts contracts.
    await(chooseFuturesUnit(KlineMarketType::uType, UnitType::cont));
    ASSERT_TRUE(loadWidget(QStringLiteral("FuturesTradeFormStackWidget.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("width"), 220}}));
    auto* form = page().root()->property("form").value<FuturesTradeFormStackWidgetState*>();
    ASSERT_TRUE(form);
    // The test fixes the two ends of the label: one contract on the left, 0.001 BTC on the right.
    // The unit's name between them is left open.
    EXPECT_TRUE(page().waitFor([&] {
        const QString label = page().text("futuresCountInputLabel");
        return label.startsWith(u'1') && label.endsWith(QStringLiteral("=0.001BTC"));
    }))
        << page().text("futuresCountInputLabel").toStdString();
    hint.keyboardChanged(true, true);
    EXPECT_TRUE(hint.barShown());
    // The bar is built by a Loader whose active follows barShown: its text comes after the build.
    QSignalSpy told(&hint, &FutruesContractInputHintModel::changed);
    hint.barCreated();
    // Nothing is told within the call itself, because barCreated() queues its notification. The
    // wait below runs the event loop and lets it through.
    EXPECT_EQ(told.count(), 0);
    EXPECT_TRUE(told.wait(1000));
    EXPECT_TRUE(hint.hintText().startsWith(QStringLiteral("Min. Order Qty. is "))) << hint.hintText().toStdString();
    EXPECT_TRUE(hint.hintText().endsWith(QStringLiteral(" contract(s)")));
    // A coin unit: the coin form; the price field's focus never shows it.
    await(chooseFuturesUnit(KlineMarketType::uType, UnitType::amount));
    // The hint holds a copy of the unit, so it must be noted again after each change, and before
    // barCreated(), which formats the figure for it. The text can be read straight away because
    // only the signal is queued.
    hint.note(int(KlineMarketType::uType));
    hint.barCreated();
    EXPECT_TRUE(hint.hintText().endsWith(QStringLiteral(" BTC"))) << hint.hintText().toStdString();
    // The minimum is one contract here (5 USDT of notional is less): the figure and its unit agree,
    // a coin amount in BTC and the value units in USDT.
    const Decimal oneLot = Decimal::fromString(QStringLiteral("0.001"));
    const Decimal price = Decimal::fromString(FuturesSateNotifierEx::getMathPrice(n.state(), LongShortDirection::LONG));
    // One lot of 0.001 BTC expressed in three ways. At a price of 60000 and a leverage of 10, for
    // example, it is 0.001 BTC, 60 USDT by value and 6 USDT by cost, the cost being the value
    // divided by the long side's leverage.
    const struct { UnitType unit; const char* label; Decimal figure; } units[] = {
        {UnitType::amount, "BTC", oneLot},
        {UnitType::usdtValue, "USDT", oneLot * price},
        {UnitType::usdtCost, "USDT", safeQuotient(oneLot * price, Decimal(FuturesSateNotifierEx::getLeverage(n.state(), LongShortDirection::LONG)))}};
    for (const auto& c : units) {
        await(chooseFuturesUnit(KlineMarketType::uType, c.unit));
        hint.note(int(KlineMarketType::uType));
        hint.barCreated();
        const QString text = hint.hintText();
        const QString prefix = QStringLiteral("Min. Order Qty. is "), suffix = QLatin1Char(' ') + QLatin1String(c.label);
        ASSERT_TRUE(text.startsWith(prefix) && text.endsWith(suffix)) << text.toStdString();
        // Cuts the figure out between the fixed wording and the unit. The assertion above has made
        // sure that both are there, so the lengths fit.
        const Decimal shown = Decimal::fromString(text.mid(prefix.size(), text.size() - prefix.size() - suffix.size()));
        // The shown figure is rounded up to the unit's decimals, so it may differ slightly from
        // the exact quotient.
        EXPECT_LE((shown - c.figure).abs(), Decimal::fromString(QStringLiteral("0.0001"))) << text.toStdString();
    }
    await(chooseFuturesUnit(KlineMarketType::uType, UnitType::amount));
    hint.note(int(KlineMarketType::uType));
    hint.barCreated();
    // The keyboard is up, but for another field, so the bar must go. The line after the check
    // brings it back, as done() needs a shown bar to hide.
    hint.keyboardChanged(true, false);
    EXPECT_FALSE(hint.barShown());
    hint.keyboardChanged(true, true);
    int dismissed = 0;
    QObject scope;
    QObject::connect(&hint, &FutruesContractInputHintModel::dismissKeyboard, &scope, [&] { ++dismissed; });
    hint.done();
    EXPECT_FALSE(hint.barShown());
    EXPECT_EQ(dismissed, 1);
    // Not on the coin-margined kind.
    hint.note(int(KlineMarketType::cType));
    // The wish to show is true here; it is the noted market that keeps the bar hidden.
    hint.keyboardChanged(true, true);
    EXPECT_FALSE(hint.barShown());
    // Back to the USDT-margined market with a fresh minimum, since the loaded bar is compared with
    // this text further down.
    hint.note(int(KlineMarketType::uType));
    hint.barCreated();

    // The trigger-price sheet: the chosen kind, also when it is the current one.
    n.updateOrderType(FuturesOrderType::TRIGGER);
    // The state already holds the kind that is picked first, so that round shows that choosing the
    // current kind closes the sheet and leaves the kind alone. The second round picks another one
    // and must change it.
    n.updatePriceType(CoinSelectedPrice::NEW);
    auto& router = Router::instance();
    form->tapTriggerKind();
    ASSERT_TRUE(page().waitFor([&] { return !router.stack().isEmpty() && router.stack().last().kind == RouteKind::BottomSheet; }));
    // Answers as the sheet would, with a map that holds the kind's code. Without that key the
    // answer would count as dismissed.
    router.back(QVariantMap{{QStringLiteral("code"), CoinSelectedPriceEx::toInt(CoinSelectedPrice::NEW)}});
    ASSERT_TRUE(page().waitFor([&] { return router.stack().isEmpty() || router.stack().last().kind != RouteKind::BottomSheet; }));
    EXPECT_EQ(n.state().priceType, CoinSelectedPrice::NEW);
    form->tapTriggerKind();
    ASSERT_TRUE(page().waitFor([&] { return !router.stack().isEmpty() && router.stack().last().kind == RouteKind::BottomSheet; }));
    router.back(QVariantMap{{QStringLiteral("code"), CoinSelectedPriceEx::toInt(CoinSelectedPrice::INDEX)}});
    ASSERT_TRUE(page().waitFor([&] { return n.state().priceType == CoinSelectedPrice::INDEX; }));
    EXPECT_EQ(form->triggerKindTitle(), QStringLiteral("Index"));

    // The strategy sheet: dismissed changes nothing, a row sets the strategy.
    n.updateOrderType(FuturesOrderType::LIMIT);
    form->tapStrategy();
    ASSERT_TRUE(page().waitFor([&] { return !router.stack().isEmpty() && router.stack().last().kind == RouteKind::BottomSheet; }));
    // Going back without a value is how the sheet is dismissed: the answer has no "index", so no
    // strategy is chosen.
    router.back();
    // Time is allowed to pass before the check, or it would hold simply because the answer had not
    // been handled yet.
    advance(10);
    EXPECT_EQ(n.state().strategyType, AllCoinStrategyType::gtc);
    form->tapStrategy();
    ASSERT_TRUE(page().waitFor([&] { return !router.stack().isEmpty() && router.stack().last().kind == RouteKind::BottomSheet; }));
    // Position 1 is the second strategy, IOC. The answer carries the row's position here, not a
    // code as on the trigger-price sheet.
    router.back(QVariantMap{{QStringLiteral("index"), 1}});
    ASSERT_TRUE(page().waitFor([&] { return n.state().strategyType == AllCoinStrategyType::ioc; }));

    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesContractInputHintWidget.qml"),
                            {{QStringLiteral("width"), 375}}));
    // The bar was given nothing but a width, so an equal text shows that it reads the shared
    // values.
    EXPECT_EQ(page().text("minHintText"), hint.hintText());
    {
        // The bar's look: 40 high on the input background, the hint medium 11 in the keyboard text colour
        // 14 from the left, "Completed" in its fixed cyan 12 from the right.
        auto* bar = qobject_cast<QQuickItem*>(page().root());
        ASSERT_TRUE(bar);
        QQuickItem* text = page().item("minHintText");
        QQuickItem* done = page().item("minHintDone");
        const AppColors& c = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        EXPECT_DOUBLE_EQ(bar->implicitHeight(), 40);
        EXPECT_EQ(bar->property("color").value<QColor>(), c.inputBg());
        EXPECT_DOUBLE_EQ(text->x(), 14);
        const QFont f = text->property("font").value<QFont>();
        EXPECT_DOUBLE_EQ(f.pointSizeF(), ScreenUtil::instance().spFont(11));
        EXPECT_EQ(f.weight(), QFont::Medium);
        EXPECT_EQ(text->property("color").value<QColor>(), c.keyboardText());
        EXPECT_LE(text->width(), 200);
        // The gap to the right edge is what remains of the bar's width after the item's left edge
        // and its own width: in a bar 375 wide, the item must end at 363.
        EXPECT_DOUBLE_EQ(bar->width() - done->x() - done->width(), 12);
        EXPECT_EQ(done->property("color").value<QColor>(), QColor(0xFF00ADCB));
        EXPECT_EQ(page().text("minHintDone"), QStringLiteral("Completed"));
    }
    page().screenshot(shot("futures_min_hint_bar"));
    await(chooseFuturesUnit(KlineMarketType::uType, UnitType::usdtValue));
    hint.note(int(KlineMarketType::uType));
    hint.barCreated();
    ASSERT_TRUE(hint.hintText().endsWith(QStringLiteral(" USDT")));
    // The bar stays loaded while the unit changes, so its text follows when the queued
    // notification arrives, not at the moment barCreated() returns.
    ASSERT_TRUE(page().waitFor([&] { return page().text("minHintText") == hint.hintText(); }));
    page().screenshot(shot("futures_min_hint_bar_usdt"));

    ASSERT_TRUE(loadWidget(QStringLiteral("FuturesLastPriceInput.qml"),
                            {{QStringLiteral("width"), 220}, {QStringLiteral("value"), QStringLiteral("64000.5")},
                             {QStringLiteral("kindTitle"), QStringLiteral("Mark")}}));
    page().screenshot(shot("futures_last_price_input"));
    ASSERT_TRUE(loadWidget(QStringLiteral("FuturesAmountInput.qml"),
                            {{QStringLiteral("width"), 220}, {QStringLiteral("value"), QStringLiteral("64000.5")}}));
    page().screenshot(shot("futures_amount_input"));
    ASSERT_TRUE(loadWidget(QStringLiteral("FuturesCountInput.qml"),
                            {{QStringLiteral("width"), 220}, {QStringLiteral("labelText"), QStringLiteral("Quantity")},
                             {QStringLiteral("unitText"), QStringLiteral("BTC")}}));
    page().screenshot(shot("futures_count_input"));
    ASSERT_TRUE(loadWidget(QStringLiteral("FuturesActivatePriceView.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("formWidth"), 220}}));
    page().screenshot(shot("futures_activate_price_view"));

    // The rows are written out by hand in the order showTriggerPriceDialog() builds them, so the
    // page can be looked at without opening a sheet.
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesTriggerPriceDialog.qml"),
                            {{QStringLiteral("width"), 375},
                             {QStringLiteral("rows"), QVariantList{QVariantMap{{"code", 0}, {"title", "Mark"}, {"selected", false}},
                                                                   QVariantMap{{"code", 1}, {"title", "Latest"}, {"selected", true}},
                                                                   QVariantMap{{"code", 2}, {"title", "Index"}, {"selected", false}}}}}));
    page().screenshot(shot("futures_trigger_price_sheet"));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesSelectStrategyDialog.qml"),
                            {{QStringLiteral("width"), 375},
                             {QStringLiteral("rows"), strategyRows({"GTC", "IOC", "FOK"}, 0,
                                                                   {"Good-Til-Cancelled", "Immediate or Cancel", "Fill or Kill"})}}));
    EXPECT_TRUE(page().shown("futuresStrategySelected_0"));
    EXPECT_FALSE(page().shown("futuresStrategySelected_1"));
    page().screenshot(shot("futures_strategy_sheet"));

    // The TP/SL kinds explanation; "Don't Show Again" only when offered, and it is kept.
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesTpSlModeWidget.qml"),
                            {{QStringLiteral("width"), 320}, {QStringLiteral("offerDontShowAgain"), true}}));
    EXPECT_TRUE(page().shown("futuresTpSlModeNoPrompt"));
    EXPECT_EQ(page().root()->property("openTransitionMs").toInt(), 300) << "it fades in with its veil";
    page().root()->property("mode").value<FuturesTpSlModeWidgetState*>()->flip();
    // Flipping the mark saves it asynchronously, hence the polling. The page loaded next does not
    // ask for the offer, so the row has to be missing there.
    EXPECT_TRUE(waitFor([&] { return await(LocalDataStore::getBool(FuturesTpSlModeWidgetState::kKey)) == true; }));
    page().screenshot(shot("futures_tpsl_mode"));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesTpSlModeWidget.qml"),
                            {{QStringLiteral("width"), 320}}));
    EXPECT_FALSE(page().shown("futuresTpSlModeNoPrompt"));
}

// Changing the margin mode takes a request per position side, and the second can fail after the
// first has gone through. The test makes just the short side fail, and expects a message of the
// app's own in place of the back end's "busy", along with fresh data.
TEST_P(FuturesEntryInputsScreen, AHalfMarginModeChangeIsToldInOurWordsAndReloaded)
{
    auto& n = ready();
    // The standing handler is fetched before the route is replaced and copied into the new one, so
    // requests for the long side are still answered as usual.
    SandboxHandler change = sandbox().route("POST", QStringLiteral("/v1/future-u/trade/position/change-type"));
    sandbox().addRoute("POST", QStringLiteral("/v1/future-u/trade/position/change-type"), [change](const SandboxRequest& r) {
        if (requestFieldsForTest(r.body).queryItemValue("positionSide") == QLatin1String("SHORT"))
            return SandboxReply::fail(3012, QStringLiteral("busy"));
        return change(r);
    });
    int closes = 0;
    SwitchMarginModeSheetController::setCloseHook([&] { ++closes; });
    SwitchMarginModeSheetController sheet(KlineMarketType::uType, LongShortDirection::LONG, std::nullopt, n.state().symbolM);
    // Both counts are taken before the change, because loading the account has already sent such
    // requests; an increase is what proves the reload.
    const int positionLoads = sandbox().requests(QStringLiteral("/v1/future-u/trade/position/list")).size();
    const int bracketLoads = sandbox().requests(QStringLiteral("/v1/future-u/market/public/leverage/bracket/list")).size();
    EXPECT_FALSE(await(sheet.fetchUpdate(LeverageType::ISOLATED)));
    EXPECT_TRUE(warned(QStringLiteral("Only the long side's margin mode was changed; the short side keeps its mode. Please try again.")));
    EXPECT_TRUE(waitFor([&] { return sandbox().requests(QStringLiteral("/v1/future-u/trade/position/list")).size() > positionLoads; }));
    EXPECT_GT(sandbox().requests(QStringLiteral("/v1/future-u/market/public/leverage/bracket/list")).size(), bracketLoads);
    EXPECT_EQ(closes, 0) << "the sheet stays open";
    // The hook is static and refers to a local counter, so it is cleared before the test ends.
    SwitchMarginModeSheetController::setCloseHook({});
}

// Repeats the TEST_P cases for the page themes, which is why the bar's colours are looked up
// through GetParam(). The plain TEST cases at the top are not affected.
INSTANTIATE_PAGE_THEMES(FuturesEntryInputsScreen);
} // namespace

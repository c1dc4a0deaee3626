/*
 * Runs the futures order entry at two levels: rule functions called directly with plain values,
 * then the form, the book, the sheets and the contract tab against a sandbox server. In the screen
 * tests, text typed into a form goes through its checks and, unless switched off, a confirmation
 * sheet to the sandbox, whose request log and engine are then read back as proof of what was sent.
 * The fixture's ready() signs in, funds the wallet and loads btc_usdt, so tests that place orders
 * call it before making a form. Hooks, stored flags and sandbox faults are set before the tap they
 * affect. Time moves by advance() on the app's clock, which drives the countdowns, debounces and
 * timeouts checked here.
 */
#include "common/market/decimal_ext.h"
#include "common/service/event_bus.h"
#include "common/utils/local_data_store.h"
#include "common/widgets/alert.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/tag_debouncer.h"
#include "features/trade/common/controller/mini_k_line_market_controller.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/common/widgets/depth_bars.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/extensions/futures_state_validator.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_home_loader.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/pages/home/futures_page_list_state.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/widgets/dialogs/futures_open_dialog.h"
#include "features/trade/futures/widgets/dialogs/futures_order_confirm_dialog.h"
#include "features/trade/futures/widgets/dialogs/switch_lever_sheet_controller.h"
#include "features/trade/futures/widgets/dialogs/switch_margin_mode_sheet_controller.h"
#include "features/trade/futures/widgets/futures_open_soon_state.h"
#include "features/trade/futures/widgets/futures_order_book_state.h"
#include "features/trade/futures/widgets/futures_order_confirm_answer_test.h"
#include "features/trade/futures/widgets/futures_order_entry_fixture_test.h"
#include "features/trade/futures/widgets/futures_order_events.h"
#include "features/trade/futures/widgets/futures_order_form_state.h"
#include "features/trade/futures/widgets/futures_request_fields_test.h"
#include "features/trade/futures/widgets/futures_trade_tab_widget_state.h"
#include "features/trade/futures/widgets/futures_unit_sheet.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_orders.h"
#include "tests/support/snack_texts.h"
#include "tests/support/submit_failure_cases.h"

#include <QQuickItem>
#include <QTest>
#include <QSignalSpy>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Takes the leverage first and the position ceiling second, both as text. The third field is the
// same for each bracket, so expected results differ by leverage and ceiling alone.
FuturesLeverageModel bracket(const char* lever, const char* ceiling)
{
    return FuturesLeverageModel{QString::fromLatin1(lever), QString::fromLatin1(ceiling), QStringLiteral("0.01")};
}

// Leverage falls as the ceiling rises: 125x may hold up to 50,000, 100x up to 250,000 and 50x up
// to 1,000,000. The leverage tests below take their expected numbers from these pairs.
const QList<FuturesLeverageModel> kBrackets{bracket("125", "50000"), bracket("100", "250000"), bracket("50", "1000000")};

// The time in force depends on both order type and strategy, while the confirmation key depends on
// the type alone. Post-only and limit orders share one key, so switching the sheet off for one
// switches it off for the other.
TEST(FuturesOrderEntryRules, TimeInForceAndConfirmationKeysFollowTheOrderType)
{
    // The market row pairs the foc strategy with IOC, so a strategy left over from a limit order
    // must not reach a market order. The same foc on a limit order gives FOK, and a post-only
    // order gives GTX where a limit order with the same gtc gives GTC.
    const struct { FuturesOrderType type; AllCoinStrategyType strategy; const char* tif; const char* key; } cases[] = {
        {FuturesOrderType::MARKET, AllCoinStrategyType::foc, "IOC", "kFuturesSettingsMarketOrderIsOn"},
        {FuturesOrderType::POST_ONLY, AllCoinStrategyType::gtc, "GTX", "kFuturesSettingsLimitOrderIsOn"},
        {FuturesOrderType::LIMIT, AllCoinStrategyType::gtc, "GTC", "kFuturesSettingsLimitOrderIsOn"},
        {FuturesOrderType::LIMIT, AllCoinStrategyType::ioc, "IOC", "kFuturesSettingsLimitOrderIsOn"},
        {FuturesOrderType::LIMIT, AllCoinStrategyType::foc, "FOK", "kFuturesSettingsLimitOrderIsOn"},
        {FuturesOrderType::TRIGGER, AllCoinStrategyType::gtc, "GTC", "kFuturesSettingsPlanOrderIsOn"},
        {FuturesOrderType::TRACKING, AllCoinStrategyType::gtc, "GTC", "kFuturesSettingsTrackOrderIsOn"},
    };
    for (const auto& c : cases) {
        // A new state for each row, so that no type or strategy carries over from the row before.
        FuturesState s;
        s.orderType = c.type;
        s.strategyType = c.strategy;
        EXPECT_EQ(FuturesTradeFormStackWidgetState::timeInForceOf(s), QLatin1String(c.tif)) << int(c.type);
        EXPECT_EQ(FuturesTradeFormStackWidgetState::confirmKeyOf(c.type), QLatin1String(c.key)) << int(c.type);
    }
}

// The kind says on which side of the last price the trigger lies, seen from the order's side. A
// buy below the last price is a take-profit and above it a stop; for a sell it is the other way
// round. Market execution adds the _MARKET ending.
TEST(FuturesOrderEntryRules, TriggerKindsFollowSideExecutionAndTheLastPrice)
{
    // The last price is 100 in each row. A market buy triggered at 90 gives TAKE_PROFIT_MARKET and
    // a market sell at 90 gives STOP_MARKET. The limit buy at exactly 100 pins the boundary: a
    // trigger equal to the last price counts as a stop for a buy.
    const struct { bool buy, market; const char* trigger; const char* type; } cases[] = {
        {true, true, "90", "TAKE_PROFIT_MARKET"}, {true, true, "110", "STOP_MARKET"},
        {false, true, "90", "STOP_MARKET"},       {false, true, "110", "TAKE_PROFIT_MARKET"},
        {true, false, "90", "TAKE_PROFIT"},       {true, false, "100", "STOP"},
        {false, false, "90", "STOP"},             {false, false, "110", "TAKE_PROFIT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FuturesTradeFormStackWidgetState::planEntrustType(c.buy, c.market, Decimal::fromString(c.trigger), Decimal(100)),
                  QLatin1String(c.type)) << c.buy << c.market << c.trigger;
}

// A bracket allows a leverage when its own leverage is at least as high, and the largest ceiling
// among those is shown. For 60x the 125x and 100x brackets qualify, which gives 250,000; for 1x
// all three do, which gives 1,000,000.
TEST(FuturesLeverageSheetRules, TheLineShowsTheLargestCeilingAllowingTheLeverage)
{
    // 120 lies between two brackets and falls to the 125x one, so the line shows 50,000. 126 is
    // above the highest bracket, so no ceiling applies and the line shows dashes.
    const struct { qint64 lever; const char* text; } cases[] = {{100, "250,000"}, {120, "50,000"}, {60, "250,000"}, {126, "--"}, {1, "1,000,000"}};
    for (const auto& c : cases)
        EXPECT_EQ(SwitchLeverSheetController::maxOpenNominal(kBrackets, c.lever), QLatin1String(c.text)) << c.lever;
    // With no brackets loaded the line shows the same dashes as for a leverage out of range.
    EXPECT_EQ(SwitchLeverSheetController::maxOpenNominal({}, 10), QStringLiteral("--"));
}

// The cap is the highest leverage whose ceiling still covers the held value, the ceiling itself
// included: 50,000 still allows 125x. A value above the largest ceiling gets the lowest bracket's
// leverage rather than zero, so 9,000,000 gives 20x.
TEST(FuturesLeverageSheetRules, TheHeldValueCapsTheLeverageAndNeverAtZero)
{
    // The brackets are deliberately out of order in both leverage and ceiling. For 200,000 the
    // first one in the list that covers the value is 20x, yet 100x is expected, so the whole list
    // has to be weighed instead of stopping at the first match.
    const QList<FuturesLeverageModel> rising{bracket("125", "50000"), bracket("20", "5000000"), bracket("100", "250000")};
    const struct { const char* value; std::optional<qint64> limit; } cases[] = {
        {"0", 125}, {"50000", 125}, {"300000", 20}, {"9000000", 20}, {"200000", 100}};
    for (const auto& c : cases)
        EXPECT_EQ(SwitchLeverSheetController::positionValueMaxLever(rising, Decimal::fromString(c.value)), c.limit) << c.value;
    // With the regular list, 300,000 is over the 100x ceiling of 250,000 and under the 50x ceiling
    // of 1,000,000, hence 50.
    EXPECT_EQ(SwitchLeverSheetController::positionValueMaxLever(kBrackets, Decimal(300000)), 50);
    EXPECT_EQ(SwitchLeverSheetController::positionValueMaxLever({}, Decimal(300000)), std::nullopt) << "no brackets: no client cap";

    FuturesSymbolModel symbol;
    // The contract's starting leverage stands in as the maximum while no brackets are known. Once
    // brackets exist their highest leverage wins, so the same contract goes from 20 to 125.
    symbol.initLeverage = 20;
    EXPECT_EQ(SwitchLeverSheetController::maxLeverageOf({}, std::nullopt, symbol), 20);
    EXPECT_EQ(SwitchLeverSheetController::maxLeverageOf(kBrackets, std::nullopt, symbol), 125);
}

// Remaining times are cut to whole units, not rounded, and the merge steps are built from two
// numbers of the contract: its price decimals and how many steps it offers.
TEST(FuturesOrderBookRules, CountdownsAndMergeSteps)
{
    // The 999 milliseconds after 12 seconds are dropped. Rounding to the nearest second would show
    // 07:59:13 and run a second ahead of the settlement.
    EXPECT_EQ(FuturesTradeBookStackWidgetState::countdownText(7 * 3600000 + 59 * 60000 + 12000 + 999), QStringLiteral("07:59:12"));
    EXPECT_EQ(FuturesTradeBookStackWidgetState::countdownText(-5000), QStringLiteral("00:00:00"));
    // One unit is shown, the largest that fits at least once: three days and five seconds read as
    // 3 D, and 59 seconds as under a minute. Zero is no remaining time and gives dashes instead of
    // <1m.
    const struct { qint64 s; const char* text; } delivery[] = {
        {3 * 86400 + 5, "3 D"}, {5 * 3600 + 1, "5 H"}, {42 * 60, "42 m"}, {59, "<1m"}, {0, "--"}};
    for (const auto& c : delivery)
        EXPECT_EQ(FuturesTradeBookStackWidgetState::deliveryText(c.s), QString::fromUtf8(c.text)) << c.s;
    FuturesSymbolModel m;
    // The first step is one unit of the last price decimal, and each further one is ten times
    // larger. Two decimals and four steps give 0.01, 0.1, 1 and 10, so merging can go past whole
    // units.
    m.pricePrecision = 2;
    m.depthPrecisionMerge = 4;
    EXPECT_EQ(FuturesTradeBookStackWidgetState::stepsOf(m), (QStringList{"0.01", "0.1", "1", "10"}));
    // A contract that offers no merging gives an empty list, so callers cannot count on a first
    // step being there.
    m.depthPrecisionMerge = 0;
    EXPECT_TRUE(FuturesTradeBookStackWidgetState::stepsOf(m).isEmpty());
    m.pricePrecision = 0;
    m.depthPrecisionMerge = 1;
    EXPECT_EQ(FuturesTradeBookStackWidgetState::stepsOf(m), (QStringList{"1"}));
}

// The order entry against the sandbox: a signed-in user with 10000 USDT on btc_usdt.
class FuturesOrderEntryScreen : public FuturesOrderEntryTest
{
protected:
    // Gives the state provider without loading anything, for tests in which the page itself loads
    // the contract.
    FuturesSateNotifier& n0() { return futuresStateProvider(KlineMarketType::uType); }
    // Reads the sandbox's request log anew on each call, oldest first, with each body split into
    // its fields. An order the sandbox refused is in the log as well, so the size counts requests
    // sent, not orders placed.
    QList<QUrlQuery> orders()
    {
        QList<QUrlQuery> out;
        for (const auto& r : sandbox().requests(QStringLiteral("/v1/future-u/trade/order/create")))
            out << requestFieldsForTest(r.body);
        return out;
    }
    // Switches the sheet off for the limit and market keys, and with the limit key for post-only
    // orders too. Plan and tracking orders have keys of their own and would still ask.
    void noConfirmation()
    {
        // Each write is awaited so that the flags are stored before a tap looks them up.
        for (auto t : {FuturesOrderType::LIMIT, FuturesOrderType::MARKET})
            await(LocalDataStore::setBool(FuturesTradeFormStackWidgetState::confirmKeyOf(t), false));
    }
    /// Orders go without a confirmation; the form's refreshes and the orders placed are counted.
    void countPlacing()
    {
        // Both lambdas hold this test object. The fixture's TearDown empties the hooks and resets
        // the event bus, so neither is called after the object is gone. The two counters tell
        // apart a success, which is announced, from an unknown outcome, which only refreshes the
        // lists.
        noConfirmation();
        FuturesTradeFormStackWidgetState::setHooks({.refresh = [this](KlineMarketType) { ++refreshes; }});
        // The subscription is kept in a member so that it lasts for the whole test and not just
        // for this call.
        placedEvents = eventBus().on<FuturesOrderNotification>([this](const FuturesOrderNotification&) { ++placed; });
    }
    /// A limit price that rests in the book: 500 below the last, to the contract's tick.
    QString restingPrice() { return (last() - Decimal(500)).setScale(1, Decimal::Rounding::Down).toString(); }
    /// Types a resting limit of 0.01 BTC into the form; returns its price.
    QString typeRestingLimit(FuturesTradeFormStackWidgetState& form)
    {
        form.selectOrderType(int(FuturesOrderType::LIMIT));
        // Read once and returned, because restingPrice() works from the last price at the time of
        // the call. Asking again after a sandbox tick could give another price than the one typed.
        const QString price = restingPrice();
        form.editPrice(price);
        form.editCount(QStringLiteral("0.01"));
        return price;
    }
    // These start at zero for each test, as the test framework makes a new fixture object every
    // time. Within a test they keep adding up, so later steps compare with a value noted before.
    int refreshes = 0;
    int placed = 0;
    Subscription placedEvents;
};

// One form places three orders in a row, so what a user leaves switched on or selected carries
// into the next order. The middle one needs a position to close, which the first one provides by
// being filled.
TEST_P(FuturesOrderEntryScreen, OrderBodiesFollowTypeSideAndTimeInForce)
{
    auto& n = ready();
    countPlacing();
    FuturesTradeFormStackWidgetState form;

    // A limit long with TP/SL on entry.
    const QString price = typeRestingLimit(form);
    // The take-profit lies 2000 above the last price, on the winning side for a long. The switch
    // stays on into the closing order below, which must leave these fields out.
    form.setTpSlOn(true);
    form.editTp((last() + Decimal(2000)).setScale(1, Decimal::Rounding::Down).toString());
    await(form.onTapAddOrder(true));
    ASSERT_EQ(orders().size(), 1);
    QUrlQuery o = orders().last();
    EXPECT_EQ(o.queryItemValue("orderSide"), "BUY");
    EXPECT_EQ(o.queryItemValue("positionSide"), "LONG");
    EXPECT_EQ(o.queryItemValue("orderType"), "LIMIT");
    EXPECT_EQ(o.queryItemValue("timeInForce"), "GTC");
    EXPECT_EQ(o.queryItemValue("price"), price);
    EXPECT_EQ(o.queryItemValue("origQty"), "10") << "0.01 BTC is ten 0.001 contracts";
    EXPECT_FALSE(o.queryItemValue("triggerProfitPrice").isEmpty()) << "TP/SL rides on an opening order";
    EXPECT_FALSE(o.hasQueryItem("sourceType"));
    // The notification may arrive after the awaited tap has returned, so it is waited for. The
    // request itself is already in the log by then and is read without waiting.
    ASSERT_TRUE(waitFor([&] { return placed == 1; }));
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(warned(QStringLiteral("Order Placed Successfully")));
    EXPECT_EQ(form.countText(), QString()) << "the quantity clears after placing";
    EXPECT_EQ(form.priceText(), price) << "the price stays";
    ASSERT_EQ(sandboxFuturesOpenOrders().size(), 1u);

    // The resting order fills once the price crosses it: a long position to close at market.
    setSandboxFuturesPrice(QStringLiteral("btc_usdt"), Decimal::fromString(price) - Decimal(1));
    // The sandbox price was put one unit below the limit, and the buy is filled within this tick.
    // That is why the open orders can be checked on the next line without polling.
    sandbox().tick();
    EXPECT_TRUE(sandboxFuturesOpenOrders().empty());
    // The fetch returns before its answer is in, so the state is polled until the filled position
    // shows. The closing order is typed after that.
    n.fetchAllPositionList();
    ASSERT_TRUE(waitFor([&] { return !n.state().allPositionList.isEmpty(); }));

    form.selectOrderSide(int(PositionDirection::CLOSE));
    form.selectOrderType(int(FuturesOrderType::MARKET));
    form.editCount(QStringLiteral("0.005"));
    // The argument is the side of the order, not of the position. On the close tab, false sells
    // and thereby closes the long, giving SELL with LONG. Back on the open tab, the same false
    // opens a short.
    await(form.onTapAddOrder(false));
    ASSERT_EQ(orders().size(), 2);
    o = orders().last();
    EXPECT_EQ(o.queryItemValue("orderSide"), "SELL");
    EXPECT_EQ(o.queryItemValue("positionSide"), "LONG");
    EXPECT_EQ(o.queryItemValue("timeInForce"), "IOC");
    EXPECT_EQ(o.queryItemValue("sourceType"), "1001");
    EXPECT_FALSE(o.hasQueryItem("triggerProfitPrice")) << "no TP/SL on a closing order, switch on or not";

    // A limit short with fill-or-kill.
    form.selectOrderSide(int(PositionDirection::OPEN));
    form.selectOrderType(int(FuturesOrderType::LIMIT));
    // The first limit order went out as GTC with no strategy chosen; choice 2 has to arrive as
    // FOK.
    form.selectStrategy(2);
    form.setTpSlOn(false);
    // A sell limit rests above the market, so the price lies 500 over the last one where the buys
    // lie 500 under it.
    form.editPrice((last() + Decimal(500)).setScale(1, Decimal::Rounding::Down).toString());
    form.editCount(QStringLiteral("0.002"));
    await(form.onTapAddOrder(false));
    ASSERT_EQ(orders().size(), 3);
    EXPECT_EQ(orders().last().queryItemValue("timeInForce"), "FOK");
    EXPECT_EQ(orders().last().queryItemValue("positionSide"), "SHORT");
}

// A typed amount goes out as whole contracts (0.001 BTC each, about 60 USDT): the confirmation shows
// what is left of it after that rounding, never more than was typed and less by under one contract,
// and exactly the contracts the sandbox receives, at the price they were counted at.
TEST_P(FuturesOrderEntryScreen, TheConfirmationShowsTheWholeContractsThatAreSent)
{
    auto& n = ready();
    // The lot is the size of one contract in BTC. The bound is the share added to the mark price
    // when a market buy is counted: a mark of 60,000 is counted as 63,000, so 1,000 USDT buys 15
    // contracts of 63 each and not 16.
    const Decimal lot = Decimal::fromString(QStringLiteral("0.001")), bound = Decimal::fromString(QStringLiteral("0.05"));
    // The price at which an amount is turned into contracts depends on the order. Limit orders use
    // the typed price, a market buy by value uses the mark price with the bound on top, and a
    // market sell by nominal value uses the last price.
    enum class At { typedPrice, markWithBound, lastPrice };
    const struct {
        FuturesOrderType type;
        UnitType unit;
        bool buy;
        const char* typed;
        At at;
        // True where the typed figure is the margin paid and not the value held. One contract then
        // costs its value divided by the leverage.
        bool perLeverage;
    } cases[] = {
        {FuturesOrderType::LIMIT, UnitType::usdtValue, true, "1000", At::typedPrice, false},
        {FuturesOrderType::MARKET, UnitType::usdtValue, true, "1000", At::markWithBound, false},
        {FuturesOrderType::MARKET, UnitType::nominalValue, false, "1000", At::lastPrice, false},
        {FuturesOrderType::LIMIT, UnitType::usdtCost, false, "100", At::typedPrice, true},
        {FuturesOrderType::LIMIT, UnitType::amount, true, "0.0107", At::typedPrice, false},
    };
    // With a limit buy at 59,500 one contract is worth 59.5 USDT. A typed 1,000 makes 16 contracts
    // worth 952, and the 48 left over is less than one more contract. The checks at the end of the
    // loop follow this calculation.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.type) << '/' << int(c.unit) << '/' << c.typed);
        // The unit is a stored setting and would otherwise stay as the previous row left it. It is
        // set before the form is made and the amount typed, since the same digits mean something
        // else in another unit.
        await(chooseFuturesUnit(KlineMarketType::uType, c.unit));
        QString row, price;
        // Filled in while the sheet is open. The market may move between the sheet and the checks,
        // so the prices are taken at the moment the order was shown.
        Decimal mark, latest;
        // The sheet the form opens reads the order as it will be sent.
        FuturesOrderConfirmAnswer sheets([&](const FuturesOrderConfirmDialogState& sheet) -> std::optional<bool> {
            // The row is found by its key, so this check does not depend on the order in which the
            // sheet lists its lines.
            for (const QVariant& r : sheet.rows())
                if (r.toMap().value("key") == QLatin1String("count"))
                    row = r.toMap().value("value").toString();
            mark = Decimal::fromString(n.state().markPriceM.p);
            latest = last();
            return false; // confirmed, the sheet kept for the next order
        });
        FuturesTradeFormStackWidgetState::setHooks({.refresh = [](KlineMarketType) {}});
        // The form is new for each row, as is the answerer above it. That is why exactly one sheet
        // is expected each time.
        FuturesTradeFormStackWidgetState form;
        form.selectOrderType(int(c.type));
        // Buys are priced 500 below the last price and sells 500 above. A market row works the
        // price out too but does not type it.
        price = (last() + Decimal(c.buy ? -500 : 500)).setScale(1, Decimal::Rounding::Down).toString();
        if (c.type == FuturesOrderType::LIMIT)
            form.editPrice(price);
        form.editCount(QString::fromLatin1(c.typed));
        // The log keeps growing over the rows, so the size before the tap is the base for the
        // count after it.
        const auto sent = orders().size();
        await(form.onTapAddOrder(c.buy));
        EXPECT_EQ(sheets.shown(), 1);
        ASSERT_EQ(orders().size(), sent + 1);
        const Decimal contracts = Decimal::fromString(orders().last().queryItemValue("origQty"));
        ASSERT_TRUE(contracts.isPositive());

        Decimal at = Decimal::fromString(price);
        if (c.at == At::markWithBound)
            at = mark * (Decimal(1) + bound);
        else if (c.at == At::lastPrice)
            at = latest;
        // When the unit is the coin amount, a contract is simply 0.001 BTC and no price enters:
        // 0.0107 gives 10 contracts and 0.0007 is dropped. In the other units it is that size
        // times the price chosen above.
        Decimal perContract = c.unit == UnitType::amount ? lot : lot * at;
        // The leverage of the short side is read because the one row counted by cost is a sell. At
        // 20x and a price of 60,500 a contract costs 3.025, so a typed 100 gives 33 contracts.
        if (c.perLeverage)
            perContract = safeQuotient(perContract, Decimal(FuturesSateNotifierEx::getLeverage(n.state(), LongShortDirection::SHORT)));
        const QString unit = FuturesTypeEx::amountsUnit(KlineMarketType::uType, n.state().symbolM, c.unit);
        ASSERT_TRUE(row.endsWith(QLatin1Char(' ') + unit)) << row.toStdString() << " / " << unit.toStdString();
        // Takes off the unit and the blank before it, then the thousands separators, as the text
        // must be a plain number before it is parsed.
        const QString figure = row.chopped(unit.size() + 1).remove(QLatin1Char(','));
        const Decimal shown = Decimal::fromString(figure), typed = Decimal::fromString(QString::fromLatin1(c.typed));
        // The step is one unit of the last decimal shown. In 952.0000 the point is at index 3 of 8
        // characters, which leaves 4 decimals and a step of 0.0001; a figure without a point has a
        // step of 1.
        const qsizetype point = figure.indexOf(QLatin1Char('.'));
        // Rounded down to the shown decimals: never above what goes out, and less by under one step.
        const Decimal step = Decimal(1).movePointLeft(point < 0 ? 0 : int(figure.size() - point - 1));
        EXPECT_LE(shown, contracts * perContract) << row.toStdString() << " for " << contracts.toString().toStdString();
        EXPECT_LT(contracts * perContract - shown, step) << row.toStdString() << " for " << contracts.toString().toStdString();
        // Three figures are kept in order: shown is at most what is sent, and what is sent is less
        // than one contract under what was typed. Together with the two checks above this catches
        // both a sheet that repeats the typed amount and a form that sends too few contracts.
        EXPECT_LE(shown, typed) << row.toStdString();
        EXPECT_LT(typed - contracts * perContract, perContract) << "one contract more would still fit";
    }

    // The sheet itself reads the same for a typed 1,000 USDT limit long.
    await(chooseFuturesUnit(KlineMarketType::uType, UnitType::usdtValue));
    // The order is written straight into the shared state, with no form involved. The dialog is
    // given just the market type and the side, and reads the rest from that state.
    n.updateOrderType(FuturesOrderType::LIMIT);
    n.updatePriceInputValue(restingPrice());
    n.updateCountInputValue(QStringLiteral("1000"));
    const QVariantList rows = FuturesOrderConfirmDialogState::rowsOf(n.state(), KlineMarketType::uType, true);
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/dialogs/FuturesOrderConfirmDialog.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("isBuy"), true},
                             {QStringLiteral("width"), 375}}));
    // The quantity is the third line of the sheet, hence index 2 in the rows.
    EXPECT_EQ(page().text("confirmLine_countValue"), rows.value(2).toMap().value("value").toString());
    EXPECT_NE(page().text("confirmLine_countValue"), QStringLiteral("1,000.0000 USDT"));
    page().screenshot(shot("futures_order_confirm_typed_value"));
}

// The form counts as submitting from the tap until the answer, and taps in between are dropped.
// The second half shows that this state also ends after a refusal, or the form would stay locked.
TEST_P(FuturesOrderEntryScreen, ASecondTapWhileTheAnswerIsSlowSendsNothingAndARefusalKeepsTheForm)
{
    ready();
    countPlacing();
    FuturesTradeFormStackWidgetState form;
    const QString price = typeRestingLimit(form);

    // The first answer is held; the taps after it, while it is pending, do nothing.
    const QString create = QStringLiteral("/v1/future-u/trade/order/create");
    // Holds back one answer. The request still reaches the log, which is how the test knows the
    // order is on its way while the form waits.
    sandbox().injectHttpFault(create, SandboxHttpFault::held(1));
    // Started without waiting for its end: the answer is held until further down, so awaiting the
    // order here would block before it could be released.
    form.placeOrder(true);
    ASSERT_TRUE(waitFor([&] { return orders().size() == 1; }));
    form.placeOrder(true);
    form.placeOrder(true);
    // Gives any request the extra taps might have caused time to arrive. Without it the count of
    // one could hold merely because it was read too early.
    drainRequests();
    EXPECT_EQ(orders().size(), 1) << "the taps while the order was on its way sent nothing";
    EXPECT_TRUE(form.submitting()) << "the order is still unanswered";
    EXPECT_EQ(placed, 0);
    // The returned number confirms that one answer was really being held.
    EXPECT_EQ(sandbox().releaseHeld(create), 1);
    ASSERT_TRUE(waitFor([&] { return placed == 1 && !form.submitting(); }, 8000));
    EXPECT_EQ(orders().size(), 1) << "one order on the wire";

    // A refused order keeps what the user typed and tells nobody it was placed.
    form.editPrice(price);
    // The quantity was cleared by the order that succeeded, so it is typed again. A different
    // amount makes it plain that the text kept after the refusal is this one.
    form.editCount(QStringLiteral("0.02"));
    const int refreshed = refreshes;
    // The refusal applies to one request. It is still logged, so the number of requests rises to 2
    // while the number of placed orders stays at 1.
    sandbox().injectHttpFault(create, SandboxHttpFault::refused(3005, QStringLiteral("Insufficient margin"), 1));
    await(form.onTapAddOrder(true));
    EXPECT_EQ(orders().size(), 2);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(refreshes, refreshed) << "a refusal is a known outcome: nothing to refresh";
    EXPECT_EQ(form.countText(), QStringLiteral("0.02"));
    EXPECT_EQ(form.priceText(), price);
    EXPECT_FALSE(form.submitting()) << "the form takes taps again";
    sandbox().clearHttpFaults();
}

// An order booked and then left without an answer that reads: the user reads "outcome unknown"
// once, no success is claimed, the positions and orders are read again, and nothing goes twice.
TEST_P(FuturesOrderEntryScreen, AnOrderOfUnknownOutcomeRefreshesTheListsAndGoesOnce)
{
    ready();
    countPlacing();
    FuturesTradeFormStackWidgetState form;
    const QString create = QStringLiteral("/v1/future-u/trade/order/create");
    // Each case leaves the order booked in the sandbox but gives the form no usable answer.
    // Sending again would book it twice, so a single request per case is the main thing checked.
    for (const SubmitFailureCase& row : bookedUnansweredCases()) {
        SCOPED_TRACE(row.what);
        typeRestingLimit(form);
        const int refreshed = refreshes;
        armFailure(sandbox(), create, row); // the sandbox's record starts empty
        form.placeOrder(true);
        ASSERT_TRUE(waitFor([&] { return orders().size() == 1; }));
        // A held answer runs out the client's clock.
        for (int round = 0; row.fault.hold && round < 3 && form.submitting(); ++round) {
            // At most three rounds of 25 seconds on the app's clock, each followed by a short wait
            // for the form to react. Cases whose answer is not held skip the loop.
            advance(25'000);
            waitFor([&] { return !form.submitting(); }, 2000);
        }
        ASSERT_TRUE(waitFor([&] { return !form.submitting(); }, 8000));
        // The held answer arrives after the form has given up on it. It must not turn the outcome
        // into a success or send anything, which the checks after the drain confirm.
        sandbox().releaseHeld(create);
        drainRequests();
        // The whole list of error messages is compared, so a second message or a different one
        // fails as well.
        EXPECT_EQ(snack_test::asked(SnackBarKind::error), QStringList{row.shown});
        EXPECT_EQ(refreshes, refreshed + 1) << "positions and orders are read again";
        EXPECT_EQ(placed, 0) << "no success is claimed";
        EXPECT_EQ(orders().size(), 1) << "on the wire once";
    }
    // The request record is emptied for each case but the booked orders are not. They add up to
    // one for each case, which shows that none was lost or doubled.
    EXPECT_EQ(sandboxFuturesOpenOrders().size(), bookedUnansweredCases().size()) << "each was booked";
    sandbox().clearHttpFaults();
}

// Walks through the checks in the order a tap meets them: the account gate, the price, the
// quantity, the margin, and then the confirmation sheet. Each step corrects just the input that
// stopped the one before.
TEST_P(FuturesOrderEntryScreen, ChecksRunInOrderAndTheConfirmationKeyIsStored)
{
    ready();
    // Read again each time a sheet opens, so assigning it later changes the next answer: false
    // confirms, true confirms and stops further asking, and an empty value dismisses the sheet.
    std::optional<bool> answer = false;
    FuturesOrderConfirmAnswer sheets([&](const FuturesOrderConfirmDialogState&) { return answer; });
    const auto asked = [&] { return sheets.shown(); };
    int gates = 0;
    // The gate hook takes the place of the app's own account check and counts its calls, so the
    // test can show that a tap goes there first.
    FuturesTradeFormStackWidgetState::setHooks({.refresh = [](KlineMarketType) {}, .gate = [&](KlineMarketType) { ++gates; }});
    FuturesTradeFormStackWidgetState form;
    // An account not known to be open: the gate runs and nothing else happens, not even a check.
    resetOpenFutureForTest();
    // Noted after the account status was reset to unknown. A tap that asked the server itself
    // would raise this count.
    const auto accountAsks = sandbox().requests(QStringLiteral("/v1/future-u/user/account/info")).size();
    form.selectOrderType(int(FuturesOrderType::LIMIT));
    form.editPrice(QString());
    await(form.onTapAddOrder(true));
    EXPECT_EQ(gates, 1);
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/future-u/user/account/info")).size(), accountAsks) << "the gate asks, not the tap";
    EXPECT_FALSE(warned(QStringLiteral("Enter Price")));
    KlineMarketTypeOpenFuture::setIsOpenFuture(KlineMarketType::uType, true);
    form.selectOrderType(int(FuturesOrderType::LIMIT));
    form.editPrice(QString());
    form.editCount(QString());
    await(form.onTapAddOrder(true));
    EXPECT_TRUE(warned(QStringLiteral("Enter Price"))) << "the price is checked first";
    // The price is now valid and the quantity is still empty, so the second check is the one that
    // speaks.
    form.editPrice(last().toString());
    await(form.onTapAddOrder(true));
    EXPECT_TRUE(warned(QStringLiteral("Enter Quantity")));
    // 100,000 BTC at about 60,000 is worth some 6 billion USDT. Even at 20x leverage that is far
    // beyond the 10,000 in the wallet.
    form.editCount(QStringLiteral("100000"));
    await(form.onTapAddOrder(true));
    EXPECT_TRUE(warned(QStringLiteral("Insufficient Margin")));
    // No sheet has opened so far: the user is not asked to confirm an order that cannot be placed.
    EXPECT_EQ(asked(), 0);
    EXPECT_TRUE(orders().isEmpty());

    // Never stored: the sheet is asked; dismissed sends nothing; ticked "don't show" stores false.
    form.editCount(QStringLiteral("0.001"));
    // A quantity of 0.001 is exactly one contract and passes the checks, so the tap gets as far as
    // the sheet. The empty answer then dismisses it.
    answer = std::nullopt;
    await(form.onTapAddOrder(true));
    EXPECT_EQ(asked(), 1);
    EXPECT_TRUE(orders().isEmpty());
    answer = true;
    await(form.onTapAddOrder(true));
    EXPECT_EQ(orders().size(), 1);
    // The flag stands for "ask before a limit order", so ticking the box stores false and not
    // true.
    EXPECT_EQ(await(LocalDataStore::getBool(QStringLiteral("kFuturesSettingsLimitOrderIsOn"))), false);
    await(form.onTapAddOrder(true));
    EXPECT_EQ(asked(), 2) << "no sheet once switched off";
    EXPECT_EQ(orders().size(), 2);

    // Signed out: no order, sign-in instead.
    int signIns = 0;
    // This puts a whole new set of hooks in place: the gate and refresh hooks from above no longer
    // apply, and the sign-in hook counts.
    FuturesTradeFormStackWidgetState::setHooks({.signIn = [&] { ++signIns; }});
    // Signing out is done by removing the registered user service, after which the form finds no
    // signed-in user.
    Get::remove<UserService>({}, true);
    form.editPrice(QStringLiteral("1"));
    await(form.onTapAddOrder(true));
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(form.texts().value("buyLabel").toString(), QStringLiteral("Log In"));
}

// The book's first levels can land before its chart is attached (a slow first frame): the chart
// gets them when it is attached, not at the next update.
TEST_P(FuturesOrderEntryScreen, AChartAttachedAfterTheFirstLevelsGetsTheirBestPrices)
{
    FuturesTradeBookStackWidgetState book;
    // Neither side has to arrive sorted: the best ask is the lowest price and the best bid the
    // highest. Here the better bid comes second, so taking the first entry would give 99 instead
    // of 100.
    book.didReceiveDepthData({{.price = 101}, {.price = 100.5}}, {{.price = 99}, {.price = 100}}, QStringLiteral("btc_usdt"));
    // Declared after the book and therefore destroyed before it. The book holds the chart in a
    // QPointer, which then becomes null instead of dangling.
    MiniKlineMarketController chart;
    book.setMiniKline(&chart);
    EXPECT_EQ(chart.firstAsk(), 100.5);
    EXPECT_EQ(chart.firstBid(), 100);
}

// A book that follows no feed of its own (levels handed in) still draws them while shown, and none hidden.
TEST_P(FuturesOrderEntryScreen, ABookNotFollowingDrawsTheLevelsHandedInOnlyWhileShown)
{
    FuturesTradeBookStackWidgetState book;
    // Switched off before ready() loads the contract. The null repository checked afterwards shows
    // that loading a contract does not open a depth feed in this mode.
    book.setFollowing(false);
    ready();
    EXPECT_EQ(book.repository(), nullptr);
    // Two rows a side make four in all, which is the number of dashes expected while the book is
    // hidden.
    book.setRowsPerSide(2);
    const auto level = [](const char* price, const char* amount) {
        DepthItemModel m;
        m.price = QString::fromLatin1(price);
        m.amount = m.amountAbbr = QString::fromLatin1(amount);
        return m;
    };
    const QList<DepthItemModel> asks{level("65000.0", "3"), level("65000.5", "4")};
    const QList<DepthItemModel> bids{level("64999.5", "5"), level("64999.0", "6")};
    // Joins both sides in display order, asks first, so one comparison covers the whole column.
    const auto prices = [&book] {
        QStringList out;
        for (const QVariant& v : book.asks() + book.bids())
            out << v.value<FuturesBookRow>().price;
        return out;
    };
    book.setActive(false);
    // Bids come first in this call, while didReceiveDepthData takes the asks first. Both
    // parameters have the same type, so swapping them would compile without complaint.
    book.didReceiveFormattedDepthData(bids, asks);
    EXPECT_EQ(prices(), QStringList(4, QStringLiteral("--")));
    book.setActive(true);
    EXPECT_EQ(book.repository(), nullptr);
    // The levels are handed in again now that the book is shown; the rows are checked after this
    // delivery and not after the one made while hidden.
    book.didReceiveFormattedDepthData(bids, asks);
    EXPECT_FALSE(prices().contains(QStringLiteral("--"))) << prices().join(u' ').toStdString();
    // Following starts at once on a book that is already shown, so the repository exists right
    // after the call.
    book.setFollowing(true);
    EXPECT_NE(book.repository(), nullptr);
}

// Follows a level from the depth feed through the drawn row and a tap into the form. The same
// loaded book is then used for its bars and its funding countdown.
TEST_P(FuturesOrderEntryScreen, BookTapsFillPriceAndQuantityCappedAtTheMaximum)
{
    auto& n = ready();
    FuturesTradeFormStackWidgetState form;
    form.selectOrderType(int(FuturesOrderType::LIMIT));
    const FuturesState& s = n.state();
    // The quantity is cut down to whole contracts of 0.001, so 0.0123 becomes 0.012.
    EXPECT_EQ(FuturesTradeFormStackWidgetState::fillCountText(s, true, Decimal::fromString("0.0123")), QStringLiteral("0.012"));
    const QString capped = FuturesTradeFormStackWidgetState::fillCountText(s, true, Decimal(1000000));
    EXPECT_FALSE(capped.isEmpty());
    EXPECT_LT(Decimal::fromString(capped), Decimal(1000000)) << "a tap never asks more than the maximum";

    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesTradeBookStackWidget.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("width"), 160},
                             {QStringLiteral("height"), 420}}));
    auto* book = page().root()->property("book").value<FuturesTradeBookStackWidgetState*>();
    ASSERT_TRUE(book);
    MiniKlineMarketController chart;
    int chartPulses = 0;
    // The flag is added as 0 or 1, so notifications that do not concern the best prices leave the
    // count alone.
    QObject::connect(&chart, &MiniKlineMarketController::notified, [&] { chartPulses += chart.isUpdateFirstAskBid(); });
    book->setMiniKline(&chart);
    advance(10);
    // The sandbox is ticked on each poll to keep depth coming. The asks are listed top first with
    // the best one at the bottom, next to the last price, so a price in the last row means the
    // best level is there.
    ASSERT_TRUE(waitFor([&] {
        sandbox().tick();
        return !book->asks().isEmpty() && book->asks().last().value<FuturesBookRow>().price != QStringLiteral("--");
    }));
    // The chart gets the book's best prices, whatever order the levels come in, and only from both sides.
    ASSERT_TRUE(waitFor([&] { return chart.firstAsk().has_value(); }));
    EXPECT_GT(*chart.firstAsk(), *chart.firstBid());
    const int before = chartPulses;
    // The lowest ask is in the middle and the highest bid at the end. The chart must get 100.5 and
    // 100, and be told once for the whole update and not once per level.
    book->didReceiveDepthData({{.price = 101}, {.price = 100.5}, {.price = 103}}, {{.price = 99}, {.price = 100}}, QStringLiteral("btc_usdt"));
    EXPECT_EQ(chartPulses, before + 1);
    EXPECT_EQ(chart.firstAsk(), 100.5);
    EXPECT_EQ(chart.firstBid(), 100);
    // An update with one side empty gives no pair of best prices, so the chart is not told and
    // keeps 100.5 even though the new ask is lower.
    book->didReceiveDepthData({{.price = 90}}, {}, QStringLiteral("btc_usdt"));
    EXPECT_EQ(chartPulses, before + 1);
    EXPECT_EQ(chart.firstAsk(), 100.5);
    std::optional<FuturesFillValue> fill;
    Subscription taps = eventBus().on<FuturesFillValue>([&](const FuturesFillValue& v) { fill = v; });
    // The number of rows comes from the loaded page's layout, so the last ask row is worked out
    // from it and not fixed.
    const int n5 = book->rowsPerSide();
    ASSERT_GE(n5, 2);
    const QString bestAsk = book->asks().last().value<FuturesBookRow>().price;
    // The row's text may be drawn later than the model changes. Waiting for it makes sure the
    // price tapped is the price on screen.
    ASSERT_TRUE(waitFor([&] {
        return page().item(QStringLiteral("futuresAsk_%1_price").arg(n5 - 1))->property("text").toString() == bestAsk;
    })) << "the row draws the level's price";
    book->tapRow(true, n5 - 1);
    ASSERT_TRUE(waitFor([&] { return fill.has_value(); }));
    EXPECT_TRUE(fill->isAsk);
    // Thousands separators are removed on both sides, so the comparison is about the price and not
    // about how each place writes it.
    EXPECT_EQ(removeGroupingSeparator(form.priceText()), removeGroupingSeparator(bestAsk)) << "the best ask fills the price";
    ASSERT_TRUE(waitFor([&] { return !form.countText().isEmpty(); })) << "and the quantity of that level";
    EXPECT_EQ(form.pricePulse(), 1);
    // The two explanations carry a dotted underline; the last price takes a rise or fall colour, never a neutral one.
    EXPECT_TRUE(page().item(QStringLiteral("futuresBookFundingUnderline"))->isVisible());
    EXPECT_TRUE(page().item(QStringLiteral("futuresBookMarkUnderline"))->isVisible());
    const QColor lastColour = page().item(QStringLiteral("futuresBookLast"))->property("color").value<QColor>();
    const AppColors& colours = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    EXPECT_TRUE(lastColour == colours.positive() || lastColour == colours.negative()) << lastColour.name().toStdString();
    page().screenshot(shot("futures_order_book"));

    // Once slid, each depth bar covers its level's share of the row, from the row's right edge.
    auto* bars = qobject_cast<DepthBars*>(page().item(QStringLiteral("futuresBookAsks_bars")));
    ASSERT_TRUE(bars);
    for (int i = 0; i < n5; ++i) {
        const double ratio = book->asks().at(i).value<FuturesBookRow>().ratio;
        QQuickItem* row = page().item(QStringLiteral("futuresAsk_%1").arg(i));
        ASSERT_TRUE(row);
        // The bars belong to one item that draws the whole side, so a bar's rectangle is converted
        // into its row's coordinates before the two are compared.
        const auto drawn = [&] { return bars->mapRectToItem(row, bars->barRect(i)); };
        // The bars slide to a new width, so the final one is waited for. In a row 160 wide, a
        // ratio of 0.25 settles at 40, reaching from 120 to 160.
        EXPECT_TRUE(waitFor([&] { return std::abs(drawn().width() - row->width() * ratio) < 1; }, 3000))
            << "row " << i << ": " << drawn().width() << " of " << row->width() << " for " << ratio;
        // A level without a bar has an empty rectangle, whose edges say nothing about placement.
        if (!bars->barRect(i).isEmpty()) {
            EXPECT_NEAR(drawn().right(), row->width(), 0.5) << "row " << i;
            EXPECT_NEAR(drawn().top(), 0, 0.01) << "row " << i << ": the bar fills its row's height";
            EXPECT_NEAR(drawn().bottom(), row->height(), 0.01) << "row " << i;
        }
    }
    page().screenshot(shot("futures_order_book_depth"));

    // Leaving the price field rounds up to the tick.
    form.editPrice(QStringLiteral("1234.561"));
    form.priceFocusChanged(false);
    EXPECT_EQ(form.priceText(), QStringLiteral("1234.57"));

    // The funding countdown runs on the app clock.
    FuturesFundRateModel rate;
    rate.symbol = QStringLiteral("btc_usdt");
    rate.fundingRate = 0.0001;
    // Three hours and five seconds from now, which the header shows as 03:00:05. The rate of
    // 0.0001 is shown as a percentage with four decimals, 0.0100%.
    rate.nextCollectionTime = clock().nowMs() + 3 * 3600000 + 5000;
    n.updateFundRateM(rate);
    EXPECT_EQ(book->headerText(), QStringLiteral("0.0100%/03:00:05")) << "the countdown comes with the rate";
    // A second of countdown tells the header only: the rows keep their delegates, and a depth update
    // changes the texts of the rows it moved instead of making every row again.
    const QPointer<QQuickItem> firstAsk = page().item(QStringLiteral("futuresAsk_0"));
    // Held through a QPointer, which becomes null if the delegate is destroyed. The later
    // comparison therefore fails when the row was made anew.
    ASSERT_TRUE(firstAsk);
    // The three spies start before the clock moves: the model must not reset, the header must
    // notify, and the general signal must stay silent.
    QSignalSpy resets(book->askRows(), &QAbstractItemModel::modelReset);
    QSignalSpy header(book, &FuturesTradeBookStackWidgetState::headerChanged);
    QSignalSpy general(book, &FuturesTradeBookStackWidgetState::changed);
    advance(1000);
    EXPECT_EQ(book->headerText(), QStringLiteral("0.0100%/03:00:04"));
    EXPECT_GE(header.count(), 1);
    EXPECT_EQ(general.count(), 0) << "the settings' texts are not read again each second";
    // Brings a new depth update in, after which the model must still not have been reset.
    sandbox().tick();
    advance(10);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(page().item(QStringLiteral("futuresAsk_0")), firstAsk.data()) << "the row's delegate stays";
    int settled = 0;
    QObject::connect(book, &FuturesTradeBookStackWidgetState::fundingSettled, [&] { ++settled; });
    // One second has already passed, so this goes a second beyond the settlement. The text stays
    // at zero, and the signal may come more than once as it repeats each second; hence at least
    // one is required.
    advance(3 * 3600000 + 5000);
    EXPECT_EQ(book->headerText(), QStringLiteral("0.0100%/00:00:00"));
    EXPECT_GE(settled, 1);
}

// Uses the whole contract page: its book, form and body share one state, so an order is followed
// from the sheet to the order list, the position and the balance.
TEST_P(FuturesOrderEntryScreen, TheContractTabRestsALimitLongThatFillsAndRefusesAMarginModeSwitch)
{
    auto& n = ready();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml")));
    auto* form = page().item("futuresOrderForm")->property("form").value<FuturesTradeFormStackWidgetState*>();
    ASSERT_TRUE(form);
    // The tab loads the contract itself; the test's unit applies once that is done.
    ASSERT_TRUE(page().waitFor([&] { return sandbox().requests(QStringLiteral("/v1/future-u/market/public/symbol/detail")).size() >= 2; }));
    ASSERT_TRUE(page().waitFor([&] { return !n.state().priceInputFillValue.isEmpty(); }));
    // Noted before the order, as the base for showing that the fill charged a fee.
    const Decimal wallet = sandboxFuturesEngine().wallet(SandboxFuturesEngine::Account::Ordinary, QStringLiteral("usdt"));
    form->selectOrderType(int(FuturesOrderType::LIMIT));
    const QString price = (last() - Decimal(300)).setScale(1, Decimal::Rounding::Down).toString();
    form->editPrice(price);
    form->editCount(QStringLiteral("0.02"));
    // The largest possible size starts as dashes and needs the balance and the contract. Waiting
    // for a figure means the form has both before the order is placed.
    ASSERT_TRUE(page().waitFor([&] { return !form->texts().value("maxLong").toString().startsWith("--"); }));
    auto* book = page().item("futuresOrderBookColumn")->property("book").value<FuturesTradeBookStackWidgetState*>();
    auto* body = page().item("contractTabBody")->property("body").value<HomeFuturesPageListState*>();
    ASSERT_TRUE(body);
    EXPECT_EQ(book->miniKline(), body->miniKline()) << "the book feeds the body's mini chart";
    ASSERT_TRUE(page().waitFor([&] {
        sandbox().tick();
        return !book->bids().isEmpty() && book->bids().first().value<FuturesBookRow>().price != QStringLiteral("--");
    }));
    page().screenshot(shot("futures_contract_tab_form"));
    EXPECT_FALSE(book->headerText().startsWith(QStringLiteral("--/"))) << "the column shows a rate that landed before it was made";

    // The confirmation sheet opens over the tab; its Confirm sends the order.
    form->placeOrder(true);
    auto& router = Router::instance();
    ASSERT_TRUE(page().waitFor([&] { return !router.stack().isEmpty() && router.stack().last().kind == RouteKind::BottomSheet; }));
    // Index 2 is the quantity and index 3 the estimated margin. A quantity of 0.02 is written with
    // the contract's three decimals as 0.020.
    const QVariantList rows = FuturesOrderConfirmDialogState::rowsOf(n.state(), KlineMarketType::uType, true);
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[2].toMap().value("value").toString(), QStringLiteral("0.020 BTC"));
    EXPECT_EQ(rows[3].toMap().value("key").toString(), QStringLiteral("estimated_margin"));
    // Closes the sheet with the result a tap on Confirm would return. Closing it without one would
    // be a dismissal.
    router.back(QVariantMap{{QStringLiteral("confirm"), true}, {QStringLiteral("noPrompt"), false}});
    ASSERT_TRUE(page().waitFor([&] { return orders().size() == 1; }));
    ASSERT_EQ(sandboxFuturesOpenOrders().size(), 1u) << "the order rests";
    ASSERT_TRUE(page().waitFor([&] { return n.state().allLimitMarketEntrustList.size() == 1; })) << "the order shows in Orders";

    setSandboxFuturesPrice(QStringLiteral("btc_usdt"), Decimal::fromString(price) - Decimal(5));
    sandbox().tick();
    n.fetchAllPositionList();
    n.fetchCoinBalance();
    ASSERT_TRUE(page().waitFor([&] { return n.state().allPositionList.size() == 1; }));
    const FuturesPositionModel p = n.state().allPositionList.first();
    EXPECT_EQ(p.positionSide, QStringLiteral("LONG"));
    // The position is counted in contracts: 0.02 BTC divided by 0.001 is 20.
    EXPECT_EQ(p.positionSize, QStringLiteral("20"));
    EXPECT_LT(sandboxFuturesEngine().wallet(SandboxFuturesEngine::Account::Ordinary, QStringLiteral("usdt")), wallet) << "the fee was paid";
    // The engine's wallet changes with the fill, but the app's own balance follows only when the
    // fetched answer arrives.
    ASSERT_TRUE(page().waitFor([&] { return Decimal::fromString(n.state().balanceM.walletBalance) < wallet; }));

    // With the position held the margin mode cannot change: the sheet warns and sends nothing,
    // and the sandbox refuses a request sent anyway.
    int closes = 0;
    SwitchMarginModeSheetController::setCloseHook([&] { ++closes; });
    SwitchMarginModeSheetController sheet(KlineMarketType::uType, LongShortDirection::LONG, p, n.state().symbolM);
    EXPECT_FALSE(await(sheet.fetchUpdate(LeverageType::ISOLATED)));
    EXPECT_TRUE(warned(QStringLiteral("Modification is not allowed when there are existing positions or pending orders")));
    EXPECT_TRUE(sandbox().requests(QStringLiteral("/v1/future-u/trade/position/change-type")).isEmpty());
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(await(sheet.fetchUpdate(LeverageType::CROSS))) << "the current mode just closes";
    EXPECT_EQ(closes, 1);
    bool refused = false;
    try {
        // Sends the change past the sheet, straight through the repository. A refusal may come
        // back as an empty result or as an exception, and both count.
        const auto r = await(FuturesRepository(KlineMarketType::uType).updatePositionType("LONG", "ISOLATED", "btc_usdt"));
        refused = !r.has_value();
    } catch (const std::exception&) {
        refused = true;
    }
    EXPECT_TRUE(refused);
    EXPECT_FALSE(sandboxFuturesEngine().isolatedMode(QStringLiteral("btc_usdt")));
}

// Covers the three ways a leverage change can end: stopped by the held value, carried out on both
// sides, or carried out on the long side alone.
TEST_P(FuturesOrderEntryScreen, LeverageSheetCapsByTheHeldValueDebouncesAndReportsAHalfChange)
{
    auto& n = ready();
    auto& e = sandboxFuturesEngine();
    // Brings the engine's prices up to date before the position is opened directly in it, without
    // an order from the form.
    e.syncFromSimulator(sandbox().simulator());
    // 4000 contracts of 0.001 BTC near 60000 is well above the first bracket.
    ASSERT_TRUE(e.open(SandboxFuturesEngine::Account::Ordinary, QStringLiteral("btc_usdt"), SandboxFuturesEngine::Side::Long,
                       Decimal(4000), last(), false));
    n.fetchAllPositionList();
    ASSERT_TRUE(waitFor([&] { return n.state().allPositionList.size() == 1; }));
    const FuturesPositionModel p = n.state().allPositionList.first();
    int closes = 0;
    SwitchLeverSheetController::setCloseHook([&] { ++closes; });
    SwitchLeverSheetController sheet(KlineMarketType::uType, LongShortDirection::LONG, p, n.state().symbolM);
    ASSERT_TRUE(waitFor([&] { return sheet.hasOwnBrackets(); }));
    EXPECT_TRUE(sheet.cross());
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/dialogs/SwitchLeverSheet.qml"),
                            {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(&sheet)}, {QStringLiteral("width"), 375}}));
    EXPECT_FALSE(page().item("switchLeverTabs")->isVisible()) << "cross mode has no side tabs";
    // The figure follows the label directly; the unit comes after a blank.
    EXPECT_EQ(page().text("switchLeverMaxNominal"), QStringLiteral("Maximum Leverage Available") + sheet.maxNominalText() + QStringLiteral(" USDT"));
    EXPECT_TRUE(sheet.maxNominalText().contains(QLatin1Char(','))) << sheet.maxNominalText().toStdString();

    // 4000 contracts of 0.001 are 4 BTC, so at 60,000 the held value is 240,000. The sheet's limit
    // must equal what the rule function gives for that value and the loaded brackets.
    const qint64 limit = *sheet.getPositionValueMaxLever();
    EXPECT_EQ(limit, *SwitchLeverSheetController::positionValueMaxLever(sheet.brackets(), Decimal(4) * last()));
    sheet.updateLeverValue(int(limit) + 5);
    sheet.confirm();
    // A confirm takes effect after the debounce time has passed, so the warning cannot appear
    // before the clock is moved.
    advance(SwitchLeverSheetController::kDebounceMs);
    EXPECT_TRUE(waitFor([&] { return warned(QStringLiteral("To reduce your account risk, the maximum leverage can be adjusted to %1X").arg(limit)); }));
    EXPECT_TRUE(sandbox().requests(QStringLiteral("/v1/future-u/trade/position/adjust-leverage")).isEmpty());
    page().screenshot(shot("futures_leverage_sheet"));
    {
        // The shared node slider with its five nodes and labels; 16 above the maximum line, 36 above Confirm.
        const auto top = [&](const char* n) { return page().item(QString::fromLatin1(n))->mapToScene({}).y(); };
        const auto bottom = [&](const char* n) { return top(n) + page().item(QString::fromLatin1(n))->height(); };
        EXPECT_TRUE(page().exists(QStringLiteral("nodeSliderNode_4")));
        EXPECT_TRUE(page().item(QStringLiteral("nodeSliderLabels"))->isVisible());
        EXPECT_DOUBLE_EQ(top("switchLeverMaxNominal") - bottom("switchLeverSlider"), 16);
        EXPECT_DOUBLE_EQ(top("switchLeverConfirm") - bottom("switchLeverNotes"), 36);
    }

    // Two taps within the wait send one pair, long first.
    sheet.updateLeverValue(int(limit));
    // The limit itself is allowed. The second confirm falls within the debounce of the first, so
    // both lead to one change, which is two requests: one for each side.
    sheet.confirm();
    advance(200);
    sheet.confirm();
    advance(SwitchLeverSheetController::kDebounceMs);
    ASSERT_TRUE(waitFor([&] { return closes == 1; }));
    auto sent = sandbox().requests(QStringLiteral("/v1/future-u/trade/position/adjust-leverage"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(requestFieldsForTest(sent[0].body).queryItemValue("positionSide"), "LONG");
    EXPECT_EQ(requestFieldsForTest(sent[1].body).queryItemValue("positionSide"), "SHORT");
    EXPECT_EQ(e.leverage(SandboxFuturesEngine::Account::Ordinary, QStringLiteral("btc_usdt"), SandboxFuturesEngine::Side::Long), limit);

    // The short request refused after the long one went through: our own message, and a reload.
    SandboxHandler adjust = sandbox().route("POST", QStringLiteral("/v1/future-u/trade/position/adjust-leverage"));
    // Refuses the short side and passes the long one on to the sandbox's former handler. That
    // handler is captured by value, since the route it came from is replaced by this one.
    sandbox().addRoute("POST", QStringLiteral("/v1/future-u/trade/position/adjust-leverage"), [adjust](const SandboxRequest& r) {
        if (requestFieldsForTest(r.body).queryItemValue("positionSide") == QLatin1String("SHORT"))
            return SandboxReply::fail(3012, QStringLiteral("busy"));
        return adjust(r);
    });
    const int positionLoads = sandbox().requests(QStringLiteral("/v1/future-u/trade/position/list")).size();
    sheet.updateLeverValue(int(limit) - 1);
    // Calls the update directly, so no debounce has to run out. False is the result although the
    // long side did change.
    EXPECT_FALSE(await(sheet.fetchUpdate()));
    EXPECT_TRUE(warned(QStringLiteral("Only the long side's leverage was changed; the short side keeps its leverage. Please try again.")));
    // The app now shows a leverage that is half out of date, so the positions must be loaded
    // again.
    EXPECT_TRUE(waitFor([&] { return sandbox().requests(QStringLiteral("/v1/future-u/trade/position/list")).size() > positionLoads; }));
    EXPECT_EQ(closes, 1) << "the sheet stays open";
}

// Quick pairs of taps on the steppers: the second tap of each pair counts as well.
TEST_P(FuturesOrderEntryScreen, EveryQuickTapOnTheLeverageSteppersCounts)
{
    auto& n = ready();
    // No position is passed, so no held value limits the leverage while the steppers are tapped.
    SwitchLeverSheetController sheet(KlineMarketType::uType, LongShortDirection::LONG, std::nullopt, n.state().symbolM);
    ASSERT_TRUE(waitFor([&] { return sheet.hasOwnBrackets(); }));
    sheet.updateLeverValue(10);
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/dialogs/SwitchLeverSheet.qml"),
                            {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(&sheet)}, {QStringLiteral("width"), 375}}));
    // Fingers, as on a phone: two touches in quick succession.
    static QPointingDevice* finger = QTest::createTouchDevice();
    const auto quickPair = [&](const char* name) {
        QQuickItem* it = page().item(QString::fromLatin1(name));
        // Touches need window coordinates, so the centre of the button is converted from the
        // button's own.
        const QPoint c = it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
        for (int i = 0; i < 2; ++i) {
            QTest::touchEvent(page().window(), finger).press(0, c, page().window());
            QTest::touchEvent(page().window(), finger).release(0, c, page().window());
        }
        // The page settles after both taps and not between them. Settling in between would turn
        // the quick pair into two separate taps.
        page().settle();
    };
    // The shared amount field: the leverage with its suffix, in the rise colour for a long opener.
    EXPECT_EQ(page().text("switchLeverInputText"), "10X");
    EXPECT_EQ(page().item("switchLeverInputText")->property("color").value<QColor>(),
              AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).positive());
    quickPair("switchLeverInputPlus");
    // Each tap changes the leverage by one, so a pair moves 10 to 12. A lost second tap would
    // leave 11.
    EXPECT_EQ(sheet.leverage(), 12);
    EXPECT_EQ(page().text("switchLeverInputText"), "12X");
    quickPair("switchLeverInputMinus");
    EXPECT_EQ(sheet.leverage(), 10);
    sheet.updateLeverValue(20); // the slider's report
    page().settle();
    EXPECT_EQ(page().text("switchLeverInputText"), "20X");
}

// Without a position the switch is allowed. It takes one request per side, and afterwards the
// sandbox and the contract held in the app's state must both say isolated.
TEST_P(FuturesOrderEntryScreen, TheMarginModeSheetSwitchesBothSidesWithoutPositions)
{
    auto& n = ready();
    int closes = 0;
    SwitchMarginModeSheetController::setCloseHook([&] { ++closes; });
    SwitchMarginModeSheetController sheet(KlineMarketType::uType, LongShortDirection::LONG, std::nullopt, n.state().symbolM);
    EXPECT_TRUE(sheet.crossSelected()) << "without a position the contract's starting mode";
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/dialogs/SwitchMarginModeSheet.qml"),
                            {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(&sheet)}, {QStringLiteral("width"), 375}}));
    page().screenshot(shot("futures_margin_mode_sheet"));
    // The order is put into the shared state before the confirmation dialog loads, since that is
    // where the dialog takes its figures from.
    n.updateOrderType(FuturesOrderType::LIMIT);
    n.updatePriceInputValue(n.state().tickerM.c);
    n.updateCountInputValue(QStringLiteral("0.01"));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/dialogs/FuturesOrderConfirmDialog.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("isBuy"), true},
                             {QStringLiteral("width"), 375}}));
    EXPECT_EQ(page().text("confirmLine_countValue"), QStringLiteral("0.010 BTC"));
    EXPECT_EQ(page().text("confirmTag"), QStringLiteral("Cross·20X"));
    page().screenshot(shot("futures_order_confirm_sheet"));
    EXPECT_TRUE(await(sheet.fetchUpdate(LeverageType::ISOLATED)));
    const auto sent = sandbox().requests(QStringLiteral("/v1/future-u/trade/position/change-type"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(requestFieldsForTest(sent[0].body).queryItemValue("positionSide"), "LONG");
    EXPECT_EQ(requestFieldsForTest(sent[1].body).queryItemValue("positionType"), "ISOLATED");
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(sandboxFuturesEngine().isolatedMode(QStringLiteral("btc_usdt")));
    // The state is changed along with the server, so sheets opened next start from the new mode.
    EXPECT_EQ(n.state().symbolM.initPositionType, QStringLiteral("ISOLATED"));
}

TEST_P(FuturesOrderEntryScreen, TheAccountGateAsksOnceForABurstAndOpensTheAccountFromItsDialog)
{
    // Signs in without calling ready(), which would mark the account as open and leave the gate
    // nothing to ask.
    signIn();
    // Both routes share this flag by reference: the open request sets it, and account answers
    // given after that report trading as allowed.
    bool open = false;
    sandbox().addRoute("GET", QStringLiteral("/v1/future-u/user/account/info"), [&open](const SandboxRequest&) {
        return SandboxReply::okJson(nlohmann::ordered_json{{"accountId", 1001}, {"allowTrade", open}});
    });
    sandbox().addRoute("POST", QStringLiteral("/v1/future-u/user/account/open"), [&open](const SandboxRequest&) {
        open = true;
        return SandboxReply::okJson(true);
    });
    // Three calls 300 ms apart stand for a burst of taps. They must end in one account request and
    // one dialog.
    for (int i = 0; i < 3; ++i) {
        validIsOpenFutures(KlineMarketType::uType);
        advance(300);
    }
    advance(1000);
    auto& router = Router::instance();
    ASSERT_TRUE(waitFor([&] { return !router.stack().isEmpty() && router.stack().last().kind == RouteKind::Dialog; }));
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/future-u/user/account/info")).size(), 1);
    // The answer is now known to be no, which is what makes the dialog appear.
    EXPECT_EQ(KlineMarketTypeOpenFuture::isOpenFuture(KlineMarketType::uType), false);
    closeAlert(QStringLiteral("open"));
    ASSERT_TRUE(waitFor([&] { return KlineMarketTypeOpenFuture::isOpenFuture(KlineMarketType::uType) == true; }));
    EXPECT_TRUE(warned(QStringLiteral("Successfully Enabled")));
    EXPECT_TRUE(open);
}

TEST_P(FuturesOrderEntryScreen, TheTabBarCountsLivePositionsAndOrdersOfTheShownContractWhenAsked)
{
    // The state is filled by hand without loading a contract, so the counts come from the lists
    // given here.
    auto& n = futuresStateProvider(KlineMarketType::uType);
    FuturesSymbolModel btc;
    btc.symbol = QStringLiteral("btc_usdt");
    n.updateSymbol(btc);
    auto position = [](const char* symbol, const char* size) {
        FuturesPositionModel p;
        p.symbol = QString::fromLatin1(symbol);
        p.positionSize = QString::fromLatin1(size);
        p.positionSide = QStringLiteral("LONG");
        return p;
    };
    // The last entry has size 0 and an upper-case symbol. It may be counted neither among all
    // contracts, where the total is 2, nor under the shown contract, where it is 1.
    n.updateAllPositionList({position("btc_usdt", "3"), position("eth_usdt", "2"), position("BTC_USDT", "0")});
    auto order = [](const char* symbol) {
        FuturesOrderModel o;
        o.symbol = QString::fromLatin1(symbol);
        return o;
    };
    n.updateAllLimitMarketEntrustList({order("btc_usdt"), order("eth_usdt"), order("eth_usdt")});
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesTradeTabWidget.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("width"), 375},
                             {QStringLiteral("height"), 32}}));
    EXPECT_EQ(page().text("futuresTradeTabLabel_0"), QStringLiteral("Positions(2)")) << "a position of size 0 is not counted";
    EXPECT_EQ(page().text("futuresTradeTabLabel_1"), QStringLiteral("Orders(0)"));
    advance(FuturesTradeTabWidgetState::kOrdersDelayMs);
    EXPECT_EQ(page().text("futuresTradeTabLabel_1"), QStringLiteral("Orders(3)")) << "orders count in 300 ms later";
    page().screenshot(shot("futures_trade_tabs"));
    // From here on just the shown contract counts: of three orders, one is for btc_usdt. The clock
    // is moved again because the order count follows with its delay.
    hideOtherSymbolProvider() = true;
    advance(FuturesTradeTabWidgetState::kOrdersDelayMs);
    EXPECT_EQ(page().text("futuresTradeTabLabel_0"), QStringLiteral("Positions(1)"));
    EXPECT_EQ(page().text("futuresTradeTabLabel_1"), QStringLiteral("Orders(1)"));
    // Signed out, the history icon asks for sign-in.
    page().root()->property("tabs").value<FuturesTradeTabWidgetState*>()->tapHistory();
    ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == QStringLiteral("/login"); }));
    // Signed in with the account open, it opens the order history.
    signIn();
    KlineMarketTypeOpenFuture::setIsOpenFuture(KlineMarketType::uType, true);
    page().root()->property("tabs").value<FuturesTradeTabWidgetState*>()->tapHistory();
    ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == QStringLiteral("/futureTrade/futureHistory"); }));
}

TEST_P(FuturesOrderEntryScreen, AContractNotYetOpenShowsTheCountdownInTheBooksPlaceUntilItOpens)
{
    // The coming listing opens five seconds from now on the app's clock.
    auto contracts = sandboxFuturesEngine().contracts();
    for (auto& c : contracts)
        if (c.symbol == QStringLiteral("new_usdt"))
            c.onboardDate = clock().nowMs() + 5000;
    // The list was copied and changed, so it must be handed back before the page loads it.
    sandboxFuturesEngine().setContracts(contracts);
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml")));
    auto* body = page().item("contractTabBody")->property("body").value<HomeFuturesPageListState*>();
    ASSERT_TRUE(body);
    // The body is the tab's one loader: it loads the contract before the switch.
    ASSERT_TRUE(page().waitFor([&] { return sandbox().requests(QStringLiteral("/v1/future-u/market/public/symbol/detail")).size() >= 1; }));
    // The contract on show at first is open. This is the state the switch below has to replace.
    ASSERT_TRUE(page().waitFor([&] { return n0().state().symbolM.symbol == QStringLiteral("btc_usdt") && body->isSymbolOpen(); }));
    auto* column = page().item("futuresOrderBookColumn");
    EXPECT_TRUE(column->isVisible());
    EXPECT_FALSE(page().exists("futuresOpenSoon"));

    body->changeSymbolData(QStringLiteral("new_usdt"));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("futuresOpenSoon"); }));
    // The order book column stays in place and is just hidden, so the pointer taken earlier
    // remains usable. The countdown is looked up by existence because it is made when needed.
    EXPECT_FALSE(column->isVisible());
    EXPECT_FALSE(n0().state().isCanPlaceOrder);
    EXPECT_EQ(page().text("futuresOpenSoonSymbol"), QStringLiteral("NEWUSDT"));
    // Two rows 20 high, then the time boxes, each a square of (width - 52) / 3.
    QQuickItem* soon = page().item("futuresOpenSoon");
    QQuickItem* box = page().item("futuresOpenSoonBox_0");
    // Two rows of 20 put the boxes 40 from the top. In a column 160 wide each box is 36 wide, as
    // (160 - 52) / 3.
    EXPECT_NEAR(box->mapToItem(soon, QPointF(0, 0)).y(), 40, 0.5);
    EXPECT_NEAR(box->width(), (soon->width() - 52) / 3, 0.5);
    EXPECT_NEAR(box->height(), box->width(), 0.5);
    page().screenshot(shot("futures_open_soon_in_body"));

    advance(5000);
    ASSERT_TRUE(page().waitFor([&] { return body->isSymbolOpen(); }));
    EXPECT_TRUE(page().waitFor([&] { return column->isVisible() && !page().exists("futuresOpenSoon"); }));
    EXPECT_TRUE(page().waitFor([&] { return n0().state().isCanPlaceOrder; })) << "orders may be placed once trading starts";
}

TEST_P(FuturesOrderEntryScreen, AFundingSettlementReadsTheNextRateOnceALittleLater)
{
    // Settlements every 3 s of the app's clock (which the sandbox follows here), so every answer the tab
    // gets, early or late, names the same next one.
    setSandboxFundingPeriodMs(3000);
    // Puts the period back to 8 hours when the test ends, also when a failed assertion leaves the
    // function early.
    struct Restore { ~Restore() { setSandboxFundingPeriodMs(8 * 3600 * 1000); } } restore;
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml")));
    const QString path = QStringLiteral("/v1/future-u/market/public/q/funding-rate");
    const qint64 next = clock().nowMs() + 3000;
    // The body, the tab's one loader, asks for the rate with the contract.
    ASSERT_TRUE(page().waitFor([&] { return sandbox().requests(path).size() >= 1 && n0().state().fundRateM.nextCollectionTime == next; }));
    // Counted once the first rate has landed, so requests made while the page was loading do not
    // matter.
    const auto asked = sandbox().requests(path).size();
    // The column reaches the settlement at 3 s and stands there each tick after; the rate is read
    // once, 2 s after the first, and names the settlement after (at 6 s, read again at 8 s).
    advance(4900);
    // At 4.9 seconds the settlement at 3 seconds is past, but the 2 second delay is not. The next
    // step reaches 5.5 seconds, just beyond the reading due at 5 and well before the one at 8.
    EXPECT_EQ(sandbox().requests(path).size(), asked);
    advance(600);
    ASSERT_TRUE(page().waitFor([&] { return sandbox().requests(path).size() > asked; }));
    EXPECT_TRUE(page().waitFor([&] { return n0().state().fundRateM.nextCollectionTime == next + 3000; }));
    // The countdown reports the settlement each second it stands at zero, yet only one further
    // request may result.
    EXPECT_EQ(sandbox().requests(path).size(), asked + 1);
}

TEST_P(FuturesOrderEntryScreen, TheOpeningCountdownShowsDaysOrClockBoxesAndFinishesOnce)
{
    // From one day on, days alone are shown: 90061 seconds are 1 day, 1 hour, 1 minute and 1
    // second and give a single box. Below a day there are three boxes for hours, minutes and
    // seconds. Two digits are a minimum, so 100 days keep all three.
    EXPECT_EQ(FuturesOpenSoonState::boxesOf(90061), (QStringList{"01"}));
    EXPECT_EQ(FuturesOpenSoonState::boxesOf(3661), (QStringList{"01", "01", "01"}));
    EXPECT_EQ(FuturesOpenSoonState::boxesOf(100 * 86400), (QStringList{"100"}));
    const qint64 now = clock().nowMs();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesOpenSoonWidget.qml"),
                            {{QStringLiteral("symbol"), QStringLiteral("new_usdt")}, {QStringLiteral("nowMs"), double(now)},
                             {QStringLiteral("openMs"), double(now + 3661000)}, {QStringLiteral("width"), 160}}));
    EXPECT_EQ(page().text("futuresOpenSoonSymbol"), QStringLiteral("NEWUSDT"));
    page().screenshot(shot("futures_open_soon"));
    int finished = 0;
    FuturesOpenSoonState state;
    QObject::connect(&state, &FuturesOpenSoonState::finished, [&] { ++finished; });
    // Half a second beyond one second is dropped, so one second remains. It ends after a single
    // tick, and the three seconds that follow must not report the end again.
    state.start(QStringLiteral("new_usdt"), now, now + 1500);
    EXPECT_EQ(state.remaining(), 1);
    advance(1000);
    EXPECT_EQ(finished, 1);
    advance(3000);
    EXPECT_EQ(finished, 1);
}

// Runs the screen tests once for each page theme, which they read through GetParam() for their
// expected colours. The rule tests at the top have no parameter and run once.
INSTANTIATE_PAGE_THEMES(FuturesOrderEntryScreen);
} // namespace

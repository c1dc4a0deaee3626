/*
 * Checks the stop-profit/stop-loss math on literal texts first, then drives the form and the two
 * dialogs that share one state slot per tab. The fixture installs a single contract and empties
 * the global futures state and the preferences around each test, because the providers outlive a
 * test. Form tests follow one path: setup, start, an edit or focus change, then a look at both the
 * form's own texts and the slot behind it. Values that arrive through the event loop are awaited
 * with a bounded wait before anything depends on them.
 */
#include "common/service/event_bus.h"
#include "common/utils/storage/temp_storage_test.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_form_math.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_settings_form_state.h"
#include "l10n/lt_text.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;
namespace M = FuturesStopPLFormMath;
using Input = FuturesStopPLInputType;

// Runs the event loop in slices of up to 20 ms until the condition holds or 5 seconds have passed.
// Deferred work of the form runs on this same thread, so a plain sleep would never let it happen.
bool waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The condition is asked once more, so one that turned true in the last slice still counts and
    // a timeout reports false.
    return done();
}

// Covers rounding up to the step, where 100.2 / 0.5 = 200.4 becomes 201 steps, or 100.5, while a
// price already on a step stays put. A negative price ends at 0, and a decimal comma reads like a
// point.
TEST(FuturesStopPLFormMath, StepRounding)
{
    struct Case { const char *price, *step; int precision; const char* out; };
    // Without a step, 3000.125 at 2 decimals is 300012.5 units of 0.01, which rounds up to 300013
    // and gives 3000.13.
    for (const Case& c : std::initializer_list<Case>{
             {"100.2", "0.5", 1, "100.5"}, {"100.5", "0.5", 1, "100.5"}, {"100.01", "0.1", 1, "100.1"},
             {"-4", "0.1", 1, "0.0"}, {"9,91", "0.05", 2, "9.95"},
             // a contract without a step keeps the price at its own decimals, never 0
             {"123", "0", 2, "123.00"}, {"70000.37", "", 2, "70000.37"}, {"3000.125", "0", 2, "3000.13"}}) {
        EXPECT_EQ(M::finalStepPrice(q(c.price), q(c.step), c.precision), q(c.out)) << c.price << " step " << c.step;
    }
}

// Floors go towards minus infinity, not towards zero: 102.999 against 100 is 2.999 % and shows
// 2.99, while 97.009 is -2.991 % and shows -3.00.
TEST(FuturesStopPLFormMath, PercentagesAndTriggers)
{
    struct Case { const char *trigger, *reference, *percent; };
    for (const Case& c : std::initializer_list<Case>{{"105", "100", "5.00"},
                                                     {"95", "100", "-5.00"},
                                                     {"102.999", "100", "2.99"},
                                                     {"97.009", "100", "-3.00"},
                                                     {"50", "0", "0.00"}}) {
        EXPECT_EQ(M::percentFromTrigger(q(c.trigger), q(c.reference)), q(c.percent)) << c.trigger;
    }
    struct Back { const char *percent, *reference, *trigger; };
    // The way back rounds up to the step as well: a lone minus is 0 %, so 100.04 stays 100.04 and
    // then climbs to 100.1 on a step of 0.1. A reference of 0 gives a trigger of 0 whatever the
    // percentage.
    for (const Back& c : std::initializer_list<Back>{
             {"5", "100", "105.0"}, {"-5", "100", "95.0"}, {"-", "100.04", "100.1"}, {"12", "0", "0.0"}}) {
        EXPECT_EQ(M::triggerFromPercent(q(c.percent), q(c.reference), q("0.1"), 1), q(c.trigger)) << c.percent;
    }
}

// A trigger equal to the reference is already an error, for the take-profit as well as the
// stop-loss, so each check needs a strict difference. The three price kinds each lead to their own
// wording.
TEST(FuturesStopPLFormMath, ChecksNameThePriceKind)
{
    EXPECT_EQ(M::takeProfitError(true, q("100"), q("100"), CoinSelectedPrice::MARK).value_or(QString()),
              lt("trigger_profit_price_less_than_mark_price"));
    EXPECT_FALSE(M::takeProfitError(true, q("100.1"), q("100"), CoinSelectedPrice::MARK));
    EXPECT_EQ(M::takeProfitError(false, q("101"), q("100"), CoinSelectedPrice::NEW).value_or(QString()),
              q("T/P trigger price must be less than the latest trade price"));
    EXPECT_EQ(M::stopLossError(false, q("99"), q("100"), CoinSelectedPrice::INDEX).value_or(QString()),
              lt("trigger_stop_price_less_than_index_price"));
    EXPECT_EQ(M::stopLossError(true, q("100"), q("100"), CoinSelectedPrice::MARK).value_or(QString()),
              q("The stop loss trigger price must be less than the mark price"));
    EXPECT_FALSE(M::stopLossError(true, q("99"), q("100"), CoinSelectedPrice::NEW));
}

TEST(FuturesStopPLFormMath, ExpectedResults)
{
    // Linear contracts multiply the price move by the quantity: 10 × 0.001 × (66000 − 60000) = 60,
    // and the short side flips the sign.
    EXPECT_EQ(M::expectedResult(true, true, 10, q("0.001"), q("60000"), q("66000"), 2), q("60.00"));
    EXPECT_EQ(M::expectedResult(true, false, 10, q("0.001"), q("60000"), q("66000"), 2), q("-60.00"));
    EXPECT_EQ(M::expectedResult(true, true, 2000, q("1"), q("60000"), q("61000"), 2), q("2,000,000.00"));
    // Coin-margined contracts work on reciprocals: for a short, 100 × 100 × (1/40000 − 1/50000) =
    // 10000 × 0.000005 = 0.05.
    EXPECT_EQ(M::expectedResult(false, false, 100, q("100"), q("50000"), q("40000"), 4), q("0.0500"));
    // With the entry term at 0, the long result is 10000 × (0 − 1/40000) = -0.25.
    EXPECT_EQ(M::expectedResult(false, true, 100, q("100"), q("0"), q("40000"), 4), q("-0.2500"))
        << "a zero entry is a zero term, not a failure";
    EXPECT_EQ(M::expectedResult(true, true, 10, q("1"), q("100"), q(""), 2), q("--"));
}

TEST(FuturesStopPLFormMath, FooterAndInputRules)
{
    // An empty trigger still carries the coin unit, so the sentence stays readable before anything
    // is entered.
    const auto parts = M::footerParts(CoinSelectedPrice::NEW, q(""), 1, false, q("--"), q("USDT"));
    EXPECT_EQ(parts.trigger, q("-- USDT"));
    EXPECT_EQ(M::footerText(parts), q("When Latest reaches -- USDT, it will trigger Limit Order, with an expected "
                                      "profit/loss of -- USDT."));
    EXPECT_EQ(M::footerParts(CoinSelectedPrice::MARK, q("65000"), 1, true, q("1"), q("USDT")).trigger,
              q("65,000.0 USDT"));
    // The trigger and the order kind stand out, the result apart from them; the rest stays plain.
    QStringList shown;
    // The spans are joined as role:text, which pins the cuts and the roles in a single comparison.
    // The coin after the result is a plain span of its own, so the result's emphasis covers the
    // number alone.
    for (const QVariant& v : M::footerSpans(M::footerParts(CoinSelectedPrice::MARK, q("65000"), 1, true, q("-3.50"),
                                                           q("USDT")))) {
        const QVariantMap span = v.toMap();
        shown << QString::number(span.value(q("role")).toInt()) + q(":") + span.value(q("text")).toString();
    }
    EXPECT_EQ(shown.join(q("|")), q("0:When |0:Mark|0: reaches |1:65,000.0 USDT|0:, it will trigger |1:Market Order|"
                                    "0:, with an expected profit/loss of |2:-3.50|0: |0:USDT|0:."));
    struct Neg { const char *in, *out; };
    // An existing minus is kept rather than doubled, and a plus is replaced by the minus.
    for (const Neg& c : std::initializer_list<Neg>{{"", "-"}, {"5", "-5"}, {"+5", "-5"}, {"-5", "-5"}})
        EXPECT_EQ(M::forceNegative(q(c.in)), q(c.out)) << c.in;
    struct Filter { const char* text; int decimals; bool negative; bool ok; };
    // The filter sees half-typed texts too, so a lone minus has to pass in a negative-only field,
    // or the user could never begin a number there. The same field refuses 1.5 because the sign is
    // missing.
    for (const Filter& c : std::initializer_list<Filter>{{"12.34", 2, false, true}, {"12,3", 2, false, true},
                                                         {"12.345", 2, false, false}, {"1.2.3", 4, false, false},
                                                         {"-1.5", 2, false, false}, {"-1.5", 2, true, true},
                                                         {"1.5", 2, true, false}, {"-", 2, true, true}}) {
        EXPECT_EQ(M::acceptsInput(q(c.text), c.decimals, c.negative), c.ok) << c.text;
    }
    // The share stays between 0 and 1 even for quantities outside the position: 5 of 4 is 1, and
    // -1 of 4 is 0.
    EXPECT_EQ(M::quantityFraction(q("5"), q("4")), 1);
    EXPECT_EQ(M::quantityFraction(q("-1"), q("4")), 0);
    EXPECT_EQ(M::quantityFraction(q("1"), q("4")), 0.25);
}

FuturesSymbolModel stopPlContract()
{
    FuturesSymbolModel m = btcUsdtPerpetualNamesForTest();
    m.contractSize = 0.01;
    m.minStepPrice = 0.1;
    m.pricePrecision = 1;
    m.quoteCoinDisplayPrecision = 2;
    return m;
}

// The entry price of 100 makes percentages easy to read, since a trigger's distance from 100 is
// its percentage.
FuturesPositionModel stopPlPosition(const char* side, const char* size)
{
    FuturesPositionModel p;
    p.symbol = q("btc_usdt");
    p.positionSide = q(side);
    p.positionSize = q(size);
    p.entryPrice = q("100");
    p.leverage = 10;
    return p;
}

// Gives each form and dialog test the same contract and an empty slot to start from. The temporary
// home is a member, so it is constructed before SetUp and destroyed after TearDown, and both
// preference resets happen while it exists.
class FuturesStopPLFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The chosen price kind is kept in the preferences: a fresh home, so none is stored yet.
        Preferences::resetForTest();
        auto& n = futuresStateProvider(KlineMarketType::uType);
        n.updateAllSymbolList({stopPlContract()});
        n.updateSymbol(stopPlContract());
        // Quantities are counted in contracts, which is why the amounts below are whole numbers
        // that match the position size.
        n.updateUnitType(UnitType::cont);
    }
    // The providers and the futures state are global, so entries left in a slot would show up in
    // the next test's form.
    void TearDown() override
    {
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
        Preferences::resetForTest();
    }
    // Returns a copy taken at the moment of the call. Ask again after every edit, as a kept copy
    // does not follow the slot.
    FuturesStopPLState slot(FuturesStopPLSettingsTabType tab) const
    {
        return stopPLProvider(KlineMarketType::uType, tab)();
    }
    TempStorage home;
};

// For a long, a trigger of 105 against the entry of 100 fills in 5.00 %, and a percentage typed in
// the stop-loss section fills in its trigger. Each edit must reach the slot as well as the texts
// shown.
TEST_F(FuturesStopPLFormTest, LongPositionTriggersAndPercentagesFollowEachOther)
{
    FuturesStopPLSettingsFormWidgetState form;
    form.setup(KlineMarketType::uType, FuturesStopPLSettingsTabType::fixed, stopPlPosition("LONG", "10"));
    form.start();
    EXPECT_EQ(form.pResult(), q("--"));
    form.edit(int(Input::p_trigger), q("105"));
    EXPECT_EQ(form.pUpdown(), q("5.00"));
    EXPECT_EQ(slot(FuturesStopPLSettingsTabType::fixed).pTriggerPrice, q("105"));
    EXPECT_EQ(form.pError(), QString());
    // The typed 5 becomes -5, and 100 × (1 − 0.05) gives the trigger 95.0.
    form.edit(int(Input::l_updown), q("5"));
    EXPECT_EQ(form.lUpdown(), q("-5")) << "a long's stop-loss percentage is negative only";
    EXPECT_EQ(form.lTrigger(), q("95.0"));
    EXPECT_EQ(slot(FuturesStopPLSettingsTabType::fixed).lTriggerPrice, q("95.0"));
    // 10 contracts of 0.01 at the whole position (slider 100 %), exit 105 against entry 100.
    ASSERT_TRUE(waitUntil([&] { return !form.amounts().isEmpty(); }));
    // The trigger is entered again now that the quantity is there: 10 × 0.01 × (105 − 100) = 0.50.
    form.edit(int(Input::p_trigger), q("105"));
    EXPECT_EQ(form.pResult(), q("0.50"));
    EXPECT_TRUE(form.pFooter().contains(q("105.0 USDT"))) << form.pFooter().toStdString();
    // Limit execution without an order price has no expected result.
    form.toggleProfitMarket();
    EXPECT_EQ(form.pResult(), q("--"));
    // Under limit execution the order price is the exit, not the trigger: 10 × 0.01 × (104 − 100)
    // = 0.40.
    form.edit(int(Input::p_delegate), q("104"));
    EXPECT_EQ(form.pResult(), q("0.40"));
    form.toggleProfitMarket();
    EXPECT_EQ(form.pDelegate(), QString()) << "market execution empties the order price";
    EXPECT_EQ(slot(FuturesStopPLSettingsTabType::fixed).pDelegatePrice, QString());
    // A trigger on the wrong side blocks confirming.
    EXPECT_TRUE(form.confirmEnabled());
    // A long's take-profit has to lie above 100, so 99 raises the message. It names the mark price
    // because no other kind was stored or chosen.
    form.edit(int(Input::p_trigger), q("99"));
    EXPECT_EQ(form.pError(), lt("trigger_profit_price_less_than_mark_price"));
    EXPECT_FALSE(form.confirmEnabled());
}

// The filter gets the text before and after a keystroke and answers with the one to show: the new
// text when it is acceptable, else the old one. Which decimals and which sign apply depends on the
// input and on the position's side.
TEST_F(FuturesStopPLFormTest, EachInputRefusesWhatIsNotANumberOfItsDecimals)
{
    FuturesStopPLSettingsFormWidgetState form;
    form.setup(KlineMarketType::uType, FuturesStopPLSettingsTabType::fixed, stopPlPosition("LONG", "10"));
    form.start();
    struct Case { Input input; const char *before, *after, *shown; };
    for (const Case& c : std::initializer_list<Case>{
             {Input::p_trigger, "105", "105.5", "105.5"},  // the price precision is 1
             {Input::p_trigger, "105.5", "105.55", "105.5"},
             {Input::l_delegate, "9", "9a", "9"},
             {Input::p_trigger, "1", "1.2.", "1"},
             {Input::p_updown, "5", "5.25", "5.25"},       // percentages take 2 decimals
             {Input::p_updown, "5.25", "5.255", "5.25"},
             {Input::p_updown, "", "-5", ""},              // a long's take-profit rise has no sign
             {Input::l_updown, "-", "-5", "-5"},           // and its stop-loss fall is negative only
             {Input::l_updown, "-5", "5", "-5"},
             {Input::l_updown, "-5", "-5.123", "-5"},
         }) {
        EXPECT_EQ(form.filterEdit(int(c.input), q(c.before), q(c.after)), q(c.shown)) << c.after;
    }
    EXPECT_EQ(form.filterEdit(int(Input::amounts), q("3"), q("3.5")), q("3")) << "contracts are whole";
}

// On a short the signs swap: the take-profit percentage is the negative-only one and the stop-loss
// percentage is positive. The test also tells a minus offered on focus, which changes nothing
// else, from a minus left by an edit, which counts as 0 %.
TEST_F(FuturesStopPLFormTest, ShortSideDashAndPriceKindChoice)
{
    FuturesStopPLSettingsFormWidgetState form;
    form.setup(KlineMarketType::uType, FuturesStopPLSettingsTabType::all, stopPlPosition("SHORT", "10"));
    form.start();
    // Tapping into the empty negative-only field offers the sign and sets nothing.
    form.focusChanged(int(Input::p_updown), true);
    EXPECT_EQ(form.pUpdown(), q("-"));
    EXPECT_EQ(form.pTrigger(), QString());
    EXPECT_EQ(form.pError(), QString());
    form.focusChanged(int(Input::p_updown), false);
    EXPECT_EQ(form.pUpdown(), QString()) << "a lone minus left behind is emptied";
    // A take-profit above the entry is wrong for a short, yet its percentage is still worked out,
    // so the user sees how far off the trigger is.
    form.edit(int(Input::p_trigger), q("101"));
    EXPECT_EQ(form.pError(), lt("trigger_profit_price_more_than_mark_price"));
    EXPECT_EQ(form.pUpdown(), q("1.00"));
    form.edit(int(Input::p_updown), q(""));
    EXPECT_EQ(form.pUpdown(), q("-")) << "a short's take-profit percentage keeps its minus";
    EXPECT_EQ(form.pTrigger(), q("100.0")) << "a lone minus is 0 %: the entry rounded to the step";
    // The trigger is now 100.0, equal to the entry, and equality does not pass the check.
    EXPECT_FALSE(form.pError().isEmpty());
    form.edit(int(Input::l_trigger), q("110"));
    EXPECT_EQ(form.lUpdown(), q("10.00"));
    // Another price kind empties both triggers, in the form and in the slot, and with them the
    // error. The percentages survive the change.
    form.choosePriceType(1);
    EXPECT_EQ(form.priceType(), CoinSelectedPrice::NEW);
    EXPECT_EQ(form.pTrigger(), QString());
    EXPECT_EQ(form.lTrigger(), QString());
    EXPECT_EQ(form.lUpdown(), q("10.00")) << "percentages stay";
    EXPECT_EQ(form.pError(), QString());
    const FuturesStopPLState s = slot(FuturesStopPLSettingsTabType::all);
    EXPECT_EQ(s.priceType, CoinSelectedPrice::NEW);
    EXPECT_TRUE(s.pTriggerPrice.isEmpty() && s.lTriggerPrice.isEmpty());
}

// Follows the quantity from the full 8 contracts through the slider to an entry that is too large,
// then confirms with nothing filled in, and last rounds a trigger on leaving its field.
TEST_F(FuturesStopPLFormTest, PartialQuantityIsClampedAndConfirmPointsAtWhatIsMissing)
{
    FuturesStopPLSettingsFormWidgetState form;
    form.setup(KlineMarketType::uType, FuturesStopPLSettingsTabType::fixed, stopPlPosition("LONG", "8"));
    form.start();
    ASSERT_TRUE(waitUntil([&] { return form.amounts() == q("8"); })) << "the whole position at 100 %";
    EXPECT_EQ(slot(FuturesStopPLSettingsTabType::fixed).amounts, q("8"));
    EXPECT_FALSE(form.confirmEnabled()) << "no trigger yet";
    // Half of 8 contracts is 4, and the slot gets the new amount along with the field.
    form.sliderMoved(50);
    EXPECT_EQ(form.amounts(), q("4"));
    EXPECT_EQ(slot(FuturesStopPLSettingsTabType::fixed).amounts, q("4"));
    // The slot is capped at 8 during the edit itself. The field is checked once it loses focus,
    // when its text must be 8 and the slider back at 100.
    form.edit(int(Input::amounts), q("30"));
    EXPECT_EQ(slot(FuturesStopPLSettingsTabType::fixed).amounts, q("8")) << "never above the position";
    form.focusChanged(int(Input::amounts), false);
    EXPECT_EQ(form.amounts(), q("8"));
    EXPECT_EQ(form.sliderPercent(), 100);
    // Both triggers blank: the message, then the TP order price is focused.
    int focused = -2;
    QObject::connect(&form, &FuturesStopPLSettingsFormWidgetState::focusRequested, [&](int t) { focused = t; });
    EventBus::eventBus().fire(FuturesStopPLConfirmEvent{});
    ASSERT_TRUE(waitUntil([&] { return focused != -2; }));
    EXPECT_EQ(focused, int(Input::p_delegate));
    // Leaving a price input rounds it up to the step and the slot follows.
    form.edit(int(Input::l_trigger), q("95.01"));
    form.focusChanged(int(Input::l_trigger), false);
    EXPECT_EQ(form.lTrigger(), q("95.1"));
    EXPECT_EQ(slot(FuturesStopPLSettingsTabType::fixed).lTriggerPrice, q("95.1"));
    // One trigger is enough to confirm: the take-profit is still blank here, while the stop-loss
    // and the quantity are set.
    EXPECT_TRUE(form.confirmEnabled());
}

// The order tab has no position, so the limit price in the order form serves as the reference.
// Slot and order form must be filled before start, which reads the texts back out of them.
TEST_F(FuturesStopPLFormTest, ReopenedOrderFormDerivesFromTheSlot)
{
    auto& rx = stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::order);
    rx.set(rx().copyWith({.isProfitDelegateMarket = false, .pTriggerPrice = q("110"), .pDelegatePrice = q("109")}));
    futuresStateProvider(KlineMarketType::uType).apply({.orderType = FuturesOrderType::LIMIT, .priceInputValue = q("100")});
    FuturesStopPLSettingsFormWidgetState form;
    form.setup(KlineMarketType::uType, FuturesStopPLSettingsTabType::order, std::nullopt);
    form.start();
    EXPECT_EQ(form.pTrigger(), q("110"));
    EXPECT_EQ(form.pDelegate(), q("109"));
    EXPECT_FALSE(form.pMarket());
    // The percentage is derived from the two: 110 against 100 is 10.00.
    ASSERT_TRUE(waitUntil([&] { return form.pUpdown() == q("10.00"); }));
    EXPECT_FALSE(form.confirmEnabled()) << "the order tab has no quantity";
}
} // namespace

#include "features/trade/futures/widgets/dialogs/futures_stop_pl_position_dialog_state.h"

namespace {
// The summary reads the triggers already attached to the position, and a row appears just for the
// section that has one. The second half checks what a tab switch keeps in the slot and what it
// drops.
TEST_F(FuturesStopPLFormTest, PositionDialogSummaryAndTabSwitch)
{
    FuturesPositionModel p = stopPlPosition("LONG", "10");
    p.entryPrice = q("60000");
    p.profitId = q("77");
    p.triggerPriceType = q("MARK_PRICE");
    p.triggerProfitPrice = 61000;
    FuturesStopPLSettingsPositionDialogState dialog;
    dialog.setup(KlineMarketType::uType, p);
    EXPECT_TRUE(dialog.isEditAll());
    EXPECT_EQ(dialog.mathFloatPL(true), q("+100.00")) << "10 × 0.01 × (61,000 − 60,000) at 2 decimals";
    EXPECT_EQ(dialog.mathFloatPL(false), q("--")) << "no stop price";
    const QVariantList rows = dialog.editRows();
    ASSERT_EQ(rows.size(), 2) << "only the take-profit rows";
    EXPECT_EQ(rows.at(0).toMap().value("value").toString(), q("Mark ≥ 61,000.0"));
    // The same two prices seen from the short side turn the gain of 100 into a loss, and the
    // result row changes its role to match.
    p.positionSide = q("SHORT");
    dialog.setup(KlineMarketType::uType, p);
    EXPECT_EQ(dialog.mathFloatPL(true), q("-100.00"));
    EXPECT_EQ(dialog.editRows().at(1).toMap().value("role").toString(), q("negative"));

    auto& slot = stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::fixed);
    // Price kind and quantity are filled next to the trigger, to show that a switch clears the
    // prices but leaves these two alone.
    slot.set(slot().copyWith({.priceType = CoinSelectedPrice::INDEX, .pTriggerPrice = q("70000"), .amounts = q("4")}));
    dialog.setTabIndex(1);
    EXPECT_EQ(slot().priceType, CoinSelectedPrice::INDEX);
    EXPECT_EQ(slot().amounts, q("4"));
    EXPECT_TRUE(slot().pTriggerPrice.isEmpty()) << "the prices of the tab switched to are cleared";
}
} // namespace

#include "features/trade/futures/widgets/dialogs/futures_stop_pl_order_dialog_state.h"

namespace {
// Walks one take-profit through the reference prices in turn: the limit price, the latest price,
// then the best ask. After that it checks what confirming and closing leave in the slot.
TEST_F(FuturesStopPLFormTest, OrderDialogChecksAgainstTheOpeningPrice)
{
    auto& slot = stopPLProvider(KlineMarketType::uType, FuturesStopPLSettingsTabType::order);
    auto& n = futuresStateProvider(KlineMarketType::uType);
    n.apply({.orderType = FuturesOrderType::LIMIT, .priceInputValue = q("100")});
    const FuturesStopPLState before = slot().copyWith({.lTriggerPrice = q("90")});
    slot.set(before);
    FuturesStopPLSettingsDialogState dialog;
    EXPECT_EQ(dialog.tabIndex(), 0);
    // 100 against a limit price of 100 fails, since equality counts as the wrong side.
    slot.set(slot().copyWith({.pTriggerPrice = q("100")}));
    EXPECT_EQ(dialog.validateRules().value_or(QString()), q("Take profit trigger price must be higher than order price"));
    // 101 would pass the price comparison, but limit execution without an order price is reported
    // first.
    slot.set(slot().copyWith({.isProfitDelegateMarket = false, .pTriggerPrice = q("101")}));
    EXPECT_EQ(dialog.validateRules().value_or(QString()), q("Enter take profit order price"));
    // A market order measures against the best ask, else the latest price.
    n.apply({.orderType = FuturesOrderType::MARKET});
    slot.set(slot().copyWith({.isProfitDelegateMarket = true, .pTriggerPrice = q("101")}));
    // With no best ask known, the latest price of 105 is the reference and 101 is too low.
    n.updateTicker(FuturesTickertModel::fromMap({{"s", q("btc_usdt")}, {"c", q("105")}}));
    EXPECT_EQ(dialog.validateRules().value_or(QString()), lt("futures_profit_price_more_than_new_price"));
    // The best ask takes over from the latest price: 101 is above 100.5, and the stop-loss of 90
    // is below it.
    sellFirstPriceProvider(KlineMarketType::uType).set(q("100.5"));
    EXPECT_FALSE(dialog.validateRules().has_value());
    EXPECT_TRUE(dialog.confirm());
    EXPECT_TRUE(slot().isHighSettings);
    // Switching side empties the slot; closing restores what was there on opening.
    FuturesStopPLSettingsDialogState again;
    again.updateTabIndex(1);
    EXPECT_FALSE(slot().isBuyLong);
    EXPECT_TRUE(slot().pTriggerPrice.isEmpty());
    again.close();
    EXPECT_TRUE(slot().isHighSettings);
    EXPECT_EQ(slot().pTriggerPrice, q("101"));
}
} // namespace

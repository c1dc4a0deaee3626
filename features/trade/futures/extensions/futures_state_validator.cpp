/*
 * Checks the order form's inputs and gives the message for the first thing wrong, or no value when
 * there is nothing to object to. isOrderValid runs the checks in a fixed order and stops at the
 * first message: price, count, margin, amount limits, take-profit and stop-loss, then trailing
 * settings. Sizes and amounts come from FuturesSateNotifierEx, so they are judged by the same
 * figures the form works with. The take-profit and stop-loss check also reads its settings and the
 * best book prices from providers.
 */
#include "features/trade/futures/extensions/futures_state_validator.h"

#include "common/market/decimal_ext.h"
#include "features/trade/common/utils/trade_decimals.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "l10n/default_string_extension.h"
#include "l10n/lt.h"

#include <functional>

namespace FuturesStateValidator {
namespace {
using Msg = std::optional<QString>;
using trade_decimals::dec;
QString plain(const Decimal& v) { return v.toPlainString(true); }
QString unitOf(const FuturesState& s)
{
    return FuturesSymbolModelEx::isRUVUased(s.symbolM) ? QStringLiteral("USDT") : QStringLiteral("USD");
}
// Argument order matters: the callers pass the limit first and its unit second.
QString fill(const QString& text, const QString& a, const QString& b)
{
    return DefaultStringExtension::format(text, {a, b});
}
bool isCostUnit(UnitType u) { return u == UnitType::costValue || u == UnitType::usdtCost; }
} // namespace

Msg isPriceValid(const FuturesState& s, bool isBuy)
{
    if (s.orderType == FuturesOrderType::MARKET)
        return std::nullopt;
    if (s.orderType == FuturesOrderType::TRIGGER) {
        // A trigger order needs its trigger price in either case; the order price below is asked
        // for only when it is not to be placed at market.
        if (!dec(s.triggerPriceInputValue).isPositive())
            return Lt::of().enter_trigger_price();
        if (s.isPlanMarketPrice)
            return std::nullopt;
    }
    const Decimal p = dec(s.priceInputValue);
    if (!p.isPositive())
        return Lt::of().enter_price();
    // A closing order must name a price but is not held to the limits below.
    if (s.orderSide == PositionDirection::CLOSE)
        return std::nullopt;
    const Decimal mark = dec(s.markPriceM.p);
    const QString unit = unitOf(s);
    if (!FuturesSymbolModelEx::isPredict(s.symbolM)) {
        if (isBuy) {
            // Each side is bounded in one direction only. With a mark of 100 and both multipliers
            // at 0.05, a buy passes up to and including 105 and a sell down to and including 95.
            const Decimal bound = (Decimal(1) + dec(s.symbolM.multiplierUp)) * mark;
            if (p > bound)
                return fill(Lt::of().price_cannot_higher_than(), plain(bound), unit);
        } else {
            const Decimal bound = (Decimal(1) - dec(s.symbolM.multiplierDown)) * mark;
            if (p < bound)
                return fill(Lt::of().price_cannot_lower_than(), plain(bound), unit);
        }
        return std::nullopt;
    }
    // Prediction prices live in 0..1, so the band around the mark is an absolute offset.
    const Decimal offset = dec(s.symbolM.multiplierUp);
    // multiplierUp serves as the offset both ways here. With a mark of 0.40 and an offset of 0.10,
    // a buy passes up to 0.50 and a sell down to 0.30.
    if (isBuy && p > mark + offset)
        return fill(Lt::of().price_cannot_higher_than(), plain(mark + offset), unit);
    if (!isBuy && p < mark - offset)
        return fill(Lt::of().price_cannot_lower_than(), plain(mark - offset), unit);
    const Decimal maxPrice = dec(s.symbolM.maxPrice);
    const Decimal minPrice = dec(s.symbolM.minPrice);
    // A limit the contract does not state (0) bounds nothing.
    if (maxPrice.isPositive() && p > maxPrice)
        return fill(Lt::of().price_cannot_higher_than(), plain(maxPrice), unit);
    // No test for a stated minimum is needed: p is positive by now, so a minimum of 0 refuses
    // nothing.
    if (p < minPrice)
        return fill(Lt::of().price_cannot_lower_than(), plain(minPrice), unit);
    return std::nullopt;
}

Msg isCountValid(const FuturesState& s)
{
    // Only the presence of a count is tested, so a typed "0" passes here and is left to the amount
    // limits in isNominalValid.
    if (!s.countInputValue.isEmpty() || s.sliderValue > 0)
        return std::nullopt;
    return Lt::of().enter_count();
}

Msg isCostMarginsValid(const FuturesState& s, KlineMarketType market, bool isBuy)
{
    if (s.orderSide == PositionDirection::CLOSE)
        return std::nullopt;
    const Decimal available = dec(FuturesSateNotifierEx::getRealAvailableBalance(s, 16));
    (void)market;
    const LongShortDirection side = isBuy ? LongShortDirection::LONG : LongShortDirection::SHORT;
    // The margin depends on the order's own contracts, so it needs the engine from getMath and not
    // the one made for the maximum. A margin equal to the balance passes.
    const Decimal margin = FuturesSateNotifierEx::getMath(s, side)->openMargins(side);
    if (margin > available)
        return Lt::of().cost_margin_under();
    return std::nullopt;
}

Msg isNominalValid(const FuturesState& s, bool isBuy)
{
    const bool opening = s.orderSide == PositionDirection::OPEN;
    // A buy opens a long but closes a short, so a closing buy is checked against the short
    // position.
    const LongShortDirection side =
        (opening == isBuy) ? LongShortDirection::LONG : LongShortDirection::SHORT; // closing sells the long
    const qint64 maxZhang = FuturesSateNotifierEx::getMaxOpenOrCloseZhang(s, side);
    // With nothing to close, the slider's count comes to 0 and could pass every test below, since
    // the minimum is asked of opening orders only.
    if (!opening && s.sliderValue > 0 && maxZhang <= 0)
        return Lt::of().toast_num_can_close_max_error();
    const Decimal q = dec(FuturesSateNotifierEx::getFinalOrderCount(s, side));
    const QString unit = FuturesTypeEx::amountsUnit(s.marketType, s.symbolM, s.unitType);
    // Both limits are rounded inwards to whole contracts before being put in the chosen unit: a
    // minimum worth 1.2 contracts is given as the amount for 2, and a maximum worth 10.7 as the
    // amount for 10.
    const QString minText =
        FuturesSateNotifierEx::getValidAmounts(s, side, dec(s.symbolM.minNotional), RoundingMode::ceil);
    const QString maxText =
        FuturesSateNotifierEx::getValidAmounts(s, side, dec(s.symbolM.maxNotional), RoundingMode::floor);
    // The text is parsed back so that the count is compared with the very number the message
    // shows.
    if (q > dec(maxText))
        return fill(Lt::of().toast_num_max_error(), maxText, unit);
    // A position smaller than the minimum can still be closed, as the minimum binds opening orders
    // only.
    if (opening && q < dec(minText))
        return fill(Lt::of().toast_num_min_error(), minText, unit);
    const int decimals = FuturesDataCenter::getCountPrecision(s.marketType, s.symbolM);
    // The cap is rounded to the count's digits before the comparison, and upwards for the cost
    // units, so that a count rounded up in its last digit is not refused for it.
    const QString cap = DecimalEx::scaleString(
        dec(FuturesSateNotifierEx::getShowAmounts(s, maxZhang, side == LongShortDirection::LONG)), decimals,
        isCostUnit(s.unitType) ? RoundingMode::ceil : RoundingMode::floor);
    if (q > dec(cap))
        return fill(Lt::of().count_cannot_be_greater_than(), cap, unit);
    return std::nullopt;
}

Msg isStopPLValid(const FuturesState& s, KlineMarketType market, bool isBuy)
{
    if (!s.isEnabledProfitLoss || s.orderSide == PositionDirection::CLOSE || s.orderType == FuturesOrderType::TRIGGER)
        return std::nullopt;
    const FuturesStopPLState& tab = stopPLProvider(market, FuturesStopPLSettingsTabType::order)();
    if (FuturesSymbolModelEx::isPredict(s.symbolM)) {
        // This range test comes before the isHighSettings return, so it holds for those settings
        // too. An empty field is no obstacle: 0 and 1 are both within the range.
        for (const QString* t : {&tab.pTriggerPrice, &tab.lTriggerPrice}) {
            const Decimal v = dec(*t);
            if (v > Decimal(1) || v.isNegative())
                return Lt::of().stop_profit_loss_price_valid();
        }
    }
    if (tab.isHighSettings)
        return std::nullopt;
    // Remembers where the reference price came from, so that the message names the price the
    // trigger was really compared with.
    enum class Family { order, best, latest } family = Family::order;
    QString reference = s.priceInputValue;
    if (s.orderType == FuturesOrderType::MARKET) {
        // A buy fills at the best ask, a sell at the best bid.
        reference = isBuy ? sellFirstPriceProvider(market)() : buyFirstPriceProvider(market)();
        family = Family::best;
        // With no price on that side of the book the last price stands in, and the wording changes
        // with it.
        if (reference.isEmpty()) {
            reference = s.tickerM.c;
            family = Family::latest;
        }
    }
    const Decimal r = dec(removeGroupingSeparator(reference));
    const Decimal tp = dec(tab.pTriggerNormalPrice);
    const Decimal sl = dec(tab.lTriggerNormalPrice);
    const Lt& lt = Lt::of();
    // A take-profit must lie strictly on the winning side of the reference. For a buy at 100, 100
    // is refused and 101 passes; for a sell, 99 passes. A price that is not positive counts as not
    // set.
    if (tp.isPositive() && (isBuy ? tp <= r : tp >= r)) {
        switch (family) {
        case Family::order:
            return isBuy ? lt.trigger_profit_price_less_than_order_delegate_price()
                         : lt.trigger_profit_price_more_than_order_delegate_price();
        case Family::best:
            return isBuy ? lt.futures_trigger_profit_greater_than_sell1() : lt.futures_trigger_profit_less_than_buy1();
        case Family::latest:
            return isBuy ? lt.futures_profit_price_more_than_new_price() : lt.futures_profit_price_less_than_new_price();
        }
    }
    // The stop-loss mirrors this: for a buy at 100, 100 is refused and 99 passes. It is reached
    // only when the take-profit raised no message.
    if (sl.isPositive() && (isBuy ? sl >= r : sl <= r)) {
        switch (family) {
        case Family::order:
            return isBuy ? lt.trigger_stop_price_more_than_order_delegate_price()
                         : lt.trigger_stop_price_less_than_order_delegate_price();
        case Family::best:
            return isBuy ? lt.futures_trigger_loss_less_than_sell1() : lt.futures_trigger_loss_greater_than_buy1();
        case Family::latest:
            return isBuy ? lt.futures_stop_price_less_new_price() : lt.futures_stop_price_more_new_price();
        }
    }
    return std::nullopt;
}

Msg trackOrderValid(const FuturesState& s)
{
    if (s.orderType != FuturesOrderType::TRACKING)
        return std::nullopt;
    // A callback of 0 is treated like an empty one, and the hint depends on the kind of callback
    // chosen.
    if (s.callbackVal.isEmpty() || dec(s.callbackVal).isZero())
        return FuturesTrackTypeEx::noInputTips(s.trackType);
    if (s.isSelectedActivatePrice) {
        const Decimal a = dec(s.activationPrice);
        if (a.isZero())
            return Lt::of().futures_activation_price_tips();
        // The ceiling itself is allowed: 1000000 passes and anything above it does not.
        if (a > Decimal(1000000))
            return Lt::of().futures_activation_price_max_tips();
    }
    return std::nullopt;
}
Msg isOrderValid(const FuturesState& s, KlineMarketType market, bool isBuy)
{
    // The checks are wrapped in lambdas so that a later one, with its sizing work, runs only once
    // the earlier ones have passed. Keep price and count first: the margin and amount checks build
    // on both.
    for (const auto& check : std::initializer_list<std::function<Msg()>>{
             [&] { return isPriceValid(s, isBuy); }, [&] { return isCountValid(s); },
             [&] { return isCostMarginsValid(s, market, isBuy); }, [&] { return isNominalValid(s, isBuy); },
             [&] { return isStopPLValid(s, market, isBuy); }, [&] { return trackOrderValid(s); }})
        if (Msg m = check())
            return m;
    return std::nullopt;
}
} // namespace FuturesStateValidator

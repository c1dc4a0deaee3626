/*
 * Turns the order form's inputs and the prices held in a FuturesState into a sizing price, a
 * number of contracts, an amount in the chosen unit and a FuturesMath engine. With the slider at 0
 * the typed count is converted to contracts; otherwise the slider takes its percentage of what the
 * side can open or close. SideSizing::of runs that chain once for a side and getSizing does so for
 * both, while the single-figure functions repeat the steps they need on each call. The state is
 * only read, and balance, positions and count precision are asked of FuturesDataCenter.
 */
#include "features/trade/futures/extensions/futures_state_ext.h"

#include "common/market/decimal_ext.h"
#include "features/trade/common/utils/trade_decimals.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "l10n/lt_text.h"

#include <algorithm>

namespace FuturesSateNotifierEx {
namespace {
using trade_decimals::dec;
// UnitConverter takes the contract size as text, so the double is written in its shortest form.
QString parText(const FuturesState& s) { return DoubleDecimal::shortestText(s.symbolM.contractSize); }
// The result can be null when the side has no position, so callers test it before reading it.
const FuturesPositionModel* sidePosition(const FuturesState& s, LongShortDirection side)
{
    return FuturesDataCenter::findPosition(s, side, s.symbolM.symbol);
}
} // namespace

QString getMathPrice(const FuturesState& s, LongShortDirection side)
{
    if (s.orderSide == PositionDirection::CLOSE)
        return s.tickerM.c;
    const bool isLong = side == LongShortDirection::LONG;
    const Decimal last = dec(s.tickerM.c);
    Decimal p = dec(s.priceInputValue);
    const bool market = s.orderType == FuturesOrderType::MARKET
                        || (s.orderType == FuturesOrderType::TRIGGER && s.isPlanMarketPrice);
    if (market) {
        // The bound moves a long up and a short down from the mark: with a mark of 100 and a bound
        // of 0.05, a long is sized at 105 and a short at 95.
        const Decimal bound = DoubleDecimal::decimal(s.symbolM.marketTakeBound), one(1);
        p = dec(s.markPriceM.p) * (isLong ? one + bound : one - bound);
    }
    const Decimal zero;
    // Where isRUVUased holds, an order's value grows with its price; elsewhere it shrinks as the
    // price rises. The last price is brought in on the side where the typed price would understate
    // the cost. With a last price of 100, a short typed at 90 is sized at 100 in the first case,
    // and a long typed at 110 is sized at 100 in the second. The other two branches only keep the
    // price from going below 0.
    const Decimal r = FuturesSymbolModelEx::isRUVUased(s.symbolM)
                          ? (isLong ? DecimalEx::max(p, zero) : DecimalEx::max(p, last))
                          : (isLong ? DecimalEx::min(p, last) : DecimalEx::max(p, zero));
    return r.toString();
}

Decimal getMathTakerFee(const FuturesState& s)
{
    // A user rate of 0 or less counts as not set.
    const Decimal user = dec(s.stepRateM.takerFee);
    return user.isPositive() ? user : DoubleDecimal::decimal(s.symbolM.takerFee);
}

QString getRealAvailableBalance(const FuturesState& s, int scale)
{
    return FuturesDataCenter::getRealAvailableBalance(s.marketType, scale, s.symbolM);
}

QString getZhangPrice(const FuturesState& s, LongShortDirection side)
{
    if (s.sliderValue == 0 && s.orderType == FuturesOrderType::MARKET && s.unitType == UnitType::nominalValue)
        return s.tickerM.c;
    return getMathPrice(s, side);
}

namespace {
// The order's contracts typed into the count field (the slider at 0).
qint64 typedZhang(const FuturesState& s, LongShortDirection side)
{
    return UnitConverter::getZhang(s.countInputValue, getZhangPrice(s, side), FuturesSymbolModelEx::isRUVUased(s.symbolM),
                                   getLeverage(s, side), s.tickerM.c, parText(s), side, s.unitType);
}

// The slider's share of the most contracts, at least 1.
qint64 sliderZhang(const FuturesState& s, qint64 maxZhang)
{
    // The product is divided before the fraction is dropped: 33% of 250 contracts is 82.5, giving
    // 82, and 2% of 30 is 0.6, raised to 1. A maximum of 0 also gives 1, so a caller that must
    // know whether there is anything to trade has to look at the maximum itself.
    Decimal d = safeQuotient(Decimal(maxZhang * s.sliderValue), Decimal(100));
    if (d < Decimal(1))
        d = Decimal(1);
    return d.integerPart().toInt64().value_or(0);
}

qint64 closableZhang(const FuturesState& s, LongShortDirection side)
{
    const FuturesPositionModel* p = sidePosition(s, side);
    // No position counts as 0 contracts. A fraction of a contract is dropped, and a size that does
    // not fit 64 bits comes out as 0.
    return (p ? dec(p->positionSize) : Decimal()).integerPart().toInt64().value_or(0);
}

// The slider's share of the most the side can open or close, in the chosen unit.
QString sliderCount(const FuturesState& s, LongShortDirection side, qint64 maxZhang, const QString& price)
{
    const bool closingInMargin = s.orderSide == PositionDirection::CLOSE
                                 && (s.unitType == UnitType::costValue || s.unitType == UnitType::usdtCost);
    // The share is taken of the amount for the full maximum, not of whole contracts. With a
    // maximum of 30 at 25%, this is a quarter of the amount for 30 contracts, while sliderZhang
    // gives 7.
    Decimal a = dec(getShowAmounts(s, maxZhang, side == LongShortDirection::LONG, price));
    if (closingInMargin) {
        // A close counted in margin takes its share of the margin the position really holds, not
        // of one worked out from the current price and leverage.
        const FuturesPositionModel* p = sidePosition(s, side);
        a = p ? dec(p->isolatedMargin) : Decimal();
    }
    // Rounding down keeps a share from passing the maximum in its last digit; a share of a
    // position's margin is rounded up instead.
    return DecimalEx::scaleString(safeQuotient((a * Decimal(s.sliderValue)), Decimal(100)),
                                  FuturesDataCenter::getCountPrecision(s.marketType, s.symbolM),
                                  closingInMargin ? RoundingMode::ceil : RoundingMode::floor);
}

Decimal availableBalance(const FuturesState& s) { return dec(getRealAvailableBalance(s, 16)); }

// The sizing engine at a price, before the order's contracts are known: its maximum does not depend on them.
std::unique_ptr<FuturesMath> engineAt(const FuturesState& s, const QString& price, const Decimal& takerFee,
                                      const Decimal& balance)
{
    return FuturesMath::init(s.marketType, s.symbolM, dec(price), {}, {},
                             DoubleDecimal::decimal(s.symbolM.contractSize), takerFee, balance);
}
} // namespace

qint64 getZhang(const FuturesState& s, LongShortDirection side)
{
    if (s.sliderValue == 0)
        return typedZhang(s, side);
    return sliderZhang(s, getMaxOpenOrCloseZhang(s, side));
}

std::unique_ptr<FuturesMath> getMaxOpenOrCloseMath(const FuturesState& s, LongShortDirection side)
{
    // This engine leaves without the order's contracts and count, so it answers for the maximum
    // only. Use getMath when the order's own figures, such as its margin, are needed.
    return engineAt(s, getMathPrice(s, side), getMathTakerFee(s), availableBalance(s));
}

qint64 getMaxOpenOrCloseZhang(const FuturesState& s, LongShortDirection side)
{
    if (s.orderSide == PositionDirection::OPEN)
        return getMaxOpenOrCloseMath(s, side)->openAmounts(side).integerPart().toInt64().value_or(0);
    return closableZhang(s, side);
}

std::unique_ptr<FuturesMath> getMath(const FuturesState& s, LongShortDirection side)
{
    // The engine is moved out of the temporary sizing, so the caller owns it, with contracts and
    // count already set.
    return SideSizing::of(s, side, getMathTakerFee(s), availableBalance(s)).math;
}

SideSizing SideSizing::of(const FuturesState& s, LongShortDirection side, const Decimal& takerFee,
                          const Decimal& balance)
{
    SideSizing z;
    z.side = side;
    z.price = getMathPrice(s, side);
    // The order's contracts are filled in once known.
    z.math = engineAt(s, z.price, takerFee, balance);
    // maxZhang stays 0 on this path, where it means not worked out rather than nothing to trade.
    if (s.sliderValue == 0) {
        z.zhang = typedZhang(s, side);
        z.orderCount = s.countInputValue;
    } else {
        z.maxZhang = s.orderSide == PositionDirection::OPEN ? z.openAmounts().integerPart().toInt64().value_or(0)
                                                            : closableZhang(s, side);
        z.zhang = sliderZhang(s, z.maxZhang);
        z.orderCount = sliderCount(s, side, z.maxZhang, z.price);
    }
    // Set after the maximum was taken above, which works because the maximum does not depend on
    // them. Code that reads order figures from the engine must come after these two lines.
    z.math->zhang = Decimal(z.zhang);
    z.math->orderCount = dec(z.orderCount);
    return z;
}

const Decimal& SideSizing::openAmounts() const
{
    // math must be set before the first call. The result is then kept for the life of the object,
    // so a later change to the engine does not show in it.
    if (!_openAmounts)
        _openAmounts = math->openAmounts(side);
    return *_openAmounts;
}

Sizing getSizing(const FuturesState& s)
{
    const Decimal fee = getMathTakerFee(s), balance = availableBalance(s);
    return {SideSizing::of(s, LongShortDirection::LONG, fee, balance),
            SideSizing::of(s, LongShortDirection::SHORT, fee, balance)};
}

QString getShowAmounts(const FuturesState& s, qint64 zhang, bool isLong, std::optional<QString> price)
{
    const LongShortDirection side = isLong ? LongShortDirection::LONG : LongShortDirection::SHORT;
    // Only a missing price falls back to the sizing price; an empty text that was passed in is
    // used as it stands.
    return UnitConverter::getShowAmounts(FuturesSymbolModelEx::isRUVUased(s.symbolM), parText(s),
                                         price ? *price : getMathPrice(s, side), s.unitType, zhang,
                                         getLeverage(s, side));
}

QString getFinalOrderCount(const FuturesState& s, LongShortDirection side)
{
    if (s.sliderValue == 0)
        return s.countInputValue;
    return sliderCount(s, side, getMaxOpenOrCloseZhang(s, side), getMathPrice(s, side));
}

QString getValidAmounts(const FuturesState& s, LongShortDirection side, const Decimal& amount, RoundingMode mode)
{
    const QString pText = getMathPrice(s, side);
    const Decimal p = dec(pText), size = DoubleDecimal::decimal(s.symbolM.contractSize);
    // The amount becomes a quantity, then whole contracts, then the chosen unit. Where isRUVUased
    // holds, an amount of 5.5 at a price of 100 is 0.055, or 5.5 contracts of size 0.01: ceil
    // gives 6 and floor gives 5.
    const Decimal v = FuturesSymbolModelEx::isRUVUased(s.symbolM) ? (safeQuotient(amount, p)) : amount * p;
    const qint64 c = (safeQuotient(v, size)).setScale(0, DecimalEx::rounding(mode)).toInt64().value_or(0);
    return DecimalEx::scaleString(dec(getShowAmounts(s, c, side == LongShortDirection::LONG, pText)),
                                  FuturesDataCenter::getCountPrecision(s.marketType, s.symbolM));
}

Decimal priceStep(const Decimal& minStepPrice, int pricePrecision)
{
    // With no step of its own, a contract with 2 price digits moves by 0.01. A negative precision
    // is treated as 0, which gives a step of 1.
    return minStepPrice.isPositive() ? minStepPrice : Decimal::fromUnscaled(1, std::max(0, pricePrecision));
}

QString getFinalStepPrice(const FuturesState& s, const QString& price)
{
    const Decimal t = dec(removeGroupingSeparator(price));
    const Decimal step = priceStep(DoubleDecimal::decimal(s.symbolM.minStepPrice), int(s.symbolM.pricePrecision));
    // With a step of 0.05, a price of 100.03 is 2000.6 steps, raised to 2001, which gives 100.05.
    const Decimal v = (safeQuotient(t, step)).ceil(0) * step;
    const QString text = removeGroupingSeparator(DecimalEx::formatString(v, int(s.symbolM.pricePrecision)));
    // A zero would otherwise come back as a text such as "0.00" and look like a price that had
    // been entered.
    if (!text.isEmpty() && dec(text).isZero())
        return {};
    return text;
}

bool isShowLiquidatePrice(const FuturesState& s)
{
    // Only the long side's size is asked. A caller that already has it can use the other overload
    // and save the conversion.
    return isShowLiquidatePrice(s, getZhang(s, LongShortDirection::LONG));
}

bool isShowLiquidatePrice(const FuturesState& s, qint64 longZhang)
{
    return s.orderSide == PositionDirection::OPEN && s.orderType != FuturesOrderType::TRIGGER
           && s.orderType != FuturesOrderType::TRACKING && longZhang > 0;
}

QString sideLabel(const FuturesState& state, LongShortDirection side)
{
    const bool isLong = side == LongShortDirection::LONG;
    if (state.orderSide == PositionDirection::OPEN)
        return lt(isLong ? "futures_open_long" : "futures_open_short");
    return lt(isLong ? "futures_close_short" : "futures_close_long");
}

QString leverageTag(const FuturesState& state, LongShortDirection side)
{
    return FuturesPositionModelEx::marginModeTag(getLeverType(state, side) == LeverageType::ISOLATED,
                                                 getLeverage(state, side));
}

} // namespace FuturesSateNotifierEx

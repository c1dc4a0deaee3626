/*
 * Works out a futures position's margin, profit, yield, target price and liquidation price from
 * typed texts in Decimal arithmetic. The profit and target calculators both start from
 * calculatorOpening, which turns the quantity into whole contracts and their margin, while the
 * liquidation price needs only the entry, the leverage and the rate from maintMarginRate. Each
 * formula has a USDT form, linear in the price, and a coin form, which works on 1/price. Values
 * stay unrounded until they become text.
 */
#include "features/trade/futures/pages/calculator/futures_calculator_math.h"

#include "common/market/decimal_ext.h"
#include "features/trade/futures/utils/unit_converter.h"

#include <algorithm>

namespace FuturesCalculatorMath {

namespace {
const Decimal kZero;
const Decimal kOne(1);
const Decimal kHundred(100);

QString figure(const Decimal& v, qint64 places, RoundingMode mode, const QString& unit)
{
    return DecimalEx::formatString(v, int(std::max<qint64>(0, places)), mode) + u' ' + unit;
}

Decimal read(const QString& text)
{
    return StringDecimal::decimal(text);
}

Decimal contractSize(const FuturesSymbolModel& s)
{
    // The text is preferred because a size such as 0.01 has no exact binary double; the fallback
    // goes through text too, so the double's binary tail stays out of the products.
    return StringDecimal::decimal(s.contractSizeString.isEmpty() ? DoubleDecimal::shortestText(s.contractSize)
                                                                 : s.contractSizeString);
}

qint64 contracts(const FuturesSymbolModel& s, UnitType unit, LongShortDirection side, const Decimal& q, const Decimal& e,
                 const Decimal& leverage)
{
    const Decimal n = UnitConverter::getZhangDecimal(q, e, FuturesSymbolModelEx::isRUVUased(s), leverage.setScale(0, Decimal::Rounding::Down),
                                                     e, contractSize(s), side, unit);
    // Part of a contract opens nothing: 0.5 becomes 0, and the margin and profit built on it
    // become 0 as well.
    return UnitConverter::wholeContracts(n);
}

// What n contracts of the given size hold as margin when opened at price e.
Decimal openingMargin(bool usdt, const Decimal& n, const Decimal& size, const Decimal& e, const Decimal& leverage)
{
    // USDT: 1 contract of 0.01 at 30000 and 20X holds 300 / 20 = 15. Coin: 10 contracts of 100 at
    // 50000 and 10X hold 1000 / 50000 / 10 = 0.002 of the coin.
    return usdt ? safeQuotient(n * size * e, leverage) : safeQuotient(safeQuotient(n * size, e), leverage);
}

// The whole contracts a quantity opens at price e, with their size and margin.
struct CalculatorOpening
{
    // profit and target unpack these fields by position, so a changed order here would swap values
    // there without a compile error.
    Decimal size, n, margin;
    bool usdt = false, longSide = false;
};

CalculatorOpening calculatorOpening(const FuturesSymbolModel& s, UnitType unit, LongShortDirection side,
                                    const Decimal& q, const Decimal& e, const Decimal& leverage)
{
    CalculatorOpening o;
    o.size = contractSize(s);
    o.n = Decimal(contracts(s, unit, side, q, e, leverage));
    o.usdt = FuturesSymbolModelEx::isRUVUased(s);
    o.longSide = side == LongShortDirection::LONG;
    o.margin = openingMargin(o.usdt, o.n, o.size, e, leverage);
    return o;
}
} // namespace

std::optional<Decimal> maintMarginRate(const QList<FuturesLeverageModel>& brackets, const Decimal& leverage)
{
    // No bracket allowing the leverage (or none loaded): a rate of 0.
    const FuturesLeverageModel* chosen = nullptr;
    for (const auto& b : brackets) {
        const Decimal max = read(b.maxLeverage);
        // The limit itself still counts: with maxima 20, 50 and 100, 20X takes the first and 21X
        // the second. The brackets may come in any order, and of two equal maxima the earlier one
        // stays.
        if (max >= leverage && (!chosen || max < read(chosen->maxLeverage)))
            chosen = &b;
    }
    return chosen ? read(chosen->maintMarginRate) : kZero;
}

std::optional<QString> liquidationPrice(const FuturesSymbolModel& symbol, const QList<FuturesLeverageModel>& brackets,
                                        LongShortDirection side, const QString& entryPrice, const Decimal& leverage)
{
    const Decimal p = read(entryPrice);
    // Only a negative entry is refused; an empty one reads as 0 and gives a price of 0.
    if (p < kZero)
        return std::nullopt;
    const QString unit = FuturesSymbolModelEx::priceUnit(symbol);
    const auto mmr = maintMarginRate(brackets, leverage);
    if (!mmr)
        return QStringLiteral("--");
    const Decimal inv = safeQuotient(kOne, leverage);
    const bool longSide = side == LongShortDirection::LONG;
    if (FuturesSymbolModelEx::isRUVUased(symbol)) {
        // The price may move against the position by the margin's share less the maintenance rate.
        // At 100, 20X and 0.005 that is 0.05 - 0.005, so a long ends at 95.50 and a short at
        // 104.50.
        const Decimal price = longSide ? p * (kOne + *mmr - inv) : p * (kOne - *mmr + inv);
        // Rounded down for both sides: 95.559974 shows as 95.55, where the nearest would be 95.56.
        return figure(price, symbol.pricePrecision, RoundingMode::floor, unit);
    }
    // The same distance applied to 1/price: a long from 100 at 20X and 0.005 gives 100 / 1.045,
    // about 95.69. A short at 1X with a rate of 0 makes the divisor 0.
    const Decimal divisor = longSide ? kOne + inv - *mmr : kOne - inv + *mmr;
    if (divisor <= kZero)
        return QStringLiteral("--");
    return figure(safeQuotient(p, divisor), symbol.pricePrecision, RoundingMode::round, unit);
}

std::optional<ProfitResult> profit(const FuturesSymbolModel& s, UnitType unit, LongShortDirection side,
                                   const QString& quantity, const QString& entryPrice, const QString& closePrice,
                                   const Decimal& leverage)
{
    const Decimal q = read(quantity), e = read(entryPrice), x = read(closePrice);
    if (q < kZero || e < kZero || x < kZero)
        return std::nullopt;
    const auto [size, n, margin, usdt, longSide] = calculatorOpening(s, unit, side, q, e, leverage);
    Decimal move;
    if (usdt) {
        move = longSide ? x - e : e - x;
    } else {
        // A coin-margined contract has a fixed quote value, so its profit follows the difference
        // of reciprocals: 1000 × (1/50000 - 1/55000) = 0.00181818.
        const Decimal a = safeQuotient(kOne, e), b = safeQuotient(kOne, x);
        move = longSide ? a - b : b - a;
    }
    const Decimal r = n * size * move;
    // Taken from the unrounded profit and margin: 10 / 15 gives 66.67 %.
    const Decimal y = safeQuotient(r, margin) * kHundred;
    const qint64 p = FuturesSymbolModelEx::coinPrecision(s);
    const QString u = FuturesSymbolModelEx::coinUnit(s);
    return ProfitResult{figure(margin, p, RoundingMode::round, u), figure(r, p, RoundingMode::round, u),
                        DecimalEx::formatString(y, 2, RoundingMode::round) + u'%'};
}

std::optional<TargetResult> target(const FuturesSymbolModel& s, UnitType unit, LongShortDirection side,
                                   const QString& quantity, const QString& entryPrice, const QString& yield,
                                   const Decimal& leverage)
{
    const Decimal q = read(quantity), e = read(entryPrice), g = read(yield);
    if (q < kZero || e < kZero || g < kZero)
        return std::nullopt;
    const auto [size, n, margin, usdt, longSide] = calculatorOpening(s, unit, side, q, e, leverage);
    const Decimal r = safeQuotient(g, kHundred);
    Decimal price;
    if (usdt) {
        // The yield is on the margin, so the price has to move by only yield / leverage: 50 % at
        // 20X from 30000 is a step of 750.
        const Decimal step = safeQuotient(r * e, leverage);
        price = longSide ? e + step : e - step;
    } else {
        const Decimal inv = safeQuotient(kOne, e);
        const Decimal step = safeQuotient(safeQuotient(r, e), leverage);
        // 100 % at 10X from 50000 leaves a long 0.00002 - 0.000002 = 0.000018, a price of
        // 55,555.56.
        const Decimal divisor = longSide ? inv - step : inv + step;
        // No finite close price reaches that yield.
        price = divisor <= kZero ? kZero : safeQuotient(kOne, divisor);
    }
    // Follows from the margin alone, 50 % of 15 being 7.50; with no whole contract it is 0 while
    // the target price still shows.
    const Decimal pnl = r * margin;
    const qint64 p = FuturesSymbolModelEx::coinPrecision(s);
    const QString u = FuturesSymbolModelEx::coinUnit(s);
    return TargetResult{figure(price, s.pricePrecision, RoundingMode::round, FuturesSymbolModelEx::priceUnit(s)),
                        figure(margin, p, RoundingMode::round, u), figure(pnl, p, RoundingMode::round, u)};
}

} // namespace FuturesCalculatorMath

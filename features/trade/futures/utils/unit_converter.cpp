/*
 * Converts between whole contracts and the quantity units of the order form, and gives each unit
 * its precision and label. A USDT-margined contract is valued as size times price and a
 * coin-margined one as size divided by price, so the value formulas come in mirrored pairs.
 * UnitConverter works in Decimal and takes leverage into account; UnitHelper returns a double and
 * knows no leverage.
 */
#include "features/trade/futures/utils/unit_converter.h"

#include "common/market/decimal_ext.h"
#include "common/market/futures_symbol_model.h"
#include "l10n/lt.h"

#include <cmath>

namespace UnitConverter {
// Here a is the amount, p the order price, l the leverage, n the latest price and s the contract
// size.
Decimal getZhangDecimal(const Decimal& a, const Decimal& p, bool usdt, const Decimal& l, const Decimal& n,
                        const Decimal& s, LongShortDirection side, UnitType unit)
{
    const bool isLong = side == LongShortDirection::LONG;
    const Decimal zero;
    // Shorts of a USDT contract never size below the latest price, longs of a coin contract never above it.
    const Decimal c = usdt ? (isLong ? DecimalEx::max(p, zero) : DecimalEx::max(p, n))
                           : (isLong ? DecimalEx::min(p, n) : DecimalEx::max(p, zero));
    Decimal z;
    switch (unit) {
    case UnitType::cont:
        z = a;
        break;
    case UnitType::amount:
        z = safeQuotient(a, s);
        break;
    // Cost is margin, so leverage multiplies it: 100 at price 200 with size 0.01 is 50 contracts,
    // and 500 at leverage 10.
    case UnitType::costValue:
        z = (usdt ? (safeQuotient((safeQuotient(a, c)), s)) : (safeQuotient((a * c), s))) * l;
        break;
    case UnitType::nominalValue:
    case UnitType::usdtValue:
        z = usdt ? (safeQuotient((safeQuotient(a, c)), s)) : (safeQuotient((a * c), s));
        break;
    case UnitType::usdtCost:
        z = usdt ? (safeQuotient((safeQuotient((a * l), c)), s)) : (safeQuotient(((a * l) * c), s));
        break;
    }
    // Cut rather than rounded, since 49.9 contracts taken as 50 would exceed the amount typed.
    return z.integerPart();
}

qint64 getZhang(const QString& amount, const QString& price, bool usdt, qint64 leverage, const QString& latest,
                const QString& contractSize, LongShortDirection side, UnitType unit)
{
    const Decimal z = getZhangDecimal(StringDecimal::decimal(amount), StringDecimal::decimal(price), usdt,
                                      Decimal(leverage), StringDecimal::decimal(latest),
                                      StringDecimal::decimal(contractSize), side, unit);
    // A count that does not convert to a 64-bit integer becomes 0 contracts.
    return z.toInt64().value_or(0);
}

// The price is used as given, without the latest-price limit applied when sizing. Cost units
// divide by leverage: 500 contracts of 0.01 at price 200 and leverage 10 give 100.
Decimal showAmounts(bool usdt, const Decimal& s, const Decimal& p, UnitType unit, qint64 zhang, qint64 lever)
{
    const Decimal z(zhang), l(lever);
    Decimal r;
    switch (unit) {
    case UnitType::cont:
        r = z;
        break;
    case UnitType::amount:
        r = z * s;
        break;
    case UnitType::costValue:
    case UnitType::usdtCost:
        r = usdt ? (safeQuotient((z * s * p), l)) : (safeQuotient((safeQuotient((z * s), p)), l));
        break;
    case UnitType::nominalValue:
    case UnitType::usdtValue:
        r = usdt ? (z * s * p) : (safeQuotient((z * s), p));
        break;
    }
    return r;
}

QString getShowAmounts(bool usdt, const QString& contractSize, const QString& price, UnitType unit, qint64 zhang,
                       qint64 lever)
{
    return showAmounts(usdt, StringDecimal::decimal(contractSize), StringDecimal::decimal(price), unit, zhang, lever)
        .toString();
}
} // namespace UnitConverter

namespace UnitHelper {
double contToUnit(UnitType unit, qint64 cont, FuturesType type, double contractSize, double price)
{
    if (unit == UnitType::cont)
        return double(cont);
    const Decimal zs = Decimal(cont) * DoubleDecimal::decimal(contractSize);
    // Prediction contracts ignore the price in every unit other than contracts.
    if (FuturesTypeEx::isPrediction(type) || unit == UnitType::amount)
        return zs.toDouble();
    // No leverage enters here, so cost units give the same figure as nominal ones.
    const Decimal p = DoubleDecimal::decimal(price);
    if (FuturesTypeEx::isUsdtMargined(type)) {
        const double v = (zs * p).toDouble();
        return std::isfinite(v) ? v : 0.0;
    }
    // Coin-margined value units divide exactly; without a price there is nothing to show.
    if (p.isZero())
        return 0.0;
    return DecimalEx::quotientToDouble(zs, p);
}

int contUnitPrecision(UnitType unit, const FuturesSymbolModel& symbol, FuturesType type)
{
    // Tested before the unit, so even a plain contract count gets the quote coin's precision here.
    if (symbol.contractType == QLatin1String("PREDICT"))
        return int(symbol.quoteCoinDisplayPrecision);
    const bool coin = FuturesTypeEx::isCoinMargined(type);
    const int d = int(coin ? symbol.baseCoinDisplayPrecision : symbol.quoteCoinDisplayPrecision);
    switch (unit) {
    case UnitType::cont:
        return 0;
    case UnitType::amount:
        return FuturesSymbolModelEx::parPrecision(symbol);
    case UnitType::costValue:
    case UnitType::usdtCost:
        return d;
    case UnitType::nominalValue:
    case UnitType::usdtValue:
        // For USDT contracts nominal values share the precision of the amount unit, while cost
        // values use the quote coin's.
        return coin ? d : FuturesSymbolModelEx::parPrecision(symbol);
    }
    return 0;
}
} // namespace UnitHelper

namespace FuturesTypeEx {
QString amountsUnit(KlineMarketType market, const FuturesSymbolModel& symbol, UnitType unit)
{
    const bool usdt = isUsdtMarginedMarket(market);
    const QString base = symbol.baseCoin.toUpper(), quote = symbol.quoteCoin.toUpper();
    switch (unit) {
    case UnitType::cont:
        return Lt::of().futures_cont();
    case UnitType::amount:
        // The coins swap for coin-margined contracts: the amount is counted in the quote coin and
        // the value in the base coin.
        return usdt ? base : quote;
    case UnitType::costValue:
    case UnitType::nominalValue:
        return usdt ? quote : base;
    case UnitType::usdtCost:
    case UnitType::usdtValue:
        return QStringLiteral("USDT");
    }
    return {};
}
} // namespace FuturesTypeEx

#pragma once
// Conversions between whole contracts and each quantity unit of the order form.
#include "common/market/futures_enums.h"
#include "platform/decimal/decimal.h"

#include <QString>

struct FuturesSymbolModel;

namespace UnitConverter {
/// Whole contracts (truncated toward zero) for an amount in unit.
qint64 getZhang(const QString& amount, const QString& price, bool isUsdtMargined, qint64 leverage,
                const QString& latestPrice, const QString& contractSize, LongShortDirection side, UnitType unit);
/// The same on decimals already read.
Decimal getZhangDecimal(const Decimal& amount, const Decimal& price, bool isUsdtMargined, const Decimal& leverage,
                        const Decimal& latestPrice, const Decimal& contractSize, LongShortDirection side,
                        UnitType unit);
/// The amount of zhang contracts in unit, unrounded.
QString getShowAmounts(bool isUsdtMargined, const QString& contractSize, const QString& price, UnitType unit,
                       qint64 zhang, qint64 lever = 1);
/// The same on decimals already read.
Decimal showAmounts(bool isUsdtMargined, const Decimal& contractSize, const Decimal& price, UnitType unit,
                    qint64 zhang, qint64 lever = 1);
/// The whole contracts of a count, cut toward zero.
inline qint64 wholeContracts(const Decimal& count)
{
    return count.setScale(0, Decimal::Rounding::Down).toString().toLongLong();
}
} // namespace UnitConverter

namespace UnitHelper {
/// A floating-point amount for charts and the depth recalculation.
double contToUnit(UnitType unit, qint64 cont, FuturesType type, double contractSize, double price);
/// Decimals for showing an amount in unit.
int contUnitPrecision(UnitType unit, const FuturesSymbolModel& symbol, FuturesType type);
} // namespace UnitHelper

namespace FuturesTypeEx {
/// The unit label: "Lot", the base or quote coin, or "USDT".
QString amountsUnit(KlineMarketType market, const FuturesSymbolModel& symbolModel, UnitType unitType);
/// A column title with its unit: "Size(BTC)".
inline QString titleWithUnit(const QString& title, const QString& unit)
{
    return title + QLatin1Char('(') + unit + QLatin1Char(')');
}
} // namespace FuturesTypeEx

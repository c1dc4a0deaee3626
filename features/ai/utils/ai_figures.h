#pragma once
// The figures the AI order screens show: rates, expected profits and the gains of an upgrade. Where
// a figure passes through binary floating point it says so, because the rounding shows on screen
// (0.35 × 365 is 127.74999999999999). No function here throws: a rate or amount that is missing or
// not a number gives "--".
#include "features/ai/models/ai_records.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

namespace ai_figures {

inline const QString kNone = QStringLiteral("--");

/// The text, or "--" when there is none or it is empty.
inline QString orNone(const std::optional<QString>& text)
{
    return text && !text->isEmpty() ? *text : kNone;
}

/// An amount cut toward zero to precision decimals and grouped; none counts as 0.
QString amountCut(const AiAny& amount, int precision);
/// The same in the AI number format with 2 decimals: 8 decimals below 0.01.
QString aiFormatCut2(const AiAny& amount);

/// A number text (grouping commas allowed) read as binary floating point and written with exactly
/// 2 decimals, rounded to nearest, then "%"; "--" when it is not a number.
QString convertToPercentage(const QString& text);
/// A decimal rate × 100, exact, as "+1.23%" ("-5%" below zero, "+0%" for a text that is no number).
QString formatSignedPercentFromRate(const QString& text);
/// A decimal rate × 100, exact and unsigned ("1.5%"); "--" for a text that is no number.
QString exactPercentage(const QString& text);

/// The daily rate shown ("0.30%"): rate + subsidy for a flash-sale order with a subsidy.
QString dailyReturnRateDisplay(const AiOrderInfoEntity& order);
/// (rate + subsidy) × 365 in binary floating point, 2 decimals, "%".
QString seckillExpectedYearReturnRate(const AiOrderInfoEntity& order);
/// "Est. APY": rate × 365 in binary floating point, cut to 2 decimals (the seckill form for flash sales).
QString expectedYearReturnRate(const AiOrderInfoEntity& order);
/// The order tab's yield: the server's annual rate and "%" (the seckill form for flash sales).
QString yearReturnRateDisplay(const AiOrderInfoEntity& order);
bool isSeckill(const AiOrderInfoEntity& order);

/// The expected profit in USDQ: to maturity for a fixed-term order, per day for a flexible one.
QString totalProfit(const AiOrderInfoEntity& order);

/// rate × 365 as an exact decimal, 2 decimals half away from zero, shown as a percentage.
QString apy(const AiAny& dailyReturnRate);
/// (rate / 100 in binary floating point) × days × quantity, exact after that; nothing when a figure is missing.
std::optional<Decimal> cycleEarnings(const AiAny& dailyReturnRate, const AiAny& hostingPeriod, const AiAny& quantity);
/// target − current cycle earnings, both on the order's quantity, cut to 2 (8 below 0.01), trailing zeros stripped.
QString increaseUsdq(const AiAny& orderRate, const AiAny& orderDays, const AiAny& targetRate, const AiAny& targetDays,
                     const AiAny& quantity);
/// (target × 365) − (order × 365), each product in binary floating point, cut to 2 decimals, as a percentage.
QString increaseApy(const AiAny& orderRate, const AiAny& targetRate);
/// The target's rate × 365 as the upgrade line shows it (exact, half away from zero, 2 decimals, "%").
QString targetAnnualRate(const AiAny& targetRate);

/// The page shows the strategy-upgrade section for this order.
bool shouldShowStrategyUpgrade(const AiOrderInfoEntity& order);
/// The flexible action row ("End Hosting", "Back to VeVoz") shows.
bool showsCurrentRow(const AiOrderInfoEntity& order, bool isFixedTerm);
/// The fixed-term action row ("Redeem", "Reinvest now") shows.
bool showsRegularRow(const AiOrderInfoEntity& order);

/// The summed yield series: 0 on the first day, then the running sum of the following days' values.
QList<double> cumulativeYields(const QList<double>& dailyValues);

/// A signal's close time: closeDate read as local "yyyy-MM-dd HH:mm[:ss]", else closeTime (ms), else 0.
QDateTime signalCloseTime(const AiTradingsignalsEntity& signal);
/// A signed percent of a fraction with 2 decimals ("+0.00%", "-0.31%"); "--" for a text that is no number.
QString signedPercent(const QString& fraction);
/// The signal list in order: a {"header": "MM/dd"} row before each new day, then one row per signal
/// (time, long, side, price, closePrice, rate, rise).
QVariantList signalListRows(const QList<AiTradingsignalsEntity>& trades);

} // namespace ai_figures

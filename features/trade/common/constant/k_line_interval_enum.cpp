/*
 * Converts candle intervals to and from their stored text, gives their length in milliseconds and
 * lists them for spot and futures. The number of an enum member is its index in both tables, so
 * the enum, kValues and kMs must keep one order.
 */
#include "features/trade/common/constant/k_line_interval_enum.h"

#include <array>

namespace {
using K = KlineInterval;
constexpr std::array<const char*, 17> kValues{"1mk", "1m", "3m", "5m", "15m", "30m", "1h", "2h", "4h",
                                              "6h",  "8h", "12h", "1d", "2d", "3d", "1w", "1M"};
// The first two entries are equal because minute1k and minute1 both last 60000 ms; month1 counts
// as 30 days, 30 * 86400000.
constexpr std::array<qint64, 17> kMs{60000,    60000,    180000,   300000,   900000,    1800000,
                                     3600000,  7200000,  14400000, 21600000, 28800000,  43200000,
                                     86400000, 172800000, 259200000, 604800000, 2592000000};
} // namespace

QString KlineIntervals::value(KlineInterval i)
{
    return QString::fromLatin1(kValues[size_t(i)]);
}

KlineInterval KlineIntervals::fromString(const QString& text)
{
    for (size_t i = 0; i < kValues.size(); ++i)
        if (text == QLatin1String(kValues[i]))
            return KlineInterval(i);
    // Unknown or empty text ends here. The match is case-sensitive, so "1m" and "1M" stay
    // different intervals.
    return K::minute15;
}

qint64 KlineIntervals::millisecondsRefreshTime(KlineInterval i)
{
    return kMs[size_t(i)];
}

QList<KlineInterval> KlineIntervals::futuresCases()
{
    QList<KlineInterval> all;
    for (size_t i = 0; i < kValues.size(); ++i)
        all << KlineInterval(i);
    return all;
}

QList<KlineInterval> KlineIntervals::spotCases()
{
    QList<KlineInterval> all = futuresCases();
    all.removeAll(K::day2);
    return all;
}

QList<KlineInterval> KlineIntervals::spotDefaultSortedCases()
{
    // Holds the same 16 members as spotCases in another order, so day2 is left out here too.
    return {K::minute1k, K::minute15, K::hour1, K::hour4, K::day1, K::minute1, K::minute3, K::minute5,
            K::minute30, K::hour2,    K::hour6, K::hour8, K::hour12, K::day3, K::week1, K::month1};
}

QList<KlineInterval> KlineIntervals::futuresDefaultSortedCases()
{
    return {K::minute1k, K::minute15, K::hour1,  K::hour4, K::day1, K::minute1, K::minute3, K::minute5, K::minute30,
            K::hour2,    K::hour6,    K::hour8,  K::hour12, K::day2, K::day3,   K::week1,   K::month1};
}

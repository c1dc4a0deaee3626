#include "common/market/kline_market_type.h"

#include <QStringList>

namespace kline_interval {

namespace {
using K = KlineInterval;
struct Row
{
    const char* wire;
    const char* label;
    qint64 ms;
};
const Row kRows[] = {
    {"1mk", "k_line_interval_1_minute_k", 60000},  {"1m", "k_line_interval_1_minute", 60000},
    {"3m", "k_line_interval_3_minute", 180000},    {"5m", "k_line_interval_5_minute", 300000},
    {"15m", "k_line_interval_15_minute", 900000},  {"30m", "k_line_interval_30_minute", 1800000},
    {"1h", "k_line_interval_1_hour", 3600000},     {"2h", "k_line_interval_2_hour", 7200000},
    {"4h", "k_line_interval_4_hour", 14400000},    {"6h", "k_line_interval_6_hour", 21600000},
    {"8h", "k_line_interval_8_hour", 28800000},    {"12h", "k_line_interval_12_hour", 43200000},
    {"1d", "k_line_interval_1_day", 86400000},     {"2d", "k_line_interval_2_day", 172800000},
    {"3d", "k_line_interval_3_day", 259200000},    {"1w", "k_line_interval_1_week", 604800000},
    {"1M", "k_line_interval_1_month", 2592000000},
};
} // namespace

QString wire(KlineInterval i)
{
    return QString::fromLatin1(kRows[int(i)].wire);
}

KlineInterval fromString(const std::optional<QString>& text)
{
    if (text) {
        for (int i = 0; i < int(std::size(kRows)); ++i) {
            if (*text == QLatin1String(kRows[i].wire))
                return KlineInterval(i);
        }
    }
    return K::minute15;
}

QString labelKey(KlineInterval i)
{
    return QString::fromLatin1(kRows[int(i)].label);
}

qint64 millisecondsRefreshTime(KlineInterval i)
{
    return kRows[int(i)].ms;
}

QList<KlineInterval> futuresCases()
{
    QList<KlineInterval> out;
    for (int i = 0; i < int(std::size(kRows)); ++i)
        out.append(KlineInterval(i));
    return out;
}

QList<KlineInterval> spotCases()
{
    QList<KlineInterval> out = futuresCases();
    out.removeAll(K::day2);
    return out;
}

QList<KlineInterval> futuresDefaultSortedCases()
{
    return {K::minute1k, K::minute15, K::hour1, K::hour4, K::day1, K::minute1, K::minute3, K::minute5, K::minute30,
            K::hour2, K::hour6, K::hour8, K::hour12, K::day2, K::day3, K::week1, K::month1};
}

QList<KlineInterval> spotDefaultSortedCases()
{
    QList<KlineInterval> out = futuresDefaultSortedCases();
    out.removeAll(K::day2);
    return out;
}

} // namespace kline_interval

#pragma once
// Candle intervals: stored text, candle length and the lists the interval bars offer.
#include <QList>
#include <QString>

enum class KlineInterval {
    minute1k, minute1, minute3, minute5, minute15, minute30, hour1, hour2, hour4, hour6, hour8, hour12,
    day1, day2, day3, week1, month1
};

namespace KlineIntervals {
/// The stored text ("1mk", "1m", … "1M").
QString value(KlineInterval i);
/// The member whose stored text equals text; 15m when none does.
KlineInterval fromString(const QString& text);
qint64 millisecondsRefreshTime(KlineInterval i);
QList<KlineInterval> spotCases();
QList<KlineInterval> futuresCases();
QList<KlineInterval> spotDefaultSortedCases();
QList<KlineInterval> futuresDefaultSortedCases();
} // namespace KlineIntervals

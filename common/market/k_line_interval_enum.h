#pragma once
// Candle intervals: stored text, candle length and the lists the interval bars offer.
#include <QList>
#include <QString>
#include <optional>

enum class KlineInterval {
    minute1k, minute1, minute3, minute5, minute15, minute30, hour1, hour2, hour4, hour6, hour8, hour12,
    day1, day2, day3, week1, month1
};

namespace kline_interval {
/// The stored and wire text ("1mk", "1m", … "1M").
QString wire(KlineInterval i);
/// Exact wire text; minute15 otherwise.
KlineInterval fromString(const std::optional<QString>& text);
/// Localisation key of the label.
QString labelKey(KlineInterval i);
qint64 millisecondsRefreshTime(KlineInterval i);
QList<KlineInterval> spotCases();
QList<KlineInterval> futuresCases();
QList<KlineInterval> spotDefaultSortedCases();
QList<KlineInterval> futuresDefaultSortedCases();
} // namespace kline_interval

// The chart settings' names for the same operations.
namespace KlineIntervals {
inline QString value(KlineInterval i) { return kline_interval::wire(i); }
inline KlineInterval fromString(const QString& text) { return kline_interval::fromString(text); }
inline qint64 millisecondsRefreshTime(KlineInterval i) { return kline_interval::millisecondsRefreshTime(i); }
inline QList<KlineInterval> spotCases() { return kline_interval::spotCases(); }
inline QList<KlineInterval> futuresCases() { return kline_interval::futuresCases(); }
inline QList<KlineInterval> spotDefaultSortedCases() { return kline_interval::spotDefaultSortedCases(); }
inline QList<KlineInterval> futuresDefaultSortedCases() { return kline_interval::futuresDefaultSortedCases(); }
} // namespace KlineIntervals

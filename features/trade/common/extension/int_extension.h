#pragma once
// Loose number parsing and countdown texts for the trade screens.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>
#include <variant>

/// An integer or a floating-point number, as a loosely typed value parses.
using LooseNum = std::variant<qint64, double>;

/// Null, numbers, numeric texts and booleans become numbers; anything else nothing.
std::optional<LooseNum> tryParseToNum(const QVariant& value);
/// tryParseToNum truncated toward zero; non-finite values give nothing.
std::optional<qint64> tryParseToInt(const QVariant& value);

namespace IntExtension {
/// timestampMs minus now (negative once passed).
qint64 timeIntervalSinceNow(qint64 timestampMs);
/// Whole seconds left until timestampMs, truncated toward zero.
qint64 duration(qint64 timestampMs);
/// "HH:mm:ss" of the time left; hours are not wrapped at 24.
QString millisecondsToHHmmss(qint64 timestampMs);
} // namespace IntExtension

/// Seconds as "HH:mm:ss" (3725 gives 01:02:05).
QString getHHmmss(qint64 seconds);

namespace DateTimeExt {
/// The last second of the day the date-time falls on (local time).
QDateTime daysLastSeconds(const QDateTime& dateTime);
/// Midnight `days` calendar days later; days past the month's end roll over.
QDateTime after(const QDateTime& dateTime, int days);
} // namespace DateTimeExt

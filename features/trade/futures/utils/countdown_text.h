#pragma once
// The futures screens' countdowns: two-digit boxes and "HH:mm:ss" texts.
#include <QString>
#include <algorithm>

namespace futures_countdown {
/// A leading zero below 10 ("07"); larger values as they are ("42", "123").
inline QString twoDigits(qint64 v)
{
    return v < 10 ? u'0' + QString::number(v) : QString::number(v);
}

/// "HH:mm:ss" of whole seconds, hours past 24 kept ("26:00:00"); below zero reads as zero.
inline QString clockText(qint64 seconds)
{
    seconds = std::max<qint64>(0, seconds);
    return twoDigits(seconds / 3600) + u':' + twoDigits(seconds / 60 % 60) + u':' + twoDigits(seconds % 60);
}
} // namespace futures_countdown

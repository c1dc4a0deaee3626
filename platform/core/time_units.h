#pragma once
// Lengths of time in milliseconds, the unit of the clock and of the back end's timestamps.
#include <QtGlobal>

inline constexpr qint64 kSecondMs = 1'000;
inline constexpr qint64 kMinuteMs = 60 * kSecondMs;
inline constexpr qint64 kHourMs = 60 * kMinuteMs;
inline constexpr qint64 kDayMs = 24 * kHourMs;

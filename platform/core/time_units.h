#pragma once
// Lengths of time in milliseconds, the unit of the clock and of the back end's timestamps.
#include <QtGlobal>

inline constexpr qint64 kSecondMs = 1'000;
inline constexpr qint64 kMinuteMs = 60 * kSecondMs;
inline constexpr qint64 kHourMs = 60 * kMinuteMs;
inline constexpr qint64 kDayMs = 24 * kHourMs;

/// Whole seconds a one-second countdown has run at nowMs since it started at startedMs, after ticks
/// of its timer: the clock's reading (each tick taken at its nearest second), never fewer than the
/// ticks seen. A late or dropped tick (a stalled loop, a device asleep) does not hold the count back,
/// and a clock set back does not stop it.
inline qint64 countdownSecondsRun(qint64 startedMs, qint64 nowMs, qint64 ticks)
{
    const qint64 byClock = nowMs > startedMs ? (nowMs - startedMs + kSecondMs / 2) / kSecondMs : 0;
    return byClock > ticks ? byClock : ticks;
}

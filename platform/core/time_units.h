#pragma once
// Lengths of time in milliseconds, the unit of the clock and of the back end's timestamps.
#include <QtGlobal>

inline constexpr qint64 kSecondMs = 1'000;
inline constexpr qint64 kMinuteMs = 60 * kSecondMs;
inline constexpr qint64 kHourMs = 60 * kMinuteMs;
inline constexpr qint64 kDayMs = 24 * kHourMs;

/// A countdown of whole seconds driven by a one-second timer. The seconds run are the clock's reading
/// (each tick taken at its nearest second), never fewer than the ticks seen: a late or dropped tick (a
/// stalled loop, a device asleep) does not hold the count back, and a clock set back does not stop it.
class SecondsCountdown
{
public:
    SecondsCountdown() = default;
    SecondsCountdown(qint64 seconds, qint64 startedMs) : _from(seconds), _startedMs(startedMs) {}

    /// One tick at nowMs: the seconds left, below zero once the count has run past its end.
    qint64 tick(qint64 nowMs)
    {
        ++_ticks;
        const qint64 byClock = nowMs > _startedMs ? (nowMs - _startedMs + kSecondMs / 2) / kSecondMs : 0;
        return _from - (byClock > _ticks ? byClock : _ticks);
    }

private:
    qint64 _from = 0;
    qint64 _startedMs = 0;
    qint64 _ticks = 0;
};

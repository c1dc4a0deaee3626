#pragma once
// Virtual time for tests: app timers, delays and "after the next frame" run only when the test moves
// the clock, and Qt's queued events run between the steps so that signals and coroutine resumptions
// queued by a timer are delivered before the test looks.
#include "platform/core/clock.h"

#include <functional>
#include <memory>
#include <gtest/gtest.h>

/// Installs a VirtualClock for its lifetime and restores the real clock afterwards. For fixtures that
/// already derive from something else; VirtualTimeTest wraps it.
class ScopedVirtualClock
{
public:
    explicit ScopedVirtualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    ~ScopedVirtualClock();
    ScopedVirtualClock(const ScopedVirtualClock&) = delete;
    ScopedVirtualClock& operator=(const ScopedVirtualClock&) = delete;

    VirtualClock& clock() { return _clock; }

    /// Runs queued Qt events (queued signals, deferred deletes) until none are left for a few passes.
    static void pumpEvents();
    /// Pumps, moves time by ms (running each timer due, in order), pumps again.
    void advance(qint64 ms);
    /// Pumps, runs the callbacks waiting for the next frame, pumps again.
    void runFrame();
    /// Advances in steps of stepMs until predicate holds or maxMs have passed; returns whether it held.
    bool advanceUntil(const std::function<bool()>& predicate, qint64 maxMs, qint64 stepMs = 10);

private:
    VirtualClock _clock;
};

class VirtualTimeTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    VirtualClock& clock() { return _time->clock(); }
    void advance(qint64 ms) { _time->advance(ms); }
    void runFrame() { _time->runFrame(); }
    void pumpEvents() { ScopedVirtualClock::pumpEvents(); }
    bool advanceUntil(const std::function<bool()>& predicate, qint64 maxMs, qint64 stepMs = 10)
    {
        return _time->advanceUntil(predicate, maxMs, stepMs);
    }

private:
    std::unique_ptr<ScopedVirtualClock> _time;
};

/*
 * Checks that timers, delays and frame callbacks wait until a test moves the virtual clock, and
 * that the clock is put back afterwards. The fixture's advance pumps Qt events around each step,
 * so queued work is done when it returns.
 */
#include "tests/support/virtual_time.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>

using VirtualTime = VirtualTimeTest;

TEST_F(VirtualTime, AdvanceRunsDueTimersAndTheEventsTheyQueue)
{
    QObject receiver;
    QStringList log;
    Timer t = Timer::singleShot(500, [&] {
        log << "timer";
        // A queued call, as a signal across a queued connection would be.
        QMetaObject::invokeMethod(&receiver, [&] { log << "queued"; }, Qt::QueuedConnection);
    });

    // One millisecond short of the 500 ms deadline; the next step lands exactly on it, which must
    // be enough to fire.
    advance(499);
    EXPECT_TRUE(log.isEmpty());
    advance(1);
    EXPECT_EQ(log, QStringList({"timer", "queued"}));
    EXPECT_EQ(clock().elapsedMs(), 500);
}

TEST_F(VirtualTime, DelaysAndFramesMoveOnlyWhenTheTestSaysSo)
{
    bool resumed = false;
    // The flag goes in as an argument: a coroutine lambda's captures die with the lambda object.
    auto task = [](bool* done) -> QCoro::Task<> {
        co_await Clock::instance().delay(2000);
        *done = true;
    }(&resumed);
    bool framed = false;
    Clock::instance().afterNextFrame([&] { framed = true; });

    pumpEvents();
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(framed);
    // A frame passes no app time: the delay still ends at 2000 below.
    runFrame();
    EXPECT_TRUE(framed);
    // Stops after 20 steps of 100 ms, not at the 5000 limit.
    EXPECT_TRUE(advanceUntil([&] { return resumed; }, 5000, 100));
    EXPECT_EQ(clock().elapsedMs(), 2000);
    EXPECT_FALSE(advanceUntil([] { return false; }, 300, 100));
    EXPECT_EQ(clock().elapsedMs(), 2300);
}

TEST(ScopedVirtualClock, RestoresTheRealClock)
{
    // Compared by address, so the very same clock must return.
    Clock* before = &Clock::instance();
    {
        ScopedVirtualClock time;
        EXPECT_EQ(&Clock::instance(), &time.clock());
    }
    EXPECT_EQ(&Clock::instance(), before);
    EXPECT_EQ(dynamic_cast<VirtualClock*>(&Clock::instance()), nullptr);
}

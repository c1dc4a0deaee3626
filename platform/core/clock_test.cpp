/*
 * Checks two clocks: a virtual one, whose time moves only when a test advances it, and the system
 * one, driven by the Qt event loop. The fixture installs a virtual clock as Clock::instance(), so
 * timers set through it, through Timer or by a co_awaited delay run inside advance(). Frame
 * callbacks wait apart from the timers until runFrame(). The system clock tests have to wait for
 * real, so they poll for a condition with long timeouts.
 */
#include "platform/core/clock.h"
#include "tests/support/scoped_instance.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <optional>

namespace {

// The clock is declared before its installation and outlives it. Timer objects local to a test
// body are destroyed before TearDown(), while the virtual clock is still installed for them to
// cancel through.
class VirtualClockTest : public ::testing::Test
{
protected:
    void SetUp() override { useClock.emplace(vc); }
    void TearDown() override { useClock.reset(); }

    VirtualClock vc;
    std::optional<ScopedInstance<Clock>> useClock;
    std::vector<std::string> log;

    auto record(std::string name)
    {
        // The time is read when the callback runs, not when it is made, so "a@100" proves what the
        // clock showed during the callback.
        return [this, name = std::move(name)]() { log.push_back(name + "@" + std::to_string(vc.elapsedMs())); };
    }
};

TEST_F(VirtualClockTest, AdvanceRunsDueTimersInDueOrderAtTheirOwnTime)
{
    const QDateTime start = vc.now();
    Clock::instance().singleShot(300, record("c"));
    Clock::instance().singleShot(100, record("a"));
    Clock::instance().singleShot(200, record("b"));
    Clock::instance().singleShot(100, record("a2")); // same due time: runs after the one scheduled first

    // Passes a, a2 and b but stops 50 ms short of c. The clock must still end at 250, not at 200
    // where the last timer ran.
    vc.advance(250);
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "a2@100", "b@200"}));
    EXPECT_EQ(vc.elapsedMs(), 250);
    EXPECT_EQ(vc.now(), start.addMSecs(250));

    // 250 + 50 = 300: a timer due exactly at the end of an advance belongs to that advance.
    vc.advance(50);
    EXPECT_EQ(log.back(), "c@300");
    EXPECT_EQ(vc.pendingTimers(), 0);
}

TEST_F(VirtualClockTest, TimersScheduledByCallbacksRunInTheSameAdvanceWhenDue)
{
    // The callback runs at 100, so its timers are due at 100, 150 and 600. The advance ends at 200
    // and therefore runs the first two and leaves "beyond" pending.
    Clock::instance().singleShot(100, [this]() {
        log.push_back("outer@" + std::to_string(vc.elapsedMs()));
        Clock::instance().singleShot(0, record("zero"));
        Clock::instance().singleShot(50, record("later"));
        Clock::instance().singleShot(500, record("beyond"));
    });
    vc.advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"outer@100", "zero@100", "later@150"}));
}

TEST_F(VirtualClockTest, RepeatingTimerFiresEveryIntervalUntilCancelled)
{
    Timer t = Timer::periodic(100, record("tick"));
    // Three whole periods fit into 350; the fourth run is due at 400, so the timer is still
    // active.
    vc.advance(350);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@100", "tick@200", "tick@300"}));
    EXPECT_TRUE(t.isActive());

    t.cancel();
    EXPECT_FALSE(t.isActive());
    vc.advance(1000);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(VirtualClockTest, RescheduledRepeatingTimerQueuesBehindTimersAlreadyDueThen)
{
    // As with QTimer: a timer that re-arms at t=10 for t=20 runs after one armed at t=5 for t=20.
    Timer r = Timer::periodic(10, record("r"));
    Clock::instance().singleShot(5, [this]() { Clock::instance().singleShot(15, record("s")); });
    vc.advance(20);
    EXPECT_EQ(log, (std::vector<std::string>{"r@10", "s@20", "r@20"}));
}

TEST_F(VirtualClockTest, RepeatingTimerMayCancelItselfFromItsCallback)
{
    int runs = 0;
    // Declared before the timer is made because the callback captures it by reference. It has its
    // value in time, as no callback runs before advance().
    Clock::TimerId id = 0;
    id = Clock::instance().repeating(10, [&]() {
        if (++runs == 2)
            Clock::instance().cancel(id);
    });
    // Ten periods would fit into 100 ms, so a count of 2 can only come from the cancel inside the
    // second run.
    vc.advance(100);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(vc.isActive(id));
}

TEST_F(VirtualClockTest, CancelledAndDestroyedTimersNeverRun)
{
    const Clock::TimerId id = Clock::instance().singleShot(100, record("cancelled"));
    Clock::instance().cancel(id);
    EXPECT_FALSE(Clock::instance().isActive(id));
    {
        // The Timer object owns its timer: leaving this block cancels it before any time has
        // passed.
        Timer scoped = Timer::singleShot(100, record("scoped"));
        EXPECT_TRUE(scoped.isActive());
    }
    Timer reassigned = Timer::singleShot(100, record("replaced"));
    // Assigning over an active Timer cancels the timer it held, so of the two only "kept" reaches
    // its due time.
    reassigned = Timer::singleShot(100, record("kept"));
    vc.advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"kept@100"}));
}

TEST_F(VirtualClockTest, DestroyedContextCancelsItsTimersAtOnce)
{
    auto* context = new QObject();
    const Clock::TimerId once = Clock::instance().singleShot(100, record("once"), context);
    const Clock::TimerId every = Clock::instance().repeating(50, record("every"), context);
    // At 60 the repeating timer has run once and is due again at 100, the same time as the single
    // shot, so both are pending when the context goes.
    vc.advance(60);
    EXPECT_EQ(log, (std::vector<std::string>{"every@50"}));

    // The checks come before the next advance: deleting the context must itself drop the timers,
    // not merely stop their callbacks later.
    delete context;
    EXPECT_FALSE(vc.isActive(once));
    EXPECT_FALSE(vc.isActive(every));
    EXPECT_EQ(vc.pendingTimers(), 0);
    vc.advance(1000);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(VirtualClockTest, TimerOutlivingAClockSwapLeavesTheNewClocksTimersAlone)
{
    auto stale = std::make_unique<Timer>(Timer::singleShot(100, record("old")));
    VirtualClock other;
    ScopedInstance<Clock> useOther(other);
    bool ran = false;
    // This is the first timer of its clock, as "old" was of the other one, so the two ids may be
    // equal. Cancelling by number alone could then hit this one.
    const Clock::TimerId fresh = other.singleShot(100, [&]() { ran = true; });

    stale.reset(); // cancels through the clock now installed
    EXPECT_TRUE(other.isActive(fresh));
    other.advance(100);
    EXPECT_TRUE(ran);
}

TEST_F(VirtualClockTest, TimeNeverGoesBackAfterANestedAdvance)
{
    // The inner advance goes from 10 to 510. The outer one was heading for 100 and must not set
    // the clock back to that when it resumes.
    Clock::instance().singleShot(10, [this]() { vc.advance(500); });
    vc.advance(100);
    EXPECT_EQ(vc.elapsedMs(), 510);
}

// Records in step how far the coroutine has come. It runs up to the first co_await during the call
// itself, and step is held by reference, so the caller's variable has to outlive the task.
QCoro::Task<> stepThroughDelays(int& step)
{
    step = 1;
    co_await Clock::instance().delay(500);
    step = 2;
    co_await Clock::instance().delay(0); // due at once: runs within the same advance
    step = 3;
    co_await Clock::instance().delay(300);
    step = 4;
}

TEST_F(VirtualClockTest, CoAwaitDelayResumesOnlyWhenVirtualTimeReachesIt)
{
    int step = 0;
    auto task = stepThroughDelays(step);
    EXPECT_EQ(step, 1);
    vc.advance(499);
    EXPECT_EQ(step, 1);
    // Reaching 500 ends the first delay, and the zero delay is due at that same time, so step goes
    // from 1 through 2 to 3 in one advance. The last delay counts from 500 and ends at 800.
    vc.advance(1);
    EXPECT_EQ(step, 3);
    vc.advance(299);
    EXPECT_EQ(step, 3);
    EXPECT_FALSE(task.isReady());
    vc.advance(1);
    EXPECT_EQ(step, 4);
    EXPECT_TRUE(task.isReady());
}

// A clock destroyed under a pending delay ends its waiter with ClockGone: left suspended, the
// coroutine's frames would never be freed (the leak check of the test build catches that).
TEST(VirtualClockGoneTest, PendingDelayEndsWithClockGoneWhenItsClockIsDestroyed)
{
    // Lives outside the block because the coroutine still writes to it while the clock is being
    // destroyed.
    std::string outcome = "waiting";
    {
        VirtualClock clock;
        ScopedInstance<Clock> useClock(clock);
        // The string is passed as a parameter, not captured: the coroutine frame keeps its
        // parameters, while captures live in the lambda object, a temporary that is gone after
        // this statement.
        [](std::string& out) -> QCoro::Task<> {
            try {
                co_await Clock::instance().delay(1000);
                out = "elapsed";
            } catch (const ClockGone&) {
                out = "clock gone";
            }
        }(outcome);
        clock.advance(999);
        EXPECT_EQ(outcome, "waiting");
    }
    EXPECT_EQ(outcome, "clock gone");
}

TEST_F(VirtualClockTest, AfterNextFrameRunsOnTheNextFrameOnly)
{
    auto* gone = new QObject();
    // The inner request is made while a frame is being delivered and has to wait for the following
    // one, or a callback that keeps asking would never let runFrame() end.
    Clock::instance().afterNextFrame([this]() {
        log.push_back("first");
        Clock::instance().afterNextFrame([this]() { log.push_back("second"); });
    });
    Clock::instance().afterNextFrame([this]() { log.push_back("dead"); }, gone);
    delete gone;
    // Virtual time alone makes no frame, however far it moves.
    vc.advance(1000);
    EXPECT_TRUE(log.empty());

    vc.runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    vc.runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(SystemClockTest, RealTimersFireAndCancel)
{
    SystemClock clock;
    bool once = false;
    int ticks = 0;
    clock.singleShot(10, [&]() { once = true; });
    const Clock::TimerId every = clock.repeating(5, [&]() { ++ticks; });
    auto* context = new QObject();
    bool orphan = false;
    // Due at 10 ms, but its context is deleted before the event loop gets to run, so orphan must
    // stay false to the end.
    const Clock::TimerId dropped = clock.singleShot(10, [&]() { orphan = true; }, context);
    delete context;
    EXPECT_FALSE(clock.isActive(dropped));

    EXPECT_TRUE(QTest::qWaitFor([&]() { return once && ticks >= 3; }, 5000));
    clock.cancel(every);
    EXPECT_FALSE(clock.isActive(every));
    // Taken right after the cancel with no event loop in between, so a later tick would show as a
    // difference.
    const int seen = ticks;
    // A timer set after the cancel fires after three more periods would have.
    bool later = false;
    clock.singleShot(20, [&]() { later = true; });
    EXPECT_TRUE(QTest::qWaitFor([&]() { return later; }, 5000));
    EXPECT_EQ(ticks, seen);
    EXPECT_FALSE(orphan);

    // Elapsed time follows the real one.
    QElapsedTimer real;
    real.start();
    const qint64 before = clock.elapsedMs();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return clock.elapsedMs() - before >= 15; }, 5000));
    // The two clocks are started and read one after the other, so a few milliseconds between them
    // are allowed.
    EXPECT_NEAR(double(clock.elapsedMs() - before), double(real.elapsed()), 5);
}

TEST(SystemClockTest, AfterNextFrameRunsWithAndWithoutAWindow)
{
    SystemClock clock;
    bool noWindow = false;
    // This test has opened no window yet, so there is no frame to wait for and the callback has to
    // come from the event loop.
    clock.afterNextFrame([&]() { noWindow = true; });
    EXPECT_FALSE(noWindow); // never synchronously
    EXPECT_TRUE(QTest::qWaitFor([&]() { return noWindow; }, 2000));

    QQuickWindow window;
    window.resize(50, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int framed = 0;
    clock.afterNextFrame([&]() { ++framed; });
    EXPECT_TRUE(QTest::qWaitFor([&]() { return framed > 0; }, 5000));
    // A callback asked for after it runs at the next frame; by then the first has not run again.
    bool next = false;
    clock.afterNextFrame([&]() { next = true; });
    // A Qt Quick window draws only on demand; this asks for the frame that the second callback
    // waits for.
    window.update();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return next; }, 5000));
    EXPECT_EQ(framed, 1);
}

TEST(SystemClockTest, AfterNextFrameStillRunsWhenTheWindowCloses)
{
    SystemClock clock;
    auto window = std::make_unique<QQuickWindow>();
    window->resize(50, 50);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    bool ran = false;
    clock.afterNextFrame([&]() { ran = true; });
    // The window goes before the event loop runs again, so the awaited frame may never come, yet
    // the callback must not be lost.
    window.reset();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return ran; }, 2000));
}

} // namespace

/*
 * Exercises the opening countdown on a virtual clock: the texts it shows, how often it signals its
 * end, a restart, and wall-clock jumps. Each case builds a Countdown, starts it through the
 * controller as the page would, and advances time by hand, so nothing really waits.
 */
#include "features/trade/spot/widgets/spot_advance_open_widget_state.h"

#include "features/trade/common/notifier/trade_notifiers.h"
#include "tests/support/virtual_time.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Joins each part's number and unit, so a whole display compares as one list such as "01H",
// "02minute(s)".
QStringList shown(const SpotAdvanceOpenWidgetState& s)
{
    QStringList out;
    for (const QVariant& v : s.parts())
        out << v.toMap()["number"].toString() + v.toMap()["unit"].toString();
    return out;
}

// Member order matters: the virtual clock is built first and destroyed last, so the state's timer
// lives entirely under it.
struct Countdown
{
    ScopedVirtualClock time;
    StartTimerController start;
    SpotAdvanceOpenWidgetState state;
    // The argument is in milliseconds and is added to an arbitrary fixed present.
    Countdown(qint64 secondsLeftMs)
    {
        state.setStartTimerController(&start);
        state.setNowMillis(1'000'000);
        state.setNextStateTime(1'000'000 + secondsLeftMs);
    }
};

TEST(OpeningCountdown, DaysOrHoursMinutesAndSeconds)
{
    // 90'061 s is one day, one hour, one minute and one second, yet only the day may appear.
    Countdown a(90'061'000);
    a.start.start();
    EXPECT_EQ(shown(a.state), (QStringList{"01D"}));
    Countdown b(3'725'999); // the quotient is truncated
    b.start.start();
    EXPECT_EQ(b.state.remainingSeconds(), 3725);
    EXPECT_EQ(shown(b.state), (QStringList{"01H", "02minute(s)", "05Seconds"}));
    b.time.advance(1000);
    EXPECT_EQ(shown(b.state), (QStringList{"01H", "02minute(s)", "04Seconds"}));
}

TEST(OpeningCountdown, EndsOnceAfterTheLastTick)
{
    Countdown c(5'000);
    QSignalSpy ended(&c.state, &SpotAdvanceOpenWidgetState::countdownEnd);
    c.start.start();
    // Four ticks have run by now; the fifth falls exactly on 5'000 ms and ends the count.
    c.time.advance(4'999);
    EXPECT_EQ(ended.count(), 0);
    c.time.advance(1);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(c.state.timerRunning());
    c.time.advance(10'000);
    EXPECT_EQ(ended.count(), 1);
}

TEST(OpeningCountdown, ASecondStartRestartsWithOneTimer)
{
    Countdown c(10'000);
    QSignalSpy ended(&c.state, &SpotAdvanceOpenWidgetState::countdownEnd);
    c.start.start();
    c.time.advance(3'000);
    EXPECT_EQ(c.state.remainingSeconds(), 7);
    // The new input leaves the running count alone until the second start reads it: 1'010'000 -
    // 1'008'000 leaves 2 s.
    c.state.setNowMillis(1'000'000 + 8'000);
    c.start.start(); // 2 s left now
    c.time.advance(1'000);
    EXPECT_EQ(c.state.remainingSeconds(), 1);
    c.time.advance(1'000);
    EXPECT_EQ(ended.count(), 1);
    c.time.advance(20'000);
    EXPECT_EQ(ended.count(), 1);
}

TEST(OpeningCountdown, UnderASecondLeftEndsAtZeroAndNothingLeftNeverTicks)
{
    struct Case { qint64 leftMs; int ends; };
    // 999 and 1 ms take the single-shot path and end once; zero and negative gaps start no timer,
    // so they never signal an end.
    for (const Case c : {Case{999, 1}, Case{1, 1}, Case{0, 0}, Case{-5'000, 0}, Case{-1'000'000, 0}}) {
        Countdown cd(c.leftMs);
        QSignalSpy ended(&cd.state, &SpotAdvanceOpenWidgetState::countdownEnd);
        cd.start.start();
        EXPECT_TRUE(shown(cd.state).isEmpty()) << c.leftMs;
        EXPECT_EQ(cd.state.remainingSeconds(), 0) << c.leftMs;
        cd.time.advance(5'000);
        EXPECT_EQ(ended.count(), c.ends) << c.leftMs;
        EXPECT_FALSE(cd.state.timerRunning()) << c.leftMs;
        EXPECT_EQ(cd.state.remainingSeconds(), 0) << c.leftMs;
    }
}

// The count follows the app clock: ticks lost while the app slept or the loop stalled do not
// leave it behind, and a clock set back does not stop it. (jumpMs moves the wall clock alone.)
TEST(OpeningCountdown, FollowsTheClockWhenTicksAreLost)
{
    // The jump comes after two ticks and the third tick reads the result. Asleep for 4 s, 2 + 4 +
    // 1 = 7 s have passed and 3 remain; a 400 ms delay leaves 6.6 s, still shown as 7. A jump past
    // the opening must end the count once, at that same tick.
    struct Case { const char* name; qint64 jumpMs; int left; int ends; };
    for (const Case c : {Case{"noJump", 0, 7, 0}, Case{"asleep4s", 4'000, 3, 0}, Case{"lateTick", 400, 7, 0},
                         Case{"asleepPastTheOpening", 60'000, 0, 1}, Case{"clockSetBack", -30'000, 7, 0}}) {
        Countdown cd(10'000);
        QSignalSpy ended(&cd.state, &SpotAdvanceOpenWidgetState::countdownEnd);
        cd.start.start();
        cd.time.advance(2'000);
        cd.time.clock().setNow(cd.time.clock().now().addMSecs(c.jumpMs));
        cd.time.advance(1'000);
        EXPECT_EQ(cd.state.remainingSeconds(), c.left) << c.name;
        EXPECT_EQ(ended.count(), c.ends) << c.name;
        EXPECT_EQ(cd.state.timerRunning(), c.ends == 0) << c.name;
    }
}

} // namespace

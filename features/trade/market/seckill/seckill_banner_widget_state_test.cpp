/*
 * Runs the banner state against fake repositories on a virtual clock, checking polling, countdowns
 * and hiding through request counts, signals and timer state. The fixture installs a guide whose
 * answer and delay each test can set, and one test puts a second guide in its place whose server
 * time moves on. Time passes only through advance(), and advance(0) lets a fetch without delay
 * finish.
 */
#include "features/trade/market/seckill/seckill_banner_widget_state.h"
#include "features/trade/market/seckill/seckill_repository.h"
#include "tests/support/virtual_time.h"
#include "tests/support/scoped_instance.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Without a value in answer it plays a guide that could not be read. Calls are counted before the
// delay, so a request still under way is already included.
class SlowGuide : public SeckillRepository
{
public:
    std::optional<QList<SeckillActivityModel>> answer;
    qint64 delayMs = 100;
    int calls = 0;
    QCoro::Task<std::optional<QList<SeckillActivityModel>>> getSeckillActivityGuide() override
    {
        ++calls;
        co_await Clock::instance().delay(delayMs);
        co_return std::as_const(answer); // a member would be moved out
    }
};

// The fixed default for nowTime lets lists built from the same arguments compare equal; a test
// that wants a change has to alter a compared field.
SeckillActivityModel activity(const QString& id, int status, qint64 nextStartTime, qint64 nowTime = 1)
{
    SeckillActivityModel a;
    a.activityId = id;
    a.status = status;
    a.nextStartTime = nextStartTime;
    a.nowTime = nowTime;
    return a;
}

class SeckillBannerTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        useGuide.emplace(guide);
    }
    void TearDown() override
    {
        // The banner goes first, while the replaced repository and the virtual clock it works with
        // are still in place.
        banner.reset();
        useGuide.reset();
        VirtualTimeTest::TearDown();
    }
    SlowGuide guide;
    std::optional<ScopedInstance<SeckillRepository>> useGuide;
    // Built along with the fixture, before SetUp() installs the guide. That works because the
    // constructor sends no request; the first one waits for start().
    std::unique_ptr<SeckillBannerWidgetState> banner = std::make_unique<SeckillBannerWidgetState>();
};

} // namespace

TEST_F(SeckillBannerTest, PollsEveryFiveSecondsOneRefreshAtATimeAndAtTheNextSessionsStart)
{
    const qint64 now = Clock::instance().nowMs();
    // Only "soon" qualifies for a timer: "live" has status 1 and is passed over although its next
    // start lies ahead, and "past" yields a delay of -1.
    guide.answer = QList<SeckillActivityModel>{activity("soon", 0, now + 30'000), activity("live", 1, now + 1000),
                                               activity("past", 0, now - 1)};
    guide.delayMs = 6000; // slower than the polling
    banner->start();
    advance(5000);
    EXPECT_EQ(guide.calls, 1) << "a tick during a running refresh is dropped";
    advance(1000);
    EXPECT_EQ(banner->count(), 3);
    EXPECT_EQ(banner->countdownTimerCount(), 1) << "only a coming, not-started session arms a timer";

    guide.delayMs = 0;
    const int before = guide.calls;
    advance(30'000 - 6000);
    // Between 6 s and 30 s the poll ticks at 10, 15, 20, 25 and 30 s, which already makes five
    // requests. The session's start falls on the last of these ticks.
    EXPECT_GT(guide.calls, before + 4) << "polling, plus the refresh at the session's start";
}

TEST_F(SeckillBannerTest, KeepsAnEqualListAndHidesOnAFailure)
{
    guide.delayMs = 0;
    guide.answer = QList<SeckillActivityModel>{activity("a", 0, 0)};
    int changes = 0;
    QObject::connect(banner.get(), &SeckillBannerWidgetState::activitiesChanged, [&] { ++changes; });
    banner->start();
    advance(0);
    EXPECT_EQ(changes, 1);

    guide.answer->first().activityName = "renamed";
    advance(5000);
    EXPECT_EQ(changes, 1) << "names are not compared";
    // nowTime is among the compared fields, so this alone makes the list count as new, unlike the
    // name above.
    guide.answer->first().nowTime = 99;
    advance(5000);
    EXPECT_EQ(changes, 2) << "a new server time is applied";

    guide.answer.reset();
    advance(5000);
    EXPECT_EQ(banner->count(), 0);
    banner->dispose();
    const int calls = guide.calls;
    // Long enough for four polls, had the timer survived.
    advance(20'000);
    EXPECT_EQ(guide.calls, calls) << "no timer runs after disposal";
}

namespace {

/// Each answer carries a new server time, as the real guide does.
class TickingGuide : public SeckillRepository
{
public:
    int calls = 0;
    std::vector<qint64> at;
    QCoro::Task<std::optional<QList<SeckillActivityModel>>> getSeckillActivityGuide() override
    {
        ++calls;
        // Records when each request begins, not when it is answered, for the spacing check in the
        // test.
        at.push_back(Clock::instance().elapsedMs());
        const qint64 now = Clock::instance().nowMs();
        co_await Clock::instance().delay(50);
        SeckillActivityModel a = activity("late", 0, 0, now);
        a.startTime = now - 60'000; // announced as not started, but its start has passed
        co_return QList<SeckillActivityModel>{a};
    }
};

} // namespace

TEST_F(SeckillBannerTest, ASessionWhoseStartHasPassedIsAskedForAgainOnlyAfterAFewSeconds)
{
    TickingGuide ticking;
    ScopedInstance<SeckillRepository> useTicking(ticking);
    // The card ends its countdown at once for every fresh copy of such a session.
    QObject::connect(banner.get(), &SeckillBannerWidgetState::activitiesChanged, banner.get(),
                     [this] { banner->refreshAfterCountdown(); });
    banner->start();
    advance(20'000);
    // Requests begin at 0, 3050, 5000, 8050, 10000, 13050, 15000, 18050 and 20000 ms, nine in all.
    // The one at 3050 is the first end at 50 plus the 3000 ms gap. A poll at 5000 ends at 5050, so
    // the look at 6100 waits another 1950 ms.
    ASSERT_GE(ticking.calls, 4) << "it keeps asking";
    EXPECT_LE(ticking.calls, 9) << "but not in a loop: the 5 s poll plus one wait-then-ask per end";
    // The tightest spacing is from a countdown request to the next poll, as from 3050 to 5000:
    // 1950 ms, just above the bound.
    for (size_t i = 1; i < ticking.at.size(); ++i)
        EXPECT_GE(ticking.at[i] - ticking.at[i - 1], 1900) << "request " << i;
    // The local guide ends with this test body but the banner lives until TearDown(), so its
    // timers are stopped here.
    banner->dispose();
}

TEST_F(SeckillBannerTest, PollsOnlyWhileOnScreenAndFetchesAtOnceOnReturn)
{
    guide.delayMs = 0;
    guide.answer = QList<SeckillActivityModel>{activity("a", 0, 0)};
    // Has to come before start(), because a new banner counts as on screen and would fetch
    // immediately.
    banner->setOnScreen(false); // built off screen (the page not shown yet)
    banner->start();
    advance(20'000);
    EXPECT_EQ(guide.calls, 0) << "a hidden banner asks nothing";
    EXPECT_FALSE(banner->isPolling());

    banner->setOnScreen(true);
    advance(0);
    EXPECT_EQ(guide.calls, 1) << "shown: fetched at once";
    EXPECT_TRUE(banner->isPolling());
    // The new polling period runs from the return to the screen, not from start(), so its first
    // tick falls exactly here.
    advance(5000);
    EXPECT_EQ(guide.calls, 2);

    banner->setOnScreen(false);
    advance(20'000);
    EXPECT_EQ(guide.calls, 2) << "covered again: the polling stopped";
    banner->setOnScreen(true);
    advance(0);
    EXPECT_EQ(guide.calls, 3);
}

/*
 * Runs the countdown on virtual time through a table of moves and compares the fields it writes
 * with the expected ones. A run move lets the timers tick, while a jump move shifts only the
 * clock, so the table can tell a countdown that reads the clock from one that counts ticks. After
 * the last move the timer must be active exactly when the row expects counting.
 */
#include "features/account/controller/code_countdown.h"

#include "tests/support/virtual_time.h"

#include <gtest/gtest.h>

namespace {

// One move of time: the timers run through ms, or the wall clock jumps by ms with no timer running
// (the app asleep while the user reads the code in another app, or the clock set back).
struct Move
{
    enum Kind { run, jump } kind;
    qint64 ms;
};

struct Case
{
    const char* name;
    std::vector<Move> moves;
    int seconds;
    bool resendEnabled;
    bool counting;
    // GoogleTest finds this by argument-dependent lookup and prints the name of a failing case
    // instead of its raw bytes.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class CodeCountdownTest : public VirtualTimeTest, public ::testing::WithParamInterface<Case>
{
};

TEST_P(CodeCountdownTest, ShowsTheSecondsLeftByTheClock)
{
    const Case& c = GetParam();
    // The start values are the reverse of what a start must write, so atStart fails if a field is
    // left alone.
    int seconds = 0;
    bool resendEnabled = true, counting = false;
    Timer timer;
    QObject owner;
    int steps = 0;
    startCodeCountdown({seconds, resendEnabled, counting, timer}, &owner, [&steps] { ++steps; });
    for (const Move& m : c.moves) {
        if (m.kind == Move::run)
            advance(m.ms);
        else
            clock().setNow(clock().now().addMSecs(m.ms));
    }
    EXPECT_EQ(seconds, c.seconds);
    EXPECT_EQ(resendEnabled, c.resendEnabled);
    EXPECT_EQ(counting, c.counting);
    EXPECT_EQ(timer.isActive(), c.counting);
    EXPECT_GT(steps, 0);
}

// In asleepTwentySeconds 3 + 20 + 1 s have passed, hence 60 - 24 = 36. In clockSetBack the display
// stands at 58 before the jump and still moves on to 57 at the next tick.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeCountdownTest,
    ::testing::Values(Case{"atStart", {}, 60, false, true},
                      Case{"oneSecond", {{Move::run, 1000}}, 59, false, true},
                      Case{"zeroShownForItsSecond", {{Move::run, 60000}}, 0, false, true},
                      Case{"thenResend", {{Move::run, 61000}}, 60, true, false},
                      Case{"asleepTwentySeconds", {{Move::run, 3000}, {Move::jump, 20000}, {Move::run, 1000}}, 36, false, true},
                      Case{"asleepPastTheEnd", {{Move::run, 5000}, {Move::jump, 120000}, {Move::run, 1000}}, 60, true, false},
                      Case{"lateTickNearItsSecond", {{Move::run, 2000}, {Move::jump, 400}, {Move::run, 1000}}, 57, false, true},
                      Case{"clockSetBack", {{Move::run, 2000}, {Move::jump, -30000}, {Move::run, 1000}}, 57, false, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace

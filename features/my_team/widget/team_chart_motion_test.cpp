// New figures move the team charts from their last ones, 150 ms and linearly, then the charts rest.
#include "features/my_team/widget/bar_chart.h"
#include "features/my_team/widget/line_chart_with_interaction.h"
#include "tests/support/virtual_time.h"

#include <gtest/gtest.h>

namespace {

// Time moves only through advance(), so the motion's ticks fall at exact moments and nothing waits
// for real time.
class TeamChartMotionTest : public VirtualTimeTest
{};

MyTeamBarChart2DataDailyProfitTrend day(qint64 date, double amount)
{
    MyTeamBarChart2DataDailyProfitTrend t;
    t.date = date;
    t.amount = amount;
    return t;
}

TEST_F(TeamChartMotionTest, BarsAndLineMoveLinearlyFromTheirLastFigures)
{
    BarChartWidget bars;
    bars.setSize({300, 200});
    LineChartWithInteraction line;
    line.setSize({300, 200});
    team_charts::LineChart first;
    first.points = {QPointF(0, 10), QPointF(1, 30)};
    first.upper = 40;
    // Copying keeps the bounds equal, with lower at its default 0, so only the points differ
    // between the two lines.
    team_charts::LineChart second = first;
    second.points = {QPointF(0, 20), QPointF(1, 10), QPointF(2, 40)};

    // A whole number of frames, so a tick lands exactly on the moment checked. Two halves make 160
    // ms, just past the end, where progress is clamped to 1.
    const qint64 half = 5 * TeamChartMotion::kFrameMs; // 80 of the 150 ms
    const double t = double(half) / TeamChartMotion::kDurationMs;

    bars.setTrend({day(1, 10)});
    line.setChart(first);
    // A height is in the amount's own units, not pixels: 10 here.
    const double tall = bars.chart().bars.at(0).height;
    EXPECT_EQ(bars.shownHeight(0), 0) << "the first figures rise from nothing";
    EXPECT_EQ(line.shownPoint(1).y(), first.lower);
    advance(half);
    EXPECT_DOUBLE_EQ(bars.shownHeight(0), tall * t);
    EXPECT_DOUBLE_EQ(line.shownPoint(1).y(), first.lower + 30 * t);
    advance(half);
    EXPECT_FALSE(bars.motion().moving());
    EXPECT_FALSE(line.motion().moving());
    EXPECT_EQ(bars.shownHeight(0), tall);

    // The next figures start where the last ones stand; a point the last line lacked rises from the floor.
    bars.setTrend({day(1, 20), day(2, 5)});
    line.setChart(second);
    advance(half);
    // With t = 80 / 150, the first bar stands at about 15.33 on its way from 10 to 20.
    EXPECT_DOUBLE_EQ(bars.shownHeight(0), tall + (bars.chart().bars.at(0).height - tall) * t);
    EXPECT_DOUBLE_EQ(bars.shownHeight(1), bars.chart().bars.at(1).height * t);
    EXPECT_DOUBLE_EQ(line.shownPoint(0).y(), 10 + 10 * t);
    EXPECT_DOUBLE_EQ(line.shownPoint(1).y(), 30 - 20 * t);
    // The first line had no third point, so this one starts at the lower bound and stands at about
    // 21.33 of 40.
    EXPECT_DOUBLE_EQ(line.shownPoint(2).y(), second.lower + 40 * t);
    advance(half);
    EXPECT_EQ(line.shownPoint(2).y(), 40);
    EXPECT_FALSE(line.motion().moving());
}

} // namespace

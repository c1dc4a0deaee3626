// The revenue charts' settings: bar bounds, step, label width and labels; line bounds, levels,
// label width on replacement, the x interval and the bottom labels.
#include "features/my_team/widget/team_charts.h"
#include "features/my_team/widget/team_chart_paint.h"

#include <QDateTime>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace team_charts;

namespace {
// One point a day from the same first day, each with its amount.
template <class Point, class Amount>
QList<Point> dailyPoints(const QList<Amount>& amounts)
{
    // Amounts keep their order and the dates rise by 86,400,000 ms, one day, so the date of point
    // n is 1,700,000,000,000 + n * 86,400,000. The x bounds expected further down rest on this.
    QList<Point> out;
    qint64 day = 1'700'000'000'000;
    for (Amount a : amounts) {
        Point t;
        t.date = day;
        t.amount = a;
        out.append(t);
        day += 86'400'000;
    }
    return out;
}
QList<MyTeamBarChart2DataDailyProfitTrend> bars(const QList<double>& amounts)
{
    return dailyPoints<MyTeamBarChart2DataDailyProfitTrend>(amounts);
}
MyTeamLineChart2Data line(const QList<qint64>& amounts)
{
    MyTeamLineChart2Data d;
    d.totalProfitTrend = dailyPoints<MyTeamLineChart2DataTotalProfitTrend>(amounts);
    return d;
}
} // namespace

TEST(TeamCharts, BarBoundsStepsAndLabels)
{
    // The bounds leave a tenth of room: 1000 * 1.1 = 1100 above and 500 * 0.9 = 450 below. The
    // step is a third of that span, 650 / 3 = 216.67.
    const BarChart c = barChart(bars({1000, 500}));
    EXPECT_EQ(c.width, 200);
    EXPECT_EQ(c.upper, 1100);
    EXPECT_EQ(c.lower, 450);
    EXPECT_NEAR(c.step, 216.67, 0.005);
    EXPECT_EQ(c.leftLabel(450), "450.0");
    EXPECT_EQ(c.leftLabel(c.upper), "1100.0");
    // 700 lies between the bounds but is no axis value, so its label stays blank.
    EXPECT_EQ(c.leftLabel(700), "");
    EXPECT_EQ(c.bars.size(), 2);
    EXPECT_EQ(c.bars[0].height, 1000);

    struct Case
    {
        double top;
        double width;
    };
    // The width follows the length of the upper bound's text: "1100.0" has 6 characters and gets
    // 40, "11000.0" has 7 and gets 50, "11.0" gets 30. The 18 characters of 220.00000000000003
    // also get 30, so a longer text does not always mean a wider label.
    for (const Case& k : QList<Case>{{1000, 40}, {200, 30}, {10000, 50}, {10, 30}})
        EXPECT_EQ(barChart(bars({k.top, 1})).labelWidth, k.width) << doubleText(k.top * 1.1).toStdString();
    EXPECT_EQ(doubleText(200 * 1.1), "220.00000000000003");
    EXPECT_EQ(doubleText(1100), "1100.0");

    // Without bars both bounds are 4 and the span is zero, yet the label interval must still be 1.
    const BarChart none = barChart({});
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.upper, 4);
    EXPECT_EQ(none.lower, 4);
    EXPECT_EQ(none.labelInterval(), 1);

    // With negative amounts the factors pull inwards: the bounds become -11 and -18 while the data
    // runs from -10 to -20.
    const BarChart negative = barChart(bars({-10, -20}));
    EXPECT_EQ(negative.upper, -10 * 1.1) << "taken as computed, inside the data's range";
    EXPECT_EQ(negative.lower, -20 * 0.9);
    EXPECT_EQ(barChart(bars({1.23456789})).bars[0].height, 1.2346);
}

TEST(TeamCharts, LineBoundsLevelsIntervalAndLabels)
{
    const LineChart start;
    EXPECT_EQ(start.points.size(), 1);
    // The third argument tells a first build (false) from a replacement (true); the label width is
    // worked out anew on replacement.
    const LineChart first = lineChart(line({100, 200, 150}), start, false);
    EXPECT_EQ(first.points.size(), 3);
    EXPECT_EQ(first.upper, 200 * 1.1);
    EXPECT_EQ(first.lower, 90);
    EXPECT_EQ(first.levels.size(), 4);
    EXPECT_TRUE(first.isLevel(90));
    EXPECT_FALSE(first.isLevel(100));
    EXPECT_EQ(first.labelWidth, 30) << "the first build keeps its width";
    EXPECT_EQ(first.minX, 1'700'000'000'000);
    EXPECT_EQ(first.maxX, 1'700'000'000'000 + 2 * 86'400'000LL);
    // The expected text is formed in local time too, so the check holds in any time zone.
    EXPECT_EQ(first.bottomLabel(first.minX), QDateTime::fromMSecsSinceEpoch(qint64(first.minX)).toString("MM/dd"));
    EXPECT_EQ(first.bottomLabel(first.minX + 86'400'000), "");
    EXPECT_EQ(LineChart::leftLabel(216.9), "216");
    // Labels cut towards zero: -3.7 gives -3, where rounding down would give -4.
    EXPECT_EQ(LineChart::leftLabel(-3.7), "-3");

    const LineChart replaced = lineChart(line({1000, 2000}), first, true);
    EXPECT_EQ(replaced.labelWidth, 50) << "2200.0 has 6 characters";
    const LineChart kept = lineChart(line({}), replaced, true);
    EXPECT_EQ(kept.upper, replaced.upper) << "an empty trend keeps what was shown";
    EXPECT_EQ(kept.points, replaced.points);

    // Up to 5 points are spaced one day apart, 6 to 10 two days, and 11 already seven days; the
    // cases sit on both sides of each limit.
    for (const auto& [n, interval] : QList<std::pair<qsizetype, qint64>>{{5, 86'400'000}, {6, 172'800'000}, {10, 172'800'000}, {11, 604'800'000}})
        EXPECT_EQ(calculateXInterval(n), interval) << n;
}

TEST(TeamChartPaint, ChartTextScalesWithTheScreenLikeThePagesType)
{
    ScreenUtil::instance().configure(414, 896);
    // ScreenUtil is shared by the whole test process, so the guard puts it back even when the test
    // is left early.
    const auto restore = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    EXPECT_EQ(team_chart_paint::fontPixels(10), 11);
    EXPECT_EQ(team_chart_paint::fontPixels(14), 15);
    ScreenUtil::instance().resetForTest();
    EXPECT_EQ(team_chart_paint::fontPixels(10), 10);
}

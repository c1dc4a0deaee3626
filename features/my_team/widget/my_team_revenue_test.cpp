// The earnings tab without a window: reward slices and legend texts, the query of a period, what
// each section shows after a load (an empty period shows its empty view again), and the two chart
// items' hit tests and the bars a scrolled year paints.
#include "features/my_team/widget/bar_chart.h"
#include "features/my_team/widget/line_chart_with_interaction.h"
#include "features/my_team/widget/my_team_revenue.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

// Inside the namespace, so its names win over the member chart's alike ones in a unity batch.
namespace team_revenue {

namespace {
// Both arrays run in reward order: direct, indirect, level, peer.
MyTeamMemberPieChat2Data pie(std::array<double, 4> amounts, std::array<double, 4> shares)
{
    MyTeamMemberPieChat2Data p;
    p.directProfit = amounts[0];
    p.indirectProfit = amounts[1];
    p.levelDiffProfit = amounts[2];
    p.peerProfit = amounts[3];
    p.directProfitPercent = shares[0];
    p.indirectProfitPercent = shares[1];
    p.levelDiffProfitPercent = shares[2];
    p.peerProfitPercent = shares[3];
    return p;
}
// The amounts cycle through amount to amount + 6, so neighbouring bars differ in height, and the
// dates lie exactly one day apart.
QList<MyTeamBarChart2DataDailyProfitTrend> days(int n, double amount = 100)
{
    QList<MyTeamBarChart2DataDailyProfitTrend> out;
    for (int i = 0; i < n; ++i) {
        MyTeamBarChart2DataDailyProfitTrend t;
        // The LL suffix keeps the product in 64 bits. As a 32-bit int it would overflow from i =
        // 25 (2,160,000,000), and these tests ask for 365 days.
        t.date = 1'700'000'000'000 + i * 86'400'000LL;
        t.amount = amount + i % 7;
        out.append(t);
    }
    return out;
}
MyTeamBarChart2Data barRecord(int n)
{
    MyTeamBarChart2Data b;
    b.dailyProfitTrend = days(n);
    return b;
}
MyTeamLineChart2Data lineRecord(const QList<qint64>& amounts)
{
    MyTeamLineChart2Data d;
    QList<MyTeamLineChart2DataTotalProfitTrend> trend;
    for (int i = 0; i < amounts.size(); ++i) {
        MyTeamLineChart2DataTotalProfitTrend t;
        t.date = 1'700'000'000'000 + i * 86'400'000LL;
        t.amount = amounts[i];
        trend.append(t);
    }
    // The trend is set even when amounts is empty, which gives a record with an empty list rather
    // than no record. lineChart() treats the two alike.
    d.totalProfitTrend = trend;
    return d;
}
} // namespace

TEST(TeamRevenue, SlicesAndLegendFollowTheFourRewards)
{
    EXPECT_FALSE(slices(std::nullopt));
    // The amounts are non-zero here, so this shows that the shares alone decide whether there are
    // slices.
    EXPECT_FALSE(slices(pie({1, 2, 3, 4}, {0, 0, 0, 0}))) << "all-zero shares keep the grey slice";
    const auto s = slices(pie({1, 2, 3, 4}, {50, 25, 12.5, 12.5}));
    ASSERT_TRUE(s);
    ASSERT_EQ(s->size(), 4);
    EXPECT_EQ(s->at(2).color, QColor::fromRgba(0xFFBDE74A));
    // A slice's value is a hundred times its share: 12.5 becomes 1250.
    EXPECT_DOUBLE_EQ(s->at(2).value, 1250);
    EXPECT_EQ(sliceRadius(2, 2), 45);
    EXPECT_EQ(sliceRadius(1, 2), 40);

    // One row per formatting case. 1234.5678 shows that amounts are cut, as rounding would give
    // 1,234.57. Zero and -0.5 are also below 0.01 but keep two decimals, so the 8-decimal form is
    // for small positive amounts.
    const QList<LegendRow> rows = legendRows(pie({1234.5678, 0.004, 0, -0.5}, {12.5, 35, 0, 52.5}));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].labelKey, "my_team_direct_reward");
    EXPECT_EQ(rows[0].amount, "1,234.56");
    EXPECT_EQ(rows[0].share, "12.5%");
    EXPECT_EQ(rows[1].amount, "0.00400000") << "below 0.01 the amount keeps 8 decimals";
    EXPECT_EQ(rows[2].amount, "0.00");
    EXPECT_EQ(rows[2].share, "0.0%");
    EXPECT_EQ(rows[3].amount, "-0.50");
    EXPECT_EQ(legendRows(std::nullopt)[3].amount, "0.00");
}

TEST(TeamRevenue, QueryOfAPeriodAndOfTheCustomRange)
{
    const qint64 now = 1'750'000'000'000;
    const QVariantMap seven = query(7, false, 0, 0, now);
    // Today counts as one of the seven days, so the start lies six days back, not seven.
    EXPECT_EQ(seven.value("startTime").toLongLong(), now - 6 * 86'400'000LL);
    EXPECT_EQ(seven.value("endTime").toLongLong(), now);
    // With custom set, the day count and the current time play no part and both bounds pass
    // through unchanged.
    const QVariantMap custom = query(0, true, 100, 200, now);
    EXPECT_EQ(custom.value("startTime").toLongLong(), 100);
    EXPECT_EQ(custom.value("endTime").toLongLong(), 200);
    EXPECT_EQ(periodDays(3), 365);
}

TEST(TeamRevenue, EachSectionShowsItsPeriodOrItsEmptyView)
{
    // onInit() is not called; the records go in through apply(), so the order of the calls below
    // decides what each section shows.
    MyTeamRevenueState s;
    EXPECT_TRUE(s.pieNoData() && s.lineNoData() && s.barNoData());
    EXPECT_EQ(s.period(), 0);

    s.apply(pie({1, 1, 1, 1}, {25, 25, 25, 25}), lineRecord({1000, 500}), barRecord(3));
    EXPECT_FALSE(s.pieNoData() || s.lineNoData() || s.barNoData());
    EXPECT_EQ(s.lineChart().labelWidth, 30) << "a line's first data keeps the start width";
    EXPECT_EQ(s.view().slices.size(), 4);

    s.apply(pie({1, 1, 1, 1}, {25, 25, 25, 25}), lineRecord({1000, 500}), barRecord(3));
    // The same records again give another width: 1000 * 1.1 is written "1100.0", six characters,
    // which lineChart() maps to 50 once it is replacing data.
    EXPECT_EQ(s.lineChart().labelWidth, 50) << "replacing data takes the width of its upper bound";

    // A period without data shows the empty views, not the previous period's figures.
    s.apply(pie({0, 0, 0, 0}, {0, 0, 0, 0}), lineRecord({}), std::nullopt);
    // The three sections get three kinds of empty input: a record with all-zero shares, a record
    // with an empty trend, and no record at all.
    EXPECT_TRUE(s.pieNoData());
    EXPECT_TRUE(s.lineNoData());
    EXPECT_TRUE(s.barNoData());
    // The ring falls back to a single slice, like the one the state starts with, so it is never
    // left without any.
    EXPECT_EQ(s.view().slices.size(), 1);

    s.getDayClick(4);
    EXPECT_EQ(s.period(), 4);
}

TEST(TeamRevenue, EachValueTellsOfItsOwnChangeOnlyWhenItMoved)
{
    // The spies are attached after construction, so only signals sent by the steps are counted.
    MyTeamRevenueState s;
    QSignalSpy view(&s, &MyTeamRevenueState::viewChanged), selected(&s, &MyTeamRevenueState::selectedRewardChanged),
        period(&s, &MyTeamRevenueState::periodChanged), loads(&s, &MyTeamRevenueState::loadsEndedChanged);
    // These are running totals, so a step that must stay silent repeats the row before it. The
    // steps share one state and cannot be reordered without new totals.
    const auto counts = [&] { return QList<int>{int(view.count()), int(selected.count()), int(period.count()), int(loads.count())}; };
    const struct
    {
        const char* what;
        std::function<void()> act;
        QList<int> told; // view, selectedReward, period, loadsEnded
    } steps[] = {
        {"a load", [&] { s.apply(pie({1, 1, 1, 1}, {25, 25, 25, 25}), lineRecord({1000, 500}), barRecord(3)); }, {1, 0, 0, 1}},
        {"a touch on a slice raises it", [&] { s.setSelectedReward(1); }, {2, 1, 0, 1}},
        {"the same slice again", [&] { s.setSelectedReward(1); }, {2, 1, 0, 1}},
        {"the period shown already", [&] { s.getDayClick(0); }, {2, 1, 0, 1}},
        {"another period", [&] { s.getDayClick(3); }, {3, 1, 1, 1}},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(counts(), step.told) << step.what;
    }
}

TEST(TeamRevenueCharts, TheBarsInViewStopAtTheChartsEnds)
{
    BarChartWidget bars;
    bars.setSize(QSizeF(345, 320));
    EXPECT_EQ(bars.barsInView(), (std::pair<int, int>{0, 0})) << "no data";
    bars.setTrend(days(365));
    // Scrolled fully right: 36,500 - 345 = 36,155. The second value of the range is one past the
    // last bar, hence 365 and not 364.
    bars.setContentX(bars.chartWidth() - 345);
    EXPECT_EQ(bars.barsInView().second, 365);
    bars.setContentX(0);
    EXPECT_EQ(bars.barsInView().first, 0);
}

TEST(TeamRevenueCharts, AScrolledYearPaintsOnlyTheBarsInView)
{
    BarChartWidget bars;
    bars.setSize(QSizeF(345, 320));
    bars.setTrend(days(365));
    EXPECT_EQ(bars.chartWidth(), 36'500);
    bars.setContentX(18'000);
    const auto [first, last] = bars.barsInView();
    // At 100 units a bar, a 345-wide view spans about three and a half bars; 7 leaves room for
    // those cut by the edges. The two checks below make sure the range still reaches both edges.
    EXPECT_LE(last - first, 7);
    EXPECT_LE(bars.barCentre(first), 18'000);
    EXPECT_GE(bars.barCentre(last - 1), 18'000 + 345);
    // The pixels are neither initialised nor read. The image only gives paint() a target, so that
    // paintedBars() has a count to report.
    QImage image(345, 320, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    bars.paint(&painter);
    EXPECT_EQ(bars.paintedBars(), last - first);

    // A touch on a bar (widened by 4) marks it; beside it nothing.
    const int i = first + 2;
    // barAt() and touch() take positions in the item, so the scroll offset is taken off the bar's
    // place in the chart.
    const double x = bars.barCentre(i) - 18'000;
    // Item y grows downwards, so 2 below the top of the bar is inside it.
    const double y = bars.yOf(bars.chart().bars.at(i).height) + 2;
    EXPECT_EQ(bars.barAt(x + 13, y), i);
    EXPECT_EQ(bars.barAt(x + 20, y), -1);
    bars.touch(x, y);
    EXPECT_EQ(bars.touchedIndex(), i);
    bars.release();
    EXPECT_EQ(bars.touchedIndex(), -1);
}

TEST(TeamRevenueCharts, LinePointTouchedWithinTenAlongX)
{
    LineChartWithInteraction line;
    line.setSize(QSizeF(345, 260));
    line.setChart(team_charts::lineChart(lineRecord({10, 20, 30}), {}, false));
    // The position comes from the item's own mapping, so the test holds whatever width the label
    // band takes.
    const QPointF middle = line.toItem(line.chart().points.at(1));
    EXPECT_EQ(line.pointAt(middle.x() + 9.5), 1);
    EXPECT_EQ(line.pointAt(middle.x() + 11), -1);
    // Only the end is compared, which leaves the tooltip's first line unchecked. The whole amount
    // 20 must still show its fraction.
    EXPECT_TRUE(line.tooltipText(1).endsWith("\n20.0 USDQ"));

    // The same line again keeps the touched point; a new line drops it.
    QSignalSpy chart(&line, &LineChartWithInteraction::chartChanged);
    line.touch(middle.x());
    line.setChart(line.chart());
    EXPECT_EQ(line.touchedIndex(), 1);
    EXPECT_EQ(chart.count(), 0);
    // Index 1 exists in the new line too, yet the touch is dropped: a changed chart clears it, not
    // an index out of range.
    line.setChart(team_charts::lineChart(lineRecord({10, 20}), {}, false));
    EXPECT_EQ(line.touchedIndex(), -1);
    EXPECT_EQ(chart.count(), 1);
}

} // namespace team_revenue

// One scrolling frame of the team earnings bar chart: a year of days (365 bars, 36,500 wide) scrolled
// a step per frame, beside the same frame of 20 bars in the same run. Only the bars in view are
// painted, so the target is the year's frame within 1.5 times the 20-bar frame.
#include "bench/bench_support.h"
#include "features/my_team/widget/bar_chart.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 345;
constexpr int kHeight = 320;

QList<MyTeamBarChart2DataDailyProfitTrend> days(int n)
{
    QList<MyTeamBarChart2DataDailyProfitTrend> out;
    for (int i = 0; i < n; ++i) {
        MyTeamBarChart2DataDailyProfitTrend t;
        t.date = 1'700'000'000'000 + qint64(i) * 86'400'000;
        t.amount = i % 7 == 3 ? 0.0 : 5 + (i * 37 % 41) + (i % 11 == 5 ? -12.5 : 0.25);
        out.append(t);
    }
    return out;
}

void scrollFrames(benchmark::State& state, int bars)
{
    guiBenchEnvironment("team_bar_chart_bench");
    BarChartWidget chart;
    chart.setSize(QSizeF(kWidth, kHeight));
    chart.setTrend(days(bars));
    const double range = std::max(1.0, chart.chartWidth() - kWidth);
    QImage frame(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    double x = 0;
    for (auto _ : state) {
        x += 7;
        if (x > range)
            x = 0;
        chart.setContentX(x);
        frame.fill(Qt::white);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        chart.paint(&painter);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_TeamBarChartScrollFrame20(benchmark::State& state)
{
    scrollFrames(state, 20);
}
BENCHMARK(BM_TeamBarChartScrollFrame20)->Unit(benchmark::kMicrosecond);

void BM_TeamBarChartScrollFrame365(benchmark::State& state)
{
    scrollFrames(state, 365);
}
BENCHMARK(BM_TeamBarChartScrollFrame365)->Unit(benchmark::kMicrosecond);

} // namespace

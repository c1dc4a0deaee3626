// The signal chart's 24-hour frame: 282 five-minute candles with a B or S mark every 110 minutes in the
// AI-signal mode, next to the K-line page's chart frame for the same candles in the same run (its
// stored indicators and panes). Target: the signal frame at most 1.5 times the K-line frame.
#include "bench/bench_support.h"
#include "bench/candle_bench_support.h"
#include "candle_engine/candle_engine_widget.h"
#include "features/ai/widgets/ai_signal_chart.h"
#include "features/trade/kline/pages/k_line_main_page_state.h"
#include "features/trade/kline/utils/k_line_chart_data.h"
#include "platform/core/app_paths.h"
#include "platform/core/clock.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr qint64 kSpan = 5 * 60'000;
constexpr qint64 kStart = 1'700'000'000'000 / kSpan * kSpan;
constexpr int kCandles = 282;
constexpr int kWidth = 375;

void environment()
{
    guiBenchEnvironment("ai_signal_chart_bench");
    benchStorageAndClock();
}

QList<KLineEntityData> candleData()
{
    return candle_bench::waveCandles(kCandles, 60000, kStart, kSpan);
}

KLineListPtr candles()
{
    return std::make_shared<KLineList>(KlineChartData::toCandles(candleData()));
}

std::vector<HistoryOrderEntity> marks()
{
    std::vector<HistoryOrderEntity> out;
    for (qint64 t = kStart + 20 * 60'000, i = 0; t < kStart + kCandles * kSpan; t += 110 * 60'000, ++i)
        out.push_back({t, i % 3 ? OrderDirection::buy : OrderDirection::sell});
    return out;
}

void BM_KlinePageChartFrame282(benchmark::State& state)
{
    environment();
    KLineMainPageState page;
    page.setSymbol(QStringLiteral("btc_usdt"));
    KChartWidget chart;
    page.attach(&chart);
    page.didReceiveKlineDatas(candleData(), KlineIntervals::value(page.selectedInterval()), QStringLiteral("btc_usdt"));
    const QSize size(kWidth, int(page.mainChartHeight() + 64 * page.secondaryCount()));
    for (auto _ : state) {
        const QImage frame = chart.renderToImage(size);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_KlinePageChartFrame282)->Unit(benchmark::kMicrosecond);

void BM_SignalChartFrame24hWithMarks(benchmark::State& state)
{
    environment();
    KChartWidget chart;
    AiSignalChartState::configure(chart);
    chart.setMainChartHeight(380);
    chart.setDatas(candles());
    chart.setHistoryOrders(marks());
    const QSize size(kWidth, 380);
    for (auto _ : state) {
        const QImage frame = chart.renderToImage(size);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_SignalChartFrame24hWithMarks)->Unit(benchmark::kMicrosecond);

} // namespace

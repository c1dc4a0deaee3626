// The candle chart's costs: all ten indicators over 2,000 candles (next to one plain pass over the same
// closes), one live tick on the newest candle (next to recomputing everything), and one 375x400 frame
// with 100 visible candles and two panes, and the same frame at each zoom the pinch allows with all seven
// lower panes (next to plain rectangles into the same image).
#include "candle_engine/renderer/chart_painter.h"
#include "candle_engine/utils/data_util.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// Creates the process's one QGuiApplication on the first call and does nothing on later ones, so
// each painting benchmark can call it in any order. The calculation benchmarks do without it.
void environment()
{
    // The application keeps a reference to argc and uses argv for its whole life, so these must be
    // static and not locals.
    static int argc = 1;
    static char name[] = "kline_chart_bench";
    static char* argv[] = {name, nullptr};
    // Runs once, ahead of the application below, because Qt picks its platform plugin while the
    // application is constructed; set later, the variable would have no effect.
    static const bool platform = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }();
    (void)platform;
    static QGuiApplication app(argc, argv);
}

// Makes a repeatable price wave without random numbers, each candle opening at the previous close.
// Candle 0 opens at 100 and closes at 100 x 1.004 = 100.4, with its high at 100.6008 and its low
// at 99.8; candle 1 then opens at 100.4.
KLineList candles(int n)
{
    KLineList list;
    list.reserve(size_t(n));
    double price = 100;
    for (int i = 0; i < n; ++i) {
        const double open = price;
        // The two waves together move the price by at most 1.4% a candle, so it stays above zero.
        const double close = open * (1 + std::sin(i * 0.37) * 0.01 + std::cos(i * 0.11) * 0.004);
        // High and low reach 0.2% past the body, which keeps both open and close between them.
        // Times are one minute apart; the qint64 cast keeps the product from overflowing an int,
        // which would happen from candle 35,792 on.
        list.push_back(KLineEntity::fromCustom(open, std::max(open, close) * 1.002, std::min(open, close) * 0.998, close,
                                               1000 + (i * 37) % 500, std::nullopt, 1700000000000 + qint64(i) * 60000));
        price = close;
    }
    return list;
}

// Built once from the default styles and shared, so the timed loops do not pay for it after the
// first call.
const IndicatorParams& params()
{
    static const IndicatorParams p = IndicatorParams::from(MainChartStyle(), SecondaryChartStyle());
    return p;
}

void BM_AllIndicators2000(benchmark::State& state)
{
    KLineList list = candles(2000);
    IndicatorCalculator calc;
    for (auto _ : state) {
        calc.calculate(list, params());
        benchmark::DoNotOptimize(list.back().stochRsiAverage);
    }
}
BENCHMARK(BM_AllIndicators2000)->Unit(benchmark::kMicrosecond);

void BM_PlainPassOverCloses2000(benchmark::State& state)
{
    KLineList list = candles(2000);
    for (auto _ : state) {
        double sum = 0;
        for (KLineEntity& k : list) {
            // Reads one field and writes another in each candle, so the reference walks the same
            // memory as the indicators. volMa5 is merely a place to store the running sum here.
            sum += k.close;
            k.volMa5 = sum;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlainPassOverCloses2000)->Unit(benchmark::kMicrosecond);

void BM_LiveTickOnNewestCandle(benchmark::State& state)
{
    KLineList list = candles(2000);
    IndicatorCalculator calc;
    // The full pass comes first and is not timed: the earlier candles must hold their values
    // before the newest one is updated alone.
    calc.calculate(list, params());
    int i = 0;
    for (auto _ : state) {
        // Up on odd ticks and down on even ones, so each tick changes the close but a pair
        // multiplies it by just 0.99999999, and the price hardly drifts over a long run.
        list.back().close *= (++i % 2) ? 1.0001 : 0.9999;
        calc.updateLast(list, params());
        benchmark::DoNotOptimize(list.back().macdBar);
    }
    // Turns the run into time per indicator: the rate divides by elapsed time and the inversion
    // flips it. With 1,000 ticks in 5 ms that is 10,000 updates, or 500 ns each.
    state.counters["perIndicator_ns"] =
        benchmark::Counter(double(state.iterations()) * 10, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LiveTickOnNewestCandle)->Unit(benchmark::kMicrosecond);

void BM_TickByFullRecompute(benchmark::State& state)
{
    KLineList list = candles(2000);
    IndicatorCalculator calc;
    for (auto _ : state) {
        list.back().close *= 1.0001;
        calc.calculate(list, params());
        benchmark::DoNotOptimize(list.back().macdBar);
    }
}
BENCHMARK(BM_TickByFullRecompute)->Unit(benchmark::kMicrosecond);

void BM_PaintFrame375x400With100Candles(benchmark::State& state)
{
    environment();
    // Held by shared pointer, so handing the list to each frame's inputs copies no candles.
    auto list = std::make_shared<KLineList>(candles(2000));
    IndicatorCalculator().calculate(*list, params());
    QImage image(375, 400, QImage::Format_ARGB32_Premultiplied);
    // 100 slots of 6.6 x scale fill the 375 width; scrolled back so no empty space shows.
    const double scale = 375.0 / (6.6 * 100);
    for (auto _ : state) {
        // The inputs are moved into the painter, so they are built again for each frame and count
        // in its time.
        ChartPainterInputs in;
        in.datas = list;
        in.scaleX = scale;
        in.scrollX = 2000;
        in.mainStates = {MainState::MA, MainState::BOLL};
        in.secondaryStates = {SecondaryState::VOL, SecondaryState::MACD};
        in.countDownText = "04:09";
        ChartPainter painter(std::move(in));
        QPainter p(&image);
        painter.paint(p, QSizeF(375, 400));
        benchmark::DoNotOptimize(image.constBits());
        // Both indexes are inclusive, hence the 1: candles 10 to 109 are 100 candles.
        state.counters["visible"] = painter.mStopIndex - painter.mStartIndex + 1;
    }
}
BENCHMARK(BM_PaintFrame375x400With100Candles)->Unit(benchmark::kMicrosecond);

// Every zoom the pinch allows (scaleX 0.1 to 5, given here in hundredths), every overlay and all seven
// lower panes; scrolled so the newest candle sits at the right edge and candles fill the width.
void BM_PaintFrame375x400AllPanes(benchmark::State& state)
{
    environment();
    auto list = std::make_shared<KLineList>(candles(2000));
    IndicatorCalculator().calculate(*list, params());
    QImage image(375, 400, QImage::Format_ARGB32_Premultiplied);
    // The argument 57 gives 0.57, close to the 0.568 that the 100-candle frame above uses.
    const double scale = double(state.range(0)) / 100;
    for (auto _ : state) {
        ChartPainterInputs in;
        in.datas = list;
        in.scaleX = scale;
        // Dividing by the scale keeps the gap the same width in pixels at each zoom.
        in.scrollX = BaseChartPainter::kEndSpace / scale;
        in.mainStates = {MainState::MA, MainState::EMA, MainState::BOLL, MainState::SAR};
        in.secondaryStates = {SecondaryState::VOL, SecondaryState::MACD, SecondaryState::KDJ, SecondaryState::RSI,
                              SecondaryState::WR, SecondaryState::OBV, SecondaryState::StochRSI};
        in.secondaryHeight = 36;
        in.countDownText = "04:09";
        ChartPainter painter(std::move(in));
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        painter.paint(p, QSizeF(375, 400));
        benchmark::DoNotOptimize(image.constBits());
        state.counters["visible"] = painter.mStopIndex - painter.mStartIndex + 1;
    }
}
BENCHMARK(BM_PaintFrame375x400AllPanes)->Arg(10)->Arg(20)->Arg(57)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_PlainRectsFrame375x400(benchmark::State& state)
{
    environment();
    QImage image(375, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        // 100 bars at 3.75 apart span the 375 width, matching 100 visible candles. Their tops step
        // from 100 to 195 and start over every 20 bars.
        for (int i = 0; i < 100; ++i)
            p.fillRect(QRectF(i * 3.75, 100 + (i % 20) * 5, 2.8, 40), QColor(0xFF17C186));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainRectsFrame375x400)->Unit(benchmark::kMicrosecond);

} // namespace

// The order book's costs at depths 20, 50 and 200 per side, each beside a plain reference in the
// same run:
//  - a snapshot (typed levels, as the REST answer gives them) into a fresh book and out to the
//    listener as the trade page shows it (formatted levels), against a std::map<double, double>
//    built from the same levels;
//  - one changed level applied to a book of that depth, against the same change in the double map.

#include "bench/bench_support.h"
#include "bench/depth_bench_support.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

void environment()
{
    benchEnvironment("order_book_bench");
}

// Bids best first (descending), asks best first (ascending), as the server sends them.
SpotDepth snapshot(int levels)
{
    SpotDepth d;
    d.symbol = QStringLiteral("btc_usdt");
    d.lastUpdateId = 1000;
    d.time = 1767225600000LL;
    for (int i = 0; i < levels; ++i) {
        d.bids.levels.push_back({Decimal::fromUnscaled(6500000 - i * 25, 2), Decimal::fromUnscaled(1000 + i * 7, 4)});
        d.asks.levels.push_back({Decimal::fromUnscaled(6500100 + i * 25, 2), Decimal::fromUnscaled(2000 + i * 3, 4)});
    }
    return d;
}

struct CountingListener : DepthListener
{
    qsizetype levels = 0;
    void didReceiveDepthData(const QList<DepthItem>& asks, const QList<DepthItem>& bids, const QString&) override
    {
        levels = asks.size() + bids.size();
    }
    void didReceiveFormattedDepthData(const QList<DepthItemModel>& bids, const QList<DepthItemModel>& asks) override
    {
        levels = asks.size() + bids.size();
    }
};

void BM_SnapshotIntoFreshBook(benchmark::State& state)
{
    environment();
    const SpotDepth depth = snapshot(int(state.range(0)));
    CountingListener listener;
    for (auto _ : state) {
        DepthProducer producer(depth_bench::synchronousFormatted(2, 4));
        producer.listener = &listener;
        producer.changeSymbol(depth.symbol);
        producer.historyCome(DepthBook::fromSpotDepth(depth));
        benchmark::DoNotOptimize(listener.levels);
    }
    state.counters["shown"] = double(listener.levels);
}
BENCHMARK(BM_SnapshotIntoFreshBook)->Arg(20)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The book alone: the typed levels into a fresh DepthBook.
void BM_SnapshotToBookOnly(benchmark::State& state)
{
    environment();
    const SpotDepth depth = snapshot(int(state.range(0)));
    for (auto _ : state) {
        DepthBook book = DepthBook::fromSpotDepth(depth);
        benchmark::DoNotOptimize(book.bids.size());
    }
}
BENCHMARK(BM_SnapshotToBookOnly)->Arg(20)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_SnapshotDoubleMapReference(benchmark::State& state)
{
    environment();
    const SpotDepth depth = snapshot(int(state.range(0)));
    for (auto _ : state) {
        std::map<double, double> bids, asks;
        for (const DepthLevel& l : depth.bids.levels)
            bids[l.price.toDouble()] = l.quantity.toDouble();
        for (const DepthLevel& l : depth.asks.levels)
            asks[l.price.toDouble()] = l.quantity.toDouble();
        benchmark::DoNotOptimize(bids.size() + asks.size());
    }
}
BENCHMARK(BM_SnapshotDoubleMapReference)->Arg(20)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_BookDelta(benchmark::State& state)
{
    environment();
    const int levels = int(state.range(0));
    DepthBook book = DepthBook::fromSpotDepth(snapshot(levels));
    DepthBook deltas[2];
    // As a socket update carries it: one changed level in the middle of the bids.
    const Decimal price = Decimal::fromUnscaled(6500000 - (levels / 2) * 25, 2);
    deltas[0].bidChanges = {DepthLevel{price, Decimal::fromUnscaled(4321, 4)}};
    deltas[1].bidChanges = {DepthLevel{price, Decimal::fromUnscaled(1234, 4)}};
    std::size_t i = 0;
    for (auto _ : state) {
        book.combine(deltas[i++ & 1]);
        benchmark::DoNotOptimize(book.bids.size());
    }
}
BENCHMARK(BM_BookDelta)->Arg(20)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kNanosecond);

// A level that comes and goes: inserted by one delta, removed by the next.
void BM_BookDeltaInsertRemove(benchmark::State& state)
{
    environment();
    const int levels = int(state.range(0));
    DepthBook book = DepthBook::fromSpotDepth(snapshot(levels));
    DepthBook deltas[2];
    const Decimal price = Decimal::fromUnscaled(6500000 - (levels / 2) * 25 + 1, 2);
    deltas[0].bidChanges = {DepthLevel{price, Decimal::fromUnscaled(4321, 4)}};
    deltas[1].bidChanges = {DepthLevel{price, Decimal()}};
    std::size_t i = 0;
    for (auto _ : state) {
        book.combine(deltas[i++ & 1]);
        benchmark::DoNotOptimize(book.bids.size());
    }
}
BENCHMARK(BM_BookDeltaInsertRemove)->Arg(20)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kNanosecond);

void BM_BookDeltaDoubleMapReference(benchmark::State& state)
{
    const int levels = int(state.range(0));
    std::map<double, double> bids;
    for (int i = 0; i < levels; ++i)
        bids[65000.0 - i * 0.25] = 0.1 + i * 0.0007;
    const double price = 65000.0 - (levels / 2) * 0.25;
    const double quantities[2] = {0.4321, 0.1234};
    std::size_t i = 0;
    for (auto _ : state) {
        bids[price] = quantities[i++ & 1];
        benchmark::DoNotOptimize(bids.size());
    }
}
BENCHMARK(BM_BookDeltaDoubleMapReference)->Arg(20)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kNanosecond);

} // namespace

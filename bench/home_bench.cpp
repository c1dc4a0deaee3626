// Cost of one live "tickers" frame into the home page's market card (gainers, favourites sorted by
// change), at 500, 1,000 and 2,000 symbols: the frame read into ticker records, copied into the
// shared market data and the card's six rows computed into its model. Beside it, in the same run,
// the same frame into the market tab's spot list, the cost the card should stay within.
#include "common/network/websocket/symbol_ticker.h"
#include "common/network/websocket/tickers_reader.h"
#include "common/service/market_data/market_data_source.h"
#include "features/home/controller/home_market_controller.h"
#include "features/trade/market/controller/market_symbol_list_controller.h"
#include "bench/bench_support.h"
#include "bench/market_bench_support.h"

#include <QJsonArray>

#include <benchmark/benchmark.h>

namespace {

using market_bench::decode;
using market_bench::loadMarket;
using market_bench::name;

QByteArray frame(int symbols, int step)
{
    OrderedJson json = tickersFrameJson(symbols);
    int i = 0;
    for (auto& t : json["data"]) {
        const int cents = 100000 + i * 7 + ((i % 2) ? step : 0);
        t["c"] = std::to_string(cents / 100) + "." + std::to_string(100 + cents % 100).substr(1);
        t["cr"] = "0.0" + std::to_string(100 + (i * 13 + step) % 900).substr(1);
        ++i;
    }
    return QByteArray::fromStdString(dumpCompactString(json).toStdString());
}

void cardFrames(benchmark::State& state, int marketTab, MarketSymbolSortType sort)
{
    benchEnvironment("home_bench");
    const int rows = int(state.range(0));
    loadMarket(rows);
    QStringList stars;
    for (int i = 0; i < 20; ++i)
        stars << name(i * 7 % rows);
    MarketSymbolListModel model;
    const QByteArray frames[] = {frame(rows, 1), frame(rows, 2)};
    int n = 0;
    for (auto _ : state) {
        SpotMarketDataSource::instance().updateMarketList(decode(frames[n++ % 2]));
        const auto spot = SpotMarketDataSource::instance().current();
        const QList<MarketListRow> out = HomeMarketController::rowsFor(marketTab, 0, *spot, FutureMarketData(), stars, {}, {}, {}, sort);
        benchmark::DoNotOptimize(model.setRows(out));
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TickerFrameIntoHomeCardGainers(benchmark::State& state)
{
    cardFrames(state, 2, MarketSymbolSortType::none);
}
BENCHMARK(BM_TickerFrameIntoHomeCardGainers)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_TickerFrameIntoHomeCardSortedFavourites(benchmark::State& state)
{
    cardFrames(state, 0, MarketSymbolSortType::chgDescending);
}
BENCHMARK(BM_TickerFrameIntoHomeCardSortedFavourites)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The reference: the same frame into the market tab's spot list.
void BM_TickerFrameIntoMarketSpotList(benchmark::State& state)
{
    benchEnvironment("home_bench");
    const int rows = int(state.range(0));
    loadMarket(rows);
    MarketSpotPlateSubTabController list;
    list.onInit();
    list.setActive(true);
    const QByteArray frames[] = {frame(rows, 1), frame(rows, 2)};
    int n = 0;
    for (auto _ : state) {
        SpotMarketDataSource::instance().updateMarketList(decode(frames[n++ % 2]));
        list.recompute();
        benchmark::DoNotOptimize(list.model()->count());
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    list.onClose();
}
BENCHMARK(BM_TickerFrameIntoMarketSpotList)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

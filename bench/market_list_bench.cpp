// Cost of one live "tickers" frame on the market tab's spot list, at 500, 2,000 and 10,000 symbols:
// the text read into ticker records (as the socket does), copied into the shared market data and
// the list recomputed into its model (flagged, diffed so that only changed rows redraw), once in
// the market's order and once sorted by price with a search text. Beside it, in the same run, a
// plain decode of the same frame into a JSON document, the least any client has to do.
#include "common/network/websocket/symbol_ticker.h"
#include "common/network/websocket/tickers_reader.h"
#include "common/service/market_data/market_data_source.h"
#include "features/trade/market/controller/market_symbol_list_controller.h"
#include "platform/core/app_paths.h"
#include "platform/core/clock.h"
#include "platform/core/ordered_json.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include "bench/bench_support.h"
#include "bench/market_bench_support.h"

#include <benchmark/benchmark.h>

namespace {

using market_bench::decode;
using market_bench::tickersFrame;
using market_bench::loadMarket;
using market_bench::name;


void environment()
{
    benchEnvironment("market_list_bench");
}

// The spot list of the tab with a sort and a search text of its own.
class SortedSearchedList : public MarketSpotPlateSubTabController
{
public:
    SortedSearchedList() : _sort(QStringLiteral("bench")) { _sort.setSortType(MarketSymbolSortType::priceDescending); }

protected:
    QString currentSearchText() const override { return QStringLiteral("coin1"); }
    MarketSymbolHeaderSortController* findSortController() override { return &_sort; }

private:
    MarketSymbolHeaderSortController _sort;
};

// A market of the run's size loaded, then the list open and active until the run ends.
template<class List>
struct OpenList
{
    explicit OpenList(benchmark::State& state) : rows(loadedMarket(state))
    {
        list.onInit();
        list.setActive(true);
    }
    ~OpenList() { list.onClose(); }

    static int loadedMarket(benchmark::State& state)
    {
        environment();
        const int rows = int(state.range(0));
        loadMarket(rows);
        return rows;
    }

    const int rows;
    List list;
};

template<class List>
void applyFrames(benchmark::State& state)
{
    OpenList<List> opened(state);
    const QByteArray frames[] = {tickersFrame(1, opened.rows), tickersFrame(2, opened.rows)};
    int n = 0;
    qint64 changed = 0;
    for (auto _ : state) {
        const QList<SpotSymbolTicker> tickers = decode(frames[n++ % 2]);
        SpotMarketDataSource::instance().updateMarketList(tickers);
        opened.list.recompute();
        changed += opened.list.lastChangedRows();
        benchmark::DoNotOptimize(opened.list.model()->count());
    }
    state.counters["rows_changed_per_frame"] = benchmark::Counter(double(changed) / double(state.iterations()));
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The list work alone: the same frames decoded once before the run, so each round is the copy
// into the shared market data and the list's recompute.
template<class List>
void applyDecoded(benchmark::State& state)
{
    OpenList<List> opened(state);
    const QList<SpotSymbolTicker> frames[] = {decode(tickersFrame(1, opened.rows)), decode(tickersFrame(2, opened.rows))};
    int n = 0;
    for (auto _ : state) {
        SpotMarketDataSource::instance().updateMarketList(frames[n++ % 2]);
        opened.list.recompute();
        benchmark::DoNotOptimize(opened.list.model()->count());
    }
    state.counters["per_row"] = benchmark::Counter(double(opened.rows), benchmark::Counter::kIsIterationInvariantRate
                                                                           | benchmark::Counter::kInvert);
}

// Both lists under both workloads, at three market sizes.
[[maybe_unused]] const bool listBenchmarks = [] {
    const struct
    {
        const char* name;
        void (*run)(benchmark::State&);
    } cases[] = {
        {"BM_TickerFrameAppliedToSpotList", applyFrames<MarketSpotPlateSubTabController>},
        {"BM_TickerFrameAppliedToSortedSearchedSpotList", applyFrames<SortedSearchedList>},
        {"BM_ListWorkOfAFrame", applyDecoded<MarketSpotPlateSubTabController>},
        {"BM_ListWorkOfAFrameSortedSearched", applyDecoded<SortedSearchedList>},
    };
    for (const auto& c : cases)
        benchmark::RegisterBenchmark(c.name, c.run)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
    return true;
}();

void BM_PlainDecodeOfTheSameFrame(benchmark::State& state)
{
    environment();
    const QByteArray frame = tickersFrame(1, int(state.range(0)));
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(frame);
        benchmark::DoNotOptimize(doc.object().value(QStringLiteral("data")).toArray().size());
    }
}
BENCHMARK(BM_PlainDecodeOfTheSameFrame)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The whole market load: symbols and tickers joined into the shared data. Beside it, the least such
// a join costs: each symbol's record read and its ticker found through one hash of the names.
void marketLists(int count, QList<QJsonObject>* symbols, QList<SpotSymbolTicker>* tickers)
{
    for (int i = 0; i < count; ++i) {
        *symbols << QJsonObject{{"symbol", name(i)}, {"state", "ONLINE"}, {"displayWeight", count - i},
                                {"baseCurrency", QStringLiteral("coin%1").arg(i)}, {"quoteCurrency", "usdt"},
                                {"pricePrecision", 2}, {"displayLevel", "FULL"}, {"plates", QJsonArray{1 + i % 8}}};
        // The ticker list comes in another order than the symbols.
        tickers->prepend(SpotSymbolTicker::fromJson({{"s", name(i)}, {"c", "1000"}}));
    }
}

void BM_SpotMarketLoad(benchmark::State& state)
{
    environment();
    QList<QJsonObject> symbols;
    QList<SpotSymbolTicker> tickers;
    marketLists(int(state.range(0)), &symbols, &tickers);
    for (auto _ : state) {
        SpotMarketDataSource::instance().nextData(symbols, tickers);
        benchmark::DoNotOptimize(SpotMarketDataSource::instance().current()->displaySymbols.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SpotMarketLoad)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SpotMarketLoadHashJoinReference(benchmark::State& state)
{
    environment();
    QList<QJsonObject> symbols;
    QList<SpotSymbolTicker> tickers;
    marketLists(int(state.range(0)), &symbols, &tickers);
    for (auto _ : state) {
        QHash<QString, const SpotSymbolTicker*> byName;
        for (const SpotSymbolTicker& t : tickers)
            byName.insert(*t.s, &t);
        QList<SpotMarketEntryPtr> all;
        for (const QJsonObject& json : symbols) {
            SpotMarketEntryPtr e = SpotMarketEntry::fromJson(json);
            if (const SpotSymbolTicker* t = byName.value(e->name))
                e->applyTicker(*t);
            all.append(std::move(e));
        }
        benchmark::DoNotOptimize(all.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SpotMarketLoadHashJoinReference)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

// Cost of the home search: one keystroke over 2,000 spot and 500 futures pairs (both lists matched
// and put into their models), and one live "tickers" frame folded into an open result list.
#include "bench/bench_support.h"
#include "bench/market_bench_support.h"
#include "features/home/controller/home_search_controller.h"
#include "features/trade/market/models/market_symbol_list_model.h"
#include "platform/core/ordered_json.h"

#include <benchmark/benchmark.h>

namespace {

using market_bench::decode;
using market_bench::loadMarket;
using market_bench::name;

// Builds the futures half of the search without the market source: pairs coin0 to coin499 for a
// count of 500. Of those names 111 contain "coin1" (1, 10 to 19, 100 to 199) and 11 contain
// "coin12" (12, 120 to 129), so the two search texts differ clearly in the number of matches.
FutureMarketData futures(int count)
{
    FutureMarketData d;
    for (int i = 0; i < count; ++i)
        d.displaySymbols << FutureMarketEntry::fromJson(QJsonObject{{"symbol", QStringLiteral("coin%1_usdt").arg(i)},
                                                                    {"baseCoin", QStringLiteral("coin%1").arg(i)},
                                                                    {"quoteCoin", "usdt"}, {"contractType", "PERPETUAL"},
                                                                    {"pricePrecision", 2}});
    // Both lists hold the same pairs, so the result does not hang on which one the search reads.
    d.allSymbols = d.displaySymbols;
    return d;
}

// Two frames with different steps differ only in the odd-numbered symbols; the even ones keep the
// price 1000.25 in each frame.
QByteArray tickersFrame(int step, int symbols)
{
    OrderedJson data = OrderedJson::array();
    for (int i = 0; i < symbols; ++i) {
        OrderedJson t = OrderedJson::object();
        t["s"] = name(i).toStdString();
        // Step 1 gives an odd symbol "1001.25" and step 2 gives it "1002.25".
        t["c"] = std::to_string(1000 + (i % 2 ? step : 0)) + ".25";
        t["cr"] = "0.0123";
        t["v"] = "12000.5";
        data.push_back(std::move(t));
    }
    return dumpCompact(eventFrameJson("tickers", std::move(data)));
}

// Alternating texts, so every iteration is a real change of the results.
void BM_SearchKeystroke(benchmark::State& state)
{
    benchEnvironment("home_search_bench");
    loadMarket(2000);
    const FutureMarketData future = futures(500);
    // Taken once, since nothing in this loop updates the market.
    const auto spot = SpotMarketDataSource::instance().current();
    MarketSymbolListModel spotModel, futureModel;
    SearchRowCache cache; // the controller keeps one for its page
    const QString texts[] = {QStringLiteral("coin1"), QStringLiteral("coin12")};
    int n = 0;
    for (auto _ : state) {
        const QString& text = texts[n++ % 2];
        // The cache outlives the iteration, so what one keystroke stores there is at hand for the
        // next.
        spotModel.setRows(HomeSearchController::spotSearchRows(*spot, text, {}, &cache));
        futureModel.setRows(HomeSearchController::futureSearchRows(future, text, {}, &cache));
        benchmark::DoNotOptimize(spotModel.count() + futureModel.count());
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

// The plain reference: one case-insensitive containment test of the text over the same 2,500 names.
void BM_ReferenceContainsOverTheNames(benchmark::State& state)
{
    benchEnvironment("home_search_bench");
    loadMarket(2000);
    const auto spot = SpotMarketDataSource::instance().current();
    QStringList names;
    // Base and quote are joined before the timed loop, so the loop pays for the text tests alone.
    for (const SpotMarketEntryPtr& e : spot->displaySymbols)
        names << e->symbol.baseCurrency + e->symbol.quoteCurrency;
    for (int i = 0; i < 500; ++i)
        names << QStringLiteral("coin%1usdt").arg(i);
    const QString texts[] = {QStringLiteral("coin1"), QStringLiteral("coin12")};
    int n = 0;
    for (auto _ : state) {
        const QString& text = texts[n++ % 2];
        // Summing the hits gives each test a use; without it the compiler could drop the work.
        int hits = 0;
        for (const QString& name : names)
            hits += name.contains(text, Qt::CaseInsensitive);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_ReferenceContainsOverTheNames)->Unit(benchmark::kMicrosecond);

void BM_TickerFrameIntoOpenResults(benchmark::State& state)
{
    benchEnvironment("home_search_bench");
    loadMarket(2000);
    // Frames are encoded before timing. Alternating them changes 1,000 of the 2,000 prices per
    // iteration, where one repeated frame would bring no new price after its first pass.
    const QByteArray frames[] = {tickersFrame(1, 2000), tickersFrame(2, 2000)};
    MarketSymbolListModel results;
    SearchRowCache cache;
    int n = 0;
    for (auto _ : state) {
        // Decoding is part of the measured cost. The update must come before the search, which
        // asks for the current list again to see the new prices.
        SpotMarketDataSource::instance().updateMarketList(decode(frames[n++ % 2]));
        results.setRows(HomeSearchController::spotSearchRows(*SpotMarketDataSource::instance().current(), QStringLiteral("coin1"), {}, &cache));
        benchmark::DoNotOptimize(results.count());
    }
}
BENCHMARK(BM_TickerFrameIntoOpenResults)->Unit(benchmark::kMicrosecond);

} // namespace

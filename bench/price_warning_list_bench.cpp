// Cost of one live "tickers" frame of 500 spot symbols on the price-alert list holding 20 symbol
// rows: the frame read into ticker records, copied into the shared market data (the list's rows
// share its entries) and the rows rebuilt as the page reads them. Beside it, in the same run, the
// market tab's spot list for the same frame, the figure to stay within.
#include "common/network/websocket/symbol_ticker.h"
#include "common/service/market_data/market_data_source.h"
#include "features/trade/market/controller/market_symbol_list_controller.h"
#include "features/trade/pricewarning/controller/price_warning_list_logic.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include "bench/bench_support.h"
#include "bench/market_bench_support.h"

#include <benchmark/benchmark.h>

namespace {

using market_bench::decode;
using market_bench::tickersFrame;
using market_bench::name;

constexpr int kSymbols = 500;
constexpr int kAlertRows = 20;

void environment() { benchEnvironment("price_warning_list_bench"); }

// The market of the market-list bench, each symbol with its id so alerts can name it.
void loadMarket(int count)
{
    SpotMarketDataSource::resetForTest();
    QList<QJsonObject> symbols;
    QList<SpotSymbolTicker> tickers;
    for (int i = 0; i < count; ++i) {
        symbols << QJsonObject{{"id", i + 1}, {"symbol", name(i)}, {"state", "ONLINE"}, {"displayWeight", count - i},
                               {"baseCurrency", QStringLiteral("coin%1").arg(i)}, {"quoteCurrency", "usdt"},
                               {"pricePrecision", 2}, {"displayLevel", "FULL"}, {"plates", QJsonArray{1 + i % 8}}};
        tickers << SpotSymbolTicker::fromJson({{"s", name(i)}, {"c", "1000"}});
    }
    SpotMarketDataSource::instance().nextData(symbols, tickers);
}

// Two alerts on each of 20 symbols spread over the market.
QList<PriceWarningModel> alerts()
{
    QList<PriceWarningModel> out;
    for (int row = 0; row < kAlertRows; ++row) {
        for (int k = 0; k < 2; ++k) {
            PriceWarningModel a;
            a.id = 9000 + row * 2 + k;
            a.symbolId = QString::number(1 + row * (kSymbols / kAlertRows));
            a.type = k ? PriceWarningType::riseTo : PriceWarningType::rise24;
            a.price = QStringLiteral("1234.5");
            a.createdTime = QString::number(1767225600000LL + a.id);
            out << a;
        }
    }
    return out;
}

void BM_TickerFrameAppliedToAlertList(benchmark::State& state)
{
    environment();
    loadMarket(kSymbols);
    PriceWarningListLogic list;
    list.onInit();
    list.setWarningList(alerts());
    list.onSpotData(*SpotMarketDataSource::instance().current());
    if (list.marketList().size() != kAlertRows)
        state.SkipWithError("the alert rows did not form");
    const QByteArray frames[] = {tickersFrame(1, kSymbols), tickersFrame(2, kSymbols)};
    int n = 0;
    for (auto _ : state) {
        const QList<SpotSymbolTicker> tickers = decode(frames[n++ % 2]);
        SpotMarketDataSource::instance().updateMarketList(tickers);
        benchmark::DoNotOptimize(list.rows().size());
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    list.onClose();
}
BENCHMARK(BM_TickerFrameAppliedToAlertList)->Unit(benchmark::kMicrosecond);

void BM_TickerFrameAppliedToMarketSpotList(benchmark::State& state)
{
    environment();
    loadMarket(kSymbols);
    MarketSpotPlateSubTabController list;
    list.onInit();
    list.setActive(true);
    const QByteArray frames[] = {tickersFrame(1, kSymbols), tickersFrame(2, kSymbols)};
    int n = 0;
    for (auto _ : state) {
        const QList<SpotSymbolTicker> tickers = decode(frames[n++ % 2]);
        SpotMarketDataSource::instance().updateMarketList(tickers);
        list.recompute();
        benchmark::DoNotOptimize(list.model()->count());
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    list.onClose();
}
BENCHMARK(BM_TickerFrameAppliedToMarketSpotList)->Unit(benchmark::kMicrosecond);

} // namespace

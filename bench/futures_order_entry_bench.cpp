// Cost of the futures order entry on the UI thread, each beside a reference in the same run:
//  - one depth update from the producer's formatted levels (20 a side) to the book column's rows in
//    the USDT value unit, beside the producer's own aggregation of that book into those levels;
//  - one keystroke in the quantity field through the state, the derived values and both estimated
//    liquidation prices to the button rows' texts, beside a bare copy of the state record.
#include "bench/bench_support.h"
#include "bench/depth_bench_support.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/widgets/futures_order_book_state.h"
#include "features/trade/futures/widgets/futures_order_form_state.h"

#include <QJsonArray>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

void environment()
{
    benchEnvironment("futures_order_entry_bench");
}

// The contract, prices, balance and brackets the trade screen holds for btc_usdt.
FuturesSateNotifier& loadedState()
{
    auto& n = futuresStateProvider(KlineMarketType::uType);
    n.updateSymbol(FuturesSymbolModel::fromMap(QJsonObject{
        {"symbol", "btc_usdt"}, {"pair", "btc_usdt"}, {"baseCoin", "btc"}, {"quoteCoin", "usdt"}, {"contractType", "PERPETUAL"},
        {"underlyingType", "U_BASED"}, {"contractSize", "0.001"}, {"pricePrecision", 1}, {"quantityPrecision", 0},
        {"initLeverage", 20}, {"initPositionType", "CROSSED"}, {"minStepPrice", "0.1"}, {"takerFee", "0.0005"},
        {"makerFee", "0.0002"}, {"multiplierUp", "0.1"}, {"multiplierDown", "0.1"}, {"minQty", "1"},
        {"minNotional", "5"}, {"maxNotional", "1000000"}, {"marketTakeBound", "0.05"}, {"depthPrecisionMerge", 4}}));
    n.updateTicker(FuturesTickertModel::fromMap(QJsonObject{{"s", "btc_usdt"}, {"c", "64993.9"}}));
    n.updateMarkPrice(FuturesPriceModel::fromMap(QJsonObject{{"s", "btc_usdt"}, {"p", "64987.5"}, {"type", "MARK"}}));
    n.updateBalanceM(FuturesBalanceModel::fromMap(QJsonObject{{"coin", "usdt"}, {"walletBalance", "10000"},
                                                              {"availableBalance", "10000"}, {"isolatedMargin", "0"},
                                                              {"crossedMargin", "0"}, {"openOrderMarginFrozen", "0"}}));
    QJsonArray brackets;
    const char* rows[][3] = {{"125", "50000", "0.004"}, {"100", "250000", "0.005"}, {"50", "1000000", "0.01"}};
    for (const auto& r : rows)
        brackets.append(QJsonObject{{"maxLeverage", r[0]}, {"maxNominalValue", r[1]}, {"maintMarginRate", r[2]}});
    n.updateAllLeverList({FuturesLeverageResult::fromMap(QJsonObject{{"symbol", "btc_usdt"}, {"leverageBrackets", brackets}})});
    n.updateUnitType(UnitType::usdtValue);
    n.updateOrderType(FuturesOrderType::LIMIT);
    n.updatePriceInputValue(QStringLiteral("64900.0"));
    return n;
}

// The producer's formatted levels for a book of 20 a side (amounts in contracts).
struct Levels : DepthListener
{
    QList<DepthItemModel> bids, asks;
    void didReceiveDepthData(const QList<DepthItem>&, const QList<DepthItem>&, const QString&) override {}
    void didReceiveFormattedDepthData(const QList<DepthItemModel>& b, const QList<DepthItemModel>& a) override
    {
        bids = b;
        asks = a;
    }
};

/// A book of the given depth; another `variant` changes every level's amount.
DepthBook book(int levels, int variant = 0)
{
    SpotDepth d;
    d.symbol = QStringLiteral("btc_usdt");
    d.lastUpdateId = 1000 + variant;
    for (int i = 0; i < levels; ++i) {
        d.bids.levels.push_back({Decimal::fromUnscaled(649930 - i * 5, 1), Decimal(100 + i * 7 + variant)});
        d.asks.levels.push_back({Decimal::fromUnscaled(649940 + i * 5, 1), Decimal(200 + i * 3 + variant)});
    }
    return DepthBook::fromSpotDepth(d);
}

void BM_DepthUpdateToColumnRows(benchmark::State& state)
{
    environment();
    resetFuturesStateForTest();
    FuturesTradeBookStackWidgetState column;
    column.setFollowing(false); // shown, but no socket or snapshot: the levels are handed in
    loadedState();
    column.setRowsPerSide(20);
    // Two updates that differ in every level, in turn: no row can be kept from the last update.
    Levels updates[2];
    for (int v = 0; v < 2; ++v) {
        DepthProducer producer(depth_bench::synchronousFormatted(1, 0));
        producer.listener = &updates[v];
        producer.changeSymbol(QStringLiteral("btc_usdt"));
        producer.historyCome(book(int(state.range(0)), v));
    }
    qsizetype shown = 0;
    int turn = 0;
    for (auto _ : state) {
        const Levels& levels = updates[turn];
        turn ^= 1;
        column.didReceiveFormattedDepthData(levels.bids, levels.asks);
        const QVariantList asks = column.asks();
        const QVariantList bids = column.bids();
        shown = asks.size() + bids.size();
        benchmark::DoNotOptimize(shown);
    }
    if (shown != 40 || column.asks().last().value<FuturesBookRow>().price == QLatin1String("--"))
        state.SkipWithError("the column shows no levels");
    state.counters["rows"] = double(shown);
}
BENCHMARK(BM_DepthUpdateToColumnRows)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_DepthProducerAggregationReference(benchmark::State& state)
{
    environment();
    const DepthBook b = book(int(state.range(0)));
    Levels levels;
    for (auto _ : state) {
        DepthProducer producer(depth_bench::synchronousFormatted(1, 0));
        producer.listener = &levels;
        producer.changeSymbol(QStringLiteral("btc_usdt"));
        producer.historyCome(b);
        benchmark::DoNotOptimize(levels.bids.size());
    }
}
BENCHMARK(BM_DepthProducerAggregationReference)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_QuantityKeystrokeToButtonRows(benchmark::State& state)
{
    environment();
    resetFuturesStateForTest();
    loadedState();
    FuturesTradeFormStackWidgetState form;
    const QString texts[] = {QStringLiteral("1200"), QStringLiteral("1250")};
    std::size_t i = 0;
    QVariantMap shown;
    for (auto _ : state) {
        form.editCount(texts[i++ & 1]);
        shown = form.texts();
        benchmark::DoNotOptimize(shown);
    }
    // Signed out in the bench the rows read "--"; the figures behind them are worked out all the same.
    if (shown.value("liqLong").toString().isEmpty())
        state.SkipWithError("the rows were not worked out");
}
BENCHMARK(BM_QuantityKeystrokeToButtonRows)->Unit(benchmark::kMicrosecond);

void BM_StateRecordCopyReference(benchmark::State& state)
{
    environment();
    resetFuturesStateForTest();
    const FuturesState& s = loadedState().state();
    for (auto _ : state) {
        FuturesState copy = s;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_StateRecordCopyReference)->Unit(benchmark::kMicrosecond);

} // namespace

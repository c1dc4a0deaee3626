// The K-line page's costs per delivery: one socket trade on a page holding 1,000 candles (header, trade
// rows, the last candle with every indicator, and the profit of 10 positions), next to the indicators
// alone over the same candles; and one book update turned into the depth rows of a futures contract in
// the USDT value unit. Targets: 1 ms for the trade, 100 µs for the book.
#include "bench_support.h"
#include "candle_bench_support.h"
#include "futures_bench_support.h"
#include "features/trade/kline/pages/k_line_main_page_state.h"
#include "features/trade/kline/utils/k_line_chart_data.h"
#include "features/trade/kline/utils/k_line_page_feeds.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kSpan = 60'000;
// Integer division first rounds down to a whole minute, so the candles start on a minute boundary:
// 1,700,000,000,000 becomes 1,699,999,980,000, 20 seconds earlier.
constexpr qint64 kStart = 1'700'000'000'000 / kSpan * kSpan;

QList<KLineEntityData> candles(int n)
{
    return candle_bench::waveCandles(n, 50000, kStart, kSpan);
}

FuturesSymbolModel contract()
{
    FuturesSymbolModel m = futures_bench::usdtPerpetual(QStringLiteral("btc"), 1, 2);
    // Set after the helper has filled the model, so this size replaces whatever the helper put
    // there.
    m.contractSizeString = QStringLiteral("0.001");
    return m;
}

// The profit inputs of the contract's positions, before a last price.
KlinePageFeeds::PnlInputs pnlInputs()
{
    KlinePageFeeds::PnlInputs in;
    in.marketType = KlineMarketType::uType;
    in.symbol = QStringLiteral("btc_usdt");
    in.config = contract();
    in.priceCode = 1;
    return in;
}

// Even positions are long and odd ones short, with entries from 49,000 to 49,900. At last prices
// from 50,000 up the longs gain and the shorts lose, so both signs are formatted. The symbol must
// stay equal to the one in pnlInputs.
QList<FuturesPosition> positions()
{
    QList<FuturesPosition> out;
    for (int i = 0; i < 10; ++i) {
        FuturesPosition p;
        p.symbol = QStringLiteral("btc_usdt");
        p.positionSide = i % 2 ? QStringLiteral("SHORT") : QStringLiteral("LONG");
        p.positionType = QStringLiteral("ISOLATED");
        p.positionSize = QString::number(100 + i);
        p.entryPrice = QString::number(49000 + i * 100);
        p.isolatedMargin = QStringLiteral("50");
        out.append(p);
    }
    return out;
}

void environment()
{
    benchEnvironment("kline_page_bench");
}

void BM_IndicatorsAlone1000(benchmark::State& state)
{
    environment();
    KLineList list = KlineChartData::toCandles(candles(1000));
    const IndicatorParams params = IndicatorParams::from(MainChartStyle(), SecondaryChartStyle());
    IndicatorCalculator calc;
    // Gives all candles their values before the loop, which then updates the newest one only.
    calc.calculate(list, params);
    double price = list.back().close;
    for (auto _ : state) {
        // The same 0.5 step as in the trade benchmark below, so the two figures can be set side by
        // side.
        price += 0.5;
        list.back().close = price;
        calc.updateLast(list, params);
        benchmark::DoNotOptimize(list.back().close);
    }
}
BENCHMARK(BM_IndicatorsAlone1000)->Unit(benchmark::kMicrosecond);

void BM_OneSocketTradeOnAPageOf1000Candles(benchmark::State& state)
{
    environment();
    KLineMainPageState page;
    page.setType(QStringLiteral("uType"));
    page.setSymbol(QStringLiteral("btc_usdt"));
    // The delivery names the page's own interval and symbol, both settled before it, so it matches
    // what the page is showing.
    page.didReceiveKlineDatas(candles(1000), KlineIntervals::value(page.selectedInterval()), QStringLiteral("btc_usdt"));
    const QList<FuturesPosition> held = positions();
    KlinePageFeeds::PnlInputs in = pnlInputs();
    in.labelText = QStringLiteral("Unrealized PnL");
    const qint64 span = KlineIntervals::millisecondsRefreshTime(page.selectedInterval());
    // Needs the candles delivered above: on an empty list back() would be undefined.
    const qint64 lastTime = *page.candles()->back().time;
    double price = 50000;
    qint64 n = 0;
    for (auto _ : state) {
        price += 0.5;
        const QString text = QString::number(price, 'f', 1);
        // The remainder keeps the trade time inside the last candle, so no trade opens a new one
        // and the page stays at 1,000 candles. With a span of 60,000 ms the offset runs from 0 to
        // 59,999 and then starts over. Braces evaluate from left to right, so n has already grown
        // when the last field is read: the first trade gets false, the second true.
        TradeModel t{lastTime + (n++ % span), text, QStringLiteral("3"), QStringLiteral("btc_usdt"), n % 2 == 0};
        page.didReceiveTradeRecentDatas({t}, false, QStringLiteral("btc_usdt"));
        benchmark::DoNotOptimize(page.lastPrice());
        benchmark::DoNotOptimize(page.tradeRows());
        // The profit is worked out from the very text the trade carried, so both follow the same
        // price.
        in.lastPrice = Decimal::fromString(text);
        benchmark::DoNotOptimize(KlinePageFeeds::positionEntities(held, in));
    }
}
BENCHMARK(BM_OneSocketTradeOnAPageOf1000Candles)->Unit(benchmark::kMicrosecond);

void BM_OneBookUpdateToFuturesDepthRows(benchmark::State& state)
{
    environment();
    KlinePageFeeds::DepthRowsMessage m;
    m.marketType = KlineMarketType::uType;
    m.config = contract();
    m.unit = UnitType::usdtValue;
    m.lastPrice = QStringLiteral("50000");
    // Thirty levels a side, best price first: bids run from 49,999 down to 49,970 and asks from
    // 50,001 up to 50,030, with the last price of 50,000 between them. The third field is left
    // empty, and the fraction grows from 0 to about 0.97.
    for (int i = 0; i < 30; ++i) {
        m.bids.append(DepthItemModel{QString::number(49999 - i, 'f', 1), QString::number(1000 + i * 7), {}, i / 30.0, false});
        m.asks.append(DepthItemModel{QString::number(50001 + i, 'f', 1), QString::number(1500 + i * 3), {}, i / 30.0, false});
    }
    // The same message is converted each time, so building the book is not part of the figure.
    for (auto _ : state)
        benchmark::DoNotOptimize(KlinePageFeeds::recalculateDepthAmount(m));
}
BENCHMARK(BM_OneBookUpdateToFuturesDepthRows)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {
// The parts of the trade above, one by one.
void BM_PartTradeRows30(benchmark::State& state)
{
    environment();
    KLineMainPageState page;
    page.setSymbol(QStringLiteral("btc_usdt"));
    QList<TradeModel> trades;
    // Times are 1 ms apart and the last field alternates, so rows of both kinds are made.
    for (int i = 0; i < 30; ++i)
        trades.append(TradeModel{kStart + i, QStringLiteral("50000.5"), QStringLiteral("3"), QStringLiteral("btc_usdt"), i % 2 == 0});
    // Delivered once before timing, which leaves only the making of the rows in the loop.
    page.didReceiveTradeRecentDatas(trades, true, QStringLiteral("btc_usdt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(page.tradeRows());
}
BENCHMARK(BM_PartTradeRows30)->Unit(benchmark::kMicrosecond);

void BM_PartPnl10(benchmark::State& state)
{
    environment();
    const QList<FuturesPosition> held = positions();
    KlinePageFeeds::PnlInputs in = pnlInputs();
    // pnlInputs leaves the last price out, so it is set here; 50000.5 is also the first price of
    // the whole-trade benchmark. It stays fixed, so the loop measures the profit of the 10
    // positions without parsing a price.
    in.lastPrice = Decimal::fromString("50000.5");
    for (auto _ : state)
        benchmark::DoNotOptimize(KlinePageFeeds::positionEntities(held, in));
}
BENCHMARK(BM_PartPnl10)->Unit(benchmark::kMicrosecond);
} // namespace

// Futures risk figures on the app's exact decimals, each beside the same formula in plain double.
#include "bench_support.h"
#include "common/market/decimal_ext.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/models/math/futures_liquidate_price_math.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/notifier/futures_providers.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {
FuturesSymbolModel contract(int i, bool usdt)
{
    FuturesSymbolModel m;
    m.symbol = QStringLiteral("c%1_%2").arg(i).arg(usdt ? QStringLiteral("usdt") : QStringLiteral("usd"));
    m.baseCoin = QStringLiteral("c%1").arg(i);
    m.quoteCoin = usdt ? QStringLiteral("usdt") : QStringLiteral("usd");
    m.underlyingType = usdt ? QStringLiteral("U_BASED") : QStringLiteral("COIN_BASED");
    m.contractType = QStringLiteral("PERPETUAL");
    m.contractSize = usdt ? 0.01 : 10;
    m.pricePrecision = 2;
    m.initLeverage = 10;
    m.initPositionType = QStringLiteral("CROSSED");
    m.takerFee = 0.0005;
    return m;
}

FuturesLeverageResult brackets(const QString& symbol)
{
    return FuturesLeverageResult{symbol,
                                 {FuturesLeverageModel{QStringLiteral("100"), QStringLiteral("50000"), QStringLiteral("0.004")},
                                  FuturesLeverageModel{QStringLiteral("50"), QStringLiteral("500000"), QStringLiteral("0.01")}}};
}

FuturesPositionModel position(const FuturesSymbolModel& c, bool isLong, bool cross, int i)
{
    FuturesPositionModel p;
    p.symbol = c.symbol;
    p.positionSide = isLong ? QStringLiteral("LONG") : QStringLiteral("SHORT");
    p.positionType = cross ? QStringLiteral("CROSSED") : QStringLiteral("ISOLATED");
    p.positionSize = QString::number(10 + i);
    p.entryPrice = QStringLiteral("1000.5");
    p.isolatedMargin = QStringLiteral("12.5");
    p.leverage = 10;
    return p;
}

/// kind's state with n contracts of each margin kind asked, positions as asked.
void fill(KlineMarketType kind, int contracts, bool usdt, int positions, int cross)
{
    FuturesSateNotifier& n = futuresStateProvider(kind);
    QList<FuturesSymbolModel> symbols;
    QList<FuturesLeverageResult> levers;
    QList<FuturesPriceModel> marks;
    QList<FuturesTickertModel> tickers;
    for (int i = 0; i < contracts; ++i) {
        symbols.append(contract(i, usdt));
        levers.append(brackets(symbols.last().symbol));
        marks.append(FuturesPriceModel{symbols.last().symbol, QStringLiteral("1010.25"), 0, CoinSelectedPrice::MARK});
        tickers.append(FuturesTickertModel{.c = QStringLiteral("1010.5"), .s = symbols.last().symbol});
    }
    QList<FuturesPositionModel> list;
    for (int i = 0; i < positions; ++i)
        list.append(position(symbols.at(i % contracts), i % 2 == 0, i < cross, i));
    n.updateAllSymbolList(symbols);
    n.updateAllLeverList(levers);
    n.updateAllMarkPriceList(marks);
    n.updateAllCoinTickerList(tickers);
    n.updateAllPositionList(list);
    n.updateBalanceModelList({FuturesBalanceModel{QStringLiteral("1000"), usdt ? QStringLiteral("usdt") : QStringLiteral("c0"),
                                                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                                  QStringLiteral("1000")}});
    n.updateSymbol(symbols.first());
}

/// Time per position: the run's time over positions × iterations, printed with its unit.
benchmark::Counter perPosition(double positions)
{
    return benchmark::Counter(positions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void setUp()
{
    benchEnvironment("futures_math_bench");
    resetFuturesStateForTest();
    resetFuturesProvidersForTest();
    priceTypeProvider().set(CoinSelectedPrice::MARK);
}

// 100 positions over 50 contracts, half coin-margined: every position's PnL after one mark tick.
void BM_PnlOnMarkTick(benchmark::State& st)
{
    setUp();
    fill(KlineMarketType::uType, 25, true, 50, 0);
    fill(KlineMarketType::cType, 25, false, 50, 0);
    std::vector<FuturesPositionMath> maths;
    for (KlineMarketType k : {KlineMarketType::uType, KlineMarketType::cType})
        for (const auto& p : futuresStateProvider(k).state().allPositionList)
            maths.emplace_back(k, p);
    for (auto _ : st) {
        futuresStateProvider().updateMarkPrice(FuturesPriceModel{QStringLiteral("c0_usdt"), QStringLiteral("1011"), 0,
                                                                 CoinSelectedPrice::MARK});
        for (const auto& m : maths)
            benchmark::DoNotOptimize(m.mathFloatProfit_isolated());
    }
    st.counters["time_per_position"] = perPosition(double(maths.size()));
}
BENCHMARK(BM_PnlOnMarkTick)->Unit(benchmark::kMicrosecond);

void BM_PnlOnMarkTickDouble(benchmark::State& st)
{
    struct P { double size, par, entry; bool usdt, isLong; int contract; };
    std::vector<P> ps;
    std::vector<double> marks(50, 1010.25);
    for (int i = 0; i < 100; ++i)
        ps.push_back({double(10 + i), i < 50 ? 0.01 : 10.0, 1000.5, i < 50, i % 2 == 0, i % 50});
    for (auto _ : st) {
        marks[0] = 1011;
        for (const P& p : ps) {
            const double m = marks[p.contract];
            const double v = p.usdt ? p.size * p.par * (p.isLong ? m - p.entry : p.entry - m)
                                    : p.size * p.par * (p.isLong ? 1 / p.entry - 1 / m : 1 / m - 1 / p.entry);
            benchmark::DoNotOptimize(v);
        }
    }
    st.counters["time_per_position"] = perPosition(double(ps.size()));
}
BENCHMARK(BM_PnlOnMarkTickDouble)->Unit(benchmark::kMicrosecond);

// A positions list of n (half sharing a cross margin) after a mark tick: PnL, profit rate, margin
// ratio, liquidation price. The tick is part of each round, so nothing read from the previous
// record is reused. The sizes show the growth: linear, at most 1 ms at 1,000.
void BM_PositionListFigures(benchmark::State& st)
{
    setUp();
    const int positions = int(st.range(0));
    fill(KlineMarketType::uType, 20, true, positions, positions / 2);
    FuturesSateNotifier& n = futuresStateProvider();
    const auto list = n.state().allPositionList;
    int tick = 0;
    for (auto _ : st) {
        n.updateMarkPrice(FuturesPriceModel{QStringLiteral("c3_usdt"), QString::number(1010 + (++tick % 7)), 0,
                                            CoinSelectedPrice::MARK});
        for (const auto& p : list) {
            const FuturesPositionMath m(KlineMarketType::uType, p);
            benchmark::DoNotOptimize(m.mathFloatProfit());
            benchmark::DoNotOptimize(m.mathProfitRate());
            benchmark::DoNotOptimize(m.mathMarginsRate());
            benchmark::DoNotOptimize(m.mathForcePrice());
        }
    }
    st.counters["time_per_position"] = perPosition(positions);
}
BENCHMARK(BM_PositionListFigures)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PositionListFiguresDouble(benchmark::State& st)
{
    struct P { double size, entry, margin; bool isLong, cross; };
    std::vector<P> ps;
    const int positions = int(st.range(0));
    for (int i = 0; i < positions; ++i)
        ps.push_back({double(10 + i), 1000.5, 12.5, i % 2 == 0, i < positions / 2});
    const double par = 0.01, mark = 1010.25, wallet = 1000, rate = 0.004;
    for (auto _ : st) {
        double crossPnl = 0, crossMm = 0, crossLong = 0, crossShort = 0;
        for (const P& p : ps) {
            if (!p.cross)
                continue;
            crossPnl += p.size * par * (p.isLong ? mark - p.entry : p.entry - mark);
            crossMm += p.size * par * p.entry * rate;
            (p.isLong ? crossLong : crossShort) += p.size;
        }
        for (const P& p : ps) {
            const double pnl = p.size * par * (p.isLong ? mark - p.entry : p.entry - mark);
            const double mm = p.cross ? crossMm : p.size * par * p.entry * rate;
            benchmark::DoNotOptimize(pnl / p.margin);
            benchmark::DoNotOptimize(mm / ((p.cross ? wallet + crossPnl : p.margin + pnl)));
            const double liq = p.cross ? (par * (crossLong - crossShort) * p.entry - (wallet - crossMm)) /
                                             (par * (crossLong - crossShort))
                                       : (p.isLong ? (mm - p.margin + p.entry * p.size * par) / (p.size * par)
                                                   : (p.entry * p.size * par - mm + p.margin) / (p.size * par));
            benchmark::DoNotOptimize(liq);
        }
    }
    st.counters["time_per_position"] = perPosition(positions);
}
BENCHMARK(BM_PositionListFiguresDouble)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One order-form refresh: both maxima, the cost, both prospective liquidation prices.
void BM_OrderFormRefresh(benchmark::State& st)
{
    setUp();
    fill(KlineMarketType::uType, 20, true, 20, 10);
    FuturesSateNotifier& n = futuresStateProvider();
    n.apply({.orderType = FuturesOrderType::LIMIT, .priceInputValue = QStringLiteral("1005"),
             .countInputValue = QStringLiteral("5"), .unitType = UnitType::cont});
    int typed = 0;
    for (auto _ : st) {
        // Each refresh follows an edit of the quantity, as on the form.
        n.apply({.countInputValue = QString::number(5 + (++typed % 2))});
        const FuturesState& s = n.state();
        benchmark::DoNotOptimize(FuturesSateNotifierEx::getMaxOpenOrCloseZhang(s, LongShortDirection::LONG));
        benchmark::DoNotOptimize(FuturesSateNotifierEx::getMaxOpenOrCloseZhang(s, LongShortDirection::SHORT));
        const Decimal cost = FuturesSateNotifierEx::getMath(s, LongShortDirection::LONG)->openLongMargins();
        for (LongShortDirection side : {LongShortDirection::LONG, LongShortDirection::SHORT}) {
            const FuturesLiquidatePriceMath liq(KlineMarketType::uType, cost, side,
                                                FuturesDataCenter::getPositionModel(s, side, s.symbolM.symbol), s.symbolM);
            benchmark::DoNotOptimize(liq.mathLiquidatePrice());
        }
    }
}
BENCHMARK(BM_OrderFormRefresh)->Unit(benchmark::kMicrosecond);

void BM_OrderFormRefreshDouble(benchmark::State& st)
{
    const double balance = 1000, price = 1005, par = 0.01, fee = 0.0005, lever = 10, rate = 0.004, q = 5;
    for (auto _ : st) {
        const double k = 1 / lever + fee;
        benchmark::DoNotOptimize(std::floor(balance / (price * par * k)));
        benchmark::DoNotOptimize(std::floor(balance / (price * par * k)));
        const double cost = price * q * par / lever;
        const double mm = q * par * price * rate;
        benchmark::DoNotOptimize((par * q * price - (balance - mm)) / (par * q));
        benchmark::DoNotOptimize((par * -q * price - (balance - mm)) / (par * -q) + cost);
    }
}
BENCHMARK(BM_OrderFormRefreshDouble)->Unit(benchmark::kMicrosecond);

// A mark tick into a state of 500 contracts, told only to that field's watchers.
void BM_MarkTickInto500(benchmark::State& st)
{
    setUp();
    fill(KlineMarketType::uType, 500, true, 0, 0);
    FuturesSateNotifier& n = futuresStateProvider();
    int heard = 0, others = 0;
    Subscription a = n.select(FuturesStateField::markPriceM, [&](const FuturesState&) { ++heard; });
    Subscription b = n.select(FuturesStateField::tickerM, [&](const FuturesState&) { ++others; });
    int i = 0;
    for (auto _ : st) {
        n.updateMarkPrice(FuturesPriceModel{QStringLiteral("c7_usdt"), QString::number(1000 + (++i % 7)), 0,
                                            CoinSelectedPrice::MARK});
    }
    benchmark::DoNotOptimize(heard);
    if (others)
        st.SkipWithError("a watcher of another field was told");
}
BENCHMARK(BM_MarkTickInto500)->Unit(benchmark::kMicrosecond);

void BM_MarkTickInto500Plain(benchmark::State& st)
{
    std::vector<double> marks(500, 1000);
    int i = 0, heard = 0;
    for (auto _ : st) {
        marks[7] = 1000 + (++i % 7);
        ++heard;
        benchmark::DoNotOptimize(marks.data());
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_MarkTickInto500Plain)->Unit(benchmark::kMicrosecond);
} // namespace

// Cost of the positions tab on the futures screen: one mark-price tick with 10, 100 and 1,000
// positions shown (every card's figures recomputed; linear in the rows, within 500 µs at 10), and
// one position event merged into 50 positions and published (target within 50 µs); beside each a
// bare copy of the list.
#include "bench/bench_support.h"
#include "bench/futures_bench_support.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/futures_user_events.h"
#include "features/trade/futures/pages/home/futures_position_page_state.h"

#include <benchmark/benchmark.h>

namespace {

void environment()
{
    benchEnvironment("futures_positions_bench");
}

FuturesSymbolModel contract(int i)
{
    return futures_bench::usdtPerpetual(QStringLiteral("c%1").arg(i), 2, 2);
}

FuturesPositionModel position(int i, bool isolated)
{
    FuturesPositionModel p;
    // Positions go round the ten contracts that filled() sets up, so i = 37 lands on c7_usdt. As
    // 10 is even, the side below is fixed per contract: even-numbered contracts hold LONG rows,
    // odd-numbered ones SHORT.
    p.symbol = QStringLiteral("c%1_usdt").arg(i % 10);
    p.positionSide = i % 2 ? QStringLiteral("SHORT") : QStringLiteral("LONG");
    p.positionSize = QString::number(100 + i);
    p.entryPrice = QStringLiteral("60123.45");
    p.isolatedMargin = QStringLiteral("612.5");
    p.leverage = 10;
    p.positionType = isolated ? QStringLiteral("ISOLATED") : QStringLiteral("CROSSED");
    p.contractType = QStringLiteral("PERPETUAL");
    // With 50 rows, 7, 17, 27, 37 and 47 share a contract and a side. Of these only row 7 has this
    // flag off, which sets apart the row that the event benchmark updates.
    p.welfareAccount = i >= 10;
    return p;
}

// A uType state with 10 contracts, their brackets and prices, a balance and n positions.
FuturesSateNotifier& filled(int n)
{
    // The state is shared and outlives a single run, so it is reset before each fill.
    resetFuturesStateForTest();
    auto& s = futuresStateProvider(KlineMarketType::uType);
    QList<FuturesSymbolModel> symbols;
    QList<FuturesLeverageResult> brackets;
    QList<FuturesPriceModel> marks;
    for (int i = 0; i < 10; ++i) {
        symbols << contract(i);
        brackets << FuturesLeverageResult{contract(i).symbol,
                                          {{QStringLiteral("100"), QStringLiteral("50000"), QStringLiteral("0.005")},
                                           {QStringLiteral("50"), QStringLiteral("500000"), QStringLiteral("0.01")}}};
        marks << FuturesPriceModel{contract(i).symbol, QStringLiteral("60500.5"), 1, CoinSelectedPrice::MARK};
    }
    s.updateAllSymbolList(symbols);
    s.updateSymbol(symbols.first());
    s.updateAllLeverList(brackets);
    s.updateAllMarkPriceList(marks);
    s.updateBalanceModelList({FuturesBalanceModel{QStringLiteral("100000"), QStringLiteral("usdt"), QStringLiteral("6125"),
                                                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("100000")}});
    QList<FuturesPositionModel> list;
    // Every third row from 0 on is crossed and the others are isolated: of ten rows, 0, 3, 6 and 9
    // are crossed.
    for (int i = 0; i < n; ++i)
        list << position(i, i % 3 != 0);
    // Positions go in after the contracts, brackets, marks and balance that they are used with.
    s.updateAllPositionList(list);
    priceTypeProvider().set(CoinSelectedPrice::MARK);
    return s;
}

void BM_MarkTickWithPositionsShown(benchmark::State& state)
{
    environment();
    auto& n = filled(int(state.range(0)));
    FuturesPositionPageWidgetState page;
    // An error set before the loop makes it run no iterations, so no time is reported for the
    // wrong number of cards.
    if (page.count() != state.range(0))
        state.SkipWithError("not every position is shown");
    int tick = 0;
    for (auto _ : state) {
        // The counter is padded to two digits, so tick 7 gives 60507.5 and tick 100 returns to
        // 60500.5. Consecutive ticks therefore carry different prices.
        const QString p = QStringLiteral("605%1.5").arg(tick++ % 100, 2, 10, QLatin1Char('0'));
        n.updateAllMarkPriceList({FuturesPriceModel{QStringLiteral("c0_usdt"), p, 1, CoinSelectedPrice::MARK}});
        // Reading the cards inside the loop keeps their cost in the measured time even if they are
        // built on reading.
        benchmark::DoNotOptimize(page.cardList().data());
    }
}
BENCHMARK(BM_MarkTickWithPositionsShown)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The reference a mark tick and a position event are measured against: a copy of the whole list.
void BM_PositionListCopyReference(benchmark::State& state)
{
    environment();
    auto& n = filled(int(state.range(0)));
    for (auto _ : state) {
        QList<FuturesPositionModel> copy = n.state().allPositionList;
        // Copying a QList only shares its storage. Detaching forces the records to be copied,
        // though their strings still share text with the originals.
        copy.detach();
        benchmark::DoNotOptimize(copy.data());
    }
}
// The same function is registered again further down under another name, so each measured case has
// a reference at its own list sizes.
BENCHMARK(BM_PositionListCopyReference)->Name("BM_MarkTickListCopyReference")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PositionEventMerged(benchmark::State& state)
{
    environment();
    auto& n = filled(int(state.range(0)));
    int published = 0;
    // The callback holds a reference to the counter, so the counter is declared first and outlives
    // the subscription.
    Subscription watch = n.select(FuturesStateField::allPositionList, [&](const FuturesState&) { ++published; });
    // Built from the same values as row 7, which the list also holds as isolated because 7 % 3 is
    // 1. position() leaves the underlying type unset, so it is added below.
    FuturesPosition event = FuturesPosition::fromJson(position(7, true).toMap());
    event.underlyingType = QStringLiteral("U_BASED");
    int size = 0;
    for (auto _ : state) {
        // Sizes run from 200 to 249 and start again, so consecutive events differ; the first also
        // differs from row 7's initial 107.
        event.positionSize = QString::number(200 + size++ % 50);
        FuturesUserEvents::applyPosition(n, event, QStringLiteral("c0_usdt"));
    }
    // An unchanged row count shows that the events did not append rows, and the counter shows that
    // the list was published at least once.
    if (published == 0 || n.state().allPositionList.size() != state.range(0))
        state.SkipWithError("the event was not merged in place");
}
BENCHMARK(BM_PositionEventMerged)->Arg(50)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_PositionListCopyReference)->Name("BM_PositionEventListCopyReference")->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace

// The card top-up's "All": the largest amount whose total USDT cost (fee included) passes the
// balance test, at a rate of 1,000 where one cent of USDT spans a thousand 0.01 steps (target
// under 1 ms), beside a rate of 7.8 for reference.
#include "features/ravu_card/controller/ravu_card_funds_logic.h"

#include <benchmark/benchmark.h>

namespace {

void maxSearch(benchmark::State& state, const char* available, const char* rate)
{
    const Decimal usdt = Decimal::fromString(available);
    const Decimal fx = Decimal::fromString(rate);
    const Decimal fee = Decimal::fromString("0.015");
    const QString fiat = ravu_card_deposit::availableFiatText(usdt, fx);
    for (auto _ : state)
        benchmark::DoNotOptimize(ravu_card_deposit::maxDepositAmount(fiat, usdt, fx, fee));
}

void BM_MaxTopUpAtRate1000(benchmark::State& state)
{
    maxSearch(state, "12345.678901", "1000");
}
BENCHMARK(BM_MaxTopUpAtRate1000)->Unit(benchmark::kMicrosecond);

void BM_MaxTopUpAtRate7_8(benchmark::State& state)
{
    maxSearch(state, "12345.678901", "7.8");
}
BENCHMARK(BM_MaxTopUpAtRate7_8)->Unit(benchmark::kMicrosecond);

} // namespace

// The capital-flow tab's first frame with 500 bills, beside the market tab's first frame in the same
// run: each iteration registers a list controller holding the bills, creates the tab in a 375 × 812
// window and renders one frame. App timers are frozen and no server answers, so only the measured
// path runs. Target: at most twice the market tab's frame.
#include "bench/page_frame_bench_support.h"
#include "features/ai/controller/ai_capital_flow_controller.h"
#include "platform/get/get.h"

#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

using page_frame_bench::BM_MarketTabFirstFrame;
using page_frame_bench::fixture;
using page_frame_bench::measureFirstFrame;
using page_frame_bench::kMarket;

const char* const kCapitalFlow = "qrc:/App/features/ai/pages/AICapitalFlowListPage.qml";

QList<AiBillsItems> bills(int count)
{
    static const int types[] = {6, 10, 11, 12, 1, 13, 30, 40};
    QList<AiBillsItems> out;
    for (int i = 0; i < count; ++i)
        out.append(AiBillsItems::fromJson(QJsonObject{{"id", i + 1},
                                                      {"type", types[i % 8]},
                                                      {"amount", QString::number(1 + i * 0.37, 'f', 4)},
                                                      {"side", i % 3 == 0 ? 2 : 1},
                                                      {"currency", "usdq"},
                                                      {"createTime", 1'767'225'600 - i * 3600}}));
    return out;
}

BENCHMARK(BM_MarketTabFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CapitalFlowFirstFrame500Bills(benchmark::State& state)
{
    fixture();
    const QList<AiBillsItems> rows = bills(500);
    measureFirstFrame(state, kCapitalFlow, "the capital-flow tab did not load", [&rows] {
        Get::remove<AICapitalFlowListPageController>();
        auto* controller = new AICapitalFlowListPageController();
        Get::put(controller);
        controller->setBillsForTest(rows);
    });
}
BENCHMARK(BM_CapitalFlowFirstFrame500Bills)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return page_frame_bench::run(argc, argv);
}

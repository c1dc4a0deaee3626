// The AI home's first frame with ten product cards (five flexible, five fixed-term, each with its 30-day
// sparkline), beside the market tab's first frame in the same run: each iteration gives the page a new
// controller holding the products, creates the page in a 375 × 812 window and renders one frame. App
// timers are frozen and no server answers, so only the measured path runs. Target: at most twice the
// market tab's frame.
#include "bench/page_frame_bench_support.h"
#include "features/ai/controller/ai_home_page_controller.h"
#include "platform/get/get.h"

#include <QJsonArray>
#include <QJsonObject>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using page_frame_bench::BM_MarketTabFirstFrame;
using page_frame_bench::fixture;
using page_frame_bench::measureFirstFrame;
using page_frame_bench::kMarket;

const char* const kAiHome = "qrc:/App/features/ai/pages/AiHomePage.qml";

ProductListItems product(int id, int type)
{
    QJsonArray line;
    QJsonObject daily;
    for (int d = 0; d < 30; ++d) {
        line.append(1 + std::sin((id + d) * 0.4) * 0.8);
        daily.insert(QString::number(1'767'225'600'000LL + d * 86'400'000LL), 0.001 * (1 + (d + id) % 5));
    }
    return ProductListItems::fromJson(QJsonObject{{"id", id},
                                                  {"productName", QStringLiteral("AI product %1").arg(id)},
                                                  {"productType", type},
                                                  {"dailyReturnRate", "0.35"},
                                                  {"hostingPeriod", 30},
                                                  {"minQuantity", "100"},
                                                  {"isRecommended", id % 2 == 0},
                                                  {"last24HoursOrderCount", 100 * id},
                                                  {"last30DaysWinRate", 80.5},
                                                  {"lineChartVOList", line},
                                                  {"dailyYieldRates", daily}});
}

BENCHMARK(BM_MarketTabFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_AiHomeFirstFrameTenCards(benchmark::State& state)
{
    fixture();
    QList<ProductListItems> flexible, fixed;
    for (int i = 1; i <= 5; ++i) {
        flexible.append(product(i, 0));
        fixed.append(product(i + 5, 1));
    }
    measureFirstFrame(state, kAiHome, "the AI home did not load", [&flexible, &fixed] {
        Get::remove<AiHomePageController>();
        auto* controller = new AiHomePageController();
        controller->setProductsForTest(flexible, fixed);
        Get::put(controller);
    });
}
BENCHMARK(BM_AiHomeFirstFrameTenCards)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return page_frame_bench::run(argc, argv);
}

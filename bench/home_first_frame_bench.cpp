// The home page's first frame from the cached lists, beside the market tab's first frame in the
// same run: each iteration builds the page's controllers afresh (so the home page reads its lists
// from the key-value copies, not from memory), creates the page in a 375 × 812 window and renders
// one frame. App timers are frozen, so no request answers during the measured path.
#include "bench/page_frame_bench_support.h"
#include "features/home/cache/home_cache.h"
#include "features/home/controller/home_controller.h"
#include "features/home/controller/home_market_controller.h"
#include "platform/get/get.h"

#include <benchmark/benchmark.h>

namespace {

using page_frame_bench::BM_MarketTabFirstFrame;
using page_frame_bench::measureFirstFrame;
using page_frame_bench::kMarket;

const char* const kHome = "qrc:/App/features/home/pages/RvauHomePage.qml";

BENCHMARK(BM_MarketTabFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_HomePageFirstFrameFromCache(benchmark::State& state)
{
    // One pass stores what the packaged and default lists give, as a first run leaves them.
    measureFirstFrame(state, kHome, "the home page did not load", [] {
        Get::remove<HomeController>({}, true);
        Get::remove<HomeMarketController>({}, true);
        Get::put(new HomeMarketController());
        Get::put(new HomeController(), {}, true);
    });
}
BENCHMARK(BM_HomePageFirstFrameFromCache)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return page_frame_bench::run(argc, argv);
}

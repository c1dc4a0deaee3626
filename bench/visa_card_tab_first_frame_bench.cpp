// The card tab's first frame with seven cards (four virtual, three physical) all expanded into their
// detail panels, beside the market tab's first frame in the same run: each iteration gives the tab a
// new controller holding the card check, creates the tab in a 375 × 812 window and renders one frame.
// App timers are frozen and no server answers, so only the measured path runs. Target: at most twice
// the market tab's frame.
#include "bench/page_frame_bench_support.h"
#include "features/visa/controller/visa_asset_controller.h"
#include "platform/get/get.h"

#include <QJsonArray>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

using page_frame_bench::BM_MarketTabFirstFrame;
using page_frame_bench::fixture;
using page_frame_bench::measureFirstFrame;

const char* const kCardTab = "qrc:/App/features/visa/pages/VisaAssetTab.qml";

VisaKycCheckEntity sevenCards()
{
    const char* statuses[] = {"ACTIVE", "FROZEN", "ACTIVE", "PENDING", "ACTIVE", "INACTIVE", "FROZEN"};
    QJsonArray cards;
    for (int i = 0; i < 7; ++i) {
        const bool physical = i >= 4;
        cards.append(QJsonObject{{"id", 7000 + i},
                                 {"cardId", QStringLiteral("%1-70%2").arg(physical ? "PC" : "VC").arg(i, 2, 10, QLatin1Char('0'))},
                                 {"cardName", "MVT Card"},
                                 {"maskCardNumber", QStringLiteral("5312 **** **** %1").arg(4800 + i)},
                                 {"cardCurrency", "USD"},
                                 {"brandCode", "MASTERCARD"},
                                 {"status", statuses[i]},
                                 {"cardType", physical ? "PHYSICAL" : "VIRTUAL"},
                                 {"limitPerDay", 5000},
                                 {"limitPerMonth", 20000}});
    }
    return VisaKycCheckEntity::fromJson(QJsonObject{{"visaCards", cards}, {"canOpen", true}, {"opened", true}});
}

BENCHMARK(BM_MarketTabFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CardTabFirstFrameSevenCardsExpanded(benchmark::State& state)
{
    fixture();
    const VisaKycCheckEntity check = sevenCards();
    measureFirstFrame(state, kCardTab, "the card tab did not load", [&check] {
        Get::remove<VisaAssetController>({}, true);
        auto* controller = Get::put(new VisaAssetController(), {}, true);
        controller->setKycCheckForBench(check);
        for (const VisaAccountCardData& card : check.visaCards)
            controller->setCardExpanded(VisaAssetController::cardKey(card), true);
    });
}
BENCHMARK(BM_CardTabFirstFrameSevenCardsExpanded)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return page_frame_bench::run(argc, argv);
}

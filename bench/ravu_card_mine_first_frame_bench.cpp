// My cards' first frame with ten card faces (virtual and physical, every status), beside the market
// tab's first frame in the same run: each iteration registers a controller holding the cards, creates
// the page in a 375 × 812 window and renders one frame. App timers are frozen and no server answers,
// so only the measured path runs. Target: at most twice the market tab's frame.
#include "bench/page_frame_bench_support.h"
#include "features/ravu_card/controller/ravu_card_mine_logic.h"
#include "platform/get/get.h"

#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

using page_frame_bench::BM_MarketTabFirstFrame;
using page_frame_bench::fixture;
using page_frame_bench::measureFirstFrame;

const char* const kMine = "qrc:/App/features/ravu_card/pages/mine/RavuCardMinePage.qml";

QList<RavuCardCardItem> tenCards()
{
    QList<RavuCardCardItem> out;
    for (int i = 0; i < 10; ++i)
        out.append(RavuCardCardItem::fromJson(QJsonObject{{"id", 900 + i},
                                                          {"cardNumber", QStringLiteral("4937 2210 0000 %1").arg(1000 + i)},
                                                          {"amount", QString::number(120.5 + i * 33.25, 'f', 2)},
                                                          {"coin", i % 2 ? "HKD" : "USD"},
                                                          {"cardType", i % 2 ? 1 : 2},
                                                          {"cardStatus", 1 + i % 6},
                                                          {"merOrderNo", QStringLiteral("RC%1").arg(900 + i)},
                                                          {"cardExpiryDate", "09/29"}}));
    return out;
}

BENCHMARK(BM_MarketTabFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MyCardsFirstFrameTenFaces(benchmark::State& state)
{
    fixture();
    const QList<RavuCardCardItem> cards = tenCards();
    measureFirstFrame(state, kMine, "my cards did not load", [&cards] {
        Get::remove<RavuCardMineLogic>({}, true);
        auto* controller = Get::put(new RavuCardMineLogic(), {}, true);
        controller->setCardsForBench(cards);
    });
}
BENCHMARK(BM_MyCardsFirstFrameTenFaces)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return page_frame_bench::run(argc, argv);
}

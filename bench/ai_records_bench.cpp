// A page of 500 custody orders read through the AI records' generated readers, beside a plain
// parse of the same bytes into a JSON document (the reference). Target: at most 3× the reference.
#include "bench/bench_support.h"
#include "features/ai/models/ai_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

// Both benchmarks take their bytes from the same page builder, called before the timed loop. The
// reader benchmark parses the bytes again in each pass and then fills the records, so its time
// already contains a parse like the one the reference measures. The ratio between the two
// therefore covers parse plus readers, not the readers alone.
QByteArray orderPage(int n)
{
    QJsonArray items;
    for (int i = 0; i < n; ++i) {
        // Rows alternate between two products: odd ones are "AI Daily" with type 0, even ones "AI
        // 30D" with type 1. Some figures are sent as text and others as numbers, so the readers
        // meet both forms.
        items.append(QJsonObject{{"id", QString::number(900000 + i)},
                                 {"productId", 1 + i % 5},
                                 {"productName", i % 2 ? "AI Daily" : "AI 30D"},
                                 {"productType", i % 2 ? 0 : 1},
                                 {"icon", "https://static.example/ai/icon.png"},
                                 {"currency", "usdt"},
                                 {"currencyQuantity", QString::number(1000 + i, 'f', 2)},
                                 {"quantity", 1000.5 + i},
                                 {"orderStatus", 1},
                                 {"dailyReturnRate", 0.35},
                                 {"yearReturnRate", 127.75},
                                 {"overPeriod", i % 30},
                                 {"hostingPeriod", 30},
                                 {"realizedProfit", "12.3456"},
                                 {"autoRenewal", i % 3 == 0},
                                 {"unfrozenBalance", false},
                                 {"sourceType", "ORDINARY"},
                                 {"sourceId", QString::number(i)},
                                 {"createDate", "2026-11-01"},
                                 {"expirationDate", "2026-12-01"}});
    }
    const QJsonObject page{{"pageCount", 1}, {"totalCount", n}, {"items", items}};
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

void BM_PlainParse(benchmark::State& state)
{
    timeJsonObjectParse(state, orderPage(int(state.range(0))));
}
// The count must equal the one given to BM_OrderListReaders, or the two times cannot be compared.
BENCHMARK(BM_PlainParse)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_OrderListReaders(benchmark::State& state)
{
    const QByteArray bytes = orderPage(int(state.range(0)));
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        const AiOrderListEntity page = AiOrderListEntity::fromJson(doc.object());
        // Using the size keeps the page from being optimised away. The dereference relies on
        // orderPage always writing "items".
        benchmark::DoNotOptimize(page.items->size());
    }
}
BENCHMARK(BM_OrderListReaders)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

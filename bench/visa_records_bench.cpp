// The card's fund records taking one answer of 2,000 bills: the strict bill readers and the list
// model's texts (made once per answer), beside a plain parse of the same bytes (the reference).
// Target: the whole answer within one 16 ms frame.
#include "bench/bench_support.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/controller/visa_fund_flow_page_controller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

// Builds the answer both benchmarks read: n bills inside an object under "data". Values are
// derived from the index, so each call with the same n gives the same bills. For i = 100 the id is
// 700100, the amount 10.25 + 3 * 3.5 = 20.75, the actual amount 20.65, and the even index makes
// the side OUT.
QByteArray billAnswer(int n)
{
    // The list must not be empty, because its size is the divisor that cycles the bills through
    // the types.
    const QStringList& kinds = visa_bill::bizTypes();
    QJsonArray bills;
    for (int i = 0; i < n; ++i) {
        const double amount = 10.25 + (i % 97) * 3.5;
        bills.append(QJsonObject{{"id", 700000 + i},
                                 {"tenantId", 1},
                                 {"relationId", QStringLiteral("R-%1").arg(i)},
                                 {"userId", 10001},
                                 {"accountId", 5001},
                                 {"currencyId", 2},
                                 {"currency", "USDT"},
                                 {"type", kinds.at(i % kinds.size())},
                                 {"fundType", "VISA"},
                                 {"side", i % 2 ? "IN" : "OUT"},
                                 {"amount", amount},
                                 {"fee", 0.1},
                                 {"actualAmount", amount - 0.1},
                                 {"beforeAmount", 1000.0},
                                 {"afterAmount", 1000.0 + amount},
                                 {"frozen", 0},
                                 {"remark", ""},
                                 {"createTime", "2026-12-01T10:15:30"},
                                 {"updateTime", "2026-12-01T10:15:31"},
                                 {"transactionAmount", amount},
                                 {"transactionCurrency", "USD"}});
    }
    return QJsonDocument(QJsonObject{{"data", bills}}).toJson(QJsonDocument::Compact);
}

void BM_PlainParse(benchmark::State& state)
{
    timeJsonObjectParse(state, billAnswer(int(state.range(0))));
}
BENCHMARK(BM_PlainParse)->Arg(2000)->Unit(benchmark::kMillisecond);

// The Qt parse sits inside the timed loop, so the result includes what BM_PlainParse measures; the
// gap between the two is the cost of the readers and the model.
void BM_RecordsPageTakesOneAnswer(benchmark::State& state)
{
    const QByteArray bytes = billAnswer(int(state.range(0)));
    // One model takes every answer, so from the second pass on setBills replaces a full list, not
    // an empty one.
    VisaBillListModel model;
    for (auto _ : state) {
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        const auto bills = VisaRepository::billsFromData(doc.object());
        if (!bills) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop before
            // the missing bills are dereferenced.
            state.SkipWithError("the answer did not read");
            break;
        }
        model.setBills(*bills);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_RecordsPageTakesOneAnswer)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

// Cost of the contract-index tab: an answer of 1,000 one-minute records from its bytes to the rows
// the list draws (closing price with its unit, caption, local time), beside a bare JSON parse of the
// same bytes. Target: within 5 ms.
#include "bench/bench_support.h"
#include "features/trade/futures/pages/information/futures_infors_rows.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

void environment()
{
    benchEnvironment("futures_information_bench");
}

QByteArray indexAnswer(int n)
{
    OrderedJson list = OrderedJson::array();
    for (int i = 0; i < n; ++i) {
        OrderedJson k = OrderedJson::object();
        k["s"] = "btc_index";
        k["t"] = 1767225600000LL + qint64(i) * 60000;
        k["o"] = "64123.45";
        k["c"] = "64130.1" + std::to_string(i % 10);
        k["h"] = "64150.00";
        k["l"] = "64100.00";
        k["a"] = "0";
        k["v"] = "0";
        list.push_back(std::move(k));
    }
    return dumpCompactString(list).toUtf8();
}

void BM_ContractIndexAnswerIntoRows(benchmark::State& state)
{
    environment();
    const QByteArray bytes = indexAnswer(int(state.range(0)));
    const QString caption = QStringLiteral("Index");
    for (auto _ : state) {
        const QJsonArray array = QJsonDocument::fromJson(bytes).array();
        QList<IndexRoot> records;
        records.reserve(array.size());
        for (const QJsonValue& v : array)
            records.append(IndexRoot::fromJson(v.toObject()));
        const QVariantList rows = futures_infors::indexRows(KlineMarketType::uType, caption, records);
        benchmark::DoNotOptimize(rows.constData());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ContractIndexAnswerIntoRows)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ContractIndexAnswerParseReference(benchmark::State& state)
{
    environment();
    timeBareJsonParse(state, indexAnswer(int(state.range(0))));
}
BENCHMARK(BM_ContractIndexAnswerParseReference)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

// Cost of one futures history page: an answer of 20 finished orders from its bytes to the rows the
// list draws (contract, tags, converted amounts, times), each role of each row read as its delegate
// reads it, beside a bare JSON parse of the same bytes. Target: within 1 ms, and within 3 times the
// parse.
#include "bench/bench_support.h"
#include "bench/futures_bench_support.h"
#include "features/trade/futures/pages/history/futures_history_row_model.h"
#include "features/trade/futures/pages/history/futures_history_rows.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

void environment()
{
    benchEnvironment("futures_history_bench");
}

QByteArray ordersAnswer(int n)
{
    OrderedJson items = OrderedJson::array();
    for (int i = 0; i < n; ++i) {
        OrderedJson o = OrderedJson::object();
        o["orderId"] = 8000100 + i;
        o["symbol"] = "btc_usdt";
        o["state"] = i % 5 == 3 ? "CANCELED" : "FILLED";
        o["orderSide"] = i % 3 == 1 ? "SELL" : "BUY";
        o["positionSide"] = "LONG";
        o["positionType"] = "CROSSED";
        o["leverage"] = 20;
        o["orderType"] = "LIMIT";
        o["price"] = "65000.5";
        o["avgPrice"] = "65000.5";
        o["origQty"] = "12";
        o["executedQty"] = "12";
        o["closeProfit"] = "12.5";
        o["fee"] = "0.4681";
        o["createdTime"] = 1767225600000LL + qint64(i) * 60000;
        items.push_back(std::move(o));
    }
    OrderedJson page = OrderedJson::object();
    page["page"] = 1;
    page["ps"] = 20;
    page["total"] = n;
    page["items"] = std::move(items);
    return dumpCompactString(page).toUtf8();
}

// What a delegate does with its row: every role once, every item of a list role.
qsizetype readEveryRole(const FuturesHistoryRowModel& model)
{
    const QList<int> roles = model.roleNames().keys();
    qsizetype read = 0;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i);
        for (int role : roles) {
            const QVariant v = model.data(index, role);
            if (v.metaType() == QMetaType::fromType<QStringList>()) {
                for (const QString& s : v.toStringList())
                    read += s.size();
            } else if (v.metaType() == QMetaType::fromType<QString>()) {
                read += v.toString().size();
            } else {
                read += v.toBool();
            }
        }
    }
    return read;
}

void BM_HistoryPageIntoRows(benchmark::State& state)
{
    environment();
    const QByteArray bytes = ordersAnswer(int(state.range(0)));
    const FuturesSymbolModel c = futures_bench::usdtPerpetual(QStringLiteral("btc"), 1, 4);
    for (auto _ : state) {
        const QJsonArray array = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("items")).toArray();
        QList<futures_history::HistoryRow> rows;
        rows.reserve(array.size());
        // As the list does: the page's texts looked up once for all its rows.
        futures_history::RowTexts texts;
        for (const QJsonValue& v : array)
            rows << futures_history::historyCell(KlineMarketType::uType, c, UnitType::usdtValue,
                                                 FuturesOrderModel::fromMap(v.toObject()),
                                                 futures_history::FuturesEntrustTabType::limit, texts);
        FuturesHistoryRowModel model;
        model.append(std::move(rows));
        benchmark::DoNotOptimize(readEveryRole(model));
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_HistoryPageIntoRows)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_HistoryPageParseReference(benchmark::State& state)
{
    environment();
    timeBareJsonParse(state, ordersAnswer(int(state.range(0))));
}
BENCHMARK(BM_HistoryPageParseReference)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

// Cost of one futures history page: an answer of 20 finished orders from its bytes to the rows the
// list draws (contract, tags, converted amounts, times), beside a bare JSON parse of the same
// bytes. Target: within 1 ms.
#include "bench/bench_support.h"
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

FuturesSymbolModel contract()
{
    FuturesSymbolModel m;
    m.symbol = QStringLiteral("btc_usdt");
    m.baseCoin = QStringLiteral("btc");
    m.quoteCoin = QStringLiteral("usdt");
    m.underlyingType = QStringLiteral("U_BASED");
    m.contractType = QStringLiteral("PERPETUAL");
    m.contractSize = 0.001;
    m.pricePrecision = 1;
    m.quoteCoinDisplayPrecision = 4;
    return m;
}

void BM_HistoryPageIntoRows(benchmark::State& state)
{
    environment();
    const QByteArray bytes = ordersAnswer(int(state.range(0)));
    const FuturesSymbolModel c = contract();
    for (auto _ : state) {
        const QJsonArray array = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("items")).toArray();
        QVariantList rows;
        rows.reserve(array.size());
        // As the list does: the page's texts looked up once for all its rows.
        futures_history::RowTexts texts;
        for (const QJsonValue& v : array)
            rows << futures_history::historyCell(KlineMarketType::uType, c, UnitType::usdtValue,
                                                 FuturesOrderModel::fromMap(v.toObject()),
                                                 futures_history::FuturesEntrustTabType::limit, texts);
        benchmark::DoNotOptimize(rows.constData());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_HistoryPageIntoRows)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_HistoryPageParseReference(benchmark::State& state)
{
    environment();
    const QByteArray bytes = ordersAnswer(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
}
BENCHMARK(BM_HistoryPageParseReference)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

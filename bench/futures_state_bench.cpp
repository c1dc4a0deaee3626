// Cost of the futures screen's live data on its way into the trading state: one mark-price frame
// from its bytes to the state and its watchers, one "tickers" frame of 500 contracts, and a
// 100-position list answer read into records; beside each a bare JSON parse of the same bytes.
#include "bench/bench_support.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_home_loader.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

void environment()
{
    benchEnvironment("futures_state_bench");
}

// The default price has as many characters as the other one used below, so the parse reference
// handles a frame of the same length as the state benchmark does.
QByteArray markPriceFrame(const char* price = "64123.45")
{
    OrderedJson data = OrderedJson::object();
    data["s"] = "btc_usdt";
    data["p"] = price;
    data["t"] = 1767225600000LL;
    return dumpCompact(eventFrameJson("mark_price@btc_usdt", std::move(data)));
}

// Each entry gets its own symbol, coin0_usdt, coin1_usdt and so on. The state benchmark relies on
// this when it expects exactly n entries in the ticker map.
QByteArray futuresTickersFrame(int n)
{
    OrderedJson data = OrderedJson::array();
    for (int i = 0; i < n; ++i) {
        OrderedJson t = OrderedJson::object();
        t["s"] = "coin" + std::to_string(i) + "_usdt";
        t["t"] = 1767225600000LL + i;
        t["r"] = "-0.0121";
        t["o"] = "1020.5600";
        t["c"] = "1008.2200";
        t["h"] = "1034.9900";
        t["l"] = "998.0100";
        t["a"] = "12345678.12345678";
        t["v"] = "12243.5678";
        data.push_back(std::move(t));
    }
    return dumpCompact(eventFrameJson("tickers", std::move(data)));
}

// Builds a bare array with no event envelope. Symbols repeat after 50 rows, and since 50 is even
// the side repeats too: rows 0 and 50 are both coin0_usdt LONG, but row 0 is ISOLATED with size 10
// and row 50 is CROSSED with size 60.
QByteArray positionList(int n)
{
    OrderedJson list = OrderedJson::array();
    for (int i = 0; i < n; ++i) {
        OrderedJson p = OrderedJson::object();
        p["symbol"] = "coin" + std::to_string(i % 50) + "_usdt";
        p["positionSide"] = i % 2 ? "SHORT" : "LONG";
        p["positionType"] = i % 3 ? "CROSSED" : "ISOLATED";
        p["positionSize"] = std::to_string(10 + i);
        p["availableCloseSize"] = std::to_string(10 + i);
        p["closeOrderSize"] = "0";
        p["entryPrice"] = "1008.22";
        p["isolatedMargin"] = "12.5";
        p["leverage"] = 20;
        p["openOrderMarginFrozen"] = "0";
        p["openOrderSize"] = "0";
        p["realizedProfit"] = "-0.12";
        p["autoMargin"] = false;
        p["contractType"] = "PERPETUAL";
        p["welfareAccount"] = false;
        p["triggerProfitPrice"] = "0";
        p["triggerStopPrice"] = "0";
        list.push_back(std::move(p));
    }
    return dumpCompactString(list).toUtf8();
}

void BM_MarkPriceFrameIntoState(benchmark::State& state)
{
    environment();
    FuturesHomeLoader loader(KlineMarketType::uType);
    FuturesSymbolModel m;
    m.symbol = QStringLiteral("btc_usdt");
    // The selected contract is the one named in the frames.
    loader.notifier().updateSymbol(m);
    // The order form, the liquidation line and the header each watch the mark price.
    int woken = 0;
    // The subscriptions are kept in the vector through the loop. They are destroyed before the
    // counter their callbacks refer to, because the counter is declared first.
    std::vector<Subscription> watchers;
    for (int i = 0; i < 3; ++i)
        watchers.push_back(loader.notifier().select(FuturesStateField::markPriceM, [&](const FuturesState&) { ++woken; }));
    auto& manager = web_socket::wsManager(KlineMarketType::uType);
    // Two prices in turn: a frame that repeats the price in the state changes nothing and wakes
    // nobody (the state outlives each run of this function, so even the first frame would repeat).
    const QByteArray frames[2] = {markPriceFrame("64123.45"), markPriceFrame("64123.55")};
    // Both frames have the same length, so the size of one serves for the throughput figure.
    const QByteArray& bytes = frames[0];
    // Static, so the alternation carries on between runs. After a run of one iteration the next
    // starts with the second frame; a counter starting at 0 each time would send the first price
    // twice in a row.
    static std::size_t turn = 0;
    for (auto _ : state) {
        const QByteArray& frame = frames[turn++ & 1];
        // The manager is offered the raw bytes first. Only if it declines them is the frame parsed
        // into a JSON object and passed on, and that fallback is then part of the measured time.
        if (!manager.distributeBytes(frame))
            manager.parseData(QJsonDocument::fromJson(frame).object());
    }
    // Each frame has to wake all three watchers, so 1,000 iterations need at least 3,000 calls. A
    // frame that left the price unchanged would bring the count below that.
    if (woken < 3 * qint64(state.iterations()))
        state.SkipWithError("the watchers missed a frame");
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_MarkPriceFrameIntoState)->Unit(benchmark::kMicrosecond);

void BM_MarkPriceFrameParseReference(benchmark::State& state)
{
    environment();
    timeBareJsonParse(state, markPriceFrame());
}
BENCHMARK(BM_MarkPriceFrameParseReference)->Unit(benchmark::kMicrosecond);

void BM_TickersFrameIntoState(benchmark::State& state)
{
    environment();
    FuturesHomeLoader loader(KlineMarketType::uType);
    auto& manager = web_socket::wsManager(KlineMarketType::uType);
    // Built once before the loop, so generating the frame is not timed. The same bytes can be sent
    // repeatedly because the check below counts map entries, not wake-ups.
    const QByteArray bytes = futuresTickersFrame(int(state.range(0)));
    for (auto _ : state) {
        if (!manager.distributeBytes(bytes))
            manager.parseData(QJsonDocument::fromJson(bytes).object());
    }
    // The map is keyed by symbol, so repeated frames update the same entries and 500 tickers stay
    // 500 however many iterations ran.
    if (loader.notifier().state().allCoinTickersMap.size() != state.range(0))
        state.SkipWithError("the tickers did not reach the state");
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_TickersFrameIntoState)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_TickersFrameParseReference(benchmark::State& state)
{
    environment();
    // Uses the same generator and count as the state benchmark, so the difference between the two
    // times is the work beyond a plain parse.
    timeBareJsonParse(state, futuresTickersFrame(int(state.range(0))));
}
BENCHMARK(BM_TickersFrameParseReference)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_PositionListIntoRecords(benchmark::State& state)
{
    environment();
    const QByteArray bytes = positionList(int(state.range(0)));
    for (auto _ : state) {
        // The parse is deliberately inside the loop: the time covers bytes to records, and the
        // reference below gives the share taken by parsing alone.
        const Request::Response r = QJsonDocument::fromJson(bytes).array();
        const auto list = listPayload<FuturesPositionModel>(r, &FuturesPositionModel::fromMap);
        benchmark::DoNotOptimize(list->constData());
    }
    // Total bytes over all iterations, from which the library derives a bytes-per-second rate that
    // can be compared with other payload sizes.
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_PositionListIntoRecords)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_PositionListParseReference(benchmark::State& state)
{
    environment();
    // The argument matches the 100 rows of the record benchmark, so both work on identical bytes.
    timeBareJsonParse(state, positionList(int(state.range(0))));
}
BENCHMARK(BM_PositionListParseReference)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

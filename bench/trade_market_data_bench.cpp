// The trade sockets' hot paths, each beside a plain reference in the same run:
//  - a 50-level-per-side order-book update from the frame's bytes to the updated typed book
//    (decode, route, prices and quantities read into exact decimals, merge), against a bare
//    QJsonDocument decode of the same bytes;
//  - one book delta applied to a 1000-level book;
//  - a 500-ticker frame decoded and handed to the listeners.
#include "features/trade/common/apis/depth_producer.h"
#include "features/trade/common/web_socket/spot_web_socket_manager.h"
#include "platform/core/app_paths.h"
#include "platform/core/clock.h"
#include "platform/core/ordered_json.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryDir>
#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

namespace {

void environment()
{
    benchEnvironment("trade_market_data_bench");
}

QByteArray depthFrame(int levels)
{
    OrderedJson bids = OrderedJson::array(), asks = OrderedJson::array();
    for (int i = 0; i < levels; ++i) {
        bids.push_back(OrderedJson::array({std::to_string(65000 - i) + ".25", "0." + std::to_string(1000 + i * 7)}));
        asks.push_back(OrderedJson::array({std::to_string(65001 + i) + ".75", "1." + std::to_string(2000 + i * 3)}));
    }
    OrderedJson data = OrderedJson::object();
    data["s"] = "btc_usdt";
    data["t"] = 1767225600000LL;
    data["fi"] = 1001;
    data["i"] = 1003;
    data["b"] = std::move(bids);
    data["a"] = std::move(asks);
    return dumpCompact(eventFrameJson("depth_update@btc_usdt", std::move(data)));
}

struct BookListener : web_socket::SpotPublicListener
{
    DepthBook book;
    void didReceiveDepthUpdateData(const SpotDepth& depth, const QString&) override
    {
        book.combine(DepthBook::updateFromSpotDepth(depth));
    }
};

void BM_DepthFrameToTypedBook(benchmark::State& state)
{
    environment();
    const QByteArray bytes = depthFrame(50);
    auto& manager = web_socket::SpotPublicWsManager::instance();
    BookListener listener;
    manager.addListener(&listener);
    for (auto _ : state) {
        // As the connection does: the direct reader first, the JSON document when it declines.
        if (!manager.distributeBytes(bytes))
            manager.distributePacket(*web_socket::AppWebSocket::decode(bytes));
        benchmark::DoNotOptimize(listener.book.bids.size());
    }
    manager.removeListener(&listener);
    state.counters["levels"] = double(listener.book.bids.size() + listener.book.asks.size());
}
BENCHMARK(BM_DepthFrameToTypedBook)->Unit(benchmark::kMicrosecond);

void BM_DepthFrameQJsonDocumentReference(benchmark::State& state)
{
    environment();
    timeJsonObjectParse(state, depthFrame(50));
}
BENCHMARK(BM_DepthFrameQJsonDocumentReference)->Unit(benchmark::kMicrosecond);

void BM_BookDeltaApply(benchmark::State& state)
{
    environment();
    DepthBook book;
    for (int i = 0; i < 1000; ++i) {
        book.bids[Decimal::fromUnscaled(6500000 - i * 25, 2)] = Decimal::fromUnscaled(1000 + i, 4);
        book.asks[Decimal::fromUnscaled(6500100 + i * 25, 2)] = Decimal::fromUnscaled(2000 + i, 4);
    }
    DepthBook deltas[2];
    // As a socket update carries it: one changed level.
    deltas[0].bidChanges = {DepthLevel{Decimal::fromUnscaled(6500000 - 500 * 25, 2), Decimal::fromUnscaled(4321, 4)}};
    deltas[1].bidChanges = {DepthLevel{Decimal::fromUnscaled(6500000 - 500 * 25, 2), Decimal::fromUnscaled(1234, 4)}};
    std::size_t i = 0;
    for (auto _ : state) {
        book.combine(deltas[i++ & 1]);
        benchmark::DoNotOptimize(book.bids.size());
    }
}
BENCHMARK(BM_BookDeltaApply)->Unit(benchmark::kNanosecond);

QByteArray tickersFrame(int symbols, int second = 0)
{
    return dumpCompact(tickersFrameJson(symbols, second));
}

struct TickersListener : web_socket::SpotPublicListener
{
    qsizetype seen = 0;
    void didReceiveTickersData(const QList<SpotTicker24h>& tickers) override { seen += tickers.size(); }
};

void BM_TickersFrame500(benchmark::State& state)
{
    environment();
    // Two seconds in turn, as the socket pushes them: every ticker's last price and volumes move.
    const QByteArray frames[2] = {tickersFrame(500, 0), tickersFrame(500, 1)};
    auto& manager = web_socket::SpotPublicWsManager::instance();
    TickersListener listener;
    manager.addListener(&listener);
    std::size_t i = 0;
    for (auto _ : state) {
        const QByteArray& bytes = frames[i++ & 1];
        if (!manager.distributeBytes(bytes))
            manager.distributePacket(*web_socket::AppWebSocket::decode(bytes));
    }
    manager.removeListener(&listener);
    state.SetItemsProcessed(state.iterations()); // frames per second
    if (listener.seen != qsizetype(state.iterations()) * 500)
        state.SkipWithError("the listener did not get every ticker");
}
BENCHMARK(BM_TickersFrame500)->Unit(benchmark::kMicrosecond);

void BM_TickersFrame500QJsonDocumentReference(benchmark::State& state)
{
    environment();
    timeJsonObjectParse(state, tickersFrame(500));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickersFrame500QJsonDocumentReference)->Unit(benchmark::kMicrosecond);

} // namespace

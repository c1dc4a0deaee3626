// Cost of one "tickers" frame of the spot public socket: the text read for routing, its "data" read
// into typed ticker records and handed to the listeners of the all-tickers channel, as the
// connection does for every frame the server pushes (about one a second per socket); beside it a
// bare Qt parse of the same bytes.
#include "common/network/websocket/app_web_socket_channel.h"
#include "common/network/websocket/market_web_sockets.h"
#include "platform/core/app_paths.h"
#include "platform/core/clock.h"
#include "platform/core/ordered_json.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

namespace {

void environment()
{
    benchEnvironment("tickers_bench");
}

QString tickersFrame(int symbols, int second = 0)
{
    return dumpCompactString(tickersFrameJson(symbols, second));
}

void BM_TickersFrameToListeners(benchmark::State& state)
{
    environment();
    const int symbols = int(state.range(0));
    AppWebSocketChannel channel([] { return QStringLiteral("ws://127.0.0.1:9/spot/public"); });
    qint64 delivered = 0;
    // Three screens follow all tickers with the one shared handler; the frame is applied once.
    const SpotPublicWs::TickersHandler handler = [&](const QList<SpotSymbolTicker>& tickers) {
        delivered += tickers.size();
        benchmark::DoNotOptimize(tickers.constData());
    };
    for (int i = 0; i < 3; ++i)
        channel.subscribe(SpotPublicWs::tickersSubscription(handler, {}));
    // Two seconds in turn, as the socket pushes them: every ticker's last price and volumes move.
    const QString frames[2] = {tickersFrame(symbols, 0), tickersFrame(symbols, 1)};
    const QString& text = frames[0];
    std::size_t i = 0;

    for (auto _ : state) {
        // As the connection does: the text read for routing, "data" read by the listener.
        const auto frame = json_frame::Frame::read(frames[i++ & 1].toUtf8());
        channel.distributeFrame(channel.webSocket(), *frame);
    }
    if (delivered != qint64(state.iterations()) * symbols)
        state.SkipWithError("the listeners did not get every ticker");
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["tickers/s"] = benchmark::Counter(double(delivered), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(qint64(state.iterations()) * text.toUtf8().size());
}
BENCHMARK(BM_TickersFrameToListeners)->Arg(500)->Unit(benchmark::kMillisecond);

// The typed reading alone, from an already decoded frame: how much of the above is records.
void BM_TickerRecordsFromDecodedFrame(benchmark::State& state)
{
    environment();
    const auto frame = AppWebSocket::decodeFrame(tickersFrame(int(state.range(0))));
    const QJsonArray data = frame->value(QLatin1String("data")).toArray();
    for (auto _ : state) {
        QList<SpotSymbolTicker> out;
        out.reserve(data.size());
        for (const QJsonValue& v : data)
            out.push_back(SpotSymbolTicker::fromJson(v.toObject()));
        benchmark::DoNotOptimize(out.constData());
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TickerRecordsFromDecodedFrame)->Arg(500)->Unit(benchmark::kMillisecond);

// The reference: a bare Qt parse of the same bytes into a JSON document.
void BM_TickersFrameQJsonDocumentReference(benchmark::State& state)
{
    environment();
    timeJsonObjectParse(state, tickersFrame(int(state.range(0))).toUtf8());
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TickersFrameQJsonDocumentReference)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

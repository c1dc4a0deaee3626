// Cost of one "tickers" frame of the spot public socket: the text decoded into a JSON object, read
// into typed ticker records and handed to the listeners of the all-tickers channel, as the
// connection does for every frame the server pushes (about one a second per socket).
#include "common/network/websocket/app_web_socket_channel.h"
#include "common/network/websocket/market_web_sockets.h"
#include "platform/core/app_paths.h"
#include "platform/core/clock.h"
#include "platform/core/ordered_json.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The app and its storage under a throw-away root; app timers frozen, so the channel's connection
// never gets to run and only the frame path is measured.
void environment()
{
    static int argc = 1;
    static char name[] = "tickers_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    static VirtualClock clock;
    static const bool ready = [] {
        AppPaths::setRootForTest(dir.path());
        Clock::setInstance(&clock);
        return true;
    }();
    (void)ready;
}

QString tickersFrame(int symbols)
{
    OrderedJson data = OrderedJson::array();
    for (int i = 0; i < symbols; ++i) {
        OrderedJson t = OrderedJson::object();
        t["s"] = "coin" + std::to_string(i) + "_usdt";
        t["t"] = 1767225600000LL + i;
        t["cv"] = "-12.3400";
        t["cr"] = "-0.0121";
        t["o"] = "1020.5600";
        t["c"] = "1008.2200";
        t["h"] = "1034.9900";
        t["l"] = "998.0100";
        t["q"] = "12345678.12345678";
        t["v"] = "12243.5678";
        data.push_back(std::move(t));
    }
    OrderedJson frame = OrderedJson::object();
    frame["event"] = "tickers";
    frame["data"] = std::move(data);
    return dumpCompactString(frame);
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
    const QString text = tickersFrame(symbols);

    for (auto _ : state) {
        const auto frame = AppWebSocket::decodeFrame(text);
        channel.distributePacket(channel.webSocket(), *frame);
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

} // namespace

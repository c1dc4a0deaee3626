// How long a large REST answer holds the UI thread: the request log's record and the envelope decode
// the client runs on every answer, against a bare parse of the same body on the UI thread. The
// figure is the longest stretch in which the event loop did not turn (a frame would have waited that
// long), in milliseconds.
#include "bench/bench_support.h"
#include "common/network/api_client.h"
#include "common/network/interceptors/mvt_log_interceptor.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

QByteArray largeBody(qsizetype bytes)
{
    QByteArray rows;
    rows.reserve(bytes + 256);
    for (int i = 0; rows.size() < bytes; ++i)
        rows += R"({"orderId":")" + QByteArray::number(1834567890123456789LL + i) +
                R"(","symbol":"btc_usdt","price":"64321.55","origQty":"0.015","state":"FILLED"},)";
    rows.chop(1);
    return R"({"code":0,"msg":"success","data":{"items":[)" + rows + "]}}";
}

HttpResponse answer(const QByteArray& body)
{
    HttpResponse r;
    r.statusCode = 200;
    r.body = body;
    r.requestOptions.method = "GET";
    r.requestOptions.url = QStringLiteral("http://127.0.0.1/v1/spot/order/history");
    return r;
}

/// Runs `work` (which may spin the event loop) and gives the longest gap between two turns of the
/// loop while it ran.
template<class Work>
double longestStallMs(Work&& work)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 worst = 0;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    tick.start();
    last = clock.nsecsElapsed();
    work();
    worst = std::max(worst, clock.nsecsElapsed() - last);
    return double(worst) / 1e6;
}

void report(benchmark::State& state, double worstMs, qsizetype bytes)
{
    state.counters["longest_stall_ms"] = benchmark::Counter(worstMs, benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}

// Reference: a bare parse of the whole body on the UI thread.
void BM_LargeAnswer_BareParseOnUiThread(benchmark::State& state)
{
    benchEnvironment("large_answer_bench");
    const QByteArray body = largeBody(state.range(0) << 20);
    double worst = 0;
    for (auto _ : state)
        worst += longestStallMs([&] { benchmark::DoNotOptimize(QJsonDocument::fromJson(body)); });
    report(state, worst, body.size());
}
BENCHMARK(BM_LargeAnswer_BareParseOnUiThread)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// The client: the log record, then the envelope decoded (on a worker past the threshold).
void BM_LargeAnswer_LogAndDecode(benchmark::State& state)
{
    benchEnvironment("large_answer_bench");
    const HttpResponse response = answer(largeBody(state.range(0) << 20));
    double worst = 0;
    for (auto _ : state) {
        worst += longestStallMs([&] {
            benchmark::DoNotOptimize(MvtLogInterceptor::responseRecord(response));
            auto decode = [&]() -> QCoro::Task<QJsonObject> {
                const ApiResponse envelope = co_await ApiClient::_decodeResponse(response);
                co_return ApiClient::_handleBusinessResponse(envelope);
            };
            benchmark::DoNotOptimize(QCoro::waitFor(decode()));
        });
    }
    report(state, worst, response.body.size());
}
BENCHMARK(BM_LargeAnswer_LogAndDecode)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

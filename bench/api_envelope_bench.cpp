// Per-request costs of the HTTP client outside the network: decoding the response envelope into the
// caller's data (or its failure), and building the headers every request carries.
#include "common/network/api_client.h"
#include "common/network/interceptors/common_interceptor.h"
#include "common/utils/storage/key_value_storage.h"
#include "platform/core/app_paths.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times envelope decoding and header building without sending a request. Each benchmark first
// calls the shared setup, whose statics make it run its work only once per process, and then loops
// over a body or a client prepared in advance. Decoding goes from raw bytes through
// ApiResponse::fromBody to the business check, which returns the data or throws.
void setUp()
{
    // QCoreApplication keeps references to argc and argv, so they are static to live as long as
    // the application does.
    static int argc = 1;
    static char name[] = "api_envelope_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // Keep the bench's device id and store out of the user's own folders.
    static QTemporaryDir dir;
    // The root has to be set before the store is initialised, so that the store opens in the
    // temporary folder.
    static const bool ready = [] {
        AppPaths::setRootForTest(dir.path());
        KeyValueStorage::instance().initialize();
        return true;
    }();
    (void)ready;
}

QByteArray orderBody()
{
    QJsonObject order{{"orderId", "1834567890123456789"}, {"symbol", "btc_usdt"}, {"side", "BUY"},
                      {"type", "LIMIT"},                   {"price", "64321.55"},   {"origQty", "0.015"},
                      {"executedQty", "0.005"},            {"avgPrice", "64320.10"}, {"state", "PARTIALLY_FILLED"},
                      {"timeInForce", "GTC"},              {"createdTime", 1'700'000'000'000LL}};
    QJsonArray items;
    for (int i = 0; i < 20; ++i)
        items.append(order);
    return QJsonDocument(QJsonObject{{"code", 0},
                                     {"msg", "success"},
                                     {"msgInfo", QJsonValue()},
                                     {"data", QJsonObject{{"page", 1}, {"size", 20}, {"items", items}}},
                                     {"ts", 1'700'000'000'123LL}})
        .toJson(QJsonDocument::Compact);
}

void BM_DecodeSuccessEnvelope(benchmark::State& state)
{
    setUp();
    const QByteArray body = orderBody();
    // fromBody sits inside the loop, so parsing the JSON counts towards the time.
    for (auto _ : state)
        benchmark::DoNotOptimize(ApiClient::_handleBusinessResponse(ApiResponse::fromBody(body)));
    state.SetBytesProcessed(int64_t(state.iterations()) * body.size());
}
BENCHMARK(BM_DecodeSuccessEnvelope);

void BM_DecodeFailureEnvelope(benchmark::State& state)
{
    setUp();
    // A non-zero code with two placeholders in the message and two values in msgInfo to go with
    // them.
    const QByteArray body = R"({"code":9,"msg":"Minimum {0} {1}","msgInfo":["10","USDT"],"data":null,"ts":1})";
    for (auto _ : state) {
        try {
            ApiClient::_handleBusinessResponse(ApiResponse::fromBody(body));
        } catch (const ApiException& e) {
            // Reading the message happens in the handler, so the measured time includes the throw
            // and the catch.
            benchmark::DoNotOptimize(e.msg);
        }
    }
}
BENCHMARK(BM_DecodeFailureEnvelope);

void BM_BuildRequestHeaders(benchmark::State& state)
{
    setUp();
    ApiClient& client = ApiClient::instance();
    CommonInterceptor common;
    for (auto _ : state) {
        RequestOptions options;
        // Blocks until the header coroutine has finished. Waiting may run an event loop, which
        // needs the application created in setUp.
        options.headers = QCoro::waitFor(client._handleHeader({}));
        // Runs after the assignment above, which would otherwise replace any headers the
        // interceptor had set.
        common.onRequest(options);
        benchmark::DoNotOptimize(options.headers);
    }
}
BENCHMARK(BM_BuildRequestHeaders);

} // namespace

/*
 * Runs one GET on an engine made for that call alone, and turns a badResponse failure back into an
 * ordinary response, so a 404 is returned while a time-out or cancel is thrown on.
 */
#include "common/network/http/plain_http_client.h"

#include "common/network/http/http_engine.h"

namespace {
struct EngineDeleter
{
    // Deletion waits for the event loop, as the engine's own code may still be on the stack.
    void operator()(HttpEngine* e) const { e->deleteLater(); }
};
} // namespace

QCoro::Task<HttpResponse> PlainHttpClient::get(PlainRequest request)
{
    std::unique_ptr<HttpEngine, EngineDeleter> engine(new HttpEngine());
    RequestOptions options;
    options.method = "GET";
    options.url = request.url.toString(); // the query stays exactly as given
    options.headers = request.headers;
    options.connectTimeoutMs = request.connectTimeoutMs;
    options.sendTimeoutMs = request.idleTimeoutMs;
    options.receiveTimeoutMs = request.idleTimeoutMs;
    options.cancelToken = request.cancelToken;
    try {
        co_return co_await engine->send(options);
    } catch (const HttpError& e) {
        if (e.type == HttpErrorType::badResponse && e.response)
            co_return *e.response;
        throw;
    }
}

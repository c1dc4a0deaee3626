/*
 * Starts a timing when a request goes out, keeps its handle in the request's extra map, and stops
 * it with a status once an answer or failure arrives. An exception from the monitor is caught and
 * logged at both ends.
 */
#include "common/network/interceptors/tingyun_interceptor.h"

#include "common/log/logger.h"
#include "platform/vendors/performance/performance_monitor.h"

namespace {
void stop(const RequestOptions& options, int status)
{
    // The key is absent when the start threw, and then there is no timing to stop.
    if (!options.extra.contains(TingyunInterceptor::timingKey))
        return;
    try {
        PerformanceMonitor::instance().stopRequestTiming(options.extra.value(TingyunInterceptor::timingKey).toLongLong(),
                                                         status);
    } catch (...) {
        // Timing is a measurement only: the request goes on untimed.
        logger.d(QStringLiteral("request timing did not stop"));
    }
}
} // namespace

void TingyunInterceptor::onRequest(RequestOptions& options)
{
    try {
        options.extra.insert(timingKey, PerformanceMonitor::instance().startRequestTiming(options.uri()));
    } catch (...) {
        logger.d(QStringLiteral("request timing did not start"));
    }
}

void TingyunInterceptor::onResponse(HttpResponse& response)
{
    // An answer without a positive status code is counted as 200.
    stop(response.requestOptions, response.statusCode > 0 ? response.statusCode : 200);
}

QCoro::Task<std::optional<HttpResponse>> TingyunInterceptor::onError(HttpError& error)
{
    // A failure with an answer reports that answer's status; one without reports -1.
    stop(error.requestOptions, error.response ? error.response->statusCode : -1);
    co_return std::nullopt;
}

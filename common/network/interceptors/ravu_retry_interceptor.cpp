/*
 * Sends a failed request again by handing a copy to the engine and waiting for the outcome. The
 * attempt count travels in the request's extra map, so a nested failure sees how many repeats came
 * before it.
 */
#include "common/network/interceptors/ravu_retry_interceptor.h"

RavuRetryInterceptor::RavuRetryInterceptor(HttpEngine* engine, RetryRule rule, int retries)
    : _engine(engine), _rule(std::move(rule)), _retries(retries)
{
}

QCoro::Task<std::optional<HttpResponse>> RavuRetryInterceptor::onError(HttpError& error)
{
    RequestOptions& options = error.requestOptions;
    if (RequestOptionsX::disableRetry(options))
        co_return std::nullopt;
    // With three retries, the first failure makes this 1; the fourth send's failure makes it 4 and
    // ends the repeats.
    const int attempt = RequestOptionsX::_attempt(options) + 1;
    if (attempt > _retries)
        co_return std::nullopt;
    if (!_rule(error, attempt))
        co_return std::nullopt;
    // Set before the copy is made, so that the copy carries the new count.
    RequestOptionsX::_setAttempt(options, attempt);
    RequestOptions again = options;
    // A sent form is used up; the copy carries a fresh one.
    if (const auto* form = std::get_if<FormData>(&options.data))
        again.data = form->clone();
    if (options.cancelToken && options.cancelToken->isCancelled())
        co_return std::nullopt;
    try {
        co_return co_await _engine->fetch(std::move(again));
    } catch (const HttpError& failed) {
        // The caller holds this error by reference, so the assignment passes the newer failure on.
        error = failed;
    }
    co_return std::nullopt;
}

#pragma once
#include "common/network/http/http_engine.h"

#include <functional>

/// Sends a failed request again, at once, up to three times (so at most four sends), as far as the
/// retry rule allows. The repeated request runs through the whole chain again; its answer resolves
/// the failed request, or its failure replaces the one passed on.
class RavuRetryInterceptor : public HttpInterceptor
{
public:
    static inline const QString attemptKey = QStringLiteral("ro_attempt");
    static inline const QString disableRetryKey = QStringLiteral("ro_disable_retry");

    using RetryRule = std::function<bool(const HttpError& error, int attempt)>;

    RavuRetryInterceptor(HttpEngine* engine, RetryRule rule, int retries = 3);

    QCoro::Task<std::optional<HttpResponse>> onError(HttpError& error) override;

private:
    HttpEngine* _engine;
    RetryRule _rule;
    int _retries;
};

/// Reads and writes the retry marks a request carries.
struct RequestOptionsX
{
    static int _attempt(const RequestOptions& o) { return o.extra.value(RavuRetryInterceptor::attemptKey, 0).toInt(); }
    static void _setAttempt(RequestOptions& o, int attempt) { o.extra.insert(RavuRetryInterceptor::attemptKey, attempt); }
    static bool disableRetry(const RequestOptions& o)
    {
        return o.extra.value(RavuRetryInterceptor::disableRetryKey, false).toBool();
    }
};

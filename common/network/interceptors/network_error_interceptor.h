#pragma once
#include "common/network/http/http_engine.h"

/// Reports every failed attempt to analytics as "network_error" (host, path, method, the
/// non-standard headers, status, failure kind, UTC time).
class NetworkErrorInterceptor : public HttpInterceptor
{
public:
    QCoro::Task<std::optional<HttpResponse>> onError(HttpError& error) override;

    /// The event's parameters for a failure.
    static QVariantMap eventParameters(const HttpError& error);
};

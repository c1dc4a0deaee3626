#pragma once
#include "common/network/http/http_engine.h"

/// Debug builds only: prints each finished request as a curl command on the console (never to the
/// log file), with secrets redacted.
class CurlLoggerDioInterceptor : public HttpInterceptor
{
public:
    void onResponse(HttpResponse& response) override;
    QCoro::Task<std::optional<HttpResponse>> onError(HttpError& error) override;

    /// The command for a request; the body of a form is its text fields.
    static QString render(const RequestOptions& options);
    /// Whether the interceptor belongs in this build.
    static constexpr bool enabled()
    {
#ifdef QT_DEBUG
        return true;
#else
        return false;
#endif
    }

private:
    static void print(const RequestOptions& options);
};

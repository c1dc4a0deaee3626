#pragma once
#include "common/network/http/http_engine.h"

/// Times every request with the performance monitor; its own failures are ignored.
class TingyunInterceptor : public HttpInterceptor
{
public:
    static inline const QString timingKey = QStringLiteral("tingyun_timing");

    void onRequest(RequestOptions& options) override;
    void onResponse(HttpResponse& response) override;
    QCoro::Task<std::optional<HttpResponse>> onError(HttpError& error) override;
};

#pragma once
#include "common/network/http/http_engine.h"

#include <nlohmann/json.hpp>

/// Writes one "api" record per finished attempt to the log file: debug for answers, error for
/// failures. URLs, headers and bodies are redacted before they are written.
class MvtLogInterceptor : public HttpInterceptor
{
public:
    static inline const QString startTimeKey = QStringLiteral("startTime");
    /// Bodies longer than this are logged as an excerpt with their size.
    static constexpr qsizetype kLoggedBodyBytes = 4096;

    void onRequest(RequestOptions& options) override;
    void onResponse(HttpResponse& response) override;
    QCoro::Task<std::optional<HttpResponse>> onError(HttpError& error) override;

    /// The records as written (keys in their fixed order).
    static nlohmann::ordered_json responseRecord(const HttpResponse& response);
    static nlohmann::ordered_json failureRecord(const HttpError& error);
};

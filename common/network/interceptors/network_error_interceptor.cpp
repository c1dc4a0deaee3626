/*
 * Flattens a failed attempt into a map of event parameters and hands it to analytics. The headers
 * are first filtered by name, and the values of those that remain are redacted. Whatever comes of
 * the report, onError returns no answer, so the failure goes on along the chain.
 */
#include "common/network/interceptors/network_error_interceptor.h"

#include "common/log/logger.h"
#include "common/log/redact.h"
#include "platform/core/clock.h"
#include "common/service/analytics_service.h"

#include <QSet>

QVariantMap NetworkErrorInterceptor::eventParameters(const HttpError& error)
{
    // Entries must be in lower case, because a header's name is lowered before the lookup:
    // "Tenant-Id" is found as "tenant-id", while a mixed-case entry here would never match.
    static const QSet<QByteArray> dropped = {"authorization", "content-type", "user-agent", "check_agent", "lang",
                                             "tenant-id", "client-lang", "accept", "platform", "api-version",
                                             "app-channel", "device", "platform-account-id"};
    QStringList kept;
    for (const auto& [name, value] : error.requestOptions.headers.pairs()) {
        if (dropped.contains(name.toLower()))
            continue;
        const QString n = QString::fromUtf8(name);
        kept << n + QStringLiteral(": ") + redactHeaderValue(n, QString::fromUtf8(value));
    }
    const QUrl uri = error.requestOptions.uri();
    // Host and path are sent separately and the query is left out, so parameter values don't reach
    // analytics by way of the address. A status of -1 means that no answer came.
    return QVariantMap{
        {QStringLiteral("host"), uri.host()},
        {QStringLiteral("path"), uri.path()},
        {QStringLiteral("method"), QString::fromLatin1(error.requestOptions.method)},
        {QStringLiteral("headers"), QStringLiteral("{") + kept.join(QStringLiteral(", ")) + QStringLiteral("}")},
        {QStringLiteral("status_code"), error.response ? error.response->statusCode : -1},
        {QStringLiteral("error_type"), QStringLiteral("HttpErrorType.") + httpErrorTypeName(error.type)},
        {QStringLiteral("utc_str"), Clock::instance().now().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
    };
}

QCoro::Task<std::optional<HttpResponse>> NetworkErrorInterceptor::onError(HttpError& error)
{
    // Analytics never gets in the way of the request's own failure handling.
    try {
        // The parameters are built inside the try as well, so an exception from that step is also
        // logged and goes no further.
        AnalyticsService::instance().logEvent(QStringLiteral("network_error"), eventParameters(error));
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("network_error report failed: ") + QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}

/*
 * Rebuilds a finished request as a curl command and prints it through the logger, after an answer
 * and after a failure alike. Header values, body and address are each redacted before they join
 * the command, as the joined text is not masked again. A failure is only printed, then left to the
 * rest of the chain.
 */
#include "common/network/interceptors/curl_logger_interceptor.h"

#include "common/log/logger.h"
#include "common/log/redact.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonObject>

QString CurlLoggerDioInterceptor::render(const RequestOptions& options)
{
    QStringList parts{QStringLiteral("curl -i")};
    if (options.method.toUpper() != "GET")
        parts << QStringLiteral("-X ") + QString::fromLatin1(options.method);
    for (const auto& [name, value] : options.headers.pairs()) {
        // Cookies are left out altogether rather than masked.
        if (name.compare("Cookie", Qt::CaseInsensitive) == 0)
            continue;
        const QString n = QString::fromUtf8(name);
        parts << QStringLiteral("-H \"") + n + QStringLiteral(": ") + redactHeaderValue(n, QString::fromUtf8(value)) +
                     QLatin1Char('"');
    }
    if (options.hasBody()) {
        QJsonValue body;
        if (const auto* form = std::get_if<FormData>(&options.data))
            body = form->describe();
        else if (const auto* json = std::get_if<QJsonValue>(&options.data))
            body = *json;
        else
            body = QString::fromUtf8(options.bodyBytes());
        // Redacted while still a JSON value, before it is flattened and its quotes are escaped. A
        // raw body comes here as one single string.
        body = redactJson(body);
        QString text;
        if (body.isObject())
            text = QString::fromUtf8(QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact));
        else if (body.isArray())
            text = QString::fromUtf8(QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact));
        else
            text = body.toVariant().toString();
        // The body stands inside double quotes, so its own are escaped: {"a":1} becomes -d
        // "{\"a\":1}".
        parts << QStringLiteral("-d \"") + text.replace(QLatin1Char('"'), QStringLiteral("\\\"")) + QLatin1Char('"');
    }
    parts << QLatin1Char('"') + redactUrl(options.uri()) + QLatin1Char('"');
    return parts.join(QStringLiteral(" \\\n\t"));
}

void CurlLoggerDioInterceptor::print(const RequestOptions& options)
{
    // Catches everything, so that a request that can't be rendered costs one log line and doesn't
    // disturb the handling of its answer.
    try {
        logger.d(render(options));
    } catch (...) {
        logger.d(QStringLiteral("unable to create a CURL representation of the requestOptions"));
    }
}

void CurlLoggerDioInterceptor::onResponse(HttpResponse& response)
{
    print(response.requestOptions);
}

QCoro::Task<std::optional<HttpResponse>> CurlLoggerDioInterceptor::onError(HttpError& error)
{
    print(error.requestOptions);
    co_return std::nullopt;
}

/*
 * Notes the time when a request starts, and when it ends builds one JSON record and writes it as a
 * single line. Answers and failures share the leading keys from baseRecord, and since ordered_json
 * keeps insertion order, the order of the assignments is the order in the log. Bodies are masked
 * on the way in, and for paths with secret answers only a placeholder is written. A failure is
 * recorded and then passed on unchanged.
 */
#include "common/network/interceptors/mvt_log_interceptor.h"

#include "common/log/log_service.h"
#include "common/log/redact.h"
#include "common/utils/network_monitor.h"
#include "platform/core/clock.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Json = nlohmann::ordered_json;

std::string text(const QString& s)
{
    return s.toStdString();
}

// The start of a long body, cut where no JSON text is open so that a secret value is either
// whole (and masked) or absent, with the body's full size.
Json bodyExcerpt(const QByteArray& body)
{
    qsizetype cut = 0;
    JsonStringTracker strings;
    // Reads a fixed number of bytes without checking the size, so the body must be longer than the
    // limit; bodyJson calls this only then.
    for (qsizetype i = 0; i < MvtLogInterceptor::kLoggedBodyBytes; ++i) {
        const char c = body.at(i);
        // The tracker is asked first so that it sees every character. In {"a":"x,y","b":... the
        // comma inside the string is skipped and the one at index 10 sets the cut, leaving
        // {"a":"x,y". With no such place in range the excerpt is empty.
        if (strings.outside(c) && (c == ',' || c == '{' || c == '['))
            cut = c == ',' ? i : i + 1;
    }
    Json r = Json::object();
    r["excerpt"] = text(redactSecrets(QString::fromUtf8(body.left(cut))));
    r["size"] = body.size();
    return r;
}

// The body as JSON when it is JSON (secret members masked), else as redacted text; a long one as
// an excerpt.
Json bodyJson(const QByteArray& body)
{
    if (body.isEmpty())
        return "";
    // A body of exactly 4096 bytes is still logged whole.
    if (body.size() > MvtLogInterceptor::kLoggedBodyBytes)
        return bodyExcerpt(body);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    // Anything but an object or array, such as an HTML page, is treated as plain text below.
    if (error.error == QJsonParseError::NoError && (doc.isObject() || doc.isArray())) {
        const QJsonValue redacted = redactJson(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
        const QByteArray compact = redacted.isObject() ? QJsonDocument(redacted.toObject()).toJson(QJsonDocument::Compact)
                                                       : QJsonDocument(redacted.toArray()).toJson(QJsonDocument::Compact);
        // Parsed again so that the body nests in the record as JSON instead of as a quoted string.
        // With exceptions off, a parse failure gives a discarded value and doesn't throw.
        return Json::parse(compact.toStdString(), nullptr, false);
    }
    return text(redactSecrets(QString::fromUtf8(body)));
}

Json baseRecord(const RequestOptions& options, const QString& uidFallback)
{
    const QDateTime now = Clock::instance().now().toLocalTime();
    Json r = Json::object();
    r["eventName"] = "api";
    r["time"] = text(now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
    const auto type = NetworkMonitor::networkType();
    r["networkType"] = type ? Json(text(*type)) : Json(nullptr);
    // Taken from the headers as sent, so the record names the user the request went out for, even
    // if the sign-in has changed since.
    const auto uid = options.headers.find("uid");
    r["uid"] = uid ? text(QString::fromUtf8(*uid)) : text(uidFallback);
    auto deviceId = options.headers.find("device-id");
    if (!deviceId)
        deviceId = options.headers.find("deviceId");
    r["deviceId"] = deviceId ? text(QString::fromUtf8(*deviceId)) : std::string("unknown");
    r["url"] = text(redactUrl(options.uri()));
    const qint64 start = options.extra.value(MvtLogInterceptor::startTimeKey).toLongLong();
    r["duration"] = Clock::instance().nowMs() - start;
    return r;
}

QString dump(const Json& j)
{
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    return QString::fromStdString(j.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace

void MvtLogInterceptor::onRequest(RequestOptions& options)
{
    // A repeated send overwrites the earlier time, so each attempt's duration counts from its own
    // start.
    options.extra.insert(startTimeKey, Clock::instance().nowMs());
}

Json MvtLogInterceptor::responseRecord(const HttpResponse& response)
{
    Json r = baseRecord(response.requestOptions, QStringLiteral("unknown"));
    r["responseStatus"] = "success";
    r["responseCode"] = response.statusCode;
    r["responseMsg"] = isSecretAnswerPath(response.requestOptions.uri().path()) ? Json(kRedactedValue)
                                                                               : bodyJson(response.body);
    r["errorMsg"] = "";
    r["errorType"] = "";
    return r;
}

Json MvtLogInterceptor::failureRecord(const HttpError& error)
{
    Json r = baseRecord(error.requestOptions, QString());
    r["responseStatus"] = "fail";
    // Without an answer, as after a timeout, the code is 0 and the message null, which sets it
    // apart from an answer with an empty body, logged as "".
    r["responseCode"] = error.response ? error.response->statusCode : 0;
    r["responseMsg"] = !error.response ? Json(nullptr)
                       : isSecretAnswerPath(error.requestOptions.uri().path()) ? Json(kRedactedValue)
                                                                               : bodyJson(error.response->body);
    r["errorMsg"] = text(redactSecrets(error.message));
    r["errorType"] = text(httpErrorTypeName(error.type));
    return r;
}

void MvtLogInterceptor::onResponse(HttpResponse& response)
{
    MvtLog::d(dump(responseRecord(response)));
}

QCoro::Task<std::optional<HttpResponse>> MvtLogInterceptor::onError(HttpError& error)
{
    MvtLog::e(dump(failureRecord(error)));
    co_return std::nullopt;
}

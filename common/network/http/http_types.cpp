/*
 * Turns request options into the address and bytes to send, and holds the header list, cancel flag
 * and failure text that go with them. Header access rests on one case-insensitive name match over
 * a list, and every insertion goes through set(), so a name stands in the list once. uri() and
 * bodyBytes() are const and build their result anew on each call, so later changes to the options
 * show up in the next call.
 */
#include "common/network/http/http_types.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrlQuery>

// Going through set() merges names that differ only in case: {"Accept", "a"}, {"accept", "b"}
// leaves one pair, "Accept" with "b".
HttpHeaders::HttpHeaders(std::initializer_list<Pair> pairs)
{
    for (const auto& p : pairs)
        set(p.first, p.second);
}

void HttpHeaders::set(const QByteArray& name, const QByteArray& value)
{
    for (auto& p : _pairs) {
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) {
            p.second = value;
            return;
        }
    }
    _pairs.append({name, value});
}

void HttpHeaders::merge(const HttpHeaders& other)
{
    for (const auto& p : other._pairs)
        set(p.first, p.second);
}

bool HttpHeaders::remove(const QByteArray& name)
{
    return _pairs.removeIf([&](const Pair& p) { return p.first.compare(name, Qt::CaseInsensitive) == 0; }) > 0;
}

bool HttpHeaders::contains(const QByteArray& name) const
{
    return find(name).has_value();
}

// An absent header and one set to an empty value look the same here; find() tells them apart.
QByteArray HttpHeaders::value(const QByteArray& name) const
{
    return find(name).value_or(QByteArray());
}

std::optional<QByteArray> HttpHeaders::find(const QByteArray& name) const
{
    for (const auto& p : _pairs) {
        if (p.first.compare(name, Qt::CaseInsensitive) == 0)
            return p.second;
    }
    return std::nullopt;
}

QJsonValue FormData::describe() const
{
    QJsonObject out;
    // Insertion into a JSON object replaces, so of several fields or files with one name only the
    // last shows.
    for (const auto& [name, value] : fields)
        out.insert(name, value);
    for (const auto& f : files)
        out.insert(f.fieldName, f.fileName.isEmpty() ? QFileInfo(f.filePath).fileName() : f.fileName);
    return out;
}

void CancelToken::cancel(const QString& reason)
{
    if (_cancelled)
        return;
    // The flag and reason are set before the signal, so a slot that reads them sees the final
    // state. A second cancel returns early: the first reason stays and nothing is emitted again.
    _cancelled = true;
    _reason = reason;
    Q_EMIT cancelled();
}

QUrl RequestOptions::uri() const
{
    QUrl u(url);
    // Without parameters the URL's own query is left untouched; otherwise its items are kept and
    // the parameters are appended after them.
    if (queryParameters.isEmpty())
        return u;
    QUrlQuery q(u);
    const auto add = [&q](const QString& name, const QVariant& v) {
        // A list becomes one item per element under the same name: type = [a, b] gives
        // type=a&type=b, and an empty list adds nothing.
        if (v.typeId() == QMetaType::QVariantList) {
            for (const QVariant& e : v.toList())
                q.addQueryItem(name, e.toString());
        } else {
            q.addQueryItem(name, v.toString());
        }
    };
    QSet<QString> written;
    for (const QString& name : queryOrder) {
        const auto it = queryParameters.constFind(name);
        // Names without a parameter are skipped, and a repeated name counts once, at its first
        // place.
        if (it != queryParameters.cend() && !written.contains(name)) {
            add(name, it.value());
            written.insert(name);
        }
    }
    for (auto it = queryParameters.cbegin(); it != queryParameters.cend(); ++it) {
        if (!written.contains(it.key()))
            add(it.key(), it.value());
    }
    u.setQuery(q);
    return u;
}

QByteArray RequestOptions::bodyBytes() const
{
    if (const auto* json = std::get_if<QJsonValue>(&data)) {
        if (json->isObject())
            return QJsonDocument(json->toObject()).toJson(QJsonDocument::Compact);
        if (json->isArray())
            return QJsonDocument(json->toArray()).toJson(QJsonDocument::Compact);
        if (json->isString())
            return json->toString().toUtf8();
        // A null JSON value yields no bytes, although hasBody() is still true for it.
        if (json->isNull() || json->isUndefined())
            return {};
        if (json->isBool())
            return json->toBool() ? "true" : "false";
        // 17 significant digits let a double be read back exactly: 3 prints as 3, 0.1 as
        // 0.10000000000000001.
        return QByteArray::number(json->toDouble(), 'g', 17);
    }
    if (const auto* form = std::get_if<FormData>(&data))
        return QJsonDocument(form->describe().toObject()).toJson(QJsonDocument::Compact);
    if (const auto* bytes = std::get_if<QByteArray>(&data))
        return *bytes;
    return {};
}

QString httpErrorTypeName(HttpErrorType type)
{
    switch (type) {
    case HttpErrorType::connectionTimeout: return QStringLiteral("connectionTimeout");
    case HttpErrorType::sendTimeout: return QStringLiteral("sendTimeout");
    case HttpErrorType::receiveTimeout: return QStringLiteral("receiveTimeout");
    case HttpErrorType::badCertificate: return QStringLiteral("badCertificate");
    case HttpErrorType::badResponse: return QStringLiteral("badResponse");
    case HttpErrorType::cancel: return QStringLiteral("cancel");
    case HttpErrorType::connectionError: return QStringLiteral("connectionError");
    case HttpErrorType::unknown: return QStringLiteral("unknown");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("unknown");
}

HttpError::HttpError(HttpErrorType type, RequestOptions requestOptions, QString message,
                     std::optional<HttpResponse> response)
    : type(type), requestOptions(std::move(requestOptions)), response(std::move(response)), message(std::move(message))
{
}

const char* HttpError::what() const noexcept
{
    // The URL is left out: its query may carry secrets.
    _what = (QStringLiteral("HttpError [") + httpErrorTypeName(type) + QStringLiteral("]: ") + message).toUtf8();
    return _what.constData();
}

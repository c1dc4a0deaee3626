/*
 * Decodes a response envelope, writes it back as JSON and finds the error text it names. fromBody
 * checks the raw bytes and hands an object to fromJson, which forgives an unreadable code but
 * throws on a wrong "msg" or "ts". errorMsg goes the other way: it rebuilds the JSON through
 * toJson and passes that to localizedErrorMessage, so the names written by toJson must match the
 * ones read there.
 */
#include "common/network/api_response.h"
#include "platform/core/ordered_json.h"

#include "common/network/error_message_text.h"
#include "common/utils/json_record.h"

#include <QJsonDocument>

namespace {

// Handles containers only: a plain number or string prints as "null". MsgInfo::fromJson stores
// nothing but arrays and objects in args, so this matters only for args set by hand.
QString jsonText(const QJsonValue& v)
{
    if (v.isObject())
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    return QStringLiteral("null");
}

} // namespace

// A member of the wrong type is left absent without an exception, so a malformed record does not
// cost the caller the rest of the envelope.
MsgInfo MsgInfo::fromJson(const QJsonObject& json)
{
    MsgInfo m;
    const QJsonValue t = json.value(QStringLiteral("template"));
    if (t.isString())
        m.template_ = t.toString();
    const QJsonValue a = json.value(QStringLiteral("args"));
    if (a.isArray() || a.isObject())
        m.args = a;
    const QJsonValue c = json.value(QStringLiteral("code"));
    if (c.isString())
        m.code = c.toString();
    return m;
}

QJsonObject MsgInfo::toJson() const
{
    QJsonObject out;
    if (template_)
        out.insert(QStringLiteral("template"), *template_);
    if (args)
        out.insert(QStringLiteral("args"), *args);
    if (code)
        out.insert(QStringLiteral("code"), *code);
    return out;
}

QString MsgInfo::toString() const
{
    return QStringLiteral("MsgInfo{template: ") + template_.value_or(QStringLiteral("null")) + QStringLiteral(", args: ") +
           (args ? jsonText(*args) : QStringLiteral("null")) + QStringLiteral(", code: ") +
           code.value_or(QStringLiteral("null")) + QLatin1Char('}');
}

ApiResponse ApiResponse::fromJson(const std::optional<QJsonObject>& json)
{
    ApiResponse r;
    if (!json)
        return r;
    const QJsonObject& o = *json;

    const QJsonValue info = o.value(QStringLiteral("msgInfo"));
    if (info.isArray())
        r.msgInfo = info.toArray();
    else if (info.isObject())
        r.msgInfo = MsgInfo::fromJson(info.toObject());

    const QJsonValue code = o.value(QStringLiteral("code"));
    // A code that cannot be read, such as "abc", leaves the field absent. isSuccess() is then
    // false, because an empty optional never equals 0.
    if (const std::optional<qint64> i = json_record::integerOrTextValue(code))
        r.code = *i;

    const QJsonValue msg = o.value(QStringLiteral("msg"));
    if (msg.isString())
        r.msg = msg.toString();
    else if (!msg.isNull() && !msg.isUndefined())
        throw ApiFormatError("the envelope's \"msg\" is not text");

    // A missing key yields Undefined and an explicit null yields Null, so the two can still be
    // told apart here; toJson writes both as null.
    r.data = o.value(QStringLiteral("data"));

    const QJsonValue ts = o.value(QStringLiteral("ts"));
    if (const std::optional<qint64> i = json_record::integerValue(ts))
        r.ts = *i;
    else if (!ts.isNull() && !ts.isUndefined())
        throw ApiFormatError("the envelope's \"ts\" is not an integer");
    return r;
}

ApiResponse ApiResponse::fromBody(const QByteArray& body)
{
    // A body of nothing but whitespace counts as empty and gives an envelope without fields, not
    // an ApiFormatError.
    if (body.trimmed().isEmpty())
        return fromJson(std::nullopt);
    QJsonParseError error;
    const QJsonDocument doc = parseJsonDocument(body, &error);
    if (error.error != QJsonParseError::NoError)
        throw ApiFormatError("the response body is not JSON");
    // A parse that reports no error yet yields no document is treated like an empty body. This
    // must come before the isObject() test, which would throw for it.
    if (doc.isNull())
        return fromJson(std::nullopt);
    if (!doc.isObject())
        throw ApiFormatError("the response body is not a JSON object");
    return fromJson(doc.object());
}

QJsonObject ApiResponse::toJson() const
{
    QJsonObject out;
    // Absent fields are written as null, so all five keys are present in the result, unlike
    // MsgInfo::toJson, which leaves absent ones out.
    out.insert(QStringLiteral("code"), code ? QJsonValue(code.value()) : QJsonValue());
    out.insert(QStringLiteral("msg"), msg ? QJsonValue(*msg) : QJsonValue());
    if (const auto* a = msgInfoArray())
        out.insert(QStringLiteral("msgInfo"), *a);
    else if (const auto* m = msgInfoRecord())
        out.insert(QStringLiteral("msgInfo"), m->toJson());
    else
        out.insert(QStringLiteral("msgInfo"), QJsonValue());
    out.insert(QStringLiteral("data"), data.isUndefined() ? QJsonValue() : data);
    out.insert(QStringLiteral("ts"), ts ? QJsonValue(ts.value()) : QJsonValue());
    return out;
}

std::optional<QString> ApiResponse::errorMsg() const
{
    // An envelope without a code passes this test, since the comparison with 0 is true only for a
    // code that is present.
    if (code == 0)
        return std::nullopt;
    QJsonObject envelope = toJson();
    // An envelope without a code is a failure too; the text lookup reads a missing code as 0.
    if (!code)
        envelope.insert(QStringLiteral("code"), -1);
    try {
        return localizedErrorMessage(envelope);
    } catch (...) {
        // A broken lookup must not turn an error report into a crash.
        return std::nullopt;
    }
}

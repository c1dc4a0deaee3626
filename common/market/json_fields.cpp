#include "common/market/json_fields.h"

#include "common/market/decimal_ext.h"

#include <QJsonArray>
#include <QVariant>
#include <cmath>
#include <cstring>
#include <string>

namespace futures_json {
namespace {
[[noreturn]] void typeError(const char* key, const char* want)
{
    throw RecordParseError(std::string("futures record: \"") + key + "\" is not " + want);
}

bool isMissing(const QJsonValue& v) { return v.isUndefined() || v.isNull(); }

// Qt keeps integers apart from fractions after parsing; the variant shows which one was sent.
bool isIntegerNumber(const QJsonValue& v) { return v.isDouble() && v.toVariant().typeId() == QMetaType::LongLong; }
} // namespace

QString textForm(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        if (isIntegerNumber(v))
            return QString::number(v.toInteger());
        return DoubleDecimal::shortestText(v.toDouble());
    case QJsonValue::Array:
    case QJsonValue::Object:
        return QStringLiteral("[object]");
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("null");
}

qint64 intRule(const QJsonValue& value)
{
    // Missing, null and whole numbers need no text: "null" is no number, an integer's text is itself.
    if (isMissing(value))
        return 0;
    if (isIntegerNumber(value))
        return value.toInteger();
    bool ok = false;
    const qint64 n = textForm(value).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

qint64 intRule(const QJsonObject& json, const char* key)
{
    return intRule(json.value(QLatin1String(key)));
}

double floatRule(const QJsonValue& value)
{
    if (isMissing(value))
        return 0.0;
    bool ok = false;
    const double d = textForm(value).trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

double floatRule(const QJsonObject& json, const char* key)
{
    return floatRule(json.value(QLatin1String(key)));
}

double numberRule(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (isMissing(v))
        return 0.0;
    if (!v.isDouble())
        typeError(key, "a number");
    return v.toDouble();
}

QString textRule(const QJsonValue& v, const char* key)
{
    if (isMissing(v))
        return {};
    if (!v.isString())
        typeError(key, "a text");
    return v.toString();
}

QString textRule(const QJsonObject& json, const char* key)
{
    return textRule(json.value(QLatin1String(key)), key);
}

bool flagRule(const QJsonValue& v, const char* key)
{
    if (isMissing(v))
        return false;
    if (!v.isBool())
        typeError(key, "a boolean");
    return v.toBool();
}

bool flagRule(const QJsonObject& json, const char* key)
{
    return flagRule(json.value(QLatin1String(key)), key);
}

QStringList textFormList(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (isMissing(v))
        return {};
    if (!v.isArray())
        typeError(key, "a list");
    QStringList out;
    for (const QJsonValue& e : v.toArray())
        out.append(textForm(e));
    return out;
}

void testOnly(const QJsonObject& json, const char* key, const char* kind)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (isMissing(v))
        return;
    const std::string k(kind);
    const bool ok = (k == "text" && v.isString()) || (k == "flag" && v.isBool())
                    || (k == "integer" && isIntegerNumber(v));
    if (!ok)
        typeError(key, kind);
}

std::optional<QString> optText(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (isMissing(v))
        return std::nullopt;
    if (!v.isString())
        typeError(key, "a text");
    return v.toString();
}

std::optional<qint64> optInteger(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (isMissing(v))
        return std::nullopt;
    if (!isIntegerNumber(v))
        typeError(key, "an integer");
    return v.toInteger();
}

std::optional<bool> optFlag(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (isMissing(v))
        return std::nullopt;
    if (!v.isBool())
        typeError(key, "a boolean");
    return v.toBool();
}

} // namespace futures_json

#include "features/finance/models/finance_json.h"

#include "common/utils/safe_convert.h"

namespace FinanceJson {

QString textOrNull(const QJsonValue& v)
{
    if (v.isNull() || v.isUndefined())
        return QStringLiteral("null");
    return toString(v);
}

QString textOrEmpty(const QJsonValue& v)
{
    return v.isNull() || v.isUndefined() ? QString() : toString(v);
}

std::optional<QString> optionalText(const QJsonValue& v)
{
    if (v.isNull() || v.isUndefined())
        return std::nullopt;
    return toString(v);
}

QString strictText(const QJsonObject& o, const char* key, const QString& def)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isNull() || v.isUndefined())
        return def;
    if (!v.isString())
        throw FinanceFormatError(std::string("not a text: ") + key);
    return v.toString();
}

qint64 strictInt(const QJsonObject& o, const char* key, qint64 def)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isNull() || v.isUndefined())
        return def;
    const auto n = v.isDouble() ? exactInt64(v.toDouble()) : std::nullopt;
    if (!n)
        throw FinanceFormatError(std::string("not an integer: ") + key);
    return *n;
}

bool strictBool(const QJsonObject& o, const char* key, bool def)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isNull() || v.isUndefined())
        return def;
    if (!v.isBool())
        throw FinanceFormatError(std::string("not a boolean: ") + key);
    return v.toBool();
}

} // namespace FinanceJson

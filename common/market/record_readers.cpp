#include "common/market/record_readers.h"

#include "common/utils/safe_convert.h"

namespace record {

std::optional<QString> text(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString())
        throw RecordParseError(std::string("not a text: ") + key);
    return v.toString();
}

std::optional<qint64> integer(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    const std::optional<qint64> i = v.isDouble() ? exactInt64(v.toDouble()) : std::nullopt;
    if (!i)
        throw RecordParseError(std::string("not an integer: ") + key);
    return i;
}

std::optional<bool> boolean(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isBool())
        throw RecordParseError(std::string("not a boolean: ") + key);
    return v.toBool();
}

std::optional<QString> textIf(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

std::optional<qint64> integerIf(const QJsonObject& json, const char* key)
{
    // Whole numbers in the 64-bit range only: converting 1e300 or infinity is undefined.
    const QJsonValue v = json.value(QLatin1String(key));
    return v.isDouble() ? exactInt64(v.toDouble()) : std::nullopt;
}

std::optional<bool> boolIf(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

std::optional<QList<qint64>> integerList(const QJsonObject& json, const char* key, const std::string& error)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (!v.isArray())
        return std::nullopt;
    QList<qint64> out;
    for (const QJsonValue& e : v.toArray()) {
        const std::optional<qint64> i = e.isDouble() ? exactInt64(e.toDouble()) : std::nullopt;
        if (!i)
            throw RecordParseError(error);
        out.append(*i);
    }
    return out;
}

std::optional<QStringList> textList(const QJsonObject& json, const char* key, const std::string& error)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isString())
            throw RecordParseError(error);
        out.append(e.toString());
    }
    return out;
}

} // namespace record

/*
 * Reads single fields and lists out of a JSON object, with absence as nullopt and refusal as
 * RecordParseError. Text, boolean and number share strict, which tests the kind before converting;
 * whole numbers go through json_record::integerValue instead. The list readers build their result
 * locally, so a refused element throws away the whole list and the caller gets no partial one.
 */
#include "common/market/record_readers.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

namespace record {

namespace {
/// Absent when missing or null; a present value that is not of the kind throws, naming the key.
template<class T>
std::optional<T> strict(const QJsonObject& json, const char* key, bool (QJsonValue::*isKind)() const,
                        const char* kind, T (*read)(const QJsonValue&))
{
    const QJsonValue v = json.value(QLatin1String(key));
    // QJsonObject::value gives Undefined for a missing key and Null for an explicit null; both
    // have to be caught before the kind test, which would refuse them.
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!(v.*isKind)())
        throw RecordParseError(std::string("not ") + kind + ": " + key);
    return read(v);
}
} // namespace

std::optional<QString> text(const QJsonObject& json, const char* key)
{
    return strict<QString>(json, key, &QJsonValue::isString, "a text", [](const QJsonValue& v) { return v.toString(); });
}

std::optional<bool> boolean(const QJsonObject& json, const char* key)
{
    return strict<bool>(json, key, &QJsonValue::isBool, "a boolean", [](const QJsonValue& v) { return v.toBool(); });
}

std::optional<double> number(const QJsonObject& json, const char* key)
{
    return strict<double>(json, key, &QJsonValue::isDouble, "a number", [](const QJsonValue& v) { return v.toDouble(); });
}

std::optional<qint64> integer(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    // QJsonValue's isDouble is true for fractions as well, so strict's kind test could not tell 2
    // from 2.5; integerValue decides here.
    const std::optional<qint64> i = json_record::integerValue(v);
    if (!i)
        throw RecordParseError(std::string("not an integer: ") + key);
    return i;
}

std::optional<QString> textIf(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    // Null, a missing key and another kind all fail isString, so one test covers the three.
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

std::optional<qint64> integerIf(const QJsonObject& json, const char* key)
{
    // Whole numbers in the 64-bit range only, one sent as an integer with all its digits.
    return json_record::integerValue(json.value(QLatin1String(key)));
}

std::optional<bool> boolIf(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

std::optional<QList<qint64>> integerList(const QJsonObject& json, const char* key, const std::string& error)
{
    const QJsonValue v = json.value(QLatin1String(key));
    // Anything but a list, null included, is absent here, while an empty list gives a present,
    // empty result. Callers can tell the two apart.
    if (!v.isArray())
        return std::nullopt;
    QList<qint64> out;
    for (const QJsonValue& e : v.toArray()) {
        const std::optional<qint64> i = json_record::integerValue(e);
        // One bad element fails the whole list, with the caller's message and not the key.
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
        // Numbers are refused too: ["a", 2] throws here, whereas scalarTextList would give "a",
        // "2".
        if (!e.isString())
            throw RecordParseError(error);
        out.append(e.toString());
    }
    return out;
}

std::optional<QStringList> scalarTextList(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isArray())
        throw RecordParseError(std::string("not a list: ") + key);
    QStringList out;
    // Skipped elements leave no gap, so positions may differ from the source: [2, null, true]
    // gives "2", "true".
    for (const QJsonValue& e : v.toArray())
        if (const std::optional<QString> text = json_record::scalarTextValue(e))
            out.append(*text);
    return out;
}

} // namespace record

#pragma once
// Lenient readers for event-contract JSON. The back end sends numbers as JSON numbers or as text,
// leaves keys out and sends null: no reader here fails, each gives its default instead.
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ec_json {

/// The value's text form: 12 gives "12", 1.5 gives "1.5", 12.0 sent as a number gives "12.0",
/// true gives "true". Null, missing, arrays and objects give nothing.
std::optional<QString> text(const QJsonValue& value);
/// The value under key (undefined when the key is missing).
inline QJsonValue at(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key));
}
/// text() of the value under key.
inline std::optional<QString> textOf(const QJsonObject& object, const char* key)
{
    return text(at(object, key));
}
/// text() of the value under key, else the fallback.
inline QString textOr(const QJsonObject& object, const char* key, const QString& fallback = {})
{
    return textOf(object, key).value_or(fallback);
}
/// The first key whose value is not null (missing counts as null).
QJsonValue first(const QJsonObject& object, const QStringList& keys);

/// The text form parsed as a whole integer ("12.0" and 12.0 as a number do not parse).
std::optional<qint64> integerText(const QJsonValue& value);
/// The text form parsed as a floating-point number.
std::optional<double> numberText(const QJsonValue& value);
/// A JSON number as it is, anything else its text parsed.
std::optional<double> number(const QJsonValue& value);
/// A JSON integer unchanged, another JSON number truncated toward zero, else the text parsed.
std::optional<qint64> wholeNumber(const QJsonValue& value);
/// A JSON integer unchanged, anything else (a fraction, 60.0) its text parsed, so 60.0 fails.
std::optional<qint64> idNumber(const QJsonValue& value);
/// True only for the JSON boolean true.
bool strictBool(const QJsonValue& value);
/// Whether a JSON number was written as an integer (60 rather than 60.0).
bool isJsonInteger(const QJsonValue& value);

/// The object under "data" when that is an object, else the object itself.
QJsonObject dataOrSelf(const QJsonObject& object);

/// The object entries of a list, each read by T::fromJson; other entries are passed over, and a
/// value that is no list gives none.
template <class T>
QList<T> recordsIn(const QJsonValue& value)
{
    QList<T> out;
    if (!value.isArray())
        return out;
    for (const QJsonValue& v : value.toArray()) {
        if (v.isObject())
            out << T::fromJson(v.toObject());
    }
    return out;
}

} // namespace ec_json

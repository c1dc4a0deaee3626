#pragma once
// Lenient readers for event-contract JSON. The back end sends numbers as JSON numbers or as text,
// leaves keys out and sends null: no reader here fails, each gives its default instead.
#include "common/utils/json_record.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ec_json {

/// The value's text form: 12 gives "12", 1.5 gives "1.5", true gives "true". Null, missing, arrays
/// and objects give nothing.
inline constexpr auto text = &json_record::scalarTextValue;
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

/// A whole number (an integer keeps all 64 bits) or its text; a fraction (60.5 or "60.5") is none.
inline constexpr auto integerText = &json_record::integerOrTextValue;
/// A JSON number as it is, or a number's text.
inline constexpr auto number = &json_record::numberOrTextValue;
/// A JSON integer unchanged, another JSON number truncated toward zero (none past 64 bits), else
/// a whole number's text.
inline constexpr auto wholeNumber = &json_record::truncatedIntegerOrTextValue;
/// True only for the JSON boolean true.
inline bool strictBool(const QJsonValue& value)
{
    return json_record::flagValue(value).value_or(false);
}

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

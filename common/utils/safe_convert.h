#pragma once
// Lenient reading of loosely typed JSON: a value of the wrong type, a missing key or null never
// throws, it gives the type's empty value. Undefined and null both count as absent.
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

/// Text: itself; integer: its digits; real: shortest round-trip text (2.0 stays "2.0"); bool:
/// "true"/"false"; anything else "".
QString toString(const QJsonValue& value);
/// Integer: itself; real: truncated (0 when not finite, clamped to 64 bits); bool: 1/0; text: an
/// integer, else a real truncated, else 0.
qint64 toInt(const QJsonValue& value);
/// The whole number a real holds exactly, when it fits 64 bits; nothing for fractions, NaN,
/// infinities and anything out of range (converting those is undefined behaviour).
std::optional<qint64> exactInt64(double value);
/// The whole part of a real (cut toward zero) when it fits 64 bits; nothing for NaN, infinities
/// and anything out of range.
std::optional<qint64> truncatedInt64(double value);
/// Real or integer: its value; bool: 1/0; text: parsed as a real, else 0.
double toDouble(const QJsonValue& value);
/// bool: itself; number: not 0; text: "1" or "true" in any case; anything else false.
bool toBool(const QJsonValue& value);
QJsonObject toMap(const QJsonValue& value);
QJsonArray toList(const QJsonValue& value);

// The entry `key` of map through the matching to-function; the default when map is not an object
// or lacks the key. A key holding null gives the to-function's value for absent, not the default.
QString asString(const QJsonValue& map, const QString& key);
qint64 asInt(const QJsonValue& map, const QString& key, qint64 defaultValue = 0);
double asDouble(const QJsonValue& map, const QString& key);
bool asBool(const QJsonValue& map, const QString& key);
QJsonObject asMap(const QJsonValue& map, const QString& key);
QJsonArray asList(const QJsonValue& map, const QString& key);

// For models that keep a missing entry apart from an empty one.
/// The entry as text only when it is text; absent for any other type, null or a missing key.
std::optional<QString> optionalString(const QJsonObject& map, QLatin1String key);
inline std::optional<QString> optionalString(const QJsonObject& map, const char* key)
{
    return optionalString(map, QLatin1String(key));
}
/// An optional written back as JSON: its value, or null when absent.
template <class T>
QJsonValue valueOrNull(const std::optional<T>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

#pragma once
// Field readers of the futures records. "Text form" readers take numbers sent either as JSON numbers
// or as numeric strings; strict readers throw RecordParseError when a value has the wrong JSON type.
#include "common/market/record_readers.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <initializer_list>
#include <vector>

namespace futures_json {
/// The value as text: a string as it is, an integer without a point, a fraction in its shortest
/// form ("4.0"), "true"/"false", "null" when missing or null.
QString textForm(const QJsonValue& value);
/// Text form parsed as a whole number; 0 when it is none ("20.0" and "abc" give 0).
qint64 intRule(const QJsonObject& json, const char* key);
qint64 intRule(const QJsonValue& value);
/// As floatRule, of a value already found.
double floatRule(const QJsonValue& value);
/// As textRule and flagRule, of a value already found; key names it in the error.
QString textRule(const QJsonValue& value, const char* key);
bool flagRule(const QJsonValue& value, const char* key);
/// Text form parsed as a floating-point number; 0 when it is none.
double floatRule(const QJsonObject& json, const char* key);
/// A JSON number (integer or fraction); 0 when missing or null; other types throw.
double numberRule(const QJsonObject& json, const char* key);
/// A JSON string; "" when missing or null; other types throw.
QString textRule(const QJsonObject& json, const char* key);
/// A JSON boolean; false when missing or null; other types throw.
bool flagRule(const QJsonObject& json, const char* key);
/// A list whose elements become their text forms; empty when missing or null; a non-list throws.
QStringList textFormList(const QJsonObject& json, const char* key);
/// Throws unless the value is missing, null or of the named kind ("text", "flag", "integer").
void testOnly(const QJsonObject& json, const char* key, const char* kind);
/// Optional readers of event records: absent when missing or null, other types throw.
std::optional<QString> optText(const QJsonObject& json, const char* key);
std::optional<qint64> optInteger(const QJsonObject& json, const char* key);
std::optional<bool> optFlag(const QJsonObject& json, const char* key);
} // namespace futures_json

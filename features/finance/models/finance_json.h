#pragma once
// How earn records read loosely typed server values.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <stdexcept>

/// A value of the wrong JSON type where a record insists on one; the request carrying it fails.
class FinanceFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace FinanceJson {
/// The text form of any value: texts as they are, numbers as decimals, booleans as words, and
/// "null" for a missing or null value (decimal readers then read zero).
QString textOrNull(const QJsonValue& v);
/// The same, but "" for a missing or null value.
QString textOrEmpty(const QJsonValue& v);
/// Nothing for a missing or null value.
std::optional<QString> optionalText(const QJsonValue& v);
/// Strict readers: missing or null gives the default; another type throws FinanceFormatError.
QString strictText(const QJsonObject& o, const char* key, const QString& def = {});
qint64 strictInt(const QJsonObject& o, const char* key, qint64 def);
bool strictBool(const QJsonObject& o, const char* key, bool def);
} // namespace FinanceJson

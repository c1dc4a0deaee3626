#pragma once
// How earn records read loosely typed server values.
#include "common/market/record_readers.h"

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
/// The text form of any value (toString), but "null" for a missing or null value (decimal readers
/// then read zero).
QString textOrNull(const QJsonValue& v);
/// A shared strict reader with this feature's error: strict<&record::text> in a table.
template <auto read>
constexpr auto strict = &record::strictAs<FinanceFormatError, read>;
/// Strict readers: missing or null gives the default; another type throws FinanceFormatError.
inline QString strictText(const QJsonObject& o, const char* key, const QString& def = {})
{
    return strict<&record::text>(o, key).value_or(def);
}
inline qint64 strictInt(const QJsonObject& o, const char* key, qint64 def)
{
    return strict<&record::integer>(o, key).value_or(def);
}
inline bool strictBool(const QJsonObject& o, const char* key, bool def)
{
    return strict<&record::boolean>(o, key).value_or(def);
}
} // namespace FinanceJson

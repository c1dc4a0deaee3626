#pragma once
// A strict reader the trade records share beside record::text, record::integer and record::boolean.
#include "common/market/record_readers.h"

#include <QJsonObject>
#include <optional>
#include <string>

namespace trade_record {

/// A JSON number; absent when missing or null, and throws when present with another type.
inline std::optional<double> number(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isDouble())
        throw RecordParseError(std::string("not a number: ") + key);
    return v.toDouble();
}

} // namespace trade_record

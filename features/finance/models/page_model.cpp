/*
 * Reads an optional integer: a missing or null key gives nullopt, any other value goes through
 * strictInt.
 */
#include "features/finance/models/page_model.h"

namespace FinancePageDetail {
std::optional<qint64> pageInt(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isNull() || v.isUndefined())
        return std::nullopt;
    return FinanceJson::strictInt(json, key, 0);
}
} // namespace FinancePageDetail

/*
 * Reads a decimal from a JSON number or a trimmed text; a non-finite number or another JSON type
 * gives nothing.
 */
#include "features/visa/models/visa_account_models.h"

namespace visa_json {
std::optional<Decimal> decimalOf(const QJsonValue& value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? std::optional<Decimal>(ai_num::shortest(value.toDouble())) : std::nullopt;
    if (value.isString())
        return Decimal::parse(value.toString().trimmed());
    return std::nullopt;
}
} // namespace visa_json

/*
 * Reads card money from a JSON number into a decimal and writes it back as a number, with null for
 * an absent amount.
 */
#include "features/visa/models/visa_record_kinds.h"

namespace visa_kind {

Money::type Money::read(const QJsonValue& v, AiReadMode mode, const char* key)
{
    const std::optional<double> d = ai_kind::Real::read(v, mode, key);
    if (!d || !std::isfinite(*d))
        return std::nullopt;
    return ai_num::shortest(*d);
}

QJsonValue Money::write(const type& t)
{
    if (!t)
        return QJsonValue();
    return QJsonValue(t->toPlainString(true).toDouble());
}

} // namespace visa_kind

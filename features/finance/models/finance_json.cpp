/*
 * Gives missing and null JSON values one common text, which order records test for.
 */
#include "features/finance/models/finance_json.h"

#include "common/utils/safe_convert.h"

namespace FinanceJson {

QString textOrNull(const QJsonValue& v)
{
    if (v.isNull() || v.isUndefined())
        return QStringLiteral("null");
    return toString(v);
}

} // namespace FinanceJson

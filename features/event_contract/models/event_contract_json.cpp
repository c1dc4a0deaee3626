#include "features/event_contract/models/event_contract_json.h"

#include <QVariant>

namespace ec_json {

bool isJsonInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    // Qt keeps integers written without a fraction as 64-bit integers.
    const QVariant v = value.toVariant();
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
}

QJsonValue first(const QJsonObject& object, const QStringList& keys)
{
    for (const QString& key : keys) {
        const QJsonValue v = object.value(key);
        if (!v.isNull() && !v.isUndefined())
            return v;
    }
    return QJsonValue(QJsonValue::Null);
}

QJsonObject dataOrSelf(const QJsonObject& object)
{
    const QJsonValue data = object.value(QLatin1String("data"));
    return data.isObject() ? data.toObject() : object;
}

} // namespace ec_json

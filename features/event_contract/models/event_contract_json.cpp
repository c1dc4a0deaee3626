/*
 * Picks values from loosely shaped JSON: first() passes over missing and null keys but accepts 0
 * or empty text, and dataOrSelf() unwraps a single "data" level.
 */
#include "features/event_contract/models/event_contract_json.h"

namespace ec_json {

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

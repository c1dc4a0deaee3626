#include "features/account/models/user_info.h"

#include "common/utils/safe_convert.h"

#include <QJsonValue>

namespace json_field {

std::optional<qint64> optionalInt(const QJsonObject& obj, const QString& key)
{
    const QJsonValue v = obj.value(key);
    if (v.isDouble())
        return toInt(v);
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

std::optional<QString> optionalString(const QJsonObject& obj, const QString& key)
{
    const QJsonValue v = obj.value(key);
    if (v.isString() || v.isDouble() || v.isBool())
        return toString(v);
    return std::nullopt;
}

} // namespace json_field

std::optional<qint64> UserInfo::userId() const
{
    return json_field::optionalInt(_json, QStringLiteral("userId"));
}

std::optional<qint64> UserInfo::accountId() const
{
    return json_field::optionalInt(_json, QStringLiteral("accountId"));
}

std::optional<QString> UserInfo::userName() const
{
    return json_field::optionalString(_json, QStringLiteral("userName"));
}

std::optional<QString> UserInfo::headImg() const
{
    return json_field::optionalString(_json, QStringLiteral("headImg"));
}

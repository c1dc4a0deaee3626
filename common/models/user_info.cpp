#include "common/models/user_info.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <QJsonValue>

namespace json_field {

std::optional<qint64> optionalInt(const QJsonObject& obj, const QString& key)
{
    return json_record::truncatedIntegerOrTextValue(obj.value(key));
}

std::optional<QString> optionalString(const QJsonObject& obj, const QString& key)
{
    return json_record::scalarTextValue(obj.value(key));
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

UserInfo UserInfo::fromJson(const QJsonObject& json)
{
    QJsonObject kept = json;
    kept.remove(QStringLiteral("loginPwd"));
    kept.remove(QStringLiteral("safePwd"));
    return UserInfo(std::move(kept));
}

std::optional<QString> UserInfo::nickName() const
{
    return json_field::optionalString(_json, QStringLiteral("nickName"));
}

std::optional<QString> UserInfo::mobile() const
{
    return json_field::optionalString(_json, QStringLiteral("mobile"));
}

std::optional<QString> UserInfo::countryCode() const
{
    return json_field::optionalString(_json, QStringLiteral("countryCode"));
}

std::optional<QString> UserInfo::email() const
{
    return json_field::optionalString(_json, QStringLiteral("email"));
}

std::optional<QString> UserInfo::userIdStr() const
{
    return json_field::optionalString(_json, QStringLiteral("userIdStr"));
}

std::optional<QString> UserInfo::userVipLevelName() const
{
    return json_field::optionalString(_json, QStringLiteral("userVipLevelName"));
}

std::optional<qint64> UserInfo::imgTimesRemaining() const
{
    return json_field::optionalInt(_json, QStringLiteral("imgTimesRemaining"));
}

std::optional<qint64> UserInfo::nickTimesRemaining() const
{
    return json_field::optionalInt(_json, QStringLiteral("nickTimesRemaining"));
}

QString UserInfo::displayUserName() const
{
    if (const auto nick = nickName())
        return *nick;
    const auto name = userName();
    if (name && mobile() && *name == *mobile())
        return QStringLiteral("+") + countryCode().value_or(QString()) + QLatin1Char(' ') + *name;
    return name.value_or(QStringLiteral("-"));
}

UserInfo UserInfo::with(const QString& key, const QJsonValue& value) const
{
    QJsonObject json = _json;
    json.insert(key, value);
    return UserInfo(std::move(json));
}

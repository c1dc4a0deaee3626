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

std::optional<qint64> UserInfo::code() const { return json_field::optionalInt(_json, QStringLiteral("code")); }
std::optional<qint64> UserInfo::miningOpenStatus() const { return json_field::optionalInt(_json, QStringLiteral("miningOpenStatus")); }
std::optional<QString> UserInfo::recommendId() const { return json_field::optionalString(_json, QStringLiteral("recommendId")); }
std::optional<QString> UserInfo::openId() const { return json_field::optionalString(_json, QStringLiteral("openId")); }
std::optional<qint64> UserInfo::loginAuth() const { return json_field::optionalInt(_json, QStringLiteral("loginAuth")); }
std::optional<qint64> UserInfo::syncUserFlag() const { return json_field::optionalInt(_json, QStringLiteral("syncUserFlag")); }
std::optional<QString> UserInfo::lastLoginIp() const { return json_field::optionalString(_json, QStringLiteral("lastLoginIp")); }
std::optional<qint64> UserInfo::vipLevel() const { return json_field::optionalInt(_json, QStringLiteral("vipLevel")); }
std::optional<qint64> UserInfo::futuresOpenStatus() const { return json_field::optionalInt(_json, QStringLiteral("futuresOpenStatus")); }
std::optional<qint64> UserInfo::realAuth() const { return json_field::optionalInt(_json, QStringLiteral("realAuth")); }
std::optional<QString> UserInfo::vipLevelName() const { return json_field::optionalString(_json, QStringLiteral("vipLevelName")); }
std::optional<qint64> UserInfo::userVipLevel() const { return json_field::optionalInt(_json, QStringLiteral("userVipLevel")); }
std::optional<QString> UserInfo::realName() const { return json_field::optionalString(_json, QStringLiteral("realName")); }
std::optional<QString> UserInfo::allCoinContractOpenStatus() const { return json_field::optionalString(_json, QStringLiteral("allCoinContractOpenStatus")); }
std::optional<QString> UserInfo::antiFishingCode() const { return json_field::optionalString(_json, QStringLiteral("antiFishingCode")); }
std::optional<qint64> UserInfo::mobileAuthStatus() const { return json_field::optionalInt(_json, QStringLiteral("mobileAuthStatus")); }
std::optional<QString> UserInfo::mobileStatusMemo() const { return json_field::optionalString(_json, QStringLiteral("mobileStatusMemo")); }
std::optional<qint64> UserInfo::emailAuthStatus() const { return json_field::optionalInt(_json, QStringLiteral("emailAuthStatus")); }
std::optional<QString> UserInfo::emailStatusMemo() const { return json_field::optionalString(_json, QStringLiteral("emailStatusMemo")); }
std::optional<qint64> UserInfo::googleAuthStatus() const { return json_field::optionalInt(_json, QStringLiteral("googleAuthStatus")); }
std::optional<QString> UserInfo::googleStatusMemo() const { return json_field::optionalString(_json, QStringLiteral("googleStatusMemo")); }
std::optional<qint64> UserInfo::mobileAuth() const { return json_field::optionalInt(_json, QStringLiteral("mobileAuth")); }
std::optional<qint64> UserInfo::safePwdLevel() const { return json_field::optionalInt(_json, QStringLiteral("safePwdLevel")); }
std::optional<QString> UserInfo::recommendCode() const { return json_field::optionalString(_json, QStringLiteral("recommendCode")); }
std::optional<qint64> UserInfo::loginPwdLevel() const { return json_field::optionalInt(_json, QStringLiteral("loginPwdLevel")); }
std::optional<QString> UserInfo::lastLoginTime() const { return json_field::optionalString(_json, QStringLiteral("lastLoginTime")); }
std::optional<qint64> UserInfo::googleAuth() const { return json_field::optionalInt(_json, QStringLiteral("googleAuth")); }
std::optional<qint64> UserInfo::initialAuth() const { return json_field::optionalInt(_json, QStringLiteral("initialAuth")); }
std::optional<qint64> UserInfo::authLevel() const { return json_field::optionalInt(_json, QStringLiteral("authLevel")); }
std::optional<qint64> UserInfo::emailAuth() const { return json_field::optionalInt(_json, QStringLiteral("emailAuth")); }
std::optional<qint64> UserInfo::regCountryId() const { return json_field::optionalInt(_json, QStringLiteral("regCountryId")); }
std::optional<qint64> UserInfo::kycAuthCountryId() const { return json_field::optionalInt(_json, QStringLiteral("kycAuthCountryId")); }
std::optional<qint64> UserInfo::lastLoginCountryId() const { return json_field::optionalInt(_json, QStringLiteral("lastLoginCountryId")); }
std::optional<QString> UserInfo::regTime() const { return json_field::optionalString(_json, QStringLiteral("regTime")); }
std::optional<qint64> UserInfo::userAccountLevel() const { return json_field::optionalInt(_json, QStringLiteral("userAccountLevel")); }
std::optional<QString> UserInfo::signType() const { return json_field::optionalString(_json, QStringLiteral("signType")); }
std::optional<qint64> UserInfo::existSubAccount() const { return json_field::optionalInt(_json, QStringLiteral("existSubAccount")); }
std::optional<QString> UserInfo::mobileAuthTime() const { return json_field::optionalString(_json, QStringLiteral("mobileAuthTime")); }
std::optional<QString> UserInfo::emailAuthTime() const { return json_field::optionalString(_json, QStringLiteral("emailAuthTime")); }
std::optional<QString> UserInfo::gaAuthTime() const { return json_field::optionalString(_json, QStringLiteral("gaAuthTime")); }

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

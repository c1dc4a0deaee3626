#include "features/account/models/security_models.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

QJsonObject UpdatePasswordReq::toJson() const
{
    return {{"faResultId", faResultId}, {"newPassword", newPassword}, {"oldPassword", oldPassword}, {"passwdId", passwdId}};
}

QrcodeKeyResp QrcodeKeyResp::fromJson(const QJsonObject& json)
{
    return {optionalString(json, "qrKey"), optionalString(json, "privateKey")};
}

QJsonObject QrcodeKeyResp::toJson() const
{
    return {{"qrKey", valueOrNull(qrKey)}, {"privateKey", valueOrNull(privateKey)}};
}

QJsonObject LoginQrcodeReq::toJson() const
{
    return {{"qrKey", qrKey}, {"timestamp", timestamp}, {"sign", sign}, {"scanStatus", scanStatus}};
}

QString LoginQrcodeReq::signedText(const QString& timestamp, const QString& qrKey)
{
    return QStringLiteral("timestamp=") + timestamp + QStringLiteral("&qrKey=") + qrKey;
}

LoginQrcodeResp LoginQrcodeResp::fromJson(const QJsonObject& json)
{
    return {optionalString(json, "clientIp"), optionalString(json, "clientIpAddr"), optionalString(json, "clientDeviceName")};
}

QJsonObject LoginQrcodeResp::toJson() const
{
    return {{"clientIp", valueOrNull(clientIp)}, {"clientIpAddr", valueOrNull(clientIpAddr)}, {"clientDeviceName", valueOrNull(clientDeviceName)}};
}

namespace {

std::optional<int> asInt(const std::optional<qint64>& v)
{
    return v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
}

} // namespace

UserSecurityLevel UserSecurityLevel::fromJson(const QJsonObject& json)
{
    UserSecurityLevel r;
    r.userId = json_record::integerValue(json.value(QLatin1String("userId")));
    r.level = asInt(json_record::integerValue(json.value(QLatin1String("level"))));
    r.isAuthGoogle = asInt(json_record::integerValue(json.value(QLatin1String("isAuthGoogle"))));
    r.isAuthEmail = asInt(json_record::integerValue(json.value(QLatin1String("isAuthEmail"))));
    r.isAuthMobile = asInt(json_record::integerValue(json.value(QLatin1String("isAuthMobile"))));
    r.mobile = optionalString(json, "mobile");
    r.email = optionalString(json, "email");
    return r;
}

OrderedJson UserSecurityLevel::toJson() const
{
    return {{"userId", toOrderedJson(valueOrNull(userId))},
            {"level", toOrderedJson(valueOrNull(level))},
            {"isAuthEmail", toOrderedJson(valueOrNull(isAuthEmail))},
            {"isAuthMobile", toOrderedJson(valueOrNull(isAuthMobile))},
            {"mobile", toOrderedJson(valueOrNull(mobile))},
            {"email", toOrderedJson(valueOrNull(email))},
            {"isAuthGoogle", toOrderedJson(valueOrNull(isAuthGoogle))}};
}

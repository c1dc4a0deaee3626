#include "features/account/models/security_models.h"

#include "common/utils/safe_convert.h"

namespace {

// Lenient: a text that is not a string reads as absent.
std::optional<QString> looseText(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

} // namespace

QJsonObject UpdatePasswordReq::toJson() const
{
    return {{"faResultId", faResultId}, {"newPassword", newPassword}, {"oldPassword", oldPassword}, {"passwdId", passwdId}};
}

QrcodeKeyResp QrcodeKeyResp::fromJson(const QJsonObject& json)
{
    return {looseText(json, "qrKey"), looseText(json, "privateKey")};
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
    return {looseText(json, "clientIp"), looseText(json, "clientIpAddr"), looseText(json, "clientDeviceName")};
}

QJsonObject LoginQrcodeResp::toJson() const
{
    return {{"clientIp", valueOrNull(clientIp)}, {"clientIpAddr", valueOrNull(clientIpAddr)}, {"clientDeviceName", valueOrNull(clientDeviceName)}};
}

namespace {

std::optional<qint64> looseNumber(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    return v.isDouble() ? std::optional<qint64>(v.toInteger()) : std::nullopt;
}

std::optional<int> asInt(const std::optional<qint64>& v)
{
    return v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
}

} // namespace

UserSecurityLevel UserSecurityLevel::fromJson(const QJsonObject& json)
{
    UserSecurityLevel r;
    r.userId = looseNumber(json, "userId");
    r.level = asInt(looseNumber(json, "level"));
    r.isAuthGoogle = asInt(looseNumber(json, "isAuthGoogle"));
    r.isAuthEmail = asInt(looseNumber(json, "isAuthEmail"));
    r.isAuthMobile = asInt(looseNumber(json, "isAuthMobile"));
    r.mobile = looseText(json, "mobile");
    r.email = looseText(json, "email");
    return r;
}

QJsonObject UserSecurityLevel::toJson() const
{
    return {{"userId", valueOrNull(userId)},         {"level", valueOrNull(level)},
            {"isAuthEmail", valueOrNull(isAuthEmail)}, {"isAuthMobile", valueOrNull(isAuthMobile)},
            {"mobile", valueOrNull(mobile)},                 {"email", valueOrNull(email)},
            {"isAuthGoogle", valueOrNull(isAuthGoogle)}};
}

#include "features/account/models/authorize_models.h"

#include "common/utils/json_record.h"
#include "common/utils/put_if.h"
#include "common/utils/safe_convert.h"

#include <QJsonArray>

namespace {

bool isBlank(const QString& s)
{
    return s.trimmed().isEmpty();
}

} // namespace

QString registerTypeName(RegisterType type)
{
    return type == RegisterType::mobile ? QStringLiteral("mobile") : QStringLiteral("email");
}

PublicKey PublicKey::fromJson(const QJsonObject& json)
{
    return {optionalString(json, "publicKey"), optionalString(json, "passwdId")};
}

QJsonObject Login2faReq::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("userName"), userName);
    o.insert(QStringLiteral("loginPwd"), loginPwd);
    if (!isBlank(version))
        o.insert(QStringLiteral("version"), version);
    if (!isBlank(countryCode))
        o.insert(QStringLiteral("countryCode"), countryCode);
    if (!isBlank(puzzleValidateString))
        o.insert(QStringLiteral("puzzleValidateString"), puzzleValidateString);
    if (!isBlank(regChannel))
        o.insert(QStringLiteral("regChannel"), regChannel);
    if (!isBlank(passwdId))
        o.insert(QStringLiteral("passwdId"), passwdId);
    return o;
}

QJsonObject SendCodeReq::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("codeType"), codeType);
    putIf(o, QStringLiteral("receiveAddress"), receiveAddress);
    putIf(o, QStringLiteral("countryCode"), countryCode);
    putIf(o, QStringLiteral("puzzleValidateString"), puzzleValidateString);
    o.insert(QStringLiteral("msgType"), msgType);
    putIf(o, QStringLiteral("faCheckId"), faCheckId);
    putIf(o, QStringLiteral("tailNumber"), tailNumber);
    return o;
}

SendCodeResp SendCodeResp::fromJson(const QJsonObject& json)
{
    return {optionalString(json, "countryCode"), optionalString(json, "receiveAddress")};
}

QJsonObject SendCodeResp::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("countryCode"), countryCode ? QJsonValue(*countryCode) : QJsonValue());
    o.insert(QStringLiteral("receiveAddress"), receiveAddress ? QJsonValue(*receiveAddress) : QJsonValue());
    return o;
}

ThirdLoginResp ThirdLoginResp::fromJson(const QJsonObject& json)
{
    ThirdLoginResp r;
    r.raw = json;
    r.accessToken = optionalString(json, "accessToken");
    if (const auto step = json_record::truncatedIntegerValue(json.value(QLatin1String("oauthStep"))))
        r.oauthStep = static_cast<int>(*step);
    for (const QJsonValue& v : json.value(QStringLiteral("showMobiles")).toArray())
        r.showMobiles.append(v.toString());
    r.mobiles = optionalString(json, "mobiles");
    r.email = optionalString(json, "email");
    return r;
}

std::optional<AuthorizeToken> ThirdLoginResp::toAuthorizeToken() const
{
    if (!accessToken || accessToken->isEmpty())
        return std::nullopt;
    QJsonObject t;
    for (const char* key : {"accessToken", "refreshToken", "userVO", "loginStatus", "mfaId"}) {
        const QString k = QLatin1String(key);
        if (raw.contains(k))
            t.insert(k, raw.value(k));
    }
    return AuthorizeToken::fromJson(t);
}

ApplyCaptchaResp ApplyCaptchaResp::fromJson(const QJsonObject& json)
{
    ApplyCaptchaResp r;
    r.enabled = json.value(QStringLiteral("enabled")).toBool();
    r.code = optionalString(json, "code");
    r.sdkKey = optionalString(json, "sdkKey");
    return r;
}

IpInterceptResp IpInterceptResp::fromJson(const QJsonObject& json)
{
    IpInterceptResp r;
    r.ip = optionalString(json, "ip");
    r.countryId = json_record::truncatedIntegerValue(json.value(QLatin1String("countryId")));
    r.isIntercept = json.value(QStringLiteral("isIntercept")).toBool(false);
    return r;
}

QJsonObject IpInterceptResp::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("ip"), ip ? QJsonValue(*ip) : QJsonValue());
    o.insert(QStringLiteral("countryId"), countryId ? QJsonValue(*countryId) : QJsonValue());
    o.insert(QStringLiteral("isIntercept"), isIntercept);
    return o;
}

RegisterReq RegisterReq::fromJson(const QJsonObject& json)
{
    RegisterReq r;
    r.userName = json.value(QStringLiteral("userName")).toString();
    r.countryCode = json.value(QStringLiteral("countryCode")).toString();
    r.dynamicCode = json.value(QStringLiteral("dynamicCode")).toString();
    r.loginPwd = json.value(QStringLiteral("loginPwd")).toString();
    r.recommendCode = json.value(QStringLiteral("recommendCode")).toString();
    r.passwdId = json.value(QStringLiteral("passwdId")).toString();
    r.dbCountryId = json_record::truncatedIntegerValue(json.value(QLatin1String("dbCountryId")));
    r.activityCode = json.value(QStringLiteral("activityCode")).toString();
    return r;
}

QJsonObject RegisterReq::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("userName"), userName);
    o.insert(QStringLiteral("dynamicCode"), dynamicCode);
    o.insert(QStringLiteral("loginPwd"), loginPwd);
    o.insert(QStringLiteral("passwdId"), passwdId);
    if (!isBlank(countryCode))
        o.insert(QStringLiteral("countryCode"), countryCode);
    if (!isBlank(recommendCode))
        o.insert(QStringLiteral("recommendCode"), recommendCode);
    putIf(o, QStringLiteral("dbCountryId"), dbCountryId);
    if (!isBlank(activityCode))
        o.insert(QStringLiteral("activityCode"), activityCode);
    return o;
}

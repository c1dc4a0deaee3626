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

OrderedJson Login2faReq::toJson() const
{
    OrderedJson o = OrderedJson::object();
    if (!isBlank(version))
        o["version"] = version.toStdString();
    o["userName"] = userName.toStdString();
    o["loginPwd"] = loginPwd.toStdString();
    if (!isBlank(countryCode))
        o["countryCode"] = countryCode.toStdString();
    if (!isBlank(puzzleValidateString))
        o["puzzleValidateString"] = puzzleValidateString.toStdString();
    if (!isBlank(regChannel))
        o["regChannel"] = regChannel.toStdString();
    if (!isBlank(passwdId))
        o["passwdId"] = passwdId.toStdString();
    return o;
}

OrderedJson SendCodeReq::toJson() const
{
    OrderedJson o = OrderedJson::object();
    const auto put = [&o](const char* key, const std::optional<QString>& v) {
        if (v)
            o[key] = v->toStdString();
    };
    o["codeType"] = codeType.toStdString();
    put("receiveAddress", receiveAddress);
    put("countryCode", countryCode);
    put("puzzleValidateString", puzzleValidateString);
    o["msgType"] = msgType;
    put("faCheckId", faCheckId);
    put("tailNumber", tailNumber);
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

OrderedJson RegisterReq::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["userName"] = userName.toStdString();
    o["dynamicCode"] = dynamicCode.toStdString();
    o["loginPwd"] = loginPwd.toStdString();
    o["passwdId"] = passwdId.toStdString();
    if (!isBlank(countryCode))
        o["countryCode"] = countryCode.toStdString();
    if (!isBlank(recommendCode))
        o["recommendCode"] = recommendCode.toStdString();
    if (dbCountryId)
        o["dbCountryId"] = *dbCountryId;
    if (!isBlank(activityCode))
        o["activityCode"] = activityCode.toStdString();
    return o;
}

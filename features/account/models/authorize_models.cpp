/*
 * Converts the sign-in and registration requests and answers to and from JSON. Writing uses
 * ordered JSON, so keys come out in the order in which they are assigned. The types differ in how
 * they write a missing value: some leave out blank texts, some leave out unset optionals, and the
 * answers mostly write null. ThirdLoginResp shares its token fields with AuthorizeToken and
 * converts through it in both directions.
 */
#include "features/account/models/authorize_models.h"

#include "common/utils/json_record.h"
#include "common/utils/put_if.h"
#include "common/utils/safe_convert.h"

#include <QJsonArray>

namespace {

// Only the test trims. A text such as " 86 " is not blank and is written with its spaces.
bool isBlank(const QString& s)
{
    return s.trimmed().isEmpty();
}

// Keeps a key in the output with null when the value is unset, where the requests leave the key
// out.
template<class T>
OrderedJson orNull(const std::optional<T>& value)
{
    return toOrderedJson(valueOrNull(value));
}

} // namespace

// Every value other than mobile gives "email", so a new register type needs its own case here.
QString registerTypeName(RegisterType type)
{
    return type == RegisterType::mobile ? QStringLiteral("mobile") : QStringLiteral("email");
}

PublicKey PublicKey::fromJson(const QJsonObject& json)
{
    // The values are matched by position and have the same type, so swapping them, or the members,
    // would still compile.
    return {optionalString(json, "publicKey"), optionalString(json, "passwdId")};
}

OrderedJson PublicKey::toJson() const
{
    return {{"publicKey", orNull(publicKey)}, {"passwdId", orNull(passwdId)}};
}

OrderedJson Login2faReq::toJson() const
{
    OrderedJson o = OrderedJson::object();
    if (!isBlank(version))
        o["version"] = version.toStdString();
    // User name and password are written even when empty; the other fields depend on the blank
    // test.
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
    // Tests whether the value is set, not whether it is blank: a set but empty text is still
    // written as "", unlike in Login2faReq.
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

OrderedJson SendCodeResp::toJson() const
{
    return {{"countryCode", orNull(countryCode)}, {"receiveAddress", orNull(receiveAddress)}};
}

ThirdLoginResp ThirdLoginResp::fromJson(const QJsonObject& json)
{
    ThirdLoginResp r;
    // The fields shared with a plain sign-in are read by AuthorizeToken, so both follow the same
    // parsing rules.
    const AuthorizeToken token = AuthorizeToken::fromJson(json);
    r.accessToken = token.accessToken();
    r.refreshToken = token.refreshToken();
    r.userVO = token.userVO();
    r.loginStatus = token.loginStatus();
    r.mfaId = token.mfaId();
    if (const auto step = json_record::truncatedIntegerValue(json.value(QLatin1String("oauthStep"))))
        r.oauthStep = static_cast<int>(*step);
    // A missing or wrongly typed "showMobiles" gives an empty list. Inside the array an element
    // that is not a text becomes an empty one, so ["138", null] gives two entries.
    for (const QJsonValue& v : json.value(QStringLiteral("showMobiles")).toArray())
        r.showMobiles.append(v.toString());
    r.mobiles = optionalString(json, "mobiles");
    r.email = optionalString(json, "email");
    return r;
}

OrderedJson ThirdLoginResp::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["accessToken"] = orNull(accessToken);
    o["refreshToken"] = orNull(refreshToken);
    // The one key left out when unset; the other optionals are written as null.
    if (userVO)
        o["userVO"] = userVO->toJson();
    o["loginStatus"] = orNull(loginStatus);
    o["mfaId"] = orNull(mfaId);
    o["oauthStep"] = orNull(oauthStep);
    OrderedJson mobilesShown = OrderedJson::array();
    for (const QString& m : showMobiles)
        mobilesShown.push_back(m.toStdString());
    o["showMobiles"] = mobilesShown;
    o["mobiles"] = orNull(mobiles);
    o["email"] = orNull(email);
    return o;
}

std::optional<AuthorizeToken> ThirdLoginResp::toAuthorizeToken() const
{
    // Without an access token the answer is not a sign-in, so there is no token to hand on.
    if (!accessToken || accessToken->isEmpty())
        return std::nullopt;
    OrderedJson t = toJson();
    // Removes what belongs to the third-party answer alone. What is left are the five fields that
    // fromJson took from AuthorizeToken; a new field of the answer that is not part of the token
    // has to be added to this list.
    for (const char* key : {"oauthStep", "showMobiles", "mobiles", "email"})
        t.erase(key);
    return AuthorizeToken::fromJson(toQJsonValue(t).toObject());
}

ApplyCaptchaResp ApplyCaptchaResp::fromJson(const QJsonObject& json)
{
    ApplyCaptchaResp r;
    // Only a JSON true counts: a missing value, 1 or "true" all give false.
    r.enabled = json.value(QStringLiteral("enabled")).toBool();
    r.code = optionalString(json, "code");
    r.sdkKey = optionalString(json, "sdkKey");
    return r;
}

OrderedJson ApplyCaptchaResp::toJson() const
{
    return {{"enabled", enabled}, {"code", orNull(code)}, {"sdkKey", orNull(sdkKey)}};
}

IpInterceptResp IpInterceptResp::fromJson(const QJsonObject& json)
{
    IpInterceptResp r;
    r.ip = optionalString(json, "ip");
    // Stays optional, so an absent country can be told from the id 0 and is written back as null.
    r.countryId = json_record::truncatedIntegerValue(json.value(QLatin1String("countryId")));
    r.isIntercept = json.value(QStringLiteral("isIntercept")).toBool(false);
    return r;
}

OrderedJson IpInterceptResp::toJson() const
{
    return {{"ip", orNull(ip)}, {"countryId", orNull(countryId)}, {"isIntercept", isIntercept}};
}

RegisterReq RegisterReq::fromJson(const QJsonObject& json)
{
    RegisterReq r;
    // Texts are plain strings here, so a missing field and an empty one read the same.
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
    // Written even when blank, like the three before it, whereas Login2faReq leaves out a blank
    // "passwdId".
    o["passwdId"] = passwdId.toStdString();
    if (!isBlank(countryCode))
        o["countryCode"] = countryCode.toStdString();
    if (!isBlank(recommendCode))
        o["recommendCode"] = recommendCode.toStdString();
    // Depends on being set and not on the value, so an id of 0 is still sent.
    if (dbCountryId)
        o["dbCountryId"] = *dbCountryId;
    if (!isBlank(activityCode))
        o["activityCode"] = activityCode.toStdString();
    return o;
}

#include "common/models/authorize_token.h"

#include "common/models/user_info.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

namespace {

// Whole numbers only, sent as a number or as its text: a fraction is no id.
std::optional<qint64> wholeNumber(const QJsonObject& json, const char* key)
{
    return json_record::integerOrTextValue(json.value(QLatin1String(key)));
}

} // namespace

UserVo UserVo::fromJson(const QJsonObject& json)
{
    const auto text = [&json](const char* key) { return json_field::optionalString(json, QLatin1String(key)); };
    UserVo vo;
    vo.userId = wholeNumber(json, "userId");
    vo.userName = text("userName");
    vo.userCode = text("userCode");
    vo.lastAuthTime = wholeNumber(json, "lastAuthTime");
    vo.source = text("source");
    vo.device = text("device");
    vo.regCountryId = wholeNumber(json, "regCountryId");
    vo.kycAuthCountryId = wholeNumber(json, "kycAuthCountryId");
    vo.accountId = wholeNumber(json, "accountId");
    vo.accountLevel = wholeNumber(json, "accountLevel");
    return vo;
}

OrderedJson UserVo::toJson() const
{
    OrderedJson out = OrderedJson::object();
    out["userId"] = toOrderedJson(valueOrNull(userId));
    out["userName"] = toOrderedJson(valueOrNull(userName));
    out["userCode"] = toOrderedJson(valueOrNull(userCode));
    out["lastAuthTime"] = toOrderedJson(valueOrNull(lastAuthTime));
    out["source"] = toOrderedJson(valueOrNull(source));
    out["device"] = toOrderedJson(valueOrNull(device));
    out["regCountryId"] = toOrderedJson(valueOrNull(regCountryId));
    out["kycAuthCountryId"] = toOrderedJson(valueOrNull(kycAuthCountryId));
    out["accountId"] = toOrderedJson(valueOrNull(accountId));
    out["accountLevel"] = toOrderedJson(valueOrNull(accountLevel));
    return out;
}

AuthorizeToken AuthorizeToken::fromJson(const QJsonObject& json)
{
    AuthorizeToken token;
    token._accessToken = json_field::optionalString(json, QStringLiteral("accessToken"));
    token._refreshToken = json_field::optionalString(json, QStringLiteral("refreshToken"));
    const QJsonValue vo = json.value(QStringLiteral("userVO"));
    if (vo.isObject())
        token._userVO = UserVo::fromJson(vo.toObject());
    token._loginStatus = wholeNumber(json, "loginStatus");
    token._mfaId = json_field::optionalString(json, QStringLiteral("mfaId"));
    return token;
}

OrderedJson AuthorizeToken::toJson() const
{
    OrderedJson out = OrderedJson::object();
    out["accessToken"] = toOrderedJson(valueOrNull(_accessToken));
    out["refreshToken"] = toOrderedJson(valueOrNull(_refreshToken));
    if (_userVO)
        out["userVO"] = _userVO->toJson();
    out["loginStatus"] = toOrderedJson(valueOrNull(_loginStatus));
    out["mfaId"] = toOrderedJson(valueOrNull(_mfaId));
    return out;
}

QJsonObject AuthorizeToken::toJsonObject() const
{
    return toQJsonValue(toJson()).toObject();
}

#include "features/account/models/kyc_auth_info_resp.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <QJsonValue>
#include <cmath>

namespace kyc_json {

std::optional<bool> lenientBool(const QJsonValue& v)
{
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0;
    if (v.isString()) {
        const QString t = v.toString().trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            return true;
        if (t == QLatin1String("false") || t == QLatin1String("0"))
            return false;
    }
    return std::nullopt;
}

} // namespace kyc_json

using namespace kyc_json;
using namespace json_record;

namespace {

using Vo = UserAuthInfoVo;
const json_record::Fields<Vo> voFields{
    custom("realName", &Vo::realName, strictText), custom("firstName", &Vo::firstName, strictText),
    custom("lastName", &Vo::lastName, strictText), custom("cardType", &Vo::cardType, strictInt),
    custom("birthday", &Vo::birthday, strictInt), custom("countryId", &Vo::countryId, strictText),
    custom("countryCode", &Vo::countryCode, strictText), custom("status", &Vo::status, strictInt),
    custom("advanceAuthStatus", &Vo::advanceAuthStatus, strictInt), custom("verifyCode", &Vo::verifyCode, strictInt),
    custom("failReason", &Vo::failReason, strictText), custom("baseLimitAmount", &Vo::baseLimitAmount, strictNumber),
    custom("advanceLimitAmount", &Vo::advanceLimitAmount, strictNumber),
    custom("frontImgUrl", &Vo::frontImgUrl, strictText)};

using Info = KycAuthInfoResp;
const json_record::Fields<Info> respFields{
    custom("isKycBlack", &Info::isKycBlack, strictInt), custom("isJumioKycLimit", &Info::isJumioKycLimit, strictInt),
    custom("jumioKycLimitTime", &Info::jumioKycLimitTime, strictInt),
    custom("isPlatform", &Info::isPlatform, strictInt),
    custom("isSupportLivenessKyc", &Info::isSupportLivenessKyc, strictInt)};

} // namespace

UserAuthInfoVo UserAuthInfoVo::fromJson(const QJsonObject& json)
{
    return voFields.read(json);
}

OrderedJson UserAuthInfoVo::toJson() const
{
    return voFields.writeOrdered(*this, json_record::Absent::null);
}

KycAuthInfoResp KycAuthInfoResp::fromJson(const QJsonObject& json)
{
    KycAuthInfoResp r = respFields.read(json);
    const QJsonValue country = json.value(QLatin1String("country"));
    if (!country.isUndefined() && !country.isNull()) {
        if (!country.isObject())
            throw KycReadError("KYC record: \"country\" is not an object");
        r.country = CountryInfo::fromJson(country.toObject());
    }
    const QJsonValue vo = json.value(QLatin1String("userAuthInfoVo"));
    if (!vo.isUndefined() && !vo.isNull()) {
        if (!vo.isObject())
            throw KycReadError("KYC record: \"userAuthInfoVo\" is not an object");
        r.userAuthInfoVo = UserAuthInfoVo::fromJson(vo.toObject());
    }
    return r;
}

OrderedJson KycAuthInfoResp::toJson() const
{
    OrderedJson o = respFields.writeOrdered(*this, json_record::Absent::null);
    if (country)
        o["country"] = country->toJson();
    if (userAuthInfoVo)
        o["userAuthInfoVo"] = userAuthInfoVo->toJson();
    return o;
}

namespace kyc_provider {

QString key(KycProviderEnum provider)
{
    switch (provider) {
    case KycProviderEnum::TENCENT:
        return QStringLiteral("TENCENT");
    case KycProviderEnum::TONGDUN:
        return QStringLiteral("TONGDUN");
    case KycProviderEnum::JUMIO:
        return QStringLiteral("JUMIO");
    case KycProviderEnum::SELF:
        return QStringLiteral("SELF");
    case KycProviderEnum::OTHER:
        return QStringLiteral("OTHER");
    }
    return {};
}

std::optional<KycProviderEnum> fromString(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QString upper = text.toUpper();
    for (KycProviderEnum p : {KycProviderEnum::TENCENT, KycProviderEnum::TONGDUN, KycProviderEnum::JUMIO,
                              KycProviderEnum::SELF, KycProviderEnum::OTHER}) {
        if (key(p) == upper)
            return p;
    }
    return std::nullopt;
}

} // namespace kyc_provider


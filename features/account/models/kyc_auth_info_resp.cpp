#include "features/account/models/kyc_auth_info_resp.h"

#include "common/utils/safe_convert.h"

#include <QJsonValue>
#include <cmath>

namespace kyc_json {

namespace {
[[noreturn]] void fail(const char* key, const char* want)
{
    throw KycReadError(std::string("KYC record: \"") + key + "\" is not " + want);
}
} // namespace

std::optional<qint64> strictInt(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isDouble())
        fail(key, "an integer");
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.0e15)
        fail(key, "an integer");
    return static_cast<qint64>(d);
}

std::optional<QString> strictText(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString())
        fail(key, "a text");
    return v.toString();
}

std::optional<double> strictNumber(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isDouble())
        fail(key, "a number");
    return v.toDouble();
}

std::optional<qint64> lenientInt(const QJsonValue& v)
{
    if (v.isDouble()) {
        const double d = std::trunc(v.toDouble());
        if (!std::isfinite(d) || std::fabs(d) > 9.0e15)
            return std::nullopt;
        return static_cast<qint64>(d);
    }
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    return std::nullopt;
}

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

std::optional<QString> textForm(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (std::floor(d) == d && std::fabs(d) < 9.0e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 17);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return std::nullopt;
}

} // namespace kyc_json

using namespace kyc_json;

UserAuthInfoVo UserAuthInfoVo::fromJson(const QJsonObject& json)
{
    UserAuthInfoVo r;
    r.realName = strictText(json, "realName");
    r.firstName = strictText(json, "firstName");
    r.lastName = strictText(json, "lastName");
    r.cardType = strictInt(json, "cardType");
    r.birthday = strictInt(json, "birthday");
    r.countryId = strictText(json, "countryId");
    r.countryCode = strictText(json, "countryCode");
    r.status = strictInt(json, "status");
    r.advanceAuthStatus = strictInt(json, "advanceAuthStatus");
    r.verifyCode = strictInt(json, "verifyCode");
    r.failReason = strictText(json, "failReason");
    r.baseLimitAmount = strictNumber(json, "baseLimitAmount");
    r.advanceLimitAmount = strictNumber(json, "advanceLimitAmount");
    r.frontImgUrl = strictText(json, "frontImgUrl");
    return r;
}

QJsonObject UserAuthInfoVo::toJson() const
{
    return {{"realName", valueOrNull(realName)},
            {"firstName", valueOrNull(firstName)},
            {"lastName", valueOrNull(lastName)},
            {"cardType", valueOrNull(cardType)},
            {"birthday", valueOrNull(birthday)},
            {"countryId", valueOrNull(countryId)},
            {"countryCode", valueOrNull(countryCode)},
            {"status", valueOrNull(status)},
            {"advanceAuthStatus", valueOrNull(advanceAuthStatus)},
            {"verifyCode", valueOrNull(verifyCode)},
            {"failReason", valueOrNull(failReason)},
            {"baseLimitAmount", valueOrNull(baseLimitAmount)},
            {"advanceLimitAmount", valueOrNull(advanceLimitAmount)},
            {"frontImgUrl", valueOrNull(frontImgUrl)}};
}

KycAuthInfoResp KycAuthInfoResp::fromJson(const QJsonObject& json)
{
    KycAuthInfoResp r;
    r.isKycBlack = strictInt(json, "isKycBlack");
    r.isJumioKycLimit = strictInt(json, "isJumioKycLimit");
    r.jumioKycLimitTime = strictInt(json, "jumioKycLimitTime");
    r.isPlatform = strictInt(json, "isPlatform");
    r.isSupportLivenessKyc = strictInt(json, "isSupportLivenessKyc");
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

QJsonObject KycAuthInfoResp::toJson() const
{
    QJsonObject o{{"isKycBlack", valueOrNull(isKycBlack)},
                  {"isJumioKycLimit", valueOrNull(isJumioKycLimit)},
                  {"jumioKycLimitTime", valueOrNull(jumioKycLimitTime)},
                  {"isPlatform", valueOrNull(isPlatform)},
                  {"isSupportLivenessKyc", valueOrNull(isSupportLivenessKyc)}};
    if (country)
        o.insert("country", country->toJson());
    if (userAuthInfoVo)
        o.insert("userAuthInfoVo", userAuthInfoVo->toJson());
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


#include "features/kyc/models/kyc_request_models.h"

#include "common/utils/safe_convert.h"

namespace {

void putIf(QJsonObject& o, const char* key, const std::optional<QString>& v)
{
    if (v)
        o.insert(QLatin1String(key), *v);
}

void putAddress(QJsonObject& o, const KycAddressFields& a)
{
    o.insert("city", a.city);
    o.insert("address", a.address);
    o.insert("postalCode", a.postalCode);
}

} // namespace

QJsonObject KycOcrCardRequestModel::toJson() const
{
    QJsonObject o{{"kycProviderEnum", kycProviderEnum}};
    putIf(o, "cardImg", cardImg);
    putIf(o, "frontImg", frontImg);
    putIf(o, "frontImgBase64", frontImgBase64);
    putIf(o, "backImg", backImg);
    o.insert("country", country);
    return o;
}

QJsonObject KycBasicVerifyRequestModel::toJson() const
{
    QJsonObject o{{"realName", valueOrNull(realName)},
                  {"cardType", cardType ? QJsonValue(*cardType) : QJsonValue(QJsonValue::Null)},
                  {"countryId", valueOrNull(countryId)},
                  {"countryCode", valueOrNull(countryCode)},
                  {"kycProviderEnum", valueOrNull(kycProviderEnum)},
                  {"cardId", valueOrNull(cardId)},
                  {"cardImg", valueOrNull(cardImg)},
                  {"frontImg", valueOrNull(frontImg)},
                  {"frontImgBase64", valueOrNull(frontImgBase64)}};
    putIf(o, "backImg", backImg);
    putIf(o, "birthday", birthday);
    putIf(o, "country", country);
    return o;
}

QJsonObject KycAdvanceAuthRequestModel::toJson() const
{
    QJsonObject o{{"kycProviderEnum", "TONGDUN"}, {"videoUrl", valueOrNull(videoUrl)}};
    putIf(o, "livenessId", livenessId);
    putIf(o, "idImageUrl", idImageUrl);
    o.insert("country", country);
    o.insert("countryId", countryId);
    o.insert("countryCode", countryCode);
    putAddress(o, addressFields);
    return o;
}

QJsonObject KycAdvanceRealAuthRequestModel::toJson() const
{
    QJsonObject o{{"realName", realName},   {"cardType", cardType},   {"countryId", countryId},
                  {"countryCode", countryCode}, {"kycProviderEnum", "TONGDUN"}, {"cardId", cardId},
                  {"cardImg", cardImg},     {"frontImg", frontImg}};
    putIf(o, "frontImgBase64", frontImgBase64);
    putIf(o, "backImg", backImg);
    o.insert("birthday", birthday);
    o.insert("videoUrl", valueOrNull(videoUrl));
    putIf(o, "livenessId", livenessId);
    o.insert("country", country);
    putAddress(o, addressFields);
    return o;
}

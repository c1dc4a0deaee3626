#include "features/kyc/models/kyc_request_models.h"

namespace {

OrderedJson text(const QString& v)
{
    return v.toStdString();
}

OrderedJson textOrNull(const std::optional<QString>& v)
{
    return v ? text(*v) : OrderedJson(nullptr);
}

void putIf(OrderedJson& o, const char* key, const std::optional<QString>& v)
{
    if (v)
        o[key] = text(*v);
}

void putAddress(OrderedJson& o, const KycAddressFields& a)
{
    o["city"] = text(a.city);
    o["address"] = text(a.address);
    o["postalCode"] = text(a.postalCode);
}

} // namespace

OrderedJson KycOcrCardRequestModel::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    o["kycProviderEnum"] = text(kycProviderEnum);
    putIf(o, "cardImg", cardImg);
    putIf(o, "frontImg", frontImg);
    putIf(o, "frontImgBase64", frontImgBase64);
    putIf(o, "backImg", backImg);
    o["country"] = text(country);
    return o;
}

OrderedJson KycBasicVerifyRequestModel::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    o["realName"] = textOrNull(realName);
    o["cardType"] = cardType ? OrderedJson(*cardType) : OrderedJson(nullptr);
    o["countryId"] = textOrNull(countryId);
    o["countryCode"] = textOrNull(countryCode);
    o["kycProviderEnum"] = textOrNull(kycProviderEnum);
    o["cardId"] = textOrNull(cardId);
    o["cardImg"] = textOrNull(cardImg);
    o["frontImg"] = textOrNull(frontImg);
    o["frontImgBase64"] = textOrNull(frontImgBase64);
    putIf(o, "backImg", backImg);
    putIf(o, "birthday", birthday);
    putIf(o, "country", country);
    return o;
}

OrderedJson KycAdvanceAuthRequestModel::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    o["kycProviderEnum"] = "TONGDUN";
    o["videoUrl"] = textOrNull(videoUrl);
    putIf(o, "livenessId", livenessId);
    putIf(o, "idImageUrl", idImageUrl);
    o["country"] = text(country);
    o["countryId"] = text(countryId);
    o["countryCode"] = text(countryCode);
    putAddress(o, addressFields);
    return o;
}

OrderedJson KycAdvanceRealAuthRequestModel::toOrderedJson() const
{
    OrderedJson o = OrderedJson::object();
    o["realName"] = text(realName);
    o["cardType"] = cardType;
    o["countryId"] = text(countryId);
    o["countryCode"] = text(countryCode);
    o["kycProviderEnum"] = "TONGDUN";
    o["cardId"] = text(cardId);
    o["cardImg"] = text(cardImg);
    o["frontImg"] = text(frontImg);
    putIf(o, "frontImgBase64", frontImgBase64);
    putIf(o, "backImg", backImg);
    o["birthday"] = text(birthday);
    o["videoUrl"] = textOrNull(videoUrl);
    putIf(o, "livenessId", livenessId);
    o["country"] = text(country);
    putAddress(o, addressFields);
    return o;
}

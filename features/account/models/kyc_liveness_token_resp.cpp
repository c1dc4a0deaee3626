#include "features/account/models/kyc_liveness_token_resp.h"

using namespace kyc_json;

KycLivenessTokenResp KycLivenessTokenResp::fromJson(const QJsonObject& json)
{
    KycLivenessTokenResp r;
    r.isSupportLivenessKyc = strictInt(json, "isSupportLivenessKyc");
    r.livenessToken = strictText(json, "livenessToken");
    r.kycProviderEnum = strictText(json, "kycProviderEnum");
    return r;
}

QJsonObject KycLivenessTokenResp::toJson() const
{
    return {{"isSupportLivenessKyc", orNull(isSupportLivenessKyc)},
            {"livenessToken", orNull(livenessToken)},
            {"kycProviderEnum", orNull(kycProviderEnum)}};
}

KycOcrCardData KycOcrCardData::fromJson(const QJsonObject& json)
{
    KycOcrCardData r;
    r.cardId = strictText(json, "cardId");
    r.birthday = strictText(json, "birthday");
    r.firstName = strictText(json, "firstName");
    r.lastName = strictText(json, "lastName");
    r.fullName = strictText(json, "fullName");
    r.gender = strictText(json, "gender");
    r.address = strictText(json, "address");
    r.nationality = strictText(json, "nationality");
    return r;
}

QJsonObject KycOcrCardData::toJson() const
{
    return {{"cardId", orNull(cardId)},       {"birthday", orNull(birthday)}, {"firstName", orNull(firstName)},
            {"lastName", orNull(lastName)},   {"fullName", orNull(fullName)}, {"gender", orNull(gender)},
            {"address", orNull(address)},     {"nationality", orNull(nationality)}};
}

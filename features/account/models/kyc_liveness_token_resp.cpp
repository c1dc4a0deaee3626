#include "features/account/models/kyc_liveness_token_resp.h"

#include "common/utils/safe_convert.h"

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
    return {{"isSupportLivenessKyc", valueOrNull(isSupportLivenessKyc)},
            {"livenessToken", valueOrNull(livenessToken)},
            {"kycProviderEnum", valueOrNull(kycProviderEnum)}};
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
    return {{"cardId", valueOrNull(cardId)},       {"birthday", valueOrNull(birthday)}, {"firstName", valueOrNull(firstName)},
            {"lastName", valueOrNull(lastName)},   {"fullName", valueOrNull(fullName)}, {"gender", valueOrNull(gender)},
            {"address", valueOrNull(address)},     {"nationality", valueOrNull(nationality)}};
}

#include "features/account/models/kyc_liveness_token_resp.h"

#include "common/utils/json_record.h"

using namespace kyc_json;
using json_record::custom;

namespace {

using Token = KycLivenessTokenResp;
const json_record::Fields<Token> tokenFields{custom("isSupportLivenessKyc", &Token::isSupportLivenessKyc, strictInt),
                                             custom("livenessToken", &Token::livenessToken, strictText),
                                             custom("kycProviderEnum", &Token::kycProviderEnum, strictText)};

using Ocr = KycOcrCardData;
const json_record::Fields<Ocr> ocrFields{
    custom("cardId", &Ocr::cardId, strictText), custom("birthday", &Ocr::birthday, strictText),
    custom("firstName", &Ocr::firstName, strictText), custom("lastName", &Ocr::lastName, strictText),
    custom("fullName", &Ocr::fullName, strictText), custom("gender", &Ocr::gender, strictText),
    custom("address", &Ocr::address, strictText), custom("nationality", &Ocr::nationality, strictText)};

} // namespace

KycLivenessTokenResp KycLivenessTokenResp::fromJson(const QJsonObject& json)
{
    return tokenFields.read(json);
}

OrderedJson KycLivenessTokenResp::toJson() const
{
    return tokenFields.writeOrdered(*this, json_record::Absent::null);
}

KycOcrCardData KycOcrCardData::fromJson(const QJsonObject& json)
{
    return ocrFields.read(json);
}

OrderedJson KycOcrCardData::toJson() const
{
    return ocrFields.writeOrdered(*this, json_record::Absent::null);
}

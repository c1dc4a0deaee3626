#pragma once
// The face-verification kit's session token for one country, and the back end's OCR answer.
#include "features/account/models/kyc_auth_info_resp.h"

struct KycLivenessTokenResp
{
    std::optional<qint64> isSupportLivenessKyc;
    std::optional<QString> livenessToken;
    std::optional<QString> kycProviderEnum;

    static KycLivenessTokenResp fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

struct KycOcrCardData
{
    std::optional<QString> cardId;
    std::optional<QString> birthday;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> fullName;
    std::optional<QString> gender;
    std::optional<QString> address;
    std::optional<QString> nationality;

    static KycOcrCardData fromJson(const QJsonObject& json);
    OrderedJson toJson() const;
};

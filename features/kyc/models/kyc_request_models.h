#pragma once
// Bodies the verification flow sends: OCR of the document photos, the basic submission and the two
// advanced submissions. Optional keys are left out when unset, except where a body keeps null.
// The back end reads the keys in the order written; `toJson()` and `toOrderedJson()` give that order.
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct KycOcrCardRequestModel
{
    QString kycProviderEnum;
    std::optional<QString> cardImg;
    std::optional<QString> frontImg;
    std::optional<QString> frontImgBase64;
    std::optional<QString> backImg;
    QString country;

    OrderedJson toOrderedJson() const;
    OrderedJson toJson() const { return toOrderedJson(); }
};

struct KycBasicVerifyRequestModel
{
    std::optional<QString> realName;
    std::optional<qint64> cardType;
    std::optional<QString> countryId;
    std::optional<QString> countryCode;
    std::optional<QString> kycProviderEnum;
    std::optional<QString> cardId;
    std::optional<QString> cardImg;
    std::optional<QString> frontImg;
    std::optional<QString> frontImgBase64;
    std::optional<QString> backImg;
    std::optional<QString> birthday;
    std::optional<QString> country;

    OrderedJson toOrderedJson() const;
    OrderedJson toJson() const { return toOrderedJson(); }
};

/// The typed address travels with both advanced bodies ("city", "address", "postalCode").
struct KycAddressFields
{
    QString city;
    QString address;
    QString postalCode;
};

struct KycAdvanceAuthRequestModel
{
    std::optional<QString> videoUrl;
    std::optional<QString> livenessId;
    std::optional<QString> idImageUrl;
    QString country;
    QString countryId;
    QString countryCode;
    KycAddressFields addressFields;

    OrderedJson toOrderedJson() const;
    OrderedJson toJson() const { return toOrderedJson(); }
};

struct KycAdvanceRealAuthRequestModel
{
    QString realName;
    qint64 cardType = 1;
    QString countryId;
    QString countryCode;
    QString cardId;
    QString cardImg;
    QString frontImg;
    std::optional<QString> frontImgBase64;
    std::optional<QString> backImg;
    QString birthday;
    std::optional<QString> videoUrl;
    std::optional<QString> livenessId;
    QString country;
    KycAddressFields addressFields;

    OrderedJson toOrderedJson() const;
    OrderedJson toJson() const { return toOrderedJson(); }
};

#pragma once
// The card's secrets as the details answer holds them. Never logged, never stored.
#include "features/visa/models/visa_record_kinds.h"

// Written by hand: the members are camel case while the keys are snake case ("expire_year").
struct VisaCardDetailData
{
    std::optional<QString> pan;
    std::optional<QString> expireYear;
    std::optional<QString> expireMonth;
    std::optional<QString> cvv;

    /// Each key optional; a value that is not a text throws RecordParseError (strict).
    static VisaCardDetailData fromJson(const QJsonObject& json, AiReadMode mode = AiReadMode::strict);
    QJsonObject toJson() const;
    /// Keys in the answer's order: pan, expire_year, expire_month, cvv.
    OrderedJson toOrderedJson() const;
    friend bool operator==(const VisaCardDetailData&, const VisaCardDetailData&) = default;

    /// month "/" year.
    QString expiryText() const
    {
        return expireMonth.value_or(QString()) + QLatin1Char('/') + expireYear.value_or(QString());
    }
};

namespace visa_card_detail {
/// The details answer's data: standard Base64 of UTF-8 JSON holding one object. Nothing when any
/// step fails; error then says why.
std::optional<VisaCardDetailData> decode(const QString& data, QString* error = nullptr);
} // namespace visa_card_detail

#pragma once
// The card's secrets as the details answer holds them. Never logged, never stored.
#include "features/visa/models/visa_record_kinds.h"

#define VISA_FIELDS_VisaCardDetailData(F) F(ak::Text, pan) F(ak::Text, expire_year) F(ak::Text, expire_month) F(ak::Text, cvv)

struct VisaCardDetailData
{
    AI_RECORD(VisaCardDetailData, VISA_FIELDS_VisaCardDetailData)
    /// month "/" year.
    QString expiryText() const
    {
        return expire_month.value_or(QString()) + QLatin1Char('/') + expire_year.value_or(QString());
    }
};

namespace visa_card_detail {
/// The details answer's data: standard Base64 of UTF-8 JSON holding one object. Nothing when any
/// step fails; error then says why.
std::optional<VisaCardDetailData> decode(const QString& data, QString* error = nullptr);
} // namespace visa_card_detail

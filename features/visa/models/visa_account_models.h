#pragma once
// The payment-card records the transfer flow reads: cards, card balances, the physical card's
// configuration and the eligibility reply. Card amounts arrive as JSON numbers; they are kept as
// decimals read from the number's shortest text, so amount minus frozen is exact.
#include "platform/decimal/decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct VisaAccountCardData
{
    std::optional<qint64> id;
    std::optional<QString> cardId, status, cardType, maskCardNumber;

    /// "ACTIVE" and "FROZEN" cards can take and give funds.
    bool isUsable() const;
    bool isPhysical() const { return cardType.value_or(QString()) == QLatin1String("PHYSICAL"); }
    static VisaAccountCardData fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    bool operator==(const VisaAccountCardData&) const = default;
};

struct VisaAccountBalanceAccountBalance
{
    std::optional<QString> currency, cardId;
    std::optional<Decimal> amount, frozen;
    static VisaAccountBalanceAccountBalance fromJson(const QJsonObject& json);
};

struct VisaAccountBalanceData
{
    std::optional<QList<VisaAccountBalanceAccountBalance>> accountBalances;
    static VisaAccountBalanceData fromJson(const QJsonObject& json);
};

struct VisaAccountConfigData
{
    std::optional<Decimal> transferInFeeRate;
    static VisaAccountConfigData fromJson(const QJsonObject& json);
};

struct VisaKycCheckEntity
{
    QList<VisaAccountCardData> visaCards;
    static VisaKycCheckEntity fromJson(const QJsonObject& json);
};

namespace visa_json {
/// A number (or a numeric text) as a decimal through its shortest text; nothing otherwise.
std::optional<Decimal> decimalOf(const QJsonValue& value);
} // namespace visa_json

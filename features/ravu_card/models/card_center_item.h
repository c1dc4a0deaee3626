#pragma once
// One card product of the card centre, with the texts its panels show. Every field is optional:
// a missing or null key stays absent and shows as "-" (or counts as 0 in the sums).
#include "features/ravu_card/models/ravu_card_models.h"
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct CardCenterItem
{
    std::optional<qint64> id;
    std::optional<qint64> cardTypeCode;
    std::optional<double> transactionFee;
    std::optional<double> atmWithdrawalFeeRate;
    std::optional<double> spendingLimit;
    std::optional<double> withdrawalLimit;
    std::optional<double> collateralValue;
    std::optional<QString> updatedTime;
    std::optional<QString> createdTime;
    std::optional<double> firstAmount;
    std::optional<double> firstAmountByUsdt;
    std::optional<double> atmWithdrawalFeeVal;
    std::optional<QString> currency;
    std::optional<QString> image;
    std::optional<QString> tag;
    std::optional<double> pledgeValue;
    std::optional<double> rechargeFeeRate;
    std::optional<double> rechargeFeeRatePlatform;
    std::optional<double> rechargeAmount;
    std::optional<double> payeeFeeRate;
    std::optional<double> payeeThirdFeeRate;
    std::optional<QString> exchangeRate;
    std::optional<QString> digitCurrency;

    static CardCenterItem fromJson(const QJsonObject& json);
    /// As fromJson, but a value of another JSON kind than its field throws JsonTypeError.
    static CardCenterItem fromJsonStrict(const QJsonObject& json);
    /// The keys in the server's order, absent ones as null; the platform fee share is left out.
    OrderedJson toJson() const;

    /// 1 is physical; any other code, or none, virtual.
    RavuCardVisaCardType cardType() const;
    /// The currency, else the card type's default unit.
    QString unit() const;
    /// The two top-up fee rates together, as a fraction.
    double depositFeeRate() const;
    bool isRecommended() const { return tag == QLatin1String("TOP_PICK"); }
    QString digitCurrencyOrUsdt() const;

    QString displayTransactionFee() const;
    QString displayRechargeFeeRate() const;
    QString displayAtmWithdrawalFeeRate() const;
    QString displaySpendingLimit() const;
    QString displayWithdrawalLimit() const;
    QString displayCollateralValue() const;
    QString displayFirstAmount() const;
    QString displayFirstAmountUSDT() const;
    QString displayExchangeRate() const;
    /// What opening the card costs in the digital currency: a virtual card's activation fee and
    /// first top-up (rounded up to cents); a physical card's activation fee, waived once the
    /// user's stake reaches the product's pledge.
    QString totalFee(bool reachedPledge) const;

private:
    mutable std::optional<RavuCardVisaCardType> _cardType;
};

namespace card_number_style {
/// Exact decimal of the number's shortest text, no trailing zeros, "," between thousands.
QString natural(double value);
/// Rounded up to 2 decimals, always 2, "," between thousands.
QString up2(double value);
/// Times 100, rounded up to 2 decimals, no trailing zeros, then "%".
QString percent(double value);
/// The number's shortest text ("10" for a whole number).
QString shortestText(double value);
} // namespace card_number_style

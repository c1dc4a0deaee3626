#pragma once
// The figures of the top-up and the remittance as pure functions of their inputs, so the
// controllers only hold state and every rounding rule can be checked in a table.
#include "features/ravu_card/models/ravu_card_fund_models.h"
#include "platform/decimal/decimal.h"

#include <QList>
#include <QString>
#include <optional>

namespace ravu_card_deposit {

inline constexpr int kAmountPrecision = 2;

/// Grouping commas removed, read as a decimal; 0 when empty or unreadable.
Decimal parse(const QString& text);
/// The available USDT cut to q decimals, exactly q, grouped; "0.00" when that is zero.
QString availableUsdtText(const Decimal& availableUsdt, int usdtPrecision);
/// The available USDT in the card currency, cut to 2 decimals, grouped.
QString availableFiatText(const Decimal& availableUsdt, const Decimal& exchangeRate);
/// 0.015 gives "1.50%" (half away from zero).
QString feeRateText(const Decimal& feeRate);
/// "1 USDT ≈ 7.8 HKD": significant decimals only, at most 6 (cut).
QString exchangeRateText(const Decimal& exchangeRate, const QString& fiatCurrency);
/// The fee of the typed amount, rounded up to 2 decimals, grouped.
QString feeText(const QString& depositAmount, const Decimal& feeRate);
/// (amount + shown fee) / rate in USDT: exact when it ends, else cut after 3 decimals; then up to 2.
QString totalSpendText(const QString& depositAmount, const QString& feeText, const Decimal& exchangeRate);
bool isAmountOver(const QString& totalSpendText, const Decimal& availableUsdt);
bool depositEnabled(const QString& depositAmount, const Decimal& minDepositAmount, bool isAmountOver, bool hasCard);
/// The error line's key: "" (none), the insufficient-balance key or the below-minimum key.
QString errorKey(const QString& depositAmount, bool isAmountOver, const Decimal& minDepositAmount);
/// The largest amount on the 0.01 grid below the fee-adjusted start whose total cost passes the
/// balance test; "0" without a rate or balance. No trailing zeros, no grouping.
QString maxDepositAmount(const QString& availableFiatText, const Decimal& availableUsdt, const Decimal& exchangeRate,
                         const Decimal& feeRate);
/// The USDT cost of an amount (fee included) by the rule of the total line.
Decimal costOf(const Decimal& amount, const Decimal& feeRate, const Decimal& exchangeRate);
/// A product's number read through its shortest text (0.015 stays 0.015).
Decimal numberOf(std::optional<double> value);

} // namespace ravu_card_deposit

namespace ravu_card_transfer {

inline const QString kReceiveCurrency = QStringLiteral("CNY");

/// The per-transfer minimum of the card type (the physical one when no type is chosen).
std::optional<CardPayeeLimitItem> minLimitFor(const QList<CardPayeeLimitItem>& limits,
                                              std::optional<RavuCardVisaCardType> type);
/// The rate whose card type is the selected type's code.
std::optional<CardPayeeRate> rateFor(const std::optional<QList<CardPayeeRate>>& rates,
                                     std::optional<RavuCardVisaCardType> type);

struct Figures
{
    bool isAmountEmpty = true;
    bool isBelowMinimum = false;
    Decimal transferFee;
    Decimal actualDeduction;
    Decimal actualReceipt;
};

/// The flags and figures of a typed amount; without a rate the figures stay those of previous.
Figures handleAmount(const QString& amountText, const std::optional<CardPayeeLimitItem>& minLimit,
                     const std::optional<CardPayeeRate>& rate, const Figures& previous);
bool isSubmitEnabled(const Figures& f);
/// "1.5%", "0.13%" (rounded up), "-%" without a positive fee rate.
QString feeRateText(const std::optional<CardPayeeRate>& rate);
/// "1 HKD ≈ 7.1 CNY", "-" for a missing rate.
QString exchangeRateText(const QString& unit, const std::optional<CardPayeeRate>& rate);
/// The card's coin; else the type's unit; else "".
QString currentUnit(const std::optional<RavuCardCardItem>& card, std::optional<RavuCardVisaCardType> type);
QString displayUp(const Decimal& value);
QString displayDownOrZero(const Decimal& value);

} // namespace ravu_card_transfer

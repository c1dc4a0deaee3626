#pragma once
// The card's records and enumerations: the user's card, the card application, the card secrets,
// the display row, and the card type, status and transaction kinds with their server values.
// Readers are lenient: a missing or mistyped value gives the empty text or 0, never an error.
#include "platform/core/ordered_json.h"
#include "platform/decimal/decimal.h"

#include <QColor>
#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

enum class RavuCardVisaCardType { physical, virtual_ };

namespace ravu_card_type {
/// "VISA_H" / "VISA_K", sent as "cardTypeEnums".
QString serverKey(RavuCardVisaCardType type);
/// 1 physical, 2 virtual: the server number of the type.
int code(RavuCardVisaCardType type);
/// The products' default unit: "HKD" physical, "USD" virtual.
QString unit(RavuCardVisaCardType type);
/// 1 is physical; every other code is virtual.
RavuCardVisaCardType fromCode(qint64 code);
QString displayNameKey(RavuCardVisaCardType type);
QString displayName(RavuCardVisaCardType type);
} // namespace ravu_card_type

enum class ravuCardStatus { unverified = 1, kycVerifying = 2, kycRejected = 3, kycApproved = 4, issued = 5, frozen = 6 };

namespace ravu_card_status {
/// Codes 2 to 6 are their members; anything else is unverified.
ravuCardStatus fromCode(qint64 code);
int code(ravuCardStatus status);
QString displayNameKey(ravuCardStatus status);
QString displayName(ravuCardStatus status);
QString icon(ravuCardStatus status);
/// Opaque colour of the status; unverified has none of its own (the theme's primary text colour).
std::optional<QColor> color(ravuCardStatus status);
} // namespace ravu_card_status

enum class ravuCardApplyStatus { processing = 1, success = 2, fail = 3 };
ravuCardApplyStatus ravuCardApplyStatusFromCode(qint64 code);

enum class TransactionTypeEnum { cardIssue, recharge, remittance, trade, transfer };

namespace transaction_type {
QString serverKey(TransactionTypeEnum type);
/// 0 card issue, 1 recharge, 2 remittance, 4 transfer, anything else trade.
TransactionTypeEnum fromNumber(qint64 number);
QString displayNameKey(TransactionTypeEnum type);
QString displayName(TransactionTypeEnum type);
} // namespace transaction_type

enum class TransactionTradeEnum {
    unknow, adjustCredit, setCredit, repayment, merchantDeposit, merchantWithdrawal, customerLoad,
    customerWithdrawal, physicalCardServiceFee, consumption, refund, virtualCardServiceFee, recharge
};

namespace transaction_trade {
/// Codes 1 to 12 are their members; anything else unknow.
TransactionTradeEnum fromCode(qint64 code);
/// "" for unknow (shown as "-").
QString displayKey(TransactionTradeEnum trade);
QString display(TransactionTradeEnum trade);
} // namespace transaction_trade

enum class QvRemittanceError {
    qvRemittanceNameNotMatch = 1000, qvRemittancePictureMissing = 1001, qvRemittanceUnsupportedCard = 1002,
    qvRemittanceWeekendTransferClosed = 1003, qvRemittanceInvalidPhoneNumber = 1004, qvRemittanceOther = 1005
};

enum class ravuCardCryptoCurrencyBillType { openCard, transfer, deposit };
enum class ravuCardFiatCurrencyBillType { deposit, remit, trade };
QString billTypeKey(ravuCardCryptoCurrencyBillType type);
QString billTypeKey(ravuCardFiatCurrencyBillType type);

/// One card of the user.
struct RavuCardCardItem
{
    qint64 id = 0;
    qint64 userId = 0;
    QString cardNumber;
    QString amount;
    QString coin;
    QString createTime, updateTime, expireTime;
    qint64 cardTypeCode = 0;
    qint64 cardStatusCode = 0;
    QString merOrderNo;
    QString cvv;
    QString cardExpiryDate;

    static RavuCardCardItem fromJson(const QJsonObject& json);
    /// The thirteen keys in the record's field order.
    OrderedJson toJson() const;

    RavuCardVisaCardType cardType() const { return ravu_card_type::fromCode(cardTypeCode); }
    ravuCardStatus cardStatus() const { return ravu_card_status::fromCode(cardStatusCode); }
    QString hideCardNumber() const;
    QString cardNumberFormat() const;
    QString lastFourDigitsOfCard() const;
    /// The balance as a number, 0 when empty or unreadable.
    Decimal cardBalance() const;
    /// Only an issued card takes top-ups and remittances.
    bool depositRemitEnabled() const { return cardStatus() == ravuCardStatus::issued; }
};

/// The state of one card application.
struct ravuCardApply
{
    QString merOrderNo, cardNumber, orderNo, appliedCardNumber;
    QString settleAmount = QStringLiteral("0.00");
    QString currency;
    ravuCardApplyStatus status = ravuCardApplyStatus::processing;
    QString createTime, completeTime, failReason, ext;
    RavuCardVisaCardType cardType = RavuCardVisaCardType::virtual_;
    ravuCardStatus cardStatus = ravuCardStatus::unverified;
    QString firstName, lastName, countryCode, phone, fullAddress;

    static ravuCardApply fromJson(const QJsonObject& json);
    /// The eighteen keys in the record's field order; the enumerations as their codes.
    OrderedJson toJson() const;
};

/// The card secrets after a two-factor check; held in memory only.
struct ravuCardCVV
{
    QString cardNo, expiry, cvv;

    static ravuCardCVV fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    QString cardNoFormat() const;
};

/// One display row or menu tile.
struct ListData
{
    QString type;
    QString title;
    QString subTitle;
    QVariant value;
    QString icon;
    QString darkIcon;
    std::function<void()> onTap;

    ListData(QString type, QString title, QString subTitle = {}, QVariant value = {}, QString icon = {},
             QString darkIcon = {}, std::function<void()> onTap = {})
        : type(std::move(type)), title(std::move(title)), subTitle(std::move(subTitle)), value(std::move(value)),
          icon(std::move(icon)), darkIcon(std::move(darkIcon)), onTap(std::move(onTap))
    {
    }
};

/// One row of the payee form: kind ("input", "switcher" or "hint") in `type`, its label or text in
/// `title`, the hint in `subTitle`, the switch state in `value`, the hint icon in `icon`; an input row
/// also names the map key its text goes to, its filters (length, digits only) and its current message.
struct ListInputData : ListData
{
    QString key;
    int maxLength = 0;
    bool digitsOnly = false;
    QString text;
    QString error;

    ListInputData(QString kind, QString title, QString subTitle = {}, QVariant value = {}, QString icon = {})
        : ListData(std::move(kind), std::move(title), std::move(subTitle), std::move(value), std::move(icon))
    {
    }
    /// The row as the form page reads it.
    QVariantMap toMap() const;
};

#pragma once
// Records of the card's outbound transfer (a remittance to an Alipay or PayPal account): the
// service's parameters, quotes, payers, payee accounts and orders, the readers of its answers and
// the request bodies the flow sends. The readers are lenient: a missing or ill-typed key gives an
// absent field, a list element that is not an object is skipped, and nothing throws.
#include "platform/decimal/decimal.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

using OptText = std::optional<QString>;

namespace VisaRemittanceJson {
/// A JSON number as its usual decimal text, a string unchanged, an object or list as compact JSON;
/// null or absent gives nothing.
OptText text(const QJsonValue& v);
/// A JSON number, else the value's text parsed as a decimal.
std::optional<Decimal> number(const QJsonValue& v);
/// value, or the empty text.
inline QString orEmpty(const OptText& v) { return v.value_or(QString()); }
/// The text trimmed, absent taken as empty.
inline QString trimmed(const OptText& v) { return v.value_or(QString()).trimmed(); }
} // namespace VisaRemittanceJson

struct VisaGsAmount
{
    OptText currency;
    std::optional<Decimal> amount;

    static VisaGsAmount fromJson(const QJsonObject& json);
    /// Only an object is read; anything else gives nothing.
    static std::optional<VisaGsAmount> fromValue(const QJsonValue& v);
    /// The amount's plain text, or nothing.
    OptText amountText() const;
};

struct VisaRemittanceQuote
{
    OptText quoteId;
    OptText paymentMethod;
    std::optional<VisaGsAmount> payAmount;
    std::optional<VisaGsAmount> receiveAmount;
    std::optional<VisaGsAmount> surcharge;
    std::optional<Decimal> exchangeRate;
    OptText expireAt;

    static VisaRemittanceQuote fromJson(const QJsonObject& json);
};

struct VisaRemittanceParams
{
    std::optional<QStringList> paymentMethods;
    OptText gsTransferMinFee;
    OptText gsTransferFeeRate;
    OptText gsTransferMinAmount;
    OptText gsTransferFee;

    static VisaRemittanceParams fromJson(const QJsonObject& json);
    /// minFee + amount × feeRate, exact; nothing when any of the three is blank or not a number.
    std::optional<Decimal> platformTransferFeeUsdForAmount(const QString& amount) const;
    static std::optional<Decimal> _parseDecimal(const OptText& text);
};

struct VisaRemittanceMobile
{
    OptText nationCode;
    OptText mobile;

    static std::optional<VisaRemittanceMobile> fromValue(const QJsonValue& v);
};
using VisaRemittancePayeeMobile = VisaRemittanceMobile;

struct VisaRemittancePayer
{
    OptText payerId;
    OptText firstName;
    OptText lastName;
    OptText certType;
    OptText certNumber;
    std::optional<VisaRemittanceMobile> mobile;

    static VisaRemittancePayer fromJson(const QJsonObject& json);
};

struct VisaRemittancePayee
{
    std::optional<qint64> id;
    std::optional<qint64> userId;
    OptText payeeId;
    OptText accountId;
    OptText subjectType;
    OptText accountType;
    OptText firstName;
    OptText lastName;
    OptText country;
    OptText accountNo;
    OptText paymentMethod;
    OptText currency;
    OptText address;
    OptText createTime;
    OptText updateTime;
    std::optional<VisaRemittancePayeeMobile> mobile;

    static VisaRemittancePayee fromJson(const QJsonObject& json);
    /// Names and account, each trimmed, equal exactly (case matters).
    bool matchesPayee(const QString& accountNo, const QString& firstName, const QString& lastName) const;
};

struct VisaOutboundOrderDetail
{
    OptText orderId;
    OptText status;
    OptText walletType;
    OptText amountUsdt;
    OptText fiatAmount;
    OptText fiatCurrency;
    OptText failReason;

    static VisaOutboundOrderDetail fromJson(const QJsonObject& json);
    /// JSON with the fields in declaration order, absent ones as null (for logs).
    QString toString() const;
};

struct VisaOutboundRecentRecipient
{
    OptText id;
    OptText orderId;
    OptText payeeAccountId;
    OptText payeeFirstName;
    OptText payeeLastName;
    OptText account;
    OptText walletType;
    OptText paymentMethod;
    OptText status;
    OptText createTime;
    OptText errorMessage;
    OptText receiveAmount;
    OptText receiveCurrency;

    static VisaOutboundRecentRecipient fromJson(const QJsonObject& json);
    VisaOutboundOrderDetail toOrderDetail() const;
};

enum class VisaRemittanceCertType { passport, drivingLicense, idCard, businessLicense };

namespace VisaRemittanceCertTypes {
const QList<VisaRemittanceCertType>& all();
QString key(VisaRemittanceCertType t);
/// The server key to send for a typed or picked certificate type; "ID_CARD" when nothing fits.
QString resolve(const QString& text);
} // namespace VisaRemittanceCertTypes

enum class VisaRemittanceOrderUiStatus { processing, success, failed };

/// "PAYPAL" when the text holds it (tested first), else "ALIPAY" when it holds that, else nothing.
OptText visaRemittanceWalletTypeFromPaymentMethod(const OptText& paymentMethod);
VisaRemittanceOrderUiStatus visaRemittanceOrderListUiStatus(const OptText& status);

/// The object under "data" when there is one, else the map itself.
std::optional<QJsonObject> visaOutboundUnwrapData(const std::optional<QJsonObject>& map);
QList<VisaRemittancePayer> visaRemittancePayersFromResponse(const std::optional<QJsonObject>& map);
QList<VisaRemittancePayee> visaRemittancePayeesFromResponse(const std::optional<QJsonObject>& map);
QList<VisaOutboundRecentRecipient> visaRemittanceOrdersFromResponse(const std::optional<QJsonObject>& map);
/// The value under key of the unwrapped map as trimmed text; nothing when absent or blank.
OptText visaRemittanceIdFromResponse(const std::optional<QJsonObject>& map, const QString& key);

/// What the wallet type implies for the request: payment method, payee country, receive currency.
namespace VisaRemittanceWallet {
inline bool isPayPal(const QString& walletType) { return walletType == QLatin1String("PAYPAL"); }
inline QString paymentMethod(const QString& w) { return isPayPal(w) ? QStringLiteral("PAYPAL") : QStringLiteral("ALIPAY"); }
inline QString payeeCountry(const QString& w) { return isPayPal(w) ? QStringLiteral("US") : QStringLiteral("CN"); }
inline QString receiveCurrency(const QString& w) { return isPayPal(w) ? QStringLiteral("USD") : QStringLiteral("CNY"); }
} // namespace VisaRemittanceWallet

namespace VisaRemittanceNames {
/// A person's name on the remittance forms: Latin letters and spaces only (empty passes; emptiness
/// is the completeness rule's business).
bool isLetters(const QString& text);
} // namespace VisaRemittanceNames

/// The payer as the add-payer request sends it; texts are taken trimmed, "+" dropped from the code.
struct VisaRemittancePayerInput
{
    QString firstName, lastName, certType, certNumber, region, birthday, nationCode, mobile;

    VisaRemittancePayerInput normalised() const;
    /// Names (letters only), certificate type and number all present.
    bool isComplete() const;
    QJsonObject toAddPayerBody() const;
    friend bool operator==(const VisaRemittancePayerInput&, const VisaRemittancePayerInput&) = default;
};

struct VisaOutboundTransferStatusPageArgs
{
    std::optional<VisaOutboundOrderDetail> detail;
    /// Opened from the recent list: Back only closes the page.
    bool fromRecent = false;
};

Q_DECLARE_METATYPE(VisaOutboundOrderDetail)
Q_DECLARE_METATYPE(VisaOutboundTransferStatusPageArgs)

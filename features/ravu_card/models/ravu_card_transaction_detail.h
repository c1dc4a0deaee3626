#pragma once
// The detail of one card fund flow or card transaction, its status and the reasons a remittance
// fails, and the rows both detail pages show: a header, the common rows and the group of rows that
// the currency type, the kind and the card decide. A view without a record shows "-" throughout.
#include "features/ravu_card/models/ravu_card_models.h"

#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

enum class TransactionStatus { success, inProgress, failed };

namespace transaction_status {
/// 1 in progress, 3 failed, anything else success.
TransactionStatus fromCode(qint64 code);
QString icon(TransactionStatus status);
} // namespace transaction_status

namespace qv_remittance_error {
/// Exact, case-sensitive keys; anything else (the empty text too) is other.
QvRemittanceError fromKey(const QString& key);
QString key(QvRemittanceError error);
QString displayKey(QvRemittanceError error);
QString display(QvRemittanceError error);
} // namespace qv_remittance_error

struct ravuCardTransactionDetail
{
    QString transactionCardNumber;
    qint64 cardType = 0;
    QString orderNumber;
    QString orderNo;
    qint64 transactionType = 0;
    qint64 createdTime = 0;
    qint64 completionTime = 0;
    double sum = 0;
    qint64 side = 0;
    double amount = 0;
    QString fromCurrency, toCurrency;
    double fee = 0;
    double rate = 0;
    QString payeeName;
    qint64 payeeCard = 0;
    QString transactionSource;
    qint64 platformTransactionType = 0;
    QString platformTransactionStatus;
    qint64 statusCode = 0;
    double openCardAmount = 0;
    double firstRecharge = 0;
    QString remark;
    qint64 crossBoardType = 0;
    QString localCurrency;
    QString currency;
    QString localCurrencyAmt;
    QString transStatus;
    QString platformRemarks;
    bool online = false;
    bool pos = false;
    bool inCountry = false;
    QvRemittanceError failureReason = QvRemittanceError::qvRemittanceOther;
    /// Not read from the answer: 1 crypto, 2 fiat, as the page was opened.
    int currencyType = 0;

    static ravuCardTransactionDetail fromJson(const QJsonObject& json, int currencyType = 0);
    /// Every key but "failureReason".
    QJsonObject toJson() const;
    /// The same keys in the record's own order (a QJsonObject sorts them).
    OrderedJson toOrderedJson() const;

    TransactionStatus status() const { return transaction_status::fromCode(statusCode); }
    TransactionTypeEnum kind() const { return transaction_type::fromNumber(transactionType); }
    bool physical() const { return cardType == 1; }
};

/// One labelled value; feeHint adds the warning icon that explains the pre-authorisation fee.
struct DetailRow
{
    QString label;
    QString value;
    bool feeHint = false;
    friend bool operator==(const DetailRow&, const DetailRow&) = default;
};

/// A titled block of rows; every block after the first has a divider above it.
struct DetailSection
{
    QString title;
    QList<DetailRow> rows;
};

/// The detail page's header and rows; the rows reach QML as lists of {label, value, feeHint} and
/// {title, rows}.
struct DetailView
{
    Q_GADGET
    Q_PROPERTY(bool loaded MEMBER loaded)
    Q_PROPERTY(QString statusIcon MEMBER statusIcon)
    Q_PROPERTY(QString sign MEMBER sign)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QVariantList base READ baseRows)
    Q_PROPERTY(QVariantList groups READ groupRows)

public:
    bool loaded = false;
    QString statusIcon;
    QString sign;
    /// Empty when the kind shows no amount.
    QString amount;
    QString currency = QStringLiteral("-");
    QList<DetailRow> base;
    QList<DetailSection> groups;

    /// The labels of the rows of every group, in order (tests and the flow check read them).
    QStringList groupLabels() const;
    QString valueOf(const QString& label) const;
    QVariantList baseRows() const;
    QVariantList groupRows() const;
};

namespace ravu_card_detail {
/// The number's shortest text when it has more than two decimals, else exactly two; no grouping.
QString formatDecimal(double value);
/// The shortest text read as a decimal, cut to at most maxScale decimals (up: away from zero),
/// at least two, grouped by thousands.
QString formatD(double value, int maxScale, bool up);
/// The fund-record detail: header, base rows and the group the currency type and kind choose.
DetailView fundDetailView(const std::optional<ravuCardTransactionDetail>& detail, int currencyType);
/// The transaction-record detail; from "fund" titles the deposit group "Fund Details".
DetailView transactionDetailView(const std::optional<ravuCardTransactionDetail>& detail, const QString& from);
} // namespace ravu_card_detail

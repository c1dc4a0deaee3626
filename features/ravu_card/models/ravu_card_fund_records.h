#pragma once
// The card account's fund flows: the bill types of the crypto and fiat tabs, their filters, one
// record with the texts a list row shows, the page answer, and the list query each filter sends.
// Readers are lenient: missing or mistyped fields give 0, the empty text or an empty list.
#include "common/utils/date_util.h"
#include "common/widgets/pulltorefresh/page_number_paging.h"
#include "common/models/spot_bill.h"
#include "features/ravu_card/models/ravu_card_models.h"
#include "features/ravu_card/models/ravu_card_record_page.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace ravu_card_bill_type {
QString displayNameKey(ravuCardCryptoCurrencyBillType type);
QString displayNameKey(ravuCardFiatCurrencyBillType type);
QString displayName(ravuCardCryptoCurrencyBillType type);
QString displayName(ravuCardFiatCurrencyBillType type);
/// The tag colour: the same in both themes.
QColor displayColor(ravuCardCryptoCurrencyBillType type);
QColor displayColor(ravuCardFiatCurrencyBillType type);
/// "ravuCardCryptoCurrencyBillType.openCard".
QString toString(ravuCardCryptoCurrencyBillType type);
QString toString(ravuCardFiatCurrencyBillType type);
/// The filter sheet's order.
QList<ravuCardCryptoCurrencyBillType> cryptoValues();
QList<ravuCardFiatCurrencyBillType> fiatValues();
} // namespace ravu_card_bill_type

struct ravuCardCryptoCurrencyFilterParams
{
    std::optional<ravuCardCryptoCurrencyBillType> billType; // none: every type
    DateRange dateRange;
    friend bool operator==(const ravuCardCryptoCurrencyFilterParams&, const ravuCardCryptoCurrencyFilterParams&) = default;
};

struct ravuCardFiatCurrencyFilterParams
{
    std::optional<ravuCardFiatCurrencyBillType> billType;
    std::optional<RavuCardVisaCardType> cardType; // none: every card
    DateRange dateRange;
    friend bool operator==(const ravuCardFiatCurrencyFilterParams&, const ravuCardFiatCurrencyFilterParams&) = default;
};

/// One fund flow of either tab. The derived kinds and texts are worked out once, when it is read.
struct ravuCardFundRecord
{
    qint64 id = 0;
    QString cardType;
    QString transactionCardNumber;
    QString orderNumber;
    qint64 transactionType = 0;
    qint64 createdTime = 0;
    qint64 completionTime = 0;
    qint64 transactionTypeId = 0;
    qint64 updatedTime = 0;
    qint64 currencyType = 0;
    QString currency;
    QString amount;
    qint64 status = 0;
    qint64 side = 0;
    QString remark;

    ravuCardCryptoCurrencyBillType cryptoBillType = ravuCardCryptoCurrencyBillType::deposit;
    ravuCardFiatCurrencyBillType fiatBillType = ravuCardFiatCurrencyBillType::trade;
    fund_records::BizType transferFromType = fund_records::BizType::spot;
    fund_records::BizType transferToType = fund_records::BizType::spot;
    QString displayAmount = QStringLiteral("0.00");

    static ravuCardFundRecord fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// The same fifteen keys in the record's order.
    OrderedJson toOrderedJson() const;

    bool isCrypto() const { return currencyType == 1; }
    /// Local "yyyy/MM/dd HH:mm:ss" of the creation time.
    QString displayTime() const;
    QString displayBillType() const;
    QColor displayTypeColor() const;
    /// The list's amount: "-" before it unless the money came in.
    QString signedAmount() const { return side == 1 ? displayAmount : QStringLiteral("-") + displayAmount; }
    /// Transfers open nothing.
    bool opensDetail() const { return transactionType != 4; }
    /// The detail route's arguments; the currency type follows the tab the record was tapped on.
    QVariantMap detailArguments(int tabIndex) const;
    /// How a list row shows it.
    QVariantMap toVariant() const;
};

/// One page of fund flows.
using ravuCardFundRecordLists = ravuCardRecordPage<ravuCardFundRecord>;

namespace ravu_card_records {
/// The fund-flow list's query; bill and card type only when chosen.
/// The fund-flow query names in the order they go out (a name without a value is left out).
const QStringList& fundQueryOrder();
QVariantMap cryptoFundQuery(const ravuCardCryptoCurrencyFilterParams& filter, int pageNum, int pageSize);
QVariantMap fiatFundQuery(const ravuCardFiatCurrencyFilterParams& filter, int pageNum, int pageSize);
/// The shortest text that reads back as the number, without an exponent ("100", "0.1").
QString shortestText(double value);
/// Local epoch milliseconds as "yyyy/MM/dd HH:mm:ss".
QString dateTimeText(qint64 ms);
} // namespace ravu_card_records

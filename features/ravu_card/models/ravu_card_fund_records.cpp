/*
 * Turns a fund-flow object from the server into the record a list row shows, and a chosen filter
 * into the query that asks for such records. Reading fills the raw fields through one key table,
 * then derives both bill kinds, the two transfer accounts and the amount text; the display methods
 * later pick among these by currency type. Writing goes through the same table, so derived values
 * stay out of the JSON and are rebuilt by the next read. The two query builders share one base set
 * of parameters and add the optional ones.
 */
#include "features/ravu_card/models/ravu_card_fund_records.h"

#include "common/extensions/number_format_extension.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "l10n/lt_runtime.h"

#include <QDateTime>
#include <cmath>
#include <QLocale>

namespace {

const QColor kTeal(0x00, 0xAD, 0xCB);
const QColor kAmber(0xFF, 0xA2, 0x16);
const QColor kRed(0xEF, 0x45, 0x4A);

} // namespace

namespace ravu_card_bill_type {

QString displayNameKey(ravuCardCryptoCurrencyBillType type)
{
    // Deposit leaves the switch by break, so the last return also serves a number outside the
    // enum.
    switch (type) {
    case ravuCardCryptoCurrencyBillType::openCard: return QStringLiteral("ravu_card_crypto_currency_bill_type_open_card");
    case ravuCardCryptoCurrencyBillType::transfer: return QStringLiteral("ravu_card_crypto_currency_bill_type_transfer");
    case ravuCardCryptoCurrencyBillType::deposit: break;
    }
    return QStringLiteral("ravu_card_crypto_currency_bill_type_deposit");
}

QString displayNameKey(ravuCardFiatCurrencyBillType type)
{
    switch (type) {
    case ravuCardFiatCurrencyBillType::deposit: return QStringLiteral("ravu_card_fiat_currency_bill_type_deposit");
    case ravuCardFiatCurrencyBillType::remit: return QStringLiteral("ravu_card_fiat_currency_bill_type_remit");
    case ravuCardFiatCurrencyBillType::trade: break;
    }
    return QStringLiteral("ravu_card_fiat_currency_bill_type_trade");
}

QString displayName(ravuCardCryptoCurrencyBillType type)
{
    return LtRuntime::textByKey(displayNameKey(type));
}

QString displayName(ravuCardFiatCurrencyBillType type)
{
    return LtRuntime::textByKey(displayNameKey(type));
}

QColor displayColor(ravuCardCryptoCurrencyBillType type)
{
    // Opening a card shares teal with a deposit; only a transfer is amber.
    return type == ravuCardCryptoCurrencyBillType::transfer ? kAmber : kTeal;
}

QColor displayColor(ravuCardFiatCurrencyBillType type)
{
    switch (type) {
    case ravuCardFiatCurrencyBillType::deposit: return kTeal;
    case ravuCardFiatCurrencyBillType::remit: return kAmber;
    case ravuCardFiatCurrencyBillType::trade: break;
    }
    return kRed;
}

QString toString(ravuCardCryptoCurrencyBillType type)
{
    // Indexed by the enumerator's number, so the names must follow the enum's own order from 0. A
    // new enumerator needs its name here too, or the index runs past the array.
    static const char* const names[] = {"openCard", "transfer", "deposit"};
    return QStringLiteral("ravuCardCryptoCurrencyBillType.") + QLatin1String(names[int(type)]);
}

QString toString(ravuCardFiatCurrencyBillType type)
{
    static const char* const names[] = {"deposit", "remit", "trade"};
    return QStringLiteral("ravuCardFiatCurrencyBillType.") + QLatin1String(names[int(type)]);
}

QList<ravuCardCryptoCurrencyBillType> cryptoValues()
{
    // Listed by hand: a new bill type is not offered until it is added here.
    return {ravuCardCryptoCurrencyBillType::openCard, ravuCardCryptoCurrencyBillType::transfer,
            ravuCardCryptoCurrencyBillType::deposit};
}

QList<ravuCardFiatCurrencyBillType> fiatValues()
{
    return {ravuCardFiatCurrencyBillType::deposit, ravuCardFiatCurrencyBillType::remit, ravuCardFiatCurrencyBillType::trade};
}

} // namespace ravu_card_bill_type

namespace ravu_card_records {

qint64 pageCount(qint64 total, qint64 pageSize)
{
    // No rows means no pages, and the test also keeps a page size of 0 away from the division.
    if (pageSize <= 0 || total <= 0)
        return 0;
    // Rounds up so that a part-filled last page counts: 21 rows by 10 give 30 / 10 = 3, while 20
    // rows give 29 / 10 = 2.
    return (total + pageSize - 1) / pageSize;
}

namespace {
QVariantMap fundQuery(const QString& currencyType, const DateRange& range, int pageNum, int pageSize)
{
    // These five go out with either tab's query, whatever the filter holds. The map sorts by key,
    // so the order written here is lost; fundQueryOrder() keeps the sending order.
    return {{QStringLiteral("currencyTypeEnum"), currencyType},
            {QStringLiteral("startTime"), range.startTime},
            {QStringLiteral("endTime"), range.endTime},
            {QStringLiteral("pageNum"), pageNum},
            {QStringLiteral("pageSize"), pageSize}};
}
} // namespace

const QStringList& fundQueryOrder()
{
    // A parameter added to a query builder needs its name here as well. Sorted by key,
    // "cardTypeEnums" would come first, but here it is last.
    static const QStringList order{QStringLiteral("currencyTypeEnum"), QStringLiteral("startTime"), QStringLiteral("endTime"),
                                   QStringLiteral("pageNum"),          QStringLiteral("pageSize"),  QStringLiteral("transactionTypeEnum"),
                                   QStringLiteral("cardTypeEnums")};
    return order;
}

QVariantMap cryptoFundQuery(const ravuCardCryptoCurrencyFilterParams& filter, int pageNum, int pageSize)
{
    QVariantMap q = fundQuery(QStringLiteral("CRYPTO_CURRENCY"), filter.dateRange, pageNum, pageSize);
    // Without a chosen type the key is left out altogether, not sent empty.
    if (filter.billType)
        q.insert(QStringLiteral("transactionTypeEnum"), billTypeKey(*filter.billType));
    return q;
}

QVariantMap fiatFundQuery(const ravuCardFiatCurrencyFilterParams& filter, int pageNum, int pageSize)
{
    QVariantMap q = fundQuery(QStringLiteral("FIAT_CURRENCY"), filter.dateRange, pageNum, pageSize);
    if (filter.billType)
        q.insert(QStringLiteral("transactionTypeEnum"), billTypeKey(*filter.billType));
    // Only the fiat filter has a card type; it goes out as "VISA_H" or "VISA_K".
    if (filter.cardType)
        q.insert(QStringLiteral("cardTypeEnums"), ravu_card_type::serverKey(*filter.cardType));
    return q;
}

QString shortestText(double value)
{
    // Infinity and NaN have no decimal digits to show, so they become "0".
    if (!std::isfinite(value))
        return QStringLiteral("0");
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // Negative zero keeps its sign when formatted, and would otherwise show as "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString dateTimeText(qint64 ms)
{
    return dateTimeFormat.format(QDateTime::fromMSecsSinceEpoch(ms));
}

} // namespace ravu_card_records

namespace {

// One table serves fromJson(), toJson() and toOrderedJson(), so a field added here is read and
// written alike. The order of the entries is the order of the ordered output.
const json_record::Fields<ravuCardFundRecord> ravuCardFundRecordFields{
    json_record::looseInteger("id", &ravuCardFundRecord::id),
    json_record::looseString("cardType", &ravuCardFundRecord::cardType),
    json_record::looseString("transactionCardNumber", &ravuCardFundRecord::transactionCardNumber),
    json_record::looseString("orderNumber", &ravuCardFundRecord::orderNumber),
    json_record::looseInteger("transactionType", &ravuCardFundRecord::transactionType),
    json_record::looseInteger("createdTime", &ravuCardFundRecord::createdTime),
    json_record::looseInteger("completionTime", &ravuCardFundRecord::completionTime),
    json_record::looseInteger("transactionTypeId", &ravuCardFundRecord::transactionTypeId),
    json_record::looseInteger("updatedTime", &ravuCardFundRecord::updatedTime),
    json_record::looseInteger("currencyType", &ravuCardFundRecord::currencyType),
    json_record::looseString("currency", &ravuCardFundRecord::currency),
    json_record::looseString("amount", &ravuCardFundRecord::amount),
    json_record::looseInteger("status", &ravuCardFundRecord::status),
    json_record::looseInteger("side", &ravuCardFundRecord::side),
    json_record::looseString("remark", &ravuCardFundRecord::remark)};

} // namespace

ravuCardFundRecord ravuCardFundRecord::fromJson(const QJsonObject& j)
{
    ravuCardFundRecord r = ravuCardFundRecordFields.read(j);

    // Both kinds are set whatever the currency type, and displayBillType() later uses one of them.
    // Type 4 gives a crypto transfer and a fiat trade; type 2 gives a crypto deposit and a fiat
    // remittance. A missing type reads as 0, hence openCard and trade.
    r.cryptoBillType = r.transactionType == 0   ? ravuCardCryptoCurrencyBillType::openCard
                       : r.transactionType == 4 ? ravuCardCryptoCurrencyBillType::transfer
                                                : ravuCardCryptoCurrencyBillType::deposit;
    r.fiatBillType = r.transactionType == 1   ? ravuCardFiatCurrencyBillType::deposit
                     : r.transactionType == 2 ? ravuCardFiatCurrencyBillType::remit
                                              : ravuCardFiatCurrencyBillType::trade;
    // A transfer's remark holds its two accounts around a dash: "a-b" gives "a" as the source and
    // "b" as the target, and further parts are ignored. An empty remark still splits into one
    // empty part.
    const QStringList parts = r.remark.split(QLatin1Char('-'));
    r.transferFromType = fund_records::bizTypeFromString(parts.value(0));
    // Without a dash there is no target, which is passed on as none, not as an empty text.
    r.transferToType = fund_records::bizTypeFromString(parts.size() > 1 ? std::optional<QString>(parts.at(1)) : std::nullopt);
    // Worked out only here: changing amount afterwards leaves displayAmount, and so
    // signedAmount(), as it was.
    r.displayAmount = StringDecimalExtension::formatUp(r.amount, 2);
    return r;
}

QJsonObject ravuCardFundRecord::toJson() const
{
    return ravuCardFundRecordFields.write(*this);
}

OrderedJson ravuCardFundRecord::toOrderedJson() const
{
    return ravuCardFundRecordFields.writeOrdered(*this);
}

QString ravuCardFundRecord::displayTime() const
{
    return ravu_card_records::dateTimeText(createdTime);
}

QString ravuCardFundRecord::displayBillType() const
{
    if (!isCrypto())
        return ravu_card_bill_type::displayName(fiatBillType);
    if (cryptoBillType != ravuCardCryptoCurrencyBillType::transfer)
        return ravu_card_bill_type::displayName(cryptoBillType);
    // A transfer shows its route, source first, in place of a type name.
    return fund_records::getDisplayAccountName(transferFromType) + QStringLiteral(" > ")
           + fund_records::getDisplayAccountName(transferToType);
}

QColor ravuCardFundRecord::displayTypeColor() const
{
    return isCrypto() ? ravu_card_bill_type::displayColor(cryptoBillType) : ravu_card_bill_type::displayColor(fiatBillType);
}

QVariantMap ravuCardFundRecord::detailArguments(int tabIndex) const
{
    // Tab 0 gives 1, the number isCrypto() tests for, tab 1 gives 2 and another index gives 0. The
    // record's own currencyType is not consulted.
    return {{QStringLiteral("transactionType"), transactionType},
            {QStringLiteral("id"), id},
            {QStringLiteral("currencyType"), tabIndex == 0 ? 1 : tabIndex == 1 ? 2 : 0}};
}

QVariantMap ravuCardFundRecord::toVariant() const
{
    // Values are ready to show: the colour goes as text, so amber becomes "#ffa216", and an amount
    // of "12.30" with a side other than 1 becomes "-12.30".
    return {{QStringLiteral("id"), id},
            {QStringLiteral("currency"), currency},
            {QStringLiteral("amount"), signedAmount()},
            {QStringLiteral("time"), displayTime()},
            {QStringLiteral("tag"), displayBillType()},
            {QStringLiteral("tagColor"), displayTypeColor().name()},
            {QStringLiteral("opensDetail"), opensDetail()}};
}

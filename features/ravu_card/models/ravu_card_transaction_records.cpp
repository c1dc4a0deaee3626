/*
 * Reads card transactions and overview figures from JSON, writes them back and turns them into
 * screen text and query maps. One field table serves both reading and writing of a record, so the
 * directions cannot drift apart. The day chip lies outside that table: markDayChips sets it on a
 * page, and toVariant then hands it to the view along with texts built on demand. The query
 * helpers keep names and values apart, with the sending order in lists of their own.
 */
#include "features/ravu_card/models/ravu_card_transaction_records.h"

#include "common/extensions/number_format_extension.h"
#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"
#include "features/ravu_card/models/ravu_card_fund_records.h"

#include <QDateTime>
#include <QJsonArray>
#include <cmath>

namespace {

// At most 2 decimals, rounded away from zero, grouped, no forced decimals.
QString up2Natural(double magnitude)
{
    // Going through text lets the ceiling work on decimal digits. The double nearest 1.1 lies
    // slightly above it, and its exact expansion would be pushed up to 1.11.
    const Decimal d = Decimal::fromString(ravu_card_records::shortestText(magnitude));
    return DecimalNumberFormatExtension::format(d, 2, 0, true, RoundingMode::ceil);
}

// The plain number text: a whole number keeps one decimal place (100 reads 100.0).
QString plainNumber(double value)
{
    QString text = ravu_card_records::shortestText(value);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

namespace {

using Row = ravuCardTransactionRecord;
// The order of the entries is the order in which toOrderedJson writes the keys. dayChip has no
// entry, since it depends on the neighbouring record and not on the answer.
const json_record::Fields<Row> rowFields{
    json_record::looseString("cardNumber", &Row::cardNumber),
    json_record::looseInteger("id", &Row::id),
    json_record::looseInteger("cardType", &Row::cardTypeCode),
    json_record::custom("expenditure", &Row::expenditure, &::toDouble),
    json_record::looseInteger("transactionType", &Row::transactionType),
    json_record::custom("amount", &Row::amount, &::toDouble),
    json_record::looseString("currency", &Row::currency),
    json_record::looseInteger("status", &Row::status),
    json_record::looseInteger("time", &Row::time),
    json_record::looseInteger("side", &Row::side)};

} // namespace

ravuCardTransactionRecord ravuCardTransactionRecord::fromJson(const QJsonObject& j)
{
    return rowFields.read(j);
}

QJsonObject ravuCardTransactionRecord::toJson() const
{
    return rowFields.write(*this);
}

OrderedJson ravuCardTransactionRecord::toOrderedJson() const
{
    return rowFields.writeOrdered(*this);
}

QString ravuCardTransactionRecord::displayAmount() const
{
    const bool plain = kind() == TransactionTypeEnum::trade;
    // The sign comes from side, not from the amount. With currency USD and side 2, an amount of
    // 12.345 reads "-USD 12.345" for a trade and "-USD 12.35" for other kinds.
    return (side == 2 ? QStringLiteral("-") : QString()) + currency + QLatin1Char(' ')
           + (plain ? plainNumber(amount) : up2Natural(amount));
}

QString ravuCardTransactionRecord::day() const
{
    return dateFormatWithoutYear.format(QDateTime::fromMSecsSinceEpoch(time));
}

QVariantMap ravuCardTransactionRecord::detailArguments() const
{
    return {{QStringLiteral("transactionType"), transactionType}, {QStringLiteral("id"), id},
            {QStringLiteral("from"), QStringLiteral("transaction")}};
}

QVariantMap ravuCardTransactionRecord::toVariant() const
{
    // The chip is copied as it stands, so markDayChips has to run before the row is handed to the
    // view.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("dayChip"), dayChip},
            {QStringLiteral("kind"), transaction_type::displayName(kind())},
            {QStringLiteral("amount"), displayAmount()},
            {QStringLiteral("card"), ravu_card_type::displayName(cardType()) + QLatin1Char(' ') + lastFourDigitsOfCard()},
            {QStringLiteral("time"), timeFormat.format(QDateTime::fromMSecsSinceEpoch(time))},
            {QStringLiteral("opensDetail"), opensDetail()}};
}

CardOverview CardOverview::fromJson(const QJsonObject& j)
{
    // The values are matched by position to the fields of CardOverview. The first three are all
    // doubles, so swapping two would still compile and show wrong figures.
    return {asDouble(j, QStringLiteral("income")), asDouble(j, QStringLiteral("expenditure")),
            asDouble(j, QStringLiteral("balance")), asString(j, QStringLiteral("currency"))};
}

QJsonObject CardOverview::toJson() const
{
    return {{"income", income}, {"expenditure", expenditure}, {"balance", balance}, {"currency", currency}};
}

OrderedJson CardOverview::toOrderedJson() const
{
    // QJsonObject sorts its keys, so the fixed order needs this separate form.
    OrderedJson o = OrderedJson::object();
    o["income"] = income;
    o["expenditure"] = expenditure;
    o["balance"] = balance;
    o["currency"] = currency.toStdString();
    return o;
}

QString CardOverview::display(double value) const
{
    // The ceiling is taken on the magnitude, so negative figures also grow away from zero: -1.231
    // in USD reads "-USD 1.24".
    return (value < 0 ? QStringLiteral("-") : QString()) + currency + QLatin1Char(' ') + up2Natural(std::abs(value));
}

namespace ravu_card_transactions {

void markDayChips(QList<ravuCardTransactionRecord>& page, const ravuCardTransactionRecord* previous)
{
    QString last = previous ? previous->day() : QString();
    for (ravuCardTransactionRecord& r : page) {
        const QString day = r.day();
        // After a previous record of 03/02, days 03/02, 03/01, 03/01 get the chips "", "03/01",
        // "". Writing the empty text also clears a chip left from an earlier marking.
        r.dayChip = day != last ? day : QString();
        last = day;
    }
}

QList<RavuCardCardItem> issuedCards(const QList<RavuCardCardItem>& cards)
{
    QList<RavuCardCardItem> out;
    for (const RavuCardCardItem& c : cards)
        if (c.cardStatus() == ravuCardStatus::issued)
            out.append(c);
    return out;
}

int preferredCardIndex(const QList<RavuCardCardItem>& cards)
{
    for (int i = 0; i < cards.size(); ++i)
        if (cards.at(i).cardType() == RavuCardVisaCardType::physical)
            return i;
    return cards.isEmpty() ? -1 : 0;
}

const QStringList& recordsQueryOrder()
{
    // QVariantMap iterates in key order, so the sending order cannot be read from the query map
    // itself.
    static const QStringList order{QStringLiteral("pageNum"), QStringLiteral("pageSize"), QStringLiteral("startTime"),
                                   QStringLiteral("endTime"), QStringLiteral("id")};
    return order;
}

const QStringList& overviewQueryOrder()
{
    static const QStringList order{QStringLiteral("cardTypeEnums"), QStringLiteral("id"), QStringLiteral("endTime"),
                                   QStringLiteral("startTime")};
    return order;
}

QVariantMap recordsQuery(qint64 id, const DateRange& range, int pageNum, int pageSize)
{
    QVariantMap q{{QStringLiteral("pageNum"), pageNum}, {QStringLiteral("pageSize"), pageSize}};
    // A bound below 1 means none and its key is left out, so a range of 0 to 0 sends just the
    // paging keys and possibly the id.
    if (range.startTime >= 1)
        q.insert(QStringLiteral("startTime"), range.startTime);
    if (range.endTime >= 1)
        q.insert(QStringLiteral("endTime"), range.endTime);
    if (id >= 1)
        q.insert(QStringLiteral("id"), id);
    return q;
}

QVariantMap overviewQuery(RavuCardVisaCardType type, qint64 id, const DateRange& range)
{
    // Unlike recordsQuery, both ends go out here even when they are 0.
    QVariantMap q{{QStringLiteral("cardTypeEnums"), ravu_card_type::serverKey(type)},
                  {QStringLiteral("startTime"), range.startTime},
                  {QStringLiteral("endTime"), range.endTime}};
    if (id >= 1)
        q.insert(QStringLiteral("id"), id);
    return q;
}

QString dateChipText(const DateRange& range)
{
    return dateFormat.format(QDateTime::fromMSecsSinceEpoch(range.startTime)) + QStringLiteral(" - ")
           + dateFormat.format(QDateTime::fromMSecsSinceEpoch(range.endTime));
}

} // namespace ravu_card_transactions

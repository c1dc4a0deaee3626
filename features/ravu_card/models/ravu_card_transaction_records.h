#pragma once
// The card's transactions: one record with its amount text and day chip, the page answer, the
// card's figures for a range, the issued cards a user may pick from and the queries of both calls.
#include "common/utils/date_util.h"
#include "common/widgets/pulltorefresh/page_number_paging.h"
#include "features/ravu_card/models/ravu_card_models.h"
#include "features/ravu_card/models/ravu_card_record_page.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

struct ravuCardTransactionRecord
{
    QString cardNumber;
    qint64 cardTypeCode = 0;
    qint64 id = 0;
    double expenditure = 0;
    qint64 transactionType = 0;
    double amount = 0;
    QString currency;
    qint64 status = 0;
    qint64 time = 0;
    qint64 side = 0;
    /// "MM/dd" when the row starts a day, else empty; set when the page is appended.
    QString dayChip;

    static ravuCardTransactionRecord fromJson(const QJsonObject& json);
    /// The ten keys in their order.
    QJsonObject toJson() const;
    /// The ten keys in the record's order.
    OrderedJson toOrderedJson() const;

    RavuCardVisaCardType cardType() const { return ravu_card_type::fromCode(cardTypeCode); }
    TransactionTypeEnum kind() const { return transaction_type::fromNumber(transactionType); }
    QString lastFourDigitsOfCard() const { return cardNumber.right(4); }
    QString displayAmount() const;
    /// Local "MM/dd" of the time.
    QString day() const;
    bool opensDetail() const { return transactionType != 4; }
    QVariantMap detailArguments() const;
    QVariantMap toVariant() const;
};

using ravuCardTransactionRecordPaging = ravuCardRecordPage<ravuCardTransactionRecord>;

struct CardOverview
{
    double income = 0;
    double expenditure = 0;
    double balance = 0;
    QString currency;

    static CardOverview fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// "income", "expenditure", "balance", "currency", in that order.
    OrderedJson toOrderedJson() const;

    QString incomeDisplay() const { return display(income); }
    QString expenditureDisplay() const { return display(expenditure); }
    QString balanceDisplay() const { return display(balance); }
    /// "-" for a negative figure, the currency, a blank, the magnitude rounded up to 2 decimals.
    QString display(double value) const;
};

namespace ravu_card_transactions {
/// Sets each record's day chip: the first of the list (no previous) and each whose day differs
/// from the one before. Only the appended records are looked at.
void markDayChips(QList<ravuCardTransactionRecord>& page, const ravuCardTransactionRecord* previous);
/// The issued cards, in order.
QList<RavuCardCardItem> issuedCards(const QList<RavuCardCardItem>& cards);
/// The first physical card, else the first card; -1 for none.
int preferredCardIndex(const QList<RavuCardCardItem>& cards);
/// "pageNum", "pageSize"; "startTime", "endTime" and "id" only when 1 or more.
/// The query names of the transaction page and the overview in the order they go out.
const QStringList& recordsQueryOrder();
const QStringList& overviewQueryOrder();
QVariantMap recordsQuery(qint64 id, const DateRange& range, int pageNum, int pageSize);
/// "cardTypeEnums", "id" only when 1 or more, both ends of the range.
QVariantMap overviewQuery(RavuCardVisaCardType type, qint64 id, const DateRange& range);
/// "2024/03/01 - 2024/03/31".
QString dateChipText(const DateRange& range);
} // namespace ravu_card_transactions

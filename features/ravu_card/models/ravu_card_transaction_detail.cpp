/*
 * Turns a card record's JSON answer into a plain record, and that record into the header and
 * labelled rows of the two detail pages. Values flow one way: fromJson fills the fields, and the
 * view builders choose rows by kind, card type and status and format every value as text.
 * DetailView then hands those rows on as variant lists. The small helpers fix how a missing value,
 * a sign, a rate or a rounded amount looks, so both pages agree. Both builders accept an absent
 * record and then return only the base rows, with "-" as each value.
 */
#include "features/ravu_card/models/ravu_card_transaction_detail.h"

#include "common/extensions/number_format_extension.h"
#include "common/utils/safe_convert.h"
#include "common/utils/validate_util.h"
#include "features/ravu_card/models/ravu_card_fund_records.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"

#include <QVariantList>

namespace {

// Only the empty text becomes "-"; a text of blanks is kept as it is.
QString orDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString yesNo(bool value)
{
    return lt(value ? "yes" : "no");
}

// A card number of "0" counts as no number, just like the empty text, so neither reaches the card
// formatter.
QString cardNumberText(const QString& number)
{
    if (number.isEmpty() || number == QLatin1String("0"))
        return QStringLiteral("-");
    return ValidateUtil::cardNumberFormat(number);
}

// A transfer takes its own text here instead of the one transaction_type gives; the other kinds
// use the shared name.
QString kindText(TransactionTypeEnum kind)
{
    return kind == TransactionTypeEnum::transfer ? lt("transfer") : transaction_type::displayName(kind);
}

DetailRow tradeKindRow(const ravuCardTransactionDetail& d)
{
    // The platform's trade code gives the row its text and also decides the hint: only
    // virtualCardServiceFee sets feeHint, so a consumption or refund row carries no icon.
    const TransactionTradeEnum trade = transaction_trade::fromCode(d.platformTransactionType);
    return {lt("ravu_card_transaction_trade_type"), transaction_trade::display(trade),
            trade == TransactionTradeEnum::virtualCardServiceFee};
}

// "1 HKD ≈ 7.780000 USD".
QString rateText(const ravuCardTransactionDetail& d)
{
    // The rate is how much of toCurrency one unit of fromCurrency gives. It is cut downwards at
    // six decimals, so 0.12820512 shows as 0.128205.
    return QStringLiteral("1 ") + d.fromCurrency + QStringLiteral(" \u2248 ") + ravu_card_detail::formatD(d.rate, 6, false)
           + QLatin1Char(' ') + d.toCurrency;
}

QString localAmountText(const ravuCardTransactionDetail& d)
{
    // This amount arrives as text, not as a number, so it is trimmed and parsed first. Text that
    // is no number gives a bare "-" without a currency.
    const std::optional<Decimal> amount = Decimal::parse(d.localCurrencyAmt.trimmed());
    if (!amount)
        return QStringLiteral("-");
    // Exactly two decimals, rounded down: "1234.567" with currency EUR shows as "1,234.56 EUR". A
    // missing currency alone leaves the amount and puts "-" in its place.
    return DecimalNumberFormatExtension::format(*amount, 2, 2, true, RoundingMode::floor) + QLatin1Char(' ')
           + orDash(d.localCurrency);
}

// Side 1 is a plus and side 2 a minus, each with its trailing blank, because the amount is a
// separate field and carries no sign of its own from here. Any other side, including the 0 of a
// missing key, has no sign.
QString signOf(qint64 side, bool spaced)
{
    // The fund detail keeps a blank where there is no sign; the transaction detail shows nothing.
    if (side == 1)
        return QStringLiteral("+ ");
    if (side == 2)
        return QStringLiteral("- ");
    return spaced ? QStringLiteral(" ") : QString();
}

DetailSection otherInfo(QList<DetailRow> rows)
{
    return {lt("ravu_apply_progress_other_info"), std::move(rows)};
}

} // namespace

namespace transaction_status {
TransactionStatus fromCode(qint64 code)
{
    // A missing status reads as 0 and therefore counts as success, not as in progress.
    return code == 1 ? TransactionStatus::inProgress : code == 3 ? TransactionStatus::failed : TransactionStatus::success;
}
QString icon(TransactionStatus status)
{
    switch (status) {
    case TransactionStatus::inProgress: return QStringLiteral("assets/images/ravu_card/ic_ravu_transaction_status_progress.svg");
    case TransactionStatus::failed: return QStringLiteral("assets/images/ravu_card/ic_ravu_transaction_status_faild.svg");
    // Success leaves the switch and shares the final return, so the function yields an icon for
    // any value. Without a default label the compiler can still warn when a new status is not
    // handled.
    case TransactionStatus::success: break;
    }
    return QStringLiteral("assets/images/ravu_card/ic_ravu_transaction_status_success.svg");
}
} // namespace transaction_status

namespace qv_remittance_error {
namespace {
// One remittance failure: its enumerator, the key the server sends and the key of the text shown
// to the user.
struct Entry
{
    QvRemittanceError error;
    const char* key;
    const char* text;
};
// The three lookups below all search this table, so a new reason needs just one entry here.
// qvRemittanceOther has no entry on purpose: each lookup returns its "other" value when the loop
// finds nothing.
const Entry kEntries[] = {
    {QvRemittanceError::qvRemittanceNameNotMatch, "ravu_PAYEE_NAME_NOT_MATCH", "ravu_transaction_failed_reason_payee_name_not_match"},
    {QvRemittanceError::qvRemittancePictureMissing, "ravu_PAYEE_PICTURE_MISSING", "ravu_transaction_failed_reason_payee_picture_missing"},
    {QvRemittanceError::qvRemittanceUnsupportedCard, "ravu_PAYEE_UNSUPPORTED_CARD", "ravu_transaction_failed_reason_payee_unsupported_card"},
    {QvRemittanceError::qvRemittanceWeekendTransferClosed, "ravu_PAYEE_WEEKEND_TRANSFER_CLOSED",
     "ravu_transaction_failed_reason_payee_weekend_transfer_closed"},
    {QvRemittanceError::qvRemittanceInvalidPhoneNumber, "ravu_PAYEE_INVALID_PHONE_NUMBER",
     "ravu_transaction_failed_reason_payee_invalid_phone_number"},
};
} // namespace

QvRemittanceError fromKey(const QString& key)
{
    for (const Entry& e : kEntries)
        if (key == QLatin1String(e.key))
            return e.error;
    return QvRemittanceError::qvRemittanceOther;
}
QString key(QvRemittanceError error)
{
    for (const Entry& e : kEntries)
        if (e.error == error)
            return QLatin1String(e.key);
    return QStringLiteral("ravu_PAYEE_OTHER");
}
QString displayKey(QvRemittanceError error)
{
    for (const Entry& e : kEntries)
        if (e.error == error)
            return QLatin1String(e.text);
    return QStringLiteral("ravu_transaction_failed_reason_payee_other");
}
// Goes from the error to its text key and only then to the text, so an unlisted error still gets
// the general reason.
QString display(QvRemittanceError error)
{
    return LtRuntime::textByKey(displayKey(error));
}
} // namespace qv_remittance_error

// Reads each key on its own, so one missing or mistyped value leaves the others intact. A new
// field must be added here, in toJson and in the key list of toOrderedJson.
ravuCardTransactionDetail ravuCardTransactionDetail::fromJson(const QJsonObject& j, int currencyType)
{
    ravuCardTransactionDetail d;
    d.transactionCardNumber = asString(j, QStringLiteral("transactionCardNumber"));
    d.cardType = asInt(j, QStringLiteral("cardType"));
    d.orderNumber = asString(j, QStringLiteral("orderNumber"));
    d.orderNo = asString(j, QStringLiteral("orderNo"));
    d.transactionType = asInt(j, QStringLiteral("transactionType"));
    d.createdTime = asInt(j, QStringLiteral("createdTime"));
    d.completionTime = asInt(j, QStringLiteral("completionTime"));
    d.sum = asDouble(j, QStringLiteral("sum"));
    d.side = asInt(j, QStringLiteral("side"));
    d.amount = asDouble(j, QStringLiteral("amount"));
    d.fromCurrency = asString(j, QStringLiteral("fromCurrency"));
    d.toCurrency = asString(j, QStringLiteral("toCurrency"));
    d.fee = asDouble(j, QStringLiteral("fee"));
    d.rate = asDouble(j, QStringLiteral("rate"));
    d.payeeName = asString(j, QStringLiteral("payeeName"));
    d.payeeCard = asInt(j, QStringLiteral("payeeCard"));
    d.transactionSource = asString(j, QStringLiteral("transactionSource"));
    d.platformTransactionType = asInt(j, QStringLiteral("platformTransactionType"));
    d.platformTransactionStatus = asString(j, QStringLiteral("platformTransactionStatus"));
    // The key is "status" but the field is statusCode, since status() is the method that turns the
    // code into the enumeration.
    d.statusCode = asInt(j, QStringLiteral("status"));
    d.openCardAmount = asDouble(j, QStringLiteral("openCardAmount"));
    d.firstRecharge = asDouble(j, QStringLiteral("firstRecharge"));
    d.remark = asString(j, QStringLiteral("remark"));
    d.crossBoardType = asInt(j, QStringLiteral("crossBoardType"));
    d.localCurrency = asString(j, QStringLiteral("localCurrency"));
    d.currency = asString(j, QStringLiteral("currency"));
    d.localCurrencyAmt = asString(j, QStringLiteral("localCurrencyAmt"));
    d.transStatus = asString(j, QStringLiteral("transStatus"));
    d.platformRemarks = asString(j, QStringLiteral("platformRemarks"));
    d.online = asBool(j, QStringLiteral("online"));
    d.pos = asBool(j, QStringLiteral("pos"));
    d.inCountry = asBool(j, QStringLiteral("inCountry"));
    // The reason is stored as an enumerator, not as the server's text. A record without the key
    // gets qvRemittanceOther, which matters only where a failed remittance shows its reason.
    d.failureReason = qv_remittance_error::fromKey(asString(j, QStringLiteral("failureReason")));
    // Comes from the caller and not from the answer; toJson does not write it, so reading a
    // written record back needs the argument again.
    d.currencyType = currencyType;
    return d;
}

QJsonObject ravuCardTransactionDetail::toJson() const
{
    return {{"transactionCardNumber", transactionCardNumber}, {"cardType", cardType}, {"orderNumber", orderNumber},
            {"orderNo", orderNo}, {"transactionType", transactionType}, {"createdTime", createdTime},
            {"completionTime", completionTime}, {"sum", sum}, {"side", side}, {"amount", amount},
            {"fromCurrency", fromCurrency}, {"toCurrency", toCurrency}, {"fee", fee}, {"rate", rate},
            {"payeeName", payeeName}, {"payeeCard", payeeCard}, {"transactionSource", transactionSource},
            {"platformTransactionType", platformTransactionType}, {"platformTransactionStatus", platformTransactionStatus},
            {"status", statusCode}, {"openCardAmount", openCardAmount}, {"firstRecharge", firstRecharge},
            {"remark", remark}, {"crossBoardType", crossBoardType}, {"localCurrency", localCurrency},
            {"currency", currency}, {"localCurrencyAmt", localCurrencyAmt}, {"transStatus", transStatus},
            {"platformRemarks", platformRemarks}, {"online", online}, {"pos", pos}, {"inCountry", inCountry}};
}

OrderedJson ravuCardTransactionDetail::toOrderedJson() const
{
    // These names must match the keys of toJson exactly. A key that is written there but not
    // listed here is silently left out of the ordered output.
    static const char* const order[] = {
        "transactionCardNumber",
        "cardType",
        "orderNumber",
        "orderNo",
        "transactionType",
        "createdTime",
        "completionTime",
        "sum",
        "side",
        "amount",
        "fromCurrency",
        "toCurrency",
        "fee",
        "rate",
        "payeeName",
        "payeeCard",
        "transactionSource",
        "platformTransactionType",
        "platformTransactionStatus",
        "status",
        "openCardAmount",
        "firstRecharge",
        "remark",
        "crossBoardType",
        "localCurrency",
        "currency",
        "localCurrencyAmt",
        "transStatus",
        "platformRemarks",
        "online",
        "pos",
        "inCountry"};
    // The values are taken from toJson so that field access stays in one place; this function adds
    // only the order. The leading :: in the loop is needed because the member's own name hides the
    // free toOrderedJson function.
    const QJsonObject all = toJson();
    OrderedJson out = OrderedJson::object();
    for (const char* key : order)
        out[key] = ::toOrderedJson(all.value(QLatin1String(key)));
    return out;
}

QStringList DetailView::groupLabels() const
{
    QStringList out;
    for (const DetailSection& s : groups)
        for (const DetailRow& r : s.rows)
            out << r.label;
    return out;
}

// Labels are compared as displayed, so the caller must pass the translated text and not its key.
// Base rows are searched before the groups and the first match wins. An unknown label gives the
// empty text, the same as a row whose value is empty.
QString DetailView::valueOf(const QString& label) const
{
    for (const DetailRow& r : base)
        if (r.label == label)
            return r.value;
    for (const DetailSection& s : groups)
        for (const DetailRow& r : s.rows)
            if (r.label == label)
                return r.value;
    return {};
}

namespace {
// The map keys are the names the QML side reads, so renaming one here breaks the page without a
// compile error.
QVariantList detailRowsAsVariant(const QList<DetailRow>& rows)
{
    QVariantList out;
    for (const DetailRow& r : rows)
        out.append(QVariantMap{{"label", r.label}, {"value", r.value}, {"feeHint", r.feeHint}});
    return out;
}
} // namespace

QVariantList DetailView::baseRows() const
{
    return detailRowsAsVariant(base);
}

QVariantList DetailView::groupRows() const
{
    QVariantList sections;
    for (const DetailSection& s : groups)
        sections.append(QVariantMap{{"title", s.title}, {"rows", detailRowsAsVariant(s.rows)}});
    return sections;
}

namespace ravu_card_detail {

QString formatDecimal(double value)
{
    // Counts the characters behind the point in the shortest text. 12.345 has three and is
    // returned unchanged, so no digit is lost; 12.5 has one and becomes "12.50"; 100 has no point
    // and becomes "100.00".
    const QString text = ravu_card_records::shortestText(value);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0 && text.size() - point - 1 > 2)
        return text;
    return QString::number(value, 'f', 2);
}

QString formatD(double value, int maxScale, bool up)
{
    // Goes through the shortest text because a double such as 0.1 is stored slightly above its
    // written value. Rounding the stored value up would give 0.11, while rounding the text "0.1"
    // gives 0.10.
    const Decimal d = Decimal::fromString(ravu_card_records::shortestText(value));
    return DecimalNumberFormatExtension::format(d, maxScale, 2, true, up ? RoundingMode::ceil : RoundingMode::floor);
}

namespace {

// Rows of a top-up. The cost and the fee round up and the arriving amount rounds down, so a cost
// of 10.001 shows as 10.01 and an arrival of 9.999 as 9.99. The cost is in fromCurrency, while the
// arrival and the fee are in toCurrency.
QList<DetailRow> depositRows(const ravuCardTransactionDetail& d)
{
    return {{lt("ravu_transaction_recharge_total_cost"), formatD(d.sum, 2, true) + QLatin1Char(' ') + d.fromCurrency},
            {lt("deposit_arrival"), formatD(d.amount, 2, false) + QLatin1Char(' ') + d.toCurrency},
            {lt("finance_bill_fee"), formatD(d.fee, 2, true) + QLatin1Char(' ') + d.toCurrency},
            {lt("exchange_rate"), rateText(d)}};
}

// Unlike a deposit, a remittance shows its fee in fromCurrency and rounds the received amount up
// as well.
QList<DetailRow> remittanceRows(const ravuCardTransactionDetail& d)
{
    return {{lt("ravu_transaction_total_cost"), formatD(d.sum, 2, true) + QLatin1Char(' ') + d.fromCurrency},
            {lt("ravu_transaction_total_received"), formatD(d.amount, 2, true) + QLatin1Char(' ') + d.toCurrency},
            {lt("finance_bill_fee"), formatD(d.fee, 2, true) + QLatin1Char(' ') + d.fromCurrency},
            {lt("exchange_rate"), rateText(d)}};
}

DetailRow failureRow(const ravuCardTransactionDetail& d)
{
    return {lt("cause_failure"), qv_remittance_error::display(d.failureReason)};
}

QList<DetailRow> physicalFlags(const ravuCardTransactionDetail& d)
{
    // The source is compared as text, and just these two values count as a cash machine; a missing
    // source gives "no".
    const bool atm = d.transactionSource == QLatin1String("3") || d.transactionSource == QLatin1String("4");
    return {{lt("ravu_transaction_is_online"), yesNo(d.online)},
            {lt("ravu_transaction_is_atm"), yesNo(atm)},
            {lt("ravu_transaction_is_pos"), yesNo(d.pos)},
            {lt("ravu_transaction_is_current_country"), yesNo(d.inCountry)}};
}

DetailRow tradeAmountRow(const ravuCardTransactionDetail& d)
{
    // Uses formatDecimal, so nothing is rounded or grouped: 1234.5 shows as "1234.50" and 0.125
    // stays "0.125".
    return {lt("ravu_transaction_amount"), formatDecimal(d.sum) + QLatin1Char(' ') + d.currency};
}

// A time of 0, which a missing key also gives, means there is nothing to show, so it becomes "-"
// instead of a date.
QString timeOrDash(qint64 ms)
{
    return ms == 0 ? QStringLiteral("-") : ravu_card_records::dateTimeText(ms);
}

// Fills the header for both pages. Without a record it returns early, leaving the icon and sign
// empty. With a record but no amount, the amount becomes the empty text, which differs from the
// "-" of a missing record.
void fillHeader(DetailView& v, const std::optional<ravuCardTransactionDetail>& d, std::optional<double> amount, bool spacedSign)
{
    v.loaded = d.has_value();
    if (!d) {
        v.amount = QStringLiteral("-");
        v.currency = QStringLiteral("-");
        return;
    }
    v.statusIcon = transaction_status::icon(d->status());
    v.sign = signOf(d->side, spacedSign);
    v.amount = amount ? formatD(*amount, 2, false) : QString();
    v.currency = d->currency;
}

DetailRow cardTypeRow(const std::optional<ravuCardTransactionDetail>& d)
{
    // The record is tested first because a default code of 0 would otherwise be named as a virtual
    // card.
    return {lt("ravu_card_type"),
            d ? ravu_card_type::displayName(ravu_card_type::fromCode(d->cardType)) : QStringLiteral("-")};
}

} // namespace

DetailView fundDetailView(const std::optional<ravuCardTransactionDetail>& d, int currencyType)
{
    DetailView v;
    // The card issue kind is only a placeholder when there is no record; each later use of the
    // kind is guarded by the record.
    const TransactionTypeEnum kind = d ? d->kind() : TransactionTypeEnum::cardIssue;
    std::optional<double> amount;
    // The currency type picks the side of a top-up to show. With a sum of 100 paid and an amount
    // of 98 received, type 1 shows 100.00 and type 2 shows 98.00. A combination not listed, such
    // as a remittance under type 1, leaves the amount unset.
    if (d && currencyType == 1) {
        if (kind == TransactionTypeEnum::transfer || kind == TransactionTypeEnum::cardIssue)
            amount = d->amount;
        else if (kind == TransactionTypeEnum::recharge)
            amount = d->sum;
    } else if (d && currencyType == 2) {
        if (kind == TransactionTypeEnum::remittance || kind == TransactionTypeEnum::trade)
            amount = d->sum;
        else if (kind == TransactionTypeEnum::recharge)
            amount = d->amount;
    }
    fillHeader(v, d, amount, true);

    const QString dash = QStringLiteral("-");
    v.base = {cardTypeRow(d),
              {lt("ravu_apply_progress_card_num"), d ? cardNumberText(d->transactionCardNumber) : dash},
              {lt("ravu_apply_progress_order_num"), d ? orDash(d->orderNumber) : dash},
              {lt("ravu_card_bill_type"), d ? kindText(kind) : dash}};
    // Only a trade has this extra row, and it must be added before the two times to stay next to
    // the bill type.
    if (d && kind == TransactionTypeEnum::trade)
        v.base.append(tradeKindRow(*d));
    v.base.append({lt("ravu_apply_progress_create_time"), d ? ravu_card_records::dateTimeText(d->createdTime) : dash});
    v.base.append({lt("ravu_apply_progress_finish_time"), d ? timeOrDash(d->completionTime) : dash});
    if (!d)
        return v;

    const QString fund = lt("ravu_card_transaction_fund");
    // The groups follow the same two currency types as the header amount. A transfer gets a titled
    // block without rows, and a combination not handled here gets no block at all.
    if (currencyType == 1) {
        if (kind == TransactionTypeEnum::transfer)
            v.groups = {{fund, {}}};
        else if (kind == TransactionTypeEnum::cardIssue)
            v.groups = {{fund, {{lt("finance_bill_fee"), formatDecimal(d->amount) + QLatin1Char(' ') + d->currency}}}};
        else if (kind == TransactionTypeEnum::recharge)
            v.groups = {{fund, depositRows(*d)}};
    } else if (currencyType == 2) {
        if (kind == TransactionTypeEnum::recharge) {
            v.groups = {{fund, depositRows(*d)}};
        } else if (kind == TransactionTypeEnum::remittance) {
            QList<DetailRow> rows = remittanceRows(*d);
            // The reason is shown only for a failed remittance, because the stored reason is
            // qvRemittanceOther even when nothing went wrong.
            if (d->status() == TransactionStatus::failed)
                rows.append(failureRow(*d));
            v.groups = {{fund, rows}};
        } else if (kind == TransactionTypeEnum::trade && d->physical()) {
            // A physical card's trade lists how and where the card was used, and its second block
            // also names the platform order.
            QList<DetailRow> rows{tradeAmountRow(*d), {lt("ravu_transaction_currency"), d->currency}};
            rows.append(physicalFlags(*d));
            v.groups = {{fund, rows},
                        otherInfo({{lt("ravu_apply_progress_platform_order_num"), orDash(d->orderNo)},
                                   {lt("ravu_transaction_remark"), orDash(d->platformRemarks)}})};
        } else if (kind == TransactionTypeEnum::trade) {
            // A trade on any other card shows the local currency amount instead of the usage
            // flags.
            v.groups = {{fund,
                         {tradeAmountRow(*d),
                          {lt("ravu_transaction_currency"), d->currency},
                          {lt("ravu_card_transaction_local_currency_amount"), localAmountText(*d)},
                          {lt("ravu_card_transaction_local_currency"), orDash(d->localCurrency)}}},
                        otherInfo({{lt("ravu_transaction_remark"), orDash(d->platformRemarks)}})};
        }
    }
    return v;
}

DetailView transactionDetailView(const std::optional<ravuCardTransactionDetail>& d, const QString& from)
{
    DetailView v;
    const TransactionTypeEnum kind = d ? d->kind() : TransactionTypeEnum::cardIssue;
    // Every kind has a header amount on this page: a top-up shows what arrived on the card, and
    // all other kinds show the sum. The final false leaves out the blank that the fund page puts
    // where there is no sign.
    fillHeader(v, d, d ? std::optional<double>(kind == TransactionTypeEnum::recharge ? d->amount : d->sum) : std::nullopt, false);

    const QString dash = QStringLiteral("-");
    v.base = {cardTypeRow(d),
              {lt("ravu_apply_progress_card_num"), d ? cardNumberText(d->transactionCardNumber) : dash},
              {lt("ravu_apply_progress_order_num"), d ? orDash(d->orderNumber) : dash},
              {lt("ravu_card_fiat_currency_bill_type_trade"), d ? kindText(kind) : dash},
              {lt("ravu_apply_progress_create_time"), d ? ravu_card_records::dateTimeText(d->createdTime) : dash},
              {lt("ravu_apply_progress_finish_time"), d ? timeOrDash(d->completionTime) : dash}};
    if (!d)
        return v;

    const QString info = lt("ravu_apply_progress_transfer_info");
    // Built once here, since several kinds below end with the same rows in their second block.
    const DetailRow platformOrder{lt("ravu_apply_progress_platform_order_num"), orDash(d->orderNo)};
    const DetailRow remarks{lt("ravu_transaction_remark"), orDash(d->platformRemarks)};
    switch (kind) {
    case TransactionTypeEnum::cardIssue: {
        QList<DetailRow> rows{{lt("ravu_card_transaction_open_card_amount"),
                               formatDecimal(d->openCardAmount) + QLatin1Char(' ') + d->currency}};
        // Only a card that is not physical shows a first top-up; the row sits between the opening
        // amount and the fee.
        if (!d->physical())
            rows.append({lt("ravu_card_transaction_first_recharge"), formatDecimal(d->firstRecharge) + QLatin1Char(' ') + d->currency});
        rows.append({lt("finance_bill_fee"), formatDecimal(d->fee) + QLatin1Char(' ') + d->currency});
        v.groups = {{info, rows}};
        break;
    }
    case TransactionTypeEnum::recharge:
        // The argument changes nothing but this block's title; the rows are the same from either
        // entry.
        v.groups = {{from == QLatin1String("fund") ? lt("ravu_card_transaction_fund") : info, depositRows(*d)},
                    otherInfo({platformOrder})};
        break;
    case TransactionTypeEnum::remittance: {
        QList<DetailRow> rows = remittanceRows(*d);
        rows.append({lt("ravu_payee_name"), d->payeeName});
        // The payee's card is held as a number, so it is turned into text before formatting.
        rows.append({lt("ravu_transaction_received_account_number"), ValidateUtil::cardNumberFormat(QString::number(d->payeeCard))});
        QList<DetailRow> other{platformOrder};
        // Here the failure reason goes into the second block, behind the platform order, while the
        // fund page puts it under the amounts.
        if (d->status() == TransactionStatus::failed)
            other.append(failureRow(*d));
        v.groups = {{info, rows}, otherInfo(other)};
        break;
    }
    case TransactionTypeEnum::trade:
        if (!d->physical()) {
            // The two status words are matched exactly; any other text leaves the value empty,
            // though the row itself stays.
            const QString status = d->platformTransactionStatus == QLatin1String("APPROVED")   ? lt("approved")
                                   : d->platformTransactionStatus == QLatin1String("DECLINED") ? lt("decliend")
                                                                                                : QString();
            // 0 means in the country and 1 abroad. A missing key reads as 0 and so shows as in the
            // country; other codes give an empty value.
            const QString cross = d->crossBoardType == 0   ? lt("ravu_card_transaction_in_country")
                                  : d->crossBoardType == 1 ? lt("ravu_card_transaction_out_country")
                                                           : QString();
            v.groups = {{info,
                         {tradeAmountRow(*d),
                          {lt("ravu_transaction_currency"), d->currency},
                          {lt("ravu_card_transaction_local_currency_amount"), localAmountText(*d)},
                          {lt("ravu_card_transaction_local_currency"), orDash(d->localCurrency)},
                          tradeKindRow(*d),
                          {lt("ravu_card_transaction_trade_status"), status},
                          {lt("ravu_card_transaction_trade_cross_board_type"), cross}}},
                        otherInfo({platformOrder, remarks})};
            break;
        }
        // A physical card's trade has the same rows as a transfer, so it runs on into that case.
        // The virtual branch above must therefore end with its own break, or its groups would be
        // overwritten.
        [[fallthrough]];
    case TransactionTypeEnum::transfer: {
        QList<DetailRow> rows{tradeAmountRow(*d), {lt("ravu_transaction_currency"), d->currency}, tradeKindRow(*d)};
        rows.append(physicalFlags(*d));
        v.groups = {{info, rows}, otherInfo({platformOrder, remarks})};
        break;
    }
    }
    return v;
}

} // namespace ravu_card_detail

/*
 * Turns pledge flow records, date ranges and form amounts into the texts, label keys and row lists
 * that the pledge screens show. A flow type is first brought to one spelling by normalizedFlowType
 * and then looked up in the kinds table, which gives the filter, title, status and result texts.
 * detailRows picks its rows by that same type and fills them from the record and its extInfo, and
 * flowCard joins all of this into one map. The functions keep no state between calls, and labels
 * are looked up with lt on each call. Missing or unreadable input mostly ends in a placeholder
 * such as "--" or a zero.
 */
#include "features/ai/utils/ai_pledge_figures.h"

#include "common/utils/json_record.h"
#include "features/ai/utils/ai_figures.h"
#include "l10n/lt_text.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>
#include <cmath>

namespace ai_pledge {

using ai_figures::orNone;

namespace {

QString pad2(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// Writes the date and time fields just as the QDateTime carries them, without converting the zone.
// Values made from milliseconds come out in local time, while a parsed text with its own offset
// keeps that offset's clock.
QString localDateTime(const QDateTime& d)
{
    const QDate day = d.date();
    const QTime time = d.time();
    return QString::number(day.year()).rightJustified(4, QLatin1Char('0')) + QLatin1Char('-') + pad2(day.month())
        + QLatin1Char('-') + pad2(day.day()) + QLatin1Char(' ') + pad2(time.hour()) + QLatin1Char(':')
        + pad2(time.minute()) + QLatin1Char(':') + pad2(time.second());
}

// Starts from a calendar day and not from a number of hours, so days of 23 or 25 hours cause no
// shift.
qint64 localMidnight(const QDate& day)
{
    return QDateTime(day, QTime(0, 0), QTimeZone::systemTimeZone()).toMSecsSinceEpoch();
}

/// A value of extInfo as text (an id sent as a number in full, 0.1 as "0.1"); nothing when it is
/// missing, null, a list or an object.
std::optional<QString> ext(const QJsonObject& o, const char* key)
{
    return json_record::scalarTextValue(o.value(QLatin1String(key)));
}

// A missing key or a value of another type gives an empty array, so callers can loop over the
// result without checking it.
QJsonArray listOf(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isArray() ? v.toArray() : QJsonArray();
}

// Takes a label that is ready to show, for instance one with a running number added.
QVariantMap row(const QString& label, const QString& value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

// A string literal selects this overload, because it converts to const char* more directly than to
// QString. Such a label is therefore taken as a key and looked up.
QVariantMap row(const char* labelKey, const QString& value)
{
    return row(lt(labelKey), value);
}

const QString usdt = QStringLiteral(" USDT");

// name is the spelling the rest of the code compares with, and number is the other form a record
// may carry. The remaining fields are text keys, not texts.
struct FlowKind
{
    const char* name;
    const char* number;
    const char* filterKey;
    const char* titleKey;
    const char* statusKey;
    const char* resultKey;
};

// The order here is the order of the filter options. isPositiveFlow, detailRows and flowCard
// compare with these names as literals, so a renamed or added kind has to be followed up there
// too.
const FlowKind kinds[] = {
    {"PLEDGE", "1", "finance_bill_filter_staking_type_title", "ai_stake_text_084", "ai_stake_text_039", "ai_stake_text_091"},
    {"REPAYMENT", "2", "ai_stake_text_095", "ai_stake_text_019", "ai_stake_text_036", "ai_stake_text_090"},
    {"FEE_DEDUCTION", "3", "transaction_trade_service_fee", "ai_stake_text_079", "ai_stake_text_038", "ai_stake_text_088"},
    {"LIQUIDATION", "4", "ai_stake_text_166", "ai_stake_text_166", "ai_stake_text_040", "ai_stake_text_057"},
    {"LIQUIDATION_RELEASE", "5", "ai_stake_text_059", "ai_stake_text_056", "ai_stake_text_036", "ai_stake_text_090"},
};

// The pointer leads into the constant table and stays valid. Null means an unknown type, for which
// each caller has its own fallback.
const FlowKind* kindOf(const AiPledgeFlowItem& record)
{
    const QString type = normalizedFlowType(record.flowType);
    for (const FlowKind& k : kinds)
        if (type == QLatin1String(k.name))
            return &k;
    return nullptr;
}

// Case does not matter, but surrounding blanks do. A missing status counts as not succeeded.
bool succeeded(const AiPledgeFlowItem& record)
{
    return record.status.value_or(QString()).toUpper() == QLatin1String("SUCCESS");
}

} // namespace

// A start below 1 means no bound. Any other instant is moved back to local midnight, so 5 March
// 14:30 gives 5 March 00:00.
std::optional<qint64> rangeStartTime(const DateRange& range)
{
    if (range.startTime < 1)
        return std::nullopt;
    return localMidnight(QDateTime::fromMSecsSinceEpoch(range.startTime).date());
}

// Gives midnight of the day after the end, so the whole last day lies before the bound: 5 March
// 14:30 gives 6 March 00:00. The day is added on the calendar before the conversion, which keeps
// this right over a clock change.
std::optional<qint64> rangeEndTime(const DateRange& range)
{
    if (range.endTime < 1)
        return std::nullopt;
    return localMidnight(QDateTime::fromMSecsSinceEpoch(range.endTime).date().addDays(1));
}

QString formatDateYmd(qint64 ms)
{
    if (ms < 1)
        return QStringLiteral("--");
    const QDate d = QDateTime::fromMSecsSinceEpoch(ms).date();
    return QString::number(d.year()) + QLatin1Char('/') + pad2(d.month()) + QLatin1Char('/') + pad2(d.day());
}

// The presets are rebuilt from now and both bounds are compared exactly. A range keeps its preset
// name only while now still yields the same two instants; otherwise its dates are written out.
QString dateFilterLabel(const DateRange& range, const QDateTime& now)
{
    if (range.startTime < 1 || range.endTime < 1)
        return lt("ai_text_date");
    const auto same = [&](const DateRange& r) { return r.startTime == range.startTime && r.endTime == range.endTime; };
    if (same(lastThirtyDays(now)))
        return lt("my_team_text_40");
    if (same(last180Days(now)))
        return lt("last_180_days");
    if (same(last360Days(now)))
        return lt("last_360_days");
    return formatDateYmd(range.startTime) + QLatin1Char('-') + formatDateYmd(range.endTime);
}

// Arguments that are no map, a missing entry and a value of another type all lead to tab 0.
int initialTabIndex(const QVariant& arguments)
{
    const QVariant v = arguments.toMap().value(QStringLiteral("initialTabIndex"));
    qint64 index = 0;
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::UInt)
        index = v.toLongLong();
    else if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // Only whole numbers count, so 2.0 gives 2 and 2.5 gives 0. The size limit comes before
        // the cast, since a double too large for qint64 must not be converted; NaN fails the first
        // comparison.
        index = d == std::trunc(d) && std::abs(d) < 1e9 ? qint64(d) : 0;
    } else if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        index = ok ? n : 0;
    }
    // A number outside the range goes to the nearest tab: 7 becomes 3 and −1 becomes 0.
    return int(std::clamp<qint64>(index, 0, 3));
}

namespace {

/// What a pledge or repay form says of its amount, checked in this order.
struct AmountWarnings
{
    const char* none;     // no amount
    // The minimum itself is accepted; only smaller amounts get the belowMin key.
    int minimum;
    const char* belowMin;
    const char* overLimit;
};

// Returns the key of the first rule that is broken, or an empty text when none is. The order
// matters: an amount of 0 is also below the minimum, but has to be reported as no amount. An
// amount equal to the limit passes.
QString amountWarningKey(int selectedCount, const Decimal& amount, const Decimal& limit, const AmountWarnings& w)
{
    if (selectedCount == 0)
        return QStringLiteral("ai_stake_text_069");
    if (amount <= Decimal(0))
        return QLatin1String(w.none);
    if (amount < Decimal(w.minimum))
        return QLatin1String(w.belowMin);
    if (amount > limit)
        return QLatin1String(w.overLimit);
    return {};
}

} // namespace

QString pledgeWarningKey(int selectedCount, const Decimal& amount, const Decimal& available)
{
    // With 50 available, 9.99 gives the minimum warning, 10 and 50 pass, and 50.01 gives the limit
    // warning.
    return amountWarningKey(selectedCount, amount, available,
                            {"finance_pledge_amount_input_placeholder", 10, "ai_stake_text_085", "ai_stake_text_017"});
}

QString repayWarningKey(int selectedCount, const Decimal& amount, const Decimal& outstanding)
{
    return amountWarningKey(selectedCount, amount, outstanding, {"ai_stake_text_067", 1, "ai_stake_text_101", "ai_stake_text_096"});
}

// Entries that are missing or cannot be parsed count as zero instead of spoiling the sum: "1.5",
// none, "abc" and " 2 " give 3.5.
Decimal sumOf(const QList<std::optional<QString>>& amounts)
{
    Decimal sum;
    for (const std::optional<QString>& a : amounts)
        sum += Decimal::parse(a.value_or(QStringLiteral("0")).trimmed()).value_or(Decimal(0));
    return sum;
}

// Goes through a double and rounds, so "3.456" gives "3.46", where normalizedAmount with two
// decimals would cut to "3.45". Text that is no finite number gives "0.00".
QString twoDecimals(const std::optional<QString>& text)
{
    bool ok = false;
    const double d = text.value_or(QString()).trimmed().toDouble(&ok);
    return QString::number(ok && std::isfinite(d) ? d : 0.0, 'f', 2);
}

QString formatCreateTime(const std::optional<QString>& text)
{
    if (!text || text->trimmed().isEmpty())
        return QStringLiteral("--");
    bool ok = false;
    const double d = text->trimmed().toDouble(&ok);
    // The size check has to come before the cast, because converting a double outside the range of
    // qint64 is undefined. It also turns away infinity and NaN.
    if (!ok || !std::isfinite(d) || std::abs(d) > 1e17)
        return QStringLiteral("--");
    qint64 ms = qint64(std::trunc(d));
    // A positive value below 10^12 is taken as seconds: 1700000000 becomes 1700000000000
    // milliseconds. Larger values are milliseconds already.
    if (ms > 0 && ms < 1000000000000LL)
        ms *= 1000;
    if (ms <= 0)
        return QStringLiteral("--");
    return localDateTime(QDateTime::fromMSecsSinceEpoch(ms));
}

// ---- flow records ----

QString normalizedFlowType(const std::optional<QString>& flowType)
{
    // Trims and raises the case before the lookup, so " 2 " gives "REPAYMENT" and "pledge" gives
    // "PLEDGE".
    const QString type = flowType.value_or(QString()).trimmed().toUpper();
    for (const FlowKind& k : kinds)
        if (type == QLatin1String(k.number))
            return QString::fromLatin1(k.name);
    // An unknown type comes back in its trimmed upper-case form, and a missing one as an empty
    // text; neither matches a kind.
    return type;
}

QVariantList flowTypeOptions()
{
    // The first option has an empty value and stands for all types. The others carry the name and
    // not the number, which is what flowTypeLabel compares with.
    QVariantList out{QVariantMap{{QStringLiteral("value"), QString()}, {QStringLiteral("label"), lt("all_type")}}};
    for (const FlowKind& k : kinds)
        out << QVariantMap{{QStringLiteral("value"), QString::fromLatin1(k.name)}, {QStringLiteral("label"), lt(k.filterKey)}};
    return out;
}

// The value is compared as it is, without normalizing, so a number such as "1" gets the label for
// all types.
QString flowTypeLabel(const QString& value)
{
    for (const FlowKind& k : kinds)
        if (value == QLatin1String(k.name))
            return lt(k.filterKey);
    return lt("all_type");
}

// The record's remark is used only when the type is not in the table.
QString flowTitle(const AiPledgeFlowItem& record)
{
    if (const FlowKind* k = kindOf(record))
        return lt(k->titleKey);
    return orNone(record.remark);
}

// Success is checked before the kind, so a record that has not succeeded gets the same text
// whatever its type. The "-" is left for a successful record of unknown type.
QString statusText(const AiPledgeFlowItem& record)
{
    if (!succeeded(record))
        return lt("ai_stake_text_037");
    const FlowKind* k = kindOf(record);
    return k ? lt(k->statusKey) : QStringLiteral("-");
}

// Decides in the same way as statusText but reads the resultKey column, so a change to the order
// of the checks belongs in both.
QString flowResultText(const AiPledgeFlowItem& record)
{
    if (!succeeded(record))
        return lt("ai_stake_text_037");
    const FlowKind* k = kindOf(record);
    return k ? lt(k->resultKey) : QStringLiteral("-");
}

// Three types are incoming by name. The others, including fee deductions and liquidations, still
// go through the description test and count as outgoing only when that finds nothing.
bool isPositiveFlow(const AiPledgeFlowItem& record)
{
    // The numeric form names the same kinds, so it is mapped before the sign is chosen.
    const QString type = normalizedFlowType(record.flowType);
    if (type == QLatin1String("PLEDGE") || type == QLatin1String("REPAYMENT") || type == QLatin1String("LIQUIDATION_RELEASE"))
        return true;
    const QString desc = record.flowTypeDesc.value_or(QString());
    if (desc.isEmpty())
        return false;
    // The description is searched for the looked-up texts, so a match needs both to be in the same
    // language.
    for (const char* key : {"ai_stake_text_025", "ai_stake_text_098", "ai_stake_text_094"}) {
        const QString incoming = lt(key);
        // The emptiness check is needed because contains is true for an empty text, which would
        // make every described flow incoming.
        if (!incoming.isEmpty() && desc.contains(incoming))
            return true;
    }
    return false;
}

// Works on the text alone and never rounds: "-12.3456" with fixed 2 gives "12.34". One leading
// sign is dropped, because flowCard delivers the sign as a separate entry. A missing amount counts
// as "0".
QString normalizedAmount(const std::optional<QString>& amount, std::optional<int> fixed)
{
    QString s = amount ? amount->trimmed() : QStringLiteral("0");
    if (s.startsWith(QLatin1Char('+')) || s.startsWith(QLatin1Char('-')))
        s.remove(0, 1);
    if (!fixed)
        return s;
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    // Zero decimals cut the text at the dot, so "12.9" gives "12".
    if (*fixed < 1)
        return dot < 0 ? s : s.left(dot);
    if (dot < 0)
        return s + QLatin1Char('.') + QString(*fixed, QLatin1Char('0'));
    // Takes at most the wanted digits and fills up with zeros, so "12.3" becomes "12.30".
    QString fraction = s.mid(dot + 1).left(*fixed);
    return s.left(dot) + QLatin1Char('.') + fraction.leftJustified(*fixed, QLatin1Char('0'));
}

// Tries an ISO date first, then a whole number, and otherwise returns the trimmed text as it came.
QString formatFlowTime(const std::optional<QString>& time)
{
    if (!time || time->trimmed().isEmpty())
        return QStringLiteral("--");
    const QString s = time->trimmed();
    // Written in the zone it carries, without conversion.
    const QDateTime iso = QDateTime::fromString(s, Qt::ISODateWithMs);
    // A text with an offset keeps its own clock: "2024-01-05T10:00:00+08:00" shows 10:00:00 in any
    // local zone.
    if (iso.isValid() && s.contains(QLatin1Char('-')))
        return localDateTime(iso);
    bool ok = false;
    const qint64 n = s.toLongLong(&ok);
    if (!ok)
        return s;
    // Twelve digits or fewer are read as seconds and more as milliseconds. Unlike in
    // formatCreateTime, a zero is not replaced by "--".
    const qint64 ms = n > 999999999999LL ? n : n * 1000;
    return localDateTime(QDateTime::fromMSecsSinceEpoch(ms));
}

// The hour names the end of the slot, so 5 gives "04:00-05:00". Hour 0 ends the last slot of the
// day before and is written apart, as hour − 1 would be −1.
QString billingPeriod(int hour)
{
    if (hour < 0 || hour > 23)
        return QStringLiteral("--");
    if (hour == 0)
        return QStringLiteral("23:00-00:00");
    return pad2(hour - 1) + QStringLiteral(":00-") + pad2(hour) + QStringLiteral(":00");
}

// Only the first fee entry is read. No entries, an entry that is no object and a missing feeRate
// all give "0".
QString hourlyRate(const AiPledgeFlowItem& record)
{
    const QJsonArray fees = listOf(record.extInfo.value_or(QJsonObject()), "feeDetails");
    if (fees.isEmpty() || !fees.first().isObject())
        return normalizedAmount(std::nullopt);
    return normalizedAmount(ext(fees.first().toObject(), "feeRate"));
}

QVariantList feeTableRows(const AiPledgeFlowItem& record)
{
    QVariantList out;
    for (const QJsonValue& e : listOf(record.extInfo.value_or(QJsonObject()), "feeDetails")) {
        const QJsonObject o = e.isObject() ? e.toObject() : QJsonObject();
        // Stays −1 unless a usable hour is found, and billingPeriod turns that into "--".
        int hour = -1;
        const std::optional<QString> h = ext(o, "billingHour");
        if (h) {
            bool ok = false;
            const double d = h->toDouble(&ok);
            // Reading through a double lets "5.0" count as 5, while 5.5 is refused. The limit
            // keeps the cast to int in range, and billingPeriod then rejects whatever lies outside
            // 0 to 23.
            if (ok && d == std::trunc(d) && std::abs(d) < 1e6)
                hour = int(d);
        }
        // Every entry gives a row, even one that is no object: it shows "--", "0.00" and "0". The
        // base is cut to two decimals, while the fee keeps all its digits.
        out << QVariantMap{{QStringLiteral("slot"), billingPeriod(hour)},
                           {QStringLiteral("base"), normalizedAmount(ext(o, "outstandingAmount"), 2)},
                           {QStringLiteral("fee"), normalizedAmount(ext(o, "feeAmount"))}};
    }
    return out;
}

// Each type has its own set of rows, and the order in which they are listed is the order of the
// result.
QVariantList detailRows(const AiPledgeFlowItem& record)
{
    const QJsonObject info = record.extInfo.value_or(QJsonObject());
    // Carries no sign and keeps all decimals; the rows that need two decimals cut their own value.
    const QString amount = normalizedAmount(record.amount) + usdt;
    const QString status = statusText(record);
    const QString type = normalizedFlowType(record.flowType);
    if (type == QLatin1String("PLEDGE"))
        return {row("finance_product", orNone(ext(info, "vevozProductName"))),
                row("ai_stake_text_004", normalizedAmount(ext(info, "vevozPrincipal"), 2) + usdt),
                row("ai_stake_text_055", amount),
                row("ai_stake_text_092", lt("ai_stake_text_011")),
                row("ai_stake_text_082", orNone(ext(info, "pledgeOrderId"))),
                row("ai_stake_text_005", orNone(ext(info, "vevozOrderId"))),
                row("my_team_text_50", status)};
    if (type == QLatin1String("REPAYMENT")) {
        QVariantList out{row("ai_stake_text_020", lt("ai_stake_text_018"))};
        const QJsonArray refs = listOf(info, "orderRefs");
        for (int i = 0; i < refs.size(); ++i) {
            const QJsonObject o = refs.at(i).isObject() ? refs.at(i).toObject() : QJsonObject();
            const std::optional<QString> vevoz = ext(o, "vevozOrderId");
            const std::optional<QString> pledge = ext(o, "pledgeOrderId");
            // An empty vevozOrderId counts as missing, and the pledge order id takes its place.
            const QString value = vevoz && !vevoz->isEmpty() ? *vevoz : orNone(pledge);
            // The label is composed before the call, so it must not be looked up again. Numbering
            // starts at 1.
            out << row(lt("ai_stake_text_024") + QString::number(i + 1), value);
        }
        // Without references one row remains, under the same label but without a number, filled
        // from the id in extInfo itself.
        if (refs.isEmpty())
            out << row("ai_stake_text_024", orNone(ext(info, "pledgeOrderId")));
        out << row("ai_stake_text_093", amount) << row("visa_account_4", lt("finance_bill_account_type_future"))
            << row("finance_swap_account_receiving", lt("ai_stake_text_010")) << row("ai_stake_text_026", status)
            << row("ai_text_text_f411d0", lt("ai_stake_text_021"));
        return out;
    }
    if (type == QLatin1String("FEE_DEDUCTION")) {
        QVariantMap fee = row("ai_stake_text_054", amount);
        // The only row with a third entry. It is true exactly when feeTableRows would return rows
        // for this record, which keeps it in step with hasFees in flowCard.
        fee.insert(QStringLiteral("toggle"), !listOf(info, "feeDetails").isEmpty());
        return {row("ai_stake_text_089", lt("ai_stake_text_078")),
                row("ai_stake_text_087", normalizedAmount(ext(info, "outstandingAmount"), 2) + usdt),
                row("ai_stake_text_050", lt("ai_stake_text_061")), row("my_team_text_50", status), fee};
    }
    if (type == QLatin1String("LIQUIDATION")) {
        QVariantList out{row("ai_stake_text_020", lt("ai_stake_text_166")), row("ai_stake_text_062", lt("ai_stake_text_165")),
                         row("ai_stake_text_008", normalizedAmount(record.amount, 2) + usdt)};
        const QJsonArray items = listOf(info, "liquidationItems");
        for (int i = 0; i < items.size(); ++i) {
            const QJsonObject o = items.at(i).isObject() ? items.at(i).toObject() : QJsonObject();
            // Here an empty list simply adds no rows, unlike the repayment branch with its
            // substitute row.
            out << row(lt("ai_text_text_1e8dc2") + QString::number(i + 1), orNone(ext(o, "pledgeOrderId")));
        }
        out << row("ai_text_order_status", status) << row("withdraw_address_note", lt("ai_stake_text_064"));
        return out;
    }
    if (type == QLatin1String("LIQUIDATION_RELEASE")) {
        const std::optional<QString> unfrozen = ext(info, "unfrozenAmount");
        // The amount in extInfo goes first, and the record's own amount is used only when that one
        // is absent.
        return {row("otc_source", lt("ai_stake_text_043")), row("ai_stake_text_092", lt("ai_stake_text_031")),
                row("ai_stake_text_100", normalizedAmount(unfrozen ? unfrozen : record.amount, 2) + usdt),
                row("ai_stake_text_026", status), row("ai_stake_text_023", orNone(ext(info, "liquidationId")))};
    }
    // Reached by types outside the table, for which flowTitle falls back to the remark.
    return {row("finance_bill_type", flowTitle(record)), row("ai_stake_text_102", amount), row("my_team_text_50", status)};
}

QVariantMap flowCard(const AiPledgeFlowItem& record)
{
    const bool positive = isPositiveFlow(record);
    // Fee rows are built for fee deductions only, so hasFees is false for other types even if
    // their extInfo has fee details.
    const QVariantList fees = normalizedFlowType(record.flowType) == QLatin1String("FEE_DEDUCTION") ? feeTableRows(record)
                                                                                                   : QVariantList();
    return {{QStringLiteral("title"), flowTitle(record)},
            {QStringLiteral("sign"), positive ? QStringLiteral("+") : QStringLiteral("-")},
            {QStringLiteral("amount"), normalizedAmount(record.amount)},
            {QStringLiteral("positive"), positive},
            {QStringLiteral("time"), formatFlowTime(record.createTime)},
            {QStringLiteral("status"), statusText(record)},
            {QStringLiteral("result"), flowResultText(record)},
            {QStringLiteral("hasFees"), !fees.isEmpty()},
            {QStringLiteral("feeRows"), fees},
            {QStringLiteral("hourlyRate"), hourlyRate(record)},
            {QStringLiteral("rows"), detailRows(record)}};
}

// ---- the signed notice ----

int captureMargin(double devicePixelRatio)
{
    // The margin is 16 logical pixels in device pixels, rounded to the nearest whole one: a ratio
    // of 2.625 gives 42.
    return int(std::lround(devicePixelRatio * 16.0));
}

// The size passed in is already in device pixels, so only the margin is scaled, once for each
// side: 1080 × 2340 at ratio 3 becomes 1176 × 2436.
QSize captureSize(const QSize& physical, double devicePixelRatio)
{
    const int m = captureMargin(devicePixelRatio);
    return {physical.width() + 2 * m, physical.height() + 2 * m};
}

// The name differs only by the milliseconds, so two calls with the same value give the same file
// name.
QString noticeFileName(qint64 ms)
{
    return QStringLiteral("pledge_risk_notice_") + QString::number(ms) + QStringLiteral(".png");
}

} // namespace ai_pledge

#pragma once
// The rules of the pledge screens that need no network: the query times of a date filter, its
// label, the checks of a pledge and a release, the tab a route opens, and how a flow record is
// named, signed, dated and detailed. Texts come from the catalogue; nothing here throws.
#include "common/utils/date_util.h"
#include "features/ai/models/ai_records.h"
#include "platform/decimal/decimal.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QVariant>
#include <optional>

namespace ai_pledge {

/// Local midnight starting the day of startTime; nothing when unset (below 1).
std::optional<qint64> rangeStartTime(const DateRange& range);
/// Local midnight starting the day after endTime, so the end is exclusive; nothing when unset.
std::optional<qint64> rangeEndTime(const DateRange& range);
/// "yyyy/MM/dd" in local time, "--" below 1.
QString formatDateYmd(qint64 ms);
/// "Date" when unset, a preset's name when the range is that preset now, else "start-end".
QString dateFilterLabel(const DateRange& range, const QDateTime& now);

/// The detail page's first tab from its route arguments: an int or an integer text, else 0; 0..3.
int initialTabIndex(const QVariant& arguments);

/// The catalogue key of a refused pledge (empty when it may go on).
QString pledgeWarningKey(int selectedCount, const Decimal& amount, const Decimal& available);
/// The catalogue key of a refused release (empty when it may go on).
QString repayWarningKey(int selectedCount, const Decimal& amount, const Decimal& outstanding);

/// Sum of the amounts read leniently (missing or not a number counts as 0), exact.
Decimal sumOf(const QList<std::optional<QString>>& amounts);
/// A floating-point read of text with exactly 2 decimals, rounded; 0.00 when it is no number.
QString twoDecimals(const std::optional<QString>& text);

/// "--" for nothing or no number; seconds below 10^12 become milliseconds; local "yyyy-MM-dd HH:mm:ss".
QString formatCreateTime(const std::optional<QString>& text);

// ---- flow records ----

/// The type's name in upper case; the numbers "1" to "5" become the five names.
QString normalizedFlowType(const std::optional<QString>& flowType);
/// The filter sheet's rows in order: {value, label}.
QVariantList flowTypeOptions();
/// The filter button's label of a stored type value ("All Types" for anything else).
QString flowTypeLabel(const QString& value);
QString flowTitle(const AiPledgeFlowItem& record);
QString statusText(const AiPledgeFlowItem& record);
QString flowResultText(const AiPledgeFlowItem& record);
bool isPositiveFlow(const AiPledgeFlowItem& record);
/// Unsigned amount text; with fixed, the fraction cut (never rounded) or padded to that many digits.
QString normalizedAmount(const std::optional<QString>& amount, std::optional<int> fixed = std::nullopt);
/// An ISO date and time as it came, or epoch seconds / milliseconds in local time; "--" for nothing.
QString formatFlowTime(const std::optional<QString>& time);
/// The hour slot that ends at hour h ("04:00-05:00"; 0 is "23:00-00:00"); "--" outside 0..23.
QString billingPeriod(int hour);
/// The detail sheet's rows: {label, value} maps, plus "toggle": true on the fee row that expands.
QVariantList detailRows(const AiPledgeFlowItem& record);
/// The fee table of a fee record: {slot, base, fee} maps, one per entry of feeDetails.
QVariantList feeTableRows(const AiPledgeFlowItem& record);
/// The hourly rate of a fee record (the first fee entry's feeRate).
QString hourlyRate(const AiPledgeFlowItem& record);
/// What a list card or the sheet's top shows: {title, sign, amount, positive, time, status, result,
/// hasFees, feeRows, hourlyRate, rows}.
QVariantMap flowCard(const AiPledgeFlowItem& record);

// ---- the signed notice ----

/// The frame around a captured notice: 16 logical pixels at the ratio, rounded to whole pixels.
int captureMargin(double devicePixelRatio);
/// The PNG's size: the captured physical size plus the frame on every side.
QSize captureSize(const QSize& physical, double devicePixelRatio);
/// "pledge_risk_notice_<ms>.png".
QString noticeFileName(qint64 ms);

} // namespace ai_pledge

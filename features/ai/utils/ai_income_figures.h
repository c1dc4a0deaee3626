#pragma once
// The rules of the income analysis screens as plain functions of their inputs: period bounds, the
// compact amounts and their signs, the returns calendar's month pages and day texts, the custody
// tables, the touch throttle and the custom range checks. Day arithmetic works on local calendar
// fields, so a period that spans a daylight-saving change still starts and ends at local midnight.
#include "features/ai/models/ai_profit_records.h"
#include "features/ai/models/ai_team_records.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace ai_income {

struct PeriodBounds
{
    qint64 startTime = 0;
    qint64 endTime = 0;
    friend bool operator==(const PeriodBounds&, const PeriodBounds&) = default;
};
/// The last `days` local days ending with today: start at 00:00:00.000 of the first, end at
/// 23:59:59.999 of today. Throws std::invalid_argument "days must be greater than 0" below 1.
PeriodBounds getLastDaysTimestamp(int days, const QDate& today);
/// Start at local midnight of start's day, end at 23:59:59.999 of end's day.
PeriodBounds dayBounds(const QDate& start, const QDate& end);

/// The compact amount of the income screens: "null" gives "--", "" stays "", a text that is no
/// number comes back as it is; below 1,000 cut to exactly 2 decimals, from there K, M, B or T.
QString formatAmount(const QString& text);
/// A formatted amount with "+" before it when it reads zero or above; a negative keeps its own
/// "-", and "--" and the empty text get no sign.
QString signedAmount(const QString& formatted);
/// Whether the two "yyyy-MM" keys lie in different years.
bool isOneYearOrMore(const QString& monthKey, const QString& referenceKey);
/// "2026-01".
QString monthKey(const QDate& date);
/// "yyyy-MM-dd - yyyy-MM-dd" of two local instants.
QString rangeText(qint64 startMs, qint64 endMs);
/// The local calendar day of an instant given as milliseconds (fraction dropped); invalid for none.
QDate localDay(const AiAny& ms);

// ---- the returns calendar ----
/// 0 Sunday … 6 Saturday: the locale's first day of the week.
int firstDayOfWeek(const QLocale& locale);
/// How the calendar writes weekday names; the income pages use the short ones ("Sun" … "Sat").
enum class WeekdayFormat { short_ };
/// The seven weekday name keys in the format, from firstDayOfWeek on, wrapping after Saturday.
QStringList weekdayKeys(WeekdayFormat format, int firstDayOfWeek);
struct MonthLayout
{
    int leading = 0; ///< blank cells before the 1st
    int days = 0;
    int cells = 0;   ///< 28, 35 or 42
};
MonthLayout monthLayout(const QDate& anyDayOfMonth, int firstDayOfWeek);
/// Week rows for a cell count: 4 up to 28, 5 below 42, else 6.
int calendarRows(int cells);
/// The calendar's height for a month of cells: the header and weekday part (24 width units and
/// 42 px) and a row of (screen width − 28 width units) / 7 for each week.
double calendarHeight(int cells, double screenWidth, double widthScale);

enum class DayTone { none, negative, zero, positive };
struct DayReturn
{
    QString text;
    DayTone tone = DayTone::none;
};
/// The cells of count days from first: the last record of a local day decides its cell. A record
/// without earnings shows nothing, as a day without a record does.
QList<DayReturn> dayReturns(const QList<ChartEarningsEntity>& records, const QDate& first, int count);
/// The colour role names of a tone: {text, background}; "" background is transparent.
QStringList toneRoles(DayTone tone);

// ---- the stacked charts ----
/// The day list entry at a touch's index, or nothing when the index lies outside the list shown.
template<class T>
const T* dayAt(const QList<T>& days, qsizetype index)
{
    return index >= 0 && index < days.size() ? &days[index] : nullptr;
}

/// A leading-edge throttle: the first action after a quiet spell runs at once, any other within
/// intervalMillis of the last one that ran is dropped.
class ExDebouncer
{
public:
    explicit ExDebouncer(qint64 intervalMillis = 500, std::function<qint64()> clock = {});
    /// Whether the action ran.
    bool run(const std::function<void()>& action);
    qint64 lastRunMillis = 0;
    qint64 intervalMillis = 500;

private:
    std::function<qint64()> _clock;
};

// ---- the trend cards ----
struct ValueAxis
{
    double minY = 0;
    double maxY = 0;      ///< the top of the plot, so the six levels and the drawn line agree
    QList<double> levels; ///< six levels, top first
};
/// The value axis of a trend card: six levels from minY in steps of (maxY − minY) / 5, or of 5 when
/// every point has the same value (the plot then reaches minY + 25).
ValueAxis valueAxis(double minY, double maxY);

// ---- custody and team ----
/// Personal colour of a product key, #FF7729 for "compoundPool", #9E9E9E otherwise.
QString personalColor(const QString& key);
/// Team colour of a product number 1 to 5; "" otherwise.
QString teamColor(int product);
/// The allocation card: {total, count, slices[{name, value, color}], rows[{key, label, color, share,
/// amount}]}; all-zero amounts give one grey "Null" slice.
QVariantMap personalAllocation(const ProfitPersonCustodyDistributionEntity& e, const QString& placeholderColor);
QVariantMap teamAllocation(const ProfitTeamCustodyDistributionEntity& e, const QString& placeholderColor);
/// Eleven rows, level 0 to 10: {level, count, rate (number), rateText}.
QVariantList vipRows(const TeamProfitGetInfoEntity& e);
/// 2 decimals rounded down with grouping, 8 for a non-zero magnitude below 0.01, "0.00" for zero.
QString amount2(double value);

// ---- the custom range ----
/// Days of a month (February by the Gregorian leap rule).
int calcDateCount(int year, int month);
/// Whether the end's local day is at least two calendar days after the start's (either way).
bool isMoreThanOrEqualTwoDays(const QDateTime& first, const QDateTime& second);
enum class RangeCheck { ok, inverted, tooShort };
RangeCheck checkRange(const QDateTime& start, const QDateTime& end);

} // namespace ai_income

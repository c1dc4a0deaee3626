/*
 * Prepares what the income screens draw: period bounds, signed amounts, the calendar's cells and
 * daily returns, product shares, VIP rows and the chart's axis. The functions work on the values
 * they are given, and ExDebouncer alone keeps state between calls. Calendar days pass from
 * localDay through dayReturns to a text and a tone. Personal and team shares run through one
 * template, which walks the product table and asks a callback for each amount, so table keys and
 * callbacks must agree.
 */
#include "features/ai/utils/ai_income_figures.h"

#include "common/extensions/number_format_extension.h"
#include "features/ai/utils/ai_team_figures.h"
#include "platform/core/clock.h"

#include <QLocale>
#include <QVariantMap>
#include <cmath>
#include <stdexcept>

namespace ai_income {

namespace {

// Period ends are inclusive, so a range closes on the last millisecond of its day.
const QTime lastMs(23, 59, 59, 999);

// Removes grouping before parsing, so "1,234.50" reads as 1234.50.
std::optional<Decimal> plainNumber(QString text)
{
    text.remove(QLatin1Char(','));
    return Decimal::parse(text.trimmed());
}

// One table drives slices and rows alike. The key must match those of percentRatios and the amount
// callbacks, and a nonzero team number must be one teamColor knows, 1 to 5.
struct Product
{
    const char* key;
    const char* label;
    const char* slice;
    const char* personal;
    int team; ///< 0: not on the Team tab
};
// In the legend's order.
const Product products[] = {
    {"ai360", "AI 360D", "360D", "#67EDFF", 1}, {"ai180", "AI 180D", "180D", "#63FDCC", 2},
    {"ai90", "AI 90D", "90D", "#1BACF4", 3},    {"ai30", "AI 30D", "30D", "#5F77FF", 4},
    {"ai15", "AI 15D", "15D", "#FECA39", 0},    {"ai7", "AI 7D", "7D", "#B347FF", 0},
    {"ai3", "AI 3D", "3D", "#FF47A6", 0},       {"aiDaily", "AI Daily", "AI Daily", "#855FFF", 5},
};

// Builds slices and rows in a single pass so that their order and colours agree. A missing amount
// counts as 0.
template<class E>
QVariantMap allocation(const E& e, bool team, const QString& placeholderColor,
                       const std::function<std::optional<double>(const QString&)>& amountOf)
{
    const QList<QPair<QString, double>> shares = e.percentRatios();
    const auto shareOf = [&shares](const QString& key) {
        for (const auto& [k, v] : shares)
            if (k == key)
                return v;
        // A product without a ratio shows a zero share instead of losing its row.
        return 0.0;
    };
    QVariantList slices, rows;
    bool allZero = true;
    for (const Product& p : products) {
        if (team && p.team == 0)
            continue;
        const QString key = QString::fromLatin1(p.key);
        const double amount = amountOf(key).value_or(0);
        allZero = allZero && amount == 0;
        const QString color = team ? teamColor(p.team) : personalColor(key);
        slices.append(QVariantMap{{"name", QString::fromLatin1(p.slice)}, {"value", amount}, {"color", color}});
        rows.append(QVariantMap{{"key", key}, {"label", QString::fromLatin1(p.label)}, {"color", color},
                                {"share", amount2(shareOf(key)) + QLatin1Char('%')}, {"amount", amount2(amount)}});
    }
    // With every amount at zero the slices would have no size, so one placeholder slice of 100
    // fills the chart. The rows do not get it, so the legend still lists just the products.
    if (allZero)
        slices.append(QVariantMap{{"name", QStringLiteral("Null")}, {"value", 100.0}, {"color", placeholderColor}});
    return QVariantMap{{"total", amount2(e.totalAmount())}, {"count", e.count.value_or(0)}, {"slices", slices}, {"rows", rows}};
}

} // namespace

// Today counts as one of the days: 7 days ending on 10 March start on 4 March, and 1 day is today
// alone. Anything below 1 throws.
PeriodBounds getLastDaysTimestamp(int days, const QDate& today)
{
    if (days < 1)
        throw std::invalid_argument("days must be greater than 0");
    return dayBounds(today.addDays(-(days - 1)), today);
}

PeriodBounds dayBounds(const QDate& start, const QDate& end)
{
    // A local midnight that a daylight-saving jump skips moves to the first valid instant.
    return {QDateTime(start, QTime(0, 0)).toMSecsSinceEpoch(), QDateTime(end, lastMs).toMSecsSinceEpoch()};
}

QString formatAmount(const QString& text)
{
    if (text == QLatin1String("null"))
        return QStringLiteral("--");
    return ai_team::formatAmount(text);
}

// The unit letter is taken off just for parsing: "1.5K" is read as 1.5 and returned as "+1.5K".
// Zero also gets a plus. Texts starting with a minus, "--" among them, and texts that are no
// number come back unchanged.
QString signedAmount(const QString& formatted)
{
    if (formatted.isEmpty() || formatted.startsWith(QLatin1Char('-')))
        return formatted;
    QString digits = formatted;
    if (!digits.isEmpty() && QStringLiteral("KMBT").contains(digits.back()))
        digits.chop(1);
    const std::optional<Decimal> v = plainNumber(digits);
    return v && !v->isNegative() ? QLatin1Char('+') + formatted : formatted;
}

// Compares calendar years, not elapsed months: 2024-12 against 2025-01 is true, 2025-01 against
// 2025-12 is false. A key that does not parse gives false.
bool isOneYearOrMore(const QString& monthKey, const QString& referenceKey)
{
    const QDate a = QDate::fromString(monthKey + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    const QDate b = QDate::fromString(referenceKey + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    return a.isValid() && b.isValid() && a.year() != b.year();
}

QString monthKey(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM"));
}

QString rangeText(qint64 startMs, qint64 endMs)
{
    const auto f = [](qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd")); };
    return f(startMs) + QStringLiteral(" - ") + f(endMs);
}

QDate localDay(const AiAny& ms)
{
    if (!ms.has_value())
        return QDateTime::fromMSecsSinceEpoch(0).date(); // none counts as 0
    const std::optional<double> v = ms.real();
    // Checked before the cast, because converting a NaN or an out-of-range double to an integer is
    // undefined. The invalid date returned here makes dayReturns skip the record.
    if (!v || !std::isfinite(*v) || std::abs(*v) > 8.64e15)
        return QDate();
    return QDateTime::fromMSecsSinceEpoch(qint64(*v)).date();
}

int firstDayOfWeek(const QLocale& locale)
{
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0, the numbering
    // weekdayKeys and monthLayout use.
    return int(locale.firstDayOfWeek()) % 7;
}

QStringList weekdayKeys(WeekdayFormat format, int first)
{
    static const char* const shortKeys[7] = {"vevoz_revenue_analysis_day_sun", "vevoz_revenue_analysis_day_mon",
                                             "vevoz_revenue_analysis_day_tue", "vevoz_revenue_analysis_day_wed",
                                             "vevoz_revenue_analysis_day_thu", "vevoz_revenue_analysis_day_fri",
                                             "vevoz_revenue_analysis_day_sat"};
    Q_UNUSED(format); // the one format there is
    QStringList out;
    for (int i = 0; i < 7; ++i)
        out.append(QString::fromLatin1(shortKeys[((first % 7 + 7) % 7 + i) % 7]));
    return out;
}

MonthLayout monthLayout(const QDate& anyDayOfMonth, int first)
{
    const QDate m(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    MonthLayout out;
    // Counts the blank cells before day 1, with first expected in 0 to 6. March 2025 begins on a
    // Saturday, so a Monday start gives (6 − 1 + 7) % 7 = 5.
    out.leading = ((m.dayOfWeek() % 7) - first + 7) % 7;
    out.days = m.daysInMonth();
    // The outer remainder avoids a whole blank week when the month ends on a row's edge. For March
    // 2025, 5 + 31 = 36 leaves 1 over, so 6 cells follow and the total is 42.
    const int trailing = (7 - (out.leading + out.days) % 7) % 7;
    out.cells = out.leading + out.days + trailing;
    return out;
}

int calendarRows(int cells)
{
    return cells <= 28 ? 4 : cells < 42 ? 5 : 6;
}

double calendarHeight(int cells, double screenWidth, double widthScale)
{
    // Cells are square, so the width of one column is also the height of a row. At a width of 378
    // and a scale of 1 a cell is 50, and 35 cells need 24 + 42 + 5 × 50 = 316.
    const double cell = (screenWidth - 28 * widthScale) / 7;
    return 24 * widthScale + 42 + calendarRows(cells) * cell;
}

namespace {
// Sorts by the formatted text, so the tone agrees with what is displayed. A missing amount gives
// an empty DayReturn.
DayReturn returnOf(const ChartEarningsEntity& r)
{
    const QString t = formatAmount(r.earnings.text());
    if (!r.earnings.has_value() || t.isEmpty() || t == QLatin1String("--"))
        return DayReturn();
    if (t.contains(QLatin1Char('-')))
        return {t, DayTone::negative};
    const std::optional<Decimal> v = Decimal::parse(t);
    // A real zero gets its own tone and no sign. A text that Decimal cannot parse keeps its form
    // and takes the positive tone.
    if (!v || v->isZero())
        return {t, v ? DayTone::zero : DayTone::positive};
    return {QLatin1Char('+') + t, DayTone::positive};
}
} // namespace

QList<DayReturn> dayReturns(const QList<ChartEarningsEntity>& records, const QDate& first, int count)
{
    // The local day of a record costs a time-zone lookup: one per record, not one per record and day.
    QList<qsizetype> last(std::max(0, count), -1);
    // Later records overwrite earlier ones, so the last record of a day wins. With 1 March as
    // first, a record of 4 March lands in slot 3; days outside the window are dropped.
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QDate d = localDay(records[i].statDate);
        const qint64 offset = d.isValid() ? first.daysTo(d) : -1;
        if (offset >= 0 && offset < count)
            last[offset] = i;
    }
    QList<DayReturn> out;
    out.reserve(last.size());
    for (qsizetype i : last)
        out.append(i < 0 ? DayReturn() : returnOf(records[i]));
    return out;
}

QStringList toneRoles(DayTone tone)
{
    switch (tone) {
    case DayTone::negative:
        return {QStringLiteral("negative"), QStringLiteral("negativeA10")};
    case DayTone::zero:
        return {QStringLiteral("textSecondary"), QStringLiteral("bg3")};
    case DayTone::positive:
        return {QStringLiteral("positive"), QStringLiteral("positiveA10")};
    case DayTone::none:
        // Leaves the switch for the shared fallback, whose second role is empty.
        break;
    }
    return {QStringLiteral("textPrimary"), QString()};
}

ExDebouncer::ExDebouncer(qint64 interval, std::function<qint64()> clock)
    : intervalMillis(interval), _clock(clock ? std::move(clock) : [] { return Clock::instance().nowMs(); })
{
}

// Runs at once and then refuses calls until the interval has passed. With 500 ms and a run at
// 1000, a call at 1499 returns false and one at 1500 runs. Refused calls do not extend the wait.
bool ExDebouncer::run(const std::function<void()>& action)
{
    if (_clock() - lastRunMillis < intervalMillis)
        return false;
    // Set before the action, so a call made from inside the action already falls within the
    // interval.
    lastRunMillis = _clock();
    if (action)
        action();
    return true;
}

QString personalColor(const QString& key)
{
    for (const Product& p : products)
        if (key == QLatin1String(p.key))
            return QString::fromLatin1(p.personal);
    // The compound pool is not in the product table and gets its colour here; unknown keys fall
    // back to grey.
    return key == QLatin1String("compoundPool") ? QStringLiteral("#FF7729") : QStringLiteral("#9E9E9E");
}

QString teamColor(int product)
{
    static const char* colors[] = {"#855FFF", "#5F77FF", "#1BACF4", "#63FDCC", "#67EDFF"};
    // Product numbers start at 1, hence the shift. Other numbers give an empty string.
    return product >= 1 && product <= 5 ? QString::fromLatin1(colors[product - 1]) : QString();
}

QVariantMap personalAllocation(const ProfitPersonCustodyDistributionEntity& e, const QString& placeholderColor)
{
    return allocation(e, false, placeholderColor, [&e](const QString& k) -> std::optional<double> {
        if (k == QLatin1String("ai360")) return e.ai360Amount;
        if (k == QLatin1String("ai180")) return e.ai180Amount;
        if (k == QLatin1String("ai90")) return e.ai90Amount;
        if (k == QLatin1String("ai30")) return e.ai30Amount;
        if (k == QLatin1String("ai15")) return e.ai15Amount;
        if (k == QLatin1String("ai7")) return e.ai7Amount;
        if (k == QLatin1String("ai3")) return e.ai3Amount;
        // Serves aiDaily, the one key left. A product added to the table without a branch above
        // would show this amount under its own name.
        return e.aiDailyAmount;
    });
}

QVariantMap teamAllocation(const ProfitTeamCustodyDistributionEntity& e, const QString& placeholderColor)
{
    // Five keys are enough, since allocation skips products with team number 0 before asking for
    // an amount.
    return allocation(e, true, placeholderColor, [&e](const QString& k) -> std::optional<double> {
        if (k == QLatin1String("ai360")) return e.ai360Amount;
        if (k == QLatin1String("ai180")) return e.ai180Amount;
        if (k == QLatin1String("ai90")) return e.ai90Amount;
        if (k == QLatin1String("ai30")) return e.ai30Amount;
        return e.aiDailyAmount;
    });
}

QVariantList vipRows(const TeamProfitGetInfoEntity& e)
{
    // The position in both arrays is the VIP level, so they must keep the same order and length.
    const AiAny* counts[] = {&e.vip0Num, &e.vip1Num, &e.vip2Num, &e.vip3Num, &e.vip4Num, &e.vip5Num,
                             &e.vip6Num, &e.vip7Num, &e.vip8Num, &e.vip9Num, &e.vip10Num};
    const AiAny* rates[] = {&e.vip0Rate, &e.vip1Rate, &e.vip2Rate, &e.vip3Rate, &e.vip4Rate, &e.vip5Rate,
                            &e.vip6Rate, &e.vip7Rate, &e.vip8Rate, &e.vip9Rate, &e.vip10Rate};
    QVariantList out;
    for (int level = 0; level <= 10; ++level) {
        // An absent level reads as none of the team.
        const double rate = rates[level]->real().value_or(0);
        const Decimal d = rates[level]->decimal().value_or(Decimal());
        out.append(QVariantMap{{"level", level},
                               {"count", counts[level]->has_value() ? counts[level]->text() : QStringLiteral("0")},
                               {"rate", std::isfinite(rate) ? rate : 0.0},
                               {"rateText", DecimalNumberFormatExtension::format(d, 2, 2, false, RoundingMode::round)
                                                + QLatin1Char('%')}});
    }
    return out;
}

QString amount2(double value)
{
    // NaN and infinity become 0 so that a broken figure cannot reach the text.
    if (!std::isfinite(value))
        value = 0;
    return StringDecimalExtension::formatDownOrZeroStrAi(ai_num::shortestText(value), 2);
}

// Months outside 1 to 12 are not rejected and give 30.
int calcDateCount(int year, int month)
{
    static const int longMonths[] = {1, 3, 5, 7, 8, 10, 12};
    for (int m : longMonths)
        if (m == month)
            return 31;
    if (month != 2)
        return 30;
    // Century years are leap years just when divisible by 400: 2000 has 29 days in February, 1900
    // has 28.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
}

bool isMoreThanOrEqualTwoDays(const QDateTime& first, const QDateTime& second)
{
    // Counts calendar dates, not hours: 1 March 23:00 to 3 March 01:00 is 26 hours but passes as
    // two days.
    return std::abs(first.date().daysTo(second.date())) >= 2;
}

RangeCheck checkRange(const QDateTime& start, const QDateTime& end)
{
    // Must come first, because the distance test ignores direction and would accept a reversed
    // range. Equal instants go on and count as too short.
    if (start > end)
        return RangeCheck::inverted;
    return isMoreThanOrEqualTwoDays(start, end) ? RangeCheck::ok : RangeCheck::tooShort;
}

ValueAxis valueAxis(double minY, double maxY)
{
    // A flat series would give a zero interval and six equal levels, so it gets steps of 5
    // instead: a constant 3 spans 3 to 28.
    const double interval = maxY == minY ? 5 : (maxY - minY) / 5;
    ValueAxis axis{minY, minY + interval * 5, {}};
    // Levels run from top to bottom: 0 to 10 gives 10, 8, 6, 4, 2, 0.
    for (int i = 5; i >= 0; --i)
        axis.levels.append(minY + interval * i);
    return axis;
}

} // namespace ai_income

// The income analysis rules: period bounds over month, year and daylight-saving changes, compact
// amounts and their signs, calendar pages and day cells, custody shares, the throttle and the
// custom range.
#include "features/ai/utils/ai_income_figures.h"

#include "common/utils/scoped_time_zone_test.h"
#include "features/ai/widgets/income_charts.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace ai_income;

namespace {
// QDateTime takes date and time as local, so the result depends on the time zone in force. A test
// that needs a fixed zone has to set it before its first call.
qint64 at(int y, int m, int d, QTime t = QTime(0, 0))
{
    return QDateTime(QDate(y, m, d), t).toMSecsSinceEpoch();
}
// The second argument converts to AiAny from an int, a double, a text or an empty AiAny, so the
// cases can feed the same earnings in different shapes.
ChartEarningsEntity rec(qint64 ms, AiAny earnings)
{
    return {AiAny(ms), earnings};
}
} // namespace

TEST(AiIncomeFigures, PeriodBoundsFollowLocalCalendarDays)
{
    // Berlin has both clock changes, and the zone has to be set first because at() and the code
    // under test read the same local time.
    ScopedTimeZone zone("Europe/Berlin");
    const QTime end(23, 59, 59, 999);
    struct Case
    {
        int days;
        QDate today, first;
    } cases[] = {
        {1, {2026, 3, 15}, {2026, 3, 15}},
        {7, {2026, 3, 3}, {2026, 2, 25}},   // across a month end
        {30, {2026, 1, 10}, {2025, 12, 12}}, // across a year end
        {7, {2026, 3, 31}, {2026, 3, 25}},  // over the spring jump (29 March, a 23-hour day)
        {7, {2025, 10, 30}, {2025, 10, 24}}, // over the autumn fall-back (a 25-hour day)
        {180, {2024, 3, 1}, {2023, 9, 4}},  // leap February inside
    };
    // The first day lies days − 1 before today, because today counts: 30 days ending on 10 January
    // 2026 begin on 12 December 2025.
    for (const Case& c : cases) {
        const PeriodBounds b = getLastDaysTimestamp(c.days, c.today);
        EXPECT_EQ(b.startTime, at(c.first.year(), c.first.month(), c.first.day())) << c.days << " " << c.today.toString().toStdString();
        EXPECT_EQ(b.endTime, at(c.today.year(), c.today.month(), c.today.day(), end));
        // Reads the start back as a wall clock time. Taking 6 × 24 hours off midnight of 31 March
        // would land on 23:00 of 24 March, as the spring day has only 23 hours.
        EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(b.startTime).time(), QTime(0, 0));
    }
    // Written as try and catch because the message is checked too. Without an exception FAIL ends
    // the test, and an exception of another type passes this handler and fails it as well.
    try {
        getLastDaysTimestamp(0, QDate(2026, 1, 1));
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "days must be greater than 0");
    }
}

TEST(AiIncomeFigures, CompactAmountsAndTheirSigns)
{
    // Digits are cut, not rounded: 999.999 must not turn into 1000.00, and 1005 is 1.005 thousand,
    // cut to 1.00 and shown as 1K. Trailing zeros go from 1,000 up but stay below it, and T takes
    // every larger amount, hence 1,500T.
    const std::pair<const char*, const char*> amounts[] = {
        {"null", "--"}, {"", ""}, {"abc", "abc"}, {"999.999", "999.99"}, {"12.3", "12.30"}, {"-0.5", "-0.50"},
        {"1,234", "1.23K"}, {"100000", "100K"}, {"1000000", "1M"}, {"-2500", "-2.5K"}, {"2345678", "2.34M"},
        {"1500000000000000", "1,500T"}, {"1005", "1K"},
    };
    for (const auto& [in, out] : amounts)
        EXPECT_EQ(formatAmount(in), out) << in;
    // The sign goes before zero and above; a negative keeps its own.
    const std::pair<const char*, const char*> signs[] = {
        {"2.5K", "+2.5K"}, {"-2.5K", "-2.5K"}, {"--", "--"}, {"0.00", "+0.00"}, {"", ""}, {"12.30", "+12.30"}, {"-0.50", "-0.50"},
    };
    for (const auto& [in, out] : signs)
        EXPECT_EQ(signedAmount(in), out) << in;
    // Runs both functions in the order a screen needs, formatting first and sign second, to see
    // that a minus is not doubled and "--" stays bare.
    EXPECT_EQ(signedAmount(formatAmount("-2500")), "-2.5K");
    EXPECT_EQ(signedAmount(formatAmount("null")), "--");
}

TEST(AiIncomeFigures, CalendarBoundAndPages)
{
    // Only the year part counts: eleven months inside 2025 give false, while December 2025 to
    // January 2026 gives true.
    EXPECT_FALSE(isOneYearOrMore("2025-01", "2025-12"));
    EXPECT_TRUE(isOneYearOrMore("2025-12", "2026-01"));
    EXPECT_TRUE(isOneYearOrMore("2024-12", "2025-12"));
    EXPECT_EQ(monthKey(QDate(2026, 1, 9)), "2026-01");

    // Leading blanks plus days are filled up to whole weeks. November 2025 starts on a Saturday,
    // so 6 + 30 = 36 needs 42 cells; February 2026 with Monday first has 6 + 28 = 34 and needs 35.
    struct Case
    {
        QDate month;
        int first, leading, cells;
    } cases[] = {
        {{2026, 2, 1}, 0, 0, 28},  // 28 days from a Sunday
        {{2025, 11, 1}, 0, 6, 42}, // 30 days from a Saturday
        {{2026, 8, 1}, 0, 6, 42},  // 31 days from a Saturday
        {{2025, 4, 1}, 0, 2, 35},  // 30 days from a Tuesday
        {{2026, 4, 1}, 0, 3, 35},  // 30 days from a Wednesday
        {{2026, 2, 1}, 1, 6, 35},  // the same February with Monday first
        {{2024, 2, 1}, 0, 4, 35},  // leap February
    };
    for (const Case& c : cases) {
        const MonthLayout l = monthLayout(c.month, c.first);
        EXPECT_EQ(l.leading, c.leading) << c.month.toString().toStdString();
        EXPECT_EQ(l.cells, c.cells) << c.month.toString().toStdString();
    }
    EXPECT_EQ(calendarRows(28), 4);
    EXPECT_EQ(calendarRows(35), 5);
    EXPECT_EQ(calendarRows(42), 6);
    // A 375-wide screen: 24 + 42 for the header and weekdays, rows of (375 − 28) / 7.
    EXPECT_DOUBLE_EQ(calendarHeight(28, 375, 1), 66 + 4 * 347.0 / 7);
    EXPECT_DOUBLE_EQ(calendarHeight(35, 375, 1), 66 + 5 * 347.0 / 7);
    EXPECT_DOUBLE_EQ(calendarHeight(42, 375, 1), 66 + 6 * 347.0 / 7);
    // At scale 1.2 the 24 and the 28 become 28.8 and 33.6, while 42 stays as it is.
    EXPECT_DOUBLE_EQ(calendarHeight(35, 450, 1.2), 24 * 1.2 + 42 + 5 * (450 - 28 * 1.2) / 7) << "the 42 px do not scale";
    // Qt numbers Sunday as 7, whereas the calendar counts it as 0, so the United States case
    // checks the conversion and the German one checks that Monday stays 1.
    EXPECT_EQ(firstDayOfWeek(QLocale(QLocale::English, QLocale::UnitedStates)), 0);
    EXPECT_EQ(firstDayOfWeek(QLocale(QLocale::German, QLocale::Germany)), 1);
    // The weekday row starts where the grid's weeks start.
    EXPECT_EQ(weekdayKeys(WeekdayFormat::short_, 0).first(), "vevoz_revenue_analysis_day_sun");
    const QStringList monday = weekdayKeys(WeekdayFormat::short_, 1);
    EXPECT_EQ(monday.first(), "vevoz_revenue_analysis_day_mon");
    EXPECT_EQ(monday.last(), "vevoz_revenue_analysis_day_sun");
}

TEST(AiIncomeFigures, DayCellsTakeTheLastRecordOfTheDay)
{
    // Shanghai is eight hours ahead of UTC, so local midnight of 5 March is still 4 March in UTC.
    // Grouping the records by UTC day would put that record in the wrong cell.
    ScopedTimeZone zone("Asia/Shanghai");
    const QDate d(2026, 3, 5);
    const qint64 noon = at(2026, 3, 5, QTime(12, 0));
    // Cents are cut towards zero, so ±12.345 gives 12.34 on both sides. With two records on one
    // day the list order decides, not the clock: the midnight record is earlier in time but comes
    // last and wins.
    struct Case
    {
        QList<ChartEarningsEntity> records;
        QString text;
        DayTone tone;
    } cases[] = {
        {{}, "", DayTone::none},
        {{rec(noon, 0)}, "0.00", DayTone::zero},
        {{rec(noon, -12.345)}, "-12.34", DayTone::negative},
        {{rec(noon, 12.345)}, "+12.34", DayTone::positive},
        {{rec(noon, -1500)}, "-1.5K", DayTone::negative},
        {{rec(noon, 10000)}, "10K", DayTone::positive},
        {{rec(noon, AiAny())}, "", DayTone::none},                  // no earnings: no "null"
        {{rec(noon, "5"), rec(at(2026, 3, 5), -1)}, "-1.00", DayTone::negative}, // two on one day
        {{rec(at(2026, 3, 4, QTime(23, 59)), 5)}, "", DayTone::none},            // the day before
    };
    for (const Case& c : cases) {
        // The window opens four days before d, so d is cell 4 and the record of 4 March at 23:59
        // belongs to cell 3.
        const QList<DayReturn> month = dayReturns(c.records, d.addDays(-4), 5);
        ASSERT_EQ(month.size(), 5);
        EXPECT_EQ(month[4].text, c.text);
        EXPECT_EQ(month[4].tone, c.tone) << c.text.toStdString();
    }
    EXPECT_EQ(toneRoles(DayTone::none).last(), QString());
    EXPECT_EQ(toneRoles(DayTone::negative), (QStringList{"negative", "negativeA10"}));
}

TEST(AiIncomeFigures, TouchesOutsideTheDayListAndTheThrottle)
{
    // dayAt returns a pointer into the list, so it may be read only while that list lives. On the
    // temporary list below, the result is only compared with null.
    const QList<int> days{1, 2, 3};
    EXPECT_EQ(*dayAt(days, 2), 3);
    EXPECT_EQ(dayAt(days, 3), nullptr);
    EXPECT_EQ(dayAt(days, -1), nullptr);
    EXPECT_EQ(dayAt(QList<int>(), 0), nullptr);

    // The throttle's clock reads this variable by reference, so changing it moves time without
    // waiting. It starts far above lastRunMillis, which is 0, so the first action counts as coming
    // after a quiet spell.
    qint64 now = 1'000'000;
    ExDebouncer throttle(500, [&now] { return now; });
    int runs = 0;
    const auto act = [&runs] { ++runs; };
    EXPECT_TRUE(throttle.run(act));
    now += 300;
    EXPECT_FALSE(throttle.run(act));
    // The dropped attempt at 300 must not restart the interval, otherwise this one, only 300 after
    // it, would be dropped as well.
    now += 300; // 600 after the first
    EXPECT_TRUE(throttle.run(act));
    // Checks the edge of the interval: 499 after the last run is dropped, exactly 500 runs.
    now += 499;
    EXPECT_FALSE(throttle.run(act));
    now += 1;
    EXPECT_TRUE(throttle.run(act));
    EXPECT_EQ(runs, 3);
}

TEST(AiIncomeFigures, CustodySharesAtTheExtremes)
{
    ProfitPersonCustodyDistributionEntity p;
    p.ai360Amount = 300;
    p.ai30Amount = 100;
    p.count = 3;
    QVariantMap a = personalAllocation(p, "#777777");
    // 300 + 100 gives 400, so the shares are 75% and 25%. Products that hold nothing keep their
    // row and their slice.
    EXPECT_EQ(a["total"].toString(), "400.00");
    const QVariantList rows = a["rows"].toList();
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[0].toMap()["share"].toString(), "75.00%");
    EXPECT_EQ(rows[0].toMap()["color"].toString(), "#67EDFF");
    EXPECT_EQ(rows[3].toMap()["share"].toString(), "25.00%");
    EXPECT_EQ(rows[5].toMap()["share"].toString(), "0.00%");
    EXPECT_EQ(a["slices"].toList().size(), 8) << "no placeholder while something is held";

    ProfitTeamCustodyDistributionEntity t;
    t.ai360Amount = 300;
    t.ai30Amount = 100;
    a = teamAllocation(t, "#777777");
    // The team card has five rows, and the same product has another colour here than on the
    // personal card.
    EXPECT_EQ(a["rows"].toList().size(), 5);
    EXPECT_EQ(a["rows"].toList()[0].toMap()["color"].toString(), "#855FFF");
    EXPECT_EQ(a["rows"].toList()[3].toMap()["color"].toString(), "#63FDCC");

    // All zero: one grey ring, shares 0.00%.
    a = teamAllocation(ProfitTeamCustodyDistributionEntity(), "#777777");
    EXPECT_EQ(a["total"].toString(), "0.00");
    const QVariantList slices = a["slices"].toList();
    // Five product slices plus the placeholder, which comes last. The shares must read 0.00%
    // although the total they relate to is zero.
    ASSERT_EQ(slices.size(), 6);
    EXPECT_EQ(slices.last().toMap()["name"].toString(), "Null");
    EXPECT_EQ(slices.last().toMap()["color"].toString(), "#777777");
    EXPECT_EQ(a["rows"].toList()[0].toMap()["share"].toString(), "0.00%");

    // A single product holds everything; a third reads down to 33.33%.
    ProfitPersonCustodyDistributionEntity one;
    one.aiDailyAmount = 50;
    EXPECT_EQ(personalAllocation(one, "").value("rows").toList()[7].toMap()["share"].toString(), "100.00%");
    ProfitPersonCustodyDistributionEntity thirds;
    thirds.ai3Amount = 1;
    thirds.ai7Amount = 2;
    EXPECT_EQ(personalAllocation(thirds, "").value("rows").toList()[6].toMap()["share"].toString(), "33.33%");
    // Two decimals would show this small amount as 0.00, so eight are used below 0.01.
    EXPECT_EQ(amount2(0.005), "0.00500000");

    EXPECT_EQ(personalColor("compoundPool"), "#FF7729");
    EXPECT_EQ(personalColor("other"), "#9E9E9E");
    EXPECT_EQ(teamColor(6), "");

    TeamProfitGetInfoEntity info;
    info.vip3Num = 4;
    info.vip3Rate = "12.346";
    const QVariantList vip = vipRows(info);
    ASSERT_EQ(vip.size(), 11);
    // The rate is rounded, unlike the amounts: 12.346 becomes 12.35, where cutting would give
    // 12.34.
    EXPECT_EQ(vip[3].toMap()["rateText"].toString(), "12.35%");
    EXPECT_EQ(vip[3].toMap()["count"].toString(), "4");
    EXPECT_EQ(vip[10].toMap()["rateText"].toString(), "0.00%") << "an absent level reads as none";
}

TEST(AiIncomeFigures, CustomRangeRulesAndMonthLengths)
{
    const auto dt = [](int m, int d, QTime t = QTime(0, 0)) { return QDateTime(QDate(2025, m, d), t); };
    EXPECT_EQ(checkRange(dt(3, 1), dt(3, 3, QTime(23, 59, 59, 999))), RangeCheck::ok);
    // Nearly 48 hours, yet too short, because calendar days count and 1 to 2 March is a difference
    // of one.
    EXPECT_EQ(checkRange(dt(3, 1), dt(3, 2, QTime(23, 59, 59, 999))), RangeCheck::tooShort);
    EXPECT_EQ(checkRange(dt(3, 5), dt(3, 5, QTime(23, 59))), RangeCheck::tooShort);
    // This pair is also less than two days apart, so inverted has to win over tooShort.
    EXPECT_EQ(checkRange(dt(3, 6), dt(3, 5)), RangeCheck::inverted);
    EXPECT_EQ(checkRange(dt(2, 27), dt(3, 1)), RangeCheck::ok) << "across a month end";

    // 2100 divides by 100 but not by 400 and has no leap day; 2000 divides by 400 and has one.
    const std::tuple<int, int, int> lengths[] = {{2024, 2, 29}, {2100, 2, 28}, {2000, 2, 29}, {2025, 4, 30}, {2025, 12, 31}, {2025, 2, 28}};
    for (const auto& [y, m, n] : lengths)
        EXPECT_EQ(calcDateCount(y, m), n) << y << "-" << m;
}

TEST(AiIncomeFigures, ChartTouchesFindTheirDay)
{
    EXPECT_EQ(income_chart::slotAt(0, 300, 30), 0);
    // Thirty columns over 300 are 10 wide each, so 299.9 falls in column 29 and the right edge
    // itself is already outside.
    EXPECT_EQ(income_chart::slotAt(299.9, 300, 30), 29);
    EXPECT_EQ(income_chart::slotAt(300, 300, 30), -1);
    EXPECT_EQ(income_chart::slotAt(10, 300, 0), -1) << "no columns, no touch";
    // Three points stand at 0, 150 and 300, so 149 is nearest to the middle one. A lone point has
    // no spacing to divide by and is always the answer.
    EXPECT_EQ(income_chart::nearestPoint(149, 300, 3), 1);
    EXPECT_EQ(income_chart::nearestPoint(5, 300, 1), 0);
    {
        // The area chart places a point by its day: a list running newest first still draws the
        // oldest day at the left, and a missing day leaves its gap.
        constexpr double day = 86'400'000;
        IncomeAreaChart chart;
        chart.setWidth(300);
        // Days 0 to 3 span the width of 300, so a day takes 100 and the missing day 1 leaves the
        // gap at 100. indexAt answers with the position in this list, not with the order from left
        // to right.
        chart.setPoints({QVariantList{3 * day, 1.0}, QVariantList{2 * day, 2.0}, QVariantList{0.0, 3.0}});
        EXPECT_DOUBLE_EQ(chart.xOf(0), 300);
        EXPECT_DOUBLE_EQ(chart.xOf(1), 200);
        EXPECT_DOUBLE_EQ(chart.xOf(2), 0);
        EXPECT_EQ(chart.indexAt(10), 2);
        EXPECT_EQ(chart.indexAt(290), 0);
    }
    const QVariantList series{QVariantMap{{"values", QVariantList{1.0, -2.0}}}, QVariantMap{{"values", QVariantList{3.0, 0.0}}}};
    // The columns stack to 1 + 3 = 4 and to −2, a span of 6. The expected bounds lie 0.6, a tenth
    // of it, beyond each end.
    const auto [lo, hi] = income_chart::stackedRange(series);
    EXPECT_DOUBLE_EQ(hi, 4.6);
    EXPECT_DOUBLE_EQ(lo, -2.6);
    // Without series the range still has a height, so scaling by it does not divide by zero.
    EXPECT_EQ(income_chart::stackedRange({}), qMakePair(0.0, 1.0));
}

TEST(AiIncomeFigures, TheTrendAxisLabelsTheRangeThePlotSpans)
{
    struct Case
    {
        const char* name;
        double minY, maxY;
        double top;
        QList<double> levels;
    };
    // With equal bounds a fifth of the range would be 0 and all labels would be the same, hence
    // the fixed step: 12.5 + 5 × 5 = 37.5. From −10 to 40 the step is 50 / 5 = 10.
    const Case cases[] = {
        {"no earnings at all", 0, 0, 25, {25, 20, 15, 10, 5, 0}},
        {"one point or a flat run", 12.5, 12.5, 37.5, {37.5, 32.5, 27.5, 22.5, 17.5, 12.5}},
        {"differing values", -10, 40, 40, {40, 30, 20, 10, 0, -10}},
    };
    for (const Case& c : cases) {
        const ValueAxis axis = valueAxis(c.minY, c.maxY);
        EXPECT_DOUBLE_EQ(axis.minY, c.minY) << c.name;
        EXPECT_DOUBLE_EQ(axis.maxY, c.top) << c.name << ": the plot's top";
        EXPECT_EQ(axis.levels, c.levels) << c.name;
        EXPECT_DOUBLE_EQ(axis.levels.first(), axis.maxY) << c.name << ": the top label sits at the plot's top";
    }
}

/*
 * Checks the wheel lists, the picker model and the range state without any QML, by calling
 * userChanged() with row numbers as the wheels would. The list checks need only their arguments;
 * the others share a fixture with a fixed clock and zone, because the model and the range state
 * read the current time and work in local days. One test also feeds the limits of the range state
 * into the wheels and the chosen date back again.
 */
#include "common/utils/scoped_time_zone_test.h"
#include "common/widgets/date_scroll_view/date_picker_lists.h"
#include "common/widgets/date_scroll_view/date_range_picker.h"
#include "common/widgets/date_scroll_view/scroll_date_picker_model.h"
#include "common/utils/date_util.h"
#include "tests/support/local_time.h"
#include "tests/support/virtual_time.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace DatePickerLists;
using test_time::local;

namespace {

// Now is 20 June 2026, 15:30 in Shanghai when each test starts, so limits and fallbacks have known
// values.
class DatePickerTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        clock().setNow(local(2026, 6, 20, 15, 30));
    }
    // Built with the fixture, before SetUp() runs, so the zone is in place when the clock is set
    // there.
    ScopedTimeZone zone{"Asia/Shanghai"};
};

} // namespace

TEST(DatePickerListsTest, WheelValuesFollowTheRange)
{
    // The leap rule case by case: divisible by 4, by 400, then twice by 100 but not by 400.
    EXPECT_EQ(daysInMonth(2024, 2), 29);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2100, 2), 28);
    EXPECT_EQ(daysInMonth(2026, 4), 30);

    const QDate min(2025, 6, 25), max(2026, 6, 20);
    EXPECT_EQ(years(min, max), (QList<int>{2025, 2026}));
    // 2025 holds only the minimum and 2026 only the maximum, so each list is cut at one end.
    EXPECT_EQ(months(QDate(2025, 8, 1), min, max), (QList<int>{6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(months(QDate(2026, 1, 1), min, max), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(days(QDate(2025, 6, 30), min, max).first(), 25);
    EXPECT_EQ(days(QDate(2026, 6, 1), min, max).last(), 20);
    EXPECT_EQ(days(QDate(2026, 2, 1), min, max).size(), 28);
    // A value that is not in the list falls back to the first row.
    EXPECT_EQ(indexOf({3, 4, 5}, 9), 0);

    EXPECT_EQ(LocaleExtension::months({}).first(), "01");
    EXPECT_EQ(LocaleExtension::months("zh").last(), "12");
    EXPECT_EQ(LocaleExtension::months("en").first(), "January");
    EXPECT_EQ(LocaleExtension::months("in").at(2), "Maret") << "the deprecated code of Indonesian";
    EXPECT_EQ(toString(DatePickerViewType::month), "DatePickerViewType.month");
}

TEST_F(DatePickerTest, AMonthChangeShortensTheDayAndAMoveBeyondTheMaximumSnapsBackWithoutReportingTwice)
{
    ScrollDatePickerModel m;
    m.setMinDate(local(2023, 1, 1));
    m.setMaxDate(local(2026, 6, 20, 15, 30));
    m.setSelectedDate(local(2024, 1, 31));
    m.start();
    QSignalSpy reports(&m, &ScrollDatePickerModel::dateTimeChanged);

    // January 31 turned to February (2024, a leap year).
    m.userChanged(m.yearIndex(), m.monthIndex() + 1, m.dayIndex());
    ASSERT_EQ(reports.size(), 1);
    // The day row still meant 31, so the date is cut to the last day of February.
    EXPECT_EQ(reports.at(0).at(0).toDateTime().date(), QDate(2024, 2, 29));
    EXPECT_EQ(m.days().size(), 29);

    // September 2025, then the year wheel to 2026: past the maximum, so 20 June 2026 with its
    // time of day.
    m.userChanged(m.years().indexOf(2025), 8, 14);
    // Rows count from zero: row 8 is September and row 14 is the 15th.
    EXPECT_EQ(m.selectedDate().date(), QDate(2025, 9, 15));
    m.userChanged(m.years().indexOf(2026), m.monthIndex(), m.dayIndex());
    const QDateTime last = reports.last().at(0).toDateTime();
    EXPECT_EQ(last, local(2026, 6, 20, 15, 30));
    // The lists now end at the maximum, so June sits on row 5 and day 20 on row 19.
    EXPECT_EQ(m.months(), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(m.monthIndex(), 5);
    EXPECT_EQ(m.dayIndex(), 19);
    EXPECT_EQ(reports.size(), 3) << "moving the wheels back reports nothing";
    m.userChanged(m.yearIndex(), 7, 0); // row 7 wraps round the six months: February
    EXPECT_EQ(m.selectedDate().date(), QDate(2026, 2, 1));
}

TEST_F(DatePickerTest, ASelectionOutsideTheRangeOpensOnToday)
{
    ScrollDatePickerModel m;
    m.setMinDate(local(2026, 6, 1));
    m.setMaxDate(local(2026, 6, 30));
    m.setSelectedDate(local(2020, 1, 1));
    m.start();
    // 1 January 2020 is before the minimum, so start() takes the day from the clock.
    EXPECT_EQ(m.selectedDate().date(), QDate(2026, 6, 20));
    // Both limits lie in June, so one month is left, and with no locale set its label is the
    // number.
    EXPECT_EQ(m.monthLabels(), QStringList{"06"});
}

TEST_F(DatePickerTest, TheRangePickerReachesTheStartOfTheDay360DaysBack)
{
    DateRangePickerState s(local(2026, 6, 1), local(2026, 6, 20, 15, 30), true);
    EXPECT_EQ(s.minDate(), local(2025, 6, 25)) << "start of the day 360 days back, not that moment";
    EXPECT_EQ(s.maxDate(), local(2026, 6, 20, 15, 30));

    // The 360-day preset's start shows on the wheels instead of throwing the picker back to today.
    const DateRange preset = last360Days(local(2026, 6, 20, 15, 30));
    DateRangePickerState fromPreset(QDateTime::fromMSecsSinceEpoch(preset.startTime), local(2026, 6, 20), true);
    ScrollDatePickerModel wheels;
    wheels.setMinDate(fromPreset.pickerMinDate());
    wheels.setMaxDate(fromPreset.pickerMaxDate());
    wheels.setSelectedDate(fromPreset.pickerSelectedDate());
    wheels.start();
    // A selection equal to the minimum is inside the range. With a minimum of 15:30 on the same
    // day, this midnight would lie before it and the wheels would open on today.
    EXPECT_EQ(wheels.selectedDate().date(), QDate(2025, 6, 25));

    // Choosing the first allowed day gives minDate itself; Confirm still returns whole days.
    wheels.userChanged(0, 0, 0);
    // Row 0 on the three wheels means 2025, June and 25, since the lists start at the minimum.
    fromPreset.dateChanged(wheels.selectedDate());
    EXPECT_EQ(fromPreset.startTime(), local(2025, 6, 25));
    EXPECT_EQ(fromPreset.result().startTime, local(2025, 6, 25).toMSecsSinceEpoch());
    // The end was passed as midnight of 20 June, yet the result covers that whole day.
    EXPECT_EQ(fromPreset.result().endTime, local(2026, 6, 21).toMSecsSinceEpoch() - 1);
}

TEST_F(DatePickerTest, EditingOneBoundLimitsThePickerByTheOtherAndResetRestoresBoth)
{
    DateRangePickerState s(local(2026, 6, 1), local(2026, 6, 10), true);
    EXPECT_EQ(s.pickerMaxDate(), local(2026, 6, 10)) << "the start never passes the end";
    EXPECT_EQ(s.startText(), "2026/06/01");
    s.dateChanged(local(2026, 5, 2));
    s.selectEnd();
    // With the end selected, the lower limit is the start just edited and the upper limit is the
    // current time.
    EXPECT_EQ(s.pickerMinDate(), local(2026, 5, 2));
    EXPECT_EQ(s.pickerMaxDate(), local(2026, 6, 20, 15, 30));
    s.dateChanged(local(2026, 6, 15));
    // Both bounds were edited above, so restoring just the active one would fail the checks below.
    s.reset();
    EXPECT_EQ(s.startTime(), local(2026, 6, 1));
    EXPECT_EQ(s.endTime(), local(2026, 6, 10));
    EXPECT_FALSE(s.isSelectStart()) << "the bound being edited stays";
}

/*
 * Checks the filter bar's state against a fixed clock in a fixed time zone: the preset bounds, the
 * chip taps, the picker round trip and the handover of a preset to the picker. The fixture sets
 * the clock and resets the router around each test, so an open sheet does not carry over. The
 * tests drive the bar through its public methods and count or order its signals to tell user
 * changes from host changes.
 */
#include "common/utils/scoped_time_zone_test.h"
#include "common/widgets/date_filter_widget.h"
#include "common/widgets/date_scroll_view/date_range_picker.h"
#include "platform/router/router.h"
#include "tests/support/local_time.h"
#include "tests/support/virtual_time.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using test_time::local;

namespace {

qint64 dayStart(int y, int m, int d)
{
    return local(y, m, d).toMSecsSinceEpoch();
}

class DateFilterBarTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        clock().setNow(local(2026, 3, 10, 9, 45));
        Router::instance().reset();
        // The bar is constructed before SetUp() sets the clock, so the reference it took then is
        // replaced here. As it is not complete yet, this also computes the presets.
        bar.setReferenceTime(Clock::instance().now());
    }
    void TearDown() override
    {
        Router::instance().reset();
        VirtualTimeTest::TearDown();
    }
    // Declared before bar so that it is constructed first and destroyed last; the bar converts to
    // local time in its own constructor.
    ScopedTimeZone zone{"America/New_York"};
    DateFilterBarState bar;
};

} // namespace

TEST_F(DateFilterBarTest, PresetsAreWholeDaysBackFromTheReferenceTime)
{
    struct Case { DateFilterBarState::Variant variant; std::array<int, 3> days; int noticeShown; };
    const std::vector<Case> cases = {
        {DateFilterBarState::Variant::plain, {7, 30, 90}, 1},
        {DateFilterBarState::Variant::ai, {30, 180, 360}, 1},
        {DateFilterBarState::Variant::aiExchange, {7, 30, 60}, 1},
    };
    // The last millisecond of 10 March: the presets include the whole reference day, although the
    // clock stands at 09:45.
    const qint64 end = dayStart(2026, 3, 11) - 1;
    for (const auto& c : cases) {
        bar.setVariant(c.variant);
        // On the first pass setVariant() changes nothing, because plain is the default; this call
        // computes the presets in any case.
        bar.componentComplete();
        for (size_t i = 0; i < 3; ++i) {
            const QDate first = QDate(2026, 3, 10).addDays(-c.days[i]);
            // Uses the calendar's start of day instead of multiples of 24 hours. New York moves
            // its clocks forward on 8 March 2026, so 3 March 00:00 to 10 March 00:00 is 167 hours,
            // not 168.
            EXPECT_EQ(bar.presets()[i].startTime, first.startOfDay(Qt::LocalTime).toMSecsSinceEpoch()) << c.days[i];
            EXPECT_EQ(bar.presets()[i].endTime, end);
        }
        EXPECT_EQ(bar.notice().isEmpty(), c.noticeShown == 0);
    }
    bar.setVariant(DateFilterBarState::Variant::plain);
    EXPECT_EQ(bar.presetLabels(), (QStringList{"Last 7D", "Last 30D", "Last 90 Days"}));
    bar.setShow90DayLimitTip(false);
    EXPECT_TRUE(bar.notice().isEmpty());
}

TEST_F(DateFilterBarTest, ChipsReportCopiesAndTheSelectedOneDoesNothing)
{
    bar.componentComplete();
    bar.setSelectedDateRange(DateRange{dayStart(2026, 1, 2), dayStart(2026, 1, 20)});
    EXPECT_EQ(bar.selectedPreset(), -1) << "a custom range highlights no chip";
    EXPECT_EQ(bar.startText(), "2026/01/02");

    QSignalSpy changes(&bar, &DateFilterBarState::dateRangeChanged);
    bar.tapPreset(1);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toLongLong(), bar.presets()[1].startTime);
    EXPECT_EQ(bar.selectedPreset(), 1);
    // The second tap finds the chip already selected, so the count stays at 1.
    bar.tapPreset(1);
    EXPECT_EQ(changes.size(), 1);

    // The host passing the same range changes nothing; another range is taken without a report.
    bar.setSelectedDateRange(bar.presets()[1]);
    bar.setSelectedDateRange(DateRange{dayStart(2026, 2, 1), dayStart(2026, 2, 2)});
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(bar.selectedPreset(), -1);
}

TEST_F(DateFilterBarTest, APickedRangeIsReportedFirstAndADismissalOnlyOnce)
{
    bar.componentComplete();
    bar.setSelectedDateRange(bar.presets()[1]);
    QStringList order;
    QObject::connect(&bar, &DateFilterBarState::dateRangeChanged, [&] { order << "changed"; });
    QObject::connect(&bar, &DateFilterBarState::customRangePicked, [&](const QVariantMap& r) { order << (r.isEmpty() ? "none" : "picked"); });

    bar.tapDateBox(true);
    // The sheet is open as soon as the tap returns, since the coroutine runs up to its first
    // suspension without the event loop. Its continuation after the sheet closes needs
    // pumpEvents().
    ASSERT_TRUE(Router::instance().isBottomSheetOpen());
    const auto sheet = Router::instance().top();
    EXPECT_EQ(sheet->page.properties.value("contentProperties").toMap().value("isSelectStart"), true);
    // Seven days back to today, as the user would pick it: the 7-day chip lights up.
    Router::instance().closeBottomSheet(QVariant::fromValue(bar.presets()[0]));
    pumpEvents();
    EXPECT_EQ(order, (QStringList{"changed", "picked"}));
    EXPECT_EQ(bar.selectedPreset(), 0);

    bar.tapDateBox(false);
    // A dismissal adds only "none": change() is not called and the seven-day chip stays selected.
    Router::instance().dismiss(Router::instance().top()->key); // a tap outside
    pumpEvents();
    EXPECT_EQ(order, (QStringList{"changed", "picked", "none"}));
    EXPECT_EQ(bar.selectedPreset(), 0);
}

// From 2026-03-10, 365 days back is 2025-03-10, so 360 days back is 2025-03-15. The picker must
// accept that day as its start and not place it before its minimum.
TEST_F(DateFilterBarTest, TheThreeHundredSixtyDayPresetOpensThePickerOnItsOwnFirstDay)
{
    bar.setVariant(DateFilterBarState::Variant::ai);
    bar.componentComplete();
    bar.tapPreset(2);
    DateRangePickerState picker(QDateTime::fromMSecsSinceEpoch(bar.selectedDateRange().startTime),
                                QDateTime::fromMSecsSinceEpoch(bar.selectedDateRange().endTime), true);
    EXPECT_GE(picker.pickerSelectedDate(), picker.pickerMinDate()) << "inside the range, so the wheels show it";
    EXPECT_EQ(picker.pickerSelectedDate().date(), QDate(2025, 3, 15));
}

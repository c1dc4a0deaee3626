// The date-range panels: the last-N-days arithmetic, the quick-range flags that follow the range,
// the default range the panels open on, and a custom date picked on the wheel sheet.
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/navigator_fixture_test.h"
#include "features/trade/common/utils/typography.h"
#include "features/trade/common/widgets/date_filter_view.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"
#include "tests/support/virtual_time.h"

#include <QQuickItem>
#include <functional>
#include <QSignalSpy>
#include <QTest>

namespace {
// The time of day is mid-afternoon on purpose for these checks: a result that kept the current
// time would match neither midnight nor the end of the day.
const QDateTime kNow(QDate(2026, 3, 15), QTime(14, 30, 5), Qt::LocalTime);
QDateTime at(int y, int m, int d, QTime t = QTime(0, 0)) { return QDateTime(QDate(y, m, d), t, Qt::LocalTime); }
const QTime kLast(23, 59, 59, 999);
} // namespace

TEST(DateFilter, LastNDaysRunFromMidnightToTheEndOfToday)
{
    // The virtual clock has to be in place before the first call, because the ranges are counted
    // back from its today.
    ScopedVirtualClock clock(kNow);
    // Today counts as one of the N days. One day is therefore 15 March alone, and 7 days start 6
    // days earlier, on 9 March.
    EXPECT_EQ(getSubtractDay(1), std::make_pair(at(2026, 3, 15), at(2026, 3, 15, kLast)));
    EXPECT_EQ(getSubtractDay(7).first, at(2026, 3, 9));
    // 15 March minus 15 days is 28 February, and 14 more days make it 14 February.
    EXPECT_EQ(getSubtractDay(30).first, at(2026, 2, 14)) << "29 days before today";
    EXPECT_EQ(getSubtractDayMsecs(7), std::make_pair(at(2026, 3, 9).toMSecsSinceEpoch(), at(2026, 3, 15, kLast).toMSecsSinceEpoch()))
        << "the lists' millisecond ranges follow the app's clock too";
    EXPECT_TRUE(isLastNDay(7, at(2026, 3, 9), at(2026, 3, 15, kLast)));
    // The comparison is exact to the millisecond: an end of 23:59:59.998 instead of .999 is no
    // longer the last 7 days.
    EXPECT_FALSE(isLastNDay(7, at(2026, 3, 9), at(2026, 3, 15, QTime(23, 59, 59, 998))));
}

TEST(DateFilter, FlagsFollowTheRange)
{
    ScopedVirtualClock clock(kNow);
    DateTimeFilterState panel;
    panel.setInitialRange(at(2025, 1, 1), at(2025, 1, 2));
    EXPECT_EQ(panel.startTime(), at(2026, 2, 14)) << "opens on the last 30 days, whatever the caller had";
    EXPECT_TRUE(panel.isLast30());
    EXPECT_FALSE(panel.isLast7() || panel.isLast90() || panel.isLast180());

    // The picked times of 11:00 and 8:00 must not matter. The start is moved to midnight and the
    // end to 23:59:59.999, and only then can the range equal the last 7 days.
    panel.setStartDay(at(2026, 3, 9, QTime(11, 0)));
    panel.setEndDay(at(2026, 3, 15, QTime(8, 0)));
    EXPECT_TRUE(panel.isLast7()) << "a custom range equal to a quick range lights it";
    EXPECT_FALSE(panel.isLast30());
    // Every quick range ends today, so an end on 14 March can match none of them, whatever the
    // start.
    panel.setEndDay(at(2026, 3, 14));
    EXPECT_FALSE(panel.isLast7() || panel.isLast30() || panel.isLast90());
    // 17 September 2025 is 179 days before 15 March 2026, which makes 180 days with today
    // included.
    panel.setStartDay(at(2025, 9, 17));
    panel.setEndDay(kNow);
    EXPECT_TRUE(panel.isLast180()) << "no button sets it, but a custom range can match it";

    panel.setStartDay(at(2026, 3, 20));
    QSignalSpy confirmed(&panel, &DateTimeFilterState::confirmed);
    panel.confirm();
    // The first first() is the first emission, the second its first argument, the map.
    const QVariantMap data = confirmed.first().first().toMap();
    EXPECT_EQ(data.value("startTime").toDateTime(), at(2026, 3, 20)) << "a start after the end is handed on as chosen";
    EXPECT_EQ(data.value("endTime").toDateTime(), at(2026, 3, 15, kLast));
    EXPECT_FALSE(data.value("isLast7").toBool());

    panel.reset();
    EXPECT_TRUE(panel.isLast30());
    DateTimeFilterState customOnly;
    customOnly.setQuickRanges(false);
    EXPECT_EQ(customOnly.startTime(), at(2026, 3, 9)) << "the custom-dates panel defaults to 7 days";
    QSignalSpy onlyRange(&customOnly, &DateTimeFilterState::confirmed);
    customOnly.confirm();
    // QVariantMap keeps its keys sorted, hence endTime before startTime. Comparing the whole key
    // list also proves that no flag is sent.
    EXPECT_EQ(onlyRange.first().first().toMap().keys(), (QStringList{"endTime", "startTime"}));
}

namespace {

class DateFilterPageTest : public NavigatorPageTest
{
protected:
    QByteArray rootPage() const override
    {
        return R"(import QtQuick
import App
import App.features.trade
Rectangle {
    objectName: "host"
    property var result: null
    color: AppTheme.colors.pageSecondary
    Column {
        width: parent.width
        DateTimeFilterView { objectName: "panel"; onConfirmed: (d) => parent.parent.result = d }
        DateTimeFilterView2 { objectName: "panel2" }
    }
}
)";
    }
};

} // namespace

TEST_P(DateFilterPageTest, QuickRangesAndAPickedEndDay)
{
    ASSERT_TRUE(page().waitFor([&] { return page().exists("dateFilterLast7"); }));
    page().settle();
    page().screenshot(shotName("trade_date_filter_views"));
    EXPECT_DOUBLE_EQ(page().item("dateFilterLast7Label")->property("minimumPointSize").toDouble(), ScreenUtil::instance().pxFont(12))
        << "a quick label shrinks down to 12 pixels, not 12 points";
    page().tap("dateFilterLast7");
    auto* panel = page().find<QQuickItem>("panel");
    // The view exposes its C++ state as a property, so the test can read range and flags directly
    // and not from what is drawn.
    auto* filter = panel->property("filter").value<DateTimeFilterState*>();
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter->isLast7());

    const QDateTime endBefore = filter->endTime();
    // The sheet's year, month and day wheels.
    const auto wheelsAtRest = [&] {
        // Wheels are counted, not just checked for movement: while the sheet is still being built,
        // fewer than three are found and the condition stays false.
        const QStringList wheels{"year", "month", "day"};
        int still = 0;
        for (QQuickItem* item : page().item("datePickerWheels")->findChildren<QQuickItem*>())
            if (wheels.contains(item->objectName()) && !item->property("moving").toBool())
                ++still;
        return still == 3;
    };
    page().tap("dateFilterEnd");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("datePickerConfirm"); }));
    ASSERT_TRUE(page().waitFor(wheelsAtRest));
    page().settle();
    page().screenshot(shotName("trade_date_picker_for_date"));
    {
        // The sheet's stated look: 44 title bar over 250 of wheels, rows 36 high in the third title style.
        const AppColors& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        const TextStyle h3 = AppTypography(colors).h3();
        EXPECT_DOUBLE_EQ(page().item("datePickerForDate")->height(), 44 + 250);
        EXPECT_DOUBLE_EQ(page().item("datePickerWheels")->height(), 250);
        // Wheel rows are the views' visual children, not their object children.
        QList<QQuickItem*> items;
        // A std::function and not auto, because the lambda has to call itself by name.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            items.append(item);
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(page().item("datePickerWheels"));
        int rows = 0;
        for (QQuickItem* row : items) {
            // The walk collects every visual item under the wheels; the name prefix picks out the
            // rows among them.
            if (!row->objectName().startsWith("dateRow_"))
                continue;
            ++rows;
            EXPECT_DOUBLE_EQ(row->height(), 36);
            const QObject* text = nullptr;
            std::function<void(const QQuickItem*)> findText = [&](const QQuickItem* item) {
                for (const QQuickItem* child : item->childItems()) {
                    // The text is recognised by having a textFormat property, so the check doesn't
                    // depend on how deep it sits in the row. The first match is kept.
                    if (!text && child->metaObject()->indexOfProperty("textFormat") >= 0)
                        text = child;
                    findText(child);
                }
            };
            findText(row);
            ASSERT_TRUE(text) << row->objectName().toStdString();
            EXPECT_EQ(text->property("color").value<QColor>(), *h3.color) << row->objectName().toStdString();
            const QFont font = text->property("font").value<QFont>();
            EXPECT_EQ(font.pointSizeF(), h3.font().pointSizeF());
            EXPECT_EQ(font.weight(), h3.font().weight());
        }
        // Without this, the loop above would pass unnoticed if no item carried the row prefix.
        EXPECT_GT(rows, 0);
    }
    // The first opening is cancelled, to show that the range and its flag survive a sheet closed
    // without a choice.
    page().tap("datePickerCancel");
    ASSERT_TRUE(page().waitFor([&] { return !page().exists("datePickerConfirm"); }));
    EXPECT_EQ(filter->endTime(), endBefore) << "cancel changes nothing";
    EXPECT_TRUE(filter->isLast7());

    page().tap("dateFilterEnd");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("datePickerConfirm"); }));
    QQuickItem* sheet = page().item("datePickerForDate");
    // A wheel that stops moving reports its row, which would replace the date set here.
    ASSERT_TRUE(page().waitFor(wheelsAtRest));
    page().settle();
    // Stands in for turning the wheels. The 9:00 is there to be dropped: the end must come back as
    // the last millisecond of that day.
    sheet->setProperty("picked", QDateTime(QDate(2026, 1, 10), QTime(9, 0)));
    page().tap("datePickerConfirm");
    // The date arrives through a callback once the sheet has delivered its result, so the test
    // waits for it and doesn't read it right after the tap.
    ASSERT_TRUE(page().waitFor([&] { return filter->endTime().date() == QDate(2026, 1, 10); }));
    EXPECT_EQ(filter->endTime().time(), QTime(23, 59, 59, 999));
    EXPECT_FALSE(filter->isLast7()) << "an edited quick range loses its highlight";

    page().tap("dateFilterConfirm");
    // The confirmed map has passed from the panel's signal through the QML handler to the host, so
    // this covers the whole path to the owner.
    const QVariantMap result = page().item("host")->property("result").toMap();
    EXPECT_EQ(result.value("endTime").toDateTime().date(), QDate(2026, 1, 10));
}

// TEST_P only defines the pattern; this line supplies the themes it runs with.
INSTANTIATE_PAGE_THEMES(DateFilterPageTest);

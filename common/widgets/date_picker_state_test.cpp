// The inline range picker: opening on the initial range, fields that move the wheels, a report
// per resting wheel, the end-before-start refusal, and the wheel model's bounds and leap days.
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/widgets_fixture_test.h"
#include "common/widgets/date_picker_model.h"
#include "common/widgets/date_picker.h"
#include "tests/support/page_harness.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <algorithm>
#include <QTest>

namespace {
QDateTime day(int y, int m, int d, QTime t = QTime(0, 0)) { return QDateTime(QDate(y, m, d), t); }
const QDate kToday(2026, 3, 15);
} // namespace

TEST(DatePickerModel, WheelsStayWithinTheBoundsAndLeapDaysFold)
{
    DatePickerModel model(day(2024, 2, 29), day(2026, 3, 15), day(2023, 10, 5));
    EXPECT_EQ(model.rightList(), (QStringList{"2023", "2024", "2025", "2026"}));
    model.setRightIndex(2);
    EXPECT_EQ(model.currentTime(), day(2025, 2, 28)) << "29 February in a common year";
    model.setRightIndex(3);
    EXPECT_EQ(model.leftList(), (QStringList{"1", "2", "3"}));
    model.setLeftIndex(2);
    EXPECT_EQ(model.currentTime(), day(2026, 3, 15)) << "kept on the latest date";
    EXPECT_EQ(model.middleList().last(), "15");
    model.setRightIndex(0);
    EXPECT_EQ(model.currentTime(), day(2023, 10, 5));
    EXPECT_EQ(model.leftStringAtIndex(0), "10");
    EXPECT_TRUE(model.leftStringAtIndex(9).isEmpty());
}

TEST(DatePickerModel, OffersOnlyTheMonthsWithinTheBoundsAcrossAYearEnd)
{
    // Within bounds across a year end: 2025 offers August on, 2026 January and February.
    const auto at = [](int y, int m, int d, QTime t = QTime(0, 0)) { return QDateTime(QDate(y, m, d), t); };
    DatePickerModel model(at(2026, 2, 6), at(2026, 2, 6), at(2025, 8, 10));
    EXPECT_EQ(model.rightList(), (QStringList{"2025", "2026"}));
    EXPECT_EQ(model.leftList(), (QStringList{"1", "2"}));
    model.setRightIndex(0);
    EXPECT_EQ(model.leftList().first(), "8");
    EXPECT_EQ(model.leftStringAtIndex(-1), "");
    EXPECT_EQ(model.leftStringAtIndex(int(model.leftList().size())), "");
    EXPECT_EQ(model.layoutProportions(), (QList<int>{2, 1, 1}));
    DatePickerModel march(at(2025, 3, 31), at(2025, 12, 31), at(2025, 1, 1));
    march.setLeftIndex(march.leftList().indexOf("4"));
    EXPECT_EQ(march.currentTime(), at(2025, 4, 30));
}

TEST(DatePickerModel, BoundsKeepTheirTimeOfDay)
{
    const auto at = [](int m, int d, QTime t = QTime(0, 0)) { return QDateTime(QDate(2025, m, d), t); };
    const QDateTime minTime = at(6, 18, QTime(15, 0)), maxTime = at(12, 15, QTime(15, 0));
    DatePickerModel model(at(12, 15, QTime(15, 0)), maxTime, minTime);
    EXPECT_EQ(model.rightList(), QStringList{"2025"});
    EXPECT_EQ(model.leftList().first(), "6");
    EXPECT_EQ(model.leftList().last(), "12");
    EXPECT_EQ(model.middleList().last(), "15") << "December ends on the latest day";
    EXPECT_EQ(model.currentLeftIndex(), 6);

    model.setMiddleIndex(9); // 10 December
    model.setLeftIndex(0);   // June, 10th: before the earliest moment
    EXPECT_EQ(model.currentTime(), minTime) << "the bound itself, with its time of day";
    EXPECT_EQ(model.middleList().first(), "18");
    EXPECT_EQ(model.middleList().last(), "30");
    EXPECT_EQ(model.currentMiddleIndex(), 0);

    model.setMiddleIndex(0);
    EXPECT_EQ(model.currentTime(), at(6, 18)) << "a day change is not bounded";
    model.setRightIndex(0);
    EXPECT_EQ(model.currentTime(), minTime) << "the next year change brings it back";

    model.setCurrentTime(at(12, 31, QTime(9, 0)));
    EXPECT_EQ(model.currentTime(), maxTime) << "a date past the latest lands on it";
    EXPECT_EQ(model.currentLeftIndex(), 6);
    EXPECT_EQ(model.currentMiddleIndex(), 14);

    DatePickerModel leap(QDateTime(QDate(2024, 2, 29), QTime(0, 0)), at(12, 31), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    leap.setRightIndex(1);
    EXPECT_EQ(leap.currentTime(), at(2, 28));
}

TEST(DatePickerState, ReportsOncePerRestingWheelAndRefusesAnEndBeforeTheStart)
{
    SnackBarState::instance().resetForTest();
    DatePickerState state(kToday, kToday.addDays(-180), kToday, day(2026, 3, 1), day(2026, 3, 10));
    QSignalSpy reported(&state, &DatePickerState::rangeChanged);
    EXPECT_EQ(state.startText(), "2026-03-01");
    EXPECT_EQ(state.endText(), "2026-03-10");
    EXPECT_TRUE(state.editingStart());
    EXPECT_EQ(state.picker()->currentTime().date(), QDate(2026, 3, 1)) << "the wheels open on the initial start";

    // Editing only the end reports the untouched initial start.
    state.tapField(1);
    EXPECT_EQ(state.picker()->currentTime().date(), QDate(2026, 3, 10));
    state.picker()->setMiddleIndex(state.picker()->middleList().indexOf("12"));
    state.notifyDateChanged();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.last().at(0).toDateTime(), day(2026, 3, 1));
    EXPECT_EQ(reported.last().at(1).toDateTime(), day(2026, 3, 12, QTime(23, 59, 59, 999)));
    state.notifyDateChanged();
    EXPECT_EQ(reported.size(), 2) << "a resting wheel reports even without a change";

    // The start on the end's day: one whole day.
    state.tapField(0);
    state.picker()->setMiddleIndex(state.picker()->middleList().indexOf("12"));
    state.notifyDateChanged();
    EXPECT_EQ(reported.last().at(0).toDateTime(), day(2026, 3, 12));
    EXPECT_EQ(reported.last().at(1).toDateTime(), day(2026, 3, 12, QTime(23, 59, 59, 999)));

    // An end before the start: its refusal once, for the owner to show, and no report.
    QSignalSpy refused(&state, &DatePickerState::rangeRefused);
    state.tapField(1);
    state.picker()->setMiddleIndex(state.picker()->middleList().indexOf("5"));
    const qsizetype before = reported.size();
    state.notifyDateChanged();
    EXPECT_EQ(reported.size(), before);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.last().at(0).toString(), DatePickerState::kOrderToast);
    EXPECT_EQ(state.conform(), DatePickerState::kOrderToast) << "asked again, it answers the same";
    EXPECT_TRUE(SnackBarState::instance().calls().isEmpty()) << "the picker itself says nothing";
    EXPECT_EQ(state.endText(), "2026-03-05") << "the field keeps what the user turned to";
    EXPECT_FALSE(state.openingRefusal());
    EXPECT_EQ(DatePickerState(kToday, kToday, kToday.addDays(-2), std::nullopt, std::nullopt).openingRefusal(),
              DatePickerState::kOrderToast)
        << "bounds the wrong way round";
    SnackBarState::instance().resetForTest();
}

namespace {
using DatePickerComponentTest = ThemedQmlFilesTest;
} // namespace

TEST_P(DatePickerComponentTest, ShowsBothFieldsAndTheWheels)
{
    DatePickerState state(kToday, kToday.addDays(-180), kToday, day(2026, 3, 1), day(2026, 3, 10));
    ASSERT_TRUE(page().load(files.write("Host.qml", "import QtQuick\nimport App\nRectangle {\n property alias pickerState: picker.pickerState\n"
                                                    " width: 375; height: 260; color: AppTheme.colors.pageSecondary\n"
                                                    " DatePickerComponent { id: picker; objectName: \"picker\"; x: 16; y: 16; width: 343 }\n}\n"),
                            {{"pickerState", QVariant::fromValue(&state)}}));
    page().settle();
    EXPECT_EQ(page().item("datePickerDayWheel")->property("currentIndex").toInt(), 0) << "the 1st";
    // Fields 34 high with corners of 4; wheels of 166 whose rows are 32 high, year : month : day as 1 : 2 : 1.
    EXPECT_DOUBLE_EQ(page().item("datePickerStartField")->height(), 34);
    EXPECT_DOUBLE_EQ(page().item("datePickerStartField")->property("radius").toDouble(), 4);
    for (const char* wheel : {"datePickerYearWheel", "datePickerMonthWheel", "datePickerDayWheel"}) {
        QQuickItem* w = page().item(wheel);
        EXPECT_DOUBLE_EQ(w->height() / w->property("visibleItemCount").toInt(), 32) << wheel;
        EXPECT_LE(w->height(), 166) << wheel;
    }
    EXPECT_DOUBLE_EQ(page().item("datePickerMonthWheel")->width(), 2 * page().item("datePickerYearWheel")->width());
    // The wheels sit right under the fields, every row drawn alike (no fade away from the centre).
    QQuickItem* start = page().item("datePickerStartField");
    QQuickItem* wheelArea = page().item("datePickerYearWheel")->parentItem()->parentItem();
    EXPECT_NEAR(wheelArea->mapToScene(QPointF()).y(), start->mapToScene(QPointF(0, start->height())).y(), 0.5);
    for (QQuickItem* row : page().item("datePickerDayWheel")->findChildren<QQuickItem*>()) {
        if (row->inherits("QQuickText")) {
            EXPECT_EQ(row->opacity(), 1.0) << row->property("text").toString().toStdString();
        }
    }
    page().tap("datePickerEndField");
    EXPECT_TRUE(state.editingEnd());
    EXPECT_TRUE(page().waitFor([&] { return page().item("datePickerDayWheel")->property("currentIndex").toInt() == 9; }));
    EXPECT_TRUE(page().waitForRest()); // the wheels' move
    page().screenshot(shotName("trade_date_range_picker"));

    // After a refused date the wheels go back to the model's date through the rows between, over
    // 300 ms, instead of jumping (a wheel left off its model's row, as a refusal leaves it).
    page().tap("datePickerStartField");
    QQuickItem* dayWheel = page().item("datePickerDayWheel");
    const auto dayIndex = [&] { return dayWheel->property("currentIndex").toInt(); };
    ASSERT_TRUE(page().waitFor([&] { return dayIndex() == 0; }));
    ASSERT_TRUE(page().waitForRest());
    dayWheel->setProperty("currentIndex", 11);
    ASSERT_TRUE(page().waitForRest());
    auto* view = dayWheel->property("view").value<QObject*>();
    ASSERT_NE(view, nullptr);
    const double restY = view->property("contentY").toDouble();
    QElapsedTimer clock;
    clock.start();
    emit state.wheelsAnimate();
    QList<double> seen;
    ASSERT_TRUE(page().waitFor([&] {
        seen << view->property("contentY").toDouble();
        return dayIndex() == 0 && seen.size() > 1 && seen.last() == seen[seen.size() - 2] && seen.last() != restY;
    })) << "index " << dayIndex() << ", y " << restY << " -> " << seen.last();
    const double backY = seen.last();
    // Qt starts an animation on the timer's last tick, up to a frame before the call.
    EXPECT_GE(clock.elapsed(), 300 - 17);
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](double y) { return y < restY - 1 && y > backY + 1; }))
        << "passes through the rows between";
    EXPECT_EQ(state.picker()->currentTime().date(), QDate(2026, 3, 1)) << "the model did not move";
}

INSTANTIATE_PAGE_THEMES(DatePickerComponentTest);

/*
 * Exercises the sheets at two levels. The first tests open a sheet through its show(), fetch the
 * state object from the router's top entry and call it directly, with no QML loaded; the last test
 * loads the real router view and taps the buttons. Either way the steps run in the same order:
 * show(), act on the open sheet, then wait for the task to read the result. The router is one
 * shared instance, so both fixtures reset it before and after each test, and a test finishes one
 * sheet before it opens the next.
 */
#include "common/utils/scoped_time_zone_test.h"
#include "features/common/pages/select_date_sheets.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/blank_routes.h"
#include "tests/support/page_harness.h"
#include "tests/support/virtual_time.h"

#include <QCoro/QCoroTask>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Qt::LocalTime reads the process time zone, so the instant behind the same arguments depends on
// the zone in force when this is called. Leaving out the hour gives midnight.
QDateTime local(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::LocalTime);
}

// Ids count from 1 while selected is an index from 0: entries({"All", "AI Bot"}, 0) gives ids 1
// and 2 with "All" selected. An index outside the list selects nothing.
QList<BottomSheetEntity> entries(const QStringList& names, int selected)
{
    QList<BottomSheetEntity> out;
    for (int i = 0; i < names.size(); ++i) {
        BottomSheetEntity e;
        e.id = i + 1;
        e.name = names[i];
        // The other entries keep the flag's default rather than being set to false.
        if (i == selected)
            e.isSelected = true;
        out.append(e);
    }
    return out;
}

/// The sheet on top, as the user sees it.
DateSheetState* openDateSheet()
{
    const auto top = Router::instance().top();
    if (!top)
        return nullptr;
    // The state object travels as a QObject pointer under "sheet" in the route's content
    // properties. A missing key or a state of another class, such as the daily-order sheet's, ends
    // as null in the cast, which is why callers can assert on the result.
    return qobject_cast<DateSheetState*>(
        top->page.properties.value("contentProperties").toMap().value("sheet").value<QObject*>());
}

// Fixes the time at 14:00 on 20 May 2026 in Berlin, so ranges counted back from now can be
// compared exactly.
class DateSheetsTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        clock().setNow(local(2026, 5, 20, 14));
        // A sheet left open by an earlier test would otherwise still be in the router, and
        // openDateSheet() reads whatever is on top.
        Router::instance().reset();
    }
    void TearDown() override
    {
        Router::instance().reset();
        VirtualTimeTest::TearDown();
    }
    // Must stay declared above thirty: members are built in order, and thirty converts a local
    // time, so the zone has to be in force by then.
    ScopedTimeZone zone{"Europe/Berlin"};
    const DateRange zeros{0, 0};
    // Built from the same instant as the clock in SetUp(), since the tests compare it for equality
    // with the range the sheet works out on Reset.
    const DateRange thirty = lastThirtyDays(local(2026, 5, 20, 14));
};

} // namespace

TEST_F(DateSheetsTest, PlainSheetResetsToThirtyDaysAndACustomRangeClosesAtOnce)
{
    // The task runs up to its first wait as soon as it is called, so the sheet is already on the
    // router when the next line looks for it.
    auto result = SelectDateBottomDialog::show(zeros, false);
    DateSheetState* sheet = openDateSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->show90DayLimitTip());
    sheet->reset();
    // On this sheet Reset changes the range and leaves the sheet open; it takes Confirm to
    // complete the task.
    EXPECT_TRUE(Router::instance().isBottomSheetOpen());
    sheet->confirm();
    EXPECT_EQ(QCoro::waitFor(result), thirty);

    // No confirm() follows here: picking a custom range completes the task by itself, with exactly
    // the picked 100 to 200.
    auto picked = SelectDateBottomDialog::show(zeros);
    openDateSheet()->onCustomRangePicked({{"startTime", 100}, {"endTime", 200}});
    EXPECT_EQ(QCoro::waitFor(picked), (DateRange{100, 200}));

    // Dismissing gives nullopt even though the sheet was opened with a range, so a caller can tell
    // it from a confirmed, unchanged range.
    auto dismissed = SelectDateBottomDialog::show(thirty);
    Router::instance().dismiss(Router::instance().top()->key);
    EXPECT_EQ(QCoro::waitFor(dismissed), std::nullopt);
}

TEST_F(DateSheetsTest, AiSheetOpenedWithoutARange)
{
    struct Case { const char* name; std::function<void(DateSheetState*)> act; std::optional<DateRange> expected; };
    // Midnight of the fixed day. Opened with {0, 0}, the sheet shows {today, today}, yet an
    // untouched Confirm returns {0, 0}: the days on show are a display default and not a choice.
    const qint64 today = local(2026, 5, 20).toMSecsSinceEpoch();
    const std::vector<Case> cases = {
        {"confirm untouched keeps no filter", [](DateSheetState* s) { s->confirm(); }, DateRange{0, 0}},
        {"a chip, then confirm", [](DateSheetState* s) {
             s->onDateRangeChanged(1000, 2000);
             s->confirm();
         }, DateRange{1000, 2000}},
        // Reset shows the 30-day chip selected but does not count as a change.
        {"reset, then confirm", [](DateSheetState* s) {
             s->reset();
             EXPECT_EQ(s->selection(), lastThirtyDays(local(2026, 5, 20, 14)));
             s->confirm();
         }, DateRange{0, 0}},
        {"reset, a chip, then confirm", [](DateSheetState* s) {
             s->reset();
             s->onDateRangeChanged(3000, 4000);
             s->confirm();
         }, DateRange{3000, 4000}},
    };
    // Each case opens its own sheet and waits for it to close, so no selection carries over to the
    // next case.
    for (const auto& c : cases) {
        auto result = SelectDateBottomAiDialog::show(zeros);
        DateSheetState* sheet = openDateSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->selection(), (DateRange{today, today})) << "both boxes show today";
        c.act(sheet);
        EXPECT_EQ(QCoro::waitFor(result), c.expected) << c.name;
    }

    // With closeOnReset set, Reset completes the task without Confirm. The 30 days given at
    // opening are dropped: the result is {0, 0} by default, or the resetResult when one is passed,
    // here {5, 6}.
    auto closing = SelectDateBottomAiDialog::show(thirty, true);
    openDateSheet()->reset();
    EXPECT_EQ(QCoro::waitFor(closing), zeros);
    auto closingWith = SelectDateBottomAiDialog::show(thirty, true, DateRange{5, 6});
    openDateSheet()->reset();
    EXPECT_EQ(QCoro::waitFor(closingWith), (DateRange{5, 6}));
    // Opened with a real range and left untouched, the exchange sheet hands back that same range.
    auto untouched = SelectDateBottomAiExchangeDialog::show(DateRange{10, 20});
    openDateSheet()->confirm();
    EXPECT_EQ(QCoro::waitFor(untouched), (DateRange{10, 20}));
}

TEST_F(DateSheetsTest, TeamSheetChangesTheCallersProductsOnlyOnConfirm)
{
    // The sheet gets a pointer to this list and writes to it when it closes with a choice, so the
    // list has to outlive the task.
    QList<BottomSheetEntity> products = entries({"All", "AI Bot", "Earn"}, 0);
    // A separate copy, so the whole list can be compared after the dismissal, flags included.
    const QList<BottomSheetEntity> before = products;

    auto dismissed = SelectDateBottomTeamDialog::show(thirty, &products);
    DateSheetState* sheet = openDateSheet();
    sheet->tapProduct(2);
    sheet->onCustomRangePicked({{"startTime", 100}, {"endTime", 200}});
    EXPECT_TRUE(Router::instance().isBottomSheetOpen()) << "a custom range does not close the team sheet";
    Router::instance().dismiss(Router::instance().top()->key);
    EXPECT_EQ(QCoro::waitFor(dismissed), std::nullopt);
    EXPECT_EQ(products, before) << "a dismissed sheet leaves the caller's entries alone";

    auto confirmed = SelectDateBottomTeamDialog::show(thirty, &products);
    sheet = openDateSheet();
    // The tap moves the choice from index 0 to index 1, "AI Bot". The Reset below takes the dates
    // from 100 to 200 back to the 30 days but must leave this tap standing.
    sheet->tapProduct(1);
    sheet->onCustomRangePicked({{"startTime", 100}, {"endTime", 200}});
    sheet->reset();
    EXPECT_EQ(sheet->selection(), thirty) << "Reset changes only the dates";
    sheet->confirm();
    const auto map = QCoro::waitFor(confirmed);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->value("dateRange").value<DateRange>(), thirty);
    EXPECT_EQ(map->value("selectedProduct").value<BottomSheetEntity>().displayName(), "AI Bot");
    EXPECT_TRUE(products[1].selected());
    EXPECT_FALSE(products[0].selected());
}

TEST_F(DateSheetsTest, DailyOrderSheetFilterFlagAndReset)
{
    QList<BottomSheetEntity> products = entries({"All", "AI Bot"}, 0);
    // Index 1 starts selected because that is the entry Reset returns to; a sheet with the first
    // product and the second sort counts as unfiltered.
    QList<BottomSheetEntity> sorts = entries({"Newest", "Default", "Amount"}, 1);

    auto untouched = SelectVevozTeamDailyOrderDialog::show(zeros, &products, &sorts);
    // Looked up by hand because this sheet has its own state class, for which openDateSheet()
    // would return null.
    auto* sheet = qobject_cast<TeamDailyOrderSheetState*>(
        Router::instance().top()->page.properties.value("contentProperties").toMap().value("sheet").value<QObject*>());
    ASSERT_NE(sheet, nullptr);
    sheet->tapSort(0);
    Router::instance().dismiss(Router::instance().top()->key);
    EXPECT_EQ(QCoro::waitFor(untouched), std::nullopt);
    EXPECT_TRUE(sorts[1].selected()) << "the caller's flags change only when the sheet closes with a choice";

    auto changed = SelectVevozTeamDailyOrderDialog::show(zeros, &products, &sorts);
    sheet = qobject_cast<TeamDailyOrderSheetState*>(
        Router::instance().top()->page.properties.value("contentProperties").toMap().value("sheet").value<QObject*>());
    // Moving the sort from index 1 to 2 is enough to make isFilter true; the product stays on the
    // first entry.
    sheet->tapSort(2);
    sheet->confirm();
    EXPECT_TRUE(QCoro::waitFor(changed)->value("isFilter").toBool());
    EXPECT_TRUE(sorts[2].selected());

    // Starts from the sort that the previous sheet wrote back, index 2, so Reset has something to
    // undo. It also closes the sheet, hence no confirm().
    auto reset = SelectVevozTeamDailyOrderDialog::show(zeros, &products, &sorts);
    sheet = qobject_cast<TeamDailyOrderSheetState*>(
        Router::instance().top()->page.properties.value("contentProperties").toMap().value("sheet").value<QObject*>());
    sheet->reset();
    EXPECT_FALSE(QCoro::waitFor(reset)->value("isFilter").toBool());
    EXPECT_TRUE(sorts[1].selected());
    EXPECT_TRUE(products[0].selected());
}

namespace {

// Runs the sheets inside the real router view, once per theme.
class DateSheetsPageTest : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        Router::instance().reset();
        // The start route needs a page before the router view loads. A failed assertion here also
        // skips the test body.
        ASSERT_TRUE(blank_routes::install(dir, {"/"}, blank_routes::kThemedPage));
        ASSERT_TRUE(page().load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    }
    void TearDown() override
    {
        Router::instance().reset();
        Get::reset();
        ThemedPageTest::TearDown();
    }
    /// Positioners lay out when the window polishes: wait until the item sits inside the window.
    bool laidOut(const QString& name)
    {
        // Compares the item's bottom edge in scene coordinates with the window height: in a window
        // 800 high, an item 48 high passes once its top is at 752 or less. The sheet must already
        // exist when this is called.
        return page().waitFor([&] {
            QQuickItem* it = page().item(name);
            return it->mapToScene(QPointF(0, it->height())).y() <= page().window()->height();
        });
    }
    // A member, because QTemporaryDir deletes its directory when destroyed and the installed page
    // is needed for the whole test.
    QTemporaryDir dir;
};

} // namespace

TEST_P(DateSheetsPageTest, EachSheetShowsItsBarAndButtons)
{
    auto plain = SelectDateBottomDialog::show(lastSevenDays(local(2026, 5, 20)));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("selectDateBar"); }));
    ASSERT_TRUE(laidOut("sheetConfirm"));
    page().screenshot(shotName("select_date_sheet"));
    page().tap("sheetConfirm");
    EXPECT_TRUE(QCoro::waitFor(plain).has_value());

    // The plain and AI sheets both name their bar selectDateBar. Without waiting for the first to
    // go, the next check could be met by the sheet that is closing.
    ASSERT_TRUE(page().waitFor([&] { return !page().exists("selectDateBar"); }));
    auto ai = SelectDateBottomAiDialog::show(DateRange{0, 0});
    ASSERT_TRUE(page().waitFor([&] { return page().exists("selectDateBar"); }));
    ASSERT_TRUE(laidOut("sheetReset"));
    page().tap("sheetReset");
    EXPECT_TRUE(page().waitFor([&] { return page().item("datePreset_0")->property("selected").toBool(); }))
        << "Reset shows the 30-day chip selected";
    page().screenshot(shotName("select_date_ai_sheet"));
    page().tap("sheetConfirm");
    EXPECT_EQ(QCoro::waitFor(ai), (std::optional<DateRange>(DateRange{0, 0})))
        << "opened without a range and only reset: still no filter";

    ASSERT_TRUE(page().waitFor([&] { return !page().exists("selectDateBar"); }));
    QList<BottomSheetEntity> products = entries({"All", "AI Bot", "Earn", "Card"}, 0);
    auto team = SelectDateBottomTeamDialog::show(DateRange{0, 0}, &products);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("productChip_2"); }));
    ASSERT_TRUE(laidOut("sheetConfirm"));
    page().tap("productChip_2");
    page().screenshot(shotName("select_date_team_sheet"));
    page().tap("sheetConfirm");
    EXPECT_TRUE(QCoro::waitFor(team).has_value());
    EXPECT_TRUE(products[2].selected());

    // The team sheet's bar has a name of its own, so this waits for teamDateBar to go.
    ASSERT_TRUE(page().waitFor([&] { return !page().exists("teamDateBar"); }));
    QList<BottomSheetEntity> sorts = entries({"Newest", "Default"}, 1);
    auto daily = SelectVevozTeamDailyOrderDialog::show(DateRange{}, &products, &sorts);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("sortRow_0"); }));
    ASSERT_TRUE(laidOut("sheetConfirm"));
    // Moves the sort from index 1 to 0, away from the unfiltered state, so the result below
    // carries isFilter true.
    page().tap("sortRow_0");
    page().screenshot(shotName("team_daily_order_sheet"));
    page().tap("sheetConfirm");
    EXPECT_TRUE(QCoro::waitFor(daily)->value("isFilter").toBool());
}

INSTANTIATE_PAGE_THEMES(DateSheetsPageTest);

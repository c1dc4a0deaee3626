// The income analysis screens against the sandbox in both themes: the skeleton, each tab in
// calendar and chart view, the custom range sheet (and its refusal), the day sheet and an account
// without data.
#include "features/ai/controller/ai_income_analyze_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/widgets/date_picker/date_sel_dialog.h"
#include "common/widgets/date_picker_model.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include "common/constant/router_name.h"
#include "common/extensions/number_format_extension.h"
#include "common/models/authorize_token.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/theme/screen_util.h"
#include "common/widgets/alert.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt_text.h"
#include "features/ai/pages/ai_page_fixture_test.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_fixture.h"

#include <QEasingCurve>
#include <QQuickItem>
#include <QTest>
#include <algorithm>

using test_tasks::await;

namespace {

class AiIncomePagesTest : public AiPageTest
{
protected:
    AiIncomeAnalyzePageController* openPage()
    {
        auto* c = new AiIncomeAnalyzePageController();
        Get::put(c);
        EXPECT_TRUE(page().load(pages + "AiIncomeAnalyzePage.qml"));
        return c;
    }
};

} // namespace

TEST_P(AiIncomePagesTest, TheSkeletonShowsWhileTheBalancesLoad)
{
    signIn();
    sandbox.server().injectHttpFault(AiRepository::balancesPath, SandboxHttpFault::delayed(4000));
    AiIncomeAnalyzePageController* c = openPage();
    page().settle();
    EXPECT_EQ(c->loadState(), 0);
    EXPECT_TRUE(page().item("inComeAnalyzeSkeleton")->isVisible());
    {
        // Each bar: radius 2, swept from the theme's base colour to its highlight and back.
        QQuickItem* bar = nullptr;
        QList<QQuickItem*> walk{page().item("inComeAnalyzeSkeleton")};
        while (!walk.isEmpty() && !bar) {
            QQuickItem* it = walk.takeFirst();
            if (it->property("highlightColor").isValid())
                bar = it;
            walk << it->childItems();
        }
        ASSERT_TRUE(bar);
        const bool dark = GetParam() == PageTheme::Dark;
        EXPECT_EQ(bar->property("baseColor").value<QColor>(), QColor(dark ? "#232326" : "#EDEFF2"));
        EXPECT_EQ(bar->property("highlightColor").value<QColor>(), QColor(dark ? "#373737" : "#FFFFFF"));
        EXPECT_EQ(bar->property("radius").toReal(), 2);
        EXPECT_TRUE(bar->property("sweeping").toBool());
    }
    page().screenshot(shotName("ai_income_skeleton"));
}

TEST_P(AiIncomePagesTest, EachTabInCalendarAndChartView)
{
    signIn();
    AiIncomeAnalyzePageController* c = openPage();
    ASSERT_TRUE(page().waitFor([c] {
        return c->loadState() == 1 && c->statistics(1).value("shown").toBool() && c->trendCard(3).value("shown").toBool()
            && c->allocation(2).value("count").toInt() > 0;
    }));
    page().settle();
    // Yesterday's profit reads as on the AI tab, which writes the account's yesterday's total income.
    const std::optional<AIAssetResponse> balances = await(AIAssetRepository::getBalances());
    ASSERT_TRUE(balances);
    const QString yesterday = page().text("aiIncomeYesterday");
    EXPECT_EQ(yesterday, "+" + StringDecimalExtension::formatDownOrZeroStrAi(balances->totalYesterdayIncome.text(), 2));
    EXPECT_NE(yesterday, "+0.00");
    EXPECT_TRUE(page().item("aiIncomeStatistics0")->isVisible());
    EXPECT_FALSE(page().text("aiIncomeStatisticsTotal0").startsWith("+-"));
    // The calendar takes the height its month's weeks ask for, a row of (screen − 28) / 7 each.
    const int cells = c->calendarPage(0).value("cells").toList().size();
    const ScreenUtil& screen = ScreenUtil::instance();
    const double wanted = ai_income::calendarHeight(cells, screen.screenWidth(), screen.scaleWidth());
    QQuickItem* calendar = page().item("calendarCarousel0");
    ASSERT_TRUE(page().waitFor([calendar, wanted] { return qAbs(calendar->height() - wanted) < 0.01; }));
    EXPECT_DOUBLE_EQ(c->overviewCalendarHeight(), wanted);
    {
        // The page in view is the labelled month, at the start and after each arrow.
        const auto shownMonth = [this] {
            QQuickItem* grid = page().item("calendarGrid0");
            QQuickItem* pages = page().item("calendarPages0");
            if (!grid || !pages || qAbs(grid->mapToItem(pages, QPointF(grid->width() / 2, 0)).x() - pages->width() / 2) > 0.5)
                return QString();
            return grid->property("month").toString();
        };
        const QString now = c->currentMonth();
        const QString before = ai_income::monthKey(QDate::fromString(now + "-01", "yyyy-MM-dd").addMonths(-1));
        struct Step { const char* arrow; QString month; };
        for (const Step& s : {Step{nullptr, now}, Step{"calendarPrevious0", before}, Step{"calendarNext0", now}}) {
            if (s.arrow)
                page().tap(s.arrow);
            EXPECT_TRUE(page().waitFor([&] { return shownMonth() == s.month && page().text("calendarTitle0") == s.month; }))
                << (s.arrow ? s.arrow : "start") << " wants " << s.month.toStdString() << ": " << shownMonth().toStdString() << " under " << page().text("calendarTitle0").toStdString();
        }
    }
    {
        // A trend card: the box 150 height units high, each value label level with its grid line
        // (the lowest on the plot's bottom), the dates from the plot's left edge to its right.
        ASSERT_TRUE(c->trendCard(0).value("shown").toBool());
        EXPECT_DOUBLE_EQ(page().item("aiIncomeTrendBox0")->height(), ScreenUtil::instance().h(150));
        QQuickItem* chart = page().item("aiIncomeTrendChart0");
        for (int level : {0, 5}) {
            QQuickItem* label = page().item(QStringLiteral("aiIncomeTrendAxis0_%1").arg(level));
            const QPointF centre = label->mapToItem(chart, QPointF(0, label->height() / 2));
            EXPECT_NEAR(centre.y(), chart->height() * level / 5, 0.5) << level;
        }
        QQuickItem* dates = page().item("aiIncomeTrendLabels0");
        QQuickItem* last = page().item("aiIncomeTrendDate0_4");
        EXPECT_EQ(page().item("aiIncomeTrendDate0_0")->x(), 0);
        EXPECT_NEAR(last->x() + last->width(), dates->width(), 0.5);
        EXPECT_NEAR(dates->width(), chart->width(), 0.5) << "the dates span the plot";
    }
    page().screenshot(shotName("ai_income_overview_calendar"));
    for (int tab : {1, 2}) {
        page().tap(QStringLiteral("aiIncomeTab%1").arg(tab));
        ASSERT_TRUE(page().waitFor([c, tab] { return c->tabIndex() == tab; }));
        page().settle();
        page().screenshot(shotName(QStringLiteral("ai_income_tab%1_calendar").arg(tab)));
    }
    page().tap("aiIncomeViewSwitch2");
    ASSERT_TRUE(c->showEarningsChart());
    page().settle();
    EXPECT_TRUE(page().item("aiIncomeStackedChart2")->isVisible());
    // The columns grow in over 1.5 s while shown, then rest.
    const auto grown = [this](int tab) {
        QQuickItem* chart = page().item(QStringLiteral("aiIncomeStackedChart%1").arg(tab));
        return page().waitFor([chart] { return chart->property("growth").toDouble() == 1.0; }, 4000);
    };
    ASSERT_TRUE(grown(2));
    page().screenshot(shotName("ai_income_tab2_chart"));
    {
        // The team tab's lower cards: a ring with a hole of 50 and sections 20 deep; the level bars'
        // box is the screen less 252 and a full share the screen less 212.
        QQuickItem* ring = page().item("aiIncomeRing2");
        EXPECT_EQ(ring->property("holeRadius").toReal(), 50);
        EXPECT_EQ(ring->property("thickness").toReal(), 20);
        EXPECT_EQ(ring->width(), 140);
        // New figures move the sections over 150 ms, evenly, and the ring rests on its figures.
        auto* change = ring->findChild<QObject*>("aiIncomeRingChange2");
        ASSERT_TRUE(change);
        EXPECT_EQ(change->property("duration").toInt(), 150);
        EXPECT_EQ(change->property("easing").value<QEasingCurve>().type(), QEasingCurve::Linear);
        EXPECT_EQ(ring->property("values").toList(), ring->property("target").toList());
        EXPECT_FALSE(ring->property("values").toList().isEmpty());
        EXPECT_EQ(page().item("aiIncomeLevelBarBox0")->width(), ScreenUtil::instance().screenWidth() - 252);
        QQuickItem* flick = page().item("aiIncomeScroll");
        flick->setProperty("contentY", std::max(0.0, flick->property("contentHeight").toReal() - flick->height()));
        page().settle();
        page().screenshot(shotName("ai_income_tab2_lower"));
        flick->setProperty("contentY", 0);
        page().settle();
    }
    for (int tab : {1, 0}) {
        page().tap(QStringLiteral("aiIncomeTab%1").arg(tab));
        ASSERT_TRUE(page().waitFor([c, tab] { return c->tabIndex() == tab; }));
        page().settle();
        ASSERT_TRUE(grown(tab));
        page().screenshot(shotName(QStringLiteral("ai_income_tab%1_chart").arg(tab)));
    }
    // The shared period: 30 days chosen on the Overview shows on the others too.
    page().tap("aiIncomePeriod0_2");
    ASSERT_TRUE(page().waitFor([c] { return c->totalDailyIncome().getFlSpotList().size() == 30; }));
    EXPECT_EQ(c->timePeriod(), 2);
    page().settle();
    // The axes name what is under them: the zero label sits on the bottom line, each shown date
    // under its own day's column.
    QQuickItem* chart = page().item("aiIncomeStackedChart0");
    ASSERT_TRUE(page().waitFor([chart] { return chart->property("days").toInt() == 30; }));
    page().settle();
    QQuickItem* bottom = page().item("aiIncomeStackedAxis0_5");
    EXPECT_NEAR(bottom->y() + bottom->height() / 2, chart->y() + chart->height(), 0.5);
    const QVariantList dates = c->statistics(0).value("dateLabels").toList();
    ASSERT_GE(dates.size(), 3);
    const double slot = chart->width() / 30;
    for (int i = 1; i + 1 < dates.size(); ++i) {
        QQuickItem* label = page().item(QStringLiteral("aiIncomeStackedDate0_%1").arg(i));
        EXPECT_NEAR(label->x() + label->width() / 2, slot * (dates[i].toMap().value("day").toInt() + 0.5), 0.5) << i;
    }
}

TEST_P(AiIncomePagesTest, EachTabKeepsItsScrollAndASwipeMovesBetweenTabs)
{
    signIn();
    AiIncomeAnalyzePageController* c = openPage();
    ASSERT_TRUE(page().waitFor([c] { return c->loadState() == 1 && c->statistics(1).value("shown").toBool(); }));
    page().settle();
    QQuickItem* scroll = page().item("aiIncomeScroll");
    const auto contentY = [scroll] { return scroll->property("contentY").toDouble(); };
    scroll->setProperty("contentY", 300);
    page().settle();
    page().tap("aiIncomeTab1");
    ASSERT_TRUE(page().waitFor([c] { return c->tabIndex() == 1; }));
    ASSERT_TRUE(page().waitFor([&] { return contentY() == 0; })) << "a tab not scrolled yet starts at the top";
    page().tap("aiIncomeTab0");
    ASSERT_TRUE(page().waitFor([c] { return c->tabIndex() == 0; }));
    EXPECT_TRUE(page().waitFor([&] { return contentY() == 300; })) << contentY();

    // A sideways swipe over a tab's cards shows the next tab, one the other way the previous one,
    // and only the tab at rest is drawn.
    scroll->setProperty("contentY", 0);
    QQuickItem* bodies = page().item("aiIncomeTabBodies");
    // A press on a list still in motion only stops it: start once both lists are at rest, the tab
    // bodies on the tapped tab (they reach it on the next animation tick, later on a busy machine).
    ASSERT_TRUE(page().waitFor([&] {
        return contentY() == 0 && !scroll->property("moving").toBool() && !bodies->property("moving").toBool()
            && bodies->property("contentX").toDouble() == 0;
    }));
    page().settle();
    const auto swipe = [&](QQuickItem* over, double dx) {
        // Clear of the chart switch at the right end of the card's title row.
        const double startX = std::clamp(over->width() / 2 - dx / 2, 80.0, over->width() - 80);
        const QPointF from = over->mapToScene(QPointF(startX, 12));
        QTest::mousePress(page().window(), Qt::LeftButton, {}, from.toPoint());
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(page().window(), (from + QPointF(dx * i / 10, 0)).toPoint());
        QTest::mouseRelease(page().window(), Qt::LeftButton, {}, (from + QPointF(dx, 0)).toPoint());
    };
    const double past = bodies->width() * 0.6;
    swipe(page().item("aiIncomeStatistics0"), -past);
    ASSERT_TRUE(page().waitFor([c] { return c->tabIndex() == 1; }))
        << c->tabIndex() << " contentY " << contentY() << " contentX " << bodies->property("contentX").toDouble();
    ASSERT_TRUE(page().waitFor([bodies] { return !bodies->property("moving").toBool(); }));
    page().settle();
    EXPECT_TRUE(page().item("aiIncomeStatistics1")->isVisible());
    EXPECT_FALSE(page().item("aiIncomeStatistics0")->isVisible());
    swipe(page().item("aiIncomeStatistics1"), past);
    EXPECT_TRUE(page().waitFor([c] { return c->tabIndex() == 0; })) << c->tabIndex();
}

TEST_P(AiIncomePagesTest, TheCustomRangeSheetAndTheDaySheet)
{
    signIn();
    const QDate today = QDate::currentDate();
    DateSelDialogController range(QDateTime(today.addDays(-6), QTime(0, 0)), QDateTime(today, QTime(23, 59, 59, 999)), QDateTime::currentDateTime());
    int confirmed = 0;
    range.setOnRangeConfirmed([&confirmed](const QDateTime&, const QDateTime&) { ++confirmed; });
    ASSERT_TRUE(page().load(widgets + "date_picker/DateSelDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(&range)}}));
    page().settle();
    page().screenshot(shotName("ai_income_custom_sheet"));
    EXPECT_EQ(range.shownStart(), range.initialStart()) << "the picker shows the opening range";
    EXPECT_EQ(range.pickedEnd(), range.initialEnd());
    page().tap("dateSelConfirm");
    EXPECT_EQ(confirmed, 1) << "the opening range confirms unchanged";

    auto* c = new AiIncomeAnalyzePageController();
    Get::put(c);
    ASSERT_TRUE(page().waitFor([c] { return c->teamUserProfit().getFlSpotList().size() == 7; }));
    const QVariantMap sheet = c->daySheet(2, QDateTime(today.addDays(-1), QTime(12, 0)).toMSecsSinceEpoch());
    ASSERT_FALSE(sheet.isEmpty());
    // The app's bottom alert: "OK" at the left, the day's report at the right.
    auto* alert = new AlertBasicController(QStringLiteral("bottom"), c->daySheetAlert(sheet), c);
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/common/widgets/AlertBasic.qml"), {{"alert", QVariant::fromValue<QObject*>(alert)}}));
    page().settle();
    EXPECT_EQ(page().text("alertTitle"), sheet.value("title").toString());
    EXPECT_EQ(page().text("alertNegativeLabel"), lt("my_team_text_16"));
    EXPECT_EQ(page().text("alertPositiveLabel"), lt("team_daily_report"));
    EXPECT_EQ(page().item("aiIncomeDayRows")->property("rows").toList().size(), 4);
    page().screenshot(shotName("ai_income_day_sheet"));

    // The sheet says the picker's refusal of an end before the start, once, as it comes to rest.
    DatePickerState* wheels = range.pickerState();
    wheels->tapField(1);
    wheels->picker()->setCurrentTime(QDateTime(today.addDays(-8), QTime(0, 0)));
    const auto refusals = [] {
        return std::ranges::count_if(SnackBarState::instance().calls(),
                                     [](const SnackBarMessage& m) { return m.text == DatePickerState::kOrderToast; });
    };
    const auto before = refusals();
    wheels->notifyDateChanged();
    EXPECT_EQ(refusals(), before + 1);
}

TEST_P(AiIncomePagesTest, AnAccountWithoutDataShowsTheHeaderAndEmptyCards)
{
    signIn(demo_session::kFresh);
    ASSERT_TRUE(await(AiRepository::openAiAccount()));
    AiIncomeAnalyzePageController* c = openPage();
    ASSERT_TRUE(page().waitFor([c] { return c->loadState() == 1 && c->revision() >= 13; }));
    page().settle();
    EXPECT_FALSE(page().item("aiIncomeStatistics0")->isVisible());
    page().screenshot(shotName("ai_income_no_data"));
    page().tap("aiIncomeTab2");
    page().settle();
    EXPECT_TRUE(page().item("aiIncomeAllocation2")->isVisible());
    page().screenshot(shotName("ai_income_no_data_team"));
}

INSTANTIATE_PAGE_THEMES(AiIncomePagesTest);

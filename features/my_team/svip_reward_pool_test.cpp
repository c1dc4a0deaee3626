// The SVIP reward pool against the sandbox: its paging, a missing level notice, and the page in both
// themes with its records and its retry view.
#include "features/ai/ai_sandbox_fixture_test.h"
#include "features/ai/pages/ai_page_fixture_test.h"
#include "features/my_team/api/svip_reward_pool_repository.h"
#include "features/my_team/controller/svip_reward_pool_controller.h"
#include "common/constant/router_name.h"
#include "common/theme/screen_util.h"
#include "tests/support/await_task.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QTest>

using test_tasks::await;

namespace {

// Drives the SVIP reward pool controller against the sandbox, first alone and then behind its
// page. The controller test puts it in the locator, waits for the load that starts by itself and
// pages the injections up to the cap, while the paging test hands made-up answers straight to the
// static function and needs no server. The page test signs in, then works the page by taps, swipes
// and scroll positions and reads the same controller to see what they did. Faults are set before a
// load and cleared once it has ended, so the following steps meet a working server.
class SvipRewardPoolTest : public AiSandboxTest
{
protected:
    void SetUp() override
    {
        AiSandboxTest::SetUp();
        Router::instance().setRoutes(RouterName::routerNames());
    }
    // The locator keeps the controller under its type, which is how Get::remove reaches it later
    // to make room for a second one.
    SvipRewardPoolController* open(SvipRewardPoolController* c) { return Get::put(c); }
    // Runs the event loop until the condition holds, for 8 seconds at most; on a timeout it
    // returns false, so callers assert the result.
    bool wait(const std::function<bool()>& done) { return QTest::qWaitFor(done, 8000); }
};

class SvipRewardPoolPageTest : public AiPageTest
{
protected:
    void SetUp() override
    {
        AiPageTest::SetUp();
        // A fatal failure inside signIn() would otherwise only leave that function; this carries
        // it into SetUp, and the test body is then not run.
        ASSERT_NO_FATAL_FAILURE(signIn());
    }
};

} // namespace

TEST_F(SvipRewardPoolTest, TheRewardPoolStopsAfterTheThirdPageAndShowsWhatArrived)
{
    auto* c = open(new SvipRewardPoolController());
    ASSERT_TRUE(wait([&] { return !c->isLoading(); }));
    EXPECT_EQ(c->currentLevel(), 8);
    EXPECT_EQ(c->levelName(), "SVIP2");
    EXPECT_EQ(c->poolTotal(), "25,800.75");
    EXPECT_EQ(c->totalReleased(), "4,120.50");
    EXPECT_EQ(c->histMaxAum(), "1,280,000.00");
    EXPECT_TRUE(c->todayNewAmount().startsWith("+"));
    EXPECT_FALSE(c->showRetry());
    // The first load brings one page of 10. The calls below add pages 2 and 3, which makes the 30
    // records expected at the end.
    EXPECT_EQ(c->injection().records.size(), 10);
    test_tasks::await(c->loadMoreInjectionRecords());
    EXPECT_EQ(c->injectionRefreshController()->footerStatus(), RefreshController::LoadStatus::idle) << "more may follow";
    // Two calls although one page is left: the first goes from 20 to 30 records, the second has to
    // come back without a request.
    for (int i = 0; i < 2; ++i)
        test_tasks::await(c->loadMoreInjectionRecords());
    EXPECT_EQ(c->injectionRefreshController()->footerStatus(), RefreshController::LoadStatus::noMore);
    EXPECT_EQ(c->claimRefreshController()->footerStatus(), RefreshController::LoadStatus::idle) << "each list has its own footer";
    EXPECT_EQ(c->injection().records.size(), 30) << "three of the sandbox's five pages";
    EXPECT_FALSE(c->injectionHasMore());
    EXPECT_EQ(c->injectionPage(), 3);
    EXPECT_FALSE(c->injectionLoadingMore());
    ASSERT_EQ(c->injectionRecords().size(), 30);
    EXPECT_EQ(c->injectionRecords().first().value("expanded"), QJsonValue(false)) << "each record starts closed";
    EXPECT_TRUE(c->overview() && c->settleIn() && c->settleOut());
    // One request from the first load and one for each of the two further pages; the fourth call
    // left no trace in the sandbox's log.
    EXPECT_EQ(sandbox().requests(SvipRewardPoolRepository::settleInPath).size(), 3) << "no fourth page";

    // Without the level notice the pool still shows, at level 0.
    Get::remove<SvipRewardPoolController>();
    // Set before the controller is made, since its load begins without a further call. It is
    // cleared only after loading has ended, so that the notice cannot slip through with a good
    // answer.
    sandbox().injectHttpFault(QStringLiteral("/v1/invite/team/level/notice"), SandboxHttpFault::withStatus(500));
    auto* again = open(new SvipRewardPoolController());
    ASSERT_TRUE(wait([&] { return !again->isLoading(); }));
    sandbox().clearHttpFaults();
    EXPECT_EQ(again->currentLevel(), 0);
    EXPECT_EQ(again->poolTotal(), "25,800.75");
    EXPECT_EQ(again->claim().records.size(), 10);
}

// Runs one list through a series of answers. The page number, the page count and the cap of three
// decide hasMore: 1 of 5 and 2 of 5 go on, 3 of 5 stops at the cap and 2 of 2 stops at the
// server's own end.
TEST(SvipRewardPoolPaging, PagesFollowTheAnswerUpToTheThird)
{
    SvipRewardPoolController::List list;
    SvipRewardPoolController::applyPage(list, {{"records", QJsonArray{QJsonObject{}}}, {"current", 1}, {"pages", 5}}, false, 1);
    EXPECT_TRUE(list.hasMore);
    // No records in this answer, yet more may follow: an empty page does not end the list as long
    // as the page numbers say otherwise.
    SvipRewardPoolController::applyPage(list, {{"records", QJsonArray{}}, {"current", 2}, {"pages", 5}}, true, 2);
    EXPECT_TRUE(list.hasMore);
    SvipRewardPoolController::applyPage(list, {{"records", QJsonArray{}}, {"current", 3}, {"pages", 5}}, true, 3);
    EXPECT_FALSE(list.hasMore) << "the third page is the last read, whatever the server holds";
    SvipRewardPoolController::applyPage(list, {{"records", QJsonArray{}}, {"current", 2}, {"pages", 2}}, false, 2);
    EXPECT_FALSE(list.hasMore);
    SvipRewardPoolController::applyPage(list, {}, false, 1);
    EXPECT_FALSE(list.hasMore) << "no page count: this is the only page";
    // The number of decimals grows as the amount shrinks: four for 0.5, eight for 0.0005, and a
    // bare 0 for zero. Numbers and numeric strings are both read.
    EXPECT_EQ(SvipRewardPoolController::amount(QJsonValue(0.5)), "0.5000");
    EXPECT_EQ(SvipRewardPoolController::amount(QJsonValue("0.0005")), "0.00050000");
    EXPECT_EQ(SvipRewardPoolController::amount(QJsonValue(0)), "0");
    // The value is a fraction, so 0.005 times 100 gives 0.50%.
    EXPECT_EQ(SvipRewardPoolController::percent(QJsonValue(0.005)), "0.50%");
}

// Walks through one page in a fixed order, each part starting from the tab and the scroll position
// the part before it left.
TEST_P(SvipRewardPoolPageTest, TheRewardPoolShowsItsRecordsAndTheRetryView)
{
    auto* c = new SvipRewardPoolController();
    // Put in the locator before the page is loaded, so that page and test work on the same
    // controller.
    Get::put(c);
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/my_team/pages/SvipRewardPoolPage.qml")));
    ASSERT_TRUE(page().waitFor([c] { return !c->isLoading(); }, 8000));
    QQuickItem* scroll = page().item("svipPoolScroll");
    const auto reveal = [&](const char* name) {
        // Mapped into the scrolled content, which gives the item's place whatever the current
        // scroll position is.
        const QPointF at = page().item(name)->mapToItem(scroll->property("contentItem").value<QQuickItem*>(), QPointF());
        // Content shorter than the view would give a negative limit, and std::clamp needs its
        // upper bound not to be below its lower one.
        const double maxY = std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height());
        // Leaves 100 above the item where there is room. With content 1500 high in a view of 800
        // the limit is 700, so an item at 900 asks for 800 and gets 700.
        scroll->setProperty("contentY", std::clamp(at.y() - 100, 0.0, maxY));
        page().settle();
    };
    page().tap("svipPoolInjectRulesHeader");
    page().tap("svipPoolPayoutRulesHeader");
    page().settle();
    // Only now, after the two rule blocks have opened and settled: they push the records down, and
    // a position taken earlier would be stale.
    reveal("svipPoolRecordHeader0");
    page().tap("svipPoolRecordHeader0");
    page().settle();
    EXPECT_TRUE(c->injectRulesExpanded());
    EXPECT_EQ(page().text("svipPoolLevel"), "SVIP2");
    EXPECT_TRUE(page().text("svipPoolUid").startsWith("UID:"));
    // "UID:" alone has 4 characters, so a longer text means that an id follows it.
    EXPECT_GT(page().text("svipPoolUid").size(), 4);
    // The pool in USDQ, what it is, and the distribution rules ending with their tip.
    EXPECT_EQ(page().text("svipPoolTotal"), "25,800.75 USDQ");
    EXPECT_EQ(page().text("svipPoolReleased"), "4,120.50 USDQ");
    EXPECT_EQ(page().text("svipPoolExplain2"), "• In short: More growth, more rewards");
    EXPECT_EQ(page().text("svipPoolPayoutRulesLine4"),
              "Tip: The more new highs, the more frequent the releases. Maintaining long-term growth will yield higher returns.");
    // Today is not settled: its figure is never shown, whatever the newest record holds.
    EXPECT_FALSE(c->todayNewAmount().isEmpty());
    EXPECT_EQ(page().text("svipPoolTodayAdded"), "Calculating..");
    EXPECT_FALSE(page().exists("svipPoolTodayClaim0"));
    // An injection: 1,234.50 at 1 % brings 12.3450 into the pool.
    EXPECT_EQ(page().text("svipPoolRecordAmount0"), "+$12.34");
    EXPECT_EQ(page().text("svipPoolDetail0_0"), "$1,234.50");
    EXPECT_EQ(page().text("svipPoolDetail0_1"), "1.00%");
    EXPECT_EQ(page().text("svipPoolDetail0_2"), "+$12.34");
    page().screenshot(shotName("svip_pool"));
    // The chosen tab's underline: a square-ended bar 16 wide (scaled) and 3 high on the tab's bottom.
    auto* bar = page().item("svipPoolTabIndicator0")->findChild<QQuickItem*>("tabSizeIndicatorBar");
    ASSERT_TRUE(bar);
    // Only the width follows the screen scale; the height is a plain 3.
    EXPECT_EQ(QSizeF(bar->width(), bar->height()), QSizeF(ScreenUtil::instance().w(16), 3));
    EXPECT_EQ(bar->property("radius").toDouble(), 0);

    scroll->setProperty("contentY", 0);
    page().settle();
    reveal("svipPoolTab1");
    page().tap("svipPoolTab1");
    // The first argument is the list, here the releases, and the second the record in it. This one
    // is opened through the controller, where the injection above was opened by a tap.
    c->toggleRecord(1, 0);
    page().settle();
    EXPECT_EQ(c->tabIndex(), 1);
    // Three of the five lines depend on today's settlement and show the placeholder; the highest
    // assets and the pool total are already known and are shown as figures.
    const QStringList today{"Calculating..", "$1,280,000.00", "Calculating..", "$25,800.75", "Calculating.."};
    for (int i = 0; i < today.size(); ++i)
        EXPECT_EQ(page().text(QStringLiteral("svipPoolTodayClaim%1").arg(i)), today[i]) << i;
    EXPECT_EQ(page().text("svipPoolRecordAmount0"), "+12.50");
    const QStringList release{"$2,200.00", "$1,485,200.00", "$1,479,800.00", "+0.42%", "$25,000.00", "$12.50"};
    for (int i = 0; i < release.size(); ++i)
        EXPECT_EQ(page().text(QStringLiteral("svipPoolDetail0_%1").arg(i)), release[i]) << i;

    // A sideways swipe over the records turns the tab, either way, as a tap on it does.
    {
        reveal("svipPoolRefreshNote");
        QQuickItem* note = page().item("svipPoolRefreshNote");
        // Start and end are shares of the note's width, so 0.2 to 0.8 is a swipe to the right over
        // 60 % of it at half height.
        const auto swipeAcross = [&](double fromShare, double toShare) {
            const QPoint from = note->mapToScene(QPointF(note->width() * fromShare, note->height() / 2)).toPoint();
            const QPoint to = note->mapToScene(QPointF(note->width() * toShare, note->height() / 2)).toPoint();
            QTest::mousePress(page().window(), Qt::LeftButton, {}, from);
            // The way is covered in ten equal moves, the last of which lands on the end point. A
            // press and a release without moves between them would not be seen as a drag.
            for (int step = 1; step <= 10; ++step)
                QTest::mouseMove(page().window(), from + (to - from) * step / 10);
            QTest::mouseRelease(page().window(), Qt::LeftButton, {}, to);
            page().settle();
        };
        swipeAcross(0.2, 0.8);
        EXPECT_EQ(c->tabIndex(), 0) << "a swipe to the right shows the injections";
        swipeAcross(0.8, 0.2);
        EXPECT_EQ(c->tabIndex(), 1) << "a swipe to the left shows the releases";
        swipeAcross(0.8, 0.2);
        EXPECT_EQ(c->tabIndex(), 1) << "no tab beyond the last";
    }

    // Scrolled down, the tab bar stays on top.
    scroll->setProperty("contentY", 0);
    page().settle();
    EXPECT_FALSE(page().item("svipPoolPinnedBar")->isVisible());
    // The largest scroll position, which is the end of the list; getting there is also what sets
    // off the load awaited below, from 10 to 20 releases.
    scroll->setProperty("contentY", std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height()));
    page().settle();
    EXPECT_TRUE(page().item("svipPoolPinnedBar")->isVisible());
    // The end of the list asks its footer for the next page.
    ASSERT_TRUE(page().waitFor([c] { return c->claim().records.size() == 20 && !c->claimLoadingMore(); }));
    // Whether a third page follows depends on the sandbox's data, so the check is that the footer
    // agrees with the controller, not which of the two it says.
    EXPECT_EQ(c->claimRefreshController()->footerStateName(), c->claimHasMore() ? "idle" : "noMore");
    page().settle();
    page().screenshot(shotName("svip_pool_claims"));
    scroll->setProperty("contentY", 0);

    // A missing part leaves only the retry view, in sight: no header, no total that never arrived.
    for (const QString& failing : {SvipRewardPoolRepository::settleOutPath, SvipRewardPoolRepository::overviewPath}) {
        sandbox.server().injectHttpFault(failing, SandboxHttpFault::withStatus(500));
        // Awaited to its end before the fault is cleared, so that the request for the failing part
        // has met it.
        await(c->fetchEdgePoolData());
        sandbox.server().clearHttpFaults();
        page().settle();
        EXPECT_TRUE(c->showRetry()) << failing.toStdString();
        EXPECT_TRUE(page().item("svipPoolRetry")->isVisible()) << failing.toStdString();
        for (const char* hidden : {"svipPoolMemberCard", "svipPoolTotal", "svipPoolExplanation", "svipPoolInjectRules", "svipPoolPinnedBar"})
            EXPECT_FALSE(page().item(hidden)->isVisible()) << hidden << " over " << failing.toStdString();
        QQuickItem* link = page().item("svipPoolRetryButton");
        QQuickItem* pageItem = page().item("svipRewardPoolPage");
        // The whole rectangle of the link is mapped into the page, so a link that is half cut off
        // fails as well.
        const QRectF at = link->mapRectToItem(pageItem, QRectF(0, 0, link->width(), link->height()));
        EXPECT_TRUE(QRectF(0, 0, pageItem->width(), pageItem->height()).contains(at)) << "the link is in view";
        if (failing == SvipRewardPoolRepository::settleOutPath)
            page().screenshot(shotName("svip_pool_retry"));
        // The faults are gone by now, so this retry succeeds and the next round starts from a
        // complete page again.
        page().tap("svipPoolRetryButton");
        ASSERT_TRUE(page().waitFor([c] { return !c->isLoading() && !c->showRetry(); }, 8000)) << failing.toStdString();
        page().settle();
        EXPECT_EQ(page().text("svipPoolTotal"), "25,800.75 USDQ");
    }
}

INSTANTIATE_PAGE_THEMES(SvipRewardPoolPageTest);

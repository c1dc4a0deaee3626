// The team daily report and its order list against the sandbox.
#include "features/ai/ai_sandbox_fixture_test.h"
#include "features/ai/controller/ai_team_daily_order_list_controller.h"
#include "features/ai/controller/team_daily_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include "common/constant/router_name.h"

#include <QTest>

namespace {

// Gives each test a sandbox that records requests and can fail or hold an answer. The tests drive
// a controller, then compare its state with the queries the sandbox saw. Counts of requests are
// taken relative to a value read just before the step under test.
class AiTeamControllersTest : public AiSandboxTest
{
protected:
    void SetUp() override
    {
        AiSandboxTest::SetUp();
        // The routes have to be known before open() pushes one by name.
        Router::instance().setRoutes(RouterName::routerNames());
    }
    // Pushes the route and waits for it before the controller is put, because the order list's
    // onInit reads its arguments from the router. Without a route the controller is put over
    // whatever is showing. The check inside is an EXPECT since ASSERT cannot be used in a function
    // that returns a value.
    template<class C>
    C* open(C* c, const QString& route = QString(), const QVariant& args = {})
    {
        if (!route.isEmpty())
        {
            Router::instance().push(route, args);
            EXPECT_TRUE(wait([&] { return Router::instance().currentRoute() == route; }));
        }
        return Get::put(c);
    }
    // Keeps the event loop running while it polls, so answers and route changes can arrive. It
    // gives false after 8 seconds, which is why callers assert the result.
    bool wait(const std::function<bool()>& done) { return QTest::qWaitFor(done, 8000); }
    // Gives an empty query when nothing was asked on the path, so a check for an empty value needs
    // hasQueryItem beside it.
    QUrlQuery lastQuery(const QString& path)
    {
        const auto all = sandbox().requests(path);
        return all.isEmpty() ? QUrlQuery() : all.last().query;
    }
    SandboxAiLedger& ledger() { return SandboxAiLedger::of(sandbox()); }
};

} // namespace

TEST_F(AiTeamControllersTest, TheDailyReportLoadsItsDayAndPagesTheLevelChangesToTheEnd)
{
    auto* c = open(new TeamDailyPageController(), TeamDailyPageController::routeName);
    // The parts of the report come from different requests, so one of them being there says
    // nothing about the others; all four conditions are awaited.
    ASSERT_TRUE(wait([&] { return c->loadState() == 1 && c->userCount() == 10 && !c->distributionList().isEmpty()
                                  && !c->newTopUserList().isEmpty(); }));
    EXPECT_EQ(lastQuery(AiRepository::topUserPerformancePath).queryItemValue("datetime"), "") << "the key goes without a day";
    // queryItemValue gives an empty string for a missing key too; this line is what tells "sent
    // empty" from "not sent".
    EXPECT_TRUE(lastQuery(AiRepository::topUserPerformancePath).hasQueryItem("datetime"));
    EXPECT_EQ(c->newTopUserList().size(), 4) << "three users and the All Orders link";
    EXPECT_FALSE(c->newTopUserList().last().userId.has_value());
    EXPECT_TRUE(c->distributionList().first().isSel.value_or(false));
    // 10 of 25 users are in; the pages bring 10, 10 and 5.
    EXPECT_FALSE(c->isNoMore());
    c->loadMore();
    ASSERT_TRUE(wait([&] { return c->userCount() == 20; }));
    c->loadMore();
    ASSERT_TRUE(wait([&] { return c->userCount() == 25; }));
    EXPECT_TRUE(c->isNoMore());
    EXPECT_EQ(c->userList().size(), 25);
    EXPECT_TRUE(c->reportInfo().totalNum.has_value()) << "the summary is kept as it came";
    // The number names the page to ask for next: it starts at 1 and three pages have landed, so it
    // is 4 even at the end of the list.
    EXPECT_EQ(c->pageNo(), 4);
    EXPECT_FALSE(c->blockingShown()) << "the demo's report is finished";

    // A failed page is asked for again.
    TeamDailyPageController other;
    sandbox().injectHttpFault(AiRepository::teamYestRptPagePath, SandboxHttpFault::withStatus(500));
    // Awaiting the task runs the request to its end, so the state can be checked at once without
    // polling.
    test_tasks::await(other.getTeamYestRptPage());
    sandbox().clearHttpFaults();
    EXPECT_EQ(other.pageNo(), 1);
    EXPECT_EQ(other.userCount(), 0);
}

// "Load More" while the first page is on its way: nothing is asked, so the first page is not asked twice.
TEST_F(AiTeamControllersTest, TheDailyReportAsksNoNextPageWhileItsFirstPageLoads)
{
    TeamDailyPageController c;
    const QString path = AiRepository::teamYestRptPagePath;
    const qsizetype before = sandbox().requests(path).size();
    // The held answer stays back until releaseHeld, which keeps the first page in flight for as
    // long as the test needs.
    sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
    QCoro::Task<> first = c.getTeamYestRptPage();
    ASSERT_TRUE(wait([&] { return sandbox().requests(path).size() == before + 1; }));
    QCoro::Task<> more = c.getTeamYestRptPage(true);
    // Exactly one held answer also shows that the second call added none.
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    test_tasks::await(std::move(first));
    test_tasks::await(std::move(more));
    EXPECT_EQ(c.userCount(), 10);
    EXPECT_EQ(c.pageNo(), 2) << "the next pull-up asks for page 2";
    EXPECT_EQ(sandbox().requests(path).size(), before + 1);
}

// Both team lists ask for a next page once: not while the reload's first page is on its way (its page
// number is still the first's), and not again while that next page is on its way.
TEST_F(AiTeamControllersTest, TheTeamListsAskForEachNextPageOnce)
{
    // Only this controller's page call is tested, so it needs no route. The order list is opened
    // with one, because its day and its kind of orders come from the arguments; isAddOrder selects
    // the path counted below.
    TeamDailyPageController dailyReport;
    TeamDailyPageController* daily = &dailyReport;
    auto* orders = open(new AITeamDailyOrderListPageController(), TeamDailyPageController::orderRouteName,
                        QVariantMap{{"isAddOrder", true}, {"time", QDateTime(QDate(2026, 3, 1), QTime(12, 0)).toMSecsSinceEpoch()}});
    ASSERT_TRUE(wait([&] { return orders->count() == 20; }));
    // One list under test: how to ask for its first and next page, how many rows it holds and how
    // many a page brings.
    struct Case
    {
        const char* list;
        QString path;
        std::function<QCoro::Task<>()> reload, next;
        std::function<int()> count;
        int perPage;
    };
    const Case cases[] = {
        {"daily report", AiRepository::teamYestRptPagePath, [&] { return daily->getTeamYestRptPage(); },
         [&] { return daily->getTeamYestRptPage(true); }, [&] { return daily->userCount(); }, 10},
        {"order list", AiRepository::newOrdersDetailPath, [&] { return orders->newOrdersDetail(); },
         [&] {
             AITeamDailyOrderListPageController::Terms next;
             next.next = true;
             return orders->newOrdersDetail(next);
         },
         [&] { return orders->count(); }, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const qsizetype before = sandbox().requests(c.path).size();
        sandbox().injectHttpFault(c.path, SandboxHttpFault::held(1));
        QCoro::Task<> reload = c.reload();
        ASSERT_TRUE(wait([&] { return sandbox().requests(c.path).size() == before + 1; }));
        // The next page is asked for while the reload is still held; the request count below shows
        // that the call ended without asking.
        test_tasks::await(c.next());
        EXPECT_EQ(sandbox().releaseHeld(c.path), 1);
        test_tasks::await(std::move(reload));
        // The order list already held 20 rows from its opening. It holds 20 and not 40 now,
        // because a first page replaces the rows.
        EXPECT_EQ(c.count(), c.perPage);
        EXPECT_EQ(sandbox().requests(c.path).size(), before + 1) << "nothing asked while the first page loads";

        // A new baseline: the reload has ended, so from here a next page may be asked for.
        const qsizetype asked = sandbox().requests(c.path).size();
        sandbox().injectHttpFault(c.path, SandboxHttpFault::held(1));
        QCoro::Task<> next = c.next();
        ASSERT_TRUE(wait([&] { return sandbox().requests(c.path).size() == asked + 1; }));
        QCoro::Task<> again = c.next(); // a second tap while page 2 is on its way
        EXPECT_EQ(sandbox().releaseHeld(c.path), 1);
        test_tasks::await(std::move(next));
        test_tasks::await(std::move(again));
        // Adding page 2 twice would give 30 users or 60 orders instead of 20 and 40.
        EXPECT_EQ(c.count(), 2 * c.perPage) << "page 2 once";
        EXPECT_EQ(sandbox().requests(c.path).size(), asked + 1);
        test_tasks::await(c.next());
        // If the ignored second tap had also moved the page number, this would be 4.
        EXPECT_EQ(lastQuery(c.path).queryItemValue("pageNo"), "3") << "no page skipped";
    }
}

// The one chosen day shows up in three forms: month and day in the page's text, a full date in
// datetime, and the raw milliseconds in dataDate.
TEST_F(AiTeamControllersTest, TheDailyReportOpensOnTheChosenDayAndTitlesItsDistributionWithIt)
{
    const qint64 time = QDateTime(QDate(2026, 3, 1), QTime(12, 0)).toMSecsSinceEpoch();
    auto* c = open(new TeamDailyPageController(), TeamDailyPageController::routeName, QVariantMap{{"time", time}});
    ASSERT_TRUE(wait([&] { return !c->distributionList().isEmpty(); }));
    EXPECT_EQ(c->dateText(), "03-01");
    EXPECT_EQ(lastQuery(AiRepository::newOrdersDistributionPath).queryItemValue("datetime"), "2026-03-01");
    EXPECT_EQ(lastQuery(AiRepository::teamYestRptInfoPath).queryItemValue("dataDate"), QString::number(time));
    EXPECT_TRUE(c->distribution().title.startsWith("2026-03-01 ")) << "the report's day, not yesterday";
}

TEST_F(AiTeamControllersTest, AnUnfinishedReportBlocksOnlyItsOwnPageAndBackLeavesOnlyIt)
{
    // Set before the page opens, as the page asks for this state when it loads.
    ledger().setTeamReportFinished(false);
    Router& router = Router::instance();
    // A page underneath gives leaving a place to land, so the test can tell one page left from
    // two.
    router.push(QStringLiteral("/ai/svipRewardPool"));
    ASSERT_TRUE(wait([&] { return router.currentRoute() == "/ai/svipRewardPool"; }));
    auto* c = open(new TeamDailyPageController(), TeamDailyPageController::routeName);
    // The flag alone is not enough: the dialog must be on the stack before it can be left.
    ASSERT_TRUE(wait([&] { return c->blockingShown() && router.stack().last().kind == RouteKind::Dialog; }));
    c->leaveBlockedPage();
    ASSERT_TRUE(wait([&] { return router.stack().last().kind == RouteKind::Page; }));
    EXPECT_EQ(router.currentRoute(), "/ai/svipRewardPool");
    // Takes the first controller out before another of the same type is put.
    Get::remove<TeamDailyPageController>();

    // Left before the answer came: nothing is shown over the next screen.
    const int before = int(sandbox().requests(AiRepository::teamIsFinishedPath).size());
    auto* late = open(new TeamDailyPageController(), TeamDailyPageController::routeName);
    // Nothing is awaited between putting the controller and this push, so the answer finds another
    // page on top.
    router.push(QStringLiteral("/ai/assetTeamNew"));
    ASSERT_TRUE(wait([&] { return late->loadState() == 1 && int(sandbox().requests(AiRepository::teamIsFinishedPath).size()) > before; }));
    // Here the wait is meant to time out: events run for 300 ms, and the block must not appear in
    // that time.
    EXPECT_FALSE(QTest::qWaitFor([&] { return late->blockingShown(); }, 300));
    EXPECT_EQ(router.stack().last().kind, RouteKind::Page);
}

// Works through 45 orders in pages of 20, so the list grows to 20, 40 and 45.
TEST_F(AiTeamControllersTest, TheOrderListPagesSearchesAndFilters)
{
    // Built in local time, and the controller turns the milliseconds back in local time, so the
    // day stays 1 March in any time zone.
    const qint64 time = QDateTime(QDate(2026, 3, 1), QTime(12, 0)).toMSecsSinceEpoch();
    auto* c = open(new AITeamDailyOrderListPageController(), QStringLiteral("/ravu/features/ai/teamDaily/order/page"),
                   QVariantMap{{"isAddOrder", true}, {"time", time}});
    ASSERT_TRUE(wait([&] { return c->count() == 20; }));
    EXPECT_TRUE(c->title().startsWith("03-01 "));
    QUrlQuery q = lastQuery(AiRepository::newOrdersDetailPath);
    EXPECT_EQ(q.queryItemValue("sort"), "QUANTITY");
    EXPECT_EQ(q.queryItemValue("datetime"), "2026-03-01");
    // The entry for all products has id 0, and the query then leaves the key out.
    EXPECT_FALSE(q.hasQueryItem("productId"));
    EXPECT_FALSE(c->isFilter());

    // A failed next page is asked for again, not skipped.
    sandbox().injectHttpFault(AiRepository::newOrdersDetailPath, SandboxHttpFault::withStatus(500));
    c->loadNext();
    ASSERT_TRUE(wait([&] { return c->refreshController()->footerStatus() == RefreshController::LoadStatus::failed; }));
    sandbox().clearHttpFaults();
    // Page 1 moved the number to 2 and the failed page left it there, so the next pull asks for
    // page 2 again.
    EXPECT_EQ(c->pageNo(), 2);
    c->loadNext();
    ASSERT_TRUE(wait([&] { return c->count() == 40; }));
    EXPECT_EQ(lastQuery(AiRepository::newOrdersDetailPath).queryItemValue("pageNo"), "2");
    c->loadNext();
    ASSERT_TRUE(wait([&] { return c->count() == 45; }));
    EXPECT_EQ(c->refreshController()->footerStatus(), RefreshController::LoadStatus::noMore);

    const QString orderId = c->orders().first().id.value_or(QString());
    ASSERT_GT(orderId.size(), 11);
    c->search(orderId);
    ASSERT_TRUE(wait([&] { return c->count() == 1; }));
    // The whole id arrives, so it fits in the 20 characters that search keeps.
    EXPECT_EQ(lastQuery(AiRepository::newOrdersDetailPath).queryItemValue("orderId"), orderId);
    c->search(QString());
    ASSERT_TRUE(wait([&] { return c->count() == 20; }));
    // An empty search still sends the userId key, with an empty value.
    EXPECT_TRUE(lastQuery(AiRepository::newOrdersDetailPath).hasQueryItem("userId"));

    // The filter sheet's result: a product and the time sort.
    QList<BottomSheetEntity> products = c->productList(), sorts = c->sortList();
    // Index 0 is the entry for all products; a real product at index 1 is needed for productId to
    // be sent.
    ASSERT_GE(products.size(), 2);
    for (int i = 0; i < products.size(); ++i)
        products[i].isSelected = i == 1;
    for (int i = 0; i < sorts.size(); ++i)
        sorts[i].isSelected = i == 1;
    // The keys must be spelled exactly as applyFilter reads them, "poducList" included; under
    // another spelling it would find an empty list.
    c->applyFilter({{"poducList", QVariant::fromValue(products)}, {"sortList", QVariant::fromValue(sorts)}, {"isFilter", true}});
    // Waits on the query, since the list already holds 20 rows and its count could not show that
    // the new request went out.
    ASSERT_TRUE(wait([&] { return lastQuery(AiRepository::newOrdersDetailPath).queryItemValue("sort") == "CREATE_TIME"; }));
    EXPECT_EQ(lastQuery(AiRepository::newOrdersDetailPath).queryItemValue("productId"), QString::number(*products[1].id));
    EXPECT_TRUE(c->isFilter());
}


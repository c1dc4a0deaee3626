// The earn team screens against the sandbox as the demo account, in both themes: the team home
// and its tabs, the member list with paging, search and remarks, a member's staking and team,
// and the team orders with a filter that survives a theme switch. Also what the sandbox refuses.
#include "common/constant/router_name.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "features/finance/apis/finance_team_repository.h"
#include "features/finance/controller/finance_my_team_logic.h"
#include "features/finance/controller/finance_team_staking_logic.h"
#include "features/finance/pages/finance_navigator_fixture_test.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"
#include "sandbox/src/finance/sandbox_finance_team.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

using account_test::AccountSandboxTest;
// The same constants pick out recorded requests and name the endpoint to fault or replace, so a
// test reads back the very path it disturbs.
const QString kSearch = QStringLiteral("/v1/earn/team/referral/search");
const QString kOrders = QStringLiteral("/v1/earn/team/staking/order");
const QString kTeam = QStringLiteral("/v1/earn/team/staking/info/team");
// The calendar day of the app's clock, in local time. The expected filter dates are worked out
// from it afresh at each call, and advance() moves that clock.
QDate today() { return Clock::instance().now().toLocalTime().date(); }

class FinanceTeamTest : public FinanceNavigatorTest
{
protected:
    void beforeSignIn() override
    {
        // One calendar for both ends, so the date filters meet the demo's order dates.
        sandbox().setNow([this] { return clock().now().toMSecsSinceEpoch(); });
    }
    void putServices() override
    {
        FinanceNavigatorTest::putServices();
        // The collapsed state is static and outlives a page and a test. The walk below collapses
        // the section with one tap; without this reset the next theme's run would start collapsed,
        // and the same tap would open it.
        FinanceUserPledgeLogic::resetExpandedForTest();
    }
    void TearDown() override
    {
        // An empty function drops the handler that captured this fixture, and must go first, while
        // the clock it reads has not been torn down.
        sandbox().setNow({});
        FinanceNavigatorTest::TearDown();
    }
    // The theme this run was started with, not the one now shown. It stays the same after
    // updateTheme, which is how the orders step can switch away and then return.
    bool dark() const { return GetParam() == PageTheme::Dark; }
    /// Waits while the app's clock runs, so the screens' delayed first loads start.
    bool until(const std::function<bool()>& done, int ms = 8000)
    {
        // Each poll moves the app's clock by 20 before it asks done(), so done() runs many times
        // and must be repeatable. The limit ms is handed to waitFor.
        return page->waitFor([&] { advance(20); return done(); }, ms);
    }
    bool on(const QString& route, int ms = 8000)
    {
        // Compares the whole route, case included, and the routes mix their case: /finance/myTeam
        // but /finance/myteam/list. A match says nothing about the slide having ended; inWindow
        // waits for that.
        return until([&] { return Router::instance().currentRoute() == route; }, ms);
    }
    /// Waits for a pushed page's slide to end: the item's centre is inside the window and the page
    /// stack, which takes no taps while it moves, is at rest.
    bool inWindow(const QString& name)
    {
        return until([&] { return centredInWindow(name); }) && page->waitForStackIdle();
    }
    QUrlQuery lastQuery(const QString& path)
    {
        const auto all = sandbox().requests(path);
        // With nothing recorded the query is empty and each value reads as "", so a poll simply
        // goes on. A check for an empty value therefore needs a wait for the first request before
        // it.
        return all.isEmpty() ? QUrlQuery() : all.last().query;
    }
    /// The names of the last query to path, in the order they were sent.
    QStringList lastQueryNames(const QString& path)
    {
        // Comparing the whole list fixes the order of the parameters as well as which ones are
        // sent; a repeated name would show up twice.
        QStringList names;
        for (const auto& item : lastQuery(path).queryItems())
            names << item.first;
        return names;
    }
    // The tag is the member type as text: 1 for direct, 2 for indirect, one more than the tab's
    // index. The result is null until that tab's controller is registered, so callers poll and
    // check it.
    FinanceMyTeamMemberListLogic* members(int type) { return Get::tryFind<FinanceMyTeamMemberListLogic>(QString::number(type)); }
    FinanceTeamStakingContentLogic* orders(FinanceOrderState state, FinanceOrderStatus status)
    {
        // Each pair of state and status has its own list controller. The tag comes from listTag,
        // so the test does not repeat how it is put together.
        return Get::tryFind<FinanceTeamStakingContentLogic>(FinanceOrderStateEx::listTag(state, status));
    }
    bool sheetClosed(const QString& name)
    {
        // Waits until the item is gone, not merely hidden. Tests assert this before going on, as a
        // sheet still on screen could take the next tap.
        return until([&] { return !page->exists(name); }, 5000);
    }
};

} // namespace

// Later steps reuse the controllers found at the start, so the page stays open until the last tap
// leads to the member list.
TEST_P(FinanceTeamTest, TeamHomeShowsTheLevelTheTabsAndFadesItsHeader)
{
    Router::instance().toNamed("/finance/myTeam");
    ASSERT_TRUE(on("/finance/myTeam"));
    FinanceMyTeamLogic* home = nullptr;
    // The controller is looked up again in each poll because it may not be registered yet when the
    // route changes. The three answers may come in any order; all must be in before the texts are
    // read.
    ASSERT_TRUE(until([&] {
        home = Get::tryFind<FinanceMyTeamLogic>(FinanceMyTeamLogic::controllerTag);
        return home && home->teamLevel() && home->teamOverview() && home->yesterdayStatistic();
    }, 8000));
    auto* tab = Get::tryFind<FinanceMyTeamMemberLogic>();
    ASSERT_TRUE(tab);
    // Waits on the text itself, since the controller can hold the data before the page shows it.
    ASSERT_TRUE(until([&] { return page->text("financeMyTeamTotalPeople") == "Total 320 Pax"; }));
    EXPECT_EQ(page->text("financeUserType_0_amount"), "75");
    // The share of all members, rounded to two decimals: 75 of 320 is 23.4375, shown as 23.44%.
    EXPECT_EQ(page->text("financeUserType_0_percentage"), "23.44%");
    EXPECT_EQ(page->text("financeMyTeamYesterday_0"), "3");
    EXPECT_EQ(home->header().persons.size(), 5);
    settle();
    page->screenshot(shot("finance_team_home_top"));

    // Scrolled: the background has faded out.
    auto* scroll = page->find<QQuickItem>("financeMyTeamScroll");
    ASSERT_TRUE(scroll);
    // Sets the offset directly instead of flicking, so the result does not hang on gesture speed.
    // At 400 the opacity must reach exactly 0, and back at 0 it must rise above 0.5.
    scroll->setProperty("contentY", 400);
    ASSERT_TRUE(until([&] { return home->toolbarOpacity() == 0.0; }));
    settle();
    page->screenshot(shot("finance_team_home_scrolled"));
    scroll->setProperty("contentY", 0);
    ASSERT_TRUE(until([&] { return home->toolbarOpacity() > 0.5; }));

    // Order data: yesterday's rows that arrived before the tab was ever shown.
    page->tap("financeMyTeamTab_1");
    ASSERT_TRUE(until([&] { return page->exists("financeMyTeamOrderPage"); }));
    EXPECT_EQ(page->text("financeOrderRow_0_percentage"), "4");
    EXPECT_EQ(page->text("financeOrderRow_2_amount"), "6,430.50");
    EXPECT_EQ(page->text("financeExpiredRow_0_amount"), "800.00");
    settle();
    page->screenshot(shot("finance_team_home_orders"));
    // Leaves the tab and comes back. The row is then read without a wait, so it has to be there at
    // once and not after another load.
    page->tap("financeMyTeamTab_0");
    page->tap("financeMyTeamTab_1");
    EXPECT_EQ(page->text("financeOrderRow_0_percentage"), "4");

    // The level sheet and the users' explanation.
    page->tap("financeMyTeamHeaderLevel");
    ASSERT_TRUE(until([&] { return page->exists("financeVipGradleDialog"); }));
    EXPECT_EQ(page->text("financeVipGradleTitle"), "Current Level: V2");
    settle();
    page->screenshot(shot("finance_team_level_sheet"));
    page->tap("financeVipGradleClose");
    ASSERT_TRUE(sheetClosed("financeVipGradleDialog"));
    page->tap("financeMyTeamTab_0");
    // Called on the controller, so this covers the dialog and its text but not the control that
    // opens it.
    tab->showUserTips();
    ASSERT_TRUE(until([&] { return page->exists("financeTeamUserTipDialog"); }));
    EXPECT_TRUE(page->text("financeTeamUserTip_1").startsWith("•Total users"));
    settle();
    page->screenshot(shot("finance_team_user_tips"));
    page->tap("financeTeamUserTipClose");
    ASSERT_TRUE(sheetClosed("financeTeamUserTipDialog"));

    // A failed reload keeps what was shown.
    sandbox().injectHttpFault("/v1/earn/team/level", SandboxHttpFault::refused(1001, "busy", 1));
    // teamLevel was already set by the first wait, so finding it still set shows that the refused
    // reload did not clear it.
    await(home->requestTeamLevel());
    EXPECT_TRUE(home->teamLevel());
    page->tap("financeMyTeamSearch");
    EXPECT_TRUE(on("/finance/myteam/list"));
}

// One long walk whose steps lean on each other: the member found by UID is renamed Bob, that name
// and UID are then expected on the detail and team pages, and a section collapsed for this member
// must still be collapsed for the next. Moving a step changes what row 0 means later on.
TEST_P(FinanceTeamTest, DemoWalksThroughMembersStakingAndOrders)
{
    Router::instance().toNamed("/finance/myTeam");
    ASSERT_TRUE(on("/finance/myTeam"));
    page->tap("financeMyTeamMemberDetails");
    ASSERT_TRUE(on("/finance/myteam/list"));

    // Direct members over more than one page.
    FinanceMyTeamMemberListLogic* direct = nullptr;
    // Ten rows are one full page, matching the pageSize checked below, while the tab's title
    // counts all 75.
    ASSERT_TRUE(until([&] { direct = members(1); return direct && direct->memberRecords().size() == 10; }, 8000));
    ASSERT_TRUE(until([&] { return page->text("financeMyTeamListTabText_0") == "Direct•75"; }));
    EXPECT_EQ(page->text("financeMyTeamListTabText_1"), "Indirect•70");
    ASSERT_TRUE(Get::find<FinanceMyTeamListLogic>()->searchModel() && direct->searchModel());
    EXPECT_EQ(Get::find<FinanceMyTeamListLogic>()->searchModel()->directUserCount, 75) << "the titles follow the newest answer";
    EXPECT_EQ(lastQuery(kSearch).queryItemValue("pageSize"), "10");
    // Nothing has been searched yet, and condition is still in the list: it is sent even when
    // there is no search text.
    EXPECT_EQ(lastQueryNames(kSearch), (QStringList{"page", "pageSize", "type", "condition"}));
    await(direct->onLoad());
    EXPECT_EQ(direct->memberRecords().size(), 20);
    EXPECT_EQ(lastQuery(kSearch).queryItemValue("page"), "2");
    advance(RefreshController::headerHoldMs + 20); // the refresh header has gone back
    settle();
    page->screenshot(shot("finance_team_members_full"));

    // One scroll view carries the search box and the shown tab's header and cards; the tab bar
    // stays pinned once the search box is gone, and each tab keeps its own offset.
    auto flickablesAbove = [&](const QString& name) {
        // Climbs the visual parents and collects the name of every Flickable on the way. A list
        // nested in the page's scroll view would give two names, so a single name proves that one
        // view does all the scrolling.
        QStringList names;
        for (QQuickItem* it = page->item(name); it; it = it->parentItem())
            if (it->inherits("QQuickFlickable"))
                names << it->objectName();
        return names;
    };
    EXPECT_EQ(flickablesAbove("financeMyTeamItem_0"), QStringList{"financeMyTeamListScroll"});
    EXPECT_EQ(flickablesAbove("financeMyTeamSearchBox"), QStringList{"financeMyTeamListScroll"});
    QQuickItem* scroll = page->item("financeMyTeamListScroll");
    QQuickItem* tabBar = page->item("financeMyTeamListTabs");
    EXPECT_DOUBLE_EQ(tabBar->height(), ScreenUtil::instance().h(40));
    // Unscrolled, the bar lies exactly on its slot. At an offset of 400 it must read 0 instead.
    EXPECT_EQ(tabBar->y(), page->item("financeMyTeamListTabSlot")->y());
    scroll->setProperty("contentY", 400.0);
    settle();
    EXPECT_EQ(tabBar->y(), 0.0) << "pinned at the top";
    page->screenshot(shot("finance_team_members_pinned"));
    page->tap("financeMyTeamListTab_1");
    ASSERT_TRUE(until([&] { return members(2) && !members(2)->memberRecords().isEmpty(); }, 5000));
    ASSERT_TRUE(until([&] { return scroll->property("contentY").toReal() == 0.0; }, 2000)) << "a new tab starts at its top";
    page->tap("financeMyTeamListTab_0");
    ASSERT_TRUE(until([&] { return scroll->property("contentY").toReal() == 400.0; }, 2000)) << "the direct tab's offset comes back";
    // The search box scrolls away with the content, so the view goes back to the top before the
    // field is used.
    scroll->setProperty("contentY", 0.0);
    settle();

    // Search by UID, applied when the field loses focus.
    const FinanceTeamSearchMemberModel target = direct->memberRecords().at(1);
    const QString uid = QString::number(*target.uid);
    page->typeText("financeMyTeamSearchField", uid);
    // Tab 0 is already the one shown; the tap is there to take the focus from the field, which
    // sends the search.
    page->tap("financeMyTeamListTab_0");
    ASSERT_TRUE(until([&] { return direct->memberRecords().size() == 1; }, 5000));
    EXPECT_EQ(lastQuery(kSearch).queryItemValue("condition"), uid);
    // Two pages had been loaded before, so page 1 shows that a new search starts paging over.
    EXPECT_EQ(lastQuery(kSearch).queryItemValue("page"), "1");

    // Rename: the card shows it at once, and the server keeps it.
    direct->editRemark(0);
    ASSERT_TRUE(until([&] { return page->exists("financeEditMemberRemarkDialog"); }));
    // The counter is hidden as long as nothing has been typed; after three letters it reads 3/20.
    EXPECT_FALSE(page->item("financeEditRemarkCounter")->isVisible());
    EXPECT_TRUE(page->exists("financeEditRemarkFieldBox")) << "the remark input is the app's text field";
    page->typeText("financeEditRemarkField", "Bob");
    ASSERT_TRUE(until([&] { return page->text("financeEditRemarkCounter") == "3/20"; }));
    settle();
    page->screenshot(shot("finance_team_remark"));
    page->tap("financeEditRemarkConfirm");
    ASSERT_TRUE(sheetClosed("financeEditMemberRemarkDialog"));
    EXPECT_EQ(direct->members().at(0).toMap().value("name").toString(), "Bob");
    const QByteArray sentBody = sandbox().requests("/v1/earn/team/remark").last().body;
    // The order is checked on the raw bytes because QJsonObject sorts its keys, so the parsed body
    // can no longer tell which one was sent first.
    EXPECT_LT(sentBody.indexOf("\"userId\""), sentBody.indexOf("\"nickname\"")) << sentBody.toStdString();
    const auto body = QJsonDocument::fromJson(sentBody).object();
    EXPECT_EQ(body.value("userId").toInteger(), *target.uid);
    EXPECT_EQ(body.value("nickname").toString(), "Bob");
    // The refresh keeps the UID search, so row 0 is still the renamed member, now read from the
    // server's answer.
    await(direct->onRefresh());
    EXPECT_EQ(direct->memberRecords().at(0).nickname, "Bob");

    // An empty search result.
    Get::find<FinanceMyTeamListLogic>()->searchOnSubmitted("nobody-here");
    ASSERT_TRUE(until([&] { return direct->memberRecords().isEmpty(); }, 5000));
    advance(RefreshController::headerHoldMs + 20);
    settle();
    page->screenshot(shot("finance_team_members_empty"));
    // Brings back the one-row list, so that index 0 in the steps below means the renamed member
    // again.
    Get::find<FinanceMyTeamListLogic>()->searchOnSubmitted(uid);
    ASSERT_TRUE(until([&] { return direct->memberRecords().size() == 1; }, 5000));

    // That member's staking detail, whose collapsed section stays collapsed for the next member.
    direct->openStakeDetail(0);
    ASSERT_TRUE(on("/finance/myteam/personalPledgeDetail"));
    FinanceUserPledgeLogic* detail = nullptr;
    ASSERT_TRUE(until([&] { detail = Get::tryFind<FinanceUserPledgeLogic>(); return detail && detail->stakingUserInfo(); }, 8000));
    EXPECT_EQ(detail->user().uid, target.uid);
    EXPECT_EQ(page->text("financeUserPledgeNickname"), "Bob");
    EXPECT_EQ(page->item("financeUserPledgeHeaderPicture")->property("loadedPath").toString().endsWith("_dark.png"), dark())
        << "the header's picture follows the theme, or the name is light on light";
    // The UID is part of the path, so this counts the requests for this member alone: opening the
    // page asks exactly once.
    EXPECT_EQ(sandbox().requests("/v1/earn/team/staking/info/user/" + uid).size(), 1);
    EXPECT_FALSE(detail->historyOrders().isEmpty());
    settle();
    page->screenshot(shot("finance_team_pledge_detail"));
    page->tap("financeUserPledgeToggle_1");
    // Read from the class, not from the page's controller, which is why the next member's page can
    // pick it up.
    EXPECT_FALSE(FinanceUserPledgeLogic::historyExpanded());
    detail->openOrder(1, 0);
    ASSERT_TRUE(until([&] { return page->exists("financeTeamStakingOrderDialog"); }));
    settle();
    page->screenshot(shot("finance_team_order_sheet"));
    {
        // The sheet's look: the value box in the divider colour, the status chip cut for its corner.
        const QColor divider = AppThemeData::instance().currentColors()->dividerColor();
        QQuickItem* box = page->item("financeTeamOrderBox");
        // A QML border is an object of its own, so its colour is read in two steps: first the
        // border, then its color property.
        EXPECT_EQ(box->property("border").value<QObject*>()->property("color").value<QColor>(), divider);
        EXPECT_DOUBLE_EQ(box->height(), ScreenUtil::instance().h(80));
        QQuickItem* corner = box->findChild<QQuickItem*>("financeOrderStateCorner");
        ASSERT_NE(corner, nullptr);
        EXPECT_TRUE(corner->isVisible());
        EXPECT_DOUBLE_EQ(corner->opacity(), 0.08);
        EXPECT_DOUBLE_EQ(page->item("financeTeamStakingOrderDialog")->height(), ScreenUtil::instance().h(394));
    }
    page->tap("financeTeamOrderClose");
    ASSERT_TRUE(sheetClosed("financeTeamStakingOrderDialog"));
    Router::instance().back();
    ASSERT_TRUE(on("/finance/myteam/list"));

    // The member's own team: three tabs, the counts of whichever answered last.
    direct->openTeamStaking(0);
    ASSERT_TRUE(on("/finance/myteam/staking/list"));
    FinanceMyTeamStakingListLogic* current = nullptr;
    ASSERT_TRUE(until([&] {
        // The tags run from 1 to 3 while the tab indexes run from 0 to 2, so setTabIndex(2) below
        // brings up the controller tagged 3.
        current = Get::tryFind<FinanceMyTeamStakingListLogic>("1");
        return current && !current->memberRecords().isEmpty();
    }, 8000));
    EXPECT_EQ(lastQuery(kTeam).queryItemValue("uid"), uid);
    EXPECT_EQ(lastQueryNames(kTeam), (QStringList{"uid", "type", "page"}));
    EXPECT_TRUE(page->text("financeMyTeamStakingTabText_2").startsWith("Non-Staking User("));
    settle();
    page->screenshot(shot("finance_team_staking_users"));
    Get::find<FinanceMyTeamStakingDetailLogic>()->setTabIndex(2); // the third title sits past the window's edge
    FinanceMyTeamStakingListLogic* none = nullptr;
    ASSERT_TRUE(until([&] { none = Get::tryFind<FinanceMyTeamStakingListLogic>("3"); return none && !none->memberRecords().isEmpty(); }, 8000));
    EXPECT_TRUE(until([&] {
        QQuickItem* tab = page->item("financeMyTeamStakingTab_2");
        const QRectF r = tab->mapRectToScene(QRectF(0, 0, tab->width(), tab->height()));
        return r.left() >= 0 && r.right() <= page->window()->width();
    })) << "the chosen title scrolls wholly into view";
    settle();
    page->screenshot(shot("finance_team_unstaked_users"));
    // Opens the first user of the first tab through its controller, although the third tab is the
    // one on screen.
    current->openDetail(0);
    ASSERT_TRUE(on("/finance/myteam/personalPledgeDetail"));
    // A collapsed section still exists as an item. Waiting for it first tells collapsed apart from
    // not yet built.
    ASSERT_TRUE(until([&] { return page->exists("financeUserPledgeOrders_1"); }));
    EXPECT_FALSE(page->item("financeUserPledgeOrders_1")->isVisible()) << "the collapsed section stays collapsed";

    // The team orders: the last seven days at first, then a filter that outlives a theme switch.
    Router::instance().offAllNamed("/finance/myTeam");
    ASSERT_TRUE(on("/finance/myTeam"));
    Get::find<FinanceMyTeamLogic>(FinanceMyTeamLogic::controllerTag)->openTeamOrders();
    ASSERT_TRUE(on("/finance/team/staking/list"));
    FinanceTeamStakingContentLogic* all = nullptr;
    // Waits for the first recorded query as well as the controller, as the checks below would
    // otherwise read an empty one.
    ASSERT_TRUE(until([&] { all = orders(FinanceOrderState::inProgress, FinanceOrderStatus::all); return all && !lastQuery(kOrders).isEmpty(); }, 8000));
    const QUrlQuery first = lastQuery(kOrders);
    EXPECT_EQ(lastQueryNames(kOrders),
              (QStringList{"page", "completeStatus", "status", "startTime", "endTime", "coin", "productType"}));
    EXPECT_EQ(first.queryItemValue("completeStatus"), "1");
    // The status "all" goes out as an empty value. A missing parameter would read the same, so it
    // is the name list above that proves it is sent.
    EXPECT_EQ(first.queryItemValue("status"), "");
    EXPECT_EQ(first.queryItemValue("productType"), "0");
    EXPECT_EQ(first.queryItemValue("endTime"), today().toString("yyyy-MM-dd"));
    // The range reaches back seven days from today: on the 20th it runs from the 13th to the 20th.
    EXPECT_EQ(first.queryItemValue("startTime"), today().addDays(-7).toString("yyyy-MM-dd"));

    // The route changes before the page has slid in, and a tap made during the slide would be
    // lost.
    ASSERT_TRUE(inWindow("financeTeamStakingFilter"));
    page->tap("financeTeamStakingFilter");
    ASSERT_TRUE(until([&] { return page->exists("financeListFilterPage"); }));
    page->tap("financeFilterQuick_2");
    page->tap("financeFilterConfirm");
    ASSERT_TRUE(sheetClosed("financeListFilterPage"));
    ASSERT_TRUE(until([&] { return lastQuery(kOrders).queryItemValue("startTime") == today().addDays(-90).toString("yyyy-MM-dd"); }, 5000));
    ASSERT_TRUE(until([&] { return all->orderRecords().size() == 10; }, 5000));

    // Switches to the theme opposite the starting one. The controller in all is used again
    // afterwards, so its page number, rows and filter must survive the rebuild: the next load asks
    // for page 2 with the 90-day start.
    updateTheme(dark() ? Brightness::light : Brightness::dark);
    settle();
    page->screenshot(shot("finance_team_orders_switched"));
    await(all->onLoad());
    EXPECT_EQ(lastQuery(kOrders).queryItemValue("page"), "2");
    EXPECT_EQ(lastQuery(kOrders).queryItemValue("startTime"), today().addDays(-90).toString("yyyy-MM-dd"))
        << "the confirmed filter holds after the rebuild";
    EXPECT_GT(all->orderRecords().size(), 10);
    // dark() still gives the starting theme, so the same test with its results swapped switches
    // back.
    updateTheme(dark() ? Brightness::dark : Brightness::light);

    page->tap("financeTeamStakingGroupTab_1");
    page->tap("financeTeamStakingGroup_finished_status_2");
    FinanceTeamStakingContentLogic* renewed = nullptr;
    ASSERT_TRUE(until([&] { renewed = orders(FinanceOrderState::finished, FinanceOrderStatus::repeatedPledge); return renewed && !renewed->orderRecords().isEmpty(); }, 8000));
    EXPECT_EQ(lastQuery(kOrders).queryItemValue("completeStatus"), "2");
    // The 2 in the chip's name is not the value sent: repeatedPledge goes out as 4, and the
    // finished group as completeStatus 2.
    EXPECT_EQ(lastQuery(kOrders).queryItemValue("status"), "4");
    for (const auto& o : renewed->orderRecords())
        EXPECT_EQ(o.status, FinanceOrderStatus::repeatedPledge);
    settle();
    page->screenshot(shot("finance_team_orders_full"));

    // Opening the route again starts from the default filter.
    Router::instance().back();
    ASSERT_TRUE(on("/finance/myTeam"));
    // The filter lives as long as the page's controller. Reopening before it is gone could meet
    // the old one, with its 90 days still set.
    ASSERT_TRUE(until([] { return Get::tryFind<FinanceTeamStakingDetailLogic>() == nullptr; }));
    Router::instance().toNamed("/finance/team/staking/list");
    ASSERT_TRUE(on("/finance/team/staking/list"));
    ASSERT_TRUE(until([&] { return lastQuery(kOrders).queryItemValue("startTime") == today().addDays(-7).toString("yyyy-MM-dd"); }, 8000));
}

// Breaks single requests and watches rows, page number and footer. The two lists differ on purpose
// in what is expected of a failed refresh: the orders are emptied, the members keep their rows.
TEST_P(FinanceTeamTest, PagingKeepsRowsAcrossFailedAndEmptyPages)
{
    Router::instance().toNamed("/finance/team/staking/list");
    ASSERT_TRUE(on("/finance/team/staking/list"));
    FinanceTeamStakingContentLogic* all = nullptr;
    ASSERT_TRUE(until([&] { all = orders(FinanceOrderState::inProgress, FinanceOrderStatus::all); return all && !sandbox().requests(kOrders).isEmpty(); }, 8000));
    // Widens the range to ninety days so that there is more than one page of orders to load.
    Get::find<FinanceTeamStakingDetailLogic>()->applyFilter(lastNinetyDays(), {}, 0);
    ASSERT_TRUE(until([&] { return all->orderRecords().size() == 10 && all->page() == 1; }, 5000));

    // A failed pull-up keeps the rows, marks only the footer and asks for the same page next.
    sandbox().injectHttpFault(kOrders, SandboxHttpFault::refused(1001, "busy", 1));
    await(all->onLoad());
    EXPECT_EQ(all->orderRecords().size(), 10);
    EXPECT_EQ(all->refreshController()->footerStateName(), "failed");
    // The page number moves on only after a success. It stays 1 after the refusal, so the next
    // load asks for page 2 again and then ends on 2.
    EXPECT_EQ(all->page(), 1);
    await(all->onLoad());
    EXPECT_EQ(lastQuery(kOrders).queryItemValue("page"), "2");
    EXPECT_GT(all->orderRecords().size(), 10);
    ASSERT_TRUE(all->pageData());
    EXPECT_EQ(all->pageData()->current, 2);
    EXPECT_EQ(all->refreshController()->footerStateName(), "noMore");

    // A failed first page empties the list and marks its load failed too.
    sandbox().injectHttpFault(kOrders, SandboxHttpFault::refused(1001, "busy", 1));
    await(all->onRefresh());
    EXPECT_TRUE(all->orderRecords().isEmpty());
    EXPECT_EQ(all->refreshController()->footerStateName(), "failed");

    // A page with an odd order still shows the others.
    sandbox().addRoute("GET", kOrders, [](const SandboxRequest&) {
        // The first order has a fee that is no number and no status; the second has no amounts at
        // all. Neither may cost the list a row, hence two records.
        return SandboxReply::ok(QJsonObject{{"current", 1}, {"pages", 1},
            {"records", QJsonArray{QJsonObject{{"id", "a"}, {"buySellFee", "n/a"}, {"stakingValue", 100}},
                                   QJsonObject{{"id", "b"}, {"status", "HOLD"}}}}});
    });
    await(all->onRefresh());
    ASSERT_EQ(all->orderRecords().size(), 2);
    // The order names no coin, and its value of 100 is still shown with two decimals and USDT.
    EXPECT_EQ(all->orders().at(0).toMap().value("value").toString(), "100.00 USDT");

    // An empty answer empties the list.
    sandbox().addRoute("GET", kOrders, [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"current", 1}, {"pages", 0}}); });
    await(all->onRefresh());
    EXPECT_TRUE(all->orderRecords().isEmpty());
    settle();
    page->screenshot(shot("finance_team_orders_empty"));

    // The member list: a failed page 2 keeps page 1 and is asked again.
    Router::instance().toNamed("/finance/myteam/list");
    ASSERT_TRUE(on("/finance/myteam/list"));
    FinanceMyTeamMemberListLogic* direct = nullptr;
    ASSERT_TRUE(until([&] { direct = members(1); return direct && direct->memberRecords().size() == 10; }, 8000));
    sandbox().injectHttpFault(kSearch, SandboxHttpFault::refused(1001, "busy", 1));
    await(direct->onLoad());
    EXPECT_EQ(direct->memberRecords().size(), 10);
    EXPECT_EQ(direct->page(), 1);
    // 75 members at ten a page make eight pages. Page 1 is loaded, so seven more loads reach the
    // end, the last bringing five rows. The bound of ten keeps a footer that never says noMore
    // from looping forever.
    for (int i = 0; i < 10 && direct->refreshController()->footerStateName() != "noMore"; ++i)
        await(direct->onLoad());
    EXPECT_EQ(direct->memberRecords().size(), 75);
    EXPECT_EQ(direct->refreshController()->footerStateName(), "noMore");
    // A failed first page keeps the rows and marks the load failed too.
    sandbox().injectHttpFault(kSearch, SandboxHttpFault::refused(1001, "busy", 1));
    await(direct->onRefresh());
    EXPECT_EQ(direct->memberRecords().size(), 75);
    EXPECT_EQ(direct->refreshController()->footerStateName(), "failed");
}

// Supplies the theme that GetParam() returns, so each TEST_P above runs once for each theme.
INSTANTIATE_PAGE_THEMES(FinanceTeamTest);

namespace {

/// The team calls alone, signed in as the demo account: no screen, so no theme either.
using FinanceTeamRepositoryTest = account_test::AccountSandboxTest;

// 42 is not in the demo account's team, while 3'100'101 is. A refusal comes back as a false result
// from the awaited call, and the accepted rename shows that the call itself works.
TEST_F(FinanceTeamRepositoryTest, OnlyTheCallersOwnTeamIsAnswered)
{
    signInDemo();
    EXPECT_FALSE(await(FinanceTeamRepository::teamStakingUserInfo(42)));
    EXPECT_FALSE(await(FinanceTeamRepository::teamStakingInfo(1, 1, 42)));
    EXPECT_FALSE(await(FinanceTeamRepository::changeUserSign("Bob", 42)));
    EXPECT_TRUE(await(FinanceTeamRepository::changeUserSign("Bob", 3'100'101)));

    // Only a JSON true is a saved remark.
    for (const QJsonValue& data : {QJsonValue("true"), QJsonValue(1), QJsonValue(false)}) {
        // The member is the one accepted just above, so only the answer's data can turn the result
        // false. It is captured by value because the handler runs later, during the call.
        sandbox().addRoute("POST", "/v1/earn/team/remark", [data](const SandboxRequest&) { return SandboxReply::ok(data); });
        EXPECT_FALSE(await(FinanceTeamRepository::changeUserSign("Bob", 3'100'101))) << data.toVariant().toString().toStdString();
    }
    // An overview without its decimals is no overview.
    sandbox().addRoute("GET", "/v1/earn/team/overview", [](const SandboxRequest&) { return SandboxReply::ok(); });
    // The answer succeeds but carries no data, and that has to give a false result instead of an
    // overview filled with zeros.
    EXPECT_FALSE(await(FinanceTeamRepository::getTeamOverview()));
}

} // namespace

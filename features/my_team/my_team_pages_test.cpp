// The main team page in the app's navigator against the sandbox, in both themes: the header and
// its categories, the member and order lists with their own paging, the search (debounced on the
// virtual clock) that every later page keeps, both filters, the remark and the hand-over of a member.
#include "common/constant/router_name.h"
#include "platform/router/overlay_host.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "features/my_team/my_team_page_fixture_test.h"
#include "common/network/network_fixture_test.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "features/ai/widgets/set_nink_name_dialog.h"
#include "features/my_team/controller/my_team_controller.h"
#include "features/my_team/controller/my_team_notify_controller.h"
#include "features/my_team/controller/my_team_user_detail_controller.h"
#include "features/my_team/widget/bar_chart.h"
#include "features/my_team/widget/line_chart_with_interaction.h"
#include "features/my_team/widget/my_team_member.h"
#include "features/my_team/widget/my_team_revenue.h"
#include "features/trade/common/widgets/date_filter_view.h"
#include "platform/core/clock.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "sandbox/src/my_team/sandbox_my_team.h"
#include "tests/support/page_harness.h"
#include "tests/support/scroll_to_shown.h"

#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>

namespace {

// Adds the shortcuts of this page to the themed fixture. They work on the page, sandbox and
// virtual clock that the base fixture provides, so a test drives the real controllers and then
// looks at the requests that reached the sandbox.
class MyTeamPagesTest : public MyTeamPageTest
{
protected:
    // Opens the page and returns its state once the first loads have landed. The checks in here
    // are EXPECTs, which do not end the calling test, so each caller asserts that the result is
    // not null before using it.
    MyTeamMainPageState* openMain()
    {
        Router::instance().toNamed("/myTeam/main");
        EXPECT_TRUE(at("/myTeam/main"));
        auto* s = Get::tryFind<MyTeamMainPageState>();
        EXPECT_NE(s, nullptr);
        if (s) {
            // Waits for three separate loads: the member paging has moved on to page 2, the orders
            // are there and the header has its level. A test that counts requests from here on
            // would otherwise count a late first load as its own.
            EXPECT_TRUE(page->waitFor([&] { return s->memberPaging().pageNum == 2 && !s->orders().isEmpty() && s->header().levelName == "SVIP2"; }));
        }
        return s;
    }
    // Needs at least one recorded request on the path, because constLast() must not be called on
    // an empty list. Call it after a load, or after a wait that proves there was one.
    QUrlQuery lastQuery(const QString& path) { return sandbox().requests(path).constLast().query; }
    /// Types into the bar's search box, as the keyboard would.
    void type(const QString& text) { page->setText("myTeamSearchInput", text); }
    /// Lets the search box's pause pass.
    void pause() { clock().advance(500); }
};

// Requests are recorded, counted, held and made to fail under these exact paths, so a path that
// differs from the one the repositories use would simply look like "no request".
const QString membersPath = QStringLiteral("/v1/invite/public/user-team/profit/members");
const QString ordersPath = QStringLiteral("/v1/invest/team/orders");
const QString earningsPath = QStringLiteral("/v1/invite/public/user-team/profit/user");
const QString distributionPath = QStringLiteral("/v1/invite/public/team/profit/distribution");
const QString dailyTrendPath = QStringLiteral("/v1/invite/public/team/profit/daily-trend");

} // namespace

TEST_P(MyTeamPagesTest, MembersAndOrdersPageOnTheirOwnAndKeepTheSearch)
{
    MyTeamMainPageState* s = openMain();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->members().size(), 10);
    EXPECT_EQ(s->memberTotal(), sandbox_my_team::kDemoTeamSize);
    EXPECT_EQ(s->footer(), "loadMore") << "the member list's own paging, whatever the orders did";
    QUrlQuery q = lastQuery(membersPath);
    EXPECT_EQ(q.queryItemValue("pageNum"), "1");
    // An empty search leaves the key out altogether; it is not sent with an empty value.
    EXPECT_FALSE(q.hasQueryItem("username"));
    EXPECT_FALSE(lastQuery(ordersPath).hasQueryItem("since")) << "a first page has no cursor";
    {
        // The level link's own arrow.
        EXPECT_TRUE(page->find<QQuickItem>("myTeamLevelRulesArrow")->property("source").toString().endsWith("common/ic_arrow_right.svg"));
    }
    page->screenshot(shot("my_team_members"));
    // Copying a UID shows the tick over the grey notice.
    s->copyUid(QStringLiteral("8100"));
    EXPECT_EQ(await(Clipboard::instance().getText()).value_or(QString()), QStringLiteral("8100"));
    OverlayHost& overlay = OverlayHost::instance();
    // An assertion and not an expectation, because the row count() - 1 read next does not exist in
    // an empty overlay.
    ASSERT_GT(overlay.count(), 0);
    // The newest overlay entry is the last row of the model. roleNames() maps numbers to names, so
    // key() looks up the role number that belongs to the name.
    const QVariantMap toast = overlay.data(overlay.index(overlay.count() - 1), overlay.roleNames().key("entryProperties")).toMap();
    EXPECT_TRUE(toast.value("contentUrl").toUrl().path().endsWith("TeamCopiedToast.qml"));
    const QVariantMap look = toast.value("contentProperties").toMap();
    EXPECT_EQ(look.value("text").toString(), "UID Copied Successfully");
    // rgba() gives alpha, red, green and blue in that order, so this is a fully opaque mid grey.
    EXPECT_EQ(look.value("textColor").value<QColor>().rgba(), 0xFF808080u);
    EXPECT_EQ(look.value("gap").toInt(), 10);

    // The search waits for a pause; only the last text goes out.
    const int before = sandbox().requests(membersPath).size();
    // The pause is 500 and starts again with each text. When 200 and then 400 have passed, "mia"
    // is 600 old but "mia8" only 400, so nothing has been sent; the next 100 completes the pause
    // for "mia8".
    type("mia");
    clock().advance(200);
    type("mia8");
    clock().advance(400);
    EXPECT_EQ(sandbox().requests(membersPath).size(), before);
    clock().advance(100);
    // Exactly one request more than before: "mia" was never sent on its own.
    ASSERT_TRUE(page->waitFor([&] { return sandbox().requests(membersPath).size() == before + 1 && !s->members().isEmpty(); }));
    EXPECT_EQ(lastQuery(membersPath).queryItemValue("username"), "mia8");

    // The next page keeps the search; every row matches it.
    type("noah");
    pause();
    // Ten rows are a full first page, so there is a second one to ask for. The wait also checks
    // the name, since the list of the earlier search could satisfy the row count alone.
    ASSERT_TRUE(page->waitFor([&] { return lastQuery(membersPath).queryItemValue("username") == "noah" && s->members().size() == 10; }));
    s->loadMore();
    ASSERT_TRUE(page->waitFor([&] { return s->members().size() > 10; }));
    q = lastQuery(membersPath);
    EXPECT_EQ(q.queryItemValue("pageNum"), "2");
    EXPECT_EQ(q.queryItemValue("username"), "noah");
    // Runs over both pages, so it would also catch a second page that was fetched without the
    // search.
    for (const MyTeamMemberBeanDataContent& m : s->members())
        EXPECT_TRUE(m.username->contains("noah")) << m.username->toStdString();

    // The bar tells a blank text (spaces too, as typed) from a search; a tab tap is a search of that tab.
    QObject* bar = page->find<QQuickItem>("myTeamHoverItem");
    // The signals are named by text, which has to match their signatures exactly. A name that does
    // not match gives a spy that never records, and then isEmpty() below would prove nothing.
    QSignalSpy blank(bar, SIGNAL(changed(QString)));
    QSignalSpy searched(bar, SIGNAL(search(bool, QString)));
    type("  ");
    pause();
    ASSERT_EQ(blank.size(), 1);
    EXPECT_EQ(blank.first().first().toString(), "  ");
    EXPECT_TRUE(searched.isEmpty());

    // Orders: the tab reloads them with the search; the next page goes by the last id.
    type("");
    pause();
    // The orders are loaded with the current search, so the cleared search has to be in force
    // before the tab is tapped.
    ASSERT_TRUE(page->waitFor([&] { return !lastQuery(membersPath).hasQueryItem("username"); }));
    ASSERT_TRUE(page->tapShown("myTeamOrdersTab"));
    ASSERT_TRUE(page->waitFor([&] { return s->controller()->isOrderTab() && s->orders().size() == 10; }));
    // The same spy as above with one signal in all, so neither the blank text nor the clearing of
    // the box was taken for a search. Its arguments are true for the order tab and the empty text.
    ASSERT_EQ(searched.size(), 1);
    EXPECT_EQ(searched.first(), QVariantList({true, QString()}));
    // Copied before loadMore(), because last() is another order once the next page has been added.
    const QString tenth = *s->orders().last().id;
    s->loadMore();
    ASSERT_TRUE(page->waitFor([&] { return s->orders().size() > 10; }));
    EXPECT_EQ(lastQuery(ordersPath).queryItemValue("since"), tenth);
    // Orders go by cursor and members by page number; an order request that carried both would mix
    // the two ways of paging.
    EXPECT_FALSE(lastQuery(ordersPath).hasQueryItem("pageNum"));
    {
        // Both lists send their keys in the order the back end documents.
        const auto names = [](const QUrlQuery& q) {
            // queryItems() returns the pairs in the order of the query, so comparing the lists
            // checks the order and also that no other key, such as an empty username, is sent.
            QStringList out;
            for (const auto& [k, v] : q.queryItems())
                out << k;
            return out;
        };
        EXPECT_EQ(names(lastQuery(ordersPath)), QStringList({"since", "pageSize", "startTime", "endTime"}));
        EXPECT_EQ(names(lastQuery(membersPath)), QStringList({"startTime", "endTime", "pageNum", "pageSize"}));
    }
    page->screenshot(shot("my_team_orders"));

    // The order filter sheet; closing it without a choice keeps the list.
    s->openFilter();
    ASSERT_TRUE(page->waitFor([&] { return page->shown("selectDateBottomTeamDialog") != nullptr; }));
    ASSERT_TRUE(page->waitForStackIdle());
    page->screenshot(shot("my_team_order_filter"));
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([&] { return !page->exists("selectDateBottomTeamDialog"); }));
    // More than ten rows means that the second page is still there; a reload would have gone back
    // to the first ten.
    EXPECT_GT(s->orders().size(), 10);
}

// A second reach of the end while the next page is on its way asks nothing; a filter drops a
// next page on its way, and its late rows stay out of the new list.
// Lengths and type are design units: on a wider phone the header, the search box and a member entry grow with it.
TEST_P(MyTeamPagesTest, LengthsAndTypeFollowTheScreenWidth)
{
    ScreenUtil::instance().configure(414, 896);
    // ScreenUtil is a single shared object, so the width set here would reach the tests that
    // follow. The guard also runs when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    const ScreenUtil& su = ScreenUtil::instance();
    // If this width did not scale at all, each expected value would equal its design value and the
    // table would pass without showing anything.
    ASSERT_GT(su.w(12), 12);
    // Opened only after configure(), so the page is built at the wider width.
    ASSERT_NE(openMain(), nullptr);
    struct Case
    {
        const char* item;
        const char* property;
        double value;
    };
    // Expected values go through the same scaling as the page: sp for type, h for heights, w for
    // widths and horizontal positions, r for radii. Using w where the page uses h fails as soon as
    // the two factors differ.
    const Case cases[] = {
        {"myTeamLevelName", "pixelSize", su.sp(18)},
        {"myTeamMainFigure", "pixelSize", su.sp(16)},
        {"myTeamLevelRow", "height", su.h(80)},
        {"myTeamLevelLogo", "x", su.w(12)},
        {"myTeamLevelLogo", "width", su.w(40)},
        {"myTeamFiguresCard", "radius", su.r(10)},
        {"myTeamSearchBox", "height", su.h(35)},
        {"myTeamSearchBox", "radius", su.r(16)},
        {"myTeamSearchGlass", "y", su.h(4)},
        {"myTeamBarSlot", "height", su.h(120)},
    };
    // Scaled lengths are fractions, so they are compared within 0.01 and not for equality.
    for (const Case& c : cases)
        EXPECT_NEAR(page->find<QQuickItem>(c.item)->property(c.property).toDouble(), c.value, 0.01) << c.item << "." << c.property;

    // The notice rows: title inset (deeper for a child row), switch inset on the right, space above and below.
    Router::instance().toNamed("/myTeam/main/notify");
    ASSERT_TRUE(at("/myTeam/main/notify"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("myTeamNotify_willUpgradeSwitch"); }));
    QQuickItem* row = page->find<QQuickItem>("myTeamNotifyMain");
    QQuickItem* toggle = page->find<QQuickItem>("myTeamNotifyMainSwitch");
    EXPECT_NEAR(page->find<QQuickItem>("myTeamNotifyMainTitle")->x(), su.w(15), 0.01);
    EXPECT_NEAR(page->find<QQuickItem>("myTeamNotify_willUpgradeTitle")->x(), su.w(25), 0.01);
    // What is left of the row to the right of the switch: the row's width less the switch's left
    // edge and its own width.
    EXPECT_NEAR(row->width() - toggle->x() - toggle->width(), su.w(15), 0.01);
    // The row's height less the switch's is the space above and below together, hence twice 12.
    EXPECT_NEAR(row->height() - toggle->height(), 2 * su.h(12), 0.01);
}

TEST_P(MyTeamPagesTest, ANextPageIsAskedForOnceAndAReloadDropsIt)
{
    MyTeamMainPageState* s = openMain();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->members().size(), 10);
    // Counted after the page has settled, so each later figure is this one plus the requests the
    // test itself causes.
    const qsizetype before = sandbox().requests(membersPath).size();
    // Holds the answer to the next member request, which keeps the page "on its way" for as long
    // as the test needs. It has to be set before loadMore() sends that request.
    holdNext(sandbox(), {membersPath});
    s->loadMore();
    ASSERT_TRUE(page->waitFor([&] { return sandbox().requests(membersPath).size() == before + 1; }));
    // Both ways of reaching the end are tried while the answer is held, the direct call and the
    // scroll handler.
    s->loadMore();
    s->_onScroll();
    EXPECT_EQ(sandbox().requests(membersPath).size(), before + 1) << "nothing while the page is on its way";
    // The number of answers let go: one, so a single request was waiting.
    EXPECT_EQ(sandbox().releaseHeld(membersPath), 1);
    ASSERT_TRUE(page->waitFor([&] { return s->members().size() == 20; }));
    EXPECT_EQ(lastQuery(membersPath).queryItemValue("pageNum"), "2");

    // A second hold, this time for page 3, so that the filter below arrives while a next page is
    // still open.
    holdNext(sandbox(), {membersPath});
    s->loadMore();
    ASSERT_TRUE(page->waitFor([&] { return sandbox().requests(membersPath).size() == before + 2; }));
    s->confirmMemberFilter(1, 4); // "Direct" and "VIP3": 11 members
    // The three requests since the first count are page 2, the held page 3 and the first page of
    // the filtered list. The hold took one request only, so the filter's answer gets through.
    ASSERT_TRUE(page->waitFor([&] { return sandbox().requests(membersPath).size() == before + 3 && s->members().size() == 10; }));
    EXPECT_EQ(sandbox().releaseHeld(membersPath), 1);
    // The late answer has to have landed before the rows are counted, or the count would be right
    // merely because nothing had arrived yet.
    ASSERT_TRUE(allAnswered(membersPath));
    EXPECT_EQ(s->members().size(), 10) << "the late page is not appended";
    // Dropping the late page must not leave the list marked as loading, or this call would ask for
    // nothing. With 11 matches the second page brings one row, 10 + 1 = 11, and ends the list.
    s->loadMore();
    ASSERT_TRUE(page->waitFor([&] { return s->footer() == "noMore"; }));
    EXPECT_EQ(s->members().size(), 11);
}

TEST_P(MyTeamPagesTest, AnOlderAnswerIsDroppedAndAShortPageEndsTheList)
{
    MyTeamMainPageState* s = openMain();
    ASSERT_NE(s, nullptr);
    // A slow answer to the old search arrives after the new one: it is dropped.
    const SandboxHttpFault slow = SandboxHttpFault::delayed(400, 1);
    // Set before the first text is typed, so the delay falls on the "zoe" request and the "liam"
    // request overtakes it.
    sandbox().injectHttpFault(membersPath, slow);
    type("zoe");
    pause();
    // The older request has to be out before the next text is typed; otherwise "zoe" would be
    // replaced within the pause and there would be no old answer to drop.
    page->waitFor([&] { return sandbox().requests(membersPath).constLast().query.queryItemValue("username") == "zoe"; });
    type("liam");
    pause();
    ASSERT_TRUE(page->waitFor([&] { return !s->members().isEmpty() && s->members().first().username->contains("liam"); }, 5000));
    clock().advance(500);
    // The rows are checked only now. Checked earlier, they would show "liam" even if the late
    // answer were about to overwrite them.
    ASSERT_TRUE(allAnswered(membersPath)) << "the slow answer to the old search has landed";
    ASSERT_FALSE(s->members().isEmpty());
    for (const MyTeamMemberBeanDataContent& m : s->members())
        EXPECT_TRUE(m.username->contains("liam"));

    // The filter keeps the search shown.
    s->confirmMemberFilter(2, 0);
    // The arguments are positions in the filter's two lists and not the values sent: 2 stands for
    // INDIRECT, and 0 in the second list sends no level.
    ASSERT_TRUE(page->waitFor([&] { return lastQuery(membersPath).queryItemValue("referralType") == "INDIRECT"; }));
    EXPECT_EQ(lastQuery(membersPath).queryItemValue("username"), "liam");
    type("");
    pause();
    ASSERT_TRUE(page->waitFor([&] { return !lastQuery(membersPath).hasQueryItem("username"); }));

    // "Direct" and "VIP3": both keys sent; 11 such members, so the second page (1) ends the list.
    s->confirmMemberFilter(1, 4);
    ASSERT_TRUE(page->waitFor([&] { return lastQuery(membersPath).queryItemValue("referralType") == "DIRECT" && s->members().size() == 10; }));
    // Position 4 is sent as level 3, one less, because position 0 is the entry that sends no
    // level.
    EXPECT_EQ(lastQuery(membersPath).queryItemValue("level"), "3");
    EXPECT_EQ(s->footer(), "loadMore");
    s->_onScroll();
    ASSERT_TRUE(page->waitFor([&] { return s->footer() == "noMore"; }));
    EXPECT_EQ(s->members().size(), 11);
    // The list is at its end here, so this count must stand still. A frame is run after the
    // scroll, which gives a request put off to the next frame the chance to show up.
    const int asked = sandbox().requests(membersPath).size();
    s->_onScroll();
    clock().runFrame();
    EXPECT_EQ(sandbox().requests(membersPath).size(), asked) << "nothing more to ask";
    s->confirmMemberFilter(0, 0);
    // Going back to position 0 takes the key out of the request, just as an empty search does.
    ASSERT_TRUE(page->waitFor([&] { return !lastQuery(membersPath).hasQueryItem("referralType"); }));
    EXPECT_FALSE(lastQuery(membersPath).hasQueryItem("level"));

    // No match: the no-data picture.
    type("nobody-like-this");
    pause();
    // Both parts are needed: the footer tells the empty state, and the total has to drop to 0 with
    // it and not keep the figure of the earlier list.
    ASSERT_TRUE(page->waitFor([&] { return s->footer() == "noData" && s->memberTotal() == 0; }));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("myTeamNoData") && page->shown("myTeamNoData")->findChild<QQuickItem*>("myTeamEmptyView"); }))
        << "the footer is the team screens' shared empty view";
    page->screenshot(shot("my_team_empty"));
}

TEST_P(MyTeamPagesTest, AnUnreadableEarningsAnswerLeavesTheHeaderBareAndTheListsStillLoad)
{
    MyTeamMainPageState* s = openMain();
    ASSERT_NE(s, nullptr);
    // The request itself succeeds with status 200 and code 0; what fails is the reading, because
    // levelName is a number where a text is needed.
    SandboxHttpFault unreadable = SandboxHttpFault::withStatus(200);
    unreadable.body = QByteArray(R"({"code": 0, "data": {"levelName": 7}})");
    // Injected only after openMain(), which waits for the level "SVIP2" and could not finish with
    // this answer. It also means that the header has a level to lose.
    sandbox().injectHttpFault(earningsPath, unreadable);
    const qsizetype members = sandbox().requests(membersPath).size();
    const qsizetype orders = sandbox().requests(ordersPath).size();
    s->onRefresh();
    // The orders are waited for because they must load although the earnings answer failed; one
    // more request each shows that the refresh reached both lists.
    ASSERT_TRUE(page->waitFor([&] { return sandbox().requests(ordersPath).size() == orders + 1 && !s->orders().isEmpty(); }));
    EXPECT_EQ(sandbox().requests(membersPath).size(), members + 1);
    EXPECT_EQ(s->members().size(), 10);
    EXPECT_EQ(s->header().levelName, "") << "no level from an answer that does not read";
}

TEST_P(MyTeamPagesTest, HeaderCategoryIsAValueAndAMemberTravelsAsText)
{
    MyTeamMainPageState* s = openMain();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->header().isYesterday);
    EXPECT_EQ(s->header().main, "18.4062");
    s->chooseCategory();
    ASSERT_TRUE(page->waitFor([&] { return page->exists("teamCategorySheet"); }));
    page->screenshot(shot("my_team_category_sheet"));
    // Closes the sheet with the answer that a tap on its second row would give. The page turns
    // position 1 into the category teamResults.
    Router::instance().closeBottomSheet(1);
    ASSERT_TRUE(page->waitFor([&] { return s->header().leftLabel == "Ongoing Investment"; }));
    EXPECT_EQ(s->controller()->selectedCategory(), TeamFigureCategory::teamResults);
    EXPECT_TRUE(s->header().change.startsWith("(+"));
    page->screenshot(shot("my_team_results"));

    // The member filter sheet answers positions.
    s->openFilter();
    ASSERT_TRUE(page->waitFor([&] { return page->shown("memberSelectWidget") != nullptr; }));
    ASSERT_TRUE(page->waitForStackIdle());
    page->screenshot(shot("my_team_member_filter"));
    // The sheet's answer is the pair of positions, referral type first and level second, the same
    // pair that confirmMemberFilter(1, 4) takes.
    Router::instance().closeBottomSheet(QVariantList{1, 4});
    ASSERT_TRUE(page->waitFor([&] { return lastQuery(membersPath).queryItemValue("level") == "3"; }));
    EXPECT_EQ(lastQuery(membersPath).queryItemValue("referralType"), "DIRECT");
    // The choice is marked in the page's own entries too, so it outlives the closed sheet.
    EXPECT_TRUE(s->typeEntries()[1].selected);
    ASSERT_TRUE(page->waitFor([&] { return !s->members().isEmpty(); }));

    // A remark is saved, then the list reloads and shows it.
    const qint64 uid = *s->members().first().uid;
    s->editRemark(0);
    // The dialog's controller and its item are both waited for, because the next lines work on the
    // controller and the picture needs the item.
    ASSERT_TRUE(page->waitFor([&] { return Get::tryFind<SetNinkNameDialogController>() != nullptr && page->exists("setNinkNameDialog"); }));
    page->screenshot(shot("my_team_remark_dialog"));
    Get::find<SetNinkNameDialogController>()->setText("Best friend");
    Get::find<SetNinkNameDialogController>()->changeUserParentFather();
    ASSERT_TRUE(page->waitFor([&] {
        return !s->members().isEmpty() && *s->members().first().uid == uid && s->members().first().nickName == QString("Best friend");
    }));
    EXPECT_EQ(sandbox().requests("/v1/invite/public/user-team/profit/remark").constLast().query.queryItemValue("targetUid"), QString::number(uid));
    // Takes the filter off again and waits for a full page, so that the steps below do not start
    // on a filtered list.
    s->confirmMemberFilter(0, 0);
    ASSERT_TRUE(page->waitFor([&] { return !lastQuery(membersPath).hasQueryItem("level") && s->members().size() == 10; }));

    // The order filter: a product alone keeps the window.
    const DateRange window = s->orderWindow();
    BottomSheetEntity product;
    product.id = 2;
    // The map holds the product alone. Keys that are missing leave their setting as it was, so the
    // window taken above must come back unchanged, both in the state and in the request.
    s->applyOrderFilter(QVariantMap{{"selectedProduct", QVariant::fromValue(product)}});
    ASSERT_TRUE(page->waitFor([&] { return lastQuery(ordersPath).queryItemValue("productId") == "2"; }));
    EXPECT_EQ(s->orderWindow(), window);
    EXPECT_EQ(lastQuery(ordersPath).queryItemValue("startTime"), QString::number(window.startTime));

    // A member opens the detail route with its whole record as JSON text.
    const QString text = s->members().first().toJsonText();
    s->openMember(0);
    ASSERT_TRUE(page->waitFor([&] { return Router::instance().currentRoute() == "/myTeam/main/userDetail"; }));
    EXPECT_EQ(Router::instance().parameters().value("userMemberInfo"), text);
}

TEST_P(MyTeamPagesTest, AnalysisMemberTabFullAndEmpty)
{
    Router::instance().toNamed("/myTeam/main/analysis");
    ASSERT_TRUE(at("/myTeam/main/analysis"));
    MyTeamMemberState* tab = nullptr;
    // The condition looks the state up anew on each try and stores it: tab stays null until the
    // page has registered it, and the && keeps loaded() from being called on null.
    ASSERT_TRUE(page->waitFor([&] { return (tab = Get::tryFind<MyTeamMemberState>()) && tab->loaded(); }));
    ASSERT_TRUE(tab->info());
    EXPECT_EQ(tab->info()->totalNum, sandbox_my_team::kDemoTeamSize);
    EXPECT_FALSE(tab->view().noData);
    EXPECT_EQ(tab->view().legend.size(), 3);
    EXPECT_EQ(page->text("myTeamFunnelTitle"), QString::fromUtf8("用户阶段漏斗")) << "the funnel's title is the same in every language";
    // A level's label rides over its strip, its top 2 above the strip's.
    EXPECT_EQ(page->find<QQuickItem>("myTeamLevelBarLabel0")->y(), -2);
    page->screenshot(shot("my_team_analysis_members"));

    // Puts the tab into its empty state directly, without an answer from the sandbox.
    tab->setInfo(std::nullopt);
    ASSERT_TRUE(page->waitFor([&] { return tab->view().noData; }));
    auto* empty = page->item("myTeamMemberEmpty");
    ASSERT_TRUE(empty && empty->findChild<QQuickItem*>("myTeamEmptyView")) << "the team screens' shared empty view";
    page->screenshot(shot("my_team_analysis_members_empty"));
}

TEST_P(MyTeamPagesTest, AnalysisEarningsTabThrough7D1YearAndCustom)
{
    Router::instance().toNamed("/myTeam/main/analysis");
    ASSERT_TRUE(at("/myTeam/main/analysis"));
    ASSERT_TRUE(page->tapShown("myTeamAnalysisTab1"));
    MyTeamRevenueState* tab = nullptr;
    ASSERT_TRUE(page->waitFor([&] { return (tab = Get::tryFind<MyTeamRevenueState>()) && tab->loadsEnded() == 1; }));
    // The virtual clock moves only when it is advanced, so the request's times can be compared to
    // the millisecond.
    const qint64 now = clock().nowMs();
    // Seven days with today as the seventh: the range starts 6 × 86,400,000 ms before now, not 7.
    EXPECT_EQ(lastQuery(distributionPath).queryItemValue("startTime"), QString::number(now - 6 * 86'400'000LL));
    EXPECT_EQ(lastQuery(dailyTrendPath).queryItemValue("endTime"), QString::number(now));
    EXPECT_FALSE(tab->pieNoData() || tab->lineNoData() || tab->barNoData());
    EXPECT_EQ(tab->period(), 0);
    // Compares what the chart item was given with what the tab computed, so a binding that does
    // not update shows up here.
    EXPECT_EQ(page->find<LineChartWithInteraction>("myTeamRevenueLine")->chart().points, tab->lineChart().points);
    ASSERT_TRUE(page->tapShown("myTeamRevenueLegend2"));
    EXPECT_EQ(tab->selectedReward(), 2);
    clock().runFrame();
    clock().advance(TeamChartMotion::kDurationMs); // the charts at rest
    page->screenshot(shot("my_team_analysis_earnings"));
    // The period buttons' light fill and the fixed divider between the two charts.
    const bool dark = GetParam() == PageTheme::Dark;
    for (const auto& [item, argb] : {std::pair{"myTeamRevenuePeriod0", dark ? 0x07FFFFFFu : 0xFFF2F3F4u},
                                     std::pair{"myTeamRevenueDivider", 0xFFEAEBECu}})
        EXPECT_EQ(page->item(item)->property("color").value<QColor>().rgba(), argb) << item;

    // A slow 7D answer that lands after the 1Year one is dropped.
    const SandboxHttpFault slow = SandboxHttpFault::delayed(400, 1);
    sandbox().injectHttpFault(distributionPath, slow);
    // Called on the state itself, so the slow 7D request is out before the tap on 1Year sends the
    // newer one.
    tab->tapPeriod(0);
    ASSERT_TRUE(page->tapShown("myTeamRevenuePeriod3"));
    // Two loads ended: the first one and 1Year. The dropped 7D answer is not counted, which is why
    // the number is still 2 after it has landed.
    ASSERT_TRUE(page->waitFor([&] { return tab->loadsEnded() == 2; }));
    ASSERT_TRUE(allAnswered(distributionPath)) << "the slow 7D answer has landed";
    EXPECT_EQ(tab->loadsEnded(), 2);
    EXPECT_EQ(tab->period(), 3);
    EXPECT_GE(tab->daily().size(), 365);
    auto* bars = page->find<BarChartWidget>("myTeamRevenueBars");
    // Each day takes 100 of width, so a year of 365 days is 36,500 wide and has to be scrolled.
    EXPECT_EQ(bars->chartWidth(), tab->daily().size() * 100.0);
    auto* scroll = page->item("myTeamRevenueBarScroll");
    // Scrolls to about the 180th day. The bars have to learn the new position from the scroll
    // area, which is what the wait checks.
    scroll->setProperty("contentX", 18'000);
    ASSERT_TRUE(page->waitFor([&] { return bars->contentX() == 18'000; }));
    auto* outer = page->item("myTeamRevenueScroll");
    // The largest scroll position is the content's height less the visible height, which brings
    // the end of the tab into view.
    outer->setProperty("contentY", outer->property("contentHeight").toDouble() - outer->height());
    clock().runFrame();
    clock().advance(TeamChartMotion::kDurationMs); // the charts at rest
    page->screenshot(shot("my_team_analysis_earnings_year"));
    // Back to the top, where the period buttons are, before the next one is tapped.
    outer->setProperty("contentY", 0);

    // Custom: the sheet's range is sent as it stands; the button stays selected.
    ASSERT_TRUE(page->tapShown("myTeamRevenuePeriod4"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("myTeamRevenueDateSheet") != nullptr; }));
    ASSERT_TRUE(page->waitForStackIdle());
    clock().advance(TeamChartMotion::kDurationMs); // the charts at rest
    page->screenshot(shot("my_team_analysis_earnings_dates"));
    ASSERT_TRUE(page->tapShown("dateFilterConfirm"));
    ASSERT_TRUE(page->waitFor([&] { return tab->loadsEnded() == 3; }));
    EXPECT_EQ(tab->period(), 4);
    const auto [start, end] = getSubtractDayMsecs(7);
    // The sheet was confirmed untouched, so the request carries the sheet's own starting range,
    // which is the one getSubtractDayMsecs(7) gives.
    EXPECT_EQ(lastQuery(distributionPath).queryItemValue("startTime"), QString::number(start));
    EXPECT_EQ(lastQuery(distributionPath).queryItemValue("endTime"), QString::number(end));
    EXPECT_EQ(tab->customStart(), start);

    // Three empty results stand for the pie, the line and the bars, so all three sections turn
    // empty without another request.
    tab->apply(std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(page->waitFor([&] { return page->shown("myTeamRevenueBarEmpty") != nullptr; }));
    EXPECT_EQ(page->shown("myTeamRevenueBars"), nullptr);
    // Each section's empty view is the team screens' shared one: 200 high, the picture 40 in.
    for (const char* section : {"myTeamRevenuePieEmpty", "myTeamRevenueLineEmpty", "myTeamRevenueBarEmpty"}) {
        auto* view = page->item(section)->findChild<QQuickItem*>("myTeamEmptyView");
        ASSERT_TRUE(view) << section;
        EXPECT_EQ(view->height(), 200) << section;
        // 200 high with 40 above and below leaves 120 for the picture.
        EXPECT_EQ(view->childItems().first()->height(), 120) << section;
    }
    clock().advance(TeamChartMotion::kDurationMs); // the charts at rest
    page->screenshot(shot("my_team_analysis_earnings_empty"));
}

TEST_P(MyTeamPagesTest, AnalysisTabsStayAliveAcrossASwitch)
{
    Router::instance().toNamed("/myTeam/main/analysis");
    ASSERT_TRUE(at("/myTeam/main/analysis"));
    MyTeamMemberState* members = nullptr;
    ASSERT_TRUE(page->waitFor([&] { return (members = Get::tryFind<MyTeamMemberState>()) && members->loaded(); }));
    ASSERT_TRUE(page->tapShown("myTeamAnalysisTab1"));
    MyTeamRevenueState* earnings = nullptr;
    ASSERT_TRUE(page->waitFor([&] { return (earnings = Get::tryFind<MyTeamRevenueState>()) && earnings->loadsEnded() == 1; }));
    // Moves away from the first period, so that a tab built anew would show itself by falling back
    // to period 0.
    ASSERT_TRUE(page->tapShown("myTeamRevenuePeriod3"));
    ASSERT_TRUE(page->waitFor([&] { return earnings->loadsEnded() == 2 && earnings->period() == 3; }));
    // Taken after the 1Year load has ended; from here on, another request on this path could only
    // come from switching tabs.
    const int asked = int(sandbox().requests(distributionPath).size());

    ASSERT_TRUE(page->tapShown("myTeamAnalysisTab0"));
    // Waits until the first tab is really current. Tapping back too soon could leave the second
    // tab in place all along, and nothing would have been tested.
    ASSERT_TRUE(page->waitFor([&] { return page->item("myTeamAnalysisBody")->property("currentIndex").toInt() == 0; }));
    ASSERT_TRUE(page->tapShown("myTeamAnalysisTab1"));
    ASSERT_TRUE(page->waitFor([&] { return page->item("myTeamAnalysisBody")->property("currentIndex").toInt() == 1; }));
    // Compares the pointers: the state found after the switch has to be the very object found
    // before it.
    EXPECT_EQ(Get::tryFind<MyTeamRevenueState>(), earnings) << "the same tab, not a new one";
    EXPECT_EQ(Get::tryFind<MyTeamMemberState>(), members);
    EXPECT_EQ(earnings->period(), 3) << "1Year kept";
    EXPECT_EQ(earnings->loadsEnded(), 2);
    EXPECT_EQ(sandbox().requests(distributionPath).size(), asked) << "no reload on a switch";

    // The indicator is as wide as its label; a thin divider runs under the bar.
    EXPECT_EQ(page->item("myTeamAnalysisIndicator1")->width(), page->item("myTeamAnalysisTab1")->width() - 20);
    EXPECT_DOUBLE_EQ(page->item("myTeamAnalysisDivider")->height(), 0.5);
    page->screenshot(shot("my_team_analysis_tabs"));
}

TEST_P(MyTeamPagesTest, NoticeSwitchesKeepTheirValuesWhileThePageLives)
{
    Router::instance().toNamed("/myTeam/main/notify");
    ASSERT_TRUE(at("/myTeam/main/notify"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("myTeamNotify_upgradeNotifySwitch"); }));
    EXPECT_NE(Get::tryFind<MyTeamNotifyController>(), nullptr);
    EXPECT_FALSE(page->find<QQuickItem>("myTeamNotify_willUpgradeSwitch")->property("value").toBool());
    EXPECT_TRUE(page->find<QQuickItem>("myTeamNotify_upgradeNotifySwitch")->property("value").toBool());
    // Calls the switch's own toggle by name with the new value, as QMetaObject does for a method
    // that has no C++ declaration here. The argument's type is part of the lookup.
    const auto flip = [&](const char* name, bool to) {
        QMetaObject::invokeMethod(page->find<QQuickItem>(name), "toggle", Q_ARG(bool, to));
    };
    // Changed from its starting value of off, so a row that was merely rebuilt with defaults could
    // not pass the last check.
    flip("myTeamNotify_willUpgradeSwitch", true);
    ASSERT_TRUE(page->waitFor([&] { return page->find<QQuickItem>("myTeamNotify_willUpgradeSwitch")->property("value").toBool(); }));
    page->screenshot(shot("my_team_notify"));
    flip("myTeamNotifyMainSwitch", false);
    // Switching the main notice off removes the child rows and does not just hide them. When they
    // come back they are new items, so the value has to have been kept outside them.
    ASSERT_TRUE(page->waitFor([&] { return !page->exists("myTeamNotify_willUpgradeSwitch"); }));
    flip("myTeamNotifyMainSwitch", true);
    ASSERT_TRUE(page->waitFor([&] { return page->exists("myTeamNotify_willUpgradeSwitch"); }));
    EXPECT_TRUE(page->find<QQuickItem>("myTeamNotify_willUpgradeSwitch")->property("value").toBool()) << "values kept";

    Router::instance().toNamed("/myTeam/main/testpage");
    ASSERT_TRUE(at("/myTeam/main/testpage"));
    page->screenshot(shot("my_team_testpage"));
}

TEST_P(MyTeamPagesTest, MemberDetailShowsTheMemberItsOrdersAndItsAiLists)
{
    // The member's yesterday figures, fixed so the card's texts can be read.
    SandboxHttpFault yes = SandboxHttpFault::withStatus(200);
    yes.body = QByteArray(R"({"code": 0, "data": {"yesterdayTeamProfitUSD": 45.678, "yesterdayTeamDemandUSD": 812.456,
        "yesterdayTeamFixUSD": 61.5, "comparedToyYesterdayProfitUSD": 0, "teamDemandUSD": 0, "teamFixUSD": 0}})");
    // Set before the page is opened, so that the detail page's first request for these figures
    // already gets them.
    sandbox().injectHttpFault("/v1/invite/public/user-team/profit/yes/profit", yes);
    MyTeamMainPageState* s = openMain();
    ASSERT_NE(s, nullptr);
    s->openMember(0);
    ASSERT_TRUE(at("/myTeam/main/userDetail"));
    MyTeamUserDetailController* d = nullptr;
    // Waits for the contribution figures and for a full first page of orders, two loads that may
    // end in either order.
    ASSERT_TRUE(page->waitFor([&] { return (d = Get::tryFind<MyTeamUserDetailController>()) && d->yesContributeInfo() && d->orderList().size() == 10; }));
    EXPECT_EQ(d->memberId(), QString::number(sandbox_my_team::kBusyMemberUid));
    EXPECT_EQ(d->memberView().name, "cousin") << "the remark the leader gave";
    EXPECT_TRUE(d->hasMore());
    EXPECT_EQ(lastQuery("/v1/invite/team/yes/contribute/info").queryItemValue("userId"), d->memberId());
    // Each contribution line's comparison is the small accent-coloured change after "Day-over-day".
    const QColor brand = AppThemeData::instance().currentColors()->brand();
    for (const char* item : {"myTeamDiffItemCompareValue", "myTeamTypeItemCompareValue"})
        EXPECT_EQ(page->item(item)->property("color").value<QColor>(), brand) << item;
    // The card's tags keep their own colours (a white copy vanished on the card picture).
    const std::pair<const char*, QRgb> tags[] = {{"Direct", 0xFF00BDDE}, {"Tier Income", 0xFFFECA39}};
    // The first tag tells the referral type and the second the level gap; their order on the card
    // is part of the check.
    for (int i = 0; i < 2; ++i) {
        const QString name = QStringLiteral("myTeamDetailTag_%1").arg(i);
        EXPECT_EQ(page->text(name), tags[i].first);
        EXPECT_EQ(page->item(name)->property("color").value<QColor>().rgba(), tags[i].second) << tags[i].first;
    }
    page->screenshot(shot("my_team_detail_contribution"));
    // Both tab bars mark the chosen tab with the rounded underline: a 16-wide pill twice its side of 3.
    for (const char* name : {"myTeamDetailTabIndicator0", "myTeamPerformanceTabIndicator0"}) {
        auto* bar = page->item(name)->findChild<QQuickItem*>("tabSizeIndicatorBar");
        ASSERT_TRUE(bar) << name;
        EXPECT_EQ(QSizeF(bar->width(), bar->height()), QSizeF(16, 6)) << name;
        EXPECT_EQ(bar->property("radius").toDouble(), 3) << name;
        EXPECT_EQ(page->item(name)->opacity(), 1) << name;
    }
    // Team Results: the DA30-360 and AI Daily figures side by side, the contribution alone.
    const auto texts = [&](const char* name) {
        // Collects each text below the item that is not empty, in the order of the children.
        // Comparing the whole list therefore checks the label, the figure and their order, and
        // that nothing else is shown.
        QStringList out;
        for (QQuickItem* child : page->find<QQuickItem>(name)->findChildren<QQuickItem*>())
            if (child->property("text").isValid() && !child->property("text").toString().isEmpty())
                out << child->property("text").toString();
        return out;
    };
    // The figures are cut to two places and not rounded: 812.456 shows as 812.45 and 45.678 as
    // 45.67, while 61.5 is filled up to 61.50.
    ASSERT_TRUE(page->waitFor([&] { return texts("myTeamYesterdayPair").contains("812.45"); }));
    EXPECT_EQ(texts("myTeamYesterdayPair"), (QStringList{"Yesterday Team DA30-360 Performance", "61.50",
                                                          "Yesterday Team AI Daily Performance", "812.45"}));
    EXPECT_EQ(texts("myTeamYesterdayContribution"), (QStringList{"Yesterday Team Contribution Performance", "45.67"}));
    // The order search names what it takes and takes at most 20 characters.
    EXPECT_EQ(page->find<QQuickItem>("myTeamDetailSearch")->property("hintText").toString(), "Note/UID");
    EXPECT_EQ(page->find<QQuickItem>("myTeamDetailSearch")->property("maxLength").toInt(), 20);

    // Orders: search, then the next page keeps the keyword and goes by the last id.
    d->setTab(1);
    d->onSearchChanged("AI");
    ASSERT_TRUE(page->waitFor([&] { return lastQuery("/v1/invest/team/user/orders").queryItemValue("keyword") == "AI" && d->orderList().size() == 10; }));
    // Copied before the next page is added, since this id is the cursor the next request has to
    // carry.
    const QString tenth = *d->orderList().last().id;
    d->loadMore();
    ASSERT_TRUE(page->waitFor([&] { return d->orderList().size() > 10; }));
    EXPECT_EQ(lastQuery("/v1/invest/team/user/orders").queryItemValue("since"), tenth);
    EXPECT_EQ(lastQuery("/v1/invest/team/user/orders").queryItemValue("keyword"), "AI");
    bool someNotMinted = false;
    // orderRows() and orderList() run in parallel, so the same index gives an order and its row.
    for (int i = 0; i < d->orderList().size(); ++i) {
        someNotMinted = someNotMinted || d->orderList().at(i).productType.value_or(0) != 1;
        EXPECT_EQ(d->orderRows().at(i).toMap().value("amountLabel").toString(), "Mint Amount") << "every row of the member's orders";
    }
    // Without such an order the loop above would pass even if the label followed the product.
    EXPECT_TRUE(someNotMinted) << "the label is checked on an order that was not minted";
    // The orders are cards of five rows, the hosting period among them; the main tabs are 36 high
    // and the performance tabs 40, under one card with its divider.
    ASSERT_TRUE(page->waitFor([&] { return page->shown("teamOrderRow_3") != nullptr; }));
    EXPECT_EQ(page->item("teamOrderRow_3")->childItems().first()->property("text").toString(), "Hosting Period");
    EXPECT_EQ(page->item("myTeamDetailTab0")->height(), 36);
    EXPECT_EQ(page->item("myTeamPerformanceTab0")->height(), 40);
    EXPECT_TRUE(page->shown("myTeamPerformanceDivider"));
    page->screenshot(shot("my_team_detail_orders"));

    // AI Daily by BTC; a slow answer of an older choice never replaces the current one.
    d->setTeamResults(false);
    d->setPerformanceTabIndex(1);
    ASSERT_TRUE(page->waitFor([&] { return d->aiCurrentList().has_value(); }));
    const SandboxHttpFault slow = SandboxHttpFault::delayed(400, 1);
    // Applies to the next request, which is the one for ETH. BTC is chosen right after it, so its
    // answer comes first and the ETH answer arrives late.
    sandbox().injectHttpFault("/v1/invite/public/team/getDemandOrderListByUserIdV2", slow);
    // The position is looked up by name, so the test does not depend on the order of the currency
    // list.
    d->chooseCurrency(int(d->currencyOptions().indexOf("ETH")));
    d->chooseCurrency(int(d->currencyOptions().indexOf("BTC")));
    ASSERT_TRUE(page->waitFor([&] { return lastQuery("/v1/invite/public/team/getDemandOrderListByUserIdV2").queryItemValue("currency") == "BTC"; }));
    // Only once the late answer has landed does the check on the rows say anything about whether
    // it was dropped.
    ASSERT_TRUE(allAnswered("/v1/invite/public/team/getDemandOrderListByUserIdV2")) << "the slow ETH answer has landed";
    ASSERT_TRUE(d->aiCurrentList() && d->aiCurrentList()->orderInfoList);
    for (const auto& o : *d->aiCurrentList()->orderInfoList)
        EXPECT_EQ(o.currency, QString("BTC"));
    // The first entry stands for all currencies and sends no currency key.
    d->chooseCurrency(0);
    ASSERT_TRUE(page->waitFor([&] { return !lastQuery("/v1/invite/public/team/getDemandOrderListByUserIdV2").hasQueryItem("currency"); }));
    ASSERT_TRUE(allAnswered("/v1/invite/public/team/getDemandOrderListByUserIdV2"));
    // A missing count becomes -1 and fails the next check, so it cannot pass for a member without
    // orders.
    const qint64 held = d->aiCurrentList()->orderCount.value_or(-1);
    ASSERT_GT(held, 0);
    EXPECT_EQ(page->text("myTeamAiTab1"), QString("AI Daily(%1)").arg(held));
    EXPECT_FALSE(page->shown("myTeamPerformanceEmpty"));
    // "Holding", the days and "Days" run together.
    EXPECT_TRUE(QRegularExpression("^Holding\\d+Days$").match(d->currentRows().first().toMap().value("holding").toString()).hasMatch())
        << d->currentRows().first().toMap().value("holding").toString().toStdString();
    // The chosen list's title stands in a 28-high round pill; the filter is the asset filter picture.
    EXPECT_EQ(page->item("myTeamAiTabPill1")->height(), 28);
    EXPECT_EQ(page->item("myTeamAiTabPill1")->property("radius").toDouble(), 30);
    // The pill of the list that is not chosen is still there but fully transparent.
    EXPECT_EQ(page->item("myTeamAiTabPill0")->property("color").value<QColor>().alpha(), 0);
    EXPECT_EQ(page->item("myTeamAiFilter")->property("name").toString(), "ai_zichan_shaixuan");
    page->screenshot(shot("my_team_detail_ai_daily"));
    d->openFilter();
    ASSERT_TRUE(page->waitFor([&] { return page->shown("teamCategorySheet") != nullptr; }));
    ASSERT_TRUE(page->waitForStackIdle());
    page->screenshot(shot("my_team_detail_ai_filter"));
    // Every currency can be chosen: the sheet scrolls to its last row, which a tap then picks.
    EXPECT_EQ(page->text("bottomDialogTitle"), "Type");
    const qsizetype last = d->currencyOptions().size() - 1;
    ASSERT_GT(last, 10) << "the sandbox's longest list";
    QQuickItem* lastRow = page->item(QString("teamCategory%1").arg(last));
    // A row outside the visible part of the sheet cannot be tapped, so the sheet is dragged until
    // its last row shows.
    ASSERT_TRUE(dragUntilShown(*page, page->shown("teamCategorySheet"), lastRow));
    page->screenshot(shot("my_team_detail_ai_filter_end"));
    page->tap(QString("teamCategory%1").arg(last));
    ASSERT_TRUE(page->waitFor([&] {
        return lastQuery("/v1/invite/public/team/getDemandOrderListByUserIdV2").queryItemValue("currency") == d->currencyOptions().at(last);
    }));
    ASSERT_TRUE(page->waitFor([&] { return !page->exists("teamCategorySheet"); }));
    // A coin the member holds no order in: the empty picture stands where the rows were.
    ASSERT_TRUE(allAnswered("/v1/invite/public/team/getDemandOrderListByUserIdV2"));
    // The request going out is not enough: the old rows stay valid until the answer has been taken
    // in, so the empty list is waited for before the texts are read.
    ASSERT_TRUE(page->waitFor([&] { return d->currentRows().isEmpty(); })) << d->currencyOptions().at(last).toStdString();
    EXPECT_EQ(page->text("myTeamAiTab1"), "AI Daily(0)");
    ASSERT_TRUE(page->waitFor([&] { return page->shown("myTeamPerformanceEmpty") != nullptr; }));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("my_team_detail_ai_daily_empty"));
    d->openFilter();
    ASSERT_TRUE(page->waitFor([&] { return page->shown("teamCategorySheet") != nullptr; }));
    ASSERT_TRUE(page->waitForStackIdle());
    // The tick alone carries the choice: tinted, beside text in the primary colour.
    QQuickItem* tick = nullptr;
    // Ticks can exist in rows that are not chosen, so only a visible one counts; its parent then
    // tells which row it marks.
    for (QObject* o : page->findAll("teamCategoryTick"))
        if (qobject_cast<QQuickItem*>(o)->isVisible())
            tick = qobject_cast<QQuickItem*>(o);
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->parentItem()->objectName(), QString("teamCategory%1").arg(last));
    EXPECT_EQ(tick->property("tint").value<QColor>(), QColor(GetParam() == PageTheme::Dark ? 0xFF00D9FF : 0xFF00BDDE));
    // Row 0 is not chosen here, so equal colours show that the choice does not change the text.
    EXPECT_EQ(page->item(QString("teamCategoryText%1").arg(last))->property("color"), page->item("teamCategoryText0")->property("color"));
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([&] { return !page->exists("teamCategorySheet"); }));
    // Goes back to all currencies first and then to the other list, so the coin without orders
    // does not stay chosen behind it.
    d->chooseCurrency(0);
    d->setPerformanceTabIndex(0);
    ASSERT_TRUE(page->waitFor([&] { return d->aiRegularList().has_value(); }));
    EXPECT_EQ(lastQuery("/v1/invite/public/team/getFixedOrderListByUserId").queryItemValue("pageSize"), "50");
    EXPECT_EQ(d->regularOptions().first().id, -1);
    for (const MyAiRegularSelectBeanData& o : d->regularOptions())
        EXPECT_NE(o.productType, 0) << "AI Daily is not a DA30-360 choice";
    ASSERT_TRUE(d->aiRegularList()->orderInfoList);
    // The number in the tab's title has to be the number of orders the list holds, so it is taken
    // from the list itself and not written out.
    const qsizetype fixed = d->aiRegularList()->orderInfoList->size();
    ASSERT_GT(fixed, 0);
    EXPECT_EQ(page->text("myTeamAiTab0"), QString("DA30-360D (%1)").arg(fixed));
    {
        // "Remaining", the days and "Days" run together, and the date runs into "Maturity".
        const QVariantMap row = d->regularRows().first().toMap();
        EXPECT_TRUE(QRegularExpression("^Remaining\\d+Days$").match(row.value("remaining").toString()).hasMatch()) << row.value("remaining").toString().toStdString();
        // The digit directly before "Maturity" shows that no space stands between the date and the
        // word.
        EXPECT_TRUE(QRegularExpression("\\dMaturity$").match(row.value("date").toString()).hasMatch()) << row.value("date").toString().toStdString();
    }
    page->screenshot(shot("my_team_detail_da30"));
    d->setTab(2);
    // The busy member (VIP2 in the sandbox) holds node level 1 both ways: two "Node Level" rows.
    ASSERT_TRUE(page->waitFor([&] { return page->shown("myTeamDetailType23Level") != nullptr; }));
    // The figure holds a badge picture's name, so it is searched for the level's part of that
    // name.
    EXPECT_TRUE(d->figures().type23Level.contains("vip_intro_1"));
    page->screenshot(shot("my_team_detail_levels"));
}

TEST_P(MyTeamPagesTest, AnUnreadableMemberAndAnOutsiderGetNoData)
{
    // The record is valid JSON, but its uid is a text. The strict reader refuses it, so the page
    // opens without a member and with an empty id.
    Router::instance().toNamed("/myTeam/main/userDetail", {}, {{"userMemberInfo", R"({"uid":"8100"})"}});
    ASSERT_TRUE(at("/myTeam/main/userDetail"));
    MyTeamUserDetailController* d = nullptr;
    ASSERT_TRUE(page->waitFor([&] { return (d = Get::tryFind<MyTeamUserDetailController>()) != nullptr; }));
    EXPECT_FALSE(d->memberInfo()) << "the strict reader rejects a text uid";
    EXPECT_EQ(d->memberId(), "");
    // The page asks even without a member, with an empty user id, so there is a request whose
    // answer can be waited for.
    ASSERT_TRUE(page->waitFor([&] { return !sandbox().requests("/v1/invite/team/yes/contribute/info").isEmpty(); }));
    EXPECT_EQ(lastQuery("/v1/invite/team/yes/contribute/info").queryItemValue("userId"), "");
    ASSERT_TRUE(allAnswered("/v1/invite/team/yes/contribute/info"));
    ASSERT_TRUE(allAnswered("/v1/invest/team/user/orders"));
    // Checked only after both answers have landed, so empty means "nothing was given" and not
    // "still loading".
    EXPECT_FALSE(d->yesContributeInfo()) << "someone outside the team gets nothing";
    EXPECT_TRUE(d->orderList().isEmpty());
    // No level can be asked for without a member, so this path must stay unused.
    EXPECT_TRUE(sandbox().requests("/v1/invite/vip/get/").isEmpty());
    page->screenshot(shot("my_team_detail_empty"));
}

// The tests above take their theme from GetParam(); without this line they would have no parameter
// values and would not run.
INSTANTIATE_PAGE_THEMES(MyTeamPagesTest);

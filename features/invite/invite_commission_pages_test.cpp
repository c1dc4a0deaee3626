// The commission and rebate pages in the app's navigator against the sandbox, in both themes, with
// their rings, sheets and page-number row; and the walk from the commission page to the rebate
// records a user takes.
#include "app/error_zone.h"
#include "common/constant/router_name.h"
#include "common/service/user_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/controller/account_flow.h"
#include "features/invite/controller/invite_commission_controller.h"
#include "features/invite/controller/invite_rebate_detail_controller.h"
#include "features/invite/invite_test_support.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "sandbox/src/invite/sandbox_invite_rebate.h"
#include "tests/support/page_harness.h"

#include <QQuickItem>

namespace {

class CommissionPagesBase : public InviteSandboxTest
{
protected:
    virtual PageTheme theme() const { return PageTheme::Light; }
    void SetUp() override
    {
        InviteSandboxTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
        loadAppFonts();
        updateTheme(theme() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        RouterOkDialogPresenter::install();
        ensureServices();
        Router::instance().setRoutes(RouterName::routerNames());
        page = std::make_unique<PageHarness>();
        ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    }
    void TearDown() override
    {
        page.reset();
        Router::instance().reset();
        Router::instance().setRoutes({});
        OverlayHost::instance().clear();
        setOkDialogPresenter(nullptr);
        updateTheme(Brightness::light);
        locale.reset();
        InviteSandboxTest::TearDown();
    }
    QString shot(const QString& name) const
    {
        return name + (theme() == PageTheme::Dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png"));
    }
    bool at(const QString& route)
    {
        const bool there = page->waitFor([&] { return Router::instance().currentRoute() == route; }) && page->waitForStackIdle();
        clock().runFrame();
        return there;
    }
    void openRoute(const QString& route)
    {
        Router::instance().toNamed(route);
        ASSERT_TRUE(at(route));
    }
    QQuickItem* shown(const QString& name) { return page->shown(name); }
    /// Scrolls the flickable so the item sits in its upper third.
    void reveal(const QString& flickable, const QString& name)
    {
        QQuickItem* item = shown(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        auto* list = page->find<QQuickItem>(flickable);
        auto* content = list->property("contentItem").value<QQuickItem*>();
        const double y = item->mapToItem(content, QPointF(0, 0)).y();
        const double origin = list->property("originY").toDouble();
        const double top = origin, bottom = origin + list->property("contentHeight").toDouble() - list->height();
        list->setProperty("contentY", std::clamp(y - list->height() / 3, top, std::max(top, bottom)));
        page->settle();
    }
    void tapShown(const QString& name) { ASSERT_TRUE(page->tapShown(name)) << name.toStdString(); }
    QString textOf(const QString& name)
    {
        QQuickItem* item = shown(name);
        return item ? item->property("text").toString() : QString();
    }

    std::unique_ptr<ScopedLocale> locale;
    std::unique_ptr<PageHarness> page;
};

class CommissionPagesTest : public CommissionPagesBase, public ::testing::WithParamInterface<PageTheme>
{
protected:
    PageTheme theme() const override { return GetParam(); }
};

TEST_P(CommissionPagesTest, CommissionPageFullWithTooltipAndEmpty)
{
    signInDemo();
    openRoute("/home/inviteCommissionPage");
    auto* c = Get::tryFind<InviteCommissionController>();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(page->waitFor([&] { return c->users().size() == 20 && c->veVozPieChartData && c->rebateBasicInfo; }));
    EXPECT_EQ(textOf("commissionInviteLevel"), "Lv.2");
    EXPECT_EQ(textOf("commissionRateValue_1"), "54%");
    page->screenshot(shot("commission_page_top"));

    reveal("commissionList", "commissionAiBlock");
    shown("commissionAiChart")->setProperty("tapped", 0);
    shown("commissionRebateChart")->setProperty("tapped", 1);
    ASSERT_TRUE(page->waitFor([&] { return shown("pieTooltip") != nullptr; }));
    page->screenshot(shot("commission_page_donuts"));
    reveal("commissionList", "commissionSegments");
    page->screenshot(shot("commission_page_users"));
}

TEST_P(CommissionPagesTest, CommissionPageEmptyForAFreshAccount)
{
    signInFresh();
    openRoute("/home/inviteCommissionPage");
    auto* c = Get::tryFind<InviteCommissionController>();
    ASSERT_TRUE(page->waitFor([&] { return c && c->totalInvitedUser.has_value() && c->inviteProfileInfo.has_value(); }));
    page->screenshot(shot("commission_page_empty_top"));
    reveal("commissionList", "commissionSegments");
    page->screenshot(shot("commission_page_empty"));
}

TEST_P(CommissionPagesTest, RebatePageSignedOutInAndOnTheWayUp)
{
    openRoute("/home/inviteRebateDetailPage");
    auto* c = Get::tryFind<InviteRebateDetailController>();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(page->waitFor([&] { return c->vipRows().size() == 8; }));
    EXPECT_EQ(textOf("rebateRates"), "--/--");
    EXPECT_EQ(textOf("rebateCodeValue"), "--");
    page->screenshot(shot("rebate_page_signed_out"));
    reveal("rebateScroll", "rebateRecordSection");
    ASSERT_NE(shown("rebateLoginLink"), nullptr);
    page->screenshot(shot("rebate_page_signed_out_records"));
    Router::instance().back();
    ASSERT_TRUE(page->waitForStackIdle());

    signInDemo();
    openRoute("/home/inviteRebateDetailPage");
    c = Get::tryFind<InviteRebateDetailController>();
    ASSERT_TRUE(page->waitFor([&] { return c && c->basicInfo && c->inviteUserRecordList && c->overviewData; }));
    EXPECT_EQ(textOf("rebateLevelText"), "LV.7");
    EXPECT_EQ(textOf("rebateRates"), "45%/9%");
    page->screenshot(shot("rebate_page_signed_in"));
    c->switchOverviewTab(1);
    ASSERT_TRUE(page->waitFor([&] { return shown("rebateMaxLevel") != nullptr; }));
    reveal("rebateScroll", "rebateOverviewBox");
    page->screenshot(shot("rebate_page_top_level"));

    sandbox_invite::setRebateLevel(sandbox(), UserService::lastUserId(), 3);
    await(c->loadBasicInfo());
    ASSERT_TRUE(page->waitFor([&] { return shown("rebateProgress") != nullptr; }));
    page->screenshot(shot("rebate_page_upgrade"));
    reveal("rebateScroll", "rebateRecordSection");
    page->screenshot(shot("rebate_page_records"));

    // The sheets of the page.
    tapShown("rebateRecordPeriod");
    ASSERT_TRUE(page->waitFor([&] { return shown("selectDateDialog") != nullptr; }) && page->waitForStackIdle());
    page->screenshot(shot("rebate_sheet_period"));
    tapShown("selectDateClose");
    ASSERT_TRUE(page->waitFor([&] { return shown("selectDateDialog") == nullptr; }));
    tapShown("rebateRecordLevel");
    ASSERT_TRUE(page->waitFor([&] { return shown("selectLevelDialog") != nullptr; }) && page->waitForStackIdle());
    page->screenshot(shot("rebate_sheet_level"));
    tapShown("selectLevelClose");
    ASSERT_TRUE(page->waitFor([&] { return shown("selectLevelDialog") == nullptr; }));
    reveal("rebateScroll", "rebateLevelCard");
    tapShown("rebateRateTips");
    ASSERT_TRUE(page->waitFor([&] { return shown("rebateRateTipSheet") != nullptr; }) && page->waitForStackIdle());
    page->screenshot(shot("rebate_sheet_rate_tips"));
}

TEST_P(CommissionPagesTest, PageNumberRowCentresFewPagesAndScrollsMany)
{
    PageHarness row;
    for (int count : {8, 20}) {
        ASSERT_TRUE(row.load(QUrl("qrc:/App/features/invite/widgets/RecordPageNumberRow.qml"),
                             {{"width", 360}, {"pageCount", count}, {"currentPage", count == 8 ? 1 : 12}}));
        row.settle();
        EXPECT_EQ(row.item("recordPagesCentred")->isVisible(), count == 8);
        EXPECT_EQ(row.item("recordPagesScrolling")->isVisible(), count == 20);
        if (count == 8)
            EXPECT_LT(row.item("recordPrev")->opacity(), 0.5) << "no page before the first";
        row.screenshot(shot(QStringLiteral("rebate_page_numbers_%1").arg(count)));
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, CommissionPagesTest, ::testing::Values(PageTheme::Light, PageTheme::Dark),
                         [](const ::testing::TestParamInfo<PageTheme>& info) { return pageThemeName(info.param).toStdString(); });

using CommissionWalkTest = CommissionPagesBase;

TEST_F(CommissionWalkTest, FromInvitedUsersToLevelTwoRebatesAndBackFromSignIn)
{
    signInDemo();
    openRoute("/home/inviteCommissionPage");
    auto* c = Get::tryFind<InviteCommissionController>();
    ASSERT_TRUE(page->waitFor([&] { return c->users().size() == 20; }));

    reveal("commissionList", "commissionSegments");
    tapShown("commissionTab_1");
    ASSERT_TRUE(page->waitFor([&] { return c->invitedReferralTabIndex() == 1 && !c->isLoadingMore() && c->users().size() == 20; }));
    for (int pages = 2; pages <= 3; ++pages) {
        c->loadMoreInvitedUsers();
        ASSERT_TRUE(page->waitFor([&] { return c->currentPage() == pages; })) << pages;
    }
    EXPECT_EQ(c->users().size(), 60);
    EXPECT_EQ(sent("/v1/invite/userInvitation/invitedUsersList").last().query.toString(), "pageNum=3&pageSize=20&referralType=INDIRECT");

    reveal("commissionList", "commissionSegments");
    page->typeText("commissionSearch", "2000");
    advance(InviteCommissionController::searchDebounceMs);
    ASSERT_TRUE(page->waitFor([&] { return !c->isSearching() && !c->searchResults.isEmpty(); }));
    EXPECT_EQ(sent("/v1/invite/userInvitation/invitedUsersList").last().query.queryItemValue("uid"), "2000");
    EXPECT_TRUE(textOf("commissionUserUid").contains("2000"));

    page->find<QQuickItem>("commissionList")->setProperty("contentY", page->find<QQuickItem>("commissionList")->property("originY"));
    reveal("commissionList", "commissionRebateHeader");
    tapShown("commissionRebateHeader");
    ASSERT_TRUE(at("/home/inviteRebateDetailPage"));
    auto* r = Get::tryFind<InviteRebateDetailController>();
    ASSERT_TRUE(page->waitFor([&] { return r && r->rebateRecordList && r->inviteUserRecordList; }));

    reveal("rebateScroll", "rebateRecordSection");
    tapShown("rebateRecordTab_1");
    ASSERT_TRUE(page->waitFor([&] { return r->recordTabIndex() == 1; }));
    // The sheets themselves are tapped through in the rebate page test; here their answers are applied.
    await(r->applyRecordPeriod(RebatePeriod{3, std::nullopt}));
    await(r->applyLevel(2));
    ASSERT_TRUE(page->waitFor([&] { return r->records()["rows"].toList().size() == 20; }));
    EXPECT_EQ(textOf("rebateRecordPeriodValue"), "7 Days");
    EXPECT_EQ(textOf("rebateRecordLevelValue"), "Level 2");

    reveal("rebateScroll", "recordPageNumberRow");
    tapShown("recordPage_3");
    ASSERT_TRUE(page->waitFor([&] { return r->rebatePageIndex() == 3; }));
    EXPECT_EQ(sent("/v1/incentive/invite/rebate/record").last().query.toString(), "inviteLevel=2&startTime=3&pageIndex=3&pageSize=20");
    const QVariantList page3 = r->records()["rows"].toList();
    for (const QVariant& row : page3)
        EXPECT_EQ(row.toMap()["c4"], "Level 2");
    page->screenshot("rebate_walk_page3_light.png");

    sandbox().injectHttpFault("/v1/incentive/invite/rebate/record", SandboxHttpFault::refused(9001, "busy", 1));
    const int asked = sent("/v1/incentive/invite/rebate/record").size();
    tapShown("recordNext");
    ASSERT_TRUE(page->waitFor([&] { return sent("/v1/incentive/invite/rebate/record").size() == asked + 1; }));
    page->settle();
    EXPECT_EQ(r->rebatePageIndex(), 3);
    EXPECT_EQ(r->records()["rows"].toList(), page3);
    EXPECT_EQ(shown("recordPage_3")->property("current"), true);

    // Signed out, the link signs in and comes back to a fresh rebate page.
    await(AuthorizeController::instance().logout(true));
    ASSERT_TRUE(page->waitFor([&] { return !r->isLogin(); }));
    Router::instance().popUntil("/");
    openRoute("/home/inviteRebateDetailPage");
    reveal("rebateScroll", "rebateRecordSection");
    ASSERT_NE(shown("rebateLoginLink"), nullptr);
    InviteRebateDetailController::navigateToLogin(); // what the link runs
    ASSERT_TRUE(at("/login"));
    signInDemo();
    account_flow::navigateAfterLogin();
    ASSERT_TRUE(at("/home/inviteRebateDetailPage"));
    auto* fresh = Get::tryFind<InviteRebateDetailController>();
    ASSERT_TRUE(page->waitFor([&] { return fresh && fresh->basicInfo && fresh->rebateRecordList; }));
    EXPECT_EQ(fresh->recordTabIndex(), 0);
    EXPECT_FALSE(fresh->levelFilter);
}

} // namespace

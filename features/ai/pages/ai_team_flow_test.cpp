// The team screens in the app's navigator as the demo account: the team's own page from the invite
// entry, a member found by search and given a remark, then the daily report, its order list
// narrowed to one member and an order's detail; the team posters are saved and shared on the way.
#include "features/ai/pages/ai_navigator_fixture_test.h"
#include "features/ai/controller/ai_asset_controller.h"
#include "features/ai/controller/ai_team_daily_order_list_controller.h"
#include "features/ai/controller/ai_team_order_detail_page_controller.h"
#include "features/ai/controller/team_daily_page_controller.h"
#include "features/ai/controller/team_share_invite_controller.h"
#include "features/ai/widgets/set_nink_name_dialog.h"
#include "features/share/controller/invite_share_actions.h"
#include "platform/vendors/recording/recording_vendor.h"
#include "platform/vendors/share/share_sheet.h"
#include "platform/vendors/share/social_share.h"
#include "common/widgets/common_snack_bar.h"
#include "platform/core/app_paths.h"
#include "platform/router/router.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QQuickItem>

namespace {

using AiTeamFlowTest = AiNavigatorTest;

} // namespace

TEST_F(AiTeamFlowTest, ARemarkShowsOnTheFoundMemberAndTheReportLeadsToAnOrdersDetail)
{
    Router::instance().push(QStringLiteral("/ai/assetTeamNew"));
    ASSERT_TRUE(at(QStringLiteral("/ai/assetTeamNew")));
    auto* ai = Get::tryFind<AIAssetController>(AIAssetController::teamTag);
    ASSERT_NE(ai, nullptr);
    ASSERT_TRUE(page->waitFor([&] { return ai->teamMemberRows().size() == 10 && ai->memberTotal() == "320"; }));

    // Each keystroke searches again; the last text wins.
    page->typeText("searchBoxFieldInput", QStringLiteral("8105"));
    ASSERT_TRUE(page->waitFor([&] { return ai->memberTotal() == "1" && ai->teamMemberRows().size() == 1; }));
    EXPECT_EQ(ai->teamMemberRows().first().toMap().value("uid"), "8105");
    page->settle();

    ASSERT_TRUE(tapped("aiTeamMemberEdit"));
    ASSERT_TRUE(page->waitFor([&] { return Get::tryFind<SetNinkNameDialogController>() && page->shown("setNinkNameInput"); }));
    Get::find<SetNinkNameDialogController>()->setText(QStringLiteral("Best friend"));
    ASSERT_TRUE(tapped("setNinkNameSave"));
    ASSERT_TRUE(page->waitFor([&] {
        return !Router::instance().isDialogOpen() && !ai->teamMemberRows().isEmpty()
               && ai->teamMemberRows().first().toMap().value("name") == "Best friend";
    }));
    page->settle();
    EXPECT_EQ(page->text("aiTeamMemberName"), "Best friend");
    EXPECT_EQ(ai->searchText(), "8105") << "the reload keeps the search";

    // The report (the AI tab's income view opens it), its level changes, then all new orders.
    Router::instance().push(QStringLiteral("/ravu/features/ai/teamDaily/page"));
    ASSERT_TRUE(at(QStringLiteral("/ravu/features/ai/teamDaily/page")));
    auto* report = Get::tryFind<TeamDailyPageController>();
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(page->waitFor([&] { return report->loadState() == 1 && report->userCount() == 10; }));
    ASSERT_TRUE(tapped("teamDailyTab2"));
    report->loadMore();
    ASSERT_TRUE(page->waitFor([&] { return report->userCount() == 20; }));
    // Scrolled past the header, the tabs stay pinned at the top.
    QQuickItem* scroll = page->shown("teamDailyScroll");
    ASSERT_TRUE(scroll);
    QQuickItem* inlineTabs = page->shown("teamDailyTabs");
    ASSERT_TRUE(inlineTabs);
    const qreal tabsTop = inlineTabs->mapToItem(scroll->property("contentItem").value<QQuickItem*>(), QPointF()).y();
    scroll->setProperty("contentY", tabsTop + 20);
    ASSERT_TRUE(tapped("teamDailyPinnedTab1"));
    EXPECT_EQ(report->tabIndex(), 1);
    scroll->setProperty("contentY", 0);
    ASSERT_TRUE(page->waitFor([&] { return page->shown("teamDailyPinnedBar") == nullptr; })) << "back at the top only the inline tabs show";
    ASSERT_TRUE(tapped("teamDailyTab2"));

    // "Share Now": the team posters, the one in view goes out with the invite link.
    RecordingShareSheet shareSheet;
    ScopedVendor<ShareSheet> shares(shareSheet);
    LocalGallerySaver gallery;
    ScopedVendor<GallerySaver> saved(gallery);
    ASSERT_TRUE(tapped("teamDailyShareNow"));
    ASSERT_TRUE(page->waitFor([&] {
        auto* team = Get::tryFind<TeamShareInviteController>();
        return team && team->banners().size() == 3 && !team->inviteLink().isEmpty() && page->shown("aiTeamPoster_0");
    }));
    auto* team = Get::find<TeamShareInviteController>();
    page->settle();
    ASSERT_TRUE(tapped("shareAction_save"));
    ASSERT_TRUE(page->waitFor([&] { return !gallery.callsOf("saveImage").isEmpty(); }));
    ASSERT_TRUE(page->waitFor([&] { return QDir(AppPaths::documents() + "/gallery").entryList(QDir::Files).size() == 1; }));
    const QString link = team->inviteLink();
    ASSERT_TRUE(tapped("shareAction_more"));
    ASSERT_TRUE(page->waitFor([&] { advance(50); return !shareSheet.callsOf("shareFiles").isEmpty(); }));
    EXPECT_EQ(shareSheet.callsOf("shareFiles").last().args["text"].toString(), link);
    EXPECT_FALSE(Router::instance().isDialogOpen()) << "the poster sheet closes before the system sheet";
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isDialogOpen(); }) && page->waitForStackIdle());
    EXPECT_TRUE(page->waitFor([] { return Get::tryFind<TeamShareInviteController>() == nullptr; })) << "the sheet's controller goes with it";
    EXPECT_TRUE(QFileInfo(shareSheet.callsOf("shareFiles").last().args["paths"].toArray().at(0).toString()).fileName().startsWith("share_"));

    // A system sheet that cannot open says so.
    shareSheet.setResult(ShareResult(ShareResult::Status::unavailable));
    ASSERT_TRUE(tapped("teamDailyShareNow"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("aiTeamPoster_0"); }));
    page->settle();
    ASSERT_TRUE(tapped("shareAction_more"));
    ASSERT_TRUE(page->waitFor([&] { advance(50); return shareSheet.callsOf("shareFiles").size() == 2; }));
    ASSERT_TRUE(page->waitFor([] {
        const QList<SnackBarMessage> calls = SnackBarState::instance().calls();
        return !calls.isEmpty() && calls.last().text == "Share failed" && calls.last().kind == SnackBarKind::error;
    }));
    ASSERT_TRUE(page->waitFor([] { return !Router::instance().isDialogOpen(); }) && page->waitForStackIdle());

    ASSERT_TRUE(tapped("teamDailyTab0"));
    ASSERT_TRUE(tapped("teamDailyAllOrders0"));
    ASSERT_TRUE(at(QStringLiteral("/ravu/features/ai/teamDaily/order/page")));
    auto* orders = Get::tryFind<AITeamDailyOrderListPageController>();
    ASSERT_NE(orders, nullptr);
    ASSERT_TRUE(page->waitFor([&] { return orders->count() == 20; }));
    orders->search(QStringLiteral("8100"));
    ASSERT_TRUE(page->waitFor([&] { return orders->count() > 0 && orders->count() < 20; }));
    for (const NewOrdersDetailItems& o : orders->orders())
        EXPECT_TRUE(o.userId.text().contains("8100"));
    page->settle();
    const QString orderId = orders->orders().first().id.value_or(QString());
    ASSERT_TRUE(tapped("aiTeamDailyOrderRow0"));
    ASSERT_TRUE(at(AITeamOrderDetailPageController::routeName));
    auto* detail = Get::tryFind<AITeamOrderDetailPageController>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(page->waitFor([&] { return detail->order().loaded && !detail->memberRelation().referralType.isEmpty(); }));
    page->settle();
    EXPECT_EQ(detail->orderId(), orderId);
    EXPECT_EQ(detail->memberRelation().referralType, "DIRECT") << "member 8100 is a direct referral";
    EXPECT_EQ(detail->memberLevel(), 2);
    EXPECT_EQ(page->text("aiTeamOrderUid"), "UID:8100");
}

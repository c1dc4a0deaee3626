// The team daily report, its distribution dialog and the daily order list against the sandbox in
// both themes, with their empty and failed states.
#include "common/base/error_zone.h"
#include "features/ai/controller/ai_asset_controller.h"
#include "features/ai/controller/ai_team_daily_order_list_controller.h"
#include "features/ai/controller/ai_team_order_detail_page_controller.h"
#include "features/ai/widgets/set_nink_name_dialog.h"
#include "features/ai/controller/team_share_invite_controller.h"
#include "features/ai/controller/team_daily_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "features/share/controller/invite_share_actions.h"

#include "common/constant/router_name.h"
#include "common/theme/app_theme_data.h"
#include "common/models/authorize_token.h"
#include "common/network/api_client.h"
#include "common/network/network_fixture_test.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/ai/pages/ai_page_fixture_test.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_fixture.h"

#include <QFont>
#include <cmath>
#include <QQuickItem>

using test_tasks::await;

namespace {

class AiTeamPagesTest : public AiPageTest
{
protected:
    void SetUp() override
    {
        AiPageTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(signIn());
    }
};

} // namespace

TEST_P(AiTeamPagesTest, TheDailyReportShowsItsTabsAndDistribution)
{
    auto* c = new TeamDailyPageController();
    c->readArguments(QVariantMap());
    Get::put(c);
    ASSERT_TRUE(page().load(pages + "TeamDailyPage.qml"));
    ASSERT_TRUE(page().waitFor([c] { return c->loadState() == 1 && c->userCount() > 0 && !c->distributionList().isEmpty()
                                         && !c->newTopUserList().isEmpty(); }, 8000));
    page().settle();
    EXPECT_EQ(page().text("teamDailyProfitCardAmount"), "18.40");
    EXPECT_EQ(page().text("teamDailyPerformanceCardAmount"), "12.5K");
    EXPECT_EQ(page().text("teamDailyProfitCardChange"), "-3.2%");
    const AppColors* colours = AppThemeData::instance().currentColors();
    const auto picture = [this](const QString& name) { return page().item(name)->property("source").toString(); };
    const auto tint = [this](QQuickItem* item) { return item->property("tint").value<QColor>(); };
    // A fall points down in the fall colour, a rise up in the rise colour.
    EXPECT_TRUE(picture("teamDailyProfitCardArrow").endsWith("arrow_up_small_down.svg"));
    EXPECT_EQ(tint(page().item("teamDailyProfitCardArrow")), colours->negative());
    EXPECT_TRUE(picture("teamDailyPerformanceCardArrow").endsWith("arrow_up_small_up.svg"));
    EXPECT_EQ(tint(page().item("teamDailyPerformanceCardArrow")), colours->positive());
    ASSERT_TRUE(page().item("teamDailyTopUid"));
    EXPECT_TRUE(page().item("teamDailyTopUid")->findChild<QQuickItem*>("exImage_icon_ai_copy_12"));
    EXPECT_EQ(page().item("teamDailyShareNow")->findChild<QQuickItem*>("xTextButtonBackground")->property("color").value<QColor>(),
              colours->btnPrimary());
    page().screenshot(shotName("team_daily_new"));
    c->setTabIndex(2);
    page().settle();
    ASSERT_TRUE(page().item("teamDailyLoadMore")->isVisible());
    {
        // Each level change reads old level, arrow, new level, all in the colour of its direction.
        const QVariantList rows = c->property("userRows").toList();
        ASSERT_FALSE(rows.isEmpty());
        QQuickItem* row = page().item("teamDailyUser0");
        QQuickItem* arrow = row->findChild<QQuickItem*>("teamDailyUserArrow");
        ASSERT_TRUE(arrow);
        EXPECT_TRUE(arrow->property("source").toString().endsWith("icon_ai_team_daily_right.svg"));
        EXPECT_EQ(tint(arrow), rows.first().toMap().value("up").toBool() ? colours->positive() : colours->negative());
        EXPECT_TRUE(row->findChild<QQuickItem*>("teamDailyUserUid"));
        // The level cards mark their icon with the way the level went.
        EXPECT_TRUE(picture("teamDailyLevelMark0").endsWith("icon_ai_team_daily_level_up.svg"));
        EXPECT_EQ(tint(page().item("teamDailyLevelMark0")), colours->positive());
        EXPECT_TRUE(picture("teamDailyLevelMark1").endsWith("icon_ai_team_daily_level_down.svg"));
        EXPECT_EQ(tint(page().item("teamDailyLevelMark1")), colours->negative());
    }
    page().screenshot(shotName("team_daily_users"));
    {
        // Past the header the tab bar stays at the top.
        auto* scroll = page().find<QQuickItem>("teamDailyScroll");
        QQuickItem* tabs = page().item("teamDailyTabs");
        scroll->setProperty("contentY", tabs->mapToItem(scroll->property("contentItem").value<QQuickItem*>(), QPointF()).y() + 60);
        page().settle();
        EXPECT_TRUE(page().item("teamDailyPinnedBar")->isVisible());
        page().screenshot(shotName("team_daily_pinned"));
        // Each tab keeps its own place under the pinned bar.
        const double kept = scroll->property("contentY").toDouble();
        const int shown = c->tabIndex();
        c->setTabIndex(shown == 0 ? 1 : 0);
        page().settle();
        EXPECT_LT(scroll->property("contentY").toDouble(), kept) << "the other tab starts at its top";
        c->setTabIndex(shown);
        // The place comes back once the tab's content is laid out again.
        EXPECT_TRUE(page().waitFor([&] { return std::abs(scroll->property("contentY").toDouble() - kept) < 1; }))
            << scroll->property("contentY").toDouble() << " for " << kept;
        scroll->setProperty("contentY", 0);
        page().settle();
    }

    // The page's controller goes with the page: the dialog gets one of its own.
    auto* d = Get::put(new TeamDailyPageController(), QStringLiteral("dialog"));
    await(d->newOrdersDistribution());
    ASSERT_FALSE(d->distributionList().isEmpty());
    ASSERT_TRUE(page().load(widgets + "VevozTeamDailyPerformanceDistributionDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(d)}}));
    page().settle();
    const QString first = page().text("teamDailyDistributionCentre");
    d->selectDistribution(1);
    page().settle();
    EXPECT_NE(page().text("teamDailyDistributionCentre"), first);
    page().screenshot(shotName("team_daily_distribution"));
}

TEST_P(AiTeamPagesTest, TheDailyReportOfAFailedSummaryIsEmpty)
{
    sandbox.server().injectHttpFault(AiRepository::teamYestRptInfoPath, SandboxHttpFault::withStatus(500));
    auto* c = new TeamDailyPageController();
    c->readArguments(QVariantMap());
    Get::put(c);
    ASSERT_TRUE(page().load(pages + "TeamDailyPage.qml"));
    ASSERT_TRUE(page().waitFor([c] { return c->loadState() == 2; }, 8000));
    page().settle();
    page().screenshot(shotName("team_daily_failed"));
}

TEST_P(AiTeamPagesTest, TheOrderListShowsRowsAndItsEmptyState)
{
    auto* c = new AITeamDailyOrderListPageController();
    c->readArguments(QVariantMap{{"isAddOrder", true}, {"time", QDateTime(QDate(2026, 3, 1), QTime(12, 0)).toMSecsSinceEpoch()}});
    Get::put(c);
    ASSERT_TRUE(page().load(pages + "AITeamDailyOrderListPage.qml"));
    ASSERT_TRUE(page().waitFor([c] { return c->count() == 20; }, 8000));
    page().settle();
    EXPECT_TRUE(page().item("aiTeamDailyOrderRow0")->isVisible());
    {
        // The amount alone is the accent; the UID reads after a full-width colon.
        const QVariantMap first = c->property("rows").toList().first().toMap();
        QStringList values;
        QList<QColor> colours;
        for (QObject* v : page().findAll("aiTeamDailyOrderValue")) {
            values << v->property("text").toString();
            colours << v->property("color").value<QColor>();
        }
        ASSERT_GE(values.size(), 2);
        EXPECT_EQ(values.at(0), first.value("amount").toString());
        EXPECT_EQ(colours.at(0), QColor(0xFF00ADCB));
        EXPECT_EQ(values.at(1), QStringLiteral(u"UID\uFF1A") + first.value("uid").toString());
    }
    page().screenshot(shotName("team_daily_orders"));
    c->search(QStringLiteral("999999999999"));
    ASSERT_TRUE(page().waitFor([c] { return c->count() == 0; }, 8000));
    page().settle();
    EXPECT_TRUE(page().item("aiTeamDailyOrderEmpty")->isVisible());
    page().screenshot(shotName("team_daily_orders_empty"));
}

TEST_P(AiTeamPagesTest, TheTipsDialogShowsYesterdaysEarnings)
{
    ASSERT_TRUE(page().load(widgets + "VevozTeamDailyTipsDialog.qml", {{"amount", "1,234.56"}}));
    page().settle();
    EXPECT_EQ(page().text("teamDailyTipsAmount"), "$1,234.56");
    page().screenshot(shotName("team_daily_tips"));
}

TEST_P(AiTeamPagesTest, TheAiTabsTeamPageShowsLevelPerformanceAndBothLists)
{
    ASSERT_TRUE(page().load(pages + "AIAssetTab.qml"));
    AIAssetController* ai = Get::tryFind<AIAssetController>();
    ASSERT_NE(ai, nullptr);
    page().tap("aiAssetTab_2");
    ASSERT_TRUE(page().waitFor([ai] { return ai->teamMemberRows().size() == 10 && ai->myTeamProfitInfo() && ai->hasBalances()
                                          && !ai->teamPerformanceInfo().isEmpty() && !ai->nextVipConfig().isEmpty()
                                          && ai->teamOrderRows().size() == 10; }, 8000));
    page().settle();
    EXPECT_EQ(page().text("aiTeamGreeting"), "Dear SVIP2 user") << "the level the team-level pages give";
    EXPECT_EQ(page().text("aiTeamTab0"), "Members(320)");
    EXPECT_TRUE(page().item("aiTeamSvipStrip")->isVisible()) << "an SVIP level shows the reward pool";
    EXPECT_EQ(page().text("aiTeamSvipAmount"), ai->edgePoolAmountText() + " USDQ") << "the pool's amount as it came, then the unit";
    EXPECT_GT(page().item("gradientProgressFill")->width(), 0);
    EXPECT_TRUE(page().item("aiTeamMembersMore")->isVisible()) << "a full page offers more";
    page().screenshot(shotName("ai_team_page"));

    page().tap("aiTeamCardSwitch1");
    page().settle();
    EXPECT_TRUE(page().item("aiTeamIncomeView")->isVisible());
    page().screenshot(shotName("ai_team_page_income"));

    ai->setHideAssetAmount(true);
    page().settle();
    EXPECT_EQ(page().text("aiTeamHeadline"), "******");
    EXPECT_NE(page().text("aiTeamProgressCurrent"), "******") << "the level card's figures stay";
    ai->setHideAssetAmount(false);

    // The lists sit below the tab's header and banner: bring their tabs into view.
    auto* flick = page().item("aiAssetFlick");
    const qreal tabsY = page().item("aiTeamTab1")->mapToScene({0, 0}).y();
    flick->setProperty("contentY", flick->property("contentY").toReal() + tabsY - 300);
    page().settle();
    page().tap("aiTeamTab1");
    page().settle();
    EXPECT_TRUE(page().item("aiTeamOrder0")->isVisible());
    page().screenshot(shotName("ai_team_page_orders"));

    // A member found by search takes a remark, and the card shows it after the reload.
    page().tap("aiTeamTab0");
    page().settle();
    EXPECT_TRUE(page().item("aiTeamMember0")->isVisible());
    const qreal tabsY0 = page().item("aiTeamTab0")->mapToScene({0, 0}).y();
    flick->setProperty("contentY", flick->property("contentY").toReal() + tabsY0 - 100);
    page().settle();
    // The card's three figures stand ends apart, each title whole.
    for (const char* name : {"aiTeamMemberFigure0", "aiTeamMemberFigure1", "aiTeamMemberFigure2"})
        for (QQuickItem* text : page().item(name)->childItems())
            EXPECT_FALSE(text->property("truncated").toBool()) << name << " " << text->property("text").toString().toStdString();
    EXPECT_NEAR(page().item("aiTeamMemberFigure2")->x() + page().item("aiTeamMemberFigure2")->width(),
                page().item("aiTeamMemberFigures")->width(), 0.5);
    page().screenshot(shotName("ai_team_page_members"));

    // The member filter: a "Filter" sheet that holds the SVIP levels too, Confirm inside it.
    ai->openTeamFilter();
    ASSERT_TRUE(page().waitFor([] { return Router::instance().isBottomSheetOpen(); }, 8000));
    {
        const RoutePage opened = Router::instance().stack().last().page;
        PageHarness sheet;
        ASSERT_TRUE(sheet.load(opened.component, opened.properties));
        sheet.settle();
        EXPECT_EQ(sheet.text("bottomDialogTitle"), "Filter");
        QQuickItem* frame = sheet.item("bottomDialogFrame");
        QQuickItem* buttons = sheet.item("memberSelectButtons");
        ASSERT_TRUE(frame && buttons);
        const QRectF inSheet = buttons->mapRectToItem(frame, QRectF(0, 0, buttons->width(), buttons->height()));
        EXPECT_TRUE(QRectF(0, 0, frame->width(), frame->height()).contains(inSheet)) << "Reset and Confirm stay on the sheet";
        sheet.screenshot(shotName("ai_team_member_filter"));
    }
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page().waitFor([] { return !Router::instance().isBottomSheetOpen(); }, 8000));
    flick->setProperty("contentY", flick->property("contentY").toReal() - tabsY0 + 100);
    page().settle();
    page().typeText("searchBoxFieldInput", QStringLiteral("8105"));
    ASSERT_TRUE(page().waitFor([ai] { return ai->memberTotal() == "1" && ai->teamMemberRows().size() == 1; }, 8000));
    page().settle();
    ai->editMemberRemark(0);
    ASSERT_TRUE(page().waitFor([] { return Get::tryFind<SetNinkNameDialogController>() != nullptr; }, 8000));
    Get::find<SetNinkNameDialogController>()->setText(QStringLiteral("Gym buddy"));
    Get::find<SetNinkNameDialogController>()->changeUserParentFather();
    ASSERT_TRUE(page().waitFor([ai] { return ai->teamMemberRows().size() == 1 && ai->teamMemberRows().first().toMap().value("name") == "Gym buddy"; }, 8000));
    page().settle();
    EXPECT_EQ(page().text("aiTeamMemberName"), "Gym buddy");

    // A search with no member: no card and no footer.
    ai->searchTeam(QStringLiteral("nobody-at-all"));
    ASSERT_TRUE(page().waitFor([ai] { return ai->teamMemberRows().isEmpty() && ai->memberTotal() == "0"; }, 8000));
    page().settle();
    EXPECT_FALSE(page().item("aiTeamMembersMore")->isVisible());
    page().screenshot(shotName("ai_team_page_no_members"));
}

TEST_P(AiTeamPagesTest, TheSecondLayoutTheOrderDetailAndTheRemarkSheet)
{
    ASSERT_TRUE(page().load(pages + "AiAssetTeamNewPage.qml"));
    auto* own = Get::tryFind<AIAssetController>(AIAssetController::teamTag);
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(page().waitFor([own] { return own->teamMemberRows().size() == 10; }, 8000));
    page().settle();
    EXPECT_EQ(Get::tryFind<AIAssetController>(), nullptr) << "the tab's own controller is not made";
    page().screenshot(shotName("ai_team_new_page"));
    QQuickItem* searchField = page().item("aiTeamSearch")->property("focusNode").value<QQuickItem*>();
    ASSERT_NE(searchField, nullptr);
    searchField->forceActiveFocus();
    EXPECT_TRUE(page().waitFor([own] { return own->searchHasFocus(); }, 3000)) << "the search field's focus is mirrored";
    searchField->setFocus(false);
    EXPECT_TRUE(page().waitFor([own] { return !own->searchHasFocus(); }, 3000));

    auto* list = Get::put(new AITeamDailyOrderListPageController());
    list->readArguments(QVariantMap{{"isAddOrder", true}, {"time", QDateTime(QDate(2026, 3, 1), QTime(12, 0)).toMSecsSinceEpoch()}});
    AppErrorZone::run(list->newOrdersDetail());
    ASSERT_TRUE(page().waitFor([list] { return list->count() > 0; }, 8000));
    auto* c = new AITeamOrderDetailPageController();
    c->readArguments(QVariantMap{{"mDetail", list->orders().first().toJson()}});
    Get::put(c);
    ASSERT_TRUE(page().load(pages + "AITeamOrderDetailPage.qml"));
    ASSERT_TRUE(page().waitFor([c] { return c->order().loaded && !c->memberRelation().referralType.isEmpty(); }, 8000));
    page().settle();
    EXPECT_TRUE(page().item("aiTeamOrderReferral")->isVisible());
    EXPECT_EQ(page().text("aiTeamOrderUid"), "UID:" + c->userIdText());
    EXPECT_EQ(page().item("aiTeamOrderReinvest")->property("valueColor").value<QColor>(), QColor(0xFF407FF9)) << "the reinvest state in blue";
    page().screenshot(shotName("ai_team_order_detail"));

    // Copying the UID shows the team's toast: the tick over its text, inside the card.
    {
        OverlayHost& overlay = OverlayHost::instance();
        const int before = overlay.count();
        page().tap("aiTeamOrderCopyUid");
        ASSERT_EQ(overlay.count(), before + 1);
        const QModelIndex last = overlay.index(overlay.count() - 1);
        const QUrl toastUrl = overlay.data(last, OverlayHost::EntryUrlRole).toUrl();
        const QVariantMap toastProps = overlay.data(last, OverlayHost::EntryPropertiesRole).toMap();
        overlay.clear();
        PageHarness toast;
        toast.setWindowColor(QColor(0, 0, 0, 90));
        ASSERT_TRUE(toast.load(toastUrl, toastProps));
        toast.settle();
        QQuickItem* card = toast.item("myCustomToastCard");
        QQuickItem* content = toast.item("teamCopiedToast");
        const QRectF inCard = content->mapRectToItem(card, QRectF(0, 0, content->width(), content->height()));
        EXPECT_TRUE(QRectF(0, 0, card->width(), card->height()).contains(inCard)) << "the text stays on the card";
        toast.screenshot(shotName("ai_team_uid_copied_toast"));
    }

    int saves = 0;
    auto* remark = new SetNinkNameDialogController([&saves](QString) { ++saves; }, 8100);
    Get::put(remark);
    ASSERT_TRUE(page().load(widgets + "SetNinkNameDialog.qml", {{"ctrl", QVariant::fromValue<QObject*>(remark)}}));
    page().settle();
    page().screenshot(shotName("ai_team_remark_sheet"));
    {
        // A second Confirm before the first answer sends the remark again.
        const qsizetype before = sandbox.server().requests(AiRepository::updateNickPath).size();
        remark->setText(QStringLiteral("twice"));
        page().tap("setNinkNameSave");
        page().tap("setNinkNameSave");
        ASSERT_TRUE(page().waitFor([&] { return saves == 2; }, 8000));
        EXPECT_EQ(sandbox.server().requests(AiRepository::updateNickPath).size(), before + 2);
    }

    // An order the back end does not know (the sheet has closed the first detail and its controller):
    // the empty block, the member line still there.
    auto* unknown = new AITeamOrderDetailPageController();
    unknown->readArguments(QVariantMap{{"mDetail", QJsonObject{{"id", "1"}, {"userId", 1}, {"userName", "ghost"}}}});
    Get::put(unknown);
    ASSERT_TRUE(page().load(pages + "AITeamOrderDetailPage.qml"));
    ASSERT_TRUE(page().waitFor([this] {
        return !sandbox.server().requests(AiRepository::memberRelationPath).isEmpty()
               && sandbox.server().requests(AiRepository::memberRelationPath).last().query.queryItemValue("userId") == "1"
               && !LoadingState::instance().visible();
    }, 8000));
    page().settle();
    EXPECT_EQ(page().text("aiTeamOrderProduct"), "--");
    EXPECT_FALSE(page().item("aiTeamOrderReferral")->isVisible());
    page().screenshot(shotName("ai_team_order_detail_failed"));
}

TEST_P(AiTeamPagesTest, TheInviteSheetsShowTheirPostersWithTheUsersInvitation)
{
    ScopedLocale locale; // the back end's posters carry their texts per language
    ASSERT_TRUE(page().load(widgets + "share/AiTeamInviteBottomDialog.qml"));
    auto* team = Get::tryFind<TeamShareInviteController>();
    ASSERT_NE(team, nullptr);
    ASSERT_TRUE(page().waitFor([team] { return team->banners().size() == 3 && !team->inviteCode().isEmpty(); }, 8000));
    page().settle();
    EXPECT_EQ(team->posterKey(), team->banners().first().globalKey) << "before any swipe the first poster is captured";
    // The panel stands across the whole bottom edge; the figure is extra bold.
    const auto spansTheSheet = [&](const char* sheet) {
        QQuickItem* panel = page().item("shareSheetPanel");
        EXPECT_EQ(panel->x(), 0) << sheet;
        EXPECT_EQ(panel->width(), page().item(sheet)->width()) << sheet;
    };
    spansTheSheet("aiTeamShareInviteBottomDialog");
    EXPECT_EQ(page().item("aiTeamPosterFigure")->property("font").value<QFont>().weight(), QFont::ExtraBold);
    page().screenshot(shotName("ai_team_invite_sheet"));
    page().find<QQuickItem>("aiTeamCarousel")->setProperty("currentIndex", 2);
    ASSERT_TRUE(page().waitFor([team] { return team->posterKey() == team->banners().at(2).globalKey; }, 8000));
    EXPECT_EQ(team->property("dotController").toInt(), 2) << "the dots follow the page shown";
    page().settle();
    const QImage third = QImage::fromData(await(InviteShareActions::capture(team->posterKey())), "PNG");
    ASSERT_FALSE(third.isNull());
    const QQuickItem* poster = PosterBoundary::find(team->posterKey());
    ASSERT_NE(poster, nullptr);
    EXPECT_EQ(third.width(), qRound(poster->width() * 3)) << "three pixels a point";

    ASSERT_TRUE(page().load(widgets + "share/AiShareInviteBottomDialog.qml"));
    auto* ai = Get::tryFind<ShareInviteController>();
    ASSERT_NE(ai, nullptr);
    ASSERT_TRUE(page().waitFor([ai] { return !ai->banners().isEmpty() && !ai->inviteCode().isEmpty(); }, 8000));
    page().settle();
    EXPECT_TRUE(page().item("aiInvitePoster_0")->isVisible());
    spansTheSheet("aiInviteShareInviteBottomDialog");
    page().screenshot(shotName("ai_invite_sheet"));
}

INSTANTIATE_PAGE_THEMES(AiTeamPagesTest);

// The invite screens in the app's navigator against the sandbox, in both themes: the older hub
// with its tabs and claims, the code list and its sheets, the reward list with its filter, the
// invite page, and the poster sheets signed in and out.
#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/service/url_router_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/invite/controller/invite_code_list_controller.h"
#include "features/invite/controller/invite_page_controller.h"
#include "features/invite/controller/invite_poster_controllers.h"
#include "features/invite/controller/invite_poster_sheets.h"
#include "features/invite/controller/reward_detail_page_controller.h"
#include "features/invite/invite_test_support.h"
#include "features/share/controller/invite_share_actions.h"
#include "platform/core/app_paths.h"
#include "platform/decimal/decimal.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/vendors/share/share_sheet.h"
#include "platform/vendors/share/social_share.h"
#include "sandbox/src/invite/sandbox_invite_rebate.h"
#include "tests/support/page_harness.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QJSEngine>
#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopeGuard>

namespace {

// Common ground of the themed tests and the two fixtures that run without a theme parameter. The
// helpers find items by object name, look inside one card where a name recurs on each card, and
// send real mouse events to the window.
class InvitePagesBase : public InviteNavigatorTest
{
protected:
    // Clicks the middle of an item the caller already holds, such as a child of one particular
    // card. The centre is mapped to scene coordinates because the mouse event goes to the window
    // and not to the item.
    void tapItem(QQuickItem* item)
    {
        // An ASSERT in a void helper leaves only the helper: a null item is recorded as a failure,
        // but the calling test runs on to its next line.
        ASSERT_NE(item, nullptr);
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(page->window(), Qt::LeftButton, {}, c.toPoint());
    }
    /// The claim text of a reward card shown.
    QString claimTextOf(const QString& card)
    {
        // The card is looked up anew on each call, so a poll can use this while the list is
        // rebuilding. A card that is not shown, or has no claim text, gives an empty string, which
        // equals neither "Claim" nor "Claimed".
        QQuickItem* item = shown(card);
        auto* text = item ? item->findChild<QQuickItem*>("rewardClaimText") : nullptr;
        return text ? text->property("text").toString() : QString();
    }
    /// Taps a filter chip until it shows itself selected (the sheet may still be sliding in).
    bool chooseChip(const QString& chip)
    {
        // Up to three taps, each followed by a wait of at most 500 ms for the selected state. The
        // first tap that takes effect ends the loop, so a chip already selected is not tapped
        // again.
        for (int i = 0; i < 3; ++i) {
            tapShown(chip);
            if (page->waitFor([&] { return shown(chip) && shown(chip)->property("selected").toBool(); }, 500))
                return true;
        }
        return false;
    }
};

// Each TEST_P below runs once per theme; the parameter reaches the harness through theme(), and a
// test may also read it itself where an expected colour depends on the theme.
class InvitePagesTest : public InvitePagesBase, public ::testing::WithParamInterface<PageTheme>
{
protected:
    PageTheme theme() const override { return GetParam(); }
};

TEST_P(InvitePagesTest, OlderHubClaimsFromTheRewardTabAndShowsEachTab)
{
    signInDemo();
    openRoute("/home/invitePageOld", {{"tab", "2"}});
    auto* hub = InvitePageController::find();
    ASSERT_NE(hub, nullptr);
    // The list and the pending count are both waited for, since the figures noted below are the
    // starting point for the checks after the claim. Reading them earlier could catch them before
    // they are loaded.
    ASSERT_TRUE(page->waitFor([&] { return hub->rewardList().size() == 10 && hub->notReceivedCount() > 0; }));
    ASSERT_TRUE(page->waitFor([&] { return page->find<QQuickItem>("invitePageOldList")->property("contentY").toDouble() > 600; }))
        << "the tab parameter scrolls down to the tabs";
    ASSERT_TRUE(page->waitFor([&] { return shown("inviteRewardItem_1") != nullptr; }));
    page->screenshot(shot("invite_old_rewards"));

    // Both values are noted before the claim and compared after it. With 23 pending, for example,
    // the test later expects exactly 22 and a total that differs from this one.
    const int pending = hub->notReceivedCount();
    const QString total = hub->commission().rewardAll;
    // The card must start unclaimed; otherwise the later "Claimed" checks would pass without the
    // tap having done anything.
    ASSERT_FALSE(hub->rewardList().at(1).hasClaimed());
    QQuickItem* badge = shown("inviteRewardItem_1")->findChild<QQuickItem*>("rewardClaimBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->findChild<QQuickItem*>("rewardClaimText")->property("text"), "Claim");
    const QPointF c = badge->mapToScene(QPointF(badge->width() / 2, badge->height() / 2));
    QTest::mouseClick(page->window(), Qt::LeftButton, {}, c.toPoint());
    // The effects are awaited one after another: the item in the controller, then the text on the
    // card, then the count and the total. The card is fetched again in each poll because its
    // delegate may have been replaced.
    ASSERT_TRUE(page->waitFor([&] { return hub->rewardList().at(1).hasClaimed(); }));
    ASSERT_TRUE(page->waitFor([&] {
        QQuickItem* card = shown("inviteRewardItem_1");
        return card && card->findChild<QQuickItem*>("rewardClaimText")->property("text") == "Claimed";
    }));
    ASSERT_TRUE(page->waitFor([&] { return hub->notReceivedCount() == pending - 1 && hub->commission().rewardAll != total; }));

    // The list was scrolled down to the tabs, so it goes back to the top before the overview is
    // shown and photographed.
    page->find<QQuickItem>("invitePageOldList")->setProperty("contentY", 0);
    hub->changeTab(0);
    ASSERT_TRUE(page->waitFor([&] { return shown("inviteInformationTab") != nullptr; }));
    page->screenshot(shot("invite_old_overview"));
    // The gradient bars round their top corners only: the fill runs on under the clipped bottom.
    const auto roundedAtTopOnly = [&](const char* bar) {
        QQuickItem* outer = shown(bar);
        ASSERT_TRUE(outer) << bar;
        EXPECT_TRUE(outer->clip()) << bar;
        // The first child has to be the fill, exactly 8 higher than the bar that clips it. A bar
        // of height 40 needs a fill of 48, so the lower rounded corners fall outside the clip and
        // the bottom edge looks straight.
        EXPECT_DOUBLE_EQ(outer->childItems().value(0)->height(), outer->height() + 8) << bar;
    };
    roundedAtTopOnly("inviteCountsBar");
    hub->changeTab(1);
    ASSERT_TRUE(page->waitFor([&] { return page->findAll("inviteRecordItem").size() == 3; }));
    auto* hubList = page->find<QQuickItem>("invitePageOldList");
    // Scrolls to 700, or to the end if the content is too short for that. With a content height of
    // 1200 and a view of 700 the end is 500, and min(700, 500) keeps the list from being pushed
    // past it.
    hubList->setProperty("contentY", std::min(700.0, hubList->property("contentHeight").toDouble() - hubList->height()));
    ASSERT_TRUE(page->waitFor([&] { return shown("inviteRecordTab") != nullptr; }));
    page->screenshot(shot("invite_old_records"));
    // The record cells' labels wrap rather than lose their end.
    for (QObject* o : page->findAll("unitLabel")) {
        auto* label = qobject_cast<QQuickItem*>(o);
        // The search by name also returns labels that are not visible; only those on screen are
        // judged.
        if (label->isVisible()) {
            EXPECT_FALSE(label->property("truncated").toBool()) << label->property("text").toString().toStdString();
        }
    }
    roundedAtTopOnly("inviteTabHeaderBar");
}

// The steps build on each other. The account starts with three codes, the new one lands at index
// 3, and the later default and remark steps address codes by index, so the order of the list
// matters all the way through.
TEST_P(InvitePagesTest, SettingsAddsACodeSetsItDefaultAndEditsARemark)
{
    signInDemo();
    openRoute("/home/invitePageOld");
    tapShown("inviteSettings");
    ASSERT_TRUE(at("/home/inviteSettingPage"));
    InviteCodeListController* list = nullptr;
    // The controller is looked up inside the poll because it may not be registered yet when the
    // route is first reported. It stays null if it never appears, and the failure message then
    // prints -1 in place of a count.
    ASSERT_TRUE(page->waitFor([&] {
        list = InviteCodeListController::find();
        return list && list->itemCount() == 3 && shown("inviteCodeItem_2");
    })) << (list ? list->itemCount() : -1) << " " << page->findAll("inviteCodeItem_2").size() << " "
        << page->findAll("pagingRow_2").size();
    page->screenshot(shot("invite_code_list"));
    // The code tag is in the accent colour on its tint.
    EXPECT_EQ(shown("inviteCodeTagText")->property("color").value<QColor>(), QColor(0xFF00ADCB));
    // The alpha gets a tolerance because a colour stores its channels in integer steps, so 0.1
    // need not come back exactly.
    EXPECT_NEAR(shown("inviteCodeTag")->property("color").value<QColor>().alphaF(), 0.1, 0.01);
    // rgb() leaves out the real alpha on both sides, so this compares only the colour beneath the
    // tint; the line above has checked the transparency.
    EXPECT_EQ(shown("inviteCodeTag")->property("color").value<QColor>().rgb(), QColor(0xFF00ADCB).rgb());

    tapShown("bottomButton");
    ASSERT_TRUE(page->waitFor([&] { return shown("addInviteCodeBottomDialog") != nullptr; }));
    idle();
    // The three codes already in the list count against the limit of 20, which leaves 20 - 3 = 17.
    EXPECT_EQ(textOf("remainingCount"), "Remaining Invitations Available: 17/20");
    page->typeText("friendShareInput", "25");
    page->screenshot(shot("invite_add_code"));
    tapShown("defaultCheckbox");
    tapShown("addCodeSave");
    ASSERT_TRUE(page->waitFor([&] { return list->itemCount() == 4; }));
    // The field takes the friend's share in percent, while the request carries the owner's own
    // share as a fraction: 25 typed gives (100 - 25) / 100 = 0.75.
    EXPECT_DOUBLE_EQ(sent("/v1/invite/invite-code").last().json()["selfCommissionRate"].toDouble(), 0.75);
    // The default box was ticked before saving, so the new code must come back as the default. A
    // flag that is not set counts as false and fails here.
    EXPECT_TRUE(list->getItemAt(3)->isDefault.value_or(false));
    {
        // Scrolled to its end, the last card's copy and edit icons sit clear of the pinned button.
        auto* codes = page->find<QQuickItem>("pagingList");
        ASSERT_TRUE(page->waitFor([&] { return shown("inviteCodeItem_3") != nullptr; }));
        // The cards settle their wrapped links first; scroll to the end of what they then take.
        const auto end = [&] {
            // The content may start at an originY other than 0, so the end is measured from there.
            // With origin 0, content 900, margin 120 and a view of 700 the end is 320; with
            // content of only 400 it would be -180, and max() holds it at the origin.
            return std::max(codes->property("originY").toDouble(),
                            codes->property("originY").toDouble() + codes->property("contentHeight").toDouble()
                                + codes->property("bottomMargin").toDouble() - codes->height());
        };
        // Scrolling can create further cards and so change the content height, which moves the
        // end. The position is set, the page settles, and the loop stops only when a freshly
        // computed end equals the position, so the estimate has stopped changing.
        ASSERT_TRUE(page->waitFor([&] {
            codes->setProperty("contentY", end());
            idle();
            return codes->property("contentY").toDouble() == end();
        }));
        ASSERT_TRUE(page->waitForRest());
        // Set once more after the page has come to rest, in case the last layout pass moved the
        // end again.
        codes->setProperty("contentY", end());
        page->screenshot(shot("invite_code_list_end"));
        QQuickItem* button = page->find<QQuickItem>("addInviteCodeButton");
        // The button is pinned and does not scroll with the list, so both are compared in scene
        // coordinates. The lower edge of each icon may touch the button's top edge but not pass
        // it.
        const double buttonTop = button->mapToScene(QPointF(0, 0)).y();
        for (const char* icon : {"copyWidgetButton", "codeRemarkEdit"}) {
            QQuickItem* last = shown("inviteCodeItem_3")->findChild<QQuickItem*>(icon);
            ASSERT_NE(last, nullptr) << icon;
            EXPECT_LE(last->mapToScene(QPointF(0, last->height())).y(), buttonTop) << icon;
        }
        EXPECT_GE(codes->property("bottomMargin").toDouble(), 120.0);
        // Returns to originY and not to 0, since that is where the list's content really begins.
        codes->setProperty("contentY", codes->property("originY"));
    }

    list->requestSetAsDefault(0);
    // The item itself is tested before its flag, because changing the default may reload the list
    // and leave index 0 empty for a while.
    ASSERT_TRUE(page->waitFor([&] { return list->getItemAt(0) && list->getItemAt(0)->isDefault.value_or(false); }));
    list->openEditRemark(1);
    ASSERT_TRUE(page->waitFor([&] { return shown("editRemarkBottomDialog") != nullptr; }));
    idle();
    page->typeText("editRemarkInput", "Team A");
    page->screenshot(shot("invite_edit_remark"));
    tapShown("editRemarkConfirm");
    ASSERT_TRUE(page->waitFor([&] { return list->getItemAt(1) && list->getItemAt(1)->remark == "Team A"; }));
}

TEST_P(InvitePagesTest, RewardListFiltersPagesAndShowsEmpty)
{
    signInDemo();
    openRoute("/home/invitePageOld");
    // The reward list is opened on top of the hub, which gives the same stack as following the
    // hub's own link to it.
    openRoute("/home/inviteRewardDetailPage");
    auto* rewards = RewardDetailPageController::find();
    // The rewards and the filter's codes are two separate results. 20 is one full page, and the
    // code list is tested for presence before its size because it is not there until loaded.
    ASSERT_TRUE(page->waitFor([&] { return rewards->rewardCount() == 20 && rewards->codeFilter.list && rewards->codeFilter.list->size() == 4; }));
    page->screenshot(shot("invite_reward_list"));

    tapShown("rewardFilter");
    ASSERT_TRUE(page->waitFor([&] { return shown("inviteFilterBottomDialog") != nullptr; }));
    idle();
    ASSERT_TRUE(chooseChip("filterChip_0_0")); // Pending Claim
    // The chip's name is built from the entry's id and not from its position: an id of 57, for
    // instance, would make filterChip_1_57. An entry without an id gives -1.
    const qint64 codeId = rewards->codeFilter.list->at(2).id.value_or(-1);
    ASSERT_TRUE(chooseChip(QStringLiteral("filterChip_1_%1").arg(codeId)));
    page->screenshot(shot("invite_reward_filter"));
    tapShown("filterConfirm");
    // Waiting until no load is in flight matters here: the next line takes the last request sent
    // to this path as the filtered one.
    ASSERT_TRUE(page->waitFor([&] { return rewards->statusFilter.selectedId == 0 && rewards->loadsInFlight() == 0; }));
    const QString q = sent("/v1/invite/fund-retention-rebate/list").last().query.toString();
    EXPECT_TRUE(q.contains("status=0") && q.contains("inviteCode=" + rewards->codeFilter.selectedName.value_or(QString()))) << q.toStdString();
    // Calls the controller's paging directly; the demo round further down reaches it through the
    // list's refresher instead.
    rewards->onLoad();
    ASSERT_TRUE(page->waitFor([&] { return rewards->loadsInFlight() == 0; }));
    EXPECT_TRUE(sent("/v1/invite/fund-retention-rebate/list").last().query.toString().contains("fromId="));

    // Claimed rewards of the fund-retention kind under the unused code: none.
    rewards->statusFilter.selectedId = 1;
    for (const auto& item : *rewards->codeFilter.list)
        if (item.name == "RAVUX7ME") {
            // Id and name are set together. The chips are keyed by the id, while the query carries
            // the name as its inviteCode, so changing one alone would leave the two out of step.
            rewards->codeFilter.selectedId = item.id;
            rewards->codeFilter.selectedName = item.name;
        }
    // The selections were changed directly on the controller without going through the sheet.
    // Handing its own filters back applies them, and the wait below then needs both an empty list
    // and the empty widget on screen.
    rewards->applyFilters(rewards->filters());
    ASSERT_TRUE(page->waitFor([&] { return rewards->rewardCount() == 0 && shown("emptyInviteWidget") != nullptr; }));
    page->screenshot(shot("invite_reward_empty"));
}

// Several sheets are opened in turn, and they share object names such as shareAction_more. Each
// must therefore be closed and gone before the next one opens, or a lookup could find an item of
// the sheet before it.
TEST_P(InvitePagesTest, InvitePageCopiesAndPostersSaveAndShare)
{
    signInDemo();
    openRoute("/home/invitePage");
    auto* hub = InvitePageController::find();
    // The count and the code are both awaited before anything is read. The expected count comes
    // from the sandbox's own constant, so this test follows the demo data when it changes.
    ASSERT_TRUE(page->waitFor([&] { return hub->directInvitedCount() == QString::number(sandbox_invite::kDemoDirectInvitees) && !hub->inviteCode().isEmpty(); }));
    EXPECT_TRUE(page->text("inviteTitle").contains("MVT"));
    EXPECT_FALSE(page->text("inviteTitleLabel").contains("<a ")) << "MVT is coloured, not a link";
    EXPECT_TRUE(page->text("inviteTitleLabel").contains("color:#00adcb", Qt::CaseInsensitive)) << "in the teal accent, both themes";
    EXPECT_EQ(page->text("invitedCount"), QString::number(sandbox_invite::kDemoDirectInvitees));
    tapShown("inviteCodeCopy");
    EXPECT_EQ(await(Clipboard::instance().getText()).value_or(QString()), "RAVU8K2Q");
    page->screenshot(shot("invite_page"));
    {
        // The backdrop picture sits on the bottom edge of the layer stack; the button is 50 high, scaled.
        QQuickItem* backdrop = shown("invitePageBackdrop");
        ASSERT_NE(backdrop, nullptr);
        EXPECT_DOUBLE_EQ(backdrop->y() + backdrop->height(), backdrop->parentItem()->height());
        EXPECT_DOUBLE_EQ(backdrop->width(), backdrop->parentItem()->width());
        EXPECT_DOUBLE_EQ(shown("saveImageAlbum")->height(), ScreenUtil::instance().h(50));
    }
    // Its near-black label sits on light cyan in both themes.
    EXPECT_GT(shown("saveImageAlbum")->property("backgroundColor").value<QColor>().lightnessF(), 0.9);
    expectReadable({"saveImageAlbum"});

    // The page's own button opens the AI invite posters.
    tapShown("saveImageAlbum");
    // The name of the top route shows which sheet the button opened. The title is awaited
    // separately, and the general poster must not exist at all, since both sheets are about
    // sharing the invite.
    ASSERT_TRUE(page->waitFor([] { return Router::instance().top() && Router::instance().top()->name == "aiShareInviteBottomDialog"; }));
    ASSERT_TRUE(page->waitFor([&] { return shown("aiPosterTitle") != nullptr; }));
    EXPECT_FALSE(page->exists("generalPoster"));
    idle();
    Router::instance().closeDialog();
    ASSERT_TRUE(idle());
    // exists() also covers items that are no longer visible, so this waits until the sheet's items
    // are really destroyed and not merely closed.
    ASSERT_TRUE(page->waitFor([&] { return !page->exists("aiPosterTitle"); })) << "the AI sheet and its actions are gone";

    // The general poster sheet: Save into the gallery, More through the share sheet.
    AppErrorZone::run(ShareInviteBottomDialog::show());
    ASSERT_TRUE(page->waitFor([&] { return shown("generalPoster") != nullptr; }));
    // The poster can be on screen before the user's code has arrived, so the code line has a wait
    // of its own.
    ASSERT_TRUE(page->waitFor([&] { return textOf("posterCodeLine").contains("RAVU8K2Q"); })) << "the user's code on the poster";
    idle();
    page->screenshot(shot("invite_general_poster"));
    EXPECT_DOUBLE_EQ(shown("generalSharePanel")->property("bottomSpace").toDouble(), 50 + ScreenUtil::instance().bottomSafeInset())
        << "50 plus the bottom inset under the actions";
    EXPECT_EQ(shown("posterTagline")->property("color").value<QColor>(), QColor(0xFF808080u)) << "the fixed poster grey";
    tapShown("shareAction_save");
    // Saving is checked in two steps: first that the saver was called, then that a file arrived.
    // Asking for exactly one file relies on the gallery folder being empty when the test begins.
    ASSERT_TRUE(page->waitFor([&] { return !gallerySaver.callsOf("saveImage").isEmpty(); }));
    ASSERT_TRUE(page->waitFor([&] { return QDir(AppPaths::documents() + "/gallery").entryList(QDir::Files).size() == 1; }));
    tapShown("shareAction_more");
    // Each poll also moves the time on by 50 ms, so that delays between the tap and the system
    // sheet can run out.
    ASSERT_TRUE(page->waitFor([&] { advance(50); return !shareSheet.callsOf("shareFiles").isEmpty(); }));
    const QString file = shareSheet.callsOf("shareFiles").last().args["paths"].toArray().first().toString();
    EXPECT_TRUE(file.startsWith(AppPaths::temp())) << file.toStdString();
    // The name must be "share_", at least one digit and ".png" at the very end: /share_17.png
    // matches, while /share_.png and /share_17.jpg do not.
    EXPECT_TRUE(QRegularExpression("/share_\\d+\\.png$").match(file).hasMatch()) << file.toStdString();
    EXPECT_TRUE(page->waitFor([] { return !Router::instance().isDialogOpen(); })) << "the sheet closes before the system sheet opens";
    ASSERT_TRUE(idle());

    // The contract sheet: the third poster goes to the share sheet.
    AppErrorZone::run(ContractShareInviteBottomDialog::show());
    ASSERT_TRUE(page->waitFor([&] { return shown("contractPoster_0") != nullptr; }));
    auto* shownContract = Get::tryFind<ShareContractInviteController>();
    ASSERT_TRUE(page->waitFor([&] { return shownContract && !shownContract->inviteCode().isEmpty(); }));
    idle();
    page->screenshot(shot("invite_contract_poster"));
    {
        // 16 between the panel's header and the action cells.
        QQuickItem* header = shown("shareSheetClose")->parentItem();
        // The cell's position is expressed in the header's coordinates, so subtracting the
        // header's height leaves the gap between them. With a header 48 high and a cell starting
        // at 64, that is 64 - 48 = 16.
        EXPECT_DOUBLE_EQ(shown("shareAction_x")->mapToItem(header, QPointF()).y() - header->height(), 16);
    }
    auto* contract = Get::tryFind<ShareContractInviteController>();
    ASSERT_NE(contract, nullptr);
    // Setting the index stands in for a swipe; 2 is the third poster. The controller's posterKey
    // must follow before anything is shared, because it names the poster that is in view.
    page->find<QQuickItem>("contractCarousel")->setProperty("currentIndex", 2);
    ASSERT_TRUE(page->waitFor([&] { return contract->posterKey() == contract->banners().at(2).globalKey; }));
    tapShown("shareAction_telegram");
    ASSERT_TRUE(page->waitFor([&] { return !socialShare.callsOf("share").isEmpty(); }));
    EXPECT_EQ(socialShare.callsOf("share").last().args["link"].toString(), kBase + "?inviteCode=RAVU8K2Q");
    EXPECT_TRUE(Router::instance().isDialogOpen()) << "an app share leaves the sheet open";
    // The general sheet has already shared a file, so the calls are counted from here. With one
    // earlier call, the wait below ends at two.
    const qsizetype before = shareSheet.callsOf("shareFiles").size();
    tapShown("shareAction_more");
    ASSERT_TRUE(page->waitFor([&] { advance(50); return shareSheet.callsOf("shareFiles").size() == before + 1; }));
    Router::instance().closeDialog();
    ASSERT_TRUE(idle());

    AppErrorZone::run(ShareNodeBottomDialog::show());
    ASSERT_TRUE(page->waitFor([&] { return shown("nodePoster") && textOf("nodeName") == "Genesis Node"; }));
    idle();
    page->screenshot(shot("invite_node_poster"));
}

TEST_P(InvitePagesTest, PosterSheetsOfAGuest)
{
    // Registers what the sheets need without signing anyone in, so the whole test runs as a guest.
    demo_session::registerSignInServices();
    AppErrorZone::run(ContractShareInviteBottomDialog::show());
    ASSERT_TRUE(page->waitFor([&] { return shown("contractShareInviteBottomDialog") != nullptr; }));
    idle();
    EXPECT_EQ(shown("contractPoster_0"), nullptr) << "no posters for a guest";
    // fromRgba keeps the alpha byte, which the plain QColor constructor would replace by full
    // opacity. 0x99000000 is black at 153/255, or 60 %, and 0xEE333333 is a dark grey at 238/255,
    // about 93 %.
    EXPECT_EQ(shown("routeOverlayScrim")->property("color").value<QColor>(),
              QColor::fromRgba(GetParam() == PageTheme::Dark ? 0xEE333333 : 0x99000000)) << "the sheet's own veil";
    page->screenshot(shot("invite_contract_poster_guest"));
    tapShown("shareAction_save");
    // The debounce time passes before the check that nothing was saved; checking at once could
    // miss a call that comes late.
    advance(SnackBarState::debounceMs);
    EXPECT_TRUE(gallerySaver.callsOf("saveImage").isEmpty());
    Router::instance().closeDialog();
    ASSERT_TRUE(idle());

    AppErrorZone::run(ShareInviteBottomDialog::show());
    ASSERT_TRUE(page->waitFor([&] { return shown("generalPoster") != nullptr; }));
    idle();
    EXPECT_EQ(shown("posterCodeLine"), nullptr) << "no code line signed out";
    page->screenshot(shot("invite_general_poster_guest"));
    tapShown("shareAction_copy");
    // A guest's link keeps its inviteCode parameter but leaves the value empty; the comparison
    // covers the whole text.
    EXPECT_EQ(await(Clipboard::instance().getText()).value_or(QString()), kBase + "?inviteCode=");
    Router::instance().closeDialog();
    ASSERT_TRUE(idle());

    AppErrorZone::run(ShareNodeBottomDialog::show());
    ASSERT_TRUE(page->waitFor([&] { return shown("nodePoster") != nullptr; }));
    idle();
    page->screenshot(shot("invite_node_poster_guest"));
    Router::instance().closeDialog();
    ASSERT_TRUE(idle());

    // The spaces around the link are there on purpose. Copying must keep them, as the clipboard
    // check shows, while sharing as text must send the link trimmed.
    AppErrorZone::run(SimpleShareDialog::show(QStringLiteral("  https://www.ravu.test/en/account/register?inviteCode=ABC123  ")));
    ASSERT_TRUE(page->waitFor([&] { return shown("simpleShareDialog") != nullptr; }));
    idle();
    page->screenshot(shot("invite_simple_share"));
    // The panel's upper corners and the close icon scale with the screen.
    EXPECT_DOUBLE_EQ(shown("simpleSharePanel")->property("radius").toDouble(), ScreenUtil::instance().r(24));
    EXPECT_DOUBLE_EQ(shown("simpleShareCloseIcon")->width(), ScreenUtil::instance().w(24));
    tapShown("simpleShareCopy");
    EXPECT_EQ(await(Clipboard::instance().getText()).value_or(QString()), "  https://www.ravu.test/en/account/register?inviteCode=ABC123  ") << "the whole link";
    tapShown("simpleShare_more");
    advance(300);
    ASSERT_TRUE(page->waitFor([&] { return !shareSheet.callsOf("shareText").isEmpty(); }));
    EXPECT_EQ(shareSheet.callsOf("shareText").last().args["text"].toString(), "https://www.ravu.test/en/account/register?inviteCode=ABC123");
}

TEST_P(InvitePagesTest, FreshAccountHubIsEmptyAndExplainsItsFigures)
{
    signInFresh();
    openRoute("/home/invitePageOld", {{"tab", "2"}});
    auto* hub = InvitePageController::find();
    ASSERT_NE(hub, nullptr);
    // The code and the commission data are awaited together. The empty state asserted below then
    // belongs to an account whose figures have loaded and not to a page still waiting for them.
    ASSERT_TRUE(page->waitFor([&] { return !hub->inviteCode().isEmpty() && hub->commissionData().depositRewards.has_value(); }));
    ASSERT_TRUE(page->waitFor([&] { return page->find<QQuickItem>("invitePageOldList")->property("contentY").toDouble() > 600; }));
    ASSERT_TRUE(page->waitFor([&] { return shown("emptyInviteWidget") != nullptr; })) << "nothing to claim";
    expectReadable({"emptyInviteNow"});
    ASSERT_TRUE(page->waitFor([&] {
        auto* bar = page->find<QQuickItem>("inviteTabBar");
        auto* tab = shown("inviteTab_2");
        // A tab's x is measured in the bar's scrolled content, so it is held against contentX.
        // With contentX at 100 and a bar 300 wide, the tab has to lie between 100 and 400.
        const double x = bar->property("contentX").toDouble();
        return tab && tab->x() >= x && tab->x() + tab->width() <= x + bar->width();
    })) << "the chosen tab is wholly in view";
    QQuickItem* box = shown("inviteRateBox");
    QQuickItem* friendRate = shown("inviteeRate");
    // The right edge of the rate is mapped into the box and must leave 12 free. In a box 343 wide
    // it may reach 331 at most.
    EXPECT_LE(friendRate->mapToItem(box, QPointF(friendRate->width(), 0)).x(), box->width() - 12) << "both rates inside their box";
    // The rate labels are capped at 170 and the tab cells are 40 high, both scaled with the screen.
    EXPECT_DOUBLE_EQ(friendRate->property("maxWidth").toDouble(), ScreenUtil::instance().w(170));
    EXPECT_DOUBLE_EQ(shown("inviteTab_2")->height(), ScreenUtil::instance().h(40));
    EXPECT_EQ(shown("inviteRewardItem_0"), nullptr);
    page->screenshot(shot("invite_old_rewards_empty"));
    hub->changeTab(1);
    ASSERT_TRUE(page->waitFor([&] { return shown("inviteRecordTab") != nullptr; }));
    page->screenshot(shot("invite_old_records_fresh"));

    // "Claim Now" without rewards of its kind: the no-reward dialog; going away leaves no sheet.
    page->find<QQuickItem>("invitePageOldList")->setProperty("contentY", 0);
    ASSERT_TRUE(page->waitFor([&] { return shown("depositClaimNow") != nullptr; }));
    tapShown("depositClaimNow");
    ASSERT_TRUE(page->waitFor([&] { return shown("noRewardContent") != nullptr; }));
    EXPECT_EQ(Router::instance().currentRoute(), "/home/invitePageOld");
    idle();
    page->screenshot(shot("invite_no_reward"));
    Router::instance().closeDialog();
    ASSERT_TRUE(idle());
    // The time is moved on before the check so that a poster sheet opened with a delay would also
    // be caught.
    advance(SnackBarState::debounceMs);
    EXPECT_EQ(shown("generalPoster"), nullptr);

    // A rate's dotted label explains it.
    QQuickItem* rate = shown("selfRate");
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(rate->findChild<QQuickItem*>("tipsValue")->property("text").toString().endsWith('%'));
    tapItem(rate->findChild<QQuickItem*>("tipsLabelTap"));
    ASSERT_TRUE(page->waitFor([&] { return shown("tipsDialogContent") != nullptr; }));
    idle();
    EXPECT_FALSE(textOf("tipsDialogTip").isEmpty());
    EXPECT_EQ(textOf("okDialogTitle"), "My Rebate Ratio");
    // Finds a button's caption without knowing the name of its text item: the first visible
    // descendant with a text that is not empty. A button that is not shown has no children to
    // search, and the result is then empty.
    const auto buttonText = [&](const QString& button) {
        QQuickItem* b = shown(button);
        for (QQuickItem* c : b ? b->findChildren<QQuickItem*>() : QList<QQuickItem*>())
            if (c->isVisible() && !c->property("text").toString().isEmpty())
                return c->property("text").toString();
        return QString();
    };
    EXPECT_EQ(buttonText("okDialogCancel"), "Cancel");
    EXPECT_EQ(buttonText("okDialogOk"), "Confirm");
    page->screenshot(shot("invite_rate_tips"));
    Router::instance().closeDialog();
    ASSERT_TRUE(idle());

    // The bubble mode: the tip above a label lower than 48 on screen, one bubble at a time, gone after
    // its 3 s; a label near the top shows it below.
    QQuickItem* label = rate->findChild<QQuickItem*>("tipsLabel");
    EXPECT_EQ(rate->property("targetKey").value<QQuickItem*>(), label->parentItem()) << "the bubble measures the label's box";
    EXPECT_EQ(label->property("elide").toInt(), int(Qt::ElideRight)) << "a cut label ends in an ellipsis unless told";
    // The label has to follow the property both ways. It is set back to ElideRight so the bubble
    // checks below run with the usual setting.
    rate->setProperty("overflow", int(Qt::ElideNone));
    EXPECT_EQ(label->property("elide").toInt(), int(Qt::ElideNone));
    rate->setProperty("overflow", int(Qt::ElideRight));
    // Switches the same rate from the dialog to the bubble; its tip text stays as it was, and the
    // bubble is compared with it below.
    rate->setProperty("tipsType", 1);
    const QPointF top = label->mapToScene(QPointF(0, 0));
    // The bubble sits 48 above the label, so the label must start lower than that for this case. A
    // label at y 300 puts the bubble at 252. The position is read before the tap, as the reference
    // for both axes.
    ASSERT_GT(top.y(), 48);
    tapItem(rate->findChild<QQuickItem*>("tipsLabelTap"));
    ASSERT_TRUE(page->waitFor([&] { return shown("tipsBubble") != nullptr; }));
    tapItem(rate->findChild<QQuickItem*>("tipsLabelTap"));
    // The page settles before counting, so that a second bubble would have had time to appear.
    page->settle();
    EXPECT_EQ(page->findAll("tipsBubble").size(), 1) << "a second tap shows no second bubble";
    QQuickItem* bubble = shown("tipsBubble");
    EXPECT_EQ(bubble->findChild<QQuickItem*>("tipsBubbleText")->property("text").toString(), rate->property("tips").toString());
    EXPECT_DOUBLE_EQ(bubble->mapToScene(QPointF(0, 0)).y(), top.y() - 48);
    EXPECT_DOUBLE_EQ(bubble->mapToScene(QPointF(0, 0)).x(), top.x());
    EXPECT_DOUBLE_EQ(bubble->width(), 184);
    EXPECT_EQ(page->exists("tipsDialogContent"), false) << "the bubble, not the dialog";
    page->screenshot(shot("invite_rate_bubble"));
    // The flag has to clear as well as the bubble itself: the next tap must open a new bubble, and
    // while one is showing a tap opens none.
    ASSERT_TRUE(page->waitFor([&] { return !page->exists("tipsBubble") && !rate->property("isTipShowing").toBool(); }));

    auto* list = page->find<QQuickItem>("invitePageOldList");
    // Scrolls so that the label's top ends up at 20. With contentY 0 and the label at 300,
    // contentY becomes 280 and the label moves up to 20, which is within the 48 where the bubble
    // changes sides.
    list->setProperty("contentY", list->property("contentY").toDouble() + label->mapToScene(QPointF(0, 0)).y() - 20);
    ASSERT_TRUE(page->waitFor([&] { return label->mapToScene(QPointF(0, 0)).y() <= 48; }));
    const QPointF high = label->mapToScene(QPointF(0, 0));
    tapItem(rate->findChild<QQuickItem*>("tipsLabelTap"));
    ASSERT_TRUE(page->waitFor([&] { return shown("tipsBubble") != nullptr; }));
    // The distance is measured from the label's box and not from its text: a label at 20 in a box
    // 22 high puts the bubble at 20 + 22 + 10 = 52.
    EXPECT_DOUBLE_EQ(shown("tipsBubble")->mapToScene(QPointF(0, 0)).y(), high.y() + label->parentItem()->height() + 10) << "below the label";

    // A tap action of the caller runs instead of either.
    QObject probe;
    // The outer function takes the probe and returns the action that renames it. The changed
    // objectName is then visible from C++ as proof that the action ran.
    QJSValue action = page->engine().evaluate("(function (o) { return function () { o.objectName = 'tapped' } })")
                          .call({page->engine().newQObject(&probe)});
    // The probe lives on the stack and has no parent, so the engine would otherwise treat it as
    // its own and could delete it during garbage collection.
    QQmlEngine::setObjectOwnership(&probe, QQmlEngine::CppOwnership);
    rate->setProperty("tapAction", QVariant::fromValue(action));
    // The bubble from the step before must be gone first; only then do the checks at the end show
    // that this tap opened none.
    ASSERT_TRUE(page->waitFor([&] { return !page->exists("tipsBubble"); }));
    tapItem(rate->findChild<QQuickItem*>("tipsLabelTap"));
    ASSERT_TRUE(page->waitFor([&] { return probe.objectName() == "tapped"; }));
    page->settle();
    EXPECT_FALSE(page->exists("tipsBubble"));
    EXPECT_FALSE(page->exists("tipsDialogContent"));
}

// The hub screens give their type sizes in plain pixels: a wider phone does not enlarge them.
class InviteWideScreenTest : public InvitePagesBase
{
};

TEST_F(InviteWideScreenTest, HubScreensKeepTheirTypeSizes)
{
    ScreenUtil::instance().configure(430, 932);
    // The screen settings live in a singleton shared with other tests. The guard resets them even
    // when an ASSERT leaves this test early.
    const auto restore = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    // Makes sure the screen really scales text by more than a tenth. A size of 14 that wrongly
    // followed the scale would then exceed 15.4, far outside the 0.01 allowed below.
    ASSERT_GT(ScreenUtil::instance().scaleText(), 1.1);
    struct Size
    {
        const char* item;
        double pixels;
    };
    // Checks several items on one screen. A missing item ends only this call, so the remaining
    // sizes of that screen are skipped while the test goes on with the next screen.
    const auto expectSizes = [&](const char* screen, std::initializer_list<Size> sizes) {
        for (const Size& s : sizes) {
            QQuickItem* item = shown(QString::fromLatin1(s.item));
            ASSERT_NE(item, nullptr) << screen << ": " << s.item;
            EXPECT_NEAR(ScreenUtil::instance().fontPixels(item->property("font").value<QFont>()), s.pixels, 0.01) << screen << ": " << s.item;
        }
    };
    signInFresh();
    openRoute("/home/invitePage");
    expectSizes("invite page", {{"inviteTitleLabel", 30}, {"inviteDesc", 14}, {"invitedCount", 32}, {"inviteLinkValue", 14}});
    EXPECT_TRUE(page->text("inviteTitleLabel").contains("font-size:30")) << "the highlighted word too";
    EXPECT_DOUBLE_EQ(shown("saveImageAlbum")->height(), ScreenUtil::instance().h(50)) << "the one size given as scaled";
    Router::instance().back();

    openRoute("/home/invitePageOld");
    auto* hub = InvitePageController::find();
    ASSERT_TRUE(page->waitFor([&] { return hub && !hub->inviteCode().isEmpty(); }));
    expectSizes("older hub", {{"oldInviteCode", 24}, {"inviteTabLabel_0", 16}, {"inviteTabLabel_1", 14}, {"inviteesNum", 16}});
    // The fresh account has no rewards to receive, so this call leads to the no-reward dialog
    // whose type size is checked next.
    hub->goToReceiveReward(true);
    ASSERT_TRUE(page->waitFor([&] { return shown("noRewardHeading") != nullptr; }));
    expectSizes("no-reward dialog", {{"noRewardHeading", 14}});
    Router::instance().closeDialog();
    ASSERT_TRUE(idle());

    // The hub's own methods do the navigation here, as only the sizes on the screens reached are
    // of interest.
    hub->toInviteSetting();
    ASSERT_TRUE(at("/home/inviteSettingPage"));
    ASSERT_TRUE(page->waitFor([&] { return shown("codeText") != nullptr; }));
    expectSizes("code list", {{"codeText", 16}, {"codeRemark", 12}});
    Router::instance().back();
    ASSERT_TRUE(at("/home/invitePageOld"));

    hub->_goToRewardList();
    ASSERT_TRUE(at("/home/inviteRewardDetailPage"));
    expectSizes("reward list", {{"pendingCount", 14}, {"unitValue", 14}, {"unitLabel", 12}});
}

// The demo account's whole round: the hub from its link, claims (one refused), the reward list
// filtered and paged, a new code made default with a remark, a saved poster and a shared one.
class InviteHubRoundTest : public InvitePagesBase
{
};

TEST_F(InviteHubRoundTest, DemoAccountClaimsFiltersEditsCodesAndSharesPosters)
{
    signInDemo();
    // The lambda captures nothing and takes the link by value: a coroutine keeps its parameters in
    // its frame, whereas captures would be lost with the temporary lambda. The task is not
    // awaited; the route check that follows shows whether the link was handled.
    [](QString url) -> QCoro::Task<> { (void)co_await URLRouterService::find()->handle(url); }(
        QStringLiteral("ravuex://app.com/home/invitePageOld?tab=2"));
    ASSERT_TRUE(at("/home/invitePageOld"));
    auto* hub = InvitePageController::find();
    ASSERT_NE(hub, nullptr);
    // The "tab=2" in the link's query must arrive as the index of the chosen tab.
    EXPECT_EQ(hub->tabIndex(), 2);
    ASSERT_TRUE(page->waitFor([&] { return hub->rewardList().size() == 10 && hub->notReceivedCount() > 0 && shown("inviteRewardItem_1"); }));
    const int pending = hub->notReceivedCount();
    const QString total = hub->commission().rewardAll;
    EXPECT_EQ(textOf("tabHeaderCount"), QString::number(pending));

    // Refused by the server: the card stays "Claim" and the counts stay.
    ASSERT_EQ(claimTextOf("inviteRewardItem_1"), "Claim");
    // The fault is never removed, yet the second tap below has to succeed, so it must affect only
    // a single request.
    sandbox().injectHttpFault("/v1/invite/fund-retention-rebate/receive", SandboxHttpFault::refused(20302, "no", 1));
    const qsizetype tries = sent("/v1/invite/fund-retention-rebate/receive").size();
    tapItem(shown("inviteRewardItem_1")->findChild<QQuickItem*>("rewardClaimBadge"));
    // First the request must have gone out; then time passes and the page settles. Only after that
    // do an unchanged card and count prove that the refusal altered nothing.
    ASSERT_TRUE(page->waitFor([&] { return sent("/v1/invite/fund-retention-rebate/receive").size() == tries + 1; }));
    advance(SnackBarState::debounceMs);
    page->settle();
    EXPECT_EQ(claimTextOf("inviteRewardItem_1"), "Claim");
    EXPECT_EQ(hub->notReceivedCount(), pending);
    // The claim's overlay is gone: a tap reaches the card again.
    ASSERT_TRUE(page->waitFor([] { return !LoadingState::instance().blocksTaps(); }));

    // Accepted: "Claimed", one pending fewer and a lower total, on the tab as in the controller.
    tapItem(shown("inviteRewardItem_1")->findChild<QQuickItem*>("rewardClaimBadge"));
    ASSERT_TRUE(page->waitFor([&] { return claimTextOf("inviteRewardItem_1") == "Claimed"; }));
    ASSERT_TRUE(page->waitFor([&] { return textOf("tabHeaderCount") == QString::number(pending - 1); }));
    ASSERT_TRUE(page->waitFor([&] { return hub->commission().rewardAll != total; }));
    const QString lowered = hub->commission().rewardAll;
    // The totals are texts and are compared as decimals. As plain text "9.5" would sort above
    // "10.2", which would turn the result round.
    EXPECT_LT(Decimal::fromString(lowered, Decimal(0)), Decimal::fromString(total, Decimal(0)));

    // The reward list: Pending Claim of RAVUTG01 fills a page of 20 and pages on to the rest.
    tapShown("tabHeaderLink");
    ASSERT_TRUE(at("/home/inviteRewardDetailPage"));
    auto* rewards = RewardDetailPageController::find();
    ASSERT_TRUE(page->waitFor([&] { return rewards->rewardCount() == 20 && rewards->codeFilter.list && rewards->codeFilter.list->size() == 4; }));
    EXPECT_EQ(textOf("pendingCount"), QString::number(pending - 1));
    EXPECT_GT(shown("pendingHeader")->y(), 0) << "under the totals card";
    EXPECT_DOUBLE_EQ(shown("pendingHeader")->height(), ScreenUtil::instance().h(48));
    EXPECT_EQ(textOf("rewardSumValue"), lowered + " ROZIVU");
    // The id is looked up by the code's name. If the name is missing, -1 stays, no such chip is
    // found, and the choice of the chip below fails the test.
    qint64 code = -1;
    for (const auto& item : *rewards->codeFilter.list)
        if (item.name == "RAVUTG01")
            code = item.id.value_or(-1);
    tapShown("rewardFilter");
    ASSERT_TRUE(page->waitFor([&] { return shown("inviteFilterBottomDialog") != nullptr; }));
    idle();
    ASSERT_TRUE(chooseChip("filterChip_0_0"));
    ASSERT_TRUE(chooseChip(QStringLiteral("filterChip_1_%1").arg(code)));
    tapShown("filterConfirm");
    ASSERT_TRUE(page->waitFor([&] { return rewards->statusFilter.selectedId == 0 && rewards->loadsInFlight() == 0 && rewards->rewardCount() == 20; }));
    // 22 pending rewards of that code, one of them claimed above.
    QMetaObject::invokeMethod(page->find<QObject>("rewardRefresher"), "loadMore");
    ASSERT_TRUE(page->waitFor([&] { return rewards->loadsInFlight() == 0 && rewards->rewardCount() == 21; }));
    // Scrolled past the totals card, the pending row stays pinned at the top with its filter.
    {
        auto* rewardList = page->find<QQuickItem>("rewardList");
        // Origin plus content height minus view height is the lowest scroll position, well past
        // the totals card. The header's y, above 0 earlier, must now be exactly 0.
        rewardList->setProperty("contentY", rewardList->property("originY").toReal() + rewardList->property("contentHeight").toReal() - rewardList->height());
    }
    idle();
    EXPECT_EQ(shown("pendingHeader")->y(), 0);
    EXPECT_TRUE(shown("rewardFilter"));
    // The last request is the one for the second page. It has to carry fromId together with both
    // filters; without them the added rows could be of other codes or already claimed.
    const QString q = sent("/v1/invite/fund-retention-rebate/list").last().query.toString();
    EXPECT_TRUE(q.contains("fromId=") && q.contains("status=0") && q.contains("inviteCode=RAVUTG01")) << q.toStdString();
    for (const auto& r : rewards->rewardList()) {
        EXPECT_FALSE(r.hasClaimed());
        EXPECT_EQ(r.inviteCode, "RAVUTG01");
    }
    Router::instance().back();
    ASSERT_TRUE(at("/home/invitePageOld"));

    // Codes: one giving friends 25 %, made the default, and a remark.
    tapShown("inviteSettings");
    ASSERT_TRUE(at("/home/inviteSettingPage"));
    InviteCodeListController* list = nullptr;
    ASSERT_TRUE(page->waitFor([&] {
        list = InviteCodeListController::find();
        return list && list->itemCount() == 3 && shown("inviteCodeItem_1");
    }));
    tapShown("bottomButton");
    ASSERT_TRUE(page->waitFor([&] { return shown("addInviteCodeBottomDialog") != nullptr; }));
    idle();
    // The diamond slider and the share field move together: the middle node gives half, and a
    // typed share moves the thumb.
    QQuickItem* slider = shown("friendShareSlider");
    ASSERT_NE(slider, nullptr);
    // The thumb is drawn from this state object, so its percent shows where the slider stands
    // without measuring pixels.
    auto* sliderState = slider->property("sliderState").value<QObject*>();
    ASSERT_NE(sliderState, nullptr);
    // The tap lands in the middle of the slider, and its middle node stands for 50.
    tapItem(slider);
    ASSERT_TRUE(page->waitFor([&] { return textOf("friendShareInput") == "50"; }));
    page->screenshot(shot("invite_add_code_slider"));
    // The field is emptied first, so the 50 left by the slider does not become part of what is
    // typed.
    page->setText("friendShareInput", "");
    page->typeText("friendShareInput", "25");
    EXPECT_EQ(textOf("friendShareInput"), "25");
    ASSERT_TRUE(page->waitFor([&] { return sliderState->property("percent").toInt() == 25; }));
    tapShown("addCodeSave");
    ASSERT_TRUE(page->waitFor([&] { return list->itemCount() == 4; }));
    EXPECT_DOUBLE_EQ(sent("/v1/invite/invite-code").last().json()["selfCommissionRate"].toDouble(), 0.75);
    // The owner's share comes first and the friend's second, so 25 typed for the friend reads
    // "75%/25%".
    EXPECT_EQ(InviteCodeListController::cardOf(*list->getItemAt(3))["rateText"], "75%/25%");
    // The default box was left alone this time, so the new code must not be the default until it
    // is made so below.
    EXPECT_FALSE(list->getItemAt(3)->isDefault.value_or(false));
    list->requestSetAsDefault(3);
    ASSERT_TRUE(page->waitFor([&] { return list->getItemAt(3) && list->getItemAt(3)->isDefault.value_or(false); }));
    // The old default has to give way. value_or(true) makes a flag that is not set fail here, so
    // only a clear "false" passes.
    EXPECT_FALSE(list->getItemAt(0)->isDefault.value_or(true)) << "one default";
    tapItem(shown("inviteCodeItem_1")->findChild<QQuickItem*>("codeRemarkEdit"));
    ASSERT_TRUE(page->waitFor([&] { return shown("editRemarkBottomDialog") != nullptr; }));
    idle();
    page->typeText("editRemarkInput", "Team A");
    tapShown("editRemarkConfirm");
    // Reads the remark from the card on screen and not from the controller, which shows that the
    // list was redrawn with it.
    ASSERT_TRUE(page->waitFor([&] {
        QQuickItem* card = shown("inviteCodeItem_1");
        auto* remark = card ? card->findChild<QQuickItem*>("codeRemark") : nullptr;
        return remark && remark->property("text") == "Team A";
    }));
    Router::instance().back();
    ASSERT_TRUE(at("/home/invitePageOld"));

    // "Share Image": Save puts the poster into the (test) gallery folder as a PNG.
    tapShown("sharePosters");
    ASSERT_TRUE(page->waitFor([&] { return shown("generalPoster") != nullptr; }));
    idle();
    tapShown("shareAction_save");
    const QDir gallery(AppPaths::documents() + "/gallery");
    ASSERT_TRUE(page->waitFor([&] { return gallery.entryList(QDir::Files).size() == 1; }));
    // The format is named explicitly, so a file with other contents would give a null image
    // whatever its name.
    const QImage saved(gallery.filePath(gallery.entryList(QDir::Files).first()), "PNG");
    EXPECT_FALSE(saved.isNull());
    Router::instance().closeDialog();
    ASSERT_TRUE(idle());

    // The contract sheet's third poster goes to the share sheet as a file of that poster.
    AppErrorZone::run(ContractShareInviteBottomDialog::show());
    auto* contract = Get::tryFind<ShareContractInviteController>();
    // The controller exists only once the sheet has been built, so it is looked up again in each
    // poll. Five posters must be there before the third is chosen.
    ASSERT_TRUE(page->waitFor([&] {
        contract = Get::tryFind<ShareContractInviteController>();
        return contract && contract->banners().size() == 5 && shown("contractPoster_0");
    }));
    idle();
    page->find<QQuickItem>("contractCarousel")->setProperty("currentIndex", 2);
    ASSERT_TRUE(page->waitFor([&] { return contract->posterKey() == contract->banners().at(2).globalKey; }));
    idle();
    // The posters as they are drawn before the sheet closes for the system share.
    const QImage first = QImage::fromData(await(InviteShareActions::capture(contract->banners().at(0).globalKey)), "PNG");
    const QImage third = QImage::fromData(await(InviteShareActions::capture(contract->banners().at(2).globalKey)), "PNG");
    // Gives the share of pixels that are exactly equal, from 0 to 1: 950 equal pixels out of 1000
    // make 0.95. Images of different size count as 0, since their pixels cannot be paired.
    const auto sameness = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size())
            return 0.0;
        // Both are brought to the same format first, so that different ways of storing the pixels
        // do not count as a difference.
        const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
        qint64 same = 0;
        for (int row = 0; row < x.height(); ++row)
            for (int col = 0; col < x.width(); ++col)
                same += x.pixel(col, row) == y.pixel(col, row);
        return double(same) / (double(x.width()) * x.height());
    };
    const qsizetype before = shareSheet.callsOf("shareFiles").size();
    tapShown("shareAction_more");
    ASSERT_TRUE(page->waitFor([&] { advance(50); return shareSheet.callsOf("shareFiles").size() == before + 1; }));
    const QString file = shareSheet.callsOf("shareFiles").last().args["paths"].toArray().first().toString();
    EXPECT_TRUE(file.startsWith(AppPaths::temp())) << file.toStdString();
    const QImage shared(file, "PNG");
    ASSERT_FALSE(shared.isNull()) << file.toStdString();
    // The two checks need each other. Being closer to the third poster could still mean a poor
    // likeness to both, and a high likeness alone could also come from posters that look much the
    // same.
    EXPECT_GT(sameness(shared, third), sameness(shared, first)) << "the poster in view is the one shared";
    EXPECT_GT(sameness(shared, third), 0.95);
    Router::instance().closeDialog();
    ASSERT_TRUE(idle());
}

// Only the parameterised fixture is listed here; the wide-screen test and the demo round are plain
// TEST_F and run once each.
INSTANTIATE_PAGE_THEMES(InvitePagesTest);

} // namespace

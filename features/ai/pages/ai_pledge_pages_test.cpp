// The pledge pages against the sandbox in both themes: each tab of the detail page with data,
// empty and failed, the tab a route names, the flow detail sheet of every type (the fee table
// expanded), the risk notice unsigned and signed, the landscape signing pad driven by strokes, and
// the guide whose tabs follow its sections.
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/signature_control.h"
#include "features/ai/controller/ai_bot_pledge_detail_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/signature/views/pledge_risk_notice_dialog.h"
#include "features/ai/utils/ai_pledge_figures.h"
#include "l10n/lt_text.h"
#include "platform/core/system_chrome.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include "features/ai/pages/ai_page_fixture_test.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>

using test_tasks::await;

namespace {

// Loads single pages outside the router, drives them by taps, strokes or direct controller calls,
// and takes a screenshot of the states it reaches, once per theme parameter. Page tests that need
// account data sign in first, open a page and then find the controller it registered; the sandbox
// ledger and injected HTTP faults decide what that controller receives. The order inside a test
// matters, because seeded history, faults and the selected tab carry over from one step to the
// next. Signature tests share a control object between the test and the page, so strokes made on
// either side can be read on the other.
class AiPledgePagesTest : public AiPageTest
{
protected:
    // Finds the account's book by an order it is known to hold rather than by user. It returns
    // null if no book has that order, and the tab test dereferences the result directly, so this
    // id has to stay in the sandbox data.
    SandboxAiLedger::Book* demoBook()
    {
        for (SandboxAiLedger::Book* b : ledger().books())
            for (const auto& o : b->orders)
                if (o.id == "900102")
                    return b;
        return nullptr;
    }
    // Takes a QVariant so that a test can pass the tab as a number or as a string, as a route may.
    // The checks are EXPECT because gtest's fatal ASSERT macros cannot be used in a function that
    // returns a value; the wait therefore tests the pointer itself before using it.
    VeVozPledgeDetailController* openDetail(const QVariant& tab = 0)
    {
        EXPECT_TRUE(page().load(pages + "VeVozPledgeDetailPage.qml", {{"routeArguments", QVariantMap{{"initialTabIndex", tab}}}}));
        auto* c = Get::tryFind<VeVozPledgeDetailController>();
        EXPECT_TRUE(c);
        EXPECT_TRUE(page().waitFor([c] { return c && c->isInitialDataLoaded(); }));
        return c;
    }
    // Selects a tab and waits until the controller reports it and the caller's condition holds,
    // then lets the page settle so a screenshot can follow. Callers assert the result, since a
    // timeout is reported through it alone.
    bool showTab(VeVozPledgeDetailController* c, int tab, const std::function<bool()>& ready)
    {
        // The bar is wider than the narrow window and scrolls to the chosen tab: a tab past the edge is
        // set by the test.
        QQuickItem* title = page().item(QStringLiteral("pledgeTab_%1").arg(tab));
        // The title's middle decides, in scene coordinates: in a window 375 wide, a title starting
        // at 340 and 100 wide has its centre at 390, so a tap would miss and the tab is set on the
        // controller instead.
        const qreal centre = title->mapToScene(QPointF(title->width() / 2, 0)).x();
        if (centre > 0 && centre < page().window()->width())
            page().tap(QStringLiteral("pledgeTab_%1").arg(tab));
        else
            c->setCurrentTab(tab);
        const bool ok = page().waitFor([&] { return c->currentTab() == tab && ready(); });
        page().settle();
        return ok;
    }
};

} // namespace

TEST_P(AiPledgePagesTest, EachTabWithDataEmptyAndFailed)
{
    signIn();
    VeVozPledgeDetailController* c = openDetail();
    ASSERT_TRUE(page().waitFor([&] { return page().shown("pledgeOrder_0") != nullptr; }));
    EXPECT_EQ(page().text("pledgeOrderTitle"), "AI 30D");
    // The amount field appears once pledge mode is on, and ticking the order then counts it as
    // selected; the summary is read after both.
    page().tap("pledgeModeToggle");
    ASSERT_TRUE(page().waitFor([&] { return page().shown("pledgeAmountField") != nullptr; }));
    page().tap("pledgeOrder_0");
    ASSERT_TRUE(page().waitFor([c] { return c->selectedCount() == 1; }));
    page().settle();
    EXPECT_TRUE(page().text("pledgeSummary").contains("1400")) << page().text("pledgeSummary").toStdString();
    {
        // The ticked card shows its tick and its frame; the tab bar keeps its height.
        const AppColors& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        QQuickItem* card = page().item("pledgeOrder_0");
        QQuickItem* check = nullptr;
        // Several cards carry an item with this name, so the one wanted is picked by being a
        // descendant of the first card.
        for (QObject* o : page().findAll("pledgeCheck"))
            if (auto* item = qobject_cast<QQuickItem*>(o); item && card->isAncestorOf(item))
                check = item;
        ASSERT_NE(check, nullptr);
        // Waited for rather than read once, so a colour that arrives a few frames after the tap
        // still passes.
        EXPECT_TRUE(page().waitFor([&] { return check->property("color").value<QColor>() == colors.brand(); }));
        // The ticks are the check-mark picture, white on the card's brand disc.
        QQuickItem* tick = check->findChild<QQuickItem*>("pledgeCheckTick");
        ASSERT_NE(tick, nullptr);
        EXPECT_TRUE(tick->isVisible());
        EXPECT_EQ(tick->property("tint").value<QColor>(), QColor(Qt::white));
        EXPECT_TRUE(page().item("pledgeModeTick")->isVisible());
        // The expected height goes through the same screen scaling as the app's sizes, so 40 is a
        // design value, not a pixel count.
        EXPECT_EQ(page().item("pledgeTabs")->height(), ScreenUtil::instance().w(40));
    }
    page().screenshot(shotName("pledge_tab0_data"));
    // A press elsewhere on the list takes the focus from the amount field (its keyboard closes).
    page().typeText("pledgeAmountField", "1");
    ASSERT_TRUE(page().item("pledgeAmountField")->hasActiveFocus());
    page().tap("pledgeSummary");
    EXPECT_TRUE(page().waitFor([&] { return !page().item("pledgeAmountField")->hasActiveFocus(); }));
    // These shots must come before the history is seeded below. There is no data to wait for, so
    // the condition is simply true.
    for (int tab : {1, 2, 3}) {
        ASSERT_TRUE(showTab(c, tab, [] { return true; }));
        page().screenshot(shotName(QStringLiteral("pledge_tab%1_empty").arg(tab)));
    }

    // Seeding changes the server's ledger, not the controller, so the tabs have to be opened again
    // to fetch it. Tab 3 was shown last, which makes going to tab 1 a real change. The expected
    // sizes 2, 20 and 10 depend on this seed and must be updated with it.
    ledger().seedPledgeHistory(*demoBook());
    ASSERT_TRUE(showTab(c, 1, [c] { return c->currentPledgeOrders().size() == 2; }));
    EXPECT_TRUE(page().shown("currentPledge_1"));
    EXPECT_TRUE(page().text("releasableTotals").contains("65.00")) << page().text("releasableTotals").toStdString();
    page().screenshot(shotName("pledge_tab1_data"));
    ASSERT_TRUE(showTab(c, 2, [c] { return c->historyPledgeOrders().size() == 20; }));
    page().screenshot(shotName("pledge_tab2_data"));
    ASSERT_TRUE(showTab(c, 3, [c] { return c->flowRecords().size() == 10; }));
    EXPECT_EQ(page().text("flowAmount_0"), "+4") << "a numeric release reads as incoming";
    EXPECT_EQ(page().item("flowAmount_0")->property("color").value<QColor>(), QColor("#00BDDE"));
    page().screenshot(shotName("pledge_tab3_data"));

    // Failed answers: the lists stay as the placeholder, with the server's message.
    for (const QString& path : {AiRepository::pledgeEligiblePath, AiRepository::pledgeOrdersPath, AiRepository::pledgeHistoryPath,
                                AiRepository::pledgeFlowPath})
        sandbox.server().injectHttpFault(path, SandboxHttpFault::withStatus(500));
    ASSERT_TRUE(showTab(c, 0, [c] { return c->eligibleOrders().isEmpty(); }));
    EXPECT_TRUE(page().shown("pledgeableEmpty"));
    page().screenshot(shotName("pledge_tab0_failed"));
    for (int tab : {1, 2, 3}) {
        // These paths were already requested while the tabs had data, so the count is taken before
        // switching; a growth past it proves that this visit sent a new request.
        const qsizetype before = sandbox.server().requests(tab == 1 ? AiRepository::pledgeOrdersPath
                                                           : tab == 2 ? AiRepository::pledgeHistoryPath
                                                                      : AiRepository::pledgeFlowPath).size();
        c->setCurrentTab(tab);
        ASSERT_TRUE(page().waitFor([&] {
            return sandbox.server().requests(tab == 1 ? AiRepository::pledgeOrdersPath
                                             : tab == 2 ? AiRepository::pledgeHistoryPath
                                                        : AiRepository::pledgeFlowPath).size() > before;
        }));
        page().settle();
        page().screenshot(shotName(QStringLiteral("pledge_tab%1_failed").arg(tab)));
    }
    sandbox.server().clearHttpFaults();
    // An empty Available Pledge: a window without orders.
    await(c->changePledgeDateRange({1, 2}, PledgeFilterScope::available));
    c->setCurrentTab(0);
    page().settle();
    EXPECT_TRUE(page().shown("pledgeableEmpty"));
    page().screenshot(shotName("pledge_tab0_empty"));
}

TEST_P(AiPledgePagesTest, TheRouteNamesTheFirstTab)
{
    signIn();
    // The tab arrives as text and is not one of the indices 0 to 3 used above; the page is
    // expected to open on 3, where the flow type filter is shown.
    VeVozPledgeDetailController* c = openDetail(QStringLiteral("7"));
    EXPECT_EQ(c->currentTab(), 3);
    EXPECT_TRUE(page().waitFor([&] { return page().shown("flowTypeFilter") != nullptr; }));
}

TEST_P(AiPledgePagesTest, EveryFlowDetailSheet)
{
    // Sends raw JSON through the app's own parsing and card building, so the sheet receives the
    // same kind of record as it would from a server answer.
    const auto record = [](const char* json) {
        return ai_pledge::flowCard(AiPledgeFlowItem::fromJson(QJsonDocument::fromJson(json).object(), AiReadMode::lenient));
    };
    // The records differ in form as well as type: flowType is a numeric code or a name, status
    // comes in upper or lower case, and createTime is in milliseconds or seconds (1767225600000 /
    // 1000 = 1767225600). Some leave out fields, such as the second fee row without a rate and the
    // second order reference without its vevozOrderId, so the sheet must cope with gaps.
    const struct
    {
        const char* name;
        const char* json;
    } cases[] = {
        {"pledge", R"({"flowType":"1","amount":"32","status":"SUCCESS","createTime":"1767225600000","extInfo":
                      {"vevozProductName":"AI 30D","vevozPrincipal":"2000","pledgeOrderId":"6600000001","vevozOrderId":"900102"}})"},
        {"repayment", R"({"flowType":"REPAYMENT","amount":"21","status":"SUCCESS","createTime":"1767225600","extInfo":
                         {"orderRefs":[{"vevozOrderId":"900102","pledgeOrderId":"6600000001"},{"pledgeOrderId":"6600000002"}]}})"},
        {"fee", R"({"flowType":"FEE_DEDUCTION","amount":"-0.00081249","status":"success","extInfo":{"outstandingAmount":"65",
                   "feeDetails":[{"billingHour":1,"outstandingAmount":"65","feeAmount":"0.00027083","feeRate":"0.00000417"},
                                 {"billingHour":0,"outstandingAmount":"65","feeAmount":"0.00027083"}]}})"},
        {"liquidation", R"({"flowType":"4","amount":"-14","status":"SUCCESS","extInfo":{"liquidationItems":[{"pledgeOrderId":"6600000003"}]}})"},
        {"release", R"({"flowType":"LIQUIDATION_RELEASE","amount":"3","status":"FAILED","extInfo":{"unfrozenAmount":"2.5","liquidationId":"LQ1"}})"},
        {"other", R"({"flowType":"BONUS","amount":"1","status":"SUCCESS","remark":"Bonus"})"},
    };
    for (const auto& k : cases) {
        ASSERT_TRUE(page().load(pages + "VeVozPledgeFlowDetailSheet.qml", {{"record", record(k.json)}}, {QSize(375, 812), false}));
        page().settle();
        // The fee table starts collapsed, so this case needs a tap before its screenshot can show
        // the rows.
        if (QString(k.name) == "fee") {
            page().tap("flowFeeToggle");
            ASSERT_TRUE(page().waitFor([&] { return page().shown("flowFeeTable") != nullptr; }));
            EXPECT_EQ(page().text("flowFeeToggleText"), lt("ai_stake_text_051"));
            EXPECT_EQ(page().item("flowFeeToggleArrow")->rotation(), 180.0) << "the arrow points up while expanded";
        }
        page().screenshot(shotName(QStringLiteral("pledge_flow_detail_%1").arg(k.name)));
    }
    // Reads the sheet left loaded by the last case, the BONUS record; a case added after it would
    // change what is checked here.
    EXPECT_EQ(page().text("flowDetailResult"), "-");
}

TEST_P(AiPledgePagesTest, TheNoticeSheetAndTheLandscapePad)
{
    // The test owns this object on its stack and hands the sheet a plain QObject pointer, so both
    // sides work on the same signature state.
    PledgeRiskNoticeState notice;
    ASSERT_TRUE(page().load(views + "PledgeRiskNoticeSheet.qml", {{"notice", QVariant::fromValue<QObject*>(&notice)}},
                            {QSize(375, 812), false}));
    // The preview sits below the notice: scroll to it.
    QQuickItem* scroll = page().item("riskNoticeScroll");
    scroll->setProperty("contentY", std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height()));
    page().settle();
    EXPECT_TRUE(page().shown("signatureHint"));
    EXPECT_FALSE(page().shown("signatureTrash"));
    page().screenshot(shotName("pledge_notice_unsigned"));
    // Strokes go straight to the control, without the pad page. The x values run from 35 to 455
    // and y stays between 20 and 100, inside the 500 by 200 area given here, while the last
    // argument rises by 8 per point.
    notice.control()->beginStroke({20, 60}, 0, {500, 200});
    for (int i = 1; i < 30; ++i)
        notice.control()->extendStroke({20.0 + i * 15, 60 + 40 * std::sin(i / 3.0)}, i * 8);
    notice.control()->endStroke();
    page().settle();
    EXPECT_TRUE(page().root()->property("signedNow").toBool());
    EXPECT_TRUE(page().item("signatureTrash")->isVisible());
    page().screenshot(shotName("pledge_notice_signed"));
    // Clearing has to bring the notice back to unsigned; the upload part below then starts from a
    // fresh stroke.
    notice.clearSignature();
    EXPECT_FALSE(notice.isSigned());

    // While the signature uploads, the button holds the light ring in place of its label.
    notice.control()->beginStroke({20, 60}, 0, {500, 200});
    notice.control()->extendStroke({200, 90}, 8);
    notice.control()->endStroke();
    page().settle();
    const QString upload = QStringLiteral("/v1/user/private/upload");
    // Holding one request keeps the upload in flight, so the progress ring stays up long enough to
    // be checked and captured.
    sandbox.server().injectHttpFault(upload, SandboxHttpFault::held(1));
    page().tap("riskNoticeConfirm");
    ASSERT_TRUE(page().waitFor([this] { return page().item("riskNoticeConfirmProgress")->isVisible(); }));
    EXPECT_FALSE(page().item("riskNoticeConfirmLabel")->isVisible());
    page().screenshot(shotName("pledge_notice_uploading"));
    // The request must have reached the server before it is released, otherwise nothing would be
    // held and the count of 1 below would fail.
    ASSERT_TRUE(page().waitFor([&] { return sandbox.server().requests(upload).size() == 1; }));
    EXPECT_EQ(sandbox.server().releaseHeld(upload), 1);

    // SystemChrome is a singleton, so orientation and UI mode set by earlier pages or tests would
    // otherwise leak into the checks below.
    SystemChrome::instance().resetForTest();
    SignatureControl control;
    // The page draws into the control passed as its route argument; the test reads the strokes
    // back from that same object.
    ASSERT_TRUE(page().load(views + "PledgeSignaturePage.qml", {{"routeArguments", QVariant::fromValue<QObject*>(&control)}},
                            {QSize(812, 375), true}));
    EXPECT_TRUE(SystemChrome::instance().isLandscapeOnly());
    EXPECT_EQ(SystemChrome::instance().uiMode(), SystemChrome::UiMode::immersiveSticky);
    page().settle();
    EXPECT_TRUE(page().shown("signaturePadHint"));
    QQuickItem* pad = page().item("signaturePad");
    const QPointF origin = pad->mapToScene(QPointF(40, pad->height() / 2));
    QTest::mousePress(page().window(), Qt::LeftButton, {}, origin.toPoint());
    // The twelfth move lands at offset (300, 0), since 12 % 4 is 0, which is also where the button
    // is released, so the release adds no jump.
    for (int i = 1; i <= 12; ++i)
        QTest::mouseMove(page().window(), (origin + QPointF(i * 25, (i % 4) * 12)).toPoint(), 6);
    QTest::mouseRelease(page().window(), Qt::LeftButton, {}, (origin + QPointF(300, 0)).toPoint());
    // Press, moves and release have to be joined into a single stroke, not one per mouse event.
    ASSERT_TRUE(page().waitFor([&] { return control.strokeCount() == 1; }));
    page().settle();
    EXPECT_FALSE(page().shown("signaturePadHint"));
    // The width varies from point to point, but each must stay within 1 to 10.
    for (const auto& p : control.strokes().first())
        EXPECT_TRUE(p.width >= 1 && p.width <= 10) << p.width;
    page().screenshot(shotName("pledge_signature_pad"));
    page().tap("signaturePadTrash");
    EXPECT_TRUE(control.isEmpty());
    // Loading another page replaces the pad, and it is the pad's removal that should undo the
    // landscape lock and immersive mode checked above.
    ASSERT_TRUE(page().load(pages + "VeVozPledgeFlowDetailSheet.qml", {}, {QSize(375, 812), false}));
    EXPECT_FALSE(SystemChrome::instance().isLandscapeOnly()) << "leaving the pad gives portrait back";
    EXPECT_EQ(SystemChrome::instance().uiMode(), SystemChrome::UiMode::edgeToEdge);
}

TEST_P(AiPledgePagesTest, TheGuideTabsFollowItsSections)
{
    signIn();
    ASSERT_TRUE(page().load(pages + "VeVozPledgeInstructionPage.qml"));
    auto* c = Get::tryFind<VeVozPledgeDetailController>();
    ASSERT_TRUE(c);
    // Waits for the orders as well, because the guide's third section lists them and pledgeOrder_0
    // is checked there later.
    ASSERT_TRUE(page().waitFor([c] { return c->isInitialDataLoaded() && !c->eligibleOrders().isEmpty(); }));
    page().settle();
    QObject* root = page().root();
    EXPECT_EQ(root->property("currentTab").toInt(), 0);
    page().screenshot(shotName("pledge_guide_top"));
    page().tap("instructionTab_1");
    EXPECT_EQ(root->property("currentTab").toInt(), 1) << "at once";
    // The tab changes on the tap, but the scroll goes on afterwards; the flag has to clear before
    // the screenshot and the next tap.
    ASSERT_TRUE(page().waitFor([&] { return !root->property("scrollingToSection").toBool(); }));
    page().settle();
    page().screenshot(shotName("pledge_guide_examples"));
    page().tap("instructionTab_2");
    ASSERT_TRUE(page().waitFor([&] { return !root->property("scrollingToSection").toBool(); }));
    page().settle();
    // Checked after the scroll has ended, so the position reached must agree with the tapped tab
    // and not move the selection to a neighbour.
    EXPECT_EQ(root->property("currentTab").toInt(), 2);
    EXPECT_TRUE(page().shown("pledgeOrder_0"));
    page().screenshot(shotName("pledge_guide_available"));
    QQuickItem* scroll = page().item("instructionScroll");
    // Moves the content without touching a tab, so the change from 2 to 0 can come from the scroll
    // position alone.
    scroll->setProperty("contentY", 0);
    page().settle();
    EXPECT_EQ(root->property("currentTab").toInt(), 0) << "scrolling back up selects the first tab";
}

// Supplies the PageTheme values that GetParam() returns; gtest runs no TEST_P body without an
// instantiation.
INSTANTIATE_PAGE_THEMES(AiPledgePagesTest);

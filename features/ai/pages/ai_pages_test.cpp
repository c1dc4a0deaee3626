// The AI order screens against the sandbox in both themes: the detail of each order kind (with its
// skeleton and without contracts), the contract details, the end-custody and strategy boost pages,
// with and without orders, every dialog and sheet they open, and the assets page's AI tab that
// opens them, each with a screenshot.
#include "features/ai/controller/ai_asset_controller.h"
#include "features/ai/controller/ai_commission_contract_details_page_controller.h"
#include "features/ai/controller/ai_commission_details_page_controller.h"
#include "features/ai/controller/ai_end_page_controller.h"
#include "features/ai/controller/ai_strategy_boost_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/widgets/ai_strategy_sheets.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/ai/widgets/end_hosting_dialogs.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include "common/constant/router_name.h"
#include "common/models/authorize_token.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/pages/ai_page_fixture_test.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_fixture.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <cmath>
#include <QRegularExpression>
#include <QTest>

using test_tasks::await;

namespace {

// Runs the AI pages and sheets as loaded QML documents against the sandbox and reads the result
// back through item names, controller state and the router. A test usually shapes the sandbox
// ledger first, then registers or looks up a controller, loads the document, waits for the data,
// and settles the page before measuring or taking a screenshot. The ledger, the Get registry and
// the router are shared by a test's steps, so whatever one step opens has to be closed, or its
// page replaced, before the next step relies on them.
class AiPagesTest : public AiPageTest
{
protected:
    // Signs in and makes the account's first AI request, because the tests edit the ledger's books
    // directly and need a book to be there already. A failure in either step is fatal here, so a
    // test does not go on with an empty ledger.
    void SetUp() override
    {
        AiPageTest::SetUp();
        // A fatal failure inside a helper returns from that helper alone; this wrapper makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(signIn());
        // The demo's book opens with its first AI request.
        ASSERT_TRUE(await(AiRepository::getAiAccountInfo()));
    }
    // Stands in for opening the detail route: the arguments are read by hand from the same two
    // keys a link carries, and the controller is then registered with Get so that a page loaded
    // afterwards works with this instance. Call it before loading the page, and again for each new
    // order.
    AiCommissionDetailsPageController* detail(const QString& orderId, const QString& productId)
    {
        auto* c = new AiCommissionDetailsPageController();
        c->readArguments(QVariantMap{{"orderId", orderId}, {"productId", productId}});
        return Get::put(c);
    }
    /// Whether some text under the item is cut short.
    static bool anyTruncated(QQuickItem* item)
    {
        // An item without a "truncated" property yields an invalid variant, which reads as false,
        // so containers pass through to their children.
        if (item->property("truncated").toBool())
            return true;
        // Hidden children are skipped with their whole subtree, since text that is not drawn
        // cannot look cut. The search stops at the first truncated text.
        for (QQuickItem* child : item->childItems())
            if (child->isVisible() && anyTruncated(child))
                return true;
        return false;
    }
    bool loaded(AiCommissionDetailsPageController* c)
    {
        // An order with days of yields is drawn once the benchmarks beside them are in.
        return page().waitFor([c] {
            // Three conditions have to hold together: the order has arrived, the contract list has
            // finished, and there is one benchmark value per yield date. For an order without
            // yields both lists are empty, and 0 == 0 lets the wait end.
            return c->loadState() == LoadState::State_Success && !c->isContractListLoading()
                   && c->btcYieldsVariant().size() == c->yieldDatesVariant().size();
        }, 8000);
    }
};

} // namespace

// Follows order 900101 from its skeleton through the chart, the contract list and the date sheet
// to the summary tab. The steps build on one another: the scroll position and the expanded days
// carry over from one block to the next.
TEST_P(AiPagesTest, TheDetailOfEachOrderKind)
{
    // Skeleton while the order is on its way.
    sandbox.server().injectHttpFault(AiRepository::orderInfoPath, SandboxHttpFault::delayed(800, 1));
    // The delay is injected before the controller exists, so that its order request meets it.
    // Added later, the answer could arrive first and the skeleton would be gone.
    AiCommissionDetailsPageController* daily = detail("900101", "1");
    ASSERT_TRUE(page().load(pages + "AiCommissionDetailsPage.qml"));
    // Read without a wait, because the skeleton is a passing state that the 800 ms delay holds
    // open just long enough to be seen.
    EXPECT_TRUE(page().item("loadStateSkeleton")->isVisible());
    page().screenshot(shotName("ai_detail_skeleton"));

    ASSERT_TRUE(loaded(daily));
    // Equal list sizes are enough for loaded(), whatever the size; this also pins the cumulative
    // benchmark to 30 points and waits for them.
    ASSERT_TRUE(page().waitFor([daily] { return daily->btcCumulativeYields().size() == 30; }, 8000));
    page().settle();
    EXPECT_TRUE(page().item("aiCurrentRow")->isVisible());
    EXPECT_FALSE(page().item("aiRegularRow")->isVisible());
    EXPECT_TRUE(page().item("aiStrategyUpgrade")->isVisible());
    EXPECT_EQ(page().text("aiOrderTitle"), "AI Daily");
    EXPECT_TRUE(page().text("aiUpgradeYieldLine").contains("Annualized yield up to"));
    EXPECT_TRUE(page().item("aiContractDay_1")->isVisible());
    page().screenshot(shotName("ai_detail_daily"));

    // Holding a finger on the chart's last days: the tooltip stays in the chart and holds its lines.
    {
        QQuickItem* touch = page().item("aiYieldTouch");
        // The point lies 4 pixels inside the right edge, where a tooltip has the least room and
        // would be the first to leave the chart. It is mapped to the scene and rounded because
        // QTest takes whole window coordinates.
        const QPoint at = touch->mapToScene(QPointF(touch->width() - 4, touch->height() / 2)).toPoint();
        // A press without a release keeps the finger down, so the tooltip can be measured while it
        // is held. The release further down uses the same point and has to hide it again.
        QTest::mousePress(page().window(), Qt::LeftButton, {}, at);
        page().settle();
        QQuickItem* tip = page().item("aiYieldTooltip");
        QQuickItem* tipText = page().item("aiYieldTooltipText");
        ASSERT_TRUE(tip->isVisible());
        // The text's own contentWidth is measured rather than the item's width, since laid-out
        // text can be wider than the item that holds it.
        EXPECT_LE(tipText->x() + tipText->property("contentWidth").toReal(), tip->width()) << "text inside the tooltip";
        // Both rectangles are brought into scene coordinates first; contains() would mean nothing
        // between two items' local systems.
        const QRectF box = tip->parentItem()->mapRectToScene(QRectF(0, 0, tip->parentItem()->width(), tip->parentItem()->height()));
        const QRectF r = tip->mapRectToScene(QRectF(0, 0, tip->width(), tip->height()));
        EXPECT_TRUE(box.contains(r)) << "tooltip inside the chart";
        page().screenshot(shotName("ai_detail_yield_tooltip"));
        QTest::mouseRelease(page().window(), Qt::LeftButton, {}, at);
        page().settle();
        EXPECT_FALSE(tip->isVisible());
    }

    // The first day's contracts open the contract page; the second day expands on a tap.
    QQuickItem* flick = page().item("aiDetailsFlick");
    // Mapping to the flickable's contentItem gives a position that does not depend on the current
    // scroll. Setting contentY to that position less 200 leaves the row 200 pixels below the top
    // of the view: a row at 900 gives a contentY of 700.
    const QPointF at = page().item("aiContractDay_1")->mapToItem(flick->property("contentItem").value<QQuickItem*>(), QPointF());
    flick->setProperty("contentY", at.y() - 200);
    page().settle();
    page().tap("aiContractDay_1");
    page().settle();
    // isExpand is optional, and an unset value counts as collapsed.
    EXPECT_TRUE(daily->contractList().at(1).isExpand.value_or(false));
    {
        // The list's fixed colours: the calendar in the primary text colour, the timeline and the
        // contract tags in their own colours in both themes.
        const AppColors& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        // The expected colour comes from the palette of the theme under test, while the timeline
        // and tag colours below are literals, since they must not change with the theme.
        EXPECT_EQ(page().item("aiContractCalendar")->property("tint").value<QColor>(), colors.textPrimary());
        // The timeline colour is checked only while the first day is expanded, so this block does
        // not depend on how the list starts out.
        if (daily->contractList().at(0).isExpand.value_or(false)) {
            EXPECT_EQ(page().item("aiFirstDayLine")->property("color").value<QColor>(), QColor(0x00ADCB));
        }
        const std::pair<const char*, QColor> tags[] = {
            {"aiTagFill", QColor(0x05C28C)}, {"aiTagSide", QColor(0x00D9FF)}, {"aiTagMargin", QColor(0xFECA39)}};
        // Several contracts share an item name, so every match is checked. The non-empty assertion
        // matters: a misspelt or renamed item would otherwise give an empty loop that passes.
        for (const auto& [name, colour] : tags) {
            const QList<QObject*> all = page().findAll(name);
            ASSERT_FALSE(all.isEmpty()) << name;
            for (QObject* tag : all)
                EXPECT_EQ(tag->property("tint").value<QColor>(), colour) << name;
        }
        // The contract's paired figures are medium under their secondary labels.
        const QList<QObject*> values = page().findAll("aiPairValue");
        ASSERT_FALSE(values.isEmpty());
        for (QObject* value : values)
            EXPECT_EQ(value->property("font").value<QFont>().weight(), QFont::Medium);
        page().screenshot(shotName("ai_detail_contracts"));
    }

    // The calendar button opens the date sheet and leaves the first day as it was.
    const bool firstOpen = daily->contractList().at(0).isExpand.value_or(false);
    const QPointF cal = page().item("aiContractCalendar")->mapToItem(flick->property("contentItem").value<QQuickItem*>(), QPointF());
    // Clamped at 0, because a calendar button less than 200 pixels from the top would give a
    // negative contentY and scroll past the start.
    flick->setProperty("contentY", std::max(0.0, cal.y() - 200));
    page().settle();
    page().tap("aiContractCalendar");
    ASSERT_TRUE(page().waitFor([] { return Router::instance().isBottomSheetOpen(); }));
    // Compared with the state saved just before the tap, as either state is acceptable; what
    // counts is that the tap did not also toggle the day beneath the button.
    EXPECT_EQ(daily->contractList().at(0).isExpand.value_or(false), firstOpen) << "one tap, one action";
    Router::instance().closeBottomSheet();
    // Closing is waited for, not assumed, so that the next steps and the screenshot see the page
    // uncovered.
    ASSERT_TRUE(page().waitFor([] { return !Router::instance().isBottomSheetOpen(); }));

    // The tab is switched through the controller, not by a tap, so the summary checks do not
    // depend on the tab bar's layout.
    daily->setTabIndex(1);
    page().settle();
    EXPECT_EQ(page().text("aiOrderStatusValue"), "In Custody");
    // Passes both when the switch was not created and when it is merely hidden; exists() comes
    // first so that a missing item is not asked for its visibility.
    EXPECT_FALSE(page().exists("aiAutoReinvestSwitch") && page().item("aiAutoReinvestSwitch")->isVisible());
    EXPECT_TRUE(page().item("aiExpectedProfitNote")->isVisible());
    EXPECT_FALSE(anyTruncated(page().item("aiExpectedProfit"))) << "the label stays whole beside its note";
    page().screenshot(shotName("ai_detail_daily_summary"));
}

// The counterpart of the daily summary: order 900102 of product 2 shows the regular row and the
// auto-reinvest switch, while order 900101 of product 1 shows the current row and no switch.
TEST_P(AiPagesTest, TheFixedTermOrderAndACouponOrderWithoutContracts)
{
    AiCommissionDetailsPageController* fixed = detail("900102", "2");
    ASSERT_TRUE(page().load(pages + "AiCommissionDetailsPage.qml"));
    ASSERT_TRUE(loaded(fixed));
    fixed->setTabIndex(1);
    page().settle();
    EXPECT_TRUE(page().item("aiRegularRow")->isVisible());
    EXPECT_FALSE(page().item("aiCurrentRow")->isVisible());
    EXPECT_TRUE(page().item("aiAutoReinvestSwitch")->isVisible());
    EXPECT_TRUE(page().text("aiExpectedProfitValue").endsWith(" (USDQ)"));
    page().screenshot(shotName("ai_detail_fixed_summary"));
}

TEST_P(AiPagesTest, AFundingCouponOrderWithoutContracts)
{
    // The order goes into every book, so the signed-in account has it whichever book is its own.
    // The id that addOrder gave is replaced with a fixed one that the detail can ask for, and this
    // has to happen before the controller requests it.
    for (SandboxAiLedger::Book* b : ledger().books())
        ledger().addOrder(*b, 1, Decimal(500), QStringLiteral("FUNDING_COUPON"), 0).id = "900999";
    AiCommissionDetailsPageController* coupon = detail("900999", "1");
    ASSERT_TRUE(page().load(pages + "AiCommissionDetailsPage.qml"));
    ASSERT_TRUE(loaded(coupon));
    page().settle();
    // With neither contracts nor yields, each section has to show its own empty state rather than
    // a blank area.
    EXPECT_TRUE(page().item("aiContractsEmpty")->isVisible());
    EXPECT_TRUE(page().item("aiYieldEmpty")->isVisible());
    EXPECT_TRUE(page().item("aiOrderSourceTag")->isVisible());
    // Product 1 offers the upgrade on order 900101, so it is the coupon source that takes it away
    // here.
    EXPECT_FALSE(page().item("aiStrategyUpgrade")->isVisible()) << "no upgrade for coupon orders";
    page().screenshot(shotName("ai_detail_coupon_no_contracts"));
    coupon->setTabIndex(1);
    page().settle();
    page().screenshot(shotName("ai_detail_coupon_summary"));
}

// Runs one table of orders through the same page and compares which blocks are visible. The
// expectations depend on product, source and state together: product 1 shows the current row for a
// COUPON order but not for a SECKILL order, nor once the order has ended.
TEST_P(AiPagesTest, TheOtherOrderKinds)
{
    struct Case
    {
        const char* id;
        int product;
        const char* source;
        bool ended;
        bool currentRow, regularRow, upgrade;
        const char* shot;
        // Defaults to false so that only the pledged order has to name it.
        bool pledged = false;
    };
    const QList<Case> cases{
        {"900301", 1, "SECKILL", false, false, false, false, "ai_detail_flash_sale"},
        {"900302", 1, "COUPON", false, true, false, false, "ai_detail_trial_coupon"},
        {"900303", 5, "", false, false, true, false, "ai_detail_360"},
        {"900304", 1, "", true, false, false, false, "ai_detail_ended"},
        {"900305", 2, "", false, false, true, true, "ai_detail_pledged", true},
    };
    for (const Case& k : cases) {
        // Orders from earlier cases stay in the books; the distinct ids keep the cases apart.
        for (SandboxAiLedger::Book* b : ledger().books()) {
            // The returned reference is used up within this pass, before the next order is added
            // to the same book.
            SandboxAiLedger::Order& o = ledger().addOrder(*b, k.product, Decimal(500), QString::fromLatin1(k.source), 5);
            o.id = k.id;
            if (k.ended) {
                // An ended order is made by hand from two fields, the status and the released
                // balance, and both have to be set before the page asks for the order.
                o.status = 0;
                o.unfrozenBalance = true;
            }
            // The pledge is a record of its own in the book, tied to the order by its id; the
            // order itself is not changed.
            if (k.pledged)
                b->pledges.append(SandboxAiLedger::Pledge{"6600009999", k.id, Decimal(100), Decimal(), 0});
        }
        AiCommissionDetailsPageController* c = detail(k.id, QString::number(k.product));
        ASSERT_TRUE(page().load(pages + "AiCommissionDetailsPage.qml"));
        ASSERT_TRUE(loaded(c)) << k.id;
        page().settle();
        EXPECT_EQ(page().item("aiCurrentRow")->isVisible(), k.currentRow) << k.id;
        EXPECT_EQ(page().item("aiRegularRow")->isVisible(), k.regularRow) << k.id;
        EXPECT_EQ(page().item("aiStrategyUpgrade")->isVisible(), k.upgrade) << k.id;
        EXPECT_EQ(page().item("aiPledgeTip")->isVisible(), k.pledged) << k.id;
        if (k.pledged) {
            // The pledge link takes the rest of the title line, its text against the right edge.
            QQuickItem* link = page().item("aiPledgeLink");
            QQuickItem* line = link->parentItem();
            QQuickItem* title = page().item("aiOrderTitle");
            // The title's right edge is mapped into the line's coordinates, because the link's x
            // is relative to that line and the title may sit in a nested item.
            EXPECT_GT(link->x(), title->mapToItem(line, QPointF(title->width(), 0)).x()) << "clear of the title";
            EXPECT_NEAR(link->x() + link->width(), line->width(), 0.5);
            // An item sized to its text would also end at the right edge, so the width is compared
            // with the text's own width, plus a pixel for rounding.
            EXPECT_GT(link->width(), link->property("contentWidth").toReal() + 1) << "filling the line, not hugging its text";
        }
        // Every date under the yield chart stays inside the chart's box.
        if (QQuickItem* box = page().shown("aiYieldChartBox")) {
            int ticks = 0;
            // Ticks are numbered from 0 without gaps, so the first index that is not shown ends
            // the loop and ticks holds their count.
            for (; page().shown(QStringLiteral("aiYieldTick_%1").arg(ticks)); ++ticks) {
                QQuickItem* tick = page().shown(QStringLiteral("aiYieldTick_%1").arg(ticks));
                const QRectF r = tick->mapRectToItem(box, QRectF(0, 0, tick->width(), tick->height()));
                EXPECT_GE(r.left(), 0) << k.id << " tick " << ticks;
                // Half a pixel is allowed on the right for fractional text widths.
                EXPECT_LE(r.right(), box->width() + 0.5) << k.id << " tick " << ticks;
            }
            // Without this, a chart that drew no dates at all would pass the loop above.
            EXPECT_GT(ticks, 0) << k.id;
        }
        page().screenshot(shotName(k.shot));
        // The page takes its controller with it; the next case's controller comes after it.
        ASSERT_TRUE(page().load(widgets + "AiTag.qml"));
    }
}

// Uses the tab first with the demo orders, then with every order ended, in that order because the
// ledger edit is not undone.
TEST_P(AiPagesTest, TheAiAssetTabOpensTheBoostAndEndCustodyPages)
{
    // The taps below are judged by currentRoute(), so the router needs the app's route table to
    // resolve them.
    Router::instance().setRoutes(RouterName::routerNames());
    ASSERT_TRUE(page().load(pages + "AIAssetTab.qml"));
    ASSERT_TRUE(page().waitFor([this] { return page().exists("aiAssetUpgradeCard") && page().item("aiAssetUpgradeCard")->isVisible(); }, 8000));
    EXPECT_TRUE(page().item("aiAssetEndDelegation")->isVisible());
    page().settle();
    page().screenshot(shotName("ai_asset_tab"));

    page().tap("aiAssetUpgradeLink");
    ASSERT_TRUE(page().waitFor([] { return Router::instance().currentRoute() == "/ravu/ai/aiStrategyBoostPage"; }, 5000));
    // The tab's document stays loaded in the harness when the router moves on, so the second
    // button is reached by scrolling, without going back.
    page().item("aiAssetFlick")->setProperty("contentY", 400);
    page().settle();
    page().tap("aiAssetEndDelegation");
    ASSERT_TRUE(page().waitFor([] { return Router::instance().currentRoute() == "/ravu/ai/end/delegation"; }, 5000));

    // With every order ended there is nothing to offer but the recommended products.
    for (SandboxAiLedger::Book* b : ledger().books())
        for (SandboxAiLedger::Order& o : b->orders)
            o.status = 0;
    auto* ai = Get::tryFind<AIAssetController>();
    // tryFind may come back empty, and the controller is used directly below, so the test stops
    // here if the page did not register it.
    ASSERT_TRUE(ai);
    // The orders were changed in the ledger behind the controller's back, so the summary has to be
    // fetched again before the tab can switch to the recommended products.
    await(ai->getOrderSummary());
    ASSERT_TRUE(page().waitFor([this] { return page().item("aiRecommended")->isVisible(); }, 5000));
    page().settle();
    EXPECT_FALSE(page().item("aiAssetUpgradeCard")->isVisible());
    // Each recommended card carries its yield, 30-day chart and statistics.
    QVariantMap first;
    // The card is found by its product id, so the order of the cards does not matter. An unmatched
    // id leaves the map empty, which the assertion below reports before the fields are compared.
    for (const QVariant& c : ai->productCards())
        if (c.toMap().value("productId").toString() == "1")
            first = c.toMap();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.value("historicalProfitText").toString(), "21.43%");
    EXPECT_EQ(first.value("ordersCountText").toString(), "1864");
    EXPECT_EQ(first.value("hostedNumberText").toString(), "12873");
    EXPECT_EQ(first.value("volatilityText").toString(), "4.12%");
    EXPECT_EQ(first.value("chartPoints").toList().size(), 9);
    EXPECT_TRUE(page().item("aiRecommendedCard_1")->isVisible());
    {
        // "Deposit" is the standard button: 36 high, radius 50, the accent fill.
        QQuickItem* deposit = page().item("vevozDeposit_1");
        ASSERT_TRUE(deposit);
        // The background is looked up by the object name that XTextButton gives it, so a button
        // drawn some other way fails here even if it looks alike.
        QQuickItem* fill = deposit->findChild<QQuickItem*>("xTextButtonBackground");
        ASSERT_TRUE(fill) << "drawn by XTextButton";
        EXPECT_EQ(deposit->height(), 36);
        EXPECT_EQ(fill->property("radius").toReal(), 50);
        EXPECT_EQ(fill->property("color").value<QColor>(), QColor("#00ADCB"));
    }
    page().screenshot(shotName("ai_asset_tab_empty"));
    // The pinned bar and the scrolled content meet on a whole pixel: no row of the content above the bar.
    const qreal top = page().item("aiAssetFlick")->y();
    // A value equals its own ceiling only when it is whole: 56.5 would become 57 and fail.
    EXPECT_EQ(top, std::ceil(top));
    // The bar and the scrolled area have to start at the same y, or a strip of content would show
    // between them.
    EXPECT_EQ(page().item("aiAssetPinnedBar")->y(), top);
    // The card's subtitle wraps rather than cutting "Flexible Withdrawal".
    EXPECT_FALSE(page().shown("vevozProductSubtitle")->property("truncated").toBool());
}

// Checks that one tap means two different things depending on the mode. The route is noted
// beforehand, so a selection that also navigated would be noticed.
TEST_P(AiPagesTest, InPledgeModeATapOnAnOrderSelectsItAndOutsideItOpensTheOrder)
{
    Router::instance().setRoutes(RouterName::routerNames());
    ASSERT_TRUE(page().load(pages + "AIAssetTab.qml"));
    auto* ai = Get::tryFind<AIAssetController>();
    ASSERT_TRUE(ai);
    // The eligible orders are fetched before the mode is switched on, since they decide which rows
    // can be selected.
    await(ai->fetchPledgeEligibleOrders());
    ASSERT_TRUE(page().waitFor([this] { return page().shown("aiOrderRow_900102") != nullptr; }, 8000));
    const QString before = Router::instance().currentRoute();
    QQuickItem* flick = page().item("aiAssetFlick");
    // Finds the row anew on each call instead of keeping a pointer, because switching the mode
    // changes which item draws the order. It is called after each switch, as the layout may have
    // moved too.
    const auto reveal = [&] {
        const QPointF at = page().shown("aiOrderRow_900102")->mapToItem(flick->property("contentItem").value<QQuickItem*>(), QPointF());
        flick->setProperty("contentY", std::max(0.0, at.y() - 200));
        page().settle();
    };
    ai->togglePledgeMode(true);
    page().settle();
    reveal();
    // The fixed-period order is the pledge order card; the flexible one stays an order row.
    EXPECT_TRUE(page().shown("aiOrderRow_900102")->property("isSelectMode").toBool());
    // isValid() asks whether the property exists at all, which tells the two kinds of row apart;
    // toBool() would also be false for a pledge card that is not in select mode.
    EXPECT_FALSE(page().shown("aiOrderRow_900101")->property("isSelectMode").isValid());
    {
        // Order rows and pledge cards end in their own gap; the group's column adds none to it.
        for (const char* name : {"aiOrderRow_900101", "aiOrderRow_900102"}) {
            // Climbs from the row until the parent has a spacing property, which makes that parent
            // the column that sets the gaps. The wrappers in between vary, so the depth is not
            // fixed.
            QQuickItem* slot = page().shown(name)->parentItem();
            while (slot && slot->parentItem() && !slot->parentItem()->property("spacing").isValid())
                slot = slot->parentItem();
            ASSERT_TRUE(slot && slot->parentItem()) << name;
            EXPECT_EQ(slot->parentItem()->property("spacing").toReal(), 0.0) << name;
        }
    }
    page().screenshot(shotName("ai_asset_tab_pledge_mode"));
    ASSERT_TRUE(page().tapShown("aiOrderRow_900102"));
    page().settle();
    EXPECT_EQ(ai->selectedPledgeCount(), 1);
    EXPECT_EQ(Router::instance().currentRoute(), before) << "a selection opens nothing";
    ASSERT_TRUE(page().tapShown("aiOrderRow_900102"));
    page().settle();
    // The count returning to 0 shows that the tap toggles and does not add the same order twice.
    // It also leaves nothing selected for the next step.
    EXPECT_EQ(ai->selectedPledgeCount(), 0) << "a second tap takes it out again";

    ai->togglePledgeMode(false);
    page().settle();
    reveal();
    // The same row and the same tap as before; with the mode off it has to open the detail.
    ASSERT_TRUE(page().tapShown("aiOrderRow_900102"));
    EXPECT_TRUE(page().waitFor([] { return Router::instance().currentRoute() == "/ravu/ai/commissionDetails"; }, 5000));
}

// The contract page gets its data from its arguments, so an order detail is loaded first to supply
// a real contract and order record.
TEST_P(AiPagesTest, TheContractDetails)
{
    AiCommissionDetailsPageController* daily = detail("900101", "1");
    // The contract list and the order come from separate waits, because first() on a list that has
    // not arrived would have nothing to return.
    ASSERT_TRUE(page().waitFor([daily] { return daily->contractList().size() > 1; }, 8000));
    ASSERT_TRUE(page().waitFor([daily] { return daily->loadState() == LoadState::State_Success; }, 8000));
    auto* c = new AiCommissionContractDetailsPageController();
    // The entities are handed over as JSON, so this also covers their way through toJson and back
    // into the page's controller.
    c->readArguments(QVariantMap{{"orderItem", daily->contractList().first().ordersVOList->first().toJson()},
                                 {"orderInfo", daily->orderInfo().toJson()},
                                 {"orderId", "900101"}});
    Get::put(c);
    ASSERT_TRUE(page().load(pages + "AiCommissionContractDetailsPage.qml"));
    page().settle();
    EXPECT_EQ(page().text("contractProductName"), "AI Daily");
    // The trailing space in the prefix makes sure the rate ends there and is followed by more
    // text.
    EXPECT_TRUE(page().text("contractApy").startsWith("109.50% "));
    page().tap("contractHostingId");
    // The snack bar's text is waited for, and a failure prints whatever it showed instead.
    EXPECT_TRUE(page().waitFor([] { return SnackBarState::instance().text() == "Copied to clipboard"; }))
        << SnackBarState::instance().text().toStdString();
    page().screenshot(shotName("ai_contract_details"));
}

TEST_P(AiPagesTest, TheEndCustodyAndBoostPages)
{
    ASSERT_TRUE(page().load(pages + "AIEndDelegationPage.qml"));
    // The page registers this controller itself, so it is looked up after the load.
    auto* end = Get::find<AIEndPageController>();
    ASSERT_TRUE(page().waitFor([end] { return end->orderList().size() == 1; }, 5000));
    // Nothing is selected at first, so submitting has to be disabled; marking one order is enough
    // to enable it.
    EXPECT_FALSE(page().item("aiEndSubmit")->isEnabled());
    page().tap("aiEndOrderMark_900101");
    page().settle();
    EXPECT_TRUE(page().item("aiEndSubmit")->isEnabled());
    page().screenshot(shotName("ai_end_delegation"));
}

TEST_P(AiPagesTest, TheBoostPage)
{
    ASSERT_TRUE(page().load(pages + "AIStrategyBoostPage.qml"));
    auto* boost = Get::find<AIStrategyBoostPageController>();
    ASSERT_TRUE(page().waitFor([boost] { return boost->loadState() == 1; }, 5000));
    page().settle();
    // Both orders start out ticked, so the count is 2 before any tap and the single untick at the
    // end brings it to 1.
    EXPECT_EQ(page().text("aiBoostCount"), "2");
    EXPECT_TRUE(page().item("aiBoostRow_900102")->isVisible());
    page().screenshot(shotName("ai_strategy_boost"));
    // The nested controls take their own taps: the row's tick stays.
    page().tap("aiBoostApy_900101");
    // Each overlay is opened, closed and waited out before the next tap, which would otherwise
    // land on the overlay.
    ASSERT_TRUE(page().waitFor([] { return Router::instance().isDialogOpen(); }));
    Router::instance().closeDialog();
    ASSERT_TRUE(page().waitFor([] { return !Router::instance().isDialogOpen(); }));
    page().tap("aiBoostTarget_900101");
    ASSERT_TRUE(page().waitFor([] { return Router::instance().isBottomSheetOpen(); }));
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page().waitFor([] { return !Router::instance().isBottomSheetOpen(); }));
    page().settle();
    // Had either nested control passed its tap on to the row, the order would have been unticked
    // and the count would read 1.
    EXPECT_EQ(page().text("aiBoostCount"), "2") << "choosing a target keeps the order in the upgrade";
    page().tap("aiBoostTick_900101");
    page().settle();
    EXPECT_EQ(page().text("aiBoostCount"), "1");
}

TEST_P(AiPagesTest, TheEndCustodyAndBoostPagesWithoutOrders)
{
    // The orders are ended before either page loads, so both pages see the changed ledger in their
    // first request.
    for (SandboxAiLedger::Book* b : ledger().books())
        for (SandboxAiLedger::Order& o : b->orders)
            o.status = 0;
    ASSERT_TRUE(page().load(pages + "AIEndDelegationPage.qml"));
    auto* end = Get::find<AIEndPageController>();
    // The wait is on the total rather than on the list, since an empty list looks the same before
    // the answer as after it.
    ASSERT_TRUE(page().waitFor([end] { return end->totalPaidProfit() == "0.0000"; }, 5000));
    page().settle();
    EXPECT_TRUE(end->orderList().isEmpty());
    EXPECT_FALSE(page().item("aiEndSubmit")->isEnabled());
    page().screenshot(shotName("ai_end_delegation_empty"));

    ASSERT_TRUE(page().load(pages + "AIStrategyBoostPage.qml"));
    auto* boost = Get::find<AIStrategyBoostPageController>();
    // The empty state is a load state of its own, which tells "no orders" apart from "still
    // loading".
    ASSERT_TRUE(page().waitFor([boost] { return boost->loadState() == LoadState::State_Empty; }, 5000));
    page().settle();
    EXPECT_TRUE(page().item("aiBoostEmpty")->isVisible());
    EXPECT_EQ(page().text("aiBoostCount"), "0");
    page().screenshot(shotName("ai_strategy_boost_empty"));
}

// Feeds each confirmation dialog texts built by end_hosting::confirmTexts from a JSON record, then
// checks the closing dialog with its earnings and share tip. No order is ended here.
TEST_P(AiPagesTest, TheEndCustodyDialogs)
{
    const auto info = [](const char* json) { return CancelInfoEntity::fromJson(QJsonDocument::fromJson(json).object()); };
    struct Case
    {
        const char* file;
        const char* json;
        const char* shot;
        const char* message; // as read, without its colour
        const char* upgrade;
    };
    // The record decides the wording: orderNum 1 speaks of a single order, orderNum 2 also names
    // the currency field, and isTopTier leaves the upgrade line empty.
    const QList<Case> cases{
        {"EndHostingOneDialog.qml", R"({"orderNum":1,"upgradeNeedDay":3,"currentTier":2,"currentYield":"3.00","upgradeTier":3,"upgradeYield":"3.50"})", "ai_end_one_single",
         "You have  days left to reach the upgraded earnings tier 3 Day! Do you want to continue the custodianship?",
         "Earnings After Upgrade: Tier 3 (Daily Earnings 3.50 USDQ)"},
        {"EndHostingOneDialog.qml", R"({"orderNum":2,"currency":"1 orders","upgradeNeedDay":3,"currentTier":2,"currentYield":"3.00","upgradeTier":3,"upgradeYield":"3.50"})", "ai_end_one_several",
         "You will complete 2 assets under management, of which 1 orders Only 3 days before profit increases! Want to continue driving?",
         "Earnings After Upgrade: Tier 3 (Daily Earnings 3.50 USDQ)"},
        // A record's text is drawn as text, never as markup.
        {"EndHostingOneDialog.qml", R"({"orderNum":2,"currency":"<b>BTC</b>","upgradeNeedDay":3,"currentTier":2,"currentYield":"3.00","upgradeTier":3,"upgradeYield":"3.50"})", "ai_end_one_markup",
         "You will complete 2 assets under management, of which &lt;b&gt;BTC&lt;/b&gt; Only 3 days before profit increases! Want to continue driving?",
         "Earnings After Upgrade: Tier 3 (Daily Earnings 3.50 USDQ)"},
        {"EndHostingTowDialog.qml", R"({"orderNum":1,"isTopTier":true,"currentTier":4,"currentYield":"4.20"})", "ai_end_tow",
         "You are currently enjoying the highest earnings tier. Would you like to continue hosting?", ""},
    };
    // Strips real tags but leaves escaped ones. The colour markup disappears from the compared
    // text, while &lt;b&gt; remains; a record inserted unescaped would lose its tags here and no
    // longer match.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    for (const Case& c : cases) {
        // Names the case in every failure inside the loop, as the same lines run for all of them.
        SCOPED_TRACE(c.shot);
        ASSERT_TRUE(page().load(widgets + c.file, {{"texts", end_hosting::confirmTexts(info(c.json))}}, {QSize(375, 812), false}));
        page().settle();
        EXPECT_EQ(page().text("endHostingMessage").remove(tags), QString::fromUtf8(c.message));
        EXPECT_EQ(page().text("endHostingUpgrade"), QString::fromUtf8(c.upgrade)) << "what ending gives up";
        // The comparison above has dropped the colour, so one case looks at the raw text to see
        // that the tags enclose the number 3 and nothing around it.
        if (QByteArray(c.shot) == "ai_end_one_single") { // the day count alone in the accent colour
            EXPECT_TRUE(page().text("endHostingMessage").contains(R"(tier <font color="#00adcb">3</font> Day!)")) << page().text("endHostingMessage").toStdString();
        }
        page().screenshot(shotName(c.shot));
    }
    // The last case's dialog is still loaded at this point, so this reads the top-tier message.
    EXPECT_TRUE(page().text("endHostingMessage").contains("highest earnings tier"));
    ASSERT_TRUE(page().load(widgets + "EndHostingThreeDialog.qml", {{"earnings", "12.3400"}}, {QSize(375, 812), false}));
    page().settle();
    EXPECT_EQ(page().text("endHostingEarnings"), "12.3400");
    EXPECT_TRUE(page().text("endHostingReturned").endsWith("The principal is expected to be returned to your AI account balance within 5 minutes"));
    QQuickItem* pointer = page().item("endHostingShareTipPointer");
    QQuickItem* share = page().item("endHostingShare");
    ASSERT_TRUE(pointer && share);
    EXPECT_EQ(pointer->property("name").toString(), "icon_order_success_tips");
    const QRectF tipAt = pointer->mapRectToScene(pointer->boundingRect());
    const QRectF shareAt = share->mapRectToScene(share->boundingRect());
    // Takes the pointer's horizontal centre with a y one pixel inside the button, so only the
    // horizontal position is tested; the next check covers the vertical one.
    EXPECT_TRUE(shareAt.contains(QPointF(tipAt.center().x(), shareAt.top() + 1))) << "the pointer hangs over Share";
    EXPECT_LT(tipAt.top(), shareAt.top());
    EXPECT_EQ(page().item("endHostingShareTip")->property("color").value<QColor>(), QColor("#FECA39"));
    page().screenshot(shotName("ai_end_three"));
}

// Loads each sheet directly instead of opening it through the page. The sheets share one loaded
// order, 900102, and each load replaces the sheet before it, so the order's controller has to stay
// usable throughout.
TEST_P(AiPagesTest, TheStrategySheets)
{
    AiCommissionDetailsPageController* fixed = detail("900102", "2");
    // The order record is all the first sheets need, so this waits for the load state alone and
    // not for contracts or benchmarks as loaded() does.
    ASSERT_TRUE(page().waitFor([fixed] { return fixed->loadState() == LoadState::State_Success; }, 8000));
    const AiOrderInfoEntity order = fixed->orderInfo();
    const PageLoadOptions sheet{QSize(375, 812), false};

    // This sheet finds its controller through Get, so the controller is registered before the
    // document loads.
    Get::put(new SwitchConfirmRedeemDialogController(order, fixed));
    ASSERT_TRUE(page().load(widgets + "SwitchConfirmRedeemDialog.qml", {}, sheet));
    page().settle();
    EXPECT_EQ(page().text("comparisonIncrease"), "4,049.99") << "0.45 / 100 is 0.0045000000000000005, and the gain is cut";
    EXPECT_TRUE(page().item("redeemUpgrade")->isVisible());
    page().screenshot(shotName("ai_sheet_redeem"));
    {
        // The target's name opens the picker for the order's product, with the shown target ticked.
        page().tap("comparisonTargetPick");
        ASSERT_TRUE(page().waitFor([] { return Router::instance().isBottomSheetOpen(); }));
        // The open sheet is the last route on the stack, and its page properties are the fields
        // the picker was given.
        const QVariantMap fields = Router::instance().stack().last().page.properties;
        EXPECT_EQ(fields.value("curId").toString(), order.productId.text());
        EXPECT_EQ(fields.value("upgradeId").toString(), order.mAiProductItemEntity->id.text());
        EXPECT_FALSE(fields.value("products").toList().isEmpty());
        Router::instance().closeBottomSheet();
        ASSERT_TRUE(page().waitFor([] { return !Router::instance().isBottomSheetOpen(); }));
    }

    Get::put(new UpgradeNowDialogController(order, fixed));
    ASSERT_TRUE(page().load(widgets + "UpgradeNowDialog.qml", {}, sheet));
    page().settle();
    page().screenshot(shotName("ai_sheet_upgrade_now"));

    // The boost and 360-day sheets are given the order record itself.
    const QVariantMap record = order.toJson().toVariantMap();
    ASSERT_TRUE(page().load(widgets + "SwitchConfirmBoostDialog.qml", {{"orderInfo", record}}, sheet));
    page().settle();
    EXPECT_EQ(page().text("boostIncrease"), "+4,049.99 USDQ");
    page().screenshot(shotName("ai_sheet_boost"));

    ASSERT_TRUE(page().load(widgets + "SwitchConfirmRedeem360Dialog.qml", {{"orderInfo", record}}, sheet));
    page().settle();
    // The expected text comes from the same helper, so this checks that the sheet shows it, not
    // how the figure is worked out.
    EXPECT_EQ(page().text("redeem360Earnings"), ai_strategy::redeem360Texts(order).value("earnings").toString());
    page().screenshot(shotName("ai_sheet_redeem_360"));

    ASSERT_TRUE(page().load(widgets + "SwitchSelectStrategyDialog.qml",
                            ai_strategy::pickerFields("2", "5", ai_strategy::candidates("2", *fixed->productList())), sheet));
    page().settle();
    {
        // One row per candidate handed to the sheet.
        const qsizetype n = ai_strategy::candidates("2", *fixed->productList()).size();
        ASSERT_GT(n, 0);
        // Rows are numbered from 0, so two lookups pin the count: with 3 candidates strategyRow_2
        // has to exist and strategyRow_3 must not.
        EXPECT_TRUE(page().exists(QString("strategyRow_%1").arg(n - 1)));
        EXPECT_FALSE(page().exists(QString("strategyRow_%1").arg(n)));
    }
    page().screenshot(shotName("ai_sheet_select_strategy"));

    Get::put(new TimeZoneSheetController);
    ASSERT_TRUE(page().load(widgets + "TimeZoneSheet.qml", {}, sheet));
    page().settle();
    ASSERT_NE(page().item("timeZoneRow9"), nullptr) << "the table comes from the sheet's controller";
    {
        // The close icon ends the title's row, and a divider comes under it.
        QQuickItem* title = page().item("timeZoneTitle");
        QQuickItem* close = page().item("timeZoneClose");
        const QRectF t = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        const QRectF c = close->mapRectToScene(QRectF(0, 0, close->width(), close->height()));
        // The two vertical ranges have to overlap, which puts the icon on the title's row without
        // requiring equal heights or centres.
        EXPECT_LT(c.top(), t.bottom());
        EXPECT_GT(c.bottom(), t.top());
        EXPECT_GE(c.left(), t.right());
        // The divider is compared with the lower of the two bottoms, so it clears whichever item
        // is taller.
        EXPECT_GE(page().item("timeZoneDivider")->mapToScene(QPointF()).y(), std::max(t.bottom(), c.bottom()));
    }
    page().screenshot(shotName("ai_sheet_time_zone"));

    // The sheet receives a plain pointer to this state on the test's stack, so the state has to
    // outlive the loaded document. Here false comes with a headline and no order id; the order
    // poster further down passes true with an id and no headline.
    AiOrderShareSheetState income(false, QString(), end_hosting::shareHeadline("12.34"));
    ASSERT_TRUE(page().load(widgets + "share/AiOrderSharePosterSheet.qml", {{"sheetState", QVariant::fromValue<QObject*>(&income)}}));
    page().settle();
    EXPECT_EQ(page().text("posterHeadline"), "VeVoz helped me achieve $12.34 steady earnings");
    // The narrow income poster still carries the whole code and the whole slogan.
    ASSERT_TRUE(page().waitFor([&] { return page().text("posterInviteCode").endsWith("RAVU8K2Q"); }));
    // The invite code arrives after the first layout, so the page settles again before the widths
    // are measured.
    page().settle();
    for (const char* name : {"posterInviteCode", "posterStripLine"}) {
        QQuickItem* line = page().item(name);
        ASSERT_TRUE(line) << name;
        EXPECT_FALSE(line->property("truncated").toBool()) << name;
        // Text that is not elided can run past its item without being marked as truncated, so the
        // painted width is checked as well.
        EXPECT_LE(line->property("paintedWidth").toReal(), line->width() + 0.5) << name;
    }
    page().screenshot(shotName("ai_sheet_income_poster"));
    AiOrderShareSheetState orderPoster(true, QStringLiteral("900101"), QString());
    ASSERT_TRUE(page().load(widgets + "share/AiOrderSharePosterSheet.qml", {{"sheetState", QVariant::fromValue<QObject*>(&orderPoster)}}));
    page().settle();
    EXPECT_TRUE(page().item("aiOrderPoster")->isVisible());
    page().screenshot(shotName("ai_sheet_order_poster"));

    // The sheet takes its rows from the boost controller, which runs here without its page;
    // confirmRows() is read after the load has finished, when there are orders to confirm.
    auto* boost = Get::put(new AIStrategyBoostPageController());
    ASSERT_TRUE(page().waitFor([boost] { return boost->loadState() == 1; }, 5000));
    ASSERT_TRUE(page().load(widgets + "SwitchConfirmStrategyDialog.qml", {{"rows", boost->confirmRows()}}, sheet));
    page().settle();
    page().screenshot(shotName("ai_sheet_confirm_strategy"));
}

// Supplies the theme that GetParam() returns; without an instantiation the TEST_P bodies above
// would not run.
INSTANTIATE_PAGE_THEMES(AiPagesTest);

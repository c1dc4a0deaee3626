// The AI tab of the assets page and the screens it opens, against the sandbox in both themes: the
// tab with amounts shown and hidden and each sub-page, a fresh account without an AI account and
// as a new user, the investment list hub with each list, detail and empty state, the earnings
// withdrawal sheet with its conditions, and the token exchange with its confirmation.
#include "features/ai/controller/ai_asset_controller.h"
#include "features/ai/controller/ai_capital_flow_controller.h"
#include "features/ai/controller/ai_conversion_controller.h"
#include "features/ai/controller/ai_exchange_page_controller.h"
#include "features/ai/controller/ai_investment_list_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/widgets/ai_withdraw_sheet.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include "common/constant/router_name.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_image.h"
#include "common/models/authorize_token.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/pages/ai_page_fixture_test.h"
#include "common/widgets/alert.h"
#include "platform/core/app_lifecycle.h"
#include "platform/core/build_settings.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_fixture.h"
#include "tests/support/snack_texts.h"
#include "common/widgets/alert_on_top_test.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

using test_tasks::await;

namespace {

// Shared base of the tests here: signing in, page(), shotName() and the ledger come from
// AiPageTest, and GetParam() gives the theme a run uses. The tests mostly load one QML file, wait
// on controller state, then read items by object name.
class AiAssetPagesTest : public AiPageTest
{
protected:
    // Loads the tab and hands back the controller registered under Get, which is looked up rather
    // than created here. Call signIn() first, so that the page loads for the intended account. The
    // checks are EXPECTs because a function that returns a value cannot use ASSERT.
    AIAssetController* loadTab()
    {
        EXPECT_TRUE(page().load(pages + "AIAssetTab.qml"));
        AIAssetController* ai = Get::tryFind<AIAssetController>();
        EXPECT_TRUE(ai);
        return ai;
    }
};

} // namespace

// Walks the tab once with the figures shown and once with them hidden. The steps build on each
// other: the tab left open and the hidden state carry over from one block to the next.
TEST_P(AiAssetPagesTest, TheTabShowsAndHidesEveryAiFigureOnEachSubPage)
{
    signIn();
    AIAssetController* ai = loadTab();
    // Three flags are waited for together, because a figure read before its own data has arrived
    // would still be a placeholder.
    ASSERT_TRUE(page().waitFor([ai] { return ai->hasBalances() && ai->hasOrderSummary() && ai->allAssetSummary(); }, 8000));
    page().settle();
    EXPECT_EQ(page().text("aiAssetTotal"), "9,200.00");
    EXPECT_TRUE(page().item("aiAssetNodePlan")->isVisible());
    // The flash-sale banner of the AI bot sits above the node plan while a sale is on.
    auto* banner = page().item("aiAssetSeckillBanner");
    // The banner has no height until there is a sale to show, so its position is compared only
    // once it has opened up.
    ASSERT_TRUE(page().waitFor([banner] { return banner->height() > 0; }, 8000));
    EXPECT_LT(banner->mapToScene({0, 0}).y(), page().item("aiAssetNodePlan")->mapToScene({0, 0}).y());
    page().settle();
    page().screenshot(shotName("ai_asset_tab_bot"));
    // The chosen tab's underline: a square-ended 24 x 2 bar centred on the tab's bottom edge.
    QQuickItem* tab0 = page().item("aiAssetTab_0");
    ASSERT_TRUE(tab0);
    auto* bar = tab0->findChild<QQuickItem*>("tabSizeIndicatorBar");
    ASSERT_TRUE(bar);
    // The bar is mapped into the tab's own coordinates, so the check does not depend on where the
    // tab sits in the strip. For a tab 80 wide and 36 high the expected rectangle starts at x 28,
    // y 34.
    const QRectF drawn = bar->mapRectToItem(tab0, QRectF(0, 0, bar->width(), bar->height()));
    EXPECT_EQ(drawn, QRectF((tab0->width() - 24) / 2, tab0->height() - 2, 24, 2));
    EXPECT_EQ(bar->property("radius").toDouble(), 0);
    // The bar's height and the history picture's size, at the 375-wide design scale.
    const struct { const char* name; QSizeF size; } sizes[] = {
        {"aiAssetTabBar", {375, 36}},
        {"aiAssetHistory", {24, 24}},
    };
    // Sizes are compared exactly, and the streamed name tells which entry failed, as the loop
    // reports the same source line for both.
    for (const auto& s : sizes)
        EXPECT_EQ(page().item(s.name)->size(), s.size) << s.name;
    {
        // The AI Daily group and its order row: the count with its key, the bold name, the thin
        // period box, the earnings colour and the divider 32 in on the left and 16 on the right.
        EXPECT_EQ(page().text("aiGroup_0_count"), QStringLiteral("%1 Custody").arg(ai->botGroups().first().toMap().value("count").toInt()));
        QQuickItem* row = page().item("aiOrderRow_900101");
        QQuickItem* divider = page().item("aiOrderDivider_900101");
        ASSERT_TRUE(row && divider);
        EXPECT_EQ(divider->x(), 32);
        // What is left of the row after the divider's offset and width is the right margin: in a
        // row 375 wide, a divider at 32 has to be 327 wide to leave 16.
        EXPECT_EQ(row->width() - divider->x() - divider->width(), 16);
        EXPECT_EQ(page().item("aiOrderPeriodBox_900101")->property("radius").toReal(), 2);
        EXPECT_EQ(page().item("aiOrderProfit_900101")->property("color").value<QColor>(), QColor("#00ADCB"));
        EXPECT_EQ(page().item("aiOrderName_900101")->property("font").value<QFont>().weight(), QFont::Bold);
        QQuickItem* arrow = page().item("aiGroup_0_arrow");
        EXPECT_EQ(arrow->rotation(), 0) << "open: the arrow points down";
        // Folding is set through the property, and the rotation is read straight after it with no
        // settle between, so the arrow has to turn at once for this to pass.
        page().item("aiGroup_0")->setProperty("isExpanded", false);
        EXPECT_EQ(arrow->rotation(), 180);
        EXPECT_FALSE(row->isVisible());
        // Opened again for the steps below. Left folded, the group would make the later check that
        // folding survives a rebuild start from a state it had not set itself.
        page().item("aiGroup_0")->setProperty("isExpanded", true);
    }
    // Tab 0 was covered above. For the others one tap has to move two things in step, the
    // controller's index and the sub-page stack's currentIndex; if only one followed, the bar and
    // the content would disagree.
    for (int tab : {1, 2, 3}) {
        page().tap(QStringLiteral("aiAssetTab_%1").arg(tab));
        page().settle();
        ASSERT_TRUE(ai->tabController());
        EXPECT_EQ(ai->tabController()->index(), tab) << "the bar moves the controller's tab selection";
        EXPECT_EQ(page().find<QQuickItem>("aiAssetSubPages")->property("currentIndex").toInt(), tab);
        page().screenshot(shotName(QStringLiteral("ai_asset_tab_sub%1").arg(tab)));
        if (tab == 1) {
            // The pool's strip tucks 12 under its card and ends in its arrow picture.
            QQuickItem* card = page().item("aiPoolSummary");
            // With the card ending at y 300 the strip has to start at 288. Both points are mapped
            // to the scene because the two items need not share a parent, and half a unit is
            // allowed for fractional layout.
            EXPECT_NEAR(page().item("aiPoolStrip")->mapToScene({0, 0}).y(), card->mapToScene({0, card->height()}).y() - 12, 0.5);
            // The overlap only looks tucked in when the card is stacked higher; otherwise the
            // strip would paint over the card's lower edge.
            EXPECT_GT(card->z(), page().item("aiPoolStrip")->z());
            EXPECT_EQ(page().item("aiPoolWithdrawArrow")->property("status").toInt(), int(ThemedImage::Ready));
        }
    }
    // The loop ended on tab 3, so this item is looked for on the sub-page that is still open.
    EXPECT_TRUE(page().item("aiAssetExchange_USDQ")->isVisible()) << "USDQ of the available balance offers the exchange";

    // The eye is tapped while tab 3 is open, and the mask is then checked in the header, in this
    // sub-page's section and, further down, on tabs 0 and 1, so one switch has to reach them all.
    page().tap("aiAssetEyeRow");
    page().settle();
    EXPECT_EQ(page().text("aiAssetTotal"), "******");
    EXPECT_EQ(page().text("aiAssetFiat"), "******");
    EXPECT_EQ(page().text("aiAssetYesterdayAmount"), "******");
    EXPECT_EQ(page().text("aiAssetSection_0_total"), "******");
    page().screenshot(shotName("ai_asset_tab_all_hidden"));
    page().tap("aiAssetTab_0");
    page().settle();
    EXPECT_EQ(page().text("aiBotSummary_main"), "******");
    // Every order masks its figures but the fixed-period pledge cards, which stay readable.
    bool sawPledgeCard = false;
    // The masking is checked in the controller's data, as the strings the rows receive, and for
    // pledge cards in the drawn card too.
    for (const QVariant& g : ai->botGroups())
        for (const QVariant& o : g.toMap().value("orders").toList()) {
            const QVariantMap order = o.toMap();
            const bool pledgeCard = order.value("pledgeable").toBool();
            sawPledgeCard |= pledgeCard;
            // Comparing with !pledgeCard tests both directions at once: an ordinary order must
            // read six asterisks in all three figures, and a pledge order must not in any of them.
            for (const char* figure : {"amount", "rate", "earnings"})
                EXPECT_EQ(order.value(figure).toString() == "******", !pledgeCard) << order.value("orderId").toString().toStdString() << " " << figure;
            if (pledgeCard) {
                QQuickItem* card = page().item(QStringLiteral("aiOrderRow_%1").arg(order.value("orderId").toString()));
                ASSERT_TRUE(card);
                // The quantity is searched for inside this order's own card, since the object name
                // is the same for each pledge card and a page-wide search could return another
                // order's.
                auto* quantity = card->findChild<QQuickItem*>("pledgeOrderQuantity");
                ASSERT_TRUE(quantity);
                EXPECT_FALSE(quantity->property("text").toString().startsWith("******"));
            }
        }
    EXPECT_TRUE(sawPledgeCard);
    page().screenshot(shotName("ai_asset_tab_hidden"));
    page().tap("aiAssetTab_1");
    page().settle();
    // The sign stays outside the mask, so a hidden gain still reads as a gain.
    EXPECT_EQ(page().text("aiPoolSummary_yesterday"), "+******");
    page().screenshot(shotName("ai_asset_tab_pool_hidden"));
    // A folded group stays folded when the figures are shown again (the groups are rebuilt).
    page().tap("aiAssetTab_0");
    page().settle();
    // The fold is made while the figures are hidden and checked after they are shown. The total is
    // checked first, which proves the switch took effect before the fold is read.
    page().item("aiGroup_0")->setProperty("isExpanded", false);
    page().tap("aiAssetEyeRow");
    page().settle();
    EXPECT_NE(page().text("aiBotSummary_main"), "******");
    EXPECT_FALSE(page().item("aiGroup_0")->property("isExpanded").toBool());
}

// Loads the list page alone, with a plain map in place of the controller, so the data can be
// swapped as a whole without a sign-in or a server.
TEST_P(AiAssetPagesTest, AllAssetSectionsKeepTheirFoldingWhenTheFiguresChange)
{
    // Builds the properties the page is given as its ai object. Titles and rows are the same on
    // each call and only the total differs, so the second map stands for the same two sections
    // with new figures.
    const auto summary = [](const char* total) {
        QVariantList sections;
        for (const char* title : {"Available Balance", "VeVoz"})
            sections << QVariantMap{{"shown", true}, {"title", title}, {"total", total}, {"showExchange", false},
                                    {"rows", QVariantList{QVariantMap{{"currency", "USDT"}, {"amount", "1"}, {"usd", "≈ $1.00"}}}}};
        return QVariantMap{{"assetSections", sections}, {"hideAssetAmount", false}};
    };
    ASSERT_TRUE(page().load(pages + "AiAssetAllListPage.qml", {{"ai", summary("1.00")}}));
    // Only the first section is folded, leaving the second as the control: it shows that the fold
    // belongs to one section and is not applied to the list as a whole.
    page().item("aiAssetSection_0")->setProperty("isExpanded", false);
    // Assigning a new map replaces the section list in one go, the case in which rebuilt sections
    // could fall back to their open state.
    page().root()->setProperty("ai", summary("2.00"));
    page().settle();
    // The new total has to be on screen first; otherwise a fold that held could just mean the page
    // had ignored the new data.
    EXPECT_EQ(page().text("aiAssetSection_0_total"), "2.00 (USDT)");
    EXPECT_FALSE(page().item("aiAssetSection_0")->property("isExpanded").toBool()) << "folded stays folded";
    EXPECT_TRUE(page().item("aiAssetSection_1")->property("isExpanded").toBool());
}

// Closing takes two steps, the tap and the confirmation, and the card must outlast the first. The
// size of the route stack shows whether the dialog has come and gone.
TEST_P(AiAssetPagesTest, TheStrategyUpgradeCardClosesForAWeekOnceConfirmed)
{
    signIn();
    AIAssetController* ai = loadTab();
    // shown() gives null while the item is not visible, so the same call serves to wait for the
    // card here and for its disappearance below.
    ASSERT_TRUE(page().waitFor([this] { return page().shown("aiAssetUpgradeCard") != nullptr; }, 8000));
    page().settle();
    const auto routes = [] { return Router::instance().stack().size(); };
    // Taken before the tap, so both later checks are relative: one route more while the dialog is
    // up, and the same number again after it closes.
    const qsizetype before = routes();
    page().tap("aiAssetUpgradeClose");
    ASSERT_TRUE(page().waitFor([&] { return routes() == before + 1; }));
    ASSERT_TRUE(topIs(RouteKind::Dialog));
    EXPECT_TRUE(page().shown("aiAssetUpgradeCard")) << "only the confirmation closes it";
    auto* alert = alertOnTop();
    ASSERT_TRUE(alert);
    // Presses the dialog's own positive button instead of closing the route with a result, so the
    // dialog's closing is part of what is tested.
    alert->pressPositive();
    ASSERT_TRUE(page().waitFor([this] { return page().shown("aiAssetUpgradeCard") == nullptr; }));
    // The controller's flag is checked besides the card, so that the card is gone by decision and
    // not merely out of view.
    EXPECT_FALSE(ai->showStrategyUpgradeCard());
    EXPECT_TRUE(page().waitFor([&] { return routes() == before; })) << "the confirmation closes with the card";
}

// Follows one account through three states: without an AI account, as a new user just after
// opening it, and then on the all-assets sub-page.
TEST_P(AiAssetPagesTest, AFreshAccountIsOfferedTheAccountAndThenTheGuide)
{
    signIn(demo_session::kFresh);
    AIAssetController* ai = loadTab();
    ASSERT_TRUE(topIs(RouteKind::Dialog)) << "the activation dialog";
    page().settle();
    // Dashes mean that nothing has been loaded, which is different from a zero balance.
    EXPECT_EQ(page().text("aiAssetTotal"), "--") << "nothing of another user, nothing loaded";
    page().screenshot(shotName("ai_asset_tab_no_account"));
    {
        // Equally wide icon-over-label shortcuts; VeVoz is the brand-coloured cell with white text,
        // and yesterday's amount is in the brand colour.
        const AppColors& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        // The first shortcut's size serves as the measure for the others, so the test asks for
        // equal cells without tying itself to a particular width.
        const qreal width = page().item("aiShortcut_vevoz")->width();
        for (const char* name : {"vevoz", "exchange", "transfer"}) {
            const QString cell = QStringLiteral("aiShortcut_") + QLatin1String(name);
            EXPECT_EQ(page().item(cell)->width(), width) << name;
            EXPECT_EQ(page().item(cell)->height(), page().item("aiShortcut_vevoz")->height()) << name;
            EXPECT_EQ(page().item(cell + "Icon")->property("status").toInt(), ThemedImage::Ready) << name;
            // Icon and label are compared in scene coordinates, where a smaller y is higher up, so
            // the nesting inside the cell does not matter.
            EXPECT_LT(page().item(cell + "Icon")->mapToScene(QPointF()).y(), page().item(cell + "Label")->mapToScene(QPointF()).y()) << name;
        }
        EXPECT_EQ(page().item("aiShortcut_vevoz")->property("color").value<QColor>(), colors.brand());
        EXPECT_EQ(page().item("aiShortcut_vevozLabel")->property("color").value<QColor>(), QColor(Qt::white));
        EXPECT_EQ(page().item("aiShortcut_exchangeLabel")->property("color").value<QColor>(), colors.textPrimary());
        EXPECT_EQ(page().item("aiAssetYesterdayAmount")->property("color").value<QColor>(), colors.brand());
    }
    // The account is opened through the controller and awaited. The call alone is not enough for
    // the checks that follow, so the next wait covers the new-user flag, the balances and the
    // guide's banners, which are read separately.
    await(ai->openAiAccount());
    ASSERT_TRUE(page().waitFor([ai] { return ai->isNewVeVozUser() && ai->hasBalances() && !ai->veVozGuideBanners().isEmpty(); }, 8000));
    page().settle();
    EXPECT_TRUE(page().item("aiOrderGuide")->isVisible());
    EXPECT_TRUE(page().item("aiOrderGuideEntry0")->isVisible()) << "the back end's guide entries follow the button";
    // Drawn as the asset pages' list entry: half-unit borders on the card and on its picture frame.
    for (const char* name : {"aiOrderGuideEntry0", "aiOrderGuideFrame0"})
        EXPECT_DOUBLE_EQ(page().item(name)->property("border").value<QObject*>()->property("width").toDouble(), 0.5) << name;
    page().screenshot(shotName("ai_asset_tab_new_user"));
    page().tap("aiOrderGuideStart");
    // The button leaves for another route, so the route is checked and then popped again; the tap
    // on tab 3 needs the asset page back on top.
    ASSERT_TRUE(page().waitFor([] { return Router::instance().currentRoute() == "/ravu/ai/home"; }, 8000));
    Router::instance().back();
    page().tap("aiAssetTab_3");
    page().settle();
    page().screenshot(shotName("ai_asset_tab_fresh_all"));
}

// Visits the four tabs of the hub in order, then loads the two detail pages directly with
// arguments of the kind a row passes on. Later waits count loads, so the order of the visits
// matters.
TEST_P(AiAssetPagesTest, TheHubListsDetailsAndEmptyStates)
{
    signIn();
    ASSERT_TRUE(await(AiRepository::getAiAccountInfo()));
    ASSERT_TRUE(page().load(pages + "AIInvestmentListPage.qml"));
    auto* cur = Get::tryFind<AICurInvestmentListPageController>();
    ASSERT_TRUE(cur);
    // Two current orders are needed further down, where cards 0 and 1 are searched for their
    // day-count texts.
    ASSERT_TRUE(page().waitFor([cur] { return cur->count() == 2; }, 8000));
    auto* hub = Get::tryFind<AIInvestmentListPageController>();
    ASSERT_TRUE(hub && hub->tabController());
    EXPECT_EQ(hub->titles(), (QStringList{"Current Hosting", "Historical Hosting", "Exchange", "Capital Flow"}));
    for (int i = 0; i < 4; ++i) {
        const QQuickItem* title = page().item(QStringLiteral("aiInvestmentTabTitle_%1").arg(i));
        EXPECT_EQ(title->property("font").value<QFont>().weight(), QFont::DemiBold) << i;
        const AppColors& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        // The weight is the same for all four titles, so colour is what sets the chosen one apart:
        // primary for index 0 and secondary for the rest.
        EXPECT_EQ(title->property("color").value<QColor>(), i == 0 ? colors.textPrimary() : colors.textSecondary()) << i;
    }
    // The chosen title's underline runs under the whole title, 2 high.
    EXPECT_EQ(page().item("aiInvestmentTabLine_0")->size(), QSizeF(page().item("aiInvestmentTabTitle_0")->implicitWidth(), 2));
    {
        // The strip: 16 at the start, 16 after every title, 16 at the end.
        qreal wanted = 16 + 16;
        for (int i = 0; i < 4; ++i)
            wanted += page().item(QStringLiteral("aiInvestmentTab_%1").arg(i))->width() + 16;
        EXPECT_EQ(page().item("aiInvestmentTabStrip")->property("contentWidth").toReal(), wanted);
    }
    page().settle();
    {
        // Each card's hosting period is the dashed label explaining its own kind's day count.
        const auto explained = [](QQuickItem* card) {
            QList<QQuickItem*> walk{card};
            while (!walk.isEmpty()) {
                QQuickItem* it = walk.takeFirst();
                if (it->property("handlesTap").isValid() && it->property("content").isValid())
                    return it->property("content").toString();
                // Children go to the back of the list while items are taken from the front, so
                // nearer items are looked at before deeper ones.
                walk << it->childItems();
            }
            return QString();
        };
        QStringList contents;
        for (int i = 0; i < 2; ++i)
            contents << explained(page().item(QStringLiteral("aiCurInvestmentList_card%1").arg(i)));
        // Only membership is checked, since which of the two cards comes first is not what this
        // test is about.
        EXPECT_TRUE(contents.contains(LtRuntime::textByKey("ai_text_date_1"))) << contents.join(" | ").toStdString();
        EXPECT_TRUE(contents.contains(LtRuntime::textByKey("ai_text_days_1_2_3"))) << contents.join(" | ").toStdString();
    }
    page().screenshot(shotName("ai_hub_current"));
    page().tap("aiInvestmentTab_1");
    // An empty list has a count of 0 both before and after loading, so the end of a load is what
    // shows that the emptiness is the server's answer.
    ASSERT_TRUE(page().waitFor([] { auto* h = Get::tryFind<AIHisInvestmentListPageController>(); return h && h->loadsEnded() > 0; }, 8000));
    page().settle();
    ASSERT_TRUE(page().waitForRest());
    EXPECT_TRUE(page().item("aiHisInvestmentList_empty")->isVisible()) << "no ended order yet";
    page().screenshot(shotName("ai_hub_history_empty"));
    // The page's function is written in QML, whose untyped parameters are QVariants, and so the
    // argument has to be passed as one.
    QMetaObject::invokeMethod(page().root(), "openTab", Q_ARG(QVariant, 2));
    ASSERT_TRUE(page().waitFor([] { auto* c = Get::tryFind<AIConvertmentListPageController>(); return c && c->count() == 1; }, 8000));
    ASSERT_TRUE(page().waitForRest());
    page().screenshot(shotName("ai_hub_conversions"));
    // A swipe to the last page moves the tab with it.
    page().find<QQuickItem>("aiInvestmentPager")->setProperty("currentIndex", 3);
    ASSERT_TRUE(page().waitFor([this] { return page().root()->property("tab").toInt() == 3; }, 8000));
    EXPECT_EQ(hub->tabController()->index(), 3) << "the swipe moves the hub's selection";
    // Looked up anew on each call, because the controller may not be registered yet when the wait
    // begins.
    auto flow = [] { return Get::tryFind<AICapitalFlowListPageController>(); };
    ASSERT_TRUE(page().waitFor([&] { return flow() && flow()->count() > 0; }, 8000));
    // The strip may still be scrolling after the data is in, and a position measured on the way
    // would be wrong.
    ASSERT_TRUE(page().waitForRest());
    // True only when the whole tab lies inside the visible strip. In a strip 375 wide, a tab from
    // 290 to 359 passes and one from 310 to 379 does not.
    const auto inStrip = [this](const char* name) {
        QQuickItem* strip = page().find<QQuickItem>("aiInvestmentTabs")->parentItem()->parentItem(); // the flickable
        QQuickItem* tab = page().item(name);
        const QRectF r = tab->mapRectToItem(strip, QRectF(0, 0, tab->width(), tab->height()));
        return r.left() >= 0 && r.right() <= strip->width();
    };
    EXPECT_TRUE(inStrip("aiInvestmentTab_3")) << "the last title scrolls into view with its page";
    page().screenshot(shotName("ai_hub_capital_flow"));
    page().tap("aiCapitalFlowKind");
    ASSERT_TRUE(topIs(RouteKind::BottomSheet));
    // Closes the sheet with 12 as its result, as a choice in it would, so the test does not depend
    // on scrolling to that row.
    Router::instance().closeBottomSheet(12);
    // The count alone could be 0 while the filtered list is still on its way. Two finished loads,
    // the first one and the one after the choice, show that 0 is the answer for this kind.
    ASSERT_TRUE(page().waitFor([&] { return flow()->kindIndex() == 12 && flow()->count() == 0 && flow()->loadsEnded() >= 2; }, 8000));
    page().settle();
    EXPECT_TRUE(page().item("aiCapitalFlowEmpty")->isVisible());
    page().screenshot(shotName("ai_hub_capital_flow_empty"));

    // The details a row opens.
    const AiBillsItems bill = AiBillsItems::fromJson(QJsonObject{{"type", 6}, {"amount", "3.2"}, {"side", 1}, {"currency", "usdq"},
                                                                 {"productName", "AI Daily"}, {"relationId", "900101"},
                                                                 {"createTime", 1767225600}, {"commissionDate", 1767139200}});
    auto* detail = new AICapitalfolowDetailPageController();
    // The bill goes through toJson and back, as page arguments do, so a field lost on the way
    // would show up in the rows. The controller is filled and registered before the page loads,
    // which then finds it ready.
    detail->readArguments(QVariantMap{{"mDetail", bill.toJson()}});
    Get::put(detail);
    ASSERT_TRUE(page().load(pages + "AICapitalfolowDetailPage.qml"));
    page().settle();
    // The amount was given as 3.2 with side 1: the page adds the plus sign and pads to two
    // decimals.
    EXPECT_EQ(page().text("aiCapitalFlowDetailAmount"), "+3.20");
    EXPECT_EQ(page().item("aiCapitalFlowDetailAmount")->property("color").value<QColor>(),
              AppThemeData::instance().currentColors()->positive()) << "a bonus in the rise colour";
    // Every row's value whole, spaces and all.
    const struct { int row; QString value; } rows[] = {
        {0, bill.getTypeStr()}, {1, lt("ai_account_profit_pool")}, {2, "AI Daily"}, {3, "900101"},
        {4, "2025/12/31"}, {5, "2026/01/01 00:00:00"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(page().text(QStringLiteral("aiCapitalFlowDetailRow%1_value").arg(r.row)), r.value) << r.row;
    page().screenshot(shotName("ai_capital_flow_detail"));
    auto* exchange = new AIExchangeDetailPageController();
    const auto records = await(AiRepository::aiConvertList({{"startTime", "0"}, {"limit", "500"}}));
    // Result, list and first record are each checked before use, as first() on an empty list is
    // undefined.
    ASSERT_TRUE(records && records->items && !records->items->isEmpty());
    exchange->readArguments(QVariantMap{{"mAiConvertItem", records->items->first().toJson()}});
    Get::put(exchange);
    ASSERT_TRUE(page().load(pages + "AIExchangeDetailPage.qml"));
    page().settle();
    // The title is built from the sandbox's first conversion record, not from values set in this
    // test.
    EXPECT_EQ(page().text("aiExchangeLineTitle0"), "MVT\"Minting\"USDQ");
    const AppColors& colours = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    EXPECT_EQ(page().item("aiExchangeTotal")->property("color").value<QColor>(), colours.brand()) << "the total in the brand colour";
    page().screenshot(shotName("ai_exchange_detail"));
}

// Takes the sheet through its three condition states, then the exchange page and the sheets around
// it. Each state gets a new controller, so what an earlier one had loaded cannot leak into the
// next.
TEST_P(AiAssetPagesTest, TheWithdrawalSheetAndTheExchange)
{
    signIn();
    ASSERT_TRUE(await(AiRepository::getAiAccountInfo()));
    // The first flag is the identity step and the second the order step: false, false leaves both
    // unmet, and true, false further down leaves only the order. Set before the controller is
    // made, so that it loads these values.
    ledger().setWithdrawConditions(false, false);
    auto* w = new AiWithdrawController();
    w->setRouteType("coupon");
    Get::put(w);
    ASSERT_TRUE(page().load(widgets + "AiWithdrawDialog.qml"));
    // The fee tiers are awaited along with the conditions, so that the screenshot shows a fully
    // filled sheet.
    ASSERT_TRUE(page().waitFor([w] { return w->kycUnmet() && w->orderUnmet() && !w->feeTiers().isEmpty(); }, 8000));
    page().settle();
    EXPECT_TRUE(page().item("aiWithdrawConditions")->isVisible());
    EXPECT_FALSE(page().item("aiWithdrawNow")->isEnabled());
    // Each unmet step points on to where it is done.
    for (const char* arrow : {"aiWithdrawKycArrow", "aiWithdrawOrderArrow"}) {
        EXPECT_TRUE(page().item(arrow)->isVisible()) << arrow;
        EXPECT_EQ(page().item(arrow)->property("status").toInt(), int(ThemedImage::Ready)) << arrow;
    }
    page().screenshot(shotName("ai_withdraw_conditions"));
    // The page goes first, and its controller with it.
    ASSERT_TRUE(page().load(widgets + "AiFilterButton.qml", {{"label", "Date"}}));
    Get::remove<AiWithdrawController>();
    {
        // A met step is plain, with a check mark picture; the unmet one keeps its arrow.
        ledger().setWithdrawConditions(true, false);
        w = new AiWithdrawController();
        w->setRouteType("coupon");
        Get::put(w);
        ASSERT_TRUE(page().load(widgets + "AiWithdrawDialog.qml"));
        // Asks for one step met and the other not, a combination the earlier state could not
        // satisfy, so the wait cannot end on old values.
        ASSERT_TRUE(page().waitFor([w] { return !w->kycUnmet() && w->orderUnmet(); }, 8000));
        page().settle();
        QQuickItem* done = page().item("aiWithdrawKycDone");
        EXPECT_TRUE(done->isVisible());
        EXPECT_EQ(done->property("status").toInt(), int(ThemedImage::Ready));
        EXPECT_FALSE(page().item("aiWithdrawKycArrow")->isVisible());
        // The tick and the arrow are checked on both rows, so a tick shown for the wrong step
        // would be caught.
        EXPECT_FALSE(page().item("aiWithdrawOrderDone")->isVisible());
        page().screenshot(shotName("ai_withdraw_condition_met"));
        ASSERT_TRUE(page().load(widgets + "AiFilterButton.qml", {{"label", "Date"}}));
        Get::remove<AiWithdrawController>();
    }

    ledger().setWithdrawConditions(true, true);
    w = new AiWithdrawController();
    w->setRouteType("other");
    Get::put(w);
    ASSERT_TRUE(page().load(widgets + "AiWithdrawDialog.qml"));
    // Waits for the tier as well as the pool, because the amount received depends on the fee of
    // the tier that applies.
    ASSERT_TRUE(page().waitFor([w] { return w->poolAmount() == "86.4213" && w->tierIndex() == 1; }, 8000));
    page().tap("aiWithdrawMax");
    page().settle();
    // The tier at index 1 takes 3 percent: 86.4213 less that is 83.828661, shown as 83.82. The
    // figure is cut and not rounded, since rounding would promise 83.83.
    EXPECT_EQ(page().text("aiWithdrawReceived"), "83.82");
    EXPECT_TRUE(page().item("aiWithdrawNow")->isEnabled());
    {
        // The coin comes from the build's address; with none set, the sheet's own USDQ picture stands in.
        QQuickItem* coin = page().item("aiWithdrawCoin");
        ASSERT_TRUE(coin);
        EXPECT_EQ(coin->property("url").toString(), BuildSettings::usdqIconUrl());
        EXPECT_EQ(coin->size(), QSizeF(24, 24));
        QQuickItem* own = page().item("aiWithdrawCoinPlaceholder");
        // The placeholder must be visible, so this part holds for a build in which no picture
        // address is set.
        ASSERT_TRUE(own && own->isVisible());
        EXPECT_EQ(own->property("status").toInt(), int(ThemedImage::Ready));
    }
    page().screenshot(shotName("ai_withdraw"));
    {
        // The tiers up to the applied one are green (a fixed green, not the rise colour), the rest grey;
        // the line runs green into the applied dot and grey out of it.
        const AppColors& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        const QColor green(0xFF00D548);
        EXPECT_EQ(page().item("aiWithdrawTierDot0")->property("color").value<QColor>(), green);
        EXPECT_EQ(page().item("aiWithdrawTierDot1")->property("color").value<QColor>(), green);
        EXPECT_EQ(page().item("aiWithdrawTierLineIn1")->property("color").value<QColor>(), green);
        EXPECT_FALSE(page().item("aiWithdrawTierLineIn0")->isVisible()) << "no line above the first tier";
        // A third tier, and with it a line leading out of the applied one, exists only when there
        // are more than two, hence the guard around these two checks.
        if (w->feeTiers().size() > 2) {
            EXPECT_EQ(page().item("aiWithdrawTierLineOut1")->property("color").value<QColor>(), colors.textSecondary());
            EXPECT_EQ(page().item("aiWithdrawTierDot2")->property("color").value<QColor>(), colors.textSecondary());
        }
        // Dots of radius 3; "Withdraw Now" is the standard button, 40 high.
        EXPECT_EQ(page().item("aiWithdrawTierDot0")->property("radius").toReal(), 3);
        // A width of twice the radius is what makes the dot a full circle.
        EXPECT_EQ(page().item("aiWithdrawTierDot0")->width(), 6);
        EXPECT_TRUE(page().item("aiWithdrawNow")->findChild<QQuickItem*>("xTextButtonBackground"));
        EXPECT_EQ(page().item("aiWithdrawNow")->height(), 40);
    }

    ASSERT_TRUE(page().load(pages + "AIExchangePage.qml"));
    auto* x = Get::tryFind<AIExchangePageController>();
    ASSERT_TRUE(x);
    // Balance and rate both have to be there before an amount is entered, as the estimate needs
    // the rate and the limit needs the balance.
    ASSERT_TRUE(page().waitFor([x] { return x->balanceText() == "1,200" && x->rateText() == "0.0128"; }, 8000));
    x->amountChange("10");
    page().settle();
    // The rate is the price of one MVT, so the gain is a division: 10 / 0.0128 = 781.25.
    EXPECT_EQ(page().text("aiExchangeEstimate"), "≈ 781.25");
    // Each card draws its coin, and the gain card its down-arrow badge.
    for (const char* name : {"aiExchangeFromIcon", "aiExchangeToIcon"}) {
        const QList<QQuickItem*> pictures = page().item(name)->findChildren<QQuickItem*>();
        // One visible picture that has finished loading is enough, so an icon may also hold items
        // that are hidden or are not pictures.
        EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), [](QQuickItem* p) {
            return p->isVisible() && p->property("status").toInt() == int(ThemedImage::Ready);
        })) << name;
    }
    EXPECT_TRUE(page().item("aiExchangeArrowBadge")->isVisible());
    {
        // 42 from the market row to "Exchange Now"; the body scrolls.
        QQuickItem* rateRow = page().item("aiExchangeRate")->parentItem();
        // The bottom of the rate's row is mapped to the scene, since the row and the button have
        // different parents; the gap between them is the figure tested.
        const qreal rowBottom = rateRow->mapToScene(QPointF(0, rateRow->height())).y();
        EXPECT_NEAR(page().item("aiExchangeNow")->mapToScene(QPointF()).y() - rowBottom, 42, 0.5);
        // Checked by class name, because QQuickFlickable is a private Qt class whose header is not
        // included here.
        EXPECT_TRUE(page().find<QQuickItem>("aiExchangeBody")->inherits("QQuickFlickable"));
    }
    page().screenshot(shotName("ai_exchange"));
    // The keyboard bar comes with the amount's focus and "Done" puts it away.
    EXPECT_FALSE(page().shown("aiExchangeKeyboardBar"));
    // Focus is given directly, so the bar has to react to the focus itself and not to a tap on the
    // field.
    page().item("aiExchangeAmount")->forceActiveFocus();
    ASSERT_TRUE(page().waitFor([this] { return page().shown("aiExchangeKeyboardBar") != nullptr; }));
    EXPECT_EQ(page().item("aiExchangeKeyboardBar")->height(), 36);
    page().screenshot(shotName("ai_exchange_keyboard_bar"));
    page().tap("aiExchangeKeyboardDone");
    ASSERT_TRUE(page().waitFor([this] { return page().shown("aiExchangeKeyboardBar") == nullptr; }));
    // A tap on the page outside the field puts the keyboard away too.
    page().item("aiExchangeAmount")->forceActiveFocus();
    // The bar has to be back before the next tap, or its absence afterwards would prove nothing.
    ASSERT_TRUE(page().waitFor([this] { return page().shown("aiExchangeKeyboardBar") != nullptr; }));
    page().tap("aiExchangeRate");
    ASSERT_TRUE(page().waitFor([this] { return page().shown("aiExchangeKeyboardBar") == nullptr; }));
    // 5000 is above the 1,200 available, so an error text must appear beside the field.
    x->amountChange("5000");
    page().settle();
    EXPECT_FALSE(page().text("aiExchangeError").isEmpty());
    EXPECT_EQ(page().item("aiExchangeError")->property("color").value<QColor>(), QColor("#EF454A")) << "red, whatever rise and fall are";
    page().screenshot(shotName("ai_exchange_over_balance"));
    // The help icon opens the questions in a sheet of their own, once the keyboard is away.
    const QVariantList faq = x->faqList();
    ASSERT_FALSE(faq.isEmpty());
    page().tap("aiExchangeFaq");
    // Waits for the sheet by its file name, as it does not open at once: the keyboard has to go
    // first.
    ASSERT_TRUE(page().waitFor([this] { return topIs(RouteKind::BottomSheet, "AiExchangeFaqSheet.qml"); }, 3000));
    Router::instance().closeBottomSheet();
    // Loaded as the root page here, so that its corner radius and its handle can be read directly,
    // without looking for the sheet in the router's overlay.
    ASSERT_TRUE(page().load(widgets + "AiExchangeFaqSheet.qml", {{"entries", faq}}));
    page().settle();
    EXPECT_EQ(page().root()->property("radius").toReal(), 16);
    EXPECT_EQ(page().item("aiSheetHandle")->width(), 40);
    EXPECT_EQ(page().text("aiSheetTitle"), "FAQ");
    // Looking for the last index is enough to see that the list was drawn to its end: with five
    // entries that is number 4.
    EXPECT_TRUE(page().exists("aiExchangeFaq_" + QString::number(faq.size() - 1)));
    page().screenshot(shotName("ai_exchange_faq"));
    // The figures repeat the earlier estimate, 10 for 781.25, but they are passed in as text, and
    // the sheet is only drawn here.
    ASSERT_TRUE(page().load(widgets + "ConfirmExchangeSheet.qml",
                            {{"fromAmount", "10"}, {"toAmount", "781.25"}, {"rateText", "1 MVT≈0.0128 USDT"}}));
    page().settle();
    page().screenshot(shotName("ai_exchange_confirm"));
    ASSERT_TRUE(page().load(widgets + "AiSelectListSheet.qml",
                            {{"title", "Select Category"}, {"entries", QVariantList{QVariantMap{{"name", "All"}, {"selected", true}},
                                                                                   QVariantMap{{"name", "Pledge Fee"}, {"selected", false}}}}}));
    page().settle();
    page().screenshot(shotName("ai_select_sheet"));
    {
        // The chosen row's check mark is drawn in the text colour, so it shows on the dark sheet too.
        const AppColors& colors = AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
        EXPECT_TRUE(page().item("aiSelectCheck0")->isVisible());
        // The mark's tint is compared with the theme's text colour, which differs between the two
        // themes; a picture with a colour of its own could vanish on one of them.
        EXPECT_EQ(page().item("aiSelectCheck0")->property("tint").value<QColor>(), colors.textPrimary());
        EXPECT_EQ(page().item("aiSelectCheck0")->property("status").toInt(), ThemedImage::Ready);
    }
}

// Typed amounts: the field keeps digits and one point; Withdraw Now asks "Withdraw / Keep" first, then
// the amount is checked, and only an amount within the pool goes out, as it stands in the field.
TEST_P(AiAssetPagesTest, TheWithdrawalAmountTakesOnlyAFigure)
{
    signIn();
    ASSERT_TRUE(await(AiRepository::getAiAccountInfo()));
    ledger().setWithdrawConditions(true, true);
    auto* w = new AiWithdrawController();
    w->setRouteType("other");
    Get::put(w);
    ASSERT_TRUE(page().load(widgets + "AiWithdrawDialog.qml"));
    // The pool amount decides what counts as too much, so typing starts only when it is known.
    ASSERT_TRUE(page().waitFor([w] { return w->poolAmount() == "86.4213" && !w->feeTiers().isEmpty(); }, 8000));
    struct Case
    {
        const char* typed;
        const char* shown;
        const char* error; // "" when the withdrawal goes out
    };
    // Two kinds of input are covered. The letters never reach the field, so 1e3 becomes 13 and not
    // 1000. The empty, zero and 99999 entries do stay in it and are refused after the dialog. The
    // amounts sent, 10, 10 and 13, add up to 33, so the pool of 86.4213 never runs short on the
    // way.
    const Case cases[] = {
        {"", "", "Please enter the correct value"},
        {"0", "0", "Please enter the correct value"},
        {"99999", "99999", "Exceeds maximum balance"},
        {"10", "10", ""},
        {"abc10", "10", ""},
        {"1e3", "13", ""},
    };
    const QString path = AiRepository::earningsWithdrawPath;
    Router& router = Router::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Requests and messages are cleared for each case, since the checks below count requests
        // and compare the full list of errors; leftovers would fail a correct case or hide a
        // missing message.
        sandbox.server().clearReceived();
        SnackBarState::instance().resetForTest();
        // The field is emptied first, as the typed keys would otherwise be added to what the
        // previous case left behind.
        w->amountChange("");
        page().typeText("aiWithdrawAmount", QString::fromUtf8(c.typed));
        EXPECT_EQ(page().text("aiWithdrawAmount"), QString::fromUtf8(c.shown));
        // Field and controller must agree after the filtering, because the request is built from
        // the controller's text.
        EXPECT_EQ(w->amountText(), QString::fromUtf8(c.shown)) << "what the field shows is what goes";
        page().tap("aiWithdrawNow");
        ASSERT_TRUE(page().waitFor([&] { return router.isDialogOpen(); })) << "the pitch comes first";
        // Choosing to withdraw means closing the dialog with this result. The amount is judged
        // only afterwards, which is why even an empty field gets this far.
        ASSERT_TRUE(router.closeDialog(QStringLiteral("withdraw")));
        if (*c.error) {
            ASSERT_TRUE(page().waitFor([] { return !snack_test::asked(SnackBarKind::error).isEmpty(); }));
            EXPECT_EQ(snack_test::asked(SnackBarKind::error), QStringList{QString::fromUtf8(c.error)});
            // A refused amount must stop in the client, so nothing may have arrived on the
            // withdrawal path.
            EXPECT_TRUE(sandbox.server().requests(path).isEmpty());
        } else {
            // Waiting for the answer is not enough: the controller also has to be idle again
            // before the next case taps the button.
            ASSERT_TRUE(page().waitFor([&] { return sandbox.server().answered(path) == 1 && !w->withdrawing(); }));
            // The body is read from what the server received, so this checks the amount actually
            // sent and not the controller's idea of it.
            const QJsonObject body = QJsonDocument::fromJson(sandbox.server().requests(path).first().body).object();
            EXPECT_EQ(body.value("withdrawAmount").toString(), QString::fromUtf8(c.shown));
            EXPECT_TRUE(snack_test::asked(SnackBarKind::error).isEmpty());
        }
    }
    {
        // A tap outside the pitch closes it: nothing is sent, no "Keep" toast.
        sandbox.server().clearReceived();
        SnackBarState::instance().resetForTest();
        page().typeText("aiWithdrawAmount", "1");
        page().tap("aiWithdrawNow");
        ASSERT_TRUE(page().waitFor([&] { return router.isDialogOpen(); }));
        // Dismissing closes the route by its key and passes no choice, unlike closeDialog with a
        // result above. The code after the dialog has to take this as neither withdraw nor keep.
        EXPECT_TRUE(router.dismiss(qint64(router.top()->key)));
        ASSERT_TRUE(page().waitFor([&] { return !router.isDialogOpen(); }));
        // Gives a request or a toast started by mistake the time to turn up before its absence is
        // checked.
        page().settle();
        EXPECT_TRUE(sandbox.server().requests(path).isEmpty());
        EXPECT_TRUE(snack_test::asked(SnackBarKind::success).isEmpty());
    }
    w->amountChange("");
    page().typeText("aiWithdrawAmount", "abc10");
    page().settle();
    page().screenshot(shotName("ai_withdraw_typed"));
}

// Runs each test of this suite once per theme. GoogleTest applies an instantiation to the whole
// suite wherever it stands, so the test that follows is included.
INSTANTIATE_PAGE_THEMES(AiAssetPagesTest);

// One continuous story in which balances carry over: a withdrawal, then an exchange paid from its
// proceeds, then a change of account with the same asset controller still alive.
TEST_P(AiAssetPagesTest, TheDemoWithdrawsAndExchangesThenAFreshUserSeesNoneOfIt)
{
    signIn();
    AIAssetController* ai = loadTab();
    ASSERT_TRUE(page().waitFor([ai] { return ai->hasBalances() && ai->hasOrderSummary(); }, 8000));
    // The sheet can draw on 86.4213 of this, so about 12.50 of the total belongs to the other
    // pool.
    EXPECT_EQ(ai->poolSummary().main, "98.92") << "both earnings pools";

    // Withdraw 50 of the pool through the sheet the pool page opens, confirming "Withdraw".
    page().tap("aiAssetTab_1");
    page().tap("aiPoolWithdraw");
    ASSERT_TRUE(page().waitFor([] { return Router::instance().currentRoute() == "/ravu/ai/aiWithdrawDialog"; }, 5000));
    AiWithdrawController* w = Get::tryFind<AiWithdrawController>();
    ASSERT_TRUE(w);
    // The pool page has to open the sheet with this route type; the tests above set the same value
    // by hand.
    EXPECT_EQ(w->routeType(), "other");
    ASSERT_TRUE(page().waitFor([w] { return w->poolAmount() == "86.4213" && w->tierIndex() == 1; }, 8000));
    w->amountChange("50");
    w->withdrawNow();
    // The dialog is expected on top as soon as withdrawNow() returns, so there is no wait between
    // the two lines.
    ASSERT_TRUE(topIs(RouteKind::Dialog));
    Router::instance().closeDialog(QStringLiteral("withdraw"));
    ASSERT_TRUE(page().waitFor([] { return SnackBarState::instance().text() == "Withdrawn"; }, 8000));
    // The controller's figures are loaded again and awaited, so the comparison below is with the
    // back end's state after the withdrawal.
    await(ai->getTotalAssetBalance());
    // The full 50 leaves the pool, 98.92 - 50 = 48.92; the fee is taken out of the 50 and not
    // added to it.
    EXPECT_EQ(ai->poolSummary().main, "48.92") << "the pool lost what was withdrawn";
    // Asks the back end for the available amount, going past the controllers. A missing list or
    // coin gives an empty string, so the comparison then fails instead of crashing on a missing
    // value.
    const auto usdq = [] {
        const auto b = await(AiRepository::getAiBalances());
        for (const AiBalancesAssets& a : b->assets.value_or(QList<AiBalancesAssets>()))
            if (a.currency == QString("usdq"))
                return a.availableAmount.value_or(QString());
        return QString();
    };
    // 3 percent of 50 is 1.50, so 48.50 is added to the 1,200 there was before.
    EXPECT_EQ(usdq(), "1248.5") << "50 less the 3% tier's fee";
    auto* flow = new AICapitalFlowListPageController();
    Get::put(flow);
    // Needs at least three rows, the two from this withdrawal and older ones behind them, so the
    // order can be told.
    ASSERT_TRUE(page().waitFor([flow] { return flow->loadsEnded() > 0 && flow->count() > 2; }, 8000));
    EXPECT_EQ(ai_capital_flow::typeOf(flow->bills().at(0)), 12) << "the fee, newest first";
    EXPECT_EQ(ai_capital_flow::listAmount(flow->bills().at(0)), "-1.50");
    EXPECT_EQ(ai_capital_flow::typeOf(flow->bills().at(1)), 11);
    // This row is already net of the fee. The fee row above it explains the difference and is not
    // to be subtracted a second time.
    EXPECT_EQ(ai_capital_flow::listAmount(flow->bills().at(1)), "+48.50");
    // Taken out before the hub is loaded below, since the hub has a capital flow tab that uses
    // this controller type.
    Get::remove<AICapitalFlowListPageController>();

    // Exchange 100 USDQ for MVT; the hub's exchange tab lists it first.
    auto* x = new AIExchangePageController();
    Get::put(x);
    // The balance waited for is the one the withdrawal left, so the exchange starts from
    // up-to-date data.
    ASSERT_TRUE(page().waitFor([x] { return x->rateText() == "0.0128" && x->balanceText() == "1,248.5"; }, 8000));
    x->amountChange("100");
    ASSERT_TRUE(x->canSubmit());
    // Submits through the controller, which goes past the confirmation sheet; the result must be
    // true before the balances are compared.
    ASSERT_TRUE(await(x->convert()));
    // 1,248.5 - 100 = 1,148.5, which also shows that the controller refreshes its balance after a
    // conversion. The field is emptied, so the same amount cannot go out again by a second press.
    EXPECT_EQ(x->balanceText(), "1,148.5");
    EXPECT_TRUE(x->amountText().isEmpty());
    ASSERT_TRUE(page().load(pages + "AIInvestmentListPage.qml"));
    QMetaObject::invokeMethod(page().root(), "openTab", Q_ARG(QVariant, 2));
    auto conv = [] { return Get::tryFind<AIConvertmentListPageController>(); };
    // One conversion was there from the start, so two means the new one has been added.
    ASSERT_TRUE(page().waitFor([&] { return conv() && conv()->count() == 2; }, 8000));
    EXPECT_EQ(conv()->rows().first().toMap().value("fromCurrency").toString(), "USDQ");
    // 100 / 0.0128 = 7812.5, the same division as in the estimate. The coin reads in capitals
    // here, while the balances name it in lower case.
    EXPECT_EQ(conv()->rows().first().toMap().value("num").toString(), "7812.5");

    // Another account: nothing of the demo's, before and after its own check.
    signIn(demo_session::kFresh);
    // Covers each part the earlier steps filled. The pool's main figure is compared with 0.00, as
    // a summary without data still gives a formatted number and not an empty text.
    const auto nothingOfTheDemo = [ai] {
        return !ai->hasBalances() && !ai->hasOrderSummary() && ai->botGroups().isEmpty() && ai->teamMembers().isEmpty()
            && ai->poolSummary().main == "0.00" && ai->assetSections().isEmpty();
    };
    // Checked straight after the sign-in, before the account is asked for here, so the clearing
    // cannot depend on that answer.
    EXPECT_TRUE(nothingOfTheDemo());
    await(ai->getAiAccountInfo());
    EXPECT_TRUE(nothingOfTheDemo());
    // The answer for this account says that none is open, so the empty figures above are its real
    // state and not just data still to come.
    EXPECT_FALSE(ai->isAiAccountOpened());
}

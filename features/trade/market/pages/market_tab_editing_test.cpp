// The market tab's second half against the in-process sandbox: the favourites edit page (and the
// favourites it must never drop), the symbol picker sheet, and the VeVoz tab and sub-tab, each
// with screenshots in both themes.
#include "common/theme/screen_util.h"
#include "common/constant/router_name.h"
#include "common/models/authorize_token.h"
#include "common/network/websocket/market_web_sockets.h"
#include "common/service/event_bus.h"
#include "common/service/market_data/market_data_source.h"
#include "common/service/message_event.h"
#include "common/service/user_service.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "common/widgets/alert.h"
#include "features/trade/market/controller/dialog/select_market_symbol_controller.h"
#include "features/trade/market/controller/edit_star_symbol_controller.h"
#include "features/trade/market/controller/market_notifier.h"
#include "features/trade/market/controller/market_plate_controllers.h"
#include "features/ai/controller/vevoz_controllers.h"
#include "features/trade/market/market_fixture_test.h"
#include "features/trade/market/pages/dialog/select_market_symbol_dialog.h"
#include "features/trade/market/pages/market_page_state.h"
#include "l10n/locale_controller.h"
#include "l10n/lt_runtime.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "sandbox/src/market/sandbox_market_lists.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_app_fixture.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// Drives the real QML pages with taps and typed text, then compares three views of the result: the
// controllers' models, the stored favourites and the router's stack. A test reaches the controller
// through a property of the loaded page or through the Get registry, so the page must be loaded
// first. Market data and products arrive asynchronously, which is why steps wait on a model's row
// count before reading rows or tapping them. Router, event bus and trade tab switcher are shared
// by the whole process, so a test that changes the router resets it at its end and TearDown clears
// the switcher. The pick rule at the end is checked as a plain function without a page.
class MarketTabEditingTest : public market_test::MarketFavouritesTest<SandboxPageTest>
{
protected:
    void TearDown() override
    {
        MarketFavouritesTest::TearDown();
        // The picker test installs a lambda that captures a local counter by reference. Replacing
        // it with an empty function keeps a later call from writing to a counter that is gone.
        setTradeTabSwitcher({});
    }
};

} // namespace

// Walks one edit session from load to save. The controller edits its own copies of the two lists,
// and saving merges each copy with the stored names that have no row, so a hidden favourite
// survives pins, drags and deletions.
TEST_P(MarketTabEditingTest, EditingKeepsFavouritesTheMarketDoesNotListAndDeletesOnlyTickedOnes)
{
    // "zzz_usdt" is not listed (delisted, or no ticker while offline): it gets no row.
    star->updateSpotStarSymbolList({"eth_usdt", "zzz_usdt", "btc_usdt", "sol_usdt"});
    // The unlisted name sits in the middle on purpose: a merge that moved hidden names to the
    // front or the end would show up in the order checked later.
    star->updateFutureStarSymbolList({"btc_usdt", "gone_usdt", "eth_usdt"});
    // The spies start after the lists are seeded, so a count of 0 below means that the page itself
    // wrote nothing.
    QSignalSpy spotWrites(star, &StarSymbolController::spotStarsChanged);
    QSignalSpy futureWrites(star, &StarSymbolController::futureStarsChanged);

    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketEditStarListPage.qml")));
    auto* controller = page().root()->property("controller").value<EditStarSymbolController*>();
    ASSERT_TRUE(controller);
    // In Fatal mode the tester aborts at the first inconsistent row signal, so the pins, deletions
    // and reorders below also check the models' notifications.
    QAbstractItemModelTester spotTester(controller->editSpotStarList(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester futureTester(controller->editFutureStarList(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    // "Completed" before the market data came: nothing is written, nothing is lost.
    if (controller->editSpotStarList()->count() == 0) {
        // An empty model here means "not loaded yet", not "the user removed everything". Saving
        // must tell the two apart, or an early tap would wipe four spot and three futures
        // favourites. The block is skipped when the data has already arrived.
        EXPECT_TRUE(controller->saveUpdatedStarList());
        EXPECT_EQ(spotWrites.count(), 0);
        EXPECT_EQ(futureWrites.count(), 0);
    }

    // One name in each stored list has no market, so 4 stored spot names give 3 rows and 3 futures
    // names give 2. Both are awaited because a save covers both lists.
    ASSERT_TRUE(page().waitFor([&] { return controller->editSpotStarList()->count() == 3 && controller->editFutureStarList()->count() == 2; }, 8000));
    EXPECT_EQ(controller->editSpotStarList()->names(), (QStringList{"eth_usdt", "btc_usdt", "sol_usdt"}));
    page().settle();
    page().screenshot(shotName("market_edit_star_spot"));
    {
        // The spot pair: the base at 14, then "/QUOTE" at 11 straight after it; the list right under the titles.
        QQuickItem* base = page().item("spot_star_eth_usdt_pair");
        QQuickItem* quote = page().item("spot_star_eth_usdt_quote");
        const ScreenUtil& su = ScreenUtil::instance();
        // The design size goes through the same scaling as the page, so the check holds at any
        // screen size; 0.01 absorbs floating-point rounding.
        EXPECT_NEAR(base->property("font").value<QFont>().pointSizeF(), su.spFont(14), 0.01);
        EXPECT_NEAR(quote->property("font").value<QFont>().pointSizeF(), su.spFont(11), 0.01);
        EXPECT_EQ(quote->property("text").toString(), "/USDT");
        // The right edge of the base is mapped to scene coordinates and compared with the left
        // edge of the quote, so the check doesn't depend on how the two items are nested.
        EXPECT_NEAR(quote->mapToScene(QPointF(0, 0)).x() - base->mapToScene(QPointF(base->width(), 0)).x(), 0, 0.5);
        QQuickItem* header = page().item("spot_star_header");
        QQuickItem* rows = page().item("spot_star_rows");
        EXPECT_NEAR(rows->mapToScene(QPointF(0, 0)).y() - header->mapToScene(QPointF(0, header->height())).y(), 0, 0.5);
    }

    // No change: nothing written, and the unlisted favourites are still stored.
    EXPECT_TRUE(controller->saveUpdatedStarList());
    EXPECT_EQ(spotWrites.count(), 0);
    EXPECT_EQ(futureWrites.count(), 0);
    // The order matters as well as the contents: writing back just the three visible rows would
    // have lost "zzz_usdt".
    EXPECT_EQ(star->spotStars(), (QStringList{"eth_usdt", "zzz_usdt", "btc_usdt", "sol_usdt"}));

    // Tick BTC, pin SOL, delete: only BTC goes; ZZZ keeps its place among the others.
    page().tap("spot_star_btc_usdt_check");
    // Pinning moves SOL from row 2 to row 0 and shifts BTC from row 1 to row 2. The tick has to
    // move with BTC, since the deletion below goes by ticks after the rows have changed places.
    page().tap("spot_star_sol_usdt_pin");
    EXPECT_EQ(controller->editSpotStarList()->names(), (QStringList{"sol_usdt", "eth_usdt", "btc_usdt"}));
    page().settle();
    page().screenshot(shotName("market_edit_star_ticked"));
    page().tap("spot_star_delete");
    EXPECT_EQ(controller->editSpotStarList()->names(), (QStringList{"sol_usdt", "eth_usdt"}));
    EXPECT_EQ(star->spotStars().size(), 4) << "the store changes only on Completed";
    page().tap("editStarCompleted");
    // The hidden name holds its slot while the edited rows fill the others. Stored eth, zzz, btc,
    // sol with the edited rows sol, eth gives sol at 0, zzz still at 1 and eth at 2; the slot left
    // over by BTC disappears.
    EXPECT_EQ(star->spotStars(), (QStringList{"sol_usdt", "zzz_usdt", "eth_usdt"}));
    // The in-memory list and the persisted one are checked separately, because the favourites must
    // also survive a restart.
    EXPECT_EQ(KeyValueStorage::instance().getStringList(StarSymbolController::localSpotKey),
              (QStringList{"sol_usdt", "zzz_usdt", "eth_usdt"}));
    EXPECT_EQ(futureWrites.count(), 0) << "the unchanged futures list is not written";

    // Futures: reorder only is a change; select all then delete keeps only the unlisted one.
    page().tap("editStarTab1");
    page().settle();
    page().screenshot(shotName("market_edit_star_futures"));
    {
        // The contract type tag sits 6 right of the pair.
        QQuickItem* pair = page().item("future_star_btc_usdt_pair");
        QQuickItem* tag = page().item("future_star_btc_usdt_tag");
        const double gap = tag->mapToScene(QPointF(0, 0)).x() - pair->mapToScene(QPointF(pair->width(), 0)).x();
        // The gap runs from the right edge of the pair to the left edge of the tag, with half a
        // pixel allowed for rounding.
        EXPECT_NEAR(gap, ScreenUtil::instance().w(6), 0.5);
    }
    // The target index counts positions before the moved row is taken out, so with two rows 2
    // means "after the last". BTC goes from the front to the end, giving eth, btc.
    controller->editFutureStarList()->reorder(0, 2);
    // This is the merge result before any save: stored btc, gone, eth with rows eth, btc becomes
    // eth, gone, btc, the hidden name staying at index 1.
    EXPECT_EQ(controller->futureListToSave(), (QStringList{"eth_usdt", "gone_usdt", "btc_usdt"}));
    page().tap("future_star_selectAll");
    EXPECT_TRUE(controller->editFutureStarList()->allChecked());
    page().tap("future_star_delete");
    // The list is now empty because the user emptied it, which the save below must treat
    // differently from a list that never loaded.
    EXPECT_EQ(controller->editFutureStarList()->count(), 0);
    page().settle();
    page().screenshot(shotName("market_edit_star_futures_empty"));
    EXPECT_TRUE(controller->saveUpdatedStarList());
    // Both visible names are written away and the hidden one remains, so even "select all" can't
    // delete a favourite the user was not shown.
    EXPECT_EQ(star->futureStars(), QStringList{"gone_usdt"});
}

TEST_P(MarketTabEditingTest, EditPageOpensOnFuturesWhenAsked)
{
    // The page takes its starting tab from the route parameters, here passed directly as a root
    // property instead of through the router.
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketEditStarListPage.qml"),
                            {{"routeParameters", QVariantMap{{"tab", "future"}}}}));
    EXPECT_EQ(page().root()->property("currentTab").toInt(), 1);
}

// Checks the sending side of the same parameter: with the Futures sub-tab shown, the edit button
// must pass "future", or the user would land on the wrong list.
TEST_P(MarketTabEditingTest, TheFavouritesTabOpensTheEditPageOnItsShownKind)
{
    Router& router = Router::instance();
    RouterName::addRoutes(router, {QStringLiteral("/trade-market/editStar")});
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketPage.qml")));
    page().tap("marketTab0");
    page().tap("marketStarSubTab1");
    page().tap("marketStarEdit");
    EXPECT_TRUE(page().waitFor([&] { return router.currentRoute() == "/trade-market/editStar"; }));
    // The expectation above doesn't stop the test when it fails, and last() must not be called on
    // an empty list.
    if (!router.stack().isEmpty()) {
        EXPECT_EQ(router.stack().last().parameters.value("tab"), "future");
    }
    // The router outlives the page, so a route left on its stack would be seen by the next test.
    router.reset();
}

// Follows one picker from opening to closing. The search text set midway stays in force for the
// steps after it, so the row counts expected later depend on that order.
TEST_P(MarketTabEditingTest, PickerListsSearchSortAndStarAndLeavesNothingBehind)
{
    int contractSwitches = 0;
    // The comparison adds 1 for the contract tab and 0 for another, so the final count also
    // catches a pick that switches twice.
    setTradeTabSwitcher([&](TradeTabItem item) { contractSwitches += item == TradeTabItem::contract; });
    {
        // The symbol and isFuture describe the page that opened the sheet. They decide the
        // starting tab, the shaded row and what a pick does.
        ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/dialog/SelectMarketSymbolDialog.qml"),
                                {{"symbol", "btc_usdt"}, {"isFuture", false}}));
        auto* state = page().root()->property("sheetState").value<SelectMarketSymbolDialogState*>();
        ASSERT_TRUE(state && state->picker());
        EXPECT_EQ(page().root()->property("currentTab").toInt(), 1) << "a spot opener starts on Spot";
        MarketSymbolListController* spot = state->spotList();
        MarketSymbolListController* futures = state->futureList();
        QAbstractItemModelTester spotTester(spot->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        ASSERT_TRUE(page().waitFor([&] { return spot->model()->count() > 100; }, 8000));
        // Following starts on its own after the load. It has to be on before the background step,
        // or finding it off there would prove nothing.
        ASSERT_TRUE(page().waitFor([&] { return state->picker()->followingTickers(); }));

        int checked = 0;
        for (const MarketListRow& r : spot->model()->rows())
            if (r.checked) {
                ++checked;
                EXPECT_EQ(r.symbol, "btc_usdt");
            }
        // The loop alone would pass if no row were checked, so the count makes sure that exactly
        // one is.
        EXPECT_EQ(checked, 1) << "the opener's symbol is shaded";
        page().settle();
        page().screenshot(shotName("symbol_picker_spot"));

        // Futures: nothing shaded, since the opener is spot.
        page().tap("selectMarketSymbolTab2");
        ASSERT_TRUE(page().waitFor([&] { return futures->model()->count() > 50; }, 8000));
        EXPECT_FALSE(spot->active()) << "a hidden list does no work";
        // The same symbol can exist in both markets, so a futures row must not be shaded by name
        // alone when the opener is spot.
        for (const MarketListRow& r : futures->model()->rows())
            EXPECT_FALSE(r.checked) << r.symbol.toStdString();
        page().settle();
        page().screenshot(shotName("symbol_picker_futures"));

        // Search: trimmed, cut at 20, filters every tab with the match tinted.
        page().typeText("searchBoxFieldInput", "  eth ");
        ASSERT_TRUE(page().waitFor([&] { return state->picker()->searchText() == "eth"; }));
        // The lower bound keeps the loop below from passing on no rows. The upper bound shows that
        // the filter took effect, since the unfiltered list had more than 50.
        ASSERT_TRUE(page().waitFor([&] { return futures->model()->count() > 0 && futures->model()->count() < 10; }));
        for (const MarketListRow& r : futures->model()->rows()) {
            EXPECT_TRUE(r.displayPair().contains("ETH"));
            EXPECT_TRUE(r.hasSpans);
        }
        page().settle();
        page().screenshot(shotName("symbol_picker_search"));
        // 30 characters go in directly through the controller, so the limit is shown to hold there
        // and not just in the input field.
        state->picker()->setSearchText(QString(30, 'x'));
        EXPECT_EQ(state->picker()->searchText().size(), SelectMarketSymbolController::kSearchMaxLength);
        // Puts the filter back, because the string of x's would leave the following tabs without
        // the ETH rows they need.
        state->searchChanged("eth");

        // The star of a row adds it to the favourites, and the Favs tab lists it.
        page().tap("selectMarketSymbolTab1");
        ASSERT_TRUE(page().waitFor([&] { return spot->model()->count() > 0 && spot->model()->count() < 10; }));
        // The symbol is copied before the tap, since starring may refresh the rows.
        const QString first = spot->model()->rows().first().symbol;
        page().tap("selectMarketStar_" + first);
        EXPECT_TRUE(star->spotStars().contains(first));
        page().tap("selectMarketSymbolTab0");
        // The sheet state and the registry must give the same two controllers. Otherwise the page
        // could show one instance while other code updates a second.
        ASSERT_EQ(state->starSpotList(), Get::tryFind<SelectMarketSpotStarSymbolController>());
        ASSERT_EQ(state->starFutureList(), Get::tryFind<SelectMarketFutureStarSymbolController>());
        // The "eth" filter still applies to this tab, so one row is expected here whatever other
        // favourites are stored.
        ASSERT_TRUE(page().waitFor([&] { return state->starSpotList()->model()->count() == 1; }));
        EXPECT_TRUE(state->starSpotList()->model()->rows().first().isStar);
        page().settle();
        page().screenshot(shotName("symbol_picker_favourites"));
        {
            // The favourites list starts right under its Spot/Futures pills.
            const auto bottomOf = [](QQuickItem* i) { return i->mapToScene(QPointF(0, i->height())).y(); };
            const auto topOf = [](QQuickItem* i) { return i->mapToScene(QPointF(0, 0)).y(); };
            EXPECT_NEAR(topOf(page().item("select_market_symbol_dialog_star_spot")),
                        bottomOf(page().item("selectMarketSymbolStarSubTabBar")), 0.5);
            EXPECT_NEAR(page().item("selectMarketSymbolStarSubTab0")->height(), ScreenUtil::instance().h(24), 0.5);
            // The sheet's titles scroll from its left edge.
            EXPECT_TRUE(page().item("selectMarketSymbolTabBar")->inherits("QQuickFlickable"));
            EXPECT_NEAR(page().item("selectMarketSymbolTab0")->mapToScene(QPointF(0, 0)).x(),
                        page().item("selectMarketSymbolDialog")->mapToScene(QPointF(0, 0)).x(), 0.5);
        }
        EXPECT_EQ(page().item("select_market_symbol_dialog_star_spot_visibility")->property("key").toString(),
                  "select_market_symbol_dialog_star_spot_sravu_tab");
        EXPECT_EQ(page().item("select_market_symbol_dialog_spot_plate_visibility")->property("key").toString(),
                  "select_market_symbol_dialog_spot_plate_all_tab");

        // One order for all lists, kept under the picker's own key.
        page().tap("sortByPrice");
        // One tap on the price title gives descending order, and the choice is stored at once,
        // without waiting for the sheet to close.
        EXPECT_EQ(KeyValueStorage::instance().getString(SelectMarketSymbolHeaderSortController::storeKey), "price_descending");

        // Background: tickers left; back: followed again.
        AppLifecycle::instance().simulate(AppLifecycleState::paused);
        // There is no wait here or after the resume, so the picker has to react while the
        // lifecycle change is being delivered.
        EXPECT_FALSE(state->picker()->followingTickers());
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
        EXPECT_TRUE(state->picker()->followingTickers());

        // From the spot trade page a futures pick opens the futures trade tab.
        page().tap("selectMarketSymbolTab2");
        // The futures list was idle while other tabs were shown. It needs rows again before
        // first() may be called on it.
        ASSERT_TRUE(page().waitFor([&] { return futures->model()->count() > 0; }));
        page().tap("selectMarketFutureSymbolItem_" + futures->model()->rows().first().symbol);
        // The opener is spot and the row is futures, so the pick can't simply be handed back: the
        // tab switcher must be called, and just once.
        EXPECT_EQ(contractSwitches, 1);
        // Closing is what takes the picker's controllers out of the registry. The checks below
        // come after it for that reason.
        state->onClose();
    }
    EXPECT_FALSE(Get::isRegistered<SelectMarketSymbolController>());
    EXPECT_FALSE(Get::isRegistered<SelectMarketSymbolHeaderSortController>());
    // The plate controllers are registered under the picker's own tags, so they must be looked up
    // with those tags; an untagged lookup would not find them and would pass for nothing.
    EXPECT_FALSE(Get::isRegistered<SpotMarketPlateController>(SelectMarketSymbolDialogState::spotPlateTag));
    EXPECT_FALSE(Get::isRegistered<FutureMarketPlateController>(SelectMarketSymbolDialogState::futurePlateTag));
    EXPECT_FALSE(Get::isRegistered<SelectMarketSpotStarSymbolController>());
    EXPECT_FALSE(Get::isRegistered<SelectMarketFutureStarSymbolController>());
}

// Goes through the products on the tab, then the favourites sub-tab as a guest and again after
// signing in. The guest part comes first, because signing in fills the orders it expects to be
// empty.
TEST_P(MarketTabEditingTest, VevozTabAndSubTabShowProductsAndTheUsersOrders)
{
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketPage.qml")));
    // The embedded tabs register their own controllers.
    auto* plate = Get::tryFind<VevozMarketPlateController>(VevozMarketPlateController::tag);
    ASSERT_TRUE(plate);
    QAbstractItemModelTester products(plate->aiProducts(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    page().tap("marketTab3");
    ASSERT_TRUE(page().waitFor([&] { return plate->aiProducts()->count() == 3; }, 5000));
    // The flash-sale banner heads the tab.
    QQuickItem* tab = page().item("marketVevozTab");
    QQuickItem* shownBanner = nullptr;
    // Several items can carry the banner's name, so the one inside this tab is picked. The pointer
    // is assigned only once that banner is visible and has a height, which makes it usable for the
    // position checks below.
    ASSERT_TRUE(page().waitFor([&] {
        for (QObject* o : page().findAll("seckillBannerWidget"))
            if (auto* banner = qobject_cast<QQuickItem*>(o); banner && tab->isAncestorOf(banner))
                return banner->isVisible() && banner->height() > 0 && (shownBanner = banner);
        return false;
    }, 5000));
    page().settle();
    // The tab's own card: its chips carry their pictures, the return is drawn large in the accent.
    QQuickItem* card = page().find<QQuickItem>("marketVevozCard_1");
    ASSERT_TRUE(card);
    // The same object names repeat in each product card, so lookups start from this card instead
    // of the page.
    const auto inCard = [&](const char* name) { return card->findChild<QQuickItem*>(name); };
    const auto text = [&](const char* name) { return inCard(name)->property("text").toString(); };
    EXPECT_EQ(text("marketVevozReturn"), "109.50%") << "0.3 x 365";
    EXPECT_EQ(inCard("marketVevozReturn")->property("color").value<QColor>(), QColor(0xFF00ADCBu));
    EXPECT_EQ(inCard("marketVevozReturn")->property("font").value<QFont>().weight(), QFont::DemiBold);
    EXPECT_TRUE(text("marketVevozLine").endsWith(" • BTC/USDT"));
    const char* icons[] = {"ai_home_income", "ai_home_anytime", "ai_home_person"};
    for (int i = 0; i < 3; ++i) {
        QQuickItem* icon = nullptr;
        // Takes the icon whose ancestor is this card. If none matches, the pointer stays null and
        // the test stops before reading its properties.
        for (QObject* o : page().findAll(QStringLiteral("marketVevozChipIcon%1").arg(i)))
            if (auto* item = qobject_cast<QQuickItem*>(o); item && card->isAncestorOf(item))
                icon = item;
        ASSERT_TRUE(icon) << i;
        EXPECT_EQ(icon->property("source").toString(), QStringLiteral("assets/image/svg/%1.svg").arg(icons[i]));
        // The height may be fractional after screen scaling, so it is rounded before the
        // comparison.
        EXPECT_EQ(qRound(icon->height()), 12);
    }
    EXPECT_EQ(card->property("radius").toReal(), 6);
    // The border is a grouped QML property, reached as an object of its own before its width can
    // be read.
    EXPECT_EQ(card->property("border").value<QObject*>()->property("width").toReal(), 0.5);
    // The tab opens at its top: the banner in view, the first card 16 below it.
    EXPECT_GE(shownBanner->mapToScene({0, 0}).y(), tab->mapToScene({0, 0}).y());
    EXPECT_GE(card->mapToScene({0, 0}).y(), shownBanner->mapToScene({0, shownBanner->height()}).y() + 16);
    page().screenshot(shotName("market_vevoz_tab"));

    // Guest: no orders, the divider and the products.
    page().tap("marketTab0");
    page().tap("marketStarSubTab2");
    // The favourites build their VeVoz page, and with it its controller, when it first comes into view.
    StarVevozSubTabController* star = nullptr;
    ASSERT_TRUE(page().waitFor([&] { return (star = Get::tryFind<StarVevozSubTabController>()) != nullptr; }));
    QAbstractItemModelTester orders(star->aiOrders(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(page().waitFor([&] { return star->aiProducts()->count() == 3; }, 5000));
    // The products have arrived by now, so an empty order list is the guest's real state and not
    // just an early reading.
    EXPECT_EQ(star->aiOrders()->count(), 0);
    // The sub-tab's page is built once the favourites move to it.
    ASSERT_TRUE(page().waitFor([&] { return page().exists("marketStarVevozDivider"); }));
    EXPECT_TRUE(page().item("marketStarVevozDivider")->isVisible());
    {
        // No orders: 10 above the line, the count run into "times", the wrapper under its key.
        QQuickItem* divider = page().item("marketStarVevozDivider");
        QQuickItem* list = page().item("marketStarVevozList");
        // Scene positions shift while the list is still scrolling, so it has to come to rest
        // before distances are measured.
        ASSERT_TRUE(page().waitFor([&] { return !list->property("moving").toBool(); }));
        EXPECT_NEAR(divider->mapToScene({0, 0}).y() - list->mapToScene({0, 0}).y(), ScreenUtil::instance().h(10), 0.5);
        // The hairlines run up to the words on either side.
        const QList<QQuickItem*> parts = divider->childItems();
        // The divider consists of a line, the words and a line, in that order. The next two checks
        // rely on these indexes.
        ASSERT_EQ(parts.size(), 3);
        EXPECT_NEAR(parts[1]->x(), parts[0]->x() + parts[0]->width(), 0.5);
        EXPECT_NEAR(parts[2]->x(), parts[1]->x() + parts[1]->width(), 0.5);
        EXPECT_EQ(page().item("marketStarVevozSubTab")->property("key").toString(), "market_page_star_vevoz_sravu_tab");
        const QString count = page().item("vevozOrdersCount")->property("value").toString();
        // "times" has 5 letters, so a size above 5 requires a count in front of it. A text such as
        // "12times" passes, while "times" and "12 times" fail.
        EXPECT_TRUE(count.endsWith("times") && !count.contains(' ') && count.size() > 5) << count.toStdString();
        // A product card: "Referrals" 4 after "Principal safe"; a figure's dashed label medium 12.
        EXPECT_DOUBLE_EQ(page().item("vevozProductTags")->property("spacing").toReal(), ScreenUtil::instance().w(4));
        // value(0) gives null for an empty list, which the assertion below then reports instead of
        // a crash.
        QQuickItem* dashed = page().item("vevozOrdersCount")->childItems().value(0);
        ASSERT_TRUE(dashed && !dashed->childItems().isEmpty());
        const QFont labelFont = dashed->childItems().first()->property("font").value<QFont>();
        EXPECT_EQ(labelFont.weight(), QFont::Medium);
        EXPECT_NEAR(labelFont.pointSizeF(), ScreenUtil::instance().spFont(12), 0.01);
    }
    // A new app language (the language setting's event 228) reloads the products.
    const qsizetype productLoads = sandbox.server().requests("/v1/invest/product/list").size();
    eventBus().fire(MessageEvent{228, QVariant()});
    EXPECT_TRUE(page().waitFor([&] { return sandbox.server().requests("/v1/invest/product/list").size() > productLoads; }));
    page().settle();
    page().screenshot(shotName("market_star_vevoz_guest"));

    // Signed in: the orders from the summary, with their network icons.
    signIn();
    ASSERT_TRUE(page().waitFor([&] { return star->aiOrders()->count() == 2; }, 5000));
    // A loaded picture takes its own size (48 px) in place of the placeholder's.
    EXPECT_TRUE(page().waitFor([&] { return page().item("vevozOrderIcon")->implicitWidth() == 48; }, 5000))
        << "the order icons load from the network";
    page().settle();
    // Read again after settling: a late second reply must replace the orders, not append to them.
    EXPECT_EQ(star->aiOrders()->count(), 2);
    EXPECT_TRUE(page().item("vevozOrderCard_900101")->isVisible());
    // Each card's period as the user reads it: a USDQ order's days served beside "/" and its term, any
    // other order's days served in a sentence.
    AiOrderListModel* model = star->aiOrders();
    const QHash<int, QByteArray> roles = model->roleNames();
    // Finds a role's number by its name, so the test doesn't depend on the enum. An unknown name
    // gives 0, which is Qt's display role.
    const auto role = [&](const QByteArray& name) { return roles.key(name); };
    for (int row = 0; row < model->count(); ++row) {
        const QModelIndex at = model->index(row, 0);
        QQuickItem* card = page().item("vevozOrderCard_" + at.data(role("orderId")).toString());
        ASSERT_TRUE(card);
        auto* period = card->findChild<QQuickItem*>("vevozOrderPeriod");
        auto* term = card->findChild<QQuickItem*>("vevozOrderHostingPeriod");
        ASSERT_TRUE(period && term);
        const QString served = at.data(role("overPeriod")).toString();
        if (at.data(role("isUsdq")).toBool()) {
            // A USDQ card splits the figures over two items: with 5 days served and a term of 30,
            // the first would read "5" and the second "/30".
            EXPECT_EQ(period->property("text").toString(), served);
            EXPECT_TRUE(term->isVisible());
            EXPECT_EQ(term->property("text").toString(), "/" + at.data(role("hostingPeriod")).toString());
        } else {
            // The expected sentence is built from the localized text with {day} filled in, so the
            // check holds in any language.
            EXPECT_EQ(period->property("text").toString(), LtRuntime::textByKey("ai_text_days_1").replace("{day}", served));
            EXPECT_FALSE(term->isVisible());
        }
        // Without this, a missing value would pass, because the card and the model would both be
        // empty.
        EXPECT_FALSE(served.isEmpty());
    }
    page().screenshot(shotName("market_star_vevoz_orders"));
}

// Uses the same deposit button in both account states. Product 1 is tapped as a guest and product
// 2 after signing in, so the product number at the end can't come from the first tap.
TEST_P(MarketTabEditingTest, ADepositWithoutAnAiAccountOffersOneAndWithOneOpensTheOrderPage)
{
    Router& router = Router::instance();
    RouterName::addRoutes(router, {QStringLiteral("/ravu/ai/createOrder")});
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketPage.qml")));
    auto* plate = Get::tryFind<VevozMarketPlateController>(VevozMarketPlateController::tag);
    ASSERT_TRUE(plate);
    page().tap("marketTab3");
    ASSERT_TRUE(page().waitFor([&] { return plate->aiProducts()->count() == 3; }, 5000));

    // A guest has no AI account: the reminder; confirming opens one and says so, nothing else opens.
    page().tap("marketVevozDeposit_1");
    // The dialog is a route of its own on the stack, and it must be on top before it can be
    // answered.
    ASSERT_TRUE(page().waitFor([&] { return !router.stack().isEmpty() && router.stack().last().kind == RouteKind::Dialog; }));
    closeAlert(QStringLiteral("confirm"));
    EXPECT_TRUE(page().waitFor([] { return SnackBarState::instance().text() == "AI account opened successfully"; }));
    // Checked after the success message, when the confirm action has run: opening the account must
    // not carry the guest on to the order page.
    EXPECT_NE(router.currentRoute(), "/ravu/ai/createOrder");

    // Signed in (the sandbox's users hold an account): the order page of the product.
    signIn();
    page().tap("marketVevozDeposit_2");
    ASSERT_TRUE(page().waitFor([&] { return router.currentRoute() == "/ravu/ai/createOrder"; }));
    // The tapped card's product travels in the route arguments. Without it the order page would
    // not know which product was chosen.
    EXPECT_EQ(router.stack().last().arguments.toMap().value("mProductId").toLongLong(), 2);
    router.reset();
}

TEST_P(MarketTabEditingTest, TheSpotTradePagesPairOpensThePicker)
{
    Router& router = Router::instance();
    // The page names its pair from the cached configuration: fill the cache first.
    ASSERT_TRUE(page().waitFor([] { return SpotMarketConfigRepository::instance().getSpotMarketConfig("btc_usdt").has_value(); }, 8000));
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/spot/pages/SpotTradePage.qml")));
    // A width above 0 means the pair's text has been laid out, so the page is ready for the tap.
    ASSERT_TRUE(page().waitFor([&] { return page().item("spotSymbol")->width() > 0; }, 8000));
    page().tap("spotSymbolArea");
    ASSERT_TRUE(page().waitFor([&] { return !router.stack().isEmpty(); }));
    // The route is copied so that its fields can be checked without holding a reference into the
    // router's stack.
    const RouteInfo sheet = router.stack().last();
    EXPECT_EQ(sheet.kind, RouteKind::BottomSheet);
    EXPECT_EQ(sheet.page.component, SelectMarketSymbolDialog::url);
    // The sheet must be told that its opener is spot, since the starting tab and the result of a
    // pick follow from it.
    EXPECT_EQ(sheet.page.properties.value("isFuture").toBool(), false);
    router.reset();
}

// A pick is handed back when it comes from the K-line page or when row and opener are of the same
// kind. Otherwise the trade page of the row's market opens: a spot opener with a futures row gives
// openFutureTrade, and the reverse gives openSpotTrade.
TEST(SelectMarketSymbolPick, APickGoesBackOrOpensTheOtherMarketsTradePage)
{
    using A = SelectMarketSymbolDialogState::PickAction;
    struct Case
    {
        bool fromKline, openerFuture, rowFuture;
        A expected;
    };
    // The first four rows cover each opener and row pairing outside the K-line page. The last two
    // repeat the mixed pairings from the K-line page, where the same difference must no longer
    // open a trade page.
    const QList<Case> cases{
        {false, false, false, A::handBack},      {false, false, true, A::openFutureTrade},
        {false, true, false, A::openSpotTrade},  {false, true, true, A::handBack},
        {true, false, true, A::handBack},        {true, true, false, A::handBack},
    };
    // The three inputs are printed on failure, since the line number is the same for each case.
    for (const Case& c : cases)
        EXPECT_EQ(SelectMarketSymbolDialogState::pickAction(c.fromKline, c.openerFuture, c.rowFuture), c.expected)
            << c.fromKline << c.openerFuture << c.rowFuture;
}

// Runs the page tests once per theme. The plain pick test above takes no theme and is not part of
// this.
INSTANTIATE_PAGE_THEMES(MarketTabEditingTest);

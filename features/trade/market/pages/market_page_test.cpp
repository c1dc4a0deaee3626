/*
 * Loads MarketPage.qml, works it through taps and typed text, and reads the outcome from the QML
 * items, from the controllers behind MarketPageState and from what the sandbox server recorded. A
 * second group of tests needs no page and calls MarketNotifier, the favourites lists and the
 * sector controllers directly. Answers and ticker frames arrive through the event loop, so checks
 * on them wait for a condition first. Router, storage, locale and registered controllers are
 * shared by the whole process, which is why several tests reset or clear them before or after
 * their own steps.
 */
#include "common/service/market_data/market_cache.h"
#include "l10n/locale_controller.h"
#include "features/trade/market/controller/market_symbol_list_controller.h"
#include "common/constant/router_name.h"
// The market tab against the in-process sandbox's wide market: filled live lists in both themes,
// sorting and searching through the page, favourites for guests and signed-in users, and the live
// tickers following the page's and the app's visibility.
#include "common/market/kline_market_type.h"
#include "common/models/authorize_token.h"
#include "common/network/websocket/market_web_sockets.h"
#include "common/service/currency_service.h"
#include "common/service/market_data/market_data_source.h"
#include "common/service/user_service.h"
#include "common/theme/screen_util.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/market/controller/market_notifier.h"
#include "features/trade/market/controller/market_plate_controllers.h"
#include "features/trade/market/global_state/market_provider.h"
#include "features/trade/market/market_fixture_test.h"
#include "features/trade/market/pages/market_page_state.h"
#include "l10n/lt.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/analytics/analytics_sdk.h"
#include "sandbox/src/market/sandbox_market_lists.h"
#include "tests/support/await_task.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_app_fixture.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <cmath>
#include <QQuickItem>
#include <QTest>

namespace {

// Tells whether the channel is there at all, not how often; the visibility test counts the entries
// itself to find a double subscription.
bool subscribedTickers(SandboxServer& s, SandboxSocketKind kind)
{
    return s.subscriptions(kind).contains(QStringLiteral("tickers"));
}

class MarketPageTest : public market_test::MarketSandboxTest<SandboxPageTest>
{
protected:
    // Reads the marketState property of the loaded page's root, so it can be used only after a
    // load.
    MarketPageState* state() { return page().root()->property("marketState").value<MarketPageState*>(); }
};

} // namespace

TEST_P(MarketPageTest, ListsFillFromTheSandboxAndFollowLivePrices)
{
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketPage.qml")));
    EXPECT_EQ(page().root()->property("currentTab").toInt(), 4) << "the page opens on the Data tab";
    // "Rising 0.0" is what the data card shows while it has no figures, so a different text marks
    // the arrival of the answer.
    ASSERT_TRUE(page().waitFor([&] { return page().text("risingTotal") != "Rising 0.0"; }, 5000));
    QQuickItem* gauge = page().item("fearGreedGauge");
    ASSERT_TRUE(page().waitFor([&] { return !gauge->property("animating").toBool() && gauge->property("shownValue") == gauge->property("value"); }))
        << "the gauge's sweep";
    page().settle();
    page().screenshot(shotName("market_page_data"));
    page().tap("marketTab1");
    MarketSymbolListController* spot = state()->spotList();
    // Watches the model from here to the end of the test and, in Fatal mode, aborts as soon as a
    // signal and the model's contents disagree. It is attached before the wait for the rows, so
    // that filling, ticks, sorting and filtering all pass under it.
    QAbstractItemModelTester tester(spot->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(page().waitFor([&] { return spot->model()->count() > 200; }, 5000)) << "a few hundred pairs";
    // Both sockets must subscribe even though only the spot list is on screen.
    ASSERT_TRUE(page().waitFor([&] { return subscribedTickers(sandbox.server(), SandboxSocketKind::SpotPublic)
                                            && subscribedTickers(sandbox.server(), SandboxSocketKind::FuturesPublic); }, 5000));
    page().settle();
    page().screenshot(shotName("market_page_spot"));

    const QString before = spot->model()->rows().first().closePrice();
    // One tick need not move the first row's price, so up to five are sent, each with a second for
    // its frame to arrive. The wait's own result is not used: the loop condition and the check
    // after it decide.
    for (int i = 0; i < 5 && spot->model()->rows().first().closePrice() == before; ++i) {
        sandbox.server().tick();
        page().waitFor([&] { return spot->model()->rows().first().closePrice() != before; }, 1000);
    }
    EXPECT_NE(spot->model()->rows().first().closePrice(), before) << "ticker frames reach the rows";

    // Sorting through the header: largest volume first.
    page().tap("sortByVolume");
    ASSERT_TRUE(page().waitFor([&] { return spot->sortController()->sortType() == MarketSymbolSortType::volDescending; }));
    // The sort type can change before the rows are in their new order, hence a second wait. Rows
    // without a volume compare as a default Decimal. If the wait runs out, the comparison of the
    // first and last row below decides.
    page().waitFor([&] {
        const auto& rows = spot->model()->rows();
        return rows.size() > 1 && rows[0].volume.value_or(Decimal()).compare(rows[1].volume.value_or(Decimal())) >= 0;
    });
    const auto& rows = spot->model()->rows();
    ASSERT_GT(rows.size(), 1);
    EXPECT_GE(rows[0].volume.value_or(Decimal()).compare(rows[rows.size() - 1].volume.value_or(Decimal())), 0);
    // The chosen sorting is kept in storage under this key, which matches the list's class name.
    // Changing the key or the text "vol_descending" would orphan choices already stored.
    EXPECT_EQ(KeyValueStorage::instance().getString("MarketSpotPlateSubTabController"), "vol_descending");

    // Futures tab, with its contract tags.
    page().tap("marketTab2");
    MarketSymbolListController* futures = state()->futureList();
    ASSERT_TRUE(page().waitFor([&] { return futures->model()->count() > 100; }, 5000));
    EXPECT_FALSE(spot->active()) << "a hidden list does no work";
    page().settle();
    page().screenshot(shotName("market_page_futures"));

    // A search filters every list and tints the match.
    page().tap("marketTab1");
    // Typed with blanks on both sides to show that the search text is trimmed: "  eth " must reach
    // the controller as "eth".
    page().typeText("searchBoxFieldInput", "  eth ");
    ASSERT_TRUE(page().waitFor([&] { return state()->marketController()->searchText() == "eth"; }));
    EXPECT_TRUE(state()->marketController()->isSearchFocused()) << "the field narrows and shows Cancel";
    QQuickItem* field = page().item("searchBoxField");
    EXPECT_EQ(field->property("enterKeyType").toInt(), int(Qt::EnterKeySearch)) << "the keyboard's key searches";
    EXPECT_TRUE(field->property("inputMethodHints").toInt() & Qt::ImhNoPredictiveText) << "no suggestions";
    // The lower bound matters as much as the upper one: with no rows the loop below would check
    // nothing and pass.
    ASSERT_TRUE(page().waitFor([&] { return spot->model()->count() > 0 && spot->model()->count() < 10; }));
    for (const MarketListRow& r : spot->model()->rows())
        EXPECT_TRUE(r.pairText().contains("ETH")) << r.symbol.toStdString();
    // The field narrows beside Cancel (80 design points against the button's 70).
    ASSERT_TRUE(page().waitFor([&] {
        // The room given up is measured by the button, which carries the screen scale. At 375 wide
        // with a button of 70 it is 70 * 80 / 70 = 80, which leaves 295 for the field; a field
        // still sliding keeps the wait going.
        const qreal narrowed = page().root()->property("width").toReal() - page().item("marketSearchCancel")->width() * 80 / 70;
        return std::abs(page().item("marketSearchBox")->width() - narrowed) < 0.5;
    })) << "the field's narrowing";
    page().settle();
    page().screenshot(shotName("market_page_search"));
    page().tap("marketSearchCancel");
    EXPECT_FALSE(state()->marketController()->isSearchFocused());
    EXPECT_EQ(state()->marketController()->searchText(), "eth") << "Cancel keeps the filter";
}

TEST_P(MarketPageTest, FavouritesOfferRecommendationsThenListTheChosenOnes)
{
    // Read the server's spot lists, not the copies packaged for an offline first start.
    MarketCache::saveSpotSymbolList({});
    MarketCache::saveSpotTickerList(QList<QJsonObject>{});
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketPage.qml")));
    page().tap("marketTab0");
    StarSymbolController* star = state()->starController();
    MarketSymbolListController* list = state()->starSpotList();
    ASSERT_TRUE(page().waitFor([&] { return list->showRecommend(); }, 5000));
    ASSERT_EQ(star->recommendSpotList().size(), StarSymbolController::kRecommendCount);
    page().settle();
    page().screenshot(shotName("market_page_recommend"));

    // Untick all but two, then add them.
    const auto items = star->recommendSpotList();
    // A tick rebuilds the grid's cells, which take their places at the next layout pass: a tap before
    // it lands on whichever cell still sits there.
    const auto cellsPlaced = [&] {
        // Collects the cells' positions. Two cells at one point, such as both at 0,0, mean the
        // layout has not run yet; siblings that are not cells are skipped, and the final count
        // makes sure that none of the cells is missing.
        QList<QPointF> seen;
        for (QQuickItem* cell : page().item("recommendItem_" + items[0].symbol)->parentItem()->childItems()) {
            if (!cell->objectName().startsWith("recommendItem_"))
                continue;
            if (seen.contains(cell->position()))
                return false;
            seen << cell->position();
        }
        return seen.size() == items.size();
    };
    // Starting at 2 leaves the first two ticked. The wait belongs inside the loop, since each tap
    // rebuilds the cells for the next one.
    for (int i = 2; i < items.size(); ++i) {
        ASSERT_TRUE(page().waitFor(cellsPlaced));
        page().tap("recommendItem_" + items[i].symbol);
    }
    ASSERT_EQ(star->recommendSpotList()[2].checked, false);
    page().tap("marketStarSpotListAddFavorites");
    // The row count is waited for, and on a timeout the message prints the stored favourites,
    // whether the list is active and how many rows it has, which tells a store problem from a list
    // that does not update.
    ASSERT_TRUE(page().waitFor([&] { return list->model()->count() == 2; }, 3000))
        << star->spotStars().join(',').toStdString() << " shown " << list->active() << " rows " << list->model()->count();
    EXPECT_EQ(star->spotStars(), (QStringList{items[0].symbol, items[1].symbol}));
    page().settle();
    page().screenshot(shotName("market_page_favourites"));

    // A request of 1 opens the favourites on their futures sub-tab.
    state()->marketController()->jumpTabToIndex(3);
    // Requests are numbered apart from the tabs: 3 gives tab 2, while 1 gives tab 0 with sub-tab
    // 1. Leaving the favourites first means the second request has to change the tab as well as
    // the sub-tab.
    ASSERT_TRUE(page().waitFor([&] { return page().root()->property("currentTab").toInt() == 2; }));
    state()->marketController()->jumpTabToIndex(1);
    ASSERT_TRUE(page().waitFor([&] { return page().root()->property("starSubTab").toInt() == 1; }));
    EXPECT_EQ(page().root()->property("currentTab").toInt(), 0);
}

TEST_P(MarketPageTest, TheFavouritesTabTakesTheShownPagesHeightAndScrollsAsOneList)
{
    MarketCache::saveSpotSymbolList({});
    MarketCache::saveSpotTickerList(QList<QJsonObject>{});
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketPage.qml")));
    page().tap("marketTab0");
    StarSymbolController* star = state()->starController();
    ASSERT_TRUE(page().waitFor([&] { return state()->starSpotList()->showRecommend(); }, 5000));
    QQuickItem* pages = page().item("marketStarPages");
    auto* tab = qobject_cast<QQuickItem*>(page().item("marketStarTab"));
    ASSERT_TRUE(pages && tab);

    // Each sub-tab's page decides the height under the bar. The market lists are drawn whole and move
    // with the tab; the VeVoz cards scroll in their own list, which fills the tab under the bar.
    struct Case { int subTab; const char* pageName; bool ownScroll; const char* shot; };
    // The order counts. The favourites open on sub-tab 0, so each tap really changes the page, and
    // ending on 0 leaves the spot list in place for the long list below.
    const Case cases[] = {{1, "marketStarFutureList", false, "market_page_favourites_futures"},
                          {2, "marketStarVevozSubTab", true, "market_page_favourites_vevoz"},
                          {0, "marketStarSpotList", false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageName);
        page().tap(QString("marketStarSubTab%1").arg(c.subTab));
        QQuickItem* shown = nullptr;
        ASSERT_TRUE(page().waitFor([&] {
            // A page is built once the view starts moving to it.
            shown = page().exists(c.pageName) ? page().item(c.pageName) : nullptr;
            // The wanted height depends on who scrolls. With a list of its own, a tab 600 high
            // whose pages start at 30 gives 570; otherwise it is the page's full implicit height.
            // While the page is not built it is -1, which the wanted > 0 test turns away.
            const qreal wanted = !shown ? -1 : c.ownScroll ? tab->height() - pages->y() : shown->implicitHeight();
            return shown && wanted > 0 && !pages->property("moving").toBool() && std::abs(pages->height() - wanted) < 0.5;
        }, 5000)) << "pages " << pages->height() << " page " << (shown ? shown->implicitHeight() : -1);
        // The bar at the tab's top, the pages 6 under its 24.
        EXPECT_NEAR(pages->y(), ScreenUtil::instance().h(24) + ScreenUtil::instance().h(6), 0.5);
        EXPECT_NEAR(tab->property("contentHeight").toReal(), pages->y() + pages->height(), 0.5);
        // A flickable inside a page that is drawn whole must not take the drag, or the finger
        // would move that list instead of the tab.
        for (QQuickItem* f : shown->findChildren<QQuickItem*>()) {
            if (!c.ownScroll && f->inherits("QQuickFlickable")) {
                EXPECT_FALSE(f->property("interactive").toBool()) << f->objectName().toStdString();
            }
        }
        if (c.shot) {
            page().settle();
            page().screenshot(shotName(c.shot));
        }
    }

    // A long list makes the tab taller than the screen; scrolled to the end, its last row is in view.
    QStringList symbols;
    // Gathers 14 names and passes over each n that leaves 8 when divided by 9. Here that is n = 8
    // alone, so n runs from 0 to 14.
    for (int n = 0; symbols.size() < 14; ++n)
        if (n % 9 != 8)
            symbols << sandboxMarketListBase(n).toLower() + "_usdt";
    for (const QString& s : symbols)
        star->addSpotStarSymbol(s);
    MarketSymbolListController* list = state()->starSpotList();
    ASSERT_TRUE(page().waitFor([&] { return list->model()->count() == symbols.size(); }, 5000));
    // Scrolling to the end needs the final layout: the pager at rest, its height caught up with
    // the list, and content taller than the tab. Without the last point the offset set below would
    // be zero or negative.
    ASSERT_TRUE(page().waitFor([&] {
        QQuickItem* spot = page().item("marketStarSpotList");
        return !pages->property("moving").toBool() && std::abs(pages->height() - spot->implicitHeight()) < 0.5
            && tab->property("contentHeight").toReal() > tab->height();
    }, 5000)) << "content " << tab->property("contentHeight").toReal() << " tab " << tab->height();
    // The largest offset is the content height less the tab's: 900 of content in a tab of 600
    // scrolls by 300.
    tab->setProperty("contentY", tab->property("contentHeight").toReal() - tab->height());
    QQuickItem* last = page().item("spotMarketSymbolItem_" + list->model()->rows().last().symbol);
    ASSERT_TRUE(last);
    // Mapped into the tab itself, not into its content, so 0 to the tab's height is the part on
    // screen.
    const QRectF lastInTab = last->mapRectToItem(tab, QRectF(0, 0, last->width(), last->height()));
    EXPECT_LE(lastInTab.bottom(), tab->height() + 0.5);
    EXPECT_GE(lastInTab.top(), 0);
    // A row's change box: 74 by 32 with corners of 4, its text at 12.
    QQuickItem* changeText = nullptr;
    // The search starts at the last row, because other rows can hold an item of the same name.
    for (QQuickItem* child : last->findChildren<QQuickItem*>())
        if (child->objectName() == "changeText")
            changeText = child;
    ASSERT_TRUE(changeText);
    QQuickItem* box = changeText->parentItem();
    const ScreenUtil& su = ScreenUtil::instance();
    EXPECT_NEAR(box->width(), su.w(74), 0.5);
    EXPECT_NEAR(box->height(), su.h(32), 0.5);
    EXPECT_NEAR(box->property("radius").toReal(), su.r(4), 0.01);
    EXPECT_NEAR(changeText->property("minimumPointSize").toReal(), su.spFont(12), 0.01);
    page().settle();
    page().screenshot(shotName("market_page_favourites_long"));

    // Each list follows its inputs under its visibility key: it stops once its sub-tab leaves the
    // screen and starts again on return, though the long page is never entirely on screen: filling
    // the room the tab has for it counts as fully visible.
    struct Key { const char* pageName; const char* key; };
    for (const Key& k : {Key{"marketStarSpotListVisibility", "market_page_star_spot_sravu_tab"},
                         Key{"marketStarFutureListVisibility", "market_page_star_future_sravu_tab"}})
        EXPECT_EQ(page().item(k.pageName)->property("key").toString(), k.key);
    // Back to the top, so that the sub-tab bar, which scrolls with the list, is on screen for the
    // taps.
    tab->setProperty("contentY", 0);
    page().tap("marketStarSubTab1");
    ASSERT_TRUE(page().waitFor([&] { return !list->active(); }, 5000));
    page().tap("marketStarSubTab0");
    ASSERT_TRUE(page().waitFor([&] { return list->active(); }, 5000));
    // Shows that the list above was active although its visible share is below 1, so activity
    // cannot rest on a bare comparison with full visibility.
    EXPECT_LT(page().item("marketStarSpotListVisibility")->property("visibleFraction").toReal(), 1);
    // The sub-tab titles sit in a bar that scrolls sideways when they outgrow it.
    EXPECT_TRUE(page().item("marketStarSubTabBar")->inherits("QQuickFlickable"));
}

TEST_P(MarketPageTest, TickersFollowOnlyWhileThePageIsShownWithTheAppInFront)
{
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketPage.qml")));
    page().tap("marketTab1");
    MarketController* market = state()->marketController();
    SandboxServer& s = sandbox.server();
    ASSERT_TRUE(page().waitFor([&] { return subscribedTickers(s, SandboxSocketKind::SpotPublic); }, 5000));
    // The sector lists are loaded with the page.
    auto* spotPlates = Get::find<SpotMarketPlateController>(SpotMarketPlateController::marketPageTag);
    auto* futurePlates = Get::find<FutureMarketPlateController>(FutureMarketPlateController::marketPageTag);
    ASSERT_TRUE(page().waitFor([&] { return spotPlates->plates().size() == 8 && futurePlates->plates().size() == 8; }, 5000));
    EXPECT_EQ(spotPlates->plates().first(), (MarketPlate{1, "Mainstream"}));

    AppLifecycle::instance().simulate(AppLifecycleState::paused);
    // The flag falls at once with the lifecycle change, so it is checked without a wait; the
    // unsubscribing has to travel to the server and gets one.
    EXPECT_FALSE(market->followingTickers());
    ASSERT_TRUE(page().waitFor([&] { return !subscribedTickers(s, SandboxSocketKind::SpotPublic)
                                            && !subscribedTickers(s, SandboxSocketKind::FuturesPublic); }, 5000));
    AppLifecycle::instance().simulate(AppLifecycleState::resumed);
    ASSERT_TRUE(page().waitFor([&] { return subscribedTickers(s, SandboxSocketKind::SpotPublic); }, 5000));

    // Another bottom tab hides the page: unsubscribed; back: subscribed once again.
    qobject_cast<QQuickItem*>(page().root())->setVisible(false);
    EXPECT_FALSE(market->followingTickers());
    EXPECT_FALSE(state()->spotList()->active());
    ASSERT_TRUE(page().waitFor([&] { return !subscribedTickers(s, SandboxSocketKind::SpotPublic); }, 5000));
    qobject_cast<QQuickItem*>(page().root())->setVisible(true);
    ASSERT_TRUE(page().waitFor([&] { return subscribedTickers(s, SandboxSocketKind::SpotPublic); }, 5000));
    // Counts entries instead of asking whether one exists: hiding and showing must not leave two
    // subscriptions for the same channel.
    EXPECT_EQ(s.subscriptions(SandboxSocketKind::SpotPublic).count(QStringLiteral("tickers")), 1);
    EXPECT_TRUE(state()->spotList()->active());
}

// Covers the whole suite, the TEST_P bodies further down included; GoogleTest does not mind which
// comes first.
INSTANTIATE_PAGE_THEMES(MarketPageTest);

TEST_P(MarketPageTest, RowsOpenTheKlineOfTheirMarketAndShowTheFiatValue)
{
    auto* currency = Get::put(new CurrencyService(), {}, true);
    // The order protects the rates chosen here. The service's own refresh has to finish and its
    // timer has to stop before the map is set, or a later answer could replace 1 USD and 0.5 EUR
    // per USDT with the server's figures.
    ASSERT_TRUE(page().waitFor([&] { return !currency->isRefreshing(); }, 5000));
    currency->cancelRefreshConvertMapTimer();
    ConvertMap rates;
    rates["usdt"]["usd"] = Decimal::fromString("1");
    rates["usdt"]["eur"] = Decimal::fromString("0.5");
    currency->setConvertMap(rates);
    currency->setCurrentFiatCurrency(BusinessConfig::defaultFiatCurrency());
    Router::instance().reset();
    Router::instance().setRoutes({GetPage("/trade/kline-main", QUrl("qrc:/App/features/trade/kline/pages/KlineOrientationPage.qml"),
                                          RouteTransition::None)});

    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketPage.qml")));
    page().tap("marketTab2");
    MarketSymbolListController* futures = state()->futureList();
    ASSERT_TRUE(page().waitFor([&] { return futures->model()->count() > 0 && page().exists("fiatText"); }, 5000));
    // A futures pair and its contract tag shrink together into 120.
    QQuickItem* pairTagBox = page().item("pairTagBox");
    ASSERT_FALSE(pairTagBox->childItems().isEmpty());
    const QQuickItem* pairTag = pairTagBox->childItems().first();
    EXPECT_NEAR(pairTagBox->width(), ScreenUtil::instance().w(120), 0.5);
    // What counts is the drawn width, the natural width times the scale: a tag 150 wide has to be
    // scaled to 0.8 or less to fit 120.
    EXPECT_LE(pairTag->implicitWidth() * pairTag->scale(), ScreenUtil::instance().w(120) + 0.5);
    // A copy, because live ticks can change the model's rows while the symbol and price are still
    // needed further down.
    const MarketListRow first = futures->model()->rows().first();
    const QString usd = MarketSymbolListModel::fiatText(first);
    EXPECT_TRUE(usd.startsWith("$")) << usd.toStdString();
    // A pair without a price, or with a price of zero, may show "$0.00", so it is left out.
    if (first.close && !first.close->isZero()) {
        EXPECT_NE(usd, "$0.00") << "the quote coin's rate applies";
    }
    ASSERT_TRUE(page().waitFor([&] { return page().text("fiatText") == usd; }));

    // Another valuation currency redraws the rows without a new list.
    FiatCurrency eur;
    eur.symbol = "eur";
    eur.sign = QString::fromUtf8("\u20ac");
    currency->setCurrentFiatCurrency(eur);
    // Only the sign is checked, since the amount can move with the live price.
    ASSERT_TRUE(page().waitFor([&] { return page().text("fiatText").startsWith(eur.sign.value()); }));
    page().settle();
    page().screenshot(shotName("market_page_futures_fiat"));

    // A futures row opens the K-line of that futures market, a spot row that of spot.
    page().tap("futureMarketSymbolItem_" + first.symbol);
    ASSERT_TRUE(page().waitFor([&] { return Router::instance().currentRoute() == "/trade/kline-main"; }));
    EXPECT_EQ(Router::instance().parametersMap().value("symbol").toString(), first.symbol);
    EXPECT_EQ(klineMarketTypeFromRoute(Router::instance().parametersMap().value("type").toString()), KlineMarketType::uType);
    // Starts the second opening from an empty router, so that what the first one left behind does
    // not answer the next checks; the routes have to be set again after it.
    Router::instance().reset();
    Router::instance().setRoutes({GetPage("/trade/kline-main", QUrl("qrc:/App/features/trade/kline/pages/KlineOrientationPage.qml"),
                                          RouteTransition::None)});
    state()->openKline("eth_usdt", false);
    ASSERT_TRUE(page().waitFor([&] { return Router::instance().parametersMap().value("symbol").toString() == "eth_usdt"; }));
    EXPECT_EQ(klineMarketTypeFromRoute(Router::instance().parametersMap().value("type").toString()), KlineMarketType::spot);
    Router::instance().reset();
}

TEST_P(MarketPageTest, TheVevozTabReportsEachVisitOnce)
{
    RecordingAnalyticsSdk analytics;
    ScopedVendor<AnalyticsSdk> useAnalytics{analytics};
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketPage.qml")));
    page().tap("marketTab3");
    // The second tap on the tab already shown must add neither a view nor a stay.
    page().tap("marketTab3");
    page().settle();
    EXPECT_EQ(analytics.events("market_vevoz_view").size(), 1);
    EXPECT_TRUE(analytics.events("market_vevoz_stay_duration").isEmpty());
    page().tap("marketTab1");
    ASSERT_EQ(analytics.events("market_vevoz_stay_duration").size(), 1);
    bool isNumber = false;
    // toLongLong gives 0 for text it cannot read, which would satisfy the comparison, so isNumber
    // decides whether a number was there. The stay may well be 0 ms.
    EXPECT_GE(analytics.events("market_vevoz_stay_duration").first().parameters.value("duration_milliseconds").toString().toLongLong(&isNumber), 0);
    EXPECT_TRUE(isNumber);

    // A page that goes while the tab is shown reports the stay too.
    {
        // Used without a page: the constructor sets up its own lists. The stay is reported by the
        // destructor at the closing brace, so the block must end before the second count.
        MarketPageState other;
        other._handleTabChange(MarketPageState::vevozTab);
        EXPECT_EQ(analytics.events("market_vevoz_view").size(), 2);
    }
    EXPECT_EQ(analytics.events("market_vevoz_stay_duration").size(), 2);
}

// The tab bar as drawn: a 12 gap above it and a 10 gap below, tabs 40 high, the chosen title in medium
// weight with its 16 by 3 indicator 4 above the tab's bottom edge.
TEST_P(MarketPageTest, TheTabBarSitsBetweenItsGapsWithTheIndicatorAboveTheEdge)
{
    ScreenUtil::instance().setStatusBarHeight(24);
    // Puts the height back when the test leaves by any path, a failed ASSERT included, because
    // ASSERT returns from the body. The screen utility is shared and would pass the 24 on to later
    // tests.
    struct StatusBarBack { ~StatusBarBack() { ScreenUtil::instance().setStatusBarHeight(0); } } statusBarBack;
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/trade/market/pages/MarketPage.qml")));
    page().tap("marketTab1");
    page().settle();
    const ScreenUtil& s = ScreenUtil::instance();
    const auto scene = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    const QRectF appBar = scene(page().item("marketSearchBox")->parentItem());
    const QRectF bar = scene(page().item("marketTabBar"));
    const QRectF pages = scene(page().item("marketTabPages"));
    QQuickItem* tab = page().item("marketTab1");
    QQuickItem* indicator = nullptr;
    // Several tabs can own an indicator, so the visible one is taken.
    for (QObject* o : page().findAll("customIndicator"))
        if (auto* i = qobject_cast<QQuickItem*>(o); i && i->isVisible())
            indicator = i;
    ASSERT_TRUE(indicator);
    const auto weight = [&](const char* name) { return double(page().item(name)->property("font").value<QFont>().weight()); };
    const QRectF t = scene(tab), mark = scene(indicator);
    struct Row { const char* what; double got, want; };
    const Row rows[] = {
        {"search bar under the status bar", appBar.top() - scene(page().item("marketPage")).top(), 24},
        {"gap above the bar", bar.top() - appBar.bottom(), s.h(12)},
        {"gap below the bar", pages.top() - bar.bottom(), s.h(10)},
        {"tab height", t.height(), s.h(40)},
        {"indicator width", mark.width(), s.w(16)},
        {"indicator height", mark.height(), s.h(3)},
        {"indicator above the edge", t.bottom() - mark.bottom(), s.h(4)},
        {"indicator centred", mark.center().x() - t.center().x(), 0},
        {"chosen title weight", weight("marketTabTitle1"), double(QFont::Medium)},
        {"other title weight", weight("marketTabTitle2"), double(QFont::Normal)},
    };
    // One tolerance serves all rows. Font weights are whole numbers, so half a unit still demands
    // an exact match there.
    for (const Row& r : rows)
        EXPECT_NEAR(r.got, r.want, 0.5) << r.what;
    EXPECT_EQ(page().text("marketTabTitle1"), "Spot");
    EXPECT_EQ(page().text("marketTabTitle2"), "Futures");
    page().screenshot(shotName("market_page_tab_bar"));
}

namespace {

// Favourites kept by the market state for trading screens, for guests and signed-in users.
class MarketNotifierTest : public market_test::MarketFavouritesTest<SandboxAppTest>
{
};

} // namespace

TEST_F(MarketNotifierTest, SigningOutGoesBackToTheDeviceListAndNeverStoresTheServers)
{
    // The device list is filled before signing in, with a symbol the server's list does not have,
    // so the two lists can be told apart in each check.
    star->updateFutureStarSymbolList({"sol_usdt"});
    MarketNotifier& n = MarketNotifier::instance();
    signIn();
    test_tasks::await(n.fetchUStarList());
    EXPECT_EQ(n.uStarList(), (QStringList{"btc_usdt", "eth_usdt"})) << "the server's list while signed in";
    EXPECT_EQ(star->serverFutureStars(), n.uStarList());
    EXPECT_EQ(star->futureStars(), QStringList{"sol_usdt"}) << "the shown favourites stay the device's";
    EXPECT_EQ(marketProvider()().uStarList, n.uStarList()) << "the shared market state follows the notifier";

    // A fetch still waiting for the server when the user signs out cannot bring that account's list back.
    const QString favourites = QStringLiteral("/v1/future-u/user/user/collection/list");
    sandbox().clearReceived();
    // The held answer makes the race repeatable: the fetch starts, the wait sees its request at
    // the server, and only then does the user sign out. Signing out sooner could stop the request
    // from being sent at all, and nothing late would remain to test.
    sandbox().injectHttpFault(favourites, SandboxHttpFault::held(1));
    QCoro::Task<> late = n.fetchUStarList();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sandbox().requests(favourites).isEmpty(); }));
    signOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return n.uStarList() == QStringList{"sol_usdt"}; }, 3000));
    // A count of 1 proves that an answer was still waiting; with 0 the check after it would pass
    // without testing anything.
    EXPECT_EQ(sandbox().releaseHeld(favourites), 1);
    test_tasks::await(std::move(late));
    EXPECT_EQ(n.uStarList(), QStringList{"sol_usdt"}) << "the signed-out account's late answer is dropped";
    EXPECT_EQ(marketProvider()().uStarList, QStringList{"sol_usdt"});

    const std::optional<bool> added = test_tasks::await(n.addUStar("xrp_usdt"));
    EXPECT_EQ(added, true);
    EXPECT_EQ(KeyValueStorage::instance().getStringList(StarSymbolController::localFutureKey), (QStringList{"sol_usdt", "xrp_usdt"}))
        << "the last account's favourites never reach the device list";
}

// Each favourites sub-tab reads the server's copy whenever it shows; the shown list stays the device's.
TEST_F(MarketNotifierTest, AFavouritesSubTabReadsTheServersListEachTimeItShows)
{
    signIn();
    star->updateFutureStarSymbolList({"sol_usdt"});
    struct Case
    {
        const char* name;
        // make is a factory because each case needs a fresh controller that has never been shown.
        std::function<std::unique_ptr<MarketSymbolListController>()> make;
        QString path;
    };
    const Case cases[] = {
        {"spot", [] { return std::make_unique<StarSpotSubTabController>(); }, "/v1/spot/account/symbol-star/list"},
        {"futures", [] { return std::make_unique<StarFutureSubTabController>(); }, "/v1/future-u/user/user/collection/list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox().clearReceived();
        const auto tab = c.make();
        tab->onInit();
        EXPECT_TRUE(sandbox().requests(c.path).isEmpty()) << "nothing before it shows";
        tab->setActive(true);
        // Counts answers rather than requests, so that the first reading is finished before the
        // tab is hidden and shown again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().answered(c.path) == 1; }));
        tab->setActive(false);
        tab->setActive(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().answered(c.path) == 2; })) << "again on the next show";
        tab->onClose();
    }
    EXPECT_EQ(star->futureStars(), QStringList{"sol_usdt"}) << "the shown favourites stay the device's";
}

// The futures sectors are named in the user's language: a change of locale reads them again.
TEST_F(MarketNotifierTest, TheFuturesSectorsAreReadAgainWhenTheLocaleChanges)
{
    const QString spotPath = QStringLiteral("/v1/spot/market/public/plate");
    const QString futurePath = QStringLiteral("/v1/future-u/market/public/plate/list");
    SpotMarketPlateController spot;
    FutureMarketPlateController future;
    spot.onInit();
    future.onInit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spot.plates().isEmpty() && !future.plates().isEmpty(); }, 5000));
    EXPECT_EQ(sandbox().requests(futurePath).size(), 1);
    LocaleController::updateAppLocale(AppLocale(QStringLiteral("zh"), QStringLiteral("CN")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().answered(futurePath) == 2; }, 5000));
    EXPECT_EQ(sandbox().requests(spotPath).size(), 1) << "the spot sectors are read once";
    future.onClose();
    LocaleController::updateAppLocale(AppLocale(QStringLiteral("en")));
    // Gives anything queued by the locale change a chance to run, so an unchanged count says
    // something about the closed controller.
    QCoreApplication::processEvents();
    EXPECT_EQ(sandbox().requests(futurePath).size(), 2) << "a closed controller no longer listens";
    spot.onClose();
}

TEST_F(MarketNotifierTest, AStarChangeReportsSuccessOnlyForATrueAnswer)
{
    MarketNotifier& n = MarketNotifier::instance();
    signIn();
    struct Case { const char* symbol; bool add; std::optional<bool> answer; bool success; };
    // The cases run in order against one server list: sol_usdt is added, then refused as a repeat,
    // doge_usdt is refused because it is not in the list, and the last case removes sol_usdt
    // again.
    const Case cases[] = {
        {"sol_usdt", true, true, true},
        {"sol_usdt", true, false, false}, // already a favourite: the server answers false
        {"doge_usdt", false, false, false},
        {"sol_usdt", false, true, true},
    };
    for (const Case& c : cases) {
        // The recorder is emptied for each case, so one call means one message for this change.
        SnackBarState::instance().resetForTest();
        const std::optional<bool> answer = test_tasks::await(n.toggleUStarWithMessage(c.symbol, c.add));
        EXPECT_EQ(answer, c.answer) << c.symbol << c.add;
        const auto& calls = SnackBarState::instance().calls();
        ASSERT_EQ(calls.size(), 1) << c.symbol;
        EXPECT_EQ(calls[0].kind, c.success ? SnackBarKind::success : SnackBarKind::error) << c.symbol << " " << c.add;
        EXPECT_EQ(calls[0].text, c.success ? (c.add ? Lt::of().collect_success() : Lt::of().cancel_collect_success())
                                           : Lt::of().request_failed());
    }
}

TEST_F(MarketNotifierTest, LoadDataFillsTheCataloguesAndEmptyAnswersKeepThem)
{
    // Forgets catalogues that earlier tests left in these repositories, so the lists awaited below
    // come from this load.
    SpotMarketConfigRepository::resetForTest();
    FuturesMarketConfigRepository::resetForTest();
    CurrencyConfigRepository::resetForTest();
    star->updateSpotStarSymbolList({"eth_usdt"});
    MarketNotifier& n = MarketNotifier::instance();
    n.loadData();
    const auto loaded = [] {
        const MarketState& s = marketProvider()();
        return !s.currencyConfigList.isEmpty() && !s.spotSymbolList.isEmpty() && !s.uSymbolList.isEmpty() &&
               !s.uPlateList.isEmpty();
    };
    ASSERT_TRUE(QTest::qWaitFor(loaded, 5000));
    EXPECT_EQ(marketProvider()().spotStarList, QStringList{"eth_usdt"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sandbox().requests(QStringLiteral("/v1/future-u/market/public/q/tickers")).isEmpty(); }, 3000))
        << "the ticker caches are refilled";
    // A copy of the state, since the provider's own moves on with each fetch and would otherwise
    // be compared with itself.
    const MarketState before = marketProvider()();

    // Empty catalogues keep the previous lists; an empty plate list empties the plates.
    const QJsonObject emptyVersioned{{"version", "9"}, {"symbols", QJsonArray()}};
    // The reply is copied into the handler, which the server keeps and calls after this statement
    // has ended.
    sandbox().addRoute("GET", QStringLiteral("/v1/spot/market/public/symbol"), [=](const SandboxRequest&) { return SandboxReply::ok(emptyVersioned); });
    sandbox().addRoute("GET", QStringLiteral("/v1/spot/balance/public/currencies"), [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray()); });
    sandbox().addRoute("GET", QStringLiteral("/v1/future-u/market/public/plate/list"), [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray()); });
    test_tasks::await(n.fetchSpotSymbolList());
    test_tasks::await(n.fetchCurrencyConfigList());
    test_tasks::await(n.fetchUPlateList());
    EXPECT_EQ(marketProvider()().spotSymbolList.size(), before.spotSymbolList.size());
    EXPECT_EQ(marketProvider()().currencyConfigList.size(), before.currencyConfigList.size());
    EXPECT_TRUE(marketProvider()().uPlateList.isEmpty());

    // A failed plate request keeps the list as it is.
    sandbox().addRoute("GET", QStringLiteral("/v1/future-u/market/public/plate/list"), [](const SandboxRequest&) { return SandboxReply::fail(500, "down"); });
    // The check before this one left the plates empty, so the earlier list is put back first;
    // otherwise keeping it and emptying it would look the same. The three nullopt arguments leave
    // the other fields as they are.
    marketProvider().set(marketProvider()().copyWith(std::nullopt, std::nullopt, std::nullopt, before.uPlateList));
    test_tasks::await(n.fetchUPlateList());
    EXPECT_EQ(marketProvider()().uPlateList.size(), before.uPlateList.size());
}

TEST(MarketRoutes, TheMarketTabHasItsRouteAndItsSharedControllersOnce)
{
    Router::instance().reset();
    Router::instance().setRoutes(RouterName::routerNames());
    ASSERT_TRUE(Router::instance().hasRoute("/trade-market"));
    EXPECT_TRUE(Router::instance().routePage("/trade-market").toString().endsWith("/MarketPage.qml"));
    registerMarketServices();
    MarketController* market = Get::find<MarketController>();
    registerMarketServices();
    // A second registration must give the same pointer, since page states and tabs hold on to the
    // first controller.
    EXPECT_EQ(Get::find<MarketController>(), market) << "registered once, for the app's life";
    EXPECT_EQ(market->tabIndex(), 5) << "the first request is the default tab";
    // These controllers are registered as permanent and would stay for later tests if the locator
    // were not emptied.
    Get::reset();
    Router::instance().reset();
}

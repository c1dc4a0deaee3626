// The search page against the sandbox's live market: typing filters the pairs, the tabs count them,
// ticker frames keep the figures live, the history shows and clears; and the flash-news detail
// page in its loaded, failed and deleted states. Both themes.
#include "features/account/login/authorize_controller.h"
#include "common/network/websocket/market_web_sockets.h"
#include "common/network/websocket/symbol_ticker.h"
#include "common/service/market_data/market_data_source.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "features/home/controller/flash_news_detail_controller.h"
#include "features/home/controller/home_market_controller.h"
#include "features/home/controller/home_search_controller.h"
#include "features/trade/market/controller/market_notifier.h"
#include "features/trade/market/market_test_support.h"
#include "features/trade/market/pages/market_page_state.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_app_fixture.h"
#include "tests/support/snack_texts.h"

#include <QJsonArray>
#include <QTest>

namespace {

const QString kSearch = QStringLiteral("qrc:/App/features/home/pages/HomeSearchPage.qml");
const QString kDetail = QStringLiteral("qrc:/App/features/home/pages/FlashNewsDetailPage.qml");

class HomeSearchPagesTest : public SandboxPageTest
{
protected:
    // The base fixture is set up first, then the market services and app routes are added. The
    // lifecycle is put to resumed last, so each test opens its page as a foreground app would.
    void SetUp() override
    {
        SandboxPageTest::SetUp();
        registerMarketServices();
        sandbox_app::useAppRoutes();
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
    }
    // Waits for market refreshes still under way, so that none of them finishes against services
    // that have already been taken down.
    void beforeServicesGo() override { market_test::awaitRefreshes(); }
    void TearDown() override
    {
        // The base tears down first, and the market side is reset only after that. Whatever the
        // fixture's teardown still touches therefore finds the market state in place.
        SandboxPageTest::TearDown();
        market_test::resetMarketSide();
    }
    // Looks the controller up anew on each call and gives null while none is registered. Tests
    // that load the search page assert it once before they use it.
    HomeSearchController* search() { return Get::tryFind<HomeSearchController>(); }
    // Pushes the route and then loads the page into the harness separately, so the router and the
    // page must be given the same id. An ASSERT in here leaves only this helper, not the calling
    // test; the wait that follows in the test has to catch a failed load.
    void openDetail(const QString& id)
    {
        Router::instance().toNamed("/flashNewsDetail", QVariantMap{{"id", id}}, RouteParameters{{"id", id}});
        ASSERT_TRUE(page().load(QUrl(kDetail), {{"routeParameters", QVariantMap{{"id", id}}}}, PageLoadOptions{{375, 812}, true}));
    }
    // Detail controllers are registered under a tag that ends in the id, so the lookup works only
    // with the exact id the page was opened with. The result is null until then, which is why the
    // waits test the pointer before isLoading().
    FlashNewsDetailController* detail(const QString& id) { return Get::tryFind<FlashNewsDetailController>("flash_news_detail_" + id); }
};

} // namespace

TEST_P(HomeSearchPagesTest, TypingFiltersTheLivePairsAndTheTabsCountThem)
{
    // One stored entry of each kind, and one without a type that is kept but not shown.
    KeyValueStorage::instance().putObjList(HomeSearchController::historyKey, QJsonArray{
        QJsonObject{{"type", "spot"}, {"symbol", "btc_usdt"}, {"base", "BTC"}, {"quote", "USDT"}},
        QJsonObject{{"type", "futureU"}, {"symbol", "eth_usdt"}, {"base", "ETH"}, {"quote", "USDT"}},
        QJsonObject{{"type", "finance"}, {"base", "ETH"}, {"quote", "USDT"}, {"stakeDays", "30"}, {"productId", "7"}},
        QJsonObject{{"symbol", "sol_usdt"}}});
    // Registered before the page loads, so that it is already there for whatever looks it up
    // during loading.
    Get::put(new HomeMarketController());
    ASSERT_TRUE(page().load(QUrl(kSearch), {}, PageLoadOptions{{375, 812}, true}));
    ASSERT_TRUE(search());
    // The field itself takes the keys on arrival, not only its frame.
    EXPECT_TRUE(page().waitFor([&] { return page().item("searchBoxFieldInput")->hasActiveFocus(); }, 2000));
    EXPECT_EQ(page().item("homeSearchBox")->property("textInputAction").toInt(), int(Qt::EnterKeySearch));
    ASSERT_TRUE(page().waitFor([&] { return search()->following(); }, 5000)) << "shown: the tickers are followed";
    EXPECT_EQ(search()->historyChips().size(), 3);
    ASSERT_TRUE(page().waitFor([&] { return search()->hotFutureList()->count() > 0; }, 8000));
    page().settle();
    page().screenshot(shotName("home_search_default"));

    // The spaces around the word check that the key is trimmed, and the lower case that matching
    // ignores case: "  btc " becomes "btc" and still finds pairs written with BTC.
    page().typeText("searchBoxFieldInput", "  btc ");
    // Both conditions are needed: search mode can begin before the rows have arrived.
    ASSERT_TRUE(page().waitFor([&] { return search()->isSearching() && search()->spotSearchList()->count() > 0; }, 5000));
    EXPECT_EQ(search()->searchKey(), "btc");
    for (int i = 0; i < search()->spotSearchList()->count(); ++i)
        EXPECT_TRUE(search()->spotSearchList()->rows()[i].pairText().contains("BTC"));
    EXPECT_LE(search()->spotPreviewList()->count(), 3);
    // The tab counts the full result list, not the preview. With 5 matches the preview holds at
    // most 3 rows, yet the label must read Spot(5).
    EXPECT_EQ(page().text("homeSearchTab2"), QString("Spot(%1)").arg(search()->spotSearchList()->count()));
    // Futures matches depend on the sandbox's market, so the contract text is checked only when
    // there is one.
    if (search()->futurePreviewList()->count() > 0) {
        const QString contract = search()->futurePreviewList()->rows().first().symbol;
        EXPECT_TRUE(page().text("searchProductPair_" + contract).contains("/")) << "a contract reads BASE/QUOTE";
    }

    // A ticker frame is folded into the open result rows.
    const QString first = search()->spotSearchList()->rows().first().symbol;
    // The frame carries just the symbol and a last price. 12345.67 must show up as text containing
    // "12,345", which checks the grouping and leaves the number of decimals open.
    SpotMarketDataSource::instance().updateMarketList({SpotSymbolTicker::fromJson({{"s", first}, {"c", "12345.67"}})});
    ASSERT_TRUE(page().waitFor([&] { return search()->spotSearchList()->rows().first().priceText.contains("12,345"); }, 3000))
        << search()->spotSearchList()->rows().first().priceText.toStdString();
    page().settle();
    page().screenshot(shotName("home_search_results"));

    // The limit is the preview's size: only with more than three matches are there further rows
    // for the link to lead to.
    if (search()->spotSearchList()->count() > 3) {
        page().tap("homeSearchSpotMore");
        EXPECT_TRUE(page().item("homeSearchSpotTab")->isVisible());
    }

    page().typeText("searchBoxFieldInput", "zzzz-none");
    ASSERT_TRUE(page().waitFor([&] { return search()->spotSearchList()->count() == 0 && search()->futureSearchList()->count() == 0; }, 5000));
    // The More tap above may have left the spot tab open, so the first tab is chosen again before
    // its empty state is checked.
    page().tap("homeSearchTab0");
    page().settle();
    EXPECT_TRUE(page().item("homeSearchAllEmpty")->isVisible());
    page().screenshot(shotName("home_search_empty"));

    page().tap("searchBoxClear");
    ASSERT_TRUE(page().waitFor([&] { return !search()->isSearching(); }, 3000));
    EXPECT_TRUE(page().item("homeSearchDefault")->isVisible());
    // A guest's finance entry asks for sign-in first and returns to the product after it.
    search()->openHistory(2);
    EXPECT_EQ(Router::instance().currentRoute(), "/login");
    const std::optional<LoginJumpPage> jump = AuthorizeController::instance().loginJumpPage();
    ASSERT_TRUE(jump.has_value());
    EXPECT_EQ(jump->routeName, "/finance/pledge/order2");
    EXPECT_EQ(jump->arguments.value_or(QVariantMap()).value("productId").toString(), "7");
    // The pending jump lives in a singleton and would otherwise carry over into later tests.
    AuthorizeController::resetForTest();

    // The route is now /login, but the search page was loaded straight into the harness and can
    // still be tapped.
    page().tap("homeSearchHistoryClear");
    EXPECT_TRUE(search()->historyChips().isEmpty());
    // Clearing must empty the storage as well as the chips, or the history would return on the
    // next visit.
    EXPECT_TRUE(KeyValueStorage::instance().getObjList(HomeSearchController::historyKey, [](const QJsonObject& o) { return o; }).isEmpty());
}

// Each state in its own test: one detail page per test, as the app shows one per route.
TEST_P(HomeSearchPagesTest, HistoryShowsTwoLinesUntilMore)
{
    // Enough futures entries for three lines of chips.
    QJsonArray stored;
    for (int i = 0; i < 14; ++i)
        stored.append(QJsonObject{{"type", "futureU"}, {"symbol", QString("c%1_usdt").arg(i)}, {"base", QString("COIN%1").arg(i)}, {"quote", "USDT"}});
    KeyValueStorage::instance().putObjList(HomeSearchController::historyKey, stored);
    Get::put(new HomeMarketController());
    ASSERT_TRUE(page().load(QUrl(kSearch), {}, PageLoadOptions{{375, 812}, true}));
    ASSERT_TRUE(search());
    // The line count comes from the laid-out chips, so it is waited for and not read straight
    // after loading.
    ASSERT_TRUE(page().waitFor([&] { return search()->historyLineCount() >= 3; }, 3000)) << search()->historyLineCount();
    page().settle();
    const double chip = page().item("homeSearchHistoryChip0")->height();
    // Two lines of chips with the 8 between them; the More label offers the rest.
    EXPECT_TRUE(page().item("homeSearchHistoryChips")->inherits("ShrinkWrap")) << "the shared line-limited wrap";
    // With chips 28 high, two lines make 2 * 28 + 8 = 64.
    EXPECT_DOUBLE_EQ(page().item("homeSearchHistoryChips")->height(), 2 * chip + 8);
    EXPECT_DOUBLE_EQ(page().item("homeSearchHistoryChip1")->x() - page().item("homeSearchHistoryChip0")->width(), 6)
        << "6 between chips of a line";
    EXPECT_TRUE(page().item("homeSearchHistoryMore")->isVisible());
    page().screenshot(shotName("home_search_history_two_lines"));
    // Read before the tap, as the expected number of lines once the list is open.
    const int lines = search()->historyLineCount();
    page().tap("homeSearchHistoryMore");
    page().settle();
    // There is one gap fewer than there are lines: three lines of 28 make 3 * 28 + 2 * 8 = 100.
    EXPECT_DOUBLE_EQ(page().item("homeSearchHistoryChips")->height(), lines * chip + (lines - 1) * 8);
    EXPECT_FALSE(page().item("homeSearchHistoryMore")->isVisible());
}

TEST_P(HomeSearchPagesTest, FlashNewsDetailShowsTheItem)
{
    openDetail("50001");
    ASSERT_TRUE(page().waitFor([&] { return detail("50001") && !detail("50001")->isLoading(); }, 5000));
    EXPECT_TRUE(detail("50001")->hasDetails());
    EXPECT_TRUE(page().item("flashNewsDetailTime")->isVisible());
    EXPECT_TRUE(page().text("flashNewsDetailDisclaimer").startsWith("Disclaimer:"));
    // Exactly one request: opening the page must not fetch the item twice.
    EXPECT_EQ(sandbox.server().requests("/v1/news/api/insight/en/50001").size(), 1) << "the locale's language, the id as one segment";
    page().settle();
    page().screenshot(shotName("flash_news_detail"));
}

TEST_P(HomeSearchPagesTest, FlashNewsDetailFailsAndRetries)
{
    openDetail("59999");
    ASSERT_TRUE(page().waitFor([&] { return detail("59999") && !detail("59999")->isLoading(); }, 5000));
    EXPECT_TRUE(page().item("flashNewsDetailFailed")->isVisible());
    page().settle();
    page().screenshot(shotName("flash_news_detail_failed"));
    // Counted before the tap, so that the requests made on opening are not taken for the retry.
    const qsizetype asked = sandbox.server().requests("/v1/news/api/insight/en/59999").size();
    page().tap("flashNewsDetailRetry");
    ASSERT_TRUE(page().waitFor([&] { return sandbox.server().requests("/v1/news/api/insight/en/59999").size() == asked + 1; }, 5000));
}

TEST_P(HomeSearchPagesTest, FlashNewsDetailOfADeletedItemCloses)
{
    // The detail page needs a route beneath it to fall back to when it closes itself.
    Router::instance().toNamed("/homeSearch");
    ASSERT_TRUE(page().waitFor([] { return Router::instance().currentRoute() == "/homeSearch"; }, 3000));
    openDetail("50004");
    ASSERT_TRUE(page().waitFor([] { return Router::instance().currentRoute() == "/homeSearch"; }, 5000)) << "the page went";
    ASSERT_TRUE(page().waitFor([] { return snack_test::shown().contains("Content deleted"); }, 3000));
}

TEST_P(HomeSearchPagesTest, FlashNewsDetailRefusesAnIdThatIsNotANumber)
{
    // Pasted into the request path as it stands, this id would change the target:
    // /v1/news/api/insight/en/1/../../v1/user resolves to /v1/news/api/insight/v1/user.
    const QString id = "1/../../v1/user";
    openDetail(id);
    // Loading must still end when the id is refused, or the page would wait forever.
    ASSERT_TRUE(page().waitFor([&] { return detail(id) && !detail(id)->isLoading(); }, 3000));
    // Requests still on their way are let through first; otherwise the loop could pass simply
    // because it looked too early.
    drainSandboxRequests();
    for (const auto& r : sandbox.server().requests())
        EXPECT_FALSE(r.path.contains("/v1/news/api/insight/") || r.path.contains("/v1/user")) << r.path.toStdString();
}

// Runs each TEST_P above once for every theme the macro supplies.
INSTANTIATE_PAGE_THEMES(HomeSearchPagesTest);

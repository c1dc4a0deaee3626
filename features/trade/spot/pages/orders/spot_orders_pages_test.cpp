// The order screens loaded in both themes with lists filled from the in-process sandbox, and the
// trade page driven end to end: place a limit buy, see it open, cancel it, see the balance back.
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/spot_trade_repository.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/spot/pages/dialogs/spot_order_dialogs.h"
#include "features/trade/spot/pages/spot_trade_asset_state.h"
#include "features/trade/spot/pages/spot_trade_page_state.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"
#include "tests/support/page_harness.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Runs the order screens against the in-process sandbox back end and compares what the pages show
// with what the sandbox holds. SetUp signs in, loads the pair and coin configurations and opens a
// harness; seed() or place() then create orders through the real repository, and openRoute() or a
// direct load brings up the screen. Since requests, swipes and sheets finish later, the tests wait
// on a visible condition before they tap or compare. The row counts they expect follow from the
// orders placed, so a change to seed() changes them too.
class SpotOrdersScreens : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        // Orders are stamped on the app's clock, the one the lists' day ranges are computed on.
        sandbox().setNow([] { return Clock::instance().nowMs(); });
        // With this off, the trade page tests tap submit and expect the order itself, with no
        // confirmation sheet to answer first.
        SpotTradePrefs::setLimitOrderPopup(false);
        signIn();
        // The fetches are awaited here because tests later read getSpotMarketConfig()
        // synchronously and dereference the result.
        await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
        await(CurrencyConfigRepository::instance().getCurrencyConfigFromApi());
        openHarness();
    }
    /// The navigator's stack showing route, so sheets and pushed pages open as in the app.
    bool openRoute(const QString& route, const QVariant& arguments = {})
    {
        Router& router = Router::instance();
        router.reset();
        const QString dir = "qrc:/App/features/trade/spot/pages/orders/";
        // Transitions are off so that a pushed page stands in its final place at once and does not
        // slide under a tap or a screenshot.
        router.setRoutes({GetPage("/trade/spot/allOrders", QUrl(dir + "AllOrderMainPage.qml"), RouteTransition::None),
                          GetPage("/trade/spot/orderDetail", QUrl(dir + "HistoryOrderDetailWidget.qml"), RouteTransition::None),
                          GetPage("/trade/spot", QUrl("qrc:/App/features/trade/spot/pages/SpotTradePage.qml"), RouteTransition::None)});
        // The route is chosen before the stack view is loaded, and its arguments travel with it;
        // the order detail page gets its order map this way.
        router.toNamed(route, arguments);
        return page().load(QUrl("qrc:/App/app/router/RouterStackView.qml"));
    }
    // The theme is part of the name because every test runs once per theme, and the second run
    // would otherwise overwrite the first one's pictures.
    QString shot(const QString& name) const { return "spot_orders_" + name + "_" + pageThemeName(GetParam()) + ".png"; }
    /// Whether the lists' swipe has brought the current tab's list fully into view.
    bool swipeAtRest()
    {
        auto* list = page().item("allOrdersPages")->property("contentItem").value<QQuickItem*>();
        auto* current = list ? list->property("currentItem").value<QQuickItem*>() : nullptr;
        // A view's `moving` covers drags and flicks, not a move started by changing the current
        // index, so the offset is compared as well: with pages 375 wide, the third tab is at rest
        // when contentX is 750.
        return current && !list->property("moving").toBool() && list->property("contentX").toReal() == current->x();
    }
    /// Taps a tab and waits for its rows and for the swipe to bring its list to rest.
    bool showTab(const char* tab, const char* row, int rows)
    {
        page().tap(tab);
        // The row count must match exactly, so rows left from an earlier filter keep this waiting.
        // The swipe is checked second, because a tap or a screenshot taken in mid-swipe could hit
        // the neighbouring list.
        return page().waitFor([&] { return page().findAll(row).size() == rows; }, 5000)
               && page().waitFor([&] { return swipeAtRest(); });
    }
    // A reference into the sandbox's own books, so a check made through it sees the back end's
    // state and not the page's copy.
    SandboxSpotTrading::Account& account() { return SandboxSpotTrading::of(sandbox()).account("tok-access-123"); }
    QString below(const char* symbol, int div)
    {
        const auto* inst = sandbox().simulator().find(QString(symbol));
        // Cuts the quotient down to two decimals: a price of 60000.55 with div 2 gives 30000.27,
        // not 30000.28. A limit buy that far under the market stays open.
        return Decimal::fromUnscaled(inst->price, inst->priceScale).divide(Decimal(div), 2, Decimal::Rounding::Floor).toPlainString(true);
    }
    // Side is 0 for buy and 1 for sell, type 0 for limit and 1 for market; a market order passes
    // no price.
    void place(int side, int type, std::optional<QString> price, QString qty, QString symbol = "btc_usdt")
    {
        SpotTradeRepository repo;
        // A failed ASSERT leaves this helper, not the test that called it: the failure is recorded
        // and the test runs on with an order missing.
        ASSERT_TRUE(await(repo.doOrder(symbol, QString(), type, price, qty, std::nullopt, side)).ok());
    }
    /// Open, filled and cancelled orders on two pairs.
    void seed()
    {
        // The three market orders fill at once: two buys and one sell. They are the three rows the
        // tests expect under both history and fills.
        place(0, 1, std::nullopt, "0.002");
        place(1, 1, std::nullopt, "0.001");
        place(0, 1, std::nullopt, "0.05", "eth_usdt");
        place(0, 0, below("btc_usdt", 2), "0.001");
        // A sell far above the market never fills, which makes it the one open sell that the
        // direction filter is tested on.
        place(1, 0, QString("999999"), "0.0015");
        place(0, 0, below("eth_usdt", 3), "0.2", "eth_usdt");
        place(0, 0, below("btc_usdt", 4), "0.003");
        SpotTradeRepository repo;
        // Four limit orders were open, so three remain. The cancelled one is a buy that never
        // filled, and the history counts in the tests do not include it.
        await(repo.cancelOrder(QString::number(account().open.first().id)));
    }
};

/// Open and history rows write a time without its year ("03/07 14:05:09"); fills write it whole.
void expectAppTimes(PageHarness& page, const QString& objectName)
{
    static const QRegularExpression withYear(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    static const QRegularExpression withoutYear(QStringLiteral("^\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    const QRegularExpression& wanted = objectName == QLatin1String("historyDealRow") ? withYear : withoutYear;
    const QList<QObject*> rows = page.findAll(objectName);
    // Without this check an empty list would pass, since the loop below would compare nothing.
    ASSERT_FALSE(rows.isEmpty()) << objectName.toStdString();
    for (QObject* row : rows) {
        const QString time = row->property("row").toMap().value("time").toString();
        EXPECT_TRUE(wanted.match(time).hasMatch()) << objectName.toStdString() << ": " << time.toStdString();
    }
}

// Walks the tabs in one visit, so it also shows that a filter set on one tab stays there.
TEST_P(SpotOrdersScreens, AllOrdersPageShowsItsThreeTabs)
{
    seed();
    ASSERT_TRUE(openRoute("/trade/spot/allOrders"));
    // the "Orders" tab comes first
    ASSERT_TRUE(page().waitFor([&] { return page().findAll("allOrdersRow").size() == 3; }, 5000));
    expectAppTimes(page(), "allOrdersRow");
    page().settle();
    // An open-order row: the tag line 4 below the pair and 4 above the figures, 12 before the divider.
    {
        auto* pair = page().item("currentOrderPair");
        auto* tags = page().item("currentOrderTagRow");
        auto* divider = page().item("currentOrderDivider");
        // The amount is nested two levels deep; its grandparent is the block of figures whose
        // position and height are measured below.
        auto* figures = page().item("currentOrderAmount")->parentItem()->parentItem();
        ASSERT_TRUE(pair && tags && divider && figures);
        EXPECT_EQ(tags->property("topPadding").toReal(), 4);
        EXPECT_EQ(tags->property("bottomPadding").toReal(), 4);
        // The row starts exactly where the pair's block ends, because the gap of 4 is the row's
        // own padding. A margin added on top of it would break this equality.
        EXPECT_EQ(tags->y(), pair->parentItem()->y() + pair->parentItem()->height());
        EXPECT_EQ(figures->y(), tags->y() + tags->height());
        EXPECT_EQ(divider->y() - (figures->y() + figures->height()), 12);
    }
    page().screenshot(shot("open"));

    page().tap("directionChip");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("directionSelectDialog"); }));
    page().settle();
    page().screenshot(shot("direction_sheet"));
    // The third choice is Sell. Of the three open orders just the sell at 999999 passes it.
    page().tap("direction2");
    ASSERT_TRUE(page().waitFor([&] { return page().findAll("allOrdersRow").size() == 1; }));
    EXPECT_EQ(page().text("directionChipText"), "Sell");

    // Three rows, two of them buys, show that the Sell chosen on the first tab has not reached
    // this one.
    ASSERT_TRUE(showTab("allOrdersTab1", "historyOrderRow", 3));
    page().settle();
    // Each tab's chips carry their own arrow picture.
    EXPECT_EQ(page().item("directionChipArrow")->property("path").toString(), "assets/ravu_images/trade/arrow_down.svg");
    EXPECT_EQ(page().item("historySymbolChipArrow")->property("path").toString(), "assets/images/trade/icon_arrow_down.svg");
    page().screenshot(shot("history"));
    expectAppTimes(page(), "historyOrderRow");

    page().tap("historyOrderRow");
    // Each seeded market order was filled in a single deal, so one fill is expected whichever row
    // the tap lands on.
    ASSERT_TRUE(page().waitFor([&] { return page().findAll("detailDealRow").size() == 1; }, 5000));
    Router::instance().back();
    // The detail page has to be gone before the next tab is tapped, or the tap could land on it
    // instead of the list below.
    ASSERT_TRUE(page().waitFor([&] { return !page().exists("historyOrderDetailWidget"); }));

    ASSERT_TRUE(showTab("allOrdersTab2", "historyDealRow", 3));
    page().settle();
    page().screenshot(shot("deals"));
    expectAppTimes(page(), "historyDealRow");
}

TEST_P(SpotOrdersScreens, AFailedOpenOrderFetchSaysSoInTheListsPlace)
{
    // The fault is set before the page opens, so that its very first fetch meets the 500.
    sandbox().injectHttpFault("/v1/spot/order/open-order", SandboxHttpFault::withStatus(500));
    ASSERT_TRUE(openRoute("/trade/spot/allOrders"));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("ordersLoadFailed") && page().item("ordersLoadFailed")->isVisible(); }, 5000));
    page().settle();
    // A failed fetch must not look like an empty list: the "no orders" placeholder stays hidden
    // while the error shows.
    EXPECT_FALSE(page().item("noOrders")->isVisible());
    page().screenshot(shot("open_failed"));
    sandbox().clearHttpFaults();
}

// Follows the filters through three sheets; the counts prove which tab a confirmed filter reached.
TEST_P(SpotOrdersScreens, FilterAndPairSheetsOpenFromTheHistoryTab)
{
    seed();
    ASSERT_TRUE(openRoute("/trade/spot/allOrders"));
    ASSERT_TRUE(showTab("allOrdersTab1", "historyOrderRow", 3));
    QList<QObject*> chips = page().findAll("historyOtherChip");
    ASSERT_FALSE(chips.isEmpty());
    page().tap("historyOtherChip");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("spotScreenDialog"); }));
    EXPECT_TRUE(page().item("statusAll")->isVisible()); // the order-history sheet shows type and status
    page().settle();
    page().screenshot(shot("filter_sheet"));
    page().tap("sideBuy");
    page().tap("filterConfirm");
    // Two rows are left: the market buys of btc and eth.
    ASSERT_TRUE(page().waitFor([&] { return page().findAll("historyOrderRow").size() == 2; }, 5000));
    // The sheet opens again on the tab's confirmed filters, the range kept.
    ASSERT_TRUE(page().waitFor([&] { return !page().exists("spotScreenDialog"); }));
    // The sheet had to disappear first, since otherwise the wait below would be met by the old
    // sheet still closing.
    page().tap("historyOtherChip");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("spotScreenDialog"); }));
    EXPECT_TRUE(page().item("sideBuy")->property("selected").toBool());
    EXPECT_TRUE(page().item("typeAll")->property("selected").toBool());
    EXPECT_TRUE(page().item("last30")->property("selected").toBool());
    // Confirming without a change must leave the result as it was, so the count stays at two.
    page().tap("filterConfirm");
    ASSERT_TRUE(page().waitFor([&] { return !page().exists("spotScreenDialog"); }));
    EXPECT_EQ(page().findAll("historyOrderRow").size(), 2);

    // The fills tab opens its own sheet, without type and status, and takes its confirmed side.
    ASSERT_TRUE(showTab("allOrdersTab2", "historyDealRow", 3));
    page().tap("dealOtherChip");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("spotScreenDialog"); }));
    // The item exists in the fills sheet too but is hidden, hence a check on visibility and not on
    // existence.
    EXPECT_FALSE(page().item("statusAll")->isVisible());
    page().tap("sideSell");
    page().tap("filterConfirm");
    // The one fill on the sell side is that of the btc market sell.
    ASSERT_TRUE(page().waitFor([&] { return page().findAll("historyDealRow").size() == 1; }, 5000));
    // Still two rows on return: the history tab kept its Buy filter and took nothing from the Sell
    // confirmed for the fills.
    ASSERT_TRUE(showTab("allOrdersTab1", "historyOrderRow", 2));

    page().tap("historySymbolChip");
    ASSERT_TRUE(page().waitFor([&] { return page().findAll("symbolRow").size() > 1; }));
    page().settle();
    page().screenshot(shot("pair_sheet"));
    {
        // Each row is its 16-point text padded 16 above and below.
        QQuickItem* row = page().item("symbolRow");
        auto* text = row->findChild<QQuickItem*>("choiceText");
        ASSERT_TRUE(text);
        // The 32 is 16 above plus 16 below, so a text 22 high gives a row of 54. Measuring against
        // the text keeps the check independent of the font's metrics, and half a pixel is left for
        // rounding.
        EXPECT_NEAR(row->height(), text->implicitHeight() + 32, 0.5);
        EXPECT_NEAR(page().item("allPairsRow")->height(), text->implicitHeight() + 32, 0.5);
    }
    // The underscore belongs to the symbol "eth_usdt" and not to the displayed "ETH/USDT", so this
    // also shows that the search looks at the symbol.
    page().typeText("symbolSearch", "eth_u");
    ASSERT_TRUE(page().waitFor([&] { return page().findAll("symbolRow").size() == 1; }));
    // "All Pairs" is no search result and gives way while a search text is present.
    EXPECT_FALSE(page().item("allPairsRow")->isVisible());
    // The chosen pair reaches the tab's filter.
    page().tap("symbolRow");
    ASSERT_TRUE(page().waitFor([&] { return page().text("historySymbolChipText") == "ETH/USDT"; }));
}

// Calls the opener directly, without a tab in between, to check the list it is given and the value
// it hands back.
TEST_P(SpotOrdersScreens, ThePairSheetOffersThePairsItIsGivenAndHandsBackTheChosenOne)
{
    ASSERT_TRUE(openRoute("/trade/spot/allOrders"));
    const auto eth = SpotMarketConfigRepository::instance().getSpotMarketConfig("eth_usdt");
    ASSERT_TRUE(eth);
    std::optional<SpotMarketConfig> chosen;
    bool called = false;
    // `called` is kept apart from `chosen` because an empty value is a valid answer, meaning "All
    // Pairs"; `chosen` alone could not tell that from no answer yet. One pair is offered, so a
    // sheet falling back to every cached pair would show too many rows.
    spotSymbolSelect([&](const std::optional<SpotMarketConfig>& c) { chosen = c, called = true; }, std::nullopt, {*eth});
    ASSERT_TRUE(page().waitFor([&] { return page().exists("spotSymbolSelectDialog") && page().findAll("symbolRow").size() == 1; }));
    page().tap("symbolRow");
    ASSERT_TRUE(page().waitFor([&] { return called; }));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->symbol, "eth_usdt");
}

TEST_P(SpotOrdersScreens, OrderDetailShowsTheHeadAndItsFills)
{
    place(0, 1, std::nullopt, "0.002");
    SpotTradeRepository repo;
    // The market order is filled by the time the history is read, and it is the one order this
    // test places, so first() is that order.
    const auto history = await(repo.getSpotHistoryList(std::nullopt, true, ScreenData{}));
    ASSERT_TRUE(history && !history->items.isEmpty());
    ASSERT_TRUE(openRoute("/trade/spot/orderDetail", QVariantMap{{"order", history->items.first().toVariantMap()}}));
    ASSERT_TRUE(page().waitFor([&] { return page().findAll("detailDealRow").size() == 1; }, 5000));
    EXPECT_EQ(page().text("detailPair"), "BTC/USDT");
    EXPECT_EQ(page().text("detailStatus"), "Fully Filled");
    // The two "Filled" lines carry the bare caption; the fee names its coin by its display name.
    EXPECT_EQ(page().find<QObject>("detailTradeBase")->property("caption").toString(), "Filled");
    EXPECT_EQ(page().find<QObject>("detailTradeQuote")->property("caption").toString(), "Filled");
    static const QRegularExpression appTime(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    // The order's start and end and the fill's time all carry the year here, unlike the rows of
    // the history list.
    for (const char* line : {"detailTime", "detailEndTime", "dealTime"}) {
        const QString time = page().find<QObject>(line)->property("value").toString();
        EXPECT_TRUE(appTime.match(time).hasMatch()) << line << ": " << time.toStdString();
    }
    page().settle();
    page().screenshot(shot("detail"));
}

TEST_P(SpotOrdersScreens, TheAssetTabShowsEachCoinAtItsOwnPrecision)
{
    // Each coin's precision comes from the token list, which the app loads at start; the service
    // goes again at the end, so the other screens of this run keep their own setting.
    const bool ownService = !Get::tryFind<CurrencyService>();
    if (ownService)
        Get::put(new CurrencyService());
    ASSERT_FALSE(await(waitForTokenList()).isEmpty());
    // The removal sits in a destructor because a failed ASSERT returns from the test at once and
    // would skip a plain call at the end.
    struct Drop
    {
        bool own;
        ~Drop()
        {
            // A service that was registered before this test belongs to someone else and stays.
            if (own)
                Get::remove<CurrencyService>();
        }
    } drop{ownService};
    SpotTradeAssetState assets;
    assets.setPairOnly(false);
    QList<SpotHttpBalance> balances;
    // The amounts have more decimals than their coins show, so that the rounding is visible.
    for (auto [coin, amount] : {std::pair{"btc", "0.123456789"}, std::pair{"usdt", "9913.1234567"}, std::pair{"eth", "5.04995"}}) {
        SpotHttpBalance b;
        b.json = QJsonObject{{"currency", coin}, {"availableAmount", amount}};
        balances << b;
    }
    assets.setInputs(balances, *SpotMarketConfigRepository::instance().getSpotMarketConfig("btc_usdt"));
    ASSERT_EQ(assets.pairRows().size(), 2);
    // Eight decimals, rounded and not cut: 0.123456789 becomes 0.12345679. The quote coin below
    // goes from 9913.1234567 to 9,913.123457 in the same way.
    EXPECT_EQ(assets.pairRows()[0].toMap()["amount"].toString(), "0.12345679");
    EXPECT_EQ(assets.pairRows()[1].toMap()["amount"].toString(), "9,913.123457") << "the quote coin keeps six decimals";
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotTradeAsset.qml"),
                            {{"assets", QVariant::fromValue(&assets)}}));
    // The tab has no background of its own: the trade page's shows through.
    qobject_cast<QQuickItem*>(page().root())->window()->setColor(
        AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light).bgCommonPrimary());
    page().settle();
    // Eth belongs to neither side of btc_usdt, so it is the one coin listed outside the pair.
    EXPECT_EQ(page().findAll("otherAssetRow").size(), 1);
    page().screenshot(shot("assets"));
}

// Loads each sheet alone, without the navigator, at a fixed size; the order placed first gives the
// modify sheet a real id and price.
TEST_P(SpotOrdersScreens, SheetsAndPlaceholdersRender)
{
    place(0, 0, below("btc_usdt", 2), "0.001");
    const auto& o = account().open.first();
    const QVariantMap order{{"orderId", QString::number(o.id)}, {"symbol", "btc_usdt"}, {"side", "BUY"},
                            {"price", o.price.toPlainString(true)}, {"origQty", "0.001"}};
    struct Sheet
    {
        QString file, name;
        QVariantMap props;
        QSize size;
    };
    const QList<Sheet> sheets{
        {"pages/dialogs/ModifyOrderDialog.qml", "modify", {{"order", order}}, {375, 420}},
        {"pages/dialogs/OrderTypeSelectDialog.qml", "order_type", {{"orderType", 1}}, {375, 112}},
        {"pages/dialogs/DialogWidget.qml", "coin_tips", {{"coin", "auscm"}}, {311, 430}},
        {"pages/dialogs/DirectionSelectDialog.qml", "direction", {{"selectSide", -1}}, {375, 102}},
        {"widgets/orders/SpotScreenDialog.qml", "deal_filter", {{"values", QVariantMap{{"screenType", "deal"}}}}, {375, 360}},
        {"widgets/orders/SpotSymbolSelectDialog.qml", "pairs", {{"selectedSymbol", "btc_usdt"}}, {375, 600}},
        {"widgets/SpotTraderListShimmerWidget.qml", "shimmer", {}, {375, 700}},
    };
    for (const auto& s : sheets) {
        // A fresh harness for each sheet keeps items with the same object name in different sheets
        // apart.
        PageHarness h;
        ASSERT_TRUE(h.load("qrc:/App/features/trade/spot/" + s.file, s.props, PageLoadOptions{s.size, true})) << s.name.toStdString();
        h.settle();
        if (s.name == "modify") {
            // another pair's order fetches its own ticker
            ASSERT_TRUE(h.waitFor([&] { return h.text("modifyLatestPrice").contains(' '); }));
            // The sheet was handed no separate quantity, so this text comes from the order's
            // origQty.
            EXPECT_EQ(h.text("modifyQuantity"), "0.001");
            h.typeText("modifyQuantity", "123456789");
            const auto cfg = SpotMarketConfigRepository::instance().getSpotMarketConfig("btc_usdt");
            // section('.', 1) is the part after the point. "0.001" already fills three places, so
            // with a precision of 5 just two of the typed digits would get in. Eight is the
            // fallback for a pair that states no precision.
            EXPECT_EQ(h.text("modifyQuantity").section('.', 1).size(), int(cfg->quantityPrecision.value_or(8)))
                << "digits past the precision are refused";
        }
        if (s.name == "order_type") {
            EXPECT_FALSE(h.item("orderTypeCheck0")->isVisible());
            EXPECT_TRUE(h.item("orderTypeCheck1")->isVisible());
        }
        if (s.name == "coin_tips") {
            // The coin is passed in lower case and its title shows it in capitals.
            EXPECT_TRUE(h.text("coinTipsTitle").contains("AUSCM"));
        }
        if (s.name == "deal_filter") {
            EXPECT_FALSE(h.item("statusAll")->isVisible());
        }
        h.screenshot(shot(s.name));
    }
}

// On a wider, lower phone than the design's, the two small sheets and the lists' placeholder keep
// their proportions: every length follows the screen, not only the type.
TEST_P(SpotOrdersScreens, TheSmallSheetsAndTheListPlaceholderScaleWithTheScreen)
{
    // ScreenUtil is shared by the whole run, so the destructor puts it back even when an ASSERT
    // ends the test early; later tests would otherwise be measured on this screen.
    struct Reset { ~Reset() { ScreenUtil::instance().resetForTest(); } } reset;
    ScreenUtil::instance().configure(414, 600);
    const double w = ScreenUtil::instance().scaleWidth(), hs = ScreenUtil::instance().scaleHeight();
    // Both factors must be clearly above 1, or a length that ignores the screen would pass: with a
    // factor of 1.1 a row of 56 has to be 61.6 high, but with 1 it would be 56 either way.
    ASSERT_GT(w, 1.05);
    ASSERT_GT(hs, 1.1);
    {
        PageHarness h;
        ASSERT_TRUE(h.load("qrc:/App/features/trade/spot/pages/dialogs/OrderTypeSelectDialog.qml", {{"orderType", 0}},
                           PageLoadOptions{{414, 140}, true}));
        h.settle();
        EXPECT_DOUBLE_EQ(h.item("orderTypeRow0")->height(), 56 * hs);
        EXPECT_DOUBLE_EQ(h.item("orderTypeCheck0")->width(), 12 * w);
        const QQuickItem* row = h.item("orderTypeRow0");
        const QQuickItem* check = h.item("orderTypeCheck0");
        // The check mark's distance from the right edge of its row, which is a scaled 16 as well:
        // 17.6 for a width factor of 1.1.
        EXPECT_DOUBLE_EQ(row->width() - (check->x() + check->width()), 16 * w);
    }
    {
        PageHarness h;
        ASSERT_TRUE(h.load("qrc:/App/features/trade/spot/pages/dialogs/DialogWidget.qml", {{"coin", "xfr"}},
                           PageLoadOptions{{334, 520}, true}));
        h.settle();
        const QQuickItem* title = h.item("coinTipsTitle");
        EXPECT_DOUBLE_EQ(title->y(), 22 * hs);
        EXPECT_DOUBLE_EQ(title->x(), 32 * w);
        const QQuickItem* confirm = h.item("coinTipsConfirm");
        EXPECT_DOUBLE_EQ(confirm->height(), 40 * hs);
        EXPECT_DOUBLE_EQ(confirm->x(), 20 * w);
        // Measured from the bottom of the title to the top of the button, so the box's height is
        // checked without naming the box itself.
        EXPECT_DOUBLE_EQ(confirm->y() - (title->y() + title->height()), 250 * hs) << "the scrolling box";
        EXPECT_EQ(h.text("coinTipsPause"), "2. XFR Deposit/Withdrawal Pause Time: 17:00 ~ 18:50 (UTC+8)");
    }
    {
        PageHarness h;
        ASSERT_TRUE(h.load("qrc:/App/features/trade/spot/widgets/SpotTraderListShimmerWidget.qml", {},
                           PageLoadOptions{{414, 600}, true}));
        h.settle();
        const QQuickItem* left = h.item("shimmerLeftBar");
        EXPECT_NEAR(left->width(), 200 * w, 0.01);
        EXPECT_NEAR(left->height(), 18 * hs, 0.01);
        EXPECT_NEAR(h.item("shimmerTopRightBar")->width(), 100 * w, 0.01);
        EXPECT_NEAR(h.item("shimmerBottomRightBar")->width(), 50 * w, 0.01);
        // The placeholder repeats its row ten times, and each row has one left bar.
        EXPECT_EQ(h.findAll("shimmerLeftBar").size(), 10);
    }
}

// The order lists' sheets and rows on the same wider, lower phone: their lengths follow the screen;
// the filter sheet's cells, gaps and buttons are the few given in fixed pixels.
TEST_P(SpotOrdersScreens, TheOrderSheetsAndRowsScaleWithTheScreen)
{
    struct Reset { ~Reset() { ScreenUtil::instance().resetForTest(); } } reset;
    ScreenUtil::instance().configure(414, 600);
    const double w = ScreenUtil::instance().scaleWidth(), hs = ScreenUtil::instance().scaleHeight();
    // Plain data for the sheets; no such order is placed in the sandbox.
    const QVariantMap order{{"orderId", "1"}, {"symbol", "btc_usdt"}, {"side", "BUY"}, {"price", "100"}, {"origQty", "0.001"}};
    struct Size
    {
        const char* item;
        const char* property;
        double expected;
    };
    struct Sheet
    {
        QString file;
        QVariantMap props;
        QList<Size> sizes;
    };
    // Three cells share what the side margins and two gaps leave. With w at 1.1 the direction
    // sheet has 414 - 35.2 - 26.4 = 352.4, so about 117.5 each; the filter sheet's gaps are a
    // fixed 24 together, giving (414 - 35.2 - 24) / 3, about 118.3.
    const QList<Sheet> sheets{
        {"pages/dialogs/ModifyOrderDialog.qml", {{"order", order}, {"isCurrentSymbol", true}, {"initCurrentMarketPrice", "100"}},
         {{"modifyConfirm", "height", 44 * hs}, {"modifyConfirm", "width", 414 - 2 * 16 * w}, {"modifyClose", "width", 24 * w}}},
        {"widgets/orders/SpotSymbolSelectDialog.qml", {{"selectedSymbol", "btc_usdt"}},
         {{"symbolSearchBox", "height", 34 * hs}, {"symbolSearchBox", "x", 16 * w}, {"choiceText", "fontPixels", 16}}},
        {"pages/dialogs/DirectionSelectDialog.qml", {{"selectSide", -1}}, {{"direction0", "width", (414 - 2 * 16 * w - 2 * 12 * w) / 3}}},
        {"widgets/orders/SpotScreenDialog.qml", {{"values", QVariantMap{{"screenType", "all"}}}},
         {{"sideAll", "width", (414 - 2 * 16 * w - 24) / 3}, {"sideAll", "height", 32}, {"filterConfirm", "height", 40}}},
        {"widgets/orders/CurrentOrderItem.qml", {{"row", QVariantMap{{"pair", "BTC/USDT"}, {"typeTag", "Limit"}, {"sideTag", "Buy"}}}},
         {{"currentOrderTagRow", "topPadding", 4 * hs}}},
    };
    for (const auto& s : sheets) {
        PageHarness h;
        ASSERT_TRUE(h.load("qrc:/App/features/trade/spot/" + s.file, s.props, PageLoadOptions{{414, 600}, true})) << s.file.toStdString();
        h.settle();
        for (const auto& z : s.sizes) {
            // Type the design gives in points keeps its size on every screen.
            const QQuickItem* item = h.item(z.item);
            // "fontPixels" is no property of the item but a marker in the table: it sends the
            // item's font through ScreenUtil, while other names are read as properties.
            const double got = QLatin1String(z.property) == QLatin1String("fontPixels")
                                   ? ScreenUtil::instance().fontPixels(item->property("font").value<QFont>())
                                   : item->property(z.property).toDouble();
            EXPECT_NEAR(got, z.expected, 0.01) << z.item << " " << z.property;
        }
    }
    {
        PageHarness h;
        ASSERT_TRUE(h.load("qrc:/App/features/trade/spot/widgets/SpotTradeBottomWidget.qml", {}, PageLoadOptions{{414, 600}, true}));
        h.settle();
        const QQuickItem* tabs = h.item("spotTradeBottomTabs");
        EXPECT_NEAR(tabs->height(), 30 * hs, 0.01);
        // An item's own x is relative to its parent, so the position is mapped to the whole widget
        // to get the real left margin.
        EXPECT_NEAR(tabs->mapToItem(h.item("spotTradeBottomWidget"), QPointF(0, 0)).x(), 16 * w, 0.01);
    }
}

// One order's life from start to end; each step is checked on the page, and the modified quantity
// and the released funds in the sandbox's account as well.
TEST_P(SpotOrdersScreens, TradePagePlacesSeesModifiesCancelsAndTheBalanceIsBack)
{
    ASSERT_TRUE(openRoute("/trade/spot"));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("spotTradePage"); }));
    auto* state = page().find<QQuickItem>("spotTradePage")->property("pageState").value<SpotTradePageState*>();
    ASSERT_TRUE(state);
    state->form()->setPauseMs(0);
    // Waits for the last price too, because the first ticker fills the price field and would
    // overwrite a price typed before it arrived.
    ASSERT_TRUE(page().waitFor([&] { return state->balances().value("usdt") == "10000" && state->form()->lastPrice(); }, 5000));
    ASSERT_TRUE(page().exists("noOrders"));
    EXPECT_EQ(page().text("spotPositionTabText"), "Orders(0)");

    const QString price = below("btc_usdt", 2);
    // The first ticker prefills the price: clear it as a user would before typing.
    state->form()->editPrice(QString());
    page().settle();
    page().typeText("priceField", price);
    page().typeText("quantityField", "0.01");
    page().tap("submitButton");
    ASSERT_TRUE(page().waitFor([&] { return page().findAll("openOrderRow").size() == 1; }, 5000));
    EXPECT_EQ(page().text("spotPositionTabText"), "Orders(1)");
    // A resting buy freezes price times quantity: at 30000 for 0.01 that is 300, and 9700 of the
    // 10000 stay available.
    const Decimal frozen = Decimal::fromString(price) * Decimal::fromString("0.01");
    // Compared as decimals, since "9700" and "9700.00" are the same amount but different texts.
    ASSERT_TRUE(page().waitFor([&] { return Decimal::fromString(state->balances().value("usdt")) == Decimal(10000) - frozen; }));
    page().settle();
    page().screenshot(shot("trade_page_open_order"));

    // modify through the sheet: the page's own price shows at once, the change reaches the book
    page().tap("modifyOrder");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("modifyOrderDialog"); }));
    EXPECT_TRUE(page().text("modifyLatestPrice").endsWith(" USDT"));
    page().setText("modifyQuantity", "0.02");
    page().tap("modifyConfirm");
    // The sheet is closed after a successful request, so its disappearance already says that the
    // change was accepted.
    ASSERT_TRUE(page().waitFor([&] { return !page().exists("modifyOrderDialog"); }, 5000));
    ASSERT_TRUE(page().waitFor([&] { return page().text("currentOrderAmount") == "0.02"; }, 5000));
    // The page could show the new quantity without the back end having it, so the sandbox's own
    // order is checked too.
    EXPECT_EQ(account().open.first().origQty, Decimal::fromString("0.02"));

    page().tap("cancelOrder");
    ASSERT_TRUE(page().waitFor([&] { return page().findAll("openOrderRow").isEmpty(); }, 5000));
    ASSERT_TRUE(page().waitFor([&] { return state->balances().value("usdt") == "10000"; }));
    // The order grew before it was cancelled, so nothing may stay frozen from either its first or
    // its modified size.
    EXPECT_EQ(account().coins["usdt"].frozen, Decimal());
    EXPECT_EQ(page().text("spotPositionTabText"), "Orders(0)");
}

TEST_P(SpotOrdersScreens, ATypedQuantityResetsTheSliderAndTheToastLeavesTheButtonFree)
{
    // The page with the app's overlay layer, where toasts are drawn.
    UserIntro::saveStatus(QStringLiteral("spot"));
    // The directory and the host file in it are deleted when the test ends.
    QTemporaryDir dir;
    const QString host = dir.filePath("TradeHost.qml");
    {
        // The file is closed at the end of this block, which writes its buffer out before the
        // harness loads it.
        QFile f(host);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The overlay comes after the stack, and later siblings are drawn on top, so a toast lies
        // over the page and could take its taps.
        f.write("import QtQuick\nimport App\nimport App.features.trade\nItem {\n    RouterStackView { anchors.fill: parent }\n"
                "    OverlayLayer { anchors.fill: parent }\n}\n");
    }
    Router& router = Router::instance();
    router.reset();
    router.setRoutes({GetPage("/trade/spot", QUrl("qrc:/App/features/trade/spot/pages/SpotTradePage.qml"), RouteTransition::None)});
    router.toNamed("/trade/spot", {});
    ASSERT_TRUE(page().load(QUrl::fromLocalFile(host)));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("spotTradePage"); }));
    auto* state = page().find<QQuickItem>("spotTradePage")->property("pageState").value<SpotTradePageState*>();
    ASSERT_TRUE(state);
    state->form()->setPauseMs(0);
    ASSERT_TRUE(page().waitFor([&] { return state->balances().value("usdt") == "10000" && state->form()->lastPrice(); }, 5000));

    const QString price = below("btc_usdt", 2);
    state->form()->editPrice(QString());
    page().settle();
    page().typeText("priceField", price);
    // a typed quantity puts the slider back to 0 %, wherever a drag had left it
    state->form()->sliderMoved(40);
    state->form()->sliderReleased();
    page().settle();
    EXPECT_EQ(qRound(page().item("percentSlider")->property("value").toDouble()), 40);
    // The drag has filled in a quantity of its own; it is cleared so that the typed text stands
    // alone.
    page().setText("quantityField", QString());
    page().typeText("quantityField", "0.05");
    // Putting the slider back to 0 must not in turn rewrite the quantity that caused it.
    EXPECT_EQ(page().text("quantityField"), "0.05");
    EXPECT_EQ(qRound(page().item("percentSlider")->property("value").toDouble()), 0);
    page().settle();
    page().screenshot(shot("trade_page_typed_quantity"));

    page().tap("submitButton");
    ASSERT_TRUE(page().waitFor([&] { return page().findAll("openOrderRow").size() == 1; }, 5000));
    // Moves the time past the toast's delay and its entrance; the wait that follows ends when it
    // has slid fully in.
    advance(SnackBarState::debounceMs + SnackBarState::entranceMs);
    ASSERT_TRUE(page().waitFor([&] {
        return page().exists("topSnackBar") && page().find<QObject>("topSnackBar")->property("slide").toDouble() == 0;
    }, 3000));
    EXPECT_EQ(page().text("basicSnackBarMessage"), "Order Placed Successfully");
    EXPECT_EQ(page().item("topSnackBarContent")->acceptedMouseButtons(), Qt::NoButton)
        << "a second order can be placed while the toast shows";
    page().screenshot(shot("trade_page_order_placed"));

    // Selling: Max. Sell in USDT cut at the coin's decimals, with no padding zeros.
    page().tap("sideSell");
    page().settle();
    // At most six decimals, the last of them not zero: "1,234.5 USDT" and "1,234 USDT" match,
    // "1,234.50 USDT" does not.
    static const QRegularExpression unpadded(QStringLiteral("^[0-9,]+(\\.[0-9]{0,5}[1-9])? USDT$"));
    EXPECT_TRUE(unpadded.match(page().text("maxText")).hasMatch()) << page().text("maxText").toStdString();
    page().screenshot(shot("trade_page_sell"));
}

TEST_P(SpotOrdersScreens, TheOrderTypeSheetSwitchesTheForm)
{
    ASSERT_TRUE(openRoute("/trade/spot"));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("orderTypeBox"); }));
    auto* state = page().find<QQuickItem>("spotTradePage")->property("pageState").value<SpotTradePageState*>();
    ASSERT_TRUE(state);
    page().tap("orderTypeBox");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("orderTypeSelectDialog"); }));
    // The form starts as a limit order, so the first row carries the mark.
    EXPECT_TRUE(page().item("orderTypeCheck0")->isVisible());
    page().settle();
    page().screenshot(shot("order_type_sheet"));
    page().tap("orderTypeRow1");
    ASSERT_TRUE(page().waitFor([&] { return state->form()->orderType() == 1; }));
    // No wait is needed: by the time the form has the new type, the sheet is expected to be gone.
    EXPECT_FALSE(page().exists("orderTypeSelectDialog"));
}

// Gives the TEST_P cases above their themes, which GetParam() returns; without it they would not
// run.
INSTANTIATE_PAGE_THEMES(SpotOrdersScreens);

} // namespace

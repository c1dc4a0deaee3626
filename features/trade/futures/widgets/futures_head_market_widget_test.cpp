/*
 * Checks the futures header at two levels. The plain tests call the badge, menu and kind-label
 * code directly. The FuturesHeadScreen tests load QML pages, push contracts and tickers into the
 * shared per-market state, and then look at item texts, the route stack and the requests recorded
 * by the sandbox. That state outlives a single test, so it has to be put back afterwards, by the
 * fixture or by the test itself. Time in the screen tests moves through advance and the waitFor
 * helpers, so a check often has to follow one of them.
 */
#include "common/constant/router_name.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/theme/themed_image.h"
#include "common/utils/local_data_store.h"
#include "common/utils/preference_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/alert.h"
#include "features/trade/common/controller/trade_mini_kline_controller.h"
#include "features/trade/common/models/app_info_manager.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/widgets/futures_head_market_widget_state.h"
#include "features/trade/futures/widgets/futures_unit_sheet.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

TEST(FuturesHeadBadge, TheChangeRateShowsSignedWithTwoDecimals)
{
    // 0.01234 times 100 is 1.234, shown as +1.23%. The last two rows hold an empty and an
    // unreadable rate, both of which count as zero and therefore as not falling.
    const struct { const char* rate; const char* text; bool falls; } cases[] = {
        {"0.01234", "+1.23%", false}, {"-0.005", "-0.50%", true}, {"0", "+0.00%", false}, {"", "+0.00%", false}, {"abc", "+0.00%", false}};
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a call that forgot to write the flag
        // would fail the check.
        bool falls = !c.falls;
        EXPECT_EQ(FuturesHeadMarketWidgetState::changeTextOf(QString::fromLatin1(c.rate), &falls), QString::fromLatin1(c.text)) << c.rate;
        EXPECT_EQ(falls, c.falls) << c.rate;
    }
}

TEST(FuturesHeadMenu, TheFullSetOffersFavouritesByTheList)
{
    using M = FuturesMoreType;
    // Compares whole lists, so the order of the menu is checked along with its content.
    EXPECT_EQ(FuturesMoreTypeEx::getItemList(true, false),
              (QList<M>{M::transfer, M::settings, M::calculator, M::futuresInfo, M::futuresFee, M::favorites, M::contractRebate,
                        M::vevozStake, M::contractGift}));
    // Index 5 is the favourites slot, the one place where the two full sets differ.
    EXPECT_EQ(FuturesMoreTypeEx::getItemList(true, true).at(5), M::cancelFavorites);
    EXPECT_EQ(FuturesMoreTypeEx::getItemList(false, false).first(), M::recharge);
    // Line icons by theme, the coloured ones from one file.
    EXPECT_EQ(FuturesMoreTypeEx::themedIconPath(M::settings, false), QStringLiteral("assets/image/light/futures_settings.svg"));
    // Despite its different name pattern, contractRebate is one of the icons that follow the
    // theme.
    EXPECT_EQ(FuturesMoreTypeEx::themedIconPath(M::contractRebate, true),
              QStringLiteral("assets/image/dark/icon_contract_exchange_new.svg"));
    // Dark is asked for here, yet the shared svg folder is expected.
    EXPECT_EQ(FuturesMoreTypeEx::themedIconPath(M::favorites, true), QStringLiteral("assets/image/svg/futures_favorites.svg"));
}

TEST(FuturesHeadKind, ADeliveryContractIsNamedInTheAppsLanguage)
{
    // A plain test without a fixture, working on the same shared state as the screen tests, so it
    // cleans up at its end.
    auto& n = futuresStateProvider(KlineMarketType::deUType);
    FuturesSymbolModel m = FuturesSymbolModel::fromMap(QJsonObject{
        {"symbol", "btc_usdt_250328"}, {"pair", "btc_usdt"}, {"contractType", "DELIVERY"},
        {"enName", "btc_usdt Quarterly"}, {"cnName", QString::fromUtf8("当季合约")}});
    n.updateSymbol(m);
    // The constructor starts on uType; the next line moves the header to the market that was just
    // filled.
    FuturesHeadMarketWidgetState head;
    head.setMarketType(int(KlineMarketType::deUType));
    // The locale changes twice with no signal in between. That works because kindLabel asks for
    // the language on each call.
    AppInfoManager::setLocaleForTest(AppLocale(QStringLiteral("zh"), QStringLiteral("CN")));
    EXPECT_EQ(head.kindLabel(), QString::fromUtf8("当季合约"));
    AppInfoManager::setLocaleForTest(AppLocale(QStringLiteral("en"), QStringLiteral("US")));
    // The 18 characters of "btc_usdt Quarterly" lose the "rt" of Quarterly as well as the pair and
    // its space, which leaves "Quaerly".
    EXPECT_EQ(head.kindLabel(), QStringLiteral("Quaerly")) << "a name over 8 characters loses two, then the pair";
    // The locale and the contract would otherwise stay behind for the tests that follow.
    AppInfoManager::setLocaleForTest(std::nullopt, false);
    n.updateSymbol(FuturesSymbolModel::fromMap({}));
}

// Gives the screen tests a common start: the chart setting on, two routes, the router at "/" and
// an open harness. It also has small builders for contracts and tickers.
class FuturesHeadScreen : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        // Has to come before a page is loaded, because the header reads this setting when it is
        // constructed.
        PreferenceUtil::setShowKChartOnTradePage(true);
        // Both routes show the same simple page, since the tests compare route names and not what
        // the page draws.
        Router::instance().setRoutes({GetPage("/", QUrl(QStringLiteral("qrc:/App/app/router/ComingSoonPage.qml")), RouteTransition::None),
                                      GetPage("/login", QUrl(QStringLiteral("qrc:/App/app/router/ComingSoonPage.qml")), RouteTransition::None)});
        // Gives back() a page to return to after the login route has been pushed.
        Router::instance().toNamed(QStringLiteral("/"));
        openHarness();
    }
    void TearDown() override
    {
        TradeScreensTest::TearDown();
        // Contracts, tickers and units sit in shared providers; without these resets the next test
        // would start with the values of this one.
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
    }
    static FuturesSymbolModel contract(const char* symbol)
    {
        FuturesSymbolModel m;
        m.symbol = QString::fromLatin1(symbol);
        // The pair equals the symbol here, so the expected name follows from it: sim_btc_usdt
        // gives SIMBTCUSDT.
        m.pair = m.symbol;
        m.baseCoin = QStringLiteral("btc");
        m.quoteCoin = QStringLiteral("usdt");
        m.contractType = QStringLiteral("PERPETUAL");
        return m;
    }
    // A success snack bar with that text was shown (after its wait).
    bool shown(const QString& text)
    {
        advance(SnackBarState::debounceMs);
        // Searches the history and not the bar on screen, so a message that has since been
        // replaced still counts. The kind is compared too, so an error with the same text does not
        // pass.
        for (const auto& m : SnackBarState::instance().history()) {
            if (m.kind == SnackBarKind::success && m.text == text)
                return true;
        }
        return false;
    }
    static FuturesTickertModel ticker(const char* s, const char* r)
    {
        // Fills just the two fields that the badge depends on; the last price stays empty unless a
        // test sets it.
        FuturesTickertModel t;
        t.s = QString::fromLatin1(s);
        t.r = QString::fromLatin1(r);
        return t;
    }
};

TEST_P(FuturesHeadScreen, ShowsTheContractAndKeepsTheLastBadgeOverATickerWithoutSymbol)
{
    auto& n = futuresStateProvider(KlineMarketType::simUType);
    // The state is filled before the page loads, so the first texts already come from this
    // contract and ticker.
    n.updateSymbol(contract("sim_btc_usdt"));
    n.updateTicker(ticker("sim_btc_usdt", "-0.005"));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesHeadMarketWidget.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::simUType)}, {QStringLiteral("width"), 375}}));
    EXPECT_EQ(page().text("futuresHeadName"), QStringLiteral("SIMBTCUSDT"));
    EXPECT_EQ(page().text("futuresHeadChange"), QStringLiteral("-0.50%"));
    EXPECT_TRUE(page().item("futuresHeadDemoFunds")->isVisible()) << "demo funds on the simulated market";
    page().screenshot(shot("futures_head_sim"));

    // An empty ticker would read "+0.00%" by itself. The old "-0.50%" must stay, because this
    // ticker names no symbol.
    n.updateTicker(FuturesTickertModel{});
    EXPECT_EQ(page().text("futuresHeadChange"), QStringLiteral("-0.50%"));

    // The page exposes its state object as headState, which lets a test call the header's methods
    // without tapping.
    auto* head = page().root()->property("headState").value<FuturesHeadMarketWidgetState*>();
    ASSERT_TRUE(head);
    head->toggleKline();
    EXPECT_TRUE(head->isShowKline());
}

// Tickers come every second and mostly move the last price only: the header is told of a tick only
// when its badge changes, and never re-reads the contract's names or the chart setting for one.
TEST_P(FuturesHeadScreen, ATickerTellsOnlyABadgeThatChanged)
{
    auto& n = futuresStateProvider(KlineMarketType::uType);
    n.updateSymbol(contract("btc_usdt"));
    // Sets the starting badge to "+1.00%", so the first step below can repeat the same rate with
    // another price.
    n.updateTicker(ticker("btc_usdt", "0.01"));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesHeadMarketWidget.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("width"), 375}}));
    auto* head = page().root()->property("headState").value<FuturesHeadMarketWidgetState*>();
    ASSERT_TRUE(head);
    // The spies are created after loading, so the signals sent while the header was being built
    // are not counted.
    QSignalSpy badge(head, &FuturesHeadMarketWidgetState::badgeChanged);
    QSignalSpy symbol(head, &FuturesHeadMarketWidgetState::symbolChanged);
    QSignalSpy chart(head, &FuturesHeadMarketWidgetState::chartSettingChanged);
    // Changes the last price alone, a field that readTicker does not look at.
    const auto withPrice = [](FuturesTickertModel t, const char* c) {
        t.c = QString::fromLatin1(c);
        return t;
    };
    // Each row has a step, the number of signals expected from it and the badge afterwards. The
    // rows build on each other: the new contract in the last one still shows "-2.00%", because
    // updateSymbol leaves the ticker as it was.
    const struct
    {
        const char* what;
        std::function<void()> step;
        int badge, symbol, chart;
        const char* shown;
    } steps[] = {
        {"a new last price at the same rate", [&] { n.updateTicker(withPrice(ticker("btc_usdt", "0.01"), "61000")); }, 0, 0, 0, "+1.00%"},
        {"a new rate", [&] { n.updateTicker(withPrice(ticker("btc_usdt", "-0.02"), "59000")); }, 1, 0, 0, "-2.00%"},
        {"the chart switch turned off elsewhere",
         [&] { TradeMiniKlineController::find()->setFuturesShowKChartOnTradePage(false); }, 0, 0, 1, "-2.00%"},
        {"another contract", [&] { n.updateSymbol(contract("eth_usdt")); }, 0, 1, 0, "-2.00%"},
    };
    for (const auto& s : steps) {
        // Cleared for each row, so the counts belong to that step and do not add up.
        badge.clear();
        symbol.clear();
        chart.clear();
        s.step();
        EXPECT_EQ(badge.size(), s.badge) << s.what;
        EXPECT_EQ(symbol.size(), s.symbol) << s.what;
        EXPECT_EQ(chart.size(), s.chart) << s.what;
        EXPECT_EQ(page().text("futuresHeadChange"), QString::fromLatin1(s.shown)) << s.what;
    }
    // These last two checks look at what the final two steps left on screen, not just at the
    // signals they sent.
    EXPECT_FALSE(page().item("futuresHeadChart")->isVisible()) << "the switch turned off hides the chart icon";
    EXPECT_EQ(page().text("futuresHeadName"), QStringLiteral("ETHUSDT"));
}

TEST_P(FuturesHeadScreen, RealMarketsHaveNoDemoFundsAndSignedOutEntriesGoToSignIn)
{
    // Overrides the value from SetUp, and must do so before the page is loaded.
    PreferenceUtil::setShowKChartOnTradePage(false);
    auto& n = futuresStateProvider(KlineMarketType::uType);
    n.updateSymbol(contract("btc_usdt"));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesHeadMarketWidget.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("width"), 375}}));
    // uType is a real market, so the demo funds item exists on the page but stays hidden.
    EXPECT_FALSE(page().item("futuresHeadDemoFunds")->isVisible());
    EXPECT_FALSE(page().item("futuresHeadChart")->isVisible()) << "no chart switch with the chart setting off";
    // No ticker was given and none is remembered, so the badge rests at zero.
    EXPECT_EQ(page().text("futuresHeadChange"), QStringLiteral("+0.00%"));
    page().screenshot(shot("futures_head"));

    auto* head = page().root()->property("headState").value<FuturesHeadMarketWidgetState*>();
    // The three entries that onMoreEntry puts behind the sign-in check.
    for (FuturesMoreType t : {FuturesMoreType::settings, FuturesMoreType::favorites, FuturesMoreType::cancelFavorites}) {
        head->onMoreEntry(int(t));
        ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == QStringLiteral("/login"); }));
        // Going back is part of the check: if the login page stayed open, the next round would
        // find "/login" at once and prove nothing.
        Router::instance().back();
        ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == QStringLiteral("/"); }));
    }
    // Being sent to the login page must replace the request, not accompany it.
    EXPECT_TRUE(sandbox().requests(QStringLiteral("/v1/future-u/user/user/collection/add")).isEmpty());
}

TEST_P(FuturesHeadScreen, SignedInTheMenuActsAndDemoFundsAskTheMarginCoin)
{
    // With a session in place, favorites runs its request instead of opening the login page.
    signIn();
    auto& router = Router::instance();
    // SetUp registered just "/" and "/login", so the transfer entry needs its route added before
    // it can be followed.
    RouterName::addRoutes(router, {QStringLiteral("/transfer")});
    // A coin-margined contract: the quote coin is usd, while the coin to claim is BTC. The two
    // differ, so mixing them up would show in the checks below.
    FuturesSymbolModel coin = contract("sim_btc_usd");
    coin.quoteCoin = QStringLiteral("usd");
    coin.underlyingType = QStringLiteral("COIN_BASED");
    futuresStateProvider(KlineMarketType::simCType).updateSymbol(coin);
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesHeadMarketWidget.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::simCType)}, {QStringLiteral("width"), 375}}));
    auto* head = page().root()->property("headState").value<FuturesHeadMarketWidgetState*>();
    ASSERT_TRUE(head);

    head->onMoreEntry(int(FuturesMoreType::transfer));
    ASSERT_TRUE(page().waitFor([&] { return router.currentRoute() == QStringLiteral("/transfer"); }));
    EXPECT_EQ(router.stack().last().parameters.value(QStringLiteral("toAccount")), QStringLiteral("FUTURES"));
    // The transfer is opened with the contract's quote coin, in the lower case the state holds.
    EXPECT_EQ(router.stack().last().parameters.value(QStringLiteral("coin")), QStringLiteral("usd"));
    router.back();

    // A coin-margined contract is still a favourite of the USDT-margined list.
    head->onMoreEntry(int(FuturesMoreType::favorites));
    // The message comes after the request has been answered, so waiting for it also makes the
    // recorded request ready to inspect.
    ASSERT_TRUE(page().waitFor([&] { return shown(QStringLiteral("Added to Favorites")); }));
    const auto added = sandbox().requests(QStringLiteral("/v1/future-u/user/user/collection/add"));
    ASSERT_EQ(added.size(), 1);
    // The symbol is sent exactly as the state has it, with its underscores and not in the form the
    // header displays.
    EXPECT_EQ(added.first().body, QByteArray(R"({"symbol":"sim_btc_usd"})"));

    // Demo funds: an account not yet open asks whether to open it (the demo accounts answer on the
    // USDT-margined demo base), and opens it only on "Activate now"; then the confirmation asks for
    // the margin coin.
    for (const char* path : {"/fapp-mock/fapi/user/account/open", "/fapp-mock/dapi/user/balance-mock/receive"})
        sandbox().addRoute("POST", QString::fromLatin1(path), [](const SandboxRequest&) { return SandboxReply::okJson(true); });
    sandbox().addRoute("GET", QStringLiteral("/fapp-mock/fapi/user/account/info"), [](const SandboxRequest&) {
        return SandboxReply::okJson(nlohmann::ordered_json{{"accountId", 1001}, {"allowTrade", false}});
    });
    const QString opened = QStringLiteral("/fapp-mock/fapi/user/account/open");
    // Sends the first claimDemoFunds call into its not-yet-open branch.
    KlineMarketTypeOpenFuture::setIsOpenFuture(KlineMarketType::simCType, false);
    head->claimDemoFunds();
    advance(1000);
    ASSERT_TRUE(page().waitFor([&] { return !router.stack().isEmpty() && router.stack().last().kind == RouteKind::Dialog; }));
    // Checked while the prompt is still waiting for an answer; after the answer it could no longer
    // show that nothing was sent early.
    EXPECT_TRUE(sandbox().requests(opened).isEmpty()) << "not without asking";
    // Answers the prompt in place of a tap on its button.
    closeAlert(QStringLiteral("open"));
    ASSERT_TRUE(page().waitFor([] { return KlineMarketTypeOpenFuture::isOpenFuture(KlineMarketType::simCType) == true; }));
    EXPECT_EQ(sandbox().requests(opened).size(), 1);
    // Opening the account does not claim anything by itself, since claimDemoFunds returned after
    // showing the prompt.
    EXPECT_TRUE(sandbox().requests(QStringLiteral("/fapp-mock/dapi/user/balance-mock/receive")).isEmpty());
    // Waits for the first dialog to go. Otherwise the wait for a dialog after the next call could
    // be satisfied by the old one.
    ASSERT_TRUE(page().waitFor([&] { return router.stack().isEmpty() || router.stack().last().kind != RouteKind::Dialog; }));

    // The same call as before, but the account now counts as open, so this time the confirmation
    // appears.
    head->claimDemoFunds();
    ASSERT_TRUE(page().waitFor([&] { return !router.stack().isEmpty() && router.stack().last().kind == RouteKind::Dialog; }));
    // This is the word that claimDemoFunds compares the dialog's result with; another one would
    // end the claim.
    closeAlert(QStringLiteral("confirm"));
    ASSERT_TRUE(page().waitFor([&] { return shown(QStringLiteral("Claim Successful")); }));
    const auto claims = sandbox().requests(QStringLiteral("/fapp-mock/dapi/user/balance-mock/receive"));
    ASSERT_EQ(claims.size(), 1);
    // BTC comes from the contract, because the fixed USDT applies to simUType alone.
    EXPECT_EQ(claims.first().body, QByteArray(R"({"coin":"BTC"})"));
}

// The menu opens with the set asked for (the futures set has the calculator), and hands the tapped
// entry back as its kind.
TEST_P(FuturesHeadScreen, TheMoreMenuHandsBackTheChosenEntry)
{
    // The sheet is opened through the router here, so the test needs the app's routes and the
    // stack view that displays them.
    Router::instance().setRoutes(RouterName::routerNames());
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/app/router/RouterStackView.qml")));
    // Owns the menu's wait. It has to live until the entry is handed back, because the result is
    // dropped once the owner is gone.
    QObject context;
    std::optional<FuturesMoreType> chosen;
    showMoreWidget(&context, 2, true, false, [&chosen](FuturesMoreType t) { chosen = t; });
    // Items are named after the entry's number: calculator is 2, so this is futuresMore_2.
    const QString calculator = "futuresMore_" + QString::number(int(FuturesMoreType::calculator));
    ASSERT_TRUE(page().waitFor([&] { return page().shown(calculator) != nullptr; }));
    // Lets the sheet come to rest first, so the tap meets the entry at its final place.
    page().waitForRest();
    ASSERT_TRUE(page().tapShown(calculator));
    ASSERT_TRUE(page().waitFor([&] { return chosen.has_value(); }));
    EXPECT_EQ(*chosen, FuturesMoreType::calculator);
}

TEST_P(FuturesHeadScreen, TheMenuSheetDrawsEachEntryWithItsOwnIcon)
{
    // The contract is passed as a favourite, so the list holds cancelFavorites, which gets a
    // branch of its own below.
    const QVariantList entries = FuturesMoreTypeEx::menuEntries(true, true);
    // The sheet is loaded directly, without router or dialog, so positions can be measured against
    // its own grid.
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesMoreSheet.qml"),
                            {{QStringLiteral("entries"), entries}, {QStringLiteral("width"), 375}}));
    EXPECT_TRUE(page().exists("futuresMore_" + QString::number(int(FuturesMoreType::calculator))));
    QSet<QString> icons;
    for (const QVariant& e : entries) {
        const QString path = e.toMap().value(QStringLiteral("icon")).toString();
        const auto type = FuturesMoreType(e.toMap().value(QStringLiteral("type")).toInt());
        // Each entry has its picture at its path: the line icons in each theme's folder.
        EXPECT_TRUE(QFile::exists(":/" + path)) << path.toStdString();
        // The dark file is looked up whatever theme is running, so its absence shows in a light
        // run too.
        EXPECT_TRUE(QFile::exists(":/" + FuturesMoreTypeEx::themedIconPath(type, true))) << path.toStdString();
        EXPECT_EQ(path, FuturesMoreTypeEx::themedIconPath(type, isDarkMode())) << "the shown theme's folder";
        // Reduces the path to the bare file name, so entries are compared by picture and not by
        // folder.
        const QString name = QFileInfo(path).baseName();
        // Added before the branch below leaves the round, so cancelFavorites is counted as well.
        icons.insert(name);
        if (name == QLatin1String("futures_cancelFavorites")) {
            // Drawn from its own file in its own colours, not tinted.
            QQuickItem* own = page().shown("futuresMoreOwnIcon");
            ASSERT_NE(own, nullptr);
            EXPECT_TRUE(own->property("valid").toBool());
            continue;
        }
        // The file at the entry's path is what is drawn.
        QQuickItem* icon = page().shown("futuresMoreIcon_" + QString::number(int(type)));
        ASSERT_NE(icon, nullptr) << name.toStdString();
        // Compares the path the item really loaded, which would reveal a fallback picture or a
        // wrong theme.
        EXPECT_EQ(icon->property("loadedPath").toString(), path) << name.toStdString();
        EXPECT_EQ(icon->property("status").toInt(), int(ThemedImage::Ready)) << name.toStdString();
    }
    // A set drops duplicates, so a shared name would leave fewer icons than entries.
    EXPECT_EQ(icons.size(), entries.size()) << "no two entries share an icon";
    // Nine entries in rows of 4, 4 and 1: each (375 - 5 x 20) / 4 wide with 20 on its left, the rows
    // 24 apart, the first 16 below the title.
    ASSERT_EQ(entries.size(), 9);
    // Five gaps of 20 take 100 of the 375, and the remaining 275 split over four columns give
    // 68.75.
    const double cell = (375.0 - 5 * 20) / 4;
    QQuickItem* grid = page().item("futuresMoreGrid");
    QQuickItem* first = page().item("futuresMore_" + entries[0].toMap().value("type").toString());
    const double top = first->mapToItem(grid, QPointF(0, 0)).y();
    EXPECT_NEAR(top, 16, 0.5);
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        QQuickItem* item = page().item("futuresMore_" + entries[i].toMap().value("type").toString());
        const QPointF at = item->mapToItem(grid, QPointF(0, 0));
        EXPECT_NEAR(item->width(), cell, 0.5);
        // Entry 5 stands in column 1 of the second row, so it is expected at 20 + 88.75 = 108.75.
        EXPECT_NEAR(at.x(), 20 + (i % 4) * (cell + 20), 0.5);
        // The row gap is measured once for each later row, at its first entry: i = 4 and i = 8.
        if (i % 4 == 0 && i > 0) {
            double rowBottom = 0;
            // Entries of a row may differ in height, so the lowest bottom edge of the four above
            // counts as the end of that row.
            for (int k = i - 4; k < i; ++k) {
                QQuickItem* above = page().item("futuresMore_" + entries[k].toMap().value("type").toString());
                rowBottom = std::max(rowBottom, above->mapToItem(grid, QPointF(0, 0)).y() + above->height());
            }
            EXPECT_NEAR(at.y() - rowBottom, 24, 0.5);
        }
    }
    // The last row has a single entry, so its bottom edge is also the bottom of the content; 24
    // must remain below it.
    QQuickItem* lastItem = page().item("futuresMore_" + entries.last().toMap().value("type").toString());
    EXPECT_NEAR(grid->height() - (lastItem->mapToItem(grid, QPointF(0, 0)).y() + lastItem->height()), 24, 0.5);
    page().screenshot(shot("futures_more_sheet"));
}

// Both trade screens open the one menu as the shared bottom dialog: its title, their own entries, and a
// tap that closes it with the entry.
TEST_P(FuturesHeadScreen, TheMenuOpensAsTheSharedDialogWithTheSpotEntries)
{
    Router::instance().setRoutes(RouterName::routerNames());
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/app/router/RouterStackView.qml")));
    QObject owner;
    std::optional<FuturesMoreType> chosen;
    // With futures false the short set is shown. The count of 3 goes along to the sheet but is not
    // checked here.
    showMoreWidget(&owner, 3, false, false, [&](FuturesMoreType t) { chosen = t; });
    ASSERT_TRUE(page().waitFor([&] { return page().shown(QStringLiteral("futuresMoreSheet")) != nullptr; }));
    page().waitForRest();
    EXPECT_EQ(page().text(QStringLiteral("bottomDialogTitle")), QStringLiteral("General settings"));
    EXPECT_TRUE(page().shown(QStringLiteral("bottomDialogHandle")));
    using M = FuturesMoreType;
    for (M t : {M::recharge, M::transfer, M::settings, M::tradeFee, M::favorites})
        EXPECT_TRUE(page().shown("futuresMore_" + QString::number(int(t)))) << int(t);
    // The calculator belongs to the full set alone, so its absence shows that the sets were not
    // mixed.
    EXPECT_FALSE(page().exists("futuresMore_" + QString::number(int(M::calculator))));
    page().screenshot(shot("futures_more_dialog_spot"));
    ASSERT_TRUE(page().tapShown("futuresMore_" + QString::number(int(M::tradeFee))));
    ASSERT_TRUE(page().waitFor([&] { return chosen.has_value(); }));
    // tradeFee reaches the opener's callback even though the futures header does nothing for it;
    // the menu hands back the entry without judging it.
    EXPECT_EQ(*chosen, M::tradeFee);

    // The unit settings open in the same shared dialog, under their own title.
    ASSERT_TRUE(page().waitFor([&] { return !page().shown(QStringLiteral("futuresMoreSheet")); }));
    // The first sheet has to be gone by now, because both dialogs use the same title item and the
    // check below must read the second one's.
    showUnitSettingDialog(KlineMarketType::uType);
    ASSERT_TRUE(page().waitFor([&] { return page().shown(QStringLiteral("futuresUnitSettingsSheet")) != nullptr; }));
    page().waitForRest();
    EXPECT_EQ(page().text(QStringLiteral("bottomDialogTitle")), QStringLiteral("Unit Settings"));
    page().screenshot(shot("futures_unit_dialog"));
    // This dialog was opened for its looks and no unit is chosen, so the test closes it itself.
    Router::instance().closeBottomSheet();
}

TEST_P(FuturesHeadScreen, TheUnitSheetAndTheContractTabLoad)
{
    auto& n = futuresStateProvider(KlineMarketType::uType);
    n.updateSymbol(contract("btc_usdt"));
    // Sets the starting unit explicitly, so the checks do not depend on a default.
    n.updateUnitType(UnitType::usdtValue);
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesUnitSettingsSheet.qml"),
                            {{QStringLiteral("marketType"), int(KlineMarketType::uType)}, {QStringLiteral("width"), 375}}));
    // Reads the row's own selected property, so the checks follow what the sheet shows and not
    // merely what the state holds.
    const auto selected = [&](UnitType u) {
        return page().item("futuresUnit_" + QString::number(int(u)))->property("selected").toBool();
    };
    EXPECT_TRUE(selected(UnitType::usdtValue));
    EXPECT_FALSE(selected(UnitType::cont));
    page().screenshot(shot("futures_unit_sheet"));
    // The sheet follows the state's unit while it is open.
    n.updateUnitType(UnitType::cont);
    EXPECT_TRUE(page().waitFor([&] { return selected(UnitType::cont) && !selected(UnitType::usdtValue); }));
    // A tap stores the unit for the user, makes it the state's and returns the slider to 0.
    n.updateSliderValue(40);
    // The slider was moved to 40 first, so finding 0 afterwards must come from the tap and not
    // from its initial value.
    page().tap("futuresUnit_" + QString::number(int(UnitType::amount)));
    ASSERT_TRUE(page().waitFor([&] { return n.state().unitType == UnitType::amount; }));
    EXPECT_EQ(n.state().sliderValue, 0);
    // The stored value is the unit's enum number, kept under a key made from the market.
    EXPECT_EQ(await(LocalDataStore::getInt(appLocalKey(KlineMarketType::uType, 0))), std::optional<qint64>(int(UnitType::amount)));
    // Returns to the unit the test started with before the next part.
    n.updateUnitType(UnitType::usdtValue);
    // On a short screen the four rows scroll within 80 % of it, the last one reachable.
    ScreenUtil::instance().configure(375, 300);
    QQuickItem* rows = page().item("futuresUnitRowsScroll");
    // The outcome of this wait is not asserted; the next line reports the real height if it is
    // still too large. The limit is 80 % of 300, so 240 plus half a pixel.
    page().waitFor([&] { return rows->height() <= 300 * 0.8 + 0.5; });
    EXPECT_LE(rows->height(), 300 * 0.8 + 0.5);
    EXPECT_TRUE(rows->property("interactive").toBool());
    // Content taller than its frame proves that there is something to scroll; being interactive
    // alone would not.
    EXPECT_GT(rows->property("contentHeight").toDouble(), rows->height());
    page().screenshot(shot("futures_unit_sheet_short_screen"));
    // The screen size is shared, so the contract page below would otherwise be laid out for the
    // short screen.
    ScreenUtil::instance().resetForTest();

    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml")));
    // This test sets no ticker of its own, so a symbol in it means that the loaded page has
    // brought market data in.
    ASSERT_TRUE(page().waitFor([&] { return !futuresStateProvider(KlineMarketType::uType).state().tickerM.s.isEmpty(); }));
    EXPECT_EQ(page().text("futuresHeadName"), QStringLiteral("BTCUSDT"));
    page().screenshot(shot("futures_contract_tab"));
}

TEST_P(FuturesHeadScreen, TheContractTabOffersTheFuturesTourOverItsSevenTargets)
{
    signIn();
    // Forgets that the tour was already shown; with that mark in place it would not be offered.
    UserIntro::removeStatus(QStringLiteral("future"));
    // Replaces the loading of user information with an immediate success, so the tour does not
    // wait for a reply.
    UserIntro::setUserInfoLoader([]() -> QCoro::Task<bool> { co_return true; });
    futuresStateProvider(KlineMarketType::uType).updateSymbol(contract("btc_usdt"));
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/ContractPage.qml")));
    // The tour starts after a frame and waits for its targets on the app's (virtual) clock.
    const auto advanceUntil = [&](const std::function<bool()>& done) {
        // At most 200 rounds of 50 ms, which is 10 seconds of virtual time. Each round runs a
        // frame, moves the clock and gives pending events a short chance.
        for (int i = 0; i < 200 && !done(); ++i) {
            clock().runFrame();
            advance(50);
            page().waitFor(done, 10);
        }
        // Asked once more after the loop, so a condition that became true in the last round still
        // counts.
        return done();
    };
    ASSERT_TRUE(advanceUntil([] { return UserIntro::layer() != nullptr; }));
    // A step whose target is not registered would have nothing to point at, so each one is looked
    // up by name.
    for (IntroStep step : intro_steps::getStepEnums(IntroStepType::future))
        EXPECT_NE(GlobalKeysManager::instance().introTarget(intro_steps::name(step)), nullptr) << intro_steps::name(step).toStdString();
    // The mark removed at the start is back once the layer exists.
    EXPECT_TRUE(UserIntro::isContainStatus(QStringLiteral("future")));
    // engine() is tested first because it may still be null while the layer is already there.
    ASSERT_TRUE(advanceUntil([] { return UserIntro::engine() && UserIntro::engine()->isOpen(); }));
    // Five more frames, 250 ms of virtual time, let the opening move along before the overlay is
    // measured.
    for (int i = 0; i < 5; ++i) {
        clock().runFrame();
        advance(50);
    }
    // The overlay fades in on the layer's own timer and the hole glides to the first target.
    QQuickItem* overlay = page().item("userIntroOverlay");
    QQuickItem* mask = page().item("userIntroMask");
    ASSERT_TRUE(page().waitFor([&] {
        // The rectangle is fetched anew at each poll, as the engine may still change it. The
        // screenshot waits until the drawn hole matches it exactly and the overlay is opaque.
        const QRectF hole = UserIntro::engine()->holeRect();
        return overlay->opacity() == 1 && mask->property("holeX").toReal() == hole.x() && mask->property("holeY").toReal() == hole.y()
               && mask->property("holeWidth").toReal() == hole.width() && mask->property("holeHeight").toReal() == hole.height();
    }));
    // The first of seven steps, so the tour has started at its beginning and counts the full set
    // of targets.
    EXPECT_EQ(page().text("userIntroCounter"), QStringLiteral("1/7"));
    page().screenshot(shot("futures_tour"));
}

// TEST_P cases run only through an instantiation; this line gives the screen tests above their
// parameters.
INSTANTIATE_PAGE_THEMES(FuturesHeadScreen);
} // namespace

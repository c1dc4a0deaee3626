// The trade page's copy-trade follower, unclaimed-coupon count, increase-balance dialog and coin
// notices: wired into the page's start, visibility and sign-out, and the two dialogs as the page
// opens them, in both themes.
#include "common/service/user_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "features/account/login/authorize_controller.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/copy_trade/copy_trade_account_provider.h"
#include "features/trade/spot/pages/dialogs/coin_tips_dialog.h"
#include "features/trade/spot/pages/dialogs/increate_balance_dialog.h"
#include "features/trade/spot/pages/dialogs/spot_order_dialogs.h"
#include "features/trade/spot/pages/spot_trade_page_state.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include "sandbox/src/sandbox_server.h"
#include "tests/support/demo_session.h"
#include "tests/support/page_harness.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace {

using Kind = SandboxSocketKind;
// The routes in this fixture load one and the same page, so the tests judge a navigation by the
// router's names and parameters, not by what is on screen.
const QUrl kBlank("qrc:/App/app/router/ComingSoonPage.qml");

// Runs the page state and its follower against the sandbox sockets without any QML. A test drives
// the state directly and then checks both sides: what the state reports, and which channels the
// server still holds.
class SpotTradeExtrasFlow : public TradeSocketTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because the lines after it work on what it set up.
        // Preferences, the configuration cache and the account provider are process-wide, so each
        // is emptied here or a value left by one test would decide the next.
        TradeSocketTest::SetUp();
        Preferences::resetForTest();
        Preferences::instance()->clear();
        SpotMarketConfigRepository::resetForTest();
        copyTradeAccountProvider().set(std::nullopt);
        Router::instance().reset();
        // "/" lies under any dialog or sheet a test opens, "/transfer" is where the transfer
        // choice must land, and "/login" is there for a sign-in request.
        Router::instance().setRoutes({GetPage("/", kBlank), GetPage("/transfer", kBlank), GetPage("/login", kBlank)});
        Router::instance().toNamed("/");
    }
    void TearDown() override
    {
        Router::instance().reset();
        // The opener is global while the lambdas given to it count into a test's local variables
        // by reference, so it is cleared before a later call could reach a variable that is gone.
        setDepositSheetOpener({});
        SpotMarketConfigRepository::resetForTest();
        TradeSocketTest::TearDown();
    }
    /// The follower takes its channels as it would while observing.
    void follow(CopyTradeCurrentOrderRepository& f)
    {
        // Two separate follows make up the follower: the user channels and the tickers. Both are
        // taken here because stopping the observation has to release both.
        f.userRepository().spotUserRepository().startUserFollow();
        f.tickerRepository()._addFollow();
    }
    // True while either of the two follows is held, so an expectation of false proves that both
    // were released.
    bool following(CopyTradeCurrentOrderRepository& f)
    {
        return f.userRepository().spotUserRepository().isFollowing() || f.tickerRepository().isFollowing();
    }
    // Asks the server's side, not the client's flag. Subscribing and unsubscribing travel over a
    // socket, so the state may already say "stopped" while the server still lists the channel;
    // hence a wait in both directions.
    bool waitTickers(bool on)
    {
        return waitFor([&] { return sandbox().subscriptions(Kind::SpotPublic).contains("tickers") == on; });
    }
};

// For a main account the refresh takes the stopping branch. The follower and the page share the
// user channels, so the stop must release the follower's hold without ending the page's.
TEST_F(SpotTradeExtrasFlow, MainAccountStopsTheFollowerAndKeepsThePagesOwnChannels)
{
    signIn();
    SpotTradePageState page;
    QSignalSpy announced(&page.orderController(), &TradeNotifier::announced);
    page.start("btc_usdt");
    auto* follower = page.copyTradeRepository();
    ASSERT_TRUE(follower);
    EXPECT_EQ(follower->accountId(), 7);
    // The page's own channels must be on the server before the follower joins them. Otherwise
    // their presence at the end would not show that they survived the follower's stop.
    ASSERT_TRUE(waitFor([&] {
        const QStringList subs = sandbox().subscriptions(Kind::SpotPrivate);
        return subs.contains("balance") && subs.contains("order");
    }));

    follow(*follower);
    ASSERT_TRUE(waitTickers(true));
    page._refreshCopyTrade();
    ASSERT_TRUE(waitTickers(false));
    EXPECT_FALSE(following(*follower));
    // The page's own follow of the same channels stays.
    ASSERT_TRUE(waitPastMarker(web_socket::SpotPrivateWsManager::instance(), Kind::SpotPrivate));
    // Read once the socket has been taken past the marker, so an unsubscribe sent by the stop
    // would already show in this list.
    const QStringList subs = sandbox().subscriptions(Kind::SpotPrivate);
    EXPECT_TRUE(subs.contains("balance") && subs.contains("order")) << subs.join(',').toStdString();
    // The other branch of the refresh empties the list in a callback after the next frame. Running
    // that frame and still counting no announcement shows that the callback was not scheduled.
    clock().runFrame();
    EXPECT_EQ(announced.count(), 0) << "a main account's list is not touched";
}

// Signed out and sub-account share the branch that empties the list instead of stopping the
// follower. The follower's account id tells them apart: 0 without a user, 7 with one.
TEST_F(SpotTradeExtrasFlow, SubAccountAndSignedOutGetAnEmptyListAfterTheNextFrame)
{
    struct Case
    {
        const char* name;
        bool signedIn;
        qint64 expectedId;
    };
    // The signed-out case has to come first, as nothing in the loop signs the user out again.
    for (const Case& c : {Case{"signed out", false, 0}, Case{"sub-account", true, 7}}) {
        if (c.signedIn) {
            UserService* user = signIn();
            // The user info is set after signing in and before the page starts, because start()
            // decides at once whether this is a sub-account.
            user->setUserInfo(UserInfo::fromJson({{"userId", 7}, {"userAccountLevel", 4}}));
        }
        // A new page for each case: the follower takes its account id when it is created on the
        // first start and keeps it afterwards.
        SpotTradePageState page;
        QSignalSpy announced(&page.orderController(), &TradeNotifier::announced);
        page.start("btc_usdt");
        ASSERT_TRUE(page.copyTradeRepository());
        EXPECT_EQ(page.copyTradeRepository()->accountId(), c.expectedId) << c.name;
        // An order delivered before the frame gives the clearing something to remove. The list
        // holds 1 and one announcement is counted; the frame then empties it and announces again,
        // which makes 2.
        page.didReceiveCurrentOrder({CopyTradeOrderWidgetModel{}});
        EXPECT_EQ(page.copyTradeOrders().size(), 1);
        EXPECT_EQ(announced.count(), 1);
        clock().runFrame();
        EXPECT_TRUE(page.copyTradeOrders().isEmpty()) << c.name;
        EXPECT_EQ(announced.count(), 2) << c.name;
        if (c.signedIn) {
            // Not stopped for a sub-account; stopped when the page is hidden.
            follow(*page.copyTradeRepository());
            // With the follower observing, the same refresh must leave its channels alone for a
            // sub-account, unlike for a main account.
            page._refreshCopyTrade();
            ASSERT_TRUE(waitTickers(true));
            EXPECT_TRUE(following(*page.copyTradeRepository()));
            page.onInvisible();
            ASSERT_TRUE(waitTickers(false));
            EXPECT_FALSE(following(*page.copyTradeRepository()));
        }
        page.stop();
    }
}

// Covers the two halves of a sign-out: what is dropped at once in the state, and an answer that
// was still on its way when the user left.
TEST_F(SpotTradeExtrasFlow, SignOutStopsTheFollowerAndZeroesTheCoupons)
{
    UserService* user = signIn();
    SpotTradePageState page;
    page.start("btc_usdt");
    ASSERT_TRUE(waitFor([&] { return page.unclaimedCouponCount() == 2; }));
    follow(*page.copyTradeRepository());
    ASSERT_TRUE(waitTickers(true));

    // The spy is made after the first count has arrived, so what it counts is the change to zero
    // alone.
    QSignalSpy count(&page, &SpotTradePageState::unclaimedCouponCountChanged);
    // An empty token signs the user out. The page reacts within this call, so the next three
    // checks need no wait; the server learns of it later, through the socket.
    user->setAuthToken(AuthorizeToken::fromJson(QJsonObject{}));
    EXPECT_FALSE(following(*page.copyTradeRepository()));
    EXPECT_EQ(page.unclaimedCouponCount(), 0);
    // The page hears a sign-out through two signals of the user service, yet the badge may
    // announce its change once.
    EXPECT_EQ(count.count(), 1);
    ASSERT_TRUE(waitTickers(false));

    // Signed in again and out before the count arrives: the late answer is dropped.
    ASSERT_EQ(sandbox().requests("/v1/invite/bonus/status/summary").size(), 1);
    // Signing in makes the running page ask for the count, and the sign-out follows before any
    // event is handled. The answer therefore arrives for a user who is no longer signed in.
    user->setAuthToken(AuthorizeToken::fromJson(
        {{"accessToken", "tok-access-123"}, {"refreshToken", "tok-refresh-456"}, {"userVO", QJsonObject{{"userId", 7}}}}));
    user->setAuthToken(AuthorizeToken::fromJson(QJsonObject{}));
    ASSERT_TRUE(waitFor([&] { return sandbox().answered("/v1/invite/bonus/status/summary") == 2; }));
    // "Answered" is the server's view. The pending events are handled first so that the client has
    // taken the reply in; otherwise the 0 below could pass merely because nothing had been read
    // yet.
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(page.unclaimedCouponCount(), 0);
    page.stop();
}

// The trade tab outlives a switch of account: the last account's count, answered (a cancel, as its
// sign-in has ended) or failed after the next account's, leaves the next account's badge alone.
TEST_F(SpotTradeExtrasFlow, ALateCouponCountOfTheLastAccountLeavesTheNextAccountsBadge)
{
    // This test goes through the real login, switch and logout of the controller, where the tests
    // above set a token on the user service.
    demo_session::registerSignInServices();
    const QString summary = QStringLiteral("/v1/invite/bonus/status/summary");
    // The failure pass is the telling one: a failed count reads 0, so if it were accepted the next
    // account's badge would fall from 2 to 0.
    for (const bool failure : {false, true}) {
        SCOPED_TRACE(failure ? "a failure" : "an answer");
        ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
        SpotTradePageState page;
        page.start("btc_usdt");
        ASSERT_TRUE(waitFor([&] { return page.unclaimedCouponCount() == 2; }));
        // The requests made by start() must be finished and forgotten, so that the tallies below
        // begin at nothing: one request is the held one, one answer is the next account's.
        ASSERT_TRUE(sandboxSettled(sandbox()));
        sandbox().clearReceived();
        // The hold is placed before the pull, so the request that the pull sends is the one
        // caught.
        holdNext(sandbox(), {summary}, failure);
        page.pullRefresh();
        ASSERT_TRUE(waitFor([&] { return sandbox().requests(summary).size() == 1; }));

        const std::optional<QJsonObject> next = demo_session::fetch(demo_session::kDemo);
        ASSERT_TRUE(next.has_value());
        // Fetching the token did not change who is signed in; this call does, while the last
        // account's request is still held on the server.
        ASSERT_TRUE(await(AuthorizeController::instance().switchAccount(AuthorizeToken::fromJson(*next))).has_value());
        ASSERT_TRUE(waitFor([&] { return sandbox().answered(summary) == 1 && page.unclaimedCouponCount() == 2; }))
            << "the next account's count is in";
        // Exactly one held reply goes out, now that the next account's count is already shown.
        // This produces the late order the test is about.
        EXPECT_EQ(sandbox().releaseHeld(summary), 1);
        ASSERT_TRUE(waitFor([&] { return sandbox().answered(summary) == 2; }));
        ASSERT_TRUE(sandboxSettled(sandbox()));
        EXPECT_EQ(page.unclaimedCouponCount(), 2) << "the badge stays the next account's";
        page.stop();
        // Logging out lets the second pass begin like the first, with nobody signed in.
        ASSERT_TRUE(await(AuthorizeController::instance().logout(true)));
    }
}

// The switch signs the next account in before the last one's sign-out is heard; the tab follows the
// next account's channels at once, and they stay: its pushed balances still reach the tab.
TEST_F(SpotTradeExtrasFlow, AfterASwitchOfAccountTheNextAccountsBalancesAreStillPushed)
{
    demo_session::registerSignInServices();
    // Looks through every private connection, since the two accounts' channels need not sit on the
    // same one, and matches the key as well as the name: "balance" alone would not tell whose
    // balances are followed.
    const auto serverHolds = [&](const QString& listenKey) {
        for (const auto& c : sandbox().connections(Kind::SpotPrivate))
            for (const auto& [name, key] : c.subscriptions)
                if (name == QLatin1String("balance") && key == listenKey)
                    return true;
        return false;
    };
    // The token is kept because its access token is the key the server files this account's
    // channels under, and it is looked for again after the switch.
    const std::optional<QJsonObject> last = demo_session::fetch(demo_session::kFresh);
    ASSERT_TRUE(last.has_value());
    ASSERT_TRUE(await(AuthorizeController::instance().login(AuthorizeToken::fromJson(*last))).has_value());
    SpotTradePageState page;
    page.start("btc_usdt");
    ASSERT_TRUE(waitFor([&] { return serverHolds(last->value("accessToken").toString()); }));

    const std::optional<QJsonObject> next = demo_session::fetch(demo_session::kDemo);
    ASSERT_TRUE(next.has_value());
    const QString nextKey = next->value("accessToken").toString();
    ASSERT_TRUE(await(AuthorizeController::instance().switchAccount(AuthorizeToken::fromJson(*next))).has_value());
    // Both conditions are tested in one predicate, so they must hold at the same moment.
    ASSERT_TRUE(waitFor([&] { return serverHolds(nextKey) && !serverHolds(last->value("accessToken").toString()); }))
        << "the tab follows the next account's balances, and the server holds none of the last one's";
    // The balances must be loaded before the push. A full load that ended after it would put the
    // loaded amount over the pushed one.
    ASSERT_TRUE(waitFor([&] { return page.balances().contains("usdt"); }));
    // 4321 with 0 frozen leaves 4321 available. The push goes out under the next account's key, so
    // it arrives only if that account's follow is still held.
    sandbox().pushSpotBalance("usdt", "4321", "0", nextKey);
    EXPECT_TRUE(waitFor([&] { return page.balances().value("usdt") == "4321"; }));
    page.stop();
    ASSERT_TRUE(await(AuthorizeController::instance().logout(true)));
}

// Hiding and showing must repeat what a first showing does for the user: publish the account id
// after a frame and ask for the coupon count again.
TEST_F(SpotTradeExtrasFlow, ShownAgainWritesTheAccountAndAsksForTheCouponsAgain)
{
    signIn();
    SpotTradePageState page;
    page.start("btc_usdt");
    ASSERT_TRUE(waitFor([&] { return page.unclaimedCouponCount() == 2; }));
    EXPECT_EQ(sandbox().requests("/v1/invite/bonus/status/summary").size(), 1);

    // The page has to be hidden first, as onVisible() returns at once while the page is running.
    page.onInvisible();
    page.onVisible();
    EXPECT_FALSE(copyTradeAccountProvider().value().has_value()) << "written after the next frame";
    clock().runFrame();
    EXPECT_EQ(copyTradeAccountProvider().value(), QString("7"));
    ASSERT_TRUE(waitFor([&] { return sandbox().requests("/v1/invite/bonus/status/summary").size() == 2; }));

    // A failing count reads 0.
    sandbox().addRoute("GET", "/v1/invite/bonus/status/summary", [](const SandboxRequest&) {
        return SandboxReply::fail(5001, "busy");
    });
    // The badge stands at 2 before this pull, so reaching 0 shows that the failed answer was taken
    // as a count of none.
    page.pullRefresh();
    ASSERT_TRUE(waitFor([&] { return page.unclaimedCouponCount() == 0; }));
    page.stop();
}

// A pull past the header runs the page's refresh; the header shows for two seconds, finished or not.
TEST_F(SpotTradeExtrasFlow, APullRefreshesUnderTheSharedHeaderForTwoSeconds)
{
    signIn();
    SpotTradePageState page;
    page.start("btc_usdt");
    const QString summary = QStringLiteral("/v1/invite/bonus/status/summary");
    ASSERT_TRUE(waitFor([&] { return page.unclaimedCouponCount() == 2; }));
    // The requests so far are noted and the pull is expected to add one, which keeps the check
    // independent of how many the start needed.
    const auto before = sandbox().requests(summary).size();
    RefreshController* header = page.refreshController();
    EXPECT_FALSE(header->attach()) << "no refresh of its own when it first shows";
    header->setCanRefresh(true);
    header->beginRefresh();
    EXPECT_EQ(header->headerStateName(), "refreshing");
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(summary).size() == before + 1; })) << "the page reloaded";
    // Stops one millisecond short of the limit although the reload request is already in, then
    // takes the last one. The header thus ends by time and not by the reload.
    advance(SpotTradePageState::refreshIndicatorMs - 1);
    EXPECT_EQ(header->headerStateName(), "refreshing");
    advance(1);
    EXPECT_EQ(header->headerStateName(), "completed");
    // The completed state is itself held for a while before the header returns to idle.
    advance(RefreshController::headerHoldMs);
    EXPECT_EQ(header->headerStateName(), "idle");
    header->detach();
    page.stop();
}

// Uses the order form alone, without a page, with its login and sheet openers replaced by
// recorders.
TEST_F(SpotTradeExtrasFlow, IncreaseBalanceAsksForTheShownCurrencyOrSignIn)
{
    SpotTradeLeftWidgetState form;
    int logins = 0;
    // Empty until the opener is called, so "not opened" differs from "opened with id 0 and no
    // coin".
    std::optional<std::pair<qint64, QString>> opened;
    form.setOpenLogin([&] { ++logins; });
    form.setIncreaseBalanceOpener([&](qint64 id, QString coin) { opened = std::make_pair(id, coin); });

    form._handleIncreaseBalance(); // signed out
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(opened);

    signIn();
    form._handleIncreaseBalance(); // no symbol yet
    // Without a market configuration a signed-in user still gets the sheet, with id 0 and an empty
    // coin.
    EXPECT_EQ(opened, std::make_pair(qint64(0), QString()));
    form.setMarketConfig(SpotMarketConfig::fromJson(QJsonObject{{"symbol", "btc_usdt"}, {"baseCurrency", "btc"},
                                                                 {"quoteCurrency", "usdt"}, {"baseCurrencyId", 1},
                                                                 {"quoteCurrencyId", 11}}));
    form._handleIncreaseBalance();
    EXPECT_EQ(opened, std::make_pair(qint64(11), QString("usdt"))) << "buying adds to the quote currency";
    // The side decides the currency: for btc_usdt, buying spends usdt (11) and selling spends btc
    // (1), and that is the balance the user would want to add to.
    form.tapSide(1);
    form._handleIncreaseBalance();
    EXPECT_EQ(opened, std::make_pair(qint64(1), QString("btc"))) << "selling adds to the base currency";
    EXPECT_EQ(logins, 1);
}

// The dialog state is created directly and acts on whatever sheet the router has open, so both
// choices can be tried without loading the sheet's content.
TEST_F(SpotTradeExtrasFlow, IncreaseBalanceChoicesCloseTheSheetAndGoOn)
{
    int deposits = 0;
    setDepositSheetOpener([&](qint64, const QString&) { ++deposits; });
    IncreaseBalanceDialogState state;
    state.setCurrencyId(11);
    state.setCoin("usdt");

    showIncreaseBalanceDialog(11, "usdt");
    ASSERT_TRUE(Router::instance().isBottomSheetOpen());
    const auto sheet = Router::instance().top();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->page.properties.value("title").toString(), "Increase Available Balance");
    EXPECT_EQ(sheet->page.properties.value("contentProperties").toMap().value("coin").toString(), "usdt");
    EXPECT_EQ(sheet->page.properties.value("contentProperties").toMap().value("currencyId").toLongLong(), 11);
    state.deposit();
    EXPECT_FALSE(Router::instance().isBottomSheetOpen());
    EXPECT_EQ(deposits, 1);
    ASSERT_TRUE(waitFor([&] { return analytics.events("spot_settings_deposit_click").size() == 1; }));

    // The deposit choice closed the first sheet, so the second choice needs one of its own.
    showIncreaseBalanceDialog(11, "usdt");
    state.transfer();
    EXPECT_FALSE(Router::instance().isBottomSheetOpen());
    const auto top = Router::instance().top();
    ASSERT_TRUE(top);
    // After the transfer the route itself is on top, which shows that the sheet was closed before
    // the navigation and not left above the new page.
    EXPECT_EQ(top->name, "/transfer");
    EXPECT_EQ(top->parameters.value("toAccount"), "SPOT");
    EXPECT_EQ(top->parameters.value("coin"), "usdt");
    EXPECT_EQ(deposits, 1);
}

TEST_F(SpotTradeExtrasFlow, ASwitchToARebasedTokenOpensItsNoticeOncePerDay)
{
    signIn();
    SpotTradePageState page;
    page.start("xfr_usdt"); // not listed: the page shows btc_usdt, the notice is for the asked symbol
    ASSERT_TRUE(waitFor([&] { return page.marketConfig().has_value(); }));
    // The switch sets the configuration and opens the notice without waiting in between, so once
    // the configuration is there the dialog is too.
    auto top = Router::instance().top();
    ASSERT_TRUE(top && top->kind == RouteKind::Dialog);
    EXPECT_FALSE(top->dismissible);
    EXPECT_EQ(top->page.component.fileName(), "CoinTipsDialogFrame.qml");
    EXPECT_EQ(top->page.properties.value("coin").toString(), "xfr");
    Router::instance().closeDialog();

    SpotCoinTips::doNotShowToday("xfr");
    // Awaited to its end, so the step that could open a notice has passed before the check that
    // none is open.
    await(page.changeSymbol("xfr_usdt"));
    EXPECT_FALSE(Router::instance().isDialogOpen());

    clock().setNow(clock().now().addDays(1)); // the next day on the app's clock
    page.changeSymbol("xfr_usdt");
    ASSERT_TRUE(waitFor([&] { return Router::instance().isDialogOpen(); }));
    // Looking up the notices on a later day also clears the flag that was stored the day before.
    EXPECT_FALSE(coin_tips::todayNotShow("xfr"));
    page.stop();
}

// Which notices a symbol shows, from the stored flag and date.
TEST(SpotCoinTipsCheck, KeysInOrderAndTheNotTodayFlag)
{
    Preferences::resetForTest();
    // The date is handed to the lookup, so the cases do not depend on the clock.
    const QDate today(2026, 3, 9);
    const QString todayText = "2026-03-09";
    struct Case
    {
        const char* symbol;
        // An unset value leaves the preference unwritten, which is a different start from a stored
        // false; both are tried.
        std::optional<bool> auscmFlag, xfrFlag;
        QString auscmDate, xfrDate;
        QStringList expected;
        bool xfrFlagAfter;
    };
    // The symbol is searched for each key as it is written: auscmxfr_usdt finds both,
    // xfrauscm_usdt finds both in the same fixed order, and AUSCM_USDT finds none. A flag hides a
    // notice together with today's date; with the date 2026-03-08 or no date the notice shows and
    // the flag is cleared.
    const std::vector<Case> cases{
        {"btc_usdt", std::nullopt, std::nullopt, {}, {}, {}, false},
        {"auscm_usdt", std::nullopt, std::nullopt, {}, {}, {"auscm"}, false},
        {"xfr_usdt", false, false, todayText, todayText, {"xfr"}, false},
        {"xfr_usdt", std::nullopt, true, {}, todayText, {}, true},
        {"xfr_usdt", std::nullopt, true, {}, "2026-03-08", {"xfr"}, false},
        {"xfr_usdt", std::nullopt, true, {}, {}, {"xfr"}, false},
        {"auscmxfr_usdt", std::nullopt, std::nullopt, {}, {}, {"auscm", "xfr"}, false},
        {"auscmxfr_usdt", true, std::nullopt, todayText, {}, {"xfr"}, false},
        {"xfrauscm_usdt", std::nullopt, std::nullopt, {}, {}, {"auscm", "xfr"}, false},
        {"AUSCM_USDT", std::nullopt, std::nullopt, {}, {}, {}, false},
    };
    for (const auto& c : cases) {
        // Cleared for each case, or a flag written by one would still be set in the next.
        Preferences::instance()->clear();
        if (c.auscmFlag)
            coin_tips::setTodayNotShow("auscm", *c.auscmFlag);
        if (c.xfrFlag)
            coin_tips::setTodayNotShow("xfr", *c.xfrFlag);
        if (!c.auscmDate.isEmpty())
            coin_tips::setShowTime("auscm", c.auscmDate);
        if (!c.xfrDate.isEmpty())
            coin_tips::setShowTime("xfr", c.xfrDate);
        // The lookup has to run before the flag is read, because it is the lookup that clears an
        // outdated flag.
        EXPECT_EQ(coin_tips::keysToShow(c.symbol, today), c.expected) << c.symbol << " " << c.xfrDate.toStdString();
        EXPECT_EQ(coin_tips::todayNotShow("xfr"), c.xfrFlagAfter) << c.symbol << " " << c.xfrDate.toStdString();
    }
}

// ---- the dialogs as the trade page opens them ---------------------------------------------------

class SpotTradeExtrasScreens : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        SpotTradePrefs::setLimitOrderPopup(false);
        signIn();
        // Both configurations are loaded before the page opens, so its first switch finds the
        // market in the cache instead of waiting for a request.
        await(SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi());
        await(CurrencyConfigRepository::instance().getCurrencyConfigFromApi());
        openHarness();
    }
    void TearDown() override
    {
        setDepositSheetOpener({});
        TradeScreensTest::TearDown();
    }
    // The theme is part of the name, so the runs of one test in different themes do not write over
    // each other's picture.
    QString shot(const QString& name) const { return "spot_trade_" + name + "_" + pageThemeName(GetParam()) + ".png"; }
    // Opens the page through the router, so dialogs lie above it as in the app, and returns the
    // state the QML page exposes. It returns null when the view does not load or the page does not
    // appear, which callers must check.
    SpotTradePageState* openTradePage()
    {
        Router& router = Router::instance();
        router.reset();
        // No transition, so the page is not caught half moved in.
        router.setRoutes({GetPage("/trade/spot", QUrl("qrc:/App/features/trade/spot/pages/SpotTradePage.qml"), RouteTransition::None)});
        router.toNamed("/trade/spot");
        if (!page().load(QUrl("qrc:/App/app/router/RouterStackView.qml")))
            return nullptr;
        if (!page().waitFor([&] { return page().exists("spotTradePage"); }))
            return nullptr;
        return page().find<QQuickItem>("spotTradePage")->property("pageState").value<SpotTradePageState*>();
    }
};

TEST_P(SpotTradeExtrasScreens, IncreaseBalanceSheetFromTheAvailableRow)
{
    int deposits = 0;
    setDepositSheetOpener([&](qint64, const QString&) { ++deposits; });
    auto* state = openTradePage();
    ASSERT_TRUE(state);
    // The available amount comes by request after the page appears; the picture must not be taken
    // before it is in.
    ASSERT_TRUE(page().waitFor([&] { return state->balances().value("usdt") == "10000"; }, 5000));
    page().tap("increaseBalanceIcon");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("increaseBalanceDialog"); }));
    page().settle();
    EXPECT_EQ(Router::instance().top()->page.properties.value("title").toString(), "Increase Available Balance");
    page().screenshot(shot("increase_balance"));
    page().tap("increaseBalanceDeposit");
    ASSERT_TRUE(page().waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    EXPECT_EQ(deposits, 1);
}

TEST_P(SpotTradeExtrasScreens, CoinNoticeOnASwitchAndNotAgainToday)
{
    auto* state = openTradePage();
    ASSERT_TRUE(state);
    ASSERT_TRUE(page().waitFor([&] { return state->marketConfig().has_value(); }, 5000));
    // The switch is made on the state itself, which skips the symbol picker but runs the same path
    // from there on.
    state->changeSymbol("auscm_usdt");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("coinTipsDialogFrame"); }));
    // The notice and its veil fade in: the shot waits until they stand.
    ASSERT_TRUE(page().waitForRest());
    EXPECT_TRUE(page().text("coinTipsTitle").contains("AUSCM"));
    EXPECT_TRUE(page().text("coinTipsSupply").contains("9:50 ~ 10:30"));
    page().screenshot(shot("coin_tips"));
    page().tap("coinTipsNotToday");
    ASSERT_TRUE(page().waitFor([&] { return !Router::instance().isDialogOpen(); }));
    EXPECT_TRUE(coin_tips::todayNotShow("auscm"));
    // The flag alone would not keep the notice away: it counts together with the day it was set,
    // so both must be stored by the tap.
    EXPECT_EQ(coin_tips::showTime("auscm"), coin_tips::today().toString("yyyy-MM-dd"));
    await(state->changeSymbol("auscm_usdt"));
    EXPECT_FALSE(Router::instance().isDialogOpen());
}

INSTANTIATE_PAGE_THEMES(SpotTradeExtrasScreens);

} // namespace

// The home controller's loaders against the sandbox: cache-first lists, signed-in loads, the
// market card's follow, the first deposit, pledge statuses, the sign-up bonus, reloads on line and
// language changes, the chat bot, flash-news paging and the withdrawal pop-up.
#include "features/home/home_test_support.h"
#include <algorithm>
#include <QSignalSpy>

#include "common/service/app_repository.h"
#include "common/service/url_router_service.h"
#include "features/account/login/authorize_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "features/asset/controller/first_deposit_state.h"
#include "platform/vendors/recording/recording_vendor.h"

namespace {
const QString kFirstDepositPath = QStringLiteral("/v1/spot/balance/fund/first/deposit/exist");
const QString kHistoryPath = QStringLiteral("/v1/spot/balance/fund/balance/total/history");

QList<double> amounts(const QList<BalanceFundBalanceTotalHistoryItem>& history)
{
    // Reduces a history to its USDT amounts so that two charts compare in one expectation, point
    // by point and in order. A point without an amount becomes -1, which keeps it apart from a
    // real zero.
    QList<double> out;
    for (const BalanceFundBalanceTotalHistoryItem& p : history)
        out << p.usdtAmount.value_or(-1);
    return out;
}
} // namespace

TEST_F(HomeSandboxTest, FunctionRepositoryReadsOnlyTheExpectedShape)
{
    auto list = await(FunctionRepository::instance().getFunctionList());
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), 23);
    // The earlier invitation hub is reached by tapping too: the service page lists it.
    EXPECT_TRUE(std::any_of(list->begin(), list->end(),
                            [](const HomeFunctionItem& f) { return f.link == "ravuex://app.com/home/invitePageOld"; }));
    // An empty array comes back as no value, not as an empty list. The caller can therefore tell
    // an unusable answer from a list it may show.
    sandbox().addRoute("GET", "/v1/app/public/vajra-district/list", [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray()); });
    EXPECT_FALSE(await(FunctionRepository::instance().getFunctionList()).has_value()) << "an empty data array";
    // A single wrong element, here the number 1 inside sonList, refuses the whole answer. The
    // element is not skipped to return a shorter list.
    sandbox().addRoute("GET", "/v1/app/public/vajra-district/list",
                       [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray{QJsonObject{{"sonList", QJsonArray{1}}}}); });
    EXPECT_FALSE(await(FunctionRepository::instance().getFunctionList()).has_value()) << "an element that is not an object";
}

TEST_F(HomeSandboxTest, CachedListsShowFirstThenTheLiveOnes)
{
    // The stored copy has to exist before the controller does, because the list is read right
    // after construction with no event loop in between. The id 99 and the name mark it as the
    // stored item.
    HomeFunctionItem cached;
    cached.id = 99;
    cached.nameMap.insert("en", "Cached");
    HomeCache::saveFunctionList({cached});
    auto* home = Get::put(new HomeController());
    ASSERT_EQ(home->functionList().size(), 1) << "the stored copy before any answer";
    EXPECT_EQ(home->functionList().first().id, 99);
    // The skeleton stays up while just the stored list is there. Its end is what the next wait
    // uses as the sign that the live list has arrived.
    EXPECT_TRUE(home->showSkeleton());
    EXPECT_TRUE(home->homeHelpBannerList().isEmpty());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !home->showSkeleton(); }, 5000));
    EXPECT_EQ(home->functionList().size(), 23) << "the live list replaced it";
    EXPECT_EQ(HomeCache::getFunctionList().size(), 23) << "and was stored";
    // The end of the skeleton promises nothing about the other loads, so the banners, the activity
    // switch and the hot coins are each waited for on their own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->homeHelpBannerList().size() == 3 && home->homeTopBannerList().size() == 3; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->bannerList().size() == 2; }, 5000)) << "only action type 7";
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->activityH5Enabled(); }, 5000));
    EXPECT_TRUE(home->balanceHistory().isEmpty()) << "signed out: no history asked";
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->hotCoinSymbols().size() == 4; }, 5000)) << "guests see hot coins";

    // A help-banner failure clears them; the top banners stay.
    sandbox().injectHttpFault("/v1/app/public/banner/listNew", SandboxHttpFault::withStatus(500));
    home->refreshHome();
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->homeHelpBannerList().isEmpty(); }, 5000));
    EXPECT_EQ(home->homeTopBannerList().size(), 3);
}

TEST_F(HomeSandboxTest, SignedInLoadsHistoryIndicatorsVipAndUnread)
{
    signIn();
    auto* home = Get::put(new HomeController());
    // The sign-in loads are independent and finish in no set order, so each figure has its own
    // wait. A single wait for one of them would leave the others to chance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->balanceHistory().size() == 180; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->vipRateText() == "60%" && home->vipLevel() == 8; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->totalUnreadCount() == 37 && home->hasUnread(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->hasFearGreedIndex() && home->btcDominanceList().size() == 3; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->hasFirstDeposit() == true; }, 5000));
    EXPECT_TRUE(home->displayedLatestMessage().isEmpty()) << "letters never take the strip: it shows official chat messages";
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->officialInfo().isOfficialAccount("@customer_service_account"); }, 5000));
    EXPECT_TRUE(home->hotCoinSymbols().isEmpty()) << "no hot coins for a signed-in user";

    // The new range replaces the chart: 180 points become 7, not 187.
    home->loadBalanceHistory(7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->balanceHistory().size() == 7; }, 5000));

    // Signed out: the user's figures go, the badge keeps nothing.
    Get::find<UserService>()->setAuthToken(AuthorizeToken());
    // The expectations below follow without a wait, so the figures have to be cleared by the time
    // refreshHome returns. Clearing them only once some answer arrives would fail here.
    home->refreshHome();
    EXPECT_FALSE(home->hasUnread());
    EXPECT_EQ(home->totalUnreadCount(), 0);
    EXPECT_TRUE(home->balanceHistory().isEmpty());
    EXPECT_FALSE(home->hasFearGreedIndex());
    // The first deposit has three states: unknown, no and yes. A sign-out goes back to unknown,
    // since "no" would be a statement about an account that is not there.
    EXPECT_FALSE(home->hasFirstDeposit().has_value());
}

TEST_F(HomeSandboxTest, MarketCardFollowsTickersOnlyWhileVisible)
{
    registerMarketServices();
    auto* market = Get::put(new HomeMarketController());
    // In Fatal mode the tester aborts at the first inconsistent change of the model. It is
    // attached while the model is still empty, so the first rows are checked along with the later
    // ticker updates.
    QAbstractItemModelTester tester(market->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The tab is chosen while the card is hidden, which must be remembered but compute nothing.
    // Becoming visible is what subscribes to the tickers and fills the four rows.
    market->setMarketTabIndex(2); // gainers
    EXPECT_EQ(market->model()->count(), 0) << "hidden: nothing computed";
    market->setVisible(true);
    SandboxServer& s = sandbox();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.subscriptions(SandboxSocketKind::SpotPublic).contains("tickers"); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return market->model()->count() == 4; }, 5000));
    const QString before = market->model()->rows().first().closePrice();
    // One tick may leave the first row's price where it was, so up to five are sent, each with a
    // second to show its effect. The loop ends at the first change.
    for (int i = 0; i < 5 && market->model()->rows().first().closePrice() == before; ++i) {
        s.tick();
        (void)QTest::qWaitFor([&] { return market->model()->rows().first().closePrice() != before; }, 1000);
    }
    EXPECT_NE(market->model()->rows().first().closePrice(), before) << "the sandbox's ticker stream moves the card";

    market->setVisible(false);
    // Following stops at once, but the server sees the subscription end only after a round trip.
    // That is why the first is checked directly and the second is waited for.
    EXPECT_FALSE(market->following());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.subscriptions(SandboxSocketKind::SpotPublic).contains("tickers"); }, 5000));
    market->setVisible(true);
    // Following needs two things: a visible card and an app in front. The card is visible here, so
    // pausing alone must stop it and resuming alone must start it again without another setVisible
    // call.
    AppLifecycle::instance().simulate(AppLifecycleState::paused);
    EXPECT_FALSE(market->following()) << "the app is behind";
    AppLifecycle::instance().simulate(AppLifecycleState::resumed);
    EXPECT_TRUE(market->following());

    market->setMarketTabIndex(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return market->model()->count() == 4; }, 5000)) << "hot: one USDT pair per base";
}

TEST_F(HomeSandboxTest, TheMarketCardOpensOnTheFavouritesTheServerHolds)
{
    // Both routes capture these lists by reference and read them at each request. Assigning new
    // favourites therefore changes the next answer without adding the routes again.
    QStringList spotStars, futureStars;
    sandbox().addRoute("GET", "/v1/spot/account/symbol-star/list", [&](const SandboxRequest&) {
        return SandboxReply::ok(QJsonArray::fromStringList(spotStars));
    });
    sandbox().addRoute("GET", "/v1/future-u/user/user/collection/list", [&](const SandboxRequest&) {
        return SandboxReply::ok(QJsonArray::fromStringList(futureStars));
    });
    registerMarketServices();
    auto* market = Get::put(new HomeMarketController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return market->defaultStarTab() == -1; }, 5000)) << "signed out";
    EXPECT_EQ(market->marketTabIndex(), 1) << "the hot list";

    // Each row gives the spot and futures favourites, then the expected default star tab, market
    // tab and star tab. In the second row the spot list holds just an unlisted symbol, so futures
    // win: default 1, market tab 0 (favourites), star tab 1. With no favourites at all the default
    // is -1 and the card stays on the hot list, tab 1.
    const struct { QStringList spot, futures; int tab, marketTab, starTab; } cases[] = {
        {{"btc_usdt"}, {"btc_usdt"}, 0, 0, 0},
        {{"gone_usdt"}, {"btc_usdt"}, 1, 0, 1}, // a delisted spot favourite does not count
        {{}, {}, -1, 1, 1},
    };
    for (const auto& c : cases) {
        spotStars = c.spot;
        futureStars = c.futures;
        // Requests of the round before are finished before the sign-in, so that their outcome does
        // not mix with the lists set for this round.
        drainRequests();
        signIn();
        ASSERT_TRUE(QTest::qWaitFor([&] { return market->defaultStarTab() == c.tab; }, 5000)) << c.tab;
        EXPECT_EQ(market->marketTabIndex(), c.marketTab) << c.tab;
        EXPECT_EQ(market->starTabIndex(), c.starTab) << c.tab;
        // Signing out and waiting for -1 brings the card back to the same starting point, so a
        // default of the previous row cannot pass for the next one's.
        await(Get::find<UserService>()->resetUser());
        ASSERT_TRUE(QTest::qWaitFor([&] { return market->defaultStarTab() == -1; }, 5000));
    }

    // A tab picked while signed out does not outlast the next sign-in.
    spotStars = {"btc_usdt"};
    // Tab 3 is the guest's choice. The account that signs in has a listed spot favourite, so the
    // card moves from 3 to 0 instead of keeping it.
    market->setMarketTabIndex(3);
    signIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return market->defaultStarTab() == 0; }, 5000));
    EXPECT_EQ(market->marketTabIndex(), 0);
}

TEST_F(HomeSandboxTest, AnEmptyHotListIsAskedOnceByItsReaders)
{
    const QString path = "/v1/spot/market/public/top/market-top-symbol";
    // An empty answer looks the same as a list that was not loaded yet. Without a memory of having
    // asked, each reader that finds it empty would send another request.
    sandbox().addRoute("GET", path, [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray()); });
    registerMarketServices();
    auto* market = Get::put(new HomeMarketController());
    // The start asks both top lists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(path).size() == 2; }, 5000));
    drainRequests();
    // The spy has to be in place before the first read, because that read is what sends the
    // request whose answer the signal announces.
    QSignalSpy answered(market, &HomeMarketController::hotTopSymbolsChanged);
    EXPECT_TRUE(market->spotHotSymbolList().isEmpty());
    ASSERT_TRUE(answered.wait(5000));
    // These reads come after the empty answer. The total stays at 3: two requests from the start
    // and one from the first read above.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(market->spotHotSymbolList().isEmpty());
    drainRequests();
    EXPECT_EQ(sandbox().requests(path).size(), 3) << "one more ask, whatever the number of readers";
}

TEST_F(HomeSandboxTest, ASignInAsksTheFirstDepositOnce)
{
    auto* home = Get::put(new HomeController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !home->showSkeleton(); }, 5000));
    const QString path = "/v1/spot/balance/fund/first/deposit/exist";
    // The start as a guest is complete here and has asked nothing about deposits, so the single
    // request counted at the end belongs to the sign-in.
    EXPECT_TRUE(sandbox().requests(path).isEmpty());
    signIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->hasFirstDeposit() == true; }, 5000));
    // The value is there after the first answer already. Draining before the count gives a second
    // request, if one was sent, the time to show up.
    drainRequests();
    EXPECT_EQ(sandbox().requests(path).size(), 1);
}

// The open-screen record the start load reads stays on the controller; a later check that fails keeps it.
TEST_F(HomeSandboxTest, TheOpenScreenRecordOfTheStartLoadIsKept)
{
    auto* home = Get::put(new HomeController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->openScreenAd().has_value(); }, 5000));
    // A copy, not a reference, so the comparison at the end is with the record as it was before
    // the failed check.
    const VisaSplashAdData loaded = *home->openScreenAd();
    ASSERT_TRUE(loaded.en_0 && loaded.en_1);
    EXPECT_EQ(loaded.en_0->templateCode, QStringLiteral("app_open_screen"));
    EXPECT_TRUE(loaded.en_1->url.value_or(QString()).endsWith(QStringLiteral("invite_bonus_en.png")));

    sandbox().injectHttpFault(AppRepository::openScreenPath, SandboxHttpFault::withStatus(500));
    // The count is taken before the check and must have grown after it. Otherwise the record could
    // be unchanged simply because no request was sent.
    const qsizetype asked = sandbox().requests(AppRepository::openScreenPath).size();
    await(home->checkSplashAdUpdate());
    EXPECT_GT(sandbox().requests(AppRepository::openScreenPath).size(), asked) << "asked again";
    ASSERT_TRUE(home->openScreenAd().has_value());
    EXPECT_EQ(home->openScreenAd()->en_0, loaded.en_0);
}

TEST_F(HomeSandboxTest, AControllerClosedWhileItsVipLevelsAreAskedKeepsNothingOfTheLateAnswer)
{
    signIn();
    const QString path = "/v1/invite/vip/configList";
    // The answer is held back until releaseHeld, which makes it certain that the controller is
    // gone before the answer arrives.
    sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
    Get::put(new HomeController());
    // The start asks the list beside the level (the level's own read asks it again while it is empty).
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(path).size() >= 1; }, 5000));
    ASSERT_TRUE(Get::remove<HomeController>());
    // Objects given to deleteLater are destroyed only when their DeferredDelete event is handled.
    // Sending those events here completes the removal before the held answer is let go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    // The next controller's own answer comes after the released one, which the closed controller's
    // load has met by then without writing into the gone controller.
    auto* next = Get::put(new HomeController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return next->vipRateText() == "60%"; }, 5000));
}

TEST_F(HomeSandboxTest, PledgeStatusesShareOneRequestAndDropStaleAnswers)
{
    signIn();
    auto* home = Get::put(new HomeController());
    // The statuses belong to the home controller. This reference is good only until the controller
    // is removed at the end of the test.
    AiPledgeState& pledge = home->aiPledge();
    EXPECT_EQ(AiPledgeState::find(), &pledge) << "the AI screens find the home tab's statuses";
    // The start-up's own reads are in first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pledge.registrationStatus().has_value(); }, 5000));
    drainRequests();
    const QString path = "/v1/invest-pledge/registration/status";
    const qsizetype before = sandbox().requests(path).size();
    sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
    // The flag true asks the server again although a status is already known. The second call,
    // without the flag, comes while that request is open and has to join it. Both tasks run up to
    // their first wait as soon as they are called, so neither needs an await to get going.
    auto first = pledge.fetchRegistrationStatus(true);
    auto second = pledge.fetchRegistrationStatus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(path).size() == before + 1; }, 5000));
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    // Both tasks are awaited only after the release. Awaiting one earlier would block on an answer
    // that is still held.
    const std::optional<bool> a = await(std::move(first));
    const std::optional<bool> b = await(std::move(second));
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.has_value());
    EXPECT_EQ(sandbox().requests(path).size(), before + 1) << "the second caller waited for the first request";
    EXPECT_EQ(await(pledge.fetchRegistrationStatus()), a) << "cached";

    // Signed out while the answer is on its way: it is not kept.
    sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
    // The request leaves as the signed-in user and is the second after the starting count. Only
    // then is the token emptied, so the released answer finds nobody signed in: the caller gets no
    // value and the status stays unset.
    auto late = pledge.fetchRegistrationStatus(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(path).size() == before + 2; }, 5000));
    Get::find<UserService>()->setAuthToken(AuthorizeToken());
    home->refreshHome();
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    EXPECT_FALSE(await(std::move(late)).has_value());
    EXPECT_FALSE(pledge.registrationStatus().has_value());

    // A failure reaches the caller, and the next call asks again.
    signIn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pledge.registrationStatus().has_value(); }, 5000)) << "the sign-in's read";
    drainRequests();
    // The counter is shared with the route handler, which keeps its own hold on it. Starting at 1,
    // it refuses the first request and drops to 0, so the second request and those after it get
    // true.
    auto refusals = std::make_shared<int>(1);
    sandbox().addRoute("GET", path, [refusals](const SandboxRequest&) {
        if ((*refusals)-- > 0)
            return SandboxReply::fail(500001, QStringLiteral("Service busy"));
        return SandboxReply::ok(true);
    });
    bool raised = false;
    // A refused request surfaces as an exception out of the await, not as an empty status. Callers
    // that start this fetch have to be ready for it to throw.
    try {
        (void)await(pledge.fetchRegistrationStatus(true));
    } catch (const std::exception&) {
        raised = true;
    }
    EXPECT_TRUE(raised);
    EXPECT_TRUE(await(pledge.fetchRegistrationStatus()).has_value());
    pledge.markHasBeenPledged();
    EXPECT_EQ(pledge.hasBeenPledged(), true);
    // From here on the reference pledge must not be touched, which is why the last check goes
    // through the lookup.
    Get::remove<HomeController>();
    EXPECT_EQ(AiPledgeState::find(), nullptr) << "gone with the home tab";
}

TEST_F(HomeSandboxTest, SignUpShowsOneBonusDialogPerCouponTask)
{
    signIn();
    auto* home = Get::put(new HomeController());
    // The spy is set up before the event is fired, since event 230 is what starts the path to the
    // dialog. The first argument of the first emission is the bonus shown, the text "50".
    QSignalSpy bonus(home, &HomeController::signupBonusShown);
    eventBus().fire(MessageEvent{230, QVariant()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return bonus.size() == 1; }, 5000));
    EXPECT_EQ(bonus.first().first().toString(), "50") << "only the task of type 1";
    // Twelve tasks are loaded but just one dialog was announced, so the choice happens after
    // loading and the full list stays on the controller.
    EXPECT_EQ(home->myActivityTasks().size(), 12);
    EXPECT_TRUE(home->newUserInfo() && home->newUserInfo()->inActivity());

    // Outside the window nothing is asked beyond the window itself.
    sandbox().addRoute("GET", "/v1/activity/public/act/get/invite/time", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"startTime", 1000}, {"endTime", 2000}});
    });
    const qsizetype checks = sandbox().requests("/v1/activity/act/info/check").size();
    eventBus().fire(MessageEvent{230, QVariant()});
    // The new end time shows that the second event has read its window. Without this wait the
    // unchanged count would hold merely because nothing had happened yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->activityInviteTime() && home->activityInviteTime()->endTime == 2000; }, 5000));
    drainRequests();
    EXPECT_EQ(sandbox().requests("/v1/activity/act/info/check").size(), checks);
}

TEST_F(HomeSandboxTest, ConnectivityLineAndLanguageReloadTheHome)
{
    // The recorder is put in place before the controller is created, so the controller's first
    // reading of the line already comes from it.
    RecordingConnectivity connectivity;
    ScopedVendor<Connectivity> useConnectivity(connectivity);
    auto* home = Get::put(new HomeController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->netType() == "wifi" && !home->showSkeleton(); }, 5000));
    drainRequests();
    const QString shortcuts = "/v1/app/public/vajra-district/list";
    const QString banners = "/v1/app/public/banner/listByApp";
    qsizetype n = sandbox().requests(shortcuts).size();
    // With VPN and Wi-Fi both present the line is reported as "vpn". The type changes within the
    // call, while the reload it causes is waited for: exactly one more request for the shortcuts.
    connectivity.setKinds({ConnectivityKind::vpn, ConnectivityKind::wifi});
    EXPECT_EQ(home->netType(), "vpn");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(shortcuts).size() == n + 1; }, 5000)) << "a full reload";

    // Both counts are read again because the reload above has raised them. The language change
    // must add one to the banners and nothing to the shortcuts.
    qsizetype b = sandbox().requests(banners).size();
    n = sandbox().requests(shortcuts).size();
    LocaleController::updateAppLocale(AppLocale(QStringLiteral("ko"), QStringLiteral("KR")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(banners).size() == b + 1; }, 5000)) << "the lists again";
    drainRequests();
    EXPECT_EQ(sandbox().requests(shortcuts).size(), n) << "but not the shortcuts";

    // Bus 233 and 234 scroll the page.
    QSignalSpy toNews(home, &HomeController::scrollFlashNewsUnderAppBar);
    QSignalSpy toTop(home, &HomeController::scrollToTop);
    home->setFlashNewsEnabled(true);
    home->refreshFlashNewsAndScrollToTop();
    eventBus().fire(MessageEvent{234, QVariant()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return toNews.size() == 1 && toTop.size() == 1; }, 2000));
}

// A signed-in user who changes the language shares the site in that language from then on.
TEST_F(HomeSandboxTest, ALanguageChangeReadsTheShareLinkAgain)
{
    // The controller may already be registered by this point, in which case that one is used. A
    // new one is put in place only when there is none.
    auto* locales = Get::isRegistered<LocaleController>() ? Get::find<LocaleController>()
                                                           : Get::put(new LocaleController(AppLocale(QStringLiteral("en"))));
    signIn();
    auto* home = Get::put(new HomeController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return AppLinks::instance().shareDefaultLink().endsWith("/en"); }, 5000))
        << AppLinks::instance().shareDefaultLink().toStdString();
    // What the language page does: the app's locale, then the word to every listener.
    const AppLocale korean(QStringLiteral("ko"), QStringLiteral("KR"));
    // The locale is set before the listeners are told, so whoever reads it on the notice finds
    // Korean. The link ends in the language alone: "/ko", without the country.
    locales->updateLocale(korean);
    LocaleController::updateAppLocale(korean);
    ASSERT_TRUE(QTest::qWaitFor([&] { return AppLinks::instance().shareDefaultLink().endsWith("/ko"); }, 5000))
        << AppLinks::instance().shareDefaultLink().toStdString();
    // The controller may have been there before this test, so its language is put back to English
    // at the end.
    locales->updateLocale(AppLocale(QStringLiteral("en")));
    (void)home;
}

TEST_F(HomeSandboxTest, ChatBotFillsTheCustomerServiceEntry)
{
    signIn();
    auto* home = Get::put(new HomeController());
    auto* entry = VipCustomerServiceEntryController::find();
    ASSERT_TRUE(QTest::qWaitFor([&] { return entry->visible() && !entry->agentUserId().isEmpty(); }, 5000));
    // Only the token is emptied here, with no refresh of the home. The entry has to follow the
    // sign-out by itself and drop both its visibility and the agent's id.
    Get::find<UserService>()->setAuthToken(AuthorizeToken());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entry->visible() && entry->agentUserId().isEmpty(); }, 5000));
    (void)home;
}

TEST_F(HomeSandboxTest, FlashNewsChipsShowTheLiveChangesOfListedCoins)
{
    registerMarketServices();
    auto* home = Get::put(new HomeController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->flashNewsItems().size() == 30; }, 5000));
    // The data source is one shared instance and may hold coins already, so a refresh is started
    // only when it is empty. It is not awaited here; firstNotEmpty below waits for the coins.
    if (SpotMarketDataSource::instance().isEmpty())
        AppErrorZone::run(SpotMarketDataSource::instance().refresh());
    const std::shared_ptr<SpotMarketData> spot = await(SpotMarketDataSource::instance().firstNotEmpty());
    // The expected text is worked out from the live entry in the way a list row shows it, not
    // written down as a fixed number. An unlisted coin gives the text "not listed", so a missing
    // symbol fails with a readable message.
    const auto liveChange = [&](const char* symbol) {
        const SpotMarketEntryPtr e = spot->allSymbols.find(symbol);
        return e ? MarketListRow::fromSpot(*e).displayChangePercent() : QString("not listed");
    };
    // The first item names BTC, ETH, a coin that is not listed and SOL: three chips, the unlisted left out.
    const QVariantMap first = home->flashNewsRows().first().toMap();
    EXPECT_EQ(first.value("coinSymbol").toString(), "BTC");
    EXPECT_EQ(first.value("changeText").toString(), liveChange("btc_usdt")) << "the live change, not the item's own";
    // The three lists are filled in step, one entry from each chip. Comparing them whole checks
    // the number of chips, their order and that each change stands beside its own coin.
    QStringList labels, changes, symbols;
    for (const QVariant& chip : first.value("chips").toList()) {
        labels << chip.toMap().value("label").toString();
        changes << chip.toMap().value("changeText").toString();
        symbols << chip.toMap().value("symbol").toString();
    }
    EXPECT_EQ(labels, (QStringList{"BTC/USDT", "ETH/USDT", "SOL/USDT"}));
    EXPECT_EQ(changes, (QStringList{liveChange("btc_usdt"), liveChange("eth_usdt"), liveChange("sol_usdt")}));
    EXPECT_EQ(symbols, (QStringList{"btc_usdt", "eth_usdt", "sol_usdt"}));
}

TEST_F(HomeSandboxTest, FlashNewsPagesUntilTheLastAndKeepTheFirstStored)
{
    auto* home = Get::put(new HomeController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->flashNewsEnabled() && home->flashNewsItems().size() == 30; }, 5000));
    EXPECT_TRUE(home->flashNewsHasMore());
    EXPECT_EQ(HomeCache::getFlashNewsModel().size(), 30) << "stored";
    // Two calls in a row must lead from 30 items to 60, not to 90, because the second one arrives
    // while the first is still loading.
    home->loadMoreFlashNews();
    home->loadMoreFlashNews(); // dropped: one load at a time
    ASSERT_TRUE(QTest::qWaitFor([&] { return !home->isLoadingFlashNews() && home->flashNewsItems().size() == 60; }, 5000));
    // Pages three to ten: eight rounds, from 90 to 300 in steps of 30. Each round waits for
    // loading to end, as a call made earlier would be dropped and the next size never reached.
    for (int shown = 90; shown <= 300; shown += 30) {
        home->loadMoreFlashNews();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !home->isLoadingFlashNews() && home->flashNewsItems().size() == shown; }, 5000));
    }
    EXPECT_FALSE(home->flashNewsHasMore());
    home->loadMoreFlashNews();
    EXPECT_FALSE(home->isLoadingFlashNews()) << "no more pages: nothing asked";

    // Rows come grouped by day, each day's first row carrying the header.
    const QVariantList rows = home->flashNewsRows();
    ASSERT_EQ(rows.size(), 300);
    EXPECT_TRUE(rows.first().toMap().value("dayHeader").toBool());
    // If a day were split into two groups, its text would be collected twice and the list would be
    // longer than the set made from it.
    QStringList days;
    for (const QVariant& r : rows)
        if (r.toMap().value("dayHeader").toBool())
            days << r.toMap().value("dayText").toString();
    EXPECT_EQ(days.size(), QSet<QString>(days.begin(), days.end()).size()) << "one header per day";

    const auto pages = sandbox().requests("/v1/news/api/insight/list");
    ASSERT_FALSE(pages.isEmpty());
    // The body is compared as raw text, so a change in the order of its keys fails here even if
    // the JSON means the same.
    EXPECT_EQ(pages.first().body, R"({"pageIndex":1,"pageSize":30,"category":"FLASHNEWS"})") << "the body keeps its key order";

    // A failed refresh keeps the list; the switch turned off hides it all.
    sandbox().injectHttpFault("/v1/news/api/insight/list", SandboxHttpFault::withStatus(500, 1));
    home->refreshFlashNews();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !home->isLoadingFlashNews(); }, 5000));
    EXPECT_EQ(home->flashNewsItems().size(), 300);
    EXPECT_EQ(home->flashNewsPageIndex(), 1);
    sandbox().addRoute("GET", "/v1/news/api/insight/biz/switch", [](const SandboxRequest&) { return SandboxReply::ok(false); });
    home->refreshHome();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !home->flashNewsEnabled(); }, 5000));

    // Reading is lenient about types: the numbers 12 and 3 become the texts "12" and "3", and
    // 1.5e12 becomes the whole number 1500000000000. Currencies given as plain text are left
    // unset. The time is read here from publishTime but written as timestamp, so the round trip
    // below also shows that the written name is read.
    FlashNewsModel m = FlashNewsModel::fromJson(QJsonObject{{"id", 12}, {"publishTime", 1.5e12}, {"currencies", "BTC"}, {"title", 3}});
    EXPECT_EQ(m.id, "12");
    EXPECT_EQ(m.timestamp, 1500000000000);
    EXPECT_FALSE(m.currencies.has_value());
    EXPECT_EQ(m.title, "3");
    EXPECT_EQ(FlashNewsModel::fromJson(toQJsonValue(m.toJson()).toObject()), m) << "reads back what it wrote";
    // Fields without a value are written as null, not left out, and the order of the keys is part
    // of the expectation.
    EXPECT_EQ(m.toJson().dump(), R"({"id":"12","title":"3","content":null,"timestamp":1500000000000,"date":null,"time":null,)"
                                 R"("coinSymbol":null,"coinChangePercent":null,"coinChangeValue":null,"currencies":null})");
    FlashNewsListModel page;
    // A list that is set but empty is written as [], while the total, which was not set, is
    // written as null.
    page.list = QList<FlashNewsModel>{};
    page.hasMore = false;
    EXPECT_EQ(page.toJson().dump(), R"({"list":[],"total":null,"hasMore":false})");
    // A page with an element that is not an object throws, so a malformed page is not taken for a
    // short one. The text "TRUE", on the other hand, is accepted as the value true.
    EXPECT_THROW(FlashNewsListModel::fromJson(QJsonObject{{"list", QJsonArray{1}}}), std::exception);
    EXPECT_EQ(FlashNewsListModel::fromJson(QJsonObject{{"hasMore", "TRUE"}}).hasMore, true);
}

namespace {

/// The promotion pop-up on top of the router, or null.
PromotionDialogState* openState()
{
    const auto top = Router::instance().top();
    // The top route may be missing, may not be a dialog, or may be some other dialog. The cast
    // gives null for the last case, so a caller can poll this until the pop-up is really there.
    return top && top->kind == RouteKind::Dialog
               ? qobject_cast<PromotionDialogState*>(top->page.properties.value("dialog").value<QObject*>())
               : nullptr;
}

} // namespace

TEST_F(HomeSandboxTest, TheWithdrawalPopUpOpensOverTheResultPageAndFollowsItsLinkOnlyWhileThePageIsThere)
{
    signIn();
    // The router is one shared instance, so it is reset before use and again at the end. Otherwise
    // routes and pages of one test would be found by the next.
    Router::instance().reset();
    const QUrl none("qrc:/App/none.qml");
    Router::instance().setRoutes({GetPage("/", none), GetPage("/withdraw/result", none), GetPage("/ravu/ai/home", none)});
    Router::instance().toNamed("/");
    URLRouterService::find();
    PromotionDialog::resetForTest();
    Router::instance().toNamed("/withdraw/result");
    // A bare QObject stands in for the result page. The pop-up goes by whether this object is
    // alive, so destroying it plays the closing of the page.
    auto page = std::make_unique<QObject>();
    auto shown = home_promotion::showHomeBannerTemplatePopup(page.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return openState() != nullptr; }, 5000)) << "the page that offers it shows it";
    // No view runs here, so the test itself reports the dialog as shown and makes the tap.
    openState()->shown();
    openState()->tapCard(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Router::instance().currentRoute() == "/ravu/ai/home"; }, 5000));
    // Going back comes before the await, because the pop-up's task runs on until the page opened
    // by its link is closed.
    Router::instance().back(); // the link's page closes, and with it the pop-up's road
    await(std::move(shown));
    EXPECT_EQ(Router::instance().currentRoute(), "/withdraw/result") << "the link opened over the result page";

    // The page closed while the pop-up was open: its link is not followed.
    auto again = home_promotion::showHomeBannerTemplatePopup(page.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return openState() != nullptr; }, 5000));
    openState()->shown();
    // The object goes while the dialog is still open, and the same tap that led to the AI page
    // above must now leave the route on the result page.
    page.reset();
    openState()->tapCard(0);
    await(std::move(again));
    EXPECT_EQ(Router::instance().currentRoute(), "/withdraw/result");
    Router::instance().reset();
}

TEST_F(HomeSandboxTest, TheWithdrawalPopUpShowsEveryTimeWhileItsScreenIsThere)
{
    signIn();
    Router::instance().reset();
    Router::instance().setRoutes({GetPage("/", QUrl("qrc:/App/none.qml"))});
    Router::instance().toNamed("/");
    // Reset once before the rounds and not between them. The second round therefore shows that
    // having been shown and closed does not keep the pop-up from coming back.
    PromotionDialog::resetForTest();
    QObject screen;
    for (int round = 0; round < 2; ++round) {
        auto shown = home_promotion::showHomeBannerTemplatePopup(&screen);
        ASSERT_TRUE(QTest::qWaitFor([&] { return openState() != nullptr; }, 5000)) << "round " << round;
        EXPECT_EQ(openState()->count(), 1);
        openState()->shown();
        openState()->tapClose();
        await(std::move(shown));
        EXPECT_FALSE(Router::instance().isDialogOpen());
    }
    EXPECT_FALSE(sandbox().requests("/v1/activity/act/info/check").isEmpty()) << "signed in: the activity window was asked";

    // The screen gone before the answer: nothing is shown.
    auto gone = std::make_unique<QObject>();
    auto late = home_promotion::showHomeBannerTemplatePopup(gone.get());
    // The object is destroyed before the await lets the event loop run, so the answers that lead
    // to the pop-up can arrive only after it is gone.
    gone.reset();
    await(std::move(late));
    EXPECT_FALSE(Router::instance().isDialogOpen());
    Router::instance().reset();
}

// The home tab's stores outlive every switch. What the last account still had on its way lands
// after the next account's figures, as an answer (today) or as a failure (a cancelled answer), and
// leaves them as they are.
TEST_F(HomeSandboxTest, ALateOutcomeOfTheLastAccountLeavesTheNextAccountsFigures)
{
    demo_session::registerSignInServices();
    registerMarketServices();
    auto* home = Get::put(new HomeController());
    auto* market = Get::put(new HomeMarketController());
    // One path for each of the three loads started below: the deposit card, the balance chart and
    // the AI-bot orders.
    const QStringList held{kFirstDepositPath, kHistoryPath, AiRepository::accountInfoPath};
    for (const bool failure : {false, true}) {
        SCOPED_TRACE(failure ? "a failure" : "an answer");
        // The last account: signed up just now, no deposit and no AI account.
        sandbox().clearReceived();
        ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
        ASSERT_TRUE(QTest::qWaitFor([&] { return home->hasFirstDeposit() == false; }, 5000));
        ASSERT_TRUE(sandboxSettled(sandbox())) << "its own sign-in loads are in";
        sandbox().clearReceived();
        // The hold is placed only once the sign-in's own loads have settled. Placed earlier, it
        // would catch those instead of the three requests started below.
        holdNext(sandbox(), held, failure);
        // The loads are started but not awaited, because their answers are held and an await would
        // not return. The history load gives back no task, so its end is followed through the
        // answer count further down.
        QCoro::Task<> deposit = FirstDepositState::find()->check();
        home->loadBalanceHistory(180);
        QCoro::Task<> orders = market->getOrderSummary();
        // The switch has to wait until the requests are out. One that had not left yet could be
        // sent for the next account and would no longer test a late outcome.
        for (const QString& path : held)
            ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(path).size() == 1; }, 5000)) << path.toStdString();

        // The demo account: deposited, a history of its own, AI-bot orders.
        ASSERT_TRUE(demo_session::switchTo(demo_session::kDemo));
        await(market->getOrderSummary());
        ASSERT_TRUE(QTest::qWaitFor([&] { return home->hasFirstDeposit() == true && home->balanceHistory().size() == 180; }, 5000));
        ASSERT_GT(market->aiOrders()->count(), 0);
        // The demo account's figures are noted before anything is released. The amounts are kept
        // along with the length, since another account's chart could have the same 180 points.
        const QList<double> shown = amounts(home->balanceHistory());
        const int shownOrders = market->aiOrders()->count();

        for (const QString& path : held)
            EXPECT_EQ(sandbox().releaseHeld(path), 1) << path.toStdString();
        await(std::move(deposit));
        await(std::move(orders));
        // At least two answers on this path: the demo account's own and the late one. Without this
        // wait the chart could be checked before the late outcome had reached it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().answered(kHistoryPath) >= 2; }, 5000));
        drainRequests();
        EXPECT_EQ(home->hasFirstDeposit(), std::optional<bool>(true)) << "the deposit card stays the demo account's";
        EXPECT_EQ(amounts(home->balanceHistory()), shown) << "the chart stays the demo account's";
        EXPECT_EQ(market->aiOrders()->count(), shownOrders) << "the AI-bot orders stay the demo account's";
    }
}

// A switch shows the next account's home without a moment of the last one's chart, and a sign-out
// leaves no stored chart for whoever signs in after the next start.
TEST_F(HomeSandboxTest, TheLastAccountsChartGoesAtTheSwitchAndAtTheSignOut)
{
    demo_session::registerSignInServices();
    ASSERT_TRUE(demo_session::signIn(demo_session::kDemo));
    auto* home = Get::put(new HomeController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->balanceHistory().size() == 180; }, 5000));
    ASSERT_TRUE(HomeCache::getBalanceFundBalanceTotalHistory().has_value());
    drainRequests();

    sandbox().clearReceived();
    // The next account's answer is held to open a gap in which the chart can be looked at. Without
    // it, a leftover chart could be replaced before anyone saw it.
    sandbox().injectHttpFault(kHistoryPath, SandboxHttpFault::held(1));
    ASSERT_TRUE(demo_session::switchTo(demo_session::kFresh));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(kHistoryPath).size() == 1; }, 5000));
    EXPECT_TRUE(home->balanceHistory().isEmpty()) << "the next account's chart waits for its own answer";
    EXPECT_EQ(sandbox().releaseHeld(kHistoryPath), 1);
    // Both accounts have 180 points, so the length cannot tell their charts apart. The empty chart
    // while the answer was held is what shows that the old one was dropped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->balanceHistory().size() == 180; }, 5000));

    await(AuthorizeController::instance().logout(true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return home->balanceHistory().isEmpty(); }, 5000));
    const auto stored = HomeCache::getBalanceFundBalanceTotalHistory();
    EXPECT_TRUE(!stored || stored->isEmpty()) << "nothing of the account is kept for the next start";
    // The old controller is removed and its deferred deletion carried out before the next one is
    // created, which makes the next one a real new start. Its chart is checked without a wait,
    // when only a stored copy could fill it.
    ASSERT_TRUE(Get::remove<HomeController>({}, true));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* next = Get::put(new HomeController());
    EXPECT_TRUE(next->balanceHistory().isEmpty()) << "a signed-out start shows no stored chart";
}

// The standing of the last account (its VIP level, whether it has an AI account, its unread
// counts) lands on nobody else: a load still on its way at a switch, answered or failed, leaves the
// next account's as they are, and a sign-out leaves none of it for whoever signs in next.
TEST_F(HomeSandboxTest, TheLastAccountsStandingNeitherLandsOnNorStaysForTheNextOne)
{
    demo_session::registerSignInServices();
    auto* home = Get::put(new HomeController());
    MessageUnreadService* unread = MessageUnreadService::instance();
    const QString levelPath = QStringLiteral("/v1/invite/team/level/notice");
    const QString lettersPath = QStringLiteral("/v1/message/public/letter-notice/group");
    const QStringList held{levelPath, AiRepository::accountInfoPath, lettersPath};
    // The same course is run twice, as the late outcome can arrive in two ways. An answer could
    // write the old account's figures, and a failure could clear the new account's.
    for (const bool failure : {false, true}) {
        SCOPED_TRACE(failure ? "a failure" : "an answer");
        sandbox().clearReceived();
        ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
        ASSERT_TRUE(sandboxSettled(sandbox())) << "its own sign-in loads are in";
        sandbox().clearReceived();
        holdNext(sandbox(), held, failure);
        // The loads are called directly, not through a refresh, because each then gives back a
        // task that can be awaited after the release.
        QCoro::Task<> level = home->_loadVipLevelNotice();
        QCoro::Task<> ai = home->_checkAiAccountInfo();
        QCoro::Task<> counts = unread->loadUnread();
        for (const QString& path : held)
            ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(path).size() == 1; }, 5000)) << path.toStdString();

        ASSERT_TRUE(demo_session::switchTo(demo_session::kDemo));
        // The demo account's figures have to be in before the release, so that the old outcome
        // really is the last to land. A level of 8 and unread notices above zero leave something
        // that a late write would visibly change.
        ASSERT_TRUE(QTest::qWaitFor([&] { return home->vipLevel() == 8 && home->hasAiAccount() && unread->systemUnreadCount() > 0; }, 5000));
        const int shownUnread = unread->systemUnreadCount();

        for (const QString& path : held)
            EXPECT_EQ(sandbox().releaseHeld(path), 1) << path.toStdString();
        // The tasks are awaited in the failure round too. An exception out of one of them would
        // fail the test, so these loads have to deal with the failure themselves.
        await(std::move(level));
        await(std::move(ai));
        await(std::move(counts));
        drainRequests();
        EXPECT_EQ(home->vipLevel(), 8) << "the VIP level stays the demo account's";
        EXPECT_TRUE(home->hasAiAccount()) << "the demo account keeps its AI account";
        EXPECT_EQ(unread->systemUnreadCount(), shownUnread) << "the unread notices stay the demo account's";
    }

    await(AuthorizeController::instance().logout(true));
    // The level and the AI account are given time to clear after the sign-out. The unread total is
    // then read without a wait of its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return home->vipLevel() == 0 && !home->hasAiAccount(); }, 5000))
        << "the user centre of the next account opens on no level of this one";
    EXPECT_EQ(unread->totalUnreadCount(), 0) << "the next account's badge starts from its own counts";
}

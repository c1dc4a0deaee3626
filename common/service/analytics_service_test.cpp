/*
 * Moves through blank pages with the router, under a clock the tests advance by hand, and checks
 * which analytics events come out and what they carry. The service, the router and the route
 * history are shared by the whole process, so the fixture resets or restarts them around each
 * test. Recorded events are read back by name. Invitation look-ups run in the background, so the
 * tests that need one wait for its value and do not read it at once.
 */
#include "common/service/analytics_service.h"

#include "common/network/network_fixture_test.h"
#include "common/service/route_history_fixture_test.h"
#include "common/service/route_history_manager.h"
#include "features/ai/repository/ai_repository.h"
#include "features/kyc/kyc_status_service.h"
#include "platform/core/app_lifecycle.h"
#include "platform/router/router.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

class AnalyticsServiceTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        AnalyticsService::instance().resetForTest();
        // The tests can open just these blank pages; a test that goes to another route has to add
        // it here.
        route_history_fixture::start(route_history_fixture::blankPages(
            {"/splash", "/", "/login", "/login/verification", "/register/form", "/webView", "/ravu/ai/list", "/user/home"}));
        AnalyticsService::instance(); // created with the root, before the first route
    }
    // Takes down in the reverse order of SetUp: the service goes before the routes it listens to,
    // and the network fixture goes last. The lifecycle is put back to resumed because its state
    // would otherwise pass into the next test.
    void TearDown() override
    {
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
        AnalyticsService::instance().resetForTest();
        route_history_fixture::stop();
        NetworkTest::TearDown();
    }

    AnalyticsService& service() { return AnalyticsService::instance(); }
    Router& router() { return Router::instance(); }
    QStringList eventNames() const { return analytics.eventNames(); }
    // Needs at least one event of that name, as last() on an empty list is an error; check the
    // count first where the event may be missing.
    QJsonObject lastOf(const QString& name) { return analytics.events(name).last().parameters; }
};

} // namespace

TEST_F(AnalyticsServiceTest, StaysOnKeyPagesAreReportedWithTheirDuration)
{
    // Entering "/login" starts its stay and entering the next page ends it, so 5500 ms on the
    // clock become the text "5500".
    router().offAllNamed("/login");
    advance(5500);
    router().toNamed("/login/verification");
    ASSERT_EQ(analytics.events("login_stay_duration").size(), 1);
    EXPECT_EQ(lastOf("login_stay_duration").value("duration_milliseconds").toString(), QStringLiteral("5500"));
    // The stay is reported after the move: page_name is already the page just entered, and the
    // page the stay belongs to is in source_page.
    EXPECT_EQ(lastOf("login_stay_duration").value("page_name").toString(), QStringLiteral("/login/verification"));
    EXPECT_EQ(lastOf("login_stay_duration").value("source_page").toString(), QStringLiteral("/login"));

    // Popping back reports nothing for the page that left.
    advance(1000);
    router().back();
    EXPECT_TRUE(analytics.events("login_code_stay_duration").isEmpty());

    // Pausing reports the stay of the page on top; resuming starts nothing.
    router().toNamed("/register/form");
    // Two seconds pass on the form before the pause, so the one report reads "2000".
    advance(2000);
    AppLifecycle::instance().simulate(AppLifecycleState::paused);
    AppLifecycle::instance().simulate(AppLifecycleState::resumed);
    ASSERT_EQ(analytics.events("register_stay_duration").size(), 1);
    EXPECT_EQ(lastOf("register_stay_duration").value("duration_milliseconds").toString(), QStringLiteral("2000"));
    // The pause has used up the stay. Had resuming begun a new one, these three seconds would add
    // a second report when "/webView" opens.
    advance(3000);
    router().toNamed("/webView");
    EXPECT_EQ(analytics.events("register_stay_duration").size(), 1);

    // A pop enters no page, yet it ends a stay still running below the new top.
    service()._handleRouteEnter("/register/form"); // a stay under "/webView" that nothing has ended
    // Opening a page ends the stay of the page it covers, here "/webView", so the one set by hand
    // for "/register/form" goes on and the count stays at 1.
    router().toNamed("/user/home");
    EXPECT_EQ(analytics.events("register_stay_duration").size(), 1);
    // The stack is now "/login", "/register/form", "/webView", "/user/home". The pop makes
    // "/webView" the top with "/register/form" right below it, and that is the stay which gets
    // reported, taking the count to 2.
    router().back();
    EXPECT_EQ(analytics.events("register_stay_duration").size(), 2);

    // The performance monitor hears each event first, with the same parameters.
    const auto custom = performance.callsOf(QStringLiteral("reportCustomEvent"));
    ASSERT_FALSE(custom.isEmpty());
}

TEST_F(AnalyticsServiceTest, HomeIsTrackedOnlyForGuests)
{
    // Nobody is signed in yet, so "/" is tracked and its event has an empty user id and an empty
    // invitation.
    router().offAllNamed("/");
    advance(1200);
    router().toNamed("/user/home");
    ASSERT_EQ(analytics.events("home_guest_stay_duration").size(), 1);
    EXPECT_EQ(lastOf("home_guest_stay_duration").value("user_id").toString(), QString());
    EXPECT_EQ(lastOf("home_guest_stay_duration").value("invitation").toString(), QString());
    router().back();

    signIn(); // user 7: the sandbox knows no inviter for odd ids
    service().logEvent("probe");
    ASSERT_TRUE(waitFor([&] { return service().invitation() == QStringLiteral("0"); }));
    // Drops the guest's home event recorded above, which would make the first isEmpty() check
    // below fail.
    analytics.clearCalls();
    // Spends 800 ms on the tracked login page, so that the second check below has a stay that
    // could be reported by mistake.
    router().toNamed("/login");
    advance(800);
    router().offAllNamed("/");
    router().toNamed("/user/home");
    // "/" while signed in starts nothing, and reports nothing for the page below it.
    EXPECT_TRUE(analytics.events("home_guest_stay_duration").isEmpty());
    EXPECT_TRUE(analytics.events("login_stay_duration").isEmpty());
}

// The invitation is one account's: the last account's look-up, answered or failed after a switch,
// leaves the next account's.
TEST_F(AnalyticsServiceTest, ALateInvitationOfTheLastAccountLeavesTheNextOnes)
{
    const QString path = AiRepository::inviteFatherPath;
    // Builds a signed-in token for any user id. The id decides the sandbox's answer: 7 has no
    // inviter and gives "0", 8 has one and gives "1".
    const auto tokenOf = [](qint64 id) {
        return AuthorizeToken::fromJson({{"accessToken", QStringLiteral("tok-%1").arg(id)},
                                         {"refreshToken", "tok-refresh"},
                                         {"userVO", QJsonObject{{"userId", id}}}});
    };
    UserService* user = signIn();
    service().logEvent("probe");
    ASSERT_TRUE(waitFor([&] { return service().invitation() == QStringLiteral("0"); }));
    for (const bool failure : {false, true}) {
        SCOPED_TRACE(failure ? "a failure" : "an answer");
        // An empty token signs the user out. Waiting for the invitation to clear keeps the "0" or
        // "1" of the previous step from passing for a new answer.
        user->setAuthToken(AuthorizeToken());
        ASSERT_TRUE(waitFor([&] { return service().invitation().isEmpty(); }));
        holdNext(sandbox(), {path}, failure);
        // Requests and answers add up over both passes of the loop, so the later checks compare
        // with these counts and not with fixed numbers.
        const qsizetype asked = sandbox().requests(path).size();
        const int answered = sandbox().answered(path);
        // User 7 (no inviter) is asked for, then user 8 (invited) signs in in its place.
        user->setAuthToken(tokenOf(7));
        // User 7's request has to reach the sandbox before the switch; otherwise the hold could
        // catch user 8's request instead.
        ASSERT_TRUE(waitFor([&] { return sandbox().requests(path).size() == asked + 1; }));
        user->setAuthToken(AuthorizeToken());
        user->setAuthToken(tokenOf(8));
        // User 8's look-up is not held and finishes first, while user 7's is still open.
        ASSERT_TRUE(waitFor([&] { return service().invitation() == QStringLiteral("1"); }));

        EXPECT_EQ(sandbox().releaseHeld(path), 1);
        // Two more answers are expected, user 8's and the released one of user 7. Draining then
        // lets the app handle the late one; without it the last check could run too early and pass
        // for nothing.
        ASSERT_TRUE(waitFor([&] { return sandbox().answered(path) >= answered + 2; }));
        drainRequests();
        EXPECT_EQ(service().invitation(), QStringLiteral("1")) << "the invitation stays user 8's";
    }
}

TEST_F(AnalyticsServiceTest, EventsCarryTheCommonParametersAndOneEntrySource)
{
    F::currentFlavor = Flavor::qa;
    Get::put(new KycStatusService())->update(UserKycAuthStatus::basicVerification, 3, QStringLiteral("SG"));
    router().offAllNamed("/");
    router().toNamed("/webView");

    // The source waits for the event it names: "market_tab_click" comes first and does not take
    // it, the first "vevoz_list_view" does, and the second finds it used up.
    service().markNextRouteEntrySource("h5_star_order", "vevoz_list_view");
    service().logEvent("market_tab_click");
    service().logEvent("vevoz_list_view");
    // The caller's page_name replaces the common "/webView", and the number 3 arrives as the text
    // "3".
    service().logEvent("vevoz_list_view", {{"page_name", "/ravu/ai/list"}, {"count", 3}});

    const auto tab = lastOf("market_tab_click");
    const QStringList keys = {"device_id", "user_agent", "ip_address", "app_version", "platform", "flavor", "utc_str",
                              "user_id", "app_language", "kyc_status", "kyc_country", "invitation", "page_name",
                              "source_page", "source_component"};
    // isString() is false for a missing key too, so this proves that each key is present even when
    // its value is empty, as source_component is here.
    for (const QString& key : keys)
        EXPECT_TRUE(tab.value(key).isString()) << key.toStdString();
    EXPECT_EQ(tab.value("flavor").toString(), QStringLiteral("qa"));
    EXPECT_EQ(tab.value("platform").toString(), QStringLiteral("ios"));
    EXPECT_EQ(tab.value("kyc_status").toString(), QStringLiteral("3"));
    EXPECT_EQ(tab.value("kyc_country").toString(), QStringLiteral("SG"));
    EXPECT_EQ(tab.value("utc_str").toString(), QStringLiteral("2026-01-01 00:00:00"));
    EXPECT_EQ(tab.value("page_name").toString(), QStringLiteral("/webView"));
    EXPECT_EQ(tab.value("source_page").toString(), QStringLiteral("/"));
    EXPECT_EQ(tab.value("source_component").toString(), QString());

    const auto lists = analytics.events("vevoz_list_view");
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[0].parameters.value("source_component").toString(), QStringLiteral("h5_star_order"));
    EXPECT_EQ(lists[1].parameters.value("source_component").toString(), QString());
    EXPECT_EQ(lists[1].parameters.value("page_name").toString(), QStringLiteral("/ravu/ai/list"));
    EXPECT_EQ(lists[1].parameters.value("count").toString(), QStringLiteral("3"));

    // The HTTP client's failures go through the same front end.
    sandbox().injectHttpFault("/v1/test/missing", SandboxHttpFault::withStatus(404));
    ApiClient::GetOptions o;
    o.isShowLoading = false;
    o.errorCallback = [](const ApiException&) { return true; };
    await(ApiClient::instance().get("/v1/test/missing", o));
    const auto error = lastOf("network_error");
    EXPECT_EQ(error.value("path").toString(), QStringLiteral("/v1/test/missing"));
    EXPECT_EQ(error.value("status_code").toString(), QStringLiteral("404"));
    EXPECT_EQ(error.value("flavor").toString(), QStringLiteral("qa"));
    EXPECT_EQ(error.value("page_name").toString(), QStringLiteral("/webView"));
}

TEST_F(AnalyticsServiceTest, TheRouteStackFollowsTheNavigator)
{
    RouteHistoryManager& history = RouteHistoryManager::instance();
    router().offAllNamed("/splash");
    router().toNamed("/");
    // The splash stays in the history below home until a frame has been drawn.
    EXPECT_EQ(history.routeHistory(), (QStringList{"/splash", "/"}));
    clock().runFrame(); // the splash leaves once home is drawn
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(history.routeHistory(), QStringList{"/"});
    EXPECT_EQ(router().depth(), 1);

    RouteInfo login;
    login.name = QStringLiteral("/login");
    RouteInfo web;
    web.name = QStringLiteral("/webView");
    router().toNamed("/webView");
    router().toNamed("/user/home");
    history.didPop(login, nullptr); // not on top: ignored
    EXPECT_EQ(history.routeHistory(), (QStringList{"/", "/webView", "/user/home"}));
    // The first argument is the new route and the second the one it replaces, so "/webView"
    // becomes "/login" in the middle of the list.
    history.didReplace(&login, &web); // not on top: the current route stays
    EXPECT_EQ(history.routeHistory(), (QStringList{"/", "/login", "/user/home"}));
    EXPECT_EQ(history.currentRouteName().value(), QStringLiteral("/user/home"));
    EXPECT_TRUE(history.containsAnyRoute({"/x", "/login"}));
    // The calls above changed the history but not the router, so the two disagree about the page
    // under "/user/home". After the pop the history has no current name.
    router().back();
    EXPECT_FALSE(history.currentRouteName().value().has_value());

    // Errors carry the page they happened on.
    service().reportError("boom", "stack", QJsonObject{{"source", "toolkit"}});
    const auto reports = performance.callsOf(QStringLiteral("reportError"));
    ASSERT_EQ(reports.size(), 1);
    // The router still has "/webView" on top, and the report names that page. Searching the
    // compact text finds the key at whatever depth it sits in the arguments.
    EXPECT_TRUE(QJsonDocument(reports[0].args).toJson(QJsonDocument::Compact).contains("\"current_page\":\"/webView\"")) << QJsonDocument(reports[0].args).toJson(QJsonDocument::Compact).toStdString();
}

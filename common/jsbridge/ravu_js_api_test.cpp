/*
 * Drives the page bridge end to end: a fake web view sends prompts in the page's wire form, and
 * the tests compare the JSON reply, the scripts run back in the page, the launched URLs and the
 * router's stack. The fixture keeps one bridge attached to a page on a trusted origin. The
 * bridge's services are static, so tests that need them install their own and the fixture clears
 * them before and after. Coroutine work finishes later than the prompt's reply, so its effects are
 * checked after pumpEvents or a timed wait.
 */
#include "common/jsbridge/ravu_js_api.h"
#include "common/jsbridge/social_external_opener.h"
#include "common/jsbridge/web_origin_policy.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/kyc_status.h"
#include "common/utils/recording_dialogs_test.h"
#include "l10n/lt_runtime.h"
#include "common/service/routing_fixture_test.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/alert_on_top_test.h"
#include "common/widgets/common_snack_bar.h"
#include "platform/core/build_settings.h"
#include "platform/vendors/url_launcher/url_launcher.h"
#include "platform/webview/fake_web_view_controller.h"
#include "tests/support/await_task.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QTest>
#include <optional>

namespace {

// The view and launcher are declared before the launcher override and the bridge that refer to
// them, so they are destroyed after both.
class RavuJsApiTest : public RoutingTest
{
protected:
    void SetUp() override
    {
        RoutingTest::SetUp();
        useLauncher.emplace(launcher);
        launcher.setSchemeLaunchable("https", true);
        // Built from the current H5 base, which the origin policy reads too, so the page is
        // trusted whichever line is in use. If that stops holding, the fatal assertion keeps the
        // test body from running.
        trustedPage = QUrl(SpeedTestDomainManager::instance().h5BaseUrl() + "/en/activity");
        ASSERT_TRUE(WebOriginPolicy::isTrusted(trustedPage)) << trustedPage.toString().toStdString();
        // The bridge judges trust by the view's current document, not by the URL given to its
        // constructor, so both are set.
        web.setCurrentUrl(trustedPage);
        // The three texts differ so that swapped constructor arguments would show up in the
        // context getters.
        api = std::make_unique<ravuJsApi>(trustedPage.toString(), &web, "task-1", "coupon-2", "type-3");
        api->attach();
        Router::instance().setHasContextForTesting(true);
        SnackBarState::instance().resetForTest();
        // The services that tests install capture locals of the test body by reference; an empty
        // set keeps a later test from calling into them.
        ravuJsApi::setServices({});
    }
    void TearDown() override
    {
        // The bridge goes first, while the view and the recording launcher it uses are still in
        // place.
        api.reset();
        ravuJsApi::setServices({});
        useLauncher.reset();
        // The theme is process-wide, and a test here leaves it changed.
        AppThemeData::instance().resetForTest();
        RoutingTest::TearDown();
    }
    /// The page calls a handler through the prompt, as its bridge script does.
    QString call(const QString& name, const QString& args = "{\"data\":null}")
    {
        // A prompt the bridge does not claim has no answer; it becomes a text that no JSON reply
        // can equal. call("getPlatform") sends "_dsbridge=getPlatform" with {"data":null}.
        return web.simulatePrompt("_dsbridge=" + name, args).value_or("<no answer>");
    }

    FakeWebViewController web;
    RecordingUrlLauncher launcher;
    std::optional<ScopedVendor<UrlLauncher>> useLauncher;
    QUrl trustedPage;
    std::unique_ptr<ravuJsApi> api;
};

// Compares raw text rather than parsed JSON, so a change of key order or spacing in the reply
// fails as well.
TEST_F(RavuJsApiTest, ProtocolAnswersByteForByte)
{
    signIn();
    EXPECT_EQ(call("getToken"), R"({"code":0,"data":"access-1"})");
    EXPECT_EQ(call("getPlatform"), R"({"code":0,"data":"iOS"})");
    EXPECT_EQ(call("getCurrentUrl"), QString(R"({"code":0,"data":"%1"})").arg(trustedPage.toString()));
    EXPECT_EQ(call("getTaskId"), R"({"code":0,"data":"task-1"})");
    EXPECT_EQ(call("getCouponNameCode"), R"({"code":0,"data":"coupon-2"})");
    EXPECT_EQ(call("getActivityTaskType"), R"({"code":0,"data":"type-3"})");
    // A handler with no result still answers code 0, with null as its data.
    EXPECT_EQ(call("jumpTo", R"({"data":"/championInternal"})"), R"({"code":0,"data":null})");
    // Unknown handler or namespace, an argument that is not an object, an asynchronous handler.
    EXPECT_EQ(call("nope"), R"({"code":-1})");
    EXPECT_EQ(call("_dsb.getToken"), R"({"code":-1})");
    EXPECT_EQ(call("getToken", "[1]"), R"({"code":-1})");
    EXPECT_EQ(call("getToken", "not json"), R"({"code":-1})");
    // No callback name is given here, but the prompt's own reply would be -1 with one too: an
    // asynchronous result never comes back through the prompt.
    EXPECT_EQ(call("shareToSocial", R"({"data":{"platform":"x","link":"@ravu"}})"), R"({"code":-1})");
    // Ordinary page prompts are not bridge calls.
    EXPECT_FALSE(web.simulatePrompt("What is your name?", "").has_value());
}

TEST_F(RavuJsApiTest, AsynchronousHandlerRunsTheCallbackAndDeletesIt)
{
    web.setScriptResult(QVariant());
    // The -1 is only the immediate reply. The result arrives later as a script calling the name in
    // "_dscbstub", hence the timed wait.
    EXPECT_EQ(call("shareToSocial", R"({"data":{"platform":" X ","link":"@ravu"},"_dscbstub":"dscb3"})"), R"({"code":-1})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !web.scripts().isEmpty(); }, 2000));
    // The script passes just the reply's data to the callback and then removes the global, as each
    // callback serves one call.
    EXPECT_EQ(web.scripts().last(), R"(dscb3({"code":0,"data":"ok"}.data);delete window.dscb3)");
    // " X " was trimmed and lower-cased to "x", and "@ravu" lost its sign before being joined to
    // the configured home.
    EXPECT_EQ(launcher.launched(), QList<QUrl>{QUrl(BuildSettings::string("xHome") + "/ravu")});

    // An unsupported platform still resolves the callback, with "fail", so the page is not left
    // waiting.
    call("shareToSocial", R"({"data":{"platform":"facebook","link":"x"},"_dscbstub":"dscb4"})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return web.scripts().size() == 2; }, 2000));
    EXPECT_EQ(web.scripts().last(), R"(dscb4({"code":0,"data":"fail"}.data);delete window.dscb4)");
    call("shareToSocial", R"({"data":"not a record","_dscbstub":"dscb5"})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return web.scripts().size() == 3; }, 2000));
    EXPECT_TRUE(web.scripts().last().contains(R"("data":"fail")"));
    // A callback name that is not a plain identifier is never run as script.
    // The same call under a plain name after it answers second, so its script comes alone.
    call("shareToSocial", R"({"data":{"platform":"x","link":"@a"},"_dscbstub":"alert(1);x"})");
    call("shareToSocial", R"({"data":{"platform":"x","link":"@a"},"_dscbstub":"dscb6"})");
    // Three scripts have run so far. The wait ends at the next one, and a total of exactly 4 shows
    // that the call named "alert(1);x" added none.
    ASSERT_TRUE(QTest::qWaitFor([&] { return web.scripts().size() > 3; }, 2000));
    EXPECT_EQ(web.scripts().size(), 4);
    EXPECT_EQ(web.scripts().last(), R"(dscb6({"code":0,"data":"ok"}.data);delete window.dscb6)");
}

TEST_F(RavuJsApiTest, PagesOffTheTrustedOriginsGetNoTokenAndNoNavigation)
{
    // Signed in, so an empty token below can only come from the origin check and not from a
    // missing session.
    signIn();
    // Each address is refused for its own reason: a host that is not listed, plain HTTP to a host
    // that is not loopback, and a URL without a host.
    for (const char* origin : {"https://evil.test/page", "http://www.morventa.example/x", "file:///tmp/x.html"}) {
        // Only the view's document changes while the bridge object stays the same, so trust has to
        // be checked on each call, not once at attach.
        web.setCurrentUrl(QUrl(origin));
        SCOPED_TRACE(origin);
        // A refusal keeps code 0 and empties the data, so the page cannot tell it from a
        // signed-out user by the code.
        EXPECT_EQ(call("getToken"), R"({"code":0,"data":""})");
        EXPECT_EQ(call("getTaskId"), R"({"code":0,"data":""})");
        EXPECT_EQ(call("getCurrentUrl"), R"({"code":0,"data":""})");
        call("jumpToWeb", R"({"data":"/fees"})");
        call("jumpTo", R"({"data":"/login"})");
        EXPECT_EQ(stackNames(), QStringList{"/"});
        // Theme, language and platform stay open.
        EXPECT_EQ(call("getPlatform"), R"({"code":0,"data":"iOS"})");
        EXPECT_EQ(call("getTheme"), R"({"code":0,"data":"light"})");
    }
    // The view is still on the last address of the loop. The callback is answered, yet nothing is
    // launched.
    call("shareToSocial", R"({"data":{"platform":"x","link":"@a"},"_dscbstub":"cb"})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !web.scripts().isEmpty(); }, 2000));
    EXPECT_TRUE(launcher.launched().isEmpty());
    // The main web site itself over HTTPS is trusted.
    web.setCurrentUrl(QUrl(BuildSettings::mainWebSite() + "/en/x"));
    // The same bridge answers with the token again, so an earlier refusal is not remembered.
    EXPECT_EQ(call("getToken"), R"({"code":0,"data":"access-1"})");
}

TEST_F(RavuJsApiTest, LanguageAndTheme)
{
    EXPECT_EQ(call("getLanguage"), R"({"code":0,"data":"en"})");
    updateTheme(Brightness::dark);
    EXPECT_EQ(call("getTheme"), R"({"code":0,"data":"dark"})");
    updateTheme(Brightness::light);
    // Asked directly and never attached, so the fixture's bridge keeps the view's prompts. The app
    // theme is light again here, so "dark" can only come from the constructor's last argument.
    ravuJsApi forced(trustedPage.toString(), &web, {}, {}, {}, true);
    EXPECT_EQ(forced.getTheme(), "dark");
}

TEST_F(RavuJsApiTest, JumpToWebAndJumpToTargets)
{
    EXPECT_EQ(call("jumpToWeb", R"({"data":"/fees"})"), R"({"code":0,"data":"ok"})");
    // A path is joined to the H5 base, whereas the absolute address below is trimmed and otherwise
    // kept.
    EXPECT_EQ(Router::instance().arguments().toMap().value("url"), SpeedTestDomainManager::instance().h5BaseUrl() + "/fees");
    call("jumpToWeb", R"({"data":"  https://x.test/a  "})");
    EXPECT_EQ(stackNames(), (QStringList{"/", "/webView", "/webView"})); // always a new page
    EXPECT_EQ(Router::instance().arguments().toMap().value("url"), "https://x.test/a");
    Router::instance().popUntil("/");

    struct Case
    {
        const char* target;
        // The whole stack expected after one jump from the root; {"/"} alone means the target
        // opened nothing.
        QStringList stack;
    } cases[] = {
        {"/login", {"/", "/login"}},
        {"/loginRegister", {"/", "/register/form"}},
        {"/asset/deposit", {"/", "/login"}}, // a guest is sent to sign in
        {"/starOrder", {"/", "/ravu/ai/home"}},
        {"/seckillOrderDetail?orderId=1&productId=", {"/"}},
        {"/seckillOrderDetail?orderId=1&productId=9", {"/", "/ravu/ai/commissionDetails"}},
        {"/kyc/verifyPage?fromVisa=true", {"/", "/login"}}, // through the URL router, guarded
        {"/nowhere", {"/"}},
    };
    for (const Case& c : cases) {
        Router::instance().popUntil("/");
        call("jumpTo", QString(R"({"data":"%1"})").arg(c.target));
        pumpEvents();
        EXPECT_EQ(stackNames(), c.stack) << c.target;
    }
    EXPECT_EQ(Router::instance().arguments().toMap(), QVariantMap()); // last pushed: none
    Router::instance().popUntil("/");
    // The table shows that an empty productId opens nothing and that two filled ids open the page;
    // this checks that both ids reach it as text.
    call("jumpTo", R"({"data":"/seckillOrderDetail?orderId=1&productId=9"})");
    EXPECT_EQ(Router::instance().arguments().toMap(), (QVariantMap{{"orderId", "1"}, {"productId", "9"}}));
}

TEST_F(RavuJsApiTest, TabJumpsCloseThePageOnlyWhenTheTabShellIsThere)
{
    bool shell = false;
    QStringList switched;
    JsBridgeServices services;
    services.tabShellRegistered = [&] { return shell; };
    services.goToTradeTab = [&](const QString& subTab) {
        switched << subTab;
        return true;
    };
    services.switchAssetTab = [&] {
        switched << "asset";
        return true;
    };
    ravuJsApi::setServices(services);
    for (const bool registered : {false, true}) {
        shell = registered;
        for (const char* target : {"/spotTrade", "/contract", "/myMvtCard"}) {
            Router::instance().popUntil("/");
            // Puts a web page on the stack, so that there is something for the tab jump to close.
            call("jumpToWeb", R"({"data":"/fees"})");
            call("jumpTo", QString(R"({"data":"%1"})").arg(target));
            pumpEvents();
            // Without the shell the page must stay, or the user would lose it and land on no tab.
            EXPECT_EQ(stackNames(), (registered ? QStringList{"/"} : QStringList{"/", "/webView"})) << target;
        }
    }
    // Six jumps were made but three are recorded: while the shell is absent the tab services are
    // not called either.
    EXPECT_EQ(switched, (QStringList{"spot_goods", "contract", "asset"})); // only with the shell
}

TEST_F(RavuJsApiTest, GroupChatAndShareLoginTargets)
{
    std::optional<LoginJumpPage> jump;
    JsBridgeServices services;
    services.setLoginJumpPage = [&](const LoginJumpPage& p) { jump = p; };
    ravuJsApi::setServices(services);
    call("jumpTo", R"({"data":"/starOpenIm?x=1&id=42"})");
    pumpEvents();
    EXPECT_EQ(top(), "/home/message/messageChatPage");
    // The group id is what remains of the query once "id=" is taken out: "x=1&id=42" gives
    // "x=1&42".
    EXPECT_EQ(Router::instance().parameters(), (RouteParameters{{"userID", ""}, {"groupID", "x=1&42"}}));
    Router::instance().popUntil("/");
    call("jumpTo", R"({"data":"/ShareLogin"})");
    EXPECT_EQ(top(), "/login");
    // The page's address travels twice: in the sign-in page's own arguments and, through the
    // service, in the pending destination checked below.
    EXPECT_EQ(Router::instance().arguments().toMap(), (QVariantMap{{"fromShare", true}, {"shareUrl", trustedPage.toString()}}));
    ASSERT_TRUE(jump.has_value());
    EXPECT_EQ(*jump, (LoginJumpPage{"/webView", QVariantMap{{"url", trustedPage.toString()}}, "/"}));
}

// Reports whichever status the test sets and completes a refresh at once, so the status changes
// only by the test's hand.
class FixedKycStatus : public KycStatusProvider
{
public:
    UserKycAuthStatus status = UserKycAuthStatus::unverified;
    UserKycAuthStatus kycAuthStatus() const override { return status; }
    QCoro::Task<> refreshKycStatus() override { co_return; }
};

// A web page's "get a card" asks for the opening parameters first; a user whose basic
// verification is missing or pending is told so instead of seeing the identity sheet.
TEST_F(RavuJsApiTest, CardOpeningChecksTheParametersAndTheUsersVerificationFirst)
{
    signIn();
    FixedKycStatus kyc;
    // The finder hands out the address of a local, so it is removed again at the end of the test.
    KycStatusProvider::setFinder([&kyc] { return &kyc; });
    QStringList asked;
    QStringList sheets;
    // The service reads this when it runs, so each case sets it before its call.
    std::optional<bool> answer;
    JsBridgeServices services;
    services.cardOpenParamsKyc = [&](QString cardType) -> QCoro::Task<std::optional<bool>> {
        asked << cardType;
        co_return answer;
    };
    services.cardOpeningCheck = [&](bool physical) { sheets << (physical ? "physical" : "virtual"); };
    ravuJsApi::setServices(services);

    using S = UserKycAuthStatus;
    // The kyc value is the flag in the opening parameters. Nothing ends the check silently, false
    // goes straight to the identity sheet, and true lets the user's status decide between reminder
    // and sheet.
    struct Case
    {
        const char* name;
        std::optional<bool> kyc;
        S status;
        const char* content; // the reminder's text key, "" = none
        const char* button;
        QStringList stack; // after the reminder's button
    } cases[] = {
        {"no answer", std::nullopt, S::unverified, "", "", {"/"}},
        {"no verification needed", false, S::unverified, "", "", {"/"}},
        {"unverified", true, S::unverified, "visa_apply_1", "visa_kyc", {"/", "/kyc/verifyPage"}},
        {"under review", true, S::basicUnderReview, "visa_kyc_1", "button_go_now", {"/", "/user/editProfile"}},
        {"rejected", true, S::basicRejected, "visa_kyc_1", "button_go_now", {"/", "/user/editProfile"}},
        {"verified", true, S::basicVerification, "", "", {"/"}},
        {"advanced pending", true, S::advancedUnderReview, "", "", {"/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool physical : {false, true}) {
            Router::instance().popUntil("/");
            asked.clear();
            sheets.clear();
            answer = c.kyc;
            kyc.status = c.status;
            call("jumpTo", physical ? R"({"data":"/getPhysicalCard"})" : R"({"data":"/getMvtCard"})");
            pumpEvents();
            EXPECT_EQ(asked, QStringList{physical ? "PHYSICAL" : ""});
            const bool reminder = *c.content != 0;
            // The sheet is due when the parameters arrived and no reminder stood in the way:
            // "verified" expects it, while "no answer" expects neither.
            const bool sheet = c.kyc.has_value() && !reminder;
            EXPECT_EQ(sheets.join(","), sheet ? (physical ? "physical" : "virtual") : "");
            // The reminder is the app's basic dialog, with its one button.
            AlertBasicController* alert = alertOnTop();
            // Fatal, because the alert is dereferenced below.
            ASSERT_EQ(alert != nullptr, reminder);
            if (!reminder)
                continue;
            EXPECT_EQ(alert->form(), "basic");
            EXPECT_EQ(alert->title(), LtRuntime::textByKey("visa_card_open"));
            EXPECT_EQ(alert->content(), LtRuntime::textByKey(c.content));
            EXPECT_EQ(alert->positiveText(), LtRuntime::textByKey(c.button));
            EXPECT_FALSE(alert->hasNegative());
            alert->pressPositive();
            pumpEvents();
            EXPECT_EQ(stackNames(), c.stack);
            // Only the unverified case leads to the verification page, which must learn that it
            // was opened from the card flow.
            if (c.status == S::unverified) {
                EXPECT_EQ(Router::instance().parameters(), (RouteParameters{{"fromVisa", "true"}}));
            }
        }
    }
    // The loop compares looked-up texts with each other, which would also pass if a key gave the
    // same wrong text twice; this pins one to its wording.
    EXPECT_EQ(LtRuntime::textByKey("visa_apply_1"), "Please complete basic KYC verification before applying for MVT Card.");
    KycStatusProvider::setFinder({});
}

// A double tap on a page's "get a card" asks for the opening parameters once and shows one
// reminder: the check runs until its reminder closes, then the next tap asks again.
TEST_F(RavuJsApiTest, ACardCallRunsOnceAtATime)
{
    signIn();
    FixedKycStatus kyc;
    KycStatusProvider::setFinder([&kyc] { return &kyc; });
    RecordedDialogCloser answer; // its signal lets the pending opening parameters arrive
    int reminders = 0;
    auto countReminder = [&] {
        if (alertOnTop())
            ++reminders;
    };
    QStringList asked;
    JsBridgeServices services;
    // A coroutine lambda keeps its captures in the closure, not in the coroutine frame, so the
    // closure has to stay alive until the suspended call resumes.
    services.cardOpenParamsKyc = [&](QString cardType) -> QCoro::Task<std::optional<bool>> {
        asked << cardType;
        co_await qCoro(&answer, &RecordedDialogCloser::closed);
        co_return true;
    };
    int sheets = 0;
    services.cardOpeningCheck = [&](bool) { ++sheets; };
    ravuJsApi::setServices(services);

    call("jumpTo", R"({"data":"/getMvtCard"})");
    call("jumpTo", R"({"data":"/getMvtCard"})");
    // The other card type is held back as well: one guard covers both.
    call("jumpTo", R"({"data":"/getPhysicalCard"})");
    // The request must be suspended on the signal before it is emitted; an earlier emission would
    // be missed and the request would stay pending.
    pumpEvents();
    EXPECT_EQ(asked, QStringList{""}) << "one request while the first is out";
    Q_EMIT answer.closed();
    pumpEvents();
    countReminder();
    ASSERT_EQ(reminders, 1);
    const qsizetype depth = Router::instance().stack().size();
    call("jumpTo", R"({"data":"/getMvtCard"})");
    pumpEvents();
    // The guard outlasts the request: it is held until the reminder closes, so this tap neither
    // asks nor changes the stack.
    EXPECT_EQ(asked.size(), 1) << "nothing while the reminder is up";
    EXPECT_EQ(Router::instance().stack().size(), depth) << "no second reminder";

    closeAlert();
    // Lets the first check run to its end and release the guard before the next tap.
    pumpEvents();
    EXPECT_EQ(alertOnTop(), nullptr);
    call("jumpTo", R"({"data":"/getPhysicalCard"})");
    pumpEvents();
    EXPECT_EQ(asked, (QStringList{"", "PHYSICAL"}));
    // The status stays unverified throughout, so the reminder always takes the sheet's place.
    EXPECT_EQ(sheets, 0);
    Q_EMIT answer.closed();
    pumpEvents();
    countReminder();
    EXPECT_EQ(reminders, 2);
    // Ends the second check too, before the locals it refers to go out of scope.
    closeAlert();
    pumpEvents();
    KycStatusProvider::setFinder({});
}

// A deposit opened from a web page starts with a fresh payment-method controller.
TEST_F(RavuJsApiTest, DepositFromAPageDropsTheEarlierPaymentMethodState)
{
    int dropped = 0;
    JsBridgeServices services;
    services.removeDepositMethodController = [&] { ++dropped; };
    ravuJsApi::setServices(services);
    call("jumpTo", R"({"data":"/asset/deposit"})");
    pumpEvents();
    EXPECT_EQ(dropped, 0) << "a guest signs in first";
    signIn();
    // Leaves the sign-in page the guest was sent to, so that the second jump starts from the root.
    Router::instance().popUntil("/");
    call("jumpTo", R"({"data":"/asset/deposit"})");
    pumpEvents();
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(top(), "/ravu/otc/payment/method/page");
}

TEST(SocialExternalOpenerTest, NormalisesLooseLinks)
{
    struct Case
    {
        const char* platform;
        const char* link;
        const char* url; // "" = nothing
    } cases[] = {
        {"telegram", "t.me/ravu", "https://t.me/ravu"},
        {"x", "twitter.com/ravu", "https://twitter.com/ravu"},
        {"X", "@ravu", "https://x.com/ravu"},
        {"telegram", "ravu", "https://t.me/ravu"},
        {"twitter", "//x.com/a", "https://x.com/a"},
        {"x", "tg:resolve", "tg:resolve"},
        {"x", "example.org/a", "https://example.org/a"},
        {"x", "@ ", ""},
        {"x", "", ""},
        {"facebook", "@ravu", ""},
    };
    // The rows cover each accepted form of link. "@ " is trimmed to "@", which leaves an empty
    // handle and so no URL, and "tg:resolve" passes through unchanged even for "x".
    for (const Case& c : cases) {
        const auto url = SocialExternalOpener::normalizeSocialExternalUri(c.platform, c.link);
        EXPECT_EQ(url ? url->toString() : QString(), QString(c.url)) << c.platform << " " << c.link;
    }
    EXPECT_EQ(toString(SocialExternalOpenResult::launchFailed), "SocialExternalOpenResult.launchFailed");
}

TEST(RavuJsApiReloadTest, ForcedReloadAfterAShareSheetByOsVersion)
{
    // The cases pin that the major version is found after a prefix and before "." or "_": 26 and
    // 27 need the reload, 17 does not, and a text without a number counts as needing it.
    EXPECT_TRUE(ravuJsApi::needsForcedReload("26.0"));
    EXPECT_TRUE(ravuJsApi::needsForcedReload("iOS 27_1"));
    EXPECT_FALSE(ravuJsApi::needsForcedReload("17.5.1"));
    EXPECT_TRUE(ravuJsApi::needsForcedReload("no digits"));
}

} // namespace

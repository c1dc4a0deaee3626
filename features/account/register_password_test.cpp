// The end of sign-up against the in-process sandbox: the attribution label on the request, the
// attribution report of the new account, the app message once home, and the shared page a sign-up
// began on.
#include "features/account/account_fixture_test.h"

#include "common/constant/router_name.h"
#include "common/service/attribution_services.h"
#include "features/account/account_setup.h"
#include "features/account/controller/register_controller.h"
#include "features/home/controller/home_controller.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/core/build_settings.h"
#include "platform/vendors/attribution/appsflyer_sdk.h"
#include "sandbox/src/accounts/sandbox_accounts.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using account_test::AccountSandboxTest;

// Runs a whole sign-up through the real controllers against the sandbox, while recording the app
// messages and the calls to the attribution SDK. Tests choose their starting point by installing
// the attribution service or not, and by passing share arguments to signUp().
class RegisterPasswordTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        addAccountRoutes(Router::instance());
        RouterName::addRoutes(Router::instance(), {QStringLiteral("/webView")});
        // The handler captures this fixture, so the subscription is kept in a member and must end
        // before the fixture does.
        _messages = eventBus().on<MessageEvent>([this](const MessageEvent& e) { messages.append(e); });
    }
    void TearDown() override
    {
        // Dropped before the base class tears down, so messages sent during that phase are no
        // longer recorded.
        _messages = Subscription();
        AccountSandboxTest::TearDown();
    }

    /// The attribution service as start-up registers it, over the recording SDK.
    AppsflyerService* installAttribution()
    {
        auto* service = new AppsflyerService(BuildSettings::appsflyerDevKey());
        // Initialised before it is registered, so code that looks the service up finds it ready.
        await(service->init());
        return Get::put(service);
    }

    /// Form, code step and password step, as the pages drive them; the password step's arguments
    /// are the code step's plus `extra`.
    std::optional<AuthorizeToken> signUp(const QString& email, const QVariantMap& extra = {})
    {
        RegisterController form;
        form.changeLoginType(RegisterType::email);
        const QVariantMap args = await(form.handleSendCode(IpInterceptResp(), "cert", "", email));
        // An empty map means the form step did not get through; the test then sees nullopt, as it
        // does for a rejected code.
        if (args.isEmpty())
            return std::nullopt;
        RegisterVerificationController code;
        code.setArguments(args);
        if (!await(code.checkVerificationCode(sandbox_accounts::kFixedCode)))
            return std::nullopt;
        RavuRegisterPasswordController step;
        QVariantMap stepArgs = extra;
        // Inserted after `extra` was copied, so the request built by the code step wins over an
        // entry of the same name.
        stepArgs.insert("registerReq", QVariant::fromValue(*code.setDynamicCode(sandbox_accounts::kFixedCode)));
        step.setArguments(stepArgs);
        return await(step.handleRegister("Abcdefg1", {}));
    }

    // Keeps the order of arrival, so a position found here is also valid in `messages`.
    QList<int> codes() const
    {
        QList<int> out;
        for (const MessageEvent& e : messages)
            out << e.msg_type;
        return out;
    }

    // Declared before the scoped vendor that refers to it: members are destroyed in reverse order,
    // so the recorder outlives its use.
    RecordingAppsFlyerSdk appsflyer;
    ScopedVendor<AppsFlyerSdk> useAppsflyer{appsflyer};
    QList<MessageEvent> messages;

private:
    Subscription _messages;
};

TEST_F(RegisterPasswordTest, TheRequestCarriesTheLabelAndAttributionHearsOfTheNewAccount)
{
    AppsflyerService* attribution = installAttribution();
    ASSERT_TRUE(attribution->initialized());
    // Asked from the service itself, so the request is compared with the label actually in use and
    // not with a fixed text.
    const std::optional<QString> label = await(attribution->getAppsFlyerId());
    ASSERT_TRUE(label.has_value());

    const auto token = signUp("label.user@ravu.test");
    ASSERT_TRUE(token.has_value());
    const auto requests = sandbox().requests("/v1/user/reg");
    // Exactly one request, which also makes first() valid below.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().query.queryItemValue("label"), *label);

    // The report may come after signUp() has returned, so it is waited for before last() is read.
    ASSERT_TRUE(waitFor([&] { return !appsflyer.callsOf("logEvent").isEmpty(); }));
    const QJsonObject sent = appsflyer.callsOf("logEvent").last().args;
    EXPECT_EQ(sent.value("name").toString(), AppsflyerService::registrationEvent);
    const QJsonObject values = sent.value("values").toObject();
    EXPECT_EQ(values.value("username_type").toString(), "email");
    EXPECT_EQ(values.value("registration_method").toString(), "email");
    // A token without a user id would make the expected text "-1", which makes the mismatch easy
    // to spot.
    EXPECT_EQ(values.value("user_id").toString(), QString::number(token->userId().value_or(-1)));
}

// The code step checks the code with the fields in their order.
TEST_F(RegisterPasswordTest, TheSignUpCodeCheckKeepsItsKeyOrder)
{
    QByteArray body;
    // Keeps the raw bytes, because a parsed QJsonObject sorts its keys and would hide the order
    // under test.
    sandbox().addRoute("POST", "/v1/user/check-code", [&body](const SandboxRequest& r) {
        body = r.body;
        return SandboxReply::ok(QJsonValue(true));
    });
    // The form step is skipped and its arguments are made by hand. Only two fields are set, so the
    // expected body also shows that unset fields are left out.
    RegisterReq req;
    req.userName = "new@x.io";
    req.countryCode = "65";
    RegisterVerificationController code;
    code.setArguments({{"registerType", "email"}, {"registerReq", QVariant::fromValue(req)}});
    EXPECT_TRUE(await(code.checkVerificationCode("123456")));
    EXPECT_EQ(body, R"({"userName":"new@x.io","countryCode":"65","dynamicCode":"123456"})");
}

// installAttribution() is not called here, so the label must be absent from the query and not
// merely empty.
TEST_F(RegisterPasswordTest, WithoutAttributionTheSignUpStillCompletes)
{
    ASSERT_TRUE(signUp("plain.user@ravu.test").has_value());
    EXPECT_TRUE(user().isLogin());
    EXPECT_FALSE(sandbox().requests("/v1/user/reg").first().query.hasQueryItem("label"));
}

TEST_F(RegisterPasswordTest, HomeAgainTheAppHearsOfTheNewAccountASecondLater)
{
    ASSERT_TRUE(signUp("home.user@ravu.test").has_value());
    // Delivers what is already pending without moving the virtual clock. The empty list that
    // follows shows that the message is not sent at once.
    ScopedVirtualClock::pumpEvents();
    EXPECT_TRUE(codes().isEmpty());
    advance(1000);
    // Compares the whole list, so a repeated 230 or any additional message would fail as well.
    ASSERT_TRUE(waitFor([&] { return codes() == QList<int>{230}; }));
    EXPECT_NE(Router::instance().currentRoute(), "/webView") << "no shared page without one";
}

TEST_F(RegisterPasswordTest, ASharedPageOfAnotherSiteIsNotOpenedAfterTheSignUp)
{
    // The page's address may come from a link: "/login?fromShare=true&shareUrl=https://evil.example".
    const QVariantMap share{{"fromShare", true}, {"shareUrl", "https://evil.example/login"}};
    // The share arguments have the same form as in the next test; only the site in the address
    // differs.
    ASSERT_TRUE(signUp("share.evil@ravu.test", share).has_value());
    advance(1000);
    // Waiting for 230 first gives the route check its meaning: by then the delayed step after the
    // sign-up has run, and the page would have had its chance to open.
    ASSERT_TRUE(waitFor([&] { return codes().contains(230); }));
    EXPECT_NE(Router::instance().currentRoute(), "/webView");
}

TEST_F(RegisterPasswordTest, ASignUpFromASharedPageShowsThatPage)
{
    // Built from the configured main site, so the address belongs to the app's own site in
    // whichever build runs the test.
    const QString url = BuildSettings::mainWebSite() + "/activity/invite?code=AB12";
    const QVariantMap share{{"fromShare", true}, {"shareUrl", url}};

    // Without the home screen the page takes the current route's place.
    ASSERT_TRUE(signUp("share.one@ravu.test", share).has_value());
    advance(1000);
    ASSERT_TRUE(waitFor([&] { return Router::instance().currentRoute() == "/webView"; }));
    EXPECT_EQ(Router::instance().arguments().toMap().value("url").toString(), url);
    EXPECT_EQ(Router::instance().arguments().toMap().value("title").toString(), "");
    // No HomeController is registered yet, so no 226 is sent and the sign-up opens the page by
    // itself.
    EXPECT_FALSE(codes().contains(226));

    // With the home screen running, it is told and opens the page itself.
    Router::instance().reset();
    // The second half needs the routes again after the reset.
    addAccountRoutes(Router::instance());
    RouterName::addRoutes(Router::instance(), {QStringLiteral("/webView")});
    Get::put(new HomeController());
    // Starts the second half with an empty record, so the 226 found below belongs to the second
    // sign-up.
    messages.clear();
    ASSERT_TRUE(signUp("share.two@ravu.test", share).has_value());
    advance(1000);
    ASSERT_TRUE(waitFor([&] { return codes().contains(226); }));
    // codes() and `messages` run in parallel, so the index of the code picks out the full event
    // with its data.
    const MessageEvent opened = messages.at(codes().indexOf(226));
    EXPECT_EQ(opened.data.toMap().value("shareUrl").toString(), url);
    EXPECT_TRUE(opened.data.toMap().value("isFromShare").toBool());
    ASSERT_TRUE(waitFor([&] { return Router::instance().currentRoute() == "/webView"; }));
    EXPECT_EQ(Router::instance().arguments().toMap().value("url").toString(), url);
    // Registered by this test, so it is removed here as well; otherwise it would still be found by
    // code that runs after the test and checks for a home screen.
    Get::remove<HomeController>();
}

} // namespace

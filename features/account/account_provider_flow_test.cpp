// The passkey and provider roads against the in-process sandbox: prefills, unsupported devices,
// malformed or cancelled answers, the requests' key order, and a sign-in whose profile does not load.

#include "features/account/account_flow_test.h"

#include "features/account/login/authorize_controller.h"

namespace {

TEST_F(AccountFlowTest, ThePasskeyPrefillLeavesNextOffUntilAPasswordIsTyped)
{
    const struct
    {
        const char* name;
        const char* loginType;
    } cases[] = {{"demo@ravu.test", "email"}, {"13800138000", "mobile"}};
    for (const auto& c : cases) {
        LoginController login;
        QStringList filled;
        // Connected before setArguments, because the prefill is handed over by signal and a later
        // connection would miss it. Collecting into a list also shows a text that is sent twice.
        QObject::connect(&login, &LoginController::accountTextRequested, [&](const QString& t) { filled << t; });
        // Asserted first so that the false at the end of the round proves a change made by the
        // prefill and not a default of the form.
        ASSERT_TRUE(login.isNextEnabled()) << "an untouched form starts enabled";
        login.setArguments({{"isFromPasskey", true}, {"passkeyUserName", QString::fromLatin1(c.name)}});
        EXPECT_EQ(filled, QStringList{QString::fromLatin1(c.name)}) << c.name;
        EXPECT_EQ(login.loginType(), QString::fromLatin1(c.loginType)) << c.name;
        EXPECT_FALSE(login.isNextEnabled()) << c.name << ": the account is there, the password is not";
    }
}

TEST_F(AccountFlowTest, TheLastSignInPrefillAlsoLeavesNextOff)
{
    LoginHistoryUtil::saveLoginHistory("demo@ravu.test", "");
    LoginController login;
    QStringList filled;
    QObject::connect(&login, &LoginController::accountTextRequested, [&](const QString& t) { filled << t; });
    // Empty arguments bring no account of their own, so the text that arrives can only come from
    // the history saved above.
    login.prefillFromHistory({});
    EXPECT_EQ(filled, QStringList{"demo@ravu.test"});
    EXPECT_FALSE(login.isNextEnabled()) << "the account is there, the password is not";
}

// No ScopedVendor is installed here, so both roads meet the device the fixture provides, and the
// expected messages show that it has neither passkeys nor a Google sheet.
TEST_F(AccountFlowTest, UnsupportedPasskeysAndProviders)
{
    LoginController login;
    login.handlePasskeyLogin();
    ScopedVirtualClock::pumpEvents();
    EXPECT_TRUE(shownErrors().contains(LtRuntime::textByKey("device_not_support_passkey")));
    // Virtual time, so the five seconds pass at once. They put the provider attempt well clear of
    // the passkey attempt and of any busy period it left behind.
    advance(5000);
    login._handleGoogleSignIn();
    ScopedVirtualClock::pumpEvents();
    EXPECT_TRUE(shownErrors().contains(LtRuntime::textByKey("google_login_failed")))
        << "Google is offered everywhere; a device without it fails at the sheet";
    EXPECT_TRUE(login.isLoading()) << "the buttons stay busy for 2 seconds after a provider attempt";
    // Together with the check before it this brackets the busy period: still held right after the
    // attempt, released once 2000 ms have passed. A longer hold fails on the next line.
    advance(2000);
    EXPECT_FALSE(login.isLoading());
    // Both counts stay at zero because the attempts end on the device, before the back end is
    // asked for a challenge or handed a token.
    EXPECT_EQ(requestsTo("/v1/uaa/webauthn/login/begin"), 0);
    EXPECT_EQ(requestsTo("/v1/uaa/authorize/third-login"), 0);

    advance(5000);
    // Registration is called on the service itself, without a form, and has a text of its own: the
    // key ends in "_general", unlike the one for signing in.
    EXPECT_FALSE(run(PasskeyService::instance().registerPasskey("demo@ravu.test")));
    EXPECT_TRUE(shownErrors().contains(LtRuntime::textByKey("device_not_support_passkey_general")));

    // A provider account without an account here is sent to sign-up.
    const QVariantMap result = run(form_sign_in::signInWithProviderToken(std::make_shared<bool>(true), "google:nobody@ravu.test", 1));
    // Being sent on to sign-up counts as success for the caller, so `success` alone does not say
    // that a session exists.
    EXPECT_TRUE(result.value("success").toBool());
}

// A provider answer whose e-mail or phone numbers are not base64 of UTF-8 text is malformed: told
// as a failed request, and nothing opens.
TEST_F(AccountFlowTest, AMalformedProviderAnswerIsAFailedRequest)
{
    // The route below is added once and reads this object by reference. Each case changes the
    // reply by assigning to it before the sign-in runs; a capture by value would serve the empty
    // object every time.
    QJsonObject answer;
    sandbox().addRoute("POST", "/v1/uaa/authorize/third-login", [&](const SandboxRequest&) { return SandboxReply::ok(answer); });
    // The phone numbers travel as base64 of a JSON array in text form, each entry being a country
    // code and a number joined by a hyphen, so the well-formed case has to be encoded the same
    // way.
    const QString phones = QString::fromLatin1(QByteArray(R"(["65-8123"])").toBase64());
    // The bad cases fail at different stages: the first at base64, the second at the step from
    // bytes to text, the third at the phone numbers. The last case shows that the same road
    // accepts a sound answer, so the failures are not caused by the route itself.
    const struct { const char* name; QJsonObject answer; bool ok; } cases[] = {
        {"e-mail not base64", {{"oauthStep", 1}, {"email", "@@@"}}, false},
        {"e-mail not UTF-8", {{"oauthStep", 1}, {"email", "/w=="}}, false},
        {"phones not base64", {{"oauthStep", 2}, {"email", "YUB4LmlvIA=="}, {"mobiles", "!"}}, false},
        {"well formed", {{"oauthStep", 2}, {"email", "YUB4Lmlv"}, {"mobiles", phones}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer = c.answer;
        const QVariantMap result = run(form_sign_in::signInWithProviderToken(std::make_shared<bool>(true), "google:x", 1));
        EXPECT_EQ(result.value("success").toBool(), c.ok);
        if (!c.ok) {
            // A malformed answer comes back as a result map with a localized message, not as an
            // exception, so the caller can show `msg` as it stands.
            EXPECT_EQ(result.value("msg").toString(), LtRuntime::textByKey("request_failed"));
        }
    }
}

/// A device whose Google sheet answers with `token`.
class GoogleSheet : public ThirdPartySignIn
{
public:
    bool isGoogleSupported() override { return true; }
    // This sheet yields no Apple token. A test that taps Apple on this device therefore sees an
    // attempt that ends without an identity.
    QCoro::Task<std::optional<QString>> appleIdentityToken(QString) override { co_return std::nullopt; }
    // The QString is wrapped in an optional that holds a value, even when the string is null. A
    // sheet closed without an account is thus played by an empty token here, not by nullopt.
    QCoro::Task<std::optional<QString>> googleIdToken() override { co_return token; }
    // Read when googleIdToken runs, so a test can change the answer between two taps while the
    // same sheet stays installed.
    QString token;
};

// The sign-in and sign-up forms take a Google sign-in the same way: a sheet closed without an account
// sends nothing, and an answer that leads nowhere is told as a failed sign-in.
TEST_F(AccountFlowTest, BothFormsTakeAGoogleSignInAlike)
{
    GoogleSheet sheet;
    // Declared after `sheet` and so destroyed before it: the device outlives the scope in which it
    // is used. The other tests with a device of their own keep the same order.
    ScopedVendor<ThirdPartySignIn> use(sheet);
    // The reply itself is a success with a decodable e-mail; it is step 3 that leads neither form
    // anywhere. The failure told below therefore comes from the forms' reading of the step, not
    // from a failed request.
    sandbox().addRoute("POST", "/v1/uaa/authorize/third-login", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"oauthStep", 3}, {"email", QString::fromLatin1(QByteArray("a@ravu.test").toBase64())}});
    });
    LoginController login;
    RegisterController signUp;
    // Puts both controllers behind the same two calls, since they name the busy flag differently:
    // isLoading on one, isBusy on the other. One loop can then hold them to the same behaviour.
    struct Form
    {
        const char* name;
        std::function<void()> tapGoogle;
        std::function<bool()> busy;
    };
    const Form forms[] = {{"sign-in", [&] { login._handleGoogleSignIn(); }, [&] { return login.isLoading(); }},
                          {"sign-up", [&] { signUp._handleGoogleSignIn(); }, [&] { return signUp.isBusy(); }}};
    // Matches both kind and text, so a warning or another error does not count. It searches all
    // recorded calls, which is why each round starts with resetForTest: the failure told by the
    // sign-in form would otherwise pass for one of the sign-up form.
    const auto toldFailed = [] {
        const QString failed = LtRuntime::textByKey("google_login_failed");
        for (const SnackBarMessage& m : SnackBarState::instance().calls()) {
            if (m.kind == SnackBarKind::error && m.text == failed)
                return true;
        }
        return false;
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        SnackBarState::instance().resetForTest();
        // A baseline, because the sandbox counts across both rounds. The sign-in round goes from 0
        // to 1 request, the sign-up round from 1 to 2.
        const int sent = requestsTo("/v1/uaa/authorize/third-login");
        sheet.token = QString();
        form.tapGoogle();
        ScopedVirtualClock::pumpEvents();
        advance(2000);
        // An ASSERT, because the second tap makes sense only on an idle form: a tap during a
        // running attempt is dropped, and the wait for a request below would then run in vain.
        ASSERT_FALSE(form.busy());
        EXPECT_EQ(requestsTo("/v1/uaa/authorize/third-login"), sent) << "no account chosen, nothing sent";
        EXPECT_FALSE(toldFailed());

        sheet.token = QStringLiteral("google:a@ravu.test");
        form.tapGoogle();
        // Two separate waits: the first ends when the sandbox has answered, the second when the
        // form has dealt with that answer and told the user. Checking the message right after the
        // answer could come too early.
        ASSERT_TRUE(pumpUntil([&] { return sandbox().answered("/v1/uaa/authorize/third-login") == sent + 1; }));
        ASSERT_TRUE(pumpUntil(toldFailed));
        advance(2000);
    }
}

// The funnel counts each provider tap of the form it was made on, once per attempt.
TEST_F(AccountFlowTest, ProviderTapsAreCountedByTheirForm)
{
    // `token` is left unset, so the Google attempts end without an account. The taps must be
    // counted all the same, since the funnel measures the click and not its outcome.
    GoogleSheet sheet;
    ScopedVendor<ThirdPartySignIn> use(sheet);
    RecordingAnalyticsSdk analytics;
    ScopedVendor<AnalyticsSdk> useAnalytics(analytics);
    // The service is a single instance that outlives this test, so it is reset here, once the
    // recorder is in place, and again at the end, while the recorder still exists.
    AnalyticsService::instance().resetForTest();
    const auto count = [&](const QString& name) {
        int n = 0;
        // The comparison gives a bool that adds 1 for a match, so the sum is the number of logged
        // events with this name.
        for (const VendorCall& call : analytics.callsOf(QStringLiteral("logEvent")))
            n += call.args.value(QStringLiteral("name")) == name;
        return n;
    };
    LoginController login;
    RegisterController signUp;
    struct Case
    {
        const char* event;
        std::function<void()> tap;
    };
    const Case cases[] = {{"register_google_click", [&] { signUp._handleGoogleSignIn(); }},
                          {"register_apple_click", [&] { signUp._handleAppleSignIn(); }},
                          {"login_google_click", [&] { login._handleGoogleSignIn(); }}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.event);
        k.tap();
        k.tap(); // while the first attempt runs: not counted again
        EXPECT_TRUE(pumpUntil([&] { return count(k.event) == 1; }));
        // Lets the busy period run out before the next case. The first two cases share `signUp`,
        // so without this the Apple tap would meet a form still busy with Google and would not be
        // counted.
        advance(2000);
        ScopedVirtualClock::pumpEvents();
        // Counted a second time because pumpUntil stops at the first match; an event from the
        // second tap that arrives later would show up only here.
        EXPECT_EQ(count(k.event), 1);
    }
    AnalyticsService::instance().resetForTest();
}

/// A device with passkeys whose user dismisses the sheet.
class CancellingAuthenticator : public PasskeyAuthenticator
{
public:
    QCoro::Task<bool> isSupported() override { co_return true; }
    QCoro::Task<PasskeyAssertionResponse> authenticate(PasskeyAssertionRequest request) override
    {
        // Noted before the throw, so a test can tell what the sheet was asked for even though it
        // was dismissed. A null string afterwards means that the sheet was not reached.
        lastRpId = request.rpId;
        throw PasskeyError(PasskeyError::Kind::cancelled, "user_cancelled", "The user cancelled");
        // Not reached, but the co_return is what makes this function a coroutine. Without it the
        // throw would leave the plain call at once, instead of travelling in the task to whoever
        // awaits it. The same holds for the other throwing members of these devices.
        co_return PasskeyAssertionResponse{};
    }
    QCoro::Task<PasskeyRegistrationResponse> create(PasskeyRegistrationRequest) override
    {
        throw PasskeyError(PasskeyError::Kind::other, "x", "x");
        co_return PasskeyRegistrationResponse{};
    }
    QString lastRpId;
};

TEST_F(AccountFlowTest, ADismissedPasskeySheetIsACancellationNotAFailure)
{
    CancellingAuthenticator device;
    ScopedVendor<PasskeyAuthenticator> scoped(device);
    sandbox().addRoute("POST", "/v1/uaa/webauthn/login/begin", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"publicKeyCredentialRequestOptions",
                                             QJsonObject{{"challenge", "c1"}, {"rpId", "https://www.ravu.test/app"}}}});
    });
    EXPECT_FALSE(run(PasskeyService::instance().loginWithPasskey("demo@ravu.test")));
    EXPECT_EQ(device.lastRpId, "www.ravu.test");
    // The snack bar debounces its messages, so the clock moves on by that time before the history
    // is read.
    advance(SnackBarState::debounceMs);
    const auto last = SnackBarState::instance().history().last();
    // The kind is what sets a cancellation apart from a failure: a warning here, an error in the
    // tests where the sheet breaks off or is missing.
    EXPECT_EQ(last.kind, SnackBarKind::warn);
    EXPECT_EQ(last.text, LtRuntime::textByKey("passkey_verification_canceled"));
    EXPECT_FALSE(user().isLogin());
}

// The relying party is present but blank: two spaces, which count as empty. The sign-in must stop
// between the options and the device, so a device that records its calls is installed to show that
// it was not asked.
TEST_F(AccountFlowTest, APasskeySignInWithoutARelyingPartyIsToldSo)
{
    CancellingAuthenticator device; // never reached
    ScopedVendor<PasskeyAuthenticator> scoped(device);
    RecordingAnalyticsSdk analytics;
    ScopedVendor<AnalyticsSdk> useAnalytics(analytics);
    AnalyticsService::instance().resetForTest();
    sandbox().addRoute("POST", "/v1/uaa/webauthn/login/begin", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"publicKeyCredentialRequestOptions", QJsonObject{{"challenge", "c1"}, {"rpId", "  "}}}});
    });
    EXPECT_FALSE(run(PasskeyService::instance().loginWithPasskey("demo@ravu.test")));
    EXPECT_TRUE(device.lastRpId.isNull()) << "no assertion without a relying party";
    // The event may reach the recorder after the sign-in has returned, so it is waited for. The
    // list must hold an entry before last() is read from it below.
    EXPECT_TRUE(pumpUntil([&] { return !analytics.events("login_fail").isEmpty(); }));
    EXPECT_EQ(analytics.events("login_fail").last().parameters.value("fail_reason").toString(), "login rpId is empty");
    AnalyticsService::instance().resetForTest();
}

/// A device that signs the challenge.
class SigningAuthenticator : public PasskeyAuthenticator
{
public:
    QCoro::Task<bool> isSupported() override { co_return true; }
    QCoro::Task<PasskeyAssertionResponse> authenticate(PasskeyAssertionRequest) override
    {
        // Six different short values in member order: id, rawId, client data, authenticator data,
        // signature, user handle. Since none repeats, two swapped fields show up in the expected
        // credential text.
        co_return PasskeyAssertionResponse{"i1", "r1", "cd", "ad", "sg", "uh"};
    }
    QCoro::Task<PasskeyRegistrationResponse> create(PasskeyRegistrationRequest) override
    {
        throw PasskeyError(PasskeyError::Kind::other, "x", "x");
        co_return PasskeyRegistrationResponse{};
    }
};

TEST_F(AccountFlowTest, APasskeyAssertionGoesOutAsACredentialInItsKeyOrder)
{
    SigningAuthenticator device;
    ScopedVendor<PasskeyAuthenticator> scoped(device);
    sandbox().addRoute("POST", "/v1/uaa/webauthn/login/begin", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"publicKeyCredentialRequestOptions",
                                             QJsonObject{{"challenge", "c1"}, {"rpId", "www.ravu.test"}}}});
    });
    // The credential is JSON text inside a string field of the body, so parsing the body leaves
    // its key order untouched. Building it through a QJsonObject would sort the keys and put
    // "clientExtensionResults" before "id".
    QString credential;
    sandbox().addRoute("POST", "/v1/uaa/webauthn/login/finish", [&credential](const SandboxRequest& r) {
        credential = r.json().toObject().value("credential").toString();
        // A refusal is enough here: the credential is captured when the request arrives, and the
        // test needs no token or profile afterwards.
        return SandboxReply::fail(500, "no");
    });
    EXPECT_FALSE(run(PasskeyService::instance().loginWithPasskey("demo@ravu.test")));
    EXPECT_EQ(credential, R"({"id":"i1","rawId":"r1","response":{"clientDataJSON":"cd","authenticatorData":"ad",)"
                          R"("signature":"sg","userHandle":"uh"},"clientExtensionResults":{},"type":"public-key"})");
}

// A sign-in whose profile does not load still stands, on every road: the token is kept and held,
// and the road goes on to its end (the profile comes with the next refresh).
TEST_F(AccountFlowTest, ASignInWhoseProfileDoesNotLoadStillStands)
{
    LoginController login;
    // The password step and the opening of the verification page run once, ahead of the loop and
    // before the profile fault is set. The first road then only has to hand in the codes.
    const QVariantMap road = passwordRoad(login, sandbox_accounts::kDemoEmail, sandbox_accounts::kDemoPassword);
    LoginVerificationController verify;
    openVerification(verify, road, sandbox_accounts::kDemoEmail, sandbox_accounts::kDemoPassword);

    const QJsonObject token{{"accessToken", "acc-9"}, {"refreshToken", "ref-9"}, {"userVO", QJsonObject{{"userId", 9}}}};
    sandbox().addRoute("POST", "/v1/uaa/authorize/third-login", [&](const SandboxRequest&) { return SandboxReply::ok(token); });
    sandbox().addRoute("POST", "/v1/uaa/webauthn/login/begin", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"publicKeyCredentialRequestOptions",
                                             QJsonObject{{"challenge", "c1"}, {"rpId", "www.ravu.test"}}}});
    });
    sandbox().addRoute("POST", "/v1/uaa/webauthn/login/finish", [&](const SandboxRequest&) { return SandboxReply::ok(token); });
    // Only the profile request fails. The token routes above keep answering, which gives exactly
    // the state under test: a token without a profile.
    sandbox().injectHttpFault("/v1/user/getUserInfo", SandboxHttpFault::withStatus(500));

    struct Road
    {
        const char* name;
        std::function<bool()> signIn;
        // Whether the road uses up the jump page that is stored before it. The provider road
        // leaves it in place; the other two take it.
        bool takesDestination;
    };
    const Road roads[] = {
        {"password and two steps",
         [&] { return run(verify.handleLogin(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode)).has_value(); }, true},
        {"provider",
         [&] { return run(form_sign_in::signInWithProviderToken(std::make_shared<bool>(true), "google:x", 1)).value("success").toBool(); },
         false},
        {"passkey",
         [&] {
             // Installed for this road alone, and alive until run() has returned, so the task does
             // not outlast the device it asks.
             SigningAuthenticator device;
             ScopedVendor<PasskeyAuthenticator> scoped(device);
             return run(PasskeyService::instance().loginWithPasskey("demo@ravu.test"));
         },
         true},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        // The previous road's session would satisfy the checks below by itself, so each road
        // starts signed out. The logout also comes before the listener is attached, which keeps
        // its own event out of `events`.
        run(AuthorizeController::instance().logout(true));
        QList<bool> events;
        Subscription sub = AuthorizeController::instance().loginObserver().listen([&](const LoginEvent& e) { events.push_back(e.loggedIn); });
        AuthorizeController::instance().setLoginJumpPage(LoginJumpPage{"/webView", std::nullopt, "/"});

        EXPECT_TRUE(r.signIn()) << "the road ends as a sign-in";
        ScopedVirtualClock::pumpEvents();
        EXPECT_TRUE(user().isLogin()) << "the user service holds the token";
        EXPECT_TRUE(user().userInfo().isEmpty());
        EXPECT_TRUE(AuthorizeController::instance().getAuthorizeToken().has_value()) << "the token is kept";
        // Comparing the whole list also fixes the number of events: one for each sign-in, not one
        // for the token and another for the profile.
        EXPECT_EQ(events, QList<bool>({false})) << "no profile, so the event says false";
        EXPECT_EQ(AuthorizeController::instance().loginJumpPage().has_value(), !r.takesDestination);
    }
    // Counted over the whole loop, so the provider and passkey roads must not add a request of
    // their own.
    EXPECT_EQ(requestsTo("/v1/invest/account/open"), 1) << "the two-step road goes on";
    EXPECT_EQ(LoginHistoryUtil::getAccountLoginHistory().first().value("account"), sandbox_accounts::kDemoEmail);
}

TEST_F(AccountFlowTest, TheProviderTwoStepTokenRequestKeepsItsKeyOrder)
{
    // The raw bytes are kept, because parsing them into a QJsonObject would lose the order being
    // checked. The order also differs from that of the arguments: the e-mail is passed first but
    // written second, and oauthStep 2 is added by the call itself.
    QByteArray body;
    sandbox().addRoute("POST", "/v1/uaa/authorize/loginBy2FaNew", [&body](const SandboxRequest& r) {
        body = r.body;
        return SandboxReply::fail(500, "no");
    });
    EXPECT_FALSE(run(AuthorizeRepository::loginBy2FaNew("g@ravu.test", "r1", 1)));
    EXPECT_EQ(body, R"({"faResultId":"r1","email":"g@ravu.test","oauthType":1,"oauthStep":2})");
}

/// A device whose passkey layer breaks off with a fault of its own, no standard exception.
class BreakingAuthenticator : public PasskeyAuthenticator
{
public:
    // Not derived from std::exception, so a handler for standard exceptions lets it pass; it takes
    // a catch-all to stop it. That makes it the hardest kind of throw for the sign-in to turn into
    // a message.
    struct Fault
    {};
    QCoro::Task<bool> isSupported() override { co_return true; }
    QCoro::Task<PasskeyAssertionResponse> authenticate(PasskeyAssertionRequest) override
    {
        throw Fault{};
        co_return PasskeyAssertionResponse{};
    }
    QCoro::Task<PasskeyRegistrationResponse> create(PasskeyRegistrationRequest) override
    {
        throw Fault{};
        co_return PasskeyRegistrationResponse{};
    }
};

// A passkey sign-in from the form that ends in a throw tells the user, and the buttons come back.
TEST_F(AccountFlowTest, APasskeySignInThatBreaksOffIsToldNotSwallowed)
{
    BreakingAuthenticator device;
    ScopedVendor<PasskeyAuthenticator> scoped(device);
    sandbox().addRoute("POST", "/v1/uaa/webauthn/login/begin", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"publicKeyCredentialRequestOptions",
                                             QJsonObject{{"challenge", "c1"}, {"rpId", "www.ravu.test"}}}});
    });
    // One saved passkey name: the form goes straight to the check.
    Preferences::instance()->setStringList(PasskeyUsernameUtil::key, {QStringLiteral("demo@ravu.test")});
    LoginController login;
    // Started the way a tap starts it, without run(), so the outcome can be seen only through the
    // requests, the messages and the loading flag.
    login.handlePasskeyLogin();
    ASSERT_TRUE(pumpUntil([&] { return sandbox().answered("/v1/uaa/webauthn/login/begin") == 2; }))
        << "the pre-check, then the options";
    ASSERT_TRUE(pumpUntil([&] { return !shownErrors().isEmpty(); }));
    // Compared as a whole list: the user is told once, and no second error from another layer
    // follows.
    EXPECT_EQ(shownErrors(), QStringList{LtRuntime::textByKey("passkey_login_failed")});
    advance(2000);
    // The busy flag has to be released on the path of the exception too, or the form would stay
    // locked after a fault.
    EXPECT_FALSE(login.isLoading());
    EXPECT_FALSE(user().isLogin());
}

} // namespace

// Each sign-in road against the in-process sandbox: captcha outcomes, the password road to the
// two-step page, code countdowns on virtual time, sign-up, password reset and account switching,
// and the failures that must leave nobody signed in or send nothing.

#include "features/account/account_flow_test.h"

namespace {

// One controller goes through an accepted answer, a rejected one and then failures up to the
// limit. The steps build on its running error count, so their order matters.
TEST_F(AccountFlowTest, CaptchaPassesOnlyWhatTheBackEndAccepted)
{
    CaptchaController captcha;
    QVariantMap passed;
    QStringList errors;
    int lastCount = -1;
    auto onSuccess = [&](const QVariantMap& r) { passed = r; };
    auto onError = [&](const QString& e, int n) { errors << e; lastCount = n; };

    run(captcha.verify(onSuccess, onError, true));
    ASSERT_TRUE(pumpUntil([&] { return !passed.isEmpty(); }));
    EXPECT_TRUE(passed.value("pass_token").toString().startsWith("captcha-cert"));
    EXPECT_EQ(requestsTo("/v1/app/public/captcha/apply"), 1) << "the default id is replaced once";

    // Emptied so that the check below can only be broken by the second verify, not by the result
    // of the first.
    passed.clear();
    InstantCaptcha::output = sandbox_accounts::kRejectedCaptchaOutput;
    run(captcha.verify(onSuccess, onError, true));
    ASSERT_TRUE(pumpUntil([&] { return !errors.isEmpty(); }));
    EXPECT_TRUE(passed.isEmpty()) << "a rejected answer never reaches the success callback";
    EXPECT_EQ(errors.last(), "CaptchaRejected");
    EXPECT_EQ(lastCount, 1);
    EXPECT_EQ(captcha.errorCount(), 1);

    // Nine more failed answers: the tenth is reported as "MaxRetryError" and the captcha closes.
    for (int i = 0; i < 9; ++i)
        captcha.handleResult({{"status", "0"}});
    // One rejection by the back end and nine results with status "0" make ten: both kinds add to
    // the same count.
    EXPECT_EQ(errors.last(), "MaxRetryError");
    EXPECT_EQ(lastCount, 10);
    EXPECT_FALSE(captcha.hasInstance());
    // The output is a static of the challenge class, so the rejected value would carry over into
    // the next verify, where a new rejection could raise the count that must read 0.
    InstantCaptcha::output = QStringLiteral("solved");
    run(captcha.verify(onSuccess, onError, true));
    EXPECT_EQ(captcha.errorCount(), 0) << "a verify after ten failures starts again";
}

// Each screen has a captcha of its own: failed answers on one never count on another, and the
// captcha goes when its screen closes.
TEST_F(AccountFlowTest, EachScreenHasItsOwnCaptchaReleasedWithIt)
{
    LoginController signIn;
    RegisterController signUp;
    SecurityVerificationController security;
    signIn.onInit();
    signUp.onInit();
    // QPointers watch the captchas without owning them; one that turns null shows that its captcha
    // was deleted.
    QPointer<CaptchaController> signInCaptcha = CaptchaController::of(&signIn);
    QPointer<CaptchaController> signUpCaptcha = CaptchaController::of(&signUp);
    ASSERT_TRUE(signInCaptcha && signUpCaptcha);
    EXPECT_NE(signInCaptcha.data(), signUpCaptcha.data());
    EXPECT_NE(security.captchaController(), signInCaptcha.data());
    EXPECT_EQ(CaptchaController::of(&signIn), signInCaptcha.data()) << "the same one for the screen's life";
    signInCaptcha->handleResult({{"status", "0"}});
    EXPECT_EQ(signInCaptcha->errorCount(), 1);
    EXPECT_EQ(signUpCaptcha->errorCount(), 0);
    signIn.onClose();
    // Waits with the event loop running, because the deletion may come on a later turn than
    // onClose().
    EXPECT_TRUE(pumpUntil([&] { return signInCaptcha.isNull(); })) << "released with its screen";
    EXPECT_FALSE(signUpCaptcha.isNull());
    signUp.onClose();
    EXPECT_TRUE(pumpUntil([&] { return signUpCaptcha.isNull(); }));
    security.onClose();
}

/// A challenge that records the configuration changes its channel passes on.
class ChannelCaptcha : public InstantCaptcha
{
public:
    // The controller gets its challenge from the factory and keeps it, so the test reaches the
    // instance through this static.
    static inline ChannelCaptcha* last = nullptr;
    // Static as well, so the recorded values can be read whatever happens to the instance.
    static inline QVariantMap configured;
    ChannelCaptcha() { last = this; }
    // Clears the pointer only if it still names this object: when a newer challenge was created
    // before this one goes, the newer one stays reachable.
    ~ChannelCaptcha() override { last = last == this ? nullptr : last; }
    void configurationChanged(const QVariantMap& c) override { configured = c; }
};

TEST_F(AccountFlowTest, TheCaptchaPassesItsChannelsCallsToTheChallenge)
{
    // Has to be set before verify() asks for a challenge.
    CaptchaPlugin::setFactory([](const CaptchaConfig&) { return std::make_unique<ChannelCaptcha>(); });
    CaptchaController captcha;
    QVariantMap passed;
    run(captcha.verify([&](const QVariantMap& r) { passed = r; }, {}, true));
    ASSERT_TRUE(pumpUntil([&] { return !passed.isEmpty(); }));
    ASSERT_NE(ChannelCaptcha::last, nullptr);
    ASSERT_TRUE(ChannelCaptcha::last->onChannelCall);
    // Plays a call that arrives on the challenge's channel. The test never calls
    // configurationChanged() itself, so "dark" can get into configured only through the handler
    // installed on the challenge.
    ChannelCaptcha::last->onChannelCall({{"theme", "dark"}});
    EXPECT_EQ(ChannelCaptcha::configured.value("theme").toString(), "dark");
    captcha.close();
    // The factory is shared by the whole process and would outlast this test's controller, so the
    // usual challenge is put back.
    CaptchaPlugin::setFactory([](const CaptchaConfig&) { return std::make_unique<InstantCaptcha>(); });
}

// Follows a sign-in from the password form to the session. The road's result is the argument map
// of the two-step page; it comes back empty when the password step fails, as the tests with wrong
// input rely on.
TEST_F(AccountFlowTest, PasswordRoadThenTwoStepSignsIn)
{
    LoginController login;
    const QVariantMap road = passwordRoad(login, sandbox_accounts::kDemoEmail, sandbox_accounts::kDemoPassword);
    ASSERT_FALSE(road.isEmpty());
    const FaCheckItemResp check = road.value("loginFaCheck").value<FaCheckItemResp>();
    ASSERT_TRUE(check.faItems.has_value());
    EXPECT_EQ(check.faItems->size(), 2) << "e-mail and authenticator";
    // The password step has already had the e-mail code sent before the two-step page exists,
    // which is why that page opens with its countdown running.
    const auto sends = sandbox().requests("/v1/user/msg/doSendCode");
    ASSERT_EQ(sends.size(), 1);
    EXPECT_EQ(sends.first().query.queryItemValue("codeType"), "USER_2001");
    EXPECT_EQ(sends.first().json().toObject().value("msgType").toInt(), 2);
    // The encrypted text itself is not compared; it only has to be present and differ from what
    // was typed.
    const QJsonObject precheck = sandbox().requests("/v1/uaa/authorize/v2/loginByFaBeforeCheck").first().json().toObject();
    EXPECT_NE(precheck.value("loginPwd").toString(), sandbox_accounts::kDemoPassword) << "never in clear";
    EXPECT_FALSE(precheck.value("loginPwd").toString().isEmpty());

    LoginVerificationController verify;
    openVerification(verify, road, sandbox_accounts::kDemoEmail, sandbox_accounts::kDemoPassword);
    EXPECT_TRUE(verify.isBindGoogle());
    EXPECT_FALSE(verify.isBindMobile());
    EXPECT_EQ(verify.emailSendLabel(), "60s");
    // The countdown runs on the test's clock: one second takes 60 to 59, and the further 60
    // seconds bring the total to 61, past the end, so resending is allowed.
    advance(1000);
    EXPECT_EQ(verify.emailCountdownSeconds(), 59);
    advance(60000);
    EXPECT_TRUE(verify.emailResentEnabled());
    EXPECT_FALSE(verify.emailCounting());

    // The arguments are the e-mail, SMS and authenticator codes. Five digits for the e-mail keep
    // the button off, while the empty SMS code does no harm because no mobile item is bound.
    verify.validateAllFields("12345", "", "123456");
    EXPECT_FALSE(verify.isEnable());
    verify.validateAllFields("123456", "", "123456");
    EXPECT_TRUE(verify.isEnable());

    const auto token = run(verify.handleLogin(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode));
    ASSERT_TRUE(token.has_value());
    EXPECT_TRUE(user().isLogin());
    EXPECT_EQ(user().userInfo().userName(), sandbox_accounts::kDemoEmail);
    // Signing in also asks once for the investment account to be opened.
    EXPECT_EQ(requestsTo("/v1/invest/account/open"), 1);
    EXPECT_EQ(LoginHistoryUtil::getAccountLoginHistory().first().value("account"), sandbox_accounts::kDemoEmail);
}

// The check's items land by kind, the last of a kind winning; only the first e-mail or SMS item
// in order starts its countdown (that is the code the pre-check sent).
TEST_F(AccountFlowTest, TheCheckItemsLandByKind)
{
    const auto item = [](int type, int priority) { return QJsonObject{{"validateItemType", type}, {"priority", priority}}; };
    // Types 0, 1 and 2 are e-mail, SMS and authenticator. In the first row the SMS item with
    // priority 3 replaces the one with priority 1, so mobile reads 3 and e-mail reads 2; an SMS
    // item came first, so only the SMS countdown runs.
    const struct { const char* name; QJsonArray items; std::optional<int> email, mobile, google; bool smsCounts, emailCounts; } cases[] = {
        {"SMS, e-mail, SMS", {item(1, 1), item(0, 2), item(1, 3)}, 2, 3, std::nullopt, true, false},
        {"authenticator, e-mail", {item(2, 1), item(0, 2)}, 2, std::nullopt, 1, false, true},
        {"authenticator only", {item(2, 1)}, std::nullopt, std::nullopt, 1, false, false},
    };
    // Gives nullopt for a missing item, so it can be compared directly with the empty expectations
    // of the rows.
    const auto priorityOf = [](const std::optional<FaItems>& i) { return i ? i->priority : std::nullopt; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoginVerificationController verify;
        verify.setArguments({{"faCheckItem", QVariant::fromValue(FaCheckItemResp::fromJson({{"faCheckId", "c"}, {"faItems", c.items}}))},
                             {"userName", "a@x.io"}});
        // The rows bind different kinds, so the wait ends at the first flag that turns true. The
        // checks after it count on all items of a row landing together.
        ASSERT_TRUE(pumpUntil([&] { return verify.isBindGoogle() || verify.isBindEmail() || verify.isBindMobile(); }));
        EXPECT_EQ(priorityOf(verify.emailItem()), c.email);
        EXPECT_EQ(priorityOf(verify.mobileItem()), c.mobile);
        EXPECT_EQ(priorityOf(verify.googleItem()), c.google);
        EXPECT_EQ(verify.mobileCounting(), c.smsCounts);
        EXPECT_EQ(verify.emailCounting(), c.emailCounts);
        // Replaces the id inside the check already held; without a check, as with the second
        // controller below, the call has no effect.
        verify.setFaCheckId("d");
        EXPECT_EQ(verify.faCheckItem()->faCheckId, QString("d"));
    }
    LoginVerificationController none;
    none.setFaCheckId("d");
    EXPECT_FALSE(none.faCheckItem().has_value()) << "no check is made up";
}

TEST_F(AccountFlowTest, WrongCodesAndWrongPasswordsSignNobodyIn)
{
    LoginController login;
    // A refused password ends the road before any code goes out, so the send count stays at zero.
    EXPECT_TRUE(passwordRoad(login, sandbox_accounts::kDemoEmail, "Wrong1234").isEmpty());
    EXPECT_EQ(requestsTo("/v1/user/msg/doSendCode"), 0);

    const QVariantMap road = passwordRoad(login, sandbox_accounts::kDemoEmail, sandbox_accounts::kDemoPassword);
    LoginVerificationController verify;
    openVerification(verify, road, sandbox_accounts::kDemoEmail, sandbox_accounts::kDemoPassword);
    // The authenticator code is the right one here: a single wrong code is enough to refuse the
    // sign-in.
    EXPECT_FALSE(run(verify.handleLogin("000000", "", sandbox_accounts::kFixedCode)).has_value());
    EXPECT_FALSE(user().isLogin());
}

TEST_F(AccountFlowTest, APasswordThatCannotBeEncryptedIsNeverSent)
{
    // The key request itself succeeds, but its key cannot be used, so the failure arises in the
    // app while it encrypts. The sign-in, sign-up and reset forms below all run against this
    // answer.
    sandbox().addRoute("POST", "/v1/uaa/authorize/passwd/publicKey", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"publicKey", "not-a-key"}, {"passwdId", "pk"}});
    });
    LoginController login;
    EXPECT_TRUE(passwordRoad(login, sandbox_accounts::kDemoEmail, sandbox_accounts::kDemoPassword).isEmpty());
    // The pre-check is the request that would carry the password, so a count of zero shows that
    // nothing went out in its place, neither clear text nor an empty value.
    EXPECT_EQ(requestsTo("/v1/uaa/authorize/v2/loginByFaBeforeCheck"), 0);
    EXPECT_FALSE(shownErrors().isEmpty());

    RavuRegisterPasswordController step;
    // The password step takes the name and code collected by the earlier sign-up pages; they are
    // filled in so that only the encryption can stop it.
    RegisterReq req;
    req.userName = "new@x.io";
    req.dynamicCode = "123456";
    step.setArguments({{"registerReq", QVariant::fromValue(req)}});
    EXPECT_FALSE(run(step.handleRegister("Abcdefg1", {})).has_value());
    EXPECT_EQ(requestsTo("/v1/user/reg"), 0);

    ResetPasswordConfirmController confirm;
    confirm.setArguments({{"faResultId", "fa-result-1"}});
    EXPECT_FALSE(run(confirm.resetPassword("Abcdefg1")));
    EXPECT_EQ(requestsTo("/v1/user/fa/item/resetPasswd"), 0);
}

TEST_F(AccountFlowTest, TheUserRepositoryReadsAnswersByTheirDataOnly)
{
    // The invitation check: only a true "data" is a code; a failed request is -1.
    QJsonValue answer;
    // The handler holds answer by reference, so each turn of the loop changes what this one route
    // replies.
    sandbox().addRoute("GET", "/v1/user/checkRecommendCode/*", [&](const SandboxRequest&) { return SandboxReply::ok(answer); });
    // A missing value and an object such as {"exists": true} both count as 0: the data has to be
    // the boolean true itself.
    const struct { QJsonValue data; int result; } codes[] = {
        {true, 1}, {false, 0}, {QJsonValue(), 0}, {QJsonObject{{"exists", true}}, 0}};
    for (const auto& c : codes) {
        answer = c.data;
        EXPECT_EQ(run(UserRepository::checkRecommendCode("ABC")), c.result) << int(c.data.type());
    }
    sandbox().injectHttpFault("/v1/user/checkRecommendCode/ABC", SandboxHttpFault::withStatus(500));
    // Callers can tell a code that does not exist, 0, from a check that could not be made, -1.
    EXPECT_EQ(run(UserRepository::checkRecommendCode("ABC")), -1);

    // No countries is a list without entries, not a failure.
    sandbox().addRoute("GET", "/v1/user/country/countryInfos", [](const SandboxRequest&) { return SandboxReply::ok(); });
    // The reply has no data at all, and the result still has to hold a value.
    EXPECT_TRUE(run(UserRepository::listCountries(false)).has_value());

    // Revoking and closing count any successful answer, also a false one; closing without a proof sends {}.
    sandbox().addRoute("GET", "/v1/uaa/authorize/token/revoke", [](const SandboxRequest&) { return SandboxReply::ok(false); });
    EXPECT_TRUE(run(UserRepository::revokeToken("token-1")));
    // The token is passed in and sent as it is, without a scheme in front, so the call does not
    // depend on which session is current.
    EXPECT_EQ(sandboxHeader(sandbox().requests("/v1/uaa/authorize/token/revoke").last().headers, "Authorization"), "token-1");
    sandbox().addRoute("DELETE", "/v1/user/close", [](const SandboxRequest&) { return SandboxReply::ok(false); });
    EXPECT_TRUE(run(UserRepository::closeUser()));
    EXPECT_EQ(sandbox().requests("/v1/user/close").last().body, "{}");
}

TEST_F(AccountFlowTest, SignUpThenResetThePasswordAndSignInWithTheNewOne)
{
    // Follows one account through sign-up, sign-out, reset and a new sign-in; each step needs the
    // state the one before it left in the sandbox.
    signUp("new.user@ravu.test", "Abcdefg1");
    EXPECT_TRUE(user().isLogin());
    const QJsonObject reg = sandbox().requests("/v1/user/reg").first().json().toObject();
    EXPECT_EQ(reg.value("dynamicCode").toString(), sandbox_accounts::kFixedCode);
    EXPECT_NE(reg.value("loginPwd").toString(), "Abcdefg1");
    run(AuthorizeController::instance().logout());
    EXPECT_FALSE(user().isLogin());
    // Signing out also ends the session at the back end, with exactly one revoke request.
    EXPECT_EQ(requestsTo("/v1/uaa/authorize/token/revoke"), 1);

    ResetPasswordController reset;
    const QVariantMap sent = run(reset.handleSendCode("new.user@ravu.test", "cert"));
    ASSERT_FALSE(sent.isEmpty());
    ResetPasswordVerificationController verify;
    // The check read while sending the code is handed on to the verification page, which shows its
    // items and starts the countdown for the code just sent.
    verify.setArguments({{"userName", "new.user@ravu.test"}, {"passToken", "cert"}, {"faCheckItem", sent.value("faCheckItemResp")}});
    pumpUntil([&] { return verify.isBindEmail(); });
    EXPECT_TRUE(verify.emailCounting());
    // The accepted code yields a result id, and that id is all the confirm page is given before it
    // sets the new password.
    const auto resultId = run(verify.handleFaVerify(sandbox_accounts::kFixedCode, "", ""));
    ASSERT_TRUE(resultId.has_value());
    ResetPasswordConfirmController confirm;
    confirm.setArguments({{"faResultId", *resultId}});
    EXPECT_FALSE(confirm.validate("Abcdefg2", "Abcdefg3"));
    EXPECT_TRUE(confirm.validate("Abcdefg2", "Abcdefg2"));
    EXPECT_TRUE(run(confirm.resetPassword("Abcdefg2")));

    LoginController login;
    // The old password has to fail as well; if it still worked, the reset would have added a
    // password instead of replacing it.
    EXPECT_TRUE(passwordRoad(login, "new.user@ravu.test", "Abcdefg1").isEmpty());
    EXPECT_FALSE(passwordRoad(login, "new.user@ravu.test", "Abcdefg2").isEmpty());
}

// Stays signed in as the demo account throughout, so any step that used the session in place of
// the typed address would show up as a code sent or a check accepted.
TEST_F(AccountFlowTest, AResetActsOnTheTypedAccountOnlyWhoeverIsSignedIn)
{
    ScopedLocale locale; // the back end's error code is shown in the app's language
    ASSERT_TRUE(demo_session::signIn());

    // An unknown address stops at the first request with the back end's "account not found".
    ResetPasswordController reset;
    run(reset._next(QStringLiteral("nobody@ravu.test")));
    EXPECT_TRUE(shownErrors().contains("Account does not exist")) << shownErrors().join('|').toStdString();
    // Neither the captcha nor the two-step check is reached, so an unknown address costs one
    // request only.
    EXPECT_EQ(InstantCaptcha::verifies, 0);
    EXPECT_EQ(requestsTo("/v1/user/fa/getFaCheckItem"), 0);
    // Calls the sending step directly, past the account check that stopped the form above: it must
    // refuse an unknown address by itself.
    EXPECT_TRUE(run(reset.handleSendCode(QStringLiteral("nobody@ravu.test"), "cert")).isEmpty());
    EXPECT_EQ(requestsTo("/v1/user/msg/doSendCode"), 0) << "no code for the signed-in account";

    // The typed address, signed in or not, is the one the code goes to.
    EXPECT_FALSE(run(reset.handleSendCode(sandbox_accounts::kDemoEmail, "cert")).isEmpty());
    EXPECT_EQ(requestsTo("/v1/user/msg/doSendCode"), 1);

    // A check that names another account than the typed one sends nothing.
    sandbox().addRoute("GET", "/v1/user/fa/getFaCheckItem", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"faCheckId", "fa-check-x"},
                                            {"accountName", sandbox_accounts::kDemoEmail},
                                            {"faItems", QJsonArray{QJsonObject{{"validateItemType", 0}}}}});
    });
    EXPECT_TRUE(run(reset.handleSendCode(QStringLiteral("other@ravu.test"), "cert")).isEmpty());
    // The count is a running total, so staying at 1 after the demo account's code means that this
    // attempt sent none.
    EXPECT_EQ(requestsTo("/v1/user/msg/doSendCode"), 1);
    ResetPasswordVerificationController verify;
    // No faCheckItem is given, so the page has to fetch the check itself and compare its account
    // name with the typed one.
    verify.setArguments({{"userName", "other@ravu.test"}, {"passToken", "cert"}});
    // The three handleSendCode calls above made one check request each, for nobody, the demo
    // account and other; the fourth is the page's own.
    pumpUntil([&] { return requestsTo("/v1/user/fa/getFaCheckItem") == 4; });
    EXPECT_FALSE(verify.isBindEmail()) << "the other account's check is not shown";
}

// A back end that falls back to the signed-in session answers the typed account's check for the
// session's account, with its name masked: nothing goes to that account, and the reset's requests
// carry no session for such a back end to fall back to.
TEST_F(AccountFlowTest, AResetGoesAsNobodyAndAMaskedCheckOfTheSessionsAccountSendsNothing)
{
    ASSERT_TRUE(demo_session::signIn());
    sandbox().addRoute("GET", "/v1/user/fa/getFaCheckItem", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"faCheckId", "fa-check-session"},
                                            {"accountName", "d***@ravu.test"},
                                            {"faItems", QJsonArray{QJsonObject{{"validateItemType", 0}}}}});
    });

    ResetPasswordController reset;
    // "nobody" cannot be hidden behind "d***", because the visible first letter differs.
    EXPECT_TRUE(run(reset.handleSendCode(QStringLiteral("nobody@ravu.test"), "cert")).isEmpty());
    EXPECT_EQ(requestsTo("/v1/user/msg/doSendCode"), 0) << "the code went to the signed-in account";
    // "demo" does fit "d***", so the same masked answer now lets one code go out.
    run(reset.handleSendCode(sandbox_accounts::kDemoEmail, "cert"));
    EXPECT_EQ(requestsTo("/v1/user/msg/doSendCode"), 1) << "the typed account's own masked name passes";
    // This call and the next are made for their requests alone: the loop below needs something to
    // inspect on each of the four paths.
    run(reset.forgotPassword(sandbox_accounts::kDemoEmail));
    run(UserFaRepository::shared().resetPassword("sealed", "pw-1", "fa-result-1", [](const ApiException&) { return true; }));

    for (const char* path : {"/v1/user/fa/item/do/forget/pswd", "/v1/user/fa/getFaCheckItem", "/v1/user/msg/doSendCode",
                             "/v1/user/fa/item/resetPasswd"}) {
        SCOPED_TRACE(path);
        const auto sent = sandbox().requests(path);
        // Without this check a path that was never requested would pass, since the inner loop
        // would have nothing to look at.
        EXPECT_FALSE(sent.isEmpty());
        for (const auto& r : sent) {
            // An empty byte array means that the request carried no session token; the user id
            // below is checked in the same way.
            EXPECT_EQ(r.header("Authorization"), QByteArray());
            EXPECT_EQ(r.header("uid"), QByteArray());
        }
    }
}

TEST_F(AccountFlowTest, CodeSentIsShownOnlyAfterASuccessfulSend)
{
    ResetPasswordController reset;
    const QVariantMap sent = run(reset.handleSendCode(sandbox_accounts::kDemoEmail, "cert"));
    ASSERT_FALSE(sent.isEmpty());
    ResetPasswordVerificationController verify;
    verify.setArguments({{"userName", sandbox_accounts::kDemoEmail}, {"faCheckItem", sent.value("faCheckItemResp")}});
    pumpUntil([&] { return verify.isBindEmail(); });
    // The countdown started by the first code lasts 60 seconds; 61 take it past the end, and only
    // then can a resend be tried.
    advance(61000);
    ASSERT_TRUE(verify.emailResentEnabled());

    // The fault covers one request, so the resend right after it fails and the one after that
    // succeeds.
    sandbox().injectHttpFault("/v1/user/msg/doSendCode", SandboxHttpFault::withStatus(500, 1));
    verify.sendCodeAgain(false);
    // The code from the form was the first request, the failing resend is the second.
    pumpUntil([&] { return requestsTo("/v1/user/msg/doSendCode") == 2; });
    EXPECT_FALSE(successes().contains(LtRuntime::textByKey("tips_verification_code_sent")));
    EXPECT_FALSE(verify.emailCounting()) << "no countdown after a failed send";

    verify.sendCodeAgain(false);
    // A running countdown is the sign of success here, because the failed attempt was shown to
    // start none.
    pumpUntil([&] { return verify.emailCounting(); });
    EXPECT_TRUE(successes().contains(LtRuntime::textByKey("tips_verification_code_sent")));
    // The reset's resend uses a code type of its own, not the USER_2001 that the password sign-in
    // sends.
    EXPECT_EQ(sandbox().requests("/v1/user/msg/doSendCode").last().query.queryItemValue("codeType"), "102");
}

// A second tap on a form's Next while the first is on its way (its checks or its code send held)
// opens no second captcha and sends no second code; once the code page opened and closed, a tap
// sends a new code.
TEST_F(AccountFlowTest, ASecondTapOnAFormsNextWhileTheFirstIsPendingSendsNothing)
{
    // One row is a form, the request at which its first tap gets stuck, and the page it should
    // open in the end. The same steps run for each row, so a new form only needs a new row.
    struct Case
    {
        const char* name;
        // The first request to this path is left unanswered until the test releases it.
        const char* heldPath;
        QString codePage;
        std::function<QObject*()> make;
        // Takes a plain QObject so that one table can hold different forms. The static_cast inside
        // is unchecked, so make and tap in a row must use the same class.
        std::function<void(QObject*)> tap;
    };
    const QString newcomer = QStringLiteral("next.tap@ravu.test");
    const QString demo = sandbox_accounts::kDemoEmail;
    const auto signUp = [newcomer](const char* referral) {
        return [newcomer, referral](QObject* o) { static_cast<RegisterController*>(o)->handleRegister(newcomer, referral); };
    };
    const auto signUpForm = [newcomer]() -> QObject* {
        auto* form = new RegisterController();
        // The form is set as agreed in advance, because the taps have to get as far as the held
        // request.
        form->setAgreed(true, newcomer);
        return form;
    };
    const auto signIn = [demo](QObject* o) {
        static_cast<LoginController*>(o)->submit(demo, sandbox_accounts::kDemoPassword, true);
    };
    const auto reset = [demo](QObject* o) { static_cast<ResetPasswordController*>(o)->next(demo); };
    const QString signUpPage = QStringLiteral("/register/verification");
    const QString resetPage = QStringLiteral("/reset/verification");
    // The first row types "ravu01" and holds the path ending in RAVU01: the form turns the
    // invitation code into capitals before it asks. The other sign-up rows leave the code empty
    // and stop at later requests.
    const std::vector<Case> cases = {
        {"sign-up, slow invitation check", "/v1/user/checkRecommendCode/RAVU01", signUpPage, signUpForm, signUp("ravu01")},
        {"sign-up, slow IP check", "/v1/user/country/checkCountryIpIsIntercept", signUpPage, signUpForm, signUp("")},
        {"sign-up, slow code send", "/v1/user/msg/doSendCode", signUpPage, signUpForm, signUp("")},
        {"sign-in, slow pre-check", "/v1/uaa/authorize/v2/loginByFaBeforeCheck", kLoginVerificationRoute,
         [] { return new LoginController(); }, signIn},
        {"sign-in, slow code send", "/v1/user/msg/doSendCode", kLoginVerificationRoute, [] { return new LoginController(); },
         signIn},
        {"reset, slow account check", "/v1/user/fa/item/do/forget/pswd", resetPage,
         [] { return new ResetPasswordController(); }, reset},
        {"reset, slow two-step check", "/v1/user/fa/getFaCheckItem", resetPage, [] { return new ResetPasswordController(); },
         reset},
        {"reset, slow code send", "/v1/user/msg/doSendCode", resetPage, [] { return new ResetPasswordController(); }, reset},
    };
    if (!Get::isRegistered<CaptchaController>())
        Get::put(new CaptchaController());
    Router& router = Router::instance();
    // The routes have empty page addresses: the test looks only at the router's current route,
    // never at a page.
    const QString formPage = QStringLiteral("/form");
    router.setRoutes({GetPage(formPage, QUrl()), GetPage(signUpPage, QUrl()), GetPage(kLoginVerificationRoute, QUrl()),
                      GetPage(resetPage, QUrl())});
    // Gives the stack a bottom entry to which popUntil() can return after each code page.
    router.push(formPage);
    ASSERT_TRUE(pumpUntil([&] { return router.currentRoute() == formPage; }));
    const auto codes = [&] { return requestsTo("/v1/user/msg/doSendCode"); };
    const char* marker = "/v1/user/checkRecommendCode/DEMO88";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests, faults and the captcha count outlive a row, and the exact counts below hold
        // only if each row starts from zero.
        sandbox().clearReceived();
        sandbox().clearHttpFaults();
        InstantCaptcha::verifies = 0;
        sandbox().injectHttpFault(c.heldPath, SandboxHttpFault::held(1));
        const std::unique_ptr<QObject> form(c.make());
        c.tap(form.get());
        ASSERT_TRUE(pumpUntil([&] { return requestsTo(c.heldPath) == 1; }));
        // Taken after the first tap's request has arrived, so whatever is recorded beyond this
        // index came from the second tap or from the marker request.
        const qsizetype before = sandbox().requests().size();
        c.tap(form.get());
        // A request of the test's own after the tap: whatever the tap sent reaches the sandbox first.
        (void)run(UserRepository::checkRecommendCode(QString::fromLatin1(marker).section('/', -1)));
        // The marker's own path is left out of the list, so anything that remains was sent by the
        // second tap.
        QStringList sent;
        for (const SandboxRecord& r : sandbox().requests().mid(before))
            if (r.path != QLatin1String(marker))
                sent << r.path;
        EXPECT_TRUE(sent.isEmpty()) << "the second tap sent " << sent.join(' ').toStdString();
        // One released request also shows that the second tap did not leave another one waiting at
        // the same path.
        EXPECT_EQ(sandbox().releaseHeld(c.heldPath), 1);
        // Waits for at least one code rather than exactly one, so a double send fails at the count
        // below with a clear message instead of running into a timeout here.
        ASSERT_TRUE(pumpUntil([&] { return router.currentRoute() == c.codePage && codes() >= 1; }));
        EXPECT_EQ(codes(), 1) << "one code";
        EXPECT_EQ(InstantCaptcha::verifies, 1) << "one captcha";

        // Back on the form, a tap sends a new code.
        router.popUntil(formPage);
        ASSERT_TRUE(pumpUntil([&] { return router.currentRoute() == formPage; }));
        // The same form object is tapped again, so whatever blocked the second tap must have been
        // lifted once the code page opened. The fault held one request only, so this round runs
        // through.
        c.tap(form.get());
        ASSERT_TRUE(pumpUntil([&] { return router.currentRoute() == c.codePage && codes() == 2; }));
        EXPECT_EQ(InstantCaptcha::verifies, 2);
        // The router is shared by all rows, so it has to be back on the form before the next one
        // starts.
        router.popUntil(formPage);
        ASSERT_TRUE(pumpUntil([&] { return router.currentRoute() == formPage; }));
    }
}

// Both accounts sign up without a sign-out in between, because signing out would drop the first
// one's saved tokens.
TEST_F(AccountFlowTest, SwitchingBetweenSavedAccounts)
{
    signUp("first@ravu.test", "Abcdefg1");
    SavedAccounts::saveCurrentUser(user());
    // Kept to show that the switch restores the same user, not merely the same name.
    const qint64 firstId = user().getUserId();
    signUp("second@ravu.test", "Abcdefg1");
    SavedAccounts::saveCurrentUser(user());
    ASSERT_EQ(SavedAccounts::read().size(), 2);

    SwitchAccountController sheet;
    // Splits the saved accounts into the one signed in and the others; the sheet does not follow
    // later changes by itself, so the test loads again after the switch.
    sheet._loadSavedAccounts();
    EXPECT_EQ(sheet.currentAccount().value("userName").toString(), "second@ravu.test");
    ASSERT_EQ(sheet.otherAccounts().size(), 1);
    // An account without a name still gets a letter for its picture.
    EXPECT_EQ(SwitchAccountController::avatarText(""), "U");

    // The index counts within otherAccounts(), which leaves out the current account, so 0 is the
    // first user here.
    sheet.switchTo(0);
    ASSERT_TRUE(pumpUntil([&] { return user().userInfo().userName() == QString("first@ravu.test"); }));
    EXPECT_EQ(user().getUserId(), firstId);
    // The success message comes after a one-second delay, which the test's clock skips.
    advance(1000);
    EXPECT_TRUE(successes().contains(LtRuntime::textByKey("add_account_success"))) << "another user: told a second later";
    EXPECT_EQ(requestsTo("/v1/uaa/authorize/token/revoke"), 0) << "a switch keeps the other session";

    sheet._loadSavedAccounts(); // the sheet is opened again after a switch
    EXPECT_EQ(sheet.currentAccount().value("userName").toString(), "first@ravu.test");
    // Removes the second account, now the only other one, so one saved entry is left: the
    // signed-in user's.
    sheet.deleteAccount(0);
    EXPECT_TRUE(sheet.otherAccounts().isEmpty());
    EXPECT_EQ(SavedAccounts::read().size(), 1);

    run(AuthorizeController::instance().logout());
    EXPECT_EQ(SavedAccounts::read().size(), 0) << "signing out drops that account's tokens";
}

} // namespace

namespace {

/// A form whose request is held while the test closes it.
struct ClosedMidRequest
{
    // Owned apart from the request, so the test can destroy the form while the coroutine started
    // on it is still waiting.
    std::unique_ptr<QObject> form;
    QCoro::Task<> request;
};

// Wraps a request of any result type so that the table can treat them alike: the result is dropped
// and only the end is noted. The task is taken by value because a reference would dangle once the
// caller's temporary is gone.
template<class T>
QCoro::Task<> ending(QCoro::Task<T> task, bool* ended)
{
    // The flag is set only on a normal end; an exception would skip it, and the test would then
    // fail at its wait.
    co_await std::move(task);
    *ended = true;
}

} // namespace

TEST_F(AccountFlowTest, AFormClosedWhileItsRequestIsHeldIsNotTouchedByTheLateAnswer)
{
    // Each row starts a request on a form and names the path at which it is held. The row's set-up
    // must not ask that path itself, since only one request is held and exactly one is expected.
    struct Case
    {
        const char* name;
        const char* heldPath;
        const char* heldAnswer; // the route's own answer when null
        std::function<ClosedMidRequest(bool* ended)> start;
        // Optional check of what the late answer did or did not cause; an empty function means
        // that getting to the end is enough.
        std::function<void()> after;
    };
    const QString demo = sandbox_accounts::kDemoEmail;
    const QString password = sandbox_accounts::kDemoPassword;
    const QString newcomer = QStringLiteral("late@ravu.test");
    const std::vector<Case> cases = {
        {"sign-up code", "/v1/user/msg/doSendCode", nullptr,
         [&](bool* ended) {
             auto* form = new RegisterController();
             form->changeLoginType(RegisterType::email);
             // Braces are evaluated left to right, so the unique_ptr owns the form before the
             // request starts, and the raw pointer still names the same object.
             return ClosedMidRequest{std::unique_ptr<QObject>(form),
                                     ending(form->handleSendCode(IpInterceptResp(), "cert", "", newcomer), ended)};
         },
         {}},
        {"sign-in pre-check", "/v1/uaa/authorize/v2/loginByFaBeforeCheck", nullptr,
         [&](bool* ended) {
             auto* form = new LoginController();
             // The form must hold the password and the account before its request starts, because
             // handleSendCode() is given only the captcha's certificate.
             run(form->setFormArguments(password, demo));
             return ClosedMidRequest{std::unique_ptr<QObject>(form), ending(form->handleSendCode("cert"), ended)};
         },
         // The closed form sends no code.
         [&] { EXPECT_EQ(requestsTo("/v1/user/msg/doSendCode"), 0); }},
        {"reset check", "/v1/user/fa/getFaCheckItem", nullptr,
         [&](bool* ended) {
             auto* form = new ResetPasswordController();
             return ClosedMidRequest{std::unique_ptr<QObject>(form), ending(form->handleSendCode(demo, "cert"), ended)};
         },
         // The closed form sends no code.
         [&] { EXPECT_EQ(requestsTo("/v1/user/msg/doSendCode"), 0); }},
        // A result without its id: the form's own check is read for one.
        {"reset codes", "/v1/user/fa/getFaResult", R"({"code":0,"msg":"success","data":{"faResultId":""}})",
         [&](bool* ended) {
             // A separate controller fetches the check and sends the code, so the verification
             // form's first request to getFaResult is the held one.
             ResetPasswordController reset;
             const QVariantMap sent = run(reset.handleSendCode(demo, "cert"));
             auto* form = new ResetPasswordVerificationController();
             form->setArguments({{"userName", demo}, {"faCheckItem", sent.value("faCheckItemResp")}});
             pumpUntil([&] { return form->isBindEmail(); });
             return ClosedMidRequest{std::unique_ptr<QObject>(form),
                                     ending(form->handleFaVerify(sandbox_accounts::kFixedCode, "", ""), ended)};
         },
         {}},
        {"sign-up password", "/v1/uaa/authorize/passwd/publicKey", nullptr,
         [&](bool* ended) {
             // This controller and the next live only inside the set-up, so the password step must
             // get the name and the code through its arguments.
             RegisterController form;
             form.changeLoginType(RegisterType::email);
             const QVariantMap args = run(form.handleSendCode(IpInterceptResp(), "cert", "", newcomer));
             RegisterVerificationController code;
             code.setArguments(args);
             auto* step = new RavuRegisterPasswordController();
             step->setArguments({{"registerReq", QVariant::fromValue(*code.setDynamicCode(sandbox_accounts::kFixedCode))}});
             return ClosedMidRequest{std::unique_ptr<QObject>(step), ending(step->handleRegister("Abcdefg1", {}), ended)};
         },
         // The account asked for is the one made.
         [&] { EXPECT_EQ(sandbox().requests("/v1/user/reg").value(0).json().toObject().value("userName").toString(), newcomer); }},
        {"two-step sign-in", "/v1/user/fa/getFaResult", nullptr,
         [&](bool* ended) {
             // Signs out first, so that the login seen afterwards can only come from the held
             // sign-in and not from an earlier row.
             run(AuthorizeController::instance().logout());
             LoginController login;
             const QVariantMap road = passwordRoad(login, demo, password);
             auto* form = new LoginVerificationController();
             openVerification(*form, road, demo, password);
             return ClosedMidRequest{std::unique_ptr<QObject>(form),
                                     ending(form->handleLogin(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode), ended)};
         },
         // The codes were taken: the sign-in goes on without its page.
         [&] {
             EXPECT_TRUE(user().isLogin());
             EXPECT_EQ(LoginHistoryUtil::getAccountLoginHistory().first().value("account"), demo);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox().clearReceived();
        sandbox().clearHttpFaults();
        // No case's set-up asks its held path: the hold is the closed form's request.
        SandboxHttpFault held = SandboxHttpFault::held(1);
        // A row with an answer of its own replaces the route's reply with status 200 and that
        // body; otherwise the route answers as usual once released.
        if (c.heldAnswer) {
            held.status = 200;
            held.body = QByteArray(c.heldAnswer);
        }
        sandbox().injectHttpFault(c.heldPath, held);
        // Declared before pending, so it outlives the coroutine's handle, which writes through a
        // pointer to it.
        bool ended = false;
        ClosedMidRequest pending = c.start(&ended);
        ASSERT_TRUE(pumpUntil([&] { return requestsTo(c.heldPath) == 1; }));
        // The order is the point of the test: the request has arrived, the form is destroyed, and
        // only then is the answer let go. The coroutine therefore resumes without its form.
        pending.form.reset();
        EXPECT_EQ(sandbox().releaseHeld(c.heldPath), 1);
        // The coroutine has to run to its end even though its form is gone; a crash or an endless
        // wait shows here.
        ASSERT_TRUE(pumpUntil([&] { return ended; }));
        if (c.after)
            c.after();
    }
}

TEST_F(AccountFlowTest, ARecipientIdSentAsAFractionIsNoRecipient)
{
    // An internal transfer goes to the id this answers: a malformed one must not become user "0".
    const struct
    {
        // The rows give a whole number, a digit string, a fraction and a boolean: 7 and "8" come
        // back as "7" and "8", while 1.5 and true give an empty string, which names no user.
        QJsonValue id;
        const char* expected;
    } cases[] = {{QJsonValue(7), "7"}, {QJsonValue("8"), "8"}, {QJsonValue(1.5), ""}, {QJsonValue(true), ""}};
    for (const auto& c : cases) {
        // The route is set anew for each row. The handler holds its own copy of the id, so it does
        // not depend on the loop variable.
        sandbox().addRoute("GET", "/v1/user/check/checkUserInfo",
                           [id = c.id](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"userId", id}}); });
        EXPECT_EQ(run(UserRepository::checkUserExist(QStringLiteral("someone"))), QString::fromLatin1(c.expected));
    }
}

// Each sign-in road against the in-process sandbox: captcha outcomes, the password road to the
// two-step page, code countdowns on virtual time, sign-up, password reset and account switching,
// and the failures that must leave nobody signed in or send nothing.
#include "features/account/login/saved_accounts.h"
#include "common/constant/router_name.h"
#include "common/network/network_fixture_test.h"
#include "common/service/init_service.h"
#include "common/utils/login_history_util.h"
#include "features/account/account_setup.h"
#include "l10n/lt_runtime.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/captcha_controller.h"
#include "features/account/controller/login_controller.h"
#include "features/account/controller/login_verification_controller.h"
#include "features/account/controller/phone_merge_controller.h"
#include "features/account/controller/register_controller.h"
#include "features/account/controller/reset_password_controller.h"
#include "features/account/controller/security_verification_controller.h"
#include "features/account/security/user_fa_repository.h"
#include "features/account/service/passkey_service.h"
#include "platform/vendors/passkey/passkey_authenticator.h"
#include "platform/vendors/analytics/analytics_sdk.h"
#include "common/service/analytics_service.h"
#include "platform/vendors/recording/recording_vendor.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include "platform/vendors/captcha/captcha_plugin.h"
#include "platform/vendors/third_party_sign_in/third_party_sign_in.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "tests/support/demo_session.h"
#include "tests/support/snack_texts.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

/// Answers every challenge at once with `output` (the sandbox refuses "reject").
class InstantCaptcha : public CaptchaPlugin
{
public:
    static inline QString output = QStringLiteral("solved");
    static inline int verifies = 0;
    void verify() override
    {
        ++verifies;
        const QVariantMap result{{"lot_number", "lot-1"}, {"captcha_output", output}};
        if (onResult)
            onResult({{"status", "1"}, {"result", result}});
    }
    void close() override {}
    void configurationChanged(const QVariantMap&) override {}
};

class AccountFlowTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        Preferences::resetForTest();
        InitService::resetForTest();
        InstantCaptcha::output = QStringLiteral("solved");
        InstantCaptcha::verifies = 0;
        CaptchaPlugin::setFactory([](const CaptchaConfig&) { return std::make_unique<InstantCaptcha>(); });
        Get::put<AuthorizeApi>(new ApiAuthorizeApi(), {}, true);
        Get::put(new UserService(), {}, true);
    }
    void TearDown() override
    {
        CaptchaPlugin::setFactory({});
        Router::instance().reset();
        InitService::resetForTest();
        NetworkTest::TearDown();
        Preferences::resetForTest();
    }

    UserService& user() { return *Get::find<UserService>(); }

    /// Runs the event loop until the task ends (the sandbox answers on real time).
    template<class T>
    T run(QCoro::Task<T>&& task)
    {
        return await(std::move(task));
    }

    QStringList successes()
    {
        advance(SnackBarState::debounceMs);
        return snack_test::shown(SnackBarKind::success);
    }

    int requestsTo(const QString& path) { return sandbox().requests(path).size(); }

    /// The password road up to its result (pre-check and first code).
    QVariantMap passwordRoad(LoginController& login, const QString& account, const QString& password)
    {
        run(login.setFormArguments(password, account));
        return run(login.handleSendCode(QStringLiteral("cert")));
    }

    /// A verification page controller fed as the form feeds it.
    void openVerification(LoginVerificationController& verify, const QVariantMap& road, const QString& account,
                          const QString& password)
    {
        verify.setArguments({{"faCheckItem", road.value("loginFaCheck")},
                             {"userName", account},
                             {"password", password},
                             {"countryCode", ""},
                             {"passToken", "cert"},
                             {"plainEmail", account},
                             {"plainMobile", ""},
                             {"isFromThirdLogin", false}});
        pumpUntil([&] { return verify.isBindEmail(); });
    }

    bool pumpUntil(const std::function<bool()>& predicate) { return waitFor(predicate, 5000); }

    void signUp(const QString& email, const QString& password)
    {
        RegisterController form;
        form.changeLoginType(RegisterType::email);
        const QVariantMap args = run(form.handleSendCode(IpInterceptResp(), "cert", "", email));
        ASSERT_FALSE(args.isEmpty());
        RegisterVerificationController code;
        code.setArguments(args);
        ASSERT_TRUE(run(code.checkVerificationCode(sandbox_accounts::kFixedCode)));
        RavuRegisterPasswordController step;
        step.setArguments({{"registerReq", QVariant::fromValue(*code.setDynamicCode(sandbox_accounts::kFixedCode))}});
        ASSERT_TRUE(run(step.handleRegister(password, {})).has_value());
    }
};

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
    EXPECT_EQ(errors.last(), "MaxRetryError");
    EXPECT_EQ(lastCount, 10);
    EXPECT_FALSE(captcha.hasInstance());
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
    static inline ChannelCaptcha* last = nullptr;
    static inline QVariantMap configured;
    ChannelCaptcha() { last = this; }
    ~ChannelCaptcha() override { last = last == this ? nullptr : last; }
    void configurationChanged(const QVariantMap& c) override { configured = c; }
};

TEST_F(AccountFlowTest, TheCaptchaPassesItsChannelsCallsToTheChallenge)
{
    CaptchaPlugin::setFactory([](const CaptchaConfig&) { return std::make_unique<ChannelCaptcha>(); });
    CaptchaController captcha;
    QVariantMap passed;
    run(captcha.verify([&](const QVariantMap& r) { passed = r; }, {}, true));
    ASSERT_TRUE(pumpUntil([&] { return !passed.isEmpty(); }));
    ASSERT_NE(ChannelCaptcha::last, nullptr);
    ASSERT_TRUE(ChannelCaptcha::last->onChannelCall);
    ChannelCaptcha::last->onChannelCall({{"theme", "dark"}});
    EXPECT_EQ(ChannelCaptcha::configured.value("theme").toString(), "dark");
    captcha.close();
    CaptchaPlugin::setFactory([](const CaptchaConfig&) { return std::make_unique<InstantCaptcha>(); });
}

TEST_F(AccountFlowTest, PasswordRoadThenTwoStepSignsIn)
{
    LoginController login;
    const QVariantMap road = passwordRoad(login, sandbox_accounts::kDemoEmail, sandbox_accounts::kDemoPassword);
    ASSERT_FALSE(road.isEmpty());
    const FaCheckItemResp check = road.value("loginFaCheck").value<FaCheckItemResp>();
    ASSERT_TRUE(check.faItems.has_value());
    EXPECT_EQ(check.faItems->size(), 2) << "e-mail and authenticator";
    const auto sends = sandbox().requests("/v1/user/msg/doSendCode");
    ASSERT_EQ(sends.size(), 1);
    EXPECT_EQ(sends.first().query.queryItemValue("codeType"), "USER_2001");
    EXPECT_EQ(sends.first().json().toObject().value("msgType").toInt(), 2);
    const QJsonObject precheck = sandbox().requests("/v1/uaa/authorize/v2/loginByFaBeforeCheck").first().json().toObject();
    EXPECT_NE(precheck.value("loginPwd").toString(), sandbox_accounts::kDemoPassword) << "never in clear";
    EXPECT_FALSE(precheck.value("loginPwd").toString().isEmpty());

    LoginVerificationController verify;
    openVerification(verify, road, sandbox_accounts::kDemoEmail, sandbox_accounts::kDemoPassword);
    EXPECT_TRUE(verify.isBindGoogle());
    EXPECT_FALSE(verify.isBindMobile());
    EXPECT_EQ(verify.emailSendLabel(), "60s");
    advance(1000);
    EXPECT_EQ(verify.emailCountdownSeconds(), 59);
    advance(60000);
    EXPECT_TRUE(verify.emailResentEnabled());
    EXPECT_FALSE(verify.emailCounting());

    verify.validateAllFields("12345", "", "123456");
    EXPECT_FALSE(verify.isEnable());
    verify.validateAllFields("123456", "", "123456");
    EXPECT_TRUE(verify.isEnable());

    const auto token = run(verify.handleLogin(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode));
    ASSERT_TRUE(token.has_value());
    EXPECT_TRUE(user().isLogin());
    EXPECT_EQ(user().userInfo().userName(), sandbox_accounts::kDemoEmail);
    EXPECT_EQ(requestsTo("/v1/invest/account/open"), 1);
    EXPECT_EQ(LoginHistoryUtil::getAccountLoginHistory().first().value("account"), sandbox_accounts::kDemoEmail);
}

// The check's items land by kind, the last of a kind winning; only the first e-mail or SMS item
// in order starts its countdown (that is the code the pre-check sent).
TEST_F(AccountFlowTest, TheCheckItemsLandByKind)
{
    const auto item = [](int type, int priority) { return QJsonObject{{"validateItemType", type}, {"priority", priority}}; };
    const struct { const char* name; QJsonArray items; std::optional<int> email, mobile, google; bool smsCounts, emailCounts; } cases[] = {
        {"SMS, e-mail, SMS", {item(1, 1), item(0, 2), item(1, 3)}, 2, 3, std::nullopt, true, false},
        {"authenticator, e-mail", {item(2, 1), item(0, 2)}, 2, std::nullopt, 1, false, true},
        {"authenticator only", {item(2, 1)}, std::nullopt, std::nullopt, 1, false, false},
    };
    const auto priorityOf = [](const std::optional<FaItems>& i) { return i ? i->priority : std::nullopt; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoginVerificationController verify;
        verify.setArguments({{"faCheckItem", QVariant::fromValue(FaCheckItemResp::fromJson({{"faCheckId", "c"}, {"faItems", c.items}}))},
                             {"userName", "a@x.io"}});
        ASSERT_TRUE(pumpUntil([&] { return verify.isBindGoogle() || verify.isBindEmail() || verify.isBindMobile(); }));
        EXPECT_EQ(priorityOf(verify.emailItem()), c.email);
        EXPECT_EQ(priorityOf(verify.mobileItem()), c.mobile);
        EXPECT_EQ(priorityOf(verify.googleItem()), c.google);
        EXPECT_EQ(verify.mobileCounting(), c.smsCounts);
        EXPECT_EQ(verify.emailCounting(), c.emailCounts);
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
    EXPECT_TRUE(passwordRoad(login, sandbox_accounts::kDemoEmail, "Wrong1234").isEmpty());
    EXPECT_EQ(requestsTo("/v1/user/msg/doSendCode"), 0);

    const QVariantMap road = passwordRoad(login, sandbox_accounts::kDemoEmail, sandbox_accounts::kDemoPassword);
    LoginVerificationController verify;
    openVerification(verify, road, sandbox_accounts::kDemoEmail, sandbox_accounts::kDemoPassword);
    EXPECT_FALSE(run(verify.handleLogin("000000", "", sandbox_accounts::kFixedCode)).has_value());
    EXPECT_FALSE(user().isLogin());
}

TEST_F(AccountFlowTest, APasswordThatCannotBeEncryptedIsNeverSent)
{
    sandbox().addRoute("POST", "/v1/uaa/authorize/passwd/publicKey", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"publicKey", "not-a-key"}, {"passwdId", "pk"}});
    });
    LoginController login;
    EXPECT_TRUE(passwordRoad(login, sandbox_accounts::kDemoEmail, sandbox_accounts::kDemoPassword).isEmpty());
    EXPECT_EQ(requestsTo("/v1/uaa/authorize/v2/loginByFaBeforeCheck"), 0);
    EXPECT_FALSE(shownErrors().isEmpty());

    RavuRegisterPasswordController step;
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
    sandbox().addRoute("GET", "/v1/user/checkRecommendCode/*", [&](const SandboxRequest&) { return SandboxReply::ok(answer); });
    const struct { QJsonValue data; int result; } codes[] = {
        {true, 1}, {false, 0}, {QJsonValue(), 0}, {QJsonObject{{"exists", true}}, 0}};
    for (const auto& c : codes) {
        answer = c.data;
        EXPECT_EQ(run(UserRepository::checkRecommendCode("ABC")), c.result) << int(c.data.type());
    }
    sandbox().injectHttpFault("/v1/user/checkRecommendCode/ABC", SandboxHttpFault::withStatus(500));
    EXPECT_EQ(run(UserRepository::checkRecommendCode("ABC")), -1);

    // No countries is a list without entries, not a failure.
    sandbox().addRoute("GET", "/v1/user/country/countryInfos", [](const SandboxRequest&) { return SandboxReply::ok(); });
    EXPECT_TRUE(run(UserRepository::listCountries(false)).has_value());

    // Revoking and closing count any successful answer, also a false one; closing without a proof sends {}.
    sandbox().addRoute("GET", "/v1/uaa/authorize/token/revoke", [](const SandboxRequest&) { return SandboxReply::ok(false); });
    EXPECT_TRUE(run(UserRepository::revokeToken("token-1")));
    EXPECT_EQ(sandboxHeader(sandbox().requests("/v1/uaa/authorize/token/revoke").last().headers, "Authorization"), "token-1");
    sandbox().addRoute("DELETE", "/v1/user/close", [](const SandboxRequest&) { return SandboxReply::ok(false); });
    EXPECT_TRUE(run(UserRepository::closeUser()));
    EXPECT_EQ(sandbox().requests("/v1/user/close").last().body, "{}");
}

TEST_F(AccountFlowTest, SignUpThenResetThePasswordAndSignInWithTheNewOne)
{
    signUp("new.user@ravu.test", "Abcdefg1");
    EXPECT_TRUE(user().isLogin());
    const QJsonObject reg = sandbox().requests("/v1/user/reg").first().json().toObject();
    EXPECT_EQ(reg.value("dynamicCode").toString(), sandbox_accounts::kFixedCode);
    EXPECT_NE(reg.value("loginPwd").toString(), "Abcdefg1");
    run(AuthorizeController::instance().logout());
    EXPECT_FALSE(user().isLogin());
    EXPECT_EQ(requestsTo("/v1/uaa/authorize/token/revoke"), 1);

    ResetPasswordController reset;
    const QVariantMap sent = run(reset.handleSendCode("new.user@ravu.test", "cert"));
    ASSERT_FALSE(sent.isEmpty());
    ResetPasswordVerificationController verify;
    verify.setArguments({{"userName", "new.user@ravu.test"}, {"passToken", "cert"}, {"faCheckItem", sent.value("faCheckItemResp")}});
    pumpUntil([&] { return verify.isBindEmail(); });
    EXPECT_TRUE(verify.emailCounting());
    const auto resultId = run(verify.handleFaVerify(sandbox_accounts::kFixedCode, "", ""));
    ASSERT_TRUE(resultId.has_value());
    ResetPasswordConfirmController confirm;
    confirm.setArguments({{"faResultId", *resultId}});
    EXPECT_FALSE(confirm.validate("Abcdefg2", "Abcdefg3"));
    EXPECT_TRUE(confirm.validate("Abcdefg2", "Abcdefg2"));
    EXPECT_TRUE(run(confirm.resetPassword("Abcdefg2")));

    LoginController login;
    EXPECT_TRUE(passwordRoad(login, "new.user@ravu.test", "Abcdefg1").isEmpty());
    EXPECT_FALSE(passwordRoad(login, "new.user@ravu.test", "Abcdefg2").isEmpty());
}

TEST_F(AccountFlowTest, AResetActsOnTheTypedAccountOnlyWhoeverIsSignedIn)
{
    ScopedLocale locale; // the back end's error code is shown in the app's language
    ASSERT_TRUE(demo_session::signIn());

    // An unknown address stops at the first request with the back end's "account not found".
    ResetPasswordController reset;
    run(reset._next(QStringLiteral("nobody@ravu.test")));
    EXPECT_TRUE(shownErrors().contains("Account does not exist")) << shownErrors().join('|').toStdString();
    EXPECT_EQ(InstantCaptcha::verifies, 0);
    EXPECT_EQ(requestsTo("/v1/user/fa/getFaCheckItem"), 0);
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
    EXPECT_EQ(requestsTo("/v1/user/msg/doSendCode"), 1);
    ResetPasswordVerificationController verify;
    verify.setArguments({{"userName", "other@ravu.test"}, {"passToken", "cert"}});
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
    EXPECT_TRUE(run(reset.handleSendCode(QStringLiteral("nobody@ravu.test"), "cert")).isEmpty());
    EXPECT_EQ(requestsTo("/v1/user/msg/doSendCode"), 0) << "the code went to the signed-in account";
    run(reset.handleSendCode(sandbox_accounts::kDemoEmail, "cert"));
    EXPECT_EQ(requestsTo("/v1/user/msg/doSendCode"), 1) << "the typed account's own masked name passes";
    run(reset.forgotPassword(sandbox_accounts::kDemoEmail));
    run(UserFaRepository::shared().resetPassword("sealed", "pw-1", "fa-result-1", [](const ApiException&) { return true; }));

    for (const char* path : {"/v1/user/fa/item/do/forget/pswd", "/v1/user/fa/getFaCheckItem", "/v1/user/msg/doSendCode",
                             "/v1/user/fa/item/resetPasswd"}) {
        SCOPED_TRACE(path);
        const auto sent = sandbox().requests(path);
        EXPECT_FALSE(sent.isEmpty());
        for (const auto& r : sent) {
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
    advance(61000);
    ASSERT_TRUE(verify.emailResentEnabled());

    sandbox().injectHttpFault("/v1/user/msg/doSendCode", SandboxHttpFault::withStatus(500, 1));
    verify.sendCodeAgain(false);
    pumpUntil([&] { return requestsTo("/v1/user/msg/doSendCode") == 2; });
    EXPECT_FALSE(successes().contains(LtRuntime::textByKey("tips_verification_code_sent")));
    EXPECT_FALSE(verify.emailCounting()) << "no countdown after a failed send";

    verify.sendCodeAgain(false);
    pumpUntil([&] { return verify.emailCounting(); });
    EXPECT_TRUE(successes().contains(LtRuntime::textByKey("tips_verification_code_sent")));
    EXPECT_EQ(sandbox().requests("/v1/user/msg/doSendCode").last().query.queryItemValue("codeType"), "102");
}

// A second tap on a form's Next while the first is on its way (its checks or its code send held)
// opens no second captcha and sends no second code; once the code page opened and closed, a tap
// sends a new code.
TEST_F(AccountFlowTest, ASecondTapOnAFormsNextWhileTheFirstIsPendingSendsNothing)
{
    struct Case
    {
        const char* name;
        const char* heldPath;
        QString codePage;
        std::function<QObject*()> make;
        std::function<void(QObject*)> tap;
    };
    const QString newcomer = QStringLiteral("next.tap@ravu.test");
    const QString demo = sandbox_accounts::kDemoEmail;
    const auto signUp = [newcomer](const char* referral) {
        return [newcomer, referral](QObject* o) { static_cast<RegisterController*>(o)->handleRegister(newcomer, referral); };
    };
    const auto signUpForm = [newcomer]() -> QObject* {
        auto* form = new RegisterController();
        form->setAgreed(true, newcomer);
        return form;
    };
    const auto signIn = [demo](QObject* o) {
        static_cast<LoginController*>(o)->submit(demo, sandbox_accounts::kDemoPassword, true);
    };
    const auto reset = [demo](QObject* o) { static_cast<ResetPasswordController*>(o)->next(demo); };
    const QString signUpPage = QStringLiteral("/register/verification");
    const QString resetPage = QStringLiteral("/reset/verification");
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
    const QString formPage = QStringLiteral("/form");
    router.setRoutes({GetPage(formPage, QUrl()), GetPage(signUpPage, QUrl()), GetPage(kLoginVerificationRoute, QUrl()),
                      GetPage(resetPage, QUrl())});
    router.push(formPage);
    ASSERT_TRUE(pumpUntil([&] { return router.currentRoute() == formPage; }));
    const auto codes = [&] { return requestsTo("/v1/user/msg/doSendCode"); };
    const char* marker = "/v1/user/checkRecommendCode/DEMO88";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox().clearReceived();
        sandbox().clearHttpFaults();
        InstantCaptcha::verifies = 0;
        sandbox().injectHttpFault(c.heldPath, SandboxHttpFault::held(1));
        const std::unique_ptr<QObject> form(c.make());
        c.tap(form.get());
        ASSERT_TRUE(pumpUntil([&] { return requestsTo(c.heldPath) == 1; }));
        const qsizetype before = sandbox().requests().size();
        c.tap(form.get());
        // A request of the test's own after the tap: whatever the tap sent reaches the sandbox first.
        (void)run(UserRepository::checkRecommendCode(QString::fromLatin1(marker).section('/', -1)));
        QStringList sent;
        for (const SandboxRecord& r : sandbox().requests().mid(before))
            if (r.path != QLatin1String(marker))
                sent << r.path;
        EXPECT_TRUE(sent.isEmpty()) << "the second tap sent " << sent.join(' ').toStdString();
        EXPECT_EQ(sandbox().releaseHeld(c.heldPath), 1);
        ASSERT_TRUE(pumpUntil([&] { return router.currentRoute() == c.codePage && codes() >= 1; }));
        EXPECT_EQ(codes(), 1) << "one code";
        EXPECT_EQ(InstantCaptcha::verifies, 1) << "one captcha";

        // Back on the form, a tap sends a new code.
        router.popUntil(formPage);
        ASSERT_TRUE(pumpUntil([&] { return router.currentRoute() == formPage; }));
        c.tap(form.get());
        ASSERT_TRUE(pumpUntil([&] { return router.currentRoute() == c.codePage && codes() == 2; }));
        EXPECT_EQ(InstantCaptcha::verifies, 2);
        router.popUntil(formPage);
        ASSERT_TRUE(pumpUntil([&] { return router.currentRoute() == formPage; }));
    }
}

TEST_F(AccountFlowTest, SwitchingBetweenSavedAccounts)
{
    signUp("first@ravu.test", "Abcdefg1");
    SavedAccounts::saveCurrentUser(user());
    const qint64 firstId = user().getUserId();
    signUp("second@ravu.test", "Abcdefg1");
    SavedAccounts::saveCurrentUser(user());
    ASSERT_EQ(SavedAccounts::read().size(), 2);

    SwitchAccountController sheet;
    sheet._loadSavedAccounts();
    EXPECT_EQ(sheet.currentAccount().value("userName").toString(), "second@ravu.test");
    ASSERT_EQ(sheet.otherAccounts().size(), 1);
    EXPECT_EQ(SwitchAccountController::avatarText(""), "U");

    sheet.switchTo(0);
    ASSERT_TRUE(pumpUntil([&] { return user().userInfo().userName() == QString("first@ravu.test"); }));
    EXPECT_EQ(user().getUserId(), firstId);
    advance(1000);
    EXPECT_TRUE(successes().contains(LtRuntime::textByKey("add_account_success"))) << "another user: told a second later";
    EXPECT_EQ(requestsTo("/v1/uaa/authorize/token/revoke"), 0) << "a switch keeps the other session";

    sheet._loadSavedAccounts(); // the sheet is opened again after a switch
    EXPECT_EQ(sheet.currentAccount().value("userName").toString(), "first@ravu.test");
    sheet.deleteAccount(0);
    EXPECT_TRUE(sheet.otherAccounts().isEmpty());
    EXPECT_EQ(SavedAccounts::read().size(), 1);

    run(AuthorizeController::instance().logout());
    EXPECT_EQ(SavedAccounts::read().size(), 0) << "signing out drops that account's tokens";
}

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
        QObject::connect(&login, &LoginController::accountTextRequested, [&](const QString& t) { filled << t; });
        ASSERT_TRUE(login.isNextEnabled()) << "an untouched form starts enabled";
        login.setArguments({{"isFromPasskey", true}, {"passkeyUserName", QString::fromLatin1(c.name)}});
        EXPECT_EQ(filled, QStringList{QString::fromLatin1(c.name)}) << c.name;
        EXPECT_EQ(login.loginType(), QString::fromLatin1(c.loginType)) << c.name;
        EXPECT_FALSE(login.isNextEnabled()) << c.name << ": the account is there, the password is not";
    }
}

TEST_F(AccountFlowTest, UnsupportedPasskeysAndProviders)
{
    LoginController login;
    login.handlePasskeyLogin();
    ScopedVirtualClock::pumpEvents();
    EXPECT_TRUE(shownErrors().contains(LtRuntime::textByKey("device_not_support_passkey")));
    advance(5000);
    login._handleGoogleSignIn();
    ScopedVirtualClock::pumpEvents();
    EXPECT_TRUE(shownErrors().contains(LtRuntime::textByKey("google_login_failed")))
        << "Google is offered everywhere; a device without it fails at the sheet";
    EXPECT_TRUE(login.isLoading()) << "the buttons stay busy for 2 seconds after a provider attempt";
    advance(2000);
    EXPECT_FALSE(login.isLoading());
    EXPECT_EQ(requestsTo("/v1/uaa/webauthn/login/begin"), 0);
    EXPECT_EQ(requestsTo("/v1/uaa/authorize/third-login"), 0);

    advance(5000);
    EXPECT_FALSE(run(PasskeyService::instance().registerPasskey("demo@ravu.test")));
    EXPECT_TRUE(shownErrors().contains(LtRuntime::textByKey("device_not_support_passkey_general")));

    // A provider account without an account here is sent to sign-up.
    const QVariantMap result = run(form_sign_in::signInWithProviderToken(std::make_shared<bool>(true), "google:nobody@ravu.test", 1));
    EXPECT_TRUE(result.value("success").toBool());
}

// A provider answer whose e-mail or phone numbers are not base64 of UTF-8 text is malformed: told
// as a failed request, and nothing opens.
TEST_F(AccountFlowTest, AMalformedProviderAnswerIsAFailedRequest)
{
    QJsonObject answer;
    sandbox().addRoute("POST", "/v1/uaa/authorize/third-login", [&](const SandboxRequest&) { return SandboxReply::ok(answer); });
    const QString phones = QString::fromLatin1(QByteArray(R"(["65-8123"])").toBase64());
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
            EXPECT_EQ(result.value("msg").toString(), LtRuntime::textByKey("request_failed"));
        }
    }
}

/// A device whose Google sheet answers with `token`.
class GoogleSheet : public ThirdPartySignIn
{
public:
    bool isGoogleSupported() override { return true; }
    QCoro::Task<std::optional<QString>> appleIdentityToken(QString) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> googleIdToken() override { co_return token; }
    QString token;
};

// The sign-in and sign-up forms take a Google sign-in the same way: a sheet closed without an account
// sends nothing, and an answer that leads nowhere is told as a failed sign-in.
TEST_F(AccountFlowTest, BothFormsTakeAGoogleSignInAlike)
{
    GoogleSheet sheet;
    ScopedVendor<ThirdPartySignIn> use(sheet);
    sandbox().addRoute("POST", "/v1/uaa/authorize/third-login", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"oauthStep", 3}, {"email", QString::fromLatin1(QByteArray("a@ravu.test").toBase64())}});
    });
    LoginController login;
    RegisterController signUp;
    struct Form
    {
        const char* name;
        std::function<void()> tapGoogle;
        std::function<bool()> busy;
    };
    const Form forms[] = {{"sign-in", [&] { login._handleGoogleSignIn(); }, [&] { return login.isLoading(); }},
                          {"sign-up", [&] { signUp._handleGoogleSignIn(); }, [&] { return signUp.isBusy(); }}};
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
        const int sent = requestsTo("/v1/uaa/authorize/third-login");
        sheet.token = QString();
        form.tapGoogle();
        ScopedVirtualClock::pumpEvents();
        advance(2000);
        ASSERT_FALSE(form.busy());
        EXPECT_EQ(requestsTo("/v1/uaa/authorize/third-login"), sent) << "no account chosen, nothing sent";
        EXPECT_FALSE(toldFailed());

        sheet.token = QStringLiteral("google:a@ravu.test");
        form.tapGoogle();
        ASSERT_TRUE(pumpUntil([&] { return sandbox().answered("/v1/uaa/authorize/third-login") == sent + 1; }));
        ASSERT_TRUE(pumpUntil(toldFailed));
        advance(2000);
    }
}

// The funnel counts each provider tap of the form it was made on, once per attempt.
TEST_F(AccountFlowTest, ProviderTapsAreCountedByTheirForm)
{
    GoogleSheet sheet;
    ScopedVendor<ThirdPartySignIn> use(sheet);
    RecordingAnalyticsSdk analytics;
    ScopedVendor<AnalyticsSdk> useAnalytics(analytics);
    AnalyticsService::instance().resetForTest();
    const auto count = [&](const QString& name) {
        int n = 0;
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
        advance(2000);
        ScopedVirtualClock::pumpEvents();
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
        lastRpId = request.rpId;
        throw PasskeyError(PasskeyError::Kind::cancelled, "user_cancelled", "The user cancelled");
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
    advance(SnackBarState::debounceMs);
    const auto last = SnackBarState::instance().history().last();
    EXPECT_EQ(last.kind, SnackBarKind::warn);
    EXPECT_EQ(last.text, LtRuntime::textByKey("passkey_verification_canceled"));
    EXPECT_FALSE(user().isLogin());
}

/// A device that signs the challenge.
class SigningAuthenticator : public PasskeyAuthenticator
{
public:
    QCoro::Task<bool> isSupported() override { co_return true; }
    QCoro::Task<PasskeyAssertionResponse> authenticate(PasskeyAssertionRequest) override
    {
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
    QString credential;
    sandbox().addRoute("POST", "/v1/uaa/webauthn/login/finish", [&credential](const SandboxRequest& r) {
        credential = r.json().toObject().value("credential").toString();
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
    sandbox().injectHttpFault("/v1/user/getUserInfo", SandboxHttpFault::withStatus(500));

    struct Road
    {
        const char* name;
        std::function<bool()> signIn;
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
             SigningAuthenticator device;
             ScopedVendor<PasskeyAuthenticator> scoped(device);
             return run(PasskeyService::instance().loginWithPasskey("demo@ravu.test"));
         },
         true},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        run(AuthorizeController::instance().logout(true));
        QList<bool> events;
        Subscription sub = AuthorizeController::instance().loginObserver().listen([&](const LoginEvent& e) { events.push_back(e.loggedIn); });
        AuthorizeController::instance().setLoginJumpPage(LoginJumpPage{"/webView", std::nullopt, "/"});

        EXPECT_TRUE(r.signIn()) << "the road ends as a sign-in";
        ScopedVirtualClock::pumpEvents();
        EXPECT_TRUE(user().isLogin()) << "the user service holds the token";
        EXPECT_TRUE(user().userInfo().isEmpty());
        EXPECT_TRUE(AuthorizeController::instance().getAuthorizeToken().has_value()) << "the token is kept";
        EXPECT_EQ(events, QList<bool>({false})) << "no profile, so the event says false";
        EXPECT_EQ(AuthorizeController::instance().loginJumpPage().has_value(), !r.takesDestination);
    }
    EXPECT_EQ(requestsTo("/v1/invest/account/open"), 1) << "the two-step road goes on";
    EXPECT_EQ(LoginHistoryUtil::getAccountLoginHistory().first().value("account"), sandbox_accounts::kDemoEmail);
}

TEST_F(AccountFlowTest, TheProviderTwoStepTokenRequestKeepsItsKeyOrder)
{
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
    login.handlePasskeyLogin();
    ASSERT_TRUE(pumpUntil([&] { return sandbox().answered("/v1/uaa/webauthn/login/begin") == 2; }))
        << "the pre-check, then the options";
    ASSERT_TRUE(pumpUntil([&] { return !shownErrors().isEmpty(); }));
    EXPECT_EQ(shownErrors(), QStringList{LtRuntime::textByKey("passkey_login_failed")});
    advance(2000);
    EXPECT_FALSE(login.isLoading());
    EXPECT_FALSE(user().isLogin());
}

} // namespace

namespace {

/// A form whose request is held while the test closes it.
struct ClosedMidRequest
{
    std::unique_ptr<QObject> form;
    QCoro::Task<> request;
};

template<class T>
QCoro::Task<> ending(QCoro::Task<T> task, bool* ended)
{
    co_await std::move(task);
    *ended = true;
}

} // namespace

TEST_F(AccountFlowTest, AFormClosedWhileItsRequestIsHeldIsNotTouchedByTheLateAnswer)
{
    struct Case
    {
        const char* name;
        const char* heldPath;
        const char* heldAnswer; // the route's own answer when null
        std::function<ClosedMidRequest(bool* ended)> start;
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
             return ClosedMidRequest{std::unique_ptr<QObject>(form),
                                     ending(form->handleSendCode(IpInterceptResp(), "cert", "", newcomer), ended)};
         },
         {}},
        {"sign-in pre-check", "/v1/uaa/authorize/v2/loginByFaBeforeCheck", nullptr,
         [&](bool* ended) {
             auto* form = new LoginController();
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
        if (c.heldAnswer) {
            held.status = 200;
            held.body = QByteArray(c.heldAnswer);
        }
        sandbox().injectHttpFault(c.heldPath, held);
        bool ended = false;
        ClosedMidRequest pending = c.start(&ended);
        ASSERT_TRUE(pumpUntil([&] { return requestsTo(c.heldPath) == 1; }));
        pending.form.reset();
        EXPECT_EQ(sandbox().releaseHeld(c.heldPath), 1);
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
        QJsonValue id;
        const char* expected;
    } cases[] = {{QJsonValue(7), "7"}, {QJsonValue("8"), "8"}, {QJsonValue(1.5), ""}, {QJsonValue(true), ""}};
    for (const auto& c : cases) {
        sandbox().addRoute("GET", "/v1/user/check/checkUserInfo",
                           [id = c.id](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"userId", id}}); });
        EXPECT_EQ(run(UserRepository::checkUserExist(QStringLiteral("someone"))), QString::fromLatin1(c.expected));
    }
}

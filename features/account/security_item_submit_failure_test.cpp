// The taps that bind, replace or reset a security item, close the account or send a code, against the
// sandbox: each failure the server answers (5xx, a dropped connection, a refusal, an unreadable answer)
// is said once, reads as no success and leaves the form usable; a second tap while one is pending
// sends nothing.
#include "common/widgets/loading.h"
#include "features/account/account_fixture_test.h"
#include "features/account/controller/register_controller.h"
#include "features/account/controller/reset_password_controller.h"
#include "features/account/controller/reset_security_info_verification_controller.h"
#include "features/account/controller/security_ga_controllers.h"
#include "features/account/controller/security_logout_account_controller.h"
#include "features/account/controller/security_mobile_bind_controller.h"
#include "l10n/lt.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "tests/support/submit_failure_cases.h"
#include "tests/support/blank_routes.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using sandbox_accounts::kFixedCode;
using Tap = std::function<QCoro::Task<>()>;

// Turns a submit that answers R into a Tap, whose task yields nothing, so the two helpers below
// can drive submits with different answer types. The answer is awaited and then dropped, because
// the helpers judge a tap by what was sent and shown. Callers name R themselves, as it cannot be
// deduced from a lambda.
template<class R>
Tap tapOf(std::function<QCoro::Task<R>()> call)
{
    // The coroutine reads call through its closure, not from its own frame, so the Tap has to
    // outlive the task it started.
    return [call]() -> QCoro::Task<> { (void)co_await call(); };
}

// Each test builds a controller, wraps its submit as a Tap and hands it to expectEachFailureSaid,
// then mostly to expectOneOnTheWire. The same controller goes through every failure kind, so a
// form left busy by one failure would send nothing in the next round and fail there. The second
// helper ends by letting a request be answered, so it runs last: that answer may start a countdown
// or move the user on.
class SecurityItemSubmitFailureTest : public account_test::AccountSandboxTest
{
protected:
    /// Stands on the form's route, beside the result page a success opens.
    static void standOn(const char* form)
    {
        // The pages a submit may move to are registered beside the form, so a wrong move shows up
        // as a changed current route.
        blank_routes::add({"/security/gaSuccess", "/security/gaSecretKey", "/login", form});
        Router::instance().push(QString::fromLatin1(form));
    }

    /// Signed in, on the mobile form in mode ("BIND", "UPDATE_BIND") with its check items in.
    void openSignedIn(SecurityMobileBindController& form, const char* mode)
    {
        signInDemo();
        standOn("/security/mobileBind");
        form.setArguments({{"mobileFaBizType", QString::fromLatin1(mode)}});
        // A failed ASSERT leaves only this helper, not the test that called it, which is why
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitFor([&] { return !form.faCheckId().isEmpty() && !Loading::isShowing(); }));
    }

    /// Taps once per failure kind of path: the failure is said once, the request went once, no
    /// overlay is left and the user stays where they were. A read may be asked again by the client,
    /// so its failure lasts until the tap is over.
    void expectEachFailureSaid(const QString& path, const Tap& tap, const std::function<void()>& prepare = {},
                               bool isRead = false)
    {
        // Read once before the loop, so each round is compared with the state before the first
        // failure. Reading it again in the loop would hide a move or a sign-out made by an earlier
        // round.
        const QString route = Router::instance().currentRoute();
        const bool signedIn = user().isLogin();
        for (const SubmitFailureCase& f : submitFailureCases()) {
            SCOPED_TRACE(f.what);
            // Runs before the received requests are cleared and the fault is set, so its own
            // requests are answered normally and are not counted as the tap's.
            if (prepare)
                prepare();
            SnackBarState::instance().resetForTest();
            sandbox().clearReceived();
            SandboxHttpFault fault = f.fault;
            // A count of -1 keeps the fault until clearHttpFaults below. With a limited count, a
            // repeated read could get past the fault and succeed.
            if (isRead)
                fault.times = -1;
            sandbox().injectHttpFault(path, fault);
            await(tap());
            // A tap that ended without sending anything times out here, so the checks below cannot
            // pass on a request that was never made.
            ASSERT_TRUE(waitFor([&] { return !sandbox().requests(path).isEmpty() && !Loading::isShowing(); }));
            // The whole list is compared: no message, the same message twice or a second different
            // one each fail.
            EXPECT_EQ(shownErrors(), QStringList{f.shown});
            if (!isRead) {
                EXPECT_EQ(sandbox().requests(path).size(), 1) << "never sent again by itself";
            }
            // Cleared within the round because the next round's prepare needs its requests
            // answered.
            sandbox().clearHttpFaults();
            EXPECT_EQ(Router::instance().currentRoute(), route) << "the form stays";
            EXPECT_EQ(user().isLogin(), signedIn);
        }
        sandbox().clearHttpFaults();
    }

    /// A second tap while the first one's request is pending sends nothing at all.
    void expectOneOnTheWire(const QString& path, const Tap& tap, const std::function<void()>& prepare = {})
    {
        sandbox().clearHttpFaults();
        if (prepare)
            prepare();
        sandbox().clearReceived();
        // Holds the answer to one request only. The first tap uses it up and stays pending until
        // releaseHeld.
        sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
        bool firstDone = false;
        // The tap and the flag's address are passed as parameters, which live in the coroutine's
        // frame. Captures would live in this temporary lambda, which is gone once the statement
        // ends, while the task is still waiting for the held answer.
        auto first = [](Tap tap, bool* done) -> QCoro::Task<> {
            co_await tap();
            *done = true;
        }(tap, &firstDone);
        // Only once the first request has reached the sandbox does the second tap really fall in
        // the pending time.
        ASSERT_TRUE(waitFor([&] { return sandbox().requests(path).size() == 1; }));
        // Counts requests on all paths, so a second tap that only asked for something else on its
        // way to path is noticed too.
        const auto sent = sandbox().requests().size();
        // The first answer is still held here, so the second tap has to finish by itself and
        // cannot wait for the first.
        await(tap());
        EXPECT_EQ(sandbox().requests().size(), sent) << "the second tap sent something";
        // The return value is the number of requests let go: exactly the first tap's.
        EXPECT_EQ(sandbox().releaseHeld(path), 1);
        ASSERT_TRUE(waitFor([&] { return firstDone && !Loading::isShowing(); }));
        await(std::move(first));
        EXPECT_EQ(sandbox().requests(path).size(), 1);
    }
};

TEST_F(SecurityItemSubmitFailureTest, TheAuthenticatorSecretThatCannotBeHadIsSaid)
{
    signInDemo();
    standOn("/security/gaSecretKey");
    SecurityGASecretKeyController c;
    // Passed as a read, so the request count is not checked and the fault lasts for the whole tap.
    expectEachFailureSaid(QStringLiteral("/v1/user/getGoogleSecret"), [&] { return c._getGoogleSecret(); }, {}, true);
    EXPECT_TRUE(c.secretKey().isEmpty());
    // The same controller asks again with the faults cleared, which shows that the failures did
    // not block a later try.
    await(c._getGoogleSecret());
    EXPECT_EQ(c.secretKey().size(), 16) << "the page takes the secret once it comes";
}

TEST_F(SecurityItemSubmitFailureTest, BindingOrUnbindingTheAuthenticatorSaysWhyItFailed)
{
    signInDemo();
    // Pairs each action with the path it must use: "BIND" has to reach bindGoogleAuth and "UNBIND"
    // unBindGoogleAuth. A mix-up would leave the expected path without a request and time out.
    const struct
    {
        const char* action;
        const char* path;
    } actions[] = {
        {"BIND", "/v1/user/fa/item/bindGoogleAuth"},
        {"UNBIND", "/v1/user/fa/item/unBindGoogleAuth"},
    };
    for (const auto& a : actions) {
        SCOPED_TRACE(a.action);
        // The previous action may have left the form's route, so each one starts from a clean
        // stack and a new controller.
        Router::instance().reset();
        standOn("/security/gaForm");
        SecurityGAFormController c;
        c.setArguments({{"gaFaBizType", a.action}, {"googleSecret", "GEZDGNBVGY3TQOJQ"}});
        const Tap tap = tapOf<bool>([&] { return c.handleSubmit(kFixedCode, "", kFixedCode, std::nullopt, QString()); });
        expectEachFailureSaid(QString::fromLatin1(a.path), tap);
        expectOneOnTheWire(QString::fromLatin1(a.path), tap);
    }
}

TEST_F(SecurityItemSubmitFailureTest, TheNewAuthenticatorAfterAnUnbindSaysWhyItWasNotBound)
{
    signInDemo();
    standOn("/security/gaSecretKey");
    SecurityGASecretKeyController c;
    c.setArguments({{"isUpdateBind", true}, {"faResultId", "fa-result-unbind"}});
    // The page loads its secret by itself once it has its arguments. That request and its overlay
    // have to be over before the taps are measured.
    ASSERT_TRUE(waitFor([&] { return !c.secretKey().isEmpty() && !Loading::isShowing(); }));
    const QString path = QStringLiteral("/v1/user/fa/item/bindGoogleAuth");
    const Tap tap = [&] { return c.bindAfterUnbind(kFixedCode); };
    expectEachFailureSaid(path, tap);
    expectOneOnTheWire(path, tap);
}

TEST_F(SecurityItemSubmitFailureTest, BindingOrReplacingTheMobileSaysWhyAndKeepsTheSignIn)
{
    signInDemo();
    // biz is the check type asked for again before each tap, and has to match the mode the form
    // was opened in.
    const struct
    {
        const char* mode;
        FaBizType biz;
        const char* path;
    } modes[] = {
        {"BIND", FaBizType::BIND_MOBILE, "/v1/user/fa/item/bindMobile"},
        {"UPDATE_BIND", FaBizType::UPDATE_MOBILE, "/v1/user/fa/item/updateBindMobile"},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        Router::instance().reset();
        standOn("/security/mobileBind");
        SecurityMobileBindController form;
        form.setArguments({{"mobileFaBizType", m.mode}});
        ASSERT_TRUE(waitFor([&] { return !form.faCheckId().isEmpty() && !Loading::isShowing(); }));
        const Tap tap = tapOf<bool>([&] { return form.submitMobile("91234567", kFixedCode, kFixedCode, kFixedCode, kFixedCode); });
        const auto freshCheck = [&] { await(form._getFaCheckItem(m.biz)); }; // each check answers once
        expectEachFailureSaid(QString::fromLatin1(m.path), tap, freshCheck);
        expectOneOnTheWire(QString::fromLatin1(m.path), tap, freshCheck);
    }
}

TEST_F(SecurityItemSubmitFailureTest, ACodeThatWasNotSentIsSaidAndStartsNoCountdown)
{
    SecurityMobileBindController form;
    ASSERT_NO_FATAL_FAILURE(openSignedIn(form, "BIND"));
    const QString path = QStringLiteral("/v1/user/msg/doSendCode");
    // The flags false, true aim the code at the new number, so newMobileCounting is the countdown
    // it can start. The next test passes true, false for the current number and sees
    // mobileCounting instead.
    const Tap tap = tapOf<bool>([&] { return form.handleSendDynamicCode(MsgType::USER_2004, false, true, "pass", "91234567"); });
    expectEachFailureSaid(path, tap);
    EXPECT_FALSE(form.newMobileCounting()) << "no countdown for a code that did not go";
    EXPECT_FALSE(form.mobileCounting());
    // Has to follow the two checks above, since its released request succeeds and starts the
    // countdown.
    expectOneOnTheWire(path, tap);
    EXPECT_TRUE(form.newMobileCounting()) << "the code that went starts it";
}

// Replacing the number: the code to the new number goes while the current number's is on its way.
TEST_F(SecurityItemSubmitFailureTest, TheNewNumbersCodeGoesWhileTheCurrentNumbersIsOnItsWay)
{
    SecurityMobileBindController form;
    ASSERT_NO_FATAL_FAILURE(openSignedIn(form, "UPDATE_BIND"));
    const QString path = QStringLiteral("/v1/user/msg/doSendCode");
    sandbox().clearReceived();
    // Only the first request to this path is held. The second one, to the same path, is answered
    // at once.
    sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
    // The task starts running here and is kept without being awaited, so the current number's code
    // stays pending while the new number's is sent.
    QCoro::Task<bool> current = form.handleSendDynamicCode(MsgType::USER_2005, true, false, "pass", QString());
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(path).size() == 1; }));
    // Would not come back true if both numbers shared one busy state, as the first request is
    // still unanswered.
    EXPECT_TRUE(await(form.handleSendDynamicCode(MsgType::USER_2004, false, true, "pass", "91234567")));
    EXPECT_EQ(sandbox().requests(path).size(), 2);
    EXPECT_TRUE(form.newMobileCounting());
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    EXPECT_TRUE(await(std::move(current)));
    EXPECT_TRUE(form.mobileCounting());
}

TEST_F(SecurityItemSubmitFailureTest, AnAccountCloseThatFailedIsSaidAndKeepsTheSignIn)
{
    signInDemo();
    standOn("/security/logoutVerification");
    SecurityLogoutAccountController account;
    SecurityLogoutVerificationController verify;
    // verify.faCheckId() is read at each tap, not when the Tap is built, so every close carries
    // the id that freshCheck has just fetched. One controller gets the check, the other closes the
    // account.
    const Tap tap = tapOf<std::optional<bool>>(
        [&] { return account.handleCloseUser(kFixedCode, "", kFixedCode, verify.faCheckId()); });
    const auto freshCheck = [&] { await(verify._getFaCheckItem(FaBizType::CLOSE_USER)); };
    expectEachFailureSaid(QStringLiteral("/v1/user/close"), tap, freshCheck);
    expectOneOnTheWire(QStringLiteral("/v1/user/close"), tap, freshCheck);
}

TEST_F(SecurityItemSubmitFailureTest, AnAuthenticatorResetRequestThatFailedIsSaid)
{
    signInDemo();
    standOn("/security/infoVerificationStep2");
    ResetSecurityInfoVerificationController q;
    q.setFaResultId("fa-result-reset");
    q.setApplyReason("lost my phone");
    q.setKycName("Demo User");
    q.setKycIdNumber("S1234567A");
    q.setDeposited(false);
    const QString path = QStringLiteral("/v1/user/fa/reset/resetGoogle");
    // The failures go straight to submitResetGoogle, while the double tap goes through
    // submitAnswers. Both have to end in one request to the same path.
    expectEachFailureSaid(path, tapOf<bool>([&] { return q.submitResetGoogle(); }));
    expectOneOnTheWire(path, [&] { return q.submitAnswers(); });
}

TEST_F(SecurityItemSubmitFailureTest, ThePasswordResetStepsSayWhyTheyFailed)
{
    // The first step can move on to this route when it succeeds, so it is registered, without a
    // page.
    Router::instance().addRoute(GetPage(QStringLiteral("/reset/verification"), QUrl()));
    standOn("/reset/password");
    ResetPasswordController reset;
    const QString account = sandbox_accounts::kDemoEmail;
    expectEachFailureSaid(QStringLiteral("/v1/user/fa/item/do/forget/pswd"),
                          tapOf<std::optional<QJsonObject>>([&] { return reset.forgotPassword(account); }));
    expectEachFailureSaid(QStringLiteral("/v1/user/msg/doSendCode"),
                          tapOf<QVariantMap>([&] { return reset.handleSendCode(account, "cert"); }));
    expectOneOnTheWire(QStringLiteral("/v1/user/fa/item/do/forget/pswd"), [&] { return reset._next(account); });

    // A code that really goes out supplies the check item the second step is opened with.
    const QVariantMap sent = await(reset.handleSendCode(account, "cert"));
    ASSERT_FALSE(sent.isEmpty());
    ResetPasswordVerificationController verify;
    verify.setArguments({{"userName", account}, {"faCheckItem", sent.value("faCheckItemResp")}});
    ASSERT_TRUE(waitFor([&] { return verify.isBindEmail() && !Loading::isShowing(); }));
    // 61000 ms is one second more than a 60 s countdown. While it still ran, the emailCounting
    // checks below could not tell an old countdown from a new one.
    advance(61000); // the first code's countdown is over
    ASSERT_FALSE(verify.emailCounting());
    const Tap sendAgain = tapOf<bool>([&] { return verify.handleSendCode(MsgType::findLoginPwd, "cert", false); });
    expectEachFailureSaid(QStringLiteral("/v1/user/msg/doSendCode"), sendAgain);
    EXPECT_FALSE(verify.emailCounting()) << "no countdown for a code that did not go";
    expectOneOnTheWire(QStringLiteral("/v1/user/msg/doSendCode"), sendAgain);
    EXPECT_TRUE(verify.emailCounting());

    ResetPasswordConfirmController confirm;
    // The last step needs only a result id, so it is opened with one of its own and does not
    // depend on the code step above.
    confirm.setArguments({{"faResultId", "fa-result-reset"}});
    const Tap tap = tapOf<bool>([&] { return confirm.resetPassword("Newpass123"); });
    expectEachFailureSaid(QStringLiteral("/v1/user/fa/item/resetPasswd"), tap);
    expectOneOnTheWire(QStringLiteral("/v1/user/fa/item/resetPasswd"), tap);
}

TEST_F(SecurityItemSubmitFailureTest, TheSignUpCodeCheckAndResendSayWhyTheyFailedAndASecondTapWhilePendingSendsNothing)
{
    // Nobody is signed in here, so the helper's sign-in check means that a failed code check must
    // not sign anyone in.
    standOn("/register/verification");
    RegisterReq req;
    req.userName = QStringLiteral("new.one@ravu.test");
    req.countryCode = QString();
    RegisterVerificationController code;
    code.setArguments({{"registerType", "email"}, {"registerReq", QVariant::fromValue(req)}});
    const Tap tap = tapOf<bool>([&] { return code.checkVerificationCode(kFixedCode); });
    expectEachFailureSaid(QStringLiteral("/v1/user/check-code"), tap);
    expectOneOnTheWire(QStringLiteral("/v1/user/check-code"), tap);

    const Tap resend = tapOf<bool>([&] { return code.handleSendCode("cert"); });
    expectEachFailureSaid(QStringLiteral("/v1/user/msg/doSendCode"), resend);
    expectOneOnTheWire(QStringLiteral("/v1/user/msg/doSendCode"), resend);
}

} // namespace

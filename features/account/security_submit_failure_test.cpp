// The security forms that change a setting, against the sandbox: a failure the server answers (5xx,
// a dropped connection, a refusal, an unreadable answer) is said and keeps the user where they were,
// and a second tap while one change is pending sends nothing.
#include "common/widgets/loading.h"
#include "features/account/account_fixture_test.h"
#include "features/account/controller/security_change_password_controller.h"
#include "features/account/controller/security_email_form_controller.h"
#include "features/account/controller/security_ga_controllers.h"
#include "features/account/controller/security_mobile_controllers.h"
#include "features/account/security/user_fa_repository.h"
#include "l10n/lt.h"
#include "platform/get/get.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "tests/support/submit_failure_cases.h"
#include "tests/support/blank_routes.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Each test drives a real controller against the sandbox server and judges a tap by what the
// sandbox recorded, what error was shown, whether the loading overlay is up and which route is
// current. The helpers here cover the two parts the forms share: standing on a form's route, and
// tapping twice while the first request is held open.
class SecuritySubmitFailureTest : public account_test::AccountSandboxTest
{
protected:
    SecuritySubmitFailureTest() : AccountSandboxTest(false) {}
    /// The DELETE requests to path so far: switching an item off (its reads share the path).
    int deletesTo(const QString& path)
    {
        int n = 0;
        for (const SandboxRecord& r : sandbox().requests(path))
            n += r.method == "DELETE" ? 1 : 0;
        return n;
    }
    /// Stands on the form's route, beside the result page a success opens.
    static void standOn(const char* form)
    {
        // With the result page registered next to the form, currentRoute() can tell a success,
        // which moves to /security/gaSuccess, from a failure, which leaves the form's own route in
        // place.
        blank_routes::add({"/security/gaSuccess", form});
        Router::instance().push(QString::fromLatin1(form));
    }
    /// A second tap while the first one's request to path is held sends nothing at all, not even a
    /// check of the codes; sentOnce says when the first one reached path.
    template <class Tap, class Sent>
    void expectASecondTapWhilePendingSendsNothing(const QString& path, Tap tap, Sent sentOnce)
    {
        // The hold has to be armed before the first tap, or that request could be answered before
        // the second tap is made.
        sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
        bool firstDone = false;
        // The lambda captures nothing and takes tap and done as parameters on purpose: parameters
        // are copied into the coroutine frame, while captures would die with the temporary lambda
        // at the end of this statement. The task starts running at once and suspends when its
        // request is held.
        auto first = [](Tap tap, bool* done) -> QCoro::Task<> {
            (void)co_await tap();
            *done = true;
        }(tap, &firstDone);
        ASSERT_TRUE(waitFor(sentOnce));
        // Counts requests to every path, taken only once the first tap has reached its held
        // request. If the first tap sent a code check and then the change, this is 2 and must
        // still be 2 after the second tap; counting path alone would miss a repeated check.
        const auto sent = sandbox().requests().size();
        // This await has to finish while the first request is still held. For a tap that returns
        // an optional, only an empty one passes here, since an optional holding false tests as
        // true.
        EXPECT_FALSE(await(tap()));
        EXPECT_EQ(sandbox().requests().size(), sent) << "not even the codes are checked again";
        sandbox().releaseHeld(path);
        // The coroutine writes through a pointer to firstDone on this stack frame, so the helper
        // waits for that write before it returns.
        ASSERT_TRUE(waitFor([&] { return firstDone; }));
        await(std::move(first));
    }
};

TEST_F(SecuritySubmitFailureTest, APasswordChangeTheServerDidNotTakeSaysWhyAndKeepsTheSignIn)
{
    signInDemo();
    SecurityChangePasswordController c;
    const QString path = QStringLiteral("/v1/user/fa/item/updatePasswd");
    const std::vector<SubmitFailureCase> cases = submitFailureCases();
    const auto change = [&] {
        // faCheckId() is read each time the lambda runs, so a tap uses the id from the latest
        // _getFaCheckItem and not the one current when the lambda was made.
        return c.handleChangePassword(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode,
                                      sandbox_accounts::kDemoPassword, "Newpass123", c.faCheckId());
    };
    for (const auto& f : cases) {
        SCOPED_TRACE(f.what);
        armFailure(sandbox(), path, f);
        // An attempt uses up its check, so every round fetches a new one before tapping.
        await(c._getFaCheckItem(FaBizType::UPDATE_PASSWD));
        // value_or(false) accepts both forms of failure, an empty result and a result of false.
        EXPECT_FALSE(await(change()).value_or(false));
        EXPECT_EQ(sandbox().requests(path).size(), 1) << "never sent again by itself";
        EXPECT_FALSE(Loading::isShowing());
        EXPECT_EQ(shownErrors(), QStringList{f.shown});
        EXPECT_TRUE(user().isLogin());
    }
    // A second tap while the change is pending checks no codes and sends nothing.
    sandbox().clearReceived();
    // A fault left from the last case could answer the request that the helper wants held.
    sandbox().clearHttpFaults();
    await(c._getFaCheckItem(FaBizType::UPDATE_PASSWD));
    // An ASSERT inside the helper only leaves the helper, so this wrapper is what stops the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(expectASecondTapWhilePendingSendsNothing(
        path, change, [&] { return sandbox().requests(path).size() == 1; }));
}

TEST_F(SecuritySubmitFailureTest, APasswordChangeWhoseCheckGaveNoResultIdSendsNothing)
{
    signInDemo();
    SecurityChangePasswordController c;
    const QString check = QStringLiteral("/v1/user/fa/getFaResult");
    // Three ways for the result id to be missing: an empty string, an absent key and a null. All
    // must be treated alike.
    for (const QByteArray& answer : {QByteArray(R"({"faResultId":""})"), QByteArray("{}"), QByteArray(R"({"faResultId":null})")}) {
        SCOPED_TRACE(answer.toStdString());
        sandbox().clearHttpFaults();
        sandbox().injectHttpFault(check, SandboxHttpFault::bookedAnswering(answer, 1));
        await(c._getFaCheckItem(FaBizType::UPDATE_PASSWD));
        const auto changed = await(c.handleChangePassword(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode,
                                                          sandbox_accounts::kDemoPassword, "Newpass123", c.faCheckId()));
        // has_value() is stricter than the value_or(false) used for refused changes: a result of
        // false would mean the flow got further than the check.
        EXPECT_FALSE(changed.has_value()) << "stopped before the change, as a missing result";
        EXPECT_FALSE(Loading::isShowing());
        EXPECT_TRUE(user().isLogin());
    }
    // Nothing clears the record between rounds, so this is the total: three answers with one check
    // each. A check repeated by itself would make it 4.
    EXPECT_EQ(sandbox().requests(check).size(), 3);
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/item/updatePasswd").isEmpty());
}

TEST_F(SecuritySubmitFailureTest, AnEmailBindWhoseAnswersCannotBeReadEndsWithTheOverlayGone)
{
    signInDemo();
    standOn("/security/emailForm");
    for (const bool update : {false, true}) {
        SCOPED_TRACE(update ? "replace" : "bind");
        SecurityEmailFormController form;
        form.setArguments({{"emailFaBizType", update ? "UPDATE_BIND" : "BIND"}});
        ASSERT_TRUE(waitFor([&] { return !form.faCheckId().isEmpty(); }));
        sandbox().clearHttpFaults();
        // The answer is valid JSON, but the id is a list holding a number where text is expected,
        // so the failure comes from reading the answer and not from the HTTP status.
        sandbox().injectHttpFault("/v1/user/fa/getFaResult", SandboxHttpFault::bookedAnswering(R"({"faResultId":[1]})", 1));
        const QString code = sandbox_accounts::kFixedCode;
        const bool ok = update ? await(form.handleUpdateBindEmail("second@ravu.test", code, code, code, "", form.faCheckId()))
                               : await(form.handleBindEmail("second@ravu.test", code, code, code, "", form.faCheckId()));
        EXPECT_FALSE(ok);
        EXPECT_FALSE(Loading::isShowing());
        EXPECT_EQ(Router::instance().currentRoute(), "/security/emailForm");
    }
    // Requests pile up over both rounds, so these two checks after the loop cover the bind and the
    // replace together.
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/item/bindEmail").isEmpty());
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/item/updateBindEmail").isEmpty());
    EXPECT_TRUE(user().isLogin());
}

/// The code check throws on the way, as a fault deep in the client would.
class ThrowingCheckRepository : public UserFaRepository
{
public:
    QCoro::Task<std::optional<User2faModel>> getFaResult(User2faVerifyReq) override
    {
        throw std::runtime_error("the check broke");
        // Never reached, but it must stay: the co_return makes this function a coroutine, so the
        // exception is stored in the task and surfaces where the caller awaits it, not at the call
        // itself.
        co_return std::nullopt;
    }
};

TEST_F(SecuritySubmitFailureTest, AnEmailBindWhoseCodeCheckThrowsEndsWithTheOverlayGoneAndLetsTheNextTapGo)
{
    signInDemo();
    standOn("/security/emailForm");
    const QString code = sandbox_accounts::kFixedCode;
    for (const bool update : {false, true}) {
        SCOPED_TRACE(update ? "replace" : "bind");
        SecurityEmailFormController form;
        form.setArguments({{"emailFaBizType", update ? "UPDATE_BIND" : "BIND"}});
        ASSERT_TRUE(waitFor([&] { return !form.faCheckId().isEmpty(); }));
        const auto submit = [&] {
            return update ? form.handleUpdateBindEmail("second@ravu.test", code, code, code, "", form.faCheckId())
                          : form.handleBindEmail("second@ravu.test", code, code, code, "", form.faCheckId());
        };
        // Swapped in only after the form has its check id, so the submit is the step that meets
        // the throwing check.
        Get::put<UserFaRepository>(new ThrowingCheckRepository(), {}, true);
        EXPECT_FALSE(await(submit()));
        EXPECT_FALSE(Loading::isShowing());
        EXPECT_EQ(Router::instance().currentRoute(), "/security/emailForm");
        // The throwing repository has to go before the retry below, which needs a check that
        // works.
        Get::remove<UserFaRepository>({}, true);
        EXPECT_TRUE(sandbox().requests("/v1/user/fa/item/bindEmail").isEmpty());
        EXPECT_TRUE(sandbox().requests("/v1/user/fa/item/updateBindEmail").isEmpty());
        // The retry can reuse the same check id, because the throwing check never reached the
        // server. It sends one bindEmail request, so the record is cleared afterwards; otherwise
        // the replace round would find 1 where it expects none.
        if (!update) {
            EXPECT_TRUE(await(submit())) << "the throw let the submit guard go";
            EXPECT_EQ(sandbox().requests("/v1/user/fa/item/bindEmail").size(), 1);
            sandbox().clearReceived();
        }
    }
    EXPECT_TRUE(user().isLogin());
}

TEST_F(SecuritySubmitFailureTest, AnSmsSwitchTheServerDidNotTakeSaysWhyAndStaysOnItsForm)
{
    signInDemo();
    standOn("/security/mobileEnable");
    SecurityMobileEnableController c;
    c.setArguments({{"mobileFaBizType", "DISABLE"}});
    const QString path = QStringLiteral("/v1/user/fa");
    const std::vector<SubmitFailureCase> cases = submitFailureCases();
    const auto deletes = [&] { return deletesTo(path); };
    const auto tap = [&] {
        return c.handleSubmit(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode, FaBizType::FA_USER_DISABLE,
                              c.faCheckId());
    };
    for (const auto& f : cases) {
        SCOPED_TRACE(f.what);
        armFailure(sandbox(), path, f);
        // faBizType() is dereferenced without a test, which relies on setArguments having been
        // called with a mobileFaBizType first.
        await(c._getFaCheckItem(*c.faBizType()));
        EXPECT_FALSE(await(tap()));
        EXPECT_EQ(deletes(), 1) << "never sent again by itself";
        EXPECT_FALSE(Loading::isShowing());
        EXPECT_EQ(shownErrors(), QStringList{f.shown});
        EXPECT_EQ(Router::instance().currentRoute(), "/security/mobileEnable") << "the form stays";
    }
    // A second tap while the switch is pending sends nothing.
    sandbox().clearReceived();
    sandbox().clearHttpFaults();
    await(c._getFaCheckItem(*c.faBizType()));
    // Waits on the DELETE count and not on all requests to path, since a read of the same path
    // would otherwise pass for the switch having been sent.
    ASSERT_NO_FATAL_FAILURE(expectASecondTapWhilePendingSendsNothing(path, tap, [&] { return deletes() == 1; }));
    EXPECT_EQ(deletes(), 1);
}

TEST_F(SecuritySubmitFailureTest, TheAuthenticatorSwitchSaysWhyItFailedAndATapWhilePendingSendsNothing)
{
    signInDemo();
    standOn("/security/gaForm");
    SecurityGAFormController c;
    c.setArguments({{"gaFaBizType", "DISABLE"}});
    const QString path = QStringLiteral("/v1/user/fa");
    const auto deletes = [&] { return deletesTo(path); };
    // This switch is submitted with no business type and an empty check id, so unlike the SMS
    // switch no check item is fetched before a tap.
    const auto tap = [&] { return c.handleSubmit(sandbox_accounts::kFixedCode, "", sandbox_accounts::kFixedCode, std::nullopt, QString()); };
    sandbox().injectHttpFault(path, SandboxHttpFault::withStatus(500, 1));
    EXPECT_FALSE(await(tap()));
    EXPECT_EQ(shownErrors(), QStringList{Lt::of().network_exception_tip()});
    EXPECT_EQ(Router::instance().currentRoute(), "/security/gaForm");

    // The failed attempt already left one DELETE on record. Without this clear, deletes() == 1
    // would hold before the next tap had sent anything, and the helper would take its count too
    // early.
    sandbox().clearReceived();
    ASSERT_NO_FATAL_FAILURE(expectASecondTapWhilePendingSendsNothing(path, tap, [&] { return deletes() == 1; }));
}

} // namespace

TEST_F(SecuritySubmitFailureTest, AnEmailBindTheServerDidNotTakeSaysWhyAndATapWhilePendingSendsNothing)
{
    signInDemo();
    standOn("/security/emailForm");
    SecurityEmailFormController form;
    form.setArguments({});
    ASSERT_TRUE(waitFor([&] { return !form.faCheckId().isEmpty(); }));
    const QString path = QStringLiteral("/v1/user/fa/item/bindEmail");
    const QString codeCheck = QStringLiteral("/v1/user/fa/getFaResult");
    // submitForm gives the test no result to await, so the outcome is read from the recorded
    // requests, the overlay and the route.
    const auto tap = [&] {
        form.submitForm("second@ravu.test", sandbox_accounts::kFixedCode, sandbox_accounts::kFixedCode,
                        sandbox_accounts::kFixedCode, "");
    };
    for (const SubmitFailureCase& f : submitFailureCases()) {
        SCOPED_TRACE(f.what);
        armFailure(sandbox(), path, f);
        await(form._getFaCheckItem(FaBizType::BIND_EMAIL)); // each check answers once
        tap();
        // Both conditions are needed: the request is recorded while the overlay may still be up,
        // and the overlay alone could be seen as gone before the submit has got going.
        ASSERT_TRUE(waitFor([&] { return sandbox().requests(path).size() == 1 && !Loading::isShowing(); }));
        EXPECT_EQ(shownErrors(), QStringList{f.shown});
        EXPECT_EQ(sandbox().requests(path).size(), 1) << "never sent again by itself";
        EXPECT_EQ(Router::instance().currentRoute(), "/security/emailForm");
    }

    // A second tap while the bind is pending checks no codes and sends nothing.
    sandbox().clearReceived();
    sandbox().clearHttpFaults();
    sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
    await(form._getFaCheckItem(FaBizType::BIND_EMAIL));
    // Cleared again after fetching the check item, so that the counts below start from zero at the
    // first tap.
    sandbox().clearReceived();
    tap();
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(path).size() == 1; }));
    tap();
    sandbox().releaseHeld(path);
    // Reaching the result page shows that the held bind ran to its end, so the counts that follow
    // are taken after the flow and not in the middle of it. One bind and one code check belong to
    // the first tap; a second tap let through would raise the code checks to 2.
    ASSERT_TRUE(waitFor([&] { return Router::instance().currentRoute() == "/security/gaSuccess"; }));
    EXPECT_EQ(sandbox().requests(path).size(), 1);
    EXPECT_EQ(sandbox().requests(codeCheck).size(), 1) << "the second tap checked the codes again";
}

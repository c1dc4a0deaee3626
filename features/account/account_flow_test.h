// The account suites' shared fixture: the in-process sandbox, an instant captcha and the helpers
// that walk a form up to its result.
#pragma once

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

/// Answers every challenge at once with `output` (the sandbox refuses "reject").
class InstantCaptcha : public CaptchaPlugin
{
public:
    // Static because plugins are built inside the factory, out of a test's reach. A test sets it
    // before the challenge runs, and SetUp restores "solved" so that one test's "reject" doesn't
    // carry into the next.
    static inline QString output = QStringLiteral("solved");
    // Shared by all instances, so it counts challenges across every plugin the factory makes
    // during a test.
    static inline int verifies = 0;
    void verify() override
    {
        ++verifies;
        const QVariantMap result{{"lot_number", "lot-1"}, {"captcha_output", output}};
        // The answer arrives inside verify() itself, so onResult has to be set beforehand; without
        // a handler the call is counted but nothing is delivered. Status stays "1" even when
        // output is "reject", since the refusal is left to the sandbox.
        if (onResult)
            onResult({{"status", "1"}, {"result", result}});
    }
    void close() override {}
    void configurationChanged(const QVariantMap&) override {}
};

// Gives each test fresh preferences, services and captcha state on top of the network sandbox. The
// helpers chain: passwordRoad returns the map that openVerification reads, while signUp goes
// through registration from first code to password.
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
        // The config is ignored: each request for a plugin gets a new InstantCaptcha.
        CaptchaPlugin::setFactory([](const CaptchaConfig&) { return std::make_unique<InstantCaptcha>(); });
        Get::put<AuthorizeApi>(new ApiAuthorizeApi(), {}, true);
        Get::put(new UserService(), {}, true);
    }
    void TearDown() override
    {
        // The empty factory drops InstantCaptcha, so a later suite doesn't inherit it.
        CaptchaPlugin::setFactory({});
        Router::instance().reset();
        InitService::resetForTest();
        NetworkTest::TearDown();
        Preferences::resetForTest();
    }

    // Dereferences the lookup unchecked, so it relies on the registration made in SetUp.
    UserService& user() { return *Get::find<UserService>(); }

    /// Runs the event loop until the task ends (the sandbox answers on real time).
    template<class T>
    T run(QCoro::Task<T>&& task)
    {
        // The task is consumed, so pass a temporary or std::move a named one.
        return await(std::move(task));
    }

    QStringList successes()
    {
        // Moves time past the debounce interval before reading, so calling this also advances the
        // clock for whatever else the test has pending.
        advance(SnackBarState::debounceMs);
        return snack_test::shown(SnackBarKind::success);
    }

    int requestsTo(const QString& path) { return sandbox().requests(path).size(); }

    /// The password road up to its result (pre-check and first code).
    QVariantMap passwordRoad(LoginController& login, const QString& account, const QString& password)
    {
        // The password goes first here, the reverse of this helper's own order. Both are strings,
        // so a swap would still compile.
        run(login.setFormArguments(password, account));
        return run(login.handleSendCode(QStringLiteral("cert")));
    }

    /// A verification page controller fed as the form feeds it.
    void openVerification(LoginVerificationController& verify, const QVariantMap& road, const QString& account,
                          const QString& password)
    {
        // Fits email accounts only: `account` serves as both userName and plainEmail, and
        // plainMobile stays empty. The passToken repeats the "cert" that passwordRoad sent.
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

    // A failed ASSERT returns from this helper but doesn't stop the calling test; wrap the call in
    // ASSERT_NO_FATAL_FAILURE when later steps need the account.
    void signUp(const QString& email, const QString& password)
    {
        RegisterController form;
        form.changeLoginType(RegisterType::email);
        const QVariantMap args = run(form.handleSendCode(IpInterceptResp(), "cert", "", email));
        // An empty map means there is nothing to feed the code page, so the walk ends here.
        ASSERT_FALSE(args.isEmpty());
        RegisterVerificationController code;
        code.setArguments(args);
        ASSERT_TRUE(run(code.checkVerificationCode(sandbox_accounts::kFixedCode)));
        RavuRegisterPasswordController step;
        // The request carries the same code that was just checked, wrapped in a QVariant because
        // page arguments travel as a map.
        step.setArguments({{"registerReq", QVariant::fromValue(*code.setDynamicCode(sandbox_accounts::kFixedCode))}});
        ASSERT_TRUE(run(step.handleRegister(password, {})).has_value());
    }
};

#pragma once
// Fixtures of the account tests: the sandbox with the account services, a captcha that always
// passes, the demo account's sign-in, and the pages in both themes.
#include "common/widgets/tag_debouncer.h"
#include "common/service/init_service.h"
#include "common/constant/router_name.h"
#include "common/network/network_fixture_test.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/security/user_fa_repository.h"
#include "l10n/lt_runtime.h"
#include "platform/preferences/preferences.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "platform/vendors/captcha/captcha_plugin.h"
#include "platform/vendors/passkey/passkey_authenticator.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "tests/support/demo_session.h"
#include "tests/support/page_harness.h"
#include "tests/support/page_theme.h"
#include "tests/support/sandbox_app_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace account_test {

inline const QString kPages = QStringLiteral("qrc:/App/features/account/pages/");

class PassingCaptcha : public CaptchaPlugin
{
public:
    void verify() override
    {
        const QVariantMap result{{"lot_number", "lot-1"}, {"captcha_output", "solved"}};
        if (onResult)
            onResult({{"status", "1"}, {"result", result}});
    }
    void close() override {}
    void configurationChanged(const QVariantMap&) override {}
};

/// Writes a plain white page that stands in for the tab shell into dir; its file's URL, or an empty
/// URL when it could not be written.
inline QUrl writeStubHome(const QTemporaryDir& dir)
{
    QFile f(dir.filePath(QStringLiteral("Home.qml")));
    if (!dir.isValid() || !f.open(QIODevice::WriteOnly))
        return {};
    f.write("import QtQuick\nRectangle { property string routeName; property var routeArguments; color: \"white\" }\n");
    return QUrl::fromLocalFile(f.fileName());
}

/// A device with a platform authenticator: every creation succeeds, a sign-in is cancelled.
class DevicePasskeys : public PasskeyAuthenticator
{
public:
    int created = 0;
    QCoro::Task<bool> isSupported() override { co_return true; }
    QCoro::Task<PasskeyAssertionResponse> authenticate(PasskeyAssertionRequest) override
    {
        throw PasskeyError(PasskeyError::Kind::cancelled, "cancelled", "cancelled");
        co_return PasskeyAssertionResponse{};
    }
    QCoro::Task<PasskeyRegistrationResponse> create(PasskeyRegistrationRequest request) override
    {
        ++created;
        PasskeyRegistrationResponse r;
        r.id = QStringLiteral("cred-%1-%2").arg(request.userName).arg(created);
        r.rawId = r.id;
        r.clientDataJSON = "e30";
        r.attestationObject = "o2NmbXRkbm9uZQ";
        co_return r;
    }
};

/// The sandbox with the sign-in API and the user service; the captcha passes unless told otherwise.
class AccountSandboxTest : public NetworkTest
{
protected:
    explicit AccountSandboxTest(bool passCaptcha = true) : _passCaptcha(passCaptcha) {}

    void SetUp() override
    {
        NetworkTest::SetUp();
        Preferences::resetForTest();
        InitService::resetForTest();
        if (_passCaptcha)
            CaptchaPlugin::setFactory([](const CaptchaConfig&) { return std::make_unique<PassingCaptcha>(); });
        Get::put<AuthorizeApi>(new ApiAuthorizeApi(), {}, true);
        Get::put(new UserService(), {}, true);
    }
    void TearDown() override
    {
        Router::instance().reset();
        if (_passCaptcha)
            CaptchaPlugin::setFactory({});
        InitService::resetForTest();
        NetworkTest::TearDown();
        Preferences::resetForTest();
    }

    UserService& user() { return *Get::find<UserService>(); }

    /// Signs in as the sandbox's demo account (e-mail, SMS number and authenticator bound); the user
    /// service then holds the session.
    void signInDemo()
    {
        ASSERT_TRUE(demo_session::signIn());
        ASSERT_TRUE(user().isLogin());
    }

    /// Signs a newly registered account in (the sandbox's sign-up session: no orders, no history).
    void signInFresh() { ASSERT_TRUE(demo_session::signIn(demo_session::kFresh)); }

    /// Posts to a sandbox test hook as the signed-in user; its answer's data, or {} when it failed.
    QJsonObject hook(const QString& path, const QJsonObject& body)
    {
        ApiClient::PostOptions o;
        o.isShowLoading = false;
        o.data = QJsonValue(body);
        return await(ApiClient::instance().post(path, std::move(o))).value_or(QJsonObject());
    }

    /// A passed two-factor check of the business: its result id (the sandbox's fixed code passes every
    /// channel), or "" when the check could not be had.
    QString faProof(FaBizType biz)
    {
        const auto item = await(UserFaRepository::shared().getFaCheckItemResp(QString(), biz, QString()));
        if (!item || !item->faCheckId)
            return {};
        User2faVerifyReq req;
        req.faCheckId = *item->faCheckId;
        req.faBizType = faBizTypeCode(biz);
        req.emailCode = req.mobileCode = req.googleCode = sandbox_accounts::kFixedCode;
        const auto result = await(UserFaRepository::shared().getFaResult(req));
        return result ? result->faResultId.value_or(QString()) : QString();
    }

    /// Signs up a fresh user (unverified) with the e-mail and signs them in.
    void signUpFresh(const QString& email = QStringLiteral("fresh.kyc@ravu.test"))
    {
        const auto key = await(AuthorizeRepository::getPublicKey());
        ASSERT_TRUE(key && key->publicKey);
        const auto encrypted = account_flow::encryptPassword(QStringLiteral("Fresh1234"), *key->publicKey, "test");
        ASSERT_TRUE(encrypted);
        RegisterReq req;
        req.userName = email;
        req.dynamicCode = sandbox_accounts::kFixedCode;
        req.loginPwd = *encrypted;
        req.passwdId = key->passwdId.value_or(QString());
        const auto token = await(UserRepository::registerUser(req, nullptr, {}, {}));
        ASSERT_TRUE(token.has_value());
        ASSERT_TRUE(await(AuthorizeController::instance().login(*token)).has_value());
    }

private:
    bool _passCaptcha;
};

/// The account pages in both themes; signedIn: the demo account is signed in before the harness starts.
class AccountPageTest : public AccountSandboxTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    explicit AccountPageTest(bool signedIn) : _signedIn(signedIn) {}

    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
        usePageTheme(GetParam());
        if (_signedIn)
            signInDemo();
        page = std::make_unique<PageHarness>();
    }
    void TearDown() override
    {
        page.reset();
        TagDebouncer::instance().cancelAll();
        Router::instance().reset();
        OverlayHost::instance().clear();
        locale.reset();
        AccountSandboxTest::TearDown();
    }

    QString shot(const QString& name) const
    {
        return name + (GetParam() == PageTheme::Dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png"));
    }

    /// Loads a page of features/account/pages with its route arguments.
    QObject* load(const QString& file, const QVariantMap& arguments = {})
    {
        QVariantMap props;
        if (!arguments.isEmpty())
            props.insert("routeArguments", arguments);
        return page->load(kPages + file, props);
    }

    /// Waits until the sandbox has answered every request it got and the page has come to rest.
    bool answeredAndAtRest()
    {
        return page->waitFor([this] { return everyRequestAnswered(); }) && page->waitForRest();
    }

    std::unique_ptr<ScopedLocale> locale;
    std::unique_ptr<PageHarness> page;

private:
    bool _signedIn;
};

/// The demo account signed in and the app's navigator (its routes, the OK-dialog presenter and the
/// router's stack view) in a page harness, in one theme. A fixture puts its services in putServices
/// and sets up what the sign-in must already see in beforeSignIn.
class DemoNavigatorTest : public AccountSandboxTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        beforeSignIn();
        locale = std::make_unique<ScopedLocale>();
        signInDemo();
        putServices();
        page = sandbox_app::openAppNavigator(GetParam());
        ASSERT_TRUE(page);
    }
    void TearDown() override
    {
        Router::instance().reset();
        page.reset();
        Get::reset();
        locale.reset();
        AccountSandboxTest::TearDown();
    }
    virtual void beforeSignIn() {}
    virtual void putServices() = 0;

    std::unique_ptr<ScopedLocale> locale;
    std::unique_ptr<PageHarness> page;
};

} // namespace account_test

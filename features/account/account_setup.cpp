#include "features/account/account_setup.h"

#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/security/user_fa_repository.h"
#include "features/account/widgets/captcha_dialog_plugin.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

namespace {

// The account screens' paths; their pages come from the route table.
const QStringList kRoutes{
    kLoginRoute, "/login/b", kLoginVerificationRoute, "/login/phoneMerge", "/register/registerCountry",
    "/register/form", "/register/form/b", "/register/verification", "/register/password",
    "/register/selectCountry", "/reset/password", "/reset/verification", "/reset/confirm",
    "/account/passkeyUsername",
};

QCoro::Task<> demoSignIn()
{
    const auto data =
        co_await ApiClient::instance().get(QStringLiteral("/sandbox/demo/session"), ApiClient::GetOptions::withoutLoading());
    if (!data) {
        logger.w(QStringLiteral("demo sign-in: the sandbox has no demo session"));
        co_return;
    }
    const auto info = co_await AuthorizeController::instance().login(AuthorizeToken::fromJson(*data));
    logger.i(info ? QStringLiteral("demo sign-in: signed in") : QStringLiteral("demo sign-in: failed"));
}

} // namespace

void addAccountRoutes(Router& router)
{
    RouterName::addRoutes(router, kRoutes);
}

void openSwitchAccountSheet()
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/account/pages/SwitchAccountPage.qml"));
    AppErrorZone::run([](RoutePage page) -> QCoro::Task<> { co_await Router::instance().bottomSheet(page); }(page));
}

void installAccountFeature()
{
    if (!Get::isRegistered<AuthorizeApi>())
        Get::put<AuthorizeApi>(new ApiAuthorizeApi(), {}, true);
    if (!Get::isRegistered<UserFaRepository>())
        Get::put<UserFaRepository>(new UserFaRepository(), {}, true);
    CaptchaPlugin::setFactory([](const CaptchaConfig& config) { return std::make_unique<CaptchaDialogPlugin>(config); });

    const bool demo = !qEnvironmentVariableIsEmpty("RAVU_DEMO_SIGN_IN");
    UserService* user = Get::tryFind<UserService>();
    if (!demo)
        return;
    if (!(user && user->isLogin()))
        AppErrorZone::run(demoSignIn());
}

#include "features/account/security_setup.h"

#include "platform/router/router.h"

namespace {

struct SecurityRoute
{
    const char* name;
    const char* page;
};

const SecurityRoute kRoutes[] = {
    {"/security/changePassword", "SecurityChangePasswordPage"},
    {"/login/scanConfirm", "ScanLoginConfirmPage"},
    {"/login/scanRetry", "ScanLoginRetryPage"},
    {"/security/centerHome", "SecurityCenterHomePage"},
    {"/security/gaSuccess", "SecurityGASuccessPage"},
    {"/security/gaHome", "SecurityGAHomePage"},
    {"/security/gaSecretKey", "SecurityGASecretKeyPage"},
    {"/security/gaForm", "SecurityGAFormPage"},
    {"/security/emailForm", "SecurityEmailFormPage"},
    {"/security/emailHome", "SecurityEmailHomePage"},
    {"/security/mobileHome", "SecurityMobileHomePage"},
    {"/security/mobileEnable", "SecurityMobileEnablePage"},
    {"/security/logoutAccount", "SecurityLogoutAccountPage"},
    {"/security/logoutVerification", "SecurityLogoutVerificationPage"},
};

} // namespace

void addSecurityRoutes(Router& router)
{
    for (const SecurityRoute& r : kRoutes) {
        const QString name = QLatin1String(r.name);
        if (router.hasRoute(name))
            continue;
        router.addRoute(GetPage(name, QUrl(QStringLiteral("qrc:/App/features/account/pages/%1.qml").arg(QLatin1String(r.page)))));
    }
}

void installSecurityFeature()
{
    addSecurityRoutes(Router::instance());
}

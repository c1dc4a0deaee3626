/*
 * Tracks which of six tutorial cards is showing and leads to the secret-key page by two paths:
 * opening it with a newly registered controller, or putting it in place of the current route. One
 * helper serves both, so the page gets the same arguments either way.
 */
#include "features/account/controller/security_ga_guide_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/utils/navigation.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/security_ga_controllers.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/url_launcher/url_launcher.h"

namespace {

const bool kSecurityGaGuideControllerRegistered =
    PageControllerRegistry::add<SecurityGAGuideController>([] { return new SecurityGAGuideController(); });

void openSecretKey(bool replace)
{
    const QVariantMap arguments{{QStringLiteral("isUpdateBind"), false}};
    if (replace)
        Navigation::replace(QStringLiteral("/security/gaSecretKey"), arguments);
    else
        Navigation::open(QStringLiteral("/security/gaSecretKey"), arguments);
}

} // namespace

QUrl SecurityGAGuideController::storeUrl()
{
    return QUrl(QStringLiteral("https://apps.apple.com/app/google-authenticator/id388497605"));
}

SecurityGAGuideController::SecurityGAGuideController(QObject* parent) : BaseController(parent) {}

void SecurityGAGuideController::pageSettled(int page)
{
    // In C++ the remainder keeps the sign of the dividend, so page -1 gives -1 at first; adding 6
    // and taking the remainder again gives 5. Page 7 gives 1.
    const int index = ((page % 6) + 6) % 6;
    updateProperty(this, _currentIndex, index, &SecurityGAGuideController::currentIndexChanged);
}

void SecurityGAGuideController::_handleBind()
{
    // The put comes before the navigation, so the new controller is already registered when the
    // route opens.
    Get::put(new SecurityGASecretKeyController());
    openSecretKey(false);
}

void SecurityGAGuideController::_handleSkip()
{
    // The secret-key page takes the tutorial's place; its controller lives in that route's scope.
    openSecretKey(true);
}

void SecurityGAGuideController::openStore()
{
    account_flow::start([]() -> QCoro::Task<> { co_await UrlLauncher::instance().launch(storeUrl()); }());
}

#include "features/main/onboarding/onboarding_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/utils/storage/key_value_storage.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <cmath>

namespace {
const bool kOnboardingControllerRegistered = PageControllerRegistry::add<OnboardingController>([] { return new OnboardingController; });
}

int onboardingPageFromPosition(double position)
{
    if (!std::isfinite(position))
        return 0;
    return int(std::trunc(position));
}

void PageController::setPage(double page)
{
    if (page == _page)
        return;
    _page = page;
    Q_EMIT pageChanged();
}

OnboardingController* OnboardingController::find()
{
    return Get::tryFind<OnboardingController>();
}

bool OnboardingController::localOnboardingStatus()
{
    return KeyValueStorage::instance().getBool(kLocalOnboardingKey, false);
}

void OnboardingController::saveLocalOnboardingKey()
{
    KeyValueStorage::instance().putBool(kLocalOnboardingKey, true);
}

void OnboardingController::setCurrentPage(int page)
{
    updateProperty(this, _currentPage, page, &OnboardingController::currentPageChanged);
}

void OnboardingController::pageListener(double position)
{
    const int page = onboardingPageFromPosition(position);
    logger.d(QStringLiteral("page=====:%1   curPage:%2").arg(position).arg(page));
    setCurrentPage(page);
}

void OnboardingController::_onJumpToHome()
{
    saveLocalOnboardingKey();
    logger.d(QStringLiteral("hasToOnboarding localOnboardingKey:%1")
                 .arg(localOnboardingStatus() ? QStringLiteral("true") : QStringLiteral("false")));
    Router::instance().replace(QStringLiteral("/"));
}

void OnboardingController::onJumpToLogin()
{
    _onJumpToHome();
    Clock::instance().singleShot(500, []() { Router::instance().push(kLoginRoute); });
}

void OnboardingController::onInit()
{
    BaseController::onInit();
    logger.d(QStringLiteral("_RavuOnboardingPageState onInit"));
    disconnect(_pageListening);
    _pageListening = connect(_pageController, &PageController::pageChanged, this,
                             [this]() { pageListener(_pageController->page()); });
}

void OnboardingController::onClose()
{
    BaseController::onClose();
    logger.d(QStringLiteral("_RavuOnboardingPageState onClose"));
}

#include "features/home/controller/home_controller.h"

#include "common/base/page_controller_binding.h"

// Pages and widgets reach the registered controller by name.
static const bool registered = PageControllerRegistry::add<HomeController>([] { return new HomeController; });

void HomeController::setFlashNewsEnabled(bool enabled)
{
    if (enabled == _flashNewsEnabled)
        return;
    _flashNewsEnabled = enabled;
    Q_EMIT flashNewsEnabledChanged();
}

void HomeController::refreshFlashNewsAndScrollToTop()
{
    if (!_flashNewsEnabled)
        return;
    ++_flashNewsRefreshCount;
    Q_EMIT flashNewsRefreshCountChanged();
    // Reloading the list and scrolling the home page to the feed come with the feed itself.
}

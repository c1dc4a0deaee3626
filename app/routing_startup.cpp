/*
 * Wraps the start-up's navigation-services hook so that the deep-link service is registered first
 * and the hook found there runs next.
 */
#include "app/routing_startup.h"

#include "app/app_startup.h"
#include "app/start_route.h"
#include "common/service/deep_link_service.h"

void registerRoutingServices()
{
    // The provider is in place before the service is registered.
    DeepLinkService::setStartRouteProvider(&initialRoute);
    DeepLinkService::registerService();
}

void installRoutingStartupHooks()
{
    StartupHooks hooks = AppStartup::hooks();
    auto before = hooks.registerNavigationServices;
    hooks.registerNavigationServices = [before]() {
        registerRoutingServices();
        if (before)
            before();
    };
    AppStartup::setHooks(std::move(hooks));
}

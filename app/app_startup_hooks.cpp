#include "app/app_startup_hooks.h"

#include "app/app_startup.h"
#include "common/log/logger.h"
#include "common/service/app_repository.h"
#include "common/service/app_state_service.h"
#include "common/service/popup_service.h"
#include "features/event_contract/controller/event_contract_entry_controller.h"
#include "features/message/message_setup.h"
#include "features/my_team/controller/my_team_user_level_controller.h"
#include "platform/get/get.h"

void installAppStartupHooks()
{
    StartupHooks hooks;

    hooks.registerNavigationServices = []() {
        Get::put(new AppStateService(), {}, true);
        Get::put(new RouteListenerService(), {}, true);
    };

    hooks.registerPopups = []() -> QCoro::Task<> {
        co_await Get::putAsync<PopupService>(
            []() -> QCoro::Task<PopupService*> {
                auto* service = new PopupService();
                co_return co_await service->init();
            },
            {}, true);
    };
    hooks.removePopups = []() -> QCoro::Task<> {
        Get::remove<PopupService>({}, true);
        co_return;
    };

    hooks.syncLoginDeviceInfo = []() -> QCoro::Task<> { co_await AppRepository::syncLoginDeviceInfo(); };
    installChatStartupHooks(hooks);
    installEventContractStartupHooks(hooks);
    installTeamLevelStartupHooks(hooks);

    AppStartup::setHooks(std::move(hooks));
}

/*
 * Keeps a security level record next to the bind states of the base controller, loading it at open
 * and again on refresh. A missing or empty answer leaves the previous record in place and emits
 * nothing.
 */
#include "features/account/controller/security_item_home_controller.h"

#include "common/widgets/loading.h"
#include "features/account/controller/account_flow.h"
#include "features/account/security/user_fa_repository.h"

void SecurityItemHomeController::onInit()
{
    SecurityCenterHomeController::onInit();
    account_flow::start(_getSecurityLevel());
}

QCoro::Task<> SecurityItemHomeController::_getSecurityLevel()
{
    // The coroutine keeps its own copy of the shared flag, so it can still read it when the
    // controller is gone.
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<QJsonObject> data = co_await UserFaRepository::shared().getSecurityLevel(false);
    if (!*alive || !data || data->isEmpty())
        co_return;
    _securityLevel = UserSecurityLevel::fromJson(*data);
    Q_EMIT securityLevelChanged();
}

QCoro::Task<> SecurityItemHomeController::refreshData()
{
    // The page may close while either answer is on its way.
    const std::shared_ptr<bool> alive = _alive;
    Loading::show(LoadingMaskType::clear);
    try {
        co_await getBindStatus(false);
        // The level is requested only after the bind states have arrived, and not at all if the
        // page closed meanwhile.
        if (*alive)
            co_await _getSecurityLevel();
    } catch (...) {
        // A failure must not leave the touch-blocking overlay up.
        Loading::dismiss();
        throw;
    }
    Loading::dismiss();
}

void SecurityItemHomeController::startRefresh()
{
    account_flow::start(refreshData());
}

#include "features/finance/controller/finance_home_logic.h"

#include "common/service/user_service.h"
#include "features/finance/finance_service.h"

void FinanceHomeLogic::onInit()
{
    // No duration and not started: there is no earn home screen to animate yet.
    _animationController = new QVariantAnimation(this);
    // An empty configuration does nothing; no screen of the app shows a configuration yet.
    _advConfigWatch = ever(advConfig, [](const std::optional<FinanceAdvConfigModel>&) {});
    if (auto* service = FinanceService::find()) {
        // Every change is copied, also one the product's own comparison would call equal.
        const auto copy = [this, service] { product.update([service](auto& p) { p = service->productModel(); }); };
        copy();
        _productWatch = connect(service, &FinanceService::productModelChanged, this, copy);
    }
    fetchData();
    BaseController::onInit();
}

void FinanceHomeLogic::fetchData()
{
    const auto* user = Get::tryFind<UserService>();
    _signedIn = user && user->isLogin();
}

void FinanceHomeLogic::onClose()
{
    disconnect(_productWatch);
    _advConfigWatch.cancel();
    if (QObject* player = videoController.value())
        player->deleteLater();
    videoController = QPointer<QObject>();
    BaseController::onClose();
}

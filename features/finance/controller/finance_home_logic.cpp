#include "features/finance/controller/finance_home_logic.h"

#include "common/service/user_service.h"
#include "features/finance/finance_service.h"

void FinanceHomeLogic::onInit()
{
    if (auto* service = FinanceService::find()) {
        _product = service->productModel();
        _productWatch = connect(service, &FinanceService::productModelChanged, this,
                                [this, service] { _product = service->productModel(); });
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
    if (_videoController)
        _videoController->deleteLater();
    BaseController::onClose();
}

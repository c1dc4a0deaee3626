#include "features/asset/controller/deposit_services.h"

#include "features/asset/controller/deposit_controller.h"
#include "features/asset/deposit/otc_payment_method_controller.h"

QObject* DepositServices::deposit() const
{
    return &DepositController::ensure();
}

QObject* DepositServices::otcPaymentMethod() const
{
    return &OtcPaymentMethodController::ensure();
}

#include "features/asset/controller/deposit_services.h"

#include "features/asset/controller/deposit_controller.h"
#include "features/asset/deposit/otc_payment_method_controller.h"
#include "features/otc/controller/otc_controllers.h"

#include "platform/get/get.h"

#include <QJsonObject>
#include <QQmlEngine>

QObject* DepositServices::deposit() const
{
    return &DepositController::ensure();
}

QObject* DepositServices::otcPaymentMethod() const
{
    return &OtcPaymentMethodController::ensure();
}

QObject* DepositServices::otcSelectCrypto(QObject* page, const QVariant& arguments) const
{
    auto* c = new OtcSelectCryptoController(page);
    c->onInit(arguments);
    return c;
}

QObject* DepositServices::otcOrderList(QObject* page) const
{
    // The fund records page registers the list for its purchase tab.
    if (auto* registered = Get::tryFind<OtcOrderListController>()) {
        QQmlEngine::setObjectOwnership(registered, QQmlEngine::CppOwnership);
        registered->onInit();
        return registered;
    }
    auto* c = new OtcOrderListController(page);
    c->onInit();
    return c;
}

QObject* DepositServices::otcPaymentResult(QObject* page, const QVariant& arguments) const
{
    return new OtcPaymentResultController(arguments, page);
}

QVariantMap DepositServices::otcOrderDisplay(const QVariant& order) const
{
    return OtcOrderListController::display(OtcBuyCoinHistoryItem::fromJson(QJsonObject::fromVariantMap(order.toMap())));
}

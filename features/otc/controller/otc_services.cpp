/*
 * Gives each purchase page a controller parented to that page, except that the order list may be
 * one already registered in Get.
 */
#include "features/otc/controller/otc_services.h"

#include "features/otc/controller/otc_controllers.h"
#include "platform/get/get.h"

#include <QJsonObject>
#include <QQmlEngine>

QObject* OtcServices::selectCrypto(QObject* page, const QVariant& arguments) const
{
    auto* c = new OtcSelectCryptoController(page);
    c->onInit(arguments);
    return c;
}

QObject* OtcServices::orderList(QObject* page) const
{
    // The fund records page registers the list for its purchase tab.
    if (auto* registered = Get::tryFind<OtcOrderListController>()) {
        // The registered list has no parent, so QML could otherwise take ownership of what an
        // invokable returns and delete it while the registry still holds it.
        QQmlEngine::setObjectOwnership(registered, QQmlEngine::CppOwnership);
        registered->onInit();
        return registered;
    }
    auto* c = new OtcOrderListController(page);
    c->onInit();
    return c;
}

QObject* OtcServices::paymentResult(QObject* page, const QVariant& arguments) const
{
    return new OtcPaymentResultController(arguments, page);
}

QVariantMap OtcServices::orderDisplay(const QVariant& order) const
{
    return OtcOrderListController::display(OtcBuyCoinHistoryItem::fromJson(QJsonObject::fromVariantMap(order.toMap())));
}

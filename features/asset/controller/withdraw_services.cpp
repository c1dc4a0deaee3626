/*
 * Gives the QML pages their controllers under two kinds of lifetime. Most are created with the
 * page as parent and go when it goes. The form, the address book and the add-address controller
 * are instead registered in Get and kept under C++ ownership, so the page has to hand them back
 * through releaseForm() or release(). A registered form is reused, while the other two are
 * replaced each time they are made.
 */
#include "features/asset/controller/withdraw_services.h"

#include "common/base/error_zone.h"
#include "features/asset/controller/withdraw/withdraw_address_book_controllers.h"
#include "features/asset/controller/withdraw/withdraw_form_controller.h"
#include "features/asset/controller/withdraw/withdraw_page_controllers.h"
#include "features/asset/utils/script_value.h"
#include "platform/get/get.h"

#include <QQmlEngine>

QObject* WithdrawServices::form(bool v2, const QVariant& wrapped)
{
    const QVariant arguments = unwrapScriptValue(wrapped);
    WithdrawFormController* form = nullptr;
    if (v2) {
        form = Get::tryFind<WithdrawControllerV2>();
        if (!form)
            form = Get::put(new WithdrawControllerV2());
    } else {
        form = Get::tryFind<WithdrawController>();
        if (!form)
            form = Get::put(new WithdrawController());
    }
    // An object without a parent that is returned to QML would otherwise belong to the JavaScript
    // engine, which could collect it while Get still holds the pointer.
    QQmlEngine::setObjectOwnership(form, QQmlEngine::CppOwnership);
    // Runs for a reused form as well, so the newest arguments reach it each time.
    form->attach(arguments);
    return form;
}

// Removes a form only while it is still the registered one. A late call from a page whose form has
// since been replaced leaves the new form alone, and a null form does nothing.
void WithdrawServices::releaseForm(QObject* form)
{
    if (auto* v2 = qobject_cast<WithdrawControllerV2*>(form); v2 && Get::tryFind<WithdrawControllerV2>() == v2)
        Get::remove<WithdrawControllerV2>();
    else if (auto* v1 = qobject_cast<WithdrawController*>(form); v1 && Get::tryFind<WithdrawController>() == v1)
        Get::remove<WithdrawController>();
}

// An unknown kind gives nullptr. A kind added here with Get::put also needs its own branch in
// release(), or it stays registered after its page has closed.
QObject* WithdrawServices::make(const QString& kind, QObject* page, const QVariant& wrapped, const QVariantMap& parameters)
{
    const QVariant arguments = unwrapScriptValue(wrapped);
    const QVariantMap args = arguments.toMap();
    if (kind == QLatin1String("networkPicker"))
        return new WithdrawNetworkPickerController(args.value("controllerType").toString(), args.value("allowUnavailable").toBool(), page);
    if (kind == QLatin1String("selectTypePage"))
        return new SelectWithdrawTypeController(false, arguments, false, page);
    if (kind == QLatin1String("selectTypeSheet"))
        return new SelectWithdrawTypeController(true, args.value("token"), args.value("replaceUntil").toBool(), page);
    if (kind == QLatin1String("selectCurrency")) {
        auto* c = new SelectWithdrawCurrencyController(arguments, parameters, page);
        c->onInit();
        return c;
    }
    if (kind == QLatin1String("passkey"))
        return new WithdrawPasskeyController(page);
    if (kind == QLatin1String("result"))
        return new WithdrawResultController(arguments, page);
    if (kind == QLatin1String("addressBook")) {
        // Registered while the page lives: the delete verification and the rename sheet find it there.
        Get::remove<WithdrawAddressBookController>();
        auto* c = Get::put(new WithdrawAddressBookController());
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
        c->initData(arguments);
        return c;
    }
    if (kind == QLatin1String("addAddress")) {
        // The earlier instance goes first, so the page starts with fresh state and not with the
        // last page's input.
        Get::remove<AddWithdrawAddressController>();
        auto* c = Get::put(new AddWithdrawAddressController());
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
        // Not awaited: the page receives the controller without waiting for setInitData() to
        // finish.
        AppErrorZone::run(c->setInitData(args));
        return c;
    }
    if (kind == QLatin1String("editAddress"))
        return new EditWithdrawAddressController(arguments, page);
    if (kind == QLatin1String("addressCurrency")) {
        auto* c = new SelectWithdrawAddressCurrencyController(page);
        c->onInit();
        return c;
    }
    return nullptr;
}

void WithdrawServices::release(const QString& kind, QObject* controller)
{
    if (kind == QLatin1String("addressBook")) {
        // Compared with the registered instance, because a newer page may already have put its own
        // in place.
        if (Get::tryFind<WithdrawAddressBookController>() == controller)
            Get::remove<WithdrawAddressBookController>();
        return;
    }
    if (kind == QLatin1String("addAddress")) {
        if (Get::tryFind<AddWithdrawAddressController>() == controller)
            Get::remove<AddWithdrawAddressController>();
        return;
    }
    // The page-owned kinds end here: onClose() is called, but the object is not deleted, since
    // that is left to its parent. A controller of another base, or null, is passed over.
    if (auto* c = qobject_cast<BaseController*>(controller))
        c->onClose();
}

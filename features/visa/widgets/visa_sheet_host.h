#pragma once
// A card sheet with a controller of its own: the controller is registered fresh for the sheet and
// let go once the sheet closes, also when showing it fails.
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace visa_sheet_host {

/// Shows the sheet at url under name with controller registered as C; what the sheet closed with.
template<class C>
QCoro::Task<QVariant> open(C* controller, QString url, QString name)
{
    Get::remove<C>();
    Get::put(controller);
    RoutePage page;
    page.component = QUrl(url);
    DialogOptions options;
    options.name = name;
    QVariant result;
    try {
        result = co_await Router::instance().bottomSheet(page, options);
    } catch (...) {
        Get::remove<C>();
        throw;
    }
    Get::remove<C>();
    co_return result;
}

} // namespace visa_sheet_host

#pragma once
// Opening a page from a home tap: a page that does not open is only logged, so a tap never raises.
#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "platform/router/router.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <exception>

namespace home_pages {

/// Opens route with args; when it does not open, logs `failure` (which names the page) and the reason.
inline void open(QString route, QVariantMap args, QString failure)
{
    AppErrorZone::run([](QString route, QVariantMap args, QString failure) -> QCoro::Task<> {
        try {
            co_await Router::instance().toNamed(route, args);
        } catch (const std::exception& e) {
            logger.w(failure + QString::fromUtf8(e.what()));
        }
    }(std::move(route), std::move(args), std::move(failure)));
}

} // namespace home_pages

#include "app/app_entry.h"

#include "app/app_startup.h"
#include "app/app_startup_hooks.h"
#include "app/app_wiring.h"
#include "common/base/error_zone.h"
#include "app/routing_startup.h"
#include "app/router/router_stack_binder.h"
#include "common/log/logger.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QGuiApplication>
#include <QStyleHints>

namespace {

QCoro::Task<> runEntry(QQmlApplicationEngine& engine, std::function<void(bool)> started)
{
    bool ok = false;
    try {
        ok = co_await AppStartup::qaMain(engine);
    } catch (...) {
        // A required step failed: nothing above the start-up could catch it.
        const AppError error = AppError::fromException(std::current_exception());
        logger.e(QStringLiteral("start-up stopped: ") + error.text);
        AppErrorZone::onPlatformError(error);
    }
    if (!started)
        co_return;
    // Queued, so that a start-up that never had to wait still answers after appMain returned.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [started = std::move(started), ok]() { started(ok); }, Qt::QueuedConnection);
}

} // namespace

void appMain(QQmlApplicationEngine& engine)
{
    appMain(engine, {});
}

void appMain(QQmlApplicationEngine& engine, std::function<void(bool started)> started)
{
    // A dialog or sheet opened by the first tap of a double tap must not take the second.
    RouterStackBinder::setOpenTapGuardMs(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    installAppStartupHooks();
    installRoutingStartupHooks();
    installAppWiring();
    AppErrorZone::run(runEntry(engine, std::move(started)));
}

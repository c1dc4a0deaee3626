#include "common/utils/navigation.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"

#include <exception>

namespace Navigation {

QCoro::Task<QVariant> await(QString name, QCoro::Task<QVariant> navigation)
{
    std::exception_ptr failure;
    try {
        co_return co_await std::move(navigation);
    } catch (...) {
        failure = std::current_exception();
    }
    logger.w(QStringLiteral("route %1 did not open").arg(name));
    AppErrorZone::_zoneErrorHandlerForTingyun(AppError::fromException(failure));
    co_return QVariant();
}

QCoro::Task<QVariant> to(QString name, QVariant arguments, RouteParameters parameters, bool preventDuplicates)
{
    return await(name, Router::instance().toNamed(name, arguments, parameters, preventDuplicates));
}

QCoro::Task<QVariant> off(QString name, QVariant arguments, RouteParameters parameters)
{
    return await(name, Router::instance().offNamed(name, arguments, parameters));
}

namespace {
QCoro::Task<> detached(QCoro::Task<QVariant> navigation)
{
    (void)co_await std::move(navigation);
}
} // namespace

void open(QString name, QVariant arguments, RouteParameters parameters, bool preventDuplicates)
{
    AppErrorZone::run(detached(to(std::move(name), std::move(arguments), std::move(parameters), preventDuplicates)));
}

void replace(QString name, QVariant arguments, RouteParameters parameters)
{
    AppErrorZone::run(detached(off(std::move(name), std::move(arguments), std::move(parameters))));
}

void run(QString name, QCoro::Task<QVariant> navigation)
{
    AppErrorZone::run(detached(await(std::move(name), std::move(navigation))));
}

} // namespace Navigation

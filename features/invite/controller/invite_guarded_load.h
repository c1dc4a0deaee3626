#pragma once
// A load's own try/catch for the invite controllers: the repositories raise on an answer of the
// wrong shape; the failure is logged and the load yields nothing, so one odd answer spoils only its
// own field and the page keeps what it showed.
#include "common/log/logger.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <exception>
#include <optional>
#include <type_traits>

namespace invite_load {

/// call() returns QCoro::Task<std::optional<T>>; its result, or nullopt after a logged failure.
template<class Call>
std::invoke_result_t<Call&> guarded(const char* load, Call call)
{
    try {
        co_return co_await call();
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("invite: %1 failed: %2").arg(QLatin1String(load), QString::fromUtf8(e.what())));
    }
    co_return std::nullopt;
}

} // namespace invite_load

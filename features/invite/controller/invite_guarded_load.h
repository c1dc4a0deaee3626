#pragma once
// A load's own try/catch for the invite controllers: the repositories raise on an answer of the
// wrong shape; the failure is logged and the load yields nothing, so one odd answer spoils only its
// own field and the page keeps what it showed.
#include "common/log/logger.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <exception>
#include <optional>

namespace invite_load {

/// The load's result, or nullopt after a logged failure. The task is already running (tasks start
/// when called), so guarding it changes nothing of when the request goes out.
template<class T>
QCoro::Task<std::optional<T>> guarded(const char* load, QCoro::Task<std::optional<T>> task)
{
    try {
        co_return co_await std::move(task);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("invite: %1 failed: %2").arg(QLatin1String(load), QString::fromUtf8(e.what())));
    }
    co_return std::nullopt;
}

/// A guarded load whose result goes into the owner's field (the record itself or an optional of
/// it), then the owner signals the change; a failed load, or an owner gone by then, leaves
/// everything as it was.
template<class Owner, class T, class Field>
QCoro::Task<> keep(Owner* owner, const char* load, QCoro::Task<std::optional<T>> task, Field Owner::*field,
                   void (Owner::*changed)())
{
    QPointer<Owner> self(owner);
    const std::optional<T> r = co_await guarded(load, std::move(task));
    if (!self || !r)
        co_return;
    owner->*field = *r;
    Q_EMIT (owner->*changed)();
}

} // namespace invite_load

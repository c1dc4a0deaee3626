#pragma once
// Starts a futures list's or sheet's action from a tap: it runs in the error zone, and its answer
// (whether the back end took it, read by the tests) is dropped.
#include "common/base/error_zone.h"

#include <QCoro/QCoroTask>
#include <type_traits>
#include <utility>

/// The arguments are copied now, as the row they come from may change while the action runs.
template<class Owner, class... Args>
void runFuturesAction(Owner* self, QCoro::Task<bool> (Owner::*action)(Args...), std::type_identity_t<Args>... args)
{
    AppErrorZone::run([](Owner* owner, QCoro::Task<bool> (Owner::*act)(Args...), Args... a) -> QCoro::Task<> {
        co_await (owner->*act)(std::move(a)...);
    }(self, action, std::move(args)...));
}

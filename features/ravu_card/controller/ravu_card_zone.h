#pragma once
// A card screen's own task started from a tap or a page event: it runs in the app's error zone and
// only while its controller is still there.
#include "common/base/error_zone.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace ravu_card_zone {

/// Starts (owner->*task)() in the error zone, not entering it for an owner already gone; what the
/// task gives is dropped.
template <class T, class Task>
void run(T* owner, Task task)
{
    AppErrorZone::run([](QPointer<T> self, Task member) -> QCoro::Task<> {
        if (self)
            co_await (self.data()->*member)();
    }(owner, task));
}

} // namespace ravu_card_zone

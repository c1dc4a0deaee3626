#pragma once
// The two-button question before an action on every row of a futures list (cancel all, close all).
#include "common/base/error_zone.h"
#include "common/widgets/show_ok_dialog.h"

#include <QCoro/QCoroTask>
#include <memory>

/// On OK, runs the list's action, unless the list has gone meanwhile (alive expired).
template<class List>
void confirmThenRun(List* list, const std::shared_ptr<int>& alive, OkDialogOptions o, QCoro::Task<bool> (List::*action)())
{
    o.twoButtons = true;
    o.onTapOk = [list, watch = std::weak_ptr<int>(alive), action] {
        if (!watch.expired())
            AppErrorZone::run([](List* self, QCoro::Task<bool> (List::*act)()) -> QCoro::Task<> {
                co_await (self->*act)();
            }(list, action));
    };
    AppErrorZone::run(showOkDialog(list, std::move(o)));
}

#pragma once
// What the AI account's dated lists (capital flow, conversions, investments) share: a window picked
// on a date sheet, and a reload when another screen moved AI money.
#include "common/base/error_zone.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "common/utils/date_util.h"

#include <QPointer>
#include <optional>

namespace ai_dated_list {

/// Opens the date sheet on the list's window; a range chosen while the list is still there applies.
template <class Sheet, class List>
void pickRange(List* list)
{
    AppErrorZone::run([](QPointer<List> self) -> QCoro::Task<> {
        const std::optional<DateRange> range = co_await Sheet::show(self->range());
        if (self && range)
            self->changeFilterTime(*range);
    }(list));
}

/// The list reloads on each "AI money moved" message while the subscription lives.
template <class List>
Subscription reloadOnMoneyMoved(List* list)
{
    return eventBus().on<MessageEvent>([list](const MessageEvent& e) {
        if (e.code == 229)
            list->reload();
    });
}

} // namespace ai_dated_list

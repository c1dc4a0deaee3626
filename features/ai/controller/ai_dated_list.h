#pragma once
// What the AI account's dated lists (capital flow, conversions, investments) share: a window picked
// on a date sheet, and the message that reloads them when another screen moved AI money.
#include "common/base/error_zone.h"
#include "common/utils/date_util.h"

#include <QPointer>
#include <QVariantMap>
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

/// A list request's window: the range's two ends and the 500 records each list asks for.
inline QVariantMap windowQuery(const DateRange& range)
{
    return {{QStringLiteral("startTime"), QString::number(range.startTime)},
            {QStringLiteral("endTime"), QString::number(range.endTime)},
            {QStringLiteral("limit"), QStringLiteral("500")}};
}

/// The app message that says another screen moved AI money; each list subscribes in its own source,
/// beside the listener name it reports, so the wiring check can pair the two.
inline constexpr int kMoneyMovedCode = 229;

} // namespace ai_dated_list

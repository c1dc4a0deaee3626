#pragma once
// A list page's pull-down: the reload runs in the error zone, the header ends done or failed, and
// settled(ok) follows (the footer, the signal the view waits for) only while the page lives.
#include "common/base/error_zone.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"

#include <QCoro/QCoroTask>
#include <exception>
#include <memory>
#include <type_traits>

namespace event_contract_pull_down {

// Everything by value: the task outlives the call that starts it.
template <class Reload, class Settled>
QCoro::Task<> reloadTask(std::shared_ptr<bool> alive, RefreshController* header, Reload reload, Settled settled)
{
    bool ok = true;
    try {
        // A reload that answers a flag says itself whether it worked.
        if constexpr (std::is_same_v<decltype(reload()), QCoro::Task<bool>>)
            ok = co_await reload();
        else
            co_await reload();
    } catch (const std::exception&) {
        ok = false;
    }
    if (!*alive)
        co_return;
    ok ? header->refreshCompleted() : header->refreshFailed();
    settled(ok);
}

template <class Reload, class Settled>
void run(const std::shared_ptr<bool>& alive, RefreshController& header, Reload reload, Settled settled)
{
    AppErrorZone::run(reloadTask(alive, &header, std::move(reload), std::move(settled)));
}

} // namespace event_contract_pull_down

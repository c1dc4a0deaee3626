/*
 * Reduces a request that can answer true, false, nothing or an exception to one bool.
 */
#include "features/trade/futures/utils/futures_guarded.h"

#include "common/network/submit_failure.h"

QCoro::Task<bool> answeredTrue(QCoro::Task<std::optional<bool>> request, FuturesLogCategory log, const char* failure,
                               std::function<void()> onUnknown)
{
    try {
        const std::optional<bool> answer = co_await std::move(request);
        co_return answer.value_or(false);
    } catch (const std::exception& e) {
        qCWarning(log) << failure << e.what();
        // Asked inside the handler, where std::current_exception still holds the failure; other
        // failures skip the callback.
        if (onUnknown && submit_failure::isOutcomeUnknown(std::current_exception()))
            onUnknown();
        co_return false;
    }
}

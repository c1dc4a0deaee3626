#include "features/trade/futures/utils/futures_guarded.h"

QCoro::Task<bool> answeredTrue(QCoro::Task<std::optional<bool>> request, FuturesLogCategory log, const char* failure)
{
    try {
        const std::optional<bool> answer = co_await std::move(request);
        co_return answer.value_or(false);
    } catch (const std::exception& e) {
        qCWarning(log) << failure << e.what();
        co_return false;
    }
}

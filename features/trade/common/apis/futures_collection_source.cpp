/*
 * Forwards list, add and cancel to the calls registered last, which share one slot; a call left
 * empty answers nullopt.
 */
#include "features/trade/common/apis/futures_collection_source.h"

namespace futures_collections {
namespace {
Calls& callsSlot()
{
    // Built on first use, so a static initialiser in another file can register calls whatever the
    // initialisation order.
    static Calls calls;
    return calls;
}
} // namespace

bool setCalls(Calls calls)
{
    callsSlot() = std::move(calls);
    return true;
}

QCoro::Task<std::optional<QStringList>> list()
{
    const auto call = callsSlot().list;
    if (!call)
        co_return std::nullopt;
    co_return co_await call();
}

QCoro::Task<std::optional<bool>> add(QString symbol)
{
    const auto call = callsSlot().add;
    if (!call)
        co_return std::nullopt;
    co_return co_await call(std::move(symbol));
}

QCoro::Task<std::optional<bool>> cancel(QString symbol)
{
    const auto call = callsSlot().cancel;
    if (!call)
        co_return std::nullopt;
    co_return co_await call(std::move(symbol));
}
} // namespace futures_collections

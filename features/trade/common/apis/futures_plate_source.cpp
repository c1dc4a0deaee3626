/*
 * Keeps one registered loader and awaits it on request.
 */
#include "features/trade/common/apis/futures_plate_source.h"

namespace futures_plates {
namespace {
Loader& loaderSlot()
{
    static Loader loader;
    return loader;
}
} // namespace

bool setLoader(Loader loader)
{
    loaderSlot() = std::move(loader);
    return true;
}

QCoro::Task<std::optional<QList<QJsonObject>>> load()
{
    // The copy lives in the coroutine frame, so the loader outlasts the await even if another is
    // registered meanwhile.
    const Loader loader = loaderSlot();
    if (!loader)
        co_return std::nullopt;
    co_return co_await loader();
}
} // namespace futures_plates

#include "features/trade/futures/notifier/open_future_notifier.h"

#include <memory>

namespace {
bool simulated(KlineMarketType k) { return k == KlineMarketType::simUType || k == KlineMarketType::simCType; }

std::unique_ptr<OpenFutureNotifier>& openFutureSlot()
{
    static std::unique_ptr<OpenFutureNotifier> n;
    return n;
}
} // namespace

void OpenFutureNotifier::_updateIsOpen(KlineMarketType k, std::optional<bool> value)
{
    if (!value)
        return;
    OpenFutureState next = _state();
    (simulated(k) ? next.simIsOpen : next.isOpen) = value;
    _state.set(next);
}

void OpenFutureNotifier::_updateIsRefuseOpen(KlineMarketType k, std::optional<bool> value)
{
    if (!value)
        return;
    OpenFutureState next = _state();
    (simulated(k) ? next.simIsRefuseOpen : next.isRefuseOpen) = value;
    _state.set(next);
}

OpenFutureNotifier& openFutureProvider()
{
    if (!openFutureSlot())
        openFutureSlot() = std::make_unique<OpenFutureNotifier>();
    return *openFutureSlot();
}

void resetOpenFutureForTest() { openFutureSlot().reset(); }

namespace KlineMarketTypeOpenFuture {
std::optional<bool> isOpenFuture(KlineMarketType k)
{
    const OpenFutureState& s = openFutureProvider().state();
    return simulated(k) ? s.simIsOpen : s.isOpen;
}

void setIsOpenFuture(KlineMarketType k, std::optional<bool> value) { openFutureProvider()._updateIsOpen(k, value); }

bool isRefuseOpenFuture(KlineMarketType k)
{
    const OpenFutureState& s = openFutureProvider().state();
    return (simulated(k) ? s.simIsRefuseOpen : s.isRefuseOpen).value_or(false);
}

void setIsRefuseOpenFuture(KlineMarketType k, std::optional<bool> value)
{
    openFutureProvider()._updateIsRefuseOpen(k, value);
}
} // namespace KlineMarketTypeOpenFuture

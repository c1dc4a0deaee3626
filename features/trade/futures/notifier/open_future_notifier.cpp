/*
 * Keeps the open and refused flags of the futures account in one reactive state, with separate
 * pairs for real and simulated trading. Reads and writes both choose their field through openFlag,
 * and a write replaces the whole state with a changed copy.
 */
#include "features/trade/futures/notifier/open_future_notifier.h"

#include "common/utils/instance_slot.h"

namespace {
bool simulated(KlineMarketType k) { return k == KlineMarketType::simUType || k == KlineMarketType::simCType; }

// The simulated kinds keep their own open and refused flags.
template<class State>
auto& openFlag(State& s, KlineMarketType k, bool refused)
{
    // Returns a reference into the state passed in: const when reading the notifier's state,
    // writable when filling a Copy.
    if (refused)
        return simulated(k) ? s.simIsRefuseOpen : s.isRefuseOpen;
    return simulated(k) ? s.simIsOpen : s.isOpen;
}

// No value leaves the flag as it was.
void setOpenFlag(Rx<OpenFutureState>& state, KlineMarketType k, bool refused, std::optional<bool> value)
{
    // False is a value and is stored; only none stops here.
    if (!value)
        return;
    // Starts with every field none, so copyWith changes just the one flag set below.
    OpenFutureState::Copy c;
    openFlag(c, k, refused) = value;
    state.set(state().copyWith(c));
}
} // namespace

void OpenFutureNotifier::_updateIsOpen(KlineMarketType k, std::optional<bool> value) { setOpenFlag(_state, k, false, value); }

void OpenFutureNotifier::_updateIsRefuseOpen(KlineMarketType k, std::optional<bool> value)
{
    setOpenFlag(_state, k, true, value);
}

OpenFutureNotifier& openFutureProvider()
{
    return slotInstance<OpenFutureNotifier>([] { return new OpenFutureNotifier(); });
}

void resetOpenFutureForTest() { instanceSlot<OpenFutureNotifier>().reset(); }

namespace KlineMarketTypeOpenFuture {
std::optional<bool> isOpenFuture(KlineMarketType k)
{
    return openFlag(openFutureProvider().state(), k, false);
}

void setIsOpenFuture(KlineMarketType k, std::optional<bool> value) { openFutureProvider()._updateIsOpen(k, value); }

bool isRefuseOpenFuture(KlineMarketType k)
{
    // A missing value reads as not refused, while isOpenFuture passes none on to its caller.
    return openFlag(openFutureProvider().state(), k, true).value_or(false);
}

void setIsRefuseOpenFuture(KlineMarketType k, std::optional<bool> value)
{
    openFutureProvider()._updateIsRefuseOpen(k, value);
}
} // namespace KlineMarketTypeOpenFuture

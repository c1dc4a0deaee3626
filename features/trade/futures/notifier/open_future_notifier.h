#pragma once
// Whether the user's futures account is open, and whether the user turned down the prompt to open
// it, for real and for simulated trading. Held for the running app only.
#include "common/market/kline_market_type.h"
#include "platform/get/reactive.h"

#include <optional>

struct OpenFutureState
{
    std::optional<bool> isOpen, simIsOpen;
    std::optional<bool> isRefuseOpen = false, simIsRefuseOpen = false;
    struct Copy
    {
        std::optional<bool> isOpen{}, isRefuseOpen{}, simIsOpen{}, simIsRefuseOpen{};
    };
    /// A field left out (none) keeps its value.
    OpenFutureState copyWith(const Copy& c) const
    {
        OpenFutureState s = *this;
        s.isOpen = c.isOpen ? c.isOpen : isOpen;
        s.isRefuseOpen = c.isRefuseOpen ? c.isRefuseOpen : isRefuseOpen;
        s.simIsOpen = c.simIsOpen ? c.simIsOpen : simIsOpen;
        s.simIsRefuseOpen = c.simIsRefuseOpen ? c.simIsRefuseOpen : simIsRefuseOpen;
        return s;
    }
    friend bool operator==(const OpenFutureState&, const OpenFutureState&) = default;
};

class OpenFutureNotifier
{
public:
    const OpenFutureState& state() const { return _state(); }
    Rx<OpenFutureState>& rx() { return _state; }
    /// The simulated kinds write the simulated track; none keeps the flag.
    void _updateIsOpen(KlineMarketType marketType, std::optional<bool> value);
    void _updateIsRefuseOpen(KlineMarketType marketType, std::optional<bool> value);

private:
    Rx<OpenFutureState> _state;
};

OpenFutureNotifier& openFutureProvider();
void resetOpenFutureForTest();

namespace KlineMarketTypeOpenFuture {
/// None until the back end has been asked.
std::optional<bool> isOpenFuture(KlineMarketType marketType);
void setIsOpenFuture(KlineMarketType marketType, std::optional<bool> value);
bool isRefuseOpenFuture(KlineMarketType marketType);
void setIsRefuseOpenFuture(KlineMarketType marketType, std::optional<bool> value);
} // namespace KlineMarketTypeOpenFuture

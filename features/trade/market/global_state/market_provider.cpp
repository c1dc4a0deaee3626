#include "features/trade/market/global_state/market_provider.h"

#include "features/trade/market/controller/market_notifier.h"

namespace {
Rx<MarketState>& stateSlot()
{
    static Rx<MarketState> state;
    return state;
}
} // namespace

Rx<MarketState>& marketProvider()
{
    MarketNotifier::instance(); // its favourites flow into the state from now on
    return stateSlot();
}

void resetMarketStateForTest()
{
    stateSlot().set(MarketState());
}

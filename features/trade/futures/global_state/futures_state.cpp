#include "features/trade/futures/global_state/futures_state.h"

#include <memory>

namespace {
std::unique_ptr<FuturesSateNotifier>& slot(bool coin)
{
    static std::unique_ptr<FuturesSateNotifier> notifiers[2];
    return notifiers[coin ? 1 : 0];
}
} // namespace

void FuturesSateNotifier::updateAllSymbolList(QList<FuturesSymbolModel> list)
{
    FuturesState next = _state();
    next.allSymbolList = std::move(list);
    _state.set(std::move(next));
}

void FuturesSateNotifier::updateAllCoinTickerList(QList<FuturesTickertModel> list)
{
    FuturesState next = _state();
    next.allCoinTickerList = std::move(list);
    _state.set(std::move(next));
}

FuturesSateNotifier& futuresStateProvider(KlineMarketType marketType)
{
    auto& n = slot(marketType == KlineMarketType::cType);
    if (!n)
        n = std::make_unique<FuturesSateNotifier>();
    return *n;
}

void resetFuturesStateForTest()
{
    slot(false).reset();
    slot(true).reset();
}

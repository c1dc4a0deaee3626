#pragma once
// Where the configuration and ticker caches hand their new futures lists. The futures state takes
// them; it registers its receiver here, so the caches in trade/common do not reach up into futures.
#include "common/market/futures_symbol_model.h"
#include "common/market/kline_market_type.h"

#include <QList>
#include <functional>

struct FuturesTickertModel;

namespace futures_lists {
struct Receiver
{
    std::function<void(KlineMarketType, const QList<FuturesSymbolModel>&)> symbols;
    std::function<void(const QList<FuturesTickertModel>&)> uTickers;
};

/// Returns true, so a source file can register its receiver in a static initialiser.
bool setReceiver(Receiver receiver);
/// Each does nothing while no receiver is registered.
void pushSymbols(KlineMarketType marketType, const QList<FuturesSymbolModel>& list);
void pushUTickers(const QList<FuturesTickertModel>& list);
} // namespace futures_lists

#pragma once
// What the futures pages share of one margin kind: every contract and every 24-hour ticker. The
// configuration and ticker caches hand their lists over; the futures screens listen.
#include "features/trade/common/apis/quota_repositories.h"
#include "features/trade/common/constant/kline_market_type.h"
#include "features/trade/market/models/spot_market_config.h"
#include "platform/get/reactive.h"

#include <QList>

struct FuturesState
{
    QList<FuturesSymbolModel> allSymbolList;
    QList<FuturesTickertModel> allCoinTickerList;
};

class FuturesSateNotifier
{
public:
    const FuturesState& state() const { return _state(); }
    Rx<FuturesState>& rx() { return _state; }

    /// Each replaces one list in a new state; listeners hear of every hand-over.
    void updateAllSymbolList(QList<FuturesSymbolModel> list);
    void updateAllCoinTickerList(QList<FuturesTickertModel> list);

private:
    Rx<FuturesState> _state;
};

/// The coin-margined state for KlineMarketType::cType, the USDT-margined one for every other kind.
FuturesSateNotifier& futuresStateProvider(KlineMarketType marketType = KlineMarketType::uType);
void resetFuturesStateForTest();

#pragma once
// The small global providers beside the futures states: the price kind of profit figures, the
// book's best prices, the order form's estimated liquidation prices, refresh pulses and the
// take-profit/stop-loss form states. All live until the app ends.
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/models/futures_stop_pl_state.h"
#include "platform/get/reactive.h"

#include <QList>
#include <QString>
#include <optional>

/// Open limit and market orders followed by the TP/SL orders of a kind's state, recomputed when
/// either list is replaced.
RxBase<QList<FuturesOrderModel>>& allEntrustProvider(KlineMarketType marketType);
Rx<bool>& hideOtherSymbolProvider();
/// Whether an entry of symbol counts in the position and order tabs: always, or with "Hide Other
/// Symbols" on only when it is the state's shown contract.
bool countedInTabs(const FuturesState& s, const QString& symbol);
Rx<LongShortDirection>& calcSideProvider();
/// Which price position profit is computed from; NEW (latest) at first.
Rx<CoinSelectedPrice>& priceTypeProvider();
Rx<std::optional<qint64>>& leaderApplyStateProvider();
Rx<QString>& buyFirstPriceProvider(KlineMarketType marketType);
Rx<QString>& sellFirstPriceProvider(KlineMarketType marketType);
Rx<QString>& longLiqPriceProvider();
Rx<QString>& shortLiqPriceProvider();
/// Pulses: readers act on true.
Rx<std::optional<bool>>& refreshPositionDataProvoider();
Rx<std::optional<bool>>& couponNumProvider();
/// Resets to null and then sets true, so every pulse is heard.
void pulse(Rx<std::optional<bool>>& provider);
/// The TP/SL form state of a tab: one per margin family for the order tab and for the position
/// tabs (fixed and all share it), one for copy trading whatever the kind.
Rx<FuturesStopPLState>& stopPLProvider(KlineMarketType marketType, FuturesStopPLSettingsTabType tabType);

void resetFuturesProvidersForTest();

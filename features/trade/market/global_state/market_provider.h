#pragma once
// The market tab's state, shared with the favourites, K-line and trade screens. MarketNotifier
// keeps its favourites in it; other lists arrive through copyWith.
#include "common/market/market_rows.h"
#include "platform/get/reactive.h"

/// The app's market state (created on first read, with its notifier).
Rx<MarketState>& marketProvider();
void resetMarketStateForTest();

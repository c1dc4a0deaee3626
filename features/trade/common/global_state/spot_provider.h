#pragma once
// What the spot trade page shares with its order book and header: the drawn levels of each side
// and the ticker of the page's symbol.
#include "features/trade/common/apis/depth_producer.h"
#include "features/trade/common/models/market_records.h"
#include "platform/get/reactive.h"

#include <optional>

RxList<DepthItemModel>& spotListBuyProvider();
RxList<DepthItemModel>& spotListSellProvider();
Rx<std::optional<TickerModel>>& spotTickerProvider();
void resetSpotProvidersForTest();

/*
 * Each provider returns a reference to one static object, created at the first call, so the page,
 * the order book and the header see the same data.
 */
#include "features/trade/common/global_state/spot_provider.h"

RxList<DepthItemModel>& spotListBuyProvider()
{
    static RxList<DepthItemModel> levels;
    return levels;
}

RxList<DepthItemModel>& spotListSellProvider()
{
    static RxList<DepthItemModel> levels;
    return levels;
}

Rx<std::optional<TickerModel>>& spotTickerProvider()
{
    static Rx<std::optional<TickerModel>> ticker;
    return ticker;
}

void resetSpotProvidersForTest()
{
    spotListBuyProvider().clear();
    spotListSellProvider().clear();
    spotTickerProvider().set(std::nullopt);
}

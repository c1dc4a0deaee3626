/*
 * Runs the order and asset follows in the same sequence: remove the old subscription, await the
 * load, then subscribe if the object still exists. A load that throws a standard exception ends
 * without a subscription.
 */
#include "features/trade/common/apis/trade_ws_repository.h"

#include "common/base/error_zone.h"
TradeRepository::~TradeRepository()
{
    _alive.reset();
}

void TradeRepository::startOrderFollow()
{
    _removeTradeOrderFollow();
    AppErrorZone::run(_getOrderData(true));
}

QCoro::Task<> TradeRepository::_getOrderData(bool follow)
{
    std::weak_ptr<int> alive = _alive;
    try {
        co_await _getOrdering();
    } catch (const std::exception&) {
        co_return;
    }
    if (!alive.expired() && follow)
        _addTradeOrderFollow();
}

void TradeRepository::startAssetFollow()
{
    _removeTradeAssetFollow();
    AppErrorZone::run(getAssetData());
}

QCoro::Task<> TradeRepository::getAssetData()
{
    // There is no follow flag here, so a direct call subscribes too.
    std::weak_ptr<int> alive = _alive;
    try {
        co_await _getAsset();
    } catch (const std::exception&) {
        co_return;
    }
    if (!alive.expired())
        _addTradeAssetFollow();
}

#include "features/trade/spot/apis/spot_trade_ws_repository.h"

#include "features/trade/common/apis/spot_trade_repository.h"
#include "features/trade/common/constant/user_info_manager.h"

using namespace web_socket;

SpotTradeWsRepository::~SpotTradeWsRepository()
{
    _removeTradeOrderFollow();
    _removeTradeAssetFollow();
}

QCoro::Task<> SpotTradeWsRepository::_getOrdering()
{
    std::weak_ptr<int> alive = _alive;
    SpotTradeRepository repo;
    const auto orders = co_await repo.getTradeEntrust();
    if (alive.expired() || !orders)
        co_return;
    _orders = *orders;
    if (delegate)
        delegate->didReceiveTradeOrderChanged(_orders);
}

QCoro::Task<> SpotTradeWsRepository::_getAsset()
{
    std::weak_ptr<int> alive = _alive;
    SpotTradeRepository repo;
    const auto model = co_await repo.getCoinAmount();
    if (alive.expired() || !model || !model->assets)
        co_return;
    for (const SpotHttpBalance& b : *model->assets)
        _available.insert(b.currency(), b.availableAmount());
    if (delegate)
        delegate->didReceiveTradeAssetChanged(_available);
}

void SpotTradeWsRepository::_updateListener()
{
    auto& m = SpotPrivateWsManager::instance();
    if (_order.isValid() || _balance.isValid())
        m.addListener(this);
    else
        m.removeListener(this);
}

void SpotTradeWsRepository::_addTradeOrderFollow()
{
    const auto token = UserInfoManager().bearToken();
    if (!token)
        return;
    _order = SpotPrivateWsManager::instance().addChannel(SpotPrivateTopic(SpotPrivateEvent::order), *token);
    _updateListener();
}

void SpotTradeWsRepository::_removeTradeOrderFollow()
{
    SpotPrivateWsManager::instance().removeChannel(_order);
    _updateListener();
}

void SpotTradeWsRepository::_addTradeAssetFollow()
{
    const auto token = UserInfoManager().bearToken();
    if (!token)
        return;
    _balance = SpotPrivateWsManager::instance().addChannel(SpotPrivateTopic(SpotPrivateEvent::balance), *token);
    _updateListener();
}

void SpotTradeWsRepository::_removeTradeAssetFollow()
{
    SpotPrivateWsManager::instance().removeChannel(_balance);
    _updateListener();
}

void SpotTradeWsRepository::didReceiveBalanceChange(const SpotBalance& balance)
{
    if (!_balance.isValid() || !balance.coin)
        return;
    _available.insert(*balance.coin, balance.available.toPlainString(true));
    if (delegate)
        delegate->didReceiveTradeAssetChanged(_available);
}

void SpotTradeWsRepository::didReceiveOrderChange(const SpotOrderInfo& order)
{
    if (!_order.isValid())
        return;
    bool replaced = false;
    for (auto& o : _orders) {
        if (o.orderId == order.orderId) {
            o = order;
            replaced = true;
        }
    }
    if (!replaced)
        _orders.prepend(order);
    if (delegate)
        delegate->didReceiveTradeOrderChanged(_orders);
}

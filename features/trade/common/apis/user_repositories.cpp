#include "features/trade/common/apis/user_repositories.h"

#include "features/trade/common/constant/user_info_manager.h"
#include "features/trade/futures/apis/futures_repository.h"

using web_socket::ChannelHandle;
using web_socket::SpotPrivateEvent;
using web_socket::SpotPrivateTopic;
using web_socket::SpotPrivateWsManager;
using web_socket::wsManager;

SpotUserRepository::~SpotUserRepository()
{
    stopUserFollow();
}

void SpotUserRepository::startUserFollow()
{
    const auto token = UserInfoManager().bearToken();
    if (!token)
        return;
    stopUserFollow(); // one subscription per screen, however often it starts
    auto& m = SpotPrivateWsManager::instance();
    for (SpotPrivateEvent e : {SpotPrivateEvent::balance, SpotPrivateEvent::trigger, SpotPrivateEvent::order,
                               SpotPrivateEvent::trade}) {
        ChannelHandle h = m.addChannel(SpotPrivateTopic(e), *token);
        if (h.isValid())
            _channels.push_back(h);
    }
    m.addListener(this);
}

void SpotUserRepository::stopUserFollow()
{
    auto& m = SpotPrivateWsManager::instance();
    for (auto& h : _channels)
        m.removeChannel(h);
    _channels.clear();
    m.removeListener(this);
}

void SpotUserRepository::didReceiveOrderChange(const SpotOrderInfo& order)
{
    if (_delegate)
        _delegate->didReceiveOrderChange(order);
}

void SpotUserRepository::didReceiveTradeChange()
{
    if (_delegate)
        _delegate->didReceiveTradeChange();
}

void SpotUserRepository::didReconnect()
{
    if (isFollowing() && _delegate)
        _delegate->userChannelsReconnected();
}

void SpotUserRepository::didReceiveCopyTradeOrderChange()
{
    if (_delegate)
        _delegate->didReceiveCopyTradeOrderChange();
}

FuturesUserRepository::~FuturesUserRepository()
{
    _alive.reset();
    stopUserFollow();
}

QCoro::Task<> FuturesUserRepository::startUserFollow()
{
    const quint64 generation = _follow.supersede();
    std::weak_ptr<int> alive = _alive;
    FuturesRepository repo(_marketType);
    std::optional<QString> key;
    try {
        key = co_await repo.listenKey();
    } catch (const std::exception&) {
        co_return;
    }
    if (alive.expired() || !_follow.isCurrent(generation) || !key)
        co_return;
    auto& m = wsManager(_marketType, true);
    m.removeUserChannel(_channel);
    _channel = m.addUserChannel(*key);
    m.addListener(this);
}

void FuturesUserRepository::stopUserFollow()
{
    _follow.dropAll();
    auto& m = wsManager(_marketType, true);
    m.removeUserChannel(_channel);
    m.removeListener(this);
}

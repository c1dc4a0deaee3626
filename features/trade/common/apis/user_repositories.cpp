/*
 * Holds one screen's private channel handles and relays the manager's events to the delegate. A
 * start replaces the earlier handles and registers the listener last; a stop undoes both. Stored
 * handles double as the following state.
 */
#include "features/trade/common/apis/user_repositories.h"

#include "features/trade/common/constant/user_info_manager.h"

using web_socket::ChannelHandle;
using web_socket::SpotPrivateEvent;
using web_socket::SpotPrivateTopic;
using web_socket::SpotPrivateWsManager;

SpotUserRepository::~SpotUserRepository()
{
    // The manager is given this object as a raw listener pointer, so it must be removed before the
    // object goes.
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
        // Invalid handles are dropped, so isFollowing() is true only when at least one channel was
        // really added.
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
    // A reconnect matters only to a screen that holds channels, since others have missed nothing.
    if (isFollowing() && _delegate)
        _delegate->userChannelsReconnected();
}

void SpotUserRepository::didReceiveCopyTradeOrderChange()
{
    if (_delegate)
        _delegate->didReceiveCopyTradeOrderChange();
}

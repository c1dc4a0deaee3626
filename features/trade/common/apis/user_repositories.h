#pragma once
// The signed-in user's private channels for one screen. Each follow holds its subscriptions by
// handle, so a stop unsubscribes with the key used at the start even when the token has changed
// since, and after a sign-out (when the managers forget everything) a stop sends nothing.
#include "common/market/kline_market_type.h"
#include "common/utils/reload_guard.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"
#include "features/trade/common/web_socket/spot_web_socket_manager.h"

#include <QCoro/QCoroTask>
#include <memory>
#include <vector>

class SpotUserDelegate
{
public:
    virtual ~SpotUserDelegate() = default;
    virtual void didReceiveOrderChange(const SpotOrderInfo&) {}
    virtual void didReceiveTradeChange() {}
    virtual void didReceiveCopyTradeOrderChange() {}
    /// The private socket is back after a drop: what it pushed meanwhile was lost.
    virtual void userChannelsReconnected() {}
};

class SpotUserRepository : public web_socket::SpotPrivateListener
{
public:
    explicit SpotUserRepository(SpotUserDelegate* delegate) : _delegate(delegate) {}
    ~SpotUserRepository() override;

    /// balance, trigger, order and trade with the access token as listen key; nothing signed out.
    void startUserFollow();
    void stopUserFollow();
    bool isFollowing() const { return !_channels.empty(); }

    void didReceiveBalanceChange(const SpotBalance&) override {}
    void didReceiveTriggerChange() override {}
    void didReceiveOrderChange(const SpotOrderInfo& order) override;
    void didReceiveTradeChange() override;
    void didReceiveCopyTradeOrderChange() override;
    void didReconnect() override;

private:
    SpotUserDelegate* _delegate;
    std::vector<web_socket::ChannelHandle> _channels;
};

class FuturesUserDelegate
{
public:
    virtual ~FuturesUserDelegate() = default;
    virtual void didReceiveFuturesUserOrderData(const FuturesOrder&) {}
    virtual void didReceiveFuturesUserPositionData(const FuturesPosition&) {}
    virtual void didReceiveFuturesUserBalanceData(const FuturesBalance&) {}
    virtual void didReceiveFuturesUserProfitData(const FuturesProfitOrder&) {}
    virtual void didReceiveFuturesUserEntrustData(const FuturesOrder&) {}
    virtual void didReceiveFuturesUserTrackEntrustData(const FuturesOrderModel&) {}
    /// The user socket is back after a drop: what it pushed meanwhile was lost.
    virtual void userChannelsReconnected() {}
};


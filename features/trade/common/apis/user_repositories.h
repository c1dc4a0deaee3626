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

class FuturesUserRepository : public web_socket::FuturesListener
{
public:
    FuturesUserRepository(KlineMarketType marketType, FuturesUserDelegate* delegate)
        : _marketType(marketType), _delegate(delegate)
    {
    }
    ~FuturesUserRepository() override;

    /// Fetches the listen key, then subscribes the user channel; nothing without a key.
    QCoro::Task<> startUserFollow();
    void stopUserFollow();
    bool isFollowing() const { return _channel.isValid(); }

    void didReceiveFuturesUserOrderData(const FuturesOrder& o) override { _delegate->didReceiveFuturesUserOrderData(o); }
    void didReceiveFuturesUserPositionData(const FuturesPosition& p) override
    {
        _delegate->didReceiveFuturesUserPositionData(p);
    }
    void didReceiveFuturesUserBalanceData(const FuturesBalance& b) override
    {
        _delegate->didReceiveFuturesUserBalanceData(b);
    }
    void didReceiveFuturesUserProfitData(const FuturesProfitOrder& o) override
    {
        _delegate->didReceiveFuturesUserProfitData(o);
    }
    void didReceiveFuturesUserEntrustData(const FuturesOrder& o) override
    {
        _delegate->didReceiveFuturesUserEntrustData(o);
    }
    void didReceiveFuturesUserTrackEntrustData(const FuturesOrderModel& o) override
    {
        _delegate->didReceiveFuturesUserTrackEntrustData(o);
    }
    void didReconnect() override
    {
        if (_channel.isValid())
            _delegate->userChannelsReconnected();
    }

private:
    KlineMarketType _marketType;
    FuturesUserDelegate* _delegate;
    web_socket::ChannelHandle _channel;
    ReloadGuard _follow;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

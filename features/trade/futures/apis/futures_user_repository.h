#pragma once
// The signed-in user's futures channel for one screen: the listen key comes from the futures REST
// API, so the follow lives with futures while its delegate stays in trade/common.
#include "common/market/kline_market_type.h"
#include "common/utils/reload_guard.h"
#include "features/trade/common/apis/user_repositories.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"

#include <QCoro/QCoroTask>
#include <memory>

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

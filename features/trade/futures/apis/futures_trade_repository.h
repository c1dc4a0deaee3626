#pragma once
// The futures latest trades follow for one screen: its first data comes from the futures REST API,
// so it lives with futures while its base and its spot twin stay in trade/common.
#include "common/market/kline_market_type.h"
#include "features/trade/common/apis/trade_repository.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"

namespace trade_follow {

class FuturesTradeRepository : public TradeRepository, public web_socket::FuturesListener
{
public:
    FuturesTradeRepository(TradeDelegate* delegate, KlineMarketType marketType)
        : TradeRepository(delegate), _marketType(marketType)
    {
    }
    ~FuturesTradeRepository() override;
    KlineMarketType marketType() const { return _marketType; }
    void didReceiveFuturesTradeData(const FuturesTrade& trade, const QString& symbol) override;

protected:
    QCoro::Task<std::optional<QList<TradeModel>>> _getTrade(int count, QString symbol) override;
    void _subscribe(const QString& symbol) override;
    void _unsubscribe() override;

private:
    KlineMarketType _marketType;
    web_socket::ChannelHandle _channel;
};

} // namespace trade_follow

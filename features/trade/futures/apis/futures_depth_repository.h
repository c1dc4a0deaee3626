#pragma once
// The futures order book follow for one screen: its first data comes from the futures REST API,
// so it lives with futures while its base and its spot twin stay in trade/common.
#include "common/market/kline_market_type.h"
#include "features/trade/common/apis/depth_repository.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"

class FuturesDepthRepository : public DepthRepository, public web_socket::FuturesListener
{
public:
    FuturesDepthRepository(DepthListener* delegate, KlineMarketType marketType, Options options = {},
                           QObject* parent = nullptr);
    ~FuturesDepthRepository() override;
    void didReceiveFuturesDepthUpdateData(const FuturesDepthUpdate& update, const QString& symbol) override;

protected:
    QCoro::Task<std::optional<DepthBook>> getDepth(int limit, QString symbol) override;
    void _subscribe(const QString& symbol) override;
    void _unsubscribe() override;

private:
    KlineMarketType _marketType;
    web_socket::ChannelHandle _channel;
};

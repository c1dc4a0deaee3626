#pragma once
// The futures candles follow for one screen: its first data comes from the futures REST API,
// so it lives with futures while its base and its spot twin stay in trade/common.
#include "common/market/kline_market_type.h"
#include "features/trade/common/apis/kline_repository.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"

class FuturesKlineRepository : public KlineRepository, public web_socket::FuturesListener
{
public:
    FuturesKlineRepository(KlineDelegate* delegate, KlineMarketType marketType)
        : KlineRepository(delegate), _marketType(marketType)
    {
    }
    ~FuturesKlineRepository() override;
    void didReceiveFuturesKlineData(const FuturesKline& kline, const QString& symbol, const QString& interval) override;
    void didReconnect() override { _resync(); }

protected:
    QCoro::Task<std::optional<QList<KLineEntityData>>> getKline(QString interval, QString symbol,
                                                               std::optional<qint64> endTime) override;
    void _subscribe(const QString& interval, const QString& symbol) override;
    void _unsubscribe() override;

private:
    KlineMarketType _marketType;
    web_socket::ChannelHandle _channel;
};

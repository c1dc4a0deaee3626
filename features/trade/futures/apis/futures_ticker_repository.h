#pragma once
// The futures ticker, mark and index price follow for one screen: its first data comes from the futures REST API,
// so it lives with futures while its base and its spot twin stay in trade/common.
#include "common/market/kline_market_type.h"
#include "features/trade/common/apis/ticker_repository.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"

class FuturesTickerRepository : public TickerRepository, public web_socket::FuturesListener
{
public:
    FuturesTickerRepository(TickerListener* delegate, KlineMarketType marketType)
        : TickerRepository(delegate), _marketType(marketType)
    {
    }
    ~FuturesTickerRepository() override;
    void didReceiveFuturesTickerData(const FuturesTicker& ticker, const QString& symbol) override;
    void didReceiveFuturesMarkPriceData(const FuturesMarkIndexPrice& price, const QString& symbol) override;
    void didReceiveFuturesIndexPriceData(const FuturesMarkIndexPrice& price, const QString& symbol) override;

protected:
    QCoro::Task<> _snapshot(QString symbol, std::shared_ptr<bool> current) override;
    void _subscribe(const QString& symbol) override;
    void _unsubscribe() override;

private:
    KlineMarketType _marketType;
    std::vector<web_socket::ChannelHandle> _channels;
};

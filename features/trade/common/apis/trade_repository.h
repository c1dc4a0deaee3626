#pragma once
// The latest trades of one symbol: 30 from REST, then the live channel. Two other classes share
// these names (the order-and-asset follow base and the spot order REST client), so the follow
// lives in its own namespace.
#include "common/market/kline_market_type.h"
#include "common/utils/reload_guard.h"
#include "features/trade/common/apis/follow_delegates.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"
#include "features/trade/common/web_socket/spot_web_socket_manager.h"

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

namespace trade_follow {

class TradeRepository
{
public:
    explicit TradeRepository(TradeDelegate* delegate) : _delegate(delegate) {}
    virtual ~TradeRepository();

    void startTradeFollow(const QString& symbol);
    void stopTradeFollow();
    const std::optional<QString>& symbol() const { return _symbol; }

protected:
    /// How many latest trades the snapshot asks for; a kind whose back end has its own default may ignore it.
    static constexpr int tradeCount = 30;
    virtual QCoro::Task<std::optional<QList<TradeModel>>> _getTrade(int count, QString symbol) = 0;
    virtual void _subscribe(const QString& symbol) = 0;
    virtual void _unsubscribe() = 0;
    void _live(const TradeModel& trade, const QString& symbol);
    TradeDelegate* _delegate;

private:
    QCoro::Task<> _start(quint64 generation, QString symbol);
    std::optional<QString> _symbol;
    ReloadGuard _follow;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

class SpotTradeRepository : public TradeRepository, public web_socket::SpotPublicListener
{
public:
    using TradeRepository::TradeRepository;
    ~SpotTradeRepository() override;
    void didReceiveTradeData(const SpotTrade& trade, const QString& symbol) override;

protected:
    QCoro::Task<std::optional<QList<TradeModel>>> _getTrade(int count, QString symbol) override;
    void _subscribe(const QString& symbol) override;
    void _unsubscribe() override;

private:
    web_socket::ChannelHandle _channel;
};

} // namespace trade_follow

#pragma once
// The 24-hour ticker of one symbol (plus mark and index price for futures): a REST snapshot, then
// the live channels. A start supersedes earlier ones; tickers of other symbols are dropped.
#include "common/market/kline_market_type.h"
#include "common/utils/reload_guard.h"
#include "features/trade/common/apis/follow_delegates.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"
#include "features/trade/common/web_socket/spot_web_socket_manager.h"

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>
#include <vector>

class TickerRepository
{
public:
    explicit TickerRepository(TickerListener* delegate) : _delegate(delegate) {}
    virtual ~TickerRepository();

    void startTickerFollow(const QString& symbol);
    void stopTickerFollow();
    const std::optional<QString>& symbol() const { return _symbol; }

protected:
    /// Loads the snapshot and hands it to the delegate; throws on failure.
    virtual QCoro::Task<> _snapshot(QString symbol, std::shared_ptr<bool> current) = 0;
    virtual void _subscribe(const QString& symbol) = 0;
    virtual void _unsubscribe() = 0;
    bool _isFollowed(const QString& symbol) const { return _symbol && *_symbol == symbol; }
    TickerListener* _delegate;

private:
    QCoro::Task<> _start(quint64 generation, QString symbol);
    std::optional<QString> _symbol;
    ReloadGuard _follow;
    std::shared_ptr<bool> _current;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

class SpotTickerRepository : public TickerRepository, public web_socket::SpotPublicListener
{
public:
    using TickerRepository::TickerRepository;
    ~SpotTickerRepository() override;
    void didReceiveTickerData(const SpotTicker24h& ticker) override;

protected:
    QCoro::Task<> _snapshot(QString symbol, std::shared_ptr<bool> current) override;
    void _subscribe(const QString& symbol) override;
    void _unsubscribe() override;

private:
    web_socket::ChannelHandle _channel;
};

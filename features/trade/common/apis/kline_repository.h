#pragma once
// Candles of one symbol and interval: a REST snapshot, then the live channel, merged by open time
// into one cache and handed over as one sorted list. Each start supersedes the ones before it:
// a late snapshot of an earlier start is dropped. Live candles of another symbol or interval are
// kept in their own cache entry and passed on: the delegate picks its own.
#include "common/market/kline_market_type.h"
#include "common/utils/reload_guard.h"
#include "features/trade/common/apis/follow_delegates.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"
#include "features/trade/common/web_socket/spot_web_socket_manager.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <map>
#include <memory>
#include <optional>

class KlineRepository
{
public:
    explicit KlineRepository(KlineDelegate* delegate) : _delegate(delegate) {}
    virtual ~KlineRepository();

    void startKlineFollow(const QString& interval, const QString& symbol);
    void stopKlineFollow();
    QCoro::Task<> getKlineHistory(QString interval, QString symbol, qint64 endTime);

    const std::optional<QString>& symbol() const { return _symbol; }
    const std::optional<QString>& interval() const { return _interval; }

protected:
    virtual QCoro::Task<std::optional<QList<KLineEntityData>>> getKline(QString interval, QString symbol,
                                                                       std::optional<qint64> endTime) = 0;
    virtual void _subscribe(const QString& interval, const QString& symbol) = 0;
    virtual void _unsubscribe() = 0;
    void _live(const KLineEntityData& candle, const QString& symbol, const QString& interval);
    /// After a reconnect: the latest candles again, so those that closed while the socket was down
    /// are not missing from the chart (merged by open time like any snapshot).
    void _resync();

private:
    QCoro::Task<> _start(quint64 generation, QString interval, QString symbol);
    QCoro::Task<> _reload(quint64 generation, QString interval, QString symbol);
    QList<KLineEntityData> _merge(const QList<KLineEntityData>& candles, const QString& symbol,
                                  const QString& interval);

    KlineDelegate* _delegate;
    std::optional<QString> _symbol, _interval;
    QHash<QString, std::map<qint64, KLineEntityData>> _cache;
    ReloadGuard _follow;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

class SpotKlineRepository : public KlineRepository, public web_socket::SpotPublicListener
{
public:
    using KlineRepository::KlineRepository;
    ~SpotKlineRepository() override;
    void didReceiveKlineData(const SpotKline& kline, const QString& symbol, const QString& interval) override;
    void didReconnect() override { _resync(); }

protected:
    QCoro::Task<std::optional<QList<KLineEntityData>>> getKline(QString interval, QString symbol,
                                                               std::optional<qint64> endTime) override;
    void _subscribe(const QString& interval, const QString& symbol) override;
    void _unsubscribe() override;

private:
    web_socket::ChannelHandle _channel;
};

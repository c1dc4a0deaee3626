/*
 * Runs the candle follow as coroutines that may outlive the request they were started for, so they
 * check after each load whether their result is still wanted. A weak pointer to a member tells
 * whether the repository still exists, and a generation number tells whether the follow is still
 * the same one. Derived classes supply the load and the channel; snapshots, history pages and live
 * candles all pass through one merge.
 */
#include "features/trade/common/apis/kline_repository.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "features/trade/common/apis/spot_repository.h"

KlineRepository::~KlineRepository()
{
    _alive.reset();
}

void KlineRepository::startKlineFollow(const QString& interval, const QString& symbol)
{
    // Stopping comes first, so that it drops the older loads and not the generation drawn on the
    // next line.
    stopKlineFollow();
    AppErrorZone::run(_start(_follow.supersede(), interval, symbol));
}

void KlineRepository::stopKlineFollow()
{
    _follow.dropAll(); // a snapshot still loading belongs to nobody now
    // Set only when the channel is taken, so without it there is nothing to unsubscribe.
    if (!_symbol)
        return;
    _unsubscribe();
    _symbol.reset();
    _interval.reset();
}

// The strings are taken by value because the caller's may be gone when the coroutine resumes.
QCoro::Task<> KlineRepository::_start(quint64 generation, QString interval, QString symbol)
{
    std::weak_ptr<int> alive = _alive;
    std::optional<QList<KLineEntityData>> candles;
    try {
        candles = co_await getKline(interval, symbol, std::nullopt);
    } catch (const std::exception&) {
        // An exception ends like an empty answer: both are reported as a failure, unless the
        // follow has moved on.
        candles.reset();
    }
    // The weak pointer is tested first, since the guard is a member and gone with the repository.
    if (alive.expired() || !_follow.isCurrent(generation))
        co_return;
    if (!candles) {
        if (_delegate)
            _delegate->loadKlineDatasFailure();
        co_return;
    }
    const QList<KLineEntityData> all = _merge(*candles, symbol, interval);
    if (_delegate)
        _delegate->didReceiveKlineDatas(all, interval, symbol);
    // The delegate may stop or restart the follow as it takes the snapshot.
    if (alive.expired() || !_follow.isCurrent(generation))
        co_return;
    _symbol = symbol;
    _interval = interval;
    _subscribe(interval, symbol);
}

void KlineRepository::_resync()
{
    // Uses the current generation without superseding it, so a later stop or start makes this
    // reload stale.
    if (_symbol && _interval)
        _reload(_follow.current(), *_interval, *_symbol);
}

QCoro::Task<> KlineRepository::_reload(quint64 generation, QString interval, QString symbol)
{
    std::weak_ptr<int> alive = _alive;
    std::optional<QList<KLineEntityData>> candles;
    try {
        candles = co_await getKline(interval, symbol, std::nullopt);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("kline resync failed: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    // The chart keeps what it has when the reload fails or the follow moved on meanwhile.
    if (alive.expired() || !_follow.isCurrent(generation) || !candles)
        co_return;
    const QList<KLineEntityData> all = _merge(*candles, symbol, interval);
    if (_delegate)
        _delegate->didReceiveKlineDatas(all, interval, symbol);
}

QCoro::Task<> KlineRepository::getKlineHistory(QString interval, QString symbol, qint64 endTime)
{
    std::weak_ptr<int> alive = _alive;
    std::optional<QList<KLineEntityData>> candles;
    try {
        candles = co_await getKline(interval, symbol, endTime);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("getKlineHistory failed: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    // The generation is not checked: a page that arrives after a switch is still merged and
    // delivered under its own symbol and interval.
    if (alive.expired() || !candles)
        co_return;
    const QList<KLineEntityData> all = _merge(*candles, symbol, interval);
    if (_delegate)
        _delegate->didReceiveHistoryKlineDatas(all, interval, symbol);
}

QList<KLineEntityData> KlineRepository::_merge(const QList<KLineEntityData>& candles, const QString& symbol,
                                               const QString& interval)
{
    auto& cache = _cache[symbol + interval];
    // A candle with a known open time replaces the older copy, and the map keeps the times sorted:
    // 1, 2 and then 2 again leaves two candles.
    for (const KLineEntityData& c : candles)
        cache.insert_or_assign(c.time, c);
    QList<KLineEntityData> out;
    out.reserve(qsizetype(cache.size()));
    for (const auto& [t, c] : cache)
        out.append(c);
    return out;
}

// Every listener of the socket hears every candle channel: a frame of another symbol or interval
// goes to its own cache entry and on to the delegate, which keeps only its own.
void KlineRepository::_live(const KLineEntityData& candle, const QString& symbol, const QString& interval)
{
    const QList<KLineEntityData> all = _merge({candle}, symbol, interval);
    if (_delegate)
        _delegate->didReceiveKlineDatas(all, interval, symbol);
}

SpotKlineRepository::~SpotKlineRepository()
{
    // Done here and not in the base destructor, where the override of _unsubscribe can no longer
    // be called.
    stopKlineFollow();
}

void SpotKlineRepository::didReceiveKlineData(const SpotKline& kline, const QString& symbol, const QString& interval)
{
    _live(kline.toKLineEntity(), symbol, interval);
}

QCoro::Task<std::optional<QList<KLineEntityData>>> SpotKlineRepository::getKline(QString interval, QString symbol,
                                                                                 std::optional<qint64> endTime)
{
    SpotRepository repo;
    const auto list = co_await repo.kline(interval, symbol, std::nullopt, endTime);
    // A load that gave nothing stays nothing, which a start reports as a failure; an empty list
    // counts as a success.
    co_return snapshotAs<KLineEntityData>(list, [](const SpotKline& k) { return k.toKLineEntity(); });
}

void SpotKlineRepository::_subscribe(const QString& interval, const QString& symbol)
{
    // The handle is kept because the unfollow needs it.
    _channel = web_socket::SpotPublicWsManager::instance().follow(
        web_socket::SpotPublicTopic(web_socket::SpotPublicEvent::kline, {symbol, interval}), this);
}

void SpotKlineRepository::_unsubscribe()
{
    web_socket::SpotPublicWsManager::instance().unfollow(_channel, this);
}

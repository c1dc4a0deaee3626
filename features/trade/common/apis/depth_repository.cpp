/*
 * Drives one symbol's depth feed: a start points the producer at the symbol, subscribes its
 * channel, then loads a snapshot in a coroutine. Pushes and snapshots meet in the producer, which
 * orders them by update id. When it reports an error or throws on a gap, only the snapshot is
 * fetched again; the subscription stays open. The spot class supplies the channel and the REST
 * call.
 */
#include "features/trade/common/apis/depth_repository.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "features/trade/common/apis/spot_repository.h"

DepthRepository::DepthRepository(DepthListener* delegate, Options o, QObject* parent) : QObject(parent)
{
    DepthProducer::Options p;
    p.getPricePrecision = o.getPricePrecision;
    p.getAmountPrecision = o.getAmountPrecision;
    p.needFormatted = o.needFormatted;
    p.getSellOrderList = o.getSellOrderList;
    p.getBuyOrderList = o.getBuyOrderList;
    p.getSellOrderListOfOrderId = o.getSellOrderListOfOrderId;
    p.getBuyOrderListOfOrderId = o.getBuyOrderListOfOrderId;
    p.synchronous = o.synchronous;
    p.onError = [this](const std::exception&) { _reload(); };
    _depthProducer = std::make_unique<DepthProducer>(std::move(p));
    _depthProducer->listener = delegate;
}

DepthRepository::~DepthRepository()
{
    // Expires the weak pointer held by a load still waiting, so it returns without touching the
    // destroyed object.
    _alive.reset();
}

void DepthRepository::startDepthFollow(int limit, const QString& symbol)
{
    _limit = limit;
    if (_symbol)
        _stop();
    // The order matters: pushes are dropped until `_symbol` is set, and subscribing before the
    // load lets the producer queue updates that arrive while the snapshot is on its way.
    _depthProducer->changeSymbol(symbol);
    _symbol = symbol;
    _subscribe(symbol);
    ++_snapshotLoads;
    AppErrorZone::run(_load(limit, symbol));
}

void DepthRepository::stopDepthFollow(const std::optional<QString>& symbol)
{
    if (!_symbol)
        return;
    // A stop naming another pair comes from a page that has moved on: the shown pair keeps its book.
    if (symbol && !symbol->isEmpty() && *symbol != *_symbol)
        return;
    _stop();
}

void DepthRepository::_stop()
{
    _unsubscribe();
    _symbol.reset();
}

void DepthRepository::_reload()
{
    if (!_symbol)
        return;
    ++_snapshotLoads;
    AppErrorZone::run(_load(_limit.value_or(defaultLimit), *_symbol));
}

// `symbol` is taken by value because a stop can reset `_symbol` while the request is suspended.
QCoro::Task<> DepthRepository::_load(int limit, QString symbol)
{
    std::weak_ptr<int> alive = _alive;
    std::optional<DepthBook> book;
    try {
        book = co_await getDepth(limit, symbol);
    } catch (const std::exception& e) {
        if (!alive.expired())
            logger.d(QStringLiteral("depth snapshot failed: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (alive.expired() || !book)
        co_return;
    // The producer takes only a snapshot of the symbol it follows now.
    _depthProducer->historyCome(std::move(*book));
}

void DepthRepository::_receiveDepthUpdateData(const DepthBook& record, const QString& symbol)
{
    // Another symbol's update would empty the producer's waiting list, so it must not get through.
    if (!_symbol || symbol != *_symbol)
        return;
    try {
        _depthProducer->wsDataCome(record);
    } catch (const DepthContinuousException&) {
        // For example, a book at id 12 that receives update 20 to 21 lacks 13 to 19. The producer
        // has dropped the book but keeps this update waiting for the new snapshot.
        logger.d(QStringLiteral("深度数据不连续重新请求历史数据"));
        _reload();
    } catch (const std::exception& e) {
        // The book keeps its last state; the next push or reload mends it.
        logger.w(QStringLiteral("depth: a push does not read: ") + QString::fromUtf8(e.what()));
    }
}

// ---- spot -------------------------------------------------------------------------------------

SpotDepthRepository::SpotDepthRepository(DepthListener* delegate, Options options, QObject* parent)
    : DepthRepository(delegate, std::move(options), parent)
{
}

SpotDepthRepository::~SpotDepthRepository()
{
    // Must run here, not in the base destructor, where the virtual `_unsubscribe` no longer
    // reaches this class.
    stopDepthFollow();
    web_socket::SpotPublicWsManager::instance().removeListener(this);
}

void SpotDepthRepository::didReceiveDepthUpdateData(const SpotDepth& depth, const QString& symbol)
{
    _receiveDepthUpdateData(DepthBook::updateFromSpotDepth(depth), symbol);
}

QCoro::Task<std::optional<DepthBook>> SpotDepthRepository::getDepth(int limit, QString symbol)
{
    SpotRepository repo;
    const auto depth = co_await repo.depth(limit, symbol);
    if (!depth)
        co_return std::nullopt;
    co_return DepthBook::fromSpotDepth(*depth);
}

void SpotDepthRepository::_subscribe(const QString& symbol)
{
    _channel = web_socket::SpotPublicWsManager::instance().follow(
        web_socket::SpotPublicTopic(web_socket::SpotPublicEvent::depthUpdate, {symbol}), this);
}

void SpotDepthRepository::_unsubscribe()
{
    web_socket::SpotPublicWsManager::instance().unfollow(_channel, this);
}

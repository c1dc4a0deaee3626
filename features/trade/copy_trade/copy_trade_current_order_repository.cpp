/*
 * Loads the copy-trade orders of one account and keeps the prices of their rows current. A load
 * picks one of three requests, turns the orders into rows, restarts the ticker watch for their
 * symbols and hands the rows to the listener. Fetched and pushed tickers go through one cache and
 * then back to the owner, which throttles the refresh. Coroutines and throttled callbacks hold a
 * weak pointer to _alive, because their object may be destroyed before they continue.
 */
#include "features/trade/copy_trade/copy_trade_current_order_repository.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "common/widgets/tag_debouncer.h"
#include "features/trade/common/apis/spot_repository.h"
#include "platform/get/get.h"

#include <QLoggingCategory>
#include <exception>

Q_LOGGING_CATEGORY(lcCopyTrade, "ravu.copytrade")

using web_socket::SpotPublicEvent;
using web_socket::SpotPublicTopic;
using web_socket::SpotPublicWsManager;

namespace {
constexpr qint64 kPriceWindowMs = 100;
} // namespace

CopyTradeSpotTickerRepository::~CopyTradeSpotTickerRepository()
{
    // The manager was given this object's address as a listener, so it must be taken off before
    // the object goes.
    _removeFollow();
}

void CopyTradeSpotTickerRepository::startListen(const QStringList& symbols)
{
    AppErrorZone::run(listen(symbols));
}

QCoro::Task<std::optional<QList<SpotTicker24h>>> CopyTradeSpotTickerRepository::_requestFullData(QStringList symbols)
{
    // No symbols would ask for every ticker.
    if (symbols.isEmpty())
        co_return QList<SpotTicker24h>();
    co_return co_await SpotRepository().ticker24h(std::nullopt, symbols.join(QLatin1Char(',')));
}

QCoro::Task<> CopyTradeSpotTickerRepository::listen(QStringList symbols)
{
    // Set before the first suspension, so symbols() already answers when startListen returns. The
    // parameter is a copy because a reference could dangle across co_await.
    _symbols = symbols;
    std::weak_ptr<int> alive = _alive;
    std::optional<QList<SpotTicker24h>> tickers;
    try {
        tickers = co_await _requestFullData(symbols);
    } catch (const std::exception& e) {
        if (!alive.expired())
            qCWarning(lcCopyTrade) << "copy-trade tickers not loaded:" << e.what();
        co_return;
    }
    // Stopped or restarted meanwhile: this start is over.
    if (alive.expired() || _symbols != symbols)
        co_return;
    // An absent answer skips the push but still follows the channel, so live tickers can fill the
    // cache.
    if (tickers)
        _dataPush(*tickers);
    _addFollow();
}

void CopyTradeSpotTickerRepository::_addFollow()
{
    auto& m = SpotPublicWsManager::instance();
    if (!_channel.isValid())
        _channel = m.addChannel(SpotPublicTopic(SpotPublicEvent::tickers));
    m.addListener(this);
}

void CopyTradeSpotTickerRepository::_removeFollow()
{
    SpotPublicWsManager::instance().unfollow(_channel, this);
}

void CopyTradeSpotTickerRepository::stopListen()
{
    _removeFollow();
    // _tickers is kept, so a restart can show the last cached prices before the new fetch answers.
    _symbols.clear();
}

void CopyTradeSpotTickerRepository::didReceiveTickersData(const QList<SpotTicker24h>& tickers)
{
    _dataPush(tickers);
}

void CopyTradeSpotTickerRepository::_dataPush(const QList<SpotTicker24h>& tickers)
{
    bool watched = false;
    for (const auto& t : tickers) {
        if (!t.s || t.s->isEmpty())
            continue;
        // Stored whether watched or not: with btc_usdt watched, a lone doge_usdt push is cached
        // but starts no refresh.
        _tickers.insert(*t.s, t);
        watched = watched || _symbols.contains(*t.s);
    }
    if (watched && _owner)
        _owner->didReceiveTickerData();
}

std::optional<QString> CopyTradeSpotTickerRepository::getTickerPrice(const QString& symbol) const
{
    const auto it = _tickers.constFind(symbol);
    return it == _tickers.constEnd() ? std::nullopt : it->c;
}

void CopyTradeSpotUserRepository::didReceiveCopyTradeOrderChange()
{
    if (_owner)
        _owner->getData();
}

CopyTradeCurrentOrderRepository::CopyTradeCurrentOrderRepository(qint64 accountId, CopyTradeCurrentOrderListener* listener)
    : _accountId(accountId), _listener(listener), _repository(getTypeRepository())
{
}

void CopyTradeCurrentOrderRepository::stopCurrentOrderObserve()
{
    _userRepository.spotUserRepository().stopUserFollow();
    _stopTickerObserve();
}

void CopyTradeCurrentOrderRepository::getData()
{
    AppErrorZone::run(_getData());
}

QCoro::Task<> CopyTradeCurrentOrderRepository::_getData()
{
    // Stays 0 when nobody is signed in, so under the leader status account 42 then reads the
    // public page. With user 7 signed in, account 7 reads its own list.
    qint64 userId = 0;
    if (auto* user = Get::tryFind<UserService>(); user && user->isLogin())
        userId = user->getUserId();
    const bool isLeader = userId == _accountId;
    std::weak_ptr<int> alive = _alive;
    std::optional<QList<CopyTradeOrderModel>> orders;
    try {
        if (_status != CopyTradeStatus::leader)
            orders = co_await _repository->getFollowerOrderList();
        else if (isLeader)
            orders = co_await _repository->getLeaderOrderList();
        else
            orders = co_await _repository->getPublicLeaderOrderPage(_accountId);
    } catch (const std::exception& e) {
        if (!alive.expired())
            qCWarning(lcCopyTrade) << "copy-trade orders not loaded:" << e.what();
        co_return;
    }
    if (alive.expired())
        co_return;
    QList<CopyTradeOrderWidgetModel> rows;
    // An absent list counts as an empty one and clears the rows, unlike an exception, which has
    // returned above. An order with neither id nor orderId gives no row.
    for (const CopyTradeOrderModel& o : orders.value_or(QList<CopyTradeOrderModel>())) {
        if (auto row = CopyTradeOrderWidgetModel::fromOrderModel(o, std::nullopt, _isShow))
            rows.append(std::move(*row));
    }
    _rows = std::move(rows);
    // Collects its symbols from the new _rows, so they must be stored first. The fetch it starts
    // is not awaited: _updatePrice sends the rows with what the cache holds, and fetched prices
    // follow in a later call.
    _startTickerObserve();
    _updatePrice();
}

void CopyTradeCurrentOrderRepository::_startTickerObserve()
{
    _stopTickerObserve();
    QStringList symbols;
    for (const auto& r : _rows) {
        if (r.symbol && !r.symbol->isEmpty() && !symbols.contains(*r.symbol))
            symbols.append(*r.symbol);
    }
    _tickerRepository.startListen(symbols);
}

void CopyTradeCurrentOrderRepository::_updatePrice()
{
    for (auto& r : _rows) {
        r.currentPrice.reset();
        if (!r.symbol)
            continue;
        bool ok = false;
        // A missing price becomes text that does not parse, so ok is false and the row has no
        // price instead of 0. The reset above also drops the price the order itself brought.
        const double price = _tickerRepository.getTickerPrice(*r.symbol).value_or(QString()).toDouble(&ok);
        if (ok)
            r.currentPrice = price;
    }
    if (_listener)
        _listener->didReceiveCurrentOrder(_rows);
}

void CopyTradeCurrentOrderRepository::didReceiveTickerData()
{
    std::weak_ptr<int> alive = _alive;
    TagDebouncer::instance().throttle(QStringLiteral("update-ticker-price"), kPriceWindowMs, [this, alive] {
        if (!alive.expired())
            _updatePrice();
    });
}

void CopyTradeCurrentOrderRepository::didReceiveMarkIndexPriceData(bool isMarkPrice)
{
    if (!isMarkPrice)
        return;
    std::weak_ptr<int> alive = _alive;
    TagDebouncer::instance().throttle(QStringLiteral("update-mark-price"), kPriceWindowMs, [this, alive] {
        if (!alive.expired())
            _updatePrice();
    });
}

/*
 * Feeds a delegate with spot orders and balances: a REST load hands over the whole state, and
 * socket pushes then pass on single changes. Each of the two follows has its own channel handle,
 * and a valid handle means that the follow is on. The handles decide whether this object listens
 * to the shared socket manager, which pushes are let through and what is read again after a
 * reconnect.
 */
#include "features/trade/spot/apis/spot_trade_ws_repository.h"

#include "common/base/error_zone.h"
#include "features/trade/common/apis/spot_trade_repository.h"
#include "features/trade/common/constant/user_info_manager.h"
#include "features/trade/copy_trade/available_asset.h"

#include <algorithm>
#include <stdexcept>

using web_socket::SpotPrivateEvent;
using web_socket::SpotPrivateTopic;
using web_socket::SpotPrivateWsManager;

// Dropping both channels also takes this object off the manager's listeners, so no push can reach
// it once it is gone.
SpotTradeWsRepository::~SpotTradeWsRepository()
{
    _removeTradeOrderFollow();
    _removeTradeAssetFollow();
}

QCoro::Task<> SpotTradeWsRepository::_getOrdering()
{
    // The object may be destroyed while the request is under way. The weak pointer lives in the
    // coroutine, so it can be tested after the co_await before any member is touched.
    std::weak_ptr<int> alive = _alive;
    SpotTradeRepository repo;
    const auto orders = co_await repo.getTradeEntrust();
    if (alive.expired())
        co_return;
    // Without the list there is nothing to follow: the channel waits for the next start.
    if (!orders)
        throw std::runtime_error("open orders not loaded");
    if (delegate)
        delegate->didReceiveTradeOrderChanged(*orders, std::nullopt, SpotBizType::SPOT);
}

QCoro::Task<> SpotTradeWsRepository::_getAsset()
{
    std::weak_ptr<int> alive = _alive;
    SpotTradeRepository repo;
    const auto model = co_await repo.getCoinAmount();
    // Unlike the order load, a failed balance load ends quietly and does not throw.
    if (alive.expired() || !model || !model->assets)
        co_return;
    if (delegate)
        delegate->didReceiveTradeAssetChanged(AvailableAsset::fromBalances(*model->assets));
}

// One registration serves both channels, so it stays until neither handle is valid. It has to run
// after each change of a handle.
void SpotTradeWsRepository::_updateListener()
{
    auto& m = SpotPrivateWsManager::instance();
    if (_order.isValid() || _balance.isValid())
        m.addListener(this);
    else
        m.removeListener(this);
}

void SpotTradeWsRepository::_follow(web_socket::ChannelHandle& handle, SpotPrivateEvent event)
{
    const auto token = UserInfoManager().bearToken();
    if (!token)
        return;
    // Two starts whose loads overlap both end here: the second takes the place of the first.
    SpotPrivateWsManager::instance().removeChannel(handle);
    handle = SpotPrivateWsManager::instance().addChannel(SpotPrivateTopic(event), *token);
    _updateListener();
}

void SpotTradeWsRepository::_unfollow(web_socket::ChannelHandle& handle)
{
    SpotPrivateWsManager::instance().removeChannel(handle);
    _updateListener();
}

void SpotTradeWsRepository::_addTradeOrderFollow() { _follow(_order, SpotPrivateEvent::order); }
void SpotTradeWsRepository::_removeTradeOrderFollow() { _unfollow(_order); }
void SpotTradeWsRepository::_addTradeAssetFollow() { _follow(_balance, SpotPrivateEvent::balance); }
void SpotTradeWsRepository::_removeTradeAssetFollow() { _unfollow(_balance); }

// Reads the data again without adding a channel. The two reads run independently, so a failed one
// does not hold back the other.
void SpotTradeWsRepository::didReconnect()
{
    if (_order.isValid())
        AppErrorZone::run(_getOrderData(false));
    if (_balance.isValid())
        AppErrorZone::run(_reloadAsset());
}

QCoro::Task<> SpotTradeWsRepository::_reloadAsset()
{
    try {
        co_await _getAsset();
    } catch (const std::exception&) {
        // The balances shown stay; the next push or start brings them up to date.
    }
}

void SpotTradeWsRepository::didReceiveBalanceChange(const SpotBalance& balance)
{
    // A push that arrives after the follow has ended is dropped here.
    if (_balance.isValid() && delegate)
        delegate->didReceiveTradeAssetChangeNotices(balance);
}

namespace {
// Newest first; orders without a time go last.
void sortByTime(QList<SpotOrderInfo>& orders)
{
    std::stable_sort(orders.begin(), orders.end(), [](const SpotOrderInfo& a, const SpotOrderInfo& b) {
        // Two orders without a time count as equal and keep their order. Times 5, none, 9 become
        // 9, 5, none.
        if (!a.time || !b.time)
            return a.time.has_value() && !b.time.has_value();
        return *a.time > *b.time;
    });
}
} // namespace

QList<SpotOrderInfo> SpotTradeWsRepository::mergeOrder(QList<SpotOrderInfo> orders, const SpotOrderInfo& order)
{
    // An order without a state matches neither name below, so it leaves the list like a finished
    // one.
    const QString state = order.state.value_or(QString());
    qsizetype at = -1;
    for (qsizetype i = 0; i < orders.size(); ++i) {
        if (orders[i].orderId == order.orderId) {
            at = i;
            break;
        }
    }
    if (state == QLatin1String("NEW")) {
        if (at >= 0)
            orders[at] = order;
        else
            orders.append(order);
        sortByTime(orders);
    } else if (state == QLatin1String("PARTIALLY_FILLED")) {
        if (at >= 0) {
            // Replaced in place and not sorted, so the row does not jump while it fills.
            orders[at] = order;
        } else {
            orders.append(order);
            sortByTime(orders);
        }
    } else {
        // An id that is not listed removes nothing.
        orders.removeIf([&](const SpotOrderInfo& o) { return o.orderId == order.orderId; });
    }
    return orders;
}

void SpotTradeWsRepository::didReceiveOrderChange(const SpotOrderInfo& order)
{
    if (_order.isValid() && delegate)
        delegate->didReceiveTradeOrderChanged(std::nullopt, order, order.bt);
}

// Open and settled positions: the reloads, paging of the settled list, and the strike price and
// open time each new order gets from its ORDER_OPEN push.
#include "features/event_contract/controller/event_contract_controller.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "common/utils/navigation.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/event_contract_routes.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "platform/get/get.h"

// ---- positions ---------------------------------------------------------------------------------------

QCoro::Task<> EventContractController::_loadPositions()
{
    auto alive = _alive;
    if (!signedIn())
        co_return;
    // One account's orders: a cancel after a sign-out or a switch reads as none and must not empty the next one's.
    const quint64 asked = UserSession::session();
    // The flag is tested first, because the other members may be read only while the controller
    // exists. It is asked again after each of the two fetches.
    const auto overtaken = [&] { return !*alive || _closed || !UserSession::stillCurrent(asked); };
    const auto open = co_await _service.fetchOpenOrders(cancelToken());
    if (overtaken())
        co_return;
    _closedNextFromId.reset();
    _closedHasMore = true;
    // From here the settled list is this reload's: a next page asked for before it is dropped, and
    // none is asked for while its first page loads (the cursor is cleared).
    const quint64 generation = _closedGuard.start();
    EventContractOpenOrderPage settled;
    try {
        settled = co_await _service.fetchHistoryOrders(cancelToken(), std::nullopt);
    } catch (...) {
        // The guard must be told that this load ended, or paging would stay blocked behind it. The
        // exception still goes on to the caller.
        if (*alive)
            _closedGuard.ended(generation);
        throw;
    }
    if (overtaken())
        co_return;
    _closedGuard.ended(generation);
    // Open orders that did not come, or did not read, stay as shown.
    if (open)
        _syncOpenOrdersFromPage(open->items);
    _closedModel->setRows(settled.items);
    // The cursor is set together with the rows it continues; loadMoreClosedPositions sends it with
    // its next request.
    _closedNextFromId = settled.nextFromId;
    _closedHasMore = settled.hasNext;
    Q_EMIT closedPositionsChanged();
    Q_EMIT positionsReloaded();
}

void EventContractController::_syncOpenOrdersFromPage(const QList<EventContractPosition>& items)
{
    // A backfilled strike price survives a reload that does not carry one yet.
    QList<EventContractPosition> rows = items;
    for (auto& row : rows) {
        const int i = _open->indexOf(row.id);
        if (i >= 0) {
            const auto& old = _open->rows().at(i);
            // Zero or less means the reload has no strike price yet: an old 64000 stays when the
            // new row says 0. The open time moves with it, as both came from the same push.
            if (row.strikePrice <= 0 && old.strikePrice > 0) {
                row.strikePrice = old.strikePrice;
                row.openTime = old.openTime;
            }
            if (!row.indexPrice && old.indexPrice)
                row.indexPrice = old.indexPrice;
        }
    }
    // Replaces the whole list, so an order missing from the page disappears from the open
    // positions.
    _open->setRows(rows);
}

QStringList EventContractController::openOrderIds() const
{
    QStringList ids;
    for (const auto& p : _open->rows())
        ids << p.id;
    return ids;
}

void EventContractController::setPositionTabIndex(int index)
{
    // Anything but the two tabs, and the tab already shown, is ignored without a signal.
    if ((index != 0 && index != 1) || index == _positionTabIndex)
        return;
    _positionTabIndex = index;
    Q_EMIT positionTabIndexChanged();
}

void EventContractController::onPositionTabChanged(int index)
{
    setPositionTabIndex(index);
    // Logged for a tap on the current tab as well, although setPositionTabIndex changes nothing
    // then.
    EventContractAnalytics::logTabClick(index == 1 ? QStringLiteral("finished") : QStringLiteral("predicting"));
}

void EventContractController::onPositionHistoryIconTap()
{
    if (_apiSymbol.isEmpty())
        return;
    EventContractAnalytics::logOrderDetailEntry(_positionTabIndex == 1 ? QStringLiteral("settled") : QStringLiteral("predicting"));
    Navigation::open(EventContractRoutes::transactionHistory(), QVariantMap{{QStringLiteral("symbol"), _apiSymbol}});
}

void EventContractController::pullUp()
{
    // The open positions have no further pages, yet the pull still has to be answered, so it is
    // reported complete at once.
    if (_positionTabIndex != 1) {
        _refresh->loadComplete();
        return;
    }
    AppErrorZone::run([](EventContractController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        bool ok = true;
        try {
            co_await self->loadMoreClosedPositions();
        } catch (const std::exception&) {
            // The exception ends here and reaches the user as the failed state of the pull
            // control.
            ok = false;
        }
        if (!*alive)
            co_return;
        if (!ok)
            self->_refresh->loadFailed();
        else
            self->_closedHasMore ? self->_refresh->loadComplete() : self->_refresh->loadNoData();
    }(this, _alive));
}

QCoro::Task<> EventContractController::loadMoreClosedPositions()
{
    if (!_closedHasMore || !signedIn())
        co_return;
    // No value means the guard does not allow a next page now, as while a reload fetches its first
    // page.
    const std::optional<quint64> generation = _closedGuard.startNextPage();
    if (!generation)
        co_return;
    Q_EMIT closedPositionsChanged(); // closedLoadingMore
    auto alive = _alive;
    EventContractOpenOrderPage page;
    try {
        page = co_await _service.fetchHistoryOrders(cancelToken(), _closedNextFromId);
    } catch (...) {
        // Ending the generation and signalling takes the loading state away again. The cursor has
        // not moved, so another pull asks for the same page.
        if (*alive) {
            _closedGuard.ended(*generation);
            Q_EMIT closedPositionsChanged();
        }
        throw;
    }
    // A page of the list before a reload (an order, a settlement, a sign-out) continues nothing now.
    if (!*alive || _closed || !_closedGuard.isCurrent(*generation))
        co_return;
    _closedGuard.ended(*generation);
    if (page.items.isEmpty()) {
        // An empty page (also a quietly failed one) ends the paging; the list and cursor stay.
        _closedHasMore = false;
    } else {
        _closedModel->append(page.items);
        _closedNextFromId = page.nextFromId;
        _closedHasMore = page.hasNext;
    }
    Q_EMIT closedPositionsChanged();
}

int EventContractController::_pricePrecisionOf(const EventContractPosition& p) const
{
    return eventContractPricePrecisionForSymbol(_symbolList, p.symbol, p.symbolId);
}

// ---- order-open backfill ---------------------------------------------------------------------------------

std::optional<QString> EventContractController::_orderOpenSubscriptionListenKeyJwt() const
{
    // One source for the key of the private channels and of the order-open subscription. A missing
    // user service, no login and a blank token all give no value.
    const auto* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        return std::nullopt;
    const QString key = user->authToken().accessToken().value_or(QString()).trimmed();
    return key.isEmpty() ? std::nullopt : std::optional<QString>(key);
}

void EventContractController::_beginOrderOpenBackfillListen(const QString& symbol)
{
    // One backfill runs at a time; a new order gives up the one before it, along with its buffer.
    _cancelOrderOpenBackfillSubscription();
    if (_closed)
        return;
    try {
        _orderOpenSubscription = EventContractPublicWs::instance().subscribeOrderOpen(
            symbol, _orderOpenSubscriptionListenKeyJwt(), [this, alive = _alive](const EventContractWsOrderOpenPush& push) {
                // The shared flag is tested before the member call, in case a push is delivered
                // after the controller is gone.
                if (*alive)
                    _onOrderOpenPushForBackfill(push);
            });
    } catch (const std::invalid_argument&) {
        return; // no symbol: nothing to listen to
    }
    // Kept so that _onAuthTokenChanged can listen again for the same symbol under a new key.
    _orderOpenSymbol = symbol.trimmed();
    // Without a matching push the wait ends after orderOpenBackfillMs and the row stays as loaded.
    _orderOpenBackfillTimer = Timer::singleShot(orderOpenBackfillMs, [this]() { _cancelOrderOpenBackfillSubscription(); }, this);
}

void EventContractController::_onOrderOpenPushForBackfill(const EventContractWsOrderOpenPush& push)
{
    if (_closed)
        return;
    // Until the order's id is known a push cannot be matched, so it is kept. Past
    // orderOpenBufferSize the oldest are dropped first.
    if (!_backfillOrderId) {
        _bufferedOrderOpenPushes << push;
        while (_bufferedOrderOpenPushes.size() > orderOpenBufferSize)
            _bufferedOrderOpenPushes.removeFirst();
        return;
    }
    if (push.orderId.trimmed() == *_backfillOrderId) {
        _applyOrderOpenBackfill(push);
        _cancelOrderOpenBackfillSubscription();
    }
}

void EventContractController::_armOrderOpenBackfillAfterOrder(const QString& orderId)
{
    const QString id = orderId.trimmed();
    if (id.isEmpty()) {
        _cancelOrderOpenBackfillSubscription();
        return;
    }
    // The id is set before the buffer is searched: if no buffered push matches, a later one is
    // compared with it in _onOrderOpenPushForBackfill.
    _backfillOrderId = id;
    // A copy, because cancelling clears the member list while the loop still holds a reference
    // into it.
    const auto buffered = _bufferedOrderOpenPushes;
    for (const auto& push : buffered) {
        if (push.orderId.trimmed() == id) {
            _applyOrderOpenBackfill(push);
            _cancelOrderOpenBackfillSubscription();
            return;
        }
    }
}

void EventContractController::_applyOrderOpenBackfill(const EventContractWsOrderOpenPush& push)
{
    const int i = _open->indexOf(push.orderId.trimmed());
    // The row may be gone by now, for instance when the order has already settled; the push is
    // then of no use.
    if (i < 0)
        return;
    _open->replace(_open->rows().at(i).withStrikeAndOpenTime(push.openTime, push.strikePrice));
}

// The common end of a backfill, by match, timeout, refusal or failed send. The awaited id and the
// buffer go with the subscription, so nothing of one order is matched against the next, and
// calling it with none running does no harm.
void EventContractController::_cancelOrderOpenBackfillSubscription()
{
    _orderOpenBackfillTimer.cancel();
    _backfillOrderId.reset();
    _bufferedOrderOpenPushes.clear();
    if (auto s = std::exchange(_orderOpenSubscription, nullptr))
        EventContractPublicWs::instance().unsubscribe(s);
}

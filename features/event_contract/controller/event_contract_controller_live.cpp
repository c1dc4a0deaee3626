// Live data: the public and private event-contract channels, their binding across sign-in, token
// changes and the server's 499 stop, and the throttled price, settlement and fund-balance pushes.
#include "features/event_contract/controller/event_contract_controller.h"

#include "common/base/error_zone.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/controller/event_contract_lottery_orchestrator.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <QMetaObject>

// ---- live data -------------------------------------------------------------------------------------------

void EventContractController::_bindEventContractPriceWs()
{
    // The throttle goes first, so a price parked under the old subscription is not applied after
    // the new one starts. Unbinding before subscribing keeps at most one price subscription held,
    // so this can be called again at any time.
    _cancelEcPriceThrottle();
    _unbindEventContractPriceWs();
    _priceSubscription =
        EventContractPublicWs::instance().subscribePrice(_whileAlive(&EventContractController::_onEventContractPricePush));
}

void EventContractController::_unbindEventContractPriceWs()
{
    // std::exchange empties the field before the unsubscribe call, so a second call finds nullptr
    // and does nothing. The settlement and order-open subscriptions are released the same way.
    if (auto s = std::exchange(_priceSubscription, nullptr))
        EventContractPublicWs::instance().unsubscribe(s);
}

// Rebuilds the private channels from nothing. Afterwards settlement and lottery are both bound to
// the current access token, or, when signed out, closed or without a token, neither is bound and
// _boundListenKey is empty.
void EventContractController::_syncEventContractPrivateWs()
{
    _unbindEventContractPrivateWs();
    if (!signedIn() || _closed)
        return;
    const auto key = _orderOpenSubscriptionListenKeyJwt();
    if (!key)
        return;
    // Remembered so that _onAuthTokenChanged can tell a new token from a repeated notice of the
    // same one.
    _boundListenKey = key;
    auto& ws = EventContractPrivateWs::instance();
    _settlementSubscription = ws.subscribeSettlement(*key, _whileAlive(&EventContractController::_onUserSettlementPush));
    _rewards->bindLottery(*key);
}

void EventContractController::_unbindEventContractPrivateWs()
{
    _boundListenKey.reset();
    if (auto s = std::exchange(_settlementSubscription, nullptr))
        EventContractPrivateWs::instance().unsubscribe(s);
    _rewards->unbindLottery();
}

void EventContractController::_onLoginChanged(bool in)
{
    // A repeated notice of the same state ends here, so the reloads and the clearing below run
    // once per real change.
    if (!updateProperty(this, _lastSignedIn, in, &EventContractController::signedInChanged))
        return;
    if (!_bootstrapped || _closed)
        return;
    if (in) {
        // Queued, so the reloads start from the event loop and not inside the sign-in
        // notification. The controller may close in between, hence the second look at _closed.
        QMetaObject::invokeMethod(this, [this]() {
            if (_closed)
                return;
            AppErrorZone::run(_syncOrderConfirmFromServer());
            _syncEventContractPrivateWs();
            AppErrorZone::run(_loadRewardFundBalance());
            AppErrorZone::run(_loadRewardLayer());
            AppErrorZone::run(_loadPositions());
            AppErrorZone::run(_loadAvailableUsdt());
        }, Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(this, [this]() { _unbindEventContractPrivateWs(); }, Qt::QueuedConnection);
        // The page outlives a sign-out in the contract tab: the account's orders and balance go with it.
        _open->setRows({});
        _closedModel->setRows({});
        _closedNextFromId.reset();
        // A history page still on its way belongs to the account that left;
        // loadMoreClosedPositions finds its generation no longer current and discards it.
        _closedGuard.dropAll();
        Q_EMIT closedPositionsChanged();
        _availableUsdt = 0;
        Q_EMIT availableUsdtChanged();
        _selectedCoupon.reset();
        _coupons.clear();
        _rewards->clearAccount();
        Q_EMIT couponsChanged();
    }
}

void EventContractController::_onAuthTokenChanged()
{
    // A refreshed token or another account: the old key must not stay on the wire.
    if (!_bootstrapped || _closed || !signedIn())
        return;
    const auto key = _orderOpenSubscriptionListenKeyJwt();
    // An equal key means the private channels already use this token, so rebinding them would gain
    // nothing.
    if (key == _boundListenKey)
        return;
    _syncEventContractPrivateWs();
    if (_orderOpenSubscription) {
        // _beginOrderOpenBackfillListen starts by cancelling, which wipes the awaited order id and
        // the buffered pushes. Both are copied out and put back, so an order placed under the old
        // token can still get its strike price. The backfill timer starts over with its full time.
        const auto awaited = _backfillOrderId;
        const auto buffered = _bufferedOrderOpenPushes;
        const QString symbol = _orderOpenSymbol;
        _beginOrderOpenBackfillListen(symbol);
        _backfillOrderId = awaited;
        _bufferedOrderOpenPushes = buffered;
    }
}

void EventContractController::_onRegistryCleared()
{
    // The server's 499 stop dropped every channel: what is held here no longer receives anything.
    _priceSubscription.reset();
    _settlementSubscription.reset();
    _rewards->dropSubscriptions();
    // Read before the reset, since the subscription is the only sign that a backfill was running.
    // The cancel below then finds nothing to unsubscribe and just stops the timer and clears the
    // awaited id and the buffer.
    const bool backfill = bool(_orderOpenSubscription);
    _orderOpenSubscription.reset();
    if (backfill)
        _cancelOrderOpenBackfillSubscription();
    // Binding again waits for the next connected notice. Until then setPageOnScreen sees this flag
    // and leaves the price channel to _bindSockets.
    _rebindWhenConnected = true;
}

void EventContractController::_onSocketConnected(bool connected)
{
    // An ordinary reconnect changes nothing here; the channels are bound again only if the
    // registry was cleared before it.
    if (!connected || !_rebindWhenConnected || _closed)
        return;
    _rebindWhenConnected = false;
    _bindSockets();
}

void EventContractController::_bindSockets()
{
    // A hidden page follows no prices; setPageOnScreen binds the channel when the page is shown
    // again.
    if (_pageOnScreen)
        _bindEventContractPriceWs();
    _bindEventContractFundBalanceWs();
    if (signedIn())
        _syncEventContractPrivateWs();
}

void EventContractController::_onEventContractPricePush(const EventContractWsPricePush& push)
{
    if (_closed || _isUiBurstPaused())
        return;
    // Open positions may be on other symbols than the one shown, so each push is offered to their
    // batch before the filter below drops it.
    _enqueueOpenPositionIndexPrice(push);
    const auto* item = currentSymbolItem();
    if (!item)
        return;
    const QString pushKey = normalizeApiSymbolKey(push.symbol);
    // The id decides, or else the normalized name. An empty name is ruled out first, as two empty
    // names would otherwise count as a match.
    const bool current = item->id == push.symbolId || (!pushKey.isEmpty() && pushKey == normalizeApiSymbolKey(orderSymbolForApi()));
    if (!current)
        return;
    // A newer push overwrites the parked one and a running timer is not restarted, so three pushes
    // within one priceThrottleMs window show as one update carrying the third price. While hidden
    // the price stays parked without a timer, and setPageOnScreen applies it.
    _pendingPrice = push.price;
    _pendingPriceSymbolId = push.symbolId;
    _pendingPriceSymbol = pushKey;
    if (!_pageOnScreen || _priceThrottleTimer.isActive())
        return;
    _priceThrottleTimer = Timer::singleShot(priceThrottleMs, [this]() { _applyPendingPrice(); }, this);
}

void EventContractController::_applyPendingPrice()
{
    // Returning before the exchange keeps the parked price for the page's return.
    if (_isUiBurstPaused() || !_pageOnScreen)
        return;
    // All three fields are emptied together, so a price is applied once at most. The user may have
    // changed symbol while it was parked, which is why the match is made again below.
    const auto price = std::exchange(_pendingPrice, std::nullopt);
    const auto id = std::exchange(_pendingPriceSymbolId, std::nullopt);
    const QString symbol = std::exchange(_pendingPriceSymbol, QString());
    const auto* item = currentSymbolItem();
    // Still the shown symbol: by its id, or by its name when the push's id is another.
    if (_closed || !price || !id || !item ||
        (item->id != *id && (symbol.isEmpty() || symbol != normalizeApiSymbolKey(orderSymbolForApi()))))
        return;
    _snapshot.indexPrice = *price;
    ++_snapshotUpdates;
    Q_EMIT snapshotChanged();
}

void EventContractController::_enqueueOpenPositionIndexPrice(const EventContractWsPricePush& push)
{
    if (_open->count() == 0)
        return;
    // The same price is stored under id and name because a position row may be matched by either.
    // A later push for the same symbol replaces the earlier one, so the maps hold the newest price
    // per symbol.
    if (push.symbolId > 0)
        _pendingIndexPriceBySymbolId.insert(push.symbolId, push.price);
    const QString key = normalizeApiSymbolKey(push.symbol);
    if (!key.isEmpty())
        _pendingIndexPriceBySymbol.insert(key, push.price);
    // While hidden the maps keep filling without a timer; setPageOnScreen flushes them.
    if (!_pageOnScreen || (_pendingIndexPriceBySymbolId.isEmpty() && _pendingIndexPriceBySymbol.isEmpty()))
        return;
    if (!_indexPriceBatchTimer.isActive())
        _indexPriceBatchTimer = Timer::singleShot(indexPriceBatchMs, [this]() { _flushOpenPositionIndexPrices(); }, this);
}

void EventContractController::_flushOpenPositionIndexPrices()
{
    // During a pause the batch is thrown away, not put off; pushes after the pause bring newer
    // prices.
    if (_closed || _isUiBurstPaused()) {
        _pendingIndexPriceBySymbolId.clear();
        _pendingIndexPriceBySymbol.clear();
        return;
    }
    if (!_pageOnScreen)
        return;
    const auto byId = std::exchange(_pendingIndexPriceBySymbolId, {});
    const auto bySymbol = std::exchange(_pendingIndexPriceBySymbol, {});
    if (byId.isEmpty() && bySymbol.isEmpty())
        return;
    // The loop walks its own copy of the list, because _open->replace changes the model
    // underneath.
    const auto rows = _open->rows();
    for (const auto& p : rows) {
        std::optional<double> price;
        bool ok = false;
        // The row holds its symbol id as optional text: "42" is looked up as 42, while a missing
        // or non-numeric id leaves ok false and the row is matched by name.
        const qint64 id = p.symbolId.value_or(QString()).trimmed().toLongLong(&ok);
        if (ok && id >= 1 && byId.contains(id))
            price = byId.value(id);
        const QString key = normalizeApiSymbolKey(p.symbol);
        if (!price && !key.isEmpty() && bySymbol.contains(key))
            price = bySymbol.value(key);
        // A row without a new price, or with the same one, is skipped, which spares the model a
        // replace that changes nothing.
        if (!price || p.indexPrice == price)
            continue;
        EventContractPosition copy = p;
        copy.indexPrice = price;
        _open->replace(copy);
    }
}

void EventContractController::_cancelEcPriceThrottle()
{
    _priceThrottleTimer.cancel();
    _pendingPrice.reset();
    _pendingPriceSymbolId.reset();
    _pendingPriceSymbol.clear();
}

void EventContractController::_cancelOpenPositionIndexPriceBatch()
{
    _indexPriceBatchTimer.cancel();
    _pendingIndexPriceBySymbolId.clear();
    _pendingIndexPriceBySymbol.clear();
}

// Sets the end of the pause and drops what the throttles hold, so no timer started earlier updates
// the page during the pause. Calling it again moves the end further out.
void EventContractController::_pauseUiBurstFor()
{
    _uiBurstPausedUntil = Clock::instance().elapsedMs() + uiBurstPauseMs;
    _cancelKlineWsThrottle();
    _cancelEcPriceThrottle();
    _cancelOpenPositionIndexPriceBatch();
}

// No timer ends the pause: the first call at or after the deadline clears it and returns false.
bool EventContractController::_isUiBurstPaused()
{
    if (!_uiBurstPausedUntil)
        return false;
    if (Clock::instance().elapsedMs() < *_uiBurstPausedUntil)
        return true;
    _uiBurstPausedUntil.reset();
    return false;
}

void EventContractController::setPageOnScreen(bool shown)
{
    if (!updateProperty(this, _pageOnScreen, shown, &EventContractController::pageOnScreenChanged))
        return;
    _rewards->setPageOnScreen(shown);
    if (!shown) {
        // Hidden (behind the contract tab's other page), it follows no prices and no candles: each push
        // would only be decoded and put aside. The first push and the snapshot after its return bring them again.
        if (_bootstrapped && !_closed) {
            _unbindEventContractPriceWs();
            _chart->pauseFollow();
        }
        return;
    }
    // Back on screen: the newest of what waited, at once.
    if (_pendingPrice)
        _applyPendingPrice();
    _chart->applyPending();
    if (!_pendingIndexPriceBySymbolId.isEmpty() || !_pendingIndexPriceBySymbol.isEmpty())
        _flushOpenPositionIndexPrices();
    // No second subscription is made if one is held, and none after a registry clear, where
    // _bindSockets will do it once the socket is back.
    if (_bootstrapped && !_closed && !_priceSubscription && !_rebindWhenConnected)
        _bindEventContractPriceWs();
    _chart->resumeFollow();
}

void EventContractController::_onUserSettlementPush(const EventContractWsSettlementPush& push)
{
    if (_closed)
        return;
    const QString id = push.orderId.trimmed();
    if (!id.isEmpty()) {
        EventContractAnalytics::logOrderSettleSuccess(push.isWin, id, push.totalProfit);
        _removeOpenPositionLocallyByOrderId(id);
    }
    // Runs even for a push without an order id: no card can be removed then, but the reload still
    // picks up the settlement.
    _scheduleSettlementPositionsRefresh();
}

void EventContractController::_removeOpenPositionLocallyByOrderId(const QString& orderId)
{
    // The card goes at once; the delayed reload only confirms it.
    const QString id = orderId.trimmed();
    if (!id.isEmpty())
        _open->removeById(id);
}

void EventContractController::_scheduleSettlementPositionsRefresh()
{
    // Restarting the timer merges a burst: three settlements in quick succession lead to one
    // reload, settlementRefreshMs after the last.
    _settlementRefreshTimer.cancel();
    _settlementRefreshTimer = Timer::singleShot(settlementRefreshMs, [this, alive = _alive]() {
        if (!*alive || _closed)
            return;
        // The controller and the flag are passed as parameters, not captured: a coroutine keeps
        // its parameters in its frame, while captures would vanish with the temporary lambda at
        // the first suspension.
        AppErrorZone::run([](EventContractController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            // Both tasks are started before either is awaited, so they overlap. The balance is
            // read after both have ended.
            QCoro::Task<> positions = self->_loadPositions();
            QCoro::Task<> counter = self->_loadRewardFundCounter();
            co_await positions;
            co_await counter;
            if (!*alive || self->_closed)
                co_return;
            co_await self->_loadAvailableUsdt();
        }(this, _alive));
    }, this);
}

/*
 * Keeps a page's reward figures and pending lottery draw current from two sources, service reads
 * and pushed messages, and signals QML as they change. Reads are coroutines that copy the shared
 * _alive flag and look at it after each wait before touching members, because the object can go
 * while an answer is on its way. A pending draw is handed to the orchestrator's queue; a draw then
 * credits cash at once and reloads only what the prize concerns. Closing gives the channels back
 * and is final: nothing here sets _closed to false again.
 */
#include "features/event_contract/controller/event_contract_rewards.h"

#include "common/base/error_zone.h"
#include "features/event_contract/controller/event_contract_lottery_orchestrator.h"
#include "features/event_contract/controller/event_contract_reward_unlock_flow.h"
#include "features/event_contract/event_contract_routes.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "l10n/lt.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QMetaObject>

EventContractRewards::EventContractRewards(Host host, QObject* parent) : QObject(parent), _host(std::move(host)) {}

// The flag falls first. Coroutines and push handlers hold their own copy of the pointer, so they
// can still read it once the members are gone, and they stop there.
EventContractRewards::~EventContractRewards()
{
    *_alive = false;
    close();
}

void EventContractRewards::close()
{
    // Makes a second call harmless: the page may close this layer itself, and the destructor calls
    // close() again.
    if (std::exchange(_closed, true))
        return;
    unbindFundBalance();
    unbindLottery();
}

void EventContractRewards::clearAccount()
{
    // The time stamp goes with the balance. Were it kept, applyFundBalance would refuse the next
    // account's figure whenever its stamp is older than the last one shown.
    _rewardFundBalance = 0;
    _rewardFundBalanceTs = 0;
    // A push held while the page was hidden must go too, or setPageOnScreen(true) would show it to
    // whoever signs in next.
    _heldFundBalance.reset();
    Q_EMIT rewardFundBalanceChanged();
    _rewardCounter = {};
    _marqueeItems.clear();
    _communityPrizeConfig.clear();
    _creditedLotteryCashIds.clear();
    setLotteryPending(std::nullopt);
    // tryFind rather than find, since signing out only has a queue to empty if an orchestrator
    // exists.
    if (auto* o = Get::tryFind<EventContractLotteryOrchestrator>())
        o->clearQueue();
    Q_EMIT rewardCounterChanged();
    Q_EMIT marqueeItemsChanged();
    Q_EMIT communityPrizeConfigChanged();
}

// ---- reward fund -----------------------------------------------------------------------------------------

QString EventContractRewards::rewardFundBalanceText() const
{
    return eventContractFormatUsdtTrunc2(_rewardFundBalance);
}

QStringList EventContractRewards::rewardCounterValues() const
{
    // Progress as count over threshold: 3 of 5 gives "3/5". The order of the four strings below is
    // the contract with QML, which receives a plain list without names.
    const auto ratio = [](qint64 count, qint64 threshold) {
        return QString::number(count) + QLatin1Char('/') + QString::number(threshold);
    };
    const auto& c = _rewardCounter;
    return {ratio(c.consecutiveWins, c.consecutiveWinThreshold), ratio(c.completedCounter, c.completedThreshold),
            ratio(c.points, c.pointThreshold), ratio(c.bigFeedbackCounter, c.bigFeedbackThreshold)};
}

QVariantList EventContractRewards::marqueeEntries() const
{
    const Lt& lt = Lt::of();
    QVariantList out;
    for (const auto& m : _marqueeItems) {
        // value(i) yields an empty string when the line has fewer than three pieces, where an
        // index would run past the end.
        const QStringList pieces = m.marqueeLineSpans(lt);
        out << QVariantMap{{QStringLiteral("id"), m.id},
                           {QStringLiteral("name"), pieces.value(0)},
                           {QStringLiteral("middle"), pieces.value(1)},
                           {QStringLiteral("prize"), pieces.value(2)},
                           {QStringLiteral("highlight"), m.highlight}};
    }
    return out;
}

QCoro::Task<> EventContractRewards::loadFundBalance()
{
    auto alive = _alive;
    if (!UserSession::signedIn()) {
        // Signals only on a real change, so repeated loads while signed out don't make bindings
        // evaluate again.
        const bool changed = _rewardFundBalance != 0 || _rewardFundBalanceTs != 0;
        _rewardFundBalance = 0;
        _rewardFundBalanceTs = 0;
        if (changed)
            Q_EMIT rewardFundBalanceChanged();
        co_return;
    }
    // Remembers which session asked. An answer that arrives after a sign-out or a change of
    // account fails stillCurrent and is dropped instead of showing under the wrong account.
    const quint64 asked = UserSession::session();
    const auto balance = co_await _service.fetchFundBalance(_token());
    if (!*alive || _closed || !UserSession::stillCurrent(asked))
        co_return;
    // Goes through the same time check as the pushes, so a slow read can't overwrite a newer
    // balance pushed while it was out.
    applyFundBalance(balance.ts, balance.balance);
}

QCoro::Task<> EventContractRewards::loadMarqueeTop()
{
    if (!UserSession::signedIn()) {
        if (!_marqueeItems.isEmpty()) {
            _marqueeItems.clear();
            Q_EMIT marqueeItemsChanged();
        }
        co_return;
    }
    const auto items = co_await _readWhileOpen(_service.fetchMarqueeTop(_token()));
    // Without an answer the shown entries stay; only a list that arrived replaces them.
    if (items)
        updateProperty(this, _marqueeItems, *items, &EventContractRewards::marqueeItemsChanged);
}

QCoro::Task<> EventContractRewards::loadCounter()
{
    // Signed out, this default value is what gets stored, which resets the counters. A read that
    // brings nothing returns early and leaves the previous figures.
    EventContractRewardCounter counter;
    if (UserSession::signedIn()) {
        const auto read = co_await _readWhileOpen(_service.fetchRewardCounter(_token()));
        if (!read)
            co_return;
        counter = *read;
    }
    _rewardCounter = counter;
    Q_EMIT rewardCounterChanged();
}

QCoro::Task<> EventContractRewards::refreshFundBalance()
{
    // The three loads run together: a refresh costs one round trip, not three. Each one guards
    // itself against a closed or gone controller.
    QCoro::Task<> balance = loadFundBalance();
    QCoro::Task<> counter = loadCounter();
    QCoro::Task<> pending = loadLotteryPending();
    // QCoro tasks start when called, so all three reads are already out here. Awaiting them in
    // turn only collects them, and the refresh ends with the slowest.
    co_await balance;
    co_await counter;
    co_await pending;
}

void EventContractRewards::applyFundBalance(qint64 ts, double balance)
{
    // With 200 shown, a balance stamped 150 is ignored and one stamped 200 or later is applied. A
    // stamp of 0 on either side skips the comparison.
    if (ts > 0 && _rewardFundBalanceTs > 0 && ts < _rewardFundBalanceTs)
        return;
    _rewardFundBalance = balance;
    // A balance without a time is shown but leaves the stamp alone: after 200 then 0 the stamp is
    // still 200, so a late 150 is refused as before.
    if (ts > 0)
        _rewardFundBalanceTs = ts;
    Q_EMIT rewardFundBalanceChanged();
}

void EventContractRewards::onFundBalancePush(const EventContractWsFundBalancePush& push)
{
    if (_closed || !UserSession::signedIn())
        return;
    if (!_pageOnScreen) {
        // Keeps one push, the newest: with 100 held, 90 is dropped and 100 or 120 replaces it. A
        // push without a time replaces whatever is held, and the next push then replaces that one.
        if (!_heldFundBalance || push.ts <= 0 || push.ts >= _heldFundBalance->first)
            _heldFundBalance = std::pair{push.ts, push.balance};
        return;
    }
    applyFundBalance(push.ts, push.balance);
}

void EventContractRewards::setPageOnScreen(bool shown)
{
    _pageOnScreen = shown;
    if (!shown)
        return;
    // Takes the held push out in any case, so it is used at most once and is discarded when signed
    // out. applyFundBalance still compares stamps, as a load may have brought a newer balance
    // meanwhile.
    if (auto held = std::exchange(_heldFundBalance, std::nullopt); held && UserSession::signedIn())
        applyFundBalance(held->first, held->second);
}

void EventContractRewards::onRewardFundAnnouncementTap()
{
    Router::instance().toNamed(EventContractRoutes::rewardFundDetail(),
                               QVariantMap{{QStringLiteral("marquee_id"), QStringLiteral("marquee_list")}});
}

void EventContractRewards::onRewardFundRulesTap()
{
    AppErrorZone::run(EventContractRewardUnlockFlow::showCommunityGrandRewardRules());
}

void EventContractRewards::onPageEntered()
{
    if (_closed || !UserSession::signedIn())
        return;
    EventContractLotteryOrchestrator::find().onEventContractPageVisible();
    // The controller and flag are parameters, not captures: a coroutine copies its parameters into
    // its frame, while captures would die with this temporary lambda at the first suspension.
    AppErrorZone::run([](EventContractRewards* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        QCoro::Task<> pending = self->loadLotteryPending();
        QCoro::Task<> prizes = self->loadCommunityPrizeConfig();
        co_await pending;
        co_await prizes;
        if (!*alive || self->_closed)
            co_return;
        // Warm the fireworks up before the queued draw can reach its win dialog.
        if (self->pendingRewardLotteryRecordId())
            EventContractRewardUnlockFlow::preloadFireworksLottie();
        auto& o = EventContractLotteryOrchestrator::find();
        // The queue must take in the loaded pending draw before it is processed, or a draw known
        // only from the server would not be found in this pass.
        o.syncPendingFromApi(self->_lotteryPending);
        o.tryProcessQueue();
    }(this, _alive));
}

void EventContractRewards::onPageLeft()
{
    if (auto* o = Get::tryFind<EventContractLotteryOrchestrator>())
        o->onEventContractPageHidden();
}

// ---- lottery -------------------------------------------------------------------------------------------

void EventContractRewards::setLotteryPending(std::optional<EventContractLotteryPending> pending)
{
    updateProperty(this, _lotteryPending, std::move(pending), &EventContractRewards::lotteryPendingChanged);
}

QCoro::Task<> EventContractRewards::loadLotteryPending()
{
    if (!UserSession::signedIn()) {
        setLotteryPending(std::nullopt);
        co_return;
    }
    const auto pending = co_await _readWhileOpen(_service.fetchLotteryPending(_token()));
    // No answer leaves the last known pending draw in place, which refreshAfterUnknownDraw relies
    // on: a failed read must not look like a record that was drawn.
    if (pending)
        setLotteryPending(*pending);
}

QCoro::Task<> EventContractRewards::loadCommunityPrizeConfig()
{
    if (!UserSession::signedIn()) {
        _communityPrizeConfig.clear();
        Q_EMIT communityPrizeConfigChanged();
        co_return;
    }
    const auto list = co_await _readWhileOpen(_service.fetchLotteryPrizeConfig(_token()));
    if (list)
        updateProperty(this, _communityPrizeConfig, *list, &EventContractRewards::communityPrizeConfigChanged);
}

QCoro::Task<> EventContractRewards::refreshLotteryPendingAfterDraw()
{
    auto alive = _alive;
    co_await loadLotteryPending();
    // loadLotteryPending returns normally even if the layer closed during the read, so the check
    // has to be repeated here.
    if (!*alive || _closed)
        co_return;
    EventContractLotteryOrchestrator::find().syncPendingFromApi(_lotteryPending);
}

// The pending draw comes first and the counters are the fallback; ids below 1 count as none. A
// pending record of 0 with 42 in the counters gives 42.
std::optional<qint64> EventContractRewards::pendingRewardLotteryRecordId() const
{
    if (_lotteryPending && _lotteryPending->lotteryRecordId > 0)
        return _lotteryPending->lotteryRecordId;
    if (_rewardCounter.pendingLotteryRecordId && *_rewardCounter.pendingLotteryRecordId >= 1)
        return _rewardCounter.pendingLotteryRecordId;
    return std::nullopt;
}

QCoro::Task<std::optional<EventContractLotteryDrawResult>> EventContractRewards::drawPendingRewardLottery()
{
    const auto id = pendingRewardLotteryRecordId();
    if (!id)
        co_return std::nullopt;
    co_return co_await drawRewardLottery(*id);
}

QCoro::Task<std::optional<EventContractLotteryDrawResult>> EventContractRewards::drawRewardLottery(qint64 id)
{
    auto alive = _alive;
    if (id < 1)
        co_return std::nullopt;
    // The hold is a local, so it lasts until this coroutine ends. After an unknown outcome that
    // includes the whole of refreshAfterUnknownDraw, and another draw is turned away until then.
    auto hold = _draw.tryHold();
    if (!hold)
        co_return std::nullopt;
    auto result = co_await _service.drawLottery(_token(), id);
    // An unknown outcome is said even when the page went meanwhile; any other failure the panel
    // shows itself, by offering its tiles again.
    if (!result && result.error().unknown())
        result.error().showUnlessShown();
    if (!*alive || _closed)
        co_return std::nullopt;
    if (result) {
        // Not awaited, so the result reaches the panel without waiting for the reloads. The call
        // still runs up to its first wait right here, which is how the cash is credited before the
        // return. It takes its own copy, so moving the result out afterwards is fine.
        AppErrorZone::run(refreshAfterLotteryDraw(*result));
        co_return std::move(result).toOptional();
    }
    if (result.error().unknown())
        co_await refreshAfterUnknownDraw(id);
    co_return std::nullopt;
}

QCoro::Task<> EventContractRewards::refreshAfterUnknownDraw(qint64 id)
{
    // It may have been drawn (the user has been told the outcome is unknown): the server tells whether
    // the record is still pending, and the panel takes no tap until it has.
    auto alive = _alive;
    co_await loadLotteryPending();
    if (!*alive || _closed)
        co_return;
    // Both reads are needed, because pendingRewardLotteryRecordId falls back to the counters. If
    // record 42 was drawn, the pending read no longer names it, but counters loaded earlier still
    // would, and 42 would pass as pending.
    co_await loadCounter();
    if (!*alive || _closed || pendingRewardLotteryRecordId() == id)
        co_return;
    // Drawn: its panel closes when this draw is back rather than offer one that can only fail, and
    // whatever it won shows.
    EventContractLotteryOrchestrator::find().removeRecord(id);
    EventContractRewardUnlockFlow::instance().closeForDrawnRecord(id);
    co_await loadMarqueeTop();
    if (!*alive || _closed)
        co_return;
    if (_host.reloadBalance)
        co_await _host.reloadBalance();
    if (!*alive || _closed)
        co_return;
    if (_host.reloadCoupons)
        co_await _host.reloadCoupons();
}

QCoro::Task<> EventContractRewards::refreshAfterLotteryDraw(EventContractLotteryDrawResult result)
{
    // The shown balance moves before the result reaches the panel; then the loads the prize
    // concerns run together, each guarding itself against a closed or gone controller.
    applyLotteryCashToAvailableBalance(result);
    QCoro::Task<> counter = loadCounter();
    QCoro::Task<> pending = loadLotteryPending();
    // An optional task lets a load be skipped, yet one that is emplaced starts at once, alongside
    // the counter and pending reads.
    std::optional<QCoro::Task<>> marquee;
    if (result.marqueeShown)
        marquee.emplace(loadMarqueeTop());
    std::optional<QCoro::Task<>> balance;
    if (result.isCashAccountBalancePrize() && result.prizeAmount && *result.prizeAmount > 0 && _host.reloadBalance)
        balance.emplace(_host.reloadBalance());
    std::optional<QCoro::Task<QList<EventContractCoupon>>> coupons;
    if (result.isCouponPrize() && _host.reloadCoupons)
        coupons.emplace(_host.reloadCoupons());
    // From here on only local tasks are touched, so no check of the flag is needed between the
    // waits.
    co_await counter;
    co_await pending;
    if (marquee)
        co_await *marquee;
    if (balance)
        co_await *balance;
    if (coupons)
        co_await *coupons;
}

void EventContractRewards::applyLotteryCashToAvailableBalance(const EventContractLotteryDrawResult& result)
{
    // Written as !(amount > 0) so that a NaN amount is turned away along with zero and negative
    // ones.
    if (!result.isCashAccountBalancePrize() || !result.prizeAmount || !(*result.prizeAmount > 0))
        return;
    // The answer to a draw made here and the push for the same record can both arrive. For record
    // 7 with a prize of 5, the first adds 5 and the second stops here.
    if (_creditedLotteryCashIds.contains(result.lotteryRecordId))
        return;
    _creditedLotteryCashIds.insert(result.lotteryRecordId);
    if (_host.creditCash)
        _host.creditCash(*result.prizeAmount);
}

void EventContractRewards::onLotteryTriggerPush(const EventContractWsLotteryTriggerPush& push)
{
    if (_closed)
        return;
    EventContractLotteryPending pending{push.lotteryRecordId, push.queuePosition, push.trigger, push.triggerTime};
    // Shown straight from the push, without a round trip to the server.
    setLotteryPending(pending);
    EventContractLotteryOrchestrator::find().enqueue(pending);
}

void EventContractRewards::onLotteryDrawResultPush(const EventContractLotteryDrawResult& result)
{
    if (_closed)
        return;
    auto& orchestrator = EventContractLotteryOrchestrator::find();
    // Drawn elsewhere while its panel is open here: the panel closes rather than waiting for a tap
    // whose draw can only fail.
    EventContractRewardUnlockFlow::instance().closeForDrawnRecord(result.lotteryRecordId);
    if (_lotteryPending && _lotteryPending->lotteryRecordId == result.lotteryRecordId) {
        setLotteryPending(std::nullopt);
        orchestrator.removeRecord(result.lotteryRecordId);
    }
    // Queued, so the reloads start from the event loop after this push handler has returned. The
    // result is copied because the reference need not outlive the handler.
    QMetaObject::invokeMethod(this, [this, result, alive = _alive]() {
        if (!*alive || _closed)
            return;
        AppErrorZone::run([](EventContractRewards* self, std::shared_ptr<bool> alive,
                             EventContractLotteryDrawResult result) -> QCoro::Task<> {
            // One after another on purpose: the prize reloads, then the pending draw is synced
            // into the queue, and only then does the orchestrator hear that the session ended,
            // with its queue up to date.
            co_await self->refreshAfterLotteryDraw(result);
            if (!*alive || self->_closed)
                co_return;
            co_await self->refreshLotteryPendingAfterDraw();
            if (!*alive || self->_closed)
                co_return;
            co_await EventContractLotteryOrchestrator::find().onLotterySessionEnded();
        }(this, alive, result));
    }, Qt::QueuedConnection);
}

// ---- channels ------------------------------------------------------------------------------------------

void EventContractRewards::bindFundBalance()
{
    // Binding again first gives the old subscription back, so a push is never handled twice.
    unbindFundBalance();
    _fundBalanceSubscription =
        EventContractPublicWs::instance().subscribeFundBalance(_whileAlive(&EventContractRewards::onFundBalancePush));
}

void EventContractRewards::unbindFundBalance()
{
    if (auto s = std::exchange(_fundBalanceSubscription, nullptr))
        EventContractPublicWs::instance().unsubscribe(s);
}

void EventContractRewards::bindLottery(const QString& listenKey)
{
    // Comes before the closed check, so a new listen key always replaces the subscriptions made
    // under the old one, and a closed layer ends up with none.
    unbindLottery();
    if (_closed)
        return;
    auto& ws = EventContractPrivateWs::instance();
    _lotteryTriggerSubscription =
        ws.subscribeLotteryTrigger(listenKey, _whileAlive(&EventContractRewards::onLotteryTriggerPush));
    _lotteryDrawResultSubscription =
        ws.subscribeLotteryDrawResult(listenKey, _whileAlive(&EventContractRewards::onLotteryDrawResultPush));
}

void EventContractRewards::unbindLottery()
{
    // The two channels are released independently; a null field is skipped, so this can be called
    // when neither or just one is bound.
    for (auto* field : {&_lotteryTriggerSubscription, &_lotteryDrawResultSubscription}) {
        if (auto s = std::exchange(*field, nullptr))
            EventContractPrivateWs::instance().unsubscribe(s);
    }
}

// Only lets go of the handles, with no unsubscribe, as the channels are already gone. A later
// unbind or close finds null and does nothing, and binding again starts afresh.
void EventContractRewards::dropSubscriptions()
{
    _fundBalanceSubscription.reset();
    _lotteryTriggerSubscription.reset();
    _lotteryDrawResultSubscription.reset();
}

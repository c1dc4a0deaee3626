/*
 * Holds the draws waiting for the user in _queue and plays them one after another through an
 * asynchronous loop. Entries come in through enqueue or through the pending draw a controller has
 * loaded; _processQueue guards the loop, _runQueue picks the best entry, and _openFlowForPending
 * brings the page up and shows the flow. After each draw the queue is refreshed from the
 * controller and one waiting entry is promoted, which feeds the next round. Changes to _queue are
 * followed by _syncControllerHead, so the active controller shows the same head. The coroutines
 * keep a copy of _alive and check it after a suspension before touching members.
 */
#include "features/event_contract/controller/event_contract_lottery_orchestrator.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/controller/event_contract_reward_unlock_flow.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"

#include <QPointer>

#include <algorithm>

namespace {

// Either registration is enough: the one under the contract tab's tag or the untagged one.
bool anyController()
{
    return Get::isRegistered<EventContractController>(EventContractController::contractTabTag)
           || Get::isRegistered<EventContractController>();
}

/// Drawn first: lower trigger priority, then the earlier trigger time.
bool drawnBefore(const EventContractLotteryPending& a, const EventContractLotteryPending& b)
{
    // The smaller number wins whatever the times are: priority 1 at time 900 goes before priority
    // 2 at time 100. Only with equal priorities does the time decide, and then 100 goes before
    // 900.
    const int pa = EventContractLotteryTrigger::priority(EventContractLotteryTrigger::fromTrigger(a.trigger));
    const int pb = EventContractLotteryTrigger::priority(EventContractLotteryTrigger::fromTrigger(b.trigger));
    return pa != pb ? pa < pb : a.triggerTime < b.triggerTime;
}

/// False when the clock went first (the end of a test): the waiting loop just stops.
QCoro::Task<bool> waitMs(qint64 ms)
{
    try {
        co_await Clock::instance().delay(ms);
    } catch (const ClockGone&) {
        co_return false;
    }
    co_return true;
}

// Takes the entry by value, so the caller's copy keeps its own queuePosition and only the returned
// one is moved to 0.
EventContractLotteryPending drawable(EventContractLotteryPending p)
{
    p.queuePosition = 0;
    return p;
}

} // namespace

EventContractLotteryOrchestrator::EventContractLotteryOrchestrator(QObject* parent) : QObject(parent)
{
    // The draws are one account's: they go at sign-out (a switch signs out first) whether or not an
    // event-contract screen is open to clear them, or the next account would be offered them.
    if (UserService* user = Get::tryFind<UserService>())
        _signIns = user->isLoginStream().listen([this](bool in) {
            if (!in)
                clearQueue();
        });
}

// Suspended coroutines and the session callback may outlive this object. They share ownership of
// the flag, so they can still read false here and stop before using a dangling this.
EventContractLotteryOrchestrator::~EventContractLotteryOrchestrator()
{
    *_alive = false;
}

// Creation is lazy, so the sign-out listener set up in the constructor exists only from the first
// call on.
EventContractLotteryOrchestrator& EventContractLotteryOrchestrator::find()
{
    if (auto* o = Get::tryFind<EventContractLotteryOrchestrator>())
        return *o;
    return *Get::put(new EventContractLotteryOrchestrator(), {}, true);
}

// ---- visibility --------------------------------------------------------------------------------------

void EventContractLotteryOrchestrator::onContractBusinessHomeVisible()
{
    // Set before the task starts, because _openFlowForPending reads it to decide whether it may
    // navigate from here.
    _contractBusinessHomeVisible = true;
    AppErrorZone::run(_ensurePendingAndProcess());
}

void EventContractLotteryOrchestrator::onContractBusinessHomeHidden()
{
    // Stops later openings from this screen only; a flow that is already showing is not
    // interrupted.
    _contractBusinessHomeVisible = false;
}

void EventContractLotteryOrchestrator::onEventContractPageVisible()
{
    // Does not start the queue itself. It releases a _waitForEventContractPageVisible that is
    // polling the flag, and lets later processing skip the navigation.
    _eventContractPageVisible = true;
}

void EventContractLotteryOrchestrator::onEventContractPageHidden()
{
    _eventContractPageVisible = false;
}

// ---- the queue -----------------------------------------------------------------------------------------

void EventContractLotteryOrchestrator::_store(const EventContractLotteryPending& pending)
{
    // Keeps record ids unique in the queue. Replacing in place preserves insertion order, which
    // breaks ties between entries of equal priority and time.
    for (auto& entry : _queue) {
        if (entry.lotteryRecordId == pending.lotteryRecordId) {
            entry = pending;
            return;
        }
    }
    _queue.push_back(pending);
}

void EventContractLotteryOrchestrator::enqueue(const EventContractLotteryPending& pending)
{
    // Ids of zero or below are not accepted, and a dropped record stays out even if it is
    // announced again.
    if (pending.lotteryRecordId <= 0 || _dropped.contains(pending.lotteryRecordId))
        return;
    // Stored as given, queuePosition included, so an entry that is not drawable yet waits until
    // _promoteNextWaitingInQueue reaches it.
    _store(pending);
    _syncControllerHead();
    AppErrorZone::run(_processQueue());
}

void EventContractLotteryOrchestrator::syncPendingFromApi(const std::optional<EventContractLotteryPending>& pending)
{
    // An empty answer removes nothing from the queue; it only leads to the head being mirrored
    // again. A usable one is stored with queuePosition 0.
    if (pending && pending->lotteryRecordId > 0 && !_dropped.contains(pending->lotteryRecordId))
        _store(drawable(*pending));
    _syncControllerHead();
    // With neither screen visible the entry just stays queued, as _openFlowForPending would refuse
    // it anyway.
    if (_eventContractPageVisible || _contractBusinessHomeVisible)
        AppErrorZone::run(_processQueue());
}

void EventContractLotteryOrchestrator::tryProcessQueue()
{
    AppErrorZone::run(_processQueue());
}

void EventContractLotteryOrchestrator::removeRecord(qint64 id)
{
    _queue.erase(std::remove_if(_queue.begin(), _queue.end(), [id](const auto& e) { return e.lotteryRecordId == id; }),
                 _queue.end());
    // Removing the head puts the next drawable entry into the controller at once, or nothing when
    // none is left.
    _syncControllerHead();
}

void EventContractLotteryOrchestrator::dropRecord(qint64 id)
{
    // Remembering the id is what keeps a later enqueue or refresh from bringing the record back;
    // removal alone would not.
    if (id > 0)
        _dropped.insert(id);
    removeRecord(id);
}

void EventContractLotteryOrchestrator::clearQueue()
{
    // Both sets go together: the dropped ids belong to the same session as the queue. Syncing
    // afterwards also empties the controller's pending draw.
    _queue.clear();
    _dropped.clear();
    _syncControllerHead();
}

// Refreshes first so that the restart sees the promoted entry. While a loop is running it is left
// to pick that entry up itself.
QCoro::Task<> EventContractLotteryOrchestrator::onLotterySessionEnded()
{
    auto alive = _alive;
    co_await _refreshQueueAfterDraw();
    if (!*alive)
        co_return;
    if (!_processing && !_flowShowing)
        AppErrorZone::run(_processQueue());
}

int EventContractLotteryOrchestrator::drawableReadyCount() const
{
    // Never below 1: no drawable entries and one drawable entry both give 1, three give 3.
    const auto n = std::count_if(_queue.begin(), _queue.end(), [](const auto& e) { return e.isDrawable(); });
    return std::max<int>(1, int(n));
}

std::optional<EventContractLotteryPending> EventContractLotteryOrchestrator::_pickNext() const
{
    // Sorts a copy, so the queue keeps its insertion order, and the stable sort lets the earlier
    // inserted entry win a full tie.
    std::vector<EventContractLotteryPending> ready;
    std::copy_if(_queue.begin(), _queue.end(), std::back_inserter(ready), [](const auto& e) { return e.isDrawable(); });
    if (ready.empty())
        return std::nullopt;
    std::stable_sort(ready.begin(), ready.end(), drawnBefore);
    return ready.front();
}

QList<EventContractLotteryPending> EventContractLotteryOrchestrator::queue() const
{
    return QList<EventContractLotteryPending>(_queue.begin(), _queue.end());
}

void EventContractLotteryOrchestrator::_syncControllerHead()
{
    // A closed or absent controller is skipped; the queue itself stays the source and is mirrored
    // again on the next change.
    auto* c = EventContractController::findActive();
    if (c && !c->isClosed())
        c->rewards()->setLotteryPending(_pickNext());
}

void EventContractLotteryOrchestrator::_promoteNextWaitingInQueue()
{
    // Finds the best entry that is not drawable in one pass and promotes only that one per call.
    // The strict comparison keeps the earlier inserted entry on a tie.
    auto best = _queue.end();
    for (auto it = _queue.begin(); it != _queue.end(); ++it) {
        if (!it->isDrawable() && (best == _queue.end() || drawnBefore(*it, *best)))
            best = it;
    }
    if (best == _queue.end())
        return;
    *best = drawable(*best);
    _syncControllerHead();
}

// ---- the loop ------------------------------------------------------------------------------------------

QCoro::Task<> EventContractLotteryOrchestrator::_processQueue()
{
    // No suspension lies between this check and setting _processing, so overlapping callers cannot
    // both enter the loop; the later one returns without waiting.
    if (_processing || _flowShowing || !UserSession::signedIn())
        co_return;
    auto alive = _alive;
    _processing = true;
    try {
        co_await _runQueue();
    } catch (...) {
        // The flag must be released on failure too, or no later call could start the queue. The
        // exception still goes on to the caller.
        if (*alive)
            _processing = false;
        throw;
    }
    if (*alive)
        _processing = false;
}

QCoro::Task<> EventContractLotteryOrchestrator::_runQueue()
{
    auto alive = _alive;
    bool first = true;
    bool more = true;
    while (more && *alive) {
        const std::optional<EventContractLotteryPending> head = _pickNext();
        if (!head) {
            more = false;
            continue;
        }
        // The first flow opens without delay; each later one waits flowGapMs, 150 ms, after the
        // previous round.
        if (!first) {
            const bool waited = co_await waitMs(flowGapMs);
            if (!waited || !*alive) {
                more = false;
                continue;
            }
        }
        first = false;
        const EventContractLotteryPending next = *head;
        const bool shown = co_await _openFlowForPending(next);
        // A flow that could not be shown ends the loop instead of retrying at once. Its entry was
        // not removed by the session callback, so a later trigger can try it again.
        if (!*alive || !shown) {
            more = false;
            continue;
        }
        co_await _refreshQueueAfterDraw();
    }
}

QCoro::Task<bool> EventContractLotteryOrchestrator::_openFlowForPending(EventContractLotteryPending pending)
{
    auto alive = _alive;
    if (_flowShowing)
        co_return false;
    // A visible event-contract page is used directly. From the contract home the page is opened
    // first, and with neither visible nothing is shown.
    if (!_eventContractPageVisible) {
        if (!_contractBusinessHomeVisible)
            co_return false;
        co_await _navigateToEventContractHome();
        if (!*alive)
            co_return false;
        const bool visible = co_await _waitForEventContractPageVisible();
        if (!*alive || !visible)
            co_return false;
    }
    // Looked up only after the navigation, which may have changed the active controller. QPointer
    // turns null if the controller is destroyed during a later suspension.
    QPointer<EventContractController> c = EventContractController::findActive();
    if (!c || c->isClosed())
        co_return false;
    // The draw callback passes no record id, so the controller has to hold this very entry before
    // the flow starts.
    c->rewards()->setLotteryPending(pending);
    _flowShowing = true;
    bool shown = false;
    try {
        co_await c->scrollPageToTopForLottery();
        // Scrolling suspends, so the object, the controller and its closed state are all checked
        // again.
        if (*alive && c && !c->isClosed())
            shown = co_await _showFlow(c, pending);
    } catch (...) {
        if (*alive)
            _flowShowing = false;
        throw;
    }
    if (*alive)
        _flowShowing = false;
    co_return shown && *alive;
}

QCoro::Task<bool> EventContractLotteryOrchestrator::_showFlow(QPointer<EventContractController> c,
                                                              EventContractLotteryPending pending)
{
    auto alive = _alive;
    const auto kind = EventContractRewardAchievementKindL10n::fromTrigger(pending.trigger);
    // Only this kind waits for the prize configuration, which must be loaded before the table is
    // read further down.
    if (kind == EventContractRewardAchievementKind::communityGrandReward) {
        co_await c->_loadCommunityPrizeConfig();
        if (!*alive || !c || c->isClosed())
            co_return false;
    }
    EventContractAnalytics::logLotteryPopupShow(pending);
    ++_flowsOpened;
    Q_EMIT flowOpened(pending.lotteryRecordId);
    const qint64 id = pending.lotteryRecordId;
    // Built as named objects: temporaries inside a co_await expression are not safe with this compiler.
    EventContractRewardUnlockFlow::Draw draw = [c]() -> QCoro::Task<std::optional<EventContractLotteryDrawResult>> {
        if (!c || c->isClosed())
            co_return std::nullopt;
        co_return co_await c->drawPendingRewardLottery();
    };
    // The id is captured by value, so the callback removes the right record even if the head has
    // changed. A dropped session also bars the id, while a normal end only removes it.
    EventContractRewardUnlockFlow::SessionEnded ended = [this, alive, id](bool dropped) {
        if (!*alive)
            return;
        if (dropped)
            dropRecord(id);
        else
            removeRecord(id);
    };
    QList<EventContractLotteryPrizeConfigItem> table = c->communityPrizeConfig();
    auto flow = EventContractRewardUnlockFlow::showFullLotteryFlow(std::move(table), kind, false, std::move(draw),
                                                                   std::move(ended), id);
    // Waiting here keeps _flowShowing set in the caller until the flow's task completes.
    co_await std::move(flow);
    co_return bool(*alive);
}

QCoro::Task<> EventContractLotteryOrchestrator::_navigateToEventContractHome()
{
    if (!UserSession::signedIn())
        co_return;
    // Refreshes the entry, then either selects the contract tab's event-contract view (a sticky
    // event after the frame of the switch) or opens the standalone page.
    co_await goEventContractEmbeddedInContractTab();
}

QCoro::Task<bool> EventContractLotteryOrchestrator::_waitForEventContractPageVisible()
{
    auto alive = _alive;
    // Checks before each sleep, so a page already visible costs no wait. The limit is 45 waits of
    // 16 ms, about 720 ms.
    for (int i = 0; i < pageWaitFrames; ++i) {
        if (_eventContractPageVisible)
            co_return true;
        const bool waited = co_await waitMs(frameMs);
        if (!waited || !*alive)
            co_return false;
    }
    // Catches a page that became visible during the last wait.
    co_return _eventContractPageVisible;
}

QCoro::Task<> EventContractLotteryOrchestrator::_ensurePendingLoaded()
{
    auto alive = _alive;
    if (!UserSession::signedIn())
        co_return;
    // The tab's controller may not be registered yet when the home appears, so it is polled for up
    // to 60 waits of 16 ms, about 960 ms, and then given up.
    for (int i = 0; i < controllerWaitFrames; ++i) {
        if (auto* c = Get::tryFind<EventContractController>(EventContractController::contractTabTag)) {
            if (c->isClosed())
                co_return;
            QPointer<EventContractController> guard(c);
            co_await c->_loadLotteryPending();
            if (!*alive || !guard)
                co_return;
            // May already start the queue; the _processQueue that follows in
            // _ensurePendingAndProcess then returns at once.
            syncPendingFromApi(guard->lotteryPending());
            co_return;
        }
        const bool waited = co_await waitMs(frameMs);
        if (!waited || !*alive)
            co_return;
    }
}

QCoro::Task<> EventContractLotteryOrchestrator::_ensurePendingAndProcess()
{
    auto alive = _alive;
    co_await _ensurePendingLoaded();
    if (!*alive)
        co_return;
    co_await _processQueue();
}

QCoro::Task<> EventContractLotteryOrchestrator::_refreshQueueAfterDraw()
{
    auto alive = _alive;
    if (!anyController())
        co_return;
    QPointer<EventContractController> c = EventContractController::findActive();
    if (!c || c->isClosed())
        co_return;
    co_await c->refreshLotteryPendingAfterDraw();
    if (!*alive || !c)
        co_return;
    // The controller's answer is stored before the promotion, so an entry made drawable here is no
    // longer a candidate and a different waiting one is promoted.
    if (const auto& pending = c->lotteryPending(); pending && !_dropped.contains(pending->lotteryRecordId))
        _store(drawable(*pending));
    _promoteNextWaitingInQueue();
    // Still needed after the promotion, which returns without syncing when no entry was waiting.
    _syncControllerHead();
}

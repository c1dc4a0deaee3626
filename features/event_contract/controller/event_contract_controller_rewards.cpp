// The controller's reward layer: coupons and the selection, the reward fund (balance, counters,
// marquee), and the lottery (pending record, prize table, draws, cash credit, pushes).
#include "common/base/error_zone.h"
#include "features/event_contract/event_contract_routes.h"
#include "common/service/user_service.h"
#include "features/event_contract/controller/event_contract_controller.h"

#include "common/utils/navigation.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/controller/event_contract_lottery_orchestrator.h"
#include "features/event_contract/controller/event_contract_reward_unlock_flow.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "l10n/lt.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QPointer>
#include <QTimer>

// ---- coupons -------------------------------------------------------------------------------------------

void EventContractController::setSelectedCoupon(std::optional<EventContractCoupon> coupon)
{
    // std::nullopt clears the selection. Nothing is compared with the old value, so both signals
    // go out even when the same coupon is set again.
    _selectedCoupon = std::move(coupon);
    Q_EMIT couponsChanged();
    Q_EMIT quantityChanged(); // the bonus estimate follows the coupon
}

// A chosen coupon's own label wins over any count. The count is the size of the whole list,
// whereas availableCouponCount() asks each coupon whether it is available.
QString EventContractController::selectedCouponLabel() const
{
    const Lt& lt = Lt::of();
    if (_selectedCoupon)
        return _selectedCoupon->hubLeftTypeLabel(lt);
    if (_coupons.isEmpty())
        return lt.event_contract_welfare_coupon_none();
    return lt.event_contract_welfare_coupon_available_count(_coupons.size());
}

// Only a read of the AVAILABLE status changes the controller. A list of another status goes to the
// caller alone, so browsing it cannot disturb the coupons on offer or the selection.
QCoro::Task<QList<EventContractCoupon>> EventContractController::loadCoupons(QString status)
{
    // The flag is shared, and this copy lives in the coroutine, so it can be read after the
    // controller is gone. After each co_await it has to be checked before any member is touched.
    auto alive = _alive;
    const bool available = status == QLatin1String("AVAILABLE");
    if (!signedIn()) {
        _coupons.clear();
        _selectedCoupon.reset();
        Q_EMIT couponsChanged();
        co_return {};
    }
    // Taken before the request, so that the answer can be matched to the account that asked for
    // it.
    const quint64 asked = UserSession::session();
    QList<EventContractCoupon> list;
    try {
        list = co_await _service.fetchCouponList(cancelToken(), status);
    } catch (const std::exception&) {
        // A failed read keeps the coupons held, and an AVAILABLE caller gets those instead of an
        // empty list. *alive is tested first because _coupons may only be read while the
        // controller exists.
        co_return *alive && available ? _coupons : QList<EventContractCoupon>{};
    }
    // The last account's coupons (a cancel reads as none) neither replace nor empty the next one's.
    if (!UserSession::stillCurrent(asked))
        co_return {};
    // The list is a local, so the caller can still have it; only writing it to members is ruled
    // out here.
    if (!*alive || _closed)
        co_return list;
    if (available) {
        _coupons = list;
        // The selection is brought in line before couponsChanged goes out, so listeners never see
        // the new list beside a coupon that has left it.
        _syncSelectedCouponAfterListRefresh();
        Q_EMIT couponsChanged();
    }
    co_return list;
}

// The selection is a copy, not a pointer into the list, so a reload does not update it by itself.
// It is found again by id: if missing or no longer available it is dropped, otherwise the fresh
// copy replaces it. couponsChanged is left to the caller.
void EventContractController::_syncSelectedCouponAfterListRefresh()
{
    if (!_selectedCoupon)
        return;
    const qint64 id = _selectedCoupon->id;
    const auto it = std::find_if(_coupons.begin(), _coupons.end(), [id](const auto& c) { return c.id == id; });
    if (it == _coupons.end() || !it->isAvailable())
        _selectedCoupon.reset();
    else
        _selectedCoupon = *it;
    Q_EMIT quantityChanged();
}

void EventContractController::openCouponPicker()
{
    AppErrorZone::run(openCouponPickerTask());
}

QCoro::Task<> EventContractController::openCouponPickerTask()
{
    auto alive = _alive;
    EventContractAnalytics::logVoucherBtnClick(availableCouponCount());
    QVariantMap args;
    args.insert(QStringLiteral("stakeAmount"), _quantity());
    args.insert(QStringLiteral("pickerMode"), true);
    // Waits for the page's answer. A page left without one gives an empty map: "cleared" reads as
    // false and "couponId" as 0, so the selection stays as it was.
    const QVariant answer = co_await Navigation::to(EventContractRoutes::couponList(), args);
    if (!*alive || _closed)
        co_return;
    const QVariantMap map = answer.toMap();
    if (map.value(QStringLiteral("cleared")).toBool()) {
        setSelectedCoupon(std::nullopt);
        co_return;
    }
    const qint64 id = map.value(QStringLiteral("couponId")).toLongLong();
    for (const auto& c : std::as_const(_coupons)) {
        // The id is looked up in the coupons held now, so one that has left the list selects
        // nothing. The id > 0 test keeps a missing "couponId", which reads as 0, from matching.
        if (c.id == id && id > 0) {
            setSelectedCoupon(c);
            co_return;
        }
    }
}

// ---- reward fund -----------------------------------------------------------------------------------------

QString EventContractController::rewardFundBalanceText() const
{
    return eventContractFormatUsdtTrunc2(_rewardFundBalance);
}

// Four texts whose position is their only key, so the order must stay. With 3 wins and a threshold
// of 5 the first is "3/5". Nothing is divided, so a threshold of 0 does no harm.
QStringList EventContractController::rewardCounterValues() const
{
    const auto ratio = [](qint64 count, qint64 threshold) {
        return QString::number(count) + QLatin1Char('/') + QString::number(threshold);
    };
    const auto& c = _rewardCounter;
    return {ratio(c.consecutiveWins, c.consecutiveWinThreshold), ratio(c.completedCounter, c.completedThreshold),
            ratio(c.points, c.pointThreshold), ratio(c.bigFeedbackCounter, c.bigFeedbackThreshold)};
}

QVariantList EventContractController::marqueeEntries() const
{
    const Lt& lt = Lt::of();
    QVariantList out;
    for (const auto& m : _marqueeItems) {
        // value() gives an empty string for a piece that is not there, so a line with fewer than
        // three pieces still makes a full entry.
        const QStringList pieces = m.marqueeLinePieces(lt);
        out << QVariantMap{{QStringLiteral("id"), m.id},
                           {QStringLiteral("name"), pieces.value(0)},
                           {QStringLiteral("middle"), pieces.value(1)},
                           {QStringLiteral("prize"), pieces.value(2)},
                           {QStringLiteral("highlight"), m.highlight}};
    }
    return out;
}

QCoro::Task<> EventContractController::_loadMarqueeTop()
{
    if (!signedIn()) {
        if (!_marqueeItems.isEmpty()) {
            _marqueeItems.clear();
            Q_EMIT marqueeItemsChanged();
        }
        co_return;
    }
    // No value means the read gave nothing to show, and the entries stay. An empty list is an
    // answer and does replace them.
    const auto items = co_await _readWhileOpen(_service.fetchMarqueeTop(cancelToken()));
    if (items)
        updateProperty(this, _marqueeItems, *items, &EventContractController::marqueeItemsChanged);
}

QCoro::Task<> EventContractController::_loadRewardFundCounter()
{
    // Signed out, this default counter is stored and wipes the last account's figures. Signed in,
    // a read without a value returns before the store, so the figures shown stay.
    EventContractRewardCounter counter;
    if (signedIn()) {
        const auto read = co_await _readWhileOpen(_service.fetchRewardCounter(cancelToken()));
        if (!read)
            co_return;
        counter = *read;
    }
    _rewardCounter = counter;
    Q_EMIT rewardCounterChanged();
}

// The three reads run one after another. The controller can be closed or destroyed during any of
// them, hence the check before the next one starts.
QCoro::Task<> EventContractController::refreshRewardFundBalance()
{
    auto alive = _alive;
    co_await _loadRewardFundBalance();
    if (!*alive || _closed)
        co_return;
    co_await _loadRewardFundCounter();
    if (!*alive || _closed)
        co_return;
    co_await _loadLotteryPending();
}

void EventContractController::onRewardFundAnnouncementTap()
{
    Router::instance().toNamed(EventContractRoutes::rewardFundDetail(),
                               QVariantMap{{QStringLiteral("marquee_id"), QStringLiteral("marquee_list")}});
}

void EventContractController::onRewardFundRulesTap()
{
    AppErrorZone::run(EventContractRewardUnlockFlow::showCommunityGrandRewardRules());
}

void EventContractController::onEventContractPageEntered()
{
    if (_closed || !signedIn())
        return;
    auto& orchestrator = EventContractLotteryOrchestrator::find();
    orchestrator.onEventContractPageVisible();
    // The controller and the flag are passed as parameters because a coroutine copies those into
    // its own frame. Captures would live in the lambda object, a temporary that is gone once this
    // statement ends.
    AppErrorZone::run([](EventContractController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        co_await self->_loadLotteryPending();
        if (!*alive || self->_closed)
            co_return;
        auto& o = EventContractLotteryOrchestrator::find();
        // The queue is synced before it is processed, so the record just read takes part. If the
        // read gave no value, this is the record known before.
        o.syncPendingFromApi(self->_lotteryPending);
        o.tryProcessQueue();
    }(this, _alive));
}

void EventContractController::onEventContractPageLeft()
{
    // Leaving must not depend on an orchestrator being there: with none registered there is
    // nothing to hide.
    if (auto* o = Get::tryFind<EventContractLotteryOrchestrator>())
        o->onEventContractPageHidden();
}

// ---- lottery -------------------------------------------------------------------------------------------

void EventContractController::setLotteryPending(std::optional<EventContractLotteryPending> pending)
{
    updateProperty(this, _lotteryPending, std::move(pending), &EventContractController::lotteryPendingChanged);
}

QCoro::Task<> EventContractController::_loadLotteryPending()
{
    if (!signedIn()) {
        setLotteryPending(std::nullopt);
        co_return;
    }
    // A read without a value leaves the record alone, so a failed request is not taken for
    // "nothing to draw".
    const auto pending = co_await _readWhileOpen(_service.fetchLotteryPending(cancelToken()));
    if (pending)
        setLotteryPending(*pending);
}

QCoro::Task<> EventContractController::_loadCommunityPrizeConfig()
{
    if (!signedIn()) {
        _communityPrizeConfig.clear();
        Q_EMIT communityPrizeConfigChanged();
        co_return;
    }
    const auto list = co_await _readWhileOpen(_service.fetchLotteryPrizeConfig(cancelToken()));
    if (list)
        updateProperty(this, _communityPrizeConfig, *list, &EventContractController::communityPrizeConfigChanged);
}

// Reads the record again and hands it to the orchestrator. Unlike page entry, it does not process
// the queue.
QCoro::Task<> EventContractController::refreshLotteryPendingAfterDraw()
{
    auto alive = _alive;
    co_await _loadLotteryPending();
    if (!*alive || _closed)
        co_return;
    EventContractLotteryOrchestrator::find().syncPendingFromApi(_lotteryPending);
}

// The pending record comes first and the reward counter is the fallback: with a pending id of 0
// and 42 in the counter, the answer is 42. Both sources need an id of at least 1, the same limit
// drawRewardLottery() sets.
std::optional<qint64> EventContractController::pendingRewardLotteryRecordId() const
{
    if (_lotteryPending && _lotteryPending->lotteryRecordId > 0)
        return _lotteryPending->lotteryRecordId;
    if (_rewardCounter.pendingLotteryRecordId && *_rewardCounter.pendingLotteryRecordId >= 1)
        return _rewardCounter.pendingLotteryRecordId;
    return std::nullopt;
}

QCoro::Task<std::optional<EventContractLotteryDrawResult>> EventContractController::drawPendingRewardLottery()
{
    const auto id = pendingRewardLotteryRecordId();
    if (!id)
        co_return std::nullopt;
    co_return co_await drawRewardLottery(*id);
}

QCoro::Task<std::optional<EventContractLotteryDrawResult>> EventContractController::drawRewardLottery(qint64 id)
{
    auto alive = _alive;
    if (id < 1)
        co_return std::nullopt;
    // One draw at a time: a second tap while this one is on its way draws nothing.
    auto hold = _reward.tryHold();
    if (!hold)
        co_return std::nullopt;
    // A missing result alone does not tell a refusal from a lost answer, so the service reports
    // that here. A draw that failed with a known outcome reads nothing again.
    auto outcome = std::make_shared<SubmitOutcome>();
    const auto result = co_await _service.drawLottery(cancelToken(), id, outcome);
    if (!*alive || _closed)
        co_return std::nullopt;
    // With a result the reads run on their own and the caller gets its prize at once. With an
    // unknown outcome the caller waits for them, and the hold lasts as long.
    if (result)
        AppErrorZone::run(refreshAfterLotteryDraw(*result));
    else if (outcome->unknown())
        co_await refreshAfterUnknownDraw(id);
    co_return result;
}

QCoro::Task<> EventContractController::refreshAfterUnknownDraw(qint64 id)
{
    // It may have been drawn (the client has said the outcome is unknown): the server tells whether
    // the record is still pending, and the panel takes no tap until it has.
    auto alive = _alive;
    co_await _loadLotteryPending();
    if (!*alive || _closed)
        co_return;
    co_await _loadRewardFundCounter();
    // Both sources were read because the id can come from either. For a draw of 42, still finding
    // 42 means it is pending and nothing more is done; finding 43 or no id means 42 was drawn.
    if (!*alive || _closed || pendingRewardLotteryRecordId() == id)
        co_return;
    // Drawn: its panel closes when this draw is back rather than offer one that can only fail, and
    // whatever it won shows.
    EventContractLotteryOrchestrator::find().removeRecord(id);
    EventContractRewardUnlockFlow::instance().closeForDrawnRecord(id);
    co_await _loadMarqueeTop();
    if (!*alive || _closed)
        co_return;
    co_await _loadAvailableUsdt();
    if (!*alive || _closed)
        co_return;
    co_await loadCoupons();
}

// The result is taken by value because this coroutine can outlive the caller's copy.
QCoro::Task<> EventContractController::refreshAfterLotteryDraw(EventContractLotteryDrawResult result)
{
    auto alive = _alive;
    // The prize is added before the first wait so the balance moves at once; the later balance
    // read brings the server's own figure.
    applyLotteryCashToAvailableBalance(result);
    co_await _loadRewardFundCounter();
    if (!*alive || _closed)
        co_return;
    co_await _loadLotteryPending();
    if (!*alive || _closed)
        co_return;
    if (result.marqueeShown) {
        co_await _loadMarqueeTop();
        if (!*alive || _closed)
            co_return;
    }
    if (result.isCashAccountBalancePrize() && result.prizeAmount && *result.prizeAmount > 0) {
        co_await _loadAvailableUsdt();
        if (!*alive || _closed)
            co_return;
    }
    if (result.isCouponPrize())
        co_await loadCoupons();
}

void EventContractController::applyLotteryCashToAvailableBalance(const EventContractLotteryDrawResult& result)
{
    if (!result.isCashAccountBalancePrize() || !result.prizeAmount || !(*result.prizeAmount > 0))
        return;
    // One draw can arrive twice, as the answer to the tap and as a push. Remembering the record id
    // credits it once: 100.00 with a prize of 2.50 becomes 102.50 and stays there on the second
    // arrival.
    if (_creditedLotteryCashIds.contains(result.lotteryRecordId))
        return;
    _creditedLotteryCashIds.insert(result.lotteryRecordId);
    _availableUsdt = eventContractTruncate2(_availableUsdt + *result.prizeAmount);
    Q_EMIT availableUsdtChanged();
}

void EventContractController::_onLotteryTriggerPush(const EventContractWsLotteryTriggerPush& push)
{
    if (_closed)
        return;
    // The record is built from the push itself, without a request. The values are positional, so
    // they must keep the order the type expects.
    EventContractLotteryPending pending{push.lotteryRecordId, push.queuePosition, push.trigger, push.triggerTime};
    setLotteryPending(pending);
    EventContractLotteryOrchestrator::find().enqueue(pending);
}

void EventContractController::_onLotteryDrawResultPush(const EventContractLotteryDrawResult& result)
{
    if (_closed)
        return;
    auto& orchestrator = EventContractLotteryOrchestrator::find();
    // Drawn elsewhere while its panel is open here: the panel closes rather than waiting for a tap
    // whose draw can only fail.
    EventContractRewardUnlockFlow::instance().closeForDrawnRecord(result.lotteryRecordId);
    // Only the record that was drawn is cleared. If 43 is pending and the push is for 42, then 43
    // stays.
    if (_lotteryPending && _lotteryPending->lotteryRecordId == result.lotteryRecordId) {
        setLotteryPending(std::nullopt);
        orchestrator.removeRecord(result.lotteryRecordId);
    }
    // Queued, so the reads start from the event loop after this handler has returned. The result
    // is captured by value for that reason, and Qt drops the call if the controller is destroyed
    // first.
    QMetaObject::invokeMethod(this, [this, result, alive = _alive]() {
        if (!*alive || _closed)
            return;
        AppErrorZone::run([](EventContractController* self, std::shared_ptr<bool> alive,
                             EventContractLotteryDrawResult result) -> QCoro::Task<> {
            co_await self->refreshAfterLotteryDraw(result);
            if (!*alive || self->_closed)
                co_return;
            co_await self->refreshLotteryPendingAfterDraw();
            if (!*alive || self->_closed)
                co_return;
            // Told last, once the prize has been applied and the pending record synced, so the
            // orchestrator goes on from the current state.
            co_await EventContractLotteryOrchestrator::find().onLotterySessionEnded();
        }(this, alive, result));
    }, Qt::QueuedConnection);
}

/*
 * Feeds two QML reward screens: a tabbed coupon list that hands a chosen coupon back, and a paged
 * winners list that also measures how long it is looked at. Both start their first load from a
 * queued call in onInit(), then publish a finished state through the single changed() signal.
 * Pull-downs go through event_contract_pull_down::run, which ends the header and then calls back.
 * Because the loads are coroutines that may resume after the controller is gone, they copy _alive
 * before waiting and test it before touching a member again.
 */
#include "features/event_contract/controller/event_contract_reward_pages.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/widgets/pulltorefresh/next_page.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/controller/event_contract_pull_down.h"
#include "l10n/lt.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QGuiApplication>
#include <cmath>

namespace {

// Initialised for its side effect: building this constant registers the factory for the page
// controller, so the value itself is not read here.
const bool kCouponListRegistered =
    PageControllerRegistry::add<EventContractCouponListController>([] { return new EventContractCouponListController; });
const bool kFundDetailRegistered = PageControllerRegistry::add<EventContractRewardFundDetailController>(
    [] { return new EventContractRewardFundDetailController; });

} // namespace

// ---- coupon list ---------------------------------------------------------------------------------------

EventContractCouponListController::EventContractCouponListController(QObject* parent) : BaseController(parent) {}

// Clears the flag that waiting coroutines share; the copy they hold keeps it readable after this
// object is gone.
EventContractCouponListController::~EventContractCouponListController()
{
    *_alive = false;
}

bool EventContractCouponListController::signedIn() const
{
    return UserSession::signedIn();
}

qint64 EventContractCouponListController::now() const
{
    return Clock::instance().nowMs();
}

void EventContractCouponListController::onInit()
{
    BaseController::onInit();
    // Looked up once and held as a QPointer, so it turns null by itself if the trade page's
    // controller is destroyed first. Later uses still test isClosed() as well.
    _tradeController = EventContractController::findActive();
    // Arguments that are not a map, or a stake that is not a number, count as stake 0 and no picker.
    const QVariant args = Router::instance().arguments();
    if (args.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = args.toMap();
        bool ok = false;
        const double stake = map.value(QStringLiteral("stakeAmount")).toString().trimmed().toDouble(&ok);
        _stakeAmount = ok && std::isfinite(stake) ? stake : 0;
        const QVariant picker = map.value(QStringLiteral("pickerMode"));
        // Only a real bool switches the picker on: the string "true" leaves it off.
        _pickerMode = picker.typeId() == QMetaType::Bool && picker.toBool();
    }
    // Queued so that onInit() returns before the first load starts and emits changed().
    QMetaObject::invokeMethod(this, [this, alive = _alive]() {
        if (*alive)
            AppErrorZone::run(reload());
    }, Qt::QueuedConnection);
}

// Builds the rows in the order of _items, because useCoupon() takes the row's index back into that
// list.
QVariantList EventContractCouponListController::itemsForView() const
{
    const Lt& lt = Lt::of();
    const bool used = _tab == 1;
    QVariantList out;
    for (const auto& c : _items) {
        out << QVariantMap{{QStringLiteral("id"), c.id},
                           {QStringLiteral("typeLabel"), c.hubLeftTypeLabel(lt)},
                           {QStringLiteral("usageLine"), c.stakeUsageRestrictionLine(lt)},
                           {QStringLiteral("validityLine"), c.validityLine(lt)},
                           {QStringLiteral("expiringSoon"), !used && c.isExpiringSoon(now())},
                           {QStringLiteral("canUse"), canUse(c)},
                           {QStringLiteral("usedTab"), used}};
    }
    return out;
}

bool EventContractCouponListController::canUse(const EventContractCoupon& coupon) const
{
    if (_tab == 1 || !coupon.isAvailable())
        return false;
    // The stake is compared in picker mode alone. With a stake of 60, a coupon whose maximum is 50
    // is refused there, yet it can be used when the page was opened outside the picker.
    return _pickerMode ? coupon.matchesStake(_stakeAmount) : true;
}

void EventContractCouponListController::selectTab(int tab)
{
    // Any value other than 1 becomes the Available tab, so 7 or -1 selects 0 and _tab stays within
    // 0 and 1.
    tab = tab == 1 ? 1 : 0;
    if (!updateProperty(this, _tab, tab, &EventContractCouponListController::changed))
        return;
    AppErrorZone::run(reload());
}

void EventContractCouponListController::refresh()
{
    // reload() answers no flag, so this pull-down counts as failed only when reload() throws.
    event_contract_pull_down::run(
        _alive, _refresh, [this] { return reload(true); }, [this](bool ok) { Q_EMIT refreshFinished(ok); });
}

QCoro::Task<> EventContractCouponListController::reload(bool isRefresh)
{
    auto alive = _alive;
    // Signed out is a normal end and not an error: the list empties and a pull-down finishes as
    // completed.
    if (!signedIn()) {
        _loading = false;
        _items.clear();
        Q_EMIT changed();
        co_return;
    }
    // A pull-down has its own header to show progress, so _loading is raised only for the other
    // reloads.
    if (!isRefresh) {
        _loading = true;
        Q_EMIT changed();
    }
    // Remembered before the wait, as selectTab() can change _tab while the request runs.
    const int tab = _tab;
    QList<EventContractCoupon> list;
    const QString status = tab == 1 ? QStringLiteral("USED") : QStringLiteral("AVAILABLE");
    if (_tradeController && !_tradeController->isClosed()) {
        // Asking through the trade controller lets an AVAILABLE answer also refresh its own
        // coupons and recheck its selected one.
        list = co_await _tradeController->loadCoupons(status);
    } else {
        // No trade page behind this one: the list is read directly.
        EventContractService service;
        const auto token = cancelToken();
        // The service is a local of the coroutine, so it lives in the coroutine's frame until the
        // answer is in.
        list = co_await service.fetchCouponList(token, status);
    }
    if (!*alive)
        co_return;
    // A late answer for a tab left since then is dropped.
    if (tab == _tab) {
        _items = list;
        // A Used answer must not overwrite the number of available coupons.
        if (_tab == 0)
            _availableCount = int(list.size());
    }
    _loading = false;
    Q_EMIT changed();
}

void EventContractCouponListController::useCoupon(int index)
{
    if (index < 0 || index >= _items.size())
        return;
    // A copy, so the coupon stays valid whatever the calls below do to _items.
    const EventContractCoupon coupon = _items.at(index);
    if (!canUse(coupon))
        return;
    if (_pickerMode) {
        // The picker changes no selection itself: the opener gets the id with cleared false, while
        // dontUse() sends cleared true and no id.
        Router::instance().back(QVariantMap{{QStringLiteral("couponId"), coupon.id}, {QStringLiteral("cleared"), false}});
        return;
    }
    if (_tradeController && !_tradeController->isClosed())
        _tradeController->setSelectedCoupon(coupon);
    Router::instance().back();
}

void EventContractCouponListController::dontUse()
{
    Router::instance().back(QVariantMap{{QStringLiteral("cleared"), true}});
}

// ---- reward fund detail ------------------------------------------------------------------------------------

EventContractRewardFundDetailController::EventContractRewardFundDetailController(QObject* parent)
    : BaseController(parent)
{
}

EventContractRewardFundDetailController::~EventContractRewardFundDetailController()
{
    *_alive = false;
    // Covers a controller destroyed without onClose(), so the last viewing span is still reported.
    // Inside a destructor the call resolves to this class's onClose().
    if (!_closed)
        onClose();
}

bool EventContractRewardFundDetailController::signedIn() const
{
    return UserSession::signedIn();
}

// Picks the id that the viewing time is reported under. marquee_id wins as soon as the key is
// present, even when blank: {"marquee_id": " "} trims to nothing and gives "marquee_list" without
// looking at marqueeId.
QString EventContractRewardFundDetailController::_resolveMarqueeId(const QVariant& arguments)
{
    if (arguments.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = arguments.toMap();
        const QVariant v = map.contains(QStringLiteral("marquee_id")) ? map.value(QStringLiteral("marquee_id"))
                                                                       : map.value(QStringLiteral("marqueeId"));
        const QString id = v.toString().trimmed();
        if (!id.isEmpty())
            return id;
    }
    return QStringLiteral("marquee_list");
}

void EventContractRewardFundDetailController::onInit()
{
    BaseController::onInit();
    _marqueeId = _resolveMarqueeId(Router::instance().arguments());
    _enteredAt = Clock::instance().elapsedMs();
    // The cast gives null when the application object is not a QGuiApplication; the page then has
    // no foreground tracking.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        _appState = connect(app, &QGuiApplication::applicationStateChanged, this,
                            [this](Qt::ApplicationState s) { onAppActive(s == Qt::ApplicationActive); });
    QMetaObject::invokeMethod(this, [this, alive = _alive]() {
        if (*alive && !_closed)
            AppErrorZone::run([](EventContractRewardFundDetailController* self) -> QCoro::Task<> {
                // The lambda captures nothing and takes self as a parameter, because a coroutine
                // keeps its parameters but not the captures of a temporary lambda. Nothing touches
                // self after this wait.
                co_await self->_loadInitial();
            }(this));
    }, Qt::QueuedConnection);
}

void EventContractRewardFundDetailController::onClose()
{
    if (_closed)
        return;
    // Set before the rest, so a second call returns at once and the destructor does not close
    // again.
    _closed = true;
    _reportMarqueeInnerViewIfNeeded();
    disconnect(_appState);
    BaseController::onClose();
}

void EventContractRewardFundDetailController::onAppActive(bool active)
{
    if (_closed)
        return;
    if (active) {
        // A span already running keeps its start; restarting it would lose the time viewed so far.
        if (!_enteredAt)
            _enteredAt = Clock::instance().elapsedMs();
    } else {
        _reportMarqueeInnerViewIfNeeded();
    }
}

void EventContractRewardFundDetailController::_reportMarqueeInnerViewIfNeeded()
{
    if (!_enteredAt)
        return;
    // Resetting _enteredAt afterwards makes a repeated call report nothing. With 1500 ms on
    // screen, a spell in the background and 200 ms more, two spans of 1500 and 200 are sent and
    // the background time is in neither.
    EventContractAnalytics::logMarqueeInnerView(Clock::instance().elapsedMs() - *_enteredAt, _marqueeId);
    _enteredAt.reset();
}

QVariantList EventContractRewardFundDetailController::itemsForView() const
{
    const Lt& lt = Lt::of();
    QVariantList out;
    for (const auto& m : _items)
        out << QVariantMap{{QStringLiteral("id"), m.id},
                           {QStringLiteral("name"), m.detailUserLineLabel(lt)},
                           {QStringLiteral("lead"), lt.event_contract_reward_fund_detail_received_lead(m._publishTimeText(lt))},
                           {QStringLiteral("reward"), m.detailRewardBody(lt)},
                           {QStringLiteral("highlight"), m.highlight}};
    return out;
}

void EventContractRewardFundDetailController::refresh()
{
    event_contract_pull_down::run(_alive, _refresh, [this] { return _loadInitial(true); }, [this](bool ok) {
        // Needed although _loadInitial() syncs the footer after a full load: its signed-out and
        // superseded paths return true without doing so.
        if (ok)
            _syncRefreshFooter();
        Q_EMIT refreshFinished(ok);
    });
}

void EventContractRewardFundDetailController::_syncRefreshFooter()
{
    if (_closed)
        return;
    if (_hasMore && !_items.isEmpty())
        _refresh.resetNoData();
    else
        _refresh.loadNoData();
}

void EventContractRewardFundDetailController::loadMore()
{
    AppErrorZone::run(_loadMore());
}

// Answers whether the pull-down may end as completed. Rows, ids and paging state are replaced
// together after the wait, and only by the load the guard still holds as current.
QCoro::Task<bool> EventContractRewardFundDetailController::_loadInitial(bool isRefresh)
{
    auto alive = _alive;
    if (!signedIn()) {
        // Loads already on their way must not fill the list again after it is cleared here.
        _reloadGuard.dropAll();
        _loading = false;
        _items.clear();
        _seenIds.clear();
        _hasMore = false;
        _error.reset();
        Q_EMIT changed();
        co_return true;
    }
    if (isRefresh)
        _error.reset();
    // The first page owns the list from now on: a next page asked for before it is dropped.
    const quint64 generation = _reloadGuard.start();
    QList<EventContractMarqueeItem> answer;
    try {
        answer = co_await _service.fetchMarqueeList();
    } catch (const std::exception& e) {
        // A failure keeps the rows already shown and sets only the error. A load that has been
        // superseded leaves the state alone.
        if (*alive && !_closed && _reloadGuard.isCurrent(generation)) {
            _reloadGuard.ended(generation);
            _loading = false;
            _error = QString::fromUtf8(e.what());
            Q_EMIT changed();
        }
        co_return false;
    }
    if (!*alive || _closed)
        co_return false;
    if (!_reloadGuard.isCurrent(generation))
        co_return true; // a newer first page decides the list
    _reloadGuard.ended(generation);
    QList<EventContractMarqueeItem> kept;
    QSet<qint64> ids;
    for (const auto& m : answer) {
        if (ids.contains(m.id))
            continue;
        ids.insert(m.id);
        kept << m;
    }
    _items = kept;
    _seenIds = ids;
    // Counts the raw answer, not the kept rows: 50 rows with one duplicate show 49 and still mean
    // there is more.
    _hasMore = answer.size() >= pageSize;
    _loading = false;
    _error.reset();
    Q_EMIT changed();
    _syncRefreshFooter();
    co_return true;
}

QCoro::Task<> EventContractRewardFundDetailController::_loadMore()
{
    auto alive = _alive;
    // The page on its way settles the footer and reports; while the first page loads, it decides
    // what follows.
    if (_reloadGuard.nextPagePending())
        co_return;
    if (!_reloadGuard.reloading()) {
        if (!_hasMore || _items.isEmpty()) {
            _refresh.loadNoData();
            Q_EMIT loadMoreFinished(false);
            co_return;
        }
        if (!signedIn()) {
            _refresh.loadFailed();
            Q_EMIT loadMoreFinished(false);
            co_return;
        }
    }
    const std::optional<quint64> generation = next_page::start(_reloadGuard, _refresh);
    if (!generation) {
        Q_EMIT loadMoreFinished(_hasMore);
        co_return;
    }
    QList<EventContractMarqueeItem> answer;
    try {
        // The publish time of the last row shown is the cursor for the next page, so _items must
        // not be empty here.
        answer = co_await _service.fetchMarqueeList(_items.last().publishTime);
    } catch (const std::exception&) {
        if (*alive && !_closed && next_page::landed(_reloadGuard, _refresh, *generation)) {
            _refresh.loadFailed();
            Q_EMIT loadMoreFinished(false);
        }
        co_return;
    }
    if (!*alive || _closed)
        co_return;
    if (!next_page::landed(_reloadGuard, _refresh, *generation)) {
        // It continued the list before the reload: the new rows would follow with a gap.
        Q_EMIT loadMoreFinished(_hasMore);
        co_return;
    }
    int appended = 0;
    for (const auto& m : answer) {
        if (_seenIds.contains(m.id))
            continue;
        _seenIds.insert(m.id);
        _items << m;
        ++appended;
    }
    // A short page is the last: 130 winners come as 50, 50 and 30. A full page with no new id also
    // ends paging, since the cursor would not move and the same page would be asked for again.
    if (answer.size() < pageSize || appended == 0)
        _hasMore = false;
    Q_EMIT changed();
    _hasMore ? _refresh.loadComplete() : _refresh.loadNoData();
    Q_EMIT loadMoreFinished(_hasMore);
}

/*
 * Fills one list of coupons for the chosen tab and turns it into display maps for the page, and
 * runs the claim, use and detail actions behind each card's button. Each load copies the tab
 * index, takes a generation number and waits for the repository, and its answer reaches
 * setCouponList only if that generation is still current. setCouponList then rebuilds the cards,
 * which is also how a time refresh gets its new texts. A claim holds the submit guard and ends in
 * the same load, so claims, tab taps and bus events share one path to the list.
 */
#include "features/activity/controller/coupons_manage_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/log/logger.h"
#include "common/service/analytics_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/activity/api/activity_repository.h"
#include "features/activity/utils/activity_coupon_display_name.h"
#include "features/activity/utils/activity_task_rules.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"
#include "features/activity/utils/activity_notice.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

// Runs during static initialisation, so the factory is known to the registry before main starts;
// the bool exists only to give that call a variable to initialise.
static const bool kCouponsManageControllerRegistered =
    PageControllerRegistry::add<CouponsManageController>([] { return new CouponsManageController; });

CouponsManageController::CouponsManageController(QObject* parent) : BaseController(parent) {}

// Takes an optional start tab from the route arguments, then starts the first load. The index is
// set before the load because _loadCouponData copies it at once.
void CouponsManageController::onInit()
{
    BaseController::onInit();
    const QVariant tab = Router::instance().arguments().toMap().value(QStringLiteral("tabIndex"));
    bool ok = false;
    const int index = tab.toInt(&ok);
    // A text such as "2" would pass toInt, so the type is tested too and only non-text values
    // count. A missing, negative or too large index leaves tab 0.
    if (ok && tab.typeId() != QMetaType::QString && index >= 0 && index < tabLabels().size())
        _tabIndex = index;
    AppErrorZone::run(_loadCouponData());
}

namespace {
// Owns the subscription for as long as the Get container keeps this object, independent of any
// coupon page.
class ActivityFeatureListeners : public QObject
{
public:
    Subscription couponsReload;
};
} // namespace

// A repeated call reuses the listener object found in the container and replaces its subscription
// instead of adding a second one.
void installActivityFeature()
{
    auto* listeners = Get::tryFind<ActivityFeatureListeners>();
    if (!listeners)
        listeners = Get::put(new ActivityFeatureListeners(), {}, true);
    // An AI-bot order was created: the open coupon page reloads its tab.
    listeners->couponsReload = EventBus::eventBus().on<MessageEvent>([](const MessageEvent& e) {
        // Looked up at event time rather than captured, so the handler holds no pointer to a
        // closed page; with no page open the event is dropped.
        if (auto* c = Get::tryFind<CouponsManageController>())
            c->onMessageEvent(e.msg_type);
    });
    InjectionPoints::report(QStringLiteral("installActivityFeature.couponsReload"), true);
}

// The position of a label is the tab index that _loadCouponData switches on, and index 1 is tested
// by number in pressAction and rebuildCards. Reordering or inserting a label means changing those
// places too; the length also bounds the accepted indexes.
QStringList CouponsManageController::tabLabels()
{
    const Lt& lt = Lt::of();
    return {lt.all(), lt.unclaimed(), lt.finance_bonus_state_unuse(), lt.finance_bonus_state_used(), lt.coupons_manage_expired()};
}

void CouponsManageController::onMessageEvent(int code)
{
    if (code == 227)
        AppErrorZone::run(_loadCouponData());
}

// Tapping the current tab again reloads it but keeps its coupons on screen meanwhile; only a real
// change empties the list.
void CouponsManageController::switchTab(int index)
{
    if (index < 0 || index >= tabLabels().size())
        return;
    // The index must change before the list is cleared, since rebuildCards reads _tabIndex.
    if (updateProperty(this, _tabIndex, index, &CouponsManageController::tabIndexChanged)) {
        setCouponList({});
    }
    AppErrorZone::run(_loadCouponData());
}

// Failures end here in the log, so a caller that awaits this, such as claimReward, continues
// normally and the old list stays.
QCoro::Task<> CouponsManageController::_loadCouponData()
{
    QPointer<CouponsManageController> self(this);
    // Taken before the first wait: if tab 2 is requested while tab 0 is still loading, the answer
    // for tab 0 finds its generation outdated and is dropped.
    const quint64 generation = _tabAnswers.supersede();
    const int tab = _tabIndex;
    try {
        std::optional<QList<ActivityAwaitCouponItem>> list;
        switch (tab) {
        case 0: list = co_await _loadAllCoupons(); break;
        case 1: list = co_await _loadPendingCoupons(); break;
        case 2: list = co_await _getCanUseCoupon(); break;
        case 3: list = co_await _loadCouponsByType(2); break;
        case 4: list = co_await _loadCouponsByType(3); break;
        default: co_return;
        }
        // A later request (another tab, or the same one again) owns the list now.
        if (!self || !_tabAnswers.isCurrent(generation))
            co_return;
        // The pending tab treats an answer without a list as no coupons, while the other tabs keep
        // what they show.
        if (tab == 1)
            setCouponList(list.value_or(QList<ActivityAwaitCouponItem>()));
        else if (list)
            setCouponList(*list);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("coupons: tab %1 failed: %2").arg(tab).arg(QString::fromUtf8(e.what())));
    }
}

QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> CouponsManageController::_loadAllCoupons()
{
    co_return co_await ActivityRepository::getAllTaskForNet();
}

QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> CouponsManageController::_loadPendingCoupons()
{
    co_return co_await ActivityRepository::getMyAwaitCouponList();
}

QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> CouponsManageController::_getCanUseCoupon()
{
    co_return co_await ActivityRepository::getCanUseCoupon();
}

// The status uses the same numbers as couponStatus in rebuildCards: 2 for used, 3 for expired.
QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> CouponsManageController::_loadCouponsByType(int status)
{
    co_return co_await ActivityRepository::getMyAllTasksCoupon(status);
}

void CouponsManageController::setCouponList(QList<ActivityAwaitCouponItem> list)
{
    _couponList = std::move(list);
    rebuildCards();
}

// The tests run in the same order as those choosing the label in rebuildCards, so the two must
// change together. On tab 1 a coupon is claimed whatever its state; elsewhere a missing status
// becomes -1 and leads to useCoupon, while 3 does nothing.
void CouponsManageController::pressAction(int index)
{
    if (index < 0 || index >= _couponList.size())
        return;
    // A copy, because the list can be replaced while an action runs.
    const ActivityAwaitCouponItem c = _couponList[index];
    const qint64 state = c.couponStatus.value_or(-1);
    const QString product = c.applicableProducts.value_or(QStringLiteral("0"));
    if (_tabIndex == 1 || state == 0)
        AppErrorZone::run(claimReward(c.taskId.value_or(0)));
    else if (state == 2)
        viewDetails(c.orderId.value_or(QStringLiteral("0")), product);
    else if (state != 3)
        useCoupon(c.couponId.value_or(0), product);
}

// Checks the coupon against the local list before asking the server. The guard is held until the
// coroutine ends, which includes the reload.
QCoro::Task<> CouponsManageController::claimReward(qint64 taskId)
{
    // One claim at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    QPointer<CouponsManageController> self(this);
    QVariantMap event;
    event.insert(QStringLiteral("id"), QString::number(taskId));
    AnalyticsService::instance().logEvent(QStringLiteral("activity_coupons_claim_click"), event);
    // Finds the first coupon with this task id; one without an id does not match even 0. The
    // iterator is used only before the first wait, as the reload replaces the list.
    const auto it = std::find_if(_couponList.cbegin(), _couponList.cend(), [&](const auto& c) { return c.taskId == taskId; });
    if (it == _couponList.cend()) {
        activity_notice::showTitled(QStringLiteral("welfare_coupon_not_exist"));
        co_return;
    }
    // A missing, zero or negative expiry skips this test. Otherwise both sides are in
    // milliseconds: an expireTime of 1700000000 is compared as 1700000000000.
    if (it->expireTime && *it->expireTime > 0 && Clock::instance().nowMs() > activityExpiryMs(*it->expireTime)) {
        activity_notice::showTitled(QStringLiteral("welfare_coupon_unavailable"));
        co_return;
    }
    try {
        // An unknown outcome (the client has said so) reloads as a claim does: it may have been
        // booked, and no claim goes until the tab's answer is in.
        const SubmitOutcome outcome = co_await ActivityRepository::checkInfoReceive(taskId);
        // The page may have closed during the request, so self is tested before a member is
        // called. A refusal changes nothing on the list.
        if (self && !outcome.refused())
            co_await _loadCouponData();
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("coupons: the claim failed: ") + QString::fromUtf8(e.what()));
    }
}

// Leaves the coupon page before opening the order page, so going back from the order does not
// return here. After back() only the parameters and singletons are used, no members.
void CouponsManageController::useCoupon(qint64 couponId, const QString& productId)
{
    AnalyticsService::instance().logEvent(QStringLiteral("activity_coupons_use_click"), {{"id", QString::number(couponId)}});
    Router::instance().back();
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("activity_coupons_use"), QStringLiteral("vevoz_detail_view"));
    Router::instance().toNamed(QStringLiteral("/ravu/ai/createOrder"), QVariantMap{{"mProductId", productId}, {"couponId", couponId}});
}

// Unlike useCoupon, this opens the order on top of the coupon page, which stays open below it.
void CouponsManageController::viewDetails(const QString& orderId, const QString& productId)
{
    AnalyticsService::instance().logEvent(QStringLiteral("activity_coupons_detail_click"), {{"id", orderId}});
    Router::instance().toNamed(QStringLiteral("/ravu/ai/commissionDetails"), QVariantMap{{"orderId", orderId}, {"productId", productId}});
}

void CouponsManageController::onUsageRulesTap()
{
    Router::instance().toNamed(QStringLiteral("/webView"),
                               QVariantMap{{"url", H5Path::cardManage()}, {"title", Lt::of().coupons_manage_card_rules()}});
}

// Builds every card from the current list, tab and clock. One reading of the clock serves all
// cards, so their remaining times agree.
void CouponsManageController::rebuildCards()
{
    const Lt& lt = Lt::of();
    const qint64 now = Clock::instance().nowMs();
    QVariantList cards;
    bool countdown = false;
    for (const ActivityAwaitCouponItem& c : _couponList) {
        const qint64 state = c.couponStatus.value_or(-1);
        const QString expiry = c.expireTime ? QString::number(*c.expireTime) : QString();
        const bool soon = coupon_time::isExpiringSoon(expiry, now);
        const QString days = coupon_time::getExpireDays(expiry, now);
        // Used and expired coupons get no countdown or expiring tag, however near their expiry is.
        const bool spent = state == 2 || state == 3;
        QString status;
        switch (state) {
        case 0: status = lt.choose_coupons_status_pending(); break;
        case 1: status = lt.choose_coupons_status_unused(); break;
        case 2: status = lt.coupons_manage_status_used(); break;
        case 3: status = lt.coupons_manage_status_expired(); break;
        default: break;
        }
        QString action;
        if (_tabIndex == 1 || state == 0)
            action = lt.finance_bonus_claim_now();
        else if (state == 1)
            action = soon ? lt.coupons_manage_use_now() : lt.coupons_manage_use();
        else if (state == 2)
            action = lt.coupons_manage_view_details();
        else if (state != 3)
            action = lt.finance_bonus_state_use();
        // Has to follow the switch, because on this tab the pending text replaces whatever the
        // state gave.
        if (_tabIndex == 1)
            status = lt.choose_coupons_status_pending();
        // The countdown ignores the day count, whereas the tag is left out at "0" days. A coupon
        // in its last day can therefore show a countdown with no tag.
        const bool showCountdown = soon && !spent;
        countdown = countdown || showCountdown;
        // For example, state 2 on tab 0 gives a grey status, used set, no stamp and a full-width
        // details button; state 3 there gives the stamp and hides the button.
        cards.append(QVariantMap{
            {"value", QString::number(c.value.value_or(0))},
            {"name", getActivityCouponDisplayName(c.couponNameCode)},
            {"days", QString::number(c.demoDay.value_or(0))},
            {"expireText", coupon_time::getExpireText(expiry)},
            {"statusText", status},
            {"statusGrey", _tabIndex != 1 && state != 0 && state != 1},
            {"expiringTag", soon && days != QLatin1String("0") && !spent ? lt.coupons_manage_expiring_in_days(days) : QString()},
            {"countdown", showCountdown ? coupon_time::getExpireCountdown(expiry, now) + lt.finance_order_time_end() : QString()},
            {"used", spent},
            {"stamp", state == 3},
            {"actionText", action},
            {"showAction", state != 3 || _tabIndex == 1},
            {"fullWidthAction", state == 2 && _tabIndex != 1},
        });
    }
    // Both values are stored before the signal, since couponCards and hasCountdown share it and
    // are read again when it fires.
    _cards = cards;
    _hasCountdown = countdown;
    Q_EMIT couponListChanged();
}

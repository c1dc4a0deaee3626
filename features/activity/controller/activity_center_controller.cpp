/*
 * Holds the state of the activity centre page and turns taps into claims, navigation and analytics
 * events. Four independent loads fill the invite window, tasks, new-user state and totals; the
 * task load then fetches the coupons one by one. Tasks and coupons are merged into ready-made
 * cards, rebuilt whenever either changes. A claim passes a connectivity check, an id check and a
 * single-submit hold before it is sent, and a booked one reloads everything but the invite window.
 * A load that brings nothing leaves the earlier values in place.
 */
#include "features/activity/controller/activity_center_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/log/logger.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/analytics_service.h"
#include "common/service/url_router_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/activity/api/activity_repository.h"
#include "features/activity/utils/activity_coupon_display_name.h"
#include "features/activity/utils/activity_task_rules.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"
#include "features/activity/utils/activity_notice.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"
#include "platform/vendors/connectivity/connectivity.h"

#include <QPointer>

// Initialising this constant is what registers the controller, at program start; nothing has to
// call it. The lambda is only handed over here, not run.
static const bool kActivityCenterControllerRegistered =
    PageControllerRegistry::add<ActivityCenterController>([] { return new ActivityCenterController; });

namespace {

// A load that is not awaited: its failure is logged here and never reaches the error zone.
void detach(QCoro::Task<> task, const char* what)
{
    // The task and the label are passed as parameters, not captured: parameters live in the
    // coroutine, whereas captures would be gone with the temporary lambda at the first suspension.
    // The label is kept as a bare pointer, so it must be a string literal or live as long.
    AppErrorZone::run([](QCoro::Task<> t, const char* w) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("activity centre: %1 failed: %2").arg(QLatin1String(w), QString::fromUtf8(e.what())));
        }
    }(std::move(task), what));
}

// A load that is waited for: its failure is logged and the other loads still finish.
QCoro::Task<> logged(QCoro::Task<> task)
{
    try {
        // The task is already running when it gets here; the await only collects its end. That
        // lets a caller start several loads first and wait for them afterwards.
        co_await std::move(task);
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("activity centre: a refresh failed: ") + QString::fromUtf8(e.what()));
    }
}

QString usdt(const std::optional<ActivityAssetData>& asset, std::optional<qint64> ActivityAssetData::*field)
{
    // The member pointer picks which total to show. A missing record and a missing field read the
    // same, "-- USDT", while a real zero reads "0 USDT".
    const std::optional<qint64> v = asset ? (*asset).*field : std::nullopt;
    return (v ? QString::number(*v) : QStringLiteral("--")) + QStringLiteral(" USDT");
}

} // namespace

ActivityCenterController::ActivityCenterController(QObject* parent) : BaseController(parent) {}

void ActivityCenterController::onInit()
{
    BaseController::onInit();
    // The loads do not depend on each other. Each is detached on its own, so a slow or failed one
    // neither delays nor cancels the rest.
    detach(_checkActivityTime(), "the invite window");
    detach(_getMyActivity(), "the tasks");
    detach(_checkNewUserInfo(), "the new-user state");
    detach(_getMyActInfoAsset(), "the totals");
    AnalyticsService::instance().logEvent(QStringLiteral("activity_page_view"));
}

QCoro::Task<> ActivityCenterController::refreshData()
{
    // All four start at once (tasks run eagerly); then each is waited for.
    QCoro::Task<> window = logged(_checkActivityTime());
    // Failures are caught and logged inside, so a failed reload here does not keep the invite
    // window from being awaited.
    co_await refreshClaimed();
    co_await std::move(window);
}

void ActivityCenterController::pageShown()
{
    logger.d(QStringLiteral("activity centre: shown, refreshing"));
    AppErrorZone::run(refreshData());
}

void ActivityCenterController::switchTab(int index)
{
    updateProperty(this, _currentTab, index, &ActivityCenterController::currentTabChanged);
}

QCoro::Task<> ActivityCenterController::_checkActivityTime()
{
    // The controller may be deleted while the request is pending. The guarded pointer turns null
    // then, so it has to be checked after each await and before any member is touched; the other
    // loads follow the same rule.
    QPointer<ActivityCenterController> self(this);
    const auto window = co_await ActivityRepository::checkActivityTime();
    if (!self || !window)
        co_return;
    _inviteTime = window;
    Q_EMIT activityInviteTimeChanged();
}

QCoro::Task<> ActivityCenterController::_getMyActivity()
{
    QPointer<ActivityCenterController> self(this);
    const auto tasks = co_await ActivityRepository::getMyActivity();
    if (!self || !tasks)
        co_return;
    // Listed as sent; a task whose id is not a whole number gets no coupon and its claim sends nothing.
    _tasks = *tasks;
    // The cards are built before any coupon is asked, so the tasks appear at once and their
    // coupons fill in as they arrive.
    rebuildCards();
    co_await _loadTaskCoupons(_tasks);
}

QCoro::Task<> ActivityCenterController::_checkNewUserInfo()
{
    QPointer<ActivityCenterController> self(this);
    const auto info = co_await ActivityRepository::checkNewUserInfo();
    if (!self || !info)
        co_return;
    _newUserInfo = info;
    Q_EMIT newUserInfoChanged();
}

QCoro::Task<> ActivityCenterController::_getMyActInfoAsset()
{
    QPointer<ActivityCenterController> self(this);
    const auto asset = co_await ActivityRepository::getMyActInfoAsset();
    if (!self || !asset)
        co_return;
    _asset = asset;
    Q_EMIT activityAssetChanged();
}

QCoro::Task<> ActivityCenterController::_loadTaskCoupons(QList<ActivityTaskItem> tasks)
{
    QPointer<ActivityCenterController> self(this);
    // The list is the coroutine's own copy. Another refresh may replace the member while a coupon
    // is awaited, which would otherwise pull the list from under this loop.
    for (const ActivityTaskItem& t : tasks) {
        if (!t.taskId)
            continue;
        const auto id = t.numericTaskId();
        if (!id) {
            logger.w(QStringLiteral("activity centre: task id %1 is not a number, no coupon asked").arg(*t.taskId));
            continue;
        }
        // The try sits inside the loop so that one failing coupon costs only its own entry and the
        // next task is still asked.
        try {
            const auto coupon = co_await ActivityRepository::getCouponDetails(*id);
            if (!self)
                co_return;
            if (coupon)
                _addTaskCoupon(*id, *coupon);
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("activity centre: coupon of task %1 failed: %2").arg(*id).arg(QString::fromUtf8(e.what())));
        }
    }
}

void ActivityCenterController::_addTaskCoupon(qint64 taskId, const ActivityAwaitCouponItem& coupon)
{
    // One entry per task id: a reload overwrites the coupon in place, so twelve tasks loaded twice
    // still give twelve entries. Entries of tasks no longer listed are kept.
    auto it = std::find_if(_taskCoupons.begin(), _taskCoupons.end(), [&](const auto& e) { return e.first == taskId; });
    if (it != _taskCoupons.end())
        *it = {taskId, coupon};
    else
        _taskCoupons.append({taskId, coupon});
    rebuildCards();
}

std::optional<ActivityAwaitCouponItem> ActivityCenterController::getTaskCoupon(qint64 taskId) const
{
    // Callers pass 0 for a task without a numeric id, which finds nothing unless a coupon was
    // stored under id 0.
    for (const auto& e : _taskCoupons)
        if (e.first == taskId)
            return e.second;
    return std::nullopt;
}

bool ActivityCenterController::isCouponExpired(const ActivityAwaitCouponItem& coupon) const
{
    // Depends on the clock at the moment of the call, so the same coupon can give another result
    // later without any reload.
    return activity_task::isCouponExpired(coupon, Clock::instance().nowMs());
}

QCoro::Task<bool> ActivityCenterController::_checkNetworkConnection()
{
    try {
        const ConnectivityKinds kinds = co_await Connectivity::instance().checkConnectivity();
        // Only an explicit "none" counts as offline. When the check itself fails, the catch below
        // answers false, so an unknown state is treated as offline too.
        co_return !kinds.contains(ConnectivityKind::none);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("activity centre: connectivity unknown: ") + QString::fromUtf8(e.what()));
        co_return false;
    }
}

QCoro::Task<> ActivityCenterController::claimTask(QString taskId)
{
    QPointer<ActivityCenterController> self(this);
    const bool connected = co_await _checkNetworkConnection();
    if (!self)
        co_return;
    if (!connected) {
        const Lt& lt = Lt::of();
        CommonSnackBar::showTitledError(lt.ravu_network_error(), lt.ravu_network_unstable());
        co_return;
    }
    bool ok = false;
    // The conversion needs the whole text to be a number: "7001" gives 7001, "x-9" fails and ends
    // the claim with a log line only.
    const qint64 id = taskId.toLongLong(&ok);
    if (!ok) {
        logger.w(QStringLiteral("activity centre: a claim for a task id that is not a number"));
        co_return;
    }
    // Started but not awaited: whoever awaits claimTask gets control back while the claim is still
    // on its way.
    AppErrorZone::run(_checkInfoReceive(id));
}

QCoro::Task<> ActivityCenterController::_checkInfoReceive(qint64 taskId)
{
    // One claim at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    QPointer<ActivityCenterController> self(this);
    try {
        const SubmitOutcome outcome = co_await ActivityRepository::checkInfoReceive(taskId);
        if (!self)
            co_return;
        if (outcome.unknown()) {
            // It may have been claimed (the client has said so): the cards are asked again, and the
            // claim takes no tap until they are in.
            co_await refreshClaimed();
            co_return;
        }
        // Reached with false only for a refusal. The client has already shown its text, and as
        // nothing was claimed there is nothing to reload.
        if (!outcome.booked())
            co_return;
        CommonSnackBar::showSuccess(Lt::of().activity_center_claim_success());
        // These reloads are detached, so the hold ends without waiting for them and the next claim
        // can start at once. After an unknown outcome, above, the hold lasts until the reload is
        // done.
        detach(_getMyActivity(), "the tasks");
        detach(_checkNewUserInfo(), "the new-user state");
        detach(_getMyActInfoAsset(), "the totals");
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("activity centre: the claim failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> ActivityCenterController::refreshClaimed()
{
    // All three requests are under way before the first await, so the total wait is about that of
    // the slowest one. Awaiting each call directly would run them in sequence.
    QCoro::Task<> tasks = logged(_getMyActivity());
    QCoro::Task<> newUser = logged(_checkNewUserInfo());
    QCoro::Task<> totals = logged(_getMyActInfoAsset());
    co_await std::move(tasks);
    co_await std::move(newUser);
    co_await std::move(totals);
}

void ActivityCenterController::completeTask(qint64 taskType)
{
    const activity_task::TaskJump jump = activity_task::taskJump(taskType);
    // The entry source applies to the next route, so it has to be set before the switch below
    // navigates.
    if (!jump.entrySource.isEmpty())
        AnalyticsService::instance().markNextRouteEntrySource(jump.entrySource, jump.entryEvent);
    using K = activity_task::TaskJump::Kind;
    switch (jump.kind) {
    case K::none: return;
    case K::depositSheet: goRechargePage(); return;
    // Without arguments the route gets an invalid QVariant, not an empty map, so the page can tell
    // the two apart.
    case K::route: Router::instance().toNamed(jump.target, jump.arguments.isEmpty() ? QVariant() : QVariant(jump.arguments)); return;
    case K::appLink:
        // The link service is looked up and may be absent; the jump then does nothing.
        if (URLRouterService* router = URLRouterService::find())
            router->handle(jump.target);
        return;
    }
}

void ActivityCenterController::completeTaskAll()
{
    AnalyticsService::instance().logEvent(QStringLiteral("activity_center_new_complete_click"));
    const QVariantMap arguments{{"url", SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/battle/newUser"))},
                                {"title", Lt::of().activity_center_new_user_activity()}};
    Router::instance().toNamed(QStringLiteral("/webView"), arguments);
}

void ActivityCenterController::viewMyCoupons()
{
    AnalyticsService::instance().logEvent(QStringLiteral("activity_center_coupons_click"));
    Router::instance().toNamed(QStringLiteral("/ravu/activity/coupons/manage/page"));
}

void ActivityCenterController::pressTaskButton(int index)
{
    // The index comes from the view and may be out of date after a reload has shortened the list;
    // such a tap is ignored.
    if (index < 0 || index >= _tasks.size())
        return;
    const ActivityTaskItem task = _tasks[index];
    const QString id = task.taskId.value_or(QString());
    const auto coupon = getTaskCoupon(task.numericTaskId().value_or(0));
    // The button is worked out afresh rather than read from the card. A coupon that has expired
    // since the last rebuild is thus handled by its present state, even if the card still shows
    // the older label.
    const auto button = activity_task::taskButton(task, coupon && isCouponExpired(*coupon));
    using P = activity_task::TaskButton::Press;
    switch (button.press) {
    case P::none: return;
    case P::complete:
        AnalyticsService::instance().logEvent(QStringLiteral("activity_center_complete_click"), {{"id", id}});
        completeTask(task.taskType.value_or(0));
        return;
    // The same jump as the case above, but without the click event.
    case P::completeQuiet: completeTask(task.taskType.value_or(0)); return;
    case P::expiredNotice: activity_notice::showTitled(QStringLiteral("activity_center_reward_expired")); return;
    case P::claim:
        AnalyticsService::instance().logEvent(QStringLiteral("activity_center_claim_click"), {{"id", id}});
        AppErrorZone::run(claimTask(task.taskId.value_or(QStringLiteral("0"))));
        return;
    }
}

void ActivityCenterController::openTaskRules(int index)
{
    if (index < 0 || index >= _tasks.size())
        return;
    const ActivityTaskItem& task = _tasks[index];
    AnalyticsService::instance().logEvent(QStringLiteral("activity_center_task_click"), {{"id", task.taskId.value_or(QString())}});
    const auto coupon = getTaskCoupon(task.numericTaskId().value_or(0));
    QVariantMap arguments{{"url", H5Path::activityCenter()},
                          {"title", Lt::of().activity_center_help_title()},
                          {"couponNameSelectCode", getActivityCouponDisplayName(coupon ? coupon->couponNameCode : std::nullopt)},
                          {"activitySelectTaskType", QString::number(task.taskType.value_or(0))}};
    // A task without an id leaves the key out, so the web page receives no id rather than an empty
    // one.
    if (task.taskId)
        arguments.insert(QStringLiteral("activitySelectTaskId"), *task.taskId);
    Router::instance().toNamed(QStringLiteral("/webView"), arguments);
}

QString ActivityCenterController::totalRewardsText() const
{
    return usdt(_asset, &ActivityAssetData::totalValue);
}

QString ActivityCenterController::usedRewardsText() const
{
    return usdt(_asset, &ActivityAssetData::totalUsedValue);
}

QString ActivityCenterController::newUserAmountText() const
{
    // Needs both the window and its amount. An amount of 100 reads "100"; if either is missing the
    // text is "--".
    return _inviteTime && _inviteTime->newUserTaskAmount ? QString::number(*_inviteTime->newUserTaskAmount) : QStringLiteral("--");
}

void ActivityCenterController::rebuildCards()
{
    QVariantList cards;
    for (const ActivityTaskItem& t : _tasks) {
        const auto coupon = getTaskCoupon(t.numericTaskId().value_or(0));
        const bool expired = coupon && isCouponExpired(*coupon);
        const auto button = activity_task::taskButton(t, expired);
        // -1 stands for no coupon or no status and matches none of the tests below. Status 2 greys
        // the coupon, status 3 greys it and adds the stamp.
        const qint64 status = coupon ? coupon->couponStatus.value_or(-1) : -1;
        cards.append(QVariantMap{
            {"taskId", t.taskId.value_or(QString())},
            {"title", activity_task::taskTitle(t.taskType, t.limitInviteNum)},
            {"description", activity_task::taskDescription(t.taskType)},
            {"showsProgress", activity_task::showsProgress(t.taskType)},
            {"progress", activity_task::inviteProgress(t)},
            {"progressText", QStringLiteral("%1/%2").arg(t.inviteNum.value_or(0)).arg(t.limitInviteNum.value_or(0))},
            {"showsCoupon", activity_task::showsCoupon(t.taskType)},
            {"hasCoupon", coupon.has_value()},
            {"couponValue", coupon ? QString::number(coupon->value.value_or(0)) : QString()},
            {"couponName", coupon ? getActivityCouponDisplayName(coupon->couponNameCode) : QString()},
            {"couponDays", coupon ? QString::number(coupon->demoDay.value_or(0)) : QString()},
            {"couponGrey", status == 2 || status == 3},
            {"couponStamp", status == 3},
            {"buttonText", button.label},
            {"buttonDark", button.dark},
            {"buttonClaims", button.press == activity_task::TaskButton::Press::claim},
        });
    }
    // The list is replaced as a whole and announced each time. A first load of twelve tasks whose
    // coupons all arrive does this 13 times: once for the tasks and once per coupon.
    _taskCards = cards;
    Q_EMIT taskCardsChanged();
}

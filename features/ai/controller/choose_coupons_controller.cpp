/*
 * Runs a bottom sheet in which the user picks a coupon for one product and claims pending coupons.
 * The sheet's show method creates the controller, gives it the product and the earlier choice, and
 * waits for the id that confirming sends back through the router. The two coupon lists load side
 * by side, and each change of a list or of the choice leads to a rebuild of the card maps that QML
 * displays. Single and collective claims share one guard, so only one of them runs at a time. A
 * coupon id of 0 means that nothing is chosen.
 */
#include "features/ai/controller/choose_coupons_controller.h"

#include "common/utils/navigation.h"
#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/string_ext.h"
#include "common/log/logger.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/app_links.h"
#include "common/widgets/common_snack_bar.h"
#include "features/activity/api/activity_repository.h"
#include "features/activity/utils/activity_coupon_display_name.h"
#include "features/activity/utils/activity_task_rules.h"
#include "features/ai/repository/ai_repository.h"
#include "l10n/lt.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"
#include "platform/vendors/connectivity/connectivity.h"

#include <QPointer>

static const bool kChooseCouponsControllerRegistered = PageControllerRegistry::add<ChooseCouponsController>();

namespace {

// The cast drops the fraction, so 12.9 shows as "12"; an absent amount shows as "0".
QString whole(const std::optional<double>& v)
{
    return QString::number(qint64(v.value_or(0)));
}

// Blank or absent currencies count as USDT; " btc " becomes "BTC".
QString currencyOf(const CouponItemEntity& c)
{
    const QString t = c.currency.value_or(QString()).trimmed().toUpper();
    return t.isEmpty() ? QStringLiteral("USDT") : t;
}

} // namespace

ChooseCouponsController::ChooseCouponsController(QObject* parent) : BaseController(parent) {}

void ChooseCouponsController::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(_loadData());
}

void ChooseCouponsController::setCurrentTabIndex(int index)
{
    // There are two tabs, 0 and 1; any other index is ignored and the current tab stays.
    if (index < 0 || index > 1)
        return;
    updateProperty(this, _currentTabIndex, index, &ChooseCouponsController::currentTabIndexChanged);
}

void ChooseCouponsController::setLoading(bool loading)
{
    updateProperty(this, _isLoading, loading, &ChooseCouponsController::isLoadingChanged);
}

void ChooseCouponsController::setSelected(qint64 id)
{
    // The selected mark is stored inside the card maps, so a changed choice needs new cards; an
    // unchanged one skips the work.
    if (!updateProperty(this, _selectedCouponId, id, &ChooseCouponsController::selectedCouponIdChanged))
        return;
    rebuildCards();
}

QString ChooseCouponsController::availableTabText() const
{
    return Lt::of().choose_coupons_available_tab() + QStringLiteral(" (%1)").arg(_available.size());
}

QString ChooseCouponsController::claimableTabText() const
{
    return Lt::of().choose_coupons_claimable_tab() + QStringLiteral("(%1)").arg(_claimable.size());
}

void ChooseCouponsController::setProductId(const QString& productId, qint64 couponId)
{
    _productId = productId;
    // Written directly and not through setSelected, so the signal goes out even when the id is the
    // same and the cards are rebuilt once the product is in place as well.
    _selectedCouponId = couponId;
    Q_EMIT selectedCouponIdChanged();
    // Before the list has arrived a sync would find no match and reset the caller's coupon to 0.
    // The check is left to the load, which syncs once it has a list.
    if (!_available.isEmpty())
        _syncSelectedCoupon();
    rebuildCards();
}

bool ChooseCouponsController::_isSelectableCoupon(const CouponItemEntity& c) const
{
    // The coupon's product id is a number and the controller's is text, so they are compared as
    // text: 3 matches "3" but not "03". Only status 1 can be chosen.
    return c.couponId && c.status == 1 && c.productId && QString::number(*c.productId) == _productId;
}

// Keeps the current choice while it is still selectable, else takes the first selectable coupon in
// list order, else 0. With 5 for another product and 7 and 9 selectable, a choice of 9 stays and a
// choice of 5 becomes 7.
void ChooseCouponsController::_syncSelectedCoupon()
{
    // Without a product no coupon could match, so the choice is left alone and not cleared.
    if (_productId.isEmpty())
        return;
    if (_selectedCouponId != 0)
        for (const CouponItemEntity& c : _available)
            if (_isSelectableCoupon(c) && c.couponId == _selectedCouponId)
                return;
    for (const CouponItemEntity& c : _available)
        if (_isSelectableCoupon(c)) {
            setSelected(*c.couponId);
            return;
        }
    setSelected(0);
}

void ChooseCouponsController::selectCoupon(qint64 couponId)
{
    // Choosing the selected coupon again clears the choice.
    setSelected(couponId == _selectedCouponId ? 0 : couponId);
}

void ChooseCouponsController::confirmSelection()
{
    // Sends 0 when nothing is chosen. That is still a value, which lets the waiting caller tell a
    // confirmed empty choice from a dismissed sheet.
    Router::instance().closeBottomSheet(QVariant(_selectedCouponId));
}

QCoro::Task<> ChooseCouponsController::_loadData()
{
    // The sheet can be closed during the wait; the pointer then turns null and the members are
    // left untouched.
    QPointer<ChooseCouponsController> self(this);
    setLoading(true);
    try {
        // Both tasks are created before either is awaited. QCoro tasks start at once, so the two
        // requests overlap and do not add up their waiting times.
        QCoro::Task<> available = _loadAvailableCoupons();
        QCoro::Task<> claimable = _loadClaimableCoupons();
        co_await std::move(available);
        co_await std::move(claimable);
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("coupon chooser: loading failed: ") + QString::fromUtf8(e.what()));
    }
    if (self)
        setLoading(false);
}

QCoro::Task<> ChooseCouponsController::_loadAvailableCoupons()
{
    QPointer<ChooseCouponsController> self(this);
    try {
        const auto list = co_await AiRepository::couponList(_productId);
        if (!self)
            co_return;
        _available = list.value_or(QList<CouponItemEntity>());
        Q_EMIT listsChanged();
        // An answer without a list empties the cards but does not sync, because syncing against an
        // empty list would clear the user's choice.
        if (list)
            _syncSelectedCoupon();
        // Needed even after a sync, which rebuilds only when the choice changes, while here the
        // list itself is new.
        rebuildCards();
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("coupon chooser: the coupon list failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> ChooseCouponsController::_loadClaimableCoupons()
{
    QPointer<ChooseCouponsController> self(this);
    try {
        const auto list = co_await ActivityRepository::getMyAwaitCouponList(9);
        // Unlike the available list, the claimable one keeps its earlier content when no list
        // comes back.
        if (!self || !list)
            co_return;
        _claimable = *list;
        Q_EMIT listsChanged();
        rebuildCards();
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("coupon chooser: the pending list failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<bool> ChooseCouponsController::_checkNetworkConnection()
{
    try {
        const ConnectivityKinds kinds = co_await Connectivity::instance().checkConnectivity();
        co_return !kinds.contains(ConnectivityKind::none);
    } catch (const std::exception&) {
        // A failed check counts as being offline.
        co_return false;
    }
}

QCoro::Task<> ChooseCouponsController::_refreshDataWithRetry()
{
    // Offline, the lists stay as they are and no request is sent.
    if (!co_await _checkNetworkConnection())
        co_return;
    for (int attempt = 1;; ++attempt) {
        try {
            QCoro::Task<> available = _loadAvailableCoupons();
            QCoro::Task<> claimable = _loadClaimableCoupons();
            co_await std::move(available);
            co_await std::move(claimable);
            co_return;
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("coupon chooser: refresh %1 failed: %2").arg(attempt).arg(QString::fromUtf8(e.what())));
            if (attempt == 3)
                throw;
        }
        co_await Clock::instance().delay(attempt * 500);
    }
}

void ChooseCouponsController::runClaim(QCoro::Task<> task)
{
    AppErrorZone::run(std::move(task));
}

QCoro::Task<> ChooseCouponsController::claimCouponTask(qint64 taskId)
{
    // The hold lives in the coroutine until it ends, so a second tap or a collective claim made
    // meanwhile returns without sending anything.
    auto hold = _claim.tryHold();
    if (!hold)
        co_return;
    QPointer<ChooseCouponsController> self(this);
    setLoading(true);
    try {
        const SubmitOutcome outcome = co_await ActivityRepository::checkInfoReceive(taskId);
        if (!self)
            co_return;
        // Booked and unknown outcomes both reload the lists. Any other outcome shows the failure
        // text and leaves them alone.
        if (outcome.booked()) {
            co_await _refreshDataWithRetry();
            CommonSnackBar::showSuccess(Lt::of().choose_coupons_claim_success());
        } else if (outcome.unknown()) {
            // The client has said the outcome is unknown: the lists tell whether it was claimed.
            co_await _refreshDataWithRetry();
        } else {
            CommonSnackBar::showError(Lt::of().choose_coupons_claim_failed());
        }
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("coupon chooser: the claim failed: ") + QString::fromUtf8(e.what()));
        CommonSnackBar::showError(Lt::of().choose_coupons_claim_failed());
    }
    if (self)
        setLoading(false);
}

// Claims one coupon after another and reloads once at the end. A claim that throws is logged and
// does not stop the rest.
QCoro::Task<> ChooseCouponsController::claimAllCouponsTask()
{
    auto hold = _claim.tryHold();
    if (!hold)
        co_return;
    QPointer<ChooseCouponsController> self(this);
    if (_claimable.isEmpty()) {
        CommonSnackBar::showError(Lt::of().choose_coupons_no_claimable());
        co_return;
    }
    setLoading(true);
    try {
        int successes = 0;
        int unknown = 0;
        // The loop needs its own copy: a load that finishes during one of the waits replaces the
        // member list, which would invalidate the iteration.
        const QList<ActivityAwaitCouponItem> pending = _claimable;
        for (const ActivityAwaitCouponItem& c : pending) {
            // Entries without a task id cannot be claimed and count as neither success nor
            // unknown. If no entry has one, the failure text follows.
            if (!c.taskId)
                continue;
            try {
                const SubmitOutcome outcome = co_await ActivityRepository::checkInfoReceive(*c.taskId);
                successes += outcome.booked() ? 1 : 0;
                unknown += outcome.unknown() ? 1 : 0;
            } catch (const std::exception& e) {
                logger.w(QStringLiteral("coupon chooser: a claim failed: ") + QString::fromUtf8(e.what()));
            }
            // Once the controller is gone, the remaining claims are not sent.
            if (!self)
                co_return;
        }
        co_await _refreshDataWithRetry();
        // An unknown outcome has been said by the client; a success or failure text would contradict it.
        if (unknown == 0 && successes == 0)
            CommonSnackBar::showError(Lt::of().choose_coupons_claim_failed());
        else if (unknown == 0)
            CommonSnackBar::showSuccess(Lt::of().choose_coupons_claim_all_success());
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("coupon chooser: claiming all failed: ") + QString::fromUtf8(e.what()));
        CommonSnackBar::showError(Lt::of().choose_coupons_claim_failed());
    }
    if (self)
        setLoading(false);
}

// Closes the sheet first and then leaves the page under it, before the target opens. The target is
// a web page or a native route, depending on one switch that is read before the navigation starts.
void ChooseCouponsController::leaveFor(const QString& webPath, const QString& title, const QString& route)
{
    const bool web = AppLinks::instance().activityH5Enabled();
    Router& router = Router::instance();
    router.closeBottomSheet();
    router.back();
    if (web)
        Navigation::open(QStringLiteral("/webView"),
                         QVariantMap{{"url", SpeedTestDomainManager::instance().getH5Url(webPath)}, {"title", title}});
    else
        Navigation::open(route);
}

void ChooseCouponsController::openActivityCenter()
{
    leaveFor(AppLinks::instance().activityH5Path(), Lt::of().activity_center_page_title(), QStringLiteral("/ravu/activity/center/page"));
}

void ChooseCouponsController::openAllRewards()
{
    leaveFor(AppLinks::instance().couponCenterPath(), Lt::of().coupons_manage_title(),
             QStringLiteral("/ravu/activity/coupons/manage/page"));
}

namespace {
// A static inside the function is created on first use, so the source can be set during start-up
// whatever the initialisation order of other files.
std::function<std::optional<QString>(qint64)>& productNameSource()
{
    static std::function<std::optional<QString>(qint64)> source;
    return source;
}
} // namespace

// The source is shared by all controllers; passing an empty function removes it, and product names
// then show as "--".
void ChooseCouponsController::setProductNameSource(std::function<std::optional<QString>(qint64 productId)> source)
{
    // Reported before the move, because a moved-from function no longer tells whether it held a
    // target.
    InjectionPoints::report(QStringLiteral("ChooseCouponsController::setProductNameSource"), bool(source));
    productNameSource() = std::move(source);
}

QString ChooseCouponsController::_getApplicableProductName(const std::optional<qint64>& productId)
{
    if (!productId || !productNameSource())
        return QStringLiteral("--");
    return StringNullExtension::ifNullOrEmpty(productNameSource()(*productId).value_or(QString()));
}

// Cards are snapshots: language, time, product and choice are baked into the maps, so a change in
// any of them shows only after another call.
void ChooseCouponsController::rebuildCards()
{
    const Lt& lt = Lt::of();
    // One reading of the clock serves all cards, so coupons with the same expiry are judged alike.
    const qint64 now = Clock::instance().nowMs();
    QVariantList available;
    for (const CouponItemEntity& c : _available) {
        const QString expiry = c.expireTime.value_or(QString());
        // Being selectable and being unavailable are not opposites. For product "3", a coupon of
        // product 3 with status 2 is neither, while one of product 4 is unavailable. The selected
        // mark also requires selectable, so a matching id alone does not highlight a card.
        const bool selectable = _isSelectableCoupon(c);
        QStringList lines;
        // The threshold line comes first and exists only for FUNDING coupons; the other lines
        // appear on every available card.
        if (c.couponType == QStringLiteral("FUNDING"))
            lines << lt.choose_coupons_funding_threshold(whole(c.minOrderAmount));
        lines << lt.choose_coupons_applicable_products(_getApplicableProductName(c.productId));
        lines << lt.choose_coupons_experience_duration(c.hostingPeriod.value_or(0));
        available.append(QVariantMap{
            {"couponId", c.couponId.value_or(0)},
            {"value", whole(c.amount)},
            {"currency", currencyOf(c)},
            {"name", getAvailableCouponDisplayName(c.couponType)},
            {"lines", lines},
            {"expiry", coupon_time::chooserFormatTimestamp(expiry) + u' ' + lt.finance_order_time_end()},
            {"expiring", coupon_time::chooserIsExpiringSoon(expiry, now)},
            {"expiringText", coupon_time::chooserExpireDays(expiry, now) + u' ' + lt.choose_coupons_expiring_days()},
            {"selectable", selectable},
            {"selected", selectable && c.couponId == _selectedCouponId},
            {"unavailable", !c.productId || QString::number(*c.productId) != _productId},
        });
    }
    QVariantList claimable;
    for (const ActivityAwaitCouponItem& c : _claimable) {
        // The expiry is a number here and text in the other list; converting it lets the same time
        // helpers serve both.
        const QString expiry = c.expireTime ? QString::number(*c.expireTime) : QString();
        claimable.append(QVariantMap{
            {"taskId", c.taskId.value_or(0)},
            {"value", QString::number(c.value.value_or(0))},
            {"currency", QStringLiteral("USDT")},
            {"name", getActivityCouponDisplayName(c.couponNameCode)},
            {"lines", QStringList{lt.choose_coupons_experience_duration(c.demoDay.value_or(0))}},
            {"expiry", coupon_time::chooserFormatTimestamp(expiry) + u' ' + lt.finance_order_time_end()},
            {"expiring", coupon_time::chooserIsExpiringSoon(expiry, now)},
            {"expiringText", coupon_time::chooserExpireDays(expiry, now) + u' ' + lt.choose_coupons_expiring_days()},
        });
    }
    // Both lists are replaced before the one signal, so a view never reads a new list beside an
    // old one.
    _availableCards = available;
    _claimableCards = claimable;
    Q_EMIT cardsChanged();
}

// Returns nothing when the sheet closes without a value, 0 when it is confirmed with no coupon,
// and otherwise the chosen id. The product id is passed by value because the coroutine waits while
// the sheet is open.
QCoro::Task<std::optional<qint64>> ChooseCouponsSheet::show(QString productId, qint64 selectedCouponId)
{
    // Removes a controller left from an earlier sheet, so its lists and choice do not carry over.
    Get::remove<ChooseCouponsController>();
    auto* controller = Get::put(new ChooseCouponsController());
    controller->setProductId(productId, selectedCouponId);
    Router& router = Router::instance();
    router.closeBottomSheet();
    RoutePage page;
    page.component = QUrl(sheetUrl);
    const QVariant result = co_await router.bottomSheet(page);
    // The result is a local value, so the controller can go before it is read.
    Get::remove<ChooseCouponsController>();
    bool ok = false;
    const qint64 id = result.toLongLong(&ok);
    if (!result.isValid() || result.isNull() || !ok)
        co_return std::nullopt;
    co_return id;
}

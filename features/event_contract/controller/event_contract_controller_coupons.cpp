// The controller's coupons: the available list, the selection for the next order and the picker.
#include "common/base/error_zone.h"
#include "features/event_contract/event_contract_routes.h"
#include "features/event_contract/controller/event_contract_controller.h"

#include "common/constant/router_name.h"
#include "common/utils/navigation.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "l10n/lt.h"

#include <QPointer>

// ---- coupons -------------------------------------------------------------------------------------------

void EventContractController::setSelectedCoupon(std::optional<EventContractCoupon> coupon)
{
    // The member is stored before the signals go out, so directly connected slots already read the
    // new selection.
    _selectedCoupon = std::move(coupon);
    Q_EMIT couponsChanged();
    Q_EMIT quantityChanged(); // the bonus estimate follows the coupon
}

QCoro::Task<QList<EventContractCoupon>> EventContractController::loadCoupons(QString status)
{
    // This copy lives in the coroutine frame, so it can be tested after the await before any
    // member is touched.
    auto alive = _alive;
    const bool available = status == QLatin1String("AVAILABLE");
    // Signed out, the cached list and the selection are dropped whatever status was asked for.
    if (!signedIn()) {
        _coupons.clear();
        _selectedCoupon.reset();
        Q_EMIT couponsChanged();
        co_return {};
    }
    // Taken before the await, so the reply can be matched to the session that requested it.
    const quint64 asked = UserSession::session();
    QList<EventContractCoupon> list;
    try {
        list = co_await _service.fetchCouponList(cancelToken(), status);
    } catch (const std::exception&) {
        // A failed request for AVAILABLE answers with the cached list, any other status with an
        // empty one. Testing alive first keeps _coupons from being read on a destroyed controller.
        co_return *alive && available ? _coupons : QList<EventContractCoupon>{};
    }
    // The last account's coupons (a cancel reads as none) neither replace nor empty the next one's.
    if (!UserSession::stillCurrent(asked))
        co_return {};
    if (!*alive || _closed)
        co_return list;
    // Only the AVAILABLE list is cached; other statuses go just to the caller. The cache is
    // replaced before the sync, which searches it.
    if (available) {
        _coupons = list;
        _syncSelectedCouponAfterListRefresh();
        Q_EMIT couponsChanged();
    }
    co_return list;
}

void EventContractController::_syncSelectedCouponAfterListRefresh()
{
    if (!_selectedCoupon)
        return;
    const qint64 id = _selectedCoupon->id;
    const auto it = std::find_if(_coupons.begin(), _coupons.end(), [id](const auto& c) { return c.id == id; });
    // A selected coupon that is gone or no longer available is deselected; otherwise the selection
    // takes the refreshed copy with the same id.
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
    if (!signedIn()) {
        (void)co_await Navigation::to(kLoginRoute);
        co_return;
    }
    EventContractAnalytics::logVoucherBtnClick(availableCouponCount());
    QVariantMap args;
    args.insert(QStringLiteral("stakeAmount"), _quantity());
    args.insert(QStringLiteral("pickerMode"), true);
    const QVariant answer = co_await Navigation::to(EventContractRoutes::couponList(), args);
    // The page may close while the picker is open, so this check comes before any member is used.
    if (!*alive || _closed)
        co_return;
    const QVariantMap map = answer.toMap();
    // A cleared answer wins over any couponId sent with it.
    if (map.value(QStringLiteral("cleared")).toBool()) {
        setSelectedCoupon(std::nullopt);
        co_return;
    }
    // A missing or non-numeric couponId converts to 0, which the id > 0 test rejects, so an empty
    // answer keeps the current selection. So does an id absent from the cached list.
    const qint64 id = map.value(QStringLiteral("couponId")).toLongLong();
    for (const auto& c : std::as_const(_coupons)) {
        if (c.id == id && id > 0) {
            setSelectedCoupon(c);
            co_return;
        }
    }
}

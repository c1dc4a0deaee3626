/*
 * Redeems a typed code in two layers: redeem trims it and handles the sheet and the dialog, while
 * handleExchangeCoupon does the guarded request. The request goes out after the centre confirms
 * that futures is open where needed. A grant refreshes the centre, a refusal is signalled as text
 * for the field, and an unknown outcome reloads the centre.
 */
#include "features/trade/coupons/controller/coupon_exchange_controller.h"

#include "common/base/error_zone.h"
#include "common/network/submit_outcome.h"
#include "common/widgets/loading.h"
#include "features/trade/common/apis/coupon_repository.h"
#include "features/trade/coupons/controller/coupon_tab_controller.h"
#include "platform/router/router.h"

CouponExchangeController::CouponExchangeController(CouponTabController* tab, QObject* parent)
    : BaseController(parent), _tab(tab)
{
}

QCoro::Task<std::optional<CouponPageItem>> CouponExchangeController::handleExchangeCoupon(QString code)
{
    // Held until the coroutine ends, so a second call returns nothing while the first still waits
    // on a request or reload.
    auto hold = _redeem.tryHold();
    if (!hold || !_tab)
        co_return std::nullopt;
    const std::weak_ptr<int> self = _alive;
    const QPointer<CouponTabController> tab = _tab;
    Loading::show(LoadingMaskType::clear);
    const bool open = co_await tab->checkOpenFutures();
    if (self.expired() || !tab || !open) {
        Loading::dismiss();
        co_return std::nullopt;
    }
    CouponExchangeController* me = this;
    // Shared with the callback, which sets it during the request; it is read after the await.
    auto unknown = std::make_shared<bool>(false);
    const ApiErrorCallback onError = [me, self, unknown](const ApiException& e) {
        // Perhaps redeemed: no reason to show under the field; the client says the outcome is unknown.
        *unknown = SubmitOutcome::ofFailure(e).unknown();
        if (*unknown)
            return false;
        if (!self.expired()) {
            const QString message = e.message.isEmpty() ? e.msg.value_or(QString()) : e.message;
            Q_EMIT me->redeemErrorChanged(message);
        }
        return true;
    };
    const auto granted = co_await CouponRepository::exchangeCoupon(tab->selectedBizType(), code, onError);
    // Not awaited, unlike reloadAll below: after a grant the sheet can close while the counts and
    // lists load.
    if (tab && granted)
        tab->forceRefresh();
    if (tab && *unknown)
        co_await tab->reloadAll();
    Loading::dismiss();
    co_return granted;
}

void CouponExchangeController::redeem(const QString& code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return;
    AppErrorZone::run(this, [this, trimmed]() -> OwnedTask {
        const QPointer<CouponTabController> tab = _tab;
        const auto granted = co_await handleExchangeCoupon(trimmed);
        if (!granted)
            co_return;
        // An empty message clears the refusal left by an earlier try.
        Q_EMIT redeemErrorChanged(QString());
        Router::instance().closeBottomSheet();
        if (tab)
            tab->showClaimedDialog(granted->displayDistributeAmount() + QLatin1Char(' ') + granted->displayUnit(),
                                   couponTypeKey(granted->couponType.value_or(CouponType::experienceGold)));
    });
}

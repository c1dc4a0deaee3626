#pragma once
// The redeem sheet of the coupon centre: redeems a typed code for the centre's business. A refusal's
// message stands under the field; one of unknown outcome the client says, and the counts and lists
// reload before another code is taken. Lives while the sheet is open.
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "features/trade/common/models/coupon_page_list_req.h"
#include "features/trade/common/models/coupon_page_list_resp.h"

#include <QPointer>
#include <memory>
#include <optional>

class CouponTabController;

class CouponExchangeController : public BaseController
{
    Q_OBJECT
    /// A redeem, or the reload after one of unknown outcome, is on its way: the button is off.
    Q_PROPERTY(bool redeeming READ redeeming NOTIFY redeemingChanged)

public:
    explicit CouponExchangeController(CouponTabController* tab, QObject* parent = nullptr);

    /// The granted coupon, or nothing (refused, unknown, futures not open, already redeeming).
    QCoro::Task<std::optional<CouponPageItem>> handleExchangeCoupon(QString code);
    /// The sheet's button: redeems the trimmed code; a grant closes the sheet and congratulates.
    Q_INVOKABLE void redeem(const QString& code);
    bool redeeming() const { return _redeem.busy(); }

Q_SIGNALS:
    void redeemErrorChanged(const QString& message);
    void redeemingChanged();

private:
    QPointer<CouponTabController> _tab;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    SubmitGuard _redeem{[this] { Q_EMIT redeemingChanged(); }};
};

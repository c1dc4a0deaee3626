#pragma once
// The client of the invite-bonus service's coupon counts. Nothing is asked while signed out.
#include "features/trade/coupons/models/coupon_status_count_item.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class CouponRepository
{
public:
    /// Counts per status of a business; nothing when signed out, after a failure, or when the
    /// answer is not a list of well-typed items.
    static QCoro::Task<std::optional<QList<CouponStatusCountItem>>> couponStatusCount(CouponBizType bizType);
    /// The unclaimed ("INIT") count; 0 on any failure. Never throws.
    static QCoro::Task<int> couponUnclaimedCount(CouponBizType bizType);
};

#pragma once
// The client of the invite-bonus service's coupons. Nothing is asked while signed out.
#include "common/network/api_client.h"
#include "features/trade/common/models/coupon_page_list_resp.h"
#include "features/trade/common/models/coupon_status_count_item.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class CouponRepository
{
public:
    /// Counts per status of a business; nothing when signed out, after a failure, or when the
    /// answer is not a list of well-typed items.
    static QCoro::Task<std::optional<QList<CouponStatusCountItem>>> couponStatusCount(
        CouponBizType bizType, std::optional<CouponType> couponType = std::nullopt);
    /// The unclaimed ("INIT") count; 0 on any failure. Never throws.
    static QCoro::Task<int> couponUnclaimedCount(CouponBizType bizType);
    /// One page of coupons; nothing after a failure or an ill-typed answer.
    static QCoro::Task<std::optional<CouponPageListResp>> couponPageList(CouponPageListReq request, bool isShowLoading);
    /// Claims a coupon by its code (an unclaimed coupon's couponNo, or a typed code). errorCallback
    /// sees a failure first; true means it handled it and nothing is shown. A success answer that
    /// does not read as a coupon is handed to it as a failure of unknown outcome (it may be granted).
    static QCoro::Task<std::optional<CouponPageItem>> exchangeCoupon(CouponBizType bizType, QString bonusCode,
                                                                     ApiErrorCallback errorCallback = {});
};

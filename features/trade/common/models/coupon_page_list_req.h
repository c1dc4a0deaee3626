#pragma once
// The query of one page of a business's coupons, and the coupon kinds it filters by.
#include "features/trade/common/models/coupon_status_count_item.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

/// The coupon kind; all is a filter value only and never sent.
enum class CouponType { all, experienceGold, deduction };
QString couponTypeKey(CouponType type);
std::optional<CouponType> couponTypeFromString(const QString& text);
/// "All coupons", "Bonus", "deduct amount".
QString couponTypeTitle(CouponType type);
/// The tab label of a status: the count in brackets for unclaimed and in-use, nothing for the others.
QString userCouponStatusTitle(UserCouponStatus status, qint64 count);

struct CouponPageListReq
{
    static constexpr int pageSize = 20;

    CouponBizType biz = CouponBizType::spot;
    UserCouponStatus userCouponStatus = UserCouponStatus::active;
    std::optional<CouponType> couponType; // absent (or all) asks for every kind
    int page = 1;

    /// biz, userCouponStatus, couponType (when a kind is given), page, pageSize, in that order.
    QList<QPair<QString, QString>> toJson() const;
};

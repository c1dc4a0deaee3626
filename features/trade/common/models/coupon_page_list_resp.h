#pragma once
// One page of a business's coupons and the coupon record with its display figures.
#include "features/trade/common/models/coupon_page_list_req.h"
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <optional>

struct CouponPageItem
{
    std::optional<CouponType> couponType;
    std::optional<UserCouponStatus> userCouponStatus;
    std::optional<qint64> accountId, couponExpireTime, couponId;
    std::optional<QString> couponName, couponNo;
    std::optional<qint64> couponRemindTime, couponUsedTime, createdTime;
    std::optional<QString> currency;
    std::optional<qint64> currencyId;
    std::optional<double> distributeAmount;
    std::optional<qint64> effectiveStartTime, id, updatedTime;
    std::optional<double> useProportion, usedAmount;
    std::optional<qint64> userId;

    QString displayUnit() const;
    QString displayDistributeAmount() const;
    QString displayUsedAmount() const;
    QString displayRemainAmount() const;
    /// The share used, held within 0..1; 0 when the face value is zero or absent.
    double usedPercent() const;
    QString deductionRatio() const;
    QString displayCouponExpireTime() const;
    bool isInValidityPeriod(qint64 nowMs) const;
    /// "Available after …" until validity starts; empty once it has.
    QString displayDiffTime(qint64 nowMs) const;

    /// Nothing when a present field has the wrong JSON type.
    static std::optional<CouponPageItem> fromJson(const QJsonObject& json);
    /// The same keys in the record's order (kind and status first), enums as their server keys.
    OrderedJson toJson() const;
};

struct CouponPageListResp
{
    std::optional<qint64> totalCount;
    std::optional<QList<CouponPageItem>> items; // only a non-empty list is taken

    static std::optional<CouponPageListResp> fromJson(const QJsonObject& json);
    /// Pages of 20 from the total count.
    int pageCount() const;
};

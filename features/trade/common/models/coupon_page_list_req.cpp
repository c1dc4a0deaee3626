/*
 * Maps coupon kinds and statuses to query keys and screen labels, and builds the query for one
 * page. couponTypeKey is the one place that spells the kinds, and both the parser and the query go
 * through it.
 */
#include "features/trade/common/models/coupon_page_list_req.h"

#include "l10n/lt_runtime.h"

QString couponTypeKey(CouponType type)
{
    switch (type) {
    case CouponType::all:
        return QStringLiteral("ALL");
    case CouponType::experienceGold:
        return QStringLiteral("BONUS");
    case CouponType::deduction:
        return QStringLiteral("COUPON");
    }
    // Reached only for a value outside the enum. Without a default label the compiler can warn
    // when a new kind lacks a case.
    return {};
}

std::optional<CouponType> couponTypeFromString(const QString& text)
{
    // The match is exact: "BONUS" gives experienceGold, "bonus" gives nothing. A new kind must be
    // added to this list to be recognised.
    for (auto t : {CouponType::all, CouponType::experienceGold, CouponType::deduction})
        if (couponTypeKey(t) == text)
            return t;
    return std::nullopt;
}

QString couponTypeTitle(CouponType type)
{
    switch (type) {
    case CouponType::all:
        return LtRuntime::textByKey(QStringLiteral("coupon_type_all"));
    case CouponType::experienceGold:
        return LtRuntime::textByKey(QStringLiteral("coupon_type_experience_gold"));
    case CouponType::deduction:
        return LtRuntime::textByKey(QStringLiteral("coupon_type_deduction"));
    }
    return {};
}

QString userCouponStatusTitle(UserCouponStatus status, qint64 count)
{
    // A count of 3 becomes "(3)". Statuses that show no count pass an empty text as the message's
    // argument instead.
    const QString bracketed = QLatin1Char('(') + QString::number(count) + QLatin1Char(')');
    switch (status) {
    case UserCouponStatus::init:
        return LtRuntime::messageByKey(QStringLiteral("coupon_status_unclaimed"), {bracketed});
    case UserCouponStatus::active:
        return LtRuntime::messageByKey(QStringLiteral("coupon_status_using"), {bracketed});
    case UserCouponStatus::risk:
    case UserCouponStatus::expire:
        return LtRuntime::messageByKey(QStringLiteral("coupon_status_expired"), {QString()});
    case UserCouponStatus::used:
        return LtRuntime::messageByKey(QStringLiteral("coupon_status_used"), {QString()});
    }
    return {};
}

QList<QPair<QString, QString>> CouponPageListReq::toJson() const
{
    QList<QPair<QString, QString>> q;
    q.append({QStringLiteral("biz"), couponBizTypeKey(biz)});
    // Expired and risk share one label, so asking for either fetches both.
    const bool expired = userCouponStatus == UserCouponStatus::expire || userCouponStatus == UserCouponStatus::risk;
    q.append({QStringLiteral("userCouponStatus"), expired ? QStringLiteral("EXPIRE,RISK") : userCouponStatusKey(userCouponStatus)});
    if (couponType && *couponType != CouponType::all)
        q.append({QStringLiteral("couponType"), couponTypeKey(*couponType)});
    q.append({QStringLiteral("page"), QString::number(page)});
    q.append({QStringLiteral("pageSize"), QString::number(pageSize)});
    return q;
}

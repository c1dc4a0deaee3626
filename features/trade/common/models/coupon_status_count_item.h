#pragma once
// The per-status coupon counts of one business, as the invite-bonus service reports them.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

/// The business a coupon belongs to.
enum class CouponBizType { spot, future };
QString couponBizTypeKey(CouponBizType type);

/// Where the user's coupon stands; init is issued but not yet claimed.
enum class UserCouponStatus { init, active, risk, expire, used };
QString userCouponStatusKey(UserCouponStatus status);
/// Exact, case-sensitive match of the server key; anything else gives nothing.
std::optional<UserCouponStatus> userCouponStatusFromString(const QString& text);

/// State of a spot fee voucher (the spot balance service's "status").
enum class CouponStatus { available, frozen };
QString couponStatusKey(CouponStatus status);
/// The first status whose server key equals the text exactly; anything else gives nothing.
std::optional<CouponStatus> couponStatusFromString(const QString& text);

struct CouponStatusCountItem
{
    std::optional<qint64> cnt;
    std::optional<UserCouponStatus> userCouponStatus;

    /// Nothing when a present field has the wrong JSON type (or the value is not an object).
    static std::optional<CouponStatusCountItem> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;
};

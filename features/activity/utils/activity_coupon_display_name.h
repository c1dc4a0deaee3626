#pragma once
// The names shown for coupons: an activity coupon by its name code, an available coupon by its kind.
#include <QString>
#include <optional>

/// "AIFIX30_<n>" names the n-part voucher; known codes have their own text; others are shown as sent.
QString getActivityCouponDisplayName(const std::optional<QString>& code);
/// "CASH" and "FUNDING" have their names (exact case); anything else is a plain coupon.
QString getAvailableCouponDisplayName(const std::optional<QString>& code);

#pragma once
// What a coupon card and the claimed dialog show, worked out from the record alone.
#include "features/trade/common/models/coupon_page_list_req.h"
#include "features/trade/common/models/coupon_page_list_resp.h"

#include <QString>
#include <QVariantMap>

/// The texts and flags one coupon card shows (tab status and the time decide some of them).
QVariantMap couponCardRow(const CouponPageItem& item, CouponBizType biz, UserCouponStatus tab, qint64 nowMs);
/// The congratulation dialog's title with the amount text, and its content.
QString couponClaimedTitle(CouponType type, const QString& amountText);
QString couponClaimedContent(CouponType type, CouponBizType biz);

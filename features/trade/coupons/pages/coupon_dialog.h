#pragma once
// The coupon centre's two dialogs: the congratulation after a grant, which leads into trading, and
// the sheet that explains the business's bonuses and coupons.
#include "features/trade/common/models/coupon_page_list_req.h"

#include <QString>

class QObject;

class CouponDialog
{
public:
    /// owner: the dialog's lifetime follows it.
    static void showClaimedDialog(QObject* owner, const QString& amountText, CouponBizType bizType, CouponType couponType);
    static void showAboutDialog(CouponBizType bizType);
    /// "Trade Now": back to the root and the futures (2) or spot (3) tab.
    static void goTrade(CouponBizType bizType);
};

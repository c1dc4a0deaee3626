/*
 * Fills in and opens the coupon centre's dialogs and performs the jump into trading. The claimed
 * dialog passes its texts to two QML parts as properties, and its OK button calls goTrade with the
 * business; the explanation sheet chooses its page and title by the business.
 */
#include "features/trade/coupons/pages/coupon_dialog.h"

#include "common/base/error_zone.h"
#include "common/service/url_router_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/coupons/controller/coupon_card_rows.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

void CouponDialog::showClaimedDialog(QObject* owner, const QString& amountText, CouponBizType bizType, CouponType couponType)
{
    OkDialogOptions o;
    o.titleWidget.source = QUrl(QStringLiteral("qrc:/App/features/trade/coupons/pages/CouponClaimedTitle.qml"));
    o.titleWidget.properties.insert(QStringLiteral("title"), couponClaimedTitle(couponType, amountText));
    o.titleWidget.properties.insert(QStringLiteral("amount"), amountText);
    o.contentWidget.source = QUrl(QStringLiteral("qrc:/App/features/trade/coupons/pages/CouponClaimedContent.qml"));
    o.contentWidget.properties.insert(QStringLiteral("content"), couponClaimedContent(couponType, bizType));
    o.okText = lt("go_trade");
    o.cancelText = lt("cancel");
    // Taken by value, because the button can be tapped after this function has returned.
    o.onTapOk = [bizType] { goTrade(bizType); };
    AppErrorZone::run(showOkDialog(owner, o));
}

void CouponDialog::showAboutDialog(CouponBizType bizType)
{
    const bool future = bizType == CouponBizType::future;
    RoutePage content;
    content.component = QUrl(future ? QStringLiteral("qrc:/App/features/trade/coupons/widgets/FuturesAboutCouponDialog.qml")
                                    : QStringLiteral("qrc:/App/features/trade/coupons/widgets/SpotAboutCouponDialog.qml"));
    BottomDialogOptions options;
    options.isScrollControlled = true;
    Navigation::run(QStringLiteral("CouponAboutDialog"),
                    showBottomDialog(content, lt(future ? "futures_about_coupon" : "spot_about_coupon"), options));
}

void CouponDialog::goTrade(CouponBizType bizType)
{
    const URLRouterNavigation& shell = URLRouterService::navigation();
    // Checked before anything is popped: without a way to switch tabs, the user stays on the
    // current page.
    if (!shell.switchTabAt)
        return;
    // Back to the root first, so no page is left lying over the tab chosen next.
    Router::instance().popUntil(QStringLiteral("/"));
    shell.switchTabAt(bizType == CouponBizType::future ? 2 : 3);
}

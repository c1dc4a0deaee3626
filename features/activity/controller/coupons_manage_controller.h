#pragma once
// The coupon management page: the user's activity coupons in five tabs by state; claiming a
// pending one, spending an unused one on an AI-bot order, the order of a used one. A tab switch
// clears the list and only the latest request's answer is shown, so one tab never shows another
// tab's coupons.
#include "common/network/submit_guard.h"
#include "common/utils/reload_guard.h"
#include "common/base/base_controller.h"
#include "features/activity/models/activity_models.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class CouponsManageController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the coupon management page")
    Q_PROPERTY(int tabIndex READ tabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(QStringList tabLabels READ tabLabels CONSTANT)
    /// One map per coupon: value, name, days, expireText, statusText, statusGrey, expiringTag,
    /// countdown, used, stamp, actionText, showRules, fullWidthAction.
    Q_PROPERTY(QVariantList couponCards READ couponCards NOTIFY couponListChanged)
    Q_PROPERTY(bool hasCountdown READ hasCountdown NOTIFY couponListChanged)
    /// A claim is on its way (or, after an unknown outcome, the tab is being asked again).
    Q_PROPERTY(bool claiming READ claiming NOTIFY claimingChanged)

public:
    explicit CouponsManageController(QObject* parent = nullptr);

    void onInit() override;

    int tabIndex() const { return _tabIndex; }
    static QStringList tabLabels();
    const QList<ActivityAwaitCouponItem>& couponList() const { return _couponList; }
    QVariantList couponCards() const { return _cards; }
    bool hasCountdown() const { return _hasCountdown; }
    bool claiming() const { return _submit.busy(); }

    Q_INVOKABLE void switchTab(int index);
    QCoro::Task<> _loadCouponData();
    /// The card's button, as its label says.
    Q_INVOKABLE void pressAction(int index);
    QCoro::Task<> claimReward(qint64 taskId);
    void useCoupon(qint64 couponId, const QString& productId);
    void viewDetails(const QString& orderId, const QString& productId);
    Q_INVOKABLE void onUsageRulesTap();
    /// Recomputes the times shown (the page calls it each second while a countdown shows).
    Q_INVOKABLE void refreshTimes() { rebuildCards(); }
    /// Bus events: 227 (an AI-bot order was created) reloads the tab.
    void onMessageEvent(int code);

Q_SIGNALS:
    void tabIndexChanged();
    void couponListChanged();
    void claimingChanged();

private:
    // One tab's request each: All, Pending Claim, Unused, and Used / Invalid by coupon status.
    static QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> _loadAllCoupons();
    static QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> _loadPendingCoupons();
    static QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> _getCanUseCoupon();
    static QCoro::Task<std::optional<QList<ActivityAwaitCouponItem>>> _loadCouponsByType(int status);
    void setCouponList(QList<ActivityAwaitCouponItem> list);
    void rebuildCards();

    int _tabIndex = 0;
    QList<ActivityAwaitCouponItem> _couponList;
    QVariantList _cards;
    bool _hasCountdown = false;
    ReloadGuard _tabAnswers;
    SubmitGuard _submit{[this] { Q_EMIT claimingChanged(); }};
};

/// The app-wide listener that tells an open coupon page about new AI-bot orders (start-up).
void installActivityFeature();

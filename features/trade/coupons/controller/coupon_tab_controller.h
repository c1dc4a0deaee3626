#pragma once
// The coupon centre of one business: the status counts, the kind filter, and one paged list per
// status tab with pull-to-refresh, claiming and redeeming by code. For futures the account must be
// open for trading first; otherwise the opening prompt shows and nothing is sent.
#include "common/widgets/dialog/dialog_item.h"
#include "common/base/base_controller.h"
#include "common/network/submit_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/trade/common/apis/coupon_repository.h"
#include "features/trade/common/models/coupon_page_list_req.h"
#include "features/trade/coupons/controller/coupon_card_rows.h"
#include "features/trade/coupons/controller/coupon_list_controller.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

/// What the tab controller tells its lists: the coupon kind to show now.
struct CouponRefreshEvent
{
    CouponType couponType = CouponType::all;
};

class CouponTabController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString bizType READ bizTypeKey NOTIFY bizTypeChanged)
    Q_PROPERTY(QString title READ title NOTIFY bizTypeChanged)
    Q_PROPERTY(QString aboutTitle READ aboutTitle NOTIFY bizTypeChanged)
    /// The kind filter's entries ({title, key}: the kind's server key), in sheet order.
    Q_PROPERTY(QVariantList kinds READ kinds NOTIFY selectedCouponTypeChanged)
    /// The chosen kind's server key, which the filter's sheet marks.
    Q_PROPERTY(QString selectedKindKey READ selectedKindKey NOTIFY selectedKindKeyChanged)
    Q_PROPERTY(QString selectedKindTitle READ selectedKindTitle NOTIFY selectedCouponTypeChanged)
    Q_PROPERTY(QStringList tabTitles READ tabTitles NOTIFY countsChanged)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    /// The explanation sheet's headings and texts: [{heading, text}].

public:
    /// The tabs in their order.
    static const QList<UserCouponStatus>& tabStatuses();

    explicit CouponTabController(QObject* parent = nullptr);
    void onInit() override;
    /// The open coupon centre's controller, or null when no centre is open.
    static CouponTabController* find();

    /// The business from the route argument "coupon.bizType": spot for "spot" (any case) or 0, else future.
    static CouponBizType bizTypeFromArgument(const QVariant& arguments);
    void setBizType(CouponBizType type);
    CouponBizType selectedBizType() const { return _biz; }
    QString bizTypeKey() const;
    CouponType selectedCouponType() const { return _selectedCouponType; }
    QString title() const;
    QString aboutTitle() const;
    /// all, experienceGold (not for spot), deduction.
    QList<DialogItem> kindItems() const;
    QVariantList kinds() const { return DialogItem::toVariantList(kindItems()); }
    QString selectedKindKey() const { return kindItem(_selectedCouponType).key; }
    static DialogItem kindItem(CouponType type) { return {couponTypeTitle(type), couponTypeKey(type)}; }
    QString selectedKindTitle() const { return couponTypeTitle(_selectedCouponType); }
    QStringList tabTitles() const;
    int tab() const { return _tab; }
    void setTab(int tab);
    const std::optional<QHash<UserCouponStatus, qint64>>& statusCountMap() const { return _statusCountMap; }

    QCoro::Task<> couponStatusCount();
    /// What a tab shows: expire and risk together, 0 for anything missing.
    qint64 count(UserCouponStatus status) const;
    Q_INVOKABLE void selectCouponType(const QString& value);
    void selectCouponType(CouponType type);
    void sendEvent(CouponType type);
    void forceRefresh();
    /// The counts and every built list again, waited for.
    QCoro::Task<> reloadAll();

    /// The list of a tab, made when first asked for.
    Q_INVOKABLE QObject* list(int tab);
    CouponListController* listOf(UserCouponStatus status) const;

    /// Whether the business may take coupons now: spot always; futures when its account is open,
    /// otherwise the opening prompt shows and the answer is false.
    QCoro::Task<bool> checkOpenFutures();
    Q_INVOKABLE void openRedeemSheet();
    Q_INVOKABLE void openAboutSheet();
    Q_INVOKABLE void showClaimedDialog(const QString& amountText, const QString& couponTypeKey);
    /// "Trade Now": back to the root and the futures (2) or spot (3) tab.
    Q_INVOKABLE void goTrade();

    /// Test seam: the futures account check (the futures repository by default).
    std::function<QCoro::Task<std::optional<bool>>()> isOpenFutures;
    std::weak_ptr<int> aliveToken() const { return _alive; }
    std::function<QCoro::Task<>()> showOpenFuturesPrompt;

Q_SIGNALS:
    void bizTypeChanged();
    void selectedCouponTypeChanged();
    void selectedKindKeyChanged();
    void countsChanged();
    void tabChanged();
    /// The lists' refresh stream.
    void refreshObserver(const CouponRefreshEvent& event);

private:

    CouponBizType _biz = CouponBizType::future;
    CouponType _selectedCouponType = CouponType::all;
    std::optional<QHash<UserCouponStatus, qint64>> _statusCountMap;
    int _tab = 0;
    QList<CouponListController*> _lists{nullptr, nullptr, nullptr, nullptr};
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

#pragma once
// One status tab of the coupon centre: a paged list with pull-to-refresh and claiming.
#include "common/network/submit_guard.h"
#include "common/base/error_zone.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/trade/common/apis/coupon_repository.h"
#include "features/trade/common/models/coupon_page_list_req.h"

#include <QList>
#include <QVariantList>
#include <memory>
#include <optional>

class CouponTabController;

class CouponListController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString statusKey READ statusKey CONSTANT)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QObject* refreshController READ refreshController CONSTANT)
    /// A claim, or the reload after one of unknown outcome, is on its way: the claim buttons are off.
    Q_PROPERTY(bool claiming READ claiming NOTIFY claimingChanged)

public:
    CouponListController(CouponTabController* tab, UserCouponStatus status, QObject* parent = nullptr);

    UserCouponStatus status() const { return _status; }
    QString statusKey() const { return userCouponStatusKey(_status); }
    CouponType couponType() const { return _couponType; }
    const QList<CouponPageItem>& couponList() const { return _couponList; }
    int currentPage() const { return _currentPage; }
    int totalPage() const { return _totalPage; }
    bool loaded() const { return _loaded; }
    bool claiming() const { return _submit.busy(); }
    QVariantList rows() const;
    RefreshController* refreshController() { return &_refresh; }

    QCoro::Task<> onRefresh(bool isShowLoading, bool count = true);
    QCoro::Task<> onLoadMore();
    /// Claims an unclaimed coupon; the granted coupon, or nothing. Granted or of unknown outcome, the
    /// counts and lists reload before another claim is taken.
    QCoro::Task<std::optional<CouponPageItem>> exchangeCoupon(CouponPageItem item);
    Q_INVOKABLE void refresh() { onRefresh(false, true); }
    Q_INVOKABLE void loadMore() { AppErrorZone::run(onLoadMore()); }
    /// The claim button of the card at index.
    Q_INVOKABLE void claim(int index);

Q_SIGNALS:
    void changed();
    void claimingChanged();

private:
    QCoro::Task<std::optional<CouponPageListResp>> _couponPageList(int page, bool isShowLoading, quint64 generation);

    CouponTabController* _tab;
    UserCouponStatus _status;
    CouponType _couponType = CouponType::all;
    QList<CouponPageItem> _couponList;
    int _currentPage = 1;
    int _totalPage = 0;
    bool _loaded = false;
    ReloadGuard _reloadGuard;
    RefreshController _refresh;
    // Coroutines check it after each suspension: expired once the list is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    SubmitGuard _submit{[this] { Q_EMIT claimingChanged(); }};
};

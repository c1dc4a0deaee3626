#include "features/trade/coupons/controller/coupon_list_controller.h"

#include "common/base/error_zone.h"
#include "features/trade/coupons/controller/coupon_tab_controller.h"
#include "common/network/submit_outcome.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/widgets/pulltorefresh/next_page.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"

#include <QPointer>

// ---- one tab's list ---------------------------------------------------------------------------

CouponListController::CouponListController(CouponTabController* tab, UserCouponStatus status, QObject* parent)
    : QObject(parent), _tab(tab), _status(status), _couponType(tab->selectedCouponType())
{
    connect(tab, &CouponTabController::refreshObserver, this, [this](const CouponRefreshEvent& event) {
        _couponType = event.couponType;
        onRefresh(true, false);
    });
}

QVariantList CouponListController::rows() const
{
    const qint64 now = Clock::instance().nowMs();
    QVariantList out;
    for (const auto& c : _couponList)
        out.append(couponCardRow(c, _tab->selectedBizType(), _status, now));
    return out;
}

QCoro::Task<std::optional<CouponPageListResp>> CouponListController::_couponPageList(int page, bool isShowLoading,
                                                                                      quint64 generation)
{
    const std::weak_ptr<int> self = _alive;
    CouponPageListReq req;
    req.biz = _tab->selectedBizType();
    req.userCouponStatus = _status;
    if (_couponType != CouponType::all)
        req.couponType = _couponType;
    req.page = page;
    const auto resp = co_await CouponRepository::couponPageList(req, isShowLoading);
    if (self.expired() || !_reloadGuard.isCurrent(generation))
        co_return std::nullopt; // the list was reloaded meanwhile: this page belongs to the old one
    if (page == 1) {
        _couponList = resp && resp->items ? *resp->items : QList<CouponPageItem>();
        _totalPage = resp ? resp->pageCount() : 0;
    } else if (resp && resp->items) {
        _couponList.append(*resp->items);
    }
    _loaded = true;
    Q_EMIT changed();
    co_return resp;
}

QCoro::Task<> CouponListController::onRefresh(bool isShowLoading, bool count)
{
    // Locals live at function scope: they must outlast every suspension.
    const std::weak_ptr<int> self = _alive;
    const std::weak_ptr<int> tab = _tab->aliveToken();
    // From here the reload owns the list: a page asked for before it is dropped, and no next page
    // is asked for until its first page is here.
    const quint64 generation = _reloadGuard.start();
    if (count)
        co_await _tab->couponStatusCount();
    if (self.expired() || tab.expired() || !_reloadGuard.isCurrent(generation))
        co_return;
    _currentPage = 1;
    const auto resp = co_await _couponPageList(1, isShowLoading, generation);
    if (self.expired() || !_reloadGuard.isCurrent(generation))
        co_return;
    _reloadGuard.ended(generation);
    if (!resp) {
        _refresh.refreshFailed(); // before any "completed": a completed header cannot turn failed
        co_return;
    }
    _refresh.refreshCompleted();
    if (1 < resp->pageCount())
        _refresh.resetNoData();
    else
        _refresh.loadNoData();
}

QCoro::Task<> CouponListController::onLoadMore()
{
    const std::weak_ptr<int> self = _alive;
    // While the first page or another next page is on its way, that page decides what follows.
    if (!_reloadGuard.reloading() && !_reloadGuard.nextPagePending() && _currentPage >= _totalPage) {
        _refresh.loadComplete();
        _refresh.loadNoData();
        co_return;
    }
    const std::optional<quint64> generation = next_page::start(_reloadGuard, _refresh);
    if (!generation)
        co_return;
    ++_currentPage;
    const auto resp = co_await _couponPageList(_currentPage, false, *generation);
    if (self.expired() || !next_page::landed(_reloadGuard, _refresh, *generation))
        co_return;
    _refresh.loadComplete();
    if (!resp) {
        // The same page is asked for again on the next pull-up.
        --_currentPage;
        _refresh.loadFailed();
    } else if (_currentPage < resp->pageCount())
        _refresh.resetNoData();
    else
        _refresh.loadNoData();
}

QCoro::Task<std::optional<CouponPageItem>> CouponListController::exchangeCoupon(CouponPageItem item)
{
    // One claim at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return std::nullopt;
    const std::weak_ptr<int> self = _alive;
    const std::weak_ptr<int> tab = _tab->aliveToken();
    std::optional<CouponPageItem> granted;
    CouponListController* active = nullptr;
    Loading::show();
    const bool open = co_await _tab->checkOpenFutures();
    if (self.expired() || tab.expired() || !open) {
        Loading::dismiss();
        co_return std::nullopt;
    }
    // Named arguments: a temporary passed to a coroutine's by-value parameter is destroyed twice by this compiler.
    const QString code = item.couponNo.value_or(QString());
    // The client still says a failure; an unknown outcome is kept to reload on.
    auto outcome = std::make_shared<SubmitOutcome>();
    granted = co_await CouponRepository::exchangeCoupon(_tab->selectedBizType(), code, SubmitOutcome::keptIn(outcome));
    if (self.expired() || tab.expired() || (!granted && !outcome->unknown())) {
        Loading::dismiss();
        co_return granted;
    }
    // Granted, or perhaps granted: what the server holds now shows, and no claim is taken until it is in.
    co_await _tab->couponStatusCount();
    if (self.expired() || tab.expired()) {
        Loading::dismiss();
        co_return granted;
    }
    active = _tab->listOf(UserCouponStatus::active);
    if (active && active != this)
        active->onRefresh(false, true);
    co_await onRefresh(false, true);
    Loading::dismiss();
    co_return granted;
}

void CouponListController::claim(int index)
{
    if (index < 0 || index >= _couponList.size())
        return;
    const CouponPageItem item = _couponList.at(index);
    if (item.couponNo.value_or(QString()).isEmpty()) {
        CommonSnackBar::showWarn(lt("APP_1021"));
        return;
    }
    AppErrorZone::run(this, [this, item]() -> OwnedTask {
        const auto granted = co_await exchangeCoupon(item);
        if (!granted)
            co_return;
        const CouponType kind = granted->couponType.value_or(item.couponType.value_or(CouponType::experienceGold));
        _tab->showClaimedDialog(granted->displayDistributeAmount() + QLatin1Char(' ') + granted->displayUnit(),
                                couponTypeKey(kind));
    });
}

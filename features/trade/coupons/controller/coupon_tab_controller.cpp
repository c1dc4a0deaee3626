/*
 * Holds the coupon centre's business, coupon kind and tab, and feeds them to one list per status
 * and to the sheets and dialogs. On init the business comes from the route arguments and the
 * counts are requested; a list is created and loaded when its tab is first asked for. A change of
 * kind goes out through refreshObserver, on which the existing lists reload, while the counts are
 * fetched once here. The list and redeem controllers await checkOpenFutures before they send a
 * claim.
 */
#include "features/trade/coupons/controller/coupon_tab_controller.h"

#include "features/trade/coupons/controller/coupon_exchange_controller.h"
#include "features/trade/coupons/pages/coupon_dialog.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/string_ext.h"
#include "common/network/submit_outcome.h"
#include "common/service/url_router_service.h"
#include "common/theme/screen_util.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/widgets/dialogs/futures_open_dialog.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcCoupons, "ravu.trade.coupons")

static const bool kCouponTabControllerRegistered = PageControllerRegistry::add<CouponTabController>([] { return new CouponTabController; });

// ---- the centre -------------------------------------------------------------------------------

const QList<UserCouponStatus>& CouponTabController::tabStatuses()
{
    // The order is the tab index: _tab, list() and tabTitles() all count by it. The risk status
    // has no tab of its own; its coupons are counted under expire.
    static const QList<UserCouponStatus> all{UserCouponStatus::active, UserCouponStatus::init, UserCouponStatus::used,
                                              UserCouponStatus::expire};
    return all;
}

CouponTabController::CouponTabController(QObject* parent) : BaseController(parent)
{
    // The marked key changes exactly when the kind does.
    connect(this, &CouponTabController::selectedCouponTypeChanged, this, &CouponTabController::selectedKindKeyChanged);
    // Kept as a replaceable function, like the prompt below. A failed check is logged and gives no
    // value, which checkOpenFutures treats as not open.
    isOpenFutures = [this]() -> QCoro::Task<std::optional<bool>> {
        const std::weak_ptr<int> self = _alive;
        FuturesRepository repo(KlineMarketType::uType);
        std::optional<bool> open;
        try {
            open = co_await repo.isOpenFutures();
        } catch (const std::exception& e) {
            qCWarning(lcCoupons) << "futures account check failed:" << e.what();
        }
        co_return open;
    };
    showOpenFuturesPrompt = []() -> QCoro::Task<> { co_await showOpenFuturesAlert(KlineMarketType::uType); };
}

CouponTabController* CouponTabController::find() { return Get::tryFind<CouponTabController>(); }

CouponBizType CouponTabController::bizTypeFromArgument(const QVariant& arguments)
{
    const QVariant v = arguments.toMap().value(QStringLiteral("coupon.bizType"));
    // A number picks spot by its enum value and a text by the word "spot" in any case. Everything
    // else, a missing argument included, means futures.
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return v.toInt() == int(CouponBizType::spot) ? CouponBizType::spot : CouponBizType::future;
    return v.toString().compare(QLatin1String("spot"), Qt::CaseInsensitive) == 0 ? CouponBizType::spot : CouponBizType::future;
}

void CouponTabController::onInit()
{
    BaseController::onInit();
    // Must come before the count request, which reads the business when it starts.
    setBizType(bizTypeFromArgument(Router::instance().arguments()));
    AppErrorZone::run(couponStatusCount());
}

void CouponTabController::setBizType(CouponBizType type)
{
    if (_biz == type)
        return;
    _biz = type;
    // Spot offers no experience gold (see kindItems), so that choice falls back to all kinds. This
    // happens before the signals, so listeners never read spot together with a kind it lacks.
    if (_biz == CouponBizType::spot && _selectedCouponType == CouponType::experienceGold)
        _selectedCouponType = CouponType::all;
    Q_EMIT bizTypeChanged();
    Q_EMIT selectedCouponTypeChanged();
}

QString CouponTabController::bizTypeKey() const { return couponBizTypeKey(_biz); }

QString CouponTabController::title() const { return lt(_biz == CouponBizType::future ? "futures_coupon" : "spot_coupon"); }

QString CouponTabController::aboutTitle() const
{
    return lt(_biz == CouponBizType::future ? "futures_about_coupon" : "spot_about_coupon");
}

QList<DialogItem> CouponTabController::kindItems() const
{
    QList<DialogItem> out;
    for (CouponType t : {CouponType::all, CouponType::experienceGold, CouponType::deduction}) {
        if (t == CouponType::experienceGold && _biz == CouponBizType::spot)
            continue;
        out.append(kindItem(t));
    }
    return out;
}

QStringList CouponTabController::tabTitles() const
{
    QStringList out;
    for (UserCouponStatus s : tabStatuses())
        out << userCouponStatusTitle(s, count(s));
    return out;
}

void CouponTabController::setTab(int tab)
{
    if (tab == _tab || tab < 0 || tab >= tabStatuses().size())
        return;
    _tab = tab;
    Q_EMIT tabChanged();
}

QCoro::Task<> CouponTabController::couponStatusCount()
{
    const std::weak_ptr<int> self = _alive;
    // Left empty for all kinds, so the request carries no kind filter.
    std::optional<CouponType> kind;
    if (_selectedCouponType != CouponType::all)
        kind = _selectedCouponType;
    const auto items = co_await CouponRepository::couponStatusCount(_biz, kind);
    if (self.expired())
        co_return;
    // Built afresh for each answer: a failed request leaves an empty map, and every count then
    // reads 0 instead of keeping the old figures. If a status comes twice, the later item wins.
    QHash<UserCouponStatus, qint64> map;
    if (items)
        for (const auto& i : *items)
            if (i.userCouponStatus)
                map.insert(*i.userCouponStatus, i.cnt.value_or(0));
    _statusCountMap = map;
    Q_EMIT countsChanged();
}

qint64 CouponTabController::count(UserCouponStatus status) const
{
    if (!_statusCountMap)
        return 0;
    // Either status gives the sum of both: 3 expired and 2 at risk make 5 on the expired tab.
    if (status == UserCouponStatus::expire || status == UserCouponStatus::risk)
        return _statusCountMap->value(UserCouponStatus::expire, 0) + _statusCountMap->value(UserCouponStatus::risk, 0);
    return _statusCountMap->value(status, 0);
}

void CouponTabController::selectCouponType(const QString& value)
{
    // A text that names no kind is ignored and the selection stays.
    if (const auto t = couponTypeFromString(value))
        selectCouponType(*t);
}

void CouponTabController::selectCouponType(CouponType type)
{
    if (!updateProperty(this, _selectedCouponType, type, &CouponTabController::selectedCouponTypeChanged))
        return;
    // Reaches the lists created so far; one created later reads the selected kind in its
    // constructor. Lists reload on this event without counting, hence the single count request
    // that follows.
    sendEvent(type);
    AppErrorZone::run(couponStatusCount());
}

void CouponTabController::sendEvent(CouponType type) { Q_EMIT refreshObserver(CouponRefreshEvent{type}); }

void CouponTabController::forceRefresh()
{
    // Unlike selectCouponType, this reloads even though the kind has not changed.
    AppErrorZone::run(couponStatusCount());
    sendEvent(_selectedCouponType);
}

QObject* CouponTabController::list(int tab)
{
    if (tab < 0 || tab >= tabStatuses().size())
        return nullptr;
    // The list is made on first request, with this object as its parent, and later calls return
    // the same one. Its first load skips the counts, which the centre requests itself.
    if (!_lists[tab]) {
        auto* l = new CouponListController(this, tabStatuses().at(tab), this);
        _lists[tab] = l;
        l->onRefresh(true, false);
    }
    return _lists[tab];
}

CouponListController* CouponTabController::listOf(UserCouponStatus status) const
{
    // Gives null for a tab not opened yet, and for risk, which no list is created with. Callers
    // must check the result.
    for (auto* l : _lists)
        if (l && l->status() == status)
            return l;
    return nullptr;
}

QCoro::Task<bool> CouponTabController::checkOpenFutures()
{
    const std::weak_ptr<int> self = _alive;
    // Starts as true so that spot, which needs no futures account, passes without a request.
    std::optional<bool> open = true;
    if (_biz == CouponBizType::future)
        open = co_await isOpenFutures();
    if (self.expired())
        co_return false;
    if (open.value_or(false))
        co_return true;
    // The callers put up the loading mask before this check, so it comes down before the prompt
    // waits for the user.
    Loading::dismiss();
    co_await showOpenFuturesPrompt();
    // False even if the account was opened from the prompt: the claim is dropped and has to be
    // started again.
    co_return false;
}

QCoro::Task<> CouponTabController::reloadAll()
{
    const std::weak_ptr<int> self = _alive;
    // Counts are fetched once up front, then the lists reload one after another without counting
    // again. Each is awaited, so a caller holding its submit guard stays busy until the new data
    // is in.
    co_await couponStatusCount();
    for (qsizetype i = 0; i < _lists.size() && !self.expired(); ++i) {
        const QPointer<CouponListController> l = _lists.at(i);
        if (l)
            co_await l->onRefresh(false, false);
    }
}

void CouponTabController::openRedeemSheet()
{
    RoutePage content;
    content.component = QUrl(QStringLiteral("qrc:/App/features/trade/coupons/pages/CouponExchangePage.qml"));
    // The sheet's controller lives while the sheet is open.
    const QPointer<CouponExchangeController> exchange = Get::put(new CouponExchangeController(this));
    content.properties.insert(QStringLiteral("controller"), QVariant::fromValue<QObject*>(exchange.data()));
    // The page and the controller go in as parameters, not captures: a coroutine copies its
    // parameters into its frame, while the captures would die with the temporary lambda at the end
    // of this statement.
    Navigation::run(QStringLiteral("CouponExchangePage"),
                    [](RoutePage content, QPointer<CouponExchangeController> exchange) -> QCoro::Task<QVariant> {
                        const QVariant result = co_await showBottomDialogWithPadding(
                            content, lt("trade_exchange_coupon"), 0.35 * ScreenUtil::instance().screenHeight());
                        // Removes the controller only if the registered one is still this sheet's
                        // own; one put there since by another sheet is left alone.
                        if (exchange && Get::tryFind<CouponExchangeController>() == exchange)
                            Get::remove<CouponExchangeController>();
                        co_return result;
                    }(content, exchange));
}

void CouponTabController::openAboutSheet()
{
    CouponDialog::showAboutDialog(_biz);
}

void CouponTabController::showClaimedDialog(const QString& amountText, const QString& couponTypeKeyText)
{
    // The key text is turned back into a type here; an unrecognised one is shown as experience
    // gold.
    CouponDialog::showClaimedDialog(this, amountText, _biz,
                                    couponTypeFromString(couponTypeKeyText).value_or(CouponType::experienceGold));
}

void CouponTabController::goTrade()
{
    CouponDialog::goTrade(_biz);
}

/*
 * Drives the page of one custody order: it reads the order, its daily contracts and its yield
 * series, and sends the moves a user can make on it. onInit() starts two independent loads: the
 * product list followed by the order, and the first page of contract days. A read order lands in
 * _orderInfo, from which the flags and then view() are derived, so publishing comes after both.
 * Ending, reinvesting, upgrading and the reinvest switch each go through a guard that keeps a
 * second request from starting, and then read the order again or correct the switch. Coroutines
 * hold the page through a QPointer and test it after a wait before they touch members, since the
 * page can be closed meanwhile.
 */
#include "features/ai/controller/ai_commission_details_page_controller.h"
#include "features/ai/controller/ai_bot_pledge_detail_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/analytics_service.h"
#include "common/service/currency_service.h"
#include "common/service/route_history_manager.h"
#include "common/utils/common_util.h"
#include "common/utils/date_util.h"
#include "common/utils/navigation.h"
#include "features/common/pages/select_date_sheets.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/controller/ai_help.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_figures.h"
#include "features/ai/utils/ai_yield_series.h"
#include "features/ai/widgets/ai_strategy_sheets.h"
#include "features/ai/widgets/end_hosting_dialogs.h"
#include "common/service/event_bus.h"
#include <utility>
#include "common/service/message_event.h"
#include "common/widgets/alert.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "l10n/lt_text.h"
#include "common/base/error_zone.h"
#include "platform/core/ordered_json.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QPointer>
#include <QTimeZone>
#include <algorithm>

namespace {

// The constant exists for its initializer, which registers the factory during static
// initialization, before any page asks for its controller.
const bool kAiCommissionDetailsPageControllerRegistered = PageControllerRegistry::add<AiCommissionDetailsPageController>(
    [] { return new AiCommissionDetailsPageController(); });

// Formats in UTC whatever the device's time zone is, so days and times agree between users. A
// value that is no integer gives dashes; 0 is a real time and gives "01-01" with the pattern
// "MM-dd".
QString utcTime(const AiAny& ms, const QString& pattern)
{
    const std::optional<qint64> v = ms.integer();
    if (!v)
        return QStringLiteral("--");
    return QDateTime::fromMSecsSinceEpoch(*v, QTimeZone::utc()).toString(pattern);
}

QString formatAi(const AiAny& v, int scale)
{
    return StringDecimalExtension::formatDownOrZeroStrAi(v.text(), scale);
}

QString numberAi(const AiAny& v)
{
    return StringDecimalExtension::formatNumberAi(v.text());
}

/// Starts a task from a tap; its failures go to the app's error zone.
void start(QCoro::Task<> task)
{
    AppErrorZone::run(std::move(task));
}

/// Sends one end-of-custody step behind guard: none when one is already on its way, the page went
/// meanwhile or the request failed; an answer that does not fit gives unreadable.
template <class T>
QCoro::Task<std::optional<T>> sendEndStep(QObject* page, SubmitGuard& guard,
                                          std::function<QCoro::Task<std::optional<T>>()> send,
                                          std::optional<T> unreadable)
{
    // The guard passed in is a member of this page, so neither it nor anything else of the page
    // may be used once this pointer has gone null.
    QPointer<QObject> self(page);
    if (guard.busy())
        co_return std::nullopt;
    auto hold = guard.tryHold();
    if (!hold)
        co_return std::nullopt;
    std::optional<T> answer;
    try {
        answer = co_await send();
    } catch (const AiFormatError&) {
        // The caller decides what an answer that does not fit means. cancelinfo() passes nullopt,
        // so nothing further happens; cancelHosting() passes an empty order, so the end counts as
        // done.
        answer = unreadable;
    }
    if (!self)
        co_return std::nullopt;
    // Freed before the answer reaches the caller: cancelinfo() goes on to a dialog and then to
    // cancelHosting(), which needs the same _end guard.
    hold.release();
    co_return answer;
}

/// Sends a reinvest or an upgrade behind guard: false when one is already on its way, the page went
/// meanwhile or it failed; a failure is said once (the client says it, perhaps as of unknown outcome),
/// and refresh then shows what became of the order.
QCoro::Task<bool> sendOrderMove(QObject* page, SubmitGuard& guard, std::function<QCoro::Task<RepoResult<>>()> send,
                                std::function<void()> refresh)
{
    QPointer<QObject> self(page);
    if (guard.busy())
        co_return false;
    auto hold = guard.tryHold();
    if (!hold)
        co_return false;
    RepoResult<> sent = co_await send();
    // refresh captures the page too, so a closed page must leave here before the failure branch
    // runs.
    if (!self)
        co_return false;
    hold.release();
    // refresh runs only on failure. After a success the callers start their own read, next to
    // their success notice.
    if (!sent) {
        sent.error().showUnlessShown();
        refresh();
    }
    co_return sent.ok();
}

} // namespace

// ---- contract days ----

AiContractDayListModel::AiContractDayListModel(QObject* parent) : AiRowListModel(parent) {}

// Builds the texts of one contract row. Missing fields become empty strings, so the row still
// shows; hasOpenDate lets the page tell a missing open date from an empty one.
QVariantMap AiContractDayListModel::contractTexts(const AiContractOrderListOrdersVOList& c, bool last)
{
    const QString symbol = c.symbol.value_or(QString());
    // The symbol is split at its first underscore: "BTC_USDT" gives base "BTC", used as the unit
    // of the volume, and quote "USDT", used in the profit label. Without an underscore the whole
    // symbol is the base and the quote stays empty.
    const QString base = symbol.section(u'_', 0, 0);
    const QString quote = symbol.contains(u'_') ? symbol.section(u'_', 1) : QString();
    // Profit and yield stay text, and a minus sign anywhere in them decides the falling state.
    // "-1.5" is shown as it is and falls; "3" becomes "+3" and does not.
    const QString profit = c.closeProfit.value_or(QString());
    const QString yield = c.closeYieldRate.value_or(QString());
    return {{"title", symbol + u' ' + lt("futures_perpetual")},
            {"fillType", c.getfillTypeStr()},
            {"closeDirection", c.getcloseDirectionStr()},
            {"margin", c.getmarginTypeStr() + QStringLiteral("·") + c.openLeverage.value_or(QString())},
            {"closeTime", utcTime(c.closetime, QStringLiteral("MM/dd HH:mm"))},
            {"pnlLabel", lt("ai_text_text_cf04e5", {quote})},
            {"profit", profit.contains(u'-') ? profit : u'+' + profit},
            {"profitFalls", profit.contains(u'-')},
            {"roi", ai_figures::formatSignedPercentFromRate(yield)},
            {"roiFalls", yield.contains(u'-')},
            {"entryPrice", c.avgPrice.value_or(QString())},
            {"closePrice", c.sellAvgPrice.value_or(QString())},
            {"volume", c.volume.value_or(QString()) + u' ' + base},
            {"hasOpenDate", c.openDate.has_value()},
            {"openDate", c.openDate.value_or(QString())},
            {"closeDate", c.closeDate.value_or(QString())},
            {"last", last}};
}

QVariant AiContractDayListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const AiContractOrderListEntity& d = _rows.at(row);
    switch (role) {
    // The last row is the footer. It holds a copy of the last day, appended by
    // getAiOrderContractList(), so a view must test this role before drawing the row as a day.
    case IsFooterRole: return row == _rows.size() - 1;
    case IsFirstRole: return row == 0;
    case ExpandedRole: return d.isExpand.value_or(false);
    case DateTextRole: return utcTime(d.createTime, QStringLiteral("MM-dd"));
    case InvestTextRole: return numberAi(d.investmentFund) + QStringLiteral(" USDQ");
    case ProfitTextRole: return numberAi(d.profitFund) + QStringLiteral(" USDQ");
    case PoolLabelRole:
        // The label carries the direction of the pool money, so the amount below it is shown
        // without its minus: "-3.5" reads as a supplement of 3.5, "3.5" as an investment of 3.5.
        return d.toIncomePoolFund.text().contains(u'-') ? lt("ai_text_fund_pool_supplement") : lt("ai_text_fund_pool_investment");
    case PoolTextRole: return numberAi(d.toIncomePoolFund).remove(u'-') + QStringLiteral(" USDQ");
    case ContractsRole: {
        QVariantList out;
        const QList<AiContractOrderListOrdersVOList> orders = d.ordersVOList.value_or(QList<AiContractOrderListOrdersVOList>());
        // The contracts are built anew each time the role is read; the last of the day is marked
        // through its "last" entry.
        for (qsizetype i = 0; i < orders.size(); ++i)
            out.append(contractTexts(orders[i], i == orders.size() - 1));
        return out;
    }
    default: return {};
    }
}

QHash<int, QByteArray> AiContractDayListModel::roleNames() const
{
    return {{IsFooterRole, "isFooter"},     {IsFirstRole, "isFirst"},       {ExpandedRole, "expanded"},
            {DateTextRole, "dateText"},     {InvestTextRole, "investText"}, {ProfitTextRole, "profitText"},
            {PoolLabelRole, "poolLabel"},   {PoolTextRole, "poolText"},     {ContractsRole, "contracts"}};
}

// ---- the controller ----

AiCommissionDetailsPageController::AiCommissionDetailsPageController(QObject* parent)
    : BaseController(parent), _contracts(this)
{
    // The retry follows the busy states; announce it only when it moves.
    connect(this, &AiCommissionDetailsPageController::busyChanged, this, [this] {
        // busyChanged covers more than the retry, so the value last announced is kept for
        // comparison.
        if (renewalRetry() == _shownRenewalRetry)
            return;
        _shownRenewalRetry = renewalRetry();
        Q_EMIT renewalRetryChanged();
    });
}

void AiCommissionDetailsPageController::onInit()
{
    BaseController::onInit();
    // Arguments handed over before onInit() win; the router's are read only while no order id is
    // known.
    if (_orderId.isEmpty())
        readArguments(Router::instance().arguments());
    // The view event needs both ids and is left out when either is missing, while the loads below
    // start regardless.
    if (!_orderId.isEmpty() && !_productId.isEmpty())
        AnalyticsService::instance().logEvent(QStringLiteral("vevoz_order_detail_view"),
                                              {{QStringLiteral("order_id"), _orderId}, {QStringLiteral("vevoz_id"), _productId}});
    start(getAiProductSimpleList());
    // An empty cursor asks for the first page. This load does not wait for the order, so either
    // may arrive first.
    start(getAiOrderContractList(QString()));
}

// An argument that is not a map, or a missing key, leaves the id empty rather than failing.
void AiCommissionDetailsPageController::readArguments(const QVariant& arguments)
{
    const QVariantMap map = arguments.toMap();
    _orderId = map.value(QStringLiteral("orderId")).toString();
    _productId = map.value(QStringLiteral("productId")).toString();
}

QStringList AiCommissionDetailsPageController::tabTitles() const
{
    return {lt("ai_msg_ai_investment_contract"), lt("order_overview")};
}

void AiCommissionDetailsPageController::setTabIndex(int index)
{
    updateProperty(this, _tabIndex, index, &AiCommissionDetailsPageController::tabIndexChanged);
}

void AiCommissionDetailsPageController::setLoadState(int state)
{
    updateProperty(this, _loadState, state, &AiCommissionDetailsPageController::loadStateChanged);
}

// The product list comes first because readOrderInfo() looks for the upgrade target in it. The
// order is read afterwards even when the list could not be.
QCoro::Task<> AiCommissionDetailsPageController::getAiProductSimpleList()
{
    QPointer<AiCommissionDetailsPageController> self(this);
    std::optional<QList<AiProductItemEntity>> list;
    try {
        list = co_await AiRepository::getAiProductSimpleList();
    } catch (const AiFormatError&) {
        // an unreadable list: no upgrade target, the order still loads
    }
    if (!self)
        co_return;
    _productList = list;
    co_await getAiOrderinfo();
}

// Turns a failed read into the error state of the whole page. Callers that must keep the page on
// failure, such as settleRenewal(), use readOrderInfo() directly.
QCoro::Task<> AiCommissionDetailsPageController::getAiOrderinfo(bool isShowLoading)
{
    QPointer<AiCommissionDetailsPageController> self(this);
    const bool read = co_await readOrderInfo(isShowLoading);
    if (self && !read)
        setLoadState(LoadState::State_Error);
}

// Reads the order and derives everything that hangs on it. It returns false when the page went or
// no order could be read, and then leaves the record, the flags and the load state as they were.
QCoro::Task<bool> AiCommissionDetailsPageController::readOrderInfo(bool isShowLoading)
{
    QPointer<AiCommissionDetailsPageController> self(this);
    std::optional<AiOrderInfoEntity> order;
    try {
        order = co_await AiRepository::getAiOrderinfo(_orderId, _productId, isShowLoading);
    } catch (const AiFormatError&) {
        order.reset();
    }
    if (!self || !order)
        co_return false;
    // The whole record is replaced, including a target set through setUpgradeTarget(); the loop
    // below puts the target in again from the product list.
    _orderInfo = *order;
    // Product "5" is the upgrade target. When the list is missing or lacks it, the field stays as
    // the order was read, and without a target upgradeBody() is empty.
    for (const AiProductItemEntity& p : _productList.value_or(QList<AiProductItemEntity>()))
        if (p.id.text() == QLatin1String("5"))
            _orderInfo.mAiProductItemEntity = p;
    const bool autoRenewal = _orderInfo.autoRenewal.value_or(false);
    // The server's position replaces whatever the switch shows, including a flip made ahead of its
    // answer. An absent value counts as off.
    updateProperty(this, _isAutoRenewal, autoRenewal, &AiCommissionDetailsPageController::isAutoRenewalChanged);
    _isFixedTerm = _orderInfo.productType.isNumber(1);
    const QString source = _orderInfo.sourceType.value_or(QString());
    _isTrialCouponOrder = source == QLatin1String("COUPON");
    _isFundingCouponOrder = source == QLatin1String("FUNDING_COUPON");
    // Reinvesting is offered only for a fixed term order whose status is not "0" and which came
    // from neither a coupon nor SECKILL. A fixed order with status "1" and no source qualifies;
    // the same order with source "COUPON" does not.
    _canAutoReinvest = _orderInfo.orderStatus.text() != QLatin1String("0") && _isFixedTerm
        && !_isTrialCouponOrder && !_isFundingCouponOrder && source != QLatin1String("SECKILL");
    // The flags above have to be set by now, because view() reads them next to the record.
    publishOrderInfo();
    setLoadState(LoadState::State_Success);
    // The flag is cleared and tested in one step, so the signal goes out only when the switch was
    // really waiting for this read.
    if (std::exchange(_renewalUnsettled, false))
        Q_EMIT busyChanged(); // any fresh read tells how the switch stands
    // The page already shows the order while the yields load, but the caller gets its true only
    // after they are done. The page may go during this wait, so callers test their own pointer
    // before using the result.
    co_await _applyOrderDailyYieldRates(_orderInfo);
    co_return true;
}

QCoro::Task<> AiCommissionDetailsPageController::_applyOrderDailyYieldRates(AiOrderInfoEntity order)
{
    return _yields.load(order.orderDailyYieldRates.json(), ai_figures::yieldOwner(this));
}

QCoro::Task<> AiCommissionDetailsPageController::_fetchBenchmarkYieldRates()
{
    return _yields.fetchBenchmarks(ai_figures::yieldOwner(this));
}

QString AiCommissionDetailsPageController::getTotalProfit() const
{
    return ai_figures::totalProfit(_orderInfo);
}

QString AiCommissionDetailsPageController::getFiatAmountNew() const
{
    const CurrencyService* currency = Get::tryFind<CurrencyService>();
    const QString profit = getTotalProfit();
    // Without the currency service or a profit figure there is nothing to convert, and the line
    // shows dashes.
    if (!currency || profit == ai_figures::kNone)
        return QStringLiteral("≈ --");
    // The group separators have to go before the conversion: "1,234.50" is passed as "1234.50".
    // The USDQ figure is passed in as usdt.
    const QString amount = CurrencyService::getFiatAmount(QString(profit).remove(u','), QStringLiteral("usdt"),
                                                          currency->currentFiatCurrency(), currency->convertMap(), false);
    return QStringLiteral("≈ ") + currency->currentFiatCurrencySign() + amount;
}

// Loads one page of contract days; since is the createTime of the last day held, or empty for the
// first page. While the list is not empty, its last entry is a copy of the last day that serves as
// the footer row.
QCoro::Task<> AiCommissionDetailsPageController::getAiOrderContractList(QString since)
{
    QPointer<AiCommissionDetailsPageController> self(this);
    // A second request with the same cursor would append the same days twice, so a call during a
    // running one is dropped.
    if (_contractPageBusy)
        co_return;
    _contractPageBusy = true;
    std::optional<QList<AiContractOrderListEntity>> page;
    try {
        page = co_await AiRepository::getAiOrderContractList(_orderId, since, !since.isEmpty());
    } catch (const AiFormatError&) {
        page.reset();
    }
    if (!self)
        co_return;
    _contractPageBusy = false;
    _isContractListLoading = false;
    // A failed page keeps the days already held and _hasMoreContracts, so the same page can be
    // asked for again.
    if (!page) {
        Q_EMIT contractsChanged();
        co_return;
    }
    // An empty page means there is nothing further, and the guard in loadMoreContracts() then
    // stops more requests.
    if (page->isEmpty()) {
        _hasMoreContracts = false;
        Q_EMIT contractsChanged();
        co_return;
    }
    if (since.isEmpty())
        _contractList.clear();
    // Ten days count as a full page: 10 promise another page, 9 end the list.
    _hasMoreContracts = page->size() >= 10;
    // The footer copy of the earlier page has to go before new days follow, or it would stay in
    // the middle as a repeated day.
    if (!_contractList.isEmpty())
        _contractList.removeLast();
    _contractList.append(*page);
    // The page was not empty, so there is a first day to open.
    _contractList.first().isExpand = true;
    int count = 0;
    // Counted over all days held and before the footer copy is appended, which would count the
    // last day twice: days with 2 and 3 contracts give 5, not 8.
    for (const AiContractOrderListEntity& d : std::as_const(_contractList))
        count += int(d.ordersVOList.value_or(QList<AiContractOrderListOrdersVOList>()).size());
    _contractOrderCount = count;
    // The footer copy goes in last: 10 days make 11 entries. toggleDay(), openContract() and
    // loadMoreContracts() rely on this extra entry.
    _contractList.append(page->last());
    publishContracts();
}

void AiCommissionDetailsPageController::publishContracts()
{
    _contracts.setRows(_contractList);
    Q_EMIT contractsChanged();
}

void AiCommissionDetailsPageController::loadMoreContracts()
{
    if (_contractList.size() < 2 || !_hasMoreContracts)
        return;
    // The last entry is the footer, so the last real day is one before it: index 9 of 11 entries.
    // Its createTime is the cursor of the next page.
    const AiContractOrderListEntity& lastDay = _contractList.at(_contractList.size() - 2);
    start(getAiOrderContractList(lastDay.createTime.text()));
}

void AiCommissionDetailsPageController::toggleDay(int index)
{
    // The footer is no day to open or close, so the last index is refused along with those out of
    // range.
    if (index < 0 || index >= _contractList.size() - 1)
        return;
    AiContractOrderListEntity& d = _contractList[index];
    // A day that never had the flag counts as closed, so the first tap opens it.
    d.isExpand = !d.isExpand.value_or(false);
    publishContracts();
}

// ---- ending custody ----

void AiCommissionDetailsPageController::startEndHosting()
{
    start(cancelinfo());
}

// First step of ending custody: it asks for the terms and shows them for confirmation. Nothing has
// ended yet, and a failure here simply stops the flow.
QCoro::Task<> AiCommissionDetailsPageController::cancelinfo()
{
    const std::function<QCoro::Task<std::optional<CancelInfoEntity>>()> send = [this] {
        return AiRepository::cancelinfo(_orderId);
    };
    const std::optional<CancelInfoEntity> info = co_await sendEndStep<CancelInfoEntity>(this, _end, send, std::nullopt);
    if (!info)
        co_return;
    // The tier only chooses which form of the confirmation is shown; both lead to cancelHosting()
    // once confirmed.
    if (info->isTopTier.value_or(false))
        co_await showEndHostingTowDialog(*info);
    else
        co_await showEndHostingOneDialog(*info);
}

QCoro::Task<> AiCommissionDetailsPageController::showEndHostingOneDialog(CancelInfoEntity info)
{
    QPointer<AiCommissionDetailsPageController> self(this);
    const bool end = co_await end_hosting::confirm(std::move(info), false);
    // The dialog can outlive the page, so a confirmation counts only while the page is still
    // there.
    if (self && end)
        co_await cancelHosting();
}

QCoro::Task<> AiCommissionDetailsPageController::showEndHostingTowDialog(CancelInfoEntity info)
{
    QPointer<AiCommissionDetailsPageController> self(this);
    const bool end = co_await end_hosting::confirm(std::move(info), true);
    if (self && end)
        co_await cancelHosting();
}

// Ends custody, then reloads the order and shows the success dialog. RedeemSheet choices and the
// confirmation dialogs both arrive here.
QCoro::Task<> AiCommissionDetailsPageController::cancelHosting()
{
    const std::function<QCoro::Task<std::optional<AiOrderInfoEntity>>()> send = [this] {
        // The inner coroutine takes the id as a parameter, which is copied into its own frame. It
        // captures nothing, so it does not depend on the closure still existing after the first
        // wait.
        return [](QString id) -> QCoro::Task<std::optional<AiOrderInfoEntity>> {
            RepoResult<AiOrderInfoEntity> ended = co_await AiRepository::cancelHosting(id);
            if (!ended) {
                ended.error().showUnlessShown();
                co_return std::nullopt;
            }
            co_return *ended;
        }(_orderId);
    };
    // the end went through when its answer just did not fit
    const std::optional<AiOrderInfoEntity> unreadable = AiOrderInfoEntity();
    // An unreadable answer yields the empty order, so it too goes on to the reload and the success
    // dialog; a refused request yields nothing and stops here.
    const std::optional<AiOrderInfoEntity> ended = co_await sendEndStep<AiOrderInfoEntity>(this, _end, send, unreadable);
    if (!ended)
        co_return;
    // Quietly: the loading overlay would cover the success dialog.
    start(getAiOrderinfo(false));
    co_await showEndHostingThreeDialog();
}

QCoro::Task<> AiCommissionDetailsPageController::showEndHostingThreeDialog()
{
    // The reload has only been sent: the record still stands as it was before the end.
    co_await end_hosting::showSuccess(_orderInfo.totalProfit.text());
}

// ---- auto reinvest ----

void AiCommissionDetailsPageController::requestAutoRenewal(bool on)
{
    if (renewalBusy())
        return;
    // Logged at the tap with the wanted position, so turning off counts here even when the dialog
    // is then declined.
    AnalyticsService::instance().logEvent(QStringLiteral("vevoz_order_autoreinvest_click"),
                                          {{QStringLiteral("status"), on ? QStringLiteral("true") : QStringLiteral("false")},
                                           {QStringLiteral("orderId"), _orderId}});
    // Turning on needs no confirmation; only turning off goes through the dialog.
    if (on) {
        flipAutoRenewal();
        return;
    }
    // The page is passed as a parameter because the closure is gone at the end of this statement,
    // while the coroutine still waits for the dialog.
    start([](QPointer<AiCommissionDetailsPageController> self) -> QCoro::Task<> {
        AlertOptions o;
        o.title = lt("ai_text_auto_reinvest_1");
        o.content = lt("ai_text_auto_reinvest_1_2");
        o.negativeText = lt("ai_text_text_24fb86");
        const std::optional<QString> choice = co_await showBasicDialog(lt("ai_text_text_b15d91"), o);
        // The switch has not moved yet, so declining or closing the dialog needs nothing undone.
        if (self && choice == QStringLiteral("confirm"))
            self->flipAutoRenewal();
    }(this));
}

void AiCommissionDetailsPageController::flipAutoRenewal()
{
    // Asked again because another change may have started while the dialog was open.
    if (renewalBusy())
        return;
    // The switch moves before the server answers. cancelrenewal() takes the flipped value as the
    // wanted one, so the flip has to come first.
    _isAutoRenewal = !_isAutoRenewal;
    Q_EMIT isAutoRenewalChanged();
    start(cancelrenewal());
}

// Sends the flipped position and settles the switch in three ways: kept on success, put back on a
// definite failure, and read from the order when the outcome is unknown.
QCoro::Task<> AiCommissionDetailsPageController::cancelrenewal()
{
    QPointer<AiCommissionDetailsPageController> self(this);
    // Kept in a local because an order read during the wait may change the member.
    const bool wanted = _isAutoRenewal;
    auto hold = _renewal.tryHold();
    if (!hold)
        co_return;
    const RepoResult<AiBillsEntity> answer = co_await AiRepository::cancelrenewal(_orderId, wanted);
    if (!self)
        co_return;
    // This has to be tested before the plain failure below: putting the switch back would claim
    // the server refused, which is not known here. The hold is not released before the settling
    // read.
    if (!answer && answer.error().unknown()) {
        // It may have been taken (the client said so): the switch takes no tap until the order
        // tells which position holds. A failed read keeps the page and offers the read again.
        _renewalUnsettled = true;
        co_await settleRenewal();
        co_return;
    }
    hold.release();
    // Turning on from off makes wanted true, so a refusal sets false again. When an order read has
    // already moved the switch off, it is left alone, since another flip would make it wrong.
    if (!answer) {
        // The server kept its state: the switch shows it again.
        if (_isAutoRenewal == wanted) {
            _isAutoRenewal = !wanted;
            Q_EMIT isAutoRenewalChanged();
        }
        co_return;
    }
    // The record follows the switch, because sheets and the contract page are handed _orderInfo.
    _orderInfo.autoRenewal = wanted;
    if (wanted)
        CommonSnackBar::showSuccess(lt("auto_invest_enabled"));
}

// Reads the order to learn where the switch stands, without the loading overlay or the error page.
// _renewalReading marks the read as running and _renewalUnsettled remembers a failed one, which
// retryRenewalRead() can repeat.
QCoro::Task<> AiCommissionDetailsPageController::settleRenewal()
{
    QPointer<AiCommissionDetailsPageController> self(this);
    _renewalReading = true;
    Q_EMIT busyChanged();
    const bool read = co_await readOrderInfo(false);
    if (!self)
        co_return;
    _renewalReading = false;
    // Only a successful read settles the switch; after a failed one it stays unsettled.
    _renewalUnsettled = !read;
    Q_EMIT busyChanged();
}

void AiCommissionDetailsPageController::retryRenewalRead()
{
    if (renewalRetry())
        start(settleRenewal());
}

// ---- reinvest and upgrade ----

void AiCommissionDetailsPageController::startReorder()
{
    start(reorder());
}

// Reinvests the order. A failure reads the order again and stays on the page; a success gives a
// notice and leaves the page.
QCoro::Task<> AiCommissionDetailsPageController::reorder()
{
    const std::function<QCoro::Task<RepoResult<>>()> send = [this] { return AiRepository::reorder(_orderId); };
    const bool sent = co_await sendOrderMove(this, _reorder, send, [this] { start(getAiOrderinfo()); });
    if (!sent)
        co_return;
    CommonSnackBar::showSuccess(lt("operation_successful"));
    // The read is started, not awaited, so leaving the page does not wait for it. Its own pointer
    // checks cover the page closing first.
    start(getAiOrderinfo());
    Router::instance().back();
}

// The target lives inside the order record, so the view has to be published again. The next order
// read sets it anew from the product list.
void AiCommissionDetailsPageController::setUpgradeTarget(const AiProductItemEntity& product)
{
    _orderInfo.mAiProductItemEntity = product;
    publishOrderInfo();
}

// Builds a list holding a single move, such as [{"orderId":"77","targetProductId":5}]. The target
// id is taken from its JSON value rather than its text. An empty result means no target is known,
// and upgrade() then sends nothing.
QString AiCommissionDetailsPageController::upgradeBody() const
{
    if (!_orderInfo.mAiProductItemEntity || !_orderInfo.mAiProductItemEntity->id)
        return QString();
    OrderedJson move = OrderedJson::object();
    move["orderId"] = _orderId.toStdString();
    move["targetProductId"] = toOrderedJson(_orderInfo.mAiProductItemEntity->id.json());
    OrderedJson list = OrderedJson::array();
    list.push_back(move);
    return dumpCompactString(list);
}

QCoro::Task<> AiCommissionDetailsPageController::upgrade()
{
    const QString body = upgradeBody();
    // No target product known (the product list failed or lacks it): nothing can be asked for.
    if (body.isEmpty())
        co_return;
    // The body is captured by value, so a change of target during the request cannot alter what
    // was asked for.
    const std::function<QCoro::Task<RepoResult<>>()> send = [body] { return AiRepository::upgrade(body); };
    const bool sent = co_await sendOrderMove(this, _upgrade, send, [this] { start(getAiOrderinfo()); });
    if (!sent)
        co_return;
    start(getAiOrderinfo());
    CommonSnackBar::showSuccess(lt("operation_successful"));
    // Fired only after a successful upgrade, so listeners do not react to a refused one.
    EventBus::eventBus().fire(MessageEvent{229, {}});
}

// ---- sheets ----

void AiCommissionDetailsPageController::openRedeem()
{
    // Product "5" is itself the upgrade target, so its sheet leads to a reinvest where the other
    // one leads to an upgrade.
    start(_orderInfo.productId.text() == QLatin1String("5") ? SwitchConfirmRedeem360() : SwitchConfirmRedeem());
}

void AiCommissionDetailsPageController::openUpgradeNow()
{
    start(upgradeNow());
}

// Shows the redeem sheet and acts on its choice: 1 goes on to the upgrade confirmation, any other
// valid value ends custody, and closing without a choice does nothing.
QCoro::Task<> AiCommissionDetailsPageController::SwitchConfirmRedeem()
{
    QPointer<AiCommissionDetailsPageController> self(this);
    Router& router = Router::instance();
    router.closeBottomSheet();
    // A controller left from an earlier opening would still hold the order of that time, so it is
    // removed before the new factory is put in.
    Get::remove<SwitchConfirmRedeemDialogController>();
    // Made when the sheet first looks it up, from the order as it is then.
    Get::lazyPut<SwitchConfirmRedeemDialogController>([this] { return new SwitchConfirmRedeemDialogController(_orderInfo, this); });
    const RoutePage page{QUrl(ai_strategy::redeemSheetUrl), {}};
    const QVariant choice = co_await router.bottomSheet(page);
    // Removed before the page check, so the controller also goes when the page was closed under
    // the sheet.
    Get::remove<SwitchConfirmRedeemDialogController>();
    if (!self || !choice.isValid())
        co_return;
    // Every valid value but 1 ends custody, without the dialogs of cancelinfo(). A new choice in
    // the sheet needs its own branch here.
    if (choice.toInt() == 1)
        co_await SwitchConfirmBoost();
    else
        co_await cancelHosting();
}

QCoro::Task<> AiCommissionDetailsPageController::SwitchConfirmRedeem360()
{
    QPointer<AiCommissionDetailsPageController> self(this);
    Router& router = Router::instance();
    router.closeBottomSheet();
    // This sheet gets a copy of the order as a map, so a later read does not reach it while it is
    // open.
    const RoutePage page{QUrl(ai_strategy::redeem360SheetUrl), {{"orderInfo", _orderInfo.toJson().toVariantMap()}}};
    const QVariant choice = co_await router.bottomSheet(page);
    if (!self || !choice.isValid())
        co_return;
    // Here 1 means reinvest, and any other valid choice ends custody.
    if (choice.toInt() == 1)
        co_await reorder();
    else
        co_await cancelHosting();
}

QCoro::Task<> AiCommissionDetailsPageController::upgradeNow()
{
    QPointer<AiCommissionDetailsPageController> self(this);
    Router& router = Router::instance();
    router.closeBottomSheet();
    Get::remove<UpgradeNowDialogController>();
    Get::lazyPut<UpgradeNowDialogController>([this] { return new UpgradeNowDialogController(_orderInfo, this); });
    const RoutePage page{QUrl(ai_strategy::upgradeSheetUrl), {}};
    const QVariant choice = co_await router.bottomSheet(page);
    QString planId;
    // The selection lives in the sheet's controller, so it has to be read before the controller is
    // removed below.
    if (const UpgradeNowDialogController* sheet = UpgradeNowDialogController::find())
        if (sheet->selectedProduct())
            planId = sheet->selectedProduct()->id.text();
    Get::remove<UpgradeNowDialogController>();
    if (!self || !choice.isValid() || choice.toInt() != 1)
        co_return;
    // The plan id serves the event alone; the upgrade takes its target from the order record
    // through upgradeBody().
    if (!_orderId.isEmpty() && !planId.isEmpty())
        AnalyticsService::instance().logEvent(QStringLiteral("vevoz_upgrade_plan_click"),
                                              {{QStringLiteral("order_id"), _orderId}, {QStringLiteral("plan_id"), planId}});
    co_await SwitchConfirmBoost();
}

QCoro::Task<> AiCommissionDetailsPageController::SwitchConfirmBoost()
{
    QPointer<AiCommissionDetailsPageController> self(this);
    Router& router = Router::instance();
    router.closeBottomSheet();
    const RoutePage page{QUrl(ai_strategy::boostSheetUrl), {{"orderInfo", _orderInfo.toJson().toVariantMap()}}};
    const QVariant choice = co_await router.bottomSheet(page);
    // Any valid result confirms; only closing the sheet without one cancels the upgrade.
    if (self && choice.isValid())
        co_await upgrade();
}

void AiCommissionDetailsPageController::showTimeZoneSheet()
{
    Router::instance().closeBottomSheet();
    // The factory is put in before the sheet opens, so the sheet can find its controller, and it
    // is removed after closing. Neither lambda uses the page, so this needs no pointer to it.
    Get::lazyPut<TimeZoneSheetController>([] { return new TimeZoneSheetController; });
    start([]() -> QCoro::Task<> {
        const RoutePage page{QUrl(ai_strategy::timeZoneSheetUrl), {}};
        co_await Router::instance().bottomSheet(page);
        Get::remove<TimeZoneSheetController>();
    }());
}

void AiCommissionDetailsPageController::openDateSheet()
{
    // The contract list takes no date range, so the chosen one changes nothing yet.
    start([](DateRange range) -> QCoro::Task<> { (void)co_await SelectDateBottomAiDialog::show(range); }(_contractDateRange));
}

void AiCommissionDetailsPageController::copyText(const QString& text, bool contractCopy)
{
    // Both cases copy the same text; the flag only picks the wording of the notice.
    CommonUtil::copyWithNotice(text, contractCopy ? lt("copied_to_clipboard") : lt("tips_copied_successful"));
}

void AiCommissionDetailsPageController::openContract(int day, int index)
{
    // The footer copy has contracts of its own, so its index is refused like one out of range.
    if (day < 0 || day >= _contractList.size() - 1)
        return;
    const QList<AiContractOrderListOrdersVOList> orders =
        _contractList.at(day).ordersVOList.value_or(QList<AiContractOrderListOrdersVOList>());
    if (index < 0 || index >= orders.size())
        return;
    // Records travel as JSON under the three keys that the contract page reads. It shows these
    // copies, so it needs no request of its own.
    const QVariantMap args{{QStringLiteral("orderItem"), orders.at(index).toJson()},
                           {QStringLiteral("orderInfo"), _orderInfo.toJson()},
                           {QStringLiteral("orderId"), _orderId}};
    Navigation::open(QStringLiteral("/ravu/ai/commissionContractDetails"), args);
}

void AiCommissionDetailsPageController::backToVevoz()
{
    // The mark applies to the next route, so it has to be set before the page is opened.
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("ai_order_detail_go_vevoz_button"),
                                                          QStringLiteral("vevoz_list_view"));
    Navigation::open(QStringLiteral("/ravu/ai/home"));
}

void AiCommissionDetailsPageController::openHelp()
{
    ai_help::openArticle(&H5Path::aiHomeHelpCenterPath);
}

void AiCommissionDetailsPageController::showExplanation(const QString& title, const QString& content)
{
    ai_help::explain(title, content);
}

void AiCommissionDetailsPageController::openPledgeDetails()
{
    const QString route = QStringLiteral("/asset/vevoz/pledge/detail");
    // A pledge page already in the history is returned to instead of being opened a second time;
    // otherwise a new one opens on tab 1.
    if (RouteHistoryManager::instance().containsRoute(route)) {
        Router::instance().popUntil(route);
        // The open pledge page shows its Current Pledge tab, where this order now sits.
        if (VeVozPledgeDetailController* pledge = Get::tryFind<VeVozPledgeDetailController>())
            pledge->switchToTab();
        return;
    }
    Navigation::open(route, QVariantMap{{QStringLiteral("initialTabIndex"), 1}});
}

// ---- what the page shows ----

QVariantList AiCommissionDetailsPageController::yieldDatesVariant() const
{
    QVariantList out;
    for (qint64 d : _yields.days)
        out.append(d);
    return out;
}

static QVariantList toVariant(const QList<double>& list)
{
    QVariantList out;
    for (double d : list)
        out.append(d);
    return out;
}

QVariantList AiCommissionDetailsPageController::orderYieldsVariant() const { return toVariant(_yields.own); }
QVariantList AiCommissionDetailsPageController::btcYieldsVariant() const { return toVariant(_yields.btc); }
QVariantList AiCommissionDetailsPageController::ethYieldsVariant() const { return toVariant(_yields.eth); }

void AiCommissionDetailsPageController::publishOrderInfo()
{
    // The view is built from the record and flags as they stand now, so callers change those
    // first. orderInfoChanged goes out on each call, for readers of the record itself.
    updateProperty(this, _announcedView, view(), &AiCommissionDetailsPageController::viewChanged);
    Q_EMIT orderInfoChanged();
}

// Builds all texts anew from the record, the flags and the currency service, and changes nothing.
// A missing value becomes dashes or an empty text, so the view can also be built before the first
// order arrives.
AiCommissionOrderView AiCommissionDetailsPageController::view() const
{
    const AiOrderInfoEntity& o = _orderInfo;
    const bool fixed = _isFixedTerm;
    const bool coupon = _isTrialCouponOrder || _isFundingCouponOrder;
    const QString currency = o.currency.text().toUpper();
    const CurrencyService* service = Get::tryFind<CurrencyService>();
    // Without the currency service, amounts fall back to 8 decimals.
    const int precision = service ? service->getTokenPrecision(o.currency.text()) : 8;
    const QString dayChip = lt("ai_text_days_1", {o.overPeriod.text()});
    // A fixed term shows days passed of the whole, such as "12/30"; a flexible one has no end and
    // shows the day count alone.
    const QString progress = fixed ? o.overPeriod.text() + u'/' + o.hostingPeriod.text() : dayChip;
    QString tierLine;
    if (!fixed) {
        // A next grade of 0 days shows the current rates, any other value shows the days and rates
        // of the next grade, and an absent one leaves the line empty. The absent case must not
        // fall into the first, so 0 is tested as a number.
        if (o.nextGradeOfDay.isNumber(0))
            tierLine = lt("ai_p2_text39", {ai_figures::convertToPercentage(o.yearReturnRate.text()),
                                          ai_figures::dailyReturnRateDisplay(o)});
        else if (o.nextGradeOfDay)
            tierLine = lt("ai_p2_text13", {o.nextGradeOfDay.text(), ai_figures::convertToPercentage(o.nextGradeOfYearReturnRate.text()),
                                          ai_figures::convertToPercentage(o.nextGradeOfDailyReturnRate.text())});
    }
    // Orders without a coupon also get the second title here, so orderCategory and linkedCoupon
    // mean something only when isCoupon is set; sourceTag is emptied for the others.
    const QString couponName = _isFundingCouponOrder ? lt("ai_funding_coupon_order_title") : lt("finance_bonus_tip_title");
    const QString linked = _isFundingCouponOrder ? lt("choose_coupons_name_funding") : lt("choose_coupons_name_vevoz");
    const QString managed = formatAi(o.currencyQuantity, precision) + u' ' + currency;
    // The face value of a coupon is formatted with scale 0, while managed amounts use the
    // precision of the currency.
    const QString faceValue = formatAi(o.currencyQuantity, 0) + u' ' + currency;
    const QString profit = getTotalProfit();
    const AiAny targetRate = o.mAiProductItemEntity ? o.mAiProductItemEntity->dailyReturnRate : AiAny();
    AiCommissionOrderView v;
    v.productName = o.productName.value_or(QString());
    v.progressChip = progress;
    v.pledging = o.pledging.value_or(false);
    v.isCoupon = coupon;
    v.sourceTag = coupon ? couponName : QString();
    v.custodyDays = o.overPeriod.text() + lt("ai_text_days"); // "12Days": no blank
    v.estApy = ai_figures::expectedYearReturnRate(o);
    v.estDaily = ai_figures::dailyReturnRateDisplay(o);
    v.tierLine = tierLine;
    v.managedAssets = managed;
    v.mintedAmount = fixed ? formatAi(o.quantity, 2) + QStringLiteral(" USDQ") : QString();
    v.totalReturn = profit + QStringLiteral(" USDQ");
    v.injected = formatAi(o.inFundPool, 2) + QStringLiteral(" USDQ");
    v.subsidy = formatAi(o.outFundPool, 2) + QStringLiteral(" USDQ");
    v.actualReturn = formatAi(o.realizedProfit, 2) + QStringLiteral(" USDQ");
    v.sourceId = o.sourceId.value_or(QString());
    v.orderCategory = couponName;
    v.linkedCoupon = faceValue + u' ' + linked;
    v.productKindTag = fixed ? lt("ai_fixed") : lt("ai_flexible");
    v.statusText = o.getEndOrderStatusStr();
    v.inCustody = o.orderStatus.text() == QLatin1String("1");
    v.periodLabel = fixed ? lt("ai_text_hosting_period") : lt("ai_text_hosting_period_1");
    v.periodExplain = fixed ? lt("ai_text_date_1") : lt("ai_text_days_1_2_3");
    v.periodLine1 = fixed ? progress + lt("ai_text_days") : dayChip;
    // A fixed term shows when it expires, a flexible one when it started, both in UTC.
    v.periodLine2 = fixed ? utcTime(o.expirationTime, QStringLiteral("yyyy/MM/dd HH:mm:ss")) + u' ' + lt("ai_text_expired")
        : utcTime(o.createTime, QStringLiteral("yyyy/MM/dd HH:mm:ss")) + u' ' + lt("start");
    v.yieldLabel = fixed ? lt("ai_text_yield_rate_1_2_3_4") : lt("ai_text_yield_rate_1_2_3_4_5");
    v.yieldLine1 = ai_figures::yearReturnRateDisplay(o);
    v.yieldLine2 = fixed ? lt("ai_text_daily_rate") + ai_figures::dailyReturnRateDisplay(o)
        : lt("profit_grade_info", {o.grade.text(), ai_figures::dailyReturnRateDisplay(o)});
    v.managedLabel = coupon ? lt("ai_commission_managed_quantity_coupon_face_value") : lt("managed_assets");
    v.managedValue = coupon ? faceValue : managed;
    v.expectedProfit = u'+' + profit;
    v.expectedProfitUnit = fixed ? QStringLiteral(" (USDQ)") : QStringLiteral(" (USDQ/") + lt("ai_text_daily") + u')';
    v.fiatAmount = getFiatAmountNew();
    v.distributed = u'+' + o.realizedProfit.text();
    v.orderTime = utcTime(o.createTime, QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    v.showCurrentRow = ai_figures::showsCurrentRow(o, fixed);
    v.showRegularRow = ai_figures::showsRegularRow(o);
    v.showUpgrade = ai_figures::shouldShowStrategyUpgrade(o);
    v.hasTarget = o.mAiProductItemEntity.has_value();
    // Without a target both upgrade figures show the placeholder, so hasTarget tells whether they
    // can be used.
    v.upgradeIncrease = o.mAiProductItemEntity ? ai_figures::increaseApy(o.dailyReturnRate, targetRate) : ai_figures::kNone;
    v.upgradeTargetRate = o.mAiProductItemEntity ? ai_figures::targetAnnualRate(targetRate) : ai_figures::kNone;
    return v;
}

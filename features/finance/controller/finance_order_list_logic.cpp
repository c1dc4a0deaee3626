/*
 * Registers the earn order page's controllers at load time and implements them, from the order
 * tiles up to the paged lists. The main controller holds the one shared filter; confirming the
 * filter sheet emits filterChanged, on which the lists connected in onInit reload from page 1.
 * Refresh and load-more share a generation guard, so an answer overtaken by a newer request is
 * dropped before it touches the orders. Taps come in by index, are range-checked and go on with a
 * copy of the order. After a successful reinvestment the finished group's tab is switched and its
 * list reloaded.
 */
#include "features/finance/controller/finance_order_list_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/widgets/common_snack_bar.h"
#include "features/finance/controller/finance_order_shared.h"
#include "features/finance/apis/finance_order_repository.h"
#include "features/finance/controller/finance_list_filter_logic.h"
#include "features/finance/controller/finance_order_detail_logic.h"
#include "features/finance/controller/finance_rows.h"
#include "features/finance/utils/localized_string.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

using LocalizedString::local;
using finance_rows::row;

namespace {

// Looked up on each call instead of being stored, so callers have to handle null while the main
// controller is not registered.
FinanceOrderListMainLogic* mainLogic()
{
    return Get::tryFind<FinanceOrderListMainLogic>();
}

// The initialiser exists for its side effect: building this constant fills the registry during
// static initialisation. The bool only gives the lambda something to assign to.
const bool kFinanceOrderListLogicRegistered = [] {
    PageControllerRegistry::add<FinanceOrderListMainLogic>([] { return new FinanceOrderListMainLogic(); });
    for (FinanceOrderState state : {FinanceOrderState::inProgress, FinanceOrderState::finished}) {
        // The same key goes into the group tag and the list tags below, so each registration stays
        // distinct. The factories capture state and status by value because the loop variables are
        // gone when they run.
        const QString group = FinanceOrderStateEx::groupKey(state);
        // One entry per group and status: the tag alone does not reach the factory.
        PageControllerRegistry::add<FinanceOrderSubListLogic>([state] { return new FinanceOrderSubListLogic(state); },
                                                              QStringLiteral("FinanceOrderSubListLogic_") + group);
        for (FinanceOrderStatus status : FinanceOrderStateEx::statusList(state))
            PageControllerRegistry::add<FinanceOrderListContentLogic>(
                [state, status] { return new FinanceOrderListContentLogic(state, status); },
                QStringLiteral("FinanceOrderListContentLogic_%1_%2").arg(group, FinanceOrderStateEx::statusKey(status)));
    }
    return true;
}();

} // namespace

namespace finance_order_list {

// Each candidate row is built first, then the bonus flag or the status picks which ones are shown
// and in what order. earn and interest are not const because they can get an extra key, subValue
// or tipValue.
QVariantList contentList(const FinanceOrderModel& o)
{
    using S = FinanceOrderStatus;
    const QVariantMap count = row(lt("finance_pledge_count"), o.pledgeAmountFormat());
    const QVariantMap ratio = row(lt("finance_pledge_ratio"), o.pledgeRatioFormat());
    QVariantMap earn = row(lt("finance_earning_amount"), o.earnAmountFormat());
    earn.insert("subValue", o.earnAmountAboutFormat());
    QVariantMap interest = row(lt("finance_interest_time"), o.interestTimeFormat());
    const QVariantMap redeemAt = row(lt("finance_predict_redeem"), o.estimatedRedemptionFormat());
    const QVariantMap repeat = row(local(QStringLiteral("复投数量"), QStringLiteral("finance_reorder_amount")), o.repeatAmountFormat());
    const QVariantMap redeemed = row(local(QStringLiteral("赎回数量"), QStringLiteral("finance_redeem_amount")), o.redeemAmountFormat());
    const QVariantMap automatic = row(lt("finance_repledge_auto"), o.autoReorderFormat());
    // The bonus check comes before the switch, so a bonus order gets these five rows whatever its
    // status. A redeemed bonus order, for example, shows no redeemed amount.
    if (o.isShowBonus())
        return {count, ratio, earn, interest, automatic};
    switch (o.status) {
    case S::all:
        return {};
    case S::beQueuing:
        // Only queuing orders carry this tip. They also leave out the earn row that the later
        // cases have.
        interest.insert("tipValue", local(QStringLiteral("排队中订单的计息时间、到期时间以订单实际质押时间为准。"),
                                          QStringLiteral("finance_queue_time_tip")));
        return {count, ratio, interest, automatic};
    case S::staking:
    case S::pendingRedemption:
        return {count, ratio, earn, redeemAt, interest, automatic};
    case S::repeatedPledge:
        return {count, ratio, earn, repeat, interest, automatic};
    case S::redeemed:
        return {count, ratio, earn, redeemed, interest, automatic};
    }
    // Reached only by a status value outside the listed cases; the switch has no default, so the
    // tile then gets no rows.
    return {};
}

// The keys are read by name in the view, so renaming one here means changing it there too. The
// reorder flag is true for pendingRedemption alone, while bonus is independent of the status.
QVariantMap tile(const FinanceOrderModel& o)
{
    return {{"id", o.id},
            {"statusTitle", FinanceOrderStatusEx::title(o.status)},
            {"statusColor", FinanceOrderStatusEx::color(o.status)},
            {"value", LocalizedString::scaleFormat(o.totalValue, QStringLiteral("usdt"))},
            {"rows", contentList(o)},
            {"bonus", o.isShowBonus()},
            {"bonusTitle", LocalizedString::local(QStringLiteral("体验金"), QStringLiteral("finance_bonus_title"))},
            {"reorder", o.status == FinanceOrderStatus::pendingRedemption},
            {"reorderTitle", LocalizedString::local(QStringLiteral("复投"), QStringLiteral("finance_reorder"))}};
}

} // namespace finance_order_list

// ---- main -----------------------------------------------------------------------------------

void FinanceOrderListMainLogic::setGroupIndex(int index)
{
    // There are two groups, so only 0 and 1 pass; any other index is ignored and the current group
    // stays.
    if (index < 0 || index > 1)
        return;
    updateProperty(this, _groupIndex, index, &FinanceOrderListMainLogic::groupIndexChanged);
}

QStringList FinanceOrderListMainLogic::groupTitles() const
{
    return FinanceOrderStateEx::groupNames();
}

// Emits even when the new filter equals the old one, so confirming an unchanged filter still
// reloads the connected lists. The filter is stored before the signal because the lists read it
// back through query() while handling it.
void FinanceOrderListMainLogic::onUpdateFilter(const QString& coin, const DateRange& range, int productType)
{
    _filter = FinanceOrderFilter{coin, range, productType};
    Q_EMIT filterChanged();
}

void FinanceOrderListMainLogic::showFilter()
{
    AppErrorZone::run(filterSheet());
}

QCoro::Task<> FinanceOrderListMainLogic::filterSheet()
{
    // The sheet can stay open for a long time, so the controller is tracked weakly and checked
    // again before the choice is applied.
    QPointer<FinanceOrderListMainLogic> self(this);
    QVariantMap args;
    // Before the first confirmed filter the sheet opens with empty arguments. Later it gets coin
    // and productType, with dateRange added only when a range was chosen.
    if (_filter) {
        if (_filter->range)
            args.insert("dateRange", QVariantList{_filter->range->startTime, _filter->range->endTime});
        args.insert("coin", _filter->coin.value_or(QString()));
        args.insert("productType", _filter->productType);
    }
    const std::optional<FinanceListFilterResult> choice = co_await FinanceListFilterLogic::pick(args);
    if (self && choice)
        onUpdateFilter(choice->coin, choice->dateRange, choice->productType);
}

// ---- group ----------------------------------------------------------------------------------

void FinanceOrderSubListLogic::setCurrentIndex(int index)
{
    // The limit comes from this group's own status list: with four statuses, 0 to 3 pass and 4 is
    // ignored.
    if (index < 0 || index >= FinanceOrderStateEx::statusList(_state).size())
        return;
    updateProperty(this, _currentIndex, index, &FinanceOrderSubListLogic::currentIndexChanged);
}

// ---- list -----------------------------------------------------------------------------------

FinanceOrderListContentLogic::FinanceOrderListContentLogic(FinanceOrderState state, FinanceOrderStatus status, QObject* parent)
    : FinancePagedListLogic(true, parent), _state(state), _status(status)
{
}

void FinanceOrderListContentLogic::onInit()
{
    BaseController::onInit();
    // Without a main controller at this moment no connection is made, and the list does not follow
    // filter changes. Passing this as the context ends the connection when the list is destroyed.
    if (FinanceOrderListMainLogic* main = mainLogic())
        _filterWatch = connect(main, &FinanceOrderListMainLogic::filterChanged, this, [this] { AppErrorZone::run(onRefresh()); });
}

QVariantList FinanceOrderListContentLogic::orders() const
{
    // Tiles are rebuilt on each read and keep the order of _orders, so a tile's position is also
    // the index that reorder() and openDetail() expect.
    QVariantList out;
    for (const FinanceOrderModel& o : _orders)
        out << finance_order_list::tile(o);
    return out;
}

// Copies the filter values as they are at the time of the call. A request already under way
// therefore keeps its own values when the filter changes.
FinanceOrderListContentLogic::Query FinanceOrderListContentLogic::query() const
{
    Query q;
    const FinanceOrderListMainLogic* main = mainLogic();
    if (main && main->filter()) {
        const FinanceOrderFilter& f = *main->filter();
        q.coin = f.coin.value_or(QString());
        q.start = f.startTime();
        q.end = f.endTime();
        q.productType = f.productType;
    }
    return q;
}

QCoro::Task<> FinanceOrderListContentLogic::onRefresh()
{
    QPointer<FinanceOrderListContentLogic> self(this);
    // From here the reload owns the list: a page asked for before it (another filter's, or a next
    // page of the old list) is dropped.
    const quint64 generation = _reloadGuard.start();
    const Query q = query();
    // Note the argument order: the end time comes before the page number and the start time after
    // it. Both are QString, so the compiler would not notice a swap.
    const auto list = co_await FinanceOrderRepository::fetchOrderList(q.coin, FinanceOrderStateEx::code(_state), q.end, 1,
                                                                      q.start, FinanceOrderStatusEx::listValue(_status),
                                                                      q.productType);
    // self is tested first because _reloadGuard is a member and must not be read once the
    // controller is gone. An outdated generation leaves without touching the list or the refresh
    // state, which belong to the newer reload.
    if (!self || !_reloadGuard.isCurrent(generation))
        co_return;
    _reloadGuard.ended(generation);
    // Paging hears of failures too: a missing list is passed as nullopt, which differs from an
    // empty page with size 0.
    _paging.arrived(1, list ? std::optional<qsizetype>(list->size()) : std::nullopt);
    if (list) {
        // The orders are replaced only on success, so a failed refresh leaves the previous ones on
        // screen.
        _orders = *list;
        Q_EMIT ordersChanged();
        _refresh.refreshCompleted();
        // An empty first page also ends load-more. Otherwise the no-data mark of an earlier, fully
        // read list has to be cleared, or further pages could not be pulled.
        if (list->isEmpty())
            _refresh.loadNoData();
        else
            _refresh.resetNoData();
    } else {
        _refresh.refreshFailed();
        _refresh.resetNoData();
    }
}

QCoro::Task<> FinanceOrderListContentLogic::onLoad()
{
    QPointer<FinanceOrderListContentLogic> self(this);
    // Without a value the guard did not let a next page start, and nothing is requested.
    const std::optional<quint64> next = next_page::start(_reloadGuard, _refresh);
    if (!next)
        co_return;
    const quint64 generation = *next;
    // The page after the last one that came back: a failed pull-up is asked again, not skipped.
    const int page = _paging.pageFor(false);
    const Query q = query();
    const auto list = co_await FinanceOrderRepository::fetchOrderList(q.coin, FinanceOrderStateEx::code(_state), q.end, page,
                                                                      q.start, FinanceOrderStatusEx::listValue(_status),
                                                                      q.productType);
    if (!self || !next_page::landed(_reloadGuard, _refresh, generation))
        co_return;
    // The dereference of list further down relies on arrived() reporting failed whenever it is
    // given nullopt. Keep the failed branch ahead of the append.
    const FinanceLoadState state = _paging.arrived(page, list ? std::optional<qsizetype>(list->size()) : std::nullopt);
    if (state == FinanceLoadState::failed) {
        _refresh.loadFailed();
        co_return;
    }
    _orders.append(*list);
    Q_EMIT ordersChanged();
    if (state == FinanceLoadState::noMoreData)
        _refresh.loadNoData();
    else
        _refresh.loadComplete();
}

// The order is taken by value because reorder() passes an element of _orders, and a refresh during
// the wait can replace that list.
QCoro::Task<> FinanceOrderListContentLogic::onReorder(FinanceOrderModel order)
{
    const bool taken = co_await finance_order_detail::reorder(this, _reorder, order.id, [this] { AppErrorZone::run(onRefresh()); });
    if (taken)
        jumpToReOrderTab();
}

void FinanceOrderListContentLogic::jumpToReOrderTab()
{
    const QString ended = FinanceOrderStateEx::name(FinanceOrderState::finished);
    // The two lookups are independent, so either controller may be absent. The 2 is a zero-based
    // position in the finished group's status list; changing the order of that list means changing
    // this number.
    if (auto* group = Get::tryFind<FinanceOrderSubListLogic>(ended))
        group->setCurrentIndex(2);
    if (auto* list = Get::tryFind<FinanceOrderListContentLogic>(
            FinanceOrderStateEx::listTag(FinanceOrderState::finished, FinanceOrderStatus::repeatedPledge)))
        AppErrorZone::run(list->onRefresh());
}

QCoro::Task<> FinanceOrderListContentLogic::toDetail(FinanceOrderModel order)
{
    QPointer<FinanceOrderListContentLogic> self(this);
    // Once the detail is up, a reinvestment there moves this view to the reinvested orders.
    Timer watch = Timer::singleShot(
        1000,
        [this] {
            // If no detail controller is registered when the timer fires, this visit is simply not
            // watched.
            if (auto* detail = Get::tryFind<FinanceOrderDetailLogic>())
                connect(detail, &FinanceOrderDetailLogic::reorderedChanged, this, [this, detail] {
                    // The signal reports a change in either direction, so the value is checked and
                    // only true switches the tab.
                    if (detail->reordered())
                        jumpToReOrderTab();
                });
        },
        this);
    co_await Router::instance().toNamed(QStringLiteral("/finance/orderDetail"), toQJsonValue(order.toJson()).toObject().toVariantMap());
    // The order may have changed while its detail was open, so the list is read again from page 1
    // once the route call finishes.
    if (self)
        co_await onRefresh();
}

void FinanceOrderListContentLogic::reorder(int index)
{
    // The index comes from the view and may be stale after a reload; one outside the current
    // orders is ignored.
    if (index >= 0 && index < _orders.size())
        AppErrorZone::run(onReorder(_orders.at(index)));
}

void FinanceOrderListContentLogic::openDetail(int index)
{
    if (index >= 0 && index < _orders.size())
        AppErrorZone::run(toDetail(_orders.at(index)));
}

void FinanceOrderListContentLogic::showTip(const QString& title, const QString& text)
{
    showFinanceTip(title, text, true);
}

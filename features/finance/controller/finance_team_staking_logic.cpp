/*
 * Drives the staking pages of a team: one member's current and past orders, the staking users in
 * three tabs, and the team's orders split by group and status. The paged lists share one pattern:
 * startRequest gives a generation, the repository is awaited, a stale answer is dropped, and the
 * rows and footer are settled from what came back. Lists and pages find each other through
 * Get::tryFind, which may yield nothing. The order filter and the two section flags are static, so
 * they outlast any single controller, and the order lists read the filter at the moment they ask
 * for a page.
 */
#include "features/finance/controller/finance_team_staking_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/utils/navigation.h"
#include "features/finance/apis/finance_team_repository.h"
#include "features/finance/controller/finance_list_filter_logic.h"
#include "features/finance/controller/finance_paging.h"
#include "features/finance/controller/finance_team_views.h"
#include "features/finance/utils/localized_string.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

// Static, so the next member's page opens with its sections as the last one left them; both start
// open.
bool FinanceUserPledgeLogic::s_currentExpanded = true;
bool FinanceUserPledgeLogic::s_historyExpanded = true;

namespace {

using FinanceOrderStateEx::groupKey;

const bool kFinanceTeamStakingLogicRegistered = [] {
    PageControllerRegistry::add<FinanceUserPledgeLogic>([] { return new FinanceUserPledgeLogic(); });
    PageControllerRegistry::add<FinanceMyTeamStakingDetailLogic>([] { return new FinanceMyTeamStakingDetailLogic(); });
    // One factory per tab type, registered under names such as "FinanceMyTeamStakingListLogic_2".
    // The type is captured by value because the factory runs after this loop has ended.
    for (int type : {1, 2, 3})
        PageControllerRegistry::add<FinanceMyTeamStakingListLogic>([type] { return new FinanceMyTeamStakingListLogic(type); },
                                                                   QStringLiteral("FinanceMyTeamStakingListLogic_%1").arg(type));
    PageControllerRegistry::add<FinanceTeamStakingDetailLogic>([] { return new FinanceTeamStakingDetailLogic(); });
    for (FinanceOrderState state : {FinanceOrderState::inProgress, FinanceOrderState::finished}) {
        PageControllerRegistry::add<FinanceTeamStakingItemLogic>([state] { return new FinanceTeamStakingItemLogic(state); },
                                                                 QStringLiteral("FinanceTeamStakingItemLogic_") + groupKey(state));
        // One list for each status a group offers. The two-argument arg() fills both places in a
        // single pass, so text inserted for the group is not scanned again for place markers.
        for (FinanceOrderStatus status : FinanceOrderStateEx::statusList(state))
            PageControllerRegistry::add<FinanceTeamStakingContentLogic>(
                [state, status] { return new FinanceTeamStakingContentLogic(state, status); },
                QStringLiteral("FinanceTeamStakingContentLogic_%1_%2").arg(groupKey(state), FinanceOrderStateEx::statusKey(status)));
    }
    return true;
}();

QVariantList rows(const std::optional<QList<FinanceTeamStakingContentModel>>& orders)
{
    QVariantList out;
    // value_or returns a temporary list that the loop keeps alive to its end; an unset list gives
    // no rows.
    for (const auto& o : orders.value_or(QList<FinanceTeamStakingContentModel>()))
        out << finance_team::pledgeOrderRow(o);
    return out;
}

// The pointer to member lets the current and history totals share one path. Before any record has
// arrived the value is a plain "0".
QString sectionValue(const std::optional<FinanceTeamStakingUserInfoModel>& info,
                     std::optional<Decimal> FinanceTeamStakingUserInfoModel::*field)
{
    if (!info)
        return QStringLiteral("0");
    return finance_team::amount((*info).*field, QStringLiteral("USDT"), QStringLiteral("0"));
}

} // namespace

void showFinanceTeamStakingOrder(const FinanceTeamStakingContentModel& order)
{
    const RoutePage page{
        QUrl(QStringLiteral("qrc:/App/features/finance/widgets/finance_my_team/FinanceTeamStakingOrderDialog.qml")),
        {{QStringLiteral("order"), finance_team::orderSheet(order)}}};
    // The page is passed as a parameter, which copies it into the coroutine frame. A capture would
    // live in the temporary lambda and be gone by the time the suspended coroutine resumes.
    AppErrorZone::run([](RoutePage page) -> QCoro::Task<> { co_await Router::instance().bottomSheet(page); }(page));
}

// ---- member staking detail ------------------------------------------------------------------

void FinanceUserPledgeLogic::onInit()
{
    BaseController::onInit();
    // Must come before the request, which takes the uid from the _user set here.
    readArguments(Router::instance().arguments());
    AppErrorZone::run(requestCurrentstakingInfo());
}

void FinanceUserPledgeLogic::readArguments(const QVariant& arguments)
{
    // openDetail puts the member under the same "user" key as a map made from its JSON. A missing
    // or different argument turns into an empty map, so fromJson gets an empty object.
    const QVariant user = arguments.toMap().value(QStringLiteral("user"));
    _user = FinanceTeamSearchMemberModel::fromJson(QJsonObject::fromVariantMap(user.toMap()));
    Q_EMIT userChanged();
}

FinanceTeamMemberHead FinanceUserPledgeLogic::userHead() const
{
    // A member with uid 1024 shows "UID: 1024"; an unset uid shows 0 and an unset nickname an
    // empty text.
    return {_user.nickname.value_or(QString()), finance_team::optionalLevel(_user.levelInt),
            QStringLiteral("UID: ") + QString::number(_user.uid.value_or(0))};
}

QString FinanceUserPledgeLogic::currentValue() const
{
    return sectionValue(_info, &FinanceTeamStakingUserInfoModel::currentStakingValue);
}

QString FinanceUserPledgeLogic::historyValue() const
{
    return sectionValue(_info, &FinanceTeamStakingUserInfoModel::historyStakingValue);
}

QVariantList FinanceUserPledgeLogic::currentOrders() const
{
    return _info ? rows(_info->currentOrders) : QVariantList();
}

QVariantList FinanceUserPledgeLogic::historyOrders() const
{
    return _info ? rows(_info->historyOrders) : QVariantList();
}

void FinanceUserPledgeLogic::setCurrentExpanded(bool v)
{
    updateProperty(this, s_currentExpanded, v, &FinanceUserPledgeLogic::expandedChanged);
}

void FinanceUserPledgeLogic::setHistoryExpanded(bool v)
{
    updateProperty(this, s_historyExpanded, v, &FinanceUserPledgeLogic::expandedChanged);
}

QCoro::Task<> FinanceUserPledgeLogic::requestCurrentstakingInfo()
{
    QPointer<FinanceUserPledgeLogic> self(this);
    const auto info = co_await FinanceTeamRepository::teamStakingUserInfo(_user.uid.value_or(0));
    // On failure the earlier info stays and no signal is sent, so a first request that fails
    // leaves zero values and empty lists.
    if (!self || !info)
        co_return;
    _info = info;
    Q_EMIT stakingUserInfoChanged();
}

void FinanceUserPledgeLogic::openOrder(int section, int index)
{
    if (!_info)
        return;
    // Section 0 means the current orders and any other number the history. The index counts in the
    // same order as the rows the views get from currentOrders and historyOrders.
    const auto& orders = section == 0 ? _info->currentOrders : _info->historyOrders;
    if (!orders || index < 0 || index >= orders->size())
        return;
    showFinanceTeamStakingOrder(orders->at(index));
}

// ---- staking users --------------------------------------------------------------------------

void FinanceMyTeamStakingDetailLogic::onInit()
{
    BaseController::onInit();
    // The route's argument is the member's uid; anything else reads as 0, which the server refuses.
    const QVariant args = Router::instance().arguments();
    bool ok = false;
    const qint64 uid = args.toLongLong(&ok);
    _uid = ok ? uid : 0;
}

void FinanceMyTeamStakingDetailLogic::setTabIndex(int index)
{
    if (index < 0 || index > 2)
        return;
    updateProperty(this, _tabIndex, index, &FinanceMyTeamStakingDetailLogic::tabIndexChanged);
}

// Called by the list tabs after each good answer. The signal makes the views read the tab titles
// again, so the counts follow whichever tab answered last.
void FinanceMyTeamStakingDetailLogic::teamStakingInfo(const FinanceTeamStakingInfoModel& info)
{
    _stakingInfo = info;
    Q_EMIT stakingInfoChanged();
}

FinanceMyTeamStakingListLogic::FinanceMyTeamStakingListLogic(int type, QObject* parent)
    : FinanceTeamPagedListLogic(true, parent), _type(type)
{
}

void FinanceMyTeamStakingListLogic::onInit()
{
    BaseController::onInit();
    // The uid is copied once, so the detail page has to exist and have read its argument by now;
    // otherwise it stays 0.
    if (auto* page = Get::tryFind<FinanceMyTeamStakingDetailLogic>())
        _uid = page->uid();
    // The delayed first load is skipped if rows have arrived or a refresh is already running. When
    // requestRefresh returns false, the list calls onRefresh itself so that it still loads.
    _start = Timer::singleShot(200, [this] {
        if (_members.isEmpty() && !_refresh.isRefreshing() && !_refresh.requestRefresh())
            AppErrorZone::run(onRefresh());
    }, this);
}

QVariantList FinanceMyTeamStakingListLogic::members() const
{
    QVariantList out;
    for (const auto& m : _members)
        out << finance_team::stakingUser(m, _type);
    return out;
}

QCoro::Task<> FinanceMyTeamStakingListLogic::requestTeamStakingInfo(int page)
{
    QPointer<FinanceMyTeamStakingListLogic> self(this);
    // No generation means that this page may not be asked for now, and nothing has been changed
    // yet.
    const std::optional<quint64> generation = startRequest(page);
    if (!generation)
        co_return;
    const auto answer = co_await FinanceTeamRepository::teamStakingInfo(page, _type, _uid);
    // self is tested first because isNewest reads members. An answer overtaken by a newer request
    // leaves the rows, the page and the footer alone.
    if (!self || !isNewest(*generation, page))
        co_return;
    _stakingInfo = answer;
    // Comes before the failure check, so the pull-down indicator ends for a failed first page too.
    if (page == 1)
        _refresh.refreshCompleted();
    if (!answer) {
        // The rows stay, the load is marked failed (a first page too), and the next pull-up asks
        // for the same page again.
        _refresh.loadFailed();
        co_return;
    }
    // Moves on only after success: if page 3 fails, _page stays at 2 and page 3 is the next one
    // asked for.
    _page = page;
    const auto records = answer->records.value_or(QList<FinanceTeamSearchMemberModel>());
    finance_paging::land(_members, page, records);
    Q_EMIT membersChanged();
    // Hands the whole answer to the page for its tab titles; with no such page present the list
    // works on without it.
    if (auto* detail = Get::tryFind<FinanceMyTeamStakingDetailLogic>())
        detail->teamStakingInfo(*answer);
    finance_paging::settleFooter(_refresh, page, *answer, records);
}

void FinanceMyTeamStakingListLogic::openDetail(int index)
{
    // Rows of type 3 have no detail page to open, so a tap on them is ignored like an index out of
    // range.
    if (index < 0 || index >= _members.size() || _type == 3)
        return;
    // The member travels as a plain variant map, which readArguments turns back into a model with
    // fromJson.
    const QVariantMap args{{QStringLiteral("user"), toQJsonValue(_members.at(index).toJson()).toObject().toVariantMap()}};
    Navigation::open(QStringLiteral("/finance/myteam/personalPledgeDetail"), args);
}

// ---- team orders ----------------------------------------------------------------------------

FinanceTeamStakingFilter& FinanceTeamStakingFilter::shared()
{
    // Created on the first call and kept until the program ends, so references to it stay valid
    // across an await.
    static FinanceTeamStakingFilter filter;
    return filter;
}

void FinanceTeamStakingFilter::reset()
{
    filterDateRange = lastSevenDays();
    filterCoin = QString();
    filterProductType = 0;
}

DateRange FinanceTeamStakingFilter::dateRange() const
{
    // Without a stored range the last seven days are worked out on each call and not saved.
    return filterDateRange ? *filterDateRange : lastSevenDays();
}

void FinanceTeamStakingDetailLogic::onInit()
{
    BaseController::onInit();
    // Once per opening of the route, not per build: a theme or language switch keeps the filter.
    FinanceTeamStakingFilter::shared().reset();
}

void FinanceTeamStakingDetailLogic::setTabIndex(int index)
{
    if (index < 0 || index > 1)
        return;
    updateProperty(this, _tabIndex, index, &FinanceTeamStakingDetailLogic::tabIndexChanged);
}

QStringList FinanceTeamStakingDetailLogic::stateTitles() const
{
    return FinanceOrderStateEx::groupNames();
}

void FinanceTeamStakingDetailLogic::showFilter()
{
    AppErrorZone::run(filterSheet());
}

QCoro::Task<> FinanceTeamStakingDetailLogic::filterSheet()
{
    QPointer<FinanceTeamStakingDetailLogic> self(this);
    // Holding this reference over the await is fine because the filter is a static object. The
    // sheet works on copies, so the filter changes only through applyFilter.
    const FinanceTeamStakingFilter& f = FinanceTeamStakingFilter::shared();
    const DateRange range = f.dateRange();
    const QVariantMap args{{"dateRange", QVariantList{range.startTime, range.endTime}},
                           {"coin", f.coin()},
                           {"productType", f.productType()}};
    const std::optional<FinanceListFilterResult> choice = co_await FinanceListFilterLogic::pick(args);
    if (self && choice)
        applyFilter(choice->dateRange, choice->coin, choice->productType);
}

void FinanceTeamStakingDetailLogic::applyFilter(const DateRange& range, const QString& coin, int productType)
{
    // The filter is written before any list is refreshed, because requestListData reads it when it
    // starts. Lists that do not exist yet need no call: they pick up the new values on their first
    // load.
    FinanceTeamStakingFilter& f = FinanceTeamStakingFilter::shared();
    f.filterCoin = coin;
    f.filterDateRange = range;
    f.filterProductType = productType;
    for (FinanceOrderState state : {FinanceOrderState::inProgress, FinanceOrderState::finished})
        for (FinanceOrderStatus status : FinanceOrderStateEx::statusList(state))
            if (auto* list = Get::tryFind<FinanceTeamStakingContentLogic>(FinanceOrderStateEx::listTag(state, status))) {
                // A refresh still under way asked with the old filter: a new one supersedes it.
                if (list->refreshController()->isRefreshing() || !list->refreshController()->requestRefresh())
                    list->refresh();
            }
}

void FinanceTeamStakingItemLogic::setSelectedIndex(int index)
{
    // The valid range depends on the group, as each state has its own number of statuses.
    if (index < 0 || index >= FinanceOrderStateEx::statusList(_state).size())
        return;
    updateProperty(this, _selectedIndex, index, &FinanceTeamStakingItemLogic::selectedIndexChanged);
}

FinanceTeamStakingContentLogic::FinanceTeamStakingContentLogic(FinanceOrderState state, FinanceOrderStatus status,
                                                               QObject* parent)
    : FinanceTeamPagedListLogic(false, parent), _state(state), _status(status)
{
}

void FinanceTeamStakingContentLogic::onInit()
{
    BaseController::onInit();
    // After 200 ms the list starts its first load unless a refresh, for example one from
    // applyFilter, is already running. Unlike the staking users, it does not look at whether rows
    // are present.
    _start = Timer::singleShot(200, [this] {
        if (!_refresh.isRefreshing() && !_refresh.requestRefresh())
            AppErrorZone::run(onRefresh());
    }, this);
}

QVariantList FinanceTeamStakingContentLogic::orders() const
{
    QVariantList out;
    for (const auto& o : _orders)
        out << finance_team::orderCard(o);
    return out;
}

QCoro::Task<> FinanceTeamStakingContentLogic::requestListData(int page)
{
    QPointer<FinanceTeamStakingContentLogic> self(this);
    const std::optional<quint64> generation = startRequest(page);
    if (!generation)
        co_return;
    const FinanceTeamStakingFilter& f = FinanceTeamStakingFilter::shared();
    // Read for every page, not only the first, so a load-more uses the filter as it is now. The
    // end date goes to the repository ahead of the start date.
    const DateRange range = f.dateRange();
    const auto answer = co_await FinanceTeamRepository::searchTeamStakingOrders(
        f.coin(), FinanceOrderStateEx::code(_state), long2dateYmd(range.endTime), page, f.productType(),
        long2dateYmd(range.startTime), finance_team::statusParameter(_status));
    if (!self || !isNewest(*generation, page))
        co_return;
    if (!answer) {
        // A failed first page empties the list, so that orders fetched under an earlier filter do
        // not stand under the new one. Both the header and the footer are told of the failure.
        if (page == 1) {
            _orders.clear();
            Q_EMIT ordersChanged();
            _refresh.refreshFailed();
            _refresh.loadFailed();
        } else {
            // The orders already shown stay; only the footer tells of the failure.
            _refresh.loadFailed();
        }
        co_return;
    }
    // Set only after a good answer, so a failed page does not count as loaded.
    _page = page;
    _pageData = answer;
    if (page == 1)
        _refresh.refreshCompleted();
    const auto records = answer->records.value_or(QList<FinanceTeamStakingContentModel>());
    // Page 1 replaces the rows and later pages add to them; ordersChanged follows so that views
    // read the finished list.
    finance_paging::land(_orders, page, records);
    Q_EMIT ordersChanged();
    finance_paging::settleFooter(_refresh, page, *answer, records);
}

void FinanceTeamStakingContentLogic::openOrder(int index)
{
    // The rows may have changed since the view drew them, so an index outside the present list is
    // ignored.
    if (index >= 0 && index < _orders.size())
        showFinanceTeamStakingOrder(_orders.at(index));
}

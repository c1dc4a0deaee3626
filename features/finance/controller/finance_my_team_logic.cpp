/*
 * Loads team figures and member pages from FinanceTeamRepository, keeps the last good answers, and
 * announces changes through the signals its properties name. The home page and its members tab
 * each ask for their own overview and yesterday's figures, so refreshing one leaves the other as
 * it was. On the list page one parent controller holds the search text and pushes it to the tab
 * controllers it finds by tag, while each tab hands its answers back for the titles. A remark
 * saved in the sheet returns as the sheet's result and is laid over the member's card. Request
 * coroutines that touch a controller after an await watch it with a QPointer, since the page can
 * close meanwhile.
 */
#include "features/finance/controller/finance_my_team_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/theme/screen_util.h"
#include "common/utils/navigation.h"
#include "features/finance/apis/finance_team_repository.h"
#include "features/finance/controller/finance_order_shared.h"
#include "features/finance/controller/finance_paging.h"
#include "features/finance/controller/finance_team_views.h"
#include "features/finance/utils/localized_string.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

// Initialising this constant runs the registrations during static initialisation, so no explicit
// setup call is needed.
const bool kFinanceMyTeamLogicRegistered = [] {
    PageControllerRegistry::add<FinanceMyTeamLogic>([] { return new FinanceMyTeamLogic(); });
    PageControllerRegistry::add<FinanceMyTeamMemberLogic>([] { return new FinanceMyTeamMemberLogic(); });
    PageControllerRegistry::add<FinanceMyTeamListLogic>([] { return new FinanceMyTeamListLogic(); });
    // One entry per type: the tag alone does not reach the factory.
    for (int type : FinanceMyTeamListLogic::tabTypes)
        PageControllerRegistry::add<FinanceMyTeamMemberListLogic>(
            [type] { return new FinanceMyTeamMemberListLogic(type); },
            QStringLiteral("FinanceMyTeamMemberListLogic_%1").arg(type));
    return true;
}();

void openList()
{
    Navigation::open(QStringLiteral("/finance/myteam/list"));
}

// The map is taken by value so that the coroutine owns it; file is only a pointer, which the
// callers here satisfy with string literals.
QCoro::Task<> sheet(const char* file, QVariantMap properties)
{
    const RoutePage page{QUrl(QStringLiteral("qrc:/App/features/finance/widgets/finance_my_team/") + QLatin1String(file)),
                         std::move(properties)};
    co_await Router::instance().bottomSheet(page);
}

// Tests for the exact type, so an invalid variant or a plain map counts as no record and value()
// is not asked to make up a default one.
bool isLevelRecord(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<FinanceTeamLevelModel>();
}

} // namespace

// ---- team home ------------------------------------------------------------------------------

void FinanceMyTeamLogic::onInit()
{
    BaseController::onInit();
    refresh();
}

void FinanceMyTeamLogic::refresh()
{
    // Side by side; each keeps what it had when its request fails.
    AppErrorZone::run(requestTeamOverview());
    AppErrorZone::run(requestTeamLevel());
    AppErrorZone::run(requestYesterdayStatistic());
}

void FinanceMyTeamLogic::started()
{
    // Only the step from 0 to 1 is signalled. With three requests under way _pending climbs to 3
    // and back to 0, which gives two signals rather than six. The count changes before the signal,
    // so a listener already reads the new loading().
    if (_pending++ == 0)
        Q_EMIT loadingChanged();
}

void FinanceMyTeamLogic::finished()
{
    if (--_pending == 0)
        Q_EMIT loadingChanged();
}

void FinanceMyTeamLogic::setTabIndex(int index)
{
    // Two tabs, matching the two entries of getTabs(); any other index is ignored.
    if (index < 0 || index > 1)
        return;
    updateProperty(this, _tabIndex, index, &FinanceMyTeamLogic::tabIndexChanged);
}

QStringList FinanceMyTeamLogic::getTabs() const
{
    return {lt("finance_team_member"), lt("finance_order_data")};
}

void FinanceMyTeamLogic::onScroll(double offset)
{
    const double opacity = finance_team::toolbarOpacity(offset, ScreenUtil::instance().scaleHeight());
    // qFuzzyCompare is relative and hardly ever matches when one side is 0, so both sides are
    // shifted by 1. Opacities 0 and 1e-13 then compare as 1 and 1.0000000000001, which counts as
    // equal and saves a signal.
    if (qFuzzyCompare(opacity + 1.0, _toolbarOpacity + 1.0))
        return;
    _toolbarOpacity = opacity;
    Q_EMIT toolbarOpacityChanged();
}

FinanceTeamHeader FinanceMyTeamLogic::header() const
{
    return finance_team::header(_teamLevel);
}

// Rows built before yesterday's figures arrive come from an empty _yesterday. Having them present
// also marks them for rebuilding, since requestYesterdayStatistic() recomputes only rows that
// already exist. A second call with both sets present returns without a signal.
void FinanceMyTeamLogic::initStatisticsData()
{
    if (_orderStatistics && _expiredOrderStatistics)
        return;
    if (!_orderStatistics)
        _orderStatistics = finance_team::orderRows(_yesterday);
    if (!_expiredOrderStatistics)
        _expiredOrderStatistics = finance_team::expiredOrderRows(_yesterday);
    Q_EMIT orderStatisticsChanged();
}

QString FinanceMyTeamLogic::activeOrders() const
{
    // No overview yet and an overview without a count both read as 0.
    const qint64 n = _teamOverview ? _teamOverview->processOrderCount.value_or(0) : 0;
    return LtRuntime::messageByKey(QStringLiteral("finance_ongoing_orders_in_total"), {QString::number(n)});
}

QString FinanceMyTeamLogic::stakingEarnings() const
{
    // The placeholder "0" goes through the same formatter as a real amount, so both are shown in
    // the same form.
    return LocalizedString::scaleFormat(_teamOverview ? _teamOverview->processOrderValue.toPlainString() : QStringLiteral("0"),
                                        QStringLiteral("usdt"));
}

template <class T>
QCoro::Task<bool> FinanceMyTeamLogic::requestFigure(QCoro::Task<std::optional<T>> (*request)(),
                                                    std::optional<T> FinanceMyTeamLogic::*field,
                                                    void (FinanceMyTeamLogic::*changed)())
{
    // The guard is taken before the await and checked after it, because the page may be destroyed
    // while the request runs; from then on no member may be touched, not even _pending.
    QPointer<FinanceMyTeamLogic> self(this);
    started();
    const std::optional<T> answer = co_await request();
    if (!self)
        co_return false;
    // Counted down before the answer is looked at, so a failed request ends the loading state too.
    finished();
    if (!answer)
        co_return false;
    // Stored before the signal, as listeners read the getter from inside it.
    this->*field = answer;
    Q_EMIT (this->*changed)();
    co_return true;
}

QCoro::Task<> FinanceMyTeamLogic::requestTeamOverview()
{
    co_await requestFigure(&FinanceTeamRepository::getTeamOverview, &FinanceMyTeamLogic::_teamOverview,
                           &FinanceMyTeamLogic::teamOverviewChanged);
}

QCoro::Task<> FinanceMyTeamLogic::requestTeamLevel()
{
    co_await requestFigure(&FinanceTeamRepository::getTeamLevel, &FinanceMyTeamLogic::_teamLevel, &FinanceMyTeamLogic::teamLevelChanged);
}

QCoro::Task<> FinanceMyTeamLogic::requestYesterdayStatistic()
{
    // Awaited into a name: g++ 12 resumes a freed frame when this await stands in the if's condition.
    const bool kept = co_await requestFigure(&FinanceTeamRepository::getTeamYesterdayStatistic, &FinanceMyTeamLogic::_yesterday,
                                             &FinanceMyTeamLogic::yesterdayStatisticChanged);
    // After a failure the rows still match the figures kept in _yesterday, so there is nothing to
    // rebuild.
    if (!kept)
        co_return;
    // The rows follow the latest figures whether or not the tab was ever shown.
    if (_orderStatistics)
        _orderStatistics = finance_team::orderRows(_yesterday);
    if (_expiredOrderStatistics)
        _expiredOrderStatistics = finance_team::expiredOrderRows(_yesterday);
    Q_EMIT orderStatisticsChanged();
}

QString FinanceTeamLevelBadge::icon(const QVariant& level, const QVariant& levelModel)
{
    // An explicit level wins over the record, and 0 counts as given: level 3 beside a record of
    // level 5 shows the icon for 3. An invalid or null variant falls through to the record.
    if (level.isValid() && !level.isNull())
        return finance_team::levelIcon(level.toLongLong());
    if (isLevelRecord(levelModel))
        return finance_team::levelIcon(levelModel.value<FinanceTeamLevelModel>().level.value_or(0));
    return finance_team::levelIcon(0);
}

void FinanceTeamLevelBadge::showLevelSheet(const QVariant& levelModel)
{
    if (!isLevelRecord(levelModel))
        return;
    const FinanceTeamLevelModel record = levelModel.value<FinanceTeamLevelModel>();
    AppErrorZone::run(sheet("FinanceVipGradleDialog.qml", {{"sheet", finance_team::levelSheet(record)}}));
}

void FinanceMyTeamLogic::showMemberTips()
{
    // The text comes from the level record, so before that has arrived the call does nothing.
    if (!_teamLevel)
        return;
    showFinanceTip({}, _teamLevel->teamMemberTips());
}

void FinanceMyTeamLogic::showYesterdayTips()
{
    showFinanceTip(lt("finance_yesterday_data"), lt("finance_yesterday_data_tips_v2"));
}

void FinanceMyTeamLogic::openMemberList()
{
    openList();
}

void FinanceMyTeamLogic::openTeamOrders()
{
    Navigation::open(QStringLiteral("/finance/team/staking/list"));
}

// ---- members tab ----------------------------------------------------------------------------

void FinanceMyTeamMemberLogic::onInit()
{
    BaseController::onInit();
    refresh();
}

// The two requests run independently, each with its own signal, so one can fail while the other
// still updates its part of the tab.
void FinanceMyTeamMemberLogic::refresh()
{
    AppErrorZone::run(requestTeamOverview());
    AppErrorZone::run(requestYesterdayStatistic());
}

QStringList FinanceMyTeamMemberLogic::yesterdayCounts() const
{
    // One reader serves all three counts through a pointer to member, and gives "0" while there
    // are no figures at all.
    const auto text = [this](std::optional<Decimal> FinanceTeamYesterdayStatisticModel::*field) {
        return _yesterday ? FinanceTeamJson::plain((*_yesterday).*field, QStringLiteral("0")) : QStringLiteral("0");
    };
    // The entries carry no labels, so their order is part of the contract with whoever reads the
    // list.
    return {text(&FinanceTeamYesterdayStatisticModel::userCount), text(&FinanceTeamYesterdayStatisticModel::earnUserCount),
            text(&FinanceTeamYesterdayStatisticModel::stakingUserCount)};
}

QString FinanceMyTeamMemberLogic::totalPeople() const
{
    const qint64 n = _teamOverview ? _teamOverview->userCount.value_or(0) : 0;
    return LtRuntime::messageByKey(QStringLiteral("finance_total_people_num"), {QString::number(n)});
}

QCoro::Task<> FinanceMyTeamMemberLogic::requestTeamOverview()
{
    QPointer<FinanceMyTeamMemberLogic> self(this);
    const auto overview = co_await FinanceTeamRepository::getTeamOverview();
    // Past this line the controller is known to be alive and the answer present; a failed request
    // leaves the earlier overview on show.
    if (!self || !overview)
        co_return;
    _teamOverview = overview;
    Q_EMIT statisticsChanged();
}

QCoro::Task<> FinanceMyTeamMemberLogic::requestYesterdayStatistic()
{
    QPointer<FinanceMyTeamMemberLogic> self(this);
    const auto yesterday = co_await FinanceTeamRepository::getTeamYesterdayStatistic();
    if (!self || !yesterday)
        co_return;
    _yesterday = yesterday;
    Q_EMIT yesterdayStatisticChanged();
}

void FinanceMyTeamMemberLogic::showUserTips()
{
    AppErrorZone::run(sheet("FinanceTeamUserTipDialog.qml", {}));
}

// ---- member list ----------------------------------------------------------------------------

void FinanceMyTeamListLogic::setTabIndex(int index)
{
    if (index < 0 || index > 2)
        return;
    // Choosing the tab already shown stops here and starts no timer.
    if (!updateProperty(this, _tabIndex, index, &FinanceMyTeamListLogic::tabIndexChanged))
        return;
    // A tab shown for the first time after a search gets the search once it exists.
    _tabTimer = Timer::singleShot(100, [this] { searchOnSubmitted(_searchText); }, this);
}

void FinanceMyTeamListLogic::searchOnSubmitted(const QString& text)
{
    // When the tab timer calls this, text refers to _searchText itself, so nothing changes here
    // and only the loop below has an effect.
    updateProperty(this, _searchText, text, &FinanceMyTeamListLogic::searchTextChanged);
    for (int type : tabTypes)
        if (auto* tab = Get::tryFind<FinanceMyTeamMemberListLogic>(QString::number(type)))
            tab->setSearchText(text);
}

void FinanceMyTeamListLogic::setSearchModel(const FinanceTeamSearchModel& model)
{
    _searchModel = model;
    Q_EMIT searchModelChanged();
}

FinanceMyTeamMemberListLogic::FinanceMyTeamMemberListLogic(int type, QObject* parent)
    : FinanceTeamPagedListLogic(false, parent), _type(type)
{
}

void FinanceMyTeamMemberListLogic::onInit()
{
    BaseController::onInit();
    // Assigned directly rather than through setSearchText(), which would start a refresh of its
    // own beside the delayed one below.
    if (auto* page = Get::tryFind<FinanceMyTeamListLogic>())
        _searchText = page->searchText();
    _start = Timer::singleShot(100, [this] {
        // If the refresh control does not take the request, the load is run directly, so the first
        // page is asked for either way.
        if (!_refresh.requestRefresh())
            AppErrorZone::run(onRefresh());
    }, this);
}

QVariantList FinanceMyTeamMemberListLogic::members() const
{
    QVariantList out;
    for (const auto& m : _members)
        out << finance_team::memberCard(m, m.uid ? _remarks.value(*m.uid) : QString());
    return out;
}

void FinanceMyTeamMemberListLogic::setSearchText(const QString& text)
{
    if (text == _searchText)
        return;
    // Must be stored before the refresh starts, because requestMemberList() reads the search text
    // from the member.
    _searchText = text;
    if (!_refresh.requestRefresh())
        AppErrorZone::run(onRefresh());
}

QCoro::Task<> FinanceMyTeamMemberListLogic::requestMemberList(int page)
{
    QPointer<FinanceMyTeamMemberListLogic> self(this);
    // An empty result means this page must not be asked for now. Otherwise the number identifies
    // the request, so that after the await an answer overtaken by a newer one, such as that of an
    // earlier search text, is dropped.
    const std::optional<quint64> generation = startRequest(page);
    if (!generation)
        co_return;
    const auto answer = co_await FinanceTeamRepository::searchTeamMember(_searchText, page, _type);
    if (!self || !isNewest(*generation, page))
        co_return;
    if (!answer) {
        // Rows and counts stay; the page counter stays on the last page that came back.
        _refresh.refreshFailed();
        // The same method serves reloads and next pages, so both the refresh and the load
        // indicator are told of the failure.
        _refresh.loadFailed();
        co_return;
    }
    _page = page;
    // The list page may not exist, so the tab also keeps its own copy of the answer for its
    // header.
    if (auto* list = Get::tryFind<FinanceMyTeamListLogic>())
        list->setSearchModel(*answer);
    _searchModel = answer;
    Q_EMIT searchModelChanged();
    // An answer without records is treated as an empty page, not as a failure.
    const QList<FinanceTeamSearchMemberModel> records = answer->records.value_or(QList<FinanceTeamSearchMemberModel>());
    // A remark lives with its card: cards built afresh from a first page show the nicknames again.
    if (page == 1)
        _remarks.clear();
    finance_paging::land(_members, page, records);
    Q_EMIT membersChanged();
    if (page == 1)
        _refresh.refreshCompleted();
    finance_paging::settleFooter(_refresh, page, *answer, records);
}

void FinanceMyTeamMemberListLogic::showHeaderTip()
{
    showFinanceTip({}, header().tip);
}

void FinanceMyTeamMemberListLogic::setRemark(qint64 uid, const QString& remark)
{
    _remarks.insert(uid, remark);
    Q_EMIT membersChanged();
}

void FinanceMyTeamMemberListLogic::editRemark(int index)
{
    if (index < 0 || index >= _members.size())
        return;
    // Copied, because a refresh may replace _members while the sheet is open.
    const FinanceTeamSearchMemberModel member = _members.at(index);
    // State is passed as parameters instead of captures: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement.
    AppErrorZone::run([](QPointer<FinanceMyTeamMemberListLogic> self, FinanceTeamSearchMemberModel member) -> QCoro::Task<> {
        const RoutePage page{QUrl(QStringLiteral("qrc:/App/features/finance/widgets/finance_my_team/FinanceEditMemberRemarkDialog.qml")),
                             {{QStringLiteral("member"), toQJsonValue(member.toJson()).toObject().toVariantMap()}}};
        const QVariant result = co_await Router::instance().bottomSheet(page);
        const QVariantMap map = result.toMap();
        // A sheet closed without a result gives an empty map, and the card stays as it is.
        if (!self || !map.contains(QStringLiteral("remark")))
            co_return;
        self->setRemark(member.uid.value_or(0), map.value(QStringLiteral("remark")).toString());
    }(this, member));
}

void FinanceMyTeamMemberListLogic::openStakeDetail(int index)
{
    if (index < 0 || index >= _members.size())
        return;
    // The detail page receives the whole record as a map under "user", whereas openTeamStaking()
    // passes only the bare uid.
    const QVariantMap args{{QStringLiteral("user"), toQJsonValue(_members.at(index).toJson()).toObject().toVariantMap()}};
    Navigation::open(QStringLiteral("/finance/myteam/personalPledgeDetail"), args);
}

void FinanceMyTeamMemberListLogic::openTeamStaking(int index)
{
    if (index < 0 || index >= _members.size())
        return;
    Navigation::open(QStringLiteral("/finance/myteam/staking/list"), QVariant(_members.at(index).uid.value_or(0)));
}

// ---- remark sheet ---------------------------------------------------------------------------

void FinanceEditMemberRemarkLogic::setText(const QString& text)
{
    // left() and the counter's size() both count UTF-16 units, so they agree: 25 units are cut to
    // 20 and the counter shows "20/20".
    const QString cut = text.left(maxLength);
    updateProperty(this, _text, cut, &FinanceEditMemberRemarkLogic::textChanged);
}

QString FinanceEditMemberRemarkLogic::counter() const
{
    return _text.isEmpty() ? QString() : QStringLiteral("%1/%2").arg(_text.size()).arg(maxLength);
}

void FinanceEditMemberRemarkLogic::setMember(const QVariantMap& member)
{
    updateProperty(this, _member, member, &FinanceEditMemberRemarkLogic::memberChanged);
}

QString FinanceEditMemberRemarkLogic::remark() const
{
    // If the member map has no nickname either, the result is an empty string.
    return _text.isEmpty() ? _member.value(QStringLiteral("nickname")).toString() : _text;
}

QCoro::Task<bool> FinanceEditMemberRemarkLogic::requestEditMemberRemark(qint64 userId, QString remark)
{
    // The repository takes the remark first and the user second, the reverse of this method's
    // parameters.
    co_return co_await FinanceTeamRepository::changeUserSign(remark, userId);
}

void FinanceEditMemberRemarkLogic::saveRemark(const QString& remark)
{
    if (_saving)
        return;
    AppErrorZone::run([](QPointer<FinanceEditMemberRemarkLogic> self, QString remark) -> QCoro::Task<> {
        // self can be used unchecked up to the first await, since a QCoro task starts running at
        // once, inside the call made on this controller.
        const qint64 uid = self->_member.value(QStringLiteral("uid")).toLongLong();
        // Set before the await, so a second tap during the request stops at the check above.
        self->_saving = true;
        Q_EMIT self->savingChanged();
        const bool ok = co_await self->requestEditMemberRemark(uid, remark);
        if (!self)
            co_return;
        // Cleared on failure as well, so the user can try again; only a success emits saved().
        self->_saving = false;
        Q_EMIT self->savingChanged();
        if (ok)
            Q_EMIT self->saved(remark);
    }(this, remark));
}

/*
 * Feeds the invite commission page: it loads the profile, level, rebate and earnings figures and
 * the invited users, and turns them into texts, charts and maps for QML. The loads write their
 * fields and then run publishData(), publishUsers() or publishBusy(), which signal what moved. The
 * user list has two sources, the pages of the chosen tab and the search results, each with its own
 * page number and its own generation of answers. A page of users is shown only if the generation,
 * tab and search text it was asked for still fit.
 */
#include "features/invite/controller/invite_commission_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/log/logger.h"
#include "common/utils/common_util.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/invite/apis/invite_repository.h"
#include "features/invite/controller/invite_guarded_load.h"
#include "features/invite/widgets/invite_commission_pie_chart.h"
#include "features/my_team/api/my_team_repository.h"
#include "features/my_team/controller/my_team_user_level_controller.h"
#include "features/share/apis/share_repository.h"
#include "features/share/controller/base_invite_controller.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"

#include <QPointer>
#include <QSet>
#include <cmath>

using invite_load::guarded;
using invite_load::keep;

namespace {
const bool kInviteCommissionControllerRegistered = PageControllerRegistry::add<InviteCommissionController>([] { return new InviteCommissionController; });

double real(const QJsonObject& o, const char* key)
{
    // A missing key reads 0, and so does a value that is not a JSON number, such as a number sent
    // as a string.
    return o.value(QLatin1String(key)).toDouble();
}
} // namespace

InviteCommissionController::InviteCommissionController(QObject* parent)
    : BaseController(parent), _refresh(new RefreshController(false, this))
{
}

InviteCommissionController::~InviteCommissionController() = default;

void InviteCommissionController::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(loadAllData());
}

void InviteCommissionController::onClose()
{
    // The debounce callback tests this flag, so no search starts once the page has closed.
    _closed = true;
    _searchDebounceTimer.cancel();
    BaseController::onClose();
}

void InviteCommissionController::setBusy(bool& flag, bool value)
{
    updateProperty(this, flag, value, &InviteCommissionController::publishBusy);
}

void InviteCommissionController::refresh()
{
    QPointer<InviteCommissionController> self(this);
    // self is a parameter and not a capture, because the lambda object is gone after the first
    // suspension while parameters live on in the coroutine frame. It is tested again after the
    // load, as the page may have closed meanwhile.
    AppErrorZone::run([](QPointer<InviteCommissionController> self) -> QCoro::Task<> {
        co_await self->loadAllData();
        if (self) {
            self->_refresh->refreshCompleted();
            Q_EMIT self->refreshFinished();
        }
    }(self));
}

QCoro::Task<> InviteCommissionController::loadAllData()
{
    // A QCoro task starts running when it is created, so the six loads run side by side and the
    // awaits below only collect them. Creating and awaiting them one by one would make the page
    // wait for the sum of their times.
    auto a = loadProfileInfo();
    auto b = loadOverview();
    auto c = loadNewInvitationData();
    auto d = loadTotalInviteVipLevel();
    auto e = loadRebateBasicInfo();
    auto f = loadVeVozPieChartData();
    co_await a;
    co_await b;
    co_await c;
    co_await d;
    co_await e;
    co_await f;
}

QCoro::Task<> InviteCommissionController::loadProfileInfo()
{
    return keep(this, "profile", InviteRepository::getInviteProfileInfo(),
                &InviteCommissionController::inviteProfileInfo, &InviteCommissionController::publishData);
}

QCoro::Task<> InviteCommissionController::loadOverview()
{
    // Once a value is held, later calls, such as the one from refresh(), keep it and send nothing.
    if (rebateOverview)
        co_return;
    QPointer<InviteCommissionController> self(this);
    auto call2 = guarded("overview", InviteRepository::getInviteRebateOverview(1));
    auto r = co_await call2;
    if (!self)
        co_return;
    // An answer that yields nothing becomes a record of zeros, so rebateOverview holds a value
    // after the first load either way.
    if (!r) {
        InviteRebateOverview zero;
        zero.firstInviteCount = 0;
        zero.secondInviteCount = 0;
        zero.totalRebateAmount = QStringLiteral("0");
        zero.yesterdayRebateAmount = QStringLiteral("0");
        r = zero;
    }
    rebateOverview = r;
    publishData();
}

QCoro::Task<> InviteCommissionController::loadNewInvitationData()
{
    QPointer<InviteCommissionController> self(this);
    // Overlapping refreshes are counted. With two running, the first to end brings the count from
    // 2 to 1 and the busy flag stays on until the second ends.
    ++_refreshes;
    setBusy(_isRefreshing, true);
    // A new generation puts the tab's earlier answers out of date, so a page still on its way
    // cannot overwrite or extend the list loaded here.
    const quint64 epoch = _tabAnswers.supersede();
    // Tab and type are read before the awaits, since the user may switch tabs while the calls run.
    const int tab = _tab;
    const QString type = referralType();
    // All three calls are under way before the first await.
    auto earningsTask = guarded("earnings", InviteRepository::getTotalInvitationEarnings());
    auto usersTask = guarded("invited users", InviteRepository::getInvitedUsersList(1, pageSize, type));
    auto totalsTask = guarded("invited totals", InviteRepository::getTotalInvitedUser());
    const auto earnings = co_await earningsTask;
    const auto page = co_await usersTask;
    const auto totals = co_await totalsTask;
    if (!self)
        co_return;
    // A failed call empties its figures: zeros and "No Data", never an earlier answer.
    invitationEarnings = earnings;
    totalInvitedUser = totals;
    publishData();
    // Earnings and totals were asked for without a referral type, so they are kept whatever tab is
    // shown now. The page of users counts only for the tab and generation that asked for it.
    if (_tabAnswers.isCurrent(epoch) && tab == _tab) {
        allInvitedUsers = page.value_or(QList<InvitedUser>());
        invitedUsers = allInvitedUsers;
        // Back to 1 with the list, so that the next further page is page 2.
        _tabPage[_tab] = 1;
        publishUsers();
    }
    if (--_refreshes == 0)
        setBusy(_isRefreshing, false);
}

QCoro::Task<> InviteCommissionController::loadTotalInviteVipLevel()
{
    return keep(this, "invite level", InviteRepository::getTotalInviteVipLevel(),
                &InviteCommissionController::totalInviteVipLevel, &InviteCommissionController::publishData);
}

QCoro::Task<> InviteCommissionController::loadRebateBasicInfo()
{
    return keep(this, "rebate info", InviteRepository::getInviteRebateBasicInfo(),
                &InviteCommissionController::rebateBasicInfo, &InviteCommissionController::publishData);
}

QCoro::Task<> InviteCommissionController::loadVeVozPieChartData()
{
    return keep(this, "distribution", MyTeamRepository::getPieChartData({{QStringLiteral("startTime"), distributionStartMs}}),
                &InviteCommissionController::veVozPieChartData, &InviteCommissionController::publishData);
}

// Returns the received users that are not yet in the list, in the order received, and drops
// repeats within the received page too. Pages can overlap when the server's list shifts between
// two requests. With 1 and 2 in the list, a page of 2, 3, 3 and two users without an id gives 3
// and one user without an id.
QList<InvitedUser> InviteCommissionController::newOnly(const QList<InvitedUser>& have, const QList<InvitedUser>& received)
{
    // Users without an id share one key.
    QSet<qint64> seen;
    bool seenNone = false;
    for (const InvitedUser& u : have)
        u.userId ? void(seen.insert(*u.userId)) : void(seenNone = true);
    QList<InvitedUser> out;
    for (const InvitedUser& u : received) {
        if (u.userId ? seen.contains(*u.userId) : seenNone)
            continue;
        u.userId ? void(seen.insert(*u.userId)) : void(seenNone = true);
        out.append(u);
    }
    return out;
}

void InviteCommissionController::loadMoreInvitedUsers()
{
    AppErrorZone::run(loadMoreInvitedUsersTask());
}

QCoro::Task<> InviteCommissionController::loadMoreInvitedUsersTask()
{
    // One further page loads at a time, and none during a refresh or a search, because those
    // replace the list that this page would extend.
    if (_isLoadingMore || _isRefreshing || _isSearching)
        co_return;
    QPointer<InviteCommissionController> self(this);
    setBusy(_isLoadingMore, true);
    // Text, tab and generation are noted before the await and compared with the current ones
    // afterwards.
    const QString text = _searchText;
    const int tab = _tab;
    const QString type = referralType();
    const bool search = !text.isEmpty();
    const quint64 epoch = search ? _searchAnswers.current() : _tabAnswers.current();
    // The counters hold the last page taken over: with _tabPage at 2 this asks for page 3, and 3
    // is stored only once that page is accepted.
    const int next = (search ? _searchPage : _tabPage[tab]) + 1;
    auto call = guarded("further page", InviteRepository::getInvitedUsersList(next, pageSize, type, search ? text : QString()));
    const auto page = co_await call;
    if (!self)
        co_return;
    setBusy(_isLoadingMore, false);
    // Asked for another tab, search text or generation: not ours to show.
    const bool current = search ? (_searchAnswers.isCurrent(epoch) && text == _searchText && tab == _tab)
                                : (_tabAnswers.isCurrent(epoch) && tab == _tab && _searchText.isEmpty());
    if (!page || !current)
        co_return; // a failed page is asked for again next time
    if (search) {
        _searchPage = next;
        searchResults.append(newOnly(searchResults, *page));
    } else {
        _tabPage[tab] = next;
        // Filtered once, and the same rows go to both lists, so they grow alike.
        const QList<InvitedUser> fresh = newOnly(allInvitedUsers, *page);
        allInvitedUsers.append(fresh);
        invitedUsers.append(fresh);
    }
    publishUsers();
}

void InviteCommissionController::onInvitedReferralTabChanged(int index)
{
    AppErrorZone::run(onInvitedReferralTabChangedTask(index));
}

QCoro::Task<> InviteCommissionController::onInvitedReferralTabChangedTask(int index)
{
    // Choosing the shown tab again keeps the pages already loaded.
    if (index == _tab)
        co_return;
    QPointer<InviteCommissionController> self(this);
    _tab = index;
    // Puts answers for the old tab out of date, including a further page that is still loading.
    const quint64 epoch = _tabAnswers.supersede();
    _tabPage[_tab] = 1;
    publishUsers();
    // The new tab's first page loads in every case, so clearing a search shows the right tab.
    std::optional<QCoro::Task<>> search;
    // A search text stays in force across tabs, so it is searched again under the new tab's type.
    // The search runs beside the tab's first page and is awaited at the end.
    if (!_searchText.isEmpty())
        search.emplace(_performSearch(_searchText));
    // Holds back loadMoreInvitedUsersTask(), so that page 2 is not asked for before page 1 is in.
    setBusy(_isLoadingMore, true);
    const QString type = referralType();
    auto call = guarded("tab page", InviteRepository::getInvitedUsersList(1, pageSize, type));
    const auto page = co_await call;
    if (!self)
        co_return;
    // After quick changes from tab 0 to 1 to 2, the answer for tab 1 carries an old generation and
    // leaves the list and the flag to tab 2.
    if (_tabAnswers.isCurrent(epoch)) {
        setBusy(_isLoadingMore, false);
        allInvitedUsers = page.value_or(QList<InvitedUser>());
        invitedUsers = allInvitedUsers;
        publishUsers();
    }
    if (search)
        co_await *search;
}

void InviteCommissionController::_onSearchTextChanged(const QString& fieldText)
{
    const QString text = fieldText.trimmed();
    // Each change of the text restarts the wait, so the search goes out only after typing has
    // paused for searchDebounceMs.
    _searchDebounceTimer.cancel();
    if (text != _searchText) {
        _searchText = text;
        // Dropped now and not when the timer fires, so an answer for the old text cannot land
        // during the pause.
        _searchAnswers.dropAll();
        _searchPage = 1;
        publishUsers();
    }
    if (text.isEmpty()) {
        if (!searchResults.isEmpty()) {
            searchResults.clear();
            publishUsers();
        }
        // A search whose answer was dropped returns without touching the flag, so it has to be
        // cleared here.
        setBusy(_isSearching, false);
        return;
    }
    QPointer<InviteCommissionController> self(this);
    _searchDebounceTimer = Timer::singleShot(searchDebounceMs, [self, text] {
        // self covers a destroyed controller, _closed the time between onClose() and its
        // destruction.
        if (self && !self->_closed)
            AppErrorZone::run(self->_performSearch(text));
    });
}

QCoro::Task<> InviteCommissionController::_performSearch(QString text)
{
    if (text.isEmpty()) {
        searchResults.clear();
        publishUsers();
        co_return;
    }
    QPointer<InviteCommissionController> self(this);
    // Makes this search the newest one; an older search still running then leaves at the check
    // below without touching the flag or the results.
    const quint64 epoch = _searchAnswers.supersede();
    const int tab = _tab;
    setBusy(_isSearching, true);
    const QString type = referralType();
    auto call = guarded("search", InviteRepository::getInvitedUsersList(1, pageSize, type, text));
    const auto page = co_await call;
    if (!self || !_searchAnswers.isCurrent(epoch))
        co_return; // a newer search or tab owns the results now
    // This is still the newest search, so the flag is cleared even if the answer no longer fits
    // the tab or the text.
    setBusy(_isSearching, false);
    if (tab != _tab || text != _searchText)
        co_return;
    searchResults = page.value_or(QList<InvitedUser>());
    _searchPage = 1;
    publishUsers();
}

// ---- display forms -----------------------------------------------------------------------------

QString InviteCommissionController::_formatEarningsDisplay(const QString& text)
{
    if (text.isEmpty() || text == QStringLiteral("0"))
        return QStringLiteral("0");
    const QString lower = text.toLower();
    // Text that already holds a k, m or b is taken as shortened and is not calculated again; only
    // the capital letter changes, so 1.5K gives 1.5k.
    if (lower.contains(QLatin1Char('k')) || lower.contains(QLatin1Char('m')) || lower.contains(QLatin1Char('b'))) {
        QString out = text;
        for (QChar& c : out)
            if (c == QLatin1Char('K') || c == QLatin1Char('M') || c == QLatin1Char('B'))
                c = c.toLower();
        return out;
    }
    bool ok = false;
    const double value = QString(text).remove(QLatin1Char(',')).toDouble(&ok);
    // Text that is not a finite number is shown as it came.
    if (!ok || !std::isfinite(value))
        return text;
    const auto strip = [](QString s) {
        // Only zeros after a decimal point may go: 5.50 gives 5.5 and 5.00 gives 5, while 100
        // without a point keeps its zeros.
        if (s.contains(QLatin1Char('.'))) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
        }
        return s;
    };
    const double a = std::abs(value);
    if (a < 1000) {
        const QString s = strip(QString::number(value, 'f', 2));
        // A tiny negative amount such as -0.001 rounds to -0.00 and is stripped to -0, which would
        // look odd on the page.
        return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
    }
    double q = a / 1000;
    QString suffix = QStringLiteral("k");
    // The unit is chosen by the absolute value and the sign is put back at the end, so -2500000
    // gives -2.5M.
    if (a >= 1e9) {
        q = a / 1e9;
        suffix = QStringLiteral("B");
    } else if (a >= 1e6) {
        q = a / 1e6;
        suffix = QStringLiteral("M");
    }
    return (value < 0 ? QStringLiteral("-") : QString()) + strip(QString::number(q, 'f', 1)) + suffix;
}

QString InviteCommissionController::_formatInviteCode(const QString& code)
{
    // ABCDEFGHIJKLMN has 14 characters and reads ABCDEF...IJKLMN; up to 12 characters stay whole.
    return code.size() <= 12 ? code : code.left(6) + QStringLiteral("...") + code.right(6);
}

QString InviteCommissionController::shortLink(const QString& link)
{
    // Beyond 22 characters the first 17 and the last 5 remain, so the end of the invite code stays
    // visible.
    return link.size() <= 22 ? link : link.left(17) + QStringLiteral("...") + link.right(5);
}

// The nickname goes before the user name, and an empty string counts as missing.
QString InviteCommissionController::_getDisplayName(const InvitedUser& user)
{
    if (user.nickName && !user.nickName->isEmpty())
        return *user.nickName;
    if (user.userName && !user.userName->isEmpty())
        return *user.userName;
    return QStringLiteral("--");
}

QString InviteCommissionController::levelName(const std::optional<QString>& name)
{
    return name && !name->isEmpty() ? *name : QStringLiteral("Lv.0");
}

QString InviteCommissionController::aiRate(const std::optional<TotalInviteVipLevel>& level)
{
    // profitRate is a fraction, so 0.25 reads 25%; without a level the text is 0%.
    const double rate = level ? level->profitRate.value_or(0) : 0;
    return QString::number(std::llround(rate * 100)) + QLatin1Char('%');
}

QString InviteCommissionController::contractRate(const std::optional<InviteRebateBasicInfo>& info)
{
    // These two rates are added as percent figures with no scaling, unlike in aiRate(): 20 and 5
    // read 25%.
    const double sum = info ? info->firstRebateRate.value_or(0) + info->secondRebateRate.value_or(0) : 0;
    return QString::number(std::llround(sum)) + QLatin1Char('%');
}

QString InviteCommissionController::inviteCode() const
{
    return inviteProfileInfo ? inviteProfileInfo->inviteCode.value_or(QString()) : QString();
}

InviteCommissionView InviteCommissionController::view() const
{
    const QString code = inviteCode();
    const QString link = BaseInviteController::getInviteLink(code);
    const auto pie = veVozPieChartData ? veVozPieChartData->toJson() : QJsonObject();
    const auto ai = [&pie](const char* key) {
        // Fixed notation keeps small amounts out of exponent form; the default format would print
        // 0.000001 as 1e-06.
        return StringDecimalExtension::formatDownOrZeroStrAi(QString::number(real(pie, key), 'f', 10), 2);
    };
    // An empty record stands in for a missing one, so the fallbacks below cover both a missing
    // overview and a missing field.
    const InviteRebateOverview o = rebateOverview.value_or(InviteRebateOverview());
    InviteCommissionView v;
    v.inviteCode = code;
    v.inviteCodeShort = _formatInviteCode(code);
    v.inviteLink = link;
    v.inviteLinkShort = shortLink(link);
    v.aiLevelName = levelName(totalInviteVipLevel ? totalInviteVipLevel->name : std::nullopt);
    v.aiRate = aiRate(totalInviteVipLevel);
    v.contractLevelName = levelName(rebateBasicInfo ? rebateBasicInfo->vipLevelName : std::nullopt);
    v.contractRate = contractRate(rebateBasicInfo);
    v.totalInvitations = QString::number(totalInvitedUser ? totalInvitedUser->totalCount.value_or(0) : 0);
    // Missing earnings go in as an empty string, which the formatter turns into 0.
    v.totalEarnings = _formatEarningsDisplay(invitationEarnings ? invitationEarnings->totalRevenue.value_or(QString()) : QString());
    v.aiDirect = ai("directProfit");
    v.aiIndirect = ai("indirectProfit");
    v.aiTier = ai("levelDiffProfit");
    v.rebateTotal = o.totalRebateAmount.value_or(QStringLiteral("0"));
    v.rebateYesterday = o.yesterdayRebateAmount.value_or(QStringLiteral("0"));
    v.rebateInvited = QString::number(o.firstInviteCount.value_or(0) + o.secondInviteCount.value_or(0));
    return v;
}

InviteRingChart InviteCommissionController::commissionChart() const
{
    const auto pie = veVozPieChartData ? veVozPieChartData->toJson() : QJsonObject();
    // Reads the same three keys as the aiDirect, aiIndirect and aiTier texts in view(), so a
    // change of key has to be made in both places.
    return invite_charts::commission(real(pie, "directProfit"), real(pie, "indirectProfit"), real(pie, "levelDiffProfit"));
}

InviteRingChart InviteCommissionController::rebateChart() const
{
    const qint64 first = rebateOverview ? rebateOverview->firstInviteCount.value_or(0) : 0;
    const qint64 second = rebateOverview ? rebateOverview->secondInviteCount.value_or(0) : 0;
    return invite_charts::rebate(first, second, first + second);
}

QVariantList InviteCommissionController::users() const
{
    QVariantList out;
    // The 64-bit user id goes out as text, because a JavaScript number is exact only up to 2^53.
    // Missing amounts read 0.
    for (const InvitedUser& u : filteredInvitedUsers())
        out.append(QVariantMap{{QStringLiteral("name"), _getDisplayName(u)},
                               {QStringLiteral("uid"), QString::number(u.userId.value_or(0))},
                               {QStringLiteral("avatar"), u.headImg.value_or(QString())},
                               {QStringLiteral("contract"), u.totalContractReturn.value_or(QStringLiteral("0"))},
                               {QStringLiteral("hosting"), u.veVozHosting.value_or(QStringLiteral("0"))}});
    return out;
}

// ---- actions -----------------------------------------------------------------------------------

void InviteCommissionController::copyCode()
{
    CommonUtil::copyWithNotice(inviteCode(), LtRuntime::textByKey(QStringLiteral("finance_order_tip_success_copy_code")));
}

void InviteCommissionController::copyLink()
{
    CommonUtil::copyWithNotice(BaseInviteController::getInviteLink(inviteCode()), LtRuntime::textByKey(QStringLiteral("finance_order_tip_success_copy_code")));
}

void InviteCommissionController::inviteNow()
{
    // Nothing opens until the profile has brought an invite code.
    if (!inviteCode().isEmpty())
        AppErrorZone::run(AiShareInviteBottomDialog::show());
}

void InviteCommissionController::openLevelRules()
{
    team_level::openRulesArticle();
}

void InviteCommissionController::openAiTeam()
{
    Navigation::open(QStringLiteral("/ai/assetTeamNew"));
}

void InviteCommissionController::openRebateDetail()
{
    Navigation::open(QStringLiteral("/home/inviteRebateDetailPage"));
}

// The three flags are compared with the values last announced, while busyChanged() goes out on
// each call.
void InviteCommissionController::publishBusy()
{
    updateProperty(this, _announcedBusy.isSearching, isSearching(), &InviteCommissionController::isSearchingChanged);
    updateProperty(this, _announcedBusy.isLoadingMore, isLoadingMore(), &InviteCommissionController::isLoadingMoreChanged);
    updateProperty(this, _announcedBusy.isRefreshing, isRefreshing(), &InviteCommissionController::isRefreshingChanged);
    Q_EMIT busyChanged();
}

void InviteCommissionController::publishData()
{
    // The view and both charts are rebuilt from the current fields on each call, so the loads may
    // finish in any order.
    updateProperty(this, _announcedData.view, view(), &InviteCommissionController::viewChanged);
    updateProperty(this, _announcedData.commissionChart, commissionChart(), &InviteCommissionController::commissionChartChanged);
    updateProperty(this, _announcedData.rebateChart, rebateChart(), &InviteCommissionController::rebateChartChanged);
    Q_EMIT dataChanged();
}

void InviteCommissionController::publishUsers()
{
    updateProperty(this, _announcedUsers.shouldShowInvitedUsersLoadMore, shouldShowInvitedUsersLoadMore(), &InviteCommissionController::shouldShowInvitedUsersLoadMoreChanged);
    updateProperty(this, _announcedUsers.invitedReferralTabIndex, invitedReferralTabIndex(), &InviteCommissionController::invitedReferralTabIndexChanged);
    updateProperty(this, _announcedUsers.currentPage, currentPage(), &InviteCommissionController::currentPageChanged);
    updateProperty(this, _announcedUsers.searchText, searchText(), &InviteCommissionController::searchTextChanged);
    // The rows themselves are not compared here, so this signal is what tells QML that users() has
    // to be read again.
    Q_EMIT usersChanged();
}

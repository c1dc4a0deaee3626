/*
 * Gathers a team's daily report from five separate requests and turns the answers into display
 * records for the page. onInit() settles the report's day first, then starts the requests, and
 * each one stores its answer and publishes its own part of the page. The publish methods compare
 * the new values with the last announced ones, so views of unchanged parts are left alone. The
 * user list is paged under a guard that drops outdated answers. If the report turns out not to be
 * finished, a blocking dialog leads the user off the page.
 */
#include "features/ai/controller/team_daily_page_controller.h"
#include "common/utils/navigation.h"
#include "features/ai/widgets/ai_share_posters.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_team_figures.h"
#include "common/widgets/alert.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QPointer>
#include <algorithm>

namespace {

const bool kTeamDailyPageControllerRegistered = PageControllerRegistry::add<TeamDailyPageController>([] { return new TeamDailyPageController(); });

constexpr qint64 dayMs = 86'400'000LL;
const QUrl distributionDialogUrl(QStringLiteral("qrc:/App/features/ai/widgets/VevozTeamDailyPerformanceDistributionDialog.qml"));

// Uses the device's time zone, so one moment can give different days: 0 ms is 1970-01-01 in UTC
// and 1969-12-31 in zones west of it.
QString localText(qint64 ms, const char* format)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QString::fromLatin1(format));
}

// A missing or non-integer level counts as level 0.
qint64 levelOf(const AiAny& v)
{
    return v.integer().value_or(0);
}

} // namespace

TeamDailyPageController::TeamDailyPageController(QObject* parent) : BaseController(parent)
{
    // The order must match the tab indices 0 to 2 that setTabIndex() accepts.
    _tabTitles = {lt("team_daily_new_performance"), lt("team_daily_due_performance"), lt("team_daily_team_users")};
}

void TeamDailyPageController::onInit()
{
    BaseController::onInit();
    const Router& router = Router::instance();
    // Remembers which route belongs to this page while it is on top. The later check for an
    // unfinished report needs the key to tell whether the user is still here.
    if (!router.stack().isEmpty())
        _routeKey = router.stack().last().key;
    // Arguments that were already read, with or without a time in them, are not replaced by the
    // router's current ones.
    if (!_read)
        readArguments(router.arguments());
    if (_time) {
        _dataDate = *_time;
        _datetime = localText(*_time, "yyyy-MM-dd");
    } else {
        // Without a time the report is about the moment 24 hours ago. _datetime is left as it is
        // in this case, and the queries that use it send it so.
        _dataDate = Clock::instance().nowMs() - dayMs;
    }
    _dateText = localText(_dataDate, "MM-dd");
    // The queries read the day, so it has to be settled before this point. The requests do not
    // wait for one another, and a failed one leaves the others' parts of the page working.
    AppErrorZone::run(getTeamIsFinished());
    AppErrorZone::run(getTeamYestRptInfo());
    AppErrorZone::run(topUserPerformanceStats());
    AppErrorZone::run(getTeamYestRptPage());
    AppErrorZone::run(newOrdersDistribution());
}

void TeamDailyPageController::readArguments(const QVariant& arguments)
{
    // Marked as read even when no usable time follows, so onInit() does not look at the arguments
    // a second time.
    _read = true;
    const QVariantMap map = arguments.toMap();
    if (!map.contains(QStringLiteral("time")))
        return;
    bool ok = false;
    const qint64 time = map.value(QStringLiteral("time")).toLongLong(&ok);
    // A value that is not a number is ignored, and the report falls back to the default day.
    if (ok)
        _time = time;
}

QCoro::Task<> TeamDailyPageController::getTeamYestRptInfo()
{
    QPointer<TeamDailyPageController> self(this);
    const QVariantMap query{{QStringLiteral("dataDate"), _dataDate}};
    const std::optional<TeamYestRptInfoEntity> info = co_await ai_frame::quietly(AiRepository::getTeamYestRptInfo(query));
    if (!self)
        co_return;
    // A failed request keeps the figures held so far and shows only in the load state: 1 for an
    // answer, 2 for none.
    if (info)
        _reportInfo = *info;
    _loadState = info ? 1 : 2;
    publishReport();
}

QCoro::Task<> TeamDailyPageController::getTeamYestRptPage(bool isMore)
{
    // No next page while the first one or another next page is on its way: it would ask for the
    // page that one asks for.
    const std::optional<quint64> next = isMore ? _reloadGuard.startNextPage() : std::nullopt;
    if (isMore && !next)
        co_return;
    // Starting a first page opens a new generation, which makes the answers of earlier requests
    // outdated. A next page gets its number from startNextPage() above.
    const quint64 generation = isMore ? *next : _reloadGuard.start();
    if (!isMore) {
        _pageNo = 1;
        _isNoMore = false;
    }
    QPointer<TeamDailyPageController> self(this);
    const QVariantMap query{
        {QStringLiteral("pageNo"), _pageNo}, {QStringLiteral("pageSize"), pageSize}, {QStringLiteral("dataDate"), _dataDate}};
    const std::optional<TeamYestRptPageEntity> page = co_await ai_frame::quietly(AiRepository::getTeamYestRptPage(isMore, query));
    // An outdated answer is dropped before it touches the guard, the list or the page number,
    // which by now belong to a newer request.
    if (!self || !_reloadGuard.isCurrent(generation))
        co_return;
    // Reported before the result is looked at, so that a failed request does not keep the next one
    // from starting.
    _reloadGuard.ended(generation);
    if (!page)
        co_return; // a later "Load More" asks for the same page again
    // The old rows are cleared when the first page has arrived, not when it is asked for. They
    // stay visible during a reload and survive a failed one.
    if (!isMore)
        _userList.clear();
    _userList.append(page->items.value_or(QList<TeamYestRptPageItems>()));
    ++_pageNo;
    // Without a total the page that came back short is the last one.
    const std::optional<qint64> total = page->total.integer();
    // With a total of 45 the list ends once 45 rows are held, however long the last page was. The
    // test comes after the append, so the rows just received are counted.
    if (total ? _userList.size() >= *total : page->items.value_or(QList<TeamYestRptPageItems>()).size() < pageSize)
        _isNoMore = true;
    publishUsers();
}

QCoro::Task<> TeamDailyPageController::topUserPerformanceStats()
{
    QPointer<TeamDailyPageController> self(this);
    const QVariantMap query{{QStringLiteral("datetime"), _datetime}};
    const std::optional<TopUserPerformanceStatsEntity> stats = co_await ai_frame::quietly(AiRepository::topUserPerformanceStats(query));
    if (!self || !stats)
        co_return;
    const auto fill = [](QList<TopUserPerformanceStatsAddTopUser>& list, const auto& from) {
        list = from.value_or(QList<TopUserPerformanceStatsAddTopUser>());
        // The empty record at the end has no user id, and topRows() turns it into the link row by
        // that sign. An empty list gets no link.
        if (!list.isEmpty())
            list.append(TopUserPerformanceStatsAddTopUser()); // the "All Orders" link
    };
    fill(_newTopUsers, stats->addTopUser);
    fill(_expireTopUsers, stats->expireTopUser);
    publishTopUsers();
}

QCoro::Task<> TeamDailyPageController::newOrdersDistribution()
{
    QPointer<TeamDailyPageController> self(this);
    const QVariantMap query{{QStringLiteral("datetime"), _datetime}};
    const std::optional<QList<NewOrdersDistributionItemsDistribution>> list =
        co_await ai_frame::quietly(AiRepository::newOrdersDistribution(query));
    if (!self || !list)
        co_return;
    // Sorted before it is stored, so the indices of the drawn rows and of selectDistribution()
    // refer to the same order.
    _distributionList = ai_team::sortDistribution(*list);
    Q_EMIT distributionChanged();
}

QCoro::Task<> TeamDailyPageController::getTeamIsFinished()
{
    QPointer<TeamDailyPageController> self(this);
    const std::optional<OrderedJson> answer = co_await ai_frame::quietly(AiRepository::teamIsFinished());
    // The page stays usable unless the answer is judged to mean an unfinished report.
    if (!self || !ai_team::reportNotFinished(answer))
        co_return;
    // Only over the report page itself: a late answer after the user left shows nothing.
    const Router& router = Router::instance();
    // Compares keys because another page may be on top by now, even one of the same kind.
    if (router.stack().isEmpty() || router.stack().last().key != _routeKey)
        co_return;
    _blockingShown = true;
    AlertOptions o;
    o.title = lt("team_daily_report");
    o.content = lt("team_daily_report_tips");
    o.textAlign = Qt::AlignHCenter;
    // A tap beside the dialog does not close it, so the button below is what leads away from the
    // unfinished report.
    o.barrierDismissible = false;
    o.positiveOnPressed = [self] {
        // The controller can be gone while the dialog is still up. The button must then at least
        // close the dialog.
        if (self)
            self->leaveBlockedPage();
        else
            Router::instance().closeDialog();
    };
    co_await showBasicDialog(lt("back"), o);
}

void TeamDailyPageController::leaveBlockedPage()
{
    Router& router = Router::instance();
    // The dialog goes first, then the page under it. The page is removed by its key and not as the
    // top route, so the right one goes even if the stack has changed.
    router.closeDialog();
    if (_routeKey)
        router.removeRouteByKey(_routeKey);
    _blockingShown = false;
}

void TeamDailyPageController::setTabIndex(int index)
{
    // Other indices are ignored and the current tab stays.
    if (index < 0 || index > 2)
        return;
    updateProperty(this, _tabIndex, index, &TeamDailyPageController::tabChanged);
}

void TeamDailyPageController::setDark(bool dark)
{
    // publishReport stands in the signal's place, so a real change announces the level rows with
    // their new badges. The top lists carry badges too and follow below; the user rows have none
    // and need no update.
    if (!updateProperty(this, _dark, dark, &TeamDailyPageController::publishReport))
        return;
    publishTopUsers();
}

TeamDailySummary TeamDailyPageController::summary() const
{
    const ai_team::Change profit = ai_team::summaryChange(_reportInfo.profitDiffPercent);
    const ai_team::Change perf = ai_team::summaryChange(_reportInfo.performanceDiffPercent);
    // A missing count is shown as two dashes, which keeps it apart from a real 0.
    const auto count = [](const AiAny& v) { return v.has_value() ? v.text() : QStringLiteral("--"); };
    TeamDailySummary s;
    s.profit = ai_team::summaryAmount(_reportInfo.yesterdayTeamProfit);
    s.profitChange = profit.text;
    s.profitFall = profit.fall;
    s.performance = ai_team::summaryAmount(_reportInfo.yesterdayTeamPerformance);
    s.performanceChange = perf.text;
    s.performanceFall = perf.fall;
    s.totalNum = count(_reportInfo.totalNum);
    s.newRegNum = QStringLiteral("+") + count(_reportInfo.newRegNum);
    s.newActiveNum = QStringLiteral("+") + count(_reportInfo.newActiveNum);
    s.teamUpNum = count(_reportInfo.teamUpNum);
    s.teamDownNum = count(_reportInfo.teamDownNum);
    return s;
}

QVariantList TeamDailyPageController::levelRows() const
{
    // Going through JSON lets the loop build the field names, from vip0Num and vip0Rate to
    // vip10Num and vip10Rate, instead of naming 22 members.
    const QJsonObject json = _reportInfo.toJson();
    QVariantList rows;
    for (int level = 0; level <= 10; ++level) {
        const AiAny count(json.value(QStringLiteral("vip%1Num").arg(level)));
        const AiAny rate(json.value(QStringLiteral("vip%1Rate").arg(level)));
        // A missing rate counts as 0. A rate of 25 gives the fraction 0.25, and one of 120 is held
        // at 1.0 for the bar while the text still shows the real value.
        const Decimal r = rate.decimal().value_or(Decimal());
        rows.append(QVariantMap{{QStringLiteral("badge"), ai_team::levelBadge(level, _dark)},
                                {QStringLiteral("count"), count.has_value() ? count.text() : QStringLiteral("0")},
                                {QStringLiteral("rate"), r.round(2).toPlainString(false) + QLatin1Char('%')},
                                {QStringLiteral("fraction"), std::clamp(r.toDouble() / 100.0, 0.0, 1.0)}});
    }
    return rows;
}

QVariantList TeamDailyPageController::topRows(const QList<TopUserPerformanceStatsAddTopUser>& list) const
{
    QVariantList rows;
    int rank = 0;
    for (const auto& user : list) {
        // The record without a user id is the link to all orders. It is skipped before the rank is
        // raised, so it does not take a place.
        if (!user.userId.has_value()) {
            rows.append(QVariantMap{{QStringLiteral("link"), true}});
            continue;
        }
        // Ranks start at 1 and follow the list's order. Places 1 to 3 get a trophy name ending in
        // their number, and from place 4 on it is empty.
        ++rank;
        rows.append(QVariantMap{
            {QStringLiteral("link"), false},
            {QStringLiteral("rank"), rank},
            {QStringLiteral("trophy"), rank <= 3 ? QStringLiteral("icon_ai_team_daily_vip%1").arg(rank) : QString()},
            {QStringLiteral("name"), user.userName.value_or(QString())},
            {QStringLiteral("badge"), ai_team::levelBadge(levelOf(user.userLevel), _dark)},
            {QStringLiteral("uid"), user.userId.text()},
            {QStringLiteral("performance"), StringDecimalExtension::formatDownOrZeroStrAi(user.performance.text(), 2, true)}});
    }
    return rows;
}

// Missing names and pictures become empty texts, and a missing direction counts as not up, so a
// row always has the same keys.
QVariantList TeamDailyPageController::userRows() const
{
    QVariantList rows;
    for (const auto& user : _userList)
        rows.append(QVariantMap{{QStringLiteral("name"), user.userName.value_or(QString())},
                                {QStringLiteral("uid"), user.userId.text()},
                                {QStringLiteral("avatar"), user.headImg.value_or(QString())},
                                {QStringLiteral("from"), ai_team::vipName(levelOf(user.lastVipLevel))},
                                {QStringLiteral("to"), ai_team::vipName(levelOf(user.currentVipLevel))},
                                {QStringLiteral("up"), user.up.value_or(false)}});
    return rows;
}

TeamDailyDistribution TeamDailyPageController::distribution() const
{
    // The total covers the whole list, selected or not, so the shares do not change when the
    // selection does.
    const Decimal total = ai_team::distributionTotal(_distributionList);
    QVariantList rows;
    QString centreName, centreShare = QStringLiteral("0.00");
    bool centre = false;
    for (const auto& item : _distributionList) {
        const bool sel = item.isSel.value_or(false);
        const QString share = ai_team::distributionShare(item.performance, total);
        // The first selected item supplies the centre's name and share; later selected ones are
        // still marked in their rows.
        if (sel && !centre) {
            centre = true;
            centreName = item.productName.value_or(QString());
            centreShare = share;
        }
        rows.append(QVariantMap{{QStringLiteral("name"), item.productName.value_or(QString())},
                                {QStringLiteral("color"), ai_team::productColor(item.productId.integer().value_or(0))},
                                {QStringLiteral("selected"), sel},
                                {QStringLiteral("value"), item.performance.decimal().value_or(Decimal()).toDouble()},
                                {QStringLiteral("amount"), StringDecimalExtension::formatDownOrZeroStrAi(item.performance.text(), 2)},
                                {QStringLiteral("share"), share + QLatin1Char('%')}});
    }
    // Applies when nothing is selected and also when the selected item has no name. In the second
    // case the share is still that item's own.
    if (centreName.isEmpty())
        centreName = QStringLiteral("AI 360");
    // The title names the report's own day, which is not always yesterday.
    TeamDailyDistribution d;
    d.title = localText(_dataDate, "yyyy-MM-dd") + QLatin1Char(' ') + lt("team_daily_performance_distribution");
    d.centreName = centreName;
    d.centreShare = centreShare + QLatin1Char('%');
    d.rows = rows;
    return d;
}

void TeamDailyPageController::loadMore()
{
    // The guard inside refuses a call that comes while a page is on its way, so the view may call
    // this repeatedly while scrolling.
    AppErrorZone::run(getTeamYestRptPage(true));
}

void TeamDailyPageController::openAllOrders(bool isAddOrder)
{
    // The report's own day goes along, so the orders page opens for the same day and not for
    // today.
    Navigation::open(orderRouteName, QVariantMap{{QStringLiteral("isAddOrder"), isAddOrder}, {QStringLiteral("time"), _dataDate}});
}

void TeamDailyPageController::share()
{
    AppErrorZone::run(AiTeamInviteBottomDialog::show());
}

void TeamDailyPageController::openDistribution()
{
    // An empty chart is not opened; the user gets a short notice instead.
    if (_distributionList.isEmpty()) {
        CommonSnackBar::showInfo(lt("no_data"));
        return;
    }
    AppErrorZone::run([](QPointer<TeamDailyPageController> self) -> QCoro::Task<> {
        RoutePage page;
        page.component = distributionDialogUrl;
        // The dialog works on this very controller, so a selection made there changes the same
        // list and is announced by the same signal. It is passed as QObject*, the type under which
        // QML can take it.
        page.properties.insert(QStringLiteral("ctrl"), QVariant::fromValue<QObject*>(self.data()));
        co_await Router::instance().dialog(page);
    }(this));
}

void TeamDailyPageController::selectDistribution(int index)
{
    // The index counts in the sorted order that distribution() draws. The centre and the marks are
    // worked out anew when the view reads it after the signal.
    ai_team::selectDistribution(_distributionList, index);
    Q_EMIT distributionChanged();
}

void TeamDailyPageController::copy(const QString& text)
{
    CommonUtil::copyWithNotice(text, lt("copied_to_clipboard"));
}

void TeamDailyPageController::publishReport()
{
    // _announcedReport keeps the values last sent out, and a part's signal is emitted when its new
    // value differs. The general signal below goes out in any case.
    updateProperty(this, _announcedReport.loadState, loadState(), &TeamDailyPageController::loadStateChanged);
    updateProperty(this, _announcedReport.dateText, dateText(), &TeamDailyPageController::dateTextChanged);
    updateProperty(this, _announcedReport.summary, summary(), &TeamDailyPageController::summaryChanged);
    updateProperty(this, _announcedReport.levelRows, levelRows(), &TeamDailyPageController::levelRowsChanged);
    updateProperty(this, _announcedReport.dark, dark(), &TeamDailyPageController::darkChanged);
    Q_EMIT reportChanged();
}

void TeamDailyPageController::publishTopUsers()
{
    // The rows are built anew for the comparison, so a change of theme shows up here through the
    // badge names, even with the same users.
    updateProperty(this, _announcedTopUsers.newTopUsers, newTopUsers(), &TeamDailyPageController::newTopUsersChanged);
    updateProperty(this, _announcedTopUsers.expireTopUsers, expireTopUsers(), &TeamDailyPageController::expireTopUsersChanged);
    Q_EMIT topUsersChanged();
}

void TeamDailyPageController::publishUsers()
{
    // The rows and the end mark are announced together after a page was added, so the view can
    // decide on "Load More" with the matching list.
    updateProperty(this, _announcedUsers.userRows, userRows(), &TeamDailyPageController::userRowsChanged);
    updateProperty(this, _announcedUsers.isNoMore, isNoMore(), &TeamDailyPageController::isNoMoreChanged);
    Q_EMIT usersChanged();
}

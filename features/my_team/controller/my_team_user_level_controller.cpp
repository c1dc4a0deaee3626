/*
 * Loads and presents the team level page. onInit takes the level and profit from the route and
 * starts getData, which collects the server records, stores them in one block and asks for the
 * invite detail of the level the user is working towards. The getters turn those stored records
 * into texts, cards and table rows, and publish compares them with what QML last saw. Whatever
 * changes a stored record has to call publish afterwards, or the page keeps its old values.
 * Coroutines check both a QPointer and _closed after waiting, because the page may have gone in
 * the meantime.
 */
#include "features/my_team/controller/my_team_user_level_controller.h"
#include "platform/core/property_update.h"

#include "common/constant/router_name.h"
#include "common/service/startup_state.h"
#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/analytics_service.h"
#include "common/service/user_service.h"
#include "common/utils/navigation.h"
#include "common/utils/safe_convert.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/ai/controller/ai_help.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/widgets/ai_share_posters.h"
#include "features/my_team/api/my_team_repository.h"
#include "common/utils/my_utils.h"
#include "l10n/lt_text.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QJsonArray>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcMyTeamUserLevel, "ravu.myteam.level")

using namespace team_level;

namespace {
// The constant exists for the side effect of its initializer, which adds the factory to the
// registry during static initialization. The factory builds a new state on each call.
const bool kMyTeamUserLevelControllerRegistered = PageControllerRegistry::add<MyTeamUserLevelState>([] { return new MyTeamUserLevelState; });

/// The team's performance read into this page's record; throws on an answer that does not read.
QCoro::Task<std::optional<TeamPerformanceInfoEntity>> teamPerformance()
{
    co_return co_await MyTeamRepository::getTeamPerformanceInfo(false);
}

// Drops the last two characters when the text ends in ".0": "5000.0" becomes "5000", while
// "5000.5" stays as it is.
QString plainAmount(double v)
{
    // The required amount in its plain decimal form, without grouping.
    return ai_num::shortestText(v).endsWith(QLatin1String(".0")) ? ai_num::shortestText(v).chopped(2) : ai_num::shortestText(v);
}

} // namespace

void installTeamLevelStartupHooks(StartupHooks& hooks)
{
    // Only the hook is stored here; the controller is created when start-up runs it.
    hooks.registerTeamLevel = []() { Get::put(new MyTeamUserLevelController(), {}, true); };
}

MyTeamUserLevelState::MyTeamUserLevelState(QObject* parent) : BaseController(parent)
{
    // Builds the rows from an empty configuration, so levelName, levelRate and tableRows have a
    // defined source before the first load. getData builds them again from the server's list.
    _upgradeRows = buildVipUpgradeData({}, appTranslate());
}

void MyTeamUserLevelState::onInit()
{
    BaseController::onInit();
    const RouteParameters& p = Router::instance().parameters();
    // The route values go in before getData starts, because the load reads both: the level picks
    // the target, and an empty profit decides whether the team performance is requested.
    setRouteParameters(p.value(QStringLiteral("myLevel")), p.value(QStringLiteral("myTeamProfit")));
    AppErrorZone::run(getData());
}

void MyTeamUserLevelState::onClose()
{
    // Set before anything else, so a coroutine that resumes between closing and deletion drops its
    // result. The QPointer alone would still see a living object then.
    _closed = true;
    // Dismisses the overlay only while this page's own load has it up; a page closed in the middle
    // of a refresh leaves it alone.
    if (_isLoading)
        Loading::dismiss();
    BaseController::onClose();
}

void MyTeamUserLevelState::setRouteParameters(const QString& myLevel, const QString& myTeamProfit)
{
    // Surrounding blanks are ignored and the number is clamped: " 3 " gives 3 and "-2" gives 0.
    // Other code relies on _myLevel staying within 0 and kTopLevel, since it also serves as a row
    // index.
    bool ok = false;
    const qint64 level = myLevel.trimmed().toLongLong(&ok);
    // Text that is not a level keeps level 0.
    if (ok)
        _myLevel = std::clamp<qint64>(level, 0, kTopLevel);
    // Kept as raw text and formatted only in earningsText. An empty text means the route brought
    // no profit, and getData then asks the server.
    _myTeamProfit = myTeamProfit;
    publish();
}

// The flag changes before publish, so isLoading and showEmpty, which depends on it, are announced
// together.
void MyTeamUserLevelState::_showLoading()
{
    Loading::show(LoadingMaskType::black);
    _isLoading = true;
    publish();
}

void MyTeamUserLevelState::_hideLoading()
{
    // A refresh ends here too, although it never went through _showLoading. The publish at the end
    // is also what announces freshly loaded records, so getData assigns them before calling this.
    Loading::dismiss();
    _isLoading = false;
    publish();
}

// Starts the independent requests together, waits for the notice first because the target level
// depends on it, then collects the rest and applies them in one go. A notice that does not parse
// or a missing user id ends the load before a stored record is touched.
QCoro::Task<> MyTeamUserLevelState::getData(bool isRefresh)
{
    if (_closed)
        co_return;
    // The coroutine frame can outlive the page, so members may be used after a co_await only once
    // self has been checked.
    QPointer<MyTeamUserLevelState> self(this);
    if (!isRefresh)
        _showLoading();
    UserService* users = Get::tryFind<UserService>();
    // An absent service and a user without an id both end up as an empty uid and take the same
    // exit.
    const std::optional<qint64> uid = users ? users->userInfo().userId() : std::nullopt;
    if (!uid) {
        // Nobody signed in: the load ends as a failure, the fields keep their values.
        _hideLoading();
        if (isRefresh) {
            _refresh.refreshFailed();
            Q_EMIT refreshFinished(false);
        }
        co_return;
    }
    // A QCoro task starts running when it is created, not when it is awaited. These requests
    // therefore overlap, and the co_await lines further down only collect their answers.
    auto configs = MyTeamRepository::getVipConfigList();
    auto shares = MyTeamRepository::getPieChartData({});
    auto notice = MyTeamRepository::getVipLevelNotice();
    QVariantMap memberQuery;
    memberQuery.insert(QStringLiteral("userId"), QString::number(*uid));
    auto member = MyTeamRepository::getMemberData(std::move(memberQuery));
    // The performance is needed only for the profit text. Once a non-empty profit is stored, from
    // the route or from an earlier load, later loads skip this request.
    const bool askPerformance = _myTeamProfit.isEmpty();
    std::optional<QCoro::Task<std::optional<TeamPerformanceInfoEntity>>> performance;
    if (askPerformance)
        performance.emplace(ai_frame::quietly(teamPerformance()));

    // Declared outside the try block so that the value survives it. An answer that is absent but
    // did not throw leaves n empty, and the load goes on with the route's level.
    std::optional<VipLevelNoticeData> n;
    bool unreadable = false;
    try {
        n = co_await notice;
    } catch (const RecordParseError& e) {
        // Only notes the failure. The page may be gone by now, so the members are touched after
        // the check that follows, not in here.
        qCWarning(lcMyTeamUserLevel) << "level notice does not read:" << e.what();
        unreadable = true;
    }
    if (!self || _closed)
        co_return; // the other requests finish on their own; nothing is applied
    if (unreadable) {
        // The load fails as a whole: the fields keep their values, the others finish on their own.
        _hideLoading();
        if (isRefresh) {
            _refresh.refreshFailed();
            Q_EMIT refreshFinished(false);
        }
        co_return;
    }
    // Worked out from the level known before the notice, so this line has to stay above the update
    // of _myLevel.
    const qint64 target = loadTargetLevel(n, _myLevel);
    // The notice overrides the route: with "4" from the route and 5 in the notice, the page moves
    // to level 5, within the clamp. Without a notice the route's level stays.
    if (n && n->currentLevel != _myLevel)
        _myLevel = std::clamp<qint64>(n->currentLevel, 0, kTopLevel);
    // A refresh or retry asks again for a level whose detail failed.
    _inviteFailed.remove(target);
    // Started before the waits below so that it runs beside the requests already on their way. Its
    // result is ignored here because _getInviteDetail stores the detail itself.
    auto invite = _getInviteDetail(target);

    // Between these waits only locals are used, so a single check after the last one is enough.
    // Reading a member in between would need a check of its own.
    QList<TeamVipConfigEntity> c = co_await configs;
    std::optional<MyTeamPieChartData> s = co_await shares;
    std::optional<MyTeamUserMemberInfoData> m = co_await member;
    std::optional<TeamPerformanceInfoEntity> perf;
    if (performance)
        perf = co_await *performance;
    (void)co_await invite;
    if (!self || _closed)
        co_return;
    // No answer keeps the earlier text. An answer without a profit becomes "0.00", which is not
    // empty and so counts as known from then on.
    if (perf)
        _myTeamProfit = perf->teamProfit.has_value() ? perf->teamProfit.text() : QStringLiteral("0.00");
    _memberInfo = m;
    _levelNotice = n;
    _profitDistribution = s;
    _vipConfigList = c;
    // The rows derive from the configuration and must be rebuilt before _hideLoading publishes, or
    // the table would be announced with the previous list.
    _upgradeRows = buildVipUpgradeData(_vipConfigList, appTranslate());
    _hideLoading();
    if (isRefresh) {
        _refresh.refreshCompleted();
        Q_EMIT refreshFinished(true);
    }
    // The level asked for above came from loadTargetLevel with the old level, while the cards use
    // targetLevel with the new one. When the two differ, this fetches the detail the cards need.
    _askMissingInviteDetail();
}

void MyTeamUserLevelState::setDataForTest(std::optional<MyTeamUserMemberInfoData> member, std::optional<VipLevelNoticeData> notice,
                                          QList<TeamVipConfigEntity> configs)
{
    _memberInfo = std::move(member);
    _levelNotice = std::move(notice);
    // Follows the same clamp as getData. The income shares, the profit text and the invite details
    // are left as they were.
    if (_levelNotice)
        _myLevel = std::clamp<qint64>(_levelNotice->currentLevel, 0, kTopLevel);
    _vipConfigList = std::move(configs);
    _upgradeRows = buildVipUpgradeData(_vipConfigList, appTranslate());
    publish();
}

// Answers from the cache when it can, otherwise sends one request and stores the outcome. An empty
// result can mean no such level, a request already running, an earlier failure, a closed page or a
// failure just now, so callers can't tell these apart.
QCoro::Task<std::optional<MyTeamInviteDetailData>> MyTeamUserLevelState::_getInviteDetail(qint64 level)
{
    if (level <= 0)
        co_return std::nullopt;
    // A stored detail is used again even during a refresh; getData clears only the failure mark. A
    // newer one comes in through showTeamInviteDialog.
    if (const auto it = _inviteDetails.constFind(level); it != _inviteDetails.constEnd())
        co_return *it;
    if (_inviteInFlight.contains(level) || _inviteFailed.contains(level))
        co_return std::nullopt; // one request per level at a time; a failure waits for a refresh
    QPointer<MyTeamUserLevelState> self(this);
    // Marked before the wait, so that a second call for the same level during the request returns
    // at once.
    _inviteInFlight.insert(level);
    const std::optional<MyTeamInviteDetailData> detail = co_await MyTeamRepository::getInviteDetail(level, false);
    if (!self || _closed)
        co_return std::nullopt;
    // Released before the outcome is looked at, so success and failure both free the level for a
    // later request.
    _inviteInFlight.remove(level);
    if (!detail) {
        _inviteFailed.insert(level);
        co_return std::nullopt;
    }
    _inviteDetails.insert(level, *detail);
    // The cards read their counts from the cache, so they have to be announced again once the
    // detail is in.
    publish();
    co_return detail;
}

// Reads the cache and sends nothing. Until the detail has arrived the figure is 0, so a card can
// start at zero and rise with the publish that follows the answer. The flag picks downUserNum2 in
// place of downUserNum.
qint64 MyTeamUserLevelState::getVipLevelNum(qint64 level, bool isTimeCondition) const
{
    if (const auto it = _inviteDetails.constFind(level); it != _inviteDetails.constEnd())
        return isTimeCondition ? it->downUserNum2 : it->downUserNum;
    return 0;
}

void MyTeamUserLevelState::_askMissingInviteDetail() const
{
    const qint64 target = targetLevel();
    // Level 1 is left out because conditionCards builds the invitation card only above it. The
    // pointer and the level are passed as parameters, not captured: parameters are copied into the
    // coroutine frame, whereas captures would die with the temporary lambda at the end of this
    // statement. The cast is needed because the request writes to the cache.
    if (target > 1 && !_inviteDetails.contains(target) && !_inviteInFlight.contains(target) && !_inviteFailed.contains(target))
        AppErrorZone::run([](QPointer<MyTeamUserLevelState> self, qint64 level) -> QCoro::Task<> {
            if (self)
                (void)co_await self->_getInviteDetail(level);
        }(const_cast<MyTeamUserLevelState*>(this), target));
}

bool MyTeamUserLevelState::showEmpty() const
{
    // Both the member figures and a non-empty configuration are needed to show the page. A failed
    // load that leaves earlier records in place therefore does not bring up the empty view, and a
    // running overlay load hides it.
    return !_isLoading && (!_memberInfo || _vipConfigList.isEmpty());
}

QString MyTeamUserLevelState::levelName() const
{
    // The row index is taken to be the level itself, so row 3 must describe level 3. A level
    // beyond the rows takes its name from getVipName.
    return _myLevel < _upgradeRows.size() ? _upgradeRows.at(int(_myLevel)).name : getVipName(_myLevel);
}

QString MyTeamUserLevelState::levelRate() const
{
    // Uses the same index as levelName, but there is no other source for a rate, so a level
    // without a row shows "--".
    return _myLevel < _upgradeRows.size() ? _upgradeRows.at(int(_myLevel)).rate : QStringLiteral("--");
}

QString MyTeamUserLevelState::levelPicture() const
{
    return MyUtils::urlSplitPng(QStringLiteral("vip%1").arg(_myLevel));
}

QString MyTeamUserLevelState::earningsText() const
{
    return lt(QStringLiteral("vip_period_team_income")) + QLatin1Char(' ') +
           StringDecimalExtension::formatDownOrZeroStrAi(_myTeamProfit, 2) + QStringLiteral(" USDQ");
}

QVariantList MyTeamUserLevelState::barSegments() const
{
    // Indexed by the kind of a bar segment, so the order has to match the kinds profitBarWeights
    // gives out. A new kind needs a colour here, or the lookup would run past the array.
    static const char* const colours[] = {"#00D9FF", "#00A4FF", "#00FFC8"};
    // Takes a pointer to the field so that the three shares follow one rule: a distribution not
    // loaded yet and a figure left out both count as 0.
    const auto share = [this](std::optional<double> MyTeamPieChartData::*f) {
        return _profitDistribution ? ((*_profitDistribution).*f).value_or(0) : 0.0;
    };
    QVariantList out;
    for (const BarSegment& s : profitBarWeights(share(&MyTeamPieChartData::directProfitPercent),
                                                share(&MyTeamPieChartData::indirectProfitPercent),
                                                share(&MyTeamPieChartData::levelDiffProfitPercent)))
        out.append(QVariantMap{{QStringLiteral("color"), QString::fromLatin1(colours[s.kind])}, {QStringLiteral("weight"), s.weight}});
    return out;
}

QString MyTeamUserLevelState::updateText() const
{
    // The default hour covers both a missing notice and a notice without a time.
    const int hour = _levelNotice && _levelNotice->upgradeTime ? int(*_levelNotice->upgradeTime) : kDefaultUpgradeHour;
    // The level announced by the server is capped at kTopLevel before it is named.
    if (_levelNotice && _levelNotice->isLevelUp)
        return lt(QStringLiteral("vip_upgrade_condition_reached"),
                  {getVipName(std::min<qint64>(_levelNotice->futureLevel, kTopLevel)), formatLocalUpdateTimeFromUtc(hour, true)});
    return lt(QStringLiteral("vip_upgrade_refresh_info"), {formatLocalUpdateTimeFromUtc(hour)});
}

qint64 MyTeamUserLevelState::targetLevel() const
{
    // The title and the cards both take their level from here, so they describe the same target.
    return progressTargetLevel(_levelNotice, _myLevel);
}

QString MyTeamUserLevelState::progressTitle() const
{
    // At the top level there is no next level to name, so the title carries no level.
    if (_myLevel == kTopLevel)
        return lt(QStringLiteral("finance_team_top_standards_hint_title"));
    return lt(QStringLiteral("vip_upgrade_requirement"), {getVipName(targetLevel())});
}

// Builds the cards in a fixed order: direct, invite, team, self. The first two appear only under
// their conditions, the last two are added in every case, with 0 as the requirement when the
// configuration has no entry for the target.
QVariantList MyTeamUserLevelState::conditionCards() const
{
    const qint64 target = targetLevel();
    const std::optional<TeamVipConfigEntity> entry = configOfLevel(_vipConfigList, target);
    // Gives 0 when there is no entry for the target, which also hides the direct card.
    const auto num = [&](AiAny TeamVipConfigEntity::*f) { return entry ? parseToDoubleOrZero((*entry).*f) : 0.0; };
    // Taken from the cache only; it supplies the server's verdicts and stays empty until the
    // detail has arrived.
    const std::optional<MyTeamInviteDetailData> detail =
        _inviteDetails.contains(target) ? std::optional(_inviteDetails.value(target)) : std::nullopt;
    // Builds the part the cards have in common. An empty verdict means the server gave none. The
    // progress is held at 0 or above, so a negative result cannot reach the page.
    const auto card = [](const QString& kind, const QString& title, const QString& text, double current, double required,
                         std::optional<bool> verdict) {
        const bool finished = itemConditionFinished(verdict, current, required);
        return QVariantMap{{QStringLiteral("kind"), kind},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("text"), text},
                           {QStringLiteral("finished"), finished},
                           {QStringLiteral("ratio"), progressRatioText(current, required)},
                           {QStringLiteral("progress"), std::max(0.0, calculateProgress(current, required))}};
    };
    // One expiry belongs to the whole entry, so the temporary invitation and the temporary team
    // condition share this text.
    const QString expiry = entry ? expiryDateText(entry->tempConditionExpires) : QStringLiteral("--");
    const QString validity = lt(QStringLiteral("vip_temp_condition_valid_until"), {expiry});
    QVariantList out;

    const double direct = num(&TeamVipConfigEntity::cond2DirectUser);
    // A requirement of 0 means no card. The text gets the number without decimals, while the
    // comparison uses the value as read.
    if (direct > 0)
        out.append(card(QStringLiteral("direct"), lt(QStringLiteral("vip_team_direct")),
                        lt(QStringLiteral("my_team_user_2_new"), {qint64(direct)}), _memberInfo ? double(_memberInfo->teamDirectNum) : 0.0,
                        direct, _memberInfo ? _memberInfo->isUpDirectNum : std::nullopt));
    if (target > 1) {
        // Targets 2 to 6 need two lines and targets from 7 up need three, so the ratio for target
        // 6 counts against 2 and for target 7 against 3.
        const qint64 needed = target > 6 ? 3 : 2;
        QVariantMap c = card(QStringLiteral("invite"), lt(QStringLiteral("vip_team_invite")),
                             lt(QStringLiteral("ai_text_new_team_v1_requirement_new"), {getVipName(entry ? tolerantInt(entry->cond1LevelVip) : 0), needed}),
                             double(getVipLevelNum(target, false)), double(needed), detail ? detail->isUpLine : std::nullopt);
        c.insert(QStringLiteral("level"), target);
        const QJsonArray temp = entry && entry->svipTempCondition ? *entry->svipTempCondition : QJsonArray();
        if (!temp.isEmpty()) {
            QVariantList elements;
            for (const QJsonValue& e : temp) {
                // An element that is not an object becomes an empty one, and its fields are then
                // looked up as undefined.
                const QJsonObject o = e.toObject();
                // The choice between the two counts is made for each element, so one list can mix
                // regular and temporary figures.
                const double current = double(getVipLevelNum(target, elementUsesTemporaryCount(e, target)));
                const double required = double(team_level::tolerantInt(o.value(QLatin1String("cond5TeamDownLine"))));
                elements.append(QVariantMap{{QStringLiteral("name"), getVipName(team_level::tolerantInt(o.value(QLatin1String("cond1LevelVip"))))},
                                            {QStringLiteral("finished"), svipLineFinished(e, current, required)},
                                            {QStringLiteral("ratio"), progressRatioText(current, required)}});
            }
            c.insert(QStringLiteral("tempInvite"), QVariantMap{{QStringLiteral("validity"), validity},
                                                               {QStringLiteral("line"), svipTeamLine(temp, appTranslate())},
                                                               {QStringLiteral("elements"), elements}});
        }
        // The list stores a copy of the map, so the level and the temporary part have to be
        // inserted before this line.
        out.append(c);
    }
    // The permanent and the temporary team condition measure this same figure against different
    // thresholds.
    const double performance = _memberInfo ? _memberInfo->totalPerformance : 0.0;
    const double teamScore = num(&TeamVipConfigEntity::cond3TeamScore);
    QVariantMap team = card(QStringLiteral("team"), lt(QStringLiteral("my_team_team_9")),
                            lt(QStringLiteral("my_team_team_10_new"), {plainAmount(teamScore)}), performance, teamScore,
                            _memberInfo ? _memberInfo->isUpTotalPerformance : std::nullopt);
    // A missing or unreadable threshold counts as 0, and the card then goes out without its
    // temporary part.
    const double tempTeam = entry ? parseToDouble(entry->teamTempCondition.json()).value_or(0) : 0.0;
    if (tempTeam > 0) {
        // The verdict comes from the invite detail here, while the card's own verdict comes from
        // the member figures. Before the detail is in, no verdict is passed.
        const bool finished = itemConditionFinished(detail ? detail->isUpLine2 : std::nullopt, performance, tempTeam);
        team.insert(QStringLiteral("tempTeam"),
                    QVariantMap{{QStringLiteral("validity"), validity},
                                {QStringLiteral("line"), lt(QStringLiteral("my_team_team_9")) + QStringLiteral(" ≥ ") +
                                                             MyUtils::formatNumberWithCommas(tempTeam) + QStringLiteral(" USDT")},
                                {QStringLiteral("finished"), finished},
                                {QStringLiteral("ratio"), progressRatioText(performance, tempTeam)},
                                {QStringLiteral("progress"), std::max(0.0, calculateProgress(performance, tempTeam))}});
    }
    out.append(team);
    const double selfAsset = num(&TeamVipConfigEntity::cond4SelfAsset);
    out.append(card(QStringLiteral("self"), lt(QStringLiteral("my_team_text_84")),
                    lt(QStringLiteral("my_team_text_85_new"), {plainAmount(selfAsset)}), _memberInfo ? double(_memberInfo->selfFund) : 0.0,
                    selfAsset, _memberInfo ? _memberInfo->isUpSelfFund : std::nullopt));
    return out;
}

// Starts from the prepared rows and adds the temporary conditions of the entry with the same
// level. A row without such an entry keeps its base fields only, so readers of the map must allow
// for "tempTeam" and "tempSvip" being absent.
QVariantList MyTeamUserLevelState::tableRows() const
{
    QVariantList out;
    for (const VipUpgradeRow& r : _upgradeRows) {
        QVariantMap row{{QStringLiteral("level"), r.level},
                        {QStringLiteral("name"), r.name},
                        {QStringLiteral("rate"), r.rate},
                        {QStringLiteral("memberLines"), r.memberLines},
                        {QStringLiteral("teamResultLines"), r.teamResultLines},
                        {QStringLiteral("custodyLines"), r.custodyLines}};
        if (const std::optional<TeamVipConfigEntity> e = configOfLevel(_vipConfigList, r.level)) {
            const QString validity = lt(QStringLiteral("vip_temp_condition_valid_until"), {expiryDateText(e->tempConditionExpires)});
            // Follows the rule of conditionCards: only a threshold above 0 adds the line.
            const double threshold = parseToDouble(e->teamTempCondition.json()).value_or(0);
            if (threshold > 0)
                row.insert(QStringLiteral("tempTeam"), QVariantMap{{QStringLiteral("validity"), validity},
                                                                   {QStringLiteral("line"), QStringLiteral("≥ ") +
                                                                                                MyUtils::formatNumberWithCommas(threshold) +
                                                                                                QStringLiteral(" USDT")}});
            const QJsonArray temp = e->svipTempCondition.value_or(QJsonArray());
            if (!temp.isEmpty())
                row.insert(QStringLiteral("tempSvip"), QVariantMap{{QStringLiteral("validity"), validity},
                                                                   {QStringLiteral("line"), svipTeamLine(temp, appTranslate())}});
        }
        out.append(row);
    }
    return out;
}

void MyTeamUserLevelState::refresh()
{
    // Only the load with the overlay sets this flag. The indicator still has to be told that it is
    // done, or it would keep waiting for a load that was not started.
    if (_isLoading) {
        _refresh.refreshCompleted();
        Q_EMIT refreshFinished(true);
        return;
    }
    AppErrorZone::run(getData(true));
}

void MyTeamUserLevelState::retry()
{
    // Turning on the loading flag also takes the empty view away while the request runs.
    AppErrorZone::run(getData(false));
}

void MyTeamUserLevelState::inviteNow()
{
    UserService* users = Get::tryFind<UserService>();
    if (users && users->isLogin()) {
        AppErrorZone::run(AiShareInviteBottomDialog::show());
        return;
    }
    // The predicate stops at the root route, so the login page opens above "/" and this page does
    // not remain under it.
    Navigation::run(kLoginRoute,
                    Router::instance().offNamedUntil(kLoginRoute, [](const RouteInfo& route) { return route.name == QLatin1String("/"); }));
}

void MyTeamUserLevelState::goToVevoz()
{
    // The mark is meant for the next route, so it has to be set before that route is opened.
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("team_user_level_go_vevoz"), QStringLiteral("vevoz_list_view"));
    Navigation::open(QStringLiteral("/ravu/ai/home"));
}

void team_level::openRulesArticle()
{
    ai_help::openArticle(&H5Path::myTeamUserLevelPath, lt("my_team_level_5"));
}

void MyTeamUserLevelState::openHelp()
{
    team_level::openRulesArticle();
}

void MyTeamUserLevelState::showTeamDirectDialog()
{
    QPointer<MyTeamUserLevelState> self(this);
    // The pointer is a parameter so that it lives in the coroutine frame; the lambda object itself
    // is gone before the answer arrives.
    AppErrorZone::run([](QPointer<MyTeamUserLevelState> self) -> QCoro::Task<> {
        const std::optional<QJsonObject> data = co_await MyTeamRepository::getDirectDetail();
        // No dialog opens when the page has closed during the request or when the answer is empty.
        if (!self || self->_closed || !data)
            co_return;
        OkDialogOptions o;
        o.twoButtons = false;
        o.title = lt(QStringLiteral("vip_team_direct"));
        o.content = lt(QStringLiteral("vip_direct_users"), {::toInt(data->value(QLatin1String("totalDirectUserNum"))),
                                                             ::toInt(data->value(QLatin1String("directUserNum")))});
        co_await showOkDialog(self, std::move(o));
    }(self));
}

void MyTeamUserLevelState::showTeamInviteDialog(int level)
{
    QPointer<MyTeamUserLevelState> self(this);
    AppErrorZone::run([](QPointer<MyTeamUserLevelState> self, qint64 level) -> QCoro::Task<> {
        // Sends a request even when the level is cached, so the dialog shows current figures and
        // the cache is renewed with them.
        const std::optional<MyTeamInviteDetailData> d = co_await MyTeamRepository::getInviteDetail(level, true);
        if (!self || self->_closed || !d)
            co_return;
        self->_inviteDetails.insert(level, *d);
        // Keeps the two sets of knowledge apart: a level with a stored detail is no longer listed
        // as failed.
        self->_inviteFailed.remove(level);
        self->publish();
        OkDialogOptions o;
        o.twoButtons = false;
        o.title = lt(QStringLiteral("vip_team_invite"));
        // The users counted are named by the level below the target, so a dialog for level 5
        // speaks of level 4.
        o.content = lt(QStringLiteral("vip_team_users"), {d->totalDownUserNum, getVipName(level - 1), d->downUserNum});
        co_await showOkDialog(self, std::move(o));
    }(self, level));
}

// Computes each shown value anew and hands it over with the value last announced. A new property
// needs a field in Announced and a line here, or QML is not told when it moves.
void MyTeamUserLevelState::publish()
{
    updateProperty(this, _announced.isLoading, isLoading(), &MyTeamUserLevelState::isLoadingChanged);
    updateProperty(this, _announced.showEmpty, showEmpty(), &MyTeamUserLevelState::showEmptyChanged);
    updateProperty(this, _announced.myLevel, myLevel(), &MyTeamUserLevelState::myLevelChanged);
    updateProperty(this, _announced.levelName, levelName(), &MyTeamUserLevelState::levelNameChanged);
    updateProperty(this, _announced.levelRate, levelRate(), &MyTeamUserLevelState::levelRateChanged);
    updateProperty(this, _announced.levelPicture, levelPicture(), &MyTeamUserLevelState::levelPictureChanged);
    updateProperty(this, _announced.earningsText, earningsText(), &MyTeamUserLevelState::earningsTextChanged);
    updateProperty(this, _announced.barSegments, barSegments(), &MyTeamUserLevelState::barSegmentsChanged);
    updateProperty(this, _announced.updateText, updateText(), &MyTeamUserLevelState::updateTextChanged);
    updateProperty(this, _announced.progressTitle, progressTitle(), &MyTeamUserLevelState::progressTitleChanged);
    updateProperty(this, _announced.conditionCards, conditionCards(), &MyTeamUserLevelState::conditionCardsChanged);
    updateProperty(this, _announced.tableRows, tableRows(), &MyTeamUserLevelState::tableRowsChanged);
    // Sent on every call, even when no single value has moved.
    Q_EMIT changed();
}

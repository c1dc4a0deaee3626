/*
 * Loads a reward pool with its two settlement lists and prepares them as display texts and rows.
 * fetchEdgePoolData replaces the whole content, and loadMore appends one page to one list; both go
 * through applyPage, which keeps the records, their expanded flags and the paging state in step.
 * The tab number picks the list: 0 is the injection list, other values the claim list. Changes
 * reach QML through publish, so it has to follow each change of state.
 */
#include "features/my_team/controller/svip_reward_pool_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "common/widgets/loading.h"
#include "features/ai/utils/ai_team_figures.h"
#include "features/trade/common/utils/dateformat.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"

#include <QDateTime>
#include <QJsonArray>
#include <QPointer>

namespace {

// Static initialization runs the registration, so the page can be created through the registry
// without this constant being read.
const bool kSvipRewardPoolControllerRegistered = PageControllerRegistry::add<SvipRewardPoolController>([] { return new SvipRewardPoolController(); });

// Strings pass unchanged and numbers become text; null, missing fields, booleans, arrays and
// objects give "0". A record with a missing amount therefore shows a zero amount, not a gap.
QString valueText(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return AiAny(v).text();
    return QStringLiteral("0");
}

// The full load counts as page 1, so loadMore gets to ask for pages 2 and 3 at most.
constexpr int maxPages = 3;

} // namespace

SvipRewardPoolController::SvipRewardPoolController(QObject* parent) : BaseController(parent) {}

void SvipRewardPoolController::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(fetchEdgePoolData());
}

// Goes through valueText first, so numbers sent as text and as JSON numbers are formatted alike.
QString SvipRewardPoolController::amount(const QJsonValue& value)
{
    return StringDecimalExtension::formatNumberAi(valueText(value));
}

QString SvipRewardPoolController::percent(const QJsonValue& value)
{
    // A value that does not read as a number is shown as 0 percent.
    const std::optional<double> d = AiAny(value).real();
    return numToPercentValue(d.value_or(0.0));
}

QString SvipRewardPoolController::userId() const
{
    UserService* user = Get::tryFind<UserService>();
    // Empty when the service is missing or nobody is logged in. The service is asked on each call,
    // so a change of user shows with the next publish.
    return user && user->isLogin() ? QString::number(user->getUserId()) : QString();
}

QString SvipRewardPoolController::levelName() const
{
    return ai_team::vipName(_currentLevel);
}

// Replaces or extends a list from one server page. With current 2 and pages 5 there is more to
// load, since 2 is below both 5 and 3; with current 3 the list ends there. The requested number is
// used only when the page does not carry its own.
void SvipRewardPoolController::applyPage(List& list, const QJsonObject& page, bool append, int requested)
{
    if (!append) {
        // Records and flags are cleared together because the rows read both by the same index.
        list.records.clear();
        list.expanded.clear();
    }
    for (const QJsonValue& r : page.value(QLatin1String("records")).toArray()) {
        // Skipping the entry before either append keeps the two lists equally long.
        if (!r.isObject())
            continue;
        list.records.append(r.toObject());
        list.expanded.append(false);
    }
    const std::optional<qint64> current = AiAny(page.value(QLatin1String("current"))).integer();
    list.page = int(current.value_or(requested));
    // Without a page count the list's own page stands in for it; a number is not below itself, so
    // the list ends.
    const std::optional<qint64> pages = AiAny(page.value(QLatin1String("pages"))).integer();
    // Up to the server's last page, and never past the third: a list holds at most 30 records.
    list.hasMore = list.page < pages.value_or(list.page) && list.page < maxPages;
}

// Shows the overlay, reads all parts at once and rebuilds the page from them. It serves the first
// load and the retry alike, and both start the lists again from page 1.
QCoro::Task<> SvipRewardPoolController::fetchEdgePoolData()
{
    _isLoading = true;
    publish();
    Loading::show(LoadingMaskType::black);
    QPointer<SvipRewardPoolController> self(this);
    // Declared before the try block, so an exception leaves an empty record and the code below
    // runs on with no parts.
    SvipRewardPoolData data;
    try {
        data = co_await SvipRewardPoolRepository::fetchAll();
    } catch (const std::exception& e) {
        // The pool shows empty rather than half read.
        logger.w(QStringLiteral("svip reward pool does not read: ") + QString::fromUtf8(e.what()));
    }
    // Comes before the check of self: the overlay does not belong to this object and has to go
    // even when the page was destroyed during the request.
    Loading::dismiss();
    if (!self)
        co_return;
    _overview = data.overview;
    _settleIn = data.settleIn;
    _settleOut = data.settleOut;
    // Each part stands on its own: a missing notice is level 0, and the pool still shows.
    _currentLevel = data.vipLevelNotice ? int(data.vipLevelNotice->currentLevel) : 0;
    if (_overview) {
        _poolTotal = amount(_overview->value(QLatin1String("amount")));
        _totalReleased = amount(_overview->value(QLatin1String("outAmount")));
        _histMaxAum = amount(_overview->value(QLatin1String("histMaxAum")));
    }
    if (_settleIn) {
        const QJsonArray records = _settleIn->value(QLatin1String("records")).toArray();
        // The day is taken in local time and written in the form yyyy-MM-dd, because it is
        // compared as text. A settlement date in another form does not match.
        const QString today = QDateTime::fromMSecsSinceEpoch(Clock::instance().nowMs()).toString(QStringLiteral("yyyy-MM-dd"));
        if (!records.isEmpty()) {
            // Only the first record is looked at, so today's addition is found only if the list
            // starts with today.
            const QJsonObject first = records.first().toObject();
            const QString date = valueText(first.value(QLatin1String("settleDate")));
            // valueText turns a missing date into "0", which is not empty, so the presence of the
            // field is tested separately.
            if (first.contains(QLatin1String("settleDate")) && !date.isEmpty() && date == today) {
                // "12.5" becomes "+12.5", while "0" and "--" stay without a sign.
                const QString text = amount(first.value(QLatin1String("newFixedAmount")));
                _todayNewAmount = text == QLatin1String("--") || text == QLatin1String("0") ? text : QStringLiteral("+") + text;
            }
        }
        // Not appended: a retry throws away the pages loaded before and collapses the expanded
        // records.
        applyPage(_injection, *_settleIn, false, 1);
    }
    if (_settleOut)
        applyPage(_claim, *_settleOut, false, 1);
    // A list that may grow again (after the retry's full load) gets its footer back.
    if (_injection.hasMore)
        _injectionRefresh.resetNoData();
    if (_claim.hasMore)
        _claimRefresh.resetNoData();
    // Cleared before publish, so the end of loading is announced together with the new content.
    _isLoading = false;
    publish();
}

// Loads the next page of one list and tells its footer how it ended. The caller has to pass a
// list, a footer and a flag that belong together, since the flag alone picks the request.
QCoro::Task<> SvipRewardPoolController::loadMore(List& list, RefreshController& footer, bool injection)
{
    // A second trigger while a page is on its way only marks the footer; the running one ends it.
    if (list.loadingMore || !list.hasMore) {
        footer.loadNoData();
        co_return;
    }
    // Set before the wait, so a second trigger finds it and returns early.
    list.loadingMore = true;
    // Fixed before the request and used again afterwards as the page number when the answer names
    // none.
    const int requested = list.page + 1;
    QPointer<SvipRewardPoolController> self(this);
    std::optional<QJsonObject> page;
    try {
        if (injection)
            page = co_await SvipRewardPoolRepository::getEdgePoolSettleIn(requested);
        else
            page = co_await SvipRewardPoolRepository::getEdgePoolSettleOut(requested);
    } catch (const std::exception& e) {
        // An unreadable page counts as none: the list keeps what it shows.
        logger.w(QStringLiteral("svip reward pool: a settlement page does not read: ") + QString::fromUtf8(e.what()));
    }
    // The list and the footer are references to members of this controller, so they vanish with
    // it. Nothing may touch them before this check.
    if (!self)
        co_return;
    // Cleared for success and failure alike; otherwise the list could never load again.
    list.loadingMore = false;
    if (page) {
        applyPage(list, *page, true, requested);
    } else {
        // A failed page ends the list for this visit; the retry view's full load starts it again.
        list.page = requested;
        // With page 1 shown and page 2 failed, the list stands at page 2 with no more to come, and
        // further triggers end at the check at the top.
        list.hasMore = false;
    }
    if (list.hasMore)
        footer.loadComplete();
    else
        footer.loadNoData();
    publish();
}

QCoro::Task<> SvipRewardPoolController::loadMoreInjectionRecords()
{
    co_await loadMore(_injection, _injectionRefresh, true);
}

QCoro::Task<> SvipRewardPoolController::loadMoreClaimRecords()
{
    co_await loadMore(_claim, _claimRefresh, false);
}

void SvipRewardPoolController::retry()
{
    AppErrorZone::run(fetchEdgePoolData());
}

void SvipRewardPoolController::loadMore(int tab)
{
    // Runs in the error zone because QML does not wait for the result.
    AppErrorZone::run(tab == 0 ? loadMoreInjectionRecords() : loadMoreClaimRecords());
}

void SvipRewardPoolController::toggleRecord(int tab, int index)
{
    List& list = tab == 0 ? _injection : _claim;
    // The flags are as many as the records, so this also rejects an index left over from a longer
    // list.
    if (index < 0 || index >= list.expanded.size())
        return;
    list.expanded[index] = !list.expanded[index];
    // The flag is part of the row maps, so the rows have to be built and announced again.
    publish();
}

void SvipRewardPoolController::setTabIndex(int index)
{
    // Passes publish where other calls pass a signal, so a changed tab runs the whole
    // announcement. The two rule switches below work the same way.
    updateProperty(this, _tabIndex, index, &SvipRewardPoolController::publish);
}

void SvipRewardPoolController::setInjectRulesExpanded(bool v)
{
    updateProperty(this, _injectRulesExpanded, v, &SvipRewardPoolController::publish);
}

void SvipRewardPoolController::setPayoutRulesExpanded(bool v)
{
    updateProperty(this, _payoutRulesExpanded, v, &SvipRewardPoolController::publish);
}

// Turns the stored records into maps of finished texts. The date stays as the server wrote it, and
// the expanded flag is taken from the same index.
QVariantList SvipRewardPoolController::injectionRows() const
{
    QVariantList rows;
    for (int i = 0; i < _injection.records.size(); ++i) {
        const QJsonObject& r = _injection.records.at(i);
        rows.append(QVariantMap{{QStringLiteral("date"), valueText(r.value(QLatin1String("settleDate")))},
                                {QStringLiteral("newFixed"), amount(r.value(QLatin1String("newFixedAmount")))},
                                {QStringLiteral("inAmount"), amount(r.value(QLatin1String("inAmount")))},
                                {QStringLiteral("ratio"), percent(r.value(QLatin1String("rewardRatio")))},
                                {QStringLiteral("expanded"), _injection.expanded.at(i)}});
    }
    return rows;
}

// Works like injectionRows, with the claim list's own fields. The two share the reading rules, so
// missing amounts and rates come out as zero here too.
QVariantList SvipRewardPoolController::claimRows() const
{
    QVariantList rows;
    for (int i = 0; i < _claim.records.size(); ++i) {
        const QJsonObject& r = _claim.records.at(i);
        rows.append(QVariantMap{{QStringLiteral("date"), valueText(r.value(QLatin1String("settleDate")))},
                                {QStringLiteral("outAmount"), amount(r.value(QLatin1String("outAmount")))},
                                {QStringLiteral("newFixed"), amount(r.value(QLatin1String("newFixedAmount")))},
                                {QStringLiteral("aum"), amount(r.value(QLatin1String("aum")))},
                                {QStringLiteral("histMax"), amount(r.value(QLatin1String("histMaxAum")))},
                                {QStringLiteral("growth"), percent(r.value(QLatin1String("growthRate")))},
                                {QStringLiteral("before"), amount(r.value(QLatin1String("beforePoolAmount")))},
                                {QStringLiteral("expanded"), _claim.expanded.at(i)}});
    }
    return rows;
}

QString SvipRewardPoolController::refreshNote() const
{
    // The time is worked out on each call, so the note is brought up to date with each publish.
    return LtRuntime::messageByKey(QStringLiteral("vip_upgrade_refresh_info"), {ai_team::updateTimeText()});
}

QString SvipRewardPoolController::todayNote() const
{
    return LtRuntime::messageByKey(QStringLiteral("ai_svip_reward_pool_today_hint"), {ai_team::updateTimeText(true, 6)});
}

// Reads each getter again, including the full row lists, and passes the result with the last
// announced value. A property added to the page needs its own line here.
void SvipRewardPoolController::publish()
{
    updateProperty(this, _announced.currentLevel, currentLevel(), &SvipRewardPoolController::currentLevelChanged);
    updateProperty(this, _announced.levelName, levelName(), &SvipRewardPoolController::levelNameChanged);
    updateProperty(this, _announced.poolTotal, poolTotal(), &SvipRewardPoolController::poolTotalChanged);
    updateProperty(this, _announced.totalReleased, totalReleased(), &SvipRewardPoolController::totalReleasedChanged);
    updateProperty(this, _announced.histMaxAum, histMaxAum(), &SvipRewardPoolController::histMaxAumChanged);
    updateProperty(this, _announced.todayNewAmount, todayNewAmount(), &SvipRewardPoolController::todayNewAmountChanged);
    updateProperty(this, _announced.todayHistMaxAum, todayHistMaxAum(), &SvipRewardPoolController::todayHistMaxAumChanged);
    updateProperty(this, _announced.todayPoolTotal, todayPoolTotal(), &SvipRewardPoolController::todayPoolTotalChanged);
    updateProperty(this, _announced.userId, userId(), &SvipRewardPoolController::userIdChanged);
    updateProperty(this, _announced.isLoading, isLoading(), &SvipRewardPoolController::isLoadingChanged);
    updateProperty(this, _announced.showRetry, showRetry(), &SvipRewardPoolController::showRetryChanged);
    updateProperty(this, _announced.tabIndex, tabIndex(), &SvipRewardPoolController::tabIndexChanged);
    updateProperty(this, _announced.injectRulesExpanded, injectRulesExpanded(), &SvipRewardPoolController::injectRulesExpandedChanged);
    updateProperty(this, _announced.payoutRulesExpanded, payoutRulesExpanded(), &SvipRewardPoolController::payoutRulesExpandedChanged);
    updateProperty(this, _announced.injectionRows, injectionRows(), &SvipRewardPoolController::injectionRowsChanged);
    updateProperty(this, _announced.claimRows, claimRows(), &SvipRewardPoolController::claimRowsChanged);
    updateProperty(this, _announced.injectionHasMore, injectionHasMore(), &SvipRewardPoolController::injectionHasMoreChanged);
    updateProperty(this, _announced.claimHasMore, claimHasMore(), &SvipRewardPoolController::claimHasMoreChanged);
    updateProperty(this, _announced.refreshNote, refreshNote(), &SvipRewardPoolController::refreshNoteChanged);
    updateProperty(this, _announced.todayNote, todayNote(), &SvipRewardPoolController::todayNoteChanged);
    // Goes out on each call, after the separate signals, so a listener to it finds them already
    // sent.
    Q_EMIT changed();
}

/*
 * Loads and holds the data of the rebate detail page and turns it into display values. The
 * overview and each of the two record lists number their requests, and an answer is kept only
 * while its number is current. A filter choice passes from its sheet to an apply method, which
 * stores it and reloads what it affects. Account data loads only when signed in; the VIP levels
 * load either way. The getters at the end compute their views from the stored answers on each
 * call.
 */
#include "features/invite/controller/invite_rebate_detail_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/router_name.h"
#include "common/extensions/number_format_extension.h"
#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/account/login/authorize_controller.h"
#include "features/invite/apis/invite_repository.h"
#include "features/invite/controller/invite_guarded_load.h"
#include "features/invite/controller/invite_poster_sheets.h"
#include "features/invite/controller/select_filter_dialogs.h"
#include "features/invite/widgets/invite_commission_pie_chart.h"
#include "features/share/controller/base_invite_controller.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QPointer>
#include <cmath>

using invite_load::guarded;
using invite_load::keep;

namespace {
const bool kInviteRebateDetailControllerRegistered = PageControllerRegistry::add<InviteRebateDetailController>([] { return new InviteRebateDetailController; });

// An absent value becomes an invalid QVariant, which RebatePeriod::fromVariant() reads back as
// absent.
QVariant opt(const std::optional<qint64>& v)
{
    return v ? QVariant(*v) : QVariant();
}

double number(const std::optional<QString>& text)
{
    bool ok = false;
    const double v = text ? text->toDouble(&ok) : 0;
    return ok && std::isfinite(v) ? v : 0;
}

// Rounds halves away from zero: 12.4 gives "12" and 12.5 gives "13".
QString whole(double v)
{
    return QString::number(std::llround(v));
}
} // namespace

// A null variant means no period at all, whereas a map with missing or non-numeric entries gives a
// period whose bounds are absent. Callers tell the two apart: the apply methods treat the first as
// a cleared filter.
std::optional<RebatePeriod> RebatePeriod::fromVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    const QVariantMap m = v.toMap();
    const auto read = [&m](const char* key) -> std::optional<qint64> {
        const QVariant x = m.value(QLatin1String(key));
        bool ok = false;
        const qint64 n = x.toLongLong(&ok);
        return x.isValid() && !x.isNull() && ok ? std::optional<qint64>(n) : std::nullopt;
    };
    return RebatePeriod{read("startTime"), read("endTime")};
}

QVariant RebatePeriod::toVariant() const
{
    return QVariantMap{{QStringLiteral("startTime"), opt(startTime)}, {QStringLiteral("endTime"), opt(endTime)}};
}

InviteRebateDetailController::InviteRebateDetailController(QObject* parent) : BaseController(parent) {}

bool InviteRebateDetailController::isLogin() const
{
    return UserSession::signedIn();
}

void InviteRebateDetailController::onInit()
{
    BaseController::onInit();
    // A start of 1 with no end is a preset, not a time; periodLabel() shows it as the "all"
    // choice.
    overviewDateFilter = RebatePeriod{1, std::nullopt};
    if (UserService* user = Get::tryFind<UserService>()) {
        QPointer<InviteRebateDetailController> self(this);
        // The stream repeats the current state first, so a signed-in opening loads from here and
        // again below; the numbered record lists keep the later answers.
        _lastLogin = isLogin();
        loginSubscription = user->isLoginStream().distinct().listen([self](bool in) {
            if (!self)
                return;
            // The repeated first value equals _lastLogin and raises no signals. On a real change
            // basicInfoChanged goes out even at sign-out, when nothing is loaded, because card()
            // depends on the login state.
            if (in != self->_lastLogin) {
                self->_lastLogin = in;
                Q_EMIT self->loginChanged();
                Q_EMIT self->basicInfoChanged();
                Q_EMIT self->recordsChanged();
            }
            if (in)
                AppErrorZone::run(self->loadAllData());
        });
    }
    // The levels need no account, so a signed-out visitor gets them too. When signed in,
    // loadAllData() asks for them once more.
    AppErrorZone::run(loadVipLevelList());
    if (isLogin())
        AppErrorZone::run(loadAllData());
}

void InviteRebateDetailController::onClose()
{
    // The login stream is cut before the request numbers are dropped, so a later sign-in cannot
    // start new loads on a closed controller.
    loginSubscription.cancel();
    _lists[0].dropAll();
    _lists[1].dropAll();
    _overview.dropAll();
    BaseController::onClose();
}

QCoro::Task<> InviteRebateDetailController::loadAllData()
{
    if (!isLogin())
        co_return;
    // A QCoro task starts running when it is called, so all five requests are under way before the
    // first co_await. The total wait is that of the slowest, not the sum. Awaiting each call
    // directly would run them one after another.
    auto a = loadBasicInfo();
    auto b = loadOverview();
    auto c = loadVipLevelList();
    auto d = loadInviteUserRecord();
    auto e = loadRebateRecord();
    co_await a;
    co_await b;
    co_await c;
    co_await d;
    co_await e;
}

QCoro::Task<> InviteRebateDetailController::loadBasicInfo()
{
    if (!isLogin())
        co_return;
    co_await keep(this, "basic info", InviteRepository::getInviteRebateBasicInfo(),
                  &InviteRebateDetailController::basicInfo, &InviteRebateDetailController::basicInfoChanged);
}

QCoro::Task<> InviteRebateDetailController::loadOverview()
{
    if (!isLogin())
        co_return;
    QPointer<InviteRebateDetailController> self(this);
    // The number is taken before the request leaves, so a newer call makes this one stale. If
    // "yesterday" is chosen and then "last 7 days", only the second answer is shown, even when the
    // first arrives last.
    const quint64 serial = _overview.supersede();
    const RebatePeriod p = overviewDateFilter.value_or(RebatePeriod());
    auto call2 = guarded("overview", InviteRepository::getInviteRebateOverview(opt(p.startTime), opt(p.endTime)));
    const auto r = co_await call2;
    // An overview of a period no longer chosen is not shown.
    if (!self || !r || !_overview.isCurrent(serial))
        co_return;
    // A failed or overtaken request has returned by now, so the earlier figures stay in place
    // until a current answer replaces them.
    overviewData = r;
    Q_EMIT overviewChanged();
}

QCoro::Task<> InviteRebateDetailController::loadVipLevelList()
{
    // Hands on the task of keep() without a login check of its own, unlike the other loads.
    return keep(this, "vip levels", InviteRepository::getInviteRebateVipLevel(),
                &InviteRebateDetailController::vipLevelList, &InviteRebateDetailController::vipLevelsChanged);
}

// With refresh the first page is asked for; without it, the last page that was answered.
QCoro::Task<> InviteRebateDetailController::loadInviteUserRecord(bool refresh)
{
    if (!isLogin())
        co_return;
    co_await loadList(0, refresh ? 1 : _pageIndex[0]);
}

QCoro::Task<> InviteRebateDetailController::loadRebateRecord(bool refresh)
{
    if (!isLogin())
        co_return;
    co_await loadList(1, refresh ? 1 : _pageIndex[1]);
}

// List 0 holds the invited users and list 1 the rebates; the same index selects the request
// counter and the page number. The counters are separate, so reloading one list does not make a
// pending answer for the other stale.
QCoro::Task<> InviteRebateDetailController::loadList(int list, int page)
{
    QPointer<InviteRebateDetailController> self(this);
    const quint64 serial = _lists[list].supersede();
    const RebatePeriod p = (list == 0 ? inviteUserDateFilter : rebateDateFilter).value_or(RebatePeriod());
    // One level filter serves both lists, while each has its own period.
    const QVariant level = levelFilter ? QVariant(*levelFilter) : QVariant();
    bool answered = false;
    if (list == 0) {
        auto call4 = guarded("invitation records", InviteRepository::getInviteUserRecord(level, opt(p.startTime), opt(p.endTime), page, inviteUserPageSize));
        const auto r = co_await call4;
        // self is tested first because the controller may be gone after the wait, and _lists
        // belongs to it.
        if (self && r && _lists[0].isCurrent(serial)) {
            inviteUserRecordList = r;
            answered = true;
        }
    } else {
        auto call5 = guarded("rebate records", InviteRepository::getInviteRebateRecord(level, opt(p.startTime), opt(p.endTime), page, rebatePageSize));
        const auto r = co_await call5;
        if (self && r && _lists[1].isCurrent(serial)) {
            rebateRecordList = r;
            answered = true;
        }
    }
    // Only a page that came back moves the number; a failed or overtaken one leaves both as they were.
    if (!self || !answered)
        co_return;
    _pageIndex[list] = page;
    Q_EMIT recordsChanged();
}

// A list not loaded yet, or an answer without a count, counts as one page, so goToPageTask() then
// accepts page 1 only.
int InviteRebateDetailController::pageCount(int list) const
{
    const std::optional<qint64> count = list == 0 ? (inviteUserRecordList ? inviteUserRecordList->pageCount : std::nullopt)
                                                  : (rebateRecordList ? rebateRecordList->pageCount : std::nullopt);
    return int(count.value_or(1));
}

void InviteRebateDetailController::goToPage(int page)
{
    AppErrorZone::run(goToPageTask(page));
}

// With three pages, 0 and 4 are turned down and 3 is loaded. The page number is not set here:
// loadList() moves it once the page has come back, so a failed request leaves number and rows in
// step. Asking for the page already shown loads it again.
QCoro::Task<> InviteRebateDetailController::goToPageTask(int page)
{
    if (page < 1 || !isLogin())
        co_return;
    const int list = _recordTab == 0 ? 0 : 1;
    if (page > pageCount(list))
        co_return;
    co_await loadList(list, page);
}

void InviteRebateDetailController::switchOverviewTab(int index)
{
    updateProperty(this, _overviewTab, index, &InviteRebateDetailController::tabsChanged);
}

void InviteRebateDetailController::switchRecordTab(int index)
{
    // filters() and records() both depend on the tab, so their readers must be told at once,
    // before any request. Until the reload answers, the rows already held for that tab are shown.
    if (updateProperty(this, _recordTab, index, &InviteRebateDetailController::tabsChanged)) {
        Q_EMIT filtersChanged();
        Q_EMIT recordsChanged();
    }
    if (!isLogin())
        return;
    // Runs even when the index did not change, so choosing the current tab again refreshes it.
    AppErrorZone::run(reloadShownRecords());
}

// Starts from page 1, because a changed filter may leave fewer pages than the current number.
QCoro::Task<> InviteRebateDetailController::reloadShownRecords()
{
    return _recordTab != 0 ? loadRebateRecord(true) : loadInviteUserRecord(true);
}

QCoro::Task<> InviteRebateDetailController::applyRecordPeriod(std::optional<RebatePeriod> period)
{
    // The reference picks the filter of the shown tab, so the other tab keeps its own period. An
    // absent period clears a filter that was set and reloads; a given one reloads even if it
    // equals the old one.
    std::optional<RebatePeriod>& filter = _recordTab != 0 ? rebateDateFilter : inviteUserDateFilter;
    if (!period && !filter)
        co_return; // dismissed with nothing set
    filter = period;
    Q_EMIT filtersChanged();
    co_await reloadShownRecords();
}

// The level applies to both lists, but only the shown one is reloaded here. The other catches up
// because switchRecordTab() reloads whenever it is called while signed in. Choosing the level
// already set sends nothing.
QCoro::Task<> InviteRebateDetailController::applyLevel(std::optional<int> level)
{
    if (!updateProperty(this, levelFilter, level, &InviteRebateDetailController::filtersChanged))
        co_return;
    co_await reloadShownRecords();
}

QCoro::Task<> InviteRebateDetailController::applyOverviewPeriod(std::optional<RebatePeriod> period)
{
    if (!period && !overviewDateFilter)
        co_return;
    overviewDateFilter = period;
    Q_EMIT filtersChanged();
    co_await loadOverview();
}

// Waits for a sheet's choice and passes it to the given apply method, so the three choose methods
// share one path.
template<class Chosen>
void InviteRebateDetailController::applyChoice(QCoro::Task<Chosen> sheet, QCoro::Task<> (InviteRebateDetailController::*apply)(Chosen))
{
    // The lambda captures nothing on purpose: captures live in the closure, which is gone once
    // this statement ends, while parameters are kept in the coroutine frame until the sheet
    // closes. The QPointer covers a controller destroyed while the sheet is open.
    AppErrorZone::run([](QPointer<InviteRebateDetailController> self, QCoro::Task<Chosen> sheet,
                         QCoro::Task<> (InviteRebateDetailController::*apply)(Chosen)) -> QCoro::Task<> {
        const Chosen chosen = co_await std::move(sheet);
        if (self)
            co_await (self.data()->*apply)(chosen);
    }(this, std::move(sheet), apply));
}

void InviteRebateDetailController::chooseRecordPeriod()
{
    applyChoice(SelectDateDialog::show(_recordTab != 0 ? rebateDateFilter : inviteUserDateFilter),
                &InviteRebateDetailController::applyRecordPeriod);
}

void InviteRebateDetailController::chooseOverviewPeriod()
{
    applyChoice(SelectDateDialog::show(overviewDateFilter), &InviteRebateDetailController::applyOverviewPeriod);
}

void InviteRebateDetailController::chooseLevel()
{
    applyChoice(SelectLevelDialog::show(levelFilter), &InviteRebateDetailController::applyLevel);
}

void InviteRebateDetailController::copy(const QString& text)
{
    CommonUtil::copyWithNotice(text, lt("copied_to_clipboard"));
}

void InviteRebateDetailController::inviteNow()
{
    if (isLogin())
        AppErrorZone::run(ContractShareInviteBottomDialog::show());
    else
        navigateToLogin();
}

void InviteRebateDetailController::showRateTips()
{
    RoutePage sheet;
    sheet.component = QUrl(QStringLiteral("qrc:/App/features/invite/widgets/RebateRateTipSheet.qml"));
    // The page goes in as a parameter, so the coroutine frame owns a copy that outlasts this
    // function.
    AppErrorZone::run([](RoutePage sheet) -> QCoro::Task<> { co_await showAppBottomSheet(sheet); }(sheet));
}

void InviteRebateDetailController::navigateToLogin()
{
    AuthorizeController::instance().setLoginJumpPage(LoginJumpPage{QStringLiteral("/home/inviteRebateDetailPage"), std::nullopt, QStringLiteral("/")});
    Router::instance().replace(kLoginRoute);
}

// ---- display forms -----------------------------------------------------------------------------

QString InviteRebateDetailController::periodLabel(const std::optional<RebatePeriod>& period)
{
    if (!period || !period->startTime)
        return lt("contract_rebate_all");
    if (!period->endTime) {
        // Without an end, the start is a preset code, not a time. Codes 2, 3 and 4 have their own
        // labels, and other values, among them the 1 set in onInit(), read as "all".
        switch (*period->startTime) {
        case 2:
            return lt("contract_rebate_yesterday");
        case 3:
            return lt("contract_rebate_last_7_days");
        case 4:
            return lt("contract_rebate_last_30_days");
        default:
            return lt("contract_rebate_all");
        }
    }
    if (period->isCustom()) {
        // Custom bounds are epoch seconds, unlike the milliseconds timeCell() takes. Days are in
        // local time: 86400 gives "1970-01-02" where the zone is UTC. Both bounds are present
        // here, since the checks above returned for a missing one.
        const auto day = [](qint64 s) { return QDateTime::fromSecsSinceEpoch(s).toLocalTime().toString(QStringLiteral("yyyy-MM-dd")); };
        return day(*period->startTime) + QLatin1Char('\n') + day(*period->endTime);
    }
    return lt("contract_rebate_all");
}

// An absent level equals neither number, so it falls through to "all".
QString InviteRebateDetailController::levelLabel(const std::optional<int>& level)
{
    if (level == 1)
        return lt("contract_rebate_first_level");
    if (level == 2)
        return lt("contract_rebate_second_level");
    return lt("contract_rebate_all");
}

// Up to 21 characters pass unchanged. A longer value keeps its first 16 and last 5 around the
// dots, so one of 30 characters comes out as 24.
QString InviteRebateDetailController::shortValue(const QString& value)
{
    return value.size() <= 21 ? value : value.left(16) + QStringLiteral("...") + value.right(5);
}

QString InviteRebateDetailController::amountCell(const std::optional<QString>& amount)
{
    return StringDecimalExtension::formatDown(amount.value_or(QStringLiteral("0")), 4, true, true);
}

QString InviteRebateDetailController::timeCell(const std::optional<qint64>& ms)
{
    return ms ? QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

// Any level other than 1 reads as the second; an absent one leaves the cell empty, not "all" as in
// levelLabel().
QString InviteRebateDetailController::levelCell(const std::optional<qint64>& level)
{
    if (!level)
        return {};
    return *level == 1 ? lt("contract_rebate_first_level") : lt("contract_rebate_second_level");
}

InviteRebateCard InviteRebateDetailController::card() const
{
    const bool in = isLogin();
    const InviteRebateBasicInfo b = basicInfo.value_or(InviteRebateBasicInfo());
    const QString code = in ? b.inviteCode.value_or(QString()) : QStringLiteral("--");
    // The placeholder is passed through as it is, so a signed-out card does not show a link built
    // around "--".
    const QString link = code == QStringLiteral("--") ? code : BaseInviteController::getInviteLink(code);
    const auto rate = [](const std::optional<double>& r) { return whole(r.value_or(0)); };
    const QString level = b.vipLevel ? QStringLiteral("LV.%1").arg(*b.vipLevel) : QStringLiteral("-");
    const double a1 = number(b.firstInviteTradeAmount), a2 = number(b.secondInviteTradeAmount), t1 = number(b.nextInviteTradeAmount);
    const double s1 = number(b.assetsAmount), t2 = number(b.nextAssetsAmount);
    // Gives the share of each part and of their sum in the target, each held within 0..1. Parts 30
    // and 20 with target 200 give 0.15, 0.1 and 0.25, and the text "50/200". A sum of 300 fills
    // the bar at 1 while the text still says "300/200". A target of 0 or less gives 0 and avoids
    // the division.
    const auto item = [](double a, double bb, double target) {
        const auto f = [target](double v) { return target > 0 ? std::clamp(v / target, 0.0, 1.0) : 0.0; };
        return InviteRebateProgress{f(a), f(bb), f(a + bb), a > 0, whole(a + bb) + QLatin1Char('/') + whole(target)};
    };
    InviteRebateCard card;
    card.levelText = in && b.vipLevel ? level : QStringLiteral("-");
    card.stripLevel = level;
    card.rates = in ? rate(b.firstRebateRate) + QStringLiteral("%/") + rate(b.secondRebateRate) + QLatin1Char('%')
                    : QStringLiteral("--/--");
    card.code = code;
    card.codeShort = shortValue(code);
    card.link = link;
    card.linkShort = shortValue(link);
    card.isMax = b.vipLevel && *b.vipLevel >= 7;
    card.nextLevel = b.vipLevel ? QStringLiteral("VIP%1").arg(*b.vipLevel + 1) : QStringLiteral("-");
    card.trade = item(a1, a2, t1);
    // Assets come as a single amount, so the second part is 0 and the sum equals the first.
    card.assets = item(s1, 0, t2);
    card.referrer = b.inviterUserId.value_or(QString());
    return card;
}

InviteRebateOverviewView InviteRebateDetailController::overview() const
{
    const InviteRebateOverview o = overviewData.value_or(InviteRebateOverview());
    const qint64 first = o.firstInviteCount.value_or(0), second = o.secondInviteCount.value_or(0);
    const auto amount = [](const std::optional<QString>& t) {
        // The text goes through number() first, so an absent or unreadable amount reaches the
        // formatter as "0".
        return StringDecimalExtension::formatDownOrZeroStrAi(QString::number(number(t), 'g', QLocale::FloatingPointShortest), 2);
    };
    const InviteRingChart ring = invite_charts::rebate(first, second, first + second, invite_charts::RebateTip::comma);
    // The leading flag is true when nobody has been invited at either level. The values are
    // matched by position, so their order must follow the fields of InviteRebateOverviewView.
    return {first + second < 1, ring.total, ring.slices, amount(o.totalRebateAmount), amount(o.yesterdayRebateAmount),
            periodLabel(overviewDateFilter)};
}

// Gives no rows until the levels have loaded. Missing rates read "0%" and missing amounts "0".
QVariantList InviteRebateDetailController::vipRows() const
{
    QVariantList out;
    if (!vipLevelList || !vipLevelList->items)
        return out;
    for (const InviteRebateVipLevelItem& i : *vipLevelList->items)
        out.append(QVariantMap{{QStringLiteral("name"), i.name.value_or(QString())},
                               {QStringLiteral("first"), i.firstLevelRate.value_or(QStringLiteral("0")) + QLatin1Char('%')},
                               {QStringLiteral("second"), i.secondLevelRate.value_or(QStringLiteral("0")) + QLatin1Char('%')},
                               {QStringLiteral("trade"), i.tradeAmount.value_or(QStringLiteral("0"))},
                               {QStringLiteral("assets"), i.assetsAmount.value_or(QStringLiteral("0"))}});
    return out;
}

// Both lists fill the same keys, so one table can draw either. Only the meaning differs: c2 is the
// trade amount for invited users and the rate for rebates. The headings below must keep the order
// c1 to c4.
InviteRebateRecords InviteRebateDetailController::records() const
{
    QVariantList rows;
    const int list = _recordTab == 0 ? 0 : 1;
    if (list == 0 && inviteUserRecordList && inviteUserRecordList->items) {
        for (const InviteUserRecordItem& i : *inviteUserRecordList->items)
            rows.append(QVariantMap{{QStringLiteral("uid"), i.inviteeUid.value_or(QString())},
                                    {QStringLiteral("c1"), amountCell(i.rebateAmount)},
                                    {QStringLiteral("c2"), amountCell(i.tradeAmount)},
                                    {QStringLiteral("c3"), timeCell(i.inviteTime)},
                                    {QStringLiteral("c4"), levelCell(i.inviteLevel)}});
    } else if (list == 1 && rebateRecordList && rebateRecordList->items) {
        for (const InviteRebateRecordItem& i : *rebateRecordList->items)
            rows.append(QVariantMap{{QStringLiteral("uid"), i.inviteeUserId.value_or(QString())},
                                    {QStringLiteral("c1"), amountCell(i.rebateAmount)},
                                    {QStringLiteral("c2"), i.rebateRate.value_or(QStringLiteral("0")) + QLatin1Char('%')},
                                    {QStringLiteral("c3"), timeCell(i.rebateTime)},
                                    {QStringLiteral("c4"), levelCell(i.inviteLevel)}});
    }
    const QStringList heads = list == 0 ? QStringList{lt("contract_rebate_rebate_amount"), lt("contract_rebate_trade_amount"),
                                                      lt("contract_rebate_invite_time"), lt("contract_rebate_referral_type")}
                                        : QStringList{lt("contract_rebate_rebate_amount_u"), lt("contract_rebate_rebate_rate"),
                                                      lt("contract_rebate_rebate_time"), lt("contract_rebate_referral_type")};
    // The page number is that of the last answered page, so it matches the rows even while another
    // page is loading.
    return {rows, heads, _pageIndex[list], pageCount(list)};
}

InviteRebateFilters InviteRebateDetailController::filters() const
{
    return {periodLabel(_recordTab != 0 ? rebateDateFilter : inviteUserDateFilter), levelLabel(levelFilter),
            periodLabel(overviewDateFilter)};
}

/*
 * Drives the earn bonus list, the sheets for claiming, filtering and reading rules, and the
 * question page. The list controller holds two lists: the full one feeds the counts, and the one
 * fetched for the selected status feeds the cards and is what card indexes refer to. The claim and
 * filter sheets return their outcome through closeBottomSheet, and the list controller reads it
 * and reloads. Filter and rule controllers are put into Get before their sheet opens and removed
 * once it closes, while the other controllers come from the page registry.
 */
#include "features/finance/controller/finance_bonus_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/extensions/number_format_extension.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/finance/apis/finance_answer.h"
#include "features/finance/apis/finance_bonus_repository.h"
#include "features/finance/utils/localized_string.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <QColor>
#include <QPointer>

namespace {

// One static initialiser registers the three controllers that can be built without data. The
// filter and rule controllers need constructor arguments, so the list controller creates them
// itself.
const bool kFinanceBonusLogicRegistered = [] {
    PageControllerRegistry::add<FinanceBonusLogic>([] { return new FinanceBonusLogic(); });
    PageControllerRegistry::add<FinanceBonusGetLogic>([] { return new FinanceBonusGetLogic(); });
    PageControllerRegistry::add<FinanceBonusQALogic>([] { return new FinanceBonusQALogic(); });
    return true;
}();

QString price2(const QString& price)
{
    return DecimalNumberFormatExtension::formatDown(StringDecimalExtension::toDecimalOrZero(price), 2, true);
}

// This order is also the order of the rows in the filter sheet.
const QList<FinanceBonusStatus> kStatuses{FinanceBonusStatus::all, FinanceBonusStatus::unused, FinanceBonusStatus::used,
                                          FinanceBonusStatus::expired};

} // namespace

namespace finance_bonus {

// Suffix for the list's filter title, which hides a zero. With three bonuses, two of them unused,
// it gives "(3)" for all, "(2)" for unused and nothing for expired.
QString countSuffix(FinanceBonusStatus selected, const QList<FinanceBonusModel>& full)
{
    qsizetype n = 0;
    for (const FinanceBonusModel& b : full)
        n += selected == FinanceBonusStatus::all || b.status == selected;
    return n > 0 ? QStringLiteral("(%1)").arg(n) : QString();
}

// Unlike countSuffix, a single status with no bonuses shows "(0)" here; only the all row goes
// blank, when the whole list is empty.
QString filterCount(FinanceBonusStatus status, const QList<FinanceBonusModel>& full)
{
    if (status == FinanceBonusStatus::all)
        return full.isEmpty() ? QString() : QStringLiteral("(%1)").arg(full.size());
    qsizetype n = 0;
    for (const FinanceBonusModel& b : full)
        n += b.status == status;
    return QStringLiteral("(%1)").arg(n);
}

QVariantMap card(const FinanceBonusModel& b)
{
    using S = FinanceBonusStatus;
    // The status travels as an int and is turned back with fromIndex when a colour is asked for.
    // The validity text is filled for unused and expired bonuses only, and progress is capped so
    // that a dayPercent of 1.2 still draws as a full bar.
    return {{"id", b.id},
            {"status", int(b.status)},
            {"statusTitle", FinanceBonusStatusEx::title(b.status)},
            {"price", price2(b.price)},
            {"validity", b.status == S::unused || b.status == S::expired ? lt("finance_bonus_validity", {b.validDays}) : QString()},
            {"used", b.status == S::used},
            {"progress", std::min(1.0, b.dayPercent())},
            {"days", b.useDays + u'/' + lt("common_days", {b.validDays})},
            {"button", FinanceBonusStatusEx::buttonTitle(b.status)},
            {"expired", b.status == S::expired}};
}

QList<FinanceBonusRule> ruleList(const FinanceBonusModel& b)
{
    // Each entry is a text with its sub-points, and only the fourth has any. The second and third
    // are filled from this bonus: its valid days and its price in USDT.
    return {{lt("finance_bonus_rule_1"), {}},
            {lt("finance_bonus_rule_2", {lt("common_days", {b.validDays})}), {}},
            {lt("finance_bonus_rule_3", {price2(b.price) + QStringLiteral(" USDT")}), {}},
            {lt("finance_bonus_rule_4"), {lt("finance_bonus_rule_4_1"), lt("finance_bonus_rule_4_2"), lt("finance_bonus_rule_4_3")}},
            {lt("finance_bonus_rule_5"), {}},
            {lt("finance_bonus_rule_6"), {}},
            {lt("finance_bonus_rule_7"), {}},
            {lt("finance_bonus_rule_8"), {}},
            {lt("finance_bonus_rule_9"), {}}};
}

QVariantList rules(const FinanceBonusModel& b)
{
    QVariantList out;
    for (const FinanceBonusRule& r : ruleList(b))
        out << r.toMap();
    return out;
}

} // namespace finance_bonus

FinanceBonusLogic::FinanceBonusLogic(QObject* parent) : BaseController(parent), _refresh(true, this)
{
    connect(&_refresh, &RefreshController::refreshRequested, this, [this] { AppErrorZone::run(onRefresh()); });
    // Nothing is paged: a pull-up only ends.
    connect(&_refresh, &RefreshController::loadRequested, this, [this] { _refresh.loadComplete(); });
}

// Cards keep the order of _shown, because use() and showRules() take the card's position as an
// index into that list.
QVariantList FinanceBonusLogic::bonuses() const
{
    QVariantList out;
    for (const FinanceBonusModel& b : _shown)
        out << finance_bonus::card(b);
    return out;
}

// The count comes from the full list, not the shown one, so it is right as soon as a status is
// chosen, before the filtered list arrives.
QString FinanceBonusLogic::filterTitle() const
{
    return FinanceBonusStatusEx::title(_selected) + finance_bonus::countSuffix(_selected, _full);
}

QCoro::Task<> FinanceBonusLogic::onRefresh()
{
    QPointer<FinanceBonusLogic> self(this);
    try {
        // Two requests in sequence: the unfiltered list for the counts, then the list for the
        // selected status. If the first yields nothing, the second is not sent and both lists stay
        // as they were.
        const auto full = co_await FinanceBonusRepository::fetchBonus();
        if (!self)
            co_return;
        if (full) {
            _full = *full;
            // Signalled between the requests so the counts can update without waiting for the
            // second answer.
            Q_EMIT listChanged();
            const auto shown = co_await FinanceBonusRepository::fetchBonus(_selected);
            if (!self)
                co_return;
            // A second request that yields nothing empties the cards, whereas one that throws
            // skips this line.
            _shown = shown.value_or(QList<FinanceBonusModel>());
            Q_EMIT listChanged();
        }
    } catch (const FinanceFormatError& e) {
        // An answer that does not read ends the refresh quietly; that step's list keeps what it held.
        qCWarning(lcFinance) << "bonus list unreadable:" << e.what();
    }
    if (!self)
        co_return;
    _refresh.refreshCompleted();
    _refresh.loadComplete();
}

void FinanceBonusLogic::use(int index)
{
    if (index >= 0 && index < _shown.size())
        AppErrorZone::run(onTapUse(_shown.at(index)));
}

// The bonus is taken by value because a refresh can replace _shown while this coroutine is
// suspended. A used bonus without an order id, or an expired one, does nothing.
QCoro::Task<> FinanceBonusLogic::onTapUse(FinanceBonusModel bonus)
{
    QPointer<FinanceBonusLogic> self(this);
    if (bonus.status == FinanceBonusStatus::unused) {
        // Awaited so the list reloads only after the order route has finished, when the bonus may
        // have been spent.
        co_await Router::instance().toNamed(QStringLiteral("/finance/coupon/order"), bonus.toJson().toVariantMap());
        if (self)
            _refresh.beginRefresh();
    } else if (bonus.status == FinanceBonusStatus::used && !bonus.orderId.isEmpty()) {
        Navigation::open(QStringLiteral("/finance/orderDetail"), {}, {{QStringLiteral("orderId"), bonus.orderId}});
    }
}

void FinanceBonusLogic::claimBonus()
{
    AppErrorZone::run(claim());
}

QCoro::Task<> FinanceBonusLogic::claim()
{
    // One sheet at a time, and after an unknown outcome none until the list has answered.
    auto hold = _claim.tryHold();
    if (!hold)
        co_return;
    QPointer<FinanceBonusLogic> self(this);
    const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/finance/pages/FinanceBonusGetPage.qml")), {}};
    const QVariant result = co_await Router::instance().bottomSheet(sheet);
    if (!self)
        co_return;
    if (result.typeId() == QMetaType::QString && result.toString() == finance_bonus::kClaimOutcomeUnknown) {
        // Awaited directly instead of going through beginRefresh, because the hold lives in this
        // coroutine's frame and is released when it returns.
        co_await onRefresh();
        co_return;
    }
    // The type is checked before the value because QVariant::toBool turns most non-empty strings
    // into true. A sheet closed without a result gives an invalid variant and stops here too.
    if (result.typeId() != QMetaType::Bool || !result.toBool())
        co_return;
    CommonSnackBar::showSuccess(lt("finance_bonus_claim_success"));
    _refresh.beginRefresh();
}

void FinanceBonusLogic::showFilter()
{
    AppErrorZone::run(filter());
}

QCoro::Task<> FinanceBonusLogic::filter()
{
    QPointer<FinanceBonusLogic> self(this);
    // The sheet's controller lives while the sheet is open.
    QPointer<FinanceBonusFilterLogic> logic = Get::put(new FinanceBonusFilterLogic(_selected, _full));
    const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/finance/pages/FinanceBonusFilterPage.qml")),
                          {{QStringLiteral("logic"), QVariant::fromValue<QObject*>(logic.data())}}};
    BottomDialogOptions options;
    options.fixedHeight = ScreenUtil::instance().w(368);
    const QVariant result = co_await showBottomDialog(sheet, lt("finance_bonus_state"), options);
    // Removes the controller only if the registered one is still this instance, so one put there
    // by a later opening is left alone.
    if (logic && Get::tryFind<FinanceBonusFilterLogic>() == logic)
        Get::remove<FinanceBonusFilterLogic>();
    bool ok = false;
    // toInt returns 0 both for a real 0 and on failure, so ok is what tells a choice from a
    // dismissed sheet.
    const int index = result.toInt(&ok);
    if (!self || !result.isValid() || !ok)
        co_return;
    if (const auto status = FinanceBonusStatusEx::fromIndex(index))
        select(*status);
}

// The status is stored before the signal so the title switches at once. A refresh already running
// may have sent its request with the former status, which is why another onRefresh is started in
// that case.
void FinanceBonusLogic::select(FinanceBonusStatus status)
{
    _selected = status;
    Q_EMIT listChanged();
    // Also for the status already selected: a choice always reloads.
    if (_refresh.isRefreshing())
        AppErrorZone::run(onRefresh());
    else
        _refresh.beginRefresh();
}

void FinanceBonusLogic::showRules(int index)
{
    if (index < 0 || index >= _shown.size())
        return;
    // The sheet's controller lives while the sheet is open.
    QPointer<FinanceBonusRuleLogic> logic = Get::put(new FinanceBonusRuleLogic(_shown.at(index)));
    const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/finance/pages/FinanceBonusRulePage.qml")),
                          {{QStringLiteral("logic"), QVariant::fromValue<QObject*>(logic.data())}}};
    // The lambda captures nothing and receives the sheet and controller as parameters. Parameters
    // are copied into the coroutine frame, while captures would die with the temporary lambda at
    // the end of this statement, before the sheet closes.
    AppErrorZone::run([](RoutePage sheet, QPointer<FinanceBonusRuleLogic> logic) -> QCoro::Task<> {
        co_await Router::instance().bottomSheet(sheet);
        if (logic && Get::tryFind<FinanceBonusRuleLogic>() == logic)
            Get::remove<FinanceBonusRuleLogic>();
    }(sheet, logic));
}

void FinanceBonusLogic::openQA()
{
    Navigation::open(QStringLiteral("/finance/bonusQA"));
}

QColor FinanceBonusLogic::statusColor(int status, bool dark) const
{
    // A number that matches no status falls back to the colours of all.
    const auto s = FinanceBonusStatusEx::fromIndex(status).value_or(FinanceBonusStatus::all);
    return FinanceBonusStatusEx::color(s, AppThemeData::colorsFor(dark ? Brightness::dark : Brightness::light));
}

QColor FinanceBonusLogic::buttonBgColor(int status, bool dark) const
{
    const auto s = FinanceBonusStatusEx::fromIndex(status).value_or(FinanceBonusStatus::all);
    return FinanceBonusStatusEx::buttonBgColor(s, AppThemeData::colorsFor(dark ? Brightness::dark : Brightness::light), dark);
}

// ---- claim ----------------------------------------------------------------------------------

void FinanceBonusGetLogic::setCode(const QString& code)
{
    const QString cut = code.left(maxLength);
    // Setting the same code again signals nothing, unless an error is showing, which is then
    // cleared.
    if (cut == _code && _error.isEmpty())
        return;
    _code = cut;
    _error.clear();
    Q_EMIT changed();
}

// Clears the message on an edit that leaves the stored code as it is, such as typing beyond
// maxLength.
void FinanceBonusGetLogic::edited()
{
    if (_error.isEmpty())
        return;
    _error.clear();
    Q_EMIT changed();
}

void FinanceBonusGetLogic::get()
{
    AppErrorZone::run(onGet());
}

QCoro::Task<> FinanceBonusGetLogic::onGet()
{
    // An empty code is answered on the sheet itself, without a request.
    if (_code.isEmpty()) {
        _error = lt("finance_bonus_claim_placeholder");
        Q_EMIT changed();
        co_return;
    }
    // One claim at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    // The hold ends with this coroutine, so a refused code can be corrected and sent again.
    if (!hold)
        co_return;
    QPointer<FinanceBonusGetLogic> self(this);
    RepoResult<> claimed = co_await FinanceBonusRepository::claimBonus(_code);
    // An unknown outcome is said even when the sheet went meanwhile; a refusal the sheet shows.
    if (!claimed && claimed.error().unknown())
        claimed.error().showUnlessShown();
    // With the sheet's controller gone, closing a bottom sheet below could close a different one.
    if (!self)
        co_return;
    if (claimed) {
        // claim() reports success only for a result of type bool that is true, so this has to stay
        // a bool.
        Router::instance().closeBottomSheet(true);
        co_return;
    }
    // This marker, unlike a plain close, makes claim() reload the list while still blocking
    // another claim sheet.
    if (claimed.error().unknown()) {
        // The list behind tells whether it was booked.
        Router::instance().closeBottomSheet(finance_bonus::kClaimOutcomeUnknown);
        co_return;
    }
    // A refusal keeps the sheet open and shows the server's own text, or the general failure text
    // when there is none.
    _error = claimed.error().serverText.value_or(lt("fail"));
    Q_EMIT changed();
}

// ---- questions ------------------------------------------------------------------------------

void FinanceBonusFilterLogic::onInit()
{
    BaseController::onInit();
    // Starts from the list's current filter, so the sheet opens with that row marked. The counts
    // are worked out once here and rows() only looks them up.
    _selected = _given;
    _counts.clear();
    for (FinanceBonusStatus st : kStatuses)
        _counts.insert(st, finance_bonus::filterCount(st, _full));
    Q_EMIT changed();
}

QVariantList FinanceBonusFilterLogic::rows() const
{
    QVariantList out;
    for (FinanceBonusStatus st : kStatuses)
        out << QVariantMap{{"status", int(st)},
                           {"title", FinanceBonusStatusEx::title(st) + _counts.value(st)},
                           {"selected", st == _selected}};
    return out;
}

void FinanceBonusFilterLogic::onStatusSelected(int status)
{
    // A number that matches no status is ignored and the sheet stays open.
    const auto chosen = FinanceBonusStatusEx::fromIndex(status);
    if (!chosen)
        return;
    _selected = *chosen;
    Q_EMIT changed();
    // The int goes back as the sheet's result, and filter() turns it into a status again.
    Router::instance().closeBottomSheet(status);
}

void FinanceBonusRuleLogic::onInit()
{
    BaseController::onInit();
    _rules = finance_bonus::ruleList(_bonus);
    Q_EMIT changed();
}

QVariantList FinanceBonusRuleLogic::rules() const
{
    QVariantList out;
    for (const FinanceBonusRule& r : _rules)
        out << r.toMap();
    return out;
}

void FinanceBonusQALogic::onInit()
{
    BaseController::onInit();
    // Cleared first so that a repeated onInit does not double the questions. The loop then pairs
    // the texts by number: 1 reads finance_bonus_q_1 and finance_bonus_a_1, and so on up to 5.
    _questions.clear();
    for (int i = 1; i <= 5; ++i)
        _questions.append({LtRuntime::textByKey(QStringLiteral("finance_bonus_q_%1").arg(i)),
                           LtRuntime::textByKey(QStringLiteral("finance_bonus_a_%1").arg(i))});
    Q_EMIT changed();
}

QVariantList FinanceBonusQALogic::questions() const
{
    QVariantList out;
    // Badges count from one while onTap takes the zero-based position: "Q1" is index 0.
    for (int i = 0; i < _questions.size(); ++i)
        out << QVariantMap{{"badge", QStringLiteral("Q%1").arg(i + 1)},
                           {"question", _questions.at(i).question},
                           {"answer", _questions.at(i).answer},
                           {"open", _questions.at(i).expanded}};
    return out;
}

void FinanceBonusQALogic::onTap(int index)
{
    if (index < 0 || index >= _questions.size())
        return;
    // Only the tapped entry toggles, so several answers can be open together.
    _questions[index].expanded = !_questions[index].expanded;
    Q_EMIT changed();
}

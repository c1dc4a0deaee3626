/*
 * Drives a pledge page with four tabs: 0 for orders that can be pledged, 1 for current pledges, 2
 * for past ones and 3 for flow records. Selecting a tab or changing a filter starts a coroutine
 * that queries a repository, stores the answer in the members and then calls the publish methods,
 * which compare the state with what was last announced and emit the signals. Coroutines that touch
 * members after a wait hold a copy of the shared _alive flag and stop once onClose has cleared it.
 * Answers overtaken by a newer request are dropped, through a generation counter for tab 0 and a
 * guard per list for the other tabs. Pledging and repaying run through checks, dialogs, the
 * request and a fresh fetch, and both take the same _submit hold.
 */
#include "features/ai/controller/ai_bot_pledge_detail_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "common/extensions/string_ext.h"
#include "common/service/analytics_service.h"
#include "common/service/url_router_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/widgets/ai_select_list_sheet.h"
#include "features/ai/signature/views/pledge_risk_notice_dialog.h"
#include "features/ai/utils/ai_pledge_figures.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/repository/asset_repository.h"
#include "features/common/pages/select_date_sheets.h"
#include "features/ai/repository/ai_pledge_status.h"
#include "common/widgets/alert.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QPointer>

using ai_frame::quietly;

namespace {

// Initialised before the page can be asked for, so the factory is registered without an explicit
// call. The constructor mentions the constant to keep it counted as used.
const bool kAiBotPledgeDetailControllerRegistered =
    PageControllerRegistry::add<VeVozPledgeDetailController>([] { return new VeVozPledgeDetailController(); });

// A function-local static is built on first use, so it does not depend on the order of static
// initialisation. One set of hooks serves all controllers in the process.
VeVozPledgeDetailController::Hooks& hooks()
{
    static VeVozPledgeDetailController::Hooks h;
    return h;
}

// Id 0 stands for "no product filter": _matchesPledgeFilters lets any order through for an id
// below 1, and queryPaged then sends product 0.
BottomSheetEntity allProducts()
{
    BottomSheetEntity e;
    e.id = 0;
    e.name = lt("ai_msg_all_products");
    return e;
}

// An entry without an id reads as 0 and therefore behaves like the "all products" entry.
qint64 idOf(const BottomSheetEntity& e)
{
    return e.id.value_or(0);
}

// The button handlers close the alert with a word, and that word is what the co_await returns. A
// dialog that ends with no word yields an empty string, which is not "confirm", so it counts as a
// refusal.
QCoro::Task<bool> defaultConfirm(bool pledge)
{
    AlertOptions o;
    o.actionsVertical = true;
    o.iconType = AlertV2IconType::info;
    o.negativeText = lt("cancel");
    o.positiveOnPressed = [] { closeAlert(QStringLiteral("confirm")); };
    o.negativeOnPressed = [] { closeAlert(QStringLiteral("cancel")); };
    std::optional<QString> choice;
    if (pledge) {
        o.content = lt("ai_stake_text_163") + QStringLiteral("\n\n") + lt("ai_stake_text_164");
        o.textAlign = Qt::AlignHCenter;
        choice = co_await showBasicV2Dialog(lt("finance_order_tip_hold_ok"), lt("ai_stake_text_162"), o);
    } else {
        o.content = lt("ai_stake_text_168");
        o.textAlign = Qt::AlignLeft;
        choice = co_await showBasicV2Dialog(lt("ai_stake_text_169"), lt("ai_stake_text_167"), o);
    }
    co_return choice.value_or(QString()) == QLatin1String("confirm");
}

// The dialog is started on its own and not awaited, so the submit methods go on to clear the form
// and reload the lists while it is still open. With viewNow the main button leads to the asset
// tab; without it there is just an acknowledgement.
void showResult(QString title, QString content, bool viewNow)
{
    AlertOptions o;
    o.iconType = AlertV2IconType::success;
    o.content = std::move(content);
    if (viewNow) {
        o.actionsVertical = true;
        o.negativeText = lt("i_know");
        o.positiveOnPressed = [] {
            closeAlert();
            // switchBottomTab is a callback that may be unset, and the asset controller may not
            // exist, so both are tested before use. The pop back to the root route happens in
            // either case.
            if (const auto& shell = URLRouterService::navigation(); shell.switchBottomTab)
                shell.switchBottomTab(QStringLiteral("asset"));
            if (AssetController* asset = AssetController::find())
                asset->goToAiAssetTab();
            Router::instance().popUntil(QStringLiteral("/"));
        };
        // Title and options are passed as parameters, not captured. A coroutine copies or moves
        // its parameters into its own frame, whereas captures live in the temporary lambda, which
        // is gone by the time the dialog answers.
        AppErrorZone::run([](QString title, AlertOptions o) -> QCoro::Task<> {
            co_await showBasicV2Dialog(lt("my_team_ai_trade_cta"), title, o);
        }(std::move(title), std::move(o)));
        return;
    }
    AppErrorZone::run([](QString title, AlertOptions o) -> QCoro::Task<> { co_await showBasicV2Dialog(lt("i_know"), title, o); }(
        std::move(title), std::move(o)));
}

// Missing values become empty strings or zeros, so the page finds the same keys in any summary.
// The product id is turned into text, because openOrderDetail takes strings; a missing one becomes
// empty, and openOrderDetail ignores that.
QVariantMap summaryMap(const AIOrderSummaryModel& m)
{
    return {{QStringLiteral("productName"), m.productName.value_or(QString())},
            {QStringLiteral("icon"), m.icon.value_or(QString())},
            {QStringLiteral("quantity"), m.quantity.value_or(0)},
            {QStringLiteral("overPeriod"), m.overPeriod.value_or(0)},
            {QStringLiteral("hostingPeriod"), m.hostingPeriod.value_or(0)},
            {QStringLiteral("yearReturnRate"), m.yearReturnRate.value_or(0)},
            {QStringLiteral("paidProfit"), m.paidProfit.value_or(0)},
            {QStringLiteral("orderId"), m.orderId.value_or(QString())},
            {QStringLiteral("productId"), m.productId ? QString::number(*m.productId) : QString()}};
}

} // namespace

// Replaces the whole set at once. A hook left empty makes submitPledge and submitRepayment use the
// real dialog for that step.
void VeVozPledgeDetailController::setHooks(Hooks h)
{
    hooks() = std::move(h);
}

VeVozPledgeDetailController::VeVozPledgeDetailController(QObject* parent) : BaseController(parent)
{
    (void)kAiBotPledgeDetailControllerRegistered;
    // The filters and the option list start with the "all products" entry, so labels and the
    // product sheet have something to show before the product list arrives.
    _availableProductFilter = _currentProductFilter = _historyProductFilter = allProducts();
    _pledgeProductOptions = {allProducts()};
}

// Both loads are started without waiting for each other, so a slow product list does not hold back
// the orders.
void VeVozPledgeDetailController::onInit()
{
    BaseController::onInit();
    run(_loadInitialPledgeData());
    run(_loadPledgeProductOptions());
}

// The flag is cleared before the refresh controllers are disposed. A coroutine that resumes later
// sees it and returns before it can touch them or the lists.
void VeVozPledgeDetailController::onClose()
{
    *_alive = false;
    _currentRefresh.dispose();
    _historyRefresh.dispose();
    _flowRefresh.dispose();
    BaseController::onClose();
}

void VeVozPledgeDetailController::run(QCoro::Task<> task)
{
    AppErrorZone::run(std::move(task));
}

// Lets callers start a submit without caring for its result. The wrapper takes the task as a
// parameter, so the task stays in the wrapper's frame until it has finished.
void VeVozPledgeDetailController::run(QCoro::Task<bool> task)
{
    AppErrorZone::run([](QCoro::Task<bool> t) -> QCoro::Task<> { (void)co_await std::move(t); }(std::move(task)));
}

// ---- tabs ----

void VeVozPledgeDetailController::bindTabController(int index)
{
    // Just the first bind counts; later ones must not throw the user back to the initial tab.
    if (_tabBound)
        return;
    _tabBound = true;
    // Tabs run from 0 to 3, so 7 becomes 3 and -2 becomes 0.
    _currentTab = std::clamp(index, 0, 3);
    // Unlike setCurrentTab, this signals and loads even if the index equals the present one, since
    // the first tab shown needs its data too. If that is tab 0, the load may overlap the one from
    // onInit, and fetchOrders then keeps the answer to the later request.
    Q_EMIT currentTabChanged();
    _loadDataByTab(_currentTab);
}

void VeVozPledgeDetailController::setCurrentTab(int index)
{
    index = std::clamp(index, 0, 3);
    // Choosing the tab that is already open changes nothing and so does not reload it.
    if (!updateProperty(this, _currentTab, index, &VeVozPledgeDetailController::currentTabChanged))
        return;
    _loadDataByTab(index);
}

// Goes to the current pledges and makes sure they are fresh. If that tab is already open,
// setCurrentTab would see no change and skip the load, hence the direct call. Before a tab has
// been bound it does nothing.
void VeVozPledgeDetailController::switchToTab()
{
    if (!_tabBound)
        return;
    if (_currentTab == 1)
        _loadDataByTab(1);
    else
        setCurrentTab(1);
}

int VeVozPledgeDetailController::initialTabIndexOf(const QVariant& arguments) const
{
    return ai_pledge::initialTabIndex(arguments);
}

// Tab 0 needs two requests: the eligible orders, and the regular orders from which eligibleRow and
// the product filter take their details. Indexes outside 0 to 3 load nothing.
void VeVozPledgeDetailController::_loadDataByTab(int index)
{
    switch (index) {
    case 0:
        run(fetchOrders());
        run(fetchRegularOrderSummary());
        break;
    case 1:
        run(fetchCurrentPledgeOrders());
        break;
    case 2:
        run(fetchHistoryPledgeOrders());
        break;
    case 3:
        run(fetchFlowRecords());
        break;
    default:
        break;
    }
}

// ---- available ----

QCoro::Task<> VeVozPledgeDetailController::_loadInitialPledgeData()
{
    const std::shared_ptr<bool> alive = _alive;
    _isInitialDataLoaded = false;
    publishLists();
    // QCoro tasks begin running when they are created, so both requests are under way before the
    // first co_await. Awaiting each call directly would run them one after the other.
    auto orders = fetchOrders();
    auto regular = fetchRegularOrderSummary();
    co_await std::move(orders);
    co_await std::move(regular);
    if (!*alive)
        co_return;
    // Raised once both tasks have ended, also when they brought no data, so the page does not stay
    // in its loading state after an empty answer.
    _isInitialDataLoaded = true;
    publishLists();
}

QCoro::Task<> VeVozPledgeDetailController::fetchOrders()
{
    const std::shared_ptr<bool> alive = _alive;
    const DateRange range = _availableDateRange;
    // One bound below 1 is enough for the range to count as unset. This is worked out before the
    // wait, so it describes the range this request was sent with and not one picked meanwhile.
    const bool unset = range.startTime < 1 || range.endTime < 1;
    // Numbers the request so that a late answer can be recognised. If two quick date changes take
    // numbers 5 and 6, the answer to 5 finds the counter at 6 and is dropped, even if it arrives
    // last.
    const quint64 generation = ++_eligibleGeneration;
    const auto answer = co_await quietly(AiRepository::getAiPledgeEligibleOrders(
        ai_pledge::rangeStartTime(range).value_or(0), ai_pledge::rangeEndTime(range).value_or(0), QVariant(), true));
    if (!*alive || generation != _eligibleGeneration)
        co_return;
    // A failed request leaves an empty list here, unlike fetchRegularOrderSummary, which keeps its
    // old map.
    _eligibleOrders = answer.value_or(QList<AiPledgeEligibleOrder>());
    // The full list is replaced just by a fetch without dates. totalPledgeableText and totalsCount
    // read it, so their figures do not shrink when the user narrows the dates.
    if (unset)
        _allEligibleOrders = _eligibleOrders;
    publishLists();
    // The selected total is summed from the list just replaced, so it has to be announced again
    // even if the selection itself is the same.
    publishSelection();
}

// Builds the lookup from order id to regular order that findRegularOrderByVevozOrderId uses. A
// failed request returns before the old map is touched, so rows keep the details they already had.
QCoro::Task<> VeVozPledgeDetailController::fetchRegularOrderSummary()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto summary = co_await quietly(AIAssetRepository::getOrderSummary());
    if (!*alive || !summary)
        co_return;
    QHash<QString, AIOrderSummaryModel> map;
    // Just groups with product type 1 are taken; a group without a type reads as -1 and is passed
    // over. Orders without an id cannot be looked up and are left out, and if an id occurs twice
    // the later order replaces the earlier one.
    for (const AIOrderTypeSummary& group : summary->data.value_or(QList<AIOrderTypeSummary>()))
        if (group.productType.value_or(-1) == 1)
            for (const AIOrderSummaryModel& o : group.orderInfoList.value_or(QList<AIOrderSummaryModel>()))
                if (o.orderId)
                    map.insert(*o.orderId, o);
    _regularOrderMap = map;
    publishLists();
}

QCoro::Task<> VeVozPledgeDetailController::_loadPledgeProductOptions()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto list = co_await quietly(AiRepository::getAiProductList());
    if (!*alive)
        co_return;
    // The "all products" entry comes first and is there even if the request fails, so
    // options.first() below is always valid.
    QList<BottomSheetEntity> options{allProducts()};
    if (list)
        for (const ProductListItems& p : list->items.value_or(QList<ProductListItems>())) {
            // A product without an integer id could not be used as a filter, so it is left out, as
            // is the product with id 1.
            const std::optional<qint64> id = p.id.integer();
            if (!id || *id == 1)
                continue;
            const QString name = p.productName.value_or(QString());
            // The name is compared in lower case, so "AI Daily Plus" is left out as well.
            if (name.toLower().contains(QLatin1String("ai daily")) || name.toLower().contains(QLatin1String("daily")))
                continue;
            BottomSheetEntity e;
            e.id = int(*id);
            e.name = name;
            options << e;
        }
    _pledgeProductOptions = options;
    // A filter whose product is no longer offered falls back to the first option.
    for (BottomSheetEntity* f : {&_availableProductFilter, &_currentProductFilter, &_historyProductFilter}) {
        // Entries are matched by id and not by name, so a renamed product keeps its filter. If the
        // request failed, just id 0 is on offer and the three filters go back to "all products".
        const bool offered = std::any_of(options.cbegin(), options.cend(), [&](const BottomSheetEntity& o) { return idOf(o) == idOf(*f); });
        if (!offered)
            *f = options.first();
    }
    // productLabel, dateLabel and their companions take a scope and have no signal of their own in
    // publishFilters. The raised counter makes filtersRevisionChanged go out when they may have
    // changed.
    ++_filtersRevision;
    publishFilters();
    publishLists();
}

// The product of an eligible order is found through the regular order with the same id. While a
// product is chosen, an order with no known regular order is hidden; with "all products" it is
// shown. Dates are not checked here, because fetchOrders already sent them with the request.
bool VeVozPledgeDetailController::_matchesPledgeFilters(const AiPledgeEligibleOrder& order) const
{
    const qint64 product = idOf(_availableProductFilter);
    if (product < 1)
        return true;
    const std::optional<AIOrderSummaryModel> regular = findRegularOrderByVevozOrderId(order.vevozOrderId);
    return regular && regular->productId.value_or(0) == product;
}

QList<AiPledgeEligibleOrder> VeVozPledgeDetailController::getFilteredEligibleOrders() const
{
    QList<AiPledgeEligibleOrder> out;
    for (const AiPledgeEligibleOrder& o : _eligibleOrders)
        if (_matchesPledgeFilters(o))
            out << o;
    return out;
}

// Gives nothing for a missing, empty or unknown id. The order is returned as a copy, so it stays
// valid when fetchRegularOrderSummary replaces the map.
std::optional<AIOrderSummaryModel> VeVozPledgeDetailController::findRegularOrderByVevozOrderId(const std::optional<QString>& id) const
{
    if (!id || id->isEmpty())
        return std::nullopt;
    const auto it = _regularOrderMap.constFind(*id);
    if (it == _regularOrderMap.constEnd())
        return std::nullopt;
    return *it;
}

// The id is removed before it is added, so selecting it twice leaves it in the list once, and the
// count shown and the ids sent stay right.
void VeVozPledgeDetailController::markSelected(QStringList& ids, const QString& id, bool selected)
{
    ids.removeAll(id);
    if (selected)
        ids << id;
    publishSelection();
}

// Leaving the mode drops the selection, while entering it keeps what is there. The caller passes
// its own mode flag and id list, so pledging and repaying do not disturb each other.
void VeVozPledgeDetailController::setSelectMode(bool& mode, QStringList& ids, bool on)
{
    mode = on;
    if (!on)
        ids.clear();
    publishSelection();
}

void VeVozPledgeDetailController::toggleSelect(const QString& vevozOrderId, bool selected)
{
    markSelected(_selectedVevozOrderIds, vevozOrderId, selected);
}

void VeVozPledgeDetailController::togglePledgeMode(bool on)
{
    setSelectMode(_isPledgeMode, _selectedVevozOrderIds, on);
}

// Adds up the amounts of the selected orders as found in the loaded list, so a selected id that is
// not in that list adds nothing. The result is the upper figure handed to the check in
// submitPledge.
Decimal VeVozPledgeDetailController::totalAvailablePledge() const
{
    QList<std::optional<QString>> amounts;
    for (const AiPledgeEligibleOrder& o : _eligibleOrders)
        if (_selectedVevozOrderIds.contains(o.vevozOrderId.value_or(QString())))
            amounts << o.availablePledgeAmount;
    return ai_pledge::sumOf(amounts);
}

// publishSelection serves as the notifier here: it runs when the text differs from the stored one
// and in turn emits pledgeAmountChanged.
void VeVozPledgeDetailController::setPledgeAmount(const QString& text)
{
    updateProperty(this, _pledgeAmount, text, &VeVozPledgeDetailController::publishSelection);
}

void VeVozPledgeDetailController::setRepayAmount(const QString& text)
{
    updateProperty(this, _repayAmount, text, &VeVozPledgeDetailController::publishSelection);
}

// Has three results: yes, no, or no value when the answer could not be had. The shared state is
// asked if it exists, otherwise the repository directly. Callers must keep "no value" apart from
// "no".
QCoro::Task<std::optional<bool>> VeVozPledgeDetailController::askHasBeenPledged()
{
    if (AiPledgeState* state = AiPledgeState::find())
        co_return co_await quietly(state->fetchHasBeenPledged());
    co_return co_await quietly(AiRepository::getAiPledgeHasBeenPledged());
}

QCoro::Task<bool> VeVozPledgeDetailController::submitPledge(QString amountText)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    // The hold is a local of the coroutine, so it spans the dialogs, the request and the closing
    // fetch. submitRepayment tries the same _submit, so a pledge and a repayment do not run side
    // by side.
    if (!hold)
        co_return false;
    const std::shared_ptr<bool> alive = _alive;
    const Decimal amount = StringDecimalExtension::toDecimalOrZero(amountText);
    // The check returns the key of a text to show, and an empty key means the input passed. It
    // compares the number of selected orders, the amount and the total available, before any
    // dialog is opened or anything is sent.
    const QString warning = ai_pledge::pledgeWarningKey(selectedCount(), amount, totalAvailablePledge());
    if (!warning.isEmpty()) {
        CommonSnackBar::showWarn(LtRuntime::textByKey(warning));
        co_return false;
    }
    // Only a known "pledged before" skips the signed notice: an unknown state is asked once
    // more, and a pledge never goes out without either answer.
    std::optional<bool> pledgedBefore = co_await askHasBeenPledged();
    if (!*alive)
        co_return false;
    if (!pledgedBefore) {
        pledgedBefore = co_await askHasBeenPledged();
        if (!*alive)
            co_return false;
    }
    if (!pledgedBefore) {
        CommonSnackBar::showError(lt("request_failed"));
        co_return false;
    }
    if (!*pledgedBefore) {
        std::optional<QString> signature;
        // The hook stands in for the dialog if it is set. Either way the result is a signature or
        // no value.
        if (hooks().showRiskNotice)
            signature = co_await hooks().showRiskNotice();
        else
            signature = co_await showPledgeRiskNoticeDialog();
        // Just the presence of a signature matters at this point; its content is not sent with the
        // order. Closing the notice without signing ends the submit.
        if (!*alive || !signature)
            co_return false;
    }
    bool confirmed = false;
    if (hooks().confirm)
        confirmed = co_await hooks().confirm(true);
    else
        confirmed = co_await defaultConfirm(true);
    // After the dialog the page may be gone, so the flag is tested before the selection is read
    // for the request.
    if (!*alive || !confirmed)
        co_return false;
    RepoResult<> created = co_await AiRepository::createAiPledgeOrder(_selectedVevozOrderIds, amountText);
    if (!*alive)
        co_return false;
    if (!created) {
        // Perhaps pledged: the lists are read again before the form takes another tap.
        if (created.error().unknown())
            co_await fetchOrders();
        created.error().showUnlessShown();
        co_return false;
    }
    // Shown before the lists are read again, so the user hears of the success without waiting for
    // that fetch.
    showResult(lt("ai_stake_text_075"), lt("ai_stake_text_076"), false);
    // Amount and selection are emptied once the pledge has gone through. On the failure paths
    // above they stay, so the user can try again without entering them anew.
    _pledgeAmount.clear();
    _selectedVevozOrderIds.clear();
    publishSelection();
    // The shared state is told at once, and it is the first one askHasBeenPledged turns to on the
    // next pledge.
    if (AiPledgeState* state = AiPledgeState::find())
        state->markHasBeenPledged();
    // The pledge has changed what is still available on these orders, so the amounts are fetched
    // again rather than worked out here.
    co_await fetchOrders();
    co_return true;
}

// ---- current and history ----

void VeVozPledgeDetailController::toggleSelectCurrent(const QString& pledgeOrderId, bool selected)
{
    markSelected(_selectedPledgeOrderIds, pledgeOrderId, selected);
}

void VeVozPledgeDetailController::toggleRepayMode(bool on)
{
    setSelectMode(_isRepayMode, _selectedPledgeOrderIds, on);
}

// The counterpart of totalAvailablePledge for the current pledges. It covers the pages loaded so
// far, and it is the figure submitRepayment checks the amount against.
Decimal VeVozPledgeDetailController::totalOutstandingAmount() const
{
    QList<std::optional<QString>> amounts;
    for (const AiPledgeOrderItem& o : _currentPledgeOrders)
        if (_selectedPledgeOrderIds.contains(o.id.value_or(QString())))
            amounts << o.outstandingAmount;
    return ai_pledge::sumOf(amounts);
}

QString VeVozPledgeDetailController::usedPledgeAssetText() const
{
    return ai_pledge::twoDecimals(_usedPledgeAsset);
}

// Follows the same course as submitPledge, but needs no signed notice: check, confirm, send, clear
// the form, reload.
QCoro::Task<bool> VeVozPledgeDetailController::submitRepayment(QString amountText)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    const std::shared_ptr<bool> alive = _alive;
    const Decimal amount = StringDecimalExtension::toDecimalOrZero(amountText);
    const QString warning = ai_pledge::repayWarningKey(selectedCurrentCount(), amount, totalOutstandingAmount());
    if (!warning.isEmpty()) {
        CommonSnackBar::showWarn(LtRuntime::textByKey(warning));
        co_return false;
    }
    bool confirmed = false;
    if (hooks().confirm)
        confirmed = co_await hooks().confirm(false);
    else
        confirmed = co_await defaultConfirm(false);
    if (!*alive || !confirmed)
        co_return false;
    RepoResult<> repaid = co_await AiRepository::repayAiPledgeOrder(_selectedPledgeOrderIds, amountText);
    if (!*alive)
        co_return false;
    if (!repaid) {
        // Perhaps repaid: the pledges are read again before the form takes another tap.
        if (repaid.error().unknown())
            co_await fetchCurrentPledgeOrders();
        repaid.error().showUnlessShown();
        co_return false;
    }
    showResult(lt("ai_stake_text_099"), lt("ai_stake_text_007"), true);
    _repayAmount.clear();
    _selectedPledgeOrderIds.clear();
    publishSelection();
    co_await fetchCurrentPledgeOrders();
    // The repayment has gone through by now, so the result is true even though the page was closed
    // during the fetch.
    if (!*alive)
        co_return true;
    // A repayment can change what the orders have available, so the list of tab 0 is read again as
    // well.
    co_await fetchOrders();
    co_return true;
}

QCoro::Task<> VeVozPledgeDetailController::_fetchUsedPledgeAsset()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto overview = co_await quietly(AssetRepository::instance().getAiPledgeAccountOverview());
    if (!*alive)
        co_return;
    // A failed request or an answer without data shows as zero, and the check below does the same
    // for an empty string, so usedPledgeAssetText always has a number to format.
    _usedPledgeAsset = overview && overview->data ? overview->data->usedPledgeAsset : QStringLiteral("0");
    if (_usedPledgeAsset.isEmpty())
        _usedPledgeAsset = QStringLiteral("0");
    publishLists();
}

// Anything but 1 or 2 means the flow records, so callers must pass a tab from 1 to 3. Tab 0 has no
// paging and would wrongly land on the flow list.
VeVozPledgeDetailController::Paged& VeVozPledgeDetailController::paged(int tab)
{
    return tab == 1 ? _current : tab == 2 ? _history : _flow;
}

RefreshController& VeVozPledgeDetailController::refresher(int tab)
{
    return tab == 1 ? _currentRefresh : tab == 2 ? _historyRefresh : _flowRefresh;
}

qsizetype VeVozPledgeDetailController::loadedCount(int tab) const
{
    return tab == 1 ? _currentPledgeOrders.size() : tab == 2 ? _historyPledgeOrders.size() : _flowRecords.size();
}

// With 20 of 45 rows loaded the footer stays ready for more; with 45 of 45 it says there is no
// more. A total of 0 also takes the first branch, so an empty list does not carry the "no more"
// footer.
void VeVozPledgeDetailController::applyFooter(int tab)
{
    const Paged& p = paged(tab);
    if (loadedCount(tab) < p.totalCount || p.totalCount < 1)
        refresher(tab).loadComplete();
    else
        refresher(tab).loadNoData();
}

// Loads one page for tabs 1 to 3 and reports how it ended. "Applied" means the list was changed,
// "failed" that it was left alone, and "superseded" that the page is closed or another request has
// taken over, so the caller should leave the footer to that one.
QCoro::Task<VeVozPledgeDetailController::Outcome> VeVozPledgeDetailController::queryPaged(int tab, bool isShowLoading, int page)
{
    const std::shared_ptr<bool> alive = _alive;
    // A first page starts the list again; a next page is asked for once, and not while the first page
    // loads (its page number is the old list's).
    const std::optional<quint64> asked = next_page::startPage(paged(tab).guard, refresher(tab), page == 1);
    if (!asked)
        co_return Outcome::superseded;
    const quint64 generation = *asked;
    // Asked after the wait, to learn whether this answer still belongs to the running list. It
    // uses this, so the conditions below test *alive first and rely on the short circuit.
    const auto lands = [this, tab, page, generation] {
        return next_page::pageLanded(paged(tab).guard, refresher(tab), page == 1, generation);
    };
    if (tab == 3) {
        AiRepository::PledgePageRequest flows;
        flows.page = page;
        flows.startTime = ai_pledge::rangeStartTime(_flowDateRange).value_or(0);
        flows.endTime = ai_pledge::rangeEndTime(_flowDateRange).value_or(0);
        flows.flowType = _selectedFlowType;
        flows.isShowLoading = isShowLoading;
        const auto answer = co_await quietly(AiRepository::getAiPledgeFlowRecords(flows));
        if (!*alive || !lands())
            co_return Outcome::superseded;
        if (!answer)
            co_return Outcome::failed;
        // Page number and total are written just when a page has landed. If page 3 fails, the
        // number stays at 2 and the next loadMorePaged asks for page 3 again, without a gap.
        _flow.page = page;
        _flow.totalCount = answer->totalCount;
        // Page 1 replaces the list and later pages are added to its end. Appending page 1 would
        // show the old rows twice after a refresh.
        if (page == 1)
            _flowRecords = answer->items;
        else
            _flowRecords << answer->items;
        publishLists();
        co_return Outcome::applied;
    }
    const bool current = tab == 1;
    // Product and dates are copied before the wait, so the test for an unfiltered request further
    // down judges what was really asked for, even if the user has changed a filter since.
    const qint64 product = idOf(current ? _currentProductFilter : _historyProductFilter);
    const DateRange range = current ? _currentDateRange : _historyDateRange;
    const std::optional<qint64> start = ai_pledge::rangeStartTime(range);
    const std::optional<qint64> end = ai_pledge::rangeEndTime(range);
    AiRepository::PledgePageRequest orders;
    orders.page = page;
    orders.startTime = start.value_or(0);
    orders.endTime = end.value_or(0);
    orders.productId = product < 1 ? 0 : product;
    orders.isShowLoading = isShowLoading;
    auto request = current ? AiRepository::getAiPledgeOrders(orders) : AiRepository::getAiPledgeHistoryOrders(orders);
    const auto answer = co_await quietly(std::move(request));
    if (!*alive || !lands())
        co_return Outcome::superseded;
    if (!answer)
        co_return Outcome::failed;
    Paged& p = paged(tab);
    p.page = page;
    p.totalCount = answer->totalCount;
    // Updated just when neither product nor dates limited the request, so this total keeps its
    // last unfiltered value while a filter is on, in contrast to currentTotalCount.
    if (current && orders.productId == 0 && !start && !end)
        _currentUnfilteredTotalCount = answer->totalCount;
    QList<AiPledgeOrderItem>& list = current ? _currentPledgeOrders : _historyPledgeOrders;
    if (page == 1)
        list = answer->items;
    else
        list << answer->items;
    publishLists();
    // The selected outstanding total is summed from the current list, so it can change along with
    // it.
    publishSelection();
    co_return Outcome::applied;
}

// Loads the first page after a tab or filter change. Tab 1 first fetches the used pledge figure,
// which comes from a different request.
QCoro::Task<> VeVozPledgeDetailController::fetchPaged(int tab, bool isShowLoading)
{
    const std::shared_ptr<bool> alive = _alive;
    if (tab == 1) {
        co_await _fetchUsedPledgeAsset();
        if (!*alive)
            co_return;
    }
    // A "no more" footer belongs to the list being replaced. It is reset before the request, so
    // that the new list can load further pages.
    if (refresher(tab).footerStatus() == RefreshController::LoadStatus::noMore)
        refresher(tab).resetNoData();
    const Outcome outcome = co_await queryPaged(tab, isShowLoading, 1);
    // After a failure the footer is left as it is, and a superseded request leaves it to the newer
    // one.
    if (*alive && outcome == Outcome::applied)
        applyFooter(tab);
}

QCoro::Task<> VeVozPledgeDetailController::refreshPaged(int tab)
{
    const std::shared_ptr<bool> alive = _alive;
    if (tab == 1) {
        co_await _fetchUsedPledgeAsset();
        if (!*alive)
            co_return;
    }
    const Outcome outcome = co_await queryPaged(tab, false, 1);
    if (!*alive)
        co_return;
    // The refresh is ended whatever the outcome, because the indicator would otherwise keep
    // turning after a failed or superseded request.
    refresher(tab).refreshCompleted();
    // After a failure the old rows are still there, so the footer is worked out again from them.
    if (outcome != Outcome::superseded)
        applyFooter(tab);
}

QCoro::Task<> VeVozPledgeDetailController::loadMorePaged(int tab)
{
    const std::shared_ptr<bool> alive = _alive;
    // Answers without a request when the rows on hand already reach the total. An empty list with
    // total 0 ends here too, since 0 >= 0.
    if (loadedCount(tab) >= paged(tab).totalCount) {
        refresher(tab).loadNoData();
        co_return;
    }
    const Outcome outcome = co_await queryPaged(tab, false, paged(tab).page + 1);
    if (!*alive)
        co_return;
    // A failure gets its own footer state, with the rows kept. A superseded request sets no
    // footer, since the request that replaced it will do so.
    if (outcome == Outcome::failed)
        refresher(tab).loadFailed();
    else if (outcome == Outcome::applied)
        applyFooter(tab);
}

QCoro::Task<> VeVozPledgeDetailController::fetchCurrentPledgeOrders() { co_await fetchPaged(1, true); }
QCoro::Task<> VeVozPledgeDetailController::fetchHistoryPledgeOrders() { co_await fetchPaged(2, true); }
QCoro::Task<> VeVozPledgeDetailController::loadMoreHistoryPledgeOrders() { co_await loadMorePaged(2); }
QCoro::Task<> VeVozPledgeDetailController::fetchFlowRecords(bool isShowLoading) { co_await fetchPaged(3, isShowLoading); }

void VeVozPledgeDetailController::refreshList(int tab)
{
    // Tab 0 and numbers out of range are ignored, because paged and refresher would take them for
    // the flow list.
    if (tab >= 1 && tab <= 3)
        run(refreshPaged(tab));
}

void VeVozPledgeDetailController::loadMoreList(int tab)
{
    if (tab >= 1 && tab <= 3)
        run(loadMorePaged(tab));
}

// ---- filters ----

BottomSheetEntity& VeVozPledgeDetailController::productFilter(PledgeFilterScope scope)
{
    // Returns a reference to the member, so changePledgeProduct can assign through it. A scope
    // other than current or history means the available orders.
    return scope == PledgeFilterScope::current ? _currentProductFilter
        : scope == PledgeFilterScope::history  ? _historyProductFilter
                                               : _availableProductFilter;
}

DateRange& VeVozPledgeDetailController::dateRange(PledgeFilterScope scope)
{
    return scope == PledgeFilterScope::current ? _currentDateRange
        : scope == PledgeFilterScope::history  ? _historyDateRange
                                               : _availableDateRange;
}

BottomSheetEntity VeVozPledgeDetailController::selectedPledgeProductByScope(PledgeFilterScope scope) const
{
    // The cast just allows the non-const accessor to be reused. The filter is returned as a copy,
    // and nothing is written through the reference.
    return const_cast<VeVozPledgeDetailController*>(this)->productFilter(scope);
}

DateRange VeVozPledgeDetailController::selectedPledgeDateRangeByScope(PledgeFilterScope scope) const
{
    return const_cast<VeVozPledgeDetailController*>(this)->dateRange(scope);
}

QString VeVozPledgeDetailController::pledgeDateLabelByScope(PledgeFilterScope scope) const
{
    return ai_pledge::dateFilterLabel(selectedPledgeDateRangeByScope(scope), Clock::instance().now());
}

// A filter changed: the tab's list again, and a selection of the tab in select mode is dropped.
QCoro::Task<> VeVozPledgeDetailController::refetchAfterFilter(PledgeFilterScope scope)
{
    // The history list has no selection, so there is nothing to drop before it is fetched.
    if (scope == PledgeFilterScope::history) {
        co_await fetchHistoryPledgeOrders();
    } else if (scope == PledgeFilterScope::current) {
        if (_isRepayMode)
            _selectedPledgeOrderIds.clear();
        // Published before the fetch, so the count and total fall to zero at once and not when the
        // answer arrives.
        publishSelection();
        co_await fetchCurrentPledgeOrders();
    } else {
        if (_isPledgeMode)
            _selectedVevozOrderIds.clear();
        publishSelection();
        co_await fetchOrders();
    }
}

QCoro::Task<> VeVozPledgeDetailController::changePledgeProduct(BottomSheetEntity product, PledgeFilterScope scope)
{
    productFilter(scope) = product;
    ++_filtersRevision;
    publishFilters();
    // The available rows are filtered by product on this side, so they can be shown right away
    // from the orders on hand. A change of dates needs the server's answer, which is why
    // changePledgeDateRange does not publish the lists here.
    publishLists();
    co_await refetchAfterFilter(scope);
}

QCoro::Task<> VeVozPledgeDetailController::changePledgeDateRange(DateRange range, PledgeFilterScope scope)
{
    dateRange(scope) = range;
    ++_filtersRevision;
    publishFilters();
    co_await refetchAfterFilter(scope);
}

QString VeVozPledgeDetailController::productLabel(int scope) const
{
    // The page passes the scope as a plain number. It is clamped before the cast, so 5 becomes 2
    // and the enum gets a value from 0 to 2.
    const BottomSheetEntity p = selectedPledgeProductByScope(PledgeFilterScope(std::clamp(scope, 0, 2)));
    return p.name && !p.name->isEmpty() ? *p.name : lt("ai_msg_all_products");
}

bool VeVozPledgeDetailController::productSet(int scope) const
{
    return idOf(selectedPledgeProductByScope(PledgeFilterScope(std::clamp(scope, 0, 2)))) >= 1;
}

QString VeVozPledgeDetailController::dateLabel(int scope) const
{
    return pledgeDateLabelByScope(PledgeFilterScope(std::clamp(scope, 0, 2)));
}

bool VeVozPledgeDetailController::dateSet(int scope) const
{
    const DateRange r = selectedPledgeDateRangeByScope(PledgeFilterScope(std::clamp(scope, 0, 2)));
    // Both bounds are needed, the same rule by which fetchOrders tells an unset range.
    return r.startTime >= 1 && r.endTime >= 1;
}

void VeVozPledgeDetailController::openProductSheet(int scope)
{
    const PledgeFilterScope s = PledgeFilterScope(std::clamp(scope, 0, 2));
    const std::shared_ptr<bool> alive = _alive;
    AppErrorZone::run([](VeVozPledgeDetailController* self, PledgeFilterScope s, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const BottomSheetEntity current = self->selectedPledgeProductByScope(s);
        // The options are copied before the sheet opens. If the product list arrives while it is
        // open, the chosen index still refers to the entries the user saw.
        const QList<BottomSheetEntity> options = self->_pledgeProductOptions.isEmpty() ? QList<BottomSheetEntity>{current}
                                                                                       : self->_pledgeProductOptions;
        QVariantList entries;
        for (const BottomSheetEntity& o : options)
            entries << QVariantMap{{QStringLiteral("name"), o.displayName()}, {QStringLiteral("selected"), idOf(o) == idOf(current)}};
        const std::optional<int> index = co_await ai_select_list::pick(lt("ai_stake_text_060"), entries);
        // The flag is read first, since self may no longer exist after the wait. No choice, or an
        // index outside the list, leaves the filter as it was.
        if (*alive && index && *index >= 0 && *index < options.size())
            co_await self->changePledgeProduct(options.at(*index), s);
    }(this, s, alive));
}

void VeVozPledgeDetailController::openDateSheet(int scope)
{
    const PledgeFilterScope s = PledgeFilterScope(std::clamp(scope, 0, 2));
    AppErrorZone::run([](VeVozPledgeDetailController* self, PledgeFilterScope s, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<DateRange> range =
            co_await SelectDateBottomAiDialog::show(self->selectedPledgeDateRangeByScope(s), true, DateRange{});
        // Without a returned range the old filter stays and nothing is fetched.
        if (*alive && range)
            co_await self->changePledgeDateRange(*range, s);
    }(this, s, _alive));
}

// ---- flow ----

QCoro::Task<> VeVozPledgeDetailController::changeFlowType(QString type)
{
    // The flow tab keeps its own type and dates apart from the three scopes. They are stored
    // before the fetch, because queryPaged reads them when it builds the request.
    _selectedFlowType = type;
    ++_filtersRevision;
    publishFilters();
    co_await fetchFlowRecords(false);
}

QCoro::Task<> VeVozPledgeDetailController::changeFlowDateRange(DateRange range)
{
    _flowDateRange = range;
    ++_filtersRevision;
    publishFilters();
    co_await fetchFlowRecords(false);
}

QString VeVozPledgeDetailController::flowDateLabel() const
{
    return ai_pledge::dateFilterLabel(_flowDateRange, Clock::instance().now());
}

QString VeVozPledgeDetailController::flowTypeLabel() const
{
    return ai_pledge::flowTypeLabel(_selectedFlowType);
}

void VeVozPledgeDetailController::openFlowTypeSheet()
{
    AppErrorZone::run([](VeVozPledgeDetailController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const QVariantList options = ai_pledge::flowTypeOptions();
        QVariantList entries;
        for (const QVariant& o : options)
            entries << QVariantMap{{QStringLiteral("name"), o.toMap().value(QStringLiteral("label"))}, {QStringLiteral("selected"), false}};
        const std::optional<int> index = co_await ai_select_list::pick(lt("ai_stake_text_097"), entries);
        // The sheet shows the label, but the value of the same option is what gets stored and sent
        // as the filter.
        if (*alive && index && *index >= 0 && *index < options.size())
            co_await self->changeFlowType(options.at(*index).toMap().value(QStringLiteral("value")).toString());
    }(this, _alive));
}

void VeVozPledgeDetailController::openFlowDateSheet()
{
    AppErrorZone::run([](VeVozPledgeDetailController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<DateRange> range = co_await SelectDateBottomAiDialog::show(self->_flowDateRange, true, DateRange{});
        if (*alive && range)
            co_await self->changeFlowDateRange(*range);
    }(this, _alive));
}

void VeVozPledgeDetailController::openFlowDetail(int index)
{
    if (index < 0 || index >= _flowRecords.size())
        return;
    // The record is turned into a card before the sheet opens, so the sheet does not depend on the
    // index or on _flowRecords, which a refresh may replace.
    const RoutePage page{QUrl(QStringLiteral("qrc:/App/features/ai/pages/VeVozPledgeFlowDetailSheet.qml")),
                         {{QStringLiteral("record"), ai_pledge::flowCard(_flowRecords.at(index))}}};
    AppErrorZone::run([](RoutePage page) -> QCoro::Task<> {
        Router& router = Router::instance();
        // A sheet that is already open is closed first, so details do not pile up on one another.
        router.closeBottomSheet();
        (void)co_await router.bottomSheet(page);
    }(page));
}

void VeVozPledgeDetailController::openOrderDetail(const QString& orderId, const QString& productId)
{
    // The detail page needs both ids. An order whose product is unknown arrives with an empty id
    // or "0", and tapping it does nothing.
    if (orderId.isEmpty() || productId.isEmpty() || productId == QLatin1String("0"))
        return;
    // Has to come before the navigation, since it marks the next route that is opened.
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("ai_bot_pledge_order_item"),
                                                          QStringLiteral("vevoz_order_detail_view"));
    Navigation::open(QStringLiteral("/ravu/ai/commissionDetails"), QVariantMap{{QStringLiteral("orderId"), orderId}, {QStringLiteral("productId"), productId}});
}

// ---- rows for the pages ----

QVariantMap VeVozPledgeDetailController::eligibleRow(const AiPledgeEligibleOrder& o) const
{
    const QString id = o.vevozOrderId.value_or(QString());
    const std::optional<AIOrderSummaryModel> summary = findRegularOrderByVevozOrderId(o.vevozOrderId);
    bool ok = false;
    // ok turns false for missing or unreadable text, so such an order cannot be selected. "12.5"
    // can be, "0.00" cannot.
    const double available = o.availablePledgeAmount.value_or(QString()).toDouble(&ok);
    QVariantMap row{{QStringLiteral("id"), id},
                    {QStringLiteral("selected"), _selectedVevozOrderIds.contains(id)},
                    {QStringLiteral("selectable"), ok && available > 0},
                    {QStringLiteral("fallbackTitle"), StringNullExtension::ifNull(o.productName)},
                    {QStringLiteral("extraRows"),
                     QVariantList{QVariantMap{{QStringLiteral("label"), lt("ai_stake_text_041")},
                                              {QStringLiteral("value"), o.usedPledgeAmount.value_or(QStringLiteral("0")) + QStringLiteral(" USDT")}},
                                  QVariantMap{{QStringLiteral("label"), lt("ai_stake_text_027")},
                                              {QStringLiteral("value"), o.availablePledgeAmount.value_or(QStringLiteral("0")) + QStringLiteral(" USDT")}}}}};
    // The key is left out altogether when no regular order is known. The row then still has
    // fallbackTitle to show.
    if (summary)
        row.insert(QStringLiteral("summary"), summaryMap(*summary));
    return row;
}

QVariantList VeVozPledgeDetailController::eligibleRows() const
{
    QVariantList out;
    for (const AiPledgeEligibleOrder& o : _eligibleOrders)
        out << eligibleRow(o);
    return out;
}

QVariantList VeVozPledgeDetailController::shownEligibleRows() const
{
    QVariantList out;
    for (const AiPledgeEligibleOrder& o : getFilteredEligibleOrders())
        out << eligibleRow(o);
    return out;
}

// Adds up what can be pledged, from the full list if there is one, otherwise from the list on
// hand. Amounts of "10.5", an empty string and "2.25" give "12.75".
QString VeVozPledgeDetailController::totalPledgeableText() const
{
    const QList<AiPledgeEligibleOrder>& totals = _allEligibleOrders.isEmpty() ? _eligibleOrders : _allEligibleOrders;
    double sum = 0;
    for (const AiPledgeEligibleOrder& o : totals) {
        bool ok = false;
        const double v = o.availablePledgeAmount.value_or(QString()).toDouble(&ok);
        // Qt also reads "inf" and "nan" as numbers, and a single one of them would spoil the whole
        // sum.
        if (ok && std::isfinite(v))
            sum += v;
    }
    return QString::number(sum, 'f', 2);
}

// Chooses its list the same way as totalPledgeableText, so count and sum speak of the same orders.
int VeVozPledgeDetailController::totalsCount() const
{
    return int((_allEligibleOrders.isEmpty() ? _eligibleOrders : _allEligibleOrders).size());
}

// Serves both the current and the past pledges. For the history, selectable is false, which forces
// both selection flags to false, even if an id is still among the selected ones.
QVariantList VeVozPledgeDetailController::pledgeRows(const QList<AiPledgeOrderItem>& orders, bool selectable) const
{
    QVariantList out;
    for (const AiPledgeOrderItem& o : orders) {
        const QString id = o.id.value_or(QString());
        bool ok = false;
        const double outstanding = o.outstandingAmount.value_or(QString()).toDouble(&ok);
        QVariantMap row{{QStringLiteral("id"), id},
                        {QStringLiteral("selected"), selectable && _selectedPledgeOrderIds.contains(id)},
                        {QStringLiteral("selectable"), selectable && ok && outstanding > 0},
                        {QStringLiteral("fallbackTitle"), StringNullExtension::ifNull(o.vevozOrderId)},
                        {QStringLiteral("extraRows"),
                         QVariantList{QVariantMap{{QStringLiteral("label"), lt("ai_stake_text_041")},
                                                  {QStringLiteral("value"), o.pledgeAmount.value_or(QStringLiteral("0")) + QStringLiteral(" USDT")}},
                                      QVariantMap{{QStringLiteral("label"), lt("ai_stake_text_048")},
                                                  {QStringLiteral("value"), o.outstandingAmount.value_or(QStringLiteral("0")) + QStringLiteral(" USDT")}},
                                      QVariantMap{{QStringLiteral("label"), lt("finance_create_time")},
                                                  {QStringLiteral("value"), ai_pledge::formatCreateTime(o.createTime)}}}}};
        // The summary comes with the pledge itself, not from the map of regular orders, so these
        // rows do not depend on fetchRegularOrderSummary.
        if (o.vevozOrder)
            row.insert(QStringLiteral("summary"), summaryMap(o.vevozOrder->toOrderSummaryModel()));
        out << row;
    }
    return out;
}

QVariantList VeVozPledgeDetailController::currentRows() const
{
    return pledgeRows(_currentPledgeOrders, true);
}

QVariantList VeVozPledgeDetailController::historyRows() const
{
    return pledgeRows(_historyPledgeOrders, false);
}

QVariantList VeVozPledgeDetailController::flowRows() const
{
    QVariantList out;
    for (const AiPledgeFlowItem& f : _flowRecords)
        out << ai_pledge::flowCard(f);
    return out;
}

// Has to be called after a filter member changes. Each value is compared with the one last
// announced, so its own signal goes out just when it differs, while filtersChanged is emitted on
// any call.
void VeVozPledgeDetailController::publishFilters()
{
    updateProperty(this, _announcedFilters.flowTypeLabel, flowTypeLabel(), &VeVozPledgeDetailController::flowTypeLabelChanged);
    updateProperty(this, _announcedFilters.flowTypeSet, flowTypeSet(), &VeVozPledgeDetailController::flowTypeSetChanged);
    updateProperty(this, _announcedFilters.flowDateLabel, flowDateLabel(), &VeVozPledgeDetailController::flowDateLabelChanged);
    updateProperty(this, _announcedFilters.flowDateSet, flowDateSet(), &VeVozPledgeDetailController::flowDateSetChanged);
    updateProperty(this, _announcedFilters.filtersRevision, filtersRevision(), &VeVozPledgeDetailController::filtersRevisionChanged);
    Q_EMIT filtersChanged();
}

// Builds the rows of all tabs anew and compares them with the last announced ones, so a fetch for
// one tab does not signal the unchanged rows of the others. A new list property needs a line here,
// or its change signal will not be sent from this path.
void VeVozPledgeDetailController::publishLists()
{
    updateProperty(this, _announcedLists.isInitialDataLoaded, isInitialDataLoaded(), &VeVozPledgeDetailController::isInitialDataLoadedChanged);
    updateProperty(this, _announcedLists.eligibleRows, eligibleRows(), &VeVozPledgeDetailController::eligibleRowsChanged);
    updateProperty(this, _announcedLists.shownEligibleRows, shownEligibleRows(), &VeVozPledgeDetailController::shownEligibleRowsChanged);
    updateProperty(this, _announcedLists.eligibleCount, eligibleCount(), &VeVozPledgeDetailController::eligibleCountChanged);
    updateProperty(this, _announcedLists.totalPledgeableText, totalPledgeableText(), &VeVozPledgeDetailController::totalPledgeableTextChanged);
    updateProperty(this, _announcedLists.totalsCount, totalsCount(), &VeVozPledgeDetailController::totalsCountChanged);
    updateProperty(this, _announcedLists.currentRows, currentRows(), &VeVozPledgeDetailController::currentRowsChanged);
    updateProperty(this, _announcedLists.historyRows, historyRows(), &VeVozPledgeDetailController::historyRowsChanged);
    updateProperty(this, _announcedLists.flowRows, flowRows(), &VeVozPledgeDetailController::flowRowsChanged);
    updateProperty(this, _announcedLists.currentTotalCount, currentTotalCount(), &VeVozPledgeDetailController::currentTotalCountChanged);
    updateProperty(this, _announcedLists.currentUnfilteredTotalCount, currentUnfilteredTotalCount(), &VeVozPledgeDetailController::currentUnfilteredTotalCountChanged);
    updateProperty(this, _announcedLists.usedPledgeAssetText, usedPledgeAssetText(), &VeVozPledgeDetailController::usedPledgeAssetTextChanged);
    Q_EMIT listsChanged();
}

// Announces the modes, counts, totals and typed amounts that the two forms depend on. The totals
// are computed from the loaded lists, so it must run after those are replaced and not just after a
// tap. The signals for the two id lists go out on any call, without a comparison.
void VeVozPledgeDetailController::publishSelection()
{
    updateProperty(this, _announcedSelection.isPledgeMode, isPledgeMode(), &VeVozPledgeDetailController::isPledgeModeChanged);
    updateProperty(this, _announcedSelection.isRepayMode, isRepayMode(), &VeVozPledgeDetailController::isRepayModeChanged);
    updateProperty(this, _announcedSelection.selectedCount, selectedCount(), &VeVozPledgeDetailController::selectedCountChanged);
    updateProperty(this, _announcedSelection.selectedCurrentCount, selectedCurrentCount(), &VeVozPledgeDetailController::selectedCurrentCountChanged);
    updateProperty(this, _announcedSelection.totalAvailablePledgeText, totalAvailablePledgeText(), &VeVozPledgeDetailController::totalAvailablePledgeTextChanged);
    updateProperty(this, _announcedSelection.totalOutstandingAmountText, totalOutstandingAmountText(), &VeVozPledgeDetailController::totalOutstandingAmountTextChanged);
    updateProperty(this, _announcedSelection.pledgeAmount, pledgeAmount(), &VeVozPledgeDetailController::pledgeAmountChanged);
    updateProperty(this, _announcedSelection.repayAmount, repayAmount(), &VeVozPledgeDetailController::repayAmountChanged);
    Q_EMIT selectedVevozOrderIdsChanged();
    Q_EMIT selectedPledgeOrderIdsChanged();
    Q_EMIT selectionChanged();
}

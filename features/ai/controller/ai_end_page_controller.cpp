/*
 * Loads the user's custody orders, tracks which are selected and ends the selected ones.
 * _orderList is the controller's working copy: the selection flags live in its rows, and publish()
 * hands the list to the model after a change. Ending runs from submit through cancelinfo and a
 * confirmation dialog to cancelHosting, which reloads the list and shows the success dialog. _busy
 * keeps a second request out, and code that touches members after an await first checks a
 * QPointer, since the page may close meanwhile.
 */
#include "features/ai/controller/ai_end_page_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/utils/navigation.h"
#include "features/ai/controller/ai_help.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/widgets/end_hosting_dialogs.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

// The initialiser matters for its side effect: it registers the page's factory while static
// objects are set up.
const bool kAiEndPageControllerRegistered = PageControllerRegistry::add<AIEndPageController>([] { return new AIEndPageController(); });

} // namespace

AiEndOrderListModel::AiEndOrderListModel(QObject* parent) : AiRowListModel(parent) {}

QVariant AiEndOrderListModel::data(const QModelIndex& index, int role) const
{
    // Turns away invalid, out-of-range and child indexes, so the row lookup below cannot run past
    // the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AiOrderListItems& o = _rows.at(index.row());
    switch (role) {
    case IdRole: return o.id.value_or(QString());
    case IconRole: return o.icon.value_or(QString());
    case CurrencyRole: return o.currency.value_or(QString()).toUpper();
    // Product type 0 shows a day count alone; other types show elapsed over full term, so 12 and
    // 30 read "12/30".
    case TagRole:
        return o.productType.isNumber(0) ? LtRuntime::messageByKey(QStringLiteral("ai_text_days_1"), {o.overPeriod.text()})
                                         : o.overPeriod.text() + u'/' + o.hostingPeriod.text();
    case QuantityRole: return o.currencyQuantity.text();
    case RateRole: {
        // A missing rate shows "--", which keeps it apart from a true zero, shown as "0.00%"; 1.5
        // reads "1.50%".
        const std::optional<double> rate = o.yearReturnRate.real();
        return rate ? QString::number(*rate, 'f', 2) + u'%' : QStringLiteral("--");
    }
    case ProfitRole: return o.realizedProfit.text();
    case SelectedRole: return o.isSelected.value_or(false);
    default: return {};
    }
}

// QML delegates read the rows by these names, so a rename here must be matched there.
QHash<int, QByteArray> AiEndOrderListModel::roleNames() const
{
    return {{IdRole, "orderId"},       {IconRole, "icon"}, {CurrencyRole, "currency"},     {TagRole, "tag"},
            {QuantityRole, "quantity"}, {RateRole, "rate"}, {ProfitRole, "realizedProfit"}, {SelectedRole, "selected"}};
}

// The model is both a member and a QObject child; members are destroyed before the QObject base
// deletes its children, so it has left the child list by then.
AIEndPageController::AIEndPageController(QObject* parent) : BaseController(parent), _model(this) {}

void AIEndPageController::onInit()
{
    BaseController::onInit();
    AppErrorZone::run(getAiOrderList());
}

void AIEndPageController::setBusy(bool busy)
{
    updateProperty(this, _busy, busy, &AIEndPageController::busyChanged);
}

// A failed or unreadable answer leaves the last list and total standing; a readable one replaces
// both.
QCoro::Task<> AIEndPageController::getAiOrderList(bool isShowLoading)
{
    QPointer<AIEndPageController> self(this);
    std::optional<AiOrderListEntity> page;
    try {
        page = co_await AiRepository::getAiOrderListTx(isShowLoading);
    } catch (const AiFormatError&) {
        page.reset();
    }
    if (!self || !page)
        co_return;
    _orderList = page->items.value_or(QList<AiOrderListItems>());
    Decimal sum;
    for (const AiOrderListItems& o : std::as_const(_orderList))
        sum += o.realizedProfit.decimal().value_or(Decimal());
    // Rounds once, after summing: two profits of 1.00004 give 2.0001, where rounding each first
    // would give 2.0000.
    _totalPaidProfit = sum.setScale(4, Decimal::Rounding::HalfUp).toString();
    Q_EMIT totalPaidProfitChanged();
    publish();
}

// selectionChanged notifies both isSubmitEnabled and isSelectAll, so callers set those flags
// before calling this.
void AIEndPageController::publish()
{
    _model.setRows(_orderList);
    Q_EMIT selectionChanged();
}

void AIEndPageController::toggleSelect(int index)
{
    if (index < 0 || index >= _orderList.size())
        return;
    AiOrderListItems& o = _orderList[index];
    // A row without a flag counts as unselected, so its first toggle selects it.
    o.isSelected = !o.isSelected.value_or(false);
    // Looks through the whole list because other rows may still be selected: with two chosen,
    // dropping one must keep submit enabled.
    _isSubmitEnabled = std::any_of(_orderList.begin(), _orderList.end(),
                                   [](const AiOrderListItems& x) { return x.isSelected.value_or(false); });
    publish();
}

void AIEndPageController::toggleSelectAll()
{
    _isSelectAll = !_isSelectAll;
    for (AiOrderListItems& o : _orderList)
        o.isSelected = _isSelectAll;
    // With an empty list, select-all can be on while submit stays off, as there is nothing to end.
    _isSubmitEnabled = _isSelectAll && !_orderList.isEmpty();
    publish();
}

QString AIEndPageController::selectedIds() const
{
    QStringList ids;
    for (const AiOrderListItems& o : _orderList)
        if (o.isSelected.value_or(false))
            ids.append(o.id.value_or(QString()));
    return ids.join(u',');
}

void AIEndPageController::submit()
{
    AppErrorZone::run(cancelinfo());
}

QCoro::Task<> AIEndPageController::cancelinfo()
{
    QPointer<AIEndPageController> self(this);
    const QString ids = selectedIds();
    // Nothing is awaited between this check and setBusy(true), so a second tap on the same thread
    // finds _busy set.
    if (ids.isEmpty() || _busy)
        co_return;
    setBusy(true);
    std::optional<CancelInfoEntity> info;
    try {
        info = co_await AiRepository::cancelinfo(ids);
    } catch (const AiFormatError&) {
        info.reset();
    }
    if (!self)
        co_return;
    // Must come before the dialogs: cancelHosting returns at once while _busy is set, so a
    // confirmed end would otherwise do nothing.
    setBusy(false);
    if (!info)
        co_return;
    // A missing tier flag takes the dialog for orders below the top tier. The ids go along by
    // value, so the orders ended are those asked about, even if the selection changes meanwhile.
    if (info->isTopTier.value_or(false))
        co_await showEndHostingTowDialog(*info, ids);
    else
        co_await showEndHostingOneDialog(*info, ids);
}

QCoro::Task<> AIEndPageController::showEndHostingOneDialog(CancelInfoEntity info, QString ids)
{
    QPointer<AIEndPageController> self(this);
    const bool end = co_await end_hosting::confirm(std::move(info), false);
    if (self && end)
        co_await cancelHosting(ids);
}

QCoro::Task<> AIEndPageController::showEndHostingTowDialog(CancelInfoEntity info, QString ids)
{
    QPointer<AIEndPageController> self(this);
    const bool end = co_await end_hosting::confirm(std::move(info), true);
    if (self && end)
        co_await cancelHosting(ids);
}

// Reads _endedEarnings, so cancelHosting must store it first.
QCoro::Task<> AIEndPageController::showEndHostingThreeDialog()
{
    co_await end_hosting::showSuccess(_endedEarnings);
}

// Has three outcomes: a readable success, a reported error that leaves ended empty, and an
// unreadable answer that counts as ended.
QCoro::Task<> AIEndPageController::cancelHosting(QString ids)
{
    QPointer<AIEndPageController> self(this);
    if (_busy)
        co_return;
    // What these orders earned, taken from the list before it reloads without them.
    Decimal earned;
    const QStringList ending = ids.split(u',');
    for (const AiOrderListItems& o : std::as_const(_orderList))
        if (ending.contains(o.id.value_or(QString())))
            earned += o.realizedProfit.decimal().value_or(Decimal());
    setBusy(true);
    std::optional<AiOrderInfoEntity> ended;
    try {
        RepoResult<AiOrderInfoEntity> result = co_await AiRepository::cancelHosting(ids);
        if (result)
            ended = *result;
        else
            result.error().showUnlessShown();
    } catch (const AiFormatError&) {
        // An empty record is enough here, since only its presence is tested and the earnings come
        // from the list.
        ended = AiOrderInfoEntity();
    }
    if (!self)
        co_return;
    if (!ended) {
        // Perhaps ended after all (a time-out or a lost answer): the list shows what the server holds
        // before another end can be asked for.
        co_await getAiOrderList(false);
        // The reload was another await, so the page has to be checked again.
        if (self)
            setBusy(false);
        co_return;
    }
    setBusy(false);
    _endedEarnings = earned.setScale(4, Decimal::Rounding::HalfUp).toString();
    // Started without waiting, so the list refreshes while the success dialog is open.
    AppErrorZone::run(getAiOrderList());
    co_await showEndHostingThreeDialog();
}

void AIEndPageController::openHelp()
{
    ai_help::openArticle(&H5Path::aiHomeHelpCenterPath);
}

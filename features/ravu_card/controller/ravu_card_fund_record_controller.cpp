/*
 * Runs the fund flow page: two tab lists that fetch pages under their own filters, the page that
 * switches between them, the filter sheet and the detail of one record. A tab change reloads the
 * newly shown list, if that list can be found. Opening the filter copies the shown list's filter
 * into a sheet object, suspends until the sheet closes, and stores the result in the list, which
 * reloads. The sheet object keeps its edits to itself until it closes with the confirm result, so
 * a dismissed sheet leaves the list as it was.
 */
#include "features/ravu_card/controller/ravu_card_fund_record_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/utils/safe_convert.h"
#include "common/widgets/date_filter_widget.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_zone.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QJsonObject>
#include <QPointer>
#include <memory>

namespace {

// The bools exist for their initializers: each add call runs during static initialization and
// hands over a factory for one controller class.
const bool registeredPage = PageControllerRegistry::add<RavuCardFundRecordController>([] { return new RavuCardFundRecordController(); });
const bool registeredCrypto = PageControllerRegistry::add<RavuCardCryptoCurrencyFundRecordTabController>(
    [] { return new RavuCardCryptoCurrencyFundRecordTabController(); });
const bool registeredFiat = PageControllerRegistry::add<RavuCardFiatCurrencyFundRecordTabController>(
    [] { return new RavuCardFiatCurrencyFundRecordTabController(); });
const bool registeredFundDetail = PageControllerRegistry::add<ravuCardFundDetailLogic>([] { return new ravuCardFundDetailLogic(); });

const QUrl kFilterSheet{QStringLiteral("qrc:/App/features/ravu_card/pages/fund_record/RavuCardFundRecordFilterSheet.qml")};
const QString kConfirmed = QStringLiteral("confirmed");

// A record whose opensDetail() is false ignores the tap. tabIndex follows the page's numbering, 0
// for crypto and 1 for fiat, and goes into the route arguments.
void openDetail(const ravuCardFundRecord& record, int tabIndex)
{
    if (record.opensDetail())
        Router::instance().toNamed(QStringLiteral("/ravuCard/fund/detail"), record.detailArguments(tabIndex));
}

/// Shows the sheet over the dialog; true when it closed through Confirm.
QCoro::Task<bool> runSheet(ravuCardFundRecordFilterBottomDialog* dialog)
{
    RoutePage page;
    page.component = kFilterSheet;
    // The sheet gets a bare pointer, so the dialog has to outlive the co_await below. Both callers
    // ensure this by owning it in their own coroutine frame.
    page.properties.insert(QStringLiteral("sheetState"), QVariant::fromValue<QObject*>(dialog));
    BottomDialogOptions o;
    o.enableDrag = false;
    o.isScrollControlled = true;
    const QVariant r = co_await showBottomDialog(std::move(page), LtRuntime::textByKey(QStringLiteral("select_other")), o);
    // Any other way of closing, including an empty result, turns into a string that differs from
    // kConfirmed and counts as cancelled.
    co_return r.toString() == kConfirmed;
}

QVariantMap option(const QString& name, bool selected)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("selected"), selected}};
}

/// Sets chosen to the row at index of a list led by "All" (row 0, no choice); false for a row off
/// the list or the choice it already was.
template <class T>
bool chooseFundRecordRow(std::optional<T>& chosen, const QList<T>& values, int index)
{
    // The rows number one more than the values because of "All", so an index equal to size() is
    // still valid. With two card types, rows 0 to 2 exist: row 2 reads values.at(1) and row 3 is
    // refused.
    if (index < 0 || index > values.size())
        return false;
    const std::optional<T> next = index == 0 ? std::nullopt : std::optional(values.at(index - 1));
    // Tapping the selected row again reports no change, which spares the callers a needless
    // selectionChanged.
    if (next == chosen)
        return false;
    chosen = next;
    return true;
}

} // namespace

// ---- the lists ----------------------------------------------------------------------------------

RavuCardCryptoCurrencyFundRecordTabController::RavuCardCryptoCurrencyFundRecordTabController(QObject* parent)
    : RavuCardFundRecordTab({std::nullopt, lastThirtyDays()}, parent)
{
}

// Called by the base class's loadData, which passes a copy of the filter and has already replaced
// a page number or size of zero or less with 1 or 20. An empty result is passed on there as a
// failed load.
QCoro::Task<std::optional<ravuCardFundRecordLists>> RavuCardCryptoCurrencyFundRecordTabController::fetchPage(
    ravuCardCryptoCurrencyFilterParams f, int pageNum, int pageSize)
{
    return RavuCardRepository::getCryptoCurrencyFundRecordLists(f.billType, f.dateRange.startTime, f.dateRange.endTime,
                                                                pageNum, pageSize);
}

void RavuCardCryptoCurrencyFundRecordTabController::tapRecord(int index)
{
    // The item is looked up when the tap arrives, and an index that yields no item is ignored.
    if (const auto r = getItemAt(index))
        openDetail(*r, 0);
}

RavuCardFiatCurrencyFundRecordTabController::RavuCardFiatCurrencyFundRecordTabController(QObject* parent)
    : RavuCardFundRecordTab({std::nullopt, std::nullopt, lastThirtyDays()}, parent)
{
}

// Same contract as the crypto version, with the card type as an additional condition. An empty
// billType or cardType stands for "All".
QCoro::Task<std::optional<ravuCardFundRecordLists>> RavuCardFiatCurrencyFundRecordTabController::fetchPage(
    ravuCardFiatCurrencyFilterParams f, int pageNum, int pageSize)
{
    return RavuCardRepository::getFiatCurrencyFundRecordLists(f.billType, f.cardType, f.dateRange.startTime,
                                                              f.dateRange.endTime, pageNum, pageSize);
}

void RavuCardFiatCurrencyFundRecordTabController::tapRecord(int index)
{
    if (const auto r = getItemAt(index))
        openDetail(*r, 1);
}

// ---- the page -----------------------------------------------------------------------------------

RavuCardFundRecordController::RavuCardFundRecordController(QObject* parent) : BaseController(parent) {}

// Written from QML through the currentTabIndex property. isFiatCurrency shares its change signal,
// so both are read again together.
void RavuCardFundRecordController::setCurrentTabIndex(int index)
{
    if (index < 0 || index > 1)
        return;
    // Setting the index already shown ends here, so it does not reload the list.
    if (!updateProperty(this, _currentTabIndex, index, &RavuCardFundRecordController::currentTabIndexChanged))
        return;
    // The index is stored before the reload starts. tryFind may return null when the list does not
    // exist, and then there is nothing to refresh.
    if (index == 1) {
        if (auto* fiat = Get::tryFind<RavuCardFiatCurrencyFundRecordTabController>())
            fiat->refreshWithAnim();
    } else if (auto* crypto = Get::tryFind<RavuCardCryptoCurrencyFundRecordTabController>()) {
        crypto->refreshWithAnim();
    }
}

// The entry point for QML, which does not wait for the result; the work is in the coroutine
// filter().
void RavuCardFundRecordController::openFilter()
{
    ravu_card_zone::run(this, &RavuCardFundRecordController::filter);
}

QCoro::Task<> RavuCardFundRecordController::filter()
{
    if (isFiatCurrency()) {
        // The list can be destroyed while the sheet is open. QPointer then turns null, which is
        // why it is tested again after the co_await. The tab is also fixed here, so the result
        // goes to the list the sheet was opened for.
        QPointer<RavuCardFiatCurrencyFundRecordTabController> list = Get::tryFind<RavuCardFiatCurrencyFundRecordTabController>();
        if (!list)
            co_return;
        const ravuCardFiatCurrencyFilterParams f = list->filterParams();
        const auto picked = co_await ravuCardFundRecordFilterBottomDialog::showFiatFilter(f.billType, f.cardType, f.dateRange);
        // An empty picked means the sheet was dismissed. A confirmed filter reloads the list even
        // if it equals the old one, as setFilterParams does not compare.
        if (list && picked)
            list->setFilterParams(*picked);
    } else {
        QPointer<RavuCardCryptoCurrencyFundRecordTabController> list = Get::tryFind<RavuCardCryptoCurrencyFundRecordTabController>();
        if (!list)
            co_return;
        const ravuCardCryptoCurrencyFilterParams f = list->filterParams();
        const auto picked = co_await ravuCardFundRecordFilterBottomDialog::showCryptoFilter(f.billType, f.dateRange);
        if (list && picked)
            list->setFilterParams(*picked);
    }
}

// ---- the filter sheet ---------------------------------------------------------------------------

ravuCardFundRecordFilterBottomDialog::ravuCardFundRecordFilterBottomDialog(
    bool isFiat, std::optional<ravuCardCryptoCurrencyBillType> cryptoBillType, std::optional<ravuCardFiatCurrencyBillType> fiatBillType,
    std::optional<RavuCardVisaCardType> cardType, DateRange dateRange, QDateTime now, QObject* parent)
    : QObject(parent), _isFiat(isFiat), _now(now.isValid() ? now : Clock::instance().now()), _crypto(cryptoBillType),
      _fiat(fiatBillType), _card(cardType), _selectedDateRange(dateRange)
{
}

// The coroutine owns the dialog for as long as the sheet is shown. Its deleter uses deleteLater,
// which leaves the destruction to the event loop instead of freeing the object under QML bindings
// that may still refer to it.
QCoro::Task<std::optional<ravuCardCryptoCurrencyFilterParams>> ravuCardFundRecordFilterBottomDialog::showCryptoFilter(
    std::optional<ravuCardCryptoCurrencyBillType> billType, DateRange dateRange)
{
    std::unique_ptr<ravuCardFundRecordFilterBottomDialog, void (*)(QObject*)> dialog(
        new ravuCardFundRecordFilterBottomDialog(false, billType, std::nullopt, std::nullopt, dateRange),
        [](QObject* o) { o->deleteLater(); });
    if (!co_await runSheet(dialog.get()))
        co_return std::nullopt;
    // The filter is built as a value before the dialog pointer goes out of scope, so the caller
    // receives nothing that refers to the dialog.
    co_return dialog->cryptoFilter();
}

// The fiat counterpart of showCryptoFilter, with the same ownership. The crypto bill type is
// passed empty because fiatFilter() does not read it.
QCoro::Task<std::optional<ravuCardFiatCurrencyFilterParams>> ravuCardFundRecordFilterBottomDialog::showFiatFilter(
    std::optional<ravuCardFiatCurrencyBillType> billType, std::optional<RavuCardVisaCardType> cardType, DateRange dateRange)
{
    std::unique_ptr<ravuCardFundRecordFilterBottomDialog, void (*)(QObject*)> dialog(
        new ravuCardFundRecordFilterBottomDialog(true, std::nullopt, billType, cardType, dateRange),
        [](QObject* o) { o->deleteLater(); });
    if (!co_await runSheet(dialog.get()))
        co_return std::nullopt;
    co_return dialog->fiatFilter();
}

// The row order is a contract with tapBill, which maps index 0 to "All" and index n to value n - 1
// of the same list. Change the order in both places.
QVariantList ravuCardFundRecordFilterBottomDialog::billOptions() const
{
    const QString all = LtRuntime::textByKey(QStringLiteral("all"));
    QVariantList out;
    if (_isFiat) {
        out.append(option(all, !_fiat));
        // An empty optional never equals a value, so while "All" is selected no other row is.
        for (ravuCardFiatCurrencyBillType t : ravu_card_bill_type::fiatValues())
            out.append(option(ravu_card_bill_type::displayName(t), _fiat == t));
    } else {
        out.append(option(all, !_crypto));
        for (ravuCardCryptoCurrencyBillType t : ravu_card_bill_type::cryptoValues())
            out.append(option(ravu_card_bill_type::displayName(t), _crypto == t));
    }
    return out;
}

// The order physical, virtual must match the list in tapCard. A crypto sheet has no card filter
// and returns no rows.
QVariantList ravuCardFundRecordFilterBottomDialog::cardOptions() const
{
    if (!_isFiat)
        return {};
    return {option(LtRuntime::textByKey(QStringLiteral("all")), !_card),
            option(ravu_card_type::displayName(RavuCardVisaCardType::physical), _card == RavuCardVisaCardType::physical),
            option(ravu_card_type::displayName(RavuCardVisaCardType::virtual_), _card == RavuCardVisaCardType::virtual_)};
}

QVariantMap ravuCardFundRecordFilterBottomDialog::selectedDateRangeMap() const
{
    return DateFilterBarState::toMap(_selectedDateRange);
}

// Edits the choice that belongs to the sheet's kind; the other one stays empty.
void ravuCardFundRecordFilterBottomDialog::tapBill(int index)
{
    const bool changed = _isFiat ? chooseFundRecordRow(_fiat, ravu_card_bill_type::fiatValues(), index)
                                 : chooseFundRecordRow(_crypto, ravu_card_bill_type::cryptoValues(), index);
    if (changed)
        Q_EMIT selectionChanged();
}

void ravuCardFundRecordFilterBottomDialog::tapCard(int index)
{
    // The braced list gives the template nothing to deduce from, so T comes from _card. In a
    // crypto sheet the tap is ignored before any row is chosen.
    if (_isFiat && chooseFundRecordRow(_card, {RavuCardVisaCardType::physical, RavuCardVisaCardType::virtual_}, index))
        Q_EMIT selectionChanged();
}

void ravuCardFundRecordFilterBottomDialog::setDateRange(qint64 startTime, qint64 endTime)
{
    const DateRange next{startTime, endTime};
    // The date range shares selectionChanged with the two option lists, so a new range makes QML
    // read those again too.
    updateProperty(this, _selectedDateRange, next, &ravuCardFundRecordFilterBottomDialog::selectionChanged);
}

// Clears the choices of both kinds and signals without comparing. The list behind the sheet keeps
// its filter until selectFilter closes the sheet.
void ravuCardFundRecordFilterBottomDialog::resetFilter()
{
    _crypto.reset();
    _fiat.reset();
    _card.reset();
    // Counted from when the sheet opened, also after midnight.
    _selectedDateRange = lastThirtyDays(_now);
    Q_EMIT selectionChanged();
}

void ravuCardFundRecordFilterBottomDialog::selectFilter()
{
    // The result carries just the confirm mark, not the filter. It must be the constant runSheet
    // compares with; the waiting show function then reads the filter from the dialog.
    Router::instance().closeBottomSheet(kConfirmed);
}

// ---- the detail ---------------------------------------------------------------------------------

void ravuCardFundDetailLogic::readArguments(const QJsonObject& arguments)
{
    // Kept for detailView() and for the currencyType() override. A later loadData(int) replaces
    // it.
    _currencyType = int(asInt(arguments, QStringLiteral("currencyType")));
}

/*
 * Edits an earn list filter in a bottom sheet and feeds the coin and product pickers opened from
 * it. pick opens the sheet with the caller's filter, setup takes that filter in, and the quick
 * ranges and pickers change it through the setters. The caller sees nothing of this until
 * onConfirm closes the sheet with result, which pick turns back into a typed value. The coin
 * picker loads its rows page by page and uses generation numbers to drop replies that belong to an
 * older search.
 */
#include "features/finance/controller/finance_list_filter_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/widgets/date_scroll_view/date_range_picker.h"
#include "features/finance/apis/finance_common_repository.h"
#include "features/finance/models/finance_enums.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

const bool kFinanceListFilterLogicRegistered =
    PageControllerRegistry::add<FinanceListFilterLogic>([] { return new FinanceListFilterLogic(); });

// The date is in the device's time zone: 0 reads 1970/01/01 in UTC but 1969/12/31 in a zone west
// of it.
QString dayText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace

void FinanceListFilterLogic::onInit()
{
    BaseController::onInit();
    // The ranges are fixed here once, and selectedQuickDate compares against these stored values.
    _quick = {{lt("date_last_seven_days"), lastSevenDays()},
              {lt("date_last_thirty_days"), lastThirtyDays()},
              {lt("date_last_ninety_days"), lastNinetyDays()}};
    Q_EMIT changed();
}

void FinanceListFilterLogic::setup(const QVariantMap& arguments)
{
    const QVariantList range = arguments.value(QStringLiteral("dateRange")).toList();
    // Anything but exactly two entries keeps the range already held, at first the last seven days.
    // A missing coin or product type does overwrite, with an empty text and 0.
    if (range.size() == 2)
        _dateRange = DateRange{range.at(0).toLongLong(), range.at(1).toLongLong()};
    _coin = arguments.value(QStringLiteral("coin")).toString();
    _productType = arguments.value(QStringLiteral("productType")).toInt();
    Q_EMIT changed();
}

QVariantList FinanceListFilterLogic::quickDates() const
{
    QVariantList out;
    for (const auto& q : _quick)
        out << q.title;
    return out;
}

// Compares whole ranges, so a custom range that equals a quick one marks that quick choice as
// well.
int FinanceListFilterLogic::selectedQuickDate() const
{
    for (int i = 0; i < _quick.size(); ++i)
        if (_quick.at(i).dateRange == _dateRange)
            return i;
    return -1;
}

QString FinanceListFilterLogic::startText() const { return dayText(_dateRange.startTime); }
QString FinanceListFilterLogic::endText() const { return dayText(_dateRange.endTime); }
// An empty coin stands for no coin filter.
QString FinanceListFilterLogic::coinText() const { return _coin.isEmpty() ? lt("common_all") : _coin; }

QString FinanceListFilterLogic::productText() const
{
    const auto type = FinanceFilterProductTypeEx::fromCode(_productType);
    // A code that is no kind's reads as every product.
    return FinanceFilterProductTypeEx::title(type.value_or(FinanceFilterProductType::all));
}

// Uses the same keys as setup, so a result can be given back as the next call's arguments.
QVariantMap FinanceListFilterLogic::result() const
{
    return {{"dateRange", QVariantList{_dateRange.startTime, _dateRange.endTime}}, {"coin", _coin}, {"productType", _productType}};
}

QCoro::Task<std::optional<FinanceListFilterResult>> FinanceListFilterLogic::pick(QVariantMap arguments)
{
    const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/finance/pages/FinanceListFilterPage.qml")),
                          {{QStringLiteral("filterArguments"), arguments}}};
    const QVariantMap r = (co_await Router::instance().bottomSheet(sheet)).toMap();
    // The range marks a confirmed close, since result includes it every time. Other closes give a
    // value without that key, which becomes nullopt and not an empty filter.
    if (!r.contains(QStringLiteral("dateRange")))
        co_return std::nullopt;
    const QVariantList range = r.value(QStringLiteral("dateRange")).toList();
    co_return FinanceListFilterResult{DateRange{range.value(0).toLongLong(), range.value(1).toLongLong()},
                                      r.value(QStringLiteral("coin")).toString(),
                                      r.value(QStringLiteral("productType")).toInt()};
}

void FinanceListFilterLogic::setCoin(const QString& coin)
{
    _coin = coin;
    Q_EMIT changed();
}

void FinanceListFilterLogic::setProductType(int type)
{
    _productType = type;
    Q_EMIT changed();
}

void FinanceListFilterLogic::setDateRange(const DateRange& range)
{
    _dateRange = range;
    Q_EMIT changed();
}

void FinanceListFilterLogic::onQuickDateSelected(int index)
{
    // An index outside the list, such as the -1 of selectedQuickDate, changes nothing.
    if (index >= 0 && index < _quick.size())
        setDateRange(_quick.at(index).dateRange);
}

void FinanceListFilterLogic::onCustomDateSelected(bool isSelectStart)
{
    AppErrorZone::run(pickDate(isSelectStart));
}

QCoro::Task<> FinanceListFilterLogic::pickDate(bool isSelectStart)
{
    QPointer<FinanceListFilterLogic> self(this);
    const std::optional<DateRange> picked = co_await DateRangePicker::show(
        QDateTime::fromMSecsSinceEpoch(_dateRange.startTime), QDateTime::fromMSecsSinceEpoch(_dateRange.endTime), isSelectStart);
    // The picker gives back both ends together. A cancelled pick keeps the former range, and self
    // is checked because the sheet may have closed while the picker was open.
    if (self && picked)
        setDateRange(*picked);
}

void FinanceListFilterLogic::onSelectCurrencyDialog()
{
    AppErrorZone::run(pickCoin());
}

QCoro::Task<> FinanceListFilterLogic::pickCoin()
{
    QPointer<FinanceListFilterLogic> self(this);
    const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/finance/pages/FinanceCoinFilterPage.qml")),
                          {{QStringLiteral("current"), _coin}}};
    const QVariant chosen = co_await Router::instance().bottomSheet(sheet);
    // Tests the type and not the text: an empty string is a real choice, the coin of the "All
    // Assets" row, and must clear the filter.
    if (self && chosen.typeId() == QMetaType::QString)
        setCoin(chosen.toString());
}

void FinanceListFilterLogic::onSelectProductDialog()
{
    AppErrorZone::run(pickProduct());
}

QCoro::Task<> FinanceListFilterLogic::pickProduct()
{
    QPointer<FinanceListFilterLogic> self(this);
    const RoutePage sheet{QUrl(QStringLiteral("qrc:/App/features/finance/pages/FinanceProductFilterPage.qml")),
                          {{QStringLiteral("current"), _productType}}};
    const QVariant chosen = co_await Router::instance().bottomSheet(sheet);
    // A failed conversion also yields 0, which is a value _productType can hold, so ok is needed
    // to tell a choice from a close without one.
    bool ok = false;
    const int type = chosen.toInt(&ok);
    if (self && chosen.isValid() && ok)
        setProductType(type);
}

void FinanceListFilterLogic::onReset()
{
    // Sets the fields directly, so changed goes out once and not three times. The sheet stays
    // open, and the caller gets the reset values only on Confirm.
    _dateRange = lastSevenDays();
    _coin.clear();
    _productType = 0;
    Q_EMIT changed();
}

void FinanceListFilterLogic::onConfirm()
{
    Router::instance().closeBottomSheet(result());
}

// ---- coin picker ----------------------------------------------------------------------------

namespace {
const bool coinRegistered =
    PageControllerRegistry::add<FinanceCoinFilterLogic>([] { return new FinanceCoinFilterLogic(); });
}

QVariantList FinanceCoinFilterLogic::coins() const
{
    // This row is made here, not by the server, so it is present even when no coin was loaded or
    // the search found none.
    QVariantList out{QVariantMap{{"id", -1}, {"coin", QString()}, {"title", lt("all_coin")}}};
    for (const auto& c : _coins)
        out << QVariantMap{{"id", c.first}, {"coin", c.second}, {"title", c.second}};
    return out;
}

void FinanceCoinFilterLogic::setSearch(const QString& text)
{
    // Setting the same text again sends no request.
    if (!updateProperty(this, _search, text, &FinanceCoinFilterLogic::searchChanged))
        return;
    // Through the list's own refresh when it is shown, so its header follows the request.
    if (!_refresh.requestRefresh())
        refresh();
}

QCoro::Task<> FinanceCoinFilterLogic::load(bool refresh)
{
    QPointer<FinanceCoinFilterLogic> self(this);
    // A next page is asked for once, and not while a search's first page loads (its page is the old list's).
    const std::optional<quint64> next = refresh ? std::nullopt : _reloadGuard.startNextPage();
    if (!refresh && !next)
        co_return;
    // A refresh starts a new generation and so outdates requests under way. If "B" and then "BT"
    // are searched, the reply for "B" is dropped even when it arrives last.
    const quint64 generation = refresh ? _reloadGuard.start() : *next;
    // Counts from the last page that brought records. With _page at 2 a pull-up asks for page 3;
    // if nothing comes, _page stays 2 and page 3 is what a later pull-up asks for.
    const int page = refresh ? 1 : _page + 1;
    const auto answer = co_await FinanceCommonRepository::fetchFinanceCoinList(FinanceCoinListReq{_search, page, 20});
    // A newer search has started meanwhile: this page belongs to the old one.
    if (!self || !_reloadGuard.isCurrent(generation))
        co_return;
    _reloadGuard.ended(generation);
    // No answer and an answer without records both become an empty list.
    const QList<FinanceCoinModel> records = answer ? answer->records.value_or(QList<FinanceCoinModel>()) : QList<FinanceCoinModel>();
    if (refresh) {
        // No page, or an empty one, leaves "All Assets" alone.
        _coins.clear();
        _page = page;
    } else if (records.isEmpty()) {
        // The rows already loaded stay, and only the footer changes.
        _refresh.loadNoData();
        co_return;
    } else {
        _page = page;
    }
    // Excluded coins are dropped after paging, so 20 records with one of them add 19 rows.
    // Emptiness was tested on the records, so a page of excluded coins alone still moves _page on.
    for (const FinanceCoinModel& c : records)
        if (!excludedCoins.contains(c.coin))
            _coins.append({QString::number(c.id), c.coin});
    Q_EMIT coinsChanged();
    if (refresh)
        _refresh.refreshCompleted();
    // Runs after a refresh too, so the footer leaves the no-data state a former search may have
    // ended in.
    _refresh.loadComplete();
}

// ---- product picker -------------------------------------------------------------------------

namespace {
const bool productRegistered =
    PageControllerRegistry::add<FinanceProductFilterLogic>([] { return new FinanceProductFilterLogic(); });
}

void FinanceProductFilterLogic::onInit()
{
    BaseController::onInit();
    // The rows follow this order. A kind left out cannot be picked here, though productText can
    // still show one that came with the caller's filter.
    _types = {FinanceFilterProductType::all, FinanceFilterProductType::crowdfunding};
    Q_EMIT productTypesChanged();
}

QVariantList FinanceProductFilterLogic::productTypes() const
{
    QVariantList out;
    // The code is the same number the filter keeps in _productType and productText turns back into
    // a title.
    for (FinanceFilterProductType t : _types)
        out << QVariantMap{{QStringLiteral("value"), FinanceFilterProductTypeEx::code(t)},
                           {QStringLiteral("title"), FinanceFilterProductTypeEx::title(t)}};
    return out;
}

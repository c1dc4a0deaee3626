/*
 * Drives the date and filter sheets and turns their outcome into a typed result for the caller. An
 * opener creates a state object, fills it, hands it to the QML sheet and waits; the state closes
 * the sheet with a variant, and a variant of another type than expected counts as dismissed. One
 * date state serves several kinds of sheet, and its kind string decides what an empty range, a
 * reset and a confirmation mean. Lists passed by pointer are copied into the state and written
 * back only when the sheet closes with a result.
 */
#include "features/common/pages/select_date_sheets.h"

#include "common/extensions/date_time_ext.h"
#include "common/widgets/date_filter_widget.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "l10n/lt.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

const QUrl dateSheetUrl{QStringLiteral("qrc:/App/features/common/pages/SelectDateBottomDialog.qml")};
const QUrl teamSheetUrl{QStringLiteral("qrc:/App/features/common/pages/SelectDateBottomTeamDialog.qml")};
const QUrl dailyOrderSheetUrl{QStringLiteral("qrc:/App/features/common/pages/SelectVevozTeamDailyOrderDialog.qml")};

// One missing end is enough: {0, 5} counts as empty just as {0, 0} does.
bool isEmptyRange(const DateRange& r)
{
    return r.startTime <= 0 || r.endTime <= 0;
}

/// Opens the sheet whose content is driven by state; the state goes when the sheet has closed.
QCoro::Task<QVariant> openSheet(QObject* state, QUrl url, QString title, bool scrollControlled)
{
    // The state has no parent, so this function disposes of it; the guard covers the case that it
    // was destroyed while the sheet was open.
    QPointer<QObject> guard(state);
    RoutePage content{url, {{QStringLiteral("sheet"), QVariant::fromValue(state)}}};
    BottomDialogOptions options;
    options.isScrollControlled = scrollControlled;
    const QVariant result = co_await showBottomDialog(content, title, options);
    // Deferred to the event loop, so that a caller can still read the state right after this
    // returns.
    if (guard)
        guard->deleteLater();
    co_return result;
}

// Clears every other entry as well: with three entries and index 1 the flags become false, true,
// false. An index outside the list would leave none selected.
void setOnly(QList<BottomSheetEntity>& list, int index)
{
    for (int i = 0; i < list.size(); ++i)
        list[i].isSelected = (i == index);
}

} // namespace

QVariantList entitiesToVariant(const QList<BottomSheetEntity>& list)
{
    QVariantList out;
    for (const auto& e : list)
        out.append(QVariantMap{{QStringLiteral("name"), e.displayName()}, {QStringLiteral("selected"), e.selected()}});
    return out;
}

// ---- DateSheetState -------------------------------------------------------------------------

DateSheetState::DateSheetState(QObject* parent) : QObject(parent)
{
    // Taken once, so that "today" and the last thirty days stay tied to the same moment even if
    // the sheet is open past midnight.
    _reference = Clock::instance().now().toLocalTime();
}

// The kind decides how an empty range is shown, so the initial range is applied again. This also
// discards a selection made so far and clears the changed flag.
void DateSheetState::setKind(const QString& kind)
{
    if (kind == _kind)
        return;
    _kind = kind;
    setInitialRange(_initial);
    Q_EMIT configChanged();
}

QVariantMap DateSheetState::initialRangeMap() const
{
    return DateFilterBarState::toMap(_initial);
}

void DateSheetState::setInitialRangeMap(const QVariantMap& map)
{
    // A map that holds no range falls back to a default-constructed one.
    setInitialRange(DateFilterBarState::fromMap(map).value_or(DateRange{}));
}

// Starts the sheet afresh: besides the shown range it resets what confirmResult later relies on,
// namely whether the sheet opened empty and whether the user changed anything.
void DateSheetState::setInitialRange(const DateRange& range)
{
    _initial = range;
    _changed = false;
    _openedEmpty = isEmptyRange(range);
    if (_kind == QLatin1String("ai") && _openedEmpty) {
        // Both boxes show today and no chip is highlighted.
        const qint64 today = DateTimeExt::dayStartTimestamp(_reference);
        showRange(DateRange{today, today});
    } else {
        showRange(range);
    }
    Q_EMIT configChanged();
}

void DateSheetState::setShow90DayLimitTip(bool v)
{
    updateProperty(this, _show90, v, &DateSheetState::configChanged);
}

void DateSheetState::setCloseOnReset(bool v)
{
    updateProperty(this, _closeOnReset, v, &DateSheetState::configChanged);
}

QVariantMap DateSheetState::resetResultMap() const
{
    // An empty map stands for "no reset result"; the C++ side keeps that apart from a range of
    // zeros.
    return _resetResult ? DateFilterBarState::toMap(*_resetResult) : QVariantMap();
}

void DateSheetState::setResetResultMap(const QVariantMap& map)
{
    setResetResult(DateFilterBarState::fromMap(map));
}

void DateSheetState::setResetResult(std::optional<DateRange> range)
{
    _resetResult = range;
    Q_EMIT configChanged();
}

void DateSheetState::setProducts(const QList<BottomSheetEntity>& products)
{
    _products = products;
    Q_EMIT productsChanged();
}

QVariantList DateSheetState::productsVariant() const
{
    return entitiesToVariant(_products);
}

QVariantMap DateSheetState::shownRangeMap() const
{
    return DateFilterBarState::toMap(_selection);
}

// For changes that come from this side: the signal tells the bar to redraw, which
// onDateRangeChanged must not do.
void DateSheetState::showRange(const DateRange& range)
{
    _selection = range;
    Q_EMIT shownRangeChanged();
}

void DateSheetState::onDateRangeChanged(qint64 startTime, qint64 endTime)
{
    // Kept quietly: the bar already shows it.
    _selection = DateRange{startTime, endTime};
    _changed = true;
}

// The team sheet also returns a product, so it keeps the range and waits for the confirmation; the
// other kinds close at once with the picked range. An unreadable map is ignored.
void DateSheetState::onCustomRangePicked(const QVariantMap& range)
{
    const auto picked = DateFilterBarState::fromMap(range);
    if (!picked)
        return;
    if (_kind == QLatin1String("team"))
        _selection = *picked;
    else
        close(QVariant::fromValue(*picked));
}

void DateSheetState::tapProduct(int index)
{
    // A tap on the selected product changes nothing, so a selection can be moved but not cleared.
    if (index < 0 || index >= _products.size() || _products[index].selected())
        return;
    setOnly(_products, index);
    Q_EMIT productsChanged();
}

void DateSheetState::reset()
{
    // Closes instead of resetting in place. Without a configured reset result the caller gets {0,
    // 0}, the same value that stands for no filter in confirmResult.
    if (_kind == QLatin1String("ai") && _closeOnReset) {
        close(QVariant::fromValue(_resetResult.value_or(DateRange{0, 0})));
        return;
    }
    // Reset leaves "changed" alone: an AI sheet that opened empty still confirms without a filter.
    showRange(lastThirtyDays(_reference));
}

// The result's type depends on the kind: a map for "team", a plain range for the others. The
// openers test for exactly these types, so both sides have to change together.
QVariant DateSheetState::confirmResult() const
{
    if (_kind == QLatin1String("team")) {
        // Stays an invalid variant when no product is selected.
        QVariant product;
        for (const auto& e : _products) {
            if (e.selected()) {
                product = QVariant::fromValue(e);
                break;
            }
        }
        return QVariantMap{{QStringLiteral("dateRange"), QVariant::fromValue(_selection)},
                           {QStringLiteral("selectedProduct"), product}};
    }
    // The boxes show today although no range was given, so confirming untouched must not filter by
    // today. Opened with {0, 0} it returns {0, 0}; once the bar reports a range, that range is
    // returned.
    if (_kind == QLatin1String("ai") && _openedEmpty && !_changed)
        return QVariant::fromValue(DateRange{0, 0});
    return QVariant::fromValue(_selection);
}

void DateSheetState::confirm()
{
    close(confirmResult());
}

void DateSheetState::close(const QVariant& result)
{
    Router::instance().closeBottomSheet(result);
}

// ---- TeamDailyOrderSheetState ---------------------------------------------------------------

TeamDailyOrderSheetState::TeamDailyOrderSheetState(QObject* parent) : QObject(parent) {}

void TeamDailyOrderSheetState::setLists(const QList<BottomSheetEntity>& products, const QList<BottomSheetEntity>& sorts)
{
    _products = products;
    _sorts = sorts;
    Q_EMIT changed();
}

QVariantList TeamDailyOrderSheetState::productsVariant() const
{
    return entitiesToVariant(_products);
}

QVariantList TeamDailyOrderSheetState::sortsVariant() const
{
    return entitiesToVariant(_sorts);
}

void TeamDailyOrderSheetState::tapProduct(int index)
{
    if (index < 0 || index >= _products.size() || _products[index].selected())
        return;
    setOnly(_products, index);
    Q_EMIT changed();
}

void TeamDailyOrderSheetState::tapSort(int index)
{
    // Unlike a product, a sort that is already selected may be tapped again; the selection stays
    // and the signal is still sent.
    if (index < 0 || index >= _sorts.size())
        return;
    setOnly(_sorts, index);
    Q_EMIT changed();
}

// The defaults are the first product and the second sort. With both selected the answer is false;
// choosing the first sort makes it true. A missing default entry also counts as a filter.
bool TeamDailyOrderSheetState::isFilter() const
{
    const bool defaultSort = _sorts.size() > 1 && _sorts[1].selected();
    const bool defaultProduct = !_products.isEmpty() && _products[0].selected();
    return !(defaultSort && defaultProduct);
}

QVariantMap TeamDailyOrderSheetState::result(bool filter) const
{
    // These keys are read back by the opener below under the same spelling, so renaming one here
    // alone would lose its list.
    return {{QStringLiteral("poducList"), QVariant::fromValue(_products)},
            {QStringLiteral("sortList"), QVariant::fromValue(_sorts)},
            {QStringLiteral("isFilter"), filter}};
}

void TeamDailyOrderSheetState::confirm()
{
    Router::instance().closeBottomSheet(result(isFilter()));
}

void TeamDailyOrderSheetState::reset()
{
    // A list too short to hold its default entry keeps the selection it has.
    if (!_products.isEmpty())
        setOnly(_products, 0);
    if (_sorts.size() > 1)
        setOnly(_sorts, 1);
    Q_EMIT changed();
    // Passes false outright, because isFilter() would answer true for lists without their default
    // entries. The sheet closes here, so resetting needs no separate confirmation.
    Router::instance().closeBottomSheet(result(false));
}

// ---- openers --------------------------------------------------------------------------------

static QCoro::Task<std::optional<DateRange>> showDateSheet(QString kind, DateRange current, bool show90, bool closeOnReset,
                                                           std::optional<DateRange> resetResult)
{
    // The state is filled completely before the sheet opens. The kind comes before the range, so
    // the range is interpreted once under the right kind.
    auto* state = new DateSheetState;
    state->setKind(kind);
    state->setShow90DayLimitTip(show90);
    state->setCloseOnReset(closeOnReset);
    state->setResetResult(resetResult);
    state->setInitialRange(current);
    const QVariant result = co_await openSheet(state, dateSheetUrl, Lt::of().asset_select_date(), false);
    // Keeps a confirmed {0, 0}, which is a result, apart from a dismissed sheet, which gives
    // nothing.
    if (result.metaType() == QMetaType::fromType<DateRange>())
        co_return result.value<DateRange>();
    co_return std::nullopt;
}

QCoro::Task<std::optional<DateRange>> SelectDateBottomDialog::show(DateRange current, bool show90DayLimitTip)
{
    co_return co_await showDateSheet(QStringLiteral("plain"), current, show90DayLimitTip, false, std::nullopt);
}

QCoro::Task<std::optional<DateRange>> SelectDateBottomAiDialog::show(DateRange current, bool closeOnReset,
                                                                     std::optional<DateRange> resetResult)
{
    // The 90-day tip is switched on here without asking the caller.
    co_return co_await showDateSheet(QStringLiteral("ai"), current, true, closeOnReset, resetResult);
}

QCoro::Task<std::optional<DateRange>> SelectDateBottomAiExchangeDialog::show(DateRange current)
{
    // This kind gets neither the "ai" nor the "team" treatment in the state: an empty range is
    // shown as it is, and a reset leaves the sheet open.
    co_return co_await showDateSheet(QStringLiteral("aiExchange"), current, true, false, std::nullopt);
}

// poducList may be null. Otherwise it is written after the wait, so the caller has to keep it
// alive until the task has finished.
QCoro::Task<std::optional<QVariantMap>> SelectDateBottomTeamDialog::show(DateRange current, QList<BottomSheetEntity>* poducList)
{
    auto* state = new DateSheetState;
    state->setKind(QStringLiteral("team"));
    state->setInitialRange(current);
    // The state works on a copy, so dismissing the sheet leaves the caller's list as it was.
    if (poducList)
        state->setProducts(*poducList);
    QPointer<DateSheetState> guard(state); // deleted later, so still readable right after closing
    const QVariant result = co_await openSheet(state, teamSheetUrl, Lt::of().screen(), true);
    if (result.metaType() != QMetaType::fromType<QVariantMap>())
        co_return std::nullopt;
    if (poducList && guard)
        *poducList = guard->products(); // written back only now that the user confirmed
    co_return result.toMap();
}

QCoro::Task<std::optional<QVariantMap>> SelectVevozTeamDailyOrderDialog::show(DateRange unused,
                                                                              QList<BottomSheetEntity>* poducList,
                                                                              QList<BottomSheetEntity>* sortList)
{
    // This sheet shows no date; the parameter has no effect.
    Q_UNUSED(unused);
    auto* state = new TeamDailyOrderSheetState;
    // A null pointer becomes an empty list, so the sheet still opens.
    state->setLists(poducList ? *poducList : QList<BottomSheetEntity>(), sortList ? *sortList : QList<BottomSheetEntity>());
    const QVariant result = co_await openSheet(state, dailyOrderSheetUrl, Lt::of().screen(), true);
    if (result.metaType() != QMetaType::fromType<QVariantMap>())
        co_return std::nullopt;
    const QVariantMap map = result.toMap();
    // The lists come from the result rather than from the state. A reset also closes with a
    // result, so the default selections are written back too.
    if (poducList)
        *poducList = map.value(QStringLiteral("poducList")).value<QList<BottomSheetEntity>>();
    if (sortList)
        *sortList = map.value(QStringLiteral("sortList")).value<QList<BottomSheetEntity>>();
    // The map is returned as well, because the isFilter flag is found nowhere else.
    co_return map;
}

/*
 * Turns wheel rows into a date and a date back into wheel rows. Until start() runs, the setters
 * only store and signal; after it, a new date or limit rebuilds the lists and then moves the
 * wheels. User moves enter through userChanged(), which bounds the date, reports it and goes
 * through the same rebuild and move. Row indexes are not stored but looked up in the current lists
 * on each read, which is why the rebuild comes before the move.
 */
#include "common/widgets/date_scroll_view/scroll_date_picker_model.h"

#include "common/widgets/date_scroll_view/date_picker_lists.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"

#include <algorithm>

using namespace DatePickerLists;

ScrollDatePickerModel::ScrollDatePickerModel(QObject* parent) : QObject(parent) {}

// The conversion comes first because the calendar day depends on the zone: 16:00 UTC on 19 June is
// already 20 June in Shanghai.
static QDate localDate(const QDateTime& t)
{
    return t.toLocalTime().date();
}

void ScrollDatePickerModel::setSelectedDate(const QDateTime& date)
{
    if (!assignIfChanged(_selected, date))
        return;
    if (!_started) {
        Q_EMIT selectionChanged();
        return;
    }
    // The owner's new day is taken as it is, without a range check.
    rebuildMonthsAndDays();
    moveWheels();
}

void ScrollDatePickerModel::setMinDate(const QDateTime& date)
{
    if (!updateProperty(this, _min, date, &ScrollDatePickerModel::rangeChanged))
        return;
    if (_started) {
        rebuildAll();
        moveWheels();
    }
}

void ScrollDatePickerModel::setMaxDate(const QDateTime& date)
{
    if (!updateProperty(this, _max, date, &ScrollDatePickerModel::rangeChanged))
        return;
    if (_started) {
        rebuildAll();
        moveWheels();
    }
}

void ScrollDatePickerModel::setLocale(const QString& locale)
{
    updateProperty(this, _locale, locale, &ScrollDatePickerModel::listsChanged);
}

QVariantList ScrollDatePickerModel::yearsVariant() const
{
    QVariantList out;
    for (int y : _years)
        out.append(y);
    return out;
}

QVariantList ScrollDatePickerModel::daysVariant() const
{
    QVariantList out;
    for (int d : _days)
        out.append(d);
    return out;
}

QStringList ScrollDatePickerModel::monthLabels() const
{
    const QStringList all = LocaleExtension::months(_locale);
    QStringList out;
    // Labels follow the order of _months, so a row means the same month in both; month 6 takes the
    // label at index 5.
    for (int m : _months)
        out.append(all.value(m - 1));
    return out;
}

int ScrollDatePickerModel::yearIndex() const
{
    return indexOf(_years, localDate(_selected).year());
}

int ScrollDatePickerModel::monthIndex() const
{
    return indexOf(_months, localDate(_selected).month());
}

int ScrollDatePickerModel::dayIndex() const
{
    return indexOf(_days, localDate(_selected).day());
}

void ScrollDatePickerModel::start()
{
    if (_started)
        return;
    _started = true;
    // Whole moments are compared, not days: with a maximum of 15:30, a selection at 18:00 on that
    // day counts as outside. This precedes rebuildAll() because the month and day lists are built
    // from the selection.
    if (!_selected.isValid() || _selected > _max || _selected < _min)
        _selected = Clock::instance().now().toLocalTime();
    rebuildAll();
    Q_EMIT selectionChanged();
}

int ScrollDatePickerModel::at(const QList<int>& list, int row)
{
    if (list.isEmpty())
        return 0;
    const int n = int(list.size());
    // A remainder keeps the sign of the row in C++, hence the added n: with 6 entries, row 7 gives
    // 1 and row -1 gives 5.
    return list.at(((row % n) + n) % n);
}

void ScrollDatePickerModel::userChanged(int yearRow, int monthRow, int dayRow)
{
    if (_syncing || !_started)
        return;
    const int year = at(_years, yearRow);
    const int month = at(_months, monthRow);
    int day = at(_days, dayRow);
    if (year == 0 || month == 0 || day == 0)
        return;
    // From 31 January to February 2024 the day becomes 29; QDate(2024, 2, 31) would be invalid.
    day = std::min(day, daysInMonth(year, month));
    QDateTime date(QDate(year, month, day), QTime(0, 0), Qt::LocalTime);
    if (date > _max)
        date = _max;
    else if (date < _min)
        date = _min;
    _selected = date;
    // A listener sees the new selectedDate here, but the lists are still those of the previous
    // date.
    Q_EMIT dateTimeChanged(date);
    rebuildMonthsAndDays();
    moveWheels();
}

void ScrollDatePickerModel::rebuildAll()
{
    _years = DatePickerLists::years(localDate(_min), localDate(_max));
    rebuildMonthsAndDays();
}

void ScrollDatePickerModel::rebuildMonthsAndDays()
{
    const QDate s = localDate(_selected);
    _months = DatePickerLists::months(s, localDate(_min), localDate(_max));
    _days = DatePickerLists::days(s, localDate(_min), localDate(_max));
    Q_EMIT listsChanged();
}

void ScrollDatePickerModel::moveWheels()
{
    // Handlers that selectionChanged calls directly may report their new rows through
    // userChanged(), which returns at once while the flag is set. Without it one user move could
    // be reported again.
    _syncing = true;
    Q_EMIT syncingChanged();
    Q_EMIT selectionChanged();
    _syncing = false;
    Q_EMIT syncingChanged();
}

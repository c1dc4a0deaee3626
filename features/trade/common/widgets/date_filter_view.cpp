/*
 * Holds the date range of a filter panel and hands it over on confirm. Creating the panel, giving
 * it a range or switching its kind all end in reset, which selects the default number of days. The
 * pickers then replace one end of the range at a time.
 */
#include "features/trade/common/widgets/date_filter_view.h"

#include "common/widgets/date_picker.h"

#include <QPointer>

QVariantMap FilterDateActionData::toMap() const
{
    return {{QStringLiteral("startTime"), startTime}, {QStringLiteral("endTime"), endTime},
            {QStringLiteral("isLast7"), isLast7},     {QStringLiteral("isLast30"), isLast30},
            {QStringLiteral("isLast90"), isLast90},   {QStringLiteral("isLast180"), isLast180}};
}

DateTimeFilterState::DateTimeFilterState(QObject* parent) : DateRangeState(parent)
{
    reset();
}

void DateTimeFilterState::setQuickRanges(bool quick)
{
    // Setting the same kind again returns early, so a range already picked isn't reset.
    if (_quick == quick)
        return;
    _quick = quick;
    reset();
}

void DateTimeFilterState::setInitialRange(const QDateTime& start, const QDateTime& end)
{
    _start = start;
    _end = end;
    // The panel opens on its own default range.
    reset();
}

void DateTimeFilterState::setLastDayState()
{
    _last180 = isLastNDay(180, _start, _end);
    DateRangeState::setLastDayState();
}

void DateTimeFilterState::pickStart()
{
    // The picker sheet can outlive this panel, so the callback holds a QPointer and does nothing
    // once the panel is gone.
    QPointer<DateTimeFilterState> self(this);
    DatePickerForDateOptions options;
    options.initialDateTime = _start;
    showDatePickerForDate([self](const QDateTime& day, const QList<int>&) {
        if (self)
            self->setStartDay(day);
    }, options);
}

void DateTimeFilterState::pickEnd()
{
    QPointer<DateTimeFilterState> self(this);
    DatePickerForDateOptions options;
    options.initialDateTime = _end;
    showDatePickerForDate([self](const QDateTime& day, const QList<int>&) {
        if (self)
            self->setEndDay(day);
    }, options);
}

void DateTimeFilterState::reset()
{
    selectLastDays(defaultDays());
}

FilterDateActionData DateTimeFilterState::data() const
{
    FilterDateActionData d{_start, _end};
    // The custom-dates panel leaves all four flags false, even on its default range of exactly 7
    // days.
    if (_quick) {
        d.isLast7 = _last7;
        d.isLast30 = _last30;
        d.isLast90 = _last90;
        d.isLast180 = _last180;
    }
    return d;
}

void DateTimeFilterState::confirm()
{
    QVariantMap map = data().toMap();
    if (!_quick) {
        // the custom-dates panel reports the range alone
        map = {{QStringLiteral("startTime"), _start}, {QStringLiteral("endTime"), _end}};
    }
    emit confirmed(map);
}

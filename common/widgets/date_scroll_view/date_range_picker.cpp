/*
 * Holds the range being edited in a bottom sheet and hands it back to the code that opened the
 * sheet. show() opens the page and waits; picked dates pass through dateChanged() into one of the
 * two bounds, and confirm() closes the sheet with a DateRange that fromVariant() unpacks for the
 * waiting caller. Times are converted to local on the way in, because the texts and the result are
 * made from local days.
 */
#include "common/widgets/date_scroll_view/date_range_picker.h"

#include "common/extensions/date_time_ext.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "l10n/lt.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"

DateRangePickerState::DateRangePickerState(QObject* parent) : QObject(parent)
{
    computeRange();
}

// The initial values copy _start and _end, which works because those two members are declared, and
// so initialised, first.
DateRangePickerState::DateRangePickerState(const QDateTime& start, const QDateTime& end, bool isSelectStart, QObject* parent)
    : QObject(parent), _start(start.toLocalTime()), _end(end.toLocalTime()), _initialStart(_start), _initialEnd(_end),
      _isSelectStart(isSelectStart)
{
    computeRange();
}

void DateRangePickerState::computeRange()
{
    const QDateTime now = Clock::instance().now().toLocalTime();
    _maxDate = now;
    // With now at 2026-06-20 15:30, 360 days back is 2025-06-25 15:30, and the minimum becomes
    // midnight of that day. The maximum above keeps its time of day.
    _minDate = now.addSecs(-reachSeconds).date().startOfDay(Qt::LocalTime);
}

// QML assigns the properties after the constructor has run, so the values for reset() are taken
// here; after the default constructor they are still invalid.
void DateRangePickerState::componentComplete()
{
    _initialStart = _start;
    _initialEnd = _end;
}

void DateRangePickerState::setStartTime(const QDateTime& t)
{
    const QDateTime local = t.toLocalTime();
    if (!updateProperty(this, _start, local, &DateRangePickerState::changed))
        return;
}

void DateRangePickerState::setEndTime(const QDateTime& t)
{
    const QDateTime local = t.toLocalTime();
    if (!updateProperty(this, _end, local, &DateRangePickerState::changed))
        return;
}

void DateRangePickerState::setIsSelectStart(bool v)
{
    updateProperty(this, _isSelectStart, v, &DateRangePickerState::changed);
}

QString DateRangePickerState::startText() const
{
    return dateFormat.format(_start);
}

QString DateRangePickerState::endText() const
{
    return dateFormat.format(_end);
}

void DateRangePickerState::dateChanged(const QDateTime& date)
{
    if (_isSelectStart)
        setStartTime(date);
    else
        setEndTime(date);
}

void DateRangePickerState::reset()
{
    setStartTime(_initialStart);
    setEndTime(_initialEnd);
}

DateRange DateRangePickerState::result() const
{
    // A range of 1 June to 20 June ends one millisecond before midnight of 21 June.
    return DateRange{DateTimeExt::dayStartTimestamp(_start), DateTimeExt::dayEndTimestamp(_end)};
}

void DateRangePickerState::confirm()
{
    Router::instance().closeBottomSheet(QVariant::fromValue(result()));
}

// The times are taken by value so that the coroutine owns its copies while it is suspended.
QCoro::Task<std::optional<DateRange>> DateRangePicker::show(QDateTime startTime, QDateTime endTime, bool isSelectStart)
{
    RoutePage content{url,
                      {{QStringLiteral("startTime"), startTime.toLocalTime()},
                       {QStringLiteral("endTime"), endTime.toLocalTime()},
                       {QStringLiteral("isSelectStart"), isSelectStart}}};
    BottomDialogOptions options;
    options.enableDrag = false;
    const QVariant result = co_await showBottomDialog(content, Lt::of().custom_date(), options);
    co_return fromVariant(result);
}

std::optional<DateRange> DateRangePicker::fromVariant(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<DateRange>())
        return value.value<DateRange>();
    if (value.metaType() == QMetaType::fromType<QVariantMap>() || value.canConvert<QVariantMap>()) {
        const QVariantMap m = value.toMap();
        // A map needs both keys; with one missing, or with an empty variant, the answer is nothing
        // rather than a half-filled range.
        if (m.contains(QStringLiteral("startTime")) && m.contains(QStringLiteral("endTime")))
            return DateRange{m.value(QStringLiteral("startTime")).toLongLong(), m.value(QStringLiteral("endTime")).toLongLong()};
    }
    return std::nullopt;
}

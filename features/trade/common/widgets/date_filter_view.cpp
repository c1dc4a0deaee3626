#include "features/trade/common/widgets/date_filter_view.h"

#include "common/widgets/date_picker.h"
#include "platform/core/clock.h"

#include <QPointer>

namespace {
QDateTime endOfDay(const QDate& day)
{
    return QDateTime(day, QTime(23, 59, 59, 999));
}
} // namespace

std::pair<QDateTime, QDateTime> getSubtractDay(int n)
{
    const QDateTime now = Clock::instance().now().toLocalTime();
    const QDateTime back = now.addMSecs(-qint64(n - 1) * 24 * 3600 * 1000);
    return {QDateTime(back.date(), QTime(0, 0)), endOfDay(now.date())};
}

std::pair<qint64, qint64> getSubtractDayMsecs(int n)
{
    const auto [start, end] = getSubtractDay(n);
    return {start.toMSecsSinceEpoch(), end.toMSecsSinceEpoch()};
}

bool isLastNDay(int n, const QDateTime& start, const QDateTime& end)
{
    const auto [s, e] = getSubtractDay(n);
    return start.toMSecsSinceEpoch() == s.toMSecsSinceEpoch() && end.toMSecsSinceEpoch() == e.toMSecsSinceEpoch();
}

QVariantMap FilterDateActionData::toMap() const
{
    return {{QStringLiteral("startTime"), startTime}, {QStringLiteral("endTime"), endTime},
            {QStringLiteral("isLast7"), isLast7},     {QStringLiteral("isLast30"), isLast30},
            {QStringLiteral("isLast90"), isLast90},   {QStringLiteral("isLast180"), isLast180}};
}

void DateRangeState::setLastDayState()
{
    _last7 = isLastNDay(7, _start, _end);
    _last30 = isLastNDay(30, _start, _end);
    _last90 = isLastNDay(90, _start, _end);
    emit changed();
}

void DateRangeState::selectLastDays(int n)
{
    std::tie(_start, _end) = getSubtractDay(n);
    setLastDayState();
}

void DateRangeState::setStartDay(const QDateTime& day)
{
    _start = QDateTime(day.toLocalTime().date(), QTime(0, 0));
    setLastDayState();
}

void DateRangeState::setEndDay(const QDateTime& day)
{
    _end = endOfDay(day.toLocalTime().date());
    setLastDayState();
}

DateTimeFilterState::DateTimeFilterState(QObject* parent) : DateRangeState(parent)
{
    reset();
}

void DateTimeFilterState::setQuickRanges(bool quick)
{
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

#include "common/widgets/date_range_state.h"

#include "platform/core/clock.h"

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

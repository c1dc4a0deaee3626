#include "common/widgets/date_picker_model.h"

#include <QDate>
#include <algorithm>

namespace {
int calcDateCount(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}
} // namespace

DatePickerModel::DatePickerModel(QDateTime currentTime, QDateTime maxTime, QDateTime minTime, QObject* parent)
    : CommonPickerModel(parent), _maxTime(std::move(maxTime)), _minTime(std::move(minTime))
{
    if (_maxTime < _minTime)
        _maxTime = _minTime;
    _currentTime = currentTime.isValid() ? std::move(currentTime) : _minTime;
    fillRightList();
    fillLeftList();
    fillMiddleList();
    computeIndexes();
}

QDateTime DatePickerModel::midnight(int year, int month, int day) const
{
    const QDate date(year, month, day);
    return _currentTime.timeSpec() == Qt::UTC ? QDateTime(date, QTime(0, 0), Qt::UTC) : QDateTime(date, QTime(0, 0));
}

QDateTime DatePickerModel::bounded(const QDateTime& candidate) const
{
    if (candidate > _maxTime)
        return _maxTime;
    if (candidate < _minTime)
        return _minTime;
    return candidate;
}

int DatePickerModel::minMonthOfCurrentYear() const
{
    return _currentTime.date().year() == _minTime.date().year() ? _minTime.date().month() : 1;
}

int DatePickerModel::maxMonthOfCurrentYear() const
{
    return _currentTime.date().year() == _maxTime.date().year() ? _maxTime.date().month() : 12;
}

int DatePickerModel::minDayOfCurrentMonth() const
{
    const QDate c = _currentTime.date(), m = _minTime.date();
    return c.year() == m.year() && c.month() == m.month() ? m.day() : 1;
}

int DatePickerModel::maxDayOfCurrentMonth() const
{
    const QDate c = _currentTime.date(), m = _maxTime.date();
    return c.year() == m.year() && c.month() == m.month() ? m.day() : calcDateCount(c.year(), c.month());
}

void DatePickerModel::fillRightList()
{
    _rightList.clear();
    for (int y = _minTime.date().year(); y <= _maxTime.date().year(); ++y)
        _rightList.append(QString::number(y));
}

void DatePickerModel::fillLeftList()
{
    _leftList.clear();
    for (int m = minMonthOfCurrentYear(); m <= maxMonthOfCurrentYear(); ++m)
        _leftList.append(QString::number(m));
}

void DatePickerModel::fillMiddleList()
{
    _middleList.clear();
    for (int d = minDayOfCurrentMonth(); d <= maxDayOfCurrentMonth(); ++d)
        _middleList.append(QString::number(d));
}

void DatePickerModel::computeIndexes()
{
    const QDate c = _currentTime.date();
    _currentLeftIndex = c.month() - minMonthOfCurrentYear();
    _currentMiddleIndex = c.day() - minDayOfCurrentMonth();
    _currentRightIndex = c.year() - _minTime.date().year();
}

void DatePickerModel::setCurrentTime(const QDateTime& time)
{
    _currentTime = time.isValid() ? time : _minTime;
    fillRightList();
    fillLeftList();
    fillMiddleList();
    computeIndexes();
    // Each setter brings a date outside the bounds back within them.
    const int left = _currentLeftIndex, middle = _currentMiddleIndex, right = _currentRightIndex;
    setLeftIndex(left);
    setMiddleIndex(middle);
    setRightIndex(right);
}

void DatePickerModel::setLeftIndex(int index)
{
    _currentLeftIndex = index;
    const QDate c = _currentTime.date();
    const int month = std::clamp(index + minMonthOfCurrentYear(), 1, 12);
    const int day = std::min(c.day(), calcDateCount(c.year(), month));
    _currentTime = bounded(midnight(c.year(), month, day));
    fillMiddleList();
    _currentMiddleIndex = _currentTime.date().day() - minDayOfCurrentMonth();
    Q_EMIT changed();
}

void DatePickerModel::setMiddleIndex(int index)
{
    _currentMiddleIndex = index;
    const QDate c = _currentTime.date();
    const int day = std::clamp(index + minDayOfCurrentMonth(), 1, calcDateCount(c.year(), c.month()));
    _currentTime = midnight(c.year(), c.month(), day);
    Q_EMIT changed();
}

void DatePickerModel::setRightIndex(int index)
{
    _currentRightIndex = index;
    const int year = index + _minTime.date().year();
    const QDate c = _currentTime.date();
    const bool leapDay = c.month() == 2 && c.day() == 29;
    _currentTime = bounded(midnight(year, c.month(), leapDay ? calcDateCount(year, 2) : c.day()));
    fillLeftList();
    fillMiddleList();
    _currentLeftIndex = _currentTime.date().month() - minMonthOfCurrentYear();
    _currentMiddleIndex = _currentTime.date().day() - minDayOfCurrentMonth();
    Q_EMIT changed();
}

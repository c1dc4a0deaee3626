/*
 * Keeps one date between two bounds and derives from it the months, days and years the wheels may
 * offer. Every change follows the same path: a new date is built from the chosen entry, clamped to
 * the bounds, and fill() rebuilds all three lists and emits the one change signal. An index
 * therefore refers to the lists as they were last filled, and a change on one wheel can alter the
 * length and the selection of the others.
 */
#include "features/ai/widgets/date_picker/date_picker_model.h"

#include <algorithm>

namespace {
// Without the cap, going from 31 January to February would build an invalid date; in 2025 this
// gives 28 February instead.
QDate capped(int y, int m, int d)
{
    return QDate(y, m, std::min(d, QDate(y, m, 1).daysInMonth()));
}
QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}
} // namespace

// The upper bound is raised to the lower one when they come reversed, because std::clamp requires
// its low end not to exceed its high end.
DatePickerModel::DatePickerModel(QDate currentTime, QDate maxTime, QDate minTime, QObject* parent)
    : QObject(parent), _min(minTime), _max(std::max(minTime, maxTime))
{
    setCurrentTime(currentTime);
}

QDate DatePickerModel::clamp(QDate d) const
{
    return std::clamp(d, _min, _max);
}

// Must run after each change of _current, since the index getters look its parts up in these
// lists. With bounds 20 November 2024 to 19 May 2025, a date in May 2025 gives months 1 to 5 and
// days 1 to 19, while one in November 2024 gives months 11 and 12 and days 20 to 30.
void DatePickerModel::fill()
{
    _years.clear();
    for (int y = _min.year(); y <= _max.year(); ++y)
        _years.append(y);
    const int y = _current.year();
    _months.clear();
    for (int m = y == _min.year() ? _min.month() : 1; m <= (y == _max.year() ? _max.month() : 12); ++m)
        _months.append(m);
    const int m = _current.month();
    const bool firstMonth = y == _min.year() && m == _min.month();
    const bool lastMonth = y == _max.year() && m == _max.month();
    _days.clear();
    for (int d = firstMonth ? _min.day() : 1; d <= (lastMonth ? _max.day() : _current.daysInMonth()); ++d)
        _days.append(d);
    emit changed();
}

void DatePickerModel::setCurrentTime(QDate t)
{
    _current = clamp(t.isValid() ? t : _min);
    fill();
}

void DatePickerModel::setLeftIndex(int i)
{
    if (i < 0 || i >= _months.size())
        return;
    // Capping comes first so that clamp gets a real date. The clamp can still move the day: with a
    // minimum of 20 November, going from 5 December to November lands on the 20th.
    _current = clamp(capped(_current.year(), _months[i], _current.day()));
    fill();
}

void DatePickerModel::setMiddleIndex(int i)
{
    if (i < 0 || i >= _days.size())
        return;
    // No cap is needed, as _days holds only days that exist in the current month.
    _current = clamp(QDate(_current.year(), _current.month(), _days[i]));
    fill();
}

void DatePickerModel::setRightIndex(int i)
{
    if (i < 0 || i >= _years.size())
        return;
    // The month is kept where the bounds allow: with a minimum of 20 November 2024, going from 10
    // March 2025 back to 2024 gives 20 November 2024.
    _current = clamp(capped(_years[i], _current.month(), _current.day()));
    fill();
}

QString DatePickerModel::leftStringAtIndex(int i) const
{
    return i >= 0 && i < _months.size() ? two(_months[i]) : QString();
}

QString DatePickerModel::middleStringAtIndex(int i) const
{
    return i >= 0 && i < _days.size() ? two(_days[i]) : QString();
}

QString DatePickerModel::rightStringAtIndex(int i) const
{
    return i >= 0 && i < _years.size() ? QString::number(_years[i]) : QString();
}

QStringList DatePickerModel::leftTexts() const
{
    QStringList out;
    for (int i = 0; i < _months.size(); ++i)
        out << leftStringAtIndex(i);
    return out;
}

QStringList DatePickerModel::middleTexts() const
{
    QStringList out;
    for (int i = 0; i < _days.size(); ++i)
        out << middleStringAtIndex(i);
    return out;
}

QStringList DatePickerModel::rightTexts() const
{
    QStringList out;
    for (int i = 0; i < _years.size(); ++i)
        out << rightStringAtIndex(i);
    return out;
}

/*
 * Provides two date pickers: a bottom sheet that answers through a callback, and the state of an
 * inline range picker. The sheet half starts a coroutine that waits for the route's result and
 * calls the callback only if a date came back. In the inline half, tapField() chooses which end
 * the wheels edit and notifyDateChanged() takes over the wheel value, accepting it or springing
 * back. Both outcomes end in conform(), which normalises the range to whole days and either emits
 * it or returns a refusal.
 */
#include "common/widgets/date_picker.h"

#include "common/base/error_zone.h"
#include "common/widgets/date_picker_model.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"

#include <QVariantMap>

namespace {

const QUrl kPickerUrl(QStringLiteral("qrc:/App/common/widgets/DatePickerForDate.qml"));

// Both parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's locals would dangle once it suspends.
QCoro::Task<> run(DatePickerConfirm onConfirm, QVariantMap properties)
{
    QCoro::Task<QVariant> shown = Router::instance().bottomSheet(RoutePage{kPickerUrl, properties});
    const QVariant result = co_await shown;
    const QVariantMap picked = result.toMap();
    // A result that is not a map converts to an empty one, so closing the sheet without a value
    // ends here too.
    if (!picked.contains(QStringLiteral("date")) || !onConfirm)
        co_return; // cancelled or dismissed
    QList<int> indexes;
    for (const QVariant& v : picked.value(QStringLiteral("indexes")).toList())
        indexes.append(v.toInt());
    onConfirm(picked.value(QStringLiteral("date")).toDateTime(), indexes);
}

} // namespace

void showDatePickerForDate(DatePickerConfirm onConfirm, DatePickerForDateOptions options)
{
    // Bounds the caller leaves out default to 1 January 1900 and 1 January 2100, and a missing
    // initial time to the current local time.
    const QVariantMap properties{
        {QStringLiteral("initialDateTime"), options.initialDateTime.value_or(Clock::instance().now().toLocalTime())},
        {QStringLiteral("minDateTime"), options.minDateTime.value_or(QDateTime(QDate(1900, 1, 1), QTime(0, 0)))},
        {QStringLiteral("maxDateTime"), options.maxDateTime.value_or(QDateTime(QDate(2100, 1, 1), QTime(0, 0)))},
    };
    AppErrorZone::run(run(std::move(onConfirm), properties));
}

// ---- the inline range picker -------------------------------------------------------------------

namespace {
QString dayText(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd"));
}
// Counts full 24-hour spans, not calendar days: 36 hours give 1, and 20 hours in either direction
// give 0. Callers that must tell the same day from a neighbouring one also need isSameDay().
qint64 wholeDays(const QDateTime& from, const QDateTime& to)
{
    return from.msecsTo(to) / (24LL * 3600 * 1000); // truncated toward zero
}
} // namespace

DatePickerState::DatePickerState(QDate today, QDate minTime, QDate maxTime, std::optional<QDateTime> initialStart,
                                 std::optional<QDateTime> initialEnd, QObject* parent)
    : DatePickerState(QDateTime(today, QTime(0, 0)), QDateTime(minTime, QTime(0, 0)), QDateTime(maxTime, QTime(0, 0)),
                      std::move(initialStart), std::move(initialEnd), parent)
{
}

DatePickerState::DatePickerState(const QDateTime& now, const QDateTime& minTime, const QDateTime& maxTime,
                                 std::optional<QDateTime> initialStart, std::optional<QDateTime> initialEnd, QObject* parent)
    : QObject(parent), _min(minTime.date()), _max(maxTime.date()), _initialStart(std::move(initialStart)), _initialEnd(std::move(initialEnd))
{
    _wheelTime = QDateTime(now.date(), QTime(0, 0));
    _selectedStart = QDateTime(_min, QTime(0, 0));
    _selectedEnd = QDateTime(_max, QTime(0, 0));
    // Limits given in reverse order are noted here as a refusal, since a signal emitted from the
    // constructor would find no listener connected yet.
    if (_selectedEnd < _selectedStart && !isSameDay(_selectedStart, _selectedEnd))
        _openingRefusal = kOrderToast;
    _startText = _initialStart ? dayText(*_initialStart) : dayText(_selectedStart);
    _endText = _initialEnd ? dayText(*_initialEnd) : dayText(_selectedEnd);
    // The model takes the maximum before the minimum, the reverse of this constructor's own order.
    _picker = new DatePickerModel(now, maxTime, minTime, this);
    _theme = new DatePickerTheme(Qt::transparent, 166, 32, this);
    if (_initialStart) {
        _picker->setCurrentTime(*_initialStart);
        _wheelTime = *_initialStart;
    }
    if (_initialEnd)
        _selectedEnd = *_initialEnd;
}

bool DatePickerState::isStartTimeCanSelect(const QDateTime& t) const
{
    return wholeDays(QDateTime(_min, QTime(0, 0)), t) >= 0;
}

// With a maximum of 10 March, 10 March at 15:00 gives 0 and is accepted, while 12 March gives 2
// and is refused.
bool DatePickerState::isEndTimeCanSelect(const QDateTime& t) const
{
    return wholeDays(QDateTime(_max, QTime(0, 0)), t) <= 0;
}

// Index 1 selects the end of the range; any other index selects the start.
void DatePickerState::tapField(int index)
{
    if (index == 1) {
        _editingStart = false;
        _wheelTime = _selectedEnd;
        _picker->setCurrentTime(_selectedEnd);
    } else {
        _editingStart = true;
        if (_startTouched)
            _picker->setCurrentTime(_selectedStart);
        else if (_initialStart)
            _picker->setCurrentTime(*_initialStart);
        else
            _picker->setCurrentTime(_wheelTime);
        _wheelTime = _selectedStart;
    }
    emit changed();
    refreshScrollOffset(true);
}

// Clears the spring-back flag before it moves the wheels, so listeners of either wheel signal
// already see it as false. With isInit the wheels jump to the model's time, otherwise they animate
// to it.
void DatePickerState::refreshScrollOffset(bool isInit)
{
    if (_springingBack) {
        _springingBack = false;
        emit springingBackChanged();
    }
    if (isInit)
        emit wheelsJump();
    else
        emit wheelsAnimate();
}

void DatePickerState::notifyDateChanged()
{
    if (!_selectedStart.isValid() || !_selectedEnd.isValid())
        return;
    // Drops the time of day, so the limit checks compare midnight with midnight.
    _wheelTime = QDateTime(_picker->currentTime().date(), QTime(0, 0));
    // The wheels edit one end of the range at a time.
    const bool start = _editingStart;
    (start ? _startTouched : _endTouched) = true;
    QDateTime& selected = start ? _selectedStart : _selectedEnd;
    QString& text = start ? _startText : _endText;
    const bool allowed = start ? isStartTimeCanSelect(_wheelTime) : isEndTimeCanSelect(_wheelTime);
    if (allowed) {
        selected = _wheelTime;
        text = dayText(selected);
        _picker->setCurrentTime(selected);
        emit changed();
        refreshScrollOffset(true);
    } else {
        // A refused start springs back to the chosen one, a refused end to the last day allowed.
        _springingBack = true;
        emit springingBackChanged();
        _picker->setCurrentTime(start ? _selectedStart : _picker->maxTime());
        // The flag stays true for 100 ms, until refreshScrollOffset() clears it and moves the
        // wheels to the time just set in the model.
        _animate = Timer::singleShot(100, [this] { refreshScrollOffset(); }, this);
    }
    // Runs after a refused wheel value as well, so the range that was kept is checked and reported
    // again.
    if (const std::optional<QString> refused = conform())
        emit rangeRefused(*refused);
}

std::optional<QString> DatePickerState::conform()
{
    // An initial bound stands in for its side of the range until the wheels have edited that side.
    if (_initialStart && !_startTouched)
        _selectedStart = *_initialStart;
    const QDateTime endDay = _initialEnd && !_endTouched ? *_initialEnd : _selectedEnd;
    // The end covers its whole last day and the start begins at midnight, so a single day is a
    // valid range of one millisecond under 24 hours.
    _selectedEnd = QDateTime(endDay.date(), QTime(23, 59, 59, 999));
    _selectedStart = QDateTime(_selectedStart.date(), QTime(0, 0));
    // From 10 March, an end on 11 March gives 1 and passes. An end on 9 March lies one millisecond
    // before the start and gives 0, just as 10 March itself does; isSameDay() separates the two,
    // so only 9 March is refused.
    if (wholeDays(_selectedStart, _selectedEnd) < 1 && !isSameDay(_selectedStart, _selectedEnd))
        return kOrderToast;
    emit rangeChanged(_selectedStart, _selectedEnd);
    return std::nullopt;
}

#pragma once
// The "Custom Timeframe" sheet: the start and the end of a range, edited one at a time on the
// scroll date picker, within the last 360 days. Confirm closes the sheet with whole local days.
//
// The earliest date is the start of the day 360 days back (not that moment with its time of day),
// so the 360-day preset's first day is inside the picker's range and shows on its wheels.
#include "common/utils/date_util.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

class DateRangePickerState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QDateTime startTime READ startTime WRITE setStartTime NOTIFY changed)
    Q_PROPERTY(QDateTime endTime READ endTime WRITE setEndTime NOTIFY changed)
    Q_PROPERTY(bool isSelectStart READ isSelectStart WRITE setIsSelectStart NOTIFY changed)
    Q_PROPERTY(QDateTime minDate READ minDate CONSTANT)
    Q_PROPERTY(QDateTime maxDate READ maxDate CONSTANT)
    /// What the one scroll date picker shows for the bound being edited.
    Q_PROPERTY(QDateTime pickerMinDate READ pickerMinDate NOTIFY changed)
    Q_PROPERTY(QDateTime pickerMaxDate READ pickerMaxDate NOTIFY changed)
    Q_PROPERTY(QDateTime pickerSelectedDate READ pickerSelectedDate NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)

public:
    /// 360 days in seconds: the picker's reach back from now.
    static constexpr qint64 reachSeconds = 31104000;

    explicit DateRangePickerState(QObject* parent = nullptr);
    DateRangePickerState(const QDateTime& start, const QDateTime& end, bool isSelectStart, QObject* parent = nullptr);

    QDateTime startTime() const { return _start; }
    void setStartTime(const QDateTime& t);
    QDateTime endTime() const { return _end; }
    void setEndTime(const QDateTime& t);
    bool isSelectStart() const { return _isSelectStart; }
    void setIsSelectStart(bool v);
    QDateTime minDate() const { return _minDate; }
    QDateTime maxDate() const { return _maxDate; }
    QDateTime pickerMinDate() const { return _isSelectStart ? _minDate : _start; }
    QDateTime pickerMaxDate() const { return _isSelectStart ? _end : _maxDate; }
    QDateTime pickerSelectedDate() const { return _isSelectStart ? _start : _end; }
    QString startText() const;
    QString endText() const;

    Q_INVOKABLE void selectStart() { setIsSelectStart(true); }
    Q_INVOKABLE void selectEnd() { setIsSelectStart(false); }
    /// The picker reported a date: it replaces the bound being edited.
    Q_INVOKABLE void dateChanged(const QDateTime& date);
    /// Both bounds return to the values the sheet opened with; the bound being edited stays.
    Q_INVOKABLE void reset();
    /// The start day's first millisecond to the end day's last.
    DateRange result() const;
    /// Closes the sheet with result().
    Q_INVOKABLE void confirm();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    void computeRange();

    QDateTime _start, _end;
    QDateTime _initialStart, _initialEnd;
    bool _isSelectStart = true;
    QDateTime _minDate, _maxDate;
};

class DateRangePicker
{
public:
    static inline const QUrl url{QStringLiteral("qrc:/App/common/widgets/date_scroll_view/DateRangePicker.qml")};
    /// The picked range, or nothing when the sheet was dismissed.
    static QCoro::Task<std::optional<DateRange>> show(QDateTime startTime, QDateTime endTime, bool isSelectStart);
    /// A DateRange carried in a route result (a DateRange, or a map with startTime and endTime).
    static std::optional<DateRange> fromVariant(const QVariant& value);
};

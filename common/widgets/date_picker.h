#pragma once
// The one-date wheel picker (year, month, day between 1900 and 2100 unless bounded): a sheet with
// Cancel and Confirm. Confirm calls onConfirm with the date and the wheels' rows; Cancel, or any
// other close, calls nothing.
#include <QDateTime>
#include <QList>
#include <functional>
#include <optional>

using DatePickerConfirm = std::function<void(const QDateTime& date, const QList<int>& selectedIndexes)>;

struct DatePickerForDateOptions
{
    std::optional<QDateTime> initialDateTime; ///< now when absent
    std::optional<QDateTime> maxDateTime;     ///< 1 January 2100, midnight
    std::optional<QDateTime> minDateTime;     ///< 1 January 1900, midnight
};

void showDatePickerForDate(DatePickerConfirm onConfirm, DatePickerForDateOptions options = {});

#include "platform/core/clock.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class DatePickerModel;
class DatePickerTheme;
Q_MOC_INCLUDE("common/widgets/date_picker_model.h")

/// The inline range picker of the income analysis (DatePickerComponent.qml): a start and an end
/// field over year, month and day wheels within an earliest and a latest date. Each time a wheel
/// comes to rest the range is reported (start day's first millisecond to end day's last), unless
/// the end lies before the start: then the refusal's message goes to the owner, which shows it.
class DatePickerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the income analysis's range dialog")
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    Q_PROPERTY(bool editingStart READ editingStart NOTIFY changed)
    Q_PROPERTY(bool editingEnd READ editingEnd NOTIFY changed)
    Q_PROPERTY(DatePickerModel* picker READ picker CONSTANT)
    Q_PROPERTY(DatePickerTheme* pickerTheme READ pickerTheme CONSTANT)
    /// A refused date was set back: the wheels stay where they came to rest until wheelsAnimate.
    Q_PROPERTY(bool springingBack READ springingBack NOTIFY springingBackChanged)

public:
    /// The refusal of an end before the start; shown in every language as it is.
    static inline const QString kOrderToast = QStringLiteral("开始时间必须小于结束时间");

    /// Opening: the range is the bounds' days, replaced by the initial start and end when given;
    /// the wheels stand on the initial start. The bounds keep their time of day.
    DatePickerState(const QDateTime& now, const QDateTime& minTime, const QDateTime& maxTime,
                    std::optional<QDateTime> initialStart, std::optional<QDateTime> initialEnd, QObject* parent = nullptr);
    /// Bounds at the midnight of their days.
    DatePickerState(QDate today, QDate minTime, QDate maxTime, std::optional<QDateTime> initialStart,
                    std::optional<QDateTime> initialEnd, QObject* parent = nullptr);

    QString startText() const { return _startText; }
    QString endText() const { return _endText; }
    bool editingStart() const { return _editingStart; }
    bool editingEnd() const { return !_editingStart; }
    DatePickerModel* picker() const { return _picker; }
    DatePickerTheme* pickerTheme() const { return _theme; }
    QDateTime selectedStart() const { return _selectedStart; }
    QDateTime selectedEnd() const { return _selectedEnd; }
    bool startTouched() const { return _startTouched; }
    bool endTouched() const { return _endTouched; }
    bool springingBack() const { return _springingBack; }

    static bool isSameDay(const QDateTime& a, const QDateTime& b) { return a.date() == b.date(); }
    bool isStartTimeCanSelect(const QDateTime& t) const;
    bool isEndTimeCanSelect(const QDateTime& t) const;

    /// A tap on field 0 (start) or 1 (end): the wheels jump to its date.
    Q_INVOKABLE void tapField(int index);
    /// A wheel came to rest: the range is reported, or its refusal.
    Q_INVOKABLE void notifyDateChanged();
    /// The text of field 0 (start) or 1 (end).
    Q_INVOKABLE QString timeTextHint(int index) const { return index == 0 ? _startText : _endText; }
    /// Moves the wheels to the model's indexes: at once (isInit), else animated.
    void refreshScrollOffset(bool isInit = false);
    /// Reports the range at rest; the message of its refusal when the end lies before the start.
    std::optional<QString> conform();
    /// The refusal of the bounds the picker opened with (the latest day before the earliest).
    std::optional<QString> openingRefusal() const { return _openingRefusal; }

Q_SIGNALS:
    void changed();
    /// The reported range (onChanged).
    void rangeChanged(const QDateTime& start, const QDateTime& end);
    /// A wheel came to rest on a range it refuses; the owner shows message.
    void rangeRefused(const QString& message);
    /// The wheels move to the model's indexes: at once, or animated back after a refused date.
    void wheelsJump();
    void wheelsAnimate();
    void springingBackChanged();

private:
    DatePickerModel* _picker = nullptr; // a child
    DatePickerTheme* _theme = nullptr;  // a child
    Timer _animate;
    QDate _min, _max;
    std::optional<QDateTime> _initialStart, _initialEnd;
    std::optional<QString> _openingRefusal;
    QDateTime _selectedStart, _selectedEnd, _wheelTime;
    QString _startText, _endText;
    bool _editingStart = true, _startTouched = false, _endTouched = false, _springingBack = false;
};

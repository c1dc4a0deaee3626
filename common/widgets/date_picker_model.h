#pragma once
// The wheel models of the date pickers. BasePickerModel is what a three-wheel picker drives: texts
// per row and the row each wheel stopped at. CommonPickerModel keeps the column texts, the picked
// date-time and the selected rows. DatePickerModel fills them with months of the current year,
// days of the current month and the years between its bounds; a month or year change keeps the
// date within the bounds (landing on a bound with its time of day).
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class BasePickerModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

    /// The text of a row; empty when the index is negative or past the column's end.
    Q_INVOKABLE virtual QString leftStringAtIndex(int index) const = 0;
    Q_INVOKABLE virtual QString middleStringAtIndex(int index) const = 0;
    Q_INVOKABLE virtual QString rightStringAtIndex(int index) const = 0;
    /// A wheel stopped at a row.
    Q_INVOKABLE virtual void setLeftIndex(int index) = 0;
    Q_INVOKABLE virtual void setMiddleIndex(int index) = 0;
    Q_INVOKABLE virtual void setRightIndex(int index) = 0;
    /// Relative widths of the left, middle and right columns; below 1 hides a column.
    virtual QList<int> layoutProportions() const = 0;

Q_SIGNALS:
    void changed();
};

class CommonPickerModel : public BasePickerModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QStringList leftList READ leftList NOTIFY changed)
    Q_PROPERTY(QStringList middleList READ middleList NOTIFY changed)
    Q_PROPERTY(QStringList rightList READ rightList NOTIFY changed)
    Q_PROPERTY(int leftIndex READ currentLeftIndex NOTIFY changed)
    Q_PROPERTY(int middleIndex READ currentMiddleIndex NOTIFY changed)
    Q_PROPERTY(int rightIndex READ currentRightIndex NOTIFY changed)
    Q_PROPERTY(QDateTime currentTime READ currentTime NOTIFY changed)

public:
    using BasePickerModel::BasePickerModel;

    const QStringList& leftList() const { return _leftList; }
    const QStringList& middleList() const { return _middleList; }
    const QStringList& rightList() const { return _rightList; }
    QDateTime currentTime() const { return _currentTime; }
    int currentLeftIndex() const { return _currentLeftIndex; }
    int currentMiddleIndex() const { return _currentMiddleIndex; }
    int currentRightIndex() const { return _currentRightIndex; }

    QString leftStringAtIndex(int index) const override { return at(_leftList, index); }
    QString middleStringAtIndex(int index) const override { return at(_middleList, index); }
    QString rightStringAtIndex(int index) const override { return at(_rightList, index); }
    /// The left column twice as wide as the two others.
    QList<int> layoutProportions() const override { return {2, 1, 1}; }

protected:
    static QString at(const QStringList& list, int index) { return index >= 0 && index < list.size() ? list[index] : QString(); }

    QStringList _leftList, _middleList, _rightList;
    QDateTime _currentTime;
    int _currentLeftIndex = 0, _currentMiddleIndex = 0, _currentRightIndex = 0;
};

/// Left = month, middle = day, right = year; every text the plain number ("1" to "12", "2025").
class DatePickerModel : public CommonPickerModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its picker")

public:
    /// The current time is stored as given, not yet brought within the bounds.
    DatePickerModel(QDateTime currentTime, QDateTime maxTime, QDateTime minTime, QObject* parent = nullptr);

    QDateTime minTime() const { return _minTime; }
    QDateTime maxTime() const { return _maxTime; }

    /// Moves the wheels to the date, brought within the bounds.
    void setCurrentTime(const QDateTime& time);
    /// The month; the day is capped at the month's length, the date kept within the bounds.
    void setLeftIndex(int index) override;
    /// The day, at midnight, unchecked: the next month or year change brings it back within the bounds.
    void setMiddleIndex(int index) override;
    /// The year (29 February becomes 28 in a common year), kept within the bounds.
    void setRightIndex(int index) override;

private:
    QDateTime midnight(int year, int month, int day) const;
    QDateTime bounded(const QDateTime& candidate) const;
    void fillRightList();
    void fillLeftList();
    void fillMiddleList();
    void computeIndexes();
    int minMonthOfCurrentYear() const;
    int maxMonthOfCurrentYear() const;
    int minDayOfCurrentMonth() const;
    int maxDayOfCurrentMonth() const;

    QDateTime _maxTime, _minTime;
};

/// How the date wheels look: background, wheel height and row height (before screen scaling).
class DatePickerTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its picker")
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor CONSTANT)
    Q_PROPERTY(double containerHeight MEMBER containerHeight CONSTANT)
    Q_PROPERTY(double itemHeight MEMBER itemHeight CONSTANT)

public:
    explicit DatePickerTheme(QObject* parent = nullptr) : QObject(parent) {}
    DatePickerTheme(QColor background, double container, double item, QObject* parent = nullptr)
        : QObject(parent), backgroundColor(background), containerHeight(container), itemHeight(item)
    {
    }

    QColor backgroundColor = Qt::transparent;
    double containerHeight = 166;
    double itemHeight = 32;
};

#pragma once
// The wheel contents of the income analysis's date-range picker: months of the current year, days
// of the current month and the years, all within the earliest and the latest date; changing a
// wheel keeps the date inside those bounds.
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class DatePickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its picker")
    Q_PROPERTY(QStringList leftList READ leftTexts NOTIFY changed)
    Q_PROPERTY(QStringList middleList READ middleTexts NOTIFY changed)
    Q_PROPERTY(QStringList rightList READ rightTexts NOTIFY changed)
    Q_PROPERTY(int leftIndex READ leftIndex NOTIFY changed)
    Q_PROPERTY(int middleIndex READ middleIndex NOTIFY changed)
    Q_PROPERTY(int rightIndex READ rightIndex NOTIFY changed)

public:
    DatePickerModel(QDate currentTime, QDate maxTime, QDate minTime, QObject* parent = nullptr);

    QDate currentTime() const { return _current; }
    QDate minTime() const { return _min; }
    QDate maxTime() const { return _max; }
    /// Months of the current year, days of the current month, years from the earliest to the latest.
    const QList<int>& leftList() const { return _months; }
    const QList<int>& middleList() const { return _days; }
    const QList<int>& rightList() const { return _years; }
    int leftIndex() const { return int(_months.indexOf(_current.month())); }
    int middleIndex() const { return int(_days.indexOf(_current.day())); }
    int rightIndex() const { return int(_years.indexOf(_current.year())); }

    void setCurrentTime(QDate t);
    /// The month; the day is capped at the month's length, the date kept within the bounds.
    Q_INVOKABLE void setLeftIndex(int i);
    Q_INVOKABLE void setMiddleIndex(int i);
    /// The year (29 February becomes 28 in a common year), kept within the bounds.
    Q_INVOKABLE void setRightIndex(int i);

    /// The text at the index; empty outside the list.
    QString leftStringAtIndex(int i) const;
    QString middleStringAtIndex(int i) const;
    QString rightStringAtIndex(int i) const;
    /// Month, day, year.
    static QList<int> layoutProportions() { return {2, 1, 1}; }

Q_SIGNALS:
    void changed();

private:
    QStringList leftTexts() const;
    QStringList middleTexts() const;
    QStringList rightTexts() const;
    void fill();
    QDate clamp(QDate d) const;

    QDate _current, _min, _max;
    QList<int> _years, _months, _days;
};

#pragma once
// The state of the scroll date picker: the selected day, the values each wheel offers and the row
// each wheel should rest on. ScrollDatePicker.qml shows it on three Tumblers; the wheels report
// user moves through userChanged(), and follow the model's indexes when it moves them itself.
#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ScrollDatePickerModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// The day the owner passes in; a new one moves the wheels without a report.
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectionChanged)
    Q_PROPERTY(QDateTime minDate READ minDate WRITE setMinDate NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime maxDate READ maxDate WRITE setMaxDate NOTIFY rangeChanged)
    /// Chooses the month labels; empty: "01".."12".
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY listsChanged)
    Q_PROPERTY(QVariantList years READ yearsVariant NOTIFY listsChanged)
    Q_PROPERTY(QStringList monthLabels READ monthLabels NOTIFY listsChanged)
    Q_PROPERTY(QVariantList days READ daysVariant NOTIFY listsChanged)
    Q_PROPERTY(int yearIndex READ yearIndex NOTIFY selectionChanged)
    Q_PROPERTY(int monthIndex READ monthIndex NOTIFY selectionChanged)
    Q_PROPERTY(int dayIndex READ dayIndex NOTIFY selectionChanged)
    /// True while the model moves the wheels itself: wheel changes are then not user changes.
    Q_PROPERTY(bool syncing READ syncing NOTIFY syncingChanged)

public:
    explicit ScrollDatePickerModel(QObject* parent = nullptr);

    QDateTime selectedDate() const { return _selected; }
    void setSelectedDate(const QDateTime& date);
    QDateTime minDate() const { return _min; }
    void setMinDate(const QDateTime& date);
    QDateTime maxDate() const { return _max; }
    void setMaxDate(const QDateTime& date);
    QString locale() const { return _locale; }
    void setLocale(const QString& locale);

    const QList<int>& years() const { return _years; }
    const QList<int>& months() const { return _months; }
    const QList<int>& days() const { return _days; }
    QVariantList yearsVariant() const;
    QVariantList daysVariant() const;
    QStringList monthLabels() const;
    int yearIndex() const;
    int monthIndex() const;
    int dayIndex() const;
    bool syncing() const { return _syncing; }

    /// Applies the start rule (a selection outside the range opens on the current date) and
    /// builds the lists. QML runs it when the component is complete; C++ owners call it once.
    void start();

    /// The wheels rest on these rows (wrapping wheels count on past the end) after a user move.
    Q_INVOKABLE void userChanged(int yearRow, int monthRow, int dayRow);

    void classBegin() override {}
    void componentComplete() override { start(); }

Q_SIGNALS:
    /// A date that the user's scrolling produced.
    void dateTimeChanged(const QDateTime& date);
    void selectionChanged();
    void rangeChanged();
    void listsChanged();
    void syncingChanged();

private:
    void rebuildAll();
    void rebuildMonthsAndDays();
    void moveWheels();
    static int at(const QList<int>& list, int row);

    QDateTime _selected;
    QDateTime _min;
    QDateTime _max;
    QString _locale;
    QList<int> _years;
    QList<int> _months;
    QList<int> _days;
    bool _started = false;
    bool _syncing = false;
};

#pragma once
// The "Custom Range" sheet of the income analysis: the range picker over the last 180 days, Reset
// back to the range it opened with, and Confirm, which hands a range of at least two calendar days
// to the opener (an inverted or too short one shows its message and keeps the sheet open).
#include "features/ai/utils/ai_income_figures.h"
#include "common/widgets/date_picker.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>

class DateSelDialogController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the income analysis")
    Q_PROPERTY(DatePickerState* pickerState READ pickerState NOTIFY pickerStateChanged)
    /// The range handed to the picker when it was built (the opening range, again after Reset).
    Q_PROPERTY(QDateTime shownStart READ shownStart NOTIFY shownStartChanged)
    Q_PROPERTY(QDateTime shownEnd READ shownEnd NOTIFY shownEndChanged)

public:
    using Confirmed = std::function<void(const QDateTime& start, const QDateTime& end)>;
    static inline const QString kInvertedKey = QStringLiteral("APP_1002");
    static inline const QString kTooShortKey = QStringLiteral("vevoz_revenue_analysis_time_interval_greater_than_two_days");

    /// The wheels reach from now minus 180 days to now.
    DateSelDialogController(QDateTime initialStart, QDateTime initialEnd, QDateTime now, QObject* parent = nullptr);

    DatePickerState* pickerState() const { return _state; }
    QDateTime initialStart() const { return _initialStart; }
    QDateTime initialEnd() const { return _initialEnd; }
    /// The range Confirm checks: the opening range until the picker reports another.
    QDateTime pickedStart() const { return _pickedStart; }
    QDateTime pickedEnd() const { return _pickedEnd; }
    QDateTime shownStart() const { return _shownStart; }
    QDateTime shownEnd() const { return _shownEnd; }
    void setOnRangeConfirmed(Confirmed f) { _onRangeConfirmed = std::move(f); }

    Q_INVOKABLE void reset();
    /// Whether the range went to the opener.
    Q_INVOKABLE bool confirm();

Q_SIGNALS:
    void pickerStateChanged();
    void shownStartChanged();
    void shownEndChanged();

private:
    void build();

    QDateTime _initialStart, _initialEnd, _pickedStart, _pickedEnd, _shownStart, _shownEnd;
    QDateTime _now;
    DatePickerState* _state = nullptr;
    Confirmed _onRangeConfirmed;
};

class DateSelDialog
{
public:
    static inline const QUrl url = QUrl(QStringLiteral("qrc:/App/features/ai/widgets/date_picker/DateSelDialog.qml"));
    /// Opens the sheet on the range; the callback gets a confirmed range (the opener closes the sheet).
    static void show(const QDateTime& start, const QDateTime& end, DateSelDialogController::Confirmed onRangeConfirmed);
    /// Whether the end's calendar day is two or more days from the start's.
    static bool isMoreThanOrEqualTwoDays(const QDateTime& first, const QDateTime& second)
    {
        return ai_income::isMoreThanOrEqualTwoDays(first, second);
    }
};

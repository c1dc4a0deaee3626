#pragma once
// The date-range panels of the record lists: quick ranges of the last 7, 30 and 90 days beside a
// custom start and end (DateTimeFilterView), or the custom dates alone (DateTimeFilterView2).
// A panel opens on its default range (30 or 7 days), whatever range the caller has in force, and
// hands the range to its owner on Confirm without checking it.
#include "common/widgets/date_range_state.h"

#include <QDateTime>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <utility>

struct FilterDateActionData
{
    QDateTime startTime, endTime;
    bool isLast7 = false, isLast30 = false, isLast90 = false, isLast180 = false;
    QVariantMap toMap() const;
};

class DateTimeFilterState : public DateRangeState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLast180 READ isLast180 NOTIFY changed)
    /// True for the panel with quick ranges; false for the custom dates only.
    Q_PROPERTY(bool quickRanges READ quickRanges WRITE setQuickRanges NOTIFY changed)

public:
    explicit DateTimeFilterState(QObject* parent = nullptr);

    bool isLast180() const { return _last180; }
    bool quickRanges() const { return _quick; }
    void setQuickRanges(bool quick);

    /// The caller's range in force; replaced at once by the panel's default.
    Q_INVOKABLE void setInitialRange(const QDateTime& start, const QDateTime& end);
    /// Opens the date picker on the start or the end; a confirmed day replaces it.
    Q_INVOKABLE void pickStart();
    Q_INVOKABLE void pickEnd();
    Q_INVOKABLE void reset();
    /// Emits confirmed with the range and, for the quick-range panel, its four flags.
    Q_INVOKABLE void confirm();

    FilterDateActionData data() const;
    void setLastDayState() override;

Q_SIGNALS:
    void confirmed(const QVariantMap& data);

private:
    int defaultDays() const { return _quick ? 30 : 7; }

    bool _quick = true;
    bool _last180 = false;
};

#pragma once
// The date-range panels of the record lists: quick ranges of the last 7, 30 and 90 days beside a
// custom start and end (DateTimeFilterView), or the custom dates alone (DateTimeFilterView2).
// A panel opens on its default range (30 or 7 days), whatever range the caller has in force, and
// hands the range to its owner on Confirm without checking it.
#include <QDateTime>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <utility>

/// The last n days: midnight n − 1 days before today, to today's last millisecond. Local time.
std::pair<QDateTime, QDateTime> getSubtractDay(int n);
/// The same range in milliseconds since the epoch, for lists that send it as a query.
std::pair<qint64, qint64> getSubtractDayMsecs(int n);
/// Whether start and end are exactly the last n days, to the millisecond.
bool isLastNDay(int n, const QDateTime& start, const QDateTime& end);

struct FilterDateActionData
{
    QDateTime startTime, endTime;
    bool isLast7 = false, isLast30 = false, isLast90 = false, isLast180 = false;
    QVariantMap toMap() const;
};

/// A date panel's working copy: the range and which of the quick ranges (the last 7, 30 and 90 days)
/// it is, told by changed.
class DateRangeState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime startTime READ startTime NOTIFY changed)
    Q_PROPERTY(QDateTime endTime READ endTime NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    Q_PROPERTY(bool isLast7 READ isLast7 NOTIFY changed)
    Q_PROPERTY(bool isLast30 READ isLast30 NOTIFY changed)
    Q_PROPERTY(bool isLast90 READ isLast90 NOTIFY changed)

public:
    explicit DateRangeState(QObject* parent = nullptr) : QObject(parent) {}

    QDateTime startTime() const { return _start; }
    QDateTime endTime() const { return _end; }
    QString startText() const { return _start.toString(QStringLiteral("yyyy-MM-dd")); }
    QString endText() const { return _end.toString(QStringLiteral("yyyy-MM-dd")); }
    bool isLast7() const { return _last7; }
    bool isLast30() const { return _last30; }
    bool isLast90() const { return _last90; }

    Q_INVOKABLE void selectLastDays(int n);
    /// A picked start day (from its midnight) or end day (to its last millisecond).
    Q_INVOKABLE void setStartDay(const QDateTime& day);
    Q_INVOKABLE void setEndDay(const QDateTime& day);

Q_SIGNALS:
    void changed();

protected:
    /// The quick-range flags from the range, then changed.
    virtual void setLastDayState();

    QDateTime _start, _end;
    bool _last7 = false, _last30 = false, _last90 = false;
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

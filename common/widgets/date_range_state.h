#pragma once
// The working copy of a date-range panel and the quick ranges it is measured against. It lives below
// the features because panels of more than one feature derive from it.
#include <QDateTime>
#include <QObject>
#include <utility>

/// The last n days: midnight n − 1 days before today, to today's last millisecond. Local time.
std::pair<QDateTime, QDateTime> getSubtractDay(int n);
/// The same range in milliseconds since the epoch, for lists that send it as a query.
std::pair<qint64, qint64> getSubtractDayMsecs(int n);
/// Whether start and end are exactly the last n days, to the millisecond.
bool isLastNDay(int n, const QDateTime& start, const QDateTime& end);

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

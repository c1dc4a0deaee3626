#pragma once
// The opening countdown that stands in for the book until a contract starts trading: whole seconds
// left, shown once a second by the app clock; finished() once when it reaches zero.
#include "platform/core/clock.h"
#include "platform/core/time_units.h"

#include <QObject>
#include <QStringList>

class FuturesOpenSoonState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString symbolText READ symbolText NOTIFY changed)
    Q_PROPERTY(qint64 remaining READ remaining NOTIFY changed)
    /// One box with the days and the day unit, or hours, minutes and seconds.
    Q_PROPERTY(QStringList boxes READ boxes NOTIFY changed)
    Q_PROPERTY(bool showsDays READ showsDays NOTIFY changed)

public:
    explicit FuturesOpenSoonState(QObject* parent = nullptr) : QObject(parent) {}

    /// Starts (again) from the two times, in ms since the epoch.
    Q_INVOKABLE void start(const QString& symbol, qint64 nowMs, qint64 openMs);
    QString symbolText() const { return _symbol; }
    qint64 remaining() const { return _remaining; }
    QStringList boxes() const { return boxesOf(_remaining); }
    bool showsDays() const { return _remaining >= 86400; }
    static QStringList boxesOf(qint64 seconds);

Q_SIGNALS:
    void changed();
    void finished();

private:
    void tick();

    QString _symbol;
    qint64 _remaining = 0;
    // Read from the clock at each tick: a late or dropped tick does not leave the count behind.
    SecondsCountdown _countdown;
    Timer _timer;
};

#pragma once
// The countdown of a not-yet-started flash sale: whole seconds from the server's time to the start
// (a part of a second counts as a second), ticking every second; at zero it asks for a refresh,
// at once when it is already zero.
#include "platform/core/clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class SeckillCountdown : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 nowTime READ nowTime WRITE setNowTime NOTIFY configChanged)
    Q_PROPERTY(qint64 startTime READ startTime WRITE setStartTime NOTIFY configChanged)
    /// Only a not-started activity counts down.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY configChanged)
    Q_PROPERTY(int seconds READ seconds NOTIFY secondsChanged)
    /// "HH:MM:SS".
    Q_PROPERTY(QString text READ text NOTIFY secondsChanged)

public:
    explicit SeckillCountdown(QObject* parent = nullptr);

    qint64 nowTime() const { return _now; }
    void setNowTime(qint64 v);
    qint64 startTime() const { return _start; }
    void setStartTime(qint64 v);
    bool running() const { return _running; }
    void setRunning(bool v);
    int seconds() const { return _seconds; }
    QString text() const;

Q_SIGNALS:
    void configChanged();
    void secondsChanged();
    /// The countdown reached zero.
    void finished();

private:
    void restart();
    void tick();

    qint64 _now = 0;
    qint64 _start = 0;
    bool _running = false;
    int _seconds = 0;
    Timer _timer;
};

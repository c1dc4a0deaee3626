/*
 * Keeps the wanted state, _running, apart from the armed shot, _timer. A timer declared as running
 * in QML therefore reports running at once but counts only from componentComplete(). After that,
 * start() and stop() arm and cancel the shot, and a timer that does not repeat clears running by
 * itself when it fires.
 */
#pragma once
// A QML timer on the app clock, so that screens' timers follow virtual time in tests:
//   ClockTimer { interval: 1000; repeat: true; running: true; onTriggered: ... }
#include "platform/core/clock.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class ClockTimer : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool repeat READ repeat WRITE setRepeat NOTIFY repeatChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    explicit ClockTimer(QObject* parent = nullptr) : QObject(parent) {}

    int interval() const { return _interval; }
    void setInterval(int ms);
    bool repeat() const { return _repeat; }
    void setRepeat(bool repeat);
    bool running() const { return _running; }
    void setRunning(bool running);

    Q_INVOKABLE void start() { setRunning(true); }
    Q_INVOKABLE void stop() { setRunning(false); }
    // Starts a stopped timer; on a running one the full interval begins anew, without
    // runningChanged().
    Q_INVOKABLE void restart();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void triggered();
    void intervalChanged();
    void repeatChanged();
    void runningChanged();

private:
    void schedule();
    void fire();

    int _interval = 1000;
    bool _repeat = false;
    bool _running = false;
    // Holds schedule() back until QML has set the initial properties.
    bool _complete = false;
    Timer _timer;
};

#pragma once
// The opening countdown of a symbol that is announced but not open yet: counts whole seconds down
// from the next-state time once the page has learnt the server time, and says when it is over.
#include "platform/core/clock.h"
#include "platform/core/time_units.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class StartTimerController;

class SpotAdvanceOpenWidgetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 nowMillis READ nowMillis WRITE setNowMillis NOTIFY inputsChanged)
    Q_PROPERTY(qint64 nextStateTime READ nextStateTime WRITE setNextStateTime NOTIFY inputsChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY remainingChanged)
    /// [{number: "01", unit: "D"}, ...]; empty below one second.
    Q_PROPERTY(QVariantList parts READ parts NOTIFY remainingChanged)

public:
    explicit SpotAdvanceOpenWidgetState(QObject* parent = nullptr);
    ~SpotAdvanceOpenWidgetState() override;

    void setStartTimerController(StartTimerController* controller);
    qint64 nowMillis() const { return _now; }
    void setNowMillis(qint64 v);
    qint64 nextStateTime() const { return _next; }
    void setNextStateTime(qint64 v);
    int remainingSeconds() const { return _remaining; }
    QVariantList parts() const;
    bool timerRunning() const { return _timer.isActive(); }

    /// What the start announcement does.
    void start();

Q_SIGNALS:
    void inputsChanged();
    void remainingChanged();
    void countdownEnd();

private:
    void tick();

    qint64 _now = 0, _next = 0;
    int _remaining = 0;
    // Read from the clock at each tick: a late or dropped tick does not leave the count behind.
    SecondsCountdown _countdown;
    Timer _timer;
    QPointer<StartTimerController> _controller;
    QMetaObject::Connection _conn;
};

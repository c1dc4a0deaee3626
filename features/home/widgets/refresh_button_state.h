#pragma once
// The spin of a flash-news refresh icon: one turn of 600 ms on the app clock, restarted from the
// start by a tap and by every change of the home controller's refresh count.
#include "features/home/controller/home_controller.h"
#include "platform/core/clock.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class RefreshButtonState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomeController* controller READ controller WRITE setController NOTIFY controllerChanged)
    /// Return to 0 after a turn (the list's button) instead of resting at 1 (the header's).
    Q_PROPERTY(bool resetWhenDone READ resetWhenDone WRITE setResetWhenDone NOTIFY resetWhenDoneChanged)
    /// The turn's progress, 0 to 1.
    Q_PROPERTY(double value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    static constexpr qint64 durationMs = 600;
    static constexpr qint64 tickMs = 16;

    explicit RefreshButtonState(QObject* parent = nullptr) : QObject(parent) {}

    HomeController* controller() const { return _controller; }
    void setController(HomeController* controller);
    bool resetWhenDone() const { return _resetWhenDone; }
    void setResetWhenDone(bool reset);
    double value() const { return _value; }
    bool running() const { return _ticker.isActive(); }

    /// Starts a full turn from the beginning.
    Q_INVOKABLE void _triggerAnimation();
    /// The button's tap: spin, then tell the owner.
    Q_INVOKABLE void _handleTap();

Q_SIGNALS:
    void tap();
    void controllerChanged();
    void resetWhenDoneChanged();
    void valueChanged();
    void runningChanged();

private:
    void tick();
    void setValue(double v);

    QPointer<HomeController> _controller;
    QMetaObject::Connection _countConnection;
    bool _resetWhenDone = false;
    double _value = 0;
    qint64 _startMs = 0;
    Timer _ticker;
};

/*
 * Starts, restarts and interval changes go through schedule(), which replaces the pending single
 * shot; a repeating timer is a chain of such shots, each armed by fire().
 */
#include "common/widgets/clock_timer.h"

#include "platform/core/property_update.h"

void ClockTimer::setInterval(int ms)
{
    if (!updateProperty(this, _interval, ms, &ClockTimer::intervalChanged))
        return;
    if (_running)
        schedule();
}

void ClockTimer::setRepeat(bool repeat)
{
    updateProperty(this, _repeat, repeat, &ClockTimer::repeatChanged);
}

void ClockTimer::setRunning(bool running)
{
    if (!assignIfChanged(_running, running))
        return;
    if (running)
        schedule();
    else
        _timer.cancel();
    Q_EMIT runningChanged();
}

void ClockTimer::restart()
{
    if (!_running) {
        setRunning(true);
        return;
    }
    schedule();
}

void ClockTimer::componentComplete()
{
    _complete = true;
    if (_running)
        schedule();
}

void ClockTimer::schedule()
{
    _timer.cancel();
    // Nothing is armed while QML is still setting properties; componentComplete() comes back here
    // if running was set.
    if (!_complete)
        return;
    _timer = Timer::singleShot(std::max(0, _interval), [this]() { fire(); }, this);
}

void ClockTimer::fire()
{
    if (_repeat)
        schedule();
    else {
        _running = false;
        Q_EMIT runningChanged();
    }
    // Emitted last, so a handler that calls stop() or restart() acts on a settled state.
    Q_EMIT triggered();
}

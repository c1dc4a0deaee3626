#include "common/widgets/clock_timer.h"

void ClockTimer::setInterval(int ms)
{
    if (ms == _interval)
        return;
    _interval = ms;
    Q_EMIT intervalChanged();
    if (_running)
        schedule();
}

void ClockTimer::setRepeat(bool repeat)
{
    if (repeat == _repeat)
        return;
    _repeat = repeat;
    Q_EMIT repeatChanged();
}

void ClockTimer::setRunning(bool running)
{
    if (running == _running)
        return;
    _running = running;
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
    Q_EMIT triggered();
}

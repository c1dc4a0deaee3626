/*
 * Turns elapsed app-clock time into an eased progress from 0 to 1. Property changes, restart() and
 * componentComplete() all lead to update(), which starts or cancels the periodic timer from the
 * flags and the time already run. While the timer runs, tick() adds the time since the last tick
 * to _ran and calls update() again once the duration is used up.
 */
#include "common/widgets/chart_entry_animation.h"

#include "platform/core/property_update.h"

#include <algorithm>

double ChartEntryAnimation::eased(double t)
{
    // A late last tick overshoots, so 1504 of 1500 ms must still give 1; half the time gives 1 -
    // 0.125 = 0.875.
    t = std::clamp(t, 0.0, 1.0);
    const double u = 1 - t;
    return 1 - u * u * u;
}

void ChartEntryAnimation::setDuration(int ms)
{
    if (ms == _duration)
        return;
    _duration = std::max(0, ms);
    Q_EMIT durationChanged();
    update();
}

void ChartEntryAnimation::setActive(bool active)
{
    if (updateProperty(this, _active, active, &ChartEntryAnimation::activeChanged))
        update();
}

void ChartEntryAnimation::restart()
{
    _ran = 0;
    _timer.cancel();
    setProgress(_duration > 0 ? 0 : 1);
    update();
}

void ChartEntryAnimation::componentComplete()
{
    _complete = true;
    update();
}

void ChartEntryAnimation::update()
{
    const bool wanted = _complete && _active && _ran < _duration;
    if (wanted == _timer.isActive()) {
        if (!wanted && _ran >= _duration)
            setProgress(1);
        return;
    }
    if (wanted) {
        // Without this, the first tick after a pause would add the whole hidden time to _ran.
        _lastTick = Clock::instance().elapsedMs();
        _timer = Timer::periodic(frameMs, [this] { tick(); }, this);
    } else {
        _timer.cancel();
        if (_ran >= _duration)
            setProgress(1);
    }
    Q_EMIT runningChanged();
}

void ChartEntryAnimation::tick()
{
    const qint64 now = Clock::instance().elapsedMs();
    _ran += std::max<qint64>(0, now - _lastTick);
    _lastTick = now;
    setProgress(_duration > 0 ? eased(double(_ran) / _duration) : 1);
    if (_ran >= _duration)
        update();
}

void ChartEntryAnimation::setProgress(double p)
{
    updateProperty(this, _progress, p, &ChartEntryAnimation::progressChanged);
}

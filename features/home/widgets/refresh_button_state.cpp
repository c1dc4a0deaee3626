/*
 * Runs one timed turn per tap or refresh-count change: _triggerAnimation notes the start time, and
 * tick derives the progress from the clock until the turn ends.
 */
#include "features/home/widgets/refresh_button_state.h"

#include "platform/core/property_update.h"

#include <algorithm>

void RefreshButtonState::setController(HomeController* controller)
{
    if (controller == _controller)
        return;
    // Drops the old controller's count signal, so it no longer spins this icon.
    disconnect(_countConnection);
    _controller = controller;
    if (controller)
        _countConnection = connect(controller, &HomeController::flashNewsRefreshCountChanged, this,
                                   &RefreshButtonState::_triggerAnimation);
    Q_EMIT controllerChanged();
}

void RefreshButtonState::setResetWhenDone(bool reset)
{
    updateProperty(this, _resetWhenDone, reset, &RefreshButtonState::resetWhenDoneChanged);
}

void RefreshButtonState::_triggerAnimation()
{
    // A restart in mid-turn leaves running true, so no change is signalled.
    const bool wasRunning = running();
    _startMs = Clock::instance().elapsedMs();
    setValue(0);
    _ticker = Timer::periodic(tickMs, [this]() { tick(); }, this);
    if (!wasRunning)
        Q_EMIT runningChanged();
}

void RefreshButtonState::_handleTap()
{
    _triggerAnimation();
    Q_EMIT tap();
}

void RefreshButtonState::tick()
{
    const double elapsed = double(Clock::instance().elapsedMs() - _startMs);
    // Progress follows elapsed time and not the tick count, so late ticks do not lengthen the
    // turn: 300 ms gives 0.5.
    const double v = std::clamp(elapsed / double(durationMs), 0.0, 1.0);
    if (v < 1) {
        setValue(v);
        return;
    }
    // Cancelled before the signals, so their handlers already read running as false.
    _ticker.cancel();
    // A full turn looks the same at 1 and at 0.
    setValue(_resetWhenDone ? 0 : 1);
    Q_EMIT runningChanged();
}

void RefreshButtonState::setValue(double v)
{
    updateProperty(this, _value, v, &RefreshButtonState::valueChanged);
}

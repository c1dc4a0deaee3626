/*
 * Follows one finger through a small state machine and reports the outcome to the chart. A press
 * starts as pending and becomes a drag, a long press or nothing, depending on whether movement or
 * the timer comes first; the release then ends whichever it became. A pinch is a separate flag
 * that mutes the single-finger handlers while it is set. The recogniser only stores touch points,
 * and the widget feeds it and decides when a pinch starts and ends.
 */
#include "candle_engine/candle_engine_gesture.h"

#include "candle_engine/candle_engine_widget.h"

#include <QLineF>
#include <cmath>

// The map is ordered by pointer id, so with three fingers down the distance is between the two
// lowest ids. Points (0, 0) and (30, 40) give 50.
double MyScaleGestureRecognizer::span() const
{
    if (_pointers.size() < 2)
        return 0;
    auto it = _pointers.begin();
    const QPointF first = it->second;
    return QLineF(first, (++it)->second).length();
}

void KChartGesture::pointerDown(QPointF p)
{
    if (_pinching)
        return;
    _mode = Mode::pending;
    _down = _last = p;
    _samples.clear();
    _samples.emplace_back(Clock::instance().elapsedMs(), p.x());
    // The drag's "down" is the touch itself: it stops a running fling at once, whatever the press becomes.
    _chart.onHorizontalDragDown();
    _longPressTimer = Timer::singleShot(kLongPressMs, [this] {
        if (_mode != Mode::pending)
            return;
        _mode = Mode::longPress;
        _chart.onLongPressStart(_last);
    });
}

void KChartGesture::pointerMove(QPointF p)
{
    if (_pinching)
        return;
    switch (_mode) {
    case Mode::pending:
        // Exactly 8 px still counts as holding still. On equal horizontal and vertical movement
        // the drag wins.
        if (std::abs(p.x() - _down.x()) > kSlop || std::abs(p.y() - _down.y()) > kSlop) {
            _longPressTimer.cancel();
            if (std::abs(p.x() - _down.x()) >= std::abs(p.y() - _down.y())) {
                _mode = Mode::drag;
                _last = p; // movement counts from where the drag was recognised
            } else {
                // A mostly vertical move gives up the press: later moves and the release do
                // nothing.
                _mode = Mode::none;
            }
        } else {
            _last = p;
        }
        break;
    case Mode::drag:
        _chart.onHorizontalDragUpdate(p.x() - _last.x());
        _last = p;
        _samples.emplace_back(Clock::instance().elapsedMs(), p.x());
        // Keeps about the last 100 ms, so the release speed reflects the final movement. Times 0,
        // 60 and 120 drop the 0; two samples stay however far apart they are.
        while (_samples.size() > 2 && _samples.back().first - _samples.front().first > 100)
            _samples.pop_front();
        break;
    case Mode::longPress:
        _last = p;
        _chart.onLongPressMove(p);
        break;
    case Mode::none:
        break;
    }
}

void KChartGesture::pointerUp(QPointF p)
{
    _longPressTimer.cancel();
    const Mode mode = _mode;
    _mode = Mode::none;
    if (_pinching)
        return;
    switch (mode) {
    case Mode::pending:
        _chart.onTapUp(p);
        break;
    case Mode::drag: {
        double velocity = 0;
        if (_samples.size() >= 2) {
            const auto& a = _samples.front();
            const auto& b = _samples.back();
            // Two samples in the same millisecond would divide by zero, so the velocity stays 0.
            // Otherwise 30 px in 50 ms gives 600 px per second.
            if (b.first > a.first)
                velocity = (b.second - a.second) * 1000.0 / double(b.first - a.first);
        }
        _chart.onHorizontalDragEnd(velocity);
        break;
    }
    case Mode::longPress:
        _chart.onLongPressEnd();
        break;
    case Mode::none:
        break;
    }
}

void KChartGesture::pointerCancel()
{
    _longPressTimer.cancel();
    if (_mode == Mode::longPress)
        _chart.onLongPressEnd();
    _mode = Mode::none;
}

void KChartGesture::pinchStart(double distance)
{
    // A second finger turns whatever started into a pinch.
    _longPressTimer.cancel();
    // The drag is dropped without onHorizontalDragEnd, so no fling starts under the pinch.
    if (_mode == Mode::drag)
        _mode = Mode::none;
    _pinching = true;
    _pinchStartDistance = distance;
    _chart.onScaleStart();
}

void KChartGesture::pinchUpdate(double distance)
{
    if (_pinching && _pinchStartDistance > 0)
        _chart.onScaleUpdate(distance / _pinchStartDistance);
}

void KChartGesture::pinchEnd()
{
    if (!_pinching)
        return;
    _pinching = false;
    // The finger left on the glass is ignored until a new press.
    _mode = Mode::none;
    _chart.onScaleEnd();
}

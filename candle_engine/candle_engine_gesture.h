#pragma once
// Turns pointer input into the chart's gestures: tap (on release), long press (after 500 ms without
// moving), horizontal drag (movement counted from where the drag was recognised) with its release
// velocity, and two-finger pinch, which always wins over the drag.
#include "platform/core/clock.h"

#include <QPointF>
#include <deque>
#include <map>
#include <functional>

class KChartWidget;

/// The pinch recogniser: remembers the pointers it has been given and, while it holds two or more,
/// claims the gesture, so a two-finger pinch is never lost to the horizontal drag. A pointer is
/// forgotten when tracking of it stops.
class MyScaleGestureRecognizer
{
public:
    /// A pointer pressed or moved.
    void trackPointer(int id, QPointF position) { _pointers[id] = position; }
    void stopTrackingPointer(int id) { _pointers.erase(id); }
    void reset() { _pointers.clear(); }
    bool claims() const { return _pointers.size() >= 2; }
    /// The distance between the first two pointers it holds; 0 with fewer.
    double span() const;

private:
    std::map<int, QPointF> _pointers;
};

class KChartGesture
{
public:
    static constexpr qint64 kLongPressMs = 500;
    static constexpr double kSlop = 8;

    explicit KChartGesture(KChartWidget& chart) : _chart(chart) {}

    void pointerDown(QPointF p);
    void pointerMove(QPointF p);
    void pointerUp(QPointF p);
    void pointerCancel();
    /// Two fingers: the distance between them.
    void pinchStart(double distance);
    void pinchUpdate(double distance);
    void pinchEnd();
    bool isPinching() const { return _pinching; }
    /// A drag, long press or pinch is under way: the finger is the chart's, not a scrolling page's.
    bool holdsPointer() const { return _pinching || _mode == Mode::drag || _mode == Mode::longPress; }
    MyScaleGestureRecognizer& scaleRecognizer() { return _scale; }

private:
    enum class Mode { none, pending, drag, longPress };

    KChartWidget& _chart;
    Mode _mode = Mode::none;
    QPointF _down;
    QPointF _last;
    Timer _longPressTimer;
    MyScaleGestureRecognizer _scale;
    bool _pinching = false;
    double _pinchStartDistance = 0;
    std::deque<std::pair<qint64, double>> _samples; // time, x
};

#pragma once
// Moves a painted chart from its last figures to new ones: 150 ms, linear, on the app clock. A
// hidden chart jumps; nothing ticks once the move has ended.
#include "platform/core/clock.h"

#include <QQuickItem>
#include <algorithm>

class TeamChartMotion
{
public:
    static constexpr qint64 kDurationMs = 150;
    static constexpr qint64 kFrameMs = 16;

    /// Starts a move; item repaints on every step.
    void start(QQuickItem* item)
    {
        _timer.cancel();
        if (!item->isVisible()) {
            _t = 1;
            return;
        }
        _start = Clock::instance().elapsedMs();
        _t = 0;
        _timer = Timer::periodic(kFrameMs, [this, item] {
            _t = std::min(1.0, double(Clock::instance().elapsedMs() - _start) / double(kDurationMs));
            item->update();
            if (_t >= 1)
                _timer.cancel();
        }, item);
    }
    /// 0 at the start of a move, 1 at rest.
    double progress() const { return _t; }
    bool moving() const { return _t < 1; }
    static double mix(double from, double to, double t) { return from + (to - from) * t; }

private:
    qint64 _start = 0;
    double _t = 1;
    Timer _timer;
};

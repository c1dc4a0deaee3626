/*
 * Times a countdown and paints its ring, along with dashed circles and dashed underlines. The
 * countdown derives its value from the clock and uses its ticker only to announce changes and
 * notice the end. The painters keep their geometry in static functions that need no QPainter, and
 * paint() draws what these return. A changed property reaches the screen through the changed
 * signal, which the constructors connect to update().
 */
#include "common/widgets/painters.h"

#include "platform/core/property_update.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

// ---- countdown ----------------------------------------------------------------------------------

void CountdownTimerCircularWidgetState::setSeconds(int seconds)
{
    // value() divides by the current seconds, so a change in mid-run rescales it: 5 s in, going
    // from 10 to 20 moves the value from 0.5 to 0.75.
    updateProperty(this, _seconds, seconds, &CountdownTimerCircularWidgetState::secondsChanged);
}

double CountdownTimerCircularWidgetState::value() const
{
    // Outside the run the stored value counts: 1 before the start, and the final 0 afterwards,
    // whatever happens to seconds later.
    if (_done || !_started)
        return _value;
    const double total = double(_seconds) * 1000.0;
    const double elapsed = double(Clock::instance().elapsedMs() - _startMs);
    // The clamp covers a tick that comes after the end, and a total of zero gives 0 instead of a
    // division by zero.
    return total > 0 ? std::clamp(1.0 - elapsed / total, 0.0, 1.0) : 0.0;
}

QString CountdownTimerCircularWidgetState::remainSecondsString() const
{
    // Adding 999 before the integer division rounds up: 10 s at 0.25 leaves 2500 ms, and 3499 /
    // 1000 shows "3s". Only when no whole millisecond is left does it show "0s".
    const qint64 remainingMs = qint64(double(_seconds) * 1000.0 * value());
    return QString::number((remainingMs + 999) / 1000) + QLatin1Char('s');
}

void CountdownTimerCircularWidgetState::componentComplete()
{
    // Runs once from creation; a new countdown needs a new component.
    _startMs = Clock::instance().elapsedMs();
    _started = true;
    _value = 1;
    Q_EMIT valueChanged();
    _ticker = Timer::periodic(tickMs, [this]() { tick(); }, this);
    // A countdown without time ends at once instead of after the first tick. This must follow the
    // ticker's creation, because tick() cancels it.
    if (_seconds <= 0)
        tick();
}

void CountdownTimerCircularWidgetState::tick()
{
    if (_done)
        return;
    // Stored while the clock is still being read: once _done is set, value() returns this field.
    _value = value();
    Q_EMIT valueChanged();
    if (_value <= 0) {
        // The flag is set and the ticker cancelled before finished() goes out, so a handler sees a
        // stopped countdown and the signal cannot repeat.
        _done = true;
        _ticker.cancel();
        Q_EMIT finished();
    }
}

CountdownTimerCircularPainter::CountdownTimerCircularPainter(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &CountdownTimerCircularPainter::changed, this, [this]() { update(); });
}

void CountdownTimerCircularPainter::setAnimation(double v)
{
    updateProperty(this, _value, v, &CountdownTimerCircularPainter::changed);
}

void CountdownTimerCircularPainter::setBackgroundColor(const QColor& c)
{
    _background = c;
    Q_EMIT changed();
}

void CountdownTimerCircularPainter::setTrackColor(const QColor& c)
{
    _track = c;
    Q_EMIT changed();
}

void CountdownTimerCircularPainter::setProgressColor(const QColor& c)
{
    _progress = c;
    Q_EMIT changed();
}

void CountdownTimerCircularPainter::setStrokeWidth(double w)
{
    _strokeWidth = w;
    Q_EMIT changed();
}

void CountdownTimerCircularPainter::setInset(double i)
{
    _inset = i;
    Q_EMIT changed();
}

CountdownTimerCircularPainter::Arc CountdownTimerCircularPainter::progressArc(QSizeF size, double value,
                                                                              double strokeWidth, double inset)
{
    // The radius runs to the middle of the stroke. For width 100, stroke 8 and inset 7 it is 50 -
    // 4 - 7 = 39, and the square runs from 11 to 89. The arc starts at the top, and its negative
    // sweep goes anticlockwise: value 0.25 covers the quarter from the top to the left.
    const double r = size.width() / 2 - strokeWidth / 2 - inset;
    const double c = inset + strokeWidth / 2;
    return {QRectF(c, c, 2 * r, 2 * r), -90.0, -360.0 * value};
}

void CountdownTimerCircularPainter::paint(QPainter* p)
{
    const QSizeF size(width(), height());
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(_background);
    p->drawEllipse(QRectF(QPointF(0, 0), size));

    // The same radius as in progressArc(), so the progress stroke covers the track.
    const double r = size.width() / 2 - _strokeWidth / 2 - _inset;
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(_track, _strokeWidth));
    p->drawEllipse(QPointF(size.width() / 2, size.height() / 2), r, r);

    const Arc arc = progressArc(size, _value, _strokeWidth, _inset);
    QPen pen(_progress, _strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    p->setPen(pen);
    // QPainter counts angles anticlockwise in 1/16 degree; the design's are clockwise.
    p->drawArc(arc.bounds, int(-arc.startDegrees * 16), int(-arc.sweepDegrees * 16));
}

// ---- dashed circle --------------------------------------------------------------------------------

DashedCirclePainter::DashedCirclePainter(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &DashedCirclePainter::changed, this, [this]() { update(); });
}

std::vector<QLineF> DashedCirclePainter::dashes(QSizeF size, double strokeWidth, double dashLength, double gapLength)
{
    std::vector<QLineF> out;
    const double r = size.width() / 2 - strokeWidth / 2;
    if (r <= 0 || dashLength + gapLength <= 0)
        return out;
    // Rounding down leaves a remainder that widens the gaps evenly. With width 50, stroke 2, dash
    // 8 and gap 4, r is 24 and the circumference about 150.8, which gives 12 dashes 30 degrees
    // apart.
    const int n = int(2 * std::numbers::pi * r / (dashLength + gapLength));
    const double cx = size.width() / 2, cy = size.height() / 2;
    for (int i = 0; i < n; ++i) {
        const double theta = 2 * std::numbers::pi / n * i;
        // Arc length over radius is the angle in radians. The straight line between the two points
        // is slightly shorter than dashLength.
        const double end = theta + dashLength / r;
        out.emplace_back(cx + r * std::cos(theta), cy + r * std::sin(theta), cx + r * std::cos(end), cy + r * std::sin(end));
    }
    return out;
}

void DashedCirclePainter::paint(QPainter* p)
{
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(_color, _strokeWidth));
    QPainterPath path;
    for (const QLineF& l : dashes(QSizeF(width(), height()), _strokeWidth, _dash, _gap)) {
        path.moveTo(l.p1());
        path.lineTo(l.p2());
    }
    p->drawPath(path);
}

// ---- dashed underline -----------------------------------------------------------------------------

DashedUnderlinePainter::DashedUnderlinePainter(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    // Drawn once into its texture; a new size or setting paints it again, nothing else does.
    connect(this, &DashedUnderlinePainter::changed, this, [this]() {
        fitImplicitSize();
        update();
    });
    connect(this, &QQuickItem::widthChanged, this, [this]() { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this]() { update(); });
    fitImplicitSize();
}

std::vector<QRectF> DashedUnderlinePainter::dashes(QSizeF size, const Style& style)
{
    std::vector<QRectF> out;
    const double step = style.dash + style.space;
    // A step of zero or less would never reach the end of the line, and without a count the loop
    // below would not stop.
    if (style.dash <= 0 || step <= 0 || style.thickness <= 0)
        return out;
    const double length = style.vertical ? size.height() : size.width();
    const double across = style.vertical ? 0.0 : size.height() - style.thickness;
    // A negative count sets no limit, so only the length ends the loop. A count of 0 draws
    // nothing.
    for (int i = 0; style.count < 0 || i < style.count; ++i) {
        const double at = i * step;
        if (at >= length)
            break;
        // Length 20 with dash 4 and space 2 starts dashes at 0, 6, 12 and 18, and the last is cut
        // to 2.
        const double run = std::min(style.dash, length - at);
        out.push_back(style.vertical ? QRectF(across, at, style.thickness, run) : QRectF(at, across, run, style.thickness));
    }
    return out;
}

double DashedUnderlinePainter::lengthFor(const Style& style)
{
    // No space follows the last dash: 3 dashes of 4 with spaces of 2 need 3 * 6 - 2 = 16.
    return style.count > 0 ? style.count * (style.dash + style.space) - style.space : 0.0;
}

void DashedUnderlinePainter::fitImplicitSize()
{
    const Style s = style();
    const double length = lengthFor(s);
    // Without a count the implicit length is 0, so the length has to be set from outside.
    setImplicitSize(s.vertical ? s.thickness : length, s.vertical ? length : s.thickness);
}

void DashedUnderlinePainter::paint(QPainter* p)
{
    for (const QRectF& r : dashes(QSizeF(width(), height()), style()))
        p->fillRect(r, _color);
}

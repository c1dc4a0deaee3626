/*
 * Records pen strokes as points whose width follows the pen's speed, and paints them scaled into a
 * given rectangle. The pad turns mouse and touch events into begin, extend and end calls on its
 * control, and repaints when the control signals a change. Points stay in pad coordinates together
 * with the pad size, so the same strokes can be drawn at another size.
 */
#include "common/widgets/signature_control.h"

#include "platform/core/property_update.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>

SignatureControl::SignatureControl(QObject* parent) : QObject(parent) {}

// Width falls linearly with speed: 1.5 px/ms gives the middle between maxWidth and minWidth. A
// speed that is not finite counts as 3, the thinnest.
double SignatureControl::widthForSpeed(double pixelsPerMs)
{
    // Slow strokes ink fully; from 3 px/ms on the pen is at its thinnest.
    const double speed = std::isfinite(pixelsPerMs) ? std::max(0.0, pixelsPerMs) : 3.0;
    return std::clamp(maxWidth - (maxWidth - minWidth) * std::min(speed / 3.0, 1.0), minWidth, maxWidth);
}

void SignatureControl::beginStroke(QPointF pos, qint64 timeMs, QSizeF padSize)
{
    // An empty size keeps the earlier one. All strokes share this one canvas size, the latest
    // valid one.
    if (padSize.isValid() && !padSize.isEmpty())
        _padSize = padSize;
    // The first point has no speed yet, so it gets a fixed width. A tap without movement still
    // leaves a dot.
    _strokes.append(Stroke{Point{pos, maxWidth * 0.6}});
    _lastTime = timeMs;
    _drawing = true;
    Q_EMIT changed();
}

void SignatureControl::extendStroke(QPointF pos, qint64 timeMs)
{
    // Moves outside a stroke are dropped, so callers need not track whether one is open.
    if (!_drawing || _strokes.isEmpty())
        return;
    Stroke& s = _strokes.last();
    const Point& last = s.last();
    const double distance = std::hypot(pos.x() - last.pos.x(), pos.y() - last.pos.y());
    // The last time is not advanced here, so the time spent on tiny moves counts towards the speed
    // of the next kept point.
    if (distance < 0.5)
        return;
    // At least 1 ms, so samples with equal or backward timestamps don't divide by zero or give a
    // negative speed: 6 px in 0 ms counts as 6 px/ms.
    const double dt = double(std::max<qint64>(1, timeMs - _lastTime));
    // Smoothed, so one fast sample does not make a notch.
    const double width = std::clamp(0.6 * last.width + 0.4 * widthForSpeed(distance / dt), minWidth, maxWidth);
    // The reference to the last point must not be used after this append, which may move the
    // points in memory.
    s.append(Point{pos, width});
    _lastTime = timeMs;
    Q_EMIT changed();
}

void SignatureControl::endStroke()
{
    if (!_drawing)
        return;
    _drawing = false;
    Q_EMIT changed();
}

void SignatureControl::clear()
{
    _strokes.clear();
    // Clearing during a drag ends the stroke; further moves are ignored until the next press.
    _drawing = false;
    Q_EMIT changed();
}

QSizeF SignatureControl::canvasSize() const
{
    if (_padSize.isValid() && !_padSize.isEmpty())
        return _padSize;
    QRectF bounds;
    // Rectangles of 1 by 1 are used because a null rectangle adds nothing to a union.
    for (const Stroke& s : _strokes)
        for (const Point& p : s)
            bounds |= QRectF(p.pos, QSizeF(1, 1));
    // Measured from the origin, so points keep their positions; maxWidth leaves room for the ink.
    // The floor of 1 keeps the division in paint valid.
    return QSizeF(std::max(1.0, bounds.right() + maxWidth), std::max(1.0, bounds.bottom() + maxWidth));
}

// Fits the canvas into the target at one scale and centres it. A canvas of 300 by 100 in a target
// of 150 by 100 gets scale 0.5, and its 50 px of height start 25 px down.
void SignatureControl::paint(QPainter& painter, const QRectF& target, const QColor& color) const
{
    if (_strokes.isEmpty() || target.isEmpty())
        return;
    const QSizeF canvas = canvasSize();
    const double scale = std::min(target.width() / canvas.width(), target.height() / canvas.height());
    const QPointF origin(target.x() + (target.width() - canvas.width() * scale) / 2,
                         target.y() + (target.height() - canvas.height() * scale) / 2);
    const auto at = [&](const QPointF& p) { return origin + p * scale; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // Each pen circle and each band between two is filled on its own: in one path their opposite
    // windings would cancel where they overlap and leave gaps in the ink.
    for (const Stroke& s : _strokes) {
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QPointF c = at(s.at(i).pos);
            const double r = s.at(i).width * scale / 2;
            painter.drawEllipse(c, r, r);
            if (i == 0)
                continue;
            // The band between two pen circles, so the width changes smoothly along the stroke.
            const QPointF p = at(s.at(i - 1).pos);
            const double pr = s.at(i - 1).width * scale / 2;
            const QPointF d = c - p;
            const double len = std::hypot(d.x(), d.y());
            // Two points at the same place have no direction, and dividing by the length would
            // fail; the circles already cover the spot.
            if (len <= 0)
                continue;
            // The unit normal, scaled by each end's own radius, gives the four corners where the
            // band meets the circles at full width.
            const QPointF n(-d.y() / len, d.x() / len);
            QPolygonF band;
            band << p + n * pr << c + n * r << c - n * r << p - n * pr;
            painter.drawPolygon(band);
        }
    }
    painter.restore();
}

// ---- pad ----

SignaturePad::SignaturePad(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    applyInput();
}

void SignaturePad::setControl(SignatureControl* control)
{
    if (_control == control)
        return;
    // The old control must be cut off first, or its changes would go on repainting this pad.
    disconnect(_changed);
    _control = control;
    if (_control)
        _changed = connect(_control, &SignatureControl::changed, this, [this] { update(); });
    update();
    Q_EMIT controlChanged();
}

void SignaturePad::setPenColor(const QColor& color)
{
    if (!assignIfChanged(_color, color))
        return;
    update();
    Q_EMIT penColorChanged();
}

void SignaturePad::setReadOnly(bool readOnly)
{
    if (!assignIfChanged(_readOnly, readOnly))
        return;
    applyInput();
    Q_EMIT readOnlyChanged();
}

void SignaturePad::applyInput()
{
    // A read-only preview lets taps through to what lies below it.
    setAcceptedMouseButtons(_readOnly ? Qt::NoButton : Qt::LeftButton);
    setAcceptTouchEvents(!_readOnly);
}

void SignaturePad::paint(QPainter* painter)
{
    if (_control)
        _control->paint(*painter, QRectF(0, 0, width(), height()), _color);
}

void SignaturePad::mousePressEvent(QMouseEvent* event)
{
    // An ignored press goes on to the items below, and this pad then doesn't get the moves that
    // follow.
    if (_readOnly || !_control) {
        event->ignore();
        return;
    }
    _control->beginStroke(event->position(), qint64(event->timestamp()), size());
    event->accept();
}

void SignaturePad::mouseMoveEvent(QMouseEvent* event)
{
    if (_control)
        _control->extendStroke(event->position(), qint64(event->timestamp()));
}

void SignaturePad::mouseReleaseEvent(QMouseEvent* event)
{
    if (_control) {
        // The release position is added first, since endStroke closes the stroke to further
        // points.
        _control->extendStroke(event->position(), qint64(event->timestamp()));
        _control->endStroke();
    }
}

void SignaturePad::touchEvent(QTouchEvent* event)
{
    if (_readOnly || !_control || event->points().isEmpty()) {
        event->ignore();
        return;
    }
    // Only the first touch point draws. While it rests and another finger moves, the event is
    // accepted but adds nothing.
    const QEventPoint& p = event->points().first();
    const qint64 t = qint64(event->timestamp());
    if (p.state() == QEventPoint::Pressed)
        _control->beginStroke(p.position(), t, size());
    else if (p.state() == QEventPoint::Updated)
        _control->extendStroke(p.position(), t);
    else if (p.state() == QEventPoint::Released) {
        _control->extendStroke(p.position(), t);
        _control->endStroke();
    }
    // Accepting the touch keeps Qt from also sending it as mouse events, which would draw the
    // stroke twice.
    event->accept();
}

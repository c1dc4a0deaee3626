/*
 * Turns a list of values into slice angles and uses the same angles for painting and for hit
 * testing, so the two agree on where a slice and its gaps lie. The angles are worked out afresh
 * from the properties on each call, with nothing cached to invalidate. Property changes emit
 * changed, which schedules a repaint; the sweep has its own signal and limits what is painted
 * without altering the slice angles.
 */
#include "common/widgets/ring_chart.h"

#include "platform/core/property_update.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

RingChart::RingChart(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &RingChart::changed, this, [this] { update(); });
}

// Setting an equal value returns early, so it neither emits nor repaints. The setters share one
// signal, and setSweep stays outside because it reports through sweepChanged.
#define RING_SETTER(name, field, type)                                                                                 \
    void RingChart::name(type v)                                                                                       \
    {                                                                                                                  \
        if (field == v)                                                                                                \
            return;                                                                                                    \
        field = v;                                                                                                     \
        Q_EMIT changed();                                                                                              \
    }
RING_SETTER(setValues, _values, const QVariantList&)
RING_SETTER(setColors, _colors, const QVariantList&)
RING_SETTER(setSelectedIndex, _selected, int)
RING_SETTER(setHoleRadius, _hole, double)
RING_SETTER(setThickness, _thickness, double)
RING_SETTER(setSelectedExtra, _extra, double)
RING_SETTER(setGap, _gap, double)
RING_SETTER(setStartAngle, _start, double)
#undef RING_SETTER

void RingChart::setSweep(double s)
{
    if (updateProperty(this, _sweep, s, &RingChart::sweepChanged))
        update();
}

QList<RingChart::Arc> RingChart::arcs() const
{
    double sum = 0;
    int count = 0;
    for (const QVariant& v : _values) {
        const double d = v.toDouble();
        // Negative, zero, infinite and NaN values are left out of the sum and the count, and the
        // loop below skips the same ones. Text that is not a number converts to 0 and drops out
        // too.
        if (d > 0 && std::isfinite(d)) {
            sum += d;
            ++count;
        }
    }
    QList<Arc> out;
    if (sum <= 0)
        return out;
    const double mid = _hole + _thickness / 2;
    // The gap is a length on the middle line, so dividing by that radius gives radians. With the
    // default hole 30, thickness 14 and gap 1, the radius is 37 and the gap about 1.55 degrees. A
    // lone slice gets no gap and closes the ring.
    const double gapDeg = count > 1 && mid > 0 ? (_gap / mid) * 180.0 / M_PI : 0;
    double at = _start;
    for (int i = 0; i < _values.size(); ++i) {
        const double d = _values.at(i).toDouble();
        if (!(d > 0) || !std::isfinite(d))
            continue;
        const double span = 360.0 * d / sum;
        const double drawn = std::max(0.0, span - gapDeg);
        // Half the gap is taken from each end. Values 1 and 3 from 30 degrees have spans of 90 and
        // 270, so the first is drawn from about 30.77 for 88.45 degrees and the second from about
        // 120.77. The index is the position in _values, so skipped entries do not shift colours or
        // the selection.
        out.append({i, at + (span - drawn) / 2, drawn});
        at += span;
    }
    return out;
}

int RingChart::hitTest(double x, double y) const
{
    const double cx = width() / 2, cy = height() / 2;
    const double dx = x - cx, dy = y - cy;
    const double r = std::hypot(dx, dy);
    if (r < _hole)
        return -1;
    // Clockwise angle from three o'clock (screen y grows downward).
    double angle = std::atan2(dy, dx) * 180.0 / M_PI;
    for (const Arc& a : arcs()) {
        // The outer edge depends on the slice, since the selected one reaches further out; a point
        // in that extra band hits no other slice.
        const double outer = _hole + _thickness + (a.index == _selected ? _extra : 0);
        if (r > outer)
            continue;
        // fmod keeps the sign of its first argument, so a negative result is turned once round.
        // For a slice starting at 300 and a point at 10 degrees, -290 becomes 70, which is the
        // distance clockwise from the slice's start.
        double rel = std::fmod(angle - a.start, 360.0);
        if (rel < 0)
            rel += 360.0;
        if (rel <= a.span)
            return a.index;
    }
    return -1;
}

void RingChart::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF c(width() / 2, height() / 2);
    const auto colorAt = [this](int i) {
        if (_colors.isEmpty())
            return QColor(Qt::gray);
        // Colours repeat when there are fewer of them than slices. An entry may be a colour name
        // as a string or a QColor.
        const QVariant v = _colors.at(i % _colors.size());
        return v.metaType() == QMetaType::fromType<QString>() ? QColor(v.toString()) : v.value<QColor>();
    };
    // Traces the outer edge clockwise and the inner edge back; arcTo draws the straight line
    // between them and closeSubpath the other.
    const auto ring = [&](double startDeg, double spanDeg, double thick, const QColor& color) {
        const double outer = _hole + thick;
        QPainterPath path;
        const QRectF outerRect(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
        const QRectF innerRect(c.x() - _hole, c.y() - _hole, 2 * _hole, 2 * _hole);
        // QPainterPath angles run counter-clockwise; ours run clockwise.
        path.arcMoveTo(outerRect, -startDeg);
        path.arcTo(outerRect, -startDeg, -spanDeg);
        path.arcTo(innerRect, -(startDeg + spanDeg), spanDeg);
        path.closeSubpath();
        painter->fillPath(path, color);
    };
    const QList<Arc> list = arcs();
    if (list.isEmpty()) {
        // No figures: one placeholder ring in the first colour.
        ring(0, 359.99, _thickness, colorAt(0));
        return;
    }
    // The angle where drawing stops. From 30 with a sweep of 0.5 it is 210: a slice that ends
    // earlier is drawn whole, one that crosses 210 is cut there, and one that starts later gets a
    // span below zero and is skipped.
    const double end = _start + 360.0 * std::clamp(_sweep, 0.0, 1.0);
    for (const Arc& a : list) {
        const double span = std::min(a.span, end - a.start);
        if (span > 0)
            ring(a.start, span, _thickness + (a.index == _selected ? _extra : 0), colorAt(a.index));
    }
}

/*
 * Draws a radar chart and places a name and value at the end of every axis. The setters store the
 * axes and values, and rebuild() turns them into the axis and polygon data that RadarPainter
 * reads. On paint, the widget narrows its area by the two side strips, lets RadarPainter draw the
 * spokes, rings and polygons, then lays the titles over them in item coordinates. Both passes take
 * their points from the ai_radar helpers with the same radius and angle step, so a change to one
 * pass has to be made in the other or the titles leave their spokes.
 */
#include "features/ai/widgets/radarChart/radar_chart_widget.h"

#include "common/theme/screen_util.h"
#include "platform/core/property_update.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ai_radar {

// Subtracting the sine turns to the left and subtracting the cosine turns up, because y grows
// downwards. With centre (100, 100) and radius 50, 0 degrees gives (100, 50) and 90 degrees gives
// (50, 100).
QPointF toRectangularPoint(QPointF center, double radius, double angleDegrees)
{
    const double a = angleDegrees * M_PI / 180.0;
    return {center.x() - radius * std::sin(a), center.y() - radius * std::cos(a)};
}

// A 200 by 160 area with 12 pixel labels gives 80 - 24 = 56. The result is positive only while the
// shorter side is more than four label sizes.
double radius(QSizeF size, double labelFontSize)
{
    return std::min(size.width(), size.height()) / 2 - 2 * labelFontSize;
}

// The result has exactly one point per axis, whatever the number of values; values beyond the last
// axis are ignored.
QList<QPointF> vertices(QPointF center, double r, const QList<double>& values, const QList<AxisT>& axes)
{
    QList<QPointF> out;
    const qsizetype n = axes.size();
    // Returns before the step is computed, which divides by the axis count.
    if (n == 0)
        return out;
    const double step = 360.0 / double(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (i >= values.size()) {
            out.append(center);
            continue;
        }
        const AxisT& a = axes.at(i);
        // On a range of 0 to 10 with r = 56, a value of 5 lies at 28 and a value of 12 at 67.2,
        // outside the outer ring. The min >= max test also keeps the division away from zero.
        const double h = a.min >= a.max ? r : (values.at(i) - a.min) / (a.max - a.min) * r;
        out.append(toRectangularPoint(center, h, double(i) * step));
    }
    return out;
}

QString valueText(double value)
{
    QString s = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // So 8 becomes "8.0" while 7.25 stays as it is. Exponent forms, infinities and NaN are left
    // alone, since a suffix would make them unreadable.
    if (std::isfinite(value) && !s.contains(u'.') && !s.contains(u'e'))
        s += QStringLiteral(".0");
    return s;
}

} // namespace ai_radar

// Butt ends like a plain stroke paint: a square cap would lengthen every dash by the pen's width.
QPen RadarPainter::cuttingLinePaint() const
{
    return QPen(QBrush(_data.cuttingLineStyle.color), 1.0, Qt::SolidLine, Qt::FlatCap);
}

QPen RadarPainter::equidistantLinePaint() const
{
    return QPen(QBrush(_data.equidistantLineStyle.color), 1.0, Qt::SolidLine, Qt::FlatCap);
}

void RadarPainter::drawDashedPath(QPainter* painter, const QPainterPath& path, const QPen& pen)
{
    // A pen's dash pattern runs along the whole contour, across its corners, and starts again on
    // every subpath; its units are the pen's width.
    QPen dashed = pen;
    // Dividing by the width keeps the dashes 5 units long for any pen: a width of 2 gives a
    // pattern of 2.5 widths. The lower bound avoids dividing by a zero width.
    const double w = std::max(1e-6, pen.widthF());
    dashed.setDashPattern({5 / w, 5 / w});
    dashed.setDashOffset(0);
    painter->strokePath(path, dashed);
}

void RadarPainter::paint(QPainter* painter, QSizeF size)
{
    // Recorded before the early return, so the data knows its last size even when there are no
    // axes to draw.
    _data.setSize(size);
    const qsizetype n = _data.axes.size();
    if (n == 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2, size.height() / 2);
    const double r = ai_radar::radius(size, _data.labelSize());
    const double step = 360.0 / double(n);
    painter->setPen(cuttingLinePaint());
    for (qsizetype i = 0; i < n; ++i)
        painter->drawLine(c, ai_radar::toRectangularPoint(c, r, double(i) * step));
    const int rings = _data.equidistantLineStyle.count;
    for (int j = 1; j <= rings; ++j) {
        QPainterPath ring;
        for (qsizetype i = 0; i < n; ++i) {
            // With r = 56 and 4 rings the radii are 14, 28, 42 and 56, so the last ring passes
            // through the spoke ends. A count of 0 skips the loop and its division.
            const QPointF p = ai_radar::toRectangularPoint(c, r * j / rings, double(i) * step);
            if (i == 0)
                ring.moveTo(p);
            else
                ring.lineTo(p);
        }
        // Closing the contour, rather than adding a line to the first point, makes the last side
        // part of the ring and its dash run.
        ring.closeSubpath();
        drawDashedPath(painter, ring, equidistantLinePaint());
    }
    QColor fill = kAccent;
    // 26 of 255 is about a tenth opaque, so the spokes and rings stay visible through the polygon.
    fill.setAlpha(26);
    for (const PolygonDataSets& polygon : _data.polygons) {
        const QList<QPointF> vs = ai_radar::vertices(c, r, polygon.values, _data.axes);
        // The dots are filled without an outline, so the pen is switched off here and set again
        // for the polygon's edge.
        painter->setPen(Qt::NoPen);
        painter->setBrush(kAccent);
        for (const QPointF& p : vs)
            painter->drawEllipse(p, 3, 3);
        painter->setBrush(fill);
        painter->setPen(QPen(QBrush(kAccent), _data.polygonStyle.strokeWidth, Qt::SolidLine, Qt::FlatCap));
        painter->drawPolygon(QPolygonF(vs));
    }
    painter->setBrush(Qt::NoBrush);
}

// Returns the top left corner for the child. The order of the tests matters: the middle axis of an
// even count would otherwise fall through to the right side. With 4 axes the places are above,
// left, below, right; with 5 they are above, left, left, right, right.
QPointF AxisTitleLayoutDelegate::getPositionForChild(QPointF anchor, QSizeF child) const
{
    if (_index == 0)
        return {anchor.x() - child.width() / 2, anchor.y() - child.height()};
    if (_count % 2 == 0 && _index == _count / 2)
        return {anchor.x() - child.width() / 2, anchor.y() + 2};
    // The division by 2.0 puts axis 2 of 5 on the left, as 2 < 2.5; integer division would send it
    // to the right.
    if (_index < _count / 2.0)
        return {anchor.x() - _margin - child.width(), anchor.y() - child.height() / 2};
    return {anchor.x() + _margin, anchor.y() - child.height() / 2};
}

RadarChartWidget::RadarChartWidget(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    _data.labelStyle.fontSize = 12;
    // Setters that emit changed get their repaint from here; those with a signal of their own call
    // update() themselves.
    connect(this, &RadarChartWidget::changed, this, [this] { update(); });
}

// Rebuilds axes and polygon together from the stored lists, so QML may set either property first.
// Every axis spans 0 to 10, and there is one polygon even when no values are set. An entry that
// does not convert to a number counts as 0.
void RadarChartWidget::rebuild()
{
    _data.axes.clear();
    for (const QString& name : _axes)
        _data.axes.append(AxisT{name, 0, 10});
    PolygonDataSets polygon;
    for (const QVariant& v : _values)
        polygon.values.append(v.toDouble());
    _data.polygons = {polygon};
}

void RadarChartWidget::setAxes(const QStringList& axes)
{
    if (axes == _axes)
        return;
    _axes = axes;
    rebuild();
    Q_EMIT changed();
}

void RadarChartWidget::setValues(const QVariantList& values)
{
    if (values == _values)
        return;
    _values = values;
    rebuild();
    Q_EMIT changed();
}

void RadarChartWidget::setLineColor(const QColor& color)
{
    // Comparing one colour is enough: both line styles start equal and are only written together
    // here.
    if (color == _data.cuttingLineStyle.color)
        return;
    _data.cuttingLineStyle.color = color;
    _data.equidistantLineStyle.color = color;
    Q_EMIT changed();
}

void RadarChartWidget::setLabelFontSize(double size)
{
    updateProperty(this, _data.labelStyle.fontSize, std::optional<double>(size), &RadarChartWidget::changed);
}

void RadarChartWidget::setLabelColor(const QColor& color)
{
    updateProperty(this, _data.labelStyle.color, color, &RadarChartWidget::changed);
}

void RadarChartWidget::setValueColor(const QColor& color)
{
    if (updateProperty(this, _valueColor, color, &RadarChartWidget::valueColorChanged))
        update();
}

void RadarChartWidget::setTitleOverflow(double overflow)
{
    // A negative overflow is stored as 0, since it would otherwise make the chart wider than the
    // item.
    if (updateProperty(this, _titleOverflow, std::max(0.0, overflow), &RadarChartWidget::titleOverflowChanged))
        update();
}

void RadarChartWidget::paint(QPainter* painter)
{
    // The chart's geometry is the area between the two overflow strips; only the titles use the strips.
    const QSizeF bounds(width(), height());
    const QSizeF size(width() - 2 * _titleOverflow, height());
    if (size.width() <= 0 || size.height() <= 0)
        return;
    // Save and restore undo the shift as well as the pen, brush and render hint that RadarPainter
    // leaves set.
    painter->save();
    painter->translate(_titleOverflow, 0);
    RadarPainter(_data).paint(painter, size);
    painter->restore();
    const qsizetype n = _data.axes.size();
    if (n == 0)
        return;
    // Titles: the name (two lines at most, 80 scaled units wide) over the first polygon's value, at each axis's end.
    const double boxWidth = ScreenUtil::instance().w(80);
    QFont font = painter->font();
    font.setPixelSize(int(std::lround(_data.labelSize())));
    painter->setFont(font);
    painter->setPen(_data.labelStyle.color);
    const QFontMetricsF fm(font);
    // The shift is gone by now, so the centre adds the left strip itself. An item 300 wide with an
    // overflow of 40 has a chart 220 wide, centred at 40 + 110 = 150.
    const QPointF c(_titleOverflow + size.width() / 2, size.height() / 2);
    const double r = ai_radar::radius(size, _data.labelSize());
    const QList<double> values = _data.polygons.isEmpty() ? QList<double>() : _data.polygons.first().values;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF anchor = ai_radar::toRectangularPoint(c, r, double(i) * 360.0 / double(n));
        // The name takes one or two lines of the box, the value the line under it.
        const QString name = fm.elidedText(_data.axes.at(i).name, Qt::ElideRight, 2 * boxWidth);
        // The tall rectangle lets the name wrap freely to measure it; the cap then holds the block
        // to two lines.
        const double nameHeight = std::min(fm.boundingRect(QRectF(0, 0, boxWidth, 1e4), Qt::AlignHCenter | Qt::TextWordWrap, name).height(),
                                           fm.height() * 2);
        QRectF box(QPointF(), QSizeF(boxWidth, nameHeight + fm.height()));
        box.moveTopLeft(AxisTitleLayoutDelegate(int(i), int(n)).getPositionForChild(anchor, box.size()));
        // Kept inside the item, which cannot draw beyond its bounds.
        box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, bounds.height() - box.height())));
        // The inner max keeps the upper bound from dropping below 0 when the box is wider than the
        // item, as std::clamp needs ordered bounds.
        box.moveLeft(std::clamp(box.left(), 0.0, std::max(0.0, bounds.width() - box.width())));
        painter->drawText(QRectF(box.topLeft(), QSizeF(boxWidth, nameHeight)), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, name);
        if (i < values.size()) {
            // Without a valid value colour the value takes the label colour. The pen is set back
            // afterwards because the next axis's name is drawn with it.
            painter->setPen(_valueColor.isValid() ? _valueColor : _data.labelStyle.color);
            painter->drawText(QRectF(box.left(), box.top() + nameHeight, boxWidth, fm.height()), Qt::AlignCenter,
                              ai_radar::valueText(values.at(i)));
            painter->setPen(_data.labelStyle.color);
        }
    }
}

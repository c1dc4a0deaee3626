#pragma once
// The evaluation radar of an AI product: a painter for the spokes, the dashed rings and the value
// polygons, and the component that lays the axis titles around it on the same geometry.
#include "features/ai/widgets/radarChart/radar_data_sets.h"

#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace ai_radar {
/// The point at radius and angle (degrees) from center: angle 0 straight up, growing counter-clockwise.
QPointF toRectangularPoint(QPointF center, double radius, double angleDegrees);
/// The chart's radius: half the shorter side less twice the label size (the labels' room).
double radius(QSizeF size, double labelFontSize);
/// A polygon's vertices: unclamped along each axis's range, R when the range is empty, the centre
/// for an axis the polygon has no value for.
QList<QPointF> vertices(QPointF center, double radius, const QList<double>& values, const QList<AxisT>& axes);
/// A value as its label shows it: the shortest text that reads back the same, a whole number with ".0".
QString valueText(double value);
} // namespace ai_radar

/// Draws the spokes, then the rings, then each polygon: its dots, then its fill and outline over them.
class RadarPainter
{
public:
    explicit RadarPainter(RadarDataSets& data) : _data(data) {}
    void paint(QPainter* painter, QSizeF size);
    QPen cuttingLinePaint() const;
    QPen equidistantLinePaint() const;
    /// Dashes 5 long with gaps of 5 along each contour, restarting at every contour; flat ends, so a
    /// dash is no longer than 5.
    static void drawDashedPath(QPainter* painter, const QPainterPath& path, const QPen& pen);

    static inline const QColor kAccent{0x00, 0xAD, 0xCB};

private:
    RadarDataSets& _data;
};

/// Where one axis title block goes, given the anchor at the axis's end: axis 0 above it, the middle
/// axis of an even count below it (margin 2), the first half to its left and the rest to its right (7).
class AxisTitleLayoutDelegate
{
public:
    AxisTitleLayoutDelegate(int index, int count, double margin = 7) : _index(index), _count(count), _margin(margin) {}
    QPointF getPositionForChild(QPointF anchor, QSizeF child) const;

private:
    int _index, _count;
    double _margin;
};

class RadarChartWidget : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList axes READ axes WRITE setAxes NOTIFY changed)
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY changed)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY changed)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY changed)
    Q_PROPERTY(double labelFontSize READ labelFontSize WRITE setLabelFontSize NOTIFY changed)
    Q_PROPERTY(QColor valueColor READ valueColor WRITE setValueColor NOTIFY valueColorChanged)
    // Room beside the chart, left and right, where the side titles may run past the chart's own area.
    Q_PROPERTY(double titleOverflow READ titleOverflow WRITE setTitleOverflow NOTIFY titleOverflowChanged)

public:
    explicit RadarChartWidget(QQuickItem* parent = nullptr);
    QStringList axes() const { return _axes; }
    void setAxes(const QStringList& axes);
    QVariantList values() const { return _values; }
    void setValues(const QVariantList& values);
    QColor lineColor() const { return _data.cuttingLineStyle.color; }
    void setLineColor(const QColor& color);
    QColor labelColor() const { return _data.labelStyle.color; }
    void setLabelColor(const QColor& color);
    double labelFontSize() const { return _data.labelSize(); }
    void setLabelFontSize(double size);
    // The value line under each title; the title itself takes labelColor.
    QColor valueColor() const { return _valueColor; }
    void setValueColor(const QColor& color);
    double titleOverflow() const { return _titleOverflow; }
    void setTitleOverflow(double overflow);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();
    void valueColorChanged();
    void titleOverflowChanged();

private:
    void rebuild();

    QStringList _axes;
    QVariantList _values;
    RadarDataSets _data;
    QColor _valueColor;
    double _titleOverflow = 0;
};

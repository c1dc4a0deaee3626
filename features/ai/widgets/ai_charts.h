#pragma once
// The AI product charts drawn in C++: the cards' "30D ROI" sparkline, coloured by sign with a dashed
// zero line and a soft fill toward zero, and the evaluation radar (spokes, dashed rings, the value
// polygon and the axis labels). Their geometry is plain functions, so tests check it without a window.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ai_spark {
struct Range
{
    double maxX = 10;
    double minY = 0;
    double maxY = 0;
};
struct Series
{
    QList<QPointF> points;
    bool positive = true;
};
/// The ranges of n values; n = 0 leaves the state as it was.
Range initData(const QList<double>& ys, Range state = {});
/// The lower bound drawn: -5 for an all-zero range, else minY moved a fifth away from zero.
double lowerBound(const Range& r);
/// The line split where it crosses zero (a zero counts as positive).
QList<Series> splitLineData(const QList<QPointF>& points);
} // namespace ai_spark

namespace ai_radar {
/// x = c.x − r·sin(angle), y = c.y − r·cos(angle): angle 0 is straight up, angles grow counter-clockwise.
QPointF toRectangularPoint(QPointF center, double radius, double angleDegrees);
/// min(w, h) / 2 − 2 × the label font size.
double radius(QSizeF size, double labelFontSize);
/// The polygon's vertices: (value − min) / (max − min) × R on axis i; R when min is not below max;
/// the centre for an axis without a value.
QList<QPointF> vertices(QPointF center, double radius, const QList<double>& values, int axes, double min, double max);
} // namespace ai_radar

class SpotGridTradeListItemKline : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY changed)
    Q_PROPERTY(QColor positiveColor MEMBER _positive NOTIFY changed)
    Q_PROPERTY(QColor negativeColor MEMBER _negative NOTIFY changed)
    Q_PROPERTY(QColor dividerColor MEMBER _divider NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)

public:
    explicit SpotGridTradeListItemKline(QQuickItem* parent = nullptr);
    QVariantList points() const { return _points; }
    void setPoints(const QVariantList& points);
    bool isEmpty() const { return _points.isEmpty(); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QVariantList _points;
    ai_spark::Range _range;
    QColor _positive{0x17, 0xC1, 0x86}, _negative{0xFD, 0x57, 0x60}, _divider{0xE5, 0xE5, 0xE5};
};

class RadarChartWidget : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList axes READ axes WRITE setAxes NOTIFY changed)
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY changed)
    Q_PROPERTY(QColor lineColor MEMBER _line NOTIFY changed)
    Q_PROPERTY(QColor labelColor MEMBER _label NOTIFY changed)
    Q_PROPERTY(double labelFontSize MEMBER _fontSize NOTIFY changed)

public:
    explicit RadarChartWidget(QQuickItem* parent = nullptr);
    QStringList axes() const { return _axes; }
    void setAxes(const QStringList& axes);
    QVariantList values() const { return _values; }
    void setValues(const QVariantList& values);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QStringList _axes;
    QVariantList _values;
    QColor _line{0xE5, 0xE5, 0xE5}, _label{0x80, 0x80, 0x80};
    double _fontSize = 12;
};

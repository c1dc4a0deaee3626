#pragma once
// A ring (doughnut) chart: slices proportional to their values, drawn clockwise from startAngle
// (degrees clockwise from three o'clock) with a gap between slices, a hole in the middle and one
// slice drawn thicker. hitTest says which slice lies under a point; the hole, the outside and the
// gaps hit nothing.
#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class RingChart : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Slice values (numbers); non-positive values get no slice.
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY changed)
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY changed)
    /// Slice index drawn thicker by selectedExtra; -1 none.
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY changed)
    Q_PROPERTY(double holeRadius READ holeRadius WRITE setHoleRadius NOTIFY changed)
    Q_PROPERTY(double thickness READ thickness WRITE setThickness NOTIFY changed)
    Q_PROPERTY(double selectedExtra READ selectedExtra WRITE setSelectedExtra NOTIFY changed)
    /// Gap between slices, in length units along the ring's middle line.
    Q_PROPERTY(double gap READ gap WRITE setGap NOTIFY changed)
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY changed)
    /// The part of the ring drawn so far, 0..1 clockwise from startAngle (an entry animation).
    Q_PROPERTY(double sweep READ sweep WRITE setSweep NOTIFY sweepChanged)

public:
    explicit RingChart(QQuickItem* parent = nullptr);

    QVariantList values() const { return _values; }
    void setValues(const QVariantList& v);
    QVariantList colors() const { return _colors; }
    void setColors(const QVariantList& c);
    int selectedIndex() const { return _selected; }
    void setSelectedIndex(int i);
    double holeRadius() const { return _hole; }
    void setHoleRadius(double r);
    double thickness() const { return _thickness; }
    void setThickness(double t);
    double selectedExtra() const { return _extra; }
    void setSelectedExtra(double e);
    double gap() const { return _gap; }
    void setGap(double g);
    double startAngle() const { return _start; }
    void setStartAngle(double a);
    double sweep() const { return _sweep; }
    void setSweep(double s);

    /// The slice index under (x, y) in item coordinates, or -1.
    Q_INVOKABLE int hitTest(double x, double y) const;

    struct Arc
    {
        int index;
        double start, span; // degrees, clockwise from three o'clock
    };
    /// The slices' angles with gaps taken out.
    QList<Arc> arcs() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();
    void sweepChanged();

private:
    QVariantList _values, _colors;
    int _selected = -1;
    double _hole = 30, _thickness = 14, _extra = 4, _gap = 1, _start = 30, _sweep = 1;
};

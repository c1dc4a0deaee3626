#pragma once
// The half-circle gauge of a 0..100 figure (the fear-and-greed index): four coloured quarters and
// a knob that slides along the arc, animated over a second whenever the figure changes.
#include "platform/core/clock.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// Draws the banded arc: the upper half of the circle inscribed in the square (inset, inset) to
/// (w − inset, w − inset), one equal part per colour from the left end clockwise to the right end.
struct ArcPaint
{
    double totalSweep = M_PI;
    double strokeWidth = 5;
    QList<QColor> colors;
    double inset = 16;
    Qt::PenCapStyle strokeCap = Qt::SquareCap;

    /// The gauge's four bands: red, orange, green, blue.
    static QList<QColor> gaugeColors();
    void paint(QPainter& painter, const QSizeF& size) const;
};

class ArcProgressBar : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double shownValue READ shownValue NOTIFY shownValueChanged)
    Q_PROPERTY(double gaugeWidth READ gaugeWidth NOTIFY gaugeWidthChanged)
    Q_PROPERTY(QColor thumbColor READ thumbColor WRITE setThumbColor NOTIFY thumbColorChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY shownValueChanged)

public:
    static constexpr double thumbSize = 10;
    static constexpr double inset = 16;
    static constexpr double strokeWidth = 5;
    static constexpr qint64 durationMs = 1000;
    static constexpr qint64 frameMs = 16;

    explicit ArcProgressBar(QQuickItem* parent = nullptr);

    double value() const { return _value; }
    void setValue(double value);
    double shownValue() const { return _shownValue; }
    double gaugeWidth() const { return _gaugeWidth; }
    QColor thumbColor() const { return _thumbColor; }
    void setThumbColor(const QColor& color);
    bool animating() const { return _ticker.isActive(); }

    /// The knob's centre for a figure (not a number counts as 0, limited to 0..100) on a gauge
    /// gaugeWidth wide.
    static QPointF thumbCenter(double gaugeWidth, double value);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void valueChanged();
    void shownValueChanged();
    void gaugeWidthChanged();
    void thumbColorChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void startAnimation(double from, double to);
    void step();
    void updateGaugeWidth();

    double _value = 0;
    bool _valueSet = false;
    double _shownValue = 0;
    double _gaugeWidth = 300;
    QColor _thumbColor = Qt::black;
    double _from = 0;
    double _to = 0;
    qint64 _startedMs = 0;
    Timer _ticker;
};

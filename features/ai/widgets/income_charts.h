#pragma once
// The income analysis charts, painted: an area line over day points with a right value axis and a
// touch read-out, and stacked daily columns. Both report a touch with the index of the day under
// the finger; the stacked chart reports once per series, as its owner throttles what it opens.
#include <QColor>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace income_chart {
/// The index of the slot under x of n equal slots across width; -1 outside or without slots.
int slotAt(double x, double width, int n);
/// The index of the point nearest to x of n points spread from 0 to width; -1 without points.
int nearestPoint(double x, double width, int n);
/// The stacked columns' value range: from min(0, lowest negative sum) to the highest positive sum,
/// widened by a tenth; 0 to 1 without data.
QPair<double, double> stackedRange(const QVariantList& series);
} // namespace income_chart

class IncomeAreaChart : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// [[x, y], …] in list order; x (milliseconds) places a point across, so the list may run either way.
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY changed)
    Q_PROPERTY(double minY MEMBER _minY NOTIFY changed)
    Q_PROPERTY(double maxY MEMBER _maxY NOTIFY changed)
    Q_PROPERTY(QColor lineColor MEMBER _line NOTIFY changed)
    Q_PROPERTY(QColor fillBottomColor MEMBER _fillBottom NOTIFY changed)
    Q_PROPERTY(QColor gridColor MEMBER _grid NOTIFY changed)
    /// The touched point (-1 none), drawn with a dashed line and a marker.
    Q_PROPERTY(int trackIndex READ trackIndex WRITE setTrackIndex NOTIFY changed)

public:
    explicit IncomeAreaChart(QQuickItem* parent = nullptr);
    QVariantList points() const { return _points; }
    void setPoints(const QVariantList& p);
    int trackIndex() const { return _track; }
    void setTrackIndex(int i);
    /// The point nearest to x across, by where its day falls.
    Q_INVOKABLE int indexAt(double x) const;
    Q_INVOKABLE double xOf(int index) const;
    Q_INVOKABLE double yOf(int index) const;
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QVariantList _points;
    // The first and last day of the points, whatever their order in the list.
    double _minX = 0, _maxX = 0;
    double _minY = 0, _maxY = 1;
    QColor _line{0x00, 0xAD, 0xCB}, _fillBottom{0x1E, 0x1E, 0x22}, _grid{0x80, 0x80, 0x80, 0x30};
    int _track = -1;
};

class IncomeStackedChart : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// [{name, color, values[]}], bottom segment first.
    Q_PROPERTY(QVariantList series READ series WRITE setSeries NOTIFY seriesChanged)
    Q_PROPERTY(QColor gridColor MEMBER _grid NOTIFY changed)
    Q_PROPERTY(QColor trackColor MEMBER _trackColor NOTIFY changed)
    Q_PROPERTY(int trackIndex READ trackIndex WRITE setTrackIndex NOTIFY changed)
    Q_PROPERTY(int days READ days NOTIFY changed)
    /// The value axis labels, top to bottom (raw numbers; the page formats them).
    Q_PROPERTY(QVariantList axisValues READ axisValues NOTIFY changed)
    /// How far the columns have grown from the zero line, 0..1 (the entry animation).
    Q_PROPERTY(double growth READ growth WRITE setGrowth NOTIFY growthChanged)

public:
    explicit IncomeStackedChart(QQuickItem* parent = nullptr);
    QVariantList series() const { return _series; }
    void setSeries(const QVariantList& s);
    int trackIndex() const { return _track; }
    void setTrackIndex(int i);
    int days() const;
    QVariantList axisValues() const;
    double growth() const { return _growth; }
    void setGrowth(double g);
    /// A touch at x: marks the day and reports it once per series; nothing outside the days.
    Q_INVOKABLE void touch(double x);
    Q_INVOKABLE void release() { setTrackIndex(-1); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();
    void seriesChanged();
    void growthChanged();
    void touched(int index);

private:
    QVariantList _series;
    QColor _grid{0x80, 0x80, 0x80, 0x30}, _trackColor{0x80, 0x80, 0x80};
    int _track = -1;
    double _growth = 1;
};

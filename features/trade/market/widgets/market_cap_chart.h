#pragma once
// The market data tab's charts: one area series (total market cap, trade volume) or stacked areas
// (market cap per coin), a value axis on the right written in compact amounts, and a trackball:
// a tap selects the nearest time, draws a dashed line there and gives the tooltip text.
#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class MarketCapChart : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// [{name, color, points: [QPointF(x ms, y)]}], bottom series first when stacked.
    Q_PROPERTY(QVariantList series READ series WRITE setSeries NOTIFY seriesChanged)
    Q_PROPERTY(bool stacked READ stacked WRITE setStacked NOTIFY seriesChanged)
    Q_PROPERTY(QColor lineColor MEMBER _lineColor NOTIFY styleChanged)
    Q_PROPERTY(QColor fillTopColor MEMBER _fillTop NOTIFY styleChanged)
    Q_PROPERTY(QColor fillBottomColor MEMBER _fillBottom NOTIFY styleChanged)
    Q_PROPERTY(QColor labelColor MEMBER _labelColor NOTIFY styleChanged)
    Q_PROPERTY(QColor trackballColor MEMBER _trackballColor NOTIFY styleChanged)
    Q_PROPERTY(QFont labelFont MEMBER _labelFont NOTIFY styleChanged)
    /// Width of the plot, left of the value labels (the time labels span it).
    Q_PROPERTY(double plotWidth READ plotWidth NOTIFY layoutChanged)
    Q_PROPERTY(QStringList axisLabels READ axisLabels NOTIFY seriesChanged)
    Q_PROPERTY(int trackballIndex READ trackballIndex NOTIFY trackballChanged)
    Q_PROPERTY(double trackballX READ trackballX NOTIFY trackballChanged)
    Q_PROPERTY(QString tooltipText READ tooltipText NOTIFY trackballChanged)

public:
    static constexpr double labelGap = 8;
    static constexpr int intervals = 5;

    struct Series
    {
        QString name;
        QColor color;
        QList<QPointF> points;
    };
    struct Range
    {
        double min = 0;
        double max = 0;
        double interval = 0;
    };

    explicit MarketCapChart(QQuickItem* parent = nullptr);

    QVariantList series() const { return _seriesVariant; }
    void setSeries(const QVariantList& series);
    bool stacked() const { return _stacked; }
    void setStacked(bool stacked);
    const QList<Series>& seriesData() const { return _series; }

    double plotWidth() const;
    QStringList axisLabels() const;
    int trackballIndex() const { return _trackball; }
    double trackballX() const;
    QString tooltipText() const;
    Range range() const { return _range; }

    /// Shows the trackball at the point nearest to x (item coordinates).
    Q_INVOKABLE void touch(double x);

    /// One series: exactly its lowest to highest figure in five intervals (a flat series gets a
    /// little room around its figure). Stacked: from 0 to a round figure above the highest sum.
    static Range singleRange(const QList<QPointF>& points);
    static Range stackedRange(const QList<Series>& series);
    /// The index of the point whose time is nearest to xValue; -1 without points.
    static int nearestIndex(const QList<QPointF>& points, double xValue);
    static QList<Series> parseSeries(const QVariantList& series);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void seriesChanged();
    void styleChanged();
    void layoutChanged();
    void trackballChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void recompute();
    const QList<QPointF>& basePoints() const;
    double labelAreaWidth() const;
    QPointF toPlot(double x, double y, const QRectF& plot) const;

    QVariantList _seriesVariant;
    QList<Series> _series;
    bool _stacked = false;
    Range _range;
    double _xMin = 0;
    double _xMax = 0;
    int _trackball = -1;
    QColor _lineColor = QColor(0x00, 0xAD, 0xCB);
    QColor _fillTop = QColor(0x00, 0xAD, 0xCB, 64);
    QColor _fillBottom = QColor(0, 0, 0, 0);
    QColor _labelColor = Qt::gray;
    QColor _trackballColor = Qt::gray;
    QFont _labelFont;
};

#pragma once
// The total team contribution over the period as a line with a fading area below it, value levels
// as grid lines, the first and last dates underneath, and a dot with the date and value at the
// touched point (the nearest within 10 along x).
#include "features/my_team/widget/team_chart_motion.h"
#include "features/my_team/widget/team_charts.h"

#include <QColor>
#include <QQuickPaintedItem>

class LineChartWithInteraction : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(team_charts::LineChart chart READ chart WRITE setChart NOTIFY chartChanged)
    Q_PROPERTY(int touchedIndex READ touchedIndex NOTIFY touchedIndexChanged)
    Q_PROPERTY(QColor tooltipColor MEMBER _tooltip NOTIFY tooltipColorChanged)
    Q_PROPERTY(QColor borderColor MEMBER _border NOTIFY borderColorChanged)
    /// The vertical grid lines, drawn in the page's own colour.
    Q_PROPERTY(QColor verticalGridColor MEMBER _vertical NOTIFY verticalGridColorChanged)

public:
    static constexpr double kTop = 8, kRight = 15, kBottomBand = 30, kTouchDistance = 10;

    explicit LineChartWithInteraction(QQuickItem* parent = nullptr);

    /// A new line drops the touched point; the same line again changes nothing.
    void setChart(const team_charts::LineChart& chart);
    const team_charts::LineChart& chart() const { return _chart; }
    int touchedIndex() const { return _touched; }

    QPointF toItem(const QPointF& value) const;
    /// The left band of value labels.
    double labelBand() const { return _band; }
    /// The point nearest to x within 10 along x; -1 none.
    Q_INVOKABLE int pointAt(double x) const;
    Q_INVOKABLE void touch(double x);
    Q_INVOKABLE void release();
    /// The tooltip's text of point i: its date, a line break and its value in USDQ.
    QString tooltipText(int i) const;
    /// Point i as drawn now: its value moves from the last line's while a change moves.
    QPointF shownPoint(int i) const;
    const TeamChartMotion& motion() const { return _motion; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void chartChanged();
    void touchedIndexChanged();
    void tooltipColorChanged();
    void borderColorChanged();
    void verticalGridColorChanged();

private:
    team_charts::LineChart _chart;
    int _touched = -1;
    double _band = 30;
    QList<double> _from; ///< values before the change, by point
    TeamChartMotion _motion;
    QColor _tooltip = QColor::fromRgba(0xFFF2F3F4), _border = QColor::fromRgba(0xFFEAEBEC), _vertical = Qt::white;
};

#pragma once
// The daily team contribution as bars, 100 wide per day inside a sideways scroll. The item stays
// in the scroll's viewport and paints only the bars, labels and grid of the stretch in view, so a
// year of bars costs a frame about what a few weeks do.
#include "features/my_team/widget/team_chart_motion.h"
#include "features/my_team/widget/team_charts.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantList>

class BarChartWidget : public QQuickPaintedItem
{
    Q_OBJECT
    /// [{date, amount}] in list order.
    Q_PROPERTY(QVariantList daily READ daily WRITE setDaily NOTIFY dataChanged)
    /// The whole chart's width (entries × 100); the scroll's content width.
    Q_PROPERTY(double chartWidth READ chartWidth NOTIFY dataChanged)
    /// Where the viewport starts in the whole chart.
    Q_PROPERTY(double contentX READ contentX WRITE setContentX NOTIFY viewChanged)
    Q_PROPERTY(int touchedIndex READ touchedIndex NOTIFY viewChanged)
    Q_PROPERTY(QColor tooltipColor MEMBER _tooltip NOTIFY viewChanged)
    Q_PROPERTY(QColor borderColor MEMBER _border NOTIFY viewChanged)

public:
    static constexpr double kTop = 20, kRight = 15, kBottomBand = 20, kBarWidth = 20;

    explicit BarChartWidget(QQuickItem* parent = nullptr);

    QVariantList daily() const { return _daily; }
    void setDaily(const QVariantList& daily);
    void setTrend(const QList<MyTeamBarChart2DataDailyProfitTrend>& trend);
    const team_charts::BarChart& chart() const { return _chart; }
    double chartWidth() const { return _chart.width; }
    double contentX() const { return _contentX; }
    void setContentX(double x);
    int touchedIndex() const { return _touched; }

    /// The centre of bar i in whole-chart coordinates.
    double barCentre(int i) const;
    /// The y of a value in the item.
    double yOf(double value) const;
    /// The bar under (x, y) of the viewport, the touch area widened by 4 on every side; -1 none.
    Q_INVOKABLE int barAt(double x, double y) const;
    Q_INVOKABLE void touch(double x, double y);
    Q_INVOKABLE void release();
    /// The bars the viewport meets, [first, last).
    std::pair<int, int> barsInView() const;
    /// Bars drawn by the last paint.
    int paintedBars() const { return _painted; }
    /// Bar i's height as drawn now: on its way from the last figures while a change moves.
    double shownHeight(int i) const;
    const TeamChartMotion& motion() const { return _motion; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void dataChanged();
    void viewChanged();

private:
    QVariantList _daily;
    team_charts::BarChart _chart;
    double _contentX = 0;
    int _touched = -1;
    int _painted = 0;
    double _band = 30;
    QList<double> _from; ///< heights before the change, by bar
    TeamChartMotion _motion;
    QColor _tooltip = QColor::fromRgba(0xFFF2F3F4), _border = QColor::fromRgba(0xFFEAEBEC);
};

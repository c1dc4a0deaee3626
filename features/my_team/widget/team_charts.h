#pragma once
// What the revenue tab's bar and line charts hand to the chart component: bounds, steps, label
// widths, bars, points and label texts, as pure functions of the trends.
#include "features/my_team/models/my_team_records.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace team_charts {

/// The shortest decimal form of a double, always with a fraction or exponent ("1100.0", "0.1").
QString doubleText(double value);

struct Bar
{
    qint64 x = 0;
    double height = 0;
};
struct BarChart
{
    double upper = 4;
    double lower = 4;
    double step = 1;
    double labelWidth = 30;
    double width = 0;
    double height = 320;
    QList<Bar> bars;
    /// The left label at value: one decimal at the four levels, empty elsewhere.
    QString leftLabel(double value) const;
    /// The label spacing given to the chart component (the step, or 1 when it is 0).
    double labelInterval() const { return step == 0 ? 1 : step; }
};
BarChart barChart(const QList<MyTeamBarChart2DataDailyProfitTrend>& daily);

/// The line handed from the revenue tab to its painted chart.
struct LineChart
{
    Q_GADGET
    QML_VALUE_TYPE(teamLineChart)
    Q_PROPERTY(QList<QPointF> points MEMBER points)
    Q_PROPERTY(double minX MEMBER minX)
    Q_PROPERTY(double maxX MEMBER maxX)
    Q_PROPERTY(double lower MEMBER lower)
    Q_PROPERTY(double upper MEMBER upper)
    Q_PROPERTY(double step MEMBER step)
    Q_PROPERTY(QList<double> levels MEMBER levels)
    Q_PROPERTY(double labelWidth MEMBER labelWidth)
    Q_PROPERTY(double xInterval MEMBER xInterval)

public:
    QList<QPointF> points{QPointF(0, 0)};
    double minX = 0, maxX = 4;
    double lower = 0, upper = 1;
    double step = 1;
    QList<double> levels;
    double labelWidth = 30;
    double xInterval = 20;
    /// The bottom label at x: the first or last date as "MM/dd", empty elsewhere.
    QString bottomLabel(double x) const;
    /// The left label at value: cut to an integer.
    static QString leftLabel(double value);
    bool isLevel(double value) const { return levels.contains(value); }
    bool operator==(const LineChart&) const = default;
};
/// The chart for a record; `previous` keeps what an empty trend leaves unchanged, and the label
/// width follows the bound only when the data is replaced (not at the first build).
LineChart lineChart(const std::optional<MyTeamLineChart2Data>& record, const LineChart& previous, bool replacing);
/// Spacing of the bottom labels: one day up to 5 entries, two up to 10, else seven.
qint64 calculateXInterval(qsizetype entries);

} // namespace team_charts

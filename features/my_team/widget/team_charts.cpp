/*
 * Turns profit trends into the figures the charts draw, keeping no state between calls. A bar
 * chart is built from defaults each time, while a line chart starts as a copy of the previous one
 * and overwrites what a non-empty trend supplies. Both take the label width from the length of
 * doubleText(upper), so a change to that text also changes the layout.
 */
#include "features/my_team/widget/team_charts.h"

#include "common/utils/my_utils.h"
#include "platform/core/double_text.h"

#include <algorithm>
#include <cmath>

namespace team_charts {

QString doubleText(double value)
{
    QString t = double_text::shortestG(value);
    if (t.contains(QLatin1Char('e'))) {
        // Plain digits up to 1e21, as the values of these charts are.
        if (std::abs(value) < 1e21 && std::abs(value) >= 1) {
            t = QString::number(value, 'f', 0);
        } else {
            // Values below 1 or from 1e21 up keep their exponent and get no ".0".
            return t;
        }
    }
    if (!t.contains(QLatin1Char('.')))
        t += QStringLiteral(".0");
    return t;
}

QString BarChart::leftLabel(double value) const
{
    // The comparison is exact, so a caller must compute its levels with these same expressions;
    // adding the step repeatedly can miss one by a rounding error.
    if (value == lower || value == lower + step || value == lower + 2 * step || value == upper)
        return QString::number(value, 'f', 1);
    return QString();
}

BarChart barChart(const QList<MyTeamBarChart2DataDailyProfitTrend>& daily)
{
    BarChart c;
    if (daily.isEmpty())
        return c;
    // The infinities give way to the first amount. A missing amount counts as 0 and can become
    // either bound.
    double hi = -std::numeric_limits<double>::infinity(), lo = std::numeric_limits<double>::infinity();
    for (const auto& d : daily) {
        hi = std::max(hi, d.amount.value_or(0));
        lo = std::min(lo, d.amount.value_or(0));
    }
    c.upper = hi * 1.1;
    c.lower = lo * 0.9;
    c.step = (c.upper - c.lower) / 3;
    // For example "1100.0" has six characters and gives 40; lineChart() has its own table and
    // gives 50.
    switch (doubleText(c.upper).size()) {
    case 8: c.labelWidth = 60; break;
    case 7: c.labelWidth = 50; break;
    case 6: c.labelWidth = 40; break;
    default: c.labelWidth = 30; break;
    }
    c.bars.reserve(daily.size());
    for (const auto& d : daily)
        c.bars.append({d.date.value_or(0), QString::number(d.amount.value_or(0), 'f', 4).toDouble()});
    c.width = double(daily.size()) * 100;
    return c;
}

QString LineChart::bottomLabel(double x) const
{
    if (points.isEmpty())
        return QString();
    // Millisecond dates are whole numbers a double holds exactly, so equality is reliable here.
    if (x == minX || x == maxX)
        return MyUtils::timestampToMonthDay(qint64(x));
    return QString();
}

QString LineChart::leftLabel(double value)
{
    return QString::number(qint64(std::trunc(value)));
}

qint64 calculateXInterval(qsizetype entries)
{
    if (entries <= 5)
        return 86'400'000;
    if (entries <= 10)
        return 172'800'000;
    return 604'800'000;
}

LineChart lineChart(const std::optional<MyTeamLineChart2Data>& record, const LineChart& previous, bool replacing)
{
    LineChart c = previous;
    const QList<MyTeamLineChart2DataTotalProfitTrend> trend =
        record && record->totalProfitTrend ? *record->totalProfitTrend : QList<MyTeamLineChart2DataTotalProfitTrend>();
    if (trend.isEmpty()) {
        // Points, bounds and levels stay those of the previous chart, so the caller must judge
        // from the trend, not from the result, whether there is data.
        c.xInterval = 20;
        return c;
    }
    c.points = ChartDataProcessor::processTransactions(trend);
    qint64 hi = std::numeric_limits<qint64>::min(), lo = std::numeric_limits<qint64>::max();
    for (const auto& t : trend) {
        hi = std::max(hi, t.amount.value_or(0));
        lo = std::min(lo, t.amount.value_or(0));
    }
    c.upper = double(hi) * 1.1;
    c.lower = double(lo) * 0.9;
    // The ends are taken by position, so the trend must arrive in date order.
    c.minX = double(trend.first().date.value_or(0));
    c.maxX = double(trend.last().date.value_or(0));
    c.step = (c.upper - c.lower) / 3;
    // isLevel() looks for exact values, so labels must be placed at these very numbers.
    c.levels = {c.lower, c.lower + c.step, c.lower + 2 * c.step, c.upper};
    if (replacing) {
        switch (doubleText(c.upper).size()) {
        case 8: c.labelWidth = 70; break;
        case 7: c.labelWidth = 60; break;
        case 6: c.labelWidth = 50; break;
        case 5: c.labelWidth = 40; break;
        // Any other length keeps the previous width, where barChart() falls back to 30.
        default: break;
        }
    }
    c.xInterval = double(calculateXInterval(trend.size()));
    return c;
}

} // namespace team_charts

/*
 * Paints the two income charts and holds the arithmetic that maps touches and values to positions.
 * In both items a setter stores the new state and signals it, which schedules a repaint, and
 * paint() then works everything out again from the stored lists. The marked day is an index into
 * those lists, with -1 for none, and is dropped when new data no longer reaches it. The stacked
 * chart takes its vertical scale from one shared function, so the axis values and the columns
 * agree.
 */
#include "features/ai/widgets/income_charts.h"

#include "platform/core/property_update.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace income_chart {

// With 30 slots across 300 pixels, x = 10 is already slot 1 and x = 299 is slot 29. The clamp
// catches an x just below width whose quotient rounds up to n.
int slotAt(double x, double width, int n)
{
    if (n <= 0 || width <= 0 || x < 0 || x >= width)
        return -1;
    return std::clamp(int(x / (width / n)), 0, n - 1);
}

// Points sit on both edges, so n points leave n - 1 gaps: with 4 points across 300 pixels they are
// 100 apart, and x = 140 gives 1 while x = 160 gives 2. Unlike slotAt, an x beyond the edges goes
// to the nearest end point.
int nearestPoint(double x, double width, int n)
{
    if (n <= 0)
        return -1;
    if (n == 1 || width <= 0)
        return 0;
    return std::clamp(int(std::lround(x / width * (n - 1))), 0, n - 1);
}

// Positive and negative values of a day are summed apart, as they stack in opposite directions. A
// day of 3, -1 and 5 reaches 8 and -1; the pad is 0.9, so the range is -1.9 to 8.9. A series
// shorter than the longest one adds zero for its absent days.
QPair<double, double> stackedRange(const QVariantList& series)
{
    int days = 0;
    for (const QVariant& s : series)
        days = std::max(days, int(s.toMap().value("values").toList().size()));
    double lo = 0, hi = 0;
    for (int d = 0; d < days; ++d) {
        double pos = 0, neg = 0;
        for (const QVariant& s : series) {
            const double v = s.toMap().value("values").toList().value(d).toDouble();
            (v >= 0 ? pos : neg) += v;
        }
        hi = std::max(hi, pos);
        lo = std::min(lo, neg);
    }
    // Keeps the range from being empty, as paint() divides by its height.
    if (hi == lo)
        return {0, 1};
    const double pad = (hi - lo) / 10;
    // The lower end stays at zero when nothing is negative, so the columns stand on the bottom
    // edge.
    return {lo < 0 ? lo - pad : 0, hi + pad};
}

} // namespace income_chart

namespace {
void gridLines(QPainter* p, double w, double h, const QColor& c, int n = 5)
{
    p->setPen(QPen(c, 0.5));
    // Five parts need six lines, the top and bottom edges included; this matches the six entries
    // of IncomeStackedChart::axisValues().
    for (int i = 0; i <= n; ++i) {
        const double y = h * i / n;
        p->drawLine(QPointF(0, y), QPointF(w, y));
    }
}
void dashedLine(QPainter* p, double x, double h, const QColor& c)
{
    QPen pen(c, 1);
    pen.setDashPattern({3, 3});
    p->setPen(pen);
    p->drawLine(QPointF(x, 0), QPointF(x, h));
}
} // namespace

IncomeAreaChart::IncomeAreaChart(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The properties declared with MEMBER have no setter here, so their notify signal is what gets
    // a new colour or value bound painted.
    connect(this, &IncomeAreaChart::changed, this, [this] { update(); });
}

void IncomeAreaChart::setPoints(const QVariantList& p)
{
    _points = p;
    _minX = _maxX = 0;
    for (qsizetype i = 0; i < _points.size(); ++i) {
        // Cut to whole milliseconds, in the same way as in xOf(), so that the outermost points
        // fall exactly on the edges.
        const double x = double(qint64(_points.at(i).toList().value(0).toDouble()));
        _minX = i == 0 ? x : std::min(_minX, x);
        _maxX = i == 0 ? x : std::max(_maxX, x);
    }
    if (_track >= _points.size())
        _track = -1;
    Q_EMIT changed();
}

void IncomeAreaChart::setTrackIndex(int i)
{
    if (i < -1 || i >= _points.size())
        i = -1;
    updateProperty(this, _track, i, &IncomeAreaChart::changed);
}

double IncomeAreaChart::xOf(int index) const
{
    const double span = _maxX - _minX;
    // A single point, or points that all share one x, go to the middle; this also avoids dividing
    // by a zero span.
    if (_points.size() <= 1 || span <= 0)
        return width() / 2;
    const double x = double(qint64(_points.value(index).toList().value(0).toDouble()));
    return width() * (x - _minX) / span;
}

// Scans all points because they may run in either direction and be unevenly spaced. On equal
// distance the one earlier in the list wins; an empty list gives -1.
int IncomeAreaChart::indexAt(double x) const
{
    int best = -1;
    double distance = 0;
    for (int i = 0; i < int(_points.size()); ++i) {
        const double d = std::abs(xOf(i) - x);
        if (best < 0 || d < distance) {
            best = i;
            distance = d;
        }
    }
    return best;
}

double IncomeAreaChart::yOf(int index) const
{
    const double y = _points.value(index).toList().value(1).toDouble();
    const double span = _maxY - _minY;
    // Screen y grows downwards, hence the 1 minus: with bounds 0 and 10 and a height of 200, a
    // value of 2.5 lies at 150. Values beyond the bounds are not clamped and fall outside the
    // item.
    return span <= 0 ? height() / 2 : height() * (1 - (y - _minY) / span);
}

void IncomeAreaChart::paint(QPainter* p)
{
    const double w = width(), h = height();
    gridLines(p, w, h, _grid);
    const int n = int(_points.size());
    if (n == 0)
        return;
    QPainterPath line;
    for (int i = 0; i < n; ++i) {
        const QPointF pt(xOf(i), yOf(i));
        i == 0 ? line.moveTo(pt) : line.lineTo(pt);
    }
    // The fill reuses the line and drops from its last point to the bottom edge, then back below
    // the first. It is painted before the line so that the stroke stays on top.
    QPainterPath area = line;
    area.lineTo(xOf(n - 1), h);
    area.lineTo(xOf(0), h);
    area.closeSubpath();
    QLinearGradient g(0, 0, 0, h);
    QColor top = _line, bottom = _fillBottom;
    top.setAlphaF(0.25);
    bottom.setAlphaF(0.25);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p->fillPath(area, g);
    p->setPen(QPen(_line, 1));
    p->drawPath(line);
    if (_track >= 0) {
        dashedLine(p, xOf(_track), h, _line);
        p->setBrush(_line);
        p->drawEllipse(QPointF(xOf(_track), yOf(_track)), 3, 3);
    }
}

IncomeStackedChart::IncomeStackedChart(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &IncomeStackedChart::changed, this, [this] { update(); });
}

void IncomeStackedChart::setSeries(const QVariantList& s)
{
    // An equal list stops here, so assigning the same data again causes neither signals nor a
    // repaint.
    if (s == _series)
        return;
    _series = s;
    // days() reads _series, so this test has to come after the assignment.
    if (_track >= days())
        _track = -1;
    // Two signals are needed: the series property notifies through the first, while days,
    // axisValues and the repaint depend on the second.
    Q_EMIT seriesChanged();
    Q_EMIT changed();
}

void IncomeStackedChart::setTrackIndex(int i)
{
    if (i < -1 || i >= days())
        i = -1;
    updateProperty(this, _track, i, &IncomeStackedChart::changed);
}

void IncomeStackedChart::setGrowth(double g)
{
    g = std::clamp(g, 0.0, 1.0);
    if (!updateProperty(this, _growth, g, &IncomeStackedChart::growthChanged))
        return;
    // growthChanged is not connected to the repaint as changed is, so it is requested here.
    update();
}

int IncomeStackedChart::days() const
{
    int n = 0;
    for (const QVariant& s : _series)
        n = std::max(n, int(s.toMap().value("values").toList().size()));
    return n;
}

QVariantList IncomeStackedChart::axisValues() const
{
    const auto [lo, hi] = income_chart::stackedRange(_series);
    QVariantList out;
    // Counts down so that the highest value comes first: a range of -1.9 to 8.9 gives 8.9, 6.74
    // and so on in steps of 2.16.
    for (int i = 5; i >= 0; --i)
        out.append(lo + (hi - lo) * i / 5);
    return out;
}

void IncomeStackedChart::touch(double x)
{
    const int index = income_chart::slotAt(x, width(), days());
    // A touch outside the columns leaves the present mark as it is; only release() or a setter
    // clears it.
    if (index < 0)
        return;
    setTrackIndex(index);
    for (qsizetype s = 0; s < _series.size(); ++s)
        Q_EMIT touched(index);
}

void IncomeStackedChart::paint(QPainter* p)
{
    const double w = width(), h = height();
    gridLines(p, w, h, _grid);
    const int n = days();
    if (n == 0)
        return;
    const auto [lo, hi] = income_chart::stackedRange(_series);
    const auto yOf = [&](double v) { return h * (1 - (v - lo) / (hi - lo)); };
    // The column takes 0.7 of its slot and the rest is split evenly: a slot of 10 has a column of
    // 7 with 1.5 free on each side.
    const double slot = w / n, bar = slot * 0.7;
    p->setPen(Qt::NoPen);
    for (int d = 0; d < n; ++d) {
        double pos = 0, neg = 0;
        const double x = slot * d + (slot - bar) / 2;
        for (const QVariant& sv : _series) {
            const QVariantMap s = sv.toMap();
            const double v = s.value("values").toList().value(d).toDouble();
            // Zero has no height to draw, and a NaN or infinity added to the running sum would
            // displace every later segment of that day.
            if (v == 0 || !std::isfinite(v))
                continue;
            double& base = v > 0 ? pos : neg;
            // Growth scales the values, not the range, so the columns rise from the zero line
            // while the axis stands still. At 0.5, segments of 3 and 5 cover 0 to 1.5 and 1.5 to
            // 4. Both ends are needed before v is added to base.
            const double y0 = yOf(base * _growth), y1 = yOf((base + v) * _growth);
            base += v;
            p->setBrush(QColor(s.value("color").toString()));
            p->drawRect(QRectF(x, std::min(y0, y1), bar, std::abs(y1 - y0)));
        }
    }
    if (_track < 0)
        return;
    // Drawn after all the columns, so that the dashed line and the markers lie over them.
    const double cx = slot * _track + slot / 2;
    dashedLine(p, cx, h, _trackColor);
    // A marker on each of the day's segments, at its outer end, in its series' colour.
    double pos = 0, neg = 0;
    for (const QVariant& sv : _series) {
        const QVariantMap s = sv.toMap();
        const double v = s.value("values").toList().value(_track).toDouble();
        if (v == 0 || !std::isfinite(v))
            continue;
        double& base = v > 0 ? pos : neg;
        // Added before drawing, as the marker belongs at the outer end: segments of 3 and 5 get
        // theirs at 3 and 8 when fully grown.
        base += v;
        p->setPen(QPen(Qt::white, 1));
        p->setBrush(QColor(s.value("color").toString()));
        p->drawEllipse(QPointF(cx, yOf(base * _growth)), 3, 3);
    }
}

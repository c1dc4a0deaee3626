/*
 * Turns lists of time and value points into a painted chart with a value axis and a selectable
 * time. New series or a change of mode pass through recompute(), which derives the value range and
 * the time span, drops a selection that no longer fits and then notifies. Painting, the axis
 * labels and the trackball read that derived state, and toPlot() is the one mapping from data to
 * pixels. The width of the plot depends on the widest axis label, so range and font both affect
 * the layout. The first series supplies the times that a touch selects from, and its index is then
 * applied to the other series.
 */
#include "features/trade/market/widgets/market_cap_chart.h"

#include "common/log/logger.h"
#include "features/trade/market/utils/market_data_format.h"
#include "platform/core/property_update.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Fixed notation keeps large figures free of an exponent before formatAmount() gets the text. Axis
// and tooltip share this, so both write a figure alike.
QString amount(double v)
{
    return market_data_format::formatAmount(QString::number(v, 'f', 2));
}

// Rounds a step up to 1, 2, 2.5, 5 or 10 times a power of ten. For 4.9e11 the magnitude is 1e11
// and the factor 4.9, which gives 5e11.
double niceStep(double raw)
{
    // log10 has no finite result for 0, and stackedRange() divides by the step, so it must come
    // out positive.
    if (raw <= 0 || !std::isfinite(raw))
        return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / magnitude;
    const double nice = f <= 1 ? 1 : f <= 2 ? 2 : f <= 2.5 ? 2.5 : f <= 5 ? 5 : 10;
    return nice * magnitude;
}

} // namespace

MarketCapChart::MarketCapChart(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The label font decides how much width the labels take from the plot, so a style change can
    // move the layout as well as the colours.
    connect(this, &MarketCapChart::styleChanged, this, [this] {
        Q_EMIT layoutChanged();
        update();
    });
}

// Missing keys give an empty name, an invalid colour or no points; the series is still added. An
// entry that can't become a point is dropped, which moves the later points of that series down by
// one index.
QList<MarketCapChart::Series> MarketCapChart::parseSeries(const QVariantList& series)
{
    QList<Series> out;
    for (const QVariant& v : series) {
        const QVariantMap m = v.toMap();
        Series s;
        s.name = m.value(QStringLiteral("name")).toString();
        s.color = m.value(QStringLiteral("color")).value<QColor>();
        for (const QVariant& p : m.value(QStringLiteral("points")).toList()) {
            if (p.canConvert<QPointF>())
                s.points.append(p.toPointF());
        }
        out.append(s);
    }
    return out;
}

void MarketCapChart::setSeries(const QVariantList& series)
{
    // The list is kept as given for the getter, while drawing uses the parsed form. There is no
    // comparison with the old list, so each assignment recomputes and notifies.
    _seriesVariant = series;
    _series = parseSeries(series);
    recompute();
}

void MarketCapChart::setStacked(bool stacked)
{
    if (stacked == _stacked)
        return;
    _stacked = stacked;
    recompute();
}

const QList<QPointF>& MarketCapChart::basePoints() const
{
    // Static, because the function returns a reference and needs a list that outlives the call
    // when there is no series.
    static const QList<QPointF> none;
    return _series.isEmpty() ? none : _series.first().points;
}

void MarketCapChart::recompute()
{
    _range = _stacked ? stackedRange(_series) : singleRange(basePoints());
    _xMin = _xMax = 0;
    for (const Series& s : _series) {
        for (const QPointF& p : s.points) {
            if (_xMin == 0 && _xMax == 0) {
                _xMin = _xMax = p.x();
            } else {
                _xMin = std::min(_xMin, p.x());
                _xMax = std::max(_xMax, p.x());
            }
        }
    }
    if (!_stacked && !basePoints().isEmpty())
        logger.d(QStringLiteral("当前Y轴范围：") + QString::number(_range.min, 'f', 2) + QStringLiteral(" - ")
                 + QString::number(_range.max, 'f', 2));
    if (_stacked)
        for (const Series& s : _series)
            for (const QPointF& p : s.points)
                logger.d(QStringLiteral("points:") + QString::number(qint64(p.x())) + QLatin1Char(',') + QString::number(p.y(), 'f', 2));
    // The selection is kept by index, not by time: after new data it marks whatever point now has
    // that index, and it is cleared once the first series is too short.
    if (_trackball >= basePoints().size())
        _trackball = -1;
    // Signals go out after the range, span and selection are updated, so a handler that reads back
    // sees one consistent state. trackballChanged is sent even for an unchanged index, since its x
    // and text depend on the data.
    Q_EMIT seriesChanged();
    Q_EMIT layoutChanged();
    Q_EMIT trackballChanged();
    update();
}

MarketCapChart::Range MarketCapChart::singleRange(const QList<QPointF>& points)
{
    // An interval of 0 is the sign for "no axis": axisLabels() then returns nothing.
    if (points.isEmpty())
        return {0, 0, 0};
    double lo = points.first().y(), hi = lo;
    for (const QPointF& p : points) {
        lo = std::min(lo, p.y());
        hi = std::max(hi, p.y());
    }
    if (hi == lo) {
        // A flat series at 5 gets 5 % on each side, 4.75 to 5.25 with an interval of 0.1; at 0,
        // where 5 % would be nothing, it gets −1 to 1.
        const double pad = lo == 0 ? 1 : std::abs(lo) * 0.05;
        lo -= pad;
        hi += pad;
    }
    return {lo, hi, (hi - lo) / intervals};
}

MarketCapChart::Range MarketCapChart::stackedRange(const QList<Series>& series)
{
    double top = 0;
    int n = series.isEmpty() ? 0 : int(series.first().points.size());
    // Points are added up by index, not by time, so only the indices that all series have can
    // count. One empty series brings this to 0. paint() limits its areas in the same way.
    for (const Series& s : series)
        n = std::min(n, int(s.points.size()));
    for (int i = 0; i < n; ++i) {
        double sum = 0;
        for (const Series& s : series)
            sum += std::max(0.0, s.points[i].y());
        top = std::max(top, sum);
    }
    const double step = niceStep(top / intervals);
    // A top of 2.45e12 gives a step of 5e11 and a maximum of 2.5e12. Rounding the step up can
    // leave fewer than five intervals: 5.5 gives a step of 2 and a maximum of 6. Without positive
    // sums the axis runs from 0 to 1.
    return {0, step * std::ceil(top / step <= 0 ? 1 : top / step), step};
}

// Scans the whole list, so the points need no order; of two equally near points the one with the
// lower index wins.
int MarketCapChart::nearestIndex(const QList<QPointF>& points, double xValue)
{
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < points.size(); ++i) {
        const double d = std::abs(points[i].x() - xValue);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

QStringList MarketCapChart::axisLabels() const
{
    QStringList out;
    if (_range.interval <= 0)
        return out;
    // Rounded, not truncated: a quotient of 4.9999 from floating-point division would otherwise
    // lose the top label.
    const int steps = int(std::lround((_range.max - _range.min) / _range.interval));
    for (int i = 0; i <= steps; ++i)
        out.append(amount(_range.min + _range.interval * i));
    return out;
}

double MarketCapChart::labelAreaWidth() const
{
    const QFontMetricsF metrics(_labelFont);
    double widest = 0;
    for (const QString& label : axisLabels())
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest;
}

double MarketCapChart::plotWidth() const
{
    return std::max(0.0, width() - labelAreaWidth() - labelGap);
}

QPointF MarketCapChart::toPlot(double x, double y, const QRectF& plot) const
{
    const double xSpan = _xMax - _xMin;
    const double ySpan = _range.max - _range.min;
    // With a single time there is no span to divide by, and the point goes to the middle of the
    // plot.
    const double px = plot.left() + (xSpan > 0 ? (x - _xMin) / xSpan * plot.width() : plot.width() / 2);
    const double py = plot.bottom() - (ySpan > 0 ? (y - _range.min) / ySpan * plot.height() : 0);
    return {px, py};
}

double MarketCapChart::trackballX() const
{
    if (_trackball < 0 || _trackball >= basePoints().size())
        return -1;
    const QFontMetricsF metrics(_labelFont);
    // Must match the rectangle in paint(), or the reported x drifts away from the drawn line.
    const QRectF plot(0, metrics.height() / 2, plotWidth(), height() - metrics.height());
    return toPlot(basePoints()[_trackball].x(), 0, plot).x();
}

QString MarketCapChart::tooltipText() const
{
    if (_trackball < 0 || _trackball >= basePoints().size())
        return {};
    if (!_stacked) {
        const QPointF p = basePoints()[_trackball];
        return market_data_format::timeText(qint64(p.x())) + QStringLiteral("/") + amount(p.y());
    }
    QStringList lines;
    for (const Series& s : _series) {
        if (_trackball >= s.points.size())
            continue;
        const QPointF p = s.points[_trackball];
        lines.append(s.name + QStringLiteral(": ") + amount(p.y()) + QStringLiteral("/")
                     + market_data_format::timeText(qint64(p.x())));
    }
    return lines.join(QLatin1Char('\n'));
}

void MarketCapChart::touch(double x)
{
    const QList<QPointF>& points = basePoints();
    if (points.isEmpty() || plotWidth() <= 0)
        return;
    // A touch on the labels or beyond an edge counts as one at the nearest end of the plot. The
    // check above rules out a division by zero.
    const double share = std::clamp(x / plotWidth(), 0.0, 1.0);
    const int index = nearestIndex(points, _xMin + (_xMax - _xMin) * share);
    if (updateProperty(this, _trackball, index, &MarketCapChart::trackballChanged))
        update();
}

void MarketCapChart::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Q_EMIT layoutChanged();
}

void MarketCapChart::paint(QPainter* painter)
{
    const QFontMetricsF metrics(_labelFont);
    // Half a text line stays free above and below, so the labels centred on the highest and lowest
    // grid lines fit in the item.
    const QRectF plot(0, metrics.height() / 2, plotWidth(), height() - metrics.height());
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);

    // Grid lines and the value labels on the right.
    const QStringList labels = axisLabels();
    painter->setFont(_labelFont);
    for (int i = 0; i < labels.size(); ++i) {
        const double y = toPlot(_xMin, _range.min + _range.interval * i, plot).y();
        painter->setPen(QPen(QColor(128, 128, 128, 51), 0.5));
        painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter->setPen(_labelColor);
        painter->drawText(QRectF(plot.right() + labelGap, y - metrics.height() / 2, width() - plot.right() - labelGap,
                                 metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, labels[i]);
    }

    if (!_stacked) {
        const QList<QPointF>& points = basePoints();
        if (!points.isEmpty()) {
            QPainterPath line;
            for (int i = 0; i < points.size(); ++i) {
                const QPointF p = toPlot(points[i].x(), points[i].y(), plot);
                if (i == 0)
                    line.moveTo(p);
                else
                    line.lineTo(p);
            }
            // The fill is closed on a copy, so the stroke drawn afterwards follows the values
            // alone, without the sides and the base.
            QPainterPath area = line;
            area.lineTo(QPointF(toPlot(points.last().x(), 0, plot).x(), plot.bottom()));
            area.lineTo(QPointF(toPlot(points.first().x(), 0, plot).x(), plot.bottom()));
            area.closeSubpath();
            QLinearGradient gradient(0, plot.top(), 0, plot.bottom());
            gradient.setColorAt(0, _fillTop);
            gradient.setColorAt(1, _fillBottom);
            painter->fillPath(area, gradient);
            painter->setPen(QPen(_lineColor, 1.5));
            painter->drawPath(line);
        }
    } else {
        int n = _series.isEmpty() ? 0 : int(_series.first().points.size());
        for (const Series& s : _series)
            n = std::min(n, int(s.points.size()));
        // Holds the running sum per index of the series already drawn. Each area goes forward
        // along this sum plus its own figures and back along the sum: after 1.9, a figure of 0.4
        // fills 1.9 to 2.3.
        std::vector<double> below(size_t(std::max(n, 0)), 0.0);
        for (const Series& s : _series) {
            if (n == 0)
                break;
            QPainterPath area;
            for (int i = 0; i < n; ++i) {
                const QPointF p = toPlot(s.points[i].x(), below[size_t(i)] + std::max(0.0, s.points[i].y()), plot);
                if (i == 0)
                    area.moveTo(p);
                else
                    area.lineTo(p);
            }
            for (int i = n - 1; i >= 0; --i)
                area.lineTo(toPlot(s.points[i].x(), below[size_t(i)], plot));
            area.closeSubpath();
            painter->fillPath(area, s.color);
            // Raised only after the area is filled, since its lower edge still needs the old sums.
            // Negative figures count as 0 here as in stackedRange().
            for (int i = 0; i < n; ++i)
                below[size_t(i)] += std::max(0.0, s.points[i].y());
        }
    }

    // Drawn last so that the areas don't cover it.
    if (_trackball >= 0) {
        QPen dashed(_trackballColor, 1);
        dashed.setDashPattern({4, 3});
        painter->setPen(dashed);
        const double x = trackballX();
        painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
}

#include "features/ai/widgets/ai_charts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace ai_spark {

Range initData(const QList<double>& ys, Range state)
{
    if (ys.isEmpty())
        return state;
    Range r;
    r.maxX = double(ys.size() - 1);
    r.minY = *std::min_element(ys.cbegin(), ys.cend());
    r.maxY = *std::max_element(ys.cbegin(), ys.cend());
    if (r.minY == 0 && r.maxY == 0)
        r.maxY = 10;
    else if (r.minY > 0)
        r.minY = 0;
    else if (r.maxY < 0)
        r.maxY = 0;
    return r;
}

double lowerBound(const Range& r)
{
    if (r.minY == 0 && r.maxY == 0)
        return -5;
    return r.minY >= 0 ? r.minY * 0.8 : r.minY * 1.2;
}

QList<Series> splitLineData(const QList<QPointF>& points)
{
    QList<Series> out;
    if (points.isEmpty())
        return out;
    Series current;
    current.positive = points.first().y() >= 0;
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const QPointF p = points.at(i), q = points.at(i + 1);
        current.points.append(p);
        if ((p.y() >= 0 && q.y() < 0) || (p.y() < 0 && q.y() >= 0)) {
            const double x = p.x() + (q.x() - p.x()) * (0 - p.y()) / (q.y() - p.y());
            const QPointF cross(x, 0.000001);
            current.points.append(cross);
            out.append(current);
            current = Series{{cross}, !current.positive};
        }
    }
    current.points.append(points.last());
    out.append(current);
    return out;
}

} // namespace ai_spark

namespace ai_radar {

QPointF toRectangularPoint(QPointF center, double radius, double angleDegrees)
{
    const double a = angleDegrees * M_PI / 180.0;
    return {center.x() - radius * std::sin(a), center.y() - radius * std::cos(a)};
}

double radius(QSizeF size, double labelFontSize)
{
    return std::min(size.width(), size.height()) / 2 - 2 * labelFontSize;
}

QList<QPointF> vertices(QPointF center, double r, const QList<double>& values, int axes, double min, double max)
{
    QList<QPointF> out;
    if (axes <= 0)
        return out;
    const double step = 360.0 / axes;
    for (int i = 0; i < axes; ++i) {
        if (i >= values.size()) {
            out.append(center);
            continue;
        }
        const double h = min >= max ? r : (values.at(i) - min) / (max - min) * r;
        out.append(toRectangularPoint(center, h, i * step));
    }
    return out;
}

} // namespace ai_radar

SpotGridTradeListItemKline::SpotGridTradeListItemKline(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &SpotGridTradeListItemKline::changed, this, [this] { update(); });
}

void SpotGridTradeListItemKline::setPoints(const QVariantList& points)
{
    if (points == _points)
        return;
    _points = points;
    QList<double> ys;
    for (const QVariant& v : points)
        ys.append(v.toDouble());
    _range = ai_spark::initData(ys, _range);
    Q_EMIT changed();
}

void SpotGridTradeListItemKline::paint(QPainter* painter)
{
    const double w = width(), h = height();
    if (w <= 0 || h <= 0)
        return;
    QList<QPointF> pts;
    if (_points.isEmpty())
        for (int i = 0; i < 30; ++i)
            pts.append({double(i), 0});
    else
        for (qsizetype i = 0; i < _points.size(); ++i)
            pts.append({double(i), _points.at(i).toDouble()});
    const double lower = ai_spark::lowerBound(_range);
    const double upper = _range.maxY;
    const double maxX = _range.maxX > 0 ? _range.maxX : 1;
    const auto map = [&](QPointF p) {
        const double span = upper - lower;
        const double y = span > 0 ? (upper - p.y()) / span * h : h / 2;
        return QPointF(p.x() / maxX * w, y);
    };
    painter->setRenderHint(QPainter::Antialiasing);
    const double zeroY = map({0, 0}).y();
    QPen dash(_divider, 2);
    dash.setDashPattern({1, 1});
    painter->setPen(dash);
    painter->drawLine(QPointF(0, zeroY), QPointF(w, zeroY));
    for (const ai_spark::Series& s : ai_spark::splitLineData(pts)) {
        QPainterPath line;
        QPainterPath fill;
        for (qsizetype i = 0; i < s.points.size(); ++i) {
            const QPointF p = map(s.points.at(i));
            if (i == 0) {
                line.moveTo(p);
                fill.moveTo(p.x(), zeroY);
            }
            if (i > 0)
                line.lineTo(p);
            fill.lineTo(p);
        }
        fill.lineTo(map(s.points.last()).x(), zeroY);
        fill.closeSubpath();
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, QColor(0x00, 0xBD, 0xDE, 77));
        g.setColorAt(1, QColor(0x00, 0xBD, 0xDE, 0));
        painter->setPen(Qt::NoPen);
        painter->setBrush(g);
        painter->drawPath(fill);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(s.positive ? _positive : _negative, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(line);
    }
}

RadarChartWidget::RadarChartWidget(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &RadarChartWidget::changed, this, [this] { update(); });
}

void RadarChartWidget::setAxes(const QStringList& axes)
{
    if (axes == _axes)
        return;
    _axes = axes;
    Q_EMIT changed();
}

void RadarChartWidget::setValues(const QVariantList& values)
{
    if (values == _values)
        return;
    _values = values;
    Q_EMIT changed();
}

void RadarChartWidget::paint(QPainter* painter)
{
    const int n = int(_axes.size());
    if (n == 0 || width() <= 0 || height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF c(width() / 2, height() / 2);
    const double r = ai_radar::radius(QSizeF(width(), height()), _fontSize);
    const double step = 360.0 / n;
    painter->setPen(QPen(_line, 1));
    for (int i = 0; i < n; ++i)
        painter->drawLine(c, ai_radar::toRectangularPoint(c, r, i * step));
    QPen dashed(_line, 1);
    dashed.setDashPattern({5, 5});
    painter->setPen(dashed);
    for (int j = 1; j <= 4; ++j) {
        QPolygonF ring;
        for (int i = 0; i < n; ++i)
            ring.append(ai_radar::toRectangularPoint(c, r * j / 4, i * step));
        painter->drawPolygon(ring);
    }
    QList<double> values;
    for (const QVariant& v : _values)
        values.append(v.toDouble());
    const QColor accent(0x00, 0xAD, 0xCB);
    const QList<QPointF> vs = ai_radar::vertices(c, r, values, n, 0, 10);
    painter->setPen(Qt::NoPen);
    painter->setBrush(accent);
    for (const QPointF& p : vs)
        painter->drawEllipse(p, 3, 3);
    QColor fill = accent;
    fill.setAlpha(26);
    painter->setBrush(fill);
    painter->setPen(QPen(accent, 1));
    painter->drawPolygon(QPolygonF(vs));
    // Labels: the name over the value, beside its spoke's end.
    QFont font = painter->font();
    font.setPixelSize(int(std::lround(_fontSize)));
    painter->setFont(font);
    painter->setPen(_label);
    const QFontMetricsF fm(font);
    for (int i = 0; i < n; ++i) {
        const QPointF p = ai_radar::toRectangularPoint(c, r, i * step);
        const QString text = _axes.at(i) + u'\n' + (i < values.size() ? QString::number(values.at(i)) : QString());
        QRectF box(0, 0, 80, fm.height() * 2);
        if (i == 0)
            box.moveCenter(QPointF(p.x(), p.y() - box.height() / 2 - 2));
        else if (n % 2 == 0 && i == n / 2)
            box.moveCenter(QPointF(p.x(), p.y() + box.height() / 2 + 2));
        else if (i < (n + 1) / 2)
            box.moveCenter(QPointF(p.x() - 7 - box.width() / 2, p.y()));
        else
            box.moveCenter(QPointF(p.x() + 7 + box.width() / 2, p.y()));
        // Kept inside the item, which cannot draw beyond its bounds.
        box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, height() - box.height())));
        box.moveLeft(std::clamp(box.left(), 0.0, std::max(0.0, width() - box.width())));
        painter->drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    }
}

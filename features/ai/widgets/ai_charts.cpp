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


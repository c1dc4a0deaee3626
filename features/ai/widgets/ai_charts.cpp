/*
 * Draws a list of values as a sparkline split into runs above and below zero. Setting points saves
 * the line as it is shown, takes the new range and runs _t from 0 to 1; the shown functions blend
 * the saved and new values by _t, and painting reads its geometry through them. With _t at 1 they
 * give the new values unblended. The ai_spark functions keep no state, and the changed signal asks
 * for a repaint.
 */
#include "features/ai/widgets/ai_charts.h"

#include "common/theme/screen_util.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace ai_spark {

// The range is widened to take in zero, so the zero line stays in view: values from 2 to 5 give 0
// to 5, and -3 to -1 give -3 to 0. All zeros get a top of 10, which keeps the span from being
// empty.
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

// A minY of -10 gives -12, which leaves room under the line, while 0 stays 0. Both bounds are zero
// in a default Range; initData gives any list of values at least one bound that is not zero.
double lowerBound(const Range& r)
{
    if (r.minY == 0 && r.maxY == 0)
        return -5;
    return r.minY >= 0 ? r.minY * 0.8 : r.minY * 1.2;
}

// Walks the neighbouring pairs and closes a run at each change of sign. The crossing point ends
// one run and begins the next, so the two colours meet without a gap.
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
            // Linear interpolation for y = 0: from (0, 2) to (1, -2) it gives 0 + 1 * -2 / -4 =
            // 0.5. The signs differ here, so the divisor cannot be zero.
            const double x = p.x() + (q.x() - p.x()) * (0 - p.y()) / (q.y() - p.y());
            const QPointF cross(x, 0.000001);
            current.points.append(cross);
            out.append(current);
            current = Series{{cross}, !current.positive};
        }
    }
    // The loop adds the first point of each pair, so the last one is still to come. A single point
    // skips the loop and becomes a run of its own here.
    current.points.append(points.last());
    out.append(current);
    return out;
}

} // namespace ai_spark

SpotGridTradeListItemKline::SpotGridTradeListItemKline(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitHeight(ScreenUtil::instance().h(41));
    // The colour properties notify through the same signal, so setting a colour from QML repaints
    // as well.
    connect(this, &SpotGridTradeListItemKline::changed, this, [this] { update(); });
}

namespace {
double sparkLerp(double a, double b, double t)
{
    return a + (b - a) * t;
}
// A single point has a maxX of 0, and painting divides by it.
double safeMaxX(double maxX)
{
    return maxX > 0 ? maxX : 1;
}
} // namespace

QList<double> SpotGridTradeListItemKline::shownYs() const
{
    QList<double> ys;
    if (_points.isEmpty()) {
        for (int i = 0; i < 30; ++i)
            ys.append(0);
        return ys;
    }
    for (qsizetype i = 0; i < _points.size(); ++i) {
        const double to = _points.at(i).toDouble();
        // A point beyond the length of the old line has no start value, so it stands at its new
        // value from the first frame. The others move: from 1 to 3 at _t = 0.5 is 2.
        ys.append(_t < 1 && i < _fromYs.size() ? sparkLerp(_fromYs.at(i), to, _t) : to);
    }
    return ys;
}

double SpotGridTradeListItemKline::shownLower() const
{
    const double to = ai_spark::lowerBound(_range);
    return _t < 1 ? sparkLerp(_fromLower, to, _t) : to;
}

double SpotGridTradeListItemKline::shownUpper() const
{
    return _t < 1 ? sparkLerp(_fromUpper, _range.maxY, _t) : _range.maxY;
}

double SpotGridTradeListItemKline::shownMaxX() const
{
    const double to = safeMaxX(_range.maxX);
    return _t < 1 ? sparkLerp(_fromMaxX, to, _t) : to;
}

void SpotGridTradeListItemKline::setPoints(const QVariantList& points)
{
    if (points == _points)
        return;
    // Points set where there were none draw at once; a change of points moves the line there.
    const bool animate = !_points.isEmpty() && !points.isEmpty();
    // Must come before _points, _range and _t change, because the shown functions read all three.
    // A change in the middle of a move thus starts from the half-way line and does not jump.
    if (animate) {
        _fromYs = shownYs();
        _fromLower = shownLower();
        _fromUpper = shownUpper();
        _fromMaxX = shownMaxX();
    }
    _points = points;
    if (animate) {
        // Created at the first animated change and then reused, so its signals are connected once.
        if (!_move) {
            _move = new QVariantAnimation(this);
            _move->setStartValue(0.0);
            _move->setEndValue(1.0);
            _move->setDuration(250);
            _move->setEasingCurve(QEasingCurve::Linear);
            connect(_move, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
                _t = v.toDouble();
                update();
            });
            connect(_move, &QVariantAnimation::finished, this, [this] {
                _t = 1;
                update();
            });
        }
        // Stopping does not emit finished, so _t is not set back to 1 between this and the new
        // start.
        _move->stop();
        _t = 0;
        _move->start();
    } else {
        // A move still running would go on writing _t and blend the new points with old values.
        if (_move)
            _move->stop();
        _t = 1;
    }
    // Comes after the start bounds were saved, since it overwrites the range they are taken from.
    initData();
    Q_EMIT changed();
}

void SpotGridTradeListItemKline::initData()
{
    QList<double> ys;
    for (const QVariant& v : _points)
        ys.append(v.toDouble());
    _range = ai_spark::initData(ys, _range);
}

QList<QPointF> SpotGridTradeListItemKline::spotList() const
{
    QList<QPointF> pts;
    const QList<double> ys = shownYs();
    for (qsizetype i = 0; i < ys.size(); ++i)
        pts.append({double(i), ys.at(i)});
    return pts;
}

void SpotGridTradeListItemKline::paint(QPainter* painter)
{
    const double w = width(), h = height();
    if (w <= 0 || h <= 0)
        return;
    const QList<QPointF> pts = spotList();
    const double lower = shownLower();
    const double upper = shownUpper();
    const double maxX = shownMaxX();
    // Puts the upper bound at y = 0 and the lower at the full height: with bounds 10 and 0 and a
    // height of 40, the value 5 lands at 20. Without a span there is nothing to scale by, so the
    // line goes to the middle.
    const auto map = [&](QPointF p) {
        const double span = upper - lower;
        const double y = span > 0 ? (upper - p.y()) / span * h : h / 2;
        return QPointF(p.x() / maxX * w, y);
    };
    painter->setRenderHint(QPainter::Antialiasing);
    const double zeroY = map({0, 0}).y();
    QPen dash(_divider, 2);
    // Dash lengths count in pen widths, so with a pen of 2 an entry of 1 is 2 units long.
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
                // The fill begins and ends on the zero line, so a run below zero is filled upward
                // to it.
                fill.moveTo(p.x(), zeroY);
            }
            if (i > 0)
                line.lineTo(p);
            fill.lineTo(p);
        }
        fill.lineTo(map(s.points.last()).x(), zeroY);
        fill.closeSubpath();
        // The gradient spans the item's height, not the run's, so the runs share one fade from top
        // to bottom.
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, QColor(0x00, 0xBD, 0xDE, 77));
        g.setColorAt(1, QColor(0x00, 0xBD, 0xDE, 0));
        // The fill is painted first and without a pen, so its edges get no outline and the
        // coloured line lies on top.
        painter->setPen(Qt::NoPen);
        painter->setBrush(g);
        painter->drawPath(fill);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(s.positive ? _positive : _negative, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(line);
    }
}


#include "features/my_team/widget/line_chart_with_interaction.h"

#include "common/utils/my_utils.h"
#include "features/my_team/widget/team_chart_paint.h"
#include "platform/core/property_update.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
QColor withAlpha(QColor c, double a)
{
    c.setAlphaF(a);
    return c;
}
} // namespace

LineChartWithInteraction::LineChartWithInteraction(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    for (auto changed : {&LineChartWithInteraction::chartChanged, &LineChartWithInteraction::touchedIndexChanged,
                         &LineChartWithInteraction::tooltipColorChanged, &LineChartWithInteraction::borderColorChanged,
                         &LineChartWithInteraction::verticalGridColorChanged})
        connect(this, changed, this, [this] { update(); });
}

void LineChartWithInteraction::setChart(const team_charts::LineChart& chart)
{
    if (chart == _chart)
        return;
    _from.clear();
    for (int i = 0; i < _chart.points.size(); ++i)
        _from.append(shownPoint(i).y());
    _chart = chart;
    _band = team_chart_paint::labelBand(_chart.labelWidth, team_charts::LineChart::leftLabel(_chart.upper),
                                        team_charts::LineChart::leftLabel(_chart.lower));
    updateProperty(this, _touched, -1, &LineChartWithInteraction::touchedIndexChanged);
    _motion.start(this);
    Q_EMIT chartChanged();
}

QPointF LineChartWithInteraction::shownPoint(int i) const
{
    const QPointF to = _chart.points.at(i);
    if (!_motion.moving())
        return to;
    // A point the last line lacked rises from the floor.
    const double from = i < _from.size() ? _from.at(i) : _chart.lower;
    return {to.x(), TeamChartMotion::mix(from, to.y(), _motion.progress())};
}

QPointF LineChartWithInteraction::toItem(const QPointF& value) const
{
    const double left = labelBand(), right = width() - kRight, top = kTop, bottom = height() - kBottomBand;
    const double xr = _chart.maxX - _chart.minX, yr = _chart.upper - _chart.lower;
    const double x = xr == 0 ? (left + right) / 2 : left + (value.x() - _chart.minX) / xr * (right - left);
    const double y = yr == 0 ? bottom : bottom - (value.y() - _chart.lower) / yr * (bottom - top);
    return {x, y};
}

int LineChartWithInteraction::pointAt(double x) const
{
    int best = -1;
    double bestDistance = kTouchDistance;
    for (int i = 0; i < _chart.points.size(); ++i) {
        const double d = std::abs(toItem(_chart.points.at(i)).x() - x);
        if (d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void LineChartWithInteraction::touch(double x)
{
    const int i = pointAt(x);
    updateProperty(this, _touched, i, &LineChartWithInteraction::touchedIndexChanged);
}

void LineChartWithInteraction::release()
{
    updateProperty(this, _touched, -1, &LineChartWithInteraction::touchedIndexChanged);
}

QString LineChartWithInteraction::tooltipText(int i) const
{
    if (i < 0 || i >= _chart.points.size())
        return QString();
    const QPointF p = _chart.points.at(i);
    return MyUtils::timestampToMonthDay(qint64(p.x())) + QLatin1Char('\n') + team_charts::doubleText(p.y()) +
           QStringLiteral(" USDQ");
}

void LineChartWithInteraction::paint(QPainter* p)
{
    if (width() <= 0 || height() <= 0)
        return;
    QFont small = p->font();
    small.setPixelSize(team_chart_paint::fontPixels(10));
    p->setFont(small);
    const QFontMetricsF fm(small);
    const double left = labelBand(), right = width() - kRight, top = kTop, bottom = height() - kBottomBand;
    if (right <= left)
        return;

    // Vertical grid at the chart's own spacing, then the value levels.
    p->setPen(QPen(_vertical, 1));
    for (int k = 1; k < 5; ++k)
        p->drawLine(QPointF(left + (right - left) * k / 5, top), QPointF(left + (right - left) * k / 5, bottom));
    p->setPen(QPen(team_chart_paint::gridColour(), 1));
    for (double level : _chart.levels) {
        const double y = toItem({_chart.minX, level}).y();
        p->drawLine(QPointF(left, y), QPointF(right, y));
    }

    // Left labels at every step, cut to integers.
    p->setPen(team_chart_paint::kLabel);
    const double interval = _chart.step == 0 ? 1 : std::abs(_chart.step);
    if (_chart.upper > _chart.lower) {
        QList<double> marks;
        for (int k = 0; k < 64 && _chart.lower + k * interval < _chart.upper; ++k)
            marks.append(_chart.lower + k * interval);
        marks.append(_chart.upper);
        for (double v : marks) {
            const double y = toItem({_chart.minX, v}).y();
            p->drawText(QRectF(0, y - fm.height() / 2, left - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                        team_charts::LineChart::leftLabel(v));
        }
    }
    // The first and the last date underneath.
    if (_chart.points.size() > 1 || _chart.maxX != _chart.minX) {
        for (double x : {_chart.minX, _chart.maxX}) {
            const QString t = _chart.bottomLabel(x);
            const double w = fm.horizontalAdvance(t) + 4;
            const double cx = std::clamp(toItem({x, 0}).x(), left + w / 2, width() - w / 2);
            p->drawText(QRectF(cx - w / 2, bottom + 6, w, fm.height()), Qt::AlignCenter, t);
        }
    }

    // The line and the area below it.
    if (!_chart.points.isEmpty()) {
        QPainterPath line;
        line.moveTo(toItem(shownPoint(0)));
        for (int i = 1; i < _chart.points.size(); ++i)
            line.lineTo(toItem(shownPoint(i)));
        QPainterPath area = line;
        area.lineTo(toItem(_chart.points.last()).x(), bottom);
        area.lineTo(toItem(_chart.points.first()).x(), bottom);
        area.closeSubpath();
        QLinearGradient g(0, top, 0, bottom);
        g.setColorAt(0, withAlpha(team_chart_paint::kSeries, 0.3));
        g.setColorAt(1, withAlpha(team_chart_paint::kSeries, 0));
        p->save();
        p->setClipRect(QRectF(left, 0, right - left, bottom));
        p->setPen(Qt::NoPen);
        p->setBrush(g);
        p->drawPath(area);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(team_chart_paint::kSeries, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->drawPath(line);
        p->restore();
    }

    // Border: bottom and left.
    p->setPen(QPen(_border, 1));
    p->drawLine(QPointF(left, bottom), QPointF(right, bottom));
    p->drawLine(QPointF(left, top), QPointF(left, bottom));

    if (_touched >= 0 && _touched < _chart.points.size()) {
        const QPointF at = toItem(_chart.points.at(_touched));
        p->setPen(QPen(team_chart_paint::kSeries, 2));
        p->setBrush(Qt::white);
        p->drawEllipse(at, 4, 4);
        const QStringList lines = tooltipText(_touched).split(QLatin1Char('\n'));
        QFont bold = small;
        bold.setBold(true);
        const QFontMetricsF bm(bold);
        const double w = std::min(120.0, std::max(fm.horizontalAdvance(lines.value(0)), bm.horizontalAdvance(lines.value(1)))) + 32;
        const double h = fm.height() + bm.height() + 16;
        const double x = std::clamp(at.x() - w / 2, 0.0, std::max(0.0, width() - w));
        const double y = std::max(0.0, at.y() - 16 - h);
        p->setPen(Qt::NoPen);
        p->setBrush(_tooltip);
        p->drawRoundedRect(QRectF(x, y, w, h), 4, 4);
        p->setPen(team_chart_paint::kLabel);
        p->setFont(small);
        p->drawText(QRectF(x + 16, y + 8, w - 32, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, lines.value(0));
        p->setPen(team_chart_paint::kSeries);
        p->setFont(bold);
        p->drawText(QRectF(x + 16, y + 8 + fm.height(), w - 32, bm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    bm.elidedText(lines.value(1), Qt::ElideRight, 120));
    }
}

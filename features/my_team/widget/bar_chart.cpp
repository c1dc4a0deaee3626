#include "features/my_team/widget/bar_chart.h"

#include "common/utils/my_utils.h"
#include "features/my_team/widget/team_chart_paint.h"
#include "platform/core/property_update.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

BarChartWidget::BarChartWidget(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &BarChartWidget::dataChanged, this, [this] { update(); });
    connect(this, &BarChartWidget::viewChanged, this, [this] { update(); });
}

void BarChartWidget::setDaily(const QVariantList& daily)
{
    QList<MyTeamBarChart2DataDailyProfitTrend> trend;
    trend.reserve(daily.size());
    for (const QVariant& v : daily) {
        const QVariantMap m = v.toMap();
        MyTeamBarChart2DataDailyProfitTrend t;
        t.date = m.value(QStringLiteral("date")).toLongLong();
        t.amount = m.value(QStringLiteral("amount")).toDouble();
        trend.append(t);
    }
    _daily = daily;
    setTrend(trend);
}

void BarChartWidget::setTrend(const QList<MyTeamBarChart2DataDailyProfitTrend>& trend)
{
    _from.clear();
    for (int i = 0; i < _chart.bars.size(); ++i)
        _from.append(shownHeight(i));
    _chart = team_charts::barChart(trend);
    _band = team_chart_paint::labelBand(_chart.labelWidth, _chart.leftLabel(_chart.upper), _chart.leftLabel(_chart.lower));
    _touched = -1;
    _motion.start(this);
    Q_EMIT dataChanged();
}

double BarChartWidget::shownHeight(int i) const
{
    const double to = _chart.bars.at(i).height;
    if (!_motion.moving())
        return to;
    return TeamChartMotion::mix(i < _from.size() ? _from.at(i) : 0.0, to, _motion.progress());
}

void BarChartWidget::setContentX(double x)
{
    updateProperty(this, _contentX, x, &BarChartWidget::viewChanged);
}

double BarChartWidget::barCentre(int i) const
{
    const int n = int(_chart.bars.size());
    const double left = _band, plot = std::max(0.0, _chart.width - kRight - left);
    return n == 0 ? left : left + plot * (i + 0.5) / n;
}

double BarChartWidget::yOf(double value) const
{
    const double top = kTop, bottom = height() - kBottomBand;
    const double range = _chart.upper - _chart.lower;
    if (range == 0)
        return bottom;
    return bottom - (value - _chart.lower) / range * (bottom - top);
}

std::pair<int, int> BarChartWidget::barsInView() const
{
    const int n = int(_chart.bars.size());
    if (n == 0 || width() <= 0)
        return {0, 0};
    const double left = _band, plot = std::max(1.0, _chart.width - kRight - left);
    // A bar's label is as wide as its slot at most; one slot of margin keeps half-shown ones.
    const double slot = plot / n;
    const int first = std::clamp(int(std::floor((_contentX - left) / slot)) - 1, 0, n);
    const int last = std::clamp(int(std::ceil((_contentX + width() - left) / slot)) + 1, first, n);
    return {first, last};
}

int BarChartWidget::barAt(double x, double y) const
{
    const auto [first, last] = barsInView();
    const double cx = x + _contentX;
    for (int i = first; i < last; ++i) {
        const double c = barCentre(i);
        const double h = _chart.bars.at(i).height;
        const double y0 = std::clamp(yOf(0), kTop, height() - kBottomBand), y1 = yOf(h);
        const double top = std::min(y0, y1) - 4, bottom = std::max(y0, y1) + 4;
        if (std::abs(cx - c) <= kBarWidth / 2 + 4 && y >= top && y <= bottom)
            return i;
    }
    return -1;
}

void BarChartWidget::touch(double x, double y)
{
    const int i = barAt(x, y);
    updateProperty(this, _touched, i, &BarChartWidget::viewChanged);
}

void BarChartWidget::release()
{
    if (_touched < 0)
        return;
    _touched = -1;
    Q_EMIT viewChanged();
}

void BarChartWidget::paint(QPainter* p)
{
    _painted = 0;
    const int n = int(_chart.bars.size());
    if (n == 0 || width() <= 0)
        return;
    const double top = kTop, bottom = height() - kBottomBand;
    const double plotLeft = _band, plotRight = _chart.width - kRight;
    p->save();
    p->translate(-_contentX, 0);
    const double viewLeft = _contentX, viewRight = _contentX + width();
    const double gridLeft = std::max(plotLeft, viewLeft), gridRight = std::min(plotRight, viewRight);

    QFont small = p->font();
    small.setPixelSize(team_chart_paint::fontPixels(10));
    p->setFont(small);
    const QFontMetricsF fm(small);

    // Value levels: grid lines across the stretch in view, labels in the left band when it shows.
    const double interval = _chart.labelInterval();
    QList<double> marks;
    if (_chart.upper > _chart.lower) {
        for (int k = 0; k < 64 && _chart.lower + k * interval < _chart.upper; ++k)
            marks.append(_chart.lower + k * interval);
        marks.append(_chart.upper);
    }
    p->setPen(QPen(team_chart_paint::gridColour(), 0.5));
    for (double v : marks)
        if (gridRight > gridLeft)
            p->drawLine(QPointF(gridLeft, yOf(v)), QPointF(gridRight, yOf(v)));
    if (viewLeft < plotLeft) {
        p->setPen(team_chart_paint::kLabel);
        for (double v : marks) {
            const QString t = _chart.leftLabel(v);
            if (!t.isEmpty())
                p->drawText(QRectF(0, yOf(v) - fm.height() / 2, plotLeft - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter, t);
        }
    }

    // Bars and their dates.
    const auto [first, last] = barsInView();
    const double zero = std::clamp(yOf(0), top, bottom);
    p->save();
    p->setClipRect(QRectF(plotLeft, top, plotRight - plotLeft, bottom - top));
    p->setPen(Qt::NoPen);
    p->setBrush(team_chart_paint::kSeries);
    for (int i = first; i < last; ++i) {
        const double y = yOf(shownHeight(i));
        p->drawRect(QRectF(barCentre(i) - kBarWidth / 2, std::min(zero, y), kBarWidth, std::abs(zero - y)));
        ++_painted;
    }
    p->restore();
    p->setPen(team_chart_paint::kLabel);
    const double slot = (plotRight - plotLeft) / n;
    for (int i = first; i < last; ++i)
        p->drawText(QRectF(barCentre(i) - slot / 2, bottom, slot, kBottomBand), Qt::AlignCenter,
                    MyUtils::timestampToMonthDay(_chart.bars.at(i).x));

    // Border: bottom and left.
    p->setPen(QPen(_border, 0.5));
    if (gridRight > gridLeft)
        p->drawLine(QPointF(gridLeft, bottom), QPointF(gridRight, bottom));
    if (viewLeft <= plotLeft)
        p->drawLine(QPointF(plotLeft, top), QPointF(plotLeft, bottom));

    // The touched bar's value, 1 above the bar.
    if (_touched >= 0 && _touched < n) {
        QFont bold = small;
        bold.setPixelSize(team_chart_paint::fontPixels(14));
        bold.setBold(true);
        const QFontMetricsF bm(bold);
        const QString t = team_charts::doubleText(_chart.bars.at(_touched).height);
        const double w = std::min(120.0, bm.horizontalAdvance(t)) + 32, h = bm.height() + 16;
        const double barTop = std::min(zero, yOf(_chart.bars.at(_touched).height));
        double x = std::clamp(barCentre(_touched) - w / 2, viewLeft, std::max(viewLeft, viewRight - w));
        const double y = std::max(0.0, barTop - 1 - h);
        p->setPen(Qt::NoPen);
        p->setBrush(_tooltip);
        p->drawRoundedRect(QRectF(x, y, w, h), 4, 4);
        p->setFont(bold);
        p->setPen(team_chart_paint::kSeries);
        p->drawText(QRectF(x + 16, y + 8, w - 32, h - 16), Qt::AlignCenter, bm.elidedText(t, Qt::ElideRight, 120));
    }
    p->restore();
}

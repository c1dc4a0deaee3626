/*
 * Draws volume bars on a scale that starts at zero, with two average lines, a legend and two axis
 * labels. getVolY does the scaling for the bars, while the averages go through the base class's
 * drawLine. The base class gets the pane without its top 18 units, which leaves room for the
 * legend placed from the full _paneRect.
 */
#include "candle_engine/renderer/vol_renderer.h"

#include "candle_engine/extension/num_ext.h"
#include "candle_engine/renderer/text_painter.h"

VolRenderer::VolRenderer(QRectF paneRect, double maxValue, double minValue, const ChartStyle& style,
                         const ChartColors& colors, NumberFormatter numberFormatter, double scaleX)
    : BaseChartRenderer(paneRect.adjusted(0, 18, 0, 0), colors.gridColor, maxValue, minValue, 12), mVolWidth(scaleX * 5),
      _paneRect(paneRect), _style(style), _colors(colors), _numberFormatter(std::move(numberFormatter))
{
}

double VolRenderer::getVolY(double value) const
{
    // With a maximum of 200, a height of 100 and a top of 20, a volume of 50 lands at 150 * 0.5 +
    // 20 = 95.
    return (maxValue - value) * (mMainRect.height() / maxValue) + mMainRect.top();
}

void VolRenderer::drawGrid(QPainter& canvas)
{
    canvas.setPen(gridPaint);
    canvas.drawLine(QPointF(0, mMainRect.bottom()), QPointF(mMainRect.width(), mMainRect.bottom()));
}

void VolRenderer::drawChart(const KLineEntity& last, const KLineEntity& cur, QPainter& canvas, double lastX, double curX)
{
    if (cur.vol != 0) {
        const double top = getVolY(cur.vol);
        // A pane maximum of zero makes the scale infinite; the bar is then skipped, but the
        // average lines below are still tried.
        if (std::isfinite(top)) {
            // A candle that closes where it opened takes the fall colour.
            const quint32 color = cur.close > cur.open ? _colors.riseColor : _colors.fallColor;
            const QRectF r(QPointF(curX - mVolWidth / 2, top), QPointF(curX + mVolWidth / 2, mMainRect.bottom()));
            if (batch)
                batch->fill(color, r);
            else
                canvas.fillRect(r, argb(color));
        }
    }
    const auto& vs = _style.secondaryStyle.volSettings;
    // Zero marks an average whose window is not yet full, so the line starts at the first candle
    // with a real mean instead of rising from zero.
    if (last.volMa5.value_or(0) != 0 && !vs.empty())
        drawLine(last.volMa5, cur.volMa5, canvas, vs[0].color, lastX, curX);
    if (last.volMa10.value_or(0) != 0 && vs.size() > 1)
        drawLine(last.volMa10, cur.volMa10, canvas, vs[1].color, lastX, curX);
}

void VolRenderer::drawText(QPainter& canvas, const KLineEntity& point, double)
{
    const auto& vs = _style.secondaryStyle.volSettings;
    std::vector<ChartTextSpan> spans;
    spans.push_back({QStringLiteral("VOL:") + NumberUtil::format(point.vol, _numberFormatter) + QStringLiteral("    "),
                     argb(_colors.volumeTextColor)});
    if (notNullOrZero(point.volMa5) && !vs.empty())
        spans.push_back({QStringLiteral("MA5:") + NumberUtil::format(*point.volMa5, _numberFormatter) + QStringLiteral("    "),
                         argb(vs[0].color)});
    if (notNullOrZero(point.volMa10) && vs.size() > 1)
        spans.push_back({QStringLiteral("MA10:") + NumberUtil::format(*point.volMa10, _numberFormatter)
                             + QStringLiteral("    "),
                         argb(vs[1].color)});
    paintSpans(canvas, spans, _style.secondaryStyle.textStyle, mMainRect.width(), QPointF(5, _paneRect.top() + 5));
}

void VolRenderer::drawVerticalText(QPainter& canvas, const ChartTextStyle& textStyle, quint32 color, int)
{
    const TextPainter top(NumberUtil::format(maxValue, _numberFormatter), textStyle, argb(color));
    top.paint(canvas, QPointF(mMainRect.width() - top.width, mMainRect.top()));
    // The lower label is a literal zero, matching getVolY, which does not use minValue.
    const TextPainter bottom(NumberUtil::format(0, _numberFormatter), textStyle, argb(color));
    bottom.paint(canvas, QPointF(mMainRect.width() - bottom.width, mMainRect.bottom() - bottom.height - 3));
}

/*
 * Draws one indicator pane, with the state given at construction choosing the series, the legend
 * and the number format. drawChart joins the values of two neighbouring candles, drawText writes
 * one candle's values above the plot, and drawVerticalText labels the two ends of the range. Plot
 * and legend use separate rectangles, so neither runs into the other's place. For VOL, only the
 * range labels have anything to show.
 */
#include "candle_engine/renderer/secondary_renderer.h"

#include "candle_engine/renderer/text_painter.h"

// The top 18 px are cut off the plot to leave room for the legend, while _paneRect keeps the whole
// pane for placing it. A pane 64 px high starting at y 400 plots from 418 to 464.
SecondaryRenderer::SecondaryRenderer(QRectF paneRect, double maxValue, double minValue, SecondaryState s,
                                     const ChartStyle& style, const ChartColors& colors, double scaleX,
                                     PriceFormatter priceFormatter, NumberFormatter numberFormatter)
    : BaseChartRenderer(paneRect.adjusted(0, 18, 0, 0), colors.gridColor, maxValue, minValue, 12), state(s),
      _paneRect(paneRect), _style(style), _colors(colors), _scaleX(scaleX), _priceFormatter(std::move(priceFormatter)),
      _numberFormatter(std::move(numberFormatter))
{
}

void SecondaryRenderer::drawGrid(QPainter&)
{
    // indicator panes have no grid lines
}

namespace {

// An indicator value of exactly 0 (for WR, -10) is one not computed yet: no segment starts or ends at it.
std::optional<double> computed(std::optional<double> v, double none = 0)
{
    // Turns the marker into an empty optional, so a value not computed yet and a missing one are
    // handled alike from here on.
    return v && *v != none ? v : std::nullopt;
}

} // namespace

void SecondaryRenderer::drawChart(const KLineEntity& last, const KLineEntity& cur, QPainter& canvas, double lastX,
                                  double curX)
{
    const auto& s = _style.secondaryStyle;
    switch (state) {
    case SecondaryState::MACD: {
        // A missing bar becomes 0, which gives a rectangle of no height on the zero line.
        const double bar = cur.macdBar.value_or(0);
        const double w = mMACDWidth * _scaleX;
        const double y0 = getY(bar), y1 = getY(0);
        // A collapsed range can give infinite or NaN positions; the bar is then neither drawn nor
        // counted.
        if (std::isfinite(y0) && std::isfinite(y1)) {
            // min and max put the upper edge first for either sign: a positive bar rises from the
            // zero line and a negative one hangs below it. Without them a negative bar would have
            // a negative height.
            const QRectF r(QPointF(curX - w / 2, std::min(y0, y1)), QPointF(curX + w / 2, std::max(y0, y1)));
            // A bar of exactly 0 takes the fall colour.
            const quint32 color = bar > 0 ? _colors.riseColor : _colors.fallColor;
            countDrawn("MACD.BAR");
            if (batch)
                batch->fill(color, r);
            else
                canvas.fillRect(r, argb(color));
        }
        if (last.macdDif.value_or(0) != 0)
            drawLine(last.macdDif, cur.macdDif, canvas, s.macdSetting.difColor, lastX, curX, "MACD.DIF");
        if (last.macdDea.value_or(0) != 0)
            drawLine(last.macdDea, cur.macdDea, canvas, s.macdSetting.deaColor, lastX, curX, "MACD.DEA");
        break;
    }
    case SecondaryState::KDJ:
        drawLine(computed(last.kdjK), computed(cur.kdjK), canvas, s.kdjSetting.kColor, lastX, curX, "KDJ.K");
        drawLine(computed(last.kdjD), computed(cur.kdjD), canvas, s.kdjSetting.dColor, lastX, curX, "KDJ.D");
        drawLine(computed(last.kdjJ), computed(cur.kdjJ), canvas, s.kdjSetting.jColor, lastX, curX, "KDJ.J");
        break;
    case SecondaryState::RSI:
        for (size_t i = 0; i < s.rsiSettings.size(); ++i) {
            // Both candles must hold a value at this index. The settings drive the loop, so with
            // three settings and two values the third line is skipped, and values beyond the
            // settings are not drawn.
            if (!last.rsiValues || !cur.rsiValues || i >= last.rsiValues->size() || i >= cur.rsiValues->size())
                continue;
            drawLine(computed((*last.rsiValues)[i]), computed((*cur.rsiValues)[i]), canvas, s.rsiSettings[i].color, lastX, curX, "RSI", int(i));
        }
        break;
    case SecondaryState::WR:
        for (size_t i = 0; i < s.wrSettings.size(); ++i) {
            if (i >= last.wrValues.size() || i >= cur.wrValues.size())
                continue;
            // With -10 as the marker, a WR of 0 is an ordinary value and is drawn.
            drawLine(computed(last.wrValues[i], -10), computed(cur.wrValues[i], -10), canvas, s.wrSettings[i].color, lastX, curX, "WR", int(i));
        }
        break;
    case SecondaryState::OBV:
        drawLine(computed(last.obvValue), computed(cur.obvValue), canvas, s.obvSetting.color, lastX, curX, "OBV");
        break;
    case SecondaryState::StochRSI:
        drawLine(computed(last.stochRsiValue), computed(cur.stochRsiValue), canvas, s.stochRsiSetting.kColor, lastX, curX, "STOCHRSI.K");
        drawLine(computed(last.stochRsiAverage), computed(cur.stochRsiAverage), canvas, s.stochRsiSetting.dColor, lastX, curX, "STOCHRSI.D");
        break;
    case SecondaryState::VOL:
        break;
    }
}

void SecondaryRenderer::drawText(QPainter& canvas, const KLineEntity& c, double)
{
    const auto& s = _style.secondaryStyle;
    const QString gap = QStringLiteral("    ");
    // A missing value is formatted as 0, so the entries added without skipZero always show a
    // number.
    auto f = [&](std::optional<double> v) { return _priceFormatter(v.value_or(0)); };
    std::vector<ChartTextSpan> spans;
    // skipZero drops the whole entry, label included. MACD and KDJ use it, so their legends stay
    // empty until values exist; the other indicators show 0 instead.
    auto add = [&](const QString& label, std::optional<double> v, quint32 color, bool skipZero) {
        if (skipZero && v.value_or(0) == 0)
            return;
        spans.push_back({label + f(v) + gap, argb(color)});
    };
    switch (state) {
    case SecondaryState::MACD:
        add(QStringLiteral("DIF: "), c.macdDif, s.macdSetting.difColor, true);
        add(QStringLiteral("DEA: "), c.macdDea, s.macdSetting.deaColor, true);
        // A fixed colour, unlike its neighbours' colours from the style; the bars themselves
        // switch between the rise and fall colours.
        add(QStringLiteral("MACD: "), c.macdBar, 0xFF8A67CA, true);
        break;
    case SecondaryState::KDJ:
        add(QStringLiteral("K: "), c.kdjK, s.kdjSetting.kColor, true);
        add(QStringLiteral("D: "), c.kdjD, s.kdjSetting.dColor, true);
        add(QStringLiteral("J: "), c.kdjJ, s.kdjSetting.jColor, true);
        break;
    case SecondaryState::RSI:
        // Stops at the shorter of the two lists. rsiValues is tested before its size is read, so a
        // candle without RSI adds nothing.
        for (size_t i = 0; i < s.rsiSettings.size() && c.rsiValues && i < c.rsiValues->size(); ++i)
            add(QStringLiteral("RSI(") + QString::number(s.rsiSettings[i].period) + QStringLiteral("): "),
                (*c.rsiValues)[i], s.rsiSettings[i].color, false);
        break;
    case SecondaryState::WR:
        for (size_t i = 0; i < s.wrSettings.size() && i < c.wrValues.size(); ++i)
            add(QStringLiteral("WR(") + QString::number(s.wrSettings[i].period) + QStringLiteral("): "), c.wrValues[i],
                s.wrSettings[i].color, false);
        break;
    case SecondaryState::OBV:
        add(QStringLiteral("OBV: "), c.obvValue, s.obvSetting.color, false);
        break;
    case SecondaryState::StochRSI:
        add(QStringLiteral("STOCHRSI: "), c.stochRsiValue, s.stochRsiSetting.kColor, false);
        add(QStringLiteral("MASTOCHRSI: "), c.stochRsiAverage, s.stochRsiSetting.dColor, false);
        break;
    case SecondaryState::VOL:
        break;
    }
    // Wraps at the plot's width but takes its top from the whole pane, which puts the text in the
    // 18 px strip above the plot.
    paintSpans(canvas, spans, s.textStyle, mMainRect.width(), QPointF(5, _paneRect.top() + 5));
}

// Labels only the ends of the range, both flush right: the maximum 3 px below the plot's top and
// the minimum ending 3 px above its bottom.
void SecondaryRenderer::drawVerticalText(QPainter& canvas, const ChartTextStyle& textStyle, quint32 color, int)
{
    auto text = [&](double v) {
        // MACD goes through the price formatter, as in the legend; the other indicators use the
        // number formatter here, though their legend values use the price formatter.
        return state == SecondaryState::MACD ? _priceFormatter(v) : _numberFormatter(v, 1);
    };
    const TextPainter top(text(maxValue), textStyle, argb(color));
    top.paint(canvas, QPointF(mMainRect.width() - top.width, mMainRect.top() + 3));
    const TextPainter bottom(text(minValue), textStyle, argb(color));
    bottom.paint(canvas, QPointF(mMainRect.width() - bottom.width, mMainRect.bottom() - bottom.height - 3));
}

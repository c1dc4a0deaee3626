/*
 * Maps prices to pixels for the main pane and draws its candles, overlays, order bubbles, curve,
 * grid, axis prices and legend. The constructor fixes the scale from the value range and the
 * pane's height less 10 px at top and bottom; getY and yAxisToPrice apply it in either direction.
 * drawChart gets a candle with its predecessor, joins their overlay values and draws the newer
 * candle. When a batch is set, candles and SAR dots go into it and bubbles wait in a list, so
 * drawHeldBubbles has to run after the batch is flushed to keep them on top.
 */
#include "candle_engine/renderer/main_renderer.h"

#include "platform/core/double_text.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// The shortest text that reads back exactly, always with a decimal point.
QString shortest(double v)
{
    QString s = double_text::shortestG(v);
    // A whole number such as 2 comes out as "2.0". Text in exponent form is left alone, since ".0"
    // after an exponent would no longer read as a number.
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')))
        s += QStringLiteral(".0");
    return s;
}

} // namespace

// Follows the order of mainStates and gives each indicator its own line. MA and EMA add nothing,
// not even a break, when the candle has no values for them, so the result can be empty.
std::vector<ChartTextSpan> MainIndicatorUtils::createTextSpan(const KLineEntity& c, const MainChartStyle& style,
                                                         const std::vector<MainState>& mainStates,
                                                         const PriceFormatter& f)
{
    std::vector<ChartTextSpan> spans;
    const QString gap = QStringLiteral("    ");
    // Called before an indicator's first span, it adds a break only if something is already there:
    // MA followed by SAR gives one break, and none leads or trails.
    auto lineBreak = [&] {
        if (!spans.empty())
            spans.push_back({QStringLiteral("\n"), QColor()});
    };
    // Missing and 0 both show as "--". The BOLL spans call f directly instead, so a missing band
    // shows as a formatted 0.
    auto fmt = [&](std::optional<double> v) { return (!v || *v == 0) ? QStringLiteral("--") : f(*v); };
    for (MainState state : mainStates) {
        switch (state) {
        case MainState::MA:
        case MainState::EMA: {
            const bool ma = state == MainState::MA;
            const auto& values = ma ? c.maValues : c.emaValues;
            if (!values || values->empty())
                break;
            lineBreak();
            for (size_t i = 0; i < values->size(); ++i) {
                // The values decide how many spans there are, not the settings. With two MA
                // settings and three values, the third span reads "MA0: " and takes the fallback
                // colour.
                const int period = ma ? (i < style.maSettings.size() ? style.maSettings[i].period : 0)
                                      : (i < style.emaSettings.size() ? style.emaSettings[i].period : 0);
                const quint32 color = ma ? (i < style.maSettings.size() ? style.maSettings[i].color : 0xFFFFC453)
                                         : (i < style.emaSettings.size() ? style.emaSettings[i].color : 0xFFFFC453);
                spans.push_back({(ma ? QStringLiteral("MA") : QStringLiteral("EMA")) + QString::number(period)
                                     + QStringLiteral(": ") + fmt((*values)[i]) + gap,
                                 argb(color)});
            }
            break;
        }
        case MainState::BOLL:
            lineBreak();
            spans.push_back({QStringLiteral("BOLL: ") + f(c.bollUpper.value_or(0)) + gap, argb(style.bollSetting.upColor)});
            spans.push_back({QStringLiteral("RAVU: ") + f(c.bollMiddle.value_or(0)) + gap, argb(style.bollSetting.mbColor)});
            spans.push_back({QStringLiteral("LB: ") + f(c.bollLower.value_or(0)) + gap, argb(style.bollSetting.dnColor)});
            break;
        case MainState::SAR:
            lineBreak();
            spans.push_back({QStringLiteral("SAR:(") + shortest(style.sarSetting.startValue) + QLatin1Char(',')
                                 + shortest(style.sarSetting.maxValue) + QStringLiteral(")  ") + fmt(c.sarValue) + gap,
                             argb(style.sarSetting.risingColor)});
            break;
        }
    }
    return spans;
}

MainRenderer::MainRenderer(QRectF mainRect, CandleType candleType, bool isLine, const ChartStyle& style,
                           const ChartColors& colors, double maxValue, double minValue, double scaleX,
                           PriceFormatter priceFormatter, std::vector<MainState> mainStates,
                           const std::vector<HistoryOrderEntity>* historyOrders, std::optional<qint64> klineIntervalMs,
                           bool)
    : BaseChartRenderer(mainRect, colors.gridColor, maxValue, minValue, 10), mCandleWidth(scaleX * 5),
      _contentRect(mainRect.adjusted(0, 10, 0, -10)), _candleType(candleType), _isLine(isLine), _style(style),
      _colors(colors), _scaleX(scaleX), _priceFormatter(std::move(priceFormatter)), _mainStates(std::move(mainStates)),
      _historyOrders(historyOrders), _klineIntervalMs(klineIntervalMs)
{
    // this-> picks the base class's fields, which the parameters of the same name hide. A content
    // height of 200 px for a range of 50 to 100 gives 4 px per unit of price.
    scaleY = _contentRect.height() / (this->maxValue - this->minValue);
    isMA = hasState(_mainStates, MainState::MA);
    isEMA = hasState(_mainStates, MainState::EMA);
    isBOLL = hasState(_mainStates, MainState::BOLL);
    isSAR = hasState(_mainStates, MainState::SAR);
}

// Higher prices get smaller y, with maxValue at the top of the content rectangle. For a range of
// 50 to 100, 4 px per unit and a content top of 30, a price of 75 lands at (100 - 75) * 4 + 30 =
// 130.
double MainRenderer::getY(double value) const
{
    return (maxValue - value) * scaleY + _contentRect.top();
}

// Undoes getY: with the same numbers, y 130 gives 100 - 100 / 4 = 75. Nothing is clamped, so a y
// outside the pane gives a price outside the range.
double MainRenderer::yAxisToPrice(double y) const
{
    return maxValue - (y - _contentRect.top()) / scaleY;
}

void MainRenderer::drawCandle(const KLineEntity& c, QPainter& canvas, double x)
{
    const double high = getY(c.high), low = getY(c.low);
    double open = getY(c.open), close = getY(c.close);
    // A collapsed value range or a bad price can make a position infinite or NaN; such a candle is
    // left out whole rather than handed to the painter.
    if (!std::isfinite(high) || !std::isfinite(low) || !std::isfinite(open) || !std::isfinite(close))
        return;
    const double w = mCandleWidth;
    quint32 rgba;
    bool hollow;
    double top, bottom;
    // These are pixels, and y grows downward, so open >= close means the price closed at or above
    // its open. An unchanged candle therefore counts as rising.
    if (open >= close) {
        rgba = _colors.riseColor;
        hollow = _candleType == CandleType::upStroke || _candleType == CandleType::stroke;
        top = close;
        // Keeps a body at least mCandleLineWidth high, so a candle that hardly moved stays
        // visible. With close at 100 and open at 100.5, the bottom becomes 101.5. The falling
        // branch extends upward instead, so in both cases the close edge stays exact.
        bottom = open - close < mCandleLineWidth ? close + mCandleLineWidth : open;
    } else {
        rgba = _colors.fallColor;
        hollow = _candleType == CandleType::downStroke || _candleType == CandleType::stroke;
        bottom = close;
        top = close - open < mCandleLineWidth ? close - mCandleLineWidth : open;
    }
    const QRectF body(QPointF(x - w / 2, top), QPointF(x + w / 2, bottom));
    if (batch) {
        if (hollow)
            batch->outline(rgba, body);
        else
            batch->fill(rgba, body);
        // The wicks stop at the body's edges, not at its middle, or they would show through a
        // hollow body.
        batch->line(rgba, QPointF(x, high), QPointF(x, top));
        batch->line(rgba, QPointF(x, bottom), QPointF(x, low));
        return;
    }
    const QColor color = argb(rgba);
    if (hollow) {
        canvas.setPen(QPen(color, 1.0));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(body);
    } else {
        canvas.setPen(Qt::NoPen);
        canvas.fillRect(body, color);
    }
    canvas.setPen(QPen(color, 1.0));
    canvas.drawLine(QPointF(x, high), QPointF(x, top));
    canvas.drawLine(QPointF(x, bottom), QPointF(x, low));
}

// The order is the stacking order when drawing directly: candle, then overlay lines, SAR dot and
// bubbles. Only the lines use the previous candle's position.
void MainRenderer::drawChart(const KLineEntity& last, const KLineEntity& cur, QPainter& canvas, double lastX, double curX)
{
    if (!_isLine)
        drawCandle(cur, canvas, curX);
    if (isMA && cur.maValues) {
        for (size_t i = 0; i < cur.maValues->size(); ++i) {
            // 0 marks an average not computed yet, so no segment may start there. For values 0, 0,
            // 10, 11 the only segment drawn is 10 to 11. A previous candle with fewer values skips
            // just the averages it lacks.
            if (!last.maValues || i >= last.maValues->size() || (*last.maValues)[i] == 0)
                continue;
            const quint32 color = i < _style.mainStyle.maSettings.size() ? _style.mainStyle.maSettings[i].color : 0xFFFFC453;
            drawLine((*last.maValues)[i], (*cur.maValues)[i], canvas, color, lastX, curX, "MA", int(i));
        }
    }
    if (isBOLL) {
        const auto& b = _style.mainStyle.bollSetting;
        // Each band is tested by itself, so one without a start value does not hold back the
        // others.
        if (last.bollUpper.value_or(0) != 0)
            drawLine(last.bollUpper, cur.bollUpper, canvas, b.upColor, lastX, curX, "BOLL.UP");
        if (last.bollMiddle.value_or(0) != 0)
            drawLine(last.bollMiddle, cur.bollMiddle, canvas, b.mbColor, lastX, curX, "BOLL.MB");
        if (last.bollLower.value_or(0) != 0)
            drawLine(last.bollLower, cur.bollLower, canvas, b.dnColor, lastX, curX, "BOLL.DN");
    }
    if (isEMA && cur.emaValues) {
        for (size_t i = 0; i < cur.emaValues->size(); ++i) {
            if (!last.emaValues || i >= last.emaValues->size() || (*last.emaValues)[i] == 0)
                continue;
            const quint32 color =
                i < _style.mainStyle.emaSettings.size() ? _style.mainStyle.emaSettings[i].color : 0xFFFFC453;
            drawLine((*last.emaValues)[i], (*cur.emaValues)[i], canvas, color, lastX, curX, "EMA", int(i));
        }
    }
    if (isSAR)
        drawSAR(cur, canvas, curX);
    _drawHistoryOrder(last, cur, canvas, curX);
}

void MainRenderer::drawSAR(const KLineEntity& cur, QPainter& canvas, double curX)
{
    // Needs both the value and its direction, as the direction picks the colour; a value of 0
    // counts as not computed.
    if (!cur.sarValue || !cur.sarRising || *cur.sarValue == 0)
        return;
    const auto& s = _style.mainStyle.sarSetting;
    if (batch) {
        batch->circle(*cur.sarRising ? s.risingColor : s.fallingColor, QPointF(curX, getY(*cur.sarValue)), 2);
        return;
    }
    canvas.setPen(QPen(argb(*cur.sarRising ? s.risingColor : s.fallingColor), 1.0));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawEllipse(QPointF(curX, getY(*cur.sarValue)), 2, 2);
}

void MainRenderer::_drawHistoryOrder(const KLineEntity& last, const KLineEntity& cur, QPainter& canvas, double curX)
{
    // The gap to the previous candle stands for this candle's length. The fixed interval is used
    // only if a time is missing or both are equal, as when a candle is passed as its own
    // predecessor; with neither there is no span and no bubble.
    std::optional<qint64> span = _klineIntervalMs;
    if (last.time && cur.time && *last.time != *cur.time)
        span = *cur.time - *last.time;
    if (!_style.mainStyle.showHistoryOrders || !span || !cur.time || !_historyOrders)
        return;
    bool buy = false, sell = false;
    for (const HistoryOrderEntity& o : *_historyOrders) {
        // The start belongs to the candle and the end does not. With a candle at 1000 and a span
        // of 60000, an order at 60999 counts and one at 61000 falls to the next candle, so evenly
        // spaced candles never share an order. Several buys within one candle still set one flag
        // and give one bubble.
        if (*cur.time <= o.time && o.time < *cur.time + *span) {
            buy = buy || o.direction == OrderDirection::buy;
            sell = sell || o.direction == OrderDirection::sell;
        }
    }
    // Positions are worked out now and only the drawing waits. Drawn at once, a bubble would end
    // up beneath the candles that the batch paints later.
    if (batch) {
        if (buy)
            _heldBubbles.push_back({OrderDirection::buy, curX, getY(cur.low)});
        if (sell)
            _heldBubbles.push_back({OrderDirection::sell, curX, getY(cur.high)});
        return;
    }
    if (buy)
        _drawBubble(canvas, OrderDirection::buy, curX, getY(cur.low));
    if (sell)
        _drawBubble(canvas, OrderDirection::sell, curX, getY(cur.high));
}

// Empties the list after drawing, so bubbles are not painted twice. Without a batch nothing was
// held and this does nothing.
void MainRenderer::drawHeldBubbles(QPainter& canvas)
{
    for (const HeldBubble& b : _heldBubbles)
        _drawBubble(canvas, b.direction, b.x, b.y);
    _heldBubbles.clear();
}

void MainRenderer::_drawBubble(QPainter& canvas, OrderDirection direction, double x, double y)
{
    ChartTextStyle style = _style.mainStyle.textStyle;
    style.fontSize = 10;
    style.height = 0;
    const bool sell = direction == OrderDirection::sell;
    const TextPainter tp(sell ? QStringLiteral("S") : QStringLiteral("B"), style, Qt::white);
    const double w = tp.width, h = tp.height;
    // Half the bubble's width and half its height, from the letter's size plus 4 px across and 2
    // px down.
    const double c = (w + 4) / 2, k = (h + 2) / 2;
    QPainterPath path;
    double cy;
    if (sell) {
        // Puts the tip 4 px above the given y. For a letter 12 px high, k is 7, the centre y - 11,
        // the flat top y - 18 and the tip y - 4.
        cy = y - k - 4;
        const double t = cy - k;
        path.moveTo(x - c + 1, t);
        path.quadTo(x - c, t, x - c, t + 1);
        path.lineTo(x - c, cy + 3);
        path.lineTo(x, cy + k);
        path.lineTo(x + c, cy + 3);
        path.lineTo(x + c, t + 1);
        path.quadTo(x + c, t, x + c - 1, t);
    } else {
        // The mirrored shape, with its tip 3 px below the given y: for a 12 px letter the centre
        // is y + 10, the tip y + 3 and the flat bottom y + 17.
        cy = y + h / 2 + 4;
        const double b = cy + k;
        path.moveTo(x - c + 1, b);
        path.quadTo(x - c, b, x - c, b - 1);
        path.lineTo(x - c, cy - 3);
        path.lineTo(x, cy - k);
        path.lineTo(x + c, cy - 3);
        path.lineTo(x + c, b - 1);
        path.quadTo(x + c, b, x + c - 1, b);
    }
    path.closeSubpath();
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(argb(sell ? _colors.fallColor : _colors.riseColor));
    canvas.drawPath(path);
    canvas.setBrush(Qt::NoBrush);
    // Moves the letter 1 px from the centre toward the flat side, away from the narrowing tip.
    tp.paint(canvas, QPointF(x - w / 2, cy - h / 2 + (sell ? -1 : 1)));
}

// Draws in line mode only, and needs at least two points with one x for each close; otherwise it
// returns without drawing.
void MainRenderer::drawPolylineV2(QPainter& canvas, const std::vector<double>& closes, const std::vector<double>& xs)
{
    if (!_isLine || closes.size() < 2 || xs.size() != closes.size())
        return;
    QPainterPath line, fill;
    // Starts on the pane's bottom edge under the first point and later comes down under the last,
    // so closing the path runs along that edge and the area below the curve is filled.
    fill.moveTo(xs.front(), mMainRect.bottom());
    for (size_t i = 0; i < closes.size(); ++i) {
        const QPointF p(xs[i], getY(closes[i]));
        if (i == 0)
            line.moveTo(p);
        else
            line.lineTo(p);
        fill.lineTo(p);
    }
    fill.lineTo(xs.back(), mMainRect.bottom());
    fill.closeSubpath();
    QLinearGradient gradient(QPointF(0, mMainRect.top()), QPointF(0, mMainRect.bottom()));
    // Fades from 40% opacity (0x66 of 0xFF) at the pane's top to fully transparent at its bottom.
    gradient.setColorAt(0, argb(0x66FFBE40));
    gradient.setColorAt(1, argb(0x00FFBE40));
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(gradient);
    canvas.drawPath(fill);
    // The width shrinks as scaleX grows, within 0.1 to 1: a scale of 2 gives 0.5, while 0.5 would
    // give 2 and is held at 1.
    QPen pen(argb(0xFFFFBE40), std::clamp(1.0 / _scaleX, 0.1, 1.0));
    pen.setCapStyle(Qt::RoundCap);
    canvas.setPen(pen);
    canvas.setBrush(Qt::NoBrush);
    canvas.drawPath(line);
}

void MainRenderer::drawGrid(QPainter& canvas)
{
    canvas.setPen(gridPaint);
    // Rows are counted from y 0, not from the pane's top. A pane 390 px high gives steps of 100
    // and lines at 0, 100, 200, 300 and 400.
    const double rowSpace = (mMainRect.height() + 10) / 4;
    for (int i = 0; i <= 4; ++i)
        canvas.drawLine(QPointF(0, rowSpace * i), QPointF(mMainRect.width(), rowSpace * i));
    const double colSpace = mMainRect.width() / 4;
    for (int i = 0; i <= 4; ++i)
        canvas.drawLine(QPointF(colSpace * i, 0), QPointF(colSpace * i, mMainRect.bottom()));
}

void MainRenderer::drawVerticalText(QPainter& canvas, const ChartTextStyle& textStyle, quint32 color, int)
{
    // Has to stay equal to the row count in drawGrid, and the spacing to its formula, or the
    // labels leave their lines.
    const int gridRows = 4;
    const double rowSpace = (mMainRect.height() + 10) / gridRows;
    for (int i = 0; i <= gridRows; ++i) {
        // The last row gives minValue and each row above adds rowSpace / scaleY: with 100 px rows
        // and 4 px per unit, 25 per row.
        const double value = (gridRows - i) * rowSpace / scaleY + minValue;
        const TextPainter tp(_priceFormatter ? _priceFormatter(value) : QString::number(value), textStyle, argb(color));
        const double x = verticalTextAlignment == VerticalTextAlignment::left ? 5 : mMainRect.width() - tp.width - 5;
        // The label's bottom ends 5 px above its grid line, so the line does not cross the text.
        tp.paint(canvas, QPointF(x, rowSpace * i - tp.height - 5));
    }
}

void MainRenderer::drawText(QPainter& canvas, const KLineEntity& point, double)
{
    const std::vector<ChartTextSpan> spans =
        MainIndicatorUtils::createTextSpan(point, _style.mainStyle, _mainStates, _priceFormatter);
    if (spans.empty())
        return;
    // Starts in the padding above the pane, 6 px below that strip's top edge.
    paintSpans(canvas, spans, _style.mainStyle.textStyle, mMainRect.width(), QPointF(5, mMainRect.top() - topPadding + 6));
}

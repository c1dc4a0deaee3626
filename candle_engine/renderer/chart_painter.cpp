/*
 * Paints a candle chart: a main pane, stacked indicator panes, and the price, order, position and
 * cross-line marks over them. Candles are first folded into value ranges, initChartRenderer builds
 * one renderer per pane from those ranges and the pane rectangles, and the draw methods then
 * delegate to these renderers or paint marks themselves. drawChart shifts the canvas by
 * mTranslateX, so it and drawCrossLine work in chart x; the other marks add mTranslateX on their
 * own and expect an unshifted canvas. drawNowPrice records its box in mNowPriceBox, which the
 * order and position marks read, so it has to run before drawOrders.
 */
#include "candle_engine/renderer/chart_painter.h"

#include "candle_engine/renderer/indicator_utils.h"
#include "candle_engine/renderer/secondary_renderer.h"
#include "candle_engine/renderer/vol_renderer.h"
#include "candle_engine/utils/date_format_util.h"

#include <QDateTime>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

QColor withAlpha(quint32 c, double opacity)
{
    QColor q = argb(c);
    q.setAlphaF(opacity);
    return q;
}

} // namespace

// A rectangle with rounded corners only on one side.
QPainterPath sideRounded(const QRectF& r, double radius, Qt::Edge side)
{
    // The outline starts on the flat edge, runs to the rounded one and back, and closeSubpath
    // supplies the flat edge itself. The corner point serves as the control point of the curve, so
    // the arc touches both sides at the given radius from it.
    if (side == Qt::TopEdge || side == Qt::BottomEdge) {
        const bool top = side == Qt::TopEdge;
        QPainterPath p;
        const double flat = top ? r.bottom() : r.top(), round = top ? r.top() : r.bottom();
        // Signed step from the rounded edge back into the rectangle. With a bottom edge at 50 and
        // radius 2, the step is -2 and the curves begin at y 48; for a top edge at 50 they begin
        // at 52.
        const double in = top ? radius : -radius;
        p.moveTo(r.left(), flat);
        p.lineTo(r.left(), round + in);
        p.quadTo(r.left(), round, r.left() + radius, round);
        p.lineTo(r.right() - radius, round);
        p.quadTo(r.right(), round, r.right(), round + in);
        p.lineTo(r.right(), flat);
        p.closeSubpath();
        return p;
    }
    const bool left = side == Qt::LeftEdge;
    QPainterPath p;
    if (left) {
        p.moveTo(r.right(), r.top());
        p.lineTo(r.left() + radius, r.top());
        p.quadTo(r.left(), r.top(), r.left(), r.top() + radius);
        p.lineTo(r.left(), r.bottom() - radius);
        p.quadTo(r.left(), r.bottom(), r.left() + radius, r.bottom());
        p.lineTo(r.right(), r.bottom());
    } else {
        p.moveTo(r.left(), r.top());
        p.lineTo(r.right() - radius, r.top());
        p.quadTo(r.right(), r.top(), r.right(), r.top() + radius);
        p.lineTo(r.right(), r.bottom() - radius);
        p.quadTo(r.right(), r.bottom(), r.right() - radius, r.bottom());
        p.lineTo(r.left(), r.bottom());
    }
    p.closeSubpath();
    return p;
}

// The base class is initialised before the members, so it reads its values from inputs before the
// move into in empties them. Keep inputs out of the body: from there on, use in.
ChartPainter::ChartPainter(ChartPainterInputs inputs)
    : BaseChartPainter(inputs.datas, inputs.scaleX, inputs.scrollX, inputs.selectX, inputs.showCross, inputs.isLongPress,
                       inputs.isOnTap, inputs.isLine),
      in(std::move(inputs))
{
    // Default formatters are filled in here because the drawing code calls them without testing
    // for an empty std::function, which would throw.
    if (!in.priceFormatter)
        in.priceFormatter = [](double v) { return QString::number(v, 'f', 2); };
    if (!in.numberFormatter)
        in.numberFormatter = [](double v, int d) { return QString::number(v, 'f', d); };
    isMA = hasState(in.mainStates, MainState::MA);
    isEMA = hasState(in.mainStates, MainState::EMA);
    isBOLL = hasState(in.mainStates, MainState::BOLL);
    isSAR = hasState(in.mainStates, MainState::SAR);
    isVOL = hasState(in.secondaryStates, SecondaryState::VOL);
    isMACD = hasState(in.secondaryStates, SecondaryState::MACD);
    isKDJ = hasState(in.secondaryStates, SecondaryState::KDJ);
    isRSI = hasState(in.secondaryStates, SecondaryState::RSI);
    isWR = hasState(in.secondaryStates, SecondaryState::WR);
    isOBV = hasState(in.secondaryStates, SecondaryState::OBV);
    isStochRSI = hasState(in.secondaryStates, SecondaryState::StochRSI);
}

void ChartPainter::initFormats()
{
    mFormats = in.chartStyle.dateFormats;
}

// An absent time is formatted as the current moment, so the result is a date text in either case.
QString ChartPainter::getDate(std::optional<qint64> time) const
{
    const QDateTime t = time ? QDateTime::fromMSecsSinceEpoch(*time) : QDateTime::currentDateTime();
    return dateFormat(t, mFormats);
}

// Uses the shared label source when there is one and the candle has a time; otherwise the label is
// laid out anew through getDate, which also covers the absent time. Both ways share the same text
// style and fall back to the axis text colour.
TextPainter ChartPainter::dateLabel(std::optional<qint64> time, std::optional<quint32> color) const
{
    if (!in.dateLabels || !time)
        return getTextPainter(getDate(time), color);
    return in.dateLabels->label(*time, mFormats, in.chartStyle.mainStyle.textStyle,
                                argb(color.value_or(in.chartColors.axisTextColor)));
}

TextPainter ChartPainter::getTextPainter(const QString& text, std::optional<quint32> color) const
{
    return TextPainter(text, in.chartStyle.mainStyle.textStyle, argb(color.value_or(in.chartColors.axisTextColor)));
}

TextPainter ChartPainter::getTextPainter2(const QString& text, std::optional<quint32> color) const
{
    // Works on a copy of the style, so the heavier weight stays with this label and does not leak
    // into the axis texts.
    ChartTextStyle s = in.chartStyle.mainStyle.textStyle;
    s.weight = 500;
    return TextPainter(text, s, argb(color.value_or(in.chartColors.axisTextColor)));
}

TextPainter ChartPainter::_eventContractOpenLineLabelPainter(const QString& text, bool white, quint32 color) const
{
    ChartTextStyle s = in.chartStyle.mainStyle.textStyle;
    s.fontSize = 8;
    s.height = 1.0;
    return TextPainter(text, s, white ? QColor(Qt::white) : argb(color));
}

// Needs the main range, the pane rectangles and the secondary ranges to be in place already, since
// they are handed to the constructors here. It must also run before the draw methods, which
// dereference mMainRenderer unchecked. The main renderer gets the address of the orders held in
// in, so that optional has to stay untouched while the renderer uses it.
void ChartPainter::initChartRenderer()
{
    mMainRenderer = std::make_unique<MainRenderer>(
        mMainRect, in.candleType, isLine, in.chartStyle, in.chartColors, mMainMaxValue, mMainMinValue, scaleX,
        in.priceFormatter, in.mainStates, in.historyOrders ? &*in.historyOrders : nullptr, in.klineIntervalMs,
        in.isAiSignal);
    mSecondaryRenderers.clear();
    auto add = [&](SecondaryState s, bool selected) {
        // A selected indicator still gets no renderer until it has both a range and a rectangle;
        // looking up a missing key would yield a default value and a pane of no size.
        if (!selected || !mSecondaryMaxMinMap.contains(s) || !mSecondaryRectMap.contains(s))
            return;
        const Pair<double, double> range = mSecondaryMaxMinMap.value(s);
        const QRectF rect = mSecondaryRectMap.value(s);
        // The volume renderer goes to the front whatever the order of the add calls, while the
        // others keep the order in which they are added.
        if (s == SecondaryState::VOL)
            mSecondaryRenderers.insert(mSecondaryRenderers.begin(),
                                       std::make_unique<VolRenderer>(rect, range.first, range.second, in.chartStyle,
                                                                     in.chartColors, in.numberFormatter, scaleX));
        else
            mSecondaryRenderers.push_back(std::make_unique<SecondaryRenderer>(rect, range.first, range.second, s,
                                                                              in.chartStyle, in.chartColors, scaleX,
                                                                              in.priceFormatter, in.numberFormatter));
    };
    add(SecondaryState::VOL, isVOL);
    add(SecondaryState::MACD, isMACD);
    add(SecondaryState::KDJ, isKDJ);
    add(SecondaryState::RSI, isRSI);
    add(SecondaryState::WR, isWR);
    add(SecondaryState::OBV, isOBV);
    add(SecondaryState::StochRSI, isStochRSI);
}

void ChartPainter::drawGrid(QPainter& canvas)
{
    mMainRenderer->drawGrid(canvas);
    for (auto& r : mSecondaryRenderers)
        r->drawGrid(canvas);
}

void ChartPainter::drawChart(QPainter& canvas, QSizeF size)
{
    canvas.save();
    canvas.translate(mTranslateX, 0);
    std::vector<double> closes, xs;
    // The candles pass collects its shapes by colour and draws each colour once at the end.
    PaintBatch batch;
    // batch and tally live on this stack frame while the renderers hold raw pointers to them. The
    // pointers are set before the loop and cleared after it, because a renderer keeping one past
    // the return would write through a dangling pointer. An early return added in between would
    // have to clear them too.
    DrawnTally tally;
    mMainRenderer->batch = &batch;
    mMainRenderer->drawn = &tally;
    for (auto& r : mSecondaryRenderers) {
        r->batch = &batch;
        r->drawn = &tally;
    }
    for (int i = mStartIndex; i <= mStopIndex && i < mItemCount; ++i) {
        const KLineEntity& cur = getItem(i);
        // The first candle has no predecessor and stands in for its own, with the same x, so the
        // renderers still receive two valid points and index -1 is never read.
        const KLineEntity& last = i == 0 ? cur : getItem(i - 1);
        const double curX = getX(i);
        const double lastX = i == 0 ? curX : getX(i - 1);
        closes.push_back(cur.close);
        xs.push_back(curX);
        mMainRenderer->drawChart(last, cur, canvas, lastX, curX);
        for (auto& r : mSecondaryRenderers)
            r->drawChart(last, cur, canvas, lastX, curX);
    }
    // Flushing comes first so that the held bubbles land on top of the candles and lines. The
    // polyline follows once the batch pointer is cleared, and the cross line comes last, above
    // everything drawn here.
    batch.flush(canvas);
    mMainRenderer->drawHeldBubbles(canvas);
    mMainRenderer->batch = nullptr;
    mMainRenderer->drawn = nullptr;
    for (auto& r : mSecondaryRenderers) {
        r->batch = nullptr;
        r->drawn = nullptr;
    }
    _drawn = tally.byName();
    mMainRenderer->drawPolylineV2(canvas, closes, xs);
    if (showCross)
        drawCrossLine(canvas, size);
    canvas.restore();
}

void ChartPainter::drawVerticalText(QPainter& canvas)
{
    mMainRenderer->drawVerticalText(canvas, in.chartStyle.mainStyle.textStyle, in.chartColors.axisTextColor, kGridRows);
    for (auto& r : mSecondaryRenderers)
        r->drawVerticalText(canvas, in.chartStyle.secondaryStyle.textStyle, in.chartColors.axisTextColor, kGridRows);
}

void ChartPainter::drawText(QPainter& canvas, const KLineEntity& data, double x)
{
    const KLineEntity* item = &data;
    // While a candle is being inspected, the legend shows the values of the selected candle in
    // place of the one passed in.
    if (isLongPress || (showCross && isOnTap))
        item = &getItem(calculateSelectedX(selectX));
    mMainRenderer->drawText(canvas, *item, x);
    for (auto& r : mSecondaryRenderers)
        r->drawText(canvas, *item, x);
}

// Places a date under each inner column line, leaving out both outer edges. The screen x of the
// line is turned into chart x by subtracting mTranslateX, and the index found for that position
// supplies the time.
void ChartPainter::drawDate(QPainter& canvas, QSizeF size)
{
    const double columnSpace = size.width() / kGridColumns;
    for (int i = 1; i < kGridColumns; ++i) {
        const double x = columnSpace * i;
        const double chartX = x - mTranslateX;
        // Lines more than half a candle slot beyond the visible candles get no date; otherwise the
        // lookup would label empty space with the date of some candle.
        if (chartX < getX(mStartIndex) - mPointWidth / 2 || chartX > getX(mStopIndex) + mPointWidth / 2)
            continue;
        const int index = _indexOfTranslateX(0, mItemCount - 1, chartX);
        const TextPainter tp = dateLabel(getItem(index).time);
        // The label is centred on its line and then pushed inside the pane. The inner max keeps
        // the upper bound from dropping below the lower one, which std::clamp does not allow: a
        // label of 60 in a width of 50 gives bounds 0 and 0, not 0 and -10.
        const double left = std::clamp(x - tp.width / 2, 0.0, std::max(0.0, size.width() - tp.width));
        tp.paint(canvas, QPointF(left, size.height() - (kBottomDateHigh - tp.height) / 2 - tp.height));
    }
}

void ChartPainter::drawCrossLine(QPainter& canvas, QSizeF size)
{
    const int index = calculateSelectedX(selectX);
    // Over the candles the vertical line snaps to the centre of the selected one. Elsewhere it
    // follows the pointer, converted to chart x and held between the first and end positions.
    // mTranslateX is not added back because drawChart has already shifted the canvas.
    const double x = xPointIsInCandleChart(selectX) ? getX(index)
                                                    : std::clamp(selectX - mTranslateX, getFirstX(), getEndX());
    const double y = in.selectY;
    canvas.setPen(QPen(argb(in.chartColors.crossHLineColor), 1.0));
    // Running one full width to both sides of x spans the screen wherever the cross stands on it,
    // without working out the visible edges in chart x. Dashes are 3 long with gaps of 2.
    for (double start = x - mWidth; start < x + mWidth; start += 5)
        canvas.drawLine(QPointF(start, y), QPointF(start + 3, y));
    canvas.setPen(QPen(argb(in.chartColors.crossVLineColor), 1.0));
    for (double start = 0; start < size.height() - kBottomDateHigh; start += 5)
        canvas.drawLine(QPointF(x, start), QPointF(x, start + 3));
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(argb(0xFFFFBE40));
    canvas.drawEllipse(QPointF(x, y), 4, 4);
    canvas.setBrush(withAlpha(0xFFFFBE40, 0.2));
    canvas.drawEllipse(QPointF(x, y), 8, 8);
    canvas.setBrush(Qt::NoBrush);
}

// Paints the price box at the height of the cross and the date box below the candle, then reports
// the candle to the sink. Unlike drawCrossLine it adds mTranslateX to the candle's x, so it
// belongs outside the translated block of drawChart.
void ChartPainter::drawCrossLineText(QPainter& canvas, QSizeF size)
{
    const int index = calculateSelectedX(selectX);
    const KLineEntity& point = getItem(index);
    const double selectY = in.selectY;
    const TextPainter tp = getTextPainter(in.priceFormatter(mainYAxisToPrice(selectY)), in.chartColors.crossTextColor);
    const double w = tp.width, h = tp.height;
    const QColor box = argb(in.chartColors.selectBoxColor);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(box);
    bool isLeft;
    // The price box sits at the screen edge nearer to the selected candle. isLeft is the opposite
    // of that side: a candle in the left half reports false, one in the right half true.
    if (getX(index) + mTranslateX < mWidth / 2) {
        canvas.drawRoundedRect(QRectF(QPointF(1, selectY - h / 2 - 3), QPointF(w + 10, selectY + h / 2 + 3)), 2, 2);
        tp.paint(canvas, QPointF(6, selectY - h / 2));
        isLeft = false;
    } else {
        canvas.drawRoundedRect(QRectF(QPointF(mWidth - w - 11, selectY - h / 2 - 3), QPointF(mWidth - 2, selectY + h / 2 + 3)),
                               2, 2);
        tp.paint(canvas, QPointF(mWidth - w - 6, selectY - h / 2));
        isLeft = true;
    }
    const TextPainter date = dateLabel(point.time, in.chartColors.crossTextColor);
    const double dw = date.width;
    double cx = getX(index) + mTranslateX;
    // Near an edge the date box stops following the candle and rests 1 pixel inside the screen.
    // With a text width of 60 and the candle at 40, 70 > 40 moves the centre to 36, and the box, 5
    // wider than the text on both sides, starts at 36 - 30 - 5 = 1. The right side mirrors this.
    if (dw + 10 > cx)
        cx = dw / 2 + 6;
    else if (dw + 10 > mWidth - cx)
        cx = mWidth - dw / 2 - 6;
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(box);
    canvas.drawRoundedRect(QRectF(QPointF(cx - dw / 2 - 5, size.height() - 19),
                                  QPointF(cx + dw / 2 + 5, size.height() - 19 + 1.5 * date.height)),
                           2, 2);
    canvas.setBrush(Qt::NoBrush);
    date.paint(canvas, QPointF(cx - dw / 2, size.height() - 19 + date.height / 2 - 3));
    if (in.sink)
        in.sink(InfoWindowEntity{point, isLeft});
}

// Marks the lowest low and highest high with a short leader and the price, using the indexes and
// values gathered by getMainMaxMinValue. The leader points towards the middle of the screen, so
// the text has room. A line chart shows no highs or lows and gets no marks.
void ChartPainter::drawMaxAndMin(QPainter& canvas, QSizeF size)
{
    if (isLine)
        return;
    auto mark = [&](int index, double value, quint32 textColor) {
        const double x = getX(index) + mTranslateX;
        const double y = getMainY(value);
        canvas.setPen(QPen(argb(in.chartColors.lowMarkColor), 0));
        if (x < mWidth / 2) {
            canvas.drawLine(QPointF(x, y), QPointF(x + 20, y));
            const TextPainter tp = getTextPainter2(QStringLiteral(" ") + in.priceFormatter(value), textColor);
            tp.paint(canvas, QPointF(x + 20, y - tp.height / 2));
        } else {
            double d = 20;
            // Within 50 pixels of the right edge the leader grows by the missing distance, which
            // keeps its far end 70 pixels from that edge. At 10 pixels away, d is 20 + 40 = 60,
            // and 10 + 60 = 70.
            if (size.width() - x < 50)
                d += 50 - (size.width() - x);
            canvas.drawLine(QPointF(x, y), QPointF(x - d, y));
            const TextPainter tp = getTextPainter2(in.priceFormatter(value) + QStringLiteral(" "), textColor);
            tp.paint(canvas, QPointF(x - d - tp.width, y - tp.height / 2));
        }
    };
    mark(mMainMinIndex, mMainLowMinValue, in.chartColors.lowMarkColor);
    mark(mMainMaxIndex, mMainHighMaxValue, in.chartColors.highMarkColor);
}

void ChartPainter::dashes(QPainter& canvas, double from, double to, double y, const QColor& color) const
{
    canvas.setPen(QPen(color, 1.0));
    // Dashes of 3 start every 5 pixels. The bound applies to the start of a dash, so the last one
    // may pass to by less than 3 pixels; a from at or beyond to draws nothing.
    for (double x = from; x < to; x += 5)
        canvas.drawLine(QPointF(x, y), QPointF(x + 3, y));
}

// Returns the left x of the text, not of its box, which extends 2 pixels further on both sides; y
// is the vertical centre. Without a recorded now-price box the text simply ends 5 pixels before
// the right edge.
double ChartPainter::rightBoxLeft(double width, double y, double height) const
{
    const double left = mWidth - width - 5;
    // A mark at (about) the latest price would hide it: its box moves to the left of the now-price box.
    if (mNowPriceBox && y - height / 2 - 2 < mNowPriceBox->bottom() && y + height / 2 + 2 > mNowPriceBox->top() &&
        left - 2 < mNowPriceBox->right())
        return mNowPriceBox->left() - 4 - width - 2;
    return left;
}

void ChartPainter::drawNowPrice(QPainter& canvas)
{
    // Cleared before the early return, so that order marks do not dodge a box left from a previous
    // paint when the now-price is switched off or there is no data.
    mNowPriceBox.reset();
    if (!(in.showLastPrice || in.showCountDown || in.askPrice || in.bidPrice) || !hasData())
        return;
    const KLineEntity& last = datas->back();
    const double c = last.close;
    const double top = getMainY(mMainMaxValue), bottom = getMainY(mMainMinValue);
    // The newest close can lie outside the range of the candles in view, for example after
    // scrolling back; the line is then pinned to the top or bottom of that range. The two bounds
    // are sorted because std::clamp requires the lower one first.
    const double y = std::clamp(getMainY(c), std::min(top, bottom), std::max(top, bottom));
    const QColor color = argb(c >= last.open ? in.chartColors.nowPriceRiseColor : in.chartColors.nowPriceFallColor);
    std::optional<TextPainter> price, countDown;
    if (in.showLastPrice)
        price = getTextPainter2(in.priceFormatter(c), in.chartColors.nowPriceTextColor);
    if (in.showCountDown && !in.countDownText.isEmpty())
        countDown = getTextPainter2(in.countDownText, in.chartColors.nowPriceTextColor);
    // Both texts share one box: the wider sets W and the heights add up to H. With neither shown,
    // both are 0, no box is recorded, and the dashed line still runs up to the right edge.
    const double W = std::max(price ? price->width : 0.0, countDown ? countDown->width : 0.0);
    const double H = (price ? price->height : 0.0) + (countDown ? countDown->height : 0.0);
    const bool newestVisible = mStopIndex >= mItemCount - 1;
    // With the newest candle in view the line starts beside it; when scrolled back it crosses the
    // whole width from 0.
    const double x0 = newestVisible ? getX(mStopIndex) - scaleX + mPointWidth / 2 + mTranslateX : 0;
    dashes(canvas, x0, mWidth - W, y, color);
    const double L = mWidth - W - 5;
    if (price || countDown) {
        const QRectF box(QPointF(L - 2, y - H / 2 - 2), QPointF(L + W + 2, y + H / 2 + 2));
        mNowPriceBox = box;
        // The background is painted first so that the candles and the dashed line do not show
        // through if nowPriceBoxColor is translucent.
        canvas.fillRect(box, argb(in.chartColors.backgroundColor));
        canvas.setPen(QPen(color, 1.0));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRoundedRect(box, 2, 2);
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(argb(in.chartColors.nowPriceBoxColor));
        canvas.drawRoundedRect(box, 2, 2);
        canvas.setBrush(Qt::NoBrush);
        if (price)
            price->paint(canvas, QPointF(L, y - H / 2));
        if (countDown)
            countDown->paint(canvas, QPointF(L + W - countDown->width, y - H / 2 + (price ? price->height : 0) + 2));
    }
    // The pill needs both prices and the newest candle in view. A single price still passes the
    // check at the top, but yields just the dashed line and whichever labels are enabled.
    if (in.askPrice && in.bidPrice && newestVisible) {
        const TextPainter ask = getTextPainter(in.chartTranslations.sell + QLatin1Char(' ') + in.priceFormatter(*in.askPrice),
                                               0xFFFFFFFF);
        const TextPainter bid = getTextPainter(in.chartTranslations.buy + QLatin1Char(' ') + in.priceFormatter(*in.bidPrice),
                                               0xFFFFFFFF);
        // Both halves take the wider text's width, so their sides line up. The pill ends at L - 7,
        // 5 pixels short of the now-price box at L - 2, and its texts sit 2 pixels inside.
        const double t = std::max(ask.width, bid.width), h = ask.height;
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(argb(in.chartColors.fallColor));
        // The ask box rounds its top corners and the bid box its bottom ones: one pill split at the price.
        canvas.drawPath(sideRounded(QRectF(QPointF(L - 11 - t, y - h - 4), QPointF(L - 7, y)), 2, Qt::TopEdge));
        canvas.setBrush(argb(in.chartColors.riseColor));
        canvas.drawPath(sideRounded(QRectF(QPointF(L - 11 - t, y), QPointF(L - 7, y + h + 4)), 2, Qt::BottomEdge));
        canvas.setBrush(Qt::NoBrush);
        ask.paint(canvas, QPointF(L - 9 - t, y - h - 2));
        bid.paint(canvas, QPointF(L - 9 - t, y + 2));
    }
}

// Positions are painted after orders and so cover them where the two meet.
void ChartPainter::drawOrders(QPainter& canvas)
{
    _drawCurrentOrders(canvas);
    _drawCurrentPositions(canvas);
}

void ChartPainter::_drawCurrentOrders(QPainter& canvas)
{
    if (!in.chartStyle.mainStyle.showCurrentOrders || !in.currentOrders)
        return;
    for (const CurrentOrderEntity& o : *in.currentOrders)
        _drawSingleOrder(canvas, o);
}

void ChartPainter::_drawSingleOrder(QPainter& canvas, const CurrentOrderEntity& o)
{
    const quint32 color = o.direction == OrderDirection::buy ? in.chartColors.riseColor : in.chartColors.fallColor;
    const double y = getMainY(o.price);
    // Written as a negated range test so that a NaN y is rejected as well: comparisons with NaN
    // are false, and the negation then returns.
    if (!(y >= mMainRect.top() && y <= mMainRect.bottom()))
        return;
    // Fills with the background before outlining, so the text stays readable over candles. It
    // centres on the y of the order, which keeps both boxes and the dashes between them on one
    // line.
    auto box = [&](const TextPainter& tp, double left) {
        const QRectF r(QPointF(left - 2, y - tp.height / 2 - 2), QPointF(left + tp.width + 2, y + tp.height / 2 + 2));
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(argb(in.chartColors.backgroundColor));
        canvas.drawRoundedRect(r, 2, 2);
        canvas.setPen(QPen(argb(color), 0));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRoundedRect(r, 2, 2);
        tp.paint(canvas, QPointF(left, y - tp.height / 2));
    };
    const TextPainter price = getTextPainter(in.priceFormatter(o.price), color);
    const double X = rightBoxLeft(price.width, y, price.height);
    box(price, X);
    const TextPainter label = getTextPainter(o.typeText + QLatin1Char(' ') + o.quantityText, color);
    // Built leftwards from the price: the label text ends 24 before X, so its box ends at X - 22,
    // where the dashes begin. Four dashes, starting at X - 22, -17, -12 and -7, end exactly at X -
    // 4, 2 pixels short of the price box.
    box(label, X - 24 - label.width);
    dashes(canvas, X - 22, X - 4, y, argb(color));
}

void ChartPainter::_drawCurrentPositions(QPainter& canvas)
{
    if (!in.chartStyle.mainStyle.showPositions || !in.positions)
        return;
    for (const PositionEntity& p : *in.positions)
        _drawSinglePositions(canvas, p);
}

// Draws one position as a two-part pill on the left, a line across the pane and a price box on the
// right. Event contract mode swaps in a single colour, smaller text, a configurable pill position
// and a solid line; otherwise the colours follow the direction and the profit sign.
void ChartPainter::_drawSinglePositions(QPainter& canvas, const PositionEntity& p)
{
    const bool E = in.chartStyle.mainStyle.eventContractMode;
    const ChartColors& cc = in.chartColors;
    const quint32 side = p.direction == OrderDirection::buy ? cc.riseColor : cc.fallColor;
    // Signs other than 0 and -1 take the rise colour, so a loss has to arrive as exactly -1.
    const quint32 pnl = p.pnlSign == 0 ? cc.flatColor : (p.pnlSign == -1 ? cc.fallColor : cc.riseColor);
    const quint32 M = E ? cc.eventContractColor : side;
    const double y = getMainY(p.price);
    if (!(y >= mMainRect.top() && y <= mMainRect.bottom()))
        return;
    auto make = [&](const QString& text, bool white, quint32 color) {
        return E ? _eventContractOpenLineLabelPainter(text, white, color)
                 : getTextPainter(text, white ? 0xFFFFFFFF : color);
    };
    const TextPainter price = make(in.priceFormatter(p.price), false, M);
    const TextPainter label = make(p.labelText + QLatin1Char(' ') + p.pnlText, true, M);
    const TextPainter amount = make(p.amountText, false, M);
    const double P = rightBoxLeft(price.width, y, price.height);
    const QRectF priceBox(QPointF(P - 2, y - price.height / 2 - 2), QPointF(P + price.width + 2, y + price.height / 2 + 2));
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(argb(cc.backgroundColor));
    canvas.drawRoundedRect(priceBox, 2, 2);
    canvas.setPen(QPen(argb(M), 0));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRoundedRect(priceBox, 2, 2);

    const double A = E ? mMainRect.left() + mMainRect.width() * in.chartStyle.mainStyle.eventContractLabelRatio : 7;
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(argb(E ? cc.eventContractColor : pnl));
    canvas.drawPath(sideRounded(QRectF(QPointF(A - 2, y - label.height / 2 - 2), QPointF(A + label.width + 2, y + label.height / 2 + 2)),
                                2, Qt::LeftEdge));
    label.paint(canvas, QPointF(A, y - label.height / 2));
    // The 4 pixels are the padding of 2 from both halves, so the boxes meet without a gap. With A
    // at 7 and a label 50 wide, the label box covers 5 to 59, the amount text starts at 61 and its
    // box at 59.
    const double amountLeft = A + label.width + 4;
    canvas.setBrush(withAlpha(M, E ? 0.12 : 0.10));
    canvas.drawPath(sideRounded(QRectF(QPointF(amountLeft - 2, y - amount.height / 2 - 2),
                                       QPointF(amountLeft + amount.width + 2, y + amount.height / 2 + 2)),
                                2, Qt::RightEdge));
    canvas.setBrush(Qt::NoBrush);
    amount.paint(canvas, QPointF(amountLeft, y - amount.height / 2));
    // The line starts 2 pixels after the amount box and ends 2 pixels before the price box, so it
    // touches neither.
    const double lineFrom = amountLeft + amount.width + 4;
    if (E) {
        canvas.setPen(QPen(argb(M), 0.5));
        canvas.drawLine(QPointF(lineFrom, y), QPointF(P - 4, y));
    } else {
        dashes(canvas, lineFrom, P - 4, y, argb(side));
    }
    price.paint(canvas, QPointF(P, y - price.height / 2));
}

// Folds one candle into the running ranges. The main range, which scales the pane, also takes in
// the selected overlays, while the high and low extremes use candle prices alone because
// drawMaxAndMin prints them. The fields only widen here, so a new visible range needs fresh
// starting values before its first call.
void ChartPainter::getMainMaxMinValue(const KLineEntity& item, int index)
{
    double maxPrice = item.high, minPrice = item.low;
    if (isMA) {
        const std::vector<double> values = item.maValues.value_or(std::vector<double>{0});
        maxPrice = std::max(maxPrice, findMaxMA(values));
        minPrice = std::min(minPrice, findMinMA(values));
    }
    // An upper band of exactly 0 counts as not yet computed; taking the bands in at that point
    // could drag the range down to zero.
    if (isBOLL && item.bollUpper && *item.bollUpper != 0 && item.bollLower) {
        maxPrice = std::max(maxPrice, *item.bollUpper);
        minPrice = std::min(minPrice, *item.bollLower);
    }
    if (isSAR && item.sarValue) {
        maxPrice = std::max(maxPrice, *item.sarValue);
        minPrice = std::min(minPrice, *item.sarValue);
    }
    if (isEMA) {
        const std::vector<double> values = item.emaValues.value_or(std::vector<double>{0});
        maxPrice = std::max(maxPrice, findMaxMA(values));
        minPrice = std::min(minPrice, findMinMA(values));
    }
    mMainMaxValue = std::max(mMainMaxValue, maxPrice);
    mMainMinValue = std::min(mMainMinValue, minPrice);
    // The strict comparison keeps the earlier of equal highs: 10, 12, 12 passed in order marks the
    // second candle. The lows below follow the same rule.
    if (item.high > mMainHighMaxValue) {
        mMainHighMaxValue = item.high;
        mMainMaxIndex = index;
    }
    if (item.low < mMainLowMinValue) {
        mMainLowMinValue = item.low;
        mMainMinIndex = index;
    }
    if (isLine) {
        mMainMaxValue = std::max(mMainMaxValue, item.close);
        mMainMinValue = std::min(mMainMinValue, item.close);
    }
}

// Returns the largest value first and the smallest second for one candle, the order in which
// initChartRenderer passes a range on to the renderers.
Pair<double, double> ChartPainter::getSingleSecondaryChartMaxMinValue(SecondaryState state, const KLineEntity& item)
{
    switch (state) {
    case SecondaryState::VOL: {
        // Missing averages count as 0 and pull the lower end down: a volume of 500 with averages
        // 400 and none gives 500 and 0.
        const double a = item.vol, b = item.volMa5.value_or(0), c = item.volMa10.value_or(0);
        return {std::max({a, b, c}), std::min({a, b, c})};
    }
    case SecondaryState::MACD:
        // The bar decides whether the candle has MACD data. Once it is there, a missing line
        // counts as 0: bar 2, DIF -1 and no DEA give 2 and -1.
        if (!item.macdBar)
            return {0, 0};
        return {std::max({*item.macdBar, item.macdDif.value_or(0), item.macdDea.value_or(0)}),
                std::min({*item.macdBar, item.macdDif.value_or(0), item.macdDea.value_or(0)})};
    case SecondaryState::KDJ:
        if (!item.kdjD)
            return {0, 0};
        return {std::max({item.kdjK.value_or(0), *item.kdjD, item.kdjJ.value_or(0)}),
                std::min({item.kdjK.value_or(0), *item.kdjD, item.kdjJ.value_or(0)})};
    case SecondaryState::RSI:
        if (!item.rsiValues)
            return {0, 0};
        return {findMaxMA(*item.rsiValues), findMinMA(*item.rsiValues)};
    case SecondaryState::WR: {
        std::vector<double> values;
        // Absent entries become 0 rather than being dropped, so the list handed to the search
        // keeps its length.
        for (const auto& v : item.wrValues)
            values.push_back(v.value_or(0));
        return {findMaxMA(values), findMinMA(values)};
    }
    case SecondaryState::OBV:
        // A single series, so one candle supplies the same number for both ends; the spread comes
        // from comparing candles.
        return {item.obvValue.value_or(0), item.obvValue.value_or(0)};
    case SecondaryState::StochRSI:
        if (!item.stochRsiValue || !item.stochRsiAverage)
            return {0, 0};
        return {std::max(*item.stochRsiValue, *item.stochRsiAverage), std::min(*item.stochRsiValue, *item.stochRsiAverage)};
    }
    return {0, 0};
}

/*
 * Runs one paint of the candle chart: it lays out the panes, derives scroll and visible range,
 * collects value ranges, then calls the subclass's drawing steps. Screen x and chart x differ by
 * mTranslateX, and a binary search turns chart x back into a candle index. The hit tests and index
 * lookups reuse the geometry left by the latest paint.
 */
#include "candle_engine/renderer/base_chart_painter.h"

#include <cmath>

BaseChartPainter::BaseChartPainter(KLineListPtr d, double sx, double scroll, double sel, bool cross, bool longPress,
                                   bool onTap, bool line)
    : datas(std::move(d)), scaleX(sx), scrollX(scroll), selectX(sel), showCross(cross), isLongPress(longPress),
      isOnTap(onTap), isLine(line)
{
}

void BaseChartPainter::paint(QPainter& canvas, QSizeF size)
{
    canvas.save();
    canvas.setClipRect(QRectF(0, 0, size.width(), size.height()));
    canvas.setRenderHint(QPainter::Antialiasing, true);
    // Width, padding and pane rectangles must be set before calculateValue uses them, and the
    // value ranges must be complete before initChartRenderer can build on them.
    mWidth = size.width();
    mHeight = size.height();
    xEndPadding = size.width() / 2;
    initFormats();
    initRect(size);
    calculateValue();
    initChartRenderer();
    canvas.save();
    drawGrid(canvas);
    // An empty chart still gets its grid; the steps below need at least one candle, since
    // datas->back() is undefined on an empty list.
    if (hasData()) {
        drawChart(canvas, size);
        drawVerticalText(canvas);
        drawDate(canvas, size);
        drawText(canvas, datas->back(), 5);
        drawMaxAndMin(canvas, size);
        drawNowPrice(canvas);
        if (showCross)
            drawCrossLineText(canvas, size);
        drawOrders(canvas);
    }
    canvas.restore();
    canvas.restore();
}

void BaseChartPainter::initRect(QSizeF size)
{
    const double n = double(secondaryStatesList().size());
    const double h = secondaryPaneHeight();
    // With height 500 and two panes of 80, the main pane gets 500 - 10 - 20 - 160 = 310 and spans
    // 10 to 320; the panes follow at 320 and 400, leaving 480 to 500 for dates.
    const double mainHeight = size.height() - kTopPadding - kBottomDateHigh - n * h;
    mMainRect = QRectF(QPointF(0, kTopPadding), QPointF(mWidth, mainHeight + kTopPadding));
    _initSecondaryReact(n * h);
}

void BaseChartPainter::_initSecondaryReact(double totalHeight)
{
    mSecondaryRectMap.clear();
    if (totalHeight <= 0)
        return;
    double top = mMainRect.bottom();
    for (SecondaryState s : secondaryStatesList()) {
        mSecondaryRectMap.insert(s, QRectF(QPointF(0, top), QPointF(mWidth, top + secondaryPaneHeight())));
        top += secondaryPaneHeight();
    }
}

void BaseChartPainter::calculateValue()
{
    mItemCount = datas ? int(datas->size()) : 0;
    mPointWidth = scaleX * kPointWidthFactor;
    mDataLen = mItemCount * mPointWidth;
    if (mItemCount == 0)
        return;
    // At this offset the first candle's centre reaches mid-width, provided the minimum translation
    // is negative. With 100 candles, scale 1 and width 400 it is 660 + 300 + 200 - 400 = 760.
    maxScrollX = (mDataLen + kEndSpace + xEndPadding - mWidth) / scaleX;
    mTranslateX = setTranslateXFromScrollX(scrollX);
    mStartIndex = indexOfTranslateX(xToTranslateX(0));
    mStopIndex = indexOfTranslateX(xToTranslateX(mWidth));
    for (int i = mStartIndex; i <= mStopIndex; ++i) {
        const KLineEntity& item = getItem(i);
        getMainMaxMinValue(item, i);
        for (SecondaryState s : secondaryStatesList()) {
            Pair<double, double> range = mSecondaryMaxMinMap.value(
                s, Pair<double, double>{std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()});
            const Pair<double, double> one = getSingleSecondaryChartMaxMinValue(s, item);
            // NaN is passed on explicitly because std::max and std::min would keep or drop it
            // depending on argument order. One NaN therefore makes that bound NaN for the pane.
            auto larger = [](double a, double b) { return (std::isnan(a) || std::isnan(b)) ? NAN : std::max(a, b); };
            auto smaller = [](double a, double b) { return (std::isnan(a) || std::isnan(b)) ? NAN : std::min(a, b); };
            mSecondaryMaxMinMap.insert(s, {larger(range.first, one.first), smaller(range.second, one.second)});
        }
    }
}

int BaseChartPainter::calculateSelectedX(double x) const
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    return std::clamp(indexOfTranslateX(x - mTranslateX), mStartIndex, std::max(mStartIndex, mStopIndex));
}

bool BaseChartPainter::xPointIsInCandleChart(double x) const
{
    if (mItemCount == 0)
        return false;
    const double v = x - mTranslateX;
    return getX(0) < v && v < getX(mItemCount - 1);
}

bool BaseChartPainter::xPointIsInCandleChart2(double x) const
{
    if (mItemCount == 0)
        return false;
    const double v = std::clamp(x - mTranslateX, getFirstX(), getEndX());
    return getX(0) <= v && v <= getX(mItemCount - 1);
}

double BaseChartPainter::setTranslateXFromScrollX(double scroll)
{
    mTranslateX = scroll * scaleX + getMinTranslateX();
    return mTranslateX;
}

double BaseChartPainter::getMinTranslateX() const
{
    // At scroll 0 a long chart leaves the last candle's centre kEndSpace plus one candle width
    // from the right edge; a chart that fits is not shifted.
    const double x = mWidth - mDataLen - mPointWidth / 2 - kEndSpace;
    return x < 0 ? x : 0;
}

int BaseChartPainter::_indexOfTranslateX(int start, int end, double chartX) const
{
    while (true) {
        if (start == end || end == -1)
            return start;
        // Once two neighbours remain the nearer centre wins, and a tie goes to the later candle.
        // With a candle width of 6.6, x = 12 lies 2.1 from index 1 and 4.5 from index 2, giving 1.
        // Positions beyond either end give the end candle.
        if (end - start == 1)
            return std::abs(chartX - getX(start)) < std::abs(chartX - getX(end)) ? start : end;
        const int mid = start + (end - start) / 2;
        if (chartX < getX(mid))
            end = mid;
        else if (chartX > getX(mid))
            start = mid;
        else
            return mid;
    }
}

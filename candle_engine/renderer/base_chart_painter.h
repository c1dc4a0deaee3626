/*
 * Fixes the sequence of a chart paint and leaves the drawing itself to subclasses through pure
 * virtual hooks. Each paint refreshes the shared geometry fields from size, zoom and scroll, and
 * the hooks and coordinate helpers then read them. Helpers that depend on candle width or count
 * are therefore meaningful only after a paint with candles has run.
 */
#pragma once
// Geometry of one paint of the candle chart: pane rectangles, zoom and scroll, index <-> x, the visible
// range and each pane's value range; and the fixed order of the drawing steps.
#include "candle_engine/entity/chart_states.h"
#include "candle_engine/entity/k_line_entity.h"
#include "candle_engine/entity/pair.h"

#include <QMap>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <limits>
#include <vector>

class BaseChartPainter
{
public:
    static constexpr double kTopPadding = 10;
    static constexpr double kBottomDateHigh = 20;
    static constexpr int kGridRows = 4;
    static constexpr int kGridColumns = 4;
    static constexpr double kEndSpace = 300;
    // Width of one candle slot at scale 1, gap included; scaleX multiplies it.
    static constexpr double kPointWidthFactor = 6.6;

    BaseChartPainter(KLineListPtr datas, double scaleX, double scrollX, double selectX, bool showCross, bool isLongPress,
                     bool isOnTap, bool isLine);
    virtual ~BaseChartPainter() = default;

    void paint(QPainter& canvas, QSizeF size);
    bool shouldRepaint() const { return true; }

    // Centre of a candle's slot in chart coordinates, before scrolling: at scale 1, index 2 gives
    // 2 * 6.6 + 3.3 = 16.5.
    double getX(int index) const { return index * mPointWidth + mPointWidth / 2; }
    double xToTranslateX(double x) const { return x - mTranslateX; }
    // Gives 0 when there are no candles, so check hasData before passing the result to getItem.
    int indexOfTranslateX(double chartX) const { return _indexOfTranslateX(0, mItemCount - 1, chartX); }
    int calculateSelectedX(double selectX) const;
    // Unchecked access: datas must be set and index must lie within the list. The reference is
    // lost if the host's vector reallocates.
    const KLineEntity& getItem(int index) const { return (*datas)[size_t(index)]; }
    double getFirstX() const { return mItemCount > 0 ? getX(0) : 0; }
    double getEndX() const { return mItemCount > 0 ? getX(mItemCount - 1) : 0; }
    bool xPointIsInCandleChart(double x) const;
    bool xPointIsInCandleChart2(double x) const;
    double setTranslateXFromScrollX(double scrollX);
    double getMinTranslateX() const;
    bool hasData() const { return datas && !datas->empty(); }

    /// The largest scroll offset of this chart, as the last paint with candles left it.
    double maxScrollX = 0;

    // Shared with the host rather than copied, so changes to the list show up in the next paint.
    KLineListPtr datas;
    double scaleX, scrollX, selectX;
    bool showCross, isLongPress, isOnTap, isLine;

    double mWidth = 0;
    double mHeight = 0;
    double xEndPadding = 0;
    int mItemCount = 0;
    double mPointWidth = 0;
    double mDataLen = 0;
    QRectF mMainRect;
    QMap<SecondaryState, QRectF> mSecondaryRectMap;
    // Added to a chart x to get the screen x; it is usually negative, as a long chart starts left
    // of the view.
    double mTranslateX = 0;
    // Both ends are inclusive and are the candles nearest to the left and right edges.
    int mStartIndex = 0, mStopIndex = 0;
    // The maximum starts at the smallest positive double and the minimum at the largest, so the
    // first ordinary positive price compared replaces both.
    double mMainMaxValue = std::numeric_limits<double>::denorm_min();
    double mMainMinValue = std::numeric_limits<double>::max();
    double mMainHighMaxValue = std::numeric_limits<double>::denorm_min();
    int mMainMaxIndex = 0;
    double mMainLowMinValue = std::numeric_limits<double>::max();
    int mMainMinIndex = 0;
    QMap<SecondaryState, Pair<double, double>> mSecondaryMaxMinMap;
    QStringList mFormats;

protected:
    void initRect(QSizeF size);
    void _initSecondaryReact(double totalHeight);
    void calculateValue();
    virtual void initFormats() = 0;

    // Order matters: panes are stacked from top to bottom in the order of this list. It is read
    // several times per paint, so it must stay unchanged until the paint ends.
    virtual const std::vector<SecondaryState>& secondaryStatesList() const = 0;
    virtual double secondaryPaneHeight() const = 0;
    virtual void initChartRenderer() = 0;
    virtual void drawGrid(QPainter& canvas) = 0;
    virtual void drawChart(QPainter& canvas, QSizeF size) = 0;
    virtual void drawVerticalText(QPainter& canvas) = 0;
    virtual void drawDate(QPainter& canvas, QSizeF size) = 0;
    virtual void drawText(QPainter& canvas, const KLineEntity& data, double x) = 0;
    virtual void drawMaxAndMin(QPainter& canvas, QSizeF size) = 0;
    virtual void drawNowPrice(QPainter& canvas) = 0;
    virtual void drawCrossLineText(QPainter& canvas, QSizeF size) = 0;
    virtual void drawOrders(QPainter& canvas) = 0;
    // Called once per visible candle, in rising index order, before any drawing; here the subclass
    // widens the main pane's range.
    virtual void getMainMaxMinValue(const KLineEntity& item, int index) = 0;
    // Returns the maximum in first and the minimum in second for one candle; calculateValue merges
    // them into the pane's range.
    virtual Pair<double, double> getSingleSecondaryChartMaxMinValue(SecondaryState state, const KLineEntity& item) = 0;

    int _indexOfTranslateX(int start, int end, double chartX) const;
};

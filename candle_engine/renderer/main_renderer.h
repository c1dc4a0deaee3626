/*
 * Declares the renderer that keeps one price-to-pixel mapping for the main pane, and a static
 * helper that composes its legend text. The mapping comes from the rectangle and value range given
 * to the constructor, so a change of either calls for a new renderer. Candles, overlays and
 * bubbles all get their heights from getY, which keeps them aligned with each other.
 */
#pragma once
// The main pane: candles or the line-mode curve, the MA, EMA, BOLL and SAR overlays, filled-order
// bubbles, grid, price labels and the indicator legend.
#include "candle_engine/chart_style.h"
#include "candle_engine/entity/chart_states.h"
#include "candle_engine/entity/order_entity.h"
#include "candle_engine/renderer/base_chart_renderer.h"
#include "candle_engine/renderer/text_painter.h"
#include "candle_engine/utils/number_util.h"

#include <optional>
#include <vector>

// upStroke draws only rising bodies hollow, downStroke only falling ones, stroke both; Default
// fills all of them.
enum class CandleType { Default, upStroke, downStroke, stroke };
enum class VerticalTextAlignment { left, right };

class MainIndicatorUtils
{
public:
    static std::vector<ChartTextSpan> createTextSpan(const KLineEntity& candle, const MainChartStyle& style,
                                                const std::vector<MainState>& mainStates, const PriceFormatter& formatter);
};

class MainRenderer : public BaseChartRenderer
{
public:
    MainRenderer(QRectF mainRect, CandleType candleType, bool isLine, const ChartStyle& style, const ChartColors& colors,
                 double maxValue, double minValue, double scaleX, PriceFormatter priceFormatter,
                 std::vector<MainState> mainStates, const std::vector<HistoryOrderEntity>* historyOrders,
                 std::optional<qint64> klineIntervalMs, bool isAiSignal = false);

    double getY(double value) const override;
    double yAxisToPrice(double y) const;

    void drawGrid(QPainter& canvas) override;
    void drawChart(const KLineEntity& lastPoint, const KLineEntity& curPoint, QPainter& canvas, double lastX,
                   double curX) override;
    void drawText(QPainter& canvas, const KLineEntity& point, double x) override;
    void drawVerticalText(QPainter& canvas, const ChartTextStyle& textStyle, quint32 color, int gridRows) override;
    void drawPolylineV2(QPainter& canvas, const std::vector<double>& closes, const std::vector<double>& xs);

    void drawCandle(const KLineEntity& candle, QPainter& canvas, double x);
    /// The filled-order bubbles held back while batching, so they stay above the candles.
    void drawHeldBubbles(QPainter& canvas);

    // Set by the constructor to 5 px times scaleX, so a scale of 2 gives bodies 10 px wide.
    double mCandleWidth;
    // The least height of a body, not the width of a wick; wicks are drawn 1 px wide.
    double mCandleLineWidth = 1.5;
    VerticalTextAlignment verticalTextAlignment = VerticalTextAlignment::right;

private:
    void drawSAR(const KLineEntity& cur, QPainter& canvas, double curX);
    void _drawHistoryOrder(const KLineEntity& last, const KLineEntity& cur, QPainter& canvas, double curX);
    void _drawBubble(QPainter& canvas, OrderDirection direction, double x, double y);

    QRectF _contentRect;
    CandleType _candleType;
    bool _isLine;
    // A reference, like the colours below: the objects passed to the constructor must outlive the
    // renderer, so never pass a temporary.
    const ChartStyle& _style;
    const ChartColors& _colors;
    double _scaleX;
    PriceFormatter _priceFormatter;
    std::vector<MainState> _mainStates;
    // Not owned; null means no bubbles are drawn.
    const std::vector<HistoryOrderEntity>* _historyOrders;
    std::optional<qint64> _klineIntervalMs;
    bool isMA = false, isEMA = false, isBOLL = false, isSAR = false;
    struct HeldBubble
    {
        OrderDirection direction;
        double x, y;
    };
    // Filled only while a batch is set, and emptied by drawHeldBubbles.
    std::vector<HeldBubble> _heldBubbles;
};

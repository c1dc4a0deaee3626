/*
 * Declares a pane that draws the single indicator chosen by `state`, over the value range given at
 * construction; drawChart takes a pair of candles with their x positions, while drawText takes one
 * candle for its text.
 */
#pragma once
// One indicator pane under the chart: MACD, KDJ, RSI, WR, OBV or StochRSI.
#include "candle_engine/entity/chart_states.h"
#include "candle_engine/renderer/base_chart_renderer.h"
#include "candle_engine/utils/number_util.h"

class SecondaryRenderer : public BaseChartRenderer
{
public:
    SecondaryRenderer(QRectF paneRect, double maxValue, double minValue, SecondaryState state, const ChartStyle& style,
                      const ChartColors& colors, double scaleX, PriceFormatter priceFormatter,
                      NumberFormatter numberFormatter);

    void drawGrid(QPainter& canvas) override;
    void drawChart(const KLineEntity& lastPoint, const KLineEntity& curPoint, QPainter& canvas, double lastX,
                   double curX) override;
    void drawText(QPainter& canvas, const KLineEntity& point, double x) override;
    void drawVerticalText(QPainter& canvas, const ChartTextStyle& textStyle, quint32 color, int gridRows) override;

    double mMACDWidth = 5.0;
    SecondaryState state;

private:
    QRectF _paneRect;
    // Style and colours are held by reference, so both objects must outlive the renderer.
    const ChartStyle& _style;
    const ChartColors& _colors;
    double _scaleX;
    PriceFormatter _priceFormatter;
    NumberFormatter _numberFormatter;
};

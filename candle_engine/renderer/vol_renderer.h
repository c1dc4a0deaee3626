/*
 * Maps volumes to heights with getVolY; drawChart uses it for the bar of curPoint and joins the
 * averages of lastPoint and curPoint with line segments.
 */
#pragma once
// The volume pane: bars from zero to the pane maximum, the 5- and 10-candle averages and the legend.
#include "candle_engine/renderer/base_chart_renderer.h"
#include "candle_engine/utils/number_util.h"

class VolRenderer : public BaseChartRenderer
{
public:
    VolRenderer(QRectF paneRect, double maxValue, double minValue, const ChartStyle& style, const ChartColors& colors,
                NumberFormatter numberFormatter, double scaleX);

    double getVolY(double value) const;
    void drawGrid(QPainter& canvas) override;
    void drawChart(const KLineEntity& lastPoint, const KLineEntity& curPoint, QPainter& canvas, double lastX,
                   double curX) override;
    void drawText(QPainter& canvas, const KLineEntity& point, double x) override;
    void drawVerticalText(QPainter& canvas, const ChartTextStyle& textStyle, quint32 color, int gridRows) override;

    double mVolWidth;

private:
    QRectF _paneRect;
    // Both references must stay valid for as long as the renderer is used.
    const ChartStyle& _style;
    const ChartColors& _colors;
    NumberFormatter _numberFormatter;
};

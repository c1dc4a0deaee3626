/*
 * Turns values into y positions inside one pane and draws indicator segments from them, either
 * straight to the canvas or into a PaintBatch. A segment is tallied as it is emitted, and names
 * are built when the tally is read.
 */
#include "candle_engine/renderer/base_chart_renderer.h"

#include "candle_engine/renderer/text_painter.h"

BaseChartRenderer::BaseChartRenderer(QRectF mainRect, quint32 gridColor, double max, double min, double padding)
    : mMainRect(mainRect), maxValue(max), minValue(min), topPadding(padding)
{
    // A flat range would make the divisor below zero, so it is opened up: 100 and 100 become 150
    // and 50.
    if (maxValue == minValue) {
        maxValue *= 1.5;
        minValue /= 2;
    }
    scaleY = mMainRect.height() / (maxValue - minValue);
    chartPaint = QPen(Qt::black, 1.0);
    gridPaint = QPen(argb(gridColor), 1.0);
}

double BaseChartRenderer::getY(double value) const
{
    return (maxValue - value) * scaleY + mMainRect.top();
}

void BaseChartRenderer::drawLine(std::optional<double> lastValue, std::optional<double> curValue, QPainter& canvas,
                                 quint32 color, double lastX, double curX, const char* series, int index) const
{
    if (!lastValue || !curValue)
        return;
    const double y0 = getY(*lastValue), y1 = getY(*curValue);
    // Checked before counting, so a segment with a NaN or infinite end is neither drawn nor
    // tallied.
    if (!std::isfinite(y0) || !std::isfinite(y1))
        return;
    countDrawn(series, index);
    if (batch) {
        batch->line(color, QPointF(lastX, y0), QPointF(curX, y1));
        return;
    }
    QPen pen = chartPaint;
    pen.setColor(argb(color));
    canvas.setPen(pen);
    canvas.drawLine(QPointF(lastX, y0), QPointF(curX, y1));
}

void BaseChartRenderer::countDrawn(const char* series, int index) const
{
    if (drawn && series)
        drawn->add(series, index);
}

std::map<QString, int> DrawnTally::byName() const
{
    std::map<QString, int> names;
    for (const Entry& e : _entries) {
        QString key = QLatin1String(e.series);
        // Indexes start at 0 but names at 1: "MA" with index 0 becomes "MA1", while -1 leaves the
        // bare name.
        if (e.index >= 0)
            key += QString::number(e.index + 1);
        names[key] += e.count;
    }
    return names;
}

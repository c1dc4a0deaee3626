#pragma once
// Base of the pane renderers: maps values to y inside one pane and draws indicator segments.
#include "candle_engine/chart_style.h"
#include "candle_engine/entity/k_line_entity.h"
#include "candle_engine/renderer/paint_batch.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <map>
#include <optional>
#include <vector>

/// Counts of the segments and bars drawn of each indicator series in one paint. A segment costs a
/// scan of a few entries keyed by the series' literal; names are made once, when the paint is read.
class DrawnTally
{
public:
    void add(const char* series, int index)
    {
        for (Entry& e : _entries) {
            if (e.series == series && e.index == index) {
                ++e.count;
                return;
            }
        }
        _entries.push_back({series, index, 1});
    }
    void clear() { _entries.clear(); }
    /// By name ("MA1", "BOLL.UP"); the same name from two literals adds up.
    std::map<QString, int> byName() const;

private:
    struct Entry
    {
        const char* series;
        int index;
        int count;
    };
    std::vector<Entry> _entries;
};

class BaseChartRenderer
{
public:
    BaseChartRenderer(QRectF mainRect, quint32 gridColor, double maxValue, double minValue, double topPadding);
    virtual ~BaseChartRenderer() = default;

    virtual double getY(double value) const;
    /// A segment from the previous candle's value to the current one's; nothing when either is absent.
    /// A named series (index ≥ 0 numbers it: "MA1") is counted in `drawn` when that is set.
    void drawLine(std::optional<double> lastValue, std::optional<double> curValue, QPainter& canvas, quint32 color,
                  double lastX, double curX, const char* series = nullptr, int index = -1) const;
    /// Counts one drawn segment or bar of a series in `drawn`.
    void countDrawn(const char* series, int index = -1) const;

    virtual void drawGrid(QPainter& canvas) = 0;
    virtual void drawChart(const KLineEntity& lastPoint, const KLineEntity& curPoint, QPainter& canvas, double lastX,
                           double curX) = 0;
    virtual void drawText(QPainter& canvas, const KLineEntity& point, double x) = 0;
    virtual void drawVerticalText(QPainter& canvas, const ChartTextStyle& textStyle, quint32 color, int gridRows) = 0;

    QRectF mMainRect;
    double maxValue;
    double minValue;
    double scaleY;
    double topPadding;
    QPen chartPaint;
    QPen gridPaint;
    /// While set (the candles pass of a frame), segments, bodies and bars go here instead of
    /// straight to the canvas.
    PaintBatch* batch = nullptr;
    /// While set, the segments and bars drawn of each indicator series, by name ("BOLL.UP", "MACD.DIF").
    DrawnTally* drawn = nullptr;
};

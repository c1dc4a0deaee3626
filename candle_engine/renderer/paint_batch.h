#pragma once
// Collects one frame's candle bodies, wicks, bars, indicator segments and dots by colour and draws
// each colour with one call when flushed: a QPainter call (and a pen or brush change) per shape
// is what made a zoomed-out chart slow. Detail under a pixel is dropped on the way in: a segment
// shorter than a pixel that continues the previous one of its colour extends it, and a body or
// bar narrower than a pixel that shares its pixel column with the previous one of its colour is
// merged into it.
#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <array>
#include <vector>

class PaintBatch
{
public:
    /// A 1-px segment in `color`.
    void line(quint32 color, QPointF from, QPointF to);
    /// A filled rectangle (a candle body or a bar) in `color`.
    void fill(quint32 color, const QRectF& rect);
    /// A 1-px outlined rectangle (a hollow candle body).
    void outline(quint32 color, const QRectF& rect);
    /// A 1-px circle of `radius` (the SAR dots).
    void circle(quint32 color, QPointF centre, double radius);

    /// Draws everything collected, fills first, then outlines, lines and circles, each group in
    /// the order its colour first came; empties the batch.
    void flush(QPainter& painter);
    bool isEmpty() const { return _groups.empty(); }

private:
    enum class Kind { Fill, Outline, Line, Circle };
    struct Group
    {
        Kind kind;
        quint32 color;
        std::vector<QRectF> rects;
        std::vector<QLineF> lines;
        QPainterPath circles;
    };
    Group& group(Kind kind, quint32 color);

    std::vector<Group> _groups;
    // Open addressing over (kind, colour): a frame has a few dozen groups and thousands of shapes.
    static constexpr size_t kSlots = 128;
    std::array<int, kSlots> _slots = [] {
        std::array<int, kSlots> a{};
        a.fill(-1);
        return a;
    }();
};

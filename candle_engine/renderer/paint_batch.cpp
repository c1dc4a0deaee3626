#include "candle_engine/renderer/paint_batch.h"

#include "candle_engine/renderer/text_painter.h"

#include <QPen>
#include <cmath>

PaintBatch::Group& PaintBatch::group(Kind kind, quint32 color)
{
    const quint64 key = (quint64(color) << 2) | quint64(kind);
    size_t slot = size_t((key * 0x9E3779B97F4A7C15ULL) >> 57) & (kSlots - 1);
    for (size_t probe = 0; probe < kSlots; ++probe, slot = (slot + 1) & (kSlots - 1)) {
        const int index = _slots[slot];
        if (index < 0) {
            _slots[slot] = int(_groups.size());
            _groups.push_back(Group{kind, color, {}, {}, {}});
            return _groups.back();
        }
        Group& g = _groups[size_t(index)];
        if (g.kind == kind && g.color == color)
            return g;
    }
    // More groups than slots: a frame never has that many colours, but stay correct.
    for (Group& g : _groups) {
        if (g.kind == kind && g.color == color)
            return g;
    }
    _groups.push_back(Group{kind, color, {}, {}, {}});
    return _groups.back();
}

void PaintBatch::line(quint32 color, QPointF from, QPointF to)
{
    Group& g = group(Kind::Line, color);
    if (!g.lines.empty()) {
        QLineF& last = g.lines.back();
        // A step of under a pixel either way that continues the last segment, which itself stays
        // within one pixel's width: extending it moves no line by a pixel.
        if (last.p2() == from && std::abs(to.x() - from.x()) < 1 && std::abs(to.y() - from.y()) < 1
            && std::abs(to.x() - last.x1()) < 1) {
            last.setP2(to);
            return;
        }
    }
    g.lines.emplace_back(from, to);
}

void PaintBatch::fill(quint32 color, const QRectF& rect)
{
    Group& g = group(Kind::Fill, color);
    if (rect.width() < 1 && !g.rects.empty()) {
        QRectF& last = g.rects.back();
        // Bodies or bars narrower than a pixel in the same pixel column that overlap: together
        // they cover that column from the higher top to the lower bottom. (Panes share colours,
        // so a shape of another pane never overlaps.)
        if (last.width() < 1 && std::floor(last.left()) == std::floor(rect.left())
            && std::floor(last.right()) == std::floor(rect.right()) && last.top() <= rect.bottom()
            && rect.top() <= last.bottom()) {
            last = last.united(rect);
            return;
        }
    }
    g.rects.push_back(rect);
}

void PaintBatch::outline(quint32 color, const QRectF& rect)
{
    group(Kind::Outline, color).rects.push_back(rect);
}

void PaintBatch::circle(quint32 color, QPointF centre, double radius)
{
    group(Kind::Circle, color).circles.addEllipse(centre, radius, radius);
}

void PaintBatch::flush(QPainter& painter)
{
    for (Kind kind : {Kind::Fill, Kind::Outline, Kind::Line, Kind::Circle}) {
        for (const Group& g : _groups) {
            if (g.kind != kind)
                continue;
            const QColor color = argb(g.color);
            switch (kind) {
            case Kind::Fill:
                painter.setPen(Qt::NoPen);
                painter.setBrush(color);
                painter.drawRects(g.rects.data(), int(g.rects.size()));
                break;
            case Kind::Outline:
                painter.setPen(QPen(color, 1.0));
                painter.setBrush(Qt::NoBrush);
                painter.drawRects(g.rects.data(), int(g.rects.size()));
                break;
            case Kind::Line:
                painter.setPen(QPen(color, 1.0));
                painter.drawLines(g.lines.data(), int(g.lines.size()));
                break;
            case Kind::Circle:
                painter.setPen(QPen(color, 1.0));
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(g.circles);
                break;
            }
        }
    }
    painter.setBrush(Qt::NoBrush);
    _groups.clear();
    _slots.fill(-1);
}

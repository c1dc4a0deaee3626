#pragma once
// A laid-out line of text for the chart's canvas: measure first, then paint at a top-left point.
#include "candle_engine/chart_style.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <vector>

inline QColor argb(quint32 c)
{
    return QColor::fromRgba(c);
}

struct TextPainter
{
    QString text;
    QFont font;
    QColor color;
    double width = 0;
    double height = 0;
    double ascent = 0;

    TextPainter() = default;
    TextPainter(QString text, const ChartTextStyle& style, QColor color);
    void paint(QPainter& canvas, QPointF topLeft) const;
};

/// Coloured pieces of one legend; "\n" in a text starts a new line.
struct ChartTextSpan
{
    QString text;
    QColor color;
};

/// Lays the spans out left to right within maxWidth (wrapping between spans) and paints them at topLeft.
void paintSpans(QPainter& canvas, const std::vector<ChartTextSpan>& spans, const ChartTextStyle& style, double maxWidth,
                QPointF topLeft);

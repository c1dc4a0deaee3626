/*
 * Measures text in the constructor and paints it later from the stored numbers, so paintSpans can
 * decide on a line break before anything is drawn.
 */
#include "candle_engine/renderer/text_painter.h"

#include <QFontMetricsF>

TextPainter::TextPainter(QString t, const ChartTextStyle& style, QColor c) : text(std::move(t)), font(style.font()), color(c)
{
    const QFontMetricsF m(font);
    width = m.horizontalAdvance(text);
    const double natural = m.ascent() + m.descent();
    // A style height above zero is a multiple of the font size, and the glyphs are centred in it.
    // With size 10, factor 1.5, natural height 12 and ascent 9, the line is 15 high and its
    // baseline lies at 10.5.
    height = style.height > 0 ? std::max(style.fontSize * style.height, 1.0) : natural;
    ascent = (height - natural) / 2 + m.ascent();
}

void TextPainter::paint(QPainter& canvas, QPointF topLeft) const
{
    canvas.save();
    canvas.setFont(font);
    canvas.setPen(color);
    canvas.drawText(QPointF(topLeft.x(), topLeft.y() + ascent), text);
    canvas.restore();
}

void paintSpans(QPainter& canvas, const std::vector<ChartTextSpan>& spans, const ChartTextStyle& style, double maxWidth,
                QPointF topLeft)
{
    double x = 0, y = 0;
    for (const ChartTextSpan& span : spans) {
        const QStringList lines = span.text.split(QLatin1Char('\n'));
        for (qsizetype li = 0; li < lines.size(); ++li) {
            if (li > 0) {
                x = 0;
                y += TextPainter(QStringLiteral(" "), style, span.color).height;
            }
            if (lines[li].isEmpty())
                continue;
            const TextPainter tp(lines[li], style, span.color);
            // The x > 0 test keeps a span wider than maxWidth from wrapping when it already starts
            // a line.
            if (x > 0 && x + tp.width > maxWidth) {
                x = 0;
                y += tp.height;
            }
            tp.paint(canvas, topLeft + QPointF(x, y));
            x += tp.width;
        }
    }
}

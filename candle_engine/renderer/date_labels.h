#pragma once
// The date axis's labels, kept from one paint to the next. The chart repaints on every push, tick and
// gesture, but the candles under its few labels change only with the visible range, the interval or the
// size, and their texts with the date format, the text style or the machine's time zone; a label is
// formatted and measured only then.
#include "candle_engine/renderer/text_painter.h"

#include <QStringList>
#include <vector>

class DateLabels
{
public:
    /// The label of the candle opening at time, with formats, in style and color.
    TextPainter label(qint64 time, const QStringList& formats, const ChartTextStyle& style, const QColor& color);
    /// Labels formatted since this holder was made.
    int formatted() const { return _formatted; }

private:
    // The axis shows three labels and the cross line one; room for a few paints' worth while scrolling.
    static constexpr size_t kKept = 16;
    struct Entry
    {
        qint64 time;
        int utcOffset; ///< of the local time it shows: a new time zone formats again
        QRgb color;
        TextPainter painter;
    };
    QStringList _formats;
    ChartTextStyle _style;
    std::vector<Entry> _entries; ///< oldest first
    int _formatted = 0;
};

#include "candle_engine/renderer/date_labels.h"

#include "candle_engine/utils/date_format_util.h"

#include <QDateTime>
#include <algorithm>

TextPainter DateLabels::label(qint64 time, const QStringList& formats, const ChartTextStyle& style, const QColor& color)
{
    if (formats != _formats || style != _style) {
        _entries.clear();
        _formats = formats;
        _style = style;
    }
    const QRgb rgba = color.rgba();
    const auto held = std::find_if(_entries.cbegin(), _entries.cend(),
                                   [&](const Entry& e) { return e.time == time && e.color == rgba; });
    if (held != _entries.cend())
        return held->painter;
    if (_entries.size() >= kKept)
        _entries.erase(_entries.begin());
    ++_formatted;
    _entries.push_back(Entry{time, rgba, TextPainter(dateFormat(QDateTime::fromMSecsSinceEpoch(time), formats), style, color)});
    return _entries.back().painter;
}

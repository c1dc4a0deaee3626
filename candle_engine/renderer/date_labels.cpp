/*
 * Looks a label up by time, UTC offset and colour before formatting one, and drops all entries
 * when formats or style change.
 */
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
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(time);
    const int offset = at.offsetFromUtc();
    const auto held = std::find_if(_entries.cbegin(), _entries.cend(), [&](const Entry& e) {
        return e.time == time && e.utcOffset == offset && e.color == rgba;
    });
    if (held != _entries.cend())
        return held->painter;
    // At 16 entries the oldest goes. A hit never reorders them, so age counts from formatting, not
    // from last use.
    if (_entries.size() >= kKept)
        _entries.erase(_entries.begin());
    ++_formatted;
    _entries.push_back(Entry{time, offset, rgba, TextPainter(dateFormat(at, formats), style, color)});
    // Returned by value, so a later erase or clear cannot reach the caller's label.
    return _entries.back().painter;
}

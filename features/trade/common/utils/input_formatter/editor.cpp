/*
 * Edits a text while keeping its selection in step: each insertion or removal changes the string
 * first and then moves both selection ends by the same rule, and finalize() hands back the result.
 */
#include "features/trade/common/utils/input_formatter/editor.h"

#include <algorithm>

DefaultTextValueEditor::DefaultTextValueEditor(const TextEditingValue& value)
    : _text(value.text), _selection(MutableTextRange::fromTextSelection(value.selectionBase, value.selectionExtent))
{
}

// Maps an offset across the replacement of [start, end) by inserted characters. Removing 2 to 5
// moves offset 4 to 2 and offset 7 to 4.
int DefaultTextValueEditor::adjustIndex(int d, int start, int end, int inserted)
{
    const int removed = end - start;
    if (inserted == removed)
        return d;
    if (d < start || (d == start && removed > 0))
        return d;
    // A pure insertion at the offset pushes it behind the new text, so prefixing "0" to ".5" moves
    // a cursor from 0 to 1.
    if (d == start)
        return start + inserted;
    if (d <= end)
        return start + inserted;
    return d + inserted - removed;
}

void DefaultTextValueEditor::_adjust(int start, int end, int inserted)
{
    if (_selection) {
        _selection->base = adjustIndex(_selection->base, start, end, inserted);
        _selection->extent = adjustIndex(_selection->extent, start, end, inserted);
    }
}

void DefaultTextValueEditor::prefix(const QString& text)
{
    _text.insert(0, text);
    _adjust(0, 0, int(text.size()));
}

void DefaultTextValueEditor::remove(int start, int end)
{
    if (end <= start)
        return;
    _text.remove(start, end - start);
    _adjust(start, end, 0);
}

void DefaultTextValueEditor::forEach(const std::function<void(QChar, int, LookupTextValueEditor&)>& each,
                                     const std::function<void(int, LookupTextValueEditor&)>& complete)
{
    LookupTextValueEditor cursor(*this);
    while (cursor.index < length()) {
        each(_text.at(cursor.index), cursor.index, cursor);
        ++cursor.index;
    }
    complete(length(), cursor);
}

TextEditingValue DefaultTextValueEditor::finalize() const
{
    TextEditingValue out;
    out.text = _text;
    if (_selection) {
        // Each end is clamped separately, so a selection that came in beyond the text still ends
        // up inside it.
        out.selectionBase = std::clamp(_selection->base, 0, length());
        out.selectionExtent = std::clamp(_selection->extent, 0, length());
    }
    return out;
}

void LookupTextValueEditor::remove(int start, int end)
{
    const int n = length();
    // Bounds are clamped and put in order first, because the editor's own remove ignores a
    // reversed range.
    start = std::clamp(start, 0, n);
    end = std::clamp(end, 0, n);
    if (start > end)
        std::swap(start, end);
    if (index >= start && index < end)
        index = start;
    else if (index >= end)
        index -= end - start;
    _editor.remove(start, end);
}

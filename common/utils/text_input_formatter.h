#pragma once
// What an input filter sees of a text field: its text and selection, before and after one edit.
#include <QString>

struct TextEditingValue
{
    QString text;
    /// Selection ends as UTF-16 offsets; equal ends are a cursor. -1 when the field has none.
    int selectionBase = -1;
    int selectionExtent = -1;

    /// The text with the cursor collapsed at its end.
    static TextEditingValue atEnd(const QString& text)
    {
        const int end = static_cast<int>(text.size());
        return {text, end, end};
    }

    friend bool operator==(const TextEditingValue&, const TextEditingValue&) = default;
};

/// An input filter: given the field before and after an edit, the value the field takes instead.
class TextInputFormatter
{
public:
    virtual ~TextInputFormatter() = default;
    virtual TextEditingValue formatEditUpdate(const TextEditingValue& oldValue,
                                              const TextEditingValue& newValue) const = 0;
};

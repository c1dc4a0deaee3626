#pragma once
// A mutable copy of an edited text that keeps the caret and selection where the user expects
// while characters are removed or a "0" is put in front.
#include "common/utils/text_input_formatter.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

struct MutableTextRange
{
    int base = 0;
    int extent = 0;
    static std::optional<MutableTextRange> fromTextSelection(int base, int extent)
    {
        if (base < 0 || extent < 0)
            return std::nullopt;
        return MutableTextRange{base, extent};
    }
    /// None for a negative end or an empty range.
    static std::optional<MutableTextRange> fromComposingRange(int start, int end)
    {
        if (start < 0 || end < 0 || start == end)
            return std::nullopt;
        return MutableTextRange{start, end};
    }
};

class LookupTextValueEditor;

/// The editable text of one edit, as the number filter sees it.
class TextValueEditor
{
public:
    virtual ~TextValueEditor() = default;

    virtual QString text() const = 0;
    /// The text as UTF-16 code units.
    QList<char16_t> codeUnits() const
    {
        QList<char16_t> units;
        for (const QChar c : text())
            units.append(c.unicode());
        return units;
    }
    virtual QChar operator[](int i) const = 0;
    virtual int length() const = 0;
    bool isEmpty() const { return length() == 0; }
    bool isNotEmpty() const { return length() != 0; }

    virtual void prefix(const QString& text) = 0;
    /// Removes [start, end).
    virtual void remove(int start, int end) = 0;
    /// Calls each with the character at a cursor that the callback may move, then complete with
    /// the final length.
    virtual void forEach(const std::function<void(QChar, int, LookupTextValueEditor&)>& each,
                         const std::function<void(int, LookupTextValueEditor&)>& complete) = 0;
    virtual TextEditingValue finalize() const = 0;
};

class DefaultTextValueEditor : public TextValueEditor
{
public:
    explicit DefaultTextValueEditor(const TextEditingValue& value);

    QString text() const override { return _text; }
    QChar operator[](int i) const override { return _text.at(i); }
    int length() const override { return int(_text.size()); }

    void prefix(const QString& text) override;
    void remove(int start, int end) override;
    void forEach(const std::function<void(QChar, int, LookupTextValueEditor&)>& each,
                 const std::function<void(int, LookupTextValueEditor&)>& complete) override;
    TextEditingValue finalize() const override;

    /// Where offset d lands after [start, end) is replaced by `inserted` code units.
    static int adjustIndex(int d, int start, int end, int inserted);

private:
    void _adjust(int start, int end, int inserted);
    QString _text;
    std::optional<MutableTextRange> _selection;
};

/// A cursor over an editor whose index follows prefixes and removals.
class LookupTextValueEditor
{
public:
    explicit LookupTextValueEditor(TextValueEditor& editor) : _editor(editor) {}
    int index = 0;
    QChar operator[](int i) const { return _editor[i]; }
    int length() const { return _editor.length(); }
    QList<char16_t> codeUnits() const { return _editor.codeUnits(); }
    bool isEmpty() const { return _editor.isEmpty(); }
    bool isNotEmpty() const { return _editor.isNotEmpty(); }
    void prefix(const QString& text)
    {
        _editor.prefix(text);
        index += int(text.size());
    }
    void remove(int start, int end);

private:
    TextValueEditor& _editor;
};

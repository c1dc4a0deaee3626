// Outside strings are drawn as plain text. Qt's Text and Label guess the format (AutoText) and draw a string
// that looks like markup as rich text, <img src> included; so every text item whose text is bound to anything
// but a literal or a catalogue lookup, or is set through an alias or an assignment, is plain (an inline
// component counts as its base), and an item that shows markup passes it through SafeMarkup.
// This scans the app's QML for text items that break that rule.
#include "tests/support/app_qml_sources.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// ---- A rough QML reader: object blocks and their own bindings ----

qsizetype skipString(const QString& s, qsizetype i)
{
    // The index must stand on the opening quote; the result is the index just past the closing
    // one.
    const QChar quote = s[i];
    for (++i; i < s.size(); ++i) {
        const QChar c = s[i];
        // The character after a backslash is jumped over, so the escaped quote in "a\"b" does not
        // end the string.
        if (c == u'\\') {
            ++i;
            continue;
        }
        // A string in single or double quotes also ends at the line break, which keeps a stray
        // quote from swallowing the rest of the file. Backtick strings may span lines.
        if (c == quote || (c == u'\n' && quote != u'`'))
            return i + 1;
    }
    return i;
}

// Tells a regular expression from a division by the last character before the slash, blanks aside.
// In "replace(/x/" that is "(", so a regex may start; in "width / 2" it is a letter, so it is a
// division. A slash that opens a line counts as a possible regex.
bool regexMayStart(const QString& s, qsizetype i)
{
    qsizetype j = i - 1;
    while (j >= 0 && (s[j] == u' ' || s[j] == u'\t'))
        --j;
    return j < 0 || QStringLiteral("(,=:[!&|?{};+\n").contains(s[j]);
}

qsizetype skipRegex(const QString& s, qsizetype i)
{
    // Inside a character class a slash is an ordinary character, so /[/}]/ ends at its last slash,
    // not at the one in the brackets.
    bool inClass = false;
    for (++i; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\\') {
            ++i;
        } else if (c == u'\n') {
            // A regular expression cannot cross a line break, so the scan gives up there and
            // leaves the break unread.
            return i;
        } else if (inClass) {
            inClass = c != u']';
        } else if (c == u'[') {
            inClass = true;
        } else if (c == u'/') {
            // Flags such as the g in /x/g belong to the literal and are skipped with it.
            for (++i; i < s.size() && s[i].isLetter(); ++i) {}
            return i;
        }
    }
    return i;
}

/// The text with comments blanked and the insides of strings and regular expressions replaced by 'x', so
/// that braces and colons in them do not count; offsets stay the same.
QString masked(const QString& s)
{
    QString out = s;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        const QChar next = i + 1 < s.size() ? s[i + 1] : QChar();
        // A j below zero means that nothing to mask starts here. Otherwise j is where reading
        // resumes, and from and to bound the characters that are overwritten.
        qsizetype j = -1;
        QChar fill = u' ';
        qsizetype from = i;
        qsizetype to = -1;
        if (c == u'/' && next == u'/') {
            j = s.indexOf(u'\n', i);
            j = j < 0 ? s.size() : j;
            to = j;
        } else if (c == u'/' && next == u'*') {
            j = s.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? s.size() : j + 2;
            to = j;
        } else if (c == u'"' || c == u'\'' || c == u'`') {
            j = skipString(s, i);
            // The quotes themselves stay, so a masked string still reads as one value. The max
            // matters for a quote that is the last character: skipString then returns i + 1, and j
            // - 1 would fall before from.
            from = i + 1;
            to = std::max(from, j - 1);
            fill = u'x';
        } else if (c == u'/' && regexMayStart(s, i)) {
            j = skipRegex(s, i);
            // The slashes and flags are masked too, as from is still i: /\}/g becomes xxxxx.
            to = j;
            fill = u'x';
        }
        if (j < 0) {
            ++i;
            continue;
        }
        // Line breaks survive inside comments and strings because valueEnd uses them to find where
        // a binding ends.
        for (qsizetype k = from; k < to; ++k)
            if (out[k] != u'\n')
                out[k] = fill;
        i = j;
    }
    return out;
}

// One "name: value" statement. A dotted name such as font.family is kept whole, the value is the
// original text rather than the masked one, and the line counts from 1.
struct Binding
{
    QString name;
    QString value;
    int line = 0;
};

// One "Type { }" block. The offsets fit both the original and the masked text: start is the first
// letter of the type name, bodyStart the character after the opening brace, and end the closing
// brace, or -1 while none has been found.
struct Object
{
    QString type;      ///< last part of the type name ("Label" for "Controls.Label")
    QString component; ///< the name it declares ("Cell" for "component Cell: Text { }"), else empty
    qsizetype start = 0;
    qsizetype bodyStart = 0;
    qsizetype end = -1;
    // Held by pointer so that an Object keeps its address when the vector grows; the parser's
    // stack and the table of inline components both keep raw pointers to them.
    std::vector<std::unique_ptr<Object>> children;
    QList<Binding> bindings;
};

// Finds where the expression that starts at i stops, in masked text. QML needs no semicolon, so a
// line break ends the value unless the text before it or after it shows that the expression goes
// on.
qsizetype valueEnd(const QString& m, qsizetype i, qsizetype end)
{
    static const QStringList continuesAfter{"?", ":", "+", "-", "*", "/", "&&", "||", "(", ",", "=", "[", "!", "%", "&", "|", "."};
    static const QStringList continuesBefore{"?", ":", "+", "-", "*", "/", "&&", "||", ".", ")", "]", "%"};
    int depth = 0;
    for (qsizetype j = i; j < end; ++j) {
        const QChar c = m[j];
        if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'}') {
            // A closing bracket with nothing open belongs to whatever surrounds the value, so the
            // value ends before it.
            if (depth == 0)
                return j;
            --depth;
        } else if (c == u';' && depth == 0) {
            return j;
        } else if (c == u'\n' && depth == 0) {
            // Reached only outside brackets; a call spread over lines never gets here. "a"
            // followed by a line "+ b" goes on because of the plus, while "root.title" followed by
            // "color: x" stops. An empty start goes on, since the value may begin on the next
            // line.
            const QString before = m.mid(i, j - i).trimmed();
            qsizetype k = j + 1;
            while (k < end && m[k].isSpace())
                ++k;
            const QString after = m.mid(k, 2);
            bool more = before.isEmpty();
            for (const QString& op : continuesAfter)
                more = more || before.endsWith(op);
            for (const QString& op : continuesBefore)
                more = more || after.startsWith(op);
            if (!more)
                return j;
        }
    }
    return end;
}

// Reads one QML text into a tree of objects in its constructor. Structure is searched in the
// masked copy and values are cut from the original at the same offsets, so the two must stay equal
// in length.
class QmlReader
{
public:
    explicit QmlReader(QString text) : _s(std::move(text)), _m(masked(_s)) { parse(); }

    const std::vector<std::unique_ptr<Object>>& roots() const { return _roots; }
    /// The text with comments blanked and string contents masked.
    const QString& code() const { return _m; }

    // Parents are visited before their children, but siblings come last one first, so callers must
    // not count on source order.
    template <typename F>
    void forEach(F&& f) const
    {
        std::vector<const Object*> todo;
        for (const auto& r : _roots)
            todo.push_back(r.get());
        while (!todo.empty()) {
            const Object* o = todo.back();
            todo.pop_back();
            f(*o);
            for (const auto& c : o->children)
                todo.push_back(c.get());
        }
    }

private:
    // One pass over the brackets with a stack of what is open. A brace opens an object only where
    // objects may stand and only after a capitalised type name; other braces, such as those of
    // functions or "anchors { }", become plain blocks.
    void parse()
    {
        static const QRegularExpression typeName(QStringLiteral("^[A-Z]\\w*(\\.[A-Z]\\w*)*$"));
        struct Frame
        {
            enum Kind { object, block, paren, list } kind;
            Object* obj = nullptr;
        };
        std::vector<Frame> stack;
        for (qsizetype i = 0; i < _m.size(); ++i) {
            const QChar c = _m[i];
            if (c == u'{') {
                // Walks back over the blanks and then over the name in front of the brace. For
                // "Controls.Label {" this gives "Controls.Label", of which only "Label" is stored
                // as the type.
                qsizetype j = i - 1;
                while (j >= 0 && _m[j].isSpace())
                    --j;
                qsizetype k = j;
                while (k >= 0 && (_m[k].isLetterOrNumber() || _m[k] == u'_' || _m[k] == u'.'))
                    --k;
                const QString name = _m.mid(k + 1, j - k);
                // Objects stand in an object's body or in a list of objects ("states: [ State { } ]").
                const auto owner = std::find_if(stack.rbegin(), stack.rend(), [](const Frame& f) { return f.kind != Frame::list; });
                // Inside a function body or parentheses a brace never starts an object. In a list,
                // the nearest frame that is not a list decides: for "states: [ State { } ]" that
                // is the object holding states.
                const bool atObjectLevel = stack.empty() || stack.back().kind == Frame::object
                    || (stack.back().kind == Frame::list && (owner == stack.rend() || owner->kind == Frame::object));
                if (atObjectLevel && typeName.match(name).hasMatch()) {
                    auto o = std::make_unique<Object>();
                    o->type = name.section(u'.', -1);
                    static const QRegularExpression declares(QStringLiteral("component\\s+([A-Za-z_]\\w*)\\s*:\\s*$"));
                    // Looks only at the 120 characters before the type name, which keeps the
                    // search short. The pattern ends in $, so the declaration must stand directly
                    // before the type.
                    const qsizetype from = std::max<qsizetype>(0, k + 1 - 120);
                    if (const auto d = declares.match(_m.mid(from, k + 1 - from)); d.hasMatch())
                        o->component = d.captured(1);
                    o->start = k + 1;
                    o->bodyStart = i + 1;
                    // Taken before the move, which leaves o empty; the frame needs the pointer to
                    // set end later.
                    Object* raw = o.get();
                    if (owner != stack.rend())
                        owner->obj->children.push_back(std::move(o));
                    else
                        _roots.push_back(std::move(o));
                    stack.push_back({Frame::object, raw});
                } else {
                    stack.push_back({Frame::block, nullptr});
                }
            } else if (c == u'(' || c == u'[') {
                stack.push_back({c == u'[' ? Frame::list : Frame::paren, nullptr});
            } else if (c == u')' || c == u']') {
                if (!stack.empty() && (stack.back().kind == Frame::paren || stack.back().kind == Frame::list))
                    stack.pop_back();
            } else if (c == u'}') {
                // Parentheses and lists still open are dropped first, so a missing bracket cannot
                // shift the nesting of the objects around it.
                while (!stack.empty() && (stack.back().kind == Frame::paren || stack.back().kind == Frame::list))
                    stack.pop_back();
                if (!stack.empty()) {
                    if (stack.back().kind == Frame::object)
                        stack.back().obj->end = i;
                    stack.pop_back();
                }
            }
        }
        // Runs after the whole tree is built, because readBindings has to know where each child
        // starts and ends to step over it.
        forEachMutable([this](Object& o) { readBindings(o); });
    }

    template <typename F>
    void forEachMutable(F&& f)
    {
        std::vector<Object*> todo;
        for (auto& r : _roots)
            todo.push_back(r.get());
        while (!todo.empty()) {
            Object* o = todo.back();
            todo.pop_back();
            f(*o);
            for (auto& c : o->children)
                todo.push_back(c.get());
        }
    }

    // Collects the statements in the object's own body and steps over child objects, so the text
    // of a nested Label is not credited to the Column around it.
    void readBindings(Object& o)
    {
        // \G ties the match to the offset given, so the pattern cannot run ahead to a later
        // statement. For "property alias title: label.text" the captured name is title.
        static const QRegularExpression statement(
            QStringLiteral("\\G\\s*(?:readonly\\s+)?(?:required\\s+)?(?:property\\s+[\\w<>.]+\\s+)?([A-Za-z_][\\w.]*)\\s*:(?!:)"));
        const qsizetype end = o.end < 0 ? _m.size() : o.end;
        // Gives the index just past the child that covers p, or -1 if none does. A child with no
        // closing brace reaches to the end of this object.
        auto childEnd = [&](qsizetype p) -> qsizetype {
            for (const auto& c : o.children)
                if (p >= c->start && p <= (c->end < 0 ? end : c->end))
                    return (c->end < 0 ? end : c->end) + 1;
            return -1;
        };
        qsizetype i = o.bodyStart;
        while (i < end) {
            if (const qsizetype past = childEnd(i); past >= 0) {
                i = past;
                continue;
            }
            if (_m[i].isSpace() || _m[i] == u';') {
                ++i;
                continue;
            }
            const auto m = statement.match(_m, i);
            if (!m.hasMatch()) {
                // Functions, signals and groups like "anchors { }" are skipped whole. The max
                // forces a step of one when valueEnd returns i itself, which would otherwise loop
                // for ever.
                i = std::max(i + 1, valueEnd(_m, i, end));
                continue;
            }
            qsizetype v = m.capturedEnd();
            while (v < end && (_m[v] == u' ' || _m[v] == u'\t'))
                ++v;
            // "delegate: Text { }" yields no binding; the Text is a child and is judged as an
            // object of its own.
            if (const qsizetype past = childEnd(v); past >= 0) {
                i = past; // an object as the value
                continue;
            }
            const qsizetype ve = valueEnd(_m, m.capturedEnd(), end);
            // The value comes from the unmasked text because the checks on literals and catalogue
            // keys need the real characters.
            o.bindings.append({m.captured(1), _s.mid(m.capturedEnd(), ve - m.capturedEnd()).trimmed(),
                               int(_s.left(m.capturedStart(1)).count(u'\n')) + 1});
            i = std::max(ve, i + 1);
        }
    }

    // Must stay declared before _m: members are initialised in this order, and _m is built from
    // _s.
    QString _s;
    QString _m;
    std::vector<std::unique_ptr<Object>> _roots;
};

// ---- The rule ----

enum class Format { plain, guessed };

// Returns the first binding of that name, or null. The pointer goes into the object's own list and
// is valid only as long as the reader that owns the object.
const Binding* binding(const Object& o, const QString& name)
{
    for (const Binding& b : o.bindings)
        if (b.name == name)
            return &b;
    return nullptr;
}

bool plainFormat(const QString& value)
{
    // The whole value has to match, so "ok ? Text.RichText : Text.PlainText" is not plain and its
    // text must go through SafeMarkup.
    static const QRegularExpression plain(QStringLiteral("^(Text|TextEdit)\\.PlainText$"));
    return plain.match(value).hasMatch();
}

/// A string literal or a catalogue text by a literal key: the app's own words.
bool ownText(const QString& value)
{
    // Anchored at both ends: "Total" in quotes passes, but the same literal joined to a name does
    // not. Lt.format fails as well, since its arguments can carry outside strings.
    static const QRegularExpression own(
        QStringLiteral(R"re(^("([^"\\]|\\.)*"|'([^'\\]|\\.)*'|Lt\.text\(\s*"[\w.]+"\s*\))$)re"));
    return own.match(value).hasMatch();
}

using Defaults = QHash<QString, Format>;

// Keyed by the last part of the type name, so Controls.Label is found as Label. A type missing
// from the table is not treated as a text item.
Defaults baseDefaults()
{
    return {{"Text", Format::guessed}, {"Label", Format::guessed}, {"TextEdit", Format::guessed},
            {"TextArea", Format::guessed}};
}

/// The ids whose text is set from elsewhere in the file: an alias of it ("property alias title:
/// label.text") or an assignment ("label.text = name").
QSet<QString> textsSetElsewhere(const QString& code)
{
    static const QRegularExpression alias(QStringLiteral("\\bproperty\\s+alias\\s+\\w+\\s*:\\s*(\\w+)\\.text\\b"));
    // The lookahead keeps comparisons out: "t.text = name" counts and "t.text == x" does not. Both
    // patterns run on masked code, so words inside strings and comments cannot match.
    static const QRegularExpression assigned(QStringLiteral("\\b(\\w+)\\.text\\s*=(?!=)"));
    QSet<QString> ids;
    for (const QRegularExpression* re : {&alias, &assigned})
        for (auto it = re->globalMatch(code); it.hasNext();)
            ids.insert(it.next().captured(1));
    return ids;
}

/// The reason the text item breaks the rule; empty when it keeps it or is no text item.
QString fault(const Object& o, const Defaults& defaults, const QSet<QString>& setElsewhere = {})
{
    if (!defaults.contains(o.type))
        return {};
    const Binding* text = binding(o, QStringLiteral("text"));
    const Binding* id = binding(o, QStringLiteral("id"));
    // No text of its own, but the file sets it through the id. With neither a format here nor a
    // plain default from the type, the outside string would be guessed at.
    if (!text && id && setElsewhere.contains(id->value) && !binding(o, QStringLiteral("textFormat"))
        && defaults.value(o.type) == Format::guessed)
        return QStringLiteral("%1 guesses the format of a text set through %2.text").arg(o.type, id->value);
    // A format on the item itself outweighs the type's default, so a StyledText that switches to
    // markup is checked like any other. Literals get no exemption here: AutoText with "<b>x</b>"
    // is reported.
    if (const Binding* format = binding(o, QStringLiteral("textFormat"))) {
        if (plainFormat(format->value))
            return {};
        if (!text)
            return QStringLiteral("markup format (%1) for a text set from outside").arg(format->value);
        if (!text->value.contains(QStringLiteral("SafeMarkup.")))
            return QStringLiteral("markup format (%1) without SafeMarkup: %2").arg(format->value, text->value.simplified());
        return {};
    }
    if (defaults.value(o.type) == Format::plain || !text || ownText(text->value)
        || text->value.contains(QStringLiteral("SafeMarkup.")))
        return {};
    return QStringLiteral("%1 guesses the format of a bound text: %2").arg(o.type, text->value.simplified());
}

/// The default of each app component built on a text item: what its root sets, else its base's.
Defaults componentDefaults(const QHash<QString, QString>& files)
{
    Defaults defaults = baseDefaults();
    QHash<QString, std::pair<QString, Format>> roots; // component -> (base, own format if set)
    // Kept apart from the stored format, because guessed there can mean either a markup format or
    // no format at all, and only a root that sets none takes its base's default.
    QHash<QString, bool> setsFormat;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QmlReader reader(it.value());
        if (reader.roots().empty())
            continue;
        const Object& root = *reader.roots().front();
        const Binding* format = binding(root, QStringLiteral("textFormat"));
        roots.insert(it.key(), {root.type, format && plainFormat(format->value) ? Format::plain : Format::guessed});
        setsFormat.insert(it.key(), format != nullptr);
    }
    // The files come in hash order, so Title may be met before the StyledText it builds on. Passes
    // repeat until one adds nothing; each useful pass adds an entry, so the loop ends, and
    // components not built on a text item never enter the table.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = roots.cbegin(); it != roots.cend(); ++it) {
            if (defaults.contains(it.key()) || !defaults.contains(it.value().first))
                continue;
            defaults.insert(it.key(), setsFormat.value(it.key()) ? it.value().second : defaults.value(it.value().first));
            grew = true;
        }
    }
    return defaults;
}

// Judges one file and returns a "file:line: reason" text for each fault. Inline components are
// settled first, because an item's type can only be looked up once those names have their
// defaults.
QStringList faults(const QString& file, const QString& text, const Defaults& defaults)
{
    QStringList out;
    const QmlReader reader(text);
    // Inline components ("component Cell: Text { }") draw as their base unless they set a format; in
    // their file they stand for any component of the same name.
    QHash<QString, const Object*> declared;
    reader.forEach([&](const Object& o) {
        if (!o.component.isEmpty())
            declared.insert(o.component, &o);
    });
    // Inline names are removed first so that a shared component of the same name cannot show
    // through. With "component Caption: Item { }", a Caption in that file is no text item at all.
    Defaults local = defaults;
    for (auto it = declared.cbegin(); it != declared.cend(); ++it)
        local.remove(it.key());
    QSet<QString> resolved;
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = declared.cbegin(); it != declared.cend(); ++it) {
            const Object& o = *it.value();
            const bool ownName = o.type == it.key(); // "component Label: Controls.Label"
            // An inline component waits until its inline base is resolved: with "component Big:
            // Cell { }", Cell comes first. A component named like its own base would wait on
            // itself, so it is let through and looks the base up in the outer table.
            if (resolved.contains(it.key()) || (!ownName && declared.contains(o.type) && !resolved.contains(o.type)))
                continue;
            resolved.insert(it.key());
            grew = true;
            const Defaults& base = ownName ? defaults : local;
            // Already marked as resolved, so components built on this one can still be settled.
            if (!base.contains(o.type))
                continue; // no text item
            const Binding* format = binding(o, QStringLiteral("textFormat"));
            local.insert(it.key(), format ? (plainFormat(format->value) ? Format::plain : Format::guessed) : base.value(o.type));
        }
    }
    const QSet<QString> setElsewhere = textsSetElsewhere(reader.code());
    reader.forEach([&](const Object& o) {
        const QString why = fault(o, local, setElsewhere);
        if (!why.isEmpty()) {
            const Binding* b = binding(o, QStringLiteral("text"));
            // An item whose text is set from elsewhere is placed by the line of its id. With
            // neither binding the line is given as 0.
            if (!b)
                b = binding(o, QStringLiteral("id"));
            out << QStringLiteral("%1:%2: %3").arg(file).arg(b ? b->line : 0).arg(why);
        }
    });
    return out;
}

TEST(PlainTextLint, RuleTellsGuessedAndUnsanitisedMarkupFromPlainText)
{
    // StyledText is plain by its own format, Caption is guessed through Text, and Title sets no
    // format and so takes plain from StyledText.
    const QHash<QString, QString> components{
        {"StyledText", "Text {\n    font.family: AppTheme.fontFamily\n    textFormat: Text.PlainText\n}\n"},
        {"Caption", "Text {\n    color: \"red\"\n}\n"},
        {"Title", "StyledText {\n    weight: \"bold\"\n}\n"},
    };
    const Defaults defaults = componentDefaults(components);
    struct Case
    {
        const char* qml;
        bool faulty;
    };
    const Case cases[] = {
        {"Text { text: model.nickName }", true},
        {"Label {\n    text: root.member.name\n}", true},
        {"Controls.Label { text: root.remark }", true},
        {"Text { textFormat: Text.PlainText; text: model.nickName }", false},
        {"Text { text: \"Total\" }", false},
        {"Text { text: Lt.text(\"total_assets\") }", false},
        {"Text { text: Lt.format(\"hello\", [user.name]) }", true},
        {"StyledText { text: model.nickName }", false},
        {"Title { text: model.nickName }", false},
        {"Caption { text: model.nickName }", true},
        {"StyledText { textFormat: Text.StyledText; text: \"<b>\" + model.nickName + \"</b>\" }", true},
        {"StyledText {\n    textFormat: Text.StyledText\n    text: SafeMarkup.styled(\"<b>\" + Lt.text(\"a\")\n        + \"</b>\")\n}", false},
        {"Text { textFormat: ok ? Text.RichText : Text.PlainText; text: ok ? SafeMarkup.styled(rich) : plain }", false},
        {"Text { textFormat: Text.AutoText; text: \"<b>x</b>\" }", true},
        {"TextEdit { textFormat: TextEdit.RichText; text: SafeMarkup.withWebLinks(page.richText) }", false},
        {"Column {\n    Text {\n        width: 3\n        text: root.title\n    }\n    StyledText { text: root.title }\n}", true},
        {"Item {\n    property string t: \"{\"\n    Text { text: a.replace(/\\}/g, \"\") ; textFormat: Text.PlainText }\n}", false},
        // A text set through an alias or an assignment comes from outside the item.
        {"Rectangle {\n    property alias text: label.text\n    Text { id: label; color: \"red\" }\n}", true},
        {"Rectangle {\n    property alias text: label.text\n    Text { id: label; textFormat: Text.PlainText }\n}", false},
        {"Rectangle {\n    property alias text: label.text\n    StyledText { id: label }\n}", false},
        {"Item {\n    Text { id: t }\n    Component.onCompleted: t.text = model.name\n}", true},
        {"Item {\n    Text { id: t }\n    visible: t.text == \"\"\n}", false},
        // Inline components draw as their base.
        {"Item {\n    component Cell: Text { color: \"red\" }\n    Cell { text: model.name }\n}", true},
        {"Item {\n    component Cell: Text { textFormat: Text.PlainText }\n    Cell { text: model.name }\n}", false},
        {"Item {\n    component Cell: Title { }\n    Cell { text: model.name }\n}", false},
        {"Item {\n    component Cell: Caption { }\n    component Big: Cell { }\n    Big { text: model.name }\n}", true},
        {"Item {\n    component Cell: Text { }\n    Cell { text: Lt.text(\"a\") }\n}", false},
        {"Item {\n    component StyledText: Text { }\n    StyledText { text: model.name }\n}", true},
        {"Item {\n    component Caption: Item { }\n    Caption { text: model.name }\n}", false},
    };
    // Compares only whether anything was reported, so the wording of the messages can change
    // freely.
    for (const Case& c : cases)
        EXPECT_EQ(!faults("case", QString::fromUtf8(c.qml), defaults).isEmpty(), c.faulty) << c.qml;
    EXPECT_EQ(defaults.value("StyledText"), Format::plain);
    EXPECT_EQ(defaults.value("Caption"), Format::guessed);
}

TEST(PlainTextLint, AppQmlDrawsBoundStringsAsPlainText)
{
    QHash<QString, QString> files;
    QHash<QString, QString> paths;
    for (const AppQmlSource& file : appQmlSources()) {
        // The key is the file name without its ending, which is the name QML uses for the
        // component.
        const QString name = QFileInfo(file.path).completeBaseName();
        files.insert(name, file.text);
        paths.insert(name, file.path);
    }
    // Without this check a source list that came back empty or short would pass with no faults
    // found.
    ASSERT_GT(files.size(), 100);
    const Defaults defaults = componentDefaults(files);
    // The fallback is spelled out because a plain value() call returns a zero Format for a missing
    // key, and zero is plain; a missing StyledText would then look correct.
    ASSERT_EQ(defaults.value(QStringLiteral("StyledText"), Format::guessed), Format::plain);
    QStringList found;
    for (auto f = files.cbegin(); f != files.cend(); ++f)
        found << faults(paths.value(f.key()), f.value(), defaults);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace

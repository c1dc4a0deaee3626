/*
 * Rebuilds markup in one left-to-right pass instead of cutting pieces out of it: a tag reaches the
 * output only when its name is on a fixed list, and its attributes only when name and value pass
 * too. sanitise() drives the pass, readTag() parses one tag into a lower-case name and decoded
 * attributes, the small predicates judge them, and the text between tags goes through
 * escapedText(). The two public methods differ just in the Links value that ends up in keptLink().
 * Nothing is remembered between calls except constant sets, compiled patterns and the QML
 * singleton.
 */
#include "common/theme/safe_markup.h"

#include "common/service/url_router_service.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

enum class Links { appOnly, web };

// Tags kept as they are; their attributes go unless listed in keptAttributes.
const QSet<QString>& formattingTags()
{
    // Looked up with Tag::name, which readTag() lower-cases, so entries must be lower case. A tag
    // in neither this set nor droppedWithContent() loses its markup but leaves its text: "<link
    // ...>text" gives "text".
    static const QSet<QString> tags{"b",  "strong", "i",  "em", "u",  "s",  "del", "strike", "br",  "p",
                                    "h1", "h2",     "h3", "h4", "h5", "h6", "ol",  "ul",     "li",  "pre",
                                    "tt", "code",   "sub", "sup", "small", "big", "font", "span", "a"};
    return tags;
}

// Tags whose content goes with them: nothing in them is text to read.
const QSet<QString>& droppedWithContent()
{
    // Removing just the tags would leave script or style source standing as readable text.
    // sanitise() tests this set before formattingTags(), so a name put in both would be dropped.
    static const QSet<QString> tags{"script", "style",  "iframe", "frame",  "frameset", "object", "embed",
                                    "applet", "form",   "textarea", "select", "svg",     "math",   "template",
                                    "noscript", "title", "head",  "audio",  "video",    "canvas"};
    return tags;
}

bool keptAttribute(const QString& tag, const QString& name)
{
    if (tag == QLatin1String("font"))
        return name == QLatin1String("color") || name == QLatin1String("size");
    if (tag == QLatin1String("ol") || tag == QLatin1String("ul"))
        return name == QLatin1String("type");
    return tag == QLatin1String("a") && name == QLatin1String("href");
}

// Colours ("#00ADCB", "red"), sizes ("3", "+1") and list types ("disc", "1"): nothing else is a value here.
bool plainValue(const QString& v)
{
    // At most one leading sign or "#", then 1 to 32 letters or digits. Since no quote, space or
    // "&" can pass, sanitise() writes the value between quotes without escaping; widening the
    // pattern would need escaping there.
    static const QRegularExpression re(QStringLiteral("^[#+-]?[A-Za-z0-9]{1,32}$"));
    return re.match(v).hasMatch();
}

/// The declarations of a style that only format (colour, size, weight, decoration), rebuilt; nothing with a
/// parenthesis, so no url() and no expression survives.
QString safeStyle(const QString& style)
{
    static const QSet<QString> properties{"color", "background-color", "font-size", "font-weight", "font-style",
                                          "text-decoration"};
    // Words parted by single spaces, which simplified() below guarantees. Quotes, "&" and angle
    // brackets must stay out, because callers put the result into style="..." unescaped.
    static const QRegularExpression value(QStringLiteral("^[#A-Za-z0-9.%-]+( [#A-Za-z0-9.%-]+)*$"));
    QStringList kept;
    for (const QString& declaration : style.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        const QString name = declaration.left(colon).trimmed().toLower();
        const QString v = declaration.mid(colon + 1).simplified();
        // Both name and value must pass: "color:#5F77FF; background-image:url(x); font-size:12pt"
        // loses its middle part by name and becomes "color:#5F77FF; font-size:12pt", while
        // "color:url(x)" would fail on the parenthesis.
        if (properties.contains(name) && value.match(v).hasMatch())
            kept << name + QStringLiteral(":") + v;
    }
    return kept.join(QStringLiteral("; "));
}

bool keptLink(const QString& href, Links links)
{
    // A bare action word the page's onLinkActivated tells apart ("terms", "learn").
    static const QRegularExpression action(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]{0,63}$"));
    if (action.match(href).hasMatch())
        return true;
    // The entry has to be the whole href or be followed by "/"; a plain prefix test would also
    // accept a longer host that merely begins with the same characters.
    for (const QString& scheme : URLRouterService::appSchemes)
        if (href.startsWith(scheme + QLatin1Char('/'), Qt::CaseInsensitive) || href.compare(scheme, Qt::CaseInsensitive) == 0)
            return true;
    if (links != Links::web)
        return false;
    // Web and mail addresses, opened by the page on a tap; never another scheme (javascript:, data:, file:).
    static const QRegularExpression web(QStringLiteral("^(https?://|mailto:)[^\\s\"'<>]+$"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bare(QStringLiteral("^[A-Za-z0-9][^\\s\"'<>:]*$"));
    return web.match(href).hasMatch() || bare.match(href).hasMatch();
}

QString escapedText(QStringView text)
{
    // Matches a complete entity at the start of the view, semicolon included. The longest takes 33
    // characters, so the 40 passed below are enough and a long text is not rescanned at each "&".
    static const QRegularExpression entity(QStringLiteral("^&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});"));
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'&') {
            const auto m = entity.match(text.mid(i, 40));
            if (m.hasMatch()) {
                // An existing entity is copied whole, so "&lt;" does not turn into "&amp;lt;" and
                // a second pass over the output changes nothing. The index stops on the semicolon
                // because the loop adds the last step.
                out += m.captured(0);
                i += m.capturedLength(0) - 1;
            } else {
                out += QStringLiteral("&amp;");
            }
        } else if (c == u'<') {
            out += QStringLiteral("&lt;");
        } else if (c == u'>') {
            out += QStringLiteral("&gt;");
        } else {
            out += c;
        }
    }
    return out;
}

QString escapedAttribute(const QString& v)
{
    // "&" has to be replaced first, or the "&" of the entities written by the later replacements
    // would be escaped again.
    return QString(v).replace(u'&', QStringLiteral("&amp;")).replace(u'"', QStringLiteral("&quot;"))
        .replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
}

QString decodedAttribute(QString v)
{
    // "&amp;" comes last so that one level is undone: "&amp;lt;" becomes "&lt;", not "<". Checks
    // thus see the real href, and "q=1&amp;r=2" returns from escapedAttribute() as it came instead
    // of growing to "&amp;amp;".
    return v.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&")).trimmed();
}

struct Tag
{
    QString name;
    bool closing = false;
    QList<QPair<QString, QString>> attributes;
    qsizetype end = 0; ///< index just past '>'
};

bool isNameChar(QChar c)
{
    // ASCII only, matching the names in the tag sets.
    return c.isLetterOrNumber() && c.unicode() < 128;
}

/// The tag starting at `at` ('<'), or nothing when what follows is no tag.
std::optional<Tag> readTag(const QString& s, qsizetype at)
{
    Tag tag;
    qsizetype i = at + 1;
    if (i < s.size() && s[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    // A letter must follow "<" or "</" directly, which leaves the "<" of "1 < 2" as text.
    if (i >= s.size() || !s[i].isLetter() || s[i].unicode() >= 128)
        return std::nullopt;
    while (i < s.size() && isNameChar(s[i]))
        ++i;
    tag.name = s.mid(nameStart, i - nameStart).toLower();
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == u'>') {
            tag.end = i + 1;
            return tag;
        }
        // Slashes between attributes are skipped like spaces, so "<br/>" reads the same as "<br>".
        if (c.isSpace() || c == u'/') {
            ++i;
            continue;
        }
        const qsizetype attrStart = i;
        while (i < s.size() && !s[i].isSpace() && s[i] != u'=' && s[i] != u'>' && s[i] != u'/')
            ++i;
        const QString name = s.mid(attrStart, i - attrStart).toLower();
        while (i < s.size() && s[i].isSpace())
            ++i;
        QString value;
        if (i < s.size() && s[i] == u'=') {
            ++i;
            while (i < s.size() && s[i].isSpace())
                ++i;
            if (i < s.size() && (s[i] == u'"' || s[i] == u'\'')) {
                const QChar quote = s[i];
                // The value runs to the matching quote, so a ">" inside it does not end the tag.
                // Without a closing quote the whole tag is refused and its "<" is later written as
                // "&lt;".
                const qsizetype close = s.indexOf(quote, i + 1);
                if (close < 0)
                    return std::nullopt;
                value = s.mid(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const qsizetype valueStart = i;
                // An unquoted value stops at a space or ">" but not at "/", so "src=//host/x" is
                // read as one value.
                while (i < s.size() && !s[i].isSpace() && s[i] != u'>')
                    ++i;
                value = s.mid(valueStart, i - valueStart);
            }
        }
        // A stray "=" gives an empty name; its value has been consumed, which keeps the loop
        // moving, and is discarded here.
        if (!name.isEmpty())
            tag.attributes.append({name, decodedAttribute(value)});
    }
    return std::nullopt;
}

/// Where the content of a dropped element ends: past its closing tag, or the end of the text.
qsizetype pastClosing(const QString& s, qsizetype from, const QString& name)
{
    // The name goes into the pattern unescaped, which holds as long as droppedWithContent()
    // contains plain letters only.
    const QRegularExpression close(QStringLiteral("</\\s*%1\\s*>").arg(name), QRegularExpression::CaseInsensitiveOption);
    const auto m = close.match(s, from);
    return m.hasMatch() ? m.capturedEnd() : s.size();
}

QString sanitise(const QString& s, Links links)
{
    QString out;
    out.reserve(s.size());
    // Works as a stack, so each "</a>" is written or dropped together with the latest unclosed
    // "<a>".
    QList<bool> openLinks; // per open <a>: whether it was kept
    qsizetype text = 0;    // start of the text not yet written
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i] != u'<') {
            ++i;
            continue;
        }
        if (s.mid(i, 4) == QLatin1String("<!--")) {
            // Pending text must be written before "text" jumps past the construct; the same order
            // is kept in each branch that moves it.
            out += escapedText(QStringView(s).mid(text, i - text));
            const qsizetype close = s.indexOf(QStringLiteral("-->"), i + 4);
            // An unclosed comment swallows the rest of the input.
            i = text = close < 0 ? s.size() : close + 3;
            continue;
        }
        if (s.mid(i, 2) == QLatin1String("<!") || s.mid(i, 2) == QLatin1String("<?")) {
            out += escapedText(QStringView(s).mid(text, i - text));
            const qsizetype close = s.indexOf(u'>', i);
            i = text = close < 0 ? s.size() : close + 1;
            continue;
        }
        const std::optional<Tag> tag = readTag(s, i);
        if (!tag) {
            ++i; // a lone "<": written as text
            continue;
        }
        // From here the tag's source is never copied; whatever appears in the output is composed
        // anew below.
        out += escapedText(QStringView(s).mid(text, i - text));
        i = text = tag->end;
        if (droppedWithContent().contains(tag->name)) {
            if (!tag->closing)
                i = text = pastClosing(s, tag->end, tag->name);
            continue;
        }
        if (!formattingTags().contains(tag->name))
            continue;
        if (tag->name == QLatin1String("a")) {
            if (tag->closing) {
                // A "</a>" with no open link is dropped, and the isEmpty() test keeps takeLast()
                // off an empty list.
                if (!openLinks.isEmpty() && openLinks.takeLast())
                    out += QStringLiteral("</a>");
                continue;
            }
            QString href;
            QString style;
            for (const auto& [name, value] : tag->attributes) {
                if (name == QLatin1String("href"))
                    href = value;
                else if (name == QLatin1String("style"))
                    style = safeStyle(value);
            }
            // The same decoded href is checked and then written, so a repeated attribute cannot
            // have one value judged and another shown. A refused link still gets an entry in
            // openLinks, and its text stays.
            const bool kept = keptLink(href, links);
            openLinks.append(kept);
            if (kept)
                out += QStringLiteral("<a href=\"") + escapedAttribute(href) + u'"'
                     + (style.isEmpty() ? QString() : QStringLiteral(" style=\"") + style + u'"') + u'>';
            continue;
        }
        if (tag->closing) {
            if (tag->name != QLatin1String("br"))
                out += QStringLiteral("</") + tag->name + u'>';
            continue;
        }
        out += u'<' + tag->name;
        for (const auto& [name, value] : tag->attributes) {
            // A value that fails costs only the attribute: a font tag with the colour
            // "red;background:url(x)" comes out as "<font>".
            if (keptAttribute(tag->name, name) && plainValue(value)) {
                out += u' ' + name + QStringLiteral("=\"") + value + u'"';
            } else if (name == QLatin1String("style")) {
                const QString style = safeStyle(value);
                if (!style.isEmpty())
                    out += QStringLiteral(" style=\"") + style + u'"';
            }
        }
        out += u'>';
    }
    out += escapedText(QStringView(s).mid(text));
    // Closes kept links still open at the end, so that they do not run on into text placed after
    // the result. Other unclosed tags are left open.
    for (bool kept : openLinks)
        if (kept)
            out += QStringLiteral("</a>");
    return out;
}

} // namespace

SafeMarkup* SafeMarkup::create(QQmlEngine*, QJSEngine* js)
{
    // Without CppOwnership the engine could delete the object while this static pointer still
    // refers to it.
    static SafeMarkup* shared = new SafeMarkup(); // lives as long as the process
    js->setObjectOwnership(shared, QJSEngine::CppOwnership);
    return shared;
}

QString SafeMarkup::styled(const QString& markup)
{
    return sanitise(markup, Links::appOnly);
}

QString SafeMarkup::withWebLinks(const QString& markup)
{
    return sanitise(markup, Links::web);
}

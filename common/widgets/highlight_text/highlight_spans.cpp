/*
 * Cuts a text into plain and highlighted spans that join back into the same text, and repacks them
 * as maps for QML.
 */
#include "common/widgets/highlight_text/highlight_spans.h"

#include <QVariantMap>

QList<HighlightSpan> highlightSpans(const QString& text, const QString& keyword)
{
    // An empty keyword would match without moving `from`, and the loop would not end.
    if (keyword.isEmpty())
        return {{text, false}};
    QList<HighlightSpan> out;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(keyword, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        if (at > from)
            out.append({text.mid(from, at - from), false});
        out.append({keyword, true});
        // Continues past the whole match, so "aaa" with keyword "aa" gives "aa" highlighted and
        // "a" plain.
        from = at + keyword.size();
    }
    if (from < text.size())
        out.append({text.mid(from), false});
    return out;
}

HighlightSpans::HighlightSpans(QObject* parent) : QObject(parent) {}

QVariantList HighlightSpans::spans(const QString& text, const QString& keyword) const
{
    QVariantList out;
    for (const auto& s : highlightSpans(text, keyword))
        out.append(QVariantMap{{QStringLiteral("text"), s.text}, {QStringLiteral("highlighted"), s.highlighted}});
    return out;
}

/*
 * Finds a typed query in a currency pair and marks the matching part. The match functions compare
 * upper-cased names with the query over the joined form and the three separated forms; the
 * highlight functions compare exactly, so their caller must bring names and query to the same
 * case. The span lists they return are turned into markup by spansToRichText().
 */
#include "features/trade/market/utils/market_search_match_util.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& separator()
{
    static const QRegularExpression re(QStringLiteral("[ _/]"));
    return re;
}

QChar upperOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - 0x20)) : c;
    return c.toUpper();
}

// Whether the upper-cased wanted text occurs in the upper case of base, sep (none when null) and
// quote joined, read in place: this runs for every pair at every keystroke.
bool joinedHolds(const QString& base, QChar sep, const QString& quote, const QString& wanted)
{
    const qsizetype nb = base.size();
    const qsizetype ns = sep.isNull() ? 0 : 1;
    const qsizetype n = nb + ns + quote.size();
    const qsizetype m = wanted.size();
    // Reads position i of the virtual joined text. With BTC, "/" and USDT, index 2 is C, 3 is the
    // slash and 4 is U.
    const auto at = [&](qsizetype i) { return i < nb ? base[i] : (i < nb + ns ? sep : quote[i - nb - ns]); };
    // A query longer than the joined text never enters the loop and fails; an empty one matches at
    // once at start 0.
    for (qsizetype start = 0; start + m <= n; ++start) {
        qsizetype k = 0;
        while (k < m && upperOf(at(start + k)) == wanted[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> fuzzyMatchSpotSymbol(const QString& baseCurrency, const QString& quoteCurrency, const QString& query)
{
    const QString wanted = query.toUpper();
    // The order decides which form is returned: "c/u" fails in the plain and blank forms and is
    // found in btc/usdt. The null QChar stands for no separator.
    for (const QChar sep : {QChar(), QChar(u' '), QChar(u'/'), QChar(u'_')}) {
        if (joinedHolds(baseCurrency, sep, quoteCurrency, wanted))
            return sep.isNull() ? baseCurrency + quoteCurrency : baseCurrency + sep + quoteCurrency;
    }
    return std::nullopt;
}

// The query is compared as it is, so lower-case letters in it would match nothing.
bool spotPairHolds(const QString& baseCurrency, const QString& quoteCurrency, const QString& upperQuery)
{
    if (joinedHolds(baseCurrency, QChar(), quoteCurrency, upperQuery))
        return true;
    // A form with a separator can hold only a query that has that separator: every other text it
    // holds lies in the base or the quote, which the joined form holds too.
    for (const QChar sep : {QChar(u' '), QChar(u'/'), QChar(u'_')}) {
        if (upperQuery.contains(sep) && joinedHolds(baseCurrency, sep, quoteCurrency, upperQuery))
            return true;
    }
    return false;
}

MatchSpans highlightMatchSpans(const QString& text, const QString& match)
{
    MatchSpans out;
    // An empty match is found at 0 and gives an empty highlighted run followed by the whole text.
    const qsizetype i = text.indexOf(match);
    if (i < 0) // callers test first; keep the text readable anyway
        return {{text, false}};
    const qsizetype j = i + match.size();
    if (i > 0)
        out.append({text.left(i), false});
    out.append({text.mid(i, match.size()), true});
    if (j < text.size())
        out.append({text.mid(j), false});
    return out;
}

PairSpans highlightMatchSpotPairSpans(const QString& base, const QString& quote, const QString& query)
{
    // The base is tried first, so a query held by both currencies is highlighted in the base
    // alone.
    if (base.contains(query))
        return {highlightMatchSpans(base, query), {{quote, false}}};
    if (quote.contains(query))
        return {{{base, false}}, highlightMatchSpans(quote, query)};

    QString p, q;
    if (query.contains(separator())) {
        // Two pieces are used; whatever follows a second separator is ignored.
        const QStringList pieces = query.split(separator());
        p = pieces.value(0);
        q = pieces.value(1);
    } else {
        // Both parts keep at least one character. For BTC, USDT and "TCUS", the head "TCU" does
        // not end the base, then "TC" does and "US" starts the quote.
        for (qsizetype n = query.size() - 1; n >= 1; --n) {
            if (base.endsWith(query.left(n)) && quote.startsWith(query.mid(n))) {
                p = query.left(n);
                q = query.mid(n);
                break;
            }
        }
    }
    const QString restBase = base.endsWith(p) ? base.left(base.size() - p.size()) : base;
    const QString restQuote = quote.startsWith(q) ? quote.mid(q.size()) : quote;
    // When no split was found, p and q are empty and the names stay whole beside empty highlighted
    // runs, which spansToRichText() drops.
    return {{{restBase, false}, {p, true}}, {{q, true}, {restQuote, false}}};
}

QString futuresSearchText(const QString& query)
{
    QString text = query.toUpper();
    // Matched on the upper-cased text, because upper-casing can change the length and the position
    // must fit the text being cut.
    const QRegularExpressionMatch m = separator().match(text);
    if (m.hasMatch())
        text.remove(m.capturedStart(), 1);
    return text;
}

QString spansToRichText(const MatchSpans& spans)
{
    QString out;
    for (const MatchSpan& s : spans) {
        if (s.text.isEmpty())
            continue;
        // Both values go into a single arg() call, so a "%1" inside the pair's text is not taken
        // for a placeholder.
        if (s.highlighted)
            out += QStringLiteral("<span style=\"background-color:%1\">%2</span>")
                       .arg(kMatchHighlightColor.name(QColor::HexArgb), s.text.toHtmlEscaped());
        else
            out += s.text.toHtmlEscaped();
    }
    return out;
}

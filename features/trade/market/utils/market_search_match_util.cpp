#include "features/trade/market/utils/market_search_match_util.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& separator()
{
    static const QRegularExpression re(QStringLiteral("[ _/]"));
    return re;
}

} // namespace

std::optional<QString> fuzzyMatchSpotSymbol(const QString& baseCurrency, const QString& quoteCurrency, const QString& query)
{
    const QString wanted = query.toUpper();
    for (const QString& sep : {QString(), QStringLiteral(" "), QStringLiteral("/"), QStringLiteral("_")}) {
        const QString form = baseCurrency + sep + quoteCurrency;
        if (form.toUpper().contains(wanted))
            return form;
    }
    return std::nullopt;
}

MatchSpans highlightMatchSpans(const QString& text, const QString& match)
{
    MatchSpans out;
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
    if (base.contains(query))
        return {highlightMatchSpans(base, query), {{quote, false}}};
    if (quote.contains(query))
        return {{{base, false}}, highlightMatchSpans(quote, query)};

    QString p, q;
    if (query.contains(separator())) {
        const QStringList pieces = query.split(separator());
        p = pieces.value(0);
        q = pieces.value(1);
    } else {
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
    return {{{restBase, false}, {p, true}}, {{q, true}, {restQuote, false}}};
}

QString futuresSearchText(const QString& query)
{
    QString text = query.toUpper();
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
        if (s.highlighted)
            out += QStringLiteral("<span style=\"background-color:%1\">%2</span>")
                       .arg(kMatchHighlightColor.name(QColor::HexArgb), s.text.toHtmlEscaped());
        else
            out += s.text.toHtmlEscaped();
    }
    return out;
}

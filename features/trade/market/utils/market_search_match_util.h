#pragma once
// Matching a typed query against market pairs, and cutting a pair's text into plain and highlighted
// runs for the rows. Stateless; run for every row on every list rebuild, so they allocate only the
// runs they return.
#include <QColor>
#include <QList>
#include <QString>
#include <optional>

/// One run of a row's pair text; a highlighted run is drawn on kMatchHighlightColor.
struct MatchSpan
{
    QString text;
    bool highlighted = false;
    bool operator==(const MatchSpan&) const = default;
};
using MatchSpans = QList<MatchSpan>;

inline const QColor kMatchHighlightColor = QColor::fromRgba(0x1A01BD8D);

/// The first of BASEQUOTE, "BASE QUOTE", BASE/QUOTE and BASE_QUOTE (as stored) whose upper case holds
/// the upper-cased query; nothing when none does.
std::optional<QString> fuzzyMatchSpotSymbol(const QString& baseCurrency, const QString& quoteCurrency, const QString& query);
/// The same over a spot symbol's stored currencies (SpotSymbol).
template <class Symbol>
std::optional<QString> fuzzyMatchSpotSymbol(const Symbol& symbol, const QString& query)
{
    return fuzzyMatchSpotSymbol(symbol.baseCurrency, symbol.quoteCurrency, query);
}
/// Whether fuzzyMatchSpotSymbol finds a form, for a query the caller upper-cased; allocates nothing.
bool spotPairHolds(const QString& baseCurrency, const QString& quoteCurrency, const QString& upperQuery);

/// The text cut around the first occurrence of match (case-sensitive), that occurrence highlighted.
/// The caller has checked that the text holds the match.
MatchSpans highlightMatchSpans(const QString& text, const QString& match);

struct PairSpans
{
    MatchSpans base, quote;
    bool operator==(const PairSpans&) const = default;
};

/// Base and quote runs for a query the caller upper-cased with the currencies. A query found in
/// neither is split at its first separator, or else at the longest head that ends the base while the
/// rest starts the quote; the parts are highlighted at the end of the base and start of the quote.
PairSpans highlightMatchSpotPairSpans(const QString& base, const QString& quote, const QString& query);

/// The futures lists' query: upper case with its first blank, "_" or "/" removed.
QString futuresSearchText(const QString& query);

/// Runs as rich text for a QML Text (highlighted runs on the tint); plain text is escaped.
QString spansToRichText(const MatchSpans& spans);

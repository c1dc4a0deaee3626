/*
 * Checks pair matching, highlighting and rich text against small fixed tables. Expected runs are
 * written with P for plain and H for highlighted, and PrintTo makes a mismatch readable. The
 * matching test also holds the two search functions to the same answer.
 */
#include "features/trade/market/utils/market_search_match_util.h"

#include "common/market/spot_symbol.h"

#include <gtest/gtest.h>

// GoogleTest finds this by argument-dependent lookup, so it must stand in MatchSpan's own
// namespace, the global one, and not in the unnamed one below. A highlighted run prints as [BTC],
// a plain one as 'USDT'.
void PrintTo(const MatchSpan& s, std::ostream* os)
{
    *os << (s.highlighted ? "[" : "'") << s.text.toStdString() << (s.highlighted ? "]" : "'");
}

namespace {

MatchSpan P(const char* t) { return {QString::fromUtf8(t), false}; }
MatchSpan H(const char* t) { return {QString::fromUtf8(t), true}; }

} // namespace

TEST(MarketSearchMatch, FuzzyMatchTakesTheFirstFormHoldingTheQuery)
{
    // The form is expected in the stored lower case even for an upper-case query, since the search
    // returns the names as they are.
    struct Case { const char* query; std::optional<QString> form; };
    const Case cases[] = {
        {"btc", QStringLiteral("btcusdt")},
        {"c/u", QStringLiteral("btc/usdt")},
        {"BTC USDT", QStringLiteral("btc usdt")},
        {"btc_us", QStringLiteral("btc_usdt")},
        {"/", QStringLiteral("btc/usdt")},
        {"usdtbtc", std::nullopt}, // the base comes first
        {"btc-usdt", std::nullopt},
    };
    SpotSymbol symbol;
    symbol.baseCurrency = QStringLiteral("btc");
    symbol.quoteCurrency = QStringLiteral("usdt");
    for (const Case& c : cases) {
        EXPECT_EQ(fuzzyMatchSpotSymbol(symbol, QString::fromUtf8(c.query)), c.form) << c.query;
        // The search's allocation-free test agrees, on names and query the caller upper-cased.
        EXPECT_EQ(spotPairHolds("BTC", "USDT", QString::fromUtf8(c.query).toUpper()), c.form.has_value()) << c.query;
    }
}

TEST(MarketSearchMatch, HighlightCutsAroundTheFirstOccurrence)
{
    EXPECT_EQ(highlightMatchSpans("BTCUSDT", "BTC"), (MatchSpans{H("BTC"), P("USDT")}));
    EXPECT_EQ(highlightMatchSpans("BTCUSDT", "USDT"), (MatchSpans{P("BTC"), H("USDT")}));
    EXPECT_EQ(highlightMatchSpans("BTCUSDT", "CU"), (MatchSpans{P("BT"), H("CU"), P("SDT")}));
    // Later occurrences stay plain and are not cut further: the remaining "AA" is one run.
    EXPECT_EQ(highlightMatchSpans("AAA", "A"), (MatchSpans{H("A"), P("AA")}));
}

TEST(MarketSearchMatch, PairSpansSplitAQueryAcrossBaseAndQuote)
{
    // The empty runs in the table matter, because the comparison counts them: "BTC/US" uses up the
    // whole base and still expects a plain "" before the highlighted BTC.
    struct Case { const char *base, *quote, *query; MatchSpans b, q; };
    const Case cases[] = {
        {"BTC", "USDT", "BTC", {H("BTC")}, {P("USDT")}},
        {"BTC", "USDT", "SDT", {P("BTC")}, {P("U"), H("SDT")}},
        {"BTC", "USDT", "TCUS", {P("B"), H("TC")}, {H("US"), P("DT")}},
        {"BTC", "USDT", "BTC/US", {P(""), H("BTC")}, {H("US"), P("DT")}},
        {"BTC", "USDT", "C U", {P("BT"), H("C")}, {H("U"), P("SDT")}},
        {"BTC", "USDT", "/", {P("BTC"), H("")}, {H(""), P("USDT")}},
        {"AA", "AB", "AAA", {P(""), H("AA")}, {H("A"), P("B")}}, // the longest base part wins
        {"BTC", "USDT", "XYZ", {P("BTC"), H("")}, {H(""), P("USDT")}},
    };
    for (const Case& c : cases) {
        const PairSpans s = highlightMatchSpotPairSpans(c.base, c.quote, c.query);
        EXPECT_EQ(s.base, c.b) << c.query;
        EXPECT_EQ(s.quote, c.q) << c.query;
    }
}

TEST(MarketSearchMatch, FuturesQueryLosesOnlyItsFirstSeparator)
{
    EXPECT_EQ(futuresSearchText("btc/usdt"), "BTCUSDT");
    EXPECT_EQ(futuresSearchText("btc usdt"), "BTCUSDT");
    // The blank comes before the slash, so the blank is removed, while the slash and the second
    // blank stay.
    EXPECT_EQ(futuresSearchText("btc / usdt"), "BTC/ USDT");
    EXPECT_EQ(futuresSearchText("b/t/c"), "BT/C");
    EXPECT_EQ(futuresSearchText("_"), "");
}

TEST(MarketSearchMatch, RichTextEscapesAndTintsOnlyTheMatch)
{
    // The trailing empty run must leave no trace, and the tint is written with its alpha first, as
    // #AARRGGBB.
    const QString rich = spansToRichText({P("<B>"), H("TC"), P("")});
    EXPECT_EQ(rich, "&lt;B&gt;<span style=\"background-color:#1a01bd8d\">TC</span>");
}

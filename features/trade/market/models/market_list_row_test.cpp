/*
 * Checks a market row's texts, sign, sort orders and reading of the price precision. The text and
 * sort tests build rows directly from literal figures, while the precision test goes through
 * FutureMarketEntry::fromJson() and fromFuture(). The sort test calls computeTexts() on the rows
 * first, since the price order reads the key stored there.
 */
#include "features/trade/market/models/market_list_row.h"

#include <gtest/gtest.h>

namespace {

// A figure passed as nullopt stays absent in the row. The precision is 2 unless given; passing
// nullopt for it brings in the fallback of eight decimals.
MarketListRow row(const char* symbol, std::optional<const char*> close, std::optional<const char*> cr,
                  std::optional<const char*> vol, std::optional<int> precision = 2)
{
    MarketListRow r;
    r.symbol = symbol;
    r.pricePrecision = precision;
    if (close) r.close = Decimal::fromString(*close);
    if (cr) r.changeRate = Decimal::fromString(*cr);
    if (vol) r.volume = Decimal::fromString(*vol);
    return r;
}

QStringList order(const std::vector<const MarketListRow*>& rows)
{
    QStringList out;
    for (const MarketListRow* r : rows)
        out << r->symbol;
    return out;
}

} // namespace

TEST(MarketListRow, DisplayTexts)
{
    struct Case { MarketListRow r; const char *price, *volume, *change; int sign; };
    // The values sit at the edges of the rules: 65432.129 is cut to .12 and not rounded to .13,
    // -1.999 is cut toward zero to -1.99, and exactly 1000 already takes the K. A rate of 0.00004
    // rounds to "0.00%" and so has sign 0 although it is above zero.
    const Case cases[] = {
        {row("a", "65432.129", "0.01234", "999.994"), "65,432.12", "999.99", "+1.23%", 1},
        {row("b", "-1.999", "-0.005", "1234567"), "-1.99", "1.23M", "-0.50%", -1},
        {row("c", "0.1", "0.00004", "2500000000"), "0.10", "2.50B", "0.00%", 0},
        {row("d", std::nullopt, std::nullopt, std::nullopt), "-", "0.00", "0.00%", 0},
        {row("e", "0.123456789", "0", "1000", std::nullopt), "0.12345678", "1.00K", "0.00%", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.r.closePrice(), c.price) << c.r.symbol.toStdString();
        EXPECT_EQ(c.r.displayVolume(), c.volume) << c.r.symbol.toStdString();
        EXPECT_EQ(c.r.displayChangePercent(), c.change) << c.r.symbol.toStdString();
        EXPECT_EQ(c.r.changeSign(), c.sign) << c.r.symbol.toStdString();
    }
}

TEST(MarketListRow, SortsByEachOrderWithMissingFiguresAsZero)
{
    // c_usdt has no close and no rate. As zero it falls below the 2.00 rows by price, and between
    // -0.2 and 0.1 by rate.
    QList<MarketListRow> rows = {row("b_usdt", "2.009", "0.1", "5"), row("a_usdt", "2.001", "-0.2", std::nullopt),
                                 row("c_usdt", std::nullopt, std::nullopt, "7"), row("d_usdt", "10", "0.3", "1")};
    for (MarketListRow& r : rows)
        r.computeTexts();
    using T = MarketSymbolSortType;
    struct Case { T type; QStringList expected; };
    const Case cases[] = {
        {T::none, {"b_usdt", "a_usdt", "c_usdt", "d_usdt"}},
        {T::nameAscending, {"a_usdt", "b_usdt", "c_usdt", "d_usdt"}},
        {T::nameDescending, {"d_usdt", "c_usdt", "b_usdt", "a_usdt"}},
        {T::volDescending, {"c_usdt", "b_usdt", "d_usdt", "a_usdt"}},
        {T::volAscending, {"a_usdt", "d_usdt", "b_usdt", "c_usdt"}},
        // 2.009 and 2.001 both show 2.00: equal keys keep their order
        {T::priceDescending, {"d_usdt", "b_usdt", "a_usdt", "c_usdt"}},
        {T::priceAscending, {"c_usdt", "b_usdt", "a_usdt", "d_usdt"}},
        {T::chgDescending, {"d_usdt", "b_usdt", "c_usdt", "a_usdt"}},
        {T::chgAscending, {"a_usdt", "c_usdt", "b_usdt", "d_usdt"}},
    };
    for (const Case& c : cases) {
        // Filled anew for each case, because a stable sort would otherwise carry the order of ties
        // over from the case before.
        std::vector<const MarketListRow*> sorted;
        for (const MarketListRow& r : std::as_const(rows))
            sorted.push_back(&r);
        sortMarketListRows(sorted, c.type);
        EXPECT_EQ(order(sorted), c.expected) << market_sort::value(c.type).toStdString();
    }
}

TEST(MarketListRow, StoredSortTextsRoundTripAndUnknownOnesMeanUnsorted)
{
    // Goes through the enumerators by number and ends at chgDescending; one added after it would
    // not be covered.
    for (int i = 0; i <= int(MarketSymbolSortType::chgDescending); ++i)
        EXPECT_EQ(market_sort::fromValue(market_sort::value(MarketSymbolSortType(i))), MarketSymbolSortType(i));
    EXPECT_EQ(market_sort::fromValue("price_descending"), MarketSymbolSortType::priceDescending);
    // Stored texts match exactly, including case, so "Price_Descending" is as unknown as
    // "garbage".
    for (const char* text : {"", "Price_Descending", "garbage"})
        EXPECT_EQ(market_sort::fromValue(text), MarketSymbolSortType::none) << text;
}

// A precision that is no whole number of digits within int leaves the row's default of eight,
// never a wrapped or cut count of digits.
TEST(MarketListRow, APricePrecisionIsTakenOnlyAsAWholeNumberOfDigits)
{
    // 4294967298 is 2^32 + 2 and would become 2 if it wrapped to 32 bits, while 1.5 would become 1
    // if it were cut. Both must read as absent, as must the text "2".
    const struct
    {
        QJsonValue precision;
        std::optional<int> read;
    } cases[] = {{3, 3}, {3.0, 3}, {1.5, std::nullopt}, {4294967298.0, std::nullopt}, {1e300, std::nullopt},
                 {QStringLiteral("2"), std::nullopt}, {QJsonValue(), std::nullopt}};
    for (const auto& c : cases) {
        const auto entry = FutureMarketEntry::fromJson(
            {{"symbol", "btc_usdt"}, {"baseCoin", "btc"}, {"quoteCoin", "usdt"}, {"pricePrecision", c.precision}});
        // Ends the test when the entry was not parsed, since the next line dereferences it.
        ASSERT_TRUE(entry);
        EXPECT_EQ(MarketListRow::fromFuture(*entry).pricePrecision, c.read) << c.precision.toDouble();
    }
}

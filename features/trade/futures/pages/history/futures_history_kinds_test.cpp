// The futures history's bill and order kinds: read from their values, titled, and offered per market.
#include "features/trade/futures/controller/history/futures_history_query.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/pages/history/futures_history_rows.h"
#include "features/trade/futures/pages/history/futures_history_state.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

// Inside the namespace under test, so that its names read unqualified without a using-directive
// reaching the other sources of a unity batch.
namespace futures_history {
namespace {
using K = FuturesEntrustTabType;

// The expected titles are the English texts, so the lookup from value to kind to title is checked
// in one go.
TEST(FuturesHistoryQueries, BillTypesTitlesAndTheOfferedLists)
{
    // Values match by exact case: "FUND" finds its own kind, while "fund" falls back to the all
    // kind, just as the empty text does.
    for (const auto& [text, title] : std::vector<std::pair<const char*, const char*>>{
             {"FUND", "Funding Fee"}, {"fund", "All Types"}, {"ALL", "All Types"}, {"", "All Types"}, {"ADL", "ADL"},
             {"AI_COLLECT_FEE", "Pledge Service Fee"}})
        EXPECT_EQ(BalanceBillsTypeEx::title(BalanceBillsTypeEx::fromValue(QString::fromLatin1(text))), QString::fromLatin1(title)) << text;
    // The two markets offer lists of different length, 12 kinds against 17, so a kind offered in
    // one more market must change the count here.
    const auto sim = BalanceBillsTypeEx::offered(KlineMarketType::simCType);
    const auto real = BalanceBillsTypeEx::offered(KlineMarketType::cType);
    EXPECT_EQ(sim.size(), 12);
    EXPECT_EQ(real.size(), 17);
    // These three kinds must stay out of the simCType list; a failure prints the key of the kind
    // that slipped in.
    for (auto t : {BalanceBillsType::MERGE, BalanceBillsType::SYSTEM_CLOSE_POSITION, BalanceBillsType::AI_STAKING})
        EXPECT_FALSE(sim.contains(t)) << BalanceBillsTypeEx::key(t).toStdString();
    EXPECT_EQ(kindsOf(HistoryPageType::current).size(), 2);
    EXPECT_EQ(kindsOf(HistoryPageType::history).size(), 5);
}

TEST(FuturesHistoryQueries, OrderKindsAreFoundByTheirValueAndTitled)
{
    // The two titles differ only for the limit kind, and the all kind has neither. The last two
    // rows pin the fallback: 7 and -2 lie outside -1 to 6 and both read as limit.
    const struct
    {
        int value;
        K kind;
        const char* title;
        const char* current;
    } cases[] = {{-1, K::all, "", ""},
                 {0, K::limit, "Limit | Market", "Limit Order"},
                 {1, K::stopPL, "TP/SL", "TP/SL"},
                 {2, K::plan, "Conditional Order", "Conditional Order"},
                 {3, K::tracking, "Trailing Stop Order", "Trailing Stop Order"},
                 {4, K::liqEntrust, "Liq. Order", "Liq. Order"},
                 {5, K::takeover, "Pos. Takeover", "Pos. Takeover"},
                 {6, K::deleverage, "ADL", "ADL"},
                 {7, K::limit, "Limit | Market", "Limit Order"},
                 {-2, K::limit, "Limit | Market", "Limit Order"}};
    // Both titles are taken from the kind just read, not from the expected one, so a wrong mapping
    // shows up in the titles too. The value is printed to tell the rows apart.
    for (const auto& c : cases) {
        const K k = FuturesEntrustTabTypeEx::fromInt(c.value);
        EXPECT_EQ(k, c.kind) << c.value;
        EXPECT_EQ(title(k), QString::fromUtf8(c.title)) << c.value;
        EXPECT_EQ(curEntrustTitle(k), QString::fromUtf8(c.current)) << c.value;
    }
}

} // namespace
} // namespace futures_history

/*
 * Checks the market simulator on its own, with no server or socket. Time stamps are passed in as
 * plain numbers, so the output depends on the seed and the number of steps alone. The tests
 * compare whole dumps, walk a long run for broken invariants, and pin key order, symbol lookup and
 * number formatting.
 */
#include "sandbox/src/market_simulator.h"

#include <gtest/gtest.h>

namespace {

// The time stamp is fixed at 1, so two dumps differ only when the markets do.
std::string tickersAfter(quint64 seed, int steps)
{
    MarketSimulator sim(seed);
    for (int i = 0; i < steps; ++i)
        sim.step();
    return sim.spotTickers(1).dump() + sim.futuresTickers(1).dump();
}

} // namespace

TEST(MarketSimulator, SameSeedGivesSameMarketAndResetStartsOver)
{
    EXPECT_EQ(tickersAfter(7, 50), tickersAfter(7, 50));
    // Without this a simulator that ignored its seed would pass the line above.
    EXPECT_NE(tickersAfter(7, 50), tickersAfter(8, 50));

    MarketSimulator sim(7);
    for (int i = 0; i < 50; ++i)
        sim.step();
    sim.reset();
    EXPECT_EQ(sim.steps(), 0);
    for (int i = 0; i < 50; ++i)
        sim.step();
    // The counter alone is not enough: reset must also rewind the random sequence to seed 7.
    EXPECT_EQ(sim.spotTickers(1).dump() + sim.futuresTickers(1).dump(), tickersAfter(7, 50));
}

TEST(MarketSimulator, TickersStayConsistentOverALongRun)
{
    MarketSimulator sim;
    for (int i = 0; i < 20000; ++i)
        sim.step();
    for (const auto& inst : sim.instruments()) {
        SCOPED_TRACE(inst.symbol.toStdString());
        EXPECT_GT(inst.price, 0);
        EXPECT_LE(inst.low, inst.price);
        EXPECT_GE(inst.high, inst.price);
        const auto t = sim.spotTicker(inst, 123);
        EXPECT_EQ(t["c"], MarketSimulator::formatScaled(inst.price, inst.priceScale).toStdString());
        // Both are scaled integers: at scale 2, a price 87 below the open prints as "-0.87".
        EXPECT_EQ(t["cv"], MarketSimulator::formatScaled(inst.price - inst.open, inst.priceScale).toStdString());
        EXPECT_EQ(t["t"], 123);
        // Volumes only grow, so they never print negative.
        EXPECT_NE(t["q"].get<std::string>().front(), '-');
        EXPECT_NE(t["v"].get<std::string>().front(), '-');
    }
}

TEST(MarketSimulator, TickerKeysComeInWireOrder)
{
    MarketSimulator sim;
    const auto& btc = *sim.find(u"btc_usdt");
    std::vector<std::string> spotKeys, futuresKeys;
    // The tickers are kept in locals because items() only refers to its object.
    const auto spot = sim.spotTicker(btc, 1);
    const auto futures = sim.futuresTicker(btc, 1);
    for (const auto& [k, v] : spot.items())
        spotKeys.push_back(k);
    for (const auto& [k, v] : futures.items())
        futuresKeys.push_back(k);
    EXPECT_EQ(spotKeys, (std::vector<std::string>{"s", "t", "cv", "cr", "o", "c", "h", "l", "q", "v"}));
    EXPECT_EQ(futuresKeys, (std::vector<std::string>{"s", "t", "r", "o", "c", "h", "l", "a", "v"}));
    // 65000.00 is the starting price, so this holds only before the first step().
    EXPECT_EQ(sim.eventContractPrice(btc).dump(), R"({"symbolId":"1","symbol":"btc_usdt","price":"65000.00"})");
}

TEST(MarketSimulator, FindsSymbolsWhateverTheirSpelling)
{
    MarketSimulator sim;
    // Pointers are compared: each spelling must reach the same instrument.
    for (const char16_t* name : {u"btc_usdt", u"BTCUSDT", u"BTC/USDT", u"btc-usdt"})
        EXPECT_EQ(sim.find(name), sim.find(u"btc_usdt"));
    EXPECT_NE(sim.find(u"btc_usdt"), nullptr);
    EXPECT_EQ(sim.find(u"doge_usdt"), nullptr);
    EXPECT_EQ(sim.find(u""), nullptr);
}

TEST(MarketSimulator, FormatsScaledIntegersExactly)
{
    struct Case
    {
        qint64 value;
        int scale;
        const char* text;
    };
    // INT64_MIN has no positive counterpart in 64 bits, so plain negation would overflow.
    for (const Case& c : {Case{0, 2, "0.00"}, Case{5, 2, "0.05"}, Case{-5, 2, "-0.05"}, Case{123456, 2, "1234.56"},
                          Case{7, 0, "7"}, Case{-100, 2, "-1.00"}, Case{INT64_MIN, 0, "-9223372036854775808"}})
        EXPECT_EQ(MarketSimulator::formatScaled(c.value, c.scale).toStdString(), c.text) << c.value << "/" << c.scale;

    // Ratios are cut toward zero, never rounded.
    EXPECT_EQ(MarketSimulator::ratio(1, 3, 4), QStringLiteral("0.3333"));
    EXPECT_EQ(MarketSimulator::ratio(-2, 3, 4), QStringLiteral("-0.6666"));
    // -87/6500000 is about -0.000013; cut to four places it must lose its minus sign too.
    EXPECT_EQ(MarketSimulator::ratio(-87, 6500000, 4), QStringLiteral("0.0000"));
    EXPECT_EQ(MarketSimulator::ratio(5, 0, 2), QStringLiteral("0.00"));
}

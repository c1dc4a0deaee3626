/*
 * Checks the request maps of the three tabs and the full position request. Most expectations
 * compare one flat string from keys(), so a change in field order fails just as a wrong value
 * does. Each test builds up a single state step by step, so later expectations depend on the
 * fields set before them.
 */
#include "features/trade/futures/notifier/futures_stop_pl_state_ext.h"

#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::q;
// Joins the fields as key=value in iteration order. The get<std::string>() call throws on a value
// that is not a string, so numbers or booleans in a map also fail the test.
std::string keys(const OrderedJson& m)
{
    std::string out;
    for (auto it = m.begin(); it != m.end(); ++it)
        out += (out.empty() ? "" : ",") + it.key() + "=" + it.value().get<std::string>();
    return out;
}

TEST(FuturesStopPLParams, OrderTabSendsTheSimpleTriggers)
{
    FuturesStopPLState s;
    s.priceType = CoinSelectedPrice::NEW;
    EXPECT_TRUE(FuturesStopPLStateEx::orderTabParams(s).empty()) << "switch on, nothing typed: no TP/SL";
    s.lTriggerNormalPrice = q("49000,50");
    EXPECT_EQ(keys(FuturesStopPLStateEx::orderTabParams(s)), "triggerPriceType=LATEST_PRICE,triggerStopPrice=49000.5");
    // Text that is not a number still counts as given, because only emptiness is tested, and it
    // goes out as 0.
    s.pTriggerNormalPrice = q("abc");
    EXPECT_EQ(keys(FuturesStopPLStateEx::orderTabParams(s)),
              "triggerPriceType=LATEST_PRICE,triggerProfitPrice=0,triggerStopPrice=49000.5");
    // Advanced settings send the fixed tab's fields.
    s.isHighSettings = true;
    // Only the profit leg is expected: the simple triggers set above are no longer read, and
    // lTriggerPrice is still empty.
    s.pTriggerPrice = q("60000");
    EXPECT_EQ(keys(FuturesStopPLStateEx::orderTabParams(s)),
              "triggerProfitPrice=60000,profitDelegateOrderType=MARKET,profitDelegateTimeInForce=IOC,"
              "triggerPriceType=LATEST_PRICE");
}

TEST(FuturesStopPLParams, FixedAndAllTabs)
{
    FuturesStopPLState s;
    EXPECT_TRUE(FuturesStopPLStateEx::fixedTabParams(s).empty());
    EXPECT_EQ(keys(FuturesStopPLStateEx::allTabParams(s)), "triggerPriceType=MARK_PRICE")
        << "the whole position is asked about even without triggers";
    s.pTriggerPrice = q("110");
    s.lTriggerPrice = q("90");
    // Only the stop leg becomes a limit order, which brings GTC and a price; the profit leg keeps
    // its market default.
    s.isLossDelegateMarket = false;
    s.lDelegatePrice = q("100.10");
    s.priceType = CoinSelectedPrice::INDEX;
    EXPECT_EQ(keys(FuturesStopPLStateEx::fixedTabParams(s)),
              "triggerProfitPrice=110,profitDelegateOrderType=MARKET,profitDelegateTimeInForce=IOC,"
              "triggerStopPrice=90,stopDelegateOrderType=LIMIT,stopDelegateTimeInForce=GTC,stopDelegatePrice=100.1,"
              "triggerPriceType=INDEX_PRICE");
    // The same state on the all tab drops the order kinds and the limit price.
    EXPECT_EQ(keys(FuturesStopPLStateEx::allTabParams(s)),
              "triggerPriceType=INDEX_PRICE,triggerProfitPrice=110,triggerStopPrice=90");

    OrderedJson body = {{"symbol", "btc_usdt"}, {"origQty", "3"}};
    FuturesStopPLStateEx::appendFields(body, FuturesStopPLStateEx::allTabParams(s));
    EXPECT_EQ(body.begin().key(), "symbol");
    // Two fields of its own plus the price type and two triggers make five.
    EXPECT_EQ(body.size(), 5u);
}

TEST(FuturesStopPLParams, PositionRequestAndTrailingFields)
{
    FuturesStopPLState s;
    s.amounts = q("3");
    EXPECT_FALSE(FuturesStopPLStateEx::positionStopPLBody(s, FuturesStopPLSettingsTabType::fixed, q("btc_usdt"), q("LONG")))
        << "nothing to set: no request";
    const auto all = FuturesStopPLStateEx::positionStopPLBody(s, FuturesStopPLSettingsTabType::all, q("btc_usdt"), q("LONG"));
    ASSERT_TRUE(all);
    EXPECT_EQ(keys(*all), "symbol=btc_usdt,origQty=3,positionSide=LONG,triggerPriceType=MARK_PRICE,closeType=ALL");
    s.lTriggerPrice = q("90");
    const auto fixed =
        FuturesStopPLStateEx::positionStopPLBody(s, FuturesStopPLSettingsTabType::fixed, q("btc_usdt"), q("SHORT"));
    ASSERT_TRUE(fixed);
    // triggerPriceType stands before closeType although the fixed map has it last, since the body
    // already holds that key.
    EXPECT_EQ(keys(*fixed), "symbol=btc_usdt,origQty=3,positionSide=SHORT,triggerPriceType=MARK_PRICE,closeType=FIXED,"
                            "triggerStopPrice=90,stopDelegateOrderType=MARKET,stopDelegateTimeInForce=IOC");
}
} // namespace

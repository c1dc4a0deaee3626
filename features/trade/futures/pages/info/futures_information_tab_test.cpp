/*
 * Drives the information tab on a loaded page against stubbed server routes and a clock the test
 * moves itself. The long case follows one perpetual contract from its first funding answer through
 * stale answers to a new funding time, then leaves the rules tab and checks that the asking ends.
 * A delivery contract is checked on a bare state object, with no page. Request counts and
 * fundingAnswers() are used together: the first shows that an ask went out, the second that its
 * answer has been handled.
 */
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/models/futures_contract_fixture_test.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/futures_screens_fixture_test.h"
#include "features/trade/futures/pages/info/futures_information_tab_state.h"
#include "features/trade/futures/utils/countdown_text.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// 26 hours stay "26" instead of wrapping to "02", and a negative remainder reads as zero, which
// the tab relies on while it waits for a new funding time.
TEST(FuturesInfoTab, CountdownKeepsHoursPastADayAndStopsAtZero)
{
    using futures_countdown::clockText;
    EXPECT_EQ(clockText(3 * 3600 + 5 * 60 + 9), QStringLiteral("03:05:09"));
    EXPECT_EQ(clockText(26 * 3600), QStringLiteral("26:00:00"));
    EXPECT_EQ(clockText(-5), QStringLiteral("00:00:00"));
}

// The values are picked so that the formatting shows: 0.05 becomes "5.0%", 0.015 becomes "1.5%",
// 1000 gains a comma and 1.5 lots keep their fraction.
FuturesSymbolModel contractWithRules(const char* symbol, const char* type)
{
    FuturesSymbolModel m = btcUsdtPerpetualNamesForTest();
    m.symbol = QString::fromLatin1(symbol);
    m.contractType = QString::fromLatin1(type);
    m.contractSize = 0.001;
    m.minQty = 1.5;
    m.multiplierUp = 0.05;
    m.multiplierDown = 0.05;
    m.maxOpenOrders = 1000;
    m.liquidationFee = QStringLiteral("0.015");
    m.minNotional = 5;
    return m;
}

class FuturesInfoTabScreen : public FuturesScreensTest
{
protected:
    void SetUp() override
    {
        FuturesScreensTest::SetUp();
        // Both contracts go into the same market, so only the contract type makes the funding
        // behaviour differ between the two cases.
        futuresStateProvider(KlineMarketType::uType)
            .updateAllSymbolList({contractWithRules("btc_usdt", "PERPETUAL"), contractWithRules("btc_usdt_q", "DELIVERY")});
    }
    // The funding answers name this time as the next funding.
    void answerFunding(qint64 next)
    {
        // Called again later in the test to change the time the server names; the rate stays the
        // same throughout.
        sandbox().addRoute("GET", QStringLiteral("/v1/future-u/market/public/q/funding-rate"), [next](const SandboxRequest&) {
            return SandboxReply::okJson({{"symbol", "btc_usdt"}, {"fundingRate", -0.00035}, {"nextCollectionTime", next}});
        });
    }
    int fundingAsks() { return sandbox().requests(QStringLiteral("/v1/future-u/market/public/q/funding-rate")).size(); }
};

TEST_P(FuturesInfoTabScreen, TheFundingCountdownStopsAtZeroAndAsksAgainLaterWhileTheAnswerIsStale)
{
    const qint64 now = clock().nowMs();
    // Ten seconds past 03:05, so that the first tick, one second on, reads 03:05:09.
    const qint64 next = now + (3 * 3600 + 5 * 60 + 10) * 1000;
    answerFunding(next);
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/futures/pages/info/FuturesKLineInformationPage.qml"),
                            {{QStringLiteral("symbol"), QStringLiteral("btc_usdt")}, {QStringLiteral("marketType"), 2}}));
    // Token Info is the introduction of the contract's base coin.
    ASSERT_TRUE(page().exists("coinIntroductionPage"));
    EXPECT_EQ(page().item("coinIntroductionPage")->property("coin").toString(), QStringLiteral("btc"));
    page().screenshot(shot("futures_info_tab_token"));

    page().tap("infoPill_2");
    auto* rules = page().find<QObject>("futuresInformationTabPageTradingRules")
                      ->property("rulesState").value<FuturesInformationTradingRulesState*>();
    ASSERT_TRUE(rules);
    // The clock may move only after the fund and the funding answer are in; before that there is
    // no tick or reload for the advance to fire.
    ASSERT_TRUE(page().waitFor([&] { return fundingAsks() == 1 && !rules->riskBalance().isEmpty() && rules->counting(); }));
    EXPECT_EQ(rules->fundsRateTime(), QStringLiteral("--/--")) << "until the first tick";
    advance(1000);
    // -0.00035 as a percentage with four decimals, then the time left.
    EXPECT_EQ(rules->fundsRateTime(), QStringLiteral("-0.0350%/03:05:09"));
    EXPECT_EQ(rules->riskBalance(), QStringLiteral("1037035.0 USDT"));
    EXPECT_EQ(page().text("infoRule_3"), QStringLiteral("5.0% / 5.0%"));
    EXPECT_EQ(page().text("infoRule_4"), QStringLiteral("1,000"));
    EXPECT_EQ(page().text("infoRule_7"), QStringLiteral("1.5%"));
    EXPECT_EQ(page().text("infoRule_1"), QStringLiteral("1.5 Lot"));
    page().settle();
    auto* rulesPage = page().item("futuresInformationTabPageTradingRules");
    auto* column = page().item("tradingRulesColumn");
    EXPECT_EQ(column->y(), 20);
    EXPECT_DOUBLE_EQ(rulesPage->property("contentHeight").toDouble(), 20 + column->height() + 16 + 10)
        << "16 after the last row, then 10";
    page().screenshot(shot("futures_info_tab_rules"));

    // The funding passes; the server still names the old time for a while.
    advance(next - clock().nowMs());
    EXPECT_EQ(rules->fundsRateTime(), QStringLiteral("-0.0350%/00:00:00"));
    advance(1999);
    EXPECT_EQ(fundingAsks(), 1) << "not before 2 s after the funding";
    advance(1);
    ASSERT_TRUE(page().waitFor([&] { return fundingAsks() == 2; }));
    // Each pair is the wait after a stale answer and the number of asks once it has elapsed. The
    // second ask has already gone out, so the loop covers asks three to five.
    for (const auto& [wait, asks] : {std::pair{2000, 3}, std::pair{4000, 4}, std::pair{8000, 5}}) {
        // The wait starts only when the previous answer is handled, so the clock has to stand
        // still until then.
        ASSERT_TRUE(page().waitFor([&] { return rules->fundingAnswers() == asks - 1; }));
        advance(wait - 1);
        EXPECT_EQ(fundingAsks(), asks - 1) << "a stale answer waits " << wait << " ms";
        EXPECT_EQ(rules->fundsRateTime(), QStringLiteral("-0.0350%/00:00:00")) << "never below zero";
        advance(1);
        ASSERT_TRUE(page().waitFor([&] { return fundingAsks() == asks; })) << wait;
    }

    // The next funding time arrives: the countdown starts over.
    ASSERT_TRUE(page().waitFor([&] { return rules->fundingAnswers() == 5; }));
    // The route is changed before the wait runs out so that the sixth ask gets the new time.
    // Adding the 16 s leaves exactly eight hours at that moment, and one tick later 07:59:59.
    answerFunding(clock().nowMs() + 16000 + 8 * 3600 * 1000);
    advance(16000);
    ASSERT_TRUE(page().waitFor([&] { return rules->fundingAnswers() == 6; }));
    advance(1000);
    EXPECT_EQ(rules->fundsRateTime(), QStringLiteral("-0.0350%/07:59:59"));
    EXPECT_EQ(page().text("infoFundsRateTime"), rules->fundsRateTime());

    // Leaving the tab leaves nothing to ask later.
    page().tap("infoPill_3");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("riskLimitTier_0"); }));
    EXPECT_EQ(page().text("riskLimitTier_0"), QStringLiteral("LV1"));
    page().settle();
    EXPECT_TRUE(page().item("riskLimitSeparator_0")->isVisible()) << "a line between tiers";
    EXPECT_EQ(page().item("riskLimitSeparator_0")->height(), 1);
    const int lastTier = page().item("futuresInformationTabPageRiskLimits")->property("count").toInt() - 1;
    EXPECT_FALSE(page().item(QStringLiteral("riskLimitSeparator_%1").arg(lastTier))->isVisible()) << "none after the last";
    page().screenshot(shot("futures_info_tab_limits"));
    // Nine hours go past the eight-hour funding and its 2 s delay, so a reload left alive would
    // have made a seventh request.
    advance(9 * 3600 * 1000);
    EXPECT_EQ(fundingAsks(), 6);
}

TEST_P(FuturesInfoTabScreen, ADeliveryContractShowsNoFundingRowAndStartsNoTimer)
{
    FuturesInformationTradingRulesState s;
    s.setMarketType(int(KlineMarketType::uType));
    s.setSymbol(QStringLiteral("btc_usdt_q"));
    s.start();
    // Ten figures plus the insurance fund; index 7 below is the liquidation fee.
    EXPECT_EQ(s.rows().size(), 11);
    EXPECT_EQ(s.rows().at(7).toMap().value(QStringLiteral("tip")).toString(),
              QStringLiteral("When a user is liquidated, a certain percentage of the liquidation fee is charged and deposited "
                             "into the Insurance Fund, marked as \"Liquidation Fee\" in the transaction records."));
    EXPECT_FALSE(s.ifShowFeeTime());
    EXPECT_FALSE(s.counting());
    // Waits for the fund answer first, giving a wrongly sent funding request time to show up in
    // the count.
    ASSERT_TRUE(waitFor([&] { return !s.riskBalance().isEmpty(); }));
    EXPECT_EQ(fundingAsks(), 0);
}

// The TEST_P cases above run only through this instantiation.
INSTANTIATE_PAGE_THEMES(FuturesInfoTabScreen);

} // namespace

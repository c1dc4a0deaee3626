// The home market overview on its own: the indicators each announce only their own change, a
// sign-out drops them, and the hot coins show for a visitor only, one USDT pair per base.
#include "features/home/home_test_support.h"

#include "features/home/controller/home_market_overview.h"

// Every spy counts from construction, so the expected numbers are running totals: 1 after the
// first load, still 1 after a second load with the same index, and 2 once clearing takes each
// value back to empty.
TEST_F(HomeSandboxTest, MarketIndicatorsAnnounceOnlyWhatChanged)
{
    signIn();
    HomeMarketOverview market;
    QSignalSpy has(&market, &HomeMarketOverview::hasFearGreedIndexChanged);
    QSignalSpy value(&market, &HomeMarketOverview::fearGreedValueChanged);
    QSignalSpy band(&market, &HomeMarketOverview::fearGreedClassificationChanged);
    QSignalSpy dominance(&market, &HomeMarketOverview::btcDominanceListChanged);
    QSignalSpy hot(&market, &HomeMarketOverview::hotCoinListChanged);

    await(market.loadIndicators());
    ASSERT_TRUE(market.hasFearGreedIndex());
    EXPECT_GE(market.fearGreedValue(), 58);
    EXPECT_EQ(market.fearGreedClassification(), market.fearGreedValue() >= 75 ? "Extreme Greed" : "Greed");
    EXPECT_EQ(market.btcDominanceVariant().size(), 3);
    EXPECT_EQ((QList<int>{int(has.count()), int(value.count()), int(band.count()), int(dominance.count())}),
              (QList<int>{1, 1, 1, 1}));

    await(market.loadIndicators());
    EXPECT_EQ((QList<int>{int(has.count()), int(value.count()), int(band.count())}), (QList<int>{1, 1, 1}))
        << "the same index again announces nothing";

    // A fresh instance has loaded nothing itself, so a matching value can only come from what the
    // first instance's loadIndicators stored.
    HomeMarketOverview stored;
    stored.loadCachedIndicators();
    EXPECT_EQ(stored.fearGreedValue(), market.fearGreedValue()) << "the stored copy comes first";
    EXPECT_EQ(stored.btcDominanceList().size(), 3);

    market.clearIndicators();
    EXPECT_FALSE(market.hasFearGreedIndex());
    EXPECT_EQ(market.fearGreedValue(), 0);
    EXPECT_TRUE(market.fearGreedClassification().isEmpty());
    EXPECT_TRUE(market.btcDominanceVariant().isEmpty());
    EXPECT_EQ((QList<int>{int(has.count()), int(value.count()), int(band.count())}), (QList<int>{2, 2, 2}));
    EXPECT_EQ(hot.count(), 0) << "the indicators never redraw the hot coins";
}

TEST_F(HomeSandboxTest, HotCoinsShowForAVisitorOnly)
{
    HomeMarketOverview market;
    QSignalSpy hot(&market, &HomeMarketOverview::hotCoinListChanged);
    SpotMarketDataSource::get(); // the spot market the rows are drawn from
    await(market.loadHotCoins());
    // The spot market arrives later than the hot coins, so the wait has to rebuild the rows on
    // each poll. That makes the number of polls, and with it the number of announcements so far,
    // unpredictable.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        market.rebuildHotCoins(false);
        return market.hotCoinSymbols().size() == 4;
    }, 5000)) << "once the spot market is known";
    QStringList bases;
    for (const QVariant& row : market.hotCoinVariant()) {
        const QVariantMap r = row.toMap();
        EXPECT_EQ(r.value("quote").toString(), "USDT");
        bases << r.value("base").toString();
    }
    // removeDuplicates returns how many entries it took out, so 0 means that every base was
    // different.
    EXPECT_EQ(bases.removeDuplicates(), 0) << "one pair per base";
    // The baseline is read after the polling. From here one identical rebuild must add 0 and the
    // switch to a signed-in user exactly 1.
    const qsizetype announced = hot.count();
    market.rebuildHotCoins(false);
    EXPECT_EQ(hot.count(), announced) << "the same rows are not announced again";

    market.rebuildHotCoins(true);
    EXPECT_TRUE(market.hotCoinVariant().isEmpty()) << "none for a signed-in user";
    EXPECT_EQ(hot.count(), announced + 1);
}

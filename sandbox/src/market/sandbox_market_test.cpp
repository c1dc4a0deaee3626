/*
 * Checks that the depth, ticker and trade frames pushed over a socket agree with one another and
 * with what SandboxMarket reports when asked directly. The push tests subscribe, wait until the
 * server holds both subscriptions, and only then call tick(), so the number of frames per channel
 * is known. The candle and book test needs no socket and queries the market object alone.
 */
#include "sandbox/src/market/sandbox_market.h"
#include "sandbox/src/sandbox_http_fixture_test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using SandboxMarketTest = SandboxHttpTest;

TEST_F(SandboxMarketTest, DepthUpdatesContinueTheSnapshotUntilAGapIsInjected)
{
    const auto ws = connectTo(SandboxSocketKind::FuturesPublic);
    ws->send(R"({"method":"subscribe","params":["depth_update@btc_usdt","kline@btc_usdt,1m"]})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->subscriptions(SandboxSocketKind::FuturesPublic).size() == 2; }, 5000));

    auto& market = SandboxMarket::of(*server);
    // Read before the first tick, so that the first pushed update has to start right after this
    // id.
    const qint64 snapshot = market.futuresDepth(QStringLiteral("btc_usdt"), 5)["u"].get<qint64>();
    for (int i = 0; i < 3; ++i)
        server->tick();
    // Injected after three ticks, so only the fourth update may break the chain.
    market.injectDepthGap(QStringLiteral("btc_usdt"));
    server->tick();
    // Four ticks on two channels make eight texts; the loop below then drops the candle frames.
    ASSERT_TRUE(ws->waitTexts(8));
    QList<QJsonObject> depth;
    for (const auto& f : ws->frames()) {
        if (f.value(QStringLiteral("event")).toString() == QLatin1String("depth_update@btc_usdt"))
            depth << f.value(QStringLiteral("data")).toObject();
    }
    ASSERT_EQ(depth.size(), 4);
    qint64 last = snapshot;
    // Each update covers the ids from "fu" to "u". After a snapshot at 100, the first must begin
    // at 101, and if it ends at 104 the next must begin at 105.
    for (int i = 0; i < 3; ++i) {
        const qint64 first = depth[i].value(QStringLiteral("fu")).toString().toLongLong();
        EXPECT_EQ(first, last + 1) << i;
        last = depth[i].value(QStringLiteral("u")).toString().toLongLong();
        EXPECT_GE(last, first);
    }
    EXPECT_GT(depth[3].value(QStringLiteral("fu")).toString().toLongLong(), last + 1) << "the injected gap";
    EXPECT_EQ(market.lastUpdateId(QStringLiteral("btc_usdt"), true),
              depth[3].value(QStringLiteral("u")).toString().toLongLong());
}

TEST_F(SandboxMarketTest, CandlesAndBooksAreWellFormed)
{
    auto& market = SandboxMarket::of(*server);
    const auto candles = market.klines(QStringLiteral("eth_usdt"), QStringLiteral("1h"), 10, server->nowMs(), false);
    ASSERT_EQ(candles.size(), 10u);
    // Neighbouring candles must be exactly one hour apart, with no hole or repeat.
    for (size_t i = 1; i < candles.size(); ++i)
        EXPECT_EQ(candles[i]["t"].get<qint64>() - candles[i - 1]["t"].get<qint64>(), 3600000);
    const auto book = market.spotDepth(QStringLiteral("eth_usdt"), 5);
    ASSERT_EQ(book["bids"].size(), 5u);
    // Prices are sent as text, so they are converted first; compared as strings, "99" would sort
    // above "100".
    EXPECT_LT(std::stod(book["bids"][0][0].get<std::string>()), std::stod(book["asks"][0][0].get<std::string>()));
    EXPECT_TRUE(market.klines(QStringLiteral("nope"), QStringLiteral("1h"), 10, 0, false).empty());
    // A month counts as 30 days. That is 2592000000 ms, more than a 32-bit int holds, hence the
    // LL.
    EXPECT_EQ(SandboxMarket::intervalMs(QStringLiteral("1M")), 30LL * 86400000);
}

TEST_F(SandboxMarketTest, TheNewestTradeIsAtTheTickersLastPrice)
{
    const auto ws = connectTo(SandboxSocketKind::FuturesPublic);
    ws->send(R"({"method":"subscribe","params":["ticker@btc_usdt","trade@btc_usdt"]})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->subscriptions(SandboxSocketKind::FuturesPublic).size() == 2; }, 5000));
    for (int i = 0; i < 4; ++i)
        server->tick();
    ASSERT_TRUE(ws->waitTexts(8));
    QStringList tickers, trades;
    for (const auto& f : ws->frames()) {
        const QString event = f.value(QStringLiteral("event")).toString();
        const QJsonObject data = f.value(QStringLiteral("data")).toObject();
        if (event == QLatin1String("ticker@btc_usdt"))
            tickers << data.value(QStringLiteral("c")).toString();
        else if (event == QLatin1String("trade@btc_usdt"))
            trades << data.value(QStringLiteral("p")).toString();
    }
    // Fixing the count first matters, because two empty lists would also pass the comparison
    // below.
    ASSERT_EQ(tickers.size(), 4);
    EXPECT_EQ(trades.join(u' ').toStdString(), tickers.join(u' ').toStdString())
        << "each tick's trade prints at that tick's last price";
    const auto recent = SandboxMarket::of(*server).recentTrades(QStringLiteral("btc_usdt"), 5, true);
    ASSERT_EQ(recent.size(), 5u);
    EXPECT_EQ(recent[0]["p"].get<std::string>(), tickers.last().toStdString()) << "the list's newest too";
}

} // namespace

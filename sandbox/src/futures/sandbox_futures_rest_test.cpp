/*
 * Checks funding settlement by moving a hand-set clock: one account holds a long and the other a
 * short, and ticks before and after a funding time show whose wallet changed. The engine and the
 * funding period are reached through free functions rather than through the server object.
 */
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/sandbox_server.h"

#include <gtest/gtest.h>

namespace {

TEST(SandboxFundingTest, EachFundingTimeLongsPayAndShortsReceive)
{
    SandboxServer::Options options;
    options.tickMs = 0;
    SandboxServer server(options);
    qint64 now = 1'800'000'000'000LL;
    // The lambda reads now by reference, so each later addition moves the server's clock.
    server.setNow([&] { return now; });
    setSandboxFundingPeriodMs(60'000);
    auto& e = sandboxFuturesEngine();
    using A = SandboxFuturesEngine::Account;
    using S = SandboxFuturesEngine::Side;
    e.setWallet(A::Ordinary, QStringLiteral("usdt"), Decimal(1000));
    e.setWallet(A::Bonus, QStringLiteral("usdt"), Decimal(1000));
    server.tick();
    const Decimal mark = e.markPrice(QStringLiteral("btc_usdt"));
    ASSERT_FALSE(mark.isZero());
    ASSERT_TRUE(e.open(A::Ordinary, QStringLiteral("btc_usdt"), S::Long, Decimal(10), mark, false));
    ASSERT_TRUE(e.open(A::Bonus, QStringLiteral("eth_usdt"), S::Short, Decimal(10), e.markPrice(QStringLiteral("eth_usdt")), false));

    now += 10'000;
    server.tick();
    EXPECT_EQ(e.wallet(A::Ordinary, QStringLiteral("usdt")), Decimal(1000)) << "nothing before the funding time";
    EXPECT_EQ(e.wallet(A::Bonus, QStringLiteral("usdt")), Decimal(1000));

    // The clock is now 70 s past the start, beyond one 60 s period.
    now += 60'000;
    server.tick();
    EXPECT_LT(e.wallet(A::Ordinary, QStringLiteral("usdt")), Decimal(1000)) << "the long paid";
    EXPECT_GT(e.wallet(A::Bonus, QStringLiteral("usdt")), Decimal(1000)) << "the short received";
    setSandboxFundingPeriodMs(8 * 3600 * 1000);
}

} // namespace

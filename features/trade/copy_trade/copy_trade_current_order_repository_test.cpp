#include "features/trade/copy_trade/copy_trade_current_order_repository.h"

#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "sandbox/src/sandbox_server.h"

namespace {

using Kind = SandboxSocketKind;

struct Rows : CopyTradeCurrentOrderListener
{
    void didReceiveCurrentOrder(const QList<CopyTradeOrderWidgetModel>&) override { ++calls; }
    int calls = 0;
};

class CopyTradeFollowerTest : public TradeSocketTest
{
};

TEST_F(CopyTradeFollowerTest, StopLeavesThePrivateChannelsWithTheirKeyAndTheTickers)
{
    UserService* user = signIn();
    Rows rows;
    CopyTradeCurrentOrderRepository follower(7, &rows);
    EXPECT_EQ(follower.accountId(), 7);
    EXPECT_EQ(follower.type(), CopyTradeType::spot);
    EXPECT_EQ(follower.status(), CopyTradeStatus::leader);
    EXPECT_EQ(follower.orderType(), CopyTradeOrderType::collect);

    // Built, it has taken nothing: a stop sends nothing.
    follower.stopCurrentOrderObserve();
    QTest::qWait(50);
    EXPECT_TRUE(frames(Kind::SpotPrivate).isEmpty());
    EXPECT_TRUE(frames(Kind::SpotPublic).isEmpty());

    follower.userRepository().spotUserRepository().startUserFollow();
    follower.tickerRepository()._addFollow();
    follower.tickerRepository()._addFollow(); // held by handle: one subscription
    ASSERT_TRUE(waitFor([&] {
        const QStringList subs = sandbox().subscriptions(Kind::SpotPrivate);
        return subs.contains("balance") && subs.contains("trigger") && subs.contains("order") && subs.contains("trade") &&
               sandbox().subscriptions(Kind::SpotPublic).contains("tickers");
    }));
    // A refreshed token does not change the key the channels are left with.
    user->setAuthToken(AuthorizeToken::fromJson({{"accessToken", "tok-new"}, {"refreshToken", "r2"}}));
    follower.stopCurrentOrderObserve();
    ASSERT_TRUE(waitFor([&] {
        return sandbox().subscriptions(Kind::SpotPrivate).isEmpty() &&
               !sandbox().subscriptions(Kind::SpotPublic).contains("tickers");
    }));
    const QStringList priv = frames(Kind::SpotPrivate);
    ASSERT_EQ(priv.size(), 8);
    for (const QString& f : priv.mid(4)) {
        EXPECT_TRUE(f.contains(R"("method":"unsubscribe")")) << f.toStdString();
        EXPECT_TRUE(f.contains(R"("listenKey":"tok-access-123")")) << f.toStdString();
    }
    EXPECT_EQ(frames(Kind::SpotPublic).filter("tickers").size(), 2) << "one subscribe, one unsubscribe";
    EXPECT_TRUE(follower.tickerRepository().symbols().isEmpty());
    EXPECT_FALSE(follower.userRepository().spotUserRepository().isFollowing());
    EXPECT_EQ(rows.calls, 0);
}

TEST_F(CopyTradeFollowerTest, TickerPushesFillThePriceCacheBySymbol)
{
    Rows rows;
    CopyTradeCurrentOrderRepository follower(0, &rows);
    auto& tickers = follower.tickerRepository();
    SpotTicker24h a, b, none;
    a.s = "btc_usdt", a.c = "65000.1";
    b.s = "eth_usdt", b.c = "3100";
    none.c = "1";
    tickers.didReceiveTickersData({a, b, none});
    a.c = "65001";
    tickers.didReceiveTickersData({a});
    EXPECT_EQ(tickers.getTickerPrice("btc_usdt"), QString("65001"));
    EXPECT_EQ(tickers.getTickerPrice("eth_usdt"), QString("3100"));
    EXPECT_FALSE(tickers.getTickerPrice("sol_usdt").has_value());
    EXPECT_FALSE(tickers.getTickerPrice("").has_value());
}

} // namespace

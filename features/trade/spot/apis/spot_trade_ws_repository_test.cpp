/*
 * Runs the repository against the sandbox server with a recording listener in place of the page.
 * The tests cover overlapping starts, a dropped connection and single pushes. Each one compares
 * what the listener was handed with the requests and subscriptions on the server, and some also
 * with the channel count in the shared socket manager.
 */
#include "features/trade/spot/apis/spot_trade_ws_repository.h"

#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

namespace {

using Kind = SandboxSocketKind;
using web_socket::SpotPrivateWsManager;

const QString kToken = QStringLiteral("tok-access-123"); // the network fixture's user

// Keeps what it is handed, as the order lists do: loads replace, pushes are recorded one by one.
struct Sink : TradeChangedListener
{
    // Loads and pushes arrive through this one method, told apart by which optional is set. The
    // counter goes up for both, so a test can detect an extra call even if its content changes
    // nothing.
    void didReceiveTradeOrderChanged(const std::optional<QList<SpotOrderInfo>>& list,
                                     const std::optional<SpotOrderInfo>& order,
                                     std::optional<SpotBizType> bt) override
    {
        ++orderCalls;
        if (list)
            orders = *list;
        if (order)
            pushed.append({*order, bt});
    }
    void didReceiveTradeAssetChanged(const AvailableAsset& a) override { assets = a.amounts(); }
    void didReceiveTradeAssetChangeNotices(const SpotBalance& b) override { notices.append(b); }
    int orderCalls = 0;
    QList<SpotOrderInfo> orders;
    QList<std::pair<SpotOrderInfo, std::optional<SpotBizType>>> pushed;
    QHash<QString, QString> assets;
    QList<SpotBalance> notices;
};

class SpotTradeWsRepositoryTest : public TradeSocketTest
{
protected:
    SandboxSpotTrading& book() { return SandboxSpotTrading::of(sandbox()); }
    // Puts an open order straight into the signed-in user's book, without a request or a push. The
    // id is added to the time, so order 2 is newer than order 1.
    void restOrder(qint64 id)
    {
        SandboxSpotTrading::Order o;
        o.id = id;
        o.symbol = "btc_usdt", o.side = "BUY", o.type = "LIMIT", o.timeInForce = "GTC", o.state = "NEW";
        o.price = Decimal::fromString("100"), o.origQty = Decimal::fromString("1");
        o.time = o.updatedTime = 1700000000000 + id;
        book().account(kToken).open.append(o);
    }
};

TEST_F(SpotTradeWsRepositoryTest, StartsWhoseLoadsOverlapLeaveOneOrderSubscription)
{
    signIn();
    // Holds back the answers to two requests, so that both starts are still loading at the same
    // moment.
    sandbox().injectHttpFault("/v1/spot/order/open-order", SandboxHttpFault::held(2));
    Sink sink;
    SpotTradeWsRepository repo(&sink);
    repo.startOrderFollow();
    repo.startOrderFollow(); // a pull to refresh while the first list is on its way
    // Both requests must have arrived before the release, or the loads would run one after the
    // other and never overlap.
    ASSERT_TRUE(waitFor([&] { return sandbox().requests("/v1/spot/order/open-order").size() == 2; }));
    EXPECT_EQ(sandbox().releaseHeld("/v1/spot/order/open-order"), 2);
    ASSERT_TRUE(waitFor([&] { return sink.orderCalls == 2; }));
    auto& m = SpotPrivateWsManager::instance();
    // Both loads end by following the channel; the second replaces the first one's handle, so one
    // subscription remains and not two.
    EXPECT_EQ(m.count("order"), 1);

    repo.stopOrderFollow();
    // The local count falls at once, while the server learns of it through the socket, so its side
    // is waited for.
    EXPECT_EQ(m.count("order"), 0);
    ASSERT_TRUE(waitFor([&] { return !sandbox().subscriptions(Kind::SpotPrivate).contains("order"); }))
        << "the page left, but the server still pushes its orders";
}

TEST_F(SpotTradeWsRepositoryTest, OrdersAndBalancesThatMovedWhileTheSocketWasDownAreReadAgain)
{
    signIn();
    restOrder(1);
    restOrder(2);
    book().setBalance(kToken, "usdt", Decimal::fromString("500"));
    Sink sink;
    SpotTradeWsRepository repo(&sink);
    repo.startOrderFollow();
    repo.startAssetFollow();
    auto& m = SpotPrivateWsManager::instance();
    // Everything must be in place before the link is cut: the socket, both subscriptions and both
    // first loads. Otherwise a late first load could pass for the read after the reconnect.
    ASSERT_TRUE(waitFor([&] {
        const QStringList subs = sandbox().subscriptions(Kind::SpotPrivate);
        return connected(m) && subs.contains("order") && subs.contains("balance") && sink.orders.size() == 2 &&
               !sink.assets.isEmpty();
    }));
    // Accepts the coin's key in either case and uses the one found from here on.
    const QString coin = sink.assets.contains("USDT") ? QStringLiteral("USDT") : QStringLiteral("usdt");
    ASSERT_EQ(sink.assets.value(coin), QString("500"));

    // The link drops; meanwhile one order fills and the balance moves, pushed to nobody.
    sandbox().closeSockets(Kind::SpotPrivate);
    // The client must have noticed the drop before the data changes, so that nothing below can
    // reach it by push.
    ASSERT_TRUE(waitFor([&] { return !connected(m); }));
    // Removes order 1, the first one added, so order 2 is the one expected after the reconnect.
    book().account(kToken).open.removeFirst();
    book().setBalance(kToken, "usdt", Decimal::fromString("400"));
    // Counted after the drop and before the reconnect, so that exactly one further request of each
    // kind can be demanded.
    const auto ordersAsked = sandbox().requests("/v1/spot/order/open-order").size();
    const auto balancesAsked = sandbox().requests("/v1/spot/balance/balances").size();

    // Moves the time on by the reconnect interval, so the test does not have to sit it out.
    advance(web_socket::AppWebSocket::reconnectIntervalMs);
    ASSERT_TRUE(waitFor([&] { return sink.orders.size() == 1 && sink.assets.value(coin) == QLatin1String("400"); }))
        << "orders " << sink.orders.size() << ", balance " << sink.assets.value(coin).toStdString();
    EXPECT_EQ(sink.orders.first().orderId.value_or(QString()), QString("2"));
    EXPECT_EQ(sandbox().requests("/v1/spot/order/open-order").size(), ordersAsked + 1);
    EXPECT_EQ(sandbox().requests("/v1/spot/balance/balances").size(), balancesAsked + 1);
    // Read again, not followed again: each channel still has its one holder.
    EXPECT_EQ(m.count("order"), 1);
    EXPECT_EQ(m.count("balance"), 1);
}

TEST_F(SpotTradeWsRepositoryTest, PushesReachTheListenerOneByOneAndLeaveTheLoadedListAlone)
{
    signIn();
    restOrder(1);
    book().setBalance(kToken, "usdt", Decimal::fromString("500"));
    Sink sink;
    SpotTradeWsRepository repo(&sink);
    repo.startOrderFollow();
    repo.startAssetFollow();
    auto& m = SpotPrivateWsManager::instance();
    ASSERT_TRUE(waitFor([&] {
        const QStringList subs = sandbox().subscriptions(Kind::SpotPrivate);
        return connected(m) && subs.contains("order") && subs.contains("balance") && sink.orders.size() == 1 &&
               !sink.assets.isEmpty();
    }));
    // Taken once the loads are in, so that the calls made by pushes can be counted from here and
    // the loaded balances compared later.
    const int loads = sink.orderCalls;
    const QHash<QString, QString> loaded = sink.assets;

    // Reports order 1 as filled. The repository passes it on as a single change and does not take
    // the order out of the loaded list; that is left to the listener.
    sandbox().pushSpotPrivate(QStringLiteral("order"),
                              {{"s", "btc_usdt"}, {"i", "1"}, {"sd", "BUY"}, {"st", "FILLED"}, {"bt", "SPOT"}}, kToken);
    sandbox().pushSpotBalance("USDT", "450", "20", kToken);
    ASSERT_TRUE(waitFor([&] { return sink.pushed.size() == 1 && sink.notices.size() == 1; }));
    EXPECT_EQ(sink.orderCalls, loads + 1) << "one call per pushed order";
    EXPECT_EQ(sink.pushed.first().first.orderId.value_or(QString()), QString("1"));
    EXPECT_EQ(sink.pushed.first().first.state.value_or(QString()), QString("FILLED"));
    EXPECT_EQ(sink.pushed.first().second, SpotBizType::SPOT);
    EXPECT_EQ(sink.orders.size(), 1) << "a push hands no list";
    EXPECT_EQ(sink.notices.first().coin.value_or(QString()), QString("USDT"));
    // The available amount is the balance less the second figure: 450 - 20 = 430.
    EXPECT_EQ(sink.notices.first().available.toPlainString(true), QString("430"));
    EXPECT_EQ(sink.assets, loaded) << "a push is no reload of the balances";
}

} // namespace

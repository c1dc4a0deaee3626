/*
 * Runs the follower against the sandbox server and checks what it sends, what it caches and when
 * its listener is called. The cases drive it through a whole load, through its ticker part alone
 * or through the private channels, then compare the recorded requests, socket frames and rows.
 * Throttle windows live in a shared TagDebouncer, so they are cancelled where an earlier refresh
 * could swallow the next one. The last case turns to the trade socket repository and checks that
 * console output hides the access token.
 */
#include "features/trade/copy_trade/copy_trade_current_order_repository.h"

#include "common/log/console_capture_test.h"
#include "common/widgets/tag_debouncer.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/trade/spot/apis/spot_trade_ws_repository.h"
#include "sandbox/src/sandbox_server.h"

namespace {

using Kind = SandboxSocketKind;

struct Rows : CopyTradeCurrentOrderListener
{
    void didReceiveCurrentOrder(const QList<CopyTradeOrderWidgetModel>& r) override
    {
        ++calls;
        last = r;
    }
    int calls = 0;
    QList<CopyTradeOrderWidgetModel> last;
};

class CopyTradeFollowerTest : public TradeSocketTest
{
protected:
    void TearDown() override
    {
        // The debouncer is a singleton: a window left open here could swallow the first refresh of
        // the next test.
        TagDebouncer::instance().cancelAll();
        TradeSocketTest::TearDown();
    }
    QList<SandboxRecord> requestsOf(const QString& path) { return sandbox().requests(path); }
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

    // Built, it has taken nothing: a stop sends nothing (the frame count below shows no early leave).
    follower.stopCurrentOrderObserve();

    // Both follows are started directly, without a load, so the stop is tested for the channels
    // alone and the listener is expected to hear nothing.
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
    // Four channels, each subscribed once and left once, make 8 frames; anything sent by the first
    // stop would raise the count. The size is asserted here because first(4) needs at least four
    // entries.
    ASSERT_EQ(priv.size(), 8);
    for (const QString& f : priv.first(4))
        EXPECT_TRUE(f.contains(R"("method":"subscribe")")) << f.toStdString();
    for (const QString& f : priv.mid(4)) {
        EXPECT_TRUE(f.contains(R"("method":"unsubscribe")")) << f.toStdString();
        // The token was replaced before the stop, so this holds only if the key was kept from the
        // time of subscribing.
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
    // The ticker named none has a price but no symbol, so there is no key to cache it under and it
    // must be skipped.
    SpotTicker24h a, b, none;
    a.s = "btc_usdt", a.c = "65000.1";
    b.s = "eth_usdt", b.c = "3100";
    none.c = "1";
    tickers.didReceiveTickersData({a, b, none});
    a.c = "65001";
    // Only btc_usdt is sent again: its price is replaced while eth_usdt keeps 3100, so a push
    // merges into the cache and does not reset it.
    tickers.didReceiveTickersData({a});
    EXPECT_EQ(tickers.getTickerPrice("btc_usdt"), QString("65001"));
    EXPECT_EQ(tickers.getTickerPrice("eth_usdt"), QString("3100"));
    EXPECT_FALSE(tickers.getTickerPrice("sol_usdt").has_value());
    EXPECT_FALSE(tickers.getTickerPrice("").has_value());
}

TEST_F(CopyTradeFollowerTest, LoadsTheRightListThenFollowsThePricesOfItsSymbols)
{
    signIn(); // user 7
    struct Case
    {
        qint64 account;
        const char* path;
        const char* leaderAccountId;
    };
    // With user 7 signed in, account 7 reads its own list, while 42 is another account and goes to
    // the public page with its id in the query.
    for (const Case& c : {Case{7, "/v1/spot/order/copy-trade/order/leader-order-list", ""},
                          Case{42, "/v1/spot/order/public/copy-trade/order/leader-order-page", "42"}}) {
        // Drops the requests of the case before, so the counts of 1 below belong to this case.
        sandbox().clearReceived();
        Rows rows;
        CopyTradeCurrentOrderRepository follower(c.account, &rows);
        await(follower._getData());
        const auto asked = requestsOf(QString::fromLatin1(c.path));
        ASSERT_EQ(asked.size(), 1) << c.path;
        EXPECT_EQ(asked[0].query.queryItemValue("type"), "2");
        EXPECT_EQ(asked[0].query.queryItemValue("leaderAccountId"), QString::fromLatin1(c.leaderAccountId));
        EXPECT_FALSE(asked[0].query.hasQueryItem("symbol"));
        ASSERT_EQ(follower.rows().size(), 2);
        EXPECT_EQ(rows.calls, 1) << "the rows go to the page at once";
        // The channel is subscribed after the fetched tickers were pushed, so once it shows up the
        // ticker request and its refresh are done and need no wait of their own.
        ASSERT_TRUE(waitFor([&] { return sandbox().subscriptions(Kind::SpotPublic).contains("tickers"); }));
        const auto full = requestsOf("/v1/spot/market/public/ticker/24h");
        ASSERT_EQ(full.size(), 1);
        EXPECT_EQ(full[0].query.queryItemValue("symbols"), "btc_usdt,eth_usdt");
        EXPECT_EQ(follower.tickerRepository().symbols(), QStringList({"btc_usdt", "eth_usdt"}));
        // The full fetch refreshed the prices from the tickers.
        ASSERT_GE(rows.calls, 2);
        const auto btc = follower.tickerRepository().getTickerPrice("btc_usdt");
        ASSERT_TRUE(btc);
        EXPECT_EQ(rows.last[0].currentPrice, btc->toDouble());
        follower.stopCurrentOrderObserve();
        // Closes the throttle window; otherwise a fetch of the next case within 100 ms could bring
        // no refresh.
        TagDebouncer::instance().cancelAll();
        // Waits until the server has seen the leave, or the next case could take this subscription
        // for its own.
        ASSERT_TRUE(waitFor([&] { return !sandbox().subscriptions(Kind::SpotPublic).contains("tickers"); }));
    }
}

TEST_F(CopyTradeFollowerTest, AFailedLoadKeepsTheRowsAndAFollowerReadsItsOwnList)
{
    signIn();
    Rows rows;
    CopyTradeCurrentOrderRepository follower(7, &rows);
    await(follower._getData());
    ASSERT_EQ(follower.rows().size(), 2);
    // Stopping clears the watched symbols, so a late ticker answer does not disturb the call count
    // compared below.
    follower.stopCurrentOrderObserve();
    sandbox().injectHttpFault("/v1/spot/order/copy-trade/order/leader-order-list", SandboxHttpFault::withStatus(500));
    const int before = rows.calls;
    await(follower._getData());
    EXPECT_EQ(follower.rows().size(), 2);
    EXPECT_EQ(rows.calls, before) << "nothing new reaches the page";

    // An answer that is not a list gives no rows.
    sandbox().clearHttpFaults();
    sandbox().addRoute("GET", "/v1/spot/order/copy-trade/order/leader-order-list",
                       [](const SandboxRequest&) { return SandboxReply::okJson(nlohmann::ordered_json::object()); });
    // The object reads as an absent list, which _getData takes as empty: 2 rows become 0 and the
    // listener receives the empty list.
    await(follower._getData());
    EXPECT_TRUE(follower.rows().isEmpty());
    EXPECT_TRUE(rows.last.isEmpty());

    // A copy-trade order event on the private channel reloads.
    const auto asked = requestsOf("/v1/spot/order/copy-trade/order/leader-order-list").size();
    follower.userRepository().didReceiveCopyTradeOrderChange();
    EXPECT_TRUE(waitFor([&] { return requestsOf("/v1/spot/order/copy-trade/order/leader-order-list").size() == asked + 1; }));
}

TEST_F(CopyTradeFollowerTest, PricePushesOfWatchedSymbolsRefreshAtMostOncePerWindow)
{
    Rows rows;
    CopyTradeCurrentOrderRepository follower(0, &rows);
    auto& tickers = follower.tickerRepository();
    // Watches one symbol without loading orders. The follower has no rows, yet a refresh still
    // calls the listener, so the calls count the refreshes.
    await(tickers.listen({"btc_usdt"}));
    const int start = rows.calls;
    SpotTicker24h btc, other;
    btc.s = "btc_usdt", btc.c = "65000";
    other.s = "doge_usdt", other.c = "0.1";
    tickers.didReceiveTickersData({other});
    EXPECT_EQ(rows.calls, start) << "no watched symbol: no refresh";
    EXPECT_EQ(tickers.getTickerPrice("doge_usdt"), QString("0.1")) << "but the cache takes it";
    // The push of the initial fetch may have opened a window; cancelling it makes the next push
    // the first of a new one.
    TagDebouncer::instance().cancelAll();
    tickers.didReceiveTickersData({btc});
    tickers.didReceiveTickersData({btc});
    EXPECT_EQ(rows.calls, start + 1) << "the second push falls in the window";
    // Equals kPriceWindowMs, so the next push opens a new window. A longer constant would need a
    // longer step here.
    advance(100);
    tickers.didReceiveTickersData({btc});
    EXPECT_EQ(rows.calls, start + 2);
    follower.didReceiveMarkIndexPriceData(false);
    EXPECT_EQ(rows.calls, start + 2) << "an index price refreshes nothing";
}

TEST_F(CopyTradeFollowerTest, FramesCarryingTheAccessTokenAreNeverLoggedWithIt)
{
    signIn();
    ConsoleCapture console;
    // Declared before repo, so it is destroyed after the object that was given its address.
    struct Sink : TradeChangedListener
    {
        void didReceiveTradeOrderChanged(const std::optional<QList<SpotOrderInfo>>&, const std::optional<SpotOrderInfo>&,
                                         std::optional<SpotBizType>) override
        {
            ++orders;
        }
        void didReceiveTradeAssetChanged(const AvailableAsset& a) override { assets = a.amounts(); }
        void didReceiveTradeAssetChangeNotices(const SpotBalance& b) override
        {
            if (b.coin)
                assets.insert(*b.coin, b.available.toPlainString(true));
        }
        int orders = 0;
        QHash<QString, QString> assets;
    } sink;
    SpotTradeWsRepository repo(&sink);
    repo.startOrderFollow();
    repo.startAssetFollow();
    ASSERT_TRUE(waitFor([&] {
        const QStringList subs = sandbox().subscriptions(Kind::SpotPrivate);
        return subs.contains("order") && subs.contains("balance");
    }));
    // A pushed frame that names the key, as the private channel's frames do.
    sandbox().sendText(Kind::SpotPrivate, R"({"event":"order","listenKey":"tok-access-123","data":{}})");
    sandbox().pushSpotBalance("USDT", "100", "0", "tok-access-123");
    ASSERT_TRUE(waitFor([&] { return sink.assets.contains("USDT"); }));
    repo.stopOrderFollow();
    ASSERT_TRUE(waitFor([&] { return !sandbox().subscriptions(Kind::SpotPrivate).contains("order"); }));
    const QStringList sent = frames(Kind::SpotPrivate);
    // Gives the next check its meaning: if no sent frame held the token, its absence from the
    // console would prove nothing. The listenKey check after it rules out a silent log in the same
    // way.
    ASSERT_FALSE(sent.filter("tok-access-123").isEmpty()) << "the frames did carry the key";
    EXPECT_FALSE(console.all().contains("tok-access-123")) << console.all().toStdString();
    EXPECT_TRUE(console.all().contains("listenKey")) << "the frames were logged, the key hidden";
}

} // namespace

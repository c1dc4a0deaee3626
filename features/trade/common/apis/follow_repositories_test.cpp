/*
 * Drives the depth, candle, ticker, trade and private-user follows against the sandbox server and
 * checks both ends of each. On one side stand the frames, requests and subscriptions the sandbox
 * has noted, on the other the deliveries that small recording delegates have collected. Answers
 * and pushes arrive asynchronously, so a test waits for a condition before it compares anything.
 * Where the sandbox would not send a frame by itself, the test hands a packet straight to the
 * socket manager, which calls the listeners before it returns.
 */
#include "features/trade/common/apis/depth_repository.h"
#include "features/trade/common/apis/kline_repository.h"
#include "features/trade/common/apis/user_repositories.h"
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/trade/futures/apis/futures_ticker_repository.h"
#include "features/trade/futures/apis/futures_trade_repository.h"
#include "features/trade/futures/apis/futures_user_repository.h"
#include "platform/decimal/decimal.h"
#include "sandbox/src/market/sandbox_market.h"

#include <QJsonDocument>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

using web_socket::SpotPrivateWsManager;
using web_socket::SpotPublicWsManager;
using Kind = SandboxSocketKind;

namespace {

// Counts the deliveries, so a test can wait for the first one without knowing what the book will
// hold.
struct BookRecorder : DepthListener
{
    int results = 0;
    QList<DepthItem> lastBids;
    void didReceiveDepthData(const QList<DepthItem>&, const QList<DepthItem>& bids, const QString&) override
    {
        ++results;
        lastBids = bids;
    }
};

class FollowTest : public TradeSocketTest
{
protected:
    DepthRepository::Options syncOptions()
    {
        // Every other option keeps its default; the depth tests change only this one.
        DepthRepository::Options o;
        o.synchronous = true;
        return o;
    }
    SandboxMarket& market() { return SandboxMarket::of(sandbox()); }
};

TEST_F(FollowTest, DepthFollowKeepsTheSandboxBookThroughUpdatesAndGaps)
{
    BookRecorder rec;
    SpotDepthRepository repo(&rec, syncOptions());
    repo.startDepthFollow(1000, QStringLiteral("btc_usdt"));
    ASSERT_TRUE(waitFor([&] { return rec.results > 0; }));
    ASSERT_TRUE(waitFor([&] { return sandbox().subscriptions(Kind::SpotPublic).contains(QStringLiteral("depth_update@btc_usdt")); }));
    EXPECT_EQ(frames(Kind::SpotPublic).first(),
              QStringLiteral(R"({"method":"subscribe","params":["depth_update@btc_usdt"]})"));

    // True once the repository holds a book and has applied the very update the sandbox market
    // issued last, so the two books can be compared without an update still under way.
    auto inStep = [&] { return repo.producer().book() && repo.producer().lastUpdateId() == market().lastUpdateId(QStringLiteral("btc_usdt")); };
    for (int i = 0; i < 3; ++i)
        sandbox().tick();
    ASSERT_TRUE(waitFor(inStep));
    const auto& book = *repo.producer().book();
    const auto rest = market().spotDepth(QStringLiteral("btc_usdt"), 1);
    // The best bid is read from the end of the bids and the best ask from the start of the asks,
    // because both sides are kept in ascending price order. The REST depth puts the best level
    // first on either side.
    EXPECT_EQ(book.bids.rbegin()->first, *Decimal::parse(rest["bids"][0][0].get<std::string>()));
    EXPECT_EQ(book.asks.begin()->first, *Decimal::parse(rest["asks"][0][0].get<std::string>()));
    // Still one load after three ticks: the updates were applied to the first snapshot and none of
    // them forced a reload.
    EXPECT_EQ(repo.snapshotLoads(), 1);

    // The gap shows only when the next update arrives, hence the tick after it. The repository
    // then has to load a second snapshot, which takes the count from 1 to 2.
    market().injectDepthGap(QStringLiteral("btc_usdt"));
    sandbox().tick();
    ASSERT_TRUE(waitFor([&] { return repo.snapshotLoads() == 2; }));
    sandbox().tick();
    ASSERT_TRUE(waitFor(inStep)) << "the reloaded snapshot and the following updates rebuild the book";
}

TEST_F(FollowTest, SwitchingSymbolsUnsubscribesTheOldOneFirstAndEmptiesTheBook)
{
    // The frames are compared by position further down, so the socket is up before the first
    // follow asks for its channel.
    ASSERT_TRUE(waitFor([&] { return connected(SpotPublicWsManager::instance()); }));
    BookRecorder rec;
    SpotDepthRepository repo(&rec, syncOptions());
    repo.startDepthFollow(1000, QStringLiteral("btc_usdt"));
    ASSERT_TRUE(waitFor([&] { return repo.producer().book().has_value(); }));
    repo.startDepthFollow(1000, QStringLiteral("eth_usdt"));
    // Checked without a wait: the old book has to be gone by the time the second start returns, or
    // the screen could show one pair's prices under another's name.
    EXPECT_FALSE(repo.producer().book().has_value());
    ASSERT_TRUE(waitFrames(Kind::SpotPublic, 3));
    // Frame 0 is the first subscribe. The two after it must be the unsubscribe of the old pair and
    // then the subscribe of the new one, in that order.
    EXPECT_EQ(frames(Kind::SpotPublic).mid(1, 2),
              (QStringList{QStringLiteral(R"({"method":"unsubscribe","params":["depth_update@btc_usdt"]})"),
                           QStringLiteral(R"({"method":"subscribe","params":["depth_update@eth_usdt"]})")}));
    // A stop that names a symbol other than the followed one leaves the follow running.
    repo.stopDepthFollow(QStringLiteral("other"));
    EXPECT_TRUE(repo.symbol().has_value());
    repo.stopDepthFollow(QStringLiteral(""));
    EXPECT_FALSE(repo.symbol().has_value());
}

// Notes each delivery as symbol/interval/count, so 500 candles of eth_usdt at 1m become
// "eth_usdt/1m/500", and a whole sequence of deliveries can be compared as one list of strings.
struct Candles : KlineDelegate
{
    QStringList seen;
    int failures = 0;
    std::function<void()> onSnapshot;
    void didReceiveKlineDatas(const QList<KLineEntityData>& c, const QString& interval, const QString& symbol) override
    {
        seen << symbol + u'/' + interval + u'/' + QString::number(c.size());
        // The hook is emptied before it is called, so it runs for the first delivery only, even if
        // the hook itself were to cause another one.
        if (onSnapshot)
            std::exchange(onSnapshot, {})();
        // Open times must rise strictly, so a duplicate fails as well as a wrong order. Lists of
        // no or one candle pass.
        for (int i = 1; i < c.size(); ++i)
            EXPECT_LT(c[i - 1].time, c[i].time);
    }
    void loadKlineDatasFailure() override { ++failures; }
};

TEST_F(FollowTest, ALaterStartSupersedesAnEarlierOneStillLoading)
{
    Candles rec;
    SpotKlineRepository repo(&rec);
    repo.startKlineFollow(QStringLiteral("1m"), QStringLiteral("btc_usdt"));
    repo.startKlineFollow(QStringLiteral("1m"), QStringLiteral("eth_usdt"));
    const QString candles = QStringLiteral("/v1/spot/market/public/kline");
    // Waits for both answers, not just the one that is shown: only then has the superseded
    // btc_usdt snapshot had its chance to appear wrongly.
    ASSERT_TRUE(waitFor([&] { return !rec.seen.isEmpty() && sandbox().answered(candles) >= 2; }));
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(rec.seen, QStringList{QStringLiteral("eth_usdt/1m/500")});
    // The single frame shows that the superseded start never reached its subscribe step.
    ASSERT_TRUE(waitFrames(Kind::SpotPublic, 1));
    EXPECT_EQ(frames(Kind::SpotPublic), QStringList{QStringLiteral(R"({"method":"subscribe","params":["kline@eth_usdt,1m"]})")});

    // Every candle channel reaches every listener: another symbol's or interval's candles go on to
    // the screen under their own name, each in a list of its own, and never into the followed one.
    auto& m = SpotPublicWsManager::instance();
    m.distributePacket(QJsonDocument::fromJson(R"({"event":"kline@eth_usdt,5m","data":{"t":1,"o":"1"}})").object());
    m.distributePacket(QJsonDocument::fromJson(R"({"event":"kline@btc_usdt,1m","data":{"t":1,"o":"1"}})").object());
    m.distributePacket(QJsonDocument::fromJson(R"({"event":"kline@btc_usdt,1m","data":{"t":2,"o":"1"}})").object());
    // The counts show separate caches. The 5m candle does not join the 500 of 1m, and btc_usdt
    // starts at 1 because its superseded snapshot was dropped before it was merged; its second
    // candle, with another open time, makes 2.
    EXPECT_EQ(rec.seen.mid(1), (QStringList{QStringLiteral("eth_usdt/5m/1"), QStringLiteral("btc_usdt/1m/1"),
                                            QStringLiteral("btc_usdt/1m/2")}));
    // A live candle with a new open time joins the sorted list.
    m.distributePacket(QJsonDocument::fromJson(R"({"event":"kline@eth_usdt,1m","data":{"t":9999999999999,"o":"1"}})").object());
    // 500 from the snapshot and one with an unknown open time make 501; a known open time would
    // have replaced its candle and left 500.
    EXPECT_EQ(rec.seen.last(), QStringLiteral("eth_usdt/1m/501"));
}

// A page that hides as the candles arrive stops the follow from inside the snapshot's delivery.
TEST_F(FollowTest, AFollowStoppedAsItsSnapshotArrivesSubscribesNothing)
{
    Candles rec;
    SpotKlineRepository repo(&rec);
    // At this moment the repository has no symbol set yet, so the stop has nothing to unsubscribe.
    // It can only mark the running start as outdated, which that start checks once the delegate
    // returns.
    rec.onSnapshot = [&] { repo.stopKlineFollow(); };
    repo.startKlineFollow(QStringLiteral("1m"), QStringLiteral("btc_usdt"));
    ASSERT_TRUE(waitFor([&] { return !rec.seen.isEmpty(); }));
    EXPECT_FALSE(repo.symbol().has_value()) << "the stopped follow went on to subscribe its candles";
}

TEST_F(FollowTest, AFailedCandleSnapshotIsReportedAndNothingIsSubscribed)
{
    sandbox().injectHttpFault(QStringLiteral("/v1/spot/market/public/kline"), SandboxHttpFault::withStatus(500));
    Candles rec;
    SpotKlineRepository repo(&rec);
    repo.startKlineFollow(QStringLiteral("1m"), QStringLiteral("btc_usdt"));
    ASSERT_TRUE(waitFor([&] { return rec.failures == 1; }, 15000));
    // The symbol is set just before the subscribe, so its absence means that the channel was never
    // asked for.
    EXPECT_FALSE(repo.symbol().has_value());
}

// Candles that close while the socket is down are never pushed: after the reconnect the chart has
// them again, each open time once.
TEST_F(FollowTest, CandlesThatClosedWhileTheSocketWasDownAreThereAfterTheReconnect)
{
    qint64 now = 1700000000000 + 30000; // half-way through a minute
    // The lambda reads the local by reference, so adding to it later moves the sandbox's clock
    // without another call.
    sandbox().setNow([&] { return now; });
    // Takes the clock function away again on every way out, including a failed ASSERT, which
    // returns early. It is declared after the local the function refers to and so is destroyed
    // before it.
    struct RealTime
    {
        SandboxServer& s;
        ~RealTime() { s.setNow({}); }
    } restore{sandbox()};
    struct Last : KlineDelegate
    {
        QList<KLineEntityData> candles;
        int deliveries = 0;
        void didReceiveKlineDatas(const QList<KLineEntityData>& c, const QString&, const QString&) override
        {
            candles = c;
            ++deliveries;
        }
        void loadKlineDatasFailure() override {}
        bool has(qint64 t) const
        {
            return std::any_of(candles.begin(), candles.end(), [t](const KLineEntityData& c) { return c.time == t; });
        }
    } rec;
    SpotKlineRepository repo(&rec);
    repo.startKlineFollow(QStringLiteral("1m"), QStringLiteral("btc_usdt"));
    auto& m = SpotPublicWsManager::instance();
    ASSERT_TRUE(waitFor([&] {
        return connected(m) && sandbox().subscriptions(Kind::SpotPublic).contains(QStringLiteral("kline@btc_usdt,1m"));
    }));
    // Integer division rounds down to the minute: 1700000030000 / 60000 gives 28333333, so the
    // open time is 1699999980000.
    const qint64 minute = 60000, open = (now / minute) * minute;
    // The snapshot ends with the candle that is still open, which is the one the reload has to
    // replace later on.
    ASSERT_EQ(rec.candles.last().time, open);
    const qsizetype before = rec.candles.size();

    sandbox().closeSockets(Kind::SpotPublic);
    ASSERT_TRUE(waitFor([&] { return !connected(m); }));
    now += 3 * minute; // three candles close while nothing is pushed
    // Taken before the reconnect, so that the wait below asks for a new delivery and not just for
    // the list already held.
    const int delivered = rec.deliveries;
    advance(web_socket::AppWebSocket::reconnectIntervalMs);
    ASSERT_TRUE(waitFor([&] { return rec.deliveries > delivered && rec.has(open + 3 * minute); }))
        << "the last candle shown opened at " << rec.candles.last().time;
    // Four open times are checked: the candle that was open when the socket dropped and the three
    // after it, up to 1700000160000.
    for (qint64 t = open; t <= open + 3 * minute; t += minute)
        EXPECT_TRUE(rec.has(t)) << t;
    for (qsizetype i = 1; i < rec.candles.size(); ++i)
        ASSERT_LT(rec.candles[i - 1].time, rec.candles[i].time) << "a candle is shown twice";
    // Three more and not four: the reloaded copy of the candle that was open replaces the earlier
    // one, as both have the same open time.
    EXPECT_EQ(rec.candles.size(), before + 3);
    // The reload fetches candles only; it must not take the channel a second time, or one unfollow
    // would no longer release it.
    EXPECT_EQ(m.count(QStringLiteral("kline@btc_usdt,1m")), 1);
}

struct Tickers : TickerListener
{
    QList<TickerModel> seen;
    int marks = 0;
    void didReceiveTickerData(const TickerModel& t) override { seen << t; }
    void didReceiveMarkIndexPriceData(const FuturesMarkIndexPrice&) override { ++marks; }
};

TEST_F(FollowTest, FuturesTickerFollowTakesThreeChannels)
{
    Tickers rec;
    FuturesTickerRepository repo(&rec, KlineMarketType::uType);
    repo.startTickerFollow(QStringLiteral("btc_usdt"));
    ASSERT_TRUE(waitFor([&] { return repo.symbol().has_value(); }));
    // The symbol is set only after the first values have been handed over, so these counts need no
    // wait of their own.
    EXPECT_EQ(rec.seen.size(), 1);
    EXPECT_EQ(rec.marks, 2);
    ASSERT_TRUE(waitFrames(Kind::FuturesPublic, 3));
    EXPECT_EQ(sandbox().subscriptions(Kind::FuturesPublic),
              (QStringList{QStringLiteral("ticker@btc_usdt"), QStringLiteral("index_price@btc_usdt"),
                           QStringLiteral("mark_price@btc_usdt")}));
    // A model without a change rate shows "0". Otherwise the rate is a fraction shown as a
    // percentage with two decimals: 0.01234 is 1.234 percent and reads "1.23".
    TickerModel none;
    EXPECT_EQ(none.getCrValue(), QStringLiteral("0"));
    none.changeRate = QStringLiteral("0.01234");
    EXPECT_EQ(none.getCrValue(), QStringLiteral("1.23"));
}

// Both lists grow by one entry per delivery, so the same index in each describes the same batch.
struct Trades : TradeDelegate
{
    QList<std::pair<QList<TradeModel>, bool>> batches;
    QStringList symbols;
    void didReceiveTradeRecentDatas(const QList<TradeModel>& trades, bool isSnapshot, const QString& symbol) override
    {
        batches.append({trades, isSnapshot});
        symbols << symbol;
    }
};

TEST_F(FollowTest, FuturesTradeFollowStartsFromThirtyRestTradesThenTheChannel)
{
    Trades rec;
    trade_follow::FuturesTradeRepository repo(&rec, KlineMarketType::uType);
    repo.startTradeFollow(QStringLiteral("btc_usdt"));
    ASSERT_TRUE(waitFor([&] { return repo.symbol().has_value(); }));
    const auto asked = sandbox().requests(QStringLiteral("/v1/future-u/market/public/q/deal"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().query.queryItemValue(QStringLiteral("symbol")), QStringLiteral("btc_usdt"));
    EXPECT_EQ(asked.first().query.queryItemValue(QStringLiteral("num")), QStringLiteral("30"));
    ASSERT_EQ(rec.batches.size(), 1);
    // The flag tells the REST snapshot from live trades; the pushed trade further down must arrive
    // with false.
    EXPECT_TRUE(rec.batches.first().second);
    const QList<TradeModel>& first = rec.batches.first().first;
    ASSERT_EQ(first.size(), 30);
    EXPECT_EQ(first.first().symbol, QStringLiteral("btc_usdt"));
    EXPECT_FALSE(first.first().amount.isEmpty()) << "the futures amount is read from \"a\"";
    EXPECT_TRUE(Decimal::parse(first.first().price).has_value());
    ASSERT_TRUE(waitFrames(Kind::FuturesPublic, 1));
    EXPECT_EQ(sandbox().subscriptions(Kind::FuturesPublic), QStringList{QStringLiteral("trade@btc_usdt")});

    // Another symbol's trade reaches the screen too, named by its own symbol.
    web_socket::wsManager(KlineMarketType::uType)
        .distributePacket(QJsonDocument::fromJson(R"({"event":"trade@eth_usdt","data":{"p":"1"}})").object());
    ASSERT_EQ(rec.batches.size(), 2);
    EXPECT_FALSE(rec.batches.last().second);
    EXPECT_EQ(rec.symbols, (QStringList{QStringLiteral("btc_usdt"), QStringLiteral("eth_usdt")}));
}

struct Orders : SpotUserDelegate
{
    int orders = 0;
    void didReceiveOrderChange(const SpotOrderInfo&) override { ++orders; }
};

TEST_F(FollowTest, PrivateChannelsLeaveWithTheirOwnKeyAndAreForgottenAtSignOut)
{
    UserService* user = signIn();
    Orders rec;
    SpotUserRepository repo(&rec);
    repo.startUserFollow();
    // The follow takes four private channels with one frame each, which is why the totals below go
    // 4, 8 and 12.
    ASSERT_TRUE(waitFrames(Kind::SpotPrivate, 4));
    EXPECT_EQ(frames(Kind::SpotPrivate).first(),
              QStringLiteral(R"({"method":"subscribe","params":["balance"],"listenKey":"tok-access-123"})"));

    // The token is refreshed: leaving still uses the key the channels were taken with.
    user->setAuthToken(AuthorizeToken::fromJson({{"accessToken", "tok-new"}, {"refreshToken", "r2"}}));
    repo.stopUserFollow();
    ASSERT_TRUE(waitFrames(Kind::SpotPrivate, 8));
    // Skips the four subscribes; what remains are the unsubscribes sent after the refresh.
    for (const QString& f : frames(Kind::SpotPrivate).mid(4))
        EXPECT_TRUE(f.contains(QStringLiteral("tok-access-123"))) << f.toStdString();

    repo.startUserFollow();
    ASSERT_TRUE(waitFrames(Kind::SpotPrivate, 12));
    // The order has to arrive through the second follow, which proves that stopping and starting
    // again leaves the listener registered.
    sandbox().push(Kind::SpotPrivate, QStringLiteral("order"), nlohmann::ordered_json{{"s", "btc_usdt"}, {"i", "1"}});
    ASSERT_TRUE(waitFor([&] { return rec.orders == 1; }));

    const int opened = sandbox().connections(Kind::SpotPrivate).size();
    QCoro::waitFor(user->resetUser());
    // Signing out has to clear the channels and the listener by itself, as the repository has not
    // been told to stop yet.
    ASSERT_TRUE(waitFor([&] { return SpotPrivateWsManager::instance().registry().isEmpty(); }));
    EXPECT_FALSE(SpotPrivateWsManager::instance().hasListener(&repo));
    ASSERT_TRUE(waitFor([&] {
        return sandbox().connections(Kind::SpotPrivate).size() == opened &&
               connected(SpotPrivateWsManager::instance());
    }));
    // Counted once the manager is connected again, so any frame beyond this number comes from the
    // late stop or from a replay.
    const int before = frames(Kind::SpotPrivate).size();
    repo.stopUserFollow();
    // A frame that must not come cannot be waited for, so the test first gets past a marker and
    // only then counts.
    ASSERT_TRUE(waitPastMarker(SpotPrivateWsManager::instance(), Kind::SpotPrivate));
    EXPECT_EQ(frames(Kind::SpotPrivate).size(), before) << "nothing is replayed or sent with the old token";
}

TEST_F(FollowTest, AFuturesKeyThatComesAfterTheFollowStoppedSubscribesNothing)
{
    signIn();
    FuturesUserDelegate nobody;
    FuturesUserRepository repo(KlineMarketType::uType, &nobody);
    const QString key = QStringLiteral("/v1/future-u/user/user/listen-key");
    // Holds back the answer to one key request, which leaves the start suspended until the test
    // releases it.
    sandbox().injectHttpFault(key, SandboxHttpFault::held(1));
    QCoro::Task<> late = repo.startUserFollow();
    // The request must have reached the sandbox before the stop; otherwise the test would stop a
    // follow that is not yet waiting for its key.
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(key).size() == 1; }));
    // A sign-out stops the follow while the key is on its way.
    repo.stopUserFollow();

    EXPECT_EQ(sandbox().releaseHeld(key), 1);
    // Runs the suspended start to its end, so the checks below see whatever it did with the late
    // key.
    await(std::move(late));
    EXPECT_FALSE(repo.isFollowing()) << "the key belongs to the follow that was stopped";
    EXPECT_FALSE(web_socket::wsManager(KlineMarketType::uType, true).hasListener(&repo));
}

} // namespace

/*
 * Checks a FuturesHomeWSRepository from both ends: the subscribe and unsubscribe frames its calls
 * cause on the public futures socket, and the events that reach the page behind it. The fixture
 * hands out recorded frames through a cursor, so a test has to consume them in the order they were
 * sent. Follow counts are read from the shared manager that wsManager returns. Events go in either
 * straight through parseData or as text sent from the sandbox socket.
 */
#include "features/trade/common/web_socket/trade_socket_fixture_test.h"
#include "features/trade/futures/apis/futures_home_ws_repository.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {
using web_socket::wsManager;

// Every override calls boom() before it touches its counter, so a page with throwing set keeps all
// its counts at zero.
struct CountingPage : FuturesHomeWSPage
{
    bool throwing = false;
    // ticker counts single-contract events and tickers counts whole lists.
    int tickers = 0, marks = 0, indexes = 0, rates = 0, trades = 0, ticker = 0;
    QString lastMarkKind;
    void boom()
    {
        if (throwing)
            throw std::runtime_error("screen failed");
    }
    void didReceiveFuturesTickerData(const FuturesTickertModel&, const QString&) override { boom(); ++ticker; }
    void didReceiveFuturesTickersData(const QList<FuturesTickertModel>&) override { boom(); ++tickers; }
    void didReceiveFuturesMarkPriceData(const FuturesPriceModel& m, const QString&) override
    {
        boom();
        ++marks;
        lastMarkKind = m.priceType == CoinSelectedPrice::MARK ? QStringLiteral("MARK") : QStringLiteral("other");
    }
    void didReceiveFuturesIndexPriceData(const FuturesPriceModel&, const QString&) override { boom(); ++indexes; }
    void didReceiveFuturesFundRateData(const FuturesFundRate&, const QString&) override { boom(); ++rates; }
    void didReceiveFuturesTradeData(const FuturesTrade&) override { boom(); ++trades; }
};

class FuturesHomeWsTest : public TradeSocketTest
{
protected:
    // The next `expected` frames; a frame sent beyond them heads the next call's answer.
    QStringList nextFrames(int expected)
    {
        // Waits for a running total: with 1 frame already handed out and 3 expected, it waits for
        // 4. If the wait ends early, mid() returns a shorter list and the caller's comparison
        // fails.
        waitFor([&] { return frames(SandboxSocketKind::FuturesPublic).size() >= _seen + expected; });
        const QStringList out = frames(SandboxSocketKind::FuturesPublic).mid(_seen, expected);
        _seen += expected;
        return out;
    }
    static QString frame(const char* method, QStringList params)
    {
        // QJsonObject sorts its keys, but the array keeps the given topic order, so that order is
        // part of what the tests compare.
        QJsonArray a;
        for (const QString& p : params)
            a.append(p);
        return QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("method"), QString::fromLatin1(method)}, {QStringLiteral("params"), a}})
                .toJson(QJsonDocument::Compact));
    }
    // Compares frames as JSON values (the wire keeps method before params).
    static QStringList normalised(const QStringList& texts)
    {
        QStringList out;
        for (const QString& t : texts)
            out << QString::fromUtf8(QJsonDocument::fromJson(t.toUtf8()).toJson(QJsonDocument::Compact));
        return out;
    }
    // Frames already handed out by nextFrames. It starts at 0 in each test, because gtest builds a
    // new fixture for every one.
    int _seen = 0;
};

// One repository goes through a whole screen visit. The steps depend on each other, since the
// frames expected at one step follow from what the earlier steps left followed.
TEST_F(FuturesHomeWsTest, SymbolAndPositionFollowsSendThePartFramesAndKeepOneCountPerKey)
{
    auto& m = wsManager(KlineMarketType::uType);
    ASSERT_TRUE(waitFor([&] { return connected(m); }));
    CountingPage page;
    FuturesHomeWSRepository repo(KlineMarketType::uType, &page);
    const auto five = [](const QString& s) {
        return QStringList{"trade@" + s, "fund_rate@" + s, "ticker@" + s, "mark_price@" + s, "index_price@" + s};
    };

    repo.startSymbolFollow(QStringLiteral("a"));
    EXPECT_EQ(normalised(nextFrames(1)), QStringList{frame("subscribe", five("a"))});

    // The second a is dropped and first-seen order is kept. The first argument is the contract
    // left out of the position topics; x is not in the list, so a and b are both sent.
    repo.startAllPositionFollow(QStringLiteral("x"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")});
    EXPECT_EQ(normalised(nextFrames(3)), (QStringList{frame("subscribe", {"tickers"}), frame("subscribe", {"ticker@a", "ticker@b"}),
                                                  frame("subscribe", {"mark_price@a", "mark_price@b"})}));
    EXPECT_EQ(*repo.positionSymbols(), (QStringList{"a", "b"}));

    // Leaving a, which is still a position: its ticker and mark price stay.
    repo.startSymbolFollow(QStringLiteral("c"));
    EXPECT_EQ(normalised(nextFrames(2)), (QStringList{frame("unsubscribe", {"trade@a", "fund_rate@a", "index_price@a"}),
                                                  frame("subscribe", five("c"))}));

    // A new position list replaces the follow: still one count, and a leaves.
    repo.startAllPositionFollow(QStringLiteral("c"), {QStringLiteral("b")});
    // These keys carry no symbol. A count of two would mean the second start had been added to the
    // first.
    EXPECT_EQ(m.count(QStringLiteral("positions_ticker")), 1);
    EXPECT_EQ(m.count(QStringLiteral("positions_mark_price")), 1);
    EXPECT_EQ(m.count(QStringLiteral("tickers")), 1);
    // The new topics go out before the old ones are dropped, and b is not unsubscribed in between.
    EXPECT_EQ(normalised(nextFrames(5)), (QStringList{frame("subscribe", {"tickers"}), frame("subscribe", {"ticker@b"}),
                                                  frame("subscribe", {"mark_price@b"}), frame("unsubscribe", {"ticker@a"}),
                                                  frame("unsubscribe", {"mark_price@a"})}));

    // Leaving the screen unsubscribes every position topic, then the selected contract.
    repo.stopAllPositionFollow({QStringLiteral("b")});
    repo.stopSymbolFollow(QStringLiteral("c"));
    EXPECT_EQ(normalised(nextFrames(4)), (QStringList{frame("unsubscribe", {"tickers"}), frame("unsubscribe", {"ticker@b"}),
                                                  frame("unsubscribe", {"mark_price@b"}), frame("unsubscribe", five("c"))}));
    // After the stop there is no position list at all, which differs from an empty one.
    EXPECT_FALSE(repo.positionSymbols().has_value());
    EXPECT_TRUE(m.registry().isEmpty());
}

TEST_F(FuturesHomeWsTest, OnlyTheSelectedContractMayFollowWithEmptyPositionFrames)
{
    auto& m = wsManager(KlineMarketType::uType);
    ASSERT_TRUE(waitFor([&] { return connected(m); }));
    CountingPage page;
    FuturesHomeWSRepository repo(KlineMarketType::uType, &page);
    repo.startSymbolFollow(QStringLiteral("a"));
    nextFrames(1);
    repo.startAllPositionFollow(QStringLiteral("a"), {QStringLiteral("a")});
    // The selected contract is filtered out of its own position topics, and the two frames still
    // go out with empty params.
    EXPECT_EQ(normalised(nextFrames(3)), (QStringList{frame("subscribe", {"tickers"}), frame("subscribe", {}),
                                                  frame("subscribe", {})}));
    // Following the same symbol again unsubscribes and subscribes it once more.
    repo.startSymbolFollow(QStringLiteral("a"));
    EXPECT_EQ(nextFrames(2).size(), 2);
    EXPECT_EQ(m.count(QStringLiteral("a")), 1);
}

TEST_F(FuturesHomeWsTest, AFailingDeliveryIsDroppedAndTheOtherListenersStillGetTheirs)
{
    auto& m = wsManager(KlineMarketType::uType);
    // The pages are declared before the repositories that point to them, so they are destroyed
    // after them.
    CountingPage first, second;
    first.throwing = true;
    FuturesHomeWSRepository a(KlineMarketType::uType, &first);
    FuturesHomeWSRepository b(KlineMarketType::uType, &second);
    // Wraps an object payload as an event. A list needs its own call below, because object() of an
    // array document is empty.
    auto event = [&](const char* name, const char* data) {
        m.parseData(QJsonObject{{QStringLiteral("event"), QString::fromLatin1(name)},
                                {QStringLiteral("data"), QJsonDocument::fromJson(data).object()}});
    };
    event("mark_price@btc_usdt", R"({"s":"btc_usdt","p":"1","t":1})");
    event("index_price@btc_usdt", R"({"s":"btc_usdt","p":"1","t":1})");
    event("ticker@btc_usdt", R"({"s":"btc_usdt","c":"1"})");
    event("fund_rate@btc_usdt", R"({"s":"btc_usdt","r":"0.0001"})");
    event("trade@btc_usdt", R"({"s":"btc_usdt","p":"1","a":"2"})");
    EXPECT_EQ(second.marks, 1);
    EXPECT_EQ(second.lastMarkKind, QStringLiteral("MARK"));
    EXPECT_EQ(second.indexes, 1);
    EXPECT_EQ(second.ticker, 1);
    EXPECT_EQ(second.rates, 1);
    EXPECT_EQ(second.trades, 1);
    // A tickers list goes the same way.
    m.parseData(QJsonObject{{QStringLiteral("event"), QStringLiteral("tickers")},
                            {QStringLiteral("data"), QJsonArray{QJsonObject{{QStringLiteral("s"), QStringLiteral("btc_usdt")}}}}});
    EXPECT_EQ(second.tickers, 1);
}

TEST_F(FuturesHomeWsTest, AMalformedFrameIsDroppedAndTheNextOneStillArrives)
{
    auto& m = wsManager(KlineMarketType::uType);
    ASSERT_TRUE(waitFor([&] { return connected(m); }));
    CountingPage page;
    FuturesHomeWSRepository repo(KlineMarketType::uType, &page);
    // In turn: a price sent as a number, a symbol sent as a number, a list whose second element
    // has a text time, and a funding rate with a text time.
    for (const char* bad : {R"({"event":"mark_price@btc_usdt","data":{"s":"btc_usdt","p":1.5,"t":1}})",
                            R"({"event":"ticker@btc_usdt","data":{"s":7}})",
                            R"({"event":"tickers","data":[{"s":"btc_usdt"},{"t":"late"}]})",
                            R"({"event":"fund_rate@btc_usdt","data":{"s":"btc_usdt","t":"x"}})"})
        sandbox().sendText(SandboxSocketKind::FuturesPublic, QByteArray(bad));
    sandbox().sendText(SandboxSocketKind::FuturesPublic,
                       QByteArray(R"({"event":"mark_price@btc_usdt","data":{"s":"btc_usdt","p":"2","t":1}})"));
    // Frames arrive in the order sent, so once this good one is counted the four before it have
    // been handled and the zero check below needs no pause.
    ASSERT_TRUE(waitFor([&] { return page.marks == 1; }));
    EXPECT_EQ(page.ticker + page.tickers + page.rates, 0) << "nothing of the malformed frames reached the screen";
}

} // namespace

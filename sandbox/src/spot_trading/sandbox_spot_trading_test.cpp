/*
 * Drives spot trading from outside, through HTTP calls, server ticks and the private socket, and
 * checks what a user would see afterwards. The fixture's helpers send each request under a bearer
 * token, read the simulated price and pick one coin out of the balance list. Most cases follow one
 * order: place it, tick the server so that resting orders are matched, then compare balances, open
 * orders, history and deals. Prices are taken from the simulator rather than written down, so the
 * expected amounts are computed from the same price the order used.
 */
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include "sandbox/src/kline/sandbox_kline.h"
#include "sandbox/src/sandbox_http_fixture_test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SandboxSpotTradingTest : public SandboxHttpTest
{
protected:
    // The default token makes one user of all calls in a test; passing another token checks that
    // books are kept apart, and an empty one stands for a caller who is not signed in.
    QJsonObject call(const QByteArray& method, const QString& path, const QJsonObject& body = {},
                     const QByteArray& token = "tok-alice")
    {
        return SandboxHttpTest::call(method, path, body, token);
    }

    QString lastPrice()
    {
        // The simulator keeps prices as scaled integers, so the text is built from the integer and
        // its scale without passing through a double.
        const auto* inst = server->simulator().find(u"btc_usdt");
        return MarketSimulator::formatScaled(inst->price, inst->priceScale);
    }

    QJsonObject balance(const QString& coin, const QByteArray& token = "tok-alice")
    {
        // Asks the server again on each call, so a balance read before an order does not stand for
        // the one after it.
        const auto assets = call("GET", "/v1/spot/balance/balances", {}, token)["data"].toObject()["assets"].toArray();
        for (const auto& a : assets) {
            if (a.toObject()["currency"].toString() == coin)
                return a.toObject();
        }
        // A coin missing from the list gives an empty object, whose fields read as empty strings
        // and so fail a comparison with an amount.
        return {};
    }
};

TEST_F(SandboxSpotTradingTest, LimitBuyFreezesRestsThenCancelRestoresTheBalance)
{
    // Half the market price keeps a buy from crossing, so the order rests. Rounding down to two
    // decimals gives a clean price: at 60001.25 it would be 30000.62.
    const Decimal half = Decimal::fromString(lastPrice()).divide(Decimal(2), 2, Decimal::Rounding::Floor);
    const QJsonObject placed = call("POST", "/v1/spot/order/order",
                                    {{"symbol", "btc_usdt"}, {"side", "BUY"}, {"type", "LIMIT"}, {"timeInForce", "GTC"},
                                     {"price", half.toString()}, {"quantity", "0.01"}, {"quoteQty", QJsonValue()}});
    ASSERT_EQ(placed["code"].toInt(), 0) << placed["msg"].toString().toStdString();
    const QString id = placed["data"].toObject()["orderId"].toString();

    // The tick gives the order a chance to fill; still being NEW afterwards shows that it was the
    // price that kept it open.
    server->tick();
    const auto open = call("GET", "/v1/spot/order/open-order")["data"].toArray();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].toObject()["orderId"].toString(), id);
    EXPECT_EQ(open[0].toObject()["state"].toString(), "NEW");
    // A resting buy holds price times quantity of the quote coin. At a limit of 30000 that is 300
    // USDT frozen and 9700 of the seeded 10000 available.
    const Decimal frozen = half * Decimal::fromString("0.01");
    EXPECT_EQ(Decimal::fromString(balance("usdt")["frozenAmount"].toString()), frozen);
    EXPECT_EQ(Decimal::fromString(balance("usdt")["availableAmount"].toString()), Decimal(10000) - frozen);

    // another user sees nothing of it
    EXPECT_TRUE(call("GET", "/v1/spot/order/open-order", {}, "tok-bob")["data"].toArray().isEmpty());

    EXPECT_EQ(call("DELETE", "/v1/spot/order/order?orderId=" + id)["code"].toInt(), 0);
    EXPECT_TRUE(call("GET", "/v1/spot/order/open-order")["data"].toArray().isEmpty());
    // Compared as text, so the cancel must give back the exact amount and also print it without
    // trailing zeros.
    EXPECT_EQ(balance("usdt")["availableAmount"].toString(), "10000");
    EXPECT_EQ(balance("usdt")["frozenAmount"].toString(), "0");
    const auto history = call("GET", "/v1/spot/order/history-order")["data"].toObject()["items"].toArray();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0].toObject()["state"].toString(), "CANCELED");
}

TEST_F(SandboxSpotTradingTest, CrossedLimitFillsOnTheTickAndPushesUnderTheListenKey)
{
    const auto ws = connectTo(SandboxSocketKind::SpotPrivate);
    ws->send(R"({"method":"subscribe","params":["order","balance","trade"],"listenKey":"tok-alice"})");
    // All three channels must be subscribed before the order is placed, or its pushes could go out
    // with nobody listening.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->subscriptions(SandboxSocketKind::SpotPrivate).size() == 3; }, 5000));

    // A buy at twice the market is already crossed, yet it is expected to fill at its own limit,
    // which is why the cost below uses this price and not the market's.
    const Decimal twice = Decimal::fromString(lastPrice()) * Decimal(2);
    ASSERT_EQ(call("POST", "/v1/spot/order/order",
                   {{"symbol", "btc_usdt"}, {"side", "BUY"}, {"type", "LIMIT"}, {"price", twice.toString()},
                    {"quantity", "0.001"}})["code"].toInt(), 0);
    server->tick();
    EXPECT_TRUE(call("GET", "/v1/spot/order/open-order")["data"].toArray().isEmpty());
    // paid at the order's price, 0.1 % of the bought coin kept as fee
    EXPECT_EQ(Decimal::fromString(balance("usdt")["totalAmount"].toString()),
              Decimal(10000) - twice * Decimal::fromString("0.001"));
    // The seeded 0.5 plus 0.001 bought, less a fee of 0.001 × 0.001 = 0.000001, makes 0.500999.
    EXPECT_EQ(Decimal::fromString(balance("btc")["totalAmount"].toString()), Decimal::fromString("0.500999"));
    const auto deals = call("GET", "/v1/spot/order/trade")["data"].toObject()["items"].toArray();
    ASSERT_EQ(deals.size(), 1);
    // a resting order fills as the maker; the fill names its pair's currencies and order type
    const QJsonObject deal = deals.first().toObject();
    EXPECT_EQ(deal["takerMaker"].toString(), "MAKER");
    EXPECT_EQ(deal["orderType"].toString(), "LIMIT");
    EXPECT_EQ(deal["baseCurrency"].toString(), "btc");
    EXPECT_EQ(deal["quoteCurrency"].toString(), "usdt");
    EXPECT_TRUE(call("GET", "/v1/spot/order/trade?orderSide=SELL")["data"].toObject()["items"].toArray().isEmpty());
    EXPECT_EQ(call("GET", "/v1/spot/order/trade?orderSide=BUY")["data"].toObject()["items"].toArray().size(), 1);

    QList<QJsonObject> frames;
    // Each poll replaces the whole snapshot, and the checks after it read the last one. The trade
    // and balance frames must therefore be there by the time the filled order is seen.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        frames = ws->frames();
        return std::any_of(frames.begin(), frames.end(), [](const QJsonObject& f) {
            return f["event"] == "order" && f["data"].toObject()["st"] == "FILLED";
        });
    }, 5000));
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const QJsonObject& f) { return f["event"] == "trade"; }));
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const QJsonObject& f) {
        return f["event"] == "balance" && f["data"].toObject()["c"] == "btc";
    }));
}

TEST_F(SandboxSpotTradingTest, MarketOrdersFillAtOnceAndRefuseWhatTheBalanceCannotCover)
{
    const QJsonObject sold = call("POST", "/v1/spot/order/order",
                                  {{"symbol", "btc_usdt"}, {"side", "SELL"}, {"type", "MARKET"}, {"quantity", "0.1"}});
    ASSERT_EQ(sold["code"].toInt(), 0);
    EXPECT_EQ(balance("btc")["totalAmount"].toString(), "0.4");
    // The fee and the fill price are not pinned here: the USDT total must lie strictly between the
    // old balance and the old balance plus the sale at the last price.
    const Decimal proceeds = Decimal::fromString(lastPrice()) * Decimal::fromString("0.1");
    EXPECT_GT(Decimal::fromString(balance("usdt")["totalAmount"].toString()), Decimal(10000));
    EXPECT_LT(Decimal::fromString(balance("usdt")["totalAmount"].toString()), Decimal(10000) + proceeds);

    EXPECT_EQ(call("POST", "/v1/spot/order/order",
                   {{"symbol", "btc_usdt"}, {"side", "BUY"}, {"type", "MARKET"}, {"quoteQty", "20000"}})["code"].toInt(),
              3010);
    EXPECT_EQ(call("POST", "/v1/spot/order/order", {{"symbol", "nope"}, {"side", "BUY"}, {"type", "MARKET"}})["code"].toInt(),
              3001);
    EXPECT_EQ(call("POST", "/v1/spot/order/order", {{"symbol", "btc_usdt"}, {"side", "BUY"}, {"type", "LIMIT"},
                                                   {"price", "-1"}, {"quantity", "1"}})["code"].toInt(),
              3002);
    EXPECT_EQ(call("GET", "/v1/spot/balance/balances", {}, "")["code"].toInt(), 401);
    const auto history = call("GET", "/v1/spot/order/history-order")["data"].toObject();
    EXPECT_FALSE(history["hasPrev"].toBool());
    // The one entry is the sale; the refused orders before it must leave no trace in the history.
    EXPECT_EQ(history["items"].toArray().size(), 1);
}

} // namespace

namespace {

TEST_F(SandboxSpotTradingTest, NotesAnswerTheNoteCurrencyOnlyAndOnlyToAUser)
{
    const QJsonArray notes = call("GET", "/v1/spot/balance/nft/position?currency=vnote")["data"].toArray();
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes[0].toObject()["nftId"].toString(), "VN-000184");
    EXPECT_EQ(notes[2].toObject()["status"].toString(), "FROZEN");
    EXPECT_TRUE(call("GET", "/v1/spot/balance/nft/position?currency=btc")["data"].toArray().isEmpty());
    // The code just has to differ from zero, so the test does not depend on which error a
    // signed-out caller gets.
    EXPECT_NE(call("GET", "/v1/spot/balance/nft/position?currency=vnote", {}, "")["code"].toInt(), 0);
}

// The demo account starts with a resting buy: whichever the app asks first, its balances or its
// orders, the balance already holds that buy's money apart.
TEST_F(SandboxSpotTradingTest, TheDemoAccountsFirstBalanceCountsItsSeededOpenBuy)
{
    // Seeding must come before the demo session asks for anything, as the resting buy checked
    // below depends on it.
    seedSandboxKlineDemo(*server);
    const QByteArray demo =
        call("GET", "/sandbox/demo/session", {}, "")["data"].toObject()["accessToken"].toString().toUtf8();
    ASSERT_FALSE(demo.isEmpty());
    // The balance is read before the orders on purpose. In the other order, the orders call could
    // be what sets the money apart, and the test would pass without proving the point.
    const QJsonObject usdt = balance("usdt", demo);
    const auto open = call("GET", "/v1/spot/order/open-order", {}, demo)["data"].toArray();
    ASSERT_EQ(open.size(), 1);
    const QJsonObject o = open[0].toObject();
    const Decimal held = Decimal::fromString(o["price"].toString()) * Decimal::fromString(o["origQty"].toString());
    // Guards the comparison below, which two zeros would also satisfy.
    ASSERT_TRUE(held.isPositive());
    EXPECT_EQ(Decimal::fromString(usdt["frozenAmount"].toString()), held);
    EXPECT_EQ(Decimal::fromString(usdt["availableAmount"].toString()), Decimal::fromString(usdt["totalAmount"].toString()) - held);
}

} // namespace

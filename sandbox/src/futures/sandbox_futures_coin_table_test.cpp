#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_coin_table.h"
#include "sandbox/src/sandbox_http_fixture_test.h"
#include "sandbox/src/sandbox_server.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace {

using json = nlohmann::ordered_json;

class SandboxCoinTableTest : public SandboxHttpTest
{
protected:
    json get(const QString& path, const QList<std::pair<QString, QString>>& query = {})
    {
        SandboxRequest r;
        r.method = "GET";
        r.path = path;
        for (const auto& [k, v] : query)
            r.query.addQueryItem(k, v);
        const SandboxHandler h = server->route("GET", path);
        EXPECT_TRUE(bool(h)) << path.toStdString();
        if (!h)
            return json();
        const SandboxReply reply = h(r);
        return reply.json ? (*reply.json)["data"] : json();
    }
    static Decimal dec(const json& v) { return Decimal::fromString(QString::fromStdString(v.get<std::string>())); }
};

// The coin-margined table the market configuration loads: the engine's live coin contracts in the
// USDT rows' shape, so a coin page gets its price decimals and contract size.
TEST_F(SandboxCoinTableTest, TheCoinTableListsTheEnginesCoinContractsInTheUsdtRowsShape)
{
    const QString path = QStringLiteral("/v1/future-c/market/v2/public/symbol/list");
    const json table = get(path);
    ASSERT_TRUE(table.is_object());
    EXPECT_EQ(table.value("version", std::string()), "1");
    const json& rows = table["symbols"];
    ASSERT_TRUE(rows.is_array());
    const json usdt = get(QStringLiteral("/v1/future-u/market/v2/public/symbol/list"))["symbols"];
    ASSERT_FALSE(usdt.empty());
    struct Case
    {
        const char* symbol;
        const char* contractSize; ///< USD a contract
        int pricePrecision;
        const char* contractType;
    } cases[] = {{"btc_usd", "100", 1, "PERPETUAL"}, {"eth_usd", "10", 2, "PERPETUAL"}, {"sol_usd", "10", 3, "PERPETUAL"},
                 {"btc_usd_q", "100", 1, "DELIVERY"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const json& r) { return r.value("symbol", std::string()) == c.symbol; });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->value("underlyingType", std::string()), "COIN_BASED");
        EXPECT_EQ(row->value("quoteCoin", std::string()), "usd");
        EXPECT_EQ(row->value("contractType", std::string()), c.contractType);
        EXPECT_EQ(dec((*row)["contractSize"]), Decimal::fromString(QString::fromLatin1(c.contractSize)));
        EXPECT_EQ(row->value("pricePrecision", -1), c.pricePrecision);
        EXPECT_EQ(dec((*row)["minStepPrice"]), Decimal::fromUnscaled(1, c.pricePrecision));
        EXPECT_EQ(row->value("baseCoinDisplayPrecision", -1), 4);
        EXPECT_EQ(row->value("quoteCoinDisplayPrecision", -1), 2);
        EXPECT_GT(row->value("onboardDate", qint64(0)), 0);
        // Every field a USDT row carries, so the app reads both tables alike.
        for (auto it = usdt[0].begin(); it != usdt[0].end(); ++it)
            EXPECT_TRUE(row->contains(it.key())) << it.key();
        // As the orders and tickers of the same contract count it.
        const auto* engine = sandboxFuturesEngine().contract(QString::fromLatin1(c.symbol));
        ASSERT_TRUE(engine);
        EXPECT_EQ(dec((*row)["contractSize"]), engine->contractSize);
    }
    for (const json& r : rows) {
        const std::string symbol = r.value("symbol", std::string());
        EXPECT_FALSE(symbol.ends_with("usdt") || symbol.starts_with("sim_")) << symbol << " is not a live coin contract";
    }
    // Nothing changed since the version held: no list.
    EXPECT_FALSE(get(path, {{QStringLiteral("version"), QStringLiteral("1")}}).contains("symbols"));
    EXPECT_TRUE(get(path, {{QStringLiteral("version"), QStringLiteral("0")}})["symbols"].size() == rows.size());
}

// Every USDT list row opens: its contract's detail answers, with the price step the row names (one
// unit of the last price digit), so a screen reading the list no longer sees a step of 0; the one
// contract without a step names none in either, which keeps the step-less rule in reach.
TEST_F(SandboxCoinTableTest, EveryUsdtListRowOpensWithTheRowsPriceStep)
{
    const json rows = get(QStringLiteral("/v1/future-u/market/v2/public/symbol/list"))["symbols"];
    ASSERT_TRUE(rows.is_array());
    QStringList stepless;
    for (const json& row : rows) {
        const std::string symbol = row.value("symbol", std::string());
        SCOPED_TRACE(symbol);
        const json detail = get(QStringLiteral("/v1/future-u/market/public/symbol/detail"),
                                {{QStringLiteral("symbol"), QString::fromStdString(symbol)}});
        ASSERT_TRUE(detail.is_object()) << "a listed contract does not open";
        // The form reads the detail row, the TP/SL sheets and trading rules the list row.
        EXPECT_EQ(detail.value("pricePrecision", -1), row.value("pricePrecision", -2));
        if (!row.contains("minStepPrice")) {
            stepless << QString::fromStdString(symbol);
            EXPECT_FALSE(detail.contains("minStepPrice"));
            continue;
        }
        EXPECT_EQ(dec(row["minStepPrice"]), Decimal::fromUnscaled(1, row.value("pricePrecision", -1)));
        EXPECT_EQ(dec(detail["minStepPrice"]), dec(row["minStepPrice"]));
    }
    EXPECT_EQ(stepless, QStringList{QStringLiteral("xrp_usdt")});
}

// A coin-margined page's book and trades are its coin's market, counted in its own USD contracts.
TEST_F(SandboxCoinTableTest, ACoinContractsBookAndTradesAreItsCoinsMarketInItsOwnContracts)
{
    const QString depth = QStringLiteral("/dapi/market/public/q/depth");
    const json coin = get(depth, {{QStringLiteral("symbol"), QStringLiteral("btc_usd")}, {QStringLiteral("level"), QStringLiteral("5")}});
    const json usdt = get(QStringLiteral("/v1/future-u/market/public/q/depth"),
                          {{QStringLiteral("symbol"), QStringLiteral("btc_usdt")}, {QStringLiteral("level"), QStringLiteral("5")}});
    ASSERT_TRUE(coin.is_object());
    EXPECT_EQ(coin.value("s", std::string()), "btc_usd");
    for (const char* side : {"b", "a"}) {
        SCOPED_TRACE(side);
        ASSERT_FALSE(coin[side].empty());
        ASSERT_EQ(coin[side].size(), usdt[side].size());
        for (size_t i = 0; i < coin[side].size(); ++i) {
            EXPECT_EQ(coin[side][i][0], usdt[side][i][0]) << "the same prices";
            // 0.001 BTC a USDT contract, 100 USD a coin contract.
            const Decimal usd = dec(usdt[side][i][1]) * Decimal::fromString(QStringLiteral("0.001")) * dec(usdt[side][i][0]);
            const Decimal expected = std::max(Decimal(1), usd.divide(Decimal(100), 0, Decimal::Rounding::Floor));
            EXPECT_EQ(dec(coin[side][i][1]), expected);
        }
    }
    const json deals = get(QStringLiteral("/dapi/market/public/q/deal"), {{QStringLiteral("symbol"), QStringLiteral("btc_usd")},
                                                                          {QStringLiteral("num"), QStringLiteral("3")}});
    ASSERT_EQ(deals.size(), 3u);
    for (const json& t : deals) {
        EXPECT_EQ(t.value("s", std::string()), "btc_usd");
        EXPECT_TRUE(dec(t["a"]).isPositive());
    }
    const json candles = get(QStringLiteral("/dapi/market/public/q/kline"), {{QStringLiteral("symbol"), QStringLiteral("btc_usd")},
                                                                             {QStringLiteral("interval"), QStringLiteral("1m")},
                                                                             {QStringLiteral("limit"), QStringLiteral("2")}});
    EXPECT_EQ(candles.size(), 2u);
    // A symbol the engine does not trade is still not found.
    EXPECT_EQ(get(depth, {{QStringLiteral("symbol"), QStringLiteral("nothing_usd")}}), json());
}

// A followed coin contract's ticker, trades and candle arrive on each step under its own name, as
// its routes answer them.
TEST_F(SandboxCoinTableTest, AFollowedCoinContractsTopicsArePushedOnEachStep)
{
    auto client = connectTo(SandboxSocketKind::FuturesPublic);
    const QStringList topics{QStringLiteral("ticker@btc_usd"), QStringLiteral("trade@btc_usd"), QStringLiteral("kline@btc_usd,1m")};
    for (const QString& t : topics)
        client->send(QStringLiteral(R"({"params":["%1"],"method":"subscribe"})").arg(t).toUtf8());
    ASSERT_TRUE(waitSubscribed(SandboxSocketKind::FuturesPublic, topics.back()));
    const qsizetype from = client->texts.size();
    server->tick();
    const QStringList got = client->drain(from);
    const json ticker = get(QStringLiteral("/dapi/market/public/q/ticker"), {{QStringLiteral("symbol"), QStringLiteral("btc_usd")}});
    for (const QString& t : topics) {
        SCOPED_TRACE(t.toStdString());
        const auto frame = std::find_if(got.begin(), got.end(), [&](const QString& f) {
            return json::parse(f.toStdString(), nullptr, false).value("event", std::string()) == t.toStdString();
        });
        ASSERT_NE(frame, got.end());
        const json data = json::parse(frame->toStdString())["data"];
        EXPECT_EQ(data.value("s", std::string()), "btc_usd");
        if (t.startsWith(QLatin1String("ticker"))) {
            EXPECT_EQ(data["c"], ticker["c"]) << "the price the route answers";
            EXPECT_EQ(data["a"], ticker["a"]) << "contracts of 100 USD";
        }
    }
    // A contract nobody follows is not pushed.
    for (const QString& f : got)
        EXPECT_FALSE(f.contains(QLatin1String("eth_usd"))) << f.toStdString();
}

} // namespace

/*
 * Answers coin introductions from fixed tables and lays demo data over spot and futures routes
 * that are already registered. seedSandboxKlineDemo wraps the handlers it finds at the time of the
 * call, so those routes have to be registered before it; a spot path without a handler is skipped.
 * A wrapped spot route fills the demo's book on the first request that needs it and then hands
 * over to the earlier handler, which reads that same book. The futures positions are opened at
 * once in the engine, while the open futures orders are only rows computed for each answer.
 */
#include "sandbox/src/kline/sandbox_kline.h"

#include <algorithm>
#include <vector>

#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_engine.h"
#include "sandbox/src/market_simulator.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QSet>

#include <nlohmann/json.hpp>

using json = nlohmann::ordered_json;

namespace {

// Several arguments fill two fields: cap is both marketCap and fullyDilutedValuation, supply both
// totalSupply and maxSupply, name both the currency's name and its id. The all-time high and low,
// the market share and the links are the same for every coin, so they tell nothing about a
// particular one.
json coin(const char* name, const char* full, const char* rank, const char* cap, const char* supply, double circulating,
          const char* funding, qint64 published)
{
    return json{{"logo", ""},
                {"currencyName", name},
                {"currencyId", name},
                {"fullName", full},
                {"marketRank", rank},
                {"marketCap", cap},
                {"marketAdvantage", "Settlement layer"},
                {"volDivMarket", "0.031"},
                {"totalSupply", supply},
                {"maxSupply", supply},
                {"fullyDilutedValuation", cap},
                {"highAllTime", "73750"},
                {"lowAllTime", "0.05"},
                // Markup the page must show as text only: nothing here may run or be fetched.
                {"desc", std::string("<p><b>") + full
                             + "</b> is a sandbox coin.</p><script>alert(1)</script><img src=\"http://127.0.0.1:9/x.png\">"},
                {"publishTime", published},
                {"circulatingSupply", circulating},
                {"fundingPrice", funding},
                {"whitePaperLink", "https://example.org/whitepaper.pdf"},
                {"websiteLink", "https://example.org"},
                {"blockLink", "https://example.org/explorer"}};
}

// False for a request without a session too, so such a request goes on to the earlier handler,
// which decides how to answer it.
bool isDemo(SandboxServer& srv, const SandboxRequest& r)
{
    const auto id = sandboxSessionUserId(srv, r);
    return id && sandboxIsDemoUser(srv, *id);
}

// The price reaches Decimal as formatted text, without a double in between. A symbol the simulator
// does not know gives 0, which seedDemoSpot reads as a market to leave out.
Decimal lastPriceOf(SandboxServer& srv, const char* symbol)
{
    const auto* inst = srv.simulator().find(QString::fromLatin1(symbol));
    return inst ? Decimal::fromString(MarketSimulator::formatScaled(inst->price, inst->priceScale)) : Decimal(0);
}

/// The demo session's spot book gets, once, a resting btc_usdt buy below the price and its filled history.
void seedDemoSpot(SandboxServer& srv, const QString& user)
{
    // An empty key stands for no session, so no book is filled under it.
    if (user.isEmpty())
        return;
    // Has to stay a reference: a copy would lose the seeded orders, and the check below would
    // never find its mark.
    auto& book = SandboxSpotTrading::of(srv).account(user);
    // Seeded once per server's book: the seed's first order, open or since done, marks it.
    const auto seedOrder = [](const SandboxSpotTrading::Order& o) { return o.id == 7100000001; };
    // Looking in the open orders alone would seed again, with the same ids, on the first request
    // after the order had moved to the history.
    if (std::any_of(book.open.begin(), book.open.end(), seedOrder) || std::any_of(book.history.begin(), book.history.end(), seedOrder))
        return;
    const Decimal price = lastPriceOf(srv, "btc_usdt");
    // Leaves before anything is written, the marking order included, so a later request can still
    // seed the book once there is a price.
    if (price.isZero())
        return;
    const qint64 now = srv.nowMs();
    SandboxSpotTrading::Order open;
    open.id = 7100000001;
    open.symbol = QStringLiteral("btc_usdt");
    open.side = QStringLiteral("BUY");
    open.type = QStringLiteral("LIMIT");
    open.timeInForce = QStringLiteral("GTC");
    open.state = QStringLiteral("NEW");
    // A buy 3% under the market does not fill at once: at a price of 60000 it rests at 58200.00.
    open.price = (price * Decimal::fromString(QStringLiteral("0.97"))).round(2);
    open.origQty = Decimal::fromString(QStringLiteral("0.01"));
    // A buy reserves the quote currency, here usdt: 58200 × 0.01 = 582.
    open.frozen = open.price * open.origQty;
    open.time = open.updatedTime = now - 20 * 60 * 1000;
    // The order's reserve is also counted in the coin's frozen total, so the balance and the open
    // order agree. It is added to what is there, since other orders may have frozen usdt already.
    book.coins[QStringLiteral("usdt")].frozen = book.coins[QStringLiteral("usdt")].frozen + open.frozen;
    book.open.append(open);
    // Newest first, as the book keeps them: the two btc_usdt fills the K-line marks, then a month of
    // older fills on other pairs so the trade history pages more than once.
    struct Fill {
        const char* symbol;
        const char* side;
        qint64 ago;
        const char* qty;
    };
    std::vector<Fill> fills{{"btc_usdt", "SELL", 45 * 60 * 1000, "0.01"}, {"btc_usdt", "BUY", 3 * 3600 * 1000, "0.01"}};
    const char* others[] = {"eth_usdt", "sol_usdt", "xrp_usdt"};
    const char* quantities[] = {"0.25", "3.5", "420"};
    // The fills lie 19 hours apart, starting 6 hours back: i = 0 is an eth_usdt buy, i = 1 a
    // sol_usdt sell 25 hours ago, and i = 35 lies 671 hours back, just under 28 days. As the pair
    // turns every 3 and the side every 2, each pair gets buys and sells. The LL matters: 671 hours
    // are 2415600000 ms, more than a 32-bit int holds.
    for (int i = 0; i < 36; ++i)
        fills.push_back({others[i % 3], i % 2 ? "SELL" : "BUY", (6 + i * 19) * 3600 * 1000LL, quantities[i % 3]});
    // Order ids go on from the open order's. Both counters move only for a fill that is really
    // written, so a pair without a price leaves no gap.
    qint64 id = 7100000002, dealId = 9100000001;
    for (const Fill& f : fills) {
        // Every fill takes its market's present price, however far back it is dated.
        const Decimal fillPrice = lastPriceOf(srv, f.symbol);
        if (fillPrice.isZero())
            continue;
        // Copying the open order brings along the LIMIT type and GTC. Whatever differs has to be
        // set again below, the frozen amount above all, because a filled order holds no reserve.
        // Only records are written here: the fills change no coin balance.
        SandboxSpotTrading::Order done = open;
        done.id = id++;
        done.symbol = QLatin1String(f.symbol);
        done.side = QLatin1String(f.side);
        done.state = QStringLiteral("FILLED");
        done.price = fillPrice;
        done.origQty = Decimal::fromString(QLatin1String(f.qty));
        done.executedQty = done.origQty;
        done.tradeQuote = fillPrice * done.origQty;
        done.frozen = Decimal(0);
        done.time = done.updatedTime = now - f.ago;
        book.history.append(done);
        SandboxSpotTrading::Deal deal;
        deal.id = dealId++;
        // Ties the deal to its order. There is one deal per order and it covers the whole
        // quantity, so the order's executedQty and tradeQuote equal the deal's quantity and
        // quoteQty.
        deal.orderId = done.id;
        deal.time = done.time;
        deal.symbol = done.symbol;
        deal.side = done.side;
        deal.type = QStringLiteral("LIMIT");
        deal.price = fillPrice;
        deal.quantity = done.origQty;
        deal.quoteQty = done.tradeQuote;
        deal.fee = Decimal(0);
        deal.feeCurrency = QStringLiteral("usdt");
        book.deals.append(deal);
    }
}

/// The demo's open futures orders: a btc_usdt limit buy under the price and an eth_usdt stop.
json demoFuturesOrders(SandboxServer& srv, const QString& type, const QString& symbol)
{
    // Only ORDER and ENTRUST have a seeded row. Any other type, the empty one included, ends as an
    // empty page with total 0.
    json items = json::array();
    const qint64 now = srv.nowMs();
    if (type == QLatin1String("ORDER")) {
        // A long entry waiting 2% under the market: 60000 gives 58800.00. It is worked out per
        // request, so the order follows the price and never fills.
        const Decimal price = (lastPriceOf(srv, "btc_usdt") * Decimal::fromString(QStringLiteral("0.98"))).round(2);
        items.push_back({{"orderId", "8100000001"}, {"symbol", "btc_usdt"}, {"orderType", "LIMIT"}, {"orderSide", "BUY"},
                         {"positionSide", "LONG"}, {"price", price.toString().toStdString()}, {"origQty", "50"},
                         {"executedQty", "0"}, {"state", "NEW"}, {"createdTime", now - 10 * 60 * 1000},
                         {"updatedTime", now - 10 * 60 * 1000}});
    } else if (type == QLatin1String("ENTRUST")) {
        // The buy stop that would close a short sits above the market, here by 3%: 3000 gives
        // 3090.00.
        const Decimal stop = (lastPriceOf(srv, "eth_usdt") * Decimal::fromString(QStringLiteral("1.03"))).round(2);
        items.push_back({{"entrustId", "8200000001"}, {"symbol", "eth_usdt"}, {"entrustType", "STOP_MARKET"},
                         {"orderSide", "BUY"}, {"positionSide", "SHORT"}, {"stopPrice", stop.toString().toStdString()},
                         {"origQty", "40"}, {"state", "NOT_TRIGGERED"}, {"createdTime", now - 5 * 60 * 1000}});
    }
    // The total is taken after the symbol filter, so it agrees with the rows sent. With one row at
    // most, the fixed page 1 of 20 holds them all.
    json mine = json::array();
    for (json& o : items) {
        o["type"] = type.toStdString();
        if (symbol.isEmpty() || QString::fromStdString(o.value("symbol", "")).compare(symbol, Qt::CaseInsensitive) == 0)
            mine.push_back(o);
    }
    return json{{"page", 1}, {"ps", 20}, {"total", mine.size()}, {"items", mine}};
}

} // namespace

// None of these routes asks for a session, and their answers depend on the requested currency
// alone. Names are compared in lower case, so BTC and btc give the same answer.
void registerSandboxKline(SandboxServer& srv)
{
    srv.addRoute("GET", QStringLiteral("/v1/price/public/currency/price/*"), [](const SandboxRequest& r) {
        const QString name = r.pathArgs.value(0).toLower();
        if (name == QLatin1String("btc"))
            return SandboxReply::okJson(coin("btc", "Bitcoin", "1", "1300000000000", "21000000", 19700000, "0.0008", 1230940800000));
        if (name == QLatin1String("eth"))
            return SandboxReply::okJson(coin("eth", "Ethereum", "2", "400000000000", "120000000", 120000000, "0.31", 1438214400000));
        if (name == QLatin1String("sol"))
            return SandboxReply::okJson(coin("sol", "Solana", "5", "80000000000", "580000000", 440000000, "0.22", 1584316800000));
        if (name == QLatin1String("btc3s")) {
            // The ETF token shares the coin's shape with rank, cap, supply and funding price left
            // blank, then adds its own fields. symbol is the token's trading pair, while
            // baseCurrency is the coin it follows.
            json etf = coin("btc3s", "BTC 3x Short", "", "", "", 0, "", 1672531200000);
            etf["symbol"] = "btc3s_usdt";
            etf["baseCurrency"] = "btc";
            etf["maxLeverage"] = 3;
            etf["initialNetWorth"] = "1";
            etf["latestNetWorth"] = "1.2764";
            etf["managementRate"] = "0.0003";
            return SandboxReply::okJson(etf);
        }
        return SandboxReply::fail(404, QStringLiteral("currency not found"));
    });
    // The price service knows the large coins; the others are described by the platform itself.
    srv.addRoute("GET", QStringLiteral("/exapi/price/public/currency/supported"), [](const SandboxRequest& r) {
        const QString name = r.query.queryItemValue(QStringLiteral("currency")).toLower();
        // Only btc and eth answer true. sol counts as unsupported although the route above
        // describes it, and has an entry in the platform's table below as well.
        return SandboxReply::okJson(name == QLatin1String("btc") || name == QLatin1String("eth"));
    });
    srv.addRoute("GET", QStringLiteral("/exapi/price/public/currency/price/*"), [](const SandboxRequest& r) {
        // Every name gets the price 1, known or not; nothing is looked up.
        return SandboxReply::okJson(json{{"currency", r.pathArgs.value(0).toLower().toStdString()}, {"price", "1"}});
    });
    // What the platform says of each coin it lists that the price service does not describe.
    srv.addRoute("GET", QStringLiteral("/v1/spot/balance/public/currency-info/*"), [](const SandboxRequest& r) {
        struct Native
        {
            const char* currency;
            const char* fullName;
            qint64 publishTime;
            const char* fundingPrice; ///< "" where the coin had no sale
            qint64 maxSupply;         ///< 0 where the supply has no cap
            qint64 totalSupply;
            qint64 circulatingSupply;
        };
        // Static, so the table is built once and not per request. Publish times are in
        // milliseconds, and each currency code must stay unique because the search below keeps the
        // last match.
        static const Native coins[] = {
            {"xrp", "XRP Ledger", 1356998400000, "0.005", 100000000000, 99987000000, 57000000000},
            {"sol", "Solana", 1584316800000, "0.22", 0, 580000000, 440000000},
            {"usdt", "Tether", 1412553600000, "1", 0, 110000000000, 110000000000},
            {"bnb", "BNB", 1499472000000, "0.15", 200000000, 145000000, 145000000},
            {"doge", "Dogecoin", 1386288000000, "", 0, 146000000000, 146000000000},
            {"trx", "TRON", 1505260800000, "0.0019", 0, 86000000000, 86000000000},
            {"ada", "Cardano", 1506643200000, "0.0024", 45000000000, 45000000000, 35000000000},
            {"ltc", "Litecoin", 1317945600000, "", 84000000, 84000000, 75000000},
            {"usdc", "USD Coin", 1537920000000, "1", 0, 33000000000, 33000000000},
            {"ton", "Toncoin", 1629936000000, "0.4", 0, 5100000000, 2500000000},
        };
        const QString name = r.pathArgs.value(0).toLower();
        const Native* found = nullptr;
        for (const Native& c : coins)
            if (name == QLatin1String(c.currency))
                found = &c;
        if (!found)
            return SandboxReply::fail(404, QStringLiteral("currency not found"));
        json info{{"currency", found->currency},
                  {"fullName", found->fullName},
                  {"logo", ""},
                  {"publishTime", found->publishTime},
                  {"fundingPrice", found->fundingPrice},
                  {"totalSupply", found->totalSupply},
                  {"circulatingSupply", found->circulatingSupply},
                  {"websiteLink", "https://example.org"},
                  {"whitePaperLink", "https://example.org/whitepaper.pdf"},
                  {"blockLink", "https://example.org/explorer"},
                  {"introduction", std::string("<p>") + found->fullName
                                       + " on the <a href=\"https://example.org\">sandbox</a>.</p><script>alert(1)</script>"}};
        // An uncapped supply is left out of the answer and not sent as 0: sol has no maxSupply
        // member, xrp has 100000000000.
        if (found->maxSupply > 0)
            info["maxSupply"] = found->maxSupply;
        return SandboxReply::okJson(info);
    });
}

// Seeds a given book directly, with the same once-only check but without the demo test of the
// wrapped routes, so the caller answers for which user it passes.
void seedSandboxDemoSpotBook(SandboxServer& server, const QString& user) { seedDemoSpot(server, user); }

// Meant to run once per server: a second call would wrap the routes again and open both positions
// again. The handlers keep a reference to the server, so it has to outlive them.
void seedSandboxKlineDemo(SandboxServer& srv)
{
    // The balances too: read before the orders, they would not count the seeded order's frozen amount.
    for (const char* path : {"/v1/spot/order/open-order", "/v1/spot/order/history-order", "/v1/spot/order/trade",
                             "/v1/spot/balance/balances", "/v1/spot/balance/balancesV2"}) {
        // Fetched before addRoute puts the wrapper on the same path, and captured by value,
        // because the wrapper needs it for every later request.
        const SandboxHandler earlier = srv.route("GET", QLatin1String(path));
        if (!earlier)
            continue;
        srv.addRoute("GET", QLatin1String(path), [earlier, &srv](const SandboxRequest& r) {
            // Seeding comes before the earlier handler runs, so even the first answer shows the
            // seeded orders. Other users go straight through.
            if (isDemo(srv, r))
                seedDemoSpot(srv, SandboxSpotTrading::userOf(r));
            return earlier(r);
        });
    }
    // The demo user's open orders are seeded; everyone else's come from the futures order book.
    const QString entrustList = QStringLiteral("/v1/future-u/trade/order-entrust/list");
    const SandboxHandler earlierList = srv.route("GET", entrustList);
    srv.addRoute("GET", entrustList, [&srv, earlierList](const SandboxRequest& r) {
        // The demo's seeded rows stand in for open orders only. A request for any other state goes
        // to the earlier handler, for the demo too.
        const bool open = r.query.queryItemValue(QStringLiteral("state")) == QLatin1String("UNFINISHED");
        // Without an earlier handler the empty type matches no seeded row, so the caller gets a
        // valid empty page.
        if (!isDemo(srv, r) || !open)
            return earlierList ? earlierList(r) : SandboxReply::okJson(demoFuturesOrders(srv, QString(), QString()));
        return SandboxReply::okJson(demoFuturesOrders(srv, r.query.queryItemValue(QStringLiteral("type")),
                                                      r.query.queryItemValue(QStringLiteral("symbol"))));
    });
    auto& e = sandboxFuturesEngine();
    const auto a = SandboxFuturesEngine::Account::Ordinary;
    // The live account and demo trading's own.
    for (const QString& coin : {QStringLiteral("usdt"), QStringLiteral("sim_usdt")}) {
        // Raises a wallet to 10000 but never lowers it: 2500 becomes 10000, 25000 stays.
        if (e.wallet(a, coin) < Decimal(10000))
            e.setWallet(a, coin, Decimal(10000));
    }
    const std::pair<const char*, SandboxFuturesEngine::Side> held[] = {{"btc_usdt", SandboxFuturesEngine::Side::Long},
                                                                        {"eth_usdt", SandboxFuturesEngine::Side::Short}};
    for (const auto& [symbol, side] : held) {
        const auto* inst = srv.simulator().find(QString::fromLatin1(symbol));
        if (!inst)
            continue;
        // The present simulated price is the entry price. A market the simulator lacks is skipped,
        // and the other position is still opened.
        const Decimal price = Decimal::fromString(MarketSimulator::formatScaled(inst->price, inst->priceScale));
        // The contract's mode is that of the position it holds: its other side, its orders and its
        // records are isolated too.
        e.setIsolatedMode(QLatin1String(symbol), true);
        e.open(a, QLatin1String(symbol), side, Decimal(100), price, true, std::nullopt, srv.nowMs());
    }
}

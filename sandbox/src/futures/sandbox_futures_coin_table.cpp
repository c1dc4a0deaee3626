/*
 * Builds the coin-margined symbol list by laying the engine's contract values over rows of the
 * USDT symbol fixture, and answers coin market requests by passing them on to the USDT market.
 * Registration wraps handlers already present on the coin routes, so those must be registered
 * first. A wrapper swaps the symbol, calls the wrapped handler, then renames the answer and
 * converts its amounts. On each server tick the followed topics are filled by calling those same
 * routes, so a pushed message has the shape a request would get.
 */
#include "sandbox/src/futures/sandbox_futures_coin_table.h"

#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/sandbox_server.h"

#include <QFile>

namespace {
using json = nlohmann::ordered_json;

// The USDT-margined rows the coin rows take their shape from.
json usdtTableRows(const SandboxServer& server)
{
    const QString dir = server.fixturesDir().isEmpty() ? QStringLiteral(RAVU_SANDBOX_FIXTURES) : server.fixturesDir();
    QFile f(dir + QStringLiteral("/futures_symbols.json"));
    if (!f.open(QIODevice::ReadOnly))
        return json::array();
    // Parsing runs with exceptions off: malformed text yields a discarded value, which is not an
    // array, so it ends as an empty list just like a file that cannot be opened.
    json doc = json::parse(f.readAll().toStdString(), nullptr, false);
    return doc.is_array() ? doc : json::array();
}

// Change this whenever the rows change: a client that sends the current version gets no list and
// keeps the rows it holds.
const char* const kCoinTableVersion = "1";

// A coin-margined contract trades on its coin's USDT market ("sim_btc_usd" on "sim_btc_usdt").
const SandboxFuturesEngine::Contract* coinContractOf(const SandboxRequest& r)
{
    // Null covers both an unknown symbol and a USDT-margined one; the route wrapper then hands the
    // request on untouched.
    const auto* c = sandboxFuturesEngine().contract(r.query.queryItemValue(QStringLiteral("symbol")));
    return c && !c->usdtMargined ? c : nullptr;
}

// Built from the base coin, not by editing the symbol, so a suffix such as the one in "btc_usd_q"
// does not carry over.
QString usdtMarketOf(const SandboxFuturesEngine::Contract& c)
{
    const bool demo = c.symbol.startsWith(QLatin1String("sim_"));
    return (demo ? QStringLiteral("sim_") : QString()) + c.base + QStringLiteral("_usdt");
}

// USDT-margined contracts (a size in coins) as contracts of a size in USD at one price.
std::string coinContracts(const json& amount, const Decimal& price, const Decimal& usdtSize, const Decimal& usdSize)
{
    const Decimal n = Decimal::fromString(QString::fromStdString(amount.is_string() ? amount.get<std::string>() : amount.dump()));
    if (!usdSize.isPositive())
        return "0";
    // Seven contracts of 0.001 at 60000 are worth 420 USD, which floors to 4 contracts of 100 USD.
    Decimal out = (n * usdtSize * price).divide(usdSize, 0, Decimal::Rounding::Floor);
    // One such contract is worth 60 USD and would floor to 0; it becomes 1, so a level or trade
    // with an amount never shows as empty. A true zero stays 0.
    if (!out.isPositive() && n.isPositive())
        out = Decimal(1);
    return out.toPlainString().toStdString();
}

// The market route answers the contract as its USDT market, named as asked, amounts in its own contracts.
void answerCoinMarket(SandboxServer& server, const QString& path, bool depth)
{
    // The handler must be fetched before addRoute takes over the path, because the new lambda
    // keeps this copy to call.
    const SandboxHandler usdt = server.route("GET", path);
    if (!usdt)
        return;
    server.addRoute("GET", path, [usdt, depth](const SandboxRequest& r) {
        const auto* c = coinContractOf(r);
        if (!c)
            return usdt(r);
        SandboxRequest asked = r;
        // The old symbol is removed first, since adding an item does not replace one of the same
        // name. Other parameters, such as level or limit, pass through.
        asked.query.removeAllQueryItems(QStringLiteral("symbol"));
        asked.query.addQueryItem(QStringLiteral("symbol"), usdtMarketOf(*c));
        SandboxReply reply = usdt(asked);
        if (!reply.json || !reply.json->contains("data"))
            return reply;
        const auto* u = sandboxFuturesEngine().contract(usdtMarketOf(*c));
        const Decimal usdtSize = u ? u->contractSize : Decimal::fromString(QStringLiteral("0.001"));
        json& data = (*reply.json)["data"];
        const std::string symbol = c->symbol.toStdString();
        // Prices must be JSON strings: get throws on a number, whereas amounts may be either.
        const auto price = [](const json& p) { return Decimal::fromString(QString::fromStdString(p.get<std::string>())); };
        if (depth && data.is_object()) {
            data["s"] = symbol;
            for (const char* side : {"b", "a"}) {
                for (json& level : data[side])
                    level[1] = coinContracts(level[1], price(level[0]), usdtSize, c->contractSize);
            }
        } else if (!depth && data.is_array()) {
            // Deals and candles share this branch. An element lacking either "a" or "p" keeps its
            // amount, as there is no price to convert it at.
            for (json& t : data) {
                if (t.contains("s"))
                    t["s"] = symbol;
                if (t.contains("a") && t.contains("p"))
                    t["a"] = coinContracts(t["a"], price(t["p"]), usdtSize, c->contractSize);
            }
        }
        return reply;
    });
}

// The public topics of a followed coin contract, answered as its routes answer them, on each step.
void pushCoinTopics(SandboxServer& server)
{
    for (const QString& key : server.subscriptions(SandboxSocketKind::FuturesPublic)) {
        // A key such as "kline@btc_usd,1m" splits into the topic "kline" and the parameters
        // "btc_usd" and "1m"; a key with no topic before the @ is skipped.
        const qsizetype at = key.indexOf(u'@');
        if (at <= 0)
            continue;
        const QString topic = key.left(at);
        const QStringList params = key.mid(at + 1).split(u',');
        const auto* c = sandboxFuturesEngine().contract(params.value(0));
        if (!c || c->usdtMargined)
            continue;
        const QString market = (c->symbol.startsWith(QLatin1String("sim_")) ? QStringLiteral("/fapp-mock/dapi") : QStringLiteral("/dapi"))
                               + QStringLiteral("/market/public/q/");
        SandboxRequest r;
        r.method = "GET";
        r.query.addQueryItem(QStringLiteral("symbol"), c->symbol);
        if (topic == QLatin1String("ticker")) {
            r.path = market + QStringLiteral("ticker");
        } else if (topic == QLatin1String("trade")) {
            r.path = market + QStringLiteral("deal");
            r.query.addQueryItem(QStringLiteral("num"), QStringLiteral("1"));
        } else if (topic == QLatin1String("kline") && params.size() == 2) {
            // A candle topic needs its interval as second parameter; without one it is ignored.
            r.path = market + QStringLiteral("kline");
            r.query.addQueryItem(QStringLiteral("interval"), params[1]);
            r.query.addQueryItem(QStringLiteral("limit"), QStringLiteral("1"));
        } else {
            continue;
        }
        const SandboxHandler h = server.route("GET", r.path);
        const SandboxReply reply = h ? h(r) : SandboxReply();
        if (!reply.json || !reply.json->contains("data"))
            continue;
        const json& data = (*reply.json)["data"];
        if (data.is_array() ? data.empty() : !data.is_object() || data.empty())
            continue;
        // The key goes out exactly as subscribed, and a list answer is reduced to its last
        // element, so a push carries a single object.
        server.push(SandboxSocketKind::FuturesPublic, key, data.is_array() ? data.back() : data);
    }
}
} // namespace

json sandboxFuturesCoinTable(const SandboxServer& server)
{
    const json usdt = usdtTableRows(server);
    SandboxFuturesEngine& engine = sandboxFuturesEngine();
    json out = json::array();
    int id = 200;
    for (const SandboxFuturesEngine::Contract& c : engine.contracts()) {
        if (c.usdtMargined || c.symbol.startsWith(QLatin1String("sim_")))
            continue;
        // The USDT row of the same coin, else the first: fees, limits, switches and labels as there.
        json row = usdt.empty() ? json::object() : usdt.front();
        for (const json& u : usdt) {
            if (u.value("baseCoin", std::string()) == c.base.toStdString()) {
                row = u;
                break;
            }
        }
        // What orders, tickers and positions count in is the engine's: size in USD, price decimals, steps.
        json own = engine.contractJson(c);
        // The figures shown keep the USDT rows' decimals: coins to 4, USD to 2.
        own.erase("baseCoinDisplayPrecision");
        own.erase("quoteCoinDisplayPrecision");
        // Engine values win over the copied row, and keys only the USDT row has survive. That is
        // why the two display precisions had to be erased beforehand.
        for (auto it = own.begin(); it != own.end(); ++it)
            row[it.key()] = it.value();
        // Set after the merge so that no copied id remains; the first row gets 201, and later ones
        // follow the engine's contract order.
        row["id"] = ++id;
        row["productType"] = c.contractType == QLatin1String("DELIVERY") ? "delivery" : "perpetual";
        if (c.contractType == QLatin1String("DELIVERY"))
            row["labels"] = json::array();
        // Checked after the merge, so a nonzero date from either source is kept.
        if (!row.contains("onboardDate") || row["onboardDate"] == 0)
            row["onboardDate"] = 1704067200000;
        out.push_back(std::move(row));
    }
    return out;
}

void registerSandboxFuturesCoinTable(SandboxServer& server)
{
    // The same version answers without the list: nothing changed.
    server.addRoute("GET", QStringLiteral("/v1/future-c/market/v2/public/symbol/list"), [&server](const SandboxRequest& r) {
        json payload{{"version", kCoinTableVersion}, {"time", 1704067200000}};
        if (r.query.queryItemValue(QStringLiteral("version")) != QLatin1String(kCoinTableVersion))
            payload["symbols"] = sandboxFuturesCoinTable(server);
        return SandboxReply::okJson(payload);
    });
    // The pages of a coin-margined contract read its book, trades and candles from the same families.
    for (const QString& api : {QStringLiteral("/dapi"), QStringLiteral("/fapp-mock/dapi")}) {
        answerCoinMarket(server, api + QStringLiteral("/market/public/q/depth"), true);
        answerCoinMarket(server, api + QStringLiteral("/market/public/q/deal"), false);
        answerCoinMarket(server, api + QStringLiteral("/market/public/q/kline"), false);
    }
    // Static, so registering again, even for another server, first drops the earlier connection
    // and topics are not pushed twice per tick.
    static QMetaObject::Connection ticks;
    QObject::disconnect(ticks);
    ticks = QObject::connect(&server, &SandboxServer::ticked, &server, [&server] { pushCoinTopics(server); });
}

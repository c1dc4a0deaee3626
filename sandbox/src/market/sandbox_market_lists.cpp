/*
 * Derives made-up pairs from a running index and feeds each one to the server's simulator and to
 * symbol documents cloned from the fixtures. One loop fills both sides, so every generated list
 * entry has an instrument with the same symbol and price scale. The finished documents then move
 * into shared pointers that the route handlers capture, which keeps them alive as long as the
 * handlers. The futures favourites are the only data here that a request changes.
 */
#include "sandbox/src/market/sandbox_market_lists.h"

#include "sandbox/src/sandbox_server.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

using json = nlohmann::ordered_json;

// The position fixes the id: entry i is served as id i + 1, and makePair hands out the same
// 1-based ids, so reordering the names moves pairs to other sectors.
const char* const kPlates[] = {"Mainstream", "Layer 1", "Layer 2", "DeFi", "Meme", "AI", "Gaming", "Storage"};
constexpr int kPlateCount = int(sizeof(kPlates) / sizeof(kPlates[0]));

// A file that can't be opened gives a null value and malformed text gives a discarded one, since
// parse exceptions are turned off. Neither is an object or an array, so the caller's type checks
// catch both.
json readJson(const QString& dir, const QString& name)
{
    QFile f(dir + u'/' + name);
    if (!f.open(QIODevice::ReadOnly))
        return json();
    return json::parse(f.readAll().toStdString(), nullptr, false);
}

struct Pair
{
    QString base, quote;
    int priceScale;
    qint64 price; // priceScale decimals
    int plates[2];
    const char* displayLevel;
};

// Deterministic spread of prices from 0.0001 to 20000 and of sectors.
Pair makePair(int n)
{
    Pair p;
    p.base = sandboxMarketListBase(n);
    p.quote = (n % 9 == 8) ? QStringLiteral("BTC") : QStringLiteral("USDT");
    static const qint64 magnitudes[] = {2000000, 350000, 42000, 7300, 910, 125, 18, 3};
    static const int scales[] = {2, 2, 3, 3, 4, 4, 5, 6};
    const int m = n % 8;
    p.priceScale = scales[m];
    // The factor runs from 1 to 90, so a price lies between a tenth and nine times its magnitude.
    // The final + 1 keeps it above zero when the division cuts to nothing: n = 343 gives 3 * 2 /
    // 10 = 0, hence price 1.
    p.price = magnitudes[m] * (1 + (n * 37) % 90) / 10 + 1;
    // BTC quotes replace both values together, because the price is only meaningful with its
    // scale. For n = 8 the price is 1000 + 63352 = 64352, which reads 0.00064352.
    if (p.quote == QLatin1String("BTC")) {
        p.priceScale = 8;
        p.price = 1000 + (n * 7919) % 900000;
    }
    p.plates[0] = 1 + n % kPlateCount;
    // The second sector changes only every eight pairs and may equal the first: n = 9 gives 2 and
    // 2, while n = 10 gives 3 and 2.
    p.plates[1] = 1 + (n / kPlateCount) % kPlateCount;
    // A few pairs are only found by a search, a few never by a search.
    p.displayLevel = (n % 50 == 7) ? "SEARCH" : (n % 50 == 19) ? "DIRECT" : "FULL";
    return p;
}

QString symbolOf(const Pair& p)
{
    return p.base.toLower() + u'_' + p.quote.toLower();
}

} // namespace

// With 20 heads and 14 tails, the first 280 values of n use each combination once. The n / h term
// is what makes this work: without it, a given head would meet only 7 of the 14 tails. For
// example, n = 21 takes heads[7] and tails[8], giving "NEMA".
QString sandboxMarketListBase(int n)
{
    static const char* const heads[] = {"ZO", "KA", "LU", "VE", "MI", "TOR", "QUA", "NE", "SY", "DRA", "FEL", "RHO", "PY", "XA",
                                        "BRI", "CAL", "GLI", "HEX", "JUN", "OM"};
    static const char* const tails[] = {"N", "X", "RA", "LO", "VI", "TH", "CO", "DEX", "MA", "RIS", "GO", "ZEN", "PI", "K"};
    constexpr int h = int(sizeof(heads) / sizeof(heads[0]));
    constexpr int t = int(sizeof(tails) / sizeof(tails[0]));
    // Walk heads and tails with co-prime steps so neighbours differ in both parts.
    QString s = QString::fromLatin1(heads[(n * 7) % h]) + QString::fromLatin1(tails[(n * 3 + n / h) % t]);
    // From n = 280 the combinations repeat, so a round number keeps the names distinct: 0 gives
    // "ZON" and 280 gives "ZON1".
    if (n >= h * t)
        s += QString::number(n / (h * t));
    return s;
}

void registerSandboxMarketLists(SandboxServer& server, SandboxMarketListsSize size)
{
    const QString fixtures = server.fixturesDir().isEmpty() ? QStringLiteral(RAVU_SANDBOX_FIXTURES) : server.fixturesDir();
    json spotSymbols = readJson(fixtures, QStringLiteral("spot_symbols.json"));
    json futuresSymbols = readJson(fixtures, QStringLiteral("futures_symbols.json"));
    // The type test has to come before the key lookup, as indexing an array by a string key
    // throws. When either fixture is unusable the function leaves here, before it has added an
    // instrument or a route.
    if (!spotSymbols.is_object() || !spotSymbols["symbols"].is_array() || spotSymbols["symbols"].empty()
        || !futuresSymbols.is_array() || futuresSymbols.empty())
        return;

    // The templates are copies because the loop appends to the arrays they come from, which can
    // move the elements. Fields that the loop doesn't overwrite keep the fixture's values.
    const json spotTemplate = spotSymbols["symbols"][0];
    const json futuresTemplate = futuresSymbols[0];
    std::vector<MarketSimulator::Instrument> added;
    QStringList known = server.simulator().symbols();
    int id = 1000;
    // n counts candidates and made counts accepted pairs. The cap on n ends the loop even if many
    // symbols are already known.
    for (int n = 0, made = 0; made < size.spot && n < size.spot * 4; ++n) {
        const Pair p = makePair(n);
        const QString symbol = symbolOf(p);
        if (known.contains(symbol))
            continue;
        known << symbol;
        MarketSimulator::Instrument inst;
        inst.symbol = symbol;
        inst.base = p.base;
        inst.quote = p.quote;
        inst.priceScale = p.priceScale;
        inst.qtyScale = 2;
        // Opened up to 6 % away from the price, so the lists start with rises and falls.
        inst.price = p.price;
        // The offset runs from -12 to 12 two-hundredths. For n = 0 the price 200001 gets an open
        // of 212001, so that pair starts about 6 % down.
        inst.open = std::max<qint64>(1, p.price - p.price * ((n * 13) % 25 - 12) / 200);
        inst.high = std::max(inst.price, inst.open);
        inst.low = std::min(inst.price, inst.open);
        // A price below 400 units would otherwise get a step of 0 and never move.
        inst.maxStep = std::max<qint64>(1, p.price / 400);
        inst.maxQty = 1000 + (n * 131) % 90000;
        inst.baseVolume = inst.maxQty * (50 + n % 400);
        inst.quoteVolume = inst.baseVolume * p.price;
        added.push_back(inst);

        json s = spotTemplate;
        s["id"] = ++id;
        s["symbol"] = symbol.toStdString();
        s["displayName"] = (p.base + u'/' + p.quote).toStdString();
        s["baseCurrency"] = p.base.toLower().toStdString();
        s["quoteCurrency"] = p.quote.toLower().toStdString();
        s["baseCurrencyId"] = id;
        s["pricePrecision"] = p.priceScale;
        s["quantityPrecision"] = 2;
        // Weights fall from 90 to 1 and then start again, so the 91st pair has 90 like the first.
        s["displayWeight"] = 90 - made % 90;
        s["displayLevel"] = p.displayLevel;
        s["plates"] = json::array({p.plates[0], p.plates[1]});
        spotSymbols["symbols"].push_back(s);

        // BTC pairs use up a place without becoming contracts, so size.futures is an upper bound.
        // If no symbol is skipped, the first 200 pairs hold 22 of them and give 178 contracts.
        if (made < size.futures && p.quote == QLatin1String("USDT")) {
            json f = futuresTemplate;
            f["id"] = id;
            f["symbol"] = symbol.toStdString();
            f["pair"] = symbol.toStdString();
            f["baseCoin"] = p.base.toLower().toStdString();
            f["quoteCoin"] = "usdt";
            f["pricePrecision"] = p.priceScale;
            // One unit of the last price digit, as the contract's detail row names it.
            f["minStepPrice"] = p.priceScale <= 0 ? std::string("1")
                                                  : "0." + std::string(std::size_t(p.priceScale - 1), '0') + "1";
            f["contractType"] = (made % 23 == 5) ? "DELIVERY" : "PERPETUAL";
            f["labels"] = json::array();
            f["plates"] = json::array({p.plates[0], p.plates[1]});
            futuresSymbols.push_back(f);
        }
        ++made;
    }
    server.simulator().addInstruments(added);

    json plates = json::array();
    for (int i = 0; i < kPlateCount; ++i)
        plates.push_back(json{{"id", i + 1}, {"plate", kPlates[i]}});

    const auto spotDoc = std::make_shared<json>(std::move(spotSymbols));
    const auto futuresDoc = std::make_shared<json>(std::move(futuresSymbols));
    server.addRoute("GET", QStringLiteral("/v1/spot/market/public/symbol"), [spotDoc](const SandboxRequest& r) {
        json payload = *spotDoc;
        // A caller that already names version 1 gets the reply without the list. The erase works
        // on a copy, so later requests still see the full document.
        if (r.query.queryItemValue(QStringLiteral("version")) == QLatin1String("1"))
            payload.erase("symbols");
        return SandboxReply::okJson(payload);
    });
    server.addRoute("GET", QStringLiteral("/v1/future-u/market/public/symbol/list"),
                    [futuresDoc](const SandboxRequest&) { return SandboxReply::okJson(*futuresDoc); });
    server.addRoute("GET", QStringLiteral("/v1/future-u/market/v2/public/symbol/list"), [futuresDoc](const SandboxRequest& r) {
        json payload{{"version", "1"}, {"time", 1704067200000}, {"symbols", *futuresDoc}};
        if (r.query.queryItemValue(QStringLiteral("version")) == QLatin1String("1"))
            payload.erase("symbols");
        return SandboxReply::okJson(payload);
    });
    server.addRoute("GET", QStringLiteral("/v1/spot/market/public/plate"),
                    [plates](const SandboxRequest&) { return SandboxReply::okJson(plates); });
    server.addRoute("GET", QStringLiteral("/v1/future-u/market/public/plate/list"),
                    [plates](const SandboxRequest&) { return SandboxReply::okJson(plates); });

    // Server favourites of the signed-in user: spot is read-only here, futures can be changed.
    const auto futureStars = std::make_shared<QStringList>(QStringList{QStringLiteral("btc_usdt"), QStringLiteral("eth_usdt")});
    server.addRoute("GET", QStringLiteral("/v1/spot/account/symbol-star/list"), [](const SandboxRequest&) {
        return SandboxReply::okJson(json::array({"btc_usdt", "eth_usdt", "sol_usdt"}));
    });
    server.addRoute("GET", QStringLiteral("/v1/future-u/user/user/collection/list"), [futureStars](const SandboxRequest&) {
        json out = json::array();
        for (const QString& s : *futureStars)
            out.push_back(s.toStdString());
        return SandboxReply::okJson(out);
    });
    // Builds the handler for either direction. Both handlers share one list with the query route
    // above, so a change shows in the next listing.
    const auto change = [futureStars](bool add) {
        return [futureStars, add](const SandboxRequest& r) {
            // A body that isn't an object, or whose symbol isn't a string, ends up as an empty
            // string here and is refused below.
            const QString symbol = r.json().toObject().value(QStringLiteral("symbol")).toString();
            if (symbol.isEmpty())
                return SandboxReply::fail(400, QStringLiteral("symbol is required"));
            // Adding a present symbol or removing an absent one succeeds with false and changes
            // nothing. This also keeps the list free of duplicates, so removing one entry is
            // enough.
            if (add ? futureStars->contains(symbol) : !futureStars->contains(symbol))
                return SandboxReply::okJson(false);
            if (add)
                futureStars->append(symbol);
            else
                futureStars->removeOne(symbol);
            return SandboxReply::okJson(true);
        };
    };
    server.addRoute("POST", QStringLiteral("/v1/future-u/user/user/collection/add"), change(true));
    server.addRoute("POST", QStringLiteral("/v1/future-u/user/user/collection/cancel"), change(false));
}

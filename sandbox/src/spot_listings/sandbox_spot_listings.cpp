/*
 * Adds three extra spot pairs to a running sandbox: their instruments to the simulator, their
 * entries to the symbol and currency lists, and a route listing the ETF token. The ids tie the
 * parts together, so a pair's number and its currency's number must agree in all the places that
 * name them. It also wraps the existing notes route, so that loading the notes books the same
 * amount in the user's spot account. The notes route must therefore be registered before this code
 * runs, or the wrapping is skipped.
 */
#include "sandbox/src/spot_listings/sandbox_spot_listings.h"

#include "sandbox/src/sandbox_list_extension.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <nlohmann/json.hpp>

namespace {
using json = nlohmann::ordered_json;
using namespace sandbox_spot_listings;

/// Marks the lists this area extends, in their versions.
const std::string kSuffix = "+listings";

// Prices are whole numbers in units of the fourth decimal, and the day's figures are derived from
// them by integer division. For 9985, which means 0.9985, the open is 9985 - 99 = 9886, the high
// 10184, the low 9886 - 124 = 9762.
MarketSimulator::Instrument instrument(const QString& symbol, const QString& base, qint64 price, qint64 maxQty)
{
    MarketSimulator::Instrument i;
    i.symbol = symbol;
    i.base = base;
    i.quote = QStringLiteral("USDT");
    i.priceScale = 4;
    i.qtyScale = 0;
    i.price = price;
    i.open = price - price / 100;
    i.high = price + price / 50;
    i.low = i.open - price / 80;
    // At least 1, because a price under 500 would divide to 0 and leave no room to move. For 9985
    // the step is 19.
    i.maxStep = std::max<qint64>(1, price / 500);
    i.maxQty = maxQty;
    i.baseVolume = maxQty * 120;
    // In price units times whole coins: 5000 gives a base volume of 600000 and, at 9985, a quote
    // volume of 5991000000.
    i.quoteVolume = i.baseVolume * price;
    return i;
}

// Builds an entry for a pair that is online and tradable; the caller overrides what differs, as
// for the pair that opens later. Precisions and tick sizes have to agree with the scales in
// instrument(): four price decimals and whole quantities.
json symbolEntry(int id, const QString& symbol, const QString& base, int baseId, qint64 startMs)
{
    const std::string b = base.toStdString();
    json s = json::object();
    s["id"] = id;
    s["symbol"] = symbol.toStdString();
    s["displayName"] = (base.toUpper() + QStringLiteral("/USDT")).toStdString();
    s["state"] = "ONLINE";
    s["stateTime"] = startMs;
    s["tradingEnabled"] = true;
    s["openapiEnabled"] = true;
    s["nextStateTime"] = nullptr;
    s["nextState"] = nullptr;
    s["depthMergePrecision"] = 4;
    s["baseCurrency"] = b;
    s["baseCurrencyPrecision"] = 0;
    s["baseCurrencyId"] = baseId;
    s["quoteCurrency"] = "usdt";
    s["quoteCurrencyPrecision"] = 8;
    s["quoteCurrencyId"] = 100;
    s["pricePrecision"] = 4;
    s["quantityPrecision"] = 0;
    s["orderTypes"] = json::array({"LIMIT", "MARKET"});
    s["timeInForces"] = json::array({"GTC", "IOC", "FOK"});
    s["displayWeight"] = 40;
    s["displayLevel"] = "FULL";
    s["plates"] = json::array({1});
    s["filters"] = json::array({json{{"filter", "PRICE"}, {"min", nullptr}, {"tickSize", "0.0001"}},
                                json{{"filter", "QUANTITY"}, {"min", "1"}, {"tickSize", "1"}}});
    return s;
}

} // namespace

void registerSandboxSpotListings(SandboxServer& server)
{
    // Integer division cuts the opening time down to the minute: at 00:00:25, five minutes on is
    // 00:05:25, which becomes 00:05:00. The wait is thus over four minutes and at most five.
    const qint64 startMs = server.nowMs();
    // Opening on a whole minute, a few minutes from now.
    const qint64 opensAt = (startMs + kOpensInMs) / 60000 * 60000;

    // Once until the next reset (which drops both the instruments and the routes).
    if (server.simulator().find(kNoteSymbol))
        return;
    server.simulator().addInstruments({instrument(kNoteSymbol, QStringLiteral("VNOTE"), 9985, 5000),
                                       instrument(kPreOpenSymbol, QStringLiteral("NOVA"), 8500, 20000),
                                       instrument(kEtfSymbol, QStringLiteral("BTC3S"), 12764, 80000)});

    json note = symbolEntry(2001, kNoteSymbol, QStringLiteral("vnote"), 900, startMs);
    note["type"] = "nft";
    json nova = symbolEntry(2002, kPreOpenSymbol, QStringLiteral("nova"), 901, startMs);
    // State, trading flag and next state go together: the pair is shown as closed, with the time
    // it will open. Its instrument is already in the simulator, so depth and candles are served
    // before then.
    nova["state"] = "OFFLINE";
    nova["tradingEnabled"] = false;
    nova["nextState"] = "ONLINE";
    nova["nextStateTime"] = opensAt;
    json etf = symbolEntry(2003, kEtfSymbol, QStringLiteral("btc3s"), 902, startMs);
    sandboxExtendList(server, QStringLiteral("/v1/spot/market/public/symbol"), kSuffix, "symbols", json::array({note, nova, etf}));

    // Id 900 is the currency id the notes themselves carry and the base currency id of the note
    // pair.
    json vnote = sandboxCurrencyEntry(900, "VNOTE", "vNote", "Softnote vNote", 30);
    vnote["type"] = "nft";
    vnote["nominalValue"] = "100,500,1000";
    sandboxExtendList(server, QStringLiteral("/v1/spot/balance/public/currencies"), kSuffix, "currencies",
                      json::array({vnote, sandboxCurrencyEntry(901, "NOVA", "NOVA", "Nova", 20),
                                   sandboxCurrencyEntry(902, "BTC3S", "BTC3S", "BTC 3x Short", 10)}));
    // The ETF list: the one token, three times short on BTC.
    server.addRoute("GET", QStringLiteral("/v1/spot/market/public/etf/list"), [](const SandboxRequest&) {
        // Symbol id 2003 repeats the one in the symbol list, and the net worth 1.2764 is the
        // instrument's starting price of 12764 at four decimals.
        return SandboxReply::okJson(json::array({json{{"symbol", kEtfSymbol.toStdString()},
                                                      {"symbolId", 2003},
                                                      {"baseCurrency", "btc"},
                                                      {"maxLeverage", 3},
                                                      {"direction", "SHORT"},
                                                      {"initialNetWorth", "1"},
                                                      {"latestNetWorth", "1.2764"},
                                                      {"managementRate", "0.0003"},
                                                      {"instruction", ""}}}));
    });

    // Whoever looks at their notes holds them in the balance book too (the frozen note frozen), so
    // the note market's sell side has something to sell.
    const SandboxHandler notes = server.route("GET", QStringLiteral("/v1/spot/balance/nft/position"));
    if (notes) {
        // The earlier handler is captured by value and was fetched before this route takes its
        // path, so the call below reaches the original answer and not this wrapper.
        server.addRoute("GET", QStringLiteral("/v1/spot/balance/nft/position"), [notes, &server](const SandboxRequest& r) {
            const QString user = SandboxSpotTrading::userOf(r);
            if (!user.isEmpty()) {
                auto& coins = SandboxSpotTrading::of(server).account(user).coins;
                // Tests for the entry, not its amount, so a balance changed by trading is not
                // refilled on the next load. The notes add up to 100 + 500 + 1000 = 1600, of which
                // the frozen 1000 leaves 600 to sell.
                if (!coins.count(QStringLiteral("vnote")))
                    coins[QStringLiteral("vnote")] = SandboxSpotTrading::Holding{Decimal(1600), Decimal(1000)};
            }
            // Runs for a request without a token too, so the original handler decides how to
            // refuse it.
            return notes(r);
        });
    }
}

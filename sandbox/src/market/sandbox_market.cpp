/*
 * Serves simulated exchange market data for spot and futures, as REST answers and as socket pushes
 * on each server tick. Prices come from the server's simulator, while the order books live here,
 * one set per market, each book built on first use around the instrument's price. A tick moves the
 * books first and then pushes depth, trades and candles to the subscribed keys, so a REST snapshot
 * taken between ticks carries the id that the next depth update follows. Candles and trades are
 * not stored but recomputed from seeded generators, which lets both transports give matching
 * figures. Registration clears the books before it adds the routes, and can be repeated.
 */
#include "sandbox/src/market/sandbox_market.h"

#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/sandbox_json.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QFile>
#include <QJsonObject>
#include <QUrlQuery>
#include <cmath>
#include <random>

using json = nlohmann::ordered_json;

namespace {

using sandbox_text::str;

// Distance between neighbouring book levels, a tenth of the largest price step: maxStep 40 gives
// 4. With maxStep 7 the division gives 0, and the floor of 1 keeps the levels from all landing on
// one price.
qint64 spacing(const MarketSimulator::Instrument& inst)
{
    return std::max<qint64>(1, inst.maxStep / 10);
}

// The map sorts prices upwards, so bids are read from the back and asks from the front; both then
// start at the best price, and the limit cuts off the far levels. A limit of 0 or less gives an
// empty array.
json levels(const std::map<qint64, qint64>& side, bool descending, int limit, int priceScale, int qtyScale)
{
    json out = json::array();
    auto add = [&](qint64 p, qint64 q) {
        out.push_back(json::array({str(MarketSimulator::formatScaled(p, priceScale)),
                                   str(MarketSimulator::formatScaled(q, qtyScale))}));
    };
    if (descending) {
        for (auto it = side.rbegin(); it != side.rend() && int(out.size()) < limit; ++it)
            add(it->first, it->second);
    } else {
        for (auto it = side.begin(); it != side.end() && int(out.size()) < limit; ++it)
            add(it->first, it->second);
    }
    return out;
}

// Unlike levels, this sends the whole map in rising price order for both sides, and keeps entries
// with quantity 0, since these tell a follower to drop the level.
json changes(const std::map<qint64, qint64>& side, int priceScale, int qtyScale)
{
    json out = json::array();
    for (const auto& [p, q] : side)
        out.push_back(json::array({str(MarketSimulator::formatScaled(p, priceScale)),
                                   str(MarketSimulator::formatScaled(q, qtyScale))}));
    return out;
}

// A file that can't be opened gives null and one that doesn't parse gives a discarded value
// instead of an exception. Neither counts as an array, which the versioned routes use to fall back
// to an empty list.
json readFixture(const QString& dir, const QString& name)
{
    QFile f(dir + u'/' + name);
    if (!f.open(QIODevice::ReadOnly))
        return json();
    return json::parse(f.readAll().toStdString(), nullptr, false);
}

// A missing or non-numeric parameter gives the fallback, but 0 and negative numbers pass through,
// so limiting the range is left to the method that uses the value.
int queryInt(const SandboxRequest& r, const char* key, int fallback)
{
    bool ok = false;
    const int v = r.query.queryItemValue(QLatin1String(key)).toInt(&ok);
    return ok ? v : fallback;
}

} // namespace

SandboxMarket::SandboxMarket(SandboxServer& server) : QObject(&server), _server(server)
{
    setObjectName(kPartName);
    // The constant gives this generator a sequence apart from one seeded with the plain simulator
    // seed, yet repeatable for the same seed. reset uses the same constant, so a reset market
    // draws like a fresh one.
    _rng.seed(server.simulator().seed() ^ 0x6d61726b6574ull);
    connect(&server, &SandboxServer::ticked, this, &SandboxMarket::onTick);
}

// Clearing the books is enough, as book builds each again at the then current price when it is
// next asked for. Quantities come from one shared generator, so they depend on the order in which
// books are first used. The favourites are left as they are.
void SandboxMarket::reset()
{
    _spotBooks.clear();
    _futuresBooks.clear();
    _rng.seed(_server.simulator().seed() ^ 0x6d61726b6574ull);
    _ticks = 0;
}

// The last character is the unit and its case matters: "15m" is 900000 ms, while "1M" is a month
// counted as 30 days. Text with an unknown unit, no number or a number below 1 gives 0, which
// callers must check before dividing by it.
qint64 SandboxMarket::intervalMs(const QString& interval)
{
    // "1mk" is the time-line view of the 1-minute candles.
    if (interval == QLatin1String("1mk"))
        return 60'000;
    if (interval.size() < 2)
        return 0;
    bool ok = false;
    const qint64 n = interval.left(interval.size() - 1).toLongLong(&ok);
    if (!ok || n <= 0)
        return 0;
    switch (interval.back().unicode()) {
    case 'm': return n * 60'000;
    case 'h': return n * 3'600'000;
    case 'd': return n * 86'400'000;
    case 'w': return n * 7 * 86'400'000;
    case 'M': return n * 30 * 86'400'000;
    }
    return 0;
}

// Lays out the levels evenly on both sides and leaves the price itself empty. With price 1000 and
// a spacing of 4, bids run from 996 down to 760 and asks from 1004 up to 1240.
void SandboxMarket::seedBook(Book& b, const MarketSimulator::Instrument& inst)
{
    const qint64 step = spacing(inst);
    // Quantities start at 1 because 0 means removal in the update stream. The upper bound of at
    // least 2 keeps the range valid for a tiny maxQty.
    std::uniform_int_distribution<qint64> qty(1, std::max<qint64>(2, inst.maxQty));
    for (int i = 1; i <= kBookLevels; ++i) {
        b.bids[inst.price - i * step] = qty(_rng);
        b.asks[inst.price + i * step] = qty(_rng);
    }
    // Starts above 0, the value lastUpdateId returns for a book that does not exist yet.
    b.lastId = 1000;
}

// Finds or creates the book, so even a plain depth request can add one and draw from the
// generator. Don't hold the returned reference across a call for another symbol: inserting into a
// QHash can move its entries.
SandboxMarket::Book& SandboxMarket::book(const MarketSimulator::Instrument& inst, bool futures)
{
    auto& books = futures ? _futuresBooks : _spotBooks;
    auto it = books.find(inst.symbol);
    if (it == books.end()) {
        it = books.insert(inst.symbol, Book());
        seedBook(*it, inst);
    }
    return *it;
}

std::pair<std::map<qint64, qint64>, std::map<qint64, qint64>>
SandboxMarket::moveBook(Book& b, const MarketSimulator::Instrument& inst)
{
    // These maps collect the final quantity per price, so a level touched twice in one move goes
    // out once, with its last value. Each change to the book below must be noted here too, or
    // followers drift away from the snapshots.
    std::map<qint64, qint64> bidChanges, askChanges;
    const qint64 step = spacing(inst);
    // Levels the price moved through go away.
    for (auto it = b.bids.begin(); it != b.bids.end();) {
        // Removing levels at or beyond the price before quoting keeps the book uncrossed. If the
        // price rises from 1000 to 1010 with a spacing of 4, the asks at 1004 and 1008 go and 1012
        // stays.
        if (it->first >= inst.price) {
            bidChanges[it->first] = 0;
            it = b.bids.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = b.asks.begin(); it != b.asks.end();) {
        if (it->first <= inst.price) {
            askChanges[it->first] = 0;
            it = b.asks.erase(it);
        } else {
            ++it;
        }
    }
    // Fresh quotes near the price; the book keeps its depth.
    std::uniform_int_distribution<qint64> qty(1, std::max<qint64>(2, inst.maxQty));
    // At least one step away, so a fresh quote never sits on the price itself. At price 1010 and
    // spacing 4, new bids fall between 1006 and 978.
    std::uniform_int_distribution<int> near(1, 8);
    // Draws can hit the same level again, so a tick quotes between one and four distinct prices
    // per side.
    for (int k = 0; k < 4; ++k) {
        const qint64 bid = inst.price - near(_rng) * step;
        const qint64 ask = inst.price + near(_rng) * step;
        b.bids[bid] = bidChanges[bid] = qty(_rng);
        b.asks[ask] = askChanges[ask] = qty(_rng);
    }
    // New quotes would make the book grow without end, so each side is held to twice its starting
    // depth, 120 levels. The levels farthest from the price go first: the lowest bids here, the
    // highest asks below. They are reported with quantity 0.
    while (int(b.bids.size()) > kBookLevels * 2) {
        bidChanges[b.bids.begin()->first] = 0;
        b.bids.erase(b.bids.begin());
    }
    while (int(b.asks.size()) > kBookLevels * 2) {
        askChanges[std::prev(b.asks.end())->first] = 0;
        b.asks.erase(std::prev(b.asks.end()));
    }
    return {bidChanges, askChanges};
}

// Marks the symbol's spot and futures books alike, creating them if needed; an unknown symbol does
// nothing. The next tick uses the gap up, whether or not anyone is subscribed, and a second call
// before that tick replaces the first value instead of adding to it.
void SandboxMarket::injectDepthGap(const QString& symbol, int skip)
{
    for (auto* books : {&_spotBooks, &_futuresBooks}) {
        if (const auto* inst = _server.simulator().find(symbol))
            (books == &_spotBooks ? book(*inst, false) : book(*inst, true)).pendingGap = skip;
    }
}

// Looks the book up without creating it, so asking leaves the generator's sequence untouched. A
// book nobody has used yet gives 0.
qint64 SandboxMarket::lastUpdateId(const QString& symbol, bool futures) const
{
    const auto& books = futures ? _futuresBooks : _spotBooks;
    const auto it = books.constFind(symbol);
    return it == books.cend() ? 0 : it->lastId;
}

// Returns null for an unknown symbol, which the route turns into error 3001. The limit counts
// levels per side.
json SandboxMarket::spotDepth(const QString& symbol, int limit)
{
    const auto* inst = _server.simulator().find(symbol);
    if (!inst)
        return json();
    Book& b = book(*inst, false);
    json d = json::object();
    d["timestamp"] = _server.nowMs();
    // A follower joins the stream here: with 1000 in the snapshot, the next update starts at 1001
    // unless a gap was injected.
    d["lastUpdateId"] = b.lastId;
    d["bids"] = levels(b.bids, true, limit, inst->priceScale, inst->qtyScale);
    d["asks"] = levels(b.asks, false, limit, inst->priceScale, inst->qtyScale);
    return d;
}

json SandboxMarket::futuresDepth(const QString& symbol, int limit)
{
    // A demo-market contract ("sim_btc_usdt") trades on its real market's book.
    const bool demo = symbol.startsWith(QLatin1String("sim_"));
    // Cutting the four characters of the prefix turns "sim_btc_usdt" into "btc_usdt", so both
    // names share one book and one run of ids.
    const auto* inst = _server.simulator().find(demo ? symbol.mid(4) : symbol);
    if (!inst)
        return json();
    Book& b = book(*inst, true);
    json d = json::object();
    d["t"] = _server.nowMs();
    // The answer repeats the demo name that was asked for, not the name of the market behind it.
    d["s"] = demo ? str(symbol) : str(inst->symbol);
    d["u"] = b.lastId;
    // Futures books count whole contracts.
    d["b"] = levels(b.bids, true, limit, inst->priceScale, 0);
    d["a"] = levels(b.asks, false, limit, inst->priceScale, 0);
    return d;
}

namespace {

// A slow swell of a few tenths of a percent over dozens of candles, so a chart of past candles shows
// trends instead of noise around one price.
double swell(qint64 index)
{
    // The three waves repeat after roughly 383, 145 and 44 candles. Their heights add up to 3.1,
    // so two values differ by at most 6.2; at 0.4 percent of inst.open per unit, as candle applies
    // it, the trend stays within about 2.5 percent.
    const double i = double(index);
    return 1.6 * std::sin(i / 61.0) + 1.0 * std::sin(i / 23.0) + 0.5 * std::sin(i / 7.0);
}

} // namespace

json SandboxMarket::candle(const MarketSimulator::Instrument& inst, const QString& interval, qint64 openTime,
                           bool futures, bool live) const
{
    // A candle's figures are derived from the symbol, interval and time, so REST and socket agree.
    // Past closes follow the swell and end at the current price; each candle opens at the close before.
    const qint64 ms = std::max<qint64>(1, intervalMs(interval));
    const qint64 nowIndex = _server.nowMs() / ms;
    const qint64 spread = std::max<qint64>(1, inst.maxStep * 4);
    // Depends on the time alone for a given symbol, interval and current price, with a generator
    // seeded anew per call. That is why a candle's open, computed as the close one interval
    // earlier, equals the close of the candle before it.
    auto closeAt = [&](qint64 t) {
        if (t / ms >= nowIndex)
            return inst.price;
        std::mt19937_64 r(quint64(t) ^ qHash(inst.symbol + interval));
        std::uniform_int_distribution<qint64> noise(-spread, spread);
        const double unit = double(inst.open) * 0.004;
        // Subtracting the swell at the present index makes the trend shrink to 0 towards now, so
        // past candles run into the live price without a jump.
        const qint64 trend = qint64(std::llround((swell(t / ms) - swell(nowIndex)) * unit));
        return std::max<qint64>(1, inst.price + trend + noise(r));
    };
    // A second sequence for wicks and volume, apart from the one behind the closes. As its seed
    // holds no current time, the live candle keeps its wick lengths and volume between ticks and
    // only follows the price. The order of the draws below is part of the result.
    std::mt19937_64 rng(quint64(openTime) ^ qHash(inst.symbol + interval) ^ 0x5bd1e995u);
    const qint64 close = live ? inst.price : closeAt(openTime);
    const qint64 open = closeAt(openTime - ms);
    std::uniform_int_distribution<qint64> wick(0, spread / 2 + 1);
    // Wicks are added outside the body, so the high is never below open or close.
    const qint64 high = std::max(open, close) + wick(rng);
    const qint64 low = std::max<qint64>(1, std::min(open, close) - wick(rng));
    std::uniform_int_distribution<qint64> v(inst.maxQty, inst.maxQty * 50);
    const qint64 vol = v(rng);
    json c = json::object();
    c["t"] = openTime;
    if (futures)
        c["s"] = str(inst.symbol);
    c["o"] = str(MarketSimulator::formatScaled(open, inst.priceScale));
    c["c"] = str(MarketSimulator::formatScaled(close, inst.priceScale));
    c["h"] = str(MarketSimulator::formatScaled(high, inst.priceScale));
    c["l"] = str(MarketSimulator::formatScaled(low, inst.priceScale));
    c[futures ? "a" : "q"] = str(MarketSimulator::formatScaled(vol, inst.qtyScale));
    // Multiplying two scaled integers adds their scales: quantity 1500 at scale 3 times price 2000
    // at scale 2 is 3000000 at scale 5, which is 30.
    c["v"] = str(MarketSimulator::formatScaled(vol * close, inst.qtyScale + inst.priceScale));
    return c;
}

// Returns candles oldest first, ending with the one that contains endTime. An unknown symbol or
// interval gives an empty array.
json SandboxMarket::klines(const QString& symbol, const QString& interval, int limit, qint64 endTime,
                           bool futures) const
{
    const auto* inst = _server.simulator().find(symbol);
    const qint64 ms = intervalMs(interval);
    json out = json::array();
    if (!inst || ms == 0)
        return out;
    // Caps the end at the present and rounds down to a candle start. With one-minute candles and a
    // time of 125000, the last candle opens at 120000, and a limit of 3 gives 0, 60000 and 120000.
    const qint64 current = (std::min(endTime, _server.nowMs()) / ms) * ms;
    limit = std::clamp(limit, 1, 1500);
    for (int i = limit - 1; i >= 0; --i) {
        const qint64 t = current - i * ms;
        // A candle is live while its end still lies ahead: 120000 + 60000 is past 125000, so that
        // one closes at the current price.
        out.push_back(candle(*inst, interval, t, futures, t + ms > _server.nowMs()));
    }
    return out;
}

json SandboxMarket::recentTrades(const QString& symbol, int limit, bool futures) const
{
    const auto* inst = _server.simulator().find(symbol);
    json out = json::array();
    if (!inst)
        return out;
    // Seeding with the simulator's step count keeps prices, quantities and sides the same until
    // the next step, while the times move with the clock. Spot and futures draw the same values
    // and differ in how the quantity is scaled.
    std::mt19937_64 rng(quint64(_server.simulator().steps()) ^ qHash(symbol));
    std::uniform_int_distribution<qint64> d(-inst->maxStep, inst->maxStep);
    std::uniform_int_distribution<qint64> q(1, std::max<qint64>(2, inst->maxQty));
    const qint64 now = _server.nowMs();
    // At least one trade comes back for a known symbol, which onTick relies on when it takes
    // element 0.
    for (int i = 0; i < std::clamp(limit, 1, 100); ++i) {
        json t = json::object();
        t["s"] = str(inst->symbol);
        t["t"] = now - i * 1500;
        // The newest trade is what made the last price, as on an exchange: the ticker, the live candle and
        // the trade feed agree, and a screen following two of them does not flip between two last prices.
        const qint64 step = d(rng); // drawn for the newest too, so the older trades keep their prices
        const qint64 price = i == 0 ? inst->price : std::max<qint64>(1, inst->price + step);
        t["p"] = str(MarketSimulator::formatScaled(price, inst->priceScale));
        t["q"] = str(MarketSimulator::formatScaled(q(rng), futures ? 0 : inst->qtyScale));
        t["b"] = (rng() & 1) == 1;
        out.push_back(t);
    }
    return out;
}

// Runs on the server's ticked signal, once through for spot and once for futures, each with its
// own subscription keys.
void SandboxMarket::onTick()
{
    ++_ticks;
    const qint64 now = _server.nowMs();
    for (bool futures : {false, true}) {
        const SandboxSocketKind kind = futures ? SandboxSocketKind::FuturesPublic : SandboxSocketKind::SpotPublic;
        const QStringList keys = _server.subscriptions(kind);
        for (const auto& inst : _server.simulator().instruments()) {
            // Every book moves, followed or not, so its ids keep counting like a real feed.
            Book& b = book(inst, futures);
            auto [bidChanges, askChanges] = moveBook(b, inst);
            // Continues right after the last id, and taking the gap also sets it back to 0. After
            // 1000 the update starts at 1001, or at 1006 with a gap of 5.
            const qint64 first = b.lastId + 1 + std::exchange(b.pendingGap, 0);
            // An update covers one to three ids, so followers must compare its first id with their
            // last one instead of counting messages.
            b.lastId = first + qint64(_rng() % 3);
            const QString depthKey = QStringLiteral("depth_update@") + inst.symbol;
            if (keys.contains(depthKey)) {
                json d = json::object();
                d["s"] = str(inst.symbol);
                d["t"] = now;
                // The two feeds differ in shape: futures sends the first and last id as text, spot
                // sends them as numbers under other names.
                if (futures) {
                    d["fu"] = std::to_string(first);
                    d["u"] = std::to_string(b.lastId);
                } else {
                    d["fi"] = first;
                    d["i"] = b.lastId;
                }
                d["b"] = changes(bidChanges, inst.priceScale, futures ? 0 : inst.qtyScale);
                d["a"] = changes(askChanges, inst.priceScale, futures ? 0 : inst.qtyScale);
                _server.push(kind, depthKey, d);
            }
            const QString tradeKey = QStringLiteral("trade@") + inst.symbol;
            if (keys.contains(tradeKey)) {
                json t = recentTrades(inst.symbol, 1, futures).at(0);
                // Futures trades carry the amount as "a" and the side as a word. The deal route
                // does the same conversion, so a change here belongs there too.
                if (futures) {
                    t["a"] = t["q"];
                    t.erase("q");
                    t["m"] = t["b"].get<bool>() ? "BID" : "ASK";
                    t.erase("b");
                }
                _server.push(kind, tradeKey, t);
            }
        }
        for (const QString& key : keys) {
            if (!key.startsWith(QLatin1String("kline@")))
                continue;
            // The key "kline@btc_usdt,1m" yields "btc_usdt" and "1m" once the six leading
            // characters are gone. Keys of another shape, or with an unknown symbol or interval,
            // are skipped.
            const QStringList params = key.mid(6).split(u',');
            const auto* inst = params.size() == 2 ? _server.simulator().find(params[0]) : nullptr;
            const qint64 ms = params.size() == 2 ? intervalMs(params[1]) : 0;
            if (!inst || ms == 0)
                continue;
            // The open time is rounded as in klines, so a push has the same "t" as the newest
            // candle from REST and can replace it.
            _server.push(kind, key, candle(*inst, params[1], (now / ms) * ms, futures, true));
        }
    }
    if (_ticks % 5 == 0)
        pushPrivate();
}

void SandboxMarket::pushPrivate()
{
    // Spot orders, trades and balances come from the spot trading book, for real orders only.
    // Futures: the balances the futures engine books, live and demo each to its own listen keys.
    pushSandboxFuturesBalances(_server);
}

// Handlers run long after this method has returned, so they capture locals and loop variables by
// value. Those that capture this need the market to live as long as the routes; it is a child of
// the server.
void SandboxMarket::installRoutes()
{
    SandboxServer& srv = _server;
    const QString fixtures = srv.fixturesDir();

    srv.addRoute("GET", QStringLiteral("/v1/spot/market/public/depth"), [this](const SandboxRequest& r) {
        const json d = spotDepth(r.query.queryItemValue(QStringLiteral("symbol")), queryInt(r, "limit", 100));
        return d.is_null() ? SandboxReply::fail(3001, QStringLiteral("symbol not found")) : SandboxReply::okJson(d);
    });
    srv.addRoute("GET", QStringLiteral("/v1/spot/market/public/kline"), [this](const SandboxRequest& r) {
        // Checked here because klines answers an unknown symbol with an empty list. An unknown
        // interval still gets that empty list.
        if (!_server.simulator().find(r.query.queryItemValue(QStringLiteral("symbol"))))
            return SandboxReply::fail(3001, QStringLiteral("symbol not found"));
        bool hasEnd = false;
        const qint64 end = r.query.queryItemValue(QStringLiteral("endTime")).toLongLong(&hasEnd);
        return SandboxReply::okJson(klines(r.query.queryItemValue(QStringLiteral("symbol")),
                                           r.query.queryItemValue(QStringLiteral("interval")),
                                           queryInt(r, "limit", 500), hasEnd ? end : _server.nowMs(), false));
    });
    srv.addRoute("GET", QStringLiteral("/v1/spot/market/public/trade/recent"), [this](const SandboxRequest& r) {
        return SandboxReply::okJson(recentTrades(r.query.queryItemValue(QStringLiteral("symbol")), queryInt(r, "limit", 30)));
    });
    srv.addRoute("GET", QStringLiteral("/v1/spot/market/public/time"), [this](const SandboxRequest&) {
        return SandboxReply::okJson(json{{"serverTime", _server.nowMs()}});
    });
    // Spot tickers answer one symbol or a comma list when asked.
    srv.addRoute("GET", QStringLiteral("/v1/spot/market/public/ticker/24h"), [this](const SandboxRequest& r) {
        const QString one = r.query.queryItemValue(QStringLiteral("symbol"));
        const QStringList many = r.query.queryItemValue(QStringLiteral("symbols")).split(u',', Qt::SkipEmptyParts);
        json out = json::array();
        for (const auto& inst : _server.simulator().instruments()) {
            // Both filters apply together, so a symbol outside the comma list gives nothing;
            // without either, each instrument is listed.
            if ((!one.isEmpty() && inst.symbol != one) || (!many.isEmpty() && !many.contains(inst.symbol)))
                continue;
            out.push_back(_server.simulator().spotTicker(inst, _server.nowMs()));
        }
        return SandboxReply::okJson(out);
    });

    // Versioned configurations: the same version answers without a list (nothing changed).
    auto versioned = [fixtures](const QString& file, const char* listKey, bool wrapList) {
        // The file is read again on each request, so an edited fixture shows up without a restart.
        // listKey is kept as a bare pointer and must be a string literal or live as long.
        return [fixtures, file, listKey, wrapList](const SandboxRequest& r) {
            json doc = readFixture(fixtures, file);
            json payload = json::object();
            // Wrapped fixtures are bare arrays and get their version here; the others are objects
            // that bring their own.
            if (wrapList) {
                payload["version"] = "1";
                payload["time"] = 1704067200000;
                payload[listKey] = doc.is_array() ? doc : json::array();
            } else {
                payload = doc;
            }
            // The conditional yields a temporary copy, which this reference keeps alive.
            const json& have = payload.contains("version") ? payload["version"] : json();
            // A text version is compared without the quotes that dump would add, while a numeric
            // one is turned into text, so version=1 matches both "1" and 1.
            const std::string current = have.is_string() ? have.get<std::string>() : have.dump();
            if (r.query.queryItemValue(QStringLiteral("version")).toStdString() == current)
                payload.erase(listKey);
            return SandboxReply::okJson(payload);
        };
    };
    srv.addRoute("GET", QStringLiteral("/v1/spot/market/public/symbol"), versioned(QStringLiteral("spot_symbols.json"), "symbols", false));
    srv.addRoute("GET", QStringLiteral("/v1/future-u/market/v2/public/symbol/list"),
                 versioned(QStringLiteral("futures_symbols.json"), "symbols", true));
    srv.addRoute("GET", QStringLiteral("/v1/future-c/market/v2/public/symbol/list"), [](const SandboxRequest&) {
        return SandboxReply::okJson(json{{"version", "1"}, {"symbols", json::array()}});
    });
    // The coin list with its version; the same version answers without the list.
    srv.addRoute("GET", QStringLiteral("/v1/spot/balance/public/currencies"),
                 versioned(QStringLiteral("spot_currencies.json"), "currencies", false));

    // Futures market data, USDT- and coin-margined alike.
    for (const QString& api : {QStringLiteral("/v1/future-u"), QStringLiteral("/v1/future-c"), QStringLiteral("/dapi"),
                               QStringLiteral("/fapp-mock/fapi"), QStringLiteral("/fapp-mock/dapi")}) {
        srv.addRoute("GET", api + QStringLiteral("/market/public/q/depth"), [this](const SandboxRequest& r) {
            const json d = futuresDepth(r.query.queryItemValue(QStringLiteral("symbol")), queryInt(r, "level", 100));
            return d.is_null() ? SandboxReply::fail(3001, QStringLiteral("symbol not found")) : SandboxReply::okJson(d);
        });
        srv.addRoute("GET", api + QStringLiteral("/market/public/q/kline"), [this](const SandboxRequest& r) {
            bool hasEnd = false;
            const qint64 end = r.query.queryItemValue(QStringLiteral("endTime")).toLongLong(&hasEnd);
            QString symbol = r.query.queryItemValue(QStringLiteral("symbol"));
            // Index and mark series ("btc_index", "btc_mark", "btc_usd_mark_250328") follow their coin's market.
            if (symbol.endsWith(QLatin1String("_index")) || symbol.contains(QLatin1String("_mark")))
                symbol = symbol.section(u'_', 0, 0) + QStringLiteral("_usdt");
            return SandboxReply::okJson(klines(symbol, r.query.queryItemValue(QStringLiteral("interval")),
                                               queryInt(r, "limit", 500), hasEnd ? end : _server.nowMs(), true));
        });
        // The latest trades in the futures socket's shape: amount "a" and maker side "m".
        srv.addRoute("GET", api + QStringLiteral("/market/public/q/deal"), [this](const SandboxRequest& r) {
            // "num" wins over "limit", and 30 applies when neither is a number.
            json out = recentTrades(r.query.queryItemValue(QStringLiteral("symbol")), queryInt(r, "num", queryInt(r, "limit", 30)), true);
            for (json& t : out) {
                t["a"] = t["q"];
                t.erase("q");
                t["m"] = t["b"].get<bool>() ? "BID" : "ASK";
                t.erase("b");
            }
            return SandboxReply::okJson(out);
        });
        srv.addRoute("GET", api + QStringLiteral("/market/public/q/ticker"), [this](const SandboxRequest& r) {
            const auto* inst = _server.simulator().find(r.query.queryItemValue(QStringLiteral("symbol")));
            // An unknown symbol is answered as a success with null, unlike the depth route's
            // error.
            return inst ? SandboxReply::okJson(_server.simulator().futuresTicker(*inst, _server.nowMs()))
                        : SandboxReply::okJson(json());
        });
        // The offset counts in the smallest price unit, so mark and index differ slightly from the
        // last price: 6500012 at scale 2 gives a mark of 65000.13 and an index of 65000.11.
        auto markIndex = [this](const MarketSimulator::Instrument& inst, qint64 offset) {
            return json{{"s", str(inst.symbol)},
                        {"p", str(MarketSimulator::formatScaled(inst.price + offset, inst.priceScale))},
                        {"t", _server.nowMs()}};
        };
        srv.addRoute("GET", api + QStringLiteral("/market/public/q/mark-price"), [this, markIndex](const SandboxRequest& r) {
            const QString symbol = r.query.queryItemValue(QStringLiteral("symbol"));
            json out = json::array();
            for (const auto& inst : _server.simulator().instruments()) {
                if (symbol.isEmpty() || inst.symbol == symbol)
                    out.push_back(markIndex(inst, 1));
            }
            return SandboxReply::okJson(out);
        });
        srv.addRoute("GET", api + QStringLiteral("/market/public/q/symbol-index-price"),
                     [this, markIndex](const SandboxRequest& r) {
                         const auto* inst = _server.simulator().find(r.query.queryItemValue(QStringLiteral("symbol")));
                         return inst ? SandboxReply::okJson(markIndex(*inst, -1)) : SandboxReply::okJson(json());
                     });
        const bool demo = api.contains(QLatin1String("fapp-mock"));
        srv.addRoute("GET", api + QStringLiteral("/user/user/listen-key"), [demo](const SandboxRequest& r) {
            // A listen key per bearer (demo trading's its own): the sandbox never shows the token itself.
            const QByteArray auth = r.header("authorization");
            if (auth.isEmpty())
                return SandboxReply::unauthorized();
            return SandboxReply::okJson(json(sandboxFuturesListenKey(auth, demo).toStdString()));
        });
    }

    // The user's futures favourites (kept for the life of the sandbox run).
    srv.addRoute("GET", QStringLiteral("/v1/future-u/user/user/collection/list"), [this](const SandboxRequest&) {
        json out = json::array();
        for (const QString& sym : std::as_const(_futuresFavourites))
            out.push_back(str(sym));
        return SandboxReply::okJson(out);
    });
    for (const char* action : {"add", "cancel"}) {
        const bool add = QLatin1String(action) == QLatin1String("add");
        srv.addRoute("POST", QStringLiteral("/v1/future-u/user/user/collection/") + QLatin1String(action),
                     [this, add](const SandboxRequest& r) {
                         // A body that is no object or has no text symbol ends up as an empty
                         // string and is refused below.
                         const QString sym = r.json().toObject().value(QStringLiteral("symbol")).toString();
                         if (sym.isEmpty())
                             return SandboxReply::fail(400, QStringLiteral("symbol missing"));
                         // Adding twice keeps one entry, and cancelling an absent symbol changes
                         // nothing; both still answer true.
                         if (add && !_futuresFavourites.contains(sym))
                             _futuresFavourites << sym;
                         if (!add)
                             _futuresFavourites.removeAll(sym);
                         return SandboxReply::okJson(true);
                     });
    }

    // The user's spot orders and balances.
    srv.addRoute("GET", QStringLiteral("/v1/spot/order/open-order"), [](const SandboxRequest&) {
        return SandboxReply::okJson(json::array());
    });
}

// Later calls get the same market back. Its tick connection is made in the constructor, so
// repeating this does not double the pushes, while the routes have to be added again after a
// server reset.
void registerSandboxMarket(SandboxServer& server)
{
    SandboxMarket& market = SandboxMarket::of(server);
    market.reset();
    market.installRoutes();
}

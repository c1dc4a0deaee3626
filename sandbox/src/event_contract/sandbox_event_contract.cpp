/*
 * Runs a simulated market where users stake USDT on a symbol's index price ending higher or lower
 * than at order time. Each server tick writes one price per symbol into a per-second history, then
 * settles the orders that have expired. Strike prices, settlement prices, the index history and
 * the drawn candles come from that history or from the market simulator. HTTP handlers check and
 * store orders, take the stake, and start a timer that pushes the opening price; settlement pays
 * back through the same account helper. Coupons, counters and draws are reached through calls such
 * as applyCoupon, couponPayout and countSettlement. The state must be reset before any request
 * arrives, because the symbol table is filled there.
 */
#include "sandbox/src/event_contract/sandbox_event_contract.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <QUrlQuery>
#include <cmath>

using json = nlohmann::ordered_json;

namespace {

// Paths for signed-in users add a second "/event-contract" to this prefix, so an order is posted
// to "/v1/event-contract/event-contract/order", while the open data sits under
// "/v1/event-contract/public".
const QString kPrefix = QStringLiteral("/v1/event-contract");

using sandbox_text::str;

// An absent parameter comes back as an empty string, which the callers' number conversions turn
// into 0; handlers that must tell "absent" from "0" read the query themselves with an ok flag.
QString queryText(const SandboxRequest& r, const char* key)
{
    return r.query.queryItemValue(QLatin1String(key)).trimmed();
}

using sandbox_text::cents;

// The id also serves as the sort key, so periods sort by length as long as their ids are their
// seconds. An empty rate means the symbol's own rate for that direction applies.
SandboxEventContract::Period period(qint64 id, qint64 seconds, double min, double max, std::optional<double> up,
                                    std::optional<double> down, qint64 holding)
{
    SandboxEventContract::Period p;
    p.period = id;
    p.durationSeconds = seconds;
    p.sortOrder = id;
    p.minStake = min;
    p.maxStake = max;
    p.higherPayRate = up;
    p.lowerPayRate = down;
    p.maxHoldingOrders = holding;
    return p;
}

// Designated initialisers must follow the order in which Symbol declares its fields, so moving a
// field in the struct means moving it here too.
SandboxEventContract::Symbol symbol(qint64 id, const char* name, const char* display, int precision, double up, double down,
                                    double basePrice, QList<SandboxEventContract::Period> periods)
{
    return {.id = id,
            .symbol = QString::fromLatin1(name),
            .displaySymbol = QString::fromLatin1(display),
            .pricePrecision = precision,
            .higherPayRate = up,
            .lowerPayRate = down,
            .periods = std::move(periods),
            .basePrice = basePrice};
}

} // namespace

// The server is the QObject parent and therefore owns this object. Construction leaves the symbol
// table empty; reset() fills it.
SandboxEventContract::SandboxEventContract(SandboxServer& server) : QObject(&server), _server(server)
{
    setObjectName(kPartName);
    connect(&server, &SandboxServer::ticked, this, &SandboxEventContract::onTick);
}

// Returns orders, prices and settings to their starting values. Order ids start again at
// 880000001, so a timer that outlived the reset could match a new order carrying an old id.
// Clearing _seeded lets every user be seeded again on their next request.
void SandboxEventContract::reset()
{
    // Timers of settlements and order-open pushes belong to this object: a reset drops them.
    for (QTimer* t : findChildren<QTimer*>())
        delete t;
    _closed.clear();
    _orders.clear();
    _byClientOrderId.clear();
    _orderConfirm.clear();
    _seeded.clear();
    _history.clear();
    _nextOrderId = 880000001;
    _orderOpenDelayMs = 150;
    _walk = 0;
    resetRewards();

    // The btc_usdt id is taken from the simulator so that both report the same one; 1 is used when
    // the simulator has no such symbol.
    const auto* btc = _server.simulator().find(u"btc_usdt");
    const Symbol b = symbol(btc ? _server.simulator().symbolId(*btc) : 1, "btc_usdt", "BTC/USDT", 2, 0.85, 0.82, 65000,
                            {period(30, 30, 5, 5000, 0.80, 0.80, 5), period(60, 60, 5, 5000, std::nullopt, std::nullopt, 5),
                             period(300, 300, 10, 10000, 0.88, 0.86, 10), period(3600, 3600, 10, 20000, 0.92, 0.90, 10)});
    const Symbol x = symbol(101, "xau_usdt", "XAU/USDT", 2, 0.80, 0.80, 2350.4,
                            {period(60, 60, 10, 2000, std::nullopt, std::nullopt, 3), period(600, 600, 10, 5000, 0.85, 0.83, 3)});
    const Symbol g = symbol(102, "xag_usdt", "XAG/USDT", 4, 0.78, 0.79, 29.8125,
                            {period(60, 60, 5, 1000, std::nullopt, std::nullopt, 3), period(86400, 86400, 20, 5000, 0.95, 0.95, 2)});
    // seedDemo picks symbols by index 0 to 2, so this list must keep at least three entries.
    _symbols = {b, x, g};
}

// Ignores case and surrounding spaces, and gives nullptr for an unknown symbol. The pointer refers
// into _symbols, so it must not be kept across a reset(), which replaces the list.
const SandboxEventContract::Symbol* SandboxEventContract::find(const QString& symbol) const
{
    const QString key = symbol.trimmed().toLower();
    for (const Symbol& sym : _symbols) {
        if (sym.symbol == key)
            return &sym;
    }
    return nullptr;
}

// Gives the price at one second: the tick's value if that second was recorded, otherwise a value
// computed from the second alone. The history lookup needs the lower-case symbol exactly as
// stored, unlike find(), which normalises it.
double SandboxEventContract::recordedPrice(const QString& symbol, qint64 second) const
{
    const auto h = _history.constFind(symbol);
    if (h != _history.constEnd()) {
        const auto it = h->find(second);
        if (it != h->end())
            return it->second;
    }
    // Before the first tick: a gentle wave around the centre, the same at every request.
    const Symbol* sym = find(symbol);
    // The two sines add up to at most 0.22 % of the base, so a base of 65000 stays within 143 of
    // its centre. An unknown symbol gets a base of 1.
    const double base = sym ? sym->basePrice : 1;
    const double t = double(second);
    return base * (1.0 + 0.0015 * std::sin(t / 47.0) + 0.0007 * std::sin(t / 7.3));
}

// For btc_usdt the simulator's integer price is scaled down: 6500012 with a scale of 2 gives
// 65000.12. For the others the latest recorded tick counts, so the price holds still between ticks
// and an order's strike equals the last pushed PRICE.
double SandboxEventContract::indexPrice(const QString& symbol) const
{
    if (symbol == QLatin1String("btc_usdt")) {
        if (const auto* inst = _server.simulator().find(u"btc_usdt"))
            return double(inst->price) / std::pow(10.0, inst->priceScale);
    }
    const qint64 second = _server.nowMs() / 1000;
    const auto h = _history.constFind(symbol);
    if (h != _history.constEnd() && !h->empty())
        return h->rbegin()->second;
    // Reached only while nothing is recorded; it gives the first tick a starting point on the same
    // wave that the history shows for earlier seconds.
    return recordedPrice(symbol, second);
}

// Prices of all symbols are updated before settleDue() runs, so an order expiring on this tick is
// settled at the new price and not at the previous one.
void SandboxEventContract::onTick()
{
    ++_walk;
    const qint64 second = _server.nowMs() / 1000;
    for (const Symbol& sym : _symbols) {
        double price = 0;
        if (sym.symbol == QLatin1String("btc_usdt")) {
            // No PRICE push is made here for btc_usdt; its value is only copied into the history,
            // so that the index history and the seeded strikes can read it by second.
            price = indexPrice(sym.symbol);
        } else {
            const double last = indexPrice(sym.symbol);
            // A seeded-free but deterministic walk: small steps that swing back toward the centre.
            const double step = sym.basePrice * 0.0004 * std::sin(double(_walk) * 1.7 + double(sym.id));
            // Each tick closes 5 % of the gap to the centre. As a step is at most 0.04 % of the
            // base, the walk settles within about 0.04 / 0.05 = 0.8 % of it: roughly 19 either
            // side of 2350.4 for gold.
            price = last + step + (sym.basePrice - last) * 0.05;
            const double scale = std::pow(10.0, sym.pricePrecision);
            // Rounded before it is stored, so the recorded price is the one clients were sent.
            // This also makes an exact tie with a strike price possible, which settle() treats as
            // a draw.
            price = std::round(price * scale) / scale;
            json data = json::object();
            data["symbolId"] = std::to_string(sym.id);
            data["symbol"] = str(sym.symbol);
            data["price"] = str(QString::number(price, 'f', sym.pricePrecision));
            _server.pushEventContract(QStringLiteral("PRICE"), data);
        }
        auto& h = _history[sym.symbol];
        // Two ticks within the same second overwrite each other, so the map holds at most one
        // price per second.
        h[second] = price;
        // Keeps the newest 21600 entries, which is six hours at one tick a second. The map is
        // ordered by second, so begin() is the oldest entry.
        while (h.size() > 6 * 3600)
            h.erase(h.begin());
    }
    settleDue();
    // The fund grows with the stakes of the community; its balance goes out every few ticks.
    if (_walk % 5 == 0) {
        // The growth is between 1.25 and 4.25 each time. On the fifth tick it is 1.25 + 5 * 0.5 =
        // 3.75.
        _fundBalance = cents(_fundBalance + 1.25 + double(_walk % 7) * 0.5);
        json data = json::object();
        data["balance"] = _fundBalance;
        data["ts"] = _server.nowMs();
        _server.pushEventContract(QStringLiteral("FUND_BALANCE"), data);
    }
}

// Matches each connection by the user behind its listen key, so one user's several sessions all
// receive the message. The returned count tells the caller whether anybody got it; the ORDER_OPEN
// timer retries while it is 0.
int SandboxEventContract::pushToUser(qint64 userId, const QString& type, const json& data, const QString& key)
{
    return _server.pushEventContractWhere(type, data, key, [this, userId](const QString& listenKey) {
        return !listenKey.isEmpty() && sandboxTokenUserId(_server, listenKey) == userId;
    });
}

// Account type 1 reads the spot book of the request's session, less what is frozen there; every
// other value reads the user's futures balance. A session without a usdt entry has 0, and the
// lookup does not create one.
double SandboxEventContract::available(const SandboxRequest& r, qint64 userId, int accountType) const
{
    if (accountType == 1) {
        const auto& coins = SandboxSpotTrading::of(_server).account(SandboxSpotTrading::userOf(r)).coins;
        const auto it = coins.find(QStringLiteral("usdt"));
        return it == coins.end() ? 0 : (it->second.total - it->second.frozen).toString().toDouble();
    }
    return SandboxAsset::of(_server).futures(userId).available.toString().toDouble();
}

// A negative amount charges and a positive one pays out. The spot side is addressed by session
// token and the futures side by user id, which is why an order stores both. No balance check
// happens here; the order handler makes it beforehand.
void SandboxEventContract::move(qint64 userId, const QString& token, int accountType, double amount)
{
    // Going through text with 8 decimals keeps binary noise out of the ledger: a double such as
    // 0.1 + 0.2 arrives as 0.30000000.
    const Decimal d = Decimal::fromString(QString::number(amount, 'f', 8));
    if (accountType == 1) {
        auto& holding = SandboxSpotTrading::of(_server).account(token).coins[QStringLiteral("usdt")];
        holding.total = holding.total + d;
    } else {
        SandboxAsset::of(_server).moveFutures(userId, d);
    }
}

// Ids are written as strings, but uid as a number. A settled order carries its final price, time
// and pnl; an open one carries the current index price instead, so the result changes from call to
// call.
json SandboxEventContract::orderJson(const Order& o) const
{
    json j = json::object();
    j["id"] = std::to_string(o.id);
    j["uid"] = o.userId;
    j["clientOrderId"] = str(o.clientOrderId);
    j["symbolId"] = std::to_string(o.symbolId);
    j["symbol"] = str(o.symbol);
    j["direction"] = str(o.direction);
    j["durationSeconds"] = o.durationSeconds;
    j["strikePrice"] = o.strikePrice;
    j["stakeAmount"] = o.stake;
    j["stakeCurrency"] = "USDT";
    j["payoutRate"] = o.payoutRate;
    // The profit part only, without the stake: 100 at a rate of 0.85 gives 85.
    j["expectedReturnAmount"] = cents(o.stake * o.payoutRate);
    j["createdTime"] = o.createdTime;
    j["openTime"] = o.openTime;
    j["expireTime"] = o.expireTime;
    j["status"] = str(o.status);
    j["result"] = str(o.result);
    if (o.status == QLatin1String("SETTLED")) {
        j["settlePrice"] = o.settlePrice;
        j["settleTime"] = o.settleTime;
        j["pnl"] = o.pnl;
    } else {
        j["indexPrice"] = indexPrice(o.symbol);
    }
    if (o.couponId)
        j["couponId"] = *o.couponId;
    return j;
}

// Finishes one order at the current index price. It does not check the status itself, so the
// caller must pass an open order; a second call would pay again.
void SandboxEventContract::settle(Order& o)
{
    const double price = indexPrice(o.symbol);
    const bool higher = o.direction == QLatin1String("HIGHER");
    o.status = QStringLiteral("SETTLED");
    o.settlePrice = price;
    o.settleTime = _server.nowMs();
    int isWin = 0;
    double back = 0;
    const bool draw = price == o.strikePrice;
    // The draw is excluded first, because at an equal price "price > strike" is false, which would
    // match a LOWER order and count as its win. Example: strike 2350.40 and price 2350.10 give
    // false == false for LOWER, a win, and false == true for HIGHER, a loss.
    const bool won = !draw && (price > o.strikePrice) == higher;
    o.result = draw ? QStringLiteral("DRAW") : won ? QStringLiteral("WIN") : QStringLiteral("LOSE");
    isWin = won ? 1 : 0;
    // Fills both the amount to return and o.pnl by reference, so the pnl is valid only from here
    // on.
    couponPayout(o, won, draw, back, o.pnl);
    // The balance moves before the push, so a client that reloads its balance on USER_SETTLEMENT
    // already sees the payout.
    if (back > 0)
        move(o.userId, o.token, o.accountType, back);
    json data = json::object();
    data["orderId"] = std::to_string(o.id);
    data["isWin"] = isWin;
    data["totalProfit"] = o.pnl;
    pushToUser(o.userId, QStringLiteral("USER_SETTLEMENT"), data, QStringLiteral("USER_SETTLEMENT"));
    countSettlement(o, won);
}

// Settles each open order whose expiry is now or earlier, and can be called at any moment: settled
// orders no longer match the status test, so a repeat returns 0. Ticks, the order lists and the
// test route all use it.
int SandboxEventContract::settleDue()
{
    int n = 0;
    const qint64 now = _server.nowMs();
    for (auto it = _orders.begin(); it != _orders.end(); ++it) {
        // settle() gets a reference into the stored list, so nothing called from it may add orders
        // or users to _orders while this loop runs.
        for (Order& o : *it) {
            if (o.status == QLatin1String("OPEN") && o.expireTime <= now) {
                settle(o);
                ++n;
            }
        }
    }
    return n;
}

// Normalises the name as find() does, so the order handler's lookup by the stored symbol matches.
// Closing refuses new orders only; open ones still settle at their expiry.
void SandboxEventContract::setClosed(const QString& symbol, bool closed)
{
    if (closed)
        _closed.insert(symbol.trimmed().toLower());
    else
        _closed.remove(symbol.trimmed().toLower());
}

// Runs once per user until the next reset. Rewards are seeded for every user, the order history
// only for the demo user.
void SandboxEventContract::seedDemo(qint64 userId)
{
    if (_seeded.contains(userId))
        return;
    _seeded.insert(userId);
    seedRewards(userId);
    if (!sandboxIsDemoUser(_server, userId))
        return;
    // 26 settled orders over the last days: more than one page of the history.
    const qint64 now = _server.nowMs();
    QList<Order>& list = _orders[userId];
    // Counts down from the oldest order (26 hours ago) to the newest (1 hour ago) and prepends
    // each, so ids rise with time and the list ends up newest first, as paging expects.
    for (int i = 25; i >= 0; --i) {
        Order o;
        o.id = _nextOrderId++;
        o.userId = userId;
        const Symbol& sym = _symbols[i % 3];
        o.symbol = sym.symbol;
        o.symbolId = sym.id;
        o.direction = i % 2 ? QStringLiteral("HIGHER") : QStringLiteral("LOWER");
        o.period = sym.periods.first().period;
        o.durationSeconds = sym.periods.first().durationSeconds;
        o.stake = 10 + 5 * (i % 4);
        o.payoutRate = o.direction == QLatin1String("HIGHER") ? sym.higherPayRate : sym.lowerPayRate;
        o.createdTime = o.openTime = now - qint64(i + 1) * 3'600'000;
        o.expireTime = o.openTime + o.durationSeconds * 1000;
        o.strikePrice = recordedPrice(sym.symbol, o.openTime / 1000);
        o.status = QStringLiteral("SETTLED");
        o.settleTime = o.expireTime;
        // The price is shifted by 0.1 % either way, so no seeded order is a draw. Example: i = 25
        // is HIGHER on xau_usdt with a stake of 15; the price rises, so it wins 15 * 0.80 = 12. i
        // = 3 is HIGHER on btc_usdt with a stake of 25; the price falls, so its pnl is -25.
        o.settlePrice = o.strikePrice * (i % 3 == 0 ? 0.999 : 1.001);
        const bool won = (o.settlePrice > o.strikePrice) == (o.direction == QLatin1String("HIGHER"));
        o.result = won ? QStringLiteral("WIN") : QStringLiteral("LOSE");
        o.pnl = won ? cents(o.stake * o.payoutRate) : -o.stake;
        // Written straight into the list: no balance moves and no settlement counter advances for
        // these orders.
        list.prepend(o);
    }
}

// The private handlers below start with this call, so a user's demo data exists before the first
// list is read or the first order is stored.
std::optional<qint64> SandboxEventContract::seededUser(const SandboxRequest& r)
{
    const auto id = sandboxSessionUserId(_server, r);
    if (id)
        seedDemo(*id);
    return id;
}

// Registers the handlers. Two of them wrap routes that already exist, so those must be installed
// first or there is nothing to wrap.
void SandboxEventContract::installRoutes()
{
    SandboxServer& srv = _server;
    const auto user = [this](const SandboxRequest& r) { return seededUser(r); };

    srv.addRoute("GET", kPrefix + QStringLiteral("/public/entry-config"), [](const SandboxRequest&) {
        json d = json::object();
        d["enabled"] = true;
        d["contractTopEnabled"] = true;
        d["iconUrl"] = nullptr;
        d["title"] = "Event Contract";
        d["description"] = "Predict higher or lower";
        d["jumpUrl"] = "/trade/event-contract";
        d["sortOrder"] = 1;
        return SandboxReply::okJson(d);
    });

    srv.addRoute("GET", kPrefix + QStringLiteral("/public/symbol/list"), [this](const SandboxRequest&) {
        json list = json::array();
        for (const Symbol& sym : _symbols) {
            json j = json::object();
            j["id"] = sym.id;
            j["symbol"] = str(sym.symbol);
            j["displaySymbol"] = str(sym.displaySymbol);
            j["icon"] = nullptr;
            j["higherPayRate"] = sym.higherPayRate;
            j["lowerPayRate"] = sym.lowerPayRate;
            j["pricePrecision"] = sym.pricePrecision;
            json periods = json::array();
            for (const Period& p : sym.periods) {
                json pj = json::object();
                pj["period"] = p.period;
                pj["durationSeconds"] = p.durationSeconds;
                pj["sortOrder"] = p.sortOrder;
                // Null tells the client that the symbol's rate applies, the same fallback the
                // order handler uses.
                pj["higherPayRate"] = p.higherPayRate ? json(*p.higherPayRate) : json(nullptr);
                pj["lowerPayRate"] = p.lowerPayRate ? json(*p.lowerPayRate) : json(nullptr);
                pj["minStakeAmount"] = p.minStake;
                pj["maxStakeAmount"] = p.maxStake;
                pj["maxHoldingOrders"] = p.maxHoldingOrders;
                periods.push_back(pj);
            }
            j["periods"] = periods;
            list.push_back(j);
        }
        return SandboxReply::okJson(list);
    });

    srv.addRoute("GET", kPrefix + QStringLiteral("/public/index/history"), [this](const SandboxRequest& r) {
        const QString symbol = queryText(r, "symbol").toLower();
        const qint64 start = queryText(r, "startTime").toLongLong();
        const qint64 end = std::min(queryText(r, "endTime").toLongLong(), _server.nowMs());
        // A missing or unreadable pageSize parses as 0 and is raised to 1.
        const int size = std::clamp(queryText(r, "pageSize").toInt(), 1, 200);
        json list = json::array();
        if (find(symbol)) {
            // Newest first, one point a second, as the service pages it.
            for (qint64 sec = end / 1000; sec * 1000 >= start && int(list.size()) < size; --sec) {
                json item = json::object();
                item["timestamp"] = sec * 1000;
                item["price"] = str(QString::number(recordedPrice(symbol, sec), 'f', find(symbol)->pricePrecision));
                list.push_back(item);
            }
        }
        json d = json::object();
        d["list"] = list;
        d["totalCount"] = list.size();
        d["page"] = 1;
        d["ps"] = size;
        return SandboxReply::okJson(d);
    });

    srv.addRoute("GET", kPrefix + QStringLiteral("/public/exchange/status"), [this](const SandboxRequest& r) {
        json d = json::object();
        d["closed"] = _closed.contains(queryText(r, "symbol").toLower());
        return SandboxReply::okJson(d);
    });

    // Checks run in a fixed order and nothing is changed until all but the coupon have passed, so
    // a refusal for symbol, period, stake, limit or balance leaves the coupon and the balance as
    // they were.
    srv.addRoute("POST", kPrefix + QStringLiteral("/event-contract/order"), [this, user](const SandboxRequest& r) {
        const auto uid = user(r);
        if (!uid)
            return SandboxReply::unauthorized();
        const QJsonObject body = r.json().toObject();
        const QString clientOrderId = body.value(QStringLiteral("clientOrderId")).toString().trimmed();
        // The user id is part of the key, so two users may send the same clientOrderId. This check
        // comes before all others: a repeated request gets the first order's id even if the market
        // has closed since or the balance is used up.
        const QString dedupe = QString::number(*uid) + QLatin1Char('/') + clientOrderId;
        if (!clientOrderId.isEmpty() && _byClientOrderId.contains(dedupe)) {
            json d = json::object();
            d["orderId"] = std::to_string(_byClientOrderId.value(dedupe));
            d["success"] = true;
            return SandboxReply::okJson(d);
        }
        const Symbol* sym = find(body.value(QStringLiteral("symbol")).toString());
        if (!sym)
            return SandboxReply::fail(7100001, QStringLiteral("EVENT_CONTRACT_SYMBOL_NOT_FOUND"));
        if (_closed.contains(sym->symbol))
            return SandboxReply::fail(7100002, QStringLiteral("EVENT_CONTRACT_MARKET_CLOSED"));
        const qint64 periodId = body.value(QStringLiteral("period")).toInteger();
        const Period* p = nullptr;
        for (const Period& candidate : sym->periods) {
            if (candidate.period == periodId)
                p = &candidate;
        }
        if (!p)
            return SandboxReply::fail(7100003, QStringLiteral("EVENT_CONTRACT_PERIOD_NOT_FOUND"));
        const double stake = body.value(QStringLiteral("stakeAmount")).toDouble();
        // Written as a negated comparison so that NaN is refused too. A stakeAmount that is
        // missing or is not a JSON number reads as 0, below every configured minimum.
        if (!(stake >= p->minStake) || stake > p->maxStake)
            return SandboxReply::fail(7100004, QStringLiteral("EVENT_CONTRACT_STAKE_OUT_OF_RANGE"));
        // Only 1 selects the spot account; any other value, or none, means the futures account,
        // stored as 4.
        const int accountType = body.value(QStringLiteral("accountType")).toInt() == 1 ? 1 : 4;
        QList<Order>& list = _orders[*uid];
        // The limit applies per symbol and period: three open 60-second gold orders block a
        // fourth, but not a 600-second one. A maximum of 0 would mean no limit.
        const auto holding = std::count_if(list.begin(), list.end(), [&](const Order& o) {
            return o.status == QLatin1String("OPEN") && o.symbol == sym->symbol && o.period == p->period;
        });
        if (p->maxHoldingOrders > 0 && holding >= p->maxHoldingOrders)
            return SandboxReply::fail(7100006, QStringLiteral("EVENT_CONTRACT_MAX_HOLDING"));

        Order o;
        const qint64 couponId = body.value(QStringLiteral("couponId")).toInteger();
        // A free order is not charged, so only the other orders need the balance.
        bool free = false;
        // This only looks at the coupon to decide whether the balance matters; whether the coupon
        // may really be used is decided by applyCoupon below.
        for (const Coupon& c : std::as_const(_coupons[*uid]))
            free = free || (c.id == couponId && c.type == QLatin1String("FREE_ORDER"));
        if (!free && stake > available(r, *uid, accountType))
            return SandboxReply::fail(7100005, QStringLiteral("EVENT_CONTRACT_INSUFFICIENT_BALANCE"));
        // Taken last among the checks, since applying a coupon uses it up. It also writes the
        // coupon's details into the order, which the charge below depends on.
        if (couponId > 0) {
            if (const auto error = applyCoupon(*uid, couponId, stake, o))
                return SandboxReply::fail(7100007, *error);
        }
        o.id = _nextOrderId++;
        o.userId = *uid;
        o.token = SandboxSpotTrading::userOf(r);
        o.clientOrderId = clientOrderId;
        o.symbol = sym->symbol;
        o.symbolId = sym->id;
        o.direction = body.value(QStringLiteral("direction")).toString() == QLatin1String("LOWER") ? QStringLiteral("LOWER")
                                                                                                     : QStringLiteral("HIGHER");
        o.period = p->period;
        o.durationSeconds = p->durationSeconds;
        o.accountType = accountType;
        o.stake = stake;
        // The server's own rate, whatever the client stated.
        o.payoutRate = o.direction == QLatin1String("HIGHER") ? p->higherPayRate.value_or(sym->higherPayRate)
                                                              : p->lowerPayRate.value_or(sym->lowerPayRate);
        o.createdTime = _server.nowMs();
        o.openTime = o.createdTime;
        o.expireTime = o.openTime + o.durationSeconds * 1000;
        o.strikePrice = indexPrice(sym->symbol);
        // The stake leaves the account now, so settlement has to return it together with any
        // profit.
        if (o.couponType != QLatin1String("FREE_ORDER"))
            move(*uid, o.token, accountType, -stake);
        // The list stays newest first, which the paging cursor relies on. The order is copied in,
        // so later changes to the local one would not reach the stored one.
        list.prepend(o);
        if (!clientOrderId.isEmpty())
            _byClientOrderId.insert(dedupe, o.id);

        // The opening price follows a moment later, as the matching service confirms it.
        const qint64 orderId = o.id;
        const qint64 userId = *uid;
        // Sent again every 200 ms (for up to 3 s) until a listener of the user has it: the client
        // subscribes around the order, and its frame may arrive after this moment.
        auto* timer = new QTimer(this);
        auto attempts = std::make_shared<int>(0);
        connect(timer, &QTimer::timeout, this, [this, timer, orderId, userId, attempts]() {
            // The first shot comes after _orderOpenDelayMs, the following ones 200 ms apart.
            // Fifteen tries end at about 150 + 14 * 200 = 2950 ms.
            timer->setInterval(200);
            int sent = 0;
            for (const Order& x : _orders.value(userId)) {
                if (x.id != orderId)
                    continue;
                json d = json::object();
                d["orderId"] = std::to_string(x.id);
                d["symbol"] = str(x.symbol);
                d["strikePrice"] = x.strikePrice;
                d["openTime"] = x.openTime;
                sent = pushToUser(userId, QStringLiteral("ORDER_OPEN"), d, QStringLiteral("ORDER_OPEN@") + x.symbol);
            }
            // The attempt is counted only when nobody received the push.
            if (sent > 0 || ++*attempts >= 15) {
                timer->stop();
                // Deleted later and not at once, because this code runs inside the timer's own
                // signal.
                timer->deleteLater();
            }
        });
        timer->start(_orderOpenDelayMs);

        json d = json::object();
        d["orderId"] = std::to_string(o.id);
        d["success"] = true;
        return SandboxReply::okJson(d);
    });

    // Cuts one page out of a newest-first list. fromId is the last order the client already has
    // and is skipped itself; it is searched among orders of the wanted status only, so an id not
    // found there gives an empty page.
    const auto page = [this](const QList<Order>& list, const QString& status, const QString& fromId, int limit) {
        json items = json::array();
        bool started = fromId.isEmpty();
        bool more = false;
        for (const Order& o : list) {
            if (o.status != status)
                continue;
            if (!started) {
                started = std::to_string(o.id) == fromId.toStdString();
                continue;
            }
            // hasNext is set only when one more matching order really exists. With 26 settled
            // orders and a limit of 20, the first page has 20 and true, the next one 6 and false.
            if (int(items.size()) == limit) {
                more = true;
                break;
            }
            items.push_back(orderJson(o));
        }
        json d = json::object();
        d["items"] = items;
        d["hasNext"] = more;
        return d;
    };
    srv.addRoute("GET", kPrefix + QStringLiteral("/event-contract/order/open"), [this, user, page](const SandboxRequest& r) {
        const auto uid = user(r);
        if (!uid)
            return SandboxReply::unauthorized();
        // Settling first keeps an order whose expiry fell between two ticks out of the open list.
        settleDue();
        return SandboxReply::okJson(page(_orders.value(*uid), QStringLiteral("OPEN"), {}, 1000));
    });
    srv.addRoute("GET", kPrefix + QStringLiteral("/event-contract/order/history"), [this, user, page](const SandboxRequest& r) {
        const auto uid = user(r);
        if (!uid)
            return SandboxReply::unauthorized();
        settleDue();
        const int limit = std::clamp(queryText(r, "limit").toInt(), 1, 100);
        return SandboxReply::okJson(page(_orders.value(*uid), QStringLiteral("SETTLED"), queryText(r, "fromId"), limit));
    });
    srv.addRoute("GET", kPrefix + QStringLiteral("/event-contract/order/stats"), [this, user](const SandboxRequest& r) {
        const auto uid = user(r);
        if (!uid)
            return SandboxReply::unauthorized();
        const QString range = queryText(r, "timeRange");
        const qint64 now = _server.nowMs();
        // Rounds the clock down to a multiple of 24 hours, so the day turns at the same instant
        // for every user, whatever their time zone. "month" below is a rolling 30 days, and any
        // unknown range covers everything.
        const qint64 dayStart = now - now % 86'400'000;
        // The range includes from and excludes to, so an order settled exactly at dayStart belongs
        // to today and not to yesterday. The + 1 keeps orders settled in this very millisecond.
        qint64 from = 0, to = now + 1;
        if (range == QLatin1String("today"))
            from = dayStart;
        else if (range == QLatin1String("yesterday"))
            from = dayStart - 86'400'000, to = dayStart;
        else if (range == QLatin1String("month"))
            from = now - 30 * 86'400'000LL;
        int count = 0, wins = 0;
        double stake = 0, profit = 0, loss = 0;
        for (const Order& o : _orders.value(*uid)) {
            if (o.status != QLatin1String("SETTLED") || o.settleTime < from || o.settleTime >= to)
                continue;
            ++count;
            stake += o.stake;
            // A pnl of 0 counts as an order but not as a win, and adds nothing to the loss. Pnls
            // of 8, -10 and 0 give a total of -2.00 and a win rate of 33.33.
            if (o.pnl > 0) {
                ++wins;
                profit += o.pnl;
            } else {
                loss += -o.pnl;
            }
        }
        json d = json::object();
        d["totalPnl"] = str(QString::number(profit - loss, 'f', 2));
        d["totalOrders"] = std::to_string(count);
        // A percentage, as the app shows it: 55.5 is 55.5 %.
        d["winRate"] = str(QString::number(count ? 100.0 * wins / count : 0, 'f', 2));
        d["totalStakeAmount"] = str(QString::number(stake, 'f', 2));
        d["totalProfit"] = str(QString::number(profit, 'f', 2));
        d["totalLoss"] = str(QString::number(loss, 'f', 2));
        return SandboxReply::okJson(d);
    });
    srv.addRoute("GET", kPrefix + QStringLiteral("/event-contract/setting"), [this, user](const SandboxRequest& r) {
        const auto uid = user(r);
        if (!uid)
            return SandboxReply::unauthorized();
        json d = json::object();
        // Confirmation is on until the user switches it off.
        d["orderConfirmEnabled"] = _orderConfirm.value(*uid, true);
        return SandboxReply::okJson(d);
    });
    srv.addRoute("POST", kPrefix + QStringLiteral("/event-contract/setting/order-confirm"), [this, user](const SandboxRequest& r) {
        const auto uid = user(r);
        if (!uid)
            return SandboxReply::unauthorized();
        const QJsonValue v = r.json().toObject().value(QStringLiteral("orderConfirmEnabled"));
        // Insists on a real boolean, since toBool() would quietly turn a missing field or a string
        // into false and switch confirmation off.
        if (!v.isBool())
            return SandboxReply::fail(400, QStringLiteral("orderConfirmEnabled must be a boolean"));
        _orderConfirm.insert(*uid, v.toBool());
        return SandboxReply::ok(QJsonValue(true));
    });
    installRewardRoutes();

    // The contract account's event-contract figure is its available USDT here.
    if (const SandboxHandler balances = srv.route("GET", QStringLiteral("/v1/future-u/user/compat/balance/list"))) {
        // The earlier handler is captured by value, and the wrapper calls that copy to get the
        // reply it extends. Replies without a data array, such as errors, pass through unchanged.
        srv.addRoute("GET", QStringLiteral("/v1/future-u/user/compat/balance/list"), [balances](const SandboxRequest& r) {
            SandboxReply reply = balances(r);
            if (reply.json && reply.json->contains("data") && (*reply.json)["data"].is_array()) {
                for (auto& row : (*reply.json)["data"]) {
                    if (row.is_object() && row.contains("availableBalance"))
                        row["eventAmount"] = row["availableBalance"];
                }
            }
            return reply;
        });
    }

    srv.addRoute("POST", QStringLiteral("/sandbox/event-contract/closed"), [this](const SandboxRequest& r) {
        const QJsonObject o = r.json().toObject();
        // Leaving out "closed" closes the symbol.
        setClosed(o.value(QStringLiteral("symbol")).toString(), o.value(QStringLiteral("closed")).toBool(true));
        return SandboxReply::ok();
    });
    srv.addRoute("POST", QStringLiteral("/sandbox/event-contract/settle"), [this](const SandboxRequest&) {
        return SandboxReply::ok(QJsonValue(settleDue()));
    });
    srv.addRoute("POST", QStringLiteral("/sandbox/event-contract/499"), [this](const SandboxRequest&) {
        return SandboxReply::ok(QJsonValue(_server.send499(SandboxSocketKind::EventContract)));
    });

    // Futures candles of the symbols the market simulator lacks (gold, silver), drawn from the index
    // this engine records, so the page's chart has candles for every symbol it offers. Every other
    // symbol goes to the market's own route.
    const QString klinePath = QStringLiteral("/v1/future-u/market/public/q/kline");
    // Looked up before the next line registers a handler on the same path. It may be empty, which
    // the handler answers with an empty list.
    const SandboxHandler market = srv.route("GET", klinePath);
    srv.addRoute("GET", klinePath, [this, market](const SandboxRequest& r) {
        const QString symbol = queryText(r, "symbol").toLower();
        const Symbol* sym = find(symbol);
        // The simulator has priority: an event symbol it knows, such as btc_usdt, keeps its real
        // candles.
        if (!sym || _server.simulator().find(symbol))
            return market ? market(r) : SandboxReply::okJson(json::array());
        bool hasEnd = false;
        // Read with ok flags so that an absent endTime means now and an absent limit means 500,
        // instead of both becoming 0. An endTime in the future is cut back to now.
        const qint64 end = r.query.queryItemValue(QStringLiteral("endTime")).toLongLong(&hasEnd);
        bool hasLimit = false;
        const int limit = r.query.queryItemValue(QStringLiteral("limit")).toInt(&hasLimit);
        return SandboxReply::okJson(indexCandles(*sym, queryText(r, "interval"), hasLimit ? limit : 500,
                                                 hasEnd ? std::min(end, _server.nowMs()) : _server.nowMs()));
    });
}

// Builds each candle from two index prices, its open and its close, plus a computed wick, and not
// from all ticks in between. Seconds without a record use the computed wave, so any past range can
// be drawn.
json SandboxEventContract::indexCandles(const Symbol& sym, const QString& interval, int limit, qint64 endTime) const
{
    static const QHash<QString, qint64> intervals{{"1m", 60'000},     {"3m", 180'000},     {"5m", 300'000},
                                                  {"15m", 900'000},   {"30m", 1'800'000},  {"1h", 3'600'000},
                                                  {"4h", 14'400'000}, {"1d", 86'400'000}};
    json out = json::array();
    const qint64 ms = intervals.value(interval);
    // An unknown interval looks up as 0 and must stop here, before the division below.
    if (ms == 0)
        return out;
    const qint64 now = _server.nowMs();
    // Rounds down to the start of the candle holding endTime; with one-minute candles 150000
    // becomes 120000.
    const qint64 current = (endTime / ms) * ms;
    limit = std::clamp(limit, 1, 1500);
    const auto text = [&](double v) { return str(QString::number(v, 'f', sym.pricePrecision)); };
    for (int i = limit - 1; i >= 0; --i) {
        const qint64 t = current - i * ms;
        const bool live = t + ms > now;
        // The open is read at the last second before the candle, the same second as the previous
        // candle's close, so neighbours join without a gap. The one-minute candle at 120000 opens
        // at second 119 and closes at second 179.
        const double open = recordedPrice(sym.symbol, (t - 1) / 1000);
        // A candle still running has no price for its end yet, so it closes at the current index
        // and changes with each tick.
        const double close = live ? indexPrice(sym.symbol) : recordedPrice(sym.symbol, (t + ms - 1) / 1000);
        // The factor lies between 0.2 and 2.2, so the wick is always positive and high and low
        // enclose open and close. It depends on the candle's number only, so finished candles keep
        // their wicks on every request.
        const double wick = sym.basePrice * 0.0004 * (1.2 + std::sin(double(t / ms)));
        json c = json::object();
        c["t"] = t;
        c["s"] = str(sym.symbol);
        c["o"] = text(open);
        c["c"] = text(close);
        c["h"] = text(std::max(open, close) + wick);
        c["l"] = text(std::min(open, close) - wick);
        c["a"] = "125.5";
        c["v"] = str(QString::number(125.5 * close, 'f', 2));
        out.push_back(std::move(c));
    }
    return out;
}

// Resets before installing the routes, because the handlers read the symbol table that reset()
// fills.
void registerSandboxEventContract(SandboxServer& server)
{
    SandboxEventContract& ec = SandboxEventContract::of(server);
    ec.reset();
    ec.installRoutes();
}

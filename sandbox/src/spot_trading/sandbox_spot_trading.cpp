/*
 * Keeps a simulated spot account per bearer token and trades it at the simulator's prices. A limit
 * order freezes what it will pay and rests in the open list until match, run on the server's tick,
 * finds its price reached; a market order is filled at once. Both pass through fill, which moves
 * the balances, records a deal and pushes the changes to the user, and finished orders move to the
 * history. What a user can spend is total minus frozen, so an order's frozen amount must be given
 * back whenever the order is filled, cancelled or changed.
 */
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"
#include "sandbox/src/spot_trading/sandbox_spot_notes.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"

#include "sandbox/src/market_simulator.h"
#include "sandbox/src/sandbox_json.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"
#include "sandbox/src/sandbox_types.h"

#include <QJsonObject>

using json = nlohmann::ordered_json;

namespace {

using sandbox_text::plainStr;
using sandbox_text::str;

// Lets clients send amounts and names as strings or numbers. Strings pass through as written;
// numbers are printed with 17 significant digits, enough to identify the double. Other types and
// missing fields give an empty string.
QString field(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    return {};
}

// The instrument stores a whole number and a scale: 12764 with scale 4 is 1.2764.
Decimal priceOf(const MarketSimulator::Instrument& inst)
{
    return Decimal::fromUnscaled(inst.price, inst.priceScale);
}

bool isOpenState(const QString& st) { return st == QLatin1String("NEW") || st == QLatin1String("PARTIALLY_FILLED"); }

} // namespace

// The server is the QObject parent and deletes this object with itself, so the reference stays
// valid for the object's lifetime. The tick connection is what gets resting orders filled.
SandboxSpotTrading::SandboxSpotTrading(SandboxServer& server) : QObject(&server), _server(server)
{
    setObjectName(kPartName);
    connect(&server, &SandboxServer::ticked, this, &SandboxSpotTrading::match);
}

// Pairs of total and frozen, with nothing frozen at the start. The keys are lower case, as the
// lookups elsewhere expect.
std::map<QString, SandboxSpotTrading::Holding> SandboxSpotTrading::defaultFunds()
{
    return {{QStringLiteral("usdt"), {Decimal::fromString("10000"), Decimal()}},
            {QStringLiteral("btc"), {Decimal::fromString("0.5"), Decimal()}},
            {QStringLiteral("eth"), {Decimal::fromString("5"), Decimal()}},
            {QStringLiteral("sol"), {Decimal::fromString("120.5"), Decimal()}},
            {QStringLiteral("xrp"), {Decimal::fromString("3400"), Decimal()}}};
}

// Finds the account or opens it on first use, so even a read request creates one. The key is the
// token itself, not the user id behind it, and callers must have ruled out an empty token.
SandboxSpotTrading::Account& SandboxSpotTrading::account(const QString& user)
{
    auto it = _accounts.find(user);
    if (it == _accounts.end()) {
        Account a;
        // A sign-up holds nothing until it deposits, so its Overview asks for a first deposit; the seeded
        // accounts and bare test tokens start with the default funds.
        const std::optional<qint64> id = sandboxTokenUserId(_server, user);
        // No user id means a bare token, which gets the default funds like a seeded account.
        if (!id || !sandboxIsSignedUpUser(_server, *id))
            a.coins = defaultFunds();
        // Credits that came before the account existed are added on top of what it starts with.
        // take() removes them from the waiting list, so they are booked once.
        if (id)
            for (const auto& [coin, amount] : _pendingCredits.take(*id))
                a.coins[coin].total += amount;
        it = _accounts.insert(user, a);
    }
    return *it;
}

// Accounts belong to tokens, and one user may have several. The amount goes to each open account
// of that user, as they show the same person's money; if there is none it waits, summed per coin,
// until account() opens one.
void SandboxSpotTrading::creditUser(qint64 userId, const QString& coin, const Decimal& amount)
{
    bool booked = false;
    for (auto it = _accounts.begin(); it != _accounts.end(); ++it)
        if (sandboxTokenUserId(_server, it.key()) == userId) {
            it->coins[coin.toLower()].total += amount;
            booked = true;
        }
    if (!booked)
        _pendingCredits[userId][coin.toLower()] += amount;
}

// Opens the account if needed, so the other coins keep their starting funds. The frozen part is
// left as it is.
void SandboxSpotTrading::setBalance(const QString& user, const QString& coin, const Decimal& total)
{
    account(user).coins[coin.toLower()].total = total;
}

// The counters for order and deal ids run on, so ids handed out before a reset are not given out
// again.
void SandboxSpotTrading::reset()
{
    _accounts.clear();
    _pendingCredits.clear();
}

// The text after "Bearer ", seven characters, identifies the user throughout the spot code. A
// missing header, another scheme or a blank token gives an empty string, which the routes answer
// as unauthorized.
QString SandboxSpotTrading::userOf(const SandboxRequest& r)
{
    const QByteArray auth = r.header("authorization");
    if (!auth.startsWith("Bearer "))
        return {};
    return QString::fromUtf8(auth.mid(7)).trimmed();
}

// The full form of an order for the REST routes; amounts go out as strings so that no decimals are
// lost in a JSON number.
json SandboxSpotTrading::restJson(const Order& o) const
{
    json j = json::object();
    j["symbol"] = str(o.symbol);
    j["orderId"] = std::to_string(o.id);
    j["clientOrderId"] = nullptr;
    j["side"] = str(o.side);
    j["type"] = str(o.type);
    j["timeInForce"] = str(o.timeInForce);
    j["price"] = plainStr(o.price);
    j["origQty"] = plainStr(o.origQty);
    j["origQuoteQty"] = plainStr(o.origQuoteQty);
    j["executedQty"] = plainStr(o.executedQty);
    // An order without a base quantity has nothing to count down from, so it reports 0 instead of
    // a negative number.
    j["leavingQty"] = plainStr(o.origQty.isZero() ? Decimal() : o.origQty - o.executedQty);
    j["tradeBase"] = plainStr(o.executedQty);
    j["tradeQuote"] = plainStr(o.tradeQuote);
    // Guards the division for an order that has not been filled. Otherwise it is quote over base
    // to eight decimals: 2.9957 for 3 gives 0.99856667.
    j["avgPrice"] = o.executedQty.isZero() ? "0" : plainStr(o.tradeQuote.divide(o.executedQty, 8, Decimal::Rounding::HalfUp));
    j["fee"] = plainStr(o.fee);
    j["feeCurrency"] = str(o.feeCurrency);
    j["state"] = str(o.state);
    j["time"] = o.time;
    j["updatedTime"] = o.updatedTime;
    j["bizType"] = "SPOT";
    return j;
}

// The same order under the short keys of the socket messages. The amounts are copied from
// restJson, so the two forms cannot disagree on them.
json SandboxSpotTrading::wsJson(const Order& o) const
{
    const json r = restJson(o);
    json j = json::object();
    j["s"] = r["symbol"], j["i"] = r["orderId"], j["sd"] = r["side"], j["tp"] = r["type"], j["p"] = r["price"];
    j["oq"] = r["origQty"], j["oqq"] = r["origQuoteQty"], j["eq"] = r["executedQty"], j["lq"] = r["leavingQty"];
    j["bc"] = r["tradeBase"], j["qc"] = r["tradeQuote"], j["ap"] = r["avgPrice"], j["f"] = r["fee"];
    j["st"] = r["state"], j["ct"] = o.time, j["t"] = o.updatedTime, j["bt"] = "SPOT";
    return j;
}

json SandboxSpotTrading::dealJson(const Deal& x) const
{
    json j = json::object();
    j["tradeId"] = std::to_string(x.id);
    j["orderId"] = std::to_string(x.orderId);
    j["symbol"] = str(x.symbol);
    j["orderSide"] = str(x.side);
    j["orderType"] = str(x.type);
    // A deal can outlast its instrument; the two currency fields are then left out and the rest is
    // still sent.
    if (const auto* inst = _server.simulator().find(x.symbol)) {
        j["baseCurrency"] = str(inst->base.toLower());
        j["quoteCurrency"] = str(inst->quote.toLower());
    }
    j["price"] = plainStr(x.price);
    j["quantity"] = plainStr(x.quantity);
    j["quoteQty"] = plainStr(x.quoteQty);
    j["fee"] = plainStr(x.fee);
    j["feeCurrency"] = str(x.feeCurrency);
    j["takerMaker"] = x.taker ? "TAKER" : "MAKER";
    j["time"] = x.time;
    return j;
}

void SandboxSpotTrading::pushOrder(const QString& user, const Order& o)
{
    _server.pushSpotPrivate(QStringLiteral("order"), wsJson(o), user);
}

// Reads the holding at the moment of the call, so it must follow the change it reports. The coin
// has to be in lower case, and one the account lacks is added with zero.
void SandboxSpotTrading::pushBalance(const QString& user, const QString& coin)
{
    const Holding& h = account(user).coins[coin];
    _server.pushSpotBalance(coin, h.total.toPlainString(true), h.frozen.toPlainString(true), user);
}

// Moves the money of one fill: the frozen share is released, the cost paid, the proceeds less
// the fee credited.
void SandboxSpotTrading::fill(const QString& user, Account& a, Order& o, const Decimal& price, const Decimal& qty)
{
    const auto* inst = _server.simulator().find(o.symbol);
    if (!inst || !qty.isPositive())
        return;
    const QString base = inst->base.toLower(), quote = inst->quote.toLower();
    const Decimal rate = Decimal::fromString(kFeeRate);
    // Rounded up to the decimals that price and quantity have together. With scales 4 and 0, 3 at
    // 0.99855 is 2.99565 and becomes 2.9957.
    const Decimal quoteQty = (price * qty).setScale(inst->priceScale + inst->qtyScale, Decimal::Rounding::Ceiling);
    // coins is a std::map, so adding the second entry does not move the first and both references
    // hold.
    Holding& hb = a.coins[base];
    Holding& hq = a.coins[quote];
    Deal deal;
    // What the order pays leaves its frozen part first; the fee comes off what it gets.
    const auto settle = [&](Holding& paying, const Decimal& paid, Holding& getting, const Decimal& got, const QString& gotCoin) {
        // Capped at what the order still has frozen. In the example above 2.99565 was frozen and
        // 2.9957 is paid: 2.99565 is released while the total drops by 2.9957, and the frozen part
        // ends at zero, not below. A market order froze nothing, so its release is 0.
        const Decimal release = std::min(o.frozen, paid);
        paying.frozen -= release;
        o.frozen -= release;
        paying.total -= paid;
        // Taken from the received coin and rounded up at eight decimals: a buyer pays the fee in
        // the base coin, a seller in the quote coin.
        const Decimal fee = (got * rate).setScale(8, Decimal::Rounding::Ceiling);
        getting.total += got - fee;
        deal.fee = fee;
        deal.feeCurrency = gotCoin;
    };
    if (o.side == QLatin1String("BUY"))
        settle(hq, quoteQty, hb, qty, base);
    else
        settle(hb, qty, hq, quoteQty, quote);
    const qint64 now = _server.nowMs();
    o.executedQty += qty;
    o.tradeQuote += quoteQty;
    o.fee += deal.fee;
    o.feeCurrency = deal.feeCurrency;
    o.updatedTime = now;
    // An order without a base quantity is complete with its first fill. Otherwise the filled
    // amounts must reach the asked one.
    const bool done = o.origQty.isZero() ? true : o.executedQty >= o.origQty;
    o.state = done ? QStringLiteral("FILLED") : QStringLiteral("PARTIALLY_FILLED");
    deal.id = _nextDealId++;
    deal.orderId = o.id;
    deal.time = now;
    deal.symbol = o.symbol;
    deal.side = o.side;
    deal.type = o.type;
    // A resting limit order is filled as the maker.
    deal.taker = o.type != QLatin1String("LIMIT");
    deal.price = price;
    deal.quantity = qty;
    deal.quoteQty = quoteQty;
    // Newest first, the order cursorPage relies on.
    a.deals.prepend(deal);
    // The pushes come last, when order, deal and both holdings are final, so clients never receive
    // a half-moved balance.
    pushOrder(user, o);
    _server.pushSpotPrivate(QStringLiteral("trade"), dealJson(deal), user);
    pushBalance(user, base);
    pushBalance(user, quote);
}

// Moves an order from the open list to the front of the history. It takes the id by value because
// a reference into the open list no longer holds once the order is taken out. An id that is not
// open changes nothing.
void SandboxSpotTrading::finish(Account& a, qint64 orderId)
{
    for (int i = 0; i < a.open.size(); ++i) {
        if (a.open[i].id == orderId) {
            a.history.prepend(a.open.takeAt(i));
            return;
        }
    }
}

// Compares the open orders of all accounts with the current prices. An order whose instrument is
// unknown just stays open.
void SandboxSpotTrading::match()
{
    for (auto it = _accounts.begin(); it != _accounts.end(); ++it) {
        Account& a = *it;
        // Finished ids are gathered first and moved after the loop, since taking an order out of
        // the list would upset the iteration over it.
        QList<qint64> done;
        for (Order& o : a.open) {
            const auto* inst = _server.simulator().find(o.symbol);
            if (!inst)
                continue;
            const Decimal last = priceOf(*inst);
            // A buy at 0.9990 is reached once the price is 0.9990 or lower, a sell once it is that
            // or higher.
            const bool crossed = o.side == QLatin1String("BUY") ? last <= o.price : last >= o.price;
            if (!crossed)
                continue;
            // The whole remainder is filled, at the order's own price and not the better one the
            // market may show; the cost therefore matches what was frozen, apart from rounding.
            fill(it.key(), a, o, o.price, o.origQty - o.executedQty);
            // fill can return without doing anything, so the state decides whether the order
            // leaves the open list.
            if (!isOpenState(o.state))
                done.append(o.id);
        }
        for (qint64 id : done)
            finish(a, id);
    }
}

// Starts from empty accounts and then adds the routes. The notes route is added here too, so this
// must run before the extra listings, which wrap that route.
void registerSandboxSpotTrading(SandboxServer& server)
{
    SandboxSpotTrading& t = SandboxSpotTrading::of(server);
    t.reset();
    t.installRoutes();
    registerSandboxSpotNotes(server);
}

namespace {

// A page after fromId (newest first): {"hasPrev", "hasNext", "items"}.
template <typename T, typename Keep, typename ToJson>
json cursorPage(const QList<T>& all, const SandboxRequest& r, Keep keep, ToJson toJson)
{
    const QString from = r.query.queryItemValue(QStringLiteral("fromId"));
    bool okLimit = false;
    int limit = r.query.queryItemValue(QStringLiteral("limit")).toInt(&okLimit);
    // Anything out of range falls back to 20, so a limit of 500 gives 20 items and not 100.
    if (!okLimit || limit <= 0 || limit > 100)
        limit = 20;
    json items = json::array();
    bool started = from.isEmpty();
    bool more = false;
    for (const T& x : all) {
        if (!keep(x))
            continue;
        if (!started) {
            started = QString::number(x.id) == from;
            continue;
        }
        // Checked when a further match turns up, so hasNext is true only if there is really
        // something left and not merely because the page is full.
        if (int(items.size()) == limit) {
            more = true;
            break;
        }
        items.push_back(toJson(x));
    }
    json page = json::object();
    page["hasPrev"] = !from.isEmpty();
    page["hasNext"] = more;
    page["items"] = items;
    return page;
}

// Both ends are included: with 1000 and 2000, an item at exactly 2000 is kept. A missing or
// unreadable bound does not limit that side.
bool inAskedTime(qint64 t, const SandboxRequest& r)
{
    bool ok = false;
    const qint64 start = r.query.queryItemValue(QStringLiteral("startTime")).toLongLong(&ok);
    if (ok && t < start)
        return false;
    const qint64 end = r.query.queryItemValue(QStringLiteral("endTime")).toLongLong(&ok);
    return !(ok && t > end);
}

// A filter that is not given lets everything through; otherwise case is ignored.
bool matches(const QString& value, const SandboxRequest& r, const char* key)
{
    const QString want = r.query.queryItemValue(QLatin1String(key));
    return want.isEmpty() || want.compare(value, Qt::CaseInsensitive) == 0;
}

} // namespace

// The handlers capture this object and work on its accounts directly. They check the token first,
// because account() would open an account even for an empty one.
void SandboxSpotTrading::installRoutes()
{
    SandboxServer& srv = _server;
    using R = Decimal::Rounding;

    srv.addRoute("POST", QStringLiteral("/v1/spot/order/order"), [this](const SandboxRequest& r) {
        const QString user = userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        const QJsonObject body = r.json().toObject();
        const auto* inst = _server.simulator().find(field(body, "symbol"));
        // The instrument supplies the scales and both coin names, so without it nothing further
        // can be checked.
        if (!inst)
            return SandboxReply::fail(3001, QStringLiteral("symbol not found"));
        const QString side = field(body, "side").toUpper(), type = field(body, "type").toUpper();
        if ((side != QLatin1String("BUY") && side != QLatin1String("SELL"))
            || (type != QLatin1String("LIMIT") && type != QLatin1String("MARKET")))
            return SandboxReply::fail(3002, QStringLiteral("invalid parameter"));
        const auto price = Decimal::parse(field(body, "price"));
        const auto qty = Decimal::parse(field(body, "quantity"));
        const auto quoteQty = Decimal::parse(field(body, "quoteQty"));
        Account& a = account(user);
        const QString base = inst->base.toLower(), quote = inst->quote.toLower();
        Holding& hb = a.coins[base];
        Holding& hq = a.coins[quote];
        const qint64 now = _server.nowMs();
        Order o;
        // Drawn before the remaining checks, so a refused request uses up an id. Ids are unique
        // but not without gaps.
        o.id = _nextOrderId++;
        o.symbol = inst->symbol;
        o.side = side;
        o.type = type;
        o.state = QStringLiteral("NEW");
        o.time = o.updatedTime = now;
        const bool buying = side == QLatin1String("BUY");
        if (type == QLatin1String("LIMIT")) {
            if (!price || !price->isPositive() || !qty || !qty->isPositive())
                return SandboxReply::fail(3002, QStringLiteral("invalid parameter"));
            o.timeInForce = QStringLiteral("GTC");
            o.price = *price;
            o.origQty = *qty;
            // A buy freezes quote coin and a sell freezes base coin: 200 at 0.9985 is 199.7 usdt
            // when buying and 200 of the coin when selling.
            o.frozen = buying ? *price * *qty : *qty;
            Holding& h = buying ? hq : hb;
            // Other open orders have already claimed the frozen part, so only the rest counts.
            // Using up exactly all of it is allowed.
            if (o.frozen > h.total - h.frozen)
                return SandboxReply::fail(3010, QStringLiteral("Insufficient balance"));
            h.frozen += o.frozen;
            // Not matched here, even if the price is already reached: the order waits for the next
            // tick, and its frozen amount is in place by then.
            a.open.prepend(o);
            pushOrder(user, o);
            pushBalance(user, buying ? quote : base);
            return SandboxReply::okJson(json{{"orderId", std::to_string(o.id)}});
        }
        o.timeInForce = QStringLiteral("IOC");
        const Decimal last = priceOf(*inst);
        Decimal fillQty;
        // A given base quantity wins over a quote amount. Both are rounded down to the
        // instrument's decimals: 100 usdt at 0.9985 with whole coins buys 100, not 100.15.
        if (qty && qty->isPositive())
            fillQty = qty->setScale(inst->qtyScale, R::Floor);
        else if (quoteQty && quoteQty->isPositive())
            fillQty = quoteQty->divide(last, inst->qtyScale, R::Floor), o.origQuoteQty = *quoteQty;
        else
            return SandboxReply::fail(3002, QStringLiteral("invalid parameter"));
        // Rounding down can leave nothing, as with 0.5 usdt in the example above.
        if (!fillQty.isPositive())
            return SandboxReply::fail(3003, QStringLiteral("quantity too small"));
        // Checked but not frozen, since the fill follows within the same request.
        const Decimal need = buying ? last * fillQty : fillQty;
        Holding& h = buying ? hq : hb;
        if (need > h.total - h.frozen)
            return SandboxReply::fail(3010, QStringLiteral("Insufficient balance"));
        // Set from the rounded quantity, also for an order given by quote amount, so that fill
        // sees it completed.
        o.origQty = fillQty;
        fill(user, a, o, last, fillQty);
        // The history keeps a copy, so this has to come after fill has written the final state
        // into the order.
        a.history.prepend(o);
        return SandboxReply::okJson(json{{"orderId", std::to_string(o.id)}});
    });

    // Gives the order's remaining frozen amount back and marks it cancelled, but leaves it in the
    // open list. That lets callers use it while looping over the list; they must call finish
    // afterwards.
    auto cancel = [this](const QString& user, Account& a, Order& o) {
        const auto* inst = _server.simulator().find(o.symbol);
        const bool buying = o.side == QLatin1String("BUY");
        const QString coin = inst ? (buying ? inst->quote : inst->base).toLower() : QString();
        a.coins[coin].frozen -= o.frozen;
        // Cleared together with the holding's share, so the order no longer claims money that has
        // been released.
        o.frozen = Decimal();
        o.state = QStringLiteral("CANCELED");
        o.updatedTime = _server.nowMs();
        pushOrder(user, o);
        pushBalance(user, coin);
    };

    srv.addRoute("DELETE", QStringLiteral("/v1/spot/order/order"), [this, cancel](const SandboxRequest& r) {
        const QString user = userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        Account& a = account(user);
        const QString id = r.query.queryItemValue(QStringLiteral("orderId"));
        for (Order& o : a.open) {
            if (QString::number(o.id) == id) {
                cancel(user, a, o);
                // The loop must end here, as finish changes the list being iterated and the order
                // reference is no longer valid.
                finish(a, o.id);
                return SandboxReply::okJson(json(nullptr));
            }
        }
        return SandboxReply::fail(3004, QStringLiteral("order not found"));
    });

    srv.addRoute("DELETE", QStringLiteral("/v1/spot/order/open-order"), [this, cancel](const SandboxRequest& r) {
        const QString user = userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        Account& a = account(user);
        // The symbol may come in the body or the query. With neither, all open orders are
        // cancelled; if nothing matches, the answer is still a success.
        QString symbol = field(r.json().toObject(), "symbol");
        if (symbol.isEmpty())
            symbol = r.query.queryItemValue(QStringLiteral("symbol"));
        QList<qint64> ids;
        for (Order& o : a.open) {
            if (symbol.isEmpty() || o.symbol == symbol) {
                cancel(user, a, o);
                ids.append(o.id);
            }
        }
        // Moved in a second pass, for the same reason as in match.
        for (qint64 id : ids)
            finish(a, id);
        return SandboxReply::okJson(json(nullptr));
    });

    // Changes price and quantity of an open order in place, so its id and position in the list
    // stay. Both values must be sent, even if one is unchanged.
    srv.addRoute("PUT", QStringLiteral("/v1/spot/order/order/*"), [this](const SandboxRequest& r) {
        const QString user = userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        Account& a = account(user);
        const QString id = r.pathArgs.value(0);
        const QJsonObject body = r.json().toObject();
        for (Order& o : a.open) {
            if (QString::number(o.id) != id)
                continue;
            const auto* inst = _server.simulator().find(o.symbol);
            const auto price = Decimal::parse(field(body, "price"));
            const auto qty = Decimal::parse(field(body, "quantity"));
            // The new quantity is the order's total, including what has been filled, so it has to
            // be larger than the filled part.
            if (!inst || !price || !price->isPositive() || !qty || !(*qty > o.executedQty))
                return SandboxReply::fail(3002, QStringLiteral("invalid parameter"));
            const bool buying = o.side == QLatin1String("BUY");
            const QString coin = (buying ? inst->quote : inst->base).toLower();
            Holding& h = a.coins[coin];
            const Decimal left = *qty - o.executedQty;
            const Decimal frozen = buying ? *price * left : left;
            // The order's own frozen amount counts as available, as it is about to be replaced.
            // With 1000 in total and 199.7 frozen by this order, a change to 300 at 1 needs 300
            // and may use the full 1000.
            if (frozen > h.total - h.frozen + o.frozen)
                return SandboxReply::fail(3010, QStringLiteral("Insufficient balance"));
            // Adds only the difference, 300 - 199.7 = 100.3 in that example; it is negative when
            // the order gets smaller, which frees money.
            h.frozen += frozen - o.frozen;
            o.frozen = frozen;
            o.price = *price;
            o.origQty = *qty;
            o.updatedTime = _server.nowMs();
            pushOrder(user, o);
            pushBalance(user, coin);
            return SandboxReply::okJson(json{{"orderId", std::to_string(o.id)}});
        }
        return SandboxReply::fail(3004, QStringLiteral("order not found"));
    });

    // A plain array without pages, newest first, optionally for one symbol.
    srv.addRoute("GET", QStringLiteral("/v1/spot/order/open-order"), [this](const SandboxRequest& r) {
        const QString user = userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        json out = json::array();
        for (const Order& o : account(user).open) {
            if (matches(o.symbol, r, "symbol"))
                out.push_back(restJson(o));
        }
        return SandboxReply::okJson(out);
    });

    srv.addRoute("GET", QStringLiteral("/v1/spot/balance/balances"), [this](const SandboxRequest& r) {
        const QString user = userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        json assets = json::array();
        // Coins come in alphabetical order from the map. Those with a zero balance are listed too,
        // for example one added by an order on a new pair.
        for (const auto& [coin, h] : account(user).coins) {
            json b = json::object();
            b["currency"] = str(coin);
            // The catalogue's id: clients join a balance to its coin by it.
            if (const qint64 id = sandboxCoinId(coin))
                b["currencyId"] = id;
            b["frozenAmount"] = plainStr(h.frozen);
            b["availableAmount"] = plainStr(h.total - h.frozen);
            b["totalAmount"] = plainStr(h.total);
            b["convertBtcAmount"] = "0";
            b["convertUsdtAmount"] = "0";
            assets.push_back(b);
        }
        return SandboxReply::okJson(json{{"assets", assets}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/spot/order/history-order"), [this](const SandboxRequest& r) {
        const QString user = userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        const bool hide = r.query.queryItemValue(QStringLiteral("hiddenCanceled")) == QLatin1String("true");
        // Orders enter the history when they finish, so their ids need not descend. That does not
        // disturb the paging, which looks for the cursor by position and does not compare ids.
        return SandboxReply::okJson(cursorPage(
            account(user).history, r,
            [&](const Order& o) {
                // All given filters must hold, and the time is when the order was placed, not when
                // it finished.
                return matches(o.symbol, r, "symbol") && matches(o.side, r, "side") && matches(o.type, r, "type")
                       && matches(o.state, r, "state") && inAskedTime(o.time, r)
                       && !(hide && (o.state == QLatin1String("CANCELED") || o.state == QLatin1String("EXPIRED")));
            },
            [this](const Order& o) { return restJson(o); }));
    });

    srv.addRoute("GET", QStringLiteral("/v1/spot/order/history-order/*"), [this](const SandboxRequest& r) {
        const QString user = userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        const Account& a = account(user);
        // The open list is searched as well, so an order can be looked up by the same path before
        // and after it finishes.
        for (const auto* list : {&a.open, &a.history}) {
            for (const Order& o : *list) {
                if (QString::number(o.id) == r.pathArgs.value(0))
                    return SandboxReply::okJson(restJson(o));
            }
        }
        return SandboxReply::fail(3004, QStringLiteral("order not found"));
    });

    srv.addRoute("GET", QStringLiteral("/v1/spot/order/trade"), [this](const SandboxRequest& r) {
        const QString user = userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        const QString orderId = r.query.queryItemValue(QStringLiteral("orderId"));
        // Here the cursor is a deal id, while orderId narrows the list to the fills of one order.
        return SandboxReply::okJson(cursorPage(
            account(user).deals, r,
            [&](const Deal& x) {
                // The side may be asked for under either name; if both are sent, both must match.
                return matches(x.symbol, r, "symbol") && matches(x.side, r, "orderSide") && matches(x.side, r, "side")
                       && inAskedTime(x.time, r)
                       && (orderId.isEmpty() || QString::number(x.orderId) == orderId);
            },
            [this](const Deal& x) { return dealJson(x); }));
    });
}

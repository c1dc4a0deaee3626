/*
 * Places, rests, triggers, fills and cancels the sandbox's futures orders. A request becomes a
 * SandboxFuturesOrder in orderOf, is checked by refuse, and then either fills at once or waits in
 * the open list of orderBook(). Each server tick runs the matching, which moves waiting orders on
 * to fillOrder; that changes the engine's position and wallet, records the order in the history
 * and pushes the new state. Cancels also go to the history, and frozen margin is recomputed from
 * the open list after each change. Some routes wrap handlers already registered on the same path,
 * so those must be installed first.
 */
#include "sandbox/src/futures/sandbox_futures_orders.h"

#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_history.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QUrlQuery>
#include <algorithm>
#include <map>

namespace {
using json = nlohmann::ordered_json;
using Engine = SandboxFuturesEngine;

// Fractions of the notional: a value of 780 costs 0.39 as taker and 0.156 as maker. The taker rate
// also goes into the margin held for an opening order, so the hold covers the dearer case.
const Decimal kTakerFee = Decimal::fromString(QStringLiteral("0.0005"));
const Decimal kMakerFee = Decimal::fromString(QStringLiteral("0.0002"));

using sandbox_text::str;

Decimal decimalParam(const SandboxRequest& r, const char* key)
{
    return Decimal::fromString(sandboxFuturesParam(r, key).trimmed());
}

struct OrderBook
{
    // Holds resting limit orders together with plan and trailing orders that have not fired; kind
    // tells them apart.
    std::vector<SandboxFuturesOrder> open;
    // An entry holding no price means the override was lifted, and lastPrice treats it like a
    // missing entry.
    std::map<QString, std::optional<Decimal>> priceOverride;
    // Starts far above the ids used in the history, because a cancel that finds nothing here tries
    // the same id there.
    qint64 nextId = 8100000001;
};

// Look the book up through this function on each use: sandboxFuturesAccountState decides which of
// the stored books is returned.
OrderBook& orderBook()
{
    static OrderBook demo;
    static std::map<qint64, OrderBook> others;
    static int epoch = 0;
    return sandboxFuturesAccountState(demo, others, epoch);
}

// A contract that exists but is not served by this base gives null too, so a request on the wrong
// base is answered as an unknown symbol.
const Engine::Contract* contractOf(const SandboxFuturesApi& b, const QString& symbol)
{
    const auto* c = sandboxFuturesEngine().contract(symbol);
    return c && b.serves(*c) ? c : nullptr;
}

Decimal lastPrice(SandboxServer& srv, const Engine::Contract& c)
{
    const auto it = orderBook().priceOverride.find(c.symbol);
    // A price set by hand wins over the simulator. Without one, every contract, coin-margined ones
    // included, follows the simulator's usdt pair of its base coin. Zero means no price is known,
    // and the matching tests for it.
    if (it != orderBook().priceOverride.end() && it->second)
        return *it->second;
    const auto* inst = srv.simulator().find(c.base + QStringLiteral("_usdt"));
    return inst ? Decimal::fromString(MarketSimulator::formatScaled(inst->price, inst->priceScale)) : Decimal();
}

// The mark and index of a contract whose last price a test set stay where the test put them.
Decimal priceOfKind(SandboxServer& srv, const Engine::Contract& c, const QString& kind)
{
    if (kind.startsWith(QLatin1String("LATEST")))
        return lastPrice(srv, c);
    // Syncing first brings the marks up to the simulator's current prices before they are read.
    // Any kind that begins with neither LATEST nor INDEX is taken as the mark price.
    Engine& e = sandboxFuturesEngine();
    e.syncFromSimulator(srv.simulator());
    return kind.startsWith(QLatin1String("INDEX")) ? e.indexPrice(c.symbol) : e.markPrice(c.symbol);
}

// In the quote coin for USDT-margined contracts: 12 contracts of 0.001 at 65000 are worth 780. In
// the base coin for the others: 10 contracts of 100 at 65000 are worth about 0.01538. A zero price
// gives zero instead of a division by zero.
Decimal notional(const Engine::Contract& c, qint64 qty, const Decimal& price)
{
    const Decimal q = Decimal(qty) * c.contractSize;
    if (c.usdtMargined)
        return q * price;
    return price.isZero() ? Decimal() : q.divide(price, 12, Decimal::Rounding::HalfUp);
}

Engine::Side sideFor(bool longSide)
{
    return longSide ? Engine::Side::Long : Engine::Side::Short;
}

// Finds ordinary positions only, never bonus ones. The pointer goes into the engine's vector, so
// it must not be kept across a call that opens or closes a position.
const Engine::Position* held(const QString& symbol, bool longSide)
{
    for (const auto& p : sandboxFuturesEngine().positions()) {
        if (p.symbol == symbol && p.side == sideFor(longSide) && p.account == Engine::Account::Ordinary)
            return &p;
    }
    return nullptr;
}

json futuresOrderJson(const SandboxFuturesOrder& o, const QString& state, qint64 executed, const Decimal& avg)
{
    // Plan and trailing orders carry their id twice, as orderId and entrustId, and name their kind
    // in entrustType.
    const bool plan = o.kind != QLatin1String("LIMIT") && o.kind != QLatin1String("MARKET");
    json j;
    // Ids and quantities go out as text. Code that hands this object to the history must put the
    // numeric id back first.
    j["orderId"] = std::to_string(o.id);
    if (plan)
        j["entrustId"] = std::to_string(o.id);
    j["symbol"] = str(o.symbol);
    j["orderSide"] = o.buy ? "BUY" : "SELL";
    j["positionSide"] = o.longSide ? "LONG" : "SHORT";
    j["orderType"] = o.market ? "MARKET" : "LIMIT";
    if (plan)
        j["entrustType"] = str(o.kind);
    j["origQty"] = std::to_string(o.qty);
    j["executedQty"] = std::to_string(executed);
    j["price"] = str(o.price);
    j["avgPrice"] = str(avg);
    j["stopPrice"] = str(o.stopPrice);
    j["triggerPriceType"] = str(o.triggerPriceType);
    j["timeInForce"] = str(o.timeInForce);
    j["state"] = str(state);
    j["createdTime"] = o.createdTime;
    // Leverage and margin mode are read from the engine as they are now, not as they were when the
    // order was placed.
    j["leverage"] = sandboxFuturesEngine().leverage(Engine::Account::Ordinary, o.symbol, sideFor(o.longSide));
    j["positionType"] = sandboxFuturesEngine().isolatedMode(o.symbol) ? "ISOLATED" : "CROSSED";
    j["closePosition"] = !o.opens();
    if (!o.profitTrigger.isZero())
        j["triggerProfitPrice"] = str(o.profitTrigger);
    if (!o.stopTrigger.isZero())
        j["triggerStopPrice"] = str(o.stopTrigger);
    return j;
}

// The margin resting opening limit orders hold, per margin coin, as the balance shows it.
void refreshOrderMargin()
{
    Engine& e = sandboxFuturesEngine();
    std::map<QString, Decimal> frozen;
    // Gives every ledger coin an entry of zero first. Without it, a coin whose last resting order
    // has just gone would not be written below and would keep its old frozen margin.
    for (const auto& c : e.contracts())
        frozen[c.ledgerCoin()];
    for (const auto& o : orderBook().open) {
        const auto* c = e.contract(o.symbol);
        // Closing orders need no margin, and plan or trailing orders hold none until they have
        // fired and become limit orders.
        if (!c || !o.opens() || o.kind != QLatin1String("LIMIT"))
            continue;
        const Decimal value = notional(*c, o.qty, o.price);
        const qint64 lev = e.leverage(Engine::Account::Ordinary, c->symbol, sideFor(o.longSide));
        // Must stay the same formula as in refuse, so that what is checked on entry is what gets
        // frozen. A value of 780 at 20x holds 39 plus a 0.39 fee, 39.39 in all. The division
        // rounds up so the hold is never too small.
        frozen[c->ledgerCoin()] += value.divide(Decimal(lev), 12, Decimal::Rounding::Up) + value * kTakerFee;
    }
    for (const auto& [coin, amount] : frozen)
        e.setOrderMargin(Engine::Account::Ordinary, coin, amount);
}

// After an order rests or leaves the book: the position's closable size and the balance's frozen margin moved.
void pushBookChange(SandboxServer& srv, const SandboxFuturesOrder& o)
{
    // Recomputed before anything is pushed, so the balance sent below reflects the book as it now
    // stands.
    refreshOrderMargin();
    const Engine& e = sandboxFuturesEngine();
    const auto* c = e.contract(o.symbol);
    if (!c)
        return;
    if (const auto* p = held(c->symbol, o.longSide))
        sandboxFuturesPushUser(srv, QStringLiteral("position"), sandboxFuturesPositionJson(*p));
    sandboxFuturesPushUser(srv, QStringLiteral("balance"), e.balanceJson(Engine::Account::Ordinary, c->ledgerCoin()), c->demo());
}

void pushAccount(SandboxServer& srv, const Engine::Contract& c, const SandboxFuturesOrder& o)
{
    refreshOrderMargin();
    const Engine& e = sandboxFuturesEngine();
    if (const auto* p = held(c.symbol, o.longSide)) {
        sandboxFuturesPushUser(srv, QStringLiteral("position"), sandboxFuturesPositionJson(*p));
    } else {
        // A position that is gone is still pushed, with size zero, because listeners would
        // otherwise get no message that it closed.
        Engine::Position gone{c.symbol, sideFor(o.longSide), Engine::Account::Ordinary, e.isolatedMode(c.symbol), 1, {}, {}, {}};
        sandboxFuturesPushUser(srv, QStringLiteral("position"), e.positionJson(gone));
    }
    sandboxFuturesPushUser(srv, QStringLiteral("balance"), e.balanceJson(Engine::Account::Ordinary, c.ledgerCoin()), c.demo());
}

// A cancelled order is pushed and joins the finished orders.
void cancelled(SandboxServer& srv, const SandboxFuturesOrder& o)
{
    // Callers take the order out of the open list themselves; this only reports it. Orders fill
    // whole or not at all, so the executed size of a cancelled one is 0.
    json j = futuresOrderJson(o, QStringLiteral("CANCELED"), 0, {});
    sandboxFuturesPushUser(srv, QStringLiteral("order"), j);
    // Plan and trailing orders are pushed but leave no row in the history.
    if (o.kind != QLatin1String("LIMIT") && o.kind != QLatin1String("MARKET"))
        return;
    // The history reads orderId as a number and would throw on the text form, so it is replaced
    // after the push, which keeps the text.
    j["orderId"] = o.id;
    j["forceClose"] = false;
    sandboxFuturesHistory().addOrder(o.api, j, {});
}

// Fills the whole order at price: opens or reduces the position, charges the fee and pushes.
void fillOrder(SandboxServer& srv, const SandboxFuturesOrder& o, const Decimal& price, bool taker)
{
    Engine& e = sandboxFuturesEngine();
    const auto* c = e.contract(o.symbol);
    if (!c)
        return;
    const auto a = Engine::Account::Ordinary;
    // Charged on the value at the fill price, in the margin coin, and rounded to 8 decimals.
    const Decimal fee = (notional(*c, o.qty, price) * (taker ? kTakerFee : kMakerFee)).setScale(8, Decimal::Rounding::HalfUp);
    Decimal profit;
    if (o.opens()) {
        e.open(a, c->symbol, sideFor(o.longSide), Decimal(o.qty), price, e.isolatedMode(c->symbol), std::nullopt, srv.nowMs());
        // The take-profit and stop prices given with an opening order are booked once the position
        // has been opened.
        bookSandboxFuturesEntryStopPL(srv, c->symbol, o.longSide, o.profitTrigger, o.stopTrigger, o.triggerPriceType);
    } else {
        // close pays the realised profit into the wallet itself, so only the fee is taken off
        // further down; adding the profit there would count it twice.
        const auto closed = e.close(a, c->symbol, sideFor(o.longSide), Decimal(o.qty), price);
        if (!closed) {
            // Nothing left to reduce (liquidated meanwhile): the order goes, no fee is charged.
            cancelled(srv, o);
            return;
        }
        profit = *closed;
        // Once the position is closed whole, the other closing orders on that side have nothing to
        // reduce and are cancelled with it.
        if (!held(c->symbol, o.longSide))
            cancelSandboxFuturesReduceOrders(srv, c->symbol, o.longSide);
    }
    e.setWallet(a, c->ledgerCoin(), e.wallet(a, c->ledgerCoin()) - fee);
    json finished = futuresOrderJson(o, QStringLiteral("FILLED"), o.qty, price);
    // The number replaces the text id, as the history requires. fee and closeProfit are added
    // because addOrder builds its bills from the fill's fee and the order's profit.
    finished["orderId"] = o.id;
    finished["fee"] = str(fee);
    finished["closeProfit"] = str(profit);
    finished["forceClose"] = false;
    // When it filled: the charts mark fills at this time.
    finished["updatedTime"] = srv.nowMs();
    sandboxFuturesHistory().addOrder(o.api, finished,
                                     {json{{"fee", str(fee)}, {"feeCoin", str(c->marginCoin().toLower())}, {"price", str(price)},
                                           {"quantity", std::to_string(o.qty)}, {"symbol", str(o.symbol)},
                                           {"timestamp", srv.nowMs()}, {"takerMaker", taker ? "TAKER" : "MAKER"}}});
    // Built afresh rather than sent from finished, so the socket message keeps the text id and has
    // none of the fields added for the history.
    sandboxFuturesPushUser(srv, QStringLiteral("order"), futuresOrderJson(o, QStringLiteral("FILLED"), o.qty, price));
    json t{{"orderId", std::to_string(o.id)}, {"symbol", str(o.symbol)}, {"orderSide", o.buy ? "BUY" : "SELL"},
           {"positionSide", o.longSide ? "LONG" : "SHORT"}, {"price", str(price)}, {"quantity", std::to_string(o.qty)},
           {"fee", str(fee)}, {"taker", taker}, {"timestamp", srv.nowMs()}};
    sandboxFuturesPushUser(srv, QStringLiteral("trade"), t);
    // Comes last, when position, wallet and open list have all changed, so the position and
    // balance pushed are the final ones.
    pushAccount(srv, *c, o);
}

// A limit equal to the last price counts as crossing. With the last price at 65000, a buy at 65100
// and a sell at 64900 both cross.
bool crosses(const SandboxFuturesOrder& o, const Decimal& last)
{
    return o.buy ? o.price >= last : o.price <= last;
}

qint64 restingCloseQty(const QString& symbol, bool longSide)
{
    qint64 q = 0;
    for (const auto& o : orderBook().open) {
        // longSide names the position being reduced, not the direction of the order. Plan and
        // trailing orders count along with limit orders.
        if (o.symbol == symbol && o.longSide == longSide && !o.opens())
            q += o.qty;
    }
    return q;
}

// The common checks of a new order; the refusal when one fails.
std::optional<SandboxReply> refuse(SandboxServer& srv, const SandboxFuturesApi& b, const SandboxFuturesOrder& o,
                                   const Decimal& sizingPrice)
{
    // When this function lets an order through, the contract is known and served by this base. The
    // routes rely on that when they dereference their contract pointer afterwards.
    const auto* c = contractOf(b, o.symbol);
    if (!c)
        return SandboxReply::fail(3001, QStringLiteral("symbol not found"));
    if (c->onboardDate > srv.nowMs())
        return SandboxReply::fail(3002, QStringLiteral("trading has not started"));
    if (o.qty <= 0)
        return SandboxReply::fail(3003, QStringLiteral("invalid quantity"));
    // All closing orders together may not exceed the position: with 10 held and 6 already resting,
    // 4 more pass and 5 are refused. The new order must not be in the open list yet, or it would
    // count twice. With no position the limit is zero, so any close is refused.
    if (!o.opens()) {
        const auto* p = held(c->symbol, o.longSide);
        const Decimal size = p ? p->size : Decimal();
        if (Decimal(o.qty + restingCloseQty(c->symbol, o.longSide)) > size)
            return SandboxReply::fail(3004, QStringLiteral("Exceeds Max. Close Qty."));
        return std::nullopt;
    }
    Engine& e = sandboxFuturesEngine();
    const qint64 lev = e.leverage(Engine::Account::Ordinary, c->symbol, sideFor(o.longSide));
    const Decimal value = notional(*c, o.qty, sizingPrice);
    // The same sum that refreshOrderMargin freezes once the order rests.
    const Decimal need = value.divide(Decimal(lev), 12, Decimal::Rounding::Up) + value * kTakerFee;
    // Read from the balance JSON, so the check uses the very figure the client is shown. A need
    // exactly equal to it passes.
    const Decimal available = Decimal::fromString(QString::fromStdString(
        e.balanceJson(Engine::Account::Ordinary, c->ledgerCoin())["availableBalance"].get<std::string>()));
    if (need > available)
        return SandboxReply::fail(3005, QStringLiteral("Insufficient margin"));
    return std::nullopt;
}

SandboxFuturesOrder orderOf(SandboxServer& srv, const SandboxFuturesApi& b, const SandboxRequest& r)
{
    SandboxFuturesOrder o;
    // The id is used up even if the order is refused later, so numbers may have gaps.
    o.id = orderBook().nextId++;
    o.api = b.api;
    const auto* c = sandboxFuturesEngine().contract(sandboxFuturesParam(r, "symbol"));
    // An unknown symbol is kept as it was sent and left for refuse to reject.
    o.symbol = c ? c->symbol : sandboxFuturesParam(r, "symbol");
    // Anything but BUY is a sell, and on the next line anything but SHORT is the long side, so
    // missing values mean selling on the long side.
    o.buy = sandboxFuturesParam(r, "orderSide") == QLatin1String("BUY");
    o.longSide = sandboxFuturesParam(r, "positionSide") != QLatin1String("SHORT");
    bool ok = false;
    // Only whole contracts are accepted: "1.5" does not parse, becomes 0 and is refused as an
    // invalid quantity.
    o.qty = sandboxFuturesParam(r, "origQty").toLongLong(&ok);
    if (!ok)
        o.qty = 0;
    o.price = decimalParam(r, "price");
    o.timeInForce = sandboxFuturesParam(r, "timeInForce");
    o.createdTime = srv.nowMs();
    if (const QString t = sandboxFuturesParam(r, "triggerPriceType"); !t.isEmpty())
        o.triggerPriceType = t;
    return o;
}

void installOrderRoutes(SandboxServer& srv, const SandboxFuturesApi& b)
{
    const QString trade = u'/' + b.api + QStringLiteral("/trade");
    // The bonus position's fast close is the trading book's: this book holds ordinary orders only.
    const SandboxHandler bonusClose = srv.route("POST", trade + QStringLiteral("/order/create"));
    // The earlier handler had to be fetched before this call, since the same path is registered
    // again here. It is copied into the new handler, which passes bonus closes on to it.
    srv.addRoute("POST", trade + QStringLiteral("/order/create"), [&srv, b, bonusClose](const SandboxRequest& r) {
        if (bonusClose && sandboxFuturesParam(r, "welfareClose") == QLatin1String("true"))
            return bonusClose(r);
        SandboxFuturesOrder o = orderOf(srv, b, r);
        o.market = sandboxFuturesParam(r, "orderType") == QLatin1String("MARKET");
        o.kind = o.market ? QStringLiteral("MARKET") : QStringLiteral("LIMIT");
        // Take-profit and stop prices are read for opening orders only; on a closing order they
        // are ignored.
        if (o.opens()) {
            o.profitTrigger = decimalParam(r, "triggerProfitPrice");
            o.stopTrigger = decimalParam(r, "triggerStopPrice");
        }
        const auto* c = contractOf(b, o.symbol);
        const Decimal last = c ? lastPrice(srv, *c) : Decimal();
        if (!o.market && !o.price.isPositive())
            return SandboxReply::fail(3006, QStringLiteral("invalid price"));
        // A market order has no price of its own, so its margin is sized at the last price.
        if (auto no = refuse(srv, b, o, o.market ? last : o.price))
            return *no;
        if (o.market) {
            fillOrder(srv, o, last, true);
        } else if (crosses(o, last)) {
            // GTX asks to rest and never to take, so an order that would fill at once is refused.
            if (o.timeInForce == QLatin1String("GTX"))
                return SandboxReply::fail(3007, QStringLiteral("post only order would trade at once"));
            // Filled at the last price and not at its own limit: a buy at 65100 with the last
            // price at 65000 pays 65000, with the taker fee.
            fillOrder(srv, o, last, true);
        } else if (o.timeInForce == QLatin1String("IOC") || o.timeInForce == QLatin1String("FOK")) {
            // Fills are always whole here, so IOC and FOK come to the same thing: an order that
            // does not cross is cancelled at once. It still answers with its id.
            cancelled(srv, o);
        } else {
            orderBook().open.push_back(o);
            sandboxFuturesPushUser(srv, QStringLiteral("order"), futuresOrderJson(o, QStringLiteral("NEW"), 0, {}));
            pushBookChange(srv, o);
        }
        return SandboxReply::okJson(std::to_string(o.id));
    });
    // Plan and trailing orders answer a plain true, as the back end does; the app reads no id from them.
    srv.addRoute("POST", trade + QStringLiteral("/entrust/create-plan"), [&srv, b](const SandboxRequest& r) {
        SandboxFuturesOrder o = orderOf(srv, b, r);
        o.kind = sandboxFuturesParam(r, "entrustType");
        // The suffix of the kind decides what is placed when the trigger is reached: a market
        // order, or a limit order at price.
        o.market = o.kind.endsWith(QLatin1String("_MARKET"));
        o.stopPrice = decimalParam(r, "stopPrice");
        if (!o.stopPrice.isPositive())
            return SandboxReply::fail(3006, QStringLiteral("invalid trigger price"));
        const auto* c = contractOf(b, o.symbol);
        // Sized at the limit price when there is one, otherwise at the last price. An unknown
        // contract gives zero here, and refuse turns it down before the price matters.
        if (auto no = refuse(srv, b, o, o.market || !o.price.isPositive() ? (c ? lastPrice(srv, *c) : Decimal()) : o.price))
            return *no;
        // Fires once its price kind reaches the trigger from where it stands now.
        o.activated = priceOfKind(srv, *c, o.triggerPriceType) < o.stopPrice;
        orderBook().open.push_back(o);
        sandboxFuturesPushUser(srv, QStringLiteral("entrust"), futuresOrderJson(o, QStringLiteral("NOT_TRIGGERED"), 0, {}));
        return SandboxReply::okJson(true);
    });
    srv.addRoute("POST", trade + QStringLiteral("/entrust/create-track"), [&srv, b](const SandboxRequest& r) {
        SandboxFuturesOrder o = orderOf(srv, b, r);
        o.kind = QStringLiteral("TRACK");
        o.market = true;
        // With PROPORTION callbackVal is a fraction of the extreme price, so 0.01 is one per cent;
        // otherwise it is a distance in price.
        o.proportion = sandboxFuturesParam(r, "callback") == QLatin1String("PROPORTION");
        o.callbackVal = decimalParam(r, "callbackVal");
        o.activationPrice = decimalParam(r, "activationPrice");
        if (!o.callbackVal.isPositive())
            return SandboxReply::fail(3006, QStringLiteral("invalid callback"));
        const auto* c = contractOf(b, o.symbol);
        if (auto no = refuse(srv, b, o, c ? lastPrice(srv, *c) : Decimal()))
            return *no;
        // Without an activation price the order starts trailing at once, from the price taken on
        // the next line. With one, that start value is replaced at the moment of activation.
        o.activated = !o.activationPrice.isPositive();
        o.extreme = priceOfKind(srv, *c, o.triggerPriceType);
        orderBook().open.push_back(o);
        sandboxFuturesPushUser(srv, QStringLiteral("entrust"), futuresOrderJson(o, QStringLiteral("NOT_TRIGGERED"), 0, {}));
        return SandboxReply::okJson(true);
    });
    auto list = [b](bool plans) {
        return [b, plans](const SandboxRequest& r) {
            const QString symbol = r.query.queryItemValue(QStringLiteral("symbol"));
            json items = json::array();
            for (const auto& o : orderBook().open) {
                const bool plan = o.kind != QLatin1String("LIMIT") && o.kind != QLatin1String("MARKET");
                if (o.api == b.api && plan == plans && (symbol.isEmpty() || o.symbol == symbol))
                    items.push_back(futuresOrderJson(o, plans ? QStringLiteral("NOT_TRIGGERED") : QStringLiteral("NEW"), 0, {}));
            }
            // Everything is answered as a single page; page and size in the request are not read.
            return SandboxReply::okJson(json{{"page", 1}, {"ps", 100}, {"total", items.size()}, {"items", items}});
        };
    };
    srv.addRoute("GET", trade + QStringLiteral("/entrust/plan-list"), list(true));
    auto cancel = [&srv, b](const SandboxRequest& r) {
        QString id = sandboxFuturesParam(r, "orderId");
        if (id.isEmpty())
            id = sandboxFuturesParam(r, "id");
        auto& open = orderBook().open;
        const auto it = std::find_if(open.begin(), open.end(), [&](const auto& o) { return o.api == b.api && QString::number(o.id) == id; });
        // Orders the history holds as open are not in this book, so an unmatched id is tried there
        // before the request fails.
        if (it == open.end()) {
            if (sandboxFuturesHistory().cancelOpen(b.api, id.toLongLong()))
                return SandboxReply::okJson(true);
            return SandboxReply::fail(3008, QStringLiteral("order not found"));
        }
        // Copied because erasing destroys the element, while the order is still needed for the
        // messages. Erasing comes before pushBookChange so that the frozen margin is worked out
        // without it.
        const SandboxFuturesOrder o = *it;
        open.erase(it);
        cancelled(srv, o);
        pushBookChange(srv, o);
        return SandboxReply::okJson(true);
    };
    // Open orders are the resting ones with the history's seeded ones; finished orders are the
    // history's, which fills and cancels write to, so both screens read one store.
    srv.addRoute("GET", trade + QStringLiteral("/order/list"), [b](const SandboxRequest& r) {
        std::vector<json> resting;
        if (sandboxFuturesParam(r, "state") == QLatin1String("UNFINISHED"))
            for (const auto& o : orderBook().open)
                if (o.api == b.api && o.kind == QLatin1String("LIMIT"))
                    resting.push_back(futuresOrderJson(o, QStringLiteral("NEW"), 0, {}));
        return sandboxFuturesHistory().orderList(b.api, r, resting);
    });
    // Fetched before the path is registered again just below, so it is the earlier handler and not
    // this one.
    const SandboxHandler otherCancelAll = srv.route("POST", trade + QStringLiteral("/order/cancel-all"));
    srv.addRoute("POST", trade + QStringLiteral("/order/cancel-all"), [&srv, b, otherCancelAll](const SandboxRequest& r) {
        const QString symbol = sandboxFuturesParam(r, "symbol");
        auto& open = orderBook().open;
        for (auto it = open.begin(); it != open.end();) {
            // Orders of other bases and all plan or trailing orders stay in the book.
            if (it->api != b.api || it->kind != QLatin1String("LIMIT") || (!symbol.isEmpty() && it->symbol != symbol)) {
                ++it;
                continue;
            }
            // The copy outlives the erase, and erase returns the next valid position. Neither call
            // below changes the open list, so the iterator stays good.
            const SandboxFuturesOrder o = *it;
            it = open.erase(it);
            cancelled(srv, o);
            pushBookChange(srv, o);
        }
        sandboxFuturesHistory().cancelOpen(b.api, symbol);
        // Reduce orders resting in the trading book go too.
        if (otherCancelAll)
            otherCancelAll(r);
        return SandboxReply::okJson(true);
    });
    srv.addRoute("POST", trade + QStringLiteral("/order/cancel"), cancel);
    srv.addRoute("POST", trade + QStringLiteral("/order-entrust/cancel"), cancel);
    srv.addRoute("POST", trade + QStringLiteral("/position/adjust-leverage"), [b](const SandboxRequest& r) {
        const auto* c = contractOf(b, sandboxFuturesParam(r, "symbol"));
        if (!c)
            return SandboxReply::fail(3001, QStringLiteral("symbol not found"));
        bool ok = false;
        const qint64 lev = sandboxFuturesParam(r, "leverage").toLongLong(&ok);
        const bool longSide = sandboxFuturesParam(r, "positionSide") != QLatin1String("SHORT");
        Decimal top;
        // The highest leverage in any bracket is the outer limit. A contract without brackets
        // leaves it at zero, so every leverage is refused.
        for (const auto& br : c->brackets)
            top = std::max(top, br.maxLeverage);
        if (!ok || lev < 1 || Decimal(lev) > top)
            return SandboxReply::fail(3009, QStringLiteral("invalid leverage"));
        // The bracket of the value held caps the leverage; above every bracket the last one's.
        if (const auto* p = held(c->symbol, longSide)) {
            const Decimal qty = p->size * c->contractSize;
            const Decimal value = c->usdtMargined ? qty * p->entryPrice : qty.divide(p->entryPrice, 12, Decimal::Rounding::HalfUp);
            Decimal allowed = c->brackets.empty() ? top : c->brackets.back().maxLeverage;
            // Takes the first bracket whose ceiling covers the value, so the brackets must be
            // sorted by rising ceiling. With ceilings of 50000 at 125x and 250000 at 100x, a
            // position worth 60000 may go up to 100x.
            for (const auto& br : c->brackets) {
                if (br.maxNominalValue >= value) {
                    allowed = br.maxLeverage;
                    break;
                }
            }
            if (Decimal(lev) > allowed)
                return SandboxReply::fail(3010, QStringLiteral("leverage exceeds the maximum for the position value"));
        }
        sandboxFuturesEngine().setLeverage(Engine::Account::Ordinary, c->symbol, sideFor(longSide), lev);
        return SandboxReply::okJson(json{{"symbol", str(c->symbol)}, {"leverage", lev}});
    });
    srv.addRoute("POST", trade + QStringLiteral("/position/change-type"), [b](const SandboxRequest& r) {
        const auto* c = contractOf(b, sandboxFuturesParam(r, "symbol"));
        if (!c)
            return SandboxReply::fail(3001, QStringLiteral("symbol not found"));
        // fillOrder reads the margin mode of the contract when an order fills, so changing it
        // under a waiting order would alter how that order opens. Orders of every kind and on
        // either side block the change.
        const bool busy = held(c->symbol, true) || held(c->symbol, false) ||
                          std::any_of(orderBook().open.begin(), orderBook().open.end(), [&](const auto& o) { return o.symbol == c->symbol; });
        if (busy)
            return SandboxReply::fail(3011, QStringLiteral("Modification is not allowed when there are existing positions or pending orders"));
        sandboxFuturesEngine().setIsolatedMode(c->symbol, sandboxFuturesParam(r, "positionType") == QLatin1String("ISOLATED"));
        return SandboxReply::okJson(true);
    });
}

// Resting limit orders join the book's levels in the depth snapshot.
void installDepth(SandboxServer& srv)
{
    for (const SandboxFuturesApi& b : sandboxFuturesApis()) {
        const QString path = u'/' + b.api + QStringLiteral("/market/public/q/depth");
        // The existing handler is kept and called for the snapshot. A base without a depth route
        // is skipped, as there is nothing to add orders to.
        SandboxHandler earlier = srv.route("GET", path);
        if (!earlier)
            continue;
        const QString api = b.api;
        srv.addRoute("GET", path, [earlier, api](const SandboxRequest& r) {
            SandboxReply reply = earlier(r);
            // Replies without a data object, such as errors, are passed on unchanged.
            if (!reply.json || !reply.json->contains("data") || !(*reply.json)["data"].is_object())
                return reply;
            json& d = (*reply.json)["data"];
            const QString symbol = r.query.queryItemValue(QStringLiteral("symbol"));
            for (const auto& o : orderBook().open) {
                if (o.api != api || o.symbol.compare(symbol, Qt::CaseInsensitive) != 0 || o.kind != QLatin1String("LIMIT"))
                    continue;
                json& side = d[o.buy ? "b" : "a"];
                if (!side.is_array())
                    continue;
                bool merged = false;
                for (json& level : side) {
                    // Prices are compared as decimals, so "65000.50" and "65000.5" are the same
                    // level and the sizes are added. Levels must hold their price and size as
                    // text.
                    if (level.is_array() && level.size() >= 2 && Decimal::fromString(QString::fromStdString(level[0].get<std::string>())) == o.price) {
                        level[1] = str(Decimal::fromString(QString::fromStdString(level[1].get<std::string>())) + Decimal(o.qty));
                        merged = true;
                    }
                }
                // A price that is not in the snapshot is appended at the end, which is why both
                // sides are sorted again below.
                if (!merged)
                    side.push_back(json::array({str(o.price), std::to_string(o.qty)}));
            }
            for (const char* key : {"b", "a"}) {
                json& side = d[key];
                if (!side.is_array())
                    continue;
                const bool bids = key[0] == 'b';
                // Best price first on both sides: bids from high to low, asks from low to high.
                std::stable_sort(side.begin(), side.end(), [bids](const json& x, const json& y) {
                    const Decimal px = Decimal::fromString(QString::fromStdString(x[0].get<std::string>()));
                    const Decimal py = Decimal::fromString(QString::fromStdString(y[0].get<std::string>()));
                    return bids ? px > py : px < py;
                });
            }
            return reply;
        });
    }
}

// A trigger or trailing order that has fired, as the order it places.
bool fires(SandboxServer& srv, SandboxFuturesOrder& o, const Engine::Contract& c)
{
    const Decimal p = priceOfKind(srv, c, o.triggerPriceType);
    // Zero means no price is known; without this test a sell or a falling trigger would fire on
    // it.
    if (p.isZero())
        return false;
    // For a plan order activated records where the price stood at placement: true means below the
    // trigger. With a trigger of 66000, an order placed at 65000 fires at 66000 or above, and one
    // placed at 67000 fires at 66000 or below.
    if (o.kind != QLatin1String("TRACK"))
        return o.activated ? p >= o.stopPrice : p <= o.stopPrice;
    if (!o.activated) {
        // A buy waits for the price to fall to the activation price, a sell for it to rise there.
        // The tick that activates the order only sets the starting extreme, so it can fire on the
        // next one at the earliest.
        if (o.buy ? p <= o.activationPrice : p >= o.activationPrice) {
            o.activated = true;
            o.extreme = p;
        }
        return false;
    }
    // A sell trails the highest price, a buy the lowest.
    if (o.buy ? p < o.extreme : p > o.extreme)
        o.extreme = p;
    // A sell that has seen 66000 with a callback of 0.01 has a gap of 660 and fires at 65340 or
    // below. With a fixed callback of 500 it fires at 65500 or below.
    const Decimal gap = o.proportion ? o.extreme * o.callbackVal : o.callbackVal;
    return o.buy ? p >= o.extreme + gap : p <= o.extreme - gap;
}
} // namespace

// Refers to the live list, which fills, cancels and each tick change; copy it to keep a snapshot.
const std::vector<SandboxFuturesOrder>& sandboxFuturesOpenOrders()
{
    return orderBook().open;
}

void setSandboxFuturesPrice(const QString& symbol, std::optional<Decimal> price)
{
    // The mark and index follow the set price until a test moves them apart.
    Engine& e = sandboxFuturesEngine();
    if (price) {
        e.setMarkPrice(symbol, *price);
        e.setIndexPrice(symbol, *price);
    }
    // Pinning stops the next sync from overwriting the two prices just set. Passing no price
    // unpins the contract and stores an empty override, so last, mark and index follow the
    // simulator again.
    e.pinPrices(symbol, price.has_value());
    orderBook().priceOverride[symbol] = std::move(price);
}

// Zero stands for an unknown symbol as well as for a contract without a price.
Decimal sandboxFuturesLastPrice(SandboxServer& srv, const QString& symbol)
{
    const auto* c = sandboxFuturesEngine().contract(symbol);
    return c ? lastPrice(srv, *c) : Decimal();
}

qint64 sandboxFuturesRestingCloseQty(const QString& symbol, bool longSide)
{
    return restingCloseQty(symbol, longSide);
}

void cancelSandboxFuturesReduceOrders(SandboxServer& srv, const QString& symbol, bool longSide)
{
    auto& open = orderBook().open;
    // The orders are collected first and reported once they have all left the book, so no message
    // is sent while the list is being walked.
    std::vector<SandboxFuturesOrder> gone;
    for (auto it = open.begin(); it != open.end();) {
        if (it->symbol == symbol && it->longSide == longSide && !it->opens()) {
            gone.push_back(*it);
            it = open.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& o : gone)
        cancelled(srv, o);
    // All the orders removed share one contract and side, so a single push of position and balance
    // covers them.
    if (!gone.empty())
        pushBookChange(srv, gone.front());
}

void matchSandboxFuturesOrders(SandboxServer& srv)
{
    Engine& e = sandboxFuturesEngine();
    // Sorts the book into orders that stay and orders to fill, and fills nothing during the walk:
    // fillOrder can cancel other orders and erase them from the list being walked.
    std::vector<SandboxFuturesOrder> keep;
    std::vector<std::pair<SandboxFuturesOrder, Decimal>> filled;
    for (SandboxFuturesOrder& o : orderBook().open) {
        const auto* c = e.contract(o.symbol);
        if (!c)
            continue;
        const Decimal last = lastPrice(srv, *c);
        if (o.kind == QLatin1String("LIMIT")) {
            // A resting limit order fills at its own price, not the last one: a buy at 64900 fills
            // at 64900 when the price drops to 64850. Without the zero test every buy would cross
            // while no price is known.
            if (!last.isZero() && crosses(o, last))
                filled.push_back({o, o.price});
            else
                keep.push_back(o);
            continue;
        }
        // fires updates the activation and the extreme price in o itself, so it must get the
        // book's order by reference; the copy kept next then carries the new trailing state.
        if (!fires(srv, o, *c)) {
            keep.push_back(o);
            continue;
        }
        sandboxFuturesPushUser(srv, QStringLiteral("entrust"), futuresOrderJson(o, QStringLiteral("TRIGGERED"), 0, {}));
        SandboxFuturesOrder placed = o;
        // From here on it is an ordinary order under the same id. If it rests, it now freezes
        // margin and is matched as a limit order on later ticks.
        placed.kind = placed.market ? QStringLiteral("MARKET") : QStringLiteral("LIMIT");
        // The trigger may follow the mark or index price, but the fill is made at the last price.
        if (placed.market || crosses(placed, last))
            filled.push_back({placed, last});
        else
            keep.push_back(placed);
    }
    // The new list must be in place before the first fill, so that orders being filled no longer
    // count as resting and cancels made by a fill act on the current book.
    orderBook().open = std::move(keep);
    refreshOrderMargin();
    // Limit orders pay the maker fee, the others the taker fee. If an earlier fill in this round
    // has closed the position, a later closing order finds nothing to reduce and fillOrder cancels
    // it.
    for (const auto& [o, price] : filled)
        fillOrder(srv, o, price, o.kind != QLatin1String("LIMIT"));
}

void registerSandboxFuturesOrders(SandboxServer& server)
{
    // Drops open orders and price overrides and restarts the ids, so registering again begins with
    // an empty book.
    orderBook() = OrderBook{};
    for (const SandboxFuturesApi& b : sandboxFuturesApis())
        installOrderRoutes(server, b);
    installDepth(server);
    static QMetaObject::Connection ticks;
    // Registering twice would otherwise leave two connections and match the book twice per tick.
    // On the first call the handle is empty and there is nothing to disconnect.
    QObject::disconnect(ticks);
    ticks = QObject::connect(&server, &SandboxServer::ticked, &server, [&server] { matchSandboxFuturesOrders(server); });
}

// Futures trading over the sandbox's engine: orders (market fills at once, limit orders rest until
// the mark price reaches them), reduce orders and the bonus position's fast close, close-all, margin
// added and removed, position TP/SL that fires at its price kind, cancels of each family, open-order
// lists, liquidation on each simulator step, and the private pushes of every change.
#include "sandbox/src/futures/sandbox_futures.h"

#include "sandbox/src/futures/sandbox_futures_orders.h"

#include "sandbox/src/sandbox_json.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QUrlQuery>
#include <algorithm>
#include <optional>

namespace {
using json = nlohmann::ordered_json;
using Engine = SandboxFuturesEngine;

// A limit order waiting for the mark. Price and quantity stay as text, so pushes echo what was
// stored, and step() parses them only when the order fills. Market orders use the same struct just
// to build their push and are never booked.
struct Resting
{
    qint64 id = 0;
    QString symbol, orderSide, positionSide, price, qty;
    Engine::Account account = Engine::Account::Ordinary;
    qint64 created = 0;
};

// A TP/SL order on one position. A tp or sl that is not positive means that leg is unset. With
// closeType "ALL" the qty is ignored when it fires, because step() takes the position's size at
// that moment.
struct StopPL
{
    qint64 id = 0;
    QString symbol, positionSide, closeType, qty, priceType;
    Decimal tp, sl;
    Engine::Account account = Engine::Account::Ordinary;
    qint64 created = 0;
};

// The open orders and TP/SL entries of one API. Whatever is filled, fired or cancelled leaves its
// vector, so presence here is what makes an entry open.
struct RestingBook
{
    std::vector<Resting> orders;
    std::vector<StopPL> stops;
};

/// Takes the entry with that id out of list; nothing when there is none.
template <class T>
std::optional<T> takeById(std::vector<T>& list, qint64 id)
{
    const auto it = std::find_if(list.begin(), list.end(), [id](const T& x) { return x.id == id; });
    if (it == list.end())
        return std::nullopt;
    // Copied out first, because erase() invalidates the iterator.
    T taken = *it;
    list.erase(it);
    return taken;
}

// Books keyed by API name, taken from the static state that sandboxFuturesAccountState() selects
// on this call. Callers index it with [], which creates an empty book for an API that has none
// yet.
std::map<QString, RestingBook>& books()
{
    static std::map<QString, RestingBook> demo;
    static std::map<qint64, std::map<QString, RestingBook>> others;
    static int epoch = 0;
    return sandboxFuturesAccountState(demo, others, epoch);
}

// One counter serves orders and TP/SL entries of all APIs, so an id is not reused between them. It
// starts above the 32-bit range, hence qint64 here and text in the JSON.
qint64& nextId()
{
    static qint64 id = 5000000001;
    return id;
}

using sandbox_text::str;

// Anything other than exactly "SHORT", an empty parameter included, counts as long.
Engine::Side sideOf(const QString& positionSide)
{
    return positionSide == QLatin1String("SHORT") ? Engine::Side::Short : Engine::Side::Long;
}

// Only to the sockets following that event: a signed-out or unsubscribed socket hears nothing private.
void pushUser(SandboxServer& srv, const char* event, const json& data)
{
    sandboxFuturesPushUser(srv, QString::fromLatin1(event), data);
}

// Starts from the engine's JSON and overlays what the engine's position does not hold: the
// quantity tied up in resting reduce orders and the whole-position TP/SL booked under this API.
json positionJson(const Engine::Position& p, const QString& api)
{
    json j = sandboxFuturesEngine().positionJson(p);
    if (p.account == Engine::Account::Ordinary) {
        // Resting reduce orders hold part of the position: what is left to close shrinks.
        const qint64 resting = sandboxFuturesRestingCloseQty(p.symbol, p.side == Engine::Side::Long);
        // With size 10 and 4 resting, 6 can still be closed; with 12 resting the difference is -2
        // and is reported as 0.
        Decimal free = p.size - Decimal(resting);
        if (free.isNegative())
            free = Decimal();
        j["closeOrderSize"] = std::to_string(resting);
        j["availableCloseSize"] = free.toStdString();
    }
    // Only a whole-position TP/SL is shown on the position; partial ones appear just in the profit
    // list. placeStop() keeps at most one "ALL" entry per position, so the loop needs no
    // tie-break.
    for (const StopPL& s : books()[api].stops) {
        if (s.closeType == QLatin1String("ALL") && s.symbol == p.symbol && sideOf(s.positionSide) == p.side
            && s.account == p.account) {
            j["profitId"] = std::to_string(s.id);
            j["triggerPriceType"] = str(s.priceType);
            j["triggerProfitPrice"] = str(s.tp.toString());
            j["triggerStopPrice"] = str(s.sl.toString());
        }
    }
    return j;
}

// The position after a change; a closed one goes out with size 0.
void pushPosition(SandboxServer& srv, const QString& api, const QString& symbol, Engine::Side side, Engine::Account a)
{
    Engine& e = sandboxFuturesEngine();
    if (const Engine::Position* p = e.position(a, symbol, side)) {
        pushUser(srv, "position", positionJson(*p, api));
    } else {
        // Built with the engine's plain JSON, not the local positionJson(), so a TP/SL still
        // booked for the closed position is not attached to it.
        Engine::Position gone{symbol, side, a, false, 1, Decimal(), Decimal(), Decimal()};
        pushUser(srv, "position", e.positionJson(gone));
    }
    // The balance of the account follows each position push, since fills and margin changes move
    // funds as well as the position.
    if (const Engine::Contract* c = e.contract(symbol))
        sandboxFuturesPushUser(srv, QStringLiteral("balance"), e.balanceJson(a, c->ledgerCoin()), c->demo());
}

// The state alone decides executedQty: "FILLED" reports the whole quantity and any other state
// "0", because orders in this book fill completely or not at all.
json restingJson(const Resting& o, const char* state, const char* type)
{
    return json{{"orderId", std::to_string(o.id)}, {"symbol", str(o.symbol)},     {"orderSide", str(o.orderSide)},
                {"positionSide", str(o.positionSide)}, {"orderType", type},          {"price", str(o.price)},
                {"origQty", str(o.qty)},                 {"executedQty", std::string(qstrcmp(state, "FILLED") == 0 ? str(o.qty) : "0")},
                {"state", state},                        {"timeInForce", "GTC"},       {"createdTime", o.created},
                {"welfareAccount", o.account == Engine::Account::Bonus}};
}

// The caller passes the state, as the entry itself stores none. An unset leg goes out as its
// stored, non-positive value.
json stopJson(const StopPL& s, const char* state)
{
    return json{{"profitId", std::to_string(s.id)}, {"symbol", str(s.symbol)},    {"positionSide", str(s.positionSide)},
                {"origQty", str(s.qty)},              {"triggerPriceType", str(s.priceType)},
                {"triggerProfitPrice", str(s.tp.toString())}, {"triggerStopPrice", str(s.sl.toString())},
                {"state", state},                     {"closeType", str(s.closeType)}, {"createdTime", s.created},
                // They fire at market, as the screens that set them ask.
                {"profitDelegateOrderType", "MARKET"}, {"profitDelegatePrice", 0},
                {"stopDelegateOrderType", "MARKET"},   {"stopDelegatePrice", 0}};
}

// True when the order works against the position: SELL with LONG (true == true) and BUY with SHORT
// (false == false) close, while BUY with LONG and SELL with SHORT open.
bool closes(const QString& orderSide, const QString& positionSide)
{
    return (orderSide == QLatin1String("SELL")) == (positionSide == QLatin1String("LONG"));
}

// Fills qty of an order at price: opening adds to the position, closing reduces it.
void fill(SandboxServer& srv, const QString& api, const QString& symbol, const QString& orderSide,
          const QString& positionSide, Engine::Account a, const Decimal& qty, const Decimal& price)
{
    Engine& e = sandboxFuturesEngine();
    const Engine::Side side = sideOf(positionSide);
    if (closes(orderSide, positionSide)) {
        e.reduce(a, symbol, side, qty, price);
        // Asked again after the reduce, as a partial close leaves the position in place. Once it
        // is gone, its resting reduce orders have nothing left to close.
        if (!e.position(a, symbol, side) && a == Engine::Account::Ordinary)
            cancelSandboxFuturesReduceOrders(srv, symbol, side == Engine::Side::Long);
    } else {
        // Adding to a position keeps the margin mode it already has; the account decides the mode
        // only for a new one.
        const Engine::Position* held = e.position(a, symbol, side);
        // A new ordinary position is isolated (its margin can be adjusted); bonus funds hold cross.
        const bool isolated = held ? held->isolated : a == Engine::Account::Ordinary;
        e.open(a, symbol, side, qty, price, isolated, std::nullopt, srv.nowMs());
    }
    // Comes last so the pushed position reflects the fill and any reduce orders cancelled with it.
    pushPosition(srv, api, symbol, side, a);
}

// An unknown or empty kind falls back to the mark price.
Decimal triggerPrice(SandboxServer& srv, const QString& symbol, const QString& kind)
{
    Engine& e = sandboxFuturesEngine();
    if (kind == QLatin1String("INDEX_PRICE"))
        return e.indexPrice(symbol);
    if (kind == QLatin1String("LATEST_PRICE"))
        return sandboxFuturesLastPrice(srv, symbol);
    return e.markPrice(symbol);
}

// Runs one API's book against current prices. Limit orders go first, so the TP/SL loop already
// sees positions they opened, grew or closed in this step.
void step(SandboxServer& srv, const SandboxFuturesApi& a)
{
    Engine& e = sandboxFuturesEngine();
    // This reference stays valid while fill() looks up books() again, because inserting into a
    // std::map does not move its other elements.
    RestingBook& b = books()[a.api];
    // Resting limit orders fill once the mark reaches them.
    for (size_t i = 0; i < b.orders.size();) {
        // A copy, since the entry is erased before it is pushed and filled.
        const Resting o = b.orders[i];
        const Decimal mark = e.markPrice(o.symbol), price = Decimal::fromString(o.price);
        const bool buy = o.orderSide == QLatin1String("BUY");
        // A buy at 100 waits while the mark is 101 and fills at 100 or below; a sell at 100 waits
        // at 99 and fills at 100 or above. A zero mark means no price yet, and without that check
        // it would fill every buy.
        if (mark.isZero() || (buy ? mark > price : mark < price)) {
            ++i;
            continue;
        }
        // Erasing moves the next order into slot i, so i advances only on the waiting path.
        b.orders.erase(b.orders.begin() + long(i));
        pushUser(srv, "order", restingJson(o, "FILLED", "LIMIT"));
        // Fills at the limit price, not the mark: a buy at 100 reached by a mark of 98 still fills
        // at 100.
        fill(srv, a.api, o.symbol, o.orderSide, o.positionSide, o.account, Decimal::fromString(o.qty), price);
    }
    // TP/SL orders fire at their price kind and close what they cover.
    for (size_t i = 0; i < b.stops.size();) {
        // Copied because the entry leaves the vector before its pushes are built.
        const StopPL s = b.stops[i];
        const Engine::Side side = sideOf(s.positionSide);
        const Engine::Position* p = e.position(s.account, s.symbol, side);
        const Decimal now = triggerPrice(srv, s.symbol, s.priceType);
        const bool isLong = side == Engine::Side::Long;
        // A long with tp 110 and sl 90 fires at 110 or above and at 90 or below; a short compares
        // the other way round. The isPositive() tests keep an unset leg from firing, since a tp of
        // 0 would count as reached by any positive price on a long.
        const bool tpHit = s.tp.isPositive() && (isLong ? now >= s.tp : now <= s.tp);
        const bool slHit = s.sl.isPositive() && (isLong ? now <= s.sl : now >= s.sl);
        // Checked before the price, so a TP/SL whose position has gone is cancelled even when no
        // price is available. This is also how entries left behind by a liquidation or a close-all
        // are removed.
        if (!p) {
            b.stops.erase(b.stops.begin() + long(i));
            pushUser(srv, "profit", stopJson(s, "CANCELED"));
            continue;
        }
        // A zero price would otherwise look like a hit on a long's stop loss.
        if (now.isZero() || (!tpHit && !slHit)) {
            ++i;
            continue;
        }
        // The size is read before fill() changes the position that p points to.
        const Decimal qty = s.closeType == QLatin1String("ALL") ? p->size : Decimal::fromString(s.qty);
        // Removed before fill(), whose position push would otherwise still carry this TP/SL.
        b.stops.erase(b.stops.begin() + long(i));
        pushUser(srv, "profit", stopJson(s, "TRIGGERED"));
        // A fired TP/SL closes at market: the last price, whichever price kind fired it.
        const Decimal last = sandboxFuturesLastPrice(srv, s.symbol);
        // The order side is the opposite of the position, which makes fill() take its closing
        // path. With no positive last price, the price that fired the entry is used.
        fill(srv, a.api, s.symbol, isLong ? QStringLiteral("SELL") : QStringLiteral("BUY"), s.positionSide, s.account,
             qty, last.isPositive() ? last : now);
    }
}

// Works through the positions the engine reports as liquidated: cancels the ordinary account's
// resting reduce orders, then pushes the result. Their TP/SL entries stay booked until the next
// step() finds no position for them.
void liquidate(SandboxServer& srv)
{
    for (const Engine::Liquidation& l : sandboxFuturesEngine().checkLiquidations()) {
        if (l.account == Engine::Account::Ordinary)
            cancelSandboxFuturesReduceOrders(srv, l.symbol, l.side == Engine::Side::Long);
        // The engine's liquidation carries no API name, so the push is repeated for each API that
        // serves the contract.
        for (const SandboxFuturesApi& a : sandboxFuturesApis()) {
            const Engine::Contract* c = sandboxFuturesEngine().contract(l.symbol);
            if (c && a.serves(*c))
                pushPosition(srv, a.api, l.symbol, l.side, l.account);
        }
    }
}

// Books a TP/SL and pushes it with its position.
void placeStop(SandboxServer& srv, const QString& api, const StopPL& s)
{
    // Partial entries simply accumulate; just the "ALL" kind is limited to one per symbol, side
    // and account.
    auto& stops = books()[api].stops;
    if (s.closeType == QLatin1String("ALL")) {
        // One whole-position TP/SL per position: a new one replaces it.
        for (size_t i = 0; i < stops.size(); ++i) {
            if (stops[i].closeType == QLatin1String("ALL") && stops[i].symbol == s.symbol
                && stops[i].positionSide == s.positionSide && stops[i].account == s.account) {
                // Pushed before the erase because it reads the entry in place. The break that
                // follows is enough, as at most one entry can match, and it ends the loop before
                // the shifted vector is indexed again.
                pushUser(srv, "profit", stopJson(stops[i], "CANCELED"));
                stops.erase(stops.begin() + long(i));
                break;
            }
        }
    }
    // Booked before the pushes, so that positionJson() finds the entry and the position goes out
    // with its profitId and trigger prices.
    stops.push_back(s);
    pushUser(srv, "profit", stopJson(s, "NOT_TRIGGERED"));
    pushPosition(srv, api, s.symbol, sideOf(s.positionSide), s.account);
}

// Adds the trade routes of one API. The handlers run long after this returns, so they copy the API
// name and descriptor and hold only the server by reference.
void installTradeRoutes(SandboxServer& srv, const SandboxFuturesApi& a)
{
    // Registering again drops the orders and TP/SL entries held in this API's current book.
    books()[a.api] = RestingBook{};
    const QString trade = u'/' + a.api + QStringLiteral("/trade");
    const QString api = a.api;
    // Null both for an unknown symbol and for a contract another API serves, so handlers reject
    // the two alike.
    auto contractOf = [a](const QString& symbol) -> const Engine::Contract* {
        const Engine::Contract* c = sandboxFuturesEngine().contract(symbol);
        return c && a.serves(*c) ? c : nullptr;
    };

    // Validates, then either books a limit order or fills at once at the mark. The reply carries
    // only the order id; fills and position changes reach the client as pushes.
    srv.addRoute("POST", trade + QStringLiteral("/order/create"), [&srv, api, contractOf](const SandboxRequest& r) {
        const QString symbol = sandboxFuturesParam(r, "symbol"), orderSide = sandboxFuturesParam(r, "orderSide"), positionSide = sandboxFuturesParam(r, "positionSide");
        const QString type = sandboxFuturesParam(r, "orderType");
        const Decimal qty = Decimal::fromString(sandboxFuturesParam(r, "origQty"));
        const Engine::Contract* c = contractOf(symbol);
        if (!c || !qty.isPositive() || (orderSide != QLatin1String("BUY") && orderSide != QLatin1String("SELL")))
            return SandboxReply::fail(400, QStringLiteral("invalid order"));
        // The bonus account is chosen only by the exact text "true"; a missing parameter means the
        // ordinary account.
        const Engine::Account account = sandboxFuturesParam(r, "welfareClose") == QLatin1String("true") ? Engine::Account::Bonus
                                                                                          : Engine::Account::Ordinary;
        Engine& e = sandboxFuturesEngine();
        // A closing order needs its position now, at creation, even if it is a limit order that
        // would fill later.
        if (closes(orderSide, positionSide) && !e.position(account, symbol, sideOf(positionSide)))
            return SandboxReply::fail(400, QStringLiteral("no position to close"));
        // The id is drawn before the limit price is checked, so a refused price leaves a gap in
        // the numbering.
        Resting o{nextId()++, symbol, orderSide, positionSide, sandboxFuturesParam(r, "price"), qty.toString(), account, srv.nowMs()};
        // Any type other than "LIMIT" is treated as a market order. A limit order the mark has
        // already reached still rests until the next step().
        if (type == QLatin1String("LIMIT")) {
            if (!Decimal::fromString(o.price).isPositive())
                return SandboxReply::fail(400, QStringLiteral("price must be above 0"));
            books()[api].orders.push_back(o);
            pushUser(srv, "order", restingJson(o, "NEW", "LIMIT"));
        } else {
            const Decimal mark = e.markPrice(symbol);
            // Replaces whatever price the request sent, so the pushed order shows the price it
            // filled at.
            o.price = mark.toString();
            pushUser(srv, "order", restingJson(o, "FILLED", "MARKET"));
            fill(srv, api, symbol, orderSide, positionSide, account, qty, mark);
        }
        return SandboxReply::okJson(json(std::to_string(o.id)));
    });

    // Closes positions of both accounts at the mark, limited to this API's contracts and, when a
    // symbol is given, to that symbol. Booked TP/SL entries are left for the next step() to
    // cancel.
    srv.addRoute("POST", trade + QStringLiteral("/position/close-all"), [&srv, api, a](const SandboxRequest& r) {
        const QString only = sandboxFuturesParam(r, "symbol");
        Engine& e = sandboxFuturesEngine();
        // Iterates over a copy, because reduce() changes the engine's positions during the loop.
        std::vector<Engine::Position> all = e.positions();
        for (const Engine::Position& p : all) {
            const Engine::Contract* c = e.contract(p.symbol);
            if (!c || !a.serves(*c) || (!only.isEmpty() && p.symbol != only))
                continue;
            e.reduce(p.account, p.symbol, p.side, p.size, e.markPrice(p.symbol));
            if (p.account == Engine::Account::Ordinary)
                cancelSandboxFuturesReduceOrders(srv, p.symbol, p.side == Engine::Side::Long);
            pushPosition(srv, api, p.symbol, p.side, p.account);
        }
        return SandboxReply::okJson(json(true));
    });

    srv.addRoute("POST", trade + QStringLiteral("/position/margin"), [&srv, api, contractOf](const SandboxRequest& r) {
        const QString symbol = sandboxFuturesParam(r, "symbol");
        const Decimal amount = Decimal::fromString(sandboxFuturesParam(r, "margin"));
        // Anything but "ADD" removes margin. The request's amount must be positive either way, and
        // the sign is applied below: 5 becomes +5 for adding and -5 for removing.
        const bool add = sandboxFuturesParam(r, "type") == QLatin1String("ADD");
        if (!contractOf(symbol) || !amount.isPositive())
            return SandboxReply::fail(400, QStringLiteral("invalid margin"));
        const Engine::Side side = sideOf(sandboxFuturesParam(r, "positionSide"));
        // Applies to the ordinary account alone. A refusal is worded by direction, since
        // adjustMargin() returns just a bool.
        if (!sandboxFuturesEngine().adjustMargin(Engine::Account::Ordinary, symbol, side, add ? amount : -amount))
            return SandboxReply::fail(400, add ? QStringLiteral("insufficient balance")
                                               : QStringLiteral("more than the removable margin"));
        pushPosition(srv, api, symbol, side, Engine::Account::Ordinary);
        return SandboxReply::okJson(json(true));
    });

    // Books a TP/SL on an ordinary position. The reply is a plain true, so the client learns the
    // new id from the "profit" push or the list.
    srv.addRoute("POST", trade + QStringLiteral("/entrust/create-profit"), [&srv, api, contractOf](const SandboxRequest& r) {
        StopPL s{nextId()++, sandboxFuturesParam(r, "symbol"), sandboxFuturesParam(r, "positionSide"), sandboxFuturesParam(r, "closeType"), sandboxFuturesParam(r, "origQty"),
                 sandboxFuturesParam(r, "triggerPriceType"), Decimal::fromString(sandboxFuturesParam(r, "triggerProfitPrice")),
                 Decimal::fromString(sandboxFuturesParam(r, "triggerStopPrice")), Engine::Account::Ordinary, srv.nowMs()};
        if (!contractOf(s.symbol) || !sandboxFuturesEngine().position(s.account, s.symbol, sideOf(s.positionSide)))
            return SandboxReply::fail(400, QStringLiteral("no position"));
        // One leg is enough; the other may stay unset.
        if (!s.tp.isPositive() && !s.sl.isPositive())
            return SandboxReply::fail(400, QStringLiteral("no trigger price"));
        placeStop(srv, api, s);
        return SandboxReply::okJson(json(true));
    });

    srv.addRoute("POST", trade + QStringLiteral("/entrust/cancel-profit-stop"), [&srv, api](const SandboxRequest& r) {
        // Text that is not a number converts to 0, an id the counter never issues, so it is
        // answered with false like any unknown id.
        const qint64 id = sandboxFuturesParam(r, "profitId").toLongLong();
        const auto s = takeById(books()[api].stops, id);
        if (!s)
            return SandboxReply::okJson(json(false));
        pushUser(srv, "profit", stopJson(*s, "USER_REVOCATION"));
        // The entry is already out of the book, so this push clears its id and trigger prices from
        // the client's position.
        pushPosition(srv, api, s->symbol, sideOf(s->positionSide), s->account);
        return SandboxReply::okJson(json(true));
    });

    // Unlike a TP/SL cancel, no position is pushed: orders in this book do not appear in
    // positionJson().
    srv.addRoute("POST", trade + QStringLiteral("/order-entrust/cancel"), [&srv, api](const SandboxRequest& r) {
        const qint64 id = sandboxFuturesParam(r, "id").toLongLong();
        const auto o = takeById(books()[api].orders, id);
        if (!o)
            return SandboxReply::okJson(json(false));
        pushUser(srv, "order", restingJson(*o, "USER_REVOCATION", "LIMIT"));
        return SandboxReply::okJson(json(true));
    });

    srv.addRoute("POST", trade + QStringLiteral("/order/cancel-all"), [&srv, api](const SandboxRequest& r) {
        const QString only = sandboxFuturesParam(r, "symbol");
        auto& orders = books()[api].orders;
        for (size_t i = 0; i < orders.size();) {
            if (!only.isEmpty() && orders[i].symbol != only) {
                ++i;
                continue;
            }
            // Pushed while the order is still in the vector, then erased; the next order slides
            // into slot i, so i does not advance.
            pushUser(srv, "order", restingJson(orders[i], "USER_REVOCATION", "LIMIT"));
            orders.erase(orders.begin() + long(i));
        }
        return SandboxReply::okJson(json(true));
    });

    srv.addRoute("POST", trade + QStringLiteral("/entrust/cancel-all-profit-stop"), [&srv, api](const SandboxRequest& r) {
        const QString only = sandboxFuturesParam(r, "symbol");
        auto& stops = books()[api].stops;
        for (size_t i = 0; i < stops.size();) {
            if (!only.isEmpty() && stops[i].symbol != only) {
                ++i;
                continue;
            }
            // Copied and erased before the pushes, because pushPosition() reads this same book and
            // must no longer find the entry.
            const StopPL s = stops[i];
            stops.erase(stops.begin() + long(i));
            pushUser(srv, "profit", stopJson(s, "USER_REVOCATION"));
            pushPosition(srv, api, s.symbol, sideOf(s.positionSide), s.account);
        }
        return SandboxReply::okJson(json(true));
    });

    srv.addRoute("GET", trade + QStringLiteral("/order/list"), [api](const SandboxRequest& r) {
        json items = json::array();
        if (sandboxFuturesParam(r, "state") == QLatin1String("HISTORY"))
            return SandboxReply::okJson(sandboxFuturesPage(items)); // finished orders are not kept
        // Whatever is still in the book is unfilled, so the state can be fixed to "NEW".
        for (const Resting& o : books()[api].orders)
            items.push_back(restingJson(o, "NEW", "LIMIT"));
        return SandboxReply::okJson(sandboxFuturesPage(items));
    });
    srv.addRoute("GET", trade + QStringLiteral("/entrust/profit-list"), [api](const SandboxRequest&) {
        json items = json::array();
        // Fired and cancelled entries have left the book, which makes "NOT_TRIGGERED" true of
        // those listed.
        for (const StopPL& s : books()[api].stops)
            items.push_back(stopJson(s, "NOT_TRIGGERED"));
        return SandboxReply::okJson(sandboxFuturesPage(items));
    });
    // Replies with a plain array instead of a page, covering both accounts but only the contracts
    // this API serves.
    srv.addRoute("GET", trade + QStringLiteral("/position/list"), [api, a](const SandboxRequest&) {
        json out = json::array();
        const Engine& e = sandboxFuturesEngine();
        for (const Engine::Position& p : e.positions()) {
            const Engine::Contract* c = e.contract(p.symbol);
            if (c && a.serves(*c))
                out.push_back(positionJson(p, api));
        }
        return SandboxReply::okJson(out);
    });
}
} // namespace

// Attaches the TP/SL given with an entry order. Call it once the entry has filled: without an open
// ordinary position, or with neither price positive, it does nothing.
void bookSandboxFuturesEntryStopPL(SandboxServer& server, const QString& symbol, bool longSide, const Decimal& takeProfit,
                                   const Decimal& stopLoss, const QString& priceType)
{
    const Engine::Contract* c = sandboxFuturesEngine().contract(symbol);
    const Engine::Side side = longSide ? Engine::Side::Long : Engine::Side::Short;
    if (!c || (!takeProfit.isPositive() && !stopLoss.isPositive())
        || !sandboxFuturesEngine().position(Engine::Account::Ordinary, symbol, side))
        return;
    for (const SandboxFuturesApi& a : sandboxFuturesApis()) {
        if (!a.serves(*c))
            continue;
        const QString positionSide = longSide ? QStringLiteral("LONG") : QStringLiteral("SHORT");
        // The empty quantity goes with "ALL": the size is taken when the entry fires, so later
        // additions to the position are covered too.
        placeStop(server, a.api, StopPL{nextId()++, symbol, positionSide, QStringLiteral("ALL"), QString(), priceType,
                                        takeProfit, stopLoss, Engine::Account::Ordinary, server.nowMs()});
    }
}

// For callers that do not know the API: the first one serving the contract supplies the TP/SL
// fields. If none does, the engine's plain JSON is returned without the overlays.
json sandboxFuturesPositionJson(const Engine::Position& p)
{
    const Engine::Contract* c = sandboxFuturesEngine().contract(p.symbol);
    for (const SandboxFuturesApi& a : sandboxFuturesApis()) {
        if (c && a.serves(*c))
            return positionJson(p, a.api);
    }
    return sandboxFuturesEngine().positionJson(p);
}

void registerSandboxFuturesTrading(SandboxServer& server)
{
    for (const SandboxFuturesApi& a : sandboxFuturesApis())
        installTradeRoutes(server, a);
    // Kept across calls so that registering again replaces the old connection; otherwise each tick
    // would run the book once per registration.
    static QMetaObject::Connection ticks;
    QObject::disconnect(ticks);
    ticks = QObject::connect(&server, &SandboxServer::ticked, &server, [&server] {
        // Prices are refreshed before anything is compared with them. Liquidation comes last, so a
        // stop loss reached on the same tick closes its position first.
        sandboxFuturesEngine().syncFromSimulator(server.simulator());
        for (const SandboxFuturesApi& a : sandboxFuturesApis())
            step(server, a);
        liquidate(server);
    });
}

/// One step of the trading book at the engine's current prices (tests that set the mark by hand).
void stepSandboxFuturesTrading(SandboxServer& server)
{
    // Same order as on a tick, but without syncFromSimulator(), which the tick handler runs first
    // to bring in the simulator's state.
    for (const SandboxFuturesApi& a : sandboxFuturesApis())
        step(server, a);
    liquidate(server);
}

/*
 * Keeps the finished and pending futures records of each REST base in a Book and serves them as
 * filtered, paged lists. A request passes the sign-in test, has its rows picked by symbol, time or
 * state, and goes out through one of two pagers: numbered pages or a cursor on the last id. Rows
 * are served in the order the Book holds them, so writers keep the lists newest first. addOrder is
 * how the order code records fills and cancels, and it derives the fee and profit bills.
 * Registration seeds each base before its routes are installed; reseeding replaces the books and
 * leaves the routes alone.
 */
#include "sandbox/src/futures/sandbox_futures_history.h"

#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/sandbox_server.h"

#include <QUrlQuery>
#include <algorithm>

namespace {
using json = nlohmann::ordered_json;

// Decides the coin written on the bills addOrder makes: these bases settle in usdt, while on the
// others the coin is read from the symbol.
bool isUsdtBase(const QString& api)
{
    return api == QLatin1String("v1/future-u") || api == QLatin1String("fapp-mock/fapi");
}

// The query string wins; the body is parsed as a form only when the query has no value for the
// key. An absent key and an empty one look the same to callers, both giving an empty string.
QString q(const SandboxRequest& r, const char* key)
{
    const QString v = r.query.queryItemValue(QLatin1String(key));
    if (!v.isEmpty())
        return v;
    return QUrlQuery(QString::fromUtf8(r.body)).queryItemValue(QLatin1String(key));
}

// A row without a state counts as finished, as does every state not named here. The list routes
// compare this result with what was asked, so a row is in either the unfinished list or the
// finished one, never in both.
bool isOpen(const json& o)
{
    const std::string s = o.value("state", "");
    return s == "NEW" || s == "PARTIALLY_FILLED" || s == "TRIGGERING" || s == "NOT_TRIGGERED";
}

// Both ends are inclusive. A bound that is missing or not a number leaves ok false and so does not
// limit that side. A row without createdTime counts as time 0 and drops out under any positive
// startTime.
bool inRange(const json& o, const SandboxRequest& r)
{
    const qint64 at = o.value("createdTime", qint64(0));
    bool ok = false;
    const qint64 start = q(r, "startTime").toLongLong(&ok);
    if (ok && at < start)
        return false;
    const qint64 end = q(r, "endTime").toLongLong(&ok);
    return !(ok && at > end);
}

// No symbol in the request lets every row through. Otherwise the match is exact, case included,
// and a row stored with an empty symbol is left out.
bool ofSymbol(const json& o, const SandboxRequest& r)
{
    const QString s = q(r, "symbol");
    return s.isEmpty() || QString::fromStdString(o.value("symbol", "")) == s;
}

// Numbered pages of size (100 when not asked) in the order held.
json numbered(const std::vector<json>& rows, const SandboxRequest& r)
{
    // A missing, malformed or negative page becomes page 1, so the start index below cannot go
    // negative.
    const int page = std::max(1, q(r, "page").toInt());
    const QString asked = q(r, "size");
    // The default of 100 applies only when size is absent; a size that is not a number parses as 0
    // and is raised to 1. With 45 rows, page 3 of size 20 starts at index 40 and holds 5 rows, and
    // page 4 is empty.
    const int size = asked.isEmpty() ? 100 : std::clamp(asked.toInt(), 1, 100);
    json items = json::array();
    for (size_t i = size_t(page - 1) * size; i < rows.size() && items.size() < size_t(size); ++i)
        items.push_back(rows[i]);
    // total counts the rows left after filtering, not those on this page, so the reader can work
    // out the number of pages from it.
    return json{{"page", page}, {"ps", size}, {"total", rows.size()}, {"items", items}};
}

// Pages by the last id held: rows after the one whose key equals "id".
json byCursor(const std::vector<json>& rows, const SandboxRequest& r, const char* key)
{
    const QString cursor = q(r, "id");
    const int limit = std::clamp(q(r, "limit").toInt(), 1, 100);
    size_t from = 0;
    if (!cursor.isEmpty()) {
        // Starting at the end means a cursor that matches no row gives an empty page with hasNext
        // false, rather than the first page over again.
        from = rows.size();
        for (size_t i = 0; i < rows.size(); ++i) {
            // The rows are const, so key must exist in each of them: a const lookup of a missing
            // key is undefined. The value may be text, as in the bills, or a number, as in the
            // take-overs, and both are compared as text.
            const json& v = rows[i][key];
            const QString id = v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::number(v.get<qint64>());
            if (id == cursor) {
                from = i + 1;
                break;
            }
        }
    }
    json items = json::array();
    for (size_t i = from; i < rows.size() && items.size() < size_t(limit); ++i)
        items.push_back(rows[i]);
    // With 25 rows, a limit of 10 and the tenth row's id as cursor, from is 10 and the page ends
    // at 20, so hasNext is true. The cursor after that starts at 20 and brings the last 5 with
    // hasNext false.
    return json{{"hasNext", from + items.size() < rows.size()}, {"hasPrev", from > 0}, {"items", items}};
}

// Looks only at whether the header is present; its content is not read here.
bool signedIn(const SandboxRequest& r)
{
    return !r.header("authorization").isEmpty();
}

// Each handler copies api, since the parameter is gone by the time a request arrives. Capturing h
// by reference binds the history object looked up here, at registration, not the local name.
void install(SandboxServer& srv, const QString& api)
{
    const QString user = u'/' + api + QStringLiteral("/user");
    const QString trade = u'/' + api + QStringLiteral("/trade");
    auto& h = sandboxFuturesHistory();
    // There is no sign-in test here because orderList makes it. No resting orders are handed over,
    // so this handler answers from the book alone.
    srv.addRoute("GET", trade + QStringLiteral("/order/list"),
                 [api, &h](const SandboxRequest& r) { return h.orderList(api, r, {}); });
    srv.addRoute("GET", trade + QStringLiteral("/entrust/profit-list"), [api, &h](const SandboxRequest& r) {
        if (!signedIn(r))
            return SandboxReply::unauthorized();
        // Any state other than UNFINISHED, a missing one included, asks for the finished rows.
        const bool open = q(r, "state") == QLatin1String("UNFINISHED");
        std::vector<json> rows;
        for (const json& o : h.book(api).tpsl)
            if (isOpen(o) == open && ofSymbol(o, r) && inRange(o, r))
                rows.push_back(o);
        return SandboxReply::okJson(numbered(rows, r));
    });
    srv.addRoute("GET", trade + QStringLiteral("/order/trade-list"), [api, &h](const SandboxRequest& r) {
        if (!signedIn(r))
            return SandboxReply::unauthorized();
        const auto& fills = h.book(api).fills;
        // find is used rather than the index operator, so asking for an unknown order does not add
        // an empty entry to the map. An id that is not a number becomes 0, and an id that is not
        // in the map gets an empty page.
        const auto it = fills.find(q(r, "orderId").toLongLong());
        return SandboxReply::okJson(numbered(it == fills.end() ? std::vector<json>{} : it->second, r));
    });
    srv.addRoute("GET", user + QStringLiteral("/taker-over/list"), [api, &h](const SandboxRequest& r) {
        if (!signedIn(r))
            return SandboxReply::unauthorized();
        std::vector<json> rows;
        for (const json& o : h.book(api).takeovers)
            if (ofSymbol(o, r))
                rows.push_back(o);
        // The cursor runs over orderId here, which the seeded take-overs hold as a number.
        return SandboxReply::okJson(byCursor(rows, r, "orderId"));
    });
    srv.addRoute("GET", user + QStringLiteral("/auto-deleverage/history"), [api, &h](const SandboxRequest& r) {
        if (!signedIn(r))
            return SandboxReply::unauthorized();
        std::vector<json> rows;
        for (const json& o : h.book(api).adl)
            if (ofSymbol(o, r) && inRange(o, r))
                rows.push_back(o);
        return SandboxReply::okJson(numbered(rows, r));
    });
    srv.addRoute("GET", user + QStringLiteral("/balance/bills"), [api, &h](const SandboxRequest& r) {
        if (!signedIn(r))
            return SandboxReply::unauthorized();
        // An empty type lists bills of every kind. Bills that belong to no contract have an empty
        // symbol and disappear once the request names one.
        const QString type = q(r, "type");
        std::vector<json> rows;
        for (const json& b : h.book(api).bills)
            if ((type.isEmpty() || QString::fromStdString(b.value("type", "")) == type) && ofSymbol(b, r) && inRange(b, r))
                rows.push_back(b);
        return SandboxReply::okJson(byCursor(rows, r, "id"));
    });
    // Rows are marked in place, never erased, so a cancelled one moves from the unfinished list to
    // the finished one and keeps its position. Rows already finished are not touched.
    auto cancelAll = [api, &h](std::vector<json>& rows, const SandboxRequest& r) {
        const QString symbol = q(r, "symbol");
        for (json& o : rows)
            if (isOpen(o) && (symbol.isEmpty() || QString::fromStdString(o.value("symbol", "")) == symbol))
                o["state"] = "USER_REVOCATION";
        Q_UNUSED(h)
        Q_UNUSED(api)
    };
    srv.addRoute("POST", trade + QStringLiteral("/order/cancel-all"), [api, &h](const SandboxRequest& r) {
        if (!signedIn(r))
            return SandboxReply::unauthorized();
        h.cancelOpen(api, q(r, "symbol"));
        return SandboxReply::okJson(true);
    });
    srv.addRoute("POST", trade + QStringLiteral("/entrust/cancel-all-profit-stop"), [api, &h, cancelAll](const SandboxRequest& r) {
        if (!signedIn(r))
            return SandboxReply::unauthorized();
        // Works on the TP/SL rows only; the order list has its own route above.
        cancelAll(h.book(api).tpsl, r);
        return SandboxReply::okJson(true);
    });
    srv.addRoute("POST", trade + QStringLiteral("/order-entrust/cancel"), [api, &h](const SandboxRequest& r) {
        if (!signedIn(r))
            return SandboxReply::unauthorized();
        // The number selects the overload that cancels a single order. It returns false for an
        // unknown id as well as for an order already finished, and both get the same refusal.
        if (h.cancelOpen(api, q(r, "id").toLongLong()))
            return SandboxReply::okJson(true);
        return SandboxReply::fail(400, QStringLiteral("order not open"));
    });
}

} // namespace

// These statics are only the storage: sandboxFuturesAccountState picks which history a call gets.
// The order file's orderBook() goes through the same function, so open orders and history are
// chosen alike. Callers should ask again rather than assume that two calls give the same object.
SandboxFuturesHistory& sandboxFuturesHistory()
{
    static SandboxFuturesHistory demo;
    static std::map<qint64, SandboxFuturesHistory> others;
    static int epoch = 0;
    return sandboxFuturesAccountState(demo, others, epoch);
}

SandboxReply SandboxFuturesHistory::orderList(const QString& api, const SandboxRequest& r, const std::vector<json>& moreOpen)
{
    if (!signedIn(r))
        return SandboxReply::unauthorized();
    const bool open = q(r, "state") == QLatin1String("UNFINISHED");
    // Any value but "true" leaves forced off, and the list then holds liquidations and other
    // orders together. A row without the flag counts as not forced.
    const bool forced = q(r, "forceClose") == QLatin1String("true");
    std::vector<json> rows;
    // The caller's resting orders come before the book's and count in the paging total. They are
    // filtered by symbol only: neither the time range nor forceClose applies to them.
    if (open)
        for (const json& o : moreOpen)
            if (ofSymbol(o, r))
                rows.push_back(o);
    for (const json& o : book(api).orders)
        if (isOpen(o) == open && (!forced || o.value("forceClose", false)) && ofSymbol(o, r) && inRange(o, r))
            rows.push_back(o);
    return SandboxReply::okJson(numbered(rows, r));
}

void SandboxFuturesHistory::cancelOpen(const QString& api, const QString& symbol)
{
    for (json& o : book(api).orders)
        if (isOpen(o) && (symbol.isEmpty() || QString::fromStdString(o.value("symbol", "")) == symbol))
            o["state"] = "USER_REVOCATION";
}

// The orderId of every row must be a number, because value() throws when the stored type is text.
// The open test keeps a filled or cancelled order from being rewritten.
bool SandboxFuturesHistory::cancelOpen(const QString& api, qint64 orderId)
{
    for (json& o : book(api).orders)
        if (o.value("orderId", qint64(0)) == orderId && isOpen(o)) {
            o["state"] = "USER_REVOCATION";
            return true;
        }
    return false;
}

qint64 SandboxFuturesHistory::addOrder(const QString& api, json order, const std::vector<json>& fills)
{
    Book& b = book(api);
    qint64 id = order.value("orderId", qint64(0));
    // Orders without an id share one counter with the bills made below, so the numbers given to
    // either list have gaps.
    if (id == 0) {
        id = b.nextId++;
        order["orderId"] = id;
    }
    const std::string symbol = order.value("symbol", "");
    const std::string coin = isUsdtBase(api) ? "usdt" : symbol.substr(0, symbol.find('_'));
    const qint64 at = order.value("createdTime", qint64(0));
    // Inserting at the front keeps the list newest first, provided orders are added in the order
    // of their times.
    b.orders.insert(b.orders.begin(), order);
    auto& kept = b.fills[id];
    // Works on a copy because orderId is added to each fill, as text here although the order holds
    // a number. Recording the same id twice appends to its fills instead of replacing them.
    for (json f : fills) {
        f["orderId"] = std::to_string(id);
        kept.push_back(f);
        // Named first: GCC 12 misreads "-" + a temporary string as an overflowing copy.
        const std::string fee = f.value("fee", std::string("0"));
        b.bills.insert(b.bills.begin(), json{{"id", std::to_string(b.nextId++)}, {"symbol", symbol}, {"coin", coin},
                                             {"type", "FEE"}, {"amount", "-" + fee},
                                             {"afterAmount", "10000"}, {"createdTime", f.value("timestamp", at)}});
    }
    // An order that only opens has "0" or nothing here and gets no profit bill. The bill goes in
    // last and so sits above the fees: a close with two fills leaves CLOSE_POSITION, then the two
    // FEE rows.
    const std::string pnl = order.value("closeProfit", std::string());
    if (!pnl.empty() && pnl != "0")
        b.bills.insert(b.bills.begin(), json{{"id", std::to_string(b.nextId++)}, {"symbol", symbol}, {"coin", coin},
                                             {"type", "CLOSE_POSITION"}, {"amount", pnl}, {"afterAmount", "10000"},
                                             {"createdTime", at}});
    return id;
}

void SandboxFuturesHistory::seed(const QString& api, bool usdt, qint64 now)
{
    Book& b = book(api);
    // Starting from an empty book makes seeding repeatable: rows are not doubled and the id
    // counter starts over.
    b = Book{};
    const bool sim = api.startsWith(QLatin1String("fapp-mock"));
    const std::string pre = sim ? "sim_" : "";
    const std::string q = usdt ? "usdt" : "usd";
    const std::string symbols[] = {pre + "btc_" + q, pre + "eth_" + q};
    const char* prices[] = {"65000.5", "3200.25"};
    const qint64 hour = 3600 * 1000;
    // Finished orders: 45 of two contracts, every ninth a liquidation, newest first.
    for (int i = 0; i < 45; ++i) {
        const int s = i % 2;
        const bool close = i % 3 == 1;
        // Every i with remainder 4 on division by 9 has remainder 1 on division by 3, so each
        // forced order is also a closing one: 4, 13, 22, 31 and 40.
        const bool forced = i % 9 == 4;
        json o{{"orderId", 8000100 + i}, {"symbol", symbols[s]}, {"state", i % 5 == 3 ? "CANCELED" : "FILLED"},
               {"orderSide", close ? "SELL" : "BUY"}, {"positionSide", "LONG"}, {"positionType", i % 4 ? "CROSSED" : "ISOLATED"},
               {"leverage", 20}, {"forceClose", forced}, {"orderType", i % 2 ? "MARKET" : "LIMIT"},
               {"price", prices[s]}, {"avgPrice", prices[s]}, {"markPrice", prices[s]}, {"origQty", "12"},
               {"executedQty", i % 5 == 3 ? "0" : "12"}, {"closeProfit", close ? "12.5" : "0"}, {"fee", "0.4681"},
               {"createdTime", now - (i + 1) * 5 * hour}, {"trackId", ""}};
        std::vector<json> fills;
        // The newest order gets 25 fills, enough to need a second page at sizes below 25.
        // Cancelled orders have none, and the others have two of 6, which add up to the 12
        // executed.
        const int count = i == 0 ? 25 : (i % 5 == 3 ? 0 : 2);
        for (int f = 0; f < count; ++f)
            fills.push_back(json{{"fee", "0.023405"}, {"feeCoin", usdt ? "usdt" : "btc"}, {"price", prices[s]},
                                 {"quantity", count == 2 ? "6" : "1"}, {"symbol", symbols[s]},
                                 {"timestamp", now - (i + 1) * 5 * hour + f * 1000}, {"takerMaker", f % 2 ? "MAKER" : "TAKER"}});
        addOrder(api, o, fills);
    }
    // addOrder puts each order in front, but the loop runs from the newest (5 hours ago) to the
    // oldest (225 hours ago), so the list comes out oldest first and must be turned round.
    std::reverse(b.orders.begin(), b.orders.end());
    for (int i = 0; i < 25; ++i) {
        // Sets the side of the two triggers: a long takes profit at 70000 and stops at 60000, a
        // short the reverse. Every fifth row has its stop at "0". Both states used are finished
        // ones, so the unfinished TP/SL list is empty after seeding.
        const bool isLong = i % 2 == 0;
        b.tpsl.push_back(json{{"profitId", std::to_string(7000000 + i)}, {"orderId", 7000000 + i}, {"symbol", symbols[0]},
                              {"state", i % 3 ? "TRIGGERED" : "USER_REVOCATION"}, {"positionSide", isLong ? "LONG" : "SHORT"},
                              {"positionType", "CROSSED"}, {"leverage", 20}, {"origQty", "10"}, {"closeType", i % 4 ? "PART" : "ALL"},
                              {"triggerPriceType", "MARK_PRICE"}, {"triggerProfitPrice", isLong ? "70000" : "60000"},
                              {"triggerStopPrice", i % 5 ? (isLong ? "60000" : "70000") : "0"},
                              {"profitDelegateOrderType", i % 2 ? "LIMIT" : "MARKET"}, {"profitDelegatePrice", 65000},
                              {"stopDelegateOrderType", "MARKET"}, {"stopDelegatePrice", 0}, {"triggerPriceSide", "PROFIT"},
                              {"delegatePrice", i % 2 ? "70000" : ""}, {"delegateQty", "10"}, {"createdTime", now - (i + 1) * 7 * hour}});
    }
    for (int i = 0; i < 25; ++i)
        b.takeovers.push_back(json{{"orderId", 6000000 + i}, {"symbol", symbols[i % 2]}, {"state", "FILLED"},
                                   {"positionSide", i % 2 ? "SHORT" : "LONG"}, {"positionType", "ISOLATED"}, {"leverage", 50},
                                   {"markPrice", prices[i % 2]}, {"positionSize", "40"}, {"createdTime", now - (i + 1) * 9 * hour}});
    // These rows have no id field, which is why their route uses numbered pages and not the
    // cursor.
    for (int i = 0; i < 25; ++i)
        b.adl.push_back(json{{"symbol", symbols[i % 2]}, {"positionSide", i % 2 ? "SHORT" : "LONG"}, {"positionType", "CROSSED"},
                             {"leverage", i % 6 ? 20 : 0}, {"price", prices[i % 2]}, {"quantity", "8"},
                             {"realizedProfit", i % 3 ? "15.2" : "-4"}, {"createdTime", now - (i + 1) * 11 * hour}});
    const char* types[] = {"FUND", "EXCHANGE", "BONUS_GRANT", "TAKE_OVER", "ADL"};
    for (int i = 0; i < 25; ++i)
        b.bills.push_back(json{{"id", std::to_string(5000000 + i)}, {"symbol", i % 5 == 1 ? "" : symbols[i % 2]},
                               {"coin", usdt ? "usdt" : "btc"}, {"type", types[i % 5]}, {"amount", i % 2 ? "-1.25" : "100"},
                               {"afterAmount", "10098.75"}, {"createdTime", now - (i + 1) * 13 * hour}});
    // The bills from addOrder and the ones just appended are two separate runs, and the cursor
    // pages follow the stored order, so they are merged by time. Being stable, the sort leaves
    // bills of the same millisecond in the order they had.
    std::stable_sort(b.bills.begin(), b.bills.end(), [](const json& x, const json& y) {
        return x.value("createdTime", qint64(0)) > y.value("createdTime", qint64(0));
    });
}

void registerSandboxFuturesHistory(SandboxServer& server)
{
    auto& h = sandboxFuturesHistory();
    // Drops the books of every base, so a second registration does not carry over rows from the
    // first.
    h.clear();
    for (const SandboxFuturesApi& a : sandboxFuturesApis()) {
        h.seed(a.api, a.usdt, server.nowMs());
        install(server, a.api);
    }
}

// No clear is needed, since seed empties each book itself. The history object stays the same one,
// so handlers that hold a reference to it see the new rows.
void reseedSandboxFuturesHistory(SandboxServer& server)
{
    auto& h = sandboxFuturesHistory();
    for (const SandboxFuturesApi& a : sandboxFuturesApis())
        h.seed(a.api, a.usdt, server.nowMs());
}

// Copy trading: the futures copy-trade orders the signed-in user leads or follows (list, market
// close of one order, close-all of a symbol and side, TP/SL change, the entry-price history of a
// symbol and side) and the spot copy-trade lists of the spot trade page. Entry prices sit near the
// engine's and the simulator's current prices.
#include "sandbox/src/futures/sandbox_futures.h"

#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QUrlQuery>

namespace {
using json = nlohmann::ordered_json;

// One copied position, held only while it is open. The default Decimal in tp and sl stands for no
// trigger, and trackNo is the key by which the close and update routes find an order.
struct CopyOrder
{
    qint64 trackNo = 0;
    QString symbol, side;
    qint64 leverage = 10;
    Decimal size, entry, margin, tp, sl;
    QString priceType = QStringLiteral("MARK_PRICE");
    qint64 openTime = 0;
};

std::vector<CopyOrder>& copyOrders()
{
    // The lists are static, so a close or a trigger change made in one request is still there in
    // the next one that gets the same list.
    static std::vector<CopyOrder> demo;
    static std::map<qint64, std::vector<CopyOrder>> others;
    static int epoch = 0;
    return sandboxFuturesAccountState(demo, others, epoch);
}

using sandbox_text::str;

// The match covers the scheme word with its trailing space, case included, so another scheme is
// answered like a signed-out request.
bool bearerSent(const SandboxRequest& r) { return r.header("authorization").startsWith("Bearer "); }

// Clears the list before filling it, so seeding again gives the same three track numbers and no
// duplicates.
void seedCopyOrders(SandboxServer& srv)
{
    copyOrders().clear();
    const qint64 now = srv.nowMs();
    const SandboxFuturesEngine& e = sandboxFuturesEngine();
    auto add = [&](qint64 track, const char* symbol, const char* side, qint64 lev, const char* size, const char* ratio,
                   qint64 ageMs) {
        const QString s = QString::fromLatin1(symbol);
        // The engine has no marks before its first step; the simulator's start prices stand in.
        Decimal mark = e.markPrice(s);
        // markPrice gives zero for a symbol without a stored price, which is what this test
        // detects. If the simulator does not know the symbol either, mark stays zero and the order
        // is added with a zero entry and margin.
        if (!mark.isPositive()) {
            if (const auto* inst = srv.simulator().find(s))
                mark = Decimal::fromUnscaled(inst->price, inst->priceScale);
        }
        // The ratio places the entry relative to the current price: at a mark of 60,000, "0.985"
        // gives 59,100.00, so that long starts in profit, as does the short with a ratio above 1.
        const Decimal entry = (mark * Decimal::fromString(ratio)).round(2);
        const Decimal contract = e.contract(s) ? e.contract(s)->contractSize : Decimal::fromString("0.0001");
        const Decimal qty = Decimal::fromString(size);
        // Margin is contracts × contract size × entry ÷ leverage. For 1200 contracts of 0.001 at
        // 59,100 and leverage 20 that is 70,920 ÷ 20 = 3546. Ceiling keeps the rounded margin from
        // falling below the exact one.
        CopyOrder o{track, s, QString::fromLatin1(side), lev, qty, entry,
                    (qty * contract * entry).divide(Decimal(lev), 4, Decimal::Rounding::Ceiling), {}, {},
                    QStringLiteral("MARK_PRICE"), now - ageMs};
        copyOrders().push_back(o);
    };
    // Ages are in milliseconds: one hour, two hours and one day. The two btc_usdt orders differ in
    // side, so a close-all of LONG removes 880001 and keeps 880002.
    add(880001, "btc_usdt", "LONG", 20, "1200", "0.985", 3'600'000);
    add(880002, "btc_usdt", "SHORT", 10, "500", "1.012", 7'200'000);
    add(880003, "eth_usdt", "LONG", 5, "300", "0.97", 86'400'000);
}

// Sizes, prices and ids go out as strings, leverage and times as numbers. The closing fields are
// constant zeros because a closed order is erased from the list instead of being marked.
json copyOrderJson(const CopyOrder& o, const QString& nickname)
{
    return json{{"id", std::to_string(o.trackNo)},
                {"orderId", std::to_string(o.trackNo + 1000)},
                {"trackNo", std::to_string(o.trackNo)},
                {"symbolName", str(o.symbol)},
                {"positionSide", str(o.side)},
                {"positionType", "ISOLATED"},
                {"openLeverage", o.leverage},
                {"leaderNickname", str(nickname)},
                {"positionSize", str(o.size.toString())},
                {"closeOrderSize", "0"},
                {"openPrice", str(o.entry.toString())},
                {"openMargin", str(o.margin.toString())},
                {"triggerPriceType", str(o.priceType)},
                {"triggerProfitPrice", str(o.tp.toString())},
                {"triggerStopPrice", str(o.sl.toString())},
                {"openTime", o.openTime},
                {"closeTime", 0}};
}

// Builds the rows afresh from the simulator's current prices and stores nothing. The buy price
// therefore moves with the market, and the buy time is 90 minutes before whichever call asks.
json spotOrders(SandboxServer& srv, const QString& nickname)
{
    json list = json::array();
    const qint64 now = srv.nowMs();
    qint64 id = 770001;
    for (const auto& [symbol, size, ratio] : {std::tuple{"btc_usdt", "0.015", "0.98"}, std::tuple{"eth_usdt", "0.8", "1.03"}}) {
        const auto* inst = srv.simulator().find(QString::fromLatin1(symbol));
        // An instrument the simulator lacks is skipped before the id is advanced, so without
        // btc_usdt the eth_usdt row takes 770001.
        if (!inst)
            continue;
        const Decimal last = Decimal::fromUnscaled(inst->price, inst->priceScale);
        // Rounded to the instrument's own scale so that it has no more decimals than the last
        // price. At a last price of 3000 the eth ratio of 1.03 gives 3090, a buy above the market.
        const Decimal buy = (last * Decimal::fromString(ratio)).round(inst->priceScale);
        list.push_back(json{{"id", std::to_string(id)},
                            {"orderId", std::to_string(id + 500)},
                            {"symbol", symbol},
                            {"buySize", size},
                            {"buyTime", now - 5'400'000},
                            {"buyPrice", str(buy.toString())},
                            {"profit", "0"},
                            {"profitRate", "0"},
                            {"leaderOrderId", std::to_string(id + 900)},
                            {"price", str(last.toString())},
                            {"triggerProfitPrice", "0"},
                            {"triggerStopPrice", "0"},
                            {"leaderNickname", str(nickname)},
                            {"leaderAvatar", ""},
                            {"sellTime", 0},
                            {"sellSize", "0"},
                            {"sellPrice", "0"},
                            {"followCount", 12}});
        ++id;
    }
    return list;
}
} // namespace

// Seeds the orders, then adds the routes. The spot handlers keep a reference to the server, so it
// must outlive them; the leader name is a local and is captured by value.
void registerSandboxCopyTrade(SandboxServer& server)
{
    seedCopyOrders(server);
    const QString trade = QStringLiteral("/v1/future-u/trade");
    const QString leader = QStringLiteral("Lead Trader Kai");

    server.addRoute("GET", trade + QStringLiteral("/copy-trade/leader-order-list"), [leader](const SandboxRequest& r) {
        if (!bearerSent(r))
            return SandboxReply::unauthorized();
        json list = json::array();
        for (const CopyOrder& o : copyOrders())
            list.push_back(copyOrderJson(o, leader));
        return SandboxReply::okJson(list);
    });
    server.addRoute("POST", trade + QStringLiteral("/copy-trade/close"), [](const SandboxRequest& r) {
        if (!bearerSent(r))
            return SandboxReply::unauthorized();
        bool ok = false;
        const qint64 track = sandboxFuturesParam(r, "trackNo").toLongLong(&ok);
        auto& all = copyOrders();
        // ok is part of the match because text that is not a number parses as 0, which is also the
        // default trackNo.
        const auto it = std::find_if(all.begin(), all.end(), [&](const CopyOrder& o) { return ok && o.trackNo == track; });
        if (it == all.end())
            return SandboxReply::fail(400, QStringLiteral("copy-trade order not found"));
        // Closing only drops the order from the list; no profit is booked and no wallet changes.
        all.erase(it);
        return SandboxReply::okJson(json(true));
    });
    server.addRoute("POST", trade + QStringLiteral("/copy-trade/close-all"), [](const SandboxRequest& r) {
        if (!bearerSent(r))
            return SandboxReply::unauthorized();
        const QString symbol = sandboxFuturesParam(r, "symbol"), side = sandboxFuturesParam(r, "closeLongShortType");
        if (symbol.isEmpty() || (side != QLatin1String("LONG") && side != QLatin1String("SHORT")))
            return SandboxReply::fail(400, QStringLiteral("invalid close-all"));
        // Symbol and side must match exactly, case included. When nothing matches the reply is
        // still true, unlike the single close, which answers 400 for an unknown order.
        std::erase_if(copyOrders(), [&](const CopyOrder& o) { return o.symbol == symbol && o.side == side; });
        return SandboxReply::okJson(json(true));
    });
    server.addRoute("POST", trade + QStringLiteral("/copy-trade/update-profit-stop"), [](const SandboxRequest& r) {
        if (!bearerSent(r))
            return SandboxReply::unauthorized();
        bool ok = false;
        const qint64 track = sandboxFuturesParam(r, "trackNo").toLongLong(&ok);
        // Iterates by reference so that the new triggers land in the stored order, and returns at
        // the first match, which relies on track numbers being unique.
        for (CopyOrder& o : copyOrders()) {
            if (!ok || o.trackNo != track)
                continue;
            const Decimal tp = Decimal::fromString(sandboxFuturesParam(r, "triggerProfitPrice"));
            const Decimal sl = Decimal::fromString(sandboxFuturesParam(r, "triggerStopPrice"));
            // A missing price clears that trigger, as the change names the whole pair.
            o.tp = tp.isPositive() ? tp : Decimal();
            o.sl = sl.isPositive() ? sl : Decimal();
            // Unlike the two prices, an absent trigger type keeps the order's present one.
            if (const QString kind = sandboxFuturesParam(r, "triggerPriceType"); !kind.isEmpty())
                o.priceType = kind;
            return SandboxReply::okJson(json(true));
        }
        return SandboxReply::fail(400, QStringLiteral("copy-trade order not found"));
    });
    server.addRoute("GET", trade + QStringLiteral("/position/position-bill-list"), [](const SandboxRequest& r) {
        if (!bearerSent(r))
            return SandboxReply::unauthorized();
        // Both values filter by exact comparison, so an absent or unknown symbol or side gives an
        // empty page and not an error.
        const QString symbol = sandboxFuturesParam(r, "symbol"), side = sandboxFuturesParam(r, "positionSide");
        json items = json::array();
        for (const CopyOrder& o : copyOrders()) {
            if (o.symbol != symbol || o.side != side)
                continue;
            // Each order is shown as two additions. Flooring the first to whole contracts and
            // giving the rest to the second keeps their sum equal to the size: 5 splits into 2 and
            // 3.
            const Decimal half = o.size.divide(Decimal(2), 0, Decimal::Rounding::Floor);
            // Multiplying the track number by ten leaves room for the last digit to tell the parts
            // apart: 880001 gives 8800011 and 8800012.
            items.push_back(json{{"id", std::to_string(o.trackNo * 10 + 1)}, {"time", o.openTime},
                                 {"entryPrice", str(o.entry.toString())}, {"openSide", "ADD"},
                                 {"positionSize", str(half.toString())}, {"closePositionSize", "0"}});
            items.push_back(json{{"id", std::to_string(o.trackNo * 10 + 2)}, {"time", o.openTime + 600'000},
                                 {"entryPrice", str(o.entry.toString())}, {"openSide", "ADD"},
                                 {"positionSize", str((o.size - half).toString())}, {"closePositionSize", "0"}});
        }
        // The page fields are fixed and the list is not cut, so total equals the number of items
        // returned.
        return SandboxReply::okJson(json{{"page", 1}, {"ps", 20}, {"total", items.size()}, {"items", items}});
    });

    const QString spot = QStringLiteral("/v1/spot/order/");
    for (const char* path : {"copy-trade/order/leader-order-list", "copy-trade/order/follower-order-list",
                             "public/copy-trade/order/leader-order-page"}) {
        // Worked out at registration and captured by value, so the handler does not depend on the
        // loop's path pointer.
        const bool isPublic = QLatin1String(path).startsWith(QLatin1String("public"));
        server.addRoute("GET", spot + QLatin1String(path), [&server, isPublic, leader](const SandboxRequest& r) {
            if (!isPublic && !bearerSent(r))
                return SandboxReply::unauthorized();
            if (r.query.queryItemValue(QStringLiteral("type")) != QLatin1String("2"))
                return SandboxReply::fail(400, QStringLiteral("type must be 2"));
            // The public page needs no sign-in but must name a leader. The id is only required to
            // be present; it does not select the rows.
            if (isPublic && r.query.queryItemValue(QStringLiteral("leaderAccountId")).isEmpty())
                return SandboxReply::fail(400, QStringLiteral("leaderAccountId required"));
            return SandboxReply::okJson(spotOrders(server, leader));
        });
    }
}

/*
 * Runs short bets on whether a spot price will rise or fall. Placing an order takes the stake from
 * the user's USDT total at once, records the current price and puts the order at the front of that
 * user's list. The settle step, run on each server tick and again before orders are read, closes
 * expired orders and credits the winners. Orders live in memory per user, and a user's first order
 * or read fills the list with a made-up history. The spot trading part owns the balances, which
 * this code changes directly.
 */
#include "sandbox/src/options/sandbox_options.h"

#include "sandbox/src/market_simulator.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QJsonObject>
#include <nlohmann/json.hpp>

namespace {
using json = nlohmann::ordered_json;

using sandbox_text::plainStr;

// Amounts and prices go out as text. Until the order is settled, the settlement price is null and
// income and fee are "0", so a client cannot mistake unset values for a result.
json orderJson(const SandboxOptions::Order& o)
{
    json j = json::object();
    j["id"] = o.id;
    j["configId"] = o.configId;
    j["symbol"] = o.symbol.toStdString();
    j["amount"] = plainStr(o.amount);
    j["odds"] = plainStr(o.odds);
    j["price"] = plainStr(o.price);
    j["settlementPrice"] = o.status == 2 ? json(plainStr(o.settlementPrice)) : json(nullptr);
    j["income"] = o.status == 2 ? json(plainStr(o.income)) : json("0");
    j["fee"] = o.status == 2 ? json(plainStr(o.fee)) : json("0");
    j["orderType"] = o.up ? 1 : 0;
    j["settlementTime"] = o.settlementTime;
    j["isWin"] = o.win;
    j["orderStatus"] = o.status;
    j["currency"] = "usdt";
    j["timeType"] = o.timeType.toStdString();
    j["remark"] = nullptr;
    j["createdTime"] = o.createdTime;
    // Uses the planned settlement time, not the moment the settling ran. Going from new to running
    // does not change it.
    j["updatedTime"] = o.status == 2 ? o.settlementTime : o.createdTime;
    return j;
}

// Used for both the entry and the settlement price, so the two are formed the same way and compare
// exactly. An unknown symbol gives a default Decimal instead of an error.
Decimal currentPrice(SandboxServer& server, const QString& symbol)
{
    const auto* inst = server.simulator().find(symbol);
    if (!inst)
        return {};
    return Decimal::fromString(MarketSimulator::formatScaled(inst->price, inst->priceScale));
}
} // namespace

// The server becomes the QObject parent and so deletes this part with itself, which keeps the
// stored reference valid.
SandboxOptions::SandboxOptions(SandboxServer& server) : QObject(&server), _server(server)
{
    setObjectName(kPartName);
    // Lets a win reach the balance even when the user sends no further request.
    connect(&server, &SandboxServer::ticked, this, &SandboxOptions::settle);
}

// Figures are kept as text and parsed into Decimal where needed, so none passes through binary
// floating point. Orders refer to a period by id, so ids must stay unique. The table is static, so
// pointers into it stay valid.
const QList<SandboxOptions::Period>& SandboxOptions::periods()
{
    static const QList<Period> all{
        {1, "30s", 30, "10", "5000", "0.85", "0.01"},
        {2, "60s", 60, "10", "10000", "0.8", "0.01"},
        {3, "3min", 180, "50", "20000", "0.75", "0.005"},
        {4, "5min", 300, "100", "50000", "0.7", "0.005"},
    };
    return all;
}

// Each user's history is seeded again on next use. New ids start at 51000001, above the seeded
// range of 50000001 to 50000025, so the two cannot clash.
void SandboxOptions::reset()
{
    _orders.clear();
    _nextId = 51000001;
}

// A new user finds 25 settled orders of the past days, so the history has more than one page.
QList<SandboxOptions::Order>& SandboxOptions::book(const QString& user)
{
    // Uses find rather than the index operator, which would add an empty list and hide that the
    // user is new.
    auto it = _orders.find(user);
    if (it != _orders.end())
        return *it;
    QList<Order> past;
    const char* symbols[] = {"btc_usdt", "eth_usdt", "sol_usdt"};
    const qint64 now = _server.nowMs();
    for (int i = 0; i < 25; ++i) {
        const Period& p = periods()[i % periods().size()];
        Order o;
        // Ids fall as the loop goes on, from 50000025 to 50000001, so the seeded list is newest
        // first like the times below.
        o.id = 50000001 + (24 - i);
        o.configId = p.id;
        o.symbol = QString::fromLatin1(symbols[i % 3]);
        o.up = i % 2 == 0;
        o.amount = Decimal(10 * (i + 1));
        o.odds = Decimal::fromString(p.odds);
        o.price = Decimal::fromString(i % 3 == 0 ? "64210.5" : i % 3 == 1 ? "3120.42" : "148.37");
        // Every eth_usdt order loses and the others win, which makes 17 wins and 8 losses.
        o.win = i % 3 != 1;
        // The price rises when an up order wins or a down order loses, and falls in the other two
        // cases, so the stored prices agree with the result.
        const Decimal move = Decimal::fromString(o.win == o.up ? "1.25" : "-1.25");
        o.settlementPrice = o.price + move;
        o.income = o.win ? (o.amount * o.odds) : Decimal();
        o.fee = o.win ? (o.income * Decimal::fromString(p.fee)).setScale(8, Decimal::Rounding::Ceiling) : Decimal();
        // One order per hour, from 1 to 25 hours ago. The longest period is 5 minutes, so all of
        // them ended in the past.
        o.createdTime = now - qint64(i + 1) * 3600 * 1000;
        o.settlementTime = o.createdTime + p.seconds * 1000;
        // Marked settled from the start, so settle passes over them and pays nothing into the
        // balance for made-up wins.
        o.status = 2;
        o.timeType = QString::fromLatin1(p.timeType);
        past.append(o);
    }
    // The reference points into the hash; use it before another user's list is added, which may
    // move the entries.
    return *_orders.insert(user, past);
}

// Unlike book, this never seeds: a user without a list gets a shared empty one.
const QList<SandboxOptions::Order>& SandboxOptions::orders(const QString& user) const
{
    static const QList<Order> none;
    const auto it = _orders.constFind(user);
    return it == _orders.cend() ? none : *it;
}

// A win pays the stake back plus odds × stake, less the fee on the income; a loss keeps the stake.
void SandboxOptions::settle()
{
    const qint64 now = _server.nowMs();
    for (auto it = _orders.begin(); it != _orders.end(); ++it) {
        bool moved = false;
        for (Order& o : *it) {
            // Makes settle repeatable: the tick and the read routes may call it in any order
            // without paying an order twice.
            if (o.status == 2)
                continue;
            // An order whose time equals now is already due. A new order becomes running on the
            // first pass that finds it still open.
            if (now < o.settlementTime) {
                o.status = 1;
                continue;
            }
            o.settlementPrice = currentPrice(_server, o.symbol);
            const int c = o.settlementPrice.compare(o.price);
            // An unchanged price loses in both directions: an entry and settlement price of
            // 64210.5 compare as 0, which is neither above nor below.
            o.win = o.up ? c > 0 : c < 0;
            o.status = 2;
            if (o.win) {
                // Income is rounded down and the fee up, both to 8 places, so rounding never
                // favours the user. A stake of 100 on the 30s period earns 85, costs a fee of 0.85
                // and returns 184.15 in total.
                o.income = (o.amount * o.odds).setScale(8, Decimal::Rounding::Down);
                const auto& ps = periods();
                Decimal feeRate;
                // The order stores its odds but not its fee rate, so the rate is looked up by
                // period id.
                for (const auto& p : ps)
                    if (p.id == o.configId)
                        feeRate = Decimal::fromString(p.fee);
                o.fee = (o.income * feeRate).setScale(8, Decimal::Rounding::Ceiling);
                auto& usdt = SandboxSpotTrading::of(_server).account(it.key()).coins[QStringLiteral("usdt")];
                // The stake left the total when the order was placed, so it has to be added back
                // here. A loss needs no booking.
                usdt.total = usdt.total + o.amount + o.income - o.fee;
            } else {
                o.income = Decimal();
                o.fee = Decimal();
            }
            moved = true;
        }
        // Pushed once per user after the whole list is done, so the figures include every order
        // settled in this pass. A pass with only losses also pushes.
        if (moved) {
            const auto& usdt = SandboxSpotTrading::of(_server).account(it.key()).coins[QStringLiteral("usdt")];
            _server.pushSpotBalance(QStringLiteral("usdt"), usdt.total.toPlainString(true), usdt.frozen.toPlainString(true),
                                    it.key());
        }
    }
}

void SandboxOptions::installRoutes()
{
    SandboxServer& server = _server;
    server.addRoute("GET", QStringLiteral("/v1/spot/order/binary-options/config"), [](const SandboxRequest&) {
        json list = json::array();
        for (const auto& p : periods()) {
            json j = json::object();
            j["id"] = p.id;
            j["configName"] = std::string("binary-") + p.timeType;
            j["timeType"] = p.timeType;
            j["secondsNum"] = p.seconds;
            j["maxAmount"] = p.maxAmount;
            j["minAmount"] = p.minAmount;
            j["odds"] = p.odds;
            j["fee"] = p.fee;
            j["status"] = 1;
            j["currencyId"] = 3;
            j["remark"] = nullptr;
            j["createdTime"] = 1717200000000;
            j["updatedTime"] = 1717200000000;
            list.push_back(j);
        }
        return SandboxReply::okJson(list);
    });

    server.addRoute("POST", QStringLiteral("/v1/spot/order/binary-options"), [this](const SandboxRequest& r) {
        const QString user = SandboxSpotTrading::userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        const QJsonObject body = r.json().toObject();
        // A missing id, or one sent as text, becomes -1 and is refused by the checks below.
        const qint64 symbolId = body.value(QStringLiteral("symbolId")).toInteger(-1);
        const qint64 configId = body.value(QStringLiteral("configId")).toInteger(-1);
        const auto& instruments = _server.simulator().instruments();
        // The symbol id is the position in the simulator's list counted from 1, so id 1 means the
        // first instrument.
        if (symbolId < 1 || symbolId > qint64(instruments.size()))
            return SandboxReply::fail(3101, QStringLiteral("Trading pair not found"));
        const auto& inst = instruments[size_t(symbolId - 1)];
        const Period* period = nullptr;
        for (const auto& p : periods())
            if (p.id == configId)
                period = &p;
        if (!period)
            return SandboxReply::fail(3102, QStringLiteral("Period not available"));
        const auto amount = Decimal::parse(body.value(QStringLiteral("amount")).toString());
        if (!amount || !amount->isPositive())
            return SandboxReply::fail(3103, QStringLiteral("Invalid amount"));
        // Both limits are allowed: the 30s period takes exactly 10 and exactly 5000.
        if (*amount < Decimal::fromString(period->minAmount) || *amount > Decimal::fromString(period->maxAmount))
            return SandboxReply::fail(3104, QStringLiteral("Amount out of range"));
        auto& usdt = SandboxSpotTrading::of(_server).account(user).coins[QStringLiteral("usdt")];
        // Only the unfrozen part can be staked: with a total of 100 and 30 frozen, 70 passes and
        // 71 is refused.
        if (usdt.total - usdt.frozen < *amount)
            return SandboxReply::fail(3105, QStringLiteral("Insufficient balance"));
        // Every check comes before this line, so a refused order leaves the balance untouched.
        usdt.total = usdt.total - *amount;
        Order o;
        o.id = _nextId++;
        o.configId = configId;
        o.symbol = inst.symbol;
        // Any value other than 1, or none at all, makes a down order.
        o.up = body.value(QStringLiteral("orderType")).toInt() == 1;
        o.amount = *amount;
        o.odds = Decimal::fromString(period->odds);
        o.price = currentPrice(_server, inst.symbol);
        o.createdTime = _server.nowMs();
        o.settlementTime = o.createdTime + period->seconds * 1000;
        o.timeType = QString::fromLatin1(period->timeType);
        // Calling book first gives a new user the seeded history behind this order. Prepending
        // keeps the list newest first, which paging depends on.
        book(user).prepend(o);
        _server.pushSpotBalance(QStringLiteral("usdt"), usdt.total.toPlainString(true), usdt.frozen.toPlainString(true), user);
        return SandboxReply::okJson(orderJson(o));
    });

    server.addRoute("GET", QStringLiteral("/v1/spot/order/binary-options/order"), [this](const SandboxRequest& r) {
        const QString user = SandboxSpotTrading::userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        // Settling first means an order that expired since the last tick is already shown with its
        // result.
        settle();
        const qint64 id = r.query.queryItemValue(QStringLiteral("id")).toLongLong();
        // Searches the caller's own list only, so the id of another user's order is reported as
        // not found.
        for (const Order& o : book(user))
            if (o.id == id)
                return SandboxReply::okJson(orderJson(o));
        return SandboxReply::fail(3106, QStringLiteral("Order not found"));
    });

    server.addRoute("GET", QStringLiteral("/v1/spot/order/binary-options/order/page"), [this](const SandboxRequest& r) {
        const QString user = SandboxSpotTrading::userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        settle();
        // Takes a comma-separated list, such as "0,1" for open orders. Without this parameter no
        // status matches and the page is empty.
        const QStringList statuses = r.query.queryItemValue(QStringLiteral("orderStatus")).split(QLatin1Char(','));
        // A missing limit reads as 0 and becomes 1; 500 becomes 100.
        const int limit = std::clamp(r.query.queryItemValue(QStringLiteral("limit")).toInt(), 1, 100);
        const QString from = r.query.queryItemValue(QStringLiteral("fromId"));
        const qint64 fromId = from.isEmpty() ? 0 : from.toLongLong();
        json items = json::array();
        bool hasNext = false;
        bool started = fromId == 0;
        for (const Order& o : book(user)) {
            if (!started) {
                // The page starts after the order named by fromId, which is itself left out. An id
                // not in the list gives an empty page. The status filter comes later, so the named
                // order need not match it.
                started = o.id == fromId;
                continue;
            }
            if (!statuses.contains(QString::number(o.status)))
                continue;
            // Tested only once another matching order turns up, so hasNext is true exactly when
            // more remain. With 25 matches and a limit of 20, the first page has more to come and
            // the second holds the last 5.
            if (int(items.size()) == limit) {
                hasNext = true;
                break;
            }
            items.push_back(orderJson(o));
        }
        return SandboxReply::okJson(json{{"hasPrev", fromId != 0}, {"hasNext", hasNext}, {"items", items}});
    });
}

void registerSandboxOptions(SandboxServer& server)
{
    SandboxOptions& o = SandboxOptions::of(server);
    o.reset();
    o.installRoutes();
}

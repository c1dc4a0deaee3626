// The futures REST families of every market kind over the sandbox's futures engine, and the
// public price topics (mark, index, funding) pushed on each simulator step.
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_history.h"

#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"

#include <QUrlQuery>
#include <algorithm>
#include <functional>
#include <map>

namespace {
using json = nlohmann::ordered_json;

using sandbox_text::str;

/// v1/future-u keeps the market lists and tickers the market pages' own routes answer.
bool ownsLists(const SandboxFuturesApi& b)
{
    // Where this holds, the list, ticker, favourites and listen-key routes below are not
    // registered for the family, and accounts other than 0 read their opened flag from the assets
    // book.
    return b.api == QLatin1String("v1/future-u");
}

// Returned by reference so that setSandboxFundingPeriodMs can write it. Readers raise the value to
// at least 1000 ms before dividing by it.
qint64& fundingPeriod()
{
    // 28,800,000 ms, eight hours, until the setter changes it.
    static qint64 ms = 8 * 3600 * 1000;
    return ms;
}

// What one account keeps for one family: its favourite contracts in the order added, and whether
// futures trading is open.
struct FuturesBook
{
    QStringList favourites;
    bool opened = true;
};

/// The account in scope's book of a family: the demo account's is open, another account opens its own.
FuturesBook& book(const QString& api)
{
    // Static, because callers keep the returned reference after the call, for example to write
    // opened through it. Inserting into a std::map leaves references to its other entries valid.
    static std::map<QString, FuturesBook> demo;
    static std::map<qint64, std::map<QString, FuturesBook>> others;
    static int epoch = 0;
    std::map<QString, FuturesBook>& books = sandboxFuturesAccountState(demo, others, epoch);
    const auto it = books.find(api);
    if (it != books.end())
        return it->second;
    FuturesBook b;
    // An entry is made on first use, so asking whether an account is open is enough to create its
    // book, closed for any account but 0.
    b.opened = sandboxFuturesAccount() == 0;
    return books.emplace(api, std::move(b)).first->second;
}

json ticker(SandboxServer& srv, const SandboxFuturesEngine::Contract& c)
{
    // The simulator is looked up by the base coin's usdt pair whatever the margin coin is, so a
    // coin-margined contract takes its ticker from the same pair.
    const auto* inst = srv.simulator().find(c.base + QStringLiteral("_usdt"));
    // Without an instrument the ticker is an empty object, so the single ticker route still
    // answers OK and the list still holds an entry for that contract.
    if (!inst)
        return json::object();
    json t = srv.simulator().futuresTicker(*inst, srv.nowMs(), {c.contractSize.toPlainString(), !c.usdtMargined});
    // Set after the simulator has built the ticker, so that it carries the contract's own symbol
    // and not the pair's.
    t["s"] = str(c.symbol);
    return t;
}

json price(SandboxServer& srv, const SandboxFuturesEngine::Contract& c, bool mark)
{
    SandboxFuturesEngine& e = sandboxFuturesEngine();
    // Synced on each call, so a request that arrives between two steps reads the mark and index
    // from the simulator's present state.
    e.syncFromSimulator(srv.simulator());
    const Decimal p = mark ? e.markPrice(c.symbol) : e.indexPrice(c.symbol);
    return json{{"s", str(c.symbol)}, {"p", str(p.toString())}, {"t", srv.nowMs()}};
}

json fundRate(SandboxServer& srv, const SandboxFuturesEngine::Contract& c)
{
    // The floor of 1000 ms keeps a zero or negative setting from reaching the division below.
    const qint64 period = std::max<qint64>(1000, fundingPeriod());
    // The first multiple of the period strictly after now. With 28,800,000 ms and a clock of
    // 30,000,000 the quotient is 1, so the next time is 57,600,000; exactly on a boundary, the
    // following one is given.
    const qint64 next = (srv.nowMs() / period + 1) * period;
    // A small rate that depends on the contract only, so tests can rely on it.
    const double rate = 0.0001 * double(1 + (qHash(c.symbol) % 3));
    // The rate is 0.0001, 0.0002 or 0.0003, so it is positive and settleFunding charges longs and
    // credits shorts.
    return json{{"symbol", str(c.symbol)}, {"fundingRate", rate}, {"nextCollectionTime", next}};
}

// Registers the routes of one family. The handlers run long after this returns, so they hold
// copies of the family or its fields, while the server is held by reference and has to outlive
// them.
void installMarketRoutes(SandboxServer& srv, const SandboxFuturesApi& b)
{
    const QString market = u'/' + b.api + QStringLiteral("/market/public");
    const QString user = u'/' + b.api + QStringLiteral("/user");
    const QString trade = u'/' + b.api + QStringLiteral("/trade");
    // Filtered anew from the engine on each call, so the handlers follow the engine's present
    // contracts.
    auto contracts = [b] {
        std::vector<SandboxFuturesEngine::Contract> out;
        for (const auto& c : sandboxFuturesEngine().contracts()) {
            if (b.serves(c))
                out.push_back(c);
        }
        return out;
    };
    // Null both for an unknown symbol and for a contract that another family serves, so the two
    // cases get the same 3001 reply. The pointer leads into the engine and is used within the
    // request.
    auto one = [b](const SandboxRequest& r) -> const SandboxFuturesEngine::Contract* {
        const auto* c = sandboxFuturesEngine().contract(sandboxFuturesParam(r, "symbol"));
        return c && b.serves(*c) ? c : nullptr;
    };
    auto notFound = [] { return SandboxReply::fail(3001, QStringLiteral("symbol not found")); };

    srv.addRoute("GET", market + QStringLiteral("/symbol/detail"), [one, notFound](const SandboxRequest& r) {
        const auto* c = one(r);
        return c ? SandboxReply::okJson(sandboxFuturesEngine().contractJson(*c)) : notFound();
    });
    srv.addRoute("GET", market + QStringLiteral("/q/symbol-mark-price"), [&srv, one, notFound](const SandboxRequest& r) {
        const auto* c = one(r);
        return c ? SandboxReply::okJson(price(srv, *c, true)) : notFound();
    });
    srv.addRoute("GET", market + QStringLiteral("/q/index-price"), [&srv, contracts](const SandboxRequest&) {
        json out = json::array();
        for (const auto& c : contracts())
            out.push_back(price(srv, c, false));
        return SandboxReply::okJson(out);
    });
    srv.addRoute("GET", market + QStringLiteral("/q/funding-rate"), [&srv, one, notFound](const SandboxRequest& r) {
        const auto* c = one(r);
        return c ? SandboxReply::okJson(fundRate(srv, *c)) : notFound();
    });
    // Past settlements and insurance-fund balances, newest first, paged by the last id held.
    auto history = [](const SandboxRequest& r, int total, const std::function<json(int)>& item) {
        // A missing or unreadable limit parses as 0 and becomes 1; anything over 100 becomes 100.
        const int limit = std::clamp(r.query.queryItemValue(QStringLiteral("limit")).toInt(), 1, 100);
        const QString cursor = r.query.queryItemValue(QStringLiteral("id"));
        int from = total; // ids run from total down to 1
        if (!cursor.isEmpty())
            from = std::clamp(cursor.toInt() - 1, 0, total);
        // With total 45 and limit 20, the first page holds ids 45 to 26; id=26 then gives 25 to 6,
        // and id=6 gives 5 to 1 with hasNext false. The cursor itself is excluded, and a cursor of
        // 0 or plain text gives an empty page.
        json items = json::array();
        for (int id = from; id > 0 && int(items.size()) < limit; --id)
            items.push_back(item(id));
        // Elements of a braced list are evaluated in order, so the size is read for hasNext before
        // the items are moved out.
        return json{{"hasPrev", !cursor.isEmpty()}, {"hasNext", from - int(items.size()) > 0}, {"items", std::move(items)}};
    };
    srv.addRoute("GET", market + QStringLiteral("/q/funding-rate-record"), [&srv, one, notFound, history](const SandboxRequest& r) {
        const auto* c = one(r);
        if (!c)
            return notFound();
        const qint64 period = std::max<qint64>(1000, fundingPeriod());
        // The latest period boundary at or before now. Record 45 sits on it and each lower id lies
        // one period earlier.
        const qint64 last = (srv.nowMs() / period) * period;
        const QString symbol = c->symbol;
        return SandboxReply::okJson(history(r, 45, [=](int id) {
            const int step = 45 - id;
            // Rates that change sign now and then, written as texts as the server does.
            const double rate = 0.0001 * double((id * 7) % 5 - 1);
            // The rate runs from -0.0001 to 0.0003: id 45 gives 315 % 5 - 1 = -1, so "-0.000100",
            // and id 44 gives 308 % 5 - 1 = 2, so "0.000200". These are computed from the id and
            // are not the rates settleFunding charged. The interval is in seconds, 28800 by
            // default.
            return json{{"id", std::to_string(id)},
                        {"symbol", str(symbol)},
                        {"fundingRate", QString::number(rate, 'f', 6).toStdString()},
                        {"createdTime", last - step * period},
                        {"collectionInternal", period / 1000}};
        }));
    });
    srv.addRoute("GET", market + QStringLiteral("/contract/risk-balance"), [&srv, one, notFound, history, b](const SandboxRequest& r) {
        const auto* c = one(r);
        if (!c)
            return notFound();
        const QString coin = b.usdt ? QStringLiteral("usdt") : c->base;
        // Rounded down to the hour, so the times of the records stay the same while a client pages
        // within that hour.
        const qint64 now = (srv.nowMs() / 3600000) * 3600000;
        return SandboxReply::okJson(history(r, 30, [=](int id) {
            // Record 30 is the newest, with amount 1037035.0, and each lower id is a day older.
            // The day count is widened to 64 bits because 29 days in milliseconds no longer fit in
            // 32.
            return json{{"id", std::to_string(id)},
                        {"coin", str(coin)},
                        {"amount", str(QString::number(1000000 + id * 1234.5, 'f', 1))},
                        {"createdTime", now - qint64(30 - id) * 86400000}};
        }));
    });
    srv.addRoute("GET", market + QStringLiteral("/symbol/all"), [contracts](const SandboxRequest&) {
        json out = json::array();
        for (const auto& c : contracts())
            out.push_back(str(c.symbol));
        return SandboxReply::okJson(out);
    });
    if (!ownsLists(b)) {
        srv.addRoute("GET", market + QStringLiteral("/symbol/list"), [contracts](const SandboxRequest&) {
            json out = json::array();
            for (const auto& c : contracts())
                out.push_back(sandboxFuturesEngine().contractJson(c));
            return SandboxReply::okJson(out);
        });
        srv.addRoute("GET", market + QStringLiteral("/q/ticker"), [&srv, one, notFound](const SandboxRequest& r) {
            const auto* c = one(r);
            return c ? SandboxReply::okJson(ticker(srv, *c)) : notFound();
        });
        srv.addRoute("GET", market + QStringLiteral("/q/tickers"), [&srv, contracts](const SandboxRequest&) {
            json out = json::array();
            for (const auto& c : contracts())
                out.push_back(ticker(srv, c));
            return SandboxReply::okJson(out);
        });
        srv.addRoute("GET", market + QStringLiteral("/q/symbol-index-price"), [&srv, one, notFound](const SandboxRequest& r) {
            const auto* c = one(r);
            return c ? SandboxReply::okJson(price(srv, *c, false)) : notFound();
        });
        // Without a symbol this lists the whole family. A symbol the family does not serve gives
        // an empty array here, not the 3001 of the single-contract routes.
        srv.addRoute("GET", market + QStringLiteral("/q/mark-price"), [&srv, contracts](const SandboxRequest& r) {
            const QString symbol = sandboxFuturesParam(r, "symbol");
            json out = json::array();
            for (const auto& c : contracts()) {
                if (symbol.isEmpty() || c.symbol == symbol)
                    out.push_back(price(srv, c, true));
            }
            return SandboxReply::okJson(out);
        });
        const QString api = b.api;
        srv.addRoute("GET", user + QStringLiteral("/user/collection/list"), [api](const SandboxRequest&) {
            json out = json::array();
            // The const view keeps the range-for from detaching the shared list.
            for (const QString& s : std::as_const(book(api).favourites))
                out.push_back(str(s));
            return SandboxReply::okJson(out);
        });
        // Add and cancel share one handler body and differ by the captured flag.
        for (const bool add : {true, false}) {
            srv.addRoute("POST", user + (add ? QStringLiteral("/user/collection/add") : QStringLiteral("/user/collection/cancel")),
                         [api, add](const SandboxRequest& r) {
                             const QString s = sandboxFuturesParam(r, "symbol");
                             if (s.isEmpty())
                                 return SandboxReply::fail(400, QStringLiteral("symbol missing"));
                             // Removed in both cases, so adding a symbol again moves it to the end
                             // without a duplicate, and cancelling one that is not listed still
                             // succeeds.
                             book(api).favourites.removeAll(s);
                             if (add)
                                 book(api).favourites << s;
                             return SandboxReply::okJson(true);
                         });
        }
        const bool demo = b.sim;
        srv.addRoute("GET", user + QStringLiteral("/user/listen-key"), [demo](const SandboxRequest& r) {
            const QByteArray auth = r.header("authorization");
            if (auth.isEmpty())
                return SandboxReply::unauthorized();
            return SandboxReply::okJson(json(sandboxFuturesListenKey(auth, demo).toStdString()));
        });
    }

    // The account: one wallet per margin coin, shared by every signed-in user of the run; demo
    // trading's wallets are its own.
    auto marginCoins = [contracts] {
        // Several contracts can share a margin coin, so each coin is taken once, in the order
        // first met; otherwise the balance list would repeat a wallet.
        QStringList coins;
        for (const auto& c : contracts()) {
            if (!coins.contains(c.ledgerCoin()))
                coins << c.ledgerCoin();
        }
        return coins;
    };
    const bool demoBook = b.sim;
    // The requested coin is turned into the name its wallet has in the ledger, with the demo flag
    // choosing between demo and ordinary wallets.
    srv.addRoute("GET", user + QStringLiteral("/balance/detail"), [demoBook](const SandboxRequest& r) {
        return SandboxReply::okJson(sandboxFuturesEngine().balanceJson(
            SandboxFuturesEngine::Account::Ordinary, SandboxFuturesEngine::Contract::ledgerCoin(sandboxFuturesParam(r, "coin"), demoBook)));
    });
    srv.addRoute("GET", user + QStringLiteral("/balance/list"), [marginCoins](const SandboxRequest&) {
        json out = json::array();
        for (const QString& coin : marginCoins())
            out.push_back(sandboxFuturesEngine().balanceJson(SandboxFuturesEngine::Account::Ordinary, coin));
        return SandboxReply::okJson(out);
    });
    srv.addRoute("GET", user + QStringLiteral("/user/step-rate/getUserStepRate"), [](const SandboxRequest&) {
        return SandboxReply::okJson(json{{"level", 0}, {"takerFee", "0.0005"}, {"makerFee", "0.0002"}});
    });
    const QString api = b.api;
    // Another account's USDT futures are open when its assets say so (the transfer reads the same
    // flag), so the two screens never disagree.
    const bool assetsKeepIt = ownsLists(b);
    // Returns a reference so that the info route reads and the open route writes the same flag.
    // Account 7 on v1/future-u uses its assets book; account 7 on another family, or account 0 on
    // any, uses book(). The account is looked up at request time, so the handler has to run with
    // its account in scope.
    const auto opened = [&srv, api, assetsKeepIt]() -> bool& {
        const qint64 account = sandboxFuturesAccount();
        return account != 0 && assetsKeepIt ? SandboxAsset::of(srv).book(account).futuresOpen : book(api).opened;
    };
    srv.addRoute("GET", user + QStringLiteral("/account/info"), [opened](const SandboxRequest&) {
        return SandboxReply::okJson(json{{"accountId", 1001}, {"allowTrade", opened()}});
    });
    srv.addRoute("POST", user + QStringLiteral("/account/open"), [opened](const SandboxRequest&) {
        opened() = true;
        return SandboxReply::okJson(true);
    });
    if (b.sim) {
        srv.addRoute("POST", user + QStringLiteral("/balance-mock/receive"), [](const SandboxRequest& r) {
            const QString given = sandboxFuturesParam(r, "coin");
            if (given.isEmpty())
                return SandboxReply::fail(400, QStringLiteral("coin missing"));
            auto& e = sandboxFuturesEngine();
            const auto a = SandboxFuturesEngine::Account::Ordinary;
            // The name is lowered before it is mapped to the demo ledger, so "USDT" and "usdt"
            // credit one wallet.
            const QString coin = SandboxFuturesEngine::Contract::ledgerCoin(given.toLower(), true);
            // The amount goes by the coin as given, not by its ledger name: 10000 for usdt, 1 for
            // another coin. It is added to the balance, so repeated calls pile up.
            e.setWallet(a, coin, e.wallet(a, coin) + Decimal(given.compare(QLatin1String("usdt"), Qt::CaseInsensitive) == 0 ? 10000 : 1));
            return SandboxReply::okJson(true);
        });
    }
    srv.addRoute("GET", user + QStringLiteral("/welfare/future-coupon"), [](const SandboxRequest& r) {
        json items = json::array();
        items.push_back({{"coin", "usdt"}, {"type", "DEDUCTION"}, {"amount", "5"}, {"symbol", str(sandboxFuturesParam(r, "symbol"))}});
        return SandboxReply::okJson(sandboxFuturesPage(items));
    });
    srv.addRoute("GET", trade + QStringLiteral("/position/list"), [b](const SandboxRequest&) {
        json out = json::array();
        const auto& e = sandboxFuturesEngine();
        // Positions of every account kind are listed, unlike the ADL route below, which keeps to
        // ordinary ones.
        for (const auto& p : e.positions()) {
            const auto* c = e.contract(p.symbol);
            if (c && b.serves(*c))
                out.push_back(e.positionJson(p));
        }
        return SandboxReply::okJson(out);
    });
    srv.addRoute("GET", trade + QStringLiteral("/position/adl"), [b](const SandboxRequest&) {
        // One record per held contract; a side not held has rank 0.
        std::map<QString, std::pair<int, int>> ranks;
        const auto& e = sandboxFuturesEngine();
        for (const auto& p : e.positions()) {
            const auto* c = e.contract(p.symbol);
            if (!c || !b.serves(*c) || p.account != SandboxFuturesEngine::Account::Ordinary)
                continue;
            // A new entry starts as 0 and 0, and a position sets just its own side. A contract
            // held long with rank 3 is therefore sent as 3 and 0.
            auto& r = ranks[p.symbol];
            (p.side == SandboxFuturesEngine::Side::Long ? r.first : r.second) = e.adlRank(p);
        }
        json items = json::array();
        for (const auto& [symbol, r] : ranks)
            items.push_back({{"symbol", str(symbol)}, {"longQuantile", r.first}, {"shortQuantile", r.second}});
        return SandboxReply::okJson(sandboxFuturesPage(items));
    });
    // Both paths answer an empty page whatever the query asks for.
    for (const char* path : {"/order/list", "/entrust/profit-list"}) {
        srv.addRoute("GET", trade + QLatin1String(path),
                     [](const SandboxRequest&) { return SandboxReply::okJson(sandboxFuturesPage(json::array())); });
    }
}

// The trial bonus bills: 45 changes, newest first, paged by the last id held.
void installGiftBills(SandboxServer& srv)
{
    srv.addRoute("GET", QStringLiteral("/v1/future-u/user/grant/bills"), [&srv](const SandboxRequest& r) {
        if (r.header("authorization").isEmpty())
            return SandboxReply::unauthorized();
        bool ok = false;
        // ok tells whether a numeric id was sent. Without one the walk starts at the newest bill
        // and hasPrev is false.
        const qint64 cursor = r.query.queryItemValue(QStringLiteral("id")).toLongLong(&ok);
        const int limit = std::clamp(r.query.queryItemValue(QStringLiteral("limit")).toInt(), 1, 100);
        const int type = r.query.queryItemValue(QStringLiteral("type")).toInt();
        const qint64 start = r.query.queryItemValue(QStringLiteral("startTime")).toLongLong();
        const qint64 end = r.query.queryItemValue(QStringLiteral("endTime")).toLongLong();
        const qint64 now = srv.nowMs();
        json items = json::array();
        bool more = false;
        for (qint64 id = 45; id >= 1; --id) {
            if (ok && id >= cursor)
                continue;
            // Kinds cycle from 1 to 4 with the id: bill 45 is kind 1, bill 44 kind 4, bill 43 kind
            // 3.
            const int kind = int((id - 1) % 4) + 1;
            // Bill 45 is one hour old and bill 1 is 45 hours old, measured from the moment of the
            // request.
            const qint64 at = now - (46 - id) * 3600 * 1000;
            // A type of 0 lets every kind through, and a bound of 0 or less leaves that end open.
            // Both bounds are inclusive and in milliseconds, though createdAt is sent in seconds.
            if ((type && kind != type) || (start > 0 && at < start) || (end > 0 && at > end))
                continue;
            // Tested after the filters, so hasNext is true only when one more matching bill
            // exists. Type 1 matches 12 bills (45, 41, down to 1): a limit of 12 reports no next
            // page, a limit of 10 does.
            if (int(items.size()) == limit) {
                more = true;
                break;
            }
            // Indexed by kind - 1, so the table needs an entry for each kind the cycle above can
            // give.
            const char* amounts[] = {"+50", "-12.5", "-3.25", "-20"};
            items.push_back({{"id", id}, {"billType", kind}, {"changeAmount", amounts[kind - 1]},
                             {"remainAmountAfter", "14.25"}, {"createdAt", std::to_string(at / 1000)}, {"remark", ""}});
        }
        return SandboxReply::okJson(json{{"hasNext", more}, {"hasPrev", ok}, {"items", items}});
    });
}

// At each funding time every position pays (long) or receives (short) its notional at the mark
// price times the rate, in its margin coin.
void settleFunding(SandboxServer& srv)
{
    // The number of the last period seen, or -1 before the first step.
    static qint64 lastPeriod = -1;
    const qint64 period = std::max<qint64>(1000, fundingPeriod());
    const qint64 now = srv.nowMs() / period;
    // The first step just notes the period, so starting up charges nothing. A clock set back, or a
    // longer period that makes the number smaller, is noted the same way without a settlement.
    if (lastPeriod < 0 || now < lastPeriod) {
        lastPeriod = now;
        return;
    }
    if (now == lastPeriod)
        return;
    // Stored before the loop, so later steps of this period return early. A jump over several
    // periods settles once.
    lastPeriod = now;
    auto& e = sandboxFuturesEngine();
    for (const auto& p : e.positions()) {
        const auto* c = e.contract(p.symbol);
        if (!c)
            continue;
        // Passed through text with 8 decimals, so the Decimal is exactly 0.0001 and not the
        // nearest binary fraction.
        const Decimal rate = Decimal::fromString(QString::number(fundRate(srv, *c)["fundingRate"].get<double>(), 'f', 8));
        const Decimal mark = e.markPrice(p.symbol);
        // A contract without a mark is skipped, which also keeps the coin-margined division below
        // from dividing by zero.
        if (mark.isZero())
            continue;
        const Decimal qty = p.size * c->contractSize;
        // USDT-margined: 100 contracts of 0.001 at a mark of 60000 are worth 6000 USDT, and a rate
        // of 0.0001 makes the fee 0.6. Coin-margined: 100 contracts of 10 at 50000 are worth 0.02
        // coin, and 0.0002 makes it 0.000004.
        const Decimal notional = c->usdtMargined ? qty * mark : qty.divide(mark, 12, Decimal::Rounding::HalfUp);
        const Decimal fee = (notional * rate).setScale(8, Decimal::Rounding::HalfUp);
        // Read anew for each position, because several can draw on one wallet and each has to
        // start from the balance the previous one left.
        const Decimal wallet = e.wallet(p.account, c->ledgerCoin());
        e.setWallet(p.account, c->ledgerCoin(), p.side == SandboxFuturesEngine::Side::Long ? wallet - fee : wallet + fee);
    }
}

void pushPrices(SandboxServer& srv)
{
    // Runs on every step, since settleFunding finds a funding time only by comparing period
    // numbers between calls.
    settleFunding(srv);
    for (const auto& c : sandboxFuturesEngine().contracts()) {
        const QString s = c.symbol;
        srv.push(SandboxSocketKind::FuturesPublic, QStringLiteral("mark_price@") + s, price(srv, c, true));
        srv.push(SandboxSocketKind::FuturesPublic, QStringLiteral("index_price@") + s, price(srv, c, false));
        // The topic uses shorter keys than the REST reply and sends the rate as text with six
        // decimals, such as "0.000200". The next collection time is left out.
        const json f = fundRate(srv, c);
        srv.push(SandboxSocketKind::FuturesPublic, QStringLiteral("fund_rate@") + s,
                 json{{"s", f["symbol"]}, {"r", std::to_string(f["fundingRate"].get<double>())}, {"t", srv.nowMs()}});
    }
}
} // namespace

// Takes effect at the next read. A shorter period raises the period number, so the next step
// settles once if an earlier step had noted one: at a clock of 100,000,000 ms, going from eight
// hours to 1000 ms moves it from 3 to 100000.
void setSandboxFundingPeriodMs(qint64 ms)
{
    fundingPeriod() = ms;
}

void registerSandboxFuturesRest(SandboxServer& server)
{
    for (const SandboxFuturesApi& b : sandboxFuturesApis()) {
        // Starts the family afresh for the account in scope: no favourites, and open.
        book(b.api) = FuturesBook{};
        installMarketRoutes(server, b);
    }
    // Outside the loop because its path is fixed to one family.
    installGiftBills(server);
    registerSandboxFuturesHistory(server);
    static QMetaObject::Connection ticks;
    // Drops the connection of an earlier registration, so that one step does not push prices
    // twice. On the first call the handle is empty and this does nothing.
    QObject::disconnect(ticks);
    // With the server as context object, the connection ends when the server is destroyed, so the
    // captured reference is not used after that.
    ticks = QObject::connect(&server, &SandboxServer::ticked, &server, [&server] { pushPrices(server); });
}

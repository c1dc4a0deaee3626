/*
 * Keeps a per-user ledger of accounts, flags and spot bills, and answers the balance, bill,
 * transfer, deposit and withdrawal requests from it. A book is made on first use by book(), which
 * also seeds the demo user, and the handlers reach their data through it. Spot, futures, AI, card
 * and earn figures are fetched from those services at request time and valued through priceUsdt(),
 * so the ledger holds no copy that has to be kept in step. Spot data is looked up by the request's
 * session, the ledger by user id, and some handlers need both. Registration resets the ledger
 * first, then installs routes, wrapping handlers already present on some paths.
 */
#include "sandbox/src/asset/sandbox_asset.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/finance/sandbox_finance.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/sandbox_text.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"
#include "sandbox/src/visa/sandbox_visa.h"

#include <QJsonArray>
#include <functional>

namespace {

// Keys are lower case and the lookup is exact, so callers pass a lower-cased coin; "BTC" would
// miss here, although sandboxCoinId() accepts it.
const QHash<QString, qint64>& coinIds()
{
    static const QHash<QString, qint64> ids{{"btc", 1}, {"eth", 2}, {"usdt", 3}, {"bnb", 4},  {"sol", 5},  {"xrp", 6},
                                            {"doge", 7}, {"trx", 8}, {"ada", 9},  {"ltc", 10}, {"usdc", 11}, {"ton", 12}};
    return ids;
}

using sandbox_text::text;

/// A cursor page of bills, {hasPrev, hasNext, items}: after the bill the request's "fromId" names (from
/// the top without one, nothing once it is gone), at most "limit" (1 to 100) rows.
QJsonObject billCursorPage(const SandboxRequest& r, const QList<SandboxAsset::Bill>& bills,
                           const std::function<QJsonObject(const SandboxAsset::Bill&)>& row)
{
    // The id is compared as text with each bill's decimal id, so a malformed value simply matches
    // nothing.
    const QString fromId = r.query.queryItemValue(QStringLiteral("fromId"));
    // A missing or non-numeric limit reads as 0 and is raised to 1, so a request without one gets
    // a single row.
    const int limit = std::clamp(r.query.queryItemValue(QStringLiteral("limit")).toInt(), 1, 100);
    int start = 0;
    if (!fromId.isEmpty()) {
        // Starting at the end means an id that is not in the list yields an empty page instead of
        // the first page again.
        start = static_cast<int>(bills.size());
        for (int i = 0; i < bills.size(); ++i)
            if (QString::number(bills.at(i).id) == fromId) {
                // The named bill was the last row of the previous page, so the new page begins one
                // past it.
                start = i + 1;
                break;
            }
    }
    QJsonArray items;
    for (int i = start; i < bills.size() && items.size() < limit; ++i)
        items.append(row(bills.at(i)));
    // With 150 bills and a limit of 100, the first page has 0 + 100 < 150, so hasNext is true; the
    // next starts at 100, holds 50 rows, and 150 < 150 ends the list. hasPrev merely tells whether
    // a cursor was sent.
    return {{"hasPrev", !fromId.isEmpty()}, {"hasNext", start + items.size() < bills.size()}, {"items", items}};
}

} // namespace

qint64 sandboxCoinId(const QString& coin)
{
    return coinIds().value(coin.toLower(), 0);
}

// Being a QObject child of the server, the ledger is deleted along with it.
SandboxAsset::SandboxAsset(SandboxServer& server) : QObject(&server), _server(server)
{
    setObjectName(kPartName);
}

// Books are dropped, not emptied: the next book() call builds a new one, seeding the demo user
// again. The id counter goes back too, so bill ids from before a reset can be given out again and
// must not be kept across it.
void SandboxAsset::reset()
{
    _books.clear();
    _nextBillId = 9100000001;
}

// Finds the user's book or creates it, so even a plain read may insert. The reference points into
// a QHash, which does not promise stable references when another key is inserted; don't hold it
// across a call that may create another user's book.
SandboxAsset::Book& SandboxAsset::book(qint64 userId)
{
    auto it = _books.find(userId);
    if (it != _books.end())
        return *it;
    Book b;
    // The three keys are present from the start, at zero, because totals() walks this map: a new
    // user still gets an entry for each account.
    b.accountUsdt = {{"FINANCE", Decimal()}, {"ravu_CARD", Decimal()}, {"VISA", Decimal()}};
    if (sandboxIsDemoUser(_server, userId)) {
        b.accountUsdt = {{"FINANCE", Decimal::fromString("820.5")},
                         {"ravu_CARD", Decimal::fromString("150")},
                         {"VISA", Decimal::fromString("325.4")}};
        b.futuresBonus = Decimal::fromString("5");
        // Together with the 5 above this makes a historical grant of 20 in the grant display: 5
        // available, 15 used.
        b.futuresBonusUsed = Decimal::fromString("15");
        b.futuresOpen = true;
        b.pledgeSigned = true;
        // Set by hand because the seeded deposits below bypass addBill(), which would otherwise
        // set it.
        b.firstDeposit = true;
        // The clock is read once, so the seeded bills keep exact distances from each other.
        const qint64 now = _server.nowMs();
        // Writes straight into the local book. Going through addBill() would call book() for a
        // user not yet stored and recurse without end. The last argument is an age in
        // milliseconds: a larger one is further in the past.
        const auto bill = [&](const char* coin, const char* type, const char* side, const char* amount, const char* from,
                              const char* to, const char* remark, qint64 ago) {
            Bill x;
            x.id = _nextBillId++;
            x.currency = QString::fromLatin1(coin);
            x.type = QString::fromLatin1(type);
            x.side = QString::fromLatin1(side);
            x.amount = Decimal::fromString(amount);
            x.from = QString::fromLatin1(from);
            x.to = QString::fromLatin1(to);
            x.remark = QString::fromLatin1(remark);
            x.timestamp = now - ago;
            b.bills.prepend(x);
        };
        // Oldest first, so the newest ends on top. Every record list holds more than one page of them.
        const qint64 hour = 3'600'000LL;
        // Day i lies 30 - i days back: i = 0 gives a deposit 30 days and 3 hours old, i = 23 one
        // of 7 days and 3 hours. All bills of the loop are therefore older than the single ones
        // after it, the oldest of which is 5 days old.
        for (int i = 0; i < 24; ++i) {
            bill("usdt", "DEPOSIT", "ADD", "100", "", "", "", 86'400'000LL * (30 - i) + 3 * hour);
            bill("usdt", "WITHDRAW", "SUB", "25", "", "", "Withdrawal to an outside address", 86'400'000LL * (30 - i) + 6 * hour);
            // Odd days move 40 from futures to spot, even days from spot to futures. Type, side,
            // from and to all switch on the same test and must stay in agreement.
            bill("usdt", i % 2 ? "TRANSFER_IN" : "TRANSFER_OUT", i % 2 ? "ADD" : "SUB", "40", i % 2 ? "FUTURES_U" : "SPOT",
                 i % 2 ? "SPOT" : "FUTURES_U", "", 86'400'000LL * (30 - i) + 9 * hour);
            // Days divisible by 3 get a 2 USDT system credit, the other days a 0.35 fee: 8 credits
            // and 16 fees over the 24 days.
            bill("usdt", i % 3 ? "FEE" : "SYSTEM_ADD", i % 3 ? "SUB" : "ADD", i % 3 ? "0.35" : "2", "", "", "",
                 86'400'000LL * (30 - i) + 12 * hour);
            // Event contracts: a stake, and every other day its winnings.
            bill("usdt", "EVENT_CONTRACT_OPEN", "SUB", "10", "", "", "BTC up in 10 minutes", 86'400'000LL * (30 - i) + 15 * hour);
            // The win's age is 600,000 ms less than the stake's, which places it ten minutes after
            // the stake, in line with the remark.
            if (i % 2 == 0)
                bill("usdt", "EVENT_CONTRACT_SETTLE_WIN_USER", "ADD", "18.5", "", "", "BTC up in 10 minutes",
                     86'400'000LL * (30 - i) + 15 * hour - 600'000);
        }
        bill("usdt", "TRANSFER_OUT", "SUB", "500", "SPOT", "FUTURES_U", "", 86'400'000LL * 5);
        bill("usdt", "TRANSFER_IN", "ADD", "250", "INVEST", "SPOT", "", 86'400'000LL * 4);
        bill("usdt", "FEE", "SUB", "1.25", "", "", "", 86'400'000LL * 3);
        bill("usdt", "SYSTEM_ADD", "ADD", "20", "", "", "", 86'400'000LL * 2);
        bill("btc", "DEPOSIT", "ADD", "0.5", "", "", "", 86'400'000LL * 2);
        bill("usdt", "WITHDRAW", "SUB", "1000", "", "", "Withdrawal to an outside address", 86'400'000LL);
    }
    // The book is stored once it is complete, and the reference returned is to the stored copy,
    // not to the local b.
    return *_books.insert(userId, b);
}

// Replaces the value instead of adding to it. A key outside the usual three becomes a further
// account in totals(), while "VISA" is passed over there and "FINANCE" may give way to the earn
// service's figure.
void SandboxAsset::setAccount(qint64 userId, const QString& key, const Decimal& usdt)
{
    book(userId).accountUsdt[key] = usdt;
}

// Records a bill and moves no balance; the caller changes the holdings itself. The currency should
// be lower case, since billsOf() compares it with a lower-cased query value.
void SandboxAsset::addBill(qint64 userId, Bill bill)
{
    Book& b = book(userId);
    // Any id the caller set is overwritten. The bill is a copy, so the caller reads the new id
    // back from the front of the list.
    bill.id = _nextBillId++;
    // Zero means "not given" and becomes the current time; a time the caller did set is kept.
    if (bill.timestamp == 0)
        bill.timestamp = _server.nowMs();
    b.bills.prepend(bill);
    // The flag is raised here and nothing in the ledger lowers it short of a reset.
    if (bill.type == QLatin1String("DEPOSIT"))
        b.firstDeposit = true;
}

// Takes the coin in any case. Zero stands for an unknown price, so such a coin adds nothing to a
// sum, but whoever divides by the result has to test for zero first.
Decimal SandboxAsset::priceUsdt(const QString& coin) const
{
    const QString c = coin.toLower();
    if (c == QLatin1String("usdt") || c == QLatin1String("usdc"))
        return Decimal(1);
    const MarketSimulator::Instrument* inst = _server.simulator().find(c + QStringLiteral("_usdt"));
    if (!inst)
        return Decimal();
    // The price reaches Decimal as formatted text, not through a double, so no binary rounding
    // enters the valuations.
    return Decimal::fromString(MarketSimulator::formatScaled(inst->price, inst->priceScale));
}

// Values whole holdings, frozen part included, so putting a withdrawal under review leaves the
// spot total as it was. The holdings are the session's, found from the request.
Decimal SandboxAsset::spotUsdt(const SandboxRequest& r) const
{
    Decimal total;
    for (const auto& [coin, h] : SandboxSpotTrading::of(_server).account(SandboxSpotTrading::userOf(r)).coins)
        total += h.total * priceUsdt(coin);
    return total;
}

// Collects the wallet and margin figures for one user from the futures engine. Unrealised profit
// is summed here position by position; available and the margins are taken from the engine's own
// balance JSON.
SandboxAsset::Futures SandboxAsset::futures(qint64 userId)
{
    Futures f;
    // The user's own futures account, the one the futures trade screen reads.
    const SandboxFuturesAccountScope scope(sandboxFuturesAccountOf(_server, userId));
    using Engine = SandboxFuturesEngine;
    const Engine& e = sandboxFuturesEngine();
    const QString usdt = QStringLiteral("usdt");
    const auto j = e.balanceJson(Engine::Account::Ordinary, usdt);
    // Amounts travel as strings in the JSON; an absent field reads as "0".
    const auto field = [&](const char* key) { return Decimal::fromString(QString::fromStdString(j.value(key, std::string("0")))); };
    f.wallet = e.wallet(Engine::Account::Ordinary, usdt);
    for (const Engine::Position& p : e.positions()) {
        const Engine::Contract* c = e.contract(p.symbol);
        // Counts positions of the ordinary account that settle in USDT. The contract pointer is
        // tested before use, so a position whose contract is not found is left out.
        if (p.account == Engine::Account::Ordinary && c && c->ledgerCoin() == usdt)
            f.unrealised += e.unrealisedPnl(p);
    }
    f.available = field("availableBalance");
    f.crossed = field("crossedMargin");
    f.isolated = field("isolatedMargin");
    f.frozen = field("openOrderMarginFrozen");
    return f;
}

// Adds delta to the wallet as it stands, whatever its sign or size; limits are for the caller to
// check.
void SandboxAsset::moveFutures(qint64 userId, const Decimal& delta)
{
    const SandboxFuturesAccountScope scope(sandboxFuturesAccountOf(_server, userId));
    using Engine = SandboxFuturesEngine;
    Engine& e = sandboxFuturesEngine();
    const QString usdt = QStringLiteral("usdt");
    e.setWallet(Engine::Account::Ordinary, usdt, e.wallet(Engine::Account::Ordinary, usdt) + delta);
    // Sent after the wallet is set, so the message carries the new balance, and still inside the
    // scope, so it is this user's.
    sandboxFuturesPushUser(_server, QStringLiteral("balance"), e.balanceJson(Engine::Account::Ordinary, usdt), false);
}

// Builds one entry per account and a grand total. Each account must enter both the assets object
// and the sum exactly once, or the screen's parts stop adding up to its total.
QJsonObject SandboxAsset::totals(const SandboxRequest& r, qint64 userId)
{
    Book& b = book(userId);
    const Decimal btcPrice = priceUsdt(QStringLiteral("btc"));
    const auto entry = [&](const Decimal& usdt) {
        // Rounded down, so the BTC figure does not overstate the value: at a BTC price of 50,000,
        // 820.5 USDT gives 0.01641. With no BTC price the result is 0 instead of a division by
        // zero.
        const Decimal btc = btcPrice.isZero() ? Decimal() : usdt.divide(btcPrice, 8, Decimal::Rounding::Down);
        return QJsonObject{{"totalUsdtAmount", text(usdt, 8)}, {"totalBtcAmount", text(btc, 8)}, {"netBtcAmount", text(btc, 8)}};
    };
    const Decimal spot = spotUsdt(r);
    // The this-> is needed: the local variable named futures already hides the method inside its
    // own initializer.
    const Decimal futures = this->futures(userId).equity();
    Decimal sum = spot + futures;
    // The AI and card accounts are their own services' books, so every screen reads one figure.
    const SandboxAiLedger::Book* ai = SandboxAiLedger::of(_server).bookOf(r);
    // No AI book, or one not opened yet, counts as zero but still gets its INVEST entry.
    const Decimal invest = ai && ai->opened ? SandboxAiLedger::of(_server).accountUsdt(*ai) : Decimal();
    const Decimal card = SandboxVisa::of(_server).accountTotal(userId);
    QJsonObject assets{{"SPOT", entry(spot)}, {"FUTURES_U", entry(futures)}, {"INVEST", entry(invest)}, {"VISA", entry(card)}};
    sum += invest + card;
    for (const auto& [key, held] : b.accountUsdt) {
        // The card service's figure is already in under this key. Without the skip the ledger's
        // value would overwrite the entry and be added on top, 325.4 too much for a freshly seeded
        // demo user.
        if (key == QLatin1String("VISA"))
            continue;
        // The earn account is its own book too, stakes included: staking keeps the total.
        Decimal usdt = held;
        SandboxFinance& earn = SandboxFinance::of(_server);
        // For the demo user, and anyone with an earn book, the ledger's FINANCE value is only a
        // placeholder that is replaced here. Other users keep the amount setAccount() gave them.
        if (key == QLatin1String("FINANCE") && (earn.hasBook(userId) || sandboxIsDemoUser(_server, userId)))
            usdt = earn.accountUsdt(userId);
        assets.insert(key, entry(usdt));
        sum += usdt;
    }
    // The sum is made of unformatted amounts and formatted once. The total then takes the shape of
    // an account entry, with netBtcAmount renamed to totalBtcNetAmount.
    QJsonObject out = entry(sum);
    out.insert("totalBtcNetAmount", out.value("totalBtcAmount"));
    out.remove("netBtcAmount");
    out.insert("assets", assets);
    return out;
}

void SandboxAsset::installRoutes()
{
    SandboxServer& srv = _server;
    // Gives an empty result when the request has no signed-in user, so handlers test it before
    // dereferencing. Handlers capture this lambda by value because it is gone once installRoutes()
    // returns.
    const auto user = [this](const SandboxRequest& r) { return sandboxSessionUserId(_server, r); };

    srv.addRoute("GET", QStringLiteral("/v1/spot/balance/balance/total"), sandboxSignedIn(_server, [this](const SandboxRequest& r, qint64 id) {
        return SandboxReply::ok(totals(r, id));
    }));

    // Converted amounts cover the whole holding, not just the free part: with a total of 2 and 0.5
    // frozen, availableAmount is 1.5 while convertUsdtAmount values all 2.
    const auto spotEntry = [this](const QString& coin, const SandboxSpotTrading::Holding& h) {
        const Decimal usdt = h.total * priceUsdt(coin);
        const Decimal btcPrice = priceUsdt(QStringLiteral("btc"));
        // A coin outside the catalogue gets a null currencyId here, not 0.
        return QJsonObject{{"currency", coin},
                           {"currencyId", coinIds().value(coin, 0) ? QJsonValue(coinIds().value(coin)) : QJsonValue()},
                           {"frozenAmount", text(h.frozen, 8)},
                           {"availableAmount", text(h.total - h.frozen, 8)},
                           {"totalAmount", text(h.total, 8)},
                           {"convertUsdtAmount", text(usdt, 8)},
                           {"convertBtcAmount", btcPrice.isZero() ? QStringLiteral("0") : text(usdt.divide(btcPrice, 8, Decimal::Rounding::Down), 8)}};
    };

    srv.addRoute("GET", QStringLiteral("/v1/spot/balance/balancesV2"), [this, user, spotEntry](const SandboxRequest& r) {
        if (!user(r))
            return SandboxReply::logInAgain();
        QJsonArray assets;
        Decimal total;
        for (const auto& [coin, h] : SandboxSpotTrading::of(_server).account(SandboxSpotTrading::userOf(r)).coins) {
            assets.append(spotEntry(coin, h));
            // The same sum as spotUsdt(), built alongside the rows so one pass serves both; the
            // two formulas must stay alike for the total to match the overview's SPOT entry.
            total += h.total * priceUsdt(coin);
        }
        const Decimal btcPrice = priceUsdt(QStringLiteral("btc"));
        return SandboxReply::ok(QJsonObject{
            {"totalUsdtAmount", text(total, 8)},
            {"totalBtcAmount", btcPrice.isZero() ? QStringLiteral("0") : text(total.divide(btcPrice, 8, Decimal::Rounding::Down), 8)},
            {"assets", assets}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/spot/balance/balance"), [this, user, spotEntry](const SandboxRequest& r) {
        if (!user(r))
            return SandboxReply::logInAgain();
        const QString coin = r.query.queryItemValue(QStringLiteral("currency")).toLower();
        const auto& coins = SandboxSpotTrading::of(_server).account(SandboxSpotTrading::userOf(r)).coins;
        // Looked up with find() because operator[] would add the asked-for coin to the user's
        // holdings. A coin not held answers with zeros.
        const auto it = coins.find(coin);
        return SandboxReply::ok(spotEntry(coin, it == coins.end() ? SandboxSpotTrading::Holding{} : it->second));
    });

    srv.addRoute("GET", QStringLiteral("/v1/future-u/user/compat/balance/list"), sandboxSignedIn(_server, [this](const SandboxRequest&, qint64 id) {
        const Book& b = book(id);
        // An unopened account is an empty list, which differs from an open account holding
        // nothing: that one gets a row of zeros.
        if (!b.futuresOpen)
            return SandboxReply::ok(QJsonArray());
        // The figures the futures trade screen reads, so both tabs show one account.
        const Futures f = futures(id);
        // Equity, not the bare wallet: a wallet of 1,000 with an unrealised loss of 50 shows 950
        // as totalAmount and in both conversions.
        const Decimal margin = f.equity();
        const Decimal btcPrice = priceUsdt(QStringLiteral("btc"));
        return SandboxReply::ok(QJsonArray{QJsonObject{
            {"coin", "USDT"},
            {"walletBalance", text(f.wallet, 8)},
            {"convertUsdtAmount", text(margin, 8)},
            {"convertBtcAmount", btcPrice.isZero() ? QStringLiteral("0") : text(margin.divide(btcPrice, 8, Decimal::Rounding::Down), 8)},
            {"openOrderMarginFrozen", text(f.frozen, 8)},
            {"isolatedMargin", text(f.isolated, 8)},
            {"crossedMargin", text(f.crossed, 8)},
            {"availableBalance", text(f.available, 8)},
            {"bonus", text(b.futuresBonus, 8)},
            {"coupon", "0"},
            {"eventAmount", "0"},
            {"amount", text(f.available, 8)},
            {"totalAmount", text(margin, 8)},
            {"notProfit", text(f.unrealised, 8)},
            {"profit", "0"},
            {"underlyingType", 1}}});
    }));

    srv.addRoute("GET", QStringLiteral("/v1/future-u/user/compat/account/open"), sandboxSignedIn(_server, [this](const SandboxRequest&, qint64 id) {
        return SandboxReply::ok(QJsonValue(book(id).futuresOpen));
    }));
    // Opening here opens the trade screen's futures account too (the futures sandbox's own route).
    const SandboxHandler futuresOpen = srv.route("POST", QStringLiteral("/v1/future-u/user/account/open"));
    srv.addRoute("POST", QStringLiteral("/v1/future-u/user/account/open"), sandboxSignedIn(_server, [this, futuresOpen](const SandboxRequest& r, qint64 id) {
        // The ledger's flag is set first, then the earlier handler runs if there was one. Its
        // reply is not passed on; this route answers true itself, and calling it twice changes
        // nothing in the ledger.
        book(id).futuresOpen = true;
        if (futuresOpen)
            futuresOpen(r);
        return SandboxReply::ok(QJsonValue(true));
    }));
    srv.addRoute("GET", QStringLiteral("/v1/future-u/user/grant/display"), sandboxSignedIn(_server, [this](const SandboxRequest&, qint64 id) {
        const Book& b = book(id);
        // Turned into doubles because this reply carries JSON numbers where the balance routes
        // send text.
        const double available = b.futuresBonus.toString().toDouble();
        const double used = b.futuresBonusUsed.toString().toDouble();
        // Separates a spent bonus from one that was never given: 0 available and 15 used reads
        // USED_UP, 0 and 0 reads UNAVAILABLE, and any available amount reads AVAILABLE.
        const bool granted = available > 0 || used > 0;
        QJsonObject summary{{"accountId", id},
                            {"currentAvailableGrant", available},
                            {"historicalTotalGrant", available + used},
                            {"grantAmountTotal", available + used},
                            {"usedAmount", used},
                            {"coverableLoss", available},
                            {"ownFundAmount", futures(id).wallet.toString().toDouble()},
                            {"status", available > 0 ? "AVAILABLE" : granted ? "USED_UP" : "UNAVAILABLE"},
                            {"checkPassed", granted},
                            {"currency", "USDT"}};
        // The field is left out, not sent as 0, when no bonus remains.
        if (available > 0)
            summary.insert("remainingDays", 12);
        return SandboxReply::ok(summary);
    }));

    srv.addRoute("GET", QStringLiteral("/v1/invest-pledge/account/overview"), sandboxSignedIn(_server, [this](const SandboxRequest&, qint64 id) {
        // Without a signed pledge notice the answer is an empty object, not an error.
        if (!book(id).pledgeSigned)
            return SandboxReply::ok(QJsonObject());
        // Fixed sample figures except usedPledgeAsset, which follows the AI ledger's outstanding
        // pledges; the utilization rate beside it does not move with it.
        return SandboxReply::ok(QJsonObject{{"vevozPledgeAsset", "1260.75"}, {"availablePledgeAsset", "640.2"},
                                            {"riskBufferAsset", "120"},      {"usedPledgeAsset", text(SandboxAiLedger::of(_server).pledgeOutstanding(id), 2)},
                                            {"utilizationRate", "0.4567"},   {"maxUtilizationRate", "0.8"},
                                            {"liquidationFactor", "0.9"},    {"healthIndex", 1.25},
                                            {"vevozPnl", "12.3456"}});
    }));
    srv.addRoute("GET", QStringLiteral("/v1/invest-pledge/registration/status"), sandboxSignedIn(_server, [this](const SandboxRequest&, qint64 id) {
        return SandboxReply::ok(QJsonValue(book(id).pledgeSigned));
    }));

    srv.addRoute("GET", QStringLiteral("/v1/spot/balance/transition-currencies"), [user](const SandboxRequest& r) {
        if (!user(r))
            return SandboxReply::logInAgain();
        // The same list for all signed-in users; its currency id 6 has to agree with "xrp" in
        // coinIds().
        return SandboxReply::ok(QJsonArray{QJsonObject{{"currencyId", 6}, {"id", 6}, {"currency", "XRP"},
                                                       {"displayName", "XRP"}, {"withdrawStatus", 1},
                                                       {"plates", "layer1, payments"},
                                                       {"transitionStartTime", "2026-11-01 00:00:00"}}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/spot/balance/fund/first/deposit/exist"), sandboxSignedIn(_server, [this](const SandboxRequest&, qint64 id) {
        return SandboxReply::ok(QJsonValue(book(id).firstDeposit));
    }));

    // Other templates stay with the home page's banners, when they are served.
    const SandboxHandler otherBanners = srv.route("GET", QStringLiteral("/v1/app/public/banner/listNew"));
    srv.addRoute("GET", QStringLiteral("/v1/app/public/banner/listNew"), [this, otherBanners](const SandboxRequest& r) {
        const QString code = r.query.queryItemValue(QStringLiteral("templateCode"));
        // Requests for any other template go to the handler that held this path before, or get an
        // empty list if there was none. No sign-in is asked for on this path.
        if (code != QLatin1String("ASSET_OVERVIEW_GUIDE"))
            return otherBanners ? otherBanners(r) : SandboxReply::ok(QJsonArray());
        // The pictures are the sandbox's own square banner pictures (a day and a night one each).
        const QString pictures = _server.baseUrl().toString() + QStringLiteral("/sandbox/home/banner/");
        const auto item = [&pictures](int id, const char* title, const char* desc, const char* url) {
            // Picture numbers start after 410, so item 1 shows 411.png by day and 411.png?night=1
            // in dark mode.
            const QString pic = pictures + QStringLiteral("%1.png").arg(410 + id);
            return QJsonObject{{"id", id}, {"templateCode", "ASSET_OVERVIEW_GUIDE"}, {"title", title}, {"desc", desc},
                               {"pic", pic}, {"blackPic", pic + QStringLiteral("?night=1")}, {"url", url}};
        };
        return SandboxReply::ok(QJsonArray{item(1, "Deposit crypto", "Send coins from another wallet", "/deposit"),
                                           item(2, "Buy crypto", "Pay with a card through our partner", "/ravu/otc/select/crypto/page"),
                                           item(3, "Learn the basics", "A short guide to your first trade", "")});
    });

    srv.addRoute("GET", QStringLiteral("/v1/spot/balance/balance/bills"), sandboxSignedIn(_server, [this](const SandboxRequest& r, qint64 id) {
        // Skipping empty parts matters: a missing parameter then gives an empty list, which
        // billsOf() takes as all kinds, instead of a list holding one empty name that matches
        // nothing.
        const QStringList types = r.query.queryItemValue(QStringLiteral("types")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Filtering comes before paging, so a cursor works only while its bill passes the filter;
        // changing the types or times between pages may lose it and return an empty page. Ids are
        // sent as strings, in the form fromId is compared with.
        return SandboxReply::ok(billCursorPage(r, billsOf(r, id, types), [](const Bill& b) {
            return QJsonObject{{"id", QString::number(b.id)}, {"currency", b.currency.toUpper()},
                               {"amount", b.amount.toPlainString(true)}, {"afterAmount", ""},
                               {"from", b.from}, {"to", b.to}, {"side", b.side}, {"type", b.type},
                               {"timestamp", b.timestamp}, {"remark", b.remark}};
        }));
    }));

    installHistoryRoutes();

    // The demo account holds one virtual card (its balance is the ledger's "VISA" account).
    const SandboxHandler plainCheck = srv.route("GET", QStringLiteral("/v1/spot/account/visa/check"));
    srv.addRoute("GET", QStringLiteral("/v1/spot/account/visa/check"), [this, user, plainCheck](const SandboxRequest& r) {
        const auto id = user(r);
        if (!id || !sandboxIsDemoUser(_server, *id))
            return plainCheck ? plainCheck(r) : SandboxReply::ok(QJsonObject());
        return SandboxReply::ok(QJsonObject{
            {"canOpen", true},
            {"physicalApplyStatus", "UNALLOCATED"},
            {"visaCards", QJsonArray{QJsonObject{{"id", 7001}, {"cardId", "VC-7001"}, {"maskCardNumber", "5312 **** **** 4821"},
                                                 {"brandCode", "MASTERCARD"}, {"status", "ACTIVE"}, {"cardType", "VIRTUAL"},
                                                 {"openSystem", "NEW"}}}}});
    });
}

// Returns copies in the order of the book, so callers may page over them while the book changes.
QList<SandboxAsset::Bill> SandboxAsset::billsOf(const SandboxRequest& r, qint64 userId, const QStringList& types)
{
    const QString currency = r.query.queryItemValue(QStringLiteral("currency")).toLower();
    // A time that is missing or not a number leaves its flag false and that bound is not applied.
    // Both bounds are inclusive: a bill stamped exactly at startTime or endTime is kept.
    bool okStart = false, okEnd = false;
    const qint64 startTime = r.query.queryItemValue(QStringLiteral("startTime")).toLongLong(&okStart);
    const qint64 endTime = r.query.queryItemValue(QStringLiteral("endTime")).toLongLong(&okEnd);
    QList<Bill> out;
    for (const Bill& b : book(userId).bills)
        if ((types.isEmpty() || types.contains(b.type)) && (currency.isEmpty() || b.currency == currency)
            && (!okStart || b.timestamp >= startTime) && (!okEnd || b.timestamp <= endTime))
            out.append(b);
    return out;
}

void SandboxAsset::installHistoryRoutes()
{
    SandboxServer& srv = _server;
    const auto user = [this](const SandboxRequest& r) { return sandboxSessionUserId(_server, r); };
    // Numbered pages of the deposit and withdrawal records (page from 1).
    const auto page = [](const SandboxRequest& r, const QList<QJsonObject>& all) {
        const int size = std::clamp(r.query.queryItemValue(QStringLiteral("size")).toInt(), 1, 100);
        const int number = std::max(1, r.query.queryItemValue(QStringLiteral("page")).toInt());
        QJsonArray items;
        for (int i = (number - 1) * size; i < all.size() && items.size() < size; ++i)
            items.append(all.at(i));
        const qint64 total = all.size();
        return QJsonObject{{"items", items}, {"totalCount", total}, {"pageCount", (total + size - 1) / size}};
    };
    // Derived from the bill id alone, so a record shows the same hash each time. Id 9100000001 is
    // 21e66fb01 in hex; six copies make 54 characters, and ten leading "a" bring it to the full
    // 64.
    const auto txid = [](qint64 id) {
        return QString::number(id, 16).repeated(6).left(64).rightJustified(64, QLatin1Char('a'));
    };

    srv.addRoute("GET", QStringLiteral("/v1/spot/wallet/deposit/history"), sandboxSignedIn(_server, [this, page, txid](const SandboxRequest& r, qint64 id) {
        bool hasStatus = false;
        const int status = r.query.queryItemValue(QStringLiteral("status")).toInt(&hasStatus);
        QList<QJsonObject> all;
        // In an unfiltered list on a freshly seeded demo book, the 0.5 BTC deposit of two days ago
        // gets state 1 with 4 of 20 confirmations, and the USDT deposits, all over a week old, get
        // state 3 with 20.
        for (const Bill& b : billsOf(r, id, {QStringLiteral("DEPOSIT")})) {
            // The newest deposit is still confirming.
            const int state = all.isEmpty() && b.timestamp > _server.nowMs() - 3 * 86'400'000LL ? 1 : 3;
            // A status that is missing or not a number filters nothing.
            if (hasStatus && state != status)
                continue;
            all.append(QJsonObject{{"id", QString::number(b.id)}, {"type", 0}, {"sourceType", 0},
                                   {"currency", b.currency.toUpper()}, {"chain", b.currency == "btc" ? "BTC" : "TRC20"},
                                   {"transferToAccount", "SPOT"}, {"address", "TQ7sandboxDepositAddress0000000001"},
                                   {"transactionId", txid(b.id)},
                                   {"completeTradeLink", "https://explorer.example-ravu.com/tx/" + txid(b.id)},
                                   {"status", state}, {"amount", b.amount.toPlainString(true)},
                                   {"confirmations", state == 3 ? 20 : 4}, {"maxConfirmations", 20},
                                   {"createdTimes", b.timestamp}, {"confirmTimes", b.timestamp + 600'000},
                                   {"updatedTimes", b.timestamp + 600'000}});
        }
        // Paged after the status filter, so totalCount counts the matching records.
        return SandboxReply::ok(page(r, all));
    }));

    srv.addRoute("GET", QStringLiteral("/v1/spot/wallet/withdraw/history"), sandboxSignedIn(_server, [this, page, txid](const SandboxRequest& r, qint64 id) {
        // States are matched as text, so "0,6" selects the records in state 0 or 6; an empty list
        // selects all.
        const QStringList wanted =
            r.query.queryItemValue(QStringLiteral("multiStatus")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        bool hasType = false;
        const int type = r.query.queryItemValue(QStringLiteral("type")).toInt(&hasType);
        QList<QJsonObject> all;
        // This call also creates the book if needed, so the later book(id) calls in the handler
        // insert nothing and the reference stays good.
        const std::map<qint64, int>& states = book(id).withdrawState;
        for (const Bill& b : billsOf(r, id, {QStringLiteral("WITHDRAW")})) {
            const auto known = states.find(b.id);
            // Seeded withdrawals have no entry in the map and so read as 3; anything meant to be
            // under review needs its own entry.
            const int state = known == states.end() ? 3 : known->second;
            const auto infoIt = book(id).withdrawInfo.find(b.id);
            const QJsonObject info = infoIt == book(id).withdrawInfo.end() ? QJsonObject() : infoIt->second;
            const int kind = info.value("type").toInt(0);
            if ((!wanted.isEmpty() && !wanted.contains(QString::number(state))) || (hasType && type != kind))
                continue;
            // The default fee, taken out of the amount: a withdrawal of 25 shows a realAmount of
            // 24. A record with its own details can replace both further down.
            const Decimal fee = Decimal(1);
            // A review is never later than now: an internal transfer is through at once, and one still
            // under review has none yet.
            const qint64 now = _server.nowMs();
            // Five minutes after creation, but capped at the present: two minutes after filing, a
            // record no longer in state 0 shows the current time. Kind 1 has no delay.
            const QJsonValue reviewed = state == 0 ? QJsonValue() : QJsonValue(std::min(b.timestamp + (kind == 1 ? 0 : 300'000), now));
            // Up to 15 minutes after creation under the same cap. The inner max keeps the update
            // time from falling before the creation time, should the bill be stamped ahead of the
            // clock.
            const qint64 updated = std::min(b.timestamp + (kind == 1 ? 0 : 900'000), std::max(now, b.timestamp));
            QJsonObject row{{"id", QString::number(b.id)}, {"type", 0}, {"currency", b.currency.toUpper()},
                            {"chain", "TRC20"}, {"status", state}, {"amount", b.amount.toPlainString(true)},
                            {"realAmount", (b.amount - fee).toPlainString(true)}, {"fee", fee.toPlainString(true)},
                            {"address", "TXsandboxWithdrawAddress00000000002"}, {"transactionId", txid(b.id)},
                            {"completeTradeLink", "https://explorer.example-ravu.com/tx/" + txid(b.id)},
                            {"createdTimes", b.timestamp}, {"auditTimes", reviewed}, {"updatedTimes", updated},
                            {"isAllowUrge", 0}, {"isUrge", 0}};
            // Merged last, so a withdrawal's own details win over the defaults above for any key
            // they share.
            for (auto it = info.begin(); it != info.end(); ++it)
                row.insert(it.key(), it.value());
            all.append(row);
        }
        return SandboxReply::ok(page(r, all));
    }));

    // A withdrawal under review (what the withdrawal form's submission makes): its amount is frozen.
    srv.addRoute("POST", QStringLiteral("/sandbox/withdraw/create"), [this, user](const SandboxRequest& r) {
        const auto id = user(r);
        const QString session = SandboxSpotTrading::userOf(r);
        // Both are needed: the user id finds the ledger's book, the session finds the spot
        // holdings.
        if (!id || session.isEmpty())
            return SandboxReply::logInAgain();
        const QJsonObject o = r.json().toObject();
        const QString coin = o.value("currency").toString(QStringLiteral("usdt")).toLower();
        // The fallback applies to anything that is not a JSON string, so the amount has to be sent
        // as text; without one, 10 is used.
        const auto amount = Decimal::parse(o.value("amount").toString(QStringLiteral("10")));
        SandboxSpotTrading::Holding& h = SandboxSpotTrading::of(_server).account(session).coins[coin];
        // Unreadable, zero and negative amounts are refused together with those above the free
        // balance: a total of 100 with 70 frozen leaves 30, so 40 fails. The parse result is
        // tested first because the other checks dereference it.
        if (!amount || !(*amount > Decimal()) || h.total - h.frozen < *amount)
            return SandboxReply::fail(400, QStringLiteral("insufficient balance"));
        // The total stays untouched; the amount merely stops being available until the withdrawal
        // is cancelled.
        h.frozen += *amount;
        Bill bill;
        bill.currency = coin;
        bill.type = QStringLiteral("WITHDRAW");
        bill.side = QStringLiteral("SUB");
        bill.amount = *amount;
        addBill(*id, bill);
        // addBill() puts the new bill in front, so the first one is it; nothing may be added in
        // between.
        const qint64 billId = book(*id).bills.first().id;
        // Without this entry the history would show the withdrawal as 3 and the cancel route would
        // refuse it.
        book(*id).withdrawState[billId] = 0;
        return SandboxReply::ok(QJsonObject{{"id", QString::number(billId)}});
    });

    // Only a withdrawal under review can be cancelled; its amount is unfrozen.
    srv.addRoute("DELETE", QStringLiteral("/v1/spot/wallet/withdraw/cancel/*"), [this, user](const SandboxRequest& r) {
        const auto id = user(r);
        const QString session = SandboxSpotTrading::userOf(r);
        if (!id || session.isEmpty())
            return SandboxReply::logInAgain();
        bool ok = false;
        const qint64 billId = r.pathArgs.value(0).toLongLong(&ok);
        Book& b = book(*id);
        const auto state = b.withdrawState.find(billId);
        // Refuses an unreadable id, a bill of another user (the search is in the caller's own
        // book) and one without a state entry, such as the seeded ones. States -1, 0 and 6 can
        // still be cancelled.
        if (!ok || state == b.withdrawState.end() || !(state->second == -1 || state->second == 0 || state->second == 6))
            return SandboxReply::fail(400, QStringLiteral("the withdrawal can no longer be cancelled"));
        for (const Bill& bill : b.bills)
            if (bill.id == billId) {
                SandboxSpotTrading::Holding& h = SandboxSpotTrading::of(_server).account(session).coins[bill.currency];
                // Floored at zero, so the frozen amount cannot turn negative if something else has
                // already lowered it.
                h.frozen = std::max(Decimal(), h.frozen - bill.amount);
            }
        // State 5 is not among the cancellable ones, so a second request is refused and the amount
        // is released once. The bill itself stays in the history.
        state->second = 5;
        return SandboxReply::ok(QJsonObject{{"id", QString::number(billId)}, {"status", 5}});
    });

    srv.addRoute("GET", QStringLiteral("/v1/spot/balance/fund/transfer-record"), sandboxSignedIn(_server, [this](const SandboxRequest& r, qint64 id) {
        const QList<Bill> all = billsOf(r, id, {QStringLiteral("TRANSFER_IN"), QStringLiteral("TRANSFER_OUT")});
        // A transfer without its own key gets its bill id plus 1000, so 9100000003 reads
        // 9100001003. A coin outside the catalogue has currencyId 0 here, where the spot balance
        // sends null.
        return SandboxReply::ok(billCursorPage(r, all, [id](const Bill& b) {
            return QJsonObject{{"id", QString::number(b.id)}, {"bizId", b.bizId.isEmpty() ? QString::number(b.id + 1000) : b.bizId},
                               {"userId", QString::number(id)}, {"billType", b.type == "TRANSFER_IN" ? 1 : 2},
                               {"bizType", b.from}, {"toBizType", b.to},
                               {"currencyId", coinIds().value(b.currency, 0)}, {"currency", b.currency.toUpper()},
                               {"amount", b.amount.toPlainString(true)}, {"state", 1},
                               {"updatedTime", b.timestamp}, {"createdTime", b.timestamp}};
        }));
    }));
}

// Runs after the parts whose handlers installRoutes() wraps (futures opening, banners, card
// check): those are picked up at this moment, and one registered later on the same path would not
// be.
void registerSandboxAsset(SandboxServer& server)
{
    SandboxAsset& a = SandboxAsset::of(server);
    a.reset();
    a.installRoutes();
}

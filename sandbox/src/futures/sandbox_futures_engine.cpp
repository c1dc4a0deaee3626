/*
 * Keeps a futures ledger in memory and derives margin, profit and liquidation from it. Prices come
 * in through syncFromSimulator or the setters, and unrealisedPnl reads the mark to feed the margin
 * ratio, the removable margin and checkLiquidations; a missing mark counts as zero, so prices must
 * be set before those are asked for. Opening a position deducts nothing from the wallet: margins
 * are subtracted only when a balance is computed, and the wallet moves on close, reduce and
 * liquidation. Amounts are in USDT for USDT-margined contracts and in the base coin for
 * coin-margined ones.
 */
#include "sandbox/src/futures/sandbox_futures_engine.h"

#include "sandbox/src/market_simulator.h"
#include "sandbox/src/sandbox_text.h"

namespace {
Decimal d(const char* text) { return Decimal::fromString(text); }
using sandbox_text::str;

// Each row holds a tier's highest notional, highest leverage and maintenance rate. A 60,000 USDT
// position is past the 50,000 tier and falls into the 250,000 one at 0.005. maintenanceRate picks
// by value, but bracketsJson numbers the tiers in this order.
std::vector<SandboxFuturesEngine::Bracket> bracketsFor(bool usdt)
{
    // Notional tiers in the margin's unit: USDT for USDT-margined, coins for coin-margined.
    if (usdt)
        return {{d("50000"), d("125"), d("0.004")},
                {d("250000"), d("100"), d("0.005")},
                {d("1000000"), d("50"), d("0.01")},
                {d("5000000"), d("20"), d("0.025")},
                {d("20000000"), d("10"), d("0.05")}};
    return {{d("5"), d("125"), d("0.004")}, {d("25"), d("100"), d("0.005")}, {d("100"), d("50"), d("0.01")},
            {d("500"), d("20"), d("0.025")}};
}
} // namespace

SandboxFuturesEngine::SandboxFuturesEngine() { reset(); }

// Passing 0 as the time puts the opening of new_usdt one day after the epoch, so under a
// present-day clock it counts as open. For a listing still to come, install a list built with the
// current time through setContracts.
void SandboxFuturesEngine::reset()
{
    _contracts = defaultContracts(0);
    _positions.clear();
    _wallets.clear();
    _leverage.clear();
    _mark.clear();
    _index.clear();
    _isolatedMode.clear();
    _pinned.clear();
    _orderMargin.clear();
}

std::vector<SandboxFuturesEngine::Contract> SandboxFuturesEngine::defaultContracts(qint64 nowMs)
{
    struct Coin
    {
        const char* base;
        const char* size;    ///< USDT-margined contract size, base coin
        const char* usdSize; ///< coin-margined contract size, USD
        int precision;       ///< USDT-margined price decimals, as the coin's feed and list row give them
        int usdPrecision;    ///< coin-margined price decimals
    };
    const Coin coins[] = {{"btc", "0.001", "100", 2, 1}, {"eth", "0.01", "10", 2, 2}, {"sol", "1", "10", 3, 3}};
    std::vector<Contract> out;
    for (const Coin& c : coins) {
        const QString base = QString::fromLatin1(c.base);
        // Builds one contract of the current coin. The usdt flag chooses the quote, the size and
        // its unit (base coin or USD), the price decimals and the bracket table together, so these
        // cannot disagree within a contract.
        auto add = [&](QString symbol, bool usdt, QString type, QString kind, qint64 opens) {
            Contract k;
            k.symbol = std::move(symbol);
            k.base = base;
            k.quote = usdt ? QStringLiteral("usdt") : QStringLiteral("usd");
            k.usdtMargined = usdt;
            k.contractType = std::move(type);
            k.marketKind = std::move(kind);
            k.contractSize = Decimal::fromString(usdt ? c.size : c.usdSize);
            k.pricePrecision = usdt ? c.precision : c.usdPrecision;
            k.onboardDate = opens;
            k.brackets = bracketsFor(usdt);
            out.push_back(std::move(k));
        };
        // btc_usdt is the first contract added, and the copies of out.front() below rely on that
        // for their brackets and other settings.
        add(base + QStringLiteral("_usdt"), true, QStringLiteral("PERPETUAL"), QStringLiteral("uType"), 0);
        add(base + QStringLiteral("_usdt_q"), true, QStringLiteral("DELIVERY"), QStringLiteral("deUType"), 0);
        add(base + QStringLiteral("_usd"), false, QStringLiteral("PERPETUAL"), QStringLiteral("cType"), 0);
        add(base + QStringLiteral("_usd_q"), false, QStringLiteral("DELIVERY"), QStringLiteral("deCType"), 0);
        add(QStringLiteral("sim_") + base + QStringLiteral("_usdt"), true, QStringLiteral("PERPETUAL"),
            QStringLiteral("simUType"), 0);
        add(QStringLiteral("sim_") + base + QStringLiteral("_usd"), false, QStringLiteral("PERPETUAL"),
            QStringLiteral("simCType"), 0);
    }
    // One prediction contract, and one listing that opens a day from now.
    Contract p;
    p.symbol = QStringLiteral("btc_usdt_predict");
    p.base = QStringLiteral("btc");
    p.quote = QStringLiteral("usdt");
    p.contractType = QStringLiteral("PREDICT");
    p.marketKind = QStringLiteral("forceType");
    p.contractSize = d("0.001");
    p.pricePrecision = 1;
    p.brackets = bracketsFor(true);
    out.push_back(p);
    // A copy and not a reference, since push_back may move the vector's elements. What is not
    // overwritten stays as in btc_usdt, including the contract size of 0.001.
    Contract later = out.front();
    later.symbol = QStringLiteral("new_usdt");
    later.base = QStringLiteral("new");
    // The product is 86,400,000 ms, which fits an int before it is added to the 64-bit time. open
    // refuses the contract until this moment.
    later.onboardDate = nowMs + 24 * 3600 * 1000;
    out.push_back(later);
    // The USDT perpetual the list rows name without a price step: its detail names none either.
    Contract xrp = out.front();
    xrp.symbol = QStringLiteral("xrp_usdt");
    xrp.base = QStringLiteral("xrp");
    xrp.contractSize = d("10");
    xrp.pricePrecision = 4;
    // Makes contractJson leave out minStepPrice, while pricePrecision is still reported and still
    // rounds the synced prices.
    xrp.stepless = true;
    out.push_back(xrp);
    return out;
}

// Replaces the whole list, so pointers obtained from contract() become invalid. Positions stay;
// one whose symbol is no longer listed drops out of the margin sums and is kept by
// checkLiquidations.
void SandboxFuturesEngine::setContracts(std::vector<Contract> contracts) { _contracts = std::move(contracts); }

// Copies the market side only: contracts, prices and pins. Wallets, positions, leverage and order
// margins remain this engine's own, and later changes in the source arrive only with another call.
void SandboxFuturesEngine::takeMarketFrom(const SandboxFuturesEngine& market)
{
    _contracts = market._contracts;
    _mark = market._mark;
    _index = market._index;
    _pinned = market._pinned;
}

// Ignores case, whereas the position, price and leverage lookups compare exactly. Code that stores
// or compares a symbol should therefore take it from the contract found, as open and close do.
// Gives null for an unknown symbol.
const SandboxFuturesEngine::Contract* SandboxFuturesEngine::contract(const QString& symbol) const
{
    for (const Contract& c : _contracts) {
        if (c.symbol.compare(symbol, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

// Sets the balance and does not add to it, so callers that book a result read the wallet first.
// The coin is upper-cased here and in wallet(), which makes "usdt" and "USDT" one entry.
void SandboxFuturesEngine::setWallet(Account a, const QString& coin, const Decimal& amount)
{
    _wallets[{int(a), coin.toUpper()}] = amount;
}

Decimal SandboxFuturesEngine::wallet(Account a, const QString& coin) const
{
    const auto it = _wallets.find({int(a), coin.toUpper()});
    return it == _wallets.end() ? Decimal() : it->second;
}

// Remembers the setting for later openings and applies it to a position already open. That changes
// the initial margin computed for a cross position, but an isolated position's stored margin stays
// as it was.
void SandboxFuturesEngine::setLeverage(Account a, const QString& symbol, Side side, qint64 leverage)
{
    _leverage[{int(a), symbol, int(side)}] = leverage;
    for (Position& p : _positions) {
        if (p.account == a && p.symbol == symbol && p.side == side)
            p.leverage = leverage;
    }
}

// Falls back to the contract's initial leverage when none has been set, and to 1 for an unknown
// symbol, so that these cases do not yield a zero divisor.
qint64 SandboxFuturesEngine::leverage(Account a, const QString& symbol, Side side) const
{
    const auto it = _leverage.find({int(a), symbol, int(side)});
    if (it != _leverage.end())
        return it->second;
    const Contract* c = contract(symbol);
    return c ? c->initLeverage : 1;
}

// Division by zero gives zero instead of failing, so a zero result can also mean that there was no
// divisor. Thirty decimals keep the rounding error of chained divisions far below the eight
// decimals shown in balances.
Decimal SandboxFuturesEngine::div(const Decimal& a, const Decimal& b)
{
    return b.isZero() ? Decimal() : a.divide(b, 30, Decimal::Rounding::HalfEven);
}

// USDT-margined: 100 contracts of 0.001 at 60,000 are worth 6000 USDT. Coin-margined sizes are in
// USD, so the price divides: 10 contracts of 100 USD at 50,000 are worth 0.02 coins.
Decimal SandboxFuturesEngine::notionalAtEntry(const Position& p, const Contract& c) const
{
    return c.usdtMargined ? p.size * c.contractSize * p.entryPrice : div(p.size * c.contractSize, p.entryPrice);
}

// Opens a position or adds to the one with the same contract, side and account. Returns false for
// an unknown or not yet opened contract and for a size or price that is not positive. The
// available balance plays no part in the decision.
bool SandboxFuturesEngine::open(Account a, const QString& symbol, Side side, const Decimal& size, const Decimal& price,
                                bool isolated, std::optional<Decimal> isolatedMargin, qint64 nowMs)
{
    const Contract* c = contract(symbol);
    if (!c || !size.isPositive() || !price.isPositive() || c->onboardDate > nowMs)
        return false;
    const qint64 lev = leverage(a, c->symbol, side);
    Position add{c->symbol, side, a, isolated, lev, size, price, {}};
    // A margin given by the caller wins; otherwise it is the entry value divided by leverage, so
    // 6000 USDT at 20 takes 300. It is worked out for the added size only, before any merging.
    const Decimal margin = isolatedMargin ? *isolatedMargin : div(notionalAtEntry(add, *c), Decimal(lev));
    for (Position& p : _positions) {
        if (p.symbol == c->symbol && p.side == side && p.account == a) {
            // Same contract, side and account: one position, entry price weighted by value.
            const Decimal total = p.size + size;
            // USDT-margined entries average by size: 2 at 100 and 1 at 130 give 330 ÷ 3 = 110.
            // Coin-margined ones need the harmonic mean to preserve the coin value: 1 at 100 and 1
            // at 200 give 2 ÷ 0.015, about 133.33.
            if (c->usdtMargined)
                p.entryPrice = div(p.size * p.entryPrice + size * price, total);
            else
                p.entryPrice = div(total, div(p.size, p.entryPrice) + div(size, price));
            p.size = total;
            // The existing position's mode decides here; the isolated argument matters only for a
            // new position.
            if (p.isolated)
                p.isolatedMargin += margin;
            return true;
        }
    }
    // A cross position stores no margin of its own; its initial margin is recomputed from value
    // and leverage whenever it is needed.
    add.isolatedMargin = isolated ? margin : Decimal();
    _positions.push_back(add);
    return true;
}

// Closes up to the given size and returns the profit booked to the wallet, or nullopt when the
// input is invalid or no position matches. A larger size is cut to what is open.
std::optional<Decimal> SandboxFuturesEngine::close(Account a, const QString& symbol, Side side, const Decimal& size,
                                                   const Decimal& price)
{
    const Contract* c = contract(symbol);
    if (!c || !size.isPositive() || !price.isPositive())
        return std::nullopt;
    for (auto it = _positions.begin(); it != _positions.end(); ++it) {
        Position& p = *it;
        if (p.symbol != c->symbol || p.side != side || p.account != a || !p.size.isPositive())
            continue;
        const Decimal taken = size < p.size ? size : p.size;
        // The closed quantity, in base coin or, for coin-margined contracts, in USD. A long of ten
        // 100 USD contracts entered at 50,000 and closed at 62,500 gains 1000 × (0.00002 −
        // 0.000016) = 0.004 coins.
        const Decimal qty = taken * c->contractSize;
        // Long gains as the price rises; coin-margined profit is counted in the base coin.
        Decimal pnl = c->usdtMargined ? qty * (price - p.entryPrice) : qty * (div(Decimal(1), p.entryPrice) - div(Decimal(1), price));
        if (side == Side::Short)
            pnl = -pnl;
        pnl = pnl.setScale(8, Decimal::Rounding::HalfUp);
        // Releases the closed share of the margin: 50 of 200 contracts with a margin of 40 free
        // 10. This must come before the size is lowered, because the old size is the divisor.
        if (p.isolated)
            p.isolatedMargin -= div(p.isolatedMargin * taken, p.size);
        p.size -= taken;
        // Only the profit is booked. The released margin needs no refund, since it was never taken
        // out of the wallet.
        setWallet(a, c->ledgerCoin(), wallet(a, c->ledgerCoin()) + pnl);
        // Erasing invalidates both p and the iterator, so the function returns straight after with
        // its own copy of the profit.
        if (!p.size.isPositive())
            _positions.erase(it);
        return pnl;
    }
    return std::nullopt;
}

// The pointer refers into the position list and holds only until that list changes, for example by
// open, close, reduce or checkLiquidations. The symbol must have the contract's exact case.
const SandboxFuturesEngine::Position* SandboxFuturesEngine::position(Account a, const QString& symbol, Side side) const
{
    for (const Position& p : _positions) {
        if (p.symbol == symbol && p.side == side && p.account == a)
            return &p;
    }
    return nullptr;
}

// Like close, but returns the size actually closed, with zero meaning that nothing was, and books
// the profit without rounding it to eight decimals. The symbol must match the stored one exactly.
Decimal SandboxFuturesEngine::reduce(Account a, const QString& symbol, Side side, const Decimal& size, const Decimal& price)
{
    const Contract* c = contract(symbol);
    if (!c || !size.isPositive() || !price.isPositive())
        return {};
    for (size_t i = 0; i < _positions.size(); ++i) {
        Position& p = _positions[i];
        if (p.symbol != symbol || p.side != side || p.account != a)
            continue;
        const Decimal closed = size < p.size ? size : p.size;
        const Decimal q = closed * c->contractSize;
        Decimal pnl;
        if (c->usdtMargined)
            pnl = side == Side::Long ? q * (price - p.entryPrice) : q * (p.entryPrice - price);
        else {
            const Decimal coins = div(q, p.entryPrice) - div(q, price);
            pnl = side == Side::Long ? coins : -coins;
        }
        setWallet(a, c->ledgerCoin(), wallet(a, c->ledgerCoin()) + pnl);
        // As in close, the margin share is taken while p.size still holds the size before the
        // reduction.
        if (p.isolated)
            p.isolatedMargin = p.isolatedMargin - div(p.isolatedMargin * closed, p.size);
        p.size = p.size - closed;
        if (!p.size.isPositive())
            _positions.erase(_positions.begin() + long(i));
        return closed;
    }
    return {};
}

// Tells how much isolated margin may be withdrawn; a cross position or an unknown contract gives
// zero.
Decimal SandboxFuturesEngine::removableMargin(const Position& p) const
{
    const Contract* c = contract(p.symbol);
    if (!c || !p.isolated)
        return {};
    // The margin must keep the liquidation price at 0.98 ÷ (1 + fee) of the entry for a long and
    // 1.02 ÷ (1 − fee) for a short, and never fall below the initial margin.
    const Decimal fee = d("0.0125"), one(1);
    const bool isLong = p.side == Side::Long;
    const Decimal k = isLong ? div(d("0.98"), one + fee) : div(d("1.02"), one - fee);
    const Decimal value = notionalAtEntry(p, *c);
    // The least margin is maintenance plus the loss on the way to the price limit. Coin-margined
    // value follows the inverse of the price, hence 1 ÷ k in that branch.
    Decimal least = c->usdtMargined ? maintenanceMargin(p) + value * (isLong ? one - k : k - one)
                                    : maintenanceMargin(p) + value * (isLong ? div(one, k) - one : one - div(one, k));
    // For a USDT long worth 6000 at leverage 20, maintenance is 24 and the distance about 192.59,
    // together 216.59. The initial margin of 300 is larger and becomes the floor, so a margin of
    // 350 leaves 50.
    const Decimal initial = div(value, Decimal(p.leverage));
    if (least < initial)
        least = initial;
    Decimal room = p.isolatedMargin - least;
    // A floating loss reduces the room, but a profit does not widen it: with a loss of 20 the 50
    // above becomes 30.
    const Decimal pnl = unrealisedPnl(p);
    if (pnl.isNegative())
        room += pnl;
    return room.isNegative() ? Decimal() : room;
}

// Reads the figure back from balanceJson, so the margin check uses exactly the reported amount,
// already rounded down to eight decimals.
Decimal SandboxFuturesEngine::availableBalance(Account a, const QString& coin) const
{
    const auto j = balanceJson(a, coin);
    return Decimal::fromString(QString::fromStdString(j.value("availableBalance", std::string("0"))));
}

// A positive amount adds margin and a negative one withdraws it. Zero, a cross position or an
// amount beyond its limit returns false and changes nothing.
bool SandboxFuturesEngine::adjustMargin(Account a, const QString& symbol, Side side, const Decimal& amount)
{
    for (Position& p : _positions) {
        if (p.symbol != symbol || p.side != side || p.account != a)
            continue;
        if (!p.isolated || amount.isZero())
            return false;
        const Contract* c = contract(symbol);
        if (amount.isPositive() && amount > availableBalance(a, c->ledgerCoin()))
            return false;
        if (amount.isNegative() && -amount > removableMargin(p))
            return false;
        // The wallet is left alone. The available balance follows by itself, because balanceJson
        // subtracts the isolated margins.
        p.isolatedMargin += amount;
        return true;
    }
    return false;
}

// For a listed contract whose coin the simulator knows, the next syncFromSimulator overwrites this
// price unless the symbol is pinned.
void SandboxFuturesEngine::setMarkPrice(const QString& symbol, const Decimal& price) { _mark[symbol] = price; }
void SandboxFuturesEngine::setIndexPrice(const QString& symbol, const Decimal& price) { _index[symbol] = price; }

Decimal SandboxFuturesEngine::markPrice(const QString& symbol) const
{
    const auto it = _mark.find(symbol);
    return it == _mark.end() ? Decimal() : it->second;
}

Decimal SandboxFuturesEngine::indexPrice(const QString& symbol) const
{
    const auto it = _index.find(symbol);
    return it == _index.end() ? Decimal() : it->second;
}

// Prices every contract of a coin from the simulator's USDT pair of that coin, including the
// delivery, coin-margined and sim_ ones. A contract without such a pair keeps the prices it had.
void SandboxFuturesEngine::syncFromSimulator(const MarketSimulator& sim)
{
    for (const Contract& c : _contracts) {
        const MarketSimulator::Instrument* inst = sim.find(c.base + QStringLiteral("_usdt"));
        if (!inst || _pinned.count(c.symbol))
            continue;
        const Decimal last = Decimal::fromUnscaled(inst->price, inst->priceScale);
        // The index trails the last price by a hair; the mark sits between them.
        const Decimal index = (last * d("0.9998")).setScale(c.pricePrecision, Decimal::Rounding::HalfUp);
        // With a last price of 60,000 and two decimals, the index is 59,988.00 and the mark
        // 59,994.00.
        const Decimal mark = div(last + index, Decimal(2)).setScale(c.pricePrecision, Decimal::Rounding::HalfUp);
        _index[c.symbol] = index;
        _mark[c.symbol] = mark;
    }
}

void SandboxFuturesEngine::pinPrices(const QString& symbol, bool pinned)
{
    // The sync tests only whether the key is present, so unpinning has to erase the entry; storing
    // false would leave it pinned.
    if (pinned)
        _pinned[symbol] = true;
    else
        _pinned.erase(symbol);
}

// Takes the whole amount frozen by open orders for this account and coin, not a change to it.
void SandboxFuturesEngine::setOrderMargin(Account a, const QString& coin, const Decimal& amount)
{
    _orderMargin[{int(a), coin.toUpper()}] = amount;
}

Decimal SandboxFuturesEngine::orderMargin(Account a, const QString& coin) const
{
    const auto it = _orderMargin.find({int(a), coin.toUpper()});
    return it == _orderMargin.end() ? Decimal() : it->second;
}

// Ranks from 1 to 5, with 0 for an empty position or an unknown contract. A position without
// profit or without positive margin stays at 1.
int SandboxFuturesEngine::adlRank(const Position& p) const
{
    const Contract* c = contract(p.symbol);
    if (!c || !p.size.isPositive())
        return 0;
    const Decimal margin = p.isolated ? p.isolatedMargin : div(notionalAtEntry(p, *c), Decimal(p.leverage));
    const Decimal pnl = unrealisedPnl(p);
    if (!margin.isPositive() || !pnl.isPositive())
        return 1;
    // Return on margin times leverage: a profit of 30 on a margin of 100 at leverage 20 scores 6,
    // passes 0.5, 2 and 5, and so ranks 4.
    const Decimal score = div(pnl, margin) * Decimal(p.leverage);
    int rank = 1;
    for (const char* step : {"0.5", "2", "5", "10"}) {
        if (score >= d(step))
            ++rank;
    }
    return rank;
}

Decimal SandboxFuturesEngine::unrealisedPnl(const Position& p) const
{
    const Contract* c = contract(p.symbol);
    if (!c)
        return {};
    const Decimal mark = markPrice(p.symbol);
    const Decimal q = p.size * c->contractSize;
    if (c->usdtMargined)
        return p.side == Side::Long ? q * (mark - p.entryPrice) : q * (p.entryPrice - mark);
    // Without this test div would turn the second term below into zero, and a long with no mark
    // price would show its whole entry value as profit.
    if (mark.isZero())
        return {};
    const Decimal coins = div(q, p.entryPrice) - div(q, mark);
    return p.side == Side::Long ? coins : -coins;
}

// Chooses the smallest tier that can hold the entry value, whatever the order of the list. A value
// above them all takes the rate of the largest tier, so 30,000,000 USDT in the default table is
// charged 0.05.
Decimal SandboxFuturesEngine::maintenanceRate(const Position& p) const
{
    const Contract* c = contract(p.symbol);
    if (!c || c->brackets.empty())
        return {};
    const Decimal v = notionalAtEntry(p, *c);
    const Bracket* top = &c->brackets.front();
    const Bracket* best = nullptr;
    for (const Bracket& b : c->brackets) {
        if (b.maxNominalValue > top->maxNominalValue)
            top = &b;
        if (v <= b.maxNominalValue && (!best || b.maxNominalValue < best->maxNominalValue))
            best = &b;
    }
    return (best ? best : top)->maintMarginRate;
}

// One rate applies to the whole value, not tier by tier: 60,000 × 0.005 = 300. It rests on the
// entry price, so it does not move with the mark.
Decimal SandboxFuturesEngine::maintenanceMargin(const Position& p) const
{
    const Contract* c = contract(p.symbol);
    return c ? notionalAtEntry(p, *c) * maintenanceRate(p) : Decimal();
}

namespace {
// Visits the cross positions of one account and coin. Positions without a known contract are
// filtered out here, which is why the callback in balanceJson can dereference its contract
// pointer.
template<class F>
void eachCross(const std::vector<SandboxFuturesEngine::Position>& list, const SandboxFuturesEngine& e,
               SandboxFuturesEngine::Account a, const QString& coin, F fn)
{
    for (const auto& p : list) {
        const auto* c = e.contract(p.symbol);
        if (!p.isolated && p.account == a && c && c->ledgerCoin().compare(coin, Qt::CaseInsensitive) == 0)
            fn(p);
    }
}
} // namespace

Decimal SandboxFuturesEngine::crossMaintenance(Account a, const QString& coin) const
{
    Decimal total;
    eachCross(_positions, *this, a, coin, [&](const Position& p) { total += maintenanceMargin(p); });
    return total;
}

// Signed results are added, so one position's gain offsets another's loss within the same account
// and coin.
Decimal SandboxFuturesEngine::crossPnl(Account a, const QString& coin) const
{
    Decimal total;
    eachCross(_positions, *this, a, coin, [&](const Position& p) { total += unrealisedPnl(p); });
    return total;
}

Decimal SandboxFuturesEngine::isolatedMargins(Account a, const QString& coin) const
{
    Decimal total;
    for (const Position& p : _positions) {
        const Contract* c = contract(p.symbol);
        if (p.isolated && p.account == a && c && c->ledgerCoin().compare(coin, Qt::CaseInsensitive) == 0)
            total += p.isolatedMargin;
    }
    return total;
}

// The wallet still contains the isolated margins, so they come off first: 1000 in the wallet, 200
// isolated and a cross loss of 50 leave 750 to back the cross positions.
Decimal SandboxFuturesEngine::crossMarginBalance(Account a, const QString& coin) const
{
    return wallet(a, coin) - isolatedMargins(a, coin) + crossPnl(a, coin);
}

// An isolated position is measured against its own margin, a cross one against its whole group, so
// cross positions of one account and coin share a ratio. With a positive balance, 1 or more is
// where checkLiquidations acts.
Decimal SandboxFuturesEngine::marginRatio(const Position& p) const
{
    if (p.isolated)
        return div(maintenanceMargin(p), p.isolatedMargin + unrealisedPnl(p));
    const Contract* c = contract(p.symbol);
    if (!c)
        return {};
    return div(crossMaintenance(p.account, c->ledgerCoin()), crossMarginBalance(p.account, c->ledgerCoin()));
}

// Removes the positions whose backing has fallen to the maintenance margin or below, books their
// losses and returns one record for each, with the mark price at that moment.
std::vector<SandboxFuturesEngine::Liquidation> SandboxFuturesEngine::checkLiquidations()
{
    std::vector<Liquidation> out;
    std::vector<Position> keep;
    // Cross groups first, judged on the positions as they stand.
    std::map<std::pair<int, QString>, bool> crossGone;
    for (const Position& p : _positions) {
        const Contract* c = contract(p.symbol);
        if (p.isolated || !c)
            continue;
        const auto key = std::make_pair(int(p.account), c->ledgerCoin().toUpper());
        // The verdict is stored once per account and coin. The second loop changes wallets as it
        // goes, and judging there would let one liquidation alter the outcome for the rest of its
        // group.
        if (!crossGone.count(key))
            crossGone[key] = crossMarginBalance(p.account, key.second) <= crossMaintenance(p.account, key.second);
    }
    for (const Position& p : _positions) {
        const Contract* c = contract(p.symbol);
        bool gone = false;
        if (c && p.isolated)
            gone = p.isolatedMargin + unrealisedPnl(p) <= maintenanceMargin(p);
        else if (c)
            gone = crossGone[{int(p.account), c->ledgerCoin().toUpper()}];
        if (!gone) {
            keep.push_back(p);
            continue;
        }
        out.push_back({p.symbol, p.side, p.account, markPrice(p.symbol)});
        // The position's margin (isolated) or its loss (cross) leaves the wallet.
        const QString coin = c->ledgerCoin();
        // An isolated position loses its margin and no more, however far the price has gone. In a
        // cross group that goes, a winning position has a negative loss here and so adds to the
        // wallet.
        const Decimal loss = p.isolated ? p.isolatedMargin : -unrealisedPnl(p);
        setWallet(p.account, coin, wallet(p.account, coin) - loss);
    }
    // Replaced only after the loop, which still iterates over the old list.
    _positions = std::move(keep);
    return out;
}

// Derives the balance from the wallet, the positions and the order margin on each call, so nothing
// has to be kept in step.
nlohmann::ordered_json SandboxFuturesEngine::balanceJson(Account a, const QString& coin) const
{
    nlohmann::ordered_json j;
    const Decimal w = wallet(a, coin), iso = isolatedMargins(a, coin);
    Decimal crossInitial;
    eachCross(_positions, *this, a, coin, [&](const Position& p) {
        const Contract* c = contract(p.symbol);
        crossInitial += div(notionalAtEntry(p, *c), Decimal(p.leverage));
    });
    const Decimal frozen = orderMargin(a, coin);
    // Unrealised profit stays out: the app adds the cross positions' floating result itself.
    Decimal available = w - iso - crossInitial - frozen;
    if (available.isNegative())
        available = Decimal();
    // Lower-casing comes first because the removal and the comparison below are case-sensitive;
    // "SIM_USDT" becomes "usdt" and reports type 1.
    const QString bare = coin.toLower().remove(QLatin1String("sim_"));
    j["coin"] = str(bare);
    // The account kind as a number, as the balance list gives it (1 USDT-margined, 2 coin-margined).
    j["underlyingType"] = bare == QLatin1String("usdt") ? 1 : 2;
    j["walletBalance"] = str(w);
    // Available is rounded down and the margins in use are rounded up, so rounding cannot show
    // more to spend than there is.
    j["availableBalance"] = str(available.setScale(8, Decimal::Rounding::Down));
    j["isolatedMargin"] = str(iso);
    j["crossedMargin"] = str(crossInitial.setScale(8, Decimal::Rounding::Up));
    j["openOrderMarginFrozen"] = str(frozen.setScale(8, Decimal::Rounding::Up));
    j["bonus"] = a == Account::Bonus ? str(w) : std::string("0");
    j["coupon"] = "0";
    return j;
}

// Also works when the contract is unknown: the type is then empty and a cross margin comes out as
// zero.
nlohmann::ordered_json SandboxFuturesEngine::positionJson(const Position& p) const
{
    const Contract* c = contract(p.symbol);
    nlohmann::ordered_json j;
    j["symbol"] = str(p.symbol);
    j["positionSide"] = p.side == Side::Long ? "LONG" : "SHORT";
    j["positionType"] = p.isolated ? "ISOLATED" : "CROSSED";
    j["positionSize"] = str(p.size);
    j["availableCloseSize"] = str(p.size);
    j["closeOrderSize"] = "0";
    j["openOrderSize"] = "0";
    j["openOrderMarginFrozen"] = "0";
    // A merged entry price can carry thirty decimals from div, so it is cut to twelve and trailing
    // zeros are dropped.
    j["entryPrice"] = str(p.entryPrice.setScale(12, Decimal::Rounding::HalfEven).stripTrailingZeros());
    j["leverage"] = p.leverage;
    // For a cross position this field carries the initial margin, value divided by leverage, since
    // the stored isolated margin is zero.
    const Decimal margin = p.isolated ? p.isolatedMargin : div(c ? notionalAtEntry(p, *c) : Decimal(), Decimal(p.leverage));
    j["isolatedMargin"] = str(margin.setScale(12, Decimal::Rounding::HalfEven).stripTrailingZeros());
    j["realizedProfit"] = "0";
    j["contractType"] = c ? str(c->contractType) : std::string();
    j["isEffective"] = p.size.isPositive();
    j["autoMargin"] = false;
    j["welfareAccount"] = p.account == Account::Bonus;
    j["underlyingType"] = c && c->usdtMargined ? "U_BASED" : "COIN_BASED";
    return j;
}

nlohmann::ordered_json SandboxFuturesEngine::contractJson(const Contract& c) const
{
    nlohmann::ordered_json j;
    j["symbol"] = str(c.symbol);
    j["pair"] = str(c.base + QLatin1Char('_') + c.quote);
    j["baseCoin"] = str(c.base);
    j["quoteCoin"] = str(c.quote);
    j["contractType"] = str(c.contractType);
    j["underlyingType"] = c.usdtMargined ? "U_BASED" : "COIN_BASED";
    j["contractSize"] = str(c.contractSize);
    j["pricePrecision"] = c.pricePrecision;
    // The account's own leverage once it has set one, as the signed-in contract record gives it.
    j["initLeverage"] = leverage(Account::Ordinary, c.symbol, Side::Long);
    j["initPositionType"] = isolatedMode(c.symbol) ? "ISOLATED" : "CROSSED";
    j["onboardDate"] = c.onboardDate;
    // One unit in the last price decimal: a precision of 2 gives a step of 0.01.
    if (!c.stepless)
        j["minStepPrice"] = str(Decimal::fromUnscaled(1, c.pricePrecision));
    j["takerFee"] = "0.0005";
    j["makerFee"] = "0.0002";
    j["liquidationFee"] = "0.0125";
    j["baseCoinDisplayPrecision"] = 6;
    j["quoteCoinDisplayPrecision"] = 4;
    j["isDisplay"] = true;
    j["tradeSwitch"] = true;
    // Order limits: the price band around the mark (an absolute offset for prediction contracts)
    // and the notional bounds of one order.
    const bool predict = c.contractType == QLatin1String("PREDICT");
    j["multiplierUp"] = predict ? "0.05" : "0.1";
    j["multiplierDown"] = predict ? "0.05" : "0.1";
    j["minQty"] = "1";
    j["minNotional"] = "5";
    j["maxNotional"] = "1000000";
    j["marketTakeBound"] = "0.05";
    j["quantityPrecision"] = 0;
    j["depthPrecisionMerge"] = 4;
    j["supportOrderType"] = "LIMIT,MARKET";
    j["supportTimeInForce"] = "GTC,IOC,FOK,GTX";
    j["supportPositionType"] = "CROSSED,ISOLATED";
    return j;
}

// Tiers are numbered from 1 in stored order, so the contract's list should run from the smallest
// notional to the largest.
nlohmann::ordered_json SandboxFuturesEngine::bracketsJson(const Contract& c) const
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    int tier = 0;
    for (const Bracket& b : c.brackets)
        list.push_back({{"bracket", ++tier},
                        {"maxNominalValue", str(b.maxNominalValue)},
                        {"maxLeverage", str(b.maxLeverage)},
                        {"maintMarginRate", str(b.maintMarginRate)}});
    return {{"symbol", str(c.symbol)}, {"leverageBrackets", list}};
}

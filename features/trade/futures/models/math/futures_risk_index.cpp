/*
 * Keeps one market's contracts, leverage brackets and positions as parsed decimals, and remembers
 * the prices, profits and cross sums built from them. of() fetches the index held by the market's
 * notifier and syncs it before handing it out. sync() reparses only lists that were replaced, but
 * drops the remembered prices and sums at each new revision. The query methods are const and fill
 * their slots on first use, so one pass over the positions serves later callers in the same
 * revision. Rows and contracts are handed out by address, and the generation numbers tell holders
 * when those addresses have expired.
 */
#include "features/trade/futures/models/math/futures_risk_index.h"

#include "common/market/decimal_ext.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/models/math/futures_position_math.h"

namespace {
// Compares buffers, not elements. The index keeps its own share of each list, so a writer has to
// detach to another buffer, and the old address cannot be reused while the index holds it.
template<class T>
bool sameList(const QList<T>& a, const QList<T>& b)
{
    return a.size() == b.size() && a.constData() == b.constData();
}
} // namespace

const FuturesRiskIndex& FuturesRiskIndex::of(KlineMarketType market)
{
    const FuturesSateNotifier& n = futuresStateProvider(market);
    // Borrowed, not shared: the notifier owns the index and every figure asks for it.
    auto* index = static_cast<FuturesRiskIndex*>(n.derived().get());
    // The cast above is unchecked, so the notifier's derived slot must hold nothing but a
    // FuturesRiskIndex.
    if (!index) {
        auto made = std::make_shared<FuturesRiskIndex>();
        index = made.get();
        n.setDerived(std::move(made));
    }
    index->sync(n.state(), n.revision());
    return *index;
}

// Contracts and brackets are read before positions, because each row keeps a pointer to its
// contract and takes its rate from the brackets. Replacing either list therefore forces the rows
// to be rebuilt, even if the position list is unchanged.
void FuturesRiskIndex::sync(const FuturesState& s, quint64 revision)
{
    if (_synced && revision == _revision && _state == &s)
        return;
    _state = &s;
    _revision = revision;
    bool positions = !_synced || !sameList(_positionRecords, s.allPositionList);
    if (!_synced || !sameList(_symbols, s.allSymbolList)) {
        _symbols = s.allSymbolList;
        readContracts();
        positions = true;
    }
    if (!_synced || !sameList(_levers, s.allLeverList)) {
        _levers = s.allLeverList;
        readTiers();
        positions = true;
    }
    if (positions) {
        _positionRecords = s.allPositionList;
        readPositions();
    }
    _synced = true;
    // Prices and everything made from them may change with any revision. The two vectors are
    // resized with their lists because they are indexed by a contract's or row's place in its
    // vector.
    _prices.clear();
    _memo.clear();
    _contractFigures.assign(_contracts.size(), {});
    _margins.clear();
    _holdings.clear();
    _profits.assign(_positions.size(), {});
}

// One counter serves every market and both kinds of list, so a number does not recur between
// indexes. It starts at 1, leaving 0 for FuturesPositionMath to mean that its contract did not
// come from the index.
quint64 FuturesRiskIndex::nextGeneration()
{
    static quint64 generations = 0;
    return ++generations;
}

void FuturesRiskIndex::readContracts()
{
    _contractsGeneration = nextGeneration();
    _contracts.clear();
    _byLower.clear();
    _contracts.reserve(std::size_t(_symbols.size()));
    // as_const keeps the loop from detaching the shared list. A detach would move the records to a
    // new buffer, and sameList() would then report a change at every revision.
    for (const FuturesSymbolModel& m : std::as_const(_symbols)) {
        _contracts.push_back(Contract{&m, FuturesSymbolModelEx::isRUVUased(m), DoubleDecimal::decimal(m.contractSize),
                                      FuturesSymbolModelEx::coinUnit(m)});
        const QString key = m.symbol.toLower();
        // When two symbols differ only in case, the first in the list keeps the key.
        if (!_byLower.contains(key))
            _byLower.insert(key, int(_contracts.size()) - 1);
    }
}

// Keyed by the exact symbol, with the first result winning on duplicates. A symbol that has no
// brackets gets an empty list, which rate() treats like an absent one.
void FuturesRiskIndex::readTiers()
{
    _tiers.clear();
    for (const FuturesLeverageResult& r : std::as_const(_levers)) {
        if (_tiers.contains(r.symbol))
            continue;
        std::vector<Tier> tiers;
        for (const FuturesLeverageModel& b : r.leverageBrackets)
            tiers.push_back(Tier{StringDecimal::decimal(b.maxNominalValue), StringDecimal::decimal(b.maintMarginRate)});
        _tiers.insert(r.symbol, std::move(tiers));
    }
}

void FuturesRiskIndex::readPositions()
{
    _generation = nextGeneration();
    _bySizeText.clear();
    _positions.clear();
    _positions.reserve(std::size_t(_positionRecords.size()));
    for (const FuturesPositionModel& p : std::as_const(_positionRecords)) {
        Position x;
        x.model = &p;
        // An unknown symbol gives the address of _empty, so the pointer is not null.
        x.contract = &contract(p.symbol);
        x.size = StringDecimal::decimal(p.positionSize);
        x.entry = StringDecimal::decimal(p.entryPrice);
        x.margin = StringDecimal::decimal(p.isolatedMargin);
        x.inverseEntry = safeQuotient(Decimal(1), x.entry);
        x.isLong = FuturesPositionModelEx::isLong(p);
        x.cross = !FuturesPositionModelEx::isIsolated(p);
        x.welfare = p.welfareAccount;
        // Value at entry: in USDT size × par × entry, in coin size × par ÷ entry. It both picks
        // the bracket and is multiplied by the rate; without a rate, maintain is 0.
        x.value = x.contract->usdt ? x.size * x.contract->par * x.entry
                                   : safeQuotient(x.size * x.contract->par, x.entry);
        x.rate = rate(p.symbol, x.value);
        x.maintain = x.value * x.rate.value_or(Decimal());
        // The key is the address of the size text, not its characters. _positionRecords keeps that
        // text alive, so the address cannot pass to another string while the row exists.
        _bySizeText.insert(p.positionSize.constData(), int(_positions.size()));
        _positions.push_back(std::move(x));
    }
}

// Finds only records that share the size text's buffer with the list. An equal text stored
// elsewhere misses, and FuturesPositionMath then parses the record itself.
const FuturesRiskIndex::Position* FuturesRiskIndex::find(const FuturesPositionModel& p) const
{
    for (auto it = _bySizeText.constFind(p.positionSize.constData()); it != _bySizeText.cend() && it.key() == p.positionSize.constData(); ++it) {
        const Position& x = _positions[std::size_t(*it)];
        const FuturesPositionModel& m = *x.model;
        // A copy of the record shares its texts: a pointer compare, the characters only otherwise.
        const auto same = [](const QString& a, const QString& b) { return a.isSharedWith(b) || a == b; };
        // These fields identify the record and supply what its figures are made from. Since
        // several records may share one size text, they must all be compared.
        if (same(m.symbol, p.symbol) && same(m.positionSize, p.positionSize) && same(m.entryPrice, p.entryPrice)
            && same(m.isolatedMargin, p.isolatedMargin) && same(m.positionSide, p.positionSide)
            && same(m.positionType, p.positionType) && m.welfareAccount == p.welfareAccount)
            return &x;
    }
    return nullptr;
}

const FuturesRiskIndex::Contract& FuturesRiskIndex::contract(const QString& symbol) const
{
    // Symbols come lower case already: only another spelling pays for a lower-cased copy.
    auto it = _byLower.constFind(symbol);
    if (it == _byLower.cend())
        it = _byLower.constFind(symbol.toLower());
    // _empty lies outside _contracts, which is how figures() recognises it.
    return it == _byLower.cend() ? _empty : _contracts[std::size_t(*it)];
}

const std::vector<FuturesRiskIndex::Tier>* FuturesRiskIndex::tiers(const QString& symbol) const
{
    const auto it = _tiers.constFind(symbol);
    return it == _tiers.cend() ? nullptr : &*it;
}

// Follows the same rule as maintMarginRate() on parsed brackets, so the two must change together.
// With ceilings 50000 and 250000, 60000 takes the second tier's rate, and so does 300000.
std::optional<Decimal> FuturesRiskIndex::rate(const QString& symbol, const Decimal& value) const
{
    const std::vector<Tier>* list = tiers(symbol);
    if (!list || list->empty())
        return std::nullopt;
    const Tier* best = nullptr;
    const Tier* top = nullptr;
    for (const Tier& t : *list) {
        if (!top || t.ceiling > top->ceiling)
            top = &t;
        if (value <= t.ceiling && (!best || t.ceiling < best->ceiling))
            best = &t;
    }
    // A value above every ceiling still owes the highest tier's rate.
    return (best ? best : top)->rate;
}

// Looking up another symbol may insert into _prices, so use the returned reference before the next
// lookup.
FuturesRiskIndex::Price& FuturesRiskIndex::priceSlot(const QString& symbol, CoinSelectedPrice kind) const
{
    Price& slot = _prices[symbol][std::size_t(kind)];
    if (!slot.value)
        slot.value = StringDecimal::decimal(FuturesDataCenter::getMathPrice(*_state, symbol, kind));
    return slot;
}

Decimal FuturesRiskIndex::price(const QString& symbol, CoinSelectedPrice kind) const
{
    return *priceSlot(symbol, kind).value;
}

Decimal FuturesRiskIndex::inversePrice(const QString& symbol, CoinSelectedPrice kind) const
{
    Price& slot = priceSlot(symbol, kind);
    if (!slot.inverse)
        slot.inverse = safeQuotient(Decimal(1), *slot.value);
    return *slot.inverse;
}

// p must be a row of _positions itself, since its address gives the slot; a copy would index
// wrongly. Each price kind has a coin and a USDT slot: kind 1 uses 2 and 3.
const Decimal& FuturesRiskIndex::profit(const Position& p, bool usdt, CoinSelectedPrice kind) const
{
    auto& slot = _profits[std::size_t(&p - _positions.data())][std::size_t(kind) * 2 + (usdt ? 1 : 0)];
    if (!slot) {
        const QString& symbol = p.model->symbol;
        slot = usdt ? FuturesRiskRules::floatProfit(true, p.isLong, p.size, p.contract->par, p.entry, price(symbol, kind))
                    : FuturesRiskRules::floatProfit(false, p.isLong, p.size, p.contract->par, p.entry,
                                                    price(symbol, kind), p.inverseEntry, inversePrice(symbol, kind));
    }
    return *slot;
}

// Entries last until the next sync, so the key must name everything the text depends on besides
// the state.
QString FuturesRiskIndex::memo(const QString& key, const std::function<QString()>& make) const
{
    const auto it = _memo.constFind(key);
    if (it != _memo.cend())
        return *it;
    QString value = make();
    _memo.insert(key, value);
    return value;
}

FuturesRiskIndex::ContractFigures* FuturesRiskIndex::figures(const Contract& c) const
{
    if (_contracts.empty() || &c < _contracts.data() || &c >= _contracts.data() + _contracts.size())
        return nullptr;
    return &_contractFigures[std::size_t(&c - _contracts.data())];
}

// A margin without an account takes both ordinary and bonus positions; isolated ones are left out
// in either case.
bool FuturesRiskIndex::shares(const Position& p, const Margin& m) const
{
    if (!p.cross || (m.account && p.welfare != *m.account))
        return false;
    // Coin-margined contracts share a margin only with contracts settled in the same coin.
    return m.usdt || p.contract->coinUnit == m.coinUnit;
}

// Keys look like "u|*" for USDT over both accounts or "c:BTC|o" for ordinary positions settled in
// BTC, so different margins do not share sums.
FuturesRiskIndex::MarginSums& FuturesRiskIndex::sums(const Margin& m) const
{
    QString key = m.usdt ? QStringLiteral("u|") : QString(QStringLiteral("c:") + m.coinUnit + QLatin1Char('|'));
    key += !m.account ? QLatin1Char('*') : *m.account ? QLatin1Char('b') : QLatin1Char('o');
    return _margins[key];
}

Decimal FuturesRiskIndex::crossMaintain(const Margin& m, bool* missing) const
{
    MarginSums& s = sums(m);
    if (!s.maintain) {
        Decimal total;
        for (const Position& p : _positions) {
            if (!shares(p, m))
                continue;
            if (!p.rate) {
                // A rateless row of size zero owes nothing and does not count as missing. The flag
                // is kept beside the total, so later calls report it without another pass.
                s.missing = s.missing || p.size.isPositive();
                continue;
            }
            total += p.value * *p.rate;
        }
        s.maintain = std::move(total);
    }
    // Only ever sets the flag to true; the caller must start it at false.
    if (missing && s.missing)
        *missing = true;
    return *s.maintain;
}

Decimal FuturesRiskIndex::crossProfit(const Margin& m, CoinSelectedPrice kind, const QString* without) const
{
    std::optional<ProfitSums>& slot = sums(m).profit[std::size_t(kind)];
    if (!slot) {
        ProfitSums s;
        for (const Position& p : _positions) {
            if (!p.size.isPositive() || !shares(p, m))
                continue;
            const Decimal& u = profit(p, m.usdt, kind);
            s.total += u;
            s.bySymbol[p.model->symbol] += u;
        }
        // Records the two largest scales so that any one symbol can be left out without summing
        // again. If two symbols tie for the largest, the second one fills secondScale.
        for (auto it = s.bySymbol.cbegin(); it != s.bySymbol.cend(); ++it) {
            const int scale = it->scale();
            if (scale > s.topScale) {
                s.secondScale = s.topScale;
                s.topScale = scale;
                s.topSymbol = it.key();
            } else if (scale > s.secondScale) {
                s.secondScale = scale;
            }
        }
        slot = std::move(s);
    }
    if (!without)
        return slot->total;
    // A symbol with no counted position has nothing to subtract.
    const auto own = slot->bySymbol.constFind(*without);
    if (own == slot->bySymbol.cend())
        return slot->total;
    // Exact: the difference has no digit past the other symbols' largest scale.
    const int scale = *without == slot->topSymbol ? slot->secondScale : slot->topScale;
    // Totals of 1.2345 and 0.50 sum to 1.7345. Leaving out the first gives 0.5000, cut to scale 2
    // as 0.50, the form a direct sum of the others would have.
    return (slot->total - *own).setScale(scale, Decimal::Rounding::Down);
}

Decimal FuturesRiskIndex::crossMinProfit(const Margin& m) const
{
    MarginSums& s = sums(m);
    if (!s.minProfit) {
        Decimal total;
        for (const Position& p : _positions) {
            if (!p.size.isPositive() || !shares(p, m))
                continue;
            // The lower profit is chosen per position, not per total. With mark and last profits
            // of 5 and −3 on one row and −4 and 2 on another, the sum is −7, although the totals
            // are 1 and −1.
            total += DecimalEx::min(profit(p, m.usdt, CoinSelectedPrice::MARK), profit(p, m.usdt, CoinSelectedPrice::NEW));
        }
        s.minProfit = std::move(total);
    }
    return *s.minProfit;
}

// One pass groups all symbols of an account. The costs leave out the contract size, which
// crossLiquidation() multiplies in.
const FuturesRiskIndex::Holding& FuturesRiskIndex::crossHolding(const QString& symbol, bool account, bool usdt) const
{
    const QString key = QLatin1String(usdt ? "u" : "c") + QLatin1String(account ? "b" : "o");
    auto it = _holdings.find(key);
    if (it == _holdings.end()) {
        QHash<QString, Holding> bySymbol;
        for (const Position& p : _positions) {
            if (!p.cross || p.welfare != account)
                continue;
            Holding& h = bySymbol[p.model->symbol];
            const Decimal cost = usdt ? p.size * p.entry : safeQuotient(p.size, p.entry);
            if (p.isLong) {
                h.longSize += p.size;
                h.longCost += cost;
            } else {
                h.shortSize += p.size;
                h.shortCost += cost;
            }
        }
        it = _holdings.insert(key, std::move(bySymbol));
    }
    // Static, so the reference returned for a symbol without a holding outlives the call.
    static const Holding none;
    const auto h = it->constFind(symbol);
    return h == it->cend() ? none : *h;
}

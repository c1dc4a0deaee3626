/*
 * Works out one position's risk figures from two sources: decimals parsed from the position
 * itself, and a per-market FuturesRiskIndex that keeps rows, prices and sums. The formulas at the
 * top are pure functions, while the class methods gather their inputs and choose between isolated
 * and cross margin. Where the contract came from the index, results are shared through row() and
 * figures(). Both compare generation numbers before using a kept pointer, and return null when it
 * may be stale. Each caller then falls back to computing the same figure from its own decimals, so
 * the fallback formulas and the index's must stay in step.
 */
#include "features/trade/futures/models/math/futures_position_math.h"

#include "common/market/decimal_ext.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/models/math/futures_risk_index.h"
#include "features/trade/futures/notifier/futures_providers.h"

namespace FuturesRiskRules {
// One pass without relying on the brackets' order. With ceilings 50000 and 250000, a value of
// 50000 takes the first bracket (the bound is inclusive), 60000 the second, and 300000 fits none
// and takes top. Strict comparisons keep the earlier of two equal ceilings.
std::optional<Decimal> maintMarginRate(const QList<FuturesLeverageModel>& brackets, const Decimal& value)
{
    // Past this check the loop runs at least once, so top is set and the final dereference is
    // valid.
    if (brackets.isEmpty())
        return std::nullopt;
    const FuturesLeverageModel* best = nullptr;
    const FuturesLeverageModel* top = nullptr;
    Decimal bestCeiling, topCeiling;
    for (const FuturesLeverageModel& b : brackets) {
        const Decimal ceiling = StringDecimal::decimal(b.maxNominalValue);
        if (!top || ceiling > topCeiling) {
            top = &b;
            topCeiling = ceiling;
        }
        if (value <= ceiling && (!best || ceiling < bestCeiling)) {
            best = &b;
            bestCeiling = ceiling;
        }
    }
    // A value above every ceiling still owes the highest tier's rate, not none.
    return StringDecimal::decimal((best ? best : top)->maintMarginRate);
}

// USDT profit is linear in the price; coin-margined profit is linear in its reciprocal and comes
// out in the coin. With z 10, par 100, entry 20000 and price 25000, a coin-margined long earns
// 1000 × (0.00005 − 0.00004) = 0.01.
Decimal floatProfit(bool usdt, bool isLong, const Decimal& z, const Decimal& par, const Decimal& e, const Decimal& p)
{
    if (usdt)
        return isLong ? z * par * (p - e) : z * par * (e - p);
    const Decimal one(1);
    return isLong ? z * par * ((safeQuotient(one, e)) - (safeQuotient(one, p))) : z * par * ((safeQuotient(one, p)) - (safeQuotient(one, e)));
}

// The USDT branch reads only e and p, the coin branch only the reciprocals. A caller must
// therefore pass reciprocals that match e and p, as nothing here compares them.
Decimal floatProfit(bool usdt, bool isLong, const Decimal& z, const Decimal& par, const Decimal& e, const Decimal& p,
                    const Decimal& inverseE, const Decimal& inverseP)
{
    if (usdt)
        return isLong ? z * par * (p - e) : z * par * (e - p);
    return isLong ? z * par * (inverseE - inverseP) : z * par * (inverseP - inverseE);
}

// Solves margin + profit(price) = mm for the price, with mm held as a fixed amount. For USDT with
// size × par 1, entry 100, margin 10 and mm 1, a long gives (1 − 10 + 100) / 1 = 91 and a short
// 100 − 1 + 10 = 109. The coin form solves the same equation with reciprocal prices.
std::optional<Decimal> isolatedLiquidation(bool usdt, bool isLong, const Decimal& s, const Decimal& par,
                                           const Decimal& e, const Decimal& m, const Decimal& mm)
{
    const Decimal sp = s * par;
    Decimal r;
    if (usdt)
        r = isLong ? (safeQuotient((mm - m + e * sp), sp)) : (safeQuotient((e * sp - mm + m), sp));
    else
        r = isLong ? (safeQuotient((e * sp), (sp + e * (m - mm)))) : (safeQuotient((e * sp), (sp + e * (mm - m))));
    // Margin can exceed what the position is able to lose: in the long example a margin of 120
    // gives −19, a price that cannot be reached.
    if (r.isNegative())
        return std::nullopt;
    return r;
}

// Solves b + profit of both sides at one price = mm. For USDT with par 1, long 3 at 100, short 1
// at 110, b 50 and mm 10, it gives (300 − 110 − 40) / 2 = 75. There the long loses 75 and the
// short gains 35, leaving 50 − 40 = 10, which is mm.
std::optional<Decimal> crossLiquidation(bool usdt, const Decimal& par, const Decimal& l, const Decimal& el,
                                        const Decimal& sh, const Decimal& es, const Decimal& b, const Decimal& mm)
{
    // With equal sides the price cancels out of the equation and l − sh, a factor of the USDT
    // divisor, would be zero.
    if (l == sh)
        return std::nullopt;
    Decimal r;
    if (usdt)
        r = safeQuotient((par * (l * el - sh * es) - (b - mm)), (par * (l - sh)));
    else
        r = safeQuotient((par * (l - sh)), (par * ((safeQuotient(l, el)) - (safeQuotient(sh, es))) + (b - mm)));
    if (r.isNegative())
        return std::nullopt;
    return r;
}

// Rounding goes towards the side the market comes from, so the shown price is reached no later
// than the exact one. At precision 2, 91.234 becomes 91.24 for a long and 91.23 for a short.
QString formatPrice(const Decimal& price, qint64 precision, bool roundUp)
{
    return DecimalEx::formatString(price, int(precision), roundUp ? RoundingMode::ceil : RoundingMode::floor);
}
} // namespace FuturesRiskRules

using namespace FuturesRiskRules;

namespace {
Decimal par(const FuturesSymbolModel& m) { return DoubleDecimal::decimal(m.contractSize); }
} // namespace

// The contract must be settled first, because the row check below reads _symbolM and
// _contractsGeneration.
FuturesPositionMath::FuturesPositionMath(KlineMarketType market, FuturesPositionModel position,
                                         std::optional<FuturesSymbolModel> symbolM)
    : _market(market), _position(std::move(position))
{
    // A contract passed in leaves _contractsGeneration at 0. That makes row() and figures() return
    // null, so figures the index made from its own contract record are not mixed with this one's.
    if (symbolM) {
        _symbolRecords.append(std::move(*symbolM));
        _symbolM = &_symbolRecords.constFirst();
        _usdt = FuturesSymbolModelEx::isRUVUased(*_symbolM);
        _coinUnit = FuturesSymbolModelEx::coinUnit(*_symbolM);
        _par = par(*_symbolM);
    } else {
        // The index read the contract's figures with the same functions when its list came.
        const FuturesRiskIndex& x = index();
        const FuturesRiskIndex::Contract& c = x.contract(_position.symbol);
        const QList<FuturesSymbolModel>& records = x.contractRecords();
        // Kept by a share of the index's list, not a copy of the record.
        if (!records.isEmpty() && c.model >= records.constData() && c.model < records.constData() + records.size()) {
            _symbolRecords = records;
            _symbolM = c.model;
        } else {
            _symbolRecords.append(*c.model); // the index's empty contract
            _symbolM = &_symbolRecords.constFirst();
        }
        _usdt = c.usdt;
        _coinUnit = c.coinUnit;
        _par = c.par;
        _contract = &c;
        _contractsGeneration = x.contractsGeneration();
    }
    const FuturesRiskIndex& x = index();
    const FuturesRiskIndex::Position* r = x.find(_position);
    // The index also finds a contract by its lower-cased symbol, so the position and the contract
    // may be spelled differently. The row's profit is priced by the position's spelling and this
    // class prices by the contract's, hence the exact comparison. The parsed decimals below do not
    // depend on it.
    if (_contractsGeneration != 0) {
        // row()'s answer for this record, found once. Prices are looked up by the exact
        // symbol: the row's must be the contract's.
        _row = r && r->model->symbol == _symbolM->symbol ? r : nullptr;
        _rowGeneration = x.positionsGeneration();
    }
    if (r) {
        // Same texts, so the same decimals: parsed once when the list came.
        _s = r->size;
        _e = r->entry;
        _m = r->margin;
        _inverseEntry = r->inverseEntry;
    } else {
        // _inverseEntry stays empty on this path and is filled by the first coin-margined profit
        // that needs it.
        _s = StringDecimal::decimal(_position.positionSize);
        _e = StringDecimal::decimal(_position.entryPrice);
        _m = StringDecimal::decimal(_position.isolatedMargin);
    }
}

// _contract may point into a vector the index rebuilds with each new contract list. The
// generations are compared before it is dereferenced, and index() has already synced by then.
FuturesRiskIndex::ContractFigures* FuturesPositionMath::figures() const
{
    if (_contractsGeneration == 0)
        return nullptr;
    const FuturesRiskIndex& x = index();
    return _contractsGeneration == x.contractsGeneration() ? x.figures(*_contract) : nullptr;
}

// A new contract list retires the row for good, and the figures then come from the record and
// decimals held here. A new position list alone only triggers another search.
const FuturesRiskIndex::Position* FuturesPositionMath::row() const
{
    if (_contractsGeneration == 0)
        return nullptr;
    const FuturesRiskIndex& x = index();
    if (_contractsGeneration != x.contractsGeneration())
        return nullptr;
    // The generation is stored before the search result is known, so a miss is remembered too and
    // not searched for again until the list changes.
    if (_rowGeneration != x.positionsGeneration()) {
        _rowGeneration = x.positionsGeneration();
        _row = x.find(_position);
        // Prices are looked up by the exact symbol: the row's must be the contract's.
        if (_row && _row->model->symbol != _symbolM->symbol)
            _row = nullptr;
    }
    return _row;
}

const FuturesState& FuturesPositionMath::state() const { return futuresStateProvider(_market).state(); }

// Each call syncs the index with the notifier's current revision, which may empty its kept prices
// and sums. References taken from it should not be held across a state change.
const FuturesRiskIndex& FuturesPositionMath::index() const { return FuturesRiskIndex::of(_market); }

Decimal FuturesPositionMath::price(const QString& symbol, CoinSelectedPrice kind) const
{
    return index().price(symbol, kind);
}

// USDT contracts draw on one margin, so no coin is named for them. An empty account means ordinary
// and bonus positions together.
FuturesRiskIndex::Margin FuturesPositionMath::margin(bool ownAccount) const
{
    return {_usdt, _usdt ? QString() : _coinUnit,
            ownAccount ? std::optional<bool>(_position.welfareAccount) : std::nullopt};
}

// The bracket is chosen by the value at entry, not at the current price. Size 10 with par 0.01 and
// entry 20000 is 2000 USDT; a coin-margined size 10 with par 100 at the same entry is 0.05 coin.
std::optional<Decimal> FuturesPositionMath::maintenanceRate() const
{
    if (const FuturesRiskIndex::Position* r = row())
        return r->rate;
    const Decimal v = _usdt ? _s * _par * _e : (safeQuotient((_s * _par), _e));
    return index().rate(_position.symbol, v);
}

QString FuturesPositionMath::mathMaintainMarginsRate() const
{
    const auto r = maintenanceRate();
    return r ? r->toString() : QStringLiteral("0");
}

// Multiplies the rate by the same entry value that maintenanceRate() chose the bracket with, so
// the two must change together. A value of 2000 at rate 0.005 gives 10.
Decimal FuturesPositionMath::_mathMaintainMargins_isolated() const
{
    // The index's row holds the same product, made once per list.
    if (const FuturesRiskIndex::Position* row = this->row())
        return row->maintain;
    // The rate as its text would read back: the same digits and scale, 0 without brackets.
    const Decimal r = maintenanceRate().value_or(Decimal());
    return _usdt ? _s * _par * _e * r : (safeQuotient((_s * _par), _e)) * r;
}

Decimal FuturesPositionMath::mathMaintainMargins_cross() const { return index().crossMaintain(margin(false), nullptr); }

Decimal FuturesPositionMath::accountMaintain(bool* missing) const { return index().crossMaintain(margin(true), missing); }

// Leaves out this contract's own profit, because crossLiquidation() solves for the price that
// determines it.
Decimal FuturesPositionMath::accountProfitOfOthers() const
{
    return index().crossProfit(margin(true), priceTypeProvider()(), &_symbolM->symbol);
}

Decimal FuturesPositionMath::mathMaintainMargins() const
{
    return FuturesPositionModelEx::isIsolated(_position) ? _mathMaintainMargins_isolated()
                                                         : mathMaintainMargins_cross();
}

Decimal FuturesPositionMath::mathFloatProfit_isolated(std::optional<Decimal> inputPrice,
                                                      std::optional<CoinSelectedPrice> priceType,
                                                      std::optional<Decimal> zhang) const
{
    // An explicit price kind can still use the row; a given price or size cannot, since the row
    // holds the profit of the full size at the index's prices.
    if (!inputPrice && !zhang) {
        // The index keeps each row's profit per price kind for the whole record.
        if (const FuturesRiskIndex::Position* r = row())
            return index().profit(*r, _usdt, priceType.value_or(priceTypeProvider()()));
    }
    const bool isLong = FuturesPositionModelEx::isLong(_position);
    const Decimal& z = zhang ? *zhang : _s;
    // USDT profit needs no reciprocals, and a given price has none kept in the index, so both
    // cases take the plain form.
    if (inputPrice || _usdt) {
        const Decimal p = inputPrice ? *inputPrice : price(_symbolM->symbol, priceType.value_or(priceTypeProvider()()));
        return floatProfit(_usdt, isLong, z, _par, _e, p);
    }
    // Coin-margined at a known price: both reciprocals are kept, each taken once.
    if (!_inverseEntry)
        _inverseEntry = safeQuotient(Decimal(1), _e);
    const CoinSelectedPrice kind = priceType.value_or(priceTypeProvider()());
    const FuturesRiskIndex& x = index();
    return floatProfit(false, isLong, z, _par, _e, x.price(_symbolM->symbol, kind), *_inverseEntry,
                       x.inversePrice(_symbolM->symbol, kind));
}

Decimal FuturesPositionMath::mathFloatProfit_cross(bool containOwn) const
{
    if (!containOwn) {
        // The other contracts' profit is the contract's, whichever of its positions asks.
        if (FuturesRiskIndex::ContractFigures* f = figures()) {
            const CoinSelectedPrice kind = priceTypeProvider()();
            // The slot is in a vector that sync() refills on a new revision. The reference stays
            // good through the index() call below as long as the state does not change in between.
            std::optional<Decimal>& slot = f->othersProfit[std::size_t(kind)];
            if (!slot)
                slot = index().crossProfit(margin(false), kind, &_symbolM->symbol);
            return *slot;
        }
    }
    return index().crossProfit(margin(false), priceTypeProvider()(), containOwn ? nullptr : &_symbolM->symbol);
}

Decimal FuturesPositionMath::mathMinPNL_cross() const { return index().crossMinProfit(margin(false)); }

Decimal FuturesPositionMath::mathFloatProfit(bool isContainOwn, bool isMathOwn) const
{
    // isContainOwn matters only for a cross position without isMathOwn; an isolated position
    // yields its own profit whatever the flags.
    if (FuturesPositionModelEx::isIsolated(_position) || isMathOwn)
        return mathFloatProfit_isolated();
    return mathFloatProfit_cross(isContainOwn);
}

Decimal FuturesPositionMath::mathMarginsRate() const
{
    // A cross ratio is the margin's, the same for each of its positions: made once per record.
    if (!FuturesPositionModelEx::isIsolated(_position)) {
        // The key is the price kind alone, because marginsRate() sums both accounts for a cross
        // position. The cross liquidation price counts one account and needs a wider key.
        if (FuturesRiskIndex::ContractFigures* f = figures()) {
            std::optional<Decimal>& slot = f->marginsRate[std::size_t(priceTypeProvider()())];
            if (!slot)
                slot = marginsRate();
            return *slot;
        }
    }
    return marginsRate();
}

// Maintenance margin over equity. A cross wallet of 1000 with 200 in isolated margin, 100 frozen
// by orders and a profit of −100 has equity 600, so a maintenance margin of 10 gives about 0.0167.
Decimal FuturesPositionMath::marginsRate() const
{
    const Decimal u = mathFloatProfit(true);
    const Decimal mm = mathMaintainMargins();
    Decimal base;
    if (FuturesPositionModelEx::isIsolated(_position)) {
        base = _m;
    } else {
        const FuturesBalanceModel* b = FuturesDataCenter::getUserBalance(state(), _coinUnit);
        if (!b)
            return {};
        // Margin tied to isolated positions and open orders cannot absorb cross losses, so it is
        // taken off the wallet.
        base = StringDecimal::decimal(b->walletBalance) - StringDecimal::decimal(b->isolatedMargin)
               - StringDecimal::decimal(b->openOrderMarginFrozen);
    }
    return safeQuotient(mm, (base + u));
}

// Asks for the position's own profit even when it is cross, because the divisor _m belongs to this
// position alone.
Decimal FuturesPositionMath::mathProfitRate() const { return safeQuotient(mathFloatProfit(false, true), _m); }

// The margins argument affects only isolated positions; the cross price ignores it.
QString FuturesPositionMath::mathForcePrice(std::optional<Decimal> margins) const
{
    return FuturesPositionModelEx::isIsolated(_position) ? forcePriceIsolated(std::move(margins)) : forcePriceCross();
}

QString FuturesPositionMath::forcePriceIsolated(std::optional<Decimal> margins) const
{
    // Without a margin of its own asked, the price reads only the row's figures: made once per row.
    if (!margins) {
        // This text lives in the row, not among the figures emptied at each revision. That holds
        // because it reads no market price, and a new contract, bracket or position list rebuilds
        // the rows.
        if (const FuturesRiskIndex::Position* r = row()) {
            if (!r->isolatedPrice)
                r->isolatedPrice = isolatedPrice(std::nullopt);
            return *r->isolatedPrice;
        }
    }
    return isolatedPrice(margins);
}

QString FuturesPositionMath::isolatedPrice(const std::optional<Decimal>& margins) const
{
    // Without brackets the maintenance margin is unknown, and so is the price.
    const auto* tiers = index().tiers(_position.symbol);
    if (!tiers || tiers->empty())
        return kNoPrice;
    const bool isLong = FuturesPositionModelEx::isLong(_position);
    // A given margin replaces only the position's margin. The maintenance margin still comes from
    // size and entry, so a caller can try out a margin change.
    const auto p = isolatedLiquidation(_usdt, isLong, _s, _par, _e, margins ? *margins : _m,
                                       _mathMaintainMargins_isolated());
    return p ? formatPrice(*p, _symbolM->pricePrecision, isLong) : kNoPrice;
}

QString FuturesPositionMath::forcePriceCross() const
{
    // The price is the contract's holding's in one account: the same for each of its positions.
    if (FuturesRiskIndex::ContractFigures* f = figures()) {
        // Three slots per account: price kind 1 uses slot 1 for an ordinary position and slot 4
        // for a bonus one. Kinds must stay below 3, or ordinary slots would run into the bonus
        // ones.
        std::optional<QString>& slot
            = f->crossPrice[(_position.welfareAccount ? 3 : 0) + std::size_t(priceTypeProvider()())];
        if (!slot)
            slot = crossPrice();
        return *slot;
    }
    return crossPrice();
}

QString FuturesPositionMath::crossPrice() const
{
    // A liquidation counts the position's own account only: a bonus position's margin is not
    // the ordinary one's.
    const FuturesRiskIndex& x = index();
    const FuturesRiskIndex::Holding h = x.crossHolding(_symbolM->symbol, _position.welfareAccount, _usdt);
    const Decimal &l = h.longSize, &sh = h.shortSize;
    if (l == sh)
        return kNoPrice;
    // A position whose rate is unknown adds nothing to the sum, so the total would be too low and
    // the price misleading. No price is shown then.
    bool missing = false;
    const Decimal mm = accountMaintain(&missing);
    if (missing)
        return kNoPrice;
    const FuturesBalanceModel* b = FuturesDataCenter::getUserBalance(state(), _coinUnit);
    if (!b)
        return kNoPrice;
    const Decimal u = accountProfitOfOthers();
    const Decimal balance = StringDecimal::decimal(b->walletBalance) - StringDecimal::decimal(b->isolatedMargin)
                            - StringDecimal::decimal(b->openOrderMarginFrozen) + u;
    // USDT: the size-weighted mean price; coin: the mean that keeps the coin value (harmonic).
    const Decimal el = _usdt ? (safeQuotient(h.longCost, l)) : (safeQuotient(l, h.longCost));
    // For USDT, 2 at 100 and 1 at 130 cost 330, a mean of 110. Coin-margined, 2 at 100 and 1 at
    // 200 cost 0.02 + 0.005 = 0.025, a mean of 3 / 0.025 = 120.
    const Decimal es = _usdt ? (safeQuotient(h.shortCost, sh)) : (safeQuotient(sh, h.shortCost));
    const auto p = crossLiquidation(_usdt, _par, l, el, sh, es, balance, mm);
    return p ? formatPrice(*p, _symbolM->pricePrecision, l > sh) : kNoPrice;
}

// Inverts isolatedLiquidation(): fixes the price and solves for the margin, then applies the
// starting margin as a floor. For a USDT long worth 1000 at entry with mm 5 and f 0, least is 5 +
// 1000 − 980 = 25.
Decimal FuturesPositionMath::_getMinPositionMargin() const
{
    const Decimal mm = mathMaintainMargins();
    const Decimal f = StringDecimal::decimal(_symbolM->liquidationFee);
    const Decimal im = StringDecimal::decimal(FuturesPositionModelEx::startMargins(
        _position, _usdt, DoubleDecimal::shortestText(_symbolM->contractSize)));
    const bool isLong = FuturesPositionModelEx::isLong(_position);
    const Decimal one(1);
    // Keeps the isolated liquidation price at 0.98 / (1 + f) of the entry for a long and
    // 1.02 / (1 - f) for a short, in either margin kind.
    Decimal least;
    if (_usdt) {
        // The notional's share is divided last, so the one rounded quotient is the whole term's.
        const Decimal v = _e * _s * _par;
        least = isLong ? mm + v - safeQuotient(Decimal::fromUnscaled(98, 2) * v, one + f)
                       : mm - v + safeQuotient(Decimal::fromUnscaled(102, 2) * v, one - f);
    } else {
        // k is the liquidation price as a fraction of entry. Coin value moves with the reciprocal
        // price, so the loss to cover is coinValue × (1/k − 1) for a long; with k 0.98 that is
        // about 0.0204 of the coin value.
        const Decimal k = isLong ? (safeQuotient(Decimal::fromUnscaled(98, 2), (one + f))) : (safeQuotient(Decimal::fromUnscaled(102, 2), (one - f)));
        const Decimal coinValue = safeQuotient((_s * _par), _e);
        least = isLong ? mm + coinValue * ((safeQuotient(one, k)) - one) : mm + coinValue * (one - (safeQuotient(one, k)));
    }
    return DecimalEx::max(least, im);
}

// Takes the worse of the mark and last price profits. With margin 100, minimum 25 and a worst
// profit of −10, r is 75 and 65 can be removed.
Decimal FuturesPositionMath::mathIsolatedCanReducedMargins() const
{
    const Decimal uMark = mathFloatProfit_isolated(std::nullopt, CoinSelectedPrice::MARK);
    const Decimal uLast = mathFloatProfit_isolated(std::nullopt, CoinSelectedPrice::NEW);
    const Decimal uMin = DecimalEx::min(uMark, uLast);
    const Decimal r = _m - _getMinPositionMargin();
    // Losses lower the removable amount but gains do not raise it: a worst profit of +10 still
    // gives 75. The outer max turns a shortfall into 0.
    return DecimalEx::max(Decimal(), DecimalEx::min(r, r + uMin));
}

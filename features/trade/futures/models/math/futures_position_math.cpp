#include "features/trade/futures/models/math/futures_position_math.h"

#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/extensions/decimal_ext.h"
#include "features/trade/futures/notifier/futures_providers.h"

namespace FuturesRiskRules {
std::optional<Decimal> maintMarginRate(const QList<FuturesLeverageModel>& brackets, const Decimal& value)
{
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

Decimal floatProfit(bool usdt, bool isLong, const Decimal& z, const Decimal& par, const Decimal& e, const Decimal& p)
{
    if (usdt)
        return isLong ? z * par * (p - e) : z * par * (e - p);
    const Decimal one(1);
    return isLong ? z * par * ((safeQuotient(one, e)) - (safeQuotient(one, p))) : z * par * ((safeQuotient(one, p)) - (safeQuotient(one, e)));
}

std::optional<Decimal> isolatedLiquidation(bool usdt, bool isLong, const Decimal& s, const Decimal& par,
                                           const Decimal& e, const Decimal& m, const Decimal& mm)
{
    const Decimal sp = s * par;
    Decimal r;
    if (usdt)
        r = isLong ? (safeQuotient((mm - m + e * sp), sp)) : (safeQuotient((e * sp - mm + m), sp));
    else
        r = isLong ? (safeQuotient((e * sp), (sp + e * (m - mm)))) : (safeQuotient((e * sp), (sp + e * (mm - m))));
    if (r.isNegative())
        return std::nullopt;
    return r;
}

std::optional<Decimal> crossLiquidation(bool usdt, const Decimal& par, const Decimal& l, const Decimal& el,
                                        const Decimal& sh, const Decimal& es, const Decimal& b, const Decimal& mm)
{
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

QString formatPrice(const Decimal& price, qint64 precision, bool roundUp)
{
    return DecimalEx::formatString(price, int(precision), roundUp ? RoundingMode::ceil : RoundingMode::floor);
}
} // namespace FuturesRiskRules

using namespace FuturesRiskRules;

namespace {
Decimal par(const FuturesSymbolModel& m) { return DoubleDecimal::decimal(m.contractSize); }
bool isCross(const FuturesPositionModel& p) { return p.positionType != QLatin1String("ISOLATED"); }
const QString kNone = QStringLiteral("--");
} // namespace

FuturesPositionMath::FuturesPositionMath(KlineMarketType market, FuturesPositionModel position,
                                         std::optional<FuturesSymbolModel> symbolM)
    : _market(market), _position(std::move(position))
{
    _symbolM = symbolM ? std::move(*symbolM) : FuturesDataCenter::getSymbolModel(state(), _position.symbol);
    _usdt = FuturesSymbolModelEx::isRUVUased(_symbolM);
    _s = StringDecimal::decimal(_position.positionSize);
    _e = StringDecimal::decimal(_position.entryPrice);
    _m = StringDecimal::decimal(_position.isolatedMargin);
    _par = par(_symbolM);
}

const FuturesState& FuturesPositionMath::state() const { return futuresStateProvider(_market).state(); }

Decimal FuturesPositionMath::price(const QString& symbol, CoinSelectedPrice kind) const
{
    return StringDecimal::decimal(FuturesDataCenter::getMathPrice(state(), symbol, kind));
}

bool FuturesPositionMath::sharesCrossMargin(const FuturesPositionModel& p, const FuturesSymbolModel& own) const
{
    if (!isCross(p) || p.welfareAccount != _position.welfareAccount)
        return false;
    if (_usdt)
        return true;
    // Coin-margined contracts share a margin only with contracts settled in the same coin.
    return FuturesSymbolModelEx::coinUnit(own) == FuturesSymbolModelEx::coinUnit(_symbolM);
}

QString FuturesPositionMath::mathMaintainMarginsRate() const
{
    const Decimal v = _usdt ? _s * _par * _e : (safeQuotient((_s * _par), _e));
    const auto r = maintMarginRate(FuturesDataCenter::getLeverList(state(), _position.symbol), v);
    return r ? r->toString() : QStringLiteral("0");
}

Decimal FuturesPositionMath::_mathMaintainMargins_isolated() const
{
    const Decimal r = StringDecimal::decimal(mathMaintainMarginsRate());
    return _usdt ? _s * _par * _e * r : (safeQuotient((_s * _par), _e)) * r;
}

Decimal FuturesPositionMath::crossMaintain(bool* missing) const
{
    const FuturesState& s = state();
    Decimal total;
    for (const FuturesPositionModel& p : s.allPositionList) {
        const FuturesSymbolModel own = FuturesDataCenter::getSymbolModel(s, p.symbol);
        if (!sharesCrossMargin(p, own))
            continue;
        const bool usdt = FuturesSymbolModelEx::isRUVUased(own);
        const Decimal size = StringDecimal::decimal(p.positionSize), e = StringDecimal::decimal(p.entryPrice),
                      pp = par(own);
        const Decimal v = usdt ? size * pp * e : (safeQuotient((size * pp), e));
        const auto r = maintMarginRate(FuturesDataCenter::getLeverList(s, p.symbol), v);
        if (!r) {
            if (missing && size.isPositive())
                *missing = true;
            continue;
        }
        total += v * *r;
    }
    return total;
}

Decimal FuturesPositionMath::mathMaintainMargins_cross() const { return crossMaintain(nullptr); }

Decimal FuturesPositionMath::mathMaintainMargins() const
{
    return FuturesPositionModelEx::isIsolated(_position) ? _mathMaintainMargins_isolated()
                                                         : mathMaintainMargins_cross();
}

Decimal FuturesPositionMath::mathFloatProfit_isolated(std::optional<Decimal> inputPrice,
                                                      std::optional<CoinSelectedPrice> priceType,
                                                      std::optional<Decimal> zhang) const
{
    const Decimal p = inputPrice ? *inputPrice : price(_symbolM.symbol, priceType.value_or(priceTypeProvider()()));
    return floatProfit(_usdt, FuturesPositionModelEx::isLong(_position), zhang ? *zhang : _s, _par, _e, p);
}

Decimal FuturesPositionMath::mathFloatProfit_cross(bool containOwn) const
{
    const FuturesState& s = state();
    const CoinSelectedPrice kind = priceTypeProvider()();
    Decimal total;
    for (const FuturesPositionModel& p : s.allPositionList) {
        const Decimal size = StringDecimal::decimal(p.positionSize);
        if (!size.isPositive())
            continue;
        if (!containOwn && p.symbol == _symbolM.symbol)
            continue;
        const FuturesSymbolModel own = FuturesDataCenter::getSymbolModel(s, p.symbol);
        if (!sharesCrossMargin(p, own))
            continue;
        total += floatProfit(_usdt, FuturesPositionModelEx::isLong(p), size, par(own),
                             StringDecimal::decimal(p.entryPrice), price(p.symbol, kind));
    }
    return total;
}

Decimal FuturesPositionMath::mathMinPNL_cross() const
{
    const FuturesState& s = state();
    Decimal total;
    for (const FuturesPositionModel& p : s.allPositionList) {
        const Decimal size = StringDecimal::decimal(p.positionSize);
        if (!size.isPositive())
            continue;
        const FuturesSymbolModel own = FuturesDataCenter::getSymbolModel(s, p.symbol);
        if (!sharesCrossMargin(p, own))
            continue;
        const bool isLong = FuturesPositionModelEx::isLong(p);
        const Decimal e = StringDecimal::decimal(p.entryPrice), pp = par(own);
        const Decimal atMark = floatProfit(_usdt, isLong, size, pp, e, price(p.symbol, CoinSelectedPrice::MARK));
        const Decimal atLast = floatProfit(_usdt, isLong, size, pp, e, price(p.symbol, CoinSelectedPrice::NEW));
        total += DecimalEx::min(atMark, atLast);
    }
    return total;
}

Decimal FuturesPositionMath::mathFloatProfit(bool isContainOwn, bool isMathOwn) const
{
    if (FuturesPositionModelEx::isIsolated(_position) || isMathOwn)
        return mathFloatProfit_isolated();
    return mathFloatProfit_cross(isContainOwn);
}

Decimal FuturesPositionMath::mathMarginsRate() const
{
    const Decimal u = mathFloatProfit(true);
    const Decimal mm = mathMaintainMargins();
    Decimal base;
    if (FuturesPositionModelEx::isIsolated(_position)) {
        base = _m;
    } else {
        const FuturesBalanceModel* b = FuturesDataCenter::getUserBalance(state(), FuturesSymbolModelEx::coinUnit(_symbolM));
        if (!b)
            return {};
        base = StringDecimal::decimal(b->walletBalance) - StringDecimal::decimal(b->isolatedMargin)
               - StringDecimal::decimal(b->openOrderMarginFrozen);
    }
    return safeQuotient(mm, (base + u));
}

Decimal FuturesPositionMath::mathProfitRate() const { return safeQuotient(mathFloatProfit(false, true), _m); }

QString FuturesPositionMath::mathForcePrice(std::optional<Decimal> margins) const
{
    const FuturesState& s = state();
    if (FuturesPositionModelEx::isIsolated(_position)) {
        // Without brackets the maintenance margin is unknown, and so is the price.
        if (FuturesDataCenter::getLeverList(s, _position.symbol).isEmpty())
            return kNone;
        const bool isLong = FuturesPositionModelEx::isLong(_position);
        const auto p = isolatedLiquidation(_usdt, isLong, _s, _par, _e, margins ? *margins : _m,
                                           _mathMaintainMargins_isolated());
        return p ? formatPrice(*p, _symbolM.pricePrecision, isLong) : kNone;
    }
    // Cross: the contract's ordinary cross positions, entry prices weighted by size.
    Decimal l, sh, lCost, shCost;
    for (const FuturesPositionModel& p : s.allPositionList) {
        if (!isCross(p) || p.welfareAccount != _position.welfareAccount || p.symbol != _symbolM.symbol)
            continue;
        const Decimal size = StringDecimal::decimal(p.positionSize), e = StringDecimal::decimal(p.entryPrice);
        if (FuturesPositionModelEx::isLong(p)) {
            l += size;
            lCost += _usdt ? size * e : (safeQuotient(size, e));
        } else {
            sh += size;
            shCost += _usdt ? size * e : (safeQuotient(size, e));
        }
    }
    if (l == sh)
        return kNone;
    bool missing = false;
    const Decimal mm = crossMaintain(&missing);
    if (missing)
        return kNone;
    const FuturesBalanceModel* b = FuturesDataCenter::getUserBalance(s, FuturesSymbolModelEx::coinUnit(_symbolM));
    if (!b)
        return kNone;
    const Decimal u = mathFloatProfit_cross(false);
    const Decimal balance = StringDecimal::decimal(b->walletBalance) - StringDecimal::decimal(b->isolatedMargin)
                            - StringDecimal::decimal(b->openOrderMarginFrozen) + u;
    // USDT: the size-weighted mean price; coin: the mean that keeps the coin value (harmonic).
    const Decimal el = _usdt ? (safeQuotient(lCost, l)) : (safeQuotient(l, lCost));
    const Decimal es = _usdt ? (safeQuotient(shCost, sh)) : (safeQuotient(sh, shCost));
    const auto p = crossLiquidation(_usdt, _par, l, el, sh, es, balance, mm);
    return p ? formatPrice(*p, _symbolM.pricePrecision, l > sh) : kNone;
}

Decimal FuturesPositionMath::_getMinPositionMargin() const
{
    const Decimal mm = mathMaintainMargins();
    const Decimal f = StringDecimal::decimal(_symbolM.liquidationFee);
    const Decimal im = StringDecimal::decimal(FuturesPositionModelEx::startMargins(
        _position, _usdt, DoubleDecimal::shortestText(_symbolM.contractSize)));
    const bool isLong = FuturesPositionModelEx::isLong(_position);
    const Decimal one(1);
    // Keeps the isolated liquidation price at 0.98 / (1 + f) of the entry for a long and
    // 1.02 / (1 - f) for a short, in either margin kind.
    const Decimal k = isLong ? (safeQuotient(Decimal::fromUnscaled(98, 2), (one + f))) : (safeQuotient(Decimal::fromUnscaled(102, 2), (one - f)));
    Decimal least;
    if (_usdt) {
        const Decimal v = _e * _s * _par;
        least = isLong ? mm + v * (one - k) : mm + v * (k - one);
    } else {
        const Decimal coinValue = safeQuotient((_s * _par), _e);
        least = isLong ? mm + coinValue * ((safeQuotient(one, k)) - one) : mm + coinValue * (one - (safeQuotient(one, k)));
    }
    return DecimalEx::max(least, im);
}

Decimal FuturesPositionMath::mathIsolatedCanReducedMargins() const
{
    const Decimal uMark = mathFloatProfit_isolated(std::nullopt, CoinSelectedPrice::MARK);
    const Decimal uLast = mathFloatProfit_isolated(std::nullopt, CoinSelectedPrice::NEW);
    const Decimal uMin = DecimalEx::min(uMark, uLast);
    const Decimal r = _m - _getMinPositionMargin();
    return DecimalEx::max(Decimal(), DecimalEx::min(r, r + uMin));
}

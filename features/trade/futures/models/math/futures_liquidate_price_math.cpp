/*
 * Projects a liquidation price by merging the order with what is already held. The constructor
 * copies the futures state and parses the position's texts, inputs() works out the order's size,
 * price and the merged entry once, and the maintenance rate follows from the merged notional. The
 * isolated path then solves with this position's margin alone, the cross path with the account's
 * free balance and both sides of the contract. Either one ends in "--" when a figure it needs is
 * missing.
 */
#include "features/trade/futures/models/math/futures_liquidate_price_math.h"

#include "common/market/decimal_ext.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/models/math/futures_risk_index.h"

using namespace FuturesRiskRules;

// The position has to be the one held on the given side, because its size and entry are blended
// with the order's.
FuturesLiquidatePriceMath::FuturesLiquidatePriceMath(KlineMarketType market, Decimal orderMargin,
                                                     LongShortDirection side, FuturesPositionModel position,
                                                     FuturesSymbolModel symbol, std::optional<qint64> zhang)
    : _market(market), _state(futuresStateProvider(market).state()), _side(side), _position(std::move(position)),
      _symbol(std::move(symbol)),
      _orderMargin(std::move(orderMargin)), _givenZhang(zhang)
{
    _usdt = FuturesSymbolModelEx::isRUVUased(_symbol);
    _zhang = StringDecimal::decimal(_position.positionSize);
    _entryPrice = StringDecimal::decimal(_position.entryPrice);
    _m0 = StringDecimal::decimal(_position.isolatedMargin);
    _par = DoubleDecimal::decimal(_symbol.contractSize);
}

// The cached result is not refreshed. That holds because the state is a private copy and the other
// members it reads are not changed after construction; make a new object for new input.
const FuturesLiquidatePriceMath::Inputs& FuturesLiquidatePriceMath::inputs() const
{
    if (_inputs)
        return *_inputs;
    Inputs in;
    // Tests for presence, so a given count of 0 is used as 0 and does not fall back to the state.
    in.zhang = Decimal(_givenZhang ? *_givenZhang : FuturesSateNotifierEx::getZhang(_state, _side));
    // A market order has no entered price, so the last traded price stands in.
    in.price = StringDecimal::decimal(_state.orderType == FuturesOrderType::MARKET ? _state.tickerM.c
                                                                                   : _state.priceInputValue);
    const Decimal& q = in.zhang;
    const Decimal& p = in.price;
    // USDT-margined entries average by size: 10 contracts at 100 and 30 at 120 give 4,600 / 40 =
    // 115. Coin-margined ones average harmonically, since value is size over price: 40 / (0.1 +
    // 0.25) is about 114.29.
    in.average = _usdt ? safeQuotient((_zhang * _entryPrice + q * p), (_zhang + q))
                       : safeQuotient((_zhang + q), ((safeQuotient(_zhang, _entryPrice)) + (safeQuotient(q, p))));
    // q and p refer into in, so the average must be finished before this move.
    _inputs = std::move(in);
    return *_inputs;
}

Decimal FuturesLiquidatePriceMath::_inputZhang() const { return inputs().zhang; }

Decimal FuturesLiquidatePriceMath::_inputPrice() const { return inputs().price; }

Decimal FuturesLiquidatePriceMath::_openAvgPrice() const { return inputs().average; }

std::optional<Decimal> FuturesLiquidatePriceMath::_mathMaintainMarginsRate() const
{
    const Decimal a = _openAvgPrice(), q = _zhang + _inputZhang();
    // Notional of the merged position, in USDT or in coin; its size decides the rate, so a large
    // order can raise the rate for the contracts already held.
    const Decimal v = _usdt ? q * _par * a : (safeQuotient((q * _par), a));
    return FuturesRiskIndex::of(_market).rate(_symbol.symbol, v);
}

// Maintenance margin of q contracts at price x. USDT-margined: 20 contracts of 0.001 at 60,000
// with rate 0.004 need 1,200 * 0.004 = 4.8.
Decimal FuturesLiquidatePriceMath::maintain(const Decimal& q, const Decimal& x, const Decimal& r) const
{
    return _usdt ? q * _par * x * r : (safeQuotient((q * _par), x)) * r;
}

QString FuturesLiquidatePriceMath::_mathLiquidatePrice_isolated() const
{
    const auto rate = _mathMaintainMarginsRate();
    if (!rate)
        return kNoPrice;
    const Decimal qt = _zhang + _inputZhang(), m = _orderMargin + _m0, a = _openAvgPrice();
    const Decimal mm = maintain(qt, a, *rate);
    const bool isLong = _side == LongShortDirection::LONG;
    const auto p = isolatedLiquidation(isUsdtMarginedMarket(_market), isLong, qt, _par, a, m, mm);
    return p ? formatPrice(*p, _symbol.pricePrecision, isLong) : kNoPrice;
}

QString FuturesLiquidatePriceMath::_mathLiquidatePrice_cross() const
{
    // The ordinary account's cross holding of the contract; a bonus position's margin is apart.
    const FuturesRiskIndex::Holding h = FuturesRiskIndex::of(_market).crossHolding(_symbol.symbol, false, _usdt);
    Decimal l = h.longSize, sh = h.shortSize;
    const Decimal &lCost = h.longCost, &shCost = h.shortCost;
    // Turns the summed cost back into an average entry. USDT-margined cost is size times price, so
    // 1,200,000 over 20 contracts is 60,000; coin-margined cost is size over price, hence the
    // inverted division.
    Decimal el = _usdt ? (safeQuotient(lCost, l)) : (safeQuotient(l, lCost));
    Decimal es = _usdt ? (safeQuotient(shCost, sh)) : (safeQuotient(sh, shCost));
    const Decimal q = _inputZhang(), a = _openAvgPrice();
    // The order joins its own side and that side's entry becomes the merged one; the opposite side
    // stays as held.
    if (_side == LongShortDirection::LONG) {
        l += q;
        el = a;
    } else {
        sh += q;
        es = a;
    }
    // Equal sides cancel out: a price move wins on one what it loses on the other, so no price
    // leads to liquidation. This must be tested after the order is added: long 10 and short 30
    // with a long order of 20 ends here.
    if (l == sh)
        return kNoPrice;
    const auto rate = _mathMaintainMarginsRate();
    if (!rate)
        return kNoPrice;
    // The existing cross positions' margin plus the order's at its own price.
    const FuturesPositionMath others(_market, FuturesPositionModel{}, _symbol);
    const Decimal mm = others.accountMaintain() + maintain(q, _inputPrice(), *rate);
    const Decimal u = others.accountProfitOfOthers();
    const FuturesBalanceModel* b = FuturesDataCenter::getUserBalance(_state, FuturesSymbolModelEx::coinUnit(_symbol));
    if (!b)
        return kNoPrice;
    // Margin tied to isolated positions and open orders can't support the cross holding. A wallet
    // of 1,000 with 100 isolated, 50 frozen and u = -30 leaves 820.
    const Decimal balance = StringDecimal::decimal(b->walletBalance) - StringDecimal::decimal(b->isolatedMargin)
                            - StringDecimal::decimal(b->openOrderMarginFrozen) + u;
    const auto p = crossLiquidation(_usdt, _par, l, el, sh, es, balance, mm);
    // The larger side decides the direction, which may be opposite to the order's side.
    return p ? formatPrice(*p, _symbol.pricePrecision, l > sh) : kNoPrice;
}

QString FuturesLiquidatePriceMath::mathLiquidatePrice() const
{
    return FuturesSateNotifierEx::getLeverType(_state, _side) == LeverageType::ISOLATED ? _mathLiquidatePrice_isolated()
                                                                                        : _mathLiquidatePrice_cross();
}

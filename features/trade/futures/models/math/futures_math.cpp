/*
 * Sizes an order for either side under two limits, what the balance can pay for and what the
 * leverage bracket still allows. init picks the subclass by market kind; the base class looks up
 * position, leverage and brackets, and the subclasses turn them into contracts and margins. Price,
 * size, fee and balance are fixed at construction, while position, brackets and unit are read from
 * the live futures state on each call, so results can change between calls on the same object.
 */
#include "features/trade/futures/models/math/futures_math.h"

#include "common/market/decimal_ext.h"
#include "features/trade/futures/apis/futures_data_center.h"

#include <algorithm>
#include <limits>

FuturesMath::FuturesMath(KlineMarketType market_, FuturesSymbolModel symbolM_, Decimal price_, Decimal zhang_,
                         Decimal orderCount_, Decimal contractSize_, Decimal takerFee_, Decimal availableBalance_)
    : market(market_), symbolM(std::move(symbolM_)), price(std::move(price_)), zhang(std::move(zhang_)),
      orderCount(std::move(orderCount_)), contractSize(std::move(contractSize_)), takerFee(std::move(takerFee_)),
      availableBalance(std::move(availableBalance_))
{
    // Counts direct construction as well as objects made by init.
    ++_built;
}

std::unique_ptr<FuturesMath> FuturesMath::init(KlineMarketType market, FuturesSymbolModel symbolM, Decimal price,
                                               Decimal zhang, Decimal orderCount, Decimal contractSize,
                                               Decimal takerFee, Decimal availableBalance)
{
    if (isUsdtMarginedMarket(market))
        return std::make_unique<UsdtBasedMath>(market, std::move(symbolM), std::move(price), std::move(zhang),
                                               std::move(orderCount), std::move(contractSize), std::move(takerFee),
                                               std::move(availableBalance));
    return std::make_unique<CoinBasedMath>(market, std::move(symbolM), std::move(price), std::move(zhang),
                                           std::move(orderCount), std::move(contractSize), std::move(takerFee),
                                           std::move(availableBalance));
}

const FuturesState& FuturesMath::state() const { return futuresStateProvider(market).state(); }

// Returns an empty model when the side holds nothing, so callers need no null check. The symbol
// must match in case.
FuturesPositionModel FuturesMath::_getPosition(LongShortDirection side) const
{
    const FuturesPositionModel* p = FuturesDataCenter::findPosition(state(), side, symbolM.symbol, Qt::CaseSensitive);
    return p ? *p : FuturesPositionModel{};
}

Decimal FuturesMath::lever(LongShortDirection side) const
{
    const FuturesPositionModel p = _getPosition(side);
    return Decimal(p.leverage > 0 ? p.leverage : symbolM.initLeverage);
}

UnitType FuturesMath::unitType() const { return state().unitType; }

QList<FuturesLeverageModel> FuturesMath::_leverList() const
{
    return FuturesDataCenter::getLeverList(state(), symbolM.symbol);
}

std::optional<Decimal> FuturesMath::_getLeverMaxNominalValue(LongShortDirection side) const
{
    const Decimal l = lever(side);
    std::optional<Decimal> best;
    for (const FuturesLeverageModel& b : _leverList()) {
        // A bracket whose maximum leverage is below the side's does not admit it. At 20X, brackets
        // of 50X up to 100,000, 20X up to 500,000 and 10X up to 1,000,000 give 500,000.
        if (StringDecimal::decimal(b.maxLeverage) < l)
            continue;
        const Decimal v = StringDecimal::decimal(b.maxNominalValue);
        // Keeps the largest value whatever the order of the list.
        if (!best || v > *best)
            best = v;
    }
    return best;
}

Decimal FuturesMath::onBook(const FuturesPositionModel& p, LongShortDirection side) const
{
    const Decimal one(1);
    // Dividing by the reciprocal multiplies the frozen margin by leverage plus fee: 30 at 20X with
    // a fee of 0.0005 gives about 600.015.
    return safeQuotient(StringDecimal::decimal(p.openOrderMarginFrozen), (safeQuotient(one, (lever(side) + takerFee))));
}

namespace {
// Stands for "no bracket limit", so that the min in openAmounts leaves the decision to the
// balance.
Decimal unlimited() { return DoubleDecimal::decimal(std::numeric_limits<double>::max()); }
} // namespace

Decimal UsdtBasedMath::riskMaxValue(LongShortDirection side) const
{
    const auto r = _getLeverMaxNominalValue(side);
    if (!r)
        return unlimited();
    const FuturesPositionModel p = _getPosition(side);
    const Decimal held = StringDecimal::decimal(p.positionSize) * StringDecimal::decimal(p.entryPrice) * contractSize;
    // Bracket room left after the position and its open orders, in contracts. With a bracket of
    // 6,000, 20 contracts of 0.001 held from 60,000 and no orders, (6,000 - 1,200) / 60 = 80 at a
    // price of 60,000. The result is negative once the bracket is exceeded.
    return safeQuotient((*r - held - onBook(p, side)), (price * contractSize));
}

Decimal UsdtBasedMath::openAmounts(LongShortDirection side) const
{
    const Decimal one(1);
    // Cost of one unit of notional: its margin share plus the taker fee, 1/20 + 0.0005 = 0.0505 at
    // 20X.
    const Decimal k = (safeQuotient(one, lever(side))) + takerFee;
    const Decimal byBalance = safeQuotient(availableBalance, ((price * contractSize) * k));
    // The outer max turns an exceeded bracket into 0. A contract at 60,000 of size 0.001 costs 60
    // * 0.0505 = 3.03, so a balance of 1,000 pays for 330.03, cut to 330 whole contracts.
    return DecimalEx::max(Decimal(), DecimalEx::min(byBalance, riskMaxValue(side))).floor(0);
}

Decimal UsdtBasedMath::openMargins(LongShortDirection side) const
{
    // When the user enters the cost, the entered amount already is the margin. Otherwise it is
    // notional over leverage: 60,000 * 10 * 0.001 / 20 = 30.
    if (unitType() == UnitType::costValue)
        return orderCount;
    return safeQuotient((price * zhang * contractSize), lever(side));
}

Decimal CoinBasedMath::riskMaxValue(LongShortDirection side) const
{
    const auto r = _getLeverMaxNominalValue(side);
    if (!r)
        return unlimited();
    const FuturesPositionModel p = _getPosition(side);
    // Coin-margined notional is size over price, so the held value, like the bracket it is taken
    // from, is counted in coin.
    const Decimal held = safeQuotient((StringDecimal::decimal(p.positionSize) * contractSize), StringDecimal::decimal(p.entryPrice));
    // Multiplying by the price turns the coin left into contracts: 0.8 coin at 50,000 with a
    // contract size of 100 is 400.
    return safeQuotient(((*r - held - onBook(p, side)) * price), contractSize);
}

Decimal CoinBasedMath::openAmounts(LongShortDirection side) const
{
    const Decimal one(1);
    const Decimal k = (safeQuotient(one, lever(side))) + takerFee;
    // The divisor is one contract's cost in coin, so availableBalance has to be in coin as well.
    const Decimal byBalance = safeQuotient(availableBalance, (safeQuotient((contractSize * k), price)));
    return DecimalEx::max(Decimal(), DecimalEx::min(byBalance, riskMaxValue(side)));
}

Decimal CoinBasedMath::openMargins(LongShortDirection side) const
{
    const UnitType u = unitType();
    // In both cost units orderCount is returned as it stands, without conversion here.
    if (u == UnitType::costValue || u == UnitType::usdtCost)
        return orderCount;
    return safeQuotient((safeQuotient((zhang * contractSize), price)), lever(side));
}

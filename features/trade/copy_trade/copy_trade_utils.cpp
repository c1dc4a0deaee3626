/*
 * Works out what an open copied position has gained or lost, and that gain as a fraction of its
 * base. The inputs become Decimal before the first subtraction, and only the finished pair returns
 * to double.
 */
#include "features/trade/copy_trade/copy_trade_utils.h"

#include "common/market/decimal_ext.h"
#include "features/trade/common/utils/trade_decimals.h"

namespace {
using trade_decimals::dec;
} // namespace

std::pair<double, double> CopyTradeUtils::futuresCalculateUnrealised(LongShortDirection direction, double quantity,
                                                                     double contractSize, double currentPrice,
                                                                     double entryPrice, double baseAmount)
{
    // A long of 10 contracts sized 0.01, entered at 100 and now at 110 with a base of 5: size 0.1,
    // move 10, profit 1, rate 0.2. A short gives -1 and -0.2.
    const Decimal size = dec(quantity) * dec(contractSize);
    const Decimal move = direction == LongShortDirection::LONG ? dec(currentPrice) - dec(entryPrice)
                                                               : dec(entryPrice) - dec(currentPrice);
    const Decimal profit = size * move;
    return {profit.toDouble(), safeQuotient(profit, dec(baseAmount)).toDouble()};
}

std::pair<double, double> CopyTradeUtils::spotCalculateUnrealised(double boughtQuantity, double currentPrice,
                                                                  double buyPrice)
{
    const Decimal bought = dec(boughtQuantity);
    const Decimal profit = bought * (dec(currentPrice) - dec(buyPrice));
    // The base is the cost: 2 bought at 100, now at 110, give 20 ÷ 200 = 0.1.
    return {profit.toDouble(), safeQuotient(profit, bought * dec(buyPrice)).toDouble()};
}

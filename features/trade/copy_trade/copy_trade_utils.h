#pragma once
// Unrealised profit and its rate of a copied order, in exact decimals from the double inputs.
// A base of 0 gives a rate of 0.
#include "common/market/spot_market_config.h"

#include <utility>

namespace CopyTradeUtils {
/// (profit, rate): quantity × contract size × (current − entry) for a long, the reverse for a
/// short; rate = profit ÷ base amount.
std::pair<double, double> futuresCalculateUnrealised(LongShortDirection direction, double quantity, double contractSize,
                                                     double currentPrice, double entryPrice, double baseAmount);
/// (profit, rate): bought × (current − buy price); rate = profit ÷ (bought × buy price).
std::pair<double, double> spotCalculateUnrealised(double boughtQuantity, double currentPrice, double buyPrice);
} // namespace CopyTradeUtils

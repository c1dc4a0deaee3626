#pragma once
// The checks the order button runs before an order goes out, in the order it runs them. Each
// returns the message of its failure, none when the order may proceed; the form shows it once as a
// warning and leaves the state as it is, so the user can mend the field and press again.
#include "features/trade/futures/global_state/futures_state.h"

#include <QString>
#include <optional>

namespace FuturesStateValidator {
// isBuy: the buy button (open long, close short) rather than the sell button.
std::optional<QString> isPriceValid(const FuturesState& state, bool isBuy);
std::optional<QString> isCountValid(const FuturesState& state);
/// Sizes the order of the state it is given (both sides, at that state's prices and balance).
std::optional<QString> isCostMarginsValid(const FuturesState& state, KlineMarketType market, bool isBuy);
std::optional<QString> isNominalValid(const FuturesState& state, bool isBuy);
std::optional<QString> isStopPLValid(const FuturesState& state, KlineMarketType market, bool isBuy);
std::optional<QString> trackOrderValid(const FuturesState& state);

/// Every check of the order button in its order: the message of the first failure, none when all pass.
std::optional<QString> isOrderValid(const FuturesState& state, KlineMarketType market, bool isBuy);
} // namespace FuturesStateValidator

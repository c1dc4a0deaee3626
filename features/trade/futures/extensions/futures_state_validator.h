#pragma once
// The checks the order button runs before an order goes out, in the order it runs them. Each
// returns true when the order may proceed; a failure shows its message once as a warning and
// leaves the state as it is, so the user can mend the field and press again.
#include "features/trade/futures/global_state/futures_state.h"

#include <QString>
#include <optional>

namespace FuturesStateValidator {
// isBuy: the buy button (open long, close short) rather than the sell button.
bool isPriceValid(const FuturesState& state, bool isBuy);
bool isCountValid(const FuturesState& state);
bool isCostMarginsValid(const FuturesState& state, KlineMarketType market, bool isBuy);
bool isNominalValid(const FuturesState& state, bool isBuy);
bool isStopPLValid(const FuturesState& state, KlineMarketType market, bool isBuy);
bool trackOrderValid(const FuturesState& state);

/// The same checks without the warning: the message of the first failure, none when it passes.
namespace message {
std::optional<QString> price(const FuturesState& state, bool isBuy);
std::optional<QString> count(const FuturesState& state);
std::optional<QString> costMargins(const FuturesState& state, KlineMarketType market, bool isBuy);
std::optional<QString> nominal(const FuturesState& state, bool isBuy);
std::optional<QString> stopPL(const FuturesState& state, KlineMarketType market, bool isBuy);
std::optional<QString> trackOrder(const FuturesState& state);
} // namespace message

/// Every check of the order button in its order, stopping at the first failure (shown).
bool isOrderValid(const FuturesState& state, KlineMarketType market, bool isBuy);
} // namespace FuturesStateValidator

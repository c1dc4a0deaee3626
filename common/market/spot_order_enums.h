#pragma once
// Enumerations of spot orders and balances, with their server keys.
#include <QString>
#include <optional>

/// The trade business kind of a spot order or balance.
enum class BizType { spot, lever, futures };

/// "SPOT", "LEVER", "FUTURES".
QString key(BizType type);

/// The kind whose server key equals text exactly (spot, lever, futures compared in that order);
/// nothing for any other or absent text.
std::optional<BizType> bizTypeFromString(const std::optional<QString>& text);

/// The order-type filter of the order history, with the order interface's server texts.
enum class OrderType { limit, market };

/// "LIMIT", "MARKET".
QString key(OrderType type);

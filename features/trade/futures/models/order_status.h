#pragma once
// The status of a finished order with its server state text; open states ("NEW") have none.
#include <QString>
#include <optional>

enum class OrderStatus { partiallyFilled, filled, canceled, rejected, expired };

/// The server's text for the status.
inline QString orderStatusKey(OrderStatus s)
{
    switch (s) {
    case OrderStatus::partiallyFilled:
        return QStringLiteral("PARTIALLY_FILLED");
    case OrderStatus::filled:
        return QStringLiteral("FILLED");
    case OrderStatus::canceled:
        return QStringLiteral("CANCELED");
    case OrderStatus::rejected:
        return QStringLiteral("REJECTED");
    case OrderStatus::expired:
        return QStringLiteral("EXPIRED");
    }
    return {};
}

namespace OrderStatusEx {
/// The status whose text equals text exactly; none for any other text or none.
inline std::optional<OrderStatus> fromString(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    for (OrderStatus s : {OrderStatus::partiallyFilled, OrderStatus::filled, OrderStatus::canceled,
                          OrderStatus::rejected, OrderStatus::expired}) {
        if (orderStatusKey(s) == *text)
            return s;
    }
    return std::nullopt;
}
} // namespace OrderStatusEx

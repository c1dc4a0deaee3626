/*
 * Maps business kinds and order types to server texts; the reverse lookup compares against key()
 * itself, so each spelling is kept in one place.
 */
#include "common/market/spot_order_enums.h"

QString key(BizType type)
{
    switch (type) {
    case BizType::spot:
        return QStringLiteral("SPOT");
    case BizType::lever:
        return QStringLiteral("LEVER");
    case BizType::futures:
        return QStringLiteral("FUTURES");
    }
    // Only a value outside the enumeration gets here.
    return QStringLiteral("SPOT");
}

std::optional<BizType> bizTypeFromString(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    for (BizType t : {BizType::spot, BizType::lever, BizType::futures}) {
        if (key(t) == *text)
            return t;
    }
    return std::nullopt;
}

QString key(OrderType type)
{
    return type == OrderType::limit ? QStringLiteral("LIMIT") : QStringLiteral("MARKET");
}

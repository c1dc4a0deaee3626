/*
 * Converts setting values to their stored text or codes and back. The looping lookups call the
 * forward functions, so each pair shares one mapping.
 */
#include "common/utils/setting_types.h"

QString klineColorTypeKey(KlineColorType type)
{
    return type == KlineColorType::greenUpRedDown ? QStringLiteral("greenUpRedDown") : QStringLiteral("redUpGreenDown");
}

// The match is exact and case-sensitive: "redupgreendown" gives nullopt.
std::optional<KlineColorType> klineColorTypeFromKey(const QString& key)
{
    for (KlineColorType t : {KlineColorType::redUpGreenDown, KlineColorType::greenUpRedDown}) {
        if (klineColorTypeKey(t) == key)
            return t;
    }
    return std::nullopt;
}

int orderLayoutTypeCode(OrderLayoutType type)
{
    return type == OrderLayoutType::left ? 0 : 1;
}

// The int code is widened to qint64 for the comparison, so 4294967296 does not wrap to 0; it
// matches neither code and gives right.
OrderLayoutType OrderLayoutTypeEx::fromInt(qint64 code)
{
    for (OrderLayoutType t : {OrderLayoutType::left, OrderLayoutType::right}) {
        if (orderLayoutTypeCode(t) == code)
            return t;
    }
    return OrderLayoutType::right;
}

OrderLayoutType OrderLayoutTypeEx::fromString(const QString& text)
{
    return text == QLatin1String("left") ? OrderLayoutType::left : OrderLayoutType::right;
}

QString orderLayoutTypeName(OrderLayoutType type)
{
    return type == OrderLayoutType::left ? QStringLiteral("left") : QStringLiteral("right");
}

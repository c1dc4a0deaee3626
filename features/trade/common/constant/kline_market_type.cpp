/*
 * Maps market kinds to their wire text and back by position in one list, and tells the simulated
 * kinds apart.
 */
#include "features/trade/common/constant/kline_market_type.h"

#include <QStringList>

namespace {
// Entry n belongs to enum member n; a member added in the middle needs its text at the same place,
// or both directions shift.
const QStringList kWire{QStringLiteral("SPOT"),     QStringLiteral("MARGIN"),    QStringLiteral("U_FUTURES"),
                        QStringLiteral("DE_U_FUTURES"), QStringLiteral("FORCE"), QStringLiteral("C_FUTURES"),
                        QStringLiteral("DE_C_FUTURES"), QStringLiteral("SIM_U_FUTURES"),
                        QStringLiteral("SIM_C_FUTURES")};
}

QString klineMarketTypeWire(KlineMarketType type)
{
    return kWire.at(int(type));
}

std::optional<KlineMarketType> klineMarketTypeFromWire(const QString& text)
{
    // indexOf gives -1 for unknown text; "C_FUTURES" gives 5, which is cType.
    const qsizetype i = kWire.indexOf(text);
    return i < 0 ? std::nullopt : std::optional<KlineMarketType>(KlineMarketType(i));
}

bool isSimulated(KlineMarketType type)
{
    return type == KlineMarketType::simUType || type == KlineMarketType::simCType;
}

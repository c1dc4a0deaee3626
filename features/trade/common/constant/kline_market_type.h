#pragma once
// The market kind of a trade screen, with its wire text.
#include <QString>
#include <optional>

enum class KlineMarketType { spot, margin, uType, deUType, forceType, cType, deCType, simUType, simCType };

/// "SPOT", "MARGIN", "U_FUTURES", ...
QString klineMarketTypeWire(KlineMarketType type);
std::optional<KlineMarketType> klineMarketTypeFromWire(const QString& text);
bool isSimulated(KlineMarketType type);

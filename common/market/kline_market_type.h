#pragma once
// The market kind of a trade screen, with its wire text, and the candle intervals.
#include "common/market/k_line_interval_enum.h"
#include <QList>
#include <QString>
#include <optional>

enum class KlineMarketType { spot, margin, uType, deUType, forceType, cType, deCType, simUType, simCType };

/// "SPOT", "9", "2", "3", "4", "5", "6", "7", "8".
QString klineMarketTypeWire(KlineMarketType type);
/// Exact wire text, else nothing ("1", the K-line route's default, names none).
std::optional<KlineMarketType> klineMarketTypeFromWire(const QString& text);
/// The market type named by a route or link argument: a wire text, or spot's older text "1" (the
/// K-line route's default); else nothing.
std::optional<KlineMarketType> klineMarketTypeFromRoute(const QString& text);
bool isSimulated(KlineMarketType type);
/// "USD" for the coin-margined kinds, else "USDT".
QString regularPriceUnit(KlineMarketType type);
/// "kFuturesAmountType-" + wire text + "-" + user id.
QString appLocalKey(KlineMarketType type, qint64 userId);
/// The short type name of a futures contract: "Perp", "Prediction", or the delivery date taken
/// from its English name (a name longer than 8 characters loses the two characters that start 6
/// before its end, then "<pair> " is removed). The empty text without a contract.
QString getPerpetualName(bool hasContract, const std::optional<QString>& contractType = std::nullopt,
                         const std::optional<QString>& enName = std::nullopt,
                         const std::optional<QString>& pair = std::nullopt);
/// The name the side symbol list shows for a symbol.
QString getSliderViewShowName(KlineMarketType type, const QString& symbol,
                              const std::optional<QString>& spotDisplayName = std::nullopt,
                              const std::optional<QString>& contractType = std::nullopt,
                              const std::optional<QString>& pair = std::nullopt,
                              const std::optional<QString>& enName = std::nullopt);


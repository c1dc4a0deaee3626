#pragma once
// Pair labels of spot orders: base, quote and "BASE/QUOTE" from a symbol's configuration, falling back
// to its display name and then to the order's raw symbol when the configuration is incomplete.
#include "common/market/spot_market_config.h"

#include <QString>
#include <optional>

struct SpotOrderSymbolDisplay
{
    QString base, quote, label;

    static SpotOrderSymbolDisplay resolve(const std::optional<SpotMarketConfig>& config,
                                          const std::optional<QString>& rawSymbol);
    /// "label(unit)", or the label alone for an empty unit.
    static QString labelWithUnit(const QString& label, const QString& unit);
};

#pragma once
// The three calculators' figures, from typed texts and the selected contract. Each answers nothing
// when a typed value is negative, so the screen keeps what it showed.
#include "common/market/futures_enums.h"
#include "common/market/futures_symbol_model.h"
#include "common/market/spot_market_config.h"
#include "features/trade/futures/models/futures_leverage.h"

#include <QString>
#include <optional>

namespace FuturesCalculatorMath {

struct ProfitResult
{
    QString margin, profit, yield;
};
struct TargetResult
{
    QString targetPrice, margin, profit;
};

/// The rate of the bracket with the lowest maximum leverage that still allows leverage; 0 when no
/// bracket allows it or none is loaded.
std::optional<Decimal> maintMarginRate(const QList<FuturesLeverageModel>& brackets, const Decimal& leverage);

/// "95.50 USDT"; "--" when a coin-margined divisor is 0 or less (a price of 0 would read as a real one).
std::optional<QString> liquidationPrice(const FuturesSymbolModel& symbol, const QList<FuturesLeverageModel>& brackets,
                                        LongShortDirection side, const QString& entryPrice, const Decimal& leverage);
std::optional<ProfitResult> profit(const FuturesSymbolModel& symbol, UnitType unit, LongShortDirection side,
                                   const QString& quantity, const QString& entryPrice, const QString& closePrice,
                                   const Decimal& leverage);
std::optional<TargetResult> target(const FuturesSymbolModel& symbol, UnitType unit, LongShortDirection side,
                                   const QString& quantity, const QString& entryPrice, const QString& yield,
                                   const Decimal& leverage);
} // namespace FuturesCalculatorMath

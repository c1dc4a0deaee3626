#pragma once
// The futures order book's amounts, counted in contracts, shown in the chosen quantity unit.
#include "common/market/futures_enums.h"
#include "common/market/futures_symbol_model.h"
#include "features/trade/common/apis/depth_producer.h"
#include "features/trade/common/utils/dateformat.h"

#include <QList>
#include <optional>

struct AppDepthComputeMessage
{
    KlineMarketType marketType = KlineMarketType::uType;
    std::optional<QString> lastPrice;
    QList<DepthItemModel> sellList, buyList;
    std::optional<FuturesSymbolModel> marketConfig;
    UnitType unitType = UnitType::usdtValue;
    bool isChinese = false, isSimpleChinese = false;
    QString groupingSeparator = QStringLiteral(","), decimalSeparator = QStringLiteral(".");
    /// The previous update's levels as received and as converted, when everything else the
    /// conversion reads is unchanged: a level whose amount is the same at its place keeps its text.
    const QList<DepthItemModel>* previousSellRaw = nullptr;
    const QList<DepthItemModel>* previousSellShown = nullptr;
    const QList<DepthItemModel>* previousBuyRaw = nullptr;
    const QList<DepthItemModel>* previousBuyShown = nullptr;
};

namespace FuturesWSHelper {
/// A depth level's amount, a count of contracts (whole ones, grouping commas allowed), in a
/// quantity unit at a price: floored at the unit's precision and abbreviated. Both order books
/// (the futures screen's and the candle page's) show their levels through it.
class DepthAmountInUnit
{
public:
    DepthAmountInUnit(UnitType unit, const FuturesSymbolModel& config, FuturesType type, double price,
                      NumExt::AbbreviationOptions options);
    QString operator()(const QString& contracts) const;

private:
    UnitType _unit;
    FuturesType _type;
    double _contractSize, _price;
    int _precision;
    NumExt::AbbreviationOptions _options;
};

/// [buy side, sell side], each level's display amount in the message's unit. Without a last price
/// both sides keep the contract amount (an empty price reads as none, not as 0). None when a set
/// last price is not a number.
std::optional<QList<QList<DepthItemModel>>> recalculateDepthAmount(const AppDepthComputeMessage& message);
} // namespace FuturesWSHelper

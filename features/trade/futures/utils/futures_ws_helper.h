#pragma once
// The futures order book's amounts, counted in contracts, shown in the chosen quantity unit.
#include "common/market/futures_enums.h"
#include "common/market/futures_symbol_model.h"
#include "features/trade/common/apis/depth_producer.h"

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
/// [buy side, sell side], each level's display amount in the message's unit. Without a last price
/// both sides keep the contract amount (an empty price reads as none, not as 0). None when a set
/// last price is not a number.
std::optional<QList<QList<DepthItemModel>>> recalculateDepthAmount(const AppDepthComputeMessage& message);
} // namespace FuturesWSHelper

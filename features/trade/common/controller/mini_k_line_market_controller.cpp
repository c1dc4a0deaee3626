/*
 * Each push stores its values first and then calls pulse, so a listener that finds a flag raised
 * can read the new values at once.
 */
#include "features/trade/common/controller/mini_k_line_market_controller.h"

void MiniKlineMarketController::pulse(bool& flag)
{
    flag = true;
    // Directly connected listeners run inside this emit; a queued one would run after the flag is
    // lowered and read false.
    Q_EMIT notified();
    flag = false;
}

void MiniKlineMarketController::changeMiniKChartSymbol(const QString& marketType, const QString& symbol)
{
    _marketType = marketType;
    _symbol = symbol;
    pulse(_isUpdateSymbol);
}

void MiniKlineMarketController::updateNewPrice(double price)
{
    _newPrice = price;
    pulse(_isUpdateNewPrice);
}

void MiniKlineMarketController::updateMarkPrice(double price)
{
    _markPrice = price;
    pulse(_isUpdateMarkPrice);
}

void MiniKlineMarketController::updateFistAskBid(std::optional<double> ask, std::optional<double> bid)
{
    _firstAsk = ask;
    _firstBid = bid;
    pulse(_isUpdateFirstAskBid);
}

void MiniKlineMarketController::updateSpotOpenOrders(std::optional<QList<SpotOrderInfo>> orders)
{
    // nullopt is stored as it is and replaces an earlier list.
    _spotOpenOrders = std::move(orders);
    pulse(_isUpdateSpotOpenOrders);
}

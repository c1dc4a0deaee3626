#pragma once
// Copy-trade orders as the copy-trade REST lists send them, the rows the spot trade page shows,
// and the views of the futures copy-trade page. Readers are lenient: a field of another type is
// simply absent, but for the texts of a spot order (see fromSpotMap).
#include "common/market/spot_market_config.h"

#include <QJsonObject>
#include <QString>
#include <optional>

/// One copy-trade order.
struct CopyTradeOrderModel
{
    std::optional<qint64> id, orderId, buyTime, leaderOrderId, closeTime, followCount;
    std::optional<QString> symbol, leaderNickname;
    std::optional<double> buySize, buyPrice, profit, profitRate, price, triggerProfitPrice, triggerStopPrice, sellSize,
        sellPrice;

    /// Figures are read leniently; a text field ("symbol", "leaderNickname", "leaderAvatar") that is
    /// there but no text throws RecordParseError, which fails the whole list.
    static CopyTradeOrderModel fromSpotMap(const QJsonObject& json);
    friend bool operator==(const CopyTradeOrderModel&, const CopyTradeOrderModel&) = default;
};

/// One row of the copy-trade list. Spot orders leave the futures-only figures empty.
struct CopyTradeOrderWidgetModel
{
    std::optional<qint64> id, orderId, closeTime;
    std::optional<QString> symbol;
    std::optional<double> buySize, buyPrice, currentPrice;
    bool isShow = true;
    /// Futures copy trading only: the contract, direction, quantity, entry price and the base of the rate.
    std::optional<QString> contractSymbol;
    std::optional<LongShortDirection> direction;
    std::optional<double> quantity, entryPrice, baseAmount;

    /// A row of the order; none when the order has neither id nor order id (nothing to list it by).
    static std::optional<CopyTradeOrderWidgetModel> fromOrderModel(const CopyTradeOrderModel& order,
                                                                   std::optional<QString> contractSymbol, bool isShow);
    friend bool operator==(const CopyTradeOrderWidgetModel&, const CopyTradeOrderWidgetModel&) = default;
};

/// The two views of the futures copy-trade page; the code selects the server's list.
enum class CurrentTrackType { details, summary };

namespace CurrentTrackTypeEx {
inline int typeCode(CurrentTrackType t) { return t == CurrentTrackType::details ? 1 : 2; }
} // namespace CurrentTrackTypeEx

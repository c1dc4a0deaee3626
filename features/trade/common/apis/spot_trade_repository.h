#pragma once
// REST of spot trading: place, modify and cancel orders, open orders, history, balances, fee
// vouchers, and the two amount checks the order form runs while the user types (exact decimals).
#include "platform/core/ordered_json.h"
#include "common/market/http_request.h"
#include "common/market/spot_market_config.h"
#include "common/market/spot_order_enums.h"
#include "common/network/repo_result.h"
#include "features/trade/common/models/coupon_status_count_item.h"
#include "features/trade/common/models/spot_order_info.h"
#include "features/trade/common/models/trade_side.h"
#include "platform/decimal/decimal.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <optional>

/// One spot balance per currency, as the balances answer carries it.
struct SpotHttpBalance
{
    QJsonObject json;
    QString currency() const { return json.value(QStringLiteral("currency")).toString(); }
    QString availableAmount() const { return json.value(QStringLiteral("availableAmount")).toString(); }
};

struct SpotCoinAmountModel
{
    std::optional<QList<SpotHttpBalance>> assets;
    static SpotCoinAmountModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

/// One spot fill.
struct SpotDealHistoryItemModel
{
    std::optional<QString> tradeId, orderId, symbol, orderSide, price, quantity, quoteQty, fee, feeCurrency,
        takerMaker;
    std::optional<QString> orderType, baseCurrency, quoteCurrency, nftId, symbolType;
    std::optional<qint64> time;
    static SpotDealHistoryItemModel fromJson(const QJsonObject& json);
};

/// One page of a cursor-paged history; the next page starts after the last item's id.
template <typename T>
struct SpotHistoryPage
{
    bool hasPrev = false;
    bool hasNext = false;
    QList<T> items;
    /// Whether the answer carried the key at all: a page without "hasNext" ends no paging.
    bool hasPrevGiven = false, hasNextGiven = false, itemsGiven = false;
    static SpotHistoryPage fromJson(const QJsonObject& json);
};
using SpotHistoryOrderModel = SpotHistoryPage<SpotOrderInfo>;
using SpotDealHistoryModel = SpotHistoryPage<SpotDealHistoryItemModel>;

/// One spot fee voucher.
struct CouponModel
{
    std::optional<QString> nftId, currency, amount;
    /// Exactly "AVAILABLE" or "FROZEN"; any other text gives none.
    std::optional<CouponStatus> status;
    std::optional<qint64> currencyId, createdTime;
    static CouponModel fromJson(const QJsonObject& json);
    /// nftId, currencyId, currency, amount, createdTime, status (as its server key), in that order.
    OrderedJson toJson() const;
};

/// The history filter the spot history screens pass (every part may be absent: no filter).
struct ScreenData
{
    /// The pair; none, or a configuration without a symbol, means every pair.
    std::optional<SpotMarketConfig> marketConfig;
    std::optional<TradeSide> side;
    std::optional<OrderType> orderType;
    /// The status's server key ("FILLED", "CANCELED", "EXPIRED"): the status enumeration belongs to
    /// the futures module, which sits above this one.
    std::optional<QString> orderStatus;
    std::optional<QDateTime> startTime, endTime;

    /// The server texts of the request: the pair's symbol, "BUY"/"SELL", "LIMIT"/"MARKET", milliseconds.
    std::optional<QString> symbolKey() const;
    std::optional<QString> sideKey() const;
    std::optional<QString> orderTypeKey() const;
    std::optional<qint64> startMs() const;
    std::optional<qint64> endMs() const;
};

class SpotTradeRepository
{
public:
    /// side 0 buys, other sells; orderType 0 is a limit order, other a market order. Absent values
    /// go out as JSON null, their keys present. A failure comes back unsaid (the order form says it,
    /// the client would keep quiet about a 5xx or a drop); a signed-out one reads as shown.
    QCoro::Task<RepoResult<>> doOrder(QString symbol, std::optional<QString> voucherId, int orderType,
                                      std::optional<QString> price, std::optional<QString> quantity,
                                      std::optional<QString> quoteQty, int side);
    QCoro::Task<ApiClient::Data> modifyOrder(QJsonObject body);
    QCoro::Task<ApiClient::Data> cancelOrder(QString orderId);
    /// No symbol cancels the open orders of every symbol.
    QCoro::Task<ApiClient::Data> cancelAllOrder(std::optional<QString> symbol);
    QCoro::Task<std::optional<QList<SpotOrderInfo>>> getTradeEntrust();
    QCoro::Task<std::optional<SpotHistoryOrderModel>> getSpotHistoryList(std::optional<QString> fromId,
                                                                         bool hideCancelled, ScreenData filter);
    QCoro::Task<std::optional<SpotDealHistoryModel>> getHistoryDeal(std::optional<QString> fromId, ScreenData filter,
                                                           std::optional<QString> orderId = std::nullopt);
    QCoro::Task<std::optional<SpotOrderInfo>> getSpotOrderDetail(QString orderId);
    QCoro::Task<std::optional<SpotCoinAmountModel>> getCoinAmount();
    QCoro::Task<std::optional<QList<CouponModel>>> getCouponList(QString currency);
    QCoro::Task<QList<QJsonObject>> getSymbolList();

    /// Whether amount is a whole multiple of step (no step or an empty amount conforms).
    static bool tickerSizeConform(const QString& amount, std::optional<double> step);
    /// The nearest valid amount at or below amount; nothing without a step.
    static std::optional<QString> autoAdjustAmount(const QString& amount, std::optional<double> step);
};

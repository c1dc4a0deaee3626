#pragma once
// REST of spot trading: place, modify and cancel orders, open orders, history, balances, fee
// vouchers, and the two amount checks the order form runs while the user types (exact decimals).
#include "features/trade/common/request/http_request.h"
#include "features/trade/market/models/spot_order_info.h"
#include "platform/decimal/decimal.h"

#include <QCoro/QCoroTask>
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

/// The history filter the spot history screens pass (every part may be absent).
struct ScreenData
{
    std::optional<QString> symbol, side, type, state;
    std::optional<qint64> startTime, endTime;
};

class SpotTradeRepository
{
public:
    /// side 0 buys, other sells; orderType 0 is a limit order, other a market order.
    QCoro::Task<Request::Response> doOrder(QString symbol, QString voucherId, int orderType,
                                           std::optional<QString> price, std::optional<QString> quantity,
                                           std::optional<QString> quoteQty, int side);
    QCoro::Task<ApiClient::Data> modifyOrder(QJsonObject body);
    QCoro::Task<ApiClient::Data> cancelOrder(QString orderId);
    QCoro::Task<ApiClient::Data> cancelAllOrder(QString symbol);
    QCoro::Task<std::optional<QList<SpotOrderInfo>>> getTradeEntrust();
    QCoro::Task<std::optional<QJsonObject>> getSpotHistoryList(std::optional<QString> fromId, bool hideCancelled,
                                                               ScreenData filter);
    QCoro::Task<std::optional<QJsonObject>> getHistoryDeal(std::optional<QString> fromId, ScreenData filter,
                                                           std::optional<QString> orderId = std::nullopt);
    QCoro::Task<std::optional<SpotOrderInfo>> getSpotOrderDetail(QString orderId);
    QCoro::Task<std::optional<SpotCoinAmountModel>> getCoinAmount();
    QCoro::Task<std::optional<QList<QJsonObject>>> getCouponList(QString currency);
    QCoro::Task<QList<QJsonObject>> getSymbolList();

    /// Whether amount is a whole multiple of step (no step or an empty amount conforms).
    static bool tickerSizeConform(const QString& amount, std::optional<double> step);
    /// The nearest valid amount at or below amount; nothing without a step.
    static std::optional<QString> autoAdjustAmount(const QString& amount, std::optional<double> step);
};

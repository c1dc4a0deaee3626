#pragma once
// Display rows of the order lists (open orders, order history, fills, order detail), computed once per
// record so the QML rows only bind texts.
#include "features/trade/common/apis/spot_trade_repository.h"
#include "features/trade/common/models/spot_order_info.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// The order detail's head: the pair, its status and tags, and the figures under them.
struct SpotOrderDetailHead
{
    Q_GADGET
    QML_VALUE_TYPE(spotOrderDetailHead)
    Q_PROPERTY(QString orderId MEMBER orderId)
    Q_PROPERTY(QString pair MEMBER pair)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(bool isBuy MEMBER isBuy)
    Q_PROPERTY(QString typeTag MEMBER typeTag)
    Q_PROPERTY(QString sideTag MEMBER sideTag)
    Q_PROPERTY(QString avgPrice MEMBER avgPrice)
    Q_PROPERTY(QString tradeBaseLabel MEMBER tradeBaseLabel)
    Q_PROPERTY(QString tradeBase MEMBER tradeBase)
    Q_PROPERTY(QString tradeQuoteLabel MEMBER tradeQuoteLabel)
    Q_PROPERTY(QString tradeQuote MEMBER tradeQuote)
    Q_PROPERTY(QString fee MEMBER fee)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString endTime MEMBER endTime)

public:
    QString orderId, pair, status;
    bool isBuy = false;
    QString typeTag, sideTag;
    /// The average price, then the order's own ("Market" for a market order).
    QString avgPrice;
    QString tradeBaseLabel, tradeBase, tradeQuoteLabel, tradeQuote, fee, time, endTime;
};

namespace spot_orders {

/// Local time of ms (0 when absent) in the app's date-time format, "yyyy/MM/dd HH:mm:ss".
QString orderTime(std::optional<qint64> ms);
/// An open or history row's time: month, day and time of day, local.
QString orderRowTime(std::optional<qint64> ms);
/// The amount with its own decimals and thousands grouped; absent when missing or not a number.
std::optional<QString> amount(const std::optional<QString>& value);
/// The status label of a finished order (empty for an open or unknown state).
QString statusLabel(const std::optional<QString>& state, const std::optional<QString>& executedQty);
/// The fee currency's (or any currency's) display name; empty when not configured.
QString currencyName(const std::optional<QString>& currency);

QVariantMap currentOrderRow(const SpotOrderInfo& order);
QVariantMap historyOrderRow(const SpotOrderInfo& order);
QVariantMap dealRow(const SpotDealHistoryItemModel& deal);
SpotOrderDetailHead detailHead(const SpotOrderInfo& order);
QVariantMap detailDealRow(const SpotDealHistoryItemModel& deal);

} // namespace spot_orders

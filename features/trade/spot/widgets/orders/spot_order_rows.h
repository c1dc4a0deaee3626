#pragma once
// Display rows of the order lists (open orders, order history, fills, order detail), computed once per
// record so the QML rows only bind texts.
#include "features/trade/common/apis/spot_trade_repository.h"
#include "features/trade/common/models/spot_order_info.h"

#include <QVariantMap>
#include <optional>

namespace spot_orders {

/// Local time of ms (0 when absent) in the app's date-time format, "yyyy/MM/dd HH:mm:ss".
QString orderTime(std::optional<qint64> ms);
/// The amount with its own decimals and thousands grouped; absent when missing or not a number.
std::optional<QString> amount(const std::optional<QString>& value);
/// The status label of a finished order (empty for an open or unknown state).
QString statusLabel(const std::optional<QString>& state, const std::optional<QString>& executedQty);
/// The fee currency's (or any currency's) display name; empty when not configured.
QString currencyName(const std::optional<QString>& currency);

QVariantMap currentOrderRow(const SpotOrderInfo& order);
QVariantMap historyOrderRow(const SpotOrderInfo& order);
QVariantMap dealRow(const SpotDealHistoryItemModel& deal);
QVariantMap detailHead(const SpotOrderInfo& order);
QVariantMap detailDealRow(const SpotDealHistoryItemModel& deal);

} // namespace spot_orders

#pragma once
// How the market and home screens read the AI lists: leniently, so that one unreadable product or
// order leaves that entry out (or a field empty) instead of losing the whole list.
#include "features/ai/models/ai_records.h"

#include <QJsonValue>
#include <QList>
#include <optional>

namespace ai_models {
/// Products of a product-list payload: the "items", "list" (or "records") array, or the payload
/// itself when it is an array; entries that are not objects are skipped.
QList<ProductListItems> productsFromPayload(const QJsonValue& data);
/// Orders of an order-summary payload: groups with a "productType" and their "orderInfoList" (or
/// "orders"); each order takes its group's type.
QList<AIOrderSummaryModel> ordersFromSummary(const QJsonValue& data);
/// A decimal text with exactly 2 decimals, halves away from zero; nothing when not a number.
std::optional<QString> twoDecimals(const std::optional<QString>& text);
} // namespace ai_models

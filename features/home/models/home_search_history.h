#pragma once
// One line of the home search history, stored under "local.home.search.history".
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

/// The order matters: the history view dispatches on the position.
enum class HomeSearchHistoryType { finance, spot, future };

namespace home_search_history_type {
/// "finance", "spot", "futureU".
QString value(HomeSearchHistoryType type);
/// The first type whose value text equals the text; nothing otherwise.
std::optional<HomeSearchHistoryType> fromValue(const QString& text);
} // namespace home_search_history_type

struct HomeSearchHistory
{
    std::optional<HomeSearchHistoryType> type;
    std::optional<QString> symbol, base, quote, stakeDays, productId;

    static HomeSearchHistory fromJson(const QJsonObject& json);
    /// All six keys, nulls included, in the order type, symbol, base, quote, stakeDays, productId.
    OrderedJson toJson() const;
    bool operator==(const HomeSearchHistory&) const = default;
};

namespace home_search_history {
/// The stored form of the whole history: a list of the entries' maps, each keeping its key order.
OrderedJson toStoredList(const QList<HomeSearchHistory>& entries);
} // namespace home_search_history

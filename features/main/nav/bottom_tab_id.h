#pragma once
// The bottom bar's tabs and the trading area's two sub-tabs; each key is the member's name.
#include <QString>
#include <optional>

enum class BottomTabId { home, market, trade, contract, mine, asset };
enum class BottomTradeId { spot_goods, contract };

QString bottomTabKey(BottomTabId id);
std::optional<BottomTabId> bottomTabFromKey(const QString& key);
QString bottomTradeKey(BottomTradeId id);

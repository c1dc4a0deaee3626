/*
 * Maps tabs to their text keys and back through one table, so the two directions cannot disagree
 * and a new tab needs one row there.
 */
#include "features/main/nav/bottom_tab_id.h"

#include <array>

namespace {
constexpr std::array<std::pair<BottomTabId, const char*>, 6> kTabs{{
    {BottomTabId::home, "home"},
    {BottomTabId::market, "market"},
    {BottomTabId::trade, "trade"},
    {BottomTabId::contract, "contract"},
    {BottomTabId::mine, "mine"},
    {BottomTabId::asset, "asset"},
}};
} // namespace

QString bottomTabKey(BottomTabId id)
{
    for (const auto& [tab, key] : kTabs)
        if (tab == id)
            return QString::fromLatin1(key);
    return {};
}

std::optional<BottomTabId> bottomTabFromKey(const QString& key)
{
    for (const auto& [tab, k] : kTabs)
        if (key == QLatin1String(k))
            return tab;
    // The match is exact and case-sensitive: "market" gives the market tab, "Market" gives
    // nothing.
    return std::nullopt;
}

QString bottomTradeKey(BottomTradeId id)
{
    return id == BottomTradeId::spot_goods ? QStringLiteral("spot_goods") : QStringLiteral("contract");
}

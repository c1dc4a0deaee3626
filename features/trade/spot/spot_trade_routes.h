#pragma once
// The spot trade page's route; the lead wires it into the route table and the trade tab.
#include <QString>

inline const QString kSpotTradeRoute = QStringLiteral("/trade/spot");
/// Adds "/trade/spot" (SpotTradePage with its own state) to the router.
void addSpotTradeRoutes();

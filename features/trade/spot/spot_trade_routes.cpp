/*
 * Registers the spot trade page under its route; a repeated call finds the route and adds nothing.
 */
#include "features/trade/spot/spot_trade_routes.h"

#include "platform/router/router.h"

void addSpotTradeRoutes()
{
    Router& router = Router::instance();
    if (!router.hasRoute(kSpotTradeRoute))
        router.addRoute(GetPage(kSpotTradeRoute, QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/SpotTradePage.qml"))));
}

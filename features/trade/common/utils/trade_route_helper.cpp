#include "features/trade/common/utils/trade_route_helper.h"

#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "features/trade/common/events/event_bus.h"
#include "platform/router/router.h"

#include <QUrlQuery>

namespace {
std::function<void(TradeTabItem)>& switcher()
{
    static std::function<void(TradeTabItem)> fn;
    return fn;
}
} // namespace

QString TradeRoutes::kLineMainNamed(const QString& symbol, KlineMarketType marketType)
{
    return QString::fromLatin1(klineMain) + QStringLiteral("?type=") + klineMarketTypeWire(marketType) +
           QStringLiteral("&symbol=") + symbol;
}

void setTradeTabSwitcher(std::function<void(TradeTabItem)> fn)
{
    switcher() = std::move(fn);
}

bool hasTradeTabSwitcher()
{
    return bool(switcher());
}

void goSpotTradePage(const QString& symbol, const std::optional<QString>& side)
{
    Router::instance().popUntil(QStringLiteral("/"));
    if (switcher())
        switcher()(TradeTabItem::spot);
    eventBus().fire(TradeTabSelectEvent{KlineMarketType::spot, symbol, side}, true);
}

void goFutureUTradePage(const QString& symbol)
{
    if (!switcher())
        return;
    Router::instance().popUntil(QStringLiteral("/"));
    switcher()(TradeTabItem::contract);
    eventBus().fire(FuturesTabSelectEvent{KlineMarketType::uType, symbol}, true);
}

void goKlinePage(KlineMarketType marketType, const QString& symbol)
{
    Router::instance().toNamed(TradeRoutes::kLineMainNamed(symbol, marketType));
}

void goTransferPage(const QString& coin, bool futures)
{
    RouteParameters params;
    params.insert(QStringLiteral("toAccount"), futures ? QStringLiteral("FUTURES") : QStringLiteral("SPOT"));
    params.insert(QStringLiteral("coin"), coin);
    Router::instance().toNamed(QStringLiteral("/transfer"), {}, params);
}

void goSpotFeesPage(const QString& title)
{
    const QVariantMap args{{QStringLiteral("url"), SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/fees"))},
                           {QStringLiteral("title"), title}};
    Router::instance().toNamed(QStringLiteral("/webView"), args);
}

void goUFutresFeesPage(const QString& title)
{
    const QVariantMap args{
        {QStringLiteral("url"), SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/fees")) + QStringLiteral("/futures")},
        {QStringLiteral("title"), title}};
    Router::instance().toNamed(QStringLiteral("/webView"), args);
}

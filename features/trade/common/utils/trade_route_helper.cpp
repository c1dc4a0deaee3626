/*
 * Takes the user to the trade, deposit, transfer and fee screens. Other modules install callbacks
 * through the setters; these rest in function-local statics that the go functions read at the
 * moment of the call, so an install must come before the navigation that needs it. Going to a
 * trade tab pops the router to the shell, switches the tab and then fires an event, while the
 * other screens open by route name or through the installed opener.
 */
#include "features/trade/common/utils/trade_route_helper.h"

#include "common/constant/router_name.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/service/event_bus.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/core/injection_points.h"

#include <QUrlQuery>

namespace {
// Built on first use and returned by reference, so the setter and the readers share one slot. It
// starts empty, and calling an empty std::function throws std::bad_function_call, hence the test
// before each call.
std::function<void(TradeTabItem)>& switcher()
{
    static std::function<void(TradeTabItem)> fn;
    return fn;
}
std::function<QCoro::Task<bool>()>& entryRefresher()
{
    static std::function<QCoro::Task<bool>()> fn;
    return fn;
}

EventContractEntry& contractEntry()
{
    static EventContractEntry entry;
    return entry;
}

std::function<void(qint64, const QString&)>& depositSheetOpener()
{
    static std::function<void(qint64, const QString&)> fn;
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
    // Reads the slot rather than fn, which has been moved from. Installing an empty function
    // clears the slot and reports false.
    InjectionPoints::report(QStringLiteral("setTradeTabSwitcher"), bool(switcher()));
}

bool hasTradeTabSwitcher()
{
    return bool(switcher());
}

void goSpotTradePage(const QString& symbol, const std::optional<QString>& side)
{
    Router::instance().popUntil(QStringLiteral("/"));
    // Without a switcher only the tab change is skipped: the pop and the event still happen,
    // unlike in goFutureUTradePage, which returns before doing either.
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

void setEventContractEntryRefresher(std::function<QCoro::Task<bool>()> refresher)
{
    entryRefresher() = std::move(refresher);
}

void setEventContractEntryHooks(EventContractEntry entry)
{
    contractEntry() = std::move(entry);
    const EventContractEntry& e = contractEntry();
    InjectionPoints::report(QStringLiteral("setEventContractEntryHooks"),
                            {{"shown", bool(e.shown)}, {"onChanged", bool(e.onChanged)}});
}

// Refers to the shared slot, so a kept reference sees later installs. Both members can be empty
// and need a test before a call.
const EventContractEntry& eventContractEntry()
{
    return contractEntry();
}

void setDepositSheetOpener(std::function<void(qint64, const QString&)> opener)
{
    depositSheetOpener() = std::move(opener);
    InjectionPoints::report(QStringLiteral("setDepositSheetOpener"), bool(depositSheetOpener()));
}

QCoro::Task<> goEventContractEmbeddedInContractTab()
{
    if (!switcher())
        co_return;
    const auto* user = Get::tryFind<UserService>();
    // A missing user service counts as logged out. The check comes before the pop, so the login
    // page opens on top of the pages already there.
    if (!user || !user->isLogin()) {
        Router::instance().toNamed(kLoginRoute);
        co_return;
    }
    Router::instance().popUntil(QStringLiteral("/"));
    switcher()(TradeTabItem::contract);
    bool embedded = false;
    // Copies the function into the coroutine, so the callable outlives the await even if another
    // refresher is installed meanwhile. With none installed embedded stays false and the
    // standalone page opens.
    if (auto refresh = entryRefresher()) {
        try {
            embedded = co_await refresh();
        } catch (const std::exception&) {
            // The event-contract module never throws here: a failed request gives its default entry
            // (on), and whatever goes wrong past that turns the entry off. A refresher that does throw
            // leaves the entry's flag as it stood to decide.
            const EventContractEntry& entry = contractEntry();
            // An empty shown hook counts as false, which leads to the standalone page.
            embedded = entry.shown && entry.shown();
        }
    }
    if (embedded) {
        // The contract tab builds its pages on the frame after the switch; post once they listen.
        Clock::instance().afterNextFrame([]() { eventBus().fire(FuturesEventContractTabSelectEvent{}, true); });
    } else {
        Router::instance().toNamed(QStringLiteral("/trade/event-contract"),
                                   QVariantMap{{QStringLiteral("source"), QStringLiteral("deep_link")}});
    }
}

void goRechargePage()
{
    goRechargePage(0, QString());
}

void goRechargePage(qint64 tokenId, const QString& displayName)
{
    // Does nothing while no opener is installed.
    if (depositSheetOpener())
        depositSheetOpener()(tokenId, displayName);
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
    // The "/futures" part is appended to the finished URL, not passed to getH5Url, so this relies
    // on that URL ending with its path.
    const QVariantMap args{
        {QStringLiteral("url"), SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/fees")) + QStringLiteral("/futures")},
        {QStringLiteral("title"), title}};
    Router::instance().toNamed(QStringLiteral("/webView"), args);
}

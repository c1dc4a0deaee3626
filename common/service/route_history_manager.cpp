/*
 * Keeps a list of route names in step with the router through its push, pop, replace and remove
 * callbacks. Each callback resolves names with nameOf() and leaves everything as it is when a name
 * it needs is missing. _current follows the latest event and can differ from the top of _stack.
 * attach() has to run before events arrive.
 */
#include "common/service/route_history_manager.h"

#include "common/log/log_service.h"
#include "common/log/logger.h"
#include "platform/core/clock.h"

RouteHistoryManager& RouteHistoryManager::instance()
{
    static RouteHistoryManager manager;
    return manager;
}

void RouteHistoryManager::attach(Router& router)
{
    // The router forgets its observers when it is reset, so register again every time.
    if (_attached)
        _attached->removeObserver(this);
    // Also drops a registration already held by the new router, so attaching twice does not
    // deliver each event twice.
    router.removeObserver(this);
    router.addObserver(this);
    _attached = &router;
}

void RouteHistoryManager::resetForTest()
{
    if (_attached)
        _attached->removeObserver(this);
    _attached = nullptr;
    _stack.clear();
    _current.set(std::nullopt);
}

// A nameless route borrows the router's current name at the moment of the call. "/" counts as a
// name only when the route itself carries it; borrowed, it gives none.
std::optional<QString> RouteHistoryManager::nameOf(const RouteInfo* route)
{
    if (!route)
        return std::nullopt;
    if (!route->name.isEmpty())
        return route->name;
    const QString current = Router::instance().currentRoute();
    if (current.isEmpty() || current == QStringLiteral("/"))
        return std::nullopt;
    return current;
}

std::optional<QString> RouteHistoryManager::currentRoute() const
{
    if (_stack.isEmpty())
        return std::nullopt;
    return _stack.last();
}

bool RouteHistoryManager::containsAnyRoute(const QStringList& names) const
{
    for (const QString& n : names)
        if (_stack.contains(n))
            return true;
    return false;
}

void RouteHistoryManager::printStack() const
{
    logger.d(QStringLiteral("route stack: [") + _stack.join(QStringLiteral(", ")) + QStringLiteral("]"));
}

void RouteHistoryManager::didPush(const RouteInfo& route, const RouteInfo* previousRoute)
{
    const auto name = nameOf(&route);
    if (!name)
        return;
    const QString previous = nameOf(previousRoute).value_or(QString());
    _stack.append(*name);
    _current.set(*name);
    MvtLog::logBusiness(QStringLiteral("RouteHistoryManager [Route Change] didPush: routeName=%1, previousRoute=%2")
                            .arg(*name, previous));
    if (*name == QStringLiteral("/") && previous == QStringLiteral("/splash") && previousRoute) {
        // The splash page leaves the navigator once home is on screen.
        const quint64 splashKey = previousRoute->key;
        Clock::instance().afterNextFrame([splashKey]() {
            if (!Router::instance().removeRouteByKey(splashKey))
                logger.d(QStringLiteral("splash route already gone"));
        });
    }
    printStack();
}

void RouteHistoryManager::didPop(const RouteInfo& route, const RouteInfo* previousRoute)
{
    const auto name = nameOf(&route);
    // A pop that does not match the last entry is ignored, so it cannot take away the name of
    // another route.
    if (!name || _stack.isEmpty() || _stack.last() != *name)
        return;
    _stack.removeLast();
    // Cleared even when routes remain: after "/b" is popped from ["/", "/b"], currentRoute() gives
    // "/" while _current is empty.
    _current.set(std::nullopt);
    MvtLog::logBusiness(QStringLiteral("RouteHistoryManager [Route Change] didPop: poppedRouteName=%1, popToRoute=%2")
                            .arg(*name, nameOf(previousRoute).value_or(QString())));
    printStack();
}

void RouteHistoryManager::didReplace(const RouteInfo* newRoute, const RouteInfo* oldRoute)
{
    const auto newName = nameOf(newRoute);
    const auto oldName = nameOf(oldRoute);
    if (!newName || !oldName)
        return;
    // The topmost match is the one replaced: in ["/a", "/b", "/a"], replacing "/a" by "/c" gives
    // ["/a", "/b", "/c"]. _current changes only when that entry is the last.
    const int at = _stack.lastIndexOf(*oldName);
    if (at < 0)
        return;
    _stack[at] = *newName;
    if (at == _stack.size() - 1)
        _current.set(*newName);
    MvtLog::logBusiness(QStringLiteral("RouteHistoryManager [Route Change] didReplace: oldRouteName=%1, newRouteName=%2")
                            .arg(*oldName, *newName));
    printStack();
}

void RouteHistoryManager::didRemove(const RouteInfo& route, const RouteInfo* previousRoute)
{
    const auto name = nameOf(&route);
    if (!name)
        return;
    _stack.removeOne(*name);
    // Unlike a pop, a removal publishes the name now on top: once "/splash" leaves ["/splash",
    // "/"], _current is "/".
    _current.set(currentRoute());
    MvtLog::logBusiness(QStringLiteral("RouteHistoryManager [Route Change] didRemove: routeName=%1, previousRoute=%2")
                            .arg(*name, nameOf(previousRoute).value_or(QString())));
    printStack();
}

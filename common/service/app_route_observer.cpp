#include "common/service/app_route_observer.h"

AppRouteObserver& AppRouteObserver::routeObserver()
{
    static AppRouteObserver observer;
    return observer;
}

void AppRouteObserver::subscribe(RouteAware* aware, quint64 routeKey)
{
    for (const Entry& e : _entries)
        if (e.aware == aware && e.routeKey == routeKey)
            return;
    _entries.append({aware, routeKey});
    aware->didPush();
}

void AppRouteObserver::unsubscribe(RouteAware* aware)
{
    _entries.removeIf([aware](const Entry& e) { return e.aware == aware; });
}

template<class F>
void AppRouteObserver::each(quint64 routeKey, F&& call)
{
    // A callback may unsubscribe: walk a copy and skip those gone meanwhile.
    const QList<Entry> snapshot = _entries;
    for (const Entry& e : snapshot) {
        if (e.routeKey != routeKey)
            continue;
        const bool still = std::any_of(_entries.cbegin(), _entries.cend(),
                                       [&](const Entry& x) { return x.aware == e.aware && x.routeKey == e.routeKey; });
        if (still)
            call(e.aware);
    }
}

void AppRouteObserver::didPush(const RouteInfo& route, const RouteInfo* previousRoute)
{
    // Dialogs and sheets cover a page only in part: it is not told.
    if (route.kind != RouteKind::Page || !previousRoute)
        return;
    each(previousRoute->key, [](RouteAware* a) { a->didPushNext(); });
}

void AppRouteObserver::didPop(const RouteInfo& route, const RouteInfo* previousRoute)
{
    if (route.kind != RouteKind::Page)
        return;
    each(route.key, [](RouteAware* a) { a->didPop(); });
    if (previousRoute)
        each(previousRoute->key, [](RouteAware* a) { a->didPopNext(); });
}

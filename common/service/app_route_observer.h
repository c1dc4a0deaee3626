#pragma once
// Route-aware callbacks for pages: a page subscribes with its own route and hears when it is shown,
// covered by another page, uncovered again and popped. The root registers the one observer first.
#include "platform/router/router.h"

#include <QList>

class RouteAware
{
public:
    virtual ~RouteAware() = default;
    /// Right after subscribing: the route is on screen.
    virtual void didPush() {}
    virtual void didPop() {}
    /// Another page was pushed over this one.
    virtual void didPushNext() {}
    /// The page above was popped; this one shows again.
    virtual void didPopNext() {}
};

class AppRouteObserver : public RouteObserver
{
public:
    static AppRouteObserver& routeObserver();

    /// routeKey: RouteInfo::key of the subscriber's own route.
    void subscribe(RouteAware* aware, quint64 routeKey);
    void unsubscribe(RouteAware* aware);

    void didPush(const RouteInfo& route, const RouteInfo* previousRoute) override;
    void didPop(const RouteInfo& route, const RouteInfo* previousRoute) override;

private:
    template<class F>
    void each(quint64 routeKey, F&& call);

    struct Entry
    {
        RouteAware* aware;
        quint64 routeKey;
    };
    QList<Entry> _entries;
};

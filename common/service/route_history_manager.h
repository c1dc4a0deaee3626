#pragma once
// The navigator's route names as a stack, in step with the navigator, and the route just entered.
// Registered with the Router as an observer by the root; the analytics stays and the pop-ups follow it.
#include "platform/get/reactive.h"
#include "platform/router/router.h"

#include <QStringList>
#include <optional>

class RouteHistoryManager : public RouteObserver
{
public:
    static RouteHistoryManager& instance();

    void didPush(const RouteInfo& route, const RouteInfo* previousRoute) override;
    void didPop(const RouteInfo& route, const RouteInfo* previousRoute) override;
    void didReplace(const RouteInfo* newRoute, const RouteInfo* oldRoute) override;
    void didRemove(const RouteInfo& route, const RouteInfo* previousRoute) override;

    QStringList routeHistory() const { return _stack; }
    std::optional<QString> currentRoute() const;
    bool containsRoute(const QString& name) const { return _stack.contains(name); }
    bool containsAnyRoute(const QStringList& names) const;
    /// The route just entered; none after a pop.
    Rx<std::optional<QString>>& currentRouteName() { return _current; }

    /// Registers with the app's Router (once).
    void attach(Router& router);
    void resetForTest();

private:
    RouteHistoryManager() = default;
    /// The route's name, the navigator's current one for a nameless route, or none.
    static std::optional<QString> nameOf(const RouteInfo* route);
    void printStack() const;

    QStringList _stack;
    Rx<std::optional<QString>> _current;
    Router* _attached = nullptr;
};

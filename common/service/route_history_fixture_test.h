#pragma once
// The app navigator for a test of what follows the route history: emptied, given its routes, and
// recorded by the history from the first push on.
#include "common/service/route_history_manager.h"
#include "platform/router/router.h"

#include <QUrl>
#include <initializer_list>
#include <vector>

namespace route_history_fixture {

/// Pages that draw nothing, under these names.
inline std::vector<GetPage> blankPages(std::initializer_list<const char*> names)
{
    std::vector<GetPage> pages;
    for (const char* name : names)
        pages.emplace_back(name, QUrl(QStringLiteral("qrc:/none.qml")));
    return pages;
}

inline Router& start(std::vector<GetPage> routes)
{
    Router& router = Router::instance();
    router.reset();
    RouteHistoryManager::instance().resetForTest();
    router.setRoutes(std::move(routes));
    RouteHistoryManager::instance().attach(router);
    return router;
}

inline void stop()
{
    RouteHistoryManager::instance().resetForTest();
    Router::instance().reset();
}

} // namespace route_history_fixture

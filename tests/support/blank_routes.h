#pragma once
// Route tables whose pages are plain items, for tests that follow a flow by its routes rather than by
// the pages it opens, or that shoot a sheet over an ordinary page.
#include "platform/router/router.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <initializer_list>
#include <vector>

namespace blank_routes {

/// An empty page that takes what the router hands a page.
inline constexpr char kItem[] =
    "import QtQuick\nItem { property var routeParameters; property var routeArguments; property string routeName }\n";
/// A page in the theme's page colour.
inline constexpr char kThemedPage[] = "import QtQuick\nimport App\nRectangle { color: AppThemeData.colors.pagePrimary }\n";

/// Routes each name to no page: the router keeps its stack and loads nothing, for a test that
/// follows a flow only by the routes it pushes.
inline void add(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        Router::instance().addRoute(GetPage(QString::fromLatin1(name), QUrl()));
}

/// Writes the page into dir and routes every name to it without transitions, then opens "/". False when
/// the page could not be written.
inline bool install(const QTemporaryDir& dir, const QStringList& names, const char* qml = kItem)
{
    QFile f(dir.filePath(QStringLiteral("Blank.qml")));
    if (!dir.isValid() || !f.open(QIODevice::WriteOnly))
        return false;
    f.write(qml);
    f.close();
    std::vector<GetPage> routes;
    for (const QString& name : names)
        routes.emplace_back(name, QUrl::fromLocalFile(f.fileName()), RouteTransition::None);
    Router::instance().setRoutes(std::move(routes));
    Router::instance().toNamed(QStringLiteral("/"));
    return true;
}

} // namespace blank_routes

#pragma once
// The route table: every path of the app with its page, its transition, its binding and its
// middlewares (the sign-in guard and the system-bar style), plus the rule that decides whether a
// sign-out must leave the current screen.
//
// The rows are generated (route_table.tsv, route_pages.tsv); a page that is not built yet opens the
// shared "coming soon" page with the route's title.
#include "platform/router/router.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

struct SystemUiOverlayStyle;

/// The splash page's path: the first route when the table has it; deep links wait until it is left.
inline const QString kSplashRoute = QStringLiteral("/splash");
/// The sign-in page's path.
inline const QString kLoginRoute = QStringLiteral("/login");
/// The two-step verification page that follows the password on signing in.
inline const QString kLoginVerificationRoute = QStringLiteral("/login/verification");
/// A conversation's page, opened with its "userID" or "groupID".
inline const QString kChatRoute = QStringLiteral("/home/message/messageChatPage");

/// Sends a guest to "/login" in place of the route.
class AuthMiddleware : public GetMiddleware
{
public:
    explicit AuthMiddleware(int priority = 0) : GetMiddleware(priority) {}
    std::optional<RouteSettings> redirect(const QString& route) override;
};

/// Gives each page the system-bar style of the current theme, with the navigation bar in the
/// root route's colour on "/" and the page colour elsewhere.
class SystemUiOverlayStyleMiddleware : public GetMiddleware
{
public:
    QString routeName;

    GetPage onPageCalled(const GetPage& page) override;
    RoutePage onPageBuilt(const RoutePage& page) override;

    QColor _getPageSystemNavigationBarColor() const;
    /// The style published around the page (the theme's, with the navigation-bar colour above).
    SystemUiOverlayStyle pageSystemOverlay() const;
};

class Router;

class RouterName
{
public:
    static inline const QString comingSoonPage = QStringLiteral("qrc:/App/app/router/ComingSoonPage.qml");

    /// The route definitions: the main table, then the trade and event-contract routes. Each call
    /// builds new definitions and new middlewares.
    static std::vector<GetPage> routerNames();
    /// The paths of routerNames(), in order.
    static QStringList routePaths();
    /// Adds the table's routes of these paths that the router lacks (a router holding only some routes).
    static void addRoutes(Router& router, const QStringList& paths);
    /// Whether the route opens its own page (not the "coming soon" page).
    static bool isBuilt(const QString& path);
    /// The QML file of a built page by its name in route_pages.tsv (a routed or an embedded page),
    /// so a module shows a page of one above it without naming its type; empty for an unknown name.
    static QUrl pageUrl(const QString& page);
    /// The guarded paths.
    static const QStringList& forceLoginRoutes();
    /// The routes on which signing out leaves the screen open.
    static const QStringList& ignoreLoginRoutes();
    /// Whether the current screen may stay open although nobody is signed in.
    static bool ignoreLoginRedirects();

    /// Work run when a route with that binding name is pushed (the owning screen registers it).
    static void registerBinding(const QString& name, std::function<void()> binding);
    /// The navigation controller's tab index while it is registered; nothing otherwise.
    static void setNavTabIndexProvider(std::function<std::optional<int>()> provider);

    static void resetForTest();
};

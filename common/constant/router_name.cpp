#include "common/constant/router_name.h"

#include "common/constant/route_table_rows.h"
#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/theme/app_theme_data.h"
#include "platform/get/get.h"
#include "platform/core/injection_points.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kRootRoute = QStringLiteral("/");

const QStringList& ignoreLoginRoutes()
{
    static const QStringList routes{QStringLiteral("/splash"),          QStringLiteral("/"),
                                    QStringLiteral("/user/home"),       QStringLiteral("/webView"),
                                    QStringLiteral("/preference/home"), QStringLiteral("/preference/networkStatus"),
                                    QStringLiteral("/preference/about"), QStringLiteral("/trade-market")};
    return routes;
}

const QList<int> kIgnoreLoginTabIndexes{0, 2, 3};

QHash<QString, std::function<void()>>& bindings()
{
    static QHash<QString, std::function<void()>> table;
    return table;
}

std::function<std::optional<int>()>& navTabIndexProvider()
{
    static std::function<std::optional<int>()> provider;
    return provider;
}

GetPage definition(const RouteTableRow& row)
{
    std::vector<std::shared_ptr<GetMiddleware>> middlewares;
    if (row.guarded)
        middlewares.push_back(std::make_shared<AuthMiddleware>(0));
    // The trade routes carry no middleware; every other route is styled.
    if (row.group != QLatin1String("trade"))
        middlewares.push_back(std::make_shared<SystemUiOverlayStyleMiddleware>());

    std::function<void()> binding;
    if (!row.binding.isEmpty()) {
        binding = [name = row.binding]() {
            const auto it = bindings().constFind(name);
            if (it != bindings().constEnd() && *it)
                (*it)();
        };
    }

    GetPage page(row.path, QUrl(row.qml.isEmpty() ? RouterName::comingSoonPage : row.qml), row.transition,
                 std::move(middlewares), std::move(binding));
    if (row.qml.isEmpty())
        page.pageProperties.insert(QStringLiteral("title"), row.title);
    else if (!row.settings.isEmpty())
        page.pageProperties.insert(QJsonDocument::fromJson(row.settings.toUtf8()).object().toVariantMap());
    return page;
}

} // namespace

std::optional<RouteSettings> AuthMiddleware::redirect(const QString& route)
{
    Q_UNUSED(route);
    if (UserSession::signedIn())
        return std::nullopt;
    return RouteSettings{kLoginRoute, {}, {}};
}

GetPage SystemUiOverlayStyleMiddleware::onPageCalled(const GetPage& page)
{
    routeName = page.name;
    return page;
}

RoutePage SystemUiOverlayStyleMiddleware::onPageBuilt(const RoutePage& page)
{
    // A desktop window has no system bars: the style is computed for whoever asks
    // (pageSystemOverlay) and the page itself is shown unchanged.
    return page;
}

QColor SystemUiOverlayStyleMiddleware::_getPageSystemNavigationBarColor() const
{
    const AppColors& colors = AppThemeData::colorsFor(isDarkMode() ? Brightness::dark : Brightness::light);
    return routeName == kRootRoute ? colors.navigationBarBg() : colors.bgCommonPrimary();
}

SystemUiOverlayStyle SystemUiOverlayStyleMiddleware::pageSystemOverlay() const
{
    SystemUiOverlayStyle style = themeSystemOverlay();
    style.systemNavigationBarColor = _getPageSystemNavigationBarColor();
    return style;
}

void RouterName::addRoutes(Router& router, const QStringList& paths)
{
    for (const GetPage& page : routerNames()) {
        if (paths.contains(page.name) && !router.hasRoute(page.name))
            router.addRoute(page);
    }
}

std::vector<GetPage> RouterName::routerNames()
{
    std::vector<GetPage> pages;
    pages.reserve(routeTableRows().size());
    for (const RouteTableRow& row : routeTableRows())
        pages.push_back(definition(row));
    return pages;
}

QStringList RouterName::routePaths()
{
    QStringList paths;
    for (const RouteTableRow& row : routeTableRows())
        paths << row.path;
    return paths;
}

bool RouterName::isBuilt(const QString& path)
{
    for (const RouteTableRow& row : routeTableRows()) {
        if (row.path == path)
            return !row.qml.isEmpty();
    }
    return false;
}

QUrl RouterName::pageUrl(const QString& page)
{
    for (const EmbeddedPageRow& row : embeddedPageRows())
        if (row.page == page)
            return QUrl(row.qml);
    for (const RouteTableRow& row : routeTableRows())
        if (row.page == page && !row.qml.isEmpty())
            return QUrl(row.qml);
    return {};
}

const QStringList& RouterName::forceLoginRoutes()
{
    static const QStringList routes = [] {
        QStringList list;
        for (const RouteTableRow& row : routeTableRows()) {
            if (row.guarded && !list.contains(row.path))
                list << row.path;
        }
        return list;
    }();
    return routes;
}

bool RouterName::ignoreLoginRedirects()
{
    const QString current = Router::instance().currentRoute();
    if (current == kRootRoute && navTabIndexProvider()) {
        if (const std::optional<int> index = navTabIndexProvider()())
            return kIgnoreLoginTabIndexes.contains(*index);
    }
    return ignoreLoginRoutes().contains(current);
}

void RouterName::registerBinding(const QString& name, std::function<void()> binding)
{
    bindings().insert(name, std::move(binding));
}

void RouterName::setNavTabIndexProvider(std::function<std::optional<int>()> provider)
{
    navTabIndexProvider() = std::move(provider);
    InjectionPoints::report(QStringLiteral("RouterName::setNavTabIndexProvider"), bool(navTabIndexProvider()));
}

void RouterName::resetForTest()
{
    navTabIndexProvider() = {};
}

/*
 * Turns the generated route rows into the page definitions the router works with, and answers
 * questions about those rows by path or by page name. Each definition gets its middlewares from
 * the row's guard and group, and a binding that is looked up by name when it runs. Two
 * function-local statics, the binding table and the tab index provider, are filled from outside
 * through RouterName. The sign-out rule combines the router's current route with that provider,
 * and it works without one.
 */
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

// Shared by two rules: the navigation bar colour and the tab check on sign-out.
const QString kRootRoute = QStringLiteral("/");

// "/" is in this list for the case where no tab index is known; with a known index
// ignoreLoginRedirects() decides by the tab and does not get here.
const QStringList& _ignoreLoginRoutes()
{
    static const QStringList routes{QStringLiteral("/splash"),          QStringLiteral("/"),
                                    QStringLiteral("/user/home"),       QStringLiteral("/webView"),
                                    QStringLiteral("/preference/home"), QStringLiteral("/preference/networkStatus"),
                                    QStringLiteral("/preference/about"), QStringLiteral("/trade-market")};
    return routes;
}

// Tabs of the root screen that a guest may keep open. On any other index, such as 1 or 4, a
// sign-out has to leave the screen.
const QList<int> _ignoreLoginTabIndexes{0, 2, 3};

// Created on first use, so a binding can be registered at any point of start-up without depending
// on the initialization order of globals.
QHash<QString, std::function<void()>>& bindings()
{
    static QHash<QString, std::function<void()>> table;
    return table;
}

// An empty function means that no navigation controller is registered, and a provider may also
// return nothing. ignoreLoginRedirects() treats both alike.
std::function<std::optional<int>()>& navTabIndexProvider()
{
    static std::function<std::optional<int>()> provider;
    return provider;
}

// Builds one definition from one row. The middlewares are created here and not shared, which
// matters because the style middleware remembers its page's name.
GetPage definition(const RouteTableRow& row)
{
    // A guarded row outside the trade group ends up with two middlewares, the guard first. An
    // unguarded trade row ends up with none.
    std::vector<std::shared_ptr<GetMiddleware>> middlewares;
    if (row.guarded)
        middlewares.push_back(std::make_shared<AuthMiddleware>(0));
    // The trade routes carry no middleware; every other route is styled.
    if (row.group != QLatin1String("trade"))
        middlewares.push_back(std::make_shared<SystemUiOverlayStyleMiddleware>());

    std::function<void()> binding;
    if (!row.binding.isEmpty()) {
        // The name is copied into the closure and looked up when the binding runs, not now. A
        // screen may therefore register its work after the routes were built, and a later
        // registration under the same name takes effect for existing definitions. A name nobody
        // registered does nothing.
        binding = [name = row.binding]() {
            const auto it = bindings().constFind(name);
            // An entry may exist and still hold an empty function; calling that would throw
            // std::bad_function_call.
            if (it != bindings().constEnd() && *it)
                (*it)();
        };
    }

    // An empty qml is what marks a page as not built. The route still exists, with its own
    // transition, guard and binding, but shows the shared page.
    GetPage page(row.path, QUrl(row.qml.isEmpty() ? RouterName::comingSoonPage : row.qml), row.transition,
                 std::move(middlewares), std::move(binding));
    // The title is given to the shared page alone, and the row's settings to built pages alone:
    // settings on an unbuilt row stay unused until its qml is filled in. Text that does not parse
    // as a JSON object adds no properties.
    if (row.qml.isEmpty())
        page.pageProperties.insert(QStringLiteral("title"), row.title);
    else if (!row.settings.isEmpty())
        page.pageProperties.insert(QJsonDocument::fromJson(row.settings.toUtf8()).object().toVariantMap());
    return page;
}

} // namespace

// The answer depends on the session at the moment of the call, not on the route, so one definition
// serves guests and signed-in users without being rebuilt.
std::optional<RouteSettings> AuthMiddleware::redirect(const QString& route)
{
    Q_UNUSED(route);
    // No value means no redirect, and the requested route opens.
    if (UserSession::signedIn())
        return std::nullopt;
    return RouteSettings{kLoginRoute, {}, {}};
}

// Remembers which page this instance serves. The colour choice below relies on it, so this has to
// run before the style is asked for.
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

// The theme is read at each call, so a switch between light and dark shows in the next answer.
// Until onPageCalled() has run, routeName is empty and the page colour is used, not the root one.
QColor SystemUiOverlayStyleMiddleware::_getPageSystemNavigationBarColor() const
{
    const AppColors& colors = AppThemeData::colorsFor(isDarkMode() ? Brightness::dark : Brightness::light);
    return routeName == kRootRoute ? colors.navigationBarBg() : colors.bgCommonPrimary();
}

// Starts from the theme's style and replaces one field, so the status bar settings stay those of
// the theme.
SystemUiOverlayStyle SystemUiOverlayStyleMiddleware::pageSystemOverlay() const
{
    SystemUiOverlayStyle style = themeSystemOverlay();
    style.systemNavigationBarColor = _getPageSystemNavigationBarColor();
    return style;
}

// Walks the table, not the given paths: routes are added in table order, and a path without a row
// is passed over silently.
void RouterName::addRoutes(Router& router, const QStringList& paths)
{
    for (const GetPage& page : routerNames()) {
        // Checked again for each row, because a path can occur twice in the table. For
        // "/trade/future-u" the first row is added and the second is then skipped.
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

// Reads the rows directly, without building definitions. A path that has two rows appears twice,
// so the positions match those of routerNames().
QStringList RouterName::routePaths()
{
    QStringList paths;
    for (const RouteTableRow& row : routeTableRows())
        paths << row.path;
    return paths;
}

// The first row with the path decides. False covers both an unbuilt page and an unknown path.
bool RouterName::isBuilt(const QString& path)
{
    for (const RouteTableRow& row : routeTableRows()) {
        if (row.path == path)
            return !row.qml.isEmpty();
    }
    return false;
}

// Embedded pages are searched first, so they win if a name is in both lists.
QUrl RouterName::pageUrl(const QString& page)
{
    for (const EmbeddedPageRow& row : embeddedPageRows())
        if (row.page == page)
            return QUrl(row.qml);
    // A routed page without a file is passed over, so its name gives an empty address and not that
    // of the "coming soon" page.
    for (const RouteTableRow& row : routeTableRows())
        if (row.page == page && !row.qml.isEmpty())
            return QUrl(row.qml);
    return {};
}

// definition() does not read this list: the guard comes from the row's guarded column. Adding a
// path here alone protects nothing, so the list and the table have to be changed together.
const QStringList& RouterName::forceLoginRoutes()
{
    // The guarded paths as the sign-in rules name them. "/withdraw" has no row (other screens use the
    // name to find an open withdrawal); the event-contract rows carry their guard too. The rows added
    // beside the sign-in rules' list (the liveness stand-in, the futures history, the spot orders)
    // are guarded by the table's column alone.
    static const QStringList routes{
        QStringLiteral("/qrcodeScan"), QStringLiteral("/login/scanConfirm"), QStringLiteral("/login/scanRetry"),
        QStringLiteral("/user/editProfile"), QStringLiteral("/security/centerHome"),
        QStringLiteral("/security/downloadGA"), QStringLiteral("/security/gaTutorial"),
        QStringLiteral("/security/gaHome"), QStringLiteral("/security/gaSecretKey"),
        QStringLiteral("/security/gaForm"), QStringLiteral("/security/gaSuccess"),
        QStringLiteral("/security/mobileBind"), QStringLiteral("/security/mobileEnable"),
        QStringLiteral("/security/mobileHome"), QStringLiteral("/security/emailHome"),
        QStringLiteral("/security/emailForm"), QStringLiteral("/security/changePassword"),
        QStringLiteral("/security/logoutAccount"), QStringLiteral("/security/logoutVerification"),
        QStringLiteral("/account/passkeyManagement"), QStringLiteral("/asset/spot/coinDetail"),
        QStringLiteral("/asset/fundRecord"), QStringLiteral("/asset/fundRecord/depositDetail"),
        QStringLiteral("/asset/fundRecord/withdrawDetail"), QStringLiteral("/asset/fundRecord/buyCoinDetail"),
        QStringLiteral("/asset/fundRecord/otherDetail"), QStringLiteral("/asset/vevoz/pledge/detail"),
        QStringLiteral("/asset/vevoz/pledge/instruction"), QStringLiteral("/asset/vevoz/product/advantages"),
        QStringLiteral("/deposit/selectCurrency"), QStringLiteral("/deposit"),
        QStringLiteral("/withdraw/selectCurrency"), QStringLiteral("/withdraw/selectWithdrawAddressCurrency"),
        QStringLiteral("/withdraw"), QStringLiteral("/withdraw/verification"), QStringLiteral("/withdraw/result"),
        QStringLiteral("/withdraw/addressBook"), QStringLiteral("/withdraw/addAddress"), QStringLiteral("/transfer"),
        QStringLiteral("/ravu/visa/outbound/start"), QStringLiteral("/ravu/visa/outbound/recipient"),
        QStringLiteral("/ravu/visa/outbound/amount"), QStringLiteral("/ravu/visa/outbound/confirm"),
        QStringLiteral("/ravu/visa/outbound/status"), QStringLiteral("/ravu/visa/outbound/verification"),
        QStringLiteral("/transfer/selectCurrency"), QStringLiteral("/withdraw/selectType"),
        QStringLiteral("/kyc/verifyPage"), QStringLiteral("/kyc/selectCountryAndIdTypePage"),
        QStringLiteral("/kyc/basicInfoPage"), QStringLiteral("/kyc/basicUploadPicPage"),
        QStringLiteral("/kyc/basicUploadPicExamplePage"), QStringLiteral("/kyc/uploadHandPicPage"),
        QStringLiteral("/kyc/kycInfoSubmittedPage"), QStringLiteral("/kyc/kycFaceVerificationPage"),
        QStringLiteral("/kyc/kycAdvancedInfoPage"), QStringLiteral("/kyc/kycAdvanedUploadPicPage"),
        QStringLiteral("/kyc/kycLivenessActionPage"), QStringLiteral("/kyc/reset/apply"),
        QStringLiteral("/kyc/reset/reviewing"), QStringLiteral("/kyc/reset/rejected"),
        QStringLiteral("/home/invitePage"), QStringLiteral("/home/invitePageOld"),
        QStringLiteral("/home/inviteSettingPage"), QStringLiteral("/home/inviteCommissionPage"),
        QStringLiteral("/trade/couponTabPage"), QStringLiteral("/trade/futures/contract-gift/detail"),
        QStringLiteral("/trade/futures/contract-gift/bills"), QStringLiteral("/finance/myTeam"),
        QStringLiteral("/finance/pledge/order"), QStringLiteral("/finance/pledge/flow"),
        QStringLiteral("/finance/coupon/order"), QStringLiteral("/finance/orderMain"),
        QStringLiteral("/finance/orderDetail"), QStringLiteral("/finance/bonus"), QStringLiteral("/finance/bonusQA"),
        QStringLiteral("/finance/billDetail"), QStringLiteral("/finance/swapHistory"),
        QStringLiteral("/finance/myteam/list"), QStringLiteral("/finance/myteam/personalPledgeDetail"),
        QStringLiteral("/finance/myteam/staking/list"), QStringLiteral("/finance/team/staking/list"),
        QStringLiteral("/myTeam/main"), QStringLiteral("/daRara/deposit"), QStringLiteral("/daRara/deposit/result"),
        QStringLiteral("/daRara/fundRecord"), QStringLiteral("/ravuCard/mine"), QStringLiteral("/ravuCard/center"),
        QStringLiteral("/ravuCard/transfer"), QStringLiteral("/ravuCard/transfer/result"),
        QStringLiteral("/ravuCard/personInfo"), QStringLiteral("/ravuCard/detail"),
        QStringLiteral("/ravuCard/payee"), QStringLiteral("/ravuCard/payee/create"),
        QStringLiteral("/ravuCard/payee/create/upload"), QStringLiteral("/ravuCard/applyDetail"),
        QStringLiteral("/ravuCard/landing"), QStringLiteral("/ravuCard/transaction/records"),
        QStringLiteral("/ravuCard/transaction/record/detail"), QStringLiteral("/ravuCard/fund/detail"),
        QStringLiteral("/ravuCard/kyc/virtual/verify"), QStringLiteral("/ravuCard/payee/create/sign"),
        QStringLiteral("/pledgeRisk/notice/sign"), QStringLiteral("/priceWarning/list"),
        QStringLiteral("/priceWarning/create"), QStringLiteral("/trade/options/trade"),
        QStringLiteral("/trade/options/order"), QStringLiteral("/trade/event-contract"),
        QStringLiteral("/trade/event-contract/index-history"),
        QStringLiteral("/trade/event-contract/transaction-history"),
        QStringLiteral("/trade/event-contract/reward-fund-detail"),
        QStringLiteral("/trade/event-contract/coupon-list"), QStringLiteral("/swap/result"),
    };
    return routes;
}

// Makes the file-local list readable from outside; the caller gets a reference to the one static
// list.
const QStringList& RouterName::ignoreLoginRoutes()
{
    return _ignoreLoginRoutes();
}

// On "/" the selected tab decides when it is known: index 2 gives true, index 1 gives false. With
// no provider, or a provider that returns nothing, the route list decides, and "/" is in it, so
// the screen stays.
bool RouterName::ignoreLoginRedirects()
{
    const QString current = Router::instance().currentRoute();
    if (current == kRootRoute && navTabIndexProvider()) {
        // The inner check separates "no index" from index 0, which is a valid tab.
        if (const std::optional<int> index = navTabIndexProvider()())
            return _ignoreLoginTabIndexes.contains(*index);
    }
    return _ignoreLoginRoutes().contains(current);
}

// Registering a name again replaces the earlier work.
void RouterName::registerBinding(const QString& name, std::function<void()> binding)
{
    bindings().insert(name, std::move(binding));
}

// Passing an empty function takes the provider away again.
void RouterName::setNavTabIndexProvider(std::function<std::optional<int>()> provider)
{
    navTabIndexProvider() = std::move(provider);
    // Tests the stored function, since the parameter has been moved from by now.
    InjectionPoints::report(QStringLiteral("RouterName::setNavTabIndexProvider"), bool(navTabIndexProvider()));
}

// Clears the provider alone; registered bindings stay in place.
void RouterName::resetForTest()
{
    navTabIndexProvider() = {};
}

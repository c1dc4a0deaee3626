/*
 * Holds the generated route table to fixed expectations and runs its rules through the router. The
 * first tests inspect the definitions from routerNames() without opening anything: counts, order,
 * guards, transitions, bindings and page files. The later ones open routes as a guest and as a
 * signed-in user, vary the tab index provider, and switch the theme. Several counts and positions
 * are literal, so adding, removing or moving a row means updating them here.
 */
#include "common/constant/router_name.h"
#include "common/constant/route_table_rows.h"
#include "common/service/routing_fixture_test.h"
#include "common/theme/app_theme_data.h"

#include <QSet>

namespace {

class RouterNameTest : public RoutingTest
{
};

TEST_F(RouterNameTest, TableHoldsEveryRouteInOrderWithItsGuard)
{
    const std::vector<GetPage> pages = RouterName::routerNames();
    // Counts rows, not paths: 246 rows give 245 distinct names because one path has two rows.
    ASSERT_EQ(pages.size(), 246u);
    QSet<QString> distinct;
    for (const GetPage& p : pages)
        distinct.insert(p.name);
    EXPECT_EQ(distinct.size(), 245); // "/trade/future-u" is defined twice
    EXPECT_EQ(pages.front().name, "/");
    // Positions 226 and 227 pin the border where the main routes end and the trade routes begin.
    EXPECT_EQ(pages[226].name, "/redPackageDetail");
    EXPECT_EQ(pages[227].name, "/trade/future-u");
    EXPECT_EQ(pages.back().name, "/trade/event-contract/coupon-list");
    const QStringList& force = RouterName::forceLoginRoutes();
    EXPECT_EQ(force.size(), 113);
    EXPECT_EQ(force.front(), "/qrcodeScan");
    EXPECT_EQ(force.back(), "/swap/result");
    EXPECT_TRUE(force.contains("/withdraw")) << "listed, though no row has it";
    // The screens a sign-out leaves open are never guarded ones.
    for (const QString& open : RouterName::ignoreLoginRoutes())
        EXPECT_FALSE(force.contains(open)) << open.toStdString();
    EXPECT_TRUE(RouterName::ignoreLoginRoutes().contains("/preference/about"));
    // Rows the table added beside that list, guarded by the table alone.
    const QStringList extraGuarded{"/kyc/livenessStandIn", "/futureTrade/futureHistory", "/trade/spot/allOrders",
                                   "/trade/spot/orderDetail"};

    // Middlewares are held by base pointer, so a guard is recognised by its dynamic type.
    auto guarded = [](const GetPage& p) {
        return std::any_of(p.middlewares.begin(), p.middlewares.end(),
                           [](const auto& m) { return dynamic_cast<AuthMiddleware*>(m.get()) != nullptr; });
    };
    for (const GetPage& p : pages) {
        // The routes expected to carry no middleware at all. Event-contract paths also start with
        // "/trade" but are styled, so the shared prefix alone would not do.
        const bool trade = p.name.startsWith("/trade/future-u") || p.name.startsWith("/kline") || p.name == "/trade/kline-main";
        SCOPED_TRACE(p.name.toStdString());
        // Compared in both directions: a listed path whose row lacks the guard fails, and so does
        // a guarded row missing from both lists.
        EXPECT_EQ(guarded(p), force.contains(p.name) || extraGuarded.contains(p.name));
        EXPECT_EQ(p.middlewares.empty(), trade);
    }
}

TEST_F(RouterNameTest, TransitionsBindingsAndUnbuiltPages)
{
    const std::vector<GetPage> pages = RouterName::routerNames();
    // Goes by index because the name cannot tell the two "/trade/future-u" rows apart; position
    // 227 is the first of them.
    for (size_t i = 0; i < pages.size(); ++i) {
        const GetPage& p = pages[i];
        // These three fade, and the comparison also fails if another route starts to.
        const bool fade = p.name == "/" || p.name == "/splash" || p.name == "/homeSearch";
        EXPECT_EQ(p.transition == RouteTransition::Fade, fade) << p.name.toStdString();
        // Of the two futures routes only the first goes back to the shell.
        EXPECT_EQ(bool(p.binding), p.name == "/ravu/ai/home" || i == 227) << p.name.toStdString();
        if (!RouterName::isBuilt(p.name)) {
            EXPECT_EQ(p.page, QUrl(RouterName::comingSoonPage));
            // The shared page has no name of its own to show, so an unbuilt route has to bring a
            // title.
            EXPECT_FALSE(p.pageProperties.value("title").toString().isEmpty());
        }
    }
    // Each call builds new middlewares.
    EXPECT_NE(pages[0].middlewares[0].get(), RouterName::routerNames()[0].middlewares[0].get());
}

TEST_F(RouterNameTest, PagesAreFoundByNameWhetherARouteOpensThemOrTheyAreOnlyEmbedded)
{
    // A name that is not found must give an empty address instead of a placeholder page.
    const struct
    {
        const char* page;
        const char* url;
    } cases[] = {
        {"EventContractTabEntry", "qrc:/App/features/event_contract/pages/EventContractTabEntry.qml"},
        {"WebViewPage", "qrc:/App/features/common/pages/WebViewPage.qml"},
        {"NoSuchPage", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RouterName::pageUrl(QString::fromLatin1(c.page)), QUrl(QString::fromLatin1(c.url))) << c.page;
}

// Covers both outcomes of the guard. "/withdraw_v1" and "/home/newInvitePage" resemble guarded
// paths but open for a guest, so a guard matched by prefix would fail here.
TEST_F(RouterNameTest, GuestIsSentToLoginOnGuardedRoutesOnly)
{
    struct Case
    {
        const char* route;
        const char* opens;
    } cases[] = {
        {"/deposit", "/login"},
        {"/qrcodeScan", "/login"},
        {"/trade/event-contract", "/login"},
        {"/home/inviteCommissionPage", "/login"},
        {"/home/newInvitePage", "/home/newInvitePage"},
        {"/withdraw_v1", "/withdraw_v1"},
        {"/trade/kline-main", "/trade/kline-main"},
        {"/webView", "/webView"},
    };
    for (const Case& c : cases) {
        // Back to the root before each case, so the top route is the one this case opened and not
        // left over from the one before.
        Router::instance().popUntil("/");
        Router::instance().toNamed(c.route);
        EXPECT_EQ(top(), c.opens) << c.route;
    }
    // The same guarded paths now have to open themselves, which shows that the guard looks at the
    // session at each push.
    signIn();
    for (const char* route : {"/deposit", "/qrcodeScan", "/trade/event-contract", "/home/inviteCommissionPage"}) {
        Router::instance().popUntil("/");
        Router::instance().toNamed(route);
        EXPECT_EQ(top(), route);
    }
}

// For "/" the result depends on the tab: without an index it stays, with 0, 2 or 3 it stays, with
// 1 or 4 it does not.
TEST_F(RouterNameTest, SignOutStaysOnExemptRoutesAndOnRootTabs)
{
    std::optional<int> tab;
    struct Case
    {
        const char* route;
        // An optional, so that "no index" and tab 0 are separate cases.
        std::optional<int> tabIndex;
        bool stays;
    } cases[] = {
        {"/user/home", {}, true},   {"/webView", {}, true},  {"/trade-market", {}, true}, {"/deposit", {}, false},
        {"/splash", {}, true},      {"/login", {}, false},   {"/", {}, true},             {"/", 0, true},
        {"/", 2, true},             {"/", 3, true},          {"/", 1, false},             {"/", 4, false},
    };
    for (const Case& c : cases) {
        Router::instance().popUntil("/");
        // Popping has already left "/" on top, so the root cases push nothing.
        if (QString(c.route) != "/")
            Router::instance().toNamed(c.route);
        // A case without an index installs an empty provider, which also clears the one from the
        // case before. The closure may hold the case by reference because it is called within the
        // same pass.
        RouterName::setNavTabIndexProvider(c.tabIndex ? std::function<std::optional<int>()>([&c]() { return c.tabIndex; })
                                                      : std::function<std::optional<int>()>());
        EXPECT_EQ(RouterName::ignoreLoginRedirects(), c.stays) << c.route << " tab " << c.tabIndex.value_or(-1);
    }
}

TEST_F(RouterNameTest, NavigationBarColourFollowsRouteAndTheme)
{
    // Both themes are run so that a colour fixed to one of them would fail.
    for (bool dark : {false, true}) {
        updateTheme(dark ? Brightness::dark : Brightness::light);
        const AppColors& colors = AppThemeData::colorsFor(dark ? Brightness::dark : Brightness::light);
        // A new instance for each route, since the middleware keeps the name of the last page it
        // was called for.
        SystemUiOverlayStyleMiddleware root;
        // Called directly, without a router: the colour depends on the page's name, so the address
        // can stay empty.
        root.onPageCalled(GetPage("/", QUrl()));
        EXPECT_EQ(root._getPageSystemNavigationBarColor(), colors.navigationBarBg());
        // Comes from the theme's own style, which shows that setting the navigation bar colour
        // leaves the other fields alone: dark content on the light theme, light content on the
        // dark one.
        EXPECT_EQ(root.pageSystemOverlay().statusBarDarkContent, !dark);
        SystemUiOverlayStyleMiddleware other;
        other.onPageCalled(GetPage("/deposit", QUrl()));
        EXPECT_EQ(other._getPageSystemNavigationBarColor(), colors.bgCommonPrimary());
    }
    // The theme object is shared by the whole process, so the dark theme of the last pass must not
    // carry over into other tests.
    AppThemeData::instance().resetForTest();
}

} // namespace

#include "common/constant/router_name.h"
#include "common/service/user_service.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"

namespace {

// Every route of the table has its page now; a card flow still opens the shared page for an
// unbuilt step, so the page is shown through a route of the same shape.
GetPage unbuilt()
{
    GetPage page(QStringLiteral("/unbuilt/contract"), QUrl(RouterName::comingSoonPage), RouteTransition::Slide);
    page.pageProperties.insert(QStringLiteral("title"), QStringLiteral("Contract"));
    return page;
}

class ComingSoonPageTest : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        Router::instance().reset();
        std::vector<GetPage> routes = RouterName::routerNames();
        routes.push_back(unbuilt());
        Router::instance().setRoutes(routes);
        Get::put(new UserService(), {}, true);
    }
    void TearDown() override
    {
        ThemedPageTest::TearDown(); // the view goes before the routes it shows
        Router::instance().reset();
        Get::reset();
    }
};

TEST_P(ComingSoonPageTest, UnbuiltRouteShowsItsTitleAndGoesBack)
{
    Router::instance().toNamed("/ravu/visa/submit/success");
    Router::instance().toNamed("/unbuilt/contract");
    const RouteInfo route = *Router::instance().top();
    EXPECT_EQ(route.page.component, QUrl(RouterName::comingSoonPage));
    QVariantMap properties = route.page.properties;
    properties.insert("routeName", route.name);
    QObject* root = page().load(route.page.component, properties);
    ASSERT_TRUE(root);
    EXPECT_EQ(page().text("commonAppBarTitle"), "Contract");
    EXPECT_EQ(page().text("comingSoonTitle"), "Contract");
    EXPECT_EQ(page().text("comingSoonText"), "Coming Soon");
    for (QObject* item : root->findChildren<QObject*>()) {
        const QVariant text = item->property("text");
        if (text.metaType() == QMetaType::fromType<QString>()) {
            EXPECT_FALSE(text.toString().contains("/unbuilt/")) << "the raw path is never shown: " << item->objectName().toStdString();
        }
    }
    page().screenshot(shotName("coming_soon_page"));
    page().tap("commonAppBarBack");
    EXPECT_EQ(Router::instance().currentRoute(), "/ravu/visa/submit/success");
}

INSTANTIATE_PAGE_THEMES(ComingSoonPageTest);

} // namespace


namespace {

// Through the navigator and its view, as the app shows it: the route's page is the shared one.
TEST(ComingSoonRouteTest, UnbuiltRouteOpensTheSharedPageInTheView)
{
    Get::put(new UserService(), {}, true);
    Router::instance().reset();
    std::vector<GetPage> routes = RouterName::routerNames();
    routes.push_back(unbuilt());
    Router::instance().setRoutes(routes);
    {
        PageHarness page;
        ASSERT_TRUE(page.load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
        Router::instance().toNamed("/unbuilt/contract");
        ASSERT_TRUE(page.waitFor([&] { return page.exists("comingSoonTitle"); }));
        EXPECT_EQ(page.text("comingSoonTitle"), "Contract");
        Router::instance().reset(); // the pages go before the view that holds them
        page.settle();
    }
    Get::reset();
}

} // namespace

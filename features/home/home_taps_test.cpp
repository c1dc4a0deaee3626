// Taps on the home page that lead somewhere: an AI product without an AI account, and the
// open-screen advert's link once the home page shows, and the links the system opens the app with.
#include "features/home/home_test_support.h"
#include "common/service/app_repository.h"
#include "common/service/deep_link_service.h"
#include "common/service/url_router_service.h"
#include "common/utils/splash_image_cache.h"
#include "common/widgets/alert.h"
#include "common/widgets/alert_on_top_test.h"

namespace {

class HomeTapsTest : public HomeSandboxTest
{
protected:
    void SetUp() override
    {
        HomeSandboxTest::SetUp();
        Router::instance().reset();
    }
    void TearDown() override
    {
        Router::instance().reset();
        HomeSandboxTest::TearDown();
    }
};

} // namespace

TEST_F(HomeTapsTest, AnAiProductWithoutAnAccountAsksToOpenOneAndStaysOnHome)
{
    // An account never opened: the back end answers without a record.
    sandbox().addRoute("GET", "/v1/invest/account/info", [](const SandboxRequest&) { return SandboxReply::ok(); });
    signIn();
    Router& router = Router::instance();
    router.setRoutes({GetPage("/", QUrl("qrc:/App/none.qml")), GetPage("/ravu/ai/createOrder", QUrl("qrc:/App/none.qml"))});
    router.toNamed("/");
    auto* home = Get::put(new HomeController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sandbox().requests("/v1/invest/account/info").isEmpty(); }, 5000));
    drainRequests();
    EXPECT_FALSE(home->hasAiAccount());

    // "Not now": nothing opens, nothing is sent.
    home->openAiProduct(QVariant(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertOnTop() != nullptr; }, 5000));
    EXPECT_EQ(alertOnTop()->title(), "Reminder");
    EXPECT_EQ(alertOnTop()->negativeText(), "Not now");
    EXPECT_EQ(alertOnTop()->positiveText(), "Activate now");
    alertOnTop()->pressNegative();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !router.isDialogOpen(); }, 2000));
    drainRequests();
    EXPECT_TRUE(sandbox().requests("/v1/invest/account/open").isEmpty());

    // "Activate now": the account opens; the card stays on Home, the next tap opens the product.
    home->openAiProduct(QVariant(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertOnTop() != nullptr; }, 5000));
    alertOnTop()->pressPositive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->hasAiAccount(); }, 5000));
    drainRequests();
    EXPECT_EQ(sandbox().requests("/v1/invest/account/open").size(), 1);
    EXPECT_EQ(router.currentRoute(), "/");
    home->openAiProduct(QVariant(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return router.currentRoute() == "/ravu/ai/createOrder"; }, 5000));
    EXPECT_EQ(router.arguments().toMap().value("mProductId").toInt(), 1);
}

TEST_F(HomeTapsTest, TheTappedOpenScreenAdvertOpensItsLinkOverHome)
{
    // The advert the splash showed keeps its cached link (no newer open-screen record comes).
    sandbox().injectHttpFault(AppRepository::openScreenPath, SandboxHttpFault::withStatus(500));
    await(SplashImageCache::cacheSplashLinkUrl("ravuex://app.com/homeSearch"));
    Router& router = Router::instance();
    router.setRoutes({GetPage("/", QUrl("qrc:/App/none.qml")), GetPage("/homeSearch", QUrl("qrc:/App/none.qml"))});
    router.toNamed("/", QVariantMap{{"fromSplash", true}, {"shouldOpenWebView", true}});
    Get::put(new HomeController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return router.currentRoute() == "/homeSearch"; }, 5000));
    EXPECT_EQ(router.depth(), 2) << "once, over the home page";
}

TEST_F(HomeTapsTest, AnAdvertTapWithoutACachedLinkOpensNothing)
{
    sandbox().injectHttpFault(AppRepository::openScreenPath, SandboxHttpFault::withStatus(500));
    await(SplashImageCache::cacheSplashLinkUrl(""));
    Router& router = Router::instance();
    router.setRoutes({GetPage("/", QUrl("qrc:/App/none.qml")), GetPage("/homeSearch", QUrl("qrc:/App/none.qml"))});
    router.toNamed("/", QVariantMap{{"fromSplash", true}, {"shouldOpenWebView", true}});
    auto* home = Get::put(new HomeController());
    await(home->openSplashAdvertLink());
    EXPECT_EQ(router.currentRoute(), "/");
    EXPECT_EQ(router.depth(), 1);
}

TEST_F(HomeTapsTest, LinksFromOutsideFollowTheHomeTableWhateverTheirScheme)
{
    Router& router = Router::instance();
    const QUrl none("qrc:/App/none.qml");
    router.setRoutes({GetPage("/", none), GetPage("/login", none), GetPage("/asset/fundRecord", none), GetPage("/webView", none)});
    router.toNamed("/");
    URLRouterService::find();
    DeepLinkService* links = DeepLinkService::registerService();
    Get::put(new HomeController());

    // A universal link to a home path is routed in the app, not opened as a web page.
    links->handleLink("https://www.morventa.example/starOpenIm");
    ASSERT_TRUE(QTest::qWaitFor([&] { return router.currentRoute() == "/login"; }, 5000)) << "signed out";

    // A link without a path goes where "/otc" goes.
    router.offAllNamed("/");
    links->handleLink("ravuex://app.com");
    ASSERT_TRUE(QTest::qWaitFor([&] { return router.currentRoute() == "/asset/fundRecord"; }, 5000));
    EXPECT_EQ(router.parameters().value("tab"), "otcThird");

    // Any other path is the URL router's, which opens a web link as a web page.
    router.offAllNamed("/");
    links->handleLink("https://www.morventa.example/help/faq");
    ASSERT_TRUE(QTest::qWaitFor([&] { return router.currentRoute() == "/webView"; }, 5000));
    EXPECT_TRUE(router.arguments().toMap().value("url").toString().contains("/help/faq"));
    EXPECT_EQ(router.depth(), 2) << "each link once";
}

TEST_F(HomeTapsTest, TheGridsTeamShortcutsOpenTheTeamNoticeReleaseAndLevelPages)
{
    signIn();
    Router& router = Router::instance();
    const QUrl none("qrc:/App/none.qml");
    router.setRoutes({GetPage("/", none), GetPage("/myTeam/main/notify", none), GetPage("/myTeam/main/releaseRecord", none),
                      GetPage("/myTeam/main/levelRule", none)});
    router.toNamed("/");
    URLRouterService::find();
    auto* home = Get::put(new HomeController());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !home->showSkeleton() && home->functionList().size() > 3; }, 5000));
    const QStringList routes{"/myTeam/main/notify", "/myTeam/main/releaseRecord", "/myTeam/main/levelRule"};
    for (const QString& route : routes) {
        const QList<HomeFunctionItem> items = home->functionList();
        const auto it = std::find_if(items.cbegin(), items.cend(), [&](const HomeFunctionItem& i) { return i.linkUrl().endsWith(route); });
        ASSERT_NE(it, items.cend()) << route.toStdString();
        router.offAllNamed("/");
        home->openFunction(int(it - items.cbegin()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return router.currentRoute() == route; }, 5000)) << route.toStdString();
    }
}

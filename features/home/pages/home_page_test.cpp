// The home tab against the in-process sandbox, in both themes: the skeleton, a visitor's page, a
// signed-in user's page with the unfolded balance chart, and the page when every list fails.
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QJsonObject>
#include "common/models/authorize_token.h"
#include "common/network/websocket/market_web_sockets.h"
#include "common/service/currency_service.h"
#include "common/service/market_data/market_data_source.h"
#include "common/service/user_service.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/theme/text_styles.h"
#include "features/asset/controller/asset_controller.h"
#include "features/home/controller/home_controller.h"
#include "features/home/controller/home_market_controller.h"
#include "features/kyc/kyc_status_service.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "features/share/apis/share_repository.h"
#include "features/share/controller/base_invite_controller.h"
#include "features/share/controller/screenshot_controller.h"
#include "features/trade/market/controller/market_notifier.h"
#include "features/trade/market/market_test_support.h"
#include "features/trade/market/pages/market_page_state.h"
#include "platform/core/app_lifecycle.h"
#include "platform/core/app_paths.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"
#include "tests/support/await_task.h"
#include "tests/support/demo_session.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_app_fixture.h"

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QSet>
#include <functional>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using test_tasks::await;

namespace {

const QString kPage = QStringLiteral("qrc:/App/features/home/pages/RvauHomePage.qml");

class HomePageTest : public SandboxPageTest
{
protected:
    void SetUp() override
    {
        SandboxPageTest::SetUp();
        registerMarketServices();
    }
    void beforeServicesGo() override { market_test::awaitRefreshes(); }
    void TearDown() override
    {
        SandboxPageTest::TearDown();
        market_test::resetMarketSide();
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
    }
    HomeController* home() { return Get::tryFind<HomeController>(); }
    /// Every network picture on the page has finished loading (or failed).
    bool picturesLoaded()
    {
        return page().waitFor([&] {
            for (QObject* o : page().findAll("netWorkImagePicture"))
                if (o->property("status").toInt() == 2) // Image.Loading
                    return false;
            return true;
        }, 5000);
    }
    void loadPage()
    {
        // The summary shows the assets controller's figures, as the tab shell registers it.
        if (!Get::isRegistered<CurrencyService>())
            Get::put(new CurrencyService());
        if (!Get::isRegistered<AssetController>())
            Get::put(new AssetController());
        Get::put(new HomeMarketController());
        ASSERT_TRUE(page().load(QUrl(kPage), {}, PageLoadOptions{{375, 1900}, true}));
    }
    /// Signed in, the page loaded and its total shown; token is the sign-in's.
    void showSignedInTotal(QString& token)
    {
        signIn();
        loadPage();
        AssetController* asset = AssetController::find();
        ASSERT_TRUE(page().waitFor([&] { return asset->hasBalance() && page().text("homeTotalText") != "--"; }, 5000));
        token = Get::find<UserService>()->authToken().accessToken().value_or(QString());
    }
    /// Home at the bottom of the router's stack, with a plain page on route `cover` to push over it.
    void loadUnderRouter(const QString& cover)
    {
        QFile file(_coverDir.filePath("Cover.qml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nRectangle { property string routeName; property var routeArguments; color: \"white\" }\n");
        file.close();
        Router& router = Router::instance();
        router.setRoutes({GetPage("/", QUrl(kPage)), GetPage(cover, QUrl::fromLocalFile(file.fileName()))});
        router.toNamed("/");
        Get::put(new HomeMarketController());
        ASSERT_TRUE(page().load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
        ASSERT_TRUE(page().waitFor([&] { return page().exists("carouselPage2"); }, 5000));
    }

    /// Scrolls the home list until the carousel rests inside the window and its strip is still.
    void placeCarousel()
    {
        auto* carousel = page().find<QQuickItem>("ravuCarousel");
        QQuickItem* list = page().item("homeList");
        QQuickItem* content = list->property("contentItem").value<QQuickItem*>();
        // Blocks above and below the carousel may still be arriving: one above pushes it down, and a
        // list not yet long enough holds the scroll short of it. Place it until it stays inside the window.
        const auto place = [&] {
            QPointF last(-1, -1);
            return page().waitFor([&] {
                list->setProperty("contentY", carousel->mapToItem(content, QPointF(0, 0)).y() - 200);
                const QPointF centre = carousel->mapToScene(QPointF(carousel->width() / 2, carousel->height() / 2));
                const bool placed = centre == last && centre.y() > 0 && centre.y() < page().window()->height();
                last = centre;
                return placed;
            });
        };
        ASSERT_TRUE(place()) << "the carousel never came to rest inside the window";
        page().settle();
        ASSERT_TRUE(place()) << "the carousel never came to rest inside the window";
        QQuickItem* strip = page().item("ravuCarouselStrip");
        ASSERT_TRUE(page().waitFor([&] {
            const double offset = strip->property("offset").toDouble();
            return !strip->property("moving").toBool() && std::fmod(offset, 1.0) == 0.0;
        }, 5000));
    }

private:
    QTemporaryDir _coverDir;
};

} // namespace

TEST_P(HomePageTest, SkeletonUntilTheShortcutsAnswer)
{
    const QString shortcuts = QStringLiteral("/v1/app/public/vajra-district/list");
    sandbox.server().injectHttpFault(shortcuts, SandboxHttpFault::held(1));
    loadPage();
    ASSERT_TRUE(page().waitFor([&] { return !sandbox.server().requests(shortcuts).isEmpty(); }, 5000));
    page().settle();
    EXPECT_TRUE(page().item("homeSkeleton")->isVisible());
    // The sketch scrolls, its card pair scrolls sideways, and each card carries the default line picture.
    EXPECT_TRUE(page().item("ravuHomeSkeleton")->property("interactive").toBool());
    QQuickItem* cards = page().item("ravuHomeSkeletonCards");
    EXPECT_EQ(cards->property("flickableDirection").toInt(), 1) << "horizontal";
    EXPECT_GT(cards->property("contentWidth").toDouble(), cards->width());
    EXPECT_EQ(page().findAll("exImage_icon_def_line").size(), 2);
    // The summary header's three lines fall in length.
    const QList<QQuickItem*> lines = page().item("ravuHomeSkeletonSummary")->childItems();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_GT(lines[0]->width(), lines[1]->width());
    EXPECT_GT(lines[1]->width(), lines[2]->width());
    page().screenshot(shotName("home_skeleton"));
    EXPECT_EQ(sandbox.server().releaseHeld(shortcuts), 1);
    ASSERT_TRUE(page().waitFor([&] { return !page().item("homeSkeleton")->isVisible(); }, 5000));
}

TEST_P(HomePageTest, VisitorSeesTheInvitationAndHotCoinsButNoMarketCard)
{
    loadPage();
    ASSERT_TRUE(page().waitFor([&] { return home() && !home()->showSkeleton(); }, 5000));
    ASSERT_TRUE(page().waitFor([&] { return page().item("hotCoinRecommendation")->isVisible(); }, 5000));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("carouselPage2") && page().exists("homeHelpCard2"); }, 5000));
    EXPECT_EQ(page().text("homeHelpTitle"), "AboutMorventa") << "no blank between the word and the name";
    {
        // A help card: the card fill framed by the border colour, one pixel wide.
        QQuickItem* card = page().item("homeHelpCard0");
        const bool dark = GetParam() == PageTheme::Dark;
        EXPECT_EQ(card->property("color").value<QColor>(), QColor(dark ? 0xFF1F2023 : 0xFFF2F3F4));
        QObject* border = card->property("border").value<QObject*>();
        ASSERT_TRUE(border);
        EXPECT_EQ(border->property("color").value<QColor>(), QColor(dark ? 0xFF1F2023 : 0xFFEAEBEC));
        EXPECT_EQ(border->property("width").toDouble(), 1);
        // The content and its 12 inset on both sides, nothing more.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(page().item(QString("homeHelpCard%1").arg(i))->height(),
                      page().item(QString("homeHelpCardRow%1").arg(i))->implicitHeight() + 24) << i;
    }
    EXPECT_TRUE(page().exists("homeGuestFace"));
    EXPECT_TRUE(page().item("homeGuestFace")->isVisible());
    EXPECT_FALSE(page().item("homeFundedFace")->isVisible());
    {
        // The three steps from left to right: add, deposit, trade, each a 32 square.
        QQuickItem* steps = page().item("homeProgressSteps");
        QMap<double, QString> byX;
        for (QQuickItem* child : steps->childItems())
            if (child->objectName().startsWith("exImage_")) {
                EXPECT_EQ(child->size(), QSizeF(32, 32));
                byX.insert(child->x(), child->objectName().mid(8));
            }
        EXPECT_EQ(byX.values(), (QStringList{"icon_home_add", "icon_home_rujin", "icon_home_zhuce"}));
    }
    EXPECT_FALSE(page().item("marketIndicatorWidget")->isVisible()) << "indicators are for signed-in users";
    EXPECT_FALSE(page().item("homeSupportButton")->isVisible());
    // Under a status bar the bar's row starts 10 below it.
    ScreenUtil::instance().setStatusBarHeight(44);
    page().settle();
    EXPECT_EQ(page().item("homeSearchField")->mapToItem(page().item("homeAppBar"), QPointF(0, 0)).y(), 54);
    EXPECT_EQ(page().item("homeAppBar")->height(), 44 + 10 + 32 + 10);
    ScreenUtil::instance().setStatusBarHeight(0);
    page().settle();
    EXPECT_TRUE(page().exists("functionItem7"));
    EXPECT_FALSE(page().exists("functionItem8")) << "eight shortcuts at most";
    EXPECT_TRUE(page().item("functionBadge1")->isVisible()) << "the HOT label";
    // Each shortcut draws its own icon of the UI set (or, without the set, a placeholder), none repeated.
    QSet<QString> icons;
    for (int i = 0; i < 8; ++i) {
        QObject* icon = nullptr;
        for (QQuickItem* child : page().item("functionItem" + QString::number(i))->findChildren<QQuickItem*>())
            if (child->objectName().startsWith("uiIcon_") && child->isVisible())
                icon = child;
        ASSERT_NE(icon, nullptr) << "shortcut " << i;
        icons.insert(icon->objectName());
        if (QFile::exists(":/icons/ui/" + icon->objectName().mid(7) + ".svg")) {
            EXPECT_TRUE(icon->property("drawn").toBool()) << icon->objectName().toStdString();
        }
    }
    EXPECT_EQ(icons.size(), 8);

    // Each hot coin's change is followed by the rising arrow exactly when it rises.
    const QVariantList coins = home()->market()->hotCoinVariant();
    ASSERT_FALSE(coins.isEmpty());
    for (const QVariant& v : coins) {
        const QVariantMap coin = v.toMap();
        QQuickItem* card = page().item("hotCoin_" + coin.value("symbol").toString());
        QString arrow;
        for (QQuickItem* child : card->findChildren<QQuickItem*>())
            if (child->objectName().startsWith("exImage_icon_arrow_up"))
                arrow = child->objectName().mid(8);
        EXPECT_EQ(arrow, coin.value("sign").toInt() > 0 ? "icon_arrow_up_up" : "icon_arrow_up_small")
            << coin.value("symbol").toString().toStdString();
    }

    auto* market = Get::find<HomeMarketController>();
    EXPECT_FALSE(page().item("marketCard")->isVisible()) << "the market card is for signed-in users";
    EXPECT_EQ(page().item("marketCard")->height(), 0);
    EXPECT_FALSE(market->following()) << "a card that is not shown follows nothing";
    page().settle();
    ASSERT_TRUE(picturesLoaded());
    page().screenshot(shotName("home_visitor"));

    // A screenshot offers the app's own view, through a PNG in the temp folder, in the share sheet.
    auto* share = page().find<ScreenshotShareHandler>("homeScreenshotShare");
    ScreenshotController::instance().setRootWindow(page().window());
    (void)ScreenshotDetector::instance();
    // The desktop's screenshot key; a screenshot in the app's first half second after it resumed offers
    // nothing, so a fast page is shot again as a user would, until the one offer.
    ASSERT_TRUE(page().waitFor([&] {
        if (share->offers() == 0)
            QTest::keyClick(page().window(), Qt::Key_Print);
        return share->offers() > 0;
    }, 5000));
    ASSERT_EQ(share->offers(), 1);
    ASSERT_TRUE(page().waitFor([] { return Router::instance().top() && Router::instance().top()->name == "commoneShareInviteBottomDialog"; }));
    const QString picture = QUrl(Router::instance().top()->page.properties.value("image").toString()).toLocalFile();
    QFile shot(picture);
    ASSERT_TRUE(shot.open(QIODevice::ReadOnly));
    EXPECT_TRUE(shot.read(8).startsWith("\x89PNG"));
    EXPECT_TRUE(picture.startsWith(AppPaths::temp()));
    EXPECT_TRUE(ShareComponentFlag::isShareComponentOpen()) << "the flag is up while the sheet is open";
    ASSERT_TRUE(Router::instance().closeDialog());
    ASSERT_TRUE(page().waitFor([] { return !ShareComponentFlag::isShareComponentOpen(); }));
    ScreenshotController::instance().setRootWindow(nullptr);
}

// On a wider phone the sizes given in design units widen and those given in logical pixels do not:
// the visitor's summary, its steps and the recommendation cards, read from the items.
TEST_P(HomePageTest, DesignUnitsWidenAndLogicalPixelsStayOnAWiderPhone)
{
    ScreenUtil::instance().configure(450, 812); // widths and fonts in design units grow by a fifth
    const auto restore = qScopeGuard([] { ScreenUtil::instance().resetForTest(); });
    loadPage();
    ASSERT_TRUE(page().waitFor([&] { return home() && !home()->showSkeleton(); }, 5000));
    ASSERT_TRUE(page().waitFor([&] {
        return page().item("hotCoinRecommendation")->isVisible() && page().exists("aiProductCard0");
    }, 5000));
    const QVariantList coins = home()->market()->hotCoinVariant();
    ASSERT_FALSE(coins.isEmpty());
    const QString firstCoin = coins.first().toMap().value("symbol").toString();
    const auto pixels = [&](const char* name) {
        return fontPixelSize(page().item(name)->property("font").value<QFont>());
    };
    struct Size { const char* what; double seen; double given; };
    const Size sizes[] = {
        {"summary title font", pixels("homeAssetTitle"), 20},
        {"start button height", page().item("homeStartButton")->height(), 44},
        {"steps height", page().item("homeProgressSteps")->height(), 32 + 9 + 16},
        {"no-connection strip height", page().item("homeNetError")->isVisible() ? page().item("homeNetError")->height() : 32, 32},
        {"hot coin card width", page().item("hotCoin_" + firstCoin)->width(), 120 * 1.2},
        {"AI product card width", page().item("aiProductCard0")->width(), 205 * 1.2},
        {"AI yield font", pixels("aiProductYield"), 22 * 1.2},
    };
    for (const Size& s : sizes)
        EXPECT_NEAR(s.seen, s.given, 0.01) << s.what;
    EXPECT_EQ(page().item("aiProductYieldLabel")->property("maximumLineCount").toInt(), 1) << "Max APY stays on one line";
}

// A banner's tap opens its page once and reports the tap; a flash-sale banner would go to the
// flash-sale page instead.
TEST_P(HomePageTest, TheTopAdvertWhoseClipCannotStartKeepsItsBackgroundAndVeilAndStillOpens)
{
    // The test window has no media back end, as a device without a video decoder.
    ASSERT_NO_FATAL_FAILURE(loadUnderRouter("/webView"));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("homeAdBanner") && page().item("homeAdBanner")->isVisible(); }, 5000));
    QQuickItem* banner = page().item("homeAdBanner");
    // The advert's own pictures: background, logo and close.
    const QString dir = GetParam() == PageTheme::Dark ? "dark/" : "light/";
    QQuickItem* background = page().item("homeAdVideoBackground");
    EXPECT_TRUE(background->isVisible());
    EXPECT_EQ(background->size(), banner->size()) << "it fills the advert";
    EXPECT_TRUE(background->property("source").toString().endsWith(dir + "top_ad_bg.png"));
    EXPECT_TRUE(page().item("homeAdLogo")->property("source").toString().endsWith(dir + "top_ad_logo.png"));
    EXPECT_FALSE(page().item("homeAdLogo")->isVisible()) << "no logo and title before the clip is ready";
    QQuickItem* veil = page().item("homeAdVeil");
    EXPECT_TRUE(veil->isVisible()) << "the veil stays over a clip that cannot start";
    EXPECT_EQ(veil->property("color").value<QColor>(), QColor::fromRgbF(0, 0, 0, 0.3));
    EXPECT_TRUE(page().item("homeAdVeilSpinner")->isVisible());
    QQuickItem* slide = banner->parentItem();
    ASSERT_TRUE(page().waitFor([&] { return slide->y() == 0; }, 5000)) << "slid in";
    page().settle();
    page().screenshot(shotName("home_top_ad_veil"));
    // On a foldable the advert is 380 high and at most 380 wide, centred.
    const double full = banner->width();
    ScreenUtil::instance().configure(600, 900, true);
    page().settle();
    EXPECT_DOUBLE_EQ(banner->height(), 380.0);
    EXPECT_DOUBLE_EQ(banner->width(), std::min(380.0, full));
    EXPECT_DOUBLE_EQ(slide->parentItem()->height(), 380.0) << "the slot is the advert's height";
    EXPECT_DOUBLE_EQ(slide->x(), (slide->parentItem()->width() - banner->width()) / 2);
    ScreenUtil::instance().resetForTest();
    page().settle();
    EXPECT_DOUBLE_EQ(banner->height(), full) << "square across the screen otherwise";

    // A tap still opens the advert's page in the web view, with its title, after the short wait.
    Router& router = Router::instance();
    page().tap("homeAdBanner");
    ASSERT_TRUE(page().waitFor([&] { return router.currentRoute() == "/webView"; }, 5000));
    const QVariantMap args = router.stack().last().arguments.toMap();
    EXPECT_FALSE(args.value("url").toString().isEmpty());
    EXPECT_TRUE(args.contains("title"));
    page().expectWarning(QStringLiteral("Cannot read property 'ad' of null"));
    page().expectWarning(QStringLiteral("Cannot read property 'width' of null"));
}

// A link to the newer invite campaign opens the plain share sheet with the user's own code.
TEST_P(HomePageTest, TheNewInviteLinkSharesTheUsersCode)
{
    signIn();
    ASSERT_NO_FATAL_FAILURE(loadUnderRouter("/cover"));
    const std::optional<InviteProfileInfo> profile = await(ShareRepository::getInviteProfileInfo());
    ASSERT_TRUE(profile && profile->inviteCode && !profile->inviteCode->isEmpty());
    page().settle();
    home()->onAppLink(QStringLiteral("ravu://app/starInviteNew"));
    ASSERT_TRUE(page().waitFor([&] { return page().shown("simpleShareDialog") != nullptr; }, 5000));
    EXPECT_EQ(page().shown("simpleShareDialog")->property("link").toString(),
              BaseInviteController::getInviteNewLink(*profile->inviteCode));
    Router::instance().closeDialog();
    page().settle();
    // The router's stack closes the home controller before its page goes.
    page().expectWarning(QStringLiteral("Cannot read property 'ad' of null"));
    page().expectWarning(QStringLiteral("Cannot read property 'width' of null"));
    page().expectWarning(QStringLiteral("Cannot read property 'count' of null"));
}

TEST_P(HomePageTest, ABannerTapOpensItsPageOnce)
{
    ASSERT_NO_FATAL_FAILURE(loadUnderRouter("/ravu/ai/home"));
    Router& router = Router::instance();
    // The sandbox's second banner leads to the AI home.
    page().find<QQuickItem>("ravuCarousel")->setProperty("current", 1);
    ASSERT_NO_FATAL_FAILURE(placeCarousel());
    page().tap("ravuCarousel");
    ASSERT_TRUE(page().waitFor([&] { return router.currentRoute() == "/ravu/ai/home"; }, 5000));
    page().settle();
    int opened = 0;
    for (const RouteInfo& r : router.stack())
        opened += r.name == "/ravu/ai/home";
    EXPECT_EQ(opened, 1);
    page().expectWarning(QStringLiteral("Cannot read property 'ad' of null"));
    page().expectWarning(QStringLiteral("Cannot read property 'width' of null"));
}

// A drag over the banners pages them with a snap, the last wraps on to the first, and nothing
// opens; the box and its bars keep their drawn sizes and colours.
TEST_P(HomePageTest, ASwipeOverTheBannersPagesThemAndOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(loadUnderRouter("/ravu/ai/home"));
    Router& router = Router::instance();
    auto* carousel = page().find<QQuickItem>("ravuCarousel");
    QQuickItem* strip = page().item("ravuCarouselStrip");
    ASSERT_NO_FATAL_FAILURE(placeCarousel());
    EXPECT_DOUBLE_EQ(strip->width(), 375 - 32);
    EXPECT_DOUBLE_EQ(strip->height(), 66.0) << "(W - 32) x 66 / 343 at 375 wide";
    EXPECT_DOUBLE_EQ(carousel->height(), 66.0) << "no space of its own around the box";
    // Each banner is the shared network picture, rounded 8, with its placeholder while it loads.
    QQuickItem* picture = page().item("carouselPicture");
    EXPECT_DOUBLE_EQ(picture->property("radius").toDouble(), 8.0);
    EXPECT_NE(picture->findChild<QQuickItem*>("netImagePlaceholder"), nullptr);

    const auto bar = [&](int i) { return page().item(QStringLiteral("ravuCarouselBar%1").arg(i)); };
    const auto barsRead = [&](int lit) {
        for (int i = 0; i < 3; ++i) {
            const QColor want(i == lit ? "#A0A3A7" : "#D9D9D9");
            if (bar(i)->property("color").value<QColor>() != want)
                return false;
        }
        return true;
    };
    const QRectF last = bar(2)->mapRectToItem(carousel, QRectF(0, 0, bar(2)->width(), bar(2)->height()));
    EXPECT_EQ(QSizeF(bar(0)->width(), bar(0)->height()), QSizeF(8, 2));
    EXPECT_DOUBLE_EQ(carousel->width() - last.right(), 30.0);
    EXPECT_DOUBLE_EQ(carousel->height() - last.bottom(), 10.0);
    EXPECT_TRUE(barsRead(carousel->property("current").toInt()));

    const auto cameTo = [&](int index) {
        return page().waitFor([&] {
            return carousel->property("current").toInt() == index && !strip->property("moving").toBool()
                && !strip->property("dragging").toBool();
        }, 5000);
    };
    // Three swipes from wherever auto-play stands pass every banner, the last on to the first.
    for (int swipe = 0; swipe < 3; ++swipe) {
        const QPointF centre = strip->mapToScene(QPointF(strip->width() / 2, strip->height() / 2));
        const QPoint from = QPoint(int(centre.x()) + 120, int(centre.y()));
        QTest::mousePress(page().window(), Qt::LeftButton, {}, from);
        // Held, the strip no longer turns by itself.
        const int next = (carousel->property("current").toInt() + 1) % 3;
        for (int dx = 10; dx <= 240; dx += 10)
            QTest::mouseMove(page().window(), from - QPoint(dx, 0), 8);
        QTest::mouseRelease(page().window(), Qt::LeftButton, {}, from - QPoint(240, 0), 8);
        ASSERT_TRUE(cameTo(next)) << "a swipe pages to banner " << next;
        EXPECT_TRUE(barsRead(next));
        EXPECT_DOUBLE_EQ(std::fmod(strip->property("offset").toDouble(), 1.0), 0.0) << "snapped to a page";
    }
    page().settle();
    EXPECT_EQ(router.currentRoute(), QStringLiteral("/")) << "a drag opens no banner";
    EXPECT_EQ(router.stack().size(), 1);
    page().expectWarning(QStringLiteral("Cannot read property 'ad' of null"));
    page().expectWarning(QStringLiteral("Cannot read property 'width' of null"));
}

// Covered by a pushed page, Home no longer slides its banners; they slide again when the page on
// top is popped.
TEST_P(HomePageTest, ACoveredHomeStopsItsCarouselAndTickerFollow)
{
    ASSERT_NO_FATAL_FAILURE(loadUnderRouter("/cover"));
    Router& router = Router::instance();
    QObject* slides = page().find<QObject>("ravuCarouselTimer");
    ASSERT_TRUE(page().waitFor([&] { return slides->property("running").toBool(); }, 5000));
    const auto stackIdle = [&] {
        return page().waitFor([&] { return !page().find<QQuickItem>("routerStack")->property("busy").toBool(); });
    };

    router.toNamed("/cover");
    ASSERT_TRUE(stackIdle());
    EXPECT_FALSE(slides->property("running").toBool()) << "the carousel slides under a pushed page";

    router.back();
    ASSERT_TRUE(stackIdle());
    EXPECT_TRUE(page().waitFor([&] { return slides->property("running").toBool(); }));
    // The home page's own bindings complain when the router takes it down with the harness.
    page().expectWarning(QStringLiteral("Cannot read property 'ad' of null"));
    page().expectWarning(QStringLiteral("Cannot read property 'width' of null"));
}

TEST_P(HomePageTest, TheTotalFollowsBalancePushesWhileShownAndReloadsWhenShownAgain)
{
    QString token;
    ASSERT_NO_FATAL_FAILURE(showSignedInTotal(token));
    const QString total = QStringLiteral("/v1/spot/balance/balance/total");
    const QString before = page().text("homeTotalText");

    // A trade elsewhere moves spot USDT and the balance push follows: the total reads the new figure.
    SandboxSpotTrading::of(sandbox.server()).setBalance(token, "usdt", Decimal::fromString("250000"));
    ASSERT_TRUE(page().waitFor([&] { return sandbox.server().pushSpotBalance("usdt", "250000", "0", token) > 0; }, 5000))
        << "the shown home follows the user's balance pushes";
    ASSERT_TRUE(page().waitFor([&] { return page().text("homeTotalText") != before; }, 5000));

    // Hidden (another tab): it follows nothing; shown again, it reloads the total once.
    auto* root = qobject_cast<QQuickItem*>(page().root());
    ASSERT_TRUE(root);
    root->setVisible(false);
    ASSERT_TRUE(page().waitFor([&] { return sandbox.server().pushSpotBalance("usdt", "250000", "0", token) == 0; }, 5000));
    const qsizetype loads = sandbox.server().requests(total).size();
    root->setVisible(true);
    ASSERT_TRUE(page().waitFor([&] { return sandbox.server().requests(total).size() == loads + 1; }, 5000));
    SpotPrivateWs::resetForTest();
}

// A balance that moves while the private socket is down is never pushed: the shown total reloads
// once the socket is back and subscribed again.
TEST_P(HomePageTest, TheTotalReloadsWhenThePrivateSocketIsBackAfterADrop)
{
    QString token;
    ASSERT_NO_FATAL_FAILURE(showSignedInTotal(token));
    const QString total = QStringLiteral("/v1/spot/balance/balance/total");
    ASSERT_TRUE(page().waitFor([&] {
        return sandbox.server().subscriptions(SandboxSocketKind::SpotPrivate).contains(QStringLiteral("balance"));
    }, 5000));
    const QString before = page().text("homeTotalText");

    sandbox.server().closeSockets(SandboxSocketKind::SpotPrivate);
    ASSERT_TRUE(page().waitFor([&] { return sandbox.server().connections(SandboxSocketKind::SpotPrivate).isEmpty(); }, 5000));
    SandboxSpotTrading::of(sandbox.server()).setBalance(token, "usdt", Decimal::fromString("250000"));
    const qsizetype loads = sandbox.server().requests(total).size();
    ASSERT_TRUE(page().waitFor([&] {
        return sandbox.server().subscriptions(SandboxSocketKind::SpotPrivate).contains(QStringLiteral("balance"));
    }, 8000)) << "the socket came back and subscribed again";
    EXPECT_TRUE(page().waitFor([&] { return page().text("homeTotalText") != before; }, 5000))
        << "the total still shows " << before.toStdString();
    EXPECT_GT(sandbox.server().requests(total).size(), loads);
    SpotPrivateWs::resetForTest();
}

TEST_P(HomePageTest, SignedInSeesTheBalanceChartIndicatorsAndBadge)
{
    Get::put(new KycStatusService(), {}, true);
    signIn();
    // A last legend entry wider than the first, so the middle one's centre tells card from neighbours.
    sandbox.server().injectHttpFault("/v1/spot/market/public/market/btc-dominance", SandboxHttpFault::bookedAnswering(
        R"([{"symbolName":"BTC","totalMarketCapPercent":"56.35"},{"symbolName":"ETH","totalMarketCapPercent":"13.2"},)"
        R"({"symbolName":"Stablecoins","totalMarketCapPercent":"30.45"}])"));
    loadPage();
    ASSERT_TRUE(page().waitFor([&] { return home() && home()->balanceHistory().size() == 180; }, 5000));
    AssetController* asset = AssetController::find();
    ASSERT_TRUE(page().waitFor([&] { return home()->hasUnread() && asset->hasBalance(); }, 5000));
    ASSERT_TRUE(page().waitFor([&] { return page().item("marketIndicatorWidget")->isVisible(); }, 5000));
    // The indicator cards share the width 4:6; the middle legend entry centres between its neighbours.
    EXPECT_EQ(page().item("homeFearGreedCard")->height(), 135);
    EXPECT_EQ(page().item("homeDominanceCard")->height(), 135);
    EXPECT_NEAR(page().item("homeFearGreedCard")->width() * 6, page().item("homeDominanceCard")->width() * 4, 0.01);
    const auto legend = [&](int i) {
        const QQuickItem* e = page().item("homeDominanceLegend" + QString::number(i));
        return QRectF(e->x(), 0, e->width(), 1);
    };
    ASSERT_TRUE(page().waitFor([&] {
        return home()->btcDominanceList().size() == 3 && home()->btcDominanceList()[2].symbolName == "Stablecoins"
               && page().exists("homeDominanceLegend2");
    }, 5000));
    page().settle();
    EXPECT_GT(legend(2).width(), legend(0).width() + 10);
    EXPECT_EQ(legend(0).left(), 0);
    EXPECT_EQ(legend(2).right(), page().item("homeDominanceLegend2")->parentItem()->width());
    EXPECT_NEAR(legend(1).center().x(), (legend(0).right() + legend(2).left()) / 2, 0.5);
    EXPECT_TRUE(page().item("homeFundedFace")->isVisible());
    EXPECT_EQ(page().text("homeUnreadBadgeText"), "37");
    // The demo account holds 91,319.8 USDT in all; USDT is worth 1.0002 USD. Thousands are grouped,
    // as on the assets tab.
    EXPECT_EQ(page().text("homeTotalText"), "91,319.80");
    EXPECT_EQ(page().text("homeFiatText"), "≈91,338.06 USD");
    EXPECT_EQ(page().text("homeValuationCodeText"), "USDT");
    EXPECT_FALSE(page().item("hotCoinRecommendation")->isVisible());
    // Customer service writes: the strip shows its chat card.
    ASSERT_TRUE(page().waitFor([&] { return home()->officialInfo().isOfficialAccount("@customer_service_account"); }, 5000));
    ChatMessage service;
    service.msgID = "cs-1";
    service.sender = service.userID = "@customer_service_account";
    service.nickName = "Customer Service";
    service.text = "Your deposit has arrived";
    service.timestamp = QDateTime::currentSecsSinceEpoch();
    home()->onReceivevIMMessage(service);
    ASSERT_TRUE(page().waitFor([&] { return page().item("homeLatestMessage")->isVisible(); }, 5000));
    EXPECT_EQ(page().text("homeLatestMessageName"), "Customer Service");
    EXPECT_EQ(page().text("homeLatestMessageTitle"), "Your deposit has arrived");
    // Customer service without a picture: the grey person on the cyan-tinted card.
    const QQuickItem* strip = page().item("homeLatestMessageCard");
    EXPECT_EQ(strip->height(), 48);
    EXPECT_EQ(strip->property("radius").toReal(), 12);
    EXPECT_EQ(strip->property("color").value<QColor>(), QColor::fromRgba(0x0D00BDDE));
    EXPECT_TRUE(page().item("homeLatestMessageAvatarIcon")->property("source").toString().endsWith("assets/images/user_header.svg"));

    page().tap("assetTrendHeader");
    EXPECT_TRUE(page().item("assetTrendPlot")->isVisible());
    EXPECT_TRUE(page().text("assetTrendChange").contains("USD("));
    EXPECT_TRUE(page().waitFor([&] { return page().item("assetTrendHigh")->isVisible(); }, 3000))
        << "the highest value is labelled " << QJsonDocument(QJsonObject::fromVariantMap(page().item("assetTrendPlot")->property("labels").toMap())).toJson().toStdString();
    page().settle();
    ASSERT_TRUE(picturesLoaded());
    page().screenshot(shotName("home_signed_in"));

    EXPECT_TRUE(page().item("homeEyeToggle")->property("source").toString().contains("icon_eye_show"));
    page().tap("homeEyeToggle");
    EXPECT_EQ(page().text("homeTotalText"), "******");
    EXPECT_TRUE(page().item("homeEyeToggle")->property("source").toString().contains("icon_eye_hide"));
    EXPECT_EQ(page().text("homeFiatText"), "******");
    EXPECT_TRUE(asset->hideAssetAmount()) << "one hide flag for Home and the assets tab";
    page().tap("homeEyeToggle");
    EXPECT_FALSE(asset->hideAssetAmount());

    // The valuation chosen on the sheet the code opens: BTC at 65,000 USDT, and the fiat line in EUR
    // at the served 0.9482366325 EUR per USDT.
    quint64 lastSheet = 0;
    const auto choose = [&](const QString& row) {
        page().tap("homeValuationCodeText");
        ASSERT_TRUE(page().waitFor([&] {
            const auto top = Router::instance().top();
            return top && top->key != lastSheet && top->page.component.toString().contains("BottomDialog");
        }));
        lastSheet = Router::instance().top()->key;
        const RoutePage opened = Router::instance().top()->page;
        PageHarness sheet;
        ASSERT_TRUE(sheet.load(opened.component, opened.properties));
        // Both lists in place first: the crypto rows arriving later would move the fiat ones.
        ASSERT_TRUE(sheet.waitFor([&] { return sheet.exists("cryptoRow_BTC") && sheet.exists("fiatRow_EUR"); }, 5000));
        ASSERT_TRUE(sheet.waitForRest());
        sheet.tap(row);
        ASSERT_TRUE(page().waitFor([] { return !Router::instance().isDialogOpen(); })) << "a choice closes the sheet";
    };
    choose("cryptoRow_BTC");
    ASSERT_TRUE(page().waitFor([&] { return page().text("homeValuationCodeText") == "BTC"; }));
    EXPECT_EQ(page().text("homeTotalText"), "1.40492000");
    choose("fiatRow_EUR");
    EXPECT_TRUE(page().waitFor([&] { return page().text("homeFiatText") == "≈86,592.77 EUR"; }, 5000))
        << page().text("homeFiatText").toStdString() << ", once the EUR rates are in";
    page().settle();
    // The fear-and-greed knob is in the theme's text colour, so it shows on the dark card too.
    EXPECT_EQ(page().item("homeFearGreedGauge")->property("thumbColor").value<QColor>(),
              AppThemeData::colorsFor(theme() == PageTheme::Dark ? Brightness::dark : Brightness::light).textPrimary());
    page().screenshot(shotName("home_signed_in_btc_eur"));
    CurrencyService* currency = Get::find<CurrencyService>();
    currency->setCurrentCryptoCurrency(CryptoCurrency::usdt);
    currency->setCurrentFiatCurrency(FiatCurrency{QString("USD"), QString("$"), {}});

    page().tap("assetTrendDays7");
    ASSERT_TRUE(page().waitFor([&] { return home()->balanceHistory().size() == 7; }, 5000));

    // The card's AI-bot sub-tab: the user's orders (none yet), then the recommended products.
    auto* market = Get::find<HomeMarketController>();
    market->setMarketTabIndex(0);
    market->setStarTabIndex(2);
    ASSERT_TRUE(page().waitFor([&] { return market->aiProducts()->count() > 0; }, 5000));
    page().settle();
    EXPECT_TRUE(page().item("marketCardAiRows")->isVisible());
    EXPECT_TRUE(page().item("marketCardAiDivider")->isVisible()) << "fewer than four orders leave room for products";
    QQuickItem* list = page().item("homeList");
    list->setProperty("contentY", page().item("marketCard")->y());
    page().settle();
    ASSERT_TRUE(picturesLoaded());
    page().screenshot(shotName("home_market_ai"));
}

TEST_P(HomePageTest, MarketCardPagesForEachTab)
{
    signIn();
    loadPage();
    auto* market = Get::find<HomeMarketController>();
    ASSERT_TRUE(page().waitFor([&] { return market->following(); }, 5000));
    qobject_cast<QQuickItem*>(page().root())->setVisible(false);
    EXPECT_FALSE(market->following()) << "a hidden tab follows nothing";
    qobject_cast<QQuickItem*>(page().root())->setVisible(true);
    EXPECT_TRUE(market->following());
    const auto show = [&](const char* name) {
        page().settle();
        QQuickItem* list = page().item("homeList");
        list->setProperty("contentY", page().item("marketCard")->y());
        page().settle();
        ASSERT_TRUE(picturesLoaded());
        page().screenshot(shotName(name));
    };

    page().tap("marketCardTab1");
    ASSERT_TRUE(page().waitFor([&] { return market->model()->count() > 0; }, 5000));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("marketHotCoinItem_" + market->model()->symbolAt(0)); }, 5000));
    EXPECT_TRUE(page().item("marketHotCoinWidget")->isVisible());
    show("home_market_hot");

    page().tap("marketCardTab4");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("marketNewestCoinItem_" + market->model()->symbolAt(0)); }, 5000));
    EXPECT_TRUE(page().item("marketNewestCoinWidget")->isVisible());
    show("home_market_new");

    page().tap("marketCardTab2");
    ASSERT_TRUE(page().waitFor([&] { return page().item("marketRankingSymbolWidget")->isVisible(); }, 5000));
    show("home_market_gainers");

    // Favourites: proposals while there are none, the list once they are added.
    page().tap("marketCardTab0");
    page().tap("marketCardStarTab1");
    ASSERT_TRUE(page().waitFor([&] { return market->starTabIndex() == 1; }, 5000));
    // The favourites pages sit in the shared page view that follows the shown page's height.
    ASSERT_TRUE(page().waitFor([&] {
        QObject* view = page().item("marketCardStarPages")->property("viewState").value<QObject*>();
        return view && view->property("currentPage").toInt() == 1;
    }, 5000));
    ASSERT_TRUE(page().waitFor([&] { return !market->futureRecommendList().isEmpty(); }, 5000));
    if (market->model()->count() == 0) {
        EXPECT_TRUE(page().item("marketFutureRecommend")->isVisible());
        show("home_market_future_proposals");
        page().tap("marketFutureRecommendAdd");
    }
    ASSERT_TRUE(page().waitFor([&] { return market->model()->count() > 0; }, 5000));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("futureMarketSymbolItem_" + market->model()->symbolAt(0)); }, 5000));
    show("home_market_future_stars");
}

// Without a fear-and-greed index the card's title and "No Data" stand together in its middle.
TEST_P(HomePageTest, TheIndexCardWithoutAnIndexCentresItsTitleAndNoData)
{
    signIn();
    sandbox.server().injectHttpFault("/v1/spot/market/public/market/fear-greed-index", SandboxHttpFault::withStatus(500));
    loadPage();
    ASSERT_TRUE(page().waitFor([&] { return page().item("marketIndicatorWidget")->isVisible(); }, 5000));
    drainSandboxRequests();
    page().settle();
    ASSERT_FALSE(home()->market()->hasFearGreedIndex());
    QQuickItem* card = page().item("homeFearGreedCard");
    const QRectF title = page().item("homeFearGreedTitle")->mapRectToItem(card, QRectF(0, 0, 1, page().item("homeFearGreedTitle")->height()));
    QQuickItem* noData = page().item("homeFearGreedNoData");
    ASSERT_TRUE(noData->isVisible());
    const QRectF text = noData->mapRectToItem(card, QRectF(0, 0, noData->width(), noData->height()));
    EXPECT_NEAR((title.top() + text.bottom()) / 2, card->height() / 2, 0.5) << "the pair is centred in the card";
    EXPECT_GT(text.top(), title.bottom()) << "No Data under the title";
    EXPECT_FALSE(page().item("homeFearGreedGauge")->isVisible());
    page().item("homeList")->setProperty("contentY", page().item("marketIndicatorWidget")->y() - 100);
    page().settle();
    page().screenshot(shotName("home_indicators_no_index"));
}

TEST_P(HomePageTest, FailedLoadsLeaveAQuietPage)
{
    for (const char* path : {"/v1/app/public/vajra-district/list", "/v1/app/public/banner/listNew", "/v1/app/public/banner/listByApp",
                             "/v1/invest/product/list", "/v1/spot/market/public/top/market-top-symbol"})
        sandbox.server().injectHttpFault(path, SandboxHttpFault::withStatus(500));
    loadPage();
    ASSERT_TRUE(page().waitFor([&] { return home() && !home()->showSkeleton(); }, 5000));
    drainSandboxRequests();
    page().settle();
    EXPECT_FALSE(page().item("homeHelpBanner")->isVisible());
    EXPECT_FALSE(page().item("ravuCarousel")->isVisible());
    EXPECT_TRUE(page().item("functionView")->isVisible()) << "the packaged shortcuts stay";
    page().screenshot(shotName("home_failed"));
}

TEST_P(HomePageTest, AShortcutIconThatFailsToLoadShowsTheImagePlaceholder)
{
    // Two shortcuts with network icons: the first loads, the second's answer fails.
    const QString base = sandbox.server().baseUrl().toString() + QStringLiteral("/sandbox/home/icon/");
    sandbox.server().addRoute("GET", "/v1/app/public/vajra-district/list", [base](const SandboxRequest&) {
        QJsonArray sons;
        for (int id : {31, 32})
            sons.append(QJsonObject{{"id", id}, {"dayIcon", base + QString::number(id) + ".png"},
                                    {"nightIcon", base + QString::number(id) + ".png?night=1"}, {"link", "ravuex://app.com/homeSearch"},
                                    {"nameAll", QJsonObject{{"en", "Tile " + QString::number(id)}}}});
        return SandboxReply::ok(QJsonArray{QJsonObject{{"id", 1}, {"name", "kingkong"}, {"sonList", sons}}});
    });
    sandbox.server().injectHttpFault("/sandbox/home/icon/32.png", SandboxHttpFault::withStatus(404));
    loadPage();
    ASSERT_TRUE(page().waitFor([&] { return page().exists("functionItem1") && !page().exists("functionItem2"); }, 5000));
    ASSERT_TRUE(picturesLoaded());
    page().settle();
    const auto iconOf = [&](int tile) {
        return page().item("functionItem" + QString::number(tile))->findChild<QQuickItem*>("netWorkImage");
    };
    ASSERT_TRUE(iconOf(0) && iconOf(1));
    EXPECT_EQ(iconOf(0)->property("status").toInt(), 1) << "Image.Ready";
    EXPECT_FALSE(iconOf(0)->findChild<QQuickItem*>("imagePlaceholderWidget"));
    EXPECT_EQ(iconOf(1)->property("status").toInt(), 3) << "Image.Error";
    QQuickItem* placeholder = iconOf(1)->findChild<QQuickItem*>("imagePlaceholderWidget");
    ASSERT_TRUE(placeholder) << "the app's placeholder, not an empty box";
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_EQ(placeholder->size(), iconOf(1)->size());
    EXPECT_DOUBLE_EQ(placeholder->property("radius").toDouble(), ScreenUtil::instance().r(10));
    page().screenshot(shotName("home_shortcut_icon_failed"));
}

TEST_P(HomePageTest, FlashNewsPinTheirHeaderAndTheBusScrollsThePage)
{
    // Signed in, so the market card keeps the news below the fold at the top of the page.
    signIn();
    loadPage();
    ASSERT_TRUE(page().waitFor([&] { return home() && !home()->showSkeleton() && home()->flashNewsItems().size() == 30; }, 15000));
    page().settle();
    EXPECT_TRUE(page().item("flashNewsWidget")->isVisible());
    EXPECT_TRUE(page().exists("flashNewsItem0"));
    EXPECT_FALSE(page().item("flashNewsHeaderBar")->isVisible()) << "not pinned at the top";

    // Scrolled to the news: the header pins, the jump-down bar goes. The market card above them
    // reaches its height first (it follows its page over 100 ms).
    ASSERT_TRUE(page().waitFor([&] { return !page().item("marketCard")->property("heightMoving").toBool(); }, 3000));
    QQuickItem* list = page().item("homeList");
    QQuickItem* news = page().item("flashNewsWidget");
    list->setProperty("contentY", news->y() + 200);
    page().settle();
    EXPECT_TRUE(home()->flashNewsHeaderPinned());
    EXPECT_TRUE(page().item("flashNewsHeaderBar")->isVisible());
    EXPECT_FALSE(page().item("flashNewsBottomBar")->isVisible());
    EXPECT_FALSE(home()->currentFlashNewsDate().isEmpty()) << "the day being read";
    EXPECT_EQ(page().text("flashNewsHeaderDate"), home()->currentFlashNewsDate());
    ASSERT_TRUE(picturesLoaded());
    page().screenshot(shotName("home_flash_news"));

    // The lines are the screen's: the pin under the app bar, the jump-down bar above the bottom tabs.
    const ScreenUtil& screen = ScreenUtil::instance();
    const double pinLine = screen.statusBarHeight() + screen.h(56);
    const auto onScreen = [](QQuickItem* item) { return item->mapToScene(QPointF(0, 0)).y(); };
    const auto scrollSoThat = [&](QQuickItem* item, double screenY) {
        list->setProperty("contentY", list->property("contentY").toDouble() + onScreen(item) - screenY);
        page().settle();
    };
    // The header names the highest day whose group still reaches below the pin line.
    const QVariantList rows = home()->flashNewsRows();
    int lastOfFirstDay = -1;
    for (int i = 0; i < rows.size() && lastOfFirstDay < 0; ++i)
        if (rows[i].toMap().value("lastOfDay").toBool())
            lastOfFirstDay = i;
    ASSERT_GE(lastOfFirstDay, 0);
    ASSERT_LT(lastOfFirstDay + 1, rows.size()) << "the sandbox's news span two days";
    const QString firstDayText = rows[0].toMap().value("dayText").toString();
    const QString secondDayText = rows[lastOfFirstDay + 1].toMap().value("dayText").toString();
    ASSERT_NE(firstDayText, secondDayText);
    QQuickItem* dayEnd = page().item("flashNewsItem" + QString::number(lastOfFirstDay));
    scrollSoThat(dayEnd, pinLine + 1 - dayEnd->height());
    EXPECT_EQ(home()->currentFlashNewsDate(), firstDayText) << "its bottom is still below the line";
    scrollSoThat(dayEnd, pinLine - 1 - dayEnd->height());
    EXPECT_EQ(home()->currentFlashNewsDate(), secondDayText) << "its bottom went above the line";

    QQuickItem* firstDay = page().item("flashNewsItem0");
    scrollSoThat(firstDay, pinLine - screen.h(11));
    EXPECT_TRUE(home()->flashNewsHeaderPinned()) << "the day header's text reaches the line";
    EXPECT_EQ(home()->currentFlashNewsDate(), firstDayText);
    scrollSoThat(firstDay, pinLine - screen.h(11) + 1);
    EXPECT_FALSE(home()->flashNewsHeaderPinned());
    EXPECT_EQ(home()->currentFlashNewsDate(), firstDayText) << "unpinned, the header keeps the last day";
    const double barLine = screen.screenHeight() - screen.h(home()->bottomNavHeight()) - screen.bottomSafeInset() - screen.h(16 + 36);
    scrollSoThat(news, barLine + 1);
    EXPECT_TRUE(page().item("flashNewsBottomBar")->isVisible());
    scrollSoThat(news, barLine);
    EXPECT_FALSE(page().item("flashNewsBottomBar")->isVisible());

    // The bar's jump puts the news a third of the way down the screen; message 233 puts the
    // first day under the app bar.
    scrollSoThat(news, barLine + 100);
    page().tap("flashNewsBottomBar");
    ASSERT_TRUE(page().waitFor([&] { return std::abs(onScreen(news) - screen.screenHeight() / 3) < 1; }, 3000));
    eventBus().fire(MessageEvent{233, QVariant()});
    ASSERT_TRUE(page().waitFor([&] { return std::abs(onScreen(news) + screen.h(67) - pinLine) < 1; }, 3000));

    // Home tapped again while the news are in view: back to the top.
    eventBus().fire(MessageEvent{234, QVariant()});
    ASSERT_TRUE(page().waitFor([&] { return list->property("contentY").toDouble() == 0; }, 3000));
    page().settle();
    EXPECT_FALSE(home()->flashNewsHeaderPinned());
    // Within the first 10 pixels only the pin is looked at; just past them the bar is offered again.
    list->setProperty("contentY", 11);
    page().settle();
    EXPECT_TRUE(page().item("flashNewsBottomBar")->isVisible());
}

TEST_P(HomePageTest, ALiveChangeUpdatesTheFlashNewsInPlace)
{
    signIn();
    loadPage();
    ASSERT_TRUE(page().waitFor([&] { return home() && !home()->showSkeleton() && home()->flashNewsItems().size() == 30; }, 15000));
    page().settle();
    // The first item names BTC: its coin chip and its first currency chip show BTC's live change.
    const QPointer<QQuickItem> first = page().item("flashNewsItem0");
    ASSERT_TRUE(first);
    // Repeaters' items hang in the item tree, not always among the QObject children.
    const std::function<void(QQuickItem*, const std::function<void(QQuickItem*)>&)> walk =
        [&](QQuickItem* under, const std::function<void(QQuickItem*)>& visit) {
            for (QQuickItem* c : under->childItems()) {
                visit(c);
                walk(c, visit);
            }
        };
    QPointer<QQuickItem> chip;
    walk(first, [&](QQuickItem* c) {
        if (!chip && c->objectName() == "flashNewsCurrencyChip0")
            chip = c;
    });
    ASSERT_TRUE(chip);
    const auto shown = [&](QQuickItem* under) {
        QStringList texts;
        walk(under, [&](QQuickItem* c) {
            if (c->inherits("QQuickText"))
                texts << c->property("text").toString();
        });
        return texts;
    };
    const QString before = home()->flashNewsRows().first().toMap().value("changeText").toString();
    SpotMarketDataSource::instance().updateMarketList({SpotSymbolTicker::fromJson({{"s", "btc_usdt"}, {"cr", "0.4321"}})});
    ASSERT_TRUE(page().waitFor([&] { return home()->flashNewsRows().first().toMap().value("changeText").toString() != before; }));
    const QString after = home()->flashNewsRows().first().toMap().value("changeText").toString();
    page().settle();
    // The same items, not new ones built for the change.
    ASSERT_EQ(page().item("flashNewsItem0"), first.data());
    ASSERT_TRUE(chip);
    ASSERT_TRUE(page().waitFor([&] { return shown(first).contains("BTC " + after); })) << shown(first).join(" | ").toStdString();
    EXPECT_TRUE(shown(chip).contains(after)) << shown(chip).join(" | ").toStdString();
    // The main chip sits on the fixed green at 10 % for a rise; the time line is light grey.
    QPointer<QQuickItem> mainChip, timeline;
    walk(first, [&](QQuickItem* c) {
        if (!mainChip && c->objectName() == "flashNewsCoinChip")
            mainChip = c;
        if (!timeline && c->objectName() == "flashNewsTimeline")
            timeline = c;
    });
    ASSERT_TRUE(mainChip && timeline);
    EXPECT_EQ(mainChip->property("color").value<QColor>(), QColor::fromRgba(0x1A00C853));
    EXPECT_EQ(timeline->property("dotColor").value<QColor>(), QColor::fromRgba(0xFFEAEBEC));
    EXPECT_EQ(timeline->property("lineColor").value<QColor>(), QColor::fromRgba(0xFFEAEBEC));

    // Behind another tab the rows wait (a hidden change would still draw a frame), then catch up once.
    QQuickItem* homePage = page().item("rvauHomePage");
    ASSERT_TRUE(homePage);
    QSignalSpy published(home(), &HomeController::flashNewsListChanged);
    homePage->setVisible(false);
    SpotMarketDataSource::instance().updateMarketList({SpotSymbolTicker::fromJson({{"s", "btc_usdt"}, {"cr", "-0.1234"}})});
    const auto changeNow = [&] { return home()->flashNewsRows().first().toMap().value("changeText").toString(); };
    ASSERT_TRUE(page().waitFor([&] { return changeNow() != after; }));
    page().settle();
    EXPECT_EQ(published.count(), 0);
    const QString hidden = changeNow();
    homePage->setVisible(true);
    EXPECT_EQ(published.count(), 1);
    ASSERT_TRUE(page().waitFor([&] { return shown(first).contains("BTC " + hidden); })) << shown(first).join(" | ").toStdString();
}

INSTANTIATE_PAGE_THEMES(HomePageTest);

TEST_P(HomePageTest, ServicePageShowsEveryShortcut)
{
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/home/pages/HomeFunctionPage.qml")));
    ASSERT_TRUE(page().waitFor([&] { return page().exists("homeFunctionTile9"); }, 5000));
    ASSERT_TRUE(picturesLoaded());
    page().settle();
    page().screenshot(shotName("home_service_page"));
}


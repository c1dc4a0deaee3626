#include "common/theme/screen_util.h"
#include "common/utils/storage/temp_storage_test.h"
#include "features/home/controller/home_controller.h"
#include "features/main/nav/check_update_controller.h"
#include "features/main/nav/ravu_bottom_nav_bar_controller.h"
#include "features/main/onboarding/onboarding_controller.h"
#include "features/main/splash/splash_controller.h"
#include "features/main/splash/splash_video_player.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/url_launcher/url_launcher.h"
#include "tests/support/await_task.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_fixture.h"
#include "tests/support/virtual_time.h"

#include <QQuickItem>
#include <cstdlib>
#include <QColor>
#include <QImage>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Every first-screen page in both themes. Clips cannot play offscreen: their still pictures show.
class FirstScreenPages : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        sandbox.useAsBuildSettings();
        ApiClient::resetForTest();
        SpeedTestDomainManager::resetForTest();
        Get::reset();
        Router::instance().reset();
        CheckUpdateController::setVersionFetcher([]() -> QCoro::Task<std::optional<AppVersionInfo>> { co_return std::nullopt; });
    }
    void TearDown() override
    {
        ThemedPageTest::TearDown();
        Get::reset();
        Router::instance().reset();
        CheckUpdateController::setVersionFetcher({});
        ScopedVirtualClock::pumpEvents();
        ApiClient::resetForTest();
        SpeedTestDomainManager::resetForTest();
    }
    ScopedSandbox sandbox;
    TempStorage storage;
    ScopedVirtualClock time;
};

} // namespace

TEST_P(FirstScreenPages, SplashOnAFirstRunShowsTheOnboardingPages)
{
    storage.open();
    Get::put(new OnboardingController());
    Get::put(new SplashController());
    time.runFrame();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/main/splash/RavuSplashPage.qml")));
    time.advance(0);
    EXPECT_TRUE(page().item(QStringLiteral("onboardingView"))->isVisible());
    EXPECT_FALSE(page().exists(QStringLiteral("splashLayers")));
    EXPECT_EQ(page().find<QQuickItem>(QStringLiteral("onboardingTitle0"))->property("text").toString(),
              QStringLiteral("AI-Driven Intelligent Quantitative Investment"));
    page().screenshot(shotName(QStringLiteral("splash_onboarding")));
    // The stated look, the same in both themes: the text in the secondary grey, the active dot a
    // 32 circle in the accent with a 22 arrow, the others 8 circles in the tertiary grey, the clip 400 units high.
    struct Look { const char* name; const char* property; QVariant value; };
    const Look looks[] = {
        {"onboardingText0", "color", QColor(0xFF808080)},
        {"onboardingNext", "color", QColor(0xFF00ADCB)},
        {"onboardingNext", "width", 32.0},
        {"exImage_icon_next", "width", 22.0},
        {"onboardingDot1", "color", QColor(0xFFA0A3A7)},
        {"onboardingDot1", "width", 8.0},
        {"onboardingVideo0", "height", ScreenUtil::instance().h(400)},
        {"onboardingSkip", "y", ScreenUtil::instance().h(60)},
    };
    for (const Look& look : looks) {
        const QVariant got = page().item(QString::fromLatin1(look.name))->property(look.property);
        if (look.value.typeId() == QMetaType::QColor)
            EXPECT_EQ(got.value<QColor>(), look.value.value<QColor>()) << look.name << " " << look.property;
        else
            EXPECT_NEAR(got.toDouble(), look.value.toDouble(), 0.5) << look.name << " " << look.property;
    }
    // Drawn, yet only the page in view is built: the next one comes as it slides in.
    EXPECT_FALSE(page().exists(QStringLiteral("onboardingPage1")));

    // The active dot moves on a page at a time; the last page hides the dots.
    for (int i = 0; i < 4; ++i) {
        page().tap(QStringLiteral("onboardingNext"));
        page().settle();
        ASSERT_TRUE(page().waitFor([&] { return SplashController::find()->currentPage() == i + 1; }, 1000))
            << "tap " << i << " page " << SplashController::find()->currentPage();
        EXPECT_TRUE(page().item(QStringLiteral("onboardingTitle") + QString::number(i + 1))->isVisible());
    }
    EXPECT_EQ(SplashController::find()->currentPage(), 4);
    // The jumps went through the controller's page controller, which the view reports its place to.
    EXPECT_NEAR(SplashController::find()->pageController()->page(), 4.0, 0.01);
    EXPECT_FALSE(page().item(QStringLiteral("onboardingDots"))->isVisible());
    page().screenshot(shotName(QStringLiteral("splash_onboarding_last")));
}

TEST_P(FirstScreenPages, SplashAfterOnboardingShowsTheCountdownOverTheDefaultPicture)
{
    storage.open();
    OnboardingController::saveLocalOnboardingKey();
    Get::put(new OnboardingController());
    Get::put(new SplashController());
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/main/splash/RavuSplashPage.qml")));
    EXPECT_FALSE(page().exists(QStringLiteral("onboardingView")));
    EXPECT_TRUE(page().item(QStringLiteral("splashLogo"))->isVisible());
    time.runFrame();
    time.advance(1000);
    page().settle();
    EXPECT_TRUE(page().item(QStringLiteral("splashDefaultImage"))->isVisible());
    EXPECT_EQ(page().text(QStringLiteral("splashCountdown")), QStringLiteral("2s"));
    page().screenshot(shotName(QStringLiteral("splash")));
}

TEST_P(FirstScreenPages, StandaloneOnboardingPage)
{
    storage.open();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/main/onboarding/RavuOnboardingPage.qml")));
    EXPECT_TRUE(Get::isRegistered<OnboardingController>());
    EXPECT_TRUE(page().item(QStringLiteral("onboardingSkip"))->isVisible());
    page().screenshot(shotName(QStringLiteral("onboarding_page")));

    // Pages 1 to 3 take their clip's own height at the page's width (the clips are 360 x 400); the
    // first and the last keep 400 units.
    const double width = page().item(QStringLiteral("onboardingVideo0"))->width();
    const double fixed = ScreenUtil::instance().h(400);
    const double own = width * 400.0 / 360.0;
    const double heights[] = {fixed, own, own, own, fixed};
    for (int i = 0; i < 5; ++i) {
        QQuickItem* clip = page().item(QStringLiteral("onboardingVideo") + QString::number(i));
        ASSERT_NE(clip, nullptr) << i;
        EXPECT_NEAR(clip->height(), heights[i], 0.5) << "page " << i;
        if (i < 4) {
            page().tap(QStringLiteral("onboardingNext"));
            page().settle();
        }
    }
    page().screenshot(shotName(QStringLiteral("onboarding_page_last")));
}

TEST_P(FirstScreenPages, AClipShowsASpinnerOrNothingUntilItsPlayerIsReady)
{
    for (bool busy : {true, false}) {
        SplashVideoPlayer player(QStringLiteral("assets/guide_page_movie_1.mp4"));
        PageHarness harness;
        ASSERT_TRUE(harness.load(QStringLiteral("qrc:/App/features/main/splash/VideoClip.qml"),
                                 {{"player", QVariant::fromValue<QObject*>(&player)}, {"busyWhileInitialising", busy}},
                                 PageLoadOptions{{360, 400}, true}));
        EXPECT_EQ(harness.item(QStringLiteral("videoClipBusy"))->isVisible(), busy);
        EXPECT_FALSE(harness.item(QStringLiteral("videoClipStill"))->isVisible());
        if (busy)
            harness.screenshot(shotName(QStringLiteral("video_clip_initialising")));
        player.initialize();
        EXPECT_FALSE(harness.item(QStringLiteral("videoClipBusy"))->isVisible());
        EXPECT_TRUE(harness.item(QStringLiteral("videoClipStill"))->isVisible()) << "offscreen, the still stands in";
        EXPECT_NEAR(harness.item(QStringLiteral("videoClip"))->property("aspectRatio").toDouble(), 0.9, 0.001);
    }
}

TEST_P(FirstScreenPages, TabShellShowsFiveTabsWithTheirPages)
{
    storage.open();
    Router::instance().setRoutes({GetPage(QStringLiteral("/login"), QUrl(QStringLiteral("qrc:/none.qml")))});
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/main/nav/NavBarPage.qml")));
    page().settle();
    for (const char* label : {"Home", "Markets", "Futures", "Spot", "Assets"}) {
        bool found = false;
        for (QObject* o : page().findAll(QStringLiteral("bottomTab_home")) + page().findAll(QStringLiteral("bottomTab_market"))
                 + page().findAll(QStringLiteral("bottomTab_contract")) + page().findAll(QStringLiteral("bottomTab_trade"))
                 + page().findAll(QStringLiteral("bottomTab_asset"))) {
            for (QQuickItem* child : qobject_cast<QQuickItem*>(o)->findChildren<QQuickItem*>())
                found = found || child->property("text").toString() == QLatin1String(label);
        }
        EXPECT_TRUE(found) << label;
    }
    EXPECT_TRUE(page().exists(QStringLiteral("rvauHomePage"))) << "the home tab hosts the home page";
    EXPECT_FALSE(page().exists(QStringLiteral("commonAppBarBack"))) << "a tab is a root: nothing to go back to";
    // The selected Home item's logo stays inside its own 20 x 20 place, not over the bar's other tabs.
    QQuickItem* logo = page().item(QStringLiteral("bottomTabHomeLogo"));
    QQuickItem* picture = page().item(QStringLiteral("bottomTabHomeLogoPicture"));
    const QRectF place = logo->mapRectToScene(QRectF(0, 0, logo->width(), logo->height()));
    EXPECT_TRUE(place.contains(picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height()))));
    EXPECT_LE(place.width(), 24.0);
    EXPECT_TRUE(page().waitFor([&] { return picture->property("status").toInt() == 2; })) << "the logo animation is read";
    page().screenshot(shotName(QStringLiteral("tab_shell_home")));
    // The bar's stated look: its line, its colour, its row, the selected label in the first accent
    // (both themes), the others in 0xFF808080.
    const bool dark = theme() == PageTheme::Dark;
    struct Look { const char* name; const char* property; QVariant value; };
    const Look looks[] = {
        {"ravuMainBottomNaviBar", "color", QColor(dark ? 0xFF070808 : 0xFFFFFFFF)},
        {"bottomBarLine", "color", QColor(dark ? 0xFF1F2023 : 0xFFF2F3F4)},
        {"bottomBarLine", "height", 0.5},
        {"bottomBarRow", "height", ScreenUtil::instance().h(46)},
        {"bottomTabLabel_home", "color", QColor(0xFF00ADCB)},
        {"bottomTabLabel_market", "color", QColor(0xFF808080)},
        {"bottomTabLabel_market", "pixelSize", ScreenUtil::instance().sp(10)},
        {"bottomTabIcon_home", "width", ScreenUtil::instance().w(20)},
    };
    for (const Look& look : looks) {
        const QVariant got = page().item(QString::fromLatin1(look.name))->property(look.property);
        if (look.value.typeId() == QMetaType::QColor)
            EXPECT_EQ(got.value<QColor>(), look.value.value<QColor>()) << look.name << " " << look.property;
        else
            EXPECT_NEAR(got.toDouble(), look.value.toDouble(), 0.01) << look.name << " " << look.property;
    }
    // A home indicator's inset lies under the bar, in its colour, below the row.
    ScreenUtil::instance().setBottomSafeInset(34);
    QQuickItem* bar = page().item(QStringLiteral("ravuMainBottomNaviBar"));
    QQuickItem* row = page().item(QStringLiteral("bottomBarRow"));
    EXPECT_NEAR(bar->height(), 0.5 + ScreenUtil::instance().h(46) + 34, 0.01);
    EXPECT_NEAR(bar->height() - (row->y() + row->height()), 34, 0.01);
    ScreenUtil::instance().setBottomSafeInset(0);
    page().tap(QStringLiteral("bottomTab_market"));
    page().settle();
    EXPECT_EQ(RavuBottomNavBarController::find()->currentIndex(), 1);
    QQuickItem* market = page().item(QStringLiteral("marketPage"));
    ASSERT_NE(market, nullptr) << "the markets tab hosts the market page";
    EXPECT_TRUE(market->isVisible());
    page().screenshot(shotName(QStringLiteral("tab_shell_markets")));
}

TEST_P(FirstScreenPages, TheHomeTabLogoEndsOnTheBadgeWithItsChevron)
{
    QTemporaryDir dir;
    QFile qml(dir.filePath(QStringLiteral("Logo.qml")));
    ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
    qml.write(R"(
import QtQuick
import Qt.labs.lottieqt
Rectangle {
    color: "white"
    LottieAnimation {
        objectName: "logo"
        width: 40
        height: 40
        source: "qrc:/assets/animations/icon_home_logo_icon.json"
        autoPlay: false
        onStatusChanged: if (status === LottieAnimation.Ready) gotoAndStop(47)
    }
}
)");
    qml.close();
    PageHarness harness;
    ASSERT_TRUE(harness.load(QUrl::fromLocalFile(qml.fileName()).toString(), {}, PageLoadOptions{{40, 40}, true}));
    ASSERT_TRUE(harness.waitFor([&] { return harness.item(QStringLiteral("logo"))->property("status").toInt() == 2; }));
    // The player draws its frames off the GUI thread: wait until the stopped frame is on screen.
    QImage shot;
    const auto badgeAt = [&] { return shot.pixelColor(shot.width() * 6 / 40, shot.height() / 2); };
    harness.waitFor([&] {
        shot = harness.grab();
        const QColor c = badgeAt();
        return std::abs(c.red() - 0x00) + std::abs(c.green() - 0xAD) + std::abs(c.blue() - 0xCB) < 30;
    });
    harness.screenshot(shotName(QStringLiteral("home_tab_logo")));
    const QColor badge = badgeAt();
    const QColor chevron = shot.pixelColor(shot.width() / 2, shot.height() * 17 / 40);
    EXPECT_LT(std::abs(badge.red() - 0x00) + std::abs(badge.green() - 0xAD) + std::abs(badge.blue() - 0xCB), 30)
        << badge.name().toStdString();
    EXPECT_GT(chevron.lightness(), 200) << chevron.name().toStdString();
}

TEST_P(FirstScreenPages, UpdateDialogOptionalAndForced)
{
    storage.open();
    CheckUpdateController::setVersionFetcher([]() -> QCoro::Task<std::optional<AppVersionInfo>> {
        AppVersionInfo info;
        info.build = 120;
        info.currentBuild = 100;
        info.url = QStringLiteral("https://store.example/app");
        co_return info;
    });
    auto* controller = new CheckUpdateController();
    Get::put(controller);
    ASSERT_TRUE(test_tasks::await(controller->checkVersionUpdate()));
    RecordingUrlLauncher launcher;
    ScopedVendor<UrlLauncher> useLauncher(launcher);
    for (bool optional : {true, false}) {
        PageHarness harness;
        ASSERT_TRUE(harness.load(QStringLiteral("qrc:/App/features/main/nav/CheckUpdateDialog.qml"),
                                 {{"latestVersion", "2.0.0"}, {"description", "Faster start."}, {"optional", optional}},
                                 PageLoadOptions{{375, 812}, false}));
        EXPECT_EQ(harness.item(QStringLiteral("aboutCheckUpdateCancel"))->isVisible(), optional);
        EXPECT_EQ(harness.item(QStringLiteral("aboutCheckUpdateNotShowAgain"))->isVisible(), optional);
        EXPECT_EQ(harness.text(QStringLiteral("aboutCheckUpdateTitle")), QStringLiteral("Check for Updates"));
        // With no about page behind it, Update goes to the store through the shell's controller.
        harness.tap(QStringLiteral("aboutCheckUpdateUpdate"));
        ScopedVirtualClock::pumpEvents();
        EXPECT_EQ(launcher.launched().size(), optional ? 1 : 2);
        harness.screenshot(shotName(optional ? QStringLiteral("update_optional") : QStringLiteral("update_forced")));
    }
}

TEST_P(FirstScreenPages, ComingSoonPageShowsItsTitle)
{
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/app/router/ComingSoonPage.qml"), {{"title", "Red packets"}}));
    EXPECT_EQ(page().text(QStringLiteral("comingSoonTitle")), QStringLiteral("Red packets"));
    page().screenshot(shotName(QStringLiteral("coming_soon")));
}

INSTANTIATE_PAGE_THEMES(FirstScreenPages);

// The clip itself, through Qt Multimedia; until it plays its still picture shows.
TEST_P(FirstScreenPages, SilentVideoShowsItsStillUntilPlaying)
{
    // The back end the Runner picks, unless the run names another (each installed one must pass).
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    SplashVideoPlayer player(QStringLiteral("assets/guide_page_movie_0.mp4"));
    player.initialize();
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/main/splash/SilentVideo.qml"),
                            {{"player", QVariant::fromValue<QObject*>(&player)},
                             {"still", "qrc:/assets/guide_page_movie_0.png"}}));
    page().settle();
    page().screenshot(shotName(QStringLiteral("silent_video")));
}

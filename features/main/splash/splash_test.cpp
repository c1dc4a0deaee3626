/*
 * Checks the splash controller and page state together: countdown, navigation, advertisement
 * events and the onboarding flag. Tests register the controllers they need, call initState() where
 * a page is involved, then move time on with advance() and frame() and compare the route stack and
 * logged events. Results that need real event processing are waited for with settled() instead.
 */
#include "common/utils/splash_image_cache.h"
#include "features/home/controller/home_controller.h"
#include "features/main/first_screen_routes.h"
#include "features/main/main_fixture_test.h"
#include "features/main/onboarding/onboarding_controller.h"
#include "features/main/splash/ravu_splash_page_state.h"
#include "features/main/splash/splash_controller.h"
#include "tests/support/await_task.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace {

// Builds on the first-screen fixture, from which the clock steps, the route list and the recorded
// events come.
class SplashTest : public FirstScreensTest
{
protected:
    // The start as the app makes it: both controllers registered, then the first frame.
    SplashController* startApp(bool onboarded)
    {
        // Saved before the controllers exist, like a flag left by an earlier run.
        if (onboarded)
            OnboardingController::saveLocalOnboardingKey();
        // Onboarding comes first because SplashController asks it for the flag.
        Get::put(new OnboardingController());
        auto* splash = Get::put(new SplashController());
        return splash;
    }
    void cachePicture(const QString& link)
    {
        const QString path = SplashImageCache::getCachedImagePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        // ASSERT_TRUE needs a void function and leaves only this helper, not the calling test.
        ASSERT_TRUE(image.save(path, "PNG"));
        // A null link means none is cached, as for an advertisement without a target.
        if (!link.isNull())
            test_tasks::await(SplashImageCache::cacheSplashLinkUrl(link));
        test_tasks::await(SplashImageCache::cacheSplashAdId(QStringLiteral("7")));
    }
    // Processes events for up to 2 s of real time until the condition holds, for results that come
    // from coroutines.
    bool settled(const std::function<bool()>& p) { return QTest::qWaitFor(p, 2000); }
};

} // namespace

TEST_F(SplashTest, CountdownShowsThreeToZeroAndFinishesAtTheFourthTick)
{
    SplashController* splash = startApp(true);
    EXPECT_EQ(splash->splashCountdown(), 3);
    EXPECT_FALSE(splash->isReady());
    // The clips start loading at registration: silent, looping; the splash and page 0 play.
    EXPECT_TRUE(splash->splashPlayer()->isInitialized());
    EXPECT_EQ(splash->splashPlayer()->volume(), 0);
    EXPECT_TRUE(splash->splashPlayer()->isLooping());
    EXPECT_TRUE(splash->splashPlayer()->isPlaying());
    EXPECT_TRUE(splash->pagePlayer(0)->isPlaying());
    EXPECT_FALSE(splash->pagePlayer(1)->isPlaying());

    // onReady() comes with the first frame and starts the countdown.
    frame();
    EXPECT_TRUE(splash->isReady());
    QList<int> shown;
    for (int i = 0; i < 3; ++i) {
        advance(1000);
        shown << splash->splashCountdown();
    }
    EXPECT_EQ(shown, (QList<int>{2, 1, 0}));
    EXPECT_FALSE(splash->isCountdownFinished());
    advance(1000);
    EXPECT_TRUE(splash->isCountdownFinished());
    EXPECT_FALSE(splash->isCountdownRunning());
}

TEST_F(SplashTest, FirstRunShowsOnboardingWithoutCountdownOrAdvance)
{
    SplashController* splash = startApp(false);
    RavuSplashPageState page;
    page.initState();
    frame();
    EXPECT_TRUE(page.showOnboarding());
    EXPECT_FALSE(splash->isCountdownRunning());
    // Well past both the 4 s timer and the countdown's length, had either acted.
    advance(10000);
    EXPECT_EQ(routes(), QStringList{"/splash"});
    EXPECT_TRUE(eventNames().filter(QStringLiteral("splash_ad")).isEmpty());

    // Skip on the onboarding pages advances and sets the flag for the next start.
    page.toNextPage();
    // The plain push is deferred by zero milliseconds, so the clock has to turn once.
    advance(0);
    EXPECT_EQ(routes(), (QStringList{"/splash", "/"}));
    EXPECT_TRUE(OnboardingController::localOnboardingStatus());
}

TEST_F(SplashTest, WithoutAnOnboardingControllerTheOnboardingPagesShowAndNothingAdvances)
{
    // The flag is saved, yet with no controller to read it the page treats it as unset.
    OnboardingController::saveLocalOnboardingKey();
    Get::put(new SplashController());
    RavuSplashPageState page;
    page.initState();
    frame();
    EXPECT_TRUE(page.showOnboarding());
    advance(5000);
    EXPECT_EQ(routes(), QStringList{"/splash"});
}

TEST_F(SplashTest, NothingCachedAdvancesWithoutArgumentsAtFourSeconds)
{
    startApp(true);
    RavuSplashPageState page;
    page.initState();
    advance(0);
    EXPECT_TRUE(page.isCacheChecked());
    EXPECT_TRUE(page.cachedImage().isEmpty());
    frame();
    // Stops 1 ms short of the 4000 ms timer; the next step reaches it exactly.
    advance(3999);
    EXPECT_EQ(routes(), QStringList{"/splash"});
    advance(1);
    EXPECT_EQ(routes(), (QStringList{"/splash", "/"}));
    EXPECT_FALSE(Router::instance().arguments().isValid());
    EXPECT_TRUE(eventNames().contains(QStringLiteral("app_launch")));
    EXPECT_FALSE(eventNames().contains(QStringLiteral("splash_ad_page_view")));
    // The shell pushed over the splash removes it after the next frame (the page then goes).
}

// The refresh of the advertisement cache is the home tab's open-screen update: before, the splash ran
// an empty refresher and logged that the cache was updated.
TEST_F(SplashTest, TheBackgroundRefreshAsksTheHomeTabForTheOpenScreenRecordAgain)
{
    const QString path = QStringLiteral("/v1/app/public/open-screen/list");
    startApp(true);
    RavuSplashPageState page;
    page.initState();
    advance(0);
    // Registered before the frame, so the refresh that follows the frame finds it and needs no 2 s
    // retry.
    Get::put(new HomeController());
    frame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(path).size() == 2; }, 5000))
        << "the home tab's own update, then the splash's refresh through it; asked: "
        << sandbox().requests(path).size();
}

TEST_F(SplashTest, SkipTwiceNavigatesOnceAndLogsOneClose)
{
    startApp(true);
    RavuSplashPageState page;
    page.initState();
    frame();
    // Half a second in, the countdown still runs, so skip may navigate.
    advance(500);
    page.onSkipTap();
    page.onSkipTap();
    advance(0);
    ASSERT_TRUE(settled([&] { return eventNames().count(QStringLiteral("splash_ad_page_close")) == 1; }));
    EXPECT_EQ(routes(), (QStringList{"/splash", "/"}));
    // Passes the 4 s mark: the timer finds the countdown finished and pushes nothing.
    advance(5000);
    EXPECT_EQ(routes(), (QStringList{"/splash", "/"}));
    EXPECT_EQ(eventNames().count(QStringLiteral("splash_ad_page_close")), 1);
}

TEST_F(SplashTest, AdTapWithALinkOpensTheShellWithTheLinkArgumentsAtOnce)
{
    startApp(true);
    cachePicture(QStringLiteral("https://example.com/promo"));
    RavuSplashPageState page;
    page.initState();
    advance(0);
    ASSERT_FALSE(page.cachedImage().isEmpty());
    // The view is logged only after a deferred step and two cache reads, hence the wait.
    ASSERT_TRUE(settled([&] { return eventNames().contains(QStringLiteral("splash_ad_page_view")); }));
    const auto views = analytics.events(QStringLiteral("splash_ad_page_view"));
    EXPECT_EQ(views[0].parameters.value("ad_id").toString(), "7");
    // No template code was cached, so the event carries an empty one.
    EXPECT_EQ(views[0].parameters.value("adcode_id").toString(), "");

    page.onAdTap();
    ASSERT_TRUE(settled([&] { return routes().size() == 2; }));
    EXPECT_EQ(Router::instance().arguments().toMap(),
              (QVariantMap{{"fromSplash", true}, {"shouldOpenWebView", true}}));
    advance(5000);
    EXPECT_EQ(routes().size(), 2) << "the automatic advance does nothing after the tap";
}

TEST_F(SplashTest, AdTapWithoutALinkOnlyLogsTheClickOnce)
{
    startApp(true);
    cachePicture(QString());
    RavuSplashPageState page;
    page.initState();
    advance(0);
    page.onAdTap();
    page.onAdTap();
    ASSERT_TRUE(settled([&] { return eventNames().count(QStringLiteral("splash_ad_page_click")) == 1; }));
    // Lets the link read finish, so that a wrong navigation would show.
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(routes(), QStringList{"/splash"});
    // A tap without a link leaves the countdown alone, so the timer still advances the page.
    advance(4000);
    EXPECT_EQ(routes(), (QStringList{"/splash", "/"}));
    EXPECT_FALSE(Router::instance().arguments().isValid());
    EXPECT_EQ(eventNames().count(QStringLiteral("splash_ad_page_click")), 1);
}

TEST_F(SplashTest, ADisposedPageNeverNavigates)
{
    startApp(true);
    auto page = std::make_unique<RavuSplashPageState>();
    page->initState();
    frame();
    advance(1000);
    // dispose() cancels the timers and deleting the page clears _alive, so nothing is left to push
    // a route.
    page->dispose();
    page.reset();
    advance(10000);
    EXPECT_EQ(routes(), QStringList{"/splash"});
}

TEST_F(SplashTest, LoginActionsReplaceTheSplashThenOpenSignInHalfASecondLater)
{
    SplashController* splash = startApp(false);
    splash->onJumpToLogin();
    EXPECT_TRUE(OnboardingController::localOnboardingStatus());
    // replace() leaves one route on the stack, where a push would leave two.
    EXPECT_EQ(routes(), QStringList{"/"});
    advance(499);
    EXPECT_EQ(routes(), QStringList{"/"});
    advance(1);
    EXPECT_EQ(routes(), (QStringList{"/", "/login"}));
}

TEST_F(SplashTest, OnboardingPositionAndStandaloneActions)
{
    auto* onboarding = Get::put(new OnboardingController());
    // The fraction is dropped, not rounded: 1.999 is still page 1 and 2.0 is page 2.
    const std::pair<double, int> positions[] = {{0.0, 0}, {1.2, 1}, {1.999, 1}, {2.0, 2}, {4.0, 4}};
    for (const auto& [position, page] : positions) {
        onboarding->pageListener(position);
        EXPECT_EQ(onboarding->currentPage(), page) << position;
    }
    onboarding->onSkip();
    EXPECT_EQ(routes(), QStringList{"/"});
    EXPECT_TRUE(OnboardingController::localOnboardingStatus());
    // Twice the 500 ms after which a sign-in push would come.
    advance(1000);
    EXPECT_EQ(routes(), QStringList{"/"}) << "Skip and Experience Now open no sign-in";
    onboarding->onJumpToLogin();
    advance(500);
    EXPECT_EQ(routes(), (QStringList{"/", "/login"}));
}

TEST_F(SplashTest, OnlyAFirstStartCompilesTheOnboardingPagesAhead)
{
    // No flag is saved yet, so the list holds the onboarding view.
    const QList<QUrl> ahead = firstScreenExtraQml();
    ASSERT_EQ(ahead.size(), 1);
    // The address the splash page loads them by, or the early compile is of no use.
    EXPECT_EQ(ahead.first(), QUrl(QStringLiteral("qrc:/App/features/main/splash/RavuSplashPage.qml"))
                                 .resolved(QUrl(QStringLiteral("../onboarding/OnboardingView.qml"))));
    // Loads the file for real, which catches an address that names no file or QML that fails to
    // compile.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent pages(&engine, ahead.first());
    EXPECT_TRUE(pages.isReady()) << qPrintable(pages.errorString());

    // With the flag set the pages are not shown, and nothing is compiled ahead.
    OnboardingController::saveLocalOnboardingKey();
    EXPECT_TRUE(firstScreenExtraQml().isEmpty());
}

// The Runner's own path, offscreen against the sandbox: the delegate's launch step registers the
// plug-ins and starts App, which opens the splash and then the tab shell.
#include "app/app_entry.h"
#include "app/app_startup.h"
#include "common/base/error_zone.h"
#include "common/config/flavors.h"
#include "common/log/log_service.h"
#include "common/network/api_client.h"
#include "common/network/api_exception.h"
#include "common/network/smart_domain/network_line_speed_test_service.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/market_data/market_data_source.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/utils/common_util.h"
#include "common/utils/device_utils.h"
#include "common/utils/network_monitor.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/login/authorize_controller.h"
#include "features/main/onboarding/onboarding_controller.h"
#include "host/app_delegate.h"
#include "host/plugins/local_notifications_plugin.h"
#include "l10n/intl/intl.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/analytics/analytics_sdk.h"
#include "platform/vendors/performance/performance_monitor.h"
#include "tests/support/sandbox_clock_fixture.h"
#include "tests/support/started_app.h"
#include "tests/support/virtual_time.h"

#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

class RunnerStartTest : public SandboxClockTest
{
protected:
    void SetUp() override
    {
        SandboxClockTest::SetUp();
        resetSingletons();
        engine = std::make_unique<QQmlApplicationEngine>();
    }
    void TearDown() override
    {
        started_app::awaitStartWork(); // the shell's market lists load against this test's sandbox
        SpotMarketDataSource::resetForTest();
        FutureMarketDataSource::resetForTest();
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetSingletons();
        LocalNotificationsPlugin::setPluginRegistrantCallback(nullptr);
        UserNotificationCenter::current().setDelegate(nullptr);
        SandboxClockTest::TearDown();
    }
    static void resetSingletons() { started_app::resetSingletons(); }

    /// The Runner's launch: plug-ins, then App on the engine. True once the root window exists.
    bool launch()
    {
        std::optional<bool> started;
        AppDelegate delegate(engine.get(), channels, [&](const std::optional<QVariantMap>&) {
            appMain(*engine, [&](bool ok) { started = ok; });
            return true;
        });
        EXPECT_TRUE(delegate.didFinishLaunching(std::nullopt));
        EXPECT_TRUE(channels.hasHostHandler(QStringLiteral("ekyc_plugin")));
        return QTest::qWaitFor([&] { return started.has_value(); }, 5000) && *started;
    }
    QQuickItem* item(const QString& name) const { return started_app::shownIn(*engine, name); }
    bool reaches(const std::function<bool()>& p) { return started_app::runFramesUntil(time(), p, 8000); }

    MethodChannelRegistry channels;
    RecordingAnalyticsSdk analytics;
    ScopedVendor<AnalyticsSdk> useAnalytics{analytics};
    RecordingPerformanceMonitor performance;
    ScopedVendor<PerformanceMonitor> usePerformance{performance};
    std::unique_ptr<QQmlApplicationEngine> engine;
};

} // namespace

TEST_F(RunnerStartTest, ALaterRunGoesFromTheSplashToTheTabShellByItself)
{
    storage().open();
    OnboardingController::saveLocalOnboardingKey();
    storage().reopen();
    KeyValueStorage::resetForTest();
    ASSERT_TRUE(launch());
    EXPECT_EQ(Router::instance().currentRoute(), QStringLiteral("/splash"));
    ASSERT_TRUE(reaches([&] { return item(QStringLiteral("splashSkip")) != nullptr; }));
    ASSERT_TRUE(reaches([&] { return Router::instance().currentRoute() == QLatin1String("/"); }));
    ASSERT_TRUE(reaches([&] { return item(QStringLiteral("navBarPage")) != nullptr; }));
    EXPECT_NE(item(QStringLiteral("bottomTab_market")), nullptr);
    // The splash left the stack under the shell.
    ASSERT_TRUE(reaches([&] { return Router::instance().depth() == 1; }));
    for (const VendorCall& call : performance.callsOf(QStringLiteral("reportFrameworkError")))
        ADD_FAILURE() << QJsonDocument(call.args).toJson().toStdString();
}

TEST_F(RunnerStartTest, AFirstRunShowsOnboardingAndSkipOpensTheTabShell)
{
    ASSERT_TRUE(launch());
    ASSERT_TRUE(reaches([&] { return item(QStringLiteral("onboardingSkip")) != nullptr; }));
    advance(6000);
    EXPECT_EQ(Router::instance().currentRoute(), QStringLiteral("/splash")) << "onboarding never advances by itself";
    QQuickItem* skip = item(QStringLiteral("onboardingSkip"));
    QTest::mouseClick(skip->window(), Qt::LeftButton, {}, skip->mapToScene(QPointF(skip->width() / 2, skip->height() / 2)).toPoint());
    ASSERT_TRUE(reaches([&] { return item(QStringLiteral("navBarPage")) != nullptr; }));
    EXPECT_TRUE(OnboardingController::localOnboardingStatus());
}

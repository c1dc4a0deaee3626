#include "app/app_startup.h"

#include "app/app_entry.h"
#include "app/start_route.h"
#include "common/base/error_zone.h"
#include "common/config/flavors.h"
#include "common/log/log_service.h"
#include "common/log/log_upload_repository.h"
#include "common/network/api_client.h"
#include "common/network/api_exception.h"
#include "common/network/smart_domain/network_line_speed_test_service.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/analytics_service.h"
#include "common/service/app_repository.h"
#include "common/service/app_state_service.h"
#include "common/service/currency_service.h"
#include "common/service/popup_service.h"
#include "common/service/route_history_manager.h"
#include "common/service/url_router_service.h"
#include "common/service/user_service.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/utils/common_util.h"
#include "common/utils/device_utils.h"
#include "common/utils/network_monitor.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/login/saved_accounts.h"
#include "l10n/intl/intl.h"
#include "l10n/locale_controller.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/analytics/analytics_sdk.h"
#include "platform/vendors/badge/app_badge.h"
#include "platform/vendors/connectivity/connectivity.h"
#include "platform/vendors/crash/crash_reporter.h"
#include "platform/vendors/device_info/device_info.h"
#include "platform/vendors/package_info/package_info.h"
#include "platform/vendors/performance/performance_monitor.h"
#include "platform/vendors/translations/local_translations.h"
#include "tests/support/sandbox_clock_fixture.h"
#include "tests/support/started_app.h"
#include "tests/support/virtual_time.h"

#include <QCoro/QCoroSignal>
#include <QBuffer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class FailingCrashReporter : public RecordingCrashReporter
{
public:
    QCoro::Task<> initialize() override
    {
        throw std::runtime_error("crash reporter unreachable");
        co_return;
    }
};

class StartupTest : public SandboxClockTest
{
protected:
    void SetUp() override
    {
        SandboxClockTest::SetUp();
        resetSingletons();
        _vendors.push_back(std::make_shared<ScopedVendor<AnalyticsSdk>>(analytics));
        _vendors.push_back(std::make_shared<ScopedVendor<PerformanceMonitor>>(performance));
        _vendors.push_back(std::make_shared<ScopedVendor<CrashReporter>>(*crash));
        _vendors.push_back(std::make_shared<ScopedVendor<AppBadge>>(badge));
        _vendors.push_back(std::make_shared<ScopedVendor<DeviceInfo>>(deviceInfo));
        _vendors.push_back(std::make_shared<ScopedVendor<PackageInfo>>(packageInfo));
        _vendors.push_back(std::make_shared<ScopedVendor<Connectivity>>(connectivity));
        engine = std::make_unique<QQmlApplicationEngine>();
    }

    void TearDown() override
    {
        // The speed test's probes must land before its service goes: they write into it when they do.
        EXPECT_TRUE(QTest::qWaitFor([]() { return !NetworkLineSpeedTestService::instance().isTesting(); }, 5000));
        engine.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetSingletons();
        _vendors.clear();
        SandboxClockTest::TearDown();
    }

    static void resetSingletons()
    {
        started_app::resetSingletons();
        RouteHistoryManager::instance().resetForTest();
        AnalyticsService::instance().resetForTest();
    }

    /// Runs the QA entry to its end; an error it stops with is rethrown here.
    bool start(AppStartupOptions options = {})
    {
        bool ok = false;
        std::exception_ptr error;
        QCoro::waitFor([&]() -> QCoro::Task<> {
            try {
                ok = co_await AppStartup::qaMain(*engine, std::move(options));
            } catch (...) {
                error = std::current_exception();
            }
        }());
        if (error)
            std::rethrow_exception(error);
        pump();
        return ok;
    }

    void pump() { ScopedVirtualClock::pumpEvents(); }
    bool waitFor(const std::function<bool()>& predicate) { return QTest::qWaitFor(predicate, 5000); }

    QQuickWindow* window() const
    {
        return engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine->rootObjects().constLast());
    }
    /// The item named name in the window's item tree (pages hang below the stack view's items).
    QQuickItem* item(const QString& name) const
    {
        QQuickWindow* w = window();
        return w ? find(w->contentItem(), name) : nullptr;
    }
    static QQuickItem* find(QQuickItem* from, const QString& name)
    {
        if (from->objectName() == name)
            return from;
        for (QQuickItem* child : from->childItems()) {
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    }

    /// A sign-in stored by an earlier run, and the store closed again as at the next launch.
    void storeSignIn(qint64 userId, const QString& userName, const QString& access = QStringLiteral("tok-access"),
                     const QString& refresh = QStringLiteral("tok-refresh"))
    {
        storage().open();
        AuthorizeController::instance()._storeAuthorizeToken(AuthorizeToken::fromJson(
            {{"accessToken", access}, {"refreshToken", refresh}, {"userVO", QJsonObject{{"userId", userId}}}}));
        AuthorizeController::instance()._storeLoginUserInfo(
            UserInfo::fromJson({{"userId", userId}, {"userName", userName}, {"headImg", "https://img.example/a.png"}}));
    }
    void restart()
    {
        storage().reopen();
        KeyValueStorage::resetForTest();
        AuthorizeController::resetForTest();
    }

    std::unique_ptr<QQmlApplicationEngine> engine;
    RecordingAnalyticsSdk analytics;
    RecordingPerformanceMonitor performance;
    std::unique_ptr<RecordingCrashReporter> crash = std::make_unique<RecordingCrashReporter>();
    RecordingAppBadge badge;
    RecordingDeviceInfo deviceInfo;
    RecordingPackageInfo packageInfo;
    RecordingConnectivity connectivity;

private:
    std::vector<std::shared_ptr<void>> _vendors;
};

TEST_F(StartupTest, AFirstLaunchOpensStorageLogsAndALineOfTheSandbox)
{
    ASSERT_TRUE(start());

    // The qa flavour on its test back end, served by the sandbox.
    EXPECT_EQ(F::currentFlavor, Flavor::qa);
    EXPECT_TRUE(F::isQaNetworkEnv());
    const QString sandboxHost = sandbox().baseUrl().authority();
    EXPECT_TRUE(SpeedTestDomainManager::instance().baseUrl().contains(sandboxHost))
        << SpeedTestDomainManager::instance().baseUrl().toStdString();

    // Storage and logs are in place; buffered lines reach today's file when the app is paused.
    EXPECT_TRUE(KeyValueStorage::instance().isBoxOpen());
    EXPECT_TRUE(QFile::exists(KeyValueStorage::boxPath()));
    EXPECT_EQ(LogService::instance().logDirectory(), storage().root() + QStringLiteral("/documents/logs"));
    AppLifecycle::instance().simulate(AppLifecycle::State::paused);
    pump();
    AppLifecycle::instance().simulate(AppLifecycle::State::resumed);
    QFile today(LogService::instance().logDirectory() + QLatin1Char('/')
                + LogService::fileNameFor(clock().now(), DeviceUtils::cachedDeviceId()));
    ASSERT_TRUE(today.open(QIODevice::ReadOnly)) << today.fileName().toStdString();
    const QString lines = QString::fromUtf8(today.readAll());
    EXPECT_TRUE(lines.contains(QStringLiteral("][INFO] start-up: key-value store open"))) << lines.toStdString();
    EXPECT_LT(lines.indexOf(QStringLiteral("key-value store open")), lines.indexOf(QStringLiteral("root window shown")));

    // The long-lived services, nobody signed in.
    ASSERT_TRUE(Get::isRegistered<LocaleController>());
    EXPECT_EQ(Get::find<LocaleController>()->locale().languageCode(), QStringLiteral("en"));
    EXPECT_TRUE(Get::isRegistered<LogUploadRepository>());
    ASSERT_TRUE(Get::isRegistered<UserService>());
    EXPECT_FALSE(Get::find<UserService>()->isLogin());
    EXPECT_EQ(badge.count(), 0);
    EXPECT_TRUE(waitFor([&] { return analytics.count(QStringLiteral("setUserId")) == 1; }));
    EXPECT_EQ(analytics.userId(), QString());
    EXPECT_TRUE(SavedAccounts::read().isEmpty());
    EXPECT_TRUE(crash->initialized());
    EXPECT_TRUE(crash->collectionEnabled());
    EXPECT_TRUE(AppThemeData::instance().brightness().has_value());
    EXPECT_EQ(URLRouterService::find()->handlers().size(), 2u) << "the spot and futures trade links";

    // The root window shows the splash (the onboarding pages on a first run), built without a single
    // toolkit error.
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(Router::instance().currentRoute(), kSplashRoute);
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("ravuSplashPage")) != nullptr; }));
    EXPECT_TRUE(item(QStringLiteral("onboardingView"))->isVisible());
    EXPECT_NE(item(QStringLiteral("overlayLayer")), nullptr);
    EXPECT_EQ(performance.count(QStringLiteral("reportFrameworkError")), 0);

    // The performance monitor starts 200 ms after the first frame.
    time().runFrame();
    advance(199);
    EXPECT_FALSE(performance.isStarted());
    advance(1);
    EXPECT_TRUE(performance.isStarted());
    EXPECT_TRUE(AppErrorZone::performanceMonitorStarted());
}

TEST_F(StartupTest, AStoredSignInIsRestoredAndFollowedThroughSignOut)
{
    storeSignIn(9, QStringLiteral("carol"));
    SavedAccounts::save(9, QStringLiteral("carol"), {}, {}, 1);
    storeSignIn(7, QStringLiteral("bob"));
    restart();

    QStringList calls;
    StartupHooks hooks;
    hooks.registerEventContractEntry = [&]() {
        calls << QStringLiteral("event contracts, user registered: %1").arg(Get::isRegistered<UserService>());
    };
    hooks.registerTeamLevel = [&]() {
        calls << QStringLiteral("team level, theme loaded: %1").arg(AppThemeData::instance().brightness().has_value());
    };
    hooks.registerNavigationServices = [&]() { calls << QStringLiteral("navigation"); };
    hooks.registerChat = [&](qint64 userId) -> QCoro::Task<> {
        calls << QStringLiteral("chat %1").arg(userId);
        co_return;
    };
    hooks.registerPopups = [&]() -> QCoro::Task<> {
        calls << QStringLiteral("popups");
        co_return;
    };
    hooks.syncLoginDeviceInfo = [&]() -> QCoro::Task<> {
        calls << QStringLiteral("device sync, first saved: %1").arg(SavedAccounts::read().at(0).toObject().value("userId").toInt());
        throw std::runtime_error("sync failed"); // its own failure must not end the reaction
        co_return;
    };
    hooks.clearHomeLatestMessage = [&]() -> QCoro::Task<> {
        calls << QStringLiteral("clear home message");
        co_return;
    };
    hooks.removeChat = [&]() -> QCoro::Task<> {
        calls << QStringLiteral("remove chat");
        co_return;
    };
    hooks.removePopups = [&]() -> QCoro::Task<> {
        calls << QStringLiteral("remove popups");
        co_return;
    };
    AppStartup::setHooks(hooks);

    ASSERT_TRUE(start());
    UserService* user = Get::find<UserService>();
    EXPECT_TRUE(user->isLogin());
    EXPECT_EQ(user->userInfo().userName(), QStringLiteral("bob"));
    ASSERT_TRUE(waitFor([&] { return analytics.userId() == QStringLiteral("7"); }));

    EXPECT_EQ(calls, (QStringList{"event contracts, user registered: 1", "team level, theme loaded: 1", "navigation",
                                  "chat 7", "popups", "device sync, first saved: 7"}));
    EXPECT_EQ(analytics.events(QStringLiteral("home_login_view")).size(), 1);
    EXPECT_TRUE(badge.callsOf(QStringLiteral("setCount")).isEmpty()); // a signed-in user keeps the badge

    const QJsonArray saved = SavedAccounts::read();
    ASSERT_EQ(saved.size(), 2);
    const QJsonObject first = saved.at(0).toObject();
    EXPECT_EQ(first.value("userId").toInt(), 7);
    EXPECT_EQ(first.value("userName").toString(), QStringLiteral("bob"));
    EXPECT_EQ(first.value("avatar").toString(), QStringLiteral("https://img.example/a.png"));
    EXPECT_EQ(first.value("authToken").toObject().value("accessToken").toString(), QStringLiteral("tok-access"));
    EXPECT_EQ(first.value("lastLoginTime").toInteger(), clock().nowMs());
    EXPECT_EQ(saved.at(1).toObject().value("userId").toInt(), 9);
    ASSERT_TRUE(waitFor([&] { return item(QStringLiteral("ravuSplashPage")) != nullptr; }));

    // Signing out runs the sign-out reaction, for the rest of the process.
    calls.clear();
    QCoro::waitFor(user->resetUser());
    ASSERT_TRUE(waitFor([&] { return analytics.userId().isEmpty(); }));
    EXPECT_EQ(calls, (QStringList{"clear home message", "remove chat", "remove popups"}));
}

// The sign-in reaction waits for the chat to start. A sign-out meanwhile ends that sign-in: its
// popups, saved record and analytics id must not go to the signed-out device (or a next account).
TEST_F(StartupTest, ASignOutWhileTheChatStartsEndsThatSignInsReaction)
{
    storeSignIn(7, QStringLiteral("bob"));
    restart();
    QStringList calls;
    // The chat starts when the gate signals (a plain signal: QCoro's awaiter binds a private tag to null).
    QBuffer chatGate;
    StartupHooks hooks;
    hooks.registerChat = [&](qint64 userId) -> QCoro::Task<> {
        calls << QStringLiteral("chat %1").arg(userId);
        co_await qCoro(&chatGate, &QIODevice::readyRead);
        calls << QStringLiteral("chat started");
    };
    hooks.registerPopups = [&]() -> QCoro::Task<> {
        calls << QStringLiteral("popups");
        co_return;
    };
    hooks.syncLoginDeviceInfo = [&]() -> QCoro::Task<> {
        calls << QStringLiteral("device sync");
        co_return;
    };
    AppStartup::setHooks(hooks);

    ASSERT_TRUE(start());
    ASSERT_TRUE(waitFor([&] { return calls.contains(QStringLiteral("chat 7")); }));
    UserService* user = Get::find<UserService>();
    QCoro::waitFor(user->resetUser());
    pump();
    const qsizetype savedBefore = SavedAccounts::read().size();

    Q_EMIT chatGate.readyRead();
    ASSERT_TRUE(waitFor([&] { return calls.contains(QStringLiteral("chat started")); }));
    pump();
    EXPECT_EQ(calls, (QStringList{"chat 7", "chat started"})) << "no popups nor device sync for an ended sign-in";
    EXPECT_TRUE(analytics.userId().isEmpty()) << "a signed-out device is nobody's";
    EXPECT_EQ(SavedAccounts::read().size(), savedBefore);
}

TEST_F(StartupTest, FailingOptionalStepsDoNotStopTheStart)
{
    crash = std::make_unique<FailingCrashReporter>();
    CrashReporter::setInstance(crash.get());
    QTemporaryDir translationsDir;
    LocalTranslations* translations = nullptr;
    AppStartupOptions options;
    options.makeTranslations = [&](const QString& version) {
        translations = new LocalTranslations(translationsDir.path(), version);
        translations->failNextStart();
        return translations;
    };
    StartupHooks hooks;
    hooks.registerTeamLevel = []() { throw std::runtime_error("team level unavailable"); };
    AppStartup::setHooks(hooks);

    ASSERT_TRUE(start(options));
    ASSERT_NE(translations, nullptr);
    EXPECT_FALSE(translations->isStarted());
    EXPECT_TRUE(Get::isRegistered<UserService>());
    EXPECT_EQ(Router::instance().currentRoute(), kSplashRoute);

    // Each failure is reported, never shown.
    QStringList reported;
    for (const VendorCall& call : performance.callsOf(QStringLiteral("reportError")))
        reported << call.args.value(QStringLiteral("message")).toString();
    EXPECT_EQ(reported, (QStringList{"crash reporter unreachable", "team level unavailable"}));
    EXPECT_TRUE(SnackBarState::instance().history().isEmpty());
}

TEST_F(StartupTest, TheEntryAnswersAfterItReturned)
{
    std::optional<bool> started;
    appMain(*engine, [&](bool ok) { started = ok; });
    EXPECT_FALSE(started.has_value());
    ASSERT_TRUE(waitFor([&] { return started.has_value(); }));
    EXPECT_TRUE(*started);
    EXPECT_NE(window(), nullptr);
}

TEST_F(StartupTest, TheEntryInstallsItsOwnServicesAndSyncsAStoredSignIn)
{
    // A session the sandbox knows: the start-up's private calls (the chat sign-in among them) would
    // end an unknown one with a 401.
    SandboxRequest ask;
    ask.method = "GET";
    ask.path = QStringLiteral("/sandbox/signup/session");
    const QJsonObject session =
        QJsonDocument::fromJson(sandbox().route("GET", ask.path)(ask).serialise(0)).object().value("data").toObject();
    const qint64 userId = session.value("userVO").toObject().value("userId").toInteger();
    ASSERT_GT(userId, 0);
    storeSignIn(userId, QStringLiteral("dana"), session.value("accessToken").toString(),
                session.value("refreshToken").toString());
    restart();
    std::optional<bool> started;
    appMain(*engine, [&](bool ok) { started = ok; });
    ASSERT_TRUE(waitFor([&] { return started.has_value(); }));
    ASSERT_TRUE(*started);

    // After the restored sign-in: the pop-ups are fetched and the device is synced, in that order.
    ASSERT_TRUE(waitFor([&] { return !sandbox().requests(AppRepository::deviceSyncPath).isEmpty(); }));
    const QList<SandboxRecord> popups = sandbox().requests(PopupService::getPath);
    ASSERT_FALSE(popups.isEmpty());
    EXPECT_LT(popups.first().atMs, sandbox().requests(AppRepository::deviceSyncPath).first().atMs + 1);
    EXPECT_EQ(sandbox().requests(AppRepository::deviceSyncPath).first().json().toObject().value("userId").toInteger(), userId);
    ASSERT_TRUE(waitFor([&] { return Get::isRegistered<PopupService>(); }));

    // The navigation services and the initial binding's services, with the rate polling running.
    EXPECT_TRUE(Get::isRegistered<AppStateService>());
    EXPECT_TRUE(Get::isRegistered<RouteListenerService>());
    ASSERT_TRUE(Get::isRegistered<CurrencyService>());
    EXPECT_TRUE(Get::find<CurrencyService>()->isPolling());
    ASSERT_TRUE(waitFor([&] { return !sandbox().requests(TokenRepository::convertPath).isEmpty(); }));
    EXPECT_TRUE(RouteHistoryManager::instance().routeHistory().contains(Router::instance().currentRoute()));

    // Pausing records where the user was.
    AppLifecycle::instance().simulate(AppLifecycle::State::paused);
    AppLifecycle::instance().simulate(AppLifecycle::State::resumed);
    EXPECT_EQ(Get::find<AppStateService>()->currentRoute(), Router::instance().currentRoute());

    // Signing out removes the pop-up service.
    QCoro::waitFor(Get::find<UserService>()->resetUser());
    ASSERT_TRUE(waitFor([&] { return !Get::isRegistered<PopupService>(); }));
}

TEST_F(StartupTest, ARootThatCannotBeBuiltFailsTheStart)
{
    AppStartupOptions options;
    options.root = QUrl(QStringLiteral("qrc:/App/app/Missing.qml"));
    EXPECT_FALSE(start(options));
}

TEST(StartRouteTest, OpensTheSplashPageWhenThereIsOne)
{
    Router router;
    EXPECT_EQ(initialRoute(router), kStartRoute);
    EXPECT_TRUE(router.hasRoute(kStartRoute));

    router.addRoute(GetPage(kSplashRoute, QUrl(QStringLiteral("qrc:/App/app/StartPage.qml"))));
    EXPECT_EQ(initialRoute(router), kSplashRoute);
}

} // namespace

#include "app/app_startup.h"
#include "common/utils/navigation.h"
#include "common/widgets/dialog/app_dialogs.h"

#include "app/initial_binding.h"
#include "app/qml_preload.h"
#include "app/start_route.h"
#include "common/base/error_zone.h"
#include "common/base/image_cache_repair.h"
#include "common/config/flavors.h"
#include "common/constant/route_table_rows.h"
#include "common/constant/router_name.h"
#include "common/log/log_service.h"
#include "common/log/log_zip_uploader.h"
#include "common/log/logger.h"
#include "common/log/redact.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/market_data/market_data_source.h"
#include "common/service/analytics_service.h"
#include "common/service/upload_repository.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/theme/theme_startup.h"
#include "common/utils/common_util.h"
#include "common/utils/device_utils.h"
#include "common/utils/preference_util.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/gallery/widget_gallery.h"
#include "common/widgets/loading.h"
#include "features/account/account_setup.h"
#include "features/account/login/saved_accounts.h"
#include "features/account/security_setup.h"
#include "features/activity/controller/coupons_manage_controller.h"
#include "features/ai/ai_feature.h"
#include "features/asset/deposit/otc_payment_method_controller.h"
#include "features/finance/finance_feature.h"
#include "features/main/first_screen_routes.h"
#include "features/otc/otc_feature.h"
#include "features/ravu_card/ravu_card_feature.h"
#include "features/trade/kline/gallery/kline_routes.h"
#include "features/visa/visa_feature.h"
#include "features/invite/invite_feature.h"
#include "l10n/locale_controller.h"
#include "l10n/localization_host.h"
#include "l10n/lt_runtime.h"
#include "l10n/over_the_air.h"
#include "platform/core/app_lifecycle.h"
#include "platform/core/clock.h"
#include "platform/core/home_modes.h"
#include "platform/core/injection_points.h"
#include "platform/get/get.h"
#include "platform/get/reactive.h"
#include "platform/router/router.h"
#include "platform/vendors/analytics/analytics_sdk.h"
#include "platform/vendors/badge/app_badge.h"
#include "platform/vendors/crash/crash_reporter.h"
#include "platform/vendors/performance/performance_monitor.h"
#include "platform/vendors/translations/local_translations.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace {

StartupHooks& hooksSlot()
{
    return StartupState::hooks();
}

Subscription& loginSubscription()
{
    static Subscription subscription;
    return subscription;
}

void note(const QString& step)
{
    MvtLog::i(QStringLiteral("start-up: ") + step); // not awaited: it only waits for a full buffer
}

QString describe(std::exception_ptr error)
{
    return AppError::fromException(std::move(error)).text;
}

// An optional step that failed: the start goes on, and the failure is reported like any other.
void optionalStepFailed(const QString& step, std::exception_ptr error)
{
    const AppError e = AppError::fromException(error);
    logger.e(QStringLiteral("start-up: %1 failed: %2").arg(step, e.text));
    AppErrorZone::onCustomError(e);
}

void runHook(const QString& step, const std::function<void()>& hook)
{
    if (!hook)
        return;
    try {
        hook();
    } catch (...) {
        optionalStepFailed(step, std::current_exception());
    }
}

LogUploadUi logUploadUi()
{
    LogUploadUi ui;
    ui.showLoading = []() { Loading::show(LoadingMaskType::clear); };
    ui.dismissLoading = []() { Loading::dismiss(); };
    ui.showError = [](const QString& text) { CommonSnackBar::showError(text); };
    ui.showSuccess = [](const QString& text) { CommonSnackBar::showSuccess(text); };
    return ui;
}

QCoro::Task<QPointer<Translations>> startTranslations(QPointer<QQmlApplicationEngine> engine,
                                                      const AppStartupOptions& options)
{
    QPointer<Translations> service;
    try {
        const QString version = co_await CommonUtil::getAppVersionName();
        if (!engine)
            co_return service;
        Translations* made = options.makeTranslations
            ? options.makeTranslations(version)
            : new LocalTranslations(LocalTranslations::defaultStorageDir(), version);
        if (!made)
            co_return service;
        made->setParent(engine);
        service = made;
        const OverTheAirSettings settings = OverTheAirSettings::fromBuild();
        co_await initOverTheAirTranslations(*made, settings);
    } catch (...) {
        optionalStepFailed(QStringLiteral("translations"), std::current_exception());
    }
    co_return service;
}

// The window's own background follows the theme, so no light strip shows around a dark page.
ThemePlatformHooks windowThemeHooks(QQuickWindow* window)
{
    QPointer<QQuickWindow> target(window);
    ThemePlatformHooks hooks;
    hooks.setAppThemeMode = [target](Brightness brightness) {
        if (target)
            target->setColor(AppThemeData::colorsFor(brightness).pagePrimary());
    };
    // A desktop window has no system bars to style, and the chat layer draws with the app's theme.
    return hooks;
}

// The page initialRoute() is going to open, read from the route table's rows: building the route
// definitions here as well would do that work twice at every start.
QUrl firstPageFile()
{
    for (const RouteTableRow& row : routeTableRows()) {
        if (row.path == kSplashRoute && !row.qml.isEmpty())
            return QUrl(row.qml);
    }
    return startRoutePage().page;
}

bool showRoot(QQmlApplicationEngine& engine, Translations* translations, const QUrl& root)
{
    auto* localization = new LocalizationHost(&engine);
    if (translations)
        localization->watch(translations);
    localization->follow(Get::find<LocaleController>());

    Router& router = Router::instance();
    router.setRoutes(RouterName::routerNames());
    addWidgetGalleryRoute(router);
    installRootNavigatorObservers(router);
    PerformanceMonitor::instance().resumeEnd(QString());
    logger.d(QStringLiteral("========main build"));
    InitialBinding().dependencies();
    installSymbolPickerSource();
    addKlineRoutes(router);
    const QString first = initialRoute(router);
    Navigation::run(first, router.offAllNamed(first)); // its result arrives only when the route leaves

    engine.load(root);
    QmlPreload::release();
    QQuickWindow* window = engine.rootObjects().isEmpty()
        ? nullptr
        : qobject_cast<QQuickWindow*>(engine.rootObjects().constLast());
    if (!window) {
        logger.e(QStringLiteral("start-up: the root window could not be created from ") + root.toString());
        return false;
    }
    followScreen(window);
    ScreenUtil::instance().setStatusBarHeight(0); // nothing is drawn over a desktop window's content
    Loading::config();
    RouterOkDialogPresenter::install();
    AppThemeData::setPlatformHooks(windowThemeHooks(window));
    window->setColor(AppThemeData::colorsFor(isDarkMode() ? Brightness::dark : Brightness::light).pagePrimary());
    AppStartup::_scheduleTingyunStartAfterFirstFrame();
    // The log redaction's patterns compile (off the UI thread) once the first frame is out: few
    // start-up lines need them, and one that does compiles them when it comes. Compiled, they
    // hold over a megabyte of generated matching code.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] { prepareRedaction(); },
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    return true;
}

} // namespace

QCoro::Task<bool> AppStartup::qaMain(QQmlApplicationEngine& engine, AppStartupOptions options)
{
    F::currentFlavor = Flavor::qa;
    co_return co_await main(engine, std::move(options));
}

QCoro::Task<bool> AppStartup::main(QQmlApplicationEngine& engine, AppStartupOptions options)
{
    QPointer<QQmlApplicationEngine> guard(&engine);

    // Before any store, log or cache file exists: the home is the user's only.
    HomeModes::keepOwnerOnly();

    // The toolkit's errors reach the monitor, and the app follows the platform's life cycle.
    AppErrorZone::installToolkitHandler();
    AppLifecycle::instance();

    // The root's QML and the first page's compile on the engine's loader thread while the steps
    // below run; nothing is built from them before the root is.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QmlPreload::start(engine, {options.root, firstPageFile()});

    co_await recoverDefaultImageCacheDatabaseIfCorrupted();

    DeviceUtils::installLogHooks();
    co_await LogService::instance().init();
    note(QStringLiteral("log service ready"));

    // A desktop window shows no native launch screen, so there is none to keep.

    // A setting the store could not keep on disk holds until the app ends; the user hears of it once.
    KeyValueStorage::setLostWriteHandler([](const QString&) { CommonSnackBar::showWarn(LtRuntime::textByKey(QStringLiteral("save_failed"))); });
    KeyValueStorage::instance().initialize();
    note(KeyValueStorage::instance().isBoxOpen() ? QStringLiteral("key-value store open")
                                                 : QStringLiteral("key-value store unavailable"));
    prefetchFirstScreenStill(); // decoded on a worker while the steps below run
    QmlPreload::start(engine, firstScreenExtraQml());

    F::initQaRuntimeEnv();
    note(QStringLiteral("back end: ") + (F::isQaNetworkEnv() ? QStringLiteral("qa") : QStringLiteral("prod")));

    // The URL getters answer from the stored line until the line list is settled.
    AppErrorZone::run(SpeedTestDomainManager::instance().init());

    Get::put(new LocaleController(PreferenceUtil::getCurrentLocale()));

    ApiClient::instance();
    Get::put<LogUploadRepository>(new UploadRepository(), {}, true);
    LogZipUploader::setUi(logUploadUi());

    const QPointer<Translations> translations = co_await startTranslations(guard, options);

    UserService* user = co_await Get::putAsync<UserService>([]() { return UserService::init(); }, {}, true);
    note(user && user->isLogin() ? QStringLiteral("signed-in user restored") : QStringLiteral("no stored sign-in"));

    installAccountFeature();
    installSecurityFeature();
    installDepositFeature();
    installOtcFeature();
    installActivityFeature();
    installVisaFeature();
    installRavuCardFeature();
    installAiFeature();
    installFinanceFeature();
    installInviteFeature();
    runHook(QStringLiteral("event-contract entry"), hooks().registerEventContractEntry);

    try {
        co_await _initFirebase();
    } catch (...) {
        optionalStepFailed(QStringLiteral("crash reporting"), std::current_exception());
    }

    startTheme();

    runHook(QStringLiteral("team level"), hooks().registerTeamLevel);
    runHook(QStringLiteral("navigation services"), hooks().registerNavigationServices);

    _listenLoginState();
    _clearBadge();

    if (!guard)
        co_return false;
    const bool shown = showRoot(*guard, translations, options.root);
    note(shown ? QStringLiteral("root window shown") : QStringLiteral("root window failed"));
    co_return shown;
}

void AppStartup::setHooks(StartupHooks hooks)
{
    hooksSlot() = std::move(hooks);
    InjectionPoints::report(QStringLiteral("AppStartup::setHooks"), {{"registerEventContractEntry", bool(hooksSlot().registerEventContractEntry)}, {"registerTeamLevel", bool(hooksSlot().registerTeamLevel)}, {"registerNavigationServices", bool(hooksSlot().registerNavigationServices)}, {"registerChat", bool(hooksSlot().registerChat)}, {"registerPopups", bool(hooksSlot().registerPopups)}, {"syncLoginDeviceInfo", bool(hooksSlot().syncLoginDeviceInfo)}, {"clearHomeLatestMessage", bool(hooksSlot().clearHomeLatestMessage)}, {"removeChat", bool(hooksSlot().removeChat)}, {"removePopups", bool(hooksSlot().removePopups)}});
}

const StartupHooks& AppStartup::hooks()
{
    return hooksSlot();
}

void AppStartup::_listenLoginState()
{
    UserService* user = Get::tryFind<UserService>();
    if (!user)
        return;
    // The stream replays the restored state first, then each change.
    loginSubscription() = user->isLoginStream().listen([](const bool& isLogin) { AppErrorZone::run(_onLoginState(isLogin)); });
}

QCoro::Task<> AppStartup::_onLoginState(bool isLogin)
{
    const StartupHooks hooks = hooksSlot(); // a copy: hooks may change while this waits
    if (!isLogin) {
        if (hooks.clearHomeLatestMessage)
            co_await hooks.clearHomeLatestMessage();
        if (hooks.removeChat)
            co_await hooks.removeChat();
        if (hooks.removePopups)
            co_await hooks.removePopups();
        AnalyticsService::instance().setUserId(QString());
        co_return;
    }

    UserService* user = Get::tryFind<UserService>();
    if (!user)
        co_return;
    const qint64 userId = user->getUserId();
    // A sign-out or a switch while the chat starts ends this sign-in: its popups, its saved record
    // and its analytics id would go to whoever is signed in now (that sign-in has a run of its own).
    const quint64 asked = UserSession::session();
    if (hooks.registerChat)
        co_await hooks.registerChat(userId);
    if (!UserSession::stillCurrent(asked))
        co_return;
    if (hooks.registerPopups)
        co_await hooks.registerPopups();
    if (!UserSession::stillCurrent(asked))
        co_return;
    _saveCurrentUserInfo();
    if (hooks.syncLoginDeviceInfo) {
        try {
            co_await hooks.syncLoginDeviceInfo();
        } catch (...) {
            logger.e(QStringLiteral("login device sync failed: ") + describe(std::current_exception()));
        }
    }
    if (!UserSession::stillCurrent(asked))
        co_return;
    AnalyticsService::instance().setUserId(QString::number(userId));
    AnalyticsService::instance().logEvent(QStringLiteral("home_login_view"));
}

void AppStartup::_saveCurrentUserInfo()
{
    UserService* user = Get::tryFind<UserService>();
    if (user)
        SavedAccounts::saveCurrentUser(*user); // logs its own failures
}

void AppStartup::_clearBadge()
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        AppBadge::instance().setCount(0);
}

QCoro::Task<> AppStartup::_initFirebase()
{
    CrashReporter& crash = CrashReporter::instance();
    co_await crash.initialize();
    co_await crash.setCollectionEnabled(true);
    AppErrorZone::installPlatformErrorHandler();
}

void AppStartup::_scheduleTingyunStartAfterFirstFrame()
{
    Clock::instance().afterNextFrame([]() {
        Clock::instance().singleShot(200, []() {
            if (!AppErrorZone::performanceMonitorStarted())
                AppErrorZone::startPerformanceMonitor();
        });
    });
}

void AppStartup::resetForTest()
{
    loginSubscription().cancel();
    hooksSlot() = StartupHooks();
    AppThemeData::setPlatformHooks(ThemePlatformHooks());
}

#include "features/common/pages/web_view_page_state.h"

#include "common/base/error_zone.h"
#include "common/config/flavors.h"
#include "common/constant/h5_path.h"
#include "common/constant/router_name.h"
#include "common/jsbridge/web_origin_policy.h"
#include "common/log/log_service.h"
#include "common/log/logger.h"
#include "common/log/redact.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/device_utils.h"
#include "common/utils/network_monitor.h"
#include "common/utils/web_view_media_picker.h"
#include "common/widgets/common_snack_bar.h"
#include "common/service/event_bus.h"
#include "features/common/web_page_title.h"
#include "l10n/lt_runtime.h"
#include "platform/core/build_settings.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/url_launcher/url_launcher.h"

#include <QJSValue>
#include <QUrlQuery>
#include <nlohmann/json.hpp>

namespace {

const QString kWebView = QStringLiteral("/webView");

QVariantMap webArguments(const QString& url, const QString& title)
{
    return QVariantMap{{QStringLiteral("url"), url}, {QStringLiteral("title"), title}};
}

} // namespace

namespace {

WebViewPageState::ScreenshotHooks& webPageScreenshotHooks()
{
    static WebViewPageState::ScreenshotHooks hooks;
    return hooks;
}

// An address for another application: without one to take it, the user is told rather than left
// with a page that just closed.
void launchOutsideOrSay(const QUrl& url)
{
    AppErrorZone::run([](QUrl u) -> QCoro::Task<> {
        if (!co_await UrlLauncher::instance().launch(u, LaunchMode::externalApplication))
            CommonSnackBar::showWarn(LtRuntime::textByKey(QStringLiteral("no_browser_available")));
    }(url));
}

} // namespace

void WebViewPageState::setScreenshotHooks(ScreenshotHooks hooks)
{
    webPageScreenshotHooks() = std::move(hooks);
    InjectionPoints::report(QStringLiteral("WebViewPageState::setScreenshotHooks"),
                            bool(webPageScreenshotHooks().registerWebViewController));
}

WebViewPageState::WebViewPageState(QObject* parent) : QObject(parent) {}

WebViewPageState::~WebViewPageState()
{
    QObject::disconnect(_loginWatch);
    if (!_started)
        return;
    if (const auto& unregister = webPageScreenshotHooks().unregisterWebViewController)
        unregister();
    _bridge.reset();
    _controller.reset();
    eventBus().fire(RefreshAssetsEvent{}); // the asset screens reload what the page may have changed
}

void WebViewPageState::setInApp(bool inApp)
{
    updateProperty(this, _inApp, inApp, &WebViewPageState::changed);
}

void WebViewPageState::setRouteKey(qint64 key)
{
    updateProperty(this, _routeKey, key, &WebViewPageState::changed);
}

bool WebViewPageState::showShare() const
{
    if (_inApp)
        return _pageUrl.contains(QLatin1String("battle/spinner"));
    return _pageUrl.contains(QLatin1String("battle/spinner")) || _pageUrl.contains(QLatin1String("battle/doubleFestival"));
}

bool WebViewPageState::showHelp() const
{
    return _pageUrl.contains(QLatin1String("battle/newUser")) || _pageUrl.contains(QLatin1String("battle/spinner"));
}

QString WebViewPageState::replaceDomain(const QString& address, const QString& webBaseUrl)
{
    const QString mainHost = BuildSettings::mainWebSiteHost();
    if (mainHost.isEmpty() || !address.contains(mainHost))
        return address;
    const QUrl from(address);
    const QUrl base(webBaseUrl);
    QUrl out;
    out.setScheme(base.scheme().isEmpty() ? from.scheme() : base.scheme());
    out.setHost(base.host());
    const int port = base.port() >= 0 ? base.port() : from.port();
    if (port >= 0)
        out.setPort(port);
    out.setPath(from.path(QUrl::FullyEncoded), QUrl::TolerantMode);
    if (from.hasQuery())
        out.setQuery(from.query(QUrl::FullyEncoded), QUrl::TolerantMode);
    return out.toString(QUrl::FullyEncoded);
}

std::optional<bool> WebViewPageState::_parseShowAppBarFromUrl(const std::optional<QString>& value)
{
    if (!value || value->isEmpty())
        return std::nullopt;
    const QString v = value->toLower();
    return !(v == QLatin1String("0") || v == QLatin1String("false") || v == QLatin1String("no"));
}

QString WebViewPageState::failureRecord(const QString& errorReason, const QString& address, qint64 timeMs)
{
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["eventName"] = "webview";
    record["time"] = timeMs;
    record["networkType"] = NetworkMonitor::networkType().value_or(QString()).toStdString();
    record["uid"] = UserService::lastUserId();
    record["deviceId"] = DeviceUtils::cachedDeviceId().toStdString();
    record["url"] = webAddressForLog(QUrl(address)).toStdString();
    record["connectionStatus"] = "false";
    record["errorReason"] = errorReason.toStdString();
    return QString::fromStdString(record.dump());
}

void WebViewPageState::_reportWebviewLog(const QString& errorReason, const QString& address)
{
    MvtLog::d(failureRecord(errorReason, address, Clock::instance().now().toMSecsSinceEpoch()));
}

void WebViewPageState::close()
{
    Router& router = Router::instance();
    const auto top = router.top();
    if (_routeKey != 0 && top && top->key != quint64(_routeKey))
        router.removeRouteByKey(quint64(_routeKey));
    else
        router.back();
}

void WebViewPageState::start(const QVariant& routeArguments)
{
    if (_started)
        return;
    // From QML the arguments arrive as a script value.
    const QVariant arguments = routeArguments.metaType() == QMetaType::fromType<QJSValue>()
        ? routeArguments.value<QJSValue>().toVariant()
        : routeArguments;
    if (arguments.typeId() != QMetaType::QVariantMap) {
        logger.e(QStringLiteral("WebView页面参数错误: arguments为null或类型不正确"));
        close();
        return;
    }
    const QVariantMap args = arguments.toMap();
    _pageUrl = replaceDomain(args.value(QStringLiteral("url")).toString(), SpeedTestDomainManager::instance().h5BaseUrl());
    _activitySelectTaskId = args.value(QStringLiteral("activitySelectTaskId")).toString();
    _couponNameSelectCode = args.value(QStringLiteral("couponNameSelectCode")).toString();
    _activitySelectTaskType = args.value(QStringLiteral("activitySelectTaskType")).toString();

    const QUrl url(_pageUrl);
    if (!_inApp) {
        const QVariant showArg = args.value(QStringLiteral("showAppBar"));
        if (showArg.typeId() == QMetaType::Bool) {
            _showAppBar = showArg.toBool();
        } else {
            const QUrlQuery query(url);
            const std::optional<QString> value = query.hasQueryItem(QStringLiteral("showAppBar"))
                ? std::optional<QString>(query.queryItemValue(QStringLiteral("showAppBar"), QUrl::FullyDecoded))
                : std::nullopt;
            _showAppBar = url.isValid() ? _parseShowAppBarFromUrl(value).value_or(true) : true;
        }
        _forceDark = args.value(QStringLiteral("forceDarkMode")) == QVariant(true);
    }

    if (_pageUrl.isEmpty()) {
        logger.e(QStringLiteral("WebView页面URL为空"));
        Q_EMIT changed();
        close();
        return;
    }
    if (const Target target = targetOf(url); target != Target::here) {
        if (target == Target::systemBrowser) {
            // Not one of the app's sites: shown where its address is plain to see.
            logger.w(QStringLiteral("web page of another site opens in the browser: ") + url.host());
            launchOutsideOrSay(url);
        } else {
            logger.e(QStringLiteral("web page refused: ") + (url.scheme().isEmpty() ? QStringLiteral("no scheme") : url.scheme())
                     + QStringLiteral(" address") + (url.host().isEmpty() ? QString() : QStringLiteral(" on ") + url.host()));
        }
        Q_EMIT changed();
        close();
        return;
    }
    _started = true;

    QUrl loadUrl = url;
    QUrlQuery query(loadUrl);
    query.removeAllQueryItems(QStringLiteral("appTitleKey"));
    loadUrl.setQuery(query);

    if (_pageUrl.contains(QLatin1String("battle/spinner"))) {
        _title = _inApp ? QStringLiteral("Morventa 幸运大转盘") : LtRuntime::textByKey(QStringLiteral("my_team_lucky_wheel"));
    } else {
        const QVariant titleArg = args.value(QStringLiteral("title"));
        _title = webPageTitle(titleArg.isValid() && !titleArg.isNull() ? std::optional<QString>(titleArg.toString())
                                                                       : std::nullopt,
                              url);
    }

    const QString agent = args.value(QStringLiteral("UserAgentKey")).toString();
    _controller = WebViewController::create();
    if (const auto& registerController = webPageScreenshotHooks().registerWebViewController)
        registerController(_controller.get());
    _controller->setUserAgent(agent.isEmpty() ? BuildSettings::defaultUserAgent() : agent);
    _controller->setJavaScriptEnabled(true);
    _bridge = std::make_unique<ravuJsApi>(_pageUrl, _controller.get(), _activitySelectTaskId, _couponNameSelectCode,
                                          _activitySelectTaskType, _inApp ? false : _forceDark);
    _bridge->attach();

    _controller->setNavigationDelegate([this](const QUrl& u, bool isMainFrame) {
        return isMainFrame ? onNavigation(u) : NavigationDecision::Navigate;
    });
    connect(_controller.get(), &WebViewController::pageStarted, this, &WebViewPageState::onPageStarted);
    connect(_controller.get(), &WebViewController::progress, this, [this](int percent) {
        _progress = percent;
        Q_EMIT changed();
    });
    connect(_controller.get(), &WebViewController::pageFinished, this, &WebViewPageState::onPageFinished);
    connect(_controller.get(), &WebViewController::webResourceError, this,
            [this](const QString& description, const QUrl& failing, int) {
                if (_inApp)
                    return;
                logger.e(description);
                _reportWebviewLog(description, failing.isEmpty() ? QStringLiteral("null") : failing.toString());
            });
    connect(_controller.get(), &WebViewController::httpError, this, [this](int status, const QUrl&) {
        const QString text = QStringLiteral("HTTP ERROR url=") + QStringLiteral("  code=") + QString::number(status)
            + QLatin1Char(' ');
        logger.e(text);
        if (!_inApp)
            _reportWebviewLog(text, QString());
    });

    AppErrorZone::run(loadFirst(loadUrl));

    if (UserService* user = Get::tryFind<UserService>()) {
        _loginWatch = connect(user, &UserService::isLoggedInChanged, this, [this, user]() {
            const bool loggedIn = user->isLoggedIn();
            logger.d(QStringLiteral(">>>>>>>event.isLogin: ") + (loggedIn ? QStringLiteral("true") : QStringLiteral("false")));
            if (!loggedIn && _controller)
                _controller->reload();
        });
    }
    Q_EMIT changed();
}

QCoro::Task<> WebViewPageState::loadFirst(QUrl url)
{
    QPointer<WebViewPageState> self(this);
    co_await WebViewMediaPicker::initFilePicker(_controller.get());
    if (self && self->_controller)
        self->_controller->load(url);
}

WebViewPageState::Target WebViewPageState::targetOf(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return Target::refused;
    const QString scheme = url.scheme().toLower();
    const bool https = scheme == QLatin1String("https");
    // Plain HTTP only for the QA build, whose sandbox serves its pages on loopback.
    if (!https && !(scheme == QLatin1String("http") && F::currentFlavor == Flavor::qa))
        return Target::refused;
    if (WebOriginPolicy::isTrusted(url))
        return Target::here;
    return https ? Target::systemBrowser : Target::refused;
}

NavigationDecision WebViewPageState::onNavigation(const QUrl& url)
{
    const QString address = url.toString();
    // Host and path only: a sign-in page's query carries one-time codes.
    logger.d(QStringLiteral("web page: ") + webAddressForLog(url));
    // Only a web address leaves for the social apps: "smb:", "steam:" and the like may carry one
    // of the links in their query and would start another program.
    for (const QString& social : BuildSettings::socialLinks()) {
        if (!social.isEmpty() && address.contains(social) && isLaunchableServerAddress(url)) {
            launchOutsideOrSay(url);
            return NavigationDecision::Prevent;
        }
    }
    // The origin rule comes first: a payment result only counts on a page of a trusted site.
    const Target target = targetOf(url);
    const bool hasReturn = address.contains(QLatin1String("return_url="));
    for (const auto& [marker, success] : {std::pair{QStringLiteral("balance/buy/openc/success"), true},
                                          std::pair{QStringLiteral("balance/buy/openc/fail"), false}}) {
        if (target == Target::here && address.contains(marker) && !hasReturn) {
            close();
            Router::instance().toNamed(QStringLiteral("/ravu/otc/payment/result/page"),
                                       QVariantMap{{QStringLiteral("isSuccess"), success},
                                                   {QStringLiteral("failSupportEmail"), BuildSettings::supportEmail()}});
            return NavigationDecision::Prevent;
        }
    }
    // Every later page and redirect meets the rule of the first address.
    switch (target) {
    case Target::here:
        return NavigationDecision::Navigate;
    case Target::systemBrowser:
        logger.w(QStringLiteral("web page of another site opens in the browser: ") + url.host());
        launchOutsideOrSay(url);
        return NavigationDecision::Prevent;
    case Target::refused:
        break;
    }
    logger.e(QStringLiteral("web navigation refused: ") + (url.scheme().isEmpty() ? QStringLiteral("no scheme") : url.scheme())
             + QStringLiteral(" address"));
    return NavigationDecision::Prevent;
}

void WebViewPageState::onPageStarted(const QUrl& url)
{
    _progress = 0;
    const QString address = url.toString();
    if (_visited.isEmpty() || _visited.last() != address)
        _visited.append(address);
    Q_EMIT changed();
}

void WebViewPageState::onPageFinished(const QUrl& url)
{
    _progress = 100;
    if (!_title || _title->isEmpty()) {
        const QString documentTitle = _controller ? _controller->title() : QString();
        if (_inApp)
            _title = documentTitle;
        else if (!documentTitle.isEmpty())
            _title = documentTitle;
    }
    const QString address = url.toString();
    const bool nodePlan = address.contains(QLatin1String("/nodePlan")) && !address.contains(QLatin1String("/nodePlanHistory"));
    const bool aiVest = address.contains(QLatin1String("/aiVest")) && !address.contains(QLatin1String("/fundPoolDoc"));
    if ((nodePlan || aiVest) && UserSession::signedIn()) {
        _showHistory = true;
        _historyIsFundPool = address.contains(QLatin1String("/aiVest"));
    } else {
        _showHistory = false;
    }
    Q_EMIT changed();
    AppErrorZone::run(WebViewMediaPicker::injectFilePickerHook(_controller.get()));
}

QString WebViewPageState::shareLink() const
{
    const QString tag = SpeedTestDomainManager::currentLanguageTag();
    QString path;
    if (_pageUrl.contains(QLatin1String("battle/doubleFestival")))
        path = QStringLiteral("/battle/doubleFestival?invitecode=");
    else if (_pageUrl.contains(QLatin1String("battle/spinner")))
        path = QStringLiteral("/battle/spinnerPhase2?inviteCode=");
    if (_inApp)
        return SpeedTestDomainManager::instance().h5BaseUrl() + QStringLiteral("/battle/spinner?inviteCode=");
    return H5Path::pathLan(BuildSettings::mainWebSite() + QLatin1Char('/') + tag + path);
}

void WebViewPageState::tapBack()
{
    if (_visited.size() < 2) {
        close();
        return;
    }
    _visited.removeLast();
    const QString previous = _visited.takeLast();
    if (_controller)
        _controller->load(QUrl(previous));
}

void WebViewPageState::tapClose()
{
    close();
}

void WebViewPageState::tapShare()
{
    share();
}

QCoro::Task<> WebViewPageState::share()
{
    QPointer<WebViewPageState> self(this);
    const QString link = shareLink();
    if (UserSession::signedIn()) {
        const std::optional<QString> code = co_await ravuJsApi::fetchInviteCode();
        if (!self || !code)
            co_return;
        co_await ravuJsApi::showShareSheet(link + *code);
        co_return;
    }
    if (_inApp) {
        Router::instance().toNamed(kLoginRoute);
        co_return;
    }
    if (!_pageUrl.isEmpty()) {
        if (const auto& set = ravuJsApi::services().setLoginJumpPage)
            set(LoginJumpPage{kWebView, QVariantMap{{QStringLiteral("url"), _pageUrl}}, QStringLiteral("/")});
    }
    Router::instance().toNamed(kLoginRoute,
                               QVariantMap{{QStringLiteral("fromShare"), true}, {QStringLiteral("shareUrl"), _pageUrl}});
}

void WebViewPageState::tapHelp()
{
    AppErrorZone::run(help());
}

QCoro::Task<> WebViewPageState::help()
{
    QString link;
    if (_pageUrl.contains(QLatin1String("battle/spinner")))
        link = co_await H5Path::activitySpinnerCenter();
    else
        link = co_await H5Path::activityCenterHelp();
    const QVariantMap arguments = webArguments(link, QString());
    Router::instance().toNamed(kWebView, arguments, {}, false);
}

void WebViewPageState::tapHistory()
{
    if (!_controller)
        return;
    const QString page = _pageUrl.contains(QLatin1String("aiVest")) ? H5Path::aiVestFundPoolDocUrl() : H5Path::nodePlanHistoryUrl();
    _controller->load(QUrl(H5Path::pathLan(page)));
}

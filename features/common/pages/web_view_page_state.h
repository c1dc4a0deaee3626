#pragma once
// The state behind the in-app web pages ("/webView" and "/inAppWebView"): the web view with its
// bridge and file-input picker, the title, the load progress, the top bar's buttons and the pages
// visited, for the top bar's back button. QML creates one per page and calls start() with the
// route's arguments; closing the page (destroying the state) asks the asset screens to reload.
#include "common/jsbridge/ravu_js_api.h"
#include "platform/get/subscription.h"
#include "platform/webview/web_view_controller.h"

#include <QObject>
#include <functional>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class WebViewPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The simpler second page: top bar always shown, no forced dark mode, its own title rules.
    Q_PROPERTY(bool inApp READ inApp WRITE setInApp NOTIFY changed)
    Q_PROPERTY(qint64 routeKey READ routeKey WRITE setRouteKey NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int progress READ progress NOTIFY changed)
    Q_PROPERTY(bool showAppBar READ showAppBar NOTIFY changed)
    Q_PROPERTY(bool forceDark READ forceDark NOTIFY changed)
    Q_PROPERTY(bool showHistory READ showHistory NOTIFY changed)
    Q_PROPERTY(bool historyIsFundPool READ historyIsFundPool NOTIFY changed)
    Q_PROPERTY(bool showShare READ showShare NOTIFY changed)
    Q_PROPERTY(bool showHelp READ showHelp NOTIFY changed)
    Q_PROPERTY(QObject* webViewController READ webViewControllerObject NOTIFY changed)

public:
    explicit WebViewPageState(QObject* parent = nullptr);
    ~WebViewPageState() override;

    bool inApp() const { return _inApp; }
    void setInApp(bool inApp);
    qint64 routeKey() const { return _routeKey; }
    void setRouteKey(qint64 key);
    QString title() const { return _title.value_or(QString()); }
    int progress() const { return _progress; }
    bool showAppBar() const { return _showAppBar; }
    bool forceDark() const { return _forceDark; }
    bool showHistory() const { return _showHistory; }
    bool historyIsFundPool() const { return _historyIsFundPool; }
    bool showShare() const;
    bool showHelp() const;
    QObject* webViewControllerObject() const { return _controller.get(); }
    WebViewController* controller() const { return _controller.get(); }

    const QString& pageUrl() const { return _pageUrl; }
    const QStringList& visited() const { return _visited; }
    ravuJsApi* bridge() const { return _bridge.get(); }
    /// The share link the share button hands out (before the invite code).
    QString shareLink() const;

    /// Reads the route arguments and loads the page; closes the page when they are unusable.
    Q_INVOKABLE void start(const QVariant& arguments);
    Q_INVOKABLE void tapBack();
    Q_INVOKABLE void tapClose();
    Q_INVOKABLE void tapShare();
    Q_INVOKABLE void tapHelp();
    Q_INVOKABLE void tapHistory();

    /// Where an address opens: here when it is on a trusted origin (WebOriginPolicy) over HTTPS, or
    /// plain HTTP in the QA build only; another HTTPS host in the system browser; anything else
    /// (files, data, scripts, other schemes, plain HTTP outside QA) nowhere.
    enum class Target { here, systemBrowser, refused };
    static Target targetOf(const QUrl& url);
    static bool mayShow(const QUrl& url) { return targetOf(url) == Target::here; }
    /// The address rebuilt on the web base URL when it is on the product's main web site.
    static QString replaceDomain(const QString& address, const QString& webBaseUrl);
    static std::optional<bool> _parseShowAppBarFromUrl(const std::optional<QString>& value);
    /// Where an open page tells the screenshot share about its web view (the app installs the
    /// share's registration); nothing when unset.
    struct ScreenshotHooks
    {
        std::function<void(WebViewController*)> registerWebViewController;
        std::function<void()> unregisterWebViewController;
    };
    static void setScreenshotHooks(ScreenshotHooks hooks);
    /// Writes the failure record of a web view error to the local log.
    static void _reportWebviewLog(const QString& errorReason, const QString& address);
    /// The failure record's JSON text, keys in their fixed order.
    static QString failureRecord(const QString& errorReason, const QString& address, qint64 timeMs);

Q_SIGNALS:
    void changed();

private:
    void close();
    NavigationDecision onNavigation(const QUrl& url);
    void onPageStarted(const QUrl& url);
    void onPageFinished(const QUrl& url);
    QCoro::Task<> loadFirst(QUrl url);
    QCoro::Task<> share();
    QCoro::Task<> help();

    bool _inApp = false;
    qint64 _routeKey = 0;
    bool _started = false;
    std::unique_ptr<WebViewController> _controller;
    std::unique_ptr<ravuJsApi> _bridge;
    std::optional<QString> _title;
    int _progress = 0;
    bool _showHistory = false;
    bool _historyIsFundPool = false;
    bool _showAppBar = true;
    bool _forceDark = false;
    QString _pageUrl;
    QString _activitySelectTaskId, _couponNameSelectCode, _activitySelectTaskType;
    QStringList _visited;
    QMetaObject::Connection _loginWatch;
};

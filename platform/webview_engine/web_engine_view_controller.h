#pragma once
// WebViewController on Qt WebEngine, for the app only (never in unit tests).
//
// The view is a QML WebEngineView created when the controller is first attached to a WebViewHost,
// in that host's QML engine; what the app asks before then (user agent, channels, the first load)
// is applied at that moment. Page events reach C++ through a small QML wrapper around the view.
//
// - Headers: one interceptor on the shared profile adds "check_agent: app_traffic" to every
//   main-frame request and a load's extra headers to the request of the address it loads.
// - User agent: WebEngine keeps it per profile, so the last controller to load or reload sets it
//   for all views; pages open one at a time, which makes that the page on top.
// - Prompts: answered synchronously inside the view's JavaScript-dialog request; a prompt the
//   handler declines gets WebEngine's own dialog.
// - JavaScript channels: a document-creation script defines window.<name>.postMessage(text),
//   which sends the text through a prompt with a reserved message; the controller takes those
//   prompts itself and calls the channel's handler once the page's call has returned. Prompts
//   work in every page the bridge works in, need no extra module and keep large texts whole.
//   A channel added after a page has loaded reaches that page through its prompt as it is then.
// - Prompts and channel messages are taken only from frames on the origin of the page shown.
// - Script errors: the script runs inside try/catch so a throw comes back as WebViewScriptError;
//   a syntax error cannot be told from `undefined` and gives an invalid QVariant.
#include "platform/webview/web_view_controller.h"

#include <QPromise>
#include <QUrl>

class WebEngineViewGlue;

class WebEngineViewController : public WebViewController
{
    Q_OBJECT

public:
    explicit WebEngineViewController(QObject* parent = nullptr);
    ~WebEngineViewController() override;

    void reload() override;
    bool canGoBack() const override;
    void goBack() override;
    QString title() const override;
    QUrl currentUrl() const override;
    QCoro::Task<QVariant> runJavaScriptReturningResult(QString js) override;

protected:
    void loadRequest(const QUrl& url, const Headers& headers) override;
    void applyUserAgent() override;
    void applyJavaScriptEnabled() override;
    void installChannel(const QString& name) override;
    void containerChanged() override;

private:
    friend class WebEngineViewGlue;

    bool ensureView();
    void startLoad(const QUrl& url, const Headers& headers);
    void pushUserScripts();
    void runQuietly(const QString& js);
    void failPendingScripts(const QString& why);

    // From the QML wrapper.
    bool onNavigationRequested(const QUrl& url, bool isMainFrame);
    QVariant onPrompt(const QString& message, const QString& defaultText);
    void onLoadingChanged(const QUrl& url, int status, const QString& errorString, int errorCode, int errorDomain);
    void onProgress(int percent);
    void onScriptFinished(int id, QVariant result);

    QPointer<QQuickItem> _view;
    bool _viewFailed = false;
    std::optional<std::pair<QUrl, Headers>> _pendingLoad;
    QUrl _prevented; // main-frame address last prevented, until its load has stopped
    int _nextScriptId = 0;
    std::map<int, std::shared_ptr<QPromise<QVariant>>> _scripts;
};

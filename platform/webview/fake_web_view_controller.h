#pragma once
// In-memory web view for tests and for builds without Qt WebEngine: records what the app asks of
// it and lets a test play the page's side (navigation, load events, errors, channel messages,
// prompts and script results).
#include "platform/webview/web_view_controller.h"

#include <QList>
#include <QPromise>
#include <QStringList>
#include <vector>

class FakeWebViewController : public WebViewController
{
    Q_OBJECT

public:
    struct LoadRecord
    {
        QUrl url;
        Headers headers;
    };
    /// Answers a script run by the app; may throw WebViewScriptError to fail it.
    using ScriptHandler = std::function<QVariant(const QString& js)>;

    explicit FakeWebViewController(QObject* parent = nullptr);
    ~FakeWebViewController() override;

    /// The fake most recently constructed and still alive (pages create theirs themselves).
    static FakeWebViewController* lastCreated();

    void reload() override { ++_reloadCount; }
    bool canGoBack() const override { return false; }
    void goBack() override {}
    QString title() const override { return _title; }
    QUrl currentUrl() const override { return _currentUrl; }
    QCoro::Task<QVariant> runJavaScriptReturningResult(QString js) override;

    // What the app asked.
    const QList<LoadRecord>& loads() const { return _loads; }
    int reloadCount() const { return _reloadCount; }
    const QStringList& scripts() const { return _scripts; }

    // The page's side.
    void setTitle(const QString& title) { _title = title; }
    void setCurrentUrl(const QUrl& url) { _currentUrl = url; }
    void setScriptHandler(ScriptHandler handler) { _scriptHandler = std::move(handler); }
    /// Every script from now on gives this value.
    void setScriptResult(const QVariant& result);
    /// While held, scripts wait until releaseHeldScripts() answers them (in the order they ran).
    void setHoldScripts(bool hold) { _holdScripts = hold; }
    int heldScriptCount() const { return int(_held.size()); }
    void releaseHeldScripts();

    /// Asks the navigation delegate about url, as the view does before opening it.
    NavigationDecision simulateNavigationRequest(const QUrl& url, bool isMainFrame = true);
    void simulatePageStarted(const QUrl& url);
    void simulatePageFinished(const QUrl& url) { Q_EMIT pageFinished(url); }
    /// A whole main-frame visit: the navigation decision, then started, 100 % and finished when
    /// allowed. False when the delegate prevented it.
    bool simulateNavigation(const QUrl& url);
    /// The page calls window.<name>.postMessage(message); false when no such channel exists.
    bool postChannelMessage(const QString& name, const QString& message);
    /// A frame calls prompt(message, defaultValue); gives the prompt handler's answer. frameOrigin
    /// defaults to the page shown; a frame on another origin never reaches the handler.
    std::optional<QString> simulatePrompt(const QString& message, const QString& defaultValue = {},
                                          const QUrl& frameOrigin = {});

protected:
    void loadRequest(const QUrl& url, const Headers& headers) override;

private:
    QVariant evaluate(const QString& js) const;

    struct Held
    {
        QString js;
        std::shared_ptr<QPromise<QVariant>> promise;
    };

    QList<LoadRecord> _loads;
    int _reloadCount = 0;
    QStringList _scripts;
    QString _title;
    QUrl _currentUrl;
    ScriptHandler _scriptHandler;
    bool _holdScripts = false;
    std::vector<Held> _held;
};

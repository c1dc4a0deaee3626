#pragma once
// The app's one web view: what pages, the JavaScript bridge and the file-input picker ask of it.
// The app creates it through WebViewController::create(); the host installs the Qt WebEngine
// factory at start-up, everything else (unit tests, builds without WebEngine) gets the fake.
#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

class QQuickItem;

enum class NavigationDecision { Navigate, Prevent };

/// A script failed in the page (threw, or the page went away before it answered).
class WebViewScriptError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class WebViewController : public QObject
{
    Q_OBJECT

public:
    using Headers = QMap<QString, QString>;
    using ChannelHandler = std::function<void(const QString& message)>;
    /// Decides each address the view is about to open (main frame and sub-frames).
    using NavigationDelegate = std::function<NavigationDecision(const QUrl& url, bool isMainFrame)>;
    /// Answers a JavaScript prompt synchronously; nullopt leaves the prompt to the view's own dialog.
    /// Only prompts of frames on the origin of the page shown reach it: a third-party frame inside
    /// an allowed page must not get the bridge's answers.
    using PromptHandler = std::function<std::optional<QString>(const QString& message, const QString& defaultValue)>;
    using Factory = std::function<std::unique_ptr<WebViewController>()>;

    /// Sent with every page load so the web back end can tell app traffic apart.
    static constexpr const char* kCheckAgentHeader = "check_agent";
    static constexpr const char* kCheckAgentValue = "app_traffic";

    explicit WebViewController(QObject* parent = nullptr);
    ~WebViewController() override;

    /// A new controller from the installed factory (the fake when none is installed).
    static std::unique_ptr<WebViewController> create();
    /// Installs the factory create() uses; an empty function restores the default.
    static void setFactory(Factory factory);

    /// Loads url with the given headers plus "check_agent: app_traffic", which always wins.
    void load(const QUrl& url, const Headers& headers = {});
    void setUserAgent(const QString& userAgent);
    QString userAgent() const { return _userAgent; }
    void setJavaScriptEnabled(bool enabled);
    bool javaScriptEnabled() const { return _javaScriptEnabled; }

    virtual void reload() = 0;
    virtual bool canGoBack() const = 0;
    virtual void goBack() = 0;
    /// Document title of the current page; empty when there is none.
    virtual QString title() const = 0;
    virtual QUrl currentUrl() const = 0;

    /// Runs js in the current page. Throws WebViewScriptError when the script throws.
    QCoro::Task<> runJavaScript(QString js);
    /// Runs js and gives the value of its last expression (numbers as int or double, objects as maps,
    /// undefined as an invalid QVariant). Throws WebViewScriptError when the script throws.
    virtual QCoro::Task<QVariant> runJavaScriptReturningResult(QString js) = 0;

    /// Makes window.<name>.postMessage(text) available to every page loaded from now on, and to
    /// the current one. The handler runs on the UI thread; the real view calls it after the page's
    /// postMessage has returned. False when name is not a plain JavaScript identifier or is taken.
    bool addJavaScriptChannel(const QString& name, ChannelHandler onMessage);
    QStringList javaScriptChannels() const;

    void setNavigationDelegate(NavigationDelegate delegate) { _navigationDelegate = std::move(delegate); }
    void setPromptHandler(PromptHandler handler) { _promptHandler = std::move(handler); }

    /// Shows the page inside container, filling it; nullptr takes it off screen. WebViewHost calls it.
    void attachTo(QQuickItem* container);
    QQuickItem* container() const;

Q_SIGNALS:
    void pageStarted(const QUrl& url);
    void progress(int percent);
    void pageFinished(const QUrl& url);
    /// A main-frame load failed before a response (DNS, connection, TLS, ...).
    void webResourceError(const QString& description, const QUrl& url, int code);
    /// The main-frame response had an HTTP error status (400 and above).
    void httpError(int status, const QUrl& url);

protected:
    /// Headers already carry the check_agent header.
    virtual void loadRequest(const QUrl& url, const Headers& headers) = 0;
    virtual void applyUserAgent() {}
    virtual void applyJavaScriptEnabled() {}
    virtual void installChannel(const QString& name) { Q_UNUSED(name); }
    virtual void containerChanged() {}

    /// Implementations route the view's events through these.
    NavigationDecision decideNavigation(const QUrl& url, bool isMainFrame);
    std::optional<QString> answerPrompt(const QString& message, const QString& defaultValue);
    /// Calls the channel's handler; false when no such channel.
    bool deliverChannelMessage(const QString& name, const QString& message);

    /// Whether origin (scheme, host, port) is that of currentUrl(); pages talk to the app only then.
    bool isShownOrigin(const QUrl& origin) const;
    static bool isValidChannelName(const QString& name);

private:
    QString _userAgent;
    bool _javaScriptEnabled = true;
    std::map<QString, std::shared_ptr<ChannelHandler>> _channels;
    NavigationDelegate _navigationDelegate;
    PromptHandler _promptHandler;
    QPointer<QQuickItem> _container;
};

/*
 * Holds what every web view shares, whichever engine is behind it: the factory, the fixed request
 * header, the script channels, and the navigation and prompt handlers. Public calls store or check
 * their input here and then pass it to virtual hooks. Events travel the other way, from the
 * implementation through the protected methods to the app's handlers, which may replace themselves
 * or close the page while running.
 */
#include "platform/webview/web_view_controller.h"
#include "platform/core/injection_points.h"
#include "platform/core/property_update.h"

#include "platform/webview/fake_web_view_controller.h"
#include "platform/webview/web_view_host.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>

namespace {
// Whoever creates controllers links this file, so its host item is always available to QML.
void registerWebViewHost()
{
    qmlRegisterType<WebViewHost>("Ravu.WebView", 1, 0, "WebViewHost");
}
// Qt runs the registration when the application object is constructed, so it is in place before
// any QML is loaded.
Q_COREAPP_STARTUP_FUNCTION(registerWebViewHost)

WebViewController::Factory& factoryRef()
{
    // Built on first use, so a factory can be installed at any point of start-up without depending
    // on the order of static initialisation.
    static WebViewController::Factory factory;
    return factory;
}
} // namespace

WebViewController::WebViewController(QObject* parent) : QObject(parent) {}

WebViewController::~WebViewController() = default;

std::unique_ptr<WebViewController> WebViewController::create()
{
    if (const auto& factory = factoryRef()) {
        // A factory may return null, for instance when its module cannot be loaded; the fake is
        // then used.
        if (auto controller = factory())
            return controller;
    }
    return std::make_unique<FakeWebViewController>();
}

void WebViewController::setFactory(Factory factory)
{
    factoryRef() = std::move(factory);
    // Reads the stored factory, because the parameter has been moved from.
    InjectionPoints::report(QStringLiteral("WebViewController::setFactory"), bool(factoryRef()));
}

void WebViewController::load(const QUrl& url, const Headers& headers)
{
    Headers all;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        // Header names are case-insensitive: a caller's "Check_Agent" must not slip past ours.
        if (it.key().compare(QLatin1String(kCheckAgentHeader), Qt::CaseInsensitive) != 0)
            all.insert(it.key(), it.value());
    }
    all.insert(QString::fromLatin1(kCheckAgentHeader), QString::fromLatin1(kCheckAgentValue));
    loadRequest(url, all);
}

void WebViewController::setUserAgent(const QString& userAgent)
{
    // Stored first, because the hook takes no argument and has to read the new value from here.
    _userAgent = userAgent;
    applyUserAgent();
}

void WebViewController::setJavaScriptEnabled(bool enabled)
{
    _javaScriptEnabled = enabled;
    applyJavaScriptEnabled();
}

QCoro::Task<> WebViewController::runJavaScript(QString js)
{
    co_await runJavaScriptReturningResult(std::move(js));
}

bool WebViewController::addJavaScriptChannel(const QString& name, ChannelHandler onMessage)
{
    // An empty handler is refused here, since calling it later would throw.
    if (!isValidChannelName(name) || _channels.count(name) > 0 || !onMessage)
        return false;
    // Registered before the channel is installed, so a message that arrives straight away finds
    // its handler.
    _channels.emplace(name, std::make_shared<ChannelHandler>(std::move(onMessage)));
    installChannel(name);
    return true;
}

QStringList WebViewController::javaScriptChannels() const
{
    QStringList names;
    for (const auto& [name, handler] : _channels)
        names << name;
    return names;
}

void WebViewController::attachTo(QQuickItem* container)
{
    // The hook runs only for a different container; attaching the same one again does nothing.
    if (assignIfChanged(_container, container))
        containerChanged();
}

QQuickItem* WebViewController::container() const
{
    return _container.data();
}

NavigationDecision WebViewController::decideNavigation(const QUrl& url, bool isMainFrame)
{
    if (!_navigationDelegate)
        return NavigationDecision::Navigate;
    // A copy: the delegate may close the page, and this controller with it.
    const NavigationDelegate delegate = _navigationDelegate;
    return delegate(url, isMainFrame);
}

bool WebViewController::isShownOrigin(const QUrl& origin) const
{
    const QUrl shown = currentUrl();
    const auto port = [](const QUrl& u) {
        const QString scheme = u.scheme().toLower();
        return u.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
    };
    // An origin without a host never matches, even when the page shown has none either.
    return origin.isValid() && !origin.host().isEmpty()
        && origin.scheme().compare(shown.scheme(), Qt::CaseInsensitive) == 0
        && origin.host().compare(shown.host(), Qt::CaseInsensitive) == 0 && port(origin) == port(shown);
}

std::optional<QString> WebViewController::answerPrompt(const QString& message, const QString& defaultValue)
{
    if (!_promptHandler)
        return std::nullopt;
    // A copy, so that a handler replacing itself does not destroy the function it runs in.
    const PromptHandler handler = _promptHandler;
    return handler(message, defaultValue);
}

bool WebViewController::deliverChannelMessage(const QString& name, const QString& message)
{
    const auto it = _channels.find(name);
    if (it == _channels.end())
        return false;
    // Held by a copy of the pointer: the handler may close the page that owns this controller.
    const std::shared_ptr<ChannelHandler> handler = it->second;
    (*handler)(message);
    return true;
}

bool WebViewController::isValidChannelName(const QString& name)
{
    // The name becomes a property of window, so bridge_1 is accepted while 1bridge and my-bridge
    // are not.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
    return identifier.match(name).hasMatch();
}

/*
 * Shows pages in a QML WebEngineView and translates between it and the WebViewController
 * interface. The view is created once a host with a QML engine is attached; a load requested
 * earlier waits in _pendingLoad, and other settings are applied when the view appears. Events
 * travel from the QML view through a glue object to the controller, which emits signals or asks
 * the handlers. Scripts go the other way, with a number that matches the later result to its
 * waiting promise. The views share one profile, and with it cookies, user agent and the
 * interceptor that adds request headers.
 */
#include "platform/webview_engine/web_engine_view_controller.h"

#include "platform/core/app_paths.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QDir>
#include <QJSValue>
#include <QLoggingCategory>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QWebEngineLoadingInfo>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

Q_LOGGING_CATEGORY(lcWebView, "ravu.webview")

namespace {

// Reserved prompt message that carries a channel message; the text travels as the default value.
const QString kChannelPrompt = QStringLiteral("__ravu_channel__:");
// Key of the object a wrapped script evaluates to when it threw.
const QString kScriptErrorKey = QStringLiteral("__ravuScriptError");
// net::ERR_ABORTED: a newer navigation or a prevented one cut the load short; not a failure.
constexpr int kAbortedError = -3;

// The view and the few lines of glue that hand its events to C++. Request objects of the QML
// view are not public C++ types, so they are handled here and only plain values cross over.
const char kViewQml[] = R"QML(
import QtQuick
import QtWebEngine

WebEngineView {
    id: view
    property QtObject glue
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    function ravuRun(id, script) {
        if (id === 0) {
            view.runJavaScript(script)
            return
        }
        view.runJavaScript(script, function(result) {
            if (view.glue)
                view.glue.scriptFinished(id, result)
        })
    }

    function ravuSetUserScripts(scripts) {
        var list = []
        for (var i = 0; i < scripts.length; ++i)
            list.push({ name: scripts[i].name, sourceCode: scripts[i].sourceCode,
                        injectionPoint: WebEngineScript.DocumentCreation,
                        worldId: WebEngineScript.MainWorld, runsOnSubFrames: false })
        view.userScripts.collection = list
    }

    onNavigationRequested: function(request) {
        if (view.glue && !view.glue.allowNavigation(request.url, request.isMainFrame))
            request.reject()
    }
    onJavaScriptDialogRequested: function(request) {
        if (!view.glue || request.type !== JavaScriptDialogRequest.DialogTypePrompt)
            return
        // A text answers, null refuses, undefined leaves the prompt to the default dialog.
        var answer = view.glue.answerPrompt(request.message, request.defaultText, request.securityOrigin)
        if (answer === undefined)
            return
        request.accepted = true
        if (answer === null)
            request.dialogReject()
        else
            request.dialogAccept(answer)
    }
    onLoadingChanged: function(info) {
        if (view.glue)
            view.glue.loadingChanged(info.url, info.status, info.errorString, info.errorCode, info.errorDomain)
    }
    onLoadProgressChanged: if (view.glue) view.glue.progressChanged(view.loadProgress)
    // Pages here have no tabs: links meant for a new window open in this one.
    onNewWindowRequested: function(request) { view.url = request.requestedUrl }
    onRenderProcessTerminated: function(status, exitCode) {
        if (view.glue)
            view.glue.renderProcessTerminated()
    }
}
)QML";

// Builds the script that gives the page an object with postMessage. Posting "x" on channel Other
// calls prompt with the message "__ravu_channel__:Other" and the default "x", which onPrompt takes
// apart again. The __ravuChannel mark makes a second run do nothing, as a page can get the script
// both at document creation and from installChannel. The name goes in unescaped, so it must be a
// plain identifier.
QString channelScript(const QString& name)
{
    // The prompt is captured before page scripts run, so a page replacing window.prompt keeps
    // its channels working.
    return QStringLiteral("(function () {\n"
                          "  var name = '%1';\n"
                          "  if (window[name] && window[name].__ravuChannel === true) return;\n"
                          "  var ask = window.prompt;\n"
                          "  var channel = {};\n"
                          "  Object.defineProperty(channel, '__ravuChannel', { value: true });\n"
                          "  channel.postMessage = function (message) {\n"
                          "    ask.call(window, '%2' + name, String(message));\n"
                          "  };\n"
                          "  window[name] = channel;\n"
                          "})();")
        .arg(name, kChannelPrompt);
}

// Turns a thrown error into an ordinary result, which unwrapScriptResult turns back into an
// exception: boom() gives an object whose only key is __ravuScriptError, with the text "boom is
// not defined". The line breaks around the script keep a trailing // comment from swallowing the
// closing brace.
QString wrapScript(const QString& js)
{
    // A try statement evaluates to its block's value, so the script's result still comes back.
    return QStringLiteral("try {\n") + js + QStringLiteral("\n} catch (e) { ({ \"") + kScriptErrorKey
        + QStringLiteral("\": String(e && e.message !== undefined ? e.message : e) }) }");
}

// Values handed over from QML can arrive wrapped in a QJSValue. Unwrapping them turns a script
// object into a QVariantMap, which the error check below relies on.
QVariant plain(QVariant value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

// Throws when the result is the error object made by wrapScript, otherwise returns the plain
// value. Only a map with that single key counts, so a page's own object with further keys passes
// through as data.
QVariant unwrapScriptResult(const QVariant& raw)
{
    const QVariant value = plain(raw);
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        const QVariantMap map = value.toMap();
        if (map.size() == 1 && map.contains(kScriptErrorKey))
            throw WebViewScriptError(map.value(kScriptErrorKey).toString().toStdString());
    }
    return value;
}

QString requestKey(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveFragment | QUrl::StripTrailingSlash | QUrl::NormalizePathSegments)
        .toString(QUrl::FullyEncoded);
}

// Adds the app header to every main-frame request, and a load's own headers to the request of
// the address that load asked for.
class HeaderInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // Keeps one entry per controller, so a newer load replaces the headers of one whose request
    // has not been seen yet.
    void expect(const void* owner, const QUrl& url, const WebViewController::Headers& headers)
    {
        QMutexLocker lock(&_mutex);
        _expected[owner] = {requestKey(url), headers};
    }
    void forget(const void* owner)
    {
        QMutexLocker lock(&_mutex);
        _expected.erase(owner);
    }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        // Images, scripts and subframes go out without the app header.
        if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            return;
        // Also reaches requests without an entry in _expected, such as a link followed inside the
        // page.
        info.setHttpHeader(WebViewController::kCheckAgentHeader, WebViewController::kCheckAgentValue);
        const QString key = requestKey(info.requestUrl());
        QMutexLocker lock(&_mutex);
        for (auto it = _expected.begin(); it != _expected.end(); ++it) {
            if (it->second.first != key)
                continue;
            const auto& headers = it->second.second;
            for (auto h = headers.cbegin(); h != headers.cend(); ++h)
                info.setHttpHeader(h.key().toUtf8(), h.value().toUtf8());
            // The headers are used up by the first matching request, so a later visit to the same
            // address carries only the app header. The loop must end here because the iterator is
            // no longer valid.
            _expected.erase(it);
            break;
        }
    }

private:
    // Guards _expected and is taken in each of the three methods that touch it.
    QMutex _mutex;
    // The key is the controller's address, used only to tell entries apart and not dereferenced.
    std::map<const void*, std::pair<QString, WebViewController::Headers>> _expected;
};

// A QPointer, so it turns null when the application object deletes the profile it owns.
QPointer<QQuickWebEngineProfile>& profileRef()
{
    static QPointer<QQuickWebEngineProfile> profile;
    return profile;
}

// Null until sharedProfile() has run for the first time, which is why the controller's destructor
// tests it.
HeaderInterceptor*& interceptorRef()
{
    static HeaderInterceptor* interceptor = nullptr;
    return interceptor;
}

// Creates the profile on first use and returns the same one afterwards. It is a child of the
// application object, as the interceptor is a child of the profile. What is set here therefore
// holds for every view, not for one page.
QQuickWebEngineProfile* sharedProfile()
{
    auto& profile = profileRef();
    if (!profile) {
        profile = new QQuickWebEngineProfile(QCoreApplication::instance());
        profile->setStorageName(QStringLiteral("ravu"));
        profile->setOffTheRecord(false);
        // Cookies and site data go under the application support folder, cached files under the
        // cache folder, each in its own "webview" directory.
        profile->setPersistentStoragePath(QDir(AppPaths::applicationSupport()).filePath(QStringLiteral("webview")));
        profile->setCachePath(QDir(AppPaths::cache()).filePath(QStringLiteral("webview")));
        profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::AllowPersistentCookies);
        interceptorRef() = new HeaderInterceptor(profile);
        profile->setUrlRequestInterceptor(interceptorRef());
    }
    return profile;
}

} // namespace

// Receives the QML view's events. Owned by the view, so it outlives a controller that a page
// closes from inside one of these calls (a navigation decision or a bridge prompt may do that).
class WebEngineViewGlue : public QObject
{
    Q_OBJECT

public:
    WebEngineViewGlue(WebEngineViewController* owner, QObject* parent) : QObject(parent), _owner(owner) {}

    Q_INVOKABLE bool allowNavigation(const QUrl& url, bool isMainFrame)
    {
        // With the controller gone there is nobody to ask, and the navigation goes ahead.
        return !_owner || _owner->onNavigationRequested(url, isMainFrame);
    }
    Q_INVOKABLE QVariant answerPrompt(const QString& message, const QString& defaultText, const QUrl& origin)
    {
        // A null pointer reaches QML as null, which rejects the prompt. An empty QVariant would
        // arrive as undefined and open the default dialog instead.
        if (!_owner)
            return QVariant::fromValue(nullptr);
        // Checked before the message is looked at, so it covers channel messages as well as
        // ordinary prompts.
        if (!_owner->isShownOrigin(origin)) {
            qCWarning(lcWebView) << "prompt refused for a frame of" << origin.toString();
            return QVariant::fromValue(nullptr);
        }
        return _owner->onPrompt(message, defaultText);
    }
    Q_INVOKABLE void loadingChanged(const QUrl& url, int status, const QString& errorString, int errorCode,
                                    int errorDomain)
    {
        if (_owner)
            _owner->onLoadingChanged(url, status, errorString, errorCode, errorDomain);
    }
    Q_INVOKABLE void progressChanged(int percent)
    {
        if (_owner)
            _owner->onProgress(percent);
    }
    Q_INVOKABLE void scriptFinished(int id, const QVariant& result)
    {
        if (_owner)
            _owner->onScriptFinished(id, result);
    }
    Q_INVOKABLE void renderProcessTerminated()
    {
        // A dead page process sends no more results, so tasks still waiting would otherwise hang.
        if (_owner)
            _owner->failPendingScripts(QStringLiteral("the page's process ended"));
    }

private:
    // The view and this glue are deleted later than the controller, so every call has to check
    // that the controller still exists.
    QPointer<WebEngineViewController> _owner;
};

WebEngineViewController::WebEngineViewController(QObject* parent) : WebViewController(parent) {}

WebEngineViewController::~WebEngineViewController()
{
    // Drops headers whose request never came. The entry is keyed by this object's address, which a
    // later controller could be given.
    if (auto* interceptor = interceptorRef())
        interceptor->forget(this);
    if (_view) {
        // Later, not now: a page may close (and drop this controller) from inside a view signal.
        _view->setProperty("glue", QVariant::fromValue<QObject*>(nullptr));
        _view->setVisible(false);
        _view->setParentItem(nullptr);
        _view->deleteLater();
    }
    // Ends the tasks still waiting for a script; they get this text as a WebViewScriptError.
    failPendingScripts(QStringLiteral("web view closed"));
}

// Runs when the host changes. An existing view is only moved to the new host, or taken out of the
// scene when there is none, so the page keeps its state. Otherwise the first host leads to the
// view being created and the waiting load being started.
void WebEngineViewController::containerChanged()
{
    QQuickItem* host = container();
    if (_view) {
        _view->setParentItem(host);
        return;
    }
    if (host && ensureView() && _pendingLoad) {
        // Empties _pendingLoad before starting, so the load is not started again; the address and
        // headers are copied out first.
        const auto [url, headers] = *std::exchange(_pendingLoad, std::nullopt);
        startLoad(url, headers);
    }
}

// Returns true if a view exists or could be made. On failure _view stays unset, so a waiting load
// is kept and the next host change tries again.
bool WebEngineViewController::ensureView()
{
    if (_view)
        return true;
    QQuickItem* host = container();
    QQmlEngine* engine = host ? qmlEngine(host) : nullptr;
    if (!engine) {
        qCWarning(lcWebView) << "the web view host has no QML engine; nothing is shown";
        return false;
    }
    QQmlComponent component(engine);
    component.setData(kViewQml, QUrl(QStringLiteral("qrc:/ravu/webview/EngineWebView.qml")));
    if (!component.isReady()) {
        qCWarning(lcWebView).noquote() << "web view component failed:" << component.errorString();
        return false;
    }
    // Creation is split in two so that the glue, profile and parent are in place before the
    // component completes. Otherwise the view could start up on another profile, without the
    // shared storage and the header interceptor.
    QObject* object = component.beginCreate(engine->rootContext());
    auto* view = qobject_cast<QQuickItem*>(object);
    if (!view) {
        delete object;
        return false;
    }
    // Keeps the QML engine's garbage collector from deleting the view; the controller's destructor
    // disposes of it.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setProperty("glue", QVariant::fromValue<QObject*>(new WebEngineViewGlue(this, view)));
    view->setProperty("profile", QVariant::fromValue(sharedProfile()));
    view->setParentItem(host);
    component.completeCreate();
    // Set before the three calls below because they work on _view. They bring over what was set
    // while there was no view.
    _view = view;

    applyJavaScriptEnabled();
    applyUserAgent();
    pushUserScripts();
    return true;
}

// Only the latest request is kept while there is no view: after loading A and then B, only B
// opens.
void WebEngineViewController::loadRequest(const QUrl& url, const Headers& headers)
{
    if (!_view) {
        _pendingLoad = std::make_pair(url, headers);
        return;
    }
    startLoad(url, headers);
}

void WebEngineViewController::startLoad(const QUrl& url, const Headers& headers)
{
    // Called for its side effect: the interceptor used on the next line exists only once the
    // profile does.
    sharedProfile();
    interceptorRef()->expect(this, url, headers);
    applyUserAgent();
    // Setting the address starts the request, so the headers and user agent must be in place by
    // now.
    _view->setProperty("url", url);
}

// The agent belongs to the shared profile, so another view may have changed it since. For that
// reason it is applied again before each load and reload. An empty agent leaves the profile's
// current one in place.
void WebEngineViewController::applyUserAgent()
{
    if (!userAgent().isEmpty() && sharedProfile()->httpUserAgent() != userAgent())
        sharedProfile()->setHttpUserAgent(userAgent());
}

void WebEngineViewController::applyJavaScriptEnabled()
{
    if (!_view)
        return;
    if (auto* settings = _view->property("settings").value<QObject*>())
        settings->setProperty("javascriptEnabled", javaScriptEnabled());
}

// Without a view there is nothing to do yet, since ensureView() pushes the complete channel list
// once it has made one. With a view, the user scripts serve later documents.
void WebEngineViewController::installChannel(const QString& name)
{
    if (!_view)
        return;
    pushUserScripts();
    runQuietly(channelScript(name)); // the page already loaded gets it too
}

// The QML side replaces its whole collection, so the full channel list is sent each time and not
// just the new name.
void WebEngineViewController::pushUserScripts()
{
    QVariantList scripts;
    for (const QString& name : javaScriptChannels())
        scripts.append(QVariantMap{{QStringLiteral("name"), QStringLiteral("ravu-channel-") + name},
                                   {QStringLiteral("sourceCode"), channelScript(name)}});
    QMetaObject::invokeMethod(_view, "ravuSetUserScripts", Q_ARG(QVariant, QVariant(scripts)));
}

// Id 0 tells ravuRun to pass no callback, so no promise is made and neither a result nor an error
// is reported.
void WebEngineViewController::runQuietly(const QString& js)
{
    QMetaObject::invokeMethod(_view, "ravuRun", Q_ARG(QVariant, 0), Q_ARG(QVariant, js));
}

// Does not register headers with the interceptor, so a reload carries the app header but not those
// given to the original load.
void WebEngineViewController::reload()
{
    if (!_view)
        return;
    applyUserAgent();
    QMetaObject::invokeMethod(_view, "reload");
}

bool WebEngineViewController::canGoBack() const
{
    return _view && _view->property("canGoBack").toBool();
}

void WebEngineViewController::goBack()
{
    if (_view)
        QMetaObject::invokeMethod(_view, "goBack");
}

QString WebEngineViewController::title() const
{
    if (!_view)
        return {};
    // Without a <title> WebEngine names the page by its address (or host); that is no title.
    const QString title = _view->property("title").toString();
    const QUrl url = currentUrl();
    const QString noScheme = url.toString(QUrl::RemoveScheme).mid(2);
    if (title == url.toString() || title == noScheme || title == url.host()
        || title == url.toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash).mid(2))
        return {};
    return title;
}

// Before there is a view, the address of the waiting load is reported, so callers see the page
// they asked for.
QUrl WebEngineViewController::currentUrl() const
{
    if (_view)
        return _view->property("url").toUrl();
    return _pendingLoad ? _pendingLoad->first : QUrl();
}

// Since this is a coroutine, the errors thrown here are stored in the task and reach the caller
// when it awaits, not at the call. The script is taken by value so that it belongs to the
// coroutine.
QCoro::Task<QVariant> WebEngineViewController::runJavaScriptReturningResult(QString js)
{
    if (!_view)
        throw WebViewScriptError("the web view is not shown");
    const int id = ++_nextScriptId;
    auto promise = std::make_shared<QPromise<QVariant>>();
    promise->start();
    QFuture<QVariant> future = promise->future();
    // Stored before the script is started, so onScriptFinished finds the promise however soon the
    // result comes.
    _scripts.emplace(id, promise);
    if (!QMetaObject::invokeMethod(_view, "ravuRun", Q_ARG(QVariant, id), Q_ARG(QVariant, wrapScript(js)))) {
        _scripts.erase(id);
        throw WebViewScriptError("the web view cannot run scripts");
    }
    // Nothing of this controller is touched after the wait: it may be gone by then.
    const QVariant raw = co_await future;
    co_return unwrapScriptResult(raw);
}

// Completes the promise stored under this id. An unknown id is ignored; it belongs to a script
// that has already been failed by failPendingScripts.
void WebEngineViewController::onScriptFinished(int id, QVariant result)
{
    const auto it = _scripts.find(id);
    if (it == _scripts.end())
        return;
    const auto promise = it->second;
    // Removed before the promise is finished, because finishing can let waiting code run on. The
    // local copy keeps the promise alive meanwhile.
    _scripts.erase(it);
    promise->addResult(plain(std::move(result)));
    promise->finish();
}

// Takes the whole map first, so results that arrive late find no entry, and a script started by
// code reacting to the failure is not failed along with the old ones.
void WebEngineViewController::failPendingScripts(const QString& why)
{
    auto scripts = std::exchange(_scripts, {});
    for (auto& [id, promise] : scripts) {
        promise->setException(std::make_exception_ptr(WebViewScriptError(why.toStdString())));
        promise->finish();
    }
}

bool WebEngineViewController::onNavigationRequested(const QUrl& url, bool isMainFrame)
{
    // The delegate may close the page and with it this controller, so members are touched
    // afterwards only if it still exists.
    QPointer<WebEngineViewController> self(this);
    const bool navigate = decideNavigation(url, isMainFrame) == NavigationDecision::Navigate;
    // Remembered so that onLoadingChanged can keep this load quiet. A refused subframe is left
    // out, as the page around it goes on loading and reporting.
    if (self && isMainFrame && !navigate)
        _prevented = url;
    return navigate;
}

// Tells channel messages from real prompts by the reserved prefix: "__ravu_channel__:Other" is for
// channel Other, with its text in defaultText. Other prompts go to the handler.
QVariant WebEngineViewController::onPrompt(const QString& message, const QString& defaultText)
{
    if (message.startsWith(kChannelPrompt)) {
        // Answered at once so the page runs on; the handler runs after its call has returned.
        const QString name = message.mid(kChannelPrompt.size());
        QPointer<WebEngineViewController> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, name, defaultText] {
                if (self)
                    self->deliverChannelMessage(name, defaultText);
            },
            Qt::QueuedConnection);
        return QStringLiteral("");
    }
    const std::optional<QString> answer = answerPrompt(message, defaultText);
    // No answer becomes an empty QVariant, which QML sees as undefined and leaves to the default
    // dialog.
    return answer ? QVariant(*answer) : QVariant();
}

// Translates the view's load states into the controller's signals, leaving out loads that were
// refused or cut short.
void WebEngineViewController::onLoadingChanged(const QUrl& url, int status, const QString& errorString,
                                               int errorCode, int errorDomain)
{
    // WebEngine starts a load before asking about it; a prevented one then stops. The page never
    // showed it, so its start and progress are not reported.
    if (_prevented.isValid() && url == _prevented) {
        // The start of a refused load keeps the mark, so the stop that follows is swallowed too;
        // that second event then clears it.
        if (status != QWebEngineLoadingInfo::LoadStartedStatus)
            _prevented.clear();
        return;
    }
    // An event for another address means a different load is under way, so its progress must be
    // reported again.
    _prevented.clear();
    switch (status) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        Q_EMIT pageStarted(url);
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        Q_EMIT pageFinished(url);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        // A 404, for example, gives httpError(404) followed by pageFinished. A slot of the first
        // signal may delete this controller, hence the check between the two.
        if (errorDomain == QWebEngineLoadingInfo::HttpStatusCodeDomain) {
            // The error page itself has loaded: the page's own handlers still expect the finish.
            QPointer<WebEngineViewController> self(this);
            Q_EMIT httpError(errorCode, url);
            if (self)
                Q_EMIT pageFinished(url);
        } else if (errorCode != kAbortedError) {
            Q_EMIT webResourceError(errorString, url, errorCode);
        }
        break;
    default: // stopped: cut short on purpose
        break;
    }
}

void WebEngineViewController::onProgress(int percent)
{
    // Progress carries no address, so it is held back for as long as a refused load is marked.
    if (!_prevented.isValid())
        Q_EMIT progress(percent);
}

#include "web_engine_view_controller.moc"

/*
 * Plays a web view in memory: loads and scripts from the app are recorded, and tests trigger the
 * page's events through the simulate methods, which go through the same base-class decisions as a
 * real view. Scripts are answered at once or, while held, parked as promises until released or
 * until the fake is destroyed.
 */
#include "platform/webview/fake_web_view_controller.h"

#include <QCoroFuture>

namespace {
QPointer<FakeWebViewController>& lastRef()
{
    // QPointer clears itself when the object dies, so after the newest fake is destroyed this is
    // null; an older one is not brought back.
    static QPointer<FakeWebViewController> last;
    return last;
}
} // namespace

FakeWebViewController::FakeWebViewController(QObject* parent) : WebViewController(parent)
{
    lastRef() = this;
}

FakeWebViewController::~FakeWebViewController()
{
    // Nobody will answer them any more: fail the waiting scripts as a closed view does.
    for (auto& held : _held) {
        held.promise->setException(std::make_exception_ptr(WebViewScriptError("web view closed")));
        held.promise->finish();
    }
}

FakeWebViewController* FakeWebViewController::lastCreated()
{
    return lastRef().data();
}

void FakeWebViewController::loadRequest(const QUrl& url, const Headers& headers)
{
    _loads.append({url, headers});
    // Takes effect at once and emits nothing; load events come only from the simulate methods.
    _currentUrl = url;
}

QCoro::Task<QVariant> FakeWebViewController::runJavaScriptReturningResult(QString js)
{
    // Recorded before the hold check, so held scripts are listed too.
    _scripts.append(js);
    if (!_holdScripts)
        co_return evaluate(js);
    auto promise = std::make_shared<QPromise<QVariant>>();
    promise->start();
    QFuture<QVariant> future = promise->future();
    _held.push_back({js, promise});
    // Only the future is touched after this point: the fake may be gone when it resumes.
    co_return co_await future;
}

void FakeWebViewController::setScriptResult(const QVariant& result)
{
    _scriptHandler = [result](const QString&) { return result; };
}

void FakeWebViewController::releaseHeldScripts()
{
    // Moved out first: a script started by the handler during this loop is held for the next
    // release and cannot invalidate the iteration.
    auto held = std::move(_held);
    _held.clear();
    for (auto& h : held) {
        try {
            h.promise->addResult(evaluate(h.js));
        } catch (...) {
            // A throwing handler fails only its own script; the rest are still answered.
            h.promise->setException(std::current_exception());
        }
        h.promise->finish();
    }
}

QVariant FakeWebViewController::evaluate(const QString& js) const
{
    return _scriptHandler ? _scriptHandler(js) : QVariant();
}

NavigationDecision FakeWebViewController::simulateNavigationRequest(const QUrl& url, bool isMainFrame)
{
    return decideNavigation(url, isMainFrame);
}

void FakeWebViewController::simulatePageStarted(const QUrl& url)
{
    // Set before the signal, so slots that ask for currentUrl() see the new page.
    _currentUrl = url;
    Q_EMIT pageStarted(url);
}

bool FakeWebViewController::simulateNavigation(const QUrl& url)
{
    if (decideNavigation(url, true) == NavigationDecision::Prevent)
        return false;
    simulatePageStarted(url);
    Q_EMIT progress(100);
    Q_EMIT pageFinished(url);
    return true;
}

bool FakeWebViewController::postChannelMessage(const QString& name, const QString& message)
{
    return deliverChannelMessage(name, message);
}

std::optional<QString> FakeWebViewController::simulatePrompt(const QString& message, const QString& defaultValue,
                                                             const QUrl& frameOrigin)
{
    // An empty origin stands for the page itself and skips the check.
    if (!frameOrigin.isEmpty() && !isShownOrigin(frameOrigin))
        return std::nullopt;
    return answerPrompt(message, defaultValue);
}

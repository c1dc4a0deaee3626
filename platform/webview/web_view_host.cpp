#include "platform/webview/web_view_host.h"

#include "platform/webview/web_view_controller.h"

WebViewHost::WebViewHost(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
}

WebViewHost::~WebViewHost()
{
    release();
}

QObject* WebViewHost::controller() const
{
    return _controller.data();
}

void WebViewHost::setController(QObject* controller)
{
    auto* typed = qobject_cast<WebViewController*>(controller);
    if (controller && !typed)
        qWarning("WebViewHost: controller is not a WebViewController");
    if (typed == _controller)
        return;
    release();
    _controller = typed;
    // Attached once the item is complete, so the view is created in a finished QML context.
    if (_controller && isComponentComplete())
        _controller->attachTo(this);
    Q_EMIT controllerChanged();
}

void WebViewHost::componentComplete()
{
    QQuickItem::componentComplete();
    if (_controller)
        _controller->attachTo(this);
}

void WebViewHost::release()
{
    // Another host may have taken the controller over meanwhile; leave that one alone.
    if (_controller && _controller->container() == this)
        _controller->attachTo(nullptr);
}

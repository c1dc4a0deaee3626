#pragma once
// The place a page puts its web view:
//   import Ravu.WebView
//   WebViewHost { controller: page.webViewController; anchors.fill: parent }
// Registered under that import when the application object is created (see web_view_controller.cpp).
#include <QPointer>
#include <QQuickItem>

class WebViewController;

class WebViewHost : public QQuickItem
{
    Q_OBJECT
    /// A WebViewController (typed QObject so QML needs no registration of the controller).
    Q_PROPERTY(QObject* controller READ controller WRITE setController NOTIFY controllerChanged)

public:
    explicit WebViewHost(QQuickItem* parent = nullptr);
    ~WebViewHost() override;

    QObject* controller() const;
    void setController(QObject* controller);

Q_SIGNALS:
    void controllerChanged();

protected:
    void componentComplete() override;

private:
    void release();

    QPointer<WebViewController> _controller;
};

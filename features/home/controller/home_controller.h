#pragma once
// The home page's controller, as far as the flash-news refresh buttons need it: a count of user
// refreshes that both buttons watch, and the refresh they ask for. It also opens the shared page a
// sign-up began on (app message 226).
#include "platform/get/subscription.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class HomeController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered in Get by the home page")
    /// The back end's flash-news switch; refreshes do nothing while it is off.
    Q_PROPERTY(bool flashNewsEnabled READ flashNewsEnabled WRITE setFlashNewsEnabled NOTIFY flashNewsEnabledChanged)
    /// Raised by one on every user refresh; the refresh buttons spin when it changes.
    Q_PROPERTY(int flashNewsRefreshCount READ flashNewsRefreshCount NOTIFY flashNewsRefreshCountChanged)
    /// True while the page's marked section lies below the visible area above the bottom bar.
    Q_PROPERTY(bool anchorBelowFold READ anchorBelowFold WRITE setAnchorBelowFold NOTIFY anchorBelowFoldChanged)

public:
    explicit HomeController(QObject* parent = nullptr);

    bool flashNewsEnabled() const { return _flashNewsEnabled; }
    void setFlashNewsEnabled(bool enabled);
    int flashNewsRefreshCount() const { return _flashNewsRefreshCount; }
    bool anchorBelowFold() const { return _anchorBelowFold; }
    void setAnchorBelowFold(bool below)
    {
        if (below == _anchorBelowFold)
            return;
        _anchorBelowFold = below;
        Q_EMIT anchorBelowFoldChanged();
    }

    /// The action of both refresh buttons. Never fails towards its caller.
    Q_INVOKABLE void refreshFlashNewsAndScrollToTop();
    /// App message 226: {"isFromShare", "shareUrl"} opens the shared page in the web view.
    void onMessageEvent(int code, const QVariant& data);

Q_SIGNALS:
    void flashNewsEnabledChanged();
    void flashNewsRefreshCountChanged();
    void anchorBelowFoldChanged();

private:
    bool _flashNewsEnabled = false;
    int _flashNewsRefreshCount = 0;
    bool _anchorBelowFold = true;
    Subscription _messages;
};

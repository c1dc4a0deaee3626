#pragma once
// The app's broadcast bus between screens that cannot reach each other directly, as far as the
// web pages need it: closing a web page asks the asset screens to reload their balances.
#include <QObject>

/// The asset screens reload their balances.
struct RefreshAssetsEvent
{
};

class EventBus : public QObject
{
    Q_OBJECT

public:
    static EventBus& instance();

    /// Every listener of the event's type receives it on the UI thread.
    void fire(const RefreshAssetsEvent& event);
    int refreshAssetsCount() const { return _refreshAssets; }

Q_SIGNALS:
    void refreshAssets();

private:
    int _refreshAssets = 0;
};

/// The app's bus.
inline EventBus& eventBus()
{
    return EventBus::instance();
}

#pragma once
// Links that reach the app from outside (the host's command line, a second start of the host) on
// the platform channel "deeplink_channel".
//
// A "morventaapp://" link restarts navigation at the start route so the start sequence runs again;
// the link itself is then handed on once the start sequence has handed over to the app's screens.
// Links in the other app schemes, and web links the system opens the app with (universal links),
// are handed on without touching the stack. Either goes after the next frame, when the screen on
// top (the tab shell at start) is built: to the subscribers of appLinkArrived when there are any
// (the home page routes them), else app links to the URL router. Anything else is ignored.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class Router;

class DeepLinkService : public QObject
{
    Q_OBJECT

public:
    static inline const QString channelName = QStringLiteral("deeplink_channel");
    static inline const QString restartScheme = QStringLiteral("morventaapp://");

    explicit DeepLinkService(QObject* parent = nullptr);
    ~DeepLinkService() override;

    /// Registers the service permanently (once); it then answers the channel.
    static DeepLinkService* registerService();
    /// The route a restart link reopens (the app's start route); "/splash" while none is set.
    static void setStartRouteProvider(std::function<QString(Router&)> provider);

    /// What happens with one link.
    void handleLink(const QString& link);

    /// Routes the start sequence shows before the app's screens; a link waits while one is on top.
    static const QStringList& startRoutes();
    /// The link waiting for the start sequence to finish; empty when none.
    QString pendingLink() const { return _pending; }

Q_SIGNALS:
    /// The stream of incoming app links, one link per event.
    void appLinkArrived(const QString& link);

private:
    void requestInitialLink();
    void dispatchWhenReady();

    QString _pending;
    QMetaObject::Connection _stackWatch;
};

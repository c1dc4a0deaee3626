#pragma once
// The host's half of "deeplink_channel": links given on the Runner's command line, and links a
// second start of the Runner hands to the one already running.
//
// One Runner per app home answers a local socket of that home, in a folder private to the user. A later start with links
// sends them there (one per line) and ends; the running one passes each to the app
// ("handleDeepLink"). The first link of the command line is the app's initial link
// ("getInitialLink"); the rest follow as handleDeepLink once the app asks for it.
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class DeepLinkHost : public QObject
{
    Q_OBJECT

public:
    /// Takes the link arguments (anything with "://" in it) out of
    /// arguments (the program name first) and returns them.
    static QStringList takeLinks(QStringList& arguments);
    /// The socket's path for the app home in use, in a folder only this user may enter; empty when
    /// there is none (then links are not handed between Runners).
    static QString serverName();

    /// With links, tries a running Runner first; otherwise starts answering the channel and the
    /// socket. Call after the application object exists.
    explicit DeepLinkHost(QStringList links, QObject* parent = nullptr);
    ~DeepLinkHost() override;

    /// The links went to a Runner already running; this one should end.
    bool handedToRunningInstance() const { return _handedOver; }
    bool isListening() const { return _server && _server->isListening(); }

private:
    bool sendToRunningInstance(const QString& name, const QStringList& links);
    void listen(const QString& name);
    void readClient(class QLocalSocket* socket);
    void deliver(const QString& link);

    QStringList _links;
    bool _handedOver = false;
    bool _initialTaken = false;
    QPointer<QLocalServer> _server;
};

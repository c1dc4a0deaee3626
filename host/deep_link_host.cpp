#include "host/deep_link_host.h"

#include "common/base/error_zone.h"
#include "platform/channels/method_channel.h"
#include "platform/core/app_paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLoggingCategory>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcDeepLinkHost, "ravu.host.deeplink")

namespace {

const QString kChannel = QStringLiteral("deeplink_channel");
constexpr int kConnectTimeoutMs = 500;
constexpr qint64 kMaxLinkBytes = 8192;

// Less than a socket address holds (108 bytes with its end).
constexpr qsizetype kMaxSocketPathBytes = 100;

// The folder exists (made if missing), is a folder rather than a link to one, belongs to this user
// and lets nobody else in.
bool isOwnerOnlyFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 0077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

// The session's runtime folder when it is what it should be: a folder (not a link) of this user
// that nobody else may enter. It is not ours to make or to repair.
QString privateRuntimeFolder()
{
    const QString path = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return {};
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 0077) != 0)
        return {};
    return path;
}

// What sits at the socket's place while the folder was open to others may be someone else's: a
// socket of another user (or anything that is no socket) is removed, so no link goes to it.
void removeForeignSocket(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0)
        return;
    if (S_ISSOCK(info.st_mode) && info.st_uid == ::geteuid())
        return;
    if (::unlink(native.constData()) == 0)
        qCWarning(lcDeepLinkHost) << "removed a link socket this user does not own";
}

// The one answering the socket runs as this user.
bool peerIsThisUser(const QLocalSocket& socket)
{
    struct ucred peer {};
    socklen_t size = sizeof peer;
    const qintptr fd = socket.socketDescriptor();
    return fd >= 0 && ::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
        && peer.uid == ::geteuid();
}

bool looksLikeLink(const QString& argument)
{
    // Only URIs: a bare path could be a file named on the command line (a screenshot's).
    return !argument.startsWith(QLatin1Char('-')) && argument.contains(QLatin1String("://"));
}

} // namespace

QStringList DeepLinkHost::takeLinks(QStringList& arguments)
{
    QStringList links;
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0 && looksLikeLink(arguments[i]))
            links << arguments[i];
        else
            rest << arguments[i];
    }
    arguments = rest;
    return links;
}

QString DeepLinkHost::serverName()
{
    // Inside a folder only this user may enter, nobody else can reach the socket, which then needs
    // no rights of its own (setting them makes Qt create and remove a temporary folder at every
    // start, which may wait for the disk). First the app home's own folder.
    const QString folder = QDir(AppPaths::root()).absoluteFilePath(QStringLiteral("run"));
    const QString path = folder + QStringLiteral("/links");
    if (QFile::encodeName(path).size() < kMaxSocketPathBytes && isOwnerOnlyFolder(folder)) {
        removeForeignSocket(path);
        return path;
    }
    // A home too deep for a socket address, or one whose folder is not private: a name per home in
    // the session's runtime folder. The shared temporary folder is never used: another user could
    // take a name there first.
    const QString runtime = privateRuntimeFolder();
    if (runtime.isEmpty())
        return {};
    const QByteArray home = QDir(AppPaths::root()).absolutePath().toUtf8();
    const QString inRuntime = runtime + QStringLiteral("/ravu-links-") +
        QString::fromLatin1(QCryptographicHash::hash(home, QCryptographicHash::Sha1).toHex().left(16));
    return QFile::encodeName(inRuntime).size() < kMaxSocketPathBytes ? inRuntime : QString();
}

DeepLinkHost::DeepLinkHost(QStringList links, QObject* parent) : QObject(parent), _links(std::move(links))
{
    const QString name = serverName(); // makes and checks the socket's folder: once
    if (name.isEmpty())
        qCWarning(lcDeepLinkHost) << "no private folder for the link socket: links are not handed between Runners";
    else if (!_links.isEmpty() && sendToRunningInstance(name, _links)) {
        _handedOver = true;
        return;
    }
    MethodChannelRegistry::instance().setHostHandler(
        kChannel,
        [this](const MethodCall& call) -> QVariant {
            if (call.method != QLatin1String("getInitialLink"))
                throw MissingPluginException(kChannel, call.method);
            if (_initialTaken || _links.isEmpty())
                return QVariant();
            _initialTaken = true;
            const QString first = _links.first();
            // Later command-line links follow once the app is listening.
            const QStringList later = _links.mid(1);
            QMetaObject::invokeMethod(
                this, [this, later]() { for (const QString& link : later) deliver(link); }, Qt::QueuedConnection);
            return first;
        },
        this);
    if (!name.isEmpty())
        listen(name);
}

DeepLinkHost::~DeepLinkHost()
{
    if (!_handedOver)
        MethodChannelRegistry::instance().removeHostHandler(kChannel);
}

bool DeepLinkHost::sendToRunningInstance(const QString& name, const QStringList& links)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    if (!peerIsThisUser(socket)) {
        qCWarning(lcDeepLinkHost) << "the link socket is answered by another user: no link is handed over";
        socket.abort();
        return false;
    }
    for (const QString& link : links)
        socket.write(link.toUtf8().replace('\n', ' ') + '\n');
    socket.flush();
    const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return sent;
}

void DeepLinkHost::listen(const QString& name)
{
    _server = new QLocalServer(this);
    if (!_server->listen(name)) {
        // A stale socket file of a Runner that crashed: nobody answered above, so take it over.
        QLocalServer::removeServer(name);
        if (!_server->listen(name)) {
            qCWarning(lcDeepLinkHost) << "links from later starts are not received:" << _server->errorString();
            return;
        }
    }
    connect(_server, &QLocalServer::newConnection, this, [this]() {
        while (QLocalSocket* socket = _server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket]() { readClient(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            readClient(socket);
        }
    });
}

void DeepLinkHost::readClient(QLocalSocket* socket)
{
    // A line longer than a link may be is dropped whole, never cut into several links.
    static const char* const kDropping = "ravuDroppingLine";
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(kMaxLinkBytes + 2);
        const bool dropping = socket->property(kDropping).toBool();
        if (!line.endsWith('\n')) {
            socket->setProperty(kDropping, true);
            continue;
        }
        socket->setProperty(kDropping, false);
        if (dropping) {
            qCWarning(lcDeepLinkHost) << "dropped a line longer than" << kMaxLinkBytes << "bytes";
            continue;
        }
        const QString link = QString::fromUtf8(line).trimmed();
        if (!link.isEmpty())
            deliver(link);
    }
    if (socket->bytesAvailable() > kMaxLinkBytes) {
        socket->read(socket->bytesAvailable()); // not a link: the rest of the line goes too
        socket->setProperty(kDropping, true);
    }
}

void DeepLinkHost::deliver(const QString& link)
{
    AppErrorZone::run([](QString link) -> QCoro::Task<> {
        try {
            co_await MethodChannelRegistry::instance().invokeApp(kChannel, QStringLiteral("handleDeepLink"), link);
        } catch (const std::exception& e) {
            qCWarning(lcDeepLinkHost) << "the app took no link:" << e.what();
        }
    }(link));
}

#pragma once
// The trade module's own socket connection (a different class from the core one of the same
// name, hence the namespace), on the connection life both share (WsConnectionCore). It connects
// at once and keeps retrying every 2 s, gives up an attempt after 8 s, pings every 10 s while up
// (a link silent for 20 s is taken as lost), decodes every text frame into a JSON object for its
// manager and tells the manager of every status change so it can replay its subscriptions.
// Frames sent while down are dropped (an attempt is started instead).
#include "common/network/websocket/ws_connection_core.h"

#include <QJsonObject>
#include <QObject>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace web_socket {

enum class WSConnectStatus { init, connecting, connected, connectFailed };
QString statusName(WSConnectStatus status);

class AppWebSocket;

/// What a connection calls on its owner.
class SocketOwner
{
public:
    virtual ~SocketOwner() = default;
    virtual bool distributePacket(const QJsonObject& frame) = 0;
    /// A chance to take a frame straight from its bytes; true when it was handled.
    virtual bool distributeBytes(const QByteArray&) { return false; }
    virtual void networkDidChanged(AppWebSocket* socket) = 0;
};

class AppWebSocket : public QObject, private WsConnectionCore::Events
{
    Q_OBJECT

public:
    static constexpr qint64 reconnectIntervalMs = WsConnectionCore::reconnectIntervalMs;
    static constexpr qint64 pingIntervalMs = WsConnectionCore::pingIntervalMs;
    static constexpr qint64 connectTimeoutMs = WsConnectionCore::connectTimeoutMs;

    /// privatePayloads: frames carry the user's data, which only debug builds write to the log.
    AppWebSocket(std::function<QString()> wsHost, SocketOwner* listener, bool privatePayloads = false);
    ~AppWebSocket() override;

    void request(const QString& text);
    /// Sends the heartbeat text "ping" when a socket is open (the 10 s timer sends it while up).
    void sendPing();
    /// Drops the socket and connects again, to the URL the host function gives now. A failed
    /// attempt on the new line is retried every 2 s like any other.
    void rebindServer();
    /// True when connected, false when the attempt failed, nothing when one was under way.
    QCoro::Task<std::optional<bool>> _bindServer();

    WSConnectStatus status() const;
    QString url() const { return _core.url(); }
    /// Whether the 2 s retry runs (it does from construction until connected, and while down).
    bool isRetrying() const { return _core.isRetrying(); }

    /// The JSON object of a frame's bytes; nothing for "pong", other JSON values and non-JSON.
    static std::optional<QJsonObject> decode(const QByteArray& bytes, QString* error = nullptr);
    /// A frame as it may be logged: listen keys masked, also inside "@" parameters.
    static QString loggable(const QString& text);

private:
    // What the shared connection reports.
    void attemptAsked() override;
    void attemptSucceeded(const QString& url, qint64 startMs) override;
    void attemptFailed(const QString& url, qint64 startMs, const WsConnectionCore::Failure& failure) override;
    void linkLost(const WsConnectionCore::Loss& loss) override;
    void textReceived(const QString& text) override;
    void binaryReceived() override;
    void retryTick() override;
    void reconnecting() override;

    // The socket's three stream handlers: a text frame, an error, a close.
    void onData(const QString& frame);
    void onError(const QString& error);
    void onDone(int closeCode);

    SocketOwner* _listener;
    bool _privatePayloads;
    WsConnectionCore _core;
};

} // namespace web_socket

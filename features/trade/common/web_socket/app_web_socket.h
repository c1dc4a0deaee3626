#pragma once
// The trade module's own socket connection (a different class from the core one of the same
// name, hence the namespace). It connects at once and keeps retrying every 2 s, gives up an
// attempt after 8 s, pings every 10 s while up, decodes every text frame into a JSON object for
// its manager and tells the manager of every status change so it can replay its subscriptions.
// Frames sent while down are dropped (an attempt is started instead).
#include "platform/core/clock.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QCoro/QCoroTask>
#include <functional>
#include <memory>
#include <optional>

class QWebSocket;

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

class AppWebSocket : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 reconnectIntervalMs = 2000;
    static constexpr qint64 pingIntervalMs = 10000;
    static constexpr qint64 connectTimeoutMs = 8000;

    /// privatePayloads: frames carry the user's data, which only debug builds write to the log.
    AppWebSocket(std::function<QString()> wsHost, SocketOwner* listener, bool privatePayloads = false);
    ~AppWebSocket() override;

    void request(const QString& text);
    void sendPing();
    void rebindServer();
    /// True when connected, false when the attempt failed, nothing when one was under way.
    QCoro::Task<std::optional<bool>> _bindServer();

    WSConnectStatus status() const { return _status; }
    QString url() const { return _wsHost ? _wsHost() : QString(); }

    /// The JSON object of a frame's bytes; nothing for "pong", other JSON values and non-JSON.
    static std::optional<QJsonObject> decode(const QByteArray& bytes, QString* error = nullptr);
    /// A frame as it may be logged: listen keys masked, also inside "@" parameters.
    static QString loggable(const QString& text);

private:
    class PendingOpen;
    void onData(qint64 attempt, const QString& text);
    void onDone(qint64 attempt);
    void onError(qint64 attempt);
    void _afterLoss();
    void _setStatus(WSConnectStatus status);
    void _startRepeatConnectTimer();

    std::function<QString()> _wsHost;
    SocketOwner* _listener;
    bool _privatePayloads;
    QPointer<QWebSocket> _socket;
    qint64 _attempt = 0;
    WSConnectStatus _status = WSConnectStatus::init;
    Timer _reconnectTimer;
    Timer _pingTimer;
    std::shared_ptr<PendingOpen> _pending;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace web_socket

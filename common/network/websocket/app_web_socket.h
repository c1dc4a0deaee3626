#pragma once
// One self-maintaining socket connection to one endpoint of the back end's socket services.
//
// It connects as soon as it is created, sends "ping" every 10 s while connected, takes the link as
// dropped when nothing (not even a "pong") has arrived for two ping intervals, retries every 2 s
// while down, follows the network line (a line change reconnects to the new URL) and honours the
// server's "too many requests" stop (code 499): nothing is sent or attempted for 300 s, then one
// attempt is made. The URL is asked from the provider at every attempt, so a line switch takes
// effect at the next one.
//
// Every connection is owned by one AppWebSocketChannel, which feeds it outgoing text frames and
// receives each incoming JSON object and every change of status. All timers come from the app
// clock; everything runs on the UI thread.
#include "platform/core/clock.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class AppWebSocketChannel;
class QWebSocket;

/// Status of a connection, in this order. (Written "_WSConnectStatus.<name>" in console lines.)
enum class WSConnectStatus { init, connecting, connected, disconnect };

/// "init", "connecting", "connected", "disconnect".
QString wsConnectStatusName(WSConnectStatus status);

class AppWebSocket : public QObject
{
    Q_OBJECT

public:
    using UrlProvider = std::function<QString()>;

    static constexpr int reconnectIntervalSeconds = 2;
    static constexpr int pingIntervalSeconds = 10;
    static constexpr int default499DelaySeconds = 300;
    static constexpr qint64 connectTimeoutMs = 8000;

    /// Starts connecting on the next event-loop turn (so the owner is fully built before it hears
    /// of the first status change), starts the repeat-connect timer and follows line changes.
    AppWebSocket(UrlProvider urlProvider, AppWebSocketChannel* channel);
    ~AppWebSocket() override;

    /// Sends one text frame when connected. Otherwise it starts an attempt and drops the text: the
    /// channel re-sends its subscriptions once the connection is up. During the 499 stop it only logs.
    void request(const QString& text);
    /// Closes the current socket and connects again. Yields the attempt's result: true when
    /// connected, false on failure or refusal, nothing when overtaken by a newer attempt.
    QCoro::Task<std::optional<bool>> reconnect();
    /// Starts the 499 stop: everything halts, one attempt is made when it ends.
    void stopDueTo499();

    WSConnectStatus status() const { return _status; }
    bool isStoppedDueTo499() const { return _stoppedDueTo499; }
    int delay499Seconds() const { return _delay499; }
    /// The current endpoint, as the provider gives it now.
    QString url() const;

    /// The JSON object of an incoming text frame. Nothing for "pong", for other JSON values and
    /// for text that is not JSON (then error, when given, says why; it stays empty otherwise).
    static std::optional<QJsonObject> decodeFrame(const QString& text, QString* error = nullptr);

private:
    struct OpenOutcome;
    class PendingOpen;

    QCoro::Task<std::optional<bool>> _connect(bool afterBackOff = false);
    void _onData(qint64 attempt, const QString& text);
    void _onBinary(qint64 attempt);
    void _onClose(qint64 attempt);
    void _onError(qint64 attempt);
    void _safeSend(const QString& text);
    void _handleSendFailure();
    void _startPingTimer();
    void _sendPing();
    void _onSilentLink();
    void _stopPingTimer();
    void _startRepeatConnectTimer();
    void _updateStatus(WSConnectStatus status);
    void _tearDownSocket();
    void _reportWsLog(const QString& status, qint64 startMs, const QString& url,
                      const std::optional<QString>& errorCode, const std::optional<QString>& errorReason);
    void _attachSocket(QWebSocket* socket, qint64 attempt);
    void _dropSocket();
    void _log(const QString& ending) const;
    void _logError(const QString& ending) const;

    UrlProvider _urlProvider;
    AppWebSocketChannel* _channel;
    QPointer<QWebSocket> _socket;
    qint64 _connectionAttempt = 0;
    WSConnectStatus _status = WSConnectStatus::init;
    Timer _repeatConnectTimer;
    Timer _pingTimer;
    /// When the current socket last received a frame (app clock, elapsed ms).
    qint64 _lastFrameMs = 0;
    bool _stoppedDueTo499 = false;
    Timer _resume499Timer;
    int _delay499 = default499DelaySeconds;
    Subscription _lineChanges;
    /// The open in flight, resolved early when this object goes.
    std::shared_ptr<PendingOpen> _pendingOpen;
    /// Expires with this object; suspended attempts check it before touching anything.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

#pragma once
// One self-maintaining socket connection to one endpoint of the back end's socket services, on the
// connection life it shares with the trade module's socket (WsConnectionCore).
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
#include "common/network/websocket/ws_connection_core.h"
#include "platform/core/clock.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class AppWebSocketChannel;

/// Status of a connection, in this order. (Written "_WSConnectStatus.<name>" in console lines.)
enum class WSConnectStatus { init, connecting, connected, disconnect };

/// "init", "connecting", "connected", "disconnect".
QString wsConnectStatusName(WSConnectStatus status);

class AppWebSocket : public QObject, private WsConnectionCore::Events
{
    Q_OBJECT

public:
    using UrlProvider = std::function<QString()>;

    static constexpr int reconnectIntervalSeconds = int(WsConnectionCore::reconnectIntervalMs / 1000);
    static constexpr int pingIntervalSeconds = int(WsConnectionCore::pingIntervalMs / 1000);
    static constexpr int default499DelaySeconds = 300;
    static constexpr qint64 connectTimeoutMs = WsConnectionCore::connectTimeoutMs;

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

    WSConnectStatus status() const;
    bool isStoppedDueTo499() const { return _core.isPaused(); }
    /// The current endpoint, as the provider gives it now.
    QString url() const { return _core.url(); }

    /// The JSON object of an incoming text frame. Nothing for "pong", for other JSON values and
    /// for text that is not JSON (then error, when given, says why; it stays empty otherwise).
    static std::optional<QJsonObject> decodeFrame(const QString& text, QString* error = nullptr);

private:
    // What the shared connection reports.
    void phaseChanged(WsConnectionCore::Phase phase) override;
    void attemptStarted() override;
    void attemptSucceeded(const QString& url, qint64 startMs) override;
    void attemptFailed(const QString& url, qint64 startMs, const WsConnectionCore::Failure& failure) override;
    void linkLost(const WsConnectionCore::Loss& loss) override;
    void textReceived(const QString& text) override;
    void binaryReceived() override;
    void sendFailed(bool stateError, const QString& error) override;
    void retryTick() override;
    void refusedWhilePaused(WsConnectionCore::Refusal refusal) override;
    void reconnecting() override;

    void _reportWsLog(const QString& status, qint64 startMs, const QString& url,
                      const std::optional<QString>& errorCode, const std::optional<QString>& errorReason);
    void _log(const QString& ending) const;
    void _logError(const QString& ending) const;

    AppWebSocketChannel* _channel;
    Timer _resume499Timer;
    int _delay499 = default499DelaySeconds;
    WsConnectionCore _core;
};

#pragma once
// The life of one socket connection, shared by the core socket and the trade module's socket:
// opening (after the TLS back end is ready when the address needs it, 8 s at most), retrying every
// 2 s while down, a "ping" every 10 s while up, dropping a link that has been silent for two ping
// intervals, reconnecting on demand (a line change) and a pause during which nothing is attempted.
//
// A failed attempt always leaves the retry running (unless the caller asked for a single try or the
// connection is paused): a connection must never stay down because nothing is left to try again.
//
// The owner gives the URL and hears of every step through Events; it keeps its own names, log lines
// and notifications. All timers come from the app clock; everything runs on the UI thread.
#include "platform/core/clock.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWebSocket;

class WsConnectionCore : public QObject
{
public:
    enum class Phase { init, connecting, connected, down };

    static constexpr qint64 reconnectIntervalMs = 2000;
    static constexpr qint64 pingIntervalMs = 10000;
    static constexpr qint64 connectTimeoutMs = 8000;

    /// How an attempt failed: closed by the peer while opening (with its code and reason), or an
    /// error (its text in reason).
    struct Failure
    {
        bool closed = false;
        int code = 0;
        QString reason;
    };
    /// How an open link was lost.
    enum class LossKind { closed, error, silent };
    struct Loss
    {
        LossKind kind = LossKind::closed;
        int code = 0;
        QString reason;
    };
    enum class Refusal { attempt, retryTimer };

    /// What the connection tells its owner. Each is called after the state has changed.
    class Events
    {
    public:
        virtual ~Events() = default;
        virtual void phaseChanged(Phase) {}
        /// Every call to tryConnect(), once the TLS wait is over, before anything is decided.
        virtual void attemptAsked() {}
        /// An attempt really starts (the phase is connecting).
        virtual void attemptStarted() {}
        virtual void attemptSucceeded(const QString& url, qint64 startMs) = 0;
        virtual void attemptFailed(const QString& url, qint64 startMs, const Failure& failure) = 0;
        virtual void linkLost(const Loss& loss) = 0;
        virtual void textReceived(const QString& text) = 0;
        virtual void binaryReceived() {}
        /// A text could not be sent on the open link: stateError when the socket was not open.
        virtual void sendFailed(bool stateError, const QString& error) { Q_UNUSED(stateError) Q_UNUSED(error) }
        virtual void retryTick() {}
        virtual void refusedWhilePaused(Refusal) {}
        virtual void reconnecting() {}
    };

    /// Starts the first attempt on the next event-loop turn (so the owner is fully built before it
    /// hears of it) and the retry timer.
    WsConnectionCore(std::function<QString()> urlProvider, Events* events);
    ~WsConnectionCore() override;

    /// One attempt: true when connected, false on failure or while paused, nothing when an attempt
    /// was already under way or this one was overtaken. retryOnFailure false: a failure does not
    /// start the retry timer.
    QCoro::Task<std::optional<bool>> tryConnect(bool retryOnFailure = true);
    /// Drops the current socket (and any attempt under way) and connects again.
    QCoro::Task<std::optional<bool>> reconnect();
    /// Reconnects at every change of the network line.
    void followLineChanges();
    /// Sends one text frame on the open link; false when there is none (the text is dropped). A
    /// socket found closed takes the link as lost.
    bool send(const QString& text);

    /// Stops everything: no attempt, no retry, no heartbeat, the socket closed, until resume().
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    Phase phase() const { return _phase; }
    QString url() const { return _urlProvider ? _urlProvider() : QString(); }
    bool isRetrying() const { return _retryTimer.isActive(); }

private:
    class PendingOpen;

    void _attach(QWebSocket* socket, qint64 attempt);
    void _onText(qint64 attempt, const QString& text);
    void _onBinary(qint64 attempt);
    void _onLost(qint64 attempt, LossKind kind);
    void _loseLink(const Loss& loss);
    void _sendPing();
    void _startRetryTimer();
    void _setPhase(Phase phase);
    void _abandonPendingOpen();
    void _dropSocket(bool graceful);

    std::function<QString()> _urlProvider;
    Events* _events;
    QPointer<QWebSocket> _socket;
    qint64 _attempt = 0;
    Phase _phase = Phase::init;
    bool _paused = false;
    Timer _retryTimer;
    Timer _pingTimer;
    /// When the open link last received a frame (app clock, elapsed ms).
    qint64 _lastFrameMs = 0;
    Subscription _lineChanges;
    std::shared_ptr<PendingOpen> _pendingOpen;
    /// Expires with this object; suspended attempts check it before touching anything.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

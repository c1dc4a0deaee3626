/*
 * Keeps one WebSocket open by running it through opening, heartbeat, loss and retry. tryConnect()
 * opens a socket and waits on a PendingOpen until a signal, the time-out or an abandonment
 * resolves it; on success _attach() routes the socket's signals to the handlers. Each handler
 * carries its attempt number, so raising _attempt silences whatever an older socket still reports.
 * Losses noticed by a signal, by send() or by the ping meet in _loseLink(), which starts the retry
 * timer, whose ticks call tryConnect() again.
 */
#include "common/network/websocket/ws_connection_core.h"

#include "common/base/error_zone.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/network/tls_warm_up.h"
#include "platform/core/property_update.h"

#include <QMetaObject>
#include <QUrl>
#include <QWebSocket>
#include <coroutine>
#include <utility>

namespace {
// Qt 6.4 names the signal error(), beside the getter of the same name.
constexpr auto kErrorSignal = qOverload<QAbstractSocket::SocketError>(&QWebSocket::error);
} // namespace

// A one-shot result the opening coroutine waits for. Resolved by the socket's signals, the
// time-out, a newer attempt or the connection's end; the first resolution wins.
class WsConnectionCore::PendingOpen
{
public:
    // abandoned never reaches the owner: whoever resolves with it has first raised _attempt or
    // ended _alive, so tryConnect() leaves before it looks at the kind.
    enum class Kind { connected, closed, failed, abandoned };
    struct Outcome
    {
        Kind kind;
        int code = 0;
        QString reason{};
    };

    void resolve(Outcome outcome)
    {
        if (_outcome)
            return;
        // Stored before the resume, because the coroutine continues inside this call and reads the
        // outcome at once.
        _outcome = std::move(outcome);
        if (auto waiter = std::exchange(_waiter, nullptr))
            waiter.resume();
    }

    auto operator co_await()
    {
        struct Awaiter
        {
            PendingOpen* self;
            // An outcome that arrives during open(), before the co_await, is taken without
            // suspending; no later resolve() would wake the waiter.
            bool await_ready() const noexcept { return self->_outcome.has_value(); }
            void await_suspend(std::coroutine_handle<> h) noexcept { self->_waiter = h; }
            Outcome await_resume() { return *self->_outcome; }
        };
        return Awaiter{this};
    }

private:
    std::optional<Outcome> _outcome;
    std::coroutine_handle<> _waiter;
};

WsConnectionCore::WsConnectionCore(std::function<QString()> urlProvider, Events* events)
    : _urlProvider(std::move(urlProvider)), _events(events)
{
    QMetaObject::invokeMethod(this, [this]() { AppErrorZone::run(tryConnect()); }, Qt::QueuedConnection);
    // Runs beside the first attempt: ticks come every 2 s while opening may take 8 s, and
    // tryConnect() returns nothing for a tick that meets an attempt under way.
    _startRetryTimer();
}

WsConnectionCore::~WsConnectionCore()
{
    // Must come first: _abandonPendingOpen() below resumes a waiting tryConnect() on the spot, and
    // the expired _alive is what keeps it from touching this object.
    _alive.reset();
    _lineChanges.cancel();
    _retryTimer.cancel();
    _pingTimer.cancel();
    _abandonPendingOpen();
    if (QWebSocket* socket = _socket.data()) {
        // Handlers go before abort(), whose signals would otherwise call into an object being
        // destroyed.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void WsConnectionCore::followLineChanges()
{
    _lineChanges = SpeedTestDomainManager::instance().networkLineStream().listen([this](const NetworkLine&) {
        AppErrorZone::run(reconnect());
    });
}

QCoro::Task<std::optional<bool>> WsConnectionCore::tryConnect(bool retryOnFailure)
{
    // Opening would load the TLS back end on this thread: wait for its own thread, then decide.
    if (TlsWarmUp::mustWait(QUrl(url()))) {
        const std::weak_ptr<int> alive = _alive;
        co_await TlsWarmUp::ready();
        if (alive.expired())
            co_return std::nullopt;
    }
    _events->attemptAsked();
    if (_paused) {
        _events->refusedWhilePaused(Refusal::attempt);
        co_return false;
    }
    if (_phase == Phase::connected)
        co_return true;
    if (_phase == Phase::connecting)
        co_return std::nullopt;

    // Set before the wait below, so that a retry tick or a second caller turns back at the check
    // above instead of opening another socket.
    _setPhase(Phase::connecting);
    _events->attemptStarted();
    const qint64 startMs = Clock::instance().nowMs();
    const QString target = url();
    const qint64 attempt = ++_attempt;

    // Shared with the signal handlers and the timer, so a late signal still finds a valid object
    // after _pendingOpen has moved on.
    auto pending = std::make_shared<PendingOpen>();
    _pendingOpen = pending;
    auto* socket = new QWebSocket();
    using Kind = PendingOpen::Kind;
    QObject::connect(socket, &QWebSocket::connected, socket, [pending]() { pending->resolve({Kind::connected}); });
    QObject::connect(socket, &QWebSocket::disconnected, socket, [pending, socket]() {
        pending->resolve({Kind::closed, int(socket->closeCode()), socket->closeReason()});
    });
    QObject::connect(socket, kErrorSignal, socket, [pending, socket](QAbstractSocket::SocketError) {
        pending->resolve({Kind::failed, 0, socket->errorString()});
    });
    Timer timeout = Timer::singleShot(
        connectTimeoutMs, [pending]() { pending->resolve({Kind::failed, 0, QStringLiteral("Connection timed out")}); },
        socket);
    socket->open(QUrl(target));

    const std::weak_ptr<int> alive = _alive;
    const PendingOpen::Outcome outcome = co_await *pending;
    timeout.cancel();
    // Removes the opening handlers, so the aborts below resolve nothing and _attach() starts with
    // a bare socket.
    socket->disconnect();
    // If attempt 3 is waiting when reconnect() raises _attempt to 4, it wakes here, finds 3 != 4
    // and disposes of its own socket only. Phase and _pendingOpen are left alone, as they may
    // belong to a newer attempt.
    if (alive.expired() || attempt != _attempt) {
        // Overtaken by a newer attempt, a reconnect, a pause or the end of this connection.
        socket->abort();
        socket->deleteLater();
        co_return std::nullopt;
    }
    _pendingOpen.reset();

    if (outcome.kind == Kind::connected) {
        _attach(socket, attempt);
        _retryTimer.cancel();
        // Silence is counted from the opening; a time left from the previous link could make the
        // first ping check drop this one.
        _lastFrameMs = Clock::instance().elapsedMs();
        _pingTimer = Timer::periodic(pingIntervalMs, [this]() { _sendPing(); }, this);
        _setPhase(Phase::connected);
        _events->attemptSucceeded(target, startMs);
        co_return true;
    }

    socket->abort();
    socket->deleteLater();
    _setPhase(Phase::down);
    Failure failure;
    failure.closed = outcome.kind == Kind::closed;
    failure.code = outcome.code;
    failure.reason = outcome.reason;
    // The owner may reconnect, pause or end this object during the call, so _alive and the attempt
    // number are checked again before a retry is started.
    _events->attemptFailed(target, startMs, failure);
    // Whatever started this attempt (the first one, a reconnect after a line change, a request),
    // the connection must not stay down after it.
    if (retryOnFailure && alive.lock() && attempt == _attempt)
        _startRetryTimer();
    co_return false;
}

QCoro::Task<std::optional<bool>> WsConnectionCore::reconnect()
{
    _events->reconnecting();
    ++_attempt; // what the old socket or an attempt under way reports is ignored from now on
    _abandonPendingOpen();
    _pingTimer.cancel();
    // tryConnect() turns back while connected or connecting, so the phase has to be down before it
    // is called.
    _setPhase(Phase::down);
    _dropSocket(true);
    const std::weak_ptr<int> alive = _alive;
    const std::optional<bool> result = co_await tryConnect();
    if (alive.expired())
        co_return std::nullopt;
    co_return result;
}

bool WsConnectionCore::send(const QString& text)
{
    if (!_socket || _phase != Phase::connected)
        return false;
    if (_socket->state() != QAbstractSocket::ConnectedState) {
        _events->sendFailed(true, QStringLiteral("socket is not open"));
        _loseLink({LossKind::error, 0, QStringLiteral("socket is not open")});
        return false;
    }
    const qint64 sent = _socket->sendTextMessage(text);
    // Zero bytes sent is a failure only for a text that had something to send.
    if (sent <= 0 && !text.isEmpty()) {
        const QString error = _socket->errorString();
        _events->sendFailed(false, error);
        _loseLink({LossKind::error, 0, error});
        return false;
    }
    return true;
}

void WsConnectionCore::pause()
{
    // Set first, so that an owner reacting to the phase change below cannot start an attempt or
    // the retry timer.
    _paused = true;
    _retryTimer.cancel();
    _pingTimer.cancel();
    // Raised before the waiting attempt is abandoned, so that it wakes as overtaken and reports no
    // failure.
    ++_attempt;
    _abandonPendingOpen();
    _setPhase(Phase::down);
    _dropSocket(true);
}

void WsConnectionCore::resume()
{
    // Lifts the refusal and starts nothing: pause() cancelled the retry timer, so connecting again
    // takes a call to tryConnect() or reconnect().
    _paused = false;
}

void WsConnectionCore::_attach(QWebSocket* socket, qint64 attempt)
{
    _socket = socket;
    QObject::connect(socket, &QWebSocket::textMessageReceived, this,
                     [this, attempt](const QString& text) { _onText(attempt, text); });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, this,
                     [this, attempt](const QByteArray&) { _onBinary(attempt); });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this, attempt]() { _onLost(attempt, LossKind::closed); });
    QObject::connect(socket, kErrorSignal, this,
                     [this, attempt](QAbstractSocket::SocketError) { _onLost(attempt, LossKind::error); });
}

void WsConnectionCore::_onText(qint64 attempt, const QString& text)
{
    if (attempt != _attempt)
        return;
    // Any frame proves the link alive, not just the answer to a ping.
    _lastFrameMs = Clock::instance().elapsedMs();
    _events->textReceived(text);
}

void WsConnectionCore::_onBinary(qint64 attempt)
{
    if (attempt != _attempt)
        return;
    _lastFrameMs = Clock::instance().elapsedMs();
    _events->binaryReceived();
}

void WsConnectionCore::_onLost(qint64 attempt, LossKind kind)
{
    if (attempt != _attempt)
        return;
    Loss loss;
    loss.kind = kind;
    // Code and reason are read here because _loseLink() lets the socket go.
    if (QWebSocket* socket = _socket.data()) {
        loss.code = int(socket->closeCode());
        loss.reason = kind == LossKind::closed ? socket->closeReason() : socket->errorString();
    }
    _loseLink(loss);
}

void WsConnectionCore::_loseLink(const Loss& loss)
{
    if (_phase == Phase::down)
        return;
    ++_attempt; // one report per socket: after an error its close says nothing new
    _dropSocket(false);
    _pingTimer.cancel();
    _setPhase(Phase::down);
    // Started before the owner hears of the loss, so isRetrying() already holds in linkLost()
    // unless paused.
    _startRetryTimer();
    _events->linkLost(loss);
}

void WsConnectionCore::_sendPing()
{
    // A link that lost its peer without a close stays "connected" for ever: prices would freeze.
    if (Clock::instance().elapsedMs() - _lastFrameMs >= 2 * pingIntervalMs) {
        // With the last frame 5 s after opening, the checks at 10 s and 20 s see 5 s and 15 s of
        // silence, and the one at 30 s sees 25 s and drops the link.
        _loseLink({LossKind::silent, 0, QString()});
        return;
    }
    send(QStringLiteral("ping"));
}

void WsConnectionCore::_startRetryTimer()
{
    if (_paused) {
        _events->refusedWhilePaused(Refusal::retryTimer);
        return;
    }
    // A running timer keeps its rhythm; restarting it at each failure would push the next tick
    // back.
    if (_retryTimer.isActive())
        return;
    _retryTimer = Timer::periodic(
        reconnectIntervalMs,
        [this]() {
            if (_paused) {
                _events->refusedWhilePaused(Refusal::retryTimer);
                return;
            }
            _events->retryTick();
            AppErrorZone::run(tryConnect());
        },
        this);
}

void WsConnectionCore::_setPhase(Phase phase)
{
    if (assignIfChanged(_phase, phase))
        _events->phaseChanged(phase);
}

void WsConnectionCore::_abandonPendingOpen()
{
    if (auto pending = std::exchange(_pendingOpen, nullptr))
        pending->resolve({PendingOpen::Kind::abandoned});
}

void WsConnectionCore::_dropSocket(bool graceful)
{
    QWebSocket* socket = _socket.data();
    // Pointer and handlers are cleared before closing, so the close is not taken for a lost link.
    _socket.clear();
    if (!socket)
        return;
    socket->disconnect(this);
    if (graceful)
        socket->close();
    else
        socket->abort();
    // Deferred, since this can run inside one of the socket's own signals.
    socket->deleteLater();
}

#include "common/network/websocket/app_web_socket.h"
#include "common/network/tls_warm_up.h"

#include "common/log/log_service.h"
#include "common/log/logger.h"
#include "common/log/redact.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/network/websocket/app_web_socket_channel.h"
#include "common/service/user_service.h"
#include "common/utils/device_utils.h"
#include "common/utils/network_monitor.h"
#include "platform/core/ordered_json.h"

#include <QJsonDocument>
#include <QMetaObject>
#include <QUrl>
#include <QWebSocket>
#include <coroutine>
#include <exception>
#include <utility>

namespace {
// Qt 6.4 names the signal error(), beside the getter of the same name.
constexpr auto kErrorSignal = qOverload<QAbstractSocket::SocketError>(&QWebSocket::error);
} // namespace

QString wsConnectStatusName(WSConnectStatus status)
{
    switch (status) {
    case WSConnectStatus::init:
        return QStringLiteral("init");
    case WSConnectStatus::connecting:
        return QStringLiteral("connecting");
    case WSConnectStatus::connected:
        return QStringLiteral("connected");
    case WSConnectStatus::disconnect:
        return QStringLiteral("disconnect");
    }
    return QStringLiteral("init");
}

// How an opening ended: connected, closed by the peer during the handshake, or failed.
struct AppWebSocket::OpenOutcome
{
    enum class Kind { connected, closed, failed, abandoned };
    explicit OpenOutcome(Kind kind, int closeCode = 0, QString reason = {})
        : kind(kind), closeCode(closeCode), reason(std::move(reason))
    {
    }
    Kind kind;
    int closeCode;
    QString reason;
};

// A one-shot result the opening coroutine waits for. Resolved by the socket's signals, the
// time-out, or the connection's destructor; the first resolution wins.
class AppWebSocket::PendingOpen
{
public:
    void resolve(OpenOutcome outcome)
    {
        if (_outcome)
            return;
        _outcome = std::move(outcome);
        if (auto waiter = std::exchange(_waiter, nullptr))
            waiter.resume();
    }

    auto operator co_await()
    {
        struct Awaiter
        {
            PendingOpen* self;
            bool await_ready() const noexcept { return self->_outcome.has_value(); }
            void await_suspend(std::coroutine_handle<> h) noexcept { self->_waiter = h; }
            OpenOutcome await_resume() { return *self->_outcome; }
        };
        return Awaiter{this};
    }

private:
    std::optional<OpenOutcome> _outcome;
    std::coroutine_handle<> _waiter;
};

AppWebSocket::AppWebSocket(UrlProvider urlProvider, AppWebSocketChannel* channel)
    : _urlProvider(std::move(urlProvider)), _channel(channel)
{
    QMetaObject::invokeMethod(this, [this]() { _connect(); }, Qt::QueuedConnection);
    _startRepeatConnectTimer();
    _lineChanges = SpeedTestDomainManager::instance().networkLineStream().listen([this](const NetworkLine&) {
        reconnect();
    });
}

AppWebSocket::~AppWebSocket()
{
    _alive.reset();
    _lineChanges.cancel();
    _repeatConnectTimer.cancel();
    _pingTimer.cancel();
    _resume499Timer.cancel();
    if (auto pending = std::exchange(_pendingOpen, nullptr))
        pending->resolve(OpenOutcome(OpenOutcome::Kind::abandoned));
    if (QWebSocket* socket = _socket.data()) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

QString AppWebSocket::url() const
{
    return _urlProvider ? _urlProvider() : QString();
}

void AppWebSocket::_log(const QString& ending) const
{
    logger.d(QStringLiteral("wss(") + url() + ending);
}

void AppWebSocket::_logError(const QString& ending) const
{
    logger.e(QStringLiteral("wss(") + url() + ending);
}

void AppWebSocket::request(const QString& text)
{
    if (_stoppedDueTo499) {
        _log(QStringLiteral("): request stopped due to 499 error"));
        return;
    }
    // Private channels carry the user's token as listen key: never in a log line.
    _log(QStringLiteral("): request ") + redactSecrets(text));
    if (_status == WSConnectStatus::connected)
        _safeSend(text);
    else
        _connect();
}

QCoro::Task<std::optional<bool>> AppWebSocket::reconnect()
{
    _log(QStringLiteral("): reconnect"));
    ++_connectionAttempt;
    _updateStatus(WSConnectStatus::disconnect);
    _stopPingTimer();
    _tearDownSocket();
    std::weak_ptr<int> alive = _alive;
    const std::optional<bool> result = co_await _connect();
    if (alive.expired())
        co_return std::nullopt;
    co_return result;
}

QCoro::Task<std::optional<bool>> AppWebSocket::_connect(bool afterBackOff)
{
    // Opening would load the TLS back end on this thread: wait for its own thread, then decide.
    if (TlsWarmUp::mustWait(QUrl(url()))) {
        const std::weak_ptr<int> alive = _alive;
        co_await TlsWarmUp::ready();
        if (alive.expired())
            co_return std::nullopt;
    }
    if (_stoppedDueTo499) {
        _log(QStringLiteral("): reconnect stopped due to 499 error"));
        co_return false;
    }
    if (_status == WSConnectStatus::connected)
        co_return true;
    if (_status == WSConnectStatus::connecting)
        co_return std::nullopt;

    _updateStatus(WSConnectStatus::connecting);
    _log(QStringLiteral("): start connect _WSConnectStatus.") + wsConnectStatusName(_status));
    const qint64 startMs = Clock::instance().nowMs();
    const QString url = this->url();
    const qint64 attempt = ++_connectionAttempt;

    auto pending = std::make_shared<PendingOpen>();
    _pendingOpen = pending;
    auto* socket = new QWebSocket();
    using Kind = OpenOutcome::Kind;
    connect(socket, &QWebSocket::connected, socket, [pending]() { pending->resolve(OpenOutcome(Kind::connected)); });
    connect(socket, &QWebSocket::disconnected, socket, [pending, socket]() {
        pending->resolve(OpenOutcome(Kind::closed, int(socket->closeCode()), socket->closeReason()));
    });
    connect(socket, kErrorSignal, socket, [pending, socket](QAbstractSocket::SocketError) {
        pending->resolve(OpenOutcome(Kind::failed, 0, socket->errorString()));
    });
    Timer timeout = Timer::singleShot(
        connectTimeoutMs,
        [pending]() { pending->resolve(OpenOutcome(Kind::failed, 0, QStringLiteral("Connection timed out"))); },
        socket);
    socket->open(QUrl(url));

    std::weak_ptr<int> alive = _alive;
    const OpenOutcome outcome = co_await *pending;
    timeout.cancel();
    socket->disconnect();
    if (alive.expired() || attempt != _connectionAttempt) {
        // Overtaken by a newer attempt, a reconnect, a 499 stop or the end of this connection.
        socket->abort();
        socket->deleteLater();
        co_return std::nullopt;
    }
    _pendingOpen.reset();

    if (outcome.kind == OpenOutcome::Kind::connected) {
        _attachSocket(socket, attempt);
        _log(QStringLiteral("): connect success"));
        _repeatConnectTimer.cancel();
        _startPingTimer();
        _updateStatus(WSConnectStatus::connected);
        _reportWsLog(QStringLiteral("success"), startMs, url, std::nullopt, std::nullopt);
        co_return true;
    }

    socket->abort();
    socket->deleteLater();
    if (outcome.kind == OpenOutcome::Kind::closed) {
        _logError(QStringLiteral("): connect fail ") + QString::number(outcome.closeCode) + QLatin1Char(' ') +
                  outcome.reason);
        _updateStatus(WSConnectStatus::disconnect);
        _reportWsLog(QStringLiteral("fail"), startMs, url, QString::number(outcome.closeCode), outcome.reason);
    } else {
        _logError(QStringLiteral("): connect fail ") + outcome.reason);
        _updateStatus(WSConnectStatus::disconnect);
        _reportWsLog(QStringLiteral("fail"), startMs, url, std::nullopt, outcome.reason);
    }
    // A connection must not stay down after a failed attempt (a reconnect after a line change, or an
    // attempt started by a request): keep retrying. The single attempt that ends the 499 stop is
    // the exception; it waits for the next request or line change.
    if (!afterBackOff && !_stoppedDueTo499 && !_repeatConnectTimer.isActive())
        _startRepeatConnectTimer();
    co_return false;
}

void AppWebSocket::_attachSocket(QWebSocket* socket, qint64 attempt)
{
    _socket = socket;
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, attempt](const QString& text) { _onData(attempt, text); });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, attempt](const QByteArray&) { _onBinary(attempt); });
    connect(socket, &QWebSocket::disconnected, this, [this, attempt]() { _onClose(attempt); });
    connect(socket, kErrorSignal, this, [this, attempt](QAbstractSocket::SocketError) { _onError(attempt); });
}

void AppWebSocket::_onData(qint64 attempt, const QString& text)
{
    if (attempt != _connectionAttempt)
        return;
    _lastFrameMs = Clock::instance().elapsedMs();
    QString error;
    const std::optional<QJsonObject> frame = decodeFrame(text, &error);
    if (!frame) {
        if (!error.isEmpty())
            _logError(QStringLiteral("): handle data fail ") + error);
        return;
    }
    try {
        _channel->distributePacket(this, *frame);
    } catch (const std::exception& e) {
        _logError(QStringLiteral("): handle data fail ") + QString::fromUtf8(e.what()));
    } catch (...) {
        _logError(QStringLiteral("): handle data fail unknown error"));
    }
}

void AppWebSocket::_onBinary(qint64 attempt)
{
    if (attempt != _connectionAttempt)
        return;
    _lastFrameMs = Clock::instance().elapsedMs();
    _logError(QStringLiteral("): handle data fail binary frame"));
}

void AppWebSocket::_onClose(qint64 attempt)
{
    if (attempt != _connectionAttempt)
        return;
    const int code = _socket ? int(_socket->closeCode()) : 0;
    const QString reason = _socket ? _socket->closeReason() : QString();
    _log(QStringLiteral("): close ") + QString::number(code) + QLatin1Char(' ') + reason);
    _dropSocket();
    _updateStatus(WSConnectStatus::disconnect);
    _stopPingTimer();
    _startRepeatConnectTimer();
}

void AppWebSocket::_onError(qint64 attempt)
{
    if (attempt != _connectionAttempt)
        return;
    _log(QStringLiteral("): error ") + (_socket ? _socket->errorString() : QString()));
    _dropSocket();
    _updateStatus(WSConnectStatus::disconnect);
    _stopPingTimer();
    _startRepeatConnectTimer();
}

void AppWebSocket::_dropSocket()
{
    if (QWebSocket* socket = _socket.data()) {
        // One report per socket: after an error its close says nothing new.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    _socket.clear();
}

void AppWebSocket::_safeSend(const QString& text)
{
    if (!_socket || _status != WSConnectStatus::connected)
        return;
    if (_socket->state() != QAbstractSocket::ConnectedState) {
        _logError(QStringLiteral("): send state error socket is not open"));
        _handleSendFailure();
        return;
    }
    const qint64 sent = _socket->sendTextMessage(text);
    if (sent <= 0 && !text.isEmpty()) {
        _logError(QStringLiteral("): send fail ") + _socket->errorString());
        _handleSendFailure();
    }
}

void AppWebSocket::_handleSendFailure()
{
    if (_status == WSConnectStatus::disconnect)
        return;
    _updateStatus(WSConnectStatus::disconnect);
    _stopPingTimer();
    _startRepeatConnectTimer();
}

void AppWebSocket::_startPingTimer()
{
    _lastFrameMs = Clock::instance().elapsedMs();
    _pingTimer = Timer::periodic(pingIntervalSeconds * 1000, [this]() { _sendPing(); }, this);
}

void AppWebSocket::_sendPing()
{
    // A link that lost its peer without a close stays "connected" for ever: prices would freeze.
    if (Clock::instance().elapsedMs() - _lastFrameMs >= 2 * pingIntervalSeconds * 1000) {
        _onSilentLink();
        return;
    }
    _safeSend(QStringLiteral("ping"));
}

void AppWebSocket::_onSilentLink()
{
    _logError(QStringLiteral("): no frame for ") + QString::number(2 * pingIntervalSeconds) +
              QStringLiteral("s, link taken as dropped"));
    ++_connectionAttempt;
    _dropSocket();
    _updateStatus(WSConnectStatus::disconnect);
    _stopPingTimer();
    _startRepeatConnectTimer();
}

void AppWebSocket::_stopPingTimer()
{
    _pingTimer.cancel();
}

void AppWebSocket::_startRepeatConnectTimer()
{
    if (_stoppedDueTo499) {
        _log(QStringLiteral("): repeat connect timer stopped due to 499 error"));
        return;
    }
    _repeatConnectTimer = Timer::periodic(
        reconnectIntervalSeconds * 1000,
        [this]() {
            if (_stoppedDueTo499) {
                _log(QStringLiteral("): repeat connect timer stopped due to 499 error"));
                return;
            }
            _log(QStringLiteral("): repeat try connect"));
            _connect();
        },
        this);
}

void AppWebSocket::_updateStatus(WSConnectStatus status)
{
    if (status == _status)
        return;
    _status = status;
    if (_channel)
        _channel->connectStatusChanged(status == WSConnectStatus::connected);
}

void AppWebSocket::_tearDownSocket()
{
    QWebSocket* socket = _socket.data();
    _socket.clear();
    if (!socket)
        return;
    socket->disconnect(this);
    socket->close();
    socket->deleteLater();
}

void AppWebSocket::stopDueTo499()
{
    // Every stop lasts the same 300 s: the connection is torn down while stopped, so no attempt can
    // succeed in between and a longer escalation would never be reached.
    _stoppedDueTo499 = true;
    _logError(QStringLiteral("): stopped due to 499 error (too many requests), will retry after ") +
              QString::number(_delay499) + QStringLiteral("s"));
    _repeatConnectTimer.cancel();
    _stopPingTimer();
    ++_connectionAttempt;
    _updateStatus(WSConnectStatus::disconnect);
    _tearDownSocket();
    _resume499Timer = Timer::singleShot(
        qint64(_delay499) * 1000,
        [this]() {
            _log(QStringLiteral("): retrying after 499 error, delay was ") + QString::number(_delay499) +
                 QStringLiteral("s"));
            _stoppedDueTo499 = false;
            _delay499 = default499DelaySeconds;
            _connect(true);
        },
        this);
}

void AppWebSocket::_reportWsLog(const QString& status, qint64 startMs, const QString& url,
                                const std::optional<QString>& errorCode, const std::optional<QString>& errorReason)
{
    const qint64 now = Clock::instance().nowMs();
    OrderedJson record = OrderedJson::object();
    record["eventName"] = "ws";
    record["time"] = now;
    record["networkType"] = NetworkMonitor::networkType().value_or(QStringLiteral("none")).toStdString();
    record["uid"] = UserService::lastUserId();
    record["deviceId"] = DeviceUtils::cachedDeviceId().toStdString();
    record["url"] = url.toStdString();
    record["duration"] = now - startMs;
    record["connectionStatus"] = status.toStdString();
    record["errorReason"] = errorReason ? OrderedJson(errorReason->toStdString()) : OrderedJson(nullptr);
    record["errorCode"] = errorCode ? OrderedJson(errorCode->toStdString()) : OrderedJson(nullptr);
    MvtLog::d(dumpCompactString(record));
}

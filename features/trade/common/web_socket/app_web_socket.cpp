#include "features/trade/common/web_socket/app_web_socket.h"
#include "common/network/tls_warm_up.h"

#include "common/log/logger.h"
#include "common/log/redact.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>
#include <QWebSocket>
#include <coroutine>

namespace web_socket {

namespace {
constexpr auto kErrorSignal = qOverload<QAbstractSocket::SocketError>(&QWebSocket::error);
}

QString statusName(WSConnectStatus status)
{
    switch (status) {
    case WSConnectStatus::init: return QStringLiteral("init");
    case WSConnectStatus::connecting: return QStringLiteral("connecting");
    case WSConnectStatus::connected: return QStringLiteral("connected");
    case WSConnectStatus::connectFailed: return QStringLiteral("connectFailed");
    }
    return {};
}

// One open attempt's outcome, resolved by the socket, the time-out or the destructor.
class AppWebSocket::PendingOpen
{
public:
    enum class Outcome { connected, closed, failed };
    void resolve(Outcome outcome, int code = 0)
    {
        if (_outcome)
            return;
        _outcome = outcome;
        _code = code;
        if (auto w = std::exchange(_waiter, nullptr))
            w.resume();
    }
    auto operator co_await()
    {
        struct Awaiter
        {
            PendingOpen* self;
            bool await_ready() const noexcept { return self->_outcome.has_value(); }
            void await_suspend(std::coroutine_handle<> h) noexcept { self->_waiter = h; }
            Outcome await_resume() { return *self->_outcome; }
        };
        return Awaiter{this};
    }
    int code() const { return _code; }

private:
    std::optional<Outcome> _outcome;
    int _code = 0;
    std::coroutine_handle<> _waiter;
};

AppWebSocket::AppWebSocket(std::function<QString()> wsHost, SocketOwner* listener, bool privatePayloads)
    : _wsHost(std::move(wsHost)), _listener(listener), _privatePayloads(privatePayloads)
{
    // First attempt on the next loop turn, so the owner is fully built when it hears of it.
    QMetaObject::invokeMethod(this, [this] { _bindServer(); }, Qt::QueuedConnection);
    _startRepeatConnectTimer();
}

AppWebSocket::~AppWebSocket()
{
    _alive.reset();
    _reconnectTimer.cancel();
    _pingTimer.cancel();
    if (auto p = std::exchange(_pending, nullptr))
        p->resolve(PendingOpen::Outcome::failed);
    if (QWebSocket* s = _socket.data()) {
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
}

QString AppWebSocket::loggable(const QString& text)
{
    // User channels carry the listen key as "order@<key>"; public ones a symbol. Only the upper-case
    // user frames hide their parameters.
    QString out = redactSecrets(text);
    if (out.contains(QLatin1String("\"SUBSCRIBE\"")) || out.contains(QLatin1String("\"UNSUBSCRIBE\""))) {
        static const QRegularExpression param(QStringLiteral("\"([a-z_]+)@[^\"]+\""));
        out.replace(param, QStringLiteral("\"\\1@***\""));
    }
    return out;
}

void AppWebSocket::request(const QString& text)
{
    logger.d(QStringLiteral("app-web-socket(") + url() + QStringLiteral("): request ") + loggable(text));
    if (_status == WSConnectStatus::connected && _socket) {
        _socket->sendTextMessage(text);
        return;
    }
    logger.d(QStringLiteral("request ") + loggable(text) + QStringLiteral(" _bindServer"));
    _bindServer();
}

void AppWebSocket::sendPing()
{
    if (_socket)
        _socket->sendTextMessage(QStringLiteral("ping"));
}

void AppWebSocket::rebindServer()
{
    _setStatus(WSConnectStatus::connectFailed);
    ++_attempt; // an attempt under way is overtaken
    if (auto p = std::exchange(_pending, nullptr))
        p->resolve(PendingOpen::Outcome::failed);
    _pingTimer.cancel();
    if (QWebSocket* s = _socket.data()) {
        s->disconnect(this);
        s->close();
        s->deleteLater();
        _socket.clear();
    }
    logger.d(QStringLiteral("rebindServer _bindServer"));
    _bindServer();
}

QCoro::Task<std::optional<bool>> AppWebSocket::_bindServer()
{
    // Opening would load the TLS back end on this thread: wait for its own thread, then decide.
    if (TlsWarmUp::mustWait(QUrl(url()))) {
        const std::weak_ptr<int> alive = _alive;
        co_await TlsWarmUp::ready();
        if (alive.expired())
            co_return std::nullopt;
    }
    logger.d(QStringLiteral("_bindServer ") + statusName(_status));
    if (_status == WSConnectStatus::connected)
        co_return true;
    if (_status == WSConnectStatus::connecting)
        co_return std::nullopt;

    const QString target = url();
    _setStatus(WSConnectStatus::connecting);
    const qint64 attempt = ++_attempt;
    auto pending = std::make_shared<PendingOpen>();
    _pending = pending;
    auto* socket = new QWebSocket();
    using O = PendingOpen::Outcome;
    connect(socket, &QWebSocket::connected, socket, [pending] { pending->resolve(O::connected); });
    connect(socket, &QWebSocket::disconnected, socket,
            [pending, socket] { pending->resolve(O::closed, int(socket->closeCode())); });
    connect(socket, kErrorSignal, socket, [pending](QAbstractSocket::SocketError) { pending->resolve(O::failed); });
    Timer timeout = Timer::singleShot(connectTimeoutMs, [pending] { pending->resolve(O::failed); }, socket);
    socket->open(QUrl(target));

    std::weak_ptr<int> alive = _alive;
    const O outcome = co_await *pending;
    timeout.cancel();
    socket->disconnect();
    if (alive.expired() || attempt != _attempt) {
        socket->abort();
        socket->deleteLater();
        co_return std::nullopt;
    }
    _pending.reset();
    if (outcome != O::connected) {
        if (outcome == O::closed)
            logger.e(QStringLiteral("ws连接失败 ") + QString::number(pending->code()));
        socket->abort();
        socket->deleteLater();
        _setStatus(WSConnectStatus::connectFailed);
        if (_listener)
            _listener->networkDidChanged(this);
        co_return false;
    }
    _socket = socket;
    connect(socket, &QWebSocket::textMessageReceived, this, [this, attempt](const QString& t) { onData(attempt, t); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray&) {
        logger.e(QStringLiteral("app-web-socket(") + url() + QStringLiteral("): binary frame dropped"));
    });
    connect(socket, &QWebSocket::disconnected, this, [this, attempt] { onDone(attempt); });
    connect(socket, kErrorSignal, this, [this, attempt](QAbstractSocket::SocketError) { onError(attempt); });
    logger.d(QStringLiteral("ws连接成功 ") + target);
    _reconnectTimer.cancel();
    _pingTimer = Timer::periodic(pingIntervalMs, [this] { sendPing(); }, this);
    _setStatus(WSConnectStatus::connected);
    if (_listener)
        _listener->networkDidChanged(this);
    co_return true;
}

std::optional<QJsonObject> AppWebSocket::decode(const QByteArray& bytes, QString* error)
{
    if (bytes == "pong")
        return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // Bare scalars are JSON too, just not frames for us; only text that is not JSON is an error.
        const QJsonDocument wrapped = QJsonDocument::fromJson("[" + bytes + "]");
        if (wrapped.isNull() && error)
            *error = parseError.errorString();
        return std::nullopt;
    }
    if (!doc.isObject())
        return std::nullopt;
    return doc.object();
}

void AppWebSocket::onData(qint64 attempt, const QString& text)
{
    if (attempt != _attempt)
        return;
#ifdef QT_DEBUG
    logger.d(QStringLiteral("app-web-socket(") + url() + QStringLiteral("): receive ") + loggable(text));
#else
    if (!_privatePayloads)
        logger.d(QStringLiteral("app-web-socket(") + url() + QStringLiteral("): receive ") + loggable(text));
#endif
    _setStatus(WSConnectStatus::connected);
    const QByteArray bytes = text.toUtf8();
    try {
        if (_listener && _listener->distributeBytes(bytes))
            return;
        QString error;
        const auto frame = decode(bytes, &error);
        if (!frame) {
            if (!error.isEmpty())
                logger.e(QStringLiteral("app-web-socket(") + url() + QStringLiteral("): ") + error);
            return;
        }
        if (_listener)
            _listener->distributePacket(*frame);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("app-web-socket(") + url() + QStringLiteral("): ") + QString::fromUtf8(e.what()));
    } catch (...) {
        logger.e(QStringLiteral("app-web-socket(") + url() + QStringLiteral("): unknown error"));
    }
}

void AppWebSocket::onDone(qint64 attempt)
{
    if (attempt != _attempt)
        return;
    logger.d(QStringLiteral("消息关闭 ") + (_socket ? QString::number(int(_socket->closeCode())) : QString()));
    _afterLoss();
    logger.d(QStringLiteral("消息关闭 重新连接"));
}

void AppWebSocket::onError(qint64 attempt)
{
    if (attempt != _attempt)
        return;
    logger.d(QStringLiteral("消息错误 - ") + (_socket ? _socket->errorString() : QString()));
    _afterLoss();
    logger.d(QStringLiteral("消息错误 重新连接"));
}

void AppWebSocket::_afterLoss()
{
    ++_attempt; // one report per socket
    if (QWebSocket* s = _socket.data()) {
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
    _socket.clear();
    _setStatus(WSConnectStatus::connectFailed);
    _startRepeatConnectTimer();
    _pingTimer.cancel();
    if (_listener)
        _listener->networkDidChanged(this);
}

void AppWebSocket::_setStatus(WSConnectStatus status)
{
    _status = status;
}

void AppWebSocket::_startRepeatConnectTimer()
{
    if (_reconnectTimer.isActive())
        return;
    _reconnectTimer = Timer::periodic(
        reconnectIntervalMs,
        [this] {
            logger.d(QStringLiteral("request  _startRepeatConnectTimer"));
            _bindServer();
        },
        this);
}

} // namespace web_socket

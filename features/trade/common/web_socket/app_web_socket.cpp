/*
 * Adapts the shared connection core to the trade module's socket managers. The core owns the link,
 * its timers and its retries and reports through the private event overrides, which log and pass
 * status changes to the listener. Text frames are offered to the listener as raw bytes first and
 * decoded to a JSON object only if it declines. Outgoing text is sent only while connected;
 * otherwise it is dropped and a connection attempt starts, so the listener must send its
 * subscriptions again when told of the change.
 */
#include "features/trade/common/web_socket/app_web_socket.h"

#include "common/base/error_zone.h"
#include "common/network/websocket/json_frame.h"

#include "common/log/logger.h"
#include "common/log/redact.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace web_socket {

QString statusName(WSConnectStatus status)
{
    switch (status) {
    case WSConnectStatus::init: return QStringLiteral("init");
    case WSConnectStatus::connecting: return QStringLiteral("connecting");
    case WSConnectStatus::connected: return QStringLiteral("connected");
    case WSConnectStatus::connectFailed: return QStringLiteral("connectFailed");
    }
    // Reached only by a value outside the enumerators; it gives an empty name.
    return {};
}

// _core is the last member, so the listener and the privacy flag are set before the core gets this
// object to report to. The listener is not owned and may be null.
AppWebSocket::AppWebSocket(std::function<QString()> wsHost, SocketOwner* listener, bool privatePayloads)
    : _listener(listener), _privatePayloads(privatePayloads), _core(std::move(wsHost), this)
{
}

AppWebSocket::~AppWebSocket() = default;

WSConnectStatus AppWebSocket::status() const
{
    switch (_core.phase()) {
    case WsConnectionCore::Phase::init: return WSConnectStatus::init;
    case WsConnectionCore::Phase::connecting: return WSConnectStatus::connecting;
    case WsConnectionCore::Phase::connected: return WSConnectStatus::connected;
    // A lost link and a failed attempt both read as connectFailed.
    case WsConnectionCore::Phase::down: return WSConnectStatus::connectFailed;
    }
    return WSConnectStatus::init;
}

QString AppWebSocket::loggable(const QString& text)
{
    // User channels carry the listen key as "order@<key>"; public ones a symbol. Only the upper-case
    // user frames hide their parameters.
    QString out = redactSecrets(text);
    // In an upper-case frame "order@abc" is logged as "order@***": the channel name stays and
    // everything after the "@" goes, public symbols included. Other frames get only redactSecrets.
    if (out.contains(QLatin1String("\"SUBSCRIBE\"")) || out.contains(QLatin1String("\"UNSUBSCRIBE\""))) {
        static const QRegularExpression param(QStringLiteral("\"([a-z_]+)@[^\"]+\""));
        out.replace(param, QStringLiteral("\"\\1@***\""));
    }
    return out;
}

void AppWebSocket::request(const QString& text)
{
    // The level is tested first so that the masking work is not done for a line nobody writes.
    if (logger.enabled(LogLevel::debug))
        logger.d(QStringLiteral("app-web-socket(") + url() + QStringLiteral("): request ") + loggable(text));
    if (status() == WSConnectStatus::connected) {
        _core.send(text); // a failed send takes the link as lost, and the retry takes over
        return;
    }
    logger.d(QStringLiteral("request ") + loggable(text) + QStringLiteral(" _bindServer"));
    // Starts the attempt without waiting for it. The text is not queued, so connecting does not
    // send it.
    AppErrorZone::run(_bindServer());
}

void AppWebSocket::sendPing()
{
    _core.send(QStringLiteral("ping"));
}

void AppWebSocket::rebindServer()
{
    AppErrorZone::run(_core.reconnect());
}

QCoro::Task<std::optional<bool>> AppWebSocket::_bindServer()
{
    return _core.tryConnect();
}

void AppWebSocket::attemptAsked()
{
    logger.d(QStringLiteral("_bindServer ") + statusName(status()));
}

void AppWebSocket::attemptSucceeded(const QString& url, qint64)
{
    logger.d(QStringLiteral("ws连接成功 ") + url);
    // The callback carries no state, so the listener reads status() to tell a new link from a lost
    // one.
    if (_listener)
        _listener->networkDidChanged(this);
}

void AppWebSocket::attemptFailed(const QString&, qint64, const WsConnectionCore::Failure& failure)
{
    if (failure.closed)
        logger.e(QStringLiteral("ws连接失败 ") + QString::number(failure.code));
    // Runs for each failed attempt, so a listener may be told of connectFailed several times in a
    // row while the retries go on.
    if (_listener)
        _listener->networkDidChanged(this);
}

// Each kind of loss notifies the listener once, either here or in the handler it calls.
void AppWebSocket::linkLost(const WsConnectionCore::Loss& loss)
{
    switch (loss.kind) {
    case WsConnectionCore::LossKind::closed:
        onDone(loss.code);
        break;
    case WsConnectionCore::LossKind::error:
        onError(loss.reason);
        break;
    case WsConnectionCore::LossKind::silent:
        logger.e(QStringLiteral("app-web-socket(") + url() + QStringLiteral("): no frame for 20s, link taken as dropped"));
        if (_listener)
            _listener->networkDidChanged(this);
        logger.d(QStringLiteral("消息关闭 重新连接"));
        break;
    }
}

// The shared connection has already dropped the socket, stopped the ping and started the retry.
void AppWebSocket::onDone(int closeCode)
{
    logger.d(QStringLiteral("消息关闭 ") + QString::number(closeCode));
    if (_listener)
        _listener->networkDidChanged(this);
    logger.d(QStringLiteral("消息关闭 重新连接"));
}

void AppWebSocket::onError(const QString& error)
{
    logger.d(QStringLiteral("消息错误 - ") + error);
    if (_listener)
        _listener->networkDidChanged(this);
    logger.d(QStringLiteral("消息错误 重新连接"));
}

void AppWebSocket::binaryReceived()
{
    logger.e(QStringLiteral("app-web-socket(") + url() + QStringLiteral("): binary frame dropped"));
}

void AppWebSocket::retryTick()
{
    logger.d(QStringLiteral("request  _startRepeatConnectTimer"));
}

void AppWebSocket::reconnecting()
{
    logger.d(QStringLiteral("rebindServer _bindServer"));
}

std::optional<QJsonObject> AppWebSocket::decode(const QByteArray& bytes, QString* error)
{
    // The heartbeat answer is not JSON. Returning before the parser leaves error untouched, so
    // onData drops it without an error line.
    if (bytes == "pong")
        return std::nullopt;
    // Bare scalars are JSON too, just not frames for us; only text that is not JSON is an error.
    return json_frame::readObject(bytes, error);
}

void AppWebSocket::textReceived(const QString& text)
{
    onData(text);
}

void AppWebSocket::onData(const QString& text)
{
    if (logger.enabled(LogLevel::debug)) {
#ifdef QT_DEBUG
        logger.d(QStringLiteral("app-web-socket(") + url() + QStringLiteral("): receive ") + loggable(text));
#else
        if (!_privatePayloads)
            logger.d(QStringLiteral("app-web-socket(") + url() + QStringLiteral("): receive ") + loggable(text));
#endif
    }
    const QByteArray bytes = text.toUtf8();
    // Exceptions from the listener or the decoder end here, so one bad frame does not unwind into
    // the connection core that delivered it.
    try {
        // True means the frame is used up, and no JSON object is built. Every text frame passes
        // here first, "pong" too.
        if (_listener && _listener->distributeBytes(bytes))
            return;
        QString error;
        const auto frame = decode(bytes, &error);
        if (!frame) {
            // No frame and no error text means valid but unwanted input, such as "pong" or a bare
            // number; only a filled error is logged.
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

} // namespace web_socket

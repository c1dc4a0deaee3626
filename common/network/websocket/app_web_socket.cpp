/*
 * Adds logging, frame dispatch, connection reports and the stop after a 499 to a WebSocket link
 * that WsConnectionCore runs. The core calls back into this object when its phase changes, an
 * attempt starts or ends, the link is lost or a frame comes in. Outgoing text enters through
 * request(), which sends it on a connected link and otherwise starts an attempt. Incoming text is
 * parsed as JSON and handed to the channel. During a stop the core is paused, and a timer resumes
 * it.
 */
#include "common/network/websocket/app_web_socket.h"

#include "common/base/error_zone.h"
#include "common/log/log_service.h"
#include "common/log/logger.h"
#include "common/log/redact.h"
#include "common/network/websocket/app_web_socket_channel.h"
#include "common/service/user_service.h"
#include "common/utils/device_utils.h"
#include "common/utils/network_monitor.h"
#include "platform/core/ordered_json.h"

#include <QJsonDocument>
#include <exception>
#include <utility>

// Gives the names used in log lines. The switch has no default, so a compiler can warn when a new
// status is left out; the last return covers values outside the enum.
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

// The core is given this object while it is still being built. Following line changes starts in
// the body, when all members exist.
AppWebSocket::AppWebSocket(UrlProvider urlProvider, AppWebSocketChannel* channel)
    : _channel(channel), _core(std::move(urlProvider), this)
{
    _core.followLineChanges();
}

AppWebSocket::~AppWebSocket()
{
    // The timer's callback uses this object and must not run after it is gone.
    _resume499Timer.cancel();
}

// Derived from the core's phase at each call, with no copy kept here that could fall out of step.
// The phase down is reported as disconnect.
WSConnectStatus AppWebSocket::status() const
{
    switch (_core.phase()) {
    case WsConnectionCore::Phase::init:
        return WSConnectStatus::init;
    case WsConnectionCore::Phase::connecting:
        return WSConnectStatus::connecting;
    case WsConnectionCore::Phase::connected:
        return WSConnectStatus::connected;
    case WsConnectionCore::Phase::down:
        return WSConnectStatus::disconnect;
    }
    return WSConnectStatus::init;
}

// The ending has to begin with the bracket that closes "wss(". For an address U, the ending "):
// reconnect" gives the line "wss(U): reconnect".
void AppWebSocket::_log(const QString& ending) const
{
    logger.d(QStringLiteral("wss(") + url() + ending);
}

void AppWebSocket::_logError(const QString& ending) const
{
    logger.e(QStringLiteral("wss(") + url() + ending);
}

// Text given while the link is paused or not connected is not kept here: a pause drops it, and
// otherwise it only sets off an attempt. The caller learns through the channel's status when the
// link is up and sending makes sense.
void AppWebSocket::request(const QString& text)
{
    if (_core.isPaused()) {
        _log(QStringLiteral("): request stopped due to 499 error"));
        return;
    }
    // Private channels carry the user's token as listen key: never in a log line.
    if (logger.enabled(LogLevel::debug))
        _log(QStringLiteral("): request ") + redactSecrets(text));
    if (status() == WSConnectStatus::connected)
        _core.send(text);
    else
        AppErrorZone::run(_core.tryConnect());
}

QCoro::Task<std::optional<bool>> AppWebSocket::reconnect()
{
    return _core.reconnect();
}

// The channel is told only connected or not: init, connecting and down all arrive as false.
void AppWebSocket::phaseChanged(WsConnectionCore::Phase phase)
{
    if (_channel)
        _channel->connectStatusChanged(phase == WsConnectionCore::Phase::connected);
}

void AppWebSocket::attemptStarted()
{
    _log(QStringLiteral("): start connect _WSConnectStatus.") + wsConnectStatusName(status()));
}

void AppWebSocket::attemptSucceeded(const QString& url, qint64 startMs)
{
    _log(QStringLiteral("): connect success"));
    _reportWsLog(QStringLiteral("success"), startMs, url, std::nullopt, std::nullopt);
}

// A close brings a code, which goes into the report as text. Other failures have only a reason, so
// their errorCode is written as null.
void AppWebSocket::attemptFailed(const QString& url, qint64 startMs, const WsConnectionCore::Failure& failure)
{
    if (failure.closed) {
        _logError(QStringLiteral("): connect fail ") + QString::number(failure.code) + QLatin1Char(' ') + failure.reason);
        _reportWsLog(QStringLiteral("fail"), startMs, url, QString::number(failure.code), failure.reason);
    } else {
        _logError(QStringLiteral("): connect fail ") + failure.reason);
        _reportWsLog(QStringLiteral("fail"), startMs, url, std::nullopt, failure.reason);
    }
}

void AppWebSocket::linkLost(const WsConnectionCore::Loss& loss)
{
    switch (loss.kind) {
    case WsConnectionCore::LossKind::closed:
        _log(QStringLiteral("): close ") + QString::number(loss.code) + QLatin1Char(' ') + loss.reason);
        break;
    case WsConnectionCore::LossKind::error:
        _log(QStringLiteral("): error ") + loss.reason);
        break;
    case WsConnectionCore::LossKind::silent:
        _logError(QStringLiteral("): no frame for ") + QString::number(2 * pingIntervalSeconds) +
                  QStringLiteral("s, link taken as dropped"));
        break;
    }
}

void AppWebSocket::textReceived(const QString& text)
{
    // The bare word pong is not JSON and would be logged as a parse error below, so it is dropped
    // first.
    if (text == QLatin1String("pong"))
        return;
    QString error;
    const std::optional<json_frame::Frame> frame = json_frame::Frame::read(text.toUtf8(), &error);
    // A text that yields no frame and no error message is skipped silently.
    if (!frame) {
        if (!error.isEmpty())
            _logError(QStringLiteral("): handle data fail ") + error);
        return;
    }
    // Handlers run inside distributeFrame(). What they throw is logged here and does not travel up
    // into the core, so one bad frame leaves the next ones to be handled.
    try {
        _channel->distributeFrame(this, *frame);
    } catch (const std::exception& e) {
        _logError(QStringLiteral("): handle data fail ") + QString::fromUtf8(e.what()));
    } catch (...) {
        _logError(QStringLiteral("): handle data fail unknown error"));
    }
}

void AppWebSocket::binaryReceived()
{
    _logError(QStringLiteral("): handle data fail binary frame"));
}

void AppWebSocket::sendFailed(bool stateError, const QString& error)
{
    _logError((stateError ? QStringLiteral("): send state error ") : QStringLiteral("): send fail ")) + error);
}

void AppWebSocket::retryTick()
{
    _log(QStringLiteral("): repeat try connect"));
}

void AppWebSocket::refusedWhilePaused(WsConnectionCore::Refusal refusal)
{
    _log(refusal == WsConnectionCore::Refusal::attempt ? QStringLiteral("): reconnect stopped due to 499 error")
                                                       : QStringLiteral("): repeat connect timer stopped due to 499 error"));
}

void AppWebSocket::reconnecting()
{
    _log(QStringLiteral("): reconnect"));
}

// Until the timer fires, request() returns early and the core reports the attempts it turns down
// through refusedWhilePaused().
void AppWebSocket::stopDueTo499()
{
    // Every stop lasts the same 300 s: the connection is torn down while stopped, so no attempt can
    // succeed in between and a longer escalation would never be reached.
    _logError(QStringLiteral("): stopped due to 499 error (too many requests), will retry after ") +
              QString::number(_delay499) + QStringLiteral("s"));
    _core.pause();
    _resume499Timer = Timer::singleShot(
        qint64(_delay499) * 1000,
        [this]() {
            _log(QStringLiteral("): retrying after 499 error, delay was ") + QString::number(_delay499) +
                 QStringLiteral("s"));
            // Resumed before the attempt below, since a paused core refuses it.
            _core.resume();
            _delay499 = default499DelaySeconds;
            // The single attempt that ends the stop is not retried: the next request or line
            // change starts the usual retries again.
            AppErrorZone::run(_core.tryConnect(false));
        },
        this);
}

// Writes one compact JSON line per finished attempt, with the fields in the order they are set
// here. startMs must come from the same clock as now.
void AppWebSocket::_reportWsLog(const QString& status, qint64 startMs, const QString& url,
                                const std::optional<QString>& errorCode, const std::optional<QString>& errorReason)
{
    // Read once, so time and duration agree: an attempt begun at 1000 and reported at 1250 has a
    // duration of 250.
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
    // Missing values are written as null, so a successful attempt has the same keys as a failed
    // one.
    record["errorReason"] = errorReason ? OrderedJson(errorReason->toStdString()) : OrderedJson(nullptr);
    record["errorCode"] = errorCode ? OrderedJson(errorCode->toStdString()) : OrderedJson(nullptr);
    MvtLog::d(dumpCompactString(record));
}

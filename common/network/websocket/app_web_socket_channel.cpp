#include "common/network/websocket/app_web_socket_channel.h"

#include "common/log/logger.h"
#include "platform/core/ordered_json.h"

#include <QHash>
#include <QMetaObject>
#include <algorithm>

// ---- WsChannel -------------------------------------------------------------------------------------

WsChannel::WsChannel(QString eventName, std::optional<QStringList> params, std::optional<QString> listenKey)
    : _eventName(std::move(eventName)), _params(std::move(params)), _listenKey(std::move(listenKey))
{
    _eventKey = (!_params || _params->isEmpty()) ? _eventName
                                                 : _eventName + QLatin1Char('@') + _params->join(QLatin1Char(','));
}

QString WsChannel::requestData(const QString& method) const
{
    OrderedJson frame = OrderedJson::object();
    frame["params"] = OrderedJson::array({_eventKey.toStdString()});
    if (_listenKey)
        frame["listenKey"] = _listenKey->toStdString();
    frame["method"] = method.toStdString();
    return dumpCompactString(frame);
}

size_t qHash(const WsChannel& channel, size_t seed)
{
    // The event key already joins name and parameters; collisions of unequal channels are allowed.
    return qHashMulti(seed, channel.eventKey(), channel.params().has_value(), channel.listenKey().has_value(),
                      channel.listenKey().value_or(QString()));
}

// ---- AppWebSocketChannel ---------------------------------------------------------------------------

AppWebSocketChannel::AppWebSocketChannel(AppWebSocket::UrlProvider urlProvider, QObject* parent) : QObject(parent)
{
    _webSocket = std::make_unique<AppWebSocket>(std::move(urlProvider), this);
}

AppWebSocketChannel::~AppWebSocketChannel()
{
    // The connection goes first and reports nothing more to this half-destroyed owner.
    _webSocket.reset();
}

AppWebSocketChannel::Entry* AppWebSocketChannel::find(const WsChannel& channel)
{
    auto it = std::find_if(_registry.begin(), _registry.end(), [&](const Entry& e) { return e.channel == channel; });
    return it == _registry.end() ? nullptr : &*it;
}

const AppWebSocketChannel::Entry* AppWebSocketChannel::find(const WsChannel& channel) const
{
    return const_cast<AppWebSocketChannel*>(this)->find(channel);
}

QList<WsChannel> AppWebSocketChannel::channels() const
{
    QList<WsChannel> out;
    out.reserve(qsizetype(_registry.size()));
    for (const Entry& e : _registry)
        out << e.channel;
    return out;
}

int AppWebSocketChannel::listenerCount(const WsChannel& channel) const
{
    const Entry* e = find(channel);
    return e ? int(e->subscriptions.size()) : 0;
}

void AppWebSocketChannel::sendSubscribe(const WsChannel& channel, const QString& logPrefix)
{
    logger.d(logPrefix + channel.eventKey());
    _webSocket->request(channel.requestSubscribeData());
    _lastSubscribeMs = Clock::instance().elapsedMs();
}

WsChannel AppWebSocketChannel::subscribe(const WsChannelSubscriptionPtr& subscription)
{
    if (!subscription)
        return {};
    const WsChannel& channel = subscription->channel;
    if (subscription->onSubscribed)
        subscription->onSubscribed(subscription);

    if (Entry* existing = find(channel)) {
        existing->subscriptions.push_back(subscription);
        logger.d(QStringLiteral("WebSocket: adding subscription to existing channel: ") + channel.eventKey());
        return channel;
    }
    _registry.push_back(Entry{channel, {subscription}});

    const qint64 elapsed = _lastSubscribeMs ? Clock::instance().elapsedMs() - *_lastSubscribeMs : 9999;
    if (elapsed >= subscribeThrottleMs) {
        sendSubscribe(channel, QStringLiteral("WebSocket: subscribe to channel: "));
    } else {
        // Not kept: every channel registered within the same second goes out when that second ends.
        Clock::instance().singleShot(
            subscribeThrottleMs - elapsed,
            [this, channel]() {
                if (find(channel))
                    sendSubscribe(channel, QStringLiteral("WebSocket: debounced subscribe to channel: "));
            },
            this);
    }
    return channel;
}

bool AppWebSocketChannel::unsubscribe(const WsChannelSubscriptionPtr& subscription)
{
    if (!subscription)
        return false;
    auto entry = std::find_if(_registry.begin(), _registry.end(),
                              [&](const Entry& e) { return e.channel == subscription->channel; });
    if (entry == _registry.end())
        return false;
    auto& list = entry->subscriptions;
    auto it = std::find(list.begin(), list.end(), subscription);
    if (it == list.end())
        return false;
    list.erase(it);
    if (list.empty()) {
        // The listener's own channel value is sent; it equals the registered one.
        _registry.erase(entry);
        _webSocket->request(subscription->channel.requestUnsubscribeData());
    }
    return true;
}

bool AppWebSocketChannel::unsubscribeAll()
{
    // Taken first: a request may report a status change, whose handlers must see a settled registry.
    std::vector<Entry> all;
    all.swap(_registry);
    for (const Entry& e : all)
        _webSocket->request(e.channel.requestUnsubscribeData());
    return true;
}

int AppWebSocketChannel::unsubscribeWhere(const std::function<bool(const WsChannel&)>& predicate)
{
    std::vector<WsChannelSubscriptionPtr> matching;
    for (const Entry& e : _registry) {
        if (predicate(e.channel))
            matching.insert(matching.end(), e.subscriptions.begin(), e.subscriptions.end());
    }
    int removed = 0;
    for (const auto& s : matching)
        removed += unsubscribe(s) ? 1 : 0;
    return removed;
}

void AppWebSocketChannel::connectStatusChanged(bool connected)
{
    if (!connected) {
        _reSubscribeTimer.cancel();
        return;
    }
    QStringList keys;
    std::optional<QString> listenKey;
    for (const Entry& e : _registry) {
        keys << e.channel.requestEventKey();
        if (!listenKey && e.channel.listenKey())
            listenKey = e.channel.listenKey();
    }
    if (keys.isEmpty())
        return;
    QMetaObject::invokeMethod(
        this,
        [this, keys, listenKey]() {
            if (_webSocket->status() != WSConnectStatus::connected)
                return;
            const qint64 seconds =
                _lastReSubscribeMs ? (Clock::instance().elapsedMs() - *_lastReSubscribeMs) / 1000 : 999;
            if (seconds >= reSubscribeMinGapSeconds) {
                _doReconnectSubscribe(keys, listenKey);
                return;
            }
            _reSubscribeTimer = Timer::singleShot(
                reSubscribeDelayMs, [this, keys, listenKey]() { _doReconnectSubscribe(keys, listenKey); }, this);
            logger.d(QStringLiteral("WebSocket: debouncing reconnect subscribe, last subscribe was ") +
                     QString::number(seconds) + QStringLiteral("s ago"));
        },
        Qt::QueuedConnection);
}

void AppWebSocketChannel::_doReconnectSubscribe(const QStringList& keys, const std::optional<QString>& listenKey)
{
    if (_webSocket->status() != WSConnectStatus::connected) {
        logger.d(QStringLiteral("WebSocket: skip reconnect subscribe, socket not connected"));
        return;
    }
    _lastReSubscribeMs = Clock::instance().elapsedMs();
    OrderedJson frame = OrderedJson::object();
    OrderedJson params = OrderedJson::array();
    for (const QString& k : keys)
        params.push_back(k.toStdString());
    frame["params"] = std::move(params);
    frame["method"] = "subscribe";
    if (listenKey)
        frame["listenKey"] = listenKey->toStdString();
    logger.d(QStringLiteral("WebSocket: reconnecting and subscribing to ") + QString::number(keys.size()) +
             QStringLiteral(" channels"));
    _webSocket->request(dumpCompactString(frame));
}

bool AppWebSocketChannel::distributePacket(AppWebSocket* socket, const QJsonObject& frame)
{
    const QJsonValue event = frame.value(QLatin1String("event"));
    const QJsonValue code = frame.value(QLatin1String("code"));
    if (event.isString()) {
        const QString key = event.toString();
        // Taken first, so handlers that subscribe or unsubscribe do not disturb this frame's round.
        std::vector<std::vector<WsChannelSubscriptionPtr>> targets;
        for (const Entry& e : _registry) {
            if (e.channel.eventKey() == key)
                targets.push_back(e.subscriptions);
        }
        for (const auto& list : targets) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                const auto& s = list[i];
                if (s->firstOnly && i != 0)
                    continue;
                if (s->onData)
                    s->onData(frame);
            }
        }
    }
    if (!code.isDouble())
        return false;
    const double c = code.toDouble();
    if (c != double(code.toInteger()))
        return false;
    if (code.toInteger() == 499) {
        logger.e(QStringLiteral("WebSocket received 499 error (too many requests), stopping all operations"));
        _handle499Error(socket ? socket : _webSocket.get());
        return true;
    }
    return false;
}

void AppWebSocketChannel::_handle499Error(AppWebSocket* socket)
{
    unsubscribeAll();
    socket->stopDueTo499();
}

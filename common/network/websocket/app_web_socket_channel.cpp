/*
 * Keeps a registry of channels and their listeners in step with what one connection has requested,
 * and routes incoming frames to those listeners. A new channel goes out through sendSubscribe, at
 * once or when the throttle ends; after a connect, connectStatusChanged queues
 * _doReconnectSubscribe for whatever is still open. Both paths share Entry::sent, which stops a
 * channel from being requested twice on one connection and is cleared when the link goes. Frames
 * enter by distributePacket or distributeFrame and meet in route, which copies the listener lists
 * before calling out, because handlers may change the registry.
 */
#include "common/network/websocket/app_web_socket_channel.h"

#include "common/log/logger.h"
#include "common/network/websocket/channel_registry.h"
#include "platform/core/ordered_json.h"

#include <QHash>
#include <QJsonDocument>
#include <QMetaObject>
#include <algorithm>

// ---- WsChannel -------------------------------------------------------------------------------------

WsChannel::WsChannel(QString eventName, std::optional<QStringList> params, std::optional<QString> listenKey)
    : _eventName(std::move(eventName)), _params(std::move(params)), _listenKey(std::move(listenKey))
{
    // Absent and empty parameters give the same bare name, though such channels compare unequal.
    // "depth" with {"btc_usdt", "0.1"} becomes "depth@btc_usdt,0.1".
    _eventKey = (!_params || _params->isEmpty()) ? _eventName
                                                 : _eventName + QLatin1Char('@') + _params->join(QLatin1Char(','));
}

// Members are written in the order they are assigned, so listenKey has to stay between params and
// method.
QString WsChannel::requestData(const QString& method) const
{
    OrderedJson frame = OrderedJson::object();
    frame["params"] = OrderedJson::array({_eventKey.toStdString()});
    if (_listenKey)
        frame["listenKey"] = _listenKey->toStdString();
    frame["method"] = method.toStdString();
    return dumpCompactString(frame);
}

// Reads the same three props as operator==, so equal channels hash equally. Presence is hashed
// apart from the value, because an absent member and an empty one compare unequal.
size_t qHash(const WsChannel& channel, size_t seed)
{
    const auto& [name, params, listenKey] = channel.props();
    return qHashMulti(seed, name, params.has_value(), params.value_or(QStringList()), listenKey.has_value(),
                      listenKey.value_or(QString()));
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

// The pointer refers into the vector, so it holds only until a channel is added or removed; look
// it up again after anything that may call out.
AppWebSocketChannel::Entry* AppWebSocketChannel::find(const WsChannel& channel)
{
    auto it = std::find_if(_registry.begin(), _registry.end(), [&](const Entry& e) { return e.channel == channel; });
    return it == _registry.end() ? nullptr : &*it;
}

const AppWebSocketChannel::Entry* AppWebSocketChannel::find(const WsChannel& channel) const
{
    // The cast is sound because the other overload changes nothing and the result goes back as
    // const.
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
    // Only a connected link takes the request; otherwise the re-subscribe on connecting carries it.
    const bool connected = _webSocket->status() == WSConnectStatus::connected;
    // The status is read before this call because a request on a link that is down starts an
    // attempt and drops the text; the mark must tell whether this frame was taken.
    _webSocket->request(channel.requestSubscribeData());
    // Stamped even when the text was dropped, so the throttle spaces attempts, not just frames
    // that went out.
    _lastSubscribeMs = Clock::instance().elapsedMs();
    if (connected) {
        if (Entry* e = find(channel))
            e->sent = true;
    }
}

WsChannel AppWebSocketChannel::subscribe(const WsChannelSubscriptionPtr& subscription)
{
    if (!subscription)
        return {};
    const WsChannel& channel = subscription->channel;
    if (subscription->onSubscribed)
        subscription->onSubscribed(subscription);

    // Looked up after onSubscribed has run, so a channel registered by that callback is found here
    // and not entered twice.
    if (Entry* existing = find(channel)) {
        existing->subscriptions.push_back(subscription);
        logger.d(QStringLiteral("WebSocket: adding subscription to existing channel: ") + channel.eventKey());
        return channel;
    }
    // Registered before the request: sendSubscribe needs the entry to mark it, and a re-subscribe
    // can only carry what is in the registry.
    _registry.push_back(Entry{channel, {subscription}});

    // With no earlier request, 9999 exceeds the 1000 ms limit and the channel goes at once. With
    // one 200 ms ago, the timer below waits 800 ms.
    const qint64 elapsed = _lastSubscribeMs ? Clock::instance().elapsedMs() - *_lastSubscribeMs : 9999;
    if (elapsed >= subscribeThrottleMs) {
        sendSubscribe(channel, QStringLiteral("WebSocket: subscribe to channel: "));
    } else {
        // Not kept: every channel registered within the same second goes out when that second ends.
        Clock::instance().singleShot(
            subscribeThrottleMs - elapsed,
            [this, channel]() {
                // Looked up afresh, since the channel may have left during the wait or been
                // carried by a re-subscribe. If the link is down now, the entry stays unsent for
                // the next connect.
                const Entry* e = find(channel);
                if (e && !e->sent)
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
    // Removal goes by handle. The request follows at once, without throttle, and also for a
    // channel whose own subscribe was still waiting.
    const channel_registry::Detach detached = channel_registry::detach(_registry, subscription);
    // The listener's own channel value is sent; it equals the registered one.
    if (detached == channel_registry::Detach::lastGone)
        _webSocket->request(subscription->channel.requestUnsubscribeData());
    return detached != channel_registry::Detach::notFound;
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
    // Collected first, because unsubscribe changes the registry and would upset a loop over it.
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
        // A wait begun on the lost link must not run later, when the socket is down or a newer
        // connection has its own round.
        _reSubscribeTimer.cancel();
        // The server forgets a connection's subscriptions with it.
        for (Entry& e : _registry)
            e.sent = false;
        return;
    }
    // False on the first connection, so listeners hear of a re-subscription only after a later
    // one. The flag then stays set until a round in _doReconnectSubscribe has sent all its frames.
    if (std::exchange(_connectedBefore, true))
        _resubscribeAfterDrop = true;
    if (_registry.empty())
        return;
    // Queued, so sending starts after the connection's report has returned. The link may be gone
    // by then, hence the second look at the status.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            if (_webSocket->status() != WSConnectStatus::connected)
                return;
            // Whole seconds, rounded down: 2999 ms counts as 2 and waits, 3000 ms counts as 3 and
            // sends at once.
            const qint64 seconds =
                _lastReSubscribeMs ? (Clock::instance().elapsedMs() - *_lastReSubscribeMs) / 1000 : 999;
            if (seconds >= reSubscribeMinGapSeconds) {
                _doReconnectSubscribe();
                return;
            }
            // Built when it fires: channels removed meanwhile (a signed-out user's) must not come back.
            _reSubscribeTimer = Timer::singleShot(reSubscribeDelayMs, [this]() { _doReconnectSubscribe(); }, this);
            logger.d(QStringLiteral("WebSocket: debouncing reconnect subscribe, last subscribe was ") +
                     QString::number(seconds) + QStringLiteral("s ago"));
        },
        Qt::QueuedConnection);
}

void AppWebSocketChannel::_doReconnectSubscribe()
{
    if (_webSocket->status() != WSConnectStatus::connected) {
        logger.d(QStringLiteral("WebSocket: skip reconnect subscribe, socket not connected"));
        return;
    }
    // One frame per listen key, in registry order; channels without a key go with the first frame.
    struct Group
    {
        std::optional<QString> listenKey;
        std::vector<Entry*> entries;
    };
    // Entry pointers refer into _registry, which must keep its channels until the last frame is
    // built.
    std::vector<Group> groups;
    std::vector<Entry*> open;
    for (Entry& e : _registry) {
        if (e.sent)
            continue;
        if (!e.channel.listenKey()) {
            open.push_back(&e);
            continue;
        }
        auto g = std::find_if(groups.begin(), groups.end(),
                              [&](const Group& x) { return x.listenKey == e.channel.listenKey(); });
        if (g == groups.end())
            groups.push_back(Group{e.channel.listenKey(), {&e}});
        else
            g->entries.push_back(&e);
    }
    // Leaves before the time stamp and the after-drop flag, so an idle round uses up neither.
    if (groups.empty() && open.empty())
        return;
    // Only channels without a key are open: they get one frame with no listenKey member.
    if (groups.empty())
        groups.push_back(Group{std::nullopt, {}});
    groups.front().entries.insert(groups.front().entries.end(), open.begin(), open.end());
    // All entries lie in one vector, so sorting by address restores registry order. With "tickers"
    // registered before a keyed "balance", the group holds balance, tickers until this puts
    // tickers first.
    for (Group& g : groups) {
        // Keep registry order inside the frame.
        std::sort(g.entries.begin(), g.entries.end());
    }

    _lastReSubscribeMs = Clock::instance().elapsedMs();
    for (const Group& g : groups) {
        // Stopping here also skips the onResubscribed calls and keeps their flag for the next
        // round.
        if (_webSocket->status() != WSConnectStatus::connected)
            return;
        OrderedJson frame = OrderedJson::object();
        OrderedJson params = OrderedJson::array();
        for (Entry* e : g.entries) {
            params.push_back(e->channel.requestEventKey().toStdString());
            // Marked before the request: should that report a lost link, connectStatusChanged
            // clears the mark, and setting it afterwards would undo the clearing.
            e->sent = true;
        }
        frame["params"] = std::move(params);
        frame["method"] = "subscribe";
        if (g.listenKey)
            frame["listenKey"] = g.listenKey->toStdString();
        logger.d(QStringLiteral("WebSocket: reconnecting and subscribing to ") + QString::number(g.entries.size()) +
                 QStringLiteral(" channels"));
        _webSocket->request(dumpCompactString(frame));
    }
    if (!std::exchange(_resubscribeAfterDrop, false))
        return;
    // Copied, since onResubscribed may subscribe or unsubscribe. Listeners of channels requested
    // singly before this round are told too.
    std::vector<WsChannelSubscriptionPtr> told;
    for (const Entry& e : _registry)
        told.insert(told.end(), e.subscriptions.begin(), e.subscriptions.end());
    for (const auto& s : told) {
        if (s->onResubscribed)
            s->onResubscribed();
    }
}

bool AppWebSocketChannel::route(AppWebSocket* socket, const std::optional<QString>& event,
                                const std::optional<QString>& frameKey, const std::optional<double>& code,
                                const std::function<void(const WsChannelSubscription&)>& deliver)
{
    if (event) {
        const QString& key = *event;
        // A private frame naming its listen key belongs only to a channel still subscribed with that
        // key: after a sign-out or account switch, the old user's frames reach nobody.
        // Taken first, so handlers that subscribe or unsubscribe do not disturb this frame's round.
        std::vector<std::vector<WsChannelSubscriptionPtr>> targets;
        for (const Entry& e : _registry) {
            if (e.channel.eventKey() != key)
                continue;
            // A channel without a listen key differs from a named one as well, so it gets no keyed
            // frame. A frame without a key goes to each channel with this event key.
            if (frameKey && e.channel.listenKey() != *frameKey)
                continue;
            targets.push_back(e.subscriptions);
        }
        if (targets.empty() && frameKey)
            logger.d(QStringLiteral("WebSocket: dropping frame for a listen key no longer subscribed: ") + key);
        for (const auto& list : targets) {
            for (std::size_t i = 0; i < list.size(); ++i) {
                const auto& s = list[i];
                // Position in the channel's list decides, so when the first listener leaves, the
                // next one takes over.
                if (s->firstOnly && i != 0)
                    continue;
                deliver(*s);
            }
        }
    }
    if (!code)
        return false;
    // Tested after delivery, because the 499 rule empties the registry. The match is exact: 499.5
    // does not count.
    if (*code == 499.0) {
        logger.e(QStringLiteral("WebSocket received 499 error (too many requests), stopping all operations"));
        _handle499Error(socket ? socket : _webSocket.get());
        return true;
    }
    return false;
}

bool AppWebSocketChannel::distributePacket(AppWebSocket* socket, const QJsonObject& frame)
{
    const QJsonValue event = frame.value(QLatin1String("event"));
    const QJsonValue code = frame.value(QLatin1String("code"));
    const QJsonValue frameKey = frame.value(QLatin1String("listenKey"));
    std::optional<json_frame::Frame> read; // for listeners that read frames, made once
    return route(
        socket, event.isString() ? std::optional<QString>(event.toString()) : std::nullopt,
        frameKey.isString() ? std::optional<QString>(frameKey.toString()) : std::nullopt,
        code.isDouble() ? std::optional<double>(code.toDouble()) : std::nullopt, [&](const WsChannelSubscription& s) {
            if (s.onData) {
                s.onData(frame);
            } else if (s.onFrame) {
                // Converted only when a listener without onData needs it, then kept for the others
                // of this frame.
                if (!read)
                    read = json_frame::Frame::read(QJsonDocument(frame).toJson(QJsonDocument::Compact));
                if (read)
                    s.onFrame(*read);
            }
        });
}

bool AppWebSocketChannel::distributeFrame(AppWebSocket* socket, const json_frame::Frame& frame)
{
    // onFrame is asked first here, unlike in distributePacket, so the whole object is built only
    // for listeners that need it.
    return route(socket, frame.event(), frame.listenKey(), frame.code(), [&](const WsChannelSubscription& s) {
        if (s.onFrame)
            s.onFrame(frame);
        else if (s.onData)
            s.onData(frame.object());
    });
}

void AppWebSocketChannel::_handle499Error(AppWebSocket* socket)
{
    // Must come before the stop: once stopped, the connection only logs requests and the
    // unsubscribe frames would not go out.
    unsubscribeAll();
    socket->stopDueTo499();
}

/*
 * Shares one WebSocket among the listeners for event-contract pushes. The public and private
 * facades wrap a typed callback in a JSON reader and register it with the app's single channel
 * object, whose registry groups listeners by channel, so one subscribe frame serves them all.
 * Incoming frames are matched by type, and for some types by symbol, then handed to the listeners
 * found. After a reconnect the registry is replayed, because it is the record of what should be
 * subscribed. A 499 code empties it and stops the socket, after which listeners have to subscribe
 * again.
 */
#include "features/event_contract/bindings/event_contract_ws.h"

#include "common/config/flavors.h"
#include "common/log/logger.h"
#include "common/network/websocket/channel_registry.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/utils/instance_slot.h"
#include "platform/core/build_settings.h"
#include "platform/core/ordered_json.h"

#include <QUrl>
#include <algorithm>
#include <array>

// ---- URL ----------------------------------------------------------------------------------------------

QString eventContractWsUrl()
{
    // Sources are tried in order: the address chosen by the domain manager, then the build setting
    // for a QA flavor running in the QA environment, then one derived from the main host. Blank
    // values fall through.
    const QString line = SpeedTestDomainManager::instance().eventContractWsUrl().trimmed();
    if (!line.isEmpty())
        return line;
    if (F::currentFlavor == Flavor::qa && F::qaRuntimeEnv() == QaRuntimeEnv::qa) {
        const QString qa = BuildSettings::qaEventContractWs().trimmed();
        if (!qa.isEmpty())
            return qa;
    }
    QString host = SpeedTestDomainManager::instance().mainHost().trimmed();
    if (host.isEmpty())
        return {};
    // QUrl would not read a bare name as a host without a scheme, and host() would come back
    // empty. The scheme added here serves parsing only.
    if (!host.contains(QLatin1String("://")))
        host.prepend(QStringLiteral("https://"));
    const QUrl parsed(host);
    if (parsed.host().isEmpty())
        return {};
    // Only the host and an explicit port are carried over; the scheme and path are replaced, and
    // any query is dropped.
    QUrl out;
    out.setScheme(QStringLiteral("wss"));
    out.setHost(parsed.host());
    if (parsed.port() != -1)
        out.setPort(parsed.port());
    out.setPath(QStringLiteral("/event-contract/ws"));
    return out.toString();
}

// ---- channels -----------------------------------------------------------------------------------------

namespace {

// The array is indexed by the kind's numeric value, so a new kind needs a slot of its own. Ids are
// unique within a kind only: the first channel of each kind gets 1.
qint64 nextId(EventContractChannelKind kind)
{
    // One counter per kind; ids are never reused while the app runs.
    static std::array<qint64, 6> counters{};
    return ++counters[std::size_t(kind)];
}

} // namespace

QString EventContractWsChannel::eventNameOf(EventContractChannelKind kind)
{
    // These names are both what is sent in requests and what distributePacket compares with a
    // frame's type, so the two places must agree.
    switch (kind) {
    case EventContractChannelKind::price: return QStringLiteral("PRICE");
    case EventContractChannelKind::orderOpen: return QStringLiteral("ORDER_OPEN");
    case EventContractChannelKind::fundBalance: return QStringLiteral("FUND_BALANCE");
    case EventContractChannelKind::userSettlement: return QStringLiteral("USER_SETTLEMENT");
    case EventContractChannelKind::lotteryTrigger: return QStringLiteral("LOTTERY_TRIGGER");
    case EventContractChannelKind::lotteryDrawResult: return QStringLiteral("LOTTERY_DRAW_RESULT");
    }
    return {};
}

bool EventContractWsChannel::carriesListenKey(EventContractChannelKind kind)
{
    // A listen key passed for one of these two kinds is discarded by the constructor and so never
    // reaches a frame.
    return kind != EventContractChannelKind::price && kind != EventContractChannelKind::fundBalance;
}

EventContractWsChannel::EventContractWsChannel(EventContractChannelKind kind, QStringList params,
                                               std::optional<QString> listenKey)
    : _kind(kind), _id(QString::number(nextId(kind))), _eventName(eventNameOf(kind)), _params(std::move(params)),
      _listenKey(carriesListenKey(kind) ? std::move(listenKey) : std::nullopt)
{
}

// Builds the key that frames are matched against: no parameters gives "PRICE", one gives
// "ORDER_OPEN@BTCUSDT", and several are joined with commas after the "@".
QString EventContractWsChannel::requestKey() const
{
    return _params.isEmpty() ? _eventName : _eventName + QLatin1Char('@') + _params.join(QLatin1Char(','));
}

QString EventContractWsChannel::frame(const QString& method) const
{
    OrderedJson f = OrderedJson::object();
    f["id"] = _id.toStdString();
    f["method"] = method.toStdString();
    f["params"] = OrderedJson::array({requestKey().toStdString()});
    // An empty key is treated like an absent one, and the field is left out.
    if (_listenKey && !_listenKey->isEmpty())
        f["listenKey"] = _listenKey->toStdString();
    return dumpCompactString(f);
}

// ---- registry -----------------------------------------------------------------------------------------

EventContractAppWebSocketChannel::EventContractAppWebSocketChannel(AppWebSocket::UrlProvider urlProvider,
                                                                   QObject* parent)
    : AppWebSocketChannel(std::move(urlProvider), parent)
{
}

// The pointer refers into the registry vector, so it must not be kept across a call that adds or
// removes entries.
EventContractAppWebSocketChannel::Entry* EventContractAppWebSocketChannel::find(const EventContractWsChannel& channel)
{
    auto it = std::find_if(_registry.begin(), _registry.end(), [&](const Entry& e) { return e.channel == channel; });
    return it == _registry.end() ? nullptr : &*it;
}

QList<EventContractWsChannel> EventContractAppWebSocketChannel::registeredChannels() const
{
    QList<EventContractWsChannel> out;
    for (const Entry& e : _registry)
        out << e.channel;
    return out;
}

int EventContractAppWebSocketChannel::listenerCount(const EventContractWsChannel& channel) const
{
    for (const Entry& e : _registry) {
        if (e.channel == channel)
            return int(e.subscriptions.size());
    }
    return 0;
}

void EventContractAppWebSocketChannel::announce(const EventContractWsChannel& channel)
{
    logger.d(QStringLiteral("WebSocket(EC): subscribe ") + channel.requestKey());
    // Stamped for delayed announcements as well, so the throttle counts from the last subscribe
    // frame requested here.
    _lastSubscribeMs = Clock::instance().elapsedMs();
    webSocket()->request(channel.subscribeFrame());
}

void EventContractAppWebSocketChannel::subscribe(const EventContractWsSubscriptionPtr& subscription)
{
    if (!subscription)
        return;
    // The channel is already registered, so the new listener joins it and no second subscribe
    // frame is sent.
    if (Entry* existing = find(subscription->channel)) {
        existing->subscriptions.push_back(subscription);
        return;
    }
    // Registered before it is announced, so a reconnect during the throttle wait already includes
    // this channel in its replay.
    _registry.push_back(Entry{subscription->channel, {subscription}});
    // 9999 stands for "nothing announced yet" and lets the first channel through at once, provided
    // the throttle is not longer than that. Otherwise only the rest of the interval is waited:
    // with a limit of 300 ms and 120 ms gone, the delay is 180 ms.
    const qint64 elapsed = _lastSubscribeMs ? Clock::instance().elapsedMs() - *_lastSubscribeMs : 9999;
    if (elapsed >= subscribeThrottleMs) {
        announce(subscription->channel);
        return;
    }
    const EventContractWsChannel channel = subscription->channel;
    Clock::instance().singleShot(
        subscribeThrottleMs - elapsed,
        [this, channel]() {
            // The last listener may have been given back during the wait, in which case there is
            // nothing left to announce.
            if (find(channel))
                announce(channel);
        },
        this);
}

// Returns whether the listener was registered. The server is told only when the channel's last
// listener goes; until then the others still need the stream.
bool EventContractAppWebSocketChannel::unsubscribe(const EventContractWsSubscriptionPtr& subscription)
{
    if (!subscription)
        return false;
    const channel_registry::Detach detached = channel_registry::detach(_registry, subscription);
    // Built from the listener given back last: its own id.
    if (detached == channel_registry::Detach::lastGone)
        webSocket()->request(subscription->channel.unsubscribeFrame());
    return detached != channel_registry::Detach::notFound;
}

void EventContractAppWebSocketChannel::connectStatusChanged(bool connected)
{
    // Emitted for both states and even with an empty registry; the replay below needs a connection
    // and at least one channel.
    Q_EMIT connectionChanged(connected);
    if (!connected || _registry.empty())
        return;
    // After the connection has finished reporting: only then does it take frames.
    QMetaObject::invokeMethod(this, [this]() { replayAfterConnect(); }, Qt::QueuedConnection);
}

void EventContractAppWebSocketChannel::replayAfterConnect()
{
    // Checked again because this runs from the event queue, and by then the registry may be empty
    // or the connection gone.
    if (_registry.empty() || webSocket()->status() != WSConnectStatus::connected)
        return;
    // Measured from the last replay, not from the last announcement. The division drops fractions:
    // 3900 ms counts as 3 seconds, so with a gap of 3 it would still be held back. 999 stands for
    // "no replay yet".
    const qint64 seconds = _lastReplayMs ? (Clock::instance().elapsedMs() - *_lastReplayMs) / 1000 : 999;
    if (seconds > replayGapSeconds) {
        replay();
        return;
    }
    // Cancelling first means that a burst of reconnects ends in a single replay, timed from the
    // latest of them.
    _replayTimer.cancel();
    _replayTimer = Timer::singleShot(
        replayDelayMs,
        [this]() {
            if (!_registry.empty())
                replay();
        },
        this);
    logger.d(QStringLiteral("WebSocket(EC): debouncing reconnect subscribe, last subscribe was ") +
             QString::number(seconds) + QStringLiteral("s ago"));
}

// Sends one subscribe frame per channel, however many listeners it has. It leaves _lastSubscribeMs
// alone, so a replay does not delay the next new channel.
void EventContractAppWebSocketChannel::replay()
{
    _lastReplayMs = Clock::instance().elapsedMs();
    // Copied: a request may report a status change whose handlers change the registry.
    const auto channels = registeredChannels();
    for (const EventContractWsChannel& c : channels) {
        logger.d(QStringLiteral("WebSocket(EC): reconnect subscribe ") + c.requestKey());
        webSocket()->request(c.subscribeFrame());
    }
}

bool EventContractAppWebSocketChannel::distributeFrame(AppWebSocket* socket, const json_frame::Frame& frame)
{
    return distributePacket(socket, frame.object());
}

// Delivers the frame to its listeners, then looks for the 499 code. Returns true only when that
// code stopped the socket, false for everything else, including frames nobody listens to.
bool EventContractAppWebSocketChannel::distributePacket(AppWebSocket* socket, const QJsonObject& frame)
{
    const QString type = frame.value(QLatin1String("type")).toString();
    const QJsonValue data = frame.value(QLatin1String("data"));
    const auto keyOf = [](const QString& event, const QString& symbol) { return event + QLatin1Char('@') + symbol; };

    // The matching listeners are taken first: a handler may subscribe or give back while it runs.
    std::vector<EventContractWsSubscriptionPtr> targets;
    const auto collect = [&](const std::function<bool(const EventContractWsChannel&)>& wanted) {
        for (const Entry& e : _registry) {
            if (wanted(e.channel))
                targets.insert(targets.end(), e.subscriptions.begin(), e.subscriptions.end());
        }
    };
    if (type == QLatin1String("PRICE") && data.isObject()) {
        const QString symbol = data.toObject().value(QLatin1String("symbol")).toString();
        if (!symbol.isEmpty()) {
            collect([&](const EventContractWsChannel& c) {
                return c.kind() == EventContractChannelKind::price && c.requestKey() == keyOf(c.eventName(), symbol);
            });
        }
        // Price listeners without parameters get every price object, after those that asked for
        // this symbol. With "BTCUSDT", "PRICE@BTCUSDT" listeners are called first, then plain
        // "PRICE" ones.
        collect([](const EventContractWsChannel& c) {
            return c.kind() == EventContractChannelKind::price && c.params().isEmpty();
        });
    } else if (type == QLatin1String("ORDER_OPEN") && data.isObject()) {
        const QString symbol = data.toObject().value(QLatin1String("symbol")).toString();
        // Order pushes have no catch-all: a frame without a symbol reaches no listener.
        if (!symbol.isEmpty()) {
            collect([&](const EventContractWsChannel& c) {
                return c.kind() == EventContractChannelKind::orderOpen && c.requestKey() == keyOf(c.eventName(), symbol);
            });
        }
    } else if (type == QLatin1String("USER_SETTLEMENT") || type == QLatin1String("LOTTERY_TRIGGER") ||
               type == QLatin1String("LOTTERY_DRAW_RESULT") || type == QLatin1String("FUND_BALANCE")) {
        // These types are matched by name alone, and data is not examined here; the reader wrapped
        // around the callback does that.
        collect([&](const EventContractWsChannel& c) { return c.eventName() == type; });
    }
    for (const auto& s : targets) {
        if (s->onFrame)
            s->onFrame(frame);
    }

    const QJsonValue code = frame.value(QLatin1String("code"));
    // The code must be a JSON number; the string "499" is ignored.
    if (code.isDouble() && code.toDouble() == 499.0) {
        logger.e(QStringLiteral("WebSocket(EC) received 499 error (too many requests), stopping all operations"));
        std::vector<Entry> all;
        // The registry is emptied before any frame is sent, so a status change caused by those
        // requests finds nothing to replay. The swapped-out copy still supplies the unsubscribe
        // frames.
        all.swap(_registry);
        _replayTimer.cancel();
        for (const Entry& e : all)
            webSocket()->request(e.channel.unsubscribeFrame());
        (socket ? socket : webSocket())->stopDueTo499();
        Q_EMIT registryCleared();
        return true;
    }
    return false;
}

// ---- the app's channel --------------------------------------------------------------------------------

namespace {
template<class Push>
std::function<void(const QJsonObject&)> reader(std::function<void(const Push&)> onPush)
{
    // Frames whose data is not an object or does not parse as Push are dropped silently, so the
    // callback sees only complete values.
    return [onPush = std::move(onPush)](const QJsonObject& frame) {
        const QJsonValue data = frame.value(QLatin1String("data"));
        if (!data.isObject())
            return;
        if (const auto push = Push::tryParse(data.toObject()))
            onPush(*push);
    };
}

// The returned pointer identifies the listener and is what unsubscribe needs later, so the caller
// has to keep it.
EventContractWsSubscriptionPtr add(EventContractWsChannel channel, std::function<void(const QJsonObject&)> onFrame)
{
    auto s = std::make_shared<EventContractWsSubscription>(EventContractWsSubscription{std::move(channel), std::move(onFrame)});
    eventContractWsChannel().subscribe(s);
    return s;
}
} // namespace

EventContractAppWebSocketChannel& eventContractWsChannel()
{
    // The address is passed as a function, so it is worked out when the provider is called, not
    // when the channel is built.
    return slotInstance<EventContractAppWebSocketChannel>(
        [] { return new EventContractAppWebSocketChannel([]() { return eventContractWsUrl(); }); });
}

void resetEventContractWsChannelForTest()
{
    instanceSlot<EventContractAppWebSocketChannel>().reset();
}

EventContractPublicWs& EventContractPublicWs::instance()
{
    static EventContractPublicWs ws;
    return ws;
}

EventContractWsSubscriptionPtr EventContractPublicWs::subscribePrice(std::function<void(const EventContractWsPricePush&)> onPush)
{
    return add(EventContractPriceChannel(), reader(std::move(onPush)));
}

EventContractWsSubscriptionPtr EventContractPublicWs::subscribeOrderOpen(
    const QString& contractSymbol, const std::optional<QString>& listenKey,
    std::function<void(const EventContractWsOrderOpenPush&)> onPush)
{
    // Trimmed because frames are matched by exact key: a stray space would make "ORDER_OPEN@
    // BTCUSDT" miss its pushes. A blank symbol throws before anything is registered.
    const QString symbol = contractSymbol.trimmed();
    if (symbol.isEmpty())
        throw std::invalid_argument("contractSymbol: empty");
    return add(EventContractOrderOpenChannel(symbol, listenKey), reader(std::move(onPush)));
}

EventContractWsSubscriptionPtr EventContractPublicWs::subscribeFundBalance(
    std::function<void(const EventContractWsFundBalancePush&)> onPush)
{
    return add(EventContractFundBalanceChannel(), reader(std::move(onPush)));
}

bool EventContractPublicWs::unsubscribe(const EventContractWsSubscriptionPtr& subscription)
{
    return eventContractWsChannel().unsubscribe(subscription);
}

EventContractPrivateWs& EventContractPrivateWs::instance()
{
    static EventContractPrivateWs ws;
    return ws;
}

EventContractWsSubscriptionPtr EventContractPrivateWs::subscribeSettlement(
    const QString& listenKey, std::function<void(const EventContractWsSettlementPush&)> onPush)
{
    // The key is not checked here: an empty one still registers the listener, and the frame then
    // goes out without a listenKey field.
    return add(EventContractUserSettlementChannel(listenKey), reader(std::move(onPush)));
}

EventContractWsSubscriptionPtr EventContractPrivateWs::subscribeLotteryTrigger(
    const QString& listenKey, std::function<void(const EventContractWsLotteryTriggerPush&)> onPush)
{
    return add(EventContractLotteryTriggerChannel(listenKey), reader(std::move(onPush)));
}

EventContractWsSubscriptionPtr EventContractPrivateWs::subscribeLotteryDrawResult(
    const QString& listenKey, std::function<void(const EventContractLotteryDrawResult&)> onPush)
{
    return add(EventContractLotteryDrawResultChannel(listenKey), reader(std::move(onPush)));
}

bool EventContractPrivateWs::unsubscribe(const EventContractWsSubscriptionPtr& subscription)
{
    // Both facades use the same registry, so a subscription made through one can also be ended
    // through the other.
    return eventContractWsChannel().unsubscribe(subscription);
}

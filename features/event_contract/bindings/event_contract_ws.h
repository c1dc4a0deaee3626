#pragma once
// The event-contract socket: its URL, its channels and the two subscription front ends.
//
// The service speaks its own frames: {"id":"3","method":"SUBSCRIBE","params":["PRICE"]} plus
// "listenKey" on the private and order-open channels, and pushes {"type": ..., "data": {...}}. So
// this channel keeps its own registry on the shared connection (AppWebSocket): one server
// subscription per equal channel however many listeners, at most one new subscribe frame a second,
// each channel replayed with its own frame after a reconnect (at most once every 2 s), frames routed
// by "type", and the 499 stop applied by forgetting everything and pausing the connection.
//
// The listen key is the user's access token: it goes in frames only, never into a log line.
#include "common/network/websocket/app_web_socket_channel.h"
#include "features/event_contract/models/event_contract_reward_models.h"
#include "features/event_contract/models/event_contract_ws_models.h"
#include "platform/core/clock.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

/// The URL now: the line's event-contract socket, else the QA test back end's (QA flavour on the
/// test environment), else wss://<main host>/event-contract/ws; "" when there is no host.
QString eventContractWsUrl();

enum class EventContractChannelKind { price, orderOpen, fundBalance, userSettlement, lotteryTrigger, lotteryDrawResult };

/// One channel of the event-contract socket. Equal channels (same kind, event, parameters and
/// listen key) share one server subscription; the id is not part of equality.
class EventContractWsChannel
{
public:
    EventContractWsChannel() = default;
    /// Takes the next id of its kind.
    EventContractWsChannel(EventContractChannelKind kind, QStringList params, std::optional<QString> listenKey);

    EventContractChannelKind kind() const { return _kind; }
    const QString& id() const { return _id; }
    const QString& eventName() const { return _eventName; }
    const QStringList& params() const { return _params; }
    const std::optional<QString>& listenKey() const { return _listenKey; }
    /// "PRICE", or "ORDER_OPEN@btc_usdt" for a channel with parameters.
    QString requestKey() const;
    QString subscribeFrame() const { return frame(QStringLiteral("SUBSCRIBE")); }
    QString unsubscribeFrame() const { return frame(QStringLiteral("UNSUBSCRIBE")); }

    bool operator==(const EventContractWsChannel& o) const
    {
        return _kind == o._kind && _eventName == o._eventName && _params == o._params && _listenKey == o._listenKey;
    }

    static QString eventNameOf(EventContractChannelKind kind);
    static bool carriesListenKey(EventContractChannelKind kind);

private:
    QString frame(const QString& method) const;

    EventContractChannelKind _kind = EventContractChannelKind::price;
    QString _id;
    QString _eventName;
    QStringList _params;
    std::optional<QString> _listenKey;
};

// The six channel kinds. Each takes the next id of its own kind; they slice into the common channel.
struct EventContractPriceChannel : EventContractWsChannel
{
    EventContractPriceChannel() : EventContractWsChannel(EventContractChannelKind::price, {}, std::nullopt) {}
};
struct EventContractOrderOpenChannel : EventContractWsChannel
{
    EventContractOrderOpenChannel(const QString& contractSymbol, const std::optional<QString>& listenKey)
        : EventContractWsChannel(EventContractChannelKind::orderOpen, {contractSymbol}, listenKey)
    {
    }
};
struct EventContractFundBalanceChannel : EventContractWsChannel
{
    EventContractFundBalanceChannel() : EventContractWsChannel(EventContractChannelKind::fundBalance, {}, std::nullopt) {}
};
struct EventContractUserSettlementChannel : EventContractWsChannel
{
    explicit EventContractUserSettlementChannel(const QString& listenKey)
        : EventContractWsChannel(EventContractChannelKind::userSettlement, {}, listenKey)
    {
    }
};
struct EventContractLotteryTriggerChannel : EventContractWsChannel
{
    explicit EventContractLotteryTriggerChannel(const QString& listenKey)
        : EventContractWsChannel(EventContractChannelKind::lotteryTrigger, {}, listenKey)
    {
    }
};
struct EventContractLotteryDrawResultChannel : EventContractWsChannel
{
    explicit EventContractLotteryDrawResultChannel(const QString& listenKey)
        : EventContractWsChannel(EventContractChannelKind::lotteryDrawResult, {}, listenKey)
    {
    }
};

/// One listener: its channel and a handler of whole frames. The caller keeps it to give it back.
struct EventContractWsSubscription
{
    EventContractWsChannel channel;
    std::function<void(const QJsonObject& frame)> onFrame;
};
using EventContractWsSubscriptionPtr = std::shared_ptr<EventContractWsSubscription>;

class EventContractAppWebSocketChannel : public AppWebSocketChannel
{
    Q_OBJECT

public:
    static constexpr qint64 replayGapSeconds = 2;
    static constexpr qint64 replayDelayMs = 2000;

    explicit EventContractAppWebSocketChannel(AppWebSocket::UrlProvider urlProvider, QObject* parent = nullptr);

    /// Joins an equal registered channel silently; a new one is announced (one frame a second).
    void subscribe(const EventContractWsSubscriptionPtr& subscription);
    /// True when it was registered; the last listener of a channel sends its unsubscribe frame.
    bool unsubscribe(const EventContractWsSubscriptionPtr& subscription);

    QList<EventContractWsChannel> registeredChannels() const;
    int listenerCount(const EventContractWsChannel& channel) const;

    void connectStatusChanged(bool connected) override;
    bool distributePacket(AppWebSocket* socket, const QJsonObject& frame) override;
    bool distributeFrame(AppWebSocket* socket, const json_frame::Frame& frame) override;

Q_SIGNALS:
    /// Every change of the connection's state.
    void connectionChanged(bool connected);
    /// After a 499 stop emptied the registry: holders of subscriptions must subscribe again.
    void registryCleared();

private:
    struct Entry
    {
        EventContractWsChannel channel;
        std::vector<EventContractWsSubscriptionPtr> subscriptions;
    };
    Entry* find(const EventContractWsChannel& channel);
    void announce(const EventContractWsChannel& channel);
    void replayAfterConnect();
    void replay();

    std::vector<Entry> _registry;
    std::optional<qint64> _lastReplayMs;
    std::optional<qint64> _lastSubscribeMs;
    Timer _replayTimer;
};

/// The app's one event-contract channel, created (and connecting) on first use.
EventContractAppWebSocketChannel& eventContractWsChannel();
/// Test hook: drops the channel and its connection; the next use builds a fresh one.
void resetEventContractWsChannelForTest();

class EventContractPublicWs
{
public:
    static EventContractPublicWs& instance();
    EventContractWsSubscriptionPtr subscribePrice(std::function<void(const EventContractWsPricePush&)> onPush);
    /// Throws std::invalid_argument ("contractSymbol": "empty") for a blank symbol.
    EventContractWsSubscriptionPtr subscribeOrderOpen(const QString& contractSymbol, const std::optional<QString>& listenKey,
                                                      std::function<void(const EventContractWsOrderOpenPush&)> onPush);
    EventContractWsSubscriptionPtr subscribeFundBalance(std::function<void(const EventContractWsFundBalancePush&)> onPush);
    bool unsubscribe(const EventContractWsSubscriptionPtr& subscription);
};

class EventContractPrivateWs
{
public:
    static EventContractPrivateWs& instance();
    EventContractWsSubscriptionPtr subscribeSettlement(const QString& listenKey,
                                                       std::function<void(const EventContractWsSettlementPush&)> onPush);
    EventContractWsSubscriptionPtr subscribeLotteryTrigger(
        const QString& listenKey, std::function<void(const EventContractWsLotteryTriggerPush&)> onPush);
    EventContractWsSubscriptionPtr subscribeLotteryDrawResult(
        const QString& listenKey, std::function<void(const EventContractLotteryDrawResult&)> onPush);
    bool unsubscribe(const EventContractWsSubscriptionPtr& subscription);
};

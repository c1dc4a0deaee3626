#pragma once
// The subscription registry on top of one socket connection.
//
// Listeners subscribe to server channels through it. It counts the listeners of each channel so the
// server sees one subscription however many listeners there are, sends at most one new subscribe
// request per second, re-subscribes every channel in one frame when the connection comes back, hands
// each incoming frame to the listeners of its channel, and applies the server's 499 rule ("too many
// requests") by forgetting every subscription and stopping the connection.
//
// Each channel is requested once per connection: the re-subscribe frame is built from the registry
// when it is sent and carries only channels not yet requested on this connection, and a throttled
// request skips a channel the re-subscribe already carried. Channels keep their own listen key: a
// registry holding several keys re-subscribes with one frame per key.
//
// Frames are JSON texts written with the order-keeping writer; the server reads them in this order:
//   subscribe:    {"params":["ticker@btc_usdt"],"listenKey":"...","method":"subscribe"}
//   re-subscribe: {"params":["tickers","balance"],"method":"subscribe","listenKey":"..."}
#include "common/network/websocket/app_web_socket.h"
#include "common/network/websocket/json_frame.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <tuple>
#include <vector>

/// A server channel: event name, parameters and listen key. A value; equal channels share one
/// server subscription.
class WsChannel
{
public:
    WsChannel() = default;
    explicit WsChannel(QString eventName, std::optional<QStringList> params = std::nullopt,
                       std::optional<QString> listenKey = std::nullopt);

    const QString& eventName() const { return _eventName; }
    const std::optional<QStringList>& params() const { return _params; }
    const std::optional<QString>& listenKey() const { return _listenKey; }

    /// What incoming frames carry in "event": the event name, or "<event>@<p1>,<p2>".
    const QString& eventKey() const { return _eventKey; }
    /// What the request sends in "params"; the same text as eventKey.
    const QString& requestEventKey() const { return _eventKey; }

    QString requestSubscribeData() const { return requestData(QStringLiteral("subscribe")); }
    QString requestUnsubscribeData() const { return requestData(QStringLiteral("unsubscribe")); }

    /// What equality and the hash read: event name, parameters and listen key.
    std::tuple<const QString&, const std::optional<QStringList>&, const std::optional<QString>&> props() const
    {
        return {_eventName, _params, _listenKey};
    }
    bool operator==(const WsChannel& other) const { return props() == other.props(); }

private:
    QString requestData(const QString& method) const;

    QString _eventName;
    std::optional<QStringList> _params;
    std::optional<QString> _listenKey;
    QString _eventKey;
};

size_t qHash(const WsChannel& channel, size_t seed = 0);

class WsChannelSubscription;
using WsChannelSubscriptionPtr = std::shared_ptr<WsChannelSubscription>;

/// One listener of a channel. The handle the caller keeps to unsubscribe; identity counts, not value.
class WsChannelSubscription
{
public:
    /// Receives the whole frame (with its "data"). May throw on a frame it cannot read: the frame is
    /// then logged as failed and the listeners after it get nothing.
    using DataHandler = std::function<void(const QJsonObject& frame)>;
    /// Receives the frame as read for routing, to read its "data" straight into records (the
    /// frames that come many times a second); same rules as DataHandler.
    using FrameHandler = std::function<void(const json_frame::Frame& frame)>;
    using SubscribedHandler = std::function<void(const WsChannelSubscriptionPtr& subscription)>;

    WsChannelSubscription(WsChannel channel, DataHandler onData, SubscribedHandler onSubscribed = {},
                          bool firstOnly = false)
        : channel(std::move(channel)), onData(std::move(onData)), onSubscribed(std::move(onSubscribed)),
          firstOnly(firstOnly)
    {
    }

    WsChannelSubscription(WsChannel channel, FrameHandler onFrame, SubscribedHandler onSubscribed, bool firstOnly)
        : channel(std::move(channel)), onFrame(std::move(onFrame)), onSubscribed(std::move(onSubscribed)),
          firstOnly(firstOnly)
    {
    }

    static WsChannelSubscriptionPtr create(WsChannel channel, DataHandler onData, SubscribedHandler onSubscribed = {},
                                           bool firstOnly = false)
    {
        return std::make_shared<WsChannelSubscription>(std::move(channel), std::move(onData), std::move(onSubscribed),
                                                       firstOnly);
    }
    static WsChannelSubscriptionPtr createReading(WsChannel channel, FrameHandler onFrame,
                                                  SubscribedHandler onSubscribed = {}, bool firstOnly = false)
    {
        return std::make_shared<WsChannelSubscription>(std::move(channel), std::move(onFrame), std::move(onSubscribed),
                                                       firstOnly);
    }

    const WsChannel channel;
    const DataHandler onData;
    const FrameHandler onFrame;
    const SubscribedHandler onSubscribed;
    /// Set when every listener of the channel passes one shared handler: only the channel's first
    /// listener runs it, so each frame is applied once.
    const bool firstOnly;
    /// Runs once the channel is subscribed again after a dropped connection: whatever the server
    /// pushed meanwhile never came.
    std::function<void()> onResubscribed;
};

class AppWebSocketChannel : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 subscribeThrottleMs = 1000;
    static constexpr qint64 reSubscribeMinGapSeconds = 3;
    static constexpr qint64 reSubscribeDelayMs = 2000;

    /// Creates the empty registry and the connection, which starts connecting at once.
    explicit AppWebSocketChannel(AppWebSocket::UrlProvider urlProvider, QObject* parent = nullptr);
    ~AppWebSocketChannel() override;

    AppWebSocket* webSocket() const { return _webSocket.get(); }

    /// Registers the listener (its onSubscribed runs first, with the subscription itself). The first
    /// listener of a channel sends the subscribe request, at most one per second.
    WsChannel subscribe(const WsChannelSubscriptionPtr& subscription);
    /// True when the subscription was registered and is now removed. The last listener of a channel
    /// sends the unsubscribe request.
    bool unsubscribe(const WsChannelSubscriptionPtr& subscription);
    /// Sends the unsubscribe request of every channel and forgets them all; listeners are not told.
    bool unsubscribeAll();
    /// Unsubscribes every listener whose channel matches, as unsubscribe() would one by one.
    /// Returns how many were removed.
    int unsubscribeWhere(const std::function<bool(const WsChannel&)>& predicate);

    /// Called by the connection on every change of status.
    virtual void connectStatusChanged(bool connected);
    /// Called by the connection for every incoming JSON object. True only when it carried code 499.
    virtual bool distributePacket(AppWebSocket* socket, const QJsonObject& frame);
    /// The same for a frame read for routing: listeners that read frames get it as it is, the
    /// others its whole object.
    virtual bool distributeFrame(AppWebSocket* socket, const json_frame::Frame& frame);

    /// The registered channels, in registration order.
    QList<WsChannel> channels() const;
    /// Listeners of an equal channel (0 when not registered).
    int listenerCount(const WsChannel& channel) const;

protected:
    /// Re-subscribes, from the registry as it is now, every channel not yet requested on this connection.
    void _doReconnectSubscribe();
    void _handle499Error(AppWebSocket* socket);

private:
    struct Entry
    {
        WsChannel channel;
        std::vector<WsChannelSubscriptionPtr> subscriptions;
        /// Requested on the current connection.
        bool sent = false;
    };
    Entry* find(const WsChannel& channel);
    const Entry* find(const WsChannel& channel) const;
    void sendSubscribe(const WsChannel& channel, const QString& logPrefix);
    /// Hands a frame with these routing members to its listeners (deliver runs each one) and
    /// applies the 499 rule; true when it carried code 499.
    bool route(AppWebSocket* socket, const std::optional<QString>& event, const std::optional<QString>& listenKey,
               const std::optional<double>& code, const std::function<void(const WsChannelSubscription&)>& deliver);

    // The connection is created in the constructor body, after the fields it reports to.
    std::vector<Entry> _registry;
    std::optional<qint64> _lastReSubscribeMs;
    Timer _reSubscribeTimer;
    bool _connectedBefore = false;
    /// The next re-subscription follows a drop: its listeners hear of it.
    bool _resubscribeAfterDrop = false;
    std::optional<qint64> _lastSubscribeMs;
    std::unique_ptr<AppWebSocket> _webSocket;
};

#pragma once
// Typed access to the spot and futures socket services through the core channel:
//   SpotPublicWs    spot public endpoint:    all tickers, one symbol's ticker
//   FuturePublicWs  futures public endpoint: all tickers, one symbol's ticker
//   SpotPrivateWs   spot private endpoint:   balance changes, authorised by a listen key
//
// Each is one instance created on first use; creating it opens its connection, which then lives for
// the whole process and follows the current network line. Every subscribe returns the handle the
// caller keeps for unsubscribe; its data function gets typed records decoded from the frame's "data".
// A frame whose "data" has the wrong shape reaches no listener and is logged by the connection.
#include "common/network/websocket/app_web_socket_channel.h"
#include "common/network/websocket/spot_balance_ws.h"
#include "common/network/websocket/symbol_ticker.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <memory>

class UserService;

class SpotPublicWs
{
public:
    using TickersHandler = std::function<void(const QList<SpotSymbolTicker>&)>;
    using TickerHandler = std::function<void(const SpotSymbolTicker&)>;
    using SubscribedHandler = WsChannelSubscription::SubscribedHandler;

    static SpotPublicWs& instance();
    /// The current line's spot socket URL + "/public".
    static QString url();

    /// The "tickers" channel. Listeners pass one shared handler: each frame runs only the first's.
    WsChannelSubscriptionPtr subscribeTickers(TickersHandler onData, SubscribedHandler onSubscribed);
    /// The "ticker@<symbol>" channel.
    WsChannelSubscriptionPtr subscribeTicker(TickerHandler onData, const QString& symbol,
                                             SubscribedHandler onSubscribed = {});
    bool unsubscribe(const WsChannelSubscriptionPtr& subscription);

    AppWebSocketChannel& channel() { return *_channel; }

    /// The listeners these subscribe operations register, for any channel.
    static WsChannelSubscriptionPtr tickersSubscription(TickersHandler onData, SubscribedHandler onSubscribed);
    static WsChannelSubscriptionPtr tickerSubscription(TickerHandler onData, const QString& symbol,
                                                       SubscribedHandler onSubscribed);

    /// Test hook: closes the connection and forgets the instance.
    static void resetForTest();

private:
    SpotPublicWs();
    std::unique_ptr<AppWebSocketChannel> _channel;
};

class FuturePublicWs
{
public:
    using TickersHandler = std::function<void(const QList<FutureSymbolTicker>&)>;
    using TickerHandler = std::function<void(const FutureSymbolTicker&)>;
    using SubscribedHandler = WsChannelSubscription::SubscribedHandler;

    static FuturePublicWs& instance();
    /// The current line's futures socket URL + "/public".
    static QString url();

    WsChannelSubscriptionPtr subscribeTickers(TickersHandler onData, SubscribedHandler onSubscribed);
    WsChannelSubscriptionPtr subscribeTicker(TickerHandler onData, const QString& symbol);
    bool unsubscribe(const WsChannelSubscriptionPtr& subscription);

    AppWebSocketChannel& channel() { return *_channel; }

    static void resetForTest();

private:
    FuturePublicWs();
    std::unique_ptr<AppWebSocketChannel> _channel;
};

class SpotPrivateWs
{
public:
    using BalanceHandler = std::function<void(const SpotBalanceWs&)>;
    using SubscribedHandler = WsChannelSubscription::SubscribedHandler;

    static SpotPrivateWs& instance();
    /// The current line's spot socket URL + "/private".
    static QString url();

    /// The "balance" channel of one listen key (the signed-in user's access token, or the empty text).
    /// Once the user signs out, every private subscription is dropped, so a later reconnect cannot
    /// send the old token again; the owners subscribe anew after the next sign-in.
    WsChannelSubscriptionPtr subscribeBalance(const QString& listenKey, BalanceHandler onData,
                                              SubscribedHandler onSubscribed);
    bool unsubscribe(const WsChannelSubscriptionPtr& subscription);
    /// Unsubscribes every listener of this socket; returns how many there were.
    int dropPrivateSubscriptions();

    AppWebSocketChannel& channel() { return *_channel; }

    static void resetForTest();

private:
    SpotPrivateWs();
    void followSignOut();

    std::unique_ptr<AppWebSocketChannel> _channel;
    QPointer<UserService> _user;
    QMetaObject::Connection _userConnection;
};

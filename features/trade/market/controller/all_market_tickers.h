#pragma once
// The all-market spot and future ticker feeds that keep the market data sources current while a
// market list is shown with the app in front. Shared by the market tab and the symbol picker.
#include "common/network/websocket/app_web_socket_channel.h"

#include <QMetaObject>
#include <functional>

class QObject;

class AllMarketTickers
{
public:
    /// followingChanged runs whenever following() flips (never from the destructor); owner is the
    /// context of the app-state connection.
    AllMarketTickers(QObject* owner, std::function<void()> followingChanged);
    AllMarketTickers(const AllMarketTickers&) = delete;
    AllMarketTickers& operator=(const AllMarketTickers&) = delete;
    ~AllMarketTickers();

    bool following() const { return _spot || _future; }
    /// The two all-tickers subscriptions; null while not subscribed.
    const WsChannelSubscriptionPtr& spotTickersSubscription() const { return _spot; }
    const WsChannelSubscriptionPtr& futureTickersSubscription() const { return _future; }
    /// The list reports whether it is shown; the feeds run while it is and the app is in front.
    void setShown(bool shown);
    /// Subscribes afresh (dropping any earlier subscription).
    void start();
    void stop();
    /// Stops and no longer follows the app's state.
    void close();

private:
    void update();
    void unsubscribe();

    std::function<void()> _followingChanged;
    bool _shown = false;
    bool _active = false;
    WsChannelSubscriptionPtr _spot;
    WsChannelSubscriptionPtr _future;
    QMetaObject::Connection _lifecycle;
};

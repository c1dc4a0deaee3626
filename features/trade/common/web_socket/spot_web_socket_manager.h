/*
 * Describes what can be followed on the two spot sockets and who hears about it. A topic object
 * turns an event, with its parameters if it has any, into the channel key under which the
 * WebSocketManager base counts holders. Frames reach parseData() through the base, and the
 * listener interfaces carry the typed results to screens. The manager constructors are private, so
 * callers go through instance().
 */
#pragma once
// The spot socket service: market data on "/public", the signed-in user's balances, orders and
// fills on "/private". Both are single instances created on first use, living for the process.
#include "common/network/websocket/spot_balance_ws.h"
#include "features/trade/common/models/market_records.h"
#include "features/trade/common/models/spot_order_info.h"
#include "features/trade/common/web_socket/web_socket_manager.h"
#include "platform/get/subscription.h"

#include <QList>
#include <optional>

namespace web_socket {

enum class SpotPublicEvent { trade, kline, depth, depthUpdate, ticker, tickers, netAsset };
QString wireName(SpotPublicEvent e);
std::optional<SpotPublicEvent> spotPublicEventFromString(const QString& text);

enum class SpotPrivateEvent { balance, trigger, order, trade, lever, leaderOrder, followerOrder };
QString wireName(SpotPrivateEvent e);
std::optional<SpotPrivateEvent> spotPrivateEventFromString(const QString& text);

class SpotPublicTopic : public Topic
{
public:
    SpotPublicTopic(SpotPublicEvent event, QStringList params = {}) : event(event), params(std::move(params)) {}
    // Parameter order is part of the key: the same values in another order make a different
    // channel with holders of its own.
    QString key() const override { return channelKey(wireName(event), params); }
    static std::optional<SpotPublicTopic> fromString(const QString& text);
    SpotPublicEvent event;
    QStringList params;
};

class SpotPrivateTopic : public Topic
{
public:
    explicit SpotPrivateTopic(SpotPrivateEvent event) : event(event) {}
    QString key() const override { return wireName(event); }
    static std::optional<SpotPrivateTopic> fromString(const QString& text);
    SpotPrivateEvent event;
};

// The virtual base lets one class be both a public and a private listener and still hold a single
// Listener, so its pointer converts without ambiguity for addListener() and removeListener().
class SpotPublicListener : public virtual Listener
{
public:
    // The empty bodies let a listener override just the callbacks it needs.
    virtual void didReceiveTradeData(const SpotTrade&, const QString& /*symbol*/) {}
    virtual void didReceiveKlineData(const SpotKline&, const QString& /*symbol*/, const QString& /*interval*/) {}
    virtual void didReceiveDepthUpdateData(const SpotDepth&, const QString& /*symbol*/) {}
    virtual void didReceiveTickerData(const SpotTicker24h&) {}
    virtual void didReceiveTickersData(const QList<SpotTicker24h>&) {}
};

class SpotPrivateListener : public virtual Listener
{
public:
    virtual void didReceiveBalanceChange(const SpotBalance&) {}
    // Carries no record, unlike the balance and order callbacks: the listener learns that
    // something changed, not what.
    virtual void didReceiveTriggerChange() {}
    virtual void didReceiveOrderChange(const SpotOrderInfo&) {}
    virtual void didReceiveTradeChange() {}
    virtual void didReceiveCopyTradeOrderChange() {}
};

class SpotPublicWsManager : public WebSocketManager
{
public:
    static SpotPublicWsManager& instance();
    void parseData(const QJsonObject& frame) override;
    bool distributeBytes(const QByteArray& bytes) override;
    static void resetForTest();

private:
    SpotPublicWsManager();
    Subscription _lineChanges;
};

class SpotPrivateWsManager : public WebSocketManager
{
public:
    static SpotPrivateWsManager& instance();
    void parseData(const QJsonObject& frame) override;
    static void resetForTest();

private:
    SpotPrivateWsManager();
    Subscription _lineChanges;
    Subscription _signIn;
};

/// Topic parameter i (negative counts from the end); throws when missing.
QString topicParam(const QStringList& params, int i);

} // namespace web_socket

/*
 * Offers the public spot and futures ticker feeds and the private spot balance feed, each class
 * over a channel of its own. A subscribe method wraps the caller's handler in a function that
 * decodes the frame, registers it with the channel and returns the subscription, which unsubscribe
 * takes back later. Single tickers and balances go through a QJsonObject and Record::fromJson,
 * while ticker lists are read from the frame directly. The private class also watches the user
 * service and drops its subscriptions on sign-out.
 */
#include "common/network/websocket/market_web_sockets.h"

#include "common/network/websocket/tickers_reader.h"
#include "common/log/logger.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/instance_slot.h"
#include "platform/get/get.h"

#include <QJsonArray>
#include <stdexcept>

namespace {

const QString kTickers = QStringLiteral("tickers");
const QString kTicker = QStringLiteral("ticker");
const QString kBalance = QStringLiteral("balance");

// The frame's "data" as an object; throws when it is something else.
QJsonObject decodeObject(const QJsonObject& frame)
{
    // A missing "data" gives an undefined value, so it is refused just like an array or null.
    const QJsonValue data = frame.value(QLatin1String("data"));
    if (!data.isObject())
        throw std::runtime_error("\"data\" of the frame is not an object");
    return data.toObject();
}

// A subscription whose data function gets the frame's "data" object read as a Record.
template <class Record, class Handler>
WsChannelSubscriptionPtr marketWsRecordSubscription(WsChannel channel, Handler onData,
                                                    WsChannelSubscription::SubscribedHandler onSubscribed = {})
{
    // Handler must be testable as a bool, as std::function is, since an empty one is allowed.
    return WsChannelSubscription::create(
        std::move(channel),
        [onData = std::move(onData)](const QJsonObject& frame) {
            // Decoding comes before the handler check, so bad data throws even when there is no
            // handler to call.
            const auto record = Record::fromJson(decodeObject(frame));
            if (onData)
                onData(record);
        },
        std::move(onSubscribed));
}

// The "tickers" channel read by reader; listeners pass one shared handler, so a frame runs only the first's.
template <class Reader, class Handler>
WsChannelSubscriptionPtr marketWsTickersSubscription(Reader reader, Handler onData,
                                                     WsChannelSubscription::SubscribedHandler onSubscribed)
{
    return WsChannelSubscription::createReading(
        WsChannel(kTickers),
        [reader, onData = std::move(onData)](const json_frame::Frame& frame) {
            // A reader that throws leaves the handler uncalled, so a listener does not see part of
            // a list.
            const auto tickers = reader(frame);
            if (onData)
                onData(tickers);
        },
        std::move(onSubscribed), true);
}

// Hands back the pointer it registered, which is the caller's handle for unsubscribing later.
WsChannelSubscriptionPtr marketWsSubscribe(AppWebSocketChannel& channel, WsChannelSubscriptionPtr subscription)
{
    channel.subscribe(subscription);
    return subscription;
}

} // namespace

// ---- SpotPublicWs ----------------------------------------------------------------------------------

SpotPublicWs::SpotPublicWs() : _channel(std::make_unique<AppWebSocketChannel>([]() { return url(); })) {}

SpotPublicWs& SpotPublicWs::instance()
{
    return slotInstance<SpotPublicWs>([] { return new SpotPublicWs(); });
}

// A reference taken from instance() before this must not be used afterwards; fetch it anew.
void SpotPublicWs::resetForTest()
{
    instanceSlot<SpotPublicWs>().reset();
}

// The constructor gives the channel a function that calls this rather than a finished text, so the
// address follows the domain manager's answer at the time the channel asks.
QString SpotPublicWs::url()
{
    return SpeedTestDomainManager::instance().spotWsUrl() + QStringLiteral("/public");
}

// Builds the subscription without registering it on this channel; subscribeTickers does both
// steps.
WsChannelSubscriptionPtr SpotPublicWs::tickersSubscription(TickersHandler onData, SubscribedHandler onSubscribed)
{
    return marketWsTickersSubscription(&tickers_reader::readSpotTickers, std::move(onData), std::move(onSubscribed));
}

// Not registered here either. The symbol becomes a list of one, so each symbol takes a
// subscription of its own.
WsChannelSubscriptionPtr SpotPublicWs::tickerSubscription(TickerHandler onData, const QString& symbol,
                                                          SubscribedHandler onSubscribed)
{
    return marketWsRecordSubscription<SpotSymbolTicker>(WsChannel(kTicker, QStringList{symbol}), std::move(onData),
                                                        std::move(onSubscribed));
}

WsChannelSubscriptionPtr SpotPublicWs::subscribeTickers(TickersHandler onData, SubscribedHandler onSubscribed)
{
    return marketWsSubscribe(*_channel, tickersSubscription(std::move(onData), std::move(onSubscribed)));
}

WsChannelSubscriptionPtr SpotPublicWs::subscribeTicker(TickerHandler onData, const QString& symbol,
                                                       SubscribedHandler onSubscribed)
{
    return marketWsSubscribe(*_channel, tickerSubscription(std::move(onData), symbol, std::move(onSubscribed)));
}

// Takes the pointer a subscribe method returned; the result is the channel's own answer.
bool SpotPublicWs::unsubscribe(const WsChannelSubscriptionPtr& subscription)
{
    return _channel->unsubscribe(subscription);
}

// ---- FuturePublicWs --------------------------------------------------------------------------------

FuturePublicWs::FuturePublicWs() : _channel(std::make_unique<AppWebSocketChannel>([]() { return url(); })) {}

FuturePublicWs& FuturePublicWs::instance()
{
    return slotInstance<FuturePublicWs>([] { return new FuturePublicWs(); });
}

void FuturePublicWs::resetForTest()
{
    instanceSlot<FuturePublicWs>().reset();
}

// Worked out on each call, like the spot address, but from the futures base.
QString FuturePublicWs::url()
{
    return SpeedTestDomainManager::instance().futureWsUrl() + QStringLiteral("/public");
}

// Builds and registers in one go; this class has no separate building step as the spot one has.
WsChannelSubscriptionPtr FuturePublicWs::subscribeTickers(TickersHandler onData, SubscribedHandler onSubscribed)
{
    return marketWsSubscribe(*_channel, marketWsTickersSubscription(&tickers_reader::readFutureTickers, std::move(onData),
                                                                    std::move(onSubscribed)));
}

// The subscribed handler is left at its empty default, so the caller has no callback for that
// moment.
WsChannelSubscriptionPtr FuturePublicWs::subscribeTicker(TickerHandler onData, const QString& symbol)
{
    return marketWsSubscribe(*_channel, marketWsRecordSubscription<FutureSymbolTicker>(
                                            WsChannel(kTicker, QStringList{symbol}), std::move(onData)));
}

bool FuturePublicWs::unsubscribe(const WsChannelSubscriptionPtr& subscription)
{
    return _channel->unsubscribe(subscription);
}

// ---- SpotPrivateWs ---------------------------------------------------------------------------------

SpotPrivateWs::SpotPrivateWs() : _channel(std::make_unique<AppWebSocketChannel>([]() { return url(); }))
{
    // The user service may not be there yet; the call then does nothing and subscribeBalance tries
    // again.
    followSignOut();
}

SpotPrivateWs& SpotPrivateWs::instance()
{
    return slotInstance<SpotPrivateWs>([] { return new SpotPrivateWs(); });
}

void SpotPrivateWs::resetForTest()
{
    instanceSlot<SpotPrivateWs>().reset();
}

QString SpotPrivateWs::url()
{
    return SpeedTestDomainManager::instance().spotWsUrl() + QStringLiteral("/private");
}

// May be called any number of times. When no service is found an earlier connection stays, the
// same service again changes nothing, so its signal is not connected twice, and a different
// service replaces the old one.
void SpotPrivateWs::followSignOut()
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || user == _user)
        return;
    // The old link goes first, or a sign-out reported by the former service would still drop the
    // subscriptions.
    QObject::disconnect(_userConnection);
    _user = user;
    // The channel is the context object, so Qt removes the connection when the channel is
    // destroyed and the captured this is not used after that.
    _userConnection = QObject::connect(user, &UserService::isLoggedInChanged, _channel.get(), [this]() {
        // The signal reports a change in either direction; a sign-in passes through without
        // effect.
        if (_user && !_user->isLoggedIn())
            dropPrivateSubscriptions();
    });
}

WsChannelSubscriptionPtr SpotPrivateWs::subscribeBalance(const QString& listenKey, BalanceHandler onData,
                                                         SubscribedHandler onSubscribed)
{
    // Done before subscribing, so that a service which appeared after construction is already
    // watched once there is something to drop.
    followSignOut();
    // The listen key is part of the channel, and nullopt stands where the ticker channels pass
    // their symbol list.
    return marketWsSubscribe(*_channel, marketWsRecordSubscription<SpotBalanceWs>(WsChannel(kBalance, std::nullopt, listenKey),
                                                                                std::move(onData), std::move(onSubscribed)));
}

bool SpotPrivateWs::unsubscribe(const WsChannelSubscriptionPtr& subscription)
{
    return _channel->unsubscribe(subscription);
}

int SpotPrivateWs::dropPrivateSubscriptions()
{
    // This class puts just balance subscriptions on its channel, so the predicate can take them
    // all without looking.
    const int dropped = _channel->unsubscribeWhere([](const WsChannel&) { return true; });
    // A repeated sign-out signal finds nothing left, returns 0 and adds no line to the log.
    if (dropped > 0)
        logger.d(QStringLiteral("WebSocket: signed out, dropped ") + QString::number(dropped) +
                 QStringLiteral(" private subscriptions"));
    return dropped;
}

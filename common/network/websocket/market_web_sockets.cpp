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
    const QJsonValue data = frame.value(QLatin1String("data"));
    if (!data.isObject())
        throw std::runtime_error("\"data\" of the frame is not an object");
    return data.toObject();
}

} // namespace

// ---- SpotPublicWs ----------------------------------------------------------------------------------

SpotPublicWs::SpotPublicWs() : _channel(std::make_unique<AppWebSocketChannel>([]() { return url(); })) {}

SpotPublicWs& SpotPublicWs::instance()
{
    auto& s = instanceSlot<SpotPublicWs>();
    if (!s)
        s.reset(new SpotPublicWs());
    return *s;
}

void SpotPublicWs::resetForTest()
{
    instanceSlot<SpotPublicWs>().reset();
}

QString SpotPublicWs::url()
{
    return SpeedTestDomainManager::instance().spotWsUrl() + QStringLiteral("/public");
}

WsChannelSubscriptionPtr SpotPublicWs::tickersSubscription(TickersHandler onData, SubscribedHandler onSubscribed)
{
    return WsChannelSubscription::createReading(
        WsChannel(kTickers),
        [onData = std::move(onData)](const json_frame::Frame& frame) {
            const auto tickers = tickers_reader::readSpotTickers(frame);
            if (onData)
                onData(tickers);
        },
        std::move(onSubscribed), true);
}

WsChannelSubscriptionPtr SpotPublicWs::tickerSubscription(TickerHandler onData, const QString& symbol,
                                                          SubscribedHandler onSubscribed)
{
    return WsChannelSubscription::create(
        WsChannel(kTicker, QStringList{symbol}),
        [onData = std::move(onData)](const QJsonObject& frame) {
            const auto ticker = SpotSymbolTicker::fromJson(decodeObject(frame));
            if (onData)
                onData(ticker);
        },
        std::move(onSubscribed));
}

WsChannelSubscriptionPtr SpotPublicWs::subscribeTickers(TickersHandler onData, SubscribedHandler onSubscribed)
{
    auto subscription = tickersSubscription(std::move(onData), std::move(onSubscribed));
    _channel->subscribe(subscription);
    return subscription;
}

WsChannelSubscriptionPtr SpotPublicWs::subscribeTicker(TickerHandler onData, const QString& symbol,
                                                       SubscribedHandler onSubscribed)
{
    auto subscription = tickerSubscription(std::move(onData), symbol, std::move(onSubscribed));
    _channel->subscribe(subscription);
    return subscription;
}

bool SpotPublicWs::unsubscribe(const WsChannelSubscriptionPtr& subscription)
{
    return _channel->unsubscribe(subscription);
}

// ---- FuturePublicWs --------------------------------------------------------------------------------

FuturePublicWs::FuturePublicWs() : _channel(std::make_unique<AppWebSocketChannel>([]() { return url(); })) {}

FuturePublicWs& FuturePublicWs::instance()
{
    auto& s = instanceSlot<FuturePublicWs>();
    if (!s)
        s.reset(new FuturePublicWs());
    return *s;
}

void FuturePublicWs::resetForTest()
{
    instanceSlot<FuturePublicWs>().reset();
}

QString FuturePublicWs::url()
{
    return SpeedTestDomainManager::instance().futureWsUrl() + QStringLiteral("/public");
}

WsChannelSubscriptionPtr FuturePublicWs::subscribeTickers(TickersHandler onData, SubscribedHandler onSubscribed)
{
    auto subscription = WsChannelSubscription::createReading(
        WsChannel(kTickers),
        [onData = std::move(onData)](const json_frame::Frame& frame) {
            const auto tickers = tickers_reader::readFutureTickers(frame);
            if (onData)
                onData(tickers);
        },
        std::move(onSubscribed), true);
    _channel->subscribe(subscription);
    return subscription;
}

WsChannelSubscriptionPtr FuturePublicWs::subscribeTicker(TickerHandler onData, const QString& symbol)
{
    auto subscription = WsChannelSubscription::create(
        WsChannel(kTicker, QStringList{symbol}), [onData = std::move(onData)](const QJsonObject& frame) {
            const auto ticker = FutureSymbolTicker::fromJson(decodeObject(frame));
            if (onData)
                onData(ticker);
        });
    _channel->subscribe(subscription);
    return subscription;
}

bool FuturePublicWs::unsubscribe(const WsChannelSubscriptionPtr& subscription)
{
    return _channel->unsubscribe(subscription);
}

// ---- SpotPrivateWs ---------------------------------------------------------------------------------

SpotPrivateWs::SpotPrivateWs() : _channel(std::make_unique<AppWebSocketChannel>([]() { return url(); }))
{
    followSignOut();
}

SpotPrivateWs& SpotPrivateWs::instance()
{
    auto& s = instanceSlot<SpotPrivateWs>();
    if (!s)
        s.reset(new SpotPrivateWs());
    return *s;
}

void SpotPrivateWs::resetForTest()
{
    instanceSlot<SpotPrivateWs>().reset();
}

QString SpotPrivateWs::url()
{
    return SpeedTestDomainManager::instance().spotWsUrl() + QStringLiteral("/private");
}

void SpotPrivateWs::followSignOut()
{
    UserService* user = Get::tryFind<UserService>();
    if (!user || user == _user)
        return;
    QObject::disconnect(_userConnection);
    _user = user;
    _userConnection = QObject::connect(user, &UserService::isLoggedInChanged, _channel.get(), [this]() {
        if (_user && !_user->isLoggedIn())
            dropPrivateSubscriptions();
    });
}

WsChannelSubscriptionPtr SpotPrivateWs::subscribeBalance(const QString& listenKey, BalanceHandler onData,
                                                         SubscribedHandler onSubscribed)
{
    followSignOut();
    auto subscription = WsChannelSubscription::create(
        WsChannel(kBalance, std::nullopt, listenKey),
        [onData = std::move(onData)](const QJsonObject& frame) {
            const auto balance = SpotBalanceWs::fromJson(decodeObject(frame));
            if (onData)
                onData(balance);
        },
        std::move(onSubscribed));
    _channel->subscribe(subscription);
    return subscription;
}

bool SpotPrivateWs::unsubscribe(const WsChannelSubscriptionPtr& subscription)
{
    return _channel->unsubscribe(subscription);
}

int SpotPrivateWs::dropPrivateSubscriptions()
{
    const int dropped = _channel->unsubscribeWhere([](const WsChannel&) { return true; });
    if (dropped > 0)
        logger.d(QStringLiteral("WebSocket: signed out, dropped ") + QString::number(dropped) +
                 QStringLiteral(" private subscriptions"));
    return dropped;
}

/*
 * Keeps up to four futures connections and turns their frames into listener calls. Raw bytes first
 * meet distributeBytes, which handles order-book updates and the all-tickers list of a public
 * connection directly and returns false for the rest. parseData takes a decoded JSON object,
 * matches its event first against the user events and then against the market topics, builds the
 * record and tells the listeners. The connections follow the speed-test domain manager: a change
 * of the futures line rebinds the server.
 */
#include "features/trade/common/web_socket/futures_web_socket_manager.h"

#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "features/trade/common/web_socket/depth_frame_scanner.h"
#include "features/trade/common/web_socket/tickers_frame_scanner.h"
#include "features/trade/common/web_socket/market_frame.h"
#include "features/trade/common/web_socket/spot_web_socket_manager.h"

#include <QJsonArray>
#include <QUrl>
#include <array>
#include <memory>

namespace web_socket {

namespace {
// The order must match FuturesEvent: wireName uses the enum value as an index, and the way back
// casts the index to the enum. A name put in the wrong place would send frames to the wrong case.
const QStringList kEvents{QStringLiteral("trade"),   QStringLiteral("kline"),      QStringLiteral("depth"),
                          QStringLiteral("depth_update"), QStringLiteral("ticker"), QStringLiteral("tickers"),
                          QStringLiteral("index_price"), QStringLiteral("mark_price"), QStringLiteral("fund_rate")};
// Tied to FuturesUserEvent by position in the same way. "trade" stands in both lists: the bare
// word is a user event, while "trade@btc_usdt" matches nothing here and is read as a market topic.
const QStringList kUserEvents{QStringLiteral("balance"), QStringLiteral("position"), QStringLiteral("trade"),
                              QStringLiteral("order"),   QStringLiteral("entrust"),  QStringLiteral("profit"),
                              QStringLiteral("track_entrust"), QStringLiteral("notify")};
// Order of the user channel's parameters.
const QStringList kUserParams{QStringLiteral("order@"),   QStringLiteral("trade@"),  QStringLiteral("balance@"),
                              QStringLiteral("position@"), QStringLiteral("entrust@"), QStringLiteral("profit@"),
                              QStringLiteral("track_entrust@"), QStringLiteral("notify@")};

// Slot 0 is the real public connection, 1 the real user one, 2 the simulated public one and 3 the
// simulated user one.
std::array<std::unique_ptr<FuturesWsManager>, 4>& managerSlots()
{
    static std::array<std::unique_ptr<FuturesWsManager>, 4> s;
    return s;
}

using market_frame::dataObject;
} // namespace

QString wireName(FuturesEvent e) { return kEvents.at(int(e)); }

std::optional<FuturesEvent> futuresEventFromString(const QString& text)
{
    return market_frame::eventFromList<FuturesEvent>(kEvents, text);
}

std::optional<FuturesUserEvent> futuresUserEventFromString(const QString& text)
{
    return market_frame::eventFromList<FuturesUserEvent>(kUserEvents, text);
}

std::optional<FuturesTopic> FuturesTopic::fromString(const QString& text)
{
    return market_frame::topicFromString<FuturesTopic>(text, futuresEventFromString);
}

FuturesWsManager& FuturesWsManager::kept(KlineMarketType type, bool isUser)
{
    // Made on first use, one per market kind and channel.
    auto& s = managerSlots()[(isSimulated(type) ? 2 : 0) + (isUser ? 1 : 0)];
    // The constructor is private, so std::make_unique could not call it; a member function can.
    if (!s)
        s.reset(new FuturesWsManager(type, isUser));
    return *s;
}
FuturesWsManager& FuturesWsManager::manager() { return kept(KlineMarketType::uType, false); }
FuturesWsManager& FuturesWsManager::userManager() { return kept(KlineMarketType::uType, true); }
FuturesWsManager& FuturesWsManager::simManager() { return kept(KlineMarketType::simUType, false); }
FuturesWsManager& FuturesWsManager::simUserManager() { return kept(KlineMarketType::simUType, true); }

// Destroys the managers, so references obtained earlier dangle afterwards. The next access builds
// new ones.
void FuturesWsManager::resetForTest()
{
    for (auto& s : managerSlots())
        s.reset();
}

// Only simulated or not matters here, so market kinds that agree on that share one connection.
FuturesWsManager& wsManager(KlineMarketType type, bool isUser)
{
    if (isSimulated(type))
        return isUser ? FuturesWsManager::simUserManager() : FuturesWsManager::simManager();
    return isUser ? FuturesWsManager::userManager() : FuturesWsManager::manager();
}

QString FuturesWsManager::url() const
{
    auto& domains = SpeedTestDomainManager::instance();
    QString base;
    if (isSimulated(_marketType)) {
        // The demo market follows the line's scheme, so a wss line never falls back to plain ws.
        const QString scheme = QUrl(domains.futureWsUrl()).scheme();
        // With a wss line the base is "wss", "://", the main host and "/fstream-mock". A line
        // without a scheme also gives wss.
        base = (scheme.isEmpty() ? QStringLiteral("wss") : scheme) + QStringLiteral("://") + domains.mainHost() +
               QStringLiteral("/fstream-mock");
    } else {
        base = domains.futureWsUrl();
    }
    // The channel is chosen by the path alone; both use the same base.
    return base + (_isUser ? QStringLiteral("/private") : QStringLiteral("/public"));
}

FuturesWsManager::FuturesWsManager(KlineMarketType type, bool isUser) : _marketType(type), _isUser(isUser)
{
    // The address is passed as a function, so a call to it reads the line in use at that moment
    // and not the one at construction.
    createSocket([this] { return url(); }, isUser);
    // The callback captures this, so the subscription is held as a member of the manager it calls.
    _lineChanges = SpeedTestDomainManager::instance().futureWsUrlStream().listen(
        [this](const QString&) { fstreamHostChanged(); });
    // A public connection leaves _signIn as it was default-built; signing out concerns the user
    // channel.
    if (isUser)
        _signIn = clearOnSignOut();
}

QJsonObject FuturesWsManager::userFrame(bool subscribe, const QString& listenKey)
{
    QJsonArray params;
    // For the key abc this gives "order@abc", "trade@abc" and so on through "notify@abc".
    // Subscribe and unsubscribe build the same list, so what was asked for can be taken back
    // exactly.
    for (const QString& p : kUserParams)
        params.append(p + listenKey);
    QJsonObject frame;
    frame.insert(QStringLiteral("method"), subscribe ? QStringLiteral("SUBSCRIBE") : QStringLiteral("UNSUBSCRIBE"));
    frame.insert(QStringLiteral("params"), params);
    return frame;
}

ChannelHandle FuturesWsManager::addUserChannel(const QString& listenKey)
{
    // Both frames are built now, from the same listen key, so the later unsubscribe names the key
    // that was subscribed. The channel itself is registered under a fixed name that does not
    // contain the listen key.
    return addChannelParam(userFrame(true, listenKey), userFrame(false, listenKey), QString::fromLatin1(userChannelKey),
                           true);
}

void FuturesWsManager::removeUserChannel(ChannelHandle& handle)
{
    removeChannelParam(handle);
}

void FuturesWsManager::fstreamHostChanged()
{
    wsService()->rebindServer();
}

void FuturesWsManager::parseData(const QJsonObject& frame)
{
    // Frames that are not events are dealt with first; the code below would throw on a frame
    // without an event text.
    if (handleNonEvent(frame))
        return;
    // Hands what was read to method of every futures listener; the record is read first, so a
    // bad frame reaches no one.
    const auto tell = [this](auto method, const auto&... read) {
        forEachListener<FuturesListener>([&](auto* l) { (l->*method)(read...); });
    };
    const QJsonValue ev = frame.value(QStringLiteral("event"));
    if (ev.isString()) {
        // The whole event text is compared, so a name with '@' and parameters falls through to the
        // topics below.
        if (const auto user = futuresUserEventFromString(ev.toString())) {
            const QJsonObject d = dataObject(frame);
            switch (*user) {
            case FuturesUserEvent::userBalance:
                tell(&FuturesListener::didReceiveFuturesUserBalanceData, FuturesBalance::fromJson(d));
                break;
            case FuturesUserEvent::userPosition:
                tell(&FuturesListener::didReceiveFuturesUserPositionData, FuturesPosition::fromJson(d));
                break;
            case FuturesUserEvent::userTrade:
                // Read but not delivered: FuturesListener has no method for it. The same holds for
                // notify below.
                FuturesTradeOrder::fromJson(d);
                break;
            case FuturesUserEvent::userOrder:
                tell(&FuturesListener::didReceiveFuturesUserOrderData, FuturesOrder::fromWsJson(d));
                break;
            case FuturesUserEvent::userEntrust:
                tell(&FuturesListener::didReceiveFuturesUserEntrustData, FuturesOrder::fromJson(d));
                break;
            case FuturesUserEvent::userProfit:
                tell(&FuturesListener::didReceiveFuturesUserProfitData, FuturesProfitOrder::fromJson(d));
                break;
            case FuturesUserEvent::userTrackEntrust:
                tell(&FuturesListener::didReceiveFuturesUserTrackEntrustData, FuturesOrderModel::fromMap(d));
                break;
            case FuturesUserEvent::userNotify:
                FuturesNotify::fromJson(d);
                break;
            }
            return;
        }
    }
    // An event that is not a text throws here, while a text with an unknown name gives no topic
    // and is passed over quietly.
    const auto topic = FuturesTopic::fromString(market_frame::eventText(frame));
    if (!topic)
        return;
    const QStringList& p = topic->params;
    // A market topic of one symbol: the record, then the symbol, both checked before delivery.
    const auto tellSymbol = [&](auto method, auto read) {
        // A data object of the wrong shape throws before any listener is called, and so does a
        // missing symbol, because tell's arguments are evaluated first.
        const auto r = read(dataObject(frame));
        tell(method, r, topicParam(p, 0));
    };
    switch (topic->event) {
    case FuturesEvent::trade:
        tellSymbol(&FuturesListener::didReceiveFuturesTradeData, &FuturesTrade::fromJson);
        break;
    case FuturesEvent::kline: {
        const auto r = FuturesKline::fromJson(dataObject(frame));
        // For "kline@btc_usdt,1m" the symbol is btc_usdt and the interval, taken from the end, is
        // 1m.
        const QString s = topicParam(p, 0), i = topicParam(p, -1);
        tell(&FuturesListener::didReceiveFuturesKlineData, r, s, i);
        break;
    }
    case FuturesEvent::depth:
        // A full snapshot is parsed and its parameters are checked, but no listener is told.
        FuturesDepth::fromJson(dataObject(frame));
        market_frame::checkDepthParams(p);
        break;
    case FuturesEvent::depthUpdate:
        tellSymbol(&FuturesListener::didReceiveFuturesDepthUpdateData, &FuturesDepthUpdate::fromWsJson);
        break;
    case FuturesEvent::ticker:
        tellSymbol(&FuturesListener::didReceiveFuturesTickerData, &FuturesTicker::fromJson);
        break;
    case FuturesEvent::tickers:
        // The list is complete before the first listener is called, so one bad entry withholds the
        // whole frame.
        tell(&FuturesListener::didReceiveFuturesTickersData,
             market_frame::tickerList<FuturesTicker>(frame, &FuturesTicker::fromJson));
        break;
    case FuturesEvent::indexPrice:
        tellSymbol(&FuturesListener::didReceiveFuturesIndexPriceData, [](const QJsonObject& d) {
            return FuturesMarkIndexPrice::fromJson(d, MarkIndexKind::indexPrice);
        });
        break;
    case FuturesEvent::markPrice:
        tellSymbol(&FuturesListener::didReceiveFuturesMarkPriceData, [](const QJsonObject& d) {
            return FuturesMarkIndexPrice::fromJson(d, MarkIndexKind::markPrice);
        });
        break;
    case FuturesEvent::fundRate:
        tellSymbol(&FuturesListener::didReceiveFuturesFundRateData, &FuturesFundRate::fromJson);
        break;
    }
}

bool FuturesWsManager::distributeBytes(const QByteArray& bytes)
{
    // False hands the frame back to the caller; user events are read in parseData alone.
    if (_isUser)
        return false;
    // Order-book updates and the all-tickers list skip the JSON document; everything else goes
    // the general way.
    if (auto tickers = scanFuturesTickersFrame(bytes)) {
        // Listeners get a reference to this local list and must copy what they want to keep.
        forEachListener<FuturesListener>([&](auto* l) { l->didReceiveFuturesTickersData(*tickers); });
        return true;
    }
    // The flag asks for the futures shape, which is why scanned->futures is the member read below.
    auto scanned = scanDepthFrame(bytes, true);
    if (!scanned)
        return false;
    // "depth_update@btc_usdt" gives btc_usdt.
    const QString symbol = market_frame::symbolOf(scanned->event);
    // A reference into scanned, which lives until the function returns and so outlasts the
    // listener calls.
    const auto& record = *scanned->futures;
    forEachListener<FuturesListener>([&](auto* l) { l->didReceiveFuturesDepthUpdateData(record, symbol); });
    return true;
}

} // namespace web_socket

/*
 * Runs the spot market's two connections, one public and one private, and turns their frames into
 * listener calls. On the public side distributeBytes takes order-book updates and the all-tickers
 * list straight from the bytes, and parseData reads decoded objects by topic. The private side
 * matches bare event names, and several of its events merely tell listeners that something
 * changed, without passing the data. Frames of the wrong shape end in a RecordParseError, and a
 * change of the spot line rebinds both connections.
 */
#include "features/trade/common/web_socket/spot_web_socket_manager.h"

#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/utils/instance_slot.h"
#include "features/trade/common/web_socket/depth_frame_scanner.h"
#include "features/trade/common/web_socket/market_frame.h"
#include "features/trade/common/web_socket/tickers_frame_scanner.h"

#include <stdexcept>

namespace web_socket {

namespace {
// Order is meaning here: the enum value is the index for wireName, and the index found for a text
// is cast back to the enum.
const QStringList kPublic{QStringLiteral("trade"),        QStringLiteral("kline"),   QStringLiteral("depth"),
                          QStringLiteral("depth_update"), QStringLiteral("ticker"),  QStringLiteral("tickers"),
                          QStringLiteral("netAsset")};
// Matched by position to SpotPrivateEvent. "trade" and "order" here are the user's own events; the
// public "trade" belongs to the other list and the other connection.
const QStringList kPrivate{QStringLiteral("balance"),       QStringLiteral("trigger"),     QStringLiteral("order"),
                           QStringLiteral("trade"),         QStringLiteral("lever_balance"),
                           QStringLiteral("leader_order"), QStringLiteral("follower_order")};

using market_frame::dataObject;
} // namespace

QString topicParam(const QStringList& params, int i)
{
    // Throws on an empty list only. With btc_usdt and 1m, index 0 gives btc_usdt, -1 gives 1m, and
    // an index past the end is cut back to the last, also 1m. With a single parameter, 0 and -1
    // give the same text.
    if (params.isEmpty())
        throw RecordParseError("missing topic parameter");
    return i >= 0 ? params.at(std::min<qsizetype>(i, params.size() - 1)) : params.last();
}

QString wireName(SpotPublicEvent e) { return kPublic.at(int(e)); }
QString wireName(SpotPrivateEvent e) { return kPrivate.at(int(e)); }

std::optional<SpotPublicEvent> spotPublicEventFromString(const QString& text)
{
    return market_frame::eventFromList<SpotPublicEvent>(kPublic, text);
}

std::optional<SpotPrivateEvent> spotPrivateEventFromString(const QString& text)
{
    return market_frame::eventFromList<SpotPrivateEvent>(kPrivate, text);
}

std::optional<SpotPublicTopic> SpotPublicTopic::fromString(const QString& text)
{
    return market_frame::topicFromString<SpotPublicTopic>(text, spotPublicEventFromString);
}

std::optional<SpotPrivateTopic> SpotPrivateTopic::fromString(const QString& text)
{
    // Private events carry no parameters, so the text is looked up whole, without splitting at
    // '@'.
    const auto event = spotPrivateEventFromString(text);
    return event ? std::optional<SpotPrivateTopic>(SpotPrivateTopic(*event)) : std::nullopt;
}

SpotPublicWsManager& SpotPublicWsManager::instance()
{
    return slotInstance<SpotPublicWsManager>([] { return new SpotPublicWsManager(); });
}

void SpotPublicWsManager::resetForTest()
{
    // References from an earlier instance() call are no longer valid after this.
    instanceSlot<SpotPublicWsManager>().reset();
}

SpotPublicWsManager::SpotPublicWsManager()
{
    // The address is computed inside the lambda, so a call made after a line change gets the new
    // one.
    createSocket([] { return SpeedTestDomainManager::instance().spotWsUrl() + QStringLiteral("/public"); }, false);
    _lineChanges = SpeedTestDomainManager::instance().spotWsUrlStream().listen(
        [this](const QString&) { wsService()->rebindServer(); });
}

void SpotPublicWsManager::parseData(const QJsonObject& frame)
{
    if (handleNonEvent(frame))
        return;
    // Throws if the event is not a text; an unknown name is ignored.
    const auto topic = SpotPublicTopic::fromString(market_frame::eventText(frame));
    if (!topic)
        return;
    const QStringList& p = topic->params;
    // A topic of one symbol: the record, then the symbol, both checked before any listener hears.
    const auto tellSymbol = [&](auto method, auto read) {
        // Both values are ready before the loop starts, so listeners either all hear a whole
        // record or none is called.
        const auto r = read(dataObject(frame));
        const QString symbol = topicParam(p, 0);
        forEachListener<SpotPublicListener>([&](auto* l) { (l->*method)(r, symbol); });
    };
    switch (topic->event) {
    case SpotPublicEvent::trade:
        tellSymbol(&SpotPublicListener::didReceiveTradeData, &SpotTrade::fromWsJson);
        break;
    case SpotPublicEvent::kline: {
        const SpotKline kline = SpotKline::fromWsJson(dataObject(frame));
        // For "kline@btc_usdt,1m" these are btc_usdt and 1m.
        const QString symbol = topicParam(p, 0), interval = topicParam(p, -1);
        forEachListener<SpotPublicListener>([&](auto* l) { l->didReceiveKlineData(kline, symbol, interval); });
        break;
    }
    case SpotPublicEvent::depth: {
        // The record is built for its checks and dropped; snapshots are not delivered.
        SpotDepth::fromWsJson(dataObject(frame));
        market_frame::checkDepthParams(p);
        break;
    }
    case SpotPublicEvent::depthUpdate:
        tellSymbol(&SpotPublicListener::didReceiveDepthUpdateData, &SpotDepth::fromWsJson);
        break;
    case SpotPublicEvent::ticker: {
        const SpotTicker24h ticker = SpotTicker24h::fromJson(dataObject(frame));
        // Called for its exception: a topic without parameters must not reach listeners. The
        // symbol is not passed on, unlike for trades and depth updates.
        topicParam(p, 0);
        forEachListener<SpotPublicListener>([&](auto* l) { l->didReceiveTickerData(ticker); });
        break;
    }
    case SpotPublicEvent::tickers: {
        // One entry that is not an object fails the whole list before any listener hears of it.
        const auto list = market_frame::tickerList<SpotTicker24h>(frame, &SpotTicker24h::fromJson);
        forEachListener<SpotPublicListener>([&](auto* l) { l->didReceiveTickersData(list); });
        break;
    }
    case SpotPublicEvent::netAsset:
        // Nothing is delivered; the two calls just check that the data object and a parameter are
        // there.
        dataObject(frame);
        topicParam(p, 0);
        break;
    }
}

SpotPrivateWsManager& SpotPrivateWsManager::instance()
{
    return slotInstance<SpotPrivateWsManager>([] { return new SpotPrivateWsManager(); });
}

void SpotPrivateWsManager::resetForTest()
{
    instanceSlot<SpotPrivateWsManager>().reset();
}

SpotPrivateWsManager::SpotPrivateWsManager()
{
    createSocket([] { return SpeedTestDomainManager::instance().spotWsUrl() + QStringLiteral("/private"); }, true);
    _lineChanges = SpeedTestDomainManager::instance().spotWsUrlStream().listen(
        [this](const QString&) { wsService()->rebindServer(); });
    // The private connection belongs to a signed-in user, so it also holds the subscription that
    // clears it on sign-out.
    _signIn = clearOnSignOut();
}

void SpotPrivateWsManager::parseData(const QJsonObject& frame)
{
    if (handleNonEvent(frame))
        return;
    const QJsonValue ev = frame.value(QStringLiteral("event"));
    // An event that is not a text is passed over here, where the public side would throw.
    if (!ev.isString())
        return;
    const auto event = spotPrivateEventFromString(ev.toString());
    if (!event)
        return;
    switch (*event) {
    case SpotPrivateEvent::balance: {
        QString error;
        const auto balance = SpotBalance::fromJson(dataObject(frame), &error);
        // SpotBalance reports a failure through an empty result and an error text; it is turned
        // into the exception the other events use.
        if (!balance)
            throw RecordParseError(error.toStdString());
        forEachListener<SpotPrivateListener>([&](auto* l) { l->didReceiveBalanceChange(*balance); });
        break;
    }
    case SpotPrivateEvent::trigger: {
        const QJsonObject d = dataObject(frame);
        // Listeners get no data from this event, so the three texts are checked merely to keep a
        // malformed frame from raising a false signal.
        for (const char* k : {"s", "i", "st"}) {
            if (!d.value(QLatin1String(k)).isString())
                throw RecordParseError("trigger field is not a text");
        }
        forEachListener<SpotPrivateListener>([&](auto* l) { l->didReceiveTriggerChange(); });
        break;
    }
    case SpotPrivateEvent::order: {
        // Taken out before the loop, so a frame without a data object throws before any listener
        // is called.
        const QJsonObject d = dataObject(frame);
        forEachListener<SpotPrivateListener>([&](auto* l) { l->didReceiveOrderChange(SpotOrderInfo::fromWsJson(d)); });
        break;
    }
    case SpotPrivateEvent::trade: {
        const QJsonObject d = dataObject(frame);
        for (const char* k : {"s", "i", "oi"}) {
            if (!d.value(QLatin1String(k)).isString())
                throw RecordParseError("trade field is not a text");
        }
        // A bare signal once the three texts are known to be there; listeners must fetch what
        // changed themselves.
        forEachListener<SpotPrivateListener>([&](auto* l) { l->didReceiveTradeChange(); });
        break;
    }
    // A known event that is accepted and dropped without looking at its data.
    case SpotPrivateEvent::lever:
        break;
    case SpotPrivateEvent::leaderOrder:
    case SpotPrivateEvent::followerOrder: {
        // A payload of the wrong shape reloads nothing.
        SpotCopyTradeOrder::fromJson(dataObject(frame));
        // Leader and follower orders raise the same signal, so a listener cannot tell from it
        // which of the two came.
        forEachListener<SpotPrivateListener>([&](auto* l) { l->didReceiveCopyTradeOrderChange(); });
        break;
    }
    }
}

bool SpotPublicWsManager::distributeBytes(const QByteArray& bytes)
{
    // Order-book updates and the all-tickers list skip the JSON document; everything else goes
    // the general way.
    if (auto tickers = scanSpotTickersFrame(bytes)) {
        // The list is local to this call; listeners that keep it need a copy.
        forEachListener<SpotPublicListener>([&](auto* l) { l->didReceiveTickersData(*tickers); });
        return true;
    }
    // False asks for the spot shape, so the record is in scanned->spot. The depth reader is tried
    // after the tickers reader has declined.
    auto scanned = scanDepthFrame(bytes, false);
    if (!scanned)
        return false;
    // Cut from the event name, so "depth_update@btc_usdt" gives btc_usdt, the same symbol
    // parseData would pass.
    const QString symbol = market_frame::symbolOf(scanned->event);
    const auto& record = *scanned->spot;
    forEachListener<SpotPublicListener>([&](auto* l) { l->didReceiveDepthUpdateData(record, symbol); });
    return true;
}

} // namespace web_socket

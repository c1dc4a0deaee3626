#include "features/trade/common/web_socket/spot_web_socket_manager.h"

#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "features/trade/common/web_socket/depth_frame_scanner.h"
#include "features/trade/common/web_socket/tickers_frame_scanner.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

#include <QJsonArray>
#include <memory>
#include <stdexcept>

namespace web_socket {

namespace {
const QStringList kPublic{QStringLiteral("trade"),        QStringLiteral("kline"),   QStringLiteral("depth"),
                          QStringLiteral("depth_update"), QStringLiteral("ticker"),  QStringLiteral("tickers"),
                          QStringLiteral("netAsset")};
const QStringList kPrivate{QStringLiteral("balance"),       QStringLiteral("trigger"),     QStringLiteral("order"),
                           QStringLiteral("trade"),         QStringLiteral("lever_balance"),
                           QStringLiteral("leader_order"), QStringLiteral("follower_order")};

std::unique_ptr<SpotPublicWsManager>& publicSlot()
{
    static std::unique_ptr<SpotPublicWsManager> slot;
    return slot;
}
std::unique_ptr<SpotPrivateWsManager>& privateSlot()
{
    static std::unique_ptr<SpotPrivateWsManager> slot;
    return slot;
}

QJsonObject dataObject(const QJsonObject& frame)
{
    const QJsonValue d = frame.value(QStringLiteral("data"));
    if (!d.isObject())
        throw RecordParseError("data is not an object");
    return d.toObject();
}
} // namespace

QString topicParam(const QStringList& params, int i)
{
    if (params.isEmpty())
        throw RecordParseError("missing topic parameter");
    return i >= 0 ? params.at(std::min<qsizetype>(i, params.size() - 1)) : params.last();
}

QString wireName(SpotPublicEvent e) { return kPublic.at(int(e)); }
QString wireName(SpotPrivateEvent e) { return kPrivate.at(int(e)); }

std::optional<SpotPublicEvent> spotPublicEventFromString(const QString& text)
{
    const qsizetype i = kPublic.indexOf(text);
    return i < 0 ? std::nullopt : std::optional<SpotPublicEvent>(SpotPublicEvent(i));
}

std::optional<SpotPrivateEvent> spotPrivateEventFromString(const QString& text)
{
    const qsizetype i = kPrivate.indexOf(text);
    return i < 0 ? std::nullopt : std::optional<SpotPrivateEvent>(SpotPrivateEvent(i));
}

std::optional<SpotPublicTopic> SpotPublicTopic::fromString(const QString& text)
{
    const QStringList pieces = text.split(u'@');
    const auto event = spotPublicEventFromString(pieces.first());
    if (!event)
        return std::nullopt;
    return SpotPublicTopic(*event, pieces.size() >= 2 ? pieces.last().split(u',') : QStringList());
}

std::optional<SpotPrivateTopic> SpotPrivateTopic::fromString(const QString& text)
{
    const auto event = spotPrivateEventFromString(text);
    return event ? std::optional<SpotPrivateTopic>(SpotPrivateTopic(*event)) : std::nullopt;
}

SpotPublicWsManager& SpotPublicWsManager::instance()
{
    auto& slot = publicSlot();
    if (!slot)
        slot.reset(new SpotPublicWsManager());
    return *slot;
}

void SpotPublicWsManager::resetForTest()
{
    publicSlot().reset();
}

SpotPublicWsManager::SpotPublicWsManager()
{
    createSocket([] { return SpeedTestDomainManager::instance().spotWsUrl() + QStringLiteral("/public"); }, false);
    _lineChanges = SpeedTestDomainManager::instance().spotWsUrlStream().listen(
        [this](const QString&) { wsService()->rebindServer(); });
}

void SpotPublicWsManager::parseData(const QJsonObject& frame)
{
    if (handleNonEvent(frame))
        return;
    const QJsonValue ev = frame.value(QStringLiteral("event"));
    if (!ev.isString())
        throw RecordParseError("event is not a text");
    const auto topic = SpotPublicTopic::fromString(ev.toString());
    if (!topic)
        return;
    const QStringList& p = topic->params;
    switch (topic->event) {
    case SpotPublicEvent::trade: {
        const SpotTrade trade = SpotTrade::fromWsJson(dataObject(frame));
        const QString symbol = topicParam(p, 0);
        forEachListener<SpotPublicListener>([&](auto* l) { l->didReceiveTradeData(trade, symbol); });
        break;
    }
    case SpotPublicEvent::kline: {
        const SpotKline kline = SpotKline::fromWsJson(dataObject(frame));
        const QString symbol = topicParam(p, 0), interval = topicParam(p, -1);
        forEachListener<SpotPublicListener>([&](auto* l) { l->didReceiveKlineData(kline, symbol, interval); });
        break;
    }
    case SpotPublicEvent::depth: {
        SpotDepth::fromWsJson(dataObject(frame));
        topicParam(p, 0);
        bool ok = false;
        topicParam(p, -1).toLongLong(&ok);
        if (!ok)
            throw RecordParseError("depth level is not an integer");
        break;
    }
    case SpotPublicEvent::depthUpdate: {
        const SpotDepth depth = SpotDepth::fromWsJson(dataObject(frame));
        const QString symbol = topicParam(p, 0);
        forEachListener<SpotPublicListener>([&](auto* l) { l->didReceiveDepthUpdateData(depth, symbol); });
        break;
    }
    case SpotPublicEvent::ticker: {
        const SpotTicker24h ticker = SpotTicker24h::fromJson(dataObject(frame));
        topicParam(p, 0);
        forEachListener<SpotPublicListener>([&](auto* l) { l->didReceiveTickerData(ticker); });
        break;
    }
    case SpotPublicEvent::tickers: {
        const QJsonValue d = frame.value(QStringLiteral("data"));
        if (!d.isArray())
            throw RecordParseError("tickers is not a list");
        QList<SpotTicker24h> list;
        for (const QJsonValue& v : d.toArray()) {
            if (!v.isObject())
                throw RecordParseError("ticker is not an object");
            list.append(SpotTicker24h::fromJson(v.toObject()));
        }
        forEachListener<SpotPublicListener>([&](auto* l) { l->didReceiveTickersData(list); });
        break;
    }
    case SpotPublicEvent::netAsset:
        dataObject(frame);
        topicParam(p, 0);
        break;
    }
}

SpotPrivateWsManager& SpotPrivateWsManager::instance()
{
    auto& slot = privateSlot();
    if (!slot)
        slot.reset(new SpotPrivateWsManager());
    return *slot;
}

void SpotPrivateWsManager::resetForTest()
{
    privateSlot().reset();
}

SpotPrivateWsManager::SpotPrivateWsManager()
{
    createSocket([] { return SpeedTestDomainManager::instance().spotWsUrl() + QStringLiteral("/private"); }, true);
    _lineChanges = SpeedTestDomainManager::instance().spotWsUrlStream().listen(
        [this](const QString&) { wsService()->rebindServer(); });
    // Sign-out (a 401 included): nothing of the old user may be replayed or delivered.
    if (auto* user = Get::tryFind<UserService>()) {
        _signIn = user->isLoginStream().listen([this](bool signedIn) {
            if (!signedIn && !registry().isEmpty())
                clearAndReconnect();
        });
    }
}

void SpotPrivateWsManager::parseData(const QJsonObject& frame)
{
    if (handleNonEvent(frame))
        return;
    const QJsonValue ev = frame.value(QStringLiteral("event"));
    if (!ev.isString())
        return;
    const auto event = spotPrivateEventFromString(ev.toString());
    if (!event)
        return;
    switch (*event) {
    case SpotPrivateEvent::balance: {
        QString error;
        const auto balance = SpotBalance::fromJson(dataObject(frame), &error);
        if (!balance)
            throw RecordParseError(error.toStdString());
        forEachListener<SpotPrivateListener>([&](auto* l) { l->didReceiveBalanceChange(*balance); });
        break;
    }
    case SpotPrivateEvent::trigger: {
        const QJsonObject d = dataObject(frame);
        for (const char* k : {"s", "i", "st"}) {
            if (!d.value(QLatin1String(k)).isString())
                throw RecordParseError("trigger field is not a text");
        }
        forEachListener<SpotPrivateListener>([&](auto* l) { l->didReceiveTriggerChange(); });
        break;
    }
    case SpotPrivateEvent::order: {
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
        forEachListener<SpotPrivateListener>([&](auto* l) { l->didReceiveTradeChange(); });
        break;
    }
    case SpotPrivateEvent::lever:
        break;
    case SpotPrivateEvent::leaderOrder:
    case SpotPrivateEvent::followerOrder: {
        const QJsonObject d = dataObject(frame);
        forEachListener<SpotPrivateListener>([&](auto* l) {
            SpotCopyTradeOrder::fromJson(d);
            l->didReceiveCopyTradeOrderChange();
        });
        break;
    }
    }
}

bool SpotPublicWsManager::distributeBytes(const QByteArray& bytes)
{
    // Order-book updates and the all-tickers list skip the JSON document; everything else goes
    // the general way.
    if (auto tickers = scanSpotTickersFrame(bytes)) {
        forEachListener<SpotPublicListener>([&](auto* l) { l->didReceiveTickersData(*tickers); });
        return true;
    }
    auto scanned = scanDepthFrame(bytes, false);
    if (!scanned)
        return false;
    const std::string_view sym = scanned->event.substr(scanned->event.find('@') + 1);
    const QString symbol = QString::fromUtf8(sym.data(), qsizetype(sym.size()));
    const auto& record = *scanned->spot;
    forEachListener<SpotPublicListener>([&](auto* l) { l->didReceiveDepthUpdateData(record, symbol); });
    return true;
}

} // namespace web_socket

/*
 * Stores each user's price alerts as finished JSON objects and serves, adds and deletes them over
 * HTTP. All three routes take the user from the request and then go through one accessor, which
 * fills in five sample alerts the first time a user appears. Ids come from a counter shared by all
 * users. Alerts are only kept here: no code in it compares them with a price or marks one as
 * triggered.
 */
#include "sandbox/src/price_warning/sandbox_price_warning.h"

#include "sandbox/src/sandbox_server.h"
#include "sandbox/src/spot_trading/sandbox_spot_trading.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace {
using json = nlohmann::ordered_json;

// Numbers as the back end writes them: integers bare, others with their shortest digits.
std::string priceText(double v)
{
    // Fifteen significant digits hide binary noise, so 0.42 stays "0.42" and 72000 stays "72000".
    // Values below 0.0001 or from 1e15 upwards come out with an exponent.
    QString t = QString::number(v, 'g', 15);
    return t.toStdString();
}
} // namespace

SandboxPriceWarning::SandboxPriceWarning(SandboxServer& server) : QObject(&server), _server(server)
{
    setObjectName(kPartName);
}

// The sample alerts return with new ids on each user's next request.
void SandboxPriceWarning::reset()
{
    _alerts.clear();
    _nextId = 8801;
}

// Returns the stored list itself, so callers change it in place. The first user seen gets ids 8801
// to 8805.
QList<json>& SandboxPriceWarning::alerts(const QString& user)
{
    auto it = _alerts.find(user);
    if (it != _alerts.end())
        return *it;
    const qint64 now = _server.nowMs();
    struct Seed
    {
        qint64 symbolId;
        const char* symbol;
        const char* biz;
        int type, repeat;
        const char* price;
        qint64 ageMin;
    };
    // Listed oldest first, the order in which added alerts follow. The last one uses
    // kDelistedSymbolId, so a client also meets an alert on a pair that is no longer traded.
    const Seed seeds[] = {
        {1, "btc_usdt", "SPOT", 2, 0, "72000", 600},
        {1, "btc_usdt", "SPOT", 3, 1, "58000", 500},
        {2, "eth_usdt", "SPOT", 4, 0, "5", 400},
        {1, "btc_usdt", "FUTURE", 1, 1, "65000", 300},
        {kDelistedSymbolId, "old_usdt", "SPOT", 1, 0, "0.42", 200},
    };
    QList<json> list;
    for (const Seed& s : seeds) {
        json a = json::object();
        a["id"] = _nextId++;
        // The same number for every user; whose alert it is depends only on the key of the map.
        a["userId"] = 10001;
        a["symbol"] = s.symbol;
        // Symbol ids are stored as text while alert ids are numbers. The list filter and the limit
        // check compare text, so this must stay text.
        a["symbolId"] = std::to_string(s.symbolId);
        a["bizType"] = s.biz;
        a["type"] = s.type;
        a["isRepeat"] = s.repeat;
        a["isTrigger"] = 0;
        a["price"] = s.price;
        // The age is in minutes: 600 × 60000 ms puts the first alert ten hours back.
        a["createdTime"] = std::to_string(now - s.ageMin * 60000);
        a["updatedTime"] = std::to_string(now - s.ageMin * 60000);
        list.append(a);
    }
    return *_alerts.insert(user, list);
}

void SandboxPriceWarning::installRoutes()
{
    _server.addRoute("GET", QStringLiteral("/v1/spot/convert-price/symbol/price/alarm/list"), [this](const SandboxRequest& r) {
        const QString user = SandboxSpotTrading::userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        const std::string symbolId = r.query.queryItemValue(QStringLiteral("symbolId")).toStdString();
        const std::string biz = r.query.queryItemValue(QStringLiteral("bizType")).toStdString();
        json out = json::array();
        for (const json& a : alerts(user)) {
            // A filter left out of the query does not restrict the list; with both given, an alert
            // must match both.
            if (!symbolId.empty() && a["symbolId"] != symbolId)
                continue;
            if (!biz.empty() && a["bizType"] != biz)
                continue;
            out.push_back(a);
        }
        return SandboxReply::okJson(out);
    });

    _server.addRoute("POST", QStringLiteral("/v1/spot/convert-price/symbol/price/alarm/add"), [this](const SandboxRequest& r) {
        const QString user = SandboxSpotTrading::userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        const QJsonObject body = r.json().toObject();
        const qint64 symbolId = body.value(QStringLiteral("symbolId")).toInteger(0);
        const QString biz = body.value(QStringLiteral("bizType")).toString();
        const int type = body.value(QStringLiteral("type")).toInt();
        const QJsonValue price = body.value(QStringLiteral("price"));
        // The price has to be a JSON number, so "65000" as text is refused. Writing the test as
        // not greater than zero also refuses a value that is not a number.
        if (symbolId <= 0 || (biz != QLatin1String("SPOT") && biz != QLatin1String("FUTURE")) || type < 1 || type > 5
            || !price.isDouble() || !(price.toDouble() > 0))
            return SandboxReply::fail(3201, QStringLiteral("Invalid alert"));
        auto& list = alerts(user);
        int sameSymbol = 0;
        // Spot and futures alerts on one symbol are counted apart, and samples count too: a new
        // user has two spot alerts on symbol 1 and can add eight more.
        for (const json& a : list)
            if (a["symbolId"] == std::to_string(symbolId) && a["bizType"] == biz.toStdString())
                ++sameSymbol;
        if (sameSymbol >= 10)
            return SandboxReply::fail(3202, QStringLiteral("At most 10 alerts per trading pair"));
        if (list.size() >= 70)
            return SandboxReply::fail(3203, QStringLiteral("At most 70 alerts per account"));
        const qint64 now = _server.nowMs();
        json a = json::object();
        a["id"] = _nextId++;
        a["userId"] = 10001;
        a["symbol"] = nullptr;
        a["symbolId"] = std::to_string(symbolId);
        a["bizType"] = biz.toStdString();
        a["type"] = type;
        // Any non-zero number counts as 1. A JSON true counts as 0, because toInt reads numbers
        // only.
        a["isRepeat"] = body.value(QStringLiteral("isRepeat")).toInt() != 0 ? 1 : 0;
        a["isTrigger"] = 0;
        a["price"] = priceText(price.toDouble());
        a["createdTime"] = std::to_string(now);
        a["updatedTime"] = std::to_string(now);
        list.append(a);
        return SandboxReply::ok();
    });

    _server.addRoute("DELETE", QStringLiteral("/v1/spot/convert-price/symbol/price/alarm/delete"), [this](const SandboxRequest& r) {
        const QString user = SandboxSpotTrading::userOf(r);
        if (user.isEmpty())
            return SandboxReply::unauthorized();
        // Empty parts are dropped, so "8801,,8802" names two alerts and a lone comma names none.
        const QStringList ids = r.query.queryItemValue(QStringLiteral("ids")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (ids.isEmpty())
            return SandboxReply::fail(3204, QStringLiteral("No alert given"));
        auto& list = alerts(user);
        // Ids that are not in the user's list are ignored and the reply is still a success.
        // Deleting the last alert leaves an empty list stored, so the samples do not come back.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const json& a) { return ids.contains(QString::number(a["id"].get<qint64>())); }),
                   list.end());
        return SandboxReply::ok();
    });
}

void registerSandboxPriceWarning(SandboxServer& server)
{
    SandboxPriceWarning& p = SandboxPriceWarning::of(server);
    p.reset();
    p.installRoutes();
}

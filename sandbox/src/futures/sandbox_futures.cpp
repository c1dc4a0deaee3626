#include "sandbox/src/futures/sandbox_futures.h"

#include "sandbox/src/futures/sandbox_futures_orders.h"

#include "sandbox/src/sandbox_server.h"

#include <QJsonObject>
#include <QUrlQuery>

SandboxFuturesEngine& sandboxFuturesEngine()
{
    static SandboxFuturesEngine engine;
    return engine;
}

void registerSandboxFutures(SandboxServer& server)
{
    sandboxFuturesEngine().reset();
    // The coming listing opens a day after this server started.
    sandboxFuturesEngine().setContracts(SandboxFuturesEngine::defaultContracts(server.nowMs()));
    // Every API base answers the contracts of its own margin kind.
    for (const char* api : {"v1/future-u", "dapi", "fapp-mock/fapi", "fapp-mock/dapi"}) {
        const QString base = QStringLiteral("/") + QString::fromLatin1(api) + QStringLiteral("/market/public");
        const bool usdt = QLatin1String(api).endsWith(QLatin1String("future-u")) || QLatin1String(api).endsWith(QLatin1String("fapi"));
        const bool sim = QLatin1String(api).startsWith(QLatin1String("fapp-mock"));
        server.addRoute("GET", base + QStringLiteral("/leverage/bracket/list"), [usdt, sim](const SandboxRequest&) {
            const SandboxFuturesEngine& e = sandboxFuturesEngine();
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const auto& c : e.contracts()) {
                if (c.usdtMargined == usdt && c.symbol.startsWith(QLatin1String("sim_")) == sim)
                    list.push_back(e.bracketsJson(c));
            }
            return SandboxReply::okJson(list);
        });
        server.addRoute("GET", base + QStringLiteral("/leverage/bracket/detail"), [](const SandboxRequest& r) {
            const SandboxFuturesEngine& e = sandboxFuturesEngine();
            const auto* c = e.contract(r.query.queryItemValue(QStringLiteral("symbol")));
            if (!c)
                return SandboxReply::okJson(nlohmann::ordered_json{{"symbol", nullptr}, {"leverageBrackets", nlohmann::ordered_json::array()}});
            return SandboxReply::okJson(e.bracketsJson(*c));
        });
    }
    registerSandboxFuturesRest(server);
    // The order-entry routes answer where both serve a path (create, list, cancel).
    registerSandboxFuturesTrading(server);
    registerSandboxFuturesOrders(server);
    registerSandboxCopyTrade(server);
}

QString sandboxFuturesParam(const SandboxRequest& r, const char* key)
{
    const QString q = r.query.queryItemValue(QLatin1String(key));
    if (!q.isEmpty())
        return q;
    const QJsonValue body = r.json();
    if (body.isObject())
        return body.toObject().value(QLatin1String(key)).toVariant().toString();
    return QUrlQuery(QString::fromUtf8(r.body)).queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

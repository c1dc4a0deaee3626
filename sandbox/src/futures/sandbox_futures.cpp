#include "sandbox/src/futures/sandbox_futures.h"

#include "sandbox/src/futures/sandbox_futures_orders.h"

#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/sandbox_server.h"

#include <QJsonObject>
#include <QUrlQuery>

namespace {
qint64& accountInScope()
{
    static qint64 account = 0;
    return account;
}
int& epochCounter()
{
    static int epoch = 0;
    return epoch;
}
/// Which account each listen key was given to (keys of no account are the demo's).
std::map<QString, qint64>& keyAccounts()
{
    static std::map<QString, qint64> keys;
    return keys;
}
SandboxFuturesEngine& demoEngine()
{
    static SandboxFuturesEngine engine;
    return engine;
}
} // namespace

qint64 sandboxFuturesAccount() { return accountInScope(); }

qint64 sandboxFuturesAccountOf(SandboxServer& server, qint64 userId)
{
    return sandboxIsDemoUser(server, userId) ? 0 : userId;
}

SandboxFuturesAccountScope::SandboxFuturesAccountScope(qint64 account) : _was(std::exchange(accountInScope(), account)) {}

SandboxFuturesAccountScope::~SandboxFuturesAccountScope() { accountInScope() = _was; }

int sandboxFuturesEpoch() { return epochCounter(); }

SandboxFuturesEngine& sandboxFuturesEngine()
{
    static std::map<qint64, SandboxFuturesEngine> others;
    static int epoch = 0;
    SandboxFuturesEngine& demo = demoEngine();
    SandboxFuturesEngine& e = sandboxFuturesAccountState(demo, others, epoch);
    // One market for every account: the contracts and prices are the demo engine's, which the
    // market's steps keep current.
    if (&e != &demo)
        e.takeMarketFrom(demo);
    return e;
}

const std::vector<SandboxFuturesApi>& sandboxFuturesApis()
{
    static const std::vector<SandboxFuturesApi> apis{{QStringLiteral("v1/future-u"), true, false},
                                                     {QStringLiteral("dapi"), false, false},
                                                     {QStringLiteral("fapp-mock/fapi"), true, true},
                                                     {QStringLiteral("fapp-mock/dapi"), false, true}};
    return apis;
}

nlohmann::ordered_json sandboxFuturesPage(nlohmann::ordered_json items)
{
    return nlohmann::ordered_json{{"page", 1}, {"ps", 20}, {"total", items.size()}, {"items", std::move(items)}};
}

namespace {

// The K-line pages' one list of a contract's orders: plain orders ("ORDER", open or finished) and
// open conditional ones ("ENTRUST"), each item carrying the type it was asked for. It reads the
// order routes as they answer at request time, so it always lists what the order screens list.
void registerOrderEntrustList(SandboxServer& server)
{
    for (const SandboxFuturesApi& a : sandboxFuturesApis()) {
        const QString trade = u'/' + a.api + QStringLiteral("/trade");
        server.addRoute("GET", trade + QStringLiteral("/order-entrust/list"), [&server, trade](const SandboxRequest& r) {
            const QString type = r.query.queryItemValue(QStringLiteral("type"));
            const bool open = r.query.queryItemValue(QStringLiteral("state")) == QLatin1String("UNFINISHED");
            const QString source = type == QLatin1String("ENTRUST") ? (open ? QStringLiteral("/entrust/plan-list") : QString())
                                                                    : QStringLiteral("/order/list");
            const SandboxHandler list = source.isEmpty() ? SandboxHandler() : server.route("GET", trade + source);
            if (!list)
                return SandboxReply::okJson(sandboxFuturesPage(nlohmann::ordered_json::array()));
            SandboxReply reply = list(r);
            if (reply.json && reply.json->contains("data") && (*reply.json)["data"].is_object()) {
                auto& data = (*reply.json)["data"];
                const QString symbol = r.query.queryItemValue(QStringLiteral("symbol"));
                auto items = nlohmann::ordered_json::array();
                for (auto& o : data.value("items", nlohmann::ordered_json::array())) {
                    if (!symbol.isEmpty() && QString::fromStdString(o.value("symbol", "")).compare(symbol, Qt::CaseInsensitive) != 0)
                        continue;
                    o["type"] = type.isEmpty() ? "ORDER" : type.toStdString();
                    items.push_back(o);
                }
                data["total"] = items.size();
                data["items"] = std::move(items);
            }
            return reply;
        });
    }
}

} // namespace

void registerSandboxFutures(SandboxServer& server)
{
    ++epochCounter();
    keyAccounts().clear();
    accountInScope() = 0;
    // Each request works on the caller's own futures account.
    server.setRequestScope([&server](const SandboxRequest& r) -> std::shared_ptr<void> {
        const std::optional<qint64> user = sandboxSessionUserId(server, r);
        return std::make_shared<SandboxFuturesAccountScope>(user ? sandboxFuturesAccountOf(server, *user) : 0);
    });
    sandboxFuturesEngine().reset();
    // The coming listing opens a day after this server started.
    sandboxFuturesEngine().setContracts(SandboxFuturesEngine::defaultContracts(server.nowMs()));
    // A market's futures ticker counts in the contracts of its own contract.
    server.simulator().setFuturesShapes([](const QString& symbol) -> std::optional<MarketSimulator::FuturesShape> {
        const auto* c = sandboxFuturesEngine().contract(symbol);
        if (!c)
            return std::nullopt;
        return MarketSimulator::FuturesShape{c->contractSize.toPlainString(), !c->usdtMargined};
    });
    // Every API base answers the contracts of its own margin kind.
    for (const SandboxFuturesApi& a : sandboxFuturesApis()) {
        const QString base = u'/' + a.api + QStringLiteral("/market/public");
        server.addRoute("GET", base + QStringLiteral("/leverage/bracket/list"), [a](const SandboxRequest&) {
            const SandboxFuturesEngine& e = sandboxFuturesEngine();
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const auto& c : e.contracts()) {
                if (a.serves(c))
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
    registerOrderEntrustList(server);
}

QString sandboxFuturesListenKey(const QByteArray& authorization, bool demo)
{
    const QString key = (demo ? QStringLiteral("lk-sim-") : QStringLiteral("lk-")) + QString::number(qHash(authorization));
    keyAccounts()[key] = sandboxFuturesAccount();
    return key;
}

int sandboxFuturesPushUser(SandboxServer& server, const QString& event, const nlohmann::ordered_json& data,
                           std::optional<bool> demo)
{
    const bool toDemo = demo ? *demo : QString::fromStdString(data.value("symbol", std::string())).startsWith(QLatin1String("sim_"));
    // Only to the keys of the account in scope: another account's channel never hears it.
    const qint64 account = sandboxFuturesAccount();
    return server.pushFuturesUser(event, data, [toDemo, account](const QString& key) {
        const auto it = keyAccounts().find(key);
        return key.startsWith(QLatin1String("lk-sim-")) == toDemo && (it == keyAccounts().end() ? 0 : it->second) == account;
    });
}

void pushSandboxFuturesBalances(SandboxServer& server)
{
    // Only the USDT account's: the app takes a pushed balance as the selected contract's, so a
    // coin-margined wallet heard every few seconds would replace the USDT page's balance. A
    // coin-margined balance is pushed when its own positions or orders move it.
    const SandboxFuturesEngine& e = sandboxFuturesEngine();
    for (const bool demo : {false, true}) {
        const QString coin = SandboxFuturesEngine::Contract::ledgerCoin(QStringLiteral("usdt"), demo);
        sandboxFuturesPushUser(server, QStringLiteral("balance"), e.balanceJson(SandboxFuturesEngine::Account::Ordinary, coin), demo);
    }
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

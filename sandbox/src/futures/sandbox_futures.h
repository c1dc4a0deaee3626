#pragma once
// The futures account engine of a running sandbox and the public bracket lists it answers.
#include "sandbox/src/futures/sandbox_futures_engine.h"

#include <map>
#include <optional>
#include <type_traits>
#include <vector>

class SandboxServer;
struct SandboxRequest;

/// One futures REST family: its path prefix ("v1/future-u"), USDT- or coin-margined, and whether it
/// trades the simulated contracts ("sim_...").
struct SandboxFuturesApi
{
    QString api;
    bool usdt;
    bool sim;

    bool serves(const SandboxFuturesEngine::Contract& c) const
    {
        return c.usdtMargined == usdt && c.symbol.startsWith(QLatin1String("sim_")) == sim;
    }
};
/// The four families: v1/future-u, dapi, fapp-mock/fapi, fapp-mock/dapi.
const std::vector<SandboxFuturesApi>& sandboxFuturesApis();
/// A one-page list as the futures list routes answer it.
nlohmann::ordered_json sandboxFuturesPage(nlohmann::ordered_json items);

/// The engine of the futures account in scope (see below): the demo account's, or an account's
/// own (its wallets, positions and leverage; the contracts and prices are the demo engine's, the
/// one the market moves). Reset with the server.
SandboxFuturesEngine& sandboxFuturesEngine();

/// Each signed-in account has a futures account of its own. The one in scope is the caller's while a
/// request is handled; 0 stands for the demo account's, which also serves a caller that is no
/// account of the sandbox (and the market's periodic steps and pushes).
qint64 sandboxFuturesAccount();
/// The futures account of a user: 0 for the demo account.
qint64 sandboxFuturesAccountOf(SandboxServer& server, qint64 userId);
/// Puts an account's futures in scope until it goes.
class SandboxFuturesAccountScope
{
public:
    explicit SandboxFuturesAccountScope(qint64 account);
    ~SandboxFuturesAccountScope();
    SandboxFuturesAccountScope(const SandboxFuturesAccountScope&) = delete;
    SandboxFuturesAccountScope& operator=(const SandboxFuturesAccountScope&) = delete;

private:
    qint64 _was;
};
/// Bumped by each reset: an account's state made before it is forgotten.
int sandboxFuturesEpoch();
/// The state of the account in scope: demo for 0, else the account's own, made on first use (by
/// make, when given) and forgotten at a reset.
template <class T, class Make = std::nullptr_t>
T& sandboxFuturesAccountState(T& demo, std::map<qint64, T>& others, int& epoch, Make make = nullptr)
{
    const qint64 account = sandboxFuturesAccount();
    if (epoch != sandboxFuturesEpoch()) {
        others.clear();
        epoch = sandboxFuturesEpoch();
    }
    if (account == 0)
        return demo;
    auto it = others.find(account);
    if (it == others.end()) {
        it = others.emplace(account, T{}).first;
        if constexpr (!std::is_same_v<Make, std::nullptr_t>)
            make(it->second);
    }
    return it->second;
}
void registerSandboxFutures(SandboxServer& server);
/// The REST families of every market kind and the pushed price topics (called by the above).
void registerSandboxFuturesRest(SandboxServer& server);
/// Orders, reduce orders, close-all, margin, TP/SL, cancels and their private pushes (called by the above).
void registerSandboxFuturesTrading(SandboxServer& server);
/// A position as the private socket and the position list show it: with its whole-position TP/SL
/// and the part resting reduce orders hold.
nlohmann::ordered_json sandboxFuturesPositionJson(const SandboxFuturesEngine::Position& p);
/// The TP/SL an opening order carried, booked on its filled position as the whole-position TP/SL
/// (replacing one it had): listed, pushed and fired like one set on the position.
void bookSandboxFuturesEntryStopPL(SandboxServer& server, const QString& symbol, bool longSide, const Decimal& takeProfit,
                                   const Decimal& stopLoss, const QString& priceType);
/// Fills, TP/SL firing and liquidation at the engine's current prices, without moving them.
void stepSandboxFuturesTrading(SandboxServer& server);
/// How often funding is collected (8 hours unless a test or a run asks for less).
void setSandboxFundingPeriodMs(qint64 ms);
/// Futures and spot copy-trade orders with their close, close-all, TP/SL and entry-price history (called by the above).
void registerSandboxCopyTrade(SandboxServer& server);
/// Demo trading asks for listen keys of its own ("lk-sim-..."), as the back end keeps the two accounts apart.
QString sandboxFuturesListenKey(const QByteArray& authorization, bool demo);
/// A user event on the private channel of the account it belongs to: a demo contract's (or, for
/// none given, the one its "symbol" names) only to demo listen keys, a live one only to live keys.
int sandboxFuturesPushUser(SandboxServer& server, const QString& event, const nlohmann::ordered_json& data,
                           std::optional<bool> demo = std::nullopt);
/// The USDT balance of both accounts, each pushed to its own keys (the market's periodic user push).
void pushSandboxFuturesBalances(SandboxServer& server);
/// A request's field: from the query, else the JSON body, else a form body.
QString sandboxFuturesParam(const SandboxRequest& r, const char* key);

/*
 * Fills one market kind's shared futures state from repository answers and keeps it current from
 * socket pushes. changeSymbol fetches a contract's detail and hands it to changeContract, which
 * resets the state to that contract, starts its socket feed and runs the side loads;
 * loadAccountData adds the market-wide and account lists. The loads hold a weak copy of _alive and
 * check after waiting that it still lives, and where it matters that the contract generation or
 * the session is the one they began under. A late answer is dropped, and a failed load is logged
 * without stopping the others.
 */
#include "features/trade/futures/notifier/futures_home_loader.h"
#include "platform/core/clock.h"

#include "common/market/decimal_ext.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/local_data_store.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "platform/get/get.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesHome, "ravu.futures.home")

namespace {
// fn travels by value into the guard's coroutine frame. A coroutine lambda reads its captures from
// the closure, so the closure must live until the load ends.
template<class Fn>
QCoro::Task<> guardedLoad(const char* what, Fn fn)
{
    return guardedFuturesLoad(lcFuturesHome, what, std::move(fn));
}
} // namespace

// A QCoro task runs from its creation to its first suspension, so each push_back already sends its
// request; the caller only has to keep the tasks and await them. An answer that comes after alive
// has expired is dropped.
void appendMarketWideLoads(std::vector<QCoro::Task<>>& loads, KlineMarketType kind, const std::weak_ptr<int>& alive,
                           FuturesLogCategory log)
{
    auto& n = futuresStateProvider(kind);
    loads.push_back(guardedFuturesLoad(log, "tickers", [&n, kind, alive]() -> QCoro::Task<> {
        auto list = co_await FuturesRepository(kind).allCoinTicker();
        if (!alive.expired())
            n.updateAllCoinTickerList(std::move(list));
    }));
    loads.push_back(guardedFuturesLoad(log, "mark prices", [&n, kind, alive]() -> QCoro::Task<> {
        auto list = co_await FuturesRepository(kind).allMarkPrice();
        if (!alive.expired())
            n.updateAllMarkPriceList(list);
    }));
    loads.push_back(guardedFuturesLoad(log, "index prices", [&n, kind, alive]() -> QCoro::Task<> {
        auto list = co_await FuturesRepository(kind).allIndexPrice();
        if (!alive.expired())
            n.updateAllIndexPriceList(list);
    }));
    loads.push_back(guardedFuturesLoad(log, "all brackets", [&n, kind, alive]() -> QCoro::Task<> {
        auto list = co_await FuturesRepository(kind).allSymbolLeverList();
        // A failed read keeps the tiers held: "none" would be a guess.
        if (list && !alive.expired())
            n.updateAllLeverList(std::move(*list));
    }));
}

QCoro::Task<> loadAccountPositions(KlineMarketType kind, std::weak_ptr<int> alive, FuturesLogCategory log)
{
    auto& n = futuresStateProvider(kind);
    // Signed out, the list is emptied at once without a request, so the last account's positions
    // do not stay on screen.
    if (!UserSession::signedIn()) {
        n.updateAllPositionList({});
        co_return;
    }
    // An answer that comes after a sign-out or a switch is dropped: it would stand for the next
    // account's positions.
    const quint64 asked = UserSession::session();
    // Built in its own statement: GCC 12 destroys a closure made inside a co_await expression twice.
    auto load = guardedFuturesLoad(log, "positions", [&n, kind, alive, asked]() -> QCoro::Task<> {
        // Counted before the request goes out, so the snapshot can be told apart from pushes that
        // arrived while it was under way; counted after the wait, those pushes would go unnoticed.
        const quint64 pushesBefore = n.positionPushCount();
        auto list = co_await FuturesRepository(kind).allPositionList();
        // A failed read keeps the positions shown: "none" would be a guess.
        if (list && !alive.expired() && UserSession::stillCurrent(asked))
            n.updatePositionSnapshot(std::move(*list), pushesBefore);
    });
    co_await std::move(load);
}

namespace {
// The signed-in account's open orders and TP/SL orders; signed out, both lists are emptied.
QCoro::Task<> loadAccountOrders(KlineMarketType kind, std::weak_ptr<int> alive, FuturesLogCategory log)
{
    auto& n = futuresStateProvider(kind);
    if (!UserSession::signedIn()) {
        n.updateAllLimitMarketEntrustList({});
        n.updateAllStopPLEntrustList({});
        co_return;
    }
    // Dropped after a sign-out or a switch, as the positions are.
    const quint64 asked = UserSession::session();
    // This load and the next one take the same order push count, each before its own request, and
    // the flag given to updateOrderSnapshot tells the TP/SL list (true) from the open orders
    // (false).
    auto orders = guardedFuturesLoad(log, "open orders", [&n, kind, alive, asked]() -> QCoro::Task<> {
        const quint64 pushesBefore = n.orderPushCount();
        auto list = co_await FuturesRepository(kind).entrustList();
        if (list && !alive.expired() && UserSession::stillCurrent(asked))
            n.updateOrderSnapshot(false, std::move(*list), pushesBefore);
    });
    auto stops = guardedFuturesLoad(log, "tp/sl orders", [&n, kind, alive, asked]() -> QCoro::Task<> {
        const quint64 pushesBefore = n.orderPushCount();
        auto list = co_await FuturesRepository(kind).stopProfitLossList();
        if (list && !alive.expired() && UserSession::stillCurrent(asked))
            n.updateOrderSnapshot(true, std::move(*list), pushesBefore);
    });
    // Both requests are already under way, so awaiting them in turn takes as long as the slower
    // one, not the sum.
    co_await orders;
    co_await stops;
}
} // namespace

// Signed out, the ranks load ends without touching the ranks, while the other two empty their
// lists. The session number is read before each request and compared after it, so one account's
// answer never lands under another.
void appendAccountLoads(std::vector<QCoro::Task<>>& loads, KlineMarketType kind, const std::weak_ptr<int>& alive,
                        FuturesLogCategory log)
{
    auto& n = futuresStateProvider(kind);
    loads.push_back(guardedFuturesLoad(log, "ranks", [&n, kind, alive]() -> QCoro::Task<> {
        if (!UserSession::signedIn())
            co_return;
        const quint64 asked = UserSession::session();
        auto list = co_await FuturesRepository(kind).getPositionAdl();
        // A failed read keeps the ranks shown.
        if (list && !alive.expired() && UserSession::stillCurrent(asked))
            n.updatePositionAdlList(std::move(*list));
    }));
    loads.push_back(loadAccountPositions(kind, alive, log));
    loads.push_back(loadAccountOrders(kind, alive, log));
}

FuturesHomeLoader::FuturesHomeLoader(KlineMarketType marketType) : _marketType(marketType), _ws(marketType, this)
{
    // Follows the list of positions as it changes, but only while visible; changes made while
    // hidden need no replay, because setVisible(true) follows the list as it then stands.
    _positions = notifier().select(FuturesStateField::allPositionList, [this](const FuturesState&) {
        if (_visible)
            followPositions();
    });
}

// _alive goes with the loader, which expires the weak copies held by loads still waiting; they
// then leave this object alone.
FuturesHomeLoader::~FuturesHomeLoader() = default;

// One entry per position, so a symbol held both long and short appears twice.
QStringList FuturesHomeLoader::positionSymbols() const
{
    QStringList out;
    for (const FuturesPositionModel& p : notifier().state().allPositionList)
        out << p.symbol;
    return out;
}

void FuturesHomeLoader::followPositions()
{
    _ws.startAllPositionFollow(selected(), positionSymbols());
}

void FuturesHomeLoader::setVisible(bool visible)
{
    if (_visible == visible)
        return;
    // Recorded even when no contract is selected yet, since the position watcher reads it later;
    // changeContract starts the symbol's own feed by itself.
    _visible = visible;
    if (selected().isEmpty())
        return;
    if (visible) {
        followPositions();
        _ws.startSymbolFollow(selected());
    } else {
        _ws.stopAllPositionFollow(positionSymbols());
        _ws.stopSymbolFollow(selected());
    }
}

// The symbol is taken by value because the coroutine outlives the caller's argument once it
// suspends. False means either a failure or an answer overtaken by a newer request; true comes
// only after changeContract's loads have ended.
QCoro::Task<bool> FuturesHomeLoader::changeSymbol(QString symbol)
{
    std::weak_ptr<int> alive = _alive;
    const quint64 ticket = nextDetailTicket();
    try {
        FuturesSymbolModel model = co_await FuturesRepository(_marketType).symbolDetail(symbol);
        // With two quick calls, the first one's answer may come last; its ticket is then no longer
        // the latest, and the second choice stands.
        if (alive.expired() || !isLatestDetail(ticket))
            co_return false;
        co_await changeContract(std::move(model));
        co_return true;
    } catch (const std::exception& e) {
        qCWarning(lcFuturesHome) << "contract detail not loaded:" << e.what();
        co_return false;
    }
}

// The order matters: the state takes the new contract first, then the generation moves on, and
// only then do the loads start, since they check their answers against both. Without a side the
// current order side is kept.
QCoro::Task<> FuturesHomeLoader::changeContract(FuturesSymbolModel model, std::optional<PositionDirection> side)
{
    auto& n = notifier();
    n.clearLastSymbolData(model);
    n.updateSymbol(model);
    n.updateOrderSide(side.value_or(n.state().orderSide));
    _ws.startSymbolFollow(model.symbol);

    const KlineMarketType kind = _marketType;
    const QString symbol = model.symbol;
    std::weak_ptr<int> alive = _alive;
    const quint64 generation = _contract.supersede();
    // Voids contract details still being fetched by changeSymbol, so an older request cannot
    // replace the contract set here.
    nextDetailTicket();
    // Tagged with the change: an answer for an earlier contract (or an earlier visit of this one)
    // never lands after a later change.
    auto current = [alive, this, &n, symbol, generation] {
        // The loader's life is tested first, because _contract may be read only while it exists.
        // The generation catches a move from one contract to another and back, which the symbol
        // alone would miss.
        return !alive.expired() && _contract.isCurrent(generation) && n.state().symbolM.symbol == symbol;
    };

    std::vector<QCoro::Task<>> loads;
    loads.push_back(guardedLoad("stored settings", [this]() -> QCoro::Task<> { co_await loadStoredPreferences(); }));
    loads.push_back(guardedLoad("opening time", [&n, current, model]() -> QCoro::Task<> {
        // If the request is sent at 1000 and answered at 4000 with a server time of 10000, the
        // opening is judged at 13000. Without a usable server time the device clock decides, and a
        // contract with no opening date takes orders at once.
        const qint64 askedAt = Clock::instance().nowMs();
        const qint64 server = co_await SpotRepository().time();
        if (!current())
            co_return;
        // A late answer counts the time gone since it was asked: the opening may have passed meanwhile
        // (and the countdown allowed orders), which an old server time must not take back.
        const qint64 now = server > 0 ? server + (Clock::instance().nowMs() - askedAt) : Clock::instance().nowMs();
        n.updateIsCanPlaceOrder(model.onboardDate <= 0 || now >= model.onboardDate);
    }));
    loads.push_back(guardedLoad("fee tier", [&n, kind, alive]() -> QCoro::Task<> {
        // The account's own tier; one that lands after a sign-out or a switch reads as the default.
        const quint64 asked = UserSession::session();
        // The rate belongs to the account and the market kind, so a change of contract meanwhile
        // does not make the answer stale.
        const auto rate = co_await FuturesRepository(kind).userStepRate();
        if (!alive.expired() && UserSession::stillCurrent(asked))
            n.updateStepRateM(rate);
    }));
    // Started after supersede() so that it picks up this change's generation; begun earlier, it
    // would drop its own answer. It catches its own failures and needs no guard.
    loads.push_back(reloadFundRate());
    loads.push_back(guardedLoad("index price", [&n, kind, symbol, current]() -> QCoro::Task<> {
        const auto price = co_await FuturesRepository(kind).oneIndexPrice(symbol);
        if (current())
            n.updateIndexPrice(price);
    }));
    loads.push_back(guardedLoad("mark price", [&n, kind, symbol, current]() -> QCoro::Task<> {
        const auto price = co_await FuturesRepository(kind).oneMarkPrice(symbol);
        if (current())
            n.updateMarkPrice(price);
    }));
    loads.push_back(guardedLoad("ticker", [&n, kind, symbol, current, model]() -> QCoro::Task<> {
        const auto ticker = co_await FuturesRepository(kind).symbolTicker(symbol);
        if (!current())
            co_return;
        n.updateTicker(ticker);
        // Only an empty price field is filled, so a price already entered is not overwritten by a
        // slow ticker. A precision of 0 or less falls back to one decimal.
        if (n.state().priceInputFillValue.isEmpty() && !ticker.c.isEmpty()) {
            const int places = model.pricePrecision > 0 ? int(model.pricePrecision) : 1;
            n.updatePriceInputFillValue(DecimalEx::scaleString(StringDecimal::decimal(ticker.c), places), false);
        }
    }));
    loads.push_back(guardedLoad("brackets", [&n, kind, symbol, current]() -> QCoro::Task<> {
        const auto result = co_await FuturesRepository(kind).symbolLeverBracket(symbol);
        if (current())
            n.updateSymbolLeverList(result.leverageBrackets);
    }));
    loads.push_back(guardedLoad("favourites", [&n, kind, alive]() -> QCoro::Task<> {
        // The real market kinds share the favourites kept under the USDT-margined one; a simulated
        // kind reads its own.
        const KlineMarketType listKind = isSimulated(kind) ? kind : KlineMarketType::uType;
        const auto list = co_await FuturesRepository(listKind).collectionList();
        if (list && !alive.expired())
            n.updateOptionalList(*list);
    }));
    n.fetchCoinBalance();
    // The loads have been running side by side since they were made; this waits until the last has
    // ended and keeps their tasks alive until then.
    for (auto& t : loads)
        co_await t;
}

// The unit is stored per market kind and user, with 0 standing for no user service, while the
// price choice has one key for all kinds. The loader may go during either read, so its life is
// checked after each one.
QCoro::Task<> FuturesHomeLoader::loadStoredPreferences()
{
    std::weak_ptr<int> alive = _alive;
    auto* user = Get::tryFind<UserService>();
    const qint64 uid = user ? user->getUserId() : 0;
    const auto unit = co_await LocalDataStore::getInt(appLocalKey(_marketType, uid));
    if (alive.expired())
        co_return;
    notifier().updateUnitType(UnitTypeEx::fromInt(unit));
    const auto price = co_await LocalDataStore::getInt(QStringLiteral("kCoinSelectedPrice"));
    if (alive.expired())
        co_return;
    // A stored value that is missing or unknown selects the mark price.
    priceTypeProvider().set(CoinSelectedPriceEx::fromInt(price).value_or(CoinSelectedPrice::MARK));
}

QCoro::Task<> FuturesHomeLoader::loadAccountData()
{
    std::vector<QCoro::Task<>> loads;
    appendMarketWideLoads(loads, _marketType, _alive, lcFuturesHome);
    appendAccountLoads(loads, _marketType, _alive, lcFuturesHome);
    // Ends when the slowest load does; the failure of one neither cuts the wait short nor reaches
    // the caller.
    for (auto& t : loads)
        co_await t;
}

void FuturesHomeLoader::didReceiveFuturesTickerData(const FuturesTickertModel& model, const QString& symbol)
{
    if (symbol == selected())
        notifier().updateTicker(model);
}

void FuturesHomeLoader::didReceiveFuturesTickersData(const QList<FuturesTickertModel>& list)
{
    notifier().updateAllCoinTickerList(list);
}

void FuturesHomeLoader::didReceiveFuturesMarkPriceData(const FuturesPriceModel& model, const QString& symbol)
{
    if (symbol == selected())
        notifier().updateMarkPrice(model);
    // A push for any symbol goes to the list, since the socket also follows the contracts of open
    // positions; the single mark price above belongs to the selected contract alone.
    notifier().updateAllMarkPriceList({model});
}

void FuturesHomeLoader::didReceiveFuturesIndexPriceData(const FuturesPriceModel& model, const QString& symbol)
{
    if (symbol == selected())
        notifier().updateIndexPrice(model);
}

QCoro::Task<> FuturesHomeLoader::reloadFundRate()
{
    const QString symbol = selected();
    if (symbol.isEmpty())
        co_return;
    std::weak_ptr<int> alive = _alive;
    // Reads the generation without advancing it, so a reload of the rate voids no other load of
    // the contract.
    const quint64 generation = _contract.current();
    auto& n = notifier();
    const KlineMarketType kind = _marketType;
    try {
        const auto rate = co_await FuturesRepository(kind).symbolFundRate(symbol);
        if (!alive.expired() && _contract.isCurrent(generation) && n.state().symbolM.symbol == symbol)
            n.updateFundRateM(rate);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesHome) << "funding rate not loaded:" << e.what();
    }
}

void FuturesHomeLoader::didReceiveFuturesFundRateData(const FuturesFundRate& rate, const QString& symbol)
{
    if (symbol != selected())
        return;
    // The push carries no collection time: the loaded one stays, or the book's countdown would stop.
    FuturesFundRateModel m = notifier().state().fundRateM;
    m.symbol = rate.s.value_or(QString());
    // A push without a rate is shown as 0, and one without a symbol clears the symbol.
    m.fundingRate = rate.r ? rate.r->toDouble() : 0;
    notifier().updateFundRateM(m);
}

void FuturesHomeLoader::didReceiveFuturesTradeData(const FuturesTrade& trade)
{
    // Both optionals are tested before they are read; a trade without a symbol or price, or of
    // another contract, is ignored.
    if (!trade.s || !trade.p || *trade.s != selected())
        return;
    FuturesTickertModel t = notifier().state().tickerM;
    // Most trades go at the last price: such a one leaves the ticker as it is, and its watchers (the
    // order buttons, the cards, the book) would only work out the same figures again.
    if (t.s == *trade.s && t.c == *trade.p)
        return;
    // Only the symbol and the last price are taken from the trade; the ticker's other figures stay
    // until a full ticker arrives.
    t.s = *trade.s;
    t.c = *trade.p;
    notifier().updateTicker(t);
}

/*
 * Runs the state behind the futures home page: it keeps the current contract, loads market,
 * account and card data, and feeds user events into the shared futures state. start() builds the
 * helpers and subscriptions once; refreshes and page visibility changes do nothing before it, and
 * the market type is fixed from then on. Sign-in, pull, tab and visibility triggers mostly meet in
 * onRefresh(), which launches its loads side by side. Coroutines hold a weak reference to _alive
 * and test it after waiting, since the page may be gone. Tickets, a card generation and the user
 * session drop answers that a newer request or another account has overtaken.
 */
#include "features/trade/futures/pages/home/futures_page_list_state.h"

#include "common/service/init_service.h"
#include "platform/core/injection_points.h"

#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/service/event_bus.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/local_data_store.h"
#include "common/utils/preference_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/tag_debouncer.h"
#include "l10n/lt_text.h"
#include "features/trade/common/apis/coupon_repository.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/controller/trade_mini_kline_controller.h"
#include "features/trade/common/notifier/trade_notifiers.h"
#include "features/trade/futures/apis/futures_account_repository.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/extensions/futures_state_validator.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/futures_singleton.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/pages/gift/futures_contract_gift_state.h"
#include "features/trade/futures/widgets/dialogs/futures_open_dialog.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_order_dialog_state.h"
#include "features/trade/futures/widgets/futures_stop_profit_loss_state.h"
#include "features/trade/market/controller/market_notifier.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesBody, "ravu.futures.body")

namespace {
// Runs one load under this page's log category with a name for its messages. The callable is taken
// by value and moved on, so callers can pass a temporary lambda.
template<class Fn>
QCoro::Task<> guarded(const char* what, Fn fn)
{
    return guardedFuturesLoad(lcFuturesBody, what, std::move(fn));
}
} // namespace

HomeFuturesPageListState::HomeFuturesPageListState(QObject* parent) : QObject(parent)
{
    connect(&InitService::instance(), &InitService::changed, this, &HomeFuturesPageListState::layoutChanged);
}

// Without a stored choice the form counts as being on the right, so this answers false.
bool HomeFuturesPageListState::formOnLeft() const
{
    return InitService::instance().futureOrderLayoutType().value_or(OrderLayoutType::right) == OrderLayoutType::left;
}

HomeFuturesPageListState::~HomeFuturesPageListState()
{
    // Happens in the destructor's body, while the loader and user repository that dispose() works
    // with still exist.
    if (_started && !_disposed)
        dispose();
}

// Ignored once started, because start() builds the loader and the user repository for one market.
// The symbol signal is needed even with no contract loaded: the fallback name in symbol() depends
// on the market type.
void HomeFuturesPageListState::setMarketTypeInt(int v)
{
    if (_started)
        return;
    _marketType = KlineMarketType(v);
    emit symbolChanged();
}

// Gives a usable name even before a contract is loaded: btc_usdt on a USDT-margined market,
// btc_usd otherwise. It cannot tell a caller whether a contract is there; code that needs to know
// checks _currentSymbolModel.
QString HomeFuturesPageListState::symbol() const
{
    if (_currentSymbolModel && !_currentSymbolModel->symbol.isEmpty())
        return _currentSymbolModel->symbol;
    return isUsdtMarginedMarket(_marketType) ? QStringLiteral("btc_usdt") : QStringLiteral("btc_usd");
}

void HomeFuturesPageListState::setTabIndex(int index)
{
    if (index == _tabIndex)
        return;
    _tabIndex = index;
    emit tabIndexChanged();
}

int HomeFuturesPageListState::positionCount() const
{
    // A closed position stays in the list with size 0 until the next load; it is no longer held.
    const FuturesState& s = notifier().state();
    // With sizes "5", "0" and "2", all of symbols that count in the tabs, the result is 2.
    int count = 0;
    for (const FuturesPositionModel& p : s.allPositionList) {
        if (StringDecimal::decimal(p.positionSize).isPositive() && countedInTabs(s, p.symbol))
            ++count;
    }
    return count;
}

int HomeFuturesPageListState::orderCount() const
{
    const FuturesState& s = notifier().state();
    int count = 0;
    // Walks both order lists by pointer, so neither is copied. Two limit orders and one TP/SL
    // order that count in the tabs give 3.
    for (const auto* list : {&s.allLimitMarketEntrustList, &s.allStopPLEntrustList}) {
        for (const FuturesOrderModel& o : *list) {
            if (countedInTabs(s, o.symbol))
                ++count;
        }
    }
    return count;
}

// Moves the page to another channel for picked symbols. Null is accepted and leaves the page
// without one; if that is still so at start(), the page's own channel is used.
void HomeFuturesPageListState::setSymbolChangeController(SymbolChangeController* controller)
{
    if (_symbolChangeController == controller)
        return;
    // The old connection goes first, or picks on the former channel would still change this page's
    // contract.
    QObject::disconnect(_symbolPicked);
    _symbolChangeController = controller;
    if (controller)
        _symbolPicked = connect(controller, &TradeNotifier::announced, this, [this] { onSymbolPicked(); });
    Q_EMIT symbolChannelChanged();
}

QObject* HomeFuturesPageListState::symbolChangeControllerObject() const
{
    return _symbolChangeController.data();
}

void HomeFuturesPageListState::setSymbolChangeControllerObject(QObject* controller)
{
    // An object of another type casts to null and so clears the channel.
    setSymbolChangeController(qobject_cast<SymbolChangeController*>(controller));
}

// Wires the page up once; a second call returns at once, which keeps the subscriptions from
// doubling. Helpers are built first, then the listeners are added, then the first loads begin, so
// a load that changes shared state finds its listeners in place.
void HomeFuturesPageListState::start()
{
    if (_started)
        return;
    _started = true;
    AppErrorZone::run(kFuturesSingleton().init());
    // A channel set by the owner before the start is kept.
    if (!_symbolChangeController)
        setSymbolChangeController(&_ownSymbolChannel);
    // Built here and not in the constructor, because the market type may still be set until now.
    _loader = std::make_unique<FuturesHomeLoader>(_marketType);
    _userRepository = std::make_unique<FuturesUserRepository>(_marketType, this);
    auto& n = notifier();
    // The settings' chart switch shows or hides the mini chart at once.
    _subscriptions.push_back(Subscription(connect(&TradeMiniKlineSwitch::instance(), &TradeMiniKlineSwitch::changed,
                                                  this, &HomeFuturesPageListState::chartChanged)));
    // The chart takes a ticker only if its price parses and it belongs to the contract on show.
    // After a switch the state may still hold a ticker of the former contract, whose price would
    // spoil the new chart.
    _subscriptions.push_back(n.select(FuturesStateField::tickerM, [this](const FuturesState& st) {
        bool ok = false;
        const double price = st.tickerM.c.toDouble(&ok);
        if (ok && st.tickerM.s == symbol() && showMiniKline())
            _miniKlineController.updateNewPrice(price);
    }));
    // Mark prices pass the same checks as tickers.
    _subscriptions.push_back(n.select(FuturesStateField::markPriceM, [this](const FuturesState& st) {
        bool ok = false;
        const double price = st.markPriceM.p.toDouble(&ok);
        if (ok && st.markPriceM.s == symbol() && showMiniKline())
            _miniKlineController.updateMarkPrice(price);
    }));

    if (auto* user = Get::tryFind<UserService>()) {
        // The flag is shared because it has to outlive this function and change inside the stored
        // callback. It marks the first value of the stream, so that opening the page does not
        // count as a new sign-in.
        auto first = std::make_shared<bool>(true);
        _subscriptions.push_back(user->isLoginStream().distinct().listen([this, first](bool in) {
            if (std::exchange(*first, false))
                return; // the current value, already covered by the start
            onSignedIn(in);
        }));
    }
    // A sticky subscription also gets an event posted before this page existed, such as the tab
    // selection that brought the user here.
    _subscriptions.push_back(EventBus::eventBus().onSticky<FuturesTabSelectEvent>(
        [this](const FuturesTabSelectEvent& e) { onTabSelectEvent(e); }));
    InjectionPoints::report(QStringLiteral("FuturesPageListState::onTabSelectEvent"), true);
    _subscriptions.push_back(n.select(FuturesStateField::allPositionList, [this](const FuturesState&) {
        emit listsChanged();
    }));
    _subscriptions.push_back(n.select(FuturesStateField::allLimitMarketEntrustList, [this](const FuturesState&) {
        emit listsChanged();
    }));
    _subscriptions.push_back(n.select(FuturesStateField::allStopPLEntrustList, [this](const FuturesState&) {
        emit listsChanged();
    }));
    // The tab counts ask about each symbol through countedInTabs, so the hide switch and a change
    // of contract signal the lists too, not only the lists themselves.
    _subscriptions.push_back(hideOtherSymbolProvider().listen([this](const bool&) { emit listsChanged(); }));
    _subscriptions.push_back(n.select(FuturesStateField::symbolM, [this](const FuturesState&) { emit listsChanged(); }));
    // Only true asks for a refresh; an empty or false value is ignored.
    _subscriptions.push_back(refreshPositionDataProvoider().listen([this](const std::optional<bool>& v) {
        if (v.value_or(false))
            onRefresh();
    }));
    // Coupons are read again one second after the request, not at once.
    _subscriptions.push_back(couponNumProvider().listen([this](const std::optional<bool>& v) {
        if (v.value_or(false))
            _couponTimer = Timer::singleShot(1000, [this] { AppErrorZone::run(fetchUserValidCoupons()); }, this);
    }));
    // Besides the signal sent above, a flip of the hide switch also loads the positions again.
    _subscriptions.push_back(hideOtherSymbolProvider().listen([this](const bool&) {
        AppErrorZone::run(fetchAllPositionList());
    }));
    // Acts on the step from closed to open only, with the last value kept in "was". The sequence
    // open, open, closed, open runs the block twice. An unknown state counts as closed, and a
    // simulated market looks at its own flag.
    _subscriptions.push_back(openFutureProvider().rx().listen([this, was = std::make_shared<bool>(false)](
                                                                  const OpenFutureState& s) {
        const bool open = (isSimulated(_marketType) ? s.simIsOpen : s.isOpen).value_or(false);
        if (open && !*was) {
            AppErrorZone::run(_userRepository->startUserFollow());
            // The body's own account checks go on to the cards themselves.
            if (!_storingAccountAnswer)
                AppErrorZone::run(fetchCardData());
            // The page and its weak reference are passed as parameters, which are copied into the
            // coroutine's frame. Lambda captures would be gone with the temporary closure once it
            // first suspends.
            AppErrorZone::run([](HomeFuturesPageListState* self, std::weak_ptr<int> alive) -> QCoro::Task<> {
                co_await self->refreshAllSymbolList();
                if (alive.expired())
                    co_return;
                co_await self->loadDataOfAllSymbols();
            }(this, _alive));
        }
        *was = open;
    }));

    std::weak_ptr<int> alive = _alive;
    // The contract comes first: validOpenFutures() returns without asking while there is no
    // current contract.
    AppErrorZone::run([](HomeFuturesPageListState* self, std::weak_ptr<int> alive) -> QCoro::Task<> {
        co_await self->refreshAllSymbolList();
        if (alive.expired())
            co_return;
        self->validOpenFutures();
        co_await self->loadDataOfAllSymbols();
    }(this, alive));
    // The cards ask after the account check, whose answer then spares their gate its own.
    AppErrorZone::run([](HomeFuturesPageListState* self, std::weak_ptr<int> alive) -> QCoro::Task<> {
        co_await self->startUserFollowIfOpen();
        if (alive.expired())
            co_return;
        co_await self->fetchCardData();
    }(this, alive));
    getPLStatus();
}

// Checks whether the account is open, stores the answer and starts following the user's data if it
// is. A failed check stores nothing, so an unreachable server is not taken for a closed account.
QCoro::Task<> HomeFuturesPageListState::startUserFollowIfOpen()
{
    if (!UserSession::signedIn())
        co_return;
    std::weak_ptr<int> alive = _alive;
    std::optional<bool> open;
    try {
        open = co_await FuturesRepository(_marketType).isOpenFutures();
    } catch (const std::exception& e) {
        qCWarning(lcFuturesBody) << "account check failed:" << e.what();
    }
    if (alive.expired() || !open)
        co_return;
    // The listener in start() reads this flag and then leaves the cards alone, since the code that
    // asked goes on to them itself. There is no suspension between setting and clearing it, so no
    // other coroutine can run with it set.
    _storingAccountAnswer = true;
    KlineMarketTypeOpenFuture::setIsOpenFuture(_marketType, *open);
    _storingAccountAnswer = false;
    // A page that went off screen during the check does not begin to follow; onLifecycle() starts
    // that when the page is visible again.
    if (*open && !_lifecycle.isInvisible())
        co_await _userRepository->startUserFollow();
}

// Chooses one contract and loads its detail; despite the name it does not refresh the list. The
// current contract comes first, then the first listed symbol containing "btc_", then the fallback
// name. For a list of eth_usdt, btc_usdt with no current contract, the target is btc_usdt.
QCoro::Task<> HomeFuturesPageListState::refreshAllSymbolList()
{
    std::weak_ptr<int> alive = _alive;
    QString target;
    if (_currentSymbolModel && !_currentSymbolModel->symbol.isEmpty()) {
        target = _currentSymbolModel->symbol;
    } else {
        QStringList symbols;
        for (const FuturesSymbolModel& m : notifier().state().allSymbolList)
            symbols << m.symbol;
        // The server is asked only when the shared state has no symbols yet. A failure leaves the
        // list empty and the fallback below takes over.
        if (symbols.isEmpty()) {
            try {
                symbols = co_await FuturesRepository(_marketType).allSymbols();
            } catch (const std::exception& e) {
                qCWarning(lcFuturesBody) << "symbol list not loaded:" << e.what();
            }
            if (alive.expired())
                co_return;
        }
        for (const QString& s : symbols) {
            if (s.contains(QLatin1String("btc_"))) {
                target = s;
                break;
            }
        }
        // Reached with an empty list as well as with one that has no such symbol.
        if (target.isEmpty())
            target = symbol();
    }
    co_await loadSymbol(target);
}

// Reads a contract's detail from the server and makes it the current one, provided no later
// request has started. If A is asked for and then B, A's answer is dropped even if it arrives
// last.
QCoro::Task<> HomeFuturesPageListState::loadSymbol(QString wanted)
{
    std::weak_ptr<int> alive = _alive;
    // The ticket is drawn before waiting; drawn afterwards, a slow answer would always look like
    // the latest.
    const quint64 ticket = _loader->nextDetailTicket();
    // The skip flag names this one request and is spent by it.
    const bool skip = std::exchange(_skipNextSymbolDetail, false);
    FuturesSymbolModel model;
    try {
        model = co_await FuturesRepository(_marketType).symbolDetail(wanted);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesBody) << "contract detail not loaded:" << e.what();
        // The contract on show stays as it is when the read fails.
        co_return;
    }
    // A skipped request has still been sent; only its answer is thrown away here.
    if (alive.expired() || skip || !_loader->isLatestDetail(ticket))
        co_return;
    co_await loadSymbolModel(std::move(model));
}

// Makes a contract the current one in three steps: this page's own state and chart, the opening
// check, then the loader's change of contract, which is awaited.
QCoro::Task<> HomeFuturesPageListState::loadSymbolModel(FuturesSymbolModel model)
{
    // Set before anything else, because checkIsOpen() compares its model with this one after
    // waiting, and readers of symbolChanged look here for the name.
    _currentSymbolModel = model;
    _miniKlineController.changeMiniKChartSymbol(marketWire(), model.symbol);
    emit symbolChanged();
    std::weak_ptr<int> alive = _alive;
    // Gets its own copy and runs beside the contract change. The model is moved away only in the
    // line after it.
    AppErrorZone::run(checkIsOpen(model));
    co_await _loader->changeContract(std::move(model), _lastOrderSide);
    Q_UNUSED(alive);
}

// Compares the contract's opening time with the server's clock and allows or blocks orders
// accordingly.
QCoro::Task<> HomeFuturesPageListState::checkIsOpen(FuturesSymbolModel model)
{
    std::weak_ptr<int> alive = _alive;
    // Taken before the request, so the time spent waiting can be added to the server's answer.
    const qint64 askedAt = Clock::instance().nowMs();
    qint64 server = 0;
    try {
        server = co_await SpotRepository().time();
    } catch (const std::exception&) {
        // No server time: the local clock stands in below, as for an answer of zero.
    }
    // Dropped when another contract was picked meanwhile. Not by the loader's generation: the
    // contract change that follows this check bumps it before the server time comes back.
    if (alive.expired() || !_currentSymbolModel || _currentSymbolModel->symbol != model.symbol)
        co_return;
    // A late answer counts the time gone since it was asked, so it cannot close a contract that opened meanwhile.
    server = server > 0 ? server + (Clock::instance().nowMs() - askedAt) : Clock::instance().nowMs();
    _onboardDate = model.onboardDate;
    _serverTime = server;
    // Strictly earlier: a contract whose opening time equals the current time is not open yet. If
    // the server said 1000 and the answer took 300 ms, the time is 1300, and an opening time of
    // 1200 counts as open.
    _isSymbolOpen = model.onboardDate < server;
    notifier().updateIsCanPlaceOrder(_isSymbolOpen);
    emit symbolChanged();
}

// Opens the contract for orders at once, without asking the server again. Further calls do
// nothing, so listeners hear of it a single time.
void HomeFuturesPageListState::onSymbolOpened()
{
    if (_isSymbolOpen)
        return;
    _isSymbolOpen = true;
    notifier().updateIsCanPlaceOrder(true);
    emit symbolChanged();
}

void HomeFuturesPageListState::onFundingSettled()
{
    // Asked each second at the settlement: one read at a time, a slow answer included.
    if (_fundRateTimer.isActive() || _fundRateReloading)
        return;
    // The active timer covers the wait before the read, and the flag set in reloadFundRate()
    // covers the read itself. Between them, the calls made each second start no second one.
    _fundRateTimer = Timer::singleShot(kFundRateAfterSettlementMs, [this] { AppErrorZone::run(reloadFundRate()); }, this);
}

QCoro::Task<> HomeFuturesPageListState::reloadFundRate()
{
    std::weak_ptr<int> alive = _alive;
    _fundRateReloading = true;
    co_await _loader->reloadFundRate();
    // The flag is a member, so it may be written only while the page still exists.
    if (!alive.expired())
        _fundRateReloading = false;
}

// Switches to a contract by name and remembers the choice. Asking for the contract already on show
// does nothing unless the jump is forced.
void HomeFuturesPageListState::changeSymbolData(const QString& wanted, bool isForceJumpSymbol)
{
    if (_currentSymbolModel && wanted == symbol() && !isForceJumpSymbol)
        return;
    const FuturesSymbolModel model = FuturesDataCenter::getSymbolModel(_marketType, wanted);
    // An unknown name comes back as a model with an empty symbol. That path only loads the detail
    // and returns, with no refresh and no account check.
    if (model.symbol.isEmpty()) {
        // A symbol the futures data do not know is read from the back end instead.
        LocalDataStore::setString(keyFuturesSymbolName(_marketType), wanted);
        AppErrorZone::run(loadSymbol(wanted));
        return;
    }
    LocalDataStore::setString(keyFuturesSymbolName(_marketType), wanted);
    // The known model is shown at once; the refresh that follows reads its detail from the server
    // again.
    AppErrorZone::run(loadSymbolModel(model));
    // The refresh cancels every pending debounce: the gate's wait starts after it.
    onRefresh();
    validOpenFutures();
}

// Launches the loads of the page side by side and waits for none of them. Each guards its own late
// answers, so one refresh may start while the answers of another are still coming.
void HomeFuturesPageListState::onRefresh()
{
    if (!_started)
        return;
    AppErrorZone::run(getCouponUnclaimedCount());
    // The debouncer is shared, so this also drops pending taps that other widgets have registered.
    // Anything to be debounced after a refresh has to be scheduled after this call.
    TagDebouncer::instance().cancelAll();
    setRefreshing(true);
    // The indicator goes off after a fixed time, whether or not the loads have finished.
    _refreshTimer = Timer::singleShot(kRefreshIndicatorMs, [this] { setRefreshing(false); }, this);
    if (_currentSymbolModel)
        AppErrorZone::run(checkIsOpen(*_currentSymbolModel));
    AppErrorZone::run(refreshAllSymbolList());
    AppErrorZone::run(loadDataOfAllSymbols());
    AppErrorZone::run(fetchCardData());
    AppErrorZone::run(MarketNotifier::instance().fetchUPlateList());
}

// Also ends the gesture of the pull control, but only if that control is refreshing: a refresh may
// equally come from a sign-in, a tab event or the page becoming visible.
void HomeFuturesPageListState::setRefreshing(bool v)
{
    if (_refreshing == v)
        return;
    _refreshing = v;
    if (!v && _pullController.isRefreshing())
        _pullController.refreshCompleted();
    emit refreshingChanged();
}

// Collects contract, market, account and coupon loads and returns when all have ended. The tasks
// begin as they are created, so the loop at the end does not run them one by one; it only waits.
QCoro::Task<> HomeFuturesPageListState::loadDataOfAllSymbols()
{
    std::weak_ptr<int> alive = _alive;
    auto& n = notifier();
    const KlineMarketType kind = _marketType;
    std::vector<QCoro::Task<>> loads;
    // The cards read every held contract's figures from the contract list: the full records.
    loads.push_back(guarded("contracts", [&n, kind, alive]() -> QCoro::Task<> {
        auto list = co_await FuturesRepository(kind).allSymbolList();
        // An empty answer is not stored, so the contracts already known stay usable.
        if (!alive.expired() && !list.isEmpty())
            n.updateAllSymbolList(std::move(list));
    }));
    appendMarketWideLoads(loads, kind, alive, lcFuturesBody);
    appendAccountLoads(loads, kind, alive, lcFuturesBody);
    loads.push_back(fetchUserValidCoupons());
    for (auto& t : loads)
        co_await t;
}

QCoro::Task<> HomeFuturesPageListState::fetchAllPositionList()
{
    return loadAccountPositions(_marketType, _alive, lcFuturesBody);
}

// Loads the coupons valid for the current contract. Nothing is asked for a signed-out user.
QCoro::Task<> HomeFuturesPageListState::fetchUserValidCoupons()
{
    if (!UserSession::signedIn())
        co_return;
    std::weak_ptr<int> alive = _alive;
    auto& n = notifier();
    const KlineMarketType kind = _marketType;
    // The name is fixed before the request, so a later change of contract does not alter which one
    // was asked for.
    const QString s = symbol();
    // A cancelled or failed read answers no coupons: after a sign-out or a switch it is not this account's.
    const quint64 asked = UserSession::session();
    auto load = guarded("coupons", [&n, kind, alive, s, asked]() -> QCoro::Task<> {
        auto list = co_await FuturesRepository(kind).validCoupons(s);
        if (!alive.expired() && UserSession::stillCurrent(asked))
            n.updateValidCouponList(std::move(list));
    });
    co_await std::move(load);
}

QCoro::Task<> HomeFuturesPageListState::getCouponUnclaimedCount()
{
    if (!UserSession::signedIn())
        co_return;
    std::weak_ptr<int> alive = _alive;
    // A failure counts 0: one that lands after a sign-out or a switch would wipe the next account's badge.
    const quint64 asked = UserSession::session();
    int count = 0;
    try {
        count = co_await CouponRepository::couponUnclaimedCount(CouponBizType::future);
    } catch (const std::exception&) {
        count = 0;
    }
    // The existence check stands first, because the lines below write to members of the page.
    if (alive.expired() || !UserSession::stillCurrent(asked))
        co_return;
    _unclaimedCouponCount = count;
    emit cardsChanged();
}

// Restores the TP/SL switch of the order form. A market without a storage key gets it switched off
// at once; a key that was never written also reads as off.
void HomeFuturesPageListState::getPLStatus()
{
    const std::optional<QString> key = futuresTpSlBoxKey(_marketType);
    if (!key) {
        notifier().updateIsEnabledProfitLoss(false);
        return;
    }
    std::weak_ptr<int> alive = _alive;
    AppErrorZone::run([](HomeFuturesPageListState* self, std::weak_ptr<int> alive, QString key) -> QCoro::Task<> {
        const auto on = co_await LocalDataStore::getBool(key);
        if (!alive.expired())
            self->notifier().updateIsEnabledProfitLoss(on.value_or(false));
    }(this, alive, *key));
}

void HomeFuturesPageListState::validOpenFutures()
{
    // Asks only while nobody refused it; the dialog waits for this page to be on screen.
    if (!_currentSymbolModel || KlineMarketTypeOpenFuture::isRefuseOpenFuture(_marketType))
        return;
    validIsOpenFutures(_marketType, this);
}

void HomeFuturesPageListState::onPullRefresh()
{
    // A pull lets the opening dialog ask again after "Not Now".
    KlineMarketTypeOpenFuture::setIsRefuseOpenFuture(_marketType, false);
    onRefresh();
}

// Checks the order form before opening the TP/SL settings. A missing price is reported first and
// the amount is checked only after that, so the user sees one warning at a time. Only limit and
// post-only orders are asked for a price.
void HomeFuturesPageListState::onTapSenior()
{
    const FuturesState& s = notifier().state();
    if ((s.orderType == FuturesOrderType::LIMIT || s.orderType == FuturesOrderType::POST_ONLY)
        && s.priceInputValue.isEmpty()) {
        CommonSnackBar::showWarn(lt("enter_price"));
        return;
    }
    if (const std::optional<QString> failed = FuturesStateValidator::isCountValid(s)) {
        CommonSnackBar::showWarn(*failed);
        return;
    }
    showStopPLSettingDialog(_marketType);
}

void HomeFuturesPageListState::clearDataWhenChangeSymbol()
{
    // Clears the order form's TP/SL entries alone; the other tabs keep theirs.
    stopPLProvider(_marketType, FuturesStopPLSettingsTabType::order).set(FuturesStopPLState{});
}

// Takes a symbol picked on the channel, reading its detail from the server instead of using the
// model at hand. The typed TP/SL prices are cleared, as they were meant for the contract being
// left.
void HomeFuturesPageListState::onSymbolPicked()
{
    if (!_symbolChangeController || !_started)
        return;
    const auto picked = _symbolChangeController->symbol();
    // A page off screen ignores the pick altogether and does not store it either.
    if (!picked || picked->isEmpty() || _lifecycle.isInvisible())
        return;
    LocalDataStore::setString(keyFuturesSymbolName(_marketType), *picked);
    AppErrorZone::run(loadSymbol(*picked));
    clearDataWhenChangeSymbol();
    validOpenFutures();
    qCInfo(lcFuturesBody).noquote() << "_symbolChangeController " << int(_marketType) << *picked;
}

// Opens a contract chosen from another tab, always on the opening side. Only the USDT-margined
// page reacts.
void HomeFuturesPageListState::onTabSelectEvent(const FuturesTabSelectEvent& event)
{
    if (!isUsdtMarginedMarket(_marketType))
        return;
    notifier().updateOrderSide(PositionDirection::OPEN);
    // Set before the switch below, because the change of contract hands this side to the loader.
    _lastOrderSide = PositionDirection::OPEN;
    const bool switches = !_currentSymbolModel || event.symbol != symbol();
    // Set only when the switch below happens, so it can drop just the refresh's repeat of the detail.
    _skipNextSymbolDetail = switches && !FuturesDataCenter::getSymbolModel(_marketType, event.symbol).symbol.isEmpty();
    // For a known symbol this shows the held model, and the refresh it starts then asks for the
    // same detail, whose answer the flag drops. For an unknown symbol the flag stays off, since
    // the detail from the server is the only source for the contract.
    changeSymbolData(event.symbol);
}

// A sign-in refreshes the page. A sign-out removes what belonged to the account: cards, opening
// state, live follow, coupon badge and lists. The refusal of the opening dialog goes too, so it
// does not carry over to the next user.
void HomeFuturesPageListState::onSignedIn(bool in)
{
    if (in) {
        onRefresh();
        return;
    }
    clearCards();
    KlineMarketTypeOpenFuture::setIsOpenFuture(_marketType, false);
    KlineMarketTypeOpenFuture::setIsRefuseOpenFuture(_marketType, false);
    _userRepository->stopUserFollow();
    // Signals only if a badge was showing; a count already at 0 stays quiet.
    if (std::exchange(_unclaimedCouponCount, 0) != 0)
        emit cardsChanged();
    auto& n = notifier();
    // All account fields are emptied in a single change. Fields not named here, such as tickers
    // and the current contract, stay as they are, so the market remains readable when signed out.
    n.apply({.balanceM = FuturesBalanceModel{},
             .stepRateM = FuturesUserStepRateModel{},
             .allPositionList = QList<FuturesPositionModel>{},
             .allLimitMarketEntrustList = QList<FuturesOrderModel>{},
             .allStopPLEntrustList = QList<FuturesOrderModel>{},
             .validCouponList = QList<FuturesCouponModel>{},
             .positionAdlList = QList<FuturesCoinAdlModel>{},
             .balanceModelList = QList<FuturesBalanceModel>{}});
}

// Needs both the page's own switch and the user's preference; either one hides the chart.
bool HomeFuturesPageListState::showMiniKline() const
{
    return _showMiniKline && PreferenceUtil::getShowKChartOnTradePage();
}

void HomeFuturesPageListState::setShowMiniKline(bool show)
{
    if (_showMiniKline == show)
        return;
    _showMiniKline = show;
    emit chartChanged();
}

void HomeFuturesPageListState::onChartPriceTap(const QString& price)
{
    // A tap fills in the price only if the user allows it and the order is a plain limit order.
    // Post-only orders are left out here, although onTapSenior() asks them for a price.
    if (price.isEmpty() || !PreferenceUtil::getClickInputPrice()
        || notifier().state().orderType != FuturesOrderType::LIMIT)
        return;
    notifier().updatePriceInputFillValue(price, true);
}

// Takes the chart method to call as a member pointer, so that one visibility check serves all the
// user events below.
void HomeFuturesPageListState::pulseChart(void (MiniKlineMarketController::*pulse)())
{
    // The hidden chart follows nothing; a positions pulse would make it load them.
    if (showMiniKline())
        (_miniKlineController.*pulse)();
}

void HomeFuturesPageListState::clearCards()
{
    ++_cardGeneration; // answers still on their way belong to what is cleared
    _giftInfo.reset();
    // Runs after the bonus is dropped, so it publishes the card as hidden with no texts.
    publishCards();
    _cardsOpen = false;
    emit cardsRequested(false);
}

void HomeFuturesPageListState::publishCards()
{
    ShownCards next;
    const bool in = UserSession::signedIn();
    // A bonus without any figures hides the card just as a missing one does, and so does being
    // signed out.
    next.gift = in && _giftInfo && _giftInfo->hasAny();
    if (next.gift)
        next.giftTexts = contract_gift_view::card(*_giftInfo);
    // A refresh with the same figures leaves the cards as they are.
    updateProperty(this, _shownCards.giftTexts, next.giftTexts, &HomeFuturesPageListState::giftCardChanged);
    // Visibility changes after the texts, so a card that appears already carries its figures.
    updateProperty(this, _shownCards.gift, next.gift, &HomeFuturesPageListState::showGiftCardChanged);
}

// Decides whether the cards may show and then loads the trial bonus. Cards need a signed-in user
// with an open futures account.
QCoro::Task<> HomeFuturesPageListState::fetchCardData()
{
    if (!_started)
        co_return;
    std::weak_ptr<int> alive = _alive;
    // Every call outdates the ones before it. If calls 5 and 6 overlap, the answer for 5 finds the
    // counter at 6 and is dropped.
    const quint64 generation = ++_cardGeneration;
    const std::function<bool()> current = [this, alive, generation] {
        return !alive.expired() && generation == _cardGeneration;
    };
    if (!UserSession::signedIn()) {
        clearCards();
        co_return;
    }
    // Unknown and closed are both asked again; only a known open account saves the request.
    if (KlineMarketTypeOpenFuture::isOpenFuture(_marketType) != true) {
        std::optional<bool> open;
        try {
            open = co_await FuturesRepository(_marketType).isOpenFutures();
        } catch (const std::exception& e) {
            qCWarning(lcFuturesBody) << "account check for the cards failed:" << e.what();
        }
        if (!current())
            co_return;
        if (open) {
            _storingAccountAnswer = true;
            KlineMarketTypeOpenFuture::setIsOpenFuture(_marketType, *open);
            _storingAccountAnswer = false;
        }
        // A failed check ends here as well: it hides the cards for now, but the stored account
        // state is left untouched.
        if (open != true) {
            clearCards();
            co_return;
        }
    }
    // The pledge card loads its own figures beside the trial bonus.
    _cardsOpen = true;
    emit cardsRequested(true);
    // The coroutine starts here and gets the page and the check as parameters, so it does not
    // depend on the lambda object.
    auto gift = [](HomeFuturesPageListState* self, std::function<bool()> current) -> QCoro::Task<> {
        std::optional<FuturesContractGiftInfo> info;
        try {
            info = co_await FuturesAccountRepository().getFutureGiftInfo(false);
        } catch (const std::exception& e) {
            qCWarning(lcFuturesBody) << "trial bonus not loaded:" << e.what();
        }
        if (!current())
            co_return;
        // A failed load clears the bonus shown before instead of keeping old figures.
        self->_giftInfo = info && info->hasAny() ? info : std::nullopt;
        self->publishCards();
    }(this, current);
    co_await std::move(gift);
}

void HomeFuturesPageListState::onLifecycleEvent(int step) { onLifecycle(FuturesPageLifecycle(step)); }

// Starts and stops live data as the page comes on and off screen. Steps that the lifecycle tracker
// does not accept, and any before the start, have no effect.
void HomeFuturesPageListState::onLifecycle(FuturesPageLifecycle step)
{
    if (!_started || !_lifecycle.accept(step) || symbol().isEmpty())
        return;
    const QStringList symbols = _loader->positionSymbols();
    if (step == FuturesPageLifecycle::visible) {
        _loader->setVisible(true);
        onRefresh();
        AppErrorZone::run(_loader->loadStoredPreferences());
        // An account state not known yet counts as closed; the listener in start() begins the
        // follow when it turns open.
        if (KlineMarketTypeOpenFuture::isOpenFuture(_marketType).value_or(false))
            AppErrorZone::run(_userRepository->startUserFollow());
        // Follows the current contract together with those of the positions held.
        _loader->subscriptions().startAllPositionFollow(symbol(), symbols);
    } else if (step == FuturesPageLifecycle::invisible) {
        _userRepository->stopUserFollow();
        _loader->setVisible(false);
    }
}

// Runs the closing steps the lifecycle still owes, then marks the page as done. A later call,
// including the one from the destructor, changes nothing.
void HomeFuturesPageListState::dispose()
{
    if (_disposed)
        return;
    for (FuturesPageLifecycle step : _lifecycle.disposeSteps()) {
        // The repository and the loader exist only after start(), so a page that never started has
        // nothing to stop.
        if (step == FuturesPageLifecycle::invisible && _started) {
            _userRepository->stopUserFollow();
            _loader->setVisible(false);
        }
    }
    _disposed = true;
}

void HomeFuturesPageListState::didReceiveFuturesUserOrderData(const FuturesOrder& o)
{
    // The shared state is updated before the chart is told. Both of the chart's order sets are
    // pulsed, open and past, as an order event may concern either.
    FuturesUserEvents::applyOrder(notifier(), o);
    pulseChart(&MiniKlineMarketController::updateFuturesOpenOrders);
    pulseChart(&MiniKlineMarketController::updateFuturesHistoryOrders);
}
void HomeFuturesPageListState::didReceiveFuturesUserPositionData(const FuturesPosition& p)
{
    // The current symbol goes along with the position, and only the chart's positions are pulsed.
    FuturesUserEvents::applyPosition(notifier(), p, symbol());
    pulseChart(&MiniKlineMarketController::updateFuturesPositions);
}
void HomeFuturesPageListState::didReceiveFuturesUserBalanceData(const FuturesBalance& b)
{
    // Balance events change the state alone, as do the profit and track events below; the chart
    // gets no pulse from them.
    FuturesUserEvents::applyBalance(notifier(), b);
}
void HomeFuturesPageListState::didReceiveFuturesUserProfitData(const FuturesProfitOrder& o)
{
    FuturesUserEvents::applyProfit(notifier(), o);
}
void HomeFuturesPageListState::didReceiveFuturesUserEntrustData(const FuturesOrder& o)
{
    FuturesUserEvents::applyEntrust(notifier(), o);
    // Here only the open orders on the chart are refreshed, not the past ones.
    pulseChart(&MiniKlineMarketController::updateFuturesOpenOrders);
}
void HomeFuturesPageListState::didReceiveFuturesUserTrackEntrustData(const FuturesOrderModel& o)
{
    FuturesUserEvents::applyTrack(notifier(), o);
}

// Reads the account's data again after the user channels were down, since changes made in that
// time may not have reached the state. It does nothing for a page that has not started, is
// disposed or has no signed-in user.
void HomeFuturesPageListState::userChannelsReconnected()
{
    if (!_started || _disposed || !UserSession::signedIn())
        return;
    notifier().fetchCoinBalance();
    // Takes only the market type and the weak reference, not the page, so the loop can finish even
    // if the page goes away during the loads.
    AppErrorZone::run([](KlineMarketType kind, std::weak_ptr<int> alive) -> QCoro::Task<> {
        std::vector<QCoro::Task<>> loads;
        appendAccountLoads(loads, kind, alive, lcFuturesBody);
        for (auto& t : loads)
            co_await t;
    }(_marketType, _alive));
}

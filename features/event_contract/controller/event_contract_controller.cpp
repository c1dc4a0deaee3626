// Start-up, the symbol and period state, the reloads (pull, symbol change, sign-in) and closing.
// Orders, positions, live data, the chart and rewards each have their own file beside this one.
#include "features/event_contract/controller/event_contract_controller.h"

#include "features/event_contract/event_contract_routes.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/asset/repository/asset_repository.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/controller/event_contract_lottery_orchestrator.h"
#include "features/event_contract/controller/event_contract_pull_down.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "features/trade/common/apis/kline_repository.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "common/widgets/alert.h"
#include "l10n/locale_controller.h"
#include "l10n/lt.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QCoro/QCoroSignal>
#include <QGuiApplication>
#include <QMetaObject>
#include <cmath>

namespace {

// The bool exists so that the registration runs while statics are initialised; the lambda puts off
// building the dependencies until the registry calls it.
const bool kEventContractControllerRegistered = PageControllerRegistry::add<EventContractController>([] { return EventContractBinding::dependencies(); });

// Null when no user service is registered, so callers test the pointer before using it.
UserService* userService()
{
    return Get::tryFind<UserService>();
}

} // namespace

// The callbacks given to the rewards and the chart capture this and read members declared after
// those two pointers, such as _apiSymbol, so they must not run before construction is finished.
// Both objects are QObject children and outlive this class's own members during destruction, which
// is why onClose() closes them first.
EventContractController::EventContractController(QObject* parent)
    : BaseController(parent),
      _rewards(new EventContractRewards(
          {.cancelToken = [this] { return cancelToken(); },
           .reloadBalance = [this] { return _loadAvailableUsdt(); },
           .reloadCoupons = [this] { return loadCoupons(); },
           .creditCash =
               [this](double amount) {
                   // The credit changes the local figure at once; the next _loadAvailableUsdt()
                   // that completes replaces it with the amount it reads.
                   _availableUsdt = eventContractTruncate2(_availableUsdt + amount);
                   Q_EMIT availableUsdtChanged();
               }},
          this)),
      _chart(new EventContractChart(
          {.symbol = [this] { return _apiSymbol; },
           .burstPaused = [this] { return _isUiBurstPaused(); },
           .pageOnScreen = [this] { return _pageOnScreen; },
           .lines = [this] { return eventContractKlinePositions(); },
           .pricePrecision =
               [this] {
                   // Without a matching list entry, as before the symbol list has loaded, prices
                   // are drawn with 4 decimals.
                   const auto* item = currentSymbolItem();
                   return item ? item->pricePrecision : 4;
               }},
          this)),
      _open(new EventContractPositionModel(true, this)), _closedModel(new EventContractPositionModel(false, this))
{
    const auto precision = [this](const EventContractPosition& p) { return _pricePrecisionOf(p); };
    _open->setPrecisionLookup(precision);
    _closedModel->setPrecisionLookup(precision);
    // The next-page flag is read from _closedGuard, so its property is also announced again
    // whenever the settled list changes.
    connect(this, &EventContractController::closedPositionsChanged, this, &EventContractController::closedLoadingMoreChanged);
    _followChartInputs();
}

// The shared flag falls before anything else: a coroutine or stream callback that still holds a
// copy then returns without touching this object. A virtual call made here resolves to this
// class's onClose(), and the _closed test keeps it from running twice.
EventContractController::~EventContractController()
{
    *_alive = false;
    if (!_closed)
        onClose();
}

EventContractController* EventContractController::findActive()
{
    // The embedded tab's instance wins when both are registered, since the untagged lookup is
    // tried only after the tagged one found nothing.
    if (auto* embedded = Get::tryFind<EventContractController>(contractTabTag))
        return embedded;
    return Get::tryFind<EventContractController>();
}

bool EventContractController::signedIn() const
{
    const UserService* user = userService();
    return user && user->isLogin();
}

// ---- start-up --------------------------------------------------------------------------------------

void EventContractController::onInit()
{
    BaseController::onInit();
    // The chart draws with the user's saved chart settings.
    KlineSettingsLocalRepository::initKLineConfiguration();
    _parseRouteArgs();
    // The starting sign-in state is stored before the login stream is listened to, so
    // _lastSignedIn already holds a real value when the first event arrives.
    _lastSignedIn = signedIn();
    if (UserService* user = userService()) {
        // The lambda holds its own reference to the alive flag, so the flag can still be read
        // after the controller is destroyed; this may be used only once the test has passed.
        _loginSubscription = user->isLoginStream().listen([this, alive = _alive](bool in) {
            if (*alive)
                _onLoginChanged(in);
        });
        _connections << connect(user, &UserService::authTokenChanged, this, &EventContractController::_onAuthTokenChanged);
    }
    if (Get::isRegistered<LocaleController>())
        _connections << connect(Get::find<LocaleController>(), &LocaleController::localeChanged, this,
                                &EventContractController::_pauseUiBurstFor);
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        _lifecycleConnection = connect(app, &QGuiApplication::applicationStateChanged, this,
                                       &EventContractController::didChangeAppLifecycleState);
    // Queued, so onInit() returns before the first load begins. With this as the context object,
    // Qt discards the call if the controller is destroyed first.
    QMetaObject::invokeMethod(this, [this]() { AppErrorZone::run(_bootstrap()); }, Qt::QueuedConnection);
}

void EventContractController::didChangeAppLifecycleState(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive || _closed || !signedIn())
        return;
    // The page may close between the state change and this queued call, hence the second check.
    // The three reads are started independently and none waits for another.
    QMetaObject::invokeMethod(this, [this, alive = _alive]() {
        if (!*alive || _closed)
            return;
        AppErrorZone::run(_loadAvailableUsdt());
        AppErrorZone::run(refreshRewardFundBalance());
        AppErrorZone::run(_loadMarqueeTop());
    }, Qt::QueuedConnection);
}

void EventContractController::setPageScrollController(QQuickItem* item)
{
    // The same item again sends no signal. The member is a QPointer, so it turns null by itself
    // when the item is destroyed, and no signal tells of that.
    if (_pageScrollController == item)
        return;
    _pageScrollController = item;
    Q_EMIT pageScrollControllerChanged();
}

void EventContractController::setPositionsSectionKey(QQuickItem* item)
{
    if (_positionsSectionKey == item)
        return;
    _positionsSectionKey = item;
    Q_EMIT positionsSectionKeyChanged();
}

void EventContractController::_parseRouteArgs()
{
    const QVariant args = Router::instance().arguments();
    const QVariantMap map = args.toMap();
    // A missing or null symbol counts as no choice: _symbolFromRoute stays false and _bootstrap()
    // takes the first listed pair instead.
    if (args.typeId() == QMetaType::QVariantMap && map.contains(QStringLiteral("symbol")) &&
        !map.value(QStringLiteral("symbol")).isNull()) {
        _symbolFromRoute = true;
        _apiSymbol = normalizeApiSymbolKey(map.value(QStringLiteral("symbol")).toString());
        // At start-up the symbol list is still empty here; loadSymbolList() derives the display
        // name again once the list is in.
        _displaySymbol = eventContractDisplayFromApi(_symbolList, _apiSymbol);
    } else {
        _apiSymbol.clear();
        _displaySymbol.clear();
    }
}

QCoro::Task<> EventContractController::_bootstrap()
{
    // The copy lives in the coroutine frame, so it can be read after a co_await even if the
    // controller has gone. It has to be tested before any member, _closed included.
    auto alive = _alive;
    _setLoading(true);
    co_await loadSymbolList();
    if (!*alive || _closed)
        co_return;
    if (!_symbolFromRoute && !_symbolList.isEmpty()) {
        _apiSymbol = _symbolList.first().apiSymbol();
        _displaySymbol = eventContractDisplayFromApi(_symbolList, _apiSymbol);
        Q_EMIT symbolChanged();
    }
    _selectedPeriodIndex = 0;
    // Needed although loadSymbolList() has just done it: without a route symbol that run had an
    // empty _apiSymbol, matched no entry and left the periods empty.
    _recomputeEffectivePeriods();
    _applySnapshotAndPeriods();
    // The chart follows the symbol at once; the loads run side by side, each storing its own answer.
    _loadKlineOnly();
    // QCoro tasks start running when they are created, so all seven are under way before the first
    // co_await; awaiting each directly at its call would run them one after another.
    QCoro::Task<> positions = _loadPositions();
    QCoro::Task<> balance = _loadAvailableUsdt();
    QCoro::Task<> confirm = _syncOrderConfirmFromServer();
    QCoro::Task<> status = _fetchExchangeStatus();
    QCoro::Task<> fund = _loadRewardFundBalance();
    QCoro::Task<> rewards = _loadRewardLayer();
    QCoro::Task<> prizes = _loadCommunityPrizeConfig();
    co_await positions;
    co_await balance;
    co_await confirm;
    co_await status;
    co_await fund;
    co_await rewards;
    co_await prizes;
    if (!*alive || _closed)
        co_return;
    _setLoading(false);
    // Until this is set, _setApiSymbol() stores the symbol and announces it but queues no reload.
    // The socket handlers and subscriptions are also added only now, after the first loads have
    // ended.
    _bootstrapped = true;
    auto& channel = eventContractWsChannel();
    _connections << connect(&channel, &EventContractAppWebSocketChannel::registryCleared, this,
                            &EventContractController::_onRegistryCleared);
    _connections << connect(&channel, &EventContractAppWebSocketChannel::connectionChanged, this,
                            &EventContractController::_onSocketConnected);
    _bindSockets();
}

QCoro::Task<> EventContractController::loadSymbolList()
{
    auto alive = _alive;
    std::optional<QList<EventContractSymbolListItem>> list;
    _symbolListLoading = true;
    Q_EMIT symbolListChanged();
    // Catching the read error lets the coroutine reach the lines that clear the loading flag; if
    // it escaped, the picker would stay in its loading state.
    try {
        list = (co_await _service.fetchSymbolList(cancelToken())).toOptional();
    } catch (const EventContractReadError& e) {
        logger.w(QStringLiteral("event contract: symbol list unreadable: ") + QString::fromUtf8(e.what()));
    }
    if (!*alive || _closed)
        co_return;
    _symbolListLoading = false;
    // A list that did not come, or did not read, keeps the symbols shown.
    if (list)
        _symbolList = std::move(*list);
    if (!_apiSymbol.isEmpty())
        _displaySymbol = eventContractDisplayFromApi(_symbolList, _apiSymbol);
    // The periods come from the list entry, so they are rebuilt with it. The selected index and
    // the snapshot are left alone: callers that need them in step call _applySnapshotAndPeriods()
    // afterwards.
    _recomputeEffectivePeriods();
    Q_EMIT symbolListChanged();
    Q_EMIT symbolChanged();
}

// The pointer refers into _symbolList and becomes invalid when the list is replaced, so it must
// not be kept across a co_await or a call to loadSymbolList(). Null means the pair is not listed.
const EventContractSymbolListItem* EventContractController::currentSymbolItem() const
{
    for (const auto& item : _symbolList) {
        if (item.apiSymbol() == _apiSymbol)
            return &item;
    }
    return nullptr;
}

std::optional<EventContractSymbolPeriod> EventContractController::currentPeriod() const
{
    if (_effectivePeriods.isEmpty())
        return std::nullopt;
    // The stored index may exceed the list after a reload brought fewer periods: with 3 periods
    // and index 5, the clamp gives 2, the last one.
    return _effectivePeriods.at(std::clamp(_selectedPeriodIndex, 0, int(_effectivePeriods.size()) - 1));
}

QString EventContractController::orderSymbolForApi() const
{
    // The list's own spelling of the symbol is preferred; the display name serves when the pair is
    // not listed or its symbol is blank.
    if (const auto* item = currentSymbolItem()) {
        const QString s = item->symbol.trimmed();
        if (!s.isEmpty())
            return s;
    }
    return _displaySymbol.trimmed();
}

void EventContractController::_recomputeEffectivePeriods()
{
    const auto* item = currentSymbolItem();
    _effectivePeriods = item ? eventContractSortedPeriods(*item) : QList<EventContractSymbolPeriod>{};
}

void EventContractController::_applySnapshotAndPeriods()
{
    const auto* item = currentSymbolItem();
    if (!item) {
        _snapshot = EventContractSnapshot{};
    } else if (!_effectivePeriods.isEmpty()) {
        // The clamped index is written back, so the selection and the snapshot agree: index 4 on a
        // pair with 3 periods becomes 2. With no periods the index is left unchanged, as there is
        // nothing to clamp to.
        _selectedPeriodIndex = std::clamp(_selectedPeriodIndex, 0, int(_effectivePeriods.size()) - 1);
        _snapshot = eventContractSnapshotFromSymbolConfig(*item, _effectivePeriods.at(_selectedPeriodIndex));
    } else {
        _snapshot = EventContractSnapshot::emptyWithRuleRows();
    }
    // The period chips follow the periods of the pair now shown.
    Q_EMIT symbolListChanged();
    Q_EMIT snapshotChanged();
    // The bonus texts name quantityChanged as their notifier, so bindings read them again after a
    // new snapshot only through this signal.
    Q_EMIT quantityChanged();
}

void EventContractController::selectSymbol(const QString& api)
{
    const QString key = normalizeApiSymbolKey(api);
    // An empty key or the pair already shown ends here, before anything is logged or reloaded.
    if (key.isEmpty() || key == _apiSymbol)
        return;
    EventContractAnalytics::logSymbolSelect(key);
    _setApiSymbol(key);
}

void EventContractController::_setApiSymbol(const QString& api)
{
    _apiSymbol = api;
    _displaySymbol = eventContractDisplayFromApi(_symbolList, _apiSymbol);
    Q_EMIT symbolChanged();
    // Queued, so the caller returns before the reload starts. The reload takes no symbol argument:
    // it reads _apiSymbol when it runs, so after two quick changes both runs begin with the newer
    // one.
    if (_bootstrapped)
        QMetaObject::invokeMethod(this, [this]() { AppErrorZone::run(_onApiSymbolChanged()); }, Qt::QueuedConnection);
}

QCoro::Task<> EventContractController::_onApiSymbolChanged()
{
    // A price still waiting in the throttle belongs to the pair just left and is dropped before
    // the new pair's data is loaded.
    _cancelEcPriceThrottle();
    _selectedPeriodIndex = 0;
    co_await _reloadSymbolData();
}

// Shared by the symbol change and the pull. The symbol change resets the period index first, while
// a pull keeps the user's choice. Unlike _bootstrap(), it does not read the order confirmation
// setting or the prize configuration again.
QCoro::Task<> EventContractController::_reloadSymbolData()
{
    auto alive = _alive;
    co_await loadSymbolList();
    if (!*alive || _closed)
        co_return;
    _applySnapshotAndPeriods();
    _loadKlineOnly();
    // Everything that names the symbol or may differ by it is read again, side by side, each load
    // storing its own answer.
    QCoro::Task<> positions = _loadPositions();
    QCoro::Task<> balance = _loadAvailableUsdt();
    QCoro::Task<> status = _fetchExchangeStatus();
    QCoro::Task<> fund = _loadRewardFundBalance();
    QCoro::Task<> rewards = _loadRewardLayer();
    co_await positions;
    co_await balance;
    co_await status;
    co_await fund;
    co_await rewards;
}

void EventContractController::selectPeriod(int index)
{
    // Choosing the period already chosen rebuilds and logs all the same.
    if (index < 0)
        return;
    // No upper bound is tested here; _applySnapshotAndPeriods() clamps the index when there are
    // periods. Reading the period after that call logs the one really selected.
    _selectedPeriodIndex = index;
    _applySnapshotAndPeriods();
    if (const auto period = currentPeriod())
        EventContractAnalytics::logPeriodSelect(period->period);
}

void EventContractController::refresh()
{
    // The header ends done or failed; on "Completed" the footer's "no more data" follows the list again.
    event_contract_pull_down::run(_alive, *_refresh, [this] { return pullRefresh(); }, [this](bool ok) {
        // The footer is corrected only after a successful pull with tab 1 selected; otherwise its
        // state is left as it was.
        if (!ok || _positionTabIndex != 1)
            return;
        _closedHasMore ? _refresh->resetNoData() : _refresh->loadNoData();
    });
}

QCoro::Task<> EventContractController::pullRefresh()
{
    co_await _reloadSymbolData();
}

QCoro::Task<> EventContractController::_fetchExchangeStatus()
{
    auto alive = _alive;
    // Without a symbol no request is made and the market counts as open.
    bool closed = false;
    if (!_apiSymbol.isEmpty())
        closed = co_await _service.fetchExchangeStatus(cancelToken(), _apiSymbol);
    if (!*alive || _closed)
        co_return;
    updateProperty(this, _exchangeClosed, closed, &EventContractController::exchangeClosedChanged);
}

QCoro::Task<> EventContractController::_loadAvailableUsdt()
{
    auto alive = _alive;
    // The balance is one account's: a cancel after a sign-out or a switch reads as none, not as 0 of the next one.
    const quint64 asked = UserSession::session();
    double amount = 0;
    if (signedIn()) {
        // Type 0 takes the available amount of the spot USDT entry, type 1 the event amount of the
        // futures one. A failed read, a missing entry or text that is not a number leaves 0.
        if (_accountType == 0) {
            const auto assets = co_await AssetRepository::instance().getSpotAssets(cancelToken(), false);
            if (assets && assets->assets) {
                for (const auto& a : *assets->assets) {
                    if (a.currency.value_or(QString()).toUpper() == QLatin1String("USDT")) {
                        amount = a.availableAmount.value_or(QString()).toDouble();
                        break;
                    }
                }
            }
        } else if (_accountType == 1) {
            const auto assets = co_await AssetRepository::instance().getFutureAssets(false);
            if (assets) {
                for (const auto& a : *assets) {
                    if (a.coin.value_or(QString()).toUpper() == QLatin1String("USDT")) {
                        amount = a.eventAmount.value_or(QString()).toDouble();
                        break;
                    }
                }
            }
        } else {
            co_return;
        }
    }
    if (!*alive || _closed || !UserSession::stillCurrent(asked))
        co_return;
    if (amount != _availableUsdt || !std::isfinite(amount)) {
        _availableUsdt = std::isfinite(amount) ? amount : 0;
        Q_EMIT availableUsdtChanged();
    }
}

void EventContractController::setAccountType(int type)
{
    // Other values are refused here, so _loadAvailableUsdt() has a known account to read.
    if (type != 0 && type != 1)
        return;
    // The balance is reloaded also for the account already chosen.
    updateProperty(this, _accountType, type, &EventContractController::availableUsdtChanged);
    AppErrorZone::run(_loadAvailableUsdt());
}

QCoro::Task<> EventContractController::_syncOrderConfirmFromServer()
{
    auto alive = _alive;
    if (!signedIn())
        co_return;
    const auto setting = co_await _service.fetchUserSetting(cancelToken());
    // When no setting came back the current choice stays, which is true until something changes
    // it.
    if (!*alive || _closed || !setting)
        co_return;
    updateProperty(this, _orderConfirmEnabled, setting->orderConfirmEnabled, &EventContractController::orderConfirmEnabledChanged);
}

// ---- close ---------------------------------------------------------------------------------------------------

void EventContractController::onClose()
{
    if (_closed)
        return;
    // Set before any clean-up, so a coroutine or queued call that resumes from here on sees the
    // page as closed and stops at its check.
    _closed = true;
    disconnect(_lifecycleConnection);
    _pageVisit.onDispose(Clock::instance().nowMs());
    // The flag is cleared before the sheet is closed, so code that runs because of the closing
    // already finds it false.
    if (std::exchange(_confirmSheetOpen, false))
        Router::instance().closeBottomSheet();
    _cancelOrderOpenBackfillSubscription();
    _cancelEcPriceThrottle();
    _cancelOpenPositionIndexPriceBatch();
    _settlementRefreshTimer.cancel();
    _unbindEventContractPriceWs();
    _unbindEventContractFundBalanceWs();
    _unbindEventContractPrivateWs();
    _rewards->close();
    // Assigning an empty subscription lets go of the login stream's listener, which is not among
    // the Qt connections dropped below.
    _loginSubscription = Subscription();
    for (const auto& c : std::as_const(_connections))
        disconnect(c);
    _connections.clear();
    _chart->close();
    if (_confirmationOpen)
        cancelOrderConfirmation();
    BaseController::onClose();
}

// All four loads start before the first is awaited. The coupon list returned is not used, because
// loadCoupons() stores the available ones itself. No alive check follows, since nothing here
// touches a member after the first co_await.
QCoro::Task<> EventContractController::_loadRewardLayer()
{
    QCoro::Task<> counter = _loadRewardFundCounter();
    QCoro::Task<> marquee = _loadMarqueeTop();
    QCoro::Task<QList<EventContractCoupon>> coupons = loadCoupons();
    QCoro::Task<> pending = _loadLotteryPending();
    co_await counter;
    co_await marquee;
    co_await coupons;
    co_await pending;
}

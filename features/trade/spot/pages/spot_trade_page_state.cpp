/*
 * Runs the spot trading screen behind its QML page. A symbol arrives from the start call, the
 * picker or a trade-tab event, and changeSymbol() turns it into a market configuration, spreads
 * that to the form, the book and the countdown, and starts the live follows if the page is
 * running. Pushed prices, depth, balances and orders then come back through the receive methods,
 * which update shared state and signal the view. Answers that arrive after a wait are checked
 * against the page's life, the sign-in or the chosen symbol before they are used.
 */
#include "features/trade/spot/pages/spot_trade_page_state.h"
#include "common/base/error_zone.h"
#include "common/service/user_session.h"
#include "common/utils/navigation.h"
#include "features/trade/spot/pages/spot_preference_setting_page.h"
#include "platform/core/injection_points.h"

#include "common/constant/router_name.h"
#include "common/market/spot_order_enums.h"
#include "common/network/websocket/spot_balance_ws.h"
#include "common/service/event_bus.h"
#include "common/service/init_service.h"
#include "common/service/user_service.h"
#include "common/utils/preference_util.h"
#include "common/widgets/alert.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/coupon_repository.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/constant/user_info_manager.h"
#include "features/trade/common/controller/trade_mini_kline_controller.h"
#include "features/trade/common/global_state/spot_provider.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/copy_trade/copy_trade_account_provider.h"
#include "features/trade/futures/widgets/futures_head_market_widget_state.h"
#include "features/trade/market/controller/market_notifier.h"
#include "features/trade/market/pages/dialog/select_market_symbol_dialog.h"
#include "features/trade/spot/apis/spot_trade_ws_repository.h"
#include "features/trade/spot/pages/dialogs/coin_tips_dialog.h"
#include "features/trade/spot/pages/spot_preference_setting_page.h"
#include "features/trade/spot/utils/nft_utils.h"
#include "features/trade/spot/utils/spot_order_calc.h"
#include "features/trade/spot/widgets/spot_input_min_hint_widget.h"
#include "l10n/lt.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <algorithm>

// The user follow, with the balance pushes passed on (the shared follow drops them).
class SpotTradePageState::Follow : public SpotUserRepository
{
public:
    // The page is given to the base class and also kept here, so that balances can be handed on.
    // The page creates and holds this follow, so the pointer stays valid as long as the follow
    // does.
    explicit Follow(SpotTradePageState* page) : SpotUserRepository(page), _page(page) {}
    void didReceiveBalanceChange(const SpotBalance& b) override
    {
        // Only the spot account's balances feed the form.
        if (b.coin && b.bizType == BizType::spot)
            _page->onBalance(*b.coin, b.balance.value_or(QString()), b.frozen.value_or(QString()));
    }

private:
    SpotTradePageState* _page;
};

namespace {
// Shown when the asked symbol is empty, not listed or hidden.
const QString kFallback = QStringLiteral("btc_usdt");

// A hidden market may still be in the configuration list. changeSymbol() replaces it by the
// fallback, both for a cached entry and for one just loaded.
bool hidden(const SpotMarketConfig& c)
{
    return c.state == SpotMarketState::delisted || c.displayLevel == SpotMarketDisplayLevel::none;
}
} // namespace

// Connects the parts; the data is requested later by start() or onVisible(). The trade-tab event
// is subscribed last because a waiting one can call changeSymbol() from within the constructor,
// and by then the form, the book and the depth repository must be ready.
SpotTradePageState::SpotTradePageState(QObject* parent) : QObject(parent)
{
    _form.setIsLogin(&UserSession::signedIn);
    // Both signals lead to one handler, which compares against the last known state, so a change
    // reported twice is handled once.
    if (auto* user = Get::tryFind<UserService>()) {
        connect(user, &UserService::isLoggedInChanged, this, &SpotTradePageState::onSignInChanged);
        connect(user, &UserService::authTokenChanged, this, &SpotTradePageState::onSignInChanged);
    }
    connect(&_form, &SpotTradeLeftWidgetState::succeeded, this, [this] { refresh(); });
    // An order that may have been booked shows in the records read again.
    connect(&_form, &SpotTradeLeftWidgetState::outcomeUnknown, this, [this] { refresh(); });
    // The preferences page publishes the order panel side through the start-up service at once.
    if (auto* init = Get::tryFind<InitService>())
        connect(init, &InitService::changed, this, &SpotTradePageState::layoutChanged);

    DepthRepository::Options o;
    // These functions read the configuration and the orders at the time of the call, so one depth
    // repository serves each symbol in turn. Without a configured precision 4 decimals are used.
    o.getPricePrecision = [this] { return std::optional<int>(int(_config && _config->pricePrecision ? *_config->pricePrecision : 4)); };
    o.getAmountPrecision = [this] { return std::optional<int>(int(_config && _config->quantityPrecision ? *_config->quantityPrecision : 4)); };
    o.getBuyOrderList = [this] { return ownOrderPrices(QStringLiteral("BUY")); };
    o.getSellOrderList = [this] { return ownOrderPrices(QStringLiteral("SELL")); };
    o.getBuyOrderListOfOrderId = [this] { return ownOrderIds(QStringLiteral("BUY")); };
    o.getSellOrderListOfOrderId = [this] { return ownOrderIds(QStringLiteral("SELL")); };
    o.needFormatted = true;
    _depth = std::make_unique<SpotDepthRepository>(this, o);

    _book.setControllers(&_depthPrecision, &SymbolChangeController::trade());
    connect(&_book, &SpotTradeRightWidgetState::stepReported, this, [this](const QString& step) {
        if (_depth)
            _depth->changeDepthStep(step);
    });
    // A tapped level or the last price goes to the form's price, separators removed.
    connect(&_book, &SpotTradeRightWidgetState::depthTapped, this, [this](const QString& price, const QString&) {
        setLastPriceAmountValue(StringExt::removeGroupingSeparator(price), _symbol, true);
    });
    // The last price sets the price and then also the amount side, where a tapped level above sets
    // the price alone.
    connect(&_book, &SpotTradeRightWidgetState::lastPriceTapped, this, [this](const QString& price) {
        setLastPriceAmountValue(price, _symbol, true);
        setLastPriceOfAmountValue(_symbol);
    });
    // The one place where a chosen price reaches the form. The tapped level, the tapped last price
    // and the first ticker after a switch all go into the controller, and its announcement brings
    // them here; one without a symbol or a price is ignored.
    connect(&_depthClick, &DepthClickController::announced, this, [this] {
        if (_depthClick.symbol() && _depthClick.price()) {
            _form.depthClick(*_depthClick.price(), *_depthClick.symbol());
            SpotInputMinHintWidget::instance().setPrice(*_depthClick.price());
        }
    });
    // The shared controller is the default, so picks arrive even if the view sets none.
    setSymbolChangeController(&SymbolChangeController::trade());
    connect(&_clearInput, &ClearInputController::announced, &_form, &SpotTradeLeftWidgetState::clearInput);
    connect(&_orderTypeChange, &OrderTypeChangeController::announced, this, [this] {
        if (_orderTypeChange.orderType())
            _form.selectOrderType(*_orderTypeChange.orderType());
    });
    _countdown.setStartTimerController(&_startTimer);
    connect(&_countdown, &SpotAdvanceOpenWidgetState::countdownEnd, this, [this] {
        // The page and its life marker are parameters and not captures: a coroutine copies its
        // parameters into its frame, while the captures would go with the temporary lambda at the
        // first wait.
        AppErrorZone::run([](SpotTradePageState* self, std::weak_ptr<bool> alive) -> QCoro::Task<> {
            try {
                // The market's state has just changed by time, so the cached configuration still
                // describes it as not open. The list is read again before the symbol is selected
                // anew.
                co_await SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi();
            } catch (const std::exception&) {
                co_return;
            }
            if (!alive.expired() && self->_config)
                co_await self->changeSymbol(self->_config->symbol.value_or(kFallback), true);
            // Checked again because the page may have been closed during the second wait as well.
            if (!alive.expired() && self->_refresh.isRefreshing())
                self->_refresh.refreshCompleted();
        }(this, _alive));
    });
    connect(&_refresh, &RefreshController::refreshRequested, this, &SpotTradePageState::pullRefresh);
    connect(&MarketNotifier::instance(), &MarketNotifier::changed, this, &SpotTradePageState::favouriteChanged);
    // The side arrives as text; anything other than the two known words leaves the form's side as
    // it is.
    connect(&_sideChange, &StateChangeController::announced, this, [this] {
        if (_sideChange.side() == QLatin1String("BUY"))
            _form.tapSide(spot_calc::buy);
        else if (_sideChange.side() == QLatin1String("SELL"))
            _form.tapSide(spot_calc::sell);
    });
    // The shared chart switch of the preferences shows or hides the mini chart at once.
    _chartPreference = Subscription(connect(&TradeMiniKlineSwitch::instance(), &TradeMiniKlineSwitch::changed, this,
                                            &SpotTradePageState::chartChanged));
    // Another screen sent the user here with a pair (and side); the last one waits for a new page.
    _tabEvent = eventBus().onSticky<TradeTabSelectEvent>([this](const TradeTabSelectEvent& e) {
        if (e.marketType != KlineMarketType::spot)
            return;
        // Marks that a pair was asked for from outside. onVisible() sees the mark and does not
        // select the previous pair over it.
        _pendingTabEvent = true;
        QString symbol = e.symbol;
        // An event without a pair returns to the last one used; an event with a pair makes that
        // the stored one.
        if (symbol.isEmpty())
            symbol = SpotTradePrefs::getSpotTradeSymbol();
        else
            SpotTradePrefs::setSpotTradeSymbol(symbol);
        changeSymbol(symbol);
        _sideChange.changeSide(e.side);
    });
    InjectionPoints::report(QStringLiteral("SpotTradePageState::onTradeTabSelect"), true);
}

// Does nothing while the page runs, so a show that follows start() does not load everything a
// second time. After stop() it is what brings the page back to life.
void SpotTradePageState::onVisible()
{
    if (_running)
        return;
    _running = true;
    _form.setContinuousOrders(SpotTradePrefs::getContinuouslyPlacingOrders());
    _refreshCopyTrade();
    if (UserSession::signedIn()) {
        // The account is written after the frame, and the user is looked up again there, since a
        // sign-out may have come in between.
        Clock::instance().afterNextFrame([] {
            if (auto* user = Get::tryFind<UserService>(); user && user->isLogin())
                copyTradeAccountProvider().set(QString::number(user->getUserId()));
        }, this);
    }
    AppErrorZone::run(_getCouponUnclaimedCount());
    // stop() ended the follows, and selecting the same symbol again is what restarts them. While a
    // trade-tab event is pending this is left out, as it would bring back the earlier symbol.
    if (_config && !_pendingTabEvent)
        changeSymbol(_config->symbol.value_or(kFallback));
}

SpotTradePageState::~SpotTradePageState()
{
    *_alive = false;
    // Ends the follows while the repositories that hold them still exist.
    stop();
}

QString SpotTradePageState::displayName() const
{
    return _config ? _config->displayName.value_or(QString()).replace(u'_', u'/') : QString();
}

// The sign is read from the text: "-1.25" becomes "-1.25%", "1.25" becomes "+1.25%", and without a
// ticker the result is "+0.00%".
QString SpotTradePageState::changeText() const
{
    const auto& t = spotTickerProvider().value();
    const QString cr = t ? t->getCrValue() : QStringLiteral("0.00");
    return cr.contains(u'-') ? cr + u'%' : u'+' + cr + u'%';
}

// A change of zero and a missing ticker both count as not falling, which agrees with the plus sign
// in changeText().
bool SpotTradePageState::changeFalls() const
{
    const auto& t = spotTickerProvider().value();
    return t && t->getCrValue().contains(u'-');
}

// A leverage of 3 gives "3X". A symbol without an ETF configuration gives an empty text, so the
// view has no tag to show.
QString SpotTradePageState::etfTag() const
{
    const auto etf = EtfMarketConfigRepository::instance().getEtfMarketConfig(_symbol);
    if (!etf)
        return QString();
    return (etf->maxLeverage ? QString::number(*etf->maxLeverage) : QString()) + u'X';
}

bool SpotTradePageState::etfLong() const
{
    const auto etf = EtfMarketConfigRepository::instance().getEtfMarketConfig(_symbol);
    return etf && etf->direction == LongShortDirection::LONG;
}

void SpotTradePageState::setChartSwitchOn(bool on)
{
    updateProperty(this, _chartSwitchOn, on, &SpotTradePageState::chartChanged);
}

bool SpotTradePageState::showChartSwitch() const { return PreferenceUtil::getShowKChartOnTradePage(); }

void SpotTradePageState::setBottomTabIndex(int index)
{
    updateProperty(this, _bottomTabIndex, index, &SpotTradePageState::bottomTabChanged);
}

// The panel stands on the right unless left is stored; that covers a start-up service that is not
// registered as well as one without a layout.
bool SpotTradePageState::layoutLeft() const
{
    const auto* init = Get::tryFind<InitService>();
    const auto layout = init ? init->spotOrderLayoutType() : std::nullopt;
    return layout.value_or(OrderLayoutType::right) == OrderLayoutType::left;
}

bool SpotTradePageState::isNft() const { return _config && NftUtils::isNft(_config->type); }

bool SpotTradePageState::isFavourite() const
{
    return !_symbol.isEmpty() && MarketNotifier::instance().spotStarList().contains(_symbol);
}

QVariantList SpotTradePageState::openOrders() const
{
    QVariantList out;
    for (const auto& o : _orders)
        out.append(o.toVariantMap());
    return out;
}

// Lists the merge steps of the book from fine to coarse, each ten times the one before. With 3
// steps and a price precision of 2 that is 0.01, 0.1 and 1. The defaults, 8 steps from precision
// 4, run from 0.0001 to 1000. A count of zero gives an empty list.
QStringList SpotTradePageState::buildPrecisionList(std::optional<qint64> mergePrecision, std::optional<qint64> pricePrecision)
{
    const int n = int(mergePrecision.value_or(8));
    const int p = int(pricePrecision.value_or(4));
    QStringList out;
    DecimalFormat f;
    for (int i = 0; i < n; ++i) {
        // The scale falls by one each round and may go below zero: precision 2 at the fourth step
        // gives scale -1, which is 10.
        const Decimal step = Decimal::fromUnscaled(1, p - i);
        out.append(StringExt::toDecimalString(step, f).value_or(step.toPlainString(true)));
    }
    return out;
}

// True means the opening countdown is not shown. It is shown for a market that is offline, goes
// online next and has not reached that time: with the time at 1000, 999 gives false and 1000 gives
// true.
bool SpotTradePageState::computeHideOpening(const SpotMarketConfig& config, qint64 nowMs)
{
    if (!config.nextStateTime)
        return true;
    const bool opensLater = config.state == SpotMarketState::offline && config.nextState == SpotMarketState::online;
    return !(opensLater && nowMs < *config.nextStateTime);
}

void SpotTradePageState::start(const QString& symbol)
{
    // Set before the symbol is chosen: with a cached configuration changeSymbol() reaches its
    // check of this flag without waiting, and the live follows would otherwise not start.
    _running = true;
    const QString s = symbol.isEmpty() ? SpotTradePrefs::getSpotTradeSymbol() : symbol;
    SpotTradePrefs::setSpotTradeSymbol(s);
    _form.setContinuousOrders(SpotTradePrefs::getContinuouslyPlacingOrders());
    changeSymbol(s);
    AppErrorZone::run(_getCouponUnclaimedCount());
    // Created once and kept over later starts, with the id of the user signed in at the time, or 0
    // for none.
    if (!_orderRepository) {
        auto* user = Get::tryFind<UserService>();
        const qint64 userId = user && user->isLogin() ? user->getUserId() : 0;
        _orderRepository = std::make_unique<CopyTradeCurrentOrderRepository>(userId, this);
    }
    // Must come after the creation above, as the refresh returns at once without a repository.
    _refreshCopyTrade();
}

// Ends the live follows but keeps the repositories, the configuration and the loaded data, so the
// page can be shown again. Clearing the flag first also makes ticker and depth deliveries that
// still arrive be dropped. Each follow is tested because it may not have been created yet.
void SpotTradePageState::stop()
{
    _running = false;
    if (_ticker)
        _ticker->stopTickerFollow();
    if (_depth)
        _depth->stopDepthFollow();
    if (_follow)
        _follow->stopUserFollow();
    if (_orderRepository && UserSession::signedIn())
        _orderRepository->stopCurrentOrderObserve();
}

// Resolves a symbol to a configuration and rebuilds the page around it. A cached, visible
// configuration is applied without waiting; otherwise, or when isRefresh is set, the list is read
// from the server first. If that fails, or neither the symbol nor the fallback is found, the page
// keeps what it had.
QCoro::Task<> SpotTradePageState::changeSymbol(QString symbol, bool isRefresh)
{
    if (symbol.isEmpty())
        symbol = kFallback;
    _miniKline.changeMiniKChartSymbol(QStringLiteral("1"), symbol);
    // Each call makes earlier ones outdated. If A is picked and then B while A's list is loading,
    // A's number is no longer current when its answer comes, and B stays.
    _symbolAnswers.dropAll();
    const quint64 asked = _symbolAnswers.current();
    std::weak_ptr<bool> alive = _alive;
    auto& repo = SpotMarketConfigRepository::instance();
    std::optional<SpotMarketConfig> config = repo.getSpotMarketConfig(symbol);
    // The fallback may itself be missing from the cache; the result is then empty and the list is
    // requested below.
    if (config && hidden(*config))
        config = repo.getSpotMarketConfig(kFallback);
    if (!config || isRefresh) {
        QList<SpotMarketConfig> list;
        try {
            list = co_await repo.getSpotMarketConfigFromApi();
        } catch (const std::exception&) {
            co_return; // the previous configuration stays
        }
        if (alive.expired() || !_symbolAnswers.isCurrent(asked))
            co_return; // another symbol was picked meanwhile: its configuration stands
        // On a refresh the cached entry is still held at this point. It is dropped so that the
        // fresh list alone decides.
        config.reset();
        for (const auto& c : list) {
            if (c.symbol == symbol)
                config = c;
        }
        // For an unlisted symbol such as xfr_usdt the page goes on with btc_usdt from the same
        // list.
        if (!config) {
            for (const auto& c : list) {
                if (c.symbol == kFallback)
                    config = c;
            }
        }
        if (config && hidden(*config))
            config = repo.getSpotMarketConfig(kFallback);
    }
    if (!config)
        co_return;
    _form.setQuantityStep(repo.getTickerSize(symbol));
    // Comes before the steps below because the face values, the opening check and the live follows
    // all read the configuration and symbol set here.
    applyConfig(*config);
    // Goes by the symbol that was asked for, so its notice appears even where the fallback market
    // is shown.
    showTipPopup(symbol);
    getSpotCoinList();
    AppErrorZone::run(opening());
    // A switch while the page is hidden applies the configuration but follows nothing; the next
    // onVisible() selects the symbol again and starts the follows then.
    if (_running)
        startLiveInterface();
    _pendingTabEvent = false;
}

// The values are one comma-separated text, and empty parts are skipped: "10,,50" gives 10 and 50.
// A currency without a configuration leaves the list empty, which also removes the values of the
// previous market.
void SpotTradePageState::getSpotCoinList()
{
    // Face values a note market sells: the base currency's nominal values.
    _nominalValues.clear();
    if (_config) {
        if (const auto c = CurrencyConfigRepository::instance().getCurrencyConfig(_config->baseCurrency.value_or(QString())))
            _nominalValues = c->nominalValue.value_or(QString()).split(u',', Qt::SkipEmptyParts);
    }
    _form.setNftChoices(_softnotes, _nominalValues);
}

// Replaces the market everywhere in one go, without waiting, so no part is left on the old symbol
// while another is on the new one.
void SpotTradePageState::applyConfig(const SpotMarketConfig& config)
{
    const bool nft = NftUtils::isNft(config.type);
    _config = config;
    _symbol = config.symbol.value_or(kFallback);
    // The last price belongs to the previous symbol and must not stand under the new name until
    // the first ticker arrives.
    _last.reset();
    _form.setNftMode(nft);
    _form.setMarketConfig(config);
    if (nft)
        _orderTypeChange.changeOrderType(0);
    SpotInputMinHintWidget::instance().initStatus(config);
    _book.setMarketConfig(config);
    _countdown.setNextStateTime(config.nextStateTime.value_or(0));
    // The asset list gets the new configuration without amounts; loadBalances() supplies them
    // again.
    _assets.setInputs(std::nullopt, config);
    if (!nft)
        _softnotes.clear();
    _form.setNftChoices(_softnotes, _nominalValues);
    // The signals come after every field is set, so a view that reads back on the first one
    // already finds the new market throughout.
    Q_EMIT softnotesChanged();
    Q_EMIT symbolChanged();
    Q_EMIT tickerChanged();
    Q_EMIT favouriteChanged();
}

// Decides whether the opening countdown is shown, by the server's time. If the time cannot be
// read, the display stays as it was.
QCoro::Task<> SpotTradePageState::opening()
{
    if (!_config)
        co_return;
    std::weak_ptr<bool> alive = _alive;
    std::optional<qint64> serverTime;
    try {
        SpotRepository repo;
        serverTime = co_await repo.time();
    } catch (const std::exception&) {
        co_return;
    }
    if (alive.expired() || !_config)
        co_return;
    // The app's clock stands in when the server answers without a time. The configuration is read
    // after the wait, so a switch made meanwhile is judged by the new market.
    const qint64 now = serverTime.value_or(Clock::instance().now().toMSecsSinceEpoch());
    _countdown.setNowMillis(Clock::instance().now().toMSecsSinceEpoch());
    _hideOpening = computeHideOpening(*_config, now);
    Q_EMIT openingChanged();
    _startTimer.start();
}

// Needs the configuration and symbol that applyConfig() sets, and reads them unchecked.
// changeSymbol() calls it in that order.
void SpotTradePageState::startLiveInterface()
{
    _precisionList = buildPrecisionList(_config->depthMergePrecision, _config->pricePrecision);
    _book.setSteps(_precisionList);
    // The first step is the finest, so each switch begins with an unmerged book.
    if (!_precisionList.isEmpty())
        _depthPrecision.setStep(_precisionList.first());
    _depth->startDepthFollow(1000, _symbol);
    // Set before the ticker follow starts, so the first price delivered is the one that fills the
    // form.
    _firstTickerPending = true;
    if (!_ticker)
        _ticker = std::make_unique<SpotTickerRepository>(this);
    _ticker->startTickerFollow(_symbol);
    EtfMarketConfigRepository::instance().getEtfMarketConfig(_symbol);
    refresh();
}

// Brings the user's data in line with the sign-in: it clears the data when signed out, otherwise
// it makes sure the user channels are followed and reads balances and orders. The two reads run
// side by side and neither waits for the other.
void SpotTradePageState::refresh()
{
    _signedIn = UserSession::signedIn();
    if (!_signedIn) {
        clearUserData();
        return;
    }
    if (!_follow)
        _follow = std::make_unique<Follow>(this);
    // A hidden page may reload but takes no channels, and a follow already held is not taken a
    // second time.
    if (_running && !_follow->isFollowing())
        _follow->startUserFollow();
    AppErrorZone::run(loadBalances());
    AppErrorZone::run(loadOrders());
}

// Forces the configuration to be read again, which also restarts the follows and reloads the
// user's data through changeSymbol().
void SpotTradePageState::pullRefresh()
{
    if (_config)
        changeSymbol(_config->symbol.value_or(kFallback), true);
    AppErrorZone::run(_getCouponUnclaimedCount());
    _refreshEnd = Timer::singleShot(refreshIndicatorMs, [this] {
        // The end of the countdown can close the header earlier, so its state is asked before it
        // is completed.
        if (_refresh.isRefreshing())
            _refresh.refreshCompleted();
    }, this);
}

// Acts on a change of the signed-in state only. On a sign-out heard through both signals the first
// call does the work, and the second finds the state equal and returns.
void SpotTradePageState::onSignInChanged()
{
    const bool now = UserSession::signedIn();
    if (now == _signedIn)
        return;
    _signedIn = now;
    if (!now) {
        // The follows leave under the key they were taken with; nothing of the last user stays.
        if (_follow)
            _follow->stopUserFollow();
        if (_orderRepository)
            _orderRepository->stopCurrentOrderObserve();
        clearUserData();
        // The count is set here directly because _getCouponUnclaimedCount() drops any answer while
        // nobody is signed in.
        updateProperty(this, _unclaimedCouponCount, 0, &SpotTradePageState::unclaimedCouponCountChanged);
    } else if (_running) {
        // A sign-in while the page is hidden loads nothing now; onVisible() does it when the page
        // is shown.
        refresh();
        AppErrorZone::run(_getCouponUnclaimedCount());
    }
}

// Passes "no value" to the form and the asset list, not an empty list, so unknown balances are not
// taken for balances of nothing. The cleared flag lets the next load fill the available amounts
// again.
void SpotTradePageState::clearUserData()
{
    _balances.clear();
    _hasBalances = false;
    _orders.clear();
    _miniKline.updateSpotOpenOrders(std::nullopt);
    _form.setAvailableBalances(std::nullopt);
    _assets.setInputs(std::nullopt, _config);
    _softnotes.clear();
    _form.setNftChoices(_softnotes, _nominalValues);
    Q_EMIT softnotesChanged();
    Q_EMIT openOrdersChanged();
}

void SpotTradePageState::pushBalances() { _form.setAvailableBalances(_balances); }

// The two names differ when the currency has no configuration: a note in "abc" gets an empty name,
// but a card name of "ABC". The card name becomes "-" when the currency is missing too, as does
// the amount text without an amount.
QVariantMap SpotTradePageState::noteRow(const CouponModel& note)
{
    const auto config = CurrencyConfigRepository::instance().getCurrencyConfig(note.currency.value_or(QString()));
    DecimalFormat f;
    return QVariantMap{{"nftId", note.nftId.value_or(QString())},
                       {"amount", note.amount.value_or(QString())},
                       {"amountText", note.amount ? StringExt::toDecimalString(*note.amount, f).value_or("-") : QStringLiteral("-")},
                       {"name", config ? config->displayName.value_or(QString()) : QString()},
                       {"cardName", config && config->displayName ? *config->displayName
                                    : note.currency ? note.currency->toUpper() : QStringLiteral("-")},
                       {"available", note.status == CouponStatus::available},
                       {"frozen", note.status == CouponStatus::frozen}};
}

// Reads the notes first if this is a note market, then the coin amounts. With withAvailable false,
// amounts already known are left alone and only the asset list is renewed, so a slower answer does
// not overwrite a newer push.
QCoro::Task<> SpotTradePageState::loadBalances(bool withAvailable)
{
    std::weak_ptr<bool> alive = _alive;
    // Takes the number of the current switch without starting a new one, so the note list can
    // later be matched to the symbol it was asked for.
    const quint64 asked = _symbolAnswers.current();
    SpotTradeRepository repo;
    if (isNft() && _config) {
        std::optional<QList<CouponModel>> notes;
        bool failed = false;
        try {
            notes = co_await repo.getCouponList(_config->baseCurrency.value_or(QString()));
        } catch (const std::exception&) {
            failed = true; // the notes stay as they were
        }
        // The user may have signed out during the wait, and filling the lists now would bring back
        // what clearUserData() removed.
        if (alive.expired() || !UserSession::signedIn())
            co_return;
        // Notes of a symbol switched away from are not this market's.
        if (!failed && _symbolAnswers.isCurrent(asked)) {
        _softnotes.clear();
        for (const CouponModel& n : notes.value_or(QList<CouponModel>()))
            _softnotes.append(noteRow(n));
        _form.setNftChoices(_softnotes, _nominalValues);
        Q_EMIT softnotesChanged();
        }
    }
    const auto model = co_await repo.getCoinAmount();
    if (alive.expired() || !model || !model->assets || !UserSession::signedIn())
        co_return;
    _assets.setInputs(*model->assets, _config);
    // A reload after a pushed change feeds the asset list; the available amounts follow the pushes.
    if (!withAvailable && _hasBalances)
        co_return;
    // Built anew, so a coin missing from the answer disappears. The keys are lower case, as in
    // onBalance(); otherwise a pushed "USDT" would not meet the loaded entry.
    _balances.clear();
    for (const auto& b : *model->assets)
        _balances.insert(b.currency().toLower(), b.availableAmount());
    _hasBalances = true;
    pushBalances();
}

// Replaces the whole list. A request that gives no list leaves the present orders, and an answer
// after a sign-out is dropped so that the cleared list stays empty.
QCoro::Task<> SpotTradePageState::loadOrders()
{
    std::weak_ptr<bool> alive = _alive;
    SpotTradeRepository repo;
    const auto orders = co_await repo.getTradeEntrust();
    if (alive.expired() || !orders || !UserSession::signedIn())
        co_return;
    _orders = *orders;
    _miniKline.updateSpotOpenOrders(_orders);
    Q_EMIT openOrdersChanged();
}

void SpotTradePageState::cancelOrder(const QString& orderId)
{
    // The coroutine uses nothing of the page and holds its own copy of the id, so it can finish
    // and close the loading display even if the page is gone by then.
    AppErrorZone::run([](QString id) -> QCoro::Task<> {
        Loading::show();
        SpotTradeRepository repo;
        const auto done = co_await repo.cancelOrder(id);
        Loading::dismiss();
        // A failure has shown the request layer's message; the list changes through the push.
        if (done)
            CommonSnackBar::showSuccess(Lt::of().spot_order_canceled());
    }(orderId));
}

void SpotTradePageState::pickSymbol(const QString& symbol)
{
    // Goes through the shared controller instead of calling changeSymbol(), because its listener
    // also stores the symbol, clears the input and empties the book.
    SymbolChangeController::trade().changeSymbol(QStringLiteral("SPOT"), symbol);
}

void SpotTradePageState::openSymbolPicker()
{
    // A spot pick switches this page; a futures pick is taken over by the picker itself.
    std::weak_ptr<bool> alive = _alive;
    SelectMarketSymbolDialog::show(_symbol, MarketSymbolType::spot,
                                   [this, alive](const QString& symbol, MarketSymbolType type) {
                                       if (!alive.expired() && type == MarketSymbolType::spot && !symbol.isEmpty())
                                           pickSymbol(symbol);
                                   });
}

void SpotTradePageState::openKline() { goKlinePage(KlineMarketType::spot, _config ? _config->symbol.value_or(QString()) : QString()); }

void SpotTradePageState::openCoupons()
{
    Navigation::open(QStringLiteral("/trade/couponTabPage"), QVariantMap{{QStringLiteral("coupon.bizType"), QStringLiteral("spot")}});
}

// Whether the symbol is a favourite is read once and used for both the menu and the lookup, so the
// entry numbers belong to the menu that was shown.
void SpotTradePageState::openMore()
{
    const bool favourite = isFavourite();
    showMoreWidget(this, _unclaimedCouponCount, false, favourite, [this, favourite](FuturesMoreType type) {
        // The spot entries in menu order: deposit, transfer, preferences, fee rate, favourite on/off.
        const int entry = FuturesMoreTypeEx::getItemList(false, favourite).indexOf(type);
        if (entry >= 0)
            moreAction(entry);
    });
}

// The numbers are positions in the spot menu built in openMore(), so a change in the order of that
// menu has to be followed here. Entry 4 both adds and removes the favourite.
void SpotTradePageState::moreAction(int entry)
{
    switch (entry) {
    case 0:
        goRechargePage();
        break;
    case 1: {
        // The transfer is offered in the currency that buying needs: usdt for btc_usdt, and also
        // usdt while no market is loaded.
        const QString coin = _config && _config->quoteCurrency ? *_config->quoteCurrency : QStringLiteral("usdt");
        RouteParameters p;
        p.insert(QStringLiteral("toAccount"), QStringLiteral("SPOT"));
        p.insert(QStringLiteral("coin"), coin);
        Navigation::open(QStringLiteral("/transfer"), {}, p);
        break;
    }
    case 2:
        SpotPreferenceSettingPageState::open();
        break;
    case 3:
        goSpotFeesPage(Lt::of().trade_vip_fee());
        break;
    case 4: {
        if (_symbol.isEmpty())
            return;
        if (!UserSession::signedIn()) {
            Navigation::open(kLoginRoute);
            return;
        }
        // Decided before the request and passed along by value, so the message at the end names
        // what was done even though the star list has changed by then.
        const bool add = !isFavourite();
        AppErrorZone::run([](SpotTradePageState* self, std::weak_ptr<bool> alive, QString symbol, bool add) -> QCoro::Task<> {
            auto& market = MarketNotifier::instance();
            if (add)
                co_await market.addSpotStar(symbol);
            else
                co_await market.cancelSpotStar(symbol);
            if (alive.expired())
                co_return;
            CommonSnackBar::showSuccess(add ? Lt::of().collect_success() : Lt::of().cancel_collect_success());
            Q_EMIT self->favouriteChanged();
        }(this, _alive, _symbol, add));
        break;
    }
    default:
        break;
    }
}

// The open orders cover other symbols too, so they are filtered by the shown one. An order without
// a price is listed as 0.
QList<double> SpotTradePageState::ownOrderPrices(const QString& side) const
{
    QList<double> out;
    if (!UserSession::signedIn())
        return out;
    for (const auto& o : _orders) {
        if (o.side == side && o.symbol == _symbol)
            out.append(o.price.value_or(QString()).toDouble());
    }
    return out;
}

// Uses the same filter and order as ownOrderPrices(), so for the same orders the id at a position
// belongs to the price at that position.
QList<QString> SpotTradePageState::ownOrderIds(const QString& side) const
{
    QList<QString> out;
    if (!UserSession::signedIn())
        return out;
    for (const auto& o : _orders) {
        if (o.side == side && o.symbol == _symbol)
            out.append(o.orderId.value_or(QString()));
    }
    return out;
}

// Passes a price on to the chart, the ticker listeners, the shared provider and the form. A ticker
// for another symbol can still arrive shortly after a switch and is dropped, as is any while the
// page is hidden.
void SpotTradePageState::didReceiveTickerData(const TickerModel& ticker)
{
    if (!_running || ticker.symbol != _symbol)
        return;
    _last = ticker.lastPrice;
    if (ticker.lastPrice) {
        bool ok = false;
        const double price = ticker.lastPrice->toDouble(&ok);
        // A price that is not a number is kept from the chart, which takes a number; the text is
        // still announced.
        if (ok)
            _miniKline.updateNewPrice(price);
        _tickers.announce(*ticker.lastPrice);
    }
    spotTickerProvider().set(ticker);
    _form.setTicker(ticker.symbol, ticker.lastPrice);
    // The form's price starts at the last price of this symbol, once per switch.
    if (_firstTickerPending && ticker.lastPrice) {
        // Cleared at the first ticker that carries a price, so later ones do not overwrite what
        // the user has typed. A ticker without a price leaves it set.
        _firstTickerPending = false;
        setLastPriceAmountValue(*ticker.lastPrice, ticker.symbol, false);
    }
    Q_EMIT tickerChanged();
}

// Takes a plain object so that the view can pass one in. Null, another type or the controller
// already in use changes nothing, and the existing connection stays.
void SpotTradePageState::setSymbolChangeController(QObject* controller)
{
    auto* c = qobject_cast<SymbolChangeController*>(controller);
    if (!c || c == _symbolChangeController)
        return;
    _symbolChangeController = c;
    // A pick in the symbol picker: the spot kind only.
    _symbolChange = Subscription(connect(c, &SymbolChangeController::announced, this, [this, c] {
        if (c->businessType() != QLatin1String("SPOT"))
            return;
        // The order below matters: the symbol is stored, then the old input and the old book rows
        // are emptied, and then the switch begins. While a configuration loads, no rows of the
        // previous market remain on screen.
        const QString s = c->symbol().value_or(QString()).isEmpty() ? kFallback : *c->symbol();
        SpotTradePrefs::setSpotTradeSymbol(s);
        _clearInput.announce();
        spotListBuyProvider().assignAll({});
        spotListSellProvider().assignAll({});
        changeSymbol(s);
    }));
    Q_EMIT symbolChangeControllerChanged();
}

void SpotTradePageState::setLastPriceAmountValue(const std::optional<QString>& price, const QString& symbol, bool fromTap)
{
    _depthClick.setLastPrice(price, symbol, fromTap);
}

void SpotTradePageState::setLastPriceOfAmountValue(const QString& symbol) { _depthClick.setAmountValue(symbol); }

// The first row of each side is handed on as the best price. An empty side is passed as no value,
// since 0 would be drawn as a price.
void SpotTradePageState::didReceiveDepthData(const QList<DepthItem>& asks, const QList<DepthItem>& bids, const QString&)
{
    // Whatever the visibility: the chart keeps the best prices of the book.
    _miniKline.updateFistAskBid(asks.isEmpty() ? std::nullopt : std::optional<double>(asks.first().price),
                                bids.isEmpty() ? std::nullopt : std::optional<double>(bids.first().price));
}

// A tap counts when it has a price, the preference allows it and the form is on order type 0. It
// edits the price directly instead of going through the depth controller.
void SpotTradePageState::onChartPriceTap(const QString& price)
{
    if (price.isEmpty() || !SpotTradePrefs::getClickInputPrice() || _form.orderType() != 0)
        return;
    _form.editPrice(price);
}

void SpotTradePageState::didReceiveFormattedDepthData(const QList<DepthItemModel>& buyRows, const QList<DepthItemModel>& sellRows)
{
    // The rows go into providers shared beyond this page, so a delivery that comes after stop()
    // must not fill them.
    if (!_running)
        return;
    spotListBuyProvider().assignAll(buyRows);
    spotListSellProvider().assignAll(sellRows);
}

// Merges the one changed order into the list instead of reading the list again. An order that
// names no business is taken as a spot order; one without an id cannot be matched and is ignored.
void SpotTradePageState::didReceiveOrderChange(const SpotOrderInfo& order)
{
    // Orders of another business (margin, futures) are not spot open orders.
    if (!UserSession::signedIn() || !order.orderId || (order.bt && *order.bt != SpotBizType::SPOT))
        return;
    _orders = SpotTradeWsRepository::mergeOrder(_orders, order);
    _miniKline.updateSpotOpenOrders(_orders);
    Q_EMIT openOrdersChanged();
}

// Changes pushed while the connection was down did not arrive, so balances and orders are read in
// full. Here the available amounts are replaced as well.
void SpotTradePageState::userChannelsReconnected()
{
    if (!_running || !UserSession::signedIn())
        return;
    AppErrorZone::run(loadBalances());
    AppErrorZone::run(loadOrders());
}

// A pushed balance of 100 with 30 frozen gives 70 available. The form gets it at once; the reload
// that follows renews the asset list and leaves this amount in place.
void SpotTradePageState::onBalance(const QString& coin, const QString& balance, const QString& frozen)
{
    if (!UserSession::signedIn())
        return;
    // Exact decimal subtraction, kept as plain text.
    _balances.insert(coin.toLower(), spot_calc::availableAmount(balance, frozen));
    pushBalances();
    _availableChange.announce();
    AppErrorZone::run(loadBalances(false));
}

// The sign-in session is noted before the request and compared after it. If the last account's
// request fails after a switch, it yields 0, but its session is no longer current, so a badge of 2
// stays 2. An unchanged count sends no signal.
QCoro::Task<> SpotTradePageState::_getCouponUnclaimedCount()
{
    std::weak_ptr<bool> alive = _alive;
    const quint64 asked = UserSession::session();
    const int count = co_await CouponRepository::couponUnclaimedCount(CouponBizType::spot);
    // An answer (or a failure, which counts 0) that lands after a sign-out or a switch belongs to the last user.
    if (alive.expired() || !UserSession::signedIn() || !UserSession::stillCurrent(asked) || count == _unclaimedCouponCount)
        co_return;
    _unclaimedCouponCount = count;
    Q_EMIT unclaimedCouponCountChanged();
}

// A signed-in main account has its observation stopped and its list left as it is. Signed out or
// as a sub-account, the channels are left alone and the list is emptied.
void SpotTradePageState::_refreshCopyTrade()
{
    if (!_orderRepository)
        return;
    if (UserSession::signedIn() && !UserInfoManager().isSubAccount()) {
        _orderRepository->stopCurrentOrderObserve();
        return;
    }
    // Waits for the next frame, so orders that arrive before it are removed too, and listeners are
    // told once the list is empty.
    Clock::instance().afterNextFrame([this] {
        _copyTradeOrders.clear();
        _orderController.announce();
    }, this);
}

// Each delivery replaces the previous list as a whole, and listeners of the order controller read
// the new one back from the page.
void SpotTradePageState::didReceiveCurrentOrder(const QList<CopyTradeOrderWidgetModel>& orders)
{
    _copyTradeOrders = orders;
    _orderController.announce();
}

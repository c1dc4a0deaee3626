/*
 * Keeps a compact candle chart in step with one symbol: it follows candles and, if asked, depth
 * through repositories, loads the user's orders, positions and fills, and hands the results to the
 * attached chart widget. A new symbol, interval or visibility leads to startFollow, which ends the
 * old follow before it begins another. Candles and coroutine answers are dropped when the symbol
 * has changed since they were asked for. Prices, lines and candles are held here and not just in
 * the chart, so what arrives before attach or while hidden can still be drawn by pushToChart.
 */
#include "features/trade/common/widgets/mini_k_line_widget.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/market/futures_enums.h"
#include "common/service/user_service.h"
#include "common/utils/local_data_store.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/depth_repository.h"
#include "features/trade/common/apis/kline_repository.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/common/widgets/mini_kline_feed.h"
#include "l10n/localization_host.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <algorithm>
#include <cmath>

namespace {
/// Spot and margin pairs; every other kind is a futures contract.
bool isPairKind(KlineMarketType t)
{
    return !FuturesTypeEx::fromMarket(t);
}
} // namespace

MiniKlineWidgetState::MiniKlineWidgetState(QObject* parent) : QObject(parent), _periods(KlineIntervals::spotCases())
{
    KlineSettingsLocalRepository::initKLineConfiguration();
    // A replaced or changed settings holder restyles the chart.
    _holders = Subscription(
        connect(&KlineSettingsStore::instance(), &KlineSettingsStore::holdersChanged, this, [this] { followHolders(); }));
    // Called once by hand, because the signal above reports later changes only.
    followHolders();
    if (auto* host = LocalizationHost::instance())
        _locale = Subscription(connect(host, &LocalizationHost::revisionChanged, this, [this] { retranslate(); }));
    // One subscription for each margin kind; the flag tells contractTableArrived which table came,
    // so it can ignore the one that does not concern its contract.
    _usdtContracts = MiniKlineFeed::instance().onContractTable(false, [this] { contractTableArrived(false); });
    _coinContracts = MiniKlineFeed::instance().onContractTable(true, [this] { contractTableArrived(true); });
}

void MiniKlineWidgetState::contractTableArrived(bool coinMargined)
{
    // A hidden chart has nothing to redo here, because startFollow loads the user's data once it
    // is shown.
    if (isPairKind(_marketType) || _symbol.isEmpty() || !_active)
        return;
    const auto kind = FuturesTypeEx::fromMarket(_marketType);
    // For a contract that is not coin-margined and a call with coinMargined true, false != true
    // holds and the call ends here.
    if ((kind && FuturesTypeEx::isCoinMargined(*kind)) != coinMargined)
        return;
    // Positions are kept in raw form and only need their lines worked out again, whereas order
    // lines are kept finished and have to be loaded anew.
    AppErrorZone::run(calculatePositionPnl());
    const auto* user = Get::tryFind<UserService>();
    if (user && user->isLogin())
        AppErrorZone::run(loadFuturesOpenOrder());
}

void MiniKlineWidgetState::retranslate()
{
    // The tab labels are looked up each time periodLabels is read, so this signal is enough to
    // bring in the new language.
    Q_EMIT periodChanged();
    if (_chart)
        _chart->setChartTranslations(MiniKlineFeed::instance().translations());
    // The line labels are made with the texts of the time they were loaded.
    if (isPairKind(_marketType)) {
        if (_controller && _controller->spotOpenOrders())
            rebuildOrderLines();
        return;
    }
    const auto* user = Get::tryFind<UserService>();
    if (!_active || _symbol.isEmpty() || !user || !user->isLogin())
        return;
    AppErrorZone::run(loadFuturesPosition());
    AppErrorZone::run(loadFuturesOpenOrder());
}

// Connects to the objects the providers return at this moment. It has to run again when a holder
// is replaced, or the chart would go on listening to the old one.
void MiniKlineWidgetState::followHolders()
{
    _params = Subscription(connect(klineParamsProvider(), &KlineParamsState::changed, this, [this] { applyStyle(); }));
    _dataParams = Subscription(connect(klineDataParamsProvider(), &KlineDataParamsState::changed, this, [this] {
        applyStyle();
        // The selected interval lives in these params, so the selected tab must be read again as
        // well.
        Q_EMIT periodChanged();
    }));
    _indicatorParams = Subscription(
        connect(klineIndicatorParamsProvider(), &KlineIndicatorParamsState::changed, this, [this] { applyStyle(); }));
    applyStyle();
    Q_EMIT periodChanged();
}

MiniKlineWidgetState::~MiniKlineWidgetState()
{
    // Follows end first, while the members are still whole; then the repositories go, which were
    // given a pointer to this object.
    stopFollow();
    _repository.reset();
    _depthRepository.reset();
    // The chart is not owned here and may live longer, so the callbacks for taps and edges are
    // taken back.
    if (_chart) {
        _chart->setOnClickSingleKline({});
        _chart->setOnReachEdge({});
    }
}

void MiniKlineWidgetState::setController(MiniKlineMarketController* c)
{
    if (_controller == c)
        return;
    _controller = c;
    // A null controller ends the notifications only: symbol, candles and lines stay as they are.
    _notify = c ? Subscription(connect(c, &MiniKlineMarketController::notified, this, &MiniKlineWidgetState::onNotified))
                : Subscription();
    // What the page pushed before the chart existed.
    if (c) {
        _firstAsk = c->firstAsk();
        _firstBid = c->firstBid();
        _newPrice = c->newPrice();
        // A symbol already set on the chart wins over the controller's; later changes arrive
        // through onNotified.
        if (c->symbol() && _symbol.isEmpty())
            changeSymbol(c->marketType().value_or(marketTypeText()), *c->symbol());
        rebuildOrderLines();
    }
    Q_EMIT controllerChanged();
}

void MiniKlineWidgetState::setMarketType(const QString& wire)
{
    // Text that names no known market kind falls back to spot.
    const KlineMarketType t = klineMarketTypeFromRoute(wire).value_or(KlineMarketType::spot);
    if (t == _marketType)
        return;
    // The tabs and the repository belong to the market kind the chart was made for.
    _marketType = t;
    _periods = isPairKind(t) ? KlineIntervals::spotCases() : KlineIntervals::futuresCases();
    if (!_following) {
        _repository.reset();
        _depthRepository.reset();
    }
    Q_EMIT symbolChanged();
    Q_EMIT periodChanged();
}

void MiniKlineWidgetState::setSymbol(const QString& symbol)
{
    changeSymbol(marketTypeText(), symbol);
}

void MiniKlineWidgetState::setActive(bool on)
{
    if (!updateProperty(this, _active, on, &MiniKlineWidgetState::activeChanged))
        return;
    if (on) {
        AppErrorZone::run(KlineSettingsLocalRepository::initKLineConfigurationReload());
        startFollow();
        // What the page pushed while the chart was hidden.
        pushToChart();
    } else {
        stopFollow();
    }
}

void MiniKlineWidgetState::setFollowDepth(bool on)
{
    if (on == _followDepth)
        return;
    // stopFollow clears _following, so the earlier value is saved to decide whether to start again
    // below.
    const bool following = _following;
    stopFollow();
    _followDepth = on;
    if (!on)
        _depthRepository.reset();
    Q_EMIT followDepthChanged();
    if (following)
        startFollow();
}

void MiniKlineWidgetState::setWithVolume(bool on)
{
    if (on == _withVolume)
        return;
    _withVolume = on;
    applyStyle();
    // withVolume has periodChanged as its notifier, so this tells QML about the new value.
    Q_EMIT periodChanged();
}

KlineInterval MiniKlineWidgetState::selectedInterval() const
{
    // Pairs and contracts each have their own stored interval, so the answer can change with the
    // market kind alone.
    return klineDataParamsProvider()->selectedInterval(isPairKind(_marketType));
}

QStringList MiniKlineWidgetState::periodLabels() const
{
    QStringList out;
    for (KlineInterval i : _periods)
        out.append(LtRuntime::textByKey(kline_interval::labelKey(i)));
    return out;
}

int MiniKlineWidgetState::selectedIndex() const
{
    // Gives -1 when the stored interval is not among this market kind's tabs.
    return int(_periods.indexOf(selectedInterval()));
}

std::optional<int> MiniKlineWidgetState::pricePrecision() const
{
    if (!isPairKind(_marketType)) {
        // A futures contract's prices keep its own decimals (the axis showed binary fractions).
        return MiniKlineFeed::instance().contractPricePrecision(_marketType, _symbol);
    }
    const auto c = SpotMarketConfigRepository::instance().getSpotMarketConfig(_symbol);
    // A missing config and a config without this field both end as no precision, which formatPrice
    // passes on to the feed.
    return c && c->pricePrecision ? std::optional<int>(int(*c->pricePrecision)) : std::nullopt;
}

std::optional<int> MiniKlineWidgetState::quantityPrecision() const
{
    // Only the order lines of pairs ask for this; a contract's lines come finished from the feed.
    if (!isPairKind(_marketType))
        return std::nullopt;
    const auto c = SpotMarketConfigRepository::instance().getSpotMarketConfig(_symbol);
    return c && c->quantityPrecision ? std::optional<int>(int(*c->quantityPrecision)) : std::nullopt;
}

QString MiniKlineWidgetState::formatPrice(double value) const
{
    return MiniKlineFeed::instance().formatPrice(value, pricePrecision());
}

void MiniKlineWidgetState::attach(KChartWidget* chart)
{
    _chart = chart;
    if (!_chart)
        return;
    // The chart keeps the callbacks below and can outlive this object, so they hold a guarded
    // pointer and check it on each call.
    QPointer<MiniKlineWidgetState> self(this);
    _chart->setOnClickSingleKline([self](QString price) {
        if (self)
            self->tapPrice(price);
    });
    _chart->setOnReachEdge([self](bool newest) {
        if (self)
            self->loadMore(newest);
    });
    // This formatter stays in the chart after the destructor has run; from then on it writes two
    // decimals, 1.5 as "1.50".
    _chart->setPriceFormatter([self](double v) { return self ? self->formatPrice(v) : QString::number(v, 'f', 2); });
    _chart->setChartTranslations(MiniKlineFeed::instance().translations());
    _chart->setChartColors(_colors);
    applyStyle();
    pushToChart();
}

void MiniKlineWidgetState::applyColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background)
{
    _colors = MiniKlineFeed::instance().colors(dark, rise, fall, background);
    if (_chart)
        _chart->setChartColors(_colors);
}

void MiniKlineWidgetState::onNotified()
{
    const MiniKlineMarketController* c = _controller;
    if (!c)
        return;
    // One notification can carry several flags, so each is tested on its own. The symbol goes
    // first because changeSymbol clears prices and positions; in the reverse order it would wipe
    // the values taken over below.
    if (c->isUpdateSymbol() && c->marketType() && c->symbol())
        changeSymbol(*c->marketType(), *c->symbol());
    if (c->isUpdateNewPrice()) {
        // The candles move with the kline channel only; the price moves the position lines.
        _newPrice = c->newPrice();
        AppErrorZone::run(calculatePositionPnl());
    }
    if (c->isUpdateMarkPrice()) {
        _markPrice = c->markPrice();
        AppErrorZone::run(calculatePositionPnl());
    }
    if (c->isUpdateFuturesPositions())
        AppErrorZone::run(loadFuturesPosition());
    if (c->isUpdateFuturesOpenOrders())
        AppErrorZone::run(loadFuturesOpenOrder());
    if (c->isUpdateFuturesHistoryOrders())
        AppErrorZone::run(loadFills());
    if (c->isUpdateFirstAskBid()) {
        _firstAsk = c->firstAsk();
        _firstBid = c->firstBid();
        // A hidden chart that changes still makes the window draw: it takes them once shown.
        if (_active)
            pushToChart();
    }
    if (c->isUpdateSpotOpenOrders())
        rebuildOrderLines();
}

void MiniKlineWidgetState::changeSymbol(const QString& marketType, const QString& symbol)
{
    // A page without a symbol yet leaves the chart as it is.
    if (symbol.isEmpty())
        return;
    // The kind comes before the rest, since the order lines and the new follow both depend on it.
    setMarketType(marketType);
    if (symbol == _symbol)
        return;
    _symbol = symbol;
    // Nothing of the previous symbol stays on screen.
    _candles = std::make_shared<KLineList>();
    _firstAsk.reset();
    _firstBid.reset();
    _newPrice.reset();
    _historyOrders.reset();
    _markPrice.reset();
    _futuresPositions.reset();
    _positions.reset();
    _currentOrders.clear();
    if (_chart) {
        _chart->setHistoryOrders(std::nullopt);
        _chart->setPositions(std::nullopt);
    }
    rebuildOrderLines();
    Q_EMIT symbolChanged();
    Q_EMIT candlesChanged();
    // A hidden chart only remembers the symbol; setActive(true) starts the follow later.
    if (_active) {
        setLoading(true);
        startFollow();
    }
}

void MiniKlineWidgetState::ensureRepository()
{
    // Made at the first follow and then reused until it is reset, so a new interval only restarts
    // the follow on the same repository.
    if (!_repository) {
        if (isPairKind(_marketType))
            _repository = std::make_unique<SpotKlineRepository>(this);
        else
            _repository = MiniKlineFeed::instance().contractCandles(this, _marketType);
    }
    // Without followDepth no depth repository is made, as the best ask and bid then come from the
    // controller.
    if (_followDepth && !_depthRepository) {
        if (isPairKind(_marketType))
            _depthRepository = std::make_unique<SpotDepthRepository>(this);
        else
            _depthRepository = MiniKlineFeed::instance().contractDepth(this, _marketType);
    }
}

void MiniKlineWidgetState::startFollow()
{
    // Ends the follow of the previous interval or symbol before a new one begins. With an empty
    // symbol the chart is left idle.
    stopFollow();
    if (_symbol.isEmpty())
        return;
    ensureRepository();
    // Set even when a contract gets no repository: it records that the chart wants to follow,
    // which setFollowDepth and setInitialLoading rely on.
    _following = true;
    // Without a feed a contract has no follows: its chart stays empty.
    if (_repository)
        _repository->startKlineFollow(KlineIntervals::value(selectedInterval()), _symbol);
    if (_followDepth && _depthRepository)
        _depthRepository->startDepthFollow(DepthRepository::defaultLimit, _symbol);
    // Runs with each start, so switching the interval also loads the user's lines and marks again.
    loadUserData();
}

void MiniKlineWidgetState::stopFollow()
{
    // There is no check of _following, so a repository can be told to stop when nothing is
    // running.
    if (_repository)
        _repository->stopKlineFollow();
    if (_depthRepository)
        _depthRepository->stopDepthFollow();
    _following = false;
}

void MiniKlineWidgetState::didReceiveDepthData(const QList<DepthItem>& asks, const QList<DepthItem>& bids,
                                               const QString& symbol)
{
    // Both sides need at least one level, because the searches below dereference their result. An
    // empty symbol is accepted as this chart's own, and letter case is ignored.
    if (!_followDepth || asks.isEmpty() || bids.isEmpty()
        || (!symbol.isEmpty() && symbol.compare(_symbol, Qt::CaseInsensitive) != 0))
        return;
    // The best ask is the lowest, the best bid the highest, whatever order the levels come in.
    const auto byPrice = [](const DepthItem& a, const DepthItem& b) { return a.price < b.price; };
    // Asks at 101, 100.5 and 102 give 100.5; bids at 99 and 100 give 100.
    _firstAsk = std::min_element(asks.begin(), asks.end(), byPrice)->price;
    _firstBid = std::max_element(bids.begin(), bids.end(), byPrice)->price;
    pushToChart();
}

void MiniKlineWidgetState::setInitialLoading(bool on)
{
    if (!updateProperty(this, _initialLoading, on, &MiniKlineWidgetState::initialLoadingChanged))
        return;
    // It is the state at start only: once the chart follows or holds candles, its own loads decide.
    if (!_following && _candles->empty())
        setLoading(on);
}

void MiniKlineWidgetState::setLoading(bool on)
{
    updateProperty(this, _loading, on, &MiniKlineWidgetState::loadingChanged);
}

void MiniKlineWidgetState::didReceiveKlineDatas(const QList<KLineEntityData>& candles, const QString& interval,
                                                const QString& symbol)
{
    receive(candles, interval, symbol);
}

void MiniKlineWidgetState::didReceiveHistoryKlineDatas(const QList<KLineEntityData>& candles, const QString& interval,
                                                       const QString& symbol)
{
    // Treated like a live answer: receive replaces the whole list, so history has to arrive joined
    // with the candles already shown, not as the older part alone.
    receive(candles, interval, symbol);
}

void MiniKlineWidgetState::loadKlineDatasFailure()
{
    // Besides hiding the loading view, this lets loadMore ask again, as it refuses to run while
    // _loading is set.
    setLoading(false);
}

void MiniKlineWidgetState::receive(const QList<KLineEntityData>& candles, const QString& interval, const QString& symbol)
{
    // Candles of another symbol or of an interval no longer shown are dropped; they end no loading
    // of this chart's own.
    if (symbol.toLower() != _symbol.toLower() || interval != KlineIntervals::value(selectedInterval()))
        return;
    setLoading(false);
    auto list = std::make_shared<KLineList>(MiniKlineFeed::instance().candles(candles));
    // The indicators are worked out on the new list before it becomes _candles, so neither the
    // getters nor the chart see it without them.
    _calculator.updateLast(*list, MiniKlineFeed::instance().indicatorParams());
    _candles = std::move(list);
    Q_EMIT candlesChanged();
    if (_chart)
        _chart->setDatas(_candles);
}

void MiniKlineWidgetState::loadMore(bool newest)
{
    // Only the old edge loads more. The loading check keeps repeated edge events from sending a
    // second request, and the empty check must stand before front().
    if (newest || _loading || _candles->empty() || !_candles->front().time || !_repository)
        return;
    setLoading(true);
    // The first candle is taken as the oldest one, and its time tells the repository where the
    // history should continue.
    AppErrorZone::run(_repository->getKlineHistory(KlineIntervals::value(selectedInterval()), _symbol, *_candles->front().time));
}

void MiniKlineWidgetState::selectPeriod(int index)
{
    if (index < 0 || index >= _periods.size())
        return;
    const KlineInterval next = _periods[index];
    // A tap on the tab already shown neither reloads nor restarts the follow.
    if (next == selectedInterval())
        return;
    setLoading(true);
    // The choice must be stored before startFollow and applyStyle, since both read it back through
    // selectedInterval. receive does the same, so late candles of the old interval are dropped
    // from here on.
    if (isPairKind(_marketType))
        klineDataParamsProvider()->updateSpotSelectedInterval(next);
    else
        klineDataParamsProvider()->updateFuturesSelectedInterval(next);
    Q_EMIT periodChanged();
    applyStyle();
    // The old candles stay until the new interval's arrive.
    if (_active)
        startFollow();
}

void MiniKlineWidgetState::tapPrice(const QString& price)
{
    Q_EMIT priceTapped(price);
}

std::vector<CurrentOrderEntity> MiniKlineWidgetState::openOrderLines(const QList<SpotOrderInfo>& orders,
                                                                     const QString& symbol,
                                                                     std::optional<int> quantityPrecision,
                                                                     const QString& typeText)
{
    // Only this chart's symbol: the page hands over the open orders of every pair.
    QList<SpotOrderInfo> mine;
    for (const SpotOrderInfo& o : orders) {
        // An order without a symbol is left out, as it cannot be matched to this chart.
        if (o.symbol && o.symbol->compare(symbol, Qt::CaseInsensitive) == 0)
            mine.append(o);
    }
    // Newest first. A missing time counts as 0 and sinks to the end, so times 5, none, 9 come out
    // as 9, 5, none; equal times keep the order the page gave.
    std::stable_sort(mine.begin(), mine.end(),
                     [](const SpotOrderInfo& a, const SpotOrderInfo& b) { return a.time.value_or(0) > b.time.value_or(0); });
    DecimalFormat f;
    if (quantityPrecision) {
        f.scale = *quantityPrecision;
        f.minDigits = *quantityPrecision;
    }
    // The five newest are the ones drawn; one of them without a price or quantity leaves a gap, not room for a sixth.
    mine = mine.mid(0, 5);
    std::vector<CurrentOrderEntity> out;
    for (const SpotOrderInfo& o : mine) {
        bool ok = false;
        const double price = o.price.value_or(QString()).toDouble(&ok);
        const std::optional<QString> qty = o.origQty ? StringExt::toDecimalString(*o.origQty, f) : std::nullopt;
        if (!ok || !qty)
            continue;
        // Anything other than exactly BUY is drawn as a sell.
        const OrderDirection side = o.side == QLatin1String("BUY") ? OrderDirection::buy : OrderDirection::sell;
        out.push_back(CurrentOrderEntity{price, *qty, side, typeText});
    }
    return out;
}

void MiniKlineWidgetState::rebuildOrderLines()
{
    // The page hands over spot orders only; a contract's lines come from its own loads.
    if (isPairKind(_marketType)) {
        // Without a controller or pushed orders the list is empty, which also removes lines drawn
        // earlier.
        const QList<SpotOrderInfo> orders =
            _controller && _controller->spotOpenOrders() ? *_controller->spotOpenOrders() : QList<SpotOrderInfo>();
        _currentOrders = openOrderLines(orders, _symbol, quantityPrecision(),
                                        LtRuntime::textByKey(QStringLiteral("k_line_limit_entrust")));
        if (_chart)
            _chart->setCurrentOrders(_currentOrders);
    }
    // Reached for both market kinds: pairs get their fills from it, contracts their positions and
    // orders too.
    loadUserData();
}

void MiniKlineWidgetState::loadUserData()
{
    // Only for a signed-in user, and only while the chart is on screen.
    const auto* user = Get::tryFind<UserService>();
    if (!_active || _symbol.isEmpty() || !user || !user->isLogin())
        return;
    // Pairs skip these two loads because their order lines come from the controller and they have
    // no position lines.
    if (!isPairKind(_marketType)) {
        AppErrorZone::run(loadFuturesPosition());
        AppErrorZone::run(loadFuturesOpenOrder());
    }
    AppErrorZone::run(loadFills());
}

QCoro::Task<> MiniKlineWidgetState::loadFuturesPosition()
{
    if (isPairKind(_marketType) || _symbol.isEmpty())
        co_return;
    // The object may be destroyed or given another symbol during the wait. Members may be touched
    // after it only once self and the symbol have been checked.
    QPointer<MiniKlineWidgetState> self(this);
    const QString symbol = _symbol;
    std::optional<QList<FuturesPosition>> list;
    try {
        list = co_await MiniKlineFeed::instance().positions(_marketType, symbol);
    } catch (const std::exception& e) {
        // A failed load keeps the positions known so far, unlike an answer without data, which
        // clears them.
        logger.e(QStringLiteral("mini chart: positions failed: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (!self || symbol != _symbol)
        co_return;
    // An answer without data means no positions: their lines go.
    _futuresPositions = list ? std::optional<QList<FuturesPosition>>(list->mid(0, 10)) : std::nullopt;
    co_await calculatePositionPnl();
}

QCoro::Task<> MiniKlineWidgetState::calculatePositionPnl()
{
    // Price ticks cost a hidden chart nothing; when it is shown again, startFollow loads the
    // positions and comes back here.
    if (!_active || isPairKind(_marketType))
        co_return;
    QPointer<MiniKlineWidgetState> self(this);
    const QString symbol = _symbol;
    // The stored choice is read on each run, so a changed setting takes effect with the next price
    // or position update.
    const std::optional<qint64> code = co_await LocalDataStore::getInt(QStringLiteral("kCoinSelectedPrice"));
    if (!self || symbol != _symbol)
        co_return;
    // The prices are read after the wait, so the latest ones are used even if more arrived
    // meanwhile. Both go to the feed together with the stored choice.
    _positions = MiniKlineFeed::instance().positionLines(_futuresPositions.value_or(QList<FuturesPosition>()), _marketType,
                                                         _symbol, code, _newPrice, _markPrice);
    if (_chart)
        _chart->setPositions(_positions);
    // positionCount has candlesChanged as its notifier, so this is sent although no candle
    // changed.
    Q_EMIT candlesChanged();
}

QCoro::Task<> MiniKlineWidgetState::loadFills()
{
    QPointer<MiniKlineWidgetState> self(this);
    const QString symbol = _symbol;
    // The kind is remembered next to the symbol, so an answer for the same name in another market
    // is dropped too.
    const KlineMarketType kind = _marketType;
    std::optional<std::vector<HistoryOrderEntity>> marks;
    try {
        marks = co_await MiniKlineFeed::instance().fillMarks(kind, symbol);
    } catch (const std::exception& e) {
        // There is no return here: marks stays empty and the fills shown so far are removed, while
        // a failed load of open orders keeps its lines.
        logger.e(QStringLiteral("mini chart: fills failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self || symbol != _symbol || kind != _marketType)
        co_return;
    setHistoryOrders(std::move(marks));
}

void MiniKlineWidgetState::setHistoryOrders(std::optional<std::vector<HistoryOrderEntity>> marks)
{
    _historyOrders = std::move(marks);
    if (_chart)
        _chart->setHistoryOrders(_historyOrders);
    Q_EMIT candlesChanged();
}

QCoro::Task<> MiniKlineWidgetState::loadFuturesOpenOrder()
{
    if (isPairKind(_marketType) || _symbol.isEmpty())
        co_return;
    QPointer<MiniKlineWidgetState> self(this);
    const QString symbol = _symbol;
    const KlineMarketType kind = _marketType;
    std::vector<CurrentOrderEntity> lines;
    try {
        lines = co_await MiniKlineFeed::instance().openOrderLines(kind, symbol);
    } catch (const std::exception& e) {
        // The lines shown stay.
        logger.e(QStringLiteral("mini chart: futures open orders failed: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (!self || symbol != _symbol || kind != _marketType)
        co_return;
    // Replaces the whole set, so an empty answer removes the lines of orders that are no longer
    // open.
    _currentOrders = std::move(lines);
    if (_chart)
        _chart->setCurrentOrders(_currentOrders);
    Q_EMIT candlesChanged();
}

void MiniKlineWidgetState::applyStyle()
{
    if (!_chart)
        return;
    MiniKlineFeed::instance().applyDisplaySettings(*_chart);
    std::vector<MainState> main;
    // Without stored main states the vector stays empty and is still handed over, which clears an
    // earlier choice.
    if (const auto& d = klineDataParamsProvider()->value(); d && d->mainStates)
        main.assign(d->mainStates->begin(), d->mainStates->end());
    _chart->setMainStates(main);
    _chart->setSecondaryStates(_withVolume ? std::vector<SecondaryState>{SecondaryState::VOL} : std::vector<SecondaryState>{});
    const KlineInterval interval = selectedInterval();
    // Only minute1k is drawn as a line; the other intervals turn line mode off again.
    _chart->setIsLine(interval == KlineInterval::minute1k);
    _chart->setKlineIntervalMs(KlineIntervals::millisecondsRefreshTime(interval));
    // The style also decides whether bid and ask are drawn, so the data has to be handed over
    // again after a settings change.
    pushToChart();
}

void MiniKlineWidgetState::pushToChart()
{
    if (!_chart)
        return;
    // The setting hides the two lines without forgetting the prices, so switching it on shows them
    // without waiting for new depth.
    const bool depthLines = klineParamsProvider()->depthPriceDisplay();
    _chart->setSymbol(_symbol);
    _chart->setDatas(_candles);
    _chart->setBidAsk(depthLines ? _firstBid : std::nullopt, depthLines ? _firstAsk : std::nullopt);
    _chart->setCurrentOrders(_currentOrders);
    _chart->setPositions(_positions);
}

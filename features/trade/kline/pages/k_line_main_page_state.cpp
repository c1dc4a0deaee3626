/*
 * Holds the state of the K-line page: the chosen market, its live data, and the tabs and settings
 * that shape what is shown. Choosing a symbol or kind empties the old data, and a visible page
 * then refreshes, which looks up the pair's configuration and starts the feeds. Deliveries come
 * back through the didReceive methods, which drop data of another symbol where they are given one,
 * update the held data, emit a signal and push to an attached chart. Work that waits for an answer
 * notes the symbol generation first and gives up if it has moved on. The book and trade models are
 * filled only while their tab is shown, and catch up when it is chosen.
 */
#include "features/trade/kline/pages/k_line_main_page_state.h"

#include "common/base/error_zone.h"
#include "candle_engine/candle_engine_widget.h"
#include "candle_engine/depth_chart.h"
#include "common/extensions/string_ext.h"
#include "common/log/logger.h"
#include "common/service/currency_service.h"
#include "common/service/event_bus.h"
#include "common/service/market_data/market_data_source.h"
#include "common/service/market_data/market_repositories.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/local_data_store.h"
#include "common/utils/navigation.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/trade/common/apis/spot_repository.h"
#include "features/trade/common/kline_settings/k_line_data_prefs.h"
#include "features/trade/common/kline_settings/kline_indicator_prefs.h"
#include "features/trade/common/kline_settings/kline_settings_actions.h"
#include "features/trade/common/models/app_info_manager.h"
#include "features/trade/common/utils/dateformat.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/common/widgets/item_choose_dialog.h"
#include "features/trade/futures/apis/futures_depth_repository.h"
#include "features/trade/futures/apis/futures_kline_repository.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/apis/futures_ticker_repository.h"
#include "features/trade/futures/apis/futures_trade_repository.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/kline/indicator/kline_indicator_settings_utils.h"
#include "features/trade/kline/utils/chart_setup.h"
#include "features/trade/kline/utils/k_line_chart_data.h"
#include "features/trade/common/widgets/mini_k_line_widget.h"
#include "features/trade/kline/widgets/open_quotation_countdown_widget_state.h"
#include "features/trade/market/controller/market_notifier.h"
#include "features/trade/market/pages/dialog/select_market_symbol_dialog.h"
#include "features/trade/pricewarning/apis/price_warning_type.h"
#include "features/trade/spot/utils/nft_utils.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

using KlinePageFeeds::isSpotGroup;

// Connects the page to settings, favourites, contract tables and currency rates. No market feed
// starts here; that waits for onVisible.
KLineMainPageState::KLineMainPageState(QObject* parent) : QObject(parent)
{
    // The coin names follow the pair's configuration.
    connect(this, &KLineMainPageState::configChanged, this, &KLineMainPageState::baseCoinNameChanged);
    connect(this, &KLineMainPageState::configChanged, this, &KLineMainPageState::quoteCoinNameChanged);
    KlineSettingsLocalRepository::initKLineConfiguration();
    // The settings providers can be replaced as a whole, and connections to the old ones would
    // then hear nothing, so the page connects again.
    _holders = Subscription(connect(&KlineSettingsStore::instance(), &KlineSettingsStore::holdersChanged, this,
                                    [this] { followSettings(); }));
    followSettings();
    _market = Subscription(connect(&MarketNotifier::instance(), &MarketNotifier::changed, this, [this] {
        getFavorites();
    }));
    // Qt calls slots in the order of connection. Connected here, the models are filled before
    // listeners that connect later hear of the new rows.
    connect(this, &KLineMainPageState::depthRowsChanged, this, &KLineMainPageState::fillDepthRowModel);
    connect(this, &KLineMainPageState::tradeRowsChanged, this, &KLineMainPageState::fillTradeRowModel);
    // Rows worked out by the calculator arrive here; followBookRows describes the one path that
    // goes around it.
    connect(&_rowsCalculator, &DepthRowsCalculator::rowsReady, this, [this](const QList<DepthItemWidgetModel>& rows) {
        _depthRows = rows;
        Q_EMIT depthRowsChanged();
    });
    getFavorites();
    // The futures shortcut appears once the futures market list knows the pair.
    connect(this, &KLineMainPageState::symbolChanged, this, &KLineMainPageState::futuresShortcutChanged);
    _futureMarketData = FutureMarketDataSource::get().stream().listen(
        [this](const std::shared_ptr<FutureMarketData>&) { Q_EMIT futuresShortcutChanged(); });
    // A page opened before its contract table was loaded gets its contract once the table lands.
    _usdtContracts = futuresStateProvider(KlineMarketType::uType)
                         .select(FuturesStateField::allSymbolList, [this](const FuturesState&) { contractTableArrived(false); });
    _coinContracts = futuresStateProvider(KlineMarketType::cType)
                         .select(FuturesStateField::allSymbolList, [this](const FuturesState&) { contractTableArrived(true); });
    // The fiat line follows the chosen currency and the rates.
    if (auto* currency = Get::tryFind<CurrencyService>()) {
        // The service may not be registered, in which case the header does without these updates.
        connect(currency, &CurrencyService::currentFiatCurrencyChanged, this, &KLineMainPageState::updateHeader);
        connect(currency, &CurrencyService::convertMapChanged, this, [this](const QStringList& coins) {
            // Rates of many coins arrive together; the header is written again only if the quote
            // coin's own rate moved.
            if (CurrencyService::rateMoved(coins, quoteCoin()))
                updateHeader();
        });
    }
    updateHeader();
}

// Writes the held book rows into the model the list binds to. It runs on each change of the rows
// and when a tab is chosen.
void KLineMainPageState::fillDepthRowModel()
{
    // The book tab not shown takes no rows; it catches up when chosen.
    if (!bookTabShown(0))
        return;
    QList<RoleListModel::Row> rows;
    rows.reserve(_depthRows.size());
    for (const DepthItemWidgetModel& r : _depthRows) {
        // Stands in for a missing side. With three bids and two asks, the third row has its bid
        // and the default values as its ask.
        const DepthItemModel none;
        const DepthItemModel& buy = r.buy ? *r.buy : none;
        const DepthItemModel& sell = r.sell ? *r.sell : none;
        // Values go in by position, so this order has to agree with the roles the model was set up
        // with.
        rows.append({buy.price, buy.amountAbbr, buy.ratio, sell.price, sell.amountAbbr, sell.ratio});
    }
    _depthRowModel.setRows(std::move(rows));
}

// Tells the depth feed whether formatted rows are needed at the moment, so that a hidden book
// costs no formatting.
void KLineMainPageState::followBookRows()
{
    // With no feed yet there is nothing to tell: initData reads bookRowsWanted itself when it
    // creates one.
    if (!_depthRepository)
        return;
    const bool wanted = bookRowsWanted();
    if (!wanted)
        _rowsCalculator.reset(); // rows still being made would only be dropped
    // The feed may deliver from inside the next call. While the flag is up,
    // didReceiveFormattedDepthData makes those rows on the spot, so they are ready for the tab
    // being chosen. It must come down right after, or later live pushes would be worked out on the
    // spot too.
    _bookRowsAtOnce = true;
    _depthRepository->setNeedFormatted(wanted);
    _bookRowsAtOnce = false;
}

void KLineMainPageState::fillTradeRowModel()
{
    if (!bookTabShown(1))
        return;
    QList<RoleListModel::Row> rows;
    rows.reserve(_tradeRows.size());
    for (const TradeRecordWidgetModel& r : _tradeRows) {
        // Goes through tradeRow, so the model and the list from tradeRows show the same texts.
        const QVariantMap display = tradeRow(r);
        rows.append({display.value(QStringLiteral("time")), display.value(QStringLiteral("price")),
                     display.value(QStringLiteral("amount")), display.value(QStringLiteral("isSell"))});
    }
    // Set for trades but not for the book: a new trade shifts the rows down and should be told as
    // an insert on top, while book levels change in place.
    _tradeRowModel.setRows(std::move(rows), true);
}

KLineMainPageState::~KLineMainPageState()
{
    stopWsFollow();
    // The chart may outlive the page, so it must not keep a callback made for it.
    if (_chart)
        _chart->setOnReachEdge({});
}

// Ties the page to the present settings providers; assigning the subscriptions puts new
// connections in place of those held. Style settings are applied at once, while indicator settings
// need the figures computed again.
void KLineMainPageState::followSettings()
{
    _params = Subscription(connect(klineParamsProvider(), &KlineParamsState::changed, this, [this] {
        applyStyle();
        Q_EMIT settingsChanged();
    }));
    _dataParams = Subscription(connect(klineDataParamsProvider(), &KlineDataParamsState::changed, this, [this] {
        applyStyle();
        Q_EMIT settingsChanged();
    }));
    _indicatorParams = Subscription(connect(klineIndicatorParamsProvider(), &KlineIndicatorParamsState::changed, this,
                                            [this] { recomputeIndicators(); }));
    applyStyle();
    Q_EMIT settingsChanged();
}
// ---- inputs ---------------------------------------------------------------------------------------

void KLineMainPageState::setType(const QString& type)
{
    // An empty type reads as "1". Text that names no known kind is treated as spot, yet _type
    // keeps the text as given, which is why both are compared below.
    const QString t = type.isEmpty() ? QStringLiteral("1") : type;
    const KlineMarketType kind = klineMarketTypeFromRoute(t).value_or(KlineMarketType::spot);
    if (t == _type && kind == _marketType)
        return;
    _type = t;
    const bool changed = kind != _marketType;
    _marketType = kind;
    if (changed) {
        // The repositories are made for one kind of market. They are stopped first and then
        // dropped, and the next startWsFollow makes new ones through initData.
        stopWsFollow();
        _tickerRepository.reset();
        _depthRepository.reset();
        _klineRepository.reset();
        _tradeRepository.reset();
        clearData();
        getFavorites();
    }
    Q_EMIT symbolChanged();
    Q_EMIT configChanged();
    Q_EMIT settingsChanged();
    // A hidden page waits: onVisible refreshes it when it is shown.
    if (changed && _visible)
        refresh();
}

void KLineMainPageState::setSymbol(const QString& symbol)
{
    // Outside text names a market only when the configuration knows it or it has the plain form.
    const QString s = KlinePageFeeds::acceptedSymbol(symbol, _marketType).value_or(QStringLiteral("btc_usdt"));
    // The same symbol again keeps data and feeds as they are. changeSymbol empties _symbol
    // beforehand to get past this check.
    if (s == _symbol)
        return;
    _symbol = s;
    // From here on, answers still under way for the old symbol are no longer current and are
    // dropped when they arrive. This comes before the data is cleared, so none of them can fill it
    // again.
    _symbolAnswers.dropAll();
    stopWsFollow();
    clearData();
    getFavorites();
    Q_EMIT symbolChanged();
    Q_EMIT configChanged();
    if (_visible)
        refresh();
}

void KLineMainPageState::setFullscreen(bool on)
{
    if (on == _fullscreen)
        return;
    _fullscreen = on;
    applyStyle();
    updateHeader(); // the landscape row writes the volumes at other decimals
    // Whether book rows are wanted may differ between the two layouts.
    followBookRows();
    Q_EMIT symbolChanged();
}

void KLineMainPageState::setPageTabIndex(int i)
{
    // An NFT pair has no Info tab; the choice stays within the tabs shown.
    const int clamped = std::clamp(i, 0, isNft() ? 0 : 1);
    if (!assignIfChanged(_pageTabIndex, clamped))
        return;
    // The rows of a tab coming into view are the newest before its list binds them.
    followBookRows();
    // Both fills are called, and each returns at once if its tab is not the one shown. The signal
    // comes last, so a list that binds on it finds the rows in place.
    fillDepthRowModel();
    fillTradeRowModel();
    Q_EMIT stateChanged();
}

void KLineMainPageState::setBookTabIndex(int i)
{
    const int clamped = std::clamp(i, 0, 1);
    if (!assignIfChanged(_bookTabIndex, clamped))
        return;
    followBookRows();
    fillDepthRowModel();
    fillTradeRowModel();
    Q_EMIT stateChanged();
}

bool KLineMainPageState::isNft() const
{
    // Before the pair's configuration is known this is false, so the page starts out with the tabs
    // of an ordinary pair.
    return isSpotGroup(_marketType) && _spotConfig && NftUtils::isNft(_spotConfig->type);
}

bool KLineMainPageState::signedIn() const
{
    return UserSession::signedIn();
}

// ---- lifecycle ------------------------------------------------------------------------------------

void KLineMainPageState::initData()
{
    // The precision callbacks are kept by the depth feed and called later. They therefore hold a
    // guarded pointer, and read the precision at each call, so a configuration that lands late
    // still counts.
    QPointer<KLineMainPageState> self(this);
    DepthRepository::Options o;
    o.needFormatted = bookRowsWanted();
    o.getPricePrecision = [self] { return self ? std::optional<int>(self->pricePrecision().value_or(4)) : std::nullopt; };
    o.getAmountPrecision = [self]() -> std::optional<int> {
        if (!self)
            return std::nullopt;
        if (isSpotGroup(self->_marketType))
            return self->quantityPrecision().value_or(4);
        // Four decimals stand in until the contract's configuration is known.
        return self->_futuresConfig ? int(self->_futuresConfig->quantityPrecision) : 4;
    };
    o.getSellOrderList = [] { return QList<double>(); };
    o.getBuyOrderList = [] { return QList<double>(); };
    if (isSpotGroup(_marketType)) {
        _tickerRepository = std::make_unique<SpotTickerRepository>(this);
        _depthRepository = std::make_unique<SpotDepthRepository>(this, o);
        _klineRepository = std::make_unique<SpotKlineRepository>(this);
        _tradeRepository = std::make_unique<trade_follow::SpotTradeRepository>(this);
        // Only the user repository of the current kind exists. startWsFollow relies on that and
        // starts whichever one it finds.
        _futuresUserRepository.reset();
        _spotUserRepository = std::make_unique<SpotUserRepository>(this);
    } else {
        _tickerRepository = std::make_unique<FuturesTickerRepository>(this, _marketType);
        _depthRepository = std::make_unique<FuturesDepthRepository>(this, _marketType, o);
        _klineRepository = std::make_unique<FuturesKlineRepository>(this, _marketType);
        _tradeRepository = std::make_unique<trade_follow::FuturesTradeRepository>(this, _marketType);
        _spotUserRepository.reset();
        _futuresUserRepository = std::make_unique<FuturesUserRepository>(_marketType, this);
    }
    _depthRepository->setLevelSize();
}

void KLineMainPageState::onVisible()
{
    _visible = true;
    refresh();
}

void KLineMainPageState::onInvisible()
{
    // The feeds stop but the data stays, so a page shown again has something to draw until the
    // refresh delivers.
    _visible = false;
    stopWsFollow();
}

void KLineMainPageState::refresh()
{
    _isLoadFailed = false;
    // Stays set until candles arrive in receiveCandles, and holds loadMore back meanwhile.
    _isLoading = true;
    Q_EMIT stateChanged();
    // Started but not waited for: the feeds below begin with what is known now. If checkIsOpen
    // later finds the market closed, it stops the candles again.
    AppErrorZone::run(updateMarketConfig());
    getFavorites();
    startWsFollow();
}

void KLineMainPageState::startWsFollow()
{
    // Callers may find the feeds running already, so they are stopped first and nothing is
    // followed twice.
    stopWsFollow();
    if (!_visible)
        return;
    // The candle repository stands for all of them, since they are created together and dropped
    // together.
    if (!_klineRepository)
        initData();
    // A market not open yet still shows its header figures, book and trades; only the chart waits
    // behind the countdown, and its candles come when the market opens.
    _tickerRepository->startTickerFollow(_symbol);
    // Landscape follows 50 levels, the upright page the feed's default.
    _depthRepository->startDepthFollow(_fullscreen ? 50 : DepthRepository::defaultLimit, _symbol);
    if (_isOpen)
        _klineRepository->startKlineFollow(KlineIntervals::value(selectedInterval()), _symbol);
    _tradeRepository->startTradeFollow(_symbol);
    if (signedIn()) {
        if (_spotUserRepository)
            _spotUserRepository->startUserFollow();
        if (_futuresUserRepository)
            _futuresUserRepository->startUserFollow();
        loadUserData();
    }
}

// Ends the feeds but keeps the repositories for the next start. The checks are needed because this
// also runs before initData and from the destructor.
void KLineMainPageState::stopWsFollow()
{
    if (_tickerRepository)
        _tickerRepository->stopTickerFollow();
    if (_depthRepository)
        _depthRepository->stopDepthFollow();
    if (_klineRepository)
        _klineRepository->stopKlineFollow();
    if (_tradeRepository)
        _tradeRepository->stopTradeFollow();
    if (_spotUserRepository)
        _spotUserRepository->stopUserFollow();
    if (_futuresUserRepository)
        _futuresUserRepository->stopUserFollow();
}

// Empties everything that belongs to one market and then tells the listeners. The fields go first,
// so that no listener sees old and new data mixed.
void KLineMainPageState::clearData()
{
    _headerModel.reset();
    _klineDatas.reset();
    _depthBids.clear();
    _depthAsks.clear();
    _bidPrice.reset();
    _askPrice.reset();
    _depthRows.clear();
    // Drops book rows still being made, which would otherwise arrive after the clearing and show
    // the old market.
    _rowsCalculator.reset();
    _tradeRows.clear();
    // Tells a list not read yet from one that was read and is empty.
    _tradesLoaded = false;
    _historyOrders.reset();
    _openOrders.reset();
    _positionEntities.reset();
    _positions.reset();
    _infoIsEtf = false;
    updateHeader();
    Q_EMIT candlesChanged();
    Q_EMIT depthRowsChanged();
    Q_EMIT tradeRowsChanged();
    Q_EMIT overlaysChanged();
    pushToChart();
    pushDepthChart();
}

void KLineMainPageState::changeSymbol(const QString& symbol, bool future)
{
    const KlineMarketType kind = future ? KlineMarketType::uType : KlineMarketType::spot;
    const QString s = symbol.toLower();
    if (s == _symbol && kind == _marketType)
        return;
    // Another kind under the same text is a switch too: the market is another one.
    if (kind != _marketType) {
        stopWsFollow();
        _tickerRepository.reset();
        _depthRepository.reset();
        _klineRepository.reset();
        _tradeRepository.reset();
        _marketType = kind;
        _type = klineMarketTypeWire(kind);
        _spotConfig.reset();
        _futuresConfig.reset();
        // The two markets can share a symbol text. Going from spot btc_usdt to the contract
        // btc_usdt, setSymbol would see no change and return, leaving the old market's data in
        // place.
        _symbol.clear();
    }
    // Does the rest of the switch: drops old answers, clears the data and, on a visible page,
    // starts the new feeds.
    setSymbol(s);
    Q_EMIT symbolChanged();
    Q_EMIT settingsChanged();
    Q_EMIT symbolSwitched(_symbol, _type);
}

void KLineMainPageState::openSymbolDrawer()
{
    // The dialog may still be open when the page is gone, so its callback checks the pointer
    // first.
    QPointer<KLineMainPageState> self(this);
    SelectMarketSymbolDialog::show(
        _symbol, isSpotGroup(_marketType) ? MarketSymbolType::spot : MarketSymbolType::future,
        [self](const QString& symbol, MarketSymbolType type) {
            if (self)
                self->changeSymbol(symbol, type == MarketSymbolType::future);
        },
        true);
}

void KLineMainPageState::openSettings()
{
    if (_fullscreen)
        KlineSettingsActions::showFullScreenSettingDialog(isSpotGroup(_marketType));
    else
        KlineSettingsActions::showChartSettingDialog(isSpotGroup(_marketType));
}

void KLineMainPageState::trade(const QString& side)
{
    logger.d(QStringLiteral("K线页面 _trade 方法被调用: side=") + side + QStringLiteral(", _symbol=") + _symbol
             + QStringLiteral(", _marketType=") + marketTypeWire());
    // Spot and USDT-margined markets have a trading page to go to here; for other kinds nothing
    // opens.
    if (_marketType == KlineMarketType::spot) {
        logger.d(QStringLiteral("跳转到现货交易页面: symbol=") + _symbol + QStringLiteral(", side=") + side);
        goSpotTradePage(_symbol, side);
    } else if (_marketType == KlineMarketType::uType) {
        logger.d(QStringLiteral("跳转到合约交易页面: symbol=") + _symbol + QStringLiteral(", side=") + side);
        goFutureUTradePage(_symbol);
    }
}

void KLineMainPageState::openFutures() { goFutureUTradePage(_symbol); }

// The id an alert is created for, or nothing where alerts do not apply or the configuration is not
// loaded yet. openPriceAlert does nothing in that case.
std::optional<qint64> KLineMainPageState::priceAlertSymbolId() const
{
    // Alerts follow live spot pairs and USDT-margined contracts only; notes and simulated markets have none.
    if (_marketType == KlineMarketType::spot && !isNft() && _spotConfig && _spotConfig->id)
        return *_spotConfig->id;
    if (_marketType == KlineMarketType::uType && _futuresConfig && _futuresConfig->id > 0)
        return qint64(_futuresConfig->id);
    return std::nullopt;
}

void KLineMainPageState::openPriceAlert()
{
    const auto id = priceAlertSymbolId();
    if (!id)
        return;
    RouteParameters parameters;
    parameters.insert(QStringLiteral("symbolId"), QString::number(*id));
    // priceAlertSymbolId lets through two kinds only, so whatever is not spot here is a
    // USDT-margined contract.
    parameters.insert(QStringLiteral("bizType"), priceWarningBizTypeKey(_marketType == KlineMarketType::spot
                                                                            ? PriceWarningBizType::spot
                                                                            : PriceWarningBizType::future));
    Navigation::open(QStringLiteral("/priceWarning/create"), {}, parameters);
}

bool KLineMainPageState::showFuturesShortcut() const
{
    if (_marketType != KlineMarketType::spot)
        return false;
    // The list may not have arrived yet; the shortcut then stays hidden until the subscription
    // made in the constructor tells of it.
    const auto data = FutureMarketDataSource::get().current();
    return data && findFutureSymbol(data->allSymbols, _symbol) != nullptr;
}

// ---- favourites -----------------------------------------------------------------------------------

void KLineMainPageState::getFavorites()
{
    const MarketNotifier& n = MarketNotifier::instance();
    // Favourites are kept in two lists, one for the spot group and one shared by the futures
    // kinds.
    const bool fav = isSpotGroup(_marketType) ? n.spotStarList().contains(_symbol) : n.uStarList().contains(_symbol);
    updateProperty(this, _isFavorite, fav, &KLineMainPageState::stateChanged);
}

void KLineMainPageState::toggleFavorite()
{
    // The star itself changes when the favourites do.
    if (isSpotGroup(_marketType))
        MarketNotifier::instance().toggleSpotStarWithMessage(_symbol, !_isFavorite);
    else
        MarketNotifier::instance().toggleUStarWithMessage(_symbol, !_isFavorite);
}

// Index 0 is the finest step, and each further one is a decimal coarser: with 4 decimals, index 2
// gives an exponent of 2. An index outside the steps on offer is ignored.
void KLineMainPageState::chooseDepthStep(int index)
{
    if (isNft() || index < 0 || index >= _depthStepCount)
        return;
    _depthStepIndex = index;
    _depthStepExponent = _depthPrecision - index;
    if (_depthRepository)
        _depthRepository->changeDepthStep(KlinePageFeeds::depthStepText(_depthStepExponent));
    Q_EMIT stateChanged();
}

void KLineMainPageState::openDepthStepChooser()
{
    if (isNft())
        return;
    AppErrorZone::run(this, [this]() -> OwnedTask {
        ItemChooseOptions o;
        o.title = lt("order_book_depth");
        o.selectedIndex = _depthStepIndex;
        // The page can change while the dialog is open; chooseDepthStep checks the index against
        // the steps offered by then.
        const std::optional<int> index = co_await chooseItemIndex(depthStepTexts(), o);
        // Dismissed, nothing changes.
        if (index)
            chooseDepthStep(*index);
    });
}

// ---- configuration and opening --------------------------------------------------------------------

QCoro::Task<> KLineMainPageState::updateMarketConfig()
{
    // Looks up the pair's configuration and derives from it what the page shows: decimals, depth
    // steps and sector names. It ends by asking whether the market is open. After the waits in
    // here the page and symbol are checked again, since either may have changed.
    QPointer<KLineMainPageState> self(this);
    const quint64 generation = _symbolAnswers.current();
    std::optional<qint64> finest, steps;
    QStringList names;
    if (isSpotGroup(_marketType)) {
        _spotConfig = SpotMarketConfigRepository::instance().getSpotMarketConfig(_symbol);
        if (!_spotConfig) {
            // Opened before the pair table landed: nothing else tells the page, and without the pair's
            // decimals the axis and header print every digit of a computed price.
            try {
                co_await SpotMarketConfigRepository::instance().getSpotMarketConfigFromApi();
            } catch (const std::exception& e) {
                // A failed load is only logged. The lookup is tried again below and may still find
                // nothing, in which case the defaults further down apply.
                logger.e(QStringLiteral("kline: pair table failed: ") + QString::fromUtf8(e.what()));
            }
            if (!self || !_symbolAnswers.isCurrent(generation))
                co_return;
            _spotConfig = SpotMarketConfigRepository::instance().getSpotMarketConfig(_symbol);
        }
        // Told already here, because the requests below take time and the decimals are needed for
        // the header now.
        Q_EMIT configChanged();
        updateHeader(); // the pair's precisions
        std::optional<QList<PlateConfig>> plates;
        // Landscape skips the ETF and sector requests and goes straight on to the decimals.
        if (!_fullscreen) {
            // Whether the Info tab describes an ETF token.
            co_await EtfMarketConfigRepository::instance().getEtfMarketConfigFromApi();
            if (!self || !_symbolAnswers.isCurrent(generation))
                co_return;
            _infoIsEtf = EtfMarketConfigRepository::instance().getEtfMarketConfig(_symbol).has_value();
            Q_EMIT configChanged();
            try {
                SpotRepository repo;
                plates = co_await repo.plate();
            } catch (const std::exception& e) {
                logger.e(QStringLiteral("kline: sectors failed: ") + QString::fromUtf8(e.what()));
            }
            if (!self || !_symbolAnswers.isCurrent(generation))
                co_return;
            if (!plates)
                co_return;
        }
        if (_spotConfig) {
            finest = _spotConfig->pricePrecision;
            steps = _spotConfig->depthMergePrecision;
            // The names come in the order of the pair's own list. Its ids are numbers while the
            // sector table has text, so they are compared as text; an id without a match adds no
            // name.
            for (qint64 id : _spotConfig->plates.value_or(QList<qint64>())) {
                for (const PlateConfig& p : plates.value_or(QList<PlateConfig>())) {
                    if (p.id.value_or(QString()) == QString::number(id)) {
                        names.append(p.plate.value_or(QString()));
                        break;
                    }
                }
            }
        }
    } else {
        const auto kind = FuturesTypeEx::fromMarket(_marketType);
        const bool coin = kind && FuturesTypeEx::isCoinMargined(*kind);
        // With the cache check: a table not loaded yet, or gone stale, is asked for.
        _futuresConfig = FuturesMarketConfigRepository::instance().getFuturesMarketConfig(coin, _symbol);
        if (_futuresConfig) {
            finest = _futuresConfig->pricePrecision;
            // Zero or less counts as not given, so the default number of steps applies.
            steps = _futuresConfig->depthPrecisionMerge > 0 ? std::optional<qint64>(_futuresConfig->depthPrecisionMerge)
                                                            : std::nullopt;
        }
        _unitType = futuresStateProvider(_marketType).state().unitType;
    }
    // Without a configuration the page works with four decimals and five depth steps.
    _depthPrecision = int(finest.value_or(4));
    _depthStepCount = int(steps.value_or(5));
    // The chosen step is fitted to the new pair without changing the index: with 2 decimals, 3
    // steps and index 4, the index counts as 2 and the exponent becomes 0. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp does not allow.
    _depthStepExponent = _depthPrecision - std::clamp(_depthStepIndex, 0, std::max(0, _depthStepCount - 1));
    _plateNames = names.mid(0, 3);
    Q_EMIT configChanged();
    Q_EMIT stateChanged();
    updateHeader();
    if (_chart)
        _chart->update(); // the axis reads the decimals as it paints
    // Comes last, because the opening time is read from the configuration found above.
    co_await checkIsOpen();
}

// Runs when either contract table changes, and renews the configuration if the table brings
// something new for this page's contract.
void KLineMainPageState::contractTableArrived(bool coinMargined)
{
    if (isSpotGroup(_marketType) || _symbol.isEmpty())
        return;
    const auto kind = FuturesTypeEx::fromMarket(_marketType);
    // There is one table for coin-margined and one for USDT-margined contracts; the other one's
    // arrival does not concern this page.
    if ((kind && FuturesTypeEx::isCoinMargined(*kind)) != coinMargined)
        return;
    // Looks only at what is held, without the cache check, so the arrival of a table does not ask
    // for it again.
    const auto config = FuturesMarketConfigRepository::instance().getFuturesMarketConfig(coinMargined, _symbol, false);
    // An unchanged contract ends here, which keeps a repeated table from starting the whole lookup
    // again.
    if (config && config != _futuresConfig)
        AppErrorZone::run(updateMarketConfig());
}

// Decides whether the market is open by the server's clock, publishes that clock, and starts or
// stops the candles to match.
QCoro::Task<> KLineMainPageState::checkIsOpen()
{
    QPointer<KLineMainPageState> self(this);
    const quint64 generation = _symbolAnswers.current();
    std::optional<qint64> openTime;
    if (isSpotGroup(_marketType)) {
        // A spot pair has an opening time only if it is offline now and online next. Without one
        // it counts as open.
        if (_spotConfig && _spotConfig->state == SpotMarketState::offline && _spotConfig->nextState == SpotMarketState::online
            && _spotConfig->nextStateTime)
            openTime = _spotConfig->nextStateTime;
    } else if (_futuresConfig && _futuresConfig->onboardDate > 0) {
        openTime = _futuresConfig->onboardDate;
    }
    const qint64 asked = Clock::instance().now().toMSecsSinceEpoch();
    std::optional<qint64> serverTime;
    try {
        SpotRepository repo;
        serverTime = co_await repo.time();
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("kline: no server time: ") + QString::fromUtf8(e.what()));
    }
    if (!self || !_symbolAnswers.isCurrent(generation))
        co_return;
    // Taken after the answer, so that together with the time of asking it frames the request.
    const qint64 now = Clock::instance().now().toMSecsSinceEpoch();
    const qint64 server = serverTime.value_or(now);
    // The server's clock is always published, so the countdown never runs on the device's alone.
    const qint64 offset = serverTime ? *serverTime - (asked + now) / 2 : 0;
    EventBus::eventBus().fire(SystemTimeNotification{server, offset}, true);
    // A missing opening time counts as 0 and so lies in the past. At exactly the opening time the
    // market still counts as closed.
    const bool open = openTime.value_or(0) < server;
    const bool wasOpen = _isOpen;
    _isOpen = open;
    _nextStateTime = open ? std::nullopt : openTime;
    Q_EMIT stateChanged();
    // Only the change from closed to open starts the feeds again, now with candles. A market that
    // was open already keeps its feeds running.
    if (open && !wasOpen)
        startWsFollow();
    else if (!open && _klineRepository)
        _klineRepository->stopKlineFollow();
}

void KLineMainPageState::openingReached()
{
    // Set before the feeds start, as startWsFollow leaves out the candles of a closed market. It
    // also means that checkIsOpen, finding the market open, does not start them a second time.
    _isOpen = true;
    Q_EMIT stateChanged();
    startWsFollow();
    // Asks the server again: a market still closed by its clock goes back to the countdown.
    AppErrorZone::run(updateMarketConfig());
}

// ---- chart ----------------------------------------------------------------------------------------

void KLineMainPageState::attach(KChartWidget* chart)
{
    // Null detaches the chart; the state carries on without one.
    _chart = chart;
    if (!_chart)
        return;
    QPointer<KLineMainPageState> self(this);
    // Reaching the old end of the candles asks for earlier ones. Nothing is needed at the newest
    // end, which the live feed keeps up.
    _chart->setOnReachEdge([self](bool newest) {
        if (self && !newest)
            self->loadMore();
    });
    _chart->setPriceFormatter([self](double v) { return self ? self->formatPrice(v) : QString::number(v, 'f', 2); });
    _chart->setChartTranslations(klineChartTranslations());
    _chart->setChartColors(_colors);
    // Ends in pushToChart, so a chart attached late gets the data already held.
    applyStyle();
}

void KLineMainPageState::attachDepth(DepthChart* chart)
{
    _depthChart = chart;
    if (!_depthChart)
        return;
    QPointer<KLineMainPageState> self(this);
    _depthChart->setPriceFormatter([self](double v) { return self ? self->formatPrice(v) : QString::number(v); });
    pushDepthChart();
}

void KLineMainPageState::applyColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background)
{
    // Kept as well as applied, so that attach can give the colours to a chart that comes later.
    _colors = klineChartColors(dark, rise, fall, background);
    if (_chart)
        _chart->setChartColors(_colors);
    if (_depthChart) {
        DepthChartColors d = dark ? DepthChartColors::dark() : DepthChartColors::light();
        // The theme's own colours stand unless a valid one was passed in.
        if (rise.isValid())
            d.buyColor = rise.rgba();
        if (fall.isValid())
            d.sellColor = fall.rgba();
        _depthChart->setDepthColors(d);
    }
}

void KLineMainPageState::applyStyle()
{
    if (!_chart)
        return;
    applyKlineDisplaySettings(*_chart, _fullscreen);
    // Left empty when no choice is stored, which takes all indicators off the chart instead of
    // leaving the previous ones.
    std::vector<MainState> main;
    std::vector<SecondaryState> secondary;
    if (const auto& d = klineDataParamsProvider()->value()) {
        if (d->mainStates)
            main.assign(d->mainStates->begin(), d->mainStates->end());
        if (d->secondaryStates)
            secondary.assign(d->secondaryStates->begin(), d->secondaryStates->end());
    }
    _chart->setMainStates(main);
    _chart->setSecondaryStates(secondary);
    _chart->setSecondaryHeight(_fullscreen ? 40 : 64);
    const KlineInterval interval = selectedInterval();
    // The one-minute time-share interval is drawn as a line, the others as candles.
    _chart->setIsLine(interval == KlineInterval::minute1k);
    _chart->setKlineIntervalMs(KlineIntervals::millisecondsRefreshTime(interval));
    pushToChart();
}

// Hands the chart everything held, whichever part has changed, so callers need not know what it
// shows at the moment.
void KLineMainPageState::pushToChart()
{
    if (!_chart)
        return;
    const bool depthLines = klineParamsProvider()->depthPriceDisplay();
    _chart->setSymbol(_symbol);
    // The chart gets an empty list when there are no candles, so those of the last market do not
    // stay on it.
    _chart->setDatas(_klineDatas ? _klineDatas : std::make_shared<KLineList>());
    // With the price lines switched off, empty values are passed, which removes lines drawn
    // earlier.
    _chart->setBidAsk(depthLines ? _bidPrice : std::nullopt, depthLines ? _askPrice : std::nullopt);
    _chart->setCurrentOrders(_openOrders);
    _chart->setHistoryOrders(_historyOrders);
    _chart->setPositions(_positionEntities);
}

void KLineMainPageState::pushDepthChart()
{
    if (_depthChart)
        _depthChart->setData(_depthBids, _depthAsks);
}

void KLineMainPageState::loadMore()
{
    // While a load is running, reaching the edge again asks for nothing, so the same stretch is
    // not fetched twice. The oldest candle must have a time, since the request starts from it.
    if (_isLoading || !_klineDatas || _klineDatas->empty() || !_klineDatas->front().time || !_klineRepository)
        return;
    _isLoading = true;
    Q_EMIT stateChanged();
    AppErrorZone::run(_klineRepository->getKlineHistory(KlineIntervals::value(selectedInterval()), _symbol, *_klineDatas->front().time));
}

// ---- deliveries -----------------------------------------------------------------------------------

void KLineMainPageState::didReceiveKlineDatas(const QList<KLineEntityData>& candles, const QString& interval,
                                              const QString& symbol)
{
    receiveCandles(candles, interval, symbol);
}

void KLineMainPageState::didReceiveHistoryKlineDatas(const QList<KLineEntityData>& candles, const QString& interval,
                                                     const QString& symbol)
{
    // Older candles take the same path as live ones. When takeNewestCandles does not accept a
    // delivery, the list is built anew from it.
    receiveCandles(candles, interval, symbol);
}

void KLineMainPageState::receiveCandles(const QList<KLineEntityData>& candles, const QString& interval,
                                        const QString& symbol)
{
    // Candles of another symbol or of an interval no longer selected are dropped.
    if (!matches(symbol) || interval != KlineIntervals::value(selectedInterval()))
        return;
    // A live delivery brings the whole history again: the held list takes its newest candle in place
    // (as a trade does), so each push converts and computes that one only.
    if (!_klineDatas || !KlinePageFeeds::takeNewestCandles(*_klineDatas, candles))
        _klineDatas = std::make_shared<KLineList>(KlineChartData::toCandles(candles));
    // Runs after an update in place and after a rebuild alike, and before the push, so the chart
    // gets indicators that match its candles.
    _calculator.updateLast(*_klineDatas, KlineChartData::storedParams());
    // A live candle changes no page state: told only when loading ends, so the tabs, the chart area's
    // loader and the favourite star are not bound again every second.
    if (_isLoadFailed || _isLoading) {
        _isLoadFailed = false;
        _isLoading = false;
        Q_EMIT stateChanged();
    }
    Q_EMIT candlesChanged();
    pushToChart();
}

void KLineMainPageState::recomputeIndicators()
{
    if (!_klineDatas || _klineDatas->empty())
        return;
    // New settings change the figures of every candle, so the whole list is computed and not just
    // its end.
    _calculator.calculate(*_klineDatas, KlineChartData::storedParams());
    pushToChart();
}

void KLineMainPageState::loadKlineDatasFailure()
{
    // Landscape ignores the failure and keeps the candles it has.
    if (_fullscreen)
        return;
    _klineDatas.reset();
    _isLoadFailed = true;
    Q_EMIT stateChanged();
    Q_EMIT candlesChanged();
    pushToChart();
}

void KLineMainPageState::didReceiveTickerData(const TickerModel& ticker)
{
    if (!matches(ticker.symbol))
        return;
    // Holds only what the ticker brings. copyWith lays it over the held header, so the mark price,
    // which comes in another push, is not lost.
    MarketCurrentHeaderWidgetModel change;
    change.symbol = ticker.symbol;
    change.base = baseCoin();
    change.quote = quoteCoin();
    change.price = ticker.lastPrice;
    change.priceCompare = priceCompareTo(ticker.lastPrice);
    change.changeRate = ticker.changeRate;
    change.low = ticker.low;
    change.high = ticker.high;
    change.quantity = tradedQuantity(ticker);
    change.volume = tradedValue(ticker);
    _headerModel = _headerModel.value_or(MarketCurrentHeaderWidgetModel{}).copyWith(change, !isSpotGroup(_marketType));
    updateHeader();
    // Positions may be valued at the last price, which has just moved.
    AppErrorZone::run(calculatePositionPnl());
}

void KLineMainPageState::didReceiveMarkIndexPriceData(const FuturesMarkIndexPrice& event)
{
    // Index prices, incomplete events and other symbols are passed over.
    if (event.kind != MarkIndexKind::markPrice || !event.s || !matches(*event.s) || !event.p)
        return;
    MarketCurrentHeaderWidgetModel change;
    change.markPrice = event.p;
    _headerModel = _headerModel.value_or(MarketCurrentHeaderWidgetModel{}).copyWith(change, true);
    updateHeader();
    AppErrorZone::run(calculatePositionPnl());
}

// The asks come first here, while didReceiveFormattedDepthData takes the bids first.
void KLineMainPageState::didReceiveDepthData(const QList<DepthItem>& asks, const QList<DepthItem>& bids,
                                             const QString& symbol)
{
    if (!matches(symbol))
        return;
    QList<DepthItem> b = bids, a = asks;
    // Bids run from the highest price down and asks from the lowest up, so both begin at the best
    // price. The cut below and the best prices rely on this order.
    std::stable_sort(b.begin(), b.end(), [](const DepthItem& x, const DepthItem& y) { return x.price > y.price; });
    std::stable_sort(a.begin(), a.end(), [](const DepthItem& x, const DepthItem& y) { return x.price < y.price; });
    _depthBids.clear();
    _depthAsks.clear();
    for (int i = 0; i < std::min<int>(kMaxDepthLevels, b.size()); ++i)
        _depthBids.push_back(DepthEntity{b[i].price, b[i].total});
    // The chart's bids rise in price, so 9.9, 9.8, 9.7 become 9.7, 9.8, 9.9. Turned only after the
    // cut, the list has kept the levels nearest the market.
    std::reverse(_depthBids.begin(), _depthBids.end());
    for (int i = 0; i < std::min<int>(kMaxDepthLevels, a.size()); ++i)
        _depthAsks.push_back(DepthEntity{a[i].price, a[i].total});
    // A side left empty keeps no best price.
    _bidPrice = b.isEmpty() ? std::nullopt : std::optional<double>(b.first().price);
    _askPrice = a.isEmpty() ? std::nullopt : std::optional<double>(a.first().price);
    pushDepthChart();
    if (_chart && klineParamsProvider()->depthPriceDisplay())
        _chart->setBidAsk(_bidPrice, _askPrice);
}

void KLineMainPageState::didReceiveFormattedDepthData(const QList<DepthItemModel>& bids, const QList<DepthItemModel>& asks)
{
    // Landscape takes no book rows.
    if (_fullscreen)
        return;
    // Collects everything the calculation needs in one message, so that it does not have to read
    // the page while it runs.
    KlinePageFeeds::DepthRowsMessage m;
    m.marketType = _marketType;
    m.lastPrice = _headerModel ? _headerModel->price : std::nullopt;
    m.asks = asks;
    m.bids = bids;
    m.config = _futuresConfig;
    m.unit = _unitType;
    m.isChinese = AppInfoManager::instance().languageIsChinese();
    if (_bookRowsAtOnce) {
        // A tab being chosen shows these before it binds; runs still in flight are older.
        _rowsCalculator.reset();
        _depthRows = KlinePageFeeds::recalculateDepthAmount(m);
        Q_EMIT depthRowsChanged();
        return;
    }
    // The result comes back through rowsReady, connected in the constructor.
    _rowsCalculator.recalculate(std::move(m));
}

QVariantList KLineMainPageState::depthRows() const
{
    QVariantList out;
    auto side = [](const std::optional<DepthItemModel>& l) -> QVariant {
        // A missing side is an empty value here, so the reader can tell it from a level; the row
        // model writes default values instead.
        if (!l)
            return QVariant();
        return QVariantMap{{QStringLiteral("price"), l->price}, {QStringLiteral("amount"), l->amountAbbr},
                           {QStringLiteral("ratio"), l->ratio}};
    };
    for (const DepthItemWidgetModel& r : _depthRows)
        out.append(QVariantMap{{QStringLiteral("buy"), side(r.buy)}, {QStringLiteral("sell"), side(r.sell)}});
    return out;
}

// Adds trades to the list, or replaces it for a snapshot, and carries the newest price into the
// header, the positions and the last candle.
void KLineMainPageState::didReceiveTradeRecentDatas(const QList<TradeModel>& trades, bool isSnapshot,
                                                    const QString& symbol)
{
    if (!matches(symbol))
        return;
    if (trades.isEmpty()) {
        // A market without recent trades: its list is read, and empty.
        if (isSnapshot && (!_tradesLoaded || !_tradeRows.isEmpty())) {
            // Told on the first reading, so that waiting ends, or when rows really go away.
            // Further empty snapshots tell nothing.
            _tradeRows.clear();
            _tradesLoaded = true;
            Q_EMIT tradeRowsChanged();
        }
        return;
    }
    // Each row is written once, when it arrives (with the price known then); held rows are kept.
    QList<TradeRecordWidgetModel> rows;
    rows.reserve(trades.size() + (isSnapshot ? 0 : _tradeRows.size()));
    for (const TradeModel& t : trades) {
        // Written to a separate list, so that leaving halfway does not touch the rows shown.
        std::optional<TradeRecordWidgetModel> r = tradeRecord(t);
        // A contract count that is no whole number: this delivery is dropped, the rows shown stay.
        if (!r)
            return;
        rows.append(std::move(*r));
    }
    _tradesLoaded = true;
    if (!isSnapshot)
        rows += _tradeRows;
    // New trades stand before the held ones, and a stable sort keeps it so for equal times.
    // Without a time a trade counts as the oldest.
    std::stable_sort(rows.begin(), rows.end(), [](const TradeRecordWidgetModel& a, const TradeRecordWidgetModel& b) {
        return a.time.value_or(0) > b.time.value_or(0);
    });
    // Cut only after sorting, so the oldest rows are the ones that go.
    if (rows.size() > kMaxTradeRows)
        rows.resize(kMaxTradeRows);
    _tradeRows = std::move(rows);
    // There is a first row, as an empty delivery has returned above.
    const TradeRecordWidgetModel& newest = _tradeRows.first();
    if (newest.price && !newest.price->isEmpty()) {
        // The ticker has mostly shown this price already: the header is told only of a new one.
        if (setHeaderPrice(newest.price)) {
            updateHeader();
            AppErrorZone::run(calculatePositionPnl());
        }
        const std::optional<double> p = KlineChartData::readNumber(newest.price);
        // The trade moves the newest candle ahead of the candle feed. If the candle did not take
        // it, neither indicators nor chart are touched.
        if (p && _klineDatas
            && KlinePageFeeds::applyTradeToLastCandle(*_klineDatas, *p, newest.time.value_or(0),
                                                      KlineIntervals::millisecondsRefreshTime(selectedInterval()))) {
            _calculator.updateLast(*_klineDatas, KlineChartData::storedParams());
            pushToChart();
        }
    }
    Q_EMIT tradeRowsChanged();
}

// The quantity is converted once, at the price known when the trade arrives.
std::optional<TradeRecordWidgetModel> KLineMainPageState::tradeRecord(const TradeModel& t) const
{
    const auto kind = FuturesTypeEx::fromMarket(_marketType);
    const std::optional<double> last = KlineChartData::readNumber(_headerModel ? _headerModel->price : std::nullopt);
    // Up to 18 decimals are kept while the pair's own precision is unknown.
    const int digits = quantityPrecision().value_or(18);
    QString amount;
    // Converting a contract count needs the contract's size and a price. Until both are known, the
    // amount is shown as served.
    if (!isSpotGroup(_marketType) && kind && _futuresConfig && last) {
        // An empty amount counts as 0 contracts. Text such as "2.5" does not parse as a whole
        // number, and the empty result makes the caller drop the delivery.
        bool ok = t.amount.isEmpty();
        const qint64 contracts = ok ? 0 : t.amount.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        const double v = UnitHelper::contToUnit(_unitType, contracts, *kind, _futuresConfig->contractSize, *last);
        amount = NumExt::toAbbreviationString(v, digits);
    } else {
        amount = StringNullExtension::ifNull(StringExt::toAbbreviationString(t.amount, 0, digits));
    }
    return TradeRecordWidgetModel{t.time, t.price, amount, t.side};
}

// Writes one trade as display texts, for the row model as well as for tradeRows, so that the two
// agree.
QVariantMap KLineMainPageState::tradeRow(const TradeRecordWidgetModel& r) const
{
    return QVariantMap{
        // A trade without a time reads as the epoch; one without a side is drawn as a sell.
        {QStringLiteral("time"), QDateTime::fromMSecsSinceEpoch(r.time.value_or(0)).toLocalTime().toString(QStringLiteral("HH:mm:ss"))},
        {QStringLiteral("price"), formatHeaderPrice(r.price)},
        {QStringLiteral("amount"), r.amount.value_or(QStringLiteral("--"))},
        {QStringLiteral("isSell"), r.isSell.value_or(true)}};
}

QVariantList KLineMainPageState::tradeRows() const
{
    QVariantList out;
    out.reserve(_tradeRows.size());
    for (const TradeRecordWidgetModel& r : _tradeRows)
        out.append(tradeRow(r));
    return out;
}

#pragma once
// The K-line page of one market: live header figures, the chart host (candles or depth, interval bar,
// indicator bar), the order book rows and latest trades, the opening countdown, the favourite star,
// the symbol drawer and the trade bar. Follows run only while the page is shown. The landscape page
// is the same state with a fixed symbol, a shallower book and no lists (`fullscreen`).
#include "candle_engine/entity/depth_entity.h"
#include "candle_engine/entity/k_line_entity.h"
#include "candle_engine/entity/order_entity.h"
#include "candle_engine/utils/data_util.h"
#include "common/market/futures_enums.h"
#include "common/market/futures_symbol_model.h"
#include "common/market/k_line_interval_enum.h"
#include "common/market/kline_market_type.h"
#include "common/market/spot_market_config.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/role_list_model.h"
#include "features/trade/common/apis/depth_producer.h"
#include "features/trade/common/apis/follow_delegates.h"
#include "features/trade/common/coin_introduction/coin_introduction_page_state.h"
#include "features/trade/common/models/futures_position_model.h"
#include "features/trade/futures/apis/futures_user_repository.h"
#include "features/trade/kline/utils/k_line_page_feeds.h"
#include "features/trade/kline/widgets/market_current_header_widget_model.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class KChartWidget;
class DepthChart;
// The charts attach takes: the meta-object code needs the whole types.
Q_MOC_INCLUDE("candle_engine/candle_engine_widget.h")
Q_MOC_INCLUDE("candle_engine/depth_chart.h")
class TickerRepository;
class KlineRepository;
class DepthRepository;
namespace trade_follow {
class TradeRepository;
}

class KLineMainPageState : public QObject,
                           public KlineDelegate,
                           public TickerListener,
                           public DepthListener,
                           public TradeDelegate,
                           public SpotUserDelegate,
                           public FuturesUserDelegate
{
    Q_OBJECT
    QML_ELEMENT
    /// The route's "type" (wire text; anything unknown means spot) and "symbol".
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY symbolChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(bool fullscreen READ fullscreen WRITE setFullscreen NOTIFY symbolChanged)
    Q_PROPERTY(QString marketTypeWire READ marketTypeWire NOTIFY symbolChanged)
    /// The market kind as its number, for the futures Info tab.
    Q_PROPERTY(int marketKind READ marketKind NOTIFY symbolChanged)
    Q_PROPERTY(bool isFutures READ isFutures NOTIFY symbolChanged)
    Q_PROPERTY(bool isNft READ isNft NOTIFY configChanged)
    Q_PROPERTY(QString title READ title NOTIFY configChanged)
    Q_PROPERTY(QString baseCoin READ baseCoin NOTIFY configChanged)
    Q_PROPERTY(QString quoteCoin READ quoteCoin NOTIFY configChanged)
    /// The coins as the volume captions name them: the configured display name, else the code in upper case.
    Q_PROPERTY(QString baseCoinName READ baseCoinName NOTIFY baseCoinNameChanged)
    Q_PROPERTY(QString quoteCoinName READ quoteCoinName NOTIFY quoteCoinNameChanged)
    Q_PROPERTY(QStringList plateNames READ plateNames NOTIFY configChanged)
    /// What the spot Info tab describes: the symbol itself for an ETF token, else its base coin.
    Q_PROPERTY(QString infoCoin READ infoCoin NOTIFY configChanged)
    Q_PROPERTY(bool infoIsEtf READ infoIsEtf NOTIFY configChanged)
    Q_PROPERTY(EtfNetAssetController* etfNetAssetController READ etfNetAssetController CONSTANT)
    // Header figures: each text is worked out once per change of what it shows, and each tells only
    // its own change, so a ticker wakes only the bindings of the figures it moved.
    Q_PROPERTY(QString lastPrice READ lastPrice NOTIFY lastPriceChanged)
    Q_PROPERTY(QString changeText READ changeText NOTIFY changeTextChanged)
    /// The change's colour: 1 for a rate of 0 or more, -1 below, 0 without a rate.
    Q_PROPERTY(int changeSign READ changeSign NOTIFY changeSignChanged)
    /// The price's colour: the direction of its last move, 0 before the first move.
    Q_PROPERTY(int priceSign READ priceSign NOTIFY priceSignChanged)
    /// "≈" and the price in the user's fiat currency.
    Q_PROPERTY(QString fiatText READ fiatText NOTIFY fiatTextChanged)
    Q_PROPERTY(QString high READ high NOTIFY highChanged)
    Q_PROPERTY(QString low READ low NOTIFY lowChanged)
    Q_PROPERTY(QString quoteVolume READ quoteVolume NOTIFY quoteVolumeChanged)
    Q_PROPERTY(QString baseVolume READ baseVolume NOTIFY baseVolumeChanged)
    Q_PROPERTY(QString markPrice READ markPriceText NOTIFY markPriceChanged)
    /// The header's mark-price slot is on (a futures ticker has arrived): it then stands in for the sector chips.
    Q_PROPERTY(bool markPriceSlot READ markPriceSlot NOTIFY markPriceSlotChanged)
    // Display states.
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY stateChanged)
    Q_PROPERTY(qint64 nextStateTime READ nextStateTime NOTIFY stateChanged)
    Q_PROPERTY(bool isFavorite READ isFavorite NOTIFY stateChanged)
    Q_PROPERTY(bool isShowKline READ isShowKline NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadFailed READ isLoadFailed NOTIFY stateChanged)
    Q_PROPERTY(int pageTabIndex READ pageTabIndex WRITE setPageTabIndex NOTIFY stateChanged)
    Q_PROPERTY(int bookTabIndex READ bookTabIndex WRITE setBookTabIndex NOTIFY stateChanged)
    Q_PROPERTY(QString depthStepText READ depthStepText NOTIFY stateChanged)
    Q_PROPERTY(QStringList depthStepTexts READ depthStepTexts NOTIFY stateChanged)
    Q_PROPERTY(int depthStepIndex READ depthStepIndex NOTIFY stateChanged)
    // Interval and indicator bars.
    Q_PROPERTY(QStringList intervalLabels READ intervalLabels NOTIFY settingsChanged)
    Q_PROPERTY(int selectedIntervalTab READ selectedIntervalTab NOTIFY settingsChanged)
    Q_PROPERTY(QString moreLabel READ moreLabel NOTIFY settingsChanged)
    Q_PROPERTY(bool moreSelected READ moreSelected NOTIFY settingsChanged)
    Q_PROPERTY(QStringList overflowLabels READ overflowLabels NOTIFY settingsChanged)
    Q_PROPERTY(int selectedOverflow READ selectedOverflow NOTIFY settingsChanged)
    Q_PROPERTY(QStringList mainLabels READ mainLabels CONSTANT)
    Q_PROPERTY(QStringList secondaryLabels READ secondaryLabels CONSTANT)
    Q_PROPERTY(QVariantList mainChosen READ mainChosen NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList secondaryChosen READ secondaryChosen NOTIFY settingsChanged)
    Q_PROPERTY(double mainChartHeight READ mainChartHeight NOTIFY settingsChanged)
    Q_PROPERTY(int secondaryCount READ secondaryCount NOTIFY settingsChanged)
    // Lists.
    Q_PROPERTY(int candleCount READ candleCount NOTIFY candlesChanged)
    Q_PROPERTY(QVariantList depthRows READ depthRows NOTIFY depthRowsChanged)
    Q_PROPERTY(QVariantList tradeRows READ tradeRows NOTIFY tradeRowsChanged)
    // The same rows by field for the book and trade tabs: a push tells only the rows and fields that
    // moved, and a new trade is inserted on top. Book: buyPrice, buyAmount, buyRatio, sellPrice,
    // sellAmount, sellRatio (texts empty, ratio 0 for a level the side lacks); trades: time, price,
    // amount, isSell.
    Q_PROPERTY(RoleListModel* depthRowModel READ depthRowModel CONSTANT)
    Q_PROPERTY(RoleListModel* tradeRowModel READ tradeRowModel CONSTANT)
    /// The symbol's latest trades have been read (possibly none): an empty list is then no longer "loading".
    Q_PROPERTY(bool tradesLoaded READ tradesLoaded NOTIFY tradeRowsChanged)
    Q_PROPERTY(QVariantList positionMarks READ positionMarks NOTIFY overlaysChanged)
    Q_PROPERTY(int openOrderCount READ openOrderCount NOTIFY overlaysChanged)
    Q_PROPERTY(bool showFuturesShortcut READ showFuturesShortcut NOTIFY futuresShortcutChanged)
    /// A price alert can be set on this market: a spot pair or a USDT-margined contract whose id is known.
    Q_PROPERTY(bool canSetPriceAlert READ canSetPriceAlert NOTIFY configChanged)

public:
    static constexpr int kMaxTradeRows = 30;
    static constexpr int kMaxDepthLevels = 30;
    static inline const QByteArrayList kDepthRowRoles{"buyPrice", "buyAmount", "buyRatio", "sellPrice", "sellAmount", "sellRatio"};
    static inline const QByteArrayList kTradeRowRoles{"time", "price", "amount", "isSell"};

    explicit KLineMainPageState(QObject* parent = nullptr);
    ~KLineMainPageState() override;

    QString type() const { return _type; }
    void setType(const QString& type);
    QString symbol() const { return _symbol; }
    void setSymbol(const QString& symbol);
    bool fullscreen() const { return _fullscreen; }
    void setFullscreen(bool on);
    KlineMarketType marketType() const { return _marketType; }
    QString marketTypeWire() const { return klineMarketTypeWire(_marketType); }
    int marketKind() const { return int(_marketType); }
    bool isFutures() const { return !KlinePageFeeds::isSpotGroup(_marketType); }
    bool isNft() const;
    QString title() const;
    QString baseCoin() const;
    QString quoteCoin() const;
    QString baseCoinName() const;
    QString quoteCoinName() const;
    QStringList plateNames() const { return _plateNames; }
    QString infoCoin() const;
    bool infoIsEtf() const;
    EtfNetAssetController* etfNetAssetController() const { return _etfNetAssetController; }

    QString lastPrice() const { return _header.lastPrice; }
    QString changeText() const { return _header.changeText; }
    int changeSign() const { return _header.changeSign; }
    QString high() const { return _header.high; }
    QString low() const { return _header.low; }
    int priceSign() const { return _header.priceSign; }
    QString fiatText() const { return _header.fiatText; }
    /// The 24-hour traded value in the quote coin and quantity in the base coin, abbreviated.
    QString quoteVolume() const { return _header.quoteVolume; }
    QString baseVolume() const { return _header.baseVolume; }
    QString markPriceText() const { return _header.markPrice; }
    bool markPriceSlot() const { return _header.markEnabled; }

    bool isOpen() const { return _isOpen; }
    qint64 nextStateTime() const { return _nextStateTime.value_or(0); }
    bool isFavorite() const { return _isFavorite; }
    bool isShowKline() const { return _isShowKline; }
    bool isLoading() const { return _isLoading; }
    bool isLoadFailed() const { return _isLoadFailed; }
    int pageTabIndex() const { return _pageTabIndex; }
    void setPageTabIndex(int i);
    int bookTabIndex() const { return _bookTabIndex; }
    void setBookTabIndex(int i);
    QString depthStepText() const { return KlinePageFeeds::depthStepText(_depthStepExponent); }
    QStringList depthStepTexts() const { return KlinePageFeeds::depthStepTexts(_depthPrecision, _depthStepCount); }
    int depthStepIndex() const { return _depthStepIndex; }

    QList<KlineInterval> intervals() const;
    KlineInterval selectedInterval() const;
    QStringList intervalLabels() const;
    /// Intervals offered as tabs before "More".
    int intervalTabCount() const;
    int selectedIntervalTab() const;
    QString moreLabel() const;
    bool moreSelected() const;
    QStringList overflowLabels() const;
    int selectedOverflow() const;
    QStringList mainLabels() const;
    QStringList secondaryLabels() const;
    QVariantList mainChosen() const;
    QVariantList secondaryChosen() const;
    double mainChartHeight() const;
    int secondaryCount() const;

    int candleCount() const { return int(_klineDatas ? _klineDatas->size() : 0); }
    const KLineListPtr& candles() const { return _klineDatas; }
    /// Whether the last candles' indicators were computed for the newest candles only.
    bool indicatorsTailOnly() const { return _calculator.lastWasIncremental(); }
    QVariantList depthRows() const;
    QVariantList tradeRows() const;
    RoleListModel* depthRowModel() { return &_depthRowModel; }
    RoleListModel* tradeRowModel() { return &_tradeRowModel; }
    bool tradesLoaded() const { return _tradesLoaded; }
    QVariantList positionMarks() const;
    int openOrderCount() const { return _openOrders ? int(_openOrders->size()) : 0; }
    const std::optional<std::vector<PositionEntity>>& positionEntities() const { return _positionEntities; }
    bool showFuturesShortcut() const;
    bool canSetPriceAlert() const { return priceAlertSymbolId().has_value(); }
    std::optional<qint64> priceAlertSymbolId() const;

    /// Route lifecycle: the follows run only while shown.
    Q_INVOKABLE void onVisible();
    Q_INVOKABLE void onInvisible();
    /// The chart items the page hosts; they are fed from then on.
    Q_INVOKABLE void attach(KChartWidget* chart);
    Q_INVOKABLE void attachDepth(DepthChart* chart);
    /// A price as both charts' axes print it: at the pair's decimals once its table is known.
    QString formatPrice(double value) const;
    Q_INVOKABLE void applyColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background);
    /// Tab i of the interval bar (one of the first eight) or entry i of the "More" list.
    Q_INVOKABLE void selectIntervalTab(int index);
    Q_INVOKABLE void selectOverflow(int index);
    Q_INVOKABLE void toggleMain(int index);
    Q_INVOKABLE void toggleSecondary(int index);
    Q_INVOKABLE void showDepthChart();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void chooseDepthStep(int index);
    /// The chooser of the order book's merge step (none for an NFT pair).
    Q_INVOKABLE void openDepthStepChooser();
    Q_INVOKABLE void openSymbolDrawer();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void trade(const QString& side);
    Q_INVOKABLE void openFutures();
    /// The bell: a new price alert on this market.
    Q_INVOKABLE void openPriceAlert();
    /// The countdown reached the opening time.
    Q_INVOKABLE void openingReached();
    /// A symbol picked in the drawer, with its kind.
    void changeSymbol(const QString& symbol, bool future);
    void loadMore();

    void didReceiveKlineDatas(const QList<KLineEntityData>& candles, const QString& interval, const QString& symbol) override;
    void didReceiveHistoryKlineDatas(const QList<KLineEntityData>& candles, const QString& interval,
                                     const QString& symbol) override;
    void loadKlineDatasFailure() override;
    void didReceiveTickerData(const TickerModel& ticker) override;
    void didReceiveMarkIndexPriceData(const FuturesMarkIndexPrice& event) override;
    void didReceiveDepthData(const QList<DepthItem>& asks, const QList<DepthItem>& bids, const QString& symbol) override;
    void didReceiveFormattedDepthData(const QList<DepthItemModel>& bids, const QList<DepthItemModel>& asks) override;
    void didReceiveTradeRecentDatas(const QList<TradeModel>& trades, bool isSnapshot, const QString& symbol) override;
    void didReceiveOrderChange(const SpotOrderInfo&) override;
    void didReceiveTradeChange() override;
    void didReceiveFuturesUserOrderData(const FuturesOrder&) override;
    void didReceiveFuturesUserEntrustData(const FuturesOrder&) override;
    void didReceiveFuturesUserPositionData(const FuturesPosition&) override;
    /// Both user delegates: what the private socket pushed while it was down never came.
    void userChannelsReconnected() override;

    /// The positions' profit marks from the held positions and prices (also after each price).
    QCoro::Task<> calculatePositionPnl();
    /// Held positions as loaded (tests hand them in too).
    void setPositions(std::optional<QList<FuturesPosition>> positions);
    /// The unit the chart's order and position sizes are written in.
    UnitType overlayUnit() const;

Q_SIGNALS:
    void symbolChanged();
    void futuresShortcutChanged();
    void configChanged();
    void baseCoinNameChanged();
    void quoteCoinNameChanged();
    void lastPriceChanged();
    void changeTextChanged();
    void changeSignChanged();
    void priceSignChanged();
    void fiatTextChanged();
    void highChanged();
    void lowChanged();
    void quoteVolumeChanged();
    void baseVolumeChanged();
    void markPriceChanged();
    void markPriceSlotChanged();
    void stateChanged();
    void settingsChanged();
    void candlesChanged();
    void depthRowsChanged();
    void tradeRowsChanged();
    void overlaysChanged();
    /// The symbol and its kind (route "type") the wrapper keeps for the other orientation.
    void symbolSwitched(const QString& symbol, const QString& type);

private:
    void initData();
    void startWsFollow();
    void stopWsFollow();
    void clearData();
    void getFavorites();
    QCoro::Task<> updateMarketConfig();
    /// A contract table arrived: the page reads its contract again when it changed.
    void contractTableArrived(bool coinMargined);
    QCoro::Task<> checkIsOpen();
    void selectedNewInterval(KlineInterval interval);
    void receiveCandles(const QList<KLineEntityData>& candles, const QString& interval, const QString& symbol);
    void recomputeIndicators();
    void loadUserData();
    QCoro::Task<> loadSpotOpenOrder(QString bizType);
    QCoro::Task<> loadSpotTrade(QString bizType);
    QCoro::Task<> loadFuturesOpenOrder();
    QCoro::Task<> loadFuturesTrade();
    QCoro::Task<> loadFuturesPosition();
    /// The answer of fetch, or nothing when it failed (logged) or the page moved on meanwhile.
    template<class T>
    QCoro::Task<std::optional<T>> whileCurrent(QCoro::Task<T> fetch, const char* what);
    /// Puts the answer of fetch into overlay and redraws; nothing changes when whileCurrent gives nothing.
    template<class T, class Overlay>
    QCoro::Task<> loadOverlay(QCoro::Task<T> fetch, const char* what, Overlay& overlay);
    void followSettings();
    void applyStyle();
    void pushToChart();
    /// The book and trade tabs' row models, each filled only while its tab is the one shown.
    void fillDepthRowModel();
    void fillTradeRowModel();
    bool bookTabShown(int tab) const { return _pageTabIndex == 0 && _bookTabIndex == tab; }
    /// The book's display rows are made only while its tab is shown; chosen, it gets the held book's at once.
    bool bookRowsWanted() const { return !_fullscreen && bookTabShown(0); }
    void followBookRows();
    void pushDepthChart();
    // Nothing when a futures quantity is no whole number of contracts.
    std::optional<TradeRecordWidgetModel> tradeRecord(const TradeModel& t) const;
    QVariantMap tradeRow(const TradeRecordWidgetModel& r) const;
    QString formatHeaderPrice(const std::optional<QString>& text) const;
    struct HeaderTexts
    {
        QString lastPrice, changeText, fiatText, high, low, quoteVolume, baseVolume, markPrice;
        int changeSign = 0, priceSign = 0;
        bool markEnabled = false;
    };
    /// The header's texts from the ticker, prices and configuration held now.
    HeaderTexts headerTexts() const;
    /// Works the header texts out again and tells each one that changed.
    void updateHeader();
    /// Whether the price shown changed. Without a header value yet nothing changes.
    bool setHeaderPrice(const std::optional<QString>& price);
    /// The direction from the held price to `price`; none when equal or with no value yet.
    std::optional<int> priceCompareTo(const std::optional<QString>& price) const;
    std::optional<QString> contractsTraded(const TickerModel& t) const;
    std::optional<QString> tradedQuantity(const TickerModel& t) const;
    std::optional<QString> tradedValue(const TickerModel& t) const;
    /// The header value with the precisions the configuration and the page's orientation give now.
    MarketCurrentHeaderWidgetModel withPrecisions(const MarketCurrentHeaderWidgetModel& m) const;
    std::optional<int> pricePrecision() const;
    std::optional<int> quantityPrecision() const;
    bool matches(const QString& symbol) const { return symbol.toLower() == _symbol; }
    bool signedIn() const;

    QString _type = QStringLiteral("1");
    KlineMarketType _marketType = KlineMarketType::spot;
    QString _symbol = QStringLiteral("btc_usdt");
    bool _fullscreen = false;
    bool _visible = false;
    std::optional<SpotMarketConfig> _spotConfig;
    std::optional<FuturesSymbolModel> _futuresConfig;
    EtfNetAssetController* _etfNetAssetController = new EtfNetAssetController(this);
    bool _infoIsEtf = false;
    UnitType _unitType = UnitType::usdtValue;
    QStringList _plateNames;
    bool _isOpen = true;
    std::optional<qint64> _nextStateTime;
    bool _isFavorite = false, _isShowKline = true, _isLoading = true, _isLoadFailed = false;
    int _pageTabIndex = 0, _bookTabIndex = 0;
    int _depthPrecision = 4, _depthStepCount = 5, _depthStepExponent = 4, _depthStepIndex = 0;

    std::optional<MarketCurrentHeaderWidgetModel> _headerModel;
    HeaderTexts _header;
    KLineListPtr _klineDatas;
    IndicatorCalculator _calculator;
    std::vector<DepthEntity> _depthBids, _depthAsks;
    std::optional<double> _bidPrice, _askPrice;
    QList<DepthItemWidgetModel> _depthRows;
    bool _bookRowsAtOnce = false; ///< the book tab came into view: its rows are made on this thread now
    RoleListModel _depthRowModel{kDepthRowRoles};
    RoleListModel _tradeRowModel{kTradeRowRoles};
    QList<TradeRecordWidgetModel> _tradeRows;
    bool _tradesLoaded = false;
    std::optional<std::vector<HistoryOrderEntity>> _historyOrders;
    std::optional<std::vector<CurrentOrderEntity>> _openOrders;
    std::optional<std::vector<PositionEntity>> _positionEntities;
    std::optional<QList<FuturesPosition>> _positions;

    std::unique_ptr<TickerRepository> _tickerRepository;
    std::unique_ptr<DepthRepository> _depthRepository;
    std::unique_ptr<KlineRepository> _klineRepository;
    std::unique_ptr<trade_follow::TradeRepository> _tradeRepository;
    std::unique_ptr<SpotUserRepository> _spotUserRepository;
    std::unique_ptr<FuturesUserRepository> _futuresUserRepository;
    DepthRowsCalculator _rowsCalculator;

    QPointer<KChartWidget> _chart;
    QPointer<DepthChart> _depthChart;
    ChartColors _colors = ChartColors::light();
    Subscription _holders, _params, _dataParams, _indicatorParams, _market;
    Subscription _usdtContracts, _coinContracts, _futureMarketData;
    ReloadGuard _symbolAnswers; ///< each symbol change drops the late answers of the older symbol
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

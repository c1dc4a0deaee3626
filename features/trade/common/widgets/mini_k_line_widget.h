#pragma once
// The state behind MiniKlineWidget.qml: a compact candle chart of one symbol that loads and follows its
// own candles while it is shown, draws the page's best ask and bid and the user's newest open orders of
// that symbol, and hands the price of a tapped chart point back to the page. The page feeds it through
// a MiniKlineMarketController. The K-line page reuses it with the volume pane (withVolume). What it
// needs of the K-line screens and of futures it asks MiniKlineFeed.
#include "candle_engine/candle_engine_widget.h"
#include "candle_engine/utils/data_util.h"
#include "common/market/kline_market_type.h"
#include "features/trade/common/apis/depth_producer.h"
#include "features/trade/common/apis/follow_delegates.h"
#include "features/trade/common/controller/mini_k_line_market_controller.h"
#include "features/trade/common/models/futures_position_model.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class DepthRepository;
class KlineRepository;

class MiniKlineWidgetState : public QObject, public KlineDelegate, public DepthListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MiniKlineMarketController* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(QString marketType READ marketTypeText WRITE setMarketType NOTIFY symbolChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    /// Shown on screen: candles are followed only while true.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    /// Whether the loading view shows from the start, before the first candles (true unless a page
    /// says otherwise).
    Q_PROPERTY(bool initialLoading READ initialLoading WRITE setInitialLoading NOTIFY initialLoadingChanged)
    /// The volume pane under the candles (the K-line page); the mini chart has none.
    Q_PROPERTY(bool withVolume READ withVolume WRITE setWithVolume NOTIFY periodChanged)
    /// The chart follows the order book itself for its best ask and bid (a page without a book of its
    /// own); otherwise the page hands them over through the controller.
    Q_PROPERTY(bool followDepth READ followDepth WRITE setFollowDepth NOTIFY followDepthChanged)
    Q_PROPERTY(QStringList periodLabels READ periodLabels NOTIFY periodChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY periodChanged)
    Q_PROPERTY(int candleCount READ candleCount NOTIFY candlesChanged)
    Q_PROPERTY(int fillMarkCount READ fillMarkCount NOTIFY candlesChanged)
    Q_PROPERTY(int positionCount READ positionCount NOTIFY candlesChanged)

public:
    explicit MiniKlineWidgetState(QObject* parent = nullptr);
    ~MiniKlineWidgetState() override;

    MiniKlineMarketController* controller() const { return _controller; }
    void setController(MiniKlineMarketController* c);
    QString marketTypeText() const { return klineMarketTypeWire(_marketType); }
    KlineMarketType marketType() const { return _marketType; }
    void setMarketType(const QString& wire);
    QString symbol() const { return _symbol; }
    void setSymbol(const QString& symbol);
    bool active() const { return _active; }
    void setActive(bool on);
    bool loading() const { return _loading; }
    bool initialLoading() const { return _initialLoading; }
    void setInitialLoading(bool on);
    bool withVolume() const { return _withVolume; }
    void setWithVolume(bool on);
    bool followDepth() const { return _followDepth; }
    void setFollowDepth(bool on);
    QStringList periodLabels() const;
    int selectedIndex() const;
    int candleCount() const { return int(_candles->size()); }
    int fillMarkCount() const { return _historyOrders ? int(_historyOrders->size()) : 0; }
    int positionCount() const { return _positions ? int(_positions->size()) : 0; }
    /// The futures positions of the symbol with their floored unrealised profit; none before loaded.
    const std::optional<std::vector<PositionEntity>>& positions() const { return _positions; }

    const QList<KlineInterval>& periods() const { return _periods; }
    KlineInterval selectedInterval() const;
    std::optional<double> firstAsk() const { return _firstAsk; }
    std::optional<double> firstBid() const { return _firstBid; }
    std::optional<double> newPrice() const { return _newPrice; }
    const std::vector<CurrentOrderEntity>& currentOrders() const { return _currentOrders; }
    /// The signed-in user's fills of the last 30 days as B/S marks; none before they are loaded.
    const std::optional<std::vector<HistoryOrderEntity>>& historyOrders() const { return _historyOrders; }
    const KLineList& candles() const { return *_candles; }
    /// The price as the chart writes it: exactly the symbol's price decimals ("-" when not a number).
    QString formatPrice(double value) const;

    /// The newest five open orders of this symbol as chart lines.
    static std::vector<CurrentOrderEntity> openOrderLines(const QList<SpotOrderInfo>& orders, const QString& symbol,
                                                          std::optional<int> quantityPrecision, const QString& typeText);

    /// Styles the chart and feeds it from now on.
    Q_INVOKABLE void attach(KChartWidget* chart);
    /// A tap on period tab index: another interval is stored as the selected one and followed.
    Q_INVOKABLE void selectPeriod(int index);
    /// The chart's tap or long press at a price (the chart calls it; tests may too).
    Q_INVOKABLE void tapPrice(const QString& price);
    /// The colours of the theme carrier the chart sits under.
    Q_INVOKABLE void applyColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background);

    void didReceiveKlineDatas(const QList<KLineEntityData>& candles, const QString& interval, const QString& symbol) override;
    void didReceiveHistoryKlineDatas(const QList<KLineEntityData>& candles, const QString& interval,
                                     const QString& symbol) override;
    void loadKlineDatasFailure() override;
    void didReceiveDepthData(const QList<DepthItem>& asks, const QList<DepthItem>& bids, const QString& symbol) override;

Q_SIGNALS:
    void controllerChanged();
    void symbolChanged();
    void activeChanged();
    void loadingChanged();
    void initialLoadingChanged();
    void periodChanged();
    void candlesChanged();
    void followDepthChanged();
    void priceTapped(const QString& price);

private:
    void onNotified();
    void followHolders();
    void changeSymbol(const QString& marketType, const QString& symbol);
    /// Texts of the tabs, the chart and the order and position lines in the new language.
    void retranslate();
    void startFollow();
    void stopFollow();
    void receive(const QList<KLineEntityData>& candles, const QString& interval, const QString& symbol);
    void setLoading(bool on);
    void loadMore(bool newest);
    void rebuildOrderLines();
    void loadUserData();
    /// The user's fills of the pair or the contract as marks.
    QCoro::Task<> loadFills();
    QCoro::Task<> loadFuturesOpenOrder();
    void setHistoryOrders(std::optional<std::vector<HistoryOrderEntity>> marks);
    QCoro::Task<> loadFuturesPosition();
    QCoro::Task<> calculatePositionPnl();
    /// A contract table arrived: the marks made without the contract are made again.
    void contractTableArrived(bool coinMargined);
    void applyStyle();
    void pushToChart();
    void ensureRepository();
    std::optional<int> pricePrecision() const;
    std::optional<int> quantityPrecision() const;

    QPointer<MiniKlineMarketController> _controller;
    QPointer<KChartWidget> _chart;
    KlineMarketType _marketType = KlineMarketType::spot;
    QString _symbol;
    QList<KlineInterval> _periods;
    bool _initialLoading = true;
    bool _active = false, _loading = true, _withVolume = false, _following = false, _followDepth = false;
    KLineListPtr _candles = std::make_shared<KLineList>();
    IndicatorCalculator _calculator;
    std::optional<double> _firstAsk, _firstBid, _newPrice;
    std::vector<CurrentOrderEntity> _currentOrders;
    std::optional<std::vector<HistoryOrderEntity>> _historyOrders;
    std::optional<double> _markPrice;
    std::optional<QList<FuturesPosition>> _futuresPositions;
    std::optional<std::vector<PositionEntity>> _positions;
    std::unique_ptr<KlineRepository> _repository;
    std::unique_ptr<DepthRepository> _depthRepository;
    ChartColors _colors = ChartColors::light();
    Subscription _notify, _holders, _params, _dataParams, _indicatorParams, _locale;
    Subscription _usdtContracts, _coinContracts;
};

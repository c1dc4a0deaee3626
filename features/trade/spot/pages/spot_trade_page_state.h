#pragma once
// The spot trade page's state: the traded symbol's configuration, its order book and ticker, the
// user's balances and open orders, followed live while the page is shown. It listens to sign-in
// changes: at sign-out the private follows stop (with the key they were taken with) and every user
// figure is cleared at once.
#include "features/trade/common/apis/depth_repository.h"
#include "features/trade/common/apis/follow_delegates.h"
#include "features/trade/common/apis/spot_trade_repository.h"
#include "features/trade/common/apis/ticker_repository.h"
#include "features/trade/common/apis/user_repositories.h"
#include "features/trade/common/controller/mini_k_line_market_controller.h"
#include "features/trade/common/notifier/trade_notifiers.h"
#include "features/trade/copy_trade/copy_trade_current_order_repository.h"
#include "features/trade/spot/pages/spot_trade_asset_state.h"
#include "features/trade/spot/widgets/spot_advance_open_widget_state.h"
#include "features/trade/spot/widgets/spot_trade_left_widget_state.h"
#include "features/trade/spot/widgets/spot_trade_right_widget_state.h"

#include "common/extensions/string_ext.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "platform/core/clock.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class SpotTradePageState : public QObject, public TickerListener, public SpotUserDelegate, public DepthListener,
                           public CopyTradeCurrentOrderListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SpotTradeLeftWidgetState* form READ form CONSTANT)
    Q_PROPERTY(SpotTradeRightWidgetState* book READ book CONSTANT)
    Q_PROPERTY(SpotAdvanceOpenWidgetState* countdown READ countdown CONSTANT)
    Q_PROPERTY(SpotTradeAssetState* assets READ assets CONSTANT)
    Q_PROPERTY(QString symbol READ symbol NOTIFY symbolChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY symbolChanged)
    Q_PROPERTY(QString lastPrice READ lastPriceText NOTIFY tickerChanged)
    /// The 24-hour change as shown ("+1.20%" / "-0.50%") and whether it is a fall.
    Q_PROPERTY(QString changeText READ changeText NOTIFY tickerChanged)
    Q_PROPERTY(bool changeFalls READ changeFalls NOTIFY tickerChanged)
    /// The leveraged-token tag ("3X"), empty for an ordinary pair, and whether it is long.
    Q_PROPERTY(QString etfTag READ etfTag NOTIFY symbolChanged)
    Q_PROPERTY(bool etfLong READ etfLong NOTIFY symbolChanged)
    Q_PROPERTY(bool hideOpening READ hideOpening NOTIFY openingChanged)
    Q_PROPERTY(bool chartSwitchOn READ chartSwitchOn WRITE setChartSwitchOn NOTIFY chartChanged)
    Q_PROPERTY(bool showChartSwitch READ showChartSwitch NOTIFY chartChanged)
    Q_PROPERTY(int bottomTabIndex READ bottomTabIndex WRITE setBottomTabIndex NOTIFY bottomTabChanged)
    Q_PROPERTY(bool layoutLeft READ layoutLeft NOTIFY layoutChanged)
    Q_PROPERTY(bool isNft READ isNft NOTIFY symbolChanged)
    Q_PROPERTY(QVariantList openOrders READ openOrders NOTIFY openOrdersChanged)
    Q_PROPERTY(bool isFavourite READ isFavourite NOTIFY favouriteChanged)
    /// Note markets: the user's notes of the base currency ({nftId, amount, name, available, frozen}).
    Q_PROPERTY(QVariantList softnotes READ softnotes NOTIFY softnotesChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY softnotesChanged)
    /// Spot trading coupons waiting to be claimed (0 when unknown), for the "more" sheet.
    Q_PROPERTY(int unclaimedCouponCount READ unclaimedCouponCount NOTIFY unclaimedCouponCountChanged)
    /// The mini price chart's notifier, and whether the chart is shown (switch on and preference on).
    Q_PROPERTY(MiniKlineMarketController* miniKline READ miniKline CONSTANT)
    Q_PROPERTY(bool showMiniChart READ showMiniChart NOTIFY chartChanged)
    /// The pull-to-refresh header of the page's scrolling area.
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    /// The last price of the traded symbol, announced on each ticker (the modify sheet follows it).
    Q_PROPERTY(QObject* tickersChangeController READ tickersChangeControllerObject CONSTANT)
    /// The trade tab's symbol notifier the page listens to (the app-wide one unless given).
    Q_PROPERTY(QObject* symbolChangeController READ symbolChangeController WRITE setSymbolChangeController NOTIFY symbolChangeControllerChanged)

public:
    explicit SpotTradePageState(QObject* parent = nullptr);
    ~SpotTradePageState() override;

    SpotTradeLeftWidgetState* form() { return &_form; }
    SpotTradeRightWidgetState* book() { return &_book; }
    SpotAdvanceOpenWidgetState* countdown() { return &_countdown; }
    RefreshController* refreshController() { return &_refresh; }
    TickersChangeController* tickersChangeController() { return &_tickers; }
    QObject* tickersChangeControllerObject() { return &_tickers; }
    /// The pull-to-refresh header shows this long after the reloads started, finished or not.
    static constexpr qint64 refreshIndicatorMs = 2000;
    SpotTradeAssetState* assets() { return &_assets; }
    QString symbol() const { return _symbol; }
    QString displayName() const;
    QString lastPriceText() const { return StringNullExtension::ifNull(_last); }
    QString changeText() const;
    bool changeFalls() const;
    QString etfTag() const;
    bool etfLong() const;
    bool hideOpening() const { return _hideOpening; }
    bool chartSwitchOn() const { return _chartSwitchOn; }
    void setChartSwitchOn(bool on);
    bool showChartSwitch() const;
    int bottomTabIndex() const { return _bottomTabIndex; }
    void setBottomTabIndex(int index);
    bool layoutLeft() const;
    bool isNft() const;
    bool isFavourite() const;
    QVariantList openOrders() const;
    QVariantList softnotes() const { return _softnotes; }
    bool signedIn() const { return _signedIn; }
    /// A note as the note list and the picker show it.
    static QVariantMap noteRow(const CouponModel& note);
    const QList<SpotOrderInfo>& openOrderList() const { return _orders; }
    /// Available amount per currency (lower case), as the form reads it.
    const QHash<QString, QString>& balances() const { return _balances; }
    const std::optional<SpotMarketConfig>& marketConfig() const { return _config; }
    QStringList precisionList() const { return _precisionList; }
    QStringList nominalValues() const { return _nominalValues; }
    bool firstTickerPending() const { return _firstTickerPending; }
    bool pendingTabEvent() const { return _pendingTabEvent; }

    /// The grouping steps: 10^(i − price precision) for i below the merge precision.
    static QStringList buildPrecisionList(std::optional<qint64> mergePrecision, std::optional<qint64> pricePrecision);
    /// Whether the opening countdown is hidden for a configuration at `nowMs`.
    static bool computeHideOpening(const SpotMarketConfig& config, qint64 nowMs);

    /// Shows symbol (the stored one when empty) and starts its follows.
    Q_INVOKABLE void start(const QString& symbol = QString());
    Q_INVOKABLE void stop();
    /// Page visibility: shown again restarts the follows of the held symbol (unless a trade-tab
    /// event is switching it); hidden stops them.
    Q_INVOKABLE void onVisible();
    Q_INVOKABLE void onInvisible() { stop(); }
    Q_INVOKABLE void refresh();
    /// Pull to refresh.
    Q_INVOKABLE void pullRefresh();
    Q_INVOKABLE void cancelOrder(const QString& orderId);
    QObject* symbolChangeController() const { return _symbolChangeController; }
    void setSymbolChangeController(QObject* controller);
    /// A price for the order form through the book's click notifier (a tap pulses the field).
    void setLastPriceAmountValue(const std::optional<QString>& price, const QString& symbol, bool fromTap);
    /// The last price handed once more, without the pulse.
    void setLastPriceOfAmountValue(const QString& symbol);
    /// A pick in the symbol picker: stored, inputs cleared, book emptied, then switched.
    Q_INVOKABLE void pickSymbol(const QString& symbol);
    /// The header's symbol area: opens the picker.
    Q_INVOKABLE void openSymbolPicker();
    Q_INVOKABLE void openKline();
    /// The spot coupon centre.
    Q_INVOKABLE void openCoupons();
    /// The "more" menu: the shared "General settings" grid with the spot entries; moreAction runs a chosen entry.
    Q_INVOKABLE void openMore();
    /// 0 deposit, 1 transfer, 2 preferences, 3 fee rate, 4 favourite on/off.
    Q_INVOKABLE void moreAction(int entry);
    QCoro::Task<> changeSymbol(QString symbol, bool isRefresh = false);
    MiniKlineMarketController* miniKline() { return &_miniKline; }
    bool showMiniChart() const { return _chartSwitchOn && showChartSwitch(); }
    /// A price tapped on the mini chart: written into a limit order's price when the preference allows.
    Q_INVOKABLE void onChartPriceTap(const QString& price);

    void didReceiveTickerData(const TickerModel& ticker) override;
    void didReceiveOrderChange(const SpotOrderInfo& order) override;
    /// Orders and balances are read again: fills and moves of the time the socket was down.
    void userChannelsReconnected() override;
    void didReceiveDepthData(const QList<DepthItem>& asks, const QList<DepthItem>& bids, const QString& symbol) override;
    void didReceiveFormattedDepthData(const QList<DepthItemModel>& buyRows, const QList<DepthItemModel>& sellRows) override;
    void onBalance(const QString& coin, const QString& balance, const QString& frozen);

    int unclaimedCouponCount() const { return _unclaimedCouponCount; }
    /// Loads the spot unclaimed-coupon count (0 on any failure).
    QCoro::Task<> _getCouponUnclaimedCount();
    void didReceiveCurrentOrder(const QList<CopyTradeOrderWidgetModel>& orders) override;
    /// The copy-trade follower, made at start for the signed-in user's id (0 signed out).
    CopyTradeCurrentOrderRepository* copyTradeRepository() { return _orderRepository.get(); }
    const QList<CopyTradeOrderWidgetModel>& copyTradeOrders() const { return _copyTradeOrders; }
    CopyTradeCurrentOrderController& orderController() { return _orderController; }
    /// A signed-in main account stops the copy-trade follower; anyone else gets an empty list
    /// after the next frame.
    void _refreshCopyTrade();

Q_SIGNALS:
    void symbolChangeControllerChanged();
    void symbolChanged();
    void tickerChanged();
    void openOrdersChanged();
    void openingChanged();
    void chartChanged();
    void bottomTabChanged();
    void favouriteChanged();
    void softnotesChanged();
    void unclaimedCouponCountChanged();
    /// The order panel side changed (preferences).
    void layoutChanged();

private:
    /// withAvailable: the answer also resets the available amounts (a start, a placed order).
    QCoro::Task<> loadBalances(bool withAvailable = true);
    QCoro::Task<> loadOrders();
    QCoro::Task<> opening();
    void applyConfig(const SpotMarketConfig& config);
    void startLiveInterface();
    void onSignInChanged();
    void clearUserData();
    void pushBalances();
    void getSpotCoinList();
    QList<double> ownOrderPrices(const QString& side) const;
    /// The ids of the same orders, in the same order (empty for an order without one).
    QList<QString> ownOrderIds(const QString& side) const;

    class Follow;
    SpotTradeLeftWidgetState _form;
    SpotTradeRightWidgetState _book;
    SpotAdvanceOpenWidgetState _countdown;
    RefreshController _refresh;
    Timer _refreshEnd;
    SpotTradeAssetState _assets;
    StateChangeController _sideChange;
    TickersChangeController _tickers;
    AvailableChangeController _availableChange;
    DepthPrecisionController _depthPrecision;
    OrderTypeChangeController _orderTypeChange;
    StartTimerController _startTimer;
    ClearInputController _clearInput;
    DepthClickController _depthClick;
    MiniKlineMarketController _miniKline;
    Subscription _chartPreference;
    QString _symbol;
    std::optional<SpotMarketConfig> _config;
    std::optional<QString> _last;
    QHash<QString, QString> _balances;
    QStringList _precisionList;
    QVariantList _softnotes;
    QStringList _nominalValues;
    bool _hasBalances = false;
    QList<SpotOrderInfo> _orders;
    bool _running = false, _signedIn = false, _firstTickerPending = true, _hideOpening = true;
    bool _chartSwitchOn = false, _pendingTabEvent = false;
    Subscription _tabEvent;
    SymbolChangeController* _symbolChangeController = nullptr;
    Subscription _symbolChange;
    int _bottomTabIndex = 0;
    std::unique_ptr<SpotTickerRepository> _ticker;
    std::unique_ptr<SpotDepthRepository> _depth;
    std::unique_ptr<Follow> _follow;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Every switch (a pull-down's too) drops the answers the last symbol asked for.
    ReloadGuard _symbolAnswers;

    std::unique_ptr<CopyTradeCurrentOrderRepository> _orderRepository;
    CopyTradeCurrentOrderController _orderController;
    QList<CopyTradeOrderWidgetModel> _copyTradeOrders;
    int _unclaimedCouponCount = 0;
};

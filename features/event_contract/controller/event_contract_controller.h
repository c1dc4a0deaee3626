#pragma once
// The one state holder of an event-contract page: the symbols with their periods, the selected pair
// and its pay rates, the live index price, the stake and the account that pays it, the open and
// settled positions, the market status and every live subscription of the trade panel. The reward
// fund and the lottery live in its EventContractRewards (the `rewards` property), the K-line follow
// and the chart item in its EventContractChart (the `chart` property).
//
// Live data: PRICE goes through a 300 ms throttle to the header and a 300 ms batch to the open
// cards; all of it is dropped for 900 ms after a locale change; a settlement removes its card at
// once and reloads once, 450 ms after the last one; a fund balance older than the shown one is
// ignored. The private channels carry the user's access token as listen key: bound at sign-in,
// unbound at sign-out, bound again when the token changes, and every channel is bound again when
// the socket comes back after the server's 499 stop.
#include "candle_engine/entity/order_entity.h"
#include "common/base/base_controller.h"
#include "common/market/k_line_interval_enum.h"
#include "common/network/submit_guard.h"
#include "common/service/user_session.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/event_contract/analytics/event_contract_page_visit.h"
#include "features/event_contract/bindings/event_contract_ws.h"
#include "features/event_contract/controller/event_contract_read.h"
#include "features/event_contract/controller/event_contract_chart.h"
#include "features/event_contract/controller/event_contract_position_model.h"
#include "features/event_contract/controller/event_contract_rewards.h"
#include "features/event_contract/models/event_contract_models.h"
#include "features/event_contract/models/event_contract_reward_models.h"
#include "features/event_contract/service/event_contract_service.h"
#include "features/trade/common/apis/follow_delegates.h"

#include <QCoro/QCoroTask>
#include <QColor>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

class Lt;

/// What the order confirmation sheet answers when the user confirms.
struct OrderConfirmSheetResult
{
    double amount = 0;
    bool dontShowAgain = false;
    /// The sheet's stake text (trimmed) as the confirmed amount; none when it is not above 0.
    static std::optional<OrderConfirmSheetResult> fromSheet(const QString& stakeText, bool dontShowAgain);
};

/// The refusal of an order whose stake the selected coupon does not cover: its name and usage line.
QString eventContractCouponStakeMismatchText(const Lt& lt, const EventContractCoupon& coupon);

class EventContractController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString apiSymbol READ apiSymbol NOTIFY symbolChanged)
    Q_PROPERTY(QString displaySymbol READ displaySymbol NOTIFY symbolChanged)
    Q_PROPERTY(QVariantList symbols READ symbolsForPicker NOTIFY symbolListChanged)
    Q_PROPERTY(QStringList periodLabels READ periodLabels NOTIFY symbolListChanged)
    Q_PROPERTY(int selectedPeriodIndex READ selectedPeriodIndex WRITE selectPeriod NOTIFY snapshotChanged)
    Q_PROPERTY(QString indexPriceText READ indexPriceText NOTIFY snapshotChanged)
    Q_PROPERTY(QString quantityText READ quantityText WRITE setQuantityText NOTIFY quantityChanged)
    Q_PROPERTY(QString quantityOrderRangeLabel READ quantityOrderRangeLabel NOTIFY snapshotChanged)
    Q_PROPERTY(QString higherRateText READ higherRateText NOTIFY snapshotChanged)
    Q_PROPERTY(QString lowerRateText READ lowerRateText NOTIFY snapshotChanged)
    Q_PROPERTY(QString higherBonusText READ higherBonusText NOTIFY quantityChanged)
    Q_PROPERTY(QString lowerBonusText READ lowerBonusText NOTIFY quantityChanged)
    Q_PROPERTY(QString availableText READ availableText NOTIFY availableUsdtChanged)
    Q_PROPERTY(int accountType READ accountType WRITE setAccountType NOTIFY availableUsdtChanged)
    Q_PROPERTY(bool exchangeClosed READ exchangeClosed NOTIFY exchangeClosedChanged)
    Q_PROPERTY(bool orderConfirmEnabled READ orderConfirmEnabled NOTIFY orderConfirmEnabledChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(int positionTabIndex READ positionTabIndex WRITE setPositionTabIndex NOTIFY positionTabIndexChanged)
    Q_PROPERTY(EventContractPositionModel* openPositions READ openPositions CONSTANT)
    Q_PROPERTY(EventContractPositionModel* closedPositions READ closedPositions CONSTANT)
    Q_PROPERTY(bool closedHasMore READ closedHasMore NOTIFY closedPositionsChanged)
    Q_PROPERTY(bool closedLoadingMore READ closedLoadingMore NOTIFY closedLoadingMoreChanged)
    Q_PROPERTY(bool confirmationOpen READ confirmationOpen NOTIFY confirmationChanged)
    Q_PROPERTY(bool confirmationIsHigher READ confirmationIsHigher NOTIFY confirmationChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    // The reward fund and the lottery, with their own signals.
    Q_PROPERTY(EventContractRewards* rewards READ rewards CONSTANT)
    // The reward fund module's marquee row and stats card: the lottery panels open below them.
    Q_PROPERTY(QQuickItem* rewardFundMarqueeKey READ rewardFundMarqueeKey NOTIFY rewardFundMarqueeKeyChanged)
    Q_PROPERTY(QQuickItem* rewardFundStatsKey READ rewardFundStatsKey NOTIFY rewardFundStatsKeyChanged)
    // The page's scroll view and its positions section, set by the page after its first frame: the
    // lottery and "My Predictions" scroll the page through them.
    Q_PROPERTY(QQuickItem* pageScrollController READ pageScrollController WRITE setPageScrollController NOTIFY pageScrollControllerChanged)
    Q_PROPERTY(QQuickItem* positionsSectionKey READ positionsSectionKey WRITE setPositionsSectionKey NOTIFY positionsSectionKeyChanged)
    Q_PROPERTY(int couponCount READ couponCount NOTIFY couponsChanged)
    // Pair header and symbol picker.
    Q_PROPERTY(bool symbolListLoading READ symbolListLoading NOTIFY symbolListChanged)
    Q_PROPERTY(QVariantList symbolCards READ symbolCards NOTIFY symbolListChanged)
    Q_PROPERTY(QString headerIcon READ headerIcon NOTIFY symbolChanged)
    Q_PROPERTY(QString headerSymbolText READ headerSymbolText NOTIFY symbolChanged)
    Q_PROPERTY(QString headerSubtitle READ headerSubtitleText NOTIFY symbolChanged)
    Q_PROPERTY(int headerChipHeight READ headerChipHeight NOTIFY symbolChanged)
    Q_PROPERTY(bool hasPeriods READ hasPeriods NOTIFY snapshotChanged)
    Q_PROPERTY(QString periodChipText READ periodChipText NOTIFY snapshotChanged)
    Q_PROPERTY(QString selectedDurationLabel READ selectedDurationLabel NOTIFY snapshotChanged)
    // Trade panel and sheets.
    Q_PROPERTY(QString displayPairSlash READ displaySymbol NOTIFY symbolChanged)
    Q_PROPERTY(QString orderConfirmWelfareCouponValue READ orderConfirmWelfareCouponValue NOTIFY couponsChanged)
    Q_PROPERTY(QString welfareCouponTrailingText READ welfareCouponTrailingText NOTIFY couponsChanged)
    Q_PROPERTY(bool welfareCouponHighlighted READ welfareCouponHighlighted NOTIFY couponsChanged)
    // The chart's follow, intervals and chart item, with their own signals.
    Q_PROPERTY(EventContractChart* chart READ chart CONSTANT)
    Q_PROPERTY(bool pageOnScreen READ pageOnScreen WRITE setPageOnScreen NOTIFY pageOnScreenChanged)

public:
    static inline const QString contractTabTag = QStringLiteral("event_contract_contract_tab");
    static constexpr int priceThrottleMs = 300;
    static constexpr int indexPriceBatchMs = 300;
    static constexpr int uiBurstPauseMs = 900;
    static constexpr int settlementRefreshMs = 450;
    static constexpr int orderOpenBackfillMs = 45'000;
    static constexpr int orderOpenBufferSize = 32;
    static constexpr int klineThrottleMs = EventContractChart::klineThrottleMs;
    static constexpr int klineIntervalDebounceMs = EventContractChart::klineIntervalDebounceMs;

    explicit EventContractController(QObject* parent = nullptr);
    ~EventContractController() override;

    /// The contract tab's controller when it is registered, else the route's.
    static EventContractController* findActive();

    void onInit() override;
    void onClose() override;
    bool isClosed() const { return _closed; }
    bool bootstrapped() const { return _bootstrapped; }

    // ---- state -------------------------------------------------------------------------------
    QString apiSymbol() const { return _apiSymbol; }
    QString displaySymbol() const { return _displaySymbol; }
    const QList<EventContractSymbolListItem>& symbolList() const { return _symbolList; }
    const QList<EventContractSymbolPeriod>& effectivePeriods() const { return _effectivePeriods; }
    int selectedPeriodIndex() const { return _selectedPeriodIndex; }
    const EventContractSnapshot& snapshot() const { return _snapshot; }
    const EventContractSymbolListItem* currentSymbolItem() const;
    std::optional<EventContractSymbolPeriod> currentPeriod() const;
    QString orderSymbolForApi() const;
    double availableUsdt() const { return _availableUsdt; }
    int accountType() const { return _accountType; }
    bool exchangeClosed() const { return _exchangeClosed; }
    bool orderConfirmEnabled() const { return _orderConfirmEnabled; }
    bool signedIn() const;
    double rewardFundBalance() const { return _rewards->rewardFundBalance(); }
    qint64 rewardFundBalanceTs() const { return _rewards->rewardFundBalanceTs(); }
    EventContractRewards* rewards() const { return _rewards; }
    int positionTabIndex() const { return _positionTabIndex; }
    EventContractPositionModel* openPositions() const { return _open; }
    EventContractPositionModel* closedPositions() const { return _closedModel; }
    QStringList openOrderIds() const;
    bool closedHasMore() const { return _closedHasMore; }
    /// A next page of settled positions is on its way.
    bool closedLoadingMore() const { return _closedGuard.nextPagePending(); }
    QQuickItem* pageScrollController() const { return _pageScrollController; }
    void setPageScrollController(QQuickItem* item);
    QQuickItem* positionsSectionKey() const { return _positionsSectionKey; }
    void setPositionsSectionKey(QQuickItem* item);
    bool confirmationOpen() const { return _confirmationOpen; }
    bool confirmationIsHigher() const { return _confirmationIsHigher; }
    bool loading() const { return _loading; }
    /// The pull-to-refresh header's states; a pull runs refresh().
    RefreshController* refreshController() const { return _refresh; }
    std::optional<EventContractCoupon> selectedCoupon() const { return _selectedCoupon; }
    void setSelectedCoupon(std::optional<EventContractCoupon> coupon);
    int snapshotUpdates() const { return _snapshotUpdates; }

    QVariantList symbolsForPicker() const;
    QStringList periodLabels() const;
    QString indexPriceText() const;
    QString quantityText() const { return _quantityText; }
    void setQuantityText(const QString& text);
    QString quantityOrderRangeLabel() const;
    QString higherRateText() const;
    QString lowerRateText() const;
    QString higherBonusText() const;
    QString lowerBonusText() const;
    QString availableText() const;

    // ---- trade panel ---------------------------------------------------------------------------
    double _quantity() const;
    double payRateForDirection(bool isHigher) const;
    double estimatedBonusUsdt(bool isHigher, double stake) const;
    std::optional<qint64> couponIdForPlaceOrder(double stake) const;
    /// The listen key: the signed-in user's access token, trimmed; none when signed out or empty.
    std::optional<QString> _orderOpenSubscriptionListenKeyJwt() const;

    // ---- what the screens call ------------------------------------------------------------------
    Q_INVOKABLE void selectSymbol(const QString& apiSymbol);
    Q_INVOKABLE void selectPeriod(int index);
    Q_INVOKABLE void setAccountType(int type);
    Q_INVOKABLE void setPositionTabIndex(int index);
    /// A tap on a positions tab: stores it and logs the tab.
    Q_INVOKABLE void onPositionTabChanged(int index);
    Q_INVOKABLE void submit(bool isHigher);
    /// The confirmation sheet's answer: the amount to stake and its "Don't show again" choice.
    Q_INVOKABLE void confirmOrder(const QString& amount, bool dontShowAgain);
    Q_INVOKABLE void cancelOrderConfirmation();
    Q_INVOKABLE void refresh();
    /// The pull-up: on "Completed" the next settled page, then the footer's state (done, no more, failed).
    Q_INVOKABLE void pullUp();
    /// The positions' history icon: the transaction history (nothing without a symbol).
    Q_INVOKABLE void onPositionHistoryIconTap();

    /// The order's first checks (market open, a symbol, a period, a stake above 0): the message of
    /// the first that fails, none when the order may go on to the margin check.
    std::optional<QString> orderRefusal() const;
    QCoro::Task<> submitOrder(bool isHigher);
    QCoro::Task<> pullRefresh();
    QCoro::Task<> loadSymbolList();
    QCoro::Task<> _loadPositions();
    /// The settled list's next page.
    QCoro::Task<> loadMoreClosedPositions();
    QCoro::Task<> _loadAvailableUsdt();
    QCoro::Task<> _fetchExchangeStatus();
    /// The app back in the foreground: the balance, the reward fund and the marquee, while signed in.
    void didChangeAppLifecycleState(Qt::ApplicationState state);

    // ---- pair header, sheets and the page visit ------------------------------------------------
    bool symbolListLoading() const { return _symbolListLoading; }
    QVariantList symbolCards() const;
    QString headerIcon() const;
    QString headerSymbolText() const;
    QString headerSubtitleText() const;
    /// 48 with a subtitle, 40 with an icon, else 30 (design units).
    int headerChipHeight() const;
    bool hasPeriods() const { return !_effectivePeriods.isEmpty(); }
    QString periodChipText() const;
    QString selectedDurationLabel() const;
    QString orderConfirmWelfareCouponValue() const;
    QString welfareCouponTrailingText() const;
    bool welfareCouponHighlighted() const;
    int availableCouponCount() const;
    Q_INVOKABLE void setSymbolFromMarketPicker(const QString& key);
    Q_INVOKABLE void openSymbolPicker();
    /// The symbol picker asks for a fresh list once per opening.
    Q_INVOKABLE void reloadSymbolList();
    Q_INVOKABLE void openPeriodSheet();
    Q_INVOKABLE void openSettingsSheet();
    /// The header's index price: that symbol's recorded index prices.
    Q_INVOKABLE void openIndexHistory();
    /// The balance row's "Switch": reloads the balance and opens the account sheet.
    Q_INVOKABLE void onSwitchBalanceTap();
    /// "My Predictions": the open tab, then the page scrolls to the positions.
    Q_INVOKABLE void onMyPredictionsTap();
    /// The confirmation sheet's "Confirm order": false (and an error shown) for an invalid stake.
    Q_INVOKABLE bool confirmFromSheet(const QString& stakeText, bool dontShowAgain);
    /// The settings sheet's switch: shown switched only once the server took it.
    Q_INVOKABLE void setOrderConfirmEnabled(bool enabled);
    QCoro::Task<bool> saveOrderConfirmEnabled(bool enabled);
    /// The page's visible fraction (only 0 and 1 count) and the app going to and from the background.
    Q_INVOKABLE void onPageVisibleFraction(double fraction);
    Q_INVOKABLE void onAppActiveChanged(bool active);

    // ---- chart: EventContractChart holds the follow; these names forward to it ------------------
    EventContractChart* chart() const { return _chart; }
    KlineInterval klineInterval() const { return _chart->klineInterval(); }
    bool klineLoading() const { return _chart->klineLoading(); }
    const QList<KLineEntityData>& klineData() const { return _chart->klineData(); }
    void onKlineIntervalSelected(KlineInterval interval) { _chart->onKlineIntervalSelected(interval); }
    /// One line per open position of the charted symbol, at its strike (else the index) price.
    std::vector<PositionEntity> eventContractKlinePositions() const;
    bool _eventContractPositionMatchesChart(const EventContractPosition& p, const QString& chartSymbol) const;
    void didReceiveKlineDatas(const QList<KLineEntityData>& candles, const QString& interval, const QString& symbol)
    {
        _chart->didReceiveKlineDatas(candles, interval, symbol);
    }
    void didReceiveHistoryKlineDatas(const QList<KLineEntityData>& candles, const QString& interval, const QString& symbol)
    {
        _chart->didReceiveHistoryKlineDatas(candles, interval, symbol);
    }
    void loadKlineDatasFailure() { _chart->loadKlineDatasFailure(); }

    // ---- coupons -------------------------------------------------------------------------------
    const QList<EventContractCoupon>& coupons() const { return _coupons; }
    int couponCount() const { return int(_coupons.size()); }
    /// Loads the coupons of a status; AVAILABLE also replaces coupons and re-validates the selection.
    QCoro::Task<QList<EventContractCoupon>> loadCoupons(QString status = QStringLiteral("AVAILABLE"));
    void _syncSelectedCouponAfterListRefresh();
    /// The trade panel's welfare coupon row: the list in picker mode, then its answer applied.
    Q_INVOKABLE void openCouponPicker();
    QCoro::Task<> openCouponPickerTask();

    // ---- reward fund and lottery: EventContractRewards holds them; these names forward to it ----
    const EventContractRewardCounter& rewardCounter() const { return _rewards->rewardCounter(); }
    const QList<EventContractMarqueeItem>& marqueeItems() const { return _rewards->marqueeItems(); }
    QCoro::Task<> _loadMarqueeTop() { return _rewards->loadMarqueeTop(); }
    QCoro::Task<> _loadRewardFundCounter() { return _rewards->loadCounter(); }
    QCoro::Task<> refreshRewardFundBalance() { return _rewards->refreshFundBalance(); }
    void onRewardFundAnnouncementTap() { _rewards->onRewardFundAnnouncementTap(); }
    void onRewardFundRulesTap() { _rewards->onRewardFundRulesTap(); }
    /// The page's marquee row and stats card, bound once after its first frame.
    Q_INVOKABLE void bindRewardFundOverlayKeys(QQuickItem* marqueeKey, QQuickItem* statsKey)
    {
        _rewardFundMarqueeKey = marqueeKey;
        _rewardFundStatsKey = statsKey;
        Q_EMIT rewardFundMarqueeKeyChanged();
        Q_EMIT rewardFundStatsKeyChanged();
    }
    QQuickItem* rewardFundMarqueeKey() const { return _rewardFundMarqueeKey; }
    QQuickItem* rewardFundStatsKey() const { return _rewardFundStatsKey; }
    /// The page is fully visible (signed in) or fully hidden again.
    void onEventContractPageEntered() { _rewards->onPageEntered(); }
    void onEventContractPageLeft() { _rewards->onPageLeft(); }
    const std::optional<EventContractLotteryPending>& lotteryPending() const { return _rewards->lotteryPending(); }
    const QList<EventContractLotteryPrizeConfigItem>& communityPrizeConfig() const { return _rewards->communityPrizeConfig(); }
    QCoro::Task<> _loadLotteryPending() { return _rewards->loadLotteryPending(); }
    QCoro::Task<> _loadCommunityPrizeConfig() { return _rewards->loadCommunityPrizeConfig(); }
    QCoro::Task<> refreshLotteryPendingAfterDraw() { return _rewards->refreshLotteryPendingAfterDraw(); }
    std::optional<qint64> pendingRewardLotteryRecordId() const { return _rewards->pendingRewardLotteryRecordId(); }
    QCoro::Task<std::optional<EventContractLotteryDrawResult>> drawPendingRewardLottery() { return _rewards->drawPendingRewardLottery(); }
    QCoro::Task<std::optional<EventContractLotteryDrawResult>> drawRewardLottery(qint64 id) { return _rewards->drawRewardLottery(id); }
    QCoro::Task<> refreshAfterLotteryDraw(EventContractLotteryDrawResult r) { return _rewards->refreshAfterLotteryDraw(std::move(r)); }
    void applyLotteryCashToAvailableBalance(const EventContractLotteryDrawResult& r) { _rewards->applyLotteryCashToAvailableBalance(r); }
    void _onLotteryTriggerPush(const EventContractWsLotteryTriggerPush& push) { _rewards->onLotteryTriggerPush(push); }
    void _onLotteryDrawResultPush(const EventContractLotteryDrawResult& r) { _rewards->onLotteryDrawResultPush(r); }
    /// The lottery's panel opens below the reward fund module: the page goes back to its top first
    /// (the page answers the signal at once; a page not built yet has nothing to scroll).
    QCoro::Task<> scrollPageToTopForLottery()
    {
        Q_EMIT scrollPageToTopRequested();
        co_return;
    }

    // ---- live data -----------------------------------------------------------------------------
    /// Set by the page. While it is hidden (the contract tab keeps it behind "USDT-M") the live price,
    /// chart, position index prices and fund balance wait, and the newest of each shows once it is
    /// shown again: a hidden item that changes still makes the window draw.
    bool pageOnScreen() const { return _pageOnScreen; }
    void setPageOnScreen(bool shown);
    void _onEventContractPricePush(const EventContractWsPricePush& push);
    void _applyPendingPrice();
    void _onFundBalancePush(const EventContractWsFundBalancePush& push) { _rewards->onFundBalancePush(push); }
    void _applyFundBalanceFromWs(qint64 ts, double balance) { _rewards->applyFundBalance(ts, balance); }
    void _onUserSettlementPush(const EventContractWsSettlementPush& push);
    void _onOrderOpenPushForBackfill(const EventContractWsOrderOpenPush& push);
    void _armOrderOpenBackfillAfterOrder(const QString& orderId);
    void _beginOrderOpenBackfillListen(const QString& symbol);
    void _cancelOrderOpenBackfillSubscription();
    void _pauseUiBurstFor();
    bool _isUiBurstPaused();
    bool hasPrivateBindings() const { return bool(_settlementSubscription); }
    /// Benches and tests: a symbol list, the shown symbol and open positions without a server.
    void seedForTest(const QList<EventContractSymbolListItem>& symbols, const QString& apiSymbol,
                     const QList<EventContractPosition>& open);
    bool backfillListening() const { return bool(_orderOpenSubscription); }

Q_SIGNALS:
    void rewardFundMarqueeKeyChanged();
    void rewardFundStatsKeyChanged();
    void pageScrollControllerChanged();
    void positionsSectionKeyChanged();
    void symbolChanged();
    void symbolListChanged();
    void snapshotChanged();
    void quantityChanged();
    void availableUsdtChanged();
    void exchangeClosedChanged();
    void orderConfirmEnabledChanged();
    void signedInChanged();
    void positionTabIndexChanged();
    void closedPositionsChanged();
    // The next-page flag moves only with the settled list.
    void closedLoadingMoreChanged();
    void confirmationChanged();
    void loadingChanged();
    void couponsChanged();
    /// The sheet answered (amount "" when closed without a result).
    void orderConfirmationAnswered(QString amount, bool dontShowAgain);
    /// Positions were reloaded after a settlement or an order.
    void positionsReloaded();
    void pageOnScreenChanged();
    /// The page brings the positions section into view.
    void scrollToPositionsRequested();
    /// The page jumps to its top (the lottery's panel is placed below the reward fund module).
    void scrollPageToTopRequested();

private:
    // A socket push handler that does nothing once the controller has gone.
    template<class Push>
    std::function<void(const Push&)> _whileAlive(void (EventContractController::*handler)(const Push&))
    {
        return [this, alive = _alive, handler](const Push& push) {
            if (*alive)
                (this->*handler)(push);
        };
    }
    // A read of the service while the controller stays open (event_contract::readWhileOpen).
    template<class T>
    QCoro::Task<std::optional<T>> _readWhileOpen(QCoro::Task<T> read)
    {
        return event_contract::readWhileOpen(std::move(read), [this, alive = _alive] { return *alive && !_closed; });
    }
    QCoro::Task<> _bootstrap();
    QCoro::Task<> _onApiSymbolChanged();
    QCoro::Task<> _reloadSymbolData();
    QCoro::Task<> _syncOrderConfirmFromServer();
    QCoro::Task<> _loadRewardFundBalance() { return _rewards->loadFundBalance(); }
    /// Counters, marquee, coupons and the pending draw, side by side.
    QCoro::Task<> _loadRewardLayer();
    void _parseRouteArgs();
    void _recomputeEffectivePeriods();
    void _applySnapshotAndPeriods();
    void _setApiSymbol(const QString& api);
    void _syncOpenOrdersFromPage(const QList<EventContractPosition>& items);
    /// The price feed while the page shows, the fund balance, and the account's channel when signed in.
    void _bindSockets();
    void _bindEventContractPriceWs();
    void _unbindEventContractPriceWs();
    void _bindEventContractFundBalanceWs() { _rewards->bindFundBalance(); }
    void _unbindEventContractFundBalanceWs() { _rewards->unbindFundBalance(); }
    void _syncEventContractPrivateWs();
    void _unbindEventContractPrivateWs();
    void _onLoginChanged(bool signedIn);
    void _onAuthTokenChanged();
    void _onSocketConnected(bool connected);
    void _onRegistryCleared();
    void _enqueueOpenPositionIndexPrice(const EventContractWsPricePush& push);
    void _flushOpenPositionIndexPrices();
    void _cancelEcPriceThrottle();
    void _cancelOpenPositionIndexPriceBatch();
    void _scheduleSettlementPositionsRefresh();
    void _removeOpenPositionLocallyByOrderId(const QString& orderId);
    void _applyOrderOpenBackfill(const EventContractWsOrderOpenPush& push);
    int _pricePrecisionOf(const EventContractPosition& p) const;
    void _setLoading(bool loading);
    void _syncQuantityFieldFromDouble(double stake);
    std::optional<QString> _couponStakeMismatchMessage(const Lt& lt, double stake) const;
    void _loadKlineOnly() { _chart->load(); }
    void _cancelKlineWsThrottle() { _chart->cancelThrottle(); }
    /// Entry lines follow the open positions and, for those without a strike, the index price.
    void _followChartInputs();
    QCoro::Task<> _openConfirmSheet(bool isHigher);

    EventContractService _service;
    EventContractRewards* const _rewards;
    QPointer<QQuickItem> _rewardFundMarqueeKey;
    QPointer<QQuickItem> _rewardFundStatsKey;
    QPointer<QQuickItem> _pageScrollController;
    QPointer<QQuickItem> _positionsSectionKey;
    EventContractChart* const _chart;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    SubmitGuard _submit;
    RefreshController* _refresh = new RefreshController(false, this);
    bool _closed = false;
    bool _bootstrapped = false;
    bool _symbolFromRoute = false;
    QString _apiSymbol, _displaySymbol;
    QList<EventContractSymbolListItem> _symbolList;
    QList<EventContractSymbolPeriod> _effectivePeriods;
    int _selectedPeriodIndex = 0;
    EventContractSnapshot _snapshot;
    int _snapshotUpdates = 0;
    QString _quantityText;
    double _availableUsdt = 0;
    int _accountType = 0;
    bool _exchangeClosed = false;
    bool _orderConfirmEnabled = true;
    int _positionTabIndex = 0;
    EventContractPositionModel* _open;
    EventContractPositionModel* _closedModel;
    std::optional<QString> _closedNextFromId;
    bool _closedHasMore = true;
    /// The settled list's reloads and its next page on its way.
    ReloadGuard _closedGuard;
    std::optional<EventContractCoupon> _selectedCoupon;
    QList<EventContractCoupon> _coupons;
    bool _confirmationOpen = false;
    bool _confirmationIsHigher = true;
    bool _loading = false;
    bool _lastSignedIn = false;

    EventContractWsSubscriptionPtr _priceSubscription;
    EventContractWsSubscriptionPtr _settlementSubscription;
    std::optional<QString> _boundListenKey;
    /// The 499 stop emptied the channel registry: bind again when the socket is back.
    bool _rebindWhenConnected = false;

    bool _pageOnScreen = true;
    Timer _priceThrottleTimer;
    std::optional<double> _pendingPrice;
    std::optional<qint64> _pendingPriceSymbolId;
    QString _pendingPriceSymbol;
    Timer _indexPriceBatchTimer;
    QHash<qint64, double> _pendingIndexPriceBySymbolId;
    QHash<QString, double> _pendingIndexPriceBySymbol;
    Timer _settlementRefreshTimer;
    std::optional<qint64> _uiBurstPausedUntil;

    EventContractWsSubscriptionPtr _orderOpenSubscription;
    QString _orderOpenSymbol;
    Timer _orderOpenBackfillTimer;
    std::optional<QString> _backfillOrderId;
    QList<EventContractWsOrderOpenPush> _bufferedOrderOpenPushes;

    bool _symbolListLoading = false;
    bool _confirmSheetOpen = false;
    EventContractPageVisit _pageVisit;


    QList<QMetaObject::Connection> _connections;
    QMetaObject::Connection _lifecycleConnection;
    Subscription _loginSubscription;
};

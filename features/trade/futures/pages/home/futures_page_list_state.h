#pragma once
// The futures trade body's data controller: it chooses and loads the contract, fills the market
// kind's futures state with the contract's market data and the user's lists, follows the contract,
// the position symbols and the private channels while shown, and merges every socket event into
// the state. The order form and book of the body are another component's; the body only hosts them.
#include "common/service/event_bus.h"
#include "features/trade/common/controller/mini_k_line_market_controller.h"
#include "features/trade/common/notifier/trade_notifiers.h"
#include "features/trade/futures/apis/futures_user_repository.h"
#include "features/trade/futures/models/futures_contract_gift.h"
#include "features/trade/futures/notifier/futures_home_loader.h"
#include "features/trade/futures/notifier/futures_user_events.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/trade/futures/pages/gift/futures_contract_gift_state.h"
#include "platform/core/clock.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <memory>
#include <optional>


class HomeFuturesPageListState : public QObject, public FuturesUserDelegate
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketTypeInt WRITE setMarketTypeInt NOTIFY symbolChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY symbolChanged)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    /// The pull-down header of the body's list; its refresh ends with the indicator.
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    Q_PROPERTY(bool isSymbolOpen READ isSymbolOpen NOTIFY symbolChanged)
    /// The server time the opening check read and the contract's opening time, for the countdown.
    Q_PROPERTY(qint64 serverTime READ serverTime NOTIFY symbolChanged)
    Q_PROPERTY(qint64 onboardDate READ onboardDate NOTIFY symbolChanged)
    Q_PROPERTY(int unclaimedCouponCount READ unclaimedCouponCount NOTIFY cardsChanged)
    Q_PROPERTY(int positionCount READ positionCount NOTIFY listsChanged)
    Q_PROPERTY(int orderCount READ orderCount NOTIFY listsChanged)
    Q_PROPERTY(QString marketWire READ marketWire NOTIFY symbolChanged)
    Q_PROPERTY(MiniKlineMarketController* miniKline READ miniKline CONSTANT)
    Q_PROPERTY(bool showMiniKline READ showMiniKline NOTIFY chartChanged)
    /// The order form stands left of the book only when the user chose so; right by default.
    Q_PROPERTY(bool formOnLeft READ formOnLeft NOTIFY layoutChanged)
    /// The cards' gate as last passed or closed; cardsRequested announces each pass and close.
    Q_PROPERTY(bool cardsOpen READ cardsOpen NOTIFY cardsRequested)
    Q_PROPERTY(bool showGiftCard READ showGiftCard NOTIFY showGiftCardChanged)
    Q_PROPERTY(FuturesGiftCardTexts giftCard READ giftCard NOTIFY giftCardChanged)
    /// The channel whose picks switch the contract; a body handed none listens to one of its own.
    Q_PROPERTY(QObject* symbolChangeController READ symbolChangeControllerObject WRITE setSymbolChangeControllerObject NOTIFY symbolChannelChanged)

public:
    explicit HomeFuturesPageListState(QObject* parent = nullptr);
    bool formOnLeft() const;
    ~HomeFuturesPageListState() override;

    /// Starts the body (the start sequence); the market kind is fixed from then on.
    Q_INVOKABLE void start();
    void setSymbolChangeController(SymbolChangeController* controller);
    QObject* symbolChangeControllerObject() const;
    void setSymbolChangeControllerObject(QObject* controller);

    KlineMarketType marketType() const { return _marketType; }
    int marketTypeInt() const { return int(_marketType); }
    void setMarketTypeInt(int v);
    /// The traded contract's symbol, or the kind's default while none is loaded.
    QString symbol() const;
    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);
    bool refreshing() const { return _refreshing; }
    RefreshController* refreshController() { return &_pullController; }
    bool isSymbolOpen() const { return _isSymbolOpen; }
    qint64 serverTime() const { return _serverTime; }
    qint64 onboardDate() const { return _onboardDate; }
    /// The opening countdown reached zero: the book replaces it and orders may be placed.
    Q_INVOKABLE void onSymbolOpened();
    /// The book's funding countdown reached the settlement: the rate and next settlement are read
    /// again a little later (once however often the book reports it meanwhile).
    Q_INVOKABLE void onFundingSettled();
    static constexpr qint64 kFundRateAfterSettlementMs = 2000;
    int unclaimedCouponCount() const { return _unclaimedCouponCount; }
    int positionCount() const;
    int orderCount() const;
    bool skipNextSymbolDetail() const { return _skipNextSymbolDetail; }
    QString marketWire() const { return klineMarketTypeWire(_marketType); }
    MiniKlineMarketController* miniKline() { return &_miniKlineController; }
    /// The header's chart switch and the chart preference of the trade pages both on.
    bool showMiniKline() const;
    Q_INVOKABLE void setShowMiniKline(bool show);
    /// A price tapped on the chart becomes the limit price while that preference is on.
    Q_INVOKABLE void onChartPriceTap(const QString& price);
    bool cardsOpen() const { return _cardsOpen; }
    /// Signed in and some trial bonus granted, available, used or covering a loss.
    bool showGiftCard() const { return _shownCards.gift; }
    FuturesGiftCardTexts giftCard() const { return _shownCards.giftTexts; }
    FuturesHomeLoader& loader() { return *_loader; }
    FuturesUserRepository& userRepository() { return *_userRepository; }

    /// Switches to a symbol (a tapped position's, or an order's after a cancel with force).
    Q_INVOKABLE void changeSymbolData(const QString& symbol, bool isForceJumpSymbol = false);
    /// Pull-to-refresh and every other full refresh; the indicator ends 2 s after it starts.
    Q_INVOKABLE void onRefresh();
    /// Pull-to-refresh: the refusal of the opening dialog is forgotten, then the full refresh.
    Q_INVOKABLE void onPullRefresh();
    /// The advanced TP/SL of the order being entered: a limit order needs its price first, every order
    /// a quantity that passes its check; then the order TP/SL sheet.
    Q_INVOKABLE void onTapSenior();
    Q_INVOKABLE void onLifecycleEvent(int step);
    void onLifecycle(FuturesPageLifecycle step);
    /// The page holder lets the body go: the steps it has not passed are run first.
    void dispose();

    QCoro::Task<> refreshAllSymbolList();
    /// Reads the contract's detail; the answer is dropped when the request was the one the skip
    /// flag was set for, or when a later switch overtook it.
    QCoro::Task<> loadSymbol(QString symbol);
    QCoro::Task<> loadSymbolModel(FuturesSymbolModel model);
    QCoro::Task<> loadDataOfAllSymbols();
    QCoro::Task<> fetchAllPositionList();
    /// The AI-pledge and trial-bonus cards' data behind their one gate (signed in, the futures
    /// account open, asked first while unknown). A later fetch or a sign-out drops its answers. The
    /// pledge card is the AI module's, loaded by name: cardsRequested tells it to load or clear.
    QCoro::Task<> fetchCardData();
    void onSignedIn(bool signedIn);
    void onTabSelectEvent(const FuturesTabSelectEvent& event);

    // FuturesUserDelegate
    void didReceiveFuturesUserOrderData(const FuturesOrder& o) override;
    void didReceiveFuturesUserPositionData(const FuturesPosition& p) override;
    void didReceiveFuturesUserBalanceData(const FuturesBalance& b) override;
    void didReceiveFuturesUserProfitData(const FuturesProfitOrder& o) override;
    void didReceiveFuturesUserEntrustData(const FuturesOrder& o) override;
    void didReceiveFuturesUserTrackEntrustData(const FuturesOrderModel& o) override;
    /// Positions, orders and the balance are read again: what changed while the socket was down.
    void userChannelsReconnected() override;

    static constexpr qint64 kRefreshIndicatorMs = 2000;

Q_SIGNALS:
    void symbolChanged();
    void symbolChannelChanged();
    void tabIndexChanged();
    void refreshingChanged();
    void cardsChanged();
    void chartChanged();
    void showGiftCardChanged();
    void giftCardChanged();
    /// The cards' gate passed (open: load them) or closed (clear them).
    void cardsRequested(bool open);
    void listsChanged();
    void layoutChanged();

private:
    FuturesSateNotifier& notifier() const { return futuresStateProvider(_marketType); }
    QCoro::Task<> startUserFollowIfOpen();
    QCoro::Task<> checkIsOpen(FuturesSymbolModel model);
    QCoro::Task<> fetchUserValidCoupons();
    QCoro::Task<> getCouponUnclaimedCount();
    void getPLStatus();
    void validOpenFutures();
    void clearDataWhenChangeSymbol();
    void onSymbolPicked();
    void setRefreshing(bool v);
    void clearCards();
    void publishCards();
    void pulseChart(void (MiniKlineMarketController::*pulse)());

    // What the cards last showed: only a change reaches them.
    struct ShownCards
    {
        bool gift = false;
        FuturesGiftCardTexts giftTexts;
        bool operator==(const ShownCards&) const = default;
    };

    KlineMarketType _marketType = KlineMarketType::uType;
    std::unique_ptr<FuturesHomeLoader> _loader;
    std::unique_ptr<FuturesUserRepository> _userRepository;
    std::optional<FuturesSymbolModel> _currentSymbolModel;
    bool _skipNextSymbolDetail = false;
    PositionDirection _lastOrderSide = PositionDirection::OPEN;
    int _tabIndex = 0;
    bool _refreshing = false;
    RefreshController _pullController;
    bool _isSymbolOpen = true;
    qint64 _serverTime = 0, _onboardDate = 0;
    int _unclaimedCouponCount = 0;
    MiniKlineMarketController _miniKlineController;
    bool _showMiniKline = false;
    std::optional<FuturesContractGiftInfo> _giftInfo;
    ShownCards _shownCards;
    bool _cardsOpen = false;
    quint64 _cardGeneration = 0;
    /// Set while the body stores an account answer of its own; the open listener leaves the cards then.
    bool _storingAccountAnswer = false;
    bool _started = false;
    bool _disposed = false;
    FuturesPageLifecycleTracker _lifecycle;
    FuturesTopViewType _topViewType = FuturesTopViewType::none;
    QPointer<SymbolChangeController> _symbolChangeController;
    SymbolChangeController _ownSymbolChannel;
    QMetaObject::Connection _symbolPicked;
    std::vector<Subscription> _subscriptions;
    Timer _refreshTimer;
    QCoro::Task<> reloadFundRate();
    Timer _fundRateTimer;
    bool _fundRateReloading = false;
    Timer _couponTimer;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

#pragma once
// The home tab's long-lived controller: it loads and holds everything the home page shows
// (shortcuts, banners, AI products, hot coins, market indicators, balance history, VIP level,
// activity switch, unread counts), cache first: each list shows its stored copy (or the packaged
// one) at once, then the server's answer. It lives as long as the app (registered permanently by
// the tab shell), and also opens the shared page a sign-up began on (app message 226).
// Three parts that share none of its state are objects of their own, which QML reads through it:
// `banners` (HomeBanners), `messages` (HomeMessages: unread counts, the latest-message strip) and
// `market` (HomeMarketOverview: hot coins, market indicators). Its reload sequences run their
// loads; its named operations on them forward in one line.
#include "common/base/base_controller.h"
#include <QColor>
#include "common/market/market_rows.h"
#include "common/network/websocket/app_web_socket_channel.h"
#include "common/service/app_links.h"
#include "common/service/market_data/market_data_source.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/activity/models/activity_models.h"
#include "features/asset/controller/first_deposit_state.h"
#include "features/trade/market/models/market_indicator_models.h"
#include "features/home/controller/home_banners.h"
#include "features/home/controller/home_latest_message.h"
#include "features/home/controller/home_market_overview.h"
#include "features/home/models/flash_news_models.h"
#include "features/home/models/home_models.h"
#include "features/message/models/official_info.h"
#include "common/models/open_screen_list_item.h"
#include "common/models/visa_splash_ad_data.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/subscription.h"
#include "platform/vendors/chat/chat_types.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrlQuery>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

struct TokenModel;

#include "features/ai/models/ai_product_models.h"
#include "features/ai/repository/ai_pledge_status.h"

class HomeController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered in Get by the tab shell")
    /// The back end's flash-news switch; refreshes do nothing while it is off.
    Q_PROPERTY(bool flashNewsEnabled READ flashNewsEnabled WRITE setFlashNewsEnabled NOTIFY flashNewsEnabledChanged)
    /// Raised by one on every user refresh; the refresh buttons spin when it changes.
    Q_PROPERTY(int flashNewsRefreshCount READ flashNewsRefreshCount NOTIFY flashNewsRefreshCountChanged)
    /// [{id, title, dayText, timeText, coinSymbol, changeText, rising, placeholder}], newest first.
    Q_PROPERTY(QVariantList flashNewsList READ flashNewsRows NOTIFY flashNewsListChanged)
    Q_PROPERTY(bool isLoadingFlashNews READ isLoadingFlashNews NOTIFY flashNewsListChanged)
    Q_PROPERTY(bool flashNewsHasMore READ flashNewsHasMore NOTIFY flashNewsListChanged)
    /// Written by the page's scroll handling: the pinned header and the jump-down bar.
    Q_PROPERTY(bool flashNewsHeaderPinned READ flashNewsHeaderPinned WRITE setFlashNewsHeaderPinned NOTIFY flashNewsOverlaysChanged)
    /// The bottom tab bar's height in design units; the page keeps the jump-down bar above it.
    Q_PROPERTY(double bottomNavHeight READ bottomNavHeight CONSTANT)
    Q_PROPERTY(bool showFlashNewsBottomBar READ showFlashNewsBottomBar WRITE setShowFlashNewsBottomBar NOTIFY flashNewsOverlaysChanged)
    Q_PROPERTY(QString currentFlashNewsDate READ currentFlashNewsDate WRITE setCurrentFlashNewsDate NOTIFY flashNewsOverlaysChanged)
    /// True while the page's marked section lies below the visible area above the bottom bar.
    Q_PROPERTY(bool anchorBelowFold READ anchorBelowFold WRITE setAnchorBelowFold NOTIFY anchorBelowFoldChanged)

    Q_PROPERTY(bool isLogin READ isLogin NOTIFY loginChanged)
    /// The identity-verification badge of the app bar's user button: the status service's four
    /// states (0 unverified, 1 under review, 2 rejected, 3 verified) and its message key.
    Q_PROPERTY(bool showSkeleton READ showSkeleton NOTIFY showSkeletonChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    /// [{id, name, dayIcon, nightIcon, newLabel, link, needLogin, label}]
    Q_PROPERTY(QVariantList functionList READ functionListVariant NOTIFY functionListChanged)
    /// The carousel, the help cards and the app banners.
    Q_PROPERTY(HomeBanners* banners READ banners CONSTANT)
    /// [{id, name, description, yieldText, points, icon, recommended}]
    Q_PROPERTY(QVariantList aiProductList READ aiProductVariant NOTIFY aiProductListChanged)
    /// The hot coins and the market indicators.
    Q_PROPERTY(HomeMarketOverview* market READ market CONSTANT)
    Q_PROPERTY(int balanceHistoryCount READ balanceHistoryCount NOTIFY balanceHistoryChanged)
    /// null until the first answer, then true or false.
    Q_PROPERTY(QVariant hasFirstDeposit READ hasFirstDepositVariant NOTIFY hasFirstDepositChanged)
    Q_PROPERTY(bool hasAiAccount READ hasAiAccount NOTIFY hasAiAccountChanged)
    Q_PROPERTY(QString netType READ netType NOTIFY netTypeChanged)
    /// The unread counts and the latest-message strip.
    Q_PROPERTY(HomeMessages* messages READ messages CONSTANT)
    Q_PROPERTY(int vipLevel READ vipLevel NOTIFY vipChanged)
    Q_PROPERTY(QString vipRateText READ vipRateText NOTIFY vipChanged)
    Q_PROPERTY(bool activityH5Enabled READ activityH5Enabled NOTIFY activityChanged)
    Q_PROPERTY(QString activityH5Path READ activityH5Path NOTIFY activityChanged)
    Q_PROPERTY(QString inviteBaseLink READ inviteBaseLink NOTIFY linksChanged)
    Q_PROPERTY(QString shareDefaultLink READ shareDefaultLink NOTIFY linksChanged)
    Q_PROPERTY(QString inviteNewBaseLink READ inviteNewBaseLink NOTIFY linksChanged)

public:
    explicit HomeController(QObject* parent = nullptr);
    ~HomeController() override;

    // The asset pages' first-deposit card and guide rows, and the AI pledge statuses: kept here
    // (and registered in Get) while the home tab runs.
    FirstDepositState& firstDeposit() { return _firstDeposit; }
    AiPledgeState& aiPledge() { return _aiPledge; }

    static HomeController* find();
    static double bottomNavHeight();

    void onInit() override;
    void onReady() override;
    void onClose() override;

    bool flashNewsEnabled() const { return _flashNewsEnabled; }
    void setFlashNewsEnabled(bool enabled);
    int flashNewsRefreshCount() const { return _flashNewsRefreshCount; }
    bool anchorBelowFold() const { return _anchorBelowFold; }
    void setAnchorBelowFold(bool below)
    {
        updateProperty(this, _anchorBelowFold, below, &HomeController::anchorBelowFoldChanged);
    }

    /// The switch, then (when on) the first page.
    QCoro::Task<> _checkFlashNewsEnabled();
    /// One page: a refresh starts again at page 1 (showing the stored items meanwhile), otherwise
    /// the next page while there are more. A load while one runs is dropped.
    QCoro::Task<> loadFlashNewsList(bool refresh);
    Q_INVOKABLE void loadMoreFlashNews() { run(loadFlashNewsList(false)); }
    /// A flash-news item's detail page.
    Q_INVOKABLE void openFlashNews(const QString& id);
    Q_INVOKABLE void refreshFlashNews()
    {
        if (_flashNewsEnabled)
            run(loadFlashNewsList(true));
    }
    const QList<FlashNewsModel>& flashNewsItems() const { return _flashNewsList; }
    QVariantList flashNewsRows() const;
    bool isLoadingFlashNews() const { return _isLoadingFlashNews; }
    bool flashNewsHasMore() const { return _flashNewsHasMore; }
    int flashNewsPageIndex() const { return _flashNewsPageIndex; }
    bool flashNewsHeaderPinned() const { return _flashNewsHeaderPinned; }
    void setFlashNewsHeaderPinned(bool pinned)
    {
        updateProperty(this, _flashNewsHeaderPinned, pinned, &HomeController::flashNewsOverlaysChanged);
    }
    bool showFlashNewsBottomBar() const { return _showFlashNewsBottomBar; }
    void setShowFlashNewsBottomBar(bool show)
    {
        updateProperty(this, _showFlashNewsBottomBar, show, &HomeController::flashNewsOverlaysChanged);
    }
    QString currentFlashNewsDate() const { return _currentFlashNewsDate; }
    void setCurrentFlashNewsDate(const QString& day)
    {
        updateProperty(this, _currentFlashNewsDate, day, &HomeController::flashNewsOverlaysChanged);
    }
    /// The action of both refresh buttons. Never fails towards its caller.
    Q_INVOKABLE void refreshFlashNewsAndScrollToTop();
    /// App messages: 226 {"isFromShare", "shareUrl"} opens the shared page in the web view.
    void onMessageEvent(int code, const QVariant& data);

    bool isLogin() const;
    /// "SVIP" + (level - 6) above 6, else "VIP" + level.
    Q_INVOKABLE static QString getVipName(int level);
    /// (rate × 100) with no decimals and "%" for the first config of the level with a rate above 0; else "--".
    static QString vipRateFor(const QList<TeamVipConfigEntity>& configs, int level);
    static QList<SpotMarketEntryPtr> pickHotCoins(const QList<TopSymbolModel>& tops, const SpotMarketData& market,
                                                  bool displayedOnly = false)
    {
        return HomeMarketOverview::pickHotCoins(tops, market, displayedOnly);
    }
    /// The AI cards' order: 360-day products, daily ones, 180, 90, 30, others (1 comes first).
    static int _getProductPriority(const QString& lowerName, bool has360);
    static bool _isDailyProduct(const QString& name);
    /// Names in display order (stable within a rank).
    static QList<int> _sortProductList(const QStringList& names);
    /// The daily rate × 365 with two decimals ("0.00" when it is not a number).
    static QString aiYieldText(const QString& dailyReturnRate);
    /// A number's text with two decimals; "0.00" when it is not one.
    static QString convertToPercentageTx(const QString& text);
    /// "vpn", "wifi", "mobile" or "" for the kinds of network reported.
    static QString netTypeFor(const QStringList& kinds);

    /// Pull to refresh: refreshHome, then the shortcuts (with an error when none come), then the
    /// assets controller's total, which the summary shows.
    Q_INVOKABLE void loadData();
    /// Everything but the shortcuts (sign-in changes, line and language switches).
    Q_INVOKABLE void refreshHome();
    Q_INVOKABLE void loadBalanceHistory(int days);
    // The message side lives in HomeMessages; the chat service and the other screens call these.
    HomeMessages* messages() { return &_homeMessages; }
    Q_INVOKABLE void loadUnread();
    Q_INVOKABLE void checkIMUnreadCount() { _homeMessages.checkIMUnreadCount(); }
    void updateIMUnreadCount(int count) { _homeMessages.updateIMUnreadCount(count); }
    void updateSystemUnreadCount(int count) { _homeMessages.updateSystemUnreadCount(count); }
    void onReceivevIMMessage(const ChatMessage& message) { _homeMessages.onReceiveImMessage(message); }
    bool _isOfficialMessage(const ChatMessage& message) { return _homeMessages.isOfficialMessage(message); }
    void closeLatestMessage() { _homeMessages.closeLatestMessage(); }
    const QHash<qint64, QString>& messageTypeNames() const { return _homeMessages.messageTypeNames(); }
    void clearHomeLatestMessageOnLogout() { _homeMessages.clearOnLogout(); }
    bool latestMessageClosing() const { return _homeMessages.latestMessageClosing(); }
    bool displayedIsImMessage() const { return _homeMessages.displayedIsImMessage(); }
    const std::optional<IMMessageWrapper>& latestImMessage() const { return _homeMessages.latestImMessage(); }
    /// Opens a marketing or shortcut link through the URL router (nothing for a blank link).
    Q_INVOKABLE void openLink(const QString& link, const QString& title = QString());
    /// The home page has shown: a signed-in user's verification status is refreshed,
    /// "home_guest_view" for a visitor, the deposit sheet's coins, and the attribution services'
    /// first-launch events (each sends once per installation).
    Q_INVOKABLE void pageStarted();
    /// The summary's total is on screen (or not): shown again, it reloads the total once and then
    /// follows the user's balance pushes, each burst reloading it once; hidden, it follows nothing.
    /// The page's live rows (hot coins, flash-news changes) wait while it is hidden and catch up once.
    Q_INVOKABLE void setTotalShown(bool shown);
    /// The shortcut's tap: sign-in first when it needs one, else its link or built-in marker.
    Q_INVOKABLE void openFunction(int index);
    Q_INVOKABLE void openRoute(const QString& route);
    Q_INVOKABLE void logEvent(const QString& name, const QVariantMap& parameters = {});
    /// The market tab's Data page.
    Q_INVOKABLE void openMarketData();
    /// The deposit-method sheet, no coin chosen.
    Q_INVOKABLE void openDeposit();
    /// The app bar's message icon: the message centre, then the unread counts again when it closes.
    Q_INVOKABLE void openMessageCentre();
    /// An AI card: the subscription page with an AI account, else the account check.
    Q_INVOKABLE void openAiProduct(const QVariant& productId);
    /// Reads the AI account; without one, asks whether to open it now and, on consent, opens it.
    QCoro::Task<> getAiAccountInfo();
    /// Opens the user's AI account ("/v1/invest/account/open"); the account exists on success.
    QCoro::Task<> openAiAccount();
    /// The splash pushed the home page after its advert was tapped: the cached advert link, a
    /// moment after the page shows, through the URL router (nothing without a link).
    static constexpr int splashAdvertLinkDelayMs = 500;
    QCoro::Task<> openSplashAdvertLink();
    /// A flash-news coin chip: its spot K-line page.
    Q_INVOKABLE void openHotCoin(const QString& symbol) { _market.openHotCoin(symbol); }
    void setNetType(const QStringList& kinds);
    /// Follows the connectivity: the current kind at once, then a full reload on every change.
    QCoro::Task<> initNetWorkListen();
    /// Signed in: the chat bot's agent and name on the VIP customer-service entry; signed out: reset.
    QCoro::Task<> refreshImChatBotInfo(bool isShowLoading = false);
    /// The home's customer-service entry: the chat with the agent (sign-in first for guests).
    Q_INVOKABLE void openCustomerService();
    /// The newer invite campaign's share sheet with the user's invite link.
    QCoro::Task<> getInviteProfileInfo();
    /// The sign-up bonus chain (app message 230): inside the invite window, for a user in the
    /// new-user activity, one success dialog per coupon task.
    QCoro::Task<> _checkActivityTime();
    QCoro::Task<> _checkNewUserInfoRegister();
    QCoro::Task<> _getMyActivity();
    QCoro::Task<> _loadTaskCoupons(QList<ActivityTaskItem> tasks);
    /// Signed in: the home pop-ups only once the new-user information answers.
    QCoro::Task<> _checkNewUserInfo(QList<OpenScreenListItem> items);
    /// Whether now (ms) lies in the invite window, both ends included; a missing end is 0.
    static bool inInviteWindow(const ActivityInviteTimeData& window, qint64 nowMs);
    const std::optional<ActivityInviteTimeData>& activityInviteTime() const { return _activityInviteTime; }
    const std::optional<ActivityCheckData>& newUserInfo() const { return _newUserInfo; }
    /// The last open-screen record the service gave.
    const std::optional<VisaSplashAdData>& openScreenAd() const { return _openScreenAd; }
    const QList<ActivityTaskItem>& myActivityTasks() const { return _myActivityTasks; }
    /// Follows the links the system opens the app with, and registers the home links ("/planet",
    /// "/otc", invites, ...) with the URL router for links inside the app.
    void initDeepLinks();
    /// One link from outside: a home path (or none, which goes where "/otc" goes) is handled here,
    /// any other path by the URL router.
    void onAppLink(const QString& link);
    /// One home link: its path and query (the delayed ones check the sign-in after their wait).
    QCoro::Task<> handleDeepLink(QString path, QUrlQuery query);
    void showHotCoinList(const QList<TopSymbolModel>& list) { _market.showHotCoinList(list, isLogin()); }
    HomeMarketOverview* market() { return &_market; }

    // Values for QML and tests.
    bool showSkeleton() const { return _showSkeleton; }
    RefreshController* refreshController() { return &_refreshController; }
    const QList<HomeFunctionItem>& functionList() const { return _functionList; }
    HomeBanners* banners() { return &_banners; }
    const QList<BannerModel>& bannerList() const { return _banners.bannerList(); }
    const QList<HomeBannerItem>& homeTopBannerList() const { return _banners.homeTopBannerList(); }
    const QList<HomeBannerItem>& homeHelpBannerList() const { return _banners.homeHelpBannerList(); }
    const QList<BalanceFundBalanceTotalHistoryItem>& balanceHistory() const { return _balanceHistory; }
    const QList<MarketBtcDominanceItem>& btcDominanceList() const { return _market.btcDominanceList(); }
    const std::optional<MarketFearGreedIndex>& fearGreedIndex() const { return _market.fearGreedIndex(); }
    const QList<TopSymbolModel>& hotTopSymbols() const { return _market.hotTopSymbols(); }
    const QStringList& hotCoinSymbols() const { return _market.hotCoinSymbols(); }
    const OfficialInfo& officialInfo() const { return _homeMessages.officialInfo(); }
    const QList<ProductListItems>& aiProducts() const { return _aiProducts; }
    /// The coupon centre's web path (fixed).
    QString couponCenterPath() const { return AppLinks::instance().couponCenterPath(); }
    QVariantList functionListVariant() const;
    QVariantList aiProductVariant() const;
    QVariantList hotCoinVariant() const { return _market.hotCoinVariant(); }
    bool hasFearGreedIndex() const { return _market.hasFearGreedIndex(); }
    int balanceHistoryCount() const { return int(_balanceHistory.size()); }
    std::optional<bool> hasFirstDeposit() const { return _firstDeposit.exists(); }
    QVariant hasFirstDepositVariant() const { return _firstDeposit.existsValue(); }
    bool hasAiAccount() const { return _hasAiAccount; }
    QString netType() const { return _netType; }
    bool hasUnread() const { return _homeMessages.hasUnread(); }
    int totalUnreadCount() const { return _homeMessages.totalUnreadCount(); }
    int systemUnreadCount() const { return _homeMessages.systemUnreadCount(); }
    int imUnreadCount() const { return _homeMessages.imUnreadCount(); }
    static QString badgeText(int count) { return HomeMessages::badgeText(count); }
    bool showLatestMessage() const { return _homeMessages.showLatestMessage(); }
    LatestMessageCard displayedLatestMessage() const { return _homeMessages.displayedLatestMessage(); }
    int vipLevel() const { return _vipLevel; }
    QString vipRateText() const { return _vipRateText; }
    bool activityH5Enabled() const { return AppLinks::instance().activityH5Enabled(); }
    QString activityH5Path() const { return AppLinks::instance().activityH5Path(); }
    QString inviteBaseLink() const { return AppLinks::instance().inviteBaseLink(); }
    QString shareDefaultLink() const { return AppLinks::instance().shareDefaultLink(); }
    QString inviteNewBaseLink() const { return AppLinks::instance().inviteNewBaseLink(); }

    // Loaders (each ends on its own and keeps what is shown on a failure).
    QCoro::Task<> _loadFunctionList(bool showError);
    QCoro::Task<> _requestBannerData() { return _banners.requestBannerData(); }
    QCoro::Task<> _loadHomeBannerTopList() { return _banners.loadTopBanners(); }
    QCoro::Task<> _loadHomeBannerList() { return _banners.loadHelpBanners(); }
    QCoro::Task<> _loadAiProductList();
    QCoro::Task<> _loadHotCoinList() { return _market.loadHotCoins(); }
    QCoro::Task<> _loadMarketIndicators() { return _market.loadIndicators(); }
    QCoro::Task<> _loadBalanceHistory(int days);
    QCoro::Task<> _checkFirstDeposit();
    QCoro::Task<> _loadVipConfigList();
    QCoro::Task<> _loadVipLevelNotice();
    QCoro::Task<> _loadOfficialInfo() { return _homeMessages.loadOfficialInfo(); }
    QCoro::Task<> _checkAiAccountInfo();
    QCoro::Task<> _getShareLinks();
    QCoro::Task<> _getShareLink();
    QCoro::Task<> _getShareDefaultLink();
    QCoro::Task<> _getShareNewLink();
    QCoro::Task<> _loadUnread() { return _homeMessages.loadUnread(); }
    QCoro::Task<> refreshActiveH5Switch();
    /// The home pop-ups ("app_poppup_new"), then the open-screen record and its splash files.
    QCoro::Task<> _getOpenScreen();
    /// The splash page asks for fresh open-screen material.
    QCoro::Task<> checkSplashAdUpdate();
    /// The promotion dialog, only while the tab shell is the current route.
    QCoro::Task<> showHomePageDialogs(QList<OpenScreenListItem> items);

Q_SIGNALS:
    /// App message 233: the page scrolls the flash-news title under the app bar.
    void scrollFlashNewsUnderAppBar();
    /// App message 234: the page scrolls to its top.
    void scrollToTop();
    /// A sign-up bonus dialog: its message and the coupon's value (tests and the dialog read it).
    void signupBonusShown(const QString& value);
    void flashNewsListChanged();
    void flashNewsOverlaysChanged();
    void flashNewsEnabledChanged();
    void flashNewsRefreshCountChanged();
    void anchorBelowFoldChanged();
    void loginChanged();
    void showSkeletonChanged();
    void functionListChanged();
    void aiProductListChanged();
    void balanceHistoryChanged();
    void hasFirstDepositChanged();
    void hasAiAccountChanged();
    void netTypeChanged();
    void vipChanged();
    void activityChanged();
    void linksChanged();

private:
    void run(QCoro::Task<> task);
    void onLogin(bool loggedIn);
    /// The hot coins and the flash news' live changes from the current market.
    void refreshLiveRows();
    void setHasAiAccount(bool has);
    void resetSignedOutState();
    void _unregisterStates();

    bool _flashNewsEnabled = false;
    int _flashNewsRefreshCount = 0;
    bool _anchorBelowFold = true;
    void _saveAndUpdateIMMessage(IMMessageWrapper wrapper) { _homeMessages.saveAndUpdateImMessage(std::move(wrapper)); }
    bool _canUpdateMessage() const { return _homeMessages.canUpdateMessage(); }
    void _updateMessageDisplay() { _homeMessages.updateMessageDisplay(); }
    void subscribeRefreshSources();
    QCoro::Task<> registerPush();
    AiPledgeState _aiPledge;
    QList<FlashNewsModel> _flashNewsList;
    bool _isLoadingFlashNews = false;
    bool _flashNewsHasMore = true;
    int _flashNewsPageIndex = 1;
    bool _flashNewsHeaderPinned = false;
    bool _showFlashNewsBottomBar = true;
    QString _currentFlashNewsDate;
    Subscription _lineChangedSubscription;
    // The summary's total follows balance pushes while it is on screen (home_controller_total.cpp).
    void _followBalances();
    void _stopBalanceFollow();
    /// Reloads the total half a second later (a burst of pushes reloads once), while it is shown.
    void _reloadTotalSoon();
    bool _totalShown = false;
    bool _totalShownBefore = false;
    // Hidden behind another tab, the live rows wait for the page to show again: a hidden item that
    // changes still makes the window draw.
    bool _pageHidden = false;
    bool _liveRowsStale = false;
    WsChannelSubscriptionPtr _balanceFollow;
    Timer _totalReload;
    Subscription _localeSubscription;
    Subscription _unreadSubscription;
    std::optional<ActivityInviteTimeData> _activityInviteTime;
    std::optional<ActivityCheckData> _newUserInfo;
    std::optional<VisaSplashAdData> _openScreenAd;
    QList<ActivityTaskItem> _myActivityTasks;
    FirstDepositState _firstDeposit;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Subscription _messages;
    Subscription _loginSubscription;
    Subscription _marketSubscription;
    Subscription _tokenSubscription;
    bool _lastLogin = false;

    bool _showSkeleton = true;
    RefreshController _refreshController;
    QList<HomeFunctionItem> _functionList;
    HomeBanners _banners{this};
    HomeMessages _homeMessages{this};
    HomeMarketOverview _market{this};
    QList<ProductListItems> _aiProducts;
    QVariantList _aiProductRows;
    QList<BalanceFundBalanceTotalHistoryItem> _balanceHistory;
    bool _hasAiAccount = false;
    QString _netType = QStringLiteral("mobile");
    /// The flash-news rows as last announced for a market update (chips with live changes).
    QVariantList _shownFlashNewsRows;
    struct FlashNewsClock
    {
        QString day, time;
    };
    mutable QHash<qint64, FlashNewsClock> _flashNewsClock;
    int _vipLevel = 0;
    QString _vipRateText = QStringLiteral("--");
    QList<TeamVipConfigEntity> _vipConfigList;
};

#pragma once
// The AI account state of the assets page and its sub-pages (AIAssetController), and the memory
// of the closed strategy-upgrade card (CloseManager).
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "common/utils/reload_guard.h"
#include "features/ai/models/ai_records.h"
#include "features/ai/models/ai_team_records.h"
#include "common/widgets/member_select_widget.h"
#include "common/models/bottom_sheet_entity.h"
#include "common/models/banner_models.h"
#include "platform/decimal/decimal.h"
#include "platform/core/ordered_json.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcAiAsset)


/// Remembers for seven days that the user closed the strategy-upgrade card (preference "close_time").
class AiTabController;

class CloseManager
{
public:
    static inline const QString closeTimeKey = QStringLiteral("close_time");
    static constexpr qint64 closePeriodMs = 604'800'000;
    static bool shouldShow();
    static void setClosed();
};

/// A figures card of the bot and pool pages as shown (masked while amounts are hidden); showTrial
/// marks a trial pool worth showing (the bot's card only).
struct AiSummaryFigures
{
    Q_GADGET
    QML_VALUE_TYPE(aiSummaryFigures)
    Q_PROPERTY(QString main MEMBER main)
    Q_PROPERTY(QString yesterday MEMBER yesterday)
    Q_PROPERTY(QString month MEMBER month)
    Q_PROPERTY(QString total MEMBER total)
    Q_PROPERTY(bool showTrial MEMBER showTrial)

public:
    QString main, yesterday, month, total;
    bool showTrial = false;
    bool operator==(const AiSummaryFigures&) const = default;
};

/// The team page's level header: the level, its progress toward the next one and the SVIP strip.
struct AiTeamHeader
{
    Q_GADGET
    QML_VALUE_TYPE(aiTeamHeader)
    Q_PROPERTY(qint64 level MEMBER level)
    Q_PROPERTY(QString levelLogo MEMBER levelLogo)
    Q_PROPERTY(QString greetingName MEMBER greetingName)
    Q_PROPERTY(QString current MEMBER current)
    Q_PROPERTY(QString target MEMBER target)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(bool showSvipStrip MEMBER showSvipStrip)
    Q_PROPERTY(QString svipAmount MEMBER svipAmount)
    Q_PROPERTY(bool canOpenLevel MEMBER canOpenLevel)

public:
    qint64 level = 0;
    QString levelLogo, greetingName, current, target;
    double progress = 0;
    bool showSvipStrip = false;
    QString svipAmount;
    bool canOpenLevel = false;
    bool operator==(const AiTeamHeader&) const = default;
};

/// The team's performance and income cards as shown, cut to two decimals.
struct AiTeamPerformanceCard
{
    Q_GADGET
    QML_VALUE_TYPE(aiTeamPerformanceCard)
    Q_PROPERTY(QString totalPerformance MEMBER totalPerformance)
    Q_PROPERTY(QString demandFund MEMBER demandFund)
    Q_PROPERTY(QString fixFund MEMBER fixFund)
    Q_PROPERTY(QString yesterdayNew MEMBER yesterdayNew)
    Q_PROPERTY(QString yesDemandFund MEMBER yesDemandFund)
    Q_PROPERTY(QString yesFixFund MEMBER yesFixFund)
    Q_PROPERTY(QString incomeTotal MEMBER incomeTotal)
    Q_PROPERTY(QString incomeYesterday MEMBER incomeYesterday)
    Q_PROPERTY(QString income7d MEMBER income7d)
    Q_PROPERTY(QString income30d MEMBER income30d)

public:
    QString totalPerformance, demandFund, fixFund, yesterdayNew, yesDemandFund, yesFixFund, incomeTotal,
        incomeYesterday, income7d, income30d;
    bool operator==(const AiTeamPerformanceCard&) const = default;
};

/// The AI account inside the assets page: the account check, balances and the figures made from
/// them, order summary, asset summary, products, fees, guide banners, the upgrade card's flag, the
/// pledge selection and the team data. Everything loaded belongs to the signed-in user: a sign-out
/// or another account empties it at once, and an answer asked for the previous user is dropped.
class AIAssetController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hideAssetAmount READ hideAssetAmount WRITE setHideAssetAmount NOTIFY hideAssetAmountChanged)
    Q_PROPERTY(bool hideLessThanOneUsdt READ hideLessThanOneUsdt WRITE setHideLessThanOneUsdt NOTIFY hideLessThanOneUsdtChanged)
    Q_PROPERTY(QString totalAssetAmountText READ totalAssetAmountText NOTIFY totalAssetAmountTextChanged)
    Q_PROPERTY(QString totalAssetFiatAmountText READ totalAssetFiatAmountText NOTIFY totalAssetFiatAmountTextChanged)
    Q_PROPERTY(bool aiAccountOpened READ isAiAccountOpened NOTIFY aiAccountOpenedChanged)
    Q_PROPERTY(bool isProfitAnalysisEnabled READ isProfitAnalysisEnabled NOTIFY isProfitAnalysisEnabledChanged)
    Q_PROPERTY(bool showStrategyUpgradeCard READ showStrategyUpgradeCard WRITE setShowStrategyUpgradeCard NOTIFY showStrategyUpgradeCardChanged)
    Q_PROPERTY(bool hasUpgradeableOrder READ hasUpgradeableOrder NOTIFY hasUpgradeableOrderChanged)
    Q_PROPERTY(bool isNewVeVozUser READ isNewVeVozUser NOTIFY isNewVeVozUserChanged)
    Q_PROPERTY(bool teamDailySwitch READ teamDailySwitch NOTIFY teamDailySwitchChanged)
    Q_PROPERTY(bool hasBalances READ hasBalances NOTIFY hasBalancesChanged)
    Q_PROPERTY(bool hasOrderSummary READ hasOrderSummary NOTIFY hasOrderSummaryChanged)
    Q_PROPERTY(bool isPledgeMode READ isPledgeMode NOTIFY isPledgeModeChanged)
    Q_PROPERTY(int selectedPledgeCount READ selectedPledgeCount NOTIFY selectedPledgeCountChanged)
    Q_PROPERTY(QString totalAvailablePledgeText READ totalAvailablePledgeText NOTIFY totalAvailablePledgeTextChanged)
    Q_PROPERTY(QString pledgeAmountText READ pledgeAmountText WRITE setPledgeAmountText NOTIFY pledgeAmountTextChanged)
    Q_PROPERTY(bool isTeamOrderTab READ isTeamOrderTab NOTIFY isTeamOrderTabChanged)
    /// The AI tab's four sub-pages (VeVoz, Profit Pool, Team, All Assets); made on start.
    Q_PROPERTY(QObject* tabController READ tabControllerObject NOTIFY tabControllerChanged)
    /// The team page's two tabs (members, orders); a change clears the search and sets isTeamOrderTab.
    Q_PROPERTY(QObject* tabTeamController READ tabTeamControllerObject NOTIFY tabTeamControllerChanged)
    Q_PROPERTY(QString memberTotal READ memberTotal NOTIFY memberTotalChanged)
    Q_PROPERTY(QString orderTotal READ orderTotal NOTIFY orderTotalChanged)
    Q_PROPERTY(bool hasMoreMembers READ hasMoreMembers NOTIFY hasMoreMembersChanged)
    Q_PROPERTY(bool hasMoreOrders READ hasMoreOrders NOTIFY hasMoreOrdersChanged)
    Q_PROPERTY(QString teamLevelName READ teamLevelName NOTIFY teamLevelNameChanged)
    Q_PROPERTY(QString teamLevelText READ teamLevelText NOTIFY teamLevelTextChanged)
    Q_PROPERTY(bool isEdgePoolOpen READ isEdgePoolOpen NOTIFY isEdgePoolOpenChanged)
    Q_PROPERTY(QString edgePoolAmountText READ edgePoolAmountText NOTIFY edgePoolAmountTextChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int teamCardIndex READ teamCardIndex WRITE setTeamCardIndex NOTIFY teamCardIndexChanged)
    /// The same view of the performance card under the name the account's description gives it.
    Q_PROPERTY(int teamPerformanceView READ teamCardIndex WRITE setTeamCardIndex NOTIFY teamPerformanceViewChanged)
    /// The team search field has focus (the field writes it).
    Q_PROPERTY(bool searchHasFocus READ searchHasFocus WRITE setSearchHasFocus NOTIFY searchHasFocusChanged)
    /// Completed after every balance load, whatever its outcome.
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    Q_PROPERTY(AiTeamHeader teamHeader READ teamHeader NOTIFY teamHeaderChanged)
    Q_PROPERTY(AiTeamPerformanceCard teamPerformanceCard READ teamPerformanceCard NOTIFY teamPerformanceCardChanged)
    Q_PROPERTY(QVariantList teamMemberRows READ teamMemberRows NOTIFY teamMemberRowsChanged)
    Q_PROPERTY(QVariantList teamOrderRows READ teamOrderRows NOTIFY teamOrderRowsChanged)
    Q_PROPERTY(QString yesterdayText READ yesterdayText NOTIFY yesterdayTextChanged)
    Q_PROPERTY(QString cryptoName READ cryptoName NOTIFY cryptoNameChanged)
    Q_PROPERTY(QString fiatLine READ fiatLine NOTIFY fiatLineChanged)
    Q_PROPERTY(bool showNodePlan READ showNodePlan NOTIFY showNodePlanChanged)
    Q_PROPERTY(AiSummaryFigures botSummary READ botSummary NOTIFY botSummaryChanged)
    Q_PROPERTY(AiSummaryFigures poolSummary READ poolSummary NOTIFY poolSummaryChanged)
    Q_PROPERTY(QVariantList botGroups READ botGroups NOTIFY botGroupsChanged)
    Q_PROPERTY(QVariantList poolGroups READ poolGroups NOTIFY poolGroupsChanged)
    Q_PROPERTY(QVariantList productCards READ productCards NOTIFY productCardsChanged)
    Q_PROPERTY(QVariantList assetSections READ assetSections NOTIFY assetSectionsChanged)
    Q_PROPERTY(bool pledgeEnabled READ pledgeEnabled NOTIFY pledgeEnabledChanged)
    Q_PROPERTY(QVariantList veVozGuideBanners READ veVozGuideBanners NOTIFY veVozGuideBannersChanged)
    Q_PROPERTY(QObject* vipEntry READ vipEntry CONSTANT)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)

public:
    static inline const QString hideLessThanOneUsdtKey = QStringLiteral("local.overview.hide_less_than_one_usdt");
    static inline const QString teamDailyBoxKey = QStringLiteral("teamdailyboxstatus");
    static inline const QString guideBannerTemplate = QStringLiteral("ASSET_VEVOZ_GUIDE");
    static inline const QString teamTag = QStringLiteral("ai_asset_team_new_page");
    static inline const QString mask = QStringLiteral("******");

    explicit AIAssetController(QObject* parent = nullptr);
    ~AIAssetController() override;
    static AIAssetController* find();

    void onInit() override;
    void onReady() override;
    void onClose() override;

    // ---- state ----
    bool hideAssetAmount() const { return _hideAssetAmount; }
    void setHideAssetAmount(bool hide);
    bool hideLessThanOneUsdt() const { return _hideLessThanOneUsdt; }
    void setHideLessThanOneUsdt(bool hide);
    QString totalAssetAmountText() const { return _totalAssetAmountText; }
    QString totalAssetFiatAmountText() const { return _totalAssetFiatAmountText; }
    bool isAiAccountOpened() const { return _isAiAccountOpened; }
    bool isProfitAnalysisEnabled() const { return _isProfitAnalysisEnabled; }
    void setTabVisible(bool visible) { _isTabVisible = visible; }
    bool isTabVisible() const { return _isTabVisible; }
    RefreshController* refreshController() { return &_refreshController; }
    bool showStrategyUpgradeCard() const { return _showStrategyUpgradeCard; }
    void setShowStrategyUpgradeCard(bool show);
    /// The card's close confirmed: hidden now and for the close period.
    Q_INVOKABLE void closeStrategyUpgradeCard();
    bool hasUpgradeableOrder() const { return _hasUpgradeableOrder; }
    bool isNewVeVozUser() const { return _isNewVeVozUser; }
    bool teamDailySwitch() const { return _teamDailySwitch; }
    const std::optional<AIAssetResponse>& balances() const { return _balances; }
    bool hasBalances() const { return _balances.has_value(); }
    const std::optional<AIOrderSummary>& orderSummary() const { return _orderSummary; }
    bool hasOrderSummary() const { return _orderSummary.has_value(); }
    const std::optional<QList<AiAllAssetData>>& allAssetSummary() const { return _allAssetSummary; }
    const std::optional<QList<OrderPieChartEntity>>& orderPieChart() const { return _orderPieChart; }
    const std::optional<AllFeeData>& allFeeData() const { return _allFeeData; }
    const QList<ProductListItems>& aiProducts() const { return _aiProducts; }
    /// The order guide's entries: {pic, blackPic, title, desc, url} (the page picks the theme's picture).
    QVariantList veVozGuideBanners() const;
    static QVariantList guideRows(const QList<HomeBannerItem>& banners);
    /// The VIP customer-service entry's state (shown by the tab while a user is signed in).
    QObject* vipEntry() const;
    bool signedIn() const { return currentUserId() != 0; }
    /// The order guide's button: the AI home page.
    Q_INVOKABLE void openGuideProducts();
    /// A guide entry: its link through the URL router; nothing without one.
    Q_INVOKABLE void openGuideEntry(const QString& url);

    // ---- operations ----
    /// The account check with the full load; a call within a second of the last accepted one does nothing.
    QCoro::Task<> getAiAccountInfo(bool forceHideLoading = false);
    QCoro::Task<> openAiAccount();
    QCoro::Task<> getTotalAssetBalance(bool forceHideLoading = false);
    QCoro::Task<> getOrderSummary(bool forceHideLoading = false);
    QCoro::Task<> getAiProductListNew();
    QCoro::Task<> getAiAllAssetSummary();
    QCoro::Task<> getAiOrderPieChart();
    QCoro::Task<> allFee();
    QCoro::Task<> getIsNewVEVozUser();
    QCoro::Task<> getVEVozAd();
    /// The VeVoz shortcut: the AI home page while subscriptions are open, a notice otherwise.
    QCoro::Task<> aiProductAiAssessment();
    /// Opens the earnings withdrawal sheet ("coupon" trial-fund earnings, "other" the profit pool).
    Q_INVOKABLE void aiWithdrawCheck(const QString& type);

    // ---- pledge ----
    bool isPledgeMode() const { return _isPledgeMode; }
    Q_INVOKABLE void togglePledgeMode(bool on);
    Q_INVOKABLE void toggleSelectPledgeOrder(const QString& orderId, bool selected);
    Q_INVOKABLE bool isPledgeSelected(const QString& orderId) const { return _selectedPledgeOrderIds.contains(orderId); }
    std::optional<AiPledgeEligibleOrder> findPledgeEligibleOrder(const QString& orderId) const;
    QCoro::Task<> fetchPledgeEligibleOrders();
    const QList<AiPledgeEligibleOrder>& pledgeEligibleOrders() const { return _pledgeEligibleOrders; }
    Decimal totalAvailablePledgeAmount() const;
    QString totalAvailablePledgeText() const { return totalAvailablePledgeAmount().toPlainString(); }
    int selectedPledgeCount() const { return int(_selectedPledgeOrderIds.size()); }
    const QSet<QString>& selectedPledgeOrderIds() const { return _selectedPledgeOrderIds; }
    QString pledgeAmountText() const { return _pledgeAmountText; }
    void setPledgeAmountText(const QString& text);
    /// The amount checks in order; the warning key of the first that fails, "" when all pass.
    static QString pledgeAmountWarning(int selectedCount, const QString& amountText, const Decimal& available);
    QCoro::Task<bool> submitPledgeFromAssetPage(QString amountText);
    Q_INVOKABLE void submitPledge() { runTask([](AIAssetController* c) -> QCoro::Task<> { co_await c->submitPledgeFromAssetPage(c->_pledgeAmountText.trimmed()); }(this)); }

    // ---- team (the AI account's own) ----
    QCoro::Task<> getTeamAccountInfo();
    QCoro::Task<> getMyTeamData();
    QCoro::Task<> getTeamVipConfig(int level);
    QCoro::Task<> getMemberTeamData(bool isRefresh, QString keyword);
    QCoro::Task<> getMemberOrderData(bool isRefresh, QString keyword, QString since = {});
    QCoro::Task<> getAiProductList();
    QCoro::Task<> getTeamPerformanceInfo();
    QCoro::Task<> loadEdgePoolOverview();
    QCoro::Task<> loadEdgePoolOpenStatus();
    bool isTeamOrderTab() const { return _isTeamOrderTab; }
    AiTabController* tabController() const { return _tabController; }
    QObject* tabControllerObject() const;
    AiTabController* tabTeamController() const { return _tabTeamController; }
    QObject* tabTeamControllerObject() const;
    Q_INVOKABLE void setTeamTab(int index);
    Q_INVOKABLE void loadMoreMembers();
    Q_INVOKABLE void loadMoreOrders();
    QString memberTotal() const { return _memberTotal; }
    QString orderTotal() const { return _orderTotal; }
    bool hasMoreMembers() const { return _hasMoreMembers; }
    bool hasMoreOrders() const { return _hasMoreOrders; }
    QString teamLevelName() const { return _teamLevelName; }
    QString teamLevelText() const { return _teamLevelText; }
    bool isEdgePoolOpen() const { return _isEdgePoolOpen; }
    QString edgePoolAmountText() const { return _edgePoolAmountText; }
    /// One option of the team member filters: label, value sent, chosen.
    using DialogReleaseBean = TeamFilterEntry;
    const QList<DialogReleaseBean>& referralTypeOptions() const { return _referralTypeOptions; }
    const QList<DialogReleaseBean>& levelOptions() const { return _levelOptions; }
    QString searchText() const { return _searchText; }
    void setSearchText(const QString& text);
    int teamCardIndex() const { return _teamCardIndex; }
    void setTeamCardIndex(int index);
    bool searchHasFocus() const { return _searchHasFocus; }
    void setSearchHasFocus(bool focus);
    /// The team profit info loaded at start (uid 0, level 0, empty name, zero earnings before).
    const MyTeamUserProfitInfoData& teamAccountInfo() const { return _teamAccountInfo; }
    const QHash<QString, AiPledgeEligibleOrder>& pledgeEligibleOrderMap() const { return _pledgeEligibleOrderMap; }
    const QList<MyTeamMemberBeanDataContent>& teamMembers() const { return _teamMembers; }
    const QList<TeamOrderItems>& teamOrders() const { return _teamOrders; }
    const std::optional<MyTeamUserProfitInfoData>& myTeamProfitInfo() const { return _myTeamProfitInfo; }
    const QJsonObject& nextVipConfig() const { return _nextVipConfig; }
    const QJsonObject& teamPerformanceInfo() const { return _teamPerformanceInfo; }
    const QList<BottomSheetEntity>& productChoices() const { return _productChoices; }
    const BottomSheetEntity& selectedProduct() const { return _selectedProduct; }
    QString referralType, level, productId;
    /// Team order date filter, milliseconds (start of day 180 days back to the end of today).
    qint64 orderRangeStart = 0, orderRangeEnd = 0;
    int pageNum = 1;
    ReloadGuard _memberGuard, _orderGuard;
    bool _memberMoreAfterRefresh = false;

    // ---- the team page and its second layout ----
    /// Level, greeting, progress and the SVIP pool strip of the team page.
    AiTeamHeader teamHeader() const;
    /// The performance card's two views; every figure masked while amounts are hidden.
    AiTeamPerformanceCard teamPerformanceCard() const;
    /// The loaded members and orders as cards (the end row's copy left out).
    QVariantList teamMemberRows() const;
    QVariantList teamOrderRows() const;
    /// The search box changed: the shown tab's list again from its first page (at most 20 characters).
    Q_INVOKABLE void searchTeam(const QString& text);
    /// The second layout's first load: both first pages and the product choices.
    Q_INVOKABLE void loadTeamLists();
    /// The filter icon: the member filter on the members tab, the date and product sheet on the orders tab.
    Q_INVOKABLE void openTeamFilter();
    void confirmMemberFilter(int typeIndex, int levelIndex);
    void applyOrderFilter(const QVariantMap& result);
    Q_INVOKABLE void openTeamMember(int index);
    Q_INVOKABLE void editMemberRemark(int index);
    Q_INVOKABLE void copyTeamOrderUid(int index);
    /// The level card: the level page once the user's level name is known, nothing before.
    Q_INVOKABLE void openTeamLevelCard();
    Q_INVOKABLE void openSvipRewardPool();
    Q_INVOKABLE void openTeamDailyReport();

    /// current ÷ target, at most 1; 0 for a zero target.
    static double calculateProgress(double current, double target);
    /// "Investing" for 1, "End Custody" for anything else.
    static QString teamOrderStatusText(qint64 status);
    /// Epoch milliseconds as local "yyyy/MM/dd HH:mm:ss" (the year unpadded); an unreadable text as it came.
    static QString formatTimestamp(const QString& text);
    static QVariantMap teamMemberRow(const MyTeamMemberBeanDataContent& member);
    static QVariantMap teamOrderRow(const TeamOrderItems& order);
    /// The two views of the performance card from the figures (nothing masked).
    static AiTeamPerformanceCard performanceCard(const QJsonObject& performance, const std::optional<AIAssetResponse>& balances);

    // ---- what the tab and its sub-pages show (every AI figure masked while amounts are hidden) ----
    QString yesterdayText() const;
    QString cryptoName() const;
    /// "≈ " with the fiat sign while amounts show; the mask alone while hidden.
    QString fiatLine() const;
    bool showNodePlan() const;
    AiSummaryFigures botSummary() const;
    AiSummaryFigures poolSummary() const;
    /// The order groups of the holdings page (pledge rows on the fixed-period group) or the pool page.
    QVariantList botGroups() const { return holdingGroups(false); }
    QVariantList poolGroups() const { return holdingGroups(true); }
    QVariantList holdingGroups(bool poolPage) const;
    QVariantList productCards() const;
    QVariantList assetSections() const;
    /// The pledge controls show only when the home page knows the user registered for pledging.
    bool pledgeEnabled() const;

    /// Shortcut cells and entries: each runs the account check first while no account is known.
    Q_INVOKABLE void tapShortcut(const QString& name);
    Q_INVOKABLE void openHistory();
    Q_INVOKABLE void openIncomeAnalysis();
    Q_INVOKABLE void openNodePlan();
    Q_INVOKABLE void openExchange();
    Q_INVOKABLE void openTeamPage();
    /// The team level page, with the level and the team's accumulated earnings.
    Q_INVOKABLE void openTeamLevel();
    Q_INVOKABLE void openEndDelegation();
    Q_INVOKABLE void openStrategyBoost();
    Q_INVOKABLE void openProduct(const QString& productId, bool fromPool = false);
    /// "Deposit" on a recommended card: the start event, then the same page as the card.
    Q_INVOKABLE void depositProduct(const QString& productId, bool fromPool = false);
    /// A label's explanation in the basic dialog with "OK".
    Q_INVOKABLE void showInfo(const QString& title, const QString& text);
    Q_INVOKABLE void askCloseUpgradeCard();
    Q_INVOKABLE void openOrder(const QString& orderId, const QString& productId, bool pledgeItem = false);
    /// "Go Claim" (trial-fund earnings) and "Withdrawn Earnings" (the profit pool).
    Q_INVOKABLE void openWithdrawal(const QString& type);
    /// The visibility detector's fraction: a full view after a full hide runs the account check.
    Q_INVOKABLE void reportVisibleFraction(double fraction);

    // ---- rules shared with the tests ----
    /// An order of the summary qualifies for the strategy-upgrade card.
    static bool hasUpgradeable(const AIOrderSummary& summary);
    /// The total in the valuation coin: BTC or USDT figure, cut at the coin's precision.
    static QString totalAmountText(const std::optional<AIAssetResponse>& balances, const QString& cryptoName,
                                   std::optional<int> tokenPrecision);
    /// The value of yesterday's team profit when the team daily dialog is due; nothing otherwise.
    static std::optional<QString> teamDailyValue(const std::optional<OrderedJson>& finished, const QString& shownForId,
                                                 const QString& userId);
    /// The requested VIP level of the next configuration (level 6 stays 6).
    static int nextVipLevel(int level) { return level == 6 ? 6 : level + 1; }
    /// An AI figure or the mask.
    QString masked(const QString& text) const { return _hideAssetAmount ? mask : text; }

Q_SIGNALS:
    void hideAssetAmountChanged();
    void hideLessThanOneUsdtChanged();
    void textsChanged();
    void totalAssetAmountTextChanged();
    void totalAssetFiatAmountTextChanged();
    void cryptoNameChanged();
    void fiatLineChanged();
    void accountChanged();
    void aiAccountOpenedChanged();
    void isProfitAnalysisEnabledChanged();
    void showStrategyUpgradeCardChanged();
    void hasUpgradeableOrderChanged();
    void isNewVeVozUserChanged();
    void teamDailySwitchChanged();
    void signedInChanged();
    void dataChanged();
    void hasBalancesChanged();
    void hasOrderSummaryChanged();
    void yesterdayTextChanged();
    void showNodePlanChanged();
    void botSummaryChanged();
    void poolSummaryChanged();
    void botGroupsChanged();
    void poolGroupsChanged();
    void productCardsChanged();
    void assetSectionsChanged();
    void veVozGuideBannersChanged();
    void pledgeChanged();
    void isPledgeModeChanged();
    void selectedPledgeCountChanged();
    void totalAvailablePledgeTextChanged();
    void pledgeAmountTextChanged();
    void pledgeEnabledChanged();
    void teamChanged();
    void isTeamOrderTabChanged();
    void tabControllerChanged();
    void tabTeamControllerChanged();
    void memberTotalChanged();
    void orderTotalChanged();
    void hasMoreMembersChanged();
    void hasMoreOrdersChanged();
    void teamLevelNameChanged();
    void teamLevelTextChanged();
    void isEdgePoolOpenChanged();
    void edgePoolAmountTextChanged();
    void searchTextChanged();
    void teamCardIndexChanged();
    void teamPerformanceViewChanged();
    void searchHasFocusChanged();
    void teamViewChanged();
    void teamHeaderChanged();
    void teamPerformanceCardChanged();
    void teamMemberRowsChanged();
    void teamOrderRowsChanged();
    void signOutEvents(int code);
    /// The team daily dialog is due with yesterday's figure.
    void teamDailyTipsRequested(const QString& amount);
    /// A balance load ended, whatever its outcome (the pull to refresh completes on it).
    void balanceLoadEnded();

private:
    void runTask(QCoro::Task<> task);
    void _followUser();
    /// Empties everything that belongs to one user.
    void _resetUserState();
    void _recomputeTotal();
    void _recomputeFiat();
    void _startAccountLoads(bool forceHideLoading, bool withEdgePool);
    bool _stale(quint64 epoch) const { return epoch != _userEpoch; }
    /// A load's answer goes into slot, then changed is signalled; no answer, a gone controller or
    /// another user by then leaves everything as it was.
    template<class T, class Slot>
    QCoro::Task<> _keepAnswer(QCoro::Task<std::optional<T>> load, Slot& slot, void (AIAssetController::*changed)());
    static qint64 currentUserId();

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    SubmitGuard _submit;
    QList<QMetaObject::Connection> _connections;
    Subscription _refreshEvents;
    qint64 _userId = 0;
    quint64 _userEpoch = 0;
    bool _started = false;

    bool _teamDailySwitch = false;
    bool _hideAssetAmount = false;
    bool _hideLessThanOneUsdt = false;
    std::optional<AIAssetResponse> _balances;
    std::optional<AIOrderSummary> _orderSummary;
    std::optional<QList<AiAllAssetData>> _allAssetSummary;
    std::optional<QList<OrderPieChartEntity>> _orderPieChart;
    std::optional<MyTeamUserProfitInfoData> _myTeamProfitInfo;
    std::optional<AllFeeData> _allFeeData;
    QString _totalAssetAmountText = QStringLiteral("--");
    QString _totalAssetFiatAmountText = QStringLiteral("--");
    bool _totalWatched = false;
    bool _isAiAccountOpened = false;
    bool _isProfitAnalysisEnabled = false;
    bool _isTabVisible = false;
    bool _showStrategyUpgradeCard = true;
    bool _hasUpgradeableOrder = false;
    bool _isNewVeVozUser = false;
    QList<HomeBannerItem> _veVozGuideBanners;
    RefreshController _refreshController;
    bool _isTeamOrderTab = false;
    AiTabController* _tabController = nullptr;
    AiTabController* _tabTeamController = nullptr;
    QString _teamLevelName, _teamLevelText;
    MyTeamUserProfitInfoData _teamAccountInfo;
    QString _searchText;
    int _teamCardIndex = 0;
    bool _searchHasFocus = false;
    QList<MyTeamMemberBeanDataContent> _teamMembers;
    QList<TeamOrderItems> _teamOrders;
    bool _hasMoreMembers = true, _hasMoreOrders = true;
    QString _memberTotal = QStringLiteral("0"), _orderTotal = QStringLiteral("0");
    QList<BottomSheetEntity> _productChoices;
    QList<ProductListItems> _aiProducts;
    QList<AiPledgeEligibleOrder> _pledgeEligibleOrders;
    QHash<QString, AiPledgeEligibleOrder> _pledgeEligibleOrderMap;
    bool _isPledgeMode = false;
    QSet<QString> _selectedPledgeOrderIds;
    QString _pledgeAmountText;
    BottomSheetEntity _selectedProduct;
    QJsonObject _teamPerformanceInfo, _nextVipConfig;
    bool _isEdgePoolOpen = false;
    QString _edgePoolAmountText;
    QList<DialogReleaseBean> _referralTypeOptions, _levelOptions;
    std::optional<qint64> _lastAccountInfoTime;
    double _lastVisibleFraction = 0;

    /// Announces each shown value that moved on its own signal, then textsChanged().
    void publishTexts();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedTexts
    {
        std::optional<QString> totalAssetAmountText;
        std::optional<QString> totalAssetFiatAmountText;
        std::optional<QString> cryptoName;
        std::optional<QString> fiatLine;
    } _announcedTexts;

    /// Announces each shown value that moved on its own signal, then accountChanged().
    void publishAccount();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedAccount
    {
        std::optional<bool> aiAccountOpened;
        std::optional<bool> isProfitAnalysisEnabled;
        std::optional<bool> showStrategyUpgradeCard;
        std::optional<bool> hasUpgradeableOrder;
        std::optional<bool> isNewVeVozUser;
        std::optional<bool> teamDailySwitch;
        std::optional<bool> signedIn;
    } _announcedAccount;

    /// Announces each shown value that moved on its own signal, then dataChanged().
    void publishData();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedData
    {
        std::optional<bool> hasBalances;
        std::optional<bool> hasOrderSummary;
        std::optional<QString> yesterdayText;
        std::optional<bool> showNodePlan;
        std::optional<AiSummaryFigures> botSummary;
        std::optional<AiSummaryFigures> poolSummary;
        std::optional<QVariantList> botGroups;
        std::optional<QVariantList> poolGroups;
        std::optional<QVariantList> productCards;
        std::optional<QVariantList> assetSections;
        std::optional<QVariantList> veVozGuideBanners;
    } _announcedData;

    /// Announces each shown value that moved on its own signal, then pledgeChanged().
    void publishPledge();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedPledge
    {
        std::optional<bool> isPledgeMode;
        std::optional<int> selectedPledgeCount;
        std::optional<QString> totalAvailablePledgeText;
        std::optional<QString> pledgeAmountText;
        std::optional<bool> pledgeEnabled;
    } _announcedPledge;

    /// Announces each shown value that moved on its own signal, then teamChanged().
    void publishTeam();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedTeam
    {
        std::optional<bool> isTeamOrderTab;
        std::optional<QString> memberTotal;
        std::optional<QString> orderTotal;
        std::optional<bool> hasMoreMembers;
        std::optional<bool> hasMoreOrders;
        std::optional<QString> teamLevelName;
        std::optional<QString> teamLevelText;
        std::optional<bool> isEdgePoolOpen;
        std::optional<QString> edgePoolAmountText;
        std::optional<QString> searchText;
        std::optional<int> teamCardIndex;
    } _announcedTeam;

    /// Announces each shown value that moved on its own signal, then teamViewChanged().
    void publishTeamView();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedTeamView
    {
        std::optional<AiTeamHeader> teamHeader;
        std::optional<AiTeamPerformanceCard> teamPerformanceCard;
        std::optional<QVariantList> teamMemberRows;
        std::optional<QVariantList> teamOrderRows;
    } _announcedTeamView;
};

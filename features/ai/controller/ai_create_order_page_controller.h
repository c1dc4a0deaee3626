#pragma once
// The subscription form of one AI product: payment coin and fund accounts from the spot and AI
// balances, the amount with its minimum, minted quantity and estimates, the product's coupons (a
// trial cash coupon pins amount and coin, a funding coupon pins USDT and may be matched
// automatically), the checks before submission and the order with its status steps, the trading
// signals paged in as the page nears its end, the yields against BTC and ETH, and the new-user
// activity follow-up of a first fixed order.
#include "common/utils/reload_guard.h"
#include "candle_engine/entity/k_line_entity.h"
#include "candle_engine/entity/order_entity.h"
#include "common/base/base_controller.h"
#include "common/market/market_rows.h"
#include "common/network/submit_guard.h"
#include "features/activity/models/activity_models.h"
#include "features/ai/models/ai_records.h"
#include "common/models/bottom_sheet_entity.h"
#include "features/ai/utils/ai_yield_series.h"
#include "features/ai/widgets/load_state.h"
#include "platform/decimal/decimal.h"

#include <QMap>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/// One entry of a coin or account list: besides the shared picker fields, the unrounded amount
/// (`value`) and its value in USDT (`subValue`).
struct AiPayEntry : BottomSheetEntity
{
    QString value;
    QString subValue;
};

/// The order overview's three times as the page shows them.
struct AiOrderOverviewTexts
{
    Q_GADGET
    QML_VALUE_TYPE(aiOrderOverviewTexts)
    Q_PROPERTY(QString purchase MEMBER purchase)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString income MEMBER income)

public:
    QString purchase, value, income;
    bool operator==(const AiOrderOverviewTexts&) const = default;
};

/// The product header above the form; stats are its rows of label, content and value.
struct AiOrderHeader
{
    Q_GADGET
    QML_VALUE_TYPE(aiOrderHeader)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool recommended MEMBER recommended)
    Q_PROPERTY(QString line MEMBER line)
    Q_PROPERTY(QString apyContent MEMBER apyContent)
    Q_PROPERTY(QString rate MEMBER rate)
    Q_PROPERTY(bool hasType MEMBER hasType)
    Q_PROPERTY(QVariantList stats MEMBER stats)

public:
    QString name;
    bool recommended = false;
    QString line, apyContent, rate;
    bool hasType = false;
    QVariantList stats;
    bool operator==(const AiOrderHeader&) const = default;
};

/// The signal window's figures as shown ("--" when unknown), and whether they are loading.
struct AiSignalStatsTexts
{
    Q_GADGET
    QML_VALUE_TYPE(aiSignalStatsTexts)
    Q_PROPERTY(QString returns MEMBER returns)
    Q_PROPERTY(QString orders MEMBER orders)
    Q_PROPERTY(QString winRate MEMBER winRate)
    Q_PROPERTY(bool loading MEMBER loading)

public:
    QString returns, orders, winRate;
    bool loading = false;
    bool operator==(const AiSignalStatsTexts&) const = default;
};

class AiCreateOrderPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int loadState READ loadState NOTIFY loadStateChanged)
    Q_PROPERTY(AiOrderHeader header READ header NOTIFY headerChanged)
    Q_PROPERTY(QString productName READ productName NOTIFY productNameChanged)
    Q_PROPERTY(bool isMintProduct READ isMintProduct NOTIFY isMintProductChanged)
    Q_PROPERTY(QString annualRateText READ annualRateText NOTIFY annualRateTextChanged)
    Q_PROPERTY(QString hostingPeriodText READ hostingPeriodText NOTIFY hostingPeriodTextChanged)
    Q_PROPERTY(bool isInfoExpanded READ isInfoExpanded WRITE setInfoExpanded NOTIFY infoExpandedChanged)
    Q_PROPERTY(QStringList sectionTitles READ sectionTitles CONSTANT)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(bool isRulesTabSelected READ isRulesTabSelected NOTIFY isRulesTabSelectedChanged)
    Q_PROPERTY(bool needBindInviter READ needBindInviter NOTIFY inviterChanged)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountTextByUser NOTIFY amountTextChanged)
    Q_PROPERTY(bool amountFocused READ amountFocused WRITE setAmountFocused NOTIFY amountFocusedChanged)
    Q_PROPERTY(QString amountTips READ amountTips NOTIFY amountTipsChanged)
    Q_PROPERTY(QString amountHint READ amountHint NOTIFY amountHintChanged)
    Q_PROPERTY(QString minAmountInCoin READ minAmountInCoin NOTIFY minAmountInCoinChanged)
    Q_PROPERTY(QString selectedCoinName READ selectedCoinName NOTIFY selectedCoinNameChanged)
    Q_PROPERTY(QString selectedCoinAvailable READ selectedCoinAvailable NOTIFY selectedCoinAvailableChanged)
    Q_PROPERTY(QString payAccountName READ payAccountName NOTIFY payAccountNameChanged)
    Q_PROPERTY(bool showMintAmount READ showMintAmount NOTIFY showMintAmountChanged)
    Q_PROPERTY(QString mintQuantityText READ mintQuantityText NOTIFY mintQuantityTextChanged)
    Q_PROPERTY(QString estimatedDailyEarnings READ estimatedDailyEarnings NOTIFY estimatedDailyEarningsChanged)
    Q_PROPERTY(QString estimated30DayEarnings READ estimated30DayEarnings NOTIFY estimated30DayEarningsChanged)
    Q_PROPERTY(QString estimatedAnnualEarnings READ estimatedAnnualEarnings NOTIFY estimatedAnnualEarningsChanged)
    Q_PROPERTY(QString estimatedMaturityEarnings READ estimatedMaturityEarnings NOTIFY estimatedMaturityEarningsChanged)
    Q_PROPERTY(bool isAmountValid READ isAmountValid NOTIFY isAmountValidChanged)
    Q_PROPERTY(bool autoRenewal READ autoRenewal WRITE setAutoRenewal NOTIFY autoRenewalChanged)
    Q_PROPERTY(bool canEditAmountInput READ canEditAmountInput NOTIFY canEditAmountInputChanged)
    Q_PROPERTY(bool hasCoupons READ hasCoupons NOTIFY hasCouponsChanged)
    Q_PROPERTY(QString couponText READ couponText NOTIFY couponTextChanged)
    /// The coupon row: the chosen coupon, "Available (n)" or "No Available Coupons".
    Q_PROPERTY(QString couponSummary READ couponSummary NOTIFY couponSummaryChanged)
    Q_PROPERTY(bool hasSelectedCoupon READ hasSelectedCoupon NOTIFY hasSelectedCouponChanged)
    Q_PROPERTY(bool isCashCouponSelected READ isCashCouponSelected NOTIFY isCashCouponSelectedChanged)
    Q_PROPERTY(bool isFundingCouponSelected READ isFundingCouponSelected NOTIFY isFundingCouponSelectedChanged)
    Q_PROPERTY(QString selectedFundingCouponAmountText READ selectedFundingCouponAmountText NOTIFY selectedFundingCouponAmountTextChanged)
    Q_PROPERTY(QString fundingMinOrderAmountTips READ fundingMinOrderAmountTips NOTIFY fundingMinOrderAmountTipsChanged)
    Q_PROPERTY(bool shouldShowAutoMatchedFundingTips READ shouldShowAutoMatchedFundingTips NOTIFY shouldShowAutoMatchedFundingTipsChanged)
    Q_PROPERTY(bool shouldShowFundingMinOrderInlineTips READ shouldShowFundingMinOrderInlineTips NOTIFY shouldShowFundingMinOrderInlineTipsChanged)
    Q_PROPERTY(QVariantList coinRows READ coinRows NOTIFY coinRowsChanged)
    Q_PROPERTY(QVariantList accountRows READ accountRows NOTIFY accountRowsChanged)
    Q_PROPERTY(QVariantList couponRows READ couponRows NOTIFY couponRowsChanged)
    Q_PROPERTY(QVariantList signalRows READ signalRows NOTIFY signalRowsChanged)
    Q_PROPERTY(bool hasMoreSignals READ hasMoreSignals NOTIFY hasMoreSignalsChanged)
    /// The signal chart's window in hours: 4, 12 or 24.
    Q_PROPERTY(int aiSignalRangeHours READ aiSignalRangeHours WRITE setAiSignalRangeHours NOTIFY aiSignalRangeHoursChanged)
    Q_PROPERTY(bool signalKlineLoading READ signalKlineLoading NOTIFY signalKlineLoadingChanged)
    Q_PROPERTY(int signalKlineCount READ signalKlineCount NOTIFY signalKlineCountChanged)
    Q_PROPERTY(AiSignalStatsTexts signalStatsTexts READ signalStatsTexts NOTIFY signalStatsChanged)
    Q_PROPERTY(QVariantList yieldDates READ yieldDatesVariant NOTIFY yieldDatesChanged)
    Q_PROPERTY(QVariantList productYields READ productYieldsVariant NOTIFY productYieldsChanged)
    Q_PROPERTY(QVariantList btcYields READ btcYieldsVariant NOTIFY btcYieldsChanged)
    Q_PROPERTY(QVariantList ethYields READ ethYieldsVariant NOTIFY ethYieldsChanged)
    Q_PROPERTY(QVariantList radarValues READ radarValues NOTIFY radarValuesChanged)
    /// The assessment's overall score as sent; empty without an assessment.
    Q_PROPERTY(QString radarAverage READ radarAverage NOTIFY radarAverageChanged)
    Q_PROPERTY(QStringList radarAxes READ radarAxes CONSTANT)
    /// The payout times of each time zone: zone, compounding, earnings, rewards.
    Q_PROPERTY(QVariantList payoutScheduleRows READ payoutScheduleRows CONSTANT)
    /// The AI Daily product's daily rate by holding week: week, daily rate, annualised text.
    Q_PROPERTY(QVariantList weeklyRateRows READ weeklyRateRows CONSTANT)
    Q_PROPERTY(AiOrderOverviewTexts overviewTexts READ overviewTexts NOTIFY overviewChanged)
    Q_PROPERTY(QString placingStatus READ placingStatus NOTIFY placingStatusChanged)

public:
    explicit AiCreateOrderPageController(QObject* parent = nullptr);
    void onInit() override;
    /// The route arguments "mProductId" and "couponId".
    void readArguments(const QVariant& arguments);

    // ---- state read by the page and the tests ----
    int loadState() const { return _loadState; }
    const ProductListItems& productDetail() const { return _productDetail; }
    AiOrderHeader header() const;
    QString productName() const { return _productDetail.productName.value_or(QString()); }
    bool isMintProduct() const { return _isMintProduct; }
    QString annualRateText() const { return _annualRateText; }
    QString hostingPeriodText() const { return _hostingPeriodText; }
    bool isInfoExpanded() const { return _isInfoExpanded; }
    void setInfoExpanded(bool v);
    QStringList sectionTitles() const;
    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);
    bool isRulesTabSelected() const { return _tabIndex == 1; }
    bool needBindInviter() const { return _needBindInviter; }
    QString inviteCode() const { return _inviteCode; }
    bool hasDeposited() const { return _hasDeposited; }
    QString amountText() const { return _amountText; }
    /// The input's change: the text, then amountChange.
    void setAmountTextByUser(const QString& text);
    /// Sets the text without recomputing (the form's own writes).
    void setAmountText(const QString& text);
    bool amountFocused() const { return _amountFocused; }
    void setAmountFocused(bool focused);
    QString amountTips() const { return _amountTips; }
    QString amountHint() const;
    QString minAmountInCoin() const { return _minAmountInCoin; }
    QString selectedCoinName() const { return _selectedCoin.name.value_or(QString()); }
    QString selectedCoinAvailable() const { return _selectedCoin.bizType.toString(); }
    QString payAccountName() const { return getAccountName(_payAccountType).value_or(QString()); }
    bool showMintAmount() const { return _showMintAmount; }
    QString mintQuantity() const { return _mintQuantity; }
    QString mintQuantityText() const { return _mintQuantityText; }
    QString estimatedDailyEarnings() const { return _estimatedDailyEarnings; }
    QString estimated30DayEarnings() const { return _estimated30DayEarnings; }
    QString estimatedAnnualEarnings() const { return _estimatedAnnualEarnings; }
    QString estimatedMaturityEarnings() const { return _estimatedMaturityEarnings; }
    bool isAmountValid() const { return _isAmountValid; }
    bool autoRenewal() const { return _autoRenewal; }
    void setAutoRenewal(bool v);
    /// The box: on at once; off only after the warning's "Waiving returns".
    Q_INVOKABLE void tapAutoRenewal();
    Q_INVOKABLE void explainAutoRenewal();
    bool hasCoupons() const { return _hasCoupons; }
    QString couponText() const;
    QString couponSummary() const;
    bool hasSelectedCoupon() const { return _selectedCoupon.couponId.has_value(); }
    const QList<SpotAsset>& spotAssets() const { return _spotAssets; }
    const QList<AiBalancesAssets>& aiAssets() const { return _aiAssets; }
    const QList<AiPayEntry>& coinList() const { return _coinList; }
    const AiPayEntry& selectedCoin() const { return _selectedCoin; }
    /// The last non-empty rate answer: coin code -> target code -> rate (both lower case).
    const QMap<QString, QMap<QString, Decimal>>& convertMap() const { return _convertMap; }
    /// The product's minimum in USDT, as the product record gave it.
    QString minQuantity() const { return _minQuantity; }
    QString productId() const { return _productId; }
    const QList<AiPayEntry>& accountList() const { return _accountList; }
    int payAccountType() const { return _payAccountType; }
    QList<int> payTypes() const { return _payTypes; }
    const CouponItemEntity& selectedCoupon() const { return _selectedCoupon; }
    QString selectedCouponId() const { return _selectedCouponId; }
    /// The funding coupon the typed amount matched, as text; empty when none.
    QString autoMatchedCouponId() const { return _autoMatchedCouponId; }
    QVariantList coinRows() const;
    QVariantList accountRows() const;
    QVariantList couponRows() const;
    QVariantList signalRows() const;
    bool hasMoreSignals() const { return _hasMoreSignals; }
    bool isLoadingSignals() const { return _isLoadingSignals; }
    const QList<AiTradingsignalsEntity>& tradeSignals() const { return _tradeSignals; }
    /// (time, buy) per loaded signal, for the signal chart.
    const QList<QPair<qint64, bool>>& signalOrderMarkers() const { return _signalOrderMarkers; }
    int signalPageNo() const { return _signalPageNo; }
    int aiSignalRangeHours() const { return _aiSignalRangeHours; }
    /// Another window reloads the statistics, then the candles; the same one does nothing.
    void setAiSignalRangeHours(int hours);
    bool signalKlineLoading() const { return _signalKlineLoading; }
    int signalKlineCount() const { return int(_signalKlines->size()); }
    /// The 5-minute candles under the signal chart, oldest first.
    KLineListPtr signalKlines() const { return _signalKlines; }
    /// One chart mark per loaded signal: buy for a long position.
    std::vector<HistoryOrderEntity> signalMarks() const;
    AiSignalStatsTexts signalStatsTexts() const;
    static QVariantList payoutScheduleRows();
    static QVariantList weeklyRateRows();
    /// The add-balance sheet's two entries: deposit ("recharge") and transfer, each with its icon.
    static QVariantList addBalanceItems();
    /// A fraction as a percentage with 2 decimals, "--" when none.
    static QString signalPercentText(std::optional<double> fraction);
    const QList<qint64>& yieldDates() const { return _yields.days; }
    const QList<double>& productCumulativeYields() const { return _yields.own; }
    /// The numbers of the latest signal-page and benchmark requests: an older answer is dropped.
    quint64 signalRequestSeq() const { return _signalRequests.current(); }
    int benchmarkRequestSeq() const { return _yields.requestSeq(); }
    const QList<double>& btcCumulativeYields() const { return _yields.btc; }
    const QList<double>& ethCumulativeYields() const { return _yields.eth; }

    // The page-state names of the same fields (the form, coupon and signal code reads the ones above).
    const QList<AiPayEntry>& payCoinList() const { return _coinList; }
    const QList<AiPayEntry>& payAccountList() const { return _accountList; }
    const AiPayEntry& selectedPayCoin() const { return _selectedCoin; }
    QString amountErrorText() const { return _amountTips; }
    QString equivalentAmount() const { return _mintQuantity; }
    QString equivalentText() const { return _mintQuantityText; }
    bool isRulesTab() const { return isRulesTabSelected(); }
    QStringList tabTitles() const { return sectionTitles(); }
    const ProductListItems& product() const { return _productDetail; }
    const std::optional<AiOrderOverviewEntity>& orderOverview() const { return _overview; }
    const QList<qint64>& yieldDays() const { return _yields.days; }
    const QList<double>& cumulativeYields() const { return _yields.own; }
    const QList<double>& btcBenchmarkYields() const { return _yields.btc; }
    const QList<double>& ethBenchmarkYields() const { return _yields.eth; }
    int benchmarkRequestId() const { return _yields.requestSeq(); }
    bool needsInviteBinding() const { return _needBindInviter; }
    QString inviterCode() const { return _inviteCode; }
    bool showConversionInfo() const { return _showMintAmount; }
    bool isFixedTermProduct() const { return _isMintProduct; }
    bool signalsLoading() const { return _isLoadingSignals; }
    bool signalsHasMore() const { return _hasMoreSignals; }
    int signalsPageNo() const { return _signalPageNo; }
    quint64 signalsRequestId() const { return _signalRequests.current(); }
    int signalKlineRequestId() const { return _signalKlineRequestId; }
    bool signalStatsLoading() const { return _signalStatsLoading; }
    int signalStatsRequestId() const { return _signalStatsRequestId; }
    std::optional<double> signalReturns() const { return _signalReturns; }
    std::optional<double> signalWinRate() const { return _signalWinRate; }
    std::optional<qint64> signalOrders() const { return _signalOrders; }
    const std::optional<AiAssessmentInfoEntity>& aiAssessment() const { return _assessment; }
    QString estimatedYearEarnings() const { return _estimatedAnnualEarnings; }
    QString estimated30dEarnings() const { return _estimated30DayEarnings; }
    QString estimatedTotalEarnings() const { return _estimatedMaturityEarnings; }
    QString minAmount() const { return _minAmountInCoin; }
    const QMap<QString, QMap<QString, Decimal>>& conversionRates() const { return _convertMap; }
    QString minQuantityText() const { return _minQuantity; }
    const QList<CouponItemEntity>& coupons() const { return _coupons; }
    QString mProductId() const { return _productId; }
    /// The amount lies between the minimum and the available balance, or a cash coupon is chosen.
    bool canSubmit() const { return _isAmountValid; }
    /// The estimated-earnings block is always unfolded (nothing folds it).
    bool earningsExpanded() const { return _earningsExpanded; }
    /// The hint after a funding coupon was matched while typing; empty otherwise.
    QString autoMatchedCouponTips() const;
    /// The new-user activity answers, as the last check read them.
    const std::optional<ActivityCheckData>& newUserCheck() const { return _newUserCheck; }
    const std::optional<ActivityInviteTimeData>& inviteTimeData() const { return _inviteTimeData; }
    const QList<ActivityTaskItem>& activityTasks() const { return _activityTasks; }
    /// Symbol names of the four-tab symbol selector; only their count is used and no screen shows it.
    static QStringList signalSymbols()
    {
        return {QStringLiteral("BTC/USDT"), QStringLiteral("ETH/USDT"), QStringLiteral("SOL/USDT"), QStringLiteral("TRX/USDT")};
    }
    int symbolTabIndex() const { return _symbolTabIndex; }
    void setSymbolTabIndex(int index)
    {
        if (index >= 0 && index < signalSymbols().size())
            _symbolTabIndex = index;
    }
    QVariantList yieldDatesVariant() const;
    QVariantList productYieldsVariant() const;
    QVariantList btcYieldsVariant() const;
    QVariantList ethYieldsVariant() const;
    QVariantList radarValues() const;
    QString radarAverage() const;
    QStringList radarAxes() const;
    AiOrderOverviewTexts overviewTexts() const;
    QString placingStatus() const { return _placingStatus; }
    /// The placing dialog's first status: minting for a mint product, else adapting the strategy.
    void startPlacingStatus();

    // ---- coupon figures ----
    bool isCashCouponSelected() const;
    bool isFundingCouponSelected() const;
    Decimal selectedFundingCouponAmount() const;
    QString selectedFundingCouponAmountText() const;
    Decimal fundingMinOrderAmount() const;
    QString fundingMinOrderAmountText() const;
    QString fundingMinOrderAmountTips() const;
    bool shouldShowAutoMatchedFundingTips() const;
    bool shouldShowFundingMinOrderInlineTips() const;
    bool canEditAmountInput() const;

    // ---- balances, coins and accounts ----
    // quiet: the coupon reload at the end runs without the loading overlay (the refresh after an order of unknown outcome).
    QCoro::Task<> getSpotAssets(std::optional<QString> selCurrency = std::nullopt, bool quiet = false);
    QCoro::Task<> getAiAssets(std::optional<QString> selCurrency, bool quiet = false);
    QCoro::Task<> setCoinListData(std::optional<QString> selCurrency, bool quiet = false);
    static QList<AiPayEntry> mergeCoinPairDatas(const QList<AiPayEntry>& spotEntries, const QList<AiPayEntry>& aiEntries);
    QCoro::Task<> setAccountDatas();
    QCoro::Task<> _fetchCovertMapData(QString code);
    void _switchCurrentCoinToUsdt();
    void amountChange();
    Decimal _calculateCastingQuantityByAmount(const Decimal& amount) const;
    static std::optional<QString> getAccountName(int kind);
    void handlePaymentCoinChangedByUser();
    /// The coin sheet's choice: the coin, an empty amount, then the recomputations.
    Q_INVOKABLE void chooseCoin(int index);
    /// The account sheet's answer: the selected flags of the spot and AI entries.
    Q_INVOKABLE void chooseAccounts(bool spot, bool ai);
    Q_INVOKABLE void fillMax();

    // ---- coupons, checks and submission ----
    QCoro::Task<> couponList(QString productId, bool isShowLoading = true);
    bool _tryAutoSelectBestFundingCouponByInput();
    void clearSelectedCoupon(bool clearAmount = true);
    /// Forgets the automatic match, so its "matched for you" tip goes.
    void resetAutoMatchedFundingCouponTips() { _autoMatchedCouponId.clear(); }
    bool validateFundingCouponBeforeSubmit();
    bool checkUserBalance();
    QCoro::Task<> getUserInviteFather(bool openGuidance = true);
    /// The coupon sheet's answer: an id, or 0 for no coupon.
    Q_INVOKABLE void chooseCoupon(qint64 couponId);
    QCoro::Task<> createAiOrder(QString inviteCode);
    /// What the submit tap did: "deposit", "enterAmount", "lowBalance", "funding", "minimum",
    /// "bind" or "order".
    QString submitStep();
    Q_INVOKABLE void submit();

    // ---- sheets and dialogs ----
    Q_INVOKABLE void showSwitchPaymentCoin();
    Q_INVOKABLE void showSwitchPaymentAccount();
    Q_INVOKABLE void openCouponSheet();
    Q_INVOKABLE void showProfitRulesSheet();
    Q_INVOKABLE void showAddBalanceDialog();
    Q_INVOKABLE void showBindInvitationCodeDialog(const QString& mode);
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void share();
    void showOrderGuidanceDialog(bool needBind);

    // ---- signals, yields, activity ----
    Q_INVOKABLE void onMainScrollNearBottom(double offset, double maxExtent);
    QCoro::Task<> loadMoreTradeSignals();
    QCoro::Task<> refreshTradeSignals();
    QCoro::Task<> _fetchTradeSignalsPage();
    void _syncHistoryOrdersFromTradeSignals();
    QCoro::Task<> fetchAiSignalKline();
    QCoro::Task<> fetchAiSignalStats();
    QCoro::Task<> _applyDailyYieldRatesFromProductDetail(ProductListItems product);
    QCoro::Task<> _fetchBenchmarkYieldRates();
    QCoro::Task<> _checkActivityTime();
    QCoro::Task<> _checkNewUserInfoRegister(bool skipTasks);
    QCoro::Task<> getProductDetail(QString productId);

    /// The product and what follows from it (kind, period, rate texts), as the detail load sets it.
    void applyProduct(const ProductListItems& product);

    /// Test seams: the state the loads would set.
    void setConvertMapForTest(const QMap<QString, QMap<QString, Decimal>>& map) { _convertMap = map; }
    void setSelectedCoinForTest(const AiPayEntry& coin) { _selectedCoin = coin; }
    void setCouponsForTest(const QList<CouponItemEntity>& coupons);
    void setSelectedCouponForTest(const CouponItemEntity& c) { _selectedCoupon = c; }
    void setHasDepositedForTest(bool v) { _hasDeposited = v; }
    void setNeedBindInviterForTest(bool v) { _needBindInviter = v; }
    /// Milliseconds between the status steps of a placed order (800 in the app).
    static void setStepDelayForTest(int ms);

Q_SIGNALS:
    void loadStateChanged();
    void productChanged();
    void headerChanged();
    void productNameChanged();
    void isMintProductChanged();
    void annualRateTextChanged();
    void formChanged();
    void hostingPeriodTextChanged();
    void amountTipsChanged();
    void amountHintChanged();
    void minAmountInCoinChanged();
    void selectedCoinNameChanged();
    void selectedCoinAvailableChanged();
    void payAccountNameChanged();
    void showMintAmountChanged();
    void mintQuantityTextChanged();
    void estimatedDailyEarningsChanged();
    void estimated30DayEarningsChanged();
    void estimatedAnnualEarningsChanged();
    void estimatedMaturityEarningsChanged();
    void isAmountValidChanged();
    void autoRenewalChanged();
    void canEditAmountInputChanged();
    void hasCouponsChanged();
    void couponTextChanged();
    void couponSummaryChanged();
    void hasSelectedCouponChanged();
    void isCashCouponSelectedChanged();
    void isFundingCouponSelectedChanged();
    void selectedFundingCouponAmountTextChanged();
    void fundingMinOrderAmountTipsChanged();
    void shouldShowAutoMatchedFundingTipsChanged();
    void shouldShowFundingMinOrderInlineTipsChanged();
    void coinRowsChanged();
    void accountRowsChanged();
    void couponRowsChanged();
    void infoExpandedChanged();
    void tabIndexChanged();
    void isRulesTabSelectedChanged();
    void inviterChanged();
    void amountTextChanged();
    void amountFocusedChanged();
    void signalsChanged();
    void signalRowsChanged();
    void hasMoreSignalsChanged();
    void signalChartChanged();
    void aiSignalRangeHoursChanged();
    void signalKlineLoadingChanged();
    void signalKlineCountChanged();
    void signalStatsChanged();
    void yieldsChanged();
    void yieldDatesChanged();
    void productYieldsChanged();
    void btcYieldsChanged();
    void ethYieldsChanged();
    void assessmentChanged();
    void radarValuesChanged();
    void radarAverageChanged();
    void overviewChanged();
    void placingStatusChanged();
    /// The amount input should take the focus (after an empty submit).
    void focusAmountRequested();

private:
    void setLoadState(int s);
    void setPlacingStatus(const QString& s);
    AiPayEntry usdtEntry() const;
    AiPayEntry coinEntryOf(const QString& currency, std::optional<qint64> currencyId, const std::optional<QString>& available,
                           const std::optional<QString>& usdtValue) const;
    /// Steps 4 to 8 of the amount change: value in USDT, fee, minted amount, validity, estimates.
    /// False when the product's rate is missing (the estimates are left as they were).
    bool recomputeDerived(const Decimal& amount);
    void resetZero();
    Decimal availableAmount() const;
    QCoro::Task<> _checkUserIsRecharge();
    /// The spot and the AI account, both ticked: start-up's step before the loads.
    void addPaymentAccounts();
    QCoro::Task<> _getMyActivity();
    QCoro::Task<> _loadTaskCoupons(QList<ActivityTaskItem> tasks);
    void showSubmitSuccessDialog(const AiCreateOrderEntity& order);
    QCoro::Task<> runSheet(QString url, QVariantMap properties, std::function<void(QVariant)> onResult);

    int _loadState = LoadState::State_Loading;
    ProductListItems _productDetail;
    bool _isMintProduct = false;
    bool _showMintAmount = true;
    QString _annualRateText = QStringLiteral("--");
    QString _hostingPeriodText = QStringLiteral("0");
    bool _isInfoExpanded = true;
    int _tabIndex = 0;
    int _symbolTabIndex = 0;
    QString _productId;
    QString _minQuantity = QStringLiteral("0");
    bool _hasMinQuantity = false;
    QString _amountText;
    bool _amountFocused = false;
    QString _amountTips;
    QString _minAmountInCoin = QStringLiteral("0.00");
    QString _mintQuantity = QStringLiteral("0.00");
    QString _mintQuantityText = QStringLiteral("0.00");
    QString _estimatedDailyEarnings = QStringLiteral("0.00");
    QString _estimated30DayEarnings = QStringLiteral("0.00");
    QString _estimatedAnnualEarnings = QStringLiteral("0.00");
    QString _estimatedMaturityEarnings = QStringLiteral("0.00");
    bool _isAmountValid = false;
    bool _autoRenewal = true;
    QList<SpotAsset> _spotAssets;
    QList<AiBalancesAssets> _aiAssets;
    QList<AiPayEntry> _coinList;
    QList<AiPayEntry> _accountList;
    AiPayEntry _selectedCoin;
    int _payAccountType = -1;
    QList<int> _payTypes{1, 9};
    QMap<QString, QMap<QString, Decimal>> _convertMap;
    QList<CouponItemEntity> _coupons;
    bool _hasCoupons = false;
    CouponItemEntity _selectedCoupon;
    QString _selectedCouponId;
    QString _autoMatchedCouponId;
    bool _earningsExpanded = true;
    std::optional<ActivityCheckData> _newUserCheck;
    std::optional<ActivityInviteTimeData> _inviteTimeData;
    QList<ActivityTaskItem> _activityTasks;
    bool _needBindInviter = false;
    QString _inviteCode;
    bool _hasDeposited = false;
    QList<AiTradingsignalsEntity> _tradeSignals;
    QList<QPair<qint64, bool>> _signalOrderMarkers;
    bool _isLoadingSignals = false;
    bool _hasMoreSignals = true;
    int _signalPageNo = 1;
    ReloadGuard _signalRequests;
    int _aiSignalRangeHours = 24;
    KLineListPtr _signalKlines = std::make_shared<KLineList>();
    bool _signalKlineLoading = false;
    int _signalKlineRequestId = 0;
    bool _signalStatsLoading = false;
    int _signalStatsRequestId = 0;
    std::optional<double> _signalReturns, _signalWinRate;
    std::optional<qint64> _signalOrders;
    ai_figures::YieldComparison _yields;
    std::optional<AiAssessmentInfoEntity> _assessment;
    std::optional<AiOrderOverviewEntity> _overview;
    QString _placingStatus;
    SubmitGuard _submit;

    /// Announces each shown value that moved on its own signal, then formChanged().
    void publishForm();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedForm
    {
        std::optional<QString> hostingPeriodText;
        std::optional<QString> amountTips;
        std::optional<QString> amountHint;
        std::optional<QString> minAmountInCoin;
        std::optional<QString> selectedCoinName;
        std::optional<QString> selectedCoinAvailable;
        std::optional<QString> payAccountName;
        std::optional<bool> showMintAmount;
        std::optional<QString> mintQuantityText;
        std::optional<QString> estimatedDailyEarnings;
        std::optional<QString> estimated30DayEarnings;
        std::optional<QString> estimatedAnnualEarnings;
        std::optional<QString> estimatedMaturityEarnings;
        std::optional<bool> isAmountValid;
        std::optional<bool> autoRenewal;
        std::optional<bool> canEditAmountInput;
        std::optional<bool> hasCoupons;
        std::optional<QString> couponText;
        std::optional<QString> couponSummary;
        std::optional<bool> hasSelectedCoupon;
        std::optional<bool> isCashCouponSelected;
        std::optional<bool> isFundingCouponSelected;
        std::optional<QString> selectedFundingCouponAmountText;
        std::optional<QString> fundingMinOrderAmountTips;
        std::optional<bool> shouldShowAutoMatchedFundingTips;
        std::optional<bool> shouldShowFundingMinOrderInlineTips;
        std::optional<QVariantList> coinRows;
        std::optional<QVariantList> accountRows;
        std::optional<QVariantList> couponRows;
    } _announcedForm;

    /// Announces each shown value that moved on its own signal, then productChanged().
    void publishProduct();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedProduct
    {
        std::optional<AiOrderHeader> header;
        std::optional<QString> productName;
        std::optional<bool> isMintProduct;
        std::optional<QString> annualRateText;
    } _announcedProduct;

    /// Announces each shown value that moved on its own signal, then signalsChanged().
    void publishSignals();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedSignals
    {
        std::optional<QVariantList> signalRows;
        std::optional<bool> hasMoreSignals;
    } _announcedSignals;

    /// Announces each shown value that moved on its own signal, then signalChartChanged().
    void publishSignalChart();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedSignalChart
    {
        std::optional<int> aiSignalRangeHours;
        std::optional<bool> signalKlineLoading;
        std::optional<int> signalKlineCount;
    } _announcedSignalChart;

    /// Announces each shown value that moved on its own signal, then yieldsChanged().
    void publishYields();
    /// The yield series' owner: alive while this is, publishing on each change.
    ai_figures::YieldOwner yieldsOwner();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedYields
    {
        std::optional<QVariantList> yieldDates;
        std::optional<QVariantList> productYields;
        std::optional<QVariantList> btcYields;
        std::optional<QVariantList> ethYields;
    } _announcedYields;

    /// Announces each shown value that moved on its own signal, then assessmentChanged().
    void publishAssessment();
    /// The values as QML last saw them (none before the first announcement).
    struct AnnouncedAssessment
    {
        std::optional<QVariantList> radarValues;
        std::optional<QString> radarAverage;
    } _announcedAssessment;
};

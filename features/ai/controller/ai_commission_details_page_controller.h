#pragma once
// The detail screen of one AI custody order: the order and its flags, the yield series against BTC
// and ETH, the trading-contract days page by page, and the order's actions (end custody, auto
// reinvest, reinvest, upgrade). Each action holds one request at a time: a second tap while the
// first is answered does nothing, and its button shows as busy.
#include "features/ai/utils/ai_yield_series.h"
#include "common/network/submit_guard.h"
#include "features/ai/widgets/load_state.h"
#include "common/base/base_controller.h"
#include "features/ai/controller/ai_row_list_model.h"
#include "features/ai/models/ai_records.h"
#include "common/utils/date_util.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>


/// The trading-contract days as the contracts tab lists them: every day, then the footer row.
class AiContractDayListModel : public AiRowListModel<AiContractOrderListEntity>
{
    Q_OBJECT

public:
    enum Role {
        IsFooterRole = Qt::UserRole + 1,
        IsFirstRole,
        ExpandedRole,
        DateTextRole,
        InvestTextRole,
        ProfitTextRole,
        PoolLabelRole,
        PoolTextRole,
        ContractsRole,
    };

    explicit AiContractDayListModel(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// One contract's texts as its card shows them.
    static QVariantMap contractTexts(const AiContractOrderListOrdersVOList& c, bool last);
};

/// The order's texts and flags as the detail page shows them.
struct AiCommissionOrderView
{
    Q_GADGET
    QML_VALUE_TYPE(aiCommissionOrderView)
    Q_PROPERTY(QString productName MEMBER productName)
    Q_PROPERTY(QString progressChip MEMBER progressChip)
    Q_PROPERTY(bool pledging MEMBER pledging)
    Q_PROPERTY(bool isCoupon MEMBER isCoupon)
    Q_PROPERTY(QString sourceTag MEMBER sourceTag)
    Q_PROPERTY(QString custodyDays MEMBER custodyDays)
    Q_PROPERTY(QString estApy MEMBER estApy)
    Q_PROPERTY(QString estDaily MEMBER estDaily)
    Q_PROPERTY(QString tierLine MEMBER tierLine)
    Q_PROPERTY(QString managedAssets MEMBER managedAssets)
    Q_PROPERTY(QString mintedAmount MEMBER mintedAmount)
    Q_PROPERTY(QString totalReturn MEMBER totalReturn)
    Q_PROPERTY(QString injected MEMBER injected)
    Q_PROPERTY(QString subsidy MEMBER subsidy)
    Q_PROPERTY(QString actualReturn MEMBER actualReturn)
    Q_PROPERTY(QString sourceId MEMBER sourceId)
    Q_PROPERTY(QString orderCategory MEMBER orderCategory)
    Q_PROPERTY(QString linkedCoupon MEMBER linkedCoupon)
    Q_PROPERTY(QString productKindTag MEMBER productKindTag)
    Q_PROPERTY(QString statusText MEMBER statusText)
    Q_PROPERTY(bool inCustody MEMBER inCustody)
    Q_PROPERTY(QString periodLabel MEMBER periodLabel)
    Q_PROPERTY(QString periodExplain MEMBER periodExplain)
    Q_PROPERTY(QString periodLine1 MEMBER periodLine1)
    Q_PROPERTY(QString periodLine2 MEMBER periodLine2)
    Q_PROPERTY(QString yieldLabel MEMBER yieldLabel)
    Q_PROPERTY(QString yieldLine1 MEMBER yieldLine1)
    Q_PROPERTY(QString yieldLine2 MEMBER yieldLine2)
    Q_PROPERTY(QString managedLabel MEMBER managedLabel)
    Q_PROPERTY(QString managedValue MEMBER managedValue)
    Q_PROPERTY(QString expectedProfit MEMBER expectedProfit)
    Q_PROPERTY(QString expectedProfitUnit MEMBER expectedProfitUnit)
    Q_PROPERTY(QString fiatAmount MEMBER fiatAmount)
    Q_PROPERTY(QString distributed MEMBER distributed)
    Q_PROPERTY(QString orderTime MEMBER orderTime)
    Q_PROPERTY(bool showCurrentRow MEMBER showCurrentRow)
    Q_PROPERTY(bool showRegularRow MEMBER showRegularRow)
    Q_PROPERTY(bool showUpgrade MEMBER showUpgrade)
    Q_PROPERTY(bool hasTarget MEMBER hasTarget)
    Q_PROPERTY(QString upgradeIncrease MEMBER upgradeIncrease)
    Q_PROPERTY(QString upgradeTargetRate MEMBER upgradeTargetRate)

public:
    QString productName, progressChip, sourceTag, custodyDays, estApy, estDaily, tierLine, managedAssets,
        mintedAmount, totalReturn, injected, subsidy, actualReturn, sourceId, orderCategory, linkedCoupon,
        productKindTag, statusText, periodLabel, periodExplain, periodLine1, periodLine2, yieldLabel, yieldLine1,
        yieldLine2, managedLabel, managedValue, expectedProfit, expectedProfitUnit, fiatAmount, distributed,
        orderTime, upgradeIncrease, upgradeTargetRate;
    bool pledging = false, isCoupon = false, inCustody = false, showCurrentRow = false, showRegularRow = false,
         showUpgrade = false, hasTarget = false;
    bool operator==(const AiCommissionOrderView&) const = default;
};

class AiCommissionDetailsPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(bool isAutoRenewal READ isAutoRenewal NOTIFY isAutoRenewalChanged)
    Q_PROPERTY(int loadState READ loadState NOTIFY loadStateChanged)
    Q_PROPERTY(AiCommissionOrderView view READ view NOTIFY viewChanged)
    Q_PROPERTY(bool isFixedTerm READ isFixedTerm NOTIFY orderInfoChanged)
    Q_PROPERTY(bool canAutoReinvest READ canAutoReinvest NOTIFY orderInfoChanged)
    Q_PROPERTY(bool isTrialCouponOrder READ isTrialCouponOrder NOTIFY orderInfoChanged)
    Q_PROPERTY(bool isFundingCouponOrder READ isFundingCouponOrder NOTIFY orderInfoChanged)
    Q_PROPERTY(QVariantList yieldDates READ yieldDatesVariant NOTIFY yieldsChanged)
    Q_PROPERTY(QVariantList orderCumulativeYields READ orderYieldsVariant NOTIFY yieldsChanged)
    Q_PROPERTY(QVariantList btcCumulativeYields READ btcYieldsVariant NOTIFY yieldsChanged)
    Q_PROPERTY(QVariantList ethCumulativeYields READ ethYieldsVariant NOTIFY yieldsChanged)
    Q_PROPERTY(QObject* contracts READ contracts CONSTANT)
    Q_PROPERTY(int contractOrderCount READ contractOrderCount NOTIFY contractsChanged)
    Q_PROPERTY(bool isContractListLoading READ isContractListLoading NOTIFY contractsChanged)
    Q_PROPERTY(bool hasMoreContracts READ hasMoreContracts NOTIFY contractsChanged)
    Q_PROPERTY(bool endBusy READ endBusy NOTIFY busyChanged)
    Q_PROPERTY(bool renewalBusy READ renewalBusy NOTIFY busyChanged)
    Q_PROPERTY(bool renewalRetry READ renewalRetry NOTIFY renewalRetryChanged)
    Q_PROPERTY(bool reorderBusy READ reorderBusy NOTIFY busyChanged)
    Q_PROPERTY(bool upgradeBusy READ upgradeBusy NOTIFY busyChanged)
    Q_PROPERTY(QString orderId READ orderId CONSTANT)

public:
    explicit AiCommissionDetailsPageController(QObject* parent = nullptr);

    void onInit() override;
    /// The route's arguments: texts "orderId" and "productId".
    void readArguments(const QVariant& arguments);

    QStringList tabTitles() const;
    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);
    bool isAutoRenewal() const { return _isAutoRenewal; }
    int loadState() const { return _loadState; }
    const AiOrderInfoEntity& orderInfo() const { return _orderInfo; }
    AiCommissionOrderView view() const;
    bool isFixedTerm() const { return _isFixedTerm; }
    bool canAutoReinvest() const { return _canAutoReinvest; }
    bool isTrialCouponOrder() const { return _isTrialCouponOrder; }
    bool isFundingCouponOrder() const { return _isFundingCouponOrder; }
    const QList<qint64>& yieldDates() const { return _yields.days; }
    const QList<double>& orderCumulativeYields() const { return _yields.own; }
    const QList<double>& btcCumulativeYields() const { return _yields.btc; }
    const QList<double>& ethCumulativeYields() const { return _yields.eth; }
    QVariantList yieldDatesVariant() const;
    QVariantList orderYieldsVariant() const;
    QVariantList btcYieldsVariant() const;
    QVariantList ethYieldsVariant() const;
    QObject* contracts() { return &_contracts; }
    /// The days loaded so far followed by the trailing slot.
    const QList<AiContractOrderListEntity>& contractList() const { return _contractList; }
    int contractOrderCount() const { return _contractOrderCount; }
    bool isContractListLoading() const { return _isContractListLoading; }
    bool hasMoreContracts() const { return _hasMoreContracts; }
    bool endBusy() const { return _end.busy(); }
    /// Also while the order has not told how an unanswered switch ended.
    bool renewalBusy() const { return _renewal.busy() || _renewalUnsettled; }
    /// The order's read after an unanswered switch failed: the row offers to read it again.
    bool renewalRetry() const { return _renewalUnsettled && !_renewalReading; }
    bool reorderBusy() const { return _reorder.busy(); }
    bool upgradeBusy() const { return _upgrade.busy(); }
    QString orderId() const { return _orderId; }
    QString productId() const { return _productId; }
    /// The date sheet's preset for the contracts tab, fixed when the screen opens.
    const DateRange& contractDateRange() const { return _contractDateRange; }
    const std::optional<QList<AiProductItemEntity>>& productList() const { return _productList; }
    std::optional<QList<AiProductItemEntity>>& productListRef() { return _productList; }
    int benchmarkRequestSeq() const { return _yields.requestSeq(); }

    QCoro::Task<> getAiProductSimpleList();
    QCoro::Task<> getAiOrderinfo(bool isShowLoading = true);
    QCoro::Task<> _applyOrderDailyYieldRates(AiOrderInfoEntity order);
    QCoro::Task<> _fetchBenchmarkYieldRates();
    QCoro::Task<> getAiOrderContractList(QString since);
    QString getTotalProfit() const;
    QString getFiatAmountNew() const;

    /// The end-custody sequence: information, then one of two confirmations.
    Q_INVOKABLE void startEndHosting();
    QCoro::Task<> cancelinfo();
    QCoro::Task<> cancelHosting();
    /// The switch asks for a new state: on flips at once, off asks first (the page's dialog).
    Q_INVOKABLE void requestAutoRenewal(bool on);
    /// Flips the switch and sends it; a refusal puts the switch back.
    Q_INVOKABLE void flipAutoRenewal();
    QCoro::Task<> cancelrenewal();
    /// Reads the order again after an unanswered switch whose first read failed.
    Q_INVOKABLE void retryRenewalRead();
    Q_INVOKABLE void startReorder();
    QCoro::Task<> reorder();
    QCoro::Task<> upgrade();
    Q_INVOKABLE void loadMoreContracts();
    Q_INVOKABLE void toggleDay(int index);
    Q_INVOKABLE void copyText(const QString& text, bool contractCopy = false);
    Q_INVOKABLE void openContract(int day, int index);
    /// "Redeem": the 360-day sheet for product 5, the upgrade offer otherwise.
    Q_INVOKABLE void openRedeem();
    Q_INVOKABLE void openUpgradeNow();
    Q_INVOKABLE void showTimeZoneSheet();
    Q_INVOKABLE void openDateSheet();
    Q_INVOKABLE void backToVevoz();
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void showExplanation(const QString& title, const QString& content);
    Q_INVOKABLE void openPledgeDetails();

    /// The order's upgrade target, as a product picker chose it.
    void setUpgradeTarget(const AiProductItemEntity& product);
    /// The upgrade request body: [{"orderId", "targetProductId"}]; empty without a target.
    QString upgradeBody() const;

Q_SIGNALS:
    void tabIndexChanged();
    void isAutoRenewalChanged();
    void loadStateChanged();
    void orderInfoChanged();
    void viewChanged();
    void yieldsChanged();
    void contractsChanged();
    void busyChanged();
    void renewalRetryChanged();

private:
    void setLoadState(int state);
    /// The order's read and what it feeds; false when it failed (nothing else changes then).
    QCoro::Task<bool> readOrderInfo(bool isShowLoading);
    /// The order read that tells how an unanswered switch ended.
    QCoro::Task<> settleRenewal();
    void publishContracts();
    /// Announces the order and its view (the view only when it moved).
    void publishOrderInfo();
    QCoro::Task<> showEndHostingOneDialog(CancelInfoEntity info);
    QCoro::Task<> showEndHostingTowDialog(CancelInfoEntity info);
    QCoro::Task<> showEndHostingThreeDialog();
    QCoro::Task<> SwitchConfirmRedeem();
    QCoro::Task<> SwitchConfirmRedeem360();
    QCoro::Task<> upgradeNow();
    QCoro::Task<> SwitchConfirmBoost();

    int _tabIndex = 0;
    bool _isAutoRenewal = false;
    AiOrderInfoEntity _orderInfo;
    ai_figures::YieldComparison _yields;
    std::optional<QList<AiProductItemEntity>> _productList = QList<AiProductItemEntity>();
    int _loadState = LoadState::State_Loading;
    QList<AiContractOrderListEntity> _contractList;
    AiContractDayListModel _contracts;
    QString _orderId;
    QString _productId;
    DateRange _contractDateRange = last180Days();
    bool _isFixedTerm = false;
    bool _canAutoReinvest = false;
    bool _isTrialCouponOrder = false;
    bool _isFundingCouponOrder = false;
    int _contractOrderCount = 0;
    bool _isContractListLoading = true;
    bool _hasMoreContracts = true;
    // One request of each kind at a time; each button shows its own as busy.
    bool _shownRenewalRetry = false;
    SubmitGuard _end{[this] { Q_EMIT busyChanged(); }};
    SubmitGuard _renewal{[this] { Q_EMIT busyChanged(); }};
    SubmitGuard _reorder{[this] { Q_EMIT busyChanged(); }};
    SubmitGuard _upgrade{[this] { Q_EMIT busyChanged(); }};
    bool _contractPageBusy = false;
    bool _renewalUnsettled = false;
    bool _renewalReading = false;
    /// The view as QML last saw it (none before the first announcement).
    std::optional<AiCommissionOrderView> _announcedView;
};

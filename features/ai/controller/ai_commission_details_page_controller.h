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

#include <QVariantList>
#include <QVariantMap>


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

class AiCommissionDetailsPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(bool isAutoRenewal READ isAutoRenewal NOTIFY isAutoRenewalChanged)
    Q_PROPERTY(int loadState READ loadState NOTIFY loadStateChanged)
    Q_PROPERTY(QVariantMap view READ view NOTIFY orderInfoChanged)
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
    QVariantMap view() const;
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
    bool renewalBusy() const { return _renewal.busy(); }
    bool reorderBusy() const { return _reorder.busy(); }
    bool upgradeBusy() const { return _upgrade.busy(); }
    QString orderId() const { return _orderId; }
    QString productId() const { return _productId; }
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
    Q_INVOKABLE void openTimeZoneSheet();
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
    void yieldsChanged();
    void contractsChanged();
    void busyChanged();

private:
    void setLoadState(int state);
    void publishContracts();
    QCoro::Task<> showEndDialog(CancelInfoEntity info);
    QCoro::Task<> showEndHostingThreeDialog(QString earnings);
    QCoro::Task<> runRedeemSheet();
    QCoro::Task<> runRedeem360Sheet();
    QCoro::Task<> runUpgradeNowSheet();
    QCoro::Task<> runBoostSheet();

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
    bool _isFixedTerm = false;
    bool _canAutoReinvest = false;
    bool _isTrialCouponOrder = false;
    bool _isFundingCouponOrder = false;
    int _contractOrderCount = 0;
    bool _isContractListLoading = true;
    bool _hasMoreContracts = true;
    // One request of each kind at a time; each button shows its own as busy.
    SubmitGuard _end{[this] { Q_EMIT busyChanged(); }};
    SubmitGuard _renewal{[this] { Q_EMIT busyChanged(); }};
    SubmitGuard _reorder{[this] { Q_EMIT busyChanged(); }};
    SubmitGuard _upgrade{[this] { Q_EMIT busyChanged(); }};
    bool _contractPageBusy = false;
};

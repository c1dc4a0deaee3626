#pragma once
// The strategy boost page: the user's eligible custody orders in two groups (fixed-term, then AI
// Daily), each with a target product, ticked by default; one request moves every ticked order.
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "features/ai/controller/ai_row_list_model.h"
#include "features/ai/models/ai_records.h"

/// One group of orders with the texts of each row.
class AiBoostOrderListModel : public AiRowListModel<AIOrderSummaryModel>
{
    Q_OBJECT

public:
    enum Role {
        OrderIdRole = Qt::UserRole + 1,
        SelectedRole,
        NameRole,
        RateRole,
        MaxApyRole,
        TargetNameRole,
        TargetRateRole,
        TargetMaxApyRole,
        BoxTitleRole,
        IncreaseRole,
        ProductIdRole,
        TargetIdRole,
    };
    AiBoostOrderListModel(bool fixedTerm, QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// One row's texts.
    static QVariantMap rowTexts(const AIOrderSummaryModel& order, bool fixedTerm);

private:
    bool _fixedTerm;
};

class AIStrategyBoostPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool confirmEnabled READ confirmEnabled NOTIFY selectionChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(int loadState READ loadState NOTIFY loadStateChanged)
    Q_PROPERTY(QObject* fixedTermList READ fixedTermList CONSTANT)
    Q_PROPERTY(QObject* dailyList READ dailyList CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit AIStrategyBoostPageController(QObject* parent = nullptr);
    /// An order the page lists: of at least 100, not from a trial coupon or a flash sale, and for a
    /// fixed-term order not already on the 360-day product.
    static bool isEligible(const AIOrderSummaryModel& order, bool fixedTerm);
    void onInit() override;

    bool confirmEnabled() const { return _confirmEnabled; }
    int selectedCount() const { return _selectedCount; }
    int loadState() const { return _loadState; }
    QObject* fixedTermList() { return &_fixedModel; }
    QObject* dailyList() { return &_dailyModel; }
    bool busy() const { return _submit.busy(); }
    const QList<AIOrderSummaryModel>& fixedTermOrders() const { return _fixedTermOrders; }
    const QList<AIOrderSummaryModel>& dailyOrders() const { return _dailyOrders; }
    const QList<AiProductItemEntity>& productList() const { return _productList; }

    QCoro::Task<> getOrderSummary();
    QCoro::Task<> getAiProductSimpleList();
    void checkBtn();
    /// The request body: every ticked order with its target, fixed-term first.
    QString upgradeBody() const;
    QCoro::Task<> upgrade();

    Q_INVOKABLE void toggle(bool fixedTerm, int index);
    /// Opens the picker for the order at index of its group.
    /// The picker for the order at index of its group, of product curId with the target upgradeId.
    Q_INVOKABLE void SwitchSelectStrategy(const QString& curId, const QString& upgradeId, int index);
    QCoro::Task<> selectStrategy(QString curId, QString upgradeId, int index);
    /// Opens the confirmation sheet; its Confirm sends the upgrade.
    Q_INVOKABLE void SwitchConfirmStrategy();
    QCoro::Task<> confirmStrategy();
    /// The confirmation sheet's rows: the ticked orders, fixed-term first.
    QVariantList confirmRows() const;
    Q_INVOKABLE void openHelp();

Q_SIGNALS:
    void selectionChanged();
    void loadStateChanged();
    void busyChanged();

private:
    void publish();
    void setLoadState(int state);

    bool _confirmEnabled = true;
    int _selectedCount = 0;
    QList<AiProductItemEntity> _productList;
    std::optional<AIOrderSummary> _orderSummary;
    QList<AIOrderSummaryModel> _fixedTermOrders, _dailyOrders, _fixedTermSnapshot, _dailySnapshot;
    AiBoostOrderListModel _fixedModel, _dailyModel;
    int _loadState = 0;
    SubmitGuard _submit{[this] { Q_EMIT busyChanged(); }};
};

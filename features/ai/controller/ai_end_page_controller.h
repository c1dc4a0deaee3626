#pragma once
// The end-custody page: the user's AI Daily orders in custody, their selection, and ending the
// selected ones through the confirmation and success dialogs.
#include "common/base/base_controller.h"
#include "features/ai/controller/ai_row_list_model.h"
#include "features/ai/models/ai_records.h"

/// The orders as the page lists them, with the texts of each row.
class AiEndOrderListModel : public AiRowListModel<AiOrderListItems>
{
    Q_OBJECT

public:
    enum Role { IdRole = Qt::UserRole + 1, IconRole, CurrencyRole, TagRole, QuantityRole, RateRole, ProfitRole, SelectedRole };
    explicit AiEndOrderListModel(QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

class AIEndPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isSubmitEnabled READ isSubmitEnabled NOTIFY selectionChanged)
    Q_PROPERTY(bool isSelectAll READ isSelectAll NOTIFY selectionChanged)
    Q_PROPERTY(QString totalPaidProfit READ totalPaidProfit NOTIFY totalPaidProfitChanged)
    Q_PROPERTY(QObject* orders READ orders CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit AIEndPageController(QObject* parent = nullptr);
    void onInit() override;

    bool isSubmitEnabled() const { return _isSubmitEnabled; }
    bool isSelectAll() const { return _isSelectAll; }
    QString totalPaidProfit() const { return _totalPaidProfit; }
    const QList<AiOrderListItems>& orderList() const { return _orderList; }
    QObject* orders() { return &_model; }
    bool busy() const { return _busy; }

    QCoro::Task<> getAiOrderList(bool isShowLoading = true);
    Q_INVOKABLE void toggleSelect(int index);
    Q_INVOKABLE void toggleSelectAll();
    /// The selected orders' ids joined by ",", in list order.
    QString selectedIds() const;
    Q_INVOKABLE void submit();
    QCoro::Task<> cancelinfo();
    QCoro::Task<> cancelHosting(QString ids);
    /// The confirmation before the top tier, and at it; ending runs `cancelHosting(ids)`.
    QCoro::Task<> showEndHostingOneDialog(CancelInfoEntity info, QString ids);
    QCoro::Task<> showEndHostingTowDialog(CancelInfoEntity info, QString ids);
    /// The success dialog with what the last ended orders earned.
    QCoro::Task<> showEndHostingThreeDialog();
    Q_INVOKABLE void openHelp();

Q_SIGNALS:
    void selectionChanged();
    void totalPaidProfitChanged();
    void busyChanged();

private:
    void publish();
    void setBusy(bool busy);

    bool _isSubmitEnabled = false;
    bool _isSelectAll = false;
    QString _totalPaidProfit = QStringLiteral("0.00");
    // What the orders of the last end earned, read before the list reloads without them.
    QString _endedEarnings;
    QList<AiOrderListItems> _orderList;
    AiEndOrderListModel _model;
    bool _busy = false;
};

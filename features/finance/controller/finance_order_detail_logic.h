#pragma once
// "/finance/orderDetail": one earn order with its staking rows by status, its income payments,
// redeem and reinvest for an order pending redemption, and the auto-reinvest switch.
#include "common/network/api_response.h"
#include "common/network/submit_guard.h"
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/finance/models/finance_order_model.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

/// The order's header: its status chip, the bonus mark and its value.
struct FinanceOrderDetailHeader
{
    Q_GADGET
    QML_VALUE_TYPE(financeOrderDetailHeader)
    Q_PROPERTY(QString statusTitle MEMBER statusTitle)
    /// The chip's colour; none (undefined to QML) while no order is held.
    Q_PROPERTY(QVariant statusColor MEMBER statusColor)
    Q_PROPERTY(bool bonus MEMBER bonus)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString statusTitle;
    QVariant statusColor;
    bool bonus = false;
    QString value;
    bool operator==(const FinanceOrderDetailHeader&) const = default;
};

/// One row of an order detail section: title and value drawn by its type (text, textIcon,
/// textBreak, switcher, divider, textCenter), and where they apply a second value, a title tip,
/// what a value tap runs ("action"), what a title tap runs ("titleAction") and the highlight.
struct FinanceOrderListContentItem
{
    QString title, value;
    QString type = QStringLiteral("text");
    std::optional<QString> subValue, tips, action, titleAction;
    bool highlight = false;
    /// The row as the page reads it: only the fields that are set.
    QVariantMap toMap() const;
};

/// One section of the order detail: its title and rows.
struct FinanceOrderListContent
{
    QString title;
    QList<FinanceOrderListContentItem> items;
    QVariantMap toMap() const;
};

namespace finance_order_detail {
QList<FinanceOrderListContentItem> listItems(const FinanceOrderModel& order);
QList<FinanceOrderListContentItem> incomeItems(const std::optional<QList<FinanceOrderIncomeModel>>& incomes);
/// The staking section's rows as maps (FinanceOrderListContentItem::toMap).
QVariantList listContent(const FinanceOrderModel& order);
/// The yield section's rows; none while the payments are unknown.
QVariantList incomeContent(const std::optional<QList<FinanceOrderIncomeModel>>& incomes);
/// Stakes an ended order's amount again as a new order, one request at a time (guard); true when the server took
/// it (its success shown) and owner is still there. Without an answer the client has said the failure
/// (the outcome is unknown) and refresh shows what became of the order.
QCoro::Task<bool> reorder(QObject* owner, SubmitGuard& guard, QString orderId, std::function<void()> refresh);
} // namespace finance_order_detail

class FinanceOrderDetailLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList contents READ contents NOTIFY orderChanged)
    Q_PROPERTY(FinanceOrderDetailHeader header READ header NOTIFY headerChanged)
    Q_PROPERTY(bool showButtons READ showButtons NOTIFY orderChanged)
    Q_PROPERTY(bool reordered READ reordered NOTIFY reorderedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// The auto-reorder switch takes no tap while its request is out, or while the order is read
    /// again after an answer that did not tell whether it was taken.
    Q_PROPERTY(bool autoReorderBusy READ autoReorderBusy NOTIFY autoReorderBusyChanged)
    Q_PROPERTY(QObject* refreshController READ refreshController CONSTANT)

public:
    explicit FinanceOrderDetailLogic(QObject* parent = nullptr);
    void onInit() override;
    /// The route's record (argument) or its orderId parameter.
    void readRoute(const QVariant& arguments, const QString& orderIdParameter);

    const std::optional<FinanceOrderModel>& order() const { return _order; }
    QString orderId() const { return _orderId; }
    QVariantList contents() const;
    FinanceOrderDetailHeader header() const;
    bool showButtons() const { return _order && _order->status == FinanceOrderStatus::pendingRedemption; }
    bool reordered() const { return _reordered; }
    bool busy() const { return _redeem.busy() || _reorder.busy(); }
    bool autoReorderBusy() const { return _autoReorder.busy(); }
    RefreshController* refreshController() { return &_refresh; }

    QCoro::Task<> onRefresh();
    QCoro::Task<> onRedeem();
    QCoro::Task<> onReorder();
    QCoro::Task<> onAutoReorder();

    void onCopyOrderId();
    void onCopyReOrderId();
    void onCopyCouponCode();
    void onShowAutoBuySellFee();
    void onShowPledgeRateChange();

    Q_INVOKABLE void redeem();
    Q_INVOKABLE void reorder();
    /// A row's value or title was tapped: the row's action name.
    Q_INVOKABLE void act(const QString& action);
    Q_INVOKABLE void showTip(const QString& title, const QString& text);

Q_SIGNALS:
    /// The order: its header tells too when it moved.
    void orderChanged();
    void headerChanged();
    void reorderedChanged();
    void busyChanged();
    void autoReorderBusyChanged();

private:
    void setOrder(std::optional<FinanceOrderModel> order);
    void copy(const QString& text);

    std::optional<FinanceOrderModel> _order;
    std::optional<QList<FinanceOrderIncomeModel>> _incomeList;
    QString _orderId;
    bool _routeRead = false;
    bool _reordered = false;
    FinanceOrderDetailHeader _announcedHeader;
    SubmitGuard _redeem{[this] { Q_EMIT busyChanged(); }};
    SubmitGuard _reorder{[this] { Q_EMIT busyChanged(); }};
    SubmitGuard _autoReorder{[this] { Q_EMIT autoReorderBusyChanged(); }};
    RefreshController _refresh;
};

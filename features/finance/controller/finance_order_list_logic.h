#pragma once
// The earn order lists of "/finance/orderMain": two groups (in progress, ended), each with status
// tabs, each tab a paged list of orders. One filter for every list; a reinvested order moves the
// view to the ended group's "Reinvested" tab.
#include "common/network/submit_guard.h"
#include "common/widgets/pulltorefresh/next_page.h"
#include "common/base/base_controller.h"
#include "features/finance/controller/finance_paged_list.h"
#include "features/finance/controller/finance_paging.h"
#include "features/finance/models/finance_order_filter.h"
#include "features/finance/models/finance_order_model.h"
#include "features/finance/models/finance_order_state.h"

#include <QVariantList>
#include <optional>

namespace finance_order_list {
/// The rows a tile shows for the order: maps of "title", "value" and, when present, "subValue"
/// and "tipValue".
QVariantList contentList(const FinanceOrderModel& order);
/// Everything a tile draws: id, status title and colour, value, rows, bonus and reinvest flags.
QVariantMap tile(const FinanceOrderModel& order);
} // namespace finance_order_list

class FinanceOrderListMainLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int groupIndex READ groupIndex WRITE setGroupIndex NOTIFY groupIndexChanged)
    Q_PROPERTY(QStringList groupTitles READ groupTitles CONSTANT)
    Q_PROPERTY(QStringList groupTags READ groupTags CONSTANT)
    Q_PROPERTY(bool hasFilter READ hasFilter NOTIFY filterChanged)

public:
    using BaseController::BaseController;
    int groupIndex() const { return _groupIndex; }
    void setGroupIndex(int index);
    QStringList groupTitles() const;
    QStringList groupTags() const { return groupTitles(); }
    const std::optional<FinanceOrderFilter>& filter() const { return _filter; }
    bool hasFilter() const { return _filter.has_value(); }
    void onUpdateFilter(const QString& coin, const DateRange& range, int productType);
    /// Opens the filter sheet with the current filter; Confirm applies what it gives back.
    Q_INVOKABLE void showFilter();
    QCoro::Task<> filterSheet();

Q_SIGNALS:
    void groupIndexChanged();
    void filterChanged();

private:
    int _groupIndex = 0;
    std::optional<FinanceOrderFilter> _filter;
};

/// One group's status tabs; tagged with the group's name.
class FinanceOrderSubListLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QStringList statusTitles READ statusTitles CONSTANT)
    Q_PROPERTY(QStringList listTags READ listTags CONSTANT)

public:
    explicit FinanceOrderSubListLogic(FinanceOrderState state = FinanceOrderState::inProgress, QObject* parent = nullptr)
        : BaseController(parent), _state(state)
    {
    }
    FinanceOrderState state() const { return _state; }
    int currentIndex() const { return _currentIndex; }
    void setCurrentIndex(int index);
    QStringList statusTitles() const { return FinanceOrderStateEx::statusTitles(_state); }
    QStringList listTags() const { return FinanceOrderStateEx::listTags(_state); }

Q_SIGNALS:
    void currentIndexChanged();

private:
    FinanceOrderState _state;
    int _currentIndex = 0;
};

/// One status tab's paged list; tagged with the group's name and the status's name.
class FinanceOrderListContentLogic : public FinancePagedListLogic
{
    Q_OBJECT
    Q_PROPERTY(QVariantList orders READ orders NOTIFY ordersChanged)
    Q_PROPERTY(bool isReordering READ isReordering NOTIFY reorderingChanged)

public:
    explicit FinanceOrderListContentLogic(FinanceOrderState state = FinanceOrderState::inProgress,
                                          FinanceOrderStatus status = FinanceOrderStatus::all, QObject* parent = nullptr);
    void onInit() override;

    FinanceOrderState state() const { return _state; }
    FinanceOrderStatus status() const { return _status; }
    QVariantList orders() const;
    const QList<FinanceOrderModel>& orderRecords() const { return _orders; }
    bool isReordering() const { return _reorder.busy(); }
    const FinancePaging& paging() const { return _paging; }

    QCoro::Task<> onRefresh() override;
    QCoro::Task<> onLoad() override;
    QCoro::Task<> onReorder(FinanceOrderModel order);
    void jumpToReOrderTab();
    QCoro::Task<> toDetail(FinanceOrderModel order);

    Q_INVOKABLE void reorder(int index);
    Q_INVOKABLE void openDetail(int index);
    /// A row's dotted title: its tip in the one-button dialog.
    Q_INVOKABLE void showTip(const QString& title, const QString& text);

Q_SIGNALS:
    void ordersChanged();
    void reorderingChanged();

private:
    /// coin, start, end and product type of the current filter (empty and 0 without one).
    struct Query
    {
        QString coin, start, end;
        int productType = 0;
    };
    Query query() const;

    FinanceOrderState _state;
    FinanceOrderStatus _status;
    QList<FinanceOrderModel> _orders;
    FinancePaging _paging;
    ReloadGuard _reloadGuard;
    SubmitGuard _reorder{[this] { Q_EMIT reorderingChanged(); }};
    QMetaObject::Connection _filterWatch;
};

/*
 * Holds the state of a paged, filterable order list and the entry points that QML drives it with.
 * The row list and its count share one change signal, so a view refreshes both together, while the
 * title and the filter mark announce themselves separately.
 */
#pragma once
// The orders of one report day that the user's team placed (new) or that ended (expired), 20 a
// page, narrowed by a member's UID or an order number, a product and a sort order.
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/next_page.h"
#include "features/ai/models/ai_team_records.h"
#include "common/models/bottom_sheet_entity.h"

#include <QVariantList>

class AITeamDailyOrderListPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY ordersChanged)
    Q_PROPERTY(int count READ count NOTIFY ordersChanged)
    Q_PROPERTY(bool isFilter READ isFilter NOTIFY filterChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    static constexpr int pageSize = 20;

    explicit AITeamDailyOrderListPageController(QObject* parent = nullptr);
    void onInit() override;
    void readArguments(const QVariant& arguments);

    QString title() const;
    QVariantList rows() const;
    int count() const { return int(_orders.size()); }
    // The reference follows the live list: copy it to keep a snapshot across a reload.
    const QList<NewOrdersDetailItems>& orders() const { return _orders; }
    bool isFilter() const { return _isFilter; }
    int pageNo() const { return _pageNo; }
    bool isAddOrder() const { return _isAddOrder; }
    const QList<BottomSheetEntity>& productList() const { return _productList; }
    const QList<BottomSheetEntity>& sortList() const { return _sortList; }
    // Points at a member, so it ends with the controller and callers must not delete it. The
    // address never changes, which is what allows the property to be CONSTANT.
    RefreshController* refreshController() { return &_refresh; }
    /// Applies a filter sheet's result map and reloads the first page.
    void applyFilter(const QVariantMap& result);

    QCoro::Task<> getAiProductList();
    // The flags stand apart from the texts, so a term that was given but is empty can be told from
    // one that was not given.
    struct Terms
    {
        QString orderId, userId;
        bool hasOrderId = false, hasUserId = false;
        bool next = false;
    };
    // The terms are taken by value because the coroutine can outlive the caller's variables; a
    // reference could dangle after the first suspension.
    QCoro::Task<> newOrdersDetail(Terms terms);
    QCoro::Task<> newOrdersDetail();

    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void reload();
    Q_INVOKABLE void loadNext();
    Q_INVOKABLE void openFilter();
    Q_INVOKABLE void copy(const QString& text);
    Q_INVOKABLE void openOrder(int index);

Q_SIGNALS:
    void titleChanged();
    void ordersChanged();
    void filterChanged();

private:
    bool _isAddOrder = false;
    qint64 _time = 0;
    int _pageNo = 1;
    QList<NewOrdersDetailItems> _orders;
    QList<BottomSheetEntity> _productList, _sortList;
    BottomSheetEntity _selectedProduct, _selectedSort;
    bool _isFilter = false;
    bool _read = false;
    ReloadGuard _reloadGuard;
    RefreshController _refresh;
};

#pragma once
// The stake coin sheet: the user's earn coins with balance and fiat value, searched and paged; a row
// closes the sheet with its coin.
#include "common/utils/reload_guard.h"
#include "common/base/base_controller.h"
#include "features/finance/controller/finance_paged_list.h"
#include "features/finance/controller/finance_paging.h"
#include "features/finance/models/finance_coin_model.h"

#include <QCoro/QCoroTask>
#include <QVariantList>

class CurrencySelectorBottomSheetState : public FinancePagedListLogic
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool noMoreData READ noMoreData NOTIFY rowsChanged)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    /// The sheet asks its first page itself when it opens.
    explicit CurrencySelectorBottomSheetState(QObject* parent = nullptr) : FinancePagedListLogic(false, parent) {}
    void onInit() override;
    /// Rows of "coin", "icon", "title", "subtitle", "value", "subValue".
    QVariantList rows() const;
    const QList<FinanceCoinBalanceModel>& records() const { return _records; }
    QString search() const { return _search; }
    void setSearch(const QString& text);
    bool noMoreData() const { return _noMoreData; }
    /// "Select Asset", with its Simplified-Chinese default.
    QString title() const;
    QCoro::Task<> loadData(bool refresh);
    QCoro::Task<> onRefresh() override { return loadData(true); }
    QCoro::Task<> onLoad() override;
    /// Closes the sheet with the row's coin.
    Q_INVOKABLE void choose(int index);

Q_SIGNALS:
    void rowsChanged();
    void searchChanged();

private:
    QList<FinanceCoinBalanceModel> _records;
    QString _search;
    FinancePaging _paging;
    ReloadGuard _reloadGuard;
    bool _noMoreData = false;
};

/*
 * Declares the QML-facing controllers for browsing conversions and for showing a finished one. The
 * history controller keeps the chosen pair, the date filter, the rows and the paging state
 * together, and views read them again when symbolChanged or recordsChanged fires. The date picker
 * hands its range back through the sheet result, which becomes the history's filter. The result
 * controller exposes its texts as a constant property, so they have to be filled before a view
 * reads them.
 */
#pragma once
// "/finance/swapHistory": the earn account's conversions by token pair and date range, paged;
// and "/swap/result", the figures of one finished conversion.
#include "common/base/base_controller.h"
#include "common/widgets/pulltorefresh/next_page.h"
#include "features/finance/controller/finance_list_filter_logic.h"
#include "features/finance/controller/finance_paging.h"
#include "features/finance/models/finance_order_filter.h"
#include "features/finance/models/finance_swap_history_model.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// The figures of one finished conversion, as its route gave them.
struct FinanceSwapResultTexts
{
    Q_GADGET
    QML_VALUE_TYPE(financeSwapResultTexts)
    Q_PROPERTY(QString fromAmount MEMBER fromAmount)
    Q_PROPERTY(QString toAmount MEMBER toAmount)
    Q_PROPERTY(QString exchangeRate MEMBER exchangeRate)
    Q_PROPERTY(QString fromAccount MEMBER fromAccount)
    Q_PROPERTY(QString toAccount MEMBER toAccount)
    Q_PROPERTY(QString residualQuota MEMBER residualQuota)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString fee MEMBER fee)

public:
    // readParameters fills these by position, and as all are QString the compiler will not notice
    // a changed order.
    QString fromAmount, toAmount, exchangeRate, fromAccount, toAccount, residualQuota, time, fee;
};

/// The date-only sheet of the conversion history.
class FinanceDatePickerController : public FinanceListFilterLogic
{
    Q_OBJECT

public:
    using FinanceListFilterLogic::FinanceListFilterLogic;
    /// What Confirm gives: "dateRange" only.
    Q_INVOKABLE void onConfirmDate();
};

class FinanceSwapHistoryController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString symbolTitle READ symbolTitle NOTIFY symbolChanged)
    Q_PROPERTY(QVariantList records READ records NOTIFY recordsChanged)
    Q_PROPERTY(QStringList pairs READ pairs CONSTANT)
    Q_PROPERTY(QObject* refreshController READ refreshController CONSTANT)

public:
    explicit FinanceSwapHistoryController(QObject* parent = nullptr);

    QString symbolTitle() const;
    QStringList pairs() const;
    std::optional<QString> coin() const { return _coin; }
    const std::optional<FinanceOrderFilter>& filter() const { return _filter; }
    QVariantList records() const;
    const QList<FinanceSwapHistoryModel>& recordList() const { return _records; }
    // Points at a member, so it is valid only as long as this controller lives.
    RefreshController* refreshController() { return &_refresh; }
    const FinancePaging& paging() const { return _paging; }

    // With refresh true it reloads from the start and supersedes earlier requests; with false it
    // asks for the next page and does nothing if one may not start now. showLoading is passed on
    // to the repository.
    QCoro::Task<> loadData(bool refresh, bool showLoading = false);
    /// The pair sheet's entry at index (All, RAVU/KVRT, ROZIVU/RAVU); the one already chosen loads nothing.
    Q_INVOKABLE void selectPair(int index);
    Q_INVOKABLE void openPairSheet();
    Q_INVOKABLE void onFilterClick();
    void setFilter(const DateRange& range);

Q_SIGNALS:
    void symbolChanged();
    void recordsChanged();

private:
    QCoro::Task<> pickDates();
    QCoro::Task<> pickPair();

    // _symbol is the title shown and _coin the value sent in the query; selectPair sets them
    // together. Both are unset at first, which reads as all pairs.
    std::optional<QString> _symbol, _coin;
    // Unset until dates are first confirmed; requests then carry no start or end.
    std::optional<FinanceOrderFilter> _filter;
    QList<FinanceSwapHistoryModel> _records;
    qint64 _total = 0;
    FinancePaging _paging;
    ReloadGuard _reloadGuard;
    RefreshController _refresh;
};

class FinanceSwapResultLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(FinanceSwapResultTexts texts READ texts CONSTANT)

public:
    using BaseController::BaseController;
    void onInit() override;
    void readParameters(const QMap<QString, QString>& parameters);
    FinanceSwapResultTexts texts() const { return _texts; }
    Q_INVOKABLE void toAssets();

private:
    bool _read = false;
    FinanceSwapResultTexts _texts;
};

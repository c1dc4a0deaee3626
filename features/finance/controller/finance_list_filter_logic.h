#pragma once
// The earn list filter sheet: a date range (quick choices or custom ends), a product kind and a
// coin. Confirm closes the sheet with the choice; any other close gives nothing.
#include "common/utils/reload_guard.h"
#include "common/base/base_controller.h"
#include "common/utils/date_util.h"
#include "features/finance/controller/finance_paged_list.h"
#include "features/finance/models/finance_enums.h"
#include "features/finance/models/finance_order_filter.h"

#include <QVariantList>
#include <optional>

class FinanceListFilterLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList quickDates READ quickDates NOTIFY changed)
    Q_PROPERTY(int selectedQuickDate READ selectedQuickDate NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    Q_PROPERTY(QString coinText READ coinText NOTIFY changed)
    Q_PROPERTY(QString productText READ productText NOTIFY changed)

public:
    using BaseController::BaseController;
    void onInit() override;
    /// The caller's filter: "dateRange" [start, end], "coin", "productType"; each may be absent.
    Q_INVOKABLE void setup(const QVariantMap& arguments);

    QVariantList quickDates() const;
    /// Index of the quick range equal to the range, or -1.
    int selectedQuickDate() const;
    QString startText() const;
    QString endText() const;
    QString coinText() const;
    QString productText() const;
    const DateRange& dateRange() const { return _dateRange; }
    QString coin() const { return _coin; }
    int productType() const { return _productType; }
    /// What Confirm gives: "dateRange", "coin", "productType".
    QVariantMap result() const;
    /// Opens the sheet on the caller's filter (as setup takes it); the choice on Confirm, nothing on
    /// any other close.
    static QCoro::Task<std::optional<FinanceListFilterResult>> pick(QVariantMap arguments);

    Q_INVOKABLE void onQuickDateSelected(int index);
    Q_INVOKABLE void onCustomDateSelected(bool isSelectStart);
    Q_INVOKABLE void onSelectCurrencyDialog();
    Q_INVOKABLE void onSelectProductDialog();
    Q_INVOKABLE void onReset();
    Q_INVOKABLE void onConfirm();
    void setCoin(const QString& coin);
    void setProductType(int type);
    void setDateRange(const DateRange& range);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> pickDate(bool isSelectStart);
    QCoro::Task<> pickCoin();
    QCoro::Task<> pickProduct();

    QList<FinanceListFilterQuickDate> _quick;
    DateRange _dateRange = lastSevenDays();
    QString _coin;
    int _productType = 0;
};

/// The coin picker of the filter: "All Assets" first, then the earn coins but ROZIVU and KVRT,
/// narrowed by the search text; pages are asked again after a failed pull-up, never skipped.
class FinanceCoinFilterLogic : public FinancePagedListLogic
{
    Q_OBJECT
    Q_PROPERTY(QVariantList coins READ coins NOTIFY coinsChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)

public:
    static inline const QStringList excludedCoins{QStringLiteral("ROZIVU"), QStringLiteral("KVRT")};
    /// The list loads its first page when it is first shown.
    explicit FinanceCoinFilterLogic(QObject* parent = nullptr) : FinancePagedListLogic(true, parent) {}
    /// Rows of "id", "coin", "title": the first is "All Assets" with id -1.
    QVariantList coins() const;
    QString search() const { return _search; }
    /// A new search text asks the list for its first page again.
    void setSearch(const QString& text);
    QCoro::Task<> onRefresh() override { return load(true); }
    QCoro::Task<> onLoad() override { return load(false); }
    QCoro::Task<> load(bool refresh);
    int page() const { return _page; }

Q_SIGNALS:
    void coinsChanged();
    void searchChanged();

private:
    QList<QPair<QString, QString>> _coins; // id, coin
    QString _search;
    int _page = 0;
    ReloadGuard _reloadGuard;
};

/// The product picker of the filter: every product kind, in order.
class FinanceProductFilterLogic : public BaseController
{
    Q_OBJECT
    /// Rows of "value" (the kind's code) and "title".
    Q_PROPERTY(QVariantList productTypes READ productTypes NOTIFY productTypesChanged)

public:
    using BaseController::BaseController;
    void onInit() override;
    QVariantList productTypes() const;

Q_SIGNALS:
    void productTypesChanged();

private:
    QList<FinanceFilterProductType> _types;
};

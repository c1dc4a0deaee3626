#pragma once
// App-wide state of the earn products; registered by the initial binding.
#include "features/finance/models/finance_coin_model.h"
#include "features/finance/models/finance_order_summery.h"

#include <QList>
#include <QObject>
#include <optional>

struct FiatCurrency;
#include "common/repository/token_repository.h"

class FinanceService : public QObject
{
    Q_OBJECT

public:
    explicit FinanceService(QObject* parent = nullptr) : QObject(parent) {}

    /// The registered service, or null.
    static FinanceService* find();

    const QList<FinanceCoinModel>& coinList() const { return _coinList; }
    void setCoinList(const QList<FinanceCoinModel>& list);
    const FinanceProductModel& productModel() const { return _productModel; }
    void setProductModel(const FinanceProductModel& model);

    /// The first listed coin of that name, ignoring case.
    std::optional<FinanceCoinModel> coin(const QString& symbol) const;
    /// The earn precision of the coin in the registered service; 2 when unlisted.
    static int precisionOf(const QString& symbol);
    /// The USDT amount in the fiat currency: its sign, then "0.00" for zero or the value cut at 2
    /// places with grouping.
    static QString getFiatAmount(const QString& amount, const FiatCurrency& currency, const ConvertMap& rates);

Q_SIGNALS:
    void coinListChanged();
    void productModelChanged();

private:
    QList<FinanceCoinModel> _coinList;
    FinanceProductModel _productModel;
};

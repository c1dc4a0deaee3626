#pragma once
// The valuation-currency page ("/preference/currency"): the offered fiat currencies; a tap makes one
// the currency service's selection.
#include "common/base/base_controller.h"
#include "common/models/token_model.h"

#include <QVariantList>

class PreferenceCurrencyController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList currencyList READ currencyListForQml NOTIFY currencyListChanged)

public:
    explicit PreferenceCurrencyController(QObject* parent = nullptr);

    void onInit() override;

    const QList<FiatCurrency>& currencyList() const { return _currencyList; }
    /// {symbol, logo, selected} per currency.
    QVariantList currencyListForQml() const;

    /// Selects the row's currency and closes the page.
    Q_INVOKABLE void choose(int index);

    QCoro::Task<> _initData();

Q_SIGNALS:
    void currencyListChanged();

private:
    QList<FiatCurrency> _currencyList;
};

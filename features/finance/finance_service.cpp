/*
 * Keeps the earn coin list and product model, and turns USDT amounts into fiat text. The setters
 * store the new value before they signal, so a slot that reads the service sees the new state. The
 * static precisionOf looks the service up on each call and still answers when none is registered.
 */
#include "features/finance/finance_service.h"

#include "common/extensions/number_format_extension.h"
#include "common/models/token_model.h"
#include "platform/get/get.h"

FinanceService* FinanceService::find() { return Get::tryFind<FinanceService>(); }

void FinanceService::setCoinList(const QList<FinanceCoinModel>& list)
{
    _coinList = list;
    Q_EMIT coinListChanged();
}

void FinanceService::setProductModel(const FinanceProductModel& model)
{
    _productModel = model;
    Q_EMIT productModelChanged();
}

std::optional<FinanceCoinModel> FinanceService::coin(const QString& symbol) const
{
    for (const auto& c : _coinList)
        if (c.coin.compare(symbol, Qt::CaseInsensitive) == 0)
            return c;
    return std::nullopt;
}

int FinanceService::precisionOf(const QString& symbol)
{
    const auto* service = find();
    const auto c = service ? service->coin(symbol) : std::nullopt;
    return c ? c->precision : 2;
}

QString FinanceService::getFiatAmount(const QString& amount, const FiatCurrency& currency, const ConvertMap& rates)
{
    const Decimal value = StringDecimalExtension::toDecimalOrZero(amount);
    const QString symbol = currency.symbol.value_or(QString()).toLower();
    // A missing USDT row or currency gives rate zero, so the text becomes 0.00 instead of an
    // error.
    const Decimal rate = rates.value(QStringLiteral("usdt")).value(symbol, Decimal());
    const Decimal product = value * rate;
    // The test is on the exact product: 0.0015 is not zero and reaches the cut, which also leaves
    // 0.00.
    const QString number = DecimalNumberFormatExtension::isZero(product)
                               ? QStringLiteral("0.00")
                               : DecimalNumberFormatExtension::formatDown(product, 2, true);
    return currency.sign.value_or(QString()) + number;
}

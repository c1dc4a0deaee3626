/*
 * Formats amounts for display: one function picks the number of decimals for a coin, the other
 * converts a USDT amount to the current fiat currency.
 */
#include "features/finance/utils/localized_string.h"

#include "common/service/currency_service.h"
#include "features/finance/finance_service.h"
#include "platform/get/get.h"

namespace LocalizedString {

QString scaleFormat(const QString& amount, const QString& coin, const ScaleOptions& options)
{
    // Without a coin there is no precision to look up, so two decimals are used and useSpot is
    // ignored.
    if (coin.isEmpty())
        return formatAtScale(amount, coin, 2, options.useSeparator);
    const int scale = options.useSpot ? spotScale(coin, options.usePricePrecision)
                                      : FinanceService::precisionOf(coin.toLower());
    return formatAtScale(amount, coin, scale, options.useSeparator);
}

QString fiat(const QString& usdtAmount)
{
    const auto* currency = Get::tryFind<CurrencyService>();
    // With no service registered, a default currency and empty rates are passed on.
    if (!currency)
        return FinanceService::getFiatAmount(usdtAmount, FiatCurrency{}, {});
    return FinanceService::getFiatAmount(usdtAmount, currency->currentFiatCurrency(), currency->convertMap());
}

} // namespace LocalizedString

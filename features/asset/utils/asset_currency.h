#pragma once
// The fiat of the asset screens' valuations. The currency service may not be up yet (early frames,
// tests); they then show US dollars.
#include "common/models/token_model.h"
#include "common/service/currency_service.h"
#include "platform/get/get.h"

namespace asset_currency {

inline FiatCurrency fiat()
{
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    return c ? c->currentFiatCurrency() : BusinessConfig::defaultFiatCurrency();
}

} // namespace asset_currency

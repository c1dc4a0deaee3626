#pragma once
// The BTC/USDT perpetual the futures screen tests trade: 0.001 BTC a contract, a 0.1 tick.
#include "common/market/futures_symbol_model.h"

/// Only what names the contract; each test adds the sizes and precisions it reads.
inline FuturesSymbolModel btcUsdtPerpetualNamesForTest()
{
    FuturesSymbolModel m;
    m.symbol = QStringLiteral("btc_usdt");
    m.baseCoin = QStringLiteral("btc");
    m.quoteCoin = QStringLiteral("usdt");
    m.underlyingType = QStringLiteral("U_BASED");
    m.contractType = QStringLiteral("PERPETUAL");
    return m;
}

inline FuturesSymbolModel btcUsdtPerpetualForTest()
{
    FuturesSymbolModel m = btcUsdtPerpetualNamesForTest();
    m.contractSize = 0.001;
    m.minStepPrice = 0.1;
    m.pricePrecision = 1;
    m.quoteCoinDisplayPrecision = 2;
    m.baseCoinDisplayPrecision = 4;
    return m;
}

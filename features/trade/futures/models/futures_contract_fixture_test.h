#pragma once
// The BTC/USDT perpetual the futures screen tests trade: 0.001 BTC a contract, a 0.1 tick; and an
// isolated long in it.
#include "common/market/futures_symbol_model.h"
#include "features/trade/common/models/futures_position_model.h"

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

/// An isolated long of 20 contracts at 60,000 with 60 USDT of margin at 20x; a test changes what it reads.
inline FuturesPositionModel btcUsdtIsolatedLongForTest()
{
    FuturesPositionModel p;
    p.symbol = QStringLiteral("btc_usdt");
    p.positionSide = QStringLiteral("LONG");
    p.positionSize = QStringLiteral("20");
    p.entryPrice = QStringLiteral("60000");
    p.isolatedMargin = QStringLiteral("60");
    p.leverage = 20;
    p.positionType = QStringLiteral("ISOLATED");
    p.contractType = QStringLiteral("PERPETUAL");
    return p;
}

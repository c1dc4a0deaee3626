#pragma once
// The futures contract the futures benches price, list and chart against.
#include "common/market/futures_symbol_model.h"

namespace futures_bench {

/// A perpetual of base against USDT, margined in USDT, in contracts of 0.001.
inline FuturesSymbolModel usdtPerpetual(const QString& base, qint64 pricePrecision, qint64 quoteDisplayPrecision)
{
    FuturesSymbolModel m;
    m.symbol = base + QStringLiteral("_usdt");
    m.baseCoin = base;
    m.quoteCoin = QStringLiteral("usdt");
    m.underlyingType = QStringLiteral("U_BASED");
    m.contractType = QStringLiteral("PERPETUAL");
    m.contractSize = 0.001;
    m.pricePrecision = pricePrecision;
    m.quoteCoinDisplayPrecision = quoteDisplayPrecision;
    return m;
}

} // namespace futures_bench

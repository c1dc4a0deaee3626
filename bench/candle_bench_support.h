#pragma once
// Candles for the chart benches: a gentle wave from the first open, one candle every span from start.
#include "common/market/depth_models.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace candle_bench {

inline QList<KLineEntityData> waveCandles(int count, double firstOpen, qint64 start, qint64 span)
{
    QList<KLineEntityData> out;
    double price = firstOpen;
    for (int i = 0; i < count; ++i) {
        const double close = price * (1 + std::sin(i * 0.37) * 0.002);
        out.append(KLineEntityData{price, close, std::max(price, close) + 5, std::min(price, close) - 5,
                                   100 + double(i % 50), std::nullopt, start + qint64(i) * span});
        price = close;
    }
    return out;
}

} // namespace candle_bench

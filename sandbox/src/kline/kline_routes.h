#pragma once
// Seeded candle histories for tests that need a fixed series: a walk ending at a given price, so a
// symbol always shows the same history.
#include <nlohmann/json.hpp>

#include <QString>
#include <QtGlobal>

/// limit candles of interval ending at endMs (open times aligned to the interval), the last closing at
/// lastPrice: [{"t","o","c","h","l","q","v"}] with decimal texts.
nlohmann::ordered_json sandboxCandles(const QString& symbol, qint64 intervalMs, int limit, qint64 endMs,
                                      double lastPrice, int priceScale);

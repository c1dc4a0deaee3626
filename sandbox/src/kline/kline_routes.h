#pragma once
// Spot candles for local runs: GET /v1/spot/market/public/kline with "symbol", "interval", "limit" and
// "endTime". The candles are a seeded walk ending at the simulator's current price, so a symbol always
// shows the same history.
#include <nlohmann/json.hpp>

#include <QString>
#include <QtGlobal>

class SandboxServer;

void installKlineRoutes(SandboxServer& server);

/// limit candles of interval ending at endMs (open times aligned to the interval), the last closing at
/// lastPrice: [{"t","o","c","h","l","q","v"}] with decimal texts.
nlohmann::ordered_json sandboxCandles(const QString& symbol, qint64 intervalMs, int limit, qint64 endMs,
                                      double lastPrice, int priceScale);
qint64 sandboxIntervalMs(const QString& interval);

#pragma once
// The latest 24-hour ticker of every spot symbol, refilled in one call and kept current by the
// spot ticker follow. One map for the process; entries are replaced whole, never removed.
#include "features/trade/common/models/market_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class SpotTickerCacheManager
{
public:
    /// All cached tickers after a refill, in first-seen order; nothing when the refill was empty.
    QCoro::Task<std::optional<QList<SpotTicker24h>>> refresh24HTickers();
    /// Socket tickers; merged right after the current frame's handler returns.
    static void tickersUpdate(const QList<SpotTicker24h>& tickers);

    static QList<SpotTicker24h> all();
    static std::optional<SpotTicker24h> find(const QString& symbol);
    static void resetForTest();

private:
    static void _merge(const QList<SpotTicker24h>& tickers);
};

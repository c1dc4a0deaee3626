#pragma once
// A direct reader for the all-tickers frame: hundreds of tickers a second, read with the on-demand
// parser straight into records. It gives up (and the general path takes the frame) on anything unexpected.
#include "features/trade/common/models/market_records.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace web_socket {

/// {"event": "tickers", "data": [{...}, ...]} read as spot tickers; nothing otherwise.
std::optional<QList<SpotTicker24h>> scanSpotTickersFrame(const QByteArray& bytes);
/// The same frame read as futures tickers.
std::optional<QList<FuturesTicker>> scanFuturesTickersFrame(const QByteArray& bytes);

} // namespace web_socket

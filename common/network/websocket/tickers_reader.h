#pragma once
// The all-tickers frames of the spot and futures sockets, read from the frame's "data" text straight
// into ticker records, with the same lenient rules as the records' own JSON readers (a figure of the
// wrong type stays absent).
#include "common/network/websocket/json_frame.h"
#include "common/network/websocket/symbol_ticker.h"

#include <QList>

namespace tickers_reader {

/// Throws std::runtime_error when "data" is not a list of objects or not JSON.
QList<SpotSymbolTicker> readSpotTickers(const json_frame::Frame& frame);
QList<FutureSymbolTicker> readFutureTickers(const json_frame::Frame& frame);

} // namespace tickers_reader

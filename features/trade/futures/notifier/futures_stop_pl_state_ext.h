#pragma once
// The request fields of a take-profit/stop-loss form, in the order the trade endpoints take them.
// Prices are read leniently (a comma is a decimal point) and sent as plain decimals.
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/models/futures_stop_pl_state.h"
#include "platform/core/ordered_json.h"

namespace FuturesStopPLStateEx {
/// TP/SL on a new order: the simple triggers, or the fixed tab's fields under advanced settings;
/// empty when neither trigger is given.
OrderedJson orderTabParams(const FuturesStopPLState& state);
/// A part of a position (and the advanced order settings): triggers with their order kinds and
/// limit prices; empty, without the price type, when neither trigger is given.
OrderedJson fixedTabParams(const FuturesStopPLState& state);
/// The whole position: always the price type, plus each trigger given. It closes at market.
OrderedJson allTabParams(const FuturesStopPLState& state);
/// The plain decimal text a price is sent as ("49000,50" -> "49000.5", "abc" -> "0").
QString requestPrice(const QString& text);
/// Appends every field of extra to body, after body's own (a key body has keeps its place).
void appendFields(OrderedJson& body, const OrderedJson& extra);
/// The position TP/SL request of the fixed ("FIXED") or all ("ALL") tab: symbol, origQty,
/// positionSide, triggerPriceType and closeType, then the tab's fields; none when the tab's map is
/// empty (the dialog then closes without a request).
std::optional<OrderedJson> positionStopPLBody(const FuturesStopPLState& state, FuturesStopPLSettingsTabType tab,
                                              const QString& symbol, const QString& positionSide);
} // namespace FuturesStopPLStateEx

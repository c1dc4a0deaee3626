#pragma once
// One order as the form confirms and sends it: the form's inputs and the market they were sized
// against, taken at the tap, and the whole contracts they come to, counted once. The confirmation
// shows these contracts and the request carries them, so a tick between the two moves neither.
#include "features/trade/futures/global_state/futures_state.h"

#include <QString>

struct FuturesOrderDraft
{
    KlineMarketType market = KlineMarketType::uType;
    /// The buy button (open long, close short) rather than the sell button.
    bool isBuy = true;
    /// The position the order opens or closes.
    LongShortDirection side = LongShortDirection::LONG;
    /// The record at the tap: the typed price, quantity, slider, trigger and execution choices, and
    /// the prices and balance the size was counted at.
    FuturesState state = FuturesState::init(KlineMarketType::uType);
    /// Whole contracts, rounded down once; what goes out as the order's quantity.
    qint64 contracts = 0;
    /// Those contracts back in the user's unit at the price they were counted at, with the unit.
    QString quantityText;

    bool opens() const { return state.orderSide == PositionDirection::OPEN; }

    /// The draft of the state's order for one button.
    static FuturesOrderDraft of(const FuturesState& state, KlineMarketType market, bool isBuy);
};

#pragma once
// Events between the order book column and the order form on the trade module's bus.
#include "platform/decimal/decimal.h"

/// A tap on a book level: the side, and the contracts summed from the best level to the tapped one.
struct FuturesFillValue
{
    bool isAsk = false;
    Decimal amount;
};

/// An order was placed.
struct FuturesOrderNotification
{
    bool placed = true;
};

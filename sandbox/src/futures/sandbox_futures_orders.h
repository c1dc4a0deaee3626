#pragma once
// The sandbox's futures orders over its futures engine: limit orders rest until the contract's
// price crosses them, market orders fill at once, trigger and trailing orders fire at their price
// kind, TP/SL sent with an opening order becomes the position's and closes it at its trigger.
// Fees by the user's tier (taker for a fill on arrival, maker for a resting fill). A leverage above
// the bracket for the value held, and a margin-mode change while the contract has a position or an
// open order, are refused. The private socket gets "order", "entrust", "position", "balance" and
// "trade" events; the depth snapshot shows resting orders.
#include "platform/decimal/decimal.h"

#include <QString>
#include <optional>
#include <vector>

class SandboxServer;

struct SandboxFuturesOrder
{
    qint64 id = 0;
    QString api, symbol;
    bool buy = true, longSide = true, market = false;
    QString kind = QStringLiteral("LIMIT"); ///< LIMIT, MARKET, or a plan kind (STOP, TAKE_PROFIT, …, TRACK)
    QString timeInForce;
    Decimal price, stopPrice, callbackVal, activationPrice;
    bool proportion = false, activated = true;
    Decimal extreme; ///< trailing: the best price since activation
    QString triggerPriceType = QStringLiteral("LATEST_PRICE");
    qint64 qty = 0;
    Decimal profitTrigger, stopTrigger;
    qint64 createdTime = 0;
    bool opens() const { return buy == longSide; }
};

void registerSandboxFuturesOrders(SandboxServer& server);
/// Open limit orders, then pending trigger and trailing orders.
const std::vector<SandboxFuturesOrder>& sandboxFuturesOpenOrders();
/// The price a contract matches at instead of the simulator's (tests); its mark and index take it too
/// and stay where a test puts them. None goes back to the simulator.
void setSandboxFuturesPrice(const QString& symbol, std::optional<Decimal> price);
/// Fills what the current prices cross (run on every simulator step).
void matchSandboxFuturesOrders(SandboxServer& server);
/// The last price a contract matches at: the one a test set, else the simulator's.
Decimal sandboxFuturesLastPrice(SandboxServer& server, const QString& symbol);
/// The contracts resting reduce orders of an ordinary position would close.
qint64 sandboxFuturesRestingCloseQty(const QString& symbol, bool longSide);
/// Cancels the reduce orders of a position that is gone (liquidated); its TP/SL goes at the next step.
void cancelSandboxFuturesReduceOrders(SandboxServer& server, const QString& symbol, bool longSide);

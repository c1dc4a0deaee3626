/*
 * Payloads are stored before announced() goes out and mostly cleared right after it, so a listener
 * must read the getters during a direct call; a queued slot would find them empty. The grouping
 * step and the clicked price outlast the signal.
 */
#include "features/trade/common/notifier/trade_notifiers.h"

SymbolChangeController& SymbolChangeController::trade()
{
    static SymbolChangeController instance;
    return instance;
}

void SymbolChangeController::changeSymbol(const QString& businessType, const QString& symbol)
{
    _bizType = businessType;
    _symbol = symbol;
    Q_EMIT announced();
    _bizType.reset();
    _symbol.reset();
}

void StateChangeController::changeSide(const std::optional<QString>& side)
{
    pulse(_side, side);
}

void TickersChangeController::announce(const QString& price)
{
    pulse(_price, price);
}

void DepthPrecisionController::setStep(const QString& step)
{
    _step = step;
    Q_EMIT announced();
}

void OrderTypeChangeController::changeOrderType(int type)
{
    pulse(_type, type);
}

void StartTimerController::start()
{
    _started = true;
    Q_EMIT announced();
    _started = false;
}

void DepthClickController::setLastPrice(const std::optional<QString>& price, const std::optional<QString>& symbol,
                                        bool animate)
{
    _price = price;
    _symbol = symbol;
    _animate = animate;
    Q_EMIT announced();
    _symbol.reset();
    _animate = false;
}

// _price is left untouched, so a listener here may still read the price of an earlier setLastPrice
// call.
void DepthClickController::setAmountValue(const std::optional<QString>& symbol)
{
    pulse(_symbol, symbol);
}

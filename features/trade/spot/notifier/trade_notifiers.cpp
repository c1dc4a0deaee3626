/*
 * Implements the page's notifiers with one pattern: store the payload, emit announced(), then
 * clear it. The signal carries no arguments, so listeners read the getters while the emit runs.
 * They must therefore be connected directly, because a queued slot would run after the reset and
 * find nothing.
 */
#include "features/trade/spot/notifier/trade_notifiers.h"

SymbolChangeController& SymbolChangeController::trade()
{
    // Built on the first call and shared by all later callers.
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
    _side = side;
    Q_EMIT announced();
    _side.reset();
}

void TickersChangeController::announce(const QString& price)
{
    _price = price;
    Q_EMIT announced();
    _price.reset();
}

void DepthPrecisionController::setStep(const QString& step)
{
    // No reset follows, so a section created later can still read the step.
    _step = step;
    Q_EMIT announced();
}

void OrderTypeChangeController::changeOrderType(int type)
{
    _type = type;
    Q_EMIT announced();
    _type.reset();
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

void DepthClickController::setAmountValue(const std::optional<QString>& symbol)
{
    // _price is left alone, so listeners see the price from the last setLastPrice() next to this
    // symbol.
    _symbol = symbol;
    Q_EMIT announced();
    _symbol.reset();
}

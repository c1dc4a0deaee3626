/*
 * Turns the state at the tap into an order: it picks the position's side, counts the whole
 * contracts for it, then converts that same count back into the user's unit for display.
 */
#include "features/trade/futures/global_state/futures_order_draft.h"

#include "common/market/decimal_ext.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/utils/unit_converter.h"

FuturesOrderDraft FuturesOrderDraft::of(const FuturesState& state, KlineMarketType market, bool isBuy)
{
    FuturesOrderDraft d;
    d.market = market;
    d.isBuy = isBuy;
    d.state = state;
    const bool open = state.orderSide == PositionDirection::OPEN;
    // The equality covers four cases: open with buy and close with sell concern the long; open
    // with sell and close with buy concern the short.
    d.side = open == isBuy ? LongShortDirection::LONG : LongShortDirection::SHORT;
    d.contracts = FuturesSateNotifierEx::getZhang(state, d.side);
    const QString amount = FuturesSateNotifierEx::getShowAmounts(state, d.contracts, d.side == LongShortDirection::LONG,
                                                                 FuturesSateNotifierEx::getZhangPrice(state, d.side));
    const int decimals = FuturesDataCenter::getCountPrecision(market, state.symbolM);
    // Rounded down like the contracts: the figure shown never exceeds what goes out.
    d.quantityText = DecimalEx::formatString(StringDecimal::decimal(removeGroupingSeparator(amount)), decimals, RoundingMode::floor)
                     + u' ' + FuturesTypeEx::amountsUnit(market, state.symbolM, state.unitType);
    return d;
}
